// Benchmark of the incoming-invoice save on the large company (see README.md):
//   lomvara_bejovoszamlamentes_bench [Google Benchmark flags]
// The invoices a run makes are removed at its end.
#include <benchmark/benchmark.h>

#include <QDate>
#include <atomic>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamla.h"

namespace {

const QString kSzamlaszam = QStringLiteral("BENCH-BEJ");
std::atomic<qint64> g_hivas{0};

// The working copy of a new invoice of a supplier by transfer with n
// product lines (a new set of products at each call), each with one
// product-fee row.
void munkaSzamla(TBejovoszamla& b, int sorok) {
  Lekerdezes q(MainConnection);
  BejovoszamlaMunkaTablakTorlese();
  q.ExecSQL(QStringLiteral("create temp table tempbejovoszamla (like BEJOVOSZAMLA including defaults)"));
  q.ExecSQL(QStringLiteral("alter table tempbejovoszamla add column UGYFELNEV citext"));
  q.ExecSQL(QStringLiteral(
      "create temp table tempbejovoszamlatetel (like BEJOVOSZAMLATETEL including defaults including identity)"));
  q.ExecSQL(QStringLiteral(
      "create temp table tempbejovoszamlatetel_termekdij (like TERMEKDIJ_SZAMLA including defaults including identity)"));
  const qint64 hivas = g_hivas.fetch_add(1);
  q.ExecSQL(QStringLiteral("insert into tempbejovoszamla (id, szamlaszam, ugyfelid, fizmodkod, kelt, teljesites, "
                           "esedekesseg, tizedesbeallitasok, devizanem, arfolyam) select 0, ?, u.id, f.id, ?, ?, ?, "
                           "'2922', 'HUF', 1 from (select id from ugyfel order by id limit 1) u, (select id from fizmod "
                           "where coalesce(autokiegy, '') <> 'T' order by id limit 1) f"),
            {kSzamlaszam + QString::number(hivas), QDate::currentDate().startOfDay(), QDate::currentDate().startOfDay(),
             QDate::currentDate().startOfDay()});
  q.ExecSQL(QStringLiteral("insert into tempbejovoszamlatetel (fejid, termekid, termeknev, mee, mennyiseg, egysegarnetto, "
                           "egysegarbrutto, netto, afa, brutto, afakod) select 0, t.id, t.megnevezes, t.mee, 10, 100, "
                           "127, 1000, 270, 1270, a.id from termek t, (select id from afakulcs where kulcs = 27 order by "
                           "id limit 1) a where t.id > ? order by t.id limit ?"),
            {int((hivas * 7919) % 40000), sorok});
  q.ExecSQL(QStringLiteral("insert into tempbejovoszamlatetel_termekdij (tablatipus, tetelsorid, termekdijid, tipus, "
                           "ktkod, megnevezes, dijtetel, mee, mennyiseg, mennyiseg1re) select 'B', id, 1, 'T', 'K1', "
                           "'Csomagolás', 57, 'kg', mennyiseg * 0.1, 0.1 from tempbejovoszamlatetel order by id"));
  b = TBejovoszamla();
  b.TermekdijTablaNev = BejovoszamlaTermekdijMunkaTabla;
}

// The save as the save button runs it, without the windows around it: the
// input checks and the preparation, then the saving transaction with its
// locks and checks.
void VeglegesMentes100Sor(benchmark::State& state) {
  BenchMentesMeres(state, [] {
    TBejovoszamla b;
    munkaSzamla(b, 100);
    return [b]() mutable -> const char* {
      TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
      return BenchVeglegesMentes(*BejovoszamlaMentesFajta(b, 1, fokusz));
    };
  });
}

// What a run made: its invoices with their lines and fee rows.
void takaritas() {
  Lekerdezes q(MainConnection);
  const QString sajat = QStringLiteral("(select id from bejovoszamla where szamlaszam like 'BENCH-BEJ%')");
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus = 'B' and tetelsorid in (select id from "
                           "bejovoszamlatetel where fejid in ") +
            sajat + QLatin1Char(')'));
  q.ExecSQL(QStringLiteral("delete from bejovoszamlatetel where fejid in ") + sajat);
  q.ExecSQL(QStringLiteral("delete from bejovoszamla where szamlaszam like 'BENCH-BEJ%'"));
  q.ExecSQL(QStringLiteral("vacuum (analyze) bejovoszamla, bejovoszamlatetel, termekdij_szamla"));
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    Ismetlesek(benchmark::RegisterBenchmark("BejovoszamlaVeglegesMentes/100_sor", VeglegesMentes100Sor), 50);
  });
}
