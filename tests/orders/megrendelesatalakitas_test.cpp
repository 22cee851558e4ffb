// Documents made from customer orders in their register: the refusals
// before any window opens, the source fields handed to the window, the
// status after the save, several orders into one document and the batch
// of invoices.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/beallitasok.h"
#include "invoices/kotegeltszamlazas.h"
#include "orders/megrendelesnyilv.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "sales/szolgkiallit.h"
#include "tests/orders/megrendelesteszt.h"

namespace {

struct Megnyitas {
  QString fajta;
  int forrasId;
  QString forrasTipus, lista;
  bool operator==(const Megnyitas&) const = default;
};
void PrintTo(const Megnyitas& m, std::ostream* os) {
  *os << m.fajta.toStdString() << ' ' << m.forrasId << ' ' << m.forrasTipus.toStdString() << ' '
      << m.lista.toStdString();
}

const QString kFolyamatban = QStringLiteral("Szeretné a megrendelés állapotát folyamatban lévőre állítani?");
const QString kElintezett = QStringLiteral("Szeretné a megrendelést Elintézett állapotra állítani?");

class MegrendelesAtalakitas : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő tér 1."}, std::pair{"CEG_IRSZ", "1000"},
                                       std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "11111111-2-41"}})
      ASSERT_TRUE(BeallitasIr(QString::fromLatin1(kulcs), QString::fromUtf8(ertek)));
  }
  // The target windows record their source fields; the service documents
  // save while mentve.
  void ablakok() {
    for (const char* osztaly : {"TDijbekeroKiallitForm", "TMunkalapKiallitForm", "TTigkiallitForm"})
      Ui().ablakok[QString::fromLatin1(osztaly)] = [this, o = QString::fromLatin1(osztaly)](QDialog* d) {
        TSzolgBizonylat& b = static_cast<TSzolgKiallitForm*>(d)->Bizonylat;
        megnyitasok.push_back({o, b.ForrasID, b.ForrasTipus, b.ForrasIDLista});
        b.MentettID = mentve ? 50 : 0;
        return mentve ? int(QDialog::Accepted) : int(QDialog::Rejected);
      };
    Ui().ablakok[QStringLiteral("TSzallMegrendelesRogzitForm")] = [this](QDialog* d) {
      TSzallMegrendeles& m = static_cast<TSzallMegrendelesRogzitForm*>(d)->Megrendeles;
      megnyitasok.push_back({QStringLiteral("SZMEGRENDELES"), m.ForrasID, m.ForrasTipus, m.ForrasIDLista});
      return int(QDialog::Rejected);
    };
    // The supplier order asks for its supplier first.
    Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog*) { return int(QDialog::Rejected); };
    Ui().ablakok[QStringLiteral("TKotegeltSzamlazasForm")] = [this](QDialog* d) {
      megnyitasok.push_back({QStringLiteral("KOTEGELT"), 0, {}, static_cast<TKotegeltSzamlazasForm*>(d)->ForrasIDLista});
      return int(QDialog::Rejected);
    };
  }
  std::unique_ptr<TMegrendelesnyilvForm> nyitas() {
    auto n = std::make_unique<TMegrendelesnyilvForm>();
    n->show();
    QCoreApplication::processEvents();
    return n;
  }
  QString allapot(int id) {
    return Ertek(QStringLiteral("select coalesce(statusz,'-') || coalesce(foglalas,'-') || buildno from megrendeles "
                                "where id=?"),
                 {id})
        .toString();
  }
  void valaszok(std::deque<QMessageBox::StandardButton> v) {
    Ui().torles();
    ablakok();
    Ui().valaszok = std::move(v);
    megnyitasok.clear();
  }
  QStringList kerdesek() const { return QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()); }

  std::vector<Megnyitas> megnyitasok;
  bool mentve = true;
};

}  // namespace

// The current order: refused before any window while its partner is not
// identified or, for a receipt sale, its currency is not the forint; else
// the window gets the order as its source and the status follows the
// answer. A settled order stays settled.
TEST_F(MegrendelesAtalakitas, SingleOrderRefusalsSourceAndStatus) {
  struct Eset {
    const char* nev;
    QVariantMap fej;
    const char* cel;
    std::deque<QMessageBox::StandardButton> valaszok;
    QStringList uzenetek, kerdesek;
    const char* ablak;  // empty: none opened
    QString allapot;
  };
  const auto igen = QMessageBox::Yes, nem = QMessageBox::No;
  const Eset esetek[] = {
      {"unidentified partner", {{"ugyfelid", 0}}, "DIJBEKERO", {},
       {QStringLiteral("Ez a funkció nem elérhető, mert a vevő nincs azonosítva!")}, {}, "", "--0"},
      {"receipt sale in euros", {{"devizanem", "EUR"}}, "NYUGTA", {},
       {QStringLiteral("Csak forintos pénznemű megrendelésből rögzíthető nyugtás eladás!")}, {}, "", "--0"},
      {"payment request, yes", {{"foglalas", "T"}}, "DIJBEKERO", {igen}, {}, {kFolyamatban}, "TDijbekeroKiallitForm",
       "FT1"},
      {"payment request on an order in progress", {{"statusz", "F"}}, "DIJBEKERO", {}, {}, {},
       "TDijbekeroKiallitForm", "F-0"},
      {"work sheet, no", {{"statusz", "F"}, {"foglalas", "T"}}, "MUNKALAP", {nem}, {}, {kElintezett},
       "TMunkalapKiallitForm", "K-1"},
      {"work sheet, yes", {{"foglalas", "T"}}, "MUNKALAP", {igen}, {}, {kElintezett}, "TMunkalapKiallitForm", "E-1"},
      {"work sheet on a settled order", {{"statusz", "E"}}, "MUNKALAP", {}, {}, {}, "TMunkalapKiallitForm", "E-0"},
      {"completion certificate", {}, "TELJIGAZOLAS", {nem}, {}, {kFolyamatban}, "TTigkiallitForm", "--0"},
  };
  int id = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TaroltMegrendeles(++id, e.fej);
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(id));
    valaszok(e.valaszok);
    n->EgyRendelesbolBizonylat(QString::fromLatin1(e.cel));
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(kerdesek(), e.kerdesek);
    if (*e.ablak)
      EXPECT_EQ(megnyitasok, (std::vector<Megnyitas>{{QString::fromLatin1(e.ablak), id, QStringLiteral("MEGRENDELES"), {}}}));
    else
      EXPECT_TRUE(megnyitasok.empty());
    EXPECT_EQ(allapot(id), e.allapot);
  }
}

// Several orders: their ids in list order, the first as the source; "No"
// issues the new and running ones and leaves the settled one; a cancelled
// window changes nothing. Unidentified orders and mixed currencies stop
// it, except that a supplier order takes any currency.
TEST_F(MegrendelesAtalakitas, SeveralOrdersIntoOneDocument) {
  TaroltMegrendeles(1, {{"foglalas", "T"}});
  TaroltMegrendeles(2, {{"statusz", "F"}, {"kelt", QDate::currentDate().addDays(1).startOfDay()}});
  TaroltMegrendeles(3, {{"statusz", "E"}, {"kelt", QDate::currentDate().addDays(2).startOfDay()}});
  auto n = nyitas();
  mentve = false;
  valaszok({});
  n->TobbRendelesCel = QStringLiteral("MUNKALAP");
  n->TobbRendelesbolBizonylat(n->ListaAzonositok());
  EXPECT_EQ(megnyitasok,
            (std::vector<Megnyitas>{{QStringLiteral("TMunkalapKiallitForm"), 1, QStringLiteral("MEGRENDELES"),
                                     QStringLiteral("(1,2,3)")}}));
  EXPECT_EQ((QStringList{allapot(1), allapot(2), allapot(3)}), (QStringList{"-T0", "F-0", "E-0"}));
  mentve = true;
  valaszok({QMessageBox::No});
  n->TobbRendelesbolBizonylat(n->ListaAzonositok());
  EXPECT_EQ(kerdesek(), QStringList{QStringLiteral("Szeretné a megrendeléseket Elintézett állapotra állítani?")});
  EXPECT_EQ((QStringList{allapot(1), allapot(2), allapot(3)}), (QStringList{"K-1", "K-1", "E-0"}));

  struct Eset {
    const char* nev;
    QVariantMap fej;
    QList<std::pair<int, double>> tetelek;
    const char* cel;
    QStringList uzenetek;
    bool megnyitva;
  };
  const Eset esetek[] = {
      {"unidentified line", {}, {{0, 1}}, "SZMEGRENDELES",
       {QStringLiteral("Csak már beazonosított megrendelésekből készíthető bizonylat!")}, false},
      {"two currencies", {{"devizanem", "EUR"}}, {{1, 1}}, "MUNKALAP",
       {QStringLiteral("Csak azonos pénznemű megrendelések vonhatók össze!")}, false},
      {"two currencies into a supplier order", {{"devizanem", "EUR"}}, {{1, 1}}, "SZMEGRENDELES",
       {QStringLiteral("A most megnyíló ablakban válassza ki azt a szállítót, melytől rendelni kíván!")}, true},
      {"receipt sale in euros", {{"devizanem", "EUR"}}, {{1, 1}}, "NYUGTA",
       {QStringLiteral("Csak forintos pénznemű megrendelésből rögzíthető nyugtás eladás!")}, false},
      {"two payment methods", {{"fizmodkod", 2}}, {{1, 1}}, "DIJBEKERO",
       {QStringLiteral("Csak azonos fizetési módú megrendelések vonhatók össze!")}, false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(MainConnection, QStringLiteral("delete from megrendeles where id=4; delete from megrendelestetel where fejid=4"));
    TaroltMegrendeles(4, e.fej, e.tetelek);
    n->Frissites();
    valaszok({});
    n->TobbRendelesCel = QString::fromLatin1(e.cel);
    n->TobbRendelesbolBizonylat(n->ListaAzonositok());
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(megnyitasok.size(), e.megnyitva ? 1u : 0u);
  }
}

// Another workstation reserves stock for an order while a document made
// from it is open: the status the user then asks for waits for that
// workstation and is refused, and the reservation stays; one order and
// several.
TEST_F(MegrendelesAtalakitas, StatusAfterConversionKeepsAReservationMadeMeanwhile) {
  const struct {
    const char* nev;
    bool tobb;
    QString uzenet;
  } esetek[] = {
      {"one order", false, QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította! Frissítse a listát!")},
      {"several orders", true,
       QStringLiteral("A megrendelések állapotának tömeges átállítása nem sikerült! Kézi beállítás szükséges!")},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(MainConnection, QStringLiteral("delete from megrendeles; delete from megrendelestetel"));
    TaroltMegrendeles(1, {});
    TaroltMegrendeles(2, {});
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(1));
    valaszok({QMessageBox::Yes});
    n->TobbRendelesCel = QStringLiteral("MUNKALAP");
    const bool vart = MasikTartjaAmigVar(
        [](const QString& kapcsolat) {
          Lekerdezes(kapcsolat).ExecSQL(
              QStringLiteral("update megrendeles set foglalas='T', buildno=buildno+1 where id=1"));
        },
        [&] {
          if (e.tobb)
            n->TobbRendelesbolBizonylat(n->ListaAzonositok());
          else
            n->EgyRendelesbolBizonylat(QStringLiteral("MUNKALAP"));
        });
    EXPECT_TRUE(vart);
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ((QStringList{allapot(1), allapot(2)}), (QStringList{"-T1", "--0"}));
  }
}

// The batch: the picked orders in list order to the batch window, the
// selection mode left after it; an order without a billing address stops
// it with its number; a one-row list runs the single invoice instead.
TEST_F(MegrendelesAtalakitas, BatchInvoicingFromPickedOrders) {
  const QVariantMap cim{{"szlairsz", "1111"}, {"szlavaros", "Budapest"}, {"szlacim", "Fő utca 1."},
                        {"adoszam", "12345678-2-41"}};
  TaroltMegrendeles(1, cim);
  TaroltMegrendeles(2, cim);
  TaroltMegrendeles(3, {});
  auto n = nyitas();
  valaszok({});
  n->ValasszonTetelt(QStringLiteral("KOTEGELT-SZAMLA"));
  ASSERT_TRUE(n->KijeloloMod());
  for (int id : {2, 1}) {
    n->SorraAllas(id);
    QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  }
  valaszok({});
  n->findChild<QPushButton*>(QStringLiteral("FrissitBtn"))->click();
  EXPECT_EQ(megnyitasok, (std::vector<Megnyitas>{{QStringLiteral("KOTEGELT"), 0, {}, QStringLiteral("(1,2)")}}));
  EXPECT_FALSE(n->KijeloloMod());

  valaszok({});
  n->TobbRendelesCel = QStringLiteral("KOTEGELT-SZAMLA");
  n->TobbRendelesbolBizonylat(n->ListaAzonositok());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az irányítószám, város, cím adatmezők kitöltése szükséges a "
                                                        "számlázáshoz!\r(Rendelés sorszáma: 3)")});
  EXPECT_TRUE(megnyitasok.empty());
}
