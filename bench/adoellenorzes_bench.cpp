// Benchmark of the tax-audit export on the large company (see README.md): a
// whole year's outgoing invoices into the file, selection included, beside
// its bare path. Counters: the file's size (MB), the process's peak memory
// (csucs_RSS_MB, csucs_MB) and the ratio to the bare path (arany: see
// FajlMeres). The year's file is also checked against the
// official schema with xmllint (the check timed, the export not).
//   lomvara_adoellenorzes_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "bench/benchfuttatas.h"
#include "session/adatmodul.h"
#include "taxauthority/adoellenorzesexportform.h"

namespace {

const QString kSema = QStringLiteral(LOMVARA_ADOELLENORZES_XSD);

bool EvesFajl(const QString& fajl, int ev) {
  return AdoellenorzesIdoszakExport(fajl, QDate(ev, 1, 1), QDate(ev, 12, 31), {}, {});
}

// The bare path: the year's invoices of the export with their items by one
// cursor, each invoice's texts, dates and amounts and each item's through
// Qt's XML writer.
qint64 CsupaszEv(const QString& fajl, int ev) {
  return CsupaszXml(
      fajl,
      QStringLiteral("select sz.id, sz.szamlaszam, sz.tipusinfo, sz.kelt, sz.teljesites, sz.esedekesseg, "
                     "sz.kiallitonev, sz.kiallitoadatok, c.kiall_irsz, c.kiall_varos, c.kiall_utca, c.kiall_adoszam, "
                     "sz.ugyfelnev, sz.ugyfeladatok, c.vevo_irsz, c.vevo_varos, c.vevo_utca, c.vevo_adoszam, "
                     "sz.felsomegjegyzes, sz.alsomegjegyzes, f.megnevezes as fizmod, sz.devizanem, sz.netto, "
                     "sz.afa, sz.brutto, szt.termeknev, szt.vtsz, szt.mennyiseg, szt.mee, szt.egysegarnetto, "
                     "szt.netto as tetelnetto, a.kulcs, szt.afa as tetelafa, szt.brutto as tetelbrutto, "
                     "szt.megjegyzes from szamla sz left join cimbontas c on c.fejid = sz.id and c.fejtipus = 'S' "
                     "join fizmod f on f.id = sz.fizmodkod join biztetel szt on szt.fejid = sz.id and "
                     "szt.fejtipus = 'S' join afakulcs a on a.id = szt.afakod where sz.tipusinfo in ('G', 'E') and "
                     "sz.kelt >= make_date(%1, 1, 1) and sz.kelt < make_date(%1 + 1, 1, 1) "
                     "order by sz.kelt, sz.szamlaszam, sz.id, szt.id")
          .arg(ev),
      QStringLiteral("szamlak"), QStringLiteral("szamla"), 24, QStringLiteral("tetel"));
}

void EvesExport(benchmark::State& state, int ev) {
  FajlMeres(
      state,
      [ev](const QTemporaryDir& mappa) {
        const QString fajl = mappa.filePath(QStringLiteral("szamlak.xml"));
        return EvesFajl(fajl, ev) ? QStringList{fajl} : QStringList();
      },
      [ev](const QString& fajl) { return CsupaszEv(fajl, ev); });
}

// An invalid file is an error that carries xmllint's first lines.
void SemaEllenorzes(benchmark::State& state, int ev) {
  const QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("szamlak.xml"));
  for (auto _ : state) {
    state.PauseTiming();
    const bool kesz = EvesFajl(fajl, ev);
    state.ResumeTiming();
    if (!kesz) {
      state.SkipWithError("no file written");
      break;
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), kSema, fajl});
    xmllint.waitForFinished(-1);
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0) {
      state.SkipWithError(xmllint.readAllStandardError().left(2000).constData());
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from szamla"));
    benchmark::AddCustomContext("invoices", q.AsString(QStringLiteral("db")).toStdString());
    q.Open(QStringLiteral("select count(*) as db from szamla where kelt >= make_date(?, 1, 1) and kelt < make_date(?, 1, 1)"),
           {ev, ev + 1});
    benchmark::AddCustomContext("invoices of the year", q.AsString(QStringLiteral("db")).toStdString());
    q.Close();

    Ismetlesek(benchmark::RegisterBenchmark("AdoellenorzesExport/ev", EvesExport, ev), 3);
    if (QFileInfo::exists(kSema))
      Ismetlesek(benchmark::RegisterBenchmark("AdoellenorzesExport/ev_xmllint", SemaEllenorzes, ev), 1);
    else
      std::fprintf(stderr, "The tax-audit file's schema is missing (%s): the year's file is not checked.\n",
                   qPrintable(kSema));

    return true;
  });
}
