// Benchmark of the EKÁER export on the large company (see README.md): the
// lines of 100 delivery notes (1,000 rows, each given a tariff number on the
// first run) collected into the working table with their FIFO purchase
// prices, as "Rendben" builds it before the file is written; and "Rendben"
// over the generator's notes of the newest year and over all of them (their
// lines given a tariff number on the first run), priced by the notes' own
// unit prices, with its spreadsheet or XML file (counters as FajlMeres).
//   lomvara_ekaerfeladas_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "bench/benchfuttatas.h"
#include "platform/db/lekerdezes.h"
#include "sales/ekaerfeladas.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

constexpr int kSzallitolevelEgysegar = 4;  // "szállítólevél egységár"

// "(id,...)" of the notes the query selects (their ids); their lines get a
// tariff number.
QString szallitolevelek(const QString& azonositok) {
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select string_agg(id::text, ',') ids from (") + azonositok + QStringLiteral(") s"));
    const QString lista = QLatin1Char('(') + q.AsString(QStringLiteral("ids")) + QLatin1Char(')');
    q.ExecSQL(QStringLiteral("update biztetel set vtsz='8471 30 00' where fejtipus='Z' and fejid in ") + lista +
              QStringLiteral(" and coalesce(vtsz,'')<>'8471 30 00'"));
    return lista;
  } catch (const AdatbazisHiba& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return QString();
  }
}

void Ekaer(benchmark::State& state, const QString& lista) {
  int sorok = 0;
  for (auto _ : state) {
    TEkaerFeladasForm ablak;
    ablak.ForrasIDLista = lista;
    ablak.ComboBeszarCalc->setCurrentIndex(1);
    if (!ablak.GenerateQuery())
      state.SkipWithError("the query failed");
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) db from tempekaer"));
    sorok = q.AsInteger(QStringLiteral("db"));
  }
  state.counters["sorok"] = sorok;
}

// The lines of the notes with their cells as the file has them, priced by
// the notes' unit prices (the bare path's query): the cells, then the rest.
QString evesSorok(const QString& lista, const QString& cellak) {
  return QStringLiteral("select ") + cellak +
         QStringLiteral(" from biztetel bt join szallitolevel sz on sz.id=bt.fejid where bt.fejtipus='Z' and "
                        "char_length(rtrim(bt.vtsz))>3 and bt.fejid in ") +
         lista + QStringLiteral(" order by bt.datum,lower(sz.bizonylatszam::text),bt.id");
}

// The bare path of the spreadsheet: its thirteen cells from the lines.
qint64 csupaszMunkalap(const QString& fajl, const QString& lista) {
  const QString ar = QStringLiteral("round(bt.egysegarnetto::numeric,%1)").arg(Foablak().FoDevizaEgysegarTizedes);
  return CsupaszMunkalap(fajl, evesSorok(lista, QStringLiteral("bt.datum,sz.bizonylatszam,sz.ugyfelnev,bt.termekid,"
                                                               "bt.termekkod,bt.cikkszam,bt.termeknev,bt.vtsz,"
                                                               "bt.mennyiseg,bt.mee,") +
                                                    ar + QStringLiteral(",round(bt.mennyiseg::numeric*") + ar +
                                                    QStringLiteral(",0),bt.mennyiseg*bt.suly")));
}

// The bare path of the XML: each line's item with its five texts, CR LF,
// in ISO-8859-2.
qint64 csupaszXml(const QString& fajl, const QString& lista) {
  const QString ar = QStringLiteral("round(bt.egysegarnetto::numeric,%1)").arg(Foablak().FoDevizaEgysegarTizedes);
  const QString sql = evesSorok(lista, QStringLiteral("regexp_replace(bt.vtsz,'[^0-9]','','g'),btrim(bt.termeknev),"
                                                      "round((bt.mennyiseg*bt.suly)::numeric)::bigint,round(bt.mennyiseg::numeric*") +
                                           ar + QStringLiteral(")::bigint,btrim(bt.cikkszam)"));
  static const char* const elemek[] = {"productVtsz", "productName", "weight", "value", "importerItemNumber"};
  return CsupaszSzovegfajl(
      fajl, sql, "<?xml version=\"1.0\" encoding=\"iso-8859-2\" ?>\r\n<Header>\r\n", "</Header>\r\n",
      [](std::vector<char>& p, const std::vector<const char*>& ertekek) {
        CsupaszHozzafuzes(p, "  <tradeCardItem>\r\n    <tradeReason>S</tradeReason>\r\n");
        for (size_t i = 0; i < 5; ++i) {
          CsupaszHozzafuzes(p, "    <");
          CsupaszHozzafuzes(p, elemek[i]);
          p.push_back('>');
          CsupaszXmlSzoveg(p, ertekek[i]);
          CsupaszHozzafuzes(p, "</");
          CsupaszHozzafuzes(p, elemek[i]);
          CsupaszHozzafuzes(p, ">\r\n");
        }
        CsupaszHozzafuzes(p, "  </tradeCardItem>\r\n");
      },
      "ISO-8859-2");
}

// "Rendben" without the dialog: the working table by the notes' unit
// prices, then the file of the format; its bare path beside it.
void EkaerFajl(benchmark::State& state, const QString& lista, bool xml) {
  TEkaerFeladasForm ablak;
  ablak.ForrasIDLista = lista;
  ablak.ComboBeszarCalc->setCurrentIndex(kSzallitolevelEgysegar);
  FajlMeres(
      state,
      [&](const QTemporaryDir& mappa) {
        const QString fajl = mappa.filePath(xml ? QStringLiteral("ekaer.xml") : QStringLiteral("ekaer.xlsx"));
        return ablak.GenerateQuery() && (xml ? ablak.XMLKeszit(fajl) : ablak.XLSKeszit(fajl)) ? QStringList{fajl}
                                                                                             : QStringList();
      },
      [&lista, xml](const QString& fajl) { return xml ? csupaszXml(fajl, lista) : csupaszMunkalap(fajl, lista); });
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) db from tempekaer"));
  state.counters["sorok"] = q.AsInteger(QStringLiteral("db"));
}

}  // namespace

int main(int argc, char** argv) {
  return NagyCegBenchProgram(argc, argv, [] {
    const QString lista = szallitolevelek(QStringLiteral("select id from szallitolevel order by id desc limit 100"));
    const QString sajat = QStringLiteral("select id from szallitolevel where bizonylatszam ~ '^SL[0-9]{7}$'");
    const QString evesLista = szallitolevelek(
        sajat + QStringLiteral(" and kelt >= make_date(%1, 1, 1) and kelt < make_date(%1 + 1, 1, 1) order by id")
                    .arg(LegujabbSzamlaEv()));
    const QString mindenLista = szallitolevelek(sajat + QStringLiteral(" order by id"));
    if (lista.size() < 3 || evesLista.size() < 3 || mindenLista.size() < 3)
      return false;
    Ismetlesek(benchmark::RegisterBenchmark("EkaerFeladas/FIFO_1000_sor", Ekaer, lista), 5);
    for (const bool xml : {false, true}) {
      const std::string nev = xml ? "EkaerFeladas/xml" : "EkaerFeladas/xlsx";
      Ismetlesek(benchmark::RegisterBenchmark((nev + "_ev").c_str(), EkaerFajl, evesLista, xml), 3);
      Ismetlesek(benchmark::RegisterBenchmark((nev + "_minden").c_str(), EkaerFajl, mindenLista, xml), 3);
    }
    return true;
  });
}
