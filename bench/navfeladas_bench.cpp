// Benchmark of the reporting run (see README.md): 1,000 invoices of a
// company of their own reported in one run to the online invoice
// interface's stand-in on loopback (tests/support/navpeer), each through a
// token exchange and a manageInvoice of the companion navcomm. The processor
// time per invoice is split between the program, the companion and the
// stand-in.
//   lomvara_navfeladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <optional>

#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/navcomm.h"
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

double ms(const timeval& t) { return double(t.tv_sec) * 1000 + double(t.tv_usec) / 1000; }

// Processor time so far in ms: the program's own, that of its ended
// children (the companions) and the stand-in's.
struct Processzoridok {
  double program = 0;
  double tarsprogram = 0;
  double standin = 0;
};

double folyamatIdo(qint64 pid) {
  QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  const QByteArray stat = f.readAll();
  // The fields after the command's closing parenthesis: utime and stime
  // are the 12th and 13th.
  const QList<QByteArray> mezok = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  return mezok.size() > 12 ? (mezok[11].toDouble() + mezok[12].toDouble()) * 1000 / double(sysconf(_SC_CLK_TCK)) : 0;
}

Processzoridok processzoridok(qint64 standin) {
  rusage sajat{};
  rusage gyerekek{};
  getrusage(RUSAGE_SELF, &sajat);
  getrusage(RUSAGE_CHILDREN, &gyerekek);
  return {ms(sajat.ru_utime) + ms(sajat.ru_stime), ms(gyerekek.ru_utime) + ms(gyerekek.ru_stime), folyamatIdo(standin)};
}

// Each iteration: the untimed preparation, then the timed step; the
// counters per item (invoice or call) of the step.
template <typename Elokeszites, typename Lepes>
void megosztva(benchmark::State& state, qint64 standin, int tetelek, Elokeszites elokeszites, Lepes lepes) {
  Processzoridok osszes;
  for (auto _ : state) {
    state.PauseTiming();
    elokeszites();
    const Processzoridok elotte = processzoridok(standin);
    state.ResumeTiming();
    if (!lepes())
      state.SkipWithError("a request failed");
    state.PauseTiming();
    const Processzoridok utana = processzoridok(standin);
    osszes.program += utana.program - elotte.program;
    osszes.tarsprogram += utana.tarsprogram - elotte.tarsprogram;
    osszes.standin += utana.standin - elotte.standin;
    state.ResumeTiming();
  }
  const double db = double(tetelek) * double(state.iterations());
  state.counters["db/s"] = benchmark::Counter(db, benchmark::Counter::kIsRate);
  state.counters["program_ms"] = osszes.program / db;
  state.counters["navcomm_ms"] = osszes.tarsprogram / db;
  state.counters["standin_ms"] = osszes.standin / db;
}

void Feladas(benchmark::State& state, qint64 standin) {
  const auto elokeszites = [] {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("delete from navlog"));
    q.ExecSQL(QStringLiteral("update szamla set navstatus=1"));
  };
  megosztva(state, standin, kSzamlak, elokeszites, [] {
    SzamlaFeladas(0, true);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from szamla where navstatus=200"));
    return q.AsInteger(QStringLiteral("db")) == kSzamlak;
  });
}

// Token exchanges outside a run, each by a companion started for it (as
// every call of a run was made before), and inside one, all by one
// companion over one kept connection.
void Tokencsere(benchmark::State& state, qint64 standin, bool kozos) {
  constexpr int kHivasok = 200;
  megosztva(state, standin, kHivasok, [] {}, [kozos] {
    std::optional<NavKozosTarsprogram> tarsprogram;
    if (kozos)
      tarsprogram.emplace();
    bool jo = NavKomm().FuncNAVCOMMInit(true);
    for (int i = 0; i < kHivasok && jo; ++i)
      jo = !NavKomm().FuncNAVCOMM(QStringLiteral("tokenExchange"), QString(), QStringLiteral("BENCH"), 0, false, true)
                .isEmpty();
    return jo;
  });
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
  const qint64 standin = peer.Folyamatazonosito();
  // The runs mostly wait for the companion and the stand-in: the rates are
  // per second of the clock.
  for (benchmark::internal::Benchmark* b :
       {benchmark::RegisterBenchmark("Tokencsere/200/egyenkent", Tokencsere, standin, false),
        benchmark::RegisterBenchmark("Tokencsere/200/kozos", Tokencsere, standin, true),
        benchmark::RegisterBenchmark("SzamlaFeladas/1000", Feladas, standin)}) {
    Ismetlesek(b, 1);
    b->UseRealTime();
  }
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
