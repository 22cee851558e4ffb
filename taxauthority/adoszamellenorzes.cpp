#include "taxauthority/adoszamellenorzes.h"

#include "common/szovegek.h"
#include "platform/ui/uzenetek.h"

namespace {

QString csakSzamjegyek(const QString& s) {
  QString eredmeny;
  for (const QChar c : s)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
      eredmeny += c;
  return eredmeny;
}

QString betukEsSzamjegyek(const QString& s) {
  QString eredmeny;
  for (const QChar c : s)
    if (c.isLetterOrNumber())
      eredmeny += c;
  return eredmeny;
}

}  // namespace

bool IsMagyarAdoszam(const QString& adoszam, const QString& orszag) {
  if (adoszam.contains(QLatin1Char('/')) || adoszam.contains(QLatin1Char('\\')))
    return false;
  const QString szamjegyek = csakSzamjegyek(adoszam);
  if (szamjegyek.size() != betukEsSzamjegyek(adoszam).size() || (szamjegyek.size() != 8 && szamjegyek.size() != 11))
    return false;
  if (!orszag.trimmed().isEmpty() && !MagyarorszagE(orszag))
    return AdoszamCDVEllenorzes(adoszam);
  return true;
}

bool AdoszamCDVEllenorzes(const QString& adoszam) {
  QString szamjegyek = csakSzamjegyek(adoszam);
  if (szamjegyek.size() == 11)
    szamjegyek.truncate(8);
  if (szamjegyek.size() != 8)
    return false;
  static const int sulyok[] = {9, 7, 3, 1, 9, 7, 3};
  int osszeg = 0;
  for (int i = 0; i < 7; ++i)
    osszeg += szamjegyek.at(i).digitValue() * sulyok[i];
  const int ellenorzo = osszeg % 10 == 0 ? 0 : 10 - osszeg % 10;
  return ellenorzo == szamjegyek.at(7).digitValue();
}

bool ValosAdoszamEllenorzes(const QString& adoszam, bool huLevagas, bool csendes) {
  QString szam = adoszam;
  szam.remove(QLatin1Char('-'));
  if (huLevagas && szam.size() == 10 && szam.startsWith(QLatin1String("HU"), Qt::CaseInsensitive))
    szam = szam.mid(2, 8);
  const auto hibas = [&](const QString& vege) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("A megadott adószám (") + adoszam + vege);
    return false;
  };
  const QString formaHiba = QStringLiteral(") formátuma alapján nem magyar adóalanyhoz tartozik!");
  if (szam.size() != 8 && szam.size() != 11)
    return hibas(formaHiba);
  const QString torzs = szam.left(8).toUpper();
  if (!IsMagyarAdoszam(torzs, QString()))
    return hibas(formaHiba);
  if (!AdoszamCDVEllenorzes(torzs))
    return hibas(QStringLiteral(") nem valódi!"));
  return true;
}
