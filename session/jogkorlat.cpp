#include "session/jogkorlat.h"

#include <QTimer>

#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

std::function<void()>& munkamenetBezaras() {
  static std::function<void()> bezaras;
  return bezaras;
}

bool munkamenetVegeFolyamatban = false;

}  // namespace

bool RendszergazdaJogosultsag() {
  if (Foablak().Rendszergazda())
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"));
  return false;
}

void MunkamenetBezarasBeallitas(std::function<void()> bezaras) { munkamenetBezaras() = std::move(bezaras); }

void FiokMegszuntMunkamenetVege() {
  if (munkamenetVegeFolyamatban)
    return;
  munkamenetVegeFolyamatban = true;
  QTimer::singleShot(0, [] {
    FigyelmeztetoUzenet(QStringLiteral("Az Ön felhasználói fiókját törölték vagy már nem létezik, ezért a munkamenet "
                                       "véget ér, a program bezárul!"));
    munkamenetVegeFolyamatban = false;
    if (munkamenetBezaras())
      munkamenetBezaras()();
  });
}

bool SajatBizonylat(const QString& tulajdonos) {
  return tulajdonos.trimmed().toUpper() == Foablak().FelhasznaloLoginNev.trimmed().toUpper();
}

QString SajatBizonylatTiltasUzenet(const QString& kod) {
  const QString k = kod.toUpper();
  if (k == QLatin1String("USER_OWNVIEW"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!");
  if (k == QLatin1String("USER_OWNEDIT"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!");
  if (k == QLatin1String("USER_OWNDELETE"))
    return QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának törléséhez!");
  return QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");
}

QString& KihagyottJogkodTeszthez() {
  static QString kod;
  return kod;
}
