#pragma once
// The product's name in the company's other languages (FORDITASTORZS rows
// of type "T"), edited in the dictionary dialog and written inside the
// product editor's save transaction.
#include <QString>
#include <array>

class Lekerdezes;

struct TTermekForditasok {
  std::array<QString, 10> Szovegek;  // language id 1-10 at index id - 1
  bool Valtozott = false;

  // The product's (or, for a copy, the source's) translations; a copy is
  // to be stored for the new product.
  void Betoltes(int forrasId, bool masolat);
  // The dictionary dialog for the name; true when a text changed.
  bool Szerkesztes(const QString& nev);
  // Inside the save transaction, only when changed.
  void Mentes(Lekerdezes& q, int termekId);
};
