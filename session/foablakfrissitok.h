#pragma once
// Work of the main window that windows below the shell call after they
// changed what it shows: the colour scheme reload, the help opener, the
// hand-written invoice menu, the information panel, the warehouse
// commands and the product-fee statement menu. The shell installs them;
// unset ones do nothing.
#include <QString>
#include <functional>

struct TFoablakFrissitok {
  // Reloads the colour scheme of the main window.
  std::function<void()> SzinekBeallitasa;
  // Opens a help topic ("beallitasok.htm").
  std::function<void(const QString& temakor)> SugoTema;
  // Shows or hides the menu item of hand-written pad invoices.
  std::function<void(bool)> KeziSzamlaMenu;
  // Refreshes the information panel when it is shown.
  std::function<void()> InfoPanelFrissites;
  // Shows or hides the commands of several warehouses after the warehouses
  // changed.
  std::function<void()> TobbRaktarMenuOnOff;
  // Shows the product-fee statement menu when the fee module holds data.
  std::function<void()> TermekdijMenuOnOff;
};
TFoablakFrissitok& FoablakFrissitok();
