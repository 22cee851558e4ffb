// The product and partner registers on a company database: stock,
// reserved and arriving quantities, the filter conditions with their
// descriptions, the filter dialogs' commit rules, the picker mode, sorting
// and the single instance.
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QApplication>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/nyilvablakok.h"

namespace {

// Texts of a column of the grid, in the grid's row order.
QStringList oszlop(const TNyilvantartasKeret& ablak, const QString& mezo) {
  // The column is looked up by the field name that the model keeps in the header's UserRole, not
  // by the visible title. An unknown field leaves o at -1, so the row loop never starts and the
  // result is empty; a caller that indexes the list needs a field that exists.
  const QAbstractItemModel* m = ablak.wwDBGrid1->model();
  int o = -1;
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == mezo)
      o = i;
  // rowCount() is asked again on each pass, so rows that the model adds while the cells are being
  // read are still visited.
  QStringList l;
  for (int sor = 0; o >= 0 && sor < m->rowCount(); ++sor)
    l << m->index(sor, o).data().toString();
  return l;
}

// Gives the logical column of a field for the grid calls that need a number, such as
// isColumnHidden, or -1 when no header carries the field. It stops at the first match, whereas
// oszlop() keeps the last one.
int oszlopIndex(const TNyilvantartasKeret& ablak, const QString& mezo) {
  const QAbstractItemModel* m = ablak.wwDBGrid1->model();
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == mezo)
      return i;
  return -1;
}

}  // namespace

// Fixture with empty registers and two warehouses. The tests count on ids that start at 1 after
// Urites: warehouse 1 is "Központi", warehouse 2 is "Bolt", and the first group or partner
// inserted has id 1. A row added here would shift those numbers.
class NyilvantartasTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // Every table whose rows could change a list or a quantity is emptied, so each test states its
    // whole data. A test that starts to use a further table has to add it here.
    Urites({QStringLiteral("termek"), QStringLiteral("termek_azonositok"), QStringLiteral("biztetel"),
            QStringLiteral("raktar"), QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"),
            QStringLiteral("szmegrendeles"), QStringLiteral("szmegrendelestetel"), QStringLiteral("csoportok"),
            QStringLiteral("ugyfel")});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Központi"}, {"alapertelmezett", "T"}});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Bolt"}});
  }

  // Inserts a product and returns its id. The name and the unit replace whatever the caller put
  // under those keys. The id is read back as the highest one, which holds as long as nothing else
  // inserts products in between.
  int termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("megnevezes"), nev);
    tovabbi.insert(QStringLiteral("mee"), QStringLiteral("db"));
    // Stock management is defaulted only when the key is absent. A caller that passes the key with
    // a null QVariant therefore gets a product without stock management, as "Szerviz" does in the
    // first test.
    if (!tovabbi.contains(QStringLiteral("keszletkezeles")))
      tovabbi.insert(QStringLiteral("keszletkezeles"), QStringLiteral("T"));
    Sor(QStringLiteral("termek"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  // Adds one stock movement with a signed quantity: 10 is an arrival, -2 an issue. The time is
  // 10:00, so a stock date on the same day shows whether that whole day is counted.
  void mozgas(int termekId, int raktar, double valtozas, const QDate& datum) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"raktarid", raktar}, {"termekid", termekId},
                                     {"termeknev", "x"}, {"mee", "db"}, {"keszletvaltozas", valtozas},
                                     {"datum", QDateTime(datum, QTime(10, 0))}});
  }
  // Inserts a partner and returns the highest id. There are no defaults besides the name, so
  // status, invoicing mode and groups stay null unless given.
  int partner(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("szlanev"), nev);
    Sor(QStringLiteral("ugyfel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }

  // The function given as elotte sets up the window or its filter before the first listing: tests
  // that pass one read the grid straight away, without a rebuild of their own.
  std::unique_ptr<Termekek> termekek(const std::function<void(Termekek&)>& elotte = {}) {
    return NyilvMegnyitas<Termekek>(elotte);
  }
  std::unique_ptr<Partnerek> partnerek() { return NyilvMegnyitas<Partnerek>(); }
};

// Checks the three quantities of one product against warehouse and stock date, with a second
// product that has movements but no stock management. Expected figures follow from the rows below:
// stock is the sum of movements, reserved and arriving come from customer and supplier orders.
TEST_F(NyilvantartasTeszt, StockReservedAndArrivingByWarehouseAndDate) {
  const int csavar = termek(QStringLiteral("Csavar"), {{"minkeszlet", 100}});
  const int szerviz = termek(QStringLiteral("Szerviz"), {{"keszletkezeles", QVariant()}});
  mozgas(csavar, 1, 10, QDate(2024, 1, 10));
  mozgas(csavar, 2, 5, QDate(2024, 3, 1));
  mozgas(csavar, 1, -2, QDate(2024, 3, 1));
  mozgas(szerviz, 1, -1, QDate(2024, 1, 10));
  // Of the two customer orders only the first carries the reservation flag, so 3 counts as
  // reserved and the 50 of the second does not.
  Sor(QStringLiteral("megrendeles"), {{"id", 1}, {"foglalas", "T"}});
  Sor(QStringLiteral("megrendelestetel"), {{"fejid", 1}, {"raktarid", 1}, {"termekid", csavar}, {"mennyiseg", 3}});
  Sor(QStringLiteral("megrendeles"), {{"id", 2}});
  Sor(QStringLiteral("megrendelestetel"), {{"fejid", 2}, {"raktarid", 1}, {"termekid", csavar}, {"mennyiseg", 50}});
  Sor(QStringLiteral("szmegrendeles"), {{"id", 1}});
  Sor(QStringLiteral("szmegrendelestetel"), {{"fejid", 1}, {"raktarid", 2}, {"termekid", csavar}, {"mennyiseg", 7}});
  // The second supplier order has an arrival date, so its 9 pieces are no longer on the way; only
  // the 7 of the first one are.
  Sor(QStringLiteral("szmegrendeles"), {{"id", 2}, {"beerkezett", QDateTime(QDate(2025, 2, 1), {})}});
  Sor(QStringLiteral("szmegrendelestetel"), {{"fejid", 2}, {"raktarid", 2}, {"termekid", csavar}, {"mennyiseg", 9}});

  struct Eset {
    int raktar;
    QDate fordulonap;
    QList<double> csavar;  // stock, reserved, arriving
  };
  // Warehouse 0 stands for all of them: 10 + 5 - 2 = 13. Warehouse 1 has 10 - 2 = 8 and warehouse
  // 2 has 5. On 1 February 2024 just the first movement has happened, so stock is 10, while
  // reserved 3 and arriving 7 stay, as they don't depend on the date. The last case counts the
  // movements of the stock date itself, giving 8 again.
  const Eset esetek[] = {
      {0, {}, {13, 3, 7}},
      {1, {}, {8, 3, 0}},
      {2, {}, {5, 0, 7}},
      {0, QDate(2024, 2, 1), {10, 3, 7}},
      {1, QDate(2024, 3, 1), {8, 3, 0}},
  };
  auto tp = termekek([](Termekek& t) { t.ablak->RaktarID = -1; });
  Termekek& t = *tp;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.raktar);
    // Date and warehouse are both set before the rebuild. The warehouse is chosen through the item
    // data, not the position, so the order of the combo's items doesn't matter.
    TSzuresAblakKeret::DatumBeallitas(t.szuro->fordulonap, e.fordulonap);
    t.ablak->DBComboRaktar->setCurrentIndex(t.ablak->DBComboRaktar->findData(e.raktar));
    t.ablak->Frissites();
    // The name order puts "Csavar" in row 0 and "Szerviz" in row 1, which the fixed indexes 0 and
    // 1 below depend on.
    EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), (QStringList{"Csavar", "Szerviz"}));
    EXPECT_EQ((QStringList{oszlop(*t.ablak, QStringLiteral("MENNYISEG"))[0], oszlop(*t.ablak, QStringLiteral("FOGLALT"))[0],
                           oszlop(*t.ablak, QStringLiteral("ERKEZIK"))[0]}),
              (QStringList{SzamFormazas(e.csavar[0], 2), SzamFormazas(e.csavar[1], 2), SzamFormazas(e.csavar[2], 2)}));
    // Without stock management the three cells are empty, not a formatted zero, although "Szerviz"
    // has a movement of -1.
    for (const char* mezo : {"MENNYISEG", "FOGLALT", "ERKEZIK"})
      EXPECT_EQ(oszlop(*t.ablak, QString::fromLatin1(mezo))[1], QString()) << mezo;
  }
  // The window still shows the last case here. Its tooltip names the stock date but not warehouse
  // 1, so the warehouse choice is not one of the described conditions.
  EXPECT_EQ(t.ablak->windowTitle(), QStringLiteral("Terméknyilvántartás (2 tétel)"));
  EXPECT_TRUE(t.ablak->szurtlistajelzo->isVisible());
  EXPECT_EQ(t.ablak->szurtlistajelzo->toolTip(), QStringLiteral("Szűrőfeltételek:\nfordulónap: 2024.03.01."));
}

// The list is stored in the name order and opened without a sort of its
// own: the order is the collation's, equal names by id, also after the
// second step of a quantity filter. The one-letter flags count in either
// case; a price level is shown only when some product has a price on it.
TEST_F(NyilvantartasTeszt, BuiltInTheNameOrderWithFlagsInEitherCaseAndUsedPriceLevels) {
  // The names mix upper case, lower case and accents, so a plain comparison of character codes
  // would order them differently from the collation. The flag is passed in lower case, which also
  // keeps termek() from adding its own "T".
  for (const char* nev : {"Zab", "csap", "Alma", "ágy", "Cukor", "alma", "Ág", "Alma"})
    termek(QString::fromUtf8(nev), {{"keszletkezeles", "t"}});
  const int kisbetus = termek(QStringLiteral("Dió"), {{"keszletkezeles", "t"}, {"nettoar3", 120}});
  mozgas(kisbetus, 1, 4, QDate(2024, 1, 10));
  Sor(QStringLiteral("megrendeles"), {{"id", 1}, {"foglalas", "t"}});
  Sor(QStringLiteral("megrendelestetel"), {{"fejid", 1}, {"raktarid", 1}, {"termekid", kisbetus}, {"mennyiseg", 3}});
  // The expected order is read from the database with the same ordering instead of being written
  // out, so the test holds under whatever collation the test database has.
  QStringList sorrend = [] {
    QStringList nevek;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select megnevezes from termek order by megnevezes::text,id")); !q.Eof(); q.Next())
      nevek << q.AsString(QStringLiteral("megnevezes"));
    return nevek;
  }();
  auto tp = termekek([](Termekek& t) { t.ablak->RaktarID = -1; });
  Termekek& t = *tp;
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), sorrend);
  // The grid must follow sorrend, as just checked, so the position of "Dió" in it is also its row
  // in the other columns.
  const int dio = int(sorrend.indexOf(QStringLiteral("Dió")));
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MENNYISEG"))[dio], SzamFormazas(4, 2));
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("FOGLALT"))[dio], SzamFormazas(3, 2));
  const QTableView& grid = *t.ablak->wwDBGrid1;
  // Only "Dió" has a further price, 120 at level 3. Levels 2 and 4 carry no price on any product
  // and their columns are hidden.
  EXPECT_TRUE(grid.isColumnHidden(oszlopIndex(*t.ablak, QStringLiteral("NETTOAR2"))));
  EXPECT_FALSE(grid.isColumnHidden(oszlopIndex(*t.ablak, QStringLiteral("NETTOAR3"))));
  EXPECT_TRUE(grid.isColumnHidden(oszlopIndex(*t.ablak, QStringLiteral("NETTOAR4"))));
  // An upper stock bound of 2 drops "Dió" with its 4 pieces. The others have no movement and stay,
  // so the expected list is the earlier one with that single name removed.
  t.szuro->keszlet->Ig->setText(QStringLiteral("2"));
  t.ablak->Frissites();
  sorrend.removeAt(dio);
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), sorrend);
}

// Runs each text mode over names holding characters that are special in SQL patterns, and compares
// both the rows found and the sentence describing the condition.
TEST_F(NyilvantartasTeszt, ProductTextConditionsAndTheirDescriptions) {
  // "a_b" and "axb" differ in one character only: an underscore taken as a pattern sign would find
  // both. The apostrophe and the percent sign do the same job for quoting and for the other
  // pattern sign.
  const int apos = termek(QStringLiteral("O'Neil kábel"), {{"termekkod", "ABCDE1"}});
  const int szazalek = termek(QStringLiteral("50% kedvezmény"), {{"termekkod", "XYZ"}});
  const int alahuzas = termek(QStringLiteral("a_b tábla"), {{"termekkod", "ABCD"}});
  const int csillag = termek(QStringLiteral("axb tábla"), {{"termekkod", "QQQ"}});
  // These products have other main codes, XYZ and QQQ. They can turn up in a code search only
  // through these additional identifiers.
  Sor(QStringLiteral("termek_azonositok"), {{"termekid", szazalek}, {"tipus", "T"}, {"adat", "ABCDE9"}});
  Sor(QStringLiteral("termek_azonositok"), {{"termekid", csillag}, {"tipus", "T"}, {"adat", "ABCD77"}});

  // One search: field, mode and text, then the ids expected in ascending order and the
  // description. By their descriptions mode 0 is "begins with", 1 is equality, 2 is "contains" and
  // 3 is "filled in", which needs no text.
  struct Eset {
    const char* mezo;
    int mod;
    const char* szoveg;
    QList<int> idk;
    const char* leiras;
  };
  // The user's own wildcards are ? and *: "a?b" finds both tables, "a_b" just the literal one. The
  // code search changes with length: "ABCDE" also looks at additional identifiers and finds XYZ
  // through ABCDE9, while the four letters "ABCD" search the main code alone, so QQQ with ABCD77
  // is left out.
  const Eset esetek[] = {
      {"megnevezes", 0, "O'Neil", {apos}, "a megnevezés \"O'Neil\" részlettel kezdődik."},
      {"megnevezes", 1, "O'Neil kábel", {apos}, "a megnevezés: \"O'Neil kábel\" ."},
      {"megnevezes", 2, "'Nei", {apos}, "a megnevezés \"'Nei\" részletet tartalmazza."},
      {"megnevezes", 2, "0%", {szazalek}, "a megnevezés \"0%\" részletet tartalmazza."},
      {"megnevezes", 0, "a_b", {alahuzas}, "a megnevezés \"a_b\" részlettel kezdődik."},
      {"megnevezes", 0, "a?b", {alahuzas, csillag}, "a megnevezés \"a?b\" részlettel kezdődik."},
      {"megnevezes", 2, "*tábla", {alahuzas, csillag}, "a megnevezés \"*tábla\" részletet tartalmazza."},
      {"termekkod", 0, "ABCDE", {apos, szazalek}, "a termékkód (alternatív változatok is) \"ABCDE\" részlettel kezdődik."},
      {"termekkod", 0, "ABCD", {apos, alahuzas}, "a termékkód \"ABCD\" részlettel kezdődik."},
      {"termekkod", 3, "", {apos, szazalek, alahuzas, csillag}, "a termékkód mező ki van töltve."},
  };
  auto tp = termekek();
  Termekek& t = *tp;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.szoveg);
    // The filter keeps its fields from one case to the next. Without this reset a name condition
    // would still narrow the code cases, and more than one description would be listed.
    t.szuro->SzuresTorlese();
    TSzovegMezo* mezo = QLatin1String(e.mezo) == QLatin1String("megnevezes") ? t.szuro->megnevezes : t.szuro->termekkod;
    mezo->Mod->setCurrentIndex(e.mod);
    mezo->Szoveg->setText(QString::fromUtf8(e.szoveg));
    t.ablak->Frissites();
    QList<int> idk;
    for (const QString& id : oszlop(*t.ablak, QStringLiteral("ID")))
      idk << id.toInt();
    // The rows come in name order, but the expected ids are written in order of insertion, so they
    // are sorted before the comparison.
    std::sort(idk.begin(), idk.end());
    EXPECT_EQ(idk, e.idk);
    EXPECT_EQ(t.ablak->SzuroFeltetelek, QStringList{QString::fromUtf8(e.leiras)});
  }
}

// Follows one window through resetting, cancelling and accepting the filter. Three products are
// stored: one in a group, one hidden, one active without a group.
TEST_F(NyilvantartasTeszt, ResetListsHiddenAndEmptyGroupTickListsProductsWithoutGroup) {
  Sor(QStringLiteral("csoportok"), {{"tipus", "T1"}, {"megnevezes", "Vas"}});
  const int vas = termek(QStringLiteral("Vasszög"), {{"csoport1", 1}});
  const int rejtett = termek(QStringLiteral("Rejtett"), {{"torolt", "T"}});
  const int csoportNelkul = termek(QStringLiteral("Csoport nélkül"));
  // Status item 0 lists active products only, so the hidden one is missing and two rows remain
  // until the reset brings back all three.
  auto tp = termekek([](Termekek& t) { t.szuro->StatuszCombo->setCurrentIndex(0); });
  Termekek& t = *tp;
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 2);
  t.ablak->SzuresKiAct->trigger();
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 3);
  EXPECT_FALSE(t.ablak->szurtlistajelzo->isVisible());

  // Ticks reach the filter through "&Rendben" only.
  Ui().ablakok[QStringLiteral("TTermekSzuresForm")] = [](QDialog* d) {
    // The function stored under the dialog's name plays the user's part and returns the dialog's
    // result. The entry for products without a group comes after the real groups, hence count() -
    // 1.
    auto* lista = d->findChild<QListWidget*>(QStringLiteral("TermekCsop1CLB"));
    lista->item(lista->count() - 1)->setCheckState(Qt::Checked);  // "(Üres)"
    d->findChild<QPushButton*>(QStringLiteral("MegseBtn"))->click();
    return d->result();
  };
  t.ablak->SzuresAct->trigger();
  // The explicit rebuild matters: it would apply the tick if cancelling had let it through to the
  // filter. Three rows prove that it did not.
  t.ablak->Frissites();
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 3);
  Ui().ablakok[QStringLiteral("TTermekSzuresForm")] = [](QDialog* d) {
    auto* lista = d->findChild<QListWidget*>(QStringLiteral("TermekCsop1CLB"));
    // On reopening, the tick cancelled before must be gone: the dialog shows the stored filter,
    // not its own last state.
    EXPECT_EQ(lista->item(lista->count() - 1)->checkState(), Qt::Unchecked);
    lista->item(lista->count() - 1)->setCheckState(Qt::Checked);
    d->findChild<QPushButton*>(QStringLiteral("RendbenBtn"))->click();
    return d->result();
  };
  t.ablak->SzuresAct->trigger();
  // "Rejtett" has no group either and the status filter was reset, so it is listed beside "Csoport
  // nélkül"; "Vasszög" is in group 1 and falls out.
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), (QStringList{"Csoport nélkül", "Rejtett"}));
  EXPECT_EQ(t.ablak->SzuroFeltetelek, QStringList{QStringLiteral("1. csoport \"(Üres)\".")});
  Q_UNUSED(vas);
  Q_UNUSED(rejtett);
  Q_UNUSED(csoportNelkul);

  // "Szűrés KI" then "Mégse": the list stays until the next rebuild.
  Ui().ablakok[QStringLiteral("TTermekSzuresForm")] = [](QDialog* d) {
    d->findChild<QPushButton*>(QStringLiteral("SzuresKiBtn"))->click();
    d->findChild<QPushButton*>(QStringLiteral("MegseBtn"))->click();
    return d->result();
  };
  // The reset button clears the filter even though the dialog is then cancelled, yet no rebuild
  // follows. The grid goes on showing 2 rows until FrissitAct lists all 3.
  t.ablak->SzuresAct->trigger();
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 2);
  t.ablak->FrissitAct->trigger();
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 3);
}

TEST_F(NyilvantartasTeszt, BoundThatIsNotANumberIsRefused) {
  termek(QStringLiteral("Egy"));
  auto tp = termekek();
  Termekek& t = *tp;
  Ui().torles();
  // With the validator taken off, the field can't be what refuses the text, so the message has to
  // come from the rebuild. The messages were cleared after opening, so one found now belongs to
  // this rebuild.
  t.szuro->keszlet->Tol->setValidator(nullptr);
  t.szuro->keszlet->Tol->setText(QStringLiteral("1;drop table termek"));
  t.ablak->Frissites();
  EXPECT_FALSE(Ui().uzenetek.empty());
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("ID")).size(), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 1);
}

// The warranty is stored as a letter and a number, and the column shows it in words: E2 becomes "2
// év", H12 "12 hónap" and N30 "30 nap".
TEST_F(NyilvantartasTeszt, SortingByTitlesAndCalculatedColumns) {
  termek(QStringLiteral("Alma"), {{"garancia", "E2"}});
  termek(QStringLiteral("Körte"), {{"garancia", "N30"}});
  termek(QStringLiteral("Barack"), {{"garancia", "H12"}});
  auto tp = termekek();
  Termekek& t = *tp;
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("CALCGARANCIA")), (QStringList{"2 év", "12 hónap", "30 nap"}));
  QHeaderView* fejlec = t.ablak->wwDBGrid1->horizontalHeader();
  // The header's signal is emitted directly, with the column found by field name, so neither the
  // column's position nor its being scrolled into view matters.
  const auto kattintas = [&](const char* mezo) {
    emit fejlec->sectionClicked(oszlopIndex(*t.ablak, QString::fromLatin1(mezo)));
  };
  // A calculated column has no stored field to order by; the click leaves the order and its label
  // as they were.
  kattintas("CALCGARANCIA");
  EXPECT_EQ(t.ablak->SorrendFelirat->text(), QStringLiteral("Megnevezés szerint növekvő"));
  // The register opens in name order without a sort of its own. The first click on the title gives
  // the ascending order, the second turns it round.
  kattintas("MEGNEVEZES");
  kattintas("MEGNEVEZES");
  EXPECT_EQ(t.ablak->SorrendFelirat->text(), QStringLiteral("Megnevezés szerint csökkenő"));
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), (QStringList{"Körte", "Barack", "Alma"}));
  // The chosen order must outlive a rebuild, which reads the list again.
  t.ablak->FrissitAct->trigger();
  EXPECT_EQ(oszlop(*t.ablak, QStringLiteral("MEGNEVEZES")), (QStringList{"Körte", "Barack", "Alma"}));
  // A field that is not in the list orders nothing.
  t.ablak->Rendezes(QStringLiteral("megnevezes; drop table termek"), QStringLiteral("ASC"));
  // The refused call leaves the previous field in place, so the list is still ordered by name.
  EXPECT_EQ(t.ablak->RendezoMezo, QStringLiteral("MEGNEVEZES"));
}

// The picker takes its request and gives its answer in one record: KeresoSzoveg goes in, ID and
// Megnevezes come back. The lower-case "kör" must find "Körte", which stands before "Körtelé", and
// pressing the button without moving returns that row.
TEST_F(NyilvantartasTeszt, PickerStartsWithTheTypedTextAndReturnsTheChosenRow) {
  termek(QStringLiteral("Alma"));
  const int korte = termek(QStringLiteral("Körte"));
  termek(QStringLiteral("Körtelé"));
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [](QDialog* d) {
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("KeresoMezo"))->text(), QStringLiteral("kör"));
    EXPECT_TRUE(d->findChild<QPushButton*>(QStringLiteral("KivalasztBtn"))->isVisible());
    d->findChild<QPushButton*>(QStringLiteral("KivalasztBtn"))->click();
    return d->result();
  };
  TTermekValasztas v;
  v.KeresoSzoveg = QStringLiteral("kör");
  // The record is examined only when the call reports a choice, hence the assertion that stops the
  // test here.
  ASSERT_TRUE(TermekValasztas(v));
  EXPECT_EQ(v.ID, korte);
  EXPECT_EQ(v.Megnevezes, QStringLiteral("Körte"));
}

// "Módosítás [ Enter ]" after a type-ahead search: the first Enter in the
// search field opens the row found.
TEST_F(NyilvantartasTeszt, EnterAfterTypeAheadSearchOpensTheRowFound) {
  termek(QStringLiteral("Alma"));
  // "Kalap" also begins with K, so the first letter alone would stop there. The search has to go
  // on with "or" to reach "Korte".
  termek(QStringLiteral("Kalap"));
  const int korte = termek(QStringLiteral("Korte"));
  std::vector<int> megnyitott;
  // The editor is replaced by a function that notes the requested id and returns an empty form,
  // which the handler below closes as rejected. Only the opening itself is under test.
  FoablakAblakok().TermekszerkForm = [&megnyitott](const TAdatlapAdatok& a) {
    megnyitott.push_back(a.SzerkesztendoID);
    return std::make_unique<TAdatlapForm>();
  };
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Rejected); };
  {
    auto tp = termekek();
    TTermeknyilvForm& ablak = *tp->ablak;
    // Keyboard focus belongs to the active window, so the register is made active before
    // focusWidget() can be relied on.
    QApplication::setActiveWindow(&ablak);
    ablak.wwDBGrid1->setFocus();
    ablak.wwDBGrid1->setCurrentIndex(ablak.wwDBGrid1->model()->index(0, oszlopIndex(ablak, QStringLiteral("MEGNEVEZES"))));
    // The first letter is typed on the grid and must move the focus to the search field. The
    // remaining letters and Enter are then sent to that field, as a user's typing would be.
    QTest::keyClick(ablak.wwDBGrid1, Qt::Key_K);
    ASSERT_EQ(QApplication::focusWidget(), ablak.KeresoMezo);
    QTest::keyClicks(ablak.KeresoMezo, QStringLiteral("or"));
    QTest::keyClick(ablak.KeresoMezo, Qt::Key_Return);
    // Exactly one id is expected: an Enter that opened the editor twice would fail here as well as
    // one that opened the wrong row.
    EXPECT_EQ(megnyitott, std::vector<int>{korte});
  }
  // The opener table outlives the test, while the stored function refers to the local vector, so
  // it is removed once the register has closed.
  FoablakAblakok().TermekszerkForm = nullptr;
}

// The register reads its rows in blocks: the last rows, a search and a
// rebuild on a row far down reach the right rows in either order.
TEST_F(NyilvantartasTeszt, ReadInBlocksSearchAndPlaceReachTheLastRows) {
  // 7919 and 1300 have no common divisor, so the remainders 0 to 1299 occur once each, in
  // scattered order: row 1 gets "Termék 0119", row 2 "Termék 0238", row 1300 "Termék 0000".
  // Insertion order thus differs from name order, and four padded digits make the text order equal
  // the numeric one.
  Sql(MainConnection, QStringLiteral("insert into termek (megnevezes,mee,keszletkezeles,nettoar,nettoar2,nettoar3,"
                                     "nettoar4,bruttoar,bruttoar2,bruttoar3,bruttoar4) select 'Termék '||"
                                     "lpad(((n*7919)%1300)::text,4,'0'),'db','T',0,0,0,0,0,0,0,0 "
                                     "from generate_series(1,1300) n"));
  // Reads the expected order straight from the table. The id follows in ascending order in both
  // directions, so just the name is turned round.
  const auto sorrend = [](const QString& irany) {
    QList<std::pair<int, QString>> sorok;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select id,megnevezes from termek order by megnevezes::text ") + irany +
                QStringLiteral(",id"));
         !q.Eof(); q.Next())
      sorok.append({q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("megnevezes"))});
    return sorok;
  };
  // Finds the first row in the given order whose name begins with the text, ignoring case. It
  // returns 0 when there is none, which can't be mistaken for a product, as ids start at 1.
  const auto elsoKezdodo = [](const QList<std::pair<int, QString>>& sorok, const QString& eleje) {
    for (const auto& [id, nev] : sorok)
      if (nev.startsWith(eleje, Qt::CaseInsensitive))
        return id;
    return 0;
  };
  auto tp = termekek([](Termekek& t) { t.ablak->RaktarID = -1; });
  TTermeknyilvForm& ablak = *tp->ablak;
  const auto novekvo = sorrend(QStringLiteral("asc"));
  ASSERT_EQ(ablak.SorDarab(), 1300);
  EXPECT_EQ(oszlop(ablak, QStringLiteral("MEGNEVEZES")).last(), novekvo.last().second);
  // setText() does not emit textEdited, so the signal is sent by hand to make the search run once
  // on the whole text. The opening key press brings the search field into use; toLatin1() is
  // enough because the texts used here begin with a plain t.
  const auto kereses = [&](const QString& szoveg) {
    ablak.wwDBGrid1->setFocus();
    QTest::keyClick(ablak.wwDBGrid1, szoveg.at(0).toLatin1());
    ablak.KeresoMezo->setText(szoveg);
    emit ablak.KeresoMezo->textEdited(szoveg);
    return ablak.AktualisID();
  };
  // In ascending order the first "Termék 12…" is 1200. In descending order the search for "termék
  // 00" has to stop at 0099, the first one met from above.
  EXPECT_EQ(kereses(QStringLiteral("termék 12")), elsoKezdodo(novekvo, QStringLiteral("Termék 12")));
  ablak.Rendezes(QStringLiteral("MEGNEVEZES"), QStringLiteral("DESC"));
  EXPECT_EQ(kereses(QStringLiteral("termék 00")), elsoKezdodo(sorrend(QStringLiteral("desc")), QStringLiteral("Termék 00")));
  ablak.Rendezes(QStringLiteral("MEGNEVEZES"), QStringLiteral("ASC"));
  // With numbers from 0000 to 1299 each present once, place 1250 holds "Termék 1250". The rebuild
  // must return to this id at the same row number, far below the top.
  ablak.PozicioID = novekvo[1250].first;
  ablak.Frissites();
  EXPECT_EQ(ablak.AktualisID(), novekvo[1250].first);
  EXPECT_EQ(ablak.wwDBGrid1->currentIndex().row(), 1250);
}

// F12 opens "Egyéb" under its button wherever the mouse is.
TEST_F(NyilvantartasTeszt, OtherMenuOpensAtItsButton) {
  termek(QStringLiteral("Alma"));
  auto tp = termekek();
  TTermeknyilvForm& ablak = *tp->ablak;
  const QRect kepernyo = QGuiApplication::primaryScreen()->availableGeometry();
  // The window takes the upper half of the screen, leaving room for the menu below its button. The
  // pointer is then put in the opposite corner, so a menu opened at the mouse would be noticed.
  ablak.setGeometry(kepernyo.x(), kepernyo.y(), kepernyo.width(), kepernyo.height() / 2);
  QCoreApplication::processEvents();
  QCursor::setPos(kepernyo.bottomRight() - QPoint(5, 5));
  ablak.EgyebAct->trigger();
  const QWidget* gomb = ablak.findChild<QWidget*>(QStringLiteral("EgyebBtn"));
  ASSERT_TRUE(gomb);
  ASSERT_TRUE(ablak.EgyebMenu->isVisible());
  const QRect menu = ablak.EgyebMenu->geometry();
  const QRect gombHely(gomb->mapToGlobal(QPoint(0, 0)), gomb->size());
  // QRect::bottom() is the last row of pixels inside the rectangle, so the menu starts one below
  // it. Horizontally the test requires the button's left edge to fall within the menu's width.
  EXPECT_EQ(menu.top(), gombHely.bottom() + 1);
  EXPECT_TRUE(menu.left() <= gombHely.left() && menu.right() >= gombHely.left()) << menu.left();
  ablak.EgyebMenu->hide();
}

TEST_F(NyilvantartasTeszt, SecondOpeningIsRefused) {
  termek(QStringLiteral("Alma"));
  Ui().torles();
  // The handler runs while the first register is open, which is the only moment a second opening
  // can be refused. The message quotes the title of the open window, including its count of one
  // product.
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [](QDialog* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Terméknyilvántartás (1 tétel)"));
    TTermekValasztas masodik;
    EXPECT_FALSE(TermekValasztas(masodik));
    return int(QDialog::Rejected);
  };
  TermeknyilvantartasMegnyitasa(QString(), QString());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) "
                                                        "\"Terméknyilvántartás (1 tétel)\" ablak a háttérben nyitva van!")});
}

// Each case sets one condition on a cleared filter and compares ids, descriptions and the
// visibility of the label that offers switching the filter off.
TEST_F(NyilvantartasTeszt, PartnerConditions) {
  Sor(QStringLiteral("csoportok"), {{"tipus", "P1"}, {"megnevezes", "Viszonteladó"}});
  const int papir = partner(QStringLiteral("D'Artagnan Bt."), {{"szamlazasimod", "P"}, {"csoport1", 1}});
  const int nav = partner(QStringLiteral("Nav Kft."), {{"szamlazasimod", "E"}});
  const int edi = partner(QStringLiteral("Edi Zrt."), {{"szamlazasimod", "D"}, {"torolt", "T"}});
  const int nincs = partner(QStringLiteral("Nincs Kft."));
  struct Eset {
    std::function<void(TPartnerSzuresForm&)> beallitas;
    QList<int> idk;
    QStringList leiras;
  };
  // The cleared filter lists hidden partners too. The electronic choice covers both E and D. The
  // code is the id, so a lower bound of 3 leaves the third and fourth partner. In the group case
  // the ticked empty entry finds the three partners without a group.
  const Eset esetek[] = {
      {[](TPartnerSzuresForm&) {}, {papir, nav, edi, nincs}, {}},
      {[](TPartnerSzuresForm& s) { s.StatuszCombo->setCurrentIndex(0); },
       {papir, nav, nincs},
       {"csak aktív (nem rejtett) partnerek megjelenítése."}},
      {[](TPartnerSzuresForm& s) { s.ComboSzamlazasiMod->setCurrentIndex(1); },
       {nav, edi},
       {"csak az elektronikus számlás partnerek megjelenítése."}},
      {[](TPartnerSzuresForm& s) {
         s.nev->Mod->setCurrentIndex(1);
         s.nev->Szoveg->setText(QStringLiteral("D'Artagnan Bt."));
       },
       {papir},
       {"a név: \"D'Artagnan Bt.\" ."}},
      {[](TPartnerSzuresForm& s) { s.kod->Tol->setText(QStringLiteral("3")); },
       {edi, nincs},
       {"ügyfélkód nagyobb egyenlő, mint 3."}},
      {[](TPartnerSzuresForm& s) {
         s.PartnerCsop1Lista = {{"1", "Viszonteladó", false}, {"0", "(Üres)", true}};
       },
       {nav, edi, nincs},
       {"1. csoport \"(Üres)\"."}},
  };
  auto p = partnerek();
  for (const Eset& e : esetek) {
    p->szuro->SzuresTorlese();
    e.beallitas(*p->szuro);
    p->ablak->Frissites();
    QList<int> idk;
    for (const QString& id : oszlop(*p->ablak, QStringLiteral("ID")))
      idk << id.toInt();
    std::sort(idk.begin(), idk.end());
    EXPECT_EQ(idk, e.idk) << e.leiras.join(QString()).toStdString();
    EXPECT_EQ(p->ablak->SzuroFeltetelek, e.leiras);
    EXPECT_EQ(p->ablak->labelszureskikapcs->isVisible(), !e.leiras.isEmpty());
  }
  // These lines read the list left by the last case: Edi, Nav and Nincs in name order, so the
  // texts for D, E and a missing mode follow each other.
  EXPECT_EQ(p->ablak->windowTitle(), QStringLiteral("Partnernyilvántartás (3 partner)"));
  EXPECT_EQ(oszlop(*p->ablak, QStringLiteral("CALCSZAMLAZASIMOD")), (QStringList{"EDI e-számla", "NAV e-számla", ""}));
}

TEST_F(NyilvantartasTeszt, MainWindowOpensActivePartnersAndQuickFilterNarrowsByName) {
  partner(QStringLiteral("Alfa Kft."));
  partner(QStringLiteral("Alma Bt."));
  partner(QStringLiteral("Béta Kft."));
  partner(QStringLiteral("Rejtett Kft."), {{"torolt", "T"}});
  // This user setting turns typing in the search field from a jump to a row into narrowing the
  // list, so it is written before the register opens.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Villámszűrés"), QStringLiteral("1"));
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TPartnernyilvForm*>(d);
    EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZLANEV")), (QStringList{"Alfa Kft.", "Alma Bt.", "Béta Kft."}));
    ablak->wwDBGrid1->setFocus();
    ablak->wwDBGrid1->setCurrentIndex(ablak->wwDBGrid1->model()->index(0, oszlopIndex(*ablak, QStringLiteral("SZLANEV"))));
    // "A" on the grid and "lm" in the field make "Alm", which leaves a single partner. The leading
    // star of "*kft" then looks for the text anywhere in the name, in either case.
    QTest::keyClick(ablak->wwDBGrid1, Qt::Key_A);
    QTest::keyClicks(ablak->KeresoMezo, QStringLiteral("lm"));
    EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZLANEV")), QStringList{QStringLiteral("Alma Bt.")});
    ablak->KeresoMezo->setText(QStringLiteral("*kft"));
    // Setting the text from code emits no textEdited, so the signal is sent by hand.
    emit ablak->KeresoMezo->textEdited(ablak->KeresoMezo->text());
    EXPECT_EQ(oszlop(*ablak, QStringLiteral("SZLANEV")), (QStringList{"Alfa Kft.", "Béta Kft."}));
    return int(QDialog::Rejected);
  };
  PartnernyilvantartasMegnyitasa();
  EXPECT_EQ(Ui().megnyitottAblakok.back(), QStringLiteral("TPartnernyilvForm"));
}

TEST_F(NyilvantartasTeszt, InstallerWiresTheCommandsAndTheMaker) {
  QStringList parancsok;
  // The entry is emptied first, so that finding it filled afterwards proves that the installer did
  // it.
  FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
  NyilvantartasokTelepitese([&parancsok](const QString& nev, std::function<void()> munka) {
    EXPECT_TRUE(static_cast<bool>(munka));
    parancsok << nev;
  });
  EXPECT_EQ(parancsok, (QStringList{"TermekekBtn", "PartnerekBtn", "LabelDB6InfoPanel"}));
  // Calling an empty std::function throws, so the test stops here if the entry was not filled.
  ASSERT_TRUE(static_cast<bool>(FoablakAblakok().TermeknyilvantartasMegnyitasa));

  // The products of one document, through the maker.
  const int egy = termek(QStringLiteral("Egy"));
  termek(QStringLiteral("Kettő"));
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [egy](QDialog* d) {
    auto* ablak = static_cast<TTermeknyilvForm*>(d);
    EXPECT_EQ(oszlop(*ablak, QStringLiteral("ID")), QStringList{QString::number(egy)});
    EXPECT_EQ(ablak->SzuroFeltetelek, QStringList{QStringLiteral("Számla törzsben szereplő termékei.")});
    return int(QDialog::Rejected);
  };
  // The second argument carries two parts divided by a bar: a query giving product ids and the
  // document name shown in the condition. With id 1 it reads "select 1|Számla", and only that
  // product is listed.
  FoablakAblakok().TermeknyilvantartasMegnyitasa(QString(), QStringLiteral("select %1|Számla").arg(egy));
  FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
}

// "Kevés" has 5 against a minimum of 10 and is listed; "Elég" has 5 against 1 and is not.
// "Negatív" has no minimum, yet its -1 puts it on the list. The service is left out in spite of
// its minimum of 5, because its stock is not managed.
TEST_F(NyilvantartasTeszt, InfoPanelListsStockManagedProductsUnderTheirMinimum) {
  const int keves = termek(QStringLiteral("Kevés"), {{"minkeszlet", 10}});
  const int eleg = termek(QStringLiteral("Elég"), {{"minkeszlet", 1}});
  termek(QStringLiteral("Szolgáltatás"), {{"minkeszlet", 5}, {"keszletkezeles", QVariant()}});
  const int negativ = termek(QStringLiteral("Negatív"));
  mozgas(keves, 1, 5, QDate(2024, 1, 1));
  mozgas(eleg, 2, 5, QDate(2024, 1, 1));
  mozgas(negativ, 1, -1, QDate(2024, 1, 1));
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("1")));
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [&](QDialog* d) {
    auto* ablak = static_cast<TTermeknyilvForm*>(d);
    EXPECT_EQ(oszlop(*ablak, QStringLiteral("MEGNEVEZES")), (QStringList{"Kevés", "Negatív"}));
    EXPECT_EQ(ablak->SzuroFeltetelek,
              (QStringList{"készletkezelést érintő termékek,", "készletmennyiség a minimum alatt."}));
    // Rows under the minimum are coloured when the company asks for it.
    EXPECT_TRUE(ablak->MinKeszletJelzes);
    EXPECT_EQ(ablak->wwDBGrid1->model()->index(0, 1).data(Qt::BackgroundRole).value<QColor>(),
              WinSzin(Szinek().SzinSzamlaNincsNyomtatva));
    return int(QDialog::Rejected);
  };
  TermeknyilvantartasMegnyitasa(QStringLiteral("INFOPULT"), QString());
  EXPECT_EQ(Ui().megnyitottAblakok.size(), 1u);
}
