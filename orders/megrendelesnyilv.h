#pragma once
// "Vevői megrendelések áttekintése": the customer-order register under the
// stored filter record, each order's state by colour, totals of a list in
// one currency; new, modified, copied and deleted orders, the order
// confirmation printed or e-mailed, the order and picking lists, the
// spreadsheet, the partner's data sheet, the envelope and the products of
// an order.
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "common/szurescommon.h"
#include "common/szurtnyilvantartasok.h"

class QMenu;

// "Új rendelés", "Folyamatban", "Kiadva", "Elintézett" for the stored state.
QString MegrendelesStatuszNev(const QVariant& statusz);

class TMegrendelesnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TMegrendelesnyilvForm(QWidget* parent = nullptr);
  ~TMegrendelesnyilvForm() override;

  TMegrendelesSzuroAdatok SzuroAdatok;
  TMegrendelesSzuroListak SzuroListak;
  // The footer totals of a list in one currency; empty currency otherwise.
  QString OsszegDevizanem;
  double OsszegNetto = 0, OsszegAfa = 0, OsszegBrutto = 0;
  int OsszegTizedes = 2;

  QAction* UAdatlapAct;
  QAction* BoritekAct;
  QAction* MegrendelesNyomtAct;
  QAction* EmailKuldVisszaigazolasAct;
  QAction* ListaNyomtatasAct;
  QAction* KiszedesiListaAct;
  QAction* KiszedesiListaTobbAct;
  QAction* KiszedesiListaTablazatAct;
  QAction* ErintettTermekekAct;
  QMenu* NyomtatasPopup;

  // The filter reset: every state, no period.
  void SzuroAlaphelyzet();
  // The main menu's start: the period of "Számla szűrés dátum intervallum",
  // settled orders hidden.
  void InduloElsoalaphelyzet();
  // The filter dialog over the stored filter; true on OK (then the list is
  // rebuilt unless told not to).
  bool SzuresMeghivasa(bool nincsFrissites);
  // The entry window: the order modified (or 0), copied (or 0).
  void KiallitMeghiv(int modositandoId, int masolandoId);
  // False (with its warning unless silent) when the current order's partner
  // or one of its products is not identified.
  bool BeazonositottRendeles(bool csendes);
  void Torles();
  // "MEGRENDELESLISTA" or "KISZEDESLISTA"; "SINGLE" the current order,
  // "SELECT" the selected ones, "TABLAZAT" or empty the whole list.
  void ListaNyomtatasMeghiv(const QString& listaTipus, const QString& hatokor, const QList<int>& kijeloltek = {});
  // The current order's confirmation printed (false) or e-mailed (true).
  void MegrendelesVisszaigazolas(bool email);
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  void kesobbiParancsok();
  void menuk();
  bool raktarJog(int id);
  bool tizedesekJok(int id);
  QList<QAction*> m_kesobbiek;
  QList<QMenu*> m_atalakitasMenuk;
};

// Installs the main window's "Vevői megrendelések" and "Új vevői
// rendelések:", the product and partner registers' opener and the lists'
// order filter dialog and register.
void MegrendelesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
