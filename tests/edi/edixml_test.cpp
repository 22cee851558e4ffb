/*
 * Checks the XML data file of an EDI invoice, along with the e-mail and file name rules around it.
 * Szamla() inserts an invoice, EDISzamlaXMLKeszites() writes the file, tartalom() reads its bytes
 * and olvasas() turns them into an XmlElemek for comparison. Layout such as line ends and
 * indentation is tested on the raw bytes, because the parser would hide it. The expected values
 * follow from the rows that Szamla() inserts, so the two have to be changed together.
 */
#include <QFile>
#include <QXmlStreamReader>

#include "tests/edi/editesztkornyezet.h"
#include "taxauthority/edixml.h"

namespace {

// The head is a list of pairs because the order of its elements is tested. A line is a map, as its
// fields are only looked up by name.
struct XmlElemek {
  std::vector<std::pair<QString, QString>> fej;
  std::vector<std::map<QString, QString>> tetelek;
  // A missing element gives "<nincs>", which keeps it apart from one that is present but empty,
  // such as Alsomegjegyzes.
  QString fejErtek(const QString& nev) const {
    for (const auto& [n, e] : fej)
      if (n == nev)
        return e;
    return QStringLiteral("<nincs>");
  }
  QStringList fejNevek() const {
    QStringList l;
    for (const auto& [n, e] : fej)
      l << n;
    return l;
  }
};

// The head elements in order and the fields of every line; a document that
// does not parse fails the test.
XmlElemek olvasas(const QByteArray& tartalom) {
  XmlElemek x;
  QXmlStreamReader r(tartalom);
  EXPECT_TRUE(r.readNextStartElement());
  EXPECT_EQ(r.name(), QLatin1String("Bizonylat"));
  // readElementText() leaves the reader at the end of the element, so the next call finds its
  // sibling, and false means that the parent has ended. Each Tetelek element is one invoice line,
  // not a container of lines.
  while (r.readNextStartElement()) {
    if (r.name() == QLatin1String("Tetelek")) {
      std::map<QString, QString> t;
      while (r.readNextStartElement())
        t[r.name().toString()] = r.readElementText();
      x.tetelek.push_back(t);
    } else {
      // The name is copied first, because name() is only a view of the reader's current token and
      // readElementText() moves on.
      const QString nev = r.name().toString();
      x.fej.emplace_back(nev, r.readElementText());
    }
  }
  // A broken document also ends the loops above, so only this check tells it from a complete one.
  EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
  return x;
}

QByteArray tartalom(const QString& ut) {
  QFile f(ut);
  // The failure does not stop the helper: it returns an empty array, and the checks on the content
  // fail as well.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ut.toStdString();
  return f.readAll();
}

}  // namespace

TEST_F(EdiTeszt, XmlCarriesHeadAndLinesRoundedToTheInvoiceDecimals) {
  const int id = Szamla({});
  const QString ut = EDISzamlaXMLKeszites(id, ideiglenes.path(), false);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(ut, ideiglenes.path() + QStringLiteral("/A2024_00012.xml"));
  const QByteArray b = tartalom(ut);
  EXPECT_TRUE(b.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Bizonylat>\r\n  <Szamlaszam>A2024/00012</Szamlaszam>\r\n"));
  EXPECT_TRUE(b.endsWith("  </Tetelek>\r\n</Bizonylat>\r\n"));
  EXPECT_EQ(b.count("\r\n"), b.count("\n")) << "every line ends with CR LF";
  EXPECT_TRUE(b.contains("\r\n    <Termekid>7</Termekid>\r\n")) << "line fields are indented by four";

  const XmlElemek x = olvasas(b);
  // The invoice has no CIMBONTAS row, so the list ends with the two flags and holds no split
  // address fields.
  EXPECT_EQ(x.fejNevek(),
            QStringList({"Szamlaszam", "Szamlaev", "Szamlasorszam", "Kiallitonev", "Kiallitoadatok", "Ugyfelid", "Ugyfelnev",
                         "Ugyfeladatok", "Ugyfelemailcimek", "Fizmodkod", "Fizmodnyomt", "Fizmodorignev", "Kelt",
                         "Teljesites", "Fizhatarido", "Netto", "Afa", "Brutto", "Fizetendo", "Felsomegjegyzes",
                         "Alsomegjegyzes", "Hivatkozasiszam", "Hivatkozasjelzo", "TizedesMennyiseg", "TizedesEgysegar",
                         "TizedesReszosszeg", "TizedesVegosszeg", "Nyelv1", "Nyelv2", "Devizanem", "Arfolyam",
                         "Cimbontas_Kialladatok", "Cimbontas_Vevoadatok"}));
  // The digits of '2202' give the decimals for quantity, unit price, line total and grand total.
  // The totals here use the last one: 333.315 becomes 333.32 and 1567.815 becomes 1567.82, halves
  // going up. Line breaks in the issuer's address and the RTF formatting of the note are reduced
  // to plain text with single spaces.
  const std::pair<const char*, const char*> fej[] = {
      {"Szamlaev", "2024"},
      {"Kiallitonev", "Kiállító & Társa Kft."},
      {"Kiallitoadatok", "1111 Budapest, Fő utca 1."},
      {"Ugyfelemailcimek", "vevo@pelda.hu"},
      {"Fizmodorignev", "készpénz"},
      {"Kelt", "2024-03-05"},
      {"Fizhatarido", "2024-03-13"},
      {"Netto", "1234.50"},
      {"Afa", "333.32"},
      {"Brutto", "1567.82"},
      {"Felsomegjegyzes", "Felso vastag masodik"},
      {"Alsomegjegyzes", ""},
      {"TizedesMennyiseg", "2"},
      {"TizedesReszosszeg", "0"},
      {"Nyelv1", "Magyar"},
      {"Nyelv2", "Angol"},
      {"Arfolyam", "1.0000"},
      {"Cimbontas_Kialladatok", "0"},
      {"Cimbontas_Vevoadatok", "0"},
  };
  for (const auto& [nev, ertek] : fej)
    EXPECT_EQ(x.fejErtek(QString::fromUtf8(nev)), QString::fromUtf8(ertek)) << nev;

  ASSERT_EQ(x.tetelek.size(), 2u);
  // The first line uses the other digits of '2202': quantity 2.345 becomes 2.35, unit price
  // 500.125 becomes 500.13, and the net 1172.79 becomes 1173 with no decimals. Weight and volume
  // ignore that setting and have four and three decimals. The blank print name falls back to the
  // product's name, and NAVCASEID 0 leaves the reason empty where 8 gives HO.
  const std::tuple<int, const char*, const char*> tetelek[] = {
      {0, "Termeknevnyomt", "Csavar <M6>"},
      {0, "Mennyiseg", "2.35"},
      {0, "Egysegarnetto", "500.13"},
      {0, "OrigEgysegarbrutto", "635.16"},
      {0, "Netto", "1173"},
      {0, "Afa", "317"},
      {0, "Kedvezmenyszazalek", "0.00"},
      {0, "Afakulcsszazalek", "27.00"},
      {0, "ZeroAfaNavCaseReasonId", ""},
      {0, "Suly", "1.2346"},
      {0, "Terfogat", "0.500"},
      {0, "Gyariszamok", "SN1 SN2"},
      {0, "Szavatossagido", "2025-12-31"},
      {0, "Lotazonosito", "LOT-1"},
      {1, "Termeknevnyomt", "Kiszállítás"},
      {1, "Termekkod", ""},
      {1, "Kedvezmenyszazalek", "12.50"},
      {1, "ZeroAfaNavCaseReasonId", "HO"},
      {1, "ZeroAfaNavCaseReasonName", "Területi hatályon kívül"},
      {1, "Szavatossagido", ""},
  };
  // at() throws for a missing field, so a field that was left out cannot pass as an empty one.
  for (const auto& [sor, nev, ertek] : tetelek)
    EXPECT_EQ(x.tetelek[size_t(sor)].at(QString::fromUtf8(nev)), QString::fromUtf8(ertek)) << sor << " " << nev;
  EXPECT_EQ(x.tetelek[0].size(), 27u);
}

TEST_F(EdiTeszt, XmlAddressPartFollowsTheSplitAddressFlags) {
  struct Eset {
    const char* cimbontas;  // VALUES of one row; empty: no row
    QString kiallito;
    QString vevo;
    bool kiallitoMezok;
    bool vevoMezok;
  };
  // Only 'T' switches a part on; 'N', NULL and a missing row all give 0. In the last row the
  // customer's flag is set with no address data at all, and the eight Vevo_ fields are expected
  // all the same.
  const Eset esetek[] = {
      {"", "0", "0", false, false},
      {"'T', 'N', 'Magyarország', '1111', 'Budapest', E'Fő\\nutca 1.', '12345678-2-42', 'HU12345678', 'fent', 'lent'",
       "1", "0", true, false},
      {"NULL, 'T', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL", "0", "1", false, true},
  };
  for (const Eset& e : esetek) {
    Sql(MainConnection, QStringLiteral("delete from szamla; delete from biztetel; delete from cimbontas"));
    const int id = Szamla({});
    if (*e.cimbontas)
      Sql(MainConnection, QStringLiteral("insert into CIMBONTAS (FEJID, FEJTIPUS, KIALLADATOK, VEVOADATOK, KIALL_ORSZAG, "
                                         "KIALL_IRSZ, KIALL_VAROS, KIALL_UTCA, KIALL_ADOSZAM, KIALL_EUADOSZAM, "
                                         "KIALL_EGYEBFENT, KIALL_EGYEBLENT) values (%1, 'S', %2)")
                                  .arg(id)
                                  .arg(QString::fromUtf8(e.cimbontas)));
    const XmlElemek x = olvasas(tartalom(EDISzamlaXMLKeszites(id, ideiglenes.path(), true)));
    EXPECT_EQ(x.fejErtek(QStringLiteral("Cimbontas_Kialladatok")), e.kiallito) << e.cimbontas;
    EXPECT_EQ(x.fejErtek(QStringLiteral("Cimbontas_Vevoadatok")), e.vevo) << e.cimbontas;
    // The underscore matters: "Kiall_" matches neither Kiallitonev nor Cimbontas_Kialladatok, so
    // only the split fields are counted.
    EXPECT_EQ(x.fejNevek().filter(QStringLiteral("Kiall_")).size(), e.kiallitoMezok ? 8 : 0) << e.cimbontas;
    EXPECT_EQ(x.fejNevek().filter(QStringLiteral("Vevo_")).size(), e.vevoMezok ? 8 : 0) << e.cimbontas;
    if (e.kiallitoMezok) {
      // The street was stored with a line feed between its two words, which must arrive as a
      // space.
      EXPECT_EQ(x.fejErtek(QStringLiteral("Kiall_Utca")), QStringLiteral("Fő utca 1."));
      EXPECT_EQ(x.fejErtek(QStringLiteral("Kiall_EgyebSzovegLent")), QStringLiteral("lent"));
    }
  }
}

TEST_F(EdiTeszt, XmlNeedsAUsableCustomerEmail) {
  // Spaces around the address are accepted. After the @ there must be a dot with something behind
  // it, so "a@b." and "vevo@pelda" both fail.
  const std::pair<const char*, bool> esetek[] = {{"a@b.c", true},   {" vevo@pelda.hu ", true}, {"a@b.", false},
                                                 {"vevo.pelda.hu", false}, {"vevo@pelda", false},  {"", false}};
  for (const auto& [cim, jo] : esetek) {
    // Each address is tried on the checker alone and then through the XML, where a refusal means
    // an empty path and the message. This way the two cannot drift apart.
    EXPECT_EQ(EmailCimEllenorzes(QString::fromUtf8(cim)), jo) << cim;
    Ui().torles();
    Sql(MainConnection, QStringLiteral("delete from szamla"));
    EdiSzamla sz;
    sz.email = QString::fromUtf8(cim);
    const QString ut = EDISzamlaXMLKeszites(Szamla(sz), ideiglenes.path(), false);
    EXPECT_EQ(ut.isEmpty(), !jo) << cim;
    EXPECT_EQ(Ui().szovegek(), jo ? QStringList() : QStringList{"Az EDI számlázáshoz adjon meg a partner adatlapján egy e-mail címet!"})
        << cim;
  }
  // No customer has these ids; the answer is false and not an error.
  EXPECT_FALSE(UgyfelEmailEllenorzes(0));
  EXPECT_FALSE(UgyfelEmailEllenorzes(999999));
}

TEST_F(EdiTeszt, FileNamesFromInvoiceNumbersStayInsideTheFolder) {
  // Slashes and colons become underscores, the tab is dropped and an empty number turns into "_".
  // The dots of ".." stay, because the name is used only between a prefix and an extension:
  // "INV_...zip" is an ordinary file name.
  const std::pair<const char*, const char*> esetek[] = {
      {"A2024/00012", "A2024_00012"}, {"A/B/C", "A_B_C"}, {"../x", ".._x"}, {"..", ".."}, {"", "_"}, {"a\tb:c", "ab_c"}};
  for (const auto& [szam, biztonsagos] : esetek) {
    const QString s = EDIBiztonsagosSzam(QString::fromUtf8(szam));
    EXPECT_EQ(s, QString::fromUtf8(biztonsagos)) << szam;
    const QString ut = EDIFajlUtvonal(ideiglenes.path(), QStringLiteral("INV_") + s + QStringLiteral(".zip"));
    EXPECT_EQ(ut, ideiglenes.path() + QStringLiteral("/INV_") + s + QStringLiteral(".zip")) << szam;
  }
  // EDIFajlUtvonal() checks for itself as well: a name that is ".." or contains a slash gives an
  // empty path.
  EXPECT_EQ(EDIFajlUtvonal(ideiglenes.path(), QStringLiteral("..")), QString());
  EXPECT_EQ(EDIFajlUtvonal(ideiglenes.path(), QStringLiteral("a/b")), QString());
}
