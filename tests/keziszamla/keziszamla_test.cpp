/*
 * Checks invoices written by hand on a pad and recorded afterwards, from the number rules to two
 * workstations saving at once. A TKeziszamla holds the IDs and state, the header and lines sit in
 * temporary tables, and KeziszamlaMentes moves them into the stored tables or refuses with a
 * message and a field to focus. Both IDs zero mean a new invoice, ForrasID alone a copy, and both
 * set to one ID a modification. Windows are driven through handlers registered in Ui(), and the
 * tests compare the messages shown with the rows stored.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "common/kiegyenlites.h"
#include "documents/arfolyammegad.h"
#include "documents/keziszamlarogzit.h"
#include "documents/szamladatumok.h"
#include "documents/szamlatetel.h"
#include "documents/szamlaugyfel.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"
#include "tests/keziszamla/keziszamlateszt.h"

namespace {

// Key under which the handlers for the recording window are registered; it has to equal the name
// that Ui() uses for that window.
const QString kAblak = QStringLiteral("TKeziszamlaRogzitForm");

using Keziszamla = KeziszamlaTeszt;

// A year from 1980 to 2099 followed by a slash is refused; 1979 and 2100 lie just outside, and in
// "A-17/2024" no slash follows the year. The serial is the number at the end, with a minus
// directly before it taken as its sign: "A-123" gives -123, and "ABC" gives 0.
TEST(KeziszamlaSzam, MachineAndParkedNumbersAreRefusedAndTheSerialIsTheNumericTail) {
  const struct {
    const char* szam;
    const char* hiba;  // the quoted text of the refusal; empty: accepted
    int sorszam;
  } esetek[] = {
      {"A 2024/17", "\"2024/\"", 17}, {"1980/5", "\"1980/\"", 5}, {"x2099/1", "\"2099/\"", 1},
      {"A-17/2024", "", 2024},        {"17/1979", "", 1979},      {"2100/3", "", 3},
      {"K FELRE-9", "\"FELRE-\"!", -9}, {"A-123", "", -123},     {"2/15", "", 15},
      {"KT 17", "", 17},              {"ABC", "", 0},             {"12", "", 12}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.szam);
    const QString hiba = KeziszamlaSzamHiba(QString::fromUtf8(e.szam));
    // Only the end of the message is compared, because its beginning differs between machine
    // numbers and parked ones.
    if (*e.hiba)
      EXPECT_TRUE(hiba.endsWith(QStringLiteral("nem tartalmazhatja a következő szövegrészletet: ") +
                                QString::fromUtf8(e.hiba)))
          << hiba.toStdString();
    else
      EXPECT_TRUE(hiba.isEmpty()) << hiba.toStdString();
    // The serial is worked out for refused numbers as well, so it doesn't depend on the check
    // above.
    EXPECT_EQ(KeziszamlaSorszam(QString::fromUtf8(e.szam)), e.sorszam);
  }
}

TEST_F(Keziszamla, MainWindowCommandOpensANewPadInvoice) {
  TMainForm main;
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("KeziSzamlaMenu"));
  ASSERT_TRUE(parancs);
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  // Starts at -1, so the final 0 proves that the handler ran and found both IDs zero.
  int forras = -1;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TKeziszamlaRogzitForm*>(d);
    forras = a.Keziszamla.ForrasID + a.Keziszamla.BizonylatID;
    // Answers the question that leaving the window may raise, so that reject can close it.
    Ui().valaszok.push_back(QMessageBox::Yes);
    a.reject();
    return a.result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("KeziSzamlaMenu")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_EQ(forras, 0);
}

// A new pad invoice: a line goes in through the line editor, a cancelled
// currency change keeps the lines, and the save stores a pad invoice that
// nothing prints, reports or numbers.
TEST_F(Keziszamla, WindowRecordsANewPadInvoice) {
  int nyomtatasok = 0;
  // Counts print requests and reports success, so an unwanted print shows up as a number and not
  // as an error.
  FoablakAblakok().SzamlaNyomtatas = [&](const TNyomtatasAdatok&) { return ++nyomtatasok > 0; };
  bool futott = false;
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TKeziszamlaRogzitForm*>(d);
    // Lets the work queued by opening the window finish before its fields are read.
    QCoreApplication::processEvents();
    futott = true;
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új kézi (számlatömbös) számla rögzítése"));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 1);
    EXPECT_FALSE(a.EditArfolyam->isEnabled());
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("Átutalás"));
    // The due date is eight days from today, and the fulfilment date is expected to match it.
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate::currentDate().addDays(8));
    EXPECT_EQ(a.DBTeljesites->date(), a.DBEsedekesseg->date());
    EXPECT_FALSE(a.FelreteszBtn->isVisible());
    EXPECT_FALSE(a.PreviewBtn->isVisible());
    EXPECT_FALSE(a.NyelvCombo1->isVisible());
    a.DBSzamlaszam->setText(QStringLiteral("KT 17"));
    // setText doesn't emit textEdited in Qt, so the signal is sent by hand to make the window
    // treat the number as typed.
    emit a.DBSzamlaszam->textEdited(a.DBSzamlaszam->text());
    UgyfelAdatokBeallitasa(a.Keziszamla.Allapot, vevo, 0, false, true);
    // The customer was written into the state behind the window's back; this brings the fields up
    // to date.
    a.FejMegjelenites();
    // Has to be registered before the new-line action is triggered, since the line editor opens
    // and is answered inside that call.
    Ui().ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [](QDialog* d) {
      auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
      f.DBTermekkod->setText(QStringLiteral("ALMA"));
      f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
      f.EditMennyiseg->setErtek(3);
      // Stands for leaving the quantity field, which setErtek alone doesn't signal.
      emit f.EditMennyiseg->kilepes();
      f.ActRendbenExecute();
      return f.result();
    };
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 1);
    // Cancels the exchange rate dialog, so the change to EUR below must be undone in the combo
    // box, the header and the lines alike.
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog*) { return int(QDialog::Rejected); };
    a.DBDevizanem->setCurrentIndex(a.DBDevizanem->findText(QStringLiteral("EUR")));
    EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
    EXPECT_EQ(SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("HUF"));
    // Still 3 * 100 in forint: the line wasn't converted before the dialog was cancelled.
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select NETTO from tempszamlatetel")), 300);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_GT(KeziszamlaRogzites(0, 0), 0);
  EXPECT_TRUE(futott);
  // front() is evaluated only when the check fails, and then the list has at least one question.
  EXPECT_TRUE(Ui().kerdesek.empty()) << Ui().kerdesek.front().toStdString();
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes sz(MainConnection);
  sz.Open(QStringLiteral("select * from SZAMLA"));
  ASSERT_FALSE(sz.Eof());
  EXPECT_EQ(sz.AsString(QStringLiteral("SZAMLASZAM")), QStringLiteral("KT 17"));
  // The numeric tail of "KT 17".
  EXPECT_EQ(sz.AsInteger(QStringLiteral("SZAMLASORSZAM")), 17);
  EXPECT_EQ(sz.AsString(QStringLiteral("TIPUSINFO")), QStringLiteral("K"));
  EXPECT_TRUE(sz.IsNull(QStringLiteral("NAVSTATUS")));
  EXPECT_TRUE(sz.IsNull(QStringLiteral("PAYMENTREFERENCE")));
  EXPECT_EQ(sz.AsInteger(QStringLiteral("PELDANYSZAM")), 2);
  EXPECT_EQ(sz.AsInteger(QStringLiteral("LOGOID")), 0);
  EXPECT_EQ(sz.AsString(QStringLiteral("FIZMODNYOMT")), QStringLiteral("Átutalás"));
  // 300 net plus 27% is 381.
  EXPECT_DOUBLE_EQ(sz.AsFloat(QStringLiteral("BRUTTO")), 381);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from NAVLOG")), 0);
  // One VAT breakdown row, since the invoice has a single line and so a single rate.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from CIMBONTAS where FEJTIPUS = 'S' and FEJID = ?"),
                  {sz.AsInteger(QStringLiteral("ID"))}),
            1);
  // The three pieces sold leave the stock as a negative change.
  EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select KESZLETVALTOZAS from BIZTETEL where FEJID = ?"),
                        {sz.AsInteger(QStringLiteral("ID"))}),
                   -3);
  EXPECT_EQ(nyomtatasok, 0);
  // The printing hook refers to a local counter of this test, so it must not outlive it.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
}

// No invoice has this ID, which looks to the window like one deleted meanwhile. The handler
// neither closes the window nor queues an answer: it pumps events twice, so that a close queued in
// the first round can run in the second, and returns the window's own result.
TEST_F(Keziszamla, ADeletedInvoiceClosesTheWindowWithoutAQuestion) {
  Ui().ablakok[kAblak] = [](QDialog* d) {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return d->result();
  };
  EXPECT_EQ(KeziszamlaRogzites(4711, 4711), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a számlát egy másik felhasználó törölte a rendszerből!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// Every refusal names its reason, keeps the working copy and stores nothing.
TEST_F(Keziszamla, RefusedChecksKeepTheDataAndStoreNothing) {
  // Serves as the number already taken in one of the cases, and as the single stored invoice that
  // the count after each refusal expects.
  TaroltSzamla(QStringLiteral("SZ-1"), {});
  // Each case spoils one thing in an otherwise valid invoice. "sz-1" is refused against "SZ-1", so
  // the comparison ignores case; twelve line breaks and an "x" make 13 lines, one above the limit.
  // Deleting the customers comes last, so no other case has to do without them.
  const struct {
    const char* nev;
    std::function<void(KeziszamlaTeszt&)> elrontas;
    const char* uzenet;
  } esetek[] = {
      {"no number", [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral(" ")); },
       "Kérem, adja meg a kézi (számlatömbös) számla bizonylatszámát!"},
      {"year and slash", [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("A 2024/17")); },
       "A kézi és gépi számlák egyértelmű megkülönböztetése miatt \ra kézi számla bizonylatszáma nem tartalmazhatja a "
       "következő szövegrészletet: \"2024/\""},
      {"parked", [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("FELRE-AB")); },
       "A kézi- és félretett számlák egyértelmű megkülönböztetése miatt \ra kézi számla bizonylatszáma nem "
       "tartalmazhatja a következő szövegrészletet: \"FELRE-\"!"},
      {"stored number", [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("sz-1")); },
       "A megadott számlaszámmal már szerepel számla a nyilvántartásban!"},
      {"no customer", [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("UGYFELID"), 0); },
       "Kérem, válasszon ki egy partnert!"},
      {"long customer text",
       [](KeziszamlaTeszt&) { SzamlaFejIras(QStringLiteral("UGYFELADATOK"), QStringLiteral("sor\r\n").repeated(12) + "x"); },
       "A vevő adatok maximum 12 sorból állhatnak!"},
      {"no line", [](KeziszamlaTeszt&) { Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from tempszamlatetel")); },
       "Kérem, rögzítsen legalább egy számlatételt a számlához!"},
      {"customer deleted",
       [](KeziszamlaTeszt&) { Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from UGYFEL")); },
       "A kiválasztott partnert egy másik felhasználó kitörölte!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    TKeziszamla k;
    UjKeziszamla(k, QStringLiteral("K-%1").arg(Ui().uzenetek.size()));
    e.elrontas(*this);
    // Read after the spoiling step, so the check below shows that a refusal keeps what the user
    // entered, even if it is wrong.
    const QString szam = SzamlaFejErtek(QStringLiteral("SZAMLASZAM")).toString().trimmed();
    // Drops messages from the preparation; the list must then hold the one refusal and nothing
    // else.
    Ui().torles();
    TKeziszamlaFokusz fokusz;
    EXPECT_FALSE(KeziszamlaMentes(k, fokusz));
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(e.uzenet)});
    // Each refusal also names a field, which the window needs to put the cursor where the mistake
    // is.
    EXPECT_NE(fokusz.Mezo, TKeziszamlaMezo::Nincs);
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from SZAMLA")), 1);
    EXPECT_EQ(SzamlaFejErtek(QStringLiteral("SZAMLASZAM")).toString().trimmed(), szam);
    // MentettID stays 0, so the same object can be saved again once the mistake is corrected.
    EXPECT_EQ(k.MentettID, 0);
  }
}

// Two pieces are sold under each setting. The first two settings take them from stock and mark the
// invoice with 'T'; "Nincs" writes a change of 0 and leaves the mark unset.
TEST_F(Keziszamla, StockChangeFollowsTheStockSetting) {
  const struct {
    const char* mod;
    double valtozas;
  } esetek[] = {{"Intelligens", -2}, {"Állandó", -2}, {"Nincs", 0}};
  // Every round really stores its invoice, so each needs a number of its own.
  int n = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.mod);
    Beallitas(QStringLiteral("Számla készletkezelés módja"), QString::fromUtf8(e.mod));
    TKeziszamla k;
    UjKeziszamla(k, QStringLiteral("KS %1").arg(++n), 2);
    TKeziszamlaFokusz fokusz;
    ASSERT_TRUE(KeziszamlaMentes(k, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select KESZLETVALTOZAS from BIZTETEL where FEJID = ?"), {k.MentettID}),
                     e.valtozas);
    // A null column reads as an empty string here, so the last case accepts either.
    EXPECT_EQ(Ertek(QStringLiteral("select KESZLETKEZELES from SZAMLA where ID = ?"), {k.MentettID}).toString(),
              e.valtozas != 0 ? QStringLiteral("T") : QString());
  }
}

// Cash in forint rounds the payable amount; a self-settling method gets one
// bank movement of it when the petty cash is skipped.
TEST_F(Keziszamla, PayableAmountAndAutomaticSettlement) {
  Beallitas(QStringLiteral("Házipénztár számlás eladás kihagy"), QStringLiteral("1"));
  // 9719 net gives 12343.13 gross, stored as 12343. In cash the payable amount goes to the nearest
  // 5, 12345; by transfer it stays 12343 and no movement is made.
  const struct {
    int fizmod;
    double fizetendo;
    int mozgasok;
  } esetek[] = {{keszpenz, 12345, 1}, {atutalas, 12343, 0}};
  int n = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.fizmod);
    TKeziszamla k;
    UjKeziszamla(k, QStringLiteral("KP %1").arg(++n), 1, 9719);
    // Set after the preparation, which chose a payment method of its own, and before the save,
    // which works out the payable amount from it.
    SzamlaFejIras(QStringLiteral("FIZMODKOD"), e.fizmod);
    TKeziszamlaFokusz fokusz;
    ASSERT_TRUE(KeziszamlaMentes(k, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select BRUTTO from SZAMLA where ID = ?"), {k.MentettID}), 12343);
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select FIZETENDO from SZAMLA where ID = ?"), {k.MentettID}), e.fizetendo);
    EXPECT_EQ(Sorok(QStringLiteral("select count(*) from PENZMOZGASOK where SZAMLATIPUS = 'K' and SZAMLAID = ? and "
                                   "PVAGYB = 'B'"),
                    {k.MentettID}),
              e.mozgasok);
    // The settled amount equals the rounded payable 12345 and not the gross 12343; otherwise the
    // cash invoice would look underpaid by 2.
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select KIEGYENLITVE from SZAMLA where ID = ?"), {k.MentettID}),
                     e.mozgasok ? e.fizetendo : 0);
  }
}

// A modification renumbers the money movements, refuses a currency change
// while they exist, and loses against another user's change or deletion.
TEST_F(Keziszamla, ModificationFollowsMovementsAndLosesRaces) {
  // With the petty cash skipped, the cash invoice below gets its movement at the first save, and
  // the later steps depend on that one movement.
  Beallitas(QStringLiteral("Házipénztár számlás eladás kihagy"), QStringLiteral("1"));
  TKeziszamla uj;
  UjKeziszamla(uj, QStringLiteral("KM 1"));
  SzamlaFejIras(QStringLiteral("FIZMODKOD"), keszpenz);
  TKeziszamlaFokusz fokusz;
  ASSERT_TRUE(KeziszamlaMentes(uj, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const int id = uj.MentettID;
  // Loads the stored invoice for modification, runs the given step, then saves. The step comes
  // between the two, so it can edit the working copy or change the stored row as another user
  // would. Messages are cleared after it, which leaves those of the save alone.
  const auto modositas = [&](const std::function<void()>& valtozas) {
    TKeziszamla k;
    k.BizonylatID = k.ForrasID = id;
    EXPECT_TRUE(KeziszamlaBetoltese(k));
    valtozas();
    Ui().torles();
    TKeziszamlaFokusz f;
    return KeziszamlaMentes(k, f);
  };
  EXPECT_TRUE(modositas([] { SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("KM 2")); }));
  EXPECT_EQ(Ertek(QStringLiteral("select BIZONYLATSZAM from PENZMOZGASOK where SZAMLAID = ?"), {id}).toString(),
            QStringLiteral("KM 2"));
  // BUILDNO stands at 1 after one modification; it is the counter by which the save notices a
  // change made by someone else.
  EXPECT_EQ(Sorok(QStringLiteral("select BUILDNO from SZAMLA where ID = ?"), {id}), 1);
  // Still one line, one breakdown row and one movement: a modification replaces the old rows and
  // doesn't add a second set.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from BIZTETEL where FEJID = ?"), {id}), 1);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from CIMBONTAS where FEJID = ?"), {id}), 1);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from PENZMOZGASOK")), 1);

  // The forint movement from the first save is still there, so the invoice can't move to another
  // currency.
  EXPECT_FALSE(modositas([] { SzamlaFejIras(QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")); }));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A pénznem nem módosítható, mert a számlához kiegyenlítés "
                                                        "tartozik az eredeti (HUF) pénznemben!")});

  // Raising BUILDNO directly in the table makes the loaded copy out of date. The save must then
  // drop the new number too, so KM 2 stays.
  EXPECT_FALSE(modositas([&] {
    SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("KM 3"));
    Sql(MainConnection, QStringLiteral("update SZAMLA set BUILDNO = BUILDNO + 1"));
  }));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ezt a számlát egy másik felhasználó módosította, így a mentés nem lehetséges!")});
  EXPECT_EQ(Ertek(QStringLiteral("select SZAMLASZAM from SZAMLA where ID = ?"), {id}).toString(), QStringLiteral("KM 2"));

  // Only the header is deleted, so the invoice line is still there; the refused save must neither
  // remove it nor add another.
  EXPECT_FALSE(modositas([&] { Sql(MainConnection, QStringLiteral("delete from SZAMLA")); }));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ezt a számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!")});
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from BIZTETEL where FEJID = ?"), {id}), 1);
}

// A settlement saved on another workstation while a modification turns the
// invoice from forint into euro: the save waits for the invoice's lock and
// is refused under it; the invoice keeps its currency.
TEST_F(Keziszamla, CurrencyChangeWaitsForASettlementAndIsRefused) {
  TKeziszamla uj;
  UjKeziszamla(uj, QStringLiteral("KD 1"));
  TKeziszamlaFokusz fokusz;
  ASSERT_TRUE(KeziszamlaMentes(uj, fokusz)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const int id = uj.MentettID;
  TKeziszamla k;
  k.BizonylatID = k.ForrasID = id;
  // No settlement exists yet when the invoice is loaded, so nothing in the working copy can warn
  // the save; it has to look again once it holds the lock.
  ASSERT_TRUE(KeziszamlaBetoltese(k));
  SzamlaFejIras(QStringLiteral("DEVIZANEM"), QStringLiteral("EUR"));
  Ui().torles();
  // Starts as true, so the false expected below must come from the save.
  bool mentve = true;
  // The first function runs on the second workstation's connection and the other on this one. The
  // result tells whether the save really had to wait; without that, the refusal might come from
  // the early check alone.
  const bool vart = MasikTartjaAmigVar(
      CegKapcsolat(),
      [&](const QString& kapcsolat) {
        TAutomatikusKiegyenlites a;
        a.PVagyB = QStringLiteral("B");
        a.Devizanem = QStringLiteral("HUF");
        a.SzamlaTipus = QStringLiteral("K");
        a.SzamlaID = id;
        a.Datum = QDate::currentDate();
        // Any forint amount would do: the refusal depends on a settlement existing in the old
        // currency, not on its covering the invoice.
        a.Osszeg = a.KerekitesElottiOsszeg = 100;
        EXPECT_TRUE(AutomatikusKiegyenlites(a, kapcsolat).Rendben);
      },
      [&] {
        TKeziszamlaFokusz f;
        mentve = KeziszamlaMentes(k, f);
      });
  EXPECT_TRUE(vart);
  EXPECT_FALSE(mentve);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A pénznem nem módosítható, mert a számlához kiegyenlítés "
                                                        "tartozik az eredeti (HUF) pénznemben!")});
  EXPECT_EQ(Ertek(QStringLiteral("select DEVIZANEM from SZAMLA where ID = ?"), {id}).toString(), QStringLiteral("HUF"));
}

// A copy starts from the source's header and lines under the same number,
// which the save refuses until the user changes it; the source stays.
TEST_F(Keziszamla, ACopyKeepsTheNumberUntilTheUserChangesIt) {
  TKeziszamla eredeti;
  UjKeziszamla(eredeti, QStringLiteral("KC 1"), 4);
  TKeziszamlaFokusz fokusz;
  ASSERT_TRUE(KeziszamlaMentes(eredeti, fokusz));
  TKeziszamla masolat;
  // BizonylatID is left untouched, which is what makes this a copy: the save adds a new invoice
  // and doesn't overwrite the source.
  masolat.ForrasID = eredeti.MentettID;
  ASSERT_TRUE(KeziszamlaBetoltese(masolat));
  EXPECT_EQ(SzamlaFejErtek(QStringLiteral("SZAMLASZAM")).toString(), QStringLiteral("KC 1"));
  EXPECT_EQ(SzamlaFejErtek(QStringLiteral("UGYFELID")).toInt(), vevo);
  // The header's total isn't carried over from the source, though the customer and the number are.
  EXPECT_DOUBLE_EQ(SzamlaFejErtek(QStringLiteral("BRUTTO")).toDouble(), 0);
  // The copied line is attached to header 0, the ID of an invoice not stored yet.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from tempszamlatetel where FEJID = 0")), 1);
  Ui().torles();
  EXPECT_FALSE(KeziszamlaMentes(masolat, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott számlaszámmal már szerepel számla a nyilvántartásban!")});
  SzamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("KC 2"));
  // The same working copy is saved again after the refusal with nothing but the number changed, so
  // the refusal left its lines usable.
  ASSERT_TRUE(KeziszamlaMentes(masolat, fokusz));
  EXPECT_NE(masolat.MentettID, eredeti.MentettID);
  // Both invoices end up with 4 pieces: the copy got its own lines, and the source didn't lose
  // any.
  for (const int id : {eredeti.MentettID, masolat.MentettID})
    EXPECT_DOUBLE_EQ(Szam(QStringLiteral("select sum(MENNYISEG) from BIZTETEL where FEJID = ?"), {id}), 4);
}

// A saved pad invoice's window is finished: a step after the commit that
// fails reports itself, and saving again stores nothing.
TEST_F(Keziszamla, AFailedStepAfterTheCommitLeavesOneInvoice) {
  TKeziszamla k;
  // The invoice is prepared while the product table is still whole; the column is renamed
  // afterwards, so just the save meets the change.
  UjKeziszamla(k, QStringLiteral("KK 9"));
  // Turns on the minimum stock warning, the step after the commit that is made to fail here.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("1")));
  // The stock check reads this column, so its query fails although the invoice itself can be
  // stored.
  Sql(MainConnection, QStringLiteral("alter table termek rename column rminkeszlet to rminkeszlet_el"));
  TKeziszamlaFokusz fokusz;
  Ui().torles();
  // The result is true although a message appears: the invoice is committed, and reporting failure
  // would invite a second recording.
  EXPECT_TRUE(KeziszamlaMentes(k, fokusz));
  EXPECT_GT(k.MentettID, 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla sikeresen el lett mentve, de a minimális készlet "
                                                        "ellenőrzése nem sikerült!")});
  const int szamlak = Sorok(QStringLiteral("select count(*) from SZAMLA"));
  // MentettID is already set, so this call reports success again without inserting.
  EXPECT_TRUE(KeziszamlaMentes(k, fokusz));
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from SZAMLA")), szamlak);
  // Puts the column back for whatever uses the table next.
  Sql(MainConnection, QStringLiteral("alter table termek rename column rminkeszlet_el to rminkeszlet"));
}

// Both workstations passed the early number check: the second save's
// check under the number's lock refuses it, naming the number's field, and
// its whole transaction goes back.
TEST_F(Keziszamla, SameNumberAtTwoWorkstationsRollsTheSecondBackWhole) {
  TKeziszamla elso;
  UjKeziszamla(elso, QStringLiteral("KK 5"));
  TKeziszamlaFokusz fokusz;
  // After this KK 5 is taken, while the second workstation prepares its own copy with the same
  // number.
  ASSERT_TRUE(KeziszamlaMentes(elso, fokusz));
  const QString masik = QStringLiteral("Munkaallomas2");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolat()));
  {
  // The block around the query matters: q has to be destroyed before its connection is closed and
  // removed below.
  Lekerdezes q(masik);
  // Temporary tables are visible only in their own session, so the second connection needs its own
  // header, breakdown and lines. Copying the stored rows gives it a complete invoice with the same
  // number.
  q.ExecSQL(QStringLiteral("create temp table tempszamla as select * from SZAMLA"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlacimbontas as select * from CIMBONTAS"));
  q.ExecSQL(QStringLiteral("create temp table tempszamlatetel as select * from BIZTETEL"));
  // A working copy gets its save's token from the save unit; this one is
  // saved attempt by attempt.
  q.ExecSQL(QStringLiteral("update tempszamla set ID = 0, TIPUSINFO = 'K', MENTESAZONOSITO = null"));
  q.ExecSQL(QStringLiteral("update tempszamlatetel set FEJID = 0"));
  // Counted before the attempt, to show afterwards that the refused transaction left no header,
  // line or breakdown row behind.
  const int szamlak = Sorok(QStringLiteral("select count(*) from SZAMLA"));
  const int tetelek = Sorok(QStringLiteral("select count(*) from BIZTETEL"));
  const int cimek = Sorok(QStringLiteral("select count(*) from CIMBONTAS"));
  TKeziszamla masodik;
  TKeziszamlaFokusz masodikFokusz;
  // Runs one attempt directly on the second connection, without the early number check that
  // KeziszamlaMentes would make first. The refusal can therefore come only from the check inside
  // the transaction.
  const TMentesProba proba = KiallitasMentesProba(*KeziszamlaMentesFajta(masodik, masodikFokusz), masik);
  EXPECT_EQ(proba.ID, 0);
  // Elutasitva separates a refusal on the rules from an attempt broken by a database error; the
  // message and the field belong to the refusal.
  EXPECT_TRUE(proba.Elutasitva);
  EXPECT_EQ(proba.Uzenet, KeziszamlaSzamFoglaltUzenet());
  EXPECT_EQ(proba.Mezo, static_cast<int>(TKeziszamlaMezo::Szamlaszam));
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from SZAMLA")), szamlak);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from BIZTETEL")), tetelek);
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from CIMBONTAS")), cimek);
  // Changing the number alone is enough for the next attempt, so the rollback left the second
  // connection and its working tables fit for use.
  q.ExecSQL(QStringLiteral("update tempszamla set SZAMLASZAM = 'KK 6'"));
  EXPECT_GT(KiallitasMentesProba(*KeziszamlaMentesFajta(masodik, masodikFokusz), masik).ID, 0);
  // The second invoice was copied from the first, so storing it doubles the number of lines.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from BIZTETEL")), tetelek * 2);
  }
  // The connection is closed first and its name removed from Qt afterwards, so that a later test
  // can open one under the same name.
  KapcsolatBontas(masik);
  QSqlDatabase::removeDatabase(masik);
}

}  // namespace
