/*
 * Computes the stock available to one line and lists the LOTs and expiry dates that can be offered
 * for it. TetelKeszletSzamitas assembles a single query from SQL fragments that vary with the
 * document kind, then combines stock, the document's other lines and the reservations. The two
 * offer functions work differently: each first calls a shared stock routine and, if that succeeds,
 * reads a temporary table on the same connection. Those reads therefore have to follow directly
 * after their calls.
 */
#include "documents/szamlatetelkeszlet.h"

#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/szavatossag.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"

namespace {

bool rendeles(const QString& k) { return k == QLatin1String("M") || k == QLatin1String("O"); }

// The document's own saved rows are left out of the stock while it is edited.
QString sajatSorokNelkul(const TTetelKeszletAdatok& a) {
  // Orders leave their stock figure uncorrected, and an unsaved document has no rows to leave out.
  if (rendeles(a.fejTipus) || a.bizonylatId == 0)
    return QString();
  // This condition is spliced into the stock expression, so it depends on the item rows having the
  // alias bt there.
  return QStringLiteral(" and not (bt.fejtipus=:fejtipus and bt.fejid=:fejid)");
}

QString munkaTablaOszlop(const TTetelKeszletAdatok& a) {
  if (rendeles(a.fejTipus))
    return QStringLiteral("0 as tmpmennyiseg");
  // Only rows of the same product and warehouse count, and the edited row is left out so that its
  // old quantity does not reduce what it may now take. The coalesce is for a sum over no rows,
  // which is null.
  return QStringLiteral("(select coalesce(") + KerekitettOsszegSQL(QStringLiteral("w.mennyiseg")) +
         QStringLiteral(",0) from ") + MunkaTablaNev(a.tempTabla) +
         QStringLiteral(" w where w.termekid=t.id and w.raktarid=:raktar and w.id<>:sor) as tmpmennyiseg");
}

QString foglaltOszlop(const TTetelKeszletAdatok& a) {
  QString feltetel;
  // An edited customer order must not compete with its own reservation. For other kinds, except +
  // and O, the partner's own reservations are ignored, since that stock is held for them: with 3
  // reserved by this partner and 4 by others, only 4 count.
  if (a.fejTipus == QLatin1String("M") && a.bizonylatId != 0)
    feltetel = QStringLiteral(" and m.id<>:fejid");
  else if (!a.fejTipus.isEmpty() && !QStringLiteral("+MO").contains(a.fejTipus) && a.ugyfelId > 0)
    feltetel = QStringLiteral(" and m.ugyfelid<>:ugyfel");
  return QStringLiteral("case when t.keszletkezeles='T' then (select coalesce(") +
         KerekitettOsszegSQL(QStringLiteral("mt.mennyiseg"), KeszletMennyisegTizedes()) +
         QStringLiteral(",0) from megrendeles m join megrendelestetel mt on mt.fejid=m.id where m.foglalas='T' "
                        "and mt.termekid=t.id and mt.raktarid=:raktar") +
         feltetel + QStringLiteral(") end as foglalt");
}

}  // namespace

TTetelKeszlet TetelKeszletSzamitas(const TTetelKeszletAdatok& a) {
  TTetelKeszlet k;
  // The placeholders stand for the line's own numbers and kind letter.
  QString sql = QStringLiteral("select t.mee,t.keszletkezeles,case when t.keszletkezeles='T' then ") +
                KeszletOszlopSQL(QStringLiteral("t.id"), QStringLiteral(":raktar"), sajatSorokNelkul(a)) +
                QStringLiteral(" end as mennyiseg,") + munkaTablaOszlop(a) + QLatin1Char(',') + foglaltOszlop(a) +
                QStringLiteral(" from termek t where t.id=:termek");
  const QString szam = QStringLiteral("%1");
  // Each call replaces every occurrence of its placeholder, as :raktar is used in several
  // fragments. No placeholder may begin with the name of another, or the shorter one would be
  // replaced inside the longer. The kind letter is text and needs quoting; the rest are integers.
  sql.replace(QStringLiteral(":raktar"), szam.arg(a.raktarId))
      .replace(QStringLiteral(":fejtipus"), SQLIdezet(a.fejTipus))
      .replace(QStringLiteral(":fejid"), szam.arg(a.bizonylatId))
      .replace(QStringLiteral(":sor"), szam.arg(a.sorId))
      .replace(QStringLiteral(":ugyfel"), szam.arg(a.ugyfelId))
      .replace(QStringLiteral(":termek"), szam.arg(a.termekId));
  Lekerdezes q(MainConnection);
  q.Open(sql);
  if (q.Eof())
    return k;
  k.mee = q.AsString(QStringLiteral("mee"));
  k.keszletkezelt = q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T");
  const double mennyiseg = q.AsFloat(QStringLiteral("mennyiseg"));
  const double tmp = q.AsFloat(QStringLiteral("tmpmennyiseg"));
  const bool bejovo = a.fejTipus == QLatin1String("+") || a.fejTipus == QLatin1String("Y");
  // The other lines of an incoming document add to the stock and those of an outgoing one use it
  // up. With 10 in stock and 3 on other lines the figure is 13 or 7; for orders the correction is
  // 0.
  k.keszlet = bejovo ? mennyiseg + tmp : mennyiseg - tmp;
  const double foglalt = q.AsFloat(QStringLiteral("foglalt"));
  // The result may be negative: a figure of 7 with 9 reserved gives -2.
  k.szabad = foglalt > 0 ? k.keszlet - foglalt : k.keszlet;
  return k;
}

QString SzabadKeszletFelirat(double szabad, const QString& mee) {
  return QStringLiteral("(Szabad készlet: ") + SzamFormazas(szabad, KeszletMennyisegTizedes()) + QLatin1Char(' ') +
         mee + QLatin1Char(')');
}

namespace {

// The pattern ends in a dot, as in "2027.03.01.". An invalid date gives an empty text.
QString datumSzoveg(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM.dd.")); }

}  // namespace

QList<TKeszletAjanlat> LOTAjanlatok(const TTetelKeszletAdatok& a, bool szavatossaggal) {
  QStringList lista;
  if (!LOTKeszletLista(lista, a.tempTabla, a.sorId, a.termekId, a.raktarId, a.fejTipus, QDate(), false, true,
                       szavatossaggal))
    return {};
  const quint8 tizedes = KeszletMennyisegTizedes();
  Lekerdezes q(MainConnection);
  // LOTs without an expiry date come first, then the earliest dates. The limit is applied after
  // sorting, so the last entries are the ones cut off.
  q.Open(QStringLiteral("select * from templotkeszletcombo order by ") +
         (szavatossaggal ? QStringLiteral("szavatossagido nulls first, lotazonosito") : QStringLiteral("lotazonosito")) +
         QStringLiteral(" limit 254"));
  QList<TKeszletAjanlat> ajanlatok;
  for (; !q.Eof(); q.Next()) {
    // Inside the loop a is the offer being built and hides the parameter of the same name; the
    // line's data cannot be reached here.
    TKeszletAjanlat a;
    a.lot = q.AsString(QStringLiteral("lotazonosito"));
    if (szavatossaggal)
      a.datum = q.AsDateTime(QStringLiteral("szavatossagido")).date();
    // The date part is added only for a valid date, so a LOT without expiry ends after the
    // bracket. With two decimals a full label reads "L7 (12,00 db) - 2027.03.01.".
    a.felirat = a.lot + QStringLiteral(" (") + SzamFormazas(q.AsFloat(QStringLiteral("calckeszlet")), tizedes) +
                QLatin1Char(' ') + q.AsString(QStringLiteral("mee")) + QLatin1Char(')') +
                (a.datum.isValid() ? QStringLiteral(" - ") + datumSzoveg(a.datum) : QString());
    ajanlatok << a;
  }
  return ajanlatok;
}

QList<TKeszletAjanlat> SzavatossagAjanlatok(const TTetelKeszletAdatok& a, const QString& mee, double keszlet,
                                            const QDate& kelt) {
  if (!SzavatossagiKeszletSzamitas(mee, a.termekId, a.raktarId, 0, keszlet, kelt, QDate(), a.tempTabla, a.sorId))
    return {};
  const quint8 tizedes = KeszletMennyisegTizedes();
  Lekerdezes q(MainConnection);
  // The earliest expiry is offered first, and beyond 254 dates the latest are dropped. The lot
  // field of these offers stays empty.
  q.Open(QStringLiteral("select * from tempszavsegedidokcombo order by szavatossagido limit 254"));
  QList<TKeszletAjanlat> ajanlatok;
  for (; !q.Eof(); q.Next()) {
    TKeszletAjanlat a;
    a.datum = q.AsDateTime(QStringLiteral("szavatossagido")).date();
    a.felirat = datumSzoveg(a.datum) + QStringLiteral(" (") + SzamFormazas(q.AsFloat(QStringLiteral("mennyiseg")), tizedes) +
                QLatin1Char(')');
    ajanlatok << a;
  }
  return ajanlatok;
}
