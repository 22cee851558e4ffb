// Benchmarks of the accounting exports on the large company (see
// README.md): the newest year's invoices, items and the partner register as
// the three spreadsheet files, and the year as the system's own text file
// and as the RLB file, each written into a private folder. Counters: the
// files' size (MB) and the process's peak memory above its memory before
// the call (csucs_MB).
//   lomvara_feladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>

#include "bench/benchfuttatas.h"
#include "finance/feladascsv.h"
#include "finance/feladasidoszak.h"
#include "finance/feladasrlb.h"
#include "finance/feladasxls.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

// The bare path of the three sheets: the period's invoices, their lines
// and every partner with the cells of the files, one sheet after the other.
qint64 csupaszTablazatok(const QString& fajl, const TFeladasIdoszak& idoszak) {
  // The decimal places of the currency with id 1, used to round every amount multiplied by the
  // rate. The max is an aggregate, so one row comes back even when no currency matches, and
  // coalesce then gives 0 decimals.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(max(tizedesveg),0) as d from devizanem where id=1"));
  const int d = q.AsInteger(QStringLiteral("d"));
  q.Close();
  // The first arg fills the column name, the second the decimals: netto with d = 0 becomes
  // round((sz.netto*sz.arfolyam)::numeric,0). The cast is needed because PostgreSQL's round with a
  // digit count takes numeric, not double precision.
  const QString alap = QStringLiteral("round((sz.%1*sz.arfolyam)::numeric,%2)");
  // The period's conditions are appended straight after a finished where clause, so their text has
  // to bring its own leading "and".
  const QString szamlak = QStringLiteral("from szamla sz where sz.tipusinfo<>'F' and sz.tipusinfo<>'N' ") +
                          FeladasDatumFeltetelek(idoszak);
  QStringList alapok;
  for (const char* o : {"netto", "afa", "brutto", "fizetendo", "kiegyenlitve"})
    alapok << alap.arg(QLatin1String(o)).arg(d);
  // The lines carry no rate of their own here: each amount of szt is multiplied by the rate of its
  // invoice, sz, so these expressions work only in a query that joins both.
  QStringList tetelAlapok;
  for (const char* o : {"egysegarnetto", "egysegarbrutto", "netto", "afa", "brutto"})
    tetelAlapok << QStringLiteral("round((szt.%1*sz.arfolyam)::numeric,%2)").arg(QLatin1String(o)).arg(d);
  // One arg fills both places of %1, so each round gives a group's id and its name. The name comes
  // from a subselect rather than a join, so a partner without that group keeps its row, with a
  // null name.
  QStringList csoportok;
  for (const char* n : {"1", "2", "3"})
    csoportok << QStringLiteral("u.csoport%1,(select cs.megnevezes from csoportok cs where cs.id=u.csoport%1)")
                     .arg(QLatin1String(n));
  // Braced initializers are evaluated left to right, so the sheets are written strictly in turn.
  // All three go to the same path, so their rows have to be counted from the return values, not
  // from the file afterwards.
  const qint64 sorok[] = {
      CsupaszMunkalap(fajl, QStringLiteral("select sz.szamlaszam,sz.ugyfelid,sz.ugyfelnev,sz.ugyfeladatok,sz.fizmodkod,"
                                           "(select f.megnevezes from fizmod f where f.id=sz.fizmodkod),sz.kelt,"
                                           "sz.teljesites,sz.esedekesseg,sz.kiegyenlites,sz.devizanem,sz.netto,sz.afa,"
                                           "sz.brutto,sz.fizetendo,sz.kiegyenlitve,sz.arfolyam,") +
                                alapok.join(QLatin1Char(',')) +
                                QStringLiteral(",sz.felsomegjegyzes,sz.alsomegjegyzes,sz.hivatkozasiszam,"
                                               "sz.hivatkozasjelzo,sz.tipusinfo,sz.csoport1,(select cs.megnevezes from "
                                               "csoportok cs where cs.id=sz.csoport1),sz.szallitokeszult ") +
                                szamlak + QStringLiteral(" order by sz.kelt,sz.szamlaszam")),
      CsupaszMunkalap(fajl, QStringLiteral("select sz.szamlaszam,szt.termekid,szt.termeknev,szt.termekkod,szt.cikkszam,"
                                           "szt.vtsz,szt.mennyiseg,szt.mee,szt.kedvezmeny,sz.devizanem,"
                                           "szt.egysegarnetto,szt.egysegarbrutto,szt.netto,szt.afa,szt.brutto,"
                                           "sz.arfolyam,") +
                                tetelAlapok.join(QLatin1Char(',')) +
                                QStringLiteral(",szt.afakod,a.rovidnev,a.hosszunev,") + FeladasTetelKulcs +
                                QStringLiteral(",szt.megjegyzes from biztetel szt join szamla sz on szt.fejid=sz.id and "
                                               "szt.fejtipus='S' left join afakulcs a on a.id=szt.afakod where "
                                               "sz.tipusinfo<>'F' and sz.tipusinfo<>'N' ") +
                                FeladasDatumFeltetelek(idoszak) + QStringLiteral(" order by sz.kelt,sz.szamlaszam,szt.id")),
      CsupaszMunkalap(fajl, QStringLiteral("select u.id,u.azonosito,u.szlanev,u.szlaorszag,u.szlairsz,u.szlavaros,"
                                           "u.szlacim,u.posnev,u.posorszag,u.posirsz,u.posvaros,u.poscim,"
                                           "u.kapcsolattarto,u.telefon,u.fax,u.email,u.web,u.adoszam,u.euadoszam,"
                                           "u.bankszamlaszam,") +
                                csoportok.join(QLatin1Char(',')) +
                                QStringLiteral(",u.fizmodkod,(select f.megnevezes from fizmod f where f.id=u.fizmodkod),"
                                               "u.kedvezmeny,u.megjegyzesszla,u.megjegyzes,u.torolt from ugyfel u "
                                               "order by u.szlanev"))};
  // A plain sum would hide a failure: 10, -1 and 20 would add up to 29. The smallest is therefore
  // tested first, and any negative count makes the whole result -1.
  return std::min({sorok[0], sorok[1], sorok[2]}) < 0 ? -1 : sorok[0] + sorok[1] + sorok[2];
}

void Tablazatok(benchmark::State& state, TFeladasIdoszak idoszak) {
  FajlMeres(
      state,
      [&idoszak](const QTemporaryDir& mappa) {
        const TFeladasXLSFajlok f = FeladasXLSFajlnevek(mappa.filePath(QStringLiteral("ev.xlsx")));
        // The partner file is written only if the invoices and items succeeded.
        const bool ok = FeladasXLSSzamlak(idoszak, f.szamlak, f.tetelek) && FeladasXLSPartnerek(f.partnerek);
        // An empty list stands for failure, so a partial set of files is never reported.
        return ok ? QStringList{f.szamlak, f.tetelek, f.partnerek} : QStringList();
      },
      [&idoszak](const QString& fajl) { return csupaszTablazatok(fajl, idoszak); });
}

// One body serves both text exports; the function pointer chooses the format. No bare path is
// passed to FajlMeres here, unlike for the sheets.
void Szovegfajl(benchmark::State& state, TFeladasIdoszak idoszak,
                bool (*feladas)(const TFeladasIdoszak&, const QString&)) {
  FajlMeres(state, [&idoszak, feladas](const QTemporaryDir& mappa) {
    const QString fajl = mappa.filePath(QStringLiteral("ev.txt"));
    return feladas(idoszak, fajl) ? QStringList{fajl} : QStringList();
  });
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const int ev = LegujabbSzamlaEv();
    // The first pair covers the whole year, both end days named; the second pair are null dates.
    const TFeladasIdoszak idoszak{QDate(ev, 1, 1), QDate(ev, 12, 31), QDate(), QDate()};
    // RegisterBenchmark keeps its own copy of the period, so the benchmark can run after this
    // callback has returned.
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/xlsx_3_fajl_ev", Tablazatok, idoszak), 3);
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/sajat_szoveg_ev", Szovegfajl, idoszak, &FeladasCSV), 3);
    Ismetlesek(benchmark::RegisterBenchmark("Feladas/rlb_ev", Szovegfajl, idoszak, &FeladasRLB), 3);
    return true;
  });
}
