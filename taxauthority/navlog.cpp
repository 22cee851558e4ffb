/*
 * Writes rows of the reporting log, judges an outage from its recent ERROR rows and traces a
 * storno back to its base invoice. The detector compares transactionid with operation names, so an
 * error row counts only if it was logged with the operation's name in that column.
 */
#include "taxauthority/navlog.h"

#include <QStringList>
#include <QVariant>

#include "platform/db/lekerdezes.h"

namespace {

QVariant uresNull(const QString& szoveg) { return szoveg.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : szoveg; }

// The operations whose errors make an outage.
QStringList szamitoMuveletek(const QString& muvelet) {
  const QString nev = muvelet.toUpper();
  if (nev == QLatin1String("MANAGEINVOICE") || nev == QLatin1String("QUERYTRANSACTIONSTATUS"))
    return {QStringLiteral("TOKENEXCHANGE"), nev};
  // An empty or unknown name falls through to the full list.
  return {QStringLiteral("TOKENEXCHANGE"), QStringLiteral("MANAGEINVOICE"), QStringLiteral("QUERYTRANSACTIONSTATUS")};
}

bool hibaSorokTobbMintKetto(const QString& muvelet) {
  const QStringList muveletek = szamitoMuveletek(muvelet);
  try {
    Lekerdezes q(MainConnection);
    // The query has three placeholders; with two operations the second is bound twice, which
    // leaves the count unchanged. The window of 0.03 day is 43.2 minutes.
    q.Open(QStringLiteral("select count(id) db from navlog where status='ERROR' and transactionid in (?, ?, ?) "
                          "and logdatum<=localtimestamp and logdatum>=localtimestamp - interval '0.03 day'"),
           {muveletek.value(0), muveletek.value(1), muveletek.value(2, muveletek.value(1))});
    // The third error tips it: 2 rows give false, 3 give true.
    return q.AsInteger(QStringLiteral("db")) > 2;
  } catch (const AdatbazisHiba&) {
    return false;
  }
}

}  // namespace

void NAVLOGBejegyzes(const QString& kapcsolat, int trindex, const QString& transactionId, int szamlaId,
                     const QString& status, const QString& megjegyzes) {
  Lekerdezes q(kapcsolat);
  q.ExecSQL(QStringLiteral("insert into NAVLOG (trindex,transactionid,szamlaid,logdatum,logdatumutc,status,megjegyzes) "
                           "values (?, ?, ?, localtimestamp, now() at time zone 'UTC', ?, ?)"),
            {trindex == 0 ? QVariant(QMetaType(QMetaType::Int)) : QVariant(trindex), uresNull(transactionId), szamlaId,
             status, uresNull(megjegyzes)});
}

std::function<void(bool lathato)>& NavUzemszunetJelzes() {
  static std::function<void(bool)> jelzes;
  return jelzes;
}

bool NavlogSzerintUzemszunet(const QString& muvelet) {
  const bool uzemszunet = hibaSorokTobbMintKetto(muvelet);
  // A named operation that finds no outage leaves the banner alone, because its count covers just
  // part of the operations.
  if ((muvelet.isEmpty() || uzemszunet) && NavUzemszunetJelzes())
    NavUzemszunetJelzes()(uzemszunet);
  return uzemszunet;
}

QString GetOrigBizonylatHivszam(const QString& hivatkozasiSzam, const QString& hivatkozasJelzo) {
  if (hivatkozasJelzo != QLatin1String("S"))
    return hivatkozasiSzam;
  Lekerdezes q(MainConnection);
  // If storno C refers to correction B and B to invoice A, the row of B yields A. With no such
  // correction the number itself is the base.
  q.Open(QStringLiteral("select id,hivatkozasiszam from szamla where szamlaszam=? and hivatkozasjelzo='H'"),
         {hivatkozasiSzam});
  return q.Eof() ? hivatkozasiSzam : q.AsString(QStringLiteral("hivatkozasiszam"));
}
