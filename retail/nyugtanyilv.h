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
  // The current sale's lines' warehouses may be used; its stored decimals
  // fit the settings.
  bool raktarJog() const;
  bool tizedesekJok() const;
};

// Installs the main window's "Nyugtás eladások", the sold-items list's
// receipt rows, the registers' openers by partner and product, the register
// opened on one sale ("N") and over a statistics list's filter.
void NyugtanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
