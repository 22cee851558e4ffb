#include "app/mnbarfolyam.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "common/kisegitoprogram.h"
#include "common/kozos.h"
#include "common/nyomtatas.h"
#include "platform/db/lekerdezes.h"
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


// One statement for the whole page, its values bound as arrays; rows
// already stored stay as they are.
int arfolyamokBeszurasa(const QList<TMNBArfolyam>& arfolyamok, const QStringList& devizanemek) {
  const QSet<QString> ismert(devizanemek.cbegin(), devizanemek.cend());
  QStringList nevek, datumok, ertekek;
  for (const TMNBArfolyam& a : arfolyamok)
    if (devizanemForma(a.devizanem) && ismert.contains(a.devizanem)) {
      nevek << a.devizanem;
      datumok << a.datum.toString(Qt::ISODate);
      ertekek << QString::number(a.ertek, 'g', 15);
    }
  if (nevek.isEmpty()) return 0;
  const auto tomb = [](const QStringList& elemek) { return QLatin1Char('{') + elemek.join(QLatin1Char(',')) + QLatin1Char('}'); };
  return Lekerdezes().ExecSQL(QStringLiteral("insert into arfolyam (DEVIZANEM,DATUM,ERTEK) select * from "
                                             "unnest(?::text[], ?::date[], ?::float8[]) on conflict do nothing"),
                              {tomb(nevek), tomb(datumok), tomb(ertekek)});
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
  const auto nemLehetseges = [&] {
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("Az árfolyam frissítés a letöltött táblázat alapján nem lehetséges!\rA ") +
                          fajlnev + QStringLiteral(" fájl sérült, vagy formátuma nem megfelelő!"));
    return false;
  };
  QFile fajl(fajlnev);
  if (!fajl.open(QIODevice::ReadOnly))
    return nemLehetseges();
  const QStringList sorok = QString::fromUtf8(fajl.readAll()).split(QLatin1Char('\n'));
  fajl.close();
  FajlTorlesHaLetezik(fajlnev);
  const QList<TMNBArfolyam> arfolyamok = MNBArfolyamTablazat(sorok);
  if (arfolyamok.isEmpty())
    return nemLehetseges();
  return arfolyamokBeszurasa(arfolyamok, devizanemek) > 0;
}
