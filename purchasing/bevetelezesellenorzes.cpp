// The checks of a goods receipt before its preparation and before each save
// attempt. The checks against other workstations' data bind inside the
// attempt's transaction (bevetelezesmentes.cpp).
#include <QDate>
#include <QStringList>

#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/munkafejellenorzo.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bevetelezes.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// A check stops at its first refusal, so the order of the tests decides which message the user
// gets and which control receives the focus. The checker holds the receipt and the focus result by
// reference and is meant for a single call of BevetelezesEllenorzesok.
class BevetelezesEllenorzo : TMunkaFejEllenorzo<TBevetelezesMezo> {
 public:
  BevetelezesEllenorzo(TBevetelezes& b, TBevetelezesFokusz& f)
      : TMunkaFejEllenorzo(QStringLiteral("tempbevetbizonylat"), f), m_b(b) {}

  bool elsoSzakasz();
  bool mindenSzakaszban();
  bool mentesiSzabalyok();

 private:
  bool foglalasok();

  TBevetelezes& m_b;
};

bool BevetelezesEllenorzo::elsoSzakasz() {
  // Runs before the tests, so the reference number stays cleaned to one trimmed line even when a
  // later test refuses.
  fejIras(QStringLiteral("HIVATKOZASISZAM = ?"), {SortoresekSzokozre(s("HIVATKOZASISZAM")).trimmed()});
  if (s("KIALLITONEV").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a kiállító neve!"), TBevetelezesMezo::KiallitoNev);
  // A receipt without a partner is allowed as long as both texts are blank. A typed name with
  // UGYFELID 0 is refused, because the text would belong to no registered partner.
  const bool partnerAdat = !s("UGYFELNEV").trimmed().isEmpty() || !s("UGYFELADATOK").trimmed().isEmpty();
  if (partnerAdat && m_fej.AsInteger(QStringLiteral("UGYFELID")) <= 0)
    return allj(QStringLiteral("Kérem, válasszon ki egy partnert!"), TBevetelezesMezo::UgyfelNev);
  // Twelve lines still pass, the thirteenth refuses.
  if (SorokSzama(s("UGYFELADATOK")) > 12)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból "
                               "állhatnak!"),
                TBevetelezesMezo::UgyfelAdatok);
  // The note is turned into plain text first, so that RTF codes do not count as lines.
  if (SorokSzama(RTFbolSimaSzoveg(s("FELSOMEGJEGYZES"))) > 20)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\r"
                               "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett az alsó "
                               "megjegyzés rovatot!"),
                TBevetelezesMezo::FelsoMegjegyzes);
  Lekerdezes q(MainConnection);
  // The aggregate returns one row even for an empty table, and coalesce turns its null sums into
  // 0.
  q.Open(QStringLiteral("select count(*) as db, coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa "
                        "from tempbevetbiztetel"));
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return allj(QStringLiteral("Kérem, rögzítsen legalább egy tételt a bevételezéshez!"), TBevetelezesMezo::Tetelek);
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(s("TIZEDESBEALLITASOK"), menny, ear, resz, veg);
  // Net and VAT are rounded separately and then added, the same way fejElokeszites forms the
  // gross. Net 80,000,000,000 with VAT 21,600,000,000 gives 101,600,000,000 and is refused; qAbs
  // applies the limit to negative totals too.
  if (qAbs(KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg) +
           KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), TBevetelezesMezo::Tetelek);
  q.Close();
  Lekerdezes tetelek(MainConnection);
  tetelek.Open(QStringLiteral("select ID from tempbevetbiztetel order by ID"));
  // After a refusal the ID is read from the row on which the check left the query, so the query
  // must stay open until then.
  if (!SzavatossagMegadvaEllenorzes(BevetelezesTetelMunkaTabla, &tetelek, QStringLiteral("+")))
    return allj(QString(), TBevetelezesMezo::Tetelek, tetelek.AsInteger(QStringLiteral("ID")));
  return true;
}

bool BevetelezesEllenorzo::mindenSzakaszban() {
  // The text brings its own where clause. A null group becomes 0, and so does an id no longer
  // found in CSOPORTOK; a group of 0 is left alone.
  fejIras(QStringLiteral("CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not exists "
                         "(select 1 from CSOPORTOK c where c.ID = tempbevetbizonylat.CSOPORT1))"));
  // Only the date parts are compared, so today passes whatever the time.
  if (m_fej.AsDateTime(QStringLiteral("KELT")).date() > QDate::currentDate())
    return allj(QStringLiteral("A bizonylat kelte nem lehet későbbi a mai napnál!"), TBevetelezesMezo::Kelt);
  return true;
}

// The products whose reservations the stock with the receipt will not
// cover: a question, No fails.
bool BevetelezesEllenorzo::foglalasok() {
  // Spares the larger stock query when no reservation is touched.
  if (!KeszletFoglalasErintett(QStringLiteral("+"), m_b.BizonylatID, BevetelezesTetelMunkaTabla, false))
    return true;
  const bool tobbRaktar = TobbRaktarVan(true);
  QStringList lista;
  Lekerdezes q(MainConnection);
  // Lists rows where stock plus receipt minus reservation is negative: 5 + 3 - 10 = -2 is listed.
  // Rounding to six decimals keeps a remainder such as -0.0000001 out. The name comes from the
  // product's first line on the receipt, or from the stock query when the product has no line
  // there.
  for (q.Open(QStringLiteral("select coalesce((select tmp.TERMEKNEV from tempbevetbiztetel tmp where tmp.TERMEKID = "
                             "e.termekid order by tmp.ID limit 1), e.termeknev) as nev, e.megnevezes from (") +
              KeszletElegendosegSQL(QStringLiteral("+"), m_b.BizonylatID, m_b.Modositas(), BevetelezesTetelMunkaTabla,
                                    true, 0, QString()) +
              QStringLiteral(") e where e.foglalt > 0 and round((e.keszlet + coalesce(e.summennyiseg, 0) - e.foglalt)"
                             "::numeric, 6) < 0 order by 1, 2"));
       !q.Eof(); q.Next())
    lista << q.AsString(QStringLiteral("nev")) +
                 (tobbRaktar ? QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) + QLatin1Char(')')
                             : QString());
  q.Close();
  if (lista.isEmpty())
    return true;
  if (IgenNemKerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                        lista.join(QLatin1Char('\r')) + QStringLiteral("\r\rBiztosan folytatja?"),
                    kFigyelmeztetes))
    return true;
  // The question has already told the reason, so the refusal carries no text.
  return allj(QString(), TBevetelezesMezo::Tetelek);
}

bool BevetelezesEllenorzo::mentesiSzabalyok() {
  // Two passes over the lines, the second with the lot flag set. A nonzero result is passed on as
  // the id of the line to focus, and the reservation question is reached only when both passes
  // return 0.
  for (const bool lot : {false, true}) {
    const int hibas = GyariszamLOTEllenorzes(BevetelezesTetelMunkaTabla, nullptr, QString(), QStringLiteral("+"),
                                             m_b.BizonylatID, lot);
    if (hibas != 0)
      return allj(QString(), TBevetelezesMezo::Tetelek, hibas);
  }
  return foglalasok();
}

}  // namespace

// Phase 0 runs the full first section, phase 1 the serial number, lot and reservation rules, and
// any later phase only the checks common to all. The reservation question is therefore not
// repeated in later phases.
bool BevetelezesEllenorzesok(TBevetelezes& b, int fazis, TBevetelezesFokusz& fokusz) {
  fokusz = TBevetelezesFokusz();
  BevetelezesEllenorzo e(b, fokusz);
  if (fazis == 0)
    return e.elsoSzakasz() && e.mindenSzakaszban();
  if (fazis == 1 && !e.mentesiSzabalyok())
    return false;
  return e.mindenSzakaszban();
}
