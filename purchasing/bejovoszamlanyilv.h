#pragma once
// "Bejövő számlák áttekintése": the register of the incoming invoices with
// their debt, row colours by settlement, totals per currency and in the home
// currency; recording, modifying, copying, deleting and settling them, a
// goods receipt from one, its partner and products; also the picker of an
// incoming invoice. Its filter dialog lives as long as the register.
#include <QDate>
#include <functional>

#include "common/nyilvantartaskeret.h"

class TBejovoszamlaSzuresForm;

// Windows of other folders, installed by their owners; a hook left unset
// shows its command disabled with the hint "Hamarosan".
struct TBejovoSzamlanyilvHivasok {
  // The settlement window of the incoming invoice; true when it changed one.
  std::function<bool(int szamlaId)> Kiegyenlites;
  // The goods-receipt register over the receipts made from the invoice.
  std::function<void(int szamlaId)> KapcsolodoBevetelezesek;
  // The online import window; true when it recorded invoices.
  std::function<bool()> OnlineImport;
};
TBejovoSzamlanyilvHivasok& BejovoSzamlanyilvHivasok();

// The row colour of an incoming invoice: unpaid and due today or later an
// open debt, unpaid after its due date an overdue debt, settled after its
// due date late, otherwise normal.
QColor BejovoszamlaSorSzin(const QDate& kiegyenlites, const QDate& esedekesseg, const QDate& ma = QDate::currentDate());

class TBejovoSzamlanyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the register.
  explicit TBejovoSzamlanyilvForm(TBejovoszamlaSzuresForm* szuro, QWidget* parent = nullptr);
  ~TBejovoSzamlanyilvForm() override;

  TBejovoszamlaSzuresForm* SzuresForm;

  // Totals in the list's one currency (OsszesitoDevizanem, empty when it
  // holds several) and in the home currency over every row.
  double OsszNetto = 0, OsszAfa = 0, OsszBrutto = 0, OsszTartozas = 0;
  double OsszNettoBase = 0, OsszAfaBase = 0, OsszBruttoBase = 0, OsszTartozasBase = 0;
  QString OsszesitoDevizanem;
  int OsszegTizedes = 2;

  QAction* KiegyenlitesAct;
  QAction* BejovobolBevetAct;
  QAction* KapcsolodoBevAct;
  QAction* BejovoszamlaImpAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;

  // The starting period of the menu's opening on the issue or the
  // fulfilment dates; nothing over another window's filter.
  void InduloElsoalaphelyzet();
  // Deletes the current invoice after the question and the refusals.
  void Torles();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QHash<QString, QString> OszlopLablecek() override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void menuk();
  bool tizedesekJok();
  // The entry window: the invoice modified (or 0) or copied (or 0); the
  // saved id, 0 when nothing was saved.
  int kiallitas(int modositandoId, int masolandoId);
  bool m_tobbDeviza = false;
};

// Opens the register: from the main menu (the starting period, the filter
// first when the user asks for it) or over the main window's counter of
// due invoices.
void BejovoSzamlakNyilvantartasa(bool esedekesek);

// Installs the main window's "Bejövő számlák", the information panel's
// counter of due incoming invoices and the product and partner registers'
// "Bejövő számlák".
void BejovoSzamlanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
