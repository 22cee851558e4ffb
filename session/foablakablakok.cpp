/*
 * Finds windows by object name and keeps the one shared table of installed openers. Callers look
 * an opener up at the moment of use, so it has to be installed before then.
 */
#include "session/foablakablakok.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/uzenetek.h"

QWidget* NyitottAblak(const QString& nev) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName().compare(nev, Qt::CaseInsensitive) == 0)
      return w;
  return nullptr;
}

bool AblakHatterbenNyitva(std::initializer_list<QString> nevek) {
  // Stops at the first open window, so at most one warning appears.
  for (const QString& nev : nevek)
    if (const QWidget* ablak = NyitottAblak(nev)) {
      FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") + ablak->windowTitle() +
                          QStringLiteral("\" ablak a háttérben nyitva van!"));
      return true;
    }
  return false;
}

TFoablakAblakok& FoablakAblakok() {
  static TFoablakAblakok a;
  return a;
}


void BizonylatNyilvantartasMegnyitas(const QString& betu, const QString& bizonylat) {
  const auto& nyilvantartasok = FoablakAblakok().BizonylatNyilvantartas;
  const auto megnyito = nyilvantartasok.find(betu);
  // An entry may hold an empty function, and calling that would throw; find also avoids adding an
  // entry for an unknown letter.
  if (megnyito == nyilvantartasok.end() || !megnyito->second) {
    TajekoztatoUzenet(QStringLiteral("Hamarosan"));
    return;
  }
  megnyito->second(bizonylat);
}
