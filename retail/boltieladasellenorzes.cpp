// The checks a counter sale passes before it is written: the interactive
// pre-check of the save command (run 0), the line rules of the first
// attempt, and what every run checks. What binds (petty-cash periods, the
// buyer, stock, the cancelled invoice, the number's dates, the build
// counter) is checked again inside each attempt's transaction.
#include <QDate>
#include <QStringList>

#include "common/adoszamszoveg.h"
#include "common/automataosszeszereles.h"
#include "common/cimbontas.h"
#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/keszpenzlimit.h"
#include "common/kiallitas.h"
#include "common/megjelenites.h"
#include "common/munkafejellenorzo.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlaellenorzes.h"
#include "documents/szamlaszamozas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladas.h"
#include "retail/penztargepcommon.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/navszabalyok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kKerdes = QStringLiteral("Kérdés");
using M = TBoltieladasMezo;

bool uresAdoszam(const QString& a) { return a.trimmed().isEmpty() || a.trimmed() == QLatin1String("-"); }

// Splits one party's tax numbers out of its address text through the sale's address-split work
// table. The checks below pass block V with the buyer's text and block K with the issuer's.
TSzamlaAdoszamok adoszamok(const QString& blokk, const QString& adatok) {
  return SzamlaAdoszamok(blokk, adatok, MainConnection, BoltieladasCimbontasMunkaTabla);
}

// One object serves one call of BoltieladasEllenorzesok. Each rule returns true to let the sale go
// on and false to stop it, and the runs chain the rules with &&, so the first refusal ends the run
// and later rules are not reached. Some rules also write to the sale head or lines, which makes
// their order matter. The inheritance is private, so callers reach just the three runs.
class TEllenorzo : TMunkaFejEllenorzo<M> {
 public:
  TEllenorzo(TBoltieladas& b, TBoltieladasFokusz& f) : TMunkaFejEllenorzo(QStringLiteral("tempboltieladas"), f), m_b(b) {}
  bool elsoFutas();
  bool elsoProbalkozas();
  bool mindenFutas();

 private:
  using TMunkaFejEllenorzo::allj;
  // Declaring an allj here would hide the inherited overloads, which is why the using declaration
  // above must stay: other rules still call the forms that take a field and a line ID.
  bool allj(const QString& uzenet) { return allj(uzenet, M::Nincs); }
  // TIPUSINFO E, in either case, is a simplified invoice; any other value is handled as a receipt.
  bool szamla() const { return s("TIPUSINFO").toUpper() == QLatin1String("E"); }
  bool uj() const { return !m_b.Modositas(); }
  int i(const char* mezo) const { return m_fej.AsInteger(QString::fromLatin1(mezo)); }
  QDate d(const char* mezo) const { return m_fej.AsDateTime(QString::fromLatin1(mezo)).date(); }
  // Yes passes without touching allj. No, which is also the preselected button, goes on to allj
  // with an empty text, since the question itself was the message; the field is still handed over
  // as the place to correct.
  bool kerdes(const QString& uzenet, const QString& cim, M mezo = M::Nincs) {
    return Kerdes(uzenet, cim, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes ||
           allj(QString(), mezo);
  }
  bool kp() const;
  double brutto() const;

  bool kiallito();
  bool vevoNav();
  bool datumok();
  bool vevo();
  bool tomb();
  bool tetelek();
  bool penztargep();
  bool vevoCim();
  bool forditottAfa();
  bool keszpenzLimit();
  bool navRelevancia();
  bool negativVegosszeg();
  bool afaCasek();
  bool afaCaseVevo();
  bool foglalasok();
  bool gyujtok();

  TBoltieladas& m_b;
};

// Cash means that the payment method's row exists and its KP is T. An unknown payment method
// therefore counts as non-cash and skips the cash limit.
bool TEllenorzo::kp() const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select KP from FIZMOD where ID = ?"), {i("FIZMODKOD")});
  return !q.Eof() && q.AsString(QStringLiteral("KP")) == QLatin1String("T");
}

// Totals the work table's lines on each call and rounds to the final-amount decimals of the head's
// currency, so limits are compared with the rounded total, not with the raw sum.
double TEllenorzo::brutto() const {
  return KerekitesTizedesre(BoltieladasOsszesites().Brutto, SzamlaTizedesek(s("DEVIZANEM")).Veg);
}

// Must run before datumok(), which refuses a sale whose KIALLITONEV is blank; the name is written
// here.
bool TEllenorzo::kiallito() {
  // The permission for this document type is asked for new sales; a modification passes without
  // it.
  if (uj() && !JogosultsagEllenorzes(BoltieladasKiallitasJog(s("TIPUSINFO"))))
    return allj(QString(), M::Nincs);
  QString nev = CegnevLekerdezes(Foablak().CegID);
  if (szamla())
    nev += KisadozoFelirat(BeallitasOlvas(QStringLiteral("KATA alany"), QStringLiteral("0")) == QLatin1String("1"));
  // The cut to 100 characters comes after the suffix is appended, so with a long company name it
  // is the end of the suffix that gets lost.
  fejIras(QStringLiteral("KIALLITONEV = ?"), {nev.left(100)});
  // Receipts and modifications pass at once. The issue date check is reached just for a new
  // simplified invoice, and its refusal points at the date field.
  return !(uj() && szamla()) || SzamlaKeltEllenorzes(d("KELT")) || allj(QString(), M::Kelt);
}

bool TEllenorzo::vevoNav() {
  if (!szamla() || m_b.Storno())
    return true;
  // The lambda lets the check reload the buyer's data into the sale. It reads UGYFELID when it is
  // called, not when it is created.
  const bool rendben = VevoNavAdatEllenorzes({BoltieladasCimbontasMunkaTabla, i("UGYFELID"), s("UGYFELADATOK"), true,
                                              [this] { BoltieladasUgyfelAdatokBeallitasa(m_b, i("UGYFELID"), 0, false); }});
  // Runs even when the check fails, because the lambda may have changed the buyer's data on the
  // head. vevo() and navRelevancia() read UGYFELADATOK later and must see the new text.
  frissites();
  return rendben || allj(QString(), M::Nincs);
}

bool TEllenorzo::datumok() {
  const QDate kelt = d("KELT"), telj = d("TELJESITES");
  // An invalid QDate sorts before valid ones, so an invoice with such a date is refused here too.
  if (szamla() && kelt < QDate(2010, 1, 1))
    return allj(QStringLiteral("A számla kelte nem lehet 2010-nél korábbi!"), M::Kelt);
  if (szamla() && telj < QDate(2010, 1, 1))
    return allj(QStringLiteral("A számla teljesítés dátuma nem lehet 2010-nél korábbi!"), M::Kelt);
  // Cheap gate before the exact limit: a year difference of 4 or less cannot exceed five years.
  // From 2024-01-01 to 2028-12-31 is 4 and skips the block. Receipts are held to this limit as
  // well.
  if (telj.year() - kelt.year() > 4) {
    // Starts from the first of the month because the same day may not exist five years on. For
    // 2024-02-29 this gives 2029-02-01, then min(29, 28) - 1 = 27 days are added, so the limit is
    // 2029-02-28. A performance date on that day passes, 2029-03-01 does not.
    QDate otEv(kelt.year() + 5, kelt.month(), 1);
    otEv = otEv.addDays(std::min(kelt.day(), otEv.daysInMonth()) - 1);
    if (telj > otEv)
      return allj(QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!"), M::Kelt);
  }
  if (szamla() && kelt < QDate(2020, 1, 1))
    return allj(QStringLiteral("A kelte dátum nem lehet 2020-nál korábbi!"), M::Kelt);
  // This and the next check hold for receipts too, and text made of blanks counts as missing.
  if (s("KIALLITONEV").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a bizonylat kiállító neve!"));
  if (s("KIALLITOADATOK").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányoznak a bizonylat kiállító adatai!"));
  return true;
}

// An anonymous receipt sale is the shop's customer; a simplified invoice
// needs a buyer with an address.
bool TEllenorzo::vevo() {
  if (i("UGYFELID") == 0) {
    if (szamla())
      return allj(QStringLiteral("Kérem, válasszon ki egy partnert!"), M::UgyfelNev);
    // Drops the buyer block of the split address first, so that an address from an earlier chosen
    // partner does not stay with the anonymous buyer. If the deletion fails the sale stops.
    if (!CimbontasTorles(BoltieladasCimbontasSor(), QStringLiteral("V")))
      return allj(QString());
    fejIras(QStringLiteral("UGYFELNEV = 'Bolti vevő', UGYFELADATOK = ' '"));
  }
  // Trimmed, so a single blank, as written above for the anonymous buyer, does not pass as an
  // address.
  if (szamla() && s("UGYFELADATOK").trimmed().isEmpty())
    return allj(QStringLiteral("Kérem, hogy a partnernyilvántartásban adja meg a vevő számlázási címét (valamint "
                               "szükség esetén adószámát is)!"),
                M::UgyfelNev);
  return true;
}

// Warns when the number block about to be used is tied to another currency or payment method. It
// does not apply when the prefix is kept or the block could not be chosen.
bool TEllenorzo::tomb() {
  if (!szamla() || m_b.ElotagMegtartas || !m_b.TombValaszthato)
    return true;
  Lekerdezes q(MainConnection);
  // Takes one row by preference: the chosen block if it is among the S blocks, otherwise the
  // default one, otherwise a block without prefix, then the first prefix in order.
  q.Open(QStringLiteral("select coalesce(FELAJANLASTIPUS, '') as tipus, coalesce(FELAJANLASIDK, '') as idk from "
                        "BIZONYLATTOMB where TIPUS = 'S' order by (ID = ?) desc, (ALAPERTELMEZETT = 'T') desc nulls last, ELOTAG "
                        "nulls first limit 1"),
         {m_b.BizonylattombID});
  const QString tipus = q.AsString(QStringLiteral("tipus")), idk = q.AsString(QStringLiteral("idk"));
  const QString vege = QStringLiteral("\rBiztos benne, hogy ebben a számlatömbben kíván számlázni?");
  // The ID list is matched with its separating commas so that whole IDs are compared: ",11,2,"
  // does not contain ",1,".
  if (tipus == QLatin1String("D") && !idk.contains(QStringLiteral(",1,")))
    return kerdes(QStringLiteral("Ez a számlatömb egy másik pénznemhez van rendelve!") + vege, kFigyelmeztetes);
  // Same matching with the sale's payment method: method 3 looks for ",3," and is not found in
  // ",13,".
  if (tipus == QLatin1String("F") && !idk.contains(QLatin1Char(',') + s("FIZMODKOD") + QLatin1Char(',')))
    return kerdes(QStringLiteral("Ez a számlatömb egy másik fizetési módhoz van rendelve!") + vege, kFigyelmeztetes);
  return true;
}

bool TEllenorzo::tetelek() {
  if (RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("tempboltieladastetel"), QString()) == 0)
    return allj(QStringLiteral("Kérem, rögzítsen legalább egy tételt a bizonylathoz!"), M::Tetelek);
  // The absolute value bounds negative totals as well. 99 999 999 999 passes, 100 000 000 000 and
  // -100 000 000 000 are refused.
  if (std::abs(brutto()) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), M::Tetelek);
  return true;
}

// A new receipt sale the cash register cannot take may be saved without it.
bool TEllenorzo::penztargep() {
  if (!uj() || szamla() || m_b.PenztargepTipus.isEmpty())
    return true;
  switch (PenztargepNyugtaEllenorzes(BoltieladasPenztargepNyugta(m_b))) {
    case TPenztargepEllenorzes::Rendben:
      return true;
    case TPenztargepEllenorzes::KapcsolatNelkul:
      // Remembers on the sale that it goes on without the register. elsoFutas() clears the flag at
      // the start, so a later save asks the register again.
      m_b.PenztargepNelkul = true;
      return true;
    default:
      return allj(QString());
  }
}

bool TEllenorzo::vevoCim() {
  if (!szamla() || m_b.Storno())
    return true;
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select coalesce(VEVOADATOK, '') as VEVOADATOK, coalesce(trim(VEVO_IRSZ), '') as IRSZ, "
                        "coalesce(trim(VEVO_VAROS), '') as VAROS, coalesce(trim(VEVO_UTCA), '') as UTCA from "
                        "tempboltieladascimbontas"));
  // The parts are demanded when the split row is marked T; with no row or another mark the rule
  // passes. The query trims them, so a postcode of blanks counts as empty.
  if (!c.Eof() && c.AsString(QStringLiteral("VEVOADATOK")) == QLatin1String("T") &&
      (c.AsString(QStringLiteral("IRSZ")).isEmpty() || c.AsString(QStringLiteral("VAROS")).isEmpty() ||
       c.AsString(QStringLiteral("UTCA")).isEmpty()))
    return allj(QStringLiteral("A vevő címe hiányosan, nem megfelelően van kitöltve!"), M::UgyfelNev);
  return true;
}

// The buyer's tax numbers matter here when at least one line has the VAT key with short name FAD;
// without such a line they are not even read.
bool TEllenorzo::forditottAfa() {
  if (!szamla() || m_b.Storno() ||
      !SorVan(QStringLiteral("select 1 from tempboltieladastetel szt where szt.afakod in (select a.id from afakulcs a "
                             "where a.rovidnev = 'FAD')")))
    return true;
  const TSzamlaAdoszamok v = adoszamok(QStringLiteral("V"), s("UGYFELADATOK"));
  const QString hiba = ForditottAfaVevoHiba(v.Adoszam, v.EUAdoszam, v.Orszag);
  return hiba.isEmpty() || allj(hiba, M::UgyfelNev);
}

bool TEllenorzo::keszpenzLimit() {
  if (!szamla() || !kp())
    return true;
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempboltieladascimbontas"));
  const quint8 veg = SzamlaTizedesek(s("DEVIZANEM")).Veg;
  const TBoltieladasOsszesen o = BoltieladasOsszesites();
  // The limit check gets net and VAT separately, with net derived as gross minus VAT, so the two
  // add up to the gross total. Exceeding the limit is a question, not a refusal; No leads to the
  // payment method field.
  if (KeszpenzLimitEllenorzes(&c, i("UGYFELID"), veg, d("KELT"), o.Brutto - o.Afa, o.Afa, s("DEVIZANEM"), 1))
    return true;
  return kerdes(QStringLiteral("Cégenként és szerződésenként havonta legfeljebb bruttó 1.5 millió forint összegben "
                               "történhet készpénzes fizetés!\rBiztos benne, hogy készpénzes fizetési móddal kívánja "
                               "kiállítani a számlát?"),
                kKerdes, M::Fizmod);
}

// A simplified invoice of a Hungarian issuer whose VAT keys are to be
// reported gets NAVSTATUS 1.
bool TEllenorzo::navRelevancia() {
  // Cleared before any decision, so a value from an earlier save attempt cannot survive. Receipts
  // and the early exits below leave it null, and negativVegosszeg() and afaCaseVevo() read null as
  // not to be reported.
  fejIras(QStringLiteral("NAVSTATUS = null"));
  if (!szamla())
    return true;
  const TSzamlaAdoszamok kiallito = adoszamok(QStringLiteral("K"), s("KIALLITOADATOK"));
  if (kiallito.Adoszam.isEmpty() && kiallito.EUAdoszam.isEmpty())
    return allj(QStringLiteral("A kiállító adószáma nem állapítható meg automatikusan!\rA Törzsadatok\\Szállítói "
                               "profil menüpontban az irányelveknek megfelelően adja meg az adószámot!"));
  // An issuer without a Hungarian tax number is not reported and the sale passes. The exception is
  // a sale whose original was already reported: that one must not drop out of reporting.
  if (!IsMagyarAdoszam(kiallito.Adoszam, QString())) {
    if (m_b.EredetiNavraKuldve)
      return allj(QStringLiteral("Az eredeti számla NAV beküldés érintett volt, így a kiállító adószáma csak magyar "
                                 "adószám lehet!"));
    return true;
  }
  const TSzamlaAdoszamok vevo = adoszamok(QStringLiteral("V"), s("UGYFELADATOK"));
  // The question comes last in the condition, so it appears just when both numbers are missing and
  // this is not a cancellation. On No, kerdes() has already named the buyer field, hence the plain
  // false.
  if (vevo.Adoszam.isEmpty() && vevo.EUAdoszam.isEmpty() && !m_b.Storno() &&
      !kerdes(QStringLiteral("Figyelem! Nem adta meg a vevő adószámát!\rBiztos benne, hogy a vevő adószám nélküli "
                             "gazdasági társaság?\r\r(Magánszemély esetén válaszoljon NEM-mel, majd a partner "
                             "adatlapján jelölje be, hogy a vevő magánszemély!)"),
              kKerdes, M::UgyfelNev))
    return false;
  TSzamlaNavDontesAdatok a;
  a.Kulcsok.tetelTabla = QStringLiteral("tempboltieladastetel");
  a.Kulcsok.brutto = true;
  a.Kulcsok.datum = d("TELJESITES");
  a.Kulcsok.regiKulcsok = m_b.Storno();
  a.Kulcsok.alapBekuldott = m_b.EredetiNavraKuldve;
  a.Kiallito = kiallito;
  a.Vevo = vevo;
  a.UgyfelAdatok = s("UGYFELADATOK");
  a.Kelt = d("KELT");
  a.Storno = m_b.Storno();
  // The decision gives three outcomes: refused with a message and a place to correct, accepted for
  // reporting, or accepted without it. In the last case NAVSTATUS keeps the null written at the
  // top.
  const TSzamlaNavDontes dontes = SzamlaNavDontes(a);
  if (!dontes.Rendben)
    return allj(dontes.Uzenet, dontes.Hely == TSzamlaNavDontes::Mezo::Kelt   ? M::Kelt
                               : dontes.Hely == TSzamlaNavDontes::Mezo::Vevo ? M::UgyfelNev
                                                                             : M::Nincs);
  if (dontes.Navos)
    fejIras(QStringLiteral("NAVSTATUS = 1"));
  return true;
}

// Relies on the NAVSTATUS that navRelevancia() has just set, so it must run after it.
// Cancellations and corrections may be negative; a total of exactly 0 passes without a question.
bool TEllenorzo::negativVegosszeg() {
  if (m_fej.IsNull(QStringLiteral("NAVSTATUS")) || m_b.Storno() || m_b.KiallitasMod == BoltiHelyesbites ||
      brutto() >= 0)
    return true;
  return kerdes(QStringLiteral("A NAV álláspontja alapján önálló számla nem lehet negatív végösszegű! Ilyen esetben "
                               "stornózza az eredeti egyszerűsített számlát, majd állítsa ki helyes tartalommal!\r"
                               "Biztosan folytatja a számla kiállítását a saját felelősségére?"),
                kFigyelmeztetes);
}

bool TEllenorzo::afaCasek() {
  if (!szamla()) {
    HibaNelkulFut(MainConnection,
                  [](Lekerdezes& q) { q.ExecSQL(QStringLiteral("update tempboltieladastetel set navcaseid = null")); });
    return true;
  }
  // Both updates run as one unit. The first removes the code from lines whose rate is not 0, the
  // second copies the VAT key's code to zero-rate lines. A cancellation fills gaps only: a line
  // that has code 3 while its key has 5 keeps 3, where another invoice would get 5.
  const bool irva = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update tempboltieladastetel szt set navcaseid = null from afakulcs a "
                             "where szt.afakod = a.id and a.kulcs <> 0"));
    q.ExecSQL(QStringLiteral("update tempboltieladastetel szt set navcaseid = a.navcaseid from afakulcs a "
                             "where szt.afakod = a.id and a.kulcs = 0") +
              (m_b.Storno() ? QStringLiteral(" and szt.navcaseid is null") : QString()));
  });
  return irva || allj(QStringLiteral("A számlazáradék elmentése nem sikerült, próbálja újra!"));
}

// Reads the line codes that afaCasek() writes and the NAVSTATUS from navRelevancia(), so it must
// follow both.
bool TEllenorzo::afaCaseVevo() {
  if (!szamla() || m_fej.IsNull(QStringLiteral("NAVSTATUS")))
    return true;
  const TSzamlaAdoszamok vevo = adoszamok(QStringLiteral("V"), s("UGYFELADATOK"));
  const QString statusz = GetCustomerVatStatus(vevo.Adoszam, vevo.Orszag, vevo.EUAdoszam);
  Lekerdezes q(MainConnection);
  // Ordered by line ID, so with several wrong lines the lowest ID is reported first. A zero-rate
  // line without a code is passed on as 0 and not skipped.
  for (q.Open(QStringLiteral("select szt.id, coalesce(szt.navcaseid, 0) as navcaseid, a.hosszunev from "
                             "tempboltieladastetel szt join afakulcs a on a.id = szt.afakod where a.kulcs = 0 "
                             "order by szt.id"));
       !q.Eof(); q.Next()) {
    const QString hiba = AfaCaseVevoHiba(q.AsInteger(QStringLiteral("navcaseid")), statusz, m_b.Storno(),
                                         q.AsString(QStringLiteral("hosszunev")));
    if (!hiba.isEmpty())
      return allj(hiba, M::Tetelek, q.AsInteger(QStringLiteral("id")));
  }
  return true;
}

bool TEllenorzo::elsoFutas() {
  m_b.PenztargepNelkul = false;
  // The order carries data: kiallito() writes the name datumok() needs, vevoNav() may refresh the
  // buyer the later rules read, navRelevancia() sets NAVSTATUS for negativVegosszeg() and
  // afaCaseVevo(), and afaCasek() fills the codes afaCaseVevo() tests.
  return kiallito() && vevoNav() && datumok() && vevo() && tomb() && tetelek() && penztargep() && vevoCim() &&
         forditottAfa() && keszpenzLimit() && navRelevancia() && negativVegosszeg() && afaCasek() && afaCaseVevo();
}

// Other partners' reservations the stock will not cover after the sale.
bool TEllenorzo::foglalasok() {
  if (!KeszletFoglalasErintett(QStringLiteral("S"), m_b.BizonylatID, BoltieladasTetelMunkaTabla, uj()))
    return true;
  if (!MunkaFoglalasHianyKerdes(QStringLiteral("S"), m_b.BizonylatID, m_b.Modositas(), BoltieladasTetelMunkaTabla,
                                i("UGYFELID")))
    return allj(QString(), M::Tetelek);
  // A modified sale is done after the question; the automatic production below is for new sales.
  if (!uj())
    return true;
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("FOGLALAS");
  p.tetelTabla = BoltieladasTetelMunkaTabla;
  p.partnerId = i("UGYFELID");
  // An empty result means success. A non-empty one stops the sale, but its text is not handed on
  // to allj.
  return AutomataGyartas(p).isEmpty() || allj(QString(), M::Tetelek);
}

bool TEllenorzo::elsoProbalkozas() {
  // A positive result is the ID of a line with a forbidden discount, and it is passed on so that
  // the line can be found again.
  const int kedvezmeny = NincsKedvezmenyEllenorzes(0, QStringLiteral("tempboltieladastetel"), QStringLiteral("ID"), QString());
  if (kedvezmeny > 0)
    return allj(QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel "
                               "adatlapján!"),
                M::Tetelek, kedvezmeny);
  // The same check runs twice, first for serial numbers, then for lots. A nonzero result is the
  // offending line; no text is given to allj here.
  for (const bool lot : {false, true}) {
    const int hibas = GyariszamLOTEllenorzes(BoltieladasTetelMunkaTabla, nullptr, QString(), QStringLiteral("S"),
                                             m_b.BizonylatID, lot);
    if (hibas != 0)
      return allj(QString(), M::Tetelek, hibas);
  }
  return foglalasok();
}

// Every VAT key of the lines has a cash-register collector; one collector
// holds one rate.
bool TEllenorzo::gyujtok() {
  Lekerdezes q(MainConnection);
  // Grouping leaves one row per VAT key, and the order puts the keys of one collector next to each
  // other. That is why the loop needs to remember just the previous row.
  q.Open(QStringLiteral("select szt.afakod, a.kulcs, a.hosszunev, coalesce(a.pgepgyujto, '') as pgepgyujto from "
                        "tempboltieladastetel szt, afakulcs a where szt.afakod = a.id group by szt.afakod, a.kulcs, "
                        "a.hosszunev, a.pgepgyujto order by a.pgepgyujto, a.kulcs, szt.afakod"));
  QString elozoGyujto;
  double elozoKulcs = 0;
  bool elso = true;
  for (; !q.Eof(); q.Next()) {
    const QString gyujto = q.AsString(QStringLiteral("pgepgyujto")).trimmed();
    const double kulcs = q.AsFloat(QStringLiteral("kulcs"));
    if (gyujto.isEmpty())
      return allj(QLatin1Char('"') + q.AsString(QStringLiteral("hosszunev")) +
                  QStringLiteral("\" nevű áfakulcshoz a Törzsadatoknál nincs hozzárendelve pénztárgépes gyűjtő!"));
    // Keys of one collector conflict only when their rates differ, so two separate 0% keys may
    // share it. With 5% and 27% in collector B, the 5% row is remembered and the 27% row stops the
    // sale. Upper and lower case make no difference to the collector's name.
    if (!elso && gyujto.compare(elozoGyujto, Qt::CaseInsensitive) == 0 && kulcs != elozoKulcs)
      return allj(QStringLiteral("Azonos pénztárgép gyűjtőbe csak azonos százalékú áfakulcsok lehetnek!\r\"") + gyujto +
                  QStringLiteral("\" gyűjtő jelenleg: ") + SzamFormazas(kulcs, 2) + QStringLiteral("%, ") +
                  SzamFormazas(elozoKulcs, 2) + QLatin1Char('%'));
    elso = false;
    elozoGyujto = gyujto;
    elozoKulcs = kulcs;
  }
  return true;
}

bool TEllenorzo::mindenFutas() {
  // The text carries its own where clause: the group is set to 0 if it is null or no longer exists
  // as a group of type K. A vanished group does not stop the sale.
  fejIras(QStringLiteral("CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not exists (select 1 from CSOPORTOK c "
                         "where c.ID = tempboltieladas.CSOPORT1 and c.TIPUS = 'K'))"));
  Lekerdezes f(MainConnection);
  // The stored payment method must still be among those the sale may choose from. If it is not, it
  // is reset to 0.
  f.Open(QStringLiteral("select count(*) as db from (") + BoltieladasFizmodSQL(m_b) +
             QStringLiteral(") f where ID = ?"),
         {i("FIZMODKOD")});
  if (f.AsInteger(QStringLiteral("db")) == 0)
    fejIras(QStringLiteral("FIZMODKOD = 0"));
  // One test covers both a method never chosen and one just reset above; it depends on the write
  // being visible in the head.
  if (i("FIZMODKOD") == 0)
    return allj(QStringLiteral("Kérem, adja meg a fizetési módot!"), M::Fizmod);
  return gyujtok();
}

}  // namespace

// Run 0 does the interactive checks, run 1 the line rules, and any other value goes straight to
// mindenFutas(), which closes all of them.
bool BoltieladasEllenorzesok(TBoltieladas& b, int futas, TBoltieladasFokusz& fokusz) {
  // Reset first, so that a field or line named by an earlier failed run does not remain after a
  // run that passes.
  fokusz = TBoltieladasFokusz();
  TEllenorzo e(b, fokusz);
  if (futas == 0)
    return e.elsoFutas() && e.mindenFutas();
  return (futas != 1 || e.elsoProbalkozas()) && e.mindenFutas();
}

// Reads the sale through the connection it is given, so the caller decides in which session the
// check sees the data. The last argument is true for a receipt. The user is warned here, and the
// caller just learns whether to go on.
bool BoltieladasSzamlaElotagKeltVizsgalat(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select TIPUSINFO from tempboltieladas"));
  const QString hiba =
      SzamlaElotagKeltHiba(kapcsolat, BoltieladasFejMunkaTabla, q.AsString(QStringLiteral("TIPUSINFO")) != QLatin1String("E"));
  if (hiba.isEmpty())
    return true;
  FigyelmeztetoUzenet(hiba, kFigyelmeztetes);
  return false;
}
