#pragma once
// The rate download panel under the exchange-rate list: the central bank's
// table of a chosen year, and the automatic download at start-up.
#include <QDate>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

class TArfolyamLetoltesPanel : public QWidget {
 public:
  explicit TArfolyamLetoltesPanel(QWidget* szulo, const QDate& ma = QDate::currentDate());

  QPushButton* MNBBtn;
  QComboBox* EvCombo;
  QCheckBox* AutomatikusCB;
  // Runs after a download added rates.
  std::function<void()> Frissites;

  // Re-reads the automatic download setting of the company.
  void Betoltes();
  void MNBBtnClick();

 private:
  void automatikusValtozas(bool be);
};
