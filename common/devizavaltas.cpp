/*
 * Recalculates the lines of a working table with an exchange factor, and writes them back in one
 * unit of work. Each row is read with its VAT rate, converted in memory by the rule of its table
 * type, and collected; writing starts only when all rows have been converted. The converter
 * returns bare numbers, so their order has to agree with the column list chosen for the same table
 * type.
 */
#include "common/devizavaltas.h"

#include <QStringList>
#include <QVariantList>
#include <cmath>

#include "common/keszlet.h"
#include "common/munkatablairas.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"

namespace {

// The order is that of the values Atvaltas::sor returns for unit-price lines; a change in one
// needs the same change in the other, and likewise for the list below.
const QStringList kEgysegarasOszlopok = {
    QStringLiteral("ORIGEGYSEGARNETTO"), QStringLiteral("ORIGEGYSEGARBRUTTO"), QStringLiteral("EGYSEGARNETTO"),
    QStringLiteral("NETTO"),  QStringLiteral("AFA"), QStringLiteral("BRUTTO"), QStringLiteral("EGYSEGARBRUTTO")};
const QStringList kBejovoOszlopok = {QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"),
                                     QStringLiteral("EGYSEGARNETTO"), QStringLiteral("EGYSEGARBRUTTO")};

struct Atvaltas {
  bool bejovo;
  quint8 egysegar;
  quint8 osszeg;
  double szorzo;

  // The new values of the line in the order of its columns; empty when the
  // line cannot be converted.
  QList<double> sor(const Lekerdezes& q) const {
    const double mennyiseg = q.AsFloat(QStringLiteral("MENNYISEG"));
    // The quantity is a divisor in both branches, so zero, infinity and NaN are turned away here.
    if (mennyiseg == 0 || !std::isfinite(mennyiseg))
      return {};
    const double kulcs = q.AsFloat(QStringLiteral("TMPAFASZAZALEK"));
    if (bejovo) {
      // The converted net is rounded first and the VAT is taken from the rounded value, so net
      // plus VAT equals the gross on the line. 10000 times 0.0025 gives 25 net; with 10 percent
      // VAT the gross is 27.5, and a quantity of 2 gives unit prices of 12.5 and 13.75.
      const double netto = KerekitesTizedesre(szorzo * q.AsFloat(QStringLiteral("NETTO")), osszeg);
      const double afa = SzazalekErtek(netto, kulcs, osszeg);
      return {netto, afa, netto + afa, netto / mennyiseg, (netto + afa) / mennyiseg};
    }
    const double orig = KerekitesTizedesre(q.AsFloat(QStringLiteral("ORIGEGYSEGARNETTO")) * szorzo, egysegar);
    const double origBrutto = KerekitesTizedesre(orig + SzazalekErtek(orig, kulcs, egysegar), egysegar);
    const double kedvezmeny = q.AsFloat(QStringLiteral("KEDVEZMENY"));
    // Each step starts from the rounded result of the one before: a list price of 10 with a 15
    // percent discount gives 8.5, and 3 pieces give 25.5 net.
    const double egysegarNetto = KerekitesTizedesre(orig - kedvezmeny / 100 * orig, egysegar);
    const double netto = KerekitesTizedesre(egysegarNetto * mennyiseg, osszeg);
    const double afa = SzazalekErtek(netto, kulcs, osszeg);
    return {orig, origBrutto, egysegarNetto, netto, afa, netto + afa, (netto + afa) / mennyiseg};
  }
};

}  // namespace

bool TetelekDevizaAtvaltasa(const QString& tetelTabla, const QString& munkaTabla, quint8 egysegarTizedes,
                            double szorzo, quint8 osszegTizedes) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  const Atvaltas atvaltas{tetelTabla.toUpper() == QLatin1String("BEJOVOSZAMLATETEL"), egysegarTizedes, osszegTizedes,
                          szorzo};
  const QStringList& oszlopok = atvaltas.bejovo ? kBejovoOszlopok : kEgysegarasOszlopok;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    QList<QVariantList> sorok;
    // The rate comes from a subquery and not from a join, so a line whose AFAKOD has no match is
    // still returned and not silently left out.
    q.Open(QStringLiteral("select tmp.*, (select a.KULCS from AFAKULCS a where a.ID = tmp.AFAKOD) as TMPAFASZAZALEK "
                          "from ") +
           tabla + QStringLiteral(" tmp order by tmp.ID"));
    for (; !q.Eof(); q.Next()) {
      const QList<double> ertekek = atvaltas.sor(q);
      // The exception leaves the work unit and makes it fail, which is how one bad line stops the
      // conversion of all.
      if (ertekek.isEmpty())
        throw AdatbazisHiba(QStringLiteral("A tétel mennyisége 0."), QString(), false);
      // The ID goes first, followed by the new values in the order of oszlopok.
      QVariantList sor{q.AsInteger(QStringLiteral("ID"))};
      for (double e : ertekek)
        sor << e;
      sorok << sor;
    }
    q.Close();
    MunkaTablaSorokIrasa(q, tabla, oszlopok, sorok);
  });
  if (!sikerult)
    FigyelmeztetoUzenet(QStringLiteral("A tételek automatikus átváltása nem sikerült! Kézi átváltás szükséges!"));
  return sikerult;
}
