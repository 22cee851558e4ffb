/*
 * Builds an address block in capitals inside a plain text edit. The two text functions fill a
 * temporary edit through PostazasiCimKitoltese and read it back, so they share one layout. Id 0
 * skips the database and uses the passed values.
 */
#include "common/postazasicim.h"

#include <QLocale>
#include <QPlainTextEdit>

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"

void PostazasiCimKitoltese(QPlainTextEdit& memo, QString nev, QString varos, QString utca, QString irsz,
                           QString orszag, int ugyfelId) {
  memo.clear();
  if (ugyfelId != 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select POSNEV, POSVAROS, POSCIM, POSIRSZ, POSORSZAG from UGYFEL where ID = ?"), {ugyfelId});
    // A found row replaces all five values, blank columns included; without a row the parameters
    // stand.
    if (!q.Eof()) {
      nev = q.AsString(QStringLiteral("POSNEV"));
      varos = q.AsString(QStringLiteral("POSVAROS"));
      utca = q.AsString(QStringLiteral("POSCIM"));
      irsz = q.AsString(QStringLiteral("POSIRSZ"));
      orszag = q.AsString(QStringLiteral("POSORSZAG"));
    }
  }
  // Checked after the row is read, so a blank POSORSZAG also falls back to the setting.
  if (orszag.trimmed().isEmpty())
    orszag = BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  const QLocale helyi;
  // Compared in capitals, so letter case does not matter. Abroad, "1010" and "Wien" become the
  // line "1010 WIEN".
  const QStringList sorok = helyi.toUpper(orszag) == QStringLiteral("MAGYARORSZÁG")
                                ? QStringList{nev, varos, utca, irsz}
                                : QStringList{nev, utca, irsz + QLatin1Char(' ') + varos, orszag};
  memo.setPlainText(helyi.toUpper(sorok.join(QLatin1Char('\n'))));
}

QString UgyfelPostazasiCim(int ugyfelId) {
  QPlainTextEdit memo;
  PostazasiCimKitoltese(memo, QString(), QString(), QString(), QString(), QString(), ugyfelId);
  return memo.toPlainText();
}

QString PostazasiCimSzoveg(const QString& nev, const QString& varos, const QString& utca, const QString& irsz,
                           const QString& orszag) {
  QPlainTextEdit memo;
  PostazasiCimKitoltese(memo, nev, varos, utca, irsz, orszag, 0);
  return memo.toPlainText();
}
