#include "app/mnbarfolyam.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "common/kisegitoprogram.h"
#include "common/kozos.h"
#include "common/nyomtatas.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

const QString kArfolyamImport = QStringLiteral("ArfolyamImport");

// The machine value "MNB" of "Szolgaltatasok" replaces the bank's web site
// (a test server).
QString bankWebhely() {
  return RegistryOlvas(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("MNB"),
                       QStringLiteral("https://www.mnb.hu"));
}

// Three capital letters: the only currency names that reach a statement.
bool devizanemForma(const QString& nev) {
  static const QRegularExpression forma(QStringLiteral("^[A-Z]{3}$"));
  return forma.match(nev).hasMatch();
}

QStringList letoltendoDevizanemek() {
  QStringList nevek;
  Lekerdezes q;
  q.Open(QStringLiteral("select megnevezes from devizanem order by megnevezes"));
  for (; !q.Eof(); q.Next()) {
    const QString nev = q.AsString(QStringLiteral("megnevezes")).toUpper();
    if (!DevizanemForint(nev) && devizanemForma(nev)) nevek << nev;
  }
  return nevek;
}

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

void napOlvasas(SorOlvaso& olvaso, const QList<Oszlop>& oszlopok, QList<TMNBArfolyam>& arfolyamok) {
  const QDate datum = MagyarDatumSzovegbol(HTMLTagekTorlese(olvaso.Kovetkezo()));
  for (const Oszlop& o : oszlopok) {
    const double ertek = SzamSzovegbol(HTMLTagekTorlese(olvaso.Kovetkezo()));
    if (!o.nev.isEmpty() && o.egyseg > 0 && datum.isValid() && ertek > 0)
      arfolyamok.append({o.nev, datum, ertek / o.egyseg});
  }
}

// One statement for the whole page; rows already stored stay as they are.
int arfolyamokBeszurasa(const QList<TMNBArfolyam>& arfolyamok, const QStringList& devizanemek) {
  const QSet<QString> ismert(devizanemek.cbegin(), devizanemek.cend());
  QStringList sorok;
  for (const TMNBArfolyam& a : arfolyamok)
    if (devizanemForma(a.devizanem) && ismert.contains(a.devizanem))
      sorok << QLatin1Char('(') + SQLIdezet(a.devizanem) + QLatin1Char(',') + SQLDatum(a.datum) + QLatin1Char(',') +
                   QString::number(a.ertek, 'g', 15) + QLatin1Char(')');
  if (sorok.isEmpty()) return 0;
  return Lekerdezes().ExecSQL(QStringLiteral("insert into arfolyam (DEVIZANEM,DATUM,ERTEK) VALUES ") +
                              sorok.join(QLatin1Char(',')) + QStringLiteral(" on conflict do nothing"));
}

QString letoltesHibaSzoveg(const QString& cim, const QString& mappa) {
  return QStringLiteral(
             "Az árfolyam frissítéshez szükséges fájl letöltése nem sikerült!\r\rLehetséges okok:\r- nincs aktív "
             "internetkapcsolat\r- a számítógép tűzfala blokkolja a kapcsolódást\r- a weboldal (") +
         cim + QStringLiteral(") nem elérhető\r- a ") + mappa +
         QStringLiteral(
             " könyvtárba nem rendelkezik írási jogosultsággal\r- az Internet Explorer böngésző Kapcsolat "
             "nélküli módba van állítva");
}

// The progress window and the hourglass for the length of the download.
class Folyamat {
 public:
  explicit Folyamat(const QString& uzenet) {
    if (FolyamatbanForm) FolyamatbanForm->Mutat(uzenet);
  }
  ~Folyamat() {
    if (FolyamatbanForm) FolyamatbanForm->Bezar();
  }
  Folyamat(const Folyamat&) = delete;
  Folyamat& operator=(const Folyamat&) = delete;

 private:
  HomokoraKurzor m_kurzor;
};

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

QString MNBArfolyamCim(int ev, const QStringList& devizanemek) {
  const QString e = QString::number(ev);
  QString cim = bankWebhely() + QStringLiteral("/arfolyam-tablazat?deviza=rbCustom&datefrom=") + e +
                QStringLiteral(".01.01.&datetill=") + e + QStringLiteral(".12.31.&order=1");
  for (const QString& d : devizanemek)
    cim += QStringLiteral("&customdeviza%5B%5D=") + QString::fromLatin1(QUrl::toPercentEncoding(d));
  return cim;
}

bool MNBArfolyamokLetoltese(int ev, bool csendes) {
  Folyamat folyamat(QStringLiteral("MNB árfolyamok letöltése internetről..."));
  const QStringList devizanemek = letoltendoDevizanemek();
  if (devizanemek.isEmpty()) return false;
  const QString cim = MNBArfolyamCim(ev, devizanemek);
  const QString mappa = RegistryOlvas(true, kArfolyamImport, QStringLiteral("Mentés helye"), Foablak().ProgramUtvonal);
  const QString fajlnev = mappa + QStringLiteral("/arfolyam") + QString::number(ev) + QStringLiteral(".htm");
  FajlTorlesHaLetezik(fajlnev);
  if (!URLLetoltes(fajlnev, cim, QStringLiteral("1.2"))) {
    if (!csendes) FigyelmeztetoUzenet(letoltesHibaSzoveg(cim, mappa));
    return false;
  }
  QFile fajl(fajlnev);
  if (!fajl.open(QIODevice::ReadOnly)) {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("Az árfolyam frissítés a letöltött táblázat alapján nem lehetséges!\rA ") +
                          fajlnev + QStringLiteral(" fájl sérült, vagy formátuma nem megfelelő!"));
    return false;
  }
  const QStringList sorok = QString::fromUtf8(fajl.readAll()).split(QLatin1Char('\n'));
  fajl.close();
  FajlTorlesHaLetezik(fajlnev);
  return arfolyamokBeszurasa(MNBArfolyamTablazat(sorok), devizanemek) > 0;
}
