#include "common/szamok.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "session/foablakadatok.h"

namespace {

constexpr int kErtekesJegyek = 15;
// The powers of ten that a double holds exactly.
constexpr double kTizHatvanyok[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool asciiSzamjegy(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The absolute value's significant digits and its decimal exponent
// (value = d.ddd... x 10^kitevo): 15 digits as the shortest text shows it,
// or, with 0 digits asked, the shortest text that reads back as the same
// double (up to 17 digits).
struct ErtekesJegyek {
  char jegyek[24];
  int db = 0;
  int kitevo = 0;
};

ErtekesJegyek ertekesJegyek(double ertek, int jegyek = kErtekesJegyek) {
  char buf[40];
  const double abszolut = std::fabs(ertek);
  const char* vege = jegyek > 0 ? std::to_chars(buf, buf + sizeof buf, abszolut, std::chars_format::scientific,
                                                jegyek - 1).ptr
                                : std::to_chars(buf, buf + sizeof buf, abszolut, std::chars_format::scientific).ptr;
  // d.ddde+XX, or de+XX
  const char* e = std::find(static_cast<const char*>(buf), vege, 'e');
  ErtekesJegyek r;
  r.jegyek[r.db++] = buf[0];
  for (const char* p = buf + 2; p < e; ++p)
    r.jegyek[r.db++] = *p;
  const char* kitevo = e + 1;
  if (*kitevo == '+')
    ++kitevo;
  std::from_chars(kitevo, vege, r.kitevo);
  return r;
}

// The first digits as a whole number, rounded half up on the next digit.
long long elsoJegyekKerekitve(const ErtekesJegyek& j, int megtartott) {
  long long egesz = 0;
  for (int i = 0; i < megtartott; ++i)
    egesz = egesz * 10 + (j.jegyek[i] - '0');
  return j.jegyek[megtartott] >= '5' ? egesz + 1 : egesz;
}

// The rounded units without the decimal text, where the product of the
// absolute value and 10^tizedes (below 10^13, so fewer than 15 digits are
// kept) lies farther from a half unit than the error of that product and of
// the value's 15-digit text together (below 10^-14 of the product): both
// then round to the same whole number.
bool kozvetlenulEgysegekben(double ertek, int tizedes, long long& egesz) {
  if (tizedes < 0 || tizedes > 8)
    return false;
  const double x = std::fabs(ertek) * kTizHatvanyok[tizedes];
  if (!(x < 1e13))
    return false;
  const double egeszResz = std::floor(x);
  const double tort = x - egeszResz;
  if (std::fabs(tort - 0.5) <= x * 2e-14)
    return false;
  egesz = static_cast<long long>(egeszResz) + (tort > 0.5 ? 1 : 0);
  return true;
}

// The common case of the rounding below: the rounded absolute value as a
// whole number of 10^-tizedes units. False when the kept digits reach 15
// or the value is not finite.
bool egysegekben(double ertek, int tizedes, long long& egesz) {
  egesz = 0;
  if (!std::isfinite(ertek))
    return false;
  if (ertek == 0.0)
    return true;
  if (kozvetlenulEgysegekben(ertek, tizedes, egesz))
    return true;
  const ErtekesJegyek j = ertekesJegyek(ertek);
  const int megtartott = j.kitevo + 1 + tizedes;  // digits before the rounding digit
  if (megtartott >= kErtekesJegyek)
    return false;
  if (megtartott >= 0)
    egesz = elsoJegyekKerekitve(j, megtartott);
  return true;
}

// egesz x 10^kitevo, the double nearest to it.
double tizesHatvannyal(long long egesz, int kitevo) {
  char szoveg[48];
  char* p = std::to_chars(szoveg, szoveg + 24, egesz).ptr;
  *p++ = 'e';
  p = std::to_chars(p, szoveg + sizeof szoveg, kitevo).ptr;
  double eredmeny = 0.0;
  std::from_chars(szoveg, p, eredmeny);
  return eredmeny;
}

// Rounding of amounts, prices and quantities: half away from zero on the
// decimal value, never on the binary one. The value is read as the decimal
// text of its 15 significant digits (so 1.005 and 3 * 0.335 both round to
// 1.01), and the digits are rounded as a whole number. A value whose kept
// digits reach past 15 is rounded on its shortest exact decimal text, so
// large amounts are rounded too (1234567890123.455 gives ...123.46). The
// result is the double nearest to the rounded decimal.
double decimalisKerekites(double ertek, int tizedes) {
  long long egesz = 0;
  if (egysegekben(ertek, tizedes, egesz)) {
    if (egesz == 0)
      return 0.0;
    // Both exact: the quotient is the double nearest to the decimal.
    const double eredmeny = tizedes <= 22 ? double(egesz) / kTizHatvanyok[tizedes] : tizesHatvannyal(egesz, -tizedes);
    return ertek < 0 ? -eredmeny : eredmeny;
  }
  if (!std::isfinite(ertek))
    return ertek;
  const ErtekesJegyek j = ertekesJegyek(ertek, 0);
  const int megtartott = j.kitevo + 1 + tizedes;
  if (megtartott >= j.db)
    return ertek;
  const double eredmeny = tizesHatvannyal(elsoJegyekKerekitve(j, megtartott), j.kitevo + 1 - megtartott);
  return ertek < 0 ? -eredmeny : eredmeny;
}

// Reads the whole text as a number with the decimal sign: an optional sign,
// digits with at most one decimal sign, an optional exponent. Returns -1 when
// all of it was read, else the index where reading stopped.
qsizetype szamOlvasas(const QString& szoveg, QChar tizedesjel, double& ertek) {
  std::string ascii;
  qsizetype i = 0;
  const qsizetype n = szoveg.size();
  auto szamjegyek = [&] {
    qsizetype db = 0;
    for (; i < n && asciiSzamjegy(szoveg[i]); ++i, ++db)
      ascii += char(szoveg[i].unicode());
    return db;
  };
  if (i < n && (szoveg[i] == QLatin1Char('+') || szoveg[i] == QLatin1Char('-')))
    ascii += char(szoveg[i++].unicode());
  qsizetype jegyek = szamjegyek();
  if (i < n && szoveg[i] == tizedesjel) {
    ascii += '.';
    ++i;
    jegyek += szamjegyek();
  }
  if (jegyek == 0)
    return i;
  if (i < n && (szoveg[i] == QLatin1Char('e') || szoveg[i] == QLatin1Char('E'))) {
    ascii += 'e';
    ++i;
    if (i < n && (szoveg[i] == QLatin1Char('+') || szoveg[i] == QLatin1Char('-')))
      ascii += char(szoveg[i++].unicode());
    if (szamjegyek() == 0)
      return i;
  }
  if (i < n)
    return i;
  const char* eleje = ascii.data();
  if (*eleje == '+')
    ++eleje;
  const auto r = std::from_chars(eleje, ascii.data() + ascii.size(), ertek);
  return r.ec == std::errc() ? -1 : 0;
}

[[noreturn]] void konverziosHiba(const QString& szoveg) {
  throw std::invalid_argument(QStringLiteral("'%1' nem érvényes egész szám").arg(szoveg).toStdString());
}

bool regionalisOlvasas(const QString& szoveg, double& ertek) {
  return szamOlvasas(szoveg, RegionalisTizedesjel(), ertek) < 0;
}

QString szamFormazas(double ertek, quint8 tizedes, bool ezresCsoport) {
  QLocale helyi;
  helyi.setNumberOptions(ezresCsoport ? helyi.numberOptions() & ~QLocale::OmitGroupSeparator
                                      : helyi.numberOptions() | QLocale::OmitGroupSeparator);
  return helyi.toString(KerekitesTizedesre(ertek, tizedes), 'f', tizedes);
}

// The shortest text of a non-negative value: 15 significant digits, the
// regional decimal separator, exponent form below 0.0001 or from 10^15.
QString rovidSzoveg(double ertek) {
  if (ertek == 0.0)
    return QStringLiteral("0");
  const ErtekesJegyek j = ertekesJegyek(ertek);
  QString jegyek = QString::fromLatin1(j.jegyek, j.db);
  while (jegyek.size() > 1 && jegyek.endsWith(QLatin1Char('0')))
    jegyek.chop(1);
  const QChar tj = RegionalisTizedesjel();
  const int egeszJegyek = j.kitevo + 1;
  if (egeszJegyek > kErtekesJegyek || egeszJegyek < -3) {
    QString s = jegyek.left(1);
    if (jegyek.size() > 1)
      s += tj + jegyek.mid(1);
    return s + QLatin1Char('E') + QString::number(j.kitevo);
  }
  if (egeszJegyek <= 0)
    return QLatin1Char('0') + tj + QString(-egeszJegyek, QLatin1Char('0')) + jegyek;
  if (jegyek.size() <= egeszJegyek)
    return jegyek + QString(egeszJegyek - jegyek.size(), QLatin1Char('0'));
  return jegyek.left(egeszJegyek) + tj + jegyek.mid(egeszJegyek);
}

int ellenorzoSzamjegy(const QString& adatJegyek) {
  int osszeg = 0;
  bool harmas = true;
  for (qsizetype i = adatJegyek.size() - 1; i >= 0; --i, harmas = !harmas)
    osszeg += adatJegyek[i].digitValue() * (harmas ? 3 : 1);
  return (10 - osszeg % 10) % 10;
}

}  // namespace

double KerekitesEgeszre(double ertek) { return decimalisKerekites(ertek, 0); }

double KerekitesTizedesre(double ertek, quint8 tizedes) { return decimalisKerekites(ertek, tizedes); }

double KeszpenzKerekites(double osszeg) {
  const double kerek = KerekitesEgeszre(osszeg);
  // Shift of the last digit: 1, 2 down to 0; 3, 4 up to 5; 6, 7 down to 5; 8, 9 up to 10.
  static const int eltolas[10] = {0, -1, -2, 2, 1, 0, -1, -2, 2, 1};
  long long n = std::llabs(static_cast<long long>(kerek));
  n += eltolas[n % 10];
  return kerek < 0 ? -static_cast<double>(n) : static_cast<double>(n);
}

double SzazalekErtek(double osszeg, double szazalek, quint8 tizedes) {
  return KerekitesTizedesre(szazalek / 100.0 * osszeg, tizedes);
}

double NettoBruttobol(double brutto, double afaKulcs, quint8 tizedes) {
  const double afa = KerekitesTizedesre(brutto - brutto / (afaKulcs / 100.0 + 1.0), tizedes);
  const double netto = KerekitesTizedesre(brutto - afa, tizedes);
  return brutto - KerekitesTizedesre(brutto - netto, tizedes);
}

double TizedesLepeskoz(quint8 tizedes) {
  double skala = 1.0;
  for (int i = 0; i < tizedes; ++i)
    skala *= 10.0;
  return 1.0 / skala;
}

int TizedesjegyekSzama(quint8 maximum, double ertek) {
  const QString szoveg = rovidSzoveg(std::fabs(ertek));
  const qsizetype e = szoveg.indexOf(QStringLiteral("E-"));
  if (e >= 0) {
    const QString mantissza = szoveg.left(e);
    const int kitevo = szoveg.mid(e + 2).toInt();
    const int db = mantissza.size() == 1 || mantissza[1].isDigit() ? kitevo : int(mantissza.size()) - 2 + kitevo;
    return std::min<int>(db, maximum);
  }
  const QChar elvalaszto = szoveg.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
  const qsizetype hely = szoveg.indexOf(elvalaszto);
  if (hely < 0)
    return 0;
  QString tort = szoveg.mid(hely + 1, maximum);
  while (tort.endsWith(QLatin1Char('0')))
    tort.chop(1);
  return int(tort.size());
}

void TizedesBeallitasokBontasa(const QString& beallitasok, quint8& mennyiseg, quint8& egysegar, quint8& reszosszeg,
                               quint8& vegosszeg) {
  quint8* celok[4] = {&mennyiseg, &egysegar, &reszosszeg, &vegosszeg};
  for (int i = 0; i < 4; ++i) {
    if (i >= beallitasok.size() || !asciiSzamjegy(beallitasok[i]))
      konverziosHiba(beallitasok.mid(i, 1));
    *celok[i] = quint8(beallitasok[i].digitValue());
  }
}

QString SzamFormazas(double ertek, quint8 tizedes) { return szamFormazas(ertek, tizedes, true); }

QString SzamFormazasEzresNelkul(double ertek, quint8 tizedes) { return szamFormazas(ertek, tizedes, false); }

int KerekitettPontosJegyek(double ertek, quint8 tizedes, char* cel) {
  long long egesz = 0;
  if (!egysegekben(ertek, tizedes, egesz))
    return -1;
  char jegyek[24];
  const int db = int(std::to_chars(jegyek, jegyek + sizeof jegyek, egesz).ptr - jegyek);
  const int egeszResz = std::max(db - tizedes, 1);
  char* p = cel;
  if (ertek < 0 && egesz != 0)
    *p++ = '-';
  // Leading zeros up to one digit before the point.
  const int nullak = egeszResz + tizedes - db;
  for (int i = 0; i < egeszResz + tizedes; ++i) {
    if (i == egeszResz)
      *p++ = '.';
    *p++ = i < nullak ? '0' : jegyek[i - nullak];
  }
  return int(p - cel);
}

QString KerekitettPontosSzoveg(double ertek, quint8 tizedes) {
  QVarLengthArray<char, 48> s(tizedes + kKerekitettPontosTobblet);
  const int db = KerekitettPontosJegyek(ertek, tizedes, s.data());
  if (db < 0)
    return TizedesPontra(SzamFormazasEzresNelkul(KerekitesTizedesre(ertek, tizedes), tizedes));
  return QString::fromLatin1(s.data(), db);
}

double TizedesSzamSzovegbol(const QString& szoveg, bool* szam) {
  if (szam)
    *szam = false;
  QString s = szoveg;
  s.remove(QLatin1Char(' '));
  if (s.isEmpty())
    return 0.0;
  double ertek = 0.0;
  qsizetype hely = szamOlvasas(s, QLatin1Char('.'), ertek);
  if (hely >= 0 && hely < s.size() && (s[hely] == QLatin1Char(',') || s[hely] == QLatin1Char('.'))) {
    s[hely] = s[hely] == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    hely = szamOlvasas(s, QLatin1Char('.'), ertek);
  }
  if (hely >= 0)
    return 0.0;
  if (szam)
    *szam = true;
  return ertek;
}

double TizedesjelFuggetlenSzam(const QString& szoveg) {
  QString s = szoveg.trimmed();
  double ertek = 0.0;
  if (regionalisOlvasas(s, ertek))
    return ertek;
  if (s.contains(QLatin1Char(',')))
    s.replace(QLatin1Char(','), QLatin1Char('.'));
  else
    s.replace(QLatin1Char('.'), QLatin1Char(','));
  return regionalisOlvasas(s, ertek) ? ertek : 0.0;
}

double XMLSzamErtek(const QString& szoveg) {
  QString s = szoveg.trimmed();
  qsizetype hely = s.indexOf(QLatin1Char('.'));
  if (hely >= 0)
    s[hely] = QLatin1Char(',');
  double ertek = 0.0;
  if (regionalisOlvasas(s, ertek))
    return ertek;
  hely = s.indexOf(QLatin1Char(','));
  if (hely >= 0)
    s[hely] = QLatin1Char('.');
  return regionalisOlvasas(s, ertek) ? ertek : 0.0;
}

double SzamKiolvasasSzovegbol(const QString& szoveg) {
  QString s = szoveg.trimmed();
  s.remove(QLatin1Char(' '));
  qsizetype vege = 0;
  while (vege < s.size() && (asciiSzamjegy(s[vege]) || s[vege] == QLatin1Char(',') || s[vege] == QLatin1Char('.')))
    ++vege;
  s.truncate(vege);
  if (s.isEmpty())
    return 0.0;
  double ertek = 0.0;
  if (regionalisOlvasas(s, ertek))
    return ertek;
  const bool pont = s.contains(QLatin1Char('.'));
  if (pont && !s.contains(QLatin1Char(',')))
    s[s.indexOf(QLatin1Char('.'))] = QLatin1Char(',');
  else if (!pont)
    s[s.indexOf(QLatin1Char(','))] = QLatin1Char('.');
  return regionalisOlvasas(s, ertek) ? ertek : 0.0;
}

int EgeszSzamSzovegbol(const QString& szoveg) {
  bool ok = false;
  const int ertek = szoveg.trimmed().toInt(&ok);
  if (!ok)
    konverziosHiba(szoveg);
  return ertek;
}

QChar RegionalisTizedesjel() { return QLocale().decimalPoint().at(0); }

QString SQLTizedesjelCsere(const QString& szamSzoveg) {
  const QString regionalis(RegionalisTizedesjel());
  const QString& szerver = Foablak().SQLTizedesjel;
  if (regionalis == szerver)
    return szamSzoveg;
  QString s = szamSzoveg;
  return s.replace(regionalis, szerver);
}

QString TizedesPontra(const QString& szamSzoveg) {
  QString s = szamSzoveg;
  return s.replace(QLatin1Char(','), QLatin1Char('.'));
}

int SzamjegyekSzama(const QString& szoveg) {
  int db = 0;
  for (QChar c : szoveg)
    db += asciiSzamjegy(c);
  return db;
}

QString EANKodGeneralas(const QString& kod, const QString& kodTipus) {
  const int hossz = kodTipus == QLatin1String("EAN-8") ? 8 : kodTipus == QLatin1String("EAN-13") ? 13 : 12;
  const QString levagott = kod.trimmed();
  QString jegyek;
  if (levagott.size() != hossz) {
    for (QChar c : levagott.left(hossz - 1).trimmed())
      if (asciiSzamjegy(c))
        jegyek += c;
  }
  while (jegyek.size() < hossz - 1)
    jegyek += QChar(u'0' + QRandomGenerator::global()->bounded(10));
  return jegyek + QChar(u'0' + ellenorzoSzamjegy(jegyek));
}

QString VeletlenKod(quint8 hossz) {
  QString kod;
  while (kod.size() < hossz) {
    const QChar c(QRandomGenerator::global()->bounded(128));
    if (asciiSzamjegy(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
      kod += c;
  }
  return kod;
}
