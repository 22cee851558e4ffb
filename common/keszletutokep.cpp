/*
 * Builds the SQL for the rows that will stand after an action and for the stored rows that go, and
 * judges the difference before anything is written. KeszletUtokepDontes is the full path: it reads
 * the three settings, locks the touched pairs, then tests quantities, serial numbers and LOTs in
 * that order and returns the first refusal. KiallitasKeszletDontes turns that refusal into an
 * exception, while BizonylatMinuszKeszletEllenorzes runs just the quantity test and shows the
 * warning itself. The locks and the quantity test are built from the same two row queries, so the
 * pairs tested are the pairs locked.
 */
#include "common/keszletutokep.h"

#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/kiallitasmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"

namespace {

// Shared by the queries of the standing and the going rows so that both yield the same columns;
// keszletvaltozas is appended separately because its source differs between them.
const QString kSorOszlopok =
    QStringLiteral("id,raktarid,termekid,termeknev,mee,mennyiseg,gyariszam,lotazonosito");

// The pairs the rows touch, and for a serial-numbered product the product
// in warehouse 0 (every warehouse) where a serial number comes in: the
// rows that stand bringing it in (irany ">"), the rows that go taking it
// out (irany "<"), which puts it back.
QStringList zarolasForrasai(const QString& sorok, const char* irany) {
  if (sorok.isEmpty())
    return {};
  return {QStringLiteral("select s.termekid,s.raktarid from (") + sorok + QStringLiteral(") s"),
          QStringLiteral("select s.termekid,0 from (") + sorok +
              QStringLiteral(") s, termek t where t.id=s.termekid and t.gyariszamos='T' and s.keszletvaltozas") +
              QLatin1String(irany) + QStringLiteral("0")};
}

// Kit components are added only for a working table, since the other actions leave no new lines to
// assemble. All sources go into one call, because locking them piecemeal would give up the single
// sorted order.
void zarolas(Lekerdezes& q, const TKeszletUtokep& u) {
  QStringList forrasok = zarolasForrasai(UtokepUjSorokSQL(u), ">") + zarolasForrasai(UtokepTaroltSorokSQL(u), "<");
  if (u.Uj == TKeszletUtokep::TUj::MunkaTabla &&
      BeallitasOlvas(q, QStringLiteral("Automata gyartas"), QStringLiteral("0")) == QLatin1String("1"))
    forrasok << KeszletOsszetevokForrasa(u.MunkaTabla);
  KeszletParokZarolasa(q, forrasok);
}

// Of the pairs the action lowers, the first left below zero.
std::optional<KeszletElegendosegSor> mennyisegHiany(Lekerdezes& q, const TKeszletUtokep& u) {
  QStringList valtozasok;
  if (const QString uj = UtokepUjSorokSQL(u); !uj.isEmpty())
    valtozasok << QStringLiteral("select raktarid,termekid,keszletvaltozas::numeric as v from (") + uj +
                      QStringLiteral(") s");
  if (const QString tarolt = UtokepTaroltSorokSQL(u); !tarolt.isEmpty())
    valtozasok << QStringLiteral("select raktarid,termekid,-keszletvaltozas::numeric as v from (") + tarolt +
                      QStringLiteral(") s");
  if (valtozasok.isEmpty())
    return std::nullopt;
  // A pair without a keszletegyenleg row counts as stock 0. The numeric sums are rounded to six
  // decimals so that a tiny remainder of the quantities is not taken for a shortage. summennyiseg
  // is the net decrease as a positive number, 3 in the example above, not the document's whole
  // quantity.
  q.Open(QStringLiteral("select e.raktarid,r.megnevezes,e.termekid,t.megnevezes as termeknev,-e.valtozas as summennyiseg,"
                        "e.most as keszlet from (select v.raktarid,v.termekid,sum(v.v) as valtozas,coalesce((select "
                        "k.keszlet from keszletegyenleg k where k.termekid=v.termekid and k.raktarid=v.raktarid),0) as "
                        "most from (") +
         valtozasok.join(QStringLiteral(" union all ")) +
         QStringLiteral(") v group by v.raktarid,v.termekid) e, termek t, raktar r where t.id=e.termekid and "
                        "t.keszletkezeles='T' and r.id=e.raktarid and round(e.valtozas,6)<0 and "
                        "round(e.most+e.valtozas,6)<0 order by t.megnevezes,r.megnevezes limit 1"));
  std::optional<KeszletElegendosegSor> hiany;
  // The row is copied out before q is closed, since the caller goes on using the same query
  // object.
  if (!q.Eof())
    hiany = KeszletElegendosegSorOlvasas(q);
  q.Close();
  return hiany;
}

}  // namespace

QString UtokepUjSorokSQL(const TKeszletUtokep& u) {
  switch (u.Uj) {
    case TKeszletUtokep::TUj::MunkaTabla:
      return QStringLiteral("select ") + kSorOszlopok + QStringLiteral(",keszletvaltozas from ") +
             MunkaTablaNev(u.MunkaTabla);
    case TKeszletUtokep::TUj::Kiadas:
      return QStringLiteral("select ") + kSorOszlopok + QLatin1Char(',') + BekapcsoltKeszletvaltozasSQL(u.FejTipus, u.FejId) +
             QStringLiteral(" as keszletvaltozas from biztetel where fejtipus=") + SQLIdezet(u.FejTipus) +
             QStringLiteral(" and fejid=") + QString::number(u.FejId);
    case TKeszletUtokep::TUj::Semmi:
      break;
  }
  return QString();
}

QString BekapcsoltKeszletvaltozasSQL(const QString& fejTipus, int fejId) {
  // For an invoice the fragment refers to biztetel by its table name, so the query around it must
  // select from biztetel without an alias. A missing invoice or a null list becomes '[]', which
  // contains no row id, so the full quantity is issued.
  if (fejTipus != QLatin1String("S"))
    return QStringLiteral("(0-mennyiseg)");
  return QStringLiteral("(case when coalesce((select sz.szallitolevelmozgatta from szamla sz where sz.id=") +
         QString::number(fejId) +
         QStringLiteral("),'[]'::jsonb) @> to_jsonb(biztetel.id) then 0 else 0-biztetel.mennyiseg end)");
}

QString UtokepTaroltSorokSQL(const TKeszletUtokep& u) {
  // A new document has no stored rows; the empty text tells the callers to leave this side out of
  // their unions and lock sources.
  if (u.FejId <= 0)
    return QString();
  QStringList tipusok;
  for (const QString& t : u.TaroltTipusok.isEmpty() ? QStringList{u.FejTipus} : u.TaroltTipusok)
    tipusok << SQLIdezet(t);
  return QStringLiteral("select ") + kSorOszlopok + QStringLiteral(",keszletvaltozas from biztetel where fejtipus in (") +
         tipusok.join(QLatin1Char(',')) + QStringLiteral(") and fejid=") + QString::number(u.FejId);
}

TKeszletUtokep MunkaTablaUtokep(const QString& fejTipus, int fejId, const QString& munkaTabla) {
  TKeszletUtokep u;
  u.FejTipus = fejTipus;
  u.FejId = fejId;
  u.Uj = TKeszletUtokep::TUj::MunkaTabla;
  u.MunkaTabla = munkaTabla;
  return u;
}

std::optional<TKeszletElutasitas> KeszletUtokepDontes(Lekerdezes& q, const TKeszletUtokep& u) {
  // The settings come first, so that with all three rules off no pair is locked.
  // MinuszKeszletTilos also takes the company-wide lock here, which keeps its answer valid until
  // the transaction ends.
  const bool mennyiseg = MinuszKeszletTilos(q);
  const bool gyariszam = GyariszamLOTEllenorzott(q, false), lot = GyariszamLOTEllenorzott(q, true);
  if (!mennyiseg && !gyariszam && !lot)
    return std::nullopt;
  // Must precede the reads of stock, serial numbers and LOTs below; otherwise another workstation
  // could change them between the test and the save.
  zarolas(q, u);
  if (mennyiseg)
    if (const auto hiany = mennyisegHiany(q, u))
      return TKeszletElutasitas{MinuszKeszletUzenet(*hiany), hiany, 0};
  for (const bool l : {false, true})
    if (l ? lot : gyariszam)
      if (const auto hiba = GyariszamLOTUtokepHiba(q, u, l))
        return TKeszletElutasitas{hiba->Uzenet, std::nullopt, hiba->TetelId};
  return std::nullopt;
}

bool BizonylatMinuszKeszletEllenorzes(const QString& fejTipus, int fejId, bool sajatNelkul) {
  TKeszletUtokep u;
  u.FejTipus = fejTipus;
  u.FejId = fejId;
  // Removing the rows leaves nothing in their place, so only the reversal counts: a stored receipt
  // of +5 lowers its stock by 5. Switching on replaces each stored change by the issue, so a row
  // stored with 0 and quantity 5 also nets -5.
  u.Uj = sajatNelkul ? TKeszletUtokep::TUj::Semmi : TKeszletUtokep::TUj::Kiadas;
  Lekerdezes q(MainConnection);
  const bool elutasitva = mennyisegHiany(q, u).has_value();
  if (elutasitva)
    FigyelmeztetoUzenet(MinuszKeszletTiltasUzenet());
  return elutasitva;
}

void KiallitasKeszletDontes(Lekerdezes& q, const TKeszletUtokep& u, int mezo,
                            const std::function<int(const KeszletElegendosegSor&)>& hianyMezo) {
  const auto e = KeszletUtokepDontes(q, u);
  if (!e)
    return;
  // A serial number or LOT refusal carries no pair, so it falls back to mezo, as does a quantity
  // refusal when no hianyMezo was given.
  throw TMentesElutasitas{e->Uzenet, e->Hiany && hianyMezo ? hianyMezo(*e->Hiany) : mezo};
}
