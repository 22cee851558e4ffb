#include "documents/dokumentumablakok.h"

#include "common/cimbontas.h"
#include "documents/bizonylattomb.h"
#include "documents/cimmodositascommon.h"
#include "session/foablakablakok.h"

void DokumentumAblakokTelepitese() {
  CimbontasSzolgaltatasok().CimModositas = CimModositasAblak;
  FoablakAblakok().BizonylattombKezeles = BizonylattombKezeles;
}
