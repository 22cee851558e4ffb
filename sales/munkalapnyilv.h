#pragma once
// "Munkalapok áttekintése": the work-sheet register. Rows coloured by
// status and deadline, sorted by priority at start; a sheet, several
// selected sheets or the whole list turned into an invoice, a delivery
// note, a payment request or a quote, and a done sheet into a completion
// certificate.
#include <functional>

#include "sales/szolgnyilv.h"

class TMunkalapSzuresForm;

class TMunkalapnyilvForm : public TSzolgNyilvKeret {
  Q_OBJECT
 public:
  explicit TMunkalapnyilvForm(TMunkalapSzuresForm* szuro, QWidget* parent = nullptr);

  TMunkalapSzuresForm* SzuresForm;
  // The kind made from several sheets: "SZAMLA", "SZALLITOLEVEL",
  // "DIJBEKERO" or "ARAJANLAT".
  QString TobbesMuvelet;

  QAction* GarancialevelAct;
  QAction* MunkalapbolSzamlaAct;
  QAction* MunkalapbolSzallitolevelAct;
  QAction* MunkalapbolDijbekeroAct;
  QAction* MunkalapbolArajanlatAct;
  QAction* MunkalapbolTeljIgazolasAct;
  QAction* TobbMunkalapbolSzamlaAct;

  // The period of "Számla szűrés dátum intervallum" on the dates of issue,
  // closed sheets hidden.
  void InduloElsoalaphelyzet();

  // ---- commands (munkalapnyilvmuvelet.cpp) ----
  // The current sheet into a document of the kind ("SZAMLA",
  // "SZALLITOLEVEL", "DIJBEKERO", "ARAJANLAT", "TIG") after its checks.
  // True when saved.
  bool MunkalapbolBizonylat(const QString& fajta);
  // One document of the kind in TobbesMuvelet from the selected sheets in
  // the selection mode, else from the whole list.
  void TobbMunkalapbolBizonylat();
  // The selection mode for several sheets of the kind.
  void ValasszonTetelt(const QString& fajta);
  // The current sheet is still as listed; otherwise the warning that
  // another user deleted or changed it, and false.
  bool MunkalapValtozasEllenorzes();
  void MunkalapTorles();
  // The user may handle the current sheet's warehouses.
  bool RaktarJog() override;

 protected:
  int Kiallitas(int bizonylatId, int forrasId) override;
  bool FejFeltetelek(QStringList& where, QStringList& leiras) const override;
  std::unique_ptr<TListanyomtKeret> ListaNyomtatoAblak() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void muveletek();
  void menuk();
  // The sheets checked together; false at the first refusal.
  bool tobbMunkalapEllenorzes(const QList<int>& azonositok, bool kijeloles);
};

// Installs the main window's "Munkalapok" and "Aktív munkalapok:", the
// product and partner registers' opener and the stock-movement list's
// opening of one sheet.
void MunkalapnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
