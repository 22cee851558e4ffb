#pragma once
// "Készlet-információ": one product's stock in every warehouse (optionally
// up to a day), the quantities reserved by customer orders and still to
// arrive on supplier orders, the shelf place, the totals and the warning
// when the whole stock is below the product's minimum. Changes nothing.
#include <QDate>

#include "common/parbeszedkeret.h"

class QGroupBox;
class QLabel;
class QStandardItemModel;
class QTableView;

class TKeszletInfoForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TKeszletInfoForm(QWidget* parent = nullptr);

  int TermekID = 0;
  QDate KeszletDatum;  // null: every movement (current stock)

  QLabel* AblakFejFelirat;
  QGroupBox* TermekDoboz;
  QLabel* NevLabel;
  QLabel* SorszamLabel;
  QLabel* KodLabel;
  QLabel* CikkszamLabel;
  QGroupBox* RaktarDoboz;
  QTableView* RaktarRacs;
  QTableView* LablecRacs;  // the totals under the columns
  QPushButton* FrissitBtn;
  QPushButton* BezarBtn;

  bool MinimumFigyelmeztetes = false;
  double OsszKeszlet = 0;
  double OsszFoglalt = 0;
  double OsszErkezik = 0;
  // "ALAPERTELMEZETT" is the default order; otherwise a column's field.
  QString RendezoMezo = QStringLiteral("ALAPERTELMEZETT");
  QString RendezesIrany = QStringLiteral("ASC");

  void GenerateQuery();
  // Reloads keeping the current warehouse.
  void Frissites();
  void Rendezes(const QString& mezo);
  int AktualisRaktarID() const;
  // The footer text under the field's column.
  QString Lablec(const QString& mezo) const;
  // The warehouse rows: their field's text by row.
  QString Ertek(int sor, const QString& mezo) const;
  int SorDarab() const;

 protected:
  void ElsoMegjelenes() override;
  void done(int r) override;

 private:
  void felepites();
  void calcOsszesen();
  void sorSzinek();
  bool termekBetoltes();
  int oszlop(const QString& mezo) const;
  QStandardItemModel* m_sorok;
  QStandardItemModel* m_lablec;
  QString m_mee;
  double m_minKeszlet = 0;
  double m_rminKeszlet = 0;
};

// The window for the product, modally; the day bounds the stock (null:
// current stock).
void KeszletInfoMeghivas(int termekId, const QDate& keszletDatum);
// The registers' opener "KeszletInfoForm" with the product and the day
// they hand over.
void KeszletInfoTelepitese();
