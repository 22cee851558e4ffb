/*
 * Turns a collector's raw bytes or text into checked readings, without touching the database or
 * the screen. AdatgyujtoFajlSzoveg decodes a file within the limits, AdatgyujtoSorok cuts the text
 * into lines, and AdatgyujtoSorBontas splits one line by the columns it is given and puts the
 * first fault into Hiba. The functions share no state apart from the constant kJel, which serves
 * both to write the mark of a bad line and to recognise it.
 */
#include "imports/adatgyujtosorok.h"

#include <QStringDecoder>

#include "common/kodlap.h"
#include "common/szamok.h"

namespace {
const QString kJel = QStringLiteral("<--HIBÁS SOR! (");
}

QChar AdatgyujtoSzeparator(const QString& nev) {
  if (nev == QStringLiteral("tabulátor"))
    return QLatin1Char('\t');
  if (nev == QStringLiteral("szóköz"))
    return QLatin1Char(' ');
  if (nev == QStringLiteral("vessző"))
    return QLatin1Char(',');
  if (nev == QStringLiteral("pontosvessző"))
    return QLatin1Char(';');
  return {};
}

TAdatgyujtoOszlopok AdatgyujtoFelismeres(const QString& elsoSor) {
  TAdatgyujtoOszlopok o;
  // The order decides when a line holds several of them: in "599123;2,5" the semicolon wins and
  // the comma stays a decimal comma. Without a separator the defaults remain, so the whole line is
  // the barcode.
  for (QChar c : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(' '), QLatin1Char(',')})
    if (elsoSor.contains(c)) {
      o.Szeparator = c;
      o.Mennyiseg = 2;
      o.Gyariszam = 3;
      break;
    }
  return o;
}

QString OszlopKiolvas(const QString& sor, QChar szeparator, int n) {
  if (n < 1 || !sor.contains(szeparator))
    return {};
  // Split keeps empty columns, so "599;;A1" still has A1 as column 3.
  const QStringList oszlopok = sor.split(szeparator);
  if (n > oszlopok.size())
    return QStringLiteral("");
  return oszlopok[n - 1].trimmed();
}

QString HibasSorJel(const QString& ok) { return kJel + ok + QLatin1Char(')'); }

bool HibasSorJelolt(const QString& sor) { return sor.contains(kJel); }

TAdatgyujtoSor AdatgyujtoSorBontas(const QString& sor, const TAdatgyujtoOszlopok& o, const QString& fejTipus,
                                   quint8 mennyisegTizedes) {
  TAdatgyujtoSor s;
  const bool szeparator = !o.Szeparator.isNull();
  if (sor.size() > AdatgyujtoKorlat::SorHossz) {
    s.Hiba = QStringLiteral("túl hosszú sor!");
    return s;
  }
  if (szeparator && !sor.contains(o.Szeparator)) {
    s.Hiba = QStringLiteral("hiányzó oszlopelválasztó karakter!");
    return s;
  }
  // Without a separator n is ignored and the whole trimmed line comes back.
  const auto mezo = [&](int n) { return szeparator ? OszlopKiolvas(sor, o.Szeparator, n) : sor.trimmed(); };
  if (o.Vonalkod > 0)
    s.Vonalkod = mezo(o.Vonalkod);
  if (o.Gyariszam > 0)
    s.Gyariszam = mezo(o.Gyariszam);
  if (o.Mennyiseg > 0) {
    bool szam = false;
    const QString szoveg = mezo(o.Mennyiseg);
    double m = TizedesSzamSzovegbol(QString(szoveg).replace(QLatin1Char(','), QLatin1Char('.')), &szam);
    szam = szam && KulsoSzamRendben(m);
    // Rounded before the zero test below, so 0.004 at two decimals counts as 0 and is refused for
    // kinds other than "L".
    m = szam ? KerekitesTizedesre(m, mennyisegTizedes) : 0;
    s.Mennyiseg = m;
    // A count may be empty (0); a text that is no number within the limits
    // never counts as one.
    if ((m == 0 && fejTipus != QLatin1String("L")) || (!szam && !szoveg.isEmpty())) {
      s.Hiba = QStringLiteral("hiányzó/nem értelmezhető mennyiség!");
      return s;
    }
    if (m < 0 && (fejTipus == QLatin1String("W") || fejTipus == QLatin1String("L"))) {
      s.Hiba = QStringLiteral("a mennyiség nem lehet negatív szám!");
      return s;
    }
  }
  // With no quantity column Mennyiseg keeps its default 1 and passes here.
  if (!s.Gyariszam.isEmpty() && qAbs(s.Mennyiseg) > 1) {
    s.Hiba = QStringLiteral("gyári szám esetén a mennyiség nem lehet 1-nél több!");
    return s;
  }
  if (o.Vonalkod > 0 && s.Vonalkod.isEmpty())
    s.Hiba = QStringLiteral("hiányzó vonalkód!");
  else if (o.Vonalkod == 0 && s.Gyariszam.isEmpty())
    s.Hiba = QStringLiteral("hiányzó gyári szám!");
  return s;
}

QStringList AdatgyujtoSorok(const QString& szoveg) {
  QString s = szoveg;
  // CR LF goes first; replacing lone CRs before it would make two breaks of each pair.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (s.endsWith(QLatin1Char('\n')))
    s.chop(1);
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

TAdatgyujtoFajlHiba AdatgyujtoFajlSzoveg(const QByteArray& bajtok, QString& szoveg) {
  szoveg.clear();
  if (bajtok.size() > AdatgyujtoKorlat::FajlBajtok)
    return {TAdatgyujtoFajlHiba::Meret};
  // A line of more bytes than four a character (and a byte-order mark)
  // is too long whatever its code page, and the lines are counted: both
  // refused before anything is decoded or split. Line ends are the same
  // bytes in every code page read.
  qint64 sor = 1, hossz = 0;
  for (qsizetype i = 0; i < bajtok.size(); ++i) {
    const char b = bajtok[i];
    if (b == '\r' || b == '\n') {
      // A CR LF pair is counted at its LF, so the CR before it must not raise sor too.
      if (b == '\n' || i + 1 == bajtok.size() || bajtok[i + 1] != '\n') {
        // A final line break adds no line.
        if (++sor > AdatgyujtoKorlat::Sorok && i + 1 < bajtok.size())
          return {TAdatgyujtoFajlHiba::Sorok};
      }
      hossz = 0;
    } else if (++hossz > 4 * AdatgyujtoKorlat::SorHossz + 3) {
      return {TAdatgyujtoFajlHiba::SorHossz, sor};
    }
  }
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString s = utf8.decode(bajtok);
  if (utf8.hasError())
    s = KodlaprolAlakitas(bajtok, "CP1250");
  if (s.startsWith(QChar(0xFEFF)))
    s.remove(0, 1);
  s.replace(QChar(0), QLatin1Char(' '));
  const QStringList sorok = AdatgyujtoSorok(s);
  if (sorok.size() > AdatgyujtoKorlat::Sorok)
    return {TAdatgyujtoFajlHiba::Sorok};
  // Lengths are now known in characters: 1500 one-byte letters pass the 4003-byte limit above but
  // fail the 1000 allowed here.
  for (qsizetype i = 0; i < sorok.size(); ++i)
    if (sorok[i].size() > AdatgyujtoKorlat::SorHossz)
      return {TAdatgyujtoFajlHiba::SorHossz, i + 1};
  szoveg = s;
  return {};
}
