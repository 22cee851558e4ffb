// The register actions on a company database: hiding and deleting products
// and partners by their references, the related windows through the
// openers table, the spreadsheet exports read back from the written files
// (none from a list that cannot be read), the labels by stock and the serial
// and LOT overview.
#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/szamok.h"
#include "common/szurescommon.h"
#include "documents/gyariszamattekintes.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/nyilvtorles.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/termekfoto.h"
#include "masterdata/termekkepgyorsnezet.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/nyilvablakok.h"

namespace {

// The refusal shown for each bulk command when the user is not the administrator, which in these
// tests is the user with id 1.
const QString kCsakRendszergazda = QStringLiteral(
    "Ez a művelet csak Rendszergazda jogosultsággal érhető el!\r\n"
    "A funkció eléréséhez jelentkezzen be a programba Rendszergazda fiókkal!");

// Finds a menu item by the menu's object name and the visible text, so a changed caption breaks
// the tests on purpose. A missing item records a failure and returns null; callers that go on to
// use the action assert it first or trigger it directly.
QAction* menupont(QWidget* ablak, const QString& menuNev, const QString& felirat) {
  for (QMenu* m : ablak->findChildren<QMenu*>(menuNev))
    for (QAction* a : m->actions())
      if (a->text() == felirat)
        return a;
  ADD_FAILURE() << felirat.toStdString();
  return nullptr;
}

// Fill colour of every cell ("A3" -> "FFFF8080"), read from the file's XML.
std::map<QString, QString> cellaSzinek(const QString& fajl) {
  // The colour is reached in three steps: the cell's style number selects an entry in cellXfs, its
  // fillId selects a fill, and the fill's foreground colour is printed. Cells without a colour
  // print "-", so a line always has two parts.
  const QString script = QStringLiteral(R"(
import sys, zipfile, xml.etree.ElementTree as ET
m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
st = ET.fromstring(z.read('xl/styles.xml'))
fills = []
for f in st.find(m + 'fills'):
    c = f.find(m + 'patternFill/' + m + 'fgColor')
    fills.append(c.get('rgb') if c is not None else '')
xfs = [int(x.get('fillId', '0')) for x in st.find(m + 'cellXfs')]
for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(m + 'c'):
    print(c.get('r'), fills[xfs[int(c.get('s', '0'))]] or '-')
)");
  QProcess p;
  // With -c the script has no file name of its own, so the workbook's path arrives as sys.argv[1].
  // The test machine needs Python at this path.
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  std::map<QString, QString> szinek;
  for (const QString& sor : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList r = sor.split(QLatin1Char(' '));
    szinek[r[0]] = r.value(1);
  }
  return szinek;
}

// Turns a column number counted from 0 into sheet letters: 25 is Z, 26 gives 26 / 26 - 1 = 0 and
// 26 % 26 = 0, that is AA, and 27 is AB. Two letters suffice up to 701, ZZ.
QString oszlopBetu(int oszlop) {
  const QString betu(QChar(u'A' + oszlop % 26));
  return oszlop < 26 ? betu : QString(QChar(u'A' + oszlop / 26 - 1)) + betu;
}

// Titles of the first row.
QStringList cimek(const Munkafuzet& m) {
  // The position of a title in this list is also its column number, so tests find a column with
  // indexOf() and don't depend on the column order.
  QStringList l;
  for (int o = 0; o < m.OszlopSzam(); ++o)
    l << m.Ertek(0, o).ertek.toString();
  return l;
}

}  // namespace

// Fixture for the register actions, with a single warehouse and no products or partners. Answers
// to questions and file dialogs are queued in Ui() beforehand, and the texts shown are read from
// it afterwards.
class NyilvMuveletTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // User 1 is the administrator here; tests of refused rights switch to user 2 themselves.
    Foablak().FelhasznaloID = 1;
    Urites({QStringLiteral("termek"), QStringLiteral("ugyfel"), QStringLiteral("biztetel"), QStringLiteral("raktar"),
            QStringLiteral("osszetevok"), QStringLiteral("forditastorzs"), QStringLiteral("termekdij_parositas"),
            QStringLiteral("fenykepek"), QStringLiteral("polchely"), QStringLiteral("termek_azonositok"),
            QStringLiteral("ugyfel_egyediarak"), QStringLiteral("ugyfel_egyedikedv"), QStringLiteral("penzmozgasok")});
    Sor(QStringLiteral("raktar"), {{"MEGNEVEZES", "Központi"}, {"ALAPERTELMEZETT", "T"}});
    // Clears whatever the preparation left in the recorded messages, so tests can compare the
    // whole list of texts.
    Ui().torles();
  }
  // The opener table is global, and the functions put into it by a test refer to that test's local
  // variables. It is emptied before the base class takes the rest down.
  void TearDown() override {
    NyilvMegnyitok().clear();
    CegTeszt::TearDown();
  }

  // Inserts a product and returns its id. QVariantMap keys are case-sensitive, so extra fields
  // have to be given in capitals: a lower-case key would not be recognised by the check for stock
  // management.
  int termek(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("MEGNEVEZES"), nev);
    tovabbi.insert(QStringLiteral("MEE"), QStringLiteral("db"));
    if (!tovabbi.contains(QStringLiteral("KESZLETKEZELES")))
      tovabbi.insert(QStringLiteral("KESZLETKEZELES"), QStringLiteral("T"));
    Sor(QStringLiteral("termek"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  // Inserts a partner with the given name and extra fields, and returns the highest id, which is
  // the new row as long as no other insert comes between.
  int partner(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("SZLANEV"), nev);
    Sor(QStringLiteral("ugyfel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }
  // Every satellite row of a product.
  void kapcsoltSorok(int id) {
    // One row goes into each of five tables, so kapcsoltDarab() gives 5 for a product with nothing
    // else attached.
    Sor(QStringLiteral("forditastorzs"), {{"TIPUS", "T"}, {"FORRASID", id}, {"NYELVID", 2}, {"MEGNEVEZES", "Screw"}});
    Sor(QStringLiteral("termekdij_parositas"), {{"TERMEKID", id}, {"TERMEKDIJID", 1}});
    Sor(QStringLiteral("fenykepek"), {{"TERMEKID", id}});
    Sor(QStringLiteral("polchely"), {{"TERMEKID", id}, {"RAKTARID", 1}, {"AZONOSITO", "A-1"}});
    Sor(QStringLiteral("termek_azonositok"), {{"TERMEKID", id}, {"TIPUS", "T"}, {"ADAT", "599"}});
  }
  // Adds up a product's own rows in six tables with one query. Components are counted where the
  // product is the finished one, not where it is a part of another, since that second kind is a
  // reference and not its own data.
  int kapcsoltDarab(int id) {
    const QString i = QString::number(id);
    return SqlSzam(MainConnection,
                   QStringLiteral("select (select count(*) from forditastorzs where tipus='T' and forrasid=%1)+"
                                  "(select count(*) from osszetevok where fotermekid=%1)+"
                                  "(select count(*) from termekdij_parositas where termekid=%1)+"
                                  "(select count(*) from fenykepek where termekid=%1)+"
                                  "(select count(*) from polchely where termekid=%1)+"
                                  "(select count(*) from termek_azonositok where termekid=%1)")
                       .arg(i));
  }
  // Reduces a record to one of three words: no row means deleted, "T" in the flag means hidden,
  // and anything else, null included, counts as active.
  QString allapot(const QString& tabla, int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select torolt from ") + tabla + QStringLiteral(" where id=?"), {id});
    return q.Eof() ? QStringLiteral("törölve") : q.AsString(QStringLiteral("torolt")) == QLatin1String("T") ? QStringLiteral("rejtett") : QStringLiteral("aktív");
  }
  // The record's delete as a list read just now would list it.
  TorlesEredmeny torles(const TNyilvTorlesLeiras& l, int id) {
    // The build number is read right before the call, so the record passes as unchanged since it
    // was listed. BulkDeleteAndUnhideRefuseAListChangedSinceRead covers the case where it has
    // moved on.
    return RekordTorles(
        l, id, SqlSzam(MainConnection, QStringLiteral("select buildno from %1 where id=%2").arg(l.Tabla).arg(id)));
  }
  // A right is refused by the presence of a row, which belongs to the company and the user and
  // lives in the system database, not in the company's one.
  void tiltas(int felhasznalo, const QString& jog) {
    Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid,felhasznaloid,letiltottfunkcio) values (%1,%2,'%3')")
                                .arg(Foablak().CegID)
                                .arg(felhasznalo)
                                .arg(jog));
  }

  std::unique_ptr<Termekek> termekek() { return NyilvMegnyitas<Termekek>(); }
  std::unique_ptr<Partnerek> partnerek() { return NyilvMegnyitas<Partnerek>(); }
  // Queues the answers for the questions to come, in order. assign() drops any left over, so an
  // unused answer from an earlier step can't reach a later question.
  void valaszok(std::initializer_list<QMessageBox::StandardButton> v) { Ui().valaszok.assign(v); }
};

// Each referring table keeps its product: hidden, not deleted; an
// unreferenced product goes with every satellite row and its own
// components, while the products it was made of stay.
TEST_F(NyilvMuveletTeszt, ProductReferencesHideAndDeletionTakesSatellites) {
  // The last entry is the odd one: being a component of another product counts as a reference,
  // through ALTERMEKID, while a product's own components, under FOTERMEKID, do not.
  const struct {
    const char* tabla;
    const char* mezo;
  } hivatkozok[] = {{"arajanlattetel", "TERMEKID"},    {"bejovoszamlatetel", "TERMEKID"},
                    {"biztetel", "TERMEKID"},          {"dijbekerotetel", "TERMEKID"},
                    {"teljigazolastetel", "TERMEKID"}, {"megrendelestetel", "TERMEKID"},
                    {"szmegrendelestetel", "TERMEKID"}, {"ugyfel_egyediarak", "TERMEKID"},
                    {"munkalap", "TERMEKID"},          {"osszetevok", "ALTERMEKID"}};
  for (const auto& h : hivatkozok) {
    SCOPED_TRACE(h.tabla);
    // The table is emptied before and after its turn, so the hiding can come only from the
    // reference in this table. The product itself stays behind hidden, with all five of its
    // satellite rows.
    Urites({QString::fromLatin1(h.tabla)});
    const int id = termek(QStringLiteral("Hivatkozott"));
    kapcsoltSorok(id);
    Sor(QString::fromLatin1(h.tabla), {{QString::fromLatin1(h.mezo), id}});
    EXPECT_EQ(torles(TermekTorlesLeiras(), id), TorlesEredmeny::Elrejtve);
    EXPECT_EQ(allapot(QStringLiteral("termek"), id), QStringLiteral("rejtett"));
    EXPECT_EQ(kapcsoltDarab(id), 5);
    Urites({QString::fromLatin1(h.tabla)});
  }
  const int alkatresz = termek(QStringLiteral("Alkatrész"));
  const int kesz = termek(QStringLiteral("Késztermék"), {{"OSSZETEVOKBOL", "T"}});
  kapcsoltSorok(kesz);
  Sor(QStringLiteral("osszetevok"), {{"FOTERMEKID", kesz}, {"ALTERMEKID", alkatresz}, {"MENNYISEG", 2}});
  // The order of the two deletions shows the rule from both sides: while the finished product
  // exists its component can only be hidden, and deleting the finished product removes the link
  // that held it.
  EXPECT_EQ(torles(TermekTorlesLeiras(), alkatresz), TorlesEredmeny::Elrejtve);
  EXPECT_EQ(torles(TermekTorlesLeiras(), kesz), TorlesEredmeny::Torolve);
  EXPECT_EQ(allapot(QStringLiteral("termek"), kesz), QStringLiteral("törölve"));
  EXPECT_EQ(kapcsoltDarab(kesz), 0);
  EXPECT_EQ(allapot(QStringLiteral("termek"), alkatresz), QStringLiteral("rejtett"));
  // Now nothing refers to the component: it goes too.
  EXPECT_EQ(torles(TermekTorlesLeiras(), alkatresz), TorlesEredmeny::Torolve);
}

// The window's single delete asks, deletes or hides with its warning, and
// un-hiding needs no question.
TEST_F(NyilvMuveletTeszt, SingleProductDeleteAndUnhideFromTheRegister) {
  const int hivatkozott = termek(QStringLiteral("Csavar"));
  Sor(QStringLiteral("biztetel"), {{"TERMEKID", hivatkozott}, {"FEJTIPUS", "S"}});
  const int szabad = termek(QStringLiteral("Zsanér"));
  auto t = termekek();
  // Status item 2 lists hidden products as well. Without it the product would leave the list when
  // hidden, and the checks on the current row would have nothing to stand on.
  t->szuro->StatuszCombo->setCurrentIndex(2);
  t->ablak->Frissites();
  ASSERT_TRUE(t->ablak->SorraAllas(hivatkozott));
  // The refusal comes first: after "No" the record must be untouched, so the later change is due
  // to the "Yes" alone.
  valaszok({QMessageBox::No});
  t->ablak->ToroltAct->trigger();
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a tételt?")}));
  EXPECT_EQ(allapot(QStringLiteral("termek"), hivatkozott), QStringLiteral("aktív"));
  valaszok({QMessageBox::Yes});
  t->ablak->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek().last(), TermekTorlesLeiras().NemTorolheto);
  EXPECT_EQ(allapot(QStringLiteral("termek"), hivatkozott), QStringLiteral("rejtett"));
  // The list is read again after the hiding, and the register must return to the same product.
  EXPECT_EQ(t->ablak->AktualisID(), hivatkozott);
  // The un-hide item is there only on a hidden product.
  QAction* vissza = menupont(t->ablak.get(), QStringLiteral("RejtettMenu"), QStringLiteral("Kijelölt terméknél"));
  ASSERT_TRUE(vissza);
  // No answer is queued for this step, as un-hiding asks nothing.
  vissza->trigger();
  EXPECT_EQ(allapot(QStringLiteral("termek"), hivatkozott), QStringLiteral("aktív"));
  ASSERT_TRUE(t->ablak->SorraAllas(szabad));
  valaszok({QMessageBox::Yes});
  t->ablak->ToroltAct->trigger();
  EXPECT_EQ(allapot(QStringLiteral("termek"), szabad), QStringLiteral("törölve"));
  // Of the two products only the one with the reference is left, visible and active again.
  EXPECT_EQ(t->ablak->SorDarab(), 1);
}

// Ten listed products of which three are referred to: seven deleted, three
// hidden, the message counts them and the list turns to every product.
TEST_F(NyilvMuveletTeszt, BulkDeleteDeletesTheUnreferencedAndHidesTheRest) {
  QList<int> idk;
  for (int i = 0; i < 10; ++i)
    idk << termek(QStringLiteral("Termék %1").arg(i));
  const int kivul = termek(QStringLiteral("Nem listázott"));
  // Satellite rows go to a product that will be deleted and to one outside the list, so the test
  // sees both that they disappear with their product and that the others are left alone.
  kapcsoltSorok(idk[5]);
  kapcsoltSorok(kivul);
  for (int i : {1, 4, 8})
    Sor(QStringLiteral("megrendelestetel"), {{"TERMEKID", idk[i]}});
  auto t = termekek();
  // The name condition "begins with" leaves out "Nem listázott", so the bulk run must not touch it
  // although it has no references either.
  t->szuro->megnevezes->Szoveg->setText(QStringLiteral("Termék"));
  t->ablak->Frissites();
  ASSERT_EQ(t->ablak->SorDarab(), 10);
  // The bulk delete asks three times before it starts, and each question needs its own "Yes".
  valaszok({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
  QAction* tomeges = menupont(t->ablak.get(), QStringLiteral("TorlesMenu"), QStringLiteral("Táblázatban látható összes termék törlése"));
  ASSERT_TRUE(tomeges);
  tomeges->trigger();
  EXPECT_EQ(Ui().kerdesek.size(), 3u);
  EXPECT_EQ(Ui().kerdesek.front(), QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné a táblázatban látható 10 terméket?"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A tömeges törlés művelet sikeresen befejeződött!\r\n"
                                                        "Véglegesen törölve: 7, rejtett állapotba állítva: 3.")});
  // Eleven products less the seven deleted leave four: the three hidden ones and the one that was
  // not listed.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 4);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where torolt='T'")), 3);
  EXPECT_EQ(kapcsoltDarab(idk[5]), 0);
  EXPECT_EQ(kapcsoltDarab(kivul), 5);
  EXPECT_EQ(t->szuro->StatuszCombo->currentText(), QStringLiteral("minden termék megjelenítése"));
  // The status filter changed to show everything, but the name condition is still in force, so the
  // list has the three hidden products and not the fourth.
  EXPECT_EQ(t->ablak->SorDarab(), 3);
}

// A user other than the administrator gets the warning for both bulk
// entries and nothing changes.
TEST_F(NyilvMuveletTeszt, BulkEntriesRefusedToOtherUsers) {
  termek(QStringLiteral("A"), {{"TOROLT", "T"}});
  termek(QStringLiteral("B"));
  partner(QStringLiteral("P1"), {{"TOROLT", "T"}});
  partner(QStringLiteral("P2"));
  // The user is switched before the windows open, so both registers run as user 2 throughout.
  Foablak().FelhasznaloID = 2;
  auto t = termekek();
  auto p = partnerek();
  for (QWidget* ablak : {static_cast<QWidget*>(t->ablak.get()), static_cast<QWidget*>(p->ablak.get())}) {
    const bool termekAblak = ablak == t->ablak.get();
    for (const QString& felirat : {termekAblak ? QStringLiteral("Táblázatban látható összes termék törlése")
                                               : QStringLiteral("Táblázatban látható összes partner törlése")}) {
      Ui().torles();
      menupont(ablak, QStringLiteral("TorlesMenu"), felirat)->trigger();
      EXPECT_EQ(Ui().szovegek(), QStringList{kCsakRendszergazda});
      // The refusal comes before the first question, so nothing is asked.
      EXPECT_TRUE(Ui().kerdesek.empty());
    }
    Ui().torles();
    menupont(ablak, QStringLiteral("RejtettMenu"),
             termekAblak ? QStringLiteral("Táblázatban látható összes rejtett terméknél")
                         : QStringLiteral("Táblázatban látható összes rejtett partnernél"))
        ->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{kCsakRendszergazda});
  }
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek where torolt='T'")), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel where torolt='T'")), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from termek")), 2);
}

// A partner with one money movement is hidden; one that only its special
// prices name is deleted with them and its group discounts; a hidden
// unreferenced one goes too; each referring table keeps its partner.
TEST_F(NyilvMuveletTeszt, PartnerReferencesAndSpecialPrices) {
  for (const char* tabla : {"arajanlat", "bejovoszamla", "bevetbizonylat", "dijbekero", "penzmozgasok", "megrendeles",
                            "munkalap", "szmegrendeles", "szallitolevel", "szamla", "teljigazolas"}) {
    // Each table gets its own partner and is emptied on both sides of the step, so no other
    // reference can explain the hiding.
    SCOPED_TRACE(tabla);
    Urites({QString::fromLatin1(tabla)});
    const int id = partner(QStringLiteral("Hivatkozott"));
    Sor(QString::fromLatin1(tabla), {{"UGYFELID", id}});
    EXPECT_EQ(torles(PartnerTorlesLeiras(), id), TorlesEredmeny::Elrejtve);
    EXPECT_EQ(allapot(QStringLiteral("ugyfel"), id), QStringLiteral("rejtett"));
    Urites({QString::fromLatin1(tabla)});
  }
  const int arak = partner(QStringLiteral("Egyedi áras"));
  const int masik = partner(QStringLiteral("Másik"));
  // Two partners get the same kinds of rows, and only the first is deleted: the second shows that
  // the clean-up goes by partner. A special price holds back the product it names, as in the
  // product test, but not the partner it belongs to.
  for (int id : {arak, masik}) {
    Sor(QStringLiteral("ugyfel_egyediarak"), {{"UGYFELID", id}, {"TERMEKID", 1}});
    Sor(QStringLiteral("ugyfel_egyedikedv"), {{"UGYFELID", id}, {"CSOPORTTIPUS", "T1"}, {"CSOPORTID", 1}});
  }
  const int rejtett = partner(QStringLiteral("Rejtett"), {{"TOROLT", "T"}});
  EXPECT_EQ(torles(PartnerTorlesLeiras(), arak), TorlesEredmeny::Torolve);
  EXPECT_EQ(torles(PartnerTorlesLeiras(), rejtett), TorlesEredmeny::Torolve);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where ugyfelid=%1").arg(arak)), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyedikedv where ugyfelid=%1").arg(arak)), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where ugyfelid=%1").arg(masik)), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyedikedv where ugyfelid=%1").arg(masik)), 1);
}

// The "Törlés" button deletes directly with one row and offers the menu
// with two; the bulk run of partners keeps the referenced one as hidden;
// the bulk un-hide makes every listed partner active.
TEST_F(NyilvMuveletTeszt, PartnerBulkDeleteAndUnhide) {
  const int penzes = partner(QStringLiteral("Pénzes"));
  // One money movement is enough to hold this partner; "Üres" has none.
  Sor(QStringLiteral("penzmozgasok"), {{"UGYFELID", penzes}});
  partner(QStringLiteral("Üres"));
  auto p = partnerek();
  auto* menu = p->ablak->findChild<QMenu*>(QStringLiteral("TorlesMenu"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->actions().size(), 2);
  valaszok({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
  menupont(p->ablak.get(), QStringLiteral("TorlesMenu"), QStringLiteral("Táblázatban látható összes partner törlése"))->trigger();
  EXPECT_EQ(Ui().kerdesek.front(), QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné a táblázatban látható 2 partnert?"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A tömeges törlés művelet sikeresen befejeződött!\r\n"
                                                        "Véglegesen törölve: 1, rejtett állapotba állítva: 1.")});
  EXPECT_EQ(p->szuro->StatuszCombo->currentText(), QStringLiteral("minden partner megjelenítése"));
  // The deleted partner is gone, and the referenced one is still listed because the status filter
  // now shows hidden partners.
  ASSERT_EQ(p->ablak->SorDarab(), 1);
  EXPECT_EQ(allapot(QStringLiteral("ugyfel"), penzes), QStringLiteral("rejtett"));
  Ui().torles();
  // The bulk un-hide asks a single question, against three for the bulk delete.
  valaszok({QMessageBox::Yes});
  menupont(p->ablak.get(), QStringLiteral("RejtettMenu"), QStringLiteral("Táblázatban látható összes rejtett partnernél"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A tömeges visszaállítás művelet sikeresen befejeződött!")});
  EXPECT_EQ(allapot(QStringLiteral("ugyfel"), penzes), QStringLiteral("aktív"));
}

// The bulk delete and the bulk un-hide of the listed products wait for
// another workstation's change of one of them and then change nothing;
// on the list built again they run.
TEST_F(NyilvMuveletTeszt, BulkDeleteAndUnhideRefuseAListChangedSinceRead) {
  // Both products start hidden, so the un-hide command has work to do; once it has run, the same
  // two are active and serve for the delete.
  const int egy = termek(QStringLiteral("Egy"), {{"TOROLT", "T"}});
  const int ketto = termek(QStringLiteral("Kettő"), {{"TOROLT", "T"}});
  auto t = NyilvMegnyitas<Termekek>([](Termekek& n) { n.szuro->StatuszCombo->setCurrentIndex(2); });
  ASSERT_EQ(t->ablak->SorDarab(), 2);
  // Puts the state of all products in one text, for example "1T,2T" when both are hidden and
  // "1-,2-" when both are active. The name is left out, as the other workstation changes it.
  const auto allapotok = [] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select string_agg(id || coalesce(torolt, '-'), ',' order by id) as s from termek"));
    return q.AsString(QStringLiteral("s"));
  };
  const struct {
    const char* menu;
    const char* felirat;
    int valaszok;
  } parancsok[] = {{"RejtettMenu", "Táblázatban látható összes rejtett terméknél", 1},
                   {"TorlesMenu", "Táblázatban látható összes termék törlése", 3}};
  for (const auto& p : parancsok) {
    SCOPED_TRACE(p.felirat);
    QAction* parancs = menupont(t->ablak.get(), QString::fromLatin1(p.menu), QString::fromUtf8(p.felirat));
    ASSERT_TRUE(parancs);
    const QString elotte = allapotok();
    Ui().torles();
    Ui().valaszok.assign(p.valaszok, QMessageBox::Yes);
    // The first function changes the product on a connection of its own and the second starts the
    // command meanwhile. The result is true when the command had to wait for that change to
    // finish.
    EXPECT_TRUE(MasikTartjaAmigVar(
        [&](const QString& k) {
          // Raising buildno is what makes the listed row out of date; the command compares it with
          // the number it listed.
          Lekerdezes(k).ExecSQL(QStringLiteral("update termek set megnevezes='Körte', buildno=buildno+1 where id=?"),
                                {ketto});
        },
        [&] { parancs->trigger(); }));
    EXPECT_EQ(Ui().szovegek(), QStringList{ListazottTetelValtozott});
    // One changed product stops the whole run, so the untouched first product must be as before
    // too.
    EXPECT_EQ(allapotok(), elotte);
    Ui().torles();
    Ui().valaszok.assign(p.valaszok, QMessageBox::Yes);
    // The same command is started again without an explicit rebuild here, so the refusal itself
    // must have refreshed the list.
    parancs->trigger();
    EXPECT_EQ(Ui().szovegek().size(), 1);
    EXPECT_NE(Ui().szovegek().value(0), ListazottTetelValtozott);
  }
  EXPECT_EQ(allapot(QStringLiteral("termek"), egy), QStringLiteral("törölve"));
  EXPECT_EQ(allapot(QStringLiteral("termek"), ketto), QStringLiteral("törölve"));
}

// Without an opener an item waits with "Hamarosan"; with one, the rights,
// the window open behind and the warehouse rule come first, and the opener
// gets the row to preset the filter record by id.
TEST_F(NyilvMuveletTeszt, OpenersPresetByIdAndRefuseAsTheRulesSay) {
  {
    // This window is closed at the end of the block, and a new one is opened after the openers are
    // registered, as the items are judged against the table as it stood for each window.
    auto p = partnerek();
    auto* szamlak = p->ablak->findChild<QAction*>(QStringLiteral("PartnerSzamlaiAct"));
    ASSERT_TRUE(szamlak);
    EXPECT_FALSE(szamlak->isEnabled());
    EXPECT_EQ(szamlak->toolTip(), QStringLiteral("Hamarosan"));
  }
  TSzamlaSzuroAdatok rekord;
  int hivasok = 0;
  // Stands in for a real opener: it counts the calls and keeps the filter record that the register
  // would preset. The record is emptied each time, so a product call can't show the partner of the
  // call before it.
  const auto szamlaMegnyito = [&](const TNyilvMegnyitas& m) {
    ++hivasok;
    rekord = {};
    SzuroRekordElotoltes(rekord, m);
    return false;
  };
  // The transfer register gets the same function, so a transfer opened by mistake would raise the
  // same counter.
  NyilvMegnyitok()[QStringLiteral("SzamlanyilvForm")] = szamlaMegnyito;
  NyilvMegnyitok()[QStringLiteral("AtadasnyilvForm")] = szamlaMegnyito;
  // Two partners share one name, so the name can't tell them apart; the id in the record has to be
  // that of the second one.
  partner(QStringLiteral("Kovács Kft"));
  const int masodik = partner(QStringLiteral("Kovács Kft"));
  const int csavar = termek(QStringLiteral("Csavar"));
  auto p = partnerek();
  ASSERT_TRUE(p->ablak->SorraAllas(masodik));
  auto* szamlak = p->ablak->findChild<QAction*>(QStringLiteral("PartnerSzamlaiAct"));
  ASSERT_TRUE(szamlak && szamlak->isEnabled());
  EXPECT_EQ(szamlak->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  szamlak->trigger();
  EXPECT_EQ(hivasok, 1);
  EXPECT_EQ(rekord.PartnerID, masodik);
  EXPECT_EQ(rekord.PartnerNev, QStringLiteral("Kovács Kft"));
  EXPECT_EQ(rekord.PartnerNevSzurMod, 3);

  auto t = termekek();
  ASSERT_TRUE(t->ablak->SorraAllas(csavar));
  t->ablak->findChild<QAction*>(QStringLiteral("TermekSzamlaiAct"))->trigger();
  EXPECT_EQ(rekord.Tetel.TermekID, csavar);
  EXPECT_EQ(rekord.Tetel.TermekNev, QStringLiteral("Csavar"));
  EXPECT_EQ(rekord.Tetel.TermekNevSzurMod, 3);
  // Opened from a product, the record carries no partner.
  EXPECT_EQ(rekord.PartnerID, 0);

  // The invoice register behind: the warning names it, nothing opens.
  QDialog hatter;
  // The open window is recognised by its object name, which equals the opener's key; its title is
  // used for the message.
  hatter.setObjectName(QStringLiteral("SzamlanyilvForm"));
  hatter.setWindowTitle(QStringLiteral("Számlák áttekintése"));
  hatter.show();
  Ui().torles();
  t->ablak->findChild<QAction*>(QStringLiteral("TermekSzamlaiAct"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Számlák "
                                                        "áttekintése\" ablak a háttérben nyitva van!")});
  hatter.hide();
  // A user allowed a single warehouse: no transfers, whatever the rights.
  Foablak().FelhasznaloID = 2;
  RaktarKorlat(QStringLiteral("1"));
  Ui().torles();
  t->ablak->findChild<QAction*>(QStringLiteral("TermekAtadasaiAct"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!")});
  // The warehouse limit is lifted before the next step, so the refusal there comes from the
  // missing right.
  RaktarKorlat(QString());
  // A refused right stops before the opener.
  tiltas(2, QStringLiteral("SZAMLANYILV_BELEP"));
  Ui().torles();
  t->ablak->findChild<QAction*>(QStringLiteral("TermekSzamlaiAct"))->trigger();
  EXPECT_EQ(Ui().szovegek().size(), 1);
  // One call came from the partner and one from the product. The three refused attempts, for the
  // open window, the warehouse and the right, added none.
  EXPECT_EQ(hivasok, 2);
}

// The partner list with its comments: the discount as a fraction in the
// percent format, a hidden partner's row coloured in every column with
// "Igen", a multi-line comment in one cell; the save dialog's folder kept.
TEST_F(NyilvMuveletTeszt, PartnerExportReadBack) {
  partner(QStringLiteral("Aktív"), {{"KEDVEZMENY", 12.5}, {"MEGJEGYZES", "első\r\nmásodik"}});
  partner(QStringLiteral("Rejtett"), {{"TOROLT", "T"}});
  auto p = partnerek();
  // Status item 2 lists the hidden partner as well, whose row is needed for the colour check.
  p->szuro->StatuszCombo->setCurrentIndex(2);
  p->ablak->Frissites();
  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("partnerek.xlsx"));
  // The save dialog takes its answer from this queue. The "No" after it answers the offer to open
  // the finished workbook, so no outside program is started.
  Ui().fajlValaszok.push_back(fajl);
  valaszok({QMessageBox::No});
  menupont(p->ablak.get(), QStringLiteral("ExcelMenu"),
           QStringLiteral("A táblázatban látható oszlopok és a partner adatlapján lévő megjegyzések"))
      ->trigger();
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?")}));
  // Listing the comments is switched on for this one export; the flag must be off again
  // afterwards, which the second export below also shows.
  EXPECT_FALSE(p->ablak->MegjegyzesekIs);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(fajl));
  EXPECT_EQ(m.Munkalapok(), QStringList{QStringLiteral("Munka1")});
  const QStringList c = cimek(m);
  for (const char* kihagyott : {"FIZMODKOD", "ARKATEGID", "SZAMLAZASIMOD"})
    EXPECT_FALSE(c.contains(QString::fromLatin1(kihagyott)));
  for (const char* cim : {"Név", "Kedvezmény", "Címzett neve", "Törölt (inaktív)", "Megjegyzés", "Számla megjegyzés"})
    EXPECT_TRUE(c.contains(QString::fromUtf8(cim))) << cim;
  const int nev = int(c.indexOf(QStringLiteral("Név")));
  // Two data rows stand at 1 and 2 in an order the test doesn't assume. Once the active one is
  // found, 3 minus its number is the other.
  const int sorAktiv = m.Ertek(1, nev).ertek.toString() == QStringLiteral("Aktív") ? 1 : 2;
  const int sorRejtett = 3 - sorAktiv;
  const Cella kedvezmeny = m.Ertek(sorAktiv, int(c.indexOf(QStringLiteral("Kedvezmény"))));
  // The stored 12.5 percent becomes 0.125, as a percent format multiplies by 100 for display.
  EXPECT_DOUBLE_EQ(kedvezmeny.ertek.toDouble(), 0.125);
  EXPECT_TRUE(kedvezmeny.szazalek);
  EXPECT_EQ(m.Ertek(sorAktiv, int(c.indexOf(QStringLiteral("Megjegyzés")))).ertek.toString(), QStringLiteral("első\nmásodik"));
  EXPECT_EQ(m.Ertek(sorRejtett, int(c.indexOf(QStringLiteral("Törölt (inaktív)")))).ertek.toString(), QStringLiteral("Igen"));
  const auto szinek = cellaSzinek(fajl);
  // The workbook stores colours with an opacity byte in front and in capitals, so a colour named
  // "#ff8080" is expected as "FFFF8080".
  const QString torolt = QStringLiteral("FF") + WinSzin(Szinek().SzinGridTorolt).name().mid(1).toUpper();
  for (int o = 0; o < c.size(); ++o) {
    // Ertek() counts rows from 0, the sheet from 1, hence the + 1. at() throws for a cell that
    // isn't in the file, so the hidden row needs a coloured cell even in columns without a value;
    // the active row may lack cells, which the count() check allows for.
    EXPECT_EQ(szinek.at(oszlopBetu(o) + QString::number(sorRejtett + 1)), torolt) << o;
    EXPECT_NE(szinek.count(oszlopBetu(o) + QString::number(sorAktiv + 1)) ? szinek.at(oszlopBetu(o) + QString::number(sorAktiv + 1)) : QString(), torolt);
  }
  // The folder is remembered with a closing slash, under the user's settings.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("XLS path"), QString()), dir.path() + QLatin1Char('/'));

  // The first entry after the comments were listed: no comment columns.
  Ui().torles();
  Ui().fajlValaszok.push_back(fajl);
  valaszok({QMessageBox::No});
  menupont(p->ablak.get(), QStringLiteral("ExcelMenu"), QStringLiteral("Csak a táblázatban látható oszlopok"))->trigger();
  ASSERT_TRUE(m.Megnyitas(fajl));
  EXPECT_FALSE(cimek(m).contains(QStringLiteral("Megjegyzés")));
  // A file that cannot be written: the message naming the missing folder, no question.
  Ui().torles();
  // Neither "nincs" nor "ilyen" exists in the temporary folder. The message has to name the
  // folder, without the file name.
  Ui().fajlValaszok.push_back(dir.filePath(QStringLiteral("nincs/ilyen/mappa.xlsx")));
  menupont(p->ablak.get(), QStringLiteral("ExcelMenu"), QStringLiteral("Csak a táblázatban látható oszlopok"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az Excel fájl mentése nem sikerült! A(z) \"") +
                                         QDir::toNativeSeparators(dir.filePath(QStringLiteral("nincs/ilyen"))) +
                                         QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// The extended product list: the margin as a fraction, the last purchase
// price up to the stock date, packaging, comments and translated names;
// without the purchase-price right no price columns.
TEST_F(NyilvMuveletTeszt, ProductExtendedExportReadBack) {
  // The margin column depends on this company setting, so it is switched on before the register
  // opens.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Bekapcsolva")));
  const int csavar = termek(QStringLiteral("Csavar"), {{"HASZONKULCS", 25}, {"KISZERELESMENNY", 12}, {"KISZERELESMEE", "doboz"},
                                                       {"MEGJEGYZESSZLA", "sor1\r\nsor2"}});
  termek(QStringLiteral("Anya"), {{"TOROLT", "T"}});
  Sor(QStringLiteral("forditastorzs"), {{"TIPUS", "T"}, {"FORRASID", csavar}, {"NYELVID", 2}, {"MEGNEVEZES", "Screw"}});
  // Two purchases on either side of the stock date: 100 net in January and 150 in June. With the
  // date at 1 March the export must give the January price, 100 and 127.
  Sor(QStringLiteral("biztetel"), {{"TERMEKID", csavar}, {"FEJTIPUS", "+"}, {"FEJID", 1}, {"KESZLETVALTOZAS", 5},
                                   {"EGYSEGARNETTO", 100}, {"EGYSEGARBRUTTO", 127}, {"DATUM", QDateTime(QDate(2024, 1, 5), QTime(10, 0))}});
  Sor(QStringLiteral("biztetel"), {{"TERMEKID", csavar}, {"FEJTIPUS", "+"}, {"FEJID", 2}, {"KESZLETVALTOZAS", 5},
                                   {"EGYSEGARNETTO", 150}, {"EGYSEGARBRUTTO", 190}, {"DATUM", QDateTime(QDate(2024, 6, 5), QTime(10, 0))}});
  auto t = termekek();
  t->szuro->StatuszCombo->setCurrentIndex(2);
  TSzuresAblakKeret::DatumBeallitas(t->szuro->fordulonap, QDate(2024, 3, 1));
  t->ablak->Frissites();
  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("termekek.xlsx"));
  // Exports to the same file and reads it back. It is a function because the export is repeated
  // later for a user with fewer rights. EXPECT is used inside, as ASSERT can't be used in a
  // function that returns a value.
  const auto bovitett = [&] {
    Ui().torles();
    Ui().fajlValaszok.push_back(fajl);
    valaszok({QMessageBox::No});
    menupont(t->ablak.get(), QStringLiteral("ExcelMenu"), QStringLiteral("Bővített lista (megjegyzés, utolsó beszerzési ár)"))
        ->trigger();
    Munkafuzet m;
    EXPECT_TRUE(m.Megnyitas(fajl));
    return m;
  };
  Munkafuzet m = bovitett();
  const QStringList c = cimek(m);
  int sor = 1;
  // Looks for the row of "Csavar" instead of assuming the order. With two data rows, 3 - sor below
  // is the row of the other product.
  while (sor < m.SorSzam() && m.Ertek(sor, int(c.indexOf(QStringLiteral("Megnevezés")))).ertek.toString() != QLatin1String("Csavar"))
    ++sor;
  const auto ertek = [&](const QString& cim) { return m.Ertek(sor, int(c.indexOf(cim))); };
  // The stored margin of 25 becomes the fraction 0.25 in a percent cell.
  EXPECT_DOUBLE_EQ(ertek(QStringLiteral("Haszon")).ertek.toDouble(), 0.25);
  EXPECT_TRUE(ertek(QStringLiteral("Haszon")).szazalek);
  EXPECT_DOUBLE_EQ(ertek(QStringLiteral("Ut. beszer. ár (nettó)")).ertek.toDouble(), 100);
  EXPECT_DOUBLE_EQ(ertek(QStringLiteral("Ut. beszer. ár (bruttó)")).ertek.toDouble(), 127);
  // Quantity and unit are joined in one text cell. The other product has no packaging and must get
  // an empty cell, not a zero with a missing unit.
  EXPECT_EQ(ertek(QStringLiteral("Kiszerelési egység")).ertek.toString(), SzamFormazas(12, 4) + QStringLiteral(" doboz"));
  EXPECT_EQ(ertek(QStringLiteral("Számla megjegyzés")).ertek.toString(), QStringLiteral("sor1\nsor2"));
  EXPECT_EQ(ertek(QStringLiteral("Megnevezés (Angol)")).ertek.toString(), QStringLiteral("Screw"));
  EXPECT_EQ(ertek(QStringLiteral("Készlet")).tipus, CellaTipus::Szam);
  EXPECT_EQ(m.Ertek(3 - sor, int(c.indexOf(QStringLiteral("Kiszerelési egység")))).tipus, CellaTipus::Ures);
  EXPECT_EQ(m.Ertek(3 - sor, int(c.indexOf(QStringLiteral("Törölt (inaktív)")))).ertek.toString(), QStringLiteral("Igen"));

  Foablak().FelhasznaloID = 2;
  // The window opened by user 1 is still in use, so the right to see purchase prices has to be
  // looked up at the time of the export. Just the price columns go; packaging stays.
  tiltas(2, QStringLiteral("BESZERZESIAR_MEGTEKINT"));
  m = bovitett();
  EXPECT_TRUE(cimek(m).filter(QStringLiteral("Ut. beszer.")).isEmpty()) << cimek(m).join(',').toStdString();
  EXPECT_TRUE(cimek(m).contains(QStringLiteral("Kiszerelési egység")));
}

// A list read in blocks whose later rows can no longer be read (its working
// table gone after the first block was shown): the export says so, writes
// no file and leaves an older one as it was; no question to open it.
TEST_F(NyilvMuveletTeszt, ExportOfAnUnreadableListWritesNoFile) {
  // 2600 rows are more than the register reads at once, so part of the list is still unread when
  // its table disappears. The price fields are filled with zeros, as this insert bypasses
  // termek().
  Sql(MainConnection, QStringLiteral("insert into termek (megnevezes, mee, keszletkezeles, nettoar, nettoar2, nettoar3, "
                                     "nettoar4, bruttoar, bruttoar2, bruttoar3, bruttoar4) "
                                     "select 'Termék ' || n, 'db', 'T', 0, 0, 0, 0, 0, 0, 0, 0 "
                                     "from generate_series(1, 2600) n"));
  auto t = termekek();
  ASSERT_EQ(t->ablak->SorDarab(), 2600);
  // Reading a value makes sure that the first block has been fetched before the table is dropped.
  EXPECT_FALSE(t->ablak->AktualisErtek(QStringLiteral("megnevezes")).toString().isEmpty());
  Sql(MainConnection, QStringLiteral("drop table temptermekek"));
  QTemporaryDir dir;
  const QString regi = dir.filePath(QStringLiteral("regi.xlsx"));
  ASSERT_TRUE(FajlIras(regi, "régi tartalom"));
  // One name is new and one belongs to an existing file, so the test covers both leaving nothing
  // behind and overwriting nothing.
  for (const QString& fajl : {dir.filePath(QStringLiteral("termekek.xlsx")), regi}) {
    SCOPED_TRACE(fajl.toStdString());
    Ui().torles();
    Ui().fajlValaszok.push_back(fajl);
    valaszok({QMessageBox::No});
    menupont(t->ablak.get(), QStringLiteral("ExcelMenu"), QStringLiteral("Egyszerű lista (táblázatban látható oszlopok)"))
        ->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hiba történt az Excel fájl elkészítése közben!")});
    EXPECT_TRUE(Ui().kerdesek.empty());
    // Hidden files are listed as well, so a half-written temporary file left in the folder would
    // be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("regi.xlsx")});
  }
  EXPECT_EQ(FajlTartalom(regi), QByteArray("régi tartalom"));
}

// Labels by stock ask with the number printed: each product's stock rounded
// up, summed; a list without stock is refused.
TEST_F(NyilvMuveletTeszt, LabelsByStockCountEachProductRoundedUp) {
  const int a = termek(QStringLiteral("A"));
  const int b = termek(QStringLiteral("B"));
  termek(QStringLiteral("Szolgáltatás"), {{"KESZLETKEZELES", QVariant()}});
  // 0.4 rounds up to 1 and 1.2 to 2, giving 3 labels. Rounding the sum 1.6 would give 2, so the
  // question tells the two ways apart.
  Sor(QStringLiteral("biztetel"), {{"TERMEKID", a}, {"FEJTIPUS", "+"}, {"RAKTARID", 1}, {"KESZLETVALTOZAS", 0.4}});
  Sor(QStringLiteral("biztetel"), {{"TERMEKID", b}, {"FEJTIPUS", "+"}, {"RAKTARID", 1}, {"KESZLETVALTOZAS", 1.2}});
  auto t = termekek();
  // "No" stops after the question, so the test needs no printer.
  valaszok({QMessageBox::No});
  menupont(t->ablak.get(), QStringLiteral("VonalkodMenu"), QStringLiteral("Aktuális táblázat alapján (aktuális készlet szerint)"))->trigger();
  EXPECT_EQ(Ui().kerdesek, (std::vector<QString>{QStringLiteral("Ön 3 db vonalkód nyomtatását kezdeményezte.\rBiztos benne, hogy folytatja?")}));
  Urites({QStringLiteral("biztetel")});
  // The quantities belong to the list as built; the emptied movements show only after a rebuild.
  t->ablak->Frissites();
  Ui().torles();
  menupont(t->ablak.get(), QStringLiteral("VonalkodMenu"), QStringLiteral("Aktuális táblázat alapján (aktuális készlet szerint)"))->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A funkció csak akkor futtatható, ha Készlet oszlopban legalább 1 terméknek van készlete!")});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// A serial received, sold and returned is in stock once; one received and
// sold only with "Összes gyári szám megjelenítése"; one warehouse: no
// warehouse choice. LOT ids with their quantities.
TEST_F(NyilvMuveletTeszt, SerialAndLotOverview) {
  // The product has both serial and LOT tracking, so the same movements serve both views of the
  // window.
  const int id = termek(QStringLiteral("Fúrógép"), {{"GYARISZAMOS", "T"}, {"LOTKEZELES", "T"}});
  const auto mozgas = [&](const char* tipus, double valtozas, const char* gyariszam, const char* lot, int nap) {
    Sor(QStringLiteral("biztetel"), {{"TERMEKID", id}, {"FEJTIPUS", tipus}, {"RAKTARID", 1}, {"KESZLETVALTOZAS", valtozas},
                                     {"GYARISZAM", gyariszam}, {"LOTAZONOSITO", lot},
                                     {"DATUM", QDateTime(QDate(2024, 1, nap), QTime(10, 0))}});
  };
  // One movement can hold several serials, one on each line. SN1 is then sold and returned, SN2
  // sold: only SN1 is in stock.
  mozgas("+", 2, "SN1\r\nSN2", "L1", 1);
  mozgas("S", -1, "SN1", "L1", 2);
  mozgas("S", 1, "SN1", "L1", 3);
  mozgas("S", -1, "SN2", "L1", 4);
  TGyariszamInfoForm ablak;
  // The product has to be set before show(), as the window reads its list when it appears.
  ablak.TermekID = id;
  ablak.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Gyári számok áttekintése"));
  EXPECT_TRUE(ablak.DBComboRaktar->isHidden());
  EXPECT_EQ(ablak.Memo1->toPlainText(), QStringLiteral("SN1"));
  EXPECT_EQ(ablak.ListaCsoport->title(), QStringLiteral("Gyári számok listája (1 db)"));
  // Item 1 lists the serials regardless of stock, so SN2 comes back although it was sold.
  ablak.SzuresModCombo->setCurrentIndex(1);
  EXPECT_EQ(ablak.SzuresModCombo->currentText(), QStringLiteral("Összes gyári szám megjelenítése"));
  EXPECT_EQ(ablak.Memo1->toPlainText().split(QLatin1Char('\n')), (QStringList{"SN1", "SN2"}));
  ablak.close();

  // With a second warehouse stored, the next window has something to choose from and must show the
  // warehouse combo that the first one hid.
  Sor(QStringLiteral("raktar"), {{"MEGNEVEZES", "Bolt"}});
  TGyariszamInfoForm lot;
  lot.TermekID = id;
  lot.LOTNezet = true;
  // Two pieces arrived on 1 January and one was sold on the 2nd. Counting the stock date itself
  // gives 2 - 1 = 1; stopping the day before would give 2.
  lot.KeszletDatum = QDate(2024, 1, 2);
  lot.show();
  QCoreApplication::processEvents();
  EXPECT_FALSE(lot.DBComboRaktar->isHidden());
  EXPECT_EQ(lot.AblakFejFelirat->text(), QStringLiteral("LOT azonosítók áttekintése (2024.01.02.)"));
  EXPECT_EQ(lot.Memo1->toPlainText(), QStringLiteral("L1 (") + SzamFormazas(1, 2) + QStringLiteral(" db)"));
}

// The quick view shows the current product's photo only when it has one,
// beside the grid; switching it off is kept in the user's registry.
TEST_F(NyilvMuveletTeszt, PhotoQuickViewFollowsTheCurrentProduct) {
  // The quick view is switched on in the user's registry before the register opens, as its timer
  // must already be running afterwards.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kép gyorsnézet terméktörzs"), QStringLiteral("1"));
  const int fotos = termek(QStringLiteral("A fotós"));
  const int fotonelkuli = termek(QStringLiteral("B fotó nélkül"));
  // The unequal sides, 40 by 20, let the viewer check below notice a scaled or turned picture.
  QImage kep(40, 20, QImage::Format_RGB32);
  kep.fill(Qt::red);
  QByteArray png;
  QBuffer puffer(&png);
  puffer.open(QIODevice::WriteOnly);
  kep.save(&puffer, "PNG");
  Sor(QStringLiteral("fenykepek"), {{"TERMEKID", fotos}, {"KEP1", png}});
  auto t = termekek();
  auto* gyorsnezet = t->ablak->findChild<TTermekKepGyorsnezet*>(QStringLiteral("KepGyorsnezet"));
  ASSERT_TRUE(gyorsnezet);
  EXPECT_TRUE(gyorsnezet->KepTimer->isActive());
  ASSERT_TRUE(t->ablak->SorraAllas(fotos));
  // The refresh is called directly, so the test does not have to wait for the timer after each
  // change of row.
  gyorsnezet->Frissites();
  EXPECT_TRUE(gyorsnezet->KepPanel->isVisible());
  // The grid's corner is translated to window coordinates before the comparison. The panel's whole
  // rectangle must fall within the grid's area.
  const QRect grid(t->ablak->wwDBGrid1->mapTo(t->ablak.get(), QPoint()), t->ablak->wwDBGrid1->size());
  EXPECT_TRUE(grid.contains(gyorsnezet->KepPanel->geometry()));
  // F6 opens the shown photo at its own size in the picture viewer.
  QSize megnyitott;
  // The viewer is a global function. It is kept and put back, since the replacement refers to a
  // local variable and must not stay in use after this test.
  const auto regiNezo = TermekKepMegtekintes();
  TermekKepMegtekintes() = [&megnyitott](const QPixmap& p) { megnyitott = p.size(); };
  gyorsnezet->KepMegnyitAct->trigger();
  TermekKepMegtekintes() = regiNezo;
  EXPECT_EQ(megnyitott, QSize(40, 20));
  ASSERT_TRUE(t->ablak->SorraAllas(fotonelkuli));
  gyorsnezet->Frissites();
  EXPECT_FALSE(gyorsnezet->KepPanel->isVisible());
  // Switching off does three things, checked in turn: it stops the timer, stores "0" so that the
  // choice lasts, and tells the user where to turn the view on again.
  gyorsnezet->Kikapcsolas();
  EXPECT_FALSE(gyorsnezet->KepTimer->isActive());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Kép gyorsnézet terméktörzs"), QString()),
            QStringLiteral("0"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A gyorsnézet funkciót a Kezelési beállításoknál bármikor visszakapcsolhatja!")});
}

// The component list, offered while the filter lists products made of
// components: "Automatikus" for a component without warehouse, and no
// warehouse column with a single warehouse.
TEST_F(NyilvMuveletTeszt, ComponentListReadBack) {
  const int alkatresz = termek(QStringLiteral("Alkatrész"));
  const int kesz = termek(QStringLiteral("Késztermék"), {{"OSSZETEVOKBOL", "T"}});
  // Warehouse 0 means that none is chosen for the component; the export writes it as
  // "Automatikus".
  Sor(QStringLiteral("osszetevok"), {{"FOTERMEKID", kesz}, {"ALTERMEKID", alkatresz}, {"MENNYISEG", 2}, {"RAKTARID", 0}});
  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("osszetevok.xlsx"));
  // The same data is exported with one warehouse and then with two. The second warehouse is stored
  // before the register of that pass opens.
  for (const bool ketRaktar : {false, true}) {
    SCOPED_TRACE(ketRaktar);
    if (ketRaktar)
      Sor(QStringLiteral("raktar"), {{"MEGNEVEZES", "Bolt"}});
    auto t = termekek();
    auto* menu = t->ablak->findChild<QMenu*>(QStringLiteral("ExcelMenu"));
    QAction* osszetevok = menupont(t->ablak.get(), QStringLiteral("ExcelMenu"), QStringLiteral("Késztermék összetevők listája"));
    t->szuro->OsszetevokCombo->setCurrentIndex(1);
    // The item is shown or hidden when the menu is about to open, so the signal is sent by hand
    // instead of popping the menu up.
    emit menu->aboutToShow();
    EXPECT_FALSE(osszetevok->isVisible());
    t->szuro->OsszetevokCombo->setCurrentIndex(0);
    t->ablak->Frissites();
    emit menu->aboutToShow();
    EXPECT_TRUE(osszetevok->isVisible());
    Ui().torles();
    Ui().fajlValaszok.push_back(fajl);
    valaszok({QMessageBox::No});
    osszetevok->trigger();
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajl));
    const QStringList c = cimek(m);
    EXPECT_EQ(c.mid(0, 6), (QStringList{"Sorszám", "Megnevezés", "Termékkód", "Cikkszám", "Törölt", "Összetevő neve"}));
    // The title row and one row for the single component.
    EXPECT_EQ(m.SorSzam(), 2);
    EXPECT_EQ(m.Ertek(1, int(c.indexOf(QStringLiteral("Összetevő neve")))).ertek.toString(), QStringLiteral("Alkatrész"));
    // The warehouse column has to be present exactly when there are two warehouses; its text can
    // be read only in that pass.
    EXPECT_EQ(c.contains(QStringLiteral("Érintett raktár")), ketRaktar);
    if (ketRaktar)
      EXPECT_EQ(m.Ertek(1, int(c.indexOf(QStringLiteral("Érintett raktár")))).ertek.toString(), QStringLiteral("Automatikus"));
  }
}
