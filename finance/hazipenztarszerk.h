#pragma once
// "Készpénzmozgás rögzítése": records, copies or modifies one cash entry of
// a petty-cash book; the number and the shift of the book come with the
// save, and the voucher may be printed after it. The save checks its own
// right (new entry or modification) when it runs.
#include <QDate>

#include "common/parbeszedkeret.h"

class DatumMezo;
class QComboBox;
class QLabel;
class QLineEdit;
class TSzamMezo;

class THazipenztarszerkForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit THazipenztarszerkForm(QWidget* parent = nullptr);

  int BizonylatID = 0;  // the row to modify; 0 = new entry
  int ForrasID = 0;     // the row to copy into the new entry
  QChar PenzmozgasIrany = QLatin1Char('B');  // 'B' income, 'K' expense
  QString DevizaNev;
  int TizedesVeg = 0;
  int MentettID = 0;  // the saved row, after OK

  QLabel* FejFelirat;
  QLabel* SorszamFelirat;
  QLabel* SorszamLabel;
  DatumMezo* DatumEdit;
  QComboBox* TipusCombo;
  QLineEdit* NevEdit;
  QPushButton* UjPartnerBtn;
  QPushButton* KeresesBtn;
  QLineEdit* BizonylatszamEdit;
  QLineEdit* JogcimEdit;
  QLineEdit* SzovegEdit;
  QLineEdit* MellekletEdit;
  TSzamMezo* OsszegEdit;
  QLabel* KerekitesLabel;
  QPushButton* MentesBtn;
  QPushButton* MegseBtn;

  bool Ellenorzesok();
  bool Adatmentes();
  void RendbenActionExecute();
  void KerekitesLabelFrissites();
  // The partner of the id (0 or less clears it).
  void UgyfelAdatokBeallitasa(int id);
  void PartnerKereses();
  void UjPartner();

 protected:
  void ElsoMegjelenes() override;
  void reject() override;
  // A double click on the name starts the partner search.
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void felepites();
  bool betoltes();
  void masolas();
  void tipusValtas();
  bool hiba(QWidget* mezo, const QString& uzenet);
  QString tipusKulcs() const;
  int m_ugyfelId = 0;
  QDate m_regiDatum;
  int m_regiSorszam = 0;
  int m_buildno = 0;
  bool m_betoltve = false;
};
