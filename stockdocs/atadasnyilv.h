#pragma once
// "Raktárközi átadások áttekintése": the register of the transfers, one row
// each with its source and target warehouse side by side, and the home
// totals in the footer; recording, modifying, copying, deleting and
// printing them, their barcode labels and their products. A double click
// previews the transfer; Enter modifies it. Its filter dialog lives as long
// as the register.
#include <functional>

#include "common/nyilvantartaskeret.h"

class TAtadasSzuresForm;

class TAtadasnyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TAtadasnyilvForm(TAtadasSzuresForm* szuro, QWidget* parent = nullptr);
  ~TAtadasnyilvForm() override;

  TAtadasSzuresForm* SzuresForm;
  // The home totals of the list.
  double OsszNetto = 0, OsszAfa = 0, OsszBrutto = 0;

  QAction* BizNyomtatasAct;
  QAction* ListaNyomtatasAct;
  QAction* VonalkodNyomtAct;
  QAction* VonalkodNyomtAct2;
  QAction* ErintettTermekekAct;

  // The starting period of the menu's opening.
  void InduloElsoalaphelyzet();
  // Deletes the current transfer after the question and the refusals.
  void Torles();
  // The current transfer in the preview, which can print it.
  void BizonylatNyomtatas();

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QHash<QString, QString> OszlopLablecek() override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void parancsok();
  void menuk();
  bool tizedesekJok();
};

// Installs the main window's "Raktárközi átadások" and "Új raktárközi
// átadás rögzítése", the product register's "Átadások" and "Átadás
// rögzítése", and the stock-movement list's register of one transfer.
void AtadasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas);
