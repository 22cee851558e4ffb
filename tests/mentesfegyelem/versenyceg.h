#pragma once
// The company of the race tests: its address, a second warehouse, a
// partner paying by the second payment method, a stock-managed product
// with 100 on hand in the main warehouse, and the second workstation.
#include <QDate>
#include <QSqlDatabase>
#include <functional>
#include <memory>

#include "common/beallitasok.h"
#include "common/kiallitasmentes.h"
#include "invoices/kotegeltszamlazas.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"

namespace {

// A kind's save over its state, both kept while the save runs.
struct TPeldany {
  std::shared_ptr<void> allapot;
  std::unique_ptr<TKiallitasFajta> fajta;
};

template <class B, class F>
struct TAllapot {
  B b;
  F f;
};

}  // namespace

class VersenyCeg : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Ui().torles();
    for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                       std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
      ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
    Sor(QStringLiteral("raktar"), {{"id", bolt}, {"megnevezes", "Bolt"}});
    ugyfel = SqlSzam(MainConnection, QStringLiteral("insert into ugyfel (szlanev, szlaorszag, szlairsz, szlavaros, "
                                                    "szlacim, adoszam, fizmodkod, csoport1, kedvezmeny, buildno) "
                                                    "values ('Vevő Kft', 'Magyarország', '6720', 'Szeged', 'Kárász "
                                                    "utca 2.', '23456787-2-13', 2, 0, 0, 0) returning id"));
    termek = SqlSzam(MainConnection, QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, "
                                                    "nettoar2, nettoar3, nettoar4, bruttoar, bruttoar2, bruttoar3, "
                                                    "bruttoar4, afakod, csoport1, keszletkezeles) values ('Alma', "
                                                    "'ALMA', 'db', 100, 0, 0, 0, 127, 0, 0, 0, 1, 0, 'T') returning id"));
    Keszlet(100);
  }
  void TearDown() override {
    Foablak() = TMainFormAdatok{};
    CegTeszt::TearDown();
  }

  // Stock on hand (or taken, below zero) in the main warehouse.
  void Keszlet(double mennyiseg, const QString& kapcsolat = MainConnection) {
    Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, "
                                                 "mee, mennyiseg, afakod, keszletvaltozas, datum) values ('+', 999, "
                                                 "?, ?, 'Alma', 'db', ?, 1, ?, ?)"),
                                  {fo, termek, mennyiseg, mennyiseg, QDate(2000, 1, 1).startOfDay()});
  }

  // Done by the second workstation, committed, on a connection of its own.
  void Masik(const std::function<void(Lekerdezes& q)>& munka) {
    const QString nev = QStringLiteral("MasikMunkaallomas");
    {
      KapcsolatMegnyitas(nev, CegKapcsolatAdatok());
      Lekerdezes q(nev);
      munka(q);
      KapcsolatBontas(nev);
    }
    QSqlDatabase::removeDatabase(nev);
  }

  // The batch invoicing of the stored order, as its run loads the order
  // before the save.
  TPeldany KotegeltSzamlazasBetoltve(int rendeles) {
    Sql(MainConnection, QStringLiteral("drop table if exists pg_temp.tempmegrendelesek"));
    Sql(MainConnection, QStringLiteral("create temp table tempmegrendelesek as select * from megrendeles"));
    auto ablak = std::make_shared<TKotegeltSzamlazasForm>();
    ablak->ForrasIDLista = QStringLiteral("(%1)").arg(rendeles);
    ablak->AutomataGyartasBe =
        BeallitasOlvas(QStringLiteral("Automata gyartas"), QStringLiteral("0")) == QLatin1String("1");
    ablak->show();
    EXPECT_TRUE(ablak->BizonylatMintaBetolteseSikeres(rendeles));
    auto fajta = KotegeltSzamlaMentesFajta(*ablak);
    return TPeldany{ablak, std::move(fajta)};
  }

  static constexpr int fo = 1, bolt = 2;
  int ugyfel = 0, termek = 0;
};
