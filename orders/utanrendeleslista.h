#pragma once
// "Utánrendelendő termékek listája": the stock-managed products whose
// minimum is not covered by the stock, the supplier orders still to arrive
// and the open customer orders, per warehouse or over every warehouse, with
// the shortfall, the product's last supplier order and the expected cost.
// Supplier orders are recorded from a row, a supplier's rows or the whole
// list; the orders of the product, its stock, its production simulation
// and data sheets open from a row; printed and saved as a spreadsheet.
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "purchasing/szallmegrendeles.h"

class QComboBox;
class QLabel;
class TUtanrendelesSzuresForm;

class TUtanrendeleslistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TUtanrendeleslistaForm(TUtanrendelesSzuresForm* szuro, QWidget* parent = nullptr);

  TUtanrendelesSzuresForm* SzuresForm;
  QLabel* KeszletfigyelesLabel;
  QComboBox* ComboMinKeszlet;  // "Globálisan", "Raktáranként"
  QAction* UjRendelesAct;
  QAction* KivalasztottSorAct;
  QAction* SzallitoSoraiAct;
  QAction* TeljesListaAct;
  QAction* UresRendelesAct;
  QAction* KeszletInfoAct;
  QAction* TermekAdatlapAct;
  QAction* SzallitoAdatlapAct;
  QAction* VevoiRendelesekAct;
  QAction* SzallitoiRendelesekAct;
  QAction* UtolsoRendelesAct;
  QAction* GyartasSzimAct;
  QMenu* UjRendelesMenu;

  // More than one warehouse exists, deleted ones counted (of the last build).
  bool TobbRaktar = false;
  // The rows are per warehouse (else one per product over every warehouse).
  bool Raktarankent = true;
  int ArTizedes = 2;
  int OsszegTizedes = 2;
  // The unit of every row, and the currency of every row that has a last
  // order; empty when they differ (then their totals are not kept).
  QString KozosMee;
  QString KozosDevizanem;
  double OsszKeszlet = 0, OsszRendeles = 0, OsszErkezik = 0, OsszMinDb = 0, OsszPotlas = 0;
  double OsszPotlasar = 0, OsszPotlasarbr = 0;

  // The mode combo from the user's choice, without a rebuild.
  void Init();
  // The rows as the supplier-order window takes them, the current one.
  TUtanrendelesLista RendelesSorok() const;
  // The supplier-order window with the mode word ("AKTSOR",
  // "SZALLITOSORAI|id", "TELJESLISTA|id"; empty for an empty order);
  // rebuilt on the current product after a save.
  void SzallitoiRendeles(const QString& mod);
  // "Aktuális táblázat alapján": the one supplier of the rows, or after a
  // confirmation none; empty when refused.
  QString TeljesListaMod();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  void ListaEpitesElott() override;
  QList<std::pair<QString, QString>> ListaEpitesBeallitasok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  void done(int r) override;

 private:
  void parancsok();
  void menuk();
  void menuElokeszites();
  void sorFrissites();
  QString alapSQL(QStringList& leiras) const;
  void calcOsszesen();
  void vevoiRendelesek();
  void szallitoiRendelesek();
  void gyartasSzimulacio();
};

// The menu's opener: the filter reset, the list; the filter first when the
// user asks for it, and the list only when it was confirmed.
void UtanrendeleslistaMeghivas();
// Installs "Utánrendelendő termékek listája" through the shell's command
// setter.
void UtanrendeleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
