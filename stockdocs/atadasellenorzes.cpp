// The checks of a transfer before its preparation and before each save
// attempt. The checks against other workstations' data bind inside the
// attempt's transaction (atadasmentes.cpp).
#include <QDate>
#include <QStringList>

#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/munkafejellenorzo.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/atadas.h"

namespace {

// Three groups of checks over the one-row work header tempatadas. Each stops at its first refusal,
// returned through allj with the field that is to take the focus, so the order of the tests
// decides which message the user meets first.
class AtadasEllenorzo : TMunkaFejEllenorzo<TAtadasMezo> {
 public:
  AtadasEllenorzo(TAtadas& a, TAtadasFokusz& f) : TMunkaFejEllenorzo(QStringLiteral("tempatadas"), f), m_a(a) {}

  bool elsoSzakasz();
  bool mindenSzakaszban();
  bool mentesiSzabalyok();

 private:
  bool raktarak();
  bool foglalasok();
  int forras() const { return m_fej.AsInteger(QStringLiteral("FORRASRAKTAR")); }

  TAtadas& m_a;
};

// Both choices are tested before they are compared: with neither warehouse chosen the ids are 0
// and 0, and the user is asked for the source instead of being told that the two are the same.
bool AtadasEllenorzo::raktarak() {
  const int cel = m_fej.AsInteger(QStringLiteral("CELRAKTAR"));
  if (forras() < 1)
    return allj(QStringLiteral("Kérem, válassza ki az árukiadó raktárt!"), TAtadasMezo::ForrasRaktar);
  if (cel < 1)
    return allj(QStringLiteral("Kérem, válassza ki a bevételező raktárt!"), TAtadasMezo::CelRaktar);
  if (forras() == cel)
    return allj(QStringLiteral("Átadás esetén az árukiadó- és a bevételező raktár nem lehet ugyanaz!"),
                TAtadasMezo::CelRaktar);
  return true;
}

bool AtadasEllenorzo::elsoSzakasz() {
  // The reference is put on one line and trimmed in the work header itself, so what is saved later
  // is the cleaned text, not the text as typed.
  fejIras(QStringLiteral("HIVATKOZASISZAM = ?"), {SortoresekSzokozre(s("HIVATKOZASISZAM")).trimmed()});
  if (s("KIALLITONEV").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a kiállító neve!"), TAtadasMezo::KiallitoNev);
  if (s("KIALLITOADATOK").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányoznak a kiállító adatai!"), TAtadasMezo::KiallitoAdatok);
  if (!raktarak())
    return false;
  // The note is stored as RTF, so its lines are counted after conversion to plain text; 20 lines
  // pass, 21 are refused.
  if (SorokSzama(RTFbolSimaSzoveg(s("FELSOMEGJEGYZES"))) > 20)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\r"
                               "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett az alsó "
                               "megjegyzés rovatot!"),
                TAtadasMezo::FelsoMegjegyzes);
  Lekerdezes q(MainConnection);
  // Only rows of the source warehouse count, so a mirror row of the target can neither stand in
  // for a missing line nor double the total. The coalesce gives 0 for the sums of an empty table.
  q.Open(QStringLiteral("select count(*) as db, coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa "
                        "from tempatadasbiztetel where raktarid = ?"),
         {forras()});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return allj(QStringLiteral("Kérem, adjon meg legalább egy terméket az átadáshoz!"), TAtadasMezo::Tetelek);
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(s("TIZEDESBEALLITASOK"), menny, ear, resz, veg);
  // Net and VAT are rounded one by one before adding, as elokeszites does for the stored gross.
  // The limit itself is refused: 60 000 000 000 net with 40 000 000 000 VAT gives exactly 100 000
  // 000 000 and stops. The absolute value holds large negative totals to the same limit.
  if (qAbs(KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg) +
           KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), TAtadasMezo::Tetelek);
  q.Close();
  Lekerdezes tetelek(MainConnection);
  // The query stays open after the check, because on a refusal the line to focus is read from the
  // row it then stands on.
  tetelek.Open(QStringLiteral("select ID from tempatadasbiztetel order by ID"));
  if (!SzavatossagMegadvaEllenorzes(AtadasTetelMunkaTabla, &tetelek, QStringLiteral("W")))
    return allj(QString(), TAtadasMezo::Tetelek, tetelek.AsInteger(QStringLiteral("ID")));
  return true;
}

bool AtadasEllenorzo::mindenSzakaszban() {
  // A group deleted by someone else in the meantime is dropped silently: CSOPORT1 = 7 with no row
  // 7 in CSOPORTOK becomes 0, and a null becomes 0 too. It runs in each phase, as the group can
  // vanish between two of them.
  fejIras(QStringLiteral("CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not exists "
                         "(select 1 from CSOPORTOK c where c.ID = tempatadas.CSOPORT1))"));
  if (m_fej.AsDateTime(QStringLiteral("KELT")).date() > QDate::currentDate())
    return allj(QStringLiteral("A bizonylat kelte nem lehet későbbi a mai napnál!"), TAtadasMezo::Kelt);
  return true;
}

// The products whose reservations the stock after the transfer will not
// cover, in the source or the target warehouse: a question, No fails.
bool AtadasEllenorzo::foglalasok() {
  if (!KeszletFoglalasErintett(QStringLiteral("W"), m_a.BizonylatID, AtadasTetelMunkaTabla, false))
    return true;
  QStringList lista;
  Lekerdezes q(MainConnection);
  // The source loses the quantity and the target gains it. With stock 10, quantity 4 and 7
  // reserved, the source gives 10 - 4 - 7 = -1 and is listed, while the target gives 10 + 4 - 7 =
  // 7 and is not. Rounding to 6 decimals keeps a tiny residue from counting as a shortage. The
  // name comes from the product's first line in the transfer, or from the stock query when it has
  // no line there.
  for (q.Open(QStringLiteral("select coalesce((select tmp.TERMEKNEV from tempatadasbiztetel tmp where tmp.TERMEKID = "
                             "e.termekid order by tmp.ID limit 1), e.termeknev) as nev, e.megnevezes from (") +
                  KeszletElegendosegSQL(QStringLiteral("W"), m_a.BizonylatID, m_a.Modositas(), AtadasTetelMunkaTabla,
                                        true, 0, QString()) +
                  QStringLiteral(") e where e.foglalt > 0 and round((e.keszlet + case when e.raktarid = ? then -1 else "
                                 "1 end * coalesce(e.summennyiseg, 0) - e.foglalt)::numeric, 6) < 0 order by 1, 2"),
              {forras()});
       !q.Eof(); q.Next())
    lista << q.AsString(QStringLiteral("nev")) + QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) +
                 QLatin1Char(')');
  q.Close();
  if (lista.isEmpty())
    return true;
  if (IgenNemKerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                        lista.join(QLatin1Char('\r')) + QStringLiteral("\r\rBiztosan folytatja?"),
                    QStringLiteral("Figyelmeztetés")))
    return true;
  return allj(QString(), TAtadasMezo::Tetelek);
}

bool AtadasEllenorzo::mentesiSzabalyok() {
  const QString forrasSorok = QStringLiteral("bt.raktarid=") + QString::number(forras());
  // Two passes over the source rows, with lot off and then on. A nonzero result is taken as the id
  // of the faulty line and ends the checks, so the reservation question is put only when both
  // passes succeed.
  for (const bool lot : {false, true}) {
    const int hibas =
        GyariszamLOTEllenorzes(AtadasTetelMunkaTabla, nullptr, forrasSorok, QStringLiteral("W"), m_a.BizonylatID, lot);
    if (hibas != 0)
      return allj(QString(), TAtadasMezo::Tetelek, hibas);
  }
  return foglalasok();
}

}  // namespace

// Phase 0 runs the field checks, phase 1 the serial number, lot and reservation rules, and each
// phase ends with the group and date check; any other phase runs that last check alone. The focus
// is reset first so that no field from an earlier run is left in it.
bool AtadasEllenorzesok(TAtadas& a, int fazis, TAtadasFokusz& fokusz) {
  fokusz = TAtadasFokusz();
  AtadasEllenorzo e(a, fokusz);
  if (fazis == 0)
    return e.elsoSzakasz() && e.mindenSzakaszban();
  if (fazis == 1 && !e.mentesiSzabalyok())
    return false;
  return e.mindenSzakaszban();
}
