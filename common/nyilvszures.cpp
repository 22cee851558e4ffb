/*
 * Reads the user's filter-first choice and runs a filter dialog whose OK can rebuild the list
 * behind it.
 */
#include "common/nyilvszures.h"

#include <QTableView>

#include "common/nyilvantartaskeret.h"
#include "platform/registry/registry.h"

bool KimutatasElottSzures() {
  return RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Kimutatások előtt mindig legyen szűrés"),
                       QStringLiteral("0")) != QLatin1String("0");
}

bool SzuroRekordSzures(TNyilvantartasKeret& lista, bool nincsFrissites, const std::function<bool()>& dialogus) {
  if (!dialogus())
    return false;
  if (!nincsFrissites) {
    // Zero drops the remembered row, and must be set before the refresh.
    lista.PozicioID = 0;
    lista.Frissites();
    lista.wwDBGrid1->setFocus();
  }
  return true;
}
