#pragma once
// "Szállítói megrendelés-tételek listája": the lines of the supplier orders
// the stored order filter selects, with their order and supplier, warehouse
// and (when shelves are managed) current shelf location; totals of one unit
// and one currency, export, print, and the register on a line's order.
#include "common/nyilvantartaskeret.h"
#include "common/szurescommon.h"
#include "common/tetelosszesites.h"

class TSzallMegrendelesteteleslistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TSzallMegrendelesteteleslistaForm(QWidget* parent = nullptr);
  ~TSzallMegrendelesteteleslistaForm() override;

  TSzallMegrendelesSzuroAdatok SzuroAdatok;
  TSzuresCsopLista SzuroListak[13];
  int OsszegTizedes = 2;
  int EgysegarTizedes = 2;
  bool PolchelyKezeles = false;
  bool TobbRaktar = false;
  const TTetelOsszesenek& Osszesen() const { return m_osszesen; }
  QAction* MegrendelesAct;
  QAction* UAdatlapAct;
  QAction* TermekAdatlapAct;

  void SzuroAlaphelyzet();
  // This year's lines (by "Számla szűrés dátum intervallum"), all states.
  void InduloElsoalaphelyzet();
  bool SzuresMeghivasa(bool nincsFrissites);
  // The register on the current line's order.
  void MegrendelesMegnyitas();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;

 private:
  bool nettoEgysegar() const;
  TTetelOsszesenek m_osszesen;
};

// The main menu's "Szállítói megrendelések tételei" (the filter first when
// the user asks for it).
void SzallMegrendelesTetelekMegnyitasa();
