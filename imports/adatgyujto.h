#pragma once
// "Mobil adatgyűjtő adatainak beolvasása": the readings of a portable
// barcode data collector, typed by the device into the text box or loaded
// from a file, become lines of the document being issued. Every line is
// checked and bad ones are marked in the text; only a text without marks is
// written. A stock count ("L") writes the differences of the counted
// quantities from the book stock.
#include "common/parbeszedkeret.h"
#include "common/sorimport.h"
#include "imports/adatgyujtosorok.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;

class TAdatgyujtoForm : public TParbeszedKeret, public TSorImportHivas {
  Q_OBJECT
 public:
  explicit TAdatgyujtoForm(QWidget* parent = nullptr);

  QLabel* FejFelirat;
  QStackedWidget* Panelek;
  QLabel* StatuszLabel;
  QPlainTextEdit* Memo1;
  QToolButton* MemoClearBtn;
  QLabel* UtasitasLabel1;
  QLabel* UtasitasLabel2;
  QLabel* RaktarLabel;
  QComboBox* RaktarCombo;
  QWidget* EgyebPanel;
  QCheckBox* NullazasBox;
  QRadioButton* RBAuto;
  QRadioButton* RBManual;
  QComboBox* ComboSzeparator;
  QComboBox* ComboVonalkod;
  QComboBox* ComboMennyiseg;
  QComboBox* ComboGyariszam;
  QPushButton* FajlBtn;
  QPushButton* BeallBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void FajlBtnClick();
  // Loads the text of a file (limits, code page); false after the warning.
  bool FajlBetoltes(const QString& fajl);
  void RendbenActExecute();
  void UtasitasLabelFrissites();
  // Checks the lines and, when none is bad, writes them; true on success.
  bool FeldolgozasPro();

 protected:
  void ElsoMegjelenes() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  struct Olvasas;
  void PanelMegjelenit(bool beallitas);
  void BeallitasokBetoltese();
  void BeallitasokMentese();
  TAdatgyujtoOszlopok oszlopok(const QStringList& sorok) const;
  bool AdatokBeemeleseTablazatba(const QList<Olvasas>& olvasasok);
  bool m_bolti = false;
};

// Installs the data-collector input for the issuing frame.
void AdatgyujtoTelepitese();
