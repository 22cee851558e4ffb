// The customer-order register over a real company: the list with its state
// colours and one-currency footer, the filter dialog's refusals and its
// dropped ticks, the delete that compares the listed build, the order and
// picking lists with their spreadsheet, and the order confirmation.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "orders/megrendeleslistanyomt.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesnyomt.h"
#include "orders/megrendelesszures.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "session/foablakablakok.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

// Read once at start-up, so the deadlines of yesterday and today in the cases below come from one
// date and not from separate clock reads.
const QDate kMa = QDate::currentDate();

// Generates the pages from a copy of the report and joins their texts into one string, which the
// tests then search with contains().
QString szovegek(const Riport& r) {
  QStringList s;
  for (const RiportOldal& o : Riport(r).Generalas().oldalak)
    s << o.Szovegek();
  // Each run of whitespace, the no-break spaces U+00A0 and U+202F included, becomes one plain
  // space. The expected strings do not go through this step, so they have to be written with
  // single plain spaces.
  return s.join(QLatin1Char(' ')).replace(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")),
                                          QStringLiteral(" "));
}

}  // namespace

// Replaces the printer check and the preview with lambdas bound to this object, so a printed
// report ends up as text in elonezet. The hooks are global and outlive the fixture unless TearDown
// takes them off.
class Megrendelesnyilv : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // The lambda reads the member at each call, so a test can take the printer away halfway
    // through by setting nyomtato to false.
    NyomtatoTelepitve() = [this] { return nyomtato; };
    // Each preview overwrites the text of the one before, so a test must check elonezet before it
    // causes the next report.
    RiportElonezet() = [this](Riport& r, int) {
      elonezet = szovegek(r);
      return false;
    };
  }
  // Runs after a failed ASSERT too, so the hooks are cleared here and not in the tests: the
  // lambdas hold this object or locals of a test by reference. The base comes last because it
  // takes down what SetUp built first.
  void TearDown() override {
    RiportElonezet() = {};
    NyomtatoTelepitve() = {};
    FoablakAblakok().EmailKuldesForm = nullptr;
    Ui().ablakok.clear();
    MegrendelesTeszt::TearDown();
  }
  // Shows the register and handles the pending events, so work queued by the opening is done
  // before a test looks at the list. Orders are stored before this call; a change made in the
  // database afterwards needs Frissites() to be seen.
  std::unique_ptr<TMegrendelesnyilvForm> nyitas() {
    auto n = std::make_unique<TMegrendelesnyilvForm>();
    n->show();
    QCoreApplication::processEvents();
    return n;
  }
  // Finds the row by the id in column 0 and returns the background of that cell. A row without a
  // background gives an invalid QColor, which a case may expect, so a missing row gives black to
  // keep the two apart.
  static QColor szin(const TMegrendelesnyilvForm& n, int id) {
    const QAbstractItemModel* m = n.wwDBGrid1->model();
    for (int sor = 0; sor < m->rowCount(); ++sor)
      if (m->index(sor, 0).data().toInt() == id)
        return m->index(sor, 0).data(Qt::BackgroundRole).value<QColor>();
    return Qt::black;
  }
  // GoogleTest builds a new fixture for each test, so a test that sets this to false does not
  // affect the next one.
  bool nyomtato = true;
  QString elonezet;
};

// Each order's state by colour (the issued one even when overdue, an
// unidentified one even when new), the state names, the heading, and the
// footer only while every listed order is in one currency.
TEST_F(Megrendelesnyilv, ListColoursHeadingAndOneCurrencyFooter) {
  // Midnight at the start of yesterday, so the deadline has passed at whatever hour the test runs.
  const QDateTime tegnap = kMa.addDays(-1).startOfDay();
  // One stored order and what the list must show for it: fej is laid over the defaults of
  // TaroltMegrendeles, and tetelek holds pairs of product id and quantity.
  struct Eset {
    int id;
    QVariantMap fej;
    QList<std::pair<int, double>> tetelek;
    QColor szin;
    QString allapot;
  };
  const TSzinek& sz = Szinek();
  // Cases 3 and 4 share yesterday's deadline and differ only in status: F takes the overdue
  // colour, K keeps its own. Case 6 is due today and expects no colour, so a deadline counts as
  // missed only from the next day. Case 7 has a known customer but a line with product id 0, and
  // that line alone gives it the colour of the unidentified order in case 2.
  const Eset esetek[] = {
      {1, {}, {{1, 1}}, WinSzin(sz.SzinStatuszUj), QStringLiteral("Új rendelés")},
      {2, {{"ugyfelid", 0}}, {{1, 1}}, WinSzin(sz.SzinStatuszSikertelen), QStringLiteral("Új rendelés")},
      {3, {{"statusz", "F"}, {"hatarido", tegnap}}, {{1, 1}}, WinSzin(sz.SzinSzamlaLejartKintlevoseg),
       QStringLiteral("Folyamatban")},
      {4, {{"statusz", "K"}, {"hatarido", tegnap}}, {{1, 1}}, WinSzin(sz.SzinHazipenztarZaras), QStringLiteral("Kiadva")},
      {5, {{"statusz", "E"}}, {{1, 1}}, WinSzin(sz.SzinStatuszSikeres), QStringLiteral("Elintézett")},
      {6, {{"statusz", "F"}, {"hatarido", kMa.startOfDay()}}, {{1, 1}}, QColor(), QStringLiteral("Folyamatban")},
      {7, {{"statusz", "F"}}, {{0, 1}}, WinSzin(sz.SzinStatuszSikertelen), QStringLiteral("Folyamatban")},
  };
  for (const Eset& e : esetek)
    TaroltMegrendeles(e.id, e.fej, e.tetelek);
  auto n = nyitas();
  EXPECT_EQ(n->AblakFejFelirat->text(), QStringLiteral("Vevői megrendelések áttekintése (7 db)"));
  // The column is found by its heading among the visible ones, so a new column order does not
  // break the test. If it is hidden or missing the value stays -1, and the ASSERT stops before it
  // is used as an index.
  int allapotOszlop = -1;
  const QAbstractItemModel* modell = n->wwDBGrid1->model();
  for (int o = 0; o < modell->columnCount(); ++o)
    if (modell->headerData(o, Qt::Horizontal).toString() == QStringLiteral("Állapot") && !n->wwDBGrid1->isColumnHidden(o))
      allapotOszlop = o;
  ASSERT_GE(allapotOszlop, 0);
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.id);
    EXPECT_EQ(szin(*n, e.id), e.szin);
    // The state is read from the current row, so a failed move must end the test; going on would
    // check the row of the previous case.
    ASSERT_TRUE(n->SorraAllas(e.id));
    EXPECT_EQ(n->wwDBGrid1->currentIndex().siblingAtColumn(allapotOszlop).data().toString(), e.allapot);
  }
  EXPECT_EQ(n->Lablec(QStringLiteral("DEVIZANEM")), QStringLiteral("HUF"));
  EXPECT_FALSE(n->Lablec(QStringLiteral("BRUTTO")).isEmpty());
  // All seven orders had the helper's default HUF until now. One EUR order among six in HUF is
  // enough to empty the currency and the three sums. The SQL goes past the window, hence the
  // refresh.
  Sql(MainConnection, QStringLiteral("update megrendeles set devizanem='EUR' where id=1"));
  n->Frissites();
  for (const char* mezo : {"DEVIZANEM", "NETTO", "AFA", "BRUTTO"})
    EXPECT_TRUE(n->Lablec(QString::fromLatin1(mezo)).isEmpty()) << mezo;

  // Typing a space or "~" starts no search; "ő" does.
  for (const auto& [billentyu, kereses] : {std::pair{QStringLiteral(" "), false}, std::pair{QStringLiteral("~"), false},
                                           std::pair{QStringLiteral("ő"), true}}) {
    // An empty search field and focus on the grid for each key, so what the field holds afterwards
    // comes from this key alone.
    n->KeresoMezo->clear();
    n->wwDBGrid1->setFocus();
    // Qt's key codes for letters are those of the capital, while the text keeps the character as
    // typed: "ő" is sent with the code of "Ő", U+0150. sendEvent delivers at once, so the field
    // can be checked on the next line.
    QKeyEvent e(QEvent::KeyPress, billentyu.toUpper().at(0).unicode(), Qt::NoModifier, billentyu);
    QCoreApplication::sendEvent(n->wwDBGrid1, &e);
    EXPECT_EQ(n->KeresoMezo->text(), kereses ? billentyu : QString()) << billentyu.toStdString();
  }
}

// OK needs a state, open states for the fulfilment ticks and, when asked,
// one currency; a tick on a payment method deleted since drops out.
TEST_F(Megrendelesnyilv, FilterRefusesAndDropsDeletedTicks) {
  // An empty uzenet means that OK must accept the dialog without a message.
  struct Eset {
    const char* nev;
    std::function<void(TMegrendelesSzuresForm&)> beallitas;
    QString uzenet;
  };
  const Eset esetek[] = {
      {"no state",
       [](TMegrendelesSzuresForm& d) {
         for (QCheckBox* c : {d.CBUjrendeles, d.CBFolyamatban, d.CBKiadva, d.CBElintezett})
           c->setChecked(false);
       },
       QStringLiteral("Kérem, határozza meg a megrendelés állapotát legalább 1 szempont szerint!")},
      {"fulfilment of issued orders",
       [](TMegrendelesSzuresForm& d) {
         // Both open states are off while a fulfilment tick is on. The last case leaves
         // Folyamatban ticked and passes, so one open state is enough.
         d.TeljesithetosegSzures = true;
         d.CBUjrendeles->setChecked(false);
         d.CBFolyamatban->setChecked(false);
         d.CBTeljstatuszI->setChecked(true);
       },
       QStringLiteral("A teljesíthetőség/készletállapot szerinti szűréshez szűrje be az új és/vagy folyamatban állapotú "
                      "rendeléseket!")},
      {"one currency", [](TMegrendelesSzuresForm& d) { d.EgyPenznemKotelezo = true; },
       QStringLiteral("Különböző pénznemű megrendelések összege nem adható össze!\rKérem, válasszon ki egy megadott "
                      "pénznemet!")},
      {"in progress passes",
       [](TMegrendelesSzuresForm& d) {
         d.TeljesithetosegSzures = true;
         d.CBUjrendeles->setChecked(false);
         d.CBTeljstatuszI->setChecked(true);
       },
       QString()},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Clears the messages of the previous case, since the comparison below is with the whole list.
    Ui().torles();
    TMegrendelesSzuroAdatok adatok;
    TMegrendelesSzuroListak listak;
    // Each case starts from fresh defaults and sets only what it needs. The last one relies on
    // these defaults having Folyamatban ticked.
    MegrendelesSzuroAlaphelyzet(adatok, listak);
    TMegrendelesSzuresForm d;
    d.SzuresAdatokBetoltese(adatok, listak);
    d.show();
    e.beallitas(d);
    d.RendbenBtn->click();
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    // A refusal has to show in both places: the message above and a dialog that is not accepted.
    EXPECT_EQ(d.result() == QDialog::Accepted, e.uzenet.isEmpty());
  }

  TMegrendelesSzuroAdatok adatok;
  TMegrendelesSzuroListak listak;
  MegrendelesSzuroAlaphelyzet(adatok, listak);
  // Both methods are ticked in the stored filter, and id 2 is marked deleted before the dialog
  // loads it. Writing the filter back must leave a single entry, id 1, still ticked.
  listak.Fizmodok = {{QStringLiteral("1"), QStringLiteral("átutalás"), true},
                     {QStringLiteral("2"), QStringLiteral("készpénz"), true}};
  Sql(MainConnection, QStringLiteral("update fizmod set torolt='T' where id=2"));
  TMegrendelesSzuresForm d;
  d.SzuresAdatokBetoltese(adatok, listak);
  d.ugyfelnev->Szoveg->setText(QStringLiteral("Vevő"));
  d.SzuresAdatokElmentese(adatok, listak);
  ASSERT_EQ(listak.Fizmodok.size(), 1);
  EXPECT_TRUE(listak.Fizmodok[0].Kijelolve);
  EXPECT_EQ(adatok.PartnerNev, QStringLiteral("Vevő"));

  // A typed quote stays text: the register lists nothing and the database
  // refuses nothing.
  TaroltMegrendeles(1, {});
  auto n = nyitas();
  Ui().torles();
  // Pasted into a plain quoted comparison, this text would end the quote and add a condition that
  // is true for the stored order. Handled as a value it matches no customer name, so the count is
  // 0.
  n->SzuroAdatok.PartnerNev = QStringLiteral("x' or '1'='1");
  n->Frissites();
  EXPECT_EQ(n->SorDarab(), 0);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// The delete compares the listed build: an order changed since is refused
// and kept; otherwise header, lines and the hold of the delivery note made
// of it go in one transaction (no later order of its id is held); "No"
// keeps it.
TEST_F(Megrendelesnyilv, DeleteRefusesAnOrderChangedSinceTheList) {
  TaroltMegrendeles(1, {}, {{1, 1}, {2, 2}});
  // The link points at order 1 through celid; the last count in the loop checks that it goes or
  // stays together with the order.
  Sor(QStringLiteral("bizonylatkapcsolat"),
      {{"tipus", "F"}, {"fejtipus", "Z"}, {"fejid", 5}, {"celtipus", "M"}, {"celid", 1}});
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(1));
  // Raises the number behind the open register, which is not refreshed and still holds the old
  // one.
  Sql(MainConnection, QStringLiteral("update megrendeles set buildno=buildno+1 where id=1"));
  // The answer is Yes, so what stops this delete is the changed build number and not the user.
  Ui().valaszok = {QMessageBox::Yes};
  n->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította! Frissítse a listát!")});
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendelestetel where fejid=1")).toInt(), 2);
  // No comes first because Yes removes the order that SorraAllas(1) needs. The test never calls
  // Frissites() after the refusal, so the Yes round also shows that the register has taken up the
  // new build number by itself.
  for (const QMessageBox::StandardButton valasz : {QMessageBox::No, QMessageBox::Yes}) {
    Ui().torles();
    Ui().valaszok = {valasz};
    ASSERT_TRUE(n->SorraAllas(1));
    n->ToroltAct->trigger();
    EXPECT_TRUE(Ui().szovegek().isEmpty());
    // 1 while the order must still exist, else 0; the order has two lines, hence 2 * maradt below.
    const int maradt = valasz == QMessageBox::No ? 1 : 0;
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles where id=1")).toInt(), maradt);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendelestetel where fejid=1")).toInt(), 2 * maradt);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from bizonylatkapcsolat where celid=1")).toInt(), maradt);
  }
  // A message shown inside a transaction would keep its locks for as long as the user waits.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
}

// The picking list sums the stock lines of the orders per product and
// warehouse, ordered by warehouse; the total and its formula only with one
// unit; no shelf column while shelves are off; service lines alone are
// refused.
TEST_F(Megrendelesnyilv, PickingListSumsPerProductAndWarehouse) {
  // The base fixture has already added one warehouse and two products, so Áruház becomes id 2 and
  // Szerviz id 3. Szerviz is added without keszletkezeles, which makes its lines service lines
  // here.
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Áruház"}});
  Sor(QStringLiteral("termek"), {{"megnevezes", "Szerviz"}, {"mee", "óra"}, {"afakod", 1}});
  // Orders 1 and 2 give 3 + 2 = 5 Alma in warehouse 1 and, after the update below, 1 Körte in
  // warehouse 2. The Szerviz line drops out, which leaves two rows, Áruház before Főraktár.
  TaroltMegrendeles(1, {}, {{1, 3}, {3, 1}});
  TaroltMegrendeles(2, {}, {{1, 2}, {2, 1}});
  Sql(MainConnection, QStringLiteral("update megrendelestetel set raktarid=2 where fejid=2 and termekid=2"));
  TaroltMegrendeles(3, {}, {{3, 2}});
  auto n = nyitas();
  {
    TMegrendeleslistanyomtForm l(n.get(), QStringLiteral("KISZEDESLISTA"));
    l.Jog = QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS");
    // The list is passed with its brackets, but the preview heading must show "1,2" without them.
    l.MegrendelesIDLista = QStringLiteral("(1,2)");
    const RiportAdatok sorok = l.KiszedesiSorok();
    ASSERT_EQ(sorok.SorSzam(), 2);
    EXPECT_EQ(sorok.Ertek(0, QStringLiteral("RAKTARNEVE")).toString(), QStringLiteral("Áruház"));
    EXPECT_EQ(sorok.Ertek(1, QStringLiteral("MEGNEVEZES")).toString(), QStringLiteral("Alma"));
    EXPECT_DOUBLE_EQ(sorok.Ertek(1, QStringLiteral("SUMMENNYISEG")).toDouble(), 5);
    l.show();
    l.RB1->setChecked(true);
    l.RendbenActExecute();
    EXPECT_TRUE(elonezet.contains(QStringLiteral("Vevői megrendelések száma: 1,2"))) << elonezet.toStdString();
    EXPECT_TRUE(elonezet.contains(QStringLiteral("Összesen:")));
    EXPECT_FALSE(elonezet.contains(QStringLiteral("Polchely")));

    QTemporaryDir mappa;
    const QString fajl = mappa.filePath(QStringLiteral("kiszedes.xlsx"));
    // The path and the answer to the question are queued first, because both are asked for while
    // RendbenActExecute runs.
    Ui().fajlValaszok = {fajl};
    Ui().valaszok = {QMessageBox::No};
    l.RB2->setChecked(true);
    l.RendbenActExecute();
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajl));
    QStringList fejek;
    for (int c = 0; c < m.OszlopSzam(); ++c)
      fejek << m.Ertek(0, c).ertek.toString();
    EXPECT_EQ(fejek, (QStringList{"Sorszám", "Megnevezés", "Termékkód", "Cikkszám", "Mennyiség", "Mee.", "Raktár neve"}));
    // The total row: the sum formula under the quantity, the unit beside it.
    EXPECT_EQ(m.Ertek(3, 4).tipus, CellaTipus::Szam);
    // Row 0 is the heading and rows 1 and 2 are the products, so the total is in row 3; columns 4
    // and 5 are Mennyiség and Mee.
    EXPECT_EQ(m.Ertek(3, 5).ertek.toString(), QStringLiteral("db"));
  }
  Ui().torles();
  TMegrendeleslistanyomtForm l(n.get(), QStringLiteral("KISZEDESLISTA"));
  l.Jog = QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS");
  l.MegrendelesIDLista = QStringLiteral("(3)");
  l.show();
  l.RendbenActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kiszedési lista nem készíthető el mert, mert a kijelölt "
                                                        "vevői megrendeléseken csak szolgáltatás típusú tételek "
                                                        "szerepelnek!")});
}

// The order list prints "Elintézve" when settled orders are filtered in,
// else "Határidő"; with HUF and EUR one total line per currency.
TEST_F(Megrendelesnyilv, OrderListDateColumnAndCurrencyTotals) {
  // TaroltMegrendeles fills amounts on the lines only, so the header sums that the list adds up
  // are given here.
  TaroltMegrendeles(1, {{"netto", 100}, {"afa", 27}, {"brutto", 127}});
  TaroltMegrendeles(2, {{"devizanem", "EUR"}, {"netto", 10}, {"afa", 2.7}, {"brutto", 12.7}});
  auto n = nyitas();
  for (const bool elintezett : {true, false}) {
    SCOPED_TRACE(elintezett);
    n->SzuroAdatok.Elintezett = elintezett;
    // The print form is built after the refresh, so that it works from a register that already has
    // this round's filter.
    n->Frissites();
    TMegrendeleslistanyomtForm l(n.get(), QStringLiteral("MEGRENDELESLISTA"));
    l.Jog = QStringLiteral("V_MEGRENDELES_LISTANYOMTATAS");
    l.show();
    const QString s = szovegek(*l.Riportkeszites());
    EXPECT_EQ(s.contains(QStringLiteral("Elintézve")), elintezett) << s.toStdString();
    EXPECT_EQ(s.contains(QStringLiteral("Határidő")), !elintezett);
    // The EUR line is recognised by its net sum, 10, straight after the label, and the HUF line by
    // its gross sum, 127, next to the currency.
    EXPECT_TRUE(s.contains(QStringLiteral("Összesen: ") + SzamFormazas(10, 2))) << s.toStdString();
    EXPECT_TRUE(s.contains(SzamFormazas(127, 2) + QStringLiteral(" HUF")));
  }
}

// The confirmation: "Ft" only between Hungarian parties, the delivery
// address only when it differs from the billing one; e-mail needs no
// printer, printing does; an order deleted meanwhile prints nothing.
TEST_F(Megrendelesnyilv, ConfirmationCurrencyAddressAndEmailWithoutPrinter) {
  TaroltMegrendeles(1, {{"szlaorszag", "Magyarország"}, {"szlairsz", "1111"}, {"szlavaros", "Budapest"},
                        {"szlacim", "Fő utca 1."}, {"posnev", "Vevő Kft"}, {"posorszag", "Magyarország"},
                        {"posirsz", "1111"}, {"posvaros", "Budapest"}, {"poscim", "Fő utca 1."},
                        {"email", "anna@vevo.hu"}, {"brutto", 127}, {"fizetendo", 127}});
  TaroltMegrendeles(2, {{"ugyfelid", 2}, {"ugyfelnev", "Másik Bt"}, {"szlaorszag", "Ausztria"}, {"szlavaros", "Wien"},
                        {"posirsz", "2000"}, {"posvaros", "Szentendre"}, {"poscim", "Duna korzó 5."}});
  auto n = nyitas();
  for (const auto& [id, deviza, szallitasi] : {std::tuple{1, "( Ft )", false}, std::tuple{2, "( HUF )", true}}) {
    SCOPED_TRACE(id);
    // Otherwise the text of order 1 could satisfy the checks of order 2.
    elonezet.clear();
    TMegrendelesnyomtForm p;
    p.MegrendelesID = id;
    // False is expected although the document is produced: the preview hook returns false. The
    // text in elonezet is therefore the proof, not the return value.
    EXPECT_FALSE(p.Nyomtatas(id));
    EXPECT_TRUE(elonezet.contains(QStringLiteral("MEGRENDELÉS VISSZAIGAZOLÁS"))) << elonezet.toStdString();
    EXPECT_TRUE(elonezet.contains(QString::fromLatin1(deviza))) << elonezet.toStdString();
    // Szentendre is also the delivery town in the record of partner 1, so its absence for order 1
    // shows that the address comes from the order and not from the partner.
    EXPECT_EQ(elonezet.contains(QStringLiteral("Szentendre")), szallitasi);
  }

  // Without a printer the confirmation still opens: its preview needs none.
  nyomtato = false;
  Ui().torles();
  ASSERT_TRUE(n->SorraAllas(1));
  Ui().ablakok[QStringLiteral("TMegrendelesnyomtForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  n->MegrendelesNyomtAct->trigger();
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TMegrendelesnyomtForm")});
  TEmailKuldesAdatok email;
  bool csatolva = false;
  FoablakAblakok().EmailKuldesForm = [&](const TEmailKuldesAdatok& adatok) {
    email = adatok;
    // Checked inside the hook, while the mail is being put together, because the attached file
    // need not exist any longer after the call.
    csatolva = !adatok.Csatolmanyok.isEmpty() && QFile::exists(adatok.Csatolmanyok.first());
    return std::make_unique<QDialog>();
  };
  // The hook returns a bare QDialog, so its answer is registered under that class name.
  Ui().ablakok[QStringLiteral("QDialog")] = [](QDialog*) { return int(QDialog::Rejected); };
  TMegrendelesnyomtForm p;
  // nyomtato is still false here, so this also shows that sending by e-mail works without a
  // printer.
  p.EmailKuldesre = true;
  p.MegrendelesID = 1;
  p.Nyomtatas(1);
  EXPECT_TRUE(csatolva);
  EXPECT_EQ(email.Cimzett, QStringLiteral("anna@vevo.hu"));
  EXPECT_EQ(email.Targy, QStringLiteral("Megrendelés visszaigazolás"));
  EXPECT_EQ(email.Bizonylatszam, QStringLiteral("1"));

  Ui().torles();
  Sql(MainConnection, QStringLiteral("delete from megrendeles where id=1"));
  // The same p has already handled this order once, so Nyomtatas has to look in the database again
  // to notice the deletion.
  EXPECT_FALSE(p.Nyomtatas(1));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!")});
}
