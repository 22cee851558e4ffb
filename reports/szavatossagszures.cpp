/*
 * Lays out the filter rows of the expiry list and remembers the chosen look-ahead:
 * RendbenEllenorzes stores the days up to the end date, which the list reads when it is opened
 * from the menu.
 */
#include "reports/szavatossagszures.h"

#include <QDateEdit>
#include <QLineEdit>

#include "platform/registry/registry.h"

TSzavatossagSzuresForm::TSzavatossagSzuresForm(QWidget* parent)
    : TKeszletTermekSzures(QStringLiteral("SzavatossagSzuresForm"), parent) {
  TLapSorok lap = TermekLap();
  szavatossag = DatumTartomanySor(lap, QStringLiteral("Szavatossági idő:"), QStringLiteral("datum"));
  TermekSorok(lap, false);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  PolchelySor(lap);
  keszlet = TartomanySor(lap, QStringLiteral("Készlet:"), QStringLiteral("keszlet"), 14, false);
  RaktarEsCsoportLapok(lap);
  KezdoMezo = [this]() -> QWidget* { return szavatossag.Ig; };
  SzuresTorlese();
}

void TSzavatossagSzuresForm::showEvent(QShowEvent* e) {
  // The list sets LotBontas when it builds its statements, so the row is matched to it at each
  // opening, ahead of the base class's own work.
  SorLathatosag(lotazonosito->Szoveg, LotBontas);
  RaktarDobozLathatosag();
  TKeszletTermekSzures::showEvent(e);
}

// An end day from today on with no start is the next opening's number of
// days.
bool TSzavatossagSzuresForm::RendbenEllenorzes() {
  // An end 12 days ahead stores 12 and today stores 0; with a start date or a past end the stored
  // number stays. The check itself refuses nothing.
  const QDate ig = Datum(szavatossag.Ig);
  if (Datum(szavatossag.Tol).isNull() && ig.isValid() && ig >= QDate::currentDate())
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Szavatossag lista napok szama"),
               QString::number(QDate::currentDate().daysTo(ig)));
  return true;
}
