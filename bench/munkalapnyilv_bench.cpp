// Benchmarks of the work-sheet register on the large company (see
// README.md): every sheet opened as the register opens without a period
// (the list built into its temporary table by one statement, the grid
// filled, the totals summed), and the sheets with a line of one busy
// product (the line conditions' sub-select). The first run adds 100,000
// sheets, their lines copied from the invoices' and moving no stock.
//   lomvara_munkalapnyilv_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/benchfuttatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "sales/munkalapnyilv.h"
#include "sales/munkalapszures.h"
#include "session/adatmodul.h"

namespace {

constexpr int kMunkalapok = 100000;

// The sheets by number, spread over the years, statuses and priorities;
// the lines of invoice n become the lines of sheet n.
bool feltoltes() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from munkalap"));
    if (q.AsInteger(QStringLiteral("db")) >= kMunkalapok)
      return true;
    const QString db = QString::number(kMunkalapok);
    const bool kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& e) {
      e.ExecSQL(QStringLiteral("delete from biztetel where fejtipus = 'U'"));
      e.ExecSQL(QStringLiteral("delete from munkalap"));
      e.ExecSQL(QStringLiteral(
                    "insert into munkalap (id, kiallitonev, kiallitoadatok, ugyfelid, ugyfelnev, ugyfeladatok, "
                    "munkaleirasa, kelt, hatarido, netto, afa, brutto, eszkozazonosito, eszkozneve, "
                    "tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, prioritas, statusz) "
                    "select g, 'Nagy Cég Kft', '', 1 + g % 20000, 'Partner ' || (1 + g % 20000), '', "
                    "'Javítás ' || g, date '2015-01-01' + g % 3650, date '2015-01-08' + g % 3650, 10000, 2700, "
                    "12700, 'SN-' || g, 'Eszköz ' || g % 500, '2000', 1, 1, 'HUF', 1 + g % 5, 1 + g % 4 "
                    "from generate_series(1, ") +
                db + QStringLiteral(") g"));
      TetelekMasolasa(e, QStringLiteral("S"), db, QStringLiteral("fejtipus = 'U', keszletvaltozas = 0"));
    });
    if (!kesz)
      return false;
    q.ExecSQL(QStringLiteral("analyze munkalap"));
    q.ExecSQL(QStringLiteral("analyze biztetel"));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

constexpr auto Nyilvantartas = &NyilvantartasMeres<TMunkalapSzuresForm, TMunkalapnyilvForm>;

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!feltoltes())
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("Munkalapnyilvantartas/minden", Nyilvantartas, [](TMunkalapSzuresForm&) {}),
               5);
    Ismetlesek(benchmark::RegisterBenchmark("Munkalapnyilvantartas/termek", Nyilvantartas,
                                            [](TMunkalapSzuresForm& s) {
                                              TSzuresAblakKeret::TorzsbolValasztas(*s.termeknev, 1, QStringLiteral("1"));
                                            }),
               5);
    return true;
  });
}
