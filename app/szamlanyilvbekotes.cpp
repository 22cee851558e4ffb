/*
 * Fills the hook objects of the two invoice registers with functions that open windows, so the
 * registers need not know those windows. It has to run before a hook is used. Both registers
 * settle invoices through the same function, told apart by the code "K" or "B".
 */
#include "app/szamlanyilvbekotes.h"

#include "app/adatmod.h"
#include "documents/keziszamlarogzit.h"
#include "finance/kiegyenlit.h"
#include "finance/kiegyenlitimport.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "invoices/szamlatalloz.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamlanyilv.h"

void SzamlanyilvHivasokTelepitese() {
  SzamlaTallozasTelepitese();
  // A modified pad invoice is also the source of its working copy.
  SzamlanyilvHivasok().KeziszamlaRogzites = [](int modositandoId, int masolandoId) {
    // Called with (5, 0) it passes (5, 5); with (0, 7) it passes (0, 7).
    return KeziszamlaRogzites(modositandoId, modositandoId > 0 ? modositandoId : masolandoId);
  };
  SzamlanyilvHivasok().Kiegyenlites = [](int szamlaId) {
    return KiegyenlitesKezelese(QStringLiteral("K"), szamlaId);
  };
  SzamlanyilvHivasok().KiegyenlitesImport = [] { return KiegyenlitesImport(); };
  BejovoSzamlanyilvHivasok().Kiegyenlites = [](int szamlaId) {
    return KiegyenlitesKezelese(QStringLiteral("B"), szamlaId);
  };
  SzamlanyilvHivasok().CsoportModositas = [](int szamlaId, const TListazottFej& listazott) {
    TAdatmodForm ablak;
    ablak.AdatmodID = szamlaId;
    ablak.AdatmodListazott = listazott;
    ablak.AdatmodMezo = QStringLiteral("CSOPORT");
    return ModalMutat(&ablak) == QDialog::Accepted;
  };
}
