// The VAT analysis: the sums per kind and rate, the period's edges, parked
// invoices and receipt sales, the deductible share, the report and the
// spreadsheet with its formulas.
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "finance/afaanal.h"
#include "platform/report/riportoldal.h"
#include "platform/report/szamformatum.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "tests/penz/penzteszt.h"


namespace {

class AfaanalTeszt : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    Urites({QStringLiteral("SZAMLA"), QStringLiteral("BIZTETEL"), QStringLiteral("BEJOVOSZAMLA"),
            QStringLiteral("BEJOVOSZAMLATETEL")});
    Sql(MainConnection, QStringLiteral("update devizanem set tizedesresz=2 where id=1"));
    afa27 = SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where kulcs=27"));
    afa5 = SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where kulcs=5"));
    RiportElonezet() = [this](Riport& r, int) {
      dokumentum = r.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    AfaanalFajlMegnyitas() = [](const QString&) {};
    PenzTeszt::TearDown();
  }

  void kimeno(const QString& tipusinfo, const QDateTime& teljesites, double arfolyam, int afakod, double netto,
              double afa) {
    const int id = Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("A-%1").arg(++szamlak)},
                                                       {QStringLiteral("TIPUSINFO"), tipusinfo},
                                                       {QStringLiteral("TELJESITES"), teljesites},
                                                       {QStringLiteral("ARFOLYAM"), arfolyam},
                                                       {QStringLiteral("FIZMODKOD"), 1}});
    Beszuras(QStringLiteral("BIZTETEL"), {{QStringLiteral("FEJTIPUS"), QStringLiteral("S")},
                                          {QStringLiteral("FEJID"), id},
                                          {QStringLiteral("AFAKOD"), afakod},
                                          {QStringLiteral("NETTO"), netto},
                                          {QStringLiteral("AFA"), afa},
                                          {QStringLiteral("BRUTTO"), netto + afa}});
  }
  void bejovo(const QDateTime& teljesites, double netto, double afa, double levonhato) {
    const int id = Beszuras(QStringLiteral("BEJOVOSZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("B-%1").arg(++szamlak)},
                                                             {QStringLiteral("TELJESITES"), teljesites},
                                                             {QStringLiteral("ARFOLYAM"), 1.0},
                                                             {QStringLiteral("FIZMODKOD"), 2}});
    Beszuras(QStringLiteral("BEJOVOSZAMLATETEL"), {{QStringLiteral("FEJID"), id},
                                                   {QStringLiteral("AFAKOD"), afa27},
                                                   {QStringLiteral("NETTO"), netto},
                                                   {QStringLiteral("AFA"), afa},
                                                   {QStringLiteral("BRUTTO"), netto + afa},
                                                   {QStringLiteral("SZAZALEKBANLEVONHATO"), levonhato}});
  }
  // March: two outgoing invoices at 27 % (one in euro, on the last day in
  // the afternoon), a receipt sale at 5 %, a parked invoice and one of
  // April; an incoming invoice with half its VAT deductible. May: only an
  // incoming invoice.
  void adatok() {
    kimeno(QStringLiteral("G"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)), 1, afa27, 1000, 270);
    kimeno(QStringLiteral("G"), QDateTime(QDate(2024, 3, 31), QTime(15, 30)), 400, afa27, 10.01, 2.7);
    kimeno(QStringLiteral("E"), QDateTime(QDate(2024, 3, 15), QTime(9, 0)), 1, afa5, 100, 5);
    kimeno(QStringLiteral("F"), QDateTime(QDate(2024, 3, 15), QTime(9, 0)), 1, afa27, 5000, 1350);
    kimeno(QStringLiteral("G"), QDateTime(QDate(2024, 4, 1), QTime(0, 0)), 1, afa27, 7000, 1890);
    bejovo(QDateTime(QDate(2024, 3, 10), QTime(0, 0)), 2000, 540.03, 50);
    bejovo(QDateTime(QDate(2024, 5, 10), QTime(0, 0)), 300, 81, 100);
  }

  // Runs the window over the period; the handler may change it first.
  void futtatas(const QDate& tol, const QDate& ig, const std::function<void(TAfaanalForm*)>& elotte = {}) {
    Ui().ablakok[QStringLiteral("TAfaanalForm")] = [&](QDialog* d) {
      auto* a = static_cast<TAfaanalForm*>(d);
      a->teljesitestol->setDate(tol);
      a->teljesitesig->setDate(ig);
      if (elotte)
        elotte(a);
      a->RendbenBtnClick();
      return int(QDialog::Rejected);
    };
    TAfaanalForm ablak;
    ModalMutat(&ablak);
  }

  QString szoveg(const QString& nev) const {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == nev)
          l << e.szoveg;
    return l.join(QLatin1Char('|'));
  }

  int afa27 = 0, afa5 = 0, szamlak = 0;
  RiportDokumentum dokumentum;
};

// Every cell of the first sheet: "A1=value" or "C5==SUM(...)", with
// " b" for bold and " 12" for a font size of its own.
QStringList cellak(const QString& fajl) {
  const QString script = QStringLiteral(R"(
import sys, zipfile, xml.etree.ElementTree as ET
m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
z = zipfile.ZipFile(sys.argv[1])
st = ET.fromstring(z.read('xl/styles.xml'))
fonts = [(f.find(m + 'b') is not None, f.find(m + 'sz').get('val')) for f in st.find(m + 'fonts')]
xfs = [int(x.get('fontId', '0')) for x in st.find(m + 'cellXfs')]
try:
    shared = [''.join(t.text or '' for t in si.iter(m + 't')) for si in ET.fromstring(z.read('xl/sharedStrings.xml'))]
except KeyError:
    shared = []
for c in ET.fromstring(z.read('xl/worksheets/sheet1.xml')).iter(m + 'c'):
    f, v = c.find(m + 'f'), c.find(m + 'v')
    if f is not None: val = '=' + f.text
    elif c.get('t') == 'inlineStr': val = ''.join(t.text or '' for t in c.iter(m + 't'))
    elif v is None: continue
    elif c.get('t') == 's': val = shared[int(v.text)]
    else: val = v.text
    bold, sz = fonts[xfs[int(c.get('s', '0'))]]
    print(c.get('r') + '=' + val + (' b' if bold else '') + ('' if sz == '11' else ' ' + sz))
)");
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

// Payable first, per rate: the euro item converted before rounding, the
// receipt sale counted, the parked invoice and April left out, the last day
// counted whatever its time; the incoming item adds half its VAT but its
// full net and gross.
TEST_F(AfaanalTeszt, SumsPerKindAndRate) {
  adatok();
  TAfaanalForm ablak;
  ablak.teljesitestol->setDate(QDate(2024, 3, 1));
  ablak.teljesitesig->setDate(QDate(2024, 3, 31));
  const RiportAdatok sorok = RiportLekerdezes(ablak.GenerateQuery());
  QStringList l;
  for (int s = 0; s < sorok.SorSzam(); ++s) {
    QStringList sor;
    for (const char* mezo : {"TIPUS", "KULCS", "SUMNETTO", "SUMAFA", "SUMBRUTTO"})
      sor << QString::number(sorok.Ertek(s, QString::fromLatin1(mezo)).toDouble(), 'f', 2);
    sor[0] = sorok.Ertek(s, QStringLiteral("TIPUS")).toString();
    l << sor.join(QLatin1Char(' '));
  }
  EXPECT_EQ(l, (QStringList{QStringLiteral("K 27.00 5004.00 1350.00 6354.00"),
                            QStringLiteral("K 5.00 100.00 5.00 105.00"),
                            QStringLiteral("B 27.00 2000.00 270.00 2540.00")}));
  EXPECT_FALSE(ablak.Szurt);
}

// The report: group titles, group totals and the balance; with only
// incoming invoices a single group and a negative balance.
TEST_F(AfaanalTeszt, ReportGroupsAndBalance) {
  adatok();
  futtatas(QDate(2024, 3, 1), QDate(2024, 3, 31));
  EXPECT_EQ(szoveg(QStringLiteral("CsoportCim")), QStringLiteral("FIZETENDŐ ÁFA:|LEVONHATÓ ÁFA:"));
  const auto osszeg = [](double v) { return SzamMaszkkal(v, QStringLiteral("#,###0")); };
  EXPECT_EQ(szoveg(QStringLiteral("OsszesenSUMAFA")), osszeg(1355) + QStringLiteral("|270"));
  EXPECT_EQ(szoveg(QStringLiteral("VegosszesenSUMNETTO")), osszeg(3104));
  EXPECT_EQ(szoveg(QStringLiteral("VegosszesenSUMAFA")), osszeg(1085));
  EXPECT_EQ(szoveg(QStringLiteral("Darab")), QStringLiteral("( 2024.03.01. - 2024.03.31. )"));

  futtatas(QDate(2024, 5, 1), QDate(2024, 5, 31));
  EXPECT_EQ(szoveg(QStringLiteral("CsoportCim")), QStringLiteral("LEVONHATÓ ÁFA:"));
  EXPECT_EQ(szoveg(QStringLiteral("VegosszesenSUMAFA")), SzamMaszkkal(-81, QStringLiteral("#,###0")));

  // A payment method ticked limits both halves: nothing of May is paid in cash.
  Ui().uzenetek.clear();
  futtatas(QDate(2024, 5, 1), QDate(2024, 5, 31), [](TAfaanalForm* a) {
    for (int i = 0; i < a->FizmodCLB->count(); ++i)
      if (a->FizmodCLB->item(i)->text() == QStringLiteral("készpénz"))
        a->FizmodCLB->item(i)->setCheckState(Qt::Checked);
  });
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs a szűrési feltételeknek megfelelő adat!")});
}

TEST_F(AfaanalTeszt, EmptyDatesAreRefused) {
  for (bool kezdo : {true, false}) {
    Ui().uzenetek.clear();
    futtatas(QDate(2024, 3, 1), QDate(2024, 3, 31),
             [kezdo](TAfaanalForm* a) { (kezdo ? a->teljesitestol : a->teljesitesig)->Urites(); });
    EXPECT_EQ(Ui().szovegek(), QStringList{kezdo ? QStringLiteral("Kérem, adja meg a listázni kívánt időszak kezdő dátumát!")
                                                 : QStringLiteral("Kérem, adja meg a listázni kívánt időszak záró dátumát!")});
  }
}

// The sheet: the period, each group with its title (bold, 12), heads, rows
// and SUM formulas, and the balance formulas between the groups' totals; a
// missing group's total is row 1. The file opens after writing; a folder in
// its place gives the save message and opens nothing.
TEST_F(AfaanalTeszt, SpreadsheetWithFormulas) {
  adatok();
  QTemporaryDir mappa;
  QStringList megnyitott;
  AfaanalFajlMegnyitas() = [&](const QString& f) { megnyitott << f; };
  const QString fajl = mappa.filePath(QStringLiteral("afa.xlsx"));
  Ui().fajlValaszok = {fajl};
  futtatas(QDate(2024, 3, 1), QDate(2024, 3, 31), [](TAfaanalForm* a) { a->RBExcel->setChecked(true); });
  EXPECT_EQ(megnyitott, QStringList{fajl});
  const QStringList c = cellak(fajl);
  for (const char* vart :
       {"A1=Időszak: 2024.03.01. - 2024.03.31.", "A3=FIZETENDŐ ÁFA: b 12", "A4=ÁFA kulcs neve b", "E4=Bruttó b",
        "C5=5004", "C6=100", "A7=ÖSSZESEN: b", "C7==SUM(C5:C6) b", "A9=LEVONHATÓ ÁFA: b 12", "D11=270",
        "D12==SUM(D11:D11) b", "A14=VÉGÖSSZESEN: b 12", "E14==E7-E12 b", "A15=(Fizetendő ÁFA - Levonható ÁFA) 8"})
    EXPECT_TRUE(c.contains(QString::fromUtf8(vart))) << vart << "\n" << c.join(QLatin1Char('\n')).toStdString();

  Ui().fajlValaszok = {fajl};
  futtatas(QDate(2024, 5, 1), QDate(2024, 5, 31), [](TAfaanalForm* a) { a->RBExcel->setChecked(true); });
  const QStringList b = cellak(fajl);
  EXPECT_TRUE(b.contains(QStringLiteral("D8==D1-D6 b"))) << b.join(QLatin1Char('\n')).toStdString();

  megnyitott.clear();
  Ui().uzenetek.clear();
  ASSERT_TRUE(QDir(mappa.path()).mkdir(QStringLiteral("mappa.xlsx")));
  Ui().fajlValaszok = {mappa.filePath(QStringLiteral("mappa.xlsx"))};
  futtatas(QDate(2024, 3, 1), QDate(2024, 3, 31), [](TAfaanalForm* a) { a->RBExcel->setChecked(true); });
  EXPECT_TRUE(megnyitott.isEmpty());
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().value(0).startsWith(QStringLiteral("Az Excel fájl mentése nem sikerült!")) ||
              Ui().szovegek().value(0) == QStringLiteral("Hiba történt az Excel fájl elkészítése közben!"));
}
