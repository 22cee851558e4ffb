#pragma once
// "Raktárankénti készlet kimutatás": every stock-managed product with one
// column per chosen warehouse and their sum, by the filter's kind the stock
// (optionally at a cut-off day), the reserved or the arriving quantity;
// cells under the minimum coloured, the columns totalled, printed, saved
// as a spreadsheet, the stock information of a product opened.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TRaktarankentilistaSzuresForm;

class TRaktarankentilistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TRaktarankentilistaForm(TRaktarankentilistaSzuresForm* szuro, QWidget* parent = nullptr);

  TRaktarankentilistaSzuresForm* SzuresForm;
  QAction* KeszletInfoAct;
  QAction* TermekAdatlapAct;

  // The warehouse columns of the current build ("KESZLET_" + id) and their
  // warehouses' names, in the order of the filter's list.
  QStringList RaktarMezoNevek;
  QStringList RaktarNevek;
  // Every warehouse of the filter's list is a column.
  bool MindenRaktar = true;
  bool MinimumFigyelmeztetes = false;
  // The unit of every row; empty when they differ (then no totals).
  QString KozosMee;
  double OsszKeszlet = 0;
  QList<double> RaktarOsszegek;

  // Opened from the menu: today's stock of the products in stock.
  void InduloElsoalaphelyzet();
  void CalcOsszesen();
  void ExcelExport();
  // Both warnings and false when the columns do not fit on a page.
  bool NyomtathatoOszlopok() const;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QColor CellaSzin(const QString& mezo, const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  void szuresKi();
  QString oszlopKifejezes(int bontas, const QString& raktarId) const;
  QStringList torlesek(QStringList& leiras) const;
  bool minimumAlatt(const QString& mezo, const QSqlRecord& sor) const;
  int m_bontas = 0;  // the kind of the current build
};

// The menu's opener: the filter reset, the list over today's stock; the
// filter first when the user asks for it or the warehouses do not fit.
void RaktarankentilistaMeghivas();
// "Raktárankénti készlet kimutatás" through the shell's command setter, and
// the registers' opener of the stock information.
void RaktarankentilistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
