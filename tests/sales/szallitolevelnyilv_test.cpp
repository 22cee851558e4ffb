// The delivery-note register on a company database: the main menu's
// opening with its period, sort and hidden invoiced notes, totals per
// currency in the footer, the spreadsheet and the list print, the filter
// dialog's conditions, the search on a calculated column, the selection
// mode, the issuing window it opens and the openers of other registers.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/report/riportoldal.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "platform/ui/linkcimke.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szallitolevellistanyomt.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelszures.h"
#include "session/foablakablakok.h"
#include "tests/sales/szallitolevelnyilvteszt.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");

}  // namespace

// From the main menu: this year's notes by date, ties by number in the same
// direction; a click on the date's title turns it.
TEST_F(SzallitolevelnyilvTeszt, MenuOpensThePeriodSortedByDateThenNumber) {
  // SZ-B is stored before SZ-A on purpose: in order of insertion the tie would come out the wrong
  // way round.
  szallito(QStringLiteral("SZ-B"));
  szallito(QStringLiteral("SZ-A"));
  szallito(QStringLiteral("SZ-C"), {{"kelt", QDate(ev, 1, 5)}});
  // The last day of the previous year lies one day outside the period, so the title counts 3 of
  // the 4 notes.
  szallito(QStringLiteral("SZ-R"), {{"kelt", QDate(ev - 1, 12, 31)}});
  menubol([](TSzallitolevelnyilvForm& n) {
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Szállítólevelek áttekintése (3 bizonylat)"));
    EXPECT_EQ(n.SorrendFelirat->text(), QStringLiteral("Kelt szerint növekvő"));
    // SZ-C has the earliest date; SZ-A and SZ-B share theirs and are ordered by number.
    EXPECT_EQ(oszlop(n, QStringLiteral("BIZONYLATSZAM")),
              (QStringList{QStringLiteral("SZ-C"), QStringLiteral("SZ-A"), QStringLiteral("SZ-B")}));
    // Emitting the header's signal stands for the mouse click. The column is found by its field
    // name, so the test does not depend on the column order.
    n.wwDBGrid1->horizontalHeader()->sectionClicked(oszlopIndex(n, QStringLiteral("KELT")));
    EXPECT_EQ(n.SorrendFelirat->text(), QStringLiteral("Kelt szerint csökkenő"));
    // The tie turns together with the date, which makes this the exact reverse of the list above.
    EXPECT_EQ(oszlop(n, QStringLiteral("BIZONYLATSZAM")),
              (QStringList{QStringLiteral("SZ-B"), QStringLiteral("SZ-A"), QStringLiteral("SZ-C")}));
    // The one condition is the period the menu sets.
    EXPECT_EQ(n.SzuroFeltetelek.size(), 1);
  });
}

// "Mar szamlazott szallitolevelek elrejtese": neither invoiced notes nor
// notes made from an invoice, and both lines in the description.
TEST_F(SzallitolevelnyilvTeszt, HidingInvoicedNotesDropsBothKinds) {
  // SZ-1 has no link to an invoice and must remain; the other two are linked from opposite sides.
  szallito(QStringLiteral("SZ-1"));
  szallito(QStringLiteral("SZ-2"), {{"szamlakeszult", "SZLA-1"}});
  szallito(QStringLiteral("SZ-3"));
  // This link is stored in the invoice alone. The row of SZ-3 says nothing about it, so the filter
  // has to look into szamla.
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA-2"}, {"szallitokeszult", "SZ-3"}});
  // Written before the menu opens the register, which takes the setting over into its filter.
  RegistryIr(true, kBeallitasok, QStringLiteral("Mar szamlazott szallitolevelek elrejtese"), QStringLiteral("1"));
  menubol([](TSzallitolevelnyilvForm& n) {
    EXPECT_EQ(oszlop(n, QStringLiteral("BIZONYLATSZAM")), QStringList{QStringLiteral("SZ-1")});
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Szállítólevelek áttekintése (1 bizonylat)"));
    const QStringList leiras = n.SzuroFeltetelek;
    ASSERT_EQ(leiras.size(), 3);
    EXPECT_TRUE(leiras[0].startsWith(QStringLiteral("a szállítólevél kelte ")));
    // A line followed by another ends in a comma and the last one in a full stop, so the
    // description reads as one sentence.
    EXPECT_EQ(leiras.mid(1), (QStringList{QStringLiteral("a szállítólevélből nem készült számla,"),
                                          QStringLiteral("a szállítólevél nem számla alapján készült.")}));
  });
}

// Totals under the columns only for one currency; the spreadsheet's sum row
// likewise.
TEST_F(SzallitolevelnyilvTeszt, TotalsAndExportOnlyForOneCurrency) {
  szallito(QStringLiteral("SZ-1"));
  szallito(QStringLiteral("SZ-2"), {{"netto", 500}, {"afa", 135}, {"brutto", 635}});
  auto n = nyitas();
  // The first note brings the helper's defaults, 1000 net and 1270 gross: 1000 + 500 = 1500 and
  // 1270 + 635 = 1905.
  EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")), SzamFormazas(1500, 0));
  EXPECT_EQ(n->Lablec(QStringLiteral("BRUTTO")), SzamFormazas(1905, 0));
  EXPECT_EQ(n->Lablec(QStringLiteral("DEVIZANEM")), QStringLiteral("HUF"));

  // Both rounds use the same open register, and the EUR note of the second round stays, so the
  // order false, true cannot be swapped.
  for (bool ketDeviza : {false, true}) {
    SCOPED_TRACE(ketDeviza);
    if (ketDeviza) {
      szallito(QStringLiteral("SZ-3"), {{"devizanem", "EUR"}, {"arfolyam", 400}});
      // The new row was inserted behind the register's back; its list and footer learn of it
      // through the refresh.
      n->Frissites();
      EXPECT_TRUE(n->Lablec(QStringLiteral("NETTO")).isEmpty());
      EXPECT_TRUE(n->Lablec(QStringLiteral("DEVIZANEM")).isEmpty());
    }
    // A new folder in each round, deleted at the end of it, so the second export cannot be
    // confused with the file of the first.
    QTemporaryDir mappa;
    const QString fajl = mappa.filePath(QStringLiteral("lista.xlsx"));
    // The file name and the answer are queued first, because the export runs to its end inside the
    // trigger.
    Ui().fajlValaszok = {fajl};
    Ui().valaszok = {QMessageBox::No};
    n->ExcelAct->trigger();
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajl));
    // Maps the titles in the sheet's first row to column numbers, so the checks below do not
    // depend on the order of the columns.
    std::map<QString, int> o;
    for (int c = 0; c < m.OszlopSzam(); ++c)
      o[m.Ertek(0, c).ertek.toString()] = c;
    // Row 0 holds the titles and rows 1 to SorDarab() the notes, so the sum row comes right after:
    // row 3 for two notes, row 4 for three.
    const int osszesito = n->SorDarab() + 1;
    // With one currency the cells must be filled, with two they must be empty; comparing emptiness
    // with ketDeviza covers both rounds.
    for (const char* felirat : {"Nettó", "ÁFA", "Bruttó"})
      EXPECT_EQ(m.Ertek(osszesito, o[QString::fromUtf8(felirat)]).tipus == CellaTipus::Ures, ketDeviza) << felirat;
    // The calculated column is exported as the word shown in the grid, not as the flag stored in
    // the note.
    EXPECT_EQ(m.Ertek(1, o[QStringLiteral("Készletről")]).ertek.toString(), QStringLiteral("Nem"));
  }
}

// The dialog's conditions, each on its own against the same notes.
TEST_F(SzallitolevelnyilvTeszt, FilterConditions) {
  Sor(QStringLiteral("csoportok"), {{"id", 5}, {"tipus", "Z"}, {"megnevezes", "Export"}});
  // The three notes differ in group, stock movement, partner, order number, product, warehouse and
  // invoice link, so that a condition applied wrongly lets a different set through.
  const int elso = szallito(QStringLiteral("SZ-1"), {{"csoport1", 5}, {"keszletkezeles", "T"}, {"megrendelesszama", "50AB"}});
  tetel(elso, alma, fo);
  const int masodik = szallito(QStringLiteral("SZ-2"), {{"ugyfelid", 0}, {"ugyfelnev", "Saját"}});
  tetel(masodik, korte, masik);
  // "50%_x" is paired with the "50AB" of SZ-1: were % a wildcard, searching for "50%" would find
  // both.
  szallito(QStringLiteral("SZ-3"), {{"ugyfelnev", "Vevő Kft"}, {"szamlakeszult", "SZLA-7"}, {"megrendelesszama", "50%_x"}});
  // The invoice names SZ-2 as the note made from it; SZ-2 itself holds no trace of this.
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "E-9"}, {"szallitokeszult", "SZ-2"}});
  auto n = nyitas();
  // Without a filter all three notes must be listed, otherwise a missing note in a case below
  // would prove nothing.
  ASSERT_EQ(n->SorDarab(), 3);

  // A case has a name for the failure trace, a function that sets up the dialog, and the note
  // numbers and description lines expected after the refresh.
  struct Eset {
    const char* nev;
    std::function<void(TSzallitolevelSzuresForm&)> beallitas;
    QStringList szamok;
    QStringList leiras;
  };
  const auto combo = [](QComboBox* c, int i) { c->setCurrentIndex(i); };
  // The picked names are partly misleading on purpose. "Más név" is the name of neither SZ-1 nor
  // SZ-3, so finding them proves that the id is searched, and the description then gives the code
  // instead of the name. The numbers are listed in the register's order.
  const Eset esetek[] = {
      {"partner from master data by id",
       [this](TSzallitolevelSzuresForm& s) { TSzuresAblakKeret::TorzsbolValasztas(*s.ugyfelnev, vevo, QStringLiteral("Más név")); },
       {QStringLiteral("SZ-1"), QStringLiteral("SZ-3")},
       {QStringLiteral("partner kódja: %1.").arg(vevo)}},
      {"no partner", [&](TSzallitolevelSzuresForm& s) { combo(s.ComboPartnerNelkul, 0); }, {QStringLiteral("SZ-2")},
       {QStringLiteral("csak a partner nélküli kiadások (saját kivétek).")}},
      {"stock movement", [&](TSzallitolevelSzuresForm& s) { combo(s.combokeszletkezeles, 1); },
       {QStringLiteral("SZ-2"), QStringLiteral("SZ-3")},
       {QStringLiteral("csak a készletmozgással nem járó szállítólevelek.")}},
      {"empty note group is group 0",
       [](TSzallitolevelSzuresForm& s) { s.SzuroSzallitolevelcsop = {{QStringLiteral("0"), QStringLiteral("(Üres)"), true}}; },
       {QStringLiteral("SZ-2"), QStringLiteral("SZ-3")},
       {QStringLiteral("a szállítólevél csoport \"(Üres)\".")}},
      {"order number with % and _ taken literally",
       [](TSzallitolevelSzuresForm& s) {
         // Item 0 of the mode list is "starts with", as the expected description shows.
         s.megrendelesszama->Mod->setCurrentIndex(0);
         s.megrendelesszama->Szoveg->setText(QStringLiteral("50%"));
       },
       {QStringLiteral("SZ-3")},
       {QStringLiteral("a megrendelés száma \"50%\" részlettel kezdődik.")}},
      {"invoiced, number starting", [&](TSzallitolevelSzuresForm& s) {
         // The combo box asks for notes with an invoice, and the number narrows them: "SZLA" is
         // the beginning of the SZLA-7 stored in SZ-3.
         combo(s.ComboSzallitobolSzamla, 0);
         s.celszamlaszam->setText(QStringLiteral("SZLA"));
       },
       {QStringLiteral("SZ-3")},
       {QStringLiteral("a szállítólevélből számla készült,"),
        QStringLiteral("a szállítólevélből készült számlaszám \"SZLA\" részlettel kezdődik.")}},
      {"made from an invoice", [&](TSzallitolevelSzuresForm& s) {
         // "E-" is the beginning of E-9, the invoice that names SZ-2, so this condition is
         // answered from the invoices and not from the note's own row.
         combo(s.ComboSzamlabolSzallito, 0);
         s.forrasszamlaszam->setText(QStringLiteral("E-"));
       },
       {QStringLiteral("SZ-2")},
       {QStringLiteral("a szállítólevél számla alapján készült: E-.")}},
      {"product from master data in the lines",
       [this](TSzallitolevelSzuresForm& s) { TSzuresAblakKeret::TorzsbolValasztas(*s.termeknev, korte, QStringLiteral("Körte")); },
       {QStringLiteral("SZ-2")},
       {QStringLiteral("a termék belső sorszáma: %1.").arg(korte)}},
      {"a user of one warehouse", [this](TSzallitolevelSzuresForm&) { RaktarKorlat(QStringLiteral("2")); },
       {QStringLiteral("SZ-2")},
       {QStringLiteral("érintett raktár: kezelésre jogosult raktár \"Bolt\".")}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // One case fills this list directly, so it is emptied by hand beside the general reset. Both
    // come before the case's own setting, which they would otherwise wipe out.
    szuro->SzuroSzallitolevelcsop.clear();
    szuro->SzuresTorlese();
    e.beallitas(*szuro);
    // The refresh reads the dialog's fields as they stand, so the dialog need not be shown or
    // accepted.
    n->Frissites();
    EXPECT_EQ(oszlop(*n, QStringLiteral("BIZONYLATSZAM")), e.szamok);
    EXPECT_EQ(n->SzuroFeltetelek, e.leiras);
    // isVisibleTo asks whether the marker would show if the register did, so the answer does not
    // depend on the register being on the screen.
    EXPECT_TRUE(n->szurtlistajelzo->isVisibleTo(n.get()));
    // The warehouse restriction belongs to the user and not to the dialog; it is lifted here so
    // that it cannot narrow the next case.
    RaktarKorlat(QString());
  }

  // Typing into the partner's name drops the id: an exact name then.
  szuro->SzuresTorlese();
  // The id and the name deliberately point to different notes: vevo to SZ-1 and SZ-3, "Saját" to
  // SZ-2. The result tells which of the two was searched.
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->ugyfelnev, vevo, QStringLiteral("Saját"));
  // Moving the cursor changes no text, so the id must survive it.
  QTest::keyClick(szuro->ugyfelnev->Szoveg, Qt::Key_End);
  EXPECT_EQ(szuro->ugyfelnev->TorzsID, vevo);
  // A space typed and deleted leaves the same text as before. The id must still go, since it is
  // the editing that drops it and not a different final text.
  QTest::keyClicks(szuro->ugyfelnev->Szoveg, QStringLiteral(" "));
  QTest::keyClick(szuro->ugyfelnev->Szoveg, Qt::Key_Backspace);
  EXPECT_EQ(szuro->ugyfelnev->TorzsID, 0);
  n->Frissites();
  EXPECT_EQ(oszlop(*n, QStringLiteral("BIZONYLATSZAM")), QStringList{QStringLiteral("SZ-2")});

  // A bound that is no number is refused with a message.
  szuro->SzuresTorlese();
  // A lone minus sign is the start of a number but not one yet.
  szuro->netto->Tol->setText(QStringLiteral("-"));
  Ui().uzenetek.clear();
  n->Frissites();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) \"a szállítólevél nettó végösszeg\" szerinti szűrés nem "
                                                        "lehetséges, mert a megadott érték nem szám: \"-\"!")});
}

// On "Készletről" the search field stays read-only and names the column.
TEST_F(SzallitolevelnyilvTeszt, NoSearchOnTheCalculatedColumn) {
  szallito(QStringLiteral("SZ-1"));
  auto n = nyitas();
  // The current cell decides which column is searched, so it is put on the calculated one before
  // any key is sent.
  n->wwDBGrid1->setCurrentIndex(n->wwDBGrid1->model()->index(0, oszlopIndex(*n, QStringLiteral("CALCKESZLETKEZELES"))));
  n->wwDBGrid1->setFocus();
  // "N" is the first letter of the "Nem" shown in this cell. A field that stays empty therefore
  // means the search is off, not that nothing matched.
  QTest::keyClicks(n->wwDBGrid1, QStringLiteral("N"));
  EXPECT_TRUE(n->KeresoMezo->isReadOnly());
  EXPECT_TRUE(n->KeresoMezo->text().isEmpty());
  EXPECT_EQ(n->KeresesInfoLabel->text(),
            QStringLiteral("(FIGYELEM! A(z) Készletről oszlopban a keresés funkció nem használható!)"));
}

// Picking several notes: fewer than two refused, Esc and "Mégse" leave the
// mode without closing, the work gets the picked notes and ends the mode.
TEST_F(SzallitolevelnyilvTeszt, SelectionModePicksSeveralNotes) {
  const int a = szallito(QStringLiteral("SZ-1"));
  const int b = szallito(QStringLiteral("SZ-2"));
  szallito(QStringLiteral("SZ-3"));
  QList<int> kapott;
  // Stands in for the code that makes an invoice from the picked notes; it keeps the ids it gets,
  // and its true tells the register that the work was done.
  SzallitolevelnyilvHivasok().SzamlaSzallitolevelekbol = [&kapott](const QList<int>& ids) {
    kapott = ids;
    return true;
  };
  auto n = nyitas();
  // The same button refreshes the list normally and confirms the choice in selection mode; its
  // caption tells which of the two applies.
  auto* frissit = n->findChild<QPushButton*>(QStringLiteral("FrissitBtn"));
  // The word names the work the picked notes are meant for; "SZAMLA" leads to the hook set above.
  n->ValasszonTetelt(QStringLiteral("SZAMLA"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Dupla kattintással jelölje ki a kívánt szállítóleveleket, majd "
                                                        "végezetül nyomja meg a Kiválasztás gombot!")});
  EXPECT_EQ(frissit->text(), QStringLiteral("Kiválasztás"));
  EXPECT_FALSE(n->ListaNyomtatasAct->isEnabled());
  n->SorraAllas(a);
  // Return marks the current row, the keyboard's counterpart of the double click named in the
  // message.
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  Ui().uzenetek.clear();
  // F10 confirms the choice. With one note marked it is refused before the hook is called, and the
  // mode stays on, so Esc has something to leave.
  QTest::keyClick(n->wwDBGrid1, Qt::Key_F10);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Jelöljön ki legalább 2 szállítólevelet!")});
  EXPECT_TRUE(kapott.isEmpty());

  // In selection mode Esc ends the mode and goes no further; the window stays, and its button and
  // the list print return to normal.
  QTest::keyClick(n.get(), Qt::Key_Escape);
  EXPECT_TRUE(n->isVisible());
  EXPECT_FALSE(n->KijeloloMod());
  EXPECT_EQ(n->MegseBtn->text(), QStringLiteral("Bezárás"));
  EXPECT_TRUE(n->ListaNyomtatasAct->isEnabled());

  // The mode is entered afresh to try the second way out, the button that closes the register at
  // other times.
  n->ValasszonTetelt(QStringLiteral("SZAMLA"));
  n->MegseBtn->click();
  EXPECT_TRUE(n->isVisible());
  EXPECT_FALSE(n->KijeloloMod());

  n->ValasszonTetelt(QStringLiteral("SZAMLA"));
  for (int id : {b, a}) {
    n->SorraAllas(id);
    QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  }
  QTest::keyClick(n->wwDBGrid1, Qt::Key_F10);
  // SZ-2 was marked first, yet the ids arrive in the order of the list and not in the order of
  // marking.
  EXPECT_EQ(kapott, (QList<int>{a, b}));
  EXPECT_FALSE(n->KijeloloMod());
  EXPECT_EQ(frissit->text(), QStringLiteral("Frissítés"));
}

// One currency: one "Összesen:" line with the register's totals; several:
// a line per currency.
TEST_F(SzallitolevelnyilvTeszt, ListPrintTotalsPerCurrency) {
  RiportDokumentum dokumentum;
  // Takes the place of the preview: it generates the pages, keeps them for the checks and shows
  // nothing. Each print overwrites the previous document.
  RiportElonezet() = [&dokumentum](Riport& r, int) {
    dokumentum = r.Generalas();
    return false;
  };
  // Collects the texts drawn under an element name over the pages, in drawing order. An empty list
  // means that the element was not printed at all.
  const auto elemek = [&dokumentum](const QString& nev) {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == nev)
          l << e.szoveg;
    return l;
  };
  szallito(QStringLiteral("SZ-1"), {{"keszletkezeles", "T"}});
  szallito(QStringLiteral("SZ-2"));
  // The report is made inside RendbenActExecute, before the handler returns, so the Rejected given
  // back does not stop the printing.
  Ui().ablakok[QStringLiteral("TSzallitolevellistanyomtForm")] = [](QDialog* d) {
    d->show();
    static_cast<TSzallitolevellistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  auto n = nyitas();
  n->ListaNyomtatasAct->trigger();
  EXPECT_EQ(elemek(QStringLiteral("OsszesenCim")), QStringList{QStringLiteral("Összesen:")});
  // Two notes with the default gross amount: 2 × 1270 = 2540.
  EXPECT_EQ(elemek(QStringLiteral("OsszesenBRUTTO")), QStringList{SzamFormazas(2540, 0)});
  EXPECT_EQ(elemek(QStringLiteral("CALCKESZLETKEZELES")), (QStringList{QStringLiteral("Igen"), QStringLiteral("Nem")}));
  EXPECT_TRUE(elemek(QStringLiteral("BontasDeviza")).isEmpty());
  // Printing also stores the dialog's shading choice in the registry.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Szállítólevél_lista_satírozás"), {}),
            QStringLiteral("1"));

  szallito(QStringLiteral("SZ-3"), {{"devizanem", "EUR"}, {"arfolyam", 400}, {"brutto", 10}});
  n->Frissites();
  n->ListaNyomtatasAct->trigger();
  EXPECT_EQ(elemek(QStringLiteral("OsszesenCim")), QStringList{QStringLiteral("Összesen:")});
  // The currencies come in alphabetical order, although the HUF notes were stored first.
  EXPECT_EQ(elemek(QStringLiteral("BontasDeviza")), (QStringList{QStringLiteral("EUR"), QStringLiteral("HUF")}));
  EXPECT_EQ(elemek(QStringLiteral("BontasBRUTTO")).size(), 2);
  // Amounts in different currencies cannot be added up, so the single total gives way to the lines
  // per currency.
  EXPECT_TRUE(elemek(QStringLiteral("OsszesenBRUTTO")).isEmpty());
}

// Modify and reversed copy open the issuing window on the note; the strict
// setting refuses modifying; the saved note becomes current.
TEST_F(SzallitolevelnyilvTeszt, IssuingWindowOnTheNote) {
  const int id = UjSzallitolevel({{alma, 2, 100}}, vevo);
  // Clears what making the note left in the recorder, so that the checks below see this test's own
  // windows and messages.
  Ui().torles();
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(id));
  TSzallitolevel kapott;
  // The opening data is copied out while the window still exists; the window is then turned down
  // and the note remains unchanged.
  Ui().ablakok[QStringLiteral("TSzallitolevelKiallitForm")] = [&kapott](QDialog* d) {
    kapott = static_cast<TSzallitolevelKiallitForm*>(d)->Szallitolevel;
    return int(QDialog::Rejected);
  };
  n->ModositAct->trigger();
  EXPECT_EQ(kapott.BizonylatID, id);
  EXPECT_EQ(kapott.ForrasID, id);
  // The reversed copy is a new note, hence BizonylatID 0, with this one as its source;
  // KiallitasMod 1 marks the reversal.
  n->StornoAct->trigger();
  EXPECT_EQ(kapott.BizonylatID, 0);
  EXPECT_EQ(kapott.ForrasID, id);
  EXPECT_EQ(kapott.KiallitasMod, 1);

  Beallitas(QStringLiteral("Szállítólevél szigorú"), QStringLiteral("1"));
  // Emptied so that a ForrasID still 0 after the trigger proves that the issuing window did not
  // open.
  kapott = {};
  Ui().uzenetek.clear();
  n->ModositAct->trigger();
  EXPECT_EQ(kapott.ForrasID, 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Szigorú számadású bizonylat módosítása nem lehetséges!")});
}

// The invoice register's related notes, the partner register's notes and the
// products of the note.
TEST_F(SzallitolevelnyilvTeszt, OpenersPresetTheFilter) {
  const int id = szallito(QStringLiteral("SZ-1"), {{"szamlakeszult", "SZLA-1"}});
  szallito(QStringLiteral("SZ-2"), {{"ugyfelid", masikVevo}, {"ugyfelnev", "Másik Bt"}});
  // Three years back, well outside the current year, to show that the openers from other registers
  // do not limit the period.
  szallito(QStringLiteral("SZ-3"), {{"kelt", QDate(ev - 3, 1, 1)}});
  szuro.reset();
  SzallitolevelnyilvTelepitese([](const QString&, std::function<void()>) {});
  QStringList szamok;
  // Shows the register and lets its pending events run before reading the numbers into szamok,
  // which each opener below overwrites.
  Ui().ablakok[QStringLiteral("TSzallitolevelnyilvForm")] = [&](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    szamok = oszlop(*static_cast<TSzallitolevelnyilvForm*>(d), QStringLiteral("BIZONYLATSZAM"));
    return int(QDialog::Rejected);
  };
  ASSERT_TRUE(SzamlanyilvHivasok().KapcsolodoSzallitolevelek);
  // The first argument is the note the invoice came from, the second the invoice's own number.
  // SZ-3 is found by the first; no note carries SZLA-9.
  SzamlanyilvHivasok().KapcsolodoSzallitolevelek(QStringLiteral("SZ-3"), QStringLiteral("SZLA-9"));
  EXPECT_EQ(szamok, QStringList{QStringLiteral("SZ-3")});
  // Without a source note the invoice number alone must find SZ-1 through its szamlakeszult.
  SzamlanyilvHivasok().KapcsolodoSzallitolevelek(QString(), QStringLiteral("SZLA-1"));
  EXPECT_EQ(szamok, QStringList{QStringLiteral("SZ-1")});

  TNyilvMegnyitas m;
  m.PartnerID = masikVevo;
  m.PartnerNev = QStringLiteral("Másik Bt");
  NyilvMegnyitok()[QStringLiteral("SzallitolevelnyilvForm")](m);
  EXPECT_EQ(szamok, QStringList{QStringLiteral("SZ-2")});
  // The opener and the hook were installed by this test and are shared, so they are removed as
  // soon as they have been used.
  NyilvMegnyitok().erase(QStringLiteral("SzallitolevelnyilvForm"));
  SzamlanyilvHivasok().KapcsolodoSzallitolevelek = nullptr;

  QString elore;
  // Keeps the preset handed to the product register: a select giving the product ids, then "|" and
  // the caption to show.
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&elore](const QString&, const QString& e) { elore = e; };
  // The filter dialog released at the start of the test is made again before nyitas opens a
  // register.
  szuro = std::make_unique<TSzallitolevelSzuresForm>();
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(id));
  n->ErintettTermekekAct->trigger();
  EXPECT_EQ(elore, QStringLiteral("select termekid from biztetel where fejtipus='Z' and fejid=%1|SZ-1 szállítólevél").arg(id));
  // The function refers to the local elore, so it must not outlive this test.
  FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
}
