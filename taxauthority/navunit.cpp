#include "taxauthority/navunit.h"

#include <QTimer>

#include "common/beallitasok.h"
#include "session/foablakadatok.h"

TNavUnit* NavUnit = nullptr;

TNavUnit::TNavUnit(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NavUnit"));
  NavStatusTimer = new QTimer(this);
  NavStatusTimer->setObjectName(QStringLiteral("NavStatusTimer"));
  NavStatusTimer->setInterval(180000);
  NavUnit = this;
  StatuszTimerBeallitas();
}

TNavUnit::~TNavUnit() {
  if (NavUnit == this)
    NavUnit = nullptr;
}

void TNavUnit::StatuszTimerBeallitas() {
  NavStatusTimer->stop();
  const TMainFormAdatok& f = Foablak();
  NavStatusTimerTag =
      !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).isEmpty() && !f.HelpdeskGep && !f.OktatasiCeg ? 1 : 0;
}

// Filled by the reporting-run work in progress.
void SzamlaFeladas(int, bool) {}
void NAVSTATUSLekerdezesFrissites(int, bool, bool) {}
bool NavFeladasFolyamatban() { return false; }
QString GetNAVStatusAllapot(int) { return {}; }
void NAVSTATUSCheckboxFeltoltes(TSzuresCsopLista&, QListWidget*, bool) {}
bool OnlineKovSorszamEllenorzesMehet() { return true; }
