#pragma once
// The window "E-mail küldés beállítása": the outgoing mail account of the
// user for the company (registry section "E-mail" with the company
// suffix), the password kept encrypted.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TEmailKuldesBeallForm : public QDialog {
  Q_OBJECT
 public:
  TEmailKuldesBeallForm(const QString& utotag, bool kotegeltbolHivva, QWidget* parent = nullptr);

  QLineEdit *FeladoCimEdit, *FeladoNevEdit, *TitkosEdit, *FelhasznaloEdit, *JelszoEdit, *PortEdit, *TimeoutEdit;
  QComboBox *KiszolgaloCombo, *HitelesitesCombo, *TLSCombo, *KodolasCombo, *FormatumCombo;
  QCheckBox* SSLCheck;
  QPushButton *AlairasBtn, *RendbenBtn, *MegseBtn;
  // The signature while the window is open.
  QString Alairas;

  void RendbenBtnClick();
  void AlairasBtnClick();
  // Fills the server from the sender's domain.
  void FeladoCimKilepes();
  // Port, SSL, TLS and authentication for the host.
  void KiszolgaloSzabaly(const QString& host);

 private:
  void betoltes();
  bool EllenorzesOk();
  void mentes();
  QString m_utotag;
  bool m_kotegeltbolHivva;
};

// The hosts of the server list and the host of a mail domain.
QStringList EmailKiszolgalok();
QString DomainKiszolgalo(const QString& feladoCim);
