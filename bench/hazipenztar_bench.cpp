// Benchmarks of the petty-cash book on the large company (see README.md): a
// book of its own currency with a year of 20,000 vouchers, made once;
// the register opened on that year (the list built, the numbers checked,
// the balances and daily marks computed, the grid filled), and a voucher
// dated early in the year saved with the shift of every later voucher
// (then deleted, which shifts them back).
//   lomvara_hazipenztar_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>

#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyilv.h"
#include "finance/hazipenztarszures.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

const QString kDeviza = QStringLiteral("HPB");
constexpr int kEv = 2024;
constexpr int kUtalvanyok = 20000;

// The book: 20,000 vouchers spread over the year, 1..n in date order.
bool Konyv() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from penzmozgasok where pvagyb='P' and devizanem=?"), {kDeviza});
    if (q.AsInteger(QStringLiteral("db")) == kUtalvanyok)
      return true;
    q.Close();
    q.ExecSQL(QStringLiteral("delete from penzmozgasok where devizanem=?"), {kDeviza});
    q.ExecSQL(QStringLiteral("delete from devizanem where megnevezes=?"), {kDeviza});
    q.ExecSQL(QStringLiteral("insert into devizanem (megnevezes,tizedesear,tizedesresz,tizedesveg,hpnyitoegyenleg,"
                             "hpmaxnapizaro) values (?,2,2,2,1000000,5000000)"),
              {kDeviza});
    q.ExecSQL(QStringLiteral("insert into penzmozgasok (pvagyb,sorszam,devizanem,bevetel,kiadas,osszeg1,datum,"
                             "bizonylatszam,jogcim,szoveg,ugyfelid,ugyfelnev,melleklet) "
                             "select 'P', n, ?, case when n%3=0 then 0 else 1000+n%700 end, "
                             "case when n%3=0 then 1500+n%900 else 0 end, 1000, "
                             "make_date(?, 1, 1) + ((n - 1) * 365 / ?), 'B-'||n, 'kp. bevét', 'szöveg', 0, "
                             "'Partner '||(n%500), 0 from generate_series(1, ?) n"),
              {kDeviza, kEv, kUtalvanyok, kUtalvanyok});
    q.ExecSQL(QStringLiteral("analyze penzmozgasok"));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

void Lista(benchmark::State& state) {
  int sorok = 0;
  for (auto _ : state) {
    THazipenztarSzuresForm szuro;
    TSzuresAblakKeret::DatumBeallitas(szuro.datum.Tol, QDate(kEv, 1, 1));
    TSzuresAblakKeret::DatumBeallitas(szuro.datum.Ig, QDate(kEv, 12, 31));
    THazipenztarnyilvForm nyilv(&szuro);
    nyilv.DevizaCombo->setCurrentIndex(nyilv.DevizaCombo->findText(kDeviza));
    nyilv.show();
    sorok = nyilv.SorDarab();
    if (sorok != kUtalvanyok)
      state.SkipWithError("the book is not listed whole");
  }
  state.counters["sorok"] = sorok;
}

void Mentes(benchmark::State& state) {
  for (auto _ : state) {
    THazipenztarTetel t;
    t.Devizanem = kDeviza;
    t.Datum = QDate(kEv, 1, 3);
    t.Osszeg = 100;
    t.UgyfelNev = QStringLiteral("Bench");
    t.Bizonylatszam = QStringLiteral("1");
    t.Jogcim = QStringLiteral("kp. bevét");
    QString hiba;
    const int id = HazipenztarTetelMentes(t, hiba);
    state.PauseTiming();
    bool zarva = false;
    if (id == 0 ||
        !HazipenztarTetelTorles(id, BuildnoLekerdezes(MainConnection, id, QStringLiteral("penzmozgasok")), hiba, zarva))
      state.SkipWithError(qPrintable(hiba));
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!Konyv())
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("Hazipenztar/ev_20000_utalvany", Lista), 5);
    Ismetlesek(benchmark::RegisterBenchmark("Hazipenztar/mentes_ev_elejen", Mentes), 10);
    return true;
  });
}
