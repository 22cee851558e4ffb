/*
 * Builds the three pages of the transfer filter and turns their entries into SQL conditions with
 * readable descriptions. The page functions create the fields and keep pointers to them, and the
 * clearing and the condition methods use these without testing them, so the pages have to come
 * first. Feltetelek writes conditions for the header under alias b, TetelFeltetelek those for the
 * lines under bt and t; the caller supplies the query in which these aliases exist.
 */
#include "stockdocs/atadasszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"

TAtadasSzuresForm::TAtadasSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("AtadasSzuresForm"), QStringLiteral("Átadások szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  bizonylatLap();
  tetelLap();
  csoportLap();
  // The setting is read at each call, so a change takes effect without a new dialog. Only
  // BIZONYLATSZAM leads to the number; any other value, the default UGYFELNEV included, leads to
  // the date.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                       QStringLiteral("Elsődleges szűrés felajánlás mező"), QStringLiteral("UGYFELNEV"));
    return mezo == QLatin1String("BIZONYLATSZAM") ? sorszam->Tol : static_cast<QWidget*>(kelt.Tol);
  };
  // Runs after the pages because it writes to the product-group lists and the unit-price caption
  // they create.
  SzuresTorlese();
  // The size is meant for 96 dpi and grows with the screen: at 144 dpi it is 1350 by 810.
  // Multiplying before dividing keeps the integer division from losing the scale.
  resize(900 * logicalDpiX() / 96, 540 * logicalDpiY() / 96);
}

TAtadasSzuresForm::~TAtadasSzuresForm() = default;

void TAtadasSzuresForm::bizonylatLap() {
  TLapSorok lap = Lap(QStringLiteral("&Bizonylat szerint [ Alt+B ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  kelt = DatumTartomanySor(lap, QStringLiteral("Bizonylat kelte:"), QStringLiteral("kelt"));
  hivatkozasiszam =
      SzovegSor(lap, QStringLiteral("Hivatkozási szám:"), QStringLiteral("hivatkozasiszam"), 13, SzurModok, 1);
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  felsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"), 255, ReszletModok, 1);
  alsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"), 255, ReszletModok, 1);
  auto* jobb = new QGridLayout;
  // The warehouse lists stand beside the rows and span lap.Sor + 1 of them, so they are added
  // after the last row is in place.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  RaktarCheckLista(jobb, 0, 0, Raktarak, QStringLiteral("Árukiadó raktár"), QStringLiteral("RaktarCLB"));
  RaktarCheckLista(jobb, 0, 1, Raktarak2, QStringLiteral("Bevételező raktár"), QStringLiteral("Raktar2CLB"));
}

void TAtadasSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tételek szerint [ Alt+T ]"));
  TTetelLapLeiras leiras;
  leiras.VtszFelirat = QStringLiteral("Vtsz/Teszor:");
  // The dialog passes itself as the TTetelLapMezok it inherits from, so the line fields become its
  // own members.
  TetelSorok(lap, 1, *this, leiras, TermekMezoValasztas);
}

void TAtadasSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  // The returned lists are kept because the captions and the line conditions need them again
  // later.
  m_termekListak = TermekcsoportListak(lap.Racs, {{{0, 0}, {0, 1}, {0, 2}}}, Termekcsoportok);
  CsoportCheckLista(lap.Racs, 1, 0, QStringLiteral("Átadáscsoport"), QStringLiteral("Atadascsop1CLB"), Atadascsoportok,
                    QStringLiteral("W"));
  FelhasznaloCheckLista(lap.Racs, 1, 1, Felhasznalok);
}

void TAtadasSzuresForm::SzuresTorlese() {
  // The base clears first; the captions of the group lists and the unit price are then written
  // anew at each clearing.
  TSzuresAblakKeret::SzuresTorlese();
  TermekcsoportFeliratok(m_termekListak);
  egysegar->Felirat->setText(EgysegarFelirat());
}

bool TAtadasSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  // The results are joined with |= and not ||, which would stop at the first true and leave out
  // the remaining conditions.
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("az átadás sorszáma"));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("az átadás kelte"));
  volt |= SzovegFeltetel(where, leiras, *hivatkozasiszam, QStringLiteral("b.hivatkozasiszam"),
                         QStringLiteral("a hivatkozási szám"));
  volt |= TartomanyFeltetel(where, leiras, *netto, QStringLiteral("b.netto"), QStringLiteral("az átadás nettó végösszeg"));
  volt |= TartomanyFeltetel(where, leiras, *afa, QStringLiteral("b.afa"), QStringLiteral("az átadás ÁFA értéke"));
  volt |= TartomanyFeltetel(where, leiras, *brutto, QStringLiteral("b.brutto"),
                            QStringLiteral("az átadás bruttó végösszeg"));
  const std::pair<const TSzovegMezo*, const char*> megjegyzesek[] = {
      {felsomegjegyzes, "felsomegjegyzes"}, {alsomegjegyzes, "alsomegjegyzes"}};
  // A combo box without a selection has index -1, which would become 255 in a quint8; qMax turns
  // it into mode 0.
  for (const auto& [mezo, oszlop] : megjegyzesek)
    volt |= RichSzovegSzures(where, leiras, mezo->Szoveg->text(), quint8(qMax(0, mezo->Mod->currentIndex())),
                             QStringLiteral("atadas"), QStringLiteral("b.") + QString::fromLatin1(oszlop),
                             mezo == felsomegjegyzes ? QStringLiteral("az átadás felső megjegyzése")
                                                     : QStringLiteral("az átadás alsó megjegyzése"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("b.forrasraktar"), QStringLiteral("az árukiadó raktár"));
  volt |= CsoportSzures(where, leiras, Raktarak2, QStringLiteral("b.celraktar"), QStringLiteral("a bevételező raktár"));
  volt |= CsoportSzures(where, leiras, Atadascsoportok, QStringLiteral("b.csoport1"), QStringLiteral("az átadáscsoport"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TAtadasSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  // The base class name is required, as the two-parameter method here hides the base one of the
  // same name.
  bool volt = TSzuresAblakKeret::TetelFeltetelek(where, leiras, *this, QStringLiteral("W"));
  // These conditions use alias t, so the caller must join termek whenever TermekcsoportKijelolve
  // is true, as ListaSQL does.
  volt |= CsoportListakFeltetel(where, leiras, m_termekListak, QStringLiteral("t"));
  return volt;
}

bool TAtadasSzuresForm::TermekcsoportKijelolve() const { return VanKijelolt(Termekcsoportok); }

void TAtadasSzuresForm::showEvent(QShowEvent* e) {
  EnterNavigacioKeresoGombokkal({TermekKeresesBtn});
  // Each showing starts on the first page, where both fields that KezdoMezo can return are found.
  Lapok->setCurrentIndex(0);
  TSzuresAblakKeret::showEvent(e);
}
