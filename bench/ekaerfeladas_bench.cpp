// Benchmark of the EKÁER export on the large company (see README.md): the
// lines of 100 delivery notes (1,000 rows, each given a tariff number on the
// first run) collected into the working table with their FIFO purchase
// prices, as "Rendben" builds it before the file is written.
//   lomvara_ekaerfeladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QStringList>
#include <cstdio>

#include "bench/benchfuttatas.h"
#include "platform/db/lekerdezes.h"
#include "sales/ekaerfeladas.h"
#include "session/adatmodul.h"

namespace {

// "(id,...)" of the newest 100 notes; their lines get a tariff number.
QString szallitolevelek() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select string_agg(id::text, ',') ids from (select id from szallitolevel order by id desc "
                          "limit 100) s"));
    const QString lista = QLatin1Char('(') + q.AsString(QStringLiteral("ids")) + QLatin1Char(')');
    q.ExecSQL(QStringLiteral("update biztetel set vtsz='8471 30 00' where fejtipus='Z' and fejid in ") + lista +
              QStringLiteral(" and coalesce(vtsz,'')<>'8471 30 00'"));
    return lista;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return QString();
  }
}

void Ekaer(benchmark::State& state, const QString& lista) {
  int sorok = 0;
  for (auto _ : state) {
    TEkaerFeladasForm ablak;
    ablak.ForrasIDLista = lista;
    ablak.ComboBeszarCalc->setCurrentIndex(1);
    if (!ablak.GenerateQuery())
      state.SkipWithError("the query failed");
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from tempekaer"));
    sorok = q.AsInteger(QStringLiteral("db"));
  }
  state.counters["sorok"] = sorok;
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const QString lista = szallitolevelek();
    if (lista.size() < 3)
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("EkaerFeladas/FIFO_1000_sor", Ekaer, lista), 5);
    return true;
  });
}
