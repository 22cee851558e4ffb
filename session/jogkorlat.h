#pragma once
// Rights that fail closed: the administrator's functions, checked where they
// run, the allowed-warehouse list of a user whose allowed warehouses were
// all deleted, the end of a session whose account is gone, and the
// refusals of the own-document rights.
#include <QString>
#include <QStringList>
#include <functional>

// The rights a write needs (a save, an import's write step, an export or
// print), asked when it runs, never only when its window opened, on the
// account as it stands: every code of Kodok. A write into a window's
// working copy, which the window's own save stores and checks, needs none
// (Munkapeldany). Nothing declared refuses.
struct TIrasJog {
  QStringList Kodok;
  bool Munkapeldany = false;
};
// Allowed now; else the first refusal's message shows.
bool IrasJogEllenorzes(const TIrasJog& jog);

// A print that asks its rights as it starts and again as it prints: the
// codes asked now (IrasJogEllenorzes: refused, false and nothing printed);
// allowed, nyomtatas runs (its result returned), and a print preview it
// shows asks them again, on the account as it stands, as its print and PDF
// run.
bool JogosNyomtatas(const QStringList& jogok, const std::function<bool()>& nyomtatas);
// The rights of the print running (JogosNyomtatas), the innermost one's;
// empty outside one.
const QStringList& NyomtatasJogai();

// That list: an id no warehouse has, so every list check matches nothing
// (EngedelyezettRaktarakLekerdezes is empty only for a user with no
// restriction).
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

// Login names are one name when equal trimmed, in any letter case: a
// stored name with blanks around it (kept from before names were stored
// trimmed) is the name without them. The login, the account editor and
// the own-document rule compare so.
bool LoginNevEgyezik(const QString& a, const QString& b);
// The same comparison in SQL: the column's value is the bound name (bind
// it once per condition).
QString LoginNevFeltetel(const QString& oszlop);

// The document's recorder (FELHASZNALONEV) is the logged-in user.
bool SajatBizonylat(const QString& tulajdonos);
// The same as SQL over the owner column: the value is bound in (no
// parameter).
QString SajatBizonylatFeltetel(const QString& oszlop);

// The refusal of an own-document right ("USER_OWNVIEW", "USER_OWNEDIT",
// "USER_OWNDELETE") on another user's document; of any other code the
// rights message.
QString SajatBizonylatTiltasUzenet(const QString& kod);

// Test seam of the rights table's own test: the code named here passes
// every check, as though each of its checks were removed from the program.
// Always empty in the program.
QString& KihagyottJogkodTeszthez();
