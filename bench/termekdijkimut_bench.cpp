// Benchmarks of the product-fee statement on the large company (see
// README.md): the newest year's summary and itemised view of the outgoing
// documents and of the incoming invoices, as the menu opens the statement:
// the fee rows of the year's lines built into the temporary table by one
// statement, the grid filled, the totals summed. A company generated before
// the generator made fee rows gets them on the first run, from the
// generator's own block; a company without incoming fee rows gets an
// incoming invoice for every goods receipt, with the receipt's lines and
// their fee rows. The year's itemised view saved by its "Excelbe ment"
// (counters as FajlMeres).
//   lomvara_termekdijkimut_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/benchfuttatas.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "reports/termekdijkimut.h"
#include "reports/termekdijkimutszures.h"
#include "session/adatmodul.h"

namespace {

// Runs a first run's filling; a database error is printed and fails it.
bool feltoltes(const char* mi, const std::function<bool()>& munka) {
  try {
    return munka();
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s: %s\n", mi, e.what());
    return false;
  }
}

// The statistics (and with vacuum the visibility map) of the filled tables.
void elemzes(const QString& parancs, std::initializer_list<const char*> tablak) {
  Lekerdezes q(MainConnection);
  for (const char* tabla : tablak)
    q.ExecSQL(parancs + QLatin1Char(' ') + QString::fromLatin1(tabla));
}

// Some fee row meets the condition.
bool van(const QString& feltetel) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select exists (select 1 from termekdij_szamla where ") + feltetel + QStringLiteral(") as van"));
  return q.Ertek(QStringLiteral("van")).toBool();
}

// The generator's product-fee block, run when the company has no fee rows.
bool kimenoDijak() {
  return feltoltes("product fee rows", [] {
    if (van(QStringLiteral("true")))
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
    elemzes(QStringLiteral("analyze"), {"termekdij_torzs", "termekdij_parositas", "termekdij_szamla"});
    return true;
  });
}

// An incoming invoice for every goods receipt, after the invoices there
// are: its date, partner, totals and lines, each line of a paired product
// with its fee rows at the rate of the invoice's day; run when the company
// has no incoming fee rows. The tables are vacuumed as autovacuum would.
bool bejovoDijak() {
  return feltoltes("incoming fee rows", [] {
    if (van(QStringLiteral("tablatipus::text in ('B','b')")))
      return true;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select coalesce(max(id),0) as alap from bejovoszamla"));
    const QString alap = QString::number(q.AsInteger(QStringLiteral("alap")));
    q.ExecSQL(QStringLiteral(
        "insert into bejovoszamla (id, szamlaszam, ugyfelid, fizmodkod, kelt, teljesites, esedekesseg, netto, afa, brutto, "
        "fizetendo, tizedesbeallitasok, devizanem) "
        "select %1 + r.id, 'BE-' || (%1 + r.id), r.ugyfelid, 1, r.kelt, r.kelt, r.kelt + interval '8 days', r.netto, r.afa, "
        "r.brutto, r.brutto, r.tizedesbeallitasok, 'HUF' from bevetbizonylat r order by r.id").arg(alap));
    q.ExecSQL(QStringLiteral(
        "insert into bejovoszamlatetel (fejid, termekid, termeknev, termekkod, cikkszam, vtsz, mee, mennyiseg, egysegarnetto, "
        "egysegarbrutto, netto, afa, brutto, afakod) "
        "select %1 + bt.fejid, bt.termekid, bt.termeknev, bt.termekkod, bt.cikkszam, bt.vtsz, bt.mee, bt.mennyiseg, "
        "bt.egysegarnetto, bt.egysegarbrutto, bt.netto, bt.afa, bt.brutto, bt.afakod "
        "from biztetel bt where bt.fejtipus = '+' and bt.fejid in (select id from bevetbizonylat) order by bt.id").arg(alap));
    q.ExecSQL(QStringLiteral(
        "insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, megnevezes, dijtetel, mee, "
        "mennyiseg, mennyiseg1re) "
        "select 'B', bt.id, d.id, d.tipus, d.ktkod, d.megnevezes, "
        "case when sz.kelt < date '2024-07-01' then d.dijtetel - 10 else d.dijtetel end, d.mee, "
        "round((p.mennyiseg * bt.mennyiseg)::numeric, 4), p.mennyiseg "
        "from bejovoszamlatetel bt join bejovoszamla sz on sz.id = bt.fejid "
        "join termekdij_parositas p on p.termekid = bt.termekid join termekdij_torzs d on d.id = p.termekdijid "
        "where sz.id > %1 order by bt.id").arg(alap));
    q.ExecSQL(QStringLiteral("select setval(pg_get_serial_sequence('bejovoszamla', 'id'), (select max(id) from bejovoszamla))"));
    elemzes(QStringLiteral("vacuum analyze"), {"bejovoszamla", "bejovoszamlatetel", "termekdij_szamla"});
    return true;
  });
}

// The year's outgoing documents or incoming invoices in the view the user
// chose last.
void SzuresEvre(TTermekdijKimutSzuresForm& szuro, TTermekdijKimutForm::TNezet nezet, int ev, bool bejovo) {
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Termekdij nezet teteles"),
             QString::number(int(nezet)));
  for (QCheckBox* c : szuro.KimenoTipusok())
    c->setChecked(!bejovo);
  szuro.CBBejovo->setChecked(bejovo);
  TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Tol, QDate(ev, 1, 1));
  TSzuresAblakKeret::DatumBeallitas(szuro.kelt.Ig, QDate(ev, 12, 31));
}

void Kimutatas(benchmark::State& state, TTermekdijKimutForm::TNezet nezet, int ev, bool bejovo) {
  ListaMeres(state, "sorok", [nezet, ev, bejovo] {
    TTermekdijKimutSzuresForm szuro;
    SzuresEvre(szuro, nezet, ev, bejovo);
    TTermekdijKimutForm ablak(&szuro);
    ablak.show();
    return ablak.SorDarab();
  });
}

// The statement's "Excelbe ment"; the statement is opened untimed.
void Export(benchmark::State& state, TTermekdijKimutForm::TNezet nezet, int ev) {
  TTermekdijKimutSzuresForm szuro;
  SzuresEvre(szuro, nezet, ev, false);
  TTermekdijKimutForm ablak(&szuro);
  ablak.show();
  SajatExportMeres(state, QStringLiteral("termekdij.xlsx"), [&ablak] { ablak.ExcelAct->trigger(); },
                   ListaCsupaszUt(ablak));
  state.counters["sorok"] = ablak.SorDarab();
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    if (!kimenoDijak() || !bejovoDijak())
      return false;
    const int ev = LegujabbSzamlaEv();
    for (const bool bejovo : {false, true}) {
      const std::string elotag = bejovo ? "TermekdijKimutatas/bejovo_" : "TermekdijKimutatas/";
      Ismetlesek(benchmark::RegisterBenchmark((elotag + "osszesitett_ev").c_str(), Kimutatas, TTermekdijKimutForm::Osszesitett, ev,
                                              bejovo),
                 5);
      Ismetlesek(
          benchmark::RegisterBenchmark((elotag + "teteles_ev").c_str(), Kimutatas, TTermekdijKimutForm::Teteles, ev, bejovo), 5);
    }
    Ismetlesek(
        benchmark::RegisterBenchmark("TermekdijKimutatas/excel_teteles_ev", Export, TTermekdijKimutForm::Teteles, ev), 3);
    return true;
  });
}
