#pragma once
// "Számlák áttekintése": the register of the outgoing invoices, its
// per-currency totals and its refresh, which also moves the online
// reporting on when a status poll is due.
#include <functional>

#include "common/nyilvantartaskeret.h"
#include "invoices/szamlaszures.h"

struct SzamlaAllapotAdatok;

class TSzamlanyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TSzamlanyilvForm(QWidget* parent = nullptr);

  // The register's filter: the record and its thirteen arrays.
  TSzamlaSzuroAdatok SzuroAdatok;
  TSzamlaSzuroListak SzuroListak;

  // Decimals of the invoice-currency amounts: 2 when the company keeps
  // several currencies, else the home currency's total decimals.
  int OsszegTizedesek = 2;
  // Totals in the list's one currency (only when every row shares it) and
  // in the home currency over every row.
  double OsszesenNetto = 0, OsszesenAfa = 0, OsszesenBrutto = 0, OsszesenKintlevoseg = 0;
  double OsszesenNettoBase = 0, OsszesenAfaBase = 0, OsszesenBruttoBase = 0, OsszesenKintlevosegBase = 0;
  QString OsszesenDevizanem;

  // The starting period of the menu's opening: the user's period code on
  // the issue or the fulfilment dates.
  void InduloElsoalaphelyzet();
  // The filter dialog over the register's filter; true when it closed with
  // OK. Without nincsFrissites the list is rebuilt from its start.
  bool SzuresMeghivasa(bool nincsFrissites);
  // The filter back to the unfiltered state.
  void SzuroAlaphelyzet();

  // What the state texts and colours of a row of the list read, by its
  // field reader.
  static SzamlaAllapotAdatok AllapotAdatok(const std::function<QVariant(const QString&)>& mezo);
  static SzamlaAllapotAdatok AllapotAdatok(const QSqlRecord& sor);

  // The main window's count of unfinished reports, recounted after the
  // reporting step of a refresh; installed by the shell.
  static std::function<void()>& NavInfoFrissites();

  // The register's own commands beside the frame's (UjAction new invoice,
  // ModositAct view, MasolasAct copy, ToroltAct storno).
  QAction* KiegyenlitesAct;
  QAction* HelyesbitAct;
  QAction* BeszamitasAct;
  QAction* UjKeziSzamlaAct;
  QAction* FelretettSzamlaAct;
  // The action files add their commands and buttons through these.
  using TNyilvantartasKeret::Parancs;
  using TNyilvantartasKeret::ParancsGomb;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QVariant SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;
  void ListaEpitesElott() override;

 private:
  void parancsok();
  void navLepes();
  bool m_tobbDeviza = false;
};

// The frame settings the invoice lists share: sorted by issue date, then
// number; the current row first or last by the user's setting; totals
// under the columns.
TNyilvantartasBeallitas SzamlaListaBeallitas(const QString& ablakNev, const QString& cim, const QString& tempTabla,
                                             const QString& gridKulcs, const QString& sugoLap);

// The leading columns of the invoice lists: number, partner, payment
// method, the four dates, currency and the four amounts.
QList<TNyilvOszlop> SzamlaAlapOszlopok(int osszegTizedesek);

// More than one currency in the company's currency table: the lists then
// show the rate and home-currency columns.
bool TobbDevizanem();

// Appends to the select list of "szamla sz" the filter's tables and
// conditions (receipt sales and parked drafts never listed) and readable
// lines; builds the session lists of cancelled and corrected invoices the
// conditions read.
void SzamlaSzurtListaSQL(QStringList& sql, QStringList& leiras, const TSzamlaSzuroAdatok& adatok,
                         const TSzamlaSzuroListak& listak);

// Opens the register: mode 0 from the menu (starting period, the filter
// dialog first when the user asks for it), 1 the overdue invoices, 2 the
// unfinished reports.
void SzamlakNyilvantartasa(int mod);
// Opens the register over a copy of a list's filter.
void SzamlakSzurtNyilvantartasa(const TSzamlaSzuroAdatok& adatok, const TSzamlaSzuroListak& listak);

// Installs the work of the main window's "Számlák" and of the information
// panel's overdue and reporting counters, the register's opener for the
// product and partner registers, and the main window's recount of the
// unfinished reports.
void SzamlanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas,
    std::function<void()> navInfoFrissites);
