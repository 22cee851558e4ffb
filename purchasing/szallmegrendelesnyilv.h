#pragma once
// "Szállítói megrendelések áttekintése": the register of the supplier
// orders under the stored filter record, with each order's state; new,
// modified, copied and deleted orders, the state changes, a goods receipt
// or an incoming invoice made from one order, one invoice from several, the
// partial fulfilment and the export.
#include <QDate>
#include <functional>
#include <optional>

#include "common/nyilvantartaskeret.h"
#include "common/szurescommon.h"

class QMenu;

// The state letters: empty new, "F" in transit, "E" arrived.
QString SzallMegrendelesAllapot(const QDate& feladva, const QDate& beerkezett);
QString SzallMegrendelesAllapotNev(const QString& allapot);

// The mass arrival of the orders: today where no arrival date is set, the
// sending date repaired; orders dated after today stay as they are and
// are named. False (the warning shown) when it failed.
bool SzallMegrendelesekBeerkezese(const QList<int>& idk);

class TSzallMegrendelesnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TSzallMegrendelesnyilvForm(QWidget* parent = nullptr);
  ~TSzallMegrendelesnyilvForm() override;

  // The stored filter and its 13 lists: currencies, payment methods,
  // shipping methods, order groups, partner groups 1 to 3, warehouses, VAT
  // keys, product groups 1 to 3, users.
  TSzallMegrendelesSzuroAdatok SzuroAdatok;
  TSzuresCsopLista SzuroListak[13];
  QString OsszesitoDevizanem;
  double OsszNetto = 0, OsszAfa = 0, OsszBrutto = 0;
  int OsszegTizedes = 2;

  QAction* AllapotAct;
  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* EmailAct;
  QAction* BevetelezesAct;
  QAction* BejSzlaRogzitAct;
  QAction* BejSzlaKijelolesAct;
  QAction* BejSzlaListaAct;
  QAction* ReszteljesitesAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;
  QMenu* AllapotMenu;

  // The filter reset (every state, no period).
  void SzuresAlaphelyzet();
  // The main menu's start: this year's orders that have not arrived.
  void InduloElsoalaphelyzet();
  // The filter dialog over the stored filter; on OK the list is rebuilt
  // unless `nincsFrissites`. True when it closed with OK.
  bool SzuresMeghivasa(bool nincsFrissites);
  void Torles();
  // The state of the current order, only while it stands as listed (after
  // a document made from it by this register, in the listed state or the
  // one this register's own state change left): "F"
  // clears the arrival and dates the sending (today, not before the order
  // date), "E" dates the arrival (null = today) and the sending when it has
  // none (the order date), anything else clears both; dates before the
  // order or the sending are refused. With `bevetelezesKerdes` the receipt
  // question follows.
  void MegrendelesStatuszAllit(const QString& allapot, bool bevetelezesKerdes, const QDate& datum,
                               bool sajatValtozasUtan = false);
  // A goods receipt from the current order; with `allapotKerdes` the
  // arrival question after its save.
  void MegrendelesbolBevetelezes(bool allapotKerdes);
  void BejovoszamlaMegrendelesbol();
  // One incoming invoice from the rows of the list (in the selection mode
  // the selected ones).
  void BejovoszamlaListabol(const QList<int>& kijeloltek);
  void KijelolesKezdete();
  // The current order printed (a printer needed) or sent by e-mail as PDF.
  void MegrendelesKuldese(bool email);
  void Reszteljesites();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;
  void SzuresKikapcsolasElott() override;

 private:
  void parancsok();
  void menuk();
  // The entry window: the order modified (or 0) or copied (or 0); the saved
  // id, 0 when nothing was saved.
  int kiallitas(int modositandoId, int masolandoId);
  bool raktarJog(int id);
  bool tizedesekJok(int id, bool devizaKihagyas);
  int bejovoszamla(int elsoId, const QString& lista);
  // FELADVA and BEERKEZETT unset, as this register's own state change left
  // the current order while the receipt that follows it runs.
  std::optional<std::pair<bool, bool>> m_sajatAllapot;
};

// Opens the register from the main menu: this year's open orders, the
// filter first when the user asks for it (the register waits for it).
void SzallMegrendelesekNyilvantartasa();

// The register on one order (its serial as the filter), modally; refused
// while the register is open.
void SzallMegrendelesMegnyitasa(int id);

// The register on the orders of a product not yet arrived, in one
// warehouse (its name the entry of the item warehouse list) or in every
// one (id 0), modally; refused while the register is open.
void SzallMegrendelesekTermekre(int termekId, const QString& termekNev, int raktarId, const QString& raktarNev);

// Installs the main window's "Szállítói megrendelések" and "Új szállítói
// megrendelés rögzítése", "Szállítói megrendelések tételei", its counter of active orders, and the product and
// partner registers' "Szállítói megrendelések".
void SzallMegrendelesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
