// Loading a pad invoice into the invoice window's working tables.
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "documents/keziszamla.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Appends the text to an update with no where clause, so it changes every row of the working
// header; values are bound to the question marks in order.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamla set ") + beallitas, ertekek);
}

// The flagged default sorts first, because true comes before false in descending order and null
// goes last. Without a flagged row the first by name within the same flag state is taken, and 0 is
// returned when no row meets the condition.
int alapertelmezettVagyElso(const QString& tabla, const QString& feltetel) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from ") + tabla + QStringLiteral(" where ") + feltetel +
         QStringLiteral(" order by (ALAPERTELMEZETT = 'T') desc nulls last, MEGNEVEZES, ID limit 1"));
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// An empty new pad invoice: default payment method, currency and group,
// issued today, due by the payment method's term.
void uresFej(const TSzamlaKiallitAllapot& a) {
  const int fizmod = alapertelmezettVagyElso(QStringLiteral("FIZMOD"), QStringLiteral("TOROLT is null"));
  Lekerdezes d(MainConnection);
  // Same preference as above, but ties are broken by ID; an empty currency table falls back to
  // AlapDevizanem().
  d.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by (ALAPERTELMEZETT = 'T') desc nulls last, ID limit 1"));
  const QString devizanem = d.Eof() ? AlapDevizanem() : d.AsString(QStringLiteral("MEGNEVEZES"));
  Lekerdezes c(MainConnection);
  // Only a flagged default group counts here; without one the header gets group 0, not the first
  // group.
  c.Open(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'K' and ALAPERTELMEZETT = 'T' order by ID limit 1"));
  const QDate ma = QDate::currentDate();
  // With a term of 8 days, an invoice issued on the 1st is due on the 9th.
  const QDate esedekesseg = ma.addDays(FizmodEsedekessegNapok(fizmod));
  // Relies on TeljesitesDatumMod, so allapotAlaphelyzet must have read the settings before this
  // runs.
  const QDate teljesites = a.TeljesitesDatumMod == QLatin1String("ESEDEKESSEG") ? esedekesseg : ma;
  fejIras(QStringLiteral("FIZMODKOD = ?, DEVIZANEM = ?, CSOPORT1 = ?, KELT = ?, ESEDEKESSEG = ?, TELJESITES = ?"),
          {fizmod, devizanem, c.Eof() ? 0 : c.AsInteger(QStringLiteral("ID")), ma.startOfDay(),
           esedekesseg.startOfDay(), teljesites.startOfDay()});
}

// "Számla készletkezelés módja" decides the stock movement of a new one.
bool keszletmozgato() {
  // "Kérdéses" leaves the decision to the user, "Nincs" means no movement, and any other value,
  // the default included, moves stock.
  const QString mod = BeallitasOlvas(QStringLiteral("Számla készletkezelés módja"), QStringLiteral("Intelligens"));
  if (mod == QStringLiteral("Kérdéses"))
    return IgenNemKerdes(QStringLiteral("A rögzíteni kívánt kézi (számlatömbös) számla mozgassa a raktárkészletet?"),
                         QStringLiteral("Kérdés"));
  return mod != QLatin1String("Nincs");
}

// A copy keeps the loaded header apart from the fields reset here, while an empty invoice gets its
// defaults from uresFej. The update at the end runs for both, so a copy takes its stock movement
// from the setting or the user's answer and not from its source.
void ujFej(TKeziszamla& k) {
  if (k.ForrasID != 0) {
    fejIras(QStringLiteral("NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, HIVATKOZASISZAM = null, "
                           "HIVATKOZASJELZO = null, TIZEDESBEALLITASOK = '', LOGOID = 0, SZALLITOKESZULT = null"));
    // Detaches the copied lines from the source invoice; fejElokeszites gives them the working
    // header's ID before the save.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamlatetel set FEJID = 0, FEJTIPUS = 'S'"));
    UgyfelAdatokBeallitasa(k.Allapot, SzamlaFejErtek(QStringLiteral("UGYFELID")).toInt(), 0, false, false);
  } else {
    uresFej(k.Allapot);
  }
  const bool kisadozo = BeallitasOlvas(QStringLiteral("KATA alany"), QStringLiteral("0")) == QLatin1String("1");
  // The stock question may open while the values are being gathered, before the update runs. Later
  // code tests KESZLETKEZELES for "T" alone, so any other content means no movement.
  fejIras(QStringLiteral("KIEGYENLITES = null, KIEGYENLITVE = 0, PELDANYSZAM = 2, BUILDNO = 0, LOGOID = 0, "
                         "NYELVELSO = 1, NYELVMASOD = 1, TIPUSINFO = 'K', KIALLITONEV = coalesce(?, ''), "
                         "KESZLETKEZELES = ?"),
          {(CegnevLekerdezes(Foablak().CegID) + KisadozoFelirat(kisadozo)).left(100),
           keszletmozgato() ? QVariant(QStringLiteral("T")) : QVariant(QString())});
}

// The issuer block and its profile mark (-1: a stored text no rule rebuilds).
void kiallito(TKeziszamla& k) {
  auto& a = k.Allapot;
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select KIALLADATOK, KPROFILID from tempszamlacimbontas"));
  const bool blokk = !c.Eof() && c.AsString(QStringLiteral("KIALLADATOK")) == QLatin1String("T");
  const int profil = c.Eof() ? 0 : c.AsInteger(QStringLiteral("KPROFILID"));
  c.Close();
  if (k.Modositas()) {
    // No stored block gives -1, an existing profile keeps its number, and a block stored with
    // profile 0 stays 0. A block whose profile 7 no longer exists gives -1.
    a.SzallitoiProfilID = !blokk ? -1 : SzallitoiProfilLetezik(profil) ? profil : profil == 0 ? 0 : -1;
    return;
  }
  a.KiallitoAdatokRogzitve = false;
  // A loaded block is set again from its profile, or from 0 if that is gone. A copy without a
  // block is marked -1 as long as profiles exist; everything else starts from the default profile.
  if (blokk)
    SzallitoiprofilBeallitasa(a, SzallitoiProfilLetezik(profil) ? profil : 0);
  else if (k.ForrasID != 0 && SorVan(QStringLiteral("select 1 from SZALLITOIPROFIL")))
    a.SzallitoiProfilID = -1;
  else
    SzallitoiprofilBeallitasa(a, SzamlaAlapProfil());
}

// Sets the shared state back before each load, so nothing remains from an earlier invoice.
// KiallitoAdatokRogzitve starts true and is cleared by kiallito for a new invoice and by betoltes
// at the end for all.
void allapotAlaphelyzet(TSzamlaKiallitAllapot& a) {
  a.KiallitasMod = KiallitasUj;
  a.Arfolyam = 0;
  a.DevizaCsoportEngedelyezve = true;
  a.KiallitoAdatokRogzitve = true;
  a.SzallitoiProfilID = 0;
  a.SzarmaztatasSzoveg.clear();
  a.BeszamitottSzamlak.clear();
  const bool termekdij = TermekdijHasznalatban();
  // Both names stay empty when the product fee is not in use; the save hands the working name on
  // to the line insert.
  a.TermekdijTempTabla = termekdij ? SzamlaTermekdijMunkaTabla : QString();
  a.TermekdijTabla = termekdij ? QStringLiteral("termekdij_szamla") : QString();
  a.ArfolyamDatumMod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
  a.TeljesitesDatumMod =
      BeallitasOlvas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("ESEDEKESSEG"));
  a.ArfolyamRogzitesTiltva =
      !JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("ARFOLYAM_UJ"), Foablak().CegID, Foablak().FelhasznaloID, true);
  SzamlaCimkekForditasa(1, 1, a.CimkePostazasiCim, a.CimkeAdoszam, a.CimkeEUAdoszam);
}

bool betoltes(TKeziszamla& k) {
  auto& a = k.Allapot;
  allapotAlaphelyzet(a);
  // Stays set during the whole load; both returns below clear it, and KeziszamlaBetoltese does so
  // after a database error.
  a.Betoltes = true;
  // A view left from an earlier load would make the create statement below fail.
  KeziszamlaMunkaTablakTorlese();
  const bool megvan = SzamlaMunkaPeldany(k.ForrasID);
  // A copy whose source is gone goes on as an empty new invoice, since ujFej chooses its branch by
  // ForrasID. A modification stops with a message instead.
  if (!megvan)
    k.ForrasID = 0;
  if (k.Modositas() && !megvan) {
    a.Betoltes = false;
    FigyelmeztetoUzenet(QStringLiteral("Ezt a számlát egy másik felhasználó törölte a rendszerből!"),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
  a.ForrasID = k.ForrasID;
  a.Felirat = k.Modositas() ? QStringLiteral("Kézi (számlatömbös) számla módosítása")
                            : QStringLiteral("Új kézi (számlatömbös) számla rögzítése");
  if (!k.Modositas())
    ujFej(k);
  kiallito(k);
  // Read after ujFej, which writes the currency of an empty invoice. KeziszamlaDevizanemHiba later
  // compares with this value.
  k.EredetiDevizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  a.ElozoDevizanem = k.EredetiDevizanem;
  // Saved before the currency routine runs, then put back below, so a modified invoice keeps the
  // rate it was stored with.
  const double tarolt = SzamlaFejErtek(QStringLiteral("ARFOLYAM")).toDouble();
  DevizanemBeallitasai(a, !k.Modositas());
  if (k.Modositas())
    a.Arfolyam = tarolt;
  a.KiallitoAdatokRogzitve = false;
  // A plain select from one table can be written through in PostgreSQL, so edits made on the view
  // land in tempszamlatetel. Its column list is fixed at creation, so the table must be complete
  // by now.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("create temp view tempkeziszamlatetel as select * from tempszamlatetel"));
  a.Betoltes = false;
  return true;
}

}  // namespace

// May be called when nothing has been built. The pg_temp prefix limits the drop to this session's
// own view.
void KeziszamlaMunkaTablakTorlese() {
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("drop view if exists pg_temp.tempkeziszamlatetel"));
  SzamlaMunkaTablakTorlese();
}

// A lost connection is passed on to the caller; other database errors become a message and false.
bool KeziszamlaBetoltese(TKeziszamla& k) {
  try {
    return betoltes(k);
  } catch (const AdatbazisHiba& e) {
    k.Allapot.Betoltes = false;
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A számla adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}
