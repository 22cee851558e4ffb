#pragma once
// "Cím adatok": the address editor of a document's issuer ("K") or customer
// ("V") block, with the check of its parts and the customer's write-back
// into the partner register.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TCimAblakAdatok;

class TCimModositasCommonForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCimModositasCommonForm(QWidget* parent = nullptr);

  QString CimTipus = QStringLiteral("V");
  int PartnerID = 0;

  QLabel* FejFelirat;
  QLineEdit* EditSZLAORSZAG;
  QLineEdit* EditSZLAIRSZ;
  QLineEdit* EditSZLAVAROS;
  QLineEdit* EditSZLACIM;
  QLineEdit* EditADOSZAM;
  QLineEdit* EditEUAdoszam;
  QLabel* MemoFentCimke;
  QPlainTextEdit* MemoFent;
  QPlainTextEdit* MemoLent;
  QCheckBox* CBMaganszemely;
  QCheckBox* CBPartnerupdate;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // Runs the checks and the partner write-back; closes with OK on success.
  bool RendbenActExecute();
  void CBMaganszemelyClick();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  void EditSZLAIRSZExit();
  void EditSZLAVAROSExit();
  void EditADOSZAMExit();
  void adoszamLekerdezes();
  bool szabadSorokEllenorzes();
  bool PartnerCimAdatokSzinkronizalasa();
  bool kotelezo(QLineEdit* mezo, const QString& uzenet);

  QString m_irsz;
  QString m_adoszam;
  int m_partnerBuildno = 0;
  bool m_megnyitva = false;
};

// Shows the editor modally on the data; true with the edited parts when the
// user confirmed.
bool CimModositasAblak(TCimAblakAdatok& adatok);
