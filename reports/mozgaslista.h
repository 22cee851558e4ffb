#pragma once
// "Készletmozgások listája": the item rows of every stock-moving document
// kind the filter selects, with a running balance when one product is
// listed, totals in the document and the home currency, the document behind
// a row, the data sheets, the spreadsheet and the print. The same window is
// the item list of one kind.
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "common/tetelosszesites.h"

class TMozgaslistaSzuresForm;

// Totals of the listed rows, the values signed as the list counts them;
// the stock change like the quantity.
struct TMozgasOsszesenek : TTetelOsszesenek {
  double Keszletvaltozas = 0;
};

class TMozgaslistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TMozgaslistaForm(TMozgaslistaSzuresForm* szuro, QWidget* parent = nullptr);
  ~TMozgaslistaForm() override;

  TMozgaslistaSzuresForm* SzuresForm;
  QAction* BizonylatMegtekintesAct;
  QAction* TermekAdatlapAct;
  QAction* UAdatlapAct;

  // The running balance was computed for the current list.
  bool OsszvaltozasKesz = false;
  // Decimals of the document-currency amounts and unit prices.
  int TizedesResz = 2;
  int TizedesEar = 2;
  bool TobbDeviza = false;
  bool TobbRaktar = false;
  const TMozgasOsszesenek& Osszesen() const { return m_osszesen; }

  // The net unit price column is shown (else the gross one).
  static bool NettoEgysegar();
  // The balance column is shown: computed, and the list in date order.
  bool OsszvaltozasLathato() const;
  // The starting period of the user and only the rows that move stock.
  void InduloElsoalaphelyzet();
  void CalcOsszesen();
  void BizonylatMegtekintes();
  void ExcelExport();

  // The sign of a row in the value totals, over the list's columns: stock
  // corrections 0, sales 1, receipts -1, production and transfers by the
  // direction of the change.
  static QString ElojelSQL();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  void ListaEpitesUtan() override;
  QList<std::pair<QString, QString>> ListaEpitesBeallitasok() const override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  void adatlap(bool partner);
  TMozgasOsszesenek m_osszesen;
};

// Opens the list: every kind ("") or the item list of one kind ("Z", "+",
// "W", "L", "G", "Y", "U", "S", "N"), modally.
void KeszletMozgasokListaMeghiv(const QString& betu);
// The main window's commands through the shell's command setter, and the
// product register's "Termék készletmozgásainak áttekintése".
void MozgaslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
