#pragma once
// "Megnevezés idegen nyelven": which sheet column holds the product's name in
// each foreign language (ids 2 to 10, in display order). The product import
// hands its letters in and takes them back on OK.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;

class TMultiImportForm : public QDialog {
  Q_OBJECT
 public:
  explicit TMultiImportForm(QWidget* parent = nullptr);
  // Letter per language id 1 to 10 (index 0 unused); empty or " " = none.
  QStringList IdegenOszlopok;

  QLabel* Felirat[9];
  QComboBox* OszlopCombo[9];

  void RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  int m_nyelvek[9] = {};  // language id bound to each row, 0 = none
  bool m_megnyitva = false;
};
