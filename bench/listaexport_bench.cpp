// Benchmark of the spreadsheet export that the registers and the item and
// movement lists share (ExportIras), on the large company (see README.md):
// the invoice lines of the newest year's last month and of the whole year,
// twelve columns, read in blocks as a register's grid reads them. Counters:
// the file's size (MB), the process's peak memory (csucs_RSS_MB, csucs_MB:
// see FajlMeres) and the rows (sorok).
//   lomvara_listaexport_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lapozottlekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"

namespace {

void SorokExportja(benchmark::State& state, const QDate& tol, const QDate& ig) {
  int sorok = 0;
  const QString sql =
      QStringLiteral("select sz.kelt, sz.szamlaszam, sz.ugyfelnev, t.termekkod, t.termeknev, t.mennyiseg, t.mee, "
                     "t.egysegarnetto, t.netto, t.afa, t.brutto, sz.devizanem from szamla sz join biztetel t on "
                     "t.fejid = sz.id and t.fejtipus = 'S' where sz.kelt >= '%1' and sz.kelt < '%2' "
                     "order by sz.kelt, sz.szamlaszam, t.id")
          .arg(tol.toString(Qt::ISODate), ig.addDays(1).toString(Qt::ISODate));
  FajlMeres(state, [&](const QTemporaryDir& mappa) {
    QSqlQuery q = LapozottLekerdezes(MainConnection, sql);
    TExportTabla t;
    const QSqlRecord mezok = q.record();
    for (int i = 0; i < mezok.count(); ++i)
      t.Oszlopok << TExportOszlop{mezok.fieldName(i).toUpper(), mezok.fieldName(i), QString(), 0, false};
    t.SorDarab = sorok = q.size();
    t.Ertek = [&q](int sor, const QString& mezo) {
      q.seek(sor);
      return q.value(mezo.toLower());
    };
    t.SorSzin = [](int) { return QColor(); };
    const QString fajl = mappa.filePath(QStringLiteral("lista.xlsx"));
    return ExportIras(t, fajl) ? QStringList{fajl} : QStringList();
  }, [&sql](const QString& fajl) { return CsupaszMunkalap(fajl, sql); });
  state.counters["sorok"] = sorok;
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Ismetlesek(benchmark::RegisterBenchmark("ListaExport/szamlatetelek_honap", SorokExportja, QDate(ev, 12, 1),
                                            QDate(ev, 12, 31)),
               1);
    Ismetlesek(benchmark::RegisterBenchmark("ListaExport/szamlatetelek_ev", SorokExportja, QDate(ev, 1, 1),
                                            QDate(ev, 12, 31)),
               1);
    return true;
  });
}
