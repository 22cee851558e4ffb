/*
 * Hands out document serials and ids as the highest stored value plus one, under a database lock
 * named after the series. The lock is taken first and the maximum read second, on one connection
 * and inside one open transaction, so the number stays reserved until that transaction ends.
 * KovetkezoSorszamFelajanlas opens a unit of its own when the caller has none. The remaining
 * functions build a document number from its parts or take its prefix off again.
 */
#include "common/sorszamok.h"

#include <stdexcept>

#include "common/beallitasok.h"
#include "common/kiallitasmentes.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

void SorozatZarolas(Lekerdezes& q, const QString& sorozat, bool megosztott) {
  // The lock lasts until the transaction ends; without one it would end with
  // this statement and protect nothing.
  if (!TranzakcioNyitva(q.kapcsolat()))
    throw std::logic_error("Sorszám csak a mentő tranzakción belül kérhető: " + sorozat.toStdString());
  // The name is upper-cased to match the case-blind search in KovetkezoSorszam: prefixes "sz" and
  // "SZ" share one lock.
  q.Open(megosztott ? QStringLiteral("select pg_advisory_xact_lock_shared(hashtextextended(?, 0))")
                    : QStringLiteral("select pg_advisory_xact_lock(hashtextextended(?, 0))"),
         {sorozat.toUpper()});
  q.Close();
}

namespace {

// The text as a LIKE pattern that matches itself.
QString likeSzoveg(QString szoveg) {
  // The backslash goes first; later it would double the ones added before % and _.
  szoveg.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  szoveg.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  return szoveg.replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

}  // namespace

int KovetkezoSorszam(const QString& fajta, int ev, const QString& elotag, int kezdoErtek, const QString& kapcsolat) {
  const bool szallitolevel = fajta == QLatin1String("SZALLITOLEVEL");
  const QString tabla = szallitolevel ? QStringLiteral("SZALLITOLEVEL") : QStringLiteral("SZAMLA");
  const QString sorszamOszlop = szallitolevel ? QStringLiteral("SORSZAM") : QStringLiteral("SZAMLASORSZAM");
  const QString szamOszlop = szallitolevel ? QStringLiteral("BIZONYLATSZAM") : QStringLiteral("SZAMLASZAM");
  const QString eleje = elotag + QString::number(ev) + QLatin1Char('/');
  QString sql = QStringLiteral("select max(sz.") + sorszamOszlop + QStringLiteral(") as maxsorszam from ") + tabla +
                QStringLiteral(" sz where upper(sz.") + szamOszlop + QStringLiteral("::text) like upper(?)");
  if (fajta == QLatin1String("SZAMLA"))
    sql += QStringLiteral(" and (sz.TIPUSINFO = 'G' or sz.TIPUSINFO = 'E')");
  else if (fajta == QLatin1String("NYUGTA"))
    sql += QStringLiteral(" and sz.TIPUSINFO = 'N'");

  Lekerdezes q(kapcsolat);
  // The key holds the table but not the kind, so invoices and receipts with the same prefix and
  // year wait for each other.
  SorozatZarolas(q, QStringLiteral("sorszam|") + tabla + QLatin1Char('|') + eleje);
  q.Open(sql, {likeSzoveg(eleje) + QLatin1Char('%')});
  // max() over no rows still returns one row, holding null, so the test is IsNull and not Eof.
  return q.IsNull(QStringLiteral("maxsorszam")) ? kezdoErtek : q.AsInteger(QStringLiteral("maxsorszam")) + 1;
}

int KovetkezoSorszamFelajanlas(const QString& fajta, int ev, const QString& elotag, int kezdoErtek,
                               const QString& kapcsolat) {
  if (TranzakcioNyitva(kapcsolat))
    return KovetkezoSorszam(fajta, ev, elotag, kezdoErtek, kapcsolat);
  // Stays the start value unless the unit gets as far as the assignment. The lock ends with that
  // unit, so the number is not reserved for a later save.
  int sorszam = kezdoErtek;
  EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
    ZarVarakozasKorlat(q);
    sorszam = KovetkezoSorszam(fajta, ev, elotag, kezdoErtek, kapcsolat);
  });
  return sorszam;
}

QString BizonylatszamKepzes(int ev, int sorszam, const QString& elotag) {
  return elotag + QString::number(ev) + QLatin1Char('/') + SorszamOtJegyre(sorszam);
}

// Longer numbers are not cut: 42 gives "00042", 123456 stays as it is.
QString SorszamOtJegyre(int szam) { return QString::number(szam).rightJustified(5, QLatin1Char('0')); }

QString BizonylatszamElotag(const QString& bizonylatszam) {
  const qsizetype per = bizonylatszam.indexOf(QLatin1Char('/'));
  if (per < 0)
    return QString();
  const QString resz = bizonylatszam.left(per);
  // Too short to hold a year, so it is returned whole; "SZ2024/00042" goes on to give "SZ".
  if (resz.size() < 4)
    return resz;
  return resz.left(resz.size() - 4);
}

int KovetkezoBizonylatAzonosito(const QString& tabla, const QString& oszlop, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  SorozatZarolas(q, QStringLiteral("azonosito|") + tabla);
  q.Open(QStringLiteral("select max(") + oszlop + QStringLiteral(") as maxid from ") + tabla);
  if (!q.IsNull(QStringLiteral("maxid")))
    return q.AsInteger(QStringLiteral("maxid")) + 1;
  // A setting that is not a whole number throws std::invalid_argument.
  return EgeszSzamSzovegbol(
      BeallitasOlvas(q, QStringLiteral("Kezdő sorszám (") + tabla + QLatin1Char(')'), QStringLiteral("1")));
}
