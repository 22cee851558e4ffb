// Benchmarks of the stock movement list on the large company (see
// README.md): the whole history of one busy product with its running
// balance, as the product register opens it; a month and the newest year of
// every product's moving rows, as the menu opens the list. Each shows the
// window: the rows built into the temporary table, the grid filled, the
// totals summed. The year's list saved by its "Excelbe ment" (counters as
// FajlMeres).
//   lomvara_mozgaslista_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <functional>

#include "bench/benchfuttatas.h"
#include "reports/mozgaslista.h"
#include "reports/mozgaslistaszures.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

void Lista(benchmark::State& state, const std::function<void(TMozgaslistaSzuresForm&)>& szures) {
  bool egyenleg = false;
  ListaMeres(state, "sorok", [&szures, &egyenleg] {
    TMozgaslistaSzuresForm szuro;
    szuro.SzuresTorlese();
    szures(szuro);
    TMozgaslistaForm lista(&szuro);
    lista.show();
    egyenleg = lista.OsszvaltozasKesz;
    return lista.SorDarab();
  });
  state.counters["egyenleg"] = egyenleg;
}

// The list's "Excelbe ment" over the filter; the list is opened untimed.
void Export(benchmark::State& state, const std::function<void(TMozgaslistaSzuresForm&)>& szures) {
  TMozgaslistaSzuresForm szuro;
  szuro.SzuresTorlese();
  szures(szuro);
  TMozgaslistaForm lista(&szuro);
  lista.show();
  SajatExportMeres(state, QStringLiteral("mozgasok.xlsx"), [&lista] { lista.ExcelAct->trigger(); },
                   ListaCsupaszUt(lista));
  state.counters["sorok"] = lista.SorDarab();
}

void Idoszak(TMozgaslistaSzuresForm& szuro, const QDate& tol, const QDate& ig) {
  TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Tol, tol);
  TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Ig, ig);
  szuro.combokeszletkezeles->setCurrentIndex(0);
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    // The home currency's code, as the program reads it at start.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select megnevezes from devizanem where id=1"));
    Foablak().FoDevizanem = q.AsString(QStringLiteral("megnevezes"));
    q.Close();
    const int ev = LegujabbSzamlaEv();
    Ismetlesek(benchmark::RegisterBenchmark("Mozgaslista/egy_termek_egyenleggel", Lista,
                                            [](TMozgaslistaSzuresForm& s) {
                                              TSzuresAblakKeret::TorzsbolValasztas(*s.termeknev, 1, QStringLiteral("1"));
                                              s.combokeszletkezeles->setCurrentIndex(0);
                                            }),
               5);
    Ismetlesek(benchmark::RegisterBenchmark("Mozgaslista/honap", Lista,
                                            [ev](TMozgaslistaSzuresForm& s) {
                                              Idoszak(s, QDate(ev, 6, 1), QDate(ev, 6, 30));
                                            }),
               3);
    Ismetlesek(benchmark::RegisterBenchmark("Mozgaslista/ev", Lista,
                                            [ev](TMozgaslistaSzuresForm& s) {
                                              Idoszak(s, QDate(ev, 1, 1), QDate(ev, 12, 31));
                                            }),
               3);
    Ismetlesek(benchmark::RegisterBenchmark("Mozgaslista/excel_ev", Export,
                                            [ev](TMozgaslistaSzuresForm& s) {
                                              Idoszak(s, QDate(ev, 1, 1), QDate(ev, 12, 31));
                                            }),
               3);
    return true;
  });
}
