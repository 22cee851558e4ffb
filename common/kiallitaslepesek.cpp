#include "common/kiallitaslepesek.h"

#include "common/kiallitasmentes.h"
#include "common/sorszamok.h"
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

void KiallitasModositasZarolas(Lekerdezes& q, const QString& tabla, int id, const QString& fejTabla,
                               const QString& ezt) {
  const QString zar = QStringLiteral("select BUILDNO from ") + tabla + QStringLiteral(" where ID = ? for update");
  q.Open(zar, {id});
  // A save that rewrote it meanwhile left a new row: the next statement
  // sees and locks that one.
  if (q.Eof())
    q.Open(zar, {id});
  if (q.Eof())
    throw TMentesElutasitas{ezt + QStringLiteral(" egy másik felhasználó kitörölte, így a mentés nem lehetséges!")};
  const int tarolt = q.AsInteger(QStringLiteral("BUILDNO"));
  q.Close();
  q.Open(QStringLiteral("select BUILDNO from ") + fejTabla);
  const int betoltott = q.AsInteger(QStringLiteral("BUILDNO"));
  q.Close();
  if (tarolt > betoltott)
    throw TMentesElutasitas{ezt + QStringLiteral(" egy másik felhasználó módosította, így a mentés nem lehetséges!")};
  q.ExecSQL(QStringLiteral("update ") + fejTabla + QStringLiteral(" set ID = ?, BUILDNO = ?"), {id, tarolt + 1});
}

int KeszletBizonylatFejMentes(Lekerdezes& q, const QString& tabla, const QString& fejTabla,
                              const QStringList& oszlopok, int id, const QString& fejTipusok, const QString& ezt) {
  if (id == 0) {
    id = KovetkezoBizonylatAzonosito(tabla, QStringLiteral("ID"), q.kapcsolat());
    q.ExecSQL(QStringLiteral("update ") + fejTabla + QStringLiteral(" set ID = ?, BUILDNO = 0"), {id});
    const QString mind = QStringLiteral("ID,BUILDNO,") + oszlopok.join(QLatin1Char(','));
    q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + mind + QStringLiteral(") select ") + mind +
              QStringLiteral(" from ") + fejTabla);
    return id;
  }
  KiallitasModositasZarolas(q, tabla, id, fejTabla, ezt);
  QStringList beallitas;
  for (const QString& o : oszlopok)
    beallitas << o + QStringLiteral(" = tmp.") + o;
  q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" b set ") + beallitas.join(QStringLiteral(", ")) +
                QStringLiteral(", BUILDNO = tmp.BUILDNO from ") + fejTabla + QStringLiteral(" tmp where b.ID = ?"),
            {id});
  for (const QString& t : {QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS")})
    q.ExecSQL(QStringLiteral("delete from ") + t + QStringLiteral(" where FEJTIPUS in (") + fejTipusok +
                  QStringLiteral(") and FEJID = ?"),
              {id});
  return id;
}

void KeszletBizonylatTetelekMentese(Lekerdezes& q, const QString& tetelTabla, const QString& fejTabla,
                                    const QString& oszlopok, const QString& fejTipus, int id, const QString& rendezes) {
  q.ExecSQL(QStringLiteral("update ") + tetelTabla +
                QStringLiteral(" set FEJTIPUS = ?, FEJID = ?, DATUM = (select date_trunc('day', KELT) from ") +
                fejTabla + QLatin1Char(')'),
            {fejTipus, id});
  q.ExecSQL(QStringLiteral("insert into BIZTETEL (") + oszlopok + QStringLiteral(") select ") + oszlopok +
            QStringLiteral(" from ") + tetelTabla + QStringLiteral(" order by ") + rendezes);
}
