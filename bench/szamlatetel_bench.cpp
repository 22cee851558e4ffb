// Benchmarks of the line editor's product look-up and price proposal on the
// large company (see README.md):
//   lomvara_szamlatetel_bench [Google Benchmark flags]
// Each call is what leaving the code field of a new invoice line costs: the
// typed code looked up (product code, alternative code, serial number, or
// the counter sale's price barcode),
// the product read, the price proposed for a partner with special prices
// and the line amounts computed. The alternative codes, the partner and its
// special prices and the barcode products a run adds are removed at its end. With
// LOMVARA_BENCH_INDEX=nelkul the look-up's indexes are dropped for the run
// and rebuilt at its end.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QStringList>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>

#include "bench/benchfuttatas.h"
#include "documents/szamlatetelarak.h"
#include "documents/szamlatetelkereses.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kKeresoIndexek =
    QStringLiteral("IX_TERMEK_TERMEKKOD,IX_TERMEK_AZONOSITOK_ADAT,IX_BIZTETEL_GYARISZAM_RESZLET,"
                   "IX_TERMEK_TERMEKKOD_ELEJE");
const QString kAlternativElotag = QStringLiteral("BALT");
const QString kPartnerNev = QStringLiteral("Bench egyedi árak");
constexpr int kAlternativLepes = 10;  // every 10th product gets an alternative code
constexpr int kEgyediArLepes = 3;     // every 3rd product has a special price for the partner
// Barcode products: "B" and six digits, then "ÁR" or "DB".
constexpr int kVonalkodosTermekek = 1000;

int g_termekSzam = 0;
int g_partner = 0;
QStringList g_gyariszamok;
std::atomic<qint64> g_hivas{0};

qint64 kovetkezo() { return g_hivas.fetch_add(1) * 7919; }

QString termekkod(int termek) { return QStringLiteral("T%1").arg(termek, 7, 10, QLatin1Char('0')); }

// Product, price and amounts of one line; false when no product was found.
bool arazas(int termekId) {
  TTetelTermek t;
  if (termekId == 0 || !TetelTermekOlvasas(termekId, t))
    return false;
  TArJavaslatAdatok a;
  a.termekId = t.id;
  a.ugyfelId = g_partner;
  a.fejTipus = QStringLiteral("S");
  a.vevoiArak = true;
  a.afaKulcs = 27;
  a.mutatottDeviza = Foablak().FoDevizanem;
  for (QString& d : a.pozicioDeviza)
    d = Foablak().FoDevizanem;
  a.arfolyam = 1;
  a.beszerzesiArJog = true;
  a.kelt = QDate(2024, 6, 30);
  const TArJavaslat j = TermekArJavaslat(a);
  benchmark::DoNotOptimize(TetelOsszegekEgysegarbol(j.egysegar, j.kedvezmeny, 1, 27, false, 2, 2, false));
  return true;
}

bool tetel(const QString& kod) { return arazas(TermekKodKereses(kod, QStringLiteral("TERMEKKOD")).termekId); }

// The counter sale's order: the code, then the price or quantity barcode.
bool vonalkodosTetel(const QString& kod) {
  int termek = TermekKodKereses(kod, QStringLiteral("TERMEKKOD"), false).termekId;
  if (termek == 0)
    termek = TermekArVonalkodKereses(kod).termekId;
  return arazas(termek);
}

void futtatas(benchmark::State& state, const std::function<QString()>& kodok, bool talalando,
              bool (*keres)(const QString&) = tetel) {
  for (auto _ : state)
    if (keres(kodok()) != talalando) {
      state.SkipWithError(talalando ? "nem talált" : "talált");
      break;
    }
}

void Termekkod(benchmark::State& state) {
  futtatas(state, [] { return termekkod(1 + int(kovetkezo() % g_termekSzam)); }, true);
}

void AlternativKod(benchmark::State& state) {
  futtatas(
      state,
      [] {
        return kAlternativElotag + QString::number(kAlternativLepes * (1 + kovetkezo() % (g_termekSzam / kAlternativLepes)));
      },
      true);
}

void Gyariszam(benchmark::State& state) {
  futtatas(state, [] { return g_gyariszamok.at(int(kovetkezo() % g_gyariszamok.size())); }, true);
}

// A 13-character price barcode: "B", six digits, an amount of five digits
// and a check digit.
void ArVonalkod(benchmark::State& state) {
  futtatas(
      state,
      [] {
        return QStringLiteral("B%1%2%3")
            .arg(1 + kovetkezo() % kVonalkodosTermekek, 6, 10, QLatin1Char('0'))
            .arg(1 + kovetkezo() % 99999, 5, 10, QLatin1Char('0'))
            .arg(kovetkezo() % 10);
      },
      true, vonalkodosTetel);
}

// A code of more than six characters that is neither a product nor a
// serial: the whole serial search runs and finds nothing.
void IsmeretlenKod(benchmark::State& state) {
  futtatas(state, [] { return QStringLiteral("X%1Y").arg(kovetkezo() % 100000, 6, 10, QLatin1Char('0')); }, false);
}

// What a run adds: alternative codes, a partner with special prices; and
// serial numbers to type, one line of a stored serial list each, spread over
// the item rows.
void elokeszites() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from termek"));
  g_termekSzam = q.AsInteger(QStringLiteral("db"));
  q.ExecSQL(QStringLiteral("insert into termek_azonositok (termekid, tipus, adat) select id, 'T', ? || id "
                           "from termek where id % ? = 0"),
            {kAlternativElotag, kAlternativLepes});
  q.Open(QStringLiteral("insert into ugyfel (szlanev) values (?) returning id"), {kPartnerNev});
  g_partner = q.AsInteger(QStringLiteral("id"));
  q.ExecSQL(QStringLiteral("insert into ugyfel_egyediarak (ugyfelid, termekid, devizanem, eladasiar, artipus) "
                           "select ?, id, ?, nettoar * 0.9, 'N' from termek where id % ? = 0"),
            {g_partner, Foablak().FoDevizanem, kEgyediArLepes});
  q.ExecSQL(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                           "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) select "
                           "'Bench vonalkód ' || i, 'B' || lpad(i::text, 6, '0') || case when i % 2 = 0 then 'ÁR' "
                           "else 'DB' end, 'db', 100, 0, 0, 0, 127, 0, 0, 0, (select min(id) from afakulcs), 0, 'T' "
                           "from generate_series(1, ?) i"),
            {kVonalkodosTermekek});
  q.ExecSQL(QStringLiteral("analyze termek, termek_azonositok, ugyfel, ugyfel_egyediarak"));
  q.Open(QStringLiteral("select split_part(replace(gyariszam, chr(13), ''), chr(10), 1) as gyariszam from biztetel "
                        "where id % 997 = 0 and gyariszam is not null order by id limit 200"));
  for (; !q.Eof(); q.Next())
    g_gyariszamok << q.AsString(QStringLiteral("gyariszam"));
}

void takaritas() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("delete from termek_azonositok where adat like ?"), {kAlternativElotag + QLatin1Char('%')});
  q.ExecSQL(QStringLiteral("delete from ugyfel_egyediarak where ugyfelid in (select id from ugyfel where szlanev = ?)"),
            {kPartnerNev});
  q.ExecSQL(QStringLiteral("delete from ugyfel where szlanev = ?"), {kPartnerNev});
  q.ExecSQL(QStringLiteral("delete from termek where megnevezes like 'Bench vonalkód %'"));
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa() || !IndexekLetrehozasa())
    return 1;
  const bool indexNelkul = qEnvironmentVariable("LOMVARA_BENCH_INDEX") == QLatin1String("nelkul");
  takaritas();
  elokeszites();
  if (g_gyariszamok.isEmpty()) {
    std::fprintf(stderr, "No serial numbers in the large company.\n");
    return 1;
  }
  if (indexNelkul)
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("drop index ") + kKeresoIndexek);
  benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
  benchmark::AddCustomContext("look-up indexes", indexNelkul ? "dropped" : "present");
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaTetelKodEsAr/termekkod", Termekkod), 200);
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaTetelKodEsAr/alternativ_kod", AlternativKod), 200);
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaTetelKodEsAr/gyariszam", Gyariszam), 100);
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaTetelKodEsAr/ismeretlen_kod", IsmeretlenKod), 30);
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaTetelKodEsAr/ar_vonalkod", ArVonalkod), 200);
  BenchmarkokFuttatasa(argc, argv);
  takaritas();
  return !indexNelkul || IndexekLetrehozasa() ? 0 : 1;
}
