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
  const auto mezo = [&](int n) { return szeparator ? OszlopKiolvas(sor, o.Szeparator, n) : sor.trimmed(); };
  if (o.Vonalkod > 0)
    s.Vonalkod = mezo(o.Vonalkod);
  if (o.Gyariszam > 0)
    s.Gyariszam = mezo(o.Gyariszam);
  if (o.Mennyiseg > 0) {
    bool szam = false;
    const QString szoveg = mezo(o.Mennyiseg);
    double m = TizedesSzamSzovegbol(QString(szoveg).replace(QLatin1Char(','), QLatin1Char('.')), &szam);
    m = szam && qAbs(m) < 1e12 ? KerekitesTizedesre(m, mennyisegTizedes) : 0;
    s.Mennyiseg = m;
    if (m == 0 && fejTipus != QLatin1String("L")) {
      s.Hiba = QStringLiteral("hiányzó/nem értelmezhető mennyiség!");
      return s;
    }
    if (m < 0 && (fejTipus == QLatin1String("W") || fejTipus == QLatin1String("L"))) {
      s.Hiba = QStringLiteral("a mennyiség nem lehet negatív szám!");
      return s;
    }
  }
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
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (s.endsWith(QLatin1Char('\n')))
    s.chop(1);
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

bool AdatgyujtoFajlSzoveg(const QByteArray& bajtok, QString& szoveg) {
  if (bajtok.size() > AdatgyujtoKorlat::FajlBajtok)
    return false;
  QStringDecoder utf8(QStringDecoder::Utf8);
  szoveg = utf8.decode(bajtok);
  if (utf8.hasError())
    szoveg = KodlaprolAlakitas(bajtok, "CP1250");
  if (szoveg.startsWith(QChar(0xFEFF)))
    szoveg.remove(0, 1);
  szoveg.replace(QChar(0), QLatin1Char(' '));
  return AdatgyujtoSorok(szoveg).size() <= AdatgyujtoKorlat::Sorok;
}
