// The customer-order register's status menu, the invoiced notice to the
// UNAS shops against the shops' stand-in, and the manual web-shop download
// that gives the main window's timer back as it was.
#include <QAction>
#include <QCoreApplication>
#include <QJsonObject>
#include <QTimer>

#include "common/beallitasok.h"
#include "orders/megrendelesnyilv.h"
#include "orders/megrendelesstatusz.h"
#include "orders/webshopkapcsolat.h"
#include "settings/beallitashivasok.h"
#include "tests/orders/megrendelesteszt.h"
#include "tests/webshop/webshoppeer.h"

namespace {

const QDate kMa = QDate::currentDate();

class MegrendelesAllapot : public MegrendelesTeszt {
 protected:
  void SetUp() override {
    MegrendelesTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%'"));
  }
  std::unique_ptr<TMegrendelesnyilvForm> nyitas(int id) {
    auto n = std::make_unique<TMegrendelesnyilvForm>();
    n->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(n->SorraAllas(id));
    return n;
  }
  // Status, date settled, reservation, build.
  QStringList allapot(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select coalesce(statusz,'-') as s,coalesce(to_char(elintezve,'YYYY-MM-DD'),'-') as e,"
                          "coalesce(foglalas,'-') as f,buildno::text as b from megrendeles where id=?"),
           {id});
    QStringList l;
    for (const char* m : {"s", "e", "f", "b"})
      l << q.AsString(QString::fromLatin1(m));
    return l;
  }
  // A UNAS connection (webshop number n) that reports invoiced orders.
  void UnasKapcsolat(int n) {
    const QString u = n == 1 ? QString() : QStringLiteral("_%1").arg(n);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("RendXML webshopname") + u, QStringLiteral("Bolt %1").arg(n)));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("RendXML webshoptype") + u, QStringLiteral("UNAS")));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("RendXML UNAS szamlazva mode") + u, QStringLiteral("RENDELES_KESZ")));
    ASSERT_TRUE(WebshopTitokIras(QStringLiteral("RendXML útvonal"), u, TesztApiKulcs));
  }
  QStringList setOrderTorzsek(const WebshopPeer& bolt) {
    QStringList l;
    for (const QJsonObject& o : bolt.Keresek(QStringLiteral("setOrder")))
      l << o.value(QStringLiteral("torzs")).toString();
    return l;
  }
};

}  // namespace

// Each status with its date, reservation and build; the same status again
// changes nothing; an order with an unidentified line is not settled.
TEST_F(MegrendelesAllapot, StatusMenuWritesDateReservationAndBuild) {
  const QString ma = kMa.toString(Qt::ISODate);
  struct Eset {
    const char* nev;
    QVariantMap fej;
    QString uj;
    QStringList vart;
    QStringList uzenetek;
  };
  const Eset esetek[] = {
      {"settled", {{"statusz", "F"}, {"foglalas", "T"}, {"buildno", 3}}, "E", {"E", ma, "-", "4"}, {}},
      {"issued", {{"statusz", "E"}, {"elintezve", kMa.addDays(-3).startOfDay()}, {"foglalas", "T"}}, "K",
       {"K", "-", "-", "1"}, {}},
      {"in progress keeps the reservation", {{"foglalas", "T"}}, "F", {"F", "-", "T", "1"}, {}},
      {"new", {{"statusz", "E"}, {"elintezve", kMa.startOfDay()}}, "", {"-", "-", "-", "1"}, {}},
      {"same status", {{"statusz", "K"}, {"buildno", 5}}, "K", {"K", "-", "-", "5"}, {}},
  };
  int id = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TaroltMegrendeles(++id, e.fej);
    auto n = nyitas(id);
    Ui().torles();
    n->MegrendelesStatuszAllit(e.uj, e.uj == QLatin1String("E"));
    EXPECT_EQ(allapot(id), e.vart);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
  }
  // Another workstation's change since the list was built: nothing is
  // written, the warning comes and the list shows the stored order.
  TaroltMegrendeles(++id, {{"statusz", "F"}});
  {
    auto n = nyitas(id);
    Sql(MainConnection, QStringLiteral("update megrendeles set statusz='K', buildno=buildno+1 where id=%1").arg(id));
    Ui().torles();
    n->MegrendelesStatuszAllit(QString(), false);
    EXPECT_EQ(allapot(id), (QStringList{"K", "-", "-", "1"}));
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította! Frissítse a listát!")});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(n->AktualisErtek(QStringLiteral("statusz")).toString(), QStringLiteral("K"));
  }
  TaroltMegrendeles(++id, {{"statusz", "F"}}, {{1, 1}, {0, 2}});
  auto n = nyitas(id);
  Ui().torles();
  n->MegrendelesStatuszAllit(QStringLiteral("E"), true);
  EXPECT_EQ(allapot(id), (QStringList{"F", "-", "-", "0"}));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ez a funkció nem elérhető, mert a megrendelés 1 azonosítatlan tételt tartalmaz!")});
  // The menu shows the current state ticked.
  n->PopupAllapot->aboutToShow();
  QStringList pontok;
  for (QAction* a : n->PopupAllapot->actions())
    pontok << a->text() + (a->isChecked() ? QStringLiteral("*") : QString());
  EXPECT_EQ(pontok, (QStringList{QStringLiteral("Új rendelés"), QStringLiteral("Folyamatban*"), QStringLiteral("Kiadva"),
                                 QStringLiteral("Elintézett")}));
}

// A batch over two UNAS connections and one of another kind calls the shop
// once per UNAS connection with its own orders that have a filing number;
// one order goes alone, unless it has no filing number; nothing is sent
// while no connection reports.
TEST_F(MegrendelesAllapot, InvoicedNoticePerUnasConnection) {
  WebshopPeer bolt;
  ASSERT_TRUE(bolt.Fut());
  bolt.Beallitas();
  TaroltMegrendeles(1, {{"webshopbol", 1}, {"iktatoszam", "A-1"}, {"szamlakeszult", "SZ/1"}});
  TaroltMegrendeles(2, {{"webshopbol", 2}, {"iktatoszam", "B-2"}, {"szamlakeszult", "SZ/2"}});
  TaroltMegrendeles(3, {{"webshopbol", 1}, {"iktatoszam", "A-3"}, {"szamlakeszult", "SZ/3"}});
  TaroltMegrendeles(4, {{"webshopbol", 3}, {"iktatoszam", "C-4"}, {"szamlakeszult", "SZ/4"}});
  TaroltMegrendeles(5, {{"webshopbol", 2}, {"iktatoszam", " "}, {"szamlakeszult", "SZ/5"}});
  TaroltMegrendeles(6, {{"iktatoszam", "D-6"}});

  WebshopRendelesSzamlazva(QStringLiteral("1,2,3,4,5,6"));
  EXPECT_TRUE(setOrderTorzsek(bolt).isEmpty());
  EXPECT_TRUE(Ui().szovegek().isEmpty());

  UnasKapcsolat(1);
  UnasKapcsolat(2);
  ASSERT_TRUE(BeallitasIr(QStringLiteral("RendXML webshoptype_3"), QStringLiteral("Egyéb")));
  WebshopRendelesSzamlazva(QStringLiteral("1,2,3,4,5,6"));
  const QStringList torzsek = setOrderTorzsek(bolt);
  ASSERT_EQ(torzsek.size(), 2);
  const auto kulcsok = [](const QString& torzs) {
    QStringList l;
    for (const char* k : {"A-1", "A-3", "B-2", "C-4", "D-6", "SZ/5"})
      if (torzs.contains(QString::fromLatin1(k)))
        l << QString::fromLatin1(k);
    return l;
  };
  EXPECT_EQ(kulcsok(torzsek[0]), (QStringList{QStringLiteral("A-1"), QStringLiteral("A-3")}));
  EXPECT_TRUE(torzsek[0].contains(QStringLiteral("SZ/3")));
  EXPECT_EQ(kulcsok(torzsek[1]), QStringList{QStringLiteral("B-2")});
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  WebshopRendelesSzamlazva(QStringLiteral("5"));
  EXPECT_EQ(setOrderTorzsek(bolt).size(), 2);
  WebshopRendelesSzamlazva(QStringLiteral("2"));
  ASSERT_EQ(setOrderTorzsek(bolt).size(), 3);
  EXPECT_TRUE(setOrderTorzsek(bolt).last().contains(QStringLiteral("<Key>B-2</Key>")));
  EXPECT_TRUE(setOrderTorzsek(bolt).last().contains(QStringLiteral("<Number>SZ/2</Number>")));
}

// The download is told; the timer comes back as it was, the window is
// enabled and the list rebuilt.
TEST_F(MegrendelesAllapot, ManualDownloadGivesTheTimerBack) {
  TaroltMegrendeles(1, {});
  QTimer idozito;
  BeallitasHivasok().MegrendelesLetoltTimer = [&idozito] { return &idozito; };
  for (bool futott : {true, false}) {
    SCOPED_TRACE(futott);
    if (futott)
      idozito.start(60000);
    else
      idozito.stop();
    auto n = nyitas(1);
    TaroltMegrendeles(2, {});
    Ui().torles();
    n->findChild<QAction*>(QStringLiteral("WebmegrendelesAct"))->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Jelenleg nincs letölthető webáruházas megrendelés!")});
    EXPECT_EQ(idozito.isActive(), futott);
    EXPECT_TRUE(n->isEnabled());
    EXPECT_EQ(n->SorDarab(), 2);
    EXPECT_EQ(n->AktualisID(), 1);
    Sql(MainConnection, QStringLiteral("delete from megrendeles where id=2"));
  }
  BeallitasHivasok().MegrendelesLetoltTimer = nullptr;
}
