#pragma once
// "Webáruház kapcsolat beállítása": the four steps that create, change or
// remove a web-shop connection's order-download settings (the shop, the
// order data, the customer data, the order lines).
#include <QHash>
#include <QStringList>

#include "common/parbeszedkeret.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class TBeallitasWebaruhazForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TBeallitasWebaruhazForm(QWidget* parent = nullptr);

  // The CIM of the connection's "RendXML webshopname" row; empty for a new
  // connection.
  QString WebaruhazKulcs;

  QLabel* Fejlec;
  QStackedWidget* Lapok;
  // Step 1.
  QComboBox* ComboWebaruhazTipus;
  QLineEdit* EditWebaruhazNeve;
  QLabel* LinkFelirat;
  QLabel* LinkMegjegyzes;
  QLineEdit* FilenevKiir;
  QLabel* NapokFelirat;
  QComboBox* CBNapok;
  QComboBox* ComboUNASLetoltesmod;
  QComboBox* ComboUNASSzamlazva;
  QLineEdit* EditUser;
  QLineEdit* EditPass;
  QComboBox* Combo0asAFA;
  QCheckBox* CBUtvonalVarazslo;
  QGroupBox* UtvonalGroup;
  QComboBox* ComboFajlHelye;
  QLineEdit* EditHonlap;
  QLineEdit* EditFajlNev;
  QLineEdit* EditAlkonyvtar;
  QLineEdit* EditFtpUser;
  QLineEdit* EditFtpPass;
  QLineEdit* EditFtpPort;
  QPushButton* TallozasBtn;
  // Steps 2 to 4.
  QComboBox* ComboKeltFormatum;
  QCheckBox* CBOrderTotals;
  QComboBox* ComboTermekAzon;
  QLabel* RaktarFelirat;
  QComboBox* RaktarCombo;
  QPushButton* TovabbBtn;
  QPushButton* VisszaBtn;
  QPushButton* BezarasBtn;

  // The element field of the key ("TagOrder").
  QComboBox* Elem(const QString& kulcs) const { return m_elemek.value(kulcs); }
  // The key suffix in use ("_UJ" until a new connection's first step is
  // saved).
  const QString& KulcsUtotag() const { return m_utotag; }

  void TipusValtozas();
  void UtvonalEpites();
  void TovabbClick();
  void VisszaClick();
  void TorzsadatSzinkronMeghivasa(const QString& tipus);

 protected:
  void ElsoMegjelenes() override;

 private:
  QWidget* elsoLap();
  QWidget* elemLap(int lap);
  QString tipus() const;
  int napok() const;
  // The link with its stored password in place of its mask; a UNAS
  // connection's stored API key while its field is left empty.
  QString link() const;
  void linkMegjelenites(const QString& link);
  bool elsoLapEllenorzes();
  bool linkFoglalt(const QString& ertek);
  bool xmlFajlMegnyitasa(const QByteArray& tartalom, QString& hiba);
  bool boltElerese();
  bool elsoLapMentes();
  void lapBetoltes(int lap);
  bool lapEllenorzes(int lap);
  void lapMentes(int lap);
  // "Tö&rlés" on the first page (hidden for a new connection), else "&Vissza".
  void visszaGomb(bool elsoLap);

  QString m_utotag;
  bool m_uj = false;
  bool m_fut = false;
  // The stored password of the link shown masked.
  QString m_linkJelszo;
  // A UNAS connection's stored API key, never shown.
  QString m_unasKulcs;
  QStringList m_nevek;
  QStringList m_utvonalak;
  QHash<QString, QComboBox*> m_elemek;
  // The rows shown for one type only, labels included.
  QList<QWidget*> m_unasMezok;
  QList<QWidget*> m_shoprenterMezok;
};
