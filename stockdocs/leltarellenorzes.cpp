// The checks of a stock correction before its preparation and before each
// save attempt. The checks against other workstations' data bind inside
// the attempt's transaction (leltarmentes.cpp).
#include <QDate>
#include <QStringList>

#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/munkafejellenorzo.h"
#include "common/szavatossag.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/leltar.h"

namespace {

class LeltarEllenorzo : TMunkaFejEllenorzo<TLeltarMezo> {
 public:
  LeltarEllenorzo(TLeltar& l, TLeltarFokusz& f) : TMunkaFejEllenorzo(QStringLiteral("templeltarfej"), f), m_l(l) {}

  bool elsoSzakasz();
  bool mindenSzakaszban();
  bool mentesiSzabalyok();

 private:
  bool foglalasok();
  TLeltar& m_l;
};

bool LeltarEllenorzo::elsoSzakasz() {
  fejIras(QStringLiteral("CIM = ?"), {SortoresekSzokozre(s("CIM")).trimmed()});
  if (m_fej.IsNull(QStringLiteral("KELT")))
    return allj(QStringLiteral("Kérem, adja meg a korrekció dátumát!"), TLeltarMezo::Kelt);
  if (s("CIM").isEmpty())
    return allj(QStringLiteral("Kérem, adjon egy megnevezést a leltárkorrekciónak (pl. havi leltár)!"),
                TLeltarMezo::Cim);
  if (!SorVan(QStringLiteral("select 1 from templeltartetel")))
    return allj(QStringLiteral("Kérem, rögzítsen legalább egy tételt a leltárkorrekcióhoz!"), TLeltarMezo::Tetelek);
  Lekerdezes tetelek(MainConnection);
  tetelek.Open(QStringLiteral("select ID from templeltartetel order by ID"));
  if (!SzavatossagMegadvaEllenorzes(LeltarTetelMunkaTabla, &tetelek, QStringLiteral("L")))
    return allj(QString(), TLeltarMezo::Tetelek, tetelek.AsInteger(QStringLiteral("ID")));
  return true;
}

bool LeltarEllenorzo::mindenSzakaszban() {
  if (m_fej.AsDateTime(QStringLiteral("KELT")).date() > QDate::currentDate())
    return allj(QStringLiteral("A korrekció dátuma nem lehet későbbi a mai napnál!"), TLeltarMezo::Kelt);
  return true;
}

// The products whose reservations the stock after the correction will not
// cover: a question, No fails.
bool LeltarEllenorzo::foglalasok() {
  if (!KeszletFoglalasErintett(QStringLiteral("L"), m_l.BizonylatID, LeltarTetelMunkaTabla, false) ||
      MunkaFoglalasHianyKerdes(QStringLiteral("L"), m_l.BizonylatID, m_l.Modositas(), LeltarTetelMunkaTabla, 0, true))
    return true;
  return allj(QString(), TLeltarMezo::Tetelek);
}

bool LeltarEllenorzo::mentesiSzabalyok() {
  Lekerdezes tetelek(MainConnection);
  tetelek.Open(QStringLiteral("select ID from templeltartetel order by ID"));
  for (const bool lot : {false, true}) {
    const int hibas =
        GyariszamLOTEllenorzes(LeltarTetelMunkaTabla, &tetelek, QString(), QStringLiteral("L"), m_l.BizonylatID, lot);
    if (hibas != 0)
      return allj(QString(), TLeltarMezo::Tetelek, hibas);
  }
  return foglalasok();
}

}  // namespace

bool LeltarEllenorzesok(TLeltar& l, int fazis, TLeltarFokusz& fokusz) {
  fokusz = TLeltarFokusz();
  LeltarEllenorzo e(l, fokusz);
  if (fazis == 0)
    return e.elsoSzakasz() && e.mindenSzakaszban();
  if (fazis == 1 && !e.mentesiSzabalyok())
    return false;
  return e.mindenSzakaszban();
}
