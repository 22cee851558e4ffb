// The Cashbook posting through the real companion against a loopback
// HTTPS stand-in of the service: the answers read, the rejected key, the
// status texts and waits, the batch's questions, the single posting after
// an issue, and the exchange's files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "finance/cashbook.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"
#include "tests/support/kisegitoparancssor.h"
#include "tests/support/pythonpeer.h"

namespace {

const QString kKulcs = QStringLiteral("titkos-kulcs");
const QString kNavSzekcio = QStringLiteral("NAVONLINESZAMLA");

// The fixture ties three things together: a Python peer that plays the service, a temporary folder
// where request and answer files land, and two hooks that replace the building of the request and
// the real waiting. Tests steer the peer through statusz() and peer.Mod(), then read back its log,
// the folder, the recorded waits and the texts that Ui() collected.
class CashbookTeszt : public CegTeszt {
 protected:
  // The macro has to expand to a string literal, since QStringLiteral takes nothing else. The key
  // goes to the peer as its start argument, so posting and peer agree on one value.
  CashbookTeszt() : peer(QStringLiteral(LOMVARA_CASHBOOKPEER), {kKulcs}) {}

  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    ASSERT_TRUE(peer.Fut());
    ASSERT_TRUE(xml.isValid());
    // Invoices left from elsewhere would enter the batch and change both its result and the number
    // of questions it asks.
    Urites({QStringLiteral("SZAMLA")});
    Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    // The port is known only once the peer runs, so this must come after peer.Fut().
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Cashbook"),
               QStringLiteral("https://127.0.0.1:%1/").arg(peer.Port()));
    // The address is HTTPS on the loopback, so the companion is given the peer's own CA file to
    // accept its certificate.
    RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("CashbookCA"), peer.CaFajl());
    RegistryIr(true, kNavSzekcio, QStringLiteral("XML helye"), xml.path());
    RegistryIr(true, kNavSzekcio, QStringLiteral("XML delete"), QStringLiteral("1"));
    ASSERT_TRUE(CashbookKulcsTarolas(kKulcs));
    // The hook ignores the invoice's id and builds the request from the number alone. That lets a
    // test post under a number that has no row.
    CashbookKeresKeszites() = [this](int, const QString& szam) { return keres(szam); };
    // Waits are noted in milliseconds instead of being slept through, which keeps the test quick
    // and makes their lengths checkable.
    CashbookVarakozas() = [this](int ms) { varakozasok << ms; };
  }
  // Both hooks capture this fixture, so they are emptied before it is destroyed; a later call
  // would otherwise reach a dead object.
  void TearDown() override {
    CashbookKeresKeszites() = {};
    CashbookVarakozas() = {};
    CegTeszt::TearDown();
  }

  // The request of an invoice, as the tax-authority unit leaves it.
  QString keres(const QString& szam) const {
    // The number becomes part of a file name, so its slash has to go: A/1 gives SZLA-A_1.xml. The
    // number inside the XML keeps the slash.
    const QString fajl = xml.filePath(QStringLiteral("SZLA-") + QString(szam).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                      QStringLiteral(".xml"));
    QFile f(fajl);
    if (!f.open(QIODevice::WriteOnly))
      return QString();
    // The file is closed when f goes out of scope on return, so the content is on disk by the time
    // the caller gets the path.
    f.write("<InvoiceData><invoiceNumber>" + szam.toUtf8() + "</invoiceNumber></InvoiceData>");
    return fajl;
  }

  // The default type is one that gets posted, and the date lies inside the March period used by
  // the batch test. The returned id is the highest one in SZAMLA, which is the row just added as
  // long as ids grow.
  int szamla(const QString& szam, const QString& tipus = QStringLiteral("G")) {
    Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), szam},
                                   {QStringLiteral("TIPUSINFO"), tipus},
                                   {QStringLiteral("KELT"), QDateTime(QDate(2026, 3, 5), QTime())}});
    return SqlSzam(MainConnection, QStringLiteral("select max(ID) from SZAMLA"));
  }

  void statusz(int s) { peer.Mod(QJsonObject{{QStringLiteral("statusz"), s}}); }

  // Hidden files are listed too, so that a leftover temporary file with a leading dot cannot go
  // unnoticed.
  QStringList xmlFajlok() const { return QDir(xml.path()).entryList(QDir::Files | QDir::Hidden); }

  PythonPeer peer;
  QTemporaryDir xml;
  QList<int> varakozasok;
};

TEST_F(CashbookTeszt, KuldesEsAllapotValaszai) {
  // A posting: the key reaches the service as the bearer, the request file
  // as the body, and neither file stays behind.
  {
    // The watcher lives only in this block, so it sees the start of this one posting. The
    // companion must start exactly once, and the key must not turn up in that start, because other
    // users of a machine can often read command lines.
    KisegitoParancssorFigyelo figyelo;
    EXPECT_EQ(FuncCBCOMM(keres(QStringLiteral("A/1")), QString(), QStringLiteral("POST"), kKulcs), QStringLiteral("H-1"));
    EXPECT_EQ(figyelo.Parancssorok(QStringLiteral("cbcomm")).size(), 1);
    EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("cbcomm"), {kKulcs}), 0);
  }
  // The size is asserted before any element is read, since indexing an empty vector would be
  // undefined.
  const std::vector<QJsonObject> naplo = peer.Naplo();
  ASSERT_EQ(naplo.size(), 1u);
  EXPECT_EQ(naplo[0][QStringLiteral("ut")].toString(), QStringLiteral("/api/v3/document/pool/osa"));
  EXPECT_EQ(naplo[0][QStringLiteral("auth")].toString(), QStringLiteral("Bearer ") + kKulcs);
  EXPECT_EQ(naplo[0][QStringLiteral("torzs")].toString(),
            QStringLiteral("<InvoiceData><invoiceNumber>A/1</invoiceNumber></InvoiceData>"));
  EXPECT_TRUE(xmlFajlok().isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty());

  // Without "DOCUMENT SUCCESSFULLY POOLED!" in quotes a hash counts for nothing.
  peer.Mod(QJsonObject{{QStringLiteral("valasz"),
                        QStringLiteral(R"({"message":"Document successfully pooled! again","hash":"H-9"})")}});
  EXPECT_EQ(FuncCBCOMM(keres(QStringLiteral("A/2")), QString(), QStringLiteral("POST"), kKulcs), QString());

  // The pairs show how a status is told: 1 comes back as the bare number, 0 as an empty string,
  // and an error as number, bar and message. Status 13 shows the text for a number without a
  // message of its own.
  const std::pair<int, const char*> statuszok[] = {
      {1, "1"}, {0, ""}, {6, "6|Nincs PDF tartalom!"}, {13, "13|Ismeretlen Cashbook hiba (hibakód: 13)"}};
  for (const auto& [s, vart] : statuszok) {
    statusz(s);
    // A query passes the hash as its second argument. The space and the ampersand in it would
    // break the query string if sent raw; they must arrive as %20 and %26.
    EXPECT_EQ(FuncCBCOMM(QStringLiteral("HASH-SZLA1.xml"), QStringLiteral("H 1&x"), QStringLiteral("GET"), kKulcs),
              QString::fromUtf8(vart));
  }
  EXPECT_EQ(peer.Naplo().back()[QStringLiteral("lekerdezes")].toString(), QStringLiteral("hash=H%201%26x"));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_TRUE(xmlFajlok().isEmpty());
}

TEST_F(CashbookTeszt, ElutasitottKulcsEsElerhetetlenSzolgaltatas) {
  bool kulcsHiba = false;
  // With a wrong key the result is empty, the callback runs and the user gets one message. The
  // callback lets a caller tell a bad key from other failures.
  EXPECT_EQ(FuncCBCOMM(keres(QStringLiteral("A/1")), QString(), QStringLiteral("POST"), QStringLiteral("rossz"),
                       [&] { kulcsHiba = true; }),
            QString());
  EXPECT_TRUE(kulcsHiba);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A megadott titkos hitelesítő kulcs nem megfelelő, valószínűleg el van gépelve!")});

  // The message of the rejected key is cleared, otherwise the count of one below would fail.
  Ui().torles();
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("Cashbook"), QStringLiteral("https://127.0.0.1:1"));
  EXPECT_EQ(FuncCBCOMM(keres(QStringLiteral("A/1")), QString(), QStringLiteral("POST"), kKulcs), QString());
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  // Only the start and the end of the text are compared; what stands between them is left open.
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("Fájl megnyitása nem sikerült: ")));
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.endsWith(QStringLiteral("blokkolja-e a Cashbook kommunikátor (cbcomm) alkalmazást!")));
}

TEST_F(CashbookTeszt, KikapcsoltTorlesTulajdonosiFajlokatHagy) {
  RegistryIr(true, kNavSzekcio, QStringLiteral("XML delete"), QStringLiteral("0"));
  EXPECT_EQ(FuncCBCOMM(keres(QStringLiteral("A/1")), QString(), QStringLiteral("POST"), kKulcs), QStringLiteral("H-1"));
  // The list comes sorted by name, and the hyphen sorts before the dot, so the answer file with
  // "-ok" stands first.
  EXPECT_EQ(xmlFajlok(), (QStringList{QStringLiteral("SZLA-A_1-ok.xml"), QStringLiteral("SZLA-A_1.xml")}));
  // The mask holds the rights of group and others. Owner rights are left out of it, so the check
  // demands that nobody but the owner gets any right on the kept files.
  const QFileDevice::Permissions masok = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                         QFile::WriteOther | QFile::ExeOther;
  for (const QString& f : xmlFajlok())
    EXPECT_EQ(QFile::permissions(xml.filePath(f)) & masok, QFileDevice::Permissions()) << f.toStdString();
}

TEST_F(CashbookTeszt, KotegFeladasKerdeseiEsVarakozasai) {
  const TFeladasIdoszak marcius{QDate(2026, 3, 1), QDate(2026, 3, 31), {}, {}};
  // One invoice that fails: the run stops without a question.
  szamla(QStringLiteral("HIBAS-1"));
  // The type N row must not count as an invoice of the run. If it did, the run would have two
  // invoices and would ask after the failed one.
  szamla(QStringLiteral("N/1"), QStringLiteral("N"));
  EXPECT_FALSE(CashBookfeladasOK(kKulcs, marcius));
  EXPECT_TRUE(Ui().kerdesek.empty());

  // Two: the user is asked after the failed one and goes on.
  szamla(QStringLiteral("J/2"));
  // The prepared answers are used up in order. The question is whether to break off, so No means
  // going on with J/2, whose success makes the whole run succeed.
  Ui().valaszok = {QMessageBox::No};
  EXPECT_TRUE(CashBookfeladasOK(kKulcs, marcius));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("A(z) HIBAS-1 sorszámu számla feladása során hiba lépett fel!\r"
                                             "Szeretné megszakítani a feladás folyamatát?"));
  // With the peer's starting status no wait is needed. The empty list also means that the three
  // waits checked further down come from the next run alone.
  EXPECT_TRUE(varakozasok.isEmpty());

  // Not processed after three queries: the waits, then the question.
  Ui().torles();
  statusz(0);
  // One answer each for HIBAS-1 and J/2. Although the user goes on both times, no invoice is
  // confirmed, so the run returns false.
  Ui().valaszok = {QMessageBox::No, QMessageBox::No};
  EXPECT_FALSE(CashBookfeladasOK(kKulcs, marcius));
  EXPECT_EQ(varakozasok, (QList<int>{5000, 10000, 10000}));
  ASSERT_EQ(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ui().kerdesek[1], QStringLiteral("A(z) J/2 sorszámú számla feladása során hiba lépett fel:\rA beküldés "
                                             "sikerült, de annak feldolgozása még nem történt meg! A Cashbook "
                                             "felületén ellenőrizze a bizonylatot!\r\rSzeretné megszakítani a "
                                             "feladás folyamatát?"));

  // An error status is told with its message; every posting back with an
  // error: the run counts as failed.
  Ui().torles();
  statusz(13);
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes};
  EXPECT_FALSE(CashBookfeladasOK(kKulcs, marcius));
  ASSERT_EQ(Ui().kerdesek.size(), 2u);
  // The companion's answer is "13|" and the message; the question shows only the part after the
  // bar.
  EXPECT_TRUE(Ui().kerdesek[1].contains(QStringLiteral("\rCashbook üzenet: Ismeretlen Cashbook hiba (hibakód: 13)\r\r")));

  Ui().torles();
  EXPECT_FALSE(CashBookfeladasOK(kKulcs, {QDate(2025, 1, 1), QDate(2025, 1, 31), {}, {}}));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs feladható számla a megadott időszakra vonatkozóan!")});
}

TEST_F(CashbookTeszt, EgyediFeladasKiallitasUtan) {
  const int id = szamla(QStringLiteral("A/1"));
  EXPECT_TRUE(CashBookfeladasSingleOK(id, QStringLiteral("A/1"), true, true));
  EXPECT_TRUE(Ui().uzenetek.empty());

  // A failed posting only warns; the invoice can be posted later.
  EXPECT_FALSE(CashBookfeladasSingleOK(id, QStringLiteral("HIBAS-2"), false, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla Cashbooknak történő feladása nem sikerült!\r\nA számla "
                                                        "bármikor utólag feladható a Főképernyő\\Kimutatások\\Általános "
                                                        "feladás könyvelő programoknak menüpontban!")});

  // Switched on without a key: nothing is posted and nothing shown.
  Ui().torles();
  // The peer's log length is taken before the call and compared after it, which shows that no
  // request went out.
  const size_t keresek = peer.Naplo().size();
  BeallitasIr(CashbookSingleBeallitas, QStringLiteral("1"));
  // The key is emptied after the setting is switched on, so the call meets a switched-on posting
  // that has nothing to identify itself with.
  ASSERT_TRUE(CashbookKulcsTarolas(QString()));
  EXPECT_FALSE(CashBookfeladasSingleOK(id, QStringLiteral("A/1"), true, true));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(peer.Naplo().size(), keresek);
}

}  // namespace
