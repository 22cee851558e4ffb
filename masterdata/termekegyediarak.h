#pragma once
// "Partnerekhez rendelt egyedi árak": the special prices (UGYFEL_EGYEDIARAK)
// that partners have for one product, edited through the special-price
// entry dialog, taken over from another product or applied to the product
// register's filtered list.
#include "common/parbeszedkeret.h"

class QLabel;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
class TTermeknyilvForm;

class TTermekegyediarakForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TTermekegyediarakForm(QWidget* parent = nullptr);

  int TermekID = 0;
  QString HivoForm;  // "TermeknyilvForm" or "TermekszerkForm"
  // The header, as the opener shows the product.
  QString TermekNev;
  QString Termekkod;
  QString Cikkszam;

  QLabel* NevLabel;
  QLabel* KodLabel;
  QLabel* CikkszamLabel;
  QLabel* SorszamLabel;
  QTableView* GridArak;
  QPushButton* UjBtn;
  QPushButton* ModositBtn;
  QPushButton* MasolBtn;
  QPushButton* TorolBtn;
  QPushButton* FrissitBtn;
  QPushButton* ExcelBtn;
  QPushButton* EgyebBtn;
  QPushButton* BezarBtn;
  QMenu* EgyebMenu;
  QAction* AtvetelAct;
  QAction* TomegesAct;
  enum Oszlop { Kod, Nev, Artipus, Egysegar, Penznem };

  void GenerateQueryArak();
  // New ('U'), modify ('M') or copy ('C') through the entry dialog.
  void Szerkesztes(char muvelet);
  void Torles();
  void Frissites();
  void TermekAtvetel();
  // "Excelbe ment": the list as shown, the price as a number.
  void ExcelExport();
  // Overwrites the special prices of every other product of the product
  // register's list with this product's, in one transaction.
  void MenuArCsopAtvetClick();
  int SorDarab() const;

 protected:
  void ElsoMegjelenes() override;

 private:
  void felepites();
  bool jogok() const;
  QStandardItemModel* m_arak;
  int m_arTizedes = 0;
};

// Replaces the target product's special prices with the source's (only
// deletes them without the copy flag), in one transaction; the source
// itself is left alone.
bool TermekEgyediArakMasolasa(int forras, int cel, bool masolas);

// Opens the window for the product (single instance).
void TermekEgyediArakMegnyitasa(int termekId, const QString& hivoForm, const QString& nev, const QString& termekkod,
                                const QString& cikkszam);
