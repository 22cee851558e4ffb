// The settlement window, its editor and the settlement export as a user
// drives them.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/szamok.h"
#include "finance/kiegyenlit.h"
#include "finance/kiegyenlitexport.h"
#include "finance/kiegyenlitszerk.h"
#include "masterdata/szammezo.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "platform/ui/datummezo.h"
#include "tests/finance/kiegyenlitteszt.h"

namespace {

// Runs the settlement window, its editor and the XLSX export against the test database without a
// user. A test registers a handler under a dialog's class name in Ui().ablakok; when the program
// opens that dialog, the handler reads its fields, triggers its actions and returns its result. So
// the handlers must be in place before KiegyenlitesKezelese runs, and the texts shown are
// collected in Ui() for checking. The export tests build their window directly, let it write into
// a temporary folder and read the sheet back. After the dialogs close, the stored amounts are
// checked too.
QString szin(const QLabel* l) {
  const QString s = l->styleSheet();
  return s.contains(QLatin1String("#ff0000"))   ? QStringLiteral("piros")
         : s.contains(QLatin1String("#0000ff")) ? QStringLiteral("kék")
         : s.contains(QLatin1String("#008000")) ? QStringLiteral("zöld")
                                                : s;
}

}  // namespace

// A cash invoice of 10,003 gross and 10,005 payable: the editor opens at
// once with 10,003 through the petty-cash book on the invoice's date and
// rounds it to 10,005, which settles the invoice; 4,996 shows a rounding of
// -1, 2 through the petty-cash book is refused and accepted through the bank.
TEST_F(KiegyenlitTeszt, EditorProposesRoundsAndRefusesZero) {
  // A date other than today, so the editor's date check proves that it is taken from the invoice.
  const QDate kelt = QDate::currentDate().addDays(-3);
  const int szamla = Szamla(QStringLiteral("HUF"), 10003, 10005, 1, kelt);
  // Shared by both handlers: the editor's handler counts its openings here, and the window's
  // handler reads the count.
  int szerkesztok = 0;
  Ui().ablakok[QStringLiteral("TKiegyenlitszerkForm")] = [&](QDialog* d) {
    auto* e = static_cast<TKiegyenlitszerkForm*>(d);
    // The first opening is the automatic one, the second comes from Szerkesztes(true) below. The
    // increment happens in the test itself, so the count is already 1 when the window is checked.
    if (szerkesztok++ == 0) {
      EXPECT_EQ(e->OsszegEdit->Ertek(), 10003);
      EXPECT_TRUE(e->HazipenztarCheck->isChecked());
      EXPECT_EQ(e->HazipenztarCheck->text(), QStringLiteral("Kiegyenlítés közvetlen házipénztárba"));
      EXPECT_EQ(e->DatumEdit->date(), kelt);
      EXPECT_EQ(e->KerekitesLabel->text(), QStringLiteral("(Kerekítés: 2 HUF)"));
      EXPECT_EQ(e->SzovegEdit->text(), QStringLiteral("kimenő számla kiegyenlítése"));
      e->ActMentesExecute();
      return e->result();
    }
    EXPECT_EQ(e->OsszegEdit->Ertek(), 0);  // the invoice is settled
    e->HazipenztarCheck->setChecked(true);
    // In cash the amount goes to the nearest multiple of five: 4996 becomes 4995, hence -1. The
    // label is then refreshed by an explicit call before it is read.
    e->OsszegEdit->setErtek(4996);
    e->KerekitesKijelzes();
    EXPECT_EQ(e->KerekitesLabel->text(), QStringLiteral("(Kerekítés: -1 HUF)"));
    // 2 rounds to 0 in cash, so the save is refused and the same editor can be tried again.
    // Without the petty-cash box nothing is rounded and 2 is saved as 2.
    e->OsszegEdit->setErtek(2);
    e->ActMentesExecute();
    EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A kiegyenlítés (kerekítés utáni) összesen értéke nem lehet 0!"));
    e->HazipenztarCheck->setChecked(false);
    e->ActMentesExecute();
    return e->result();
  };
  Ui().ablakok[QStringLiteral("TKiegyenlitForm")] = [&](QDialog* d) {
    auto* k = static_cast<TKiegyenlitForm*>(d);
    EXPECT_EQ(szerkesztok, 1);
    EXPECT_EQ(k->SorDarab(), 1);
    EXPECT_EQ(k->EgyenlegCimke->text(), QStringLiteral("Pénzügyileg rendezett számla"));
    // Drops earlier messages, because the editor's handler expects the refusal to be the first
    // text.
    Ui().uzenetek.clear();
    k->Szerkesztes(true);
    EXPECT_EQ(k->SorDarab(), 2);
    EXPECT_EQ(k->EgyenlegCimke->text(), QStringLiteral("Túlfizetés:"));
    // Paid 10005 + 2 = 10007 against 10005 payable leaves 2 too much.
    EXPECT_EQ(k->EgyenlegLabel->text(), QStringLiteral("2 HUF"));
    return QDialog::Rejected;
  };
  // True although the window itself returned Rejected: the result reports that settlements
  // changed, not how the window was closed.
  EXPECT_TRUE(KiegyenlitesKezelese(QStringLiteral("K"), szamla));
  // The second value is the date of full settlement. It is empty here because the invoice is
  // overpaid by 2, not exactly settled.
  EXPECT_EQ(Allapot(szamla), std::make_pair(10007.0, QString()));
  // The row keeps both amounts: bevetel the rounded 10005 that enters the cash book, osszeg1 the
  // 10003 that was proposed.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok where pvagyb='P' and "
                                                   "bevetel=10005 and osszeg1=10003 and jogcim='kp. bevét'")),
            1);
}

// The balance line by direction and paid amount; the editor opens by itself
// only on an unsettled invoice without settlements.
TEST_F(KiegyenlitTeszt, BalanceLineAndAutomaticEditor) {
  // The sign of payable minus paid picks the title and colour, and its absolute value is
  // displayed: 1000 - 1200 = -200 shows as an overpayment of 200. A payable of -500 with nothing
  // paid therefore also counts as overpaid, and the editor still opens because no settlement
  // exists.
  const struct {
    const char* irany;
    double fizetendo;
    double fizetve;  // 0: no settlement
    const char* felirat;
    const char* szin;
    double ertek;  // negative: hidden
    int szerkeszto;
  } esetek[] = {
      {"K", 1000, 400, "Kintlévőség:", "piros", 600, 0},
      {"B", 1000, 400, "Tartozás:", "piros", 600, 0},
      {"K", 1000, 1000, "Pénzügyileg rendezett számla", "zöld", -1, 0},
      {"K", 1000, 1200, "Túlfizetés:", "kék", 200, 0},
      {"K", -500, 0, "Túlfizetés:", "kék", 500, 1},
      {"K", 1000, 0, "Kintlévőség:", "piros", 1000, 1},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.felirat);
    const QString irany = QString::fromLatin1(e.irany);
    const QString ft = QStringLiteral("Ft");
    const int szamla = irany == QLatin1String("K") ? Szamla(ft, e.fizetendo, e.fizetendo) : BejovoSzamla(ft, e.fizetendo);
    // A zero must leave the invoice without any settlement row, since that is one of the
    // conditions for the automatic editor.
    if (e.fizetve != 0)
      Mentes(Uj(irany, szamla, ft, e.fizetve, false));
    int szerkesztok = 0;
    // Counts the opening and cancels, so nothing is saved and the balance line keeps the value set
    // up by the case. The handlers are registered anew on each pass because they capture that
    // pass's variables by reference.
    Ui().ablakok[QStringLiteral("TKiegyenlitszerkForm")] = [&](QDialog*) { return ++szerkesztok, QDialog::Rejected; };
    Ui().ablakok[QStringLiteral("TKiegyenlitForm")] = [&](QDialog* d) {
      auto* k = static_cast<TKiegyenlitForm*>(d);
      EXPECT_EQ(k->EgyenlegCimke->text(), QString::fromUtf8(e.felirat));
      EXPECT_EQ(szin(k->EgyenlegCimke), QString::fromUtf8(e.szin));
      // A hidden label is read as an empty string, which matches the negative ertek of the settled
      // case.
      EXPECT_EQ(k->EgyenlegLabel->isVisible() ? k->EgyenlegLabel->text() : QString(),
                e.ertek < 0 ? QString() : SzamFormazas(e.ertek, 0) + QStringLiteral(" Ft"));
      return QDialog::Rejected;
    };
    // False, as a cancelled editor changes nothing.
    EXPECT_FALSE(KiegyenlitesKezelese(irany, szamla));
    EXPECT_EQ(szerkesztok, e.szerkeszto);
  }
}

// Deleting from the window and editing a row of a closed petty-cash period.
TEST_F(KiegyenlitTeszt, WindowDeletesAndKeepsClosedRows) {
  // One row falls on the closing date and the other a day after it, so the first is closed and the
  // second stays open.
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  const QDate nap = QDate::currentDate().addDays(-10);
  const int zart = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 300, true, nap));
  Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 200, true, nap.addDays(1)));
  // The closing date is set only after both saves, because a cash row dated on or before it would
  // be refused.
  Sql(MainConnection, QStringLiteral("update devizanem set hpzaras='%1' where megnevezes='Ft'").arg(nap.toString(Qt::ISODate)));
  Ui().ablakok[QStringLiteral("TKiegyenlitszerkForm")] = [&](QDialog* d) {
    auto* e = static_cast<TKiegyenlitszerkForm*>(d);
    EXPECT_EQ(e->KiegyenlitesID, zart);
    EXPECT_EQ(e->OsszegEdit->Ertek(), 300);
    e->OsszegEdit->setErtek(350);
    e->ActMentesExecute();
    return e->result();
  };
  Ui().ablakok[QStringLiteral("TKiegyenlitForm")] = [&](QDialog* d) {
    auto* k = static_cast<TKiegyenlitForm*>(d);
    // Row 0 is the closed settlement; the editor's handler confirms this by its id and amount.
    k->Grid->setCurrentIndex(k->Grid->model()->index(0, 0));
    k->Szerkesztes(false);
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                   "Ez a tétel lezárt házipénztár időszakot érint, így semmilyen adata nem módosítható!")});
    Ui().uzenetek.clear();
    // One Yes for each of the two Torles calls below.
    Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
    k->Torles();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                   "A kijelölt tétel lezárt házipénztár időszakot érint, ezért nem törölhető!")});
    // The refused delete left the closed row in place, so the open one is still at index 1.
    k->Grid->setCurrentIndex(k->Grid->model()->index(1, 0));
    k->Torles();
    EXPECT_EQ(k->SorDarab(), 1);
    return QDialog::Rejected;
  };
  EXPECT_TRUE(KiegyenlitesKezelese(QStringLiteral("K"), szamla));
  // 300 + 200 less the deleted 200; the attempted change to 350 left no trace.
  EXPECT_EQ(Allapot(szamla).first, 300.0);
}

// The window deletes the row it lists: the user says Yes to a 100 Ft
// settlement that another workstation changes to 900 Ft meanwhile; the
// delete waits for it and refuses, and the invoice stays paid 900 Ft.
TEST_F(KiegyenlitTeszt, WindowDeleteRefusesARowChangedSinceListed) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  const int id = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 100, false));
  // Read before the window opens, so the other workstation's save starts from the same state of
  // the row that the window lists.
  TKiegyenlitesAdatok a = Beolvasas(id, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Osszeg = 900;
  Ui().ablakok[QStringLiteral("TKiegyenlitForm")] = [&](QDialog* d) {
    auto* k = static_cast<TKiegyenlitForm*>(d);
    k->Grid->setCurrentIndex(k->Grid->model()->index(0, 0));
    Ui().valaszok = {QMessageBox::Yes};
    // The first function saves on a second connection and holds its transaction open until the
    // second one is seen waiting; the result tells whether it did wait. Without that wait the test
    // would not cover the overlap of the two.
    const bool vart = MasikTartjaAmigVar(
        [&](const QString& kapcsolat) {
          QString h;
          EXPECT_NE(KiegyenlitesMentes(a, h, kapcsolat), 0) << h.toStdString();
        },
        [&] { k->Torles(); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A kiegyenlítés adatai időközben megváltoztak, kérem, frissítse a listát!")});
    return QDialog::Rejected;
  };
  // False because the refused delete changed nothing from this window, although the row itself was
  // changed elsewhere.
  EXPECT_FALSE(KiegyenlitesKezelese(QStringLiteral("K"), szamla));
  EXPECT_EQ(Allapot(szamla).first, 900.0);
}

// Export fills and runs the export window, and Sorok reads back the file it wrote, so a test can
// compare what the user chose with what landed in the sheet.
class KiegyenlitExportTeszt : public KiegyenlitTeszt {
 protected:
  // Runs the export window on the invoice with the choice and the target;
  // the messages shown.
  QStringList Export(const QString& irany, int szamlaId, QRadioButton* TKiegyenlitExportForm::*valasztas,
                     const QString& fajl, int tipus = 2, std::function<void(TKiegyenlitExportForm&)> elotte = {}) {
    // The public fields stand in for what the caller would hand over, and they are set before
    // show() so that the window can use them when it appears.
    TKiegyenlitExportForm ablak;
    ablak.KiegyenlitesIrany = irany;
    ablak.SzamlaID = szamlaId;
    ablak.Szamlaszam = QStringLiteral("SZ2024/1");
    ablak.VanKiegyenlites = true;
    ablak.show();
    // Lets pending events run first, so the hook sees the window as opened and its settings are
    // not overwritten by late start-up work.
    QCoreApplication::processEvents();
    if (elotte)
      elotte(ablak);
    (ablak.*valasztas)->setChecked(true);
    ablak.TipusCombo->setCurrentIndex(tipus);
    ablak.FajlEdit->setText(fajl);
    // Clears whatever opening the window recorded, so the returned texts come from the export
    // alone. The answer is queued after this, and No keeps the finished spreadsheet from being
    // opened.
    Ui().torles();
    Ui().valaszok = {QMessageBox::No};
    ablak.ActRendbenExecute();
    QStringList szovegek = Ui().szovegek();
    // Questions are recorded apart from messages and are appended after them; a successful export
    // returns just the question about opening the file.
    for (const QString& k : Ui().kerdesek)
      szovegek << k;
    return szovegek;
  }
  // The sheet's rows by column title.
  std::vector<std::map<QString, Cella>> Sorok(const QString& fajl) {
    Munkafuzet m;
    EXPECT_TRUE(m.Megnyitas(fajl));
    std::vector<std::map<QString, Cella>> sorok;
    // Row 0 holds the column titles, which become the keys, so data starts at 1 and tests don't
    // depend on the column order.
    for (int s = 1; s < m.SorSzam(); ++s) {
      std::map<QString, Cella> sor;
      for (int o = 0; o < m.OszlopSzam(); ++o)
        sor[m.Ertek(0, o).ertek.toString()] = m.Ertek(s, o);
      sorok.push_back(sor);
    }
    return sorok;
  }
  // A new folder for each test, removed with its files when the fixture is destroyed.
  QTemporaryDir mappa;
};

// A cash settlement typed as 2,003 and a bank one: amounts, rounding, cash
// flag and voucher; one currency gets the totals.
TEST_F(KiegyenlitExportTeszt, SettlementsOfTheInvoice) {
  const int szamla = Szamla(QStringLiteral("Ft"), 5000, 5000);
  Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 2003, true, QDate(2024, 3, 10)));
  Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 1000, false, QDate(2024, 3, 11)));
  const QString fajl = mappa.filePath(QStringLiteral("k.xlsx"));
  EXPECT_EQ(Export(QStringLiteral("K"), szamla, &TKiegyenlitExportForm::KivalasztottRB, fajl),
            QStringList{QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?")});
  const auto sorok = Sorok(fajl);
  // Two settlements and the totals row.
  ASSERT_EQ(sorok.size(), 3u);
  // at() throws on a missing title, so a renamed column fails the test instead of reading as an
  // empty cell.
  const auto ertek = [&](size_t s, const char* oszlop) { return sorok[s].at(QString::fromUtf8(oszlop)).ertek; };
  EXPECT_EQ(ertek(0, "Bevétel").toDouble(), 2005);
  EXPECT_EQ(ertek(0, "Összeg").toDouble(), 2003);
  EXPECT_EQ(ertek(0, "Kerekítés").toDouble(), 2);
  EXPECT_EQ(ertek(0, "Pénztár").toString(), QStringLiteral("Igen"));
  EXPECT_EQ(ertek(0, "Sorszám").toDouble(), 1);
  EXPECT_EQ(ertek(0, "Partner neve").toString(), QStringLiteral("Vevő Kft."));
  EXPECT_EQ(ertek(0, "Dátum").toDateTime().date(), QDate(2024, 3, 10));
  EXPECT_EQ(ertek(1, "Pénztár").toString(), QStringLiteral("Nem"));
  // A bank settlement has no voucher, so its number cell must be truly empty, not 0.
  EXPECT_EQ(sorok[1].at(QStringLiteral("Sorszám")).tipus, CellaTipus::Ures);
  EXPECT_NE(sorok[2].at(QStringLiteral("Bevétel")).tipus, CellaTipus::Ures);
  // Only the petty-cash ones of a bank-only invoice: nothing to write.
  const int bankos = Szamla(QStringLiteral("Ft"), 5000, 5000);
  // The only settlement goes through the bank, so type 0, which keeps just the petty-cash ones,
  // finds nothing and no file is created.
  Mentes(Uj(QStringLiteral("K"), bankos, QStringLiteral("Ft"), 1000, false));
  EXPECT_EQ(Export(QStringLiteral("K"), bankos, &TKiegyenlitExportForm::KivalasztottRB,
                   mappa.filePath(QStringLiteral("b.xlsx")), 0),
            QStringList{QStringLiteral("A megadott feltételek alapján nincs exportálható kiegyenlítés!")});
  EXPECT_FALSE(QFile::exists(mappa.filePath(QStringLiteral("b.xlsx"))));
}

// The listed invoices of the register's working table, a period of mixed
// currencies without totals, and a target of another kind refused.
TEST_F(KiegyenlitExportTeszt, ListedInvoicesPeriodAndTarget) {
  const int ft = Szamla(QStringLiteral("Ft"), 5000, 5000);
  const int eur = Szamla(QStringLiteral("EUR"), 50, 50);
  const int masik = Szamla(QStringLiteral("Ft"), 5000, 5000);
  // Two settlements fall in March, in different currencies, and one in April: the list below must
  // leave out the euro one, the period the April one.
  Mentes(Uj(QStringLiteral("K"), ft, QStringLiteral("Ft"), 1000, false, QDate(2024, 3, 10)));
  Mentes(Uj(QStringLiteral("K"), eur, QStringLiteral("EUR"), 20, false, QDate(2024, 3, 12)));
  Mentes(Uj(QStringLiteral("K"), masik, QStringLiteral("Ft"), 700, false, QDate(2024, 4, 2)));
  // The window takes the listed invoices from this temporary table; its two ids give the "2 db" in
  // the button's title.
  Sql(MainConnection, QStringLiteral("create temp table tempszamlak as select id from szamla where id in (%1,%2)")
                          .arg(ft)
                          .arg(masik));
  const QString lista = mappa.filePath(QStringLiteral("lista.xlsx"));
  Export(QStringLiteral("K"), ft, &TKiegyenlitExportForm::BeszurtRB, lista, 2, [](TKiegyenlitExportForm& a) {
    EXPECT_EQ(a.BeszurtRB->text(), QStringLiteral("Beszűrt (2 db) számlák kiegyenlítései"));
  });
  auto sorok = Sorok(lista);
  ASSERT_EQ(sorok.size(), 3u);
  EXPECT_EQ(sorok[1].at(QStringLiteral("Bevétel")).ertek.toDouble(), 700);

  const QString idoszak = mappa.filePath(QStringLiteral("MARCIUS.XLSX"));
  // The period ignores the invoice passed in: the euro settlement of another invoice appears as
  // well. The upper-case extension of the target is accepted.
  Export(QStringLiteral("K"), ft, &TKiegyenlitExportForm::IdoszakRB, idoszak, 2, [](TKiegyenlitExportForm& a) {
    a.kelttol->setDate(QDate(2024, 3, 1));
    a.keltig->setDate(QDate(2024, 3, 31));
  });
  sorok = Sorok(idoszak);
  ASSERT_EQ(sorok.size(), 2u);  // the totals row stays empty
  EXPECT_EQ(sorok[1].at(QStringLiteral("Pénznem")).ertek.toString(), QStringLiteral("EUR"));

  const QString xls = mappa.filePath(QStringLiteral("lista.xls"));
  // The refusal is the only text, so the export stopped before writing and never asked about
  // opening the file.
  EXPECT_EQ(Export(QStringLiteral("K"), ft, &TKiegyenlitExportForm::KivalasztottRB, xls),
            QStringList{QStringLiteral("A megadott fájl csak XLSX kiterjesztésű lehet!")});
  EXPECT_FALSE(QFile::exists(xls));
  // The incoming invoices listed in their register behind.
  const int bejovo = BejovoSzamla(QStringLiteral("Ft"), 100);
  // No working table exists yet for incoming invoices, so the choice is offered without a count.
  Export(QStringLiteral("B"), bejovo, &TKiegyenlitExportForm::KivalasztottRB, mappa.filePath(QStringLiteral("b.xlsx")),
         2, [](TKiegyenlitExportForm& a) {
           EXPECT_TRUE(a.BeszurtRB->isEnabled());
           EXPECT_EQ(a.BeszurtRB->text(), QStringLiteral("Beszűrt számlák kiegyenlítései"));
         });
  // With the table in place the title gains its count, and for one invoice it uses the singular
  // wording.
  Sql(MainConnection, QStringLiteral("create temp table tempbejovoszamlak as select id from bejovoszamla where id=%1").arg(bejovo));
  Export(QStringLiteral("B"), bejovo, &TKiegyenlitExportForm::BeszurtRB, mappa.filePath(QStringLiteral("b.xlsx")), 2,
         [](TKiegyenlitExportForm& a) { EXPECT_EQ(a.BeszurtRB->text(), QStringLiteral("Beszűrt (1 db) számla kiegyenlítései")); });
  // A temporary table lasts as long as its connection, so it is dropped here to keep it from later
  // users of the connection. The pg_temp prefix limits the drop to the temporary table, even if a
  // permanent one had the same name.
  Sql(MainConnection, QStringLiteral("drop table pg_temp.tempbejovoszamlak"));
}
