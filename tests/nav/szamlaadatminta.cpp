#include "tests/nav/szamlaadatminta.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <cmath>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"

namespace {

// Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double kerekites2(double x) { return std::round(x * 100) / 100; }

// A short name missing from the table counts as rate 0, so such a line gets no VAT instead of
// failing.
double kulcs(const QString& rovidnev) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select kulcs from afakulcs where rovidnev=?"), {rovidnev});
  return q.Eof() ? 0 : q.AsFloat(QStringLiteral("kulcs"));
}

}  // namespace

void SzamlaAdatTeszt::SetUp() {
  NavTeszt::SetUp();
  // A skip in the base SetUp only returns from that function, so it has to be asked about here
  // before the database is touched.
  if (IsSkipped())
    return;
  Bekotes(NavTesztFelhasznalo());
  // All four keys have rate 0 and differ in navcaseid, so lines using them get equal amounts but
  // different cases.
  Sql(MainConnection, QStringLiteral("insert into afakulcs (rovidnev, hosszunev, kulcs, navcaseid) values "
                                     "('THK', 'Területen kívüli', 0, 8), ('HO', 'Harmadik ország', 0, 12), "
                                     "('KÜL', 'Használt cikk', 0, 15), ('0%', 'Napilap 3/B', 0, 19)"));
}

// Works in two passes: the header row needs the totals of all lines, and the line rows need the
// header's id.
int SzamlaAdatTeszt::MintaFelvetel(const MintaSzamla& m) {
  struct Osszeg {
    double netto, afa, brutto, egysegarBrutto;
  };
  std::vector<Osszeg> osszegek;
  Osszeg fej{0, 0, 0, 0};
  for (const MintaTetel& t : m.tetelek) {
    const double k = kulcs(t.afa);
    // VAT is taken from the rounded net, so the stored amounts add up. With quantity 0.333, price
    // 1000 and rate 27: net 333, VAT 89.91, gross 422.91, gross unit price 1270.
    const double netto = kerekites2(t.mennyiseg * t.egysegar);
    const double afa = kerekites2(netto * k / 100);
    osszegek.push_back({netto, afa, netto + afa, kerekites2(t.egysegar * (1 + k / 100))});
    fej.netto += netto;
    fej.afa += afa;
    fej.brutto += netto + afa;
  }
  Lekerdezes q(MainConnection);
  // Year 2026 and serial 1 are fixed whatever the invoice number says; a test that depends on the
  // year must update the row. Payment method and date are bound repeatedly, so the argument order
  // must follow the placeholders.
  q.Open(QStringLiteral(
             "insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, ugyfelnev, "
             "ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, tizedesbeallitasok, nyelvelso, "
             "nyelvmasod, devizanem, arfolyam, tipusinfo, hivatkozasjelzo, hivatkozasiszam, navstatus, eszamlafile, "
             "netto, afa, brutto) values (?, 2026, 1, ?, ?, ?, ?, (select id from fizmod where megnevezes=?), ?, "
             "?::timestamp, ?::timestamp, ?::timestamp + interval '8 days', '2222', 1, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
             "returning id"),
         {m.szam, m.kiallitonev, m.kiallitoadatok, m.ugyfelnev, m.ugyfeladatok, m.fizmod, m.fizmod, m.kelt, m.kelt,
          m.kelt, m.deviza, m.arfolyam, m.tipusinfo, m.hivatkozasJelzo.isEmpty() ? QVariant() : m.hivatkozasJelzo,
          m.hivatkozasiSzam.isEmpty() ? QVariant() : m.hivatkozasiSzam, m.navstatus ? QVariant(m.navstatus) : QVariant(),
          m.eszamlafile.isEmpty() ? QVariant() : m.eszamlafile, fej.netto, fej.afa, fej.brutto});
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  for (size_t i = 0; i < m.tetelek.size(); ++i) {
    const MintaTetel& t = m.tetelek[i];
    const Osszeg& o = osszegek[i];
    // An unknown VAT key is stored as 9999, matching the zero rate used for its amounts.
    q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termeknev, termekkod, cikkszam, vtsz, "
                             "mee, mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, megjegyzes, "
                             "datum, navcaseid) values ('S', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                             "coalesce((select id from afakulcs where rovidnev=?), 9999), ?, localtimestamp, ?)"),
              {id, t.nev, t.termekkod, t.cikkszam, t.vtsz, t.mee, t.mennyiseg, t.egysegar, o.egysegarBrutto, o.netto,
               o.afa, o.brutto, t.afa, t.megjegyzes, t.navCase});
  }
  return id;
}

QString SzamlaAdatTeszt::SemaHiba(const QByteArray& xml, const QString& sema) {
  QTemporaryFile fajl;
  if (!fajl.open())
    return QStringLiteral("no temporary file");
  fajl.write(xml);
  // xmllint opens the file by name, so buffered bytes must be written out first.
  fajl.flush();
  QProcess xmllint;
  xmllint.setProcessChannelMode(QProcess::MergedChannels);
  xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                           QStringLiteral(LOMVARA_NAV_XSD "/") + sema, fajl.fileName()});
  // Also false when xmllint could not be started.
  if (!xmllint.waitForFinished(60000))
    return QStringLiteral("xmllint did not finish");
  return xmllint.exitCode() == 0 ? QString() : QString::fromUtf8(xmllint.readAll());
}

bool SzamlaAdatTeszt::Bekuldes(const QString& muvelet, int szamlaId, const QString& szam) {
  TNavKommunikacio& k = NavKomm();
  if (!k.FuncNAVCOMMInit(true) ||
      k.FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), szam, szamlaId, false, true).isEmpty())
    return false;
  // An annulment is an operation of its own; the other operations share manageInvoice.
  const QString operacio = muvelet == QLatin1String("ANNUL") ? QStringLiteral("manageAnnulment")
                                                              : QStringLiteral("manageInvoice");
  if (k.FuncNAVCOMM(operacio, muvelet, szam, szamlaId, false, true).isEmpty())
    return false;
  // Goes through the whole journal, so the hash kept is the last transaction's, and an earlier
  // document that failed the schema also gives false.
  for (const QJsonObject& o : peer.Naplo())
    if (o.contains(QStringLiteral("tranzakcio"))) {
      elektronikusHash = o.value(QStringLiteral("hash")).toString();
      if (!o.value(QStringLiteral("adatSema")).toBool())
        return false;
    }
  return true;
}

QStringList Ertekek(const QByteArray& xml, const QString& elem) {
  QStringList ertekek;
  QXmlStreamReader r(xml);
  // Malformed XML ends the loop too, leaving the values found up to the error.
  while (!r.atEnd()) {
    r.readNext();
    if (r.isStartElement() && (r.qualifiedName() == elem || r.name() == elem))
      ertekek << r.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
  }
  return ertekek;
}
