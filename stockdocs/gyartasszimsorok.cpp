// The production simulation's rows: the component query, the need and the
// shortage for a quantity, the largest producible quantity and the lines
// of a supplier order.
#include <cmath>
#include <limits>
#include <optional>

#include "common/keszlet.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "stockdocs/gyartasszim.h"

namespace {

// The sum of an order kind's lines of the component in the row's warehouse.
QString rendeltOszlop(const QString& tetelek, const QString& feltetel, const QString& raktar, const QString& nev) {
  // The sub-select is correlated: o.altermekid comes from the outer query's row, and tetelek has
  // to alias the line table as mt and its header as m for the joins to fit. Without a matching
  // line the sum is null, which coalesce turns into 0.
  return QStringLiteral("(select coalesce(") + KerekitettOsszegSQL(QStringLiteral("mt.mennyiseg")) +
         QStringLiteral(",0) from ") + tetelek + QStringLiteral(" where m.id=mt.fejid and ") + feltetel +
         QStringLiteral(" and mt.termekid=o.altermekid and mt.raktarid=") + raktar + QStringLiteral(") as ") + nev;
}

// The quantity the stock allows, the stock reduced by the reservations
// when asked; none when no row limits it.
std::optional<double> maxGyarthato(const QList<TGyartasSzimSor>& sorok, bool foglaltNelkul) {
  // Starts empty so that "no row limits it" stays distinct from a limit of 0. Components without
  // stock handling or without a positive need are passed over, which also keeps zero out of the
  // division.
  std::optional<double> m;
  for (const TGyartasSzimSor& s : sorok) {
    if (!s.Keszletkezeles || s.EgysegMennyiseg <= 0)
      continue;
    const double keszlet = foglaltNelkul ? s.Keszlet - s.Foglalt : s.Keszlet;
    // A negative stock counts as 0. The quotient is not cut to whole pieces: a stock of 10 with a
    // need of 4 per piece gives 2.5.
    const double ennyi = keszlet < 0 ? 0 : keszlet / s.EgysegMennyiseg;
    if (!m || ennyi < *m)
      m = ennyi;
    // The limit cannot fall below 0, so the remaining rows would change nothing.
    if (*m == 0)
      break;
  }
  return m;
}

}  // namespace

QList<TGyartasSzimSor> GyartasSzimSorok(int termekId, int raktarId) {
  // The effective warehouse as an SQL expression: a row stored with 0 takes raktarId, another
  // keeps its own. The number is written into the text, which leaves termekId as the single bound
  // parameter.
  const QString raktar = QStringLiteral("(CASE WHEN o.raktarid=0 THEN ") + QString::number(raktarId) +
                         QStringLiteral(" ELSE o.raktarid END)");
  // Repeated lines of one component in one bill of materials warehouse are merged: needs of 2 and
  // 3 become one row with 5, and min(o.id) gives its identity and its place. The grouping is by
  // the stored o.raktarid, so a row with 0 and a row naming the window's warehouse stay apart.
  const QString sql =
      QStringLiteral("select min(o.id) as rowid,o.altermekid,o.raktarid,t.keszletkezeles,t.mee,t.megnevezes,"
                     "t.termekkod,t.cikkszam,t.vtsz,t.afakod,sum(o.mennyiseg) as egysegmennyiseg,") +
      raktar + QStringLiteral(" as effraktar,(select r.megnevezes from raktar r where r.id=") + raktar +
      QStringLiteral(") as raktarneve,") + KeszletOszlopSQL(QStringLiteral("o.altermekid"), raktar) +
      QStringLiteral(" as keszlet,") +
      rendeltOszlop(QStringLiteral("megrendelestetel mt, megrendeles m"), QStringLiteral("m.foglalas='T'"), raktar,
                    QStringLiteral("foglalt")) +
      QLatin1Char(',') +
      rendeltOszlop(QStringLiteral("szmegrendelestetel mt, szmegrendeles m"), QStringLiteral("m.beerkezett is null"),
                    raktar, QStringLiteral("erkezik")) +
      QStringLiteral(" from osszetevok o, termek t where o.altermekid=t.id and o.fotermekid=?"
                     " group by o.altermekid,o.raktarid,t.keszletkezeles,t.mee,t.megnevezes,t.termekkod,t.cikkszam,"
                     "t.vtsz,t.afakod order by min(o.id)");
  QList<TGyartasSzimSor> sorok;
  Lekerdezes q(MainConnection);
  for (q.Open(sql, {termekId}); !q.Eof(); q.Next()) {
    TGyartasSzimSor s;
    s.RowID = q.AsInteger(QStringLiteral("rowid"));
    s.AltermekID = q.AsInteger(QStringLiteral("altermekid"));
    s.BomRaktarID = q.AsInteger(QStringLiteral("raktarid"));
    s.RaktarID = q.AsInteger(QStringLiteral("effraktar"));
    s.RaktarNeve = q.AsString(QStringLiteral("raktarneve"));
    s.Megnevezes = q.AsString(QStringLiteral("megnevezes"));
    s.TermekKod = q.AsString(QStringLiteral("termekkod"));
    s.Cikkszam = q.AsString(QStringLiteral("cikkszam"));
    s.Vtsz = q.AsString(QStringLiteral("vtsz"));
    s.Mee = q.AsString(QStringLiteral("mee"));
    s.AfaKod = q.AsInteger(QStringLiteral("afakod"));
    s.Keszletkezeles = q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T");
    s.EgysegMennyiseg = q.AsFloat(QStringLiteral("egysegmennyiseg"));
    // Without stock handling the three quantities stay 0, so such a row shows no reservation and
    // gets no shortage.
    if (s.Keszletkezeles) {
      s.Keszlet = q.AsFloat(QStringLiteral("keszlet"));
      s.Foglalt = q.AsFloat(QStringLiteral("foglalt"));
      s.Erkezik = q.AsFloat(QStringLiteral("erkezik"));
    }
    sorok << s;
  }
  return sorok;
}

void GyartasSzimSzamitas(QList<TGyartasSzimSor>& sorok, double mennyiseg) {
  const quint8 d = KeszletMennyisegTizedes();
  for (TGyartasSzimSor& s : sorok) {
    // The need is rounded before the comparison and the difference again after it, so that a
    // binary remainder does not pass for a shortage. With 5 pieces at 1.5 and a stock of 6 the
    // need is 7.5, the difference -1.5 and the shortage 1.5.
    s.Mennyiseg = KerekitesTizedesre(mennyiseg * s.EgysegMennyiseg, d);
    const double kulonbseg = KerekitesTizedesre(s.Keszlet - s.Mennyiseg, d);
    s.Hiany = s.Keszletkezeles && kulonbseg < 0 ? -kulonbseg : 0;
  }
}

QString GyartasSzimMaxFelirat(const QList<TGyartasSzimSor>& sorok, const QString& mee) {
  if (sorok.isEmpty())
    return QString();
  const quint8 d = KeszletMennyisegTizedes();
  const auto szam = [&](double m) { return SzamFormazas(m, d) + QLatin1Char(' ') + mee; };
  const std::optional<double> m = maxGyarthato(sorok, false);
  QString felirat = QStringLiteral("(Max. gyártható: ") + (m ? szam(*m) : QStringLiteral("korlátlan számban"));
  const bool foglalas = std::any_of(sorok.begin(), sorok.end(), [](const TGyartasSzimSor& s) { return s.Foglalt != 0; });
  // The second figure can still be missing, when the reserved component has no positive need. With
  // a stock of 10, 4 of it reserved and a need of 2, the label shows 5 and then 3.
  if (foglalas)
    if (const std::optional<double> m2 = maxGyarthato(sorok, true))
      felirat += QStringLiteral(", foglaltak nélkül: ") + szam(*m2);
  return felirat + QLatin1Char(')');
}

QList<TUtanrendelesSor> GyartasSzimRendelesSorok(const QList<TGyartasSzimSor>& sorok, bool csakHiany) {
  const quint8 d = KeszletMennyisegTizedes();
  QList<TUtanrendelesSor> rendeles;
  for (const TGyartasSzimSor& s : sorok) {
    const double hiany = KerekitesTizedesre(s.Hiany, d);
    // Relies on GyartasSzimSzamitas having run on the rows, because until then both the shortage
    // and the need are 0.
    if (csakHiany && hiany <= 0)
      continue;
    TUtanrendelesSor r;
    r.ID = s.AltermekID;
    r.TermekNev = s.Megnevezes;
    r.TermekKod = s.TermekKod;
    r.Cikkszam = s.Cikkszam;
    r.Vtsz = s.Vtsz;
    r.Mee = s.Mee;
    r.AfaKod = s.AfaKod;
    r.Potlas = csakHiany ? hiany : KerekitesTizedesre(s.Mennyiseg, d);
    r.RID = s.RaktarID;
    rendeles << r;
  }
  return rendeles;
}
