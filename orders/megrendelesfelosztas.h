#pragma once
// "Megrendelés részteljesítése": one customer or supplier order split in
// two. For each line the user gives the quantity fulfilled only later; on
// saving, the order keeps the rest and a new order of the same kind gets
// the later quantities. For a customer order the later quantities are
// first proposed from the free stock.
#include "common/parbeszedkeret.h"

class QLabel;
class QStandardItemModel;
class QTableView;

class TMegrendelesFelosztasForm : public TParbeszedKeret {
  Q_OBJECT
 public:
  explicit TMegrendelesFelosztasForm(QWidget* parent = nullptr);
  ~TMegrendelesFelosztasForm() override;

  // Set by the opener: the order and its kind, "V" customer or "SZ"
  // supplier order.
  int BizonylatID = 0;
  QString BizonylatTipus = QStringLiteral("V");

  QLabel* AblakFejFelirat;
  QLabel* SorszamLabel;
  QLabel* IktatoszamLabel;
  QLabel* KeltLabel;
  QLabel* NevFelirat;
  QLabel* NevLabel;
  QLabel* TippLabel;
  QTableView* wwDBGrid1;
  // The lines: name, code, article number, ordered, later, unit; the line
  // id in the first column's user data.
  QStandardItemModel* Tetelek;

  // "&Mentés" (F10): the checks, the two orders prepared, the change check
  // and the save; the window closes with OK when saved.
  void ActMentesExecute();

 protected:
  void ElsoMegjelenes() override;
  void done(int r) override;

 private:
  bool BizonylatAdatokBetoltese();
  void KesobbMennyFelajanlas();
  bool Ellenorzesok(bool valtozas);
  bool AdatmentesElokeszites();
  bool VeglegesMentes();
  QString elotag() const;
  bool vevoi() const { return BizonylatTipus == QLatin1String("V"); }
  void munkaTablakTorlese();

  // The kept order once the split was saved: the window is finished.
  int m_mentettId = 0;
  quint8 m_mennyiseg = 2, m_egysegar = 2, m_resz = 2, m_veg = 2;
};

// Opens the split of the order ("V" or "SZ"); true when it was saved.
bool MegrendelesFelosztas(int id, const QString& tipus);
