#pragma once
// "Bejövő számlatételek listája": the lines of the incoming invoices the
// register's filter dialog selects, with their invoice and supplier, the
// deductible VAT and the amounts in the home currency; totals of one unit
// and one currency, export, print, and the register on a line's invoice.
#include "common/teteleslistakeret.h"

class TBejovoszamlaSzuresForm;

class TBejovoSzamlateteleslistaForm : public TTeteleslistaKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TBejovoSzamlateteleslistaForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent = nullptr);

  TBejovoszamlaSzuresForm* SzuresForm;
  // The deductible VAT of the listed rows in the home currency.
  double OsszLevonhatoAfaBase() const { return TovabbiOsszeg(QStringLiteral("levonhatoafabase")); }

  // The register on the current line's invoice, under this list's filter
  // narrowed to its number; the number range is restored afterwards.
  void SzamlakAttekintes();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  void SajatLablecek(QHash<QString, QString>& lablecek) override;
};

// The main menu's "Bejövő számlák tételei": the filter reset to the starting
// period, the filter first when the user asks for it, then the list.
void BejovoSzamlaTetelekMegnyitasa();
