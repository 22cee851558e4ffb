#pragma once
// "Bevételezések áttekintése": the register of the goods receipts with their
// totals in the home currency; recording, modifying, copying (also with the
// opposite sign), deleting and printing them, barcode labels of what
// arrived, the links to incoming invoices and one incoming invoice made from
// the current receipt, the list or a selection of receipts.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TBevetelezesSzuresForm;

class TBevetelezesnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the register.
  explicit TBevetelezesnyilvForm(TBevetelezesSzuresForm* szuro, QWidget* parent = nullptr);
  ~TBevetelezesnyilvForm() override;

  TBevetelezesSzuresForm* SzuresForm;
  double OsszNetto = 0, OsszAfa = 0, OsszBrutto = 0;

  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* StornoAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;
  QAction* KapcsolodoBejSzlaAct;
  QAction* BejSzlaKapocsLetrehozAct;
  QAction* BejSzlaKapocsTorolAct;
  QAction* BejSzlaRogzitAct;
  QAction* BejSzlaListaAct;
  QAction* BejSzlaKijelolesAct;
  QAction* VonalkodnyomtAct;
  QAction* VonalkodnyomtAct2;

  // The starting period of the menu's opening; nothing over another
  // window's filter.
  void InduloElsoalaphelyzet();
  // Deletes the current receipt after the question and the refusals.
  void Torles();
  // The links of the current receipt to an incoming invoice.
  void KapcsolodoBejovoszamla();
  void KapcsolatLetrehozas();
  void KapcsolatMegszuntetes();
  // One incoming invoice from the current receipt, or from the rows of the
  // list (in the selection mode the selected ones).
  void BejovoszamlaBevetelezesbol();
  void BejovoszamlaListabol(const QList<int>& kijeloltek);
  void KijelolesKezdete();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  TSzovegMezo* VillamSzuresMezo() const override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void parancsok();
  void menuk();
  bool tizedesekJok(int id);
  bool raktarJog(int id);
};

// Opens the register from the main menu: the starting period, the filter
// first when the user asks for it.
void BevetelezesekNyilvantartasa();

// Installs the main window's "Bevételezések", the product and partner
// registers' "Bevételezések", the incoming-invoice register's "Kapcsolódó
// bevételezések áttekintése" and the stock-movement list's drill-down.
void BevetelezesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
