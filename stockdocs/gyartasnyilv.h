#pragma once
// "Gyártási bizonylatok áttekintése": the register of the production
// documents, assemblies and disassemblies, one row each with its product
// row's kind, product, quantity, unit price and warehouse and the header's
// amounts. Over "Minden bizonylat" the totals count a disassembly against
// the assemblies. Recording, modifying, copying, reversing, deleting and
// printing them, the simulation, the product's data sheet and stock. A
// double click previews the document; Enter modifies it. Its filter dialog
// lives as long as the register.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TGyartasSzuresForm;

class TGyartasnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TGyartasnyilvForm(TGyartasSzuresForm* szuro, QWidget* parent = nullptr);
  ~TGyartasnyilvForm() override;

  TGyartasSzuresForm* SzuresForm;
  // The totals of the list; the quantity and the unit only when every row
  // shares the unit (else the unit is empty).
  double OsszMennyiseg = 0, OsszNetto = 0, OsszAfa = 0, OsszBrutto = 0;
  QString OsszMee;

  QAction* UjSzetszerelesAct;
  QAction* ForditottAct;
  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* TermekAdatlapAct;
  QAction* KeszletInfoAct;
  QAction* SzimulacioAct;
  QAction* ErintettTermekekAct;

  // The starting period of the menu's opening.
  void InduloElsoalaphelyzet();
  // Deletes the current document after the question and the refusals.
  void Torles();
  // Whether the list shows the warehouse column.
  bool RaktarOszlopLathato() const;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  void nyomtatasParancsok();
  void egyebParancsok();
  void menuk();
  QString fejTipus() const;
  // The row's warehouse rights; its stored decimals fit the settings.
  bool raktarJog();
  bool tizedesekJok();
  void excel();
};

// Installs the main window's "Gyártási bizonylatok" and the production
// entry's commands, the product register's "Gyártási bizonylatok" and
// "Gyártás-szimuláció", and the stock-movement list's register of one
// production document of either kind.
void GyartasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
