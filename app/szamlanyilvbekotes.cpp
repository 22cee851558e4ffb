#include "app/szamlanyilvbekotes.h"

#include "app/adatmod.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "invoices/szamlatalloz.h"
#include "platform/ui/uzenetek.h"

void SzamlanyilvHivasokTelepitese() {
  SzamlaTallozasTelepitese();
  SzamlanyilvHivasok().CsoportModositas = [](int szamlaId) {
    TAdatmodForm ablak;
    ablak.AdatmodID = szamlaId;
    ablak.AdatmodMezo = QStringLiteral("CSOPORT");
    return ModalMutat(&ablak) == QDialog::Accepted;
  };
}
