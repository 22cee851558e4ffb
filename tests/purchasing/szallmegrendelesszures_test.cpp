// The supplier-order filter dialog over the register's stored filter, the
// register opened with its filter first, and the order list print with its
// date columns and totals per currency.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "purchasing/szallmegrendeleslistanyomt.h"
#include "purchasing/szallmegrendelesnyilv.h"
#include "purchasing/szallmegrendelesszures.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

const QDate kMa = QDate::currentDate();
// Window scripts are looked up by class name, so these texts have to equal the names of the form
// classes.
const QString kSzures = QStringLiteral("TSzallMegrendelesSzuresForm");
const QString kListaNyomtatas = QStringLiteral("TSzallMegrendeleslistanyomtForm");

}  // namespace

// Fixture with one order in each state: uj is new, uton is sent, megjott has arrived. The last one
// also differs in currency, product and payment method, so a filter on any of these can tell it
// apart.
class SzallMegrendelesSzures : public SzallMegrendelesTeszt {
 protected:
  void SetUp() override {
    SzallMegrendelesTeszt::SetUp();
    uj = Rendeles(kMa.addDays(-3), QStringLiteral("HUF"), {{alma, 1, 10, 0}});
    uton = Rendeles(kMa.addDays(-2), QStringLiteral("HUF"), {{alma, 2, 10, 0}});
    megjott = Rendeles(kMa.addDays(-1), QStringLiteral("EUR"), {{korte, 3, 10, 0}});
    // The sending date is set for the arrived order too, since an arrived order has both dates.
    Sql(MainConnection, QStringLiteral("update szmegrendeles set feladva = kelt where id in (%1, %2)").arg(uton).arg(megjott));
    Sql(MainConnection, QStringLiteral("update szmegrendeles set beerkezett = kelt, fizmodkod = %1, netto = 30, afa = 8.1, "
                                       "brutto = 38.1 where id = %2")
                            .arg(keszpenz)
                            .arg(megjott));
    // Covers the two forint orders, 100 net each, which makes the 200,00 that the list print has
    // to show.
    Sql(MainConnection, QStringLiteral("update szmegrendeles set netto = 100, afa = 27, brutto = 127 where id <> %1").arg(megjott));
  }
  void TearDown() override {
    Ui().ablakok.clear();
    SzallMegrendelesTeszt::TearDown();
  }
  std::unique_ptr<TSzallMegrendelesnyilvForm> nyitas() {
    auto ablak = std::make_unique<TSzallMegrendelesnyilvForm>();
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // The filter dialog scripted by the step; the register's rows after it.
  QList<int> szures(TSzallMegrendelesnyilvForm& n, const std::function<int(TSzallMegrendelesSzuresForm&)>& lepes) {
    // The step is copied into the script, because the script stays registered after this function
    // has returned.
    Ui().ablakok[kSzures] = [lepes](QDialog* d) { return lepes(*static_cast<TSzallMegrendelesSzuresForm*>(d)); };
    n.SzuresAct->trigger();
    return sorok(n);
  }
  // Reads the register's work table, not the grid. Sorted by id, the rows come in the order SetUp
  // created them.
  static QList<int> sorok(TSzallMegrendelesnyilvForm& n) {
    QList<int> l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select id from tempszmegrendelesek order by id")); !q.Eof(); q.Next())
      l << q.AsInteger(QStringLiteral("id"));
    return l;
  }
  // Returns 0 when the click was refused: the dialog is still open and no result has been set.
  static int rendben(TSzallMegrendelesSzuresForm& d) {
    d.RendbenBtn->click();
    return d.result();
  }
  // Finds an entry by its exact caption and gives null when it is not listed. The name in lista
  // has to belong to an existing list, since the pointer is used unchecked.
  static QListWidgetItem* elem(TSzallMegrendelesSzuresForm& d, const char* lista, const QString& felirat) {
    auto* l = d.findChild<QListWidget*>(QString::fromLatin1(lista));
    const auto talalt = l->findItems(felirat, Qt::MatchExactly);
    return talalt.isEmpty() ? nullptr : talalt.first();
  }
  int uj = 0, uton = 0, megjott = 0;
};

// The states: none ticked keeps the dialog open with its warning; one
// ticked filters on it; "Szűrés KI" then "Mégse" keeps the register's
// filter; a from-date after its to-date finds nothing.
TEST_F(SzallMegrendelesSzures, StatesFilterAndCancelKeepsTheStoredFilter) {
  auto n = nyitas();
  EXPECT_EQ(sorok(*n), (QList<int>{uj, uton, megjott}));
  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     // With no state ticked the first OK is refused; the same open dialog is then
                     // corrected and accepted, so one run covers both.
                     for (QCheckBox* c : {d.CBUjRendeles, d.CBSzallitasAlatt, d.CBBeerkezett})
                       c->setChecked(false);
                     EXPECT_EQ(rendben(d), 0);
                     EXPECT_TRUE(d.isVisible());
                     d.CBSzallitasAlatt->setChecked(true);
                     return rendben(d);
                   }),
            QList<int>{uton});
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, határozza meg a megrendelés állapotát legalább 1 szempont szerint!")});
  EXPECT_FALSE(n->SzuroAdatok.UjRendeles);
  // The filter's readable description has to name the chosen state, not just the stored flags.
  EXPECT_TRUE(n->SzuroFeltetelek.join(QString()).contains(QStringLiteral("szállítás alatt")));

  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     // The reset changes the boxes in the dialog alone; after the cancel the
                     // register still lists the one order in transit.
                     d.SzuresKiBtn->click();
                     EXPECT_TRUE(d.CBUjRendeles->isChecked());
                     d.MegseBtn->click();
                     return d.result();
                   }),
            QList<int>{uton});
  EXPECT_FALSE(n->SzuroAdatok.UjRendeles);

  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     // The dialog opens with the stored filter, which still has the state ticks of
                     // the first step, so they are reset before the dates are tried.
                     d.SzuresKiBtn->click();
                     // From today to five days ago is an empty range. It is accepted as it stands:
                     // the ends are not swapped, and the list comes out empty.
                     TSzuresAblakKeret::DatumBeallitas(d.kelt.Tol, kMa);
                     TSzuresAblakKeret::DatumBeallitas(d.kelt.Ig, kMa.addDays(-5));
                     return rendben(d);
                   }),
            QList<int>{});
  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     d.SzuresKiBtn->click();
                     // The from-date is inclusive: the order dated exactly two days ago stays, the
                     // one from three days ago drops out.
                     TSzuresAblakKeret::DatumBeallitas(d.kelt.Tol, kMa.addDays(-2));
                     return rendben(d);
                   }),
            (QList<int>{uton, megjott}));
}

// A ticked payment method filters by value; deleted meanwhile, it drops out
// of the list and of the stored ticks. The shelf location shows only for
// the item list of a company with shelves.
TEST_F(SzallMegrendelesSzures, TicksCarryOverByValueAndTheShelfFieldBelongsToTheItemList) {
  auto n = nyitas();
  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     // megjott is the one order paid in cash, so this single tick has to leave it
                     // alone in the list.
                     QListWidgetItem* kp = elem(d, "FizmodCLB", QStringLiteral("Készpénz"));
                     EXPECT_NE(kp, nullptr);
                     // EXPECT_NE does not stop the script, and ASSERT cannot be used in a lambda
                     // that returns a value, so a missing entry is guarded here to avoid a null
                     // access.
                     if (kp)
                       kp->setCheckState(Qt::Checked);
                     EXPECT_TRUE(d.polchely->Felirat->isHidden());
                     return rendben(d);
                   }),
            QList<int>{megjott});
  // The method is marked as deleted, not removed; the order still refers to it.
  Sql(MainConnection, QStringLiteral("update fizmod set torolt = 'T' where id = %1").arg(keszpenz));
  // With its only tick gone the payment filter is empty, and an empty tick list means no
  // restriction: all three orders are back.
  EXPECT_EQ(szures(*n,
                   [](TSzallMegrendelesSzuresForm& d) {
                     EXPECT_EQ(elem(d, "FizmodCLB", QStringLiteral("Készpénz")), nullptr);
                     return rendben(d);
                   }),
            (QList<int>{uj, uton, megjott}));
  // The tick has to vanish from the stored list as well; left there it would go on filtering by a
  // value the user can no longer see or untick.
  for (const TSzuresCsopRecord& r : n->SzuroListak[1])
    EXPECT_FALSE(r.Kijelolve) << r.Felirat.toStdString();

  // With shelf handling switched on, TetelListaMod alone decides whether the field shows.
  Beallitas(QStringLiteral("Polchely kezelése"), QStringLiteral("1"));
  for (const bool tetelLista : {false, true}) {
    TSzallMegrendelesSzuresForm d;
    // The mode is set before the data is loaded and the dialog shown, so the layout can take it
    // into account.
    d.TetelListaMod = tetelLista;
    d.SzuresAdatokBetoltese(n->SzuroAdatok, n->SzuroListak);
    d.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.polchely->Felirat->isHidden(), !tetelLista);
  }
}

// From the main menu with "Kimutatások előtt mindig legyen szűrés" the
// filter comes first; cancelled, the register does not open.
TEST_F(SzallMegrendelesSzures, TheMainMenuShowsTheFilterFirstWhenAsked) {
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"),
             QStringLiteral("1"));
  for (const int valasz : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
    // Cleared for each answer, so the list holds just the windows of this one call, in opening
    // order.
    Ui().megnyitottAblakok.clear();
    Ui().ablakok[kSzures] = [valasz](QDialog*) { return valasz; };
    // The register closes at once; the test asks whether it was opened, not what it does.
    Ui().ablakok[QStringLiteral("TSzallMegrendelesnyilvForm")] = [](QDialog*) { return int(QDialog::Rejected); };
    SzallMegrendelesekNyilvantartasa();
    QStringList vart{kSzures};
    if (valasz == QDialog::Accepted)
      vart << QStringLiteral("TSzallMegrendelesnyilvForm");
    EXPECT_EQ(QStringList(Ui().megnyitottAblakok.begin(), Ui().megnyitottAblakok.end()), vart);
  }
}

// The list print: the two date columns must be chosen and differ; a stored
// unknown column opens on the promised date; forint and euro orders print
// one total line per currency.
TEST_F(SzallMegrendelesSzures, ListPrintChecksItsDateColumnsAndTotalsPerCurrency) {
  TBizonylatElonezet elonezet(true);
  TeruletiBeallitas magyar(Magyar());
  RegistryIr(true, QStringLiteral("Nyomtatás"), QStringLiteral("Szall_Megrendeles_lista_2nddate"), QStringLiteral("XYZ"));
  auto n = nyitas();
  struct Eset {
    int masodik, harmadik;
    QString uzenet;
  };
  // Index 2 twice means the same column on both sides; index -1 means that nothing is chosen.
  const Eset esetek[] = {{2, 2, QStringLiteral("A két dátum mező tartalma nem lehet azonos!")},
                         {-1, 0, QStringLiteral("Kérem, hogy adja meg a dátum mező nevét!")}};
  // Filled in the script before the indexes are changed, so it holds the column the dialog itself
  // opened on.
  int kezdo = -1;
  Ui().ablakok[kListaNyomtatas] = [&](QDialog* d) {
    auto* l = static_cast<TSzallMegrendeleslistanyomtForm*>(d);
    kezdo = l->MasodikDatum->currentIndex();
    // A refused OK leaves the dialog usable, so both faults and the valid choice are tried in one
    // opening.
    for (const Eset& e : esetek) {
      Ui().torles();
      l->MasodikDatum->setCurrentIndex(e.masodik);
      l->HarmadikDatum->setCurrentIndex(e.harmadik);
      l->RendbenActExecute();
      EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    }
    // Index 0 is the arrival and 1 the sending date, which is why the registry later holds
    // BEERKEZETT and the page shows both headings.
    l->MasodikDatum->setCurrentIndex(0);
    l->HarmadikDatum->setCurrentIndex(1);
    l->RendbenActExecute();
    return l->result();
  };
  n->ListaNyomtatasAct->trigger();
  EXPECT_EQ(kezdo, 2);
  // The accepted choice replaces the unknown stored value, so the next opening starts from a valid
  // column.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Szall_Megrendeles_lista_2nddate"), {}),
            QStringLiteral("BEERKEZETT"));
  ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
  const QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  // The count of 3 takes in both currencies, while the amounts are kept apart.
  for (const QString& resz : {QStringLiteral("Szállítói megrendelések listája"), QStringLiteral("Beérkezett"),
                              QStringLiteral("Feladva"), QStringLiteral("Összesen:"), QStringLiteral("( 3 db )")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  // 100 + 100 net for the forint orders; the euro order's 30 is checked on its own and must not be
  // added in.
  EXPECT_TRUE(s.contains(QStringLiteral("200,00"))) << s.toStdString();
  EXPECT_TRUE(s.contains(QStringLiteral("30,00"))) << s.toStdString();
}
