#pragma once
// "Általános feladás készítése": the sales invoices of a period handed to the
// accountant in the chosen form: a reminder that the tax authority has them,
// three spreadsheet files, the tax-audit XML, the own text file, the RLB
// text file, or a posting to the Cashbook service. The choices are kept per
// user and company.
#include <functional>

#include "common/parbeszedkeret.h"
#include "finance/feladasidoszak.h"

class DatumMezo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class TFeladasKonyvelesnekForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  // The formats, in the order of the combo.
  enum Formatum { NAV, XLS, XML, CSV, CSVRLB, CASHBOOK };

  explicit TFeladasKonyvelesnekForm(QWidget* parent = nullptr);

  DatumMezo* kelttol;
  DatumMezo* keltig;
  DatumMezo* teljesitestol;
  DatumMezo* teljesitesig;
  QToolButton* IdoszakBtn1;
  QToolButton* IdoszakBtn2;
  QComboBox* FormatumCombo;
  QLabel* MegjegyzesLabel;
  QLabel* FajlFelirat;
  QLineEdit* FajlEdit;
  QPushButton* TallozasBtn;
  QCheckBox* SzamlakCB;
  QCheckBox* TetelekCB;
  QCheckBox* PartnerekCB;
  QCheckBox* AutomatikusCB;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void FormatumValtozas();
  void Tallozas();
  void RendbenBtnClick();
  TFeladasIdoszak Idoszak() const;

 protected:
  void ElsoMegjelenes() override;
  // What its OK writes or prints needs the window's right, as it runs.
  TIrasJog MentesJog() const override { return {{QStringLiteral("FELADASKONYVELESNEK_BELEP")}}; }
  void done(int r) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  void fajlnevekFrissitese();
  bool ellenorzesek();
  bool futtatas();
  QString celErtekNev() const;
  QString celAlapertek() const;
  void regisztraciosMentes();
};

// "Általános feladás bármilyen könyvelő program felé" of the main menu and
// the Cashbook posting of the invoices of a batch.
void FeladasKonyvelesnekTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
