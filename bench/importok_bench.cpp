// Benchmarks of the spreadsheet imports on the large company (see
// README.md): a 10,000-row product workbook checked and written by the
// product import, and a 2,000-row bank statement checked and imported. Each
// run happens inside a transaction that is rolled back, so the company stays
// as generated.
//   lomvara_importok_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "finance/kiegyenlitimport.h"
#include "imports/termekimport.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/felulet.h"

namespace {

// Questions answered Yes, messages kept quiet: the wizards run unattended.
class IgenFelulet : public FeluletKezelo {
 public:
  void uzenet(UzenetFajta, const QString&, const QString&) override {}
  QMessageBox::StandardButton kerdes(const QString&, const QString&, QMessageBox::StandardButtons,
                                     QMessageBox::StandardButton) override {
    return QMessageBox::Yes;
  }
  int modal(QDialog*) override { return 0; }
  QString fajlMegnyitas(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
  QString fajlMentes(QWidget*, const QString&, const QString&, const QString&) override { return QString(); }
  QString mappaValasztas(QWidget*, const QString&, const QString&) override { return QString(); }
};

QString munkafuzet(const QTemporaryDir& mappa, const QString& nev, const QList<QVariantList>& sorok) {
  XlsxIro x;
  x.Munkalap(QStringLiteral("Munka1"));
  for (int s = 0; s < sorok.size(); ++s)
    for (int o = 0; o < sorok[s].size(); ++o)
      x.Ertek(s, o, sorok[s][o]);
  const QString fajl = mappa.filePath(nev);
  x.Mentes(fajl);
  return fajl;
}

// The work inside a transaction that is rolled back.
template <typename F>
void visszavonva(F munka) {
  QSqlDatabase db = Kapcsolat(MainConnection);
  db.transaction();
  munka();
  db.rollback();
}

void TermekImport(benchmark::State& state, const QString& fajl, int sorok) {
  int irt = 0;
  for (auto _ : state) {
    visszavonva([&] {
      TTermekImportForm w;
      w.show();
      w.FajlNev->setText(fajl);
      w.EditInduloSor->setText(QStringLiteral("1"));
      w.EditZaroSor->setText(QString::number(sorok));
      w.TovabbBtnClick();
      for (const auto& [mezo, betu] : {std::pair{"Megnevezes", "A"}, std::pair{"Termekkod", "B"},
                                       std::pair{"Mee", "C"}, std::pair{"Ear1", "D"}, std::pair{"Afakulcs", "E"},
                                       std::pair{"Csoport1", "F"}})
        w.Oszlop(QString::fromLatin1(mezo))->setCurrentText(QString::fromLatin1(betu));
      w.TovabbBtnClick();
      irt = w.SorokSzama();
      w.TovabbBtnClick();
      if (w.result() != QDialog::Accepted)
        state.SkipWithError("the write failed");
    });
  }
  state.counters["sorok"] = irt;
}

void KivonatImport(benchmark::State& state, const QString& fajl, int sorok) {
  for (auto _ : state) {
    visszavonva([&] {
      // The generated invoices are in "HUF", which the company's currencies
      // lack: the statement import finds an invoice with its currency's
      // decimals.
      state.PauseTiming();
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into devizanem (megnevezes) select 'HUF' where not exists "
                                  "(select 1 from devizanem where megnevezes = 'HUF')"));
      state.ResumeTiming();
      TKiegyenlitImportForm w;
      w.show();
      w.FajlNev->setText(fajl);
      w.EditInduloSor->setText(QStringLiteral("1"));
      w.EditZaroSor->setText(QString::number(sorok));
      w.TovabbBtnClick();
      w.Oszlop(QStringLiteral("Kozlemeny"))->setCurrentText(QStringLiteral("A"));
      w.Oszlop(QStringLiteral("Osszeg"))->setCurrentText(QStringLiteral("B"));
      w.TovabbBtnClick();
      if (!w.Importalva)
        state.SkipWithError("nothing was settled");
    });
  }
  state.counters["sorok"] = sorok;
}

}  // namespace

int main(int argc, char** argv) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa())
    return 1;
  IgenFelulet felulet;
  FeluletKezeloBeallitas(&felulet);
  QTemporaryDir mappa;
  constexpr int kTermekek = 10000;
  QList<QVariantList> termekek;
  for (int i = 1; i <= kTermekek; ++i)
    termekek << QVariantList{QStringLiteral("Import termék %1").arg(i), QStringLiteral("IMP-%1").arg(i),
                             QStringLiteral("db"), 100 + i % 900, QStringLiteral("27%"),
                             QStringLiteral("Importcsoport %1").arg(i % 20)};
  constexpr int kAtutalasok = 2000;
  QList<QVariantList> kivonat;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select SZAMLASZAM from SZAMLA order by ID desc limit ") + QString::number(kAtutalasok));
       !q.Eof(); q.Next())
    kivonat << QVariantList{QStringLiteral("átutalás ") + q.AsString(QStringLiteral("SZAMLASZAM")), 1000};
  q.Close();
  Ismetlesek(benchmark::RegisterBenchmark("TermekImport/10000", TermekImport,
                                          munkafuzet(mappa, QStringLiteral("termekek.xlsx"), termekek), kTermekek),
             3);
  Ismetlesek(benchmark::RegisterBenchmark("KivonatImport/2000", KivonatImport,
                                          munkafuzet(mappa, QStringLiteral("kivonat.xlsx"), kivonat), kAtutalasok),
             3);
  BenchmarkokFuttatasa(argc, argv);
  FeluletKezeloBeallitas(nullptr);
  return 0;
}
