#pragma once
#include <QDialog>

#include "platform/report/riport.h"

class QAction;
class QLabel;
class QPushButton;
class RiportNezo;

// The one print preview of the program: a print routine puts its report on
// the viewer, sets the mode and shows the window modally.
class TPreviewForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPreviewForm(QWidget* parent = nullptr);
  ~TPreviewForm() override;

  RiportNezo* ppViewer1;
  // 0 normal, 1 view only, 2 and 12 the caller prints, 3 margins locked,
  // 4 barcode labels, 5 EDI e-invoice, 10 PDF download.
  int ElonezetMod = 0;
  bool PdfKert = false;
  QString OldalTartomany;

  QLabel* FejKep;
  QLabel* OldalFelirat;
  QPushButton* ElsoOldalBtn;
  QPushButton* ElozoOldalBtn;
  QPushButton* KovetkezoOldalBtn;
  QPushButton* UtolsoOldalBtn;
  QPushButton* IgazitHosszBtn;
  QPushButton* IgazitSzelBtn;
  QPushButton* NagyitasBtn;
  QPushButton* KicsinyitesBtn;
  QPushButton* BeallitasokBtn;
  QLabel* BeallitasokLabel;
  QPushButton* PDFBtn;
  QLabel* PDFLabel;
  QPushButton* NyomtatasBtn;
  QLabel* NyomtatasLabel;
  QPushButton* BezarasBtn;
  QPushButton* SugoBtn;
  QAction* NyomtatasAct;

  // The pages of the next printing: "" all, "3" one page, "2-5" a range.
  void OldalTartomanyBeallitas(const QString& oldalak);

  void NyomtatasActExecute();
  void PDFBtnClick();
  void BeallitasokBtnClick();
  void NagyitasBtnClick();
  void KicsinyitesBtnClick();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void FormShow();
  void FormClose();
  void gombokModSzerint();
  void nagyitasBetoltes();
  QString tajolasCimke() const;
  Riport* riport() const;
  // The rights of the print that shows the preview (JogosNyomtatas), asked
  // again as its print or PDF runs.
  bool nyomtatasJog() const;
};

extern TPreviewForm* PreviewForm;
