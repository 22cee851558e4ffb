#pragma once
// "Nyugtás eladások áttekintése": the register of the receipt sales (SZAMLA
// rows of TIPUSINFO "N"), always in the home currency, with its totals. New,
// modified, copied and offset sales open in the counter-sale window; the
// receipt print, the list print, the spreadsheet, warranty letters, the
// partner's data sheet, the sold products, and the deletion of a sale with
// its stock and money movements.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TNyugtaSzuresForm;

class TNyugtanyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TNyugtanyilvForm(TNyugtaSzuresForm* szuro, QWidget* parent = nullptr);
  ~TNyugtanyilvForm() override;

  TNyugtaSzuresForm* SzuresForm;
  // The sums of the listed sales.
  double OsszesenNetto = 0, OsszesenAfa = 0, OsszesenBrutto = 0;

  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* BeszamitasAct;
  QAction* UAdatlapAct;
  QAction* ErintettTermekekAct;
  QAction* GarancialevelAct;
  QMenu* NyomtatasPopup;

  // The main menu's preset: the issue dates of "Számla szűrés dátum
  // intervallum".
  void InduloElsoalaphelyzet();
  // The counter-sale window on the sale modified (or 0) from the source (or
  // 0) in the mode; the saved sale becomes current.
  void KiallitMeghiv(int bizonylatId, int forrasId, quint8 mod);
  // Asks, checks the reservations and the stock, then deletes the current
  // sale with everything it wrote.
  void Torles();
  void ExcelExport();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }
  QHash<QString, QString> OszlopLablecek() override;
  TSzovegMezo* VillamSzuresMezo() const override;

 private:
  void parancsok();
  void menuk();
  // The checks before the window opens on the current sale, in the order
  // given: a right code, or "RAKTAR" for the warehouses of its lines; then
  // the own-document view right and its stored decimals.
  bool megnyithato(std::initializer_list<const char*> ellenorzesek);
};

// Installs the main window's "Nyugtás eladások", the sold-items list's
// receipt rows, the registers' openers by partner and product, the register
// opened on one sale ("N") and over a statistics list's filter.
void NyugtanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
