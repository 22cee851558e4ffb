// The lines of an order as a whole: the currency change that converts them
// and the deposit-fee lines.
#include "common/betetdij.h"
#include "common/beallitasok.h"
#include "common/devizavaltas.h"
#include "common/kozos.h"
#include "documents/arfolyammegad.h"
#include "documents/szamladeviza.h"
#include "orders/megrendeles.h"
#include "session/foablakadatok.h"

bool MegrendelesDevizaValtas(const QString& regi, const QString& uj) {
  if (uj.compare(regi, Qt::CaseInsensitive) != 0 && MegrendelesTetelSzam() > 0) {
    TArfolyammegadForm ablak;
    ablak.ArfolyamDatumMod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
    ablak.ArfolyamDatum = MegrendelesFejErtek(QStringLiteral("KELT")).toDate();
    ablak.RegiDevizanem = regi;
    ablak.UjDevizanem = uj;
    // Cancelled, or a rate of 0: the lines and the currency stay as they were.
    if (!AtvaltasiSzorzoBekerese(ablak) || !(ablak.AtvaltasiSzorzo > 0))
      return false;
    const TSzamlaTizedesek t = SzamlaTizedesek(uj);
    if (!TetelekDevizaAtvaltasa(QStringLiteral("MEGRENDELESTETEL"), MegrendelesTetelMunkaTabla, t.Egysegar,
                                ablak.AtvaltasiSzorzo, t.Resz))
      return false;
  }
  MegrendelesFejIras(QStringLiteral("DEVIZANEM"), uj);
  MegrendelesTizedesekBeallitasa(uj);
  return true;
}

QString MegrendelesBetetdijMod() { return BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")); }

bool MegrendelesBetetdijTetelek(int termekId) {
  const QString mod = MegrendelesBetetdijMod();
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
