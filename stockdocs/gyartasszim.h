#pragma once
// "Gyártás-szimuláció": whether a quantity of a product made of components
// can be assembled in a warehouse. One row per pair of component and bill
// of materials warehouse, that warehouse 0 standing for the window's: the
// need per piece and for the quantity, the stock, the shortage, the
// quantity reserved by customer orders and still expected on supplier
// orders, and the largest quantity the stock allows. From it the assembly
// or a supplier order of the components starts.
#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include "purchasing/szallmegrendeles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSzamMezo;

struct TGyartasSzimSor {
  int RowID = 0;
  int AltermekID = 0;
  // The bill of materials warehouse (0 = the window's) and the one in effect.
  int BomRaktarID = 0;
  int RaktarID = 0;
  QString RaktarNeve, Megnevezes, TermekKod, Cikkszam, Vtsz, Mee;
  int AfaKod = 0;
  bool Keszletkezeles = false;
  double EgysegMennyiseg = 0;
  double Keszlet = 0, Foglalt = 0, Erkezik = 0;
  // Calculated for the quantity.
  double Mennyiseg = 0, Hiany = 0;
};

// The component rows of the product for the window's warehouse (0 = none),
// ordered by their first bill-of-materials row.
QList<TGyartasSzimSor> GyartasSzimSorok(int termekId, int raktarId);
// The need and the shortage of every row for the quantity, rounded to the
// quantity decimals.
void GyartasSzimSzamitas(QList<TGyartasSzimSor>& sorok, double mennyiseg);
// "(Max. gyártható: ... mee" with ", foglaltak nélkül: ..." when some
// stock is reserved, and ")"; empty without rows.
QString GyartasSzimMaxFelirat(const QList<TGyartasSzimSor>& sorok, const QString& mee);
// The rows as the supplier order's lines: every row, or the rows with a
// shortage and the shortage as quantity; each with its warehouse.
QList<TUtanrendelesSor> GyartasSzimRendelesSorok(const QList<TGyartasSzimSor>& sorok, bool csakHiany);

class TGyartasSzimForm : public QDialog {
  Q_OBJECT
 public:
  explicit TGyartasSzimForm(QWidget* parent = nullptr);
  ~TGyartasSzimForm() override;

  // Set by the opener: the product and the warehouse to preselect (0 =
  // none, the user's default).
  int TermekID = 0;
  int RaktarID = 0;

  QComboBox* TermekCombo;
  QLineEdit* TermekKodEdit;
  QLineEdit* CikkszamEdit;
  QComboBox* RaktarCombo;
  QLabel* RaktarLabel;
  TSzamMezo* MennyisegEdit;
  QLabel* MaxFelirat;
  QTableWidget* Racs;
  QLabel* Lablec;
  QPushButton* GyartasBtn;
  QPushButton* RendelesBtn;
  QPushButton* ExcelBtn;
  QPushButton* BezarasBtn;

  const QList<TGyartasSzimSor>& Sorok() const { return m_sorok; }
  int ValasztottTermek() const;
  int ValasztottRaktar() const;
  // The rows anew for the product and warehouse.
  void OsszetevokLekerdezese();
  // A typed product code (or article number) chosen on leaving the field.
  void KodKilepes(bool cikkszam);
  // "&Gyártás": the checks, then the assembly; the window closes once they
  // passed (OK when a document was saved).
  void Gyartas();
  // "Száll. rendelés": the supplier order of the components.
  void SzallitoiRendeles();
  void ExcelMentes();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void felepites();
  void listak();
  void ujraszamolas();
  void racsFrissites();
  bool gyartasEllenorzes();
  QList<TGyartasSzimSor> m_sorok;
  bool m_betoltes = true;
  double m_mennyiseg = 1;
};

// Opens the simulation for the product and warehouse (0 = none); refuses
// while one is open. True when an assembly was saved from it.
bool GyartasSzimulacio(int termekId, int raktarId);
