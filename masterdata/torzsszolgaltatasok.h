#pragma once
// Work of other parts of the program that the code lists use: the central
// bank's rate download and the dictionary dialog of the shell, and the
// product-fee master editor of its own subsystem. Unset ones are not
// offered.
#include <QString>
#include <array>
#include <functional>

class QWidget;

struct TTorzsSzolgaltatasok {
  // Downloads the year's rates; true when rows were added.
  std::function<bool(int ev, bool csendes)> MNBArfolyamokLetoltese;
  // Edits the translations of a name (indexed by language id 2 to 10);
  // true on OK.
  std::function<bool(const QString& forras, int maxHossz, std::array<QString, 11>& szovegek)> SzotarSzerkesztes;
  // Shows the product-fee master editor of an item (0 = new) modally; the
  // saved item's id, 0 when cancelled.
  std::function<int(int id, QWidget* szulo)> TermekdijForm;
};
TTorzsSzolgaltatasok& TorzsSzolgaltatasok();

// The shell's part: the download and the dictionary dialog.
void TorzsSzolgaltatasokTelepitese(std::function<bool(int, bool)> mnbLetoltes,
                                   std::function<bool(const QString&, int, std::array<QString, 11>&)> szotar);
