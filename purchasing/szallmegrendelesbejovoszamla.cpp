// An incoming invoice made from supplier orders: the header and the lines
// of the orders into the invoice's working tables.
#include <QDate>

#include "common/beallitasok.h"
#include "common/kozos.h"
#include "documents/szamlatetelosszevonas.h"
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/szallmegrendeles.h"

namespace {

QString hivatkozasBeallitas() {
  return BeallitasOlvas(QStringLiteral("SzállMegrendelés hivatkozás feltüntetése"), QStringLiteral("IKTATOSZAM"));
}

// The comment naming one order ("ID": its serial, "IKTATOSZAM": its filing
// number when it has one) or several (their serials, or the filing numbers
// they have); empty when nothing is named.
QString megjegyzes(const QString& hivatkozas, bool tobb, const QList<int>& idk, const QStringList& iktatoszamok) {
  if (hivatkozas == QLatin1String("ID")) {
    QStringList l;
    for (int id : idk)
      l << QString::number(id);
    return (tobb ? QStringLiteral("Szállítói megrendelések sorszáma: ")
                           : QStringLiteral("Szállítói megrendelés sorszáma: ")) +
           l.join(QStringLiteral(", "));
  }
  if (hivatkozas != QLatin1String("IKTATOSZAM") || iktatoszamok.isEmpty())
    return QString();
  return (tobb ? QStringLiteral("Szállítói megrendelések iktatószáma: ")
                         : QStringLiteral("Szállítói megrendelés iktatószáma: ")) +
         iktatoszamok.join(QStringLiteral(", "));
}

}  // namespace

bool SzallMegrendelesbolBejovoszamlaFej(const QList<int>& idk) {
  const QString hivatkozas = hivatkozasBeallitas();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,fizmodkod,devizanem,iktatoszam from szmegrendeles where id = any(?::int[]) "
                        "order by kelt,id"),
         {BejovoszamlaForrasTomb(idk)});
  if (q.Eof())
    return false;
  const int ugyfel = q.AsInteger(QStringLiteral("ugyfelid"));
  const QString devizanem = q.AsString(QStringLiteral("devizanem"));
  const int fizmod = q.AsInteger(QStringLiteral("fizmodkod"));
  QList<int> talalt;
  QStringList iktatoszamok;
  bool egyPartner = true;
  for (; !q.Eof(); q.Next()) {
    talalt << q.AsInteger(QStringLiteral("id"));
    egyPartner &= q.AsInteger(QStringLiteral("ugyfelid")) == ugyfel;
    const QString iktatoszam = q.AsString(QStringLiteral("iktatoszam")).trimmed();
    if (!iktatoszam.isEmpty())
      iktatoszamok << iktatoszam;
  }
  q.Close();
  // Several orders are named as the opener listed them; one by its own id.
  const bool tobb = talalt.size() > 1;
  const QDateTime ma = QDate::currentDate().startOfDay();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempbejovoszamla (ID, SZAMLASZAM, UGYFELID, MEGJEGYZES, FIZMODKOD, KELT, "
                              "TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, DEVIZANEM, ARFOLYAM) "
                              "values (0, '', ?, ?, ?, ?, ?, ?, '', ?, ?)"),
               {egyPartner ? ugyfel : 0, megjegyzes(hivatkozas, tobb, tobb ? idk : talalt, iktatoszamok), fizmod, ma, ma, ma, devizanem,
                DevizanemForint(devizanem) ? 1 : 0});
  BejovoszamlaUgyfelBeallitas(egyPartner ? ugyfel : 0, false);
  return true;
}

void SzallMegrendelesbolBejovoszamlaTetelek(const QList<int>& idk) {
  const int db = Lekerdezes(MainConnection).ExecSQL(
      QStringLiteral("insert into tempbejovoszamlatetel (FEJID, TERMEKID, TERMEKNEV, TERMEKKOD, CIKKSZAM, VTSZ, MEE, "
                     "MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, AFAKOD, MEGJEGYZES, "
                     "SZAZALEKBANLEVONHATO) select 0, termekid, termeknev, termekkod, cikkszam, vtsz, mee, mennyiseg, "
                     "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, megjegyzes, 100 from szmegrendelestetel "
                     "where fejid = any(?::int[]) order by fejid, id"),
      {BejovoszamlaForrasTomb(idk)});
  if (db > 1 && BeallitasOlvas(QStringLiteral("SzállMegrendelés sorösszevonás"), QStringLiteral("1")) == QLatin1String("1"))
    TobbtetelGongyolese(BejovoszamlaTetelMunkaTabla, BejovoszamlaFejErtek(QStringLiteral("DEVIZANEM")).toString(), 2);
}
