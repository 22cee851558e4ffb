#pragma once
// The banner of the main window that tells about a tax-authority outage;
// the reporting unit shows and hides it, its title blinks while it shows.
#include <QFrame>

class LinkCimke;
class QLabel;
class QTimer;

class TUzemszunetPanel : public QFrame {
  Q_OBJECT
 public:
  explicit TUzemszunetPanel(QWidget* szulo = nullptr);
  QLabel* UzemszunetCimLabel;
  QLabel* UzemszunetSzovegLabel;
  LinkCimke* UzemszunetLink;
  QTimer* BlinkTimer;
  // Places the banner at the message area's corner and starts its blinking
  // while it shows; stops it when hidden.
  void UzenetPanelekIgazitasa();
  void BlinkTimerTimer();
  void UzemszunetLinkClick();
  // Colours of the scheme in force.
  void Szinezes();
};
