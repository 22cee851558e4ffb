// Benchmark of the customer-order save on the large company (see
// README.md):
//   lomvara_megrendelesmentes_bench [Google Benchmark flags]
// The orders a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>
#include <atomic>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "orders/megrendeles.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

// The coupon code that marks the run's orders.
const QString kJel = QStringLiteral("BENCH");

std::atomic<qint64> g_hivas{0};

// The working copy of a new order of a customer with n lines of products
// (a new set at each call) and a filing reference of its own, on the main
// connection.
void munkaMegrendeles(int sorok) {
  const qint64 hivas = g_hivas.fetch_add(1);
  Lekerdezes q(MainConnection);
  for (const char* tabla : {"tempmegrendeles", "tempmegrendelestetel"})
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
  q.ExecSQL(QStringLiteral("create temp table tempmegrendeles (like MEGRENDELES including defaults)"));
  q.ExecSQL(QStringLiteral("create temp table tempmegrendelestetel (like MEGRENDELESTETEL including defaults including "
                           "identity)"));
  q.ExecSQL(QStringLiteral("insert into tempmegrendeles (id, ugyfelid, ugyfelnev, fizmodkod, szallmodkod, kelt, "
                           "tizedesbeallitasok, devizanem, iktatoszam, kuponkod) select 0, u.id, u.szlanev, 1, 1, ?, "
                           "'2000', 'HUF', ?, ? from ugyfel u order by u.id limit 1"),
            {QDate::currentDate().startOfDay(), QStringLiteral("B%1").arg(hivas), kJel});
  q.ExecSQL(QStringLiteral("insert into tempmegrendelestetel (fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                           "egysegarnetto, netto, afa, brutto, afakod) "
                           "select 0, 1, t.id, t.megnevezes, t.mee, 2, 1000, 2000, 540, 2540, a.id "
                           "from termek t, (select id from afakulcs where kulcs = 27 order by id limit 1) a "
                           "where t.id > ? order by t.id limit ?"),
            {int((hivas * 7919) % 40000), sorok});
}

// The save as the save button runs it, without the window around it: the
// checks (the filing reference among every order), totals and status, the
// attempt with its locks and number, header and lines written.
void MegrendelesMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaMegrendeles(100);
    return []() -> const char* {
      TMegrendeles m;
      TMegrendelesFokusz fokusz;
      return MegrendelesMentes(m, fokusz) ? nullptr : "nem mentve";
    };
  });
}

void takaritas() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("delete from megrendelestetel where fejid in (select id from megrendeles where kuponkod = ?)"),
            {kJel});
  q.ExecSQL(QStringLiteral("delete from megrendeles where kuponkod = ?"), {kJel});
  q.ExecSQL(QStringLiteral("vacuum (analyze) megrendeles, megrendelestetel"));
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    Ismetlesek(benchmark::RegisterBenchmark("MegrendelesMentes/100_sor", MegrendelesMentes100Sor), 50);
  });
}
