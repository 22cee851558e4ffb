// Benchmarks of the stock lists on the large company (see README.md): the
// stock value list of every stock-managed product at a day by a price
// level, the weighted average, the last purchase price, FIFO and the
// moving average; the slow-moving list over 90 days; the expiry list of
// every batch of the tracked products. Each call shows the window: the
// list built into its temporary table, the values set, the grid filled,
// the totals summed; the row count is the counter "sorok".
//   lomvara_keszletertek_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/benchfuttatas.h"
#include "common/szuresablakkeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "reports/keszleterteklista.h"
#include "reports/keszletertekszures.h"
#include "reports/szavatossaglista.h"
#include "reports/szavatossagszures.h"
#include "session/adatmodul.h"

namespace {

// The indexes of the valuation bases (net).
constexpr int kArszint = 0, kCsusztatott = 8, kFIFO = 10, kSulyozott = 12, kUtolso = 14;

// The list of the basis at the day; slow-moving: the products not sold
// since the day.
void Keszletertek(benchmark::State& state, int alap, QDate nap, bool elfekvo) {
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Készletérték számítás itemindex"),
             QString::number(alap));
  ListaMeres(state, "sorok", [alap, nap, elfekvo] {
    TKeszletertekSzuresForm szuro;
    szuro.ElfekvoKeszlet = elfekvo;
    szuro.SzuresTorlese();
    TKeszleterteklistaForm lista(&szuro);
    lista.InduloElsoalaphelyzet();
    TSzuresAblakKeret::DatumBeallitas(szuro.fordulonap, nap);
    lista.show();
    return lista.SorDarab();
  });
}

void Szavatossag(benchmark::State& state) {
  ListaMeres(state, "sorok", [] {
    TSzavatossagSzuresForm szuro;
    szuro.SzuresTorlese();
    TSzavatossaglistaForm lista(&szuro);
    lista.Init();
    lista.show();
    return lista.SorDarab();
  });
}

QDate legujabbSzamlaNap() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select max(kelt)::date as nap from szamla"));
  return q.AsDateTime(QStringLiteral("nap")).date();
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const QDate fordulonap(LegujabbSzamlaEv(), 6, 30);
    for (const auto& [nev, alap] : {std::pair{"Keszletertek/arszint", kArszint},
                                    std::pair{"Keszletertek/sulyozott_atlagar", kSulyozott},
                                    std::pair{"Keszletertek/utolso_beszerzesi_ar", kUtolso},
                                    std::pair{"Keszletertek/FIFO", kFIFO},
                                    std::pair{"Keszletertek/csusztatott_atlagar", kCsusztatott}})
      Ismetlesek(benchmark::RegisterBenchmark(nev, Keszletertek, alap, fordulonap, false), 3);
    Ismetlesek(benchmark::RegisterBenchmark("Keszletertek/elfekvo_90_nap", Keszletertek, kArszint,
                                            legujabbSzamlaNap().addDays(-90), true),
               3);
    Ismetlesek(benchmark::RegisterBenchmark("Szavatossag/minden_tetel", Szavatossag), 3);
    return true;
  });
}
