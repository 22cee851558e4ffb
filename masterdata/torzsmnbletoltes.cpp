/*
 * Downloads the exchange rates of a chosen year on request and keeps the company's switch for the
 * automatic download in the registry. MNBBtnClick checks the right, the currencies and the year,
 * calls the download service, reports success and then runs Frissites, through which the owner can
 * reload its list. Betoltes shows the stored switch, and a click on the box stores it at once,
 * without a separate save.
 */
#include "masterdata/torzsmnbletoltes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSzekcio = QStringLiteral("ArfolyamImport");

QString automatikusErtekNev() {
  // The company id ends the value's name, so company 3 has its own switch under "... CEG3".
  return QStringLiteral("Automatikus arfolyam frissites CEG") + QString::number(Foablak().CegID);
}

}  // namespace

TArfolyamLetoltesPanel::TArfolyamLetoltesPanel(QWidget* szulo, const QDate& ma) : QWidget(szulo) {
  setObjectName(QStringLiteral("ArfolyamLetoltesPanel"));
  auto* panel = new QVBoxLayout(this);
  panel->setContentsMargins(0, 0, 0, 0);
  auto* l = new QHBoxLayout;
  panel->addLayout(l);
  MNBBtn = KepesGomb(this, QStringLiteral("MNBBtn"), QStringLiteral("MNB árfolyamok letöltése internetről"),
                     QStringLiteral("Frissit"));
  EvCombo = new QComboBox(this);
  EvCombo->setObjectName(QStringLiteral("EvCombo"));
  // Offers the current year and the two before it, with the current one chosen: a ma in 2030 gives
  // 2028, 2029 and 2030.
  for (int ev = ma.year() - 2; ev <= ma.year(); ++ev)
    EvCombo->addItem(QString::number(ev));
  EvCombo->setCurrentIndex(EvCombo->count() - 1);
  AutomatikusCB =
      new QCheckBox(QStringLiteral("A program indulásakor mindig automatikusan töltse le az árfolyamokat"), this);
  AutomatikusCB->setObjectName(QStringLiteral("AutomatikusCB"));
  l->addWidget(MNBBtn);
  l->addWidget(new QLabel(QStringLiteral("Tárgyév:"), this));
  l->addWidget(EvCombo);
  l->addStretch();
  panel->addWidget(AutomatikusCB);
  // Looked up once, so the service must be registered before the panel is created for the button
  // to be enabled.
  const bool van = bool(TorzsSzolgaltatasok().MNBArfolyamokLetoltese);
  MNBBtn->setEnabled(van);
  MNBBtn->setToolTip(van ? QString() : QStringLiteral("Hamarosan"));
  connect(MNBBtn, &QPushButton::clicked, this, &TArfolyamLetoltesPanel::MNBBtnClick);
  // clicked comes only from the user, unlike toggled; the setChecked in Betoltes therefore does
  // not write the value back to the registry.
  connect(AutomatikusCB, &QCheckBox::clicked, this, &TArfolyamLetoltesPanel::automatikusValtozas);
}

void TArfolyamLetoltesPanel::Betoltes() {
  AutomatikusCB->setChecked(RegistryOlvas(true, kSzekcio, automatikusErtekNev(), QStringLiteral("0")) ==
                            QLatin1String("1"));
}

void TArfolyamLetoltesPanel::automatikusValtozas(bool be) {
  RegistryIr(true, kSzekcio, automatikusErtekNev(), be ? QStringLiteral("1") : QStringLiteral("0"));
}

void TArfolyamLetoltesPanel::MNBBtnClick() {
  const auto& letoltes = TorzsSzolgaltatasok().MNBArfolyamokLetoltese;
  // The service is tested again because this method is public and can be called without the
  // button.
  if (!letoltes || !JogosultsagEllenorzes(QStringLiteral("ARFOLYAM_UJ")))
    return;
  // A single row is taken to be the home currency, which leaves no foreign currency to fetch rates
  // for.
  if (RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("DEVIZANEM"), QString()) == 1) {
    FigyelmeztetoUzenet(QStringLiteral("A Pénznemek törzsben egyetlen külföldi valutanem sem található, így az "
                                       "árfolyamok frissítése nem lehetséges!"));
    return;
  }
  if (EvCombo->currentIndex() < 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, válassza ki a tárgyévet!"));
    return;
  }
  // A false result ends here without the success message and without a reload.
  if (!letoltes(EvCombo->currentText().toInt(), false))
    return;
  TajekoztatoUzenet(QStringLiteral("Az árfolyamok frissítése sikeresen befejeződött!"));
  if (Frissites)
    Frissites();
}
