#pragma once
// "Kiegyenlítés kezelése": the settlements of one outgoing or incoming
// invoice with its payable and paid amounts and balance; new, modify,
// delete, refresh and the spreadsheet export of settlements.
#include "common/parbeszedkeret.h"

class QLabel;
class QStandardItemModel;
class QTableView;

class TKiegyenlitForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TKiegyenlitForm(QWidget* parent = nullptr);

  QString KiegyenlitesIrany;  // "K" outgoing, "B" incoming invoice
  int SzamlaID = 0;
  bool Valtozott = false;  // a settlement was saved or deleted

  // The loaded invoice.
  QString Szamlaszam;
  QString Devizanem;
  int Tizedesjegy = 0;

  QLabel* FejFelirat;
  QLabel* PartnerLabel;
  QLabel* SzamlaszamLabel;
  QTableView* Grid;
  QLabel* FizetendoLabel;
  QLabel* KifizetveLabel;
  QLabel* EgyenlegCimke;
  QLabel* EgyenlegLabel;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* TorlesBtn;
  QPushButton* ExcelBtn;
  QPushButton* FrissitBtn;
  QPushButton* BezarBtn;

  // The id of the current settlement; 0 when the list is empty.
  int AktualisID() const;
  int SorDarab() const;
  // Reloads the invoice and its list and moves to the settlement (or keeps
  // the current one for 0); false when the invoice is gone.
  bool Frissites(int pozicioId = 0);
  // Opens the editor on a new settlement (0) or on the current one.
  void Szerkesztes(bool uj);
  void Torles();
  void ExcelExport();

 protected:
  void ElsoMegjelenes() override;
  void done(int r) override;

 private:
  void felepites();
  QString osszegSzoveg(double osszeg) const;
  void egyenlegKijelzes(double fizetendo, double kiegyenlitve);
  QStandardItemModel* m_modell;
};

// Opens the settlement window of the outgoing ("K") or incoming ("B")
// invoice; true when a settlement was saved or deleted. The opener checks
// the right to enter.
bool KiegyenlitesKezelese(const QString& irany, int szamlaId, QWidget* parent = nullptr);
