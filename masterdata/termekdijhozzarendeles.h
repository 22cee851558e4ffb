#pragma once
// One product-fee item attached to, or detached from, every product of a
// list filtered in the product register, each in one transaction; reached
// from the code lists window's product-fee list.
#include <QString>
#include <functional>

class QMenu;
class QPushButton;
class QWidget;

// Adds the item or replaces its quantity on the products picked in the
// register; false when nothing was done.
bool TermekdijTomegesHozzaadas(int termekdijId);
// Removes the item from the products picked in the register.
bool TermekdijTomegesEltavolitas(int termekdijId);

// The "Beállítások" menu of the product-fee list: the two items above for
// the current item (the id getter gives 0 on an empty list).
QMenu* TermekdijBeallitasMenu(QWidget* szulo, const std::function<int()>& aktualisId,
                              const std::function<void()>& frissites);

// Asks the quantity of one unit of a product in the item's unit; false on
// cancel. Installed by the shell (its one-value dialog).
std::function<bool(const QString& mee, double& mennyiseg)>& TermekdijMennyisegBekeres();
