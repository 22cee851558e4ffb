/*
 * Decides whether the invoice in the working tables (tempszamla, its lines and its split address)
 * may be issued or put aside as a draft. Ellenorzesok builds one Ellenorzo per call, and that
 * object reads the header row through m_fej and runs a chain of checks that stops at the first
 * refusal. A refusal returns false and leaves the control to focus in TSzamlaFokusz. Some checks
 * also write: navstatus, navcaseid, the payment method and the invoicing mode are set along the
 * way and read by later checks, so the order of the chain matters. The free functions take their
 * input as parameters and do not need an Ellenorzo.
 */
#include "documents/szamlaellenorzes.h"

#include <QDate>

#include "common/adoszamszoveg.h"
#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/keszpenzlimit.h"
#include "common/kiallitasmentes.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/sztornozas.h"
#include "common/tetelszabalyok.h"
#include "documents/szamlaszamozas.h"
#include "common/kozos.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/felulet.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/bejovoszamla.h"
#include "taxauthority/edixml.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/navszabalyok.h"

// Opens the header with its payment method and the decimals of the total. The left joins keep the
// header row when the payment method or currency is not found, and coalesce then supplies empty
// texts and zeros. vegtizedes takes the fourth character of tizedesbeallitasok if it is a digit,
// otherwise the currency's tizedesveg, otherwise 0: "2220" gives 0, while "222" falls back to the
// currency.
void SzamlaFejMegnyitas(Lekerdezes& fej) {
  fej.Open(QStringLiteral(
      "select f.*, coalesce(fm.megnevezes, '') as fmnev, coalesce(fm.kp, '') as kp, "
      "coalesce(fm.autokiegy, '') as autokiegy, coalesce(fm.esedekesseg, 0) as fmesedekesseg, "
      "coalesce(fm.qrcode, '') as qrcode, coalesce(fm.fizetvepecset, '') as fmpecset, "
      "case when substr(f.tizedesbeallitasok::text, 4, 1) ~ '^[0-9]$' then substr(f.tizedesbeallitasok::text, 4, 1)::int "
      "else coalesce(d.tizedesveg, 0) end as vegtizedes "
      "from tempszamla f left join fizmod fm on fm.id = f.fizmodkod left join devizanem d on d.megnevezes = f.devizanem"));
}

// Collects one party's country and tax numbers, "K" for the issuer and anything else for the
// customer. With the split address switched on, its fields are the starting values. Without it
// they go into AdoszamDetektFromBox empty, so the result then depends on what that call finds in
// the free text.
TSzamlaAdoszamok SzamlaAdoszamok(const QString& blokk, const QString& adatok, const QString& kapcsolat,
                                 const QString& cimTabla) {
  TSzamlaAdoszamok a;
  const QString elo = blokk == QLatin1String("K") ? QStringLiteral("KIALL_") : QStringLiteral("VEVO_");
  Lekerdezes cim(kapcsolat);
  cim.Open(QStringLiteral("select * from ") + MunkaTablaNev(cimTabla));
  // The Eof test comes first because an empty address table has no row to read; Blokk is then
  // false, the same as when the flag is not "T".
  a.Blokk = !cim.Eof() &&
            cim.AsString(blokk == QLatin1String("K") ? QStringLiteral("KIALLADATOK") : QStringLiteral("VEVOADATOK")) ==
                QLatin1String("T");
  if (a.Blokk) {
    a.Orszag = cim.AsString(elo + QStringLiteral("ORSZAG"));
    a.Adoszam = cim.AsString(elo + QStringLiteral("ADOSZAM"));
    a.EUAdoszam = cim.AsString(elo + QStringLiteral("EUADOSZAM"));
  }
  AdoszamDetektFromBox(blokk, adatok, a.Orszag, a.Blokk, a.EUAdoszam, a.Adoszam);
  return a;
}

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kKerdes = QStringLiteral("Kérdés");

// Only the stored text "1" counts as on. As the default is also "1", a check stays active for a
// user who has never saved the setting.
bool felhasznaloiBeallitas(const QString& nev, const QString& alap = QStringLiteral("1")) {
  return RegistryOlvas(true, QStringLiteral("Beállítások"), nev, alap) == QLatin1String("1");
}

// Tests only that a NAV user name is stored, with blanks not counting; no connection is tried
// here.
bool navFelhasznaloVan() { return !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty(); }

// A lone dash counts as no tax number, just like blanks.
bool uresAdoszam(const QString& a) { return a.trimmed().isEmpty() || a.trimmed() == QLatin1String("-"); }

}  // namespace

// Has three outcomes: refused (Rendben false, with a message that may be empty), accepted but not
// for NAV (d returned as it was created), and accepted with Navos true. The tax key test comes
// first, so the rules after it bind only invoices that concern NAV. Callers must look at Rendben
// before Navos.
TSzamlaNavDontes SzamlaNavDontes(const TSzamlaNavDontesAdatok& a) {
  TSzamlaNavDontes d;
  const auto elutasitas = [&d](const QString& uzenet, TSzamlaNavDontes::Mezo hely = TSzamlaNavDontes::Mezo::Nincs) {
    d.Rendben = false;
    d.Uzenet = uzenet;
    d.Hely = hely;
    return d;
  };
  // The input is const, so the key data is copied and the customer's country and tax number are
  // put in here. Whatever a caller sets in those two fields is overwritten.
  TAfakulcsEllenorzes kulcsok = a.Kulcsok;
  kulcsok.vevoOrszag = a.Vevo.Orszag;
  kulcsok.vevoAdoszam = a.Vevo.Adoszam;
  const QString ervenyes = NavOnlineSzamlaErvenyesAfakulcsok(kulcsok);
  // "0" refuses without a text, so the caller has no message to show. "N" ends the decision as
  // acceptable without NAV, and any other value continues with the NAV rules.
  if (ervenyes == QLatin1String("0"))
    return elutasitas(QString());
  if (ervenyes == QLatin1String("N"))
    return d;
  // Applies to a customer with a Hungarian tax number, and a cancellation skips it. The refusal
  // points at the customer, so the caller can move the focus there.
  if (!a.Storno && IsMagyarAdoszam(a.Vevo.Adoszam, a.Vevo.Orszag)) {
    const QString hiba = CsoportosVevoAdoszamHiba(a.Vevo.Adoszam, a.UgyfelAdatok);
    if (!hiba.isEmpty())
      return elutasitas(hiba, TSzamlaNavDontes::Mezo::Vevo);
  }
  if (!AdoszamElsoNyolcElter(a.Kiallito.Adoszam, a.Vevo.Adoszam))
    return elutasitas(AzonosAdoszamHiba(a.Kiallito.Adoszam, a.Vevo.Adoszam));
  // Needs both the caller's request and the machine's flag, so a caller that leaves HelpdeskTiltas
  // false is not stopped on such a machine.
  if (a.HelpdeskTiltas && Foablak().HelpdeskGep)
    return elutasitas(QStringLiteral("NAV bekötést érintő számla kiállítása ezen a számítógépen nem engedélyezett!"));
  if (!navFelhasznaloVan())
    return elutasitas(QStringLiteral("Ön jelenleg nem állíthat ki számlát, mert a programot még nem kötötte össze a "
                                     "NAV-val!\rA Beállítások\\Céges címadatok ablak NAV bekötés funkcióján keresztül "
                                     "végezze el az összekötést!"));
  // Must equal today's date: yesterday is refused as well as tomorrow. The common check in
  // mindenSzakaszVegen is looser and refuses only later dates.
  if (a.Kelt != QDate::currentDate())
    return elutasitas(QStringLiteral("A NAV bekötés miatt a számla kelte csak a mai nap lehet!\r(Ne próbálja átállítani "
                                     "a számítógép rendszeridejét, mert a NAV a jelenlegi aktuális időpontot figyeli!)"),
                      TSzamlaNavDontes::Mezo::Kelt);
  const QString hiba = KiallitoCegAdoszamHiba(a.Kiallito.Adoszam, BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()));
  if (!hiba.isEmpty())
    return elutasitas(hiba);
  d.Navos = true;
  return d;
}

// Looks up the customer's tax number and offers to take over NAV's data where it differs. True
// means the issuing may go on, also when there was nothing to check or the user declined the
// update. False comes from the user stopping after a failed lookup, or from an update that could
// not be saved.
bool VevoNavAdatEllenorzes(const TVevoNavEllenorzes& e) {
  if (e.UgyfelID <= 0 || !navFelhasznaloVan())
    return true;
  const TSzamlaAdoszamok vevo = SzamlaAdoszamok(QStringLiteral("V"), e.UgyfelAdatok, MainConnection, e.CimTabla);
  // The lookup is for Hungarian customers with a tax number; others pass without a question.
  if (!MagyarorszagE(vevo.Orszag) || uresAdoszam(vevo.Adoszam))
    return true;
  const bool adoszamCheck = BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("1")) == "1";
  const bool cimCheck = BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOCIMCHECKINV"), QStringLiteral("1")) == "1";
  TNAVAdoszambolCim nav;
  // The question appears only when the tax number check fails. After a Yes the code still goes on,
  // and nav.Ervenyes below decides whether there is an answer to compare with.
  if (!ValosAdoszamEllenorzes(vevo.Adoszam, adoszamCheck, nav, false, false) &&
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy folytatja a számla kiállítását?"), kFigyelmeztetes))
    return false;
  // Comparing needs the caller's request, at least one of the two settings, a split customer
  // address and a valid answer. Without the split address there would be no separate fields to
  // compare or to update.
  if (!e.ElteresVizsgalat || !(adoszamCheck || cimCheck) || !vevo.Blokk || !nav.Ervenyes)
    return true;
  const QString cimTabla = MunkaTablaNev(e.CimTabla);
  Lekerdezes cim(MainConnection);
  cim.Open(QStringLiteral("select vevo_irsz, vevo_varos, vevo_utca from ") + cimTabla);
  // No Eof test is needed: vevo.Blokk is true here, which SzamlaAdoszamok sets only after finding
  // a row in the same table. The parts are joined in the same order as navCim below, so the two
  // texts can be compared.
  const QString megadottCim = (cim.AsString(QStringLiteral("vevo_irsz")) + QLatin1Char(' ') +
                               cim.AsString(QStringLiteral("vevo_varos")) + QLatin1Char(' ') +
                               cim.AsString(QStringLiteral("vevo_utca")))
                                  .trimmed();
  const QString navCim = (nav.Irsz + QLatin1Char(' ') + nav.Varos + QLatin1Char(' ') + nav.Cim).trimmed();
  // Letter case is levelled before comparing, and an empty NAV address is not taken as a
  // difference, so it can't overwrite the entered one.
  const bool cimElter = cimCheck && !navCim.isEmpty() && !CompareAddressIsSame(megadottCim.toUpper(), navCim.toUpper());
  const QString megadottSzam = vevo.Adoszam.trimmed();
  // The first eight digits come from the entered number, while the VAT and county codes come from
  // NAV. With 12345678142 entered and codes 2 and 42 received, navSzam is 12345678-2-42 and
  // megadottForma is 12345678-1-42, so they differ.
  const QString navSzam = megadottSzam.left(8) + QLatin1Char('-') + nav.VatCode + QLatin1Char('-') + nav.CountyCode;
  const QString megadottForma =
      megadottSzam.left(8) + QLatin1Char('-') + megadottSzam.mid(8, 1) + QLatin1Char('-') + megadottSzam.mid(9, 2);
  // Cutting by position is right only for 11 characters without separators, hence the length test.
  // The two NAV codes must also have their full length, otherwise a partial answer would look like
  // a difference and could be saved.
  const bool szamElter = adoszamCheck && megadottSzam.size() == 11 && nav.VatCode.size() == 1 &&
                         nav.CountyCode.size() == 2 && navSzam.toUpper() != megadottForma.toUpper();
  if (!cimElter && !szamElter)
    return true;
  QString kerdes = cimElter && szamElter ? QStringLiteral("A vevő címe és adószáma")
                   : cimElter            ? QStringLiteral("A vevő címe")
                                         : QStringLiteral("A vevő adószáma");
  kerdes += QStringLiteral(" a NAV nyilvántartásában eltér az itt megadottól!\r\r");
  if (cimElter)
    kerdes += QStringLiteral("Megadott cím: ") + megadottCim + QStringLiteral("\rNAV-nál szereplő cím: ") + navCim +
              QStringLiteral("\r\r");
  if (szamElter)
    kerdes += QStringLiteral("Megadott adószám: ") + megadottSzam + QStringLiteral("\rNAV-nál szereplő adószám: ") +
              navSzam + QStringLiteral("\r\r");
  kerdes += QStringLiteral("Szeretné frissíteni az adatokat a számlán és a partnernyilvántartásban?");
  // Declining keeps the entered data and lets the invoice continue.
  if (!IgenNemKerdes(kerdes, kFigyelmeztetes))
    return true;
  // The partner record and the working address are written in one EgysegkentFut call, and its
  // result decides whether the invoice may go on. When both the number and the address differ,
  // buildno grows by two, once for each partner update.
  const bool frissitve = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    if (szamElter) {
      q.ExecSQL(QStringLiteral("update ugyfel set adoszam = ?, buildno = buildno + 1 where id = ?"), {navSzam, e.UgyfelID});
      q.ExecSQL(QStringLiteral("update ") + cimTabla + QStringLiteral(" set vevo_adoszam = ?"), {navSzam});
    }
    if (cimElter) {
      // The postal address follows the change only if its three parts all equal the billing
      // address; a separate postal address stays. SQL evaluates the right-hand sides on the old
      // row, so setting szlairsz in the same statement does not disturb the comparisons. The NAV
      // values are bound twice: first for the postal, then for the billing columns.
      q.ExecSQL(QStringLiteral("update ugyfel set posirsz = case when posirsz = szlairsz and posvaros = szlavaros and "
                               "poscim = szlacim then ? else posirsz end, posvaros = case when posirsz = szlairsz and "
                               "posvaros = szlavaros and poscim = szlacim then ? else posvaros end, poscim = case when "
                               "posirsz = szlairsz and posvaros = szlavaros and poscim = szlacim then ? else poscim end, "
                               "szlairsz = ?, szlavaros = ?, szlacim = ?, buildno = buildno + 1 where id = ?"),
                {nav.Irsz.trimmed(), nav.Varos.trimmed(), nav.Cim.trimmed(), nav.Irsz.trimmed(), nav.Varos.trimmed(),
                 nav.Cim.trimmed(), e.UgyfelID});
      q.ExecSQL(QStringLiteral("update ") + cimTabla + QStringLiteral(" set vevo_irsz = ?, vevo_varos = ?, vevo_utca = ?"),
                {nav.Irsz.trimmed(), nav.Varos.trimmed(), nav.Cim.trimmed()});
    }
  });
  // The user was told they would get the new data, so a failed save stops the issuing instead of
  // going on with the old data.
  if (!frissitve) {
    FigyelmeztetoUzenet(QStringLiteral("A cím frissítése nem sikerült a partnernyilvántartásban, próbálja újra!"),
                        kFigyelmeztetes);
    return false;
  }
  // Runs only after a successful save, so that the caller can reload the partner. An empty
  // callback is skipped.
  if (e.UgyfelFrissites)
    e.UgyfelFrissites();
  return true;
}

namespace {

// One run of the checks over one invoice. It holds references to the caller's state and focus, so
// it must not outlive them. A check returns true to go on, or false after setting the focus.
class Ellenorzo {
 public:
  Ellenorzo(TSzamlaKiallitAllapot& a, bool felretesz, TSzamlaFokusz& f) : m_a(a), m_felretesz(felretesz), m_f(f) {
    frissites();
  }

  bool elsoSzakasz();
  bool tovabbiSzakasz(int szakasz);
  bool mindenSzakaszVegen();

 private:
  // s(), i() and d() read the header as it was last opened, so this has to follow any write to
  // tempszamla, or later checks would judge old values.
  void frissites() { SzamlaFejMegnyitas(m_fej); }
  QString s(const char* mezo) const { return m_fej.AsString(QString::fromLatin1(mezo)); }
  int i(const char* mezo) const { return m_fej.AsInteger(QString::fromLatin1(mezo)); }
  QDate d(const char* mezo) const { return m_fej.AsDateTime(QString::fromLatin1(mezo)).date(); }
  bool storno() const { return m_a.KiallitasMod == KiallitasStorno; }
  bool helyesbites() const { return m_a.KiallitasMod == KiallitasHelyesbites; }

  // Refusal: the message, the control, false.
  bool allj(const QString& uzenet, TSzamlaMezo mezo = TSzamlaMezo::Nincs) {
    // An empty text refuses silently, for cases where a called function or a question has already
    // dealt with the user. The focus is set either way.
    if (!uzenet.isEmpty())
      FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
    m_f.Mezo = mezo;
    return false;
  }
  // A rule's message: empty goes on, else a refusal.
  bool szabaly(const QString& hiba, TSzamlaMezo mezo = TSzamlaMezo::Nincs) { return hiba.isEmpty() || allj(hiba, mezo); }
  // A Yes/No question answered No stops.
  bool kerdesNemAllj(const QString& uzenet, TSzamlaMezo mezo = TSzamlaMezo::Nincs,
                     const QString& cim = QStringLiteral("Figyelmeztetés")) {
    // Here Yes means going on. Questions that offer a correction mean the opposite and call
    // IgenNemKerdes directly.
    if (IgenNemKerdes(uzenet, cim))
      return true;
    m_f.Mezo = mezo;
    return false;
  }
  // Writes header columns and reopens the header at once, so the next check sees the new values.
  // The first parameter becomes part of the SQL text, so variable data belongs in ertekek.
  void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamla set ") + beallitas, ertekek);
    frissites();
  }
  double kerekitettOsszeg(const char* oszlop) const;

  bool vevoNavEllenorzes();
  bool datumok();
  bool felek();
  bool tombEllenorzes();
  bool datumTavolsagok();
  bool tetelekEsOsszeg();
  bool forditottAfa();
  bool keszpenzLimit();
  bool navRelevancia();
  bool negativVegosszeg();
  bool afaCasek();
  bool afaCaseVevo();
  bool szamlaTipus();
  bool elsoProbalkozas();

  // Not const on purpose: szamlaTipus can change the invoicing mode in it, and the partner reload
  // works on it too.
  TSzamlaKiallitAllapot& m_a;
  // True when the invoice is only put aside. Many checks then let incomplete data pass, but length
  // limits, dates and the payment method are still tested.
  bool m_felretesz;
  TSzamlaFokusz& m_f;
  Lekerdezes m_fej{MainConnection};
};

// The column name is pasted into the SQL, so it must be a fixed name from the code. Without lines
// the sum is 0. Callers add net and VAT after rounding each: with no decimals, 10.4 and 2.4 give
// 10 + 2 = 12, not the 13 that rounding 12.8 would give.
double Ellenorzo::kerekitettOsszeg(const char* oszlop) const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(") + QString::fromLatin1(oszlop) +
         QStringLiteral("), 0) as osszeg from tempszamlatetel"));
  return KerekitesTizedesre(q.AsFloat(QStringLiteral("osszeg")), quint8(i("vegtizedes")));
}

// A modifying invoice still has its customer's tax number checked, but the comparison with NAV's
// data is switched off for it through the fourth value.
bool Ellenorzo::vevoNavEllenorzes() {
  if (m_felretesz || storno())
    return true;
  // The invoice takes the updated partner; invoice type and payment method stay.
  const bool rendben = VevoNavAdatEllenorzes(
      {SzamlaCimbontasMunkaTabla, i("ugyfelid"), s("ugyfeladatok"), !helyesbites(),
       [this] { UgyfelAdatokBeallitasa(m_a, i("ugyfelid"), 0, false, false); }});
  // The callback may have changed the header with the updated partner, so it is read again before
  // the next checks. The refusal has no text because the user has already been asked or told.
  frissites();
  return rendben || allj(QString());
}

// These date limits apply to drafts too, except the question about the modifying invoice.
bool Ellenorzo::datumok() {
  // An invalid QDate also compares as earlier than this limit, so it is refused here and does not
  // reach the year arithmetic below.
  const QDate hatar(2010, 1, 1);
  const std::pair<const char*, TSzamlaMezo> mezok[] = {{"kelt", TSzamlaMezo::Kelt},
                                                       {"teljesites", TSzamlaMezo::Teljesites},
                                                       {"esedekesseg", TSzamlaMezo::Esedekesseg}};
  for (const auto& [mezo, kontroll] : mezok)
    if (d(mezo) < hatar)
      return allj(QStringLiteral("A megadott dátum nem lehet 2010-nél korábbi!"), kontroll);
  const QDate kelt = d("kelt");
  const QDate telj = d("teljesites");
  // Finds the same day five years after the issue date, cut to the length of that month. From 29
  // February 2024 it starts at 1 February 2029 and adds min(29, 28) - 1 = 27 days, giving 28
  // February 2029. Fulfilment on that day passes and on 1 March is refused. Starting from the
  // first of the month avoids building a date that does not exist.
  if (telj.year() - kelt.year() > 4) {
    QDate otEv(kelt.year() + 5, kelt.month(), 1);
    otEv = otEv.addDays(std::min(kelt.day(), otEv.daysInMonth()) - 1);
    if (telj > otEv)
      return allj(QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!"),
                  TSzamlaMezo::Teljesites);
  }
  // Only the year and month are compared with the original invoice, so another day in the same
  // month raises no question.
  if (helyesbites() && !m_felretesz && m_a.AlapTeljesites.isValid() &&
      (telj.year() != m_a.AlapTeljesites.year() || telj.month() != m_a.AlapTeljesites.month()) &&
      !kerdesNemAllj(QStringLiteral("Biztosan jól adta meg a módosító számla teljesítés dátumát?")))
    return false;
  // With KeltModosithato false, the earliest accepted issue date moves from 2010 to 2020.
  if (!m_a.KeltModosithato && kelt < QDate(2020, 1, 1))
    return allj(QStringLiteral("A kelte dátum nem lehet 2020-nál korábbi!"), TSzamlaMezo::Kelt);
  return true;
}

// The issuer's name and data are required even for a draft. A missing partner or customer text
// stops only an invoice being issued.
bool Ellenorzo::felek() {
  if (s("kiallitonev").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a számla kiállító neve!"), TSzamlaMezo::KiallitoNev);
  if (s("kiallitoadatok").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányoznak a számla kiállító adatai!"), TSzamlaMezo::KiallitoAdatok);
  if (!m_felretesz) {
    // A zero or negative rate is refused for forint as well. The question about an unusual rate is
    // only for foreign currency and only when a NAV user is set.
    if (m_a.Arfolyam <= 0)
      return allj(QStringLiteral("Kérem, adja meg a számlához tartozó árfolyamot!"), TSzamlaMezo::Arfolyam);
    if (!DevizanemForint(s("devizanem")) && ExtremArfolyamDetected(s("devizanem"), m_a.Arfolyam) &&
        navFelhasznaloVan() &&
        !kerdesNemAllj(QStringLiteral("Biztosan jól adta meg az árfolyamot?"), TSzamlaMezo::Arfolyam))
      return false;
  }
  if (i("ugyfelid") == 0) {
    if (!m_felretesz)
      return allj(QStringLiteral("Kérem, válasszon ki egy partnert!"), TSzamlaMezo::UgyfelNev);
    // A draft without a partner gets id 0 and a single space as the name, and fejIras reopens the
    // header for the tests below.
    fejIras(QStringLiteral("ugyfelid = 0, ugyfelnev = ' '"));
  }
  if (s("ugyfeladatok").trimmed().isEmpty()) {
    if (!m_felretesz)
      return allj(QStringLiteral("Kérem, adja meg a vevő számlázási címét (valamint szükség esetén adószámát is)!"),
                  TSzamlaMezo::UgyfelAdatok);
    // The space still counts as empty after trimming, so the same text is refused if this invoice
    // is later issued.
    fejIras(QStringLiteral("ugyfeladatok = ' '"));
  }
  // The number of pieces is the number of line breaks plus one, so a break at the end counts as a
  // further line: 12 breaks make 13 lines and are refused. Drafts are tested too.
  if (SortoresekEgysegesitese(s("ugyfeladatok")).split(QLatin1Char('\r')).size() > 12)
    return allj(QStringLiteral("A helyes számlakép érdekében a vevő adatok maximum 12 sorból állhatnak!"),
                TSzamlaMezo::UgyfelAdatok);
  return true;
}

// Warns when the chosen invoice block is tied to another currency or payment method. The user may
// go on regardless, so it is a question and not a ban.
bool Ellenorzo::tombEllenorzes() {
  if (m_a.TombRogzitett || m_felretesz)
    return true;
  Lekerdezes q(MainConnection);
  // The left join keeps the header row even if the chosen block is not found; the type is then
  // empty and no question follows.
  q.Open(QStringLiteral("select (select count(*) from bizonylattomb where tipus = 'S') as tombok, "
                        "coalesce(t.felajanlastipus, '') as tipus, coalesce(t.felajanlasidk, '') as idk, "
                        "coalesce((select id from devizanem where megnevezes = f.devizanem), 0) as devizaid, "
                        "f.fizmodkod from tempszamla f left join bizonylattomb t on t.id = ? and t.tipus = 'S'"),
         {m_a.BizonylattombID});
  if (q.AsInteger(QStringLiteral("tombok")) < 2)
    return true;
  const QString tipus = q.AsString(QStringLiteral("tipus"));
  const QString idk = q.AsString(QStringLiteral("idk"));
  const auto benne = [&](const char* oszlop) {
    // The commas around the id prevent partial matches: in ",3,12," the id 1 is not found, but 12
    // is. This relies on the stored list starting and ending with a comma.
    return idk.contains(QLatin1Char(',') + q.AsString(QString::fromLatin1(oszlop)) + QLatin1Char(','));
  };
  const QString vege = QStringLiteral("\rBiztos benne, hogy ebben a számlatömbben kíván számlázni?");
  if (tipus == QLatin1String("D") && !benne("devizaid"))
    return kerdesNemAllj(QStringLiteral("Ez a számlatömb egy másik pénznemhez van rendelve!") + vege);
  if (tipus == QLatin1String("F") && !benne("fizmodkod"))
    return kerdesNemAllj(QStringLiteral("Ez a számlatömb egy másik fizetési módhoz van rendelve!") + vege);
  return true;
}

// The questions here offer a correction, so Yes stops with the focus on the date, and No goes on
// with the dates as they are.
bool Ellenorzo::datumTavolsagok() {
  if (storno() || m_felretesz)
    return true;
  const QDate kelt = d("kelt");
  const QDate telj = d("teljesites");
  const QDate esed = d("esedekesseg");
  // The limit is more than 8 days from fulfilment to issue: 1 March to 9 March is 8 and passes, to
  // 10 March is 9 and asks.
  if (felhasznaloiBeallitas(QStringLiteral("Számla 15 napos teljesítés ellenőrzése")) && telj.daysTo(kelt) > 8 &&
      IgenNemKerdes(QStringLiteral("A teljesítés napja 8 nappal korábbi, mint a számla kelte!\rSzeretné javítani a "
                                   "teljesítés dátumát?"),
                    kFigyelmeztetes))
    return allj(QString(), TSzamlaMezo::Teljesites);
  // Switching this setting off skips the three remaining questions, including the one about cash.
  if (!felhasznaloiBeallitas(QStringLiteral("Számla esedékesség ellenőrzése kiállításkor")))
    return true;
  // Cash is recognised by the payment method's name here, not by its kp flag. The focus goes to
  // the fulfilment date if that differs from the issue date; otherwise the due date must be the
  // odd one. A No also skips the due date questions below.
  if (s("fmnev").toUpper() == QStringLiteral("KÉSZPÉNZ") && !(kelt == telj && telj == esed)) {
    if (IgenNemKerdes(QStringLiteral("Készpénzes fizetési módot választott ki, de a megadott három dátum nem "
                                     "egyforma!\rSzeretné javítani a dátumokat?"),
                      kFigyelmeztetes))
      return allj(QString(), telj != kelt ? TSzamlaMezo::Teljesites : TSzamlaMezo::Esedekesseg);
    return true;
  }
  const QString javitas = QStringLiteral("\rSzeretné javítani a fizetési határidőt?");
  // Asks only when the due date precedes both dates. If it is earlier than just one of them, the
  // comparison with the payment method's usual term below still applies.
  if (esed < kelt && esed < telj) {
    if (IgenNemKerdes(QStringLiteral("A fizetési határidő korábbi, mint a számla kelte és a teljesítés napja!") +
                          javitas,
                      kFigyelmeztetes))
      return allj(QString(), TSzamlaMezo::Esedekesseg);
    return true;
  }
  // The term is counted from fulfilment in "TELJBOLFIZHAT" mode, otherwise from the issue date.
  // Issued on 10 May, fulfilled on 5 May and due on 18 May, it is 13 or 8 days; with a usual term
  // of 8, only the first asks.
  const QDate alap = m_a.TeljesitesDatumMod == QLatin1String("TELJBOLFIZHAT") ? telj : kelt;
  const qint64 napok = alap.daysTo(esed);
  if (napok != i("fmesedekesseg") &&
      IgenNemKerdes(QStringLiteral("A fizetési határidő meghatározása eltér a fizetési mód alapértelmezett "
                                   "esedékességétől! (") +
                        QString::number(napok) + QStringLiteral(" nap)") + javitas,
                    kFigyelmeztetes))
    return allj(QString(), TSzamlaMezo::Esedekesseg);
  return true;
}

bool Ellenorzo::tetelekEsOsszeg() {
  if (SortoresekEgysegesitese(s("felsomegjegyzes")).split(QLatin1Char('\r')).size() > 20)
    return allj(QStringLiteral("A helyes számlakép érdekében a számla felső megjegyzése maximum 20 sorból állhat!\r"
                               "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett a számla alsó "
                               "megjegyzés rovatát!"),
                TSzamlaMezo::FelsoMegjegyzes);
  if (!m_felretesz) {
    const int sorok = RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("tempszamlatetel"), QString());
    if (sorok == 0)
      return allj(QStringLiteral("Kérem, rögzítsen legalább egy számlatételt a számlához!"), TSzamlaMezo::Tetelek);
    // The working lines include those of the earlier invoice, so their number must grow: with 3
    // earlier lines at least 4 are needed.
    if (helyesbites() && sorok <= m_a.ElozmenyTetelekSzama)
      return allj(QStringLiteral("Kérem, rögzítsen legalább egy új számlatételt a módosító számlára!"),
                  TSzamlaMezo::Tetelek);
  }
  // The limit is one hundred billion in the invoice's own currency. The absolute value catches
  // large negative totals too, and drafts are also tested.
  if (std::abs(kerekitettOsszeg("netto") + kerekitettOsszeg("afa")) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"));
  if (!m_felretesz && !storno()) {
    Lekerdezes cim(MainConnection);
    cim.Open(QStringLiteral("select vevoadatok, coalesce(trim(vevo_irsz), '') as irsz, "
                            "coalesce(trim(vevo_varos), '') as varos, coalesce(trim(vevo_utca), '') as utca "
                            "from tempszamlacimbontas"));
    // Only a split customer address is tested for missing parts. Without a row or the "T" flag,
    // felek has already required the free text when issuing.
    if (!cim.Eof() && cim.AsString(QStringLiteral("vevoadatok")) == QLatin1String("T") &&
        (cim.AsString(QStringLiteral("irsz")).isEmpty() || cim.AsString(QStringLiteral("varos")).isEmpty() ||
         cim.AsString(QStringLiteral("utca")).isEmpty()))
      return allj(QStringLiteral("A vevő címe hiányosan, nem megfelelően van kitöltve!"), TSzamlaMezo::UgyfelAdatok);
  }
  return true;
}

// The customer's tax data matters here only if some line has the VAT key with the short name
// 'FAD', so it is collected only after one is found.
bool Ellenorzo::forditottAfa() {
  if (m_felretesz || storno())
    return true;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from tempszamlatetel t join afakulcs a on a.id = t.afakod "
                        "where a.rovidnev = 'FAD' limit 1"));
  if (q.Eof())
    return true;
  const TSzamlaAdoszamok vevo = SzamlaAdoszamok(QStringLiteral("V"), s("ugyfeladatok"), MainConnection);
  return szabaly(ForditottAfaVevoHiba(vevo.Adoszam, vevo.EUAdoszam, vevo.Orszag), TSzamlaMezo::UgyfelAdatok);
}

bool Ellenorzo::keszpenzLimit() {
  // kp comes from the payment method joined to the header. A payment method that is not found
  // gives an empty text and so counts as not cash.
  if (m_felretesz || s("kp") != QLatin1String("T"))
    return true;
  Lekerdezes cim(MainConnection);
  cim.Open(QStringLiteral("select * from tempszamlacimbontas"));
  // The totals are passed in the invoice's currency together with the rate. A false result does
  // not refuse by itself; it leads to the question below.
  if (KeszpenzLimitEllenorzes(&cim, i("ugyfelid"), quint8(i("vegtizedes")), d("kelt"), kerekitettOsszeg("netto"),
                              kerekitettOsszeg("afa"), s("devizanem"), m_a.Arfolyam))
    return true;
  return kerdesNemAllj(QStringLiteral("Cégenként és szerződésenként havonta legfeljebb bruttó 1.5 millió forint "
                                      "összegben történhet készpénzes fizetés!\rBiztos benne, hogy készpénzes fizetési "
                                      "móddal kívánja kiállítani a számlát?"),
                       TSzamlaMezo::Fizmod, kKerdes);
}

// Sets navstatus to 1 for an invoice that NAV must receive and leaves it null otherwise.
// negativVegosszeg, afaCaseVevo and szamlaTipus read it, so they have to come later in the chain.
bool Ellenorzo::navRelevancia() {
  // Cleared before any early return, so that a 1 left by a previous attempt can't survive a change
  // of customer, lines or issuer.
  fejIras(QStringLiteral("navstatus = null"));
  if (m_felretesz)
    return true;
  const TSzamlaAdoszamok kiallito = SzamlaAdoszamok(QStringLiteral("K"), s("kiallitoadatok"), MainConnection);
  if (kiallito.Adoszam.isEmpty() && kiallito.EUAdoszam.isEmpty())
    return allj(QStringLiteral("A kiállító adószáma nem állapítható meg automatikusan!\rA Törzsadatok\\Szállítói "
                               "profil menüpontban az irányelveknek megfelelően adja meg az adószámot!"));
  // An issuer without a Hungarian tax number keeps the invoice out of NAV reporting. If the
  // original invoice was reported, though, its cancellation or modification can't switch to such a
  // number.
  if (!IsMagyarAdoszam(kiallito.Adoszam, QString())) {
    if ((storno() || helyesbites()) && m_a.AlapszamlaNavos)
      return allj(QStringLiteral("Az eredeti számla NAV beküldés érintett volt, így a kiállító adószáma csak magyar "
                                 "adószám lehet!"));
    return true;
  }
  const TSzamlaAdoszamok vevo = SzamlaAdoszamok(QStringLiteral("V"), s("ugyfeladatok"), MainConnection);
  // A customer without any tax number is confirmed by the user. The focus goes to the customer's
  // data on No, where a private person can be marked; a cancellation is not asked.
  if (vevo.Adoszam.isEmpty() && vevo.EUAdoszam.isEmpty() && !storno() &&
      !kerdesNemAllj(QStringLiteral("Figyelem! Nem adta meg a vevő adószámát!\rBiztos benne, hogy a vevő adószám "
                                    "nélküli gazdasági társaság?\r\r(Magánszemély esetén válaszoljon NEM-mel, majd "
                                    "kattintson duplán a vevő neve alatt található cím mezőre és a megnyíló ablakban "
                                    "jelölje be, hogy a vevő magánszemély!)"),
                     TSzamlaMezo::UgyfelAdatok, kKerdes))
    return false;
  // The customer fields of Kulcsok are left out because SzamlaNavDontes fills them from Vevo.
  TSzamlaNavDontesAdatok a;
  a.Kulcsok.tetelTabla = QStringLiteral("tempszamlatetel");
  a.Kulcsok.datum = d("teljesites");
  a.Kulcsok.regiKulcsok = storno();
  a.Kulcsok.alapBekuldott = m_a.AlapszamlaNavos;
  a.Kiallito = kiallito;
  a.Vevo = vevo;
  a.UgyfelAdatok = s("ugyfeladatok");
  a.Kelt = d("kelt");
  a.Storno = storno();
  a.HelpdeskTiltas = true;
  const TSzamlaNavDontes dontes = SzamlaNavDontes(a);
  if (!dontes.Rendben)
    return allj(dontes.Uzenet, dontes.Hely == TSzamlaNavDontes::Mezo::Kelt   ? TSzamlaMezo::Kelt
                               : dontes.Hely == TSzamlaNavDontes::Mezo::Vevo ? TSzamlaMezo::UgyfelAdatok
                                                                             : TSzamlaMezo::Nincs);
  if (dontes.Navos)
    fejIras(QStringLiteral("navstatus = 1"));
  return true;
}

// Concerns only standalone invoices that go to NAV; cancellations and modifications may be
// negative. A total of exactly 0 passes. The sums stand last in the condition, so they are queried
// only when the other tests leave the question open.
bool Ellenorzo::negativVegosszeg() {
  if (m_felretesz || m_fej.IsNull(QStringLiteral("navstatus")) || storno() || helyesbites() ||
      kerekitettOsszeg("netto") + kerekitettOsszeg("afa") >= 0)
    return true;
  return kerdesNemAllj(QStringLiteral("A NAV álláspontja alapján önálló számla nem lehet negatív végösszegű, ilyen "
                                      "esetben a kapcsolódó előzmény számlát kell helyesbíteni!\rBiztosan folytatja "
                                      "a számla kiállítását a saját felelősségére?"));
}

// Fills the VAT case of the lines from their VAT keys. Lines with a non-zero rate lose theirs, and
// zero-rated ones take the key's. It runs for drafts as well and must precede afaCaseVevo, which
// judges the stored values.
bool Ellenorzo::afaCasek() {
  QString feltetel;
  if (storno())
    feltetel = QStringLiteral(" and szt.navcaseid is null");
  else if (helyesbites())
    feltetel = QStringLiteral(" and ((szt.navcaseid is null) or (szt.id > %1))").arg(m_a.ElozmenyUtolsoTetelID);
  const bool irva = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update tempszamlatetel szt set navcaseid = null from afakulcs a "
                             "where szt.afakod = a.id and a.kulcs <> 0"));
    q.ExecSQL(QStringLiteral("update tempszamlatetel szt set navcaseid = a.navcaseid from afakulcs a "
                             "where szt.afakod = a.id and a.kulcs = 0") +
              feltetel);
  });
  return irva || allj(QStringLiteral("A számlazáradék elmentése nem sikerült, próbálja újra!"));
}

bool Ellenorzo::afaCaseVevo() {
  if (m_felretesz || m_fej.IsNull(QStringLiteral("navstatus")))
    return true;
  const TSzamlaAdoszamok vevo = SzamlaAdoszamok(QStringLiteral("V"), s("ugyfeladatok"), MainConnection);
  const QString statusz = GetCustomerVatStatus(vevo.Adoszam, vevo.Orszag, vevo.EUAdoszam);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select szt.id, coalesce(szt.navcaseid, 0) as navcaseid, a.hosszunev from tempszamlatetel szt "
                        "join afakulcs a on a.id = szt.afakod where a.kulcs = 0 order by szt.id"));
  // Saved before the loop, because afterwards the query stands at its end and no longer shows
  // whether there were zero-rated lines.
  const bool nullas = !q.Eof();
  for (; !q.Eof(); q.Next()) {
    const QString hiba = AfaCaseVevoHiba(q.AsInteger(QStringLiteral("navcaseid")), statusz, storno(),
                                         q.AsString(QStringLiteral("hosszunev")));
    if (!hiba.isEmpty()) {
      // allj sets only the control, so the failing line's id is stored separately before it.
      m_f.TetelID = q.AsInteger(QStringLiteral("id"));
      return allj(hiba, TSzamlaMezo::Tetelek);
    }
  }
  // Language id 1 stands for Hungarian in this test, as the question's text shows. Having it as
  // either the first or the second language is enough.
  if (!nullas || storno() || i("nyelvelso") == 1 || i("nyelvmasod") == 1)
    return true;
  return kerdesNemAllj(QStringLiteral("Figyelem! 0%-os ÁFA alkalmazása esetén a törvény előírja az erre vonatkozó "
                                      "számlazáradék feltüntetését!\rIlyen esetekben javasolt olyan kétnyelvű számla "
                                      "kiállítása, ahol az egyik nyelv magyar!\r\rBiztosan folytatja a számla "
                                      "kiállítását kizárólag idegen nyelven?"));
}

// Settles the invoicing mode and then tests it against the settings. The fallback from NAV
// e-invoice comes first, so the later tests judge the mode that will really be used.
bool Ellenorzo::szamlaTipus() {
  if (m_felretesz)
    return true;
  const bool navos = !m_fej.IsNull(QStringLiteral("navstatus"));
  const bool edi = BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) != QLatin1String("0");
  if (!navos && m_a.SzamlazasiMod == QStringLiteral("NAV e-számla")) {
    const QString uzenet =
        edi ? QStringLiteral("A számla nem NAV bekötés érintett, így csak EDI típusú e-számla alkalmazható!\rBiztosan "
                             "folytatja a számla kiállítását EDI e-számlaként?")
            : QStringLiteral("A számla nem NAV bekötés érintett, így e-számla helyett papír alapon kerül kiállításra!"
                             "\rBiztosan folytatja a számla kiállítását?");
    if (!kerdesNemAllj(uzenet, TSzamlaMezo::SzamlazasiMod))
      return false;
    // The change is made in the caller's state and remains even if a later check refuses the
    // invoice.
    m_a.SzamlazasiMod = edi ? QStringLiteral("EDI e-számla") : QStringLiteral("Papír");
  }
  if (m_a.SzamlazasiMod == QStringLiteral("EDI e-számla")) {
    Lekerdezes cim(MainConnection);
    cim.Open(QStringLiteral("select kialladatok, vevoadatok from tempszamlacimbontas"));
    // The Eof test here also covers the next check, which reads the same row only after this one
    // has passed.
    if (cim.Eof() || cim.AsString(QStringLiteral("kialladatok")) != QLatin1String("T"))
      return allj(QStringLiteral("EDI számla kiállítása esetén kötelező a kiállító címének pontos megadása a "
                                 "címszerkesztő használatával!\rA funkció használatához kattintson a kiállító neve "
                                 "alatti adatmezőre és válassza ki a címzést!"),
                  TSzamlaMezo::SzamlazasiMod);
    if (cim.AsString(QStringLiteral("vevoadatok")) != QLatin1String("T"))
      return allj(QStringLiteral("EDI számla kiállítása esetén kötelező a vevő címének pontos megadása a "
                                 "címszerkesztő használatával!\rA funkció használatához kattintson duplán a vevő neve "
                                 "alatti adatmezőre!"),
                  TSzamlaMezo::SzamlazasiMod);
    if (!UgyfelEmailEllenorzes(i("ugyfelid")))
      return allj(QStringLiteral("Az EDI számla kiállítása előtt az ügyfél adatlapján adjon meg legalább egy e-mail "
                                 "címet!"));
  }
  // "PAPER" allows only paper. "ELECTRONIC" refuses paper only for invoices that go to NAV, so one
  // that fell back to paper above still passes. Other values add no limit here.
  const QString mod = BeallitasOlvas(QStringLiteral("Szamlazasi mod"), QStringLiteral("PAPER"));
  const bool papir = m_a.SzamlazasiMod == QStringLiteral("Papír");
  if (mod == QLatin1String("PAPER") && !papir)
    return allj(QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál az "
                               "elektronikus vagy vegyes számlázást!"));
  if (mod == QLatin1String("ELECTRONIC") && papir && navos)
    return allj(QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál a papír alapú "
                               "vagy vegyes számlázást!"));
  if (m_a.SzamlazasiMod == QStringLiteral("NAV e-számla") && !navFelhasznaloVan())
    return allj(QStringLiteral("NAV e-számla kiállításához kösse össze a programot a NAV-val a Beállítások \\ Céges "
                               "címadatok \\ NAV bekötés menüpontban!"));
  // The fallback chooses EDI only when it is enabled, so this stops an EDI mode that was already
  // set when the check began.
  if (m_a.SzamlazasiMod == QStringLiteral("EDI e-számla") && !edi)
    return allj(QStringLiteral("EDI számla kiállításához állítsa be a Beállítások \\ Számlázási beállításoknál az EDI "
                               "számlázást!"));
  return true;
}

// Short-circuiting makes the order binding: a refusal skips the rest, including their questions
// and writes. navRelevancia must precede the readers of navstatus, and afaCasek must precede
// afaCaseVevo.
bool Ellenorzo::elsoSzakasz() {
  return vevoNavEllenorzes() && datumok() && felek() && tombEllenorzes() && datumTavolsagok() && tetelekEsOsszeg() &&
         forditottAfa() && keszpenzLimit() && navRelevancia() && negativVegosszeg() && afaCasek() && afaCaseVevo() &&
         szamlaTipus();
}

// Id 0 marks an invoice that is not stored yet, which also lets SzamlaTetelSzabalyok reach the
// automatic production step.
bool Ellenorzo::elsoProbalkozas() { return SzamlaTetelSzabalyok(0, i("ugyfelid"), m_felretesz, m_f); }

// Repeated in each stage, because other users may change the master data in between. A payment
// method that no longer exists is set to 0 first, so it is refused just like one never chosen.
// Drafts need a payment method too.
bool Ellenorzo::mindenSzakaszVegen() {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("update tempszamla set csoport1 = 0 where csoport1 is null"));
  q.ExecSQL(QStringLiteral("update tempszamla f set fizmodkod = 0 where not exists "
                           "(select 1 from fizmod fm where fm.id = f.fizmodkod)"));
  frissites();
  if (i("fizmodkod") == 0)
    return allj(QStringLiteral("Kérem, adja meg a számla fizetési módját!"), TSzamlaMezo::Fizmod);
  if (d("kelt") > QDate::currentDate())
    return allj(QStringLiteral("A számla kelte nem lehet későbbi a mai napnál!"), TSzamlaMezo::Kelt);
  return true;
}

bool Ellenorzo::tovabbiSzakasz(int szakasz) {
  // The line rules run only in stage 1. They can ask questions and start automatic production, so
  // the later stages do not repeat them.
  if (szakasz == 1 && !elsoProbalkozas())
    return false;
  if (!mindenSzakaszVegen())
    return false;
  if (i("ugyfelid") > 0 && !RekordLetezik(MainConnection, i("ugyfelid"), QStringLiteral("ugyfel"), QStringLiteral("id")))
    return allj(QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"), TSzamlaMezo::UgyfelNev);
  // A loaded draft must still exist under its id; otherwise the invoice would be issued from a
  // source that is gone.
  if (m_a.FelretettBetoltve &&
      !RekordLetezik(MainConnection, m_a.ForrasID, QStringLiteral("szamla"), QStringLiteral("id")))
    return allj(QStringLiteral("A funkció nem engedélyezett, mert a forrásul szolgáló félretett számla piszkozatot egy "
                               "másik felhasználó törölte vagy módosította!"));
  if (!TetelTorzsadatokMegvannak(QStringLiteral("tempszamlatetel")))
    return allj(TorzsadatTorolveUzenet());
  // A cancellation or modification tests again that the referenced invoice can still be cancelled
  // ("S") or modified ("H"). The refusal here adds no text of its own.
  if ((storno() || helyesbites()) &&
      !SzamlaErvenytelenithetoEllenorzes(s("hivatkozasiszam"), storno() ? QStringLiteral("S") : QStringLiteral("H")))
    return allj(QString());
  // The date test of the invoice prefix is only for issuing; a draft ends successfully before it.
  return m_felretesz || SzamlaElotagKeltVizsgalat() || allj(QString(), TSzamlaMezo::Kelt);
}

}  // namespace

namespace {

// The products whose stock, less the working lines' quantities, would not
// cover other partners' reservations, with the warehouse when there are
// several; the stored rows of the invoice being modified are left out.
QStringList SzamlaFoglalasHianyok(int szamlaId, int ugyfelId) {
  Lekerdezes q(MainConnection);
  q.Open(KeszletElegendosegSQL(QStringLiteral("S"), szamlaId, false, SzamlaTetelMunkaTabla, true, ugyfelId, QString()));
  Lekerdezes raktarak(MainConnection);
  raktarak.Open(QStringLiteral("select count(*) as db from raktar"));
  const bool tobbRaktar = raktarak.AsInteger(QStringLiteral("db")) > 1;
  QStringList sorok;
  for (; !q.Eof(); q.Next()) {
    const double foglalt = q.AsFloat(QStringLiteral("foglalt"));
    // Stock 10 with 4 on the lines leaves 6, so a reservation of 7 is listed and one of 6 is not.
    // The first condition keeps out products nobody has reserved: with stock 2 and 5 on the lines,
    // 0 > -3 would otherwise list them.
    if (foglalt > 0 && foglalt > q.AsFloat(QStringLiteral("keszlet")) - q.AsFloat(QStringLiteral("summennyiseg")))
      sorok << q.AsString(QStringLiteral("termeknev")) +
                   (tobbRaktar ? QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) +
                                     QLatin1Char(')')
                               : QString());
  }
  return sorok;
}

}  // namespace

// The rules on the lines themselves, for a new invoice (szamlaId 0) and for a stored one. On
// false, fokusz names the line at fault, or nothing if the refusal does not belong to a single
// line.
bool SzamlaTetelSzabalyok(int szamlaId, int ugyfelId, bool felretesz, TSzamlaFokusz& fokusz) {
  const auto allj = [&fokusz](const QString& uzenet, int tetel) {
    if (!uzenet.isEmpty())
      FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
    fokusz.Mezo = tetel > 0 ? TSzamlaMezo::Tetelek : TSzamlaMezo::Nincs;
    fokusz.TetelID = tetel;
    return false;
  };
  // Returns the id of a line whose discount is not permitted, with 0 or less meaning none. It is
  // the only line rule that also binds drafts.
  const int kedvezmenyes = NincsKedvezmenyEllenorzes(0, SzamlaTetelMunkaTabla, QStringLiteral("ID"), QString());
  if (kedvezmenyes > 0)
    return allj(QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel "
                               "adatlapján!"),
                kedvezmenyes);
  if (felretesz)
    return true;
  // The same check runs twice, first with lot false and then with lot true. A positive result is
  // the id of the failing line, and the refusal adds no message.
  for (const bool lot : {false, true}) {
    const int hibas = GyariszamLOTEllenorzes(SzamlaTetelMunkaTabla, nullptr, QString(), QStringLiteral("S"), szamlaId, lot);
    if (hibas > 0)
      return allj(QString(), hibas);
  }
  // If the lines do not touch stock reservations, the rest is skipped, automatic production
  // included.
  if (!KeszletFoglalasErintett(QStringLiteral("S"), szamlaId, SzamlaTetelMunkaTabla, szamlaId == 0))
    return true;
  const QStringList sorok = SzamlaFoglalasHianyok(szamlaId, ugyfelId);
  if (!sorok.isEmpty() &&
      !IgenNemKerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:\r") +
                         sorok.join(QLatin1Char('\r')) + QStringLiteral("\r\rBiztosan folytatja?"),
                     kFigyelmeztetes))
    return allj(QString(), 0);
  // Automatic production is only for a new invoice; a stored one is finished once the reservations
  // are accepted.
  if (szamlaId != 0)
    return true;
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("FOGLALAS");
  p.tetelTabla = SzamlaTetelMunkaTabla;
  p.partnerId = ugyfelId;
  // An empty result counts as success. Any other text refuses the invoice, but it is not shown
  // from here.
  return AutomataGyartas(p).isEmpty() || allj(QString(), 0);
}

// Entry point of the checks. Stage 0 runs the long first chain and then the common ending, stage 1
// the line rules and the repeated tests, and any other stage only the repeated tests.
bool Ellenorzesok(TSzamlaKiallitAllapot& allapot, int szakasz, bool felretesz, TSzamlaFokusz& fokusz) {
  // Reset first, so the control or line of an earlier refusal doesn't remain after a successful
  // run.
  fokusz = TSzamlaFokusz();
  Ellenorzo e(allapot, felretesz, fokusz);
  if (szakasz == 0)
    return e.elsoSzakasz() && e.mindenSzakaszVegen();
  return e.tovabbiSzakasz(szakasz);
}
