// Benchmarks of the delivery-note save on the large company (see README.md):
//   lomvara_szallitolevelmentes_bench [Google Benchmark flags]
// The notes and pads a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "platform/db/lekerdezes.h"
#include "sales/szallitolevel.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The benchmarks' own pads: one for the single saves, one for the ten
// workstations.
const QString kEgyElotag = QStringLiteral("BM");
const QString kTizElotag = QStringLiteral("BZ");
constexpr int kMunkaallomasok = 10;
constexpr int kSzallitolevelekMunkaallomasonkent = 100;

int g_egyTomb = 0;
int g_tizTomb = 0;

// The working copy of a stock-moving note with n lines of stock-managed
// products without serials, LOTs or expiry dates (a new set of products at
// each call), on the connection.
void munkaSzallitolevel(const QString& kapcsolat, int sorok) {
  Lekerdezes q(kapcsolat);
  BenchMunkaTablak(q, QStringLiteral("tempszallitolevel"), QStringLiteral("SZALLITOLEVEL"), true,
                   QStringLiteral("tempszallitolevelcimbontas"), QStringLiteral("tempszallitobiztetel"));
  q.ExecSQL(QStringLiteral("insert into tempszallitolevel (id, bizonylatszam, ev, sorszam, kiallitonev, kiallitoadatok, "
                           "ugyfelid, ugyfelnev, ugyfeladatok, kelt, tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, "
                           "arfolyam, keszletkezeles) select 0, '', 0, 0, 'Bench Kft', 'Adószám: 12345676-2-42', u.id, "
                           "u.szlanev, '2000 Szentendre, Fő tér 2.', ?, '2200', 1, 1, 'Ft', 1, 'T' from ugyfel u "
                           "order by u.id limit 1"),
            {QDate::currentDate().startOfDay()});
  q.ExecSQL(QStringLiteral("insert into tempszallitolevelcimbontas (fejid, fejtipus, kialladatok, vevoadatok) "
                           "values (0, 'Z', 'T', 'T')"));
  q.ExecSQL(QStringLiteral("insert into tempszallitobiztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                           "mennyiseg, egysegarnetto, netto, afa, brutto, afakod, keszletvaltozas) "
                           "select 'Z', 0, 1, t.id, t.megnevezes, t.mee, 1, 1000, 1000, 270, 1270, a.id, -1") +
                               BenchKeszletesTermekek,
            {BenchTermekEltolas(), sorok});
}

TSzallitolevel szallitolevel(int tombId) {
  TSzallitolevel b;
  b.BizonylattombID = tombId;
  return b;
}

// The final save as the save button runs it, without the windows around
// it: the checks and the preparation, then the attempt's checks and the
// saving transaction with its locks and the negative-stock check.
void VeglegesMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaSzallitolevel(MainConnection, 100);
    return [b = szallitolevel(g_egyTomb)]() mutable -> const char* {
      TSzallitolevelFokusz fokusz;
      return BenchVeglegesMentes(*SzallitolevelMentesFajta(b, fokusz));
    };
  });
}

// Ten workstations, each on its own connection and thread, save 100 notes
// each into one pad; a failed attempt is retried with the next number.
// Counters: notes saved, distinct numbers, the serials' span.
void TizMunkaallomasEgyTombbe(benchmark::State& state) {
  int elveszett = 0;
  for (auto _ : state)
    elveszett += BenchMunkaallomasokMentese(kMunkaallomasok, kSzallitolevelekMunkaallomasonkent, [](const QString& nev) {
      munkaSzallitolevel(nev, 3);
      return [b = szallitolevel(g_tizTomb), nev]() mutable {
        TSzallitolevelFokusz fokusz;
        return BenchProba(*SzallitolevelMentesFajta(b, fokusz), nev);
      };
    });
  BenchSorszamSzamlalok(state, "szallitolevelek", QStringLiteral("szallitolevel"), QStringLiteral("bizonylatszam"),
                        QStringLiteral("sorszam"), kTizElotag, QString(), elveszett);
}

// What a run made: its notes with their rows, the pads.
void takaritas() {
  Lekerdezes q(MainConnection);
  BenchSajatBizonylatokTorlese(q, QStringLiteral("szallitolevel"), QStringLiteral("Z"),
                               QStringLiteral("kiallitonev = 'Bench Kft'"));
  q.ExecSQL(QStringLiteral("delete from bizonylattomb where tipus = 'Z' and elotag in (?, ?)"), {kEgyElotag, kTizElotag});
  q.ExecSQL(QStringLiteral("vacuum (analyze) szallitolevel, biztetel, cimbontas, bizonylattomb"));
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    g_egyTomb = BenchTombLetrehozas(QStringLiteral("Z"), kEgyElotag);
    g_tizTomb = BenchTombLetrehozas(QStringLiteral("Z"), kTizElotag);
    Ismetlesek(benchmark::RegisterBenchmark("SzallitolevelVeglegesMentes/100_sor", VeglegesMentes100Sor), 50);
    EgyszeriMeres(benchmark::RegisterBenchmark("SzallitolevelMentes/10_munkaallomas_1000_szallitolevel",
                                               TizMunkaallomasEgyTombbe));
  });
}
