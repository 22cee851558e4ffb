// The main window's procedures for other windows: refusals while their
// window is open, the fields they pass, the invoice data file beside an
// e-mail, the batch e-mail table, warranty letters and the invoice PDF of
// the bookkeeping export.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "tests/support/teszt.h"

namespace {

// The object name is what the open-window check finds a window by, and the title is what the
// refusal text quotes. The dialog is never shown here, so a test that merely keeps the returned
// pointer already counts as having that window open.
std::unique_ptr<QDialog> ablak(const QString& nev, const QString& cim = QString()) {
  auto a = std::make_unique<QDialog>();
  a->setObjectName(nev);
  a->setWindowTitle(cim);
  return a;
}

QString tiltva(const QString& cim) {
  return QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") + cim +
         QStringLiteral("\" ablak a háttérben nyitva van!");
}

}  // namespace

// The openers sit in global state behind FoablakAblakok(), so what one test sets would reach the
// next if it were not emptied at both ends. Tests add the openers they need on top of the e-mail
// one.
class FoablakHivasok : public AdatbazisTeszt {
 protected:
  // The base class goes first because the later steps work on its databases. Emptying the openers
  // has to precede setting the e-mail one, or that would be wiped too. An opener left empty
  // matters as well: DataSheetsReturnTheSavedId expects the partner sheet to open nothing.
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    cegId = Ceg(QStringLiteral("Teszt Kft"));
    Foablak().FelhasznaloID = 1;
    FoablakAblakok() = {};
    FoablakAblakok().EmailKuldesForm = [this](const TEmailKuldesAdatok& a) {
      email.push_back(a);
      return ablak(QStringLiteral("EmailKuldesForm"));
    };
    // The answer is read from the field when a dialog runs, not when the handler is stored, so a
    // test can switch eredmeny to Rejected half way and the next dialog is refused.
    Ui().ablakok[QStringLiteral("QDialog")] = [this](QDialog*) { return eredmeny; };
  }
  void TearDown() override {
    FoablakAblakok() = {};
    AdatbazisTeszt::TearDown();
  }
  // The address, names, number, amount, payment mode and deadline carry blanks at both ends, which
  // makes the trimming visible: " SZ/2026/0.1 " goes in and "SZ/2026/0.1" is expected in the
  // window's data.
  bool szamlaEmail(const QString& cel, const QString& csatolmany) {
    return EmailKuldes(0, QStringLiteral(" a@b.hu "), QStringLiteral(" Kiss Anna "), QStringLiteral(" Vevő Kft "), cel,
                       QStringLiteral("Számla"), csatolmany, QStringLiteral(" SZ/2026/0.1 "), QStringLiteral(" 1 000 Ft "),
                       QStringLiteral(" Átutalás "), QStringLiteral(" 2026.12.31. "));
  }
  int bejovoSzamla() {
    return SqlSzam(MainConnection, QStringLiteral("insert into bejovoszamla (szamlaszam,fizmodkod,kelt,teljesites,"
                                                  "esedekesseg,tizedesbeallitasok,devizanem) values ('B',1,current_date,"
                                                  "current_date,current_date,'0000','Ft') returning id"));
  }
  int cegId = 0;
  int eredmeny = QDialog::Accepted;
  // What the e-mail opener was given, in the order of the calls; clear it to look at one call
  // alone.
  std::vector<TEmailKuldesAdatok> email;
};

// The data file of the invoice goes beside the attachment only for an
// invoice purpose with the "PDF-XML" format; its name is the number made
// safe for file names without dots, in the e-mail folder.
TEST_F(FoablakHivasok, EmailAttachesTheInvoiceDataFileOnlyWhenAsked) {
  QTemporaryDir mappa;
  // The setting moves the e-mail folder under this test's own directory, which is deleted with
  // mappa. The folder in use is dropped next, so that EmailFajlMappa() gives one under the new
  // path.
  RegistryIr(true, QStringLiteral("E-mail"), QStringLiteral("Force temp path"), mappa.path());
  EmailFajlMappaTorles();
  // The slashes of SZ/2026/0.1 turn into underscores and its dot is dropped, leaving SZ_2026_01,
  // to which ._xml is added.
  const QString xml = EmailFajlMappa() + QStringLiteral("SZ_2026_01._xml");
  EXPECT_TRUE(xml.startsWith(mappa.filePath(QStringLiteral("lomvara-email-"))));
  EXPECT_EQ(SzamlaAdatFajlNev(QStringLiteral("SZ/2026/0.1")), xml);
  QStringList exportalt;
  FoablakAblakok().SzamlaAdatExport = [&exportalt](const QString& szam, const QString& fajl) {
    // An earlier file of the name is gone before the export writes it.
    EXPECT_FALSE(QFile::exists(fajl));
    exportalt << szam;
    QFile f(fajl);
    return f.open(QIODevice::WriteOnly) && f.write("<xml/>") > 0;
  };
  struct Eset {
    const char* cel;
    const char* csatolmany;
    const char* formatum;
    bool xmlKell;
  };
  // The data file needs an invoice purpose, the PDF-XML format and an attachment together. The
  // first case lacks only the attachment, the fourth the purpose and the fifth the format. The
  // blank after "szamla.pdf" is expected back in the list, so attachment names are passed on
  // untrimmed.
  const Eset esetek[] = {
      {"Számla küldése", "", "PDF-XML", false},
      {"Számla küldése", "szamla.pdf ", "PDF-XML", true},
      {"Elektronikus számla küldése", "szamla.pdf ", "PDF-XML", true},
      {"Díjbekérő küldése", "szamla.pdf ", "PDF-XML", false},
      {"Számla küldése", "szamla.pdf ", "PDF", false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.cel) + "|" + e.csatolmany + "|" + e.formatum);
    BeallitasIr(QStringLiteral("Szamla email kuldes formatum"), QString::fromLatin1(e.formatum));
    // A leftover file is planted for each case. Without it the exporter's check that the path is
    // free would pass even if nothing removed old files.
    QFile regi(xml);
    ASSERT_TRUE(regi.open(QIODevice::WriteOnly));
    regi.close();
    email.clear();
    exportalt.clear();
    EXPECT_TRUE(szamlaEmail(QString::fromUtf8(e.cel), QString::fromLatin1(e.csatolmany)));
    ASSERT_EQ(email.size(), 1u);
    QStringList vart;
    if (*e.csatolmany)
      vart << QString::fromLatin1(e.csatolmany);
    if (e.xmlKell) {
      vart << xml;
      EXPECT_EQ(FajlJogok(xml), 0600);
    }
    EXPECT_EQ(email[0].Csatolmanyok, vart);
    EXPECT_EQ(exportalt, e.xmlKell ? QStringList{QStringLiteral("SZ/2026/0.1")} : QStringList());
  }
  // The list was cleared in each round, so this is the last case's only call. The reference holds
  // only until szamlaEmail runs again below, since its push_back may move the elements.
  const TEmailKuldesAdatok& a = email[0];
  EXPECT_EQ(a.Cimzett, QStringLiteral("a@b.hu"));
  EXPECT_EQ(a.Kapcsolattarto, QStringLiteral("Kiss Anna"));
  EXPECT_EQ(a.PartnerNev, QStringLiteral("Vevő Kft"));
  EXPECT_EQ(a.Bizonylatszam, QStringLiteral("SZ/2026/0.1"));
  EXPECT_EQ(a.Fizetendo, QStringLiteral("1 000 Ft"));
  EXPECT_EQ(a.Fizmod, QStringLiteral("Átutalás"));
  EXPECT_EQ(a.Hatarido, QStringLiteral("2026.12.31."));
  EXPECT_EQ(a.Targy, QStringLiteral("Számla"));

  // Closed without sending: false.
  eredmeny = QDialog::Rejected;
  EXPECT_FALSE(szamlaEmail(QStringLiteral("Általános e-mail küldés"), QString()));
}

// Each procedure refuses while its window is open in the background, names
// that window, and opens nothing.
TEST_F(FoablakHivasok, RefusesWhileItsWindowIsOpen) {
  int megnyitva = 0;
  // A generic lambda, because the three openers it serves take different argument types. The
  // partner sheet has to return a TAdatlapForm, so it counts in a lambda of its own.
  const auto szamlalo = [&megnyitva](auto) {
    ++megnyitva;
    return ablak(QStringLiteral("Uj"));
  };
  FoablakAblakok().EmailKuldesForm = szamlalo;
  FoablakAblakok().EmailKuldesKotegeltForm = szamlalo;
  FoablakAblakok().BevetelezesKiallitForm = szamlalo;
  FoablakAblakok().PartnerszerkForm = [&megnyitva](const TAdatlapAdatok&) {
    ++megnyitva;
    return std::make_unique<TAdatlapForm>();
  };
  struct Eset {
    const char* ablakNev;
    std::function<void()> hivas;
  };
  // The batch procedure is listed twice because it has two windows and must refuse for either one.
  // For the goods receipt the window looked for is BizonylatKiallitTetelForm, not one named after
  // its opener. Its invoice is a stored one and the batch calls expect one row, so neither stops
  // for lack of data.
  const Eset esetek[] = {
      {"EmailKuldesForm", [] { EXPECT_FALSE(EmailKuldes(0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {})); }},
      {"EmailKuldesForm", [] { KotegeltEmailKuldes(false, true, 1, QStringLiteral("select 1 as id"), QStringLiteral("SZAMLA")); }},
      {"EmailKuldesKotegeltForm",
       [] { KotegeltEmailKuldes(false, true, 1, QStringLiteral("select 1 as id"), QStringLiteral("SZAMLA")); }},
      {"PartnerszerkForm", [] { EXPECT_EQ(PartnerAdatlapMeghivas(QStringLiteral("X"), 5, 0), 0); }},
      {"BizonylatKiallitTetelForm", [this] { BejovoSzamlabolBevetelezes(bejovoSzamla(), QStringLiteral("Ft"), 1.0); }},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.ablakNev);
    // Lives for one round only, so the next case meets just its own window.
    const auto nyitott = ablak(QString::fromLatin1(e.ablakNev), QStringLiteral("Nyitott ablak"));
    Ui().torles();
    e.hivas();
    EXPECT_EQ(Ui().szovegek(), QStringList{tiltva(QStringLiteral("Nyitott ablak"))});
  }
  EXPECT_EQ(megnyitva, 0);
}

// Rows required but none expected: nothing. Otherwise the documents land
// in the temporary table waiting to be sent, skipped ones are warned about,
// and the batch window runs beside a hidden e-mail window.
TEST_F(FoablakHivasok, BatchEmailGathersTheDocumentsFirst) {
  QStringList fajtak;
  int sorok = -1;
  bool rejtettVan = false;
  FoablakAblakok().EmailKuldesKotegeltForm = [&fajtak](const QString& fajta) {
    fajtak << fajta;
    return ablak(QStringLiteral("EmailKuldesKotegeltForm"));
  };
  // Replaces the fixture's handler to look around while the batch window is up. That is the only
  // moment to see the hidden e-mail window, which is gone once KotegeltEmailKuldes returns.
  Ui().ablakok[QStringLiteral("QDialog")] = [&](QDialog*) {
    sorok = SqlSzam(MainConnection, QStringLiteral("select count(*) from tempkotegeltemailkuldes "
                                                   "where hibanaplo='Kiküldésre vár'"));
    const QWidget* rejtett = NyitottAblak(QStringLiteral("EmailKuldesForm"));
    rejtettVan = rejtett && rejtett->isHidden();
    return QDialog::Accepted;
  };
  // Gives two rows, SZ1 and SZ2. Their own hibanaplo says 'Vevő', so finding both under
  // 'Kiküldésre vár' shows that the state is set by the gathering and not copied from the query.
  const QString sql = QStringLiteral("select g as id, 'SZ'||g as bizonylatszam, 'Vevő'::citext as ugyfelnev, "
                                     "'Vevő'::citext as hibanaplo from generate_series(1,2) g");
  KotegeltEmailKuldes(true, true, 0, sql, QStringLiteral("SZAMLA"));
  EXPECT_TRUE(fajtak.isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty());

  // The files made for the batch go when its window closes.
  const QString pdf = EmailFajlMappa() + QStringLiteral("D1.pdf");
  QFile(pdf).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::exists(pdf));
  KotegeltEmailKuldes(true, true, 3, sql, QStringLiteral("DIJBEKERO"));
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(pdf).absolutePath()));
  EXPECT_EQ(fajtak, QStringList{QStringLiteral("DIJBEKERO")});
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kézi számlatömbös számlák, az egyszerűsített számlák és az "
                                                        "EDI e-számlák kiküldése e-mailben nem lehetséges, ezért azok "
                                                        "automatikusan kihagyásra kerülnek!")});
  EXPECT_EQ(sorok, 2);
  EXPECT_TRUE(rejtettVan);
  ASSERT_EQ(email.size(), 1u);
  // The suffix ties the settings to the company and starts with a blank: company 5 gives " CEG5".
  EXPECT_EQ(email[0].BeallitasUtotag, QStringLiteral(" CEG") + QString::number(cegId));
  EXPECT_FALSE(NyitottAblak(QStringLiteral("EmailKuldesForm")));

  // A second run replaces the table; a failed gathering names the kind.
  Ui().uzenetek.clear();
  KotegeltEmailKuldes(true, false, 2, sql, QStringLiteral("SZAMLA"));
  EXPECT_TRUE(Ui().uzenetek.empty());
  // Had the second run added to the table, the count would be four.
  EXPECT_EQ(sorok, 2);
  // The query names a table that does not exist, so the gathering fails in the database. The error
  // has to stay inside the procedure and come out as a single message worded for the kind.
  for (const auto& [fajta, uzenet] :
       {std::pair{"SZAMLA", "A számlák kötegelt e-mail küldéséhez történő adatgyűjtés nem sikerült!"},
        {"DIJBEKERO", "A díjbekérők kötegelt e-mail küldéséhez történő adatgyűjtés nem sikerült!"}}) {
    Ui().uzenetek.clear();
    KotegeltEmailKuldes(false, false, 0, QStringLiteral("select nincs from sehol"), QString::fromLatin1(fajta));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(uzenet)});
  }
  EXPECT_EQ(fajtak.size(), 2);
}

// With the condition on, a letter needs a line under the given type and id whose product has a
// warranty and whose quantity is positive. One of the four documents below passes.
TEST_F(FoablakHivasok, WarrantyLettersOnlyForWarrantyLines) {
  std::vector<TGarancialevelAdatok> nyomtatott;
  FoablakAblakok().GarancialevelnyomtForm = [&nyomtatott](const TGarancialevelAdatok& a) {
    nyomtatott.push_back(a);
    return ablak(QStringLiteral("GarancialevelnyomtForm"));
  };
  // The warranty goes into the statement as raw SQL, which is why a caller writes "'12'" with
  // inner quotes and can also pass null.
  const auto termek = [this](const char* garancia) {
    return SqlSzam(MainConnection, QStringLiteral("insert into termek (megnevezes,mee,nettoar,nettoar2,nettoar3,nettoar4,"
                                                  "bruttoar,bruttoar2,bruttoar3,bruttoar4,garancia) values "
                                                  "('t','db',0,0,0,0,0,0,0,0,%1) returning id")
                                       .arg(QString::fromLatin1(garancia)));
  };
  const auto tetel = [this](const char* fejtipus, int fejid, int termekId, int mennyiseg) {
    Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,"
                                       "afakod,datum,keszletvaltozas) values ('%1',%2,1,%3,'t','db',%4,1,current_date,0)")
                            .arg(QString::fromLatin1(fejtipus))
                            .arg(fejid)
                            .arg(termekId)
                            .arg(mennyiseg));
  };
  const int garancialis = termek("'12'");
  const int sima = termek("null");
  // Document 1 has a product without warranty, document 2 a negative quantity, document 3 a line
  // of type Z while S is asked for, and document 4 meets the whole condition.
  tetel("S", 1, sima, 1);
  tetel("S", 2, garancialis, -1);
  tetel("Z", 3, garancialis, 1);
  tetel("S", 4, garancialis, 2);
  const QDate kelt(2026, 12, 1);
  const QDate teljesites(2026, 11, 30);
  for (int id : {1, 2, 3, 4})
    GarancialevelMeghivas(QStringLiteral("S"), id, kelt, teljesites, true);
  ASSERT_EQ(nyomtatott.size(), 1u);
  EXPECT_EQ(nyomtatott[0].BizonylatID, 4);
  EXPECT_EQ(nyomtatott[0].Fajta, QStringLiteral("S"));
  EXPECT_EQ(nyomtatott[0].Kelt, kelt);
  EXPECT_EQ(nyomtatott[0].MasodikDatum, teljesites);
  // Without the condition the letters print for any document.
  GarancialevelMeghivas(QStringLiteral("U"), 9, kelt, kelt, false);
  EXPECT_EQ(nyomtatott.size(), 2u);
}

// The result is the form's MentettID when the dialog is accepted, and 0 when it is rejected, when
// the opener throws or when there is no opener.
TEST_F(FoablakHivasok, DataSheetsReturnTheSavedId) {
  TAdatlapAdatok kapott;
  int mentett = 0;
  FoablakAblakok().TermekszerkForm = [&](const TAdatlapAdatok& a) {
    kapott = a;
    auto f = std::make_unique<TAdatlapForm>();
    f->MentettID = mentett;
    return f;
  };
  mentett = 42;
  EXPECT_EQ(TermekAdatlapMeghivas(QStringLiteral("SzamlaKiallitForm"), 0, 7), 42);
  EXPECT_EQ(kapott.HivoForm, QStringLiteral("SzamlaKiallitForm"));
  EXPECT_EQ(kapott.SzerkesztendoID, 0);
  EXPECT_EQ(kapott.MasolandoID, 7);
  eredmeny = QDialog::Rejected;
  // The form still carries 42 in MentettID, so the 0 comes from the rejection alone.
  EXPECT_EQ(TermekAdatlapMeghivas(QStringLiteral("X"), 42, 0), 0);
  FoablakAblakok().TermekszerkForm = [](const TAdatlapAdatok&) -> std::unique_ptr<TAdatlapForm> {
    throw std::runtime_error("hiba");
  };
  EXPECT_EQ(TermekAdatlapMeghivas(QStringLiteral("X"), 42, 0), 0);
  // The partner sheet is not part of the program yet: nothing opens.
  Ui().megnyitottAblakok.clear();
  EXPECT_EQ(PartnerAdatlapMeghivas(QStringLiteral("X"), 1, 0), 0);
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}

TEST_F(FoablakHivasok, GoodsReceiptFromAnIncomingInvoice) {
  std::vector<TBevetelezesAdatok> nyitott;
  FoablakAblakok().BevetelezesKiallitForm = [&nyitott](const TBevetelezesAdatok& a) {
    nyitott.push_back(a);
    return ablak(QStringLiteral("BevetelezesKiallitForm"));
  };
  const auto bejovo = [this](const char* tizedesek) {
    return SqlSzam(MainConnection, QStringLiteral("insert into bejovoszamla (szamlaszam,fizmodkod,kelt,teljesites,"
                                                  "esedekesseg,tizedesbeallitasok,devizanem) values ('B',1,current_date,"
                                                  "current_date,current_date,'%1','EUR') returning id")
                                       .arg(QString::fromLatin1(tizedesek)));
  };
  const int szamla = bejovo("2222");
  BejovoSzamlabolBevetelezes(0, QStringLiteral("Ft"), 1.0);
  // Quantities kept with more decimals than the company uses now.
  Foablak().MennyisegTizedes = 2;
  // The first digit of "4222" belongs to the quantity, and 4 is more than the company's 2. The
  // invoice kept as "2222" fits and is used below.
  BejovoSzamlabolBevetelezes(bejovo("4222"), QStringLiteral("EUR"), 1.0);
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(nyitott.empty());
  Ui().uzenetek.clear();
  Foablak().FelhasznaloID = 2;
  // The row is a ban, stored per company and user; the same call goes through for user 1
  // afterwards.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values "
                                         "(%1, 2, 'BEVETBIZONYLAT_UJ')")
                              .arg(cegId));
  BejovoSzamlabolBevetelezes(szamla, QStringLiteral("EUR"), 390.5);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
  EXPECT_TRUE(nyitott.empty());
  Foablak().FelhasznaloID = 1;
  BejovoSzamlabolBevetelezes(szamla, QStringLiteral("EUR"), 390.5);
  ASSERT_EQ(nyitott.size(), 1u);
  const TBevetelezesAdatok& a = nyitott[0];
  EXPECT_EQ(a.BizonylatID, 0);
  EXPECT_EQ(a.ForrasID, szamla);
  EXPECT_EQ(a.ForrasTipus, QStringLiteral("BEJOVOSZAMLA"));
  EXPECT_DOUBLE_EQ(a.Arfolyam, 390.5);
  EXPECT_TRUE(a.Mod.isEmpty());
  EXPECT_EQ(a.KiallitasMod, 0);
  EXPECT_EQ(a.KezdoTermekID, 0);
}

// Invoices not uploaded as e-invoices print locally (simplified invoices
// through the receipt print) with the fonts not embedded; uploaded ones are
// downloaded. The PDF comes back as Base64.
TEST_F(FoablakHivasok, BookkeepingExportPdf) {
  QTemporaryDir mappa;
  const QString pdf = mappa.path() + QStringLiteral("/szamla.pdf");
  QStringList hivasok;
  // Starts true, so a false later on proves that the print ran and found the option off.
  bool beagyazasNyomtataskor = true;
  // The name is captured by value because the parameter is gone by the time the stub runs; the
  // rest are locals of the test, which outlive it.
  const auto nyomtatas = [&](const char* nev) {
    return [&, nev](const TNyomtatasAdatok& a) {
      hivasok << QString::fromLatin1(nev) + QLatin1Char(':') + a.Eszkoz + QLatin1Char(':') + a.FejTabla +
                     QLatin1Char(':') + a.TetelTabla + QLatin1Char(':') + a.TermekdijTabla;
      beagyazasNyomtataskor = PDFOpciok().betuBeagyazas;
      QFile f(pdf);
      if (f.open(QIODevice::WriteOnly))
        f.write("%PDF-1.4");
      EmailPDFFajlNev() = pdf;
      return true;
    };
  };
  FoablakAblakok().SzamlaNyomtatas = nyomtatas("szamla");
  FoablakAblakok().BlokkNyomtatas = nyomtatas("blokk");
  bool letoltesSikeres = false;
  // Names the PDF even when it reports failure, and that file exists from the prints before it, so
  // the empty result has to follow from the return value.
  FoablakAblakok().EszamlaPDFLetoltes = [&](int id, bool, const QString&) {
    hivasok << QStringLiteral("letoltes:") + QString::number(id);
    EmailPDFFajlNev() = pdf;
    return letoltesSikeres;
  };
  PDFOpciok().betuBeagyazas = true;
  const QString base64 = QString::fromLatin1(QByteArray("%PDF-1.4").toBase64());
  struct Eset {
    const char* tipusinfo;
    const char* eszamlafile;
    const char* hivas;
  };
  // A filled eszamlafile alone does not mean an upload: ELECTRONIC and edi-invoice still print
  // locally, while a name such as feltoltott.pdf, tried further down, is downloaded. Type E picks
  // the receipt print, and the closing colon stands before an empty fee table.
  const Eset esetek[] = {
      {"G", "", "szamla:PDFFile-CashBook:szamla:biztetel:"},
      {"G", "ELECTRONIC", "szamla:PDFFile-CashBook:szamla:biztetel:"},
      {"G", "edi-invoice", "szamla:PDFFile-CashBook:szamla:biztetel:"},
      {"E", "", "blokk:PDFFile-CashBook:szamla:biztetel:"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.tipusinfo) + e.eszamlafile);
    hivasok.clear();
    EXPECT_EQ(CashBookSzamlaPDFExport(3, QString::fromLatin1(e.tipusinfo), QString::fromLatin1(e.eszamlafile)), base64);
    EXPECT_EQ(hivasok, QStringList{QString::fromLatin1(e.hivas)});
    EXPECT_FALSE(beagyazasNyomtataskor);
    EXPECT_TRUE(PDFOpciok().betuBeagyazas);
  }
  // With product-fee data the invoice print gets its fee table.
  Sql(MainConnection, QStringLiteral("insert into termekdij_szamla (tablatipus,tetelsorid,termekdijid,tipus,ktkod,"
                                     "megnevezes,mee) values ('S',1,1,'T','1','d','kg')"));
  hivasok.clear();
  CashBookSzamlaPDFExport(3, QStringLiteral("G"), QString());
  EXPECT_EQ(hivasok, QStringList{QStringLiteral("szamla:PDFFile-CashBook:szamla:biztetel:termekdij_szamla")});

  hivasok.clear();
  EXPECT_EQ(CashBookSzamlaPDFExport(3, QStringLiteral("G"), QStringLiteral("feltoltott.pdf")), QString());
  EXPECT_EQ(hivasok, QStringList{QStringLiteral("letoltes:3")});
  letoltesSikeres = true;
  EXPECT_EQ(CashBookSzamlaPDFExport(3, QStringLiteral("G"), QStringLiteral("feltoltott.pdf")), base64);

  // A failing print gives no PDF and restores the option.
  FoablakAblakok().SzamlaNyomtatas = [](const TNyomtatasAdatok&) -> bool { throw std::runtime_error("nyomtató"); };
  // The PDF of the earlier calls is still on disk, so the empty result also shows that an old file
  // is not taken for this print's.
  EXPECT_EQ(CashBookSzamlaPDFExport(3, QStringLiteral("G"), QString()), QString());
  EXPECT_TRUE(PDFOpciok().betuBeagyazas);
}
