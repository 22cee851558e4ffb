#pragma once
// Rights that fail closed: the administrator's functions, checked where they
// run, the allowed-warehouse list of a user whose allowed warehouses were
// all deleted, and the end of a session whose account is gone.
#include <QString>
#include <functional>

// That list: an id no warehouse has, so every list check matches nothing
// (EngedelyezettRaktarak is empty only for a user with no restriction).
inline const QString kNincsRaktar = QStringLiteral("0");

// True for the administrator (user 1); otherwise the warning "Nincs
// jogosultsága ehhez a funkcióhoz!" and false.
bool RendszergazdaJogosultsag();

// The shell's way of closing the program; unset, the session is only told.
void MunkamenetBezarasBeallitas(std::function<void()> bezaras);
// The session's account was deleted or no longer exists: once the refused
// check has returned (it may run inside a transaction), the user is told
// that the session ends and the program closes. Asked again before that,
// it does nothing more.
void FiokMegszuntMunkamenetVege();
