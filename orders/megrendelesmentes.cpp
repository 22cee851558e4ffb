// The checks and the save of a customer order: the entries are checked
// before the save, the rules other workstations can break inside each
// attempt, under its locks.
#include <QDate>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/kozos.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/tetelszabalyok.h"
#include "orders/megrendeles.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// Returns false in every case, so that a check can report, set the focus and fail in one return
// statement. A tetelId of 0 means that no particular line is to be selected.
bool elutasitas(TMegrendelesFokusz& fokusz, TMegrendelesMezo mezo, const QString& uzenet, int tetelId = 0) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = {mezo, tetelId};
  return false;
}

// The decimals follow the currency in the working header, so changing the currency of the order
// also changes how its totals are rounded.
quint8 vegTizedes(const QString& kapcsolat = MainConnection) {
  return DevizaTizedesBeallitas(0, MegrendelesFejErtek(QStringLiteral("DEVIZANEM"), kapcsolat).toString(),
                                QStringLiteral("tizedesveg"));
}

struct TVegosszeg {
  double netto = 0, afa = 0;
};

// Net and VAT are summed over the lines first and rounded separately afterwards: with 2 decimals,
// two lines of 10.004 net give 20.008 and so 20.01, not 20.00. An order without lines gives zeros.
TVegosszeg vegosszeg() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as netto, coalesce(sum(AFA), 0) as afa from "
                        "tempmegrendelestetel"));
  const quint8 veg = vegTizedes();
  return {KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg),
          KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)};
}

// Line breaks become blanks in the one-line texts, which are trimmed.
void szovegekTisztitasa() {
  // Both %1 marks in the pattern are replaced by the same column name. Carriage return and line
  // feed each become one blank, so a Windows line break in the middle of a text leaves two. Null
  // fields stay null.
  QStringList beallitas;
  for (const char* oszlop : {"IKTATOSZAM", "UGYFELNEV", "KAPCSOLATTARTO", "TELEFON", "FAX", "EMAIL", "KUPONKOD"})
    beallitas << QStringLiteral("%1 = trim(translate(%1, E'\\r\\n', '  '))").arg(QLatin1String(oszlop));
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempmegrendeles set ") + beallitas.join(QStringLiteral(", ")));
}

// The filing reference belongs to another order: asked once.
bool iktatoszamRendben(const TMegrendeles& m) {
  // An empty reference, or one left as it was loaded, is accepted without a query. Otherwise a
  // duplicate is not forbidden: the user may confirm it.
  const QString iktatoszam = MegrendelesFejErtek(QStringLiteral("IKTATOSZAM")).toString().trimmed();
  if (iktatoszam.isEmpty() || (m.Modositas() && iktatoszam == m.BetoltottIktatoszam))
    return true;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from MEGRENDELES where ID <> ? and IKTATOSZAM = ?"),
         {m.BizonylatID, iktatoszam});
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return true;
  return IgenNemKerdes(QStringLiteral("A megadott iktatószám egy másik megrendeléshez tartozik!\rBiztos benne, hogy ezt "
                                      "az iktatószámot szeretné megadni ehhez a rendeléshez is?"),
                       QStringLiteral("Kérdés"));
}

// The group, payment and shipping method must still be listed (the
// message only while no earlier check failed).
bool listakEllenorzese(bool rendben, TMegrendelesFokusz& fokusz) {
  // The list check is called even when an earlier check has failed; only its messages are held
  // back then, so the user sees one refusal and the focus set earlier is kept.
  const TRendelesListak l = RendelesListakEllenorzese(QStringLiteral("V"));
  if (rendben && !l.Fizmod)
    return elutasitas(fokusz, TMegrendelesMezo::Fizmod, QStringLiteral("Kérem, adja meg a fizetési módot!"));
  if (rendben && !l.Szallmod)
    return elutasitas(fokusz, TMegrendelesMezo::Szallmod, QStringLiteral("Kérem, adja meg a szállítási módot!"));
  return rendben;
}

bool mezoEllenorzesek(TMegrendeles& m, TMegrendelesFokusz& fokusz) {
  // Comes first because the checks below and the comparison of filing references read the cleaned
  // texts from the working table.
  szovegekTisztitasa();
  if (m.Modositas() && !MegrendelesAzonositasEllenorzes(m, fokusz))
    return false;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select UGYFELID, UGYFELNEV, KELT, HATARIDO, ELINTEZVE, FOGLALAS from tempmegrendeles"));
  const bool foglalas = q.AsString(QStringLiteral("FOGLALAS")) == QLatin1String("T");
  if (q.AsInteger(QStringLiteral("UGYFELID")) == 0 || q.AsString(QStringLiteral("UGYFELNEV")).trimmed().isEmpty())
    return elutasitas(fokusz, TMegrendelesMezo::UgyfelNev, QStringLiteral("Kérem, válasszon ki egy partnert!"));
  // Only the calendar days are compared, so a deadline on the day of the order passes. A missing
  // deadline is not checked.
  if (!q.IsNull(QStringLiteral("HATARIDO")) &&
      q.AsDateTime(QStringLiteral("HATARIDO")).date() < q.AsDateTime(QStringLiteral("KELT")).date())
    return elutasitas(fokusz, TMegrendelesMezo::Hatarido,
                      QStringLiteral("A vállalási határidő nem lehet korábbi a megrendelés dátumánál!"));
  if (!q.IsNull(QStringLiteral("ELINTEZVE")) && foglalas)
    return elutasitas(fokusz, TMegrendelesMezo::Foglalas,
                      QStringLiteral("Elintézett állapotú rendelés esetén nem lehet bekapcsolva a készletfoglalás!"));
  // Looks at the status the order was loaded with. An order that has just been given a settlement
  // date was already handled by the check above.
  if (m.BetoltottStatusz == QLatin1String("K") && foglalas)
    return elutasitas(fokusz, TMegrendelesMezo::Foglalas,
                      QStringLiteral("Kiadva állapotú rendelés esetén nem lehet bekapcsolva a készletfoglalás!"));
  if (MegrendelesTetelSzam() == 0)
    return elutasitas(fokusz, TMegrendelesMezo::Tetelek,
                      QStringLiteral("Kérem, rögzítsen legalább egy tételt a megrendeléshez!"));
  // The limit applies to the size of the amount, so large negative totals are refused too: 99 999
  // 999 999.99 passes, 100 000 000 000 does not.
  const TVegosszeg v = vegosszeg();
  if (qAbs(v.netto + v.afa) >= 100000000000.0)
    return elutasitas(fokusz, TMegrendelesMezo::Tetelek, QStringLiteral("A bruttó végösszeg túl nagy!"));
  // Stands last in this function because it may ask a question, which is pointless while another
  // entry still has to be corrected. The user has just answered no, so only the focus is set and
  // no second message follows.
  if (!iktatoszamRendben(m)) {
    fokusz = {TMegrendelesMezo::Iktatoszam, 0};
    return false;
  }
  return true;
}

// A line that gives a discount on a product whose data sheet forbids it.
bool kedvezmenyRendben(TMegrendelesFokusz& fokusz) {
  // Returns the line at fault, or 0 when there is none; the number goes on as the line to be
  // selected.
  const int sor = NincsKedvezmenyEllenorzes(0, MegrendelesTetelMunkaTabla, QString(), QString());
  if (sor == 0)
    return true;
  return elutasitas(fokusz, TMegrendelesMezo::Tetelek,
                    QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel "
                                   "adatlapján!"),
                    sor);
}

// Totals, amount payable, the user and the status into the working header;
// the lines take the header's id.
void fejElokeszites(Lekerdezes& q, const TMegrendeles& m) {
  const TVegosszeg v = vegosszeg();
  const quint8 veg = vegTizedes();
  // Built from the two rounded parts, so that the printed net and VAT add up to the gross: 20.01
  // and 5.40 give 25.41. The second rounding removes what floating-point addition may leave
  // behind.
  const double brutto = KerekitesTizedesre(v.netto + v.afa, veg);
  Lekerdezes fej(MainConnection);
  // The left join keeps the header row even if its payment method is not found; kp is then empty
  // and counts as not "T".
  fej.Open(QStringLiteral("select m.DEVIZANEM, m.ELINTEZVE, m.ID, coalesce(f.KP, '') as kp from tempmegrendeles m "
                          "left join FIZMOD f on f.ID = m.FIZMODKOD"));
  const double fizetendo = RendelesFizetendo(brutto, fej.AsString(QStringLiteral("DEVIZANEM")),
                                             fej.AsString(QStringLiteral("kp")) == QLatin1String("T"));
  // A settlement date makes the status "E" whatever it was before. Removing the date from an order
  // loaded as "E" takes it back to "K", issued. In the remaining cases the loaded status is kept.
  QString statusz = m.BetoltottStatusz;
  if (!fej.IsNull(QStringLiteral("ELINTEZVE")))
    statusz = QStringLiteral("E");
  else if (statusz == QLatin1String("E"))
    statusz = QStringLiteral("K");
  // Issued and settled orders never reserve.
  const bool lezart = statusz == QLatin1String("K") || statusz == QLatin1String("E");
  // The values are bound by position, so their order has to follow the column list. An empty
  // status is written as null, which MegrendelesStatuszNev shows as a new order.
  q.ExecSQL(QStringLiteral("update tempmegrendeles set NETTO = ?, AFA = ?, BRUTTO = ?, FIZETENDO = ?, "
                           "FELHASZNALONEV = ?, STATUSZ = ?") +
                (lezart ? QStringLiteral(", FOGLALAS = null") : QString()),
            {v.netto, v.afa, brutto, fizetendo, BizonylatFelhasznaloNev(),
             statusz.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(statusz)});
  // A modified order keeps its own id; a new one uses the id that stands in the working header.
  q.ExecSQL(QStringLiteral("update tempmegrendelestetel set FEJID = ?"),
            {m.Modositas() ? m.BizonylatID : fej.AsInteger(QStringLiteral("ID"))});
}

// The reservation of the saved order against the stock.
void foglalasFigyelmeztetes(int id) {
  // Runs after the save and only warns, so a shortage never undoes the order.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from (") +
         KeszletElegendosegSQL(QStringLiteral("M"), id, false, QString(), true, 0, QString()) +
         QStringLiteral(") k order by termeknev, megnevezes"));
  const bool raktarNev = TobbRaktarVan(true);
  QString lista;
  for (; !q.Eof(); q.Next()) {
    // A product is listed only when more is reserved than there is in stock: 5 against 3 is
    // reported, 5 against 5 is not.
    const double foglalt = q.AsFloat(QStringLiteral("foglalt"));
    if (foglalt <= 0 || foglalt <= q.AsFloat(QStringLiteral("keszlet")))
      continue;
    lista += QStringLiteral("\r") + q.AsString(QStringLiteral("termeknev"));
    if (raktarNev)
      lista += QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) + QLatin1Char(')');
  }
  if (!lista.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("A készletfoglalás alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                        lista);
}

}  // namespace

bool MegrendelesAzonositasEllenorzes(const TMegrendeles& m, TMegrendelesFokusz& fokusz) {
  if (!m.Modositas())
    return true;
  // Does not stop at a missing partner: the unidentified lines are counted as well, so the user
  // learns of both problems in one go. The focus stays on the first one found.
  bool rendben = true;
  if (MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt() == 0)
    rendben = elutasitas(fokusz, TMegrendelesMezo::UgyfelNev,
                         QStringLiteral("A vevő pontos beazonosításához kézi beavatkozás szükséges!\rHasználja a "
                                        "Keresés és/vagy az Új vevő felvitele funkciót!"));
  Lekerdezes q(MainConnection);
  // The smallest id of the unidentified lines becomes the line to select. It is null when there
  // are none, so the count is tested first.
  q.Open(QStringLiteral("select count(*) as db, min(ID) as elso from tempmegrendelestetel where TERMEKID = 0"));
  const int db = q.AsInteger(QStringLiteral("db"));
  if (db == 0)
    return rendben;
  FigyelmeztetoUzenet(QStringLiteral("A megrendelés ") + QString::number(db) +
                          QStringLiteral(" azonosítatlan tételt tartalmaz!\rKattintson duplán a termékre, majd "
                                         "használja a Keresés és/vagy az Új termék felvitele funkciót!"),
                      kFigyelmeztetes);
  if (rendben)
    fokusz = {TMegrendelesMezo::Tetelek, q.AsInteger(QStringLiteral("elso"))};
  return false;
}

bool MegrendelesEllenorzesok(TMegrendeles& m, TMegrendelesFokusz& fokusz) {
  fokusz = TMegrendelesFokusz();
  const bool rendben = mezoEllenorzesek(m, fokusz);
  return listakEllenorzese(rendben, fokusz);
}

const TKiallitasMentesLeiras& MegrendelesMentesLeiras() { return RendelesMentesLeiras(QStringLiteral("V")); }

namespace {

// Plugs the customer order into the shared save procedure, which calls these overrides. The header
// and lines are prepared in the working tables before Iras writes them to the stored ones, and the
// outcome of a failed check travels back through m_fokusz.
class TMegrendelesFajta : public TKiallitasBizonylatFajta<TMegrendeles, TMegrendelesFokusz> {
 public:
  TMegrendelesFajta(TMegrendeles& m, TMegrendelesFokusz& fokusz) : TKiallitasBizonylatFajta(m, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return MegrendelesMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("V_MEGRENDELES"), QStringLiteral("MEGRENDELES"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override {
    // Phase 0 covers all the entries and may ask the user a question. The other phase repeats just
    // the list check and adds the discount check, which depend on data others can change in the
    // meantime.
    if (fazis == 0)
      return MegrendelesEllenorzesok(m_b, m_fokusz);
    // The discount check is skipped when the lists fail, so the focus set by the first refusal is
    // not overwritten.
    return listakEllenorzese(true, m_fokusz) && kedvezmenyRendben(m_fokusz);
  }
  void Elokeszites(Lekerdezes& q) override { fejElokeszites(q, m_b); }
  int Iras(Lekerdezes& q) override {
    return TaroltBizonylatIras(q, Leiras(), RendelesTarolt(QStringLiteral("V")), m_b.BizonylatID);
  }
  void MentesUtan(TKiallitasMentes& m) override {
    // Reads the flag as fejElokeszites left it, so issued and settled orders skip the stock check.
    if (MegrendelesFejErtek(QStringLiteral("FOGLALAS")).toString() == QLatin1String("T"))
      m.Lepes(QStringLiteral("A megrendelés sikeresen el lett mentve, de a készletfoglalás ellenőrzése nem sikerült!"),
              [this] {
                // A shortage found here still counts as a successful step. The message given to
                // Lepes belongs to a failure of the check itself and tells the user that the order
                // was saved all the same.
                foglalasFigyelmeztetes(m_b.MentettID);
                return true;
              });
  }
};

}  // namespace

// Both arguments are taken by reference and are used during the save, so they have to outlive the
// returned object.
std::unique_ptr<TKiallitasFajta> MegrendelesMentesFajta(TMegrendeles& m, TMegrendelesFokusz& fokusz) {
  return std::make_unique<TMegrendelesFajta>(m, fokusz);
}

bool MegrendelesMentes(TMegrendeles& m, TMegrendelesFokusz& fokusz) {
  // Cleared first, so that after a false result the focus describes this attempt and not an
  // earlier one.
  fokusz = TMegrendelesFokusz();
  TMegrendelesFajta fajta(m, fokusz);
  return KiallitasMentes(fajta);
}
