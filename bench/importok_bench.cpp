// Benchmarks of the spreadsheet imports on the large company (see
// README.md): a 10,000-row product workbook checked and written by the
// product import, a 2,000-row bank statement workbook and a 100,000-line
// fixed-position statement checked and imported, 2,000
// document lines read into an invoice's working tables from a workbook and
// from a data collector's text (and into a transfer's, priced at cost), and
// data collector files of 100,000 readings and of 20,000 serial numbers
// loaded and checked as stock counts. Each run happens inside a
// transaction that is rolled back, so the company stays as generated.
//   lomvara_importok_bench [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "bench/benchfuttatas.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/termekdijtetel.h"
#include "finance/kiegyenlitimport.h"
#include "imports/adatgyujto.h"
#include "imports/bizonylatxlsimport.h"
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

// A statement workbook (remittance in A, amount in B), or a text statement
// (remittance at 1-30, amount at 31-45); hand date. Counters: the
// processor time of the program and of the server's process, in seconds.
void KivonatImport(benchmark::State& state, const QString& fajl, int sorok, bool szoveges) {
  double program = 0;
  double szerver = 0;
  for (auto _ : state) {
    // The dead rows of the run before, rolled back, are gone first.
    state.PauseTiming();
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("vacuum penzmozgasok, szamla"));
    state.ResumeTiming();
    program -= ProgramProcesszorIdo();
    szerver -= SzerverProcesszorIdo();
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
      if (szoveges) {
        w.CBFixDatumSzoveg->setChecked(true);
        w.KozlemenyPozTol->setValue(1);
        w.KozlemenyPozIg->setValue(30);
        w.OsszegPozTol->setValue(31);
        w.OsszegPozIg->setValue(45);
      } else {
        w.Oszlop(QStringLiteral("Kozlemeny"))->setCurrentText(QStringLiteral("A"));
        w.Oszlop(QStringLiteral("Osszeg"))->setCurrentText(QStringLiteral("B"));
      }
      w.TovabbBtnClick();
      if (!w.Importalva)
        state.SkipWithError("nothing was settled");
    });
    program += ProgramProcesszorIdo();
    szerver += SzerverProcesszorIdo();
  }
  state.counters["sorok"] = sorok;
  state.counters["program_cpu_s"] = program;
  state.counters["szerver_cpu_s"] = szerver;
}

// An invoice's contract for the line imports: its working line and fee
// tables made anew (inside the caller's transaction), forint, the partner.
TSorImportHivas szamlaHivas(int partner) {
  SzamlaTetelMunkaTablaLetrehozas(QStringLiteral("#tempszamlatetel"), QStringLiteral("BIZTETEL"));
  TermekdijMunkaTablaLetrehozas(QStringLiteral("#tempszamlatetel_termekdij"));
  TSorImportHivas h;
  h.BizonylatNev = QStringLiteral("Számla");
  h.FejTipus = QStringLiteral("S");
  h.AdatgyujtoTipus = QStringLiteral("S");
  h.DevizaNev = QStringLiteral("HUF");
  h.TempTablaNev = QStringLiteral("#tempszamlatetel");
  h.TermekdijTablaNev = QStringLiteral("#tempszamlatetel_termekdij");
  h.PartnerID = partner;
  h.BizonylatDatum = QDate::currentDate();
  return h;
}

int tetelSzam() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from tempszamlatetel"));
  return q.AsInteger(QStringLiteral("db"));
}

void ExcelSorok(benchmark::State& state, const QString& fajl, int sorok, int partner) {
  int irt = 0;
  for (auto _ : state) {
    visszavonva([&] {
      TBizonylatXLSImportForm w;
      static_cast<TSorImportHivas&>(w) = szamlaHivas(partner);
      w.show();
      w.FajlNev->setText(fajl);
      w.EditInduloSor->setText(QStringLiteral("1"));
      w.EditZaroSor->setText(QString::number(sorok));
      w.TovabbBtnClick();
      w.TermekAzonCombo->setCurrentIndex(2);
      for (const auto& [mezo, betu] : {std::pair{"Termekkod", "A"}, std::pair{"Mennyiseg", "B"}, std::pair{"Ear", "C"},
                                       std::pair{"Kedvezmeny", "D"}})
        w.Oszlop(QString::fromLatin1(mezo))->setCurrentText(QString::fromLatin1(betu));
      w.TovabbBtnClick();
      if (w.isVisible())
        w.TovabbBtnClick();
      irt = tetelSzam();
      if (!w.Importalva)
        state.SkipWithError("nothing was written");
    });
  }
  state.counters["sorok"] = irt;
}

// The collector's text into the invoice, or into a transfer from the
// warehouse (fejTipus "W").
void AdatgyujtoBeolvasas(benchmark::State& state, const QString& szoveg, int partner, const QString& fejTipus,
                     int raktar) {
  int irt = 0;
  for (auto _ : state) {
    visszavonva([&] {
      TAdatgyujtoForm w;
      TSorImportHivas h = szamlaHivas(fejTipus == QLatin1String("S") ? partner : 0);
      h.AdatgyujtoTipus = fejTipus;
      h.RaktarID = raktar;
      static_cast<TSorImportHivas&>(w) = h;
      w.show();
      w.RBAuto->setChecked(true);
      w.Memo1->setPlainText(szoveg);
      if (!w.FeldolgozasPro())
        state.SkipWithError("the text was refused");
      irt = tetelSzam();
    });
  }
  state.counters["sorok"] = irt;
}

// A collector file loaded and checked as a stock count: the file's limits,
// the lines split, every code (or serial number) looked up at once, and the
// differences from the book stock written.
void AdatgyujtoFajl(benchmark::State& state, const QString& fajl, bool gyariszamok, int raktar) {
  int irt = 0;
  for (auto _ : state) {
    visszavonva([&] {
      state.PauseTiming();
      Lekerdezes tabla(MainConnection);
      tabla.ExecSQL(QStringLiteral("create temp table templeltartetel (like BIZTETEL including defaults including "
                                   "identity)"));
      tabla.ExecSQL(QStringLiteral("alter table templeltartetel alter column DATUM drop not null"));
      state.ResumeTiming();
      TAdatgyujtoForm w;
      TSorImportHivas h;
      h.AdatgyujtoTipus = QStringLiteral("L");
      h.FejTipus = QStringLiteral("L");
      h.TempTablaNev = QStringLiteral("#templeltartetel");
      h.RaktarID = raktar;
      h.BizonylatDatum = QDate::currentDate();
      static_cast<TSorImportHivas&>(w) = h;
      w.show();
      if (gyariszamok) {
        w.RBManual->setChecked(true);
        w.ComboSzeparator->setCurrentText(QStringLiteral("nincs"));
        w.ComboVonalkod->setCurrentIndex(0);
        w.ComboMennyiseg->setCurrentIndex(0);
        w.ComboGyariszam->setCurrentIndex(1);
      } else {
        w.RBAuto->setChecked(true);
      }
      if (!w.FajlBetoltes(fajl) || !w.FeldolgozasPro())
        state.SkipWithError("the file was refused");
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select count(*) as db from templeltartetel"));
      irt = q.AsInteger(QStringLiteral("db"));
    });
  }
  state.counters["sorok"] = irt;
}

QString szovegFajl(const QTemporaryDir& mappa, const QString& nev, const QStringList& sorok) {
  const QString fajl = mappa.filePath(nev);
  QFile f(fajl);
  f.open(QIODevice::WriteOnly);
  f.write((sorok.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
  return fajl;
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
  // The newest invoices: 2,000 in the workbook, 100,000 in the text.
  constexpr int kAtutalasok = 2000;
  constexpr int kKivonatSorok = 100000;
  QList<QVariantList> kivonat;
  QStringList kivonatSorok;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select SZAMLASZAM from SZAMLA order by ID desc limit ") + QString::number(kKivonatSorok));
       !q.Eof(); q.Next()) {
    const QString kozlemeny = QStringLiteral("átutalás ") + q.AsString(QStringLiteral("SZAMLASZAM"));
    if (kivonat.size() < kAtutalasok)
      kivonat << QVariantList{kozlemeny, 1000};
    kivonatSorok << kozlemeny.leftJustified(30) + QStringLiteral("1000,00").rightJustified(15);
  }
  q.Close();
  // Products with a code that names them alone, and a partner.
  constexpr int kSorok = 2000;
  QList<QVariantList> bizonylatSorok;
  QStringList olvasasok;
  for (q.Open(QStringLiteral("select t.TERMEKKOD from TERMEK t where t.TOROLT is null and t.KESZLETKEZELES = 'T' and "
                             "t.TERMEKKOD <> '' and not exists (select 1 from TERMEK u where u.TERMEKKOD = t.TERMEKKOD "
                             "and u.ID <> t.ID) and not exists (select 1 from TERMEK_AZONOSITOK a where a.ADAT = "
                             "t.TERMEKKOD) order by t.ID limit ") +
              QString::number(kSorok));
       !q.Eof(); q.Next()) {
    const QString kod = q.AsString(QStringLiteral("TERMEKKOD"));
    bizonylatSorok << QVariantList{kod, 1 + bizonylatSorok.size() % 5, 100 + bizonylatSorok.size() % 900,
                                   bizonylatSorok.size() % 3 * 5};
    olvasasok << kod + QLatin1Char('\t') + QString::number(1 + olvasasok.size() % 5);
  }
  q.Open(QStringLiteral("select min(ID) as ID from UGYFEL where TOROLT is null"));
  const int partner = q.AsInteger(QStringLiteral("ID"));
  q.Open(QStringLiteral("select min(ID) as ID from RAKTAR where TOROLT is null"));
  const int raktar = q.AsInteger(QStringLiteral("ID"));
  q.Close();
  Ismetlesek(benchmark::RegisterBenchmark("TermekImport/10000", TermekImport,
                                          munkafuzet(mappa, QStringLiteral("termekek.xlsx"), termekek), kTermekek),
             3);
  Ismetlesek(benchmark::RegisterBenchmark("KivonatImport/2000", KivonatImport,
                                          munkafuzet(mappa, QStringLiteral("kivonat.xlsx"), kivonat), kAtutalasok,
                                          false),
             3);
  Ismetlesek(benchmark::RegisterBenchmark("ExcelSorok/2000", ExcelSorok,
                                          munkafuzet(mappa, QStringLiteral("sorok.xlsx"), bizonylatSorok),
                                          int(bizonylatSorok.size()), partner),
             3);
  const QString szoveg = olvasasok.join(QLatin1Char('\n'));
  Ismetlesek(benchmark::RegisterBenchmark("AdatgyujtoSorok/Szamla/2000", AdatgyujtoBeolvasas, szoveg, partner,
                                          QStringLiteral("S"), 0),
             3);
  Ismetlesek(benchmark::RegisterBenchmark("AdatgyujtoSorok/Atadas/2000", AdatgyujtoBeolvasas, szoveg, partner,
                                          QStringLiteral("W"), raktar),
             3);
  // 100,000 readings of the same codes, and 20,000 serial numbers that the
  // item lines carry.
  constexpr int kFajlSorok = 100000;
  QStringList fajlSorok;
  for (int i = 0; i < kFajlSorok; ++i)
    fajlSorok << olvasasok[i % olvasasok.size()];
  constexpr int kGyariszamok = 20000;
  QStringList gyariszamok;
  for (q.Open(QStringLiteral("select distinct split_part(GYARISZAM::text, E'\\r\\n', 1) as SZAM from BIZTETEL where "
                             "GYARISZAM is not null limit ") +
              QString::number(kGyariszamok));
       !q.Eof(); q.Next())
    gyariszamok << q.AsString(QStringLiteral("SZAM"));
  q.Close();
  Ismetlesek(benchmark::RegisterBenchmark("AdatgyujtoFajl/Leltar/100000", AdatgyujtoFajl,
                                          szovegFajl(mappa, QStringLiteral("leltar.txt"), fajlSorok), false, raktar),
             3);
  Ismetlesek(benchmark::RegisterBenchmark("AdatgyujtoFajl/Gyariszamok/20000", AdatgyujtoFajl,
                                          szovegFajl(mappa, QStringLiteral("gyariszamok.txt"), gyariszamok), true, raktar),
             3);
  // Rows 1-99,999 of it: the most the wizard's row fields take.
  Ismetlesek(benchmark::RegisterBenchmark("KivonatFajl/100000", KivonatImport,
                                          szovegFajl(mappa, QStringLiteral("kivonat.txt"), kivonatSorok), 99999, true),
             3);
  BenchmarkokFuttatasa(argc, argv);
  FeluletKezeloBeallitas(nullptr);
  return 0;
}
