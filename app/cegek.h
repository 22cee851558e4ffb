#pragma once
#include <QDialog>
#include <QList>

#include "app/mentes.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class TGridKereses;

// "Cégek karbantartása": the companies of the system database; new, modify,
// delete, and the backups and restores of a company or the whole system.
class TCegekForm : public QDialog {
  Q_OBJECT
 public:
  explicit TCegekForm(QWidget* parent = nullptr);

  QString RendezoMezo = QStringLiteral("CEGNEV");
  QString RendezesIrany = QStringLiteral("ASC");
  // The company to select again after a refresh.
  int MentettCegID = 0;

  QLabel* FejFelirat;
  QLabel* KeresesInfoLabel;
  QLineEdit* KeresoMezo;
  QTableView* wwDBGrid1;
  QSqlQueryModel* CegekQ;
  TGridKereses* Kereses;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* CegMentBtn;
  QPushButton* CegToltBtn;
  QPushButton* FrissitBtn;
  QPushButton* MegseBtn;
  QPushButton* HelpBtn;
  QMenu* MentMenu;
  QMenu* ToltMenu;
  QAction* Kivlasztottcgmentse1;
  QAction* Teljesrendszersszescgmentse1;
  QAction* Kivlasztottcgvisszatltse1;
  QAction* Teljesrendszervisszatltse1;

  void UjActExecute();
  void ModositActExecute();
  void TorlesActExecute();
  void MentActExecute();
  void VisszatoltesActExecute();
  void FrissitActExecute();
  void Kivlasztottcgmentse1Click();
  void Teljesrendszersszescgmentse1Click();
  void Kivlasztottcgvisszatltse1Click();
  void Teljesrendszervisszatltse1Click();
  void wwDBGrid1TitleClick(int oszlop);

  // Backs up the system database (rendszer) or a company: with cegId above
  // 0 that company, silently; with 0 the selected row.
  bool AdatbazisMentes(const QString& fajl, bool rendszer, const QString& utotag, int cegId);
  // Re-reads the list and selects MentettCegID again.
  void frissites();

  TCegAdat AktualisCeg() const;
  // The companies in the list's order.
  QList<TCegAdat> Cegek() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void FormShow();
  void GenerateQuery();
  void sorKivalasztas(int cegId);
  void szerkesztes(int cegId);
  int oszlop(const QString& mezo) const;
  QString mentesFajlKerdes(const QString& alapFajl, const QString& kiterjesztes, const QString& szuro);
  QString visszatoltesFajlKerdes(const QString& szuro);
};

// The main window's "Cégek karbantartása" link.
void CegekKarbantartasa();
// Before entering a company: true when its database is on the server, or
// the user agreed to create it empty.
bool CegAdatbazisBelepesElott(const QString& cegnev, const QString& adatbazis);
