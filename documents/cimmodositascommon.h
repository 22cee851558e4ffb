#pragma once
// "Cím adatok": the address editor of a document's issuer ("K") or customer
// ("V") block, with the check of its parts and the customer's write-back
// into the partner register.
#include <QDialog>
#include <QHash>
#include <QList>
#include <QStringList>
#include <utility>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct TCimAblakAdatok;

// Watches line edits: the trimmed text at entry and, on leaving, whether it
// changed (letter case aside; exactly for the edits watched exactly).
class TMezoValtozasFigyelo : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  void Figyeles(QLineEdit* mezo, bool pontosan = false);
  // The text the edit counts as its entry text from now on.
  void BelepesiErtek(QLineEdit* mezo, const QString& szoveg);

 signals:
  void Elhagyva(QLineEdit* mezo, bool valtozott);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QHash<QObject*, QString> m_belepesi;
  QHash<QObject*, bool> m_pontos;
};

// A customer's billing address and tax numbers with the private-person box,
// as the address editors keep them: a changed Hungarian postal code gives
// its city, a city without postal code gives its code, "-" typed as tax
// number ticks the box, another changed tax number goes to the taxpayer
// query.
class TSzamlazasiCimMezok : public QObject {
  Q_OBJECT
 public:
  // The edits go into the form under their labels; the box is the caller's
  // to place.
  TSzamlazasiCimMezok(QWidget* szulo, QFormLayout* urlap);

  QLineEdit* EditSZLAORSZAG;
  QLineEdit* EditSZLAIRSZ;
  QLineEdit* EditSZLAVAROS;
  QLineEdit* EditSZLACIM;
  QLineEdit* EditADOSZAM;
  QLineEdit* EditEUAdoszam;
  QCheckBox* CBMaganszemely;
  // The billing columns of a partner (tax numbers included) and their
  // edits in that order.
  static const QStringList& Oszlopok();
  QList<QLineEdit*> Mezok() const;
  // The name handed to the taxpayer query; "-" never lets it fill a name.
  QString AdozoNev = QStringLiteral("-");

  // Ticked: the tax number "-", no EU tax number, both disabled.
  void CBMaganszemelyClick();
  // Line breaks become blanks; every edit is trimmed.
  void Tisztitas();
  // "-" as tax number with the box off: the message, the tax number gets
  // the focus, false.
  bool AdoszamRendben(const QString& uzenet);

 signals:
  // An edit was left after its rule; changed: its trimmed text differs
  // from the one at entry (letter case aside, postal codes exactly).
  void Elhagyva(QLineEdit* mezo, bool valtozott);
  // "-" typed as tax number ticked the box.
  void MaganszemelyBejelolve();
  // The taxpayer query's address and number were taken over.
  void AdozoAtveve();

 private:
  void kilepes(QLineEdit* mezo, bool valtozott);
  void irszKilepes(bool valtozott);
  void varosKilepes();
  void adoszamKilepes(bool valtozott);
  TMezoValtozasFigyelo* m_figyelo;
};

// The billing columns with the edits' texts.
QList<std::pair<QString, QString>> SzamlazasiErtekek(const TSzamlazasiCimMezok& cim);

// Writes the values (column, text) into the partner's record in one update
// while its BUILDNO is the one read, raising it. A partner deleted or changed
// meanwhile is left alone with the message; false then.
bool PartnerCimAdatokSzinkronizalasa(int partnerId, int buildno,
                                     const QList<std::pair<QString, QString>>& ertekek);

class TCimModositasCommonForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCimModositasCommonForm(QWidget* parent = nullptr);

  QString CimTipus = QStringLiteral("V");
  int PartnerID = 0;

  QLabel* FejFelirat;
  QLabel* MemoFentCimke;
  QPlainTextEdit* MemoFent;
  QPlainTextEdit* MemoLent;
  QCheckBox* CBPartnerupdate;
  TSzamlazasiCimMezok* Cim;
  QPushButton* RendbenBtn;
  QPushButton* MegseBtn;

  // Runs the checks and the partner write-back; closes with OK on success.
  bool RendbenActExecute();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  bool szabadSorokEllenorzes();
  bool kotelezo(QLineEdit* mezo, const QString& uzenet);

  int m_partnerBuildno = 0;
  bool m_megnyitva = false;
};

// Shows the editor modally on the data; true with the edited parts when the
// user confirmed.
bool CimModositasAblak(TCimAblakAdatok& adatok);
