#pragma once
// "Vevői megrendelés-tételek listája": the lines of the customer orders the
// list's own order filter selects, with their order and customer,
// warehouse and (when shelves are managed) current shelf location; totals
// of one unit and one currency, export, print, and the register on a
// line's order.
#include <functional>

#include "common/szurtnyilvantartasok.h"
#include "common/teteleslistakeret.h"

class TMegrendelesteteleslistaForm : public TRendelesTeteleslistaKeret {
  Q_OBJECT
 public:
  explicit TMegrendelesteteleslistaForm(QWidget* parent = nullptr);

  TMegrendelesSzuroAdatok SzuroAdatok;
  TMegrendelesSzuroListak SzuroListak;

  void SzuroAlaphelyzet() override;
  // The period of "Számla szűrés dátum intervallum" on the order dates.
  void InduloElsoalaphelyzet();
  bool SzuresMeghivasa(bool nincsFrissites) override;
  // The order register on the current line's order.
  void MegrendelesMegnyitas();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
};

// Installs the main window's "Vevői megrendelések tételei" (the filter
// first when the user asks for it).
void MegrendelesteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
