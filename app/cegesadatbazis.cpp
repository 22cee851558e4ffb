#include "app/cegesadatbazis.h"

#include "app/adatmodul.h"
#include "app/foablakadatok.h"
#include "app/scriptform.h"
#include "common/beallitasok.h"
#include "common/kozos.h"
#include "platform/ui/uzenetek.h"

namespace {

bool createIfMissing(const QString& kapcsolat, const QString& tabla, const QString& script) {
  if (TablaLetezik(kapcsolat, tabla))
    return true;
  return TablaLetrehozas(kapcsolat, tabla, ScriptForm->Script(script));
}

int databaseBuild() {
  const QString build = BeallitasOlvas(QStringLiteral("Build"), QString());
  bool ok = false;
  const int n = build.toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

int ProgramBuild() { return BuildSzamVerziobol(Foablak().ProgramVerzio); }

bool CegesAdatbazisEllenorzes(const QString& kapcsolat, QLabel* statusz, bool alapadatokkal) {
  Q_UNUSED(alapadatokkal);
  HomokoraKurzor kurzor;
  StatuszKiiras(statusz, QStringLiteral("Céges adatbázis tábláinak ellenőrzése"));
  if (!createIfMissing(kapcsolat, QStringLiteral("BEALLITASOK"), QStringLiteral("CreateTableBeallitasok")))
    return false;
  const int adatbazis = databaseBuild();
  const int program = ProgramBuild();
  if (program < adatbazis) {
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatbázis verziója frissebb, mint a program verziója, ezért a belépés nem lehetséges!\r"
                       "Ezt az üzenetet azért kapja, mert a hálózatos változat egyik felhasználója frissítette a "
                       "programot, Ön viszont még egy régebbi verzióval (") +
        Foablak().ProgramVerzio + QStringLiteral(") próbál belépni!\rFrissítse a programot az új verzióra ezen a gépen!"));
    return false;
  }
  if (adatbazis < program)
    BeallitasIr(QStringLiteral("Build"), QString::number(program));
  return true;
}
