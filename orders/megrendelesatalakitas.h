#pragma once
// The documents made from customer orders: an invoice, a receipt sale, a
// delivery note, a payment request, a supplier order, a work sheet or a
// completion certificate from the current order, from several picked or
// from the whole list, and a batch of invoices, one per order.
#include <QList>
#include <QString>
#include <functional>

#include "common/forrasnyito.h"

// A kind of document made from orders.
struct TMegrendelesCel {
  QString Szo;         // "SZAMLA"
  QString ParancsNev;  // "MegrendelesbolSzamlaAct"
  QString Felirat;     // "Megrendelésből számla készítése"
  // The right of a new document of the kind (with its message).
  std::function<bool()> Jog;
  TForrasMegnyitas Megnyitas;
  // The header table whose saved document may not move stock (the answer
  // "N"); empty: a saved document answers "I".
  QString KeszletTabla;
  // The orders' warehouse right is asked.
  bool RaktarJog = true;
  // The status after a save: "E" offered and "K" otherwise (stock-moving
  // kinds), or "F" offered to new orders; empty: unchanged.
  QString Statusz;
  // The company setting that shows the kind's menu entries ("1").
  QString MenuBeallitas;
};
// The seven kinds in menu order.
const QList<TMegrendelesCel>& MegrendelesCelok();
const TMegrendelesCel* MegrendelesCel(const QString& szo);

// The kind's window on the orders: "" nothing saved, "N" a saved invoice or
// delivery note that moves no stock, "I" otherwise. A receipt sale from an
// order not in forints is refused before any window opens.
QString MegrendelesCelMegnyitas(const TMegrendelesCel& cel, int elsoId, const QString& devizanem,
                                const QString& forrasIdLista);
