// The stock-by-warehouse list over a small company: the menu's start and
// the filter off, the warehouse columns and their sums, the kinds, the
// minimum conditions and colours, the totals by unit, the filter's
// warehouse check and kind rule, the print's columns and the stock
// information of a row.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include "common/listanyomtkeret.h"
#include "platform/report/riportoldal.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "reports/keszletinfo.h"
#include "reports/raktarankentilista.h"
#include "reports/raktarankentilistanyomt.h"
#include "reports/raktarankentilistaszures.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/reports/keszletinfoteszt.h"

class RaktarankentiListaTeszt : public KeszletInfoTeszt {
 protected:
  void SetUp() override {
    KeszletInfoTeszt::SetUp();
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
    // Named apart from their ids: the columns follow the names.
    for (const char* nev : {"Cél", "Alsó", "Bolt"})
      raktarak << raktar(QString::fromUtf8(nev));
  }
  void TearDown() override {
    RiportElonezet() = {};
    Ui().ablakok.clear();
    KeszletInfoTeszt::TearDown();
  }

  struct Lista {
    std::unique_ptr<TRaktarankentilistaSzuresForm> szuro = std::make_unique<TRaktarankentilistaSzuresForm>();
    std::unique_ptr<TRaktarankentilistaForm> ablak;
  };
  // The list as the menu opens it, the setup changing the filter first.
  Lista lista(const std::function<void(TRaktarankentilistaSzuresForm&)>& beallitas = {}, bool menu = false) {
    Lista l;
    l.ablak = std::make_unique<TRaktarankentilistaForm>(l.szuro.get());
    if (menu)
      l.ablak->InduloElsoalaphelyzet();
    if (beallitas)
      beallitas(*l.szuro);
    l.ablak->show();
    QCoreApplication::processEvents();
    return l;
  }
  // The spreadsheet's last row, as "title=value" of its non-empty cells.
  static QStringList tablazatUtolsoSor(TRaktarankentilistaForm& l) {
    QTemporaryDir dir;
    const QString fajl = dir.filePath(QStringLiteral("raktarak.xlsx"));
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    l.ExcelAct->trigger();
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "print(json.dumps([f'{t.value}={c.value}' for t, c in zip(ws[1], ws[ws.max_row]) if c.value is not None]))\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
    EXPECT_TRUE(py.waitForFinished(60000));
    QStringList cellak;
    for (const QJsonValue& c : QJsonDocument::fromJson(py.readAllStandardOutput()).array())
      cellak << c.toString();
    return cellak;
  }
  // Ticks the warehouses of the names as "&Rendben" keeps them.
  static void raktarKijeloles(TRaktarankentilistaSzuresForm& sz, const QStringList& nevek) {
    sz.RaktarLista();
    for (TSzuresCsopRecord& r : sz.Raktarak)
      r.Kijelolve = nevek.contains(r.Felirat);
  }
  // Rows as "name: sum and warehouse columns" in list order.
  static QStringList sorok(const TRaktarankentilistaForm& l) {
    QStringList s;
    auto* m = l.wwDBGrid1->model();
    const auto szam = [&](int sor, const QString& mezo) {
      QString t = m->index(sor, oszlopIndex(l, mezo)).data().toString();
      t.remove(QChar(0x00a0)).remove(QChar(0x202f)).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
      return QString::number(t.toDouble());
    };
    for (int sor = 0; sor < l.SorDarab(); ++sor) {
      QStringList ertekek;
      for (const QString& mezo : QStringList{QStringLiteral("OSSZKESZLET")} + l.RaktarMezoNevek)
        ertekek << szam(sor, mezo);
      s << m->index(sor, oszlopIndex(l, QStringLiteral("TERMEKNEV"))).data().toString() + QStringLiteral(": ") +
               ertekek.join(QLatin1Char(' '));
    }
    return s;
  }
  static int oszlopIndex(const TRaktarankentilistaForm& l, const QString& mezo) {
    auto* m = l.wwDBGrid1->model();
    for (int i = 0; i < m->columnCount(); ++i)
      if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString().compare(mezo, Qt::CaseInsensitive) == 0)
        return i;
    return -1;
  }
  QStringList oldalSzovegek() const {
    QStringList t;
    for (const RiportOldal& o : dokumentum.oldalak)
      t << o.Szovegek();
    return t;
  }

  QList<int> raktarak;  // Cél, Alsó, Bolt
  RiportDokumentum dokumentum;
  TeruletiBeallitas magyar{Magyar()};
};

// From the menu: today's stock of the products in stock, later rows and
// empty products left out; "Szűrés kikapcsolása" lists every active
// stock-managed product with its current stock. Columns by name.
TEST_F(RaktarankentiListaTeszt, MenubolEsSzuresKikapcsolasa) {
  const int cel = raktarak[0], also = raktarak[1], bolt = raktarak[2];
  const int a = termek(QStringLiteral("A"));
  const int b = termek(QStringLiteral("B"));
  termek(QStringLiteral("C"));
  const int szolg = termek(QStringLiteral("Szolgáltatás"), {{"keszletkezeles", QVariant()}});
  const int torolt = termek(QStringLiteral("Törölt"), {{"torolt", "T"}});
  mozgas(a, cel, 4);
  mozgas(a, bolt, 1);
  mozgas(b, also, 2, QDateTime(QDate::currentDate().addDays(1), QTime(8, 0)));
  mozgas(szolg, cel, 9);
  mozgas(torolt, cel, 9);
  Lista l = lista({}, true);
  EXPECT_EQ(l.ablak->RaktarNevek, (QStringList{QStringLiteral("Alsó"), QStringLiteral("Bolt"), QStringLiteral("Cél")}));
  EXPECT_EQ(l.ablak->RaktarMezoNevek, (QStringList{QStringLiteral("KESZLET_%1").arg(also),
                                                   QStringLiteral("KESZLET_%1").arg(bolt),
                                                   QStringLiteral("KESZLET_%1").arg(cel)}));
  EXPECT_EQ(sorok(*l.ablak), QStringList{QStringLiteral("A: 5 0 1 4")});
  EXPECT_EQ(l.ablak->windowTitle(), QStringLiteral("Raktárankénti készlet kimutatás (1 termék)"));
  EXPECT_EQ(l.ablak->SzuroFeltetelek,
            (QStringList{QStringLiteral("fordulónap: ") + QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd.")) +
                             QLatin1Char(','),
                         QStringLiteral("csak a készleten lévő termékek.")}));
  EXPECT_TRUE(l.ablak->labelszureskikapcs->isVisibleTo(l.ablak.get()));
  l.ablak->SzuresKiAct->trigger();
  EXPECT_EQ(sorok(*l.ablak), (QStringList{QStringLiteral("A: 5 0 1 4"), QStringLiteral("B: 2 2 0 0"),
                                          QStringLiteral("C: 0 0 0 0")}));
  EXPECT_FALSE(l.ablak->szurtlistajelzo->isVisibleTo(l.ablak.get()));
}

// Some warehouses ticked: the sum is theirs, the overall minimum neither
// filters nor colours, the list says so; a sort by a warehouse that is
// filtered away starts over by name. A warehouse under its minimum is
// coloured in the stock kind only.
TEST_F(RaktarankentiListaTeszt, KijeloltRaktarakEsMinimum) {
  BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("1"));
  const int cel = raktarak[0], also = raktarak[1], bolt = raktarak[2];
  const int a = termek(QStringLiteral("A"), {{"minkeszlet", 100}, {"rminkeszlet", 3}});
  mozgas(a, cel, 5);
  mozgas(a, also, 2);
  mozgas(a, bolt, 50);
  Lista l = lista();
  const QString alsoMezo = QStringLiteral("KESZLET_%1").arg(also);
  const auto szinezett = [&](const QString& mezo) {
    return l.ablak->wwDBGrid1->model()->index(0, oszlopIndex(*l.ablak, mezo)).data(Qt::BackgroundRole).isValid();
  };
  EXPECT_TRUE(l.ablak->MindenRaktar);
  EXPECT_TRUE(szinezett(alsoMezo));
  EXPECT_TRUE(szinezett(QStringLiteral("OSSZKESZLET")));
  l.ablak->Rendezes(QStringLiteral("KESZLET_%1").arg(bolt), QStringLiteral("DESC"));
  raktarKijeloles(*l.szuro, {QStringLiteral("Cél"), QStringLiteral("Alsó")});
  l.ablak->Frissites();
  EXPECT_FALSE(l.ablak->MindenRaktar);
  EXPECT_EQ(l.ablak->RaktarNevek, (QStringList{QStringLiteral("Alsó"), QStringLiteral("Cél")}));
  EXPECT_EQ(sorok(*l.ablak), QStringList{QStringLiteral("A: 7 2 5")});
  EXPECT_EQ(l.ablak->RendezoMezo, QStringLiteral("TERMEKNEV"));
  EXPECT_EQ(l.ablak->RendezesIrany, QStringLiteral("ASC"));
  EXPECT_TRUE(l.ablak->SzuroFeltetelek.contains(QStringLiteral("csak a táblázatban látható raktárak készlete.")));
  EXPECT_TRUE(szinezett(alsoMezo));
  EXPECT_FALSE(szinezett(QStringLiteral("OSSZKESZLET")));
  // Under the minimum in a shown warehouse, or nowhere: A is under in Alsó.
  struct Eset {
    int minimum;
    int sorok;
  };
  for (const Eset& e : {Eset{0, 1}, Eset{1, 0}}) {
    l.szuro->MinKeszletCombo->setCurrentIndex(e.minimum);
    l.ablak->Frissites();
    EXPECT_EQ(l.ablak->SorDarab(), e.sorok) << e.minimum;
  }
  l.szuro->MinKeszletCombo->setCurrentIndex(2);
  l.szuro->BontasCombo->setCurrentIndex(1);
  rendeles(a, also, 1, true);
  l.ablak->Frissites();
  EXPECT_FALSE(szinezett(alsoMezo));
}

// Reservations count reserving orders only, arrivals the supplier orders
// not in yet; a product with none in the shown warehouses leaves the list.
TEST_F(RaktarankentiListaTeszt, FoglalasokEsErkezok) {
  const int cel = raktarak[0], also = raktarak[1];
  const int a = termek(QStringLiteral("A"));
  const int b = termek(QStringLiteral("B"));
  termek(QStringLiteral("C"));
  mozgas(a, cel, 10);
  rendeles(a, cel, 3, true);
  rendeles(a, also, 1, true);
  rendeles(a, cel, 7, false);
  rendeles(b, cel, 2, false);
  beszerzes(b, also, 6, false);
  beszerzes(a, also, 9, true);
  struct Eset {
    int bontas;
    QStringList sorok;
    QString leiras;
  };
  const Eset esetek[] = {
      {1, {QStringLiteral("A: 4 1 0 3")}, QStringLiteral("vevői foglalások raktárankénti eloszlása.")},
      {2, {QStringLiteral("B: 6 6 0 0")}, QStringLiteral("érkező készletek raktárankénti eloszlása.")},
  };
  for (const Eset& e : esetek) {
    Lista l = lista([&](TRaktarankentilistaSzuresForm& sz) { sz.BontasCombo->setCurrentIndex(e.bontas); }, true);
    EXPECT_EQ(sorok(*l.ablak), e.sorok) << e.bontas;
    EXPECT_EQ(l.ablak->SzuroFeltetelek, QStringList{e.leiras});
  }
}

// Totals in the footer, the spreadsheet's sum row and the print only when
// every row has the same unit.
TEST_F(RaktarankentiListaTeszt, OsszesenekEgysegSzerint) {
  const int cel = raktarak[0];
  const int a = termek(QStringLiteral("A"));
  const int b = termek(QStringLiteral("B"), {{"mee", " DB "}});
  mozgas(a, cel, 2);
  mozgas(b, cel, 3);
  Lista l = lista();
  const QString celMezo = QStringLiteral("KESZLET_%1").arg(cel);
  EXPECT_EQ(l.ablak->KozosMee, QStringLiteral("db"));
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("OSSZKESZLET")), QStringLiteral("5,00"));
  EXPECT_EQ(l.ablak->Lablec(celMezo), QStringLiteral("5,00"));
  EXPECT_EQ(tablazatUtolsoSor(*l.ablak),
            (QStringList{QStringLiteral("Összesen==SUM(E2:E3)"), QStringLiteral("Mee.=db"),
                         QStringLiteral("Alsó==SUM(G2:G3)"), QStringLiteral("Bolt==SUM(H2:H3)"),
                         QStringLiteral("Cél==SUM(I2:I3)")}));
  termek(QStringLiteral("C"), {{"mee", "kg"}});
  l.ablak->Frissites();
  EXPECT_TRUE(l.ablak->KozosMee.isEmpty());
  EXPECT_FALSE(tablazatUtolsoSor(*l.ablak).join(QLatin1Char('|')).contains(QStringLiteral("SUM(")));
  EXPECT_TRUE(l.ablak->Lablec(QStringLiteral("OSSZKESZLET")).isEmpty());
  EXPECT_TRUE(l.ablak->Lablec(celMezo).isEmpty());
  TRaktarankentilistanyomtForm nyomt(l.ablak.get());
  nyomt.Jog = QStringLiteral("RAKTARANKENTILISTA_NYOMTATAS");
  nyomt.RendbenActExecute();
  EXPECT_FALSE(oldalSzovegek().join(QLatin1Char('|')).contains(QStringLiteral("Összesen:")));
}

// More than five warehouse columns are refused with both warnings; two
// take the last slots at the right edge; a long name is cut to 12
// characters and a point.
TEST_F(RaktarankentiListaTeszt, NyomtatasOszlopai) {
  for (const char* nev : {"Dunakeszi Központi", "E", "F"})
    raktar(QString::fromUtf8(nev));
  const int a = termek(QStringLiteral("A"));
  mozgas(a, raktarak[0], 1);
  Lista l = lista();
  ASSERT_EQ(l.ablak->RaktarMezoNevek.size(), 6);
  Ui().torles();
  l.ablak->NyomtatasAct->trigger();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Egy A4-es fekvő lapra maximum csak 5 raktár oszlop fér rá!\nA nyomtatás előtt "
                                       "szűrje be a listát max. 5 raktárra vagy mentse el a táblázatot Excel fájlba!")});
  EXPECT_TRUE(dokumentum.oldalak.empty());
  raktarKijeloles(*l.szuro, {QStringLiteral("Dunakeszi Központi"), QStringLiteral("Cél")});
  l.ablak->Frissites();
  Ui().ablakok[QStringLiteral("TRaktarankentilistanyomtForm")] = [](QDialog* d) {
    static_cast<TRaktarankentilistanyomtForm*>(d)->RendbenActExecute();
    return int(QDialog::Accepted);
  };
  l.ablak->NyomtatasAct->trigger();
  const QStringList t = oldalSzovegek();
  ASSERT_FALSE(t.isEmpty());
  const QString szoveg = t.join(QLatin1Char('|'));
  for (const char* resz : {"Raktárankénti készlet kimutatás", "( 1 termék )", "Cél", "Dunakeszi Kö.", "Összesen:"})
    EXPECT_TRUE(szoveg.contains(QString::fromUtf8(resz))) << resz;
  // The slots from the right: the last warehouse ends at the right edge.
  const RiportOldal& oldal = dokumentum.oldalak.front();
  const RajzoltElem* mee = oldal.Szoveg(QStringLiteral("Mee."));
  const RajzoltElem* cel = oldal.Szoveg(QStringLiteral("Cél"));
  const RajzoltElem* duna = oldal.Szoveg(QStringLiteral("Dunakeszi Kö."));
  ASSERT_TRUE(mee && cel && duna);
  double jobbSzel = 0;
  for (const RajzoltElem& e : oldal.elemek)
    jobbSzel = std::max(jobbSzel, e.hely.right());
  EXPECT_LT(mee->hely.right(), cel->hely.left());
  EXPECT_LT(cel->hely.right(), duna->hely.left());
  EXPECT_GT(duna->hely.right(), jobbSzel * 0.97);
  const std::pair<const char*, const char*> nevek[] = {
      {" Tizenkét bet ", "Tizenkét bet"}, {"Tizenhárom bx", "Tizenhárom b."}, {"Fő", "Fő"}};
  for (const auto& [nev, felirat] : nevek)
    EXPECT_EQ(TRaktarankentilistanyomtForm::OszlopFelirat(QString::fromUtf8(nev)), QString::fromUtf8(felirat));
}

// The filter's warehouse check on both buttons, and the kind rule.
TEST_F(RaktarankentiListaTeszt, SzuroRaktarEllenorzesEsJelleg) {
  TRaktarankentilistaSzuresForm sz;
  sz.SzuresTorlese();
  sz.show();
  QCoreApplication::processEvents();
  QListWidget& lista = *sz.RaktarCLB->Lista;
  ASSERT_EQ(lista.count(), 3);
  const QString egy = QStringLiteral("A kimutatáshoz legalább 2 raktár kijelölése szükséges!");
  for (QPushButton* gomb : {sz.RendbenBtn, sz.MegseBtn}) {
    lista.item(0)->setCheckState(Qt::Checked);
    Ui().torles();
    gomb->click();
    EXPECT_EQ(Ui().szovegek(), QStringList{egy});
    EXPECT_TRUE(sz.isVisible());
  }
  // Switching to reservations clears the day and shows every product;
  // back to stock leaves them so.
  TSzuresAblakKeret::DatumBeallitas(sz.fordulonap, QDate(2026, 3, 1));
  sz.KeszletenCombo->setCurrentIndex(0);
  sz.MinKeszletCombo->setCurrentIndex(0);
  sz.BontasCombo->setCurrentIndex(1);
  EXPECT_FALSE(sz.Fordulonap().isValid());
  EXPECT_EQ(sz.KeszletenCombo->currentText(), QStringLiteral("minden termék megjelenítése"));
  EXPECT_EQ(sz.MinKeszletCombo->currentText(), QStringLiteral("minden termék megjelenítése"));
  EXPECT_FALSE(sz.KeszletenCombo->isEnabled());
  sz.BontasCombo->setCurrentIndex(0);
  EXPECT_TRUE(sz.KeszletenCombo->isEnabled());
  EXPECT_EQ(sz.KeszletenCombo->currentIndex(), 1);
  // A typed range that is not a number adds no condition.
  sz.kod->Tol->setText(QStringLiteral("1x"));
  QStringList where, leiras;
  Ui().torles();
  sz.Feltetelek(where, leiras);
  EXPECT_TRUE(where.isEmpty());
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().constFirst().contains(QStringLiteral("nem szám")));
  sz.kod->Tol->clear();
  lista.item(1)->setCheckState(Qt::Checked);
  sz.RendbenBtn->click();
  EXPECT_FALSE(sz.isVisible());
  EXPECT_EQ(sz.result(), int(QDialog::Accepted));
}

// With more than 150 warehouses nothing ticked is refused, so is 151
// ticked, and the list's filter cannot be switched off.
TEST_F(RaktarankentiListaTeszt, TobbMint150Raktar) {
  Sql(MainConnection, QStringLiteral("insert into raktar (megnevezes) select 'R' || lpad(g::text,3,'0') "
                                     "from generate_series(1,148) g"));
  const QString sok = QStringLiteral("Egy kimutatásban egyszerre maximum 150 raktár megjelenítése lehetséges!");
  TRaktarankentilistaSzuresForm sz;
  sz.SzuresTorlese();
  sz.show();
  QCoreApplication::processEvents();
  QListWidget& lista = *sz.RaktarCLB->Lista;
  ASSERT_EQ(lista.count(), 151);
  Ui().torles();
  sz.MegseBtn->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{sok + QStringLiteral("\nJelölje ki a lekérdezni kívánt raktárakat!")});
  for (int i = 0; i < lista.count(); ++i)
    lista.item(i)->setCheckState(Qt::Checked);
  Ui().torles();
  sz.RendbenBtn->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{sok});
  lista.item(0)->setCheckState(Qt::Unchecked);
  sz.RendbenBtn->click();
  EXPECT_FALSE(sz.isVisible());
  TRaktarankentilistaForm l(&sz);
  Ui().torles();
  l.SzuresKiAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A szűrés nem kapcsolható ki, mert egy kimutatásban egyszerre "
                                                        "maximum 150 raktár megjelenítése lehetséges!\nKattintson a "
                                                        "Szűrés gombra a szűrés megváltoztatásához!")});
}

// F7 opens the row's product with the filter's cut-off day; a firm without
// warehouses gets an empty list and a message.
TEST_F(RaktarankentiListaTeszt, KeszletInformacioEsRaktarNelkul) {
  const int a = termek(QStringLiteral("A"));
  mozgas(a, raktarak[0], 1);
  Lista l = lista({}, true);
  int termekId = 0;
  QDate datum;
  Ui().ablakok[QStringLiteral("TKeszletInfoForm")] = [&](QDialog* d) {
    auto& info = static_cast<TKeszletInfoForm&>(*d);
    termekId = info.TermekID;
    datum = info.KeszletDatum;
    return int(QDialog::Rejected);
  };
  l.ablak->KeszletInfoAct->trigger();
  EXPECT_EQ(termekId, a);
  EXPECT_EQ(datum, QDate::currentDate());

  Sql(MainConnection, QStringLiteral("delete from raktar"));
  Ui().torles();
  Lista ures = lista();
  EXPECT_EQ(ures.ablak->SorDarab(), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs olyan raktár, amelynek a készlete megjeleníthető lenne!")});
}
