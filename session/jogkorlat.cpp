#include "session/jogkorlat.h"

#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

bool RendszergazdaJogosultsag() {
  if (Foablak().Rendszergazda())
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"));
  return false;
}
