// Benchmarks of the delivery-note register on the large company (see
// README.md): every note of the company opened as the menu opens the
// register (the list built into its temporary table by one statement, the
// grid filled, the totals summed), and the notes of one busy product (the
// line conditions' sub-select). The company holds 50,000 notes; the first
// run tops them up to 100,000 with copies whose lines move no stock.
//   lomvara_szallitolevelnyilv_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

#include "bench/benchfuttatas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "sales/szallitolevelnyilv.h"
#include "sales/szallitolevelszures.h"
#include "session/adatmodul.h"

namespace {

constexpr int kSzallitolevelek = 100000;

// The missing notes as copies of the first ones, ids and numbers after the
// last, in one transaction.
bool feltoltes() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db, coalesce(max(id), 0) utolso from szallitolevel"));
    const int db = q.AsInteger(QStringLiteral("db"));
    const int utolso = q.AsInteger(QStringLiteral("utolso"));
    if (db >= kSzallitolevelek)
      return true;
    const QString eltolas = QString::number(utolso);
    const QString hiany = QString::number(kSzallitolevelek - db);
    const bool kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& e) {
      e.ExecSQL(QStringLiteral("create temp table ujszallito on commit drop as select * from szallitolevel where id <= ") +
                hiany);
      e.ExecSQL(QStringLiteral("update ujszallito set id = id + ") + eltolas + QStringLiteral(", sorszam = sorszam + ") +
                eltolas + QStringLiteral(", bizonylatszam = 'SP' || lpad((id + ") + eltolas +
                QStringLiteral(")::text, 7, '0')"));
      e.ExecSQL(QStringLiteral("insert into szallitolevel select * from ujszallito"));
      TetelekMasolasa(e, QStringLiteral("Z"), hiany,
                      QStringLiteral("fejid = fejid + ") + eltolas + QStringLiteral(", keszletvaltozas = 0"));
      e.Open(QStringLiteral("select setval(pg_get_serial_sequence('szallitolevel', 'id'), "
                               "(select max(id) from szallitolevel))"));
    });
    if (!kesz)
      return false;
    q.ExecSQL(QStringLiteral("analyze szallitolevel"));
    q.ExecSQL(QStringLiteral("analyze biztetel"));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

constexpr auto Nyilvantartas = &NyilvantartasMeres<TSzallitolevelSzuresForm, TSzallitolevelnyilvForm>;

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!feltoltes())
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("Szallitolevelnyilvantartas/minden", Nyilvantartas,
                                            [](TSzallitolevelSzuresForm& s) {
                                              TSzuresAblakKeret::DatumBeallitas(s.kelt.Tol, QDate(2000, 1, 1));
                                              TSzuresAblakKeret::DatumBeallitas(s.kelt.Ig, QDate(2099, 12, 31));
                                            }),
               5);
    Ismetlesek(benchmark::RegisterBenchmark("Szallitolevelnyilvantartas/termek", Nyilvantartas,
                                            [](TSzallitolevelSzuresForm& s) {
                                              TSzuresAblakKeret::TorzsbolValasztas(*s.termeknev, 1, QStringLiteral("1"));
                                            }),
               5);
    return true;
  });
}
