/*
 * Exports a document register's list to a file the user picks, provided the right is held.
 */
#include "masterdata/nyilvlistaexport.h"

#include <QTableView>
#include <algorithm>

#include "common/nyilvantartaskeret.h"
#include "masterdata/nyilvexport.h"
#include "session/adatmodul.h"

void NyilvListaExport(TNyilvantartasKeret& nyilv, const QString& jog, const QString& alapNev,
                      const QStringList& osszegMezok) {
  if (!JogosultsagEllenorzes(jog))
    return;
  const QString fajl = ExportFajlValasztas(alapNev);
  if (!fajl.isEmpty()) {
    TExportTabla t = NyilvExportTabla(nyilv, {}, {}, {}, {});
    if (!osszegMezok.isEmpty())
      t.Osszesito = SzummaOsszesito(osszegMezok);
    ExportIras(t, fajl);
  }
  // Also runs after a cancelled dialog. The current column is kept; max turns the -1 of no current
  // cell into column 0.
  if (nyilv.SorDarab() > 0)
    nyilv.wwDBGrid1->setCurrentIndex(
        nyilv.wwDBGrid1->model()->index(0, std::max(0, nyilv.wwDBGrid1->currentIndex().column())));
}
