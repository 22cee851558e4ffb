/*
 * Turns the raw bytes of a bank statement into lines of text, and its text fields into checked
 * values. KivonatSorok asks KivonatKodlap for the encoding, decodes the whole content at once and
 * cuts it into lines, giving up at the first limit exceeded. The remaining functions work on
 * single fields: KivonatOsszegSzovegbol yields the value and the szam flag in the form
 * KivonatOsszeg takes them.
 */
#include "finance/kivonatolvasas.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/kodlap.h"
#include "common/szamok.h"

namespace {

bool ervenyesUtf8(const QByteArray& adat) {
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  // decode only returns a deferred conversion; assigning it to a QString carries it out, and
  // without that hasError would have nothing to report.
  const QString s = d.decode(adat);
  return !d.hasError();
}

// The count of bytes that are Hungarian letters in the code page.
int magyarBetuk(const QByteArray& adat, const QByteArray& betuk) {
  int n = 0;
  for (char c : adat)
    n += betuk.contains(c);
  return n;
}

}  // namespace

const char* KivonatKodlap(const QByteArray& adat) {
  if (adat.startsWith("\xEF\xBB\xBF"))
    return "UTF-8";
  if (adat.startsWith("\xFF\xFE"))
    return "UTF-16LE";
  if (adat.startsWith("\xFE\xFF"))
    return "UTF-16BE";
  if (ervenyesUtf8(adat))
    return "UTF-8";
  // áéíóöőúüű ÁÉÍÓÖŐÚÜŰ in each page.
  static const QByteArray cp1250("\xE1\xE9\xED\xF3\xF6\xF5\xFA\xFC\xFB\xC1\xC9\xCD\xD3\xD6\xD5\xDA\xDC\xDB");
  static const QByteArray cp852("\xA0\x82\xA1\xA2\x94\x8B\xA3\x81\xFB\xB5\x90\xD6\xE0\x99\x8A\xE9\x9A\xEB");
  // A tie, including content with none of these letters, goes to CP1250.
  return magyarBetuk(adat, cp852) > magyarBetuk(adat, cp1250) ? "CP852" : "CP1250";
}

TKivonatHiba KivonatSorok(const QByteArray& adat, QStringList& sorok) {
  sorok.clear();
  if (adat.size() > KivonatKorlat::Bajtok)
    return {TKivonatHiba::Meret};
  const QByteArray kodlap(KivonatKodlap(adat));
  QString szoveg;
  if (kodlap == "UTF-8") {
    szoveg = QString::fromUtf8(adat.startsWith("\xEF\xBB\xBF") ? adat.mid(3) : adat);
  } else if (kodlap.startsWith("UTF-16")) {
    QStringDecoder d(kodlap == "UTF-16LE" ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    szoveg = d.decode(adat.mid(2));
  } else {
    szoveg = KodlaprolAlakitas(adat, kodlap.constData());
  }
  qsizetype tol = 0;
  while (tol < szoveg.size()) {
    // Tested before another line is added, so exactly KivonatKorlat::Sorok lines still pass.
    if (sorok.size() >= KivonatKorlat::Sorok) {
      sorok.clear();
      return {TKivonatHiba::Sorok};
    }
    qsizetype ig = tol;
    while (ig < szoveg.size() && szoveg[ig] != QLatin1Char('\n') && szoveg[ig] != QLatin1Char('\r'))
      ++ig;
    const QStringView sor = QStringView(szoveg).mid(tol, ig - tol);
    if (!KulsoSzovegRendben(sor, KivonatKorlat::SorHossz)) {
      const qint64 n = sorok.size() + 1;
      sorok.clear();
      return {sor.size() > KivonatKorlat::SorHossz ? TKivonatHiba::SorHossz : TKivonatHiba::Nul, n};
    }
    sorok << sor.toString();
    // CR LF and LF CR end one line.
    if (ig + 1 < szoveg.size() && szoveg[ig] != szoveg[ig + 1] &&
        (szoveg[ig + 1] == QLatin1Char('\n') || szoveg[ig + 1] == QLatin1Char('\r')))
      ++ig;
    // For a, CR, LF, b the pair has moved ig to 2, so b starts at 3. Two LFs in a row are equal
    // and not joined, which keeps the empty line between them. A break at the very end adds no
    // empty line.
    tol = ig + 1;
  }
  return {};
}

QString KivonatSzamlaszamSzo(const QString& kozlemeny) {
  QString legjobb;
  int legtobb = 0;
  for (const QString& szo : kozlemeny.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    int n = 0;
    for (QChar c : szo)
      n += c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // In "szla 2024/123 45" the counts are 0, 7 and 2, so 2024/123 is chosen.
    if (n > legtobb) {
      legtobb = n;
      legjobb = szo;
    }
  }
  return legjobb;
}

double KivonatOsszegSzovegbol(const QString& szoveg, bool& szam) {
  QByteArray ascii;
  ascii.reserve(szoveg.size());
  bool jegy = false, tizedesjel = false;
  szam = false;
  for (qsizetype i = 0; i < szoveg.size(); ++i) {
    const QChar c = szoveg[i];
    if (c == u' ')
      continue;
    if (c >= u'0' && c <= u'9') {
      jegy = true;
      ascii += char(c.unicode());
    } else if ((c == u',' || c == u'.') && !tizedesjel) {
      tizedesjel = true;
      ascii += '.';
    } else if ((c == u'-' || c == u'+') && ascii.isEmpty()) {
      ascii += char(c.unicode());
    } else {
      return 0;
    }
  }
  if (!jegy)
    return 0;
  bool rendben = false;
  const double ertek = ascii.toDouble(&rendben);
  szam = rendben && std::isfinite(ertek);
  return szam ? ertek : 0;
}

KivonatOsszegHiba KivonatOsszeg(double ertek, bool szam, double& osszeg) {
  osszeg = 0;
  if (!szam || !std::isfinite(ertek) || ertek == 0)
    return KivonatOsszegHiba::Ervenytelen;
  if (ertek < 0)
    return KivonatOsszegHiba::Minusz;
  if (ertek > KivonatKorlat::Osszeg)
    return KivonatOsszegHiba::TulNagy;
  osszeg = ertek;
  return KivonatOsszegHiba::Rendben;
}

bool KivonatOsszegTizedesekben(double osszeg, int tizedes) {
  // The second term takes over for large amounts: at 100000000000 neighbouring doubles lie about
  // 0.000015 apart, more than a millionth of a 0.01 step, and this term allows about 0.000089.
  const double tures = std::max(TizedesLepeskoz(quint8(tizedes)) * 1e-6,
                                std::abs(osszeg) * 4 * std::numeric_limits<double>::epsilon());
  return std::abs(osszeg - KerekitesTizedesre(osszeg, quint8(tizedes))) <= tures;
}
