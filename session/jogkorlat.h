#pragma once
// Rights that fail closed: the administrator's functions, checked where they
// run, the allowed-warehouse list of a user whose allowed warehouses were
// all deleted, the end of a session whose account is gone, and the
// refusals of the own-document rights.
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

// The document's recorder (FELHASZNALONEV) is the logged-in user, trimmed
// and in any case.
bool SajatBizonylat(const QString& tulajdonos);

// The refusal of an own-document right ("USER_OWNVIEW", "USER_OWNEDIT",
// "USER_OWNDELETE") on another user's document; of any other code the
// rights message.
QString SajatBizonylatTiltasUzenet(const QString& kod);

// Test seam of the rights table's own test: the code named here passes
// every check, as though each of its checks were removed from the program.
// Always empty in the program.
QString& KihagyottJogkodTeszthez();
