#pragma once
// "Készletérték kimutatás": every stock-managed product with its stock at a
// cut-off day, a unit value by the chosen valuation basis and the stock
// value, totalled, printed and saved as a spreadsheet. In slow-moving mode
// ("Készletérték kimutatás - elfekvő készlet") the products in stock that
// have not sold since a day.
#include <functional>

#include "reports/keszletlistakeret.h"
#include "reports/keszletertekszamitas.h"

class QComboBox;
class TKeszletertekSzuresForm;

class TKeszleterteklistaForm : public TKeszletListaKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list; its slow-moving flag names
  // the mode.
  explicit TKeszleterteklistaForm(TKeszletertekSzuresForm* szuro, QWidget* parent = nullptr);

  TKeszletertekSzuresForm* SzuresForm;
  QComboBox* ComboKeszletErtekAlapja;

  TKeszletErtekPenznem Penznem;
  // The single warehouse whose shelf locations are shown; 0 for none.
  int PolchelyRaktar = 0;
  double OsszErtek = 0;
  double OsszMennyiseg = 0;

  // The start of an opening from the menu: today (slow-moving: the stored
  // number of days back), active products, in the full list the stock of at
  // least one quantity step.
  void InduloElsoalaphelyzet();
  bool Elfekvo() const;
  QString Cim() const;
  void ExcelExport() override;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  void ListaEpitesUtan() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void alapValtozas(int index);
  void polchelyRaktar();
  QString mennyisegOszlop(QStringList& leiras) const;
  QStringList torlesek(QStringList& leiras) const;
  QString elfekvoFeltetel(const QString& raktarFeltetel) const;
  void calcOsszesen();
  int m_alap = 0;
  QDate m_ertekNap;  // the receipts' cut-off of the current build
};

// The menu's opener of the full list (false) or the slow-moving one (true).
void KeszleterteklistaMeghivas(bool elfekvo);
// "Teljes lista" and "Elfekvő készletek listája" through the shell's
// command setter.
void KeszleterteklistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
