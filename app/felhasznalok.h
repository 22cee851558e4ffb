#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlQueryModel;
class QTableView;

// "Felhasználói fiókok karbantartása": the accounts that are not deleted,
// sorted and searched by a column; new, modify, delete and rights.
class TFelhasznalokForm : public QDialog {
  Q_OBJECT
 public:
  explicit TFelhasznalokForm(QWidget* parent = nullptr);

  int PozicioID = 0;
  QString RendezoMezo = QStringLiteral("FULLNAME");
  QString RendezesIrany = QStringLiteral("ASC");

  QLabel* FejFelirat;
  QLabel* KeresesSugo;
  QLineEdit* KeresoMezo;
  QTableView* DBGrid1;
  QSqlQueryModel* FelhasznalokQ;
  QMenu* PopupMenu1;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorolBtn;
  QPushButton* JogosultsagBtn;
  QPushButton* FrissitBtn;
  QPushButton* BezarBtn;

  void UjFiokActExecute();
  void ModositasActExecute();
  void TorlesActExecute();
  void JogosultsagActExecute();
  void FrissitesActExecute();
  void DBGrid1TitleClick(int oszlop);

  // The current row's id (0 without rows).
  int AktualisSorID() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormShow();
  void GenerateQuery();
  void lekerdezesPozicioval();
  void szerkesztes(int felhasznaloId);
  QString aktualisMezo(int oszlop) const;
  int kezelhetoSorID(const QString& rendszergazdaUzenet) const;
  void KeresoMezoEnter();
  void KeresoMezoExit();
  void kereses();
  bool gridBillentyu(QKeyEvent* e);

  bool m_lekerdezesFolyamatban = false;
};

// The main window's "Felhasználói fiókok": the administrator only.
void FelhasznaloiFiokok();
