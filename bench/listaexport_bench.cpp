// Benchmark of the spreadsheet export that the registers and the item and
// movement lists share (ExportIras), on the large company (see README.md):
// the invoice lines of the newest year's last month and of the whole year,
// twelve columns (the amounts as numbers), read forward through a held
// cursor as a register's export reads its list (LekerdezesExportTabla),
// beside its bare path. Counters: the file's size (MB), the process's peak
// memory (csucs_RSS_MB, csucs_MB: see FajlMeres), the rows (sorok) and the
// ratio to the bare path (arany).
//   lomvara_listaexport_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "masterdata/nyilvexport.h"
#include "platform/spreadsheet/xlsxiro.h"

namespace {

void SorokExportja(benchmark::State& state, const QDate& tol, const QDate& ig) {
  int sorok = 0;
  const QString sql =
      QStringLiteral("select sz.kelt, sz.szamlaszam, sz.ugyfelnev, t.termekkod, t.termeknev, t.mennyiseg, t.mee, "
                     "t.egysegarnetto::float8, t.netto::float8, t.afa::float8, t.brutto::float8, sz.devizanem "
                     "from szamla sz join biztetel t on t.fejid = sz.id and t.fejtipus = 'S' "
                     "where sz.kelt >= '%1' and sz.kelt < '%2' order by sz.kelt, sz.szamlaszam, t.id")
          .arg(tol.toString(Qt::ISODate), ig.addDays(1).toString(Qt::ISODate));
  QList<TExportOszlop> oszlopok;
  for (const char* mezo : {"KELT", "SZAMLASZAM", "UGYFELNEV", "TERMEKKOD", "TERMEKNEV", "MENNYISEG", "MEE",
                           "EGYSEGARNETTO", "NETTO", "AFA", "BRUTTO", "DEVIZANEM"})
    oszlopok << TExportOszlop{QString::fromLatin1(mezo), QString::fromLatin1(mezo).toLower(), QString(), 0, false};
  FajlMeres(
      state,
      [&](const QTemporaryDir& mappa) {
        const TExportTabla t = LekerdezesExportTabla(sql, oszlopok);
        sorok = t.SorDarab;
        const QString fajl = mappa.filePath(QStringLiteral("lista.xlsx"));
        return ExportIras(t, fajl) ? QStringList{fajl} : QStringList();
      },
      [&sql](const QString& fajl) { return CsupaszMunkalap(fajl, sql); });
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
