/*
 * Checks the right, shows the hint and puts the register into selection mode, whose callback
 * passes two or more chosen documents to the given work and otherwise shows a warning.
 */
#include "purchasing/bejovoszamlakijeloles.h"

#include "common/nyilvantartaskeret.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

void BejovoszamlaKijelolesKezdete(TNyilvantartasKeret& nyilvantartas, const QString& tobbes, const QString& egyes,
                                  const std::function<void(const QList<int>&)>& munka,
                                  const QList<QAction*>& tiltottak) {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")))
    return;
  TajekoztatoUzenet(QStringLiteral("Dupla kattintással jelölje ki a kívánt ") + tobbes +
                    QStringLiteral(", majd végezetül nyomja meg a Kiválasztás gombot!"));
  // The callback runs after the selection, so it keeps its own copies of the work and the text.
  nyilvantartas.KijeloloModBe(
      [munka, egyes](const QList<int>& kijeloltek) {
        if (kijeloltek.size() < 2)
          FigyelmeztetoUzenet(QStringLiteral("Jelöljön ki legalább 2 ") + egyes + QLatin1Char('!'));
        else
          munka(kijeloltek);
      },
      tiltottak);
}
