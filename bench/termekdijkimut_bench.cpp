// Benchmarks of the product-fee statement on the large company (see
// README.md): the newest year's summary and itemised view of the outgoing
// documents, as the menu opens the statement: the fee rows of the year's
// invoice lines built into the temporary table by one statement, the grid
// filled, the totals summed. A company generated before the generator made
// fee rows gets them on the first run, from the generator's own block.
//   lomvara_termekdijkimut_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <cstdio>

#include "bench/benchfuttatas.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "reports/termekdijkimut.h"
#include "reports/termekdijkimutszures.h"
#include "session/adatmodul.h"

namespace {

// The generator's product-fee block, run when the company has no fee rows.
bool feltoltes() {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select exists (select 1 from termekdij_szamla) as van"));
    if (q.Ertek(QStringLiteral("van")).toBool())
      return true;
    QFile f(QStringLiteral(":/bench/nagyceg.sql"));
    f.open(QIODevice::ReadOnly);
    const QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const auto eleje = std::find_if(sorok.begin(), sorok.end(),
                                    [](const QString& s) { return s.startsWith(QLatin1String("-- Product fee:")); });
    const auto vege = std::find(eleje, sorok.end(), QStringLiteral("-- (end of the product fee)"));
    QString hiba;
    if (eleje == sorok.end() || !SQLScriptFuttatas(MainConnection, QStringList(eleje, vege), true, &hiba)) {
      std::fprintf(stderr, "product fee rows: %s\n", qPrintable(hiba));
      return false;
    }
    for (const char* tabla : {"termekdij_torzs", "termekdij_parositas", "termekdij_szamla"})
      q.ExecSQL(QStringLiteral("analyze ") + QString::fromLatin1(tabla));
    return true;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return false;
  }
}

// The year's outgoing documents in the view the user chose last.
void Kimutatas(benchmark::State& state, TTermekdijKimutForm::TNezet nezet, int ev) {
  ListaMeres(state, "sorok", [nezet, ev] {
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Termekdij nezet teteles"),
               QString::number(int(nezet)));
    TTermekdijKimutSzuresForm szuro;
    szuro.CBBejovo->setChecked(false);
    TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Tol, QDate(ev, 1, 1));
    TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Ig, QDate(ev, 12, 31));
    TTermekdijKimutForm ablak(&szuro);
    ablak.show();
    return ablak.SorDarab();
  });
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa() || !feltoltes())
    return 1;
  const int ev = LegujabbSzamlaEv();
  Ismetlesek(benchmark::RegisterBenchmark("TermekdijKimutatas/osszesitett_ev", Kimutatas,
                                          TTermekdijKimutForm::Osszesitett, ev),
             5);
  Ismetlesek(benchmark::RegisterBenchmark("TermekdijKimutatas/teteles_ev", Kimutatas, TTermekdijKimutForm::Teteles, ev),
             5);
  BenchmarkokFuttatasa(argc, argv);
  return 0;
}
