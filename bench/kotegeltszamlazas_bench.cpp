// Benchmark of batch invoicing on the large company (see README.md):
//   lomvara_kotegeltszamlazas_bench [Google Benchmark flags]
// The invoices a run makes are removed and their orders restored after each
// repetition.
#include <benchmark/benchmark.h>

#include <QDialog>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "invoices/kotegeltszamlazas.h"
#include "orders/megrendelesstatusz.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/felulet.h"
#include "session/adatmodul.h"

namespace {

constexpr int kRendelesek = 100;
const QString kInditas = QStringLiteral("Biztosan el kívánja indítani a számlák kötegelt kiállítását?");
const QString kFoglalasokElegtelenek = QStringLiteral("A készletfoglalások alapján");

// The console, but the run is started, the warning about other orders'
// reservations is passed and the batch window is run by its OK action; every
// other question takes No.
class KotegeltFelulet : public FeluletKezelo {
 public:
  void uzenet(UzenetFajta, const QString& szoveg, const QString& cim) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(cim), qPrintable(szoveg));
  }
  QMessageBox::StandardButton kerdes(const QString& szoveg, const QString&, QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton) override {
    if (szoveg == kInditas || szoveg.startsWith(kFoglalasokElegtelenek))
      return QMessageBox::Yes;
    std::fprintf(stderr, "kérdés (nem): %s\n", qPrintable(szoveg));
    return QMessageBox::No;
  }
  int modal(QDialog* ablak) override {
    auto* kotegelt = qobject_cast<TKotegeltSzamlazasForm*>(ablak);
    if (!kotegelt)
      return 0;
    kotegelt->show();
    kotegelt->RendbenActExecute();
    return kotegelt->result();
  }
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return QString(); }
};

KotegeltFelulet g_felulet;
QList<int> g_rendelesek;
int g_utolsoSzamla = 0;
// A company that reports online, with its billing address and tax number,
// without the taxpayer query.
BenchBeallitasok g_beallitasok({{QStringLiteral("NAVONLINE-USER"), QStringLiteral("bench")},
                                 {QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("0")},
                                 {QStringLiteral("CEG_CIM"), QStringLiteral("Fő utca 1.")},
                                 {QStringLiteral("CEG_IRSZ"), QStringLiteral("1011")},
                                 {QStringLiteral("CEG_VAROS"), QStringLiteral("Budapest")},
                                 {QStringLiteral("CEG_ADOSZAM"), QStringLiteral("12345676-2-42")}});

// Orders not invoiced, without serial, LOT or expiry products, kept as they
// are for the restore. The generated orders carry the code "HUF", which the
// batch takes for a foreign currency beside the home currency's own name: for
// the run they carry that name, and get their code back at the end.
void rendelesekValasztasa() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists bench_kotegelt_rendelesek"));
  q.ExecSQL(QStringLiteral("create table bench_kotegelt_rendelesek as select m.* from megrendeles m where "
                           "m.szamlakeszult is null and m.devizanem in ('HUF', (select megnevezes from devizanem "
                           "where id = 1)) and not exists (select 1 from megrendelestetel mt join termek t on t.id = "
                           "mt.termekid where mt.fejid = m.id and (t.gyariszamos is not null or t.lotkezeles is not "
                           "null or t.szavatossag is not null)) order by m.id limit ") +
            QString::number(kRendelesek));
  q.ExecSQL(QStringLiteral("update megrendeles set devizanem = (select megnevezes from devizanem where id = 1) "
                           "where id in (select id from bench_kotegelt_rendelesek)"));
  g_rendelesek.clear();
  for (q.Open(QStringLiteral("select id from bench_kotegelt_rendelesek order by id")); !q.Eof(); q.Next())
    g_rendelesek << q.AsInteger(QStringLiteral("id"));
  q.Open(QStringLiteral("select coalesce(max(id), 0) as id from szamla"));
  g_utolsoSzamla = q.AsInteger(QStringLiteral("id"));
}

// The run's invoices gone, its orders as they were.
void visszaallitas() {
  if (g_rendelesek.isEmpty())
    return;
  Lekerdezes q(MainConnection);
  const QString sajat = QStringLiteral("id > %1").arg(g_utolsoSzamla);
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus = 'K' and tetelsorid in (select id from "
                           "biztetel where fejtipus = 'S' and fejid in (select id from szamla where ") +
            sajat + QStringLiteral("))"));
  q.ExecSQL(QStringLiteral("delete from penzmozgasok where szamlatipus = 'K' and szamlaid in (select id from szamla where ") +
            sajat + QLatin1Char(')'));
  q.ExecSQL(QStringLiteral("delete from navlog where szamlaid in (select id from szamla where ") + sajat +
            QLatin1Char(')'));
  BenchSajatBizonylatokTorlese(q, QStringLiteral("szamla"), QStringLiteral("S"), sajat);
  q.ExecSQL(QStringLiteral("update megrendeles m set szamlakeszult = b.szamlakeszult, buildno = b.buildno, statusz = "
                           "b.statusz, foglalas = b.foglalas, elintezve = b.elintezve from bench_kotegelt_rendelesek b "
                           "where m.id = b.id"));
}

// The register's working table over the orders, the window opened by the
// register's opener and run by its OK action: checks, then every order's
// invoice built and saved through the issuing frame (its order locked and
// compared, master rows, stock, number, token, mark), the orders' status.
void KotegeltSzamlazas100Rendeles(benchmark::State& state) {
  int szamlak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    visszaallitas();
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempmegrendelesek"));
    q.ExecSQL(QStringLiteral("create temp table tempmegrendelesek as select * from megrendeles where id in (select id "
                             "from bench_kotegelt_rendelesek)"));
    state.ResumeTiming();
    TKotegeltSzamlazasNyitas nyitas;
    nyitas.RendelesIDk = g_rendelesek;
    nyitas.MegrendelesekStatuszIras = &MegrendelesekStatuszIras;
    KotegeltSzamlazasMegnyitasa(nyitas);
    state.PauseTiming();
    q.Open(QStringLiteral("select count(*) as db from szamla where id > ? and mentesazonosito is not null"),
           {g_utolsoSzamla});
    szamlak = q.AsInteger(QStringLiteral("db"));
    q.Close();
    state.ResumeTiming();
  }
  state.counters["rendelesek"] = double(g_rendelesek.size());
  state.counters["szamlak"] = szamlak;
}

void takaritas() {
  visszaallitas();
  Lekerdezes q(MainConnection);
  if (!g_rendelesek.isEmpty())
    q.ExecSQL(QStringLiteral("update megrendeles m set devizanem = b.devizanem from bench_kotegelt_rendelesek b "
                             "where m.id = b.id"));
  q.ExecSQL(QStringLiteral("drop table if exists bench_kotegelt_rendelesek"));
  g_rendelesek.clear();
  g_beallitasok.visszaallitas();
}

}  // namespace

int main(int argc, char** argv) {
  return BenchMentesProgram(argc, argv, takaritas, [] {
    FeluletKezeloBeallitas(&g_felulet);
    BenchCegnevHelyettesites();
    g_beallitasok.beallitas();
    rendelesekValasztasa();
    Ismetlesek(benchmark::RegisterBenchmark("KotegeltSzamlazas/100_rendeles", KotegeltSzamlazas100Rendeles), 5);
  });
}
