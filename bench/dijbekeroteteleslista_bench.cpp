// Benchmark of the payment-request item list on the large company (see
// README.md): the newest year's request lines opened as the menu opens
// them over the filter, the list built into its temporary table by one
// statement (home-currency amounts rounded by the server), the grid filled,
// the totals summed. The first run adds 100,000 requests over ten years,
// every tenth in euro, with the lines of the invoices of the same numbers.
//   lomvara_dijbekeroteteleslista_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/benchfuttatas.h"
#include "common/szuresrekord.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "sales/dijbekeroszures.h"
#include "sales/dijbekeroteteleslista.h"
#include "session/adatmodul.h"

namespace {

constexpr int kDijbekerok = 100000;

bool feltoltes() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from dijbekero"));
    if (q.AsInteger(QStringLiteral("db")) >= kDijbekerok)
      return true;
    const QString db = QString::number(kDijbekerok);
    const bool kesz = EgysegkentFut(MainConnection, [&](Lekerdezes& e) {
      e.ExecSQL(QStringLiteral("delete from dijbekerotetel"));
      e.ExecSQL(QStringLiteral("delete from dijbekero"));
      e.ExecSQL(QStringLiteral(
                    "insert into dijbekero (id, kiallitonev, kiallitoadatok, ugyfelid, ugyfelnev, ugyfeladatok, "
                    "fizmodkod, fizmodnyomt, kelt, esedekesseg, netto, afa, brutto, fizetendo, tizedesbeallitasok, "
                    "nyelvelso, nyelvmasod, devizanem, arfolyam) "
                    "select g, 'Nagy Cég Kft', '', 1 + g % 20000, 'Partner ' || (1 + g % 20000), '', 1, "
                    "'átutalás', date '2015-01-01' + g % 3650, date '2015-01-09' + g % 3650, 10000, 2700, 12700, "
                    "12700, '2000', 1, 1, case when g % 10 = 0 then 'EUR' else 'HUF' end, "
                    "case when g % 10 = 0 then 390 else 1 end from generate_series(1, ") +
                db + QStringLiteral(") g"));
      e.ExecSQL(QStringLiteral(
                    "insert into dijbekerotetel (fejid, termekid, termeknev, termeknevnyomt, termekkod, cikkszam, "
                    "vtsz, mee, mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, "
                    "origegysegarbrutto, afakod, megjegyzes, kedvezmeny, arkategid) "
                    "select fejid, termekid, termeknev, termeknevnyomt, termekkod, cikkszam, vtsz, mee, mennyiseg, "
                    "egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, origegysegarbrutto, "
                    "afakod, megjegyzes, kedvezmeny, arkategid from biztetel where fejtipus = 'S' and fejid <= ") +
                db + QStringLiteral(" order by id"));
    });
    if (!kesz)
      return false;
    q.ExecSQL(QStringLiteral("analyze dijbekero"));
    q.ExecSQL(QStringLiteral("analyze dijbekerotetel"));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

int legujabbEv() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select date_part('year', max(kelt))::integer ev from dijbekero"));
  return q.AsInteger(QStringLiteral("ev"));
}

constexpr auto Tetelek = &NyilvantartasMeres<TDijbekeroSzuresForm, TDijbekeroteteleslistaForm>;

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!feltoltes())
      return false;
    const int ev = legujabbEv();
    Ismetlesek(benchmark::RegisterBenchmark("Dijbekerotetelek/ev", Tetelek,
                                            [ev](TDijbekeroSzuresForm& s) {
                                              DatumTartomanyBetoltes(s.kelt, QDate(ev, 1, 1), QDate(ev, 12, 31));
                                            }),
               5);
    return true;
  });
}
