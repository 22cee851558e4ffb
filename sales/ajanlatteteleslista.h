#pragma once
// "Árajánlat-tételek listája": the lines of the quotes the quote filter
// selects, one row a line that matches, in the quote's currency and in the
// home currency, with the totals; opens the quote of a line, the partner's
// and the product's data sheet, prints the list and saves it as a
// spreadsheet.
#include "common/nyilvantartaskeret.h"
#include "common/tetelosszesites.h"

class TAjanlatSzuresForm;

class TAjanlatteteleslistaForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TAjanlatteteleslistaForm(TAjanlatSzuresForm* szuro, QWidget* parent = nullptr);
  ~TAjanlatteteleslistaForm() override;

  TAjanlatSzuresForm* SzuresForm;
  QAction* BizonylatAttekintesAct;
  QAction* TermekAdatlapAct;
  QAction* UAdatlapAct;

  // Decimals of the quote-currency amounts and unit prices; several
  // currencies exist in the company.
  int OsszegTizedesek = 2;
  int EgysegarTizedesek = 2;
  bool TobbDeviza = false;
  const TTetelOsszesenek& Osszesen() const { return m_osszesen; }
  // The net unit price column is shown (else the gross one).
  bool NettoEgysegar() const { return m_netto; }

  // The period of "Számla szűrés dátum intervallum" on the issue dates.
  void InduloElsoalaphelyzet();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  bool m_netto = true;
  TTetelOsszesenek m_osszesen;
};

// Installs the main window's "Árajánlatok tételei".
void AjanlatteteleslistaTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
