/*
 * Sets up the shared ranking list for partners: one settings record carries the texts, permission
 * names and the key and name fields, and the constructor hands it to the base with the source and
 * a factory for the print dialog. The opener does nothing when the list is already open in the
 * background.
 */
#include "reports/partnertoplista.h"

#include "reports/toplistanyomt.h"
#include "session/foablakablakok.h"

namespace {

// Shared by the settings and the opener's check, so both name the same window.
const QString kAblakNev = QStringLiteral("PartnertoplistaForm");

TToplistaBeallitas beallitas() {
  TToplistaBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Partnerforgalom kimutatás");
  b.DarabSzo = QStringLiteral("partner");
  b.SugoLap = QStringLiteral("kimutatas_partnerforgalom.htm");
  b.AtszamolasKulcs = QStringLiteral("Partnertoplista atszamolas tilt");
  b.NyomtatasJog = QStringLiteral("PARTNERTOPLISTA_NYOMTATAS");
  b.AdatlapJog = QStringLiteral("PARTNER_MEGTEKINT");
  b.NincsAdatlap = QStringLiteral("Ennek a partnernek nincs adatlapja!");
  b.MenuCim = QStringLiteral("Partnerhez kapcsolódó műveletek:");
  b.KulcsMezo = QStringLiteral("UGYFELID");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  return b;
}

}  // namespace

TPartnertoplistaForm::TPartnertoplistaForm(const QString& forras, QWidget* parent)
    : TToplistaKeret(
          beallitas(), forras,
          [](TToplistaKeret* lista) { return std::make_unique<TPartnertoplistanyomtForm>(lista); }, parent) {}

void PartnerTopListaMeghivasa(const QString& forras) {
  if (AblakHatterbenNyitva({kAblakNev}))
    return;
  TPartnertoplistaForm ablak(forras);
  ToplistaMegnyitas(ablak);
}
