#pragma once
// The document finish panel: asks whether to finish the document and what
// to do right after (print, e-mail, one extra printing option), and
// remembers the user's last choices per document kind. The caller does the
// printing and e-mailing itself.
#include <QDialog>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class TSimplePanelForm : public QDialog {
  Q_OBJECT
 public:
  explicit TSimplePanelForm(QWidget* parent = nullptr);

  // Set by the caller before showing.
  QString PanelNev;  // "BizonylatZarPanel"
  QString HivoForm;  // Name of the calling window, e.g. "SzamlaKiallitForm"
  QString Opciok;    // "|ESZAMLA|", "|MODOSITASMODE|", "|UGYFELID_0|"

  QLabel* FejFelirat;
  QFrame* BizonylatZarPanel;
  QLabel* Label1;
  QLabel* Label2;
  QCheckBox* CBNyomtatasKell;
  QCheckBox* CBEmailKell;
  QCheckBox* CBKieg1;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  void RendbenActExecute();
  // The user-registry value names of the remembered choices.
  QString NyomtatasKulcs() const;
  QString EmailKulcs() const;

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();
  void bizonylatZarPanelBeallitas();
  void kieg1Elokeszites(const QString& felirat, const QString& hint, bool bejelolve);
  void kieg1Lathatosag();
  bool opcio(const char* nev) const;
  QString hivo() const;
  bool m_kieg1Elokeszitve = false;
};
