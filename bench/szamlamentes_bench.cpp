// Benchmarks of the invoice and counter-sale saves on the large company
// (see README.md):
//   lomvara_szamlamentes_bench [Google Benchmark flags]
// The invoices, pad and settings a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>
#include <cstdio>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "common/beallitasok.h"
#include "documents/szamlamentes.h"
#include "retail/boltieladas.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The benchmarks' own pads: one for the single saves, one for the ten
// workstations.
const QString kEgyElotag = QStringLiteral("BM");
const QString kTizElotag = QStringLiteral("BZ");
// The receipts' own series.
const QString kNyugtaElotag = QStringLiteral("BNY");
constexpr int kMunkaallomasok = 10;
constexpr int kSzamlakMunkaallomasonkent = 100;

int g_egyTomb = 0;
int g_tizTomb = 0;

// The working copy of a stock-moving, reported invoice with n lines of
// stock-managed products without serials, LOTs or expiry dates (a new set
// of products at each call), on the connection.
void munkaSzamla(const QString& kapcsolat, int sorok) {
  Lekerdezes q(kapcsolat);
  BenchMunkaTablak(q, QStringLiteral("tempszamla"), QStringLiteral("SZAMLA"), true, QStringLiteral("tempszamlacimbontas"),
                   QStringLiteral("tempszamlatetel"));
  const QDate ma = QDate::currentDate();
  q.ExecSQL(QStringLiteral("insert into tempszamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                           "ugyfelid, ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, "
                           "tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, keszletkezeles, tipusinfo, navstatus) "
                           "select '', 0, 0, 'Bench Kft', 'Adószám: 12345676-2-42', u.id, u.szlanev, "
                           "'2000 Szentendre, Fő tér 2.', fm.id, fm.megnevezes, ?, ?, ?::date + fm.esedekesseg, '2200', 1, 0, "
                           "'Ft', 'T', 'G', 1 from ugyfel u, fizmod fm where fm.megnevezes = 'átutalás' "
                           "order by u.id limit 1"),
            {ma, ma, ma});
  q.ExecSQL(QStringLiteral("insert into tempszamlacimbontas (fejid, fejtipus, kialladatok, kiall_orszag, kiall_irsz, "
                           "kiall_varos, kiall_utca, kiall_adoszam, vevoadatok, vevo_orszag, vevo_irsz, vevo_varos, "
                           "vevo_utca, vevo_adoszam) values (0, 'S', 'T', 'Magyarország', '1111', 'Budapest', "
                           "'Fő utca 1.', '12345676-2-42', 'T', 'Magyarország', '2000', 'Szentendre', 'Fő tér 2.', "
                           "'23456787-2-13')"));
  q.ExecSQL(QStringLiteral("insert into tempszamlatetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                           "egysegarnetto, netto, afa, brutto, afakod) "
                           "select 'S', 0, 1, t.id, t.megnevezes, t.mee, 1, 1000, 1000, 270, 1270, a.id") +
                               BenchKeszletesTermekek,
            {BenchTermekEltolas(), sorok});
}

TSzamlaKiallitAllapot allapot(int tombId) {
  TSzamlaKiallitAllapot a;
  a.Arfolyam = 1;
  a.BizonylattombID = tombId;
  return a;
}

// The final save as the save button runs it, without the windows around
// it: first-stage checks and preparation, second-stage checks and the
// saving transaction (its locks in the frame's order); the steps after the
// commit (the settlement among them) are not timed.
void VeglegesMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaSzamla(MainConnection, 100);
    return [a = allapot(g_egyTomb)]() mutable -> const char* {
      TSzamlaFokusz fokusz;
      return BenchVeglegesMentes(*SzamlaMentesFajta(a, false, false, fokusz));
    };
  });
}

// Ten workstations, each on its own connection and thread, save 100
// invoices each into one pad; a failed attempt is retried with the next
// number. Counters: invoices saved, distinct numbers, the serials' span.
void TizMunkaallomasEgyTombbe(benchmark::State& state) {
  int elveszett = 0;
  for (auto _ : state)
    elveszett += BenchMunkaallomasokMentese(kMunkaallomasok, kSzamlakMunkaallomasonkent, [](const QString& nev) {
      munkaSzamla(nev, 3);
      return [a = allapot(g_tizTomb), nev]() mutable {
        TSzamlaFokusz fokusz;
        return BenchProba(*SzamlaMentesFajta(a, false, false, fokusz), nev);
      };
    });
  BenchSorszamSzamlalok(state, "szamlak", QStringLiteral("szamla"), QStringLiteral("szamlaszam"),
                        QStringLiteral("szamlasorszam"), kTizElotag, QString(), elveszett);
}

// The working copy of a new receipt sale paid in cash, moving stock, with n
// lines (a new set of products that no order reserves at each call), on the
// connection.
void munkaNyugta(const QString& kapcsolat, int sorok) {
  Lekerdezes q(kapcsolat);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempboltieladastetel_termekdij"));
  BenchMunkaTablak(q, QStringLiteral("tempboltieladas"), QStringLiteral("SZAMLA"), true,
                   QStringLiteral("tempboltieladascimbontas"), QStringLiteral("tempboltieladastetel"));
  const QDate ma = QDate::currentDate();
  q.ExecSQL(QStringLiteral("insert into tempboltieladas (id, szamlaszam, szamlaev, szamlasorszam, kiallitonev, "
                           "kiallitoadatok, ugyfelid, ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, "
                           "esedekesseg, tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem, keszletkezeles, tipusinfo) "
                           "select 0, '', 0, 0, 'Bench Kft', 'Adószám: 12345676-2-42', 0, 'Bolti vevő', ' ', fm.id, "
                           "fm.megnevezes, ?, ?, ?, '2000', 1, 1, 'Ft', 'T', 'N' from fizmod fm where fm.kp = 'T' and "
                           "fm.autokiegy = 'T' order by fm.id limit 1"),
            {ma, ma, ma});
  q.ExecSQL(QStringLiteral("insert into tempboltieladascimbontas (fejid, fejtipus) values (0, 'S')"));
  q.ExecSQL(QStringLiteral("insert into tempboltieladastetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                           "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas) "
                           "select 'S', 0, 1, t.id, t.megnevezes, t.mee, 1, 1000, 1270, 1000, 270, 1270, a.id, -1") +
                BenchFoglalatlanKeszletesTermekek,
            {BenchTermekEltolas(), sorok});
  q.ExecSQL(QStringLiteral("update tempboltieladas set brutto = (select sum(brutto) from tempboltieladastetel), "
                           "afa = (select sum(afa) from tempboltieladastetel), netto = (select sum(netto) from "
                           "tempboltieladastetel), fizetendo = (select sum(brutto) from tempboltieladastetel)"));
}

// A 100-line receipt sale saved as the save button runs it, checks
// included: the preparation with its run-0 checks, the attempts' checks
// and the saving transaction with the sale's own settlement.
void NyugtaMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    munkaNyugta(MainConnection, 100);
    return []() -> const char* {
      TBoltieladas b;
      TBoltieladasFokusz fokusz;
      TBoltieladasFajta fajta(b, false, fokusz);
      return BenchVeglegesMentes(fajta);
    };
  });
}

// Ten workstations save 100 receipts each into the receipts' series.
// Counters: receipts saved, distinct numbers, the serials' span, of the
// receipts this pass made (the 100-line saves before it share the series).
void TizMunkaallomasNyugtai(benchmark::State& state) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(max(id), 0) as id from szamla"));
  const QString elotte = q.AsString(QStringLiteral("id"));
  q.Close();
  int elveszett = 0;
  for (auto _ : state)
    elveszett += BenchMunkaallomasokMentese(kMunkaallomasok, kSzamlakMunkaallomasonkent, [](const QString& nev) {
      munkaNyugta(nev, 3);
      return [nev]() mutable {
        TBoltieladas b;
        TBoltieladasFokusz fokusz;
        TBoltieladasFajta fajta(b, false, fokusz);
        return BenchProba(fajta, nev);
      };
    });
  BenchSorszamSzamlalok(state, "nyugtak", QStringLiteral("szamla"), QStringLiteral("szamlaszam"),
                        QStringLiteral("szamlasorszam"), kNyugtaElotag,
                        QStringLiteral(" and kiallitonev = 'Bench Kft' and id > ") + elotte, elveszett);
}

// A company that reports online, with its tax number, without the taxpayer
// query; the values before the run.
BenchBeallitasok g_beallitasok({{QStringLiteral("NAVONLINE-USER"), QStringLiteral("bench")},
                                 {QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("0")},
                                 {QStringLiteral("CEG_ADOSZAM"), QStringLiteral("12345676-2-42")},
                                 {QStringLiteral("Nyugta elotag"), kNyugtaElotag}});
// The generated VAT keys have no cash-register collector; a run gives the
// 27 % key one and takes it back.
bool g_gyujtoBeallitva = false;

// What a run made: its invoices with their rows, the pads; the settings as
// they were.
void takaritas() {
  Lekerdezes q(MainConnection);
  // The checks of a saved receipt write the company's name as its issuer.
  const QString feltetel = QStringLiteral("kiallitonev = 'Bench Kft' or szamlaszam like '") + kNyugtaElotag +
                           QStringLiteral("%'");
  const QString sajat = QStringLiteral("(select id from szamla where ") + feltetel + QLatin1Char(')');
  q.ExecSQL(QStringLiteral("delete from navlog where szamlaid in ") + sajat);
  q.ExecSQL(QStringLiteral("delete from penzmozgasok where szamlatipus = 'K' and szamlaid in ") + sajat);
  BenchSajatBizonylatokTorlese(q, QStringLiteral("szamla"), QStringLiteral("S"), feltetel);
  q.ExecSQL(QStringLiteral("delete from bizonylattomb where tipus = 'S' and elotag in (?, ?)"), {kEgyElotag, kTizElotag});
  // The next run finds the tables as generated, not behind the dead rows of
  // this one.
  q.ExecSQL(QStringLiteral("vacuum (analyze) szamla, biztetel, cimbontas, navlog, penzmozgasok, bizonylattomb"));
  g_beallitasok.visszaallitas();
  if (g_gyujtoBeallitva)
    q.ExecSQL(QStringLiteral("update afakulcs set pgepgyujto = null where kulcs = 27 and pgepgyujto = 'C'"));
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    g_beallitasok.beallitas();
    BenchCegnevHelyettesites();
    g_gyujtoBeallitva = Lekerdezes(MainConnection)
                            .ExecSQL(QStringLiteral("update afakulcs set pgepgyujto = 'C' where kulcs = 27 and "
                                                    "pgepgyujto is null")) > 0;
    g_egyTomb = BenchTombLetrehozas(QStringLiteral("S"), kEgyElotag);
    g_tizTomb = BenchTombLetrehozas(QStringLiteral("S"), kTizElotag);
    Ismetlesek(benchmark::RegisterBenchmark("SzamlaVeglegesMentes/100_sor", VeglegesMentes100Sor), 50);
    EgyszeriMeres(benchmark::RegisterBenchmark("SzamlaMentes/10_munkaallomas_1000_szamla", TizMunkaallomasEgyTombbe));
    Ismetlesek(benchmark::RegisterBenchmark("NyugtaVeglegesMentes/100_sor", NyugtaMentes100Sor), 50);
    EgyszeriMeres(benchmark::RegisterBenchmark("NyugtaMentes/10_munkaallomas_1000_nyugta", TizMunkaallomasNyugtai));
  });
}
