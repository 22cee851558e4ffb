/*
 * Builds the three-page filter dialog for supplier orders and moves one filter record and 13 check
 * lists between an opener and the controls. The constructor makes the pages, and each page fills
 * its own slots of the check list array, so a list's index is the contract that joins Listak,
 * m_checkListak and the opener's array. Loading runs through SzuresAdatokBetoltese and saving
 * through SzuresAdatokElmentese; both use the two-way routine mezok for the record.
 * SzallMegrendelesSzuresDialogus runs the whole sequence: set the mode, load, show modally, and
 * write back after OK.
 */
#include "purchasing/szallmegrendelesszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("SzallMegrendelesSzuresForm");
constexpr int kListaSzam = TSzallMegrendelesSzuresForm::ListaSzam;

}  // namespace

TSzallMegrendelesSzuresForm::TSzallMegrendelesSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(kAblakNev, QStringLiteral("Szállítói megrendelések szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  // The pages have to exist before anything is loaded, because the load and save loops use every
  // slot of m_checkListak without a null test. This page fills slots 0 to 2, tetelLap 7 and 8, and
  // csoportLap 3 to 6 and 9 to 12.
  rendelesLap();
  tetelLap();
  csoportLap();
  FelajanlottKezdoMezo(ugyfelnev->Szoveg, iktatoszam->Szoveg, kelt.Tol);
  // The size is given for 96 dpi and scaled to the screen: at 144 dpi the 1000 by 560 window
  // becomes 1500 by 840.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TSzallMegrendelesSzuresForm::~TSzallMegrendelesSzuresForm() = default;

void TSzallMegrendelesSzuresForm::rendelesLap() {
  TLapSorok lap = Lap(QStringLiteral("&Megrendelés szerint [ Alt+M ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  iktatoszam = SzovegSor(lap, QStringLiteral("Iktatószám:"), QStringLiteral("iktatoszam"), 15, SzurModok);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  kelt = DatumTartomanySor(lap, QStringLiteral("Megrendelés kelte:"), QStringLiteral("kelt"));
  vallhatarido = DatumTartomanySor(lap, QStringLiteral("Vállalási határidő:"), QStringLiteral("vallhatarido"));
  feladva = DatumTartomanySor(lap, QStringLiteral("Feladva:"), QStringLiteral("feladva"));
  beerkezett = DatumTartomanySor(lap, QStringLiteral("Beérkezett:"), QStringLiteral("beerkezett"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("netto"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("brutto"), 14, false);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  auto* figyelmeztetes =
      new QLabel(QStringLiteral("Az összegek a megrendelés eredeti devizanemében értendők!"), lap.Racs->parentWidget());
  lap.Racs->addWidget(figyelmeztetes, lap.Sor++, 0, 1, 2);
  for (TSzovegMezo* m : {iktatoszam, ugyfelnev, megjegyzes})
    m->Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * 14);

  auto* jobb = new QGridLayout;
  // The right-hand column starts at row 0 and spans the rows used so far, so it has to be added
  // after the last field of the left side has raised lap.Sor.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  auto* allapot = new QGroupBox(QStringLiteral("Megrendelés állapota szerint"), lap.Racs->parentWidget());
  allapot->setObjectName(QStringLiteral("GBAllapot"));
  auto* sorok = new QVBoxLayout(allapot);
  // The table holds the addresses of the three member pointers, so the loop can create each box
  // and store it in its own member. The captions are narrow literals with accented letters, hence
  // fromUtf8.
  for (const auto& [cel, felirat] : {std::pair{&CBUjRendeles, "Új rendelés"}, std::pair{&CBSzallitasAlatt, "Szállítás alatt"},
                                     std::pair{&CBBeerkezett, "Beérkezett"}}) {
    *cel = new QCheckBox(QString::fromUtf8(felirat), allapot);
    sorok->addWidget(*cel);
  }
  jobb->addWidget(allapot, 0, 0);
  auto& cl = m_checkListak;
  cl[0] = DevizanemCheckLista(jobb, 0, 1, Listak[0]);
  cl[1] = FizmodCheckLista(jobb, 1, 0, Listak[1]);
  cl[2] = SzallmodCheckLista(jobb, 1, 1, Listak[2]);
}

void TSzallMegrendelesSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("Megrendelt &tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 15, SzurModok, 1);
  tetelmegjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  kedvezmeny = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedvezmeny"), 7, false);
  polchely = SzovegSor(lap, QStringLiteral("Polchely:"), QStringLiteral("polchely"), 20, SzurModok);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  // The line-level lists take slots 7 and 8, in the middle of the group lists that csoportLap
  // places; moving them means moving the indexes in the openers' calls too.
  m_checkListak[7] = RaktarCheckLista(jobb, 0, 0, Listak[7]);
  m_checkListak[8] = AfakulcsCheckLista(jobb, 1, 0, Listak[8]);
}

void TSzallMegrendelesSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  auto& cl = m_checkListak;
  cl[3] = CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Megrendelés csoport"), QStringLiteral("Csoport1CLB"), Listak[3],
                            QStringLiteral("O"));
  // The six lists come back in the order of the addresses passed in. The first three go to slots 4
  // to 6 and the rest to 9 to 11, stepping over 7 and 8, so that m_checkListak[i] keeps belonging
  // to Listak[i].
  const std::array<TCheckLista*, 6> csoportok = PartnerTermekCsoportListak(
      lap.Racs, {&Listak[4], &Listak[5], &Listak[6], &Listak[9], &Listak[10], &Listak[11]});
  std::copy_n(csoportok.begin(), 3, cl.begin() + 4);
  std::copy_n(csoportok.begin() + 3, 3, cl.begin() + 9);
  cl[12] = FelhasznaloCheckLista(lap.Racs, 1, 0, Listak[12]);
}

// Every field is named once, with its control and its place in the record, and the helpers choose
// the direction from `mentes`. Loading and saving therefore cannot get out of step, and a new
// criterion needs one line here.
void TSzallMegrendelesSzuresForm::mezok(TSzallMegrendelesSzuroAdatok& a, bool mentes) {
  const auto szoveg = [mentes](TSzovegMezo* m, QString& s, quint8& mod) {
    if (mentes) {
      s = m->Szoveg->text();
      // A combo without a selection reports -1, which would turn into 255 in the quint8, so it is
      // stored as 0.
      mod = quint8(std::max(0, m->Mod->currentIndex()));
    } else {
      m->Szoveg->setText(s);
      // A stored mode beyond the end of this combo falls back to its last entry: 5 in a combo of
      // three entries selects index 2.
      m->Mod->setCurrentIndex(std::min<int>(mod, m->Mod->count() - 1));
    }
  };
  // The id travels apart from the text, since `szoveg` moves just the text and the mode of a
  // field.
  const auto azonosito = [mentes](TSzovegMezo* m, int& id) {
    if (mentes)
      id = m->TorzsID;
    else
      m->TorzsID = id;
  };
  const auto tartomany = [mentes](TTartomanyMezo* m, QString& tol, QString& ig) {
    if (mentes) {
      tol = m->Tol->text();
      ig = m->Ig->text();
    } else {
      m->Tol->setText(tol);
      m->Ig->setText(ig);
    }
  };
  const auto datum = [mentes](const TDatumTartomany& m, QDate& tol, QDate& ig) {
    if (mentes) {
      tol = Datum(m.Tol);
      ig = Datum(m.Ig);
    } else {
      DatumBeallitas(m.Tol, tol);
      DatumBeallitas(m.Ig, ig);
    }
  };
  const auto tick = [mentes](QCheckBox* c, bool& b) {
    if (mentes)
      b = c->isChecked();
    else
      c->setChecked(b);
  };
  tartomany(sorszam, a.SorszamTol, a.SorszamIg);
  szoveg(iktatoszam, a.Iktatoszam, a.IktatoszamSzurMod);
  szoveg(ugyfelnev, a.PartnerNev, a.PartnerNevSzurMod);
  azonosito(ugyfelnev, a.PartnerID);
  datum(kelt, a.KeltTol, a.KeltIg);
  datum(vallhatarido, a.VallHataridoTol, a.VallHataridoIg);
  datum(feladva, a.FeladvaTol, a.FeladvaIg);
  datum(beerkezett, a.BeerkezettTol, a.BeerkezettIg);
  tartomany(netto, a.NettoTol, a.NettoIg);
  tartomany(afa, a.AfaTol, a.AfaIg);
  tartomany(brutto, a.BruttoTol, a.BruttoIg);
  szoveg(megjegyzes, a.Megjegyzes, a.MegjegyzesSzurMod);
  tick(CBUjRendeles, a.UjRendeles);
  tick(CBSzallitasAlatt, a.SzallitasAlatt);
  tick(CBBeerkezett, a.Beerkezett);
  szoveg(polchely, a.Polchely, a.PolchelySzurMod);
  TTetelSzuroAdatok& t = a.Tetel;
  szoveg(termeknev, t.TermekNev, t.TermekNevSzurMod);
  azonosito(termeknev, t.TermekID);
  szoveg(termekkod, t.Termekkod, t.TermekkodSzurMod);
  szoveg(cikkszam, t.Cikkszam, t.CikkszamSzurMod);
  szoveg(vtsz, t.Vtsz, t.VtszSzurMod);
  szoveg(mee, t.Mee, t.MeeSzurMod);
  szoveg(tetelmegjegyzes, t.Megjegyzes, t.MegjegyzesSzurMod);
  tartomany(mennyiseg, t.MennyisegTol, t.MennyisegIg);
  tartomany(egysegar, t.EgysegarTol, t.EgysegarIg);
  tartomany(tetelnetto, t.NettoTol, t.NettoIg);
  tartomany(tetelafa, t.AfaTol, t.AfaIg);
  tartomany(tetelbrutto, t.BruttoTol, t.BruttoIg);
  tartomany(kedvezmeny, t.KedvezmenyTol, t.KedvezmenyIg);
  // The caption of the unit price goes out with the filter. On loading, an empty caption, as in a
  // record that was never saved from here, leaves the label's present text alone.
  if (mentes)
    t.EgysegarFelirat = egysegar->Felirat->text();
  else if (!t.EgysegarFelirat.isEmpty())
    egysegar->Felirat->setText(t.EgysegarFelirat);
}

void TSzallMegrendelesSzuresForm::SzuresAdatokBetoltese(const TSzallMegrendelesSzuroAdatok& adatok,
                                                        const TSzuresCsopLista* listak) {
  // The order matters: the list and its widget are emptied and refilled, then the opener's ticks
  // are taken over into the fresh list, and last the widget is made to show them. Ticks set before
  // the refill would be lost.
  for (int i = 0; i < kListaSzam; ++i) {
    TCheckLista* c = m_checkListak[i];
    Listak[i].clear();
    c->Lista->clear();
    c->Betoltes(Listak[i], *c->Lista);
    CsoportKijelolesAtvetel(listak[i], Listak[i]);
    CsoportKijelolesBeallitas(Listak[i], *c->Lista);
  }
  // mezok takes a non-const record because it can also write. With `mentes` false it just reads,
  // and the copy keeps the opener's record const.
  TSzallMegrendelesSzuroAdatok masolat = adatok;
  mezok(masolat, false);
}

// Ticks live in the widgets while the dialog is open, so they are read back into Listak first and
// copied out after that. `listak` is a bare pointer without a length and has to point to 13 lists.
void TSzallMegrendelesSzuresForm::SzuresAdatokElmentese(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista* listak) {
  for (int i = 0; i < kListaSzam; ++i) {
    CsoportKijelolesOlvasas(Listak[i], *m_checkListak[i]->Lista);
    listak[i] = Listak[i];
  }
  mezok(adatok, true);
}

void TSzallMegrendelesSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // The defaults are built in local variables and then loaded like an opener's filter, so a reset
  // takes the same path through the controls as a normal load.
  TSzallMegrendelesSzuroAdatok uj;
  TSzuresCsopLista ures[kListaSzam];
  TSzuresCsopLista* l = ures;
  SzallMegrendelesSzuroAdatokAlaphelyzet(uj, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11],
                                         l[12]);
  SzuresAdatokBetoltese(uj, ures);
}

bool TSzallMegrendelesSzuresForm::RendbenEllenorzes() {
  // One ticked state is enough. With none ticked the user gets the warning and the check returns
  // false.
  if (CBUjRendeles->isChecked() || CBSzallitasAlatt->isChecked() || CBBeerkezett->isChecked())
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Kérem, határozza meg a megrendelés állapotát legalább 1 szempont szerint!"));
  return false;
}

void TSzallMegrendelesSzuresForm::showEvent(QShowEvent* e) {
  // Visibility is settled on showing, not in the constructor, because the lists and TetelListaMod
  // are set between the two. A choice of warehouse makes sense from two entries up, so with one or
  // none the box is hidden.
  m_checkListak[7]->Doboz()->setVisible(Listak[7].size() > 1);
  SorLathatosag(polchely->Szoveg,
                TetelListaMod && BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1"));
  EnterNavigacioKeresoGombokkal({PartnerKeresesBtn, TermekKeresesBtn});
  TSzuresAblakKeret::showEvent(e);
}

bool SzallMegrendelesSzuresDialogus(TSzallMegrendelesSzuroAdatok& adatok, TSzuresCsopLista* listak, bool tetelListaMod,
                                    QWidget* szulo) {
  // A dialog already open under this name ends the call before a second form is made, and the
  // caller sees the same false as after a cancel.
  if (AblakHatterbenNyitva({kAblakNev}))
    return false;
  TSzallMegrendelesSzuresForm ablak(szulo);
  ablak.TetelListaMod = tetelListaMod;
  ablak.SzuresAdatokBetoltese(adatok, listak);
  // Any result but OK returns before the write-back, which leaves the caller's record and lists as
  // they were.
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  ablak.SzuresAdatokElmentese(adatok, listak);
  return true;
}
