#include "common/adoszamszoveg.h"

#include <QRegularExpression>
#include <QStringList>

QString GetAdoszamFromString(const QString& sor, const QString& cimke, bool normalizalas) {
  if (cimke.isEmpty())
    return QString();
  const QString minta = cimke.toUpper() + QLatin1Char(':');
  const QString szoveg = sor.toUpper().replace(QLatin1Char(','), QLatin1Char(' '));
  const qsizetype hely = szoveg.indexOf(minta);
  if (hely < 0)
    return QString();
  QString szam = szoveg.mid(hely + minta.size()).trimmed();
  if (normalizalas && szam.size() > 2 && (szam.at(2) == QLatin1Char(' ') || szam.at(2) == QLatin1Char('-')))
    szam.remove(2, 1);
  szam = szam.section(QLatin1Char(' '), 0, 0);
  if (!normalizalas)
    return szam;
  szam.remove(QLatin1Char(' '));
  const qsizetype kotojel = szam.indexOf(QLatin1Char('-'));
  if (kotojel == 8 && szam.size() - kotojel - 1 == 3)
    return szam.left(8);
  if (szam != QLatin1String("-"))
    szam.remove(QLatin1Char('-'));
  return szam;
}

void AdoszamDetektFromBox(const QString&, const QString& memo, QString& euAdoszam, QString& adoszam) {
  static const QStringList adoszamCimkek = {
      QStringLiteral("Adószám"),   QStringLiteral("Tax number"), QStringLiteral("Steuernummer"),
      QStringLiteral("Numéro de taxation"), QStringLiteral("Partita IVA"), QStringLiteral("NIF"),
      QStringLiteral("Cod fiscal"), QStringLiteral("Daňové ID"), QStringLiteral("Porezni broj"), QStringLiteral("NIP")};
  static const QStringList euCimkek = {
      QStringLiteral("Eu adószám"), QStringLiteral("EU tax number"), QStringLiteral("EU-Steuernummer"),
      QStringLiteral("Numéro intracommunautaire"), QStringLiteral("Partita IVA comunitaria"),
      QStringLiteral("NIF comunitario"), QStringLiteral("Cod fiscal EU"), QStringLiteral("Číslo IČ DPH pre EU"),
      QStringLiteral("Porezni broj EU"), QStringLiteral("VAT UE")};
  euAdoszam.clear();
  adoszam.clear();
  for (QString sor : memo.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")))) {
    for (const QString& cimke : euCimkek) {
      if (!euAdoszam.isEmpty())
        break;
      euAdoszam = GetAdoszamFromString(sor, cimke, true);
      if (!euAdoszam.isEmpty())
        sor.remove(cimke, Qt::CaseInsensitive);
    }
    for (const QString& cimke : adoszamCimkek) {
      if (!adoszam.isEmpty())
        break;
      adoszam = GetAdoszamFromString(sor, cimke, true);
    }
  }
}
