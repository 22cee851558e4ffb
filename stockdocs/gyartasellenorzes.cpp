// The checks of a production document before its preparation and before
// each save attempt. The checks against other workstations' data bind
// inside the attempt's transaction (gyartasmentes.cpp).
#include <QDate>
#include <QStringList>
#include <cmath>

#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/munkafejellenorzo.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "stockdocs/gyartas.h"

namespace {

// The checks stop at the first failure: allj takes the message, the field to focus and, where a
// line is at fault, its id, and its result is returned as the failure. m_fej stands for the
// working header, so the checks see what the editing has written there, not the stored document.
class GyartasEllenorzo : TMunkaFejEllenorzo<TGyartasMezo> {
 public:
  GyartasEllenorzo(TGyartas& g, TGyartasFokusz& f)
      : TMunkaFejEllenorzo(QStringLiteral("tempgyartasbizonylat"), f), m_g(g) {}

  bool elsoSzakasz();
  bool mindenSzakaszban();
  bool mentesiSzabalyok();

 private:
  bool termekSor();
  bool szavatossag();
  bool szetszerelesKeszlet();
  bool osszetevok();
  bool foglalasok();
  bool termekJelzo(const char* oszlop) const;
  double mennyiseg() const { return m_fej.AsFloat(QStringLiteral("MENNYISEG")); }

  TGyartas& m_g;
};

bool GyartasEllenorzo::termekJelzo(const char* oszlop) const {
  // oszlop is pasted into the statement, so it has to be a column name from the code. The flag
  // comes from the product's current record, not from the header; a product that is gone counts as
  // not flagged.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + QString::fromLatin1(oszlop) + QStringLiteral(" as j from TERMEK where ID = ?"),
         {m_fej.AsInteger(QStringLiteral("TERMEKID"))});
  return !q.Eof() && q.AsString(QStringLiteral("j")) == QLatin1String("T");
}

bool GyartasEllenorzo::termekSor() {
  // Product, warehouse and quantity are tested first, as the stock and component checks after them
  // rely on these.
  if (m_fej.AsInteger(QStringLiteral("TERMEKID")) == 0)
    return allj(QStringLiteral("Kérem, válasszon ki egy terméket!"), TGyartasMezo::Termek);
  if (m_fej.AsInteger(QStringLiteral("RAKTARID")) <= 0)
    return allj(QStringLiteral("Kérem, válasszon ki egy raktárat!"), TGyartasMezo::Raktar);
  if (mennyiseg() <= 0)
    return allj(QStringLiteral("A mennyiség nem lehet 0 vagy negatív szám!"), TGyartasMezo::Mennyiseg);
  return true;
}

// The product's expiry date: given, confirmed, and not past on a new
// assembly unless the user insists.
bool GyartasEllenorzo::szavatossag() {
  if (!termekJelzo("SZAVATOSSAG"))
    return true;
  const QDate datum = m_fej.AsDateTime(QStringLiteral("SZAVATOSSAGIDO")).date();
  if (!datum.isValid())
    return allj(QStringLiteral("Kérem, adja meg a szavatossági időt!"), TGyartasMezo::Szavatossag);
  // The LOT is handed over only when the product is LOT-tracked, so a leftover identifier does not
  // enter the expiry check.
  const QString lot = termekJelzo("LOTKEZELES") ? s("LOTAZONOSITO") : QString();
  // A result of 2 is the one that stops here; other values go on to the next test.
  if (SzavatossagiIdoEllenorzes(m_fej.AsInteger(QStringLiteral("TERMEKID")), lot, true, datum, !m_g.Szetszereles()) == 2)
    return allj(QString(), TGyartasMezo::Szavatossag);
  // Today's date still passes, since the comparison is strict. No is the default button, so a
  // hasty Enter does not accept an expired date.
  if (!m_g.Modositas() && !m_g.Szetszereles() && datum < QDate::currentDate() &&
      Kerdes(QStringLiteral("Biztos benne, hogy lejárt szavatossági időt szeretne megadni?"), QStringLiteral("Figyelem"),
             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return allj(QString(), TGyartasMezo::Szavatossag);
  return true;
}

// A disassembly of a new document takes no more than the stock where the
// company forbids negative stock.
bool GyartasEllenorzo::szetszerelesKeszlet() {
  if (!m_g.Szetszereles() || m_g.Modositas() ||
      BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) != QLatin1String("1"))
    return true;
  const double keszlet = GyartasKeszlet();
  // Rounding to 6 decimals removes binary residue: 0.3 minus a quantity held as
  // 0.30000000000000004 is a tiny negative number and has to count as 0, not as a shortage.
  if (KerekitesTizedesre(keszlet - mennyiseg(), 6) >= 0)
    return true;
  if (keszlet != 0)
    return allj(QStringLiteral("A maximum kiadható mennyiség: ") +
                    SzamFormazas(keszlet, quint8(TizedesjegyekSzama(15, keszlet))) + QLatin1Char(' ') + s("MEE"),
                TGyartasMezo::Mennyiseg);
  return allj(QStringLiteral("Ez a termék nem rendelkezik kiadható készlettel!"), TGyartasMezo::Mennyiseg);
}

bool GyartasEllenorzo::osszetevok() {
  // One query brings the count, the sums and the lowest id of a line at fault of either sort, so
  // the focus can go to that line. It belongs to the stage before the preparation: afterwards the
  // product row is among the lines and the test on the own product would stop the document.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db, coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa, "
                        "(select min(ID) from tempgyartasbiztetel where TERMEKID = ?) as sajat, (select min(ID) from "
                        "tempgyartasbiztetel where MENNYISEG <= 0) as nulla from tempgyartasbiztetel"),
         {m_fej.AsInteger(QStringLiteral("TERMEKID"))});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return allj(m_g.Szetszereles()
                    ? QStringLiteral("Kérem, adjon meg legalább egy összetevőt!")
                    : QStringLiteral("Kérem, adjon meg legalább egy összetevőt!\r(Összetevők nélküli termékek "
                                     "készletre vételéhez használja a Bevételezés menüpontot!)"),
                TGyartasMezo::Tetelek);
  // min(ID) over no rows is null, which here means that no line is at fault.
  if (!q.Ertek(QStringLiteral("sajat")).isNull())
    return allj(QStringLiteral("A termék nem lehet saját maga összetevője!"), TGyartasMezo::Tetelek,
                q.AsInteger(QStringLiteral("sajat")));
  if (!q.Ertek(QStringLiteral("nulla")).isNull())
    return allj(QStringLiteral("Az összetevő mennyisége nem lehet 0 vagy negatív szám!"), TGyartasMezo::Tetelek,
                q.AsInteger(QStringLiteral("nulla")));
  quint8 menny = 0, ear = 0, resz = 0, veg = 0;
  TizedesBeallitasokBontasa(s("TIZEDESBEALLITASOK"), menny, ear, resz, veg);
  // Net and VAT are rounded apart with the total's decimals and then added. The limit itself is
  // refused: 99999999999 passes, 100000000000 does not.
  if (qAbs(KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg) +
           KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), TGyartasMezo::Tetelek);
  return true;
}

bool GyartasEllenorzo::elsoSzakasz() {
  // Tidies the texts before the tests below, and stores an empty LOT as null.
  fejIras(QStringLiteral("TERMEKNEV = ?, HIVATKOZASISZAM = ?, LOTAZONOSITO = nullif(?, '')"),
          {SortoresekSzokozre(s("TERMEKNEV")).trimmed(), SortoresekSzokozre(s("HIVATKOZASISZAM")).trimmed(),
           SortoresekSzokozre(s("LOTAZONOSITO")).trimmed()});
  if (s("KIALLITONEV").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a kiállító neve!"), TGyartasMezo::KiallitoNev);
  if (!termekSor() || !szavatossag())
    return false;
  const QString gyariszamok = s("GYARISZAM");
  // Compared only above a quantity of 1 and when numbers were given. A fraction counts as a
  // further piece, so 2.5 needs 3 numbers.
  if (termekJelzo("GYARISZAMOS") && qAbs(mennyiseg()) > 1 && SorokSzama(gyariszamok) > 0 &&
      SorokSzama(gyariszamok) != int(std::ceil(qAbs(mennyiseg()))))
    return allj(QStringLiteral("A mennyiség nem egyezik a gyári számok darabszámával!"), TGyartasMezo::Gyariszam);
  if (!szetszerelesKeszlet())
    return false;
  // Counted in the plain text, because line breaks in RTF source are not those of the finished
  // note. Exactly 20 lines still pass.
  if (SorokSzama(RTFbolSimaSzoveg(s("FELSOMEGJEGYZES"))) > 20)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\r"
                               "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett az alsó "
                               "megjegyzés rovatot!"),
                TGyartasMezo::FelsoMegjegyzes);
  return osszetevok();
}

bool GyartasEllenorzo::mindenSzakaszban() {
  // The text carries its own where clause, which limits the update to a null group or one no
  // longer in CSOPORTOK; such a document goes on without a group. Repeating this at each stage
  // catches a group deleted in the meantime.
  fejIras(QStringLiteral("CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not exists "
                         "(select 1 from CSOPORTOK c where c.ID = tempgyartasbizonylat.CSOPORT1))"));
  if (m_fej.AsDateTime(QStringLiteral("KELT")).date() > QDate::currentDate())
    return allj(QStringLiteral("A bizonylat kelte nem lehet későbbi a mai napnál!"), TGyartasMezo::Kelt);
  return true;
}

// The products whose reservations the stock after the document will not
// cover: the product row moves its product one way, the components the
// other. A question; No fails.
bool GyartasEllenorzo::foglalasok() {
  if (!KeszletFoglalasErintett(m_g.FejTipus, m_g.BizonylatID, GyartasTetelMunkaTabla, false))
    return true;
  const int termek = m_fej.AsInteger(QStringLiteral("TERMEKID"));
  // An assembly brings the product in (1) and uses the components up (-1); a disassembly turns
  // both.
  const int be = m_g.Szetszereles() ? -1 : 1;
  QStringList lista;
  Lekerdezes q(MainConnection);
  // In an assembly using 6 of a component with 10 in stock and 5 reserved, 10 - 6 - 5 = -1 puts it
  // on the list. A product with 0 in stock, 4 made and 3 reserved stays off it. The bound values
  // follow the question marks, so the embedded KeszletElegendosegSQL text must not hold any of its
  // own. A component's name is taken from its line before the one in e.
  for (q.Open(QStringLiteral("select coalesce((select tmp.TERMEKNEV from tempgyartasbiztetel tmp where tmp.TERMEKID = "
                             "e.termekid and tmp.TERMEKID <> ? order by tmp.ID limit 1), e.termeknev) as nev, "
                             "e.megnevezes from (") +
                  KeszletElegendosegSQL(m_g.FejTipus, m_g.BizonylatID, m_g.Modositas(), GyartasTetelMunkaTabla, true, 0,
                                        QString()) +
                  QStringLiteral(") e where e.foglalt > 0 and round((e.keszlet + case when e.termekid = ? then ? else ? "
                                 "end * coalesce(e.summennyiseg, 0) - e.foglalt)::numeric, 6) < 0 order by 1, 2"),
              {termek, termek, be, -be});
       !q.Eof(); q.Next())
    lista << q.AsString(QStringLiteral("nev")) +
                 (TobbRaktarVan(true) ? QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) +
                                            QLatin1Char(')')
                                      : QString());
  q.Close();
  if (lista.isEmpty())
    return true;
  if (Kerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                 lista.join(QLatin1Char('\r')) + QStringLiteral("\r\rBiztosan folytatja?"),
             QStringLiteral("Figyelmeztetés"), QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
    return true;
  // The question has already told the user the reason, so no further text is passed.
  return allj(QString(), TGyartasMezo::Tetelek);
}

// Serial numbers and LOTs of every row, the product row's included (it is
// there after the preparation).
bool GyartasEllenorzo::mentesiSzabalyok() {
  const int termek = m_fej.AsInteger(QStringLiteral("TERMEKID"));
  // Serial numbers are checked before LOTs, and the first row at fault ends the run.
  for (const bool lot : {false, true}) {
    const int hibas =
        GyariszamLOTEllenorzes(GyartasTetelMunkaTabla, nullptr, QString(), m_g.FejTipus, m_g.BizonylatID, lot);
    if (hibas == 0)
      continue;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select TERMEKID from tempgyartasbiztetel where ID = ?"), {hibas});
    // The product row's data are edited in the header, so its fault leads to a header field; a
    // fault elsewhere leads to the line by its id.
    if (!q.Eof() && q.AsInteger(QStringLiteral("TERMEKID")) == termek)
      return allj(QString(), lot ? TGyartasMezo::Lot : TGyartasMezo::Gyariszam);
    return allj(QString(), TGyartasMezo::Tetelek, hibas);
  }
  // Comes last, so the user is not asked about reservations for a document that fails on its rows.
  return foglalasok();
}

}  // namespace

// Phase 0 is the stage before the preparation, phase 1 adds the row checks and the reservation
// question, and other phases repeat just mindenSzakaszban, so a further save attempt does not ask
// the same question again.
bool GyartasEllenorzesok(TGyartas& g, int fazis, TGyartasFokusz& fokusz) {
  // Cleared first so that a success does not leave the focus of an earlier run behind.
  fokusz = TGyartasFokusz();
  GyartasEllenorzo e(g, fokusz);
  if (fazis == 0)
    return e.elsoSzakasz() && e.mindenSzakaszban();
  if (fazis == 1 && !e.mentesiSzabalyok())
    return false;
  return e.mindenSzakaszban();
}
