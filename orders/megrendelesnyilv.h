#pragma once
// "Vevői megrendelések áttekintése": the customer-order register under the
// stored filter record, each order's state by colour, totals of a list in
// one currency; new, modified, copied and deleted orders, the order
// confirmation printed or e-mailed, the order and picking lists, the
// spreadsheet, the partner's data sheet, the envelope and the products of
// an order.
#include <QHash>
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

  // Status and web-shop notice (megrendelesstatusz.cpp). The current
  // order's status ("" new, "F" in progress, "K" issued with the
  // reservation cleared, "E" settled today with the reservation cleared),
  // unless it has it already, only while it stands as listed (after a
  // document made from it here, as that left it); "E" with the flag reports
  // it to its web shop.
  void MegrendelesStatuszAllit(const QString& statusz, bool feltoltes, bool sajatValtozasUtan = false);
  // The manual web-shop download; the main window's timer as it was after.
  void WebmegrendelesActExecute();
  QMenu* PopupAllapot = nullptr;

  // Conversions (megrendelesatalakitas.cpp). The kind of the pending
  // conversion from several orders ("SZAMLA", "KOTEGELT-SZAMLA", ...).
  QString TobbRendelesCel;
  // The conversion of the current order into the kind.
  void EgyRendelesbolBizonylat(const QString& cel);
  // The selection mode for the kind, after its right.
  void ValasszonTetelt(const QString& cel);
  // One document (or a batch of invoices) of TobbRendelesCel from the
  // orders, in list order: the picked ones in the selection mode, else the
  // list.
  void TobbRendelesbolBizonylat(const QList<int>& azonositok);

  // Fulfilment (teljesithetoseg.cpp): company setting "Teljesithetoseg
  // szamolas".
  bool TeljesithetosegSzamolas = true;
  // "I", "R", "N" of the open orders into TELJSTATUSZ and KESZLETEN of the
  // list (0 = every listed order); for one order its shortfall told.
  void TeljesithetoRendelesekQuery(int id);

 protected:
  void ListaEpitesUtan() override;
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;

 private:
  void parancsok();
  void statuszParancsok();
  void atalakitasParancsok();
  void atalakitasMenuk();
  void atalakitasMenuLathatosag(QMenu* menu);
  void teljesithetosegParancsok();
  void felosztasParancs();
  void menuk();
  // The register's own commands off in the selection mode.
  QList<QAction*> kijelolesbenTiltottak() const;
  bool raktarJog(int id);
  bool tizedesekJok(int id);
  QList<QAction*> m_kijelolesbenTiltottak;
  QHash<QString, QAction*> m_atalakitasok;
  QHash<QString, QMenu*> m_atalakitasMenuk;
};

// The register on one order (its serial as the filter), modally; refused
// without the right or while the register is open.
void MegrendelesMegnyitasa(int id);

// Installs the main window's "Vevői megrendelések" and "Új vevői
// rendelések:", the product and partner registers' opener and the lists'
// order filter dialog and register.
void MegrendelesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
