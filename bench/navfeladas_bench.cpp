// Benchmark of the reporting run (see README.md): 1,000 invoices of a
// company of their own reported in one run to the online invoice
// interface's stand-in on loopback (tests/support/navpeer), each through a
// token exchange and a manageInvoice of the companion navcomm.
//   lomvara_navfeladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>

#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/navunit.h"
#include "tests/nav/navpeer.h"

namespace {

constexpr int kSzamlak = 1000;
const QString kAdatbazis = QStringLiteral("qx_lomvaprg_navfeladas");

const NavPeerFelhasznalo kFelhasznalo{QStringLiteral("bench01user"), QStringLiteral("jelszo"),
                                      QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"),
                                      QStringLiteral("0123456789abcdef"), QStringLiteral("12345678-2-42")};

bool bekotes() {
  for (const auto& [kulcs, ertek] :
       {std::pair{"NAVONLINE-USER", kFelhasznalo.login}, std::pair{"NAVONLINE-PASSWORD", kFelhasznalo.jelszo},
        std::pair{"NAVONLINE-XMLALAIRO", kFelhasznalo.alairo}, std::pair{"NAVONLINE-XMLCSERE", kFelhasznalo.csere}}) {
    const TitokEredmeny e = CegTitokElrejtes(QLatin1String(kulcs), ertek);
    if (!e.sikeres || !BeallitasIr(QLatin1String(kulcs), e.ertek))
      return false;
  }
  return BeallitasIr(QStringLiteral("CEG_ADOSZAM"), kFelhasznalo.adoszam);
}

// The invoices, each of one line of 27 %, in one statement per table.
void szamlak() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral(
                "insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, ugyfelnev, "
                "ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, tizedesbeallitasok, nyelvelso, "
                "nyelvmasod, devizanem, arfolyam, tipusinfo, navstatus, netto, afa, brutto) "
                "select 'NB2026/' || lpad(n::text, 5, '0'), 2026, n, 'Lomvara Teszt Kft', "
                "'1011 Budapest' || chr(13) || chr(10) || 'Fő utca 1.' || chr(13) || chr(10) || 'Adószám: 12345678-2-42', "
                "'Vevő Kft', '1111 Budapest' || chr(13) || chr(10) || 'Vevő utca 2.' || chr(13) || chr(10) || "
                "'Adószám: 11223344-2-13', (select id from fizmod where megnevezes='átutalás'), 'átutalás', "
                "date '2026-03-05', date '2026-03-05', date '2026-03-13', '2222', 1, 1, 'HUF', 1, 'G', 1, 1000, 270, "
                "1270 from generate_series(1, ?) n"),
            {kSzamlak});
  q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termeknev, mee, mennyiseg, egysegarnetto, "
                           "egysegarbrutto, netto, afa, brutto, afakod, datum, navcaseid) select 'S', id, 1, 'Alma', "
                           "'db', 1, 1000, 1270, 1000, 270, 1270, (select id from afakulcs where rovidnev='27%'), "
                           "localtimestamp, 0 from szamla"));
}

void Feladas(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("delete from navlog"));
    q.ExecSQL(QStringLiteral("update szamla set navstatus=1"));
    state.ResumeTiming();
    SzamlaFeladas(0, true);
    state.PauseTiming();
    q.Open(QStringLiteral("select count(*) db from szamla where navstatus=200"));
    if (q.AsInteger(QStringLiteral("db")) != kSzamlak)
      state.SkipWithError("not every invoice was reported");
    state.ResumeTiming();
  }
  state.counters["szamla/s"] = benchmark::Counter(double(kSzamlak) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  NavPeer peer;
  if (!peer.Fut()) {
    std::fprintf(stderr, "The interface's stand-in did not start.\n");
    return 1;
  }
  peer.Beallitas();
  peer.Felhasznalok({kFelhasznalo});
  if (!UjCegAdatbazis(kAdatbazis) || !bekotes()) {
    std::fprintf(stderr, "The company could not be prepared.\n");
    return 1;
  }
  szamlak();
  benchmark::AddCustomContext("invoices", std::to_string(kSzamlak));
  benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark("SzamlaFeladas/1000", Feladas);
  Ismetlesek(b, 1);
  // The run mostly waits for the companion and the stand-in: the rate is per
  // second of the clock.
  b->UseRealTime();
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
