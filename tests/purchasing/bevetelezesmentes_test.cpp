// Loading, checking and saving goods receipts without the window.
#include <QTemporaryDir>

#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/mentesutaninyomtatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "purchasing/bevetelezesnyomt.h"
#include "tests/common/nyomtatonelkul.h"
#include "tests/purchasing/bevetelezesteszt.h"

namespace {

using Bevetelezes = BevetelezesTeszt;

const QString kNyomtatasKerdes = QStringLiteral("Szeretné most kinyomtatni a bevételezési bizonylatot?");

// Reads one column of the working header, so the tests see what a save would take, not what is
// already stored.
QVariant fej(const char* mezo) { return BevetelezesFejErtek(QString::fromLatin1(mezo)); }

// Runs any statement on the main connection. Despite its name it is also used on the stored
// tables, to play the part of another user or to prepare a source receipt.
void munkaIras(const QString& sql, const QVariantList& ertekek = {}) { Lekerdezes(MainConnection).ExecSQL(sql, ertekek); }

}  // namespace

// A saved receipt is one header, one "+" row per line whose stock change is
// its quantity on the receipt's date, and one address row; the balances
// every window reads rise with it.
TEST_F(Bevetelezes, ASavedReceiptRaisesTheStockEveryWindowSees) {
  // The setting gives the first number only while it is ahead of the stored receipts; the second
  // receipt below gets 501.
  Beallitas(QStringLiteral("Kezdő sorszám (BEVETBIZONYLAT)"), QStringLiteral("500"));
  TBevetelezes b;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Új bevételezés rögzítése"));
  EXPECT_EQ(fej("ID").toInt(), 500);
  EXPECT_EQ(fej("KIALLITONEV").toString(), QStringLiteral("Teszt Kft"));
  EXPECT_TRUE(fej("KIALLITOADATOK").toString().contains(QStringLiteral("1011 Budapest"))) << fej("KIALLITOADATOK").toString().toStdString();
  EXPECT_EQ(fej("TIZEDESBEALLITASOK").toString(), QStringLiteral("2000"));
  ASSERT_TRUE(BevetelezesUgyfelAdatokBeallitasa(szallito));
  EXPECT_EQ(fej("UGYFELADATOK").toString(), QStringLiteral("6720 Szeged\r\nKárász utca 2.\r\nAdószám: 23456787-2-13"));
  // The totals below follow from these two lines: 10 x 80 = 800 and 2.5 x 120 = 300 give 1100 net,
  // 27% VAT adds 297, and the gross is 1397.
  MunkaTetel(alma, 10, 80, fo);
  MunkaTetel(korte, 2.5, 120, masik);
  // No refuses only the printing. The save goes on, unlike with Cancel.
  Ui().valaszok.push_back(QMessageBox::No);
  TBevetelezesFokusz fokusz;
  NyomtatoTelepitve() = [] { return true; };
  ASSERT_TRUE(BevetelezesMentes(b, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  NyomtatoTelepitve() = {};
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kNyomtatasKerdes});
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(b.MentettID, 500);
  EXPECT_EQ(b.MentettKelt, QDate::currentDate());

  Lekerdezes h(MainConnection);
  h.Open(QStringLiteral("select * from bevetbizonylat"));
  ASSERT_EQ(h.RecordCount(), 1);
  EXPECT_EQ(h.AsInteger(QStringLiteral("ID")), 500);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("NETTO")), 1100);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("AFA")), 297);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("BRUTTO")), 1397);
  EXPECT_EQ(h.AsInteger(QStringLiteral("UGYFELID")), szallito);
  EXPECT_EQ(h.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Szállító Kft"));
  EXPECT_EQ(h.AsString(QStringLiteral("FELHASZNALONEV")), QStringLiteral("raktaros"));
  // A new receipt starts at build number 0. A modification raises it, and the check for changes by
  // other users depends on it.
  EXPECT_EQ(h.AsInteger(QStringLiteral("BUILDNO")), 0);
  EXPECT_FALSE(h.IsNull(QStringLiteral("MENTESAZONOSITO")));
  // Compares the stock change with the quantity row by row, so both lines must agree, and binds
  // midnight of today because the date is compared as a date with time.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = '+' and fejid = 500 and "
                                 "keszletvaltozas = mennyiseg and datum = ?"),
                  {QDate::currentDate().startOfDay()}),
            2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = '+' and fejid = 500 and "
                                 "vevoadatok = 'T' and kialladatok = 'T' and vevo_irsz = '6720'")),
            1);
  // Each product is checked in the warehouse of its own line, so a line booked to the other
  // warehouse would show.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 10);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(masik, korte), 2.5);
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);

  // The next one, without any partner, takes the next number.
  EXPECT_EQ(UjBevetelezes({{alma, 1, 80}}), 501);
  EXPECT_EQ(Darab(QStringLiteral("select ugyfelid from bevetbizonylat where id = 501")), 0);
  // 10 from the first receipt plus 1 from this one.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 11);
}

// Cancel at the print question saves nothing; a print gives the copies of
// the setting; a failed print keeps the save; the question can be off.
TEST_F(Bevetelezes, ThePrintQuestionDecidesWhatFollowsTheSave) {
  QTemporaryDir mappa;
  NyomtatoTelepitve() = [] { return true; };
  QList<int> peldanyok;
  QString cel = mappa.filePath(QStringLiteral("nyomtato.pdf"));
  // The hook redirects the report to a file just before printing and records the number of copies
  // requested. It holds cel by reference, so a case only has to change that variable to get
  // another target.
  TBevetelezesNyomtForm::NyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = cel;
    r.NyomtatasiFeladat = [&](const NyomtatoBeallitas& n) { peldanyok << n.peldanyszam; };
  };
  const QString hiba = QStringLiteral("A bevételezés sikeresen el lett mentve, de a nyomtatás nem sikerült!\r"
                                      "Amennyiben elhárította a nyomtatást akadályozó problémát, úgy a bevételezési "
                                      "bizonylatot bármikor utólag kinyomtathatja!");
  // A case sets the two settings and the answer, and states whether the receipt is stored, the
  // copies printed and the messages shown. NoButton marks the case in which no question may
  // appear.
  const struct {
    const char* nev;
    const char* kerdesBeallitas;
    QMessageBox::StandardButton valasz;
    const char* peldanyBeallitas;
    bool rosszNyomtato;
    bool mentve;
    QList<int> nyomtatva;
    QStringList uzenetek;
  } esetek[] = {
      {"cancel", "1", QMessageBox::Cancel, "2", false, false, {}, {}},
      {"no", "1", QMessageBox::No, "2", false, true, {}, {}},
      {"yes", "1", QMessageBox::Yes, "2", false, true, {2}, {}},
      {"three copies", "1", QMessageBox::Yes, "3", false, true, {3}, {}},
      {"failed print", "1", QMessageBox::Yes, "2", true, true, {}, {hiba}},
      {"no question", "0", QMessageBox::NoButton, "2", false, true, {}, {}},
  };
  // Running total, because the cases share one database: it stays 0 after the cancel and grows by
  // one with each later case, the failed print included.
  int tarolt = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Beallitas(QStringLiteral("Bevét mentés nyomtatás kérdés"), QString::fromLatin1(e.kerdesBeallitas));
    Beallitas(QStringLiteral("Bevételezési bizonylat példányszáma"), QString::fromLatin1(e.peldanyBeallitas));
    // The directory in the failing case does not exist, so the PDF cannot be created and the print
    // fails after the save has been completed.
    cel = e.rosszNyomtato ? QStringLiteral("/nincs/ilyen/mappa/x.pdf") : mappa.filePath(QStringLiteral("nyomtato.pdf"));
    peldanyok.clear();
    TBevetelezes b;
    Betoltes(b);
    MunkaTetel(alma, 2, 50);
    // Clears what loading left behind before the answer is queued, so the counts below belong to
    // the save alone.
    Ui().torles();
    if (e.valasz != QMessageBox::NoButton)
      Ui().valaszok.push_back(e.valasz);
    TBevetelezesFokusz fokusz;
    EXPECT_EQ(BevetelezesMentes(b, fokusz), e.mentve);
    EXPECT_EQ(Ui().kerdesek.size(), e.valasz == QMessageBox::NoButton ? 0u : 1u);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(peldanyok, e.nyomtatva);
    tarolt += e.mentve ? 1 : 0;
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), tarolt);
    // Cancel keeps the working copy for another try.
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel")), 1);
  }
  // The hook refers to locals of this test, so it has to be emptied before they go out of scope.
  TBevetelezesNyomtForm::NyomtatoElott() = {};
}

// Without a print queue the question offers the preview: "Igen" shows the
// saved receipt (its PDF file written from it), and no failed print is
// reported after the save.
TEST_F(Bevetelezes, WithoutAPrinterTheSaveOffersThePreview) {
  Beallitas(QStringLiteral("Bevét mentés nyomtatás kérdés"), QStringLiteral("1"));
  // Has to stay alive across the save: it puts the program into the state without a print queue
  // and collects the texts of the previews and PDF files made meanwhile.
  TNyomtatoNelkul nyomtato;
  TBevetelezes b;
  Betoltes(b);
  MunkaTetel(alma, 2, 50);
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::Yes);
  TBevetelezesFokusz fokusz;
  ASSERT_TRUE(BevetelezesMentes(b, fokusz));
  // The preview question takes the place of the print question; the two are never asked together
  // here.
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{MentesUtaniElonezetKerdes});
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Stops the test if there is no preview, since the lines below index the first element.
  ASSERT_EQ(nyomtato.elonezetek.size(), 1);
  EXPECT_TRUE(nyomtato.elonezetek[0].contains(QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"))) << nyomtato.elonezetek[0].toStdString();
  EXPECT_TRUE(nyomtato.pdfek[0].contains(QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"))) << nyomtato.pdfek[0].toStdString();
}

// A modification replaces header, lines and address row in one
// transaction; the stock follows the new quantities.
TEST_F(Bevetelezes, AModificationReplacesHeaderLinesAndAddressRow) {
  const int id = UjBevetelezes({{alma, 5, 100}, {korte, 1, 50}}, szallito);
  TBevetelezes b;
  // Setting both ids to the same receipt is what makes this a modification. With ForrasID alone
  // the receipt would be only a source to copy from.
  b.BizonylatID = b.ForrasID = id;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Bevételezés módosítása"));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel")), 2);
  munkaIras(QStringLiteral("delete from tempbevetbiztetel where termekid = ?"), {korte});
  // Amounts are stored, not derived on reading, so they are changed together with the quantity: 7
  // x 100 = 700, VAT 189, gross 889. No condition is needed, as the pear line is already gone.
  munkaIras(QStringLiteral("update tempbevetbiztetel set mennyiseg = 7, netto = 700, afa = 189, brutto = 889"));
  BevetelezesFejIras(QStringLiteral("HIVATKOZASISZAM"), QStringLiteral("SZL-9"));
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::No);
  TBevetelezesFokusz fokusz;
  ASSERT_TRUE(BevetelezesMentes(b, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(b.MentettID, id);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), 1);
  // The stored build number goes from 0 to 1, which is how another window holding the old copy can
  // tell that the receipt has changed.
  EXPECT_EQ(Darab(QStringLiteral("select buildno from bevetbizonylat where id = ?"), {id}), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select hivatkozasiszam from bevetbizonylat where id = ?"), {id}).toString(),
            QStringLiteral("SZL-9"));
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from bevetbizonylat where id = ?"), {id}).toDouble(), 700);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = '+' and fejid = ?"), {id}), 1);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = '+' and fejid = ?"), {id}), 1);
  // 7 and not 12: the old line of 5 has been removed, not added to. The pear line dropped from the
  // copy likewise takes its stock back to 0.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 7);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, korte), 0);
}

// Changed or deleted by another user after it was opened: refused with the
// reason, the working copy kept, the stored receipt as the other left it.
// Deleted before it was opened: the loading says so and gives up.
TEST_F(Bevetelezes, AModificationChangedOrDeletedElsewhereIsRefused) {
  const struct {
    const char* nev;
    // The statement another user would have run between this copy's loading and its saving.
    // Raising buildno is enough to count as a change, even with all other columns untouched.
    const char* masik;
    const char* uzenet;
  } esetek[] = {
      {"changed", "update bevetbizonylat set buildno = buildno + 1 where id = ?",
       "Ezt a bevételezést egy másik felhasználó módosította, így a mentés nem lehetséges!"},
      {"deleted", "delete from bevetbizonylat where id = ?",
       "Ezt a bevételezést egy másik felhasználó kitörölte, így a mentés nem lehetséges!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    const int id = UjBevetelezes({{alma, 5, 100}});
    TBevetelezes b;
    b.BizonylatID = b.ForrasID = id;
    Betoltes(b);
    munkaIras(QStringLiteral("update tempbevetbiztetel set mennyiseg = 9"));
    // Must run after Betoltes, or the loaded copy would already agree with the stored state and
    // there would be nothing to refuse.
    munkaIras(QString::fromLatin1(e.masik), {id});
    Ui().torles();
    Ui().valaszok.push_back(QMessageBox::No);
    TBevetelezesFokusz fokusz;
    EXPECT_FALSE(BevetelezesMentes(b, fokusz));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(b.MentettID, 0);
    // The 9 typed into the working copy survives the refusal, while the next check finds the
    // stored line still at 5.
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select mennyiseg from tempbevetbiztetel")).toDouble(), 9);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejid = ? and mennyiseg = 5"), {id}), 1);
  }
  Ui().torles();
  TBevetelezes torolt;
  torolt.BizonylatID = torolt.ForrasID = 4711;
  // This receipt is missing already at loading, so the loader itself returns false and no save is
  // attempted.
  EXPECT_FALSE(BevetelezesBetoltese(torolt));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a bevételezést egy másik felhasználó törölte a rendszerből!")});
}

// An incoming invoice gives only its stock-managed lines, in forint at its
// rate; a line of quantity 0 keeps its unit price; the invoice's number,
// fulfilment date, partner and link come along.
TEST_F(Bevetelezes, AnIncomingInvoiceGivesItsStockManagedLinesInForint) {
  const QDate teljesites = QDate::currentDate().addDays(-3);
  const int szamla = BejovoSzamla(QStringLiteral("EUR"), 390, teljesites);
  BejovoTetel(szamla, alma, 4, 25, 31.75);
  BejovoTetel(szamla, szolgaltatas, 1, 10, 12.7);
  // A quantity of 0 leaves no amount to divide, so this line shows that the unit price is
  // converted on its own: 12.5 x 390 = 4875.
  BejovoTetel(szamla, korte, 0, 12.5, 15.88);
  TBevetelezes b;
  b.ForrasID = szamla;
  // The source kind is the constant for incoming invoices; the rate below turns its euro prices
  // into forint.
  b.ForrasTipus = BevetelezesForrasBejovoSzamla;
  b.ForrasArfolyam = 390;
  Betoltes(b);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select * from tempbevetbiztetel order by id"));
  // Two of the three invoice lines remain, because the service is not stock-managed.
  ASSERT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.AsInteger(QStringLiteral("TERMEKID")), alma);
  EXPECT_EQ(t.AsInteger(QStringLiteral("RAKTARID")), fo);
  EXPECT_EQ(t.AsString(QStringLiteral("FEJTIPUS")), QStringLiteral("+"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("EGYSEGARNETTO")), 9750);
  // 31.75 x 390 is 12382.5, which is rounded up to a whole forint.
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("ORIGEGYSEGARBRUTTO")), 12383);
  // 4 x 9750 = 39000, the VAT at 27% is 10530, and together they make 49530.
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("NETTO")), 39000);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("AFA")), 10530);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("BRUTTO")), 49530);
  t.Next();
  EXPECT_EQ(t.AsInteger(QStringLiteral("TERMEKID")), korte);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("EGYSEGARNETTO")), 4875);
  // Derived from the converted net price, 4875 x 1.27 = 6191.25, rounded to 6191. Converting the
  // invoice's own gross price would give 15.88 x 390 = 6193.2 instead.
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("EGYSEGARBRUTTO")), 6191);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("NETTO")), 0);
  t.Close();
  EXPECT_EQ(fej("HIVATKOZASISZAM").toString(), QStringLiteral("B-2026/17"));
  EXPECT_EQ(fej("BEJSZLAID").toInt(), szamla);
  EXPECT_EQ(fej("UGYFELID").toInt(), szallito);
  // The receipt takes the invoice's fulfilment date, three days back, not the day it is made.
  EXPECT_EQ(fej("KELT").toDate(), teljesites);
  const QString megjegyzes = QStringLiteral("Ez a bevételezés a(z) %1. sorszámú bejövő számla alapján készült "
                                            "(bizonylatszám: B-2026/17).")
                                 .arg(szamla);
  // The note is kept in the receipt object as well as in the header's upper remark.
  EXPECT_EQ(b.ForrasMegjegyzes, megjegyzes);
  EXPECT_EQ(fej("FELSOMEGJEGYZES").toString(), megjegyzes);

  // A forint invoice whose unit price has decimals the forint does not keep,
  // dated after today.
  const int forint = BejovoSzamla(QStringLiteral("HUF"), 1, QDate::currentDate().addDays(5));
  BejovoTetel(forint, alma, 2, 12.5, 15.875);
  TBevetelezes f;
  f.ForrasID = forint;
  f.ForrasTipus = BevetelezesForrasBejovoSzamla;
  f.ForrasArfolyam = 1;
  Betoltes(f);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Figyelem! Az aktuális tizedesbeállítások alapján a "
                                                        "bevételezési bizonylaton az egységárak 0 tizedesre lesznek "
                                                        "kerekítve!")});
  // 12.5 is rounded to 13, and this loss of decimals is what the warning above announces. The euro
  // invoice gave no warning, as its converted net prices were whole.
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select egysegarnetto from tempbevetbiztetel")).toDouble(), 13);
  // The fulfilment date lies five days ahead, but a receipt may not be dated after today, so today
  // is used.
  EXPECT_EQ(fej("KELT").toDate(), QDate::currentDate());

  // Services only: an empty receipt that cannot be saved.
  const int szolgaltatasok = BejovoSzamla(QStringLiteral("HUF"), 1, teljesites);
  BejovoTetel(szolgaltatasok, szolgaltatas, 1, 1000, 1270);
  TBevetelezes s;
  s.ForrasID = szolgaltatasok;
  s.ForrasTipus = BevetelezesForrasBejovoSzamla;
  s.ForrasArfolyam = 1;
  // Loading succeeds even though no line qualifies; only the save refuses the empty receipt and
  // points at the lines.
  Betoltes(s);
  Ui().torles();
  TBevetelezesFokusz fokusz;
  EXPECT_FALSE(BevetelezesMentes(s, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, rögzítsen legalább egy tételt a bevételezéshez!")});
  EXPECT_EQ(fokusz.Mezo, TBevetelezesMezo::Tetelek);
}

// A supplier order's lines keep their warehouses; the reference and the
// origin note follow the setting that names the order's column.
TEST_F(Bevetelezes, ASupplierOrderGivesItsLinesAndTheReferenceBySetting) {
  const QDate beerkezett = QDate::currentDate().addDays(-1);
  Sor(QStringLiteral("szmegrendeles"), {{"id", 7}, {"ugyfelid", szallito}, {"iktatoszam", "IK-42"},
                                        {"kelt", QDate::currentDate().addDays(-9)}, {"beerkezett", beerkezett},
                                        {"tizedesbeallitasok", "2000"}, {"devizanem", "HUF"}});
  // 3 pieces at 200 net and 254 gross give the 600 and 762 looked for below, and the warehouse is
  // deliberately not the main one.
  Sor(QStringLiteral("szmegrendelestetel"), {{"fejid", 7}, {"raktarid", masik}, {"termekid", korte},
                                             {"termeknev", "Körte"}, {"mee", "db"}, {"mennyiseg", 3},
                                             {"egysegarnetto", 200}, {"egysegarbrutto", 254}, {"afakod", 1}});
  Sor(QStringLiteral("szmegrendelestetel"), {{"fejid", 7}, {"raktarid", masik}, {"termekid", szolgaltatas},
                                             {"termeknev", "Szállítás"}, {"mee", "db"}, {"mennyiseg", 1},
                                             {"egysegarnetto", 500}, {"afakod", 1}});
  // The setting holds the name of the order column to quote. The same order is loaded three times,
  // with its registry number, with its id, and with an empty setting that leaves both reference
  // and note empty.
  const struct {
    const char* beallitas;
    const char* hivatkozas;
    const char* megjegyzes;
  } esetek[] = {{"IKTATOSZAM", "IK-42", "Szállítói megrendelés iktatószáma: IK-42"},
                {"ID", "7", "Szállítói megrendelés sorszáma: 7"},
                {"", "", ""}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.beallitas);
    Beallitas(QStringLiteral("SzállMegrendelés hivatkozás feltüntetése"), QString::fromLatin1(e.beallitas));
    TBevetelezes b;
    b.ForrasID = 7;
    b.ForrasTipus = BevetelezesForrasSzallMegrendeles;
    b.ForrasArfolyam = 1;
    Betoltes(b);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel where raktarid = ? and termekid = ? and "
                                   "netto = 600 and brutto = 762"),
                    {masik, korte}),
              1);
    // The total of 1 shows that the service line was left out; the count before it would not
    // notice an extra row.
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel")), 1);
    EXPECT_EQ(fej("HIVATKOZASISZAM").toString(), QString::fromLatin1(e.hivatkozas));
    EXPECT_EQ(b.ForrasMegjegyzes, QString::fromUtf8(e.megjegyzes));
    EXPECT_EQ(fej("BEJSZLAID").toInt(), 0);
    // The date comes from the order's arrival, yesterday, and not from its own date nine days ago.
    EXPECT_EQ(fej("KELT").toDate(), beerkezett);
  }
}

// The source kind names a table: anything but the two sources, or a source
// that no longer exists, gives an empty receipt.
TEST_F(Bevetelezes, OnlyTheTwoSourceKindsNameATable) {
  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate::currentDate());
  BejovoTetel(szamla, alma, 1, 100, 127);
  // An unknown table, a known name followed by more SQL text, and a valid kind whose id does not
  // exist. The kind has to match one of the two constants exactly, since it names a table.
  const std::pair<QString, int> esetek[] = {{QStringLiteral("SZAMLA"), szamla},
                                            {QStringLiteral("BEJOVOSZAMLA where 1=1 --"), szamla},
                                            {BevetelezesForrasBejovoSzamla, szamla + 100}};
  for (const auto& [tipus, id] : esetek) {
    SCOPED_TRACE(tipus.toStdString());
    TBevetelezes b;
    b.ForrasTipus = tipus;
    b.ForrasID = id;
    b.ForrasArfolyam = 1;
    Betoltes(b);
    // Loading clears kind and id together, so the receipt goes on as an ordinary new one with no
    // trace of the rejected source.
    EXPECT_TRUE(b.ForrasTipus.isEmpty());
    EXPECT_EQ(b.ForrasID, 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel")), 0);
    EXPECT_EQ(fej("BEJSZLAID").toInt(), 0);
  }
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// A storno copy negates quantities and amounts (not unit prices), takes
// today's date and a new number and drops the invoice link; with negative
// stock forbidden it is refused while the stock would go below zero.
TEST_F(Bevetelezes, AStornoCopyNegatesAndMayNotTakeTheStockBelowZero) {
  const int id = UjBevetelezes({{alma, 5, 100}}, szallito);
  // Gives the source a reference, a remark, an invoice link and an older date, so each can be seen
  // to be carried over or dropped by the copy.
  munkaIras(QStringLiteral("update bevetbizonylat set hivatkozasiszam = 'R-1', felsomegjegyzes = 'felső', "
                           "bejszlaid = 9, kelt = ? where id = ?"),
            {QDate::currentDate().addDays(-2).startOfDay(), id});
  // An outgoing line of 2 brings the stock from 5 down to 3, so that reversing the whole receipt
  // of 5 would end at -2.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"raktarid", fo}, {"termekid", alma},
                                   {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", 2}, {"keszletvaltozas", -2},
                                   {"afakod", 1}, {"datum", QDate::currentDate()}});
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  TBevetelezes b;
  // Only the source id is set and BizonylatID stays 0, so the result is a new receipt with the
  // next number. The mode set below turns the plain copy into a storno.
  b.ForrasID = id;
  b.KiallitasMod = 1;
  Betoltes(b);
  EXPECT_EQ(fej("ID").toInt(), id + 1);
  EXPECT_EQ(fej("KELT").toDate(), QDate::currentDate());
  EXPECT_EQ(fej("BEJSZLAID").toInt(), 0);
  EXPECT_EQ(fej("HIVATKOZASISZAM").toString(), QStringLiteral("R-1"));
  EXPECT_EQ(fej("FELSOMEGJEGYZES").toString(), QStringLiteral("felső"));
  EXPECT_EQ(fej("UGYFELID").toInt(), szallito);
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select * from tempbevetbiztetel"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("MENNYISEG")), -5);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("NETTO")), -500);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("BRUTTO")), -635);
  // The unit price stays positive; the sign is carried by quantity and amounts alone, so -5 x 100
  // gives -500.
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("EGYSEGARNETTO")), 100);
  // The working line is cut off from the receipt it was copied from; it belongs to no stored
  // header yet.
  EXPECT_EQ(t.AsInteger(QStringLiteral("FEJID")), 0);
  t.Close();

  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::No);
  TBevetelezesFokusz fokusz;
  EXPECT_FALSE(BevetelezesMentes(b, fokusz));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), 1);
  // The balance is still 3, so the refused save left no row behind.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 3);

  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0"));
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::No);
  // The same object is saved again without loading, which works because the refusal kept the
  // working copy. With the setting off, 3 - 5 = -2 is accepted.
  EXPECT_TRUE(BevetelezesMentes(b, fokusz));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), -2);
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from bevetbizonylat where id = ?"), {id + 1}).toDouble(), -500);

  // Goods received into a stock already below zero are no refusal.
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  Ui().torles();
  // The stock goes from -2 to -1: still negative, but a line that raises it is let through even
  // with the setting on.
  EXPECT_GT(UjBevetelezes({{alma, 1, 100}}), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), -1);
}

// Every refusal names its reason, points at its control, keeps the entries
// and stores nothing; a receipt with no partner at all is no refusal.
TEST_F(Bevetelezes, RefusedChecksNameTheirReasonAndKeepEveryEntry) {
  // Returns the update as a function to be run later, because the working header exists only after
  // Betoltes. The values are captured by copy and outlive the call that built them.
  const auto fejbe = [](const char* beallitas, const QVariantList& ertekek = {}) {
    return [beallitas, ertekek] {
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("update tempbevetbizonylat set ") + QString::fromLatin1(beallitas), ertekek);
    };
  };
  // Each case breaks one rule of an otherwise valid receipt. The text cases sit one line above
  // their limits: 12 line ends plus a final x make 13 lines against 12, and 20 plus x make 21
  // against 20.
  const struct {
    const char* nev;
    std::function<void()> elrontas;
    QString uzenet;
    // The control the caller should focus; Nincs stands for a refusal that no single control can
    // answer, as with the deleted warehouse.
    TBevetelezesMezo mezo;
  } esetek[] = {
      {"partner typed, none chosen", fejbe("ugyfelnev = 'Valaki'"), QStringLiteral("Kérem, válasszon ki egy partnert!"),
       TBevetelezesMezo::UgyfelNev},
      {"no issuer name", fejbe("kiallitonev = ' '"), QStringLiteral("Hiányzik a kiállító neve!"),
       TBevetelezesMezo::KiallitoNev},
      {"13 lines of partner data", fejbe("ugyfelid = ?, ugyfeladatok = ?", {1, QStringLiteral("sor\r\n").repeated(12) + "x"}),
       QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"),
       TBevetelezesMezo::UgyfelAdatok},
      {"21 lines on top", fejbe("felsomegjegyzes = ?", {QStringLiteral("sor\r\n").repeated(20) + "x"}),
       QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\rAmennyiben ettől "
                      "hosszabb megjegyzést kíván megadni, használja ehelyett az alsó megjegyzés rovatot!"),
       TBevetelezesMezo::FelsoMegjegyzes},
      {"no line", [] { Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempbevetbiztetel")); },
       QStringLiteral("Kérem, rögzítsen legalább egy tételt a bevételezéshez!"), TBevetelezesMezo::Tetelek},
      {"total too large",
       [] { Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempbevetbiztetel set netto = 100000000000")); },
       QStringLiteral("A bruttó végösszeg túl nagy!"), TBevetelezesMezo::Tetelek},
      {"tomorrow", fejbe("kelt = ?", {QDate::currentDate().addDays(1).startOfDay()}),
       QStringLiteral("A bizonylat kelte nem lehet későbbi a mai napnál!"), TBevetelezesMezo::Kelt},
      {"partner deleted", fejbe("ugyfelid = 4711, ugyfelnev = 'Törölt'"),
       QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"), TBevetelezesMezo::UgyfelNev},
      {"warehouse deleted",
       [] { Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempbevetbiztetel set raktarid = 99")); },
       TorzsadatTorolveUzenet(), TBevetelezesMezo::Nincs},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    TBevetelezes b;
    Betoltes(b);
    // The valid line comes before the damage: otherwise most cases would be refused for having no
    // line, and the case that deletes the lines would be undone.
    MunkaTetel(alma, 1, 100);
    e.elrontas();
    // Counted after the damage, so the expected number is 0 for the case without lines and 1 for
    // the others.
    const int sorok = Darab(QStringLiteral("select count(*) from tempbevetbiztetel"));
    Ui().torles();
    Ui().valaszok.push_back(QMessageBox::No);
    TBevetelezesFokusz fokusz;
    EXPECT_FALSE(BevetelezesMentes(b, fokusz));
    // Exactly one message: the save stops at the broken rule and does not go on to the print
    // question's answer or to a second complaint.
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat")), 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel")), 0);
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempbevetbiztetel")), sorok);
  }
}

// The prices of a source line: net-led or gross-led, with the gross amount
// recomputed from the rounded net and its VAT when line amounts have no
// decimals; the source's unit price for a quantity of 0.
TEST(BevetelezesForrasArak, NetOrGrossLedPricesInTheHomeCurrency) {
  const struct {
    const char* nev;
    double mennyiseg, forrasNetto, forrasBrutto, arfolyam;
    // Decimals kept for the unit price and for the line amounts, in this order. They are separate
    // arguments, so the two can be rounded differently.
    quint8 ear, resz;
    // Selects the leading price. Gross-led, 7 gives a net of 5.51, rounded to 6; VAT on 6 is 1.62,
    // rounded to 2, so the line's gross becomes 8 although the unit price stays 7.
    bool brutto;
    // In the net-led cases with a quantity, the gross unit price is the gross amount divided by
    // the quantity, so it may keep decimals: 13 x 2 = 26, VAT 7.02 becomes 7, the gross is 33, and
    // 33 / 2 = 16.5.
    double egysegarNetto, egysegarBrutto, netto, afa, osszBrutto;
    // Set when the leading price itself loses decimals, as 12.5 does on becoming 13. The gross-led
    // 7 is whole already, so rounding its derived net price leaves the flag false.
    bool kerekitve;
  } esetek[] = {
      {"net, 25 EUR at 390", 4, 25, 31.75, 390, 0, 0, false, 9750, 12382.5, 39000, 10530, 49530, false},
      {"net, quantity 0", 0, 12.5, 15.88, 390, 0, 0, false, 4875, 6191, 0, 0, 0, false},
      {"net, forint with decimals", 2, 12.5, 15.875, 1, 0, 0, false, 13, 16.5, 26, 7, 33, true},
      {"gross, whole amounts", 1, 5.51, 7, 1, 0, 0, true, 6, 7, 6, 2, 8, false},
      {"gross, two decimals", 3, 10, 12.7, 1, 2, 2, true, 10, 12.7, 30, 8.1, 38.1, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The VAT rate is fixed at 27% for all cases. The function takes plain values, so this test
    // needs neither the database fixture nor any settings.
    const TBevetelezesForrasAr a =
        BevetelezesForrasAr(e.mennyiseg, 27, e.forrasNetto, e.forrasBrutto, e.arfolyam, e.ear, e.resz, e.brutto);
    EXPECT_DOUBLE_EQ(a.EgysegarNetto, e.egysegarNetto);
    EXPECT_DOUBLE_EQ(a.EgysegarBrutto, e.egysegarBrutto);
    EXPECT_DOUBLE_EQ(a.Netto, e.netto);
    EXPECT_DOUBLE_EQ(a.Afa, e.afa);
    EXPECT_DOUBLE_EQ(a.Brutto, e.osszBrutto);
    EXPECT_EQ(a.Kerekitve, e.kerekitve);
  }
}
