// Companies: database names, the company editor with its checks and the
// copy of master data, delete, and the companies window.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QApplication>
#include <functional>

#include "app/cegek.h"
#include "app/cegekmod.h"
#include "common/beallitasok.h"
#include "session/adatmodul.h"
#include "tests/cegek/cegekteszt.h"

namespace {

// Adds a company row under a freshly formed database name without creating the database. The name
// is formed before the insert, so the row does not count as its own duplicate, while later calls
// do see it.
QString sor(const QString& cegnev) {
  const QString nev = CegAdatbazisNevKepzes(cegnev);
  Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?)"), {cegnev, nev});
  return nev;
}

}  // namespace

class CegNevek : public CegekTeszt {};

TEST_F(CegNevek, AccentsDroppedFifteenCharactersDuplicatesNumbered) {
  // Accented letters, spaces and punctuation are left out and not replaced: "Kovács és Társa Kft."
  // becomes Kovcs + s + Trsa + Kft. The next two names differ from it only in the last sign, so
  // they shorten to the same text and get 2 and 3 at the end.
  EXPECT_EQ(sor(QStringLiteral("Kovács és Társa Kft.")), QStringLiteral("qx_lomvaprg_KovcssTrsaKft"));
  EXPECT_EQ(sor(QStringLiteral("Kovács és Társa Kft!")), QStringLiteral("qx_lomvaprg_KovcssTrsaKft2"));
  EXPECT_EQ(sor(QStringLiteral("Kovács és Társa Kft?")), QStringLiteral("qx_lomvaprg_KovcssTrsaKft3"));
  // Nineteen letters are cut after the fifteenth, the o; the prefix is not counted in that length.
  EXPECT_EQ(CegAdatbazisNevKepzes(QStringLiteral("Abcdefghijklmnopqrs")), QStringLiteral("qx_lomvaprg_Abcdefghijklmno"));
  // Nothing usable is left of this name, so the result is DB with one to five digits. The test
  // checks the pattern, as the number itself is not fixed.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^qx_lomvaprg_DB\\d{1,5}$"))
                  .match(CegAdatbazisNevKepzes(QStringLiteral("ÁÉŐ & Ű")))
                  .hasMatch());
  // A database that a deleted company left on the server is not taken over.
  EXPECT_EQ(CegAdatbazisNevKepzes(QStringLiteral("Maradék")), QStringLiteral("qx_lomvaprg_Maradk"));
  // There is no row in CEGEK for this database, so the 2 in the next name can come only from
  // asking the server.
  Sql(AdminKapcsolat(), QStringLiteral("CREATE DATABASE \"qx_lomvaprg_Maradk\""));
  EXPECT_EQ(CegAdatbazisNevKepzes(QStringLiteral("Maradék")), QStringLiteral("qx_lomvaprg_Maradk2"));
}

class Cegszerkeszto : public CegekTeszt {
 protected:
  // Opens the editor as its opener does, types the name and saves.
  std::unique_ptr<TCegekModForm> nyitas(int cegId) {
    auto ablak = std::make_unique<TCegekModForm>();
    // Set before show(), since the window loads its data on opening: 0 records a new company,
    // another id edits that one. The events are processed so that work put off until after opening
    // is done when the caller gets the window.
    ablak->ModositandoCegID = cegId;
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // A refused save reads as Rejected, which is also the result of a dialog that has not been
  // closed yet, so the same window can be given another name and saved again.
  int mentes(TCegekModForm& ablak, const QString& nev) {
    ablak.DBCegekCegnev->setText(nev);
    ablak.OKBtn->click();
    return ablak.result();
  }
};

TEST_F(Cegszerkeszto, NewCompanyGetsItsDatabaseAtOnce) {
  auto ablak = nyitas(0);
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Új cég rögzítése"));
  EXPECT_FALSE(ablak->GBAdatatvet->isVisibleTo(ablak.get()));  // no company to copy from yet
  // Blanks alone are no name. The same window then accepts a proper one and stores it without the
  // blanks around it, and the single message checked below belongs to this first try.
  EXPECT_EQ(mentes(*ablak, QStringLiteral("  ")), int(QDialog::Rejected));
  EXPECT_EQ(mentes(*ablak, QStringLiteral("  Első Kft.  ")), int(QDialog::Accepted));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a cég nevét!")});
  EXPECT_EQ(ablak->MentettCegID, 1);
  EXPECT_EQ(Szoveg(RendszerConnection, QStringLiteral("select CEGNEV from CEGEK where ID=1")), QStringLiteral("Első Kft."));
  // Opens a connection to the new company's own database, which must already have its tables when
  // the save returns.
  const QString db = Kapcsolodas(CegAdatbazis(1));
  EXPECT_TRUE(TablaLetezik(db, QStringLiteral("RAKTAR")));
  EXPECT_GT(SqlSzam(db, QStringLiteral("select count(*) from AFAKULCS")), 0);  // seeded: nothing was copied

  // Another company of the same name in other letter case is refused.
  Ui().torles();
  auto masik = nyitas(0);
  // Now there is a company to copy from, so the group for taking over data appears.
  EXPECT_TRUE(masik->GBAdatatvet->isVisibleTo(masik.get()));
  // The comparison has to ignore case for accented letters too: "ELSŐ KFT." against the stored
  // "Első Kft.".
  EXPECT_EQ(mentes(*masik, QStringLiteral("ELSŐ KFT.")), int(QDialog::Rejected));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ilyen cégnév már szerepel a nyilvántartásban!")});
}

// At first start the name is the only field: its first Enter saves, with
// Enter navigation on and off.
TEST_F(Cegszerkeszto, FirstCompanySavedByTheFirstEnterInItsName) {
  for (const bool navigacio : {true, false}) {
    SCOPED_TRACE(navigacio);
    Foablak().EnterNavigacio = navigacio;
    Ui().torles();
    auto ablak = nyitas(0);
    // Key events reach the right field only if the window is active, so that the name field really
    // has the focus; the next line stops the test if it does not.
    QApplication::setActiveWindow(ablak.get());
    ASSERT_EQ(QApplication::focusWidget(), ablak->DBCegekCegnev);
    QTest::keyClick(ablak->DBCegekCegnev, Qt::Key_Return);
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a cég nevét!")});
    // With navigation off, the message for the empty name is proof enough that Enter started the
    // save. The first company was already stored in the pass before, so the rest would no longer
    // be a first start.
    if (!navigacio)
      break;
    QTest::keyClicks(ablak->DBCegekCegnev, QStringLiteral("Elso Kft."));
    QTest::keyClick(ablak->DBCegekCegnev, Qt::Key_Return);
    EXPECT_EQ(ablak->result(), int(QDialog::Accepted));
    EXPECT_EQ(ablak->MentettCegID, 1);
  }
  // The main window object is shared, so the setting is put back to on after the second pass
  // turned it off.
  Foablak().EnterNavigacio = true;
}

TEST_F(Cegszerkeszto, RenameIsGuardedByBuildno) {
  // The new company has id 1, which is the id the editor is opened with below.
  UjCeg(QStringLiteral("Alfa"));
  auto ablak = nyitas(1);
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Cég módosítása"));
  EXPECT_EQ(ablak->DBCegekCegnev->text(), QStringLiteral("Alfa"));
  // Another workstation saved (or backed up) the company meanwhile.
  Sql(RendszerConnection, QStringLiteral("update CEGEK set BUILDNO = BUILDNO + 1"));
  // The editor still holds the BUILDNO it read on opening, while the row has moved one further.
  // The save must then change nothing, or it would overwrite the other workstation's data.
  EXPECT_EQ(mentes(*ablak, QStringLiteral("Alfa Bt.")), int(QDialog::Rejected));
  // Reopened, the rename goes through and the database name stays.
  auto ujra = nyitas(1);
  EXPECT_EQ(mentes(*ujra, QStringLiteral("Alfa Bt.")), int(QDialog::Accepted));
  // The database keeps the name formed from "Alfa": renaming a company changes CEGNEV alone, so
  // its data stays reachable.
  EXPECT_EQ(Szoveg(RendszerConnection, QStringLiteral("select CEGNEV || ' ' || ADATBAZIS from CEGEK")),
            QStringLiteral("Alfa Bt. qx_lomvaprg_Alfa"));
  // Deleted by another workstation while open, or before opening.
  auto torolt = nyitas(1);
  // A deleted row and a changed BUILDNO both stop the save, but the user gets a different message
  // for each.
  Sql(RendszerConnection, QStringLiteral("delete from CEGEK"));
  EXPECT_EQ(mentes(*torolt, QStringLiteral("Alfa Zrt.")), int(QDialog::Rejected));
  // There is no row to load any more, so the window reports this and closes itself without a save
  // being tried.
  auto nincs = nyitas(1);
  QCoreApplication::processEvents();
  EXPECT_FALSE(nincs->isVisible());
  // Three messages in the order of the cases: changed meanwhile, deleted while open, deleted
  // before opening. The successful rename adds none.
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A cég adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"),
                         QStringLiteral("Ezt a céget egy másik felhasználó kitörölte, így a mentés nem lehetséges!"),
                         QStringLiteral("Ezt a céget egy másik felhasználó törölte a rendszerből!")}));
}

// Prepares a source company with known contents for the copying tests. Its tables are reached
// through MainConnection, which stands on the company created last.
class Adatatvetel : public Cegszerkeszto {
 protected:
  void SetUp() override {
    Cegszerkeszto::SetUp();
    UjCeg(QStringLiteral("Forrás"));
    // The seeded warehouses and groups are deleted first, so that the copies can be compared with
    // exactly these rows. The ids 1, 2, 5 have a gap on purpose: renumbering would turn them into
    // 1, 2, 3 and be noticed. The groups have three different TIPUS values, and the NAVONLINE-
    // setting is one that must not be taken over.
    for (const char* sql :
         {"delete from RAKTAR", "delete from CSOPORTOK",
          "insert into RAKTAR (ID, MEGNEVEZES) values (1, 'Központ'), (2, 'Bolt'), (5, 'Telep')",
          "insert into CSOPORTOK (MEGNEVEZES, TIPUS) values ('Viszonteladók', 'P'), ('Italok', 'T'), ('Iroda', 'SZ')",
          "insert into BEALLITASOK (CIM, ERTEK) values ('NAVONLINE-USER', 'nav'), ('CEG_CIM', 'Fő utca 1.')"})
      Sql(MainConnection, QString::fromUtf8(sql));
  }
  // Opens the editor for a new company, turns copying on, picks "Forrás" as source and ticks the
  // given boxes. The boxes come as pointers to members because the window they belong to is
  // created only here.
  std::unique_ptr<TCegekModForm> masolasra(std::initializer_list<QCheckBox* TCegekModForm::*> dobozok) {
    auto ablak = nyitas(0);
    ablak->CBAtvet->setChecked(true);
    ablak->ForrasCegCombo->setCurrentIndex(ablak->ForrasCegCombo->findText(QStringLiteral("Forrás")));
    for (auto doboz : dobozok)
      (ablak.get()->*doboz)->setChecked(true);
    return ablak;
  }
};

// Products refer to VAT rates, groups, currencies, warehouses and settings. Here the settings
// alone are left unticked, which must be enough to refuse the save.
TEST_F(Adatatvetel, DependenciesAreCheckedBeforeSaving) {
  auto ablak = masolasra({&TCegekModForm::CBTablaTERMEK, &TCegekModForm::CBTablaAFAKULCS, &TCegekModForm::CBTablaCSOPORTOKT,
                          &TCegekModForm::CBTablaDEVIZANEM, &TCegekModForm::CBTablaRaktar});
  EXPECT_EQ(mentes(*ablak, QStringLiteral("Új")), int(QDialog::Rejected));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A terméknyilvántartás átvétele csak az ÁFA kulcsok, termékcsoportok, "
                                                        "pénznemek, raktárak és beállítások átvételével együtt lehetséges!")});
  // Still just the source company: the check runs before the row is written, so there is nothing
  // to undo.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from CEGEK")), 1);
}

TEST_F(Adatatvetel, IdsAreKeptAndOnlyChosenKindsCopied) {
  auto ablak = masolasra({&TCegekModForm::CBTablaRaktar, &TCegekModForm::CBTablaCSOPORTOKP, &TCegekModForm::CBTablaFIZMOD,
                          &TCegekModForm::CBTablaDEVIZANEM, &TCegekModForm::CBTablaSZALLITOIPROFIL,
                          &TCegekModForm::CBTablaBEALLITASOK});
  ASSERT_EQ(mentes(*ablak, QStringLiteral("Cél")), int(QDialog::Accepted));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  const QString cel = Kapcsolodas(CegAdatbazis(ablak->MentettCegID));
  // Tartalom is given a subquery in parentheses in place of a table name, which limits the
  // comparison to the two columns that matter.
  EXPECT_EQ(Tartalom(cel, QStringLiteral("(select ID, MEGNEVEZES from RAKTAR)")),
            Tartalom(MainConnection, QStringLiteral("(select ID, MEGNEVEZES from RAKTAR)")));
  EXPECT_EQ(Szoveg(cel, QStringLiteral("select string_agg(ID::text, ',' order by ID) from RAKTAR")), QStringLiteral("1,2,5"));
  // The identity goes on after the copied ids.
  Sql(cel, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Új')"));
  EXPECT_EQ(SqlSzam(cel, QStringLiteral("select max(ID) from RAKTAR")), 6);
  // All groups are in one table, but just the box for type P was ticked, so the T and SZ rows stay
  // behind.
  EXPECT_EQ(Szoveg(cel, QStringLiteral("select string_agg(MEGNEVEZES, ',') from CSOPORTOK")), QStringLiteral("Viszonteladók"));
  EXPECT_EQ(Szoveg(cel, QStringLiteral("select ERTEK from BEALLITASOK where CIM='CEG_CIM'")), QStringLiteral("Fő utca 1."));
  // Settings are copied except for 'Build', which belongs to the database itself, and the
  // NAVONLINE- ones: the source has NAVONLINE-USER and the copy must not.
  EXPECT_EQ(SqlSzam(cel, QStringLiteral("select count(*) from BEALLITASOK where CIM='Build' or CIM like 'NAVONLINE-%'")), 0);
  // The rows start their own count of changes in the new company, so BUILDNO is 0 throughout.
  EXPECT_EQ(SqlSzam(cel, QStringLiteral("select sum(BUILDNO) from RAKTAR")), 0);
}

TEST_F(Adatatvetel, FailedTablesLeaveTheirDependentsOut) {
  // A source table with a column the new database does not have is not copied.
  Sql(MainConnection, QStringLiteral("alter table RAKTAR add REGI_MEZO int"));
  // The product is marked as made of components and has a gross price with four decimals, to see
  // which of the two arrives unchanged.
  Sql(MainConnection, QStringLiteral("insert into TERMEK (MEGNEVEZES, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, BRUTTOAR, "
                                     "BRUTTOAR2, BRUTTOAR3, BRUTTOAR4, OSSZETEVOKBOL) "
                                     "values ('Csomag', 'db', 100.5, 0, 0, 0, 127.6350, 0, 0, 0, 'T')"));
  auto ablak = masolasra({&TCegekModForm::CBTablaRaktar, &TCegekModForm::CBTablaTERMEK, &TCegekModForm::CBTablaAFAKULCS,
                          &TCegekModForm::CBTablaCSOPORTOKT, &TCegekModForm::CBTablaDEVIZANEM,
                          &TCegekModForm::CBTablaBEALLITASOK, &TCegekModForm::CBTablaFIZMOD,
                          &TCegekModForm::CBTablaSZALLITOIPROFIL});
  ASSERT_EQ(mentes(*ablak, QStringLiteral("Cél")), int(QDialog::Accepted));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az átvenni kívánt RAKTAR tábla adatstruktúrája elavult vagy nem "
                                                        "megfelelő, ezért annak tartalma nem vehető át!")});
  const QString cel = Kapcsolodas(CegAdatbazis(ablak->MentettCegID));
  // The warehouses stay empty, not half filled.
  EXPECT_EQ(SqlSzam(cel, QStringLiteral("select count(*) from RAKTAR")), 0);
  // The product itself is copied with its price to the last decimal, but the component mark
  // arrives as null, shown here as "-".
  EXPECT_EQ(Szoveg(cel, QStringLiteral("select MEGNEVEZES || '/' || BRUTTOAR || '/' || coalesce(OSSZETEVOKBOL, '-') from TERMEK")),
            QStringLiteral("Csomag/127.6350/-"));
}

class CegekAblak : public CegekTeszt {
 protected:
  // Béta gets id 1 and Alfa id 2. Alfa, created last, is the company in use, and it is also the
  // row selected when the window opens.
  void SetUp() override {
    CegekTeszt::SetUp();
    UjCeg(QStringLiteral("Béta"));
    UjCeg(QStringLiteral("Alfa"));  // the company the user is in
    ablak = std::make_unique<TCegekForm>();
    ablak->show();
    QCoreApplication::processEvents();
  }
  // The window goes before the base class cleans up, in the reverse order of SetUp, because its
  // list is a query on a connection made there.
  void TearDown() override {
    ablak.reset();
    CegekTeszt::TearDown();
  }
  // The names in the order in which the window lists them, so a test sees both content and
  // sorting.
  QStringList nevek() {
    QStringList l;
    for (const TCegAdat& c : ablak->Cegek())
      l << c.CEGNEV;
    return l;
  }
  // Sends a key press that has text but no key code, straight to the grid. The search must
  // therefore go by the text, which also makes letters such as é independent of the keyboard
  // layout.
  void billentyu(const QString& szoveg) {
    QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, szoveg);
    QCoreApplication::sendEvent(ablak->wwDBGrid1, &e);
  }
  std::unique_ptr<TCegekForm> ablak;
};

TEST_F(CegekAblak, ListSortsAndSearches) {
  EXPECT_EQ(nevek(), (QStringList{QStringLiteral("Alfa"), QStringLiteral("Béta")}));
  EXPECT_EQ(ablak->AktualisCeg().CEGNEV, QStringLiteral("Alfa"));
  // Columns are found by their lower-case names, so the test does not depend on their order in the
  // query.
  const int cegnev = ablak->CegekQ->record().indexOf(QStringLiteral("cegnev"));
  // The list opens sorted upwards by name, so a click on the same title turns it round.
  ablak->wwDBGrid1TitleClick(cegnev);
  EXPECT_EQ(nevek(), (QStringList{QStringLiteral("Béta"), QStringLiteral("Alfa")}));
  EXPECT_EQ(ablak->AktualisCeg().CEGNEV, QStringLiteral("Alfa"));  // the selection stays
  // A click on another title starts upwards again, and so does the return to the name, although
  // that column was last sorted downwards.
  ablak->wwDBGrid1TitleClick(ablak->CegekQ->record().indexOf(QStringLiteral("utolsomentes")));
  EXPECT_EQ(ablak->RendezesIrany, QStringLiteral("ASC"));
  ablak->wwDBGrid1TitleClick(cegnev);
  EXPECT_EQ(ablak->RendezesIrany, QStringLiteral("ASC"));
  // A blank does not start a search, so the field stays empty.
  billentyu(QStringLiteral(" "));
  EXPECT_TRUE(ablak->KeresoMezo->text().isEmpty());
  billentyu(QStringLiteral("b"));
  EXPECT_EQ(ablak->KeresoMezo->text(), QStringLiteral("b"));
  // The lower-case b finds "Béta": the search ignores case and moves the selection.
  EXPECT_EQ(ablak->AktualisCeg().CEGNEV, QStringLiteral("Béta"));
  ablak->KeresoMezo->clear();
  billentyu(QStringLiteral("é"));
  EXPECT_EQ(ablak->KeresoMezo->text(), QStringLiteral("é"));
}

// Both columns show their whole titles.
TEST_F(CegekAblak, ColumnTitlesShowWhole) {
  QHeaderView* fejlec = ablak->wwDBGrid1->horizontalHeader();
  for (const char* mezo : {"cegnev", "utolsomentes"}) {
    const int o = ablak->CegekQ->record().indexOf(QString::fromLatin1(mezo));
    // The hint is the width that the whole title needs; a narrower section would cut it off.
    EXPECT_GE(fejlec->sectionSize(o), fejlec->sectionSizeHint(o)) << mezo;
  }
  EXPECT_EQ(ablak->CegekQ->headerData(ablak->CegekQ->record().indexOf(QStringLiteral("utolsomentes")), Qt::Horizontal),
            QStringLiteral("Utolsó mentés dátuma"));
}

// The last backup's time as the program writes every date.
TEST_F(CegekAblak, LastBackupInTheProgramsDateForm) {
  Sql(RendszerConnection, QStringLiteral("update CEGEK set UTOLSOMENTES = '2026-12-29 09:14:00' where CEGNEV = 'Alfa'"));
  // The window from SetUp read the list before the update, so a new one is opened. The assignment
  // also destroys the old one.
  ablak = std::make_unique<TCegekForm>();
  ablak->show();
  const int o = ablak->CegekQ->record().indexOf(QStringLiteral("utolsomentes"));
  // The model gives the raw value and the date is put into its final form by the grid's delegate,
  // so the text is asked from there, as the grid does when painting.
  const auto* megjelenites = qobject_cast<const QStyledItemDelegate*>(ablak->wwDBGrid1->itemDelegate());
  ASSERT_TRUE(megjelenites);
  QStringList szovegek;
  for (int sor = 0; sor < ablak->CegekQ->rowCount(); ++sor)
    szovegek << megjelenites->displayText(ablak->CegekQ->index(sor, o).data(), QLocale());
  // Alfa comes first, with the time down to the minute and the seconds left out. Béta has never
  // been backed up, and its empty value must give an empty text and not a made-up date.
  EXPECT_EQ(szovegek, (QStringList{QStringLiteral("2026.12.29. 09:14"), QString()}));
}

TEST_F(CegekAblak, DeleteRemovesRowsRightsAndDatabase) {
  // The name is read while the company still has its row, as it is needed after the delete.
  const QString beta = CegAdatbazis(1);
  // One right for each company: the delete has to take Béta's and leave Alfa's, hence the count of
  // 1 below.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values "
                                         "(1, 2, 'CEG_BELEPES'), (2, 2, 'CEG_BELEPES')"));
  // The company the user is in: refused before any question.
  ablak->TorlesActExecute();
  EXPECT_TRUE(Ui().kerdesek.empty());
  // Another one in use elsewhere: its rows go, its database stays.
  const QString elfoglalt = Kapcsolodas(beta);
  // Moves the selection to Béta through the search; the command works on the selected row.
  billentyu(QStringLiteral("B"));
  Ui().valaszok = {QMessageBox::Yes};
  ablak->TorlesActExecute();
  EXPECT_EQ(nevek(), QStringList{QStringLiteral("Alfa")});
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from JOGOSULTSAGOK")), 1);
  // The rows are not brought back when the drop fails: the company is gone from the list, its
  // database stays on the server and the user is told.
  EXPECT_TRUE(AdatbazisLetezik(beta));
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("Ez a cég nem törölhető, mert jelenleg is használatban van!"),
                         QStringLiteral("A cég adatbázisának eltávolítása a kiszolgálóról nem sikerült!\r(Ennek lehetséges "
                                        "oka, hogy az adatbázis épp használatban van!)")}));
  KapcsolatBontas(elfoglalt);
  // A new company of the same name gets a database of its own.
  EXPECT_EQ(CegAdatbazisNevKepzes(QStringLiteral("Béta")), beta + QStringLiteral("2"));
}

TEST_F(CegekAblak, BackupDialogsStartInTheUsersDataFolderThenTheLastOneUsed) {
  const QString fajl = Mappa() + QStringLiteral("/alfa.grm");
  Ui().valaszok = {QMessageBox::Yes};
  // The answer given to the next file dialog; the folder of this file is what the program has to
  // remember.
  Ui().fajlValaszok = {fajl};
  ablak->Kivlasztottcgmentse1Click();
  EXPECT_EQ(Ui().fajlKezdopontok,
            std::vector<QString>{AdatMappa() + QStringLiteral("/mentés_qx_lomvaprg_Alfa (qx_lomvaprg_Alfa).grm")});
  // The data folder has to exist by the time the dialog is offered a place in it.
  EXPECT_TRUE(QFileInfo(AdatMappa()).isDir());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A mentés sikeresen befejeződött!")});
  EXPECT_TRUE(QFileInfo::exists(fajl));
  // The restore starts where the backup went.
  Ui().torles();
  // The question is answered with yes but no file is given, so the file dialog counts as
  // cancelled. That ends the restore with the message below, before the database is touched.
  Ui().valaszok = {QMessageBox::Yes};
  ablak->Kivlasztottcgvisszatltse1Click();
  // The folder alone, with no file name suggested: a backup proposes a name, a restore leaves the
  // choice to the user.
  EXPECT_EQ(Ui().fajlKezdopontok, std::vector<QString>{Mappa() + QLatin1Char('/')});
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Visszatöltési folyamat megszakítva!")});
}

// Only the administrator (user 1) opens the companies window or runs its
// commands and the company editor's save, whoever calls them; nothing is
// asked, opened or changed for anyone else.
TEST_F(CegekAblak, EveryCommandRefusesAllButTheAdministrator) {
  const QString nincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");
  // The whole company table before the commands, to be compared with its state after them.
  const QString cegek = Tartalom(RendszerConnection, QStringLiteral("CEGEK"));
  // The window was opened in SetUp under the administrator, so each command has to check the user
  // when it runs and cannot rely on the check at opening.
  Foablak().FelhasznaloID = 2;
  // Selects the company the user is not in. With Alfa selected, the delete would be refused for
  // being in use and would prove nothing about rights.
  billentyu(QStringLiteral("B"));
  TCegekModForm szerkeszto;
  szerkeszto.ModositandoCegID = 0;
  szerkeszto.show();
  QCoreApplication::processEvents();
  // A valid, unused name, so that the missing right is the one reason left for refusing the save.
  szerkeszto.DBCegekCegnev->setText(QStringLiteral("Gamma"));
  // The names serve just to tell in a failure message which command let the user through.
  const std::pair<const char*, std::function<void()>> parancsok[] = {
      {"CegekKarbantartasa", [] { CegekKarbantartasa(); }},
      {"UjActExecute", [&] { ablak->UjActExecute(); }},
      {"ModositActExecute", [&] { ablak->ModositActExecute(); }},
      {"TorlesActExecute", [&] { ablak->TorlesActExecute(); }},
      {"Kivlasztottcgmentse1Click", [&] { ablak->Kivlasztottcgmentse1Click(); }},
      {"Teljesrendszersszescgmentse1Click", [&] { ablak->Teljesrendszersszescgmentse1Click(); }},
      {"Kivlasztottcgvisszatltse1Click", [&] { ablak->Kivlasztottcgvisszatltse1Click(); }},
      {"Teljesrendszervisszatltse1Click", [&] { ablak->Teljesrendszervisszatltse1Click(); }},
      {"AdatbazisMentes", [&] { ablak->AdatbazisMentes(Mappa() + QStringLiteral("/r.grs"), true, QString(), 0); }},
      {"TCegekModForm", [&] { szerkeszto.OKBtn->click(); }},
  };
  for (const auto& [nev, parancs] : parancsok) {
    Ui().torles();
    // Agreeing answers and a file name are prepared for every command, so one that did not check
    // the right would run on and leave a question, a window, a file or a changed row behind.
    Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
    Ui().fajlValaszok = {Mappa() + QStringLiteral("/x.grm")};
    parancs();
    // Exactly one message, so the refusal comes first and is not repeated further in.
    EXPECT_EQ(Ui().szovegek(), QStringList{nincsJog}) << nev;
    EXPECT_TRUE(Ui().kerdesek.empty()) << nev;
    EXPECT_TRUE(Ui().megnyitottAblakok.empty()) << nev;
  }
  EXPECT_EQ(Tartalom(RendszerConnection, QStringLiteral("CEGEK")), cegek);
  EXPECT_TRUE(AdatbazisLetezik(CegAdatbazis(1)));
  // The pattern covers both backup endings used above, .grm for one company and .grs for the whole
  // system.
  EXPECT_TRUE(QDir(Mappa()).entryList({QStringLiteral("*.gr?")}, QDir::Files).isEmpty());
}
