// Benchmarks of the sold-items list with FIFO costs on the large company
// (see README.md): a year's list, and the whole history of one product with
// about 2,000 movements; each checked against a reference pass. The year's
// list saved by its "Excelbe ment" (counters as FajlMeres).
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <cmath>
#include <functional>

#include "bench/benchfuttatas.h"
#include "invoices/elabeszamitas.h"
#include "invoices/szamlateteleslista.h"
#include "session/adatmodul.h"

namespace {

constexpr int kFifo = 3;  // "FIFO (nettó)"

// The reference pass of every 97th listed product, as the list computed its
// costs before its stream: the movements put in order by the server in a
// temporary table with the former rules, replayed by the same layers. The
// rows of those products in the list whose cost differs; 0 when exact.
int FifoMintaElteres() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempfifominta"));
  q.ExecSQL(QStringLiteral(
      "create temp table tempfifominta as select id,fejtipus,fejid,termekid,datum,mennyiseg,keszletvaltozas,"
      "1 as beszurttetel,0 as eredmenybenszerepel,egysegarnetto as ear from biztetel "
      "where (keszletvaltozas<>0 or fejtipus='S') and fejtipus<>'W' and termekid in (select termekid from "
      "tempeladotttetelek where coalesce(nincsarres,'')<>'T' and keszletkezeles='T' and termekid%97=0) "
      "and datum<=(select max(kelt) from tempeladotttetelek)"));
  q.ExecSQL(QStringLiteral("delete from tempfifominta where keszletvaltozas=0 and fejtipus='S' "
                           "and fejid in (select sz.id from szamla sz where sz.tipusinfo='F')"));
  q.ExecSQL(QStringLiteral("update tempfifominta set eredmenybenszerepel=1 where id in (select id from tempeladotttetelek)"));
  q.ExecSQL(QStringLiteral("update tempfifominta set beszurttetel=0 where fejtipus='+' or fejtipus='G' or keszletvaltozas>0"));
  q.ExecSQL(QStringLiteral("insert into tempfifominta (fejtipus,fejid,termekid,datum,mennyiseg,keszletvaltozas,"
                           "beszurttetel,eredmenybenszerepel,ear) select fejtipus,fejid,termekid,datum,0-mennyiseg,"
                           "mennyiseg,2,0,ear from tempfifominta where fejtipus='S' and keszletvaltozas=0"));
  q.ExecSQL(QStringLiteral("update tempfifominta set keszletvaltozas=(0-mennyiseg),beszurttetel=3 "
                           "where fejtipus='S' and keszletvaltozas=0 and beszurttetel<>2"));
  q.Open(QStringLiteral("select id,fejtipus,termekid,keszletvaltozas,ear,eredmenybenszerepel from tempfifominta "
                        "order by termekid,datum,beszurttetel,fejtipus,fejid,id"));
  QStringList azonositok, arak;
  TFifoRetegek retegek;
  int termekId = -1;
  for (; !q.Eof(); q.Next()) {
    if (q.AsInteger(QStringLiteral("termekid")) != termekId) {
      termekId = q.AsInteger(QStringLiteral("termekid"));
      retegek = TFifoRetegek();
    }
    const QString tipus = q.AsString(QStringLiteral("fejtipus"));
    const double k = q.AsFloat(QStringLiteral("keszletvaltozas"));
    if ((tipus == QLatin1String("+") || tipus == QLatin1String("G")) && k > 0) {
      retegek.Uj(k, q.AsFloat(QStringLiteral("ear")));
      continue;
    }
    const double w = k < 0 ? retegek.Kiadas(-k) : retegek.Visszavet(k);
    if (tipus == QLatin1String("S") && k != 0 && w != 0 && q.AsInteger(QStringLiteral("eredmenybenszerepel")) == 1) {
      azonositok << q.AsString(QStringLiteral("id"));
      arak << QString::number(w / std::fabs(k), 'g', 17);
    }
  }
  q.Close();
  q.Open(QStringLiteral("select count(*) as db from tempeladotttetelek t left join unnest(?::integer[],?::float8[]) "
                        "v(id,beszar) on v.id=t.id where t.termekid%97=0 and t.beszar<>coalesce(v.beszar::numeric,0)"),
         {QLatin1Char('{') + azonositok.join(QLatin1Char(',')) + QLatin1Char('}'),
          QLatin1Char('{') + arak.join(QLatin1Char(',')) + QLatin1Char('}')});
  return q.AsInteger(QStringLiteral("db"));
}

// The list built with FIFO costs over the filter the setup gives; its costs
// checked against the reference pass, untimed, while the list is open.
void FifoLista(benchmark::State& state, const std::function<void(TSzamlateteleslistaForm&)>& szures) {
  int sorok = 0;
  int elteres = 0;
  for (auto _ : state) {
    TSzamlateteleslistaForm lista;
    lista.ComboBeszarCalc->setCurrentIndex(kFifo);
    szures(lista);
    if (!lista.GenerateQuery())
      state.SkipWithError("the list failed");
    sorok = lista.SorDarab();
    state.PauseTiming();
    elteres += FifoMintaElteres();
    state.ResumeTiming();
  }
  state.counters["sorok"] = sorok;
  state.counters["elteres"] = elteres;
}

// The list's "Excelbe ment"; the list is built untimed, as FifoLista
// builds it.
void Export(benchmark::State& state, const std::function<void(TSzamlateteleslistaForm&)>& szures) {
  TSzamlateteleslistaForm lista;
  lista.ComboBeszarCalc->setCurrentIndex(kFifo);
  szures(lista);
  if (!lista.GenerateQuery()) {
    state.SkipWithError("the list failed");
    return;
  }
  SajatExportMeres(state, QStringLiteral("eladott.xlsx"), [&lista] { lista.ExcelAct->trigger(); },
                   ListaCsupaszUt(lista));
  state.counters["sorok"] = lista.SorDarab();
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from biztetel where termekid=1"));
    benchmark::AddCustomContext("movements of product 1", q.AsString(QStringLiteral("db")).toStdString());
    q.Close();

    const auto evre = [ev](TSzamlateteleslistaForm& l) {
      l.SzuroAdatok.KeltTol = QDate(ev, 1, 1);
      l.SzuroAdatok.KeltIg = QDate(ev, 12, 31);
    };
    Ismetlesek(benchmark::RegisterBenchmark("EladottTetelek/FIFO/ev", FifoLista, evre), 1);
    Ismetlesek(benchmark::RegisterBenchmark("EladottTetelek/FIFO/forgalmas_termek", FifoLista,
                                            [](TSzamlateteleslistaForm& l) {
                                              l.SzuroAdatok.Tetel.TermekID = 1;
                                              l.SzuroAdatok.Tetel.TermekRogzitett = true;
                                            }),
               3);
    Ismetlesek(benchmark::RegisterBenchmark("EladottTetelek/excel_FIFO_ev", Export, evre), 3);

    return true;
  });
}
