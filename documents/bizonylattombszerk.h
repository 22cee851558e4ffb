#pragma once
// The number pad editor: prefix, opening serial, comment, the default flag
// and the automatic offer by payment method, currency or supplier profile.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TBizonylattombSzerkForm : public QDialog {
  Q_OBJECT
 public:
  explicit TBizonylattombSzerkForm(QWidget* parent = nullptr);

  QString TombTipus = QStringLiteral("S");
  int TombID = 0;
  int MentettID = 0;

  QLabel* FejFelirat;
  QLineEdit* DBElotag;
  QLineEdit* DBNyitosorszam;
  QLineEdit* DBMegjegyzes;
  QComboBox* FelajanlCombo;
  QCheckBox* CBAlapertelmezett;
  QGroupBox* FelajanlGroup;
  QListWidget* FelajanlCLB;
  QPushButton* MindBtn;
  QPushButton* InverzBtn;
  QPushButton* MentesBtn;
  QPushButton* MegseBtn;

  // Checks and saves; closes with OK on success.
  bool MentesActExecute();
  void FelajanlComboChange();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FormShow();
  void AjanlasTorzsBetoltese(const QString& felajanlas, const QString& kijelolt);
  bool EllenorzesOK();
  bool hozzarendelesEllenorzes(const QString& felajanlas);
  bool Adatmentes();
  QString felajanlas() const;

  QString m_elotag;
  QString m_felajanlasIdk;
  int m_buildno = 0;
  bool m_megnyitva = false;
  bool m_mutatas = false;
};
