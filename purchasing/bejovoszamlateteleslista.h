#pragma once
// "Bejövő számlatételek listája": the lines of the incoming invoices the
// register's filter dialog selects, with their invoice and supplier, the
// deductible VAT and the amounts in the home currency; totals of one unit
// and one currency, export, print, and the register on a line's invoice.
#include "common/nyilvantartaskeret.h"
#include "common/tetelosszesites.h"

class TBejovoszamlaSzuresForm;

class TBejovoSzamlateteleslistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the list.
  explicit TBejovoSzamlateteleslistaForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent = nullptr);
  ~TBejovoSzamlateteleslistaForm() override;

  TBejovoszamlaSzuresForm* SzuresForm;
  int OsszegTizedes = 2;
  int EgysegarTizedes = 2;
  // Totals of the listed rows; the deductible VAT in the home currency.
  const TTetelOsszesenek& Osszesen() const { return m_osszesen; }
  double OsszLevonhatoAfaBase = 0;
  QAction* SzamlakAttekintesAct;
  QAction* UAdatlapAct;
  QAction* TermekAdatlapAct;

  // The net unit price column is shown (else the gross one).
  bool NettoEgysegar() const;
  // The register on the current line's invoice, under this list's filter
  // narrowed to its number; the number range is restored afterwards.
  void SzamlakAttekintes();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;

 private:
  bool m_tobbDeviza = false;
  TTetelOsszesenek m_osszesen;
};

// The main menu's "Bejövő számlák tételei": the filter reset to the starting
// period, the filter first when the user asks for it, then the list.
void BejovoSzamlaTetelekMegnyitasa();
