// Benchmark of the goods-receipt save on the large company (see README.md):
//   lomvara_bevetelezesmentes_bench [Google Benchmark flags]
// The receipts a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>
#include <optional>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bevetelezes.h"

namespace {

const QString kKiallito = QStringLiteral("Bench Kft");
const QString kNegativ = QStringLiteral("Készlet nem mehet mínuszba");
// The setting as it was before the run.
std::optional<QString> g_regiNegativ;

// The working copy of a new receipt of a supplier with n lines of
// stock-managed products without serials, LOTs or expiry dates (a new set
// of products at each call), in quantities that cover every reservation,
// so that the checks run to the end and ask nothing.
void munkaBevetelezes(int sorok) {
  Lekerdezes q(MainConnection);
  BenchMunkaTablak(q, QStringLiteral("tempbevetbizonylat"), QStringLiteral("BEVETBIZONYLAT"), false,
                   QStringLiteral("tempbevetbizonylatcimbontas"), QStringLiteral("tempbevetbiztetel"));
  q.ExecSQL(QStringLiteral("insert into tempbevetbizonylat (id, kiallitonev, kiallitoadatok, ugyfelid, ugyfelnev, "
                           "ugyfeladatok, kelt, tizedesbeallitasok) select 0, ?, 'Adószám: 12345676-2-42', u.id, "
                           "u.szlanev, '2000 Szentendre, Fő tér 2.', ?, '2000' from ugyfel u order by u.id limit 1"),
            {kKiallito, QDate::currentDate().startOfDay()});
  q.ExecSQL(QStringLiteral("insert into tempbevetbizonylatcimbontas (fejid, fejtipus, kialladatok, vevoadatok) "
                           "values (0, '+', 'T', 'T')"));
  q.ExecSQL(QStringLiteral("insert into tempbevetbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                           "egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod) "
                           "select '+', 0, 1, t.id, t.megnevezes, t.mee, 100000, 10, 12.7, 1000000, 270000, 1270000, 10, a.id") +
                               BenchKeszletesTermekek,
            {BenchTermekEltolas(), sorok});
}

// The final save as the save button runs it, without the windows around
// it: the first-stage checks and the preparation, then the checks of the
// attempt and the saving transaction with its locks and the negative-stock
// check.
void VeglegesMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaBevetelezes(100);
    return []() -> const char* {
      TBevetelezes b;
      TBevetelezesFokusz fokusz;
      return BenchVeglegesMentes(*BevetelezesMentesFajta(b, fokusz));
    };
  });
}

// What a run made: its receipts with their rows.
void takaritas() {
  Lekerdezes q(MainConnection);
  BenchSajatBizonylatokTorlese(q, QStringLiteral("bevetbizonylat"), QStringLiteral("+"),
                               QStringLiteral("kiallitonev = 'Bench Kft'"));
  q.ExecSQL(QStringLiteral("vacuum (analyze) bevetbizonylat, biztetel, cimbontas"));
  if (g_regiNegativ)
    BeallitasIr(kNegativ, *g_regiNegativ);
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    g_regiNegativ = BeallitasOlvas(kNegativ, QStringLiteral("0"));
    BeallitasIr(kNegativ, QStringLiteral("1"));
    Ismetlesek(benchmark::RegisterBenchmark("BevetelezesVeglegesMentes/100_sor", VeglegesMentes100Sor), 50);
  });
}
