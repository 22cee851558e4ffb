#pragma once
// "Adóhatósági ellenőrzési adatszolgáltatás": exports the outgoing invoices
// of a period, optionally of one number pad and serial range, into the
// tax-audit file. Driven hidden it writes one invoice's XML copy for the
// e-mail, or a period's file for the accountant export.
#include <QDialog>
#include <functional>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

class TNavEllenorzesForm : public QDialog {
  Q_OBJECT
 public:
  explicit TNavEllenorzesForm(QWidget* parent = nullptr);
  ~TNavEllenorzesForm() override;

  // Prepares the window; hidden when another window drives the export, for
  // the one invoice of the number when it is given.
  void ShowEljaras(bool rejtett, const QString& szamlaszam);
  // Selects the invoices and writes the file; true when written.
  bool SzamlakFeladasaOk();
  void RendbenActExecute();
  // An unset date (shown blank) reads as a null date.
  static QDate Datum(const QDateEdit* mezo);
  static void DatumBeallitas(QDateEdit* mezo, const QDate& datum);

  QDateEdit* kelttol;
  QDateEdit* keltig;
  // Never shown; set by the windows that drive the export.
  QDateEdit* teljesitestol;
  QDateEdit* teljesitesig;
  QToolButton* IdoszakBtn1;
  QMenu* DatumMenu;
  QComboBox* ComboElotag;
  QLineEdit* szamlasorszamtol;
  QLineEdit* szamlasorszamig;
  QLineEdit* EditUtvonal;
  QPushButton* TallozBtn;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;
  // The invoices of the last export.
  int SzamlaDarab = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int eredmeny) override;
  bool eventFilter(QObject* obj, QEvent* e) override;

 private:
  bool EllenorzesOk();
  void TallozBtnClick();
  void elotagokBetoltese();
  void szamlakLekerdezese();
  void bezaraskor();

  bool m_rejtett = false;
  bool m_dolgozik = false;
  QString m_szamlaszam;
};

// The single-invoice export the e-mail attaches: the invoice's XML copy
// into the file; false without a message when it is not an issued invoice,
// false after the export's warning when the file cannot take it.
bool AdoellenorzesSzamlaExport(const QString& szamlaszam, const QString& fajl);
// The period export of the accountant export: the invoices issued and
// fulfilled in the ranges (null dates are open ends) into the file; unset
// issue dates are written as the first and last selected ones.
bool AdoellenorzesIdoszakExport(const QString& fajl, const QDate& kelttol, const QDate& keltig,
                                const QDate& teljesitestol, const QDate& teljesitesig);
// Installs the main-window command's work through the given setter and the
// e-mail's single-invoice export.
void AdoellenorzesExportTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> muvelet)>& parancsBeallitas);
