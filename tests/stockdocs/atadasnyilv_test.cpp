// The transfer register on a company database: one row per transfer with
// both warehouses, the filter through the header and either row, the
// restricted user, the double click and Enter, the list print's totals and
// the barcode labels.
#include <QAction>
#include <QCoreApplication>
#include <QTableView>
#include <QTest>

#include "common/bevettermekvonalkod.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/report/riportoldal.h"
#include "stockdocs/atadaskiallit.h"
#include "stockdocs/atadaslistanyomt.h"
#include "stockdocs/atadasnyilv.h"
#include "stockdocs/atadasszures.h"
#include "session/foablakablakok.h"
#include "tests/stockdocs/atadasteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class AtadasnyilvTeszt : public AtadasTeszt {
 protected:
  void SetUp() override {
    AtadasTeszt::SetUp();
    for (int raktar : {fo, bolt})
      for (int termek : {alma, korte})
        Keszlet(raktar, termek, 20);
    elso = UjAtadas(fo, bolt, {{alma, 2, 100}});
    masodik = UjAtadas(bolt, harmadik, {{korte, 1, 50}});
    harmadikAtadas = UjAtadas(fo, harmadik, {{alma, 1, 10}, {korte, 1, 10}});
    szuro = std::make_unique<TAtadasSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    RiportElonezet() = {};
    VonalkodSzolgaltatasok() = {};
    AtadasTeszt::TearDown();
  }
  std::unique_ptr<TAtadasnyilvForm> nyitas() {
    auto ablak = std::make_unique<TAtadasnyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  static void kijeloles(TSzuresCsopLista& lista, int id) {
    for (TSzuresCsopRecord& r : lista)
      r.Kijelolve = r.Ertek == QString::number(id);
  }
  // The rows' ids after a rebuild.
  static QStringList idk(TAtadasnyilvForm& n) {
    n.GenerateQuery();
    return oszlop(n, QStringLiteral("ID"));
  }

  int elso = 0, masodik = 0, harmadikAtadas = 0;
  std::unique_ptr<TAtadasSzuresForm> szuro;
};

// One row per transfer, the source and the target side by side; the
// footer's totals count each transfer once, and so does the list print.
TEST_F(AtadasnyilvTeszt, OneRowPerTransferWithBothWarehousesAndTotalsCountedOnce) {
  auto n = nyitas();
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Raktárközi átadások áttekintése (3 bizonylat)"));
  EXPECT_EQ(oszlop(*n, QStringLiteral("FORRASRAKTARNEVE")),
            (QStringList{QStringLiteral("Főraktár"), QStringLiteral("Bolt"), QStringLiteral("Főraktár")}));
  EXPECT_EQ(oszlop(*n, QStringLiteral("CELRAKTARNEVE")),
            (QStringList{QStringLiteral("Bolt"), QStringLiteral("Telephely"), QStringLiteral("Telephely")}));
  EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")), SzamFormazas(270, 0) + QLatin1Char(' '));
  EXPECT_DOUBLE_EQ(n->OsszBrutto, 343);

  RiportDokumentum dokumentum;
  RiportElonezet() = [&dokumentum](Riport& r, int) {
    dokumentum = r.Generalas();
    return false;
  };
  // In another order the print's totals stay the footer's.
  n->Rendezes(QStringLiteral("NETTO"), QStringLiteral("DESC"));
  {
    TAtadaslistanyomtForm ablak(n.get(), n.get());
    ablak.Jog = QStringLiteral("ATADAS_LISTANYOMTATAS");
    ablak.show();
    ablak.RendbenActExecute();
  }
  QStringList osszegek, szoveg;
  for (const RiportOldal& o : dokumentum.oldalak)
    for (const RajzoltElem& e : o.elemek) {
      szoveg << e.szoveg;
      if (e.elemNev.startsWith(QLatin1String("Osszesen")))
        osszegek << e.szoveg;
    }
  EXPECT_EQ(osszegek, (QStringList{QStringLiteral("Összesen:"), SzamFormazas(270, 0), SzamFormazas(73, 0),
                                   SzamFormazas(343, 0)}));
  EXPECT_TRUE(szoveg.contains(QStringLiteral("Átadások listája")));
  EXPECT_TRUE(szoveg.contains(QStringLiteral("( 3 bizonylat )"))) << szoveg.join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(szoveg.contains(QStringLiteral("Szűrőfeltételek:")));
}

// A ticked source never lists the transfers arriving there; a product
// picked from master data finds transfers by id through either row, so a
// renamed line is found too; a user allowed warehouses 1 and 2 does not see
// a transfer from 1 to 3.
TEST_F(AtadasnyilvTeszt, FilterSelectsByEitherHalfAndTheUsersWarehouses) {
  auto n = nyitas();
  const auto ujra = [&] {
    szuro->SzuresTorlese();
    for (TSzuresCsopLista* l : {&szuro->Raktarak, &szuro->Raktarak2})
      kijeloles(*l, 0);
  };
  szuro->show();
  szuro->reject();
  kijeloles(szuro->Raktarak, bolt);
  EXPECT_EQ(idk(*n), QStringList{QString::number(masodik)});
  EXPECT_FALSE(n->szurtlistajelzo->isHidden());
  ujra();
  kijeloles(szuro->Raktarak2, harmadik);
  EXPECT_EQ(idk(*n), (QStringList{QString::number(masodik), QString::number(harmadikAtadas)}));

  ujra();
  Sql(MainConnection, QStringLiteral("update biztetel set termeknev = 'Régi körte' where fejtipus = 'W' and fejid = ") +
                          QString::number(masodik));
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->termeknev, korte, QStringLiteral("Körte"));
  EXPECT_EQ(idk(*n), (QStringList{QString::number(masodik), QString::number(harmadikAtadas)}));
  EXPECT_TRUE(n->SzuroFeltetelek.join(QLatin1Char(' ')).contains(QStringLiteral("a termék belső sorszáma: ")));
  ujra();
  szuro->termeknev->Szoveg->setText(QStringLiteral("Körte"));
  EXPECT_EQ(idk(*n), QStringList{QString::number(harmadikAtadas)}) << "a name compares names";

  ujra();
  Foablak().FelhasznaloID = 2;
  RaktarKorlat(QStringLiteral("1,2"));
  EXPECT_EQ(idk(*n), QStringList{QString::number(elso)});
}

// A double click previews the transfer; Enter opens it for modification.
TEST_F(AtadasnyilvTeszt, DoubleClickPreviewsAndEnterModifies) {
  auto n = nyitas();
  int elonezetek = 0;
  RiportElonezet() = [&elonezetek](Riport&, int mod) {
    ++elonezetek;
    EXPECT_EQ(mod, 0) << "the preview can print";
    return false;
  };
  int modositott = -1;
  Ui().ablakok[QStringLiteral("TAtadasKiallitForm")] = [&modositott](QDialog* d) {
    modositott = static_cast<TAtadasKiallitForm*>(d)->Atadas.BizonylatID;
    d->reject();
    return d->result();
  };
  n->SorraAllas(masodik);
  const QModelIndex i = n->wwDBGrid1->currentIndex();
  QTest::mouseDClick(n->wwDBGrid1->viewport(), Qt::LeftButton, {}, n->wwDBGrid1->visualRect(i).center());
  EXPECT_EQ(elonezetek, 1);
  EXPECT_EQ(modositott, -1);
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  EXPECT_EQ(modositott, masodik);
  EXPECT_EQ(elonezetek, 1);
}

// Labels of what arrived in the target: 2.5 pieces give 3 labels by
// quantity, 1 with one per product.
TEST_F(AtadasnyilvTeszt, BarcodeLabelsCountTheArrivedQuantityRoundedUp) {
  const int id = UjAtadas(fo, bolt, {{alma, 2.5, 100}});
  int cimkek = 0;
  VonalkodSzolgaltatasok().VonalkodNyomtatas = [&cimkek](const TVonalkodNyomtatasAdatok& a) {
    cimkek = AtadasTeszt::Darab(QStringLiteral("select count(*) from ") + a.forrasTabla.mid(1));
  };
  auto n = nyitas();
  n->SorraAllas(id);
  n->VonalkodNyomtAct->trigger();
  EXPECT_EQ(cimkek, 3);
  n->VonalkodNyomtAct2->trigger();
  EXPECT_EQ(cimkek, 1);
}

// The stock-movement list's row of a transfer opens the register on exactly
// that transfer, whatever its date.
TEST_F(AtadasnyilvTeszt, StockMovementRowOpensTheRegisterOnThatTransfer) {
  AtadasokTelepitese([](const QString&, std::function<void()>) {});
  szuro.reset();  // an open filter dialog refuses the opener
  Sql(MainConnection, QStringLiteral("update atadas set kelt = '2020-01-02'"));
  QStringList lista;
  Ui().ablakok[QStringLiteral("TAtadasnyilvForm")] = [&lista](QDialog* d) {
    lista = idk(*static_cast<TAtadasnyilvForm*>(d));
    d->reject();
    return d->result();
  };
  FoablakAblakok().BizonylatNyilvantartas.at(QStringLiteral("W"))(QString::number(masodik));
  EXPECT_EQ(lista, QStringList{QString::number(masodik)});
  FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("W"));
  for (const char* nev : {"AtadasKiallitForm", "AtadasnyilvForm"})
    NyilvMegnyitok().erase(QString::fromLatin1(nev));
}
