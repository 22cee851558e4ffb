/*
 * Sets up the product variant of the ranked list with its captions, permissions and key columns,
 * and leaves querying and display to TToplistaKeret.
 */
#include "reports/termektoplista.h"

#include "reports/toplistanyomt.h"
#include "session/foablakablakok.h"

namespace {

const QString kAblakNev = QStringLiteral("TermektoplistaForm");

// Termek switches the base to product columns and joins. KulcsMezo and NevMezo must be columns of
// the list's temp table, because the base reads both from the current row.
TToplistaBeallitas beallitas() {
  TToplistaBeallitas b;
  b.Termek = true;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Tételforgalom kimutatás");
  b.DarabSzo = QStringLiteral("tétel");
  b.SugoLap = QStringLiteral("kimutatas_tetelforgalom.htm");
  b.AtszamolasKulcs = QStringLiteral("Termektoplista atszamolas tilt");
  b.NyomtatasJog = QStringLiteral("TERMEKTOPLISTA_NYOMTATAS");
  b.AdatlapJog = QStringLiteral("TERMEK_MEGTEKINT");
  b.NincsAdatlap = QStringLiteral("Ennek a tételnek nincs adatlapja!");
  b.MenuCim = QStringLiteral("Tételhez kapcsolódó műveletek:");
  b.KulcsMezo = QStringLiteral("TERMEKID");
  b.NevMezo = QStringLiteral("MEGNEVEZES");
  return b;
}

}  // namespace

TTermektoplistaForm::TTermektoplistaForm(const QString& forras, QWidget* parent)
    : TToplistaKeret(
          beallitas(), forras,
          [](TToplistaKeret* lista) { return std::make_unique<TTermektoplistanyomtForm>(lista); }, parent) {}

void TermekTopListaMeghivasa(const QString& forras) {
  // Nothing opens while this window is already open in the background.
  if (AblakHatterbenNyitva({kAblakNev}))
    return;
  TTermektoplistaForm ablak(forras);
  ToplistaMegnyitas(ablak);
}
