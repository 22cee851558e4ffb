/*
 * Passes the register to three binding functions; deletion also takes the filter's status box, so
 * SzuresForm must already be set.
 */
#include "masterdata/partnernyilvmuveletek.h"

#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/nyilvtorles.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"

void PartnerNyilvMuveletekBekotes(TPartnernyilvForm* nyilv) {
  NyilvTorlesBekotes(nyilv, PartnerTorlesLeiras(), nyilv->SzuresForm->StatuszCombo);
  PartnerMegnyitokBekotes(nyilv);
  PartnerExportBekotes(nyilv);
}
