// The e-invoice PDF: printed, hashed and uploaded through naveszamla to the
// upload service's stand-in before the invoice data is built; the stored
// name carries the hash into later runs.
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "taxauthority/eszamlafeltoltes.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/szamlaadat.h"
#include "tests/nav/eszamlapeer.h"
#include "tests/nav/szamlaadatminta.h"
#include "tests/support/kisegitoparancssor.h"

namespace {

// Adds two things to the base fixture: a running upload service, and a print function that writes
// a PDF of known bytes instead of printing. Tests compare the stored name and the logged upload
// with those bytes.
class EszamlaFeltoltes : public SzamlaAdatTeszt {
 protected:
  void SetUp() override {
    SzamlaAdatTeszt::SetUp();
    // A skip in the base SetUp returns only from that function, so it has to be passed on here
    // before the service is used.
    if (IsSkipped())
      return;
    ASSERT_TRUE(szolgaltatas.Fut());
    szolgaltatas.Beallitas();
    // The invoice print's PDF: a file of the size asked for in the folder it is given.
    FoablakAblakok().SzamlaNyomtatas = [this](const TNyomtatasAdatok& a) {
      // Each print request is kept, so a test can tell from the count whether a run printed again.
      nyomtatasok.push_back(a);
      QFile f(a.Mappa + QStringLiteral("/E_1.PDF"));
      f.open(QIODevice::WriteOnly);
      // The header is 9 bytes long, so the file comes to exactly pdfMeret bytes: 9 + 19991 =
      // 20000. pdfMeret must not go below 9. The bytes stay in pdf for the expected hash, and f
      // closes on return, which flushes them before the caller reads the file.
      pdf = QByteArray("%PDF-1.4\n").append(QByteArray(pdfMeret - 9, 'x'));
      f.write(pdf);
      // The path goes back to the caller through this global, not through the return value.
      EmailPDFFajlNev() = f.fileName();
      return true;
    };
  }
  void TearDown() override {
    // The function captures this fixture and sits in a global object, so it must be gone before
    // the fixture is destroyed.
    FoablakAblakok().SzamlaNyomtatas = nullptr;
    SzamlaAdatTeszt::TearDown();
  }

  // Records invoice E/1 with a single item and returns its id. The argument is the starting value
  // of the eszamlafile column; ELECTRONIC there stands for an e-invoice whose PDF has not been
  // uploaded yet.
  int Eszamla(const QString& eszamlafile) {
    MintaSzamla m;
    m.szam = QStringLiteral("E/1");
    m.eszamlafile = eszamlafile;
    m.tetelek = {{QStringLiteral("Tanácsadás"), QStringLiteral("27%"), 2, 15000, QStringLiteral("óra")}};
    return MintaFelvetel(m);
  }

  // Reads the column from the database each time, so a test sees what the generation really
  // stored.
  QString Eszamlafile(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select eszamlafile from szamla where id=?"), {id});
    return q.AsString(QStringLiteral("eszamlafile"));
  }

  EszamlaPeer szolgaltatas;
  std::vector<TNyomtatasAdatok> nyomtatasok;
  // Read when the print function runs, so a test has to change it before it generates the XML.
  int pdfMeret = 20000;
  QByteArray pdf;
};

}  // namespace

TEST_F(EszamlaFeltoltes, UploadStoresTheNameAndTheRequestCarriesTheHash) {
  const int id = Eszamla(QStringLiteral("ELECTRONIC"));
  KisegitoParancssorFigyelo figyelo;
  ASSERT_EQ(NavOnlineSzamlaXMLGenerate(id, QStringLiteral("E/1"), false), QStringLiteral("CREATE"));
  // The expected value is computed from the bytes the print function wrote: 64 hexadecimal digits
  // in upper case.
  const QString hash = QString::fromLatin1(QCryptographicHash::hash(pdf, QCryptographicHash::Sha256).toHex().toUpper());
  EXPECT_EQ(NavKomm().ESzamlaHash, hash);
  EXPECT_EQ(NavKomm().SzamlaFajta, QStringLiteral("E"));
  // The slash of E/1 cannot stand in a file name and becomes an underscore, so the name is
  // E_1_HASH, the 64 digits and .pdf.
  EXPECT_EQ(Eszamlafile(id), QStringLiteral("E_1_HASH") + hash + QStringLiteral(".pdf"));
  ASSERT_EQ(nyomtatasok.size(), 1u);
  EXPECT_EQ(nyomtatasok[0].Eszkoz, QStringLiteral("PDFFile"));
  EXPECT_FALSE(QFile::exists(nyomtatasok[0].Mappa)) << "the private folder goes with the PDF";
  const std::vector<QJsonObject> feltoltesek = szolgaltatas.Naplo();
  ASSERT_EQ(feltoltesek.size(), 1u);
  const QJsonObject p = feltoltesek[0].value(QStringLiteral("parameterek")).toObject();
  EXPECT_TRUE(feltoltesek[0].value(QStringLiteral("hash")).toBool());
  EXPECT_TRUE(feltoltesek[0].value(QStringLiteral("ellenorzo")).toBool());
  EXPECT_EQ(feltoltesek[0].value(QStringLiteral("ut")).toString(), QStringLiteral("/eszamlaupload.php"));
  EXPECT_EQ(p.value(QStringLiteral("adoszam")).toString(), QStringLiteral("12345678"));
  EXPECT_EQ(p.value(QStringLiteral("bizonylatszam")).toString(), QStringLiteral("E_1"));
  // The month carries no leading zero: 2026 and 3 join to 20263, not 202603.
  EXPECT_EQ(p.value(QStringLiteral("ev")).toString() + p.value(QStringLiteral("ho")).toString(), QStringLiteral("20263"));
  EXPECT_EQ(p.value(QStringLiteral("fileformat")).toString(), QStringLiteral("1"));
  EXPECT_EQ(Ertekek(NavKomm().SzamlaXML, QStringLiteral("invoiceAppearance")), QStringList{"ELECTRONIC"});
  // An empty text means that the schema found nothing wrong.
  EXPECT_EQ(SemaHiba(NavKomm().SzamlaXML, QStringLiteral("invoiceData.xsd")), QString());
  ASSERT_TRUE(Bekuldes(QStringLiteral("CREATE"), id, QStringLiteral("E/1")));
  EXPECT_EQ(elektronikusHash, hash);
  // Neither companion got the technical user's password or keys on its command line.
  const NavPeerFelhasznalo f = NavTesztFelhasznalo();
  for (const QString nev : {QStringLiteral("naveszamla"), QStringLiteral("navcomm")}) {
    // Without a recorded start the zero on the next line would prove nothing.
    EXPECT_FALSE(figyelo.Parancssorok(nev).isEmpty()) << nev.toStdString();
    EXPECT_EQ(figyelo.TitokkalIndulasok(nev, {f.jelszo, f.alairo, f.csere}), 0) << nev.toStdString();
  }

  // A later run takes the hash from the stored name, whatever its letter case, without uploading.
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update szamla set eszamlafile=? where id=?"),
                                     {QStringLiteral("E_1_hash") + hash + QStringLiteral(".pdf"), id});
  // Cleared so that the value checked below can come only from the stored name.
  NavKomm().ESzamlaHash.clear();
  ASSERT_EQ(NavOnlineSzamlaXMLGenerate(id, QStringLiteral("E/1"), false), QStringLiteral("CREATE"));
  EXPECT_EQ(NavKomm().ESzamlaHash, hash);
  // Both counts still stand at 1 from the first run: nothing was printed or uploaded again.
  EXPECT_EQ(nyomtatasok.size(), 1u);
  EXPECT_EQ(szolgaltatas.Naplo().size(), 1u);
}

TEST_F(EszamlaFeltoltes, SmallPdfFailsWithoutUpload) {
  // 4096 bytes are refused as a failed print, while the default 20000 pass; the limit lies
  // somewhere between and is not pinned here.
  pdfMeret = 4096;
  const int id = Eszamla(QStringLiteral("ELECTRONIC"));
  EXPECT_EQ(NavOnlineSzamlaXMLGenerate(id, QStringLiteral("E/1"), false),
            QStringLiteral("HIBA|Az elektronikus számla PDF létrehozása nem sikerült!"));
  EXPECT_TRUE(szolgaltatas.Naplo().empty());
  EXPECT_EQ(Eszamlafile(id), QStringLiteral("ELECTRONIC"));
  // With no print function at all the generation ends in the same error instead of calling it.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
  EXPECT_EQ(NavOnlineSzamlaXMLGenerate(id, QStringLiteral("E/1"), false),
            QStringLiteral("HIBA|Az elektronikus számla PDF létrehozása nem sikerült!"));
}

TEST_F(EszamlaFeltoltes, FailedUploadLeavesTheInvoiceToBeUploadedAgain) {
  // Kept below the delay of 5 in the last case, so that case ends by running out of time.
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Idokorlat"), QStringLiteral("2"));
  const int id = Eszamla(QStringLiteral("ELECTRONIC"));
  const QString eleje = QStringLiteral("HIBA|Az elektronikus számla PDF (");
  // Each case pairs the service's behaviour with the end of the message. The text between the
  // fixed start and this end varies, so only the two ends are compared. A returned name with path
  // parts is turned down just like an empty one.
  const std::pair<QJsonObject, QString> esetek[] = {
      {{{QStringLiteral("mod"), QStringLiteral("elutasit")}}, QStringLiteral(") feltöltése nem sikerült!")},
      {{{QStringLiteral("mod"), QStringLiteral("szemet")}}, QStringLiteral(") feltöltése nem sikerült!")},
      {{{QStringLiteral("mod"), QStringLiteral("entitas")}}, QStringLiteral(") feltöltése nem sikerült!")},
      {{{QStringLiteral("mod"), QStringLiteral("hosszu")}}, QStringLiteral("át van-e engedve a tűzfalon!")},
      {{{QStringLiteral("nev"), QStringLiteral("../../titok.pdf")}}, QStringLiteral(" OKA: A feltöltött fájl neve nem elérhető!")},
      {{{QStringLiteral("nev"), QString()}}, QStringLiteral(" OKA: A feltöltött fájl neve nem elérhető!")},
      {{{QStringLiteral("mod"), QStringLiteral("http")}}, QStringLiteral("át van-e engedve a tűzfalon!")},
      {{{QStringLiteral("kesleltetes"), 5}}, QStringLiteral("át van-e engedve a tűzfalon!")},
  };
  for (const auto& [mod, vege] : esetek) {
    szolgaltatas.Mod(mod);
    const QString eredmeny = NavOnlineSzamlaXMLGenerate(id, QStringLiteral("E/1"), false);
    EXPECT_TRUE(eredmeny.startsWith(eleje) && eredmeny.endsWith(vege)) << eredmeny.toStdString();
    // The column must stay ELECTRONIC after a failure; this is what makes the next round upload
    // again instead of reading a hash from the name.
    EXPECT_EQ(Eszamlafile(id), QStringLiteral("ELECTRONIC"));
    EXPECT_TRUE(NavKomm().ESzamlaHash.isEmpty());
  }
  // Each of the eight cases reached the service once, the timed-out one included.
  EXPECT_EQ(szolgaltatas.Naplo().size(), std::size(esetek));
}

TEST(EszamlaHash, FromStoredNamesAndFiles) {
  // The hash is what stands between _HASH, in any letter case, and .pdf. Its own case is kept, so
  // _hashabc.pdf gives abc. Without the marker or the extension the result is empty.
  const std::pair<const char*, const char*> nevek[] = {
      {"E_1_HASHABC123.pdf", "ABC123"}, {"E_1_hashabc.pdf", "abc"}, {"E_1_HaSh.pdf", ""},
      {"E_1_HASHABC", ""},              {"E_1.pdf", ""},             {"", ""},
  };
  for (const auto& [nev, hash] : nevek)
    EXPECT_EQ(GetHashFromEszamlafilename(QString::fromLatin1(nev)), QString::fromLatin1(hash)) << nev;
  QTemporaryDir mappa;
  // A file that is empty or holds only white space gives no hash. The last row is the well-known
  // SHA-256 of abc, in upper case.
  const std::pair<QByteArray, QString> fajlok[] = {
      {QByteArray(), QString()},
      {QByteArray(" \r\n\t "), QString()},
      {QByteArray("abc"), QStringLiteral("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD")},
  };
  for (const auto& [tartalom, hash] : fajlok) {
    QFile f(mappa.filePath(QStringLiteral("a.pdf")));
    // The same file name serves each round, so the earlier content has to be cut off.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(tartalom);
    f.close();
    EXPECT_EQ(GetSHA256FromFile(f.fileName()), hash);
  }
  // A file that does not exist and a blank name both give an empty text, not an error.
  EXPECT_EQ(GetSHA256FromFile(mappa.filePath(QStringLiteral("nincs.pdf"))), QString());
  EXPECT_EQ(GetSHA256FromFile(QStringLiteral("  ")), QString());
}
