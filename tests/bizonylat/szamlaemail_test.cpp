/*
 * Tests sending an invoice by e-mail, from finding or making its PDF to marking the invoice as
 * sent, together with the print call and the number of copies. The print window, the e-mail window
 * and the e-invoice download are callbacks in FoablakAblakok(); the fixture's versions record
 * their input, and the flags nyomtatasSikeres and emailElkuldve decide how they end. A paper
 * invoice passes through printing, e-mail and marking in that order, while an uploaded one takes
 * its PDF from the download instead. The PDF's name travels in the shared EmailPDFFajlNev(), so
 * the tests also look at when it is cleared.
 */
#include "common/szamlaemail.h"

#include <QFile>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/nyomtatas.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "tests/bizonylat/bizonylatteszt.h"

namespace {

// What one print request asked for. The tablak list holds the head, item and product-fee tables in
// that order, the last one empty when no fee table is printed.
struct Nyomtatas {
  int szamlaId;
  QString eszkoz;
  int mod;
  QStringList tablak;
  QString mappa;
};

}  // namespace

class SzamlaEmail : public BizonylatTeszt {
 protected:
  void SetUp() override {
    BizonylatTeszt::SetUp();
    Urites({QStringLiteral("SZAMLA")});
    // A fatal failure in SetUp keeps the test body from running, so nothing is written when there
    // is no temporary directory.
    ASSERT_TRUE(mappa.isValid());
    // Directs the e-mail files into the test's own directory. The old folder is dropped after
    // that, so the next one is made under the new path.
    RegistryIr(true, QStringLiteral("E-mail"), QStringLiteral("Force temp path"), mappa.path());
    EmailFajlMappaTorles();
    FoablakAblakok() = {};
    // The invoice print window writes a one-line report to PDF.
    FoablakAblakok().SzamlaNyomtatas = [this](const TNyomtatasAdatok& a) {
      // Recorded before the success flag is looked at, so a print that fails is counted as well.
      nyomtatasok.push_back({a.BizonylatID, a.Eszkoz, a.Mod, {a.FejTabla, a.TetelTabla, a.TermekdijTabla}, a.Mappa});
      if (!nyomtatasSikeres)
        return false;
      // A real PDF is made so that the attachment can be checked on disk. Its file name comes from
      // the document name: invoice 1 gives "Számla 1.pdf".
      Riport r;
      r.DokumentumNev = QStringLiteral("Számla ") + QString::number(a.BizonylatID);
      r.Cim.magassag = 10;
      r.Cim.Szoveg(QRectF(0, 0, 60, 6), QStringLiteral("Számla"));
      return PDFKeszitesEmailhez(r, false, a.Mappa);
    };
    FoablakAblakok().EmailKuldesForm = [this](const TEmailKuldesAdatok& a) {
      emailek.push_back(a);
      // Looked up while the window is being opened, the moment at which the attachment has to
      // exist.
      csatolmanyLetezett = QFile::exists(a.Csatolmanyok.value(0));
      auto ablak = std::make_unique<QDialog>();
      ablak->setObjectName(QStringLiteral("EmailKuldesForm"));
      return ablak;
    };
    Ui().ablakok[QStringLiteral("QDialog")] = [this](QDialog*) {
      return emailElkuldve ? QDialog::Accepted : QDialog::Rejected;
    };
  }
  // The callbacks capture this fixture, so they are removed before it goes, and the PDF name is
  // emptied so that it does not reach the next test.
  void TearDown() override {
    FoablakAblakok() = {};
    EmailPDFFajlNev().clear();
    BizonylatTeszt::TearDown();
  }
  // Inserts an invoice and returns its id. The counter equals the id because SetUp emptied the
  // table and the rows are numbered from 1. A null eszamlaFile is stored as NULL and makes a paper
  // invoice; other values choose the kind of e-invoice.
  int Szamla(const QString& eszamlaFile) {
    Sor(QStringLiteral("SZAMLA"),
        {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ2024/0000") + QString::number(++szamlak)},
         {QStringLiteral("UGYFELID"), 7},
         {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő Kft")},
         {QStringLiteral("ESZAMLAFILE"), eszamlaFile.isNull() ? QVariant() : QVariant(eszamlaFile)},
         {QStringLiteral("FIZETENDO"), 12700.4},
         {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2222")},
         {QStringLiteral("DEVIZANEM"), QStringLiteral("HUF")},
         {QStringLiteral("FIZMODNYOMT"), QStringLiteral("átutalás")},
         {QStringLiteral("ESEDEKESSEG"), QDate(2024, 5, 8)},
         {QStringLiteral("BUILDNO"), 4}});
    return szamlak;
  }
  // Sent mark and BUILDNO in one string: "/4" is an invoice as inserted, "T/5" one that was
  // marked, which raises BUILDNO by one.
  QString Kikuldve(int id) {
    return Ertek(QStringLiteral("select coalesce(KIKULDVE, '') || '/' || BUILDNO from SZAMLA where ID = ") +
                 QString::number(id))
        .toString();
  }

  QTemporaryDir mappa;
  int szamlak = 0;
  bool nyomtatasSikeres = true;
  bool emailElkuldve = true;
  bool csatolmanyLetezett = false;
  std::vector<Nyomtatas> nyomtatasok;
  std::vector<TEmailKuldesAdatok> emailek;
};

TEST_F(SzamlaEmail, PaperInvoiceIsPrintedToPdfSentAndMarked) {
  const int id = Szamla(QString());
  Lekerdezes q(MainConnection);
  EXPECT_TRUE(SzamlaEmailKuldes(id, q));
  ASSERT_EQ(nyomtatasok.size(), 1u);
  EXPECT_EQ(nyomtatasok[0].eszkoz, QStringLiteral("PDFFile"));
  EXPECT_EQ(nyomtatasok[0].mod, 0);
  // The third table is empty because there is no product-fee data yet; the second half of the test
  // adds some and then expects termekdij_szamla here.
  EXPECT_EQ(nyomtatasok[0].tablak, QStringList({QStringLiteral("szamla"), QStringLiteral("biztetel"), QString()}));
  EXPECT_EQ(nyomtatasok[0].mappa, QString());
  ASSERT_EQ(emailek.size(), 1u);
  const TEmailKuldesAdatok& e = emailek[0];
  EXPECT_EQ(e.PartnerID, 7);
  EXPECT_EQ(e.Cimzett, QString());
  EXPECT_EQ(e.PartnerNev, QStringLiteral("Vevő Kft"));
  EXPECT_EQ(e.Cel, QStringLiteral("Számla küldése"));
  EXPECT_EQ(e.Targy, QStringLiteral("Számla"));
  EXPECT_EQ(e.Csatolmanyok.value(0), EmailFajlMappa() + QStringLiteral("Számla 1.pdf"));
  EXPECT_TRUE(EmailFajlMappa().startsWith(mappa.filePath(QStringLiteral("lomvara-email-"))));
  EXPECT_TRUE(csatolmanyLetezett);
  EXPECT_EQ(e.Bizonylatszam, QStringLiteral("SZ2024/00001"));
  EXPECT_EQ(e.Fizetendo, OsszegDevizanemmel(QStringLiteral("HUF"), QStringLiteral("2222"), 12700.4));
  EXPECT_EQ(e.Fizmod, QStringLiteral("átutalás"));
  EXPECT_EQ(e.Hatarido, DatumSzoveg(QDate(2024, 5, 8)));
  EXPECT_EQ(Kikuldve(id), QStringLiteral("T/5"));
  // The caller's query is only lent for the work and has to come back closed.
  EXPECT_FALSE(q.Active());
  EXPECT_TRUE(Ui().uzenetek.empty());

  // With product-fee data the fee table prints too; a cancelled e-mail
  // leaves the invoice unmarked.
  Sql(MainConnection, QStringLiteral("insert into TERMEKDIJ_TORZS (TIPUS, KTKOD, MEGNEVEZES, MEE) values ('T', '1', 'Teszt', 'kg')"));
  emailElkuldve = false;
  const int masik = Szamla(QString());
  EXPECT_FALSE(SzamlaEmailKuldes(masik, q));
  EXPECT_EQ(nyomtatasok[1].tablak.last(), QStringLiteral("termekdij_szamla"));
  EXPECT_EQ(Kikuldve(masik), QStringLiteral("/4"));
}

TEST_F(SzamlaEmail, SendingStandsWhenTheInvoiceCannotBeMarked) {
  const int id = Szamla(QString());
  // The constraint accepts the existing row, whose KIKULDVE is null, but makes the later update to
  // 'T' fail. By then the e-mail has gone out, so the result stays true and the failure is only
  // reported.
  Sql(MainConnection, QStringLiteral("alter table SZAMLA add constraint CK_TESZT_KIKULDVE check (KIKULDVE is null)"));
  Lekerdezes q(MainConnection);
  EXPECT_TRUE(SzamlaEmailKuldes(id, q));
  EXPECT_EQ(emailek.size(), 1u);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("Nem sikerült a számlát kiküldött állapotra állítani!")}));
  EXPECT_EQ(Kikuldve(id), QStringLiteral("/4"));
}

TEST_F(SzamlaEmail, RefusalsShowOneWarningAndSendNothing) {
  const int edi = Szamla(QStringLiteral("EDI-INVOICE"));
  const int feltoltes = Szamla(QStringLiteral("electronic"));
  const int papir = Szamla(QString());
  nyomtatasSikeres = false;
  // The first three are refused before printing: two by their ESZAMLAFILE value, and id 99 because
  // no such invoice exists. The paper invoice gets as far as the print, which fails, so exactly
  // one print is recorded at the end.
  const std::pair<int, const char*> esetek[] = {
      {edi, "EDI e-számla közvetlenül a programból e-mailben nem küldhető!"},
      {feltoltes, "A kiválasztott elektronikus számla PDF letöltése még nem elérhető (feltöltés alatt)!"},
      {99, "A számla nem található!"},
      {papir, "A PDF állomány csatolása nem sikerült!"}};
  Lekerdezes q(MainConnection);
  for (const auto& [id, uzenet] : esetek) {
    Ui().torles();
    // A name left over from an earlier e-mail: it has to be cleared in each refusal, or the old
    // file could be attached to the next message.
    EmailPDFFajlNev() = QStringLiteral("/tmp/regi.pdf");
    EXPECT_FALSE(SzamlaEmailKuldes(id, q));
    EXPECT_EQ(Ui().szovegek(), QStringList({QString::fromUtf8(uzenet)}));
    EXPECT_TRUE(EmailPDFFajlNev().isEmpty());
  }
  EXPECT_EQ(nyomtatasok.size(), 1u);
  EXPECT_TRUE(emailek.empty());
  EXPECT_EQ(Kikuldve(edi), QStringLiteral("/4"));
}

TEST_F(SzamlaEmail, UploadedEInvoiceSendsItsDownloadedPdf) {
  const int id = Szamla(QStringLiteral("abc123.pdf"));
  bool letoltve = false;
  FoablakAblakok().EszamlaPDFLetoltes = [&](int szamlaId, bool emailhez, const QString& pdfMappa) {
    EXPECT_EQ(szamlaId, id);
    EXPECT_TRUE(emailhez);
    EXPECT_EQ(pdfMappa, QString());
    // Set even when the download reports failure, which shows that the return value decides and
    // not the presence of a name.
    EmailPDFFajlNev() = mappa.filePath(QStringLiteral("abc123.pdf"));
    return letoltve;
  };
  Lekerdezes q(MainConnection);
  EXPECT_FALSE(SzamlaEmailKuldes(id, q));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A PDF állomány csatolása nem sikerült!")}));
  letoltve = true;
  EXPECT_TRUE(SzamlaEmailKuldes(id, q));
  ASSERT_EQ(emailek.size(), 1u);
  EXPECT_EQ(emailek[0].Targy, QStringLiteral("Elektronikus számla"));
  EXPECT_EQ(emailek[0].Cel, QStringLiteral("Elektronikus számla küldése"));
  EXPECT_EQ(emailek[0].Csatolmanyok.value(0), mappa.filePath(QStringLiteral("abc123.pdf")));
  // The downloaded PDF is the invoice itself, so the print window is not called, yet the invoice
  // is marked in the same way as a paper one.
  EXPECT_TRUE(nyomtatasok.empty());
  EXPECT_EQ(Kikuldve(id), QStringLiteral("T/5"));
}

TEST_F(SzamlaEmail, PrintingFailureGivesFalseWithoutMessage) {
  EXPECT_TRUE(SzamlaNyomtatasMeghivas(3, QStringLiteral("EDIPRINTER"), 2, mappa.path()));
  EXPECT_EQ(nyomtatasok.back().eszkoz, QStringLiteral("EDIPRINTER"));
  EXPECT_EQ(nyomtatasok.back().mod, 2);
  EXPECT_EQ(nyomtatasok.back().mappa, mappa.path());
  FoablakAblakok().SzamlaNyomtatas = [](const TNyomtatasAdatok&) -> bool {
    // An exception from the print window must end here as false. No message is shown at this
    // level; SzamlaEmailKuldes gives its own when the attachment fails.
    throw RiportHiba(QStringLiteral("A nyomtató nem elérhető"));
  };
  EXPECT_FALSE(SzamlaNyomtatasMeghivas(3, QStringLiteral("Printer"), 0, QString()));
  // Without a print window registered the call also gives false instead of calling an empty
  // function.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
  EXPECT_FALSE(SzamlaNyomtatasMeghivas(3, QStringLiteral("PDFFile"), 0, QString()));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(SzamlaEmail, NumberOfCopies) {
  Sql(MainConnection, QStringLiteral("update FIZMOD set SZLAPELDANY = 3 where ID = 1"));
  Sql(MainConnection, QStringLiteral("update FIZMOD set SZLAPELDANY = 0 where ID = 2"));
  EXPECT_EQ(SzamlaPeldanyszam(1, false), 3);
  EXPECT_EQ(SzamlaPeldanyszam(2, false), 2);  // the default setting
  EXPECT_EQ(SzamlaPeldanyszam(3, false), 2);  // not set (NULL)
  // The second argument overrides the payment method: 1 copy, although method 1 asks for 3.
  EXPECT_EQ(SzamlaPeldanyszam(1, true), 1);
  BeallitasIr(QStringLiteral("Számla példányszáma"), QStringLiteral("1"));
  EXPECT_EQ(SzamlaPeldanyszam(2, false), 1);
  EXPECT_EQ(SzamlaPeldanyszam(0, false), 1);
  // A setting that is not a number falls back to 2, the same value as when nothing is set.
  BeallitasIr(QStringLiteral("Számla példányszáma"), QStringLiteral("két"));
  EXPECT_EQ(SzamlaPeldanyszam(0, false), 2);
}
