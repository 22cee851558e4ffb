#include "app/mnbarfolyamoldal.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The page's lines one by one; past the end the last line read stays.
class SorOlvaso {
 public:
  explicit SorOlvaso(const QStringList& sorok) : m_sorok(sorok) {}
  bool Vege() const { return m_kovetkezo >= m_sorok.size(); }
  const QString& Kovetkezo() {
    if (!Vege()) m_sor = SorNormalizalas(m_sorok[m_kovetkezo++]);
    return m_sor;
  }

 private:
  const QStringList& m_sorok;
  qsizetype m_kovetkezo = 0;
  QString m_sor;
};

struct Oszlop {
  QString nev;
  int egyseg = 1;
};

QList<Oszlop> fejlecOlvasas(SorOlvaso& olvaso) {
  QList<Oszlop> oszlopok;
  int uresCellak = 0;
  while (!olvaso.Vege()) {
    const QString& sor = olvaso.Kovetkezo();
    if (sor == QLatin1String("</THEAD>")) break;
    if (sor.contains(QLatin1String("<TH></TH>")))
      ++uresCellak;
    else if (uresCellak == 1 && sor.contains(QLatin1String("<TH CLASS=")))
      oszlopok.append({HTMLTagekTorlese(sor).trimmed(), 1});
    else if (uresCellak == 3 && sor.contains(QLatin1String("<TH CLASS="))) {
      for (qsizetype i = 0; i < oszlopok.size(); ++i) {
        bool szam = false;
        const int egyseg = HTMLTagekTorlese(i == 0 ? sor : olvaso.Kovetkezo()).trimmed().toInt(&szam);
        oszlopok[i].egyseg = szam ? egyseg : 0;
      }
      uresCellak = 4;
    }
  }
  return oszlopok;
}

// A rate the bank could have published: finite, above 0, at most 10^9
// forints a unit, on a date of 1900 to 9999.
bool hihetoArfolyam(const QDate& datum, double ertek) {
  return datum.isValid() && datum.year() >= 1900 && datum.year() <= 9999 && std::isfinite(ertek) && ertek > 0 &&
         ertek <= 1e9;
}

void napOlvasas(SorOlvaso& olvaso, const QList<Oszlop>& oszlopok, QList<TMNBArfolyam>& arfolyamok) {
  const QDate datum = MagyarDatumSzovegbol(HTMLTagekTorlese(olvaso.Kovetkezo()));
  for (const Oszlop& o : oszlopok) {
    const double ertek = SzamSzovegbol(HTMLTagekTorlese(olvaso.Kovetkezo()));
    if (!o.nev.isEmpty() && o.egyseg > 0 && hihetoArfolyam(datum, ertek / o.egyseg))
      arfolyamok.append({o.nev, datum, ertek / o.egyseg});
  }
}

}  // namespace

QString SorNormalizalas(const QString& sor) {
  QString s = sor.toUpper().trimmed();
  return s.remove(QLatin1Char('\t'));
}

QString HTMLTagekTorlese(const QString& szoveg) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  QString s = szoveg;
  return s.remove(tag);
}

QDate MagyarDatumSzovegbol(const QString& szoveg) {
  bool szam = false;
  const int ev = szoveg.left(4).toInt(&szam);
  if (!szam) return {};
  const QString maradek = szoveg.mid(6);
  const qsizetype szokoz = maradek.indexOf(QLatin1Char(' '));
  const qsizetype pont = szokoz < 0 ? -1 : maradek.indexOf(QLatin1Char('.'), szokoz + 1);
  const int nap = pont < 0 ? 0 : maradek.mid(szokoz + 1, pont - szokoz - 1).toInt(&szam);
  if (!szam) return {};
  static const char* const honapok[] = {"JANU", "FEBRU",     "RCIUS",      "PRILIS", "JUS",      "NIUS",
                                        "LIUS", "AUGUSZTUS", "SZEPTEMBER", "OKT",    "NOVEMBER", "DECEMBER"};
  for (int h = 0; h < 12; ++h)
    if (maradek.contains(QLatin1String(honapok[h]))) return QDate(ev, h + 1, nap);
  return {};
}

double SzamSzovegbol(const QString& szoveg) {
  QString s = szoveg;
  s.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
  s.replace(QLatin1Char(','), QLatin1Char('.'));
  bool szam = false;
  const double ertek = s.toDouble(&szam);
  return szam ? ertek : 0;
}

QList<TMNBArfolyam> MNBArfolyamTablazat(const QStringList& sorok) {
  SorOlvaso olvaso(sorok);
  while (!olvaso.Vege() && !olvaso.Kovetkezo().contains(QLatin1String("<TABLE CLASS=\"PRICETABLE\"")))
    ;
  QList<Oszlop> oszlopok;
  QList<TMNBArfolyam> arfolyamok;
  bool torzs = false;
  while (!olvaso.Vege()) {
    const QString sor = olvaso.Kovetkezo();
    if (sor == QLatin1String("<THEAD>"))
      oszlopok = fejlecOlvasas(olvaso);
    else if (sor == QLatin1String("<TBODY>"))
      torzs = true;
    else if (sor == QLatin1String("</TBODY>"))
      break;
    else if (torzs && sor == QLatin1String("<TR>"))
      napOlvasas(olvaso, oszlopok, arfolyamok);
  }
  return arfolyamok;
}
