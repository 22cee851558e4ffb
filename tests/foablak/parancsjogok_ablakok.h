#pragma once
// The windows the rights table walks beside the main window and the
// registers: the code lists, the settings, the settlements of an invoice,
// and the saves of the editors, the settings pages, the account windows and
// the imports' write steps, each a command of its own.
#include <QString>
#include <functional>
#include <vector>

// A command of a window, run as its action; named "<window>:<command>",
// the main window's by the command alone. A save (megnyitas set) opens its
// window with every right given and returns the save, which then runs with
// the rights denied: the right taken away by the administrator on another
// workstation while the window was open.
struct TParancs {
  QString nev;
  std::function<void()> futtatas;
  std::function<std::function<void()>()> megnyitas;
};

// The data these windows need beside the walk's documents: an item in every
// code list, a settlement of the invoice; fajlMappa takes the imports'
// files.
void AblakokAdatai(const QString& fajlMappa);

// Their commands and saves; the code lists' and settings' windows stay open
// while the walk lasts.
std::vector<TParancs> AblakParancsok(const QString& fajlMappa);
