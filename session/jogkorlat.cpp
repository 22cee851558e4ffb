/*
 * Decides whether a write, a print, an administrator's function or access to another user's
 * document may go on, and ends a session whose account is gone. JogosNyomtatas builds on
 * IrasJogEllenorzes and publishes the codes through NyomtatasJogai while the print runs. The
 * own-document rule exists both as a C++ comparison and as SQL text, and the two have to change
 * together.
 */
#include "session/jogkorlat.h"

#include <QScopeGuard>
#include <QTimer>
#include <utility>

#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

std::function<void()>& munkamenetBezaras() {
  static std::function<void()> bezaras;
  return bezaras;
}

bool munkamenetVegeFolyamatban = false;

const QString kJogUzenet = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");

// ertek goes into the SQL unchanged, so it must be a placeholder or an already quoted literal. A
// null column compares as an empty name; " kiss " and "KISS" both become "KISS".
QString loginNevFeltetel(const QString& oszlop, const QString& ertek) {
  return QStringLiteral("upper(btrim(coalesce(") + oszlop + QStringLiteral(", '')::text)) = upper(btrim(") + ertek +
         QStringLiteral("::text))");
}

}  // namespace

bool IrasJogEllenorzes(const TIrasJog& jog) {
  if (jog.Kodok.isEmpty() && !jog.Munkapeldany) {
    FigyelmeztetoUzenet(kJogUzenet);
    return false;
  }
  // Codes given together with Munkapeldany are still asked; the flag matters when the list is
  // empty.
  for (const QString& kod : jog.Kodok)
    if (!JogosultsagEllenorzes(kod))
      return false;
  return true;
}

namespace {

QStringList& futoNyomtatasJogai() {
  static QStringList jogok;
  return jogok;
}

}  // namespace

bool JogosNyomtatas(const QStringList& jogok, const std::function<bool()>& nyomtatas) {
  if (!IrasJogEllenorzes({jogok}))
    return false;
  // Prints may nest: inside an outer {"A"} an inner {"B"} is what NyomtatasJogai returns, and "A"
  // is back afterwards. The guard restores it on an exception too.
  const QStringList kulso = std::exchange(futoNyomtatasJogai(), jogok);
  const auto vissza = qScopeGuard([&kulso] { futoNyomtatasJogai() = kulso; });
  return nyomtatas();
}

const QStringList& NyomtatasJogai() { return futoNyomtatasJogai(); }

bool RendszergazdaJogosultsag() {
  if (Foablak().Rendszergazda())
    return true;
  FigyelmeztetoUzenet(kJogUzenet);
  return false;
}

void MunkamenetBezarasBeallitas(std::function<void()> bezaras) { munkamenetBezaras() = std::move(bezaras); }

void FiokMegszuntMunkamenetVege() {
  // Further refused checks while the message waits or is open add no second one.
  if (munkamenetVegeFolyamatban)
    return;
  munkamenetVegeFolyamatban = true;
  QTimer::singleShot(0, [] {
    FigyelmeztetoUzenet(QStringLiteral("Az Ön felhasználói fiókját törölték vagy már nem létezik, ezért a munkamenet "
                                       "véget ér, a program bezárul!"));
    // Cleared before closing, so a later check can announce the end again if the program stays
    // open.
    munkamenetVegeFolyamatban = false;
    if (munkamenetBezaras())
      munkamenetBezaras()();
  });
}

bool LoginNevEgyezik(const QString& a, const QString& b) { return a.trimmed().toUpper() == b.trimmed().toUpper(); }

QString LoginNevFeltetel(const QString& oszlop) { return loginNevFeltetel(oszlop, QStringLiteral("?")); }

bool SajatBizonylat(const QString& tulajdonos) { return LoginNevEgyezik(tulajdonos, Foablak().FelhasznaloLoginNev); }

QString SajatBizonylatFeltetel(const QString& oszlop) {
  return loginNevFeltetel(oszlop, SQLIdezet(Foablak().FelhasznaloLoginNev));
}

QString SajatBizonylatTiltasUzenet(const QString& kod) {
  // The codes are matched in any letter case.
  const QString k = kod.toUpper();
  if (k == QLatin1String("USER_OWNVIEW"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!");
  if (k == QLatin1String("USER_OWNEDIT"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!");
  if (k == QLatin1String("USER_OWNDELETE"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!");
  return kJogUzenet;
}

QString& KihagyottJogkodTeszthez() {
  static QString kod;
  return kod;
}
