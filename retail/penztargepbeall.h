#pragma once
// "Pénztárgép beállítása": whether and which fiscal cash register the
// counter sale drives from this workstation, its serial port, the receipt
// footer and the register's codes of the VAT collectors; explains the
// working mode chosen and tests the link by a reprint of the last receipt.
// Nothing is written before "&Rendben" or the test's first Yes.
#include <QStringList>
#include <functional>
#include <memory>

#include "common/parbeszedkeret.h"

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TPenztargepBeallForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TPenztargepBeallForm(QWidget* parent = nullptr);

  QComboBox* PenztargepCombo;
  QPlainTextEdit* MukodesMemo;
  QGroupBox* BeallGroupBASENEON;
  // The serial port: the machine's serial devices offered, any path typed.
  QComboBox* EditPort;
  QPlainTextEdit* LablecMemo;
  QPlainTextEdit* GyujtokodokMemo;
  QMenu* PopupMenu1;
  QAction* ForgalmazoiKodok1;
  QPushButton* TesztButton;
  QPushButton* OKBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  void PenztargepComboChange();
  bool EllenorzesOK();
  bool BeallitasokMentese();
  void RendbenActExecute();
  void TesztButtonClick();
  void ForgalmazoiKodok1Click();

 protected:
  void ElsoMegjelenes() override;
  void reject() override;

 private:
  void felepites();
  QString valasztottTipus() const;
  void soroseszkozokFelajanlasa();
  bool portEllenorzes();
  bool lablecEllenorzes();
  bool gyujtokodokEllenorzes();
  // The connection test is waiting for the register.
  bool m_foglalt = false;
  // The non-standard port the user confirmed once in this window.
  QString m_jovahagyottPort;
};

std::unique_ptr<QDialog> PenztargepBeallFormKeszites();
// The paths of the machine's serial devices, sorted; replaceable.
std::function<QStringList()>& SorosEszkozok();
