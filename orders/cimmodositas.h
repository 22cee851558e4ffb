#pragma once
// "Megrendelésnél megadott címek": the billing and delivery address of a
// customer order, optionally written back to the partner's record; and the
// comparison that marks every value of a web-shop order differing from the
// partner's master data.
#include <QDialog>
#include <QHash>
#include <QList>
#include <utility>
#include <QStringList>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TSzamlazasiCimMezok;

// Whether the order's value differs from the master value of the column,
// after the forms the shops write are made alike: case, blanks and
// separators, "U." for "UTCA", " E.V.", a final ".", "+36" and "06" before a
// phone number. A shorter order value inside the master value counts as
// equal, except for tax numbers, country and postal code.
bool AdatMezoOsszeHasonlitasElter(const QString& rendeles, const QString& torzs, const QString& oszlop);

// The order's address columns: the six billing ones (with the tax
// numbers), then the five delivery ones.
const QStringList& MegrendelesCimOszlopok();

// A partner's master row kept for the comparisons.
struct TPartnerTorzsSor {
  int PartnerID = 0;
  QVariantMap Ertekek;  // upper-case column names
  // The row of the partner (read again when the partner changed); false
  // when it cannot be read.
  bool Olvasas(int partnerId, const QStringList& oszlopok);
  QString Ertek(const QString& oszlop) const { return Ertekek.value(oszlop).toString(); }
};

// A differing value is shown on light yellow; unmarked, the normal
// background.
void AdatJeloles(QWidget* mezo, bool elter);

class TCimModositasForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCimModositasForm(QWidget* parent = nullptr);

  // The order's customer (0: none, nothing is compared or written back),
  // whether it came from a web shop, and the address clicked ("SZLA" or
  // "POS").
  int PartnerID = 0;
  bool WebshopRendeles = false;
  QString CimTipus = QStringLiteral("SZLA");
  // The customer's name on the order; the taxpayer query may fill it.
  QString UgyfelNev() const;
  void setUgyfelNev(const QString& nev);

  TSzamlazasiCimMezok* Cim;
  QLineEdit* EditPOSNEV;
  QLineEdit* EditPOSORSZAG;
  QLineEdit* EditPOSIRSZ;
  QLineEdit* EditPOSVAROS;
  QLineEdit* EditPOSCIM;
  QPushButton* CimAtvetelBtn;
  QComboBox* PartnerUpdateCombo;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // The edits of MegrendelesCimOszlopok(), in its order.
  QList<QLineEdit*> CimMezok() const;

  // "&Rendben": the checks and the chosen write-back; closes with OK.
  bool RendbenActExecute();
  // "Számlázási &cím átvétele >>".
  void CimAtvetelBtnClick();
  // Repaints the marks of a web-shop order's values that differ from the
  // partner's master data (read again when the partner changed).
  void AdatOsszehasonlitas();

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void szamlazasiElhagyva(QLineEdit* mezo, bool valtozott);
  void szallitasiElhagyva(QLineEdit* mezo, bool valtozott);
  void ureseketSzamlazasibol(std::initializer_list<std::pair<QLineEdit*, QLineEdit*>> parok);
  bool PartnerCimAdatokSzinkronizalasa();
  QString m_ugyfelNev;
  int m_partnerBuildno = 0;
  TPartnerTorzsSor m_torzs;
  bool m_megnyitva = false;
};
