// Benchmark of the work-sheet save on the large company (see README.md):
//   lomvara_munkalapmentes_bench [Google Benchmark flags]
// The sheets a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "platform/db/lekerdezes.h"
#include "sales/munkalap.h"
#include "session/adatmodul.h"

namespace {

// The working copy of a new sheet of a device of its own (an open sheet of
// the same device asks whether to go on) with n stock-moving lines of
// stock-managed products without serials, LOTs or expiry dates (a new set
// at each call).
void munkaMunkalap(int sorok) {
  static int eszkoz = 0;
  Lekerdezes q(MainConnection);
  BenchMunkaTablak(q, QStringLiteral("tempmunkalap"), QStringLiteral("MUNKALAP"), false,
                   QStringLiteral("tempmunkalapcimbontas"), QStringLiteral("tempmunkalapbiztetel"));
  q.ExecSQL(QStringLiteral("insert into tempmunkalap (id, kiallitonev, kiallitoadatok, ugyfelid, ugyfelnev, ugyfeladatok, "
                           "munkaleirasa, kelt, eszkozazonosito, eszkozneve, tizedesbeallitasok, nyelvelso, nyelvmasod, "
                           "devizanem, arfolyam, statusz) select 0, 'Bench Kft', 'Adószám: 12345676-2-42', u.id, "
                           "u.szlanev, '2000 Szentendre, Fő tér 2.', 'Javítás', ?, ?, 'Eszköz', '2200', 1, 1, "
                           "'Ft', 1, 1 from ugyfel u order by u.id limit 1"),
            {QDate::currentDate().startOfDay(), QStringLiteral("BENCH-%1").arg(++eszkoz)});
  q.ExecSQL(QStringLiteral("insert into tempmunkalapcimbontas (fejid, fejtipus, kialladatok, vevoadatok) "
                           "values (0, 'U', 'T', 'T')"));
  q.ExecSQL(QStringLiteral("insert into tempmunkalapbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                           "mennyiseg, egysegarnetto, netto, afa, brutto, afakod, keszletvaltozas) "
                           "select 'U', 0, 1, t.id, t.megnevezes, t.mee, 1, 1000, 1000, 270, 1270, a.id, -1") +
                BenchKeszletesTermekek,
            {BenchTermekEltolas(), sorok});
}

// The save as the save button runs it, without the windows and the finish
// panel: the checks and the preparation, the first attempt's questions and
// line rules, then the saving transaction with its locks and the
// negative-stock check.
void Mentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaMunkalap(100);
    return []() -> const char* {
      TSzolgBizonylat b(MunkalapFajta());
      TSzolgFokusz fokusz;
      return MunkalapMentes(b, QStringLiteral("MunkalapKiallitForm"), 1, fokusz) ? nullptr : "nem mentve";
    };
  });
}

void takaritas() {
  Lekerdezes q(MainConnection);
  BenchSajatBizonylatokTorlese(q, QStringLiteral("munkalap"), QStringLiteral("U"),
                               QStringLiteral("kiallitonev = 'Bench Kft'"));
  q.ExecSQL(QStringLiteral("vacuum (analyze) munkalap, biztetel, cimbontas"));
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    Ismetlesek(benchmark::RegisterBenchmark("MunkalapMentes/100_sor", Mentes100Sor), 50);
  });
}
