// The completion-certificate register and the filter dialogs of the sales
// documents: the invoice choice and the line conditions, the invoiced
// certificate's colour and related invoice, the register on one
// certificate, the list prints' totals and filter block, and the three
// dialogs' reset values and refusals.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "platform/registry/registry.h"
#include "sales/dijbekerolistanyomt.h"
#include "sales/dijbekeronyilv.h"
#include "sales/dijbekeroszures.h"
#include "sales/munkalapszures.h"
#include "sales/tiglistanyomt.h"
#include "sales/tignyilv.h"
#include "sales/tigszures.h"
#include "session/foablakablakok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/sales/szolgteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

// Register and filter dialog are tested as a pair: the windows opened by nyitas all read the one
// dialog in szuro. A test changes the dialog, then calls Frissites to see the effect in the list.
class TignyilvTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    Foablak().FoDevizaVegTizedes = 0;
    // Held by pointer so that the dialog is created after the base SetUp and destroyed before the
    // base TearDown; a plain member would outlive both steps.
    szuro = std::make_unique<TTigszuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    // A test may register an opener that captures one of its local variables by reference. The map
    // outlives the test, so the entry must go.
    FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("S"));
    SzolgTeszt::TearDown();
  }
  // Header totals are fixed at 1000 + 270 = 1270 and do not follow the lines, where quantity 1
  // means only 100 net. Entries in mezok replace them.
  int tig(int id, const QVariantMap& mezok = {}, const QList<std::pair<int, double>>& tetelek = {{1, 1}}) {
    QVariantMap fej{{"netto", 1000}, {"afa", 270}, {"brutto", 1270}};
    for (auto it = mezok.begin(); it != mezok.end(); ++it)
      fej.insert(it.key(), it.value());
    return Tarolt(TigFajta(), id, fej, tetelek);
  }
  // The restriction to one certificate is set before show(), and 0 means none. The window keeps a
  // raw pointer to szuro, so the returned object must be gone before TearDown; a local variable in
  // the test body ensures that.
  std::unique_ptr<TTignyilvForm> nyitas(int szurtId = 0) {
    auto ablak = std::make_unique<TTignyilvForm>(szuro.get());
    ablak->SzurtBizonylatID = szurtId;
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  static QStringList azonositok(const TTignyilvForm& n) { return oszlop(n, QStringLiteral("ID")); }

  std::unique_ptr<TTigszuresForm> szuro;
};

// "Számla készült": "Igen" with a number lists the certificates whose
// invoice number starts with it, "Nem" the ones not invoiced; a product
// group joins the products into the line sub-select.
TEST_F(TignyilvTeszt, InvoiceChoiceAndLineConditions) {
  Sor(QStringLiteral("csoportok"), {{"id", 4}, {"tipus", "T1"}, {"megnevezes", "Gyümölcs"}});
  // The products of the base setup have no group, so they are rewritten with explicit ids and only
  // "Alma" is put in group 4.
  Urites({QStringLiteral("termek")});
  Sor(QStringLiteral("termek"), {{"id", 1}, {"megnevezes", "Alma"}, {"mee", "db"}, {"afakod", 1}, {"csoport1", 4}});
  Sor(QStringLiteral("termek"), {{"id", 2}, {"megnevezes", "Körte"}, {"mee", "db"}, {"afakod", 1}});
  // The three differ so that each case below picks exactly one: 1 is invoiced in SZ2024 with
  // "Alma", 2 is invoiced in SZ2023 with "Körte", and 3 is not invoiced and has quantity 5.
  tig(1, {{"szamlakeszult", "SZ2024/7"}});
  tig(2, {{"szamlakeszult", "SZ2023/1"}}, {{2, 1}});
  tig(3, {}, {{2, 5}});
  auto n = nyitas();
  // One filter setting with the ids it must leave and the description it must produce. Both are
  // compared as whole lists, so order and extra entries count.
  struct Eset {
    const char* nev;
    std::function<void(TTigszuresForm&)> beallitas;
    QStringList azonositok;
    QStringList leiras;
  };
  const Eset esetek[] = {
      {"invoiced with a number",
       [](TTigszuresForm& s) {
         // Index 0 is "Igen" and 1 is "Nem". The number is matched as a prefix: "SZ2024" finds
         // "SZ2024/7" but not "SZ2023/1".
         s.ComboSzamlaKeszult->setCurrentIndex(0);
         s.celszamlaszam->setText(QStringLiteral("SZ2024"));
       },
       {QStringLiteral("1")},
       {QStringLiteral("a teljesítési igazoláshoz már készült számla,"),
        QStringLiteral("a teljesítési igazoláshoz tartozó számlaszám \"SZ2024\" részlettel kezdődik.")}},
      {"not invoiced", [](TTigszuresForm& s) { s.ComboSzamlaKeszult->setCurrentIndex(1); }, {QStringLiteral("3")},
       {QStringLiteral("a teljesítési igazoláshoz még nem készült számla.")}},
      {"product group",
       [](TTigszuresForm& s) { s.TermekcsopLista[0] = {{QStringLiteral("4"), QStringLiteral("Gyümölcs"), true}}; },
       {QStringLiteral("1")},
       {QStringLiteral("Termékcsoport (1. csoport) \"Gyümölcs\".")}},
      {"quantity of a line", [](TTigszuresForm& s) { s.mennyiseg->Tol->setText(QStringLiteral("2")); },
       {QStringLiteral("3")},
       {QStringLiteral("a tételnél megadott mennyiség nagyobb egyenlő, mint 2.")}},
  };
  // Each case starts from a reset dialog; otherwise the conditions of the previous one would still
  // narrow the list. The last case sets only the lower bound 2, so quantities 1 and 1 drop out and
  // 5 stays.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    szuro->SzuresTorlese();
    e.beallitas(*szuro);
    n->Frissites();
    EXPECT_EQ(azonositok(*n), e.azonositok);
    EXPECT_EQ(n->SzuroFeltetelek, e.leiras);
  }
  // With the reset dialog all three return, so "Mindegy" excludes neither invoiced nor uninvoiced
  // certificates.
  szuro->SzuresTorlese();
  n->Frissites();
  EXPECT_EQ(azonositok(*n), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
  // Only "Igen" shows the invoice number.
  szuro->show();
  QCoreApplication::processEvents();
  // A child of a hidden dialog never counts as visible, so the dialog has to be shown first or
  // this check would pass for the wrong reason.
  EXPECT_FALSE(szuro->celszamlaszam->isVisible());
  szuro->ComboSzamlaKeszult->setCurrentIndex(0);
  EXPECT_TRUE(szuro->celszamlaszam->isVisible());
  szuro->hide();
}

// An invoiced row is coloured; "Kapcsolódó számla" opens the invoice
// register on that exact number, or says that none was made.
TEST_F(TignyilvTeszt, InvoicedRowAndRelatedInvoice) {
  tig(1, {{"szamlakeszult", "SZ-9"}});
  tig(2);
  QStringList megnyitott;
  // Stands in for the invoice register and only records the number it is asked to open.
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("S")] = [&megnyitott](const QString& s) { megnyitott << s; };
  auto n = nyitas();
  const int o = oszlopIndex(*n, QStringLiteral("UGYFELNEV"));
  // Model rows count from 0: row 0 is certificate 1, row 1 is certificate 2. A row without a
  // colour returns an invalid variant, not a default colour.
  EXPECT_EQ(n->wwDBGrid1->model()->index(0, o).data(Qt::BackgroundRole).value<QColor>(),
            WinSzin(Szinek().SzinStatuszSikeres));
  EXPECT_FALSE(n->wwDBGrid1->model()->index(1, o).data(Qt::BackgroundRole).isValid());
  // The refusal comes first. As megnyitott is compared as a whole at the end, it also shows that
  // this trigger opened nothing.
  n->SorraAllas(2);
  n->KapcsolodoSzamlaAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ehhez a teljesítési igazoláshoz még nem készült számla!")});
  n->SorraAllas(1);
  n->KapcsolodoSzamlaAct->trigger();
  EXPECT_EQ(megnyitott, QStringList{QStringLiteral("SZ-9")});
}

// From the item list for certificate 42: that one only, the filter refused.
TEST_F(TignyilvTeszt, OneCertificate) {
  // The second certificate is there to show up if the restriction were ignored.
  tig(41);
  tig(42);
  auto n = nyitas(42);
  EXPECT_EQ(azonositok(*n), QStringList{QStringLiteral("42")});
  EXPECT_EQ(n->SzuroFeltetelek, QStringList{QStringLiteral("a bizonylat sorszáma: 42.")});
  // isVisibleTo asks about the label's own state relative to the window, whether or not the window
  // itself is on screen.
  EXPECT_TRUE(n->szurtlistajelzo->isVisibleTo(n.get()));
  n->SzuresAct->trigger();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"Teljesítési igazolás tételeinek "
                                       "listája\" ablak a háttérben nyitva van!")});
}

// Both list prints: one "Összesen:" and a line per currency when the list
// holds two; an unfiltered list prints no filter block, a filtered one
// prints its description.
TEST_F(TignyilvTeszt, ListPrints) {
  tig(1);
  tig(2, {{"devizanem", "EUR"}, {"brutto", 10}});
  TBizonylatElonezet elonezet(false);
  // Replaces the modal run of the print dialog, which would otherwise wait for a user. The print
  // is made inside RendbenActExecute, so the expectations hold although Rejected is returned.
  Ui().ablakok[QStringLiteral("TTiglistanyomtForm")] = [](QDialog* d) {
    d->show();
    static_cast<TTiglistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  auto n = nyitas();
  n->ListaNyomtatasAct->trigger();
  EXPECT_EQ(elonezet.szovegek("OsszesenCim"), QStringList{QStringLiteral("Összesen:")});
  // EUR comes first although the HUF certificate has the lower id.
  EXPECT_EQ(elonezet.szovegek("BontasDeviza"), (QStringList{QStringLiteral("EUR"), QStringLiteral("HUF")}));
  EXPECT_EQ(elonezet.szovegek("Darab"), QStringList{QStringLiteral("( 2 db )")});
  EXPECT_EQ(elonezet.elemek("SzuroCim"), 0);
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("TIG_lista_satírozás"), {}), QStringLiteral("1"));

  TDijbekeroSzuresForm dszuro;
  TDijbekeronyilvForm d(&dszuro);
  // Request 5 has a null status, printed as "Folyamatban", and 6 has "T", printed as "Elfogadva".
  for (int id : {5, 6})
    Tarolt(DijbekeroFajta(), id, {{"netto", 100}, {"afa", 27}, {"brutto", 127}, {"statusz", id == 6 ? QVariant(QStringLiteral("T")) : QVariant()}});
  Ui().ablakok[QStringLiteral("TDijbekerolistanyomtForm")] = [](QDialog* ablak) {
    ablak->show();
    static_cast<TDijbekerolistanyomtForm*>(ablak)->RendbenActExecute();
    return int(QDialog::Rejected);
  };
  // Tarolt names every partner "Vevő Kft", so this filter drops no row; it only makes the list a
  // filtered one.
  dszuro.ugyfelnev->Szoveg->setText(QStringLiteral("Vevő"));
  d.show();
  QCoreApplication::processEvents();
  d.ListaNyomtatasAct->trigger();
  EXPECT_EQ(elonezet.szovegek("SzuroCim"), QStringList{QStringLiteral("Szűrőfeltételek:")});
  // Two requests of 127 gross give 254, formatted with the window's own number of decimals. Both
  // are in HUF, so the currency lines found in the first print must be absent here.
  EXPECT_EQ(elonezet.szovegek("OsszesenBRUTTO"), QStringList{SzamFormazas(254, quint8(d.OsszegTizedes))});
  EXPECT_TRUE(elonezet.szovegek("BontasDeviza").isEmpty());
  EXPECT_EQ(elonezet.szovegek("CALCSTATUSZNEV"), (QStringList{QStringLiteral("Folyamatban"), QStringLiteral("Elfogadva")}));
}

// The three dialogs: the reset values, the status refusal of two of them,
// the unit price by the gross-price setting, a bound that is no number.
TEST_F(TignyilvTeszt, FilterDialogs) {
  // Written before the two dialogs are constructed, because the unit price caption is checked
  // below without showing them.
  BeallitasIr(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  TMunkalapSzuresForm munkalap;
  TDijbekeroSzuresForm dijbekero;
  // The same kind of field resets differently per dialog: the item number's mode is 0 for
  // worksheets but 1 for payment requests.
  EXPECT_EQ(munkalap.tartozekok->Mod->currentIndex(), 2);
  EXPECT_EQ(munkalap.cikkszam->Mod->currentIndex(), 0);
  EXPECT_EQ(dijbekero.cikkszam->Mod->currentIndex(), 1);
  EXPECT_EQ(szuro->ComboSzamlaKeszult->currentText(), QStringLiteral("Mindegy"));
  EXPECT_EQ(munkalap.egysegar->Felirat->text(), QStringLiteral("Bruttó egységár:"));
  EXPECT_EQ(munkalap.Lapok->count(), 4);
  EXPECT_EQ(dijbekero.Lapok->count(), 3);
  EXPECT_EQ(dijbekero.findChild<QGroupBox*>(QStringLiteral("GBUcsop2"))->title(), QStringLiteral("Partnercsoport (2. csoport)"));
  munkalap.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(munkalap.PrioritasLista.size(), 5);
  // The list counts from 0 and the priorities from 1, so entry 0 carries the name of priority 1.
  EXPECT_EQ(munkalap.PrioritasLista[0].Felirat, PrioritasNeve(1));
  // The pointer to the common base lets both dialogs go through the same steps. The certificate
  // dialog is left out, as it has an invoice choice instead of status boxes.
  struct Eset {
    TSzolgSzuresKeret* ablak;
    QList<QCheckBox*> allapotok;
    QString uzenet;
  };
  const Eset esetek[] = {
      {&munkalap,
       {munkalap.CBUj, munkalap.CBFolyamatban, munkalap.CBElkeszult, munkalap.CBLezart},
       QStringLiteral("Kérem, határozza meg a munkalap állapotát legalább 1 szempont szerint!")},
      {&dijbekero,
       {dijbekero.CBElfogadva, dijbekero.CBElutasitva, dijbekero.CBFolyamatban},
       QStringLiteral("Kérem, határozza meg a díjbekérő állapotát legalább 1 szempont szerint!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    e.ablak->show();
    QCoreApplication::processEvents();
    // After a reset every status is ticked. Unticking them all leaves no status to search for,
    // which OK must refuse while keeping the dialog open.
    for (QCheckBox* cb : e.allapotok) {
      EXPECT_TRUE(cb->isChecked());
      cb->setChecked(false);
    }
    Ui().uzenetek.clear();
    e.ablak->RendbenBtn->click();
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_TRUE(e.ablak->isVisible());
    // One ticked status is enough, so the next refusal can come only from the bound, where a lone
    // minus sign is not a number.
    e.allapotok.last()->setChecked(true);
    e.ablak->netto->Tol->setText(QStringLiteral("-"));
    Ui().uzenetek.clear();
    e.ablak->RendbenBtn->click();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) \"Nettó végösszeg\" szerinti szűrés nem lehetséges, mert "
                                                          "a megadott érték nem szám: \"-\"!")});
    EXPECT_TRUE(e.ablak->isVisible());
    // The reset must restore the boxes and also clear the bad bound, or the OK below would be
    // refused again and the dialog would stay open.
    e.ablak->SzuresTorlese();
    for (QCheckBox* cb : e.allapotok)
      EXPECT_TRUE(cb->isChecked());
    e.ablak->RendbenBtn->click();
    EXPECT_FALSE(e.ablak->isVisible());
  }
}
