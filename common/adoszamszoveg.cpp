/*
 * Picks the domestic and the EU tax number out of free address text and tidies them. The text is
 * cut into lines, a label search takes what follows a label, and the longer AdoszamDetektFromBox
 * then fills a missing number from the other one. Its steps depend on their order: a number
 * dropped as too short is what lets a later step supply a replacement. The group number is found
 * by its shape alone, without a label.
 */
#include "common/adoszamszoveg.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/beallitasok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"

namespace {

// "\r\n" stands first in the pattern so that such a line end counts as one break and leaves no
// empty line behind.
QStringList sorok(const QString& memo) { return memo.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))); }

QString szamjegyei(const QString& s) {
  QString eredmeny;
  for (const QChar c : s)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      eredmeny += c;
  return eredmeny;
}

// A given tax number: no blanks, an 8-character number followed by "-" and
// 3 characters keeps its 8, and the dashes go unless it is "-" alone (or
// the issuer's).
QString megadottAdoszam(const QString& fajta, QString szam) {
  szam.remove(QLatin1Char(' '));
  const qsizetype kotojel = szam.indexOf(QLatin1Char('-'));
  // Judged after the blanks are gone: "12345678-142" gives "12345678", while "12345678-1-42" has
  // four characters after its first dash and goes on to lose its dashes, giving "12345678142".
  if (kotojel == 8 && szam.size() - kotojel - 1 == 3)
    return szam.left(8);
  if (szam != QLatin1String("-") && fajta != QLatin1String("K"))
    szam.remove(QLatin1Char('-'));
  return szam;
}

bool szallitoiProfilokVannak() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select exists (select 1 from szallitoiprofil) as van"));
  return q.Ertek(QStringLiteral("van")).toBool();
}

}  // namespace

QString GetAdoszamFromString(const QString& sor, const QString& cimke, bool normalizalas) {
  if (cimke.isEmpty())
    return QString();
  const QString minta = cimke.toUpper() + QLatin1Char(':');
  const QString szoveg = sor.toUpper().replace(QLatin1Char(','), QLatin1Char(' '));
  const qsizetype hely = szoveg.indexOf(minta);
  if (hely < 0)
    return QString();
  QString szam = szoveg.mid(hely + minta.size()).trimmed();
  // Without this, "HU 12345678" would be cut to "HU" at the first blank below.
  if (normalizalas && szam.size() > 2 && (szam.at(2) == QLatin1Char(' ') || szam.at(2) == QLatin1Char('-')))
    szam.remove(2, 1);
  szam = szam.section(QLatin1Char(' '), 0, 0);
  return normalizalas ? megadottAdoszam(QString(), szam) : szam;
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
  // The line is taken as a copy because a found EU label is cut out of it; a number once found is
  // kept, so earlier lines win.
  for (QString sor : sorok(memo)) {
    for (const QString& cimke : euCimkek) {
      if (!euAdoszam.isEmpty())
        break;
      euAdoszam = GetAdoszamFromString(sor, cimke, true);
      // "Adószám:" is also the end of "Eu adószám:". With the EU label removed only ":" and the
      // number are left, so the domestic search cannot take the EU number.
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

void AdoszamDetektFromBox(const QString& fajta, const QString& memo, const QString& orszag, bool megadott,
                          QString& euAdoszam, QString& adoszam) {
  if (megadott) {
    adoszam = megadottAdoszam(fajta, adoszam);
    euAdoszam.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
  } else {
    AdoszamDetektFromBox(fajta, memo, euAdoszam, adoszam);
  }
  const qsizetype legrovidebb = orszag.trimmed().isEmpty() || MagyarorszagE(orszag) ? 8 : 6;
  // "-" passes and, not being empty, also keeps the steps below from filling in a number.
  if (adoszam != QLatin1String("-") && adoszam.size() < legrovidebb)
    adoszam.clear();
  // "HU12345678" has 10 characters and gives "12345678".
  if (adoszam.isEmpty() && euAdoszam.size() > 9 && euAdoszam.startsWith(QLatin1String("HU")))
    adoszam = euAdoszam.mid(2, 8);
  // Other EU numbers are taken over whole, for example "ATU12345678" with its 11 characters.
  if (adoszam.isEmpty() && euAdoszam.size() >= 8 && euAdoszam.size() <= 11)
    adoszam = euAdoszam;
  if (euAdoszam.isEmpty() && adoszam.size() == 10 && adoszam.startsWith(QLatin1String("HU"))) {
    euAdoszam = adoszam;
    adoszam = adoszam.mid(2, 8);
  }
  // The query comes last in the condition, so it runs only for an issuer still without a number.
  if (fajta == QLatin1String("K") && adoszam.isEmpty() && !szallitoiProfilokVannak())
    adoszam = szamjegyei(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()));
}

QString CsopAdoszamDetektFromBox(const QString& memo) {
  for (const QString& sor : sorok(memo)) {
    const qsizetype hely = sor.indexOf(QStringLiteral("-4-"));
    // In "12345678-4-42" hely is 8 and exactly two characters follow, the least that fills both
    // slices below.
    if (hely < 8 || sor.size() - hely - 3 < 2)
      continue;
    const QString torzs = szamjegyei(sor.mid(hely - 8, 8));
    const QString megye = szamjegyei(sor.mid(hely + 3, 2));
    // hely == 8 is tested first because index hely - 9 would be negative there. The two border
    // checks refuse digits that are part of a longer run.
    const bool elotte = hely == 8 || sor.at(hely - 9) == QLatin1Char(':') || sor.at(hely - 9) == QLatin1Char(' ');
    const bool utana = sor.size() == hely + 5 || sor.at(hely + 5) == QLatin1Char(' ');
    if (torzs.size() == 8 && megye.size() == 2 && elotte && utana)
      return torzs + QLatin1Char('4') + megye;
  }
  return QString();
}
