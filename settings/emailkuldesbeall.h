#pragma once
// The window "E-mail küldés beállítása": the outgoing mail account of the
// user for the company (registry section "E-mail" with the company
// suffix), the password kept encrypted. A stored password that cannot be
// opened is shown as unreadable and kept unless a new one is typed.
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
  // jelszo: the stored form of the password.
  void mentes(const QString& jelszo);
  QString m_utotag;
  bool m_kotegeltbolHivva;
  // The stored password this workstation cannot open: kept while the field
  // stays empty.
  QString m_olvashatatlanJelszo;
};

// The hosts of the server list and the host of a mail domain.
QStringList EmailKiszolgalok();
QString DomainKiszolgalo(const QString& feladoCim);
