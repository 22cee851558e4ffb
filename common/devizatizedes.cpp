/*
 * Reads decimal settings of currencies and documents from the database and compares a document's
 * stored settings with the current ones. The two currency lookups share a helper that turns a
 * server error into default results, while the largest-decimals query, the document lookup and the
 * check let errors reach the caller. A caller fetches the settings text of a document first and
 * passes it to the check, which shows its own warning and returns whether the function may go on.
 */
#include "common/devizatizedes.h"

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

namespace {

// Gives the statement's first row to the reader; a server
// error reads nothing (a lost connection is passed on).
template <class Olvaso>
void olvasasHibaNelkul(const QString& sql, const QVariantList& ertekek, Olvaso olvaso) {
  Lekerdezes q(MainConnection);
  try {
    q.Open(sql, ertekek);
    if (!q.Eof())
      olvaso(q);
  } catch (const AdatbazisHiba& e) {
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
  }
  q.Close();
}

// The company's quantity decimals.
int mennyisegTizedes() {
  return EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Mennyiség tizedes"), QStringLiteral("2")));
}

}  // namespace

int MaxDevizaTizedesjegy() {
  Lekerdezes q(MainConnection);
  // An aggregate without grouping returns one row even for an empty table, so no Eof test is
  // needed before reading.
  q.Open(QStringLiteral("select max(TIZEDESEAR) as maxertek from DEVIZANEM"));
  const int ertek = q.AsInteger(QStringLiteral("maxertek"));
  q.Close();
  return ertek;
}

quint8 DevizaTizedesBeallitas(int devizaId, const QString& devizanem, const QString& oszlop) {
  // A column name cannot be a bound parameter, so oszlop becomes part of the statement and has to
  // name a real column of DEVIZANEM.
  const QString eleje = QStringLiteral("select ") + oszlop + QStringLiteral(" as tizedes from DEVIZANEM ");
  quint8 tizedes = 0;
  olvasasHibaNelkul(devizaId > 0 ? eleje + QStringLiteral("where ID = ?") : eleje + QStringLiteral("where MEGNEVEZES = ?"),
                    {devizaId > 0 ? QVariant(devizaId) : QVariant(devizanem)},
                    [&](Lekerdezes& q) { tizedes = quint8(q.AsInteger(QStringLiteral("tizedes"))); });
  return tizedes;
}

void DevizaEgysegarTizedesEsNev(int devizaId, quint8& tizedes, QString& nev, bool /*gyorsitotar*/) {
  // Cleared first, because the reader does not run on an error or a missing row and the caller
  // would otherwise keep the previous currency's values.
  tizedes = 0;
  nev.clear();
  olvasasHibaNelkul(QStringLiteral("select TIZEDESEAR, MEGNEVEZES from DEVIZANEM where ID = ?"), {devizaId},
                    [&](Lekerdezes& q) {
                      tizedes = quint8(q.AsInteger(QStringLiteral("TIZEDESEAR")));
                      nev = q.AsString(QStringLiteral("MEGNEVEZES"));
                    });
}

QString TizedesbeallitasokLekerdezes(int bizonylatId, const QString& fejTabla) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select TIZEDESBEALLITASOK from ") + fejTabla + QStringLiteral(" where ID = ?"), {bizonylatId});
  const QString ertek = q.Eof() ? QString() : q.AsString(QStringLiteral("TIZEDESBEALLITASOK"));
  q.Close();
  return ertek;
}

bool TizedesbeallitasokEllenorzes(const QString& beallitasok, const QString& devizanem, bool devizaKihagyas) {
  if (beallitasok.size() <= 3) {
    FigyelmeztetoUzenet(
        QStringLiteral("A funkció nem indítható, mert a bizonylathoz tartozó tizedesbeállítások nem állnak "
                       "rendelkezésre! Ellenőrizze, hogy a bizonylat nem lett-e törölve!"));
    return false;
  }
  quint8 bizonylaton[4];
  // The four numbers are, in order, the decimals of quantity, unit price, line total and document
  // total.
  TizedesBeallitasokBontasa(beallitasok, bizonylaton[0], bizonylaton[1], bizonylaton[2], bizonylaton[3]);
  QString elteresek;
  auto elteres = [&](const QString& mi, int jelenleg, int bizonylat) {
    // Only a lowered setting counts: 2 now against 3 on the document is reported, 4 now against 2
    // is not.
    if (jelenleg < bizonylat)
      elteresek += mi + QStringLiteral(" tizedes száma jelenleg: ") + QString::number(jelenleg) +
                   QStringLiteral(", a bizonylaton: ") + QString::number(bizonylat) + QStringLiteral(".\r");
  };
  elteres(QStringLiteral("A mennyiség"), mennyisegTizedes(), bizonylaton[0]);
  if (!devizaKihagyas) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select TIZEDESEAR, TIZEDESRESZ, TIZEDESVEG from DEVIZANEM where MEGNEVEZES = ?"),
           {devizanem});
    // A currency that is no longer in the table adds no difference, so the quantity alone then
    // decides.
    if (!q.Eof()) {
      elteres(devizanem + QStringLiteral(" egységár"), q.AsInteger(QStringLiteral("TIZEDESEAR")), bizonylaton[1]);
      elteres(devizanem + QStringLiteral(" részösszeg"), q.AsInteger(QStringLiteral("TIZEDESRESZ")), bizonylaton[2]);
      elteres(devizanem + QStringLiteral(" végösszeg"), q.AsInteger(QStringLiteral("TIZEDESVEG")), bizonylaton[3]);
    }
    q.Close();
  }
  // Decided only after all comparisons, so that one warning lists every difference.
  if (elteresek.isEmpty())
    return true;
  FigyelmeztetoUzenet(
      QStringLiteral("Ez a funkció ennél a bizonylatnál jelenleg nem indítható, mert a tizedesbeállítások a bizonylat "
                     "létrehozása óta meg lettek változtatva!\r") +
      elteresek);
  return false;
}
