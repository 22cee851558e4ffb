#pragma once
// Rights that fail closed: the administrator's functions, checked where they
// run, and the allowed-warehouse list of a user whose allowed warehouses
// were all deleted.
#include <QString>

// That list: an id no warehouse has, so every list check matches nothing
// (EngedelyezettRaktarak is empty only for a user with no restriction).
inline const QString kNincsRaktar = QStringLiteral("0");

// True for the administrator (user 1); otherwise the warning "Nincs
// jogosultsága ehhez a funkcióhoz!" and false.
bool RendszergazdaJogosultsag();
