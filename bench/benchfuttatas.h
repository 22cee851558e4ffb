#pragma once
// What every benchmark program does around its own benchmarks.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

#include "bench/benchceg.h"
#include "bench/csupaszut.h"
#include "common/nyilvantartaskeret.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"

// One call per repetition; the repetitions' mean, median and spread in
// milliseconds. LOMVARA_BENCH_ISMETLES, when set, gives every benchmark that
// many repetitions.
inline void Ismetlesek(benchmark::internal::Benchmark* b, int ismetles) {
  const int kornyezet = qEnvironmentVariableIntValue("LOMVARA_BENCH_ISMETLES");
  b->Iterations(1)->Repetitions(kornyezet > 0 ? kornyezet : ismetles)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

// MainConnection on the large company; says so when it is missing.
inline bool NagyCegMegnyitasa() {
  if (NagyCegKapcsolodas())
    return true;
  std::fprintf(stderr, "No large company: run lomvara_nagyceg first.\n");
  return false;
}

// The application object on the offscreen platform with the benchmark
// environment inside it, for the lifetime of a benchmark program's main().
class BenchAlkalmazas {
 public:
  BenchAlkalmazas(int& argc, char** argv) : m_app(offscreen(argc), argv) {}

 private:
  // The platform must be chosen before the application object exists.
  static int& offscreen(int& argc) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }
  QApplication m_app;
  BenchKornyezet m_kornyezet;
};

// A line of /proc/self/status in kB ("VmRSS", "VmHWM").
inline double MemoriaKB(const char* mezo) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
    return 0;
  const QByteArray elotag = QByteArray(mezo) + ':';
  for (QByteArray sor = f.readLine(); !sor.isEmpty(); sor = f.readLine())
    if (sor.startsWith(elotag))
      return sor.mid(elotag.size()).trimmed().split(' ').value(0).toDouble();
  return 0;
}

// The processor time (user and system) so far, in seconds: of this process
// (all its threads), and of the server's process behind the connection (its
// /proc entry; the server runs on this machine), 0 when unknown.
inline double ProgramProcesszorIdo() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
inline double SzerverProcesszorIdo(const QString& kapcsolat = MainConnection) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select pg_backend_pid() as pid"));
  QFile f(QStringLiteral("/proc/") + q.AsString(QStringLiteral("pid")) + QStringLiteral("/stat"));
  q.Close();
  if (!f.open(QIODevice::ReadOnly))
    return 0;
  // After the command's name in parentheses: the state is field 3, user and
  // system time fields 14 and 15, in clock ticks.
  const QByteArray sor = f.readAll();
  const QList<QByteArray> mezok = sor.mid(sor.lastIndexOf(')') + 2).split(' ');
  if (mezok.size() < 13)
    return 0;
  return (mezok[11].toDouble() + mezok[12].toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The peak resident memory starts again from the current one.
inline void CsucsMemoriaTorles() {
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly))
    f.write("5");
}

// One timed call in real time, for runs of many threads.
inline void EgyszeriMeres(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

// Runs the registered benchmarks as the arguments select them.
inline void BenchmarkokFuttatasa(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

// A benchmark program's main(): the application, the large company, the
// benchmarks that regisztralas registers (false: the program fails), run as
// the arguments select them.
inline int NagyCegBenchProgram(int& argc, char** argv, const std::function<bool()>& regisztralas) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa() || !regisztralas())
    return 1;
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}

// The bare path of an export into the file: its rows; -1 when it failed.
using CsupaszIras = std::function<qint64(const QString& fajl)>;

// Times iras once per repetition into a fresh folder; it gives the files it
// wrote, or none when it failed. Counters: the files' size (MB), the
// process's peak resident memory during the call (csucs_RSS_MB) and its
// part above the memory before the call (csucs_MB). With a bare path, it
// runs after each call, untimed, into the same folder: csupasz_ms its wall
// time, arany the call's wall time over it in the same repetition,
// csupasz_sorok its rows. LOMVARA_BENCH_FAJLOK names a folder that keeps a
// copy of the last call's files by their names (to compare them with another
// build's: run one benchmark at a time).
inline void FajlMeres(benchmark::State& state, const std::function<QStringList(const QTemporaryDir&)>& iras,
                      const CsupaszIras& csupasz = {}) {
  const QTemporaryDir mappa;
  CsucsMemoriaTorles();
  const double elotte = MemoriaKB("VmRSS");
  double csucs = 0;
  QStringList fajlok;
  QElapsedTimer ido;
  for (auto _ : state) {
    ido.start();
    fajlok = iras(mappa);
    const double hivas = double(ido.nsecsElapsed());
    csucs = MemoriaKB("VmHWM");
    if (!csupasz)
      continue;
    state.PauseTiming();
    const QString csupaszFajl = mappa.filePath(QStringLiteral("csupasz"));
    ido.start();
    const qint64 sorok = csupasz(csupaszFajl);
    const double csupaszIdo = double(ido.nsecsElapsed());
    QFile::remove(csupaszFajl);
    if (sorok < 0)
      state.SkipWithError("the bare path failed");
    state.counters["csupasz_ms"] = csupaszIdo / 1e6;
    state.counters["csupasz_sorok"] = double(sorok);
    state.counters["arany"] = hivas / std::max(csupaszIdo, 1.0);
    state.ResumeTiming();
  }
  if (fajlok.isEmpty()) {
    state.SkipWithError("no file written");
    return;
  }
  double bajt = 0;
  const QString megtartas = qEnvironmentVariable("LOMVARA_BENCH_FAJLOK");
  for (const QString& f : fajlok) {
    bajt += double(QFileInfo(f).size());
    if (!megtartas.isEmpty()) {
      const QString cel = QDir(megtartas).filePath(QFileInfo(f).fileName());
      QFile::remove(cel);
      QFile::copy(f, cel);
    }
  }
  state.counters["MB"] = bajt / (1024 * 1024);
  state.counters["csucs_RSS_MB"] = csucs / 1024;
  state.counters["csucs_MB"] = (csucs - elotte) / 1024;
}

// Times a window's own export command (parancs) as FajlMeres times iras:
// its save dialog answers the file nev in the fresh folder.
inline void SajatExportMeres(benchmark::State& state, const QString& nev, const std::function<void()>& parancs,
                             const CsupaszIras& csupasz = {}) {
  FajlMeres(
      state,
      [&](const QTemporaryDir& mappa) {
    const QString fajl = mappa.filePath(nev);
    QFile::remove(fajl);
    MentesiFajlValasz(fajl);
    parancs();
    MentesiFajlValasz(QString());
    return QFileInfo::exists(fajl) ? QStringList{fajl} : QStringList();
      },
      csupasz);
}

// The bare path of a list's "Excelbe ment": the fields its export writes,
// from the list's rows in its order, into a sheet.
inline CsupaszIras ListaCsupaszUt(const TNyilvantartasKeret& lista) {
  return [&lista](const QString& fajl) {
    QStringList mezok;
    for (const TExportOszlop& o : NyilvExportTabla(lista, {}, {}, {}, {}).Oszlopok)
      mezok << o.Mezo.toLower();
    return CsupaszMunkalap(fajl, QStringLiteral("select ") + mezok.join(QLatin1Char(',')) + QStringLiteral(" from ") +
                                     lista.ListaForras());
  };
}

// Times nyitas once per repetition: it opens a list and gives its row count;
// an empty list is an error. The last count is the counter named szamlalo.
inline void ListaMeres(benchmark::State& state, const char* szamlalo, const std::function<int()>& nyitas) {
  int sorok = 0;
  for (auto _ : state) {
    sorok = nyitas();
    if (sorok == 0)
      state.SkipWithError("the list is empty");
  }
  state.counters[szamlalo] = sorok;
}

// Times a register opened over its filter: the filter cleared and set by
// szures, the register shown; its row count is the counter "rows".
template <class Szuro, class Nyilvantartas>
void NyilvantartasMeres(benchmark::State& state, const std::function<void(Szuro&)>& szures) {
  ListaMeres(state, "rows", [&szures] {
    Szuro szuro;
    szuro.SzuresTorlese();
    szures(szuro);
    Nyilvantartas ablak(&szuro);
    ablak.show();
    return ablak.SorDarab();
  });
}

// Copies the item rows of the documents of kind fejtipus up to id utolso as
// new rows, changed by valtozas (the SET list of an UPDATE), inside the
// caller's transaction.
inline void TetelekMasolasa(Lekerdezes& e, const QString& fejtipus, const QString& utolso, const QString& valtozas) {
  e.Open(QStringLiteral("select string_agg(column_name, ',' order by ordinal_position) oszlopok from "
                        "information_schema.columns where table_name = 'biztetel' and column_name <> 'id'"));
  const QString oszlopok = e.AsString(QStringLiteral("oszlopok"));
  e.ExecSQL(QStringLiteral("create temp table ujtetel on commit drop as select * from biztetel where fejtipus = '") +
            fejtipus + QStringLiteral("' and fejid <= ") + utolso);
  e.ExecSQL(QStringLiteral("update ujtetel set ") + valtozas);
  e.ExecSQL(QStringLiteral("insert into biztetel (") + oszlopok + QStringLiteral(") select ") + oszlopok +
            QStringLiteral(" from ujtetel"));
}
