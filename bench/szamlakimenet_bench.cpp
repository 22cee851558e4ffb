// Benchmarks of a 200-line invoice's outputs on the large company (see
// README.md): the invoice data document of the online invoice interface,
// and the invoice print into a PDF file.
//   lomvara_szamlakimenet_bench [Google Benchmark flags]
// The invoice a run makes is removed at its end. With LOMVARA_BENCH_XML_DIR
// set, the document is kept in that folder ("SZLA-BENCH_200.xml") for a
// comparison of two builds.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "bench/benchmentes.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "invoices/szamlanyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/szamlaadat.h"

namespace {

const QString kSzam = QStringLiteral("BENCH/200");
constexpr int kSorok = 200;
int g_szamlaId = 0;

void takaritas() {
  Lekerdezes q(MainConnection);
  BenchSajatBizonylatokTorlese(q, QStringLiteral("szamla"), QStringLiteral("S"),
                               QStringLiteral("szamlaszam = '%1'").arg(kSzam));
}

// A reported forint invoice of 200 lines of the company's products, with
// notes on every tenth line, and its address row in parts.
int szamla() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral(
             "insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, ugyfelnev, "
             "ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, tizedesbeallitasok, nyelvelso, "
             "nyelvmasod, devizanem, arfolyam, tipusinfo, navstatus, netto, afa, brutto, fizetendo) "
             "select ?, 2026, 200, 'Bench Kft', '1011 Budapest' || chr(13) || chr(10) || 'Fő utca 1.' || chr(13) || "
             "chr(10) || 'Adószám: 12345676-2-42', 'Vevő Kft', '2000 Szentendre' || chr(13) || chr(10) || 'Fő tér 2.' "
             "|| chr(13) || chr(10) || 'Adószám: 23456787-2-13', fm.id, fm.megnevezes, date '2026-03-05', "
             "date '2026-03-05', date '2026-03-13', '2222', 1, 1, 'HUF', 1, 'G', 1, 0, 0, 0, 0 "
             "from fizmod fm where fm.megnevezes = 'átutalás' returning id"),
         {kSzam});
  const int id = q.AsInteger(QStringLiteral("id"));
  q.ExecSQL(QStringLiteral("insert into cimbontas (fejid, fejtipus, kialladatok, kiall_orszag, kiall_irsz, kiall_varos, "
                           "kiall_utca, kiall_adoszam, vevoadatok, vevo_orszag, vevo_irsz, vevo_varos, vevo_utca, "
                           "vevo_adoszam) values (?, 'S', 'T', 'Magyarország', '1011', 'Budapest', 'Fő utca 1.', "
                           "'12345676-2-42', 'T', 'Magyarország', '2000', 'Szentendre', 'Fő tér 2.', '23456787-2-13')"),
            {id});
  q.ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termekkod, termeknev, mee, "
                           "mennyiseg, egysegarnetto, origegysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, "
                           "datum, navcaseid, megjegyzes) "
                           "select 'S', ?, 1, t.id, 'T' || t.id, t.megnevezes, 'db', 1 + t.id % 7, 1000, 1000, 1270, "
                           "1000 * (1 + t.id % 7), 270 * (1 + t.id % 7), 1270 * (1 + t.id % 7), 1, localtimestamp, 0, "
                           "case when t.id % 10 = 0 then 'Szállítás a raktárba, raklapon' end "
                           "from termek t order by t.id limit ?"),
            {id, kSorok});
  q.ExecSQL(QStringLiteral("update szamla set netto = s.n, afa = s.a, brutto = s.b, fizetendo = s.b from (select "
                           "sum(netto) n, sum(afa) a, sum(brutto) b from biztetel where fejtipus = 'S' and fejid = ?) s "
                           "where id = ?"),
            {id, id});
  return id;
}

void XmlOsszeallitas(benchmark::State& state) {
  for (auto _ : state) {
    const QString muvelet = NavOnlineSzamlaXMLGenerate(g_szamlaId, kSzam, false);
    if (muvelet != QLatin1String("CREATE"))
      state.SkipWithError(muvelet.toUtf8().constData());
  }
  state.counters["kB"] = double(NavKomm().SzamlaXML.size()) / 1024.0;
}

void PdfNyomtatas(benchmark::State& state) {
  QTemporaryDir mappa;
  for (auto _ : state) {
    TSzamlaNyomtForm nyomtatas;
    if (!nyomtatas.Nyomtatas(g_szamlaId, QStringLiteral("PDFFile"), 0, QStringLiteral("szamla"), QStringLiteral("biztetel"),
                             QString(), mappa.path()))
      state.SkipWithError("the PDF was not written");
  }
  state.counters["kB"] = double(QFile(EmailPDFFajlNev()).size()) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa())
    return 1;
  // The report takes its page set-up from a printer; the bench machine may have none.
  NyomtatoTelepitve() = [] { return true; };
  takaritas();
  g_szamlaId = szamla();
  if (const QString mappa = qEnvironmentVariable("LOMVARA_BENCH_XML_DIR"); !mappa.isEmpty()) {
    RegistryIr(true, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("XML helye"), mappa);
    RegistryIr(true, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("XML delete"), QStringLiteral("0"));
  }
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaAdatXML/200_sor", XmlOsszeallitas), 50);
  Ismetlesek(benchmark::RegisterBenchmark("SzamlaNyomtatasPDF/200_sor", PdfNyomtatas), 10);
  BenchmarkokFuttatasa(argc, argv);
  takaritas();
  return 0;
}
