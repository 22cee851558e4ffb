#pragma once
// Work of the main window that windows below the shell call after they
// changed what it shows: the colour scheme reload and the help opener. The
// shell installs them; unset ones do nothing.
#include <QString>
#include <functional>

struct TFoablakFrissitok {
  // Reloads the colour scheme of the main window.
  std::function<void()> SzinekBeallitasa;
  // Opens a help topic ("beallitasok.htm").
  std::function<void(const QString& temakor)> SugoTema;
};
TFoablakFrissitok& FoablakFrissitok();
