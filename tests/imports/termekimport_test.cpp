// The product import on real workbooks: new products with their checks and
// conversions, the empty range, files that are no workbook, a write that
// fails late, and an update that changes only the mapped fields.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include "common/beallitasok.h"
#include "common/importcella.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "imports/termekimport.h"
#include "platform/db/lekerdezes.h"
#include "tests/imports/importteszt.h"

// Each test drives the real wizard form through helpers of the base fixture. Ellenorzes takes the
// form, a workbook, the first and last sheet row, the field-to-column pairs and, for updates, the
// identifier's column, and is true once the preview page (index 3) is reached. Naplo then gives
// the lines logged by that check run, Iras carries out the write, and Sorok reads the stored rows
// back with the fields joined by "|". Refused cells therefore show up in the log and accepted ones
// in the database.
class TermekImportTeszt : public ImportTeszt {
 protected:
  void SetUp() override {
    ImportTeszt::SetUp();
    // The code ban has to be on before a check run, because the refusals of B5 and B8 in the first
    // test depend on it. Both settings are written after the base SetUp, which has to run first.
    BeallitasIr(QStringLiteral("Azonos termékkód tiltás"), QStringLiteral("1"));
    BeallitasIr(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Beszerzési ár alapján"));
    // New products are later picked out with id >= elsoUj. The bound is taken before any import,
    // so the products already stored fall below it, and a gap in the id sequence does no harm.
    elsoUj = SqlSzam(MainConnection, QStringLiteral("select max(id) from termek")) + 1;
  }
  QString termekek() {
    // A fingerprint of the product table, compared before and after a write that must change
    // nothing. The coalesce is needed because a null code would turn the whole concatenation null,
    // and string_agg skips nulls, so that product would drop out of the text. The order by inside
    // the aggregate keeps two readings of the same rows equal.
    return QStringLiteral("select count(*), sum(id), string_agg(megnevezes || coalesce(termekkod,'') || nettoar, ',' "
                          "order by id) from termek");
  }
  int elsoUj = 0;
};

// Warranty units, markups shown as percentages or typed with "%", the code
// ban against stored codes and earlier rows, the default VAT key's gross
// prices, groups made by name and a foreign name as a translation.
TEST_F(TermekImportTeszt, NewProductsAreCheckedConvertedAndWritten) {
  // Sheet row 1 holds the headings, so the products sit in rows 2 to 8. The closing {6} makes the
  // column with index 6 (G, counted from 0) show its numbers as percentages: 0.3 in G2 means 30,
  // while 150 in G4 means 15000 and is refused. The text "30%" in G3 is no number and keeps its
  // own value.
  const QString fajl = Munkafuzet(
      {{QStringLiteral("Név"), QStringLiteral("Kód"), QStringLiteral("Mee"), QStringLiteral("Ár"), QStringLiteral("ÁFA"),
        QStringLiteral("Garancia"), QStringLiteral("Haszon"), QStringLiteral("Csoport"), QStringLiteral("Angol")},
       {QStringLiteral("Alma"), QStringLiteral("A-1"), QStringLiteral("kg"), 100, QStringLiteral("27%"),
        QStringLiteral("3 év"), 0.3, QStringLiteral("Gyümölcs"), QStringLiteral("Apple")},
       {QStringLiteral("Körte"), QStringLiteral("A-2"), QStringLiteral("db"), 200, QStringLiteral("5%"),
        QStringLiteral("18 hónap"), QStringLiteral("30%")},
       {QStringLiteral("Szilva"), QStringLiteral("A-3"), QStringLiteral("db"), 300, 27, QStringLiteral("45 NAP"), 150},
       {QStringLiteral("Barack"), QStringLiteral("A-1"), QStringLiteral("db"), 1, QStringLiteral("27%")},
       {QStringLiteral("Meggy"), QStringLiteral("A-5"), QStringLiteral("db"), 1000, QStringLiteral("27%"),
        QStringLiteral("1200 nap")},
       {QString(), QStringLiteral("A-7"), QStringLiteral("db"), 1, QStringLiteral("27%")},
       {QStringLiteral("Csavar 2"), QStringLiteral("92804357"), QStringLiteral("db"), 1, QStringLiteral("27%")}},
      {6});
  TTermekImportForm w;
  w.show();
  w.IdegenOszlopok[2] = QStringLiteral("I");
  ASSERT_TRUE(Ellenorzes(w, fajl, 2, 8,
                         {{QStringLiteral("Megnevezes"), QStringLiteral("A")},
                          {QStringLiteral("Termekkod"), QStringLiteral("B")},
                          {QStringLiteral("Mee"), QStringLiteral("C")},
                          {QStringLiteral("Ear1"), QStringLiteral("D")},
                          {QStringLiteral("Afakulcs"), QStringLiteral("E")},
                          {QStringLiteral("Garancia"), QStringLiteral("F")},
                          {QStringLiteral("Haszonkulcs"), QStringLiteral("G")},
                          {QStringLiteral("Csoport1"), QStringLiteral("H")}}));
  // Two outcomes have to be told apart. A bad markup (G4) or warranty (F6) logs one line and the
  // product is still imported without that value. A repeated code or a missing name logs the cell
  // and then a second line saying that the row is left out. B5 clashes with A-1 from row 2 of the
  // same sheet, B8 with a code already stored.
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (G4): érvénytelen haszonkulcs!"),
                                   QStringLiteral("Hibás cella (B5): már létező termékkód!"),
                                   QStringLiteral("A táblázat 5. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (F6): érvénytelen garancia (határérték 0-999)!"),
                                   QStringLiteral("Hibás cella (A7): hiányzó/érvénytelen megnevezés!"),
                                   QStringLiteral("A táblázat 7. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (B8): már létező termékkód!"),
                                   QStringLiteral("A táblázat 8. sora hiba miatt kihagyva!")}));
  // Seven rows were read and rows 5, 7 and 8 were left out, so four remain for the preview.
  EXPECT_EQ(w.ImportFolyamatjelzo->text(), QStringLiteral("4 sor megtekintése:"));
  ASSERT_TRUE(Iras(w));
  // Gross follows from net and the VAT key: 100 at 27% gives 127, 200 at 5% gives 210. The key is
  // found from the text "27%" as well as from the number 27 in Szilva's row. A warranty is stored
  // as a unit letter and a number, whatever the case of the unit: "3 év" becomes E3, "18 hónap"
  // H18 and "45 NAP" N45, while the refused 1200 days leave it empty. The group is looked up with
  // tipus 'T1', so a group created under another type would show as empty here.
  EXPECT_EQ(Sorok(QStringLiteral("select megnevezes, termekkod, mee, round(nettoar), round(bruttoar), "
                                 "(select rovidnev from afakulcs a where a.id=t.afakod), coalesce(garancia,''), "
                                 "haszonkulcs, (select megnevezes from csoportok c where c.id=t.csoport1 and "
                                 "c.tipus='T1'), keszletkezeles, buildno from termek t where id>=") +
                QString::number(elsoUj) + QStringLiteral(" order by id")),
            (QStringList{QStringLiteral("Alma|A-1|kg|100|127|27%|E3|30|Gyümölcs|T|0"),
                         QStringLiteral("Körte|A-2|db|200|210|5%|H18|30||T|0"),
                         QStringLiteral("Szilva|A-3|db|300|381|27%|N45|0||T|0"),
                         QStringLiteral("Meggy|A-5|db|1000|1270|27%||0||T|0")}));
  EXPECT_EQ(Sorok(QStringLiteral("select f.nyelvid, f.megnevezes, t.megnevezes from forditastorzs f join termek t on "
                                 "t.id=f.forrasid where f.tipus='T'")),
            QStringList{QStringLiteral("2|Apple|Alma")});
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Az adatok beemelése befejeződött!"));
}

// An old .xls workbook: its cells shown as percentages read as the percent,
// as in .xlsx; plain numbers and typed "%" texts as they stand.
TEST_F(TermekImportTeszt, MarkupsOfAnOldXlsWorkbook) {
  const QString fajl = XlsMunkafuzet({{QStringLiteral("Név"), QStringLiteral("Mee"), QStringLiteral("Haszon")},
                                      {QStringLiteral("Alma"), QStringLiteral("kg"), 0.3},
                                      {QStringLiteral("Körte"), QStringLiteral("db"), 0.125}},
                                     {2});
  const QString sima = m_mappa.filePath(QStringLiteral("sima.xls"));
  // The second XlsMunkafuzet call below writes its workbook under the same path again, so the
  // first one has to be moved aside or it would be overwritten.
  QFile::rename(fajl, sima);
  // No percentage column is given here, so 25 stays 25. The typed text has a decimal comma and
  // reads as 12.5. There is no heading row either, which is why this file is read from row 1.
  XlsMunkafuzet({{QStringLiteral("Szilva"), QStringLiteral("db"), 25},
                 {QStringLiteral("Meggy"), QStringLiteral("db"), QStringLiteral("12,5%")}});
  // The order of the two files fixes the order of the new ids, and the query after the loop relies
  // on it: Alma and Körte from the renamed file, then Szilva and Meggy. Each file gets a fresh
  // form, so no mapping or log is carried over.
  for (const auto& [f, elso, utolso] : {std::tuple{sima, 2, 3}, std::tuple{fajl, 1, 2}}) {
    TTermekImportForm w;
    ASSERT_TRUE(Ellenorzes(w, f, elso, utolso,
                           {{QStringLiteral("Megnevezes"), QStringLiteral("A")},
                            {QStringLiteral("Mee"), QStringLiteral("B")},
                            {QStringLiteral("Haszonkulcs"), QStringLiteral("C")}}));
    EXPECT_TRUE(Naplo(w).isEmpty()) << Naplo(w).join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(Iras(w));
  }
  EXPECT_EQ(Sorok(QStringLiteral("select megnevezes, haszonkulcs from termek where id>=") + QString::number(elsoUj) +
                  QStringLiteral(" order by id")),
            (QStringList{QStringLiteral("Alma|30"), QStringLiteral("Körte|12.5"), QStringLiteral("Szilva|25"),
                         QStringLiteral("Meggy|12.5")}));
}

// The preview paints the row last moved to in the user's current-row colour
// with black text; white turns the marking off.
TEST_F(TermekImportTeszt, PreviewMarksTheCurrentRow) {
  const QString fajl = Munkafuzet({{QStringLiteral("Alma"), QStringLiteral("kg")},
                                   {QStringLiteral("Körte"), QStringLiteral("db")},
                                   {QStringLiteral("Szilva"), QStringLiteral("db")}});
  // Asks the grid's model for the colour rather than looking at pixels. The column is that of the
  // current cell at the moment of the call, so the same helper works before and after the cursor
  // moves.
  const auto hatter = [](const TTermekImportForm& w, int sor) {
    return w.wwDBGrid1->model()->index(sor, w.wwDBGrid1->currentIndex().column()).data(Qt::BackgroundRole);
  };
  // The colour value keeps red in its lowest byte: 0x00FFFF is red FF, green FF and blue 00, which
  // is the yellow expected below. Read as RRGGBB the same number would be cyan.
  for (const int szin : {0x00FFFF, 0xFFFFFF}) {
    Szinek().SzinAktualisSor = szin;
    TTermekImportForm w;
    ASSERT_TRUE(Ellenorzes(w, fajl, 1, 3,
                           {{QStringLiteral("Megnevezes"), QStringLiteral("A")}, {QStringLiteral("Mee"), QStringLiteral("B")}}));
    ASSERT_EQ(w.wwDBGrid1->currentIndex().row(), 0);
    // With the marking off the model must return no colour at all, an invalid QVariant, and not a
    // white one.
    const QVariant jelolt = szin == 0xFFFFFF ? QVariant() : QVariant(QColor(Qt::yellow));
    EXPECT_EQ(hatter(w, 0), jelolt) << szin;
    w.wwDBGrid1->setFocus();
    QTest::keyClick(w.wwDBGrid1, Qt::Key_Down);
    QTest::keyClick(w.wwDBGrid1, Qt::Key_Down);
    // Two presses of Down take the cursor from row 0 to row 2. The row it left must lose its
    // colour, otherwise visited rows would stay marked.
    EXPECT_EQ(hatter(w, 0), QVariant());
    EXPECT_EQ(hatter(w, 2), jelolt);
    EXPECT_EQ(w.wwDBGrid1->model()->index(2, 0).data(Qt::ForegroundRole),
              szin == 0xFFFFFF ? QVariant() : QVariant(QColor(Qt::black)));
  }
  Szinek().SzinAktualisSor = 0xFFFFFF;
}

// The percentage readings: a cell shown as a percentage holds the fraction,
// a typed "%" the percent itself.
TEST(ImportCellaTeszt, PercentagesFromCellsAndTexts) {
  // The flag in Cella says that the cell is shown as a percentage. It matters for numbers: 0.3
  // with the flag gives 30, and 30.0 without it also gives 30. Texts are read with a decimal comma
  // and with a blank before the sign, so "12,5 %" gives 12.5. A word and an empty cell must return
  // false.
  const struct {
    Cella cella;
    bool olvashato;
    double ertek;
  } esetek[] = {{{CellaTipus::Szam, 0.3, true}, true, 30},
                {{CellaTipus::Szam, 30.0, false}, true, 30},
                {{CellaTipus::Szoveg, QStringLiteral("30%"), false}, true, 30},
                {{CellaTipus::Szoveg, QStringLiteral("12,5 %"), false}, true, 12.5},
                {{CellaTipus::Szoveg, QStringLiteral("sok"), false}, false, 0},
                {{CellaTipus::Ures, QVariant(), false}, false, 0}};
  for (const auto& e : esetek) {
    double v = 0;
    EXPECT_EQ(ImportCellaSzazalek(e.cella, v), e.olvashato) << e.cella.ertek.toString().toStdString();
    // The output value is compared just for readable cells. For the others the return value is the
    // whole contract, and callers should not count on what v holds.
    if (e.olvashato)
      EXPECT_DOUBLE_EQ(v, e.ertek);
  }
}

// First row above last reads nothing and the write refuses; files that are
// no workbook (a text under .xls, the reader's hostile files) stop step 1.
TEST_F(TermekImportTeszt, EmptyRangeAndUnreadableFilesWriteNothing) {
  // Taken before any of the forms below exists and compared at the very end, so a single
  // comparison covers the empty range and all four unreadable files.
  const QString elotte = Sorok(termekek()).join(QString());
  {
    TTermekImportForm w;
    // The range runs from row 2 to row 1. That is not an error for the check run: the wizard still
    // reaches the preview, with an empty log and the reason in the progress label.
    ASSERT_TRUE(Ellenorzes(w, Munkafuzet({{QStringLiteral("Alma"), QStringLiteral("db")}}), 2, 1,
                           {{QStringLiteral("Megnevezes"), QStringLiteral("A")}}));
    EXPECT_TRUE(Naplo(w).isEmpty());
    EXPECT_EQ(w.ImportFolyamatjelzo->text(), QStringLiteral("A táblázat egyetlen beemelhető sort sem tartalmaz!"));
    // The messages gathered so far are cleared, so the list below holds just what this click on
    // Next shows. Next on the preview starts the write, and with no rows it must stop before it
    // asks the user anything, hence the empty list of questions.
    Ui().torles();
    w.TovabbBtnClick();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A táblázat egyetlen beemelhető sort sem tartalmaz!")});
    EXPECT_TRUE(Ui().kerdesek.empty());
  }
  const QString hibas = QStringLiteral(LOMVARA_HIBAS_FAJLOK "/");
  // The first file is semicolon-separated text written on the spot under an .xls name. The other
  // three come from a folder whose path is compiled in through a macro.
  for (const QString& fajl : {Fajl(QStringLiteral("szoveg.xls"), "Név;Mee\nAlma;db\n"), hibas + QStringLiteral("bomba.xlsx"),
                              hibas + QStringLiteral("difat_hurok.xls"), hibas + QStringLiteral("entitas.xlsx")}) {
    Ui().torles();
    TTermekImportForm w;
    // No field pairs are needed, since opening the workbook already fails on the first page (index
    // 0). Every one of these files has to give the same single message, whatever is wrong inside
    // it.
    EXPECT_FALSE(Ellenorzes(w, fajl, 1, 5, {}));
    EXPECT_EQ(w.PageControl1->currentIndex(), 0) << fajl.toStdString();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott fájl nem Excel (XLS) formátumú!")});
  }
  EXPECT_EQ(Sorok(termekek()).join(QString()), elotte);
}

// A constraint failing on the 60th row rolls the whole write back.
TEST_F(TermekImportTeszt, LateFailureLeavesProductsUnchanged) {
  // The constraint sits on the product table and not on the working table of the check run. All 60
  // rows therefore pass the check, as SorokSzama shows, and the failure comes in the write, after
  // 59 rows that the table would accept.
  Sql(MainConnection, QStringLiteral("alter table termek add constraint teszt_rossz check (megnevezes <> 'Rossz')"));
  QList<QVariantList> sorok;
  for (int i = 1; i <= 60; ++i)
    sorok << QVariantList{i == 60 ? QStringLiteral("Rossz") : QStringLiteral("Termék %1").arg(i)};
  const QString elotte = Sorok(termekek()).join(QString());
  TTermekImportForm w;
  ASSERT_TRUE(Ellenorzes(w, Munkafuzet(sorok), 1, 60, {{QStringLiteral("Megnevezes"), QStringLiteral("A")}}));
  EXPECT_EQ(w.SorokSzama(), 60);
  EXPECT_FALSE(Iras(w));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!"));
  // A message box waits for the user, and one opened inside a transaction would hold its locks all
  // that time. The counter must stay 0, so the failure is reported after the rollback.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Sorok(termekek()).join(QString()), elotte);
  EXPECT_EQ(w.PageControl1->currentIndex(), 3) << "the preview stays";
}

// Update by product code, only price level 1 mapped: its gross follows from
// the stored VAT key, the other levels and fields stay, BUILDNO goes up; a
// code found nowhere leaves its row out.
TEST_F(TermekImportTeszt, UpdateChangesOnlyTheMappedFields) {
  // Level 2 gets values that the sheet does not mention (50 net, 63.5 gross at 27%). If the update
  // wrote unmapped fields too, these would be overwritten and the last query would show it.
  Sql(MainConnection, QStringLiteral("update termek set nettoar2=50, bruttoar2=63.5 where termekkod='92804357'"));
  const QString fajl = Munkafuzet({{QStringLiteral("Kód"), QStringLiteral("Ár")},
                                   {QStringLiteral("92804357"), 4000},
                                   {QStringLiteral("NINCS-ILYEN"), 1}});
  TTermekImportForm w;
  // "M" switches the wizard from adding products to updating them, and the window title checked
  // below follows from it. The tests set it before show().
  w.ImportMod = QStringLiteral("M");
  w.show();
  // Index 2 picks the product code as the identifier. The column that holds it is the last
  // argument of Ellenorzes, "A", and is not one of the mapped fields.
  w.TermekAzonCombo->setCurrentIndex(2);
  ASSERT_TRUE(Ellenorzes(w, fajl, 2, 3, {{QStringLiteral("Ear1"), QStringLiteral("B")}}, QStringLiteral("A")));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Meglévő tételek adatainak frissítése"));
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (A3): azonosító alapján nem található termék!"),
                                   QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
  ASSERT_TRUE(Iras(w));
  // Just the net price 4000 came from the sheet. The gross 5080 is 4000 x 1.27 with the product's
  // stored VAT key, and the name and unit are the stored ones.
  EXPECT_EQ(Sorok(QStringLiteral("select megnevezes, mee, round(nettoar), round(bruttoar), round(nettoar2), "
                                 "round(bruttoar2,1), buildno from termek where termekkod='92804357'")),
            QStringList{QStringLiteral("Csavar|kg|4000|5080|50|63.5|1")});
}

// Values past the limits of every outside field: a NUL in a name, a price,
// minimum stock or deposit fee of 10^15 or more (as a number or as a text)
// leave their row out with a bad-cell line; a packaging quantity of 1e308 is
// a bad packaging. Nothing of those rows is stored.
TEST_F(TermekImportTeszt, ValuesPastTheLimitsAreRefused) {
  BeallitasIr(QStringLiteral("Betetdij szamolasa"), QStringLiteral("1"));
  // One limit is tested per row, in columns A to F, and the empty strings keep the later cells in
  // their columns. The last row is sound, so the test also shows that a refused row does not stop
  // the ones after it.
  const QString fajl = XlsMunkafuzet({{QStringLiteral("Al") + QChar(0) + QStringLiteral("ma"), QStringLiteral("kg"), 100},
                                      {QStringLiteral("Körte"), QStringLiteral("db"), 1e16},
                                      {QStringLiteral("Szilva"), QStringLiteral("db"), 100, 1e308},
                                      {QStringLiteral("Meggy"), QStringLiteral("db"), 100, QString(), QStringLiteral("1e300")},
                                      {QStringLiteral("Barack"), QStringLiteral("db"), 100, QString(), QString(),
                                       QStringLiteral("1e308 liter")},
                                      {QStringLiteral("Dió"), QStringLiteral("db"), 100}});
  TTermekImportForm w;
  ASSERT_TRUE(Ellenorzes(w, fajl, 1, 6,
                         {{QStringLiteral("Megnevezes"), QStringLiteral("A")},
                          {QStringLiteral("Mee"), QStringLiteral("B")},
                          {QStringLiteral("Ear1"), QStringLiteral("C")},
                          {QStringLiteral("Minkeszlet"), QStringLiteral("D")},
                          {QStringLiteral("Betetdij"), QStringLiteral("E")},
                          {QStringLiteral("Kiszereles"), QStringLiteral("F")}}));
  // The limit is formatted with the program's own function, so the expected text has the same
  // digit grouping as the message.
  const QString tulNagy = QStringLiteral("túl nagy szám (abszolút értéke kisebb kell legyen, mint ") +
                          SzamFormazas(1e15, 0) + QStringLiteral(")!");
  // A required field gives two cell lines, one for the character or number refused and one for the
  // name or price that is now missing. Minimum stock and deposit fee are optional, yet a number
  // too large there still leaves the row out. The packaging in F5 costs the row nothing but that
  // field, so no line about leaving out row 5 follows.
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (A1): nem megengedett vezérlőkaraktert (NUL) tartalmaz!"),
                                   QStringLiteral("Hibás cella (A1): hiányzó/érvénytelen megnevezés!"),
                                   QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (C2): ") + tulNagy,
                                   QStringLiteral("Hibás cella (C2): hiányzó/érvénytelen nettó egységár!"),
                                   QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (D3): ") + tulNagy,
                                   QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (E4): ") + tulNagy,
                                   QStringLiteral("A táblázat 4. sora hiba miatt kihagyva!"),
                                   QStringLiteral("Hibás cella (F5): érvénytelen kiszerelési mennyiség!")}));
  ASSERT_TRUE(Iras(w));
  // Barack was kept, but its packaging unit is empty: with the quantity refused, "liter" is not
  // stored on its own either. The cast to float8 prints the fee as a plain 0, whatever scale the
  // column has.
  EXPECT_EQ(Sorok(QStringLiteral("select megnevezes, minkeszlet, betetdij::float8, coalesce(kiszerelesmee, '') from "
                                 "termek where id>=") +
                  QString::number(elsoUj) + QStringLiteral(" order by id")),
            (QStringList{QStringLiteral("Barack|0|0|"), QStringLiteral("Dió|0|0|")}));
}

// A database error in the middle of a check run (here the document line
// table refuses a line without a serial number after 200 lines were read)
// leaves the wizard with its message in the log and nothing in the working
// table.
TEST_F(TermekImportTeszt, FailingCheckRunLeavesNoWorkingRows) {
  QList<QVariantList> sorok;
  for (int i = 1; i <= 250; ++i)
    sorok << QVariantList{QStringLiteral("Termék %1").arg(i), QStringLiteral("db")};
  TTermekImportForm w;
  w.show();
  // The working table takes the name column's check of its own.
  Sql(MainConnection, QStringLiteral("create or replace function teszt_rossz_munka() returns event_trigger language "
                                     "plpgsql as $$ begin if exists (select 1 from pg_class where relname = 'temptermek' "
                                     "and relpersistence = 't') then execute 'alter table pg_temp.temptermek add "
                                     "constraint teszt_munka check (megnevezes <> ''Termék 230'')'; end if; end $$"));
  // The working table is created during the check run, so its constraint cannot be added
  // beforehand. The trigger fires after each CREATE TABLE and adds it as soon as a temporary
  // temptermek exists. The ALTER TABLE it runs has another tag, so the trigger does not call
  // itself. The insert of "Termék 230" then fails with 229 rows already read.
  Sql(MainConnection, QStringLiteral("create event trigger teszt_munka on ddl_command_end when tag in ('CREATE TABLE') "
                                     "execute function teszt_rossz_munka()"));
  // The result is kept in a variable and tested further down. The event trigger acts on the whole
  // database, and an ASSERT here could leave the test before the trigger is dropped.
  const bool negyedik = Ellenorzes(w, Munkafuzet(sorok), 1, 250,
                                   {{QStringLiteral("Megnevezes"), QStringLiteral("A")},
                                    {QStringLiteral("Mee"), QStringLiteral("B")}});
  Sql(MainConnection, QStringLiteral("drop event trigger teszt_munka"));
  EXPECT_TRUE(negyedik);
  ASSERT_FALSE(Naplo(w).isEmpty());
  // Just the fixed beginning of the line is compared, since the rest tells the cause of the
  // failure.
  EXPECT_TRUE(Naplo(w).last().startsWith(QStringLiteral("A táblázat beolvasása hiba miatt megszakadt: ")))
      << Naplo(w).last().toStdString();
  // The 229 rows before the bad one must be gone as well, otherwise a later write could import
  // part of the sheet. A temporary table is visible only to its own session, so the count has to
  // run on the form's connection.
  EXPECT_EQ(Sorok(QStringLiteral("select count(*) from temptermek")), QStringList{QStringLiteral("0")});
  EXPECT_EQ(w.SorokSzama(), 0);
}

// An update of price levels 1 and 2 whose level-2 cell is past the level's
// range keeps the stored level 2 (a new product gets 0), with its bad-row
// line.
TEST_F(TermekImportTeszt, UpdateKeepsAStoredLevelWhoseCellIsOutOfRange) {
  Sql(MainConnection, QStringLiteral("update termek set nettoar2=50, bruttoar2=63.5 where termekkod='92804357'"));
  TTermekImportForm w;
  w.ImportMod = QStringLiteral("M");
  w.show();
  w.TermekAzonCombo->setCurrentIndex(2);
  // 2e11 is well under the general limit of 1e15, so the cell itself reads as a number. It is the
  // range of the price level that refuses it, which is why the log speaks of a bad row and not of
  // a bad cell. The row stays in, and level 1 is still updated from 4000.
  ASSERT_TRUE(Ellenorzes(w, Munkafuzet({{QStringLiteral("92804357"), 4000, 2e11}}), 1, 1,
                         {{QStringLiteral("Ear1"), QStringLiteral("B")}, {QStringLiteral("Ear2"), QStringLiteral("C")}},
                         QStringLiteral("A")));
  EXPECT_EQ(Naplo(w), QStringList{QStringLiteral("Hibás sor (1): túl nagy 2. egységár!")});
  ASSERT_TRUE(Iras(w));
  EXPECT_EQ(Sorok(QStringLiteral("select round(nettoar), round(bruttoar), round(nettoar2), round(bruttoar2,1) from "
                                 "termek where termekkod='92804357'")),
            QStringList{QStringLiteral("4000|5080|50|63.5")});
}

// Another workstation changes the product between the check run and the
// write (its VAT key, or a price level the sheet does not map): the write
// refuses naming it and puts nothing back; a check run read afresh writes.
TEST_F(TermekImportTeszt, UpdateRefusesAProductChangedSinceTheCheck) {
  // The change has to come from a second database session, as it would from another machine, so
  // that it is committed independently of the form's own connection.
  const QString masik = QStringLiteral("MasikMunkaallomas");
  ASSERT_TRUE(KapcsolatMegnyitas(masik, CegKapcsolatAdatok()));
  const QString fajl = Munkafuzet({{QStringLiteral("92804357"), 4000}});
  // Neither change touches the mapped net price. The VAT key matters because the gross is worked
  // out from it; level 2 shows that a change in a field outside the sheet counts as well.
  const std::pair<const char*, const char*> valtozasok[] = {
      {"VAT key", "afakod=(select id from afakulcs where rovidnev='5%')"}, {"level 2", "nettoar2=70, bruttoar2=88.9"}};
  for (const auto& [nev, valtozas] : valtozasok) {
    SCOPED_TRACE(nev);
    Ui().torles();
    TTermekImportForm w;
    w.ImportMod = QStringLiteral("M");
    w.show();
    w.TermekAzonCombo->setCurrentIndex(2);
    ASSERT_TRUE(Ellenorzes(w, fajl, 1, 1, {{QStringLiteral("Ear1"), QStringLiteral("B")}}, QStringLiteral("A")));
    // Runs after the check run and before the write, which is the gap under test. BUILDNO is
    // raised along with the change, just as the import's own update raises it.
    Lekerdezes(masik).ExecSQL(QStringLiteral("update termek set ") + QLatin1String(valtozas) +
                              QStringLiteral(", buildno=buildno+1 where termekkod='92804357'"));
    // The state after the other user's change is what has to survive. A comparison with the state
    // before it would let a write pass that puts the old values back.
    const QString utana = Sorok(QStringLiteral("select afakod, nettoar, bruttoar, nettoar2, bruttoar2, buildno from "
                                               "termek where termekkod='92804357'"))
                              .join(QString());
    EXPECT_FALSE(Iras(w));
    // The last two messages are compared: first the one naming the product, then the general one
    // about the broken-off write.
    EXPECT_EQ(Ui().szovegek().mid(Ui().szovegek().size() - 2),
              (QStringList{QStringLiteral("A(z) „Csavar” adatait a táblázat ellenőrzése óta egy másik felhasználó "
                                          "módosította! Ismételje meg a táblázat beolvasását!"),
                           QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!")}));
    EXPECT_EQ(Sorok(QStringLiteral("select afakod, nettoar, bruttoar, nettoar2, bruttoar2, buildno from termek where "
                                   "termekkod='92804357'"))
                  .join(QString()),
              utana);
    // Back to the fields and Next read it again: the write then goes through.
    w.VisszaBtnClick();
    w.VisszaBtnClick();
    w.TovabbBtnClick();
    // Index 3 is the preview again. This check run has seen the other user's values, so the same
    // sheet that was refused a moment ago can now be written.
    ASSERT_EQ(w.PageControl1->currentIndex(), 3);
    EXPECT_TRUE(Iras(w));
  }
  KapcsolatBontas(masik);
  // Qt wants no query left on a connection when it is removed. The Lekerdezes above was a
  // temporary that ended with its statement, so none is open by now.
  QSqlDatabase::removeDatabase(masik);
  // Net 4000 comes from the sheet, and the 70 is the other user's level 2, which the repeated
  // import left alone.
  EXPECT_EQ(Sorok(QStringLiteral("select round(nettoar), round(nettoar2) from termek where termekkod='92804357'")),
            QStringList{QStringLiteral("4000|70")});
}
