/*
 * Builds the outage banner and makes its title blink. The banner starts hidden; whoever shows or
 * hides it calls UzenetPanelekIgazitasa afterwards, which places it and starts or stops the timer.
 * The current title colour in the label's palette is the only blink state, so no separate flag is
 * kept.
 */
#include "app/uzemszunetpanel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "common/megjelenites.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// Sets the colour through the palette and not a style sheet, because the blinking reads it back
// from there.
void cimSzin(QLabel* cimke, const QColor& szin) {
  QPalette p = cimke->palette();
  p.setColor(QPalette::WindowText, szin);
  cimke->setPalette(p);
}

}  // namespace

TUzemszunetPanel::TUzemszunetPanel(QWidget* szulo) : QFrame(szulo) {
  setObjectName(QStringLiteral("UzemszunetPanel"));
  setMaximumWidth(520);
  auto* layout = new QVBoxLayout(this);
  UzemszunetCimLabel = new QLabel(QStringLiteral("FIGYELEM! Jelenleg NAV lassulás / üzemszünet tapasztalható!"), this);
  UzemszunetCimLabel->setObjectName(QStringLiteral("UzemszunetCimLabel"));
  QFont betu = UzemszunetCimLabel->font();
  betu.setBold(true);
  UzemszunetCimLabel->setFont(betu);
  cimSzin(UzemszunetCimLabel, Qt::white);
  UzemszunetSzovegLabel = new QLabel(
      QStringLiteral("A program az elmúlt 1 órában kapcsolódási problémákat észlelt, melynek oka lehet a NAV Online "
                     "Számla rendszer lassulása vagy NAV üzemszünet. Ez az üzenet automatikusan el fog tűnni, ha a "
                     "kapcsolat helyreállt (várhatóan 2-3 óra múlva)! \n\nÖnnek nincs külön semmi teendője, csak "
                     "folytassa a programmal való munkát, nyugodtan számlázhat is! A még be nem küldött számlák "
                     "automatikusan beküldésre kerülnek, amint a kapcsolat helyreáll."),
      this);
  UzemszunetSzovegLabel->setObjectName(QStringLiteral("UzemszunetSzovegLabel"));
  UzemszunetSzovegLabel->setWordWrap(true);
  UzemszunetLink = new LinkCimke(QStringLiteral("Bővebb információk megtekintése"), this);
  UzemszunetLink->setObjectName(QStringLiteral("UzemszunetLink"));
  layout->addWidget(UzemszunetCimLabel);
  layout->addWidget(UzemszunetSzovegLabel);
  layout->addWidget(UzemszunetLink);
  BlinkTimer = new QTimer(this);
  BlinkTimer->setObjectName(QStringLiteral("BlinkTimer"));
  BlinkTimer->setInterval(1000);
  connect(BlinkTimer, &QTimer::timeout, this, &TUzemszunetPanel::BlinkTimerTimer);
  connect(UzemszunetLink, &LinkCimke::Click, this, &TUzemszunetPanel::UzemszunetLinkClick);
  Szinezes();
  hide();
}

void TUzemszunetPanel::Szinezes() {
  // The selectors use object names, since a QLabel is a QFrame too and would otherwise take the
  // background. The title gets no text colour here, which leaves it to the palette.
  setStyleSheet(QStringLiteral("QFrame#UzemszunetPanel { background: %1; } QLabel#UzemszunetSzovegLabel { color: white; } "
                               "LinkCimke { color: %2; }")
                    .arg(WinSzin(Szinek().SzinUzenetPanel).name(), WinSzin(Szinek().SzinPanelLink).name()));
}

void TUzemszunetPanel::UzenetPanelekIgazitasa() {
  // isHidden reports the banner's own hiding; a main window that is not on screen does not count,
  // as it would with isVisible.
  if (isHidden()) {
    BlinkTimer->stop();
  } else {
    adjustSize();
    move(7, 80);
    // Keeps the banner above its sibling widgets, which it may overlap.
    raise();
    BlinkTimer->start();
  }
  // Lets the change appear before the caller goes on with longer work. Other waiting events run
  // here too, so callers must be ready for re-entry.
  QCoreApplication::processEvents();
}

void TUzemszunetPanel::BlinkTimerTimer() {
  // Covers a plain hide() without a call to UzenetPanelekIgazitasa: the timer stops itself at its
  // next tick.
  if (isHidden()) {
    BlinkTimer->stop();
    return;
  }
  const QColor csik = WinSzin(Szinek().SzinFejlecCsik);
  const QColor most = UzemszunetCimLabel->palette().color(QPalette::WindowText);
  // White turns to the strip colour and any other colour back to white, so a full cycle takes two
  // ticks, or two seconds. After a change of scheme the old strip colour also falls back to white.
  cimSzin(UzemszunetCimLabel, most == QColor(Qt::white) ? csik : QColor(Qt::white));
  QCoreApplication::processEvents();
}

void TUzemszunetPanel::UzemszunetLinkClick() {
  const QString oldal = QStringLiteral("https://") + GyartoWebcim + QStringLiteral("/gyik.php?valaszid=115");
  // The hint comes before the browser is started, because a browser that fails to appear may still
  // be reported as opened.
  FigyelmeztetoUzenet(QStringLiteral("Amennyiben az OK gomb megnyomása után nem nyílik meg automatikusan az "
                                     "internetböngésző, úgy indítsa el azt kézzel és látogasson el a ") +
                      GyartoWebcim + QStringLiteral(" oldalra!"));
  if (!QDesktopServices::openUrl(QUrl(oldal)))
    FigyelmeztetoUzenet(QStringLiteral("Az internet böngésző alkalmazás automatikus megnyitása nem sikerült!\r"
                                       "A program megrendeléséhez látogasson el honlapunkra:\r") +
                        oldal);
}
