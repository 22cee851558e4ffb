#pragma once
// "Szállítói megrendelés-tételek listája": the lines of the supplier orders
// the stored order filter selects, with their order and supplier, warehouse
// and (when shelves are managed) current shelf location; totals of one unit
// and one currency, export, print, and the register on a line's order.
#include "common/szurescommon.h"
#include "common/teteleslistakeret.h"

class TSzallMegrendelesteteleslistaForm : public TRendelesTeteleslistaKeret {
  Q_OBJECT
 public:
  explicit TSzallMegrendelesteteleslistaForm(QWidget* parent = nullptr);

  TSzallMegrendelesSzuroAdatok SzuroAdatok;
  TSzuresCsopLista SzuroListak[13];

  void SzuroAlaphelyzet() override;
  // This year's lines (by "Számla szűrés dátum intervallum"), all states.
  void InduloElsoalaphelyzet();
  bool SzuresMeghivasa(bool nincsFrissites) override;
  // The register on the current line's order.
  void MegrendelesMegnyitas();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
};

// The main menu's "Szállítói megrendelések tételei" (the filter first when
// the user asks for it).
void SzallMegrendelesTetelekMegnyitasa();
