/*
 * Builds the filter dialog of the stock value list, ties its fields to the inventory-correction
 * box and refuses to close on unusable conditions. The constructor lays out the rows and resets
 * them; the mode flags are read on each showing, so the opener sets them before the dialog
 * appears. A click on the box, a reset and a showing all end in the same handler, which derives
 * the note and the range's state afresh.
 */
#include "reports/keszletertekszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/szamok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"

TKeszletertekSzuresForm::TKeszletertekSzuresForm(QWidget* parent)
    : TKeszletTermekSzures(QStringLiteral("KeszletertekSzuresForm"), parent) {
  TLapSorok lap = TermekLap();
  TermekSorok(lap, true);
  StatuszCombo = ValasztoSor(lap, QStringLiteral("Státusz:"), QStringLiteral("StatuszCombo"),
                             {QStringLiteral("csak aktív (nem rejtett) termékek megjelenítése"),
                              QStringLiteral("csak inaktív (rejtett) termékek megjelenítése"),
                              QStringLiteral("minden termék megjelenítése")},
                             2);
  keszlet = TartomanySor(lap, QStringLiteral("Készlet:"), QStringLiteral("keszlet"), 14, false);
  fordulonap = DatumSor(lap, QStringLiteral("Fordulónap:"), QStringLiteral("fordulonap"), QStringLiteral(" "));
  // The note is the first label found under the date field's parent, so that parent must not gain
  // another QLabel ahead of it.
  FordulonapMegjegyzes = fordulonap->parentWidget()->findChild<QLabel*>();
  CBleltarkorrekcio = new QCheckBox(lap.Racs->parentWidget());
  CBleltarkorrekcio->setObjectName(QStringLiteral("CBleltarkorrekcio"));
  lap.Racs->addWidget(CBleltarkorrekcio, lap.Sor++, lap.Oszlop + 1);
  // clicked() is not sent by setChecked(), which is why SzuresTorlese calls the handler itself
  // after unticking the box.
  connect(CBleltarkorrekcio, &QCheckBox::clicked, this, [this] { LeltarkorrekcioKattintas(); });
  RaktarEsCsoportLapok(lap);
  SzuresTorlese();
}

bool TKeszletertekSzuresForm::Leltarkorrekcio() const {
  return !ElfekvoKeszlet && CBleltarkorrekcio->isChecked();
}

void TKeszletertekSzuresForm::SzuresTorlese() {
  TKeszletTermekSzures::SzuresTorlese();
  CBleltarkorrekcio->setChecked(false);
  LeltarkorrekcioKattintas();
}

void TKeszletertekSzuresForm::LeltarkorrekcioKattintas() {
  const bool be = CBleltarkorrekcio->isChecked();
  if (ElfekvoKeszlet)
    FordulonapMegjegyzes->setText(QStringLiteral("(a megadott naptól nem fogyó termékek)"));
  else if (be)
    FordulonapMegjegyzes->setText(QStringLiteral("(leltárkorrekció ezen a napon)"));
  else
    FordulonapMegjegyzes->setText(QStringLiteral("(készletmennyiség és készletérték ezen a napon)"));
  // The range is emptied as well as disabled, so that no value stays behind in fields the user
  // cannot edit.
  if (be && !ElfekvoKeszlet) {
    keszlet->Tol->clear();
    keszlet->Ig->clear();
  }
  keszlet->Tol->setEnabled(!be || ElfekvoKeszlet);
  keszlet->Ig->setEnabled(!be || ElfekvoKeszlet);
}

void TKeszletertekSzuresForm::showEvent(QShowEvent* e) {
  // The flags may differ from the last showing, so visibility, caption and note are set again each
  // time; a tick hidden in slow-moving mode counts as off in Leltarkorrekcio().
  CBleltarkorrekcio->setVisible(!ElfekvoKeszlet);
  CBleltarkorrekcio->setText(FIFOAlap ? QStringLiteral("Megadott fordulónapon lévő leltárkorrekció nélkül")
                                      : QStringLiteral("Csak leltárkorrekció készletértéke a megadott fordulónapon"));
  LeltarkorrekcioKattintas();
  if (ElfekvoKeszlet)
    KezdoMezo = [this]() -> QWidget* { return fordulonap; };
  RaktarDobozLathatosag();
  TKeszletTermekSzures::showEvent(e);
}

// Whatever closes the dialog: a correction needs its day, the slow-moving
// stock range is never negative.
bool TKeszletertekSzuresForm::lezarasEllenorzes() {
  if (Leltarkorrekcio() && Fordulonap().isNull()) {
    fordulonap->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a leltárkorrekció napját!"));
    return false;
  }
  if (!ElfekvoKeszlet)
    return true;
  for (QLineEdit* mezo : {keszlet->Tol, keszlet->Ig}) {
    if (TizedesjelFuggetlenSzam(mezo->text()) < 0) {
      mezo->setFocus();
      FigyelmeztetoUzenet(QStringLiteral("Az elfekvő (felhalmozott) készlet csak pozitív szám lehet!"));
      return false;
    }
  }
  return true;
}

void TKeszletertekSzuresForm::done(int r) {
  // QDialog sends both accept() and reject() through done(), so returning before the base call
  // keeps the dialog open.
  if (!lezarasEllenorzes())
    return;
  TKeszletTermekSzures::done(r);
}

// A slow-moving day in the past is the next opening's default.
bool TKeszletertekSzuresForm::RendbenEllenorzes() {
  if (!lezarasEllenorzes())
    return false;
  const QDate nap = Fordulonap();
  // A day 30 days ago stores 30; today, a later day or no day leaves the stored number as it was.
  if (ElfekvoKeszlet && nap.isValid() && nap < QDate::currentDate())
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Elfekvo keszlet lista napok szama"),
               QString::number(nap.daysTo(QDate::currentDate())));
  return true;
}
