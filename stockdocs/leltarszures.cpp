/*
 * Builds the three tabs of the stock correction filter and turns their contents into SQL
 * conditions, each with a readable line. The register puts the results of Feltetelek and
 * TetelFeltetelek into its select and those of TetelszamFeltetelek into a later delete. The
 * aliases b, bt and t and the column tetelszam are therefore an agreement between the two classes.
 */
#include "stockdocs/leltarszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "masterdata/nyilvantartasok.h"

TLeltarSzuresForm::TLeltarSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("LeltarSzuresForm"), QStringLiteral("Leltárkorrekciók szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  fejLap();
  tetelLap();
  csoportLap();
  // Runs when the starting field is wanted; the dialog starts at the date, not at the number above
  // it.
  KezdoMezo = [this]() -> QWidget* { return kelt.Tol; };
  // Has to follow the three tabs: it relabels the group lists that csoportLap creates. Called from
  // a constructor, it is this class's version that runs.
  SzuresTorlese();
  resize(900 * logicalDpiX() / 96, 520 * logicalDpiY() / 96);
}

TLeltarSzuresForm::~TLeltarSzuresForm() = default;

void TLeltarSzuresForm::fejLap() {
  TLapSorok lap = Lap(QStringLiteral("&Fejlécadatok szerint [ Alt+F ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  kelt = DatumTartomanySor(lap, QStringLiteral("Dátum:"), QStringLiteral("kelt"));
  cim = SzovegSor(lap, QStringLiteral("Cím, megnevezés:"), QStringLiteral("cim"), 50, SzurModok, 0);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  tetelekdb = TartomanySor(lap, QStringLiteral("Tételek száma:"), QStringLiteral("tetelekdb"), 6, true);
  auto* jobb = new QGridLayout;
  // The row span is taken from lap.Sor at this point, so the rows on the left have to be added
  // before it.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  RaktarCheckLista(jobb, 0, 0, Raktarak);
}

void TLeltarSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tételek szerint [ Alt+T ]"));
  TTetelLapLeiras leiras;
  leiras.MennyisegFelirat = QStringLiteral("Korrigált mennyiség:");
  leiras.MennyisegLeiras = QStringLiteral("a korrigált mennyiség");
  leiras.Osszegek = false;
  TetelSorok(lap, 1, *this, leiras, TermekMezoValasztas);
}

void TLeltarSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  m_termekListak = TermekcsoportListak(lap.Racs, {{{0, 0}, {0, 1}, {0, 2}}}, Termekcsoportok);
  FelhasznaloCheckLista(lap.Racs, 1, 0, Felhasznalok);
}

void TLeltarSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // The captions are renewed after the base class has cleared the fields, so they show the cleared
  // state.
  TermekcsoportFeliratok(m_termekListak);
}

bool TLeltarSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("a sorszám"));
  // The |= operator evaluates its right side even when volt is already true. With || the first
  // condition found would keep the later ones from being appended.
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("a dátum"));
  volt |= SzovegFeltetel(where, leiras, *cim, QStringLiteral("b.cim"), QStringLiteral("a cím, megnevezés"));
  volt |= ReszletFeltetel(where, leiras, *megjegyzes, QStringLiteral("b.megjegyzes"), QStringLiteral("a megjegyzés"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("b.raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"),
                        QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TLeltarSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TSzuresAblakKeret::TetelFeltetelek(where, leiras, *this, QStringLiteral("L"));
  // Alias t exists only when the register has joined TERMEK, which it does when
  // TermekcsoportKijelolve is true.
  volt |= CsoportListakFeltetel(where, leiras, m_termekListak, QStringLiteral("t"));
  return volt;
}

bool TLeltarSzuresForm::TetelszamFeltetelek(QStringList& where, QStringList& leiras) const {
  return TartomanyFeltetel(where, leiras, *tetelekdb, QStringLiteral("tetelszam"),
                           QStringLiteral("a korrigált tételek száma"));
}

// Looks at the ticks of the same three group lists that TetelFeltetelek turns into conditions; the
// two have to agree, or the SQL would name a table it does not join.
bool TLeltarSzuresForm::TermekcsoportKijelolve() const { return VanKijelolt(Termekcsoportok); }

void TLeltarSzuresForm::showEvent(QShowEvent* e) {
  EnterNavigacioKeresoGombokkal({TermekKeresesBtn});
  Lapok->setCurrentIndex(0);
  TSzuresAblakKeret::showEvent(e);
}
