/*
 * Builds pieces of SQL text by plain string replacement, for statements put together as text.
 */
#include "platform/db/sqlszoveg.h"

QString SQLSzovegElokeszites(const QString& szoveg, bool likeMinta) {
  QString s = szoveg;
  s.replace(QLatin1Char('\''), QStringLiteral("''"));
  if (!likeMinta)
    return s;
  // Backslashes go first, so those added before % and _ are not doubled. A newline holds the place
  // of "**" while single stars become %: "a**b*" ends as "a*b%".
  s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  s.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  s.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  s.replace(QStringLiteral("**"), QStringLiteral("\n"));
  s.replace(QLatin1Char('*'), QLatin1Char('%'));
  s.replace(QLatin1Char('\n'), QLatin1Char('*'));
  s.replace(QLatin1Char('?'), QLatin1Char('_'));
  return s;
}

QString SQLIdezet(const QString& szoveg) { return QLatin1Char('\'') + SQLSzovegElokeszites(szoveg) + QLatin1Char('\''); }

QString TempTablaTorlesSQL(const QString& tabla) {
  QString name = tabla;
  // A leading "#" is dropped: "#lista" gives pg_temp.lista.
  if (name.startsWith(QLatin1Char('#')))
    name.remove(0, 1);
  return QStringLiteral("DROP TABLE IF EXISTS pg_temp.") + name;
}

QString BetuJelzoSQL(const QString& mezo, QChar betu, bool egyenlo) {
  return QStringLiteral("%1::text %2in ('%3','%4')")
      .arg(mezo, egyenlo ? QString() : QStringLiteral("not "), QString(betu.toUpper()), QString(betu.toLower()));
}
