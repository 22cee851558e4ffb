/*
 * Totals net, VAT and gross per VAT rate for a period, payable from one pair of invoice tables and
 * deductible from the other, then previews the result or writes it to a spreadsheet.
 * RendbenBtnClick drives the work: it reads the ticked filters, runs the query of GenerateQuery
 * and hands the rows to Riportkeszites or ExcelExport. GenerateQuery also sets Szurt and
 * SzuroFeltetelek, which the report prints, so it must run before the report is built. Both
 * outputs tell the two groups apart by TIPUS, 'K' or 'B', and share the columns of oszlopok().
 */
#include "finance/afaanal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/ablakelemek.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szuresablakkeret.h"
#include "common/szurofeltetel.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kNyomtatas = QStringLiteral("Nyomtatás");
const QString kFizetendo = QStringLiteral("FIZETENDŐ ÁFA:");
const QString kLevonhato = QStringLiteral("LEVONHATÓ ÁFA:");
const QString kVegosszesen = QStringLiteral("VÉGÖSSZESEN:");
const QString kKulonbseg = QStringLiteral("(Fizetendő ÁFA - Levonható ÁFA)");
// The order matches columns 2 to 4 of oszlopok(); Riportkeszites relies on this when it takes the
// total of column i from index i - 2.
const QStringList kOsszegMezok{QStringLiteral("SUMNETTO"), QStringLiteral("SUMAFA"), QStringLiteral("SUMBRUTTO")};

// The home currency: its code and its line-total decimals.
std::pair<QString, int> alapDeviza() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes, tizedesresz from devizanem where id=1"));
  // Without a row of ID 1 the code is empty and two decimals are used.
  return q.Eof() ? std::pair{QString(), 2}
                 : std::pair{q.AsString(QStringLiteral("megnevezes")).trimmed(), q.AsInteger(QStringLiteral("tizedesresz"))};
}

QString idoszak(const QDate& tol, const QDate& ig) {
  return tol.toString(QStringLiteral("yyyy.MM.dd.")) + QStringLiteral(" - ") + ig.toString(QStringLiteral("yyyy.MM.dd."));
}

// Payable minus deductible of each amount.
QList<double> egyenlegek(const RiportAdatok& sorok) {
  QList<double> l(kOsszegMezok.size(), 0.0);
  for (int s = 0; s < sorok.SorSzam(); ++s) {
    // 'K' rows add and the others subtract: VAT of 270 and 50 under 'K' and 120 under 'B' gives
    // 270 + 50 - 120 = 200.
    const double elojel = sorok.Ertek(s, QStringLiteral("TIPUS")).toString() == QLatin1String("K") ? 1 : -1;
    for (int i = 0; i < kOsszegMezok.size(); ++i)
      l[i] += elojel * sorok.Ertek(s, kOsszegMezok[i]).toDouble();
  }
  return l;
}

// The positions are fixed points for both outputs: amounts start at index 2, and the spreadsheet
// formulas address them as C, D and E. A new or moved column means changing those loops too. The
// mask has no decimals because the query rounds the sums to whole numbers.
QList<TListaOszlop> oszlopok() {
  const QString maszk = SzamMaszk(0);
  return {{QStringLiteral("ÁFA kulcs neve"), 60, QStringLiteral("HOSSZUNEV")},
          {QStringLiteral("ÁFA %"), 20, QStringLiteral("KULCS"), {}, {}, Qt::AlignRight},
          {QStringLiteral("Nettó"), 35, QStringLiteral("SUMNETTO"), {}, maszk, Qt::AlignRight},
          {QStringLiteral("ÁFA"), 35, QStringLiteral("SUMAFA"), {}, maszk, Qt::AlignRight},
          {QStringLiteral("Bruttó"), 35, QStringLiteral("SUMBRUTTO"), {}, maszk, Qt::AlignRight}};
}

}  // namespace

// Returns a reference to one static function object, so assigning to the result replaces how
// exported files are opened for the rest of the run.
std::function<void(const QString&)>& AfaanalFajlMegnyitas() {
  static std::function<void(const QString&)> f = [](const QString& fajl) { FajlMegnyitas(fajl); };
  return f;
}

TAfaanalForm::TAfaanalForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("AfaanalForm"));
  setWindowTitle(QStringLiteral("Egyszerűsített ÁFA-analitika"));
  felepites();
  BeviteliAblak(RendbenBtn);
}

void TAfaanalForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* felso = new QGridLayout;
  felso->addWidget(new QLabel(QStringLiteral("Időszak:"), this), 0, 0);
  teljesitestol = UjDatumMezo(this, QStringLiteral("teljesitestol"), true);
  teljesitesig = UjDatumMezo(this, QStringLiteral("teljesitesig"), true);
  felso->addLayout(IdoszakSor(this, teljesitestol, teljesitesig, QStringLiteral("IdoszakBtn"), IdoszakBtn), 0, 1);
  felso->addWidget(new QLabel(QStringLiteral("Kimutatás megtekintése:"), this), 1, 0);
  RBElokep = new QRadioButton(QStringLiteral("Képernyőn"), this);
  RBElokep->setObjectName(QStringLiteral("RBElokep"));
  RBExcel = new QRadioButton(QStringLiteral("Excel állományban"), this);
  RBExcel->setObjectName(QStringLiteral("RBExcel"));
  auto* csoport = new QButtonGroup(this);
  csoport->addButton(RBElokep);
  csoport->addButton(RBExcel);
  auto* kimenet = new QHBoxLayout;
  kimenet->addWidget(RBElokep);
  kimenet->addWidget(RBExcel);
  kimenet->addStretch(1);
  felso->addLayout(kimenet, 1, 1);
  CBDatum = new QCheckBox(QStringLiteral("Lista dátumának megjelenítése"), this);
  CBDatum->setObjectName(QStringLiteral("CBDatum"));
  felso->addWidget(CBDatum, 2, 1);
  fo->addLayout(felso);
  auto* listak = new QHBoxLayout;
  listak->addWidget(CheckListaDoboz(this, QStringLiteral("Pénznem"), QStringLiteral("DevizanemCLB"), DevizanemCLB));
  listak->addWidget(CheckListaDoboz(this, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), AfakulcsCLB));
  listak->addWidget(CheckListaDoboz(this, QStringLiteral("Fizetési módok"), QStringLiteral("FizmodCLB"), FizmodCLB));
  fo->addLayout(listak, 1);
  MentesMegseSugoSor(this, fo, RendbenBtn, MegseBtn, QStringLiteral("afaanal.htm"), [this] { RendbenBtnClick(); });
  RendbenBtn->setText(QStringLiteral("&Rendben"));
}

void TAfaanalForm::ElsoMegjelenes() {
  // Currencies use their name as the key because GenerateQuery compares it with sz.devizanem; the
  // other two lists are keyed by id.
  CsoportListaBetoltes(QStringLiteral("devizanem"), QString(), QStringLiteral("megnevezes"), QStringLiteral("megnevezes"),
                       QStringLiteral("megnevezes"), m_devizanemek, *DevizanemCLB, false);
  CsoportListaBetoltes(QStringLiteral("afakulcs"), QStringLiteral("torolt is null"), QStringLiteral("kulcs desc, hosszunev"),
                       QStringLiteral("id"), QStringLiteral("hosszunev"), m_afakulcsok, *AfakulcsCLB, false);
  CsoportListaBetoltes(QStringLiteral("fizmod"), QStringLiteral("torolt is null"), QStringLiteral("megnevezes"),
                       QStringLiteral("id"), QStringLiteral("megnevezes"), m_fizmodok, *FizmodCLB, false);
  // Any stored value except "0" ticks the box, and any output except "Excel" selects the screen,
  // so an unexpected value falls back to these choices.
  CBDatum->setChecked(RegistryOlvas(true, kNyomtatas, QStringLiteral("ÁFAanalitika_dátum"), QStringLiteral("1")) !=
                      QLatin1String("0"));
  (RegistryOlvas(true, kNyomtatas, QStringLiteral("ÁFAanalitika_output"), QStringLiteral("Screen")) ==
           QLatin1String("Excel")
       ? RBExcel
       : RBElokep)
      ->setChecked(true);
  QDate tol, ig;
  // The date fields are set only when a period was obtained; otherwise they keep what they hold.
  if (KimutatasIdoszak(tol, ig)) {
    teljesitestol->setDate(tol);
    teljesitesig->setDate(ig);
  }
  teljesitestol->setFocus();
}

// Builds one select with a row per group and VAT rate. The filter text is shared by both halves of
// the UNION, which works only while both name their header table sz and their line table szt.
QString TAfaanalForm::GenerateQuery() {
  // These decimals round the lines of the 'K' half; the 'B' half uses two.
  const int r = alapDeviza().second;
  QStringList feltetelek;
  // The list is a member that outlives one run, so the descriptions of the previous run are
  // emptied first.
  SzuroFeltetelek.clear();
  Szurt = CsoportSzures(feltetelek, SzuroFeltetelek, m_devizanemek, QStringLiteral("sz.devizanem"),
                        QStringLiteral("a számlák pénzneme"));
  // CsoportSzures stands left of || on purpose: with Szurt first, an earlier active filter would
  // short-circuit the call and this condition would be missing from the query.
  Szurt = CsoportSzures(feltetelek, SzuroFeltetelek, m_afakulcsok, QStringLiteral("szt.afakod"),
                        QStringLiteral("az ÁFA kulcs")) || Szurt;
  Szurt = CsoportSzures(feltetelek, SzuroFeltetelek, m_fizmodok, QStringLiteral("sz.fizmodkod"),
                        QStringLiteral("a fizetési mód")) || Szurt;
  SzuresLeirasLezaras(SzuroFeltetelek);
  // Both dates inclusive, whatever time of day is stored.
  const QString datumok = QStringLiteral("AND sz.teljesites>=") + SQLDatum(teljesitestol->date()) +
                          QStringLiteral(" AND sz.teljesites<") + SQLDatum(teljesitesig->date().addDays(1)) +
                          QLatin1Char(' ') + feltetelek.join(QLatin1Char(' '));
  const QString csoport = QStringLiteral(" group by szt.afakod,a.hosszunev,a.kulcs ");
  // Each line is converted and rounded before summing, and the sum is then rounded to a whole
  // number. With 0 decimals two lines of 10.4 give 10 + 10 = 20, while rounding only the sum of
  // 20.8 would give 21.
  const auto osszeg = [](const QString& kifejezes, int tizedes, const char* nev) {
    return QStringLiteral("round(sum(round((") + kifejezes + QStringLiteral(")::numeric,") + QString::number(tizedes) +
           QStringLiteral(")),0) ") + QString::fromLatin1(nev);
  };
  // The constant tipus and the grouped afakod make each row distinct, so UNION drops none.
  // Descending tipus puts 'K' before 'B', which also keeps each group's rows together for the
  // report. In the 'B' half the VAT is weighted by szazalekbanlevonho, while net and gross are
  // summed in full.
  return QStringLiteral("select 'K'::text tipus,szt.afakod,a.hosszunev::text hosszunev,a.kulcs,") +
         osszeg(QStringLiteral("szt.netto*sz.arfolyam"), r, "sumnetto") + QLatin1Char(',') +
         osszeg(QStringLiteral("szt.afa*sz.arfolyam"), r, "sumafa") + QLatin1Char(',') +
         osszeg(QStringLiteral("szt.brutto*sz.arfolyam"), r, "sumbrutto") +
         QStringLiteral(" from biztetel szt, szamla sz, afakulcs a where sz.id=szt.fejid and szt.fejtipus='S' "
                        "and sz.tipusinfo<>'F' and szt.afakod=a.id ") +
         datumok + csoport + QStringLiteral("UNION ") +
         QStringLiteral("select 'B'::text tipus,szt.afakod,a.hosszunev::text hosszunev,a.kulcs,") +
         osszeg(QStringLiteral("szt.netto*sz.arfolyam"), 2, "sumnetto") + QLatin1Char(',') +
         osszeg(QStringLiteral("szt.afa*sz.arfolyam*(szt.szazalekbanlevonhato/100)"), 2, "sumafa") +
         QLatin1Char(',') + osszeg(QStringLiteral("szt.brutto*sz.arfolyam"), 2, "sumbrutto") +
         QStringLiteral(" from bejovoszamlatetel szt, bejovoszamla sz, afakulcs a where sz.id=szt.fejid "
                        "and szt.afakod=a.id ") +
         datumok + csoport + QStringLiteral("order by tipus desc, kulcs desc, hosszunev");
}

void TAfaanalForm::RendbenBtnClick() {
  // An override cursor means that some work is still running, so a further click is ignored.
  if (QApplication::overrideCursor() || !MentesJogos())
    return;
  // The start date is checked first; the first empty field gets its own message and the focus, and
  // nothing is queried.
  for (DatumMezo* d : {teljesitestol, teljesitesig})
    if (d->Ures()) {
      FigyelmeztetoUzenet(d == teljesitestol
                              ? QStringLiteral("Kérem, adja meg a listázni kívánt időszak kezdő dátumát!")
                              : QStringLiteral("Kérem, adja meg a listázni kívánt időszak záró dátumát!"));
      d->setFocus();
      return;
    }
  // Copies the ticks from the list boxes into the members that GenerateQuery filters by; without
  // this the query would not follow what the user sees ticked.
  CsoportKijelolesOlvasas(m_devizanemek, *DevizanemCLB);
  CsoportKijelolesOlvasas(m_afakulcsok, *AfakulcsCLB);
  CsoportKijelolesOlvasas(m_fizmodok, *FizmodCLB);
  // Shared ownership lets the report hold the same rows through its Adatok without copying them.
  auto sorok = std::make_shared<RiportAdatok>(RiportLekerdezes(GenerateQuery()));
  if (sorok->SorSzam() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs a szűrési feltételeknek megfelelő adat!"));
    return;
  }
  // Both choices are stored only once there are rows to show, and ElsoMegjelenes reads them back
  // for the next window.
  RegistryIr(true, kNyomtatas, QStringLiteral("ÁFAanalitika_dátum"), CBDatum->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  RegistryIr(true, kNyomtatas, QStringLiteral("ÁFAanalitika_output"),
             RBExcel->isChecked() ? QStringLiteral("Excel") : QStringLiteral("Screen"));
  if (RBElokep->isChecked()) {
    std::unique_ptr<Riport> r = Riportkeszites(sorok);
    ElonezetMegjelenites(*r, 0);
    return;
  }
  const QString fajl = ExportFajlValasztas(QStringLiteral("ÁFA-analitika"));
  // An empty name means no file was chosen. ExcelExport reports its own failures, so both cases
  // end silently here.
  if (fajl.isEmpty() || !ExcelExport(*sorok, fajl))
    return;
  try {
    // The file is already saved at this point, so a failure to open it is only shown as a message.
    AfaanalFajlMegnyitas()(fajl);
  } catch (const std::exception& e) {
    HibaUzenet(QString::fromStdString(e.what()));
  }
}

// Starts from the plain list layout and turns it into a grouped one: the column heads move into
// the header of each TIPUS group, group sums go into its footer, and the difference of the groups
// goes into the closing band. The rows must arrive ordered by TIPUS, as the query delivers them.
std::unique_ptr<Riport> TAfaanalForm::Riportkeszites(const std::shared_ptr<const RiportAdatok>& sorok) const {
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = windowTitle();
  NyomtatoBeallitasBetoltes(*r, false);
  NyomtatasiBetutipusBeallitas(*r, false);
  r->Adatok = sorok;
  TListaFej fej;
  fej.Cim = windowTitle();
  fej.DarabSzoveg = QStringLiteral("( ") + idoszak(teljesitestol->date(), teljesitesig->date()) + QStringLiteral(" )");
  fej.Datum = CBDatum->isChecked();
  if (Szurt)
    fej.TovabbiSorok = QStringList{QStringLiteral("További szűrőfeltételek:")} + SzuroFeltetelek;
  const QList<TListaOszlop> o = oszlopok();
  ListaRiportFelepites(*r, fej, o, TListaStilus{});
  // The column heads go under each group's title.
  RiportCsoport& g = r->CsoportHozzaadas(QStringLiteral("TIPUS"));
  // Takes a copy of the whole column head band, including its kind, which is why the kind is set
  // again on the next line.
  g.fejlec = r->OszlopFejlec;
  g.fejlec.fajta = SavFajta::CsoportFejlec;
  // The heads move down by 6 to leave room for the title, which takes 1 to 6, and the band grows
  // by 7 to hold both.
  for (RiportElem& e : g.fejlec.elemek)
    e.hely.translate(0, 6);
  g.fejlec.magassag += 7;
  // Evaluated from the current row when the band is drawn, so one definition serves both group
  // titles.
  g.fejlec.Kifejezes({0, 1, 80, 5}, [](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("TIPUS")).toString() == QLatin1String("K") ? kFizetendo : kLevonhato;
  }).Nev(QStringLiteral("CsoportCim")).Meret(10).Felkover();
  // Emptied so the heads are not printed a second time above the groups; this has to follow the
  // copy into g.fejlec.
  r->OszlopFejlec = RiportSav(SavFajta::OszlopFejlec);
  g.lablec.magassag = 7;
  g.lablec.Szoveg(ListaOszlopCella(*r, o, 0, 1).translated(0, 1), QStringLiteral("ÖSSZESEN:")).Meret(9).Felkover();
  // Group scope makes each sum cover only its own group; the difference of the two groups is
  // calculated separately below.
  for (int i = 2; i < o.size(); ++i)
    g.lablec.Mezo(ListaOszlopCella(*r, o, i, i).translated(0, 1), o[i].Mezo, o[i].Formatum)
        .Osszeg(Hatokor::Csoport)
        .Nev(QStringLiteral("Osszesen") + o[i].Mezo)
        .Meret(9)
        .Felkover()
        .Jobbra();
  // Calculated in advance because a plain sum over the rows would add the 'B' group instead of
  // subtracting it.
  const QList<double> vegosszeg = egyenlegek(*sorok);
  RiportSav& s = r->Osszesito;
  const double w = ListaOldalSzelesseg(*r);
  s.Szoveg({0, 3, w / 2, 5}, kVegosszesen).Nev(QStringLiteral("Vegosszesen")).Meret(10).Felkover();
  // The lambda captures the number by value, since the local list no longer exists when the
  // returned report is drawn.
  for (int i = 2; i < o.size(); ++i)
    s.Kifejezes(ListaOszlopCella(*r, o, i, i).translated(0, 3), [v = vegosszeg[i - 2]](const RiportKornyezet&) {
      return v;
    }).Formatum(o[i].Formatum).Nev(QStringLiteral("Vegosszesen") + o[i].Mezo).Meret(10).Felkover().Jobbra();
  s.Szoveg({0, 9, w, 4.5}, kKulonbseg).Meret(8);
  s.Szoveg({0, 14, w, 4.5}, QStringLiteral("A kimutatáson feltüntetett összegek forintban értendők! ")).Meret(8);
  s.magassag = 20;
  r->OldalLablec.Szoveg({0, 1, w * 0.7, 4.5}, NyomtatasLablecSzoveg()).Meret(7);
  return r;
}

// Writes the same groups as the report, but with live formulas for the totals. Returns true only
// when the file was saved; each other result shows a message here.
bool TAfaanalForm::ExcelExport(const RiportAdatok& sorok, const QString& fajl) const {
  XlsxMentes eredmeny = XlsxMentes::Hiba;
  try {
    const QString kod = alapDeviza().first;
    XlsxIro x;
    x.Munkalap(QStringLiteral("Munka1"));
    x.Szoveg(0, 0, QStringLiteral("Időszak: ") + idoszak(teljesitestol->date(), teljesitesig->date()));
    const QList<TListaOszlop> o = oszlopok();
    for (int c = 2; c < 5; ++c)
      x.OszlopFormatum(c, ExportSzamFormatum(0, kod));
    x.OszlopIgazitas(1, kXlsIgazitasJobb);
    int sor = 0;
    // With only a 'K' group whose total is in row 8, the net difference becomes =C8-C1. Row 1 has
    // text only in column A, so C1 is empty and counts as 0.
    int osszesenK = 1, osszesenB = 1;  // row 1 (1-based) when a group is missing
    for (const QString tipus : {QStringLiteral("K"), QStringLiteral("B")}) {
      QList<int> sorai;
      for (int s = 0; s < sorok.SorSzam(); ++s)
        if (sorok.Ertek(s, QStringLiteral("TIPUS")).toString() == tipus)
          sorai << s;
      // A group without rows gets no title and no total, and its total row stays 1.
      if (sorai.isEmpty())
        continue;
      sor += 2;
      x.Szoveg(sor, 0, tipus == QLatin1String("K") ? kFizetendo : kLevonhato);
      x.Felkover(sor, 0, 0);
      x.BetuMeret(sor, 0, 0, 12);
      ++sor;
      for (int c = 0; c < o.size(); ++c)
        x.Szoveg(sor, c, o[c].Felirat);
      x.Felkover(sor, 0, int(o.size()) - 1);
      // sor counts from 0 and formulas from 1. In the first group the heads are at sor 3, so the
      // data begins in row 5; three rows end at sor 6, giving utolso 7, =SUM(C5:C7) and a total in
      // row 8.
      const int elso = sor + 2;  // 1-based
      for (int s : sorai) {
        ++sor;
        for (int c = 0; c < o.size(); ++c)
          x.Ertek(sor, c, sorok.Ertek(s, o[c].Mezo));
      }
      const int utolso = sor + 1;
      ++sor;
      x.Szoveg(sor, 0, QStringLiteral("ÖSSZESEN:"));
      for (const QString oszlop : {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")})
        x.Keplet(sor, oszlop.at(0).unicode() - u'A',
                 QStringLiteral("=SUM(%1%2:%1%3)").arg(oszlop).arg(elso).arg(utolso));
      x.Felkover(sor, 0, 4);
      (tipus == QLatin1String("K") ? osszesenK : osszesenB) = sor + 1;
    }
    // Continuing that example, a 'B' group of two rows has its total in row 14, and the closing
    // line in row 16 holds =C8-C14.
    sor += 2;
    x.Szoveg(sor, 0, kVegosszesen);
    x.BetuMeret(sor, 0, 0, 12);
    for (const QString oszlop : {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")})
      x.Keplet(sor, oszlop.at(0).unicode() - u'A', QStringLiteral("=%1%2-%1%3").arg(oszlop).arg(osszesenK).arg(osszesenB));
    x.Felkover(sor, 0, 4);
    x.Szoveg(sor + 1, 0, kKulonbseg);
    x.BetuMeret(sor + 1, 0, 0, 8);
    x.OszlopokIgazitasa();
    eredmeny = x.Mentes(fajl);
  } catch (const std::exception&) {
    // Any exception while building or saving counts as a general error and ends in the second
    // message below.
    eredmeny = XlsxMentes::Hiba;
  }
  // A refused save has its own message, because the user can remedy it by closing the file
  // elsewhere or choosing another place.
  if (eredmeny == XlsxMentes::Elutasitva)
    FigyelmeztetoUzenet(QStringLiteral("Az Excel fájl mentése nem sikerült! Valószínűleg egy másik alkalmazás is "
                                       "kapcsolódik a fájlhoz, vagy nincs jogosultsága a mentéshez!"));
  else if (eredmeny == XlsxMentes::Hiba)
    FigyelmeztetoUzenet(QStringLiteral("Hiba történt az Excel fájl elkészítése közben!"));
  return eredmeny == XlsxMentes::Rendben;
}

// Only registers the command; the work inside runs each time the command is called.
void AfaanalTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("EgyszerstettFAanalitika1"), [] {
    // Without the right to enter, the window is not even created.
    if (!JogosultsagEllenorzes(QStringLiteral("AFAANAL_BELEP")))
      return;
    // A new window for each call, so ticked filters do not carry over; only the date box and the
    // output choice return, through the registry.
    TAfaanalForm ablak;
    ModalMutat(&ablak);
  });
}
