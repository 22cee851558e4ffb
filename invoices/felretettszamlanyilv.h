#pragma once
// "Félretett számla piszkozatok áttekintése": the parked invoice drafts, to
// choose one to continue, look at or e-mail its sample print, or delete it.
#include "common/nyilvantartaskeret.h"

class TFelretettSzamlanyilvForm : public TNyilvantartasKeret {
  Q_OBJECT
 public:
  explicit TFelretettSzamlanyilvForm(QWidget* parent = nullptr);

  // The chosen draft after OK; 0 when the list was empty.
  int KivalasztottID = 0;
  int OsszegTizedesek = 2;
  QAction* ElonezetAct;
  QAction* EmailAct;

  // The sample print of the draft on the screen, or as PDF into an e-mail.
  void MintaElonezetProc(bool email);
  void TorolActExecute();

 public slots:
  // "Kiválasztás": the draft's warehouses and owner checked first.
  void accept() override;

 protected:
  QStringList ListaSQL(QStringList& leiras) override;
  QList<TNyilvOszlop> Oszlopok() const override;
  QColor SorSzin(const QSqlRecord&) const override { return {}; }

 private:
  bool m_tobbDeviza = false;
};

// Shows the parked drafts; the chosen draft's id, 0 when cancelled.
int FelretettSzamlaValasztas(QWidget* szulo);

// Hides the frame's buttons (by the names of their commands' buttons) with
// their key hints, and disables the commands.
void NyilvGombokElrejtese(TNyilvantartasKeret& nyilv, const QList<QAction*>& parancsok);
