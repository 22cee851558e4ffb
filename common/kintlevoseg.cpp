/*
 * Two queries over one customer's debts, unpaid invoices first and open payment requests second,
 * feed a shared row printer that extends one message text and one running total. The warning is
 * shown only if at least one row was printed. The base currency and its decimals come from the
 * session data, while each row keeps the decimals of its own currency.
 */
#include "common/kintlevoseg.h"

#include <QDateTime>
#include <QLocale>

#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

const QString kCR = QStringLiteral("\r");

// Adds the rows of the query to the list under the title and their value in
// the base currency to the total.
void tetelek(Lekerdezes& q, const QString& cim, const QString& szamOszlop, const QString& osszegOszlop,
             QString& lista, double& osszesen) {
  // An empty result adds no title, so an empty list tells the caller that there is no debt.
  if (q.Eof())
    return;
  if (!lista.isEmpty())
    lista += kCR;
  // Each line starts with its own break; the second one between the groups leaves a blank line
  // there.
  lista += kCR + cim;
  const quint8 veg = static_cast<quint8>(Foablak().FoDevizaVegTizedes);
  for (; !q.Eof(); q.Next()) {
    const double osszeg = q.AsFloat(osszegOszlop);
    lista += kCR + q.AsString(szamOszlop) + QStringLiteral(": ") +
             SzamFormazas(osszeg, static_cast<quint8>(q.AsInteger(QStringLiteral("TIZEDESVEG")))) +
             QLatin1Char(' ') + q.AsString(QStringLiteral("DEVIZANEM")) + QStringLiteral("\t(fizetési határidő: ") +
             DatumSzoveg(q.AsDateTime(QStringLiteral("ESEDEKESSEG")).date()) +
             QLatin1Char(')');
    // Each row is rounded before it is added: with 0 decimals, two rows worth 0.4 add 0 to the
    // total, not 1.
    osszesen += KerekitesTizedesre(q.AsFloat(QStringLiteral("ARFOLYAM")) * osszeg, veg);
  }
  q.Close();
}

}  // namespace

void VevoKintlevosegFigyelmeztetes(int ugyfelId, int kihagyottDijbekeroId) {
  if (ugyfelId <= 0 || RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Vevo kintlevoseg ellenorzese"),
                                     QStringLiteral("0")) != QLatin1String("1"))
    return;
  QString lista;
  double osszesen = 0;
  Lekerdezes q(MainConnection);
  // Only the part still due counts: 1000 payable with 400 paid is listed as 600. The join leaves
  // out an invoice whose currency has no DEVIZANEM row.
  q.Open(QStringLiteral("select sz.ID, sz.SZAMLASZAM, sz.DEVIZANEM, sz.ARFOLYAM, "
                        "(sz.FIZETENDO - sz.KIEGYENLITVE) as CALCKINTLEVOSEG, sz.ESEDEKESSEG, d.TIZEDESVEG "
                        "from SZAMLA sz, DEVIZANEM d where d.MEGNEVEZES = sz.DEVIZANEM and sz.FIZETENDO > 0 "
                        "and sz.KIEGYENLITES is null and sz.TIPUSINFO <> 'N' and sz.TIPUSINFO <> 'F' "
                        "and sz.UGYFELID = ? order by sz.SZAMLASZAM"),
         {ugyfelId});
  tetelek(q, QStringLiteral("Számlák kintlévősége:"), QStringLiteral("SZAMLASZAM"), QStringLiteral("CALCKINTLEVOSEG"),
          lista, osszesen);
  // A request counts with its full amount as long as its STATUSZ is null.
  q.Open(QStringLiteral("select d.ID, d.DEVIZANEM, d.ARFOLYAM, d.FIZETENDO, d.ESEDEKESSEG, de.TIZEDESVEG "
                        "from DIJBEKERO d, DEVIZANEM de where de.MEGNEVEZES = d.DEVIZANEM and d.FIZETENDO > 0 "
                        "and d.STATUSZ is null and d.UGYFELID = ? and d.ID <> ? order by d.ID"),
         {ugyfelId, kihagyottDijbekeroId});
  tetelek(q, QStringLiteral("Rendezetlen díjbekérők sorszáma:"), QStringLiteral("ID"), QStringLiteral("FIZETENDO"),
          lista, osszesen);
  if (lista.isEmpty())
    return;
  const TMainFormAdatok& f = Foablak();
  FigyelmeztetoUzenet(QStringLiteral("Figyelem! Az ügyfélnek ") +
                      SzamFormazas(osszesen, static_cast<quint8>(f.FoDevizaVegTizedes)) + QLatin1Char(' ') +
                      f.FoDevizanem + QStringLiteral(" kintlévősége van!") + kCR + lista);
}
