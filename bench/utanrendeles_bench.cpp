// Benchmarks of the order lists on the large company (see README.md): the
// reorder list per warehouse and over every warehouse, and the lines of the
// newest year's customer orders.
#include <benchmark/benchmark.h>

#include <QComboBox>

#include "bench/benchfuttatas.h"
#include "orders/megrendelesteteleslista.h"
#include "orders/utanrendeleslista.h"
#include "orders/utanrendelesszures.h"
#include "session/adatmodul.h"

namespace {

// The reorder list in the mode (0 over every warehouse, 1 per warehouse),
// as the menu opens it; its row count.
int Utanrendeleslista(int mod) {
  TUtanrendelesSzuresForm szuro;
  TUtanrendeleslistaForm lista(&szuro);
  lista.ComboMinKeszlet->setEnabled(false);
  lista.ComboMinKeszlet->setCurrentIndex(mod);
  lista.ComboMinKeszlet->setEnabled(true);
  szuro.SzuresTorlese();
  lista.show();
  return lista.SorDarab();
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    // Minimums on every tenth product, each warehouse's a part of the whole,
    // so that the list has rows beyond the products ordered over their stock.
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("update termek set minkeszlet=(id%7+1)*40, rminkeszlet=(id%5+1)*8 where id%10=0 "
                             "and minkeszlet=0"));
    q.Open(QStringLiteral("select extract(year from max(kelt))::integer as ev from megrendeles"));
    const int ev = q.AsInteger(QStringLiteral("ev"));
    q.Close();

    for (const auto& [nev, mod] : {std::pair{"Utanrendeleslista/raktarankent", 1}, std::pair{"Utanrendeleslista/globalis", 0}})
      Ismetlesek(benchmark::RegisterBenchmark(nev, [mod](benchmark::State& state) {
                   ListaMeres(state, "rows", [mod] { return Utanrendeleslista(mod); });
                 }),
                 5);
    Ismetlesek(benchmark::RegisterBenchmark("MegrendelesTetelek/ev",
                                            [ev](benchmark::State& state) {
                                              ListaMeres(state, "rows", [ev] {
                                                TMegrendelesteteleslistaForm lista;
                                                lista.SzuroAdatok.KeltTol = QDate(ev, 1, 1);
                                                lista.SzuroAdatok.KeltIg = QDate(ev, 12, 31);
                                                lista.show();
                                                return lista.SorDarab();
                                              });
                                            }),
               5);

    return true;
  });
}
