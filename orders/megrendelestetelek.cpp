// The lines of an order as a whole: the currency change that converts them
// and the deposit-fee lines.
#include "common/betetdij.h"
#include "common/beallitasok.h"
#include "common/devizavaltas.h"
#include "common/kozos.h"
#include "documents/arfolyammegad.h"
#include "documents/szamladeviza.h"
#include "orders/megrendeles.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

// True means the caller may go on to write the new currency, and that includes the case where
// nothing had to be converted; false means the working tables still hold the old one.
bool RendelesTetelekAtvaltasa(const QString& fajta, const QString& regi, const QString& uj) {
  const TKiallitasMentesLeiras& l = RendelesMentesLeiras(fajta);
  Lekerdezes q(MainConnection);
  // One select brings both the order date and the number of lines, so the date for the rate and
  // the test for lines come from the same header row.
  q.Open(QStringLiteral("select KELT, (select count(*) from ") + l.TetelMunkaTabla +
         QStringLiteral(") as tetelek from ") + l.FejMunkaTabla);
  const QDate kelt = q.AsDateTime(QStringLiteral("KELT")).date();
  const bool tetelek = q.AsInteger(QStringLiteral("tetelek")) > 0;
  q.Close();
  // A change from "huf" to "HUF", or any change on an order without lines, ends here without
  // asking for a rate.
  if (uj.compare(regi, Qt::CaseInsensitive) == 0 || !tetelek)
    return true;
  // Cancelled, or a rate of 0: the lines and the currency stay as they were.
  const double szorzo = AtvaltasiSzorzoDatumra(regi, uj, kelt);
  // Written as a negated comparison so that a NaN multiplier is refused along with zero and
  // negative ones.
  if (!(szorzo > 0))
    return false;
  const TSzamlaTizedesek t = SzamlaTizedesek(uj);
  // For "V" the two names come out as "MEGRENDELESTETEL" and "#tempmegrendelestetel"; the decimals
  // are those of the new currency.
  return TetelekDevizaAtvaltasa(l.Tabla.toUpper() + QStringLiteral("TETEL"), QLatin1Char('#') + l.TetelMunkaTabla,
                                t.Egysegar, szorzo, t.Resz);
}

bool MegrendelesDevizaValtas(const QString& regi, const QString& uj) {
  // The lines go first: the header takes the new currency only after they succeeded, so a refusal
  // cannot leave old amounts under a new currency.
  if (!RendelesTetelekAtvaltasa(QStringLiteral("V"), regi, uj))
    return false;
  MegrendelesFejIras(QStringLiteral("DEVIZANEM"), uj);
  MegrendelesTizedesekBeallitasa(uj);
  return true;
}

QString MegrendelesBetetdijMod() { return BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")); }

bool MegrendelesBetetdijTetelek(int termekId) {
  const QString mod = MegrendelesBetetdijMod();
  // Mode "0", also the default when the setting is absent, switches the deposit lines off; a
  // header in another currency than forint gets none either.
  if (mod == QLatin1String("0") || !DevizanemForint(MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString()))
    return false;
  TBetetdijTetelek p;
  p.mod = mod;
  p.tabla = MegrendelesTetelMunkaTabla;
  p.fejTipus = QStringLiteral("M");
  p.hozzaadottTermekId = termekId;
  p.egysegarTizedes = quint8(Foablak().FoDevizaEgysegarTizedes);
  p.sorTizedes = quint8(Foablak().FoDevizaReszTizedes);
  return BetetdijTetelekHozzaadasa(p);
}
