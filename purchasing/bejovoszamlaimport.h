#pragma once
// "Bejövő számlák online importálása": the incoming invoices that suppliers
// reported to the tax authority for a period, downloaded one by one and
// recorded through the entry window in its import mode, which fills a new
// invoice from the downloaded header row and its lines.
#include <QDate>
#include <QDialog>
#include <functional>

class QDateEdit;
class QGridLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;

// The header row of the download that the entry window's import mode fills
// from; 0 outside the walk.
int& BejovoszamlaImportFej();

// The entry window's working tables filled from the header row and the
// downloaded lines: number, payment method, dates, partner, currency, lines
// and a rounding line for a reported gross that the lines miss by a cent or
// more. The warnings are shown. The partner found (0: none) and the
// downloaded rate.
struct TBejovoszamlaImportKitoltes {
  int UgyfelID = 0;
  double Arfolyam = 0;
};
TBejovoszamlaImportKitoltes BejovoszamlaImportAdatok(int fejId);

class TBejovoszamlaImportForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBejovoszamlaImportForm(QWidget* parent = nullptr);
  ~TBejovoszamlaImportForm() override;

  // Records the current downloaded invoice; true when it was saved. Unset:
  // the entry window in import mode.
  std::function<bool()> Rogzites;
  // At least one invoice was saved.
  bool Importalva = false;

  QDateEdit* kelttol;
  QDateEdit* keltig;
  QDateEdit* teljesitestol;
  QDateEdit* teljesitesig;
  QToolButton* IdoszakBtn1;
  QToolButton* IdoszakBtn2;
  QMenu* DatumMenu1;
  QMenu* DatumMenu2;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;

  // The period checks; a refusal is shown with the focus on its field.
  bool Ellenorzesok();
  // The download and the walk; true when it ran to its end.
  bool Importalas();
  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QMenu* idoszakSor(QGridLayout* racs, int sor, const QString& felirat, QDateEdit* tol, QDateEdit* ig, QToolButton*& gomb,
                    const QString& gombNev);
  bool bejaras();
  QString letoltes(int fejId);
  void ProgressTimerTimer();
  QTimer* m_progress;
  int m_lepes = 0;
};

// Opens the import window (rights, the tax authority's user set); true when
// it recorded invoices.
bool BejovoszamlaOnlineImport();
// The incoming-invoice register's "Bejövő számlák online importálása".
void BejovoszamlaImportTelepitese();
