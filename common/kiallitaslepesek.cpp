#include "common/kiallitaslepesek.h"

#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

bool KiallitasMentesElokeszites(const std::function<void(Lekerdezes&)>& elokeszites) {
  if (EgysegkentFut(MainConnection, elokeszites))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Az adatok mentésének előkészítése során hiba lépett fel! A művelet visszavonva!"),
                      QStringLiteral("Figyelmeztetés"));
  return false;
}

void KiallitasPartnerMegvan(Lekerdezes& q, const QString& fejTabla, int mezo) {
  q.Open(QStringLiteral("select UGYFELID from ") + fejTabla);
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  q.Close();
  if (ugyfel <= 0)
    return;
  q.Open(QStringLiteral("select ID from UGYFEL where ID = ? for key share"), {ugyfel});
  const bool megvan = !q.Eof();
  q.Close();
  if (!megvan)
    throw TMentesElutasitas{QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"), mezo};
}
