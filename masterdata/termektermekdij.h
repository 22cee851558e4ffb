#pragma once
// The product-fee page of the product editor: the product's pairings with
// product-fee items (termekdij_parositas) in the working table
// temptermekdijparositas, their totals, the check of vanished items and
// the rewrite inside the editor's save transaction.
#include <functional>

#include "masterdata/termektetellap.h"

class Lekerdezes;

class TTermekTermekdijLap : public TTermekTetelLap {
  Q_OBJECT
 public:
  explicit TTermekTermekdijLap(QWidget* parent = nullptr);

  enum Oszlop { Dijkod, Megnevezes, Mennyiseg, Mee, Dijtetel, Termekdij };

  // A pairing whose item was deleted meanwhile stops the save.
  bool Ellenorzes();
  // Inside the save transaction: the product's pairings replaced.
  void Mentes(Lekerdezes& q, int termekId, bool uj);

 protected:
  void listaToltes(QStandardItemModel* modell) override;
  bool sorSzerkesztes(int tetelId) override;
};

// The pairing line dialog of the product-fee subsystem: edits or appends
// one row of temptermekdijparositas for the product; true when it posted
// it. Unset, new and modify are not offered yet.
std::function<bool(int termekId, int tetelId, QWidget* szulo)>& TermekdijTetelSzerkesztes();
