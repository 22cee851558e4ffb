// The product-fee item editor: the stored row of a new item and its
// reopening, the layout of each kind, the refusals in their order, the pick
// lists with the offers they make, and the saves that another workstation's
// change, delete or duplicate stops.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QThread>
#include <QToolButton>
#include <latch>
#include <thread>

#include "masterdata/szammezo.h"
#include "platform/db/script.h"
#include "tests/reports/termekdijteszt.h"

namespace {

// Two routes end in this one text: the check made before saving, in RefusalsComeInTheirOrder, and
// the unique index hit during the insert, in DuplicateSavedMeanwhileIsCaughtByTheIndex.
const QString kEgyediseg = QStringLiteral("Ilyen néven már szerepel ez a termékdíjkód a nyilvántartásban!");
// The bracketed token is stored as it stands: the first test reads this same text back from the
// row and again from the reopened window.
const QString kBruttoZaradek = QStringLiteral("A termékdíj összege a bruttó árból [TERMEKDIJ]");

// MenupontValasztas takes the text of a menu row, not a code, so the tests look the row's text up
// by its code in the list concerned.
QString sorSzoveg(const QString& kod, const TKodLista& lista) { return GetMenupontMegnevezes(kod, lista); }

// The texts of a menu's rows, a submenu's as "title: row, row".
QStringList menuSorok(const QMenu* menu) {
  QStringList l;
  // Plain rows are cut to two characters, which keeps a two-digit code and drops its description:
  // "10" stands for the whole row, and a title row shrinks to its first two letters, such as "Gé".
  // Submenu titles stay whole, and their rows come from the recursive call.
  for (const QAction* a : menu->actions())
    l << (a->menu() ? a->text() + QStringLiteral(": ") + menuSorok(a->menu()).join(QStringLiteral(", "))
                    : a->text().left(2));
  return l;
}

}  // namespace

// A "Termék" item of 603, 01, B1 is stored in its form; it reopens with its
// segments, and its kind can no longer change.
TEST_F(TermekdijTeszt, NewProductItemIsStoredAndReopens) {
  auto a = szerkeszto();
  EXPECT_EQ(a->windowTitle(), QStringLiteral("Új környezetvédelmi termékdíj rögzítése"));
  EXPECT_EQ(a->FejFelirat->text(), a->windowTitle());
  EXPECT_EQ(a->TermekDijTipusCombo->currentText(), QStringLiteral("Termék"));
  const TKodLista kt1 = TermekdijKodLista(TKodListaNev::KT1);
  a->MenupontValasztas(0, sorSzoveg(QStringLiteral("603"), kt1));
  a->MenupontValasztas(1, sorSzoveg(QStringLiteral("01"), TermekdijKodLista(TKodListaNev::KT2)));
  a->MenupontValasztas(2, sorSzoveg(QStringLiteral("B1"), TermekdijKodLista(TKodListaNev::KT3)));
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("Ipari olajok (kivéve emulziók)"));
  EXPECT_EQ(a->ZaradekMemo->toPlainText(), kBruttoZaradek);
  a->DijtetelFelajanlasAct->trigger();
  EXPECT_EQ(a->DijtetelEdit->Ertek(), 114);
  a->MentesActExecute();
  // The collected messages are streamed into the failure text, so an unexpected refusal shows its
  // reason in the test log.
  ASSERT_EQ(a->result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  const int id = a->MentettID;
  // In SQL a NULL operand makes the whole concatenation NULL, so the column expected to be empty
  // goes through coalesce. The cast to int keeps decimals of the rate out of the comparison.
  EXPECT_EQ(ertek(QStringLiteral("select tipus||'|'||ktkod||'|'||megnevezes||'|'||dijtetel::int||'|'||mee||'|'||"
                                 "coalesce(nyomtrejt,'NULL')||'|'||megjegyzes from termekdij_torzs where id=%1")
                      .arg(id)),
            QStringLiteral("T|603-01-B1|Ipari olajok (kivéve emulziók)|114|kg|NULL|") + kBruttoZaradek);

  auto m = szerkeszto(id);
  EXPECT_EQ(m->windowTitle(), QStringLiteral("Környezetvédelmi termékdíj módosítása"));
  EXPECT_FALSE(m->TermekDijTipusCombo->isEnabled());
  // The stored code carries dashes and the segments do not: "603-01-B1" comes back as "603", "01"
  // and "B1", which join to "60301B1".
  EXPECT_EQ(m->KodReszek.at(0)->text() + m->KodReszek.at(1)->text() + m->KodReszek.at(2)->text(),
            QStringLiteral("60301B1"));
  EXPECT_EQ(m->DijtetelEdit->Ertek(), 114);
  EXPECT_EQ(m->ZaradekMemo->toPlainText(), kBruttoZaradek);
  m->MegnevezesEdit->setText(QStringLiteral("Ipari olaj"));
  m->MentesActExecute();
  ASSERT_EQ(m->result(), QDialog::Accepted);
  // The first modification leaves buildno at 1. ChangedOrDeletedElsewhere raises the same counter
  // by SQL to play another user's change.
  EXPECT_EQ(ertek(QStringLiteral("select megnevezes||'|'||buildno from termekdij_torzs where id=%1").arg(id)),
            QStringLiteral("Ipari olaj|1"));
}

// Each kind lays the window out: its labels, its segments (upper-cased as
// typed but for waste codes), the rate offer and the phased-out note. A
// stored "Csomagolószer" code is cut at 1, 2-3, 5-6 and 8-9; Esc in the
// clause cancels.
TEST_F(TermekdijTeszt, KindsLayTheWindowOut) {
  // The rows run 1, 2, 3, 0 on purpose. A new window already stands on index 0, and setting a
  // combo box to its current index emits no change signal, so index 0 is tested last, when it is a
  // real change.
  const struct {
    int index;
    QString kodFelirat;
    QString nevFelirat;
    int reszek;
    bool felajanlas;
    QString kivezetes;
    QString begepelt;  // "j0" typed into the first segment
  } esetek[] = {
      {1, QStringLiteral("EPR díj (KF) kód:"), QStringLiteral("Megnevezés:"), 5, true, QString(), QStringLiteral("J0")},
      {2, QStringLiteral("Termékdíj (CSK) kód:"), QStringLiteral("Csomagolás neve:"), 4, false,
       QStringLiteral("( Kivezetésre került 2025. január 1-től! )"), QStringLiteral("J")},
      {3, QStringLiteral("Termékdíj (HKT) kód:"), QStringLiteral("Megnevezés:"), 3, false,
       QStringLiteral("( Kivezetésre került 2023. július 1-től! )"), QStringLiteral("j")},
      {0, QStringLiteral("Termékdíj (KT) kód:"), QStringLiteral("Megnevezés:"), 3, true, QString(),
       QStringLiteral("J0")},
  };
  auto a = szerkeszto();
  for (const auto& e : esetek) {
    // Leftover text is planted before the switch, so the empty name found below proves that
    // changing the kind clears it.
    a->MegnevezesEdit->setText(QStringLiteral("régi"));
    a->TermekDijTipusCombo->setCurrentIndex(e.index);
    EXPECT_EQ(a->KodCimke->text(), e.kodFelirat);
    EXPECT_EQ(a->NevCimke->text(), e.nevFelirat);
    EXPECT_TRUE(a->MegnevezesEdit->text().isEmpty());
    int lathato = 0;
    // isVisibleTo asks whether the field would show if its window did, so the count does not
    // depend on the window itself being on screen.
    for (QLineEdit* r : a->KodReszek)
      lathato += r->isVisibleTo(a.get()) ? 1 : 0;
    EXPECT_EQ(lathato, e.reszek) << e.index;
    EXPECT_EQ(a->DijtetelFelajanlasAct->isEnabled(), e.felajanlas);
    EXPECT_EQ(a->DijtetelInfoBtn->isVisibleTo(a.get()), e.felajanlas);
    EXPECT_EQ(a->KivezetesCimke->isVisibleTo(a.get()), !e.kivezetes.isEmpty());
    EXPECT_EQ(a->KivezetesCimke->text(), e.kivezetes);
    // Real key events are needed because setText does not emit textEdited and is not held back by
    // a validator. The results also rely on the kind change emptying the segment: if the "J" typed
    // for index 2 were still there, index 3 could not read "j".
    QTest::keyClicks(a->KodReszek.at(0), QStringLiteral("j0"));
    EXPECT_EQ(a->KodReszek.at(0)->text(), e.begepelt);
  }
  a->TermekDijTipusCombo->setCurrentIndex(1);
  EXPECT_EQ(a->DijtetelInfoBtn->toolTip(),
            QStringLiteral("Díjtétel felajánlása a 8/2023. (VI. 2.) EM rendelet 1. melléklete alapján"));
  a->TermekDijTipusCombo->setCurrentIndex(0);
  EXPECT_EQ(a->DijtetelFelajanlasAct->text(), QStringLiteral("Díjtétel felajánlása a Ktdt. 2. melléklete alapján"));

  const int id = tetel(QStringLiteral("C"), QStringLiteral("123-45-67"), QStringLiteral("Doboz"), 20);
  auto c = szerkeszto(id);
  EXPECT_EQ(c->TermekDijTipusCombo->currentText(), QStringLiteral("Csomagolószer"));
  EXPECT_FALSE(c->TermekDijTipusCombo->isEnabled());
  QStringList reszek;
  // For "123-45-67" the first group fills two fields, "1" and "23", although no dash parts them;
  // the dashes at positions 4 and 7 are dropped.
  for (int i = 0; i < 4; ++i)
    reszek << c->KodReszek.at(i)->text();
  EXPECT_EQ(reszek,
            (QStringList{QStringLiteral("1"), QStringLiteral("23"), QStringLiteral("45"), QStringLiteral("67")}));
  EXPECT_EQ(c->MegnevezesEdit->text(), QStringLiteral("Doboz"));

  // Esc in the clause closes the window unsaved.
  c->ZaradekMemo->setPlainText(QStringLiteral("Új záradék"));
  // The key is sent to the clause field rather than to the window, so the test also shows that the
  // text editor does not swallow it while it is being edited.
  QTest::keyClick(c->ZaradekMemo, Qt::Key_Escape);
  EXPECT_EQ(c->result(), QDialog::Rejected);
  EXPECT_FALSE(c->isVisible());
  // The query has no condition because the row inserted above is the only one in the table. NULL
  // means that the row had no clause and that the text typed before Esc was not written.
  EXPECT_EQ(ertek(QStringLiteral("select coalesce(megjegyzes,'NULL') from termekdij_torzs")), QStringLiteral("NULL"));
}

// The checks refuse in their order and keep the window with its data; each
// fix brings the next refusal, until the item saves. The hidden flag saves
// "T" once the clause is empty.
TEST_F(TermekdijTeszt, RefusalsComeInTheirOrder) {
  // This row is what the last refusal collides with. The final name in the window, "epr díj
  // (CSOMAGOLÁS)", differs from it in letter case alone, so the uniqueness check has to ignore
  // case.
  tetel(QStringLiteral("E"), QStringLiteral("11011011"), QStringLiteral("EPR díj (csomagolás)"), 219);
  auto a = szerkeszto();
  a->TermekDijTipusCombo->setCurrentIndex(1);
  // The third segment is one character short, which triggers the first refusal. Once it becomes
  // "10", the segments join to 11011011, the code of the row stored above.
  kod(*a, {QStringLiteral("11"), QStringLiteral("01"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")});
  a->MegnevezesEdit->setText(QStringLiteral("  Csomagolás "));
  a->ZaradekMemo->setPlainText(QStringLiteral("Záradék"));
  a->NyomtRejtCheck->setChecked(true);
  // A step is a correction and the one message expected from the save after it. The corrections
  // add up in the same window, so the order of the rows is the order of the checks; the first row
  // corrects nothing.
  const struct {
    std::function<void()> javitas;
    QString uzenet;
  } lepesek[] = {
      {[] {}, QStringLiteral("Kérem, töltse ki megfelelően a kód mező 3. részét! (2 karakter)")},
      {[&] { a->KodReszek.at(2)->setText(QStringLiteral("10")); },
       QStringLiteral("EPR típusú tétel esetén a megnevezésben szerepelnie kell az EPR DÍJ kifejezésnek!")},
      {[&] { a->MegnevezesEdit->setText(QStringLiteral("epr díj (CSOMAGOLÁS)")); },
       QStringLiteral("Ön kikapcsolta a termékdíj nyomtatását, így a megadott záradékszöveg sem tud megjelenni a "
                      "számlán!\rTörölje a záradékszöveg mező tartalmát és azt majd a számla kiállítása során a "
                      "megjegyzés mezőben tüntesse fel!\r( A Törzsadatok \\ Megjegyzés sablon \\ Számla sablonok alatt "
                      "fel tud rögzíteni sablonszövegeket! )")},
      {[&] { a->ZaradekMemo->clear(); }, QStringLiteral("Kérem, adja meg a díjtétel összegét!")},
      {[&] { a->DijtetelEdit->setErtek(219); }, kEgyediseg},
  };
  for (const auto& l : lepesek) {
    // Clearing the collected texts first lets the comparison below demand exactly one message,
    // which proves that the save stops at its first failed check.
    Ui().torles();
    l.javitas();
    a->MentesActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{l.uzenet});
    EXPECT_NE(a->result(), QDialog::Accepted);
    // The count stays at 1, the row inserted at the start, so a refused save has written nothing.
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termekdij_torzs")), 1);
  }
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("epr díj (CSOMAGOLÁS)"));
  // A different name is enough to pass with the code unchanged: uniqueness applies to code and
  // name together.
  a->MegnevezesEdit->setText(QStringLiteral("epr díj (csomagolás) 2"));
  Ui().torles();
  a->MentesActExecute();
  ASSERT_EQ(a->result(), QDialog::Accepted) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  // An EPR code is stored without dashes, unlike the product code in the first test, and the
  // emptied clause is stored as NULL rather than as an empty string.
  EXPECT_EQ(ertek(QStringLiteral("select ktkod||'|'||nyomtrejt||'|'||coalesce(megjegyzes,'NULL') from termekdij_torzs "
                                 "where id=%1")
                      .arg(a->MentettID)),
            QStringLiteral("11011011|T|NULL"));
}

// A code missing from its list and a rate of 0 on a product code save only
// after Yes.
TEST_F(TermekdijTeszt, UnknownCodeAndZeroRateAsk) {
  auto a = szerkeszto();
  // "999" is not in the list of first segments, and the rate is left untouched at 0, so one save
  // can raise both questions.
  kod(*a, {QStringLiteral("999"), QStringLiteral("01"), QStringLiteral("B1")});
  a->MegnevezesEdit->setText(QStringLiteral("Egyéb"));
  const QString ismeretlen = QStringLiteral("Ismeretlen kódot adott meg!\rBiztosan ezt a kódot szeretné megadni?");
  const QString nulla = QStringLiteral(
      "Biztosan 0 Ft-ot ad meg díjtételnek?\r\r( Ez jellemzően csak abban az esetben "
      "fordulhat elő, ha EPR díjfizetési kötelezettsége van és az EPR díj nagyobb, "
      "vagy egyenlő, mint a környezetvédelmi termékdíj díjtétele! )");
  // A No ends the save at that question: in the first row the zero-rate question is not reached at
  // all. The window stays open after a No, so the same editor can be saved again in the next row,
  // and the row that succeeds must come last.
  const struct {
    std::deque<QMessageBox::StandardButton> valaszok;
    std::vector<QString> kerdesek;
    bool mentve;
  } esetek[] = {
      {{QMessageBox::No}, {ismeretlen}, false},
      {{QMessageBox::Yes, QMessageBox::No}, {ismeretlen, nulla}, false},
      {{QMessageBox::Yes, QMessageBox::Yes}, {ismeretlen, nulla}, true},
  };
  for (const auto& e : esetek) {
    Ui().torles();
    Ui().valaszok = e.valaszok;
    a->MentesActExecute();
    EXPECT_EQ(Ui().kerdesek, e.kerdesek);
    // Doubts come as questions alone; a plain message here would mean that one of the refusing
    // checks had fired.
    EXPECT_TRUE(Ui().uzenetek.empty());
    EXPECT_EQ(a->result() == QDialog::Accepted, e.mentve);
  }
  EXPECT_EQ(ertek(QStringLiteral("select ktkod||'|'||dijtetel::int from termekdij_torzs")),
            QStringLiteral("999-01-B1|0"));
}

// The pick lists as they open: the KT groups, the EPR lists of the first
// segment; picks and typed segments offer the name and the clause, the rate
// offer reads the year.
TEST_F(TermekdijTeszt, PickListsAndOffers) {
  auto a = szerkeszto(0, 2025);
  // Focus events reach a window's fields only while it is active. Without this the moves between
  // fields below would not count as entering and leaving them.
  QApplication::setActiveWindow(a.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(a.get()));
  // The caller owns the returned menu, hence the unique_ptr here and the reset calls further down.
  // For a kind without a pick list the result is null, as the end of this test shows.
  std::unique_ptr<QMenu> menu(a->KodListaMenu(0));
  ASSERT_TRUE(menu);
  const QList<QAction*> sorok = menu->actions();
  ASSERT_EQ(sorok.size(), 5);
  EXPECT_EQ(sorok[0]->text(), QStringLiteral("Termék típusa:"));
  EXPECT_TRUE(sorok[0]->font().bold());
  EXPECT_EQ(sorok[2]->text(), QStringLiteral("Kőolajtermékek"));
  EXPECT_EQ(sorok[2]->menu()->actions().size(), 3);

  // A typed first segment offers the name of its row, or clears it; the
  // second offers its clause.
  const auto belepesKilepes = [&](QLineEdit* mezo, const QString& szoveg) {
    // The field takes the focus first so that moving to the name field afterwards is a real
    // departure; a field that never had the focus would receive no focus-out event.
    mezo->setFocus();
    mezo->setText(szoveg);
    a->MegnevezesEdit->setFocus();
  };
  belepesKilepes(a->KodReszek.at(0), QStringLiteral("602"));
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("Motor- és sebességváltó-olajok"));
  EXPECT_EQ(a->ZaradekMemo->toPlainText(), kBruttoZaradek);
  belepesKilepes(a->KodReszek.at(1), QStringLiteral("77"));
  EXPECT_EQ(a->ZaradekMemo->toPlainText(), QStringLiteral("A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés a) "
                                                          "pontja alapján szerződéssel átvállalásra került!"));
  belepesKilepes(a->KodReszek.at(0), QStringLiteral("999"));
  EXPECT_TRUE(a->MegnevezesEdit->text().isEmpty());

  a->MenupontValasztas(0, sorSzoveg(QStringLiteral("311"), TermekdijKodLista(TKodListaNev::KT1)));
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("15 mikronnál vékonyabb műanyag hordtasak"));
  // A rate other than 0 is set beforehand, so the 0 found below shows that a failed offer resets
  // the field instead of leaving it alone.
  a->DijtetelEdit->setErtek(5);
  a->DijtetelFelajanlasAct->trigger();
  EXPECT_EQ(a->DijtetelEdit->Ertek(), 0);
  // The texts have not been cleared in this test, so this single message also shows that the picks
  // and typed segments above raised none.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott kód alapján a díjtétel automatikus felajánlása nem "
                                                        "lehetséges, kézi megadás szükséges!")});

  // EPR: the lists of the vehicle stream; the obligation writes the clause.
  a->TermekDijTipusCombo->setCurrentIndex(1);
  // The offered name begins with "EPR díj", the expression that saving an item of this kind
  // demands in RefusalsComeInTheirOrder.
  a->MenupontValasztas(0, QStringLiteral("15 - gépjármű"));
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("EPR díj (gépjármű)"));
  // The menu is built from the first segment as it stands, so it has to be requested again after
  // "15" was picked.
  menu.reset(a->KodListaMenu(1));
  EXPECT_EQ(menuSorok(menu.get()),
            (QStringList{QStringLiteral("Gé"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")}));
  menu.reset(a->KodListaMenu(2));
  EXPECT_EQ(menuSorok(menu.get()),
            (QStringList{
                QStringLiteral("Gé"), QStringLiteral("1980.01.01. előtt gyártott gépjármű: 10, 11, 12, 13, 14, 15"),
                QStringLiteral("1980.01.01. után gyártott gépjármű: 20, 21, 22, 23, 24, 25"), QStringLiteral("99")}));
  a->MenupontValasztas(3, sorSzoveg(QStringLiteral("C"), TermekdijKodLista(TKodListaNev::EPR4)));
  EXPECT_EQ(a->KodReszek.at(3)->text(), QStringLiteral("C"));
  EXPECT_EQ(a->ZaradekMemo->toPlainText(),
            QStringLiteral("A kiterjesztett gyártói felelősségi díj nem került megfizetésre (22. §/C szerint)"));
  // A second pick replaces the clause written by the one before; the two texts are not joined.
  a->MenupontValasztas(3, QStringLiteral("2 - egyéni teljesítés"));
  EXPECT_EQ(a->ZaradekMemo->toPlainText(),
            QStringLiteral("A kiterjesztett gyártói felelősségi díj megfizetése az eladót terheli."));

  kod(*a, {QStringLiteral("18"), QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("1"), QStringLiteral("1")});
  a->DijtetelFelajanlasAct->trigger();
  EXPECT_EQ(a->DijtetelEdit->Ertek(), 204);
  // The clock is a replaceable function that the offer consults when it runs, not when the window
  // opens: the same code gives 204 under the 2025 clock and 94 once the date is 1 January 2026.
  a->Ora = [] { return QDate(2026, 1, 1); };
  a->DijtetelFelajanlasAct->trigger();
  EXPECT_EQ(a->DijtetelEdit->Ertek(), 94);

  a->TermekDijTipusCombo->setCurrentIndex(2);
  EXPECT_EQ(a->KodListaMenu(0), nullptr);
  // The offer is disabled for this kind, and triggering a disabled QAction does nothing. The 7
  // therefore survives, while the enabled offer above turned 5 into 0.
  a->DijtetelEdit->setErtek(7);
  a->DijtetelFelajanlasAct->trigger();
  EXPECT_EQ(a->DijtetelEdit->Ertek(), 7);
}

// Another workstation changed or deleted the item after it was opened: the
// save is refused and the window keeps its data; an item already deleted
// does not open.
TEST_F(TermekdijTeszt, ChangedOrDeletedElsewhere) {
  const int id = tetel(QStringLiteral("T"), QStringLiteral("602-01-B1"), QStringLiteral("Motorolaj"), 114);
  const QString masik = QStringLiteral("MasikMunkaallomas");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
  // The update must come before the delete, because the delete removes the row for the rest of the
  // test and the last part depends on it being gone.
  const struct {
    QString sql;
    QString uzenet;
  } esetek[] = {
      {QStringLiteral("update termekdij_torzs set dijtetel=120, buildno=buildno+1 where id=%1"),
       QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!")},
      {QStringLiteral("delete from termekdij_torzs where id=%1"),
       QStringLiteral("Ezt a tételt egy másik felhasználó kitörölte, így a mentés nem lehetséges!")},
  };
  for (const auto& e : esetek) {
    // The window is opened anew in each pass and before the foreign statement runs, so it holds
    // the state of the row from before that change.
    auto a = szerkeszto(id);
    a->MegnevezesEdit->setText(QStringLiteral("Motorolaj új"));
    Sql(masik, e.sql.arg(id));
    Ui().torles();
    a->MentesActExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_NE(a->result(), QDialog::Accepted);
    EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("Motorolaj új"));
  }
  // The connection is closed before its name is removed, since Qt warns about removing a
  // connection that is still in use.
  KapcsolatBontas(masik);
  QSqlDatabase::removeDatabase(masik);
  // A count of 0 shows that the refused save did not put the deleted row back.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termekdij_torzs")), 0);

  Ui().torles();
  auto t = szerkeszto(id);
  // The wait keeps processing events, so the window can close itself after szerkeszto has
  // returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !t->isVisible(); }));
  EXPECT_EQ(t->result(), QDialog::Rejected);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a tételt egy másik felhasználó törölte a rendszerből!")});
}

// Another workstation inserts the same code and name after the count but
// before the insert: the unique index stops the save with the uniqueness
// message and the window keeps its data.
TEST_F(TermekdijTeszt, DuplicateSavedMeanwhileIsCaughtByTheIndex) {
  auto a = szerkeszto();
  // The data is complete and valid, so no earlier check can refuse and the save gets as far as its
  // insert.
  kod(*a, {QStringLiteral("602"), QStringLiteral("01"), QStringLiteral("B1")});
  a->MegnevezesEdit->setText(QStringLiteral("Motorolaj"));
  a->DijtetelEdit->setErtek(114);
  const KapcsolatAdatok adatok = CegKapcsolatAdatok();
  // Holds the editor's save back until the other insert has been executed. If the editor went
  // first, its own row would be stored and there would be nothing to collide with.
  std::latch beszurva(1);
  std::thread masik([&] {
    // A Qt database connection may be used only in the thread that created it, so this one is
    // opened, used and closed here. The inner block destroys the database handle and the query
    // before removeDatabase runs.
    const QString nev = QStringLiteral("MasikMunkaallomas");
    {
      KapcsolatMegnyitas(nev, adatok);
      QSqlDatabase db = QSqlDatabase::database(nev);
      // While this transaction is open its row is invisible to the editor's count, yet PostgreSQL
      // makes an insert with the same unique key wait for the outcome.
      db.transaction();
      Lekerdezes q(nev);
      // The name is in capitals while the editor holds "Motorolaj", so the collision also shows
      // that the index ignores letter case.
      q.ExecSQL(
          QStringLiteral("insert into termekdij_torzs (tipus,ktkod,megnevezes,dijtetel,mee) values "
                         "('T','602-01-B1','MOTOROLAJ',114,'kg')"));
      beszurva.count_down();
      // Commits once the editor's insert waits for this transaction.
      QDeadlineTimer hatarido(30000);
      // Looks every 5 ms for a lock request that has not been granted, the sign that the editor's
      // insert is blocked. After 30 seconds it gives up and commits anyway, so a save that never
      // blocks cannot hang the test.
      for (bool var = false; !var && !hatarido.hasExpired(); QThread::msleep(5)) {
        q.Open(QStringLiteral("select count(*) as db from pg_locks where not granted"));
        var = q.AsInteger(QStringLiteral("db")) > 0;
        q.Close();
      }
      // The commit releases the waiting insert, which now fails on the unique index.
      db.commit();
      KapcsolatBontas(nev);
    }
    QSqlDatabase::removeDatabase(nev);
  });
  beszurva.wait();
  // This call blocks inside the insert until the other thread commits, which is why the rival
  // transaction cannot run on this thread.
  a->MentesActExecute();
  // Joining comes before the checks: the thread uses local variables by reference, and destroying
  // a std::thread that is still joinable would end the program.
  masik.join();
  EXPECT_EQ(Ui().szovegek(), QStringList{kEgyediseg});
  EXPECT_NE(a->result(), QDialog::Accepted);
  EXPECT_EQ(a->MegnevezesEdit->text(), QStringLiteral("Motorolaj"));
  // The one row is the other workstation's; the editor's insert left nothing behind.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termekdij_torzs")), 1);
}
