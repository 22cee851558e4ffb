// Benchmarks of the stock model on the large company (see README.md):
//   lomvara_keszlet_bench [Google Benchmark flags]
// With LOMVARA_BENCH_INDEX=nelkul the covering indexes (stock sums, receipts)
// are dropped for the run and rebuilt at its end.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDate>
#include <atomic>
#include <cstdio>
#include <thread>

#include "bench/benchfuttatas.h"
#include "common/bekerulesiar.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "masterdata/termeknyilv.h"
#include "masterdata/termekszures.h"
#include "platform/db/sqlszoveg.h"
#include "session/adatmodul.h"

namespace {

const QStringList kFedoIndexek{QStringLiteral("IX_BIZTETEL_TERMEKID_RAKTARID_DATUM"),
                               QStringLiteral("IX_BIZTETEL_BEVETEL_TERMEKID_DATUM")};
const QString kMunkaTabla = QStringLiteral("tempszamlatetel");
const QDate kDatum(2024, 6, 30);
constexpr int kForgalmasTermekek = 100;  // products 1 to 100: about 2,000 movements each

int g_termekSzam = 0;
// Successive calls take other products, so no call reads what the one before it cached.
std::atomic<qint64> g_hivas{0};

int kovetkezoTermek() {
  return 1 + int((g_hivas.fetch_add(1) * 7919) % g_termekSzam);
}
int kovetkezoForgalmasTermek() {
  return 1 + int(g_hivas.fetch_add(1) % kForgalmasTermekek);
}

int egesz(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Ertek(q.Rekord().fieldName(0)).toInt();
}

// The floor of every figure: one round trip of a trivial statement.
void OdaVissza(benchmark::State& state) {
  Lekerdezes q(MainConnection);
  for (auto _ : state) {
    q.Open(QStringLiteral("select 1 as egy"));
    q.Close();
  }
}

void EgyTermekKeszlete(benchmark::State& state) {
  for (auto _ : state) {
    const int termek = kovetkezoTermek();
    benchmark::DoNotOptimize(KeszletLekerdezes(1 + termek % 5, termek, kDatum));
  }
}

void EgyTermekKeszleteMindenRaktar(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(KeszletLekerdezes(0, kovetkezoTermek()));
}

// The stock column of the product register: one query into the register's
// temporary table, the balances joined. The counter "elteres" counts the
// products whose stock differs from the sum of their item rows (the column
// as a correlated subquery through the covering index); 0 when exact.
void RegiszterKeszletOszlop(benchmark::State& state) {
  const QString raktar = state.range(0) > 0 ? QString::number(state.range(0)) : QString();
  Lekerdezes q(MainConnection);
  for (auto _ : state) {
    q.ExecSQL(TempTablaTorlesSQL(QStringLiteral("tempkeszletlista")));
    q.ExecSQL(QStringLiteral("create temp table tempkeszletlista as select t.id,t.megnevezes,"
                             "coalesce(kesz.keszlet,0) as keszlet from termek t left join (") +
              AktualisKeszletekSQL(raktar) +
              QStringLiteral(") kesz on kesz.termekid=t.id where t.torolt is null and t.keszletkezeles='T'"));
  }
  state.counters["termekek"] = egesz(QStringLiteral("select count(*) from tempkeszletlista"));
  state.counters["elteres"] = egesz(QStringLiteral("select count(*) from tempkeszletlista l where l.keszlet<>") +
                                    KeszletOszlopSQL(QStringLiteral("l.id"), raktar));
}

// The product register opened as the main window opens it, whole: the
// filter dialog, the list of the active products with their stock, reserved
// and arriving quantities (every warehouse, or one) into the temporary
// table, and the grid filled from it.
void TermeknyilvantartasMegnyitas(benchmark::State& state) {
  int tetelek = 0;
  for (auto _ : state) {
    TTermekSzuresForm szuro;
    szuro.StatuszCombo->setCurrentIndex(0);
    TTermeknyilvForm ablak(&szuro);
    ablak.RaktarID = state.range(0) > 0 ? int(state.range(0)) : -1;
    ablak.show();
    tetelek = ablak.SorDarab();
  }
  state.counters["tetelek"] = tetelek;
}

void FIFOArBench(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(FIFOAr(kovetkezoForgalmasTermek(), true));
}

void CsusztatottAtlagarBench(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CsusztatottAtlagar(kovetkezoForgalmasTermek(), true));
}

// A new invoice of 100 lines checked inside its saving transaction, with
// the reservations of other partners.
void Elegendoseg100Sor(benchmark::State& state) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(TempTablaTorlesSQL(kMunkaTabla));
  q.ExecSQL(QStringLiteral("create temp table ") + kMunkaTabla +
            QStringLiteral(" (like biztetel including defaults including identity)"));
  q.ExecSQL(QStringLiteral("insert into ") + kMunkaTabla +
            QStringLiteral(" (fejtipus,fejid,raktarid,termekid,termeknev,mee,mennyiseg,keszletvaltozas,datum,afakod) "
                           "select 'S',0,1+i%5,1+(i*487)%") +
            QString::number(g_termekSzam) +
            QStringLiteral(",'x','db',1,-1,localtimestamp,1 from generate_series(1,100) i"));
  QSqlDatabase kapcsolat = Kapcsolat(MainConnection);
  for (auto _ : state) {
    kapcsolat.transaction();
    benchmark::DoNotOptimize(
        KeszletElegendosegMenteskor(MainConnection, QStringLiteral("S"), 0, kMunkaTabla, true, 1, QString()));
    kapcsolat.rollback();
  }
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa())
    return 1;
  const bool indexNelkul = qEnvironmentVariable("LOMVARA_BENCH_INDEX") == QLatin1String("nelkul");
  if (!IndexekLetrehozasa())
    return 1;
  if (indexNelkul)
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("drop index ") + kFedoIndexek.join(QLatin1Char(',')));
  g_termekSzam = egesz(QStringLiteral("select count(*) from termek"));

  benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
  benchmark::AddCustomContext("covering indexes", indexNelkul ? "dropped" : "present");
  benchmark::AddCustomContext("products", std::to_string(g_termekSzam));
  benchmark::AddCustomContext("item rows", std::to_string(egesz(QStringLiteral("select count(*) from biztetel"))));
  benchmark::AddCustomContext(
      "movements of product 1",
      std::to_string(egesz(QStringLiteral("select count(*) from biztetel where termekid=1 and fejtipus<>'W'"))));

  Ismetlesek(benchmark::RegisterBenchmark("Oda_vissza/select_1", OdaVissza), 2000);
  Ismetlesek(benchmark::RegisterBenchmark("KeszletLekerdezes/egy_raktar_datumig", EgyTermekKeszlete), 2000);
  Ismetlesek(benchmark::RegisterBenchmark("KeszletLekerdezes/minden_raktar", EgyTermekKeszleteMindenRaktar), 2000);
  Ismetlesek(benchmark::RegisterBenchmark("Regiszter_keszletoszlop/raktar", RegiszterKeszletOszlop)->Arg(1), 5);
  Ismetlesek(benchmark::RegisterBenchmark("Regiszter_keszletoszlop/minden_raktar", RegiszterKeszletOszlop)->Arg(0), 5);
  Ismetlesek(benchmark::RegisterBenchmark("Termeknyilvantartas/raktar", TermeknyilvantartasMegnyitas)->Arg(1), 5);
  Ismetlesek(benchmark::RegisterBenchmark("Termeknyilvantartas/minden_raktar", TermeknyilvantartasMegnyitas)->Arg(0), 5);
  Ismetlesek(benchmark::RegisterBenchmark("FIFOAr/2000_mozgas", FIFOArBench), 300);
  Ismetlesek(benchmark::RegisterBenchmark("CsusztatottAtlagar/2000_mozgas", CsusztatottAtlagarBench), 300);
  Ismetlesek(benchmark::RegisterBenchmark("KeszletElegendosegMenteskor/100_sor", Elegendoseg100Sor), 200);

  BenchmarkokFuttatasa(argc, argv);
  if (indexNelkul)
    IndexekLetrehozasa();
  return 0;
}
