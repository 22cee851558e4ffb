/*
 * Serves the counter sale's date hook with a modal TAdatmodForm that starts from the caller's
 * dates. Only acceptance overwrites kelt and teljesites; otherwise the hook returns false and
 * leaves them as they were.
 */
#include "app/boltieladasbekotes.h"

#include <QDateEdit>

#include "app/adatmod.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladasrogzit.h"

void BoltieladasHivasokTelepitese() {
  BoltieladasHivasok().Datumok = [](const QString& mezo, QDate& kelt, QDate& teljesites) {
    TAdatmodForm ablak;
    ablak.AdatmodMezo = mezo;
    ablak.SzamlaKelte = kelt;
    ablak.SzamlaTeljesites = teljesites;
    if (ModalMutat(&ablak) != QDialog::Accepted)
      return false;
    kelt = ablak.Kelt->date();
    teljesites = ablak.Teljesites->date();
    return true;
  };
}
