#pragma once
// "Házipénztár": the petty-cash book of one currency with its running
// balance, daily marks, totals and closing date; it starts the entry, the
// closing, the cash reports, the vouchers and the spreadsheet export.
#include <QDate>
#include <QElapsedTimer>
#include <functional>

#include "common/nyilvantartaskeret.h"

class QComboBox;
class THazipenztarSzuresForm;

class THazipenztarnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  // The filter dialog lives as long as the register.
  explicit THazipenztarnyilvForm(THazipenztarSzuresForm* szuro, QWidget* parent = nullptr);

  THazipenztarSzuresForm* SzuresForm;
  QComboBox* DevizaCombo;  // "Pénztár kiválasztása:"

  // The current currency row.
  int DevizaID() const;
  QString Devizanem() const;
  int TizedesVeg() const;
  QString Cimletek() const;
  bool Forint() const;

  // The state of the last rebuild.
  QDate ZarasDatum;
  bool Szurt = false;
  double NyitoEgyenleg = 0;
  double ZaroEgyenleg = 0;
  double OsszesenBevetel = 0, OsszesenKiadas = 0, OsszesenKerekites = 0;

  QAction* ZarasAct;
  QAction* KorabbiAct;
  QAction* KesobbiAct;
  QAction* BizonylatNyomtAct;
  QAction* OsszesBizonylatAct;
  QAction* IdoszakiJelentesAct;
  QAction* NapiJelentesAct;
  QMenu* NyomtatasMenu;

  // Entry ("B" income / "K" expense preselected), modification or copy of
  // the current row through the entry window; the saved row becomes current.
  void TetelSzerkMeghiv(int bizonylatId, int forrasId);
  void Torles();
  void NaponBeluliAtrendezes(bool korabbra);
  void Zaras();
  // The period (true) or daily cash report after the register's checks.
  void PenztarjelentesPro(bool idoszaki);
  void BizonylatNyomtatas(bool osszes);
  void ExcelExport();
  // The shown number of the listed rows.
  static const QString& ListaTabla();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  void ListaEpitesElott() override;
  void ListaEpitesUtan() override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord& sor) const override;
  QString Osszesites() const override;

 private:
  void parancsok();
  void devizakBetoltese();
  // The opening balance, the daily limit and the check into the parameter
  // table of the list's statement.
  void parameterek();
  // False when the built list found a row out of sequence.
  bool sorrendben();
  void osszesites();
  bool zartSor(const QString& uzenet);
  bool csakDatumSzures();
  QStringList m_utasitasok;
  QElapsedTimer m_epitesIdo;
};

// Opens the book from the main window: the filter reset on the user's
// starting period, shown first when the user asks for it.
void HazipenztarMegnyitas();
// The main window's "&Házipénztár" through the shell's command setter.
void HazipenztarTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
