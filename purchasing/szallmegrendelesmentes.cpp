// The checks and the save of a supplier order: the entries are checked
// before the save, the rules other workstations can break inside each
// attempt, under its locks.
#include <QDate>

#include "common/devizatizedes.h"
#include "common/kozos.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendeles.h"
#include "session/adatmodul.h"

namespace {

// The title of the refusals below; every message sent through elutasitas carries it.
const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
// The kind key given to the list check, the save description and the stored-order description.
// They must agree on it, so use this constant rather than a second literal.
const QString kFajta = QStringLiteral("SZ");

// Shows the message, notes where the cursor should go and returns false, so a check can refuse in
// a single return statement. tetelId stays 0 when the refusal is not about one particular line.
bool elutasitas(TSzallMegrendelesFokusz& fokusz, TSzallMegrendelesMezo mezo, const QString& uzenet, int tetelId = 0) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = {mezo, tetelId};
  return false;
}

// The digits come from the currency now in the working header, so a changed currency changes the
// rounding at the next call.
quint8 vegTizedes() {
  return DevizaTizedesBeallitas(0, SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(),
                                QStringLiteral("tizedesveg"));
}

struct TVegosszeg {
  double netto = 0, afa = 0;
};

// Sums the lines of the working order and rounds net and VAT separately. With no lines the
// coalesce gives 0 for both instead of null.
TVegosszeg vegosszeg() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as netto, coalesce(sum(AFA), 0) as afa from "
                        "tempszmegrendelestetel"));
  const quint8 veg = vegTizedes();
  return {KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg),
          KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)};
}

// Another order of the same supplier has the filing number: asked when it
// was typed or changed.
bool iktatoszamRendben(const TSzallMegrendeles& m, int ugyfelId) {
  const QString iktatoszam = SzallMegrendelesFejErtek(QStringLiteral("IKTATOSZAM")).toString();
  // An empty number is never asked about, nor is one left as it was loaded into a modified order;
  // otherwise each later save would repeat a question already answered.
  if (iktatoszam.isEmpty() || (m.Modositas() && iktatoszam == m.BetoltottIktatoszam))
    return true;
  Lekerdezes q(MainConnection);
  // ID <> ? leaves the order itself out of the count, so its own stored number does not raise the
  // question.
  q.Open(QStringLiteral("select count(*) as db from SZMEGRENDELES where ID <> ? and UGYFELID = ? and IKTATOSZAM = ?"),
         {m.BizonylatID, ugyfelId, iktatoszam});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return true;
  return IgenNemKerdes(QStringLiteral("A megadott iktatószám egy másik megrendeléshez tartozik!\rBiztos benne, hogy ezt "
                                      "az iktatószámot szeretné megadni ehhez a rendeléshez is?"),
                       QStringLiteral("Kérdés"));
}

// The group, payment and shipping method must still be listed (the
// message only while no earlier check failed).
bool listakEllenorzese(bool rendben, TSzallMegrendelesFokusz& fokusz) {
  // Runs before rendben is looked at, so it is called even after a failed field check; rendben
  // only decides whether its result may show a message and move the focus.
  const TRendelesListak l = RendelesListakEllenorzese(kFajta);
  if (rendben && !l.Fizmod)
    return elutasitas(fokusz, TSzallMegrendelesMezo::Fizmod, QStringLiteral("Kérem, adja meg a fizetési módot!"));
  if (rendben && !l.Szallmod)
    return elutasitas(fokusz, TSzallMegrendelesMezo::Szallmod, QStringLiteral("Kérem, adja meg a szállítási módot!"));
  return rendben;
}

// Stops at the first failed check, so the order of the checks decides which message and focus the
// user gets.
bool mezoEllenorzesek(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  Lekerdezes q(MainConnection);
  // Tidies the working header before it is read: line breaks in the filing number become spaces
  // and the ends are trimmed. An arrived order without a sending date gets the order date, which
  // gives the arrival check below a date to compare with.
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set IKTATOSZAM = trim(translate(IKTATOSZAM, E'\\r\\n', '  ')), "
                           "FELADVA = case when BEERKEZETT is not null and FELADVA is null then KELT else FELADVA end"));
  q.Open(QStringLiteral("select UGYFELID, KELT::date as kelt, VALLHATARIDO::date as vallhatarido, FELADVA::date as "
                        "feladva, BEERKEZETT::date as beerkezett from tempszmegrendeles"));
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  const QDate kelt = q.Ertek(QStringLiteral("kelt")).toDate();
  const QDate vallalas = q.Ertek(QStringLiteral("vallhatarido")).toDate();
  const QDate feladva = q.Ertek(QStringLiteral("feladva")).toDate();
  const QDate beerkezett = q.Ertek(QStringLiteral("beerkezett")).toDate();
  q.Close();
  using M = TSzallMegrendelesMezo;
  if (ugyfel == 0)
    return elutasitas(fokusz, M::UgyfelNev, QStringLiteral("Kérem, adja meg a partner nevét!"));
  // Days are compared, as the select casts to date: a deadline on the order day itself passes, the
  // day before is refused.
  if (vallalas.isValid() && vallalas < kelt)
    return elutasitas(fokusz, M::Vallhatarido,
                      QStringLiteral("A vállalási határidő napja nem lehet a megrendelés napja előtt!"));
  if (feladva.isValid() && feladva < kelt)
    return elutasitas(fokusz, M::Feladva, QStringLiteral("A feladás napja nem lehet a megrendelés napja előtt!"));
  if (beerkezett.isValid() && beerkezett < feladva)
    return elutasitas(fokusz, M::Beerkezett, QStringLiteral("A beérkezés napja nem lehet a feladás napja előtt!"));
  if (SzallMegrendelesTetelSzam() == 0)
    return elutasitas(fokusz, M::Tetelek, QStringLiteral("Kérem, rögzítsen legalább egy tételt a megrendeléshez!"));
  const TVegosszeg v = vegosszeg();
  // The limit holds for the absolute value, so a large negative total is refused as well. The sum
  // is made of the already rounded net and VAT, as in fejElokeszites.
  if (qAbs(v.netto + v.afa) >= 100000000000.0)
    return elutasitas(fokusz, M::Tetelek, QStringLiteral("A bruttó végösszeg túl nagy!"));
  // Comes last because it is a question the user may accept. A "no" sets only the focus, without
  // elutasitas, since the user has just seen the question.
  if (!iktatoszamRendben(m, ugyfel)) {
    fokusz = {M::Iktatoszam, 0};
    return false;
  }
  return true;
}

// Totals, the amount payable and the user into the working header.
void fejElokeszites(Lekerdezes& q) {
  const TVegosszeg v = vegosszeg();
  // Gross is built from the rounded parts so that the stored NETTO + AFA gives BRUTTO. With 0
  // digits, 100.4 and 27.4 become 100 and 27, so gross is 127; rounding the raw sum 127.8 would
  // give 128.
  const double brutto = KerekitesTizedesre(v.netto + v.afa, vegTizedes());
  Lekerdezes fej(MainConnection);
  // The left join keeps the header row when no payment method matches; kp is then empty and the
  // last argument of RendelesFizetendo is false.
  fej.Open(QStringLiteral("select m.DEVIZANEM, coalesce(f.KP, '') as kp from tempszmegrendeles m left join FIZMOD f "
                          "on f.ID = m.FIZMODKOD"));
  const double fizetendo = RendelesFizetendo(brutto, fej.AsString(QStringLiteral("DEVIZANEM")),
                                             fej.AsString(QStringLiteral("kp")) == QLatin1String("T"));
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set NETTO = ?, AFA = ?, BRUTTO = ?, FIZETENDO = ?, "
                           "FELHASZNALONEV = ?"),
            {v.netto, v.afa, brutto, fizetendo, BizonylatFelhasznaloNev()});
}

// Binds the steps of the common save to this order: checks, totals, writing and what is read back.
class TSzallMegrendelesFajta : public TKiallitasBizonylatFajta<TSzallMegrendeles, TSzallMegrendelesFokusz> {
 public:
  TSzallMegrendelesFajta(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz)
      : TKiallitasBizonylatFajta(m, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return SzallMegrendelesMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("SZ_MEGRENDELES"), QStringLiteral("SZMEGRENDELES"), m_b.BizonylatID);
  }
  // Phase 0 runs the full set of checks; any other phase repeats only the list check, with rendben
  // true so that its message can appear.
  bool Ellenorzes(int fazis) override {
    if (fazis == 0)
      return SzallMegrendelesEllenorzesok(m_b, m_fokusz);
    return listakEllenorzese(true, m_fokusz);
  }
  void Elokeszites(Lekerdezes& q) override { fejElokeszites(q); }
  int Iras(Lekerdezes& q) override { return TaroltBizonylatIras(q, Leiras(), RendelesTarolt(kFajta), m_b.BizonylatID); }
  void MentesUtan(TKiallitasMentes&) override {
    // Read back from the working header after the save; an order that has not arrived leaves an
    // invalid date here.
    m_b.BeerkezettDatum = SzallMegrendelesFejErtek(QStringLiteral("BEERKEZETT")).toDate();
  }
};

}  // namespace

// Clears the focus left by an earlier refusal, then runs both groups. The list check receives the
// result of the first group and hands its false on unchanged.
bool SzallMegrendelesEllenorzesok(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  fokusz = TSzallMegrendelesFokusz();
  const bool rendben = mezoEllenorzesek(m, fokusz);
  return listakEllenorzese(rendben, fokusz);
}

const TKiallitasMentesLeiras& SzallMegrendelesMentesLeiras() { return RendelesMentesLeiras(kFajta); }

// The same kind of object that SzallMegrendelesMentes builds for itself, here on the heap and
// owned by the caller.
std::unique_ptr<TKiallitasFajta> SzallMegrendelesMentesFajta(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  return std::make_unique<TSzallMegrendelesFajta>(m, fokusz);
}

bool SzallMegrendelesMentes(TSzallMegrendeles& m, TSzallMegrendelesFokusz& fokusz) {
  // Cleared here too, because the later phases of Ellenorzes write the focus only when they
  // refuse.
  fokusz = TSzallMegrendelesFokusz();
  TSzallMegrendelesFajta fajta(m, fokusz);
  return KiallitasMentes(fajta);
}
