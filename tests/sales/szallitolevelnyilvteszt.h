#pragma once
// The delivery-note register's tests' company: stored notes of one
// customer, their lines, and the register opened on them, directly or from
// the main menu.
#include <QCoreApplication>
#include <map>
#include <memory>

#include "common/listanyomtkeret.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelszures.h"
#include "tests/sales/szallitolevelteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class SzallitolevelnyilvTeszt : public SzallitolevelTeszt {
 protected:
  void SetUp() override {
    SzallitolevelTeszt::SetUp();
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FoDevizaVegTizedes = 0;
    SzallitolevelnyilvHivasok() = {};
    szuro = std::make_unique<TSzallitolevelSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    SzallitolevelnyilvHivasok() = {};
    RiportElonezet() = {};
    SzallitolevelTeszt::TearDown();
  }

  // A stored note of the customer, dated this year unless the fields say
  // otherwise, with no lines.
  int szallito(const QString& szam, QVariantMap mezok = {}) {
    const QVariantMap alap{{"bizonylatszam", szam},  {"ev", ev},
                           {"sorszam", ++sorszam},   {"ugyfelid", vevo},
                           {"ugyfelnev", "Vevő Kft"}, {"kelt", QDate(ev, 3, 2)},
                           {"netto", 1000},          {"afa", 270},
                           {"brutto", 1270},         {"devizanem", "HUF"},
                           {"arfolyam", 1},          {"tizedesbeallitasok", "2000"}};
    for (auto it = alap.begin(); it != alap.end(); ++it)
      if (!mezok.contains(it.key()))
        mezok.insert(it.key(), it.value());
    Sor(QStringLiteral("szallitolevel"), mezok);
    return Darab(QStringLiteral("select max(id) from szallitolevel"));
  }
  void tetel(int fejid, int termek, int raktar) {
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", fejid}, {"raktarid", raktar}, {"termekid", termek},
                                     {"termeknev", "tétel"}, {"mee", "db"}, {"mennyiseg", 1}, {"afakod", 1}});
  }
  int Darab(const QString& sql) { return Ertek(sql).toInt(); }

  std::unique_ptr<TSzallitolevelSzuresForm> szuro;
  int sorszam = 0;
  std::unique_ptr<TSzallitolevelnyilvForm> nyitas() {
    auto ablak = std::make_unique<TSzallitolevelnyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  // The main menu's command, run with the register's showing handed to
  // the work.
  void menubol(const std::function<void(TSzallitolevelnyilvForm&)>& munka) {
    szuro.reset();
    std::map<QString, std::function<void()>> parancsok;
    SzallitolevelnyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
    ASSERT_TRUE(parancsok.count(QStringLiteral("Szlltlevelek1")));
    bool mutatva = false;
    Ui().ablakok[QStringLiteral("TSzallitolevelnyilvForm")] = [&](QDialog* d) {
      d->show();
      QCoreApplication::processEvents();
      munka(*static_cast<TSzallitolevelnyilvForm*>(d));
      mutatva = true;
      return int(QDialog::Rejected);
    };
    parancsok[QStringLiteral("Szlltlevelek1")]();
    EXPECT_TRUE(mutatva);
  }
};
