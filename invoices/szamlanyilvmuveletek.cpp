/*
 * Carries out the commands of the invoice register: issuing, copying, offsetting, cancelling,
 * correcting, previewing and settling invoices, and deleting manual invoices, parked drafts and
 * receipts. SzamlanyilvDokumentumMuveletek ties the register's actions to handlers, which copy the
 * current row into a TSzamlaSor, check rights on that copy and, where the kind of invoice matters,
 * branch on its tipus. Some windows are reached through the shared callbacks in
 * SzamlanyilvHivasok; KeziszamlaRogzites and Kiegyenlites have to be set before the binding, which
 * tests them once. After a save the handlers set PozicioID and refresh the register. Deletions
 * pass their SQL as a closure to a listed-document modification and refuse by throwing
 * TNyilvElutasitas.
 */
#include "invoices/szamlanyilvmuveletek.h"

#include <QAction>

#include "common/beallitasok.h"
#include "common/bizonylatkapcsolat.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/hazipenztar.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/megjelenites.h"
#include "common/szamlaemail.h"
#include "common/sztornozas.h"
#include "documents/szamlakiallit.h"
#include "finance/kiegyenlitmentes.h"
#include "invoices/felretettszamlanyilv.h"
#include "invoices/szamlanyilv.h"
#include "invoices/szamlanyilv_p.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/jogkorlat.h"

namespace {

// Values of tipusinfo the handlers branch on: E is the simplified invoice, K the manual one, and G
// goes through the ordinary issuing window. Parked drafts carry F, which appears only inside SQL
// conditions here.
const QString kG = QStringLiteral("G");
const QString kE = QStringLiteral("E");
const QString kK = QStringLiteral("K");

// Shown in place of a window whose callback has not been set.
void hamarosan() { TajekoztatoUzenet(QStringLiteral("Hamarosan")); }

bool raktarJog(const TSzamlaSor& s) {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("S"), s.id);
}
// The owner comes from the row copy, so the answer holds for the invoice as listed when the
// command started.
bool sajatJog(const char* kod, const TSzamlaSor& s) {
  return SajatBizonylatJogosultsag(QString::fromLatin1(kod), s.tulajdonos, false);
}
bool jog(const char* kod) { return JogosultsagEllenorzes(QString::fromLatin1(kod)); }
bool tizedesJo(const QString& tizedesek, const QString& deviza) {
  return TizedesbeallitasokEllenorzes(tizedesek, deviza, false);
}
// A pad invoice's decimals as stored in its head.
bool taroltTizedesJo(const TSzamlaSor& s) {
  return tizedesJo(TizedesbeallitasokLekerdezes(s.id, QStringLiteral("SZAMLA")), s.deviza);
}

}  // namespace

// The one instance is built on the first call and handed out by reference, so a callback set
// through it is seen by every later caller.
TSzamlanyilvHivasok& SzamlanyilvHivasok() {
  static TSzamlanyilvHivasok hivasok;
  return hivasok;
}

// Handlers work on this copy, so the invoice they act on stays the same even if the cursor moves
// or the register reloads while a dialog is open. An empty register yields a default row, and
// callers rely on its id not being positive to stop.
TSzamlaSor AktualisSzamlaSor(const TSzamlanyilvForm& nyilv) {
  TSzamlaSor s;
  if (nyilv.SorDarab() == 0)
    return s;
  // A null or unconvertible value becomes 0, an empty string or an invalid date through the
  // conversions below, so no field needs its own null check.
  const auto v = [&nyilv](const char* mezo) { return nyilv.AktualisErtek(QString::fromLatin1(mezo)); };
  const auto nap = [&v](const char* mezo) { return v(mezo).toDateTime().date(); };
  s.id = v("id").toInt();
  s.szam = v("szamlaszam").toString();
  s.tipus = v("tipusinfo").toString();
  s.deviza = v("devizanem").toString();
  s.tizedesek = v("tizedesbeallitasok").toString();
  s.tulajdonos = v("felhasznalonev").toString();
  s.peldanyszam = v("peldanyszam").toInt();
  s.eszamla = v("eszamlafile").toString();
  s.kikuldve = v("kikuldve").toString();
  s.navstatus = v("navstatus").toInt();
  s.ugyfelid = v("ugyfelid").toInt();
  s.kelt = nap("kelt");
  s.teljesites = nap("teljesites");
  s.esedekesseg = nap("esedekesseg");
  s.kintlevoseg = v("kintlevoseg").toDouble();
  s.szallitokeszult = v("szallitokeszult").toString();
  return s;
}

// ---- issuing from the register ----

bool SzamlaUjtetel(TSzamlanyilvForm& nyilv, int forrasId, int mod, const QString& tipus) {
  // forrasId is the source invoice, or 0 for none. The callers here pass mod 0 for a new invoice,
  // a copy or a draft, 1 for offsetting, 2 for cancelling and 3 for correcting. Cancelling invoice
  // 57 of type G arrives as (57, 2, G). The window's result is the id of the saved invoice.
  const TSzamlanyilvHivasok& h = SzamlanyilvHivasok();
  int mentett = 0;
  // A simplified invoice has no built-in window to fall back on, unlike the other branch, which
  // uses SzamlaKiallitas when its callback is empty.
  if (tipus == kE) {
    if (!h.BoltiEladas) {
      hamarosan();
      return false;
    }
    mentett = h.BoltiEladas(forrasId, mod);
  } else {
    mentett = h.SzamlaKiallitas ? h.SzamlaKiallitas(forrasId, mod)
                                : SzamlaKiallitas(forrasId, QString(), QString(), quint8(mod));
  }
  // Without a positive id nothing counts as saved: the register keeps its position, and
  // FelretettSzamlaFolytatasa uses the false to show its list again.
  if (mentett <= 0)
    return false;
  // Set ahead of the refresh, so the reload already knows which invoice to stand on.
  nyilv.PozicioID = mentett;
  nyilv.Frissites();
  return true;
}

namespace {

// At most one of the two ids is set by the callers: (0, 0) records a new manual invoice, (id, 0)
// modifies one and (0, id) copies one.
void keziszamlaMeghivas(TSzamlanyilvForm& nyilv, int modositandoId, int masolandoId) {
  const auto& rogzites = SzamlanyilvHivasok().KeziszamlaRogzites;
  if (!rogzites) {
    hamarosan();
    return;
  }
  const int mentett = rogzites(modositandoId, masolandoId);
  if (mentett <= 0)
    return;
  nyilv.PozicioID = mentett;
  nyilv.Frissites();
}

void uj(TSzamlanyilvForm& nyilv) {
  if (SzamlaKiallitasJogosultsag(false))
    SzamlaUjtetel(nyilv, 0, 0, kG);
}

void masolas(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0 || !raktarJog(s) || !sajatJog("USER_OWNVIEW", s))
    return;
  // G and E are checked with the decimals in the listed row, while K reads them from the stored
  // head. The conditions stop at the first refusal, so the later checks are not run.
  if (s.tipus == kG || s.tipus == kE) {
    if (jog("SZAMLA_ELOKEP") && SzamlaKiallitasJogosultsag(false) && tizedesJo(s.tizedesek, s.deviza))
      SzamlaUjtetel(nyilv, s.id, 0, s.tipus);
  } else if (s.tipus == kK && jog("KEZISZAMLA_KEZELESE") && taroltTizedesJo(s)) {
    keziszamlaMeghivas(nyilv, 0, s.id);
  }
}

// Products of the invoice, for the minimum-stock warning after a change.
QString termekLista(int szamlaId) {
  // Returns the ids joined by commas: items with products 12, 12, 0 and 7 give 12 and 7 once each,
  // in no fixed order. An invoice without products gives an empty string.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select distinct termekid from biztetel where fejtipus='S' and fejid=? and termekid>0"),
         {szamlaId});
  QStringList l;
  for (; !q.Eof(); q.Next())
    l << QString::number(q.AsInteger(QStringLiteral("termekid")));
  return l.join(QLatin1Char(','));
}

bool minimumKeszletFigyeles() {
  // Only the exact text 1 switches this on; a missing setting reads as 0.
  return BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1");
}
bool minuszTiltva() {
  return BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1");
}

// Runs on the caller's query object, so the deletes belong to whatever lock and transaction the
// caller holds. Only the receipt deletion asks for the payments to go too; a manual invoice with
// payments has been refused before this point.
void szamlaSorokTorlese(Lekerdezes& q, int szamlaId, bool penzmozgasokkal) {
  const QVariantList id{szamlaId};
  q.ExecSQL(QStringLiteral("delete from szamla where id=?"), id);
  // These rows are found through the invoice's items, so they have to go before biztetel is
  // emptied; afterwards the subselect would match nothing and they would be left behind.
  q.ExecSQL(QStringLiteral("delete from termekdij_szamla where tablatipus='K' and tetelsorid in "
                           "(select id from biztetel where fejtipus='S' and fejid=?)"),
            id);
  q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus='S' and fejid=?"), id);
  q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus='S' and fejid=?"), id);
  BizonylatKapcsolatokTorlese(q, QStringLiteral("S"), szamlaId);
  if (penzmozgasokkal)
    q.ExecSQL(QStringLiteral("delete from penzmozgasok where szamlatipus='K' and szamlaid=?"), id);
}

void keziszamlaTorles(TSzamlanyilvForm& nyilv, const TSzamlaSor& s) {
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a kézi számlát a nyilvántartásból?"),
                     QStringLiteral("Számlaszám (") + s.szam + QLatin1Char(')')))
    return;
  // The warning is asked for only if a stock reservation is affected, and a false answer ends the
  // deletion before anything is changed.
  if (KeszletFoglalasErintett(QStringLiteral("S"), s.id, QString(), false) &&
      !KeszletFoglalasFigyelmeztetes(QStringLiteral("S"), s.id, true))
    return;
  // Collected before the deletion because it reads the item rows that the deletion removes. With
  // the setting off it stays empty, which also skips the warning at the end.
  const QString termekek = minimumKeszletFigyeles() ? termekLista(s.id) : QString();
  if (minuszTiltva() && BizonylatMinuszKeszletEllenorzes(QStringLiteral("S"), s.id, true))
    return;
  // Only the invoice as listed, under its lock: a settlement, an offsetting
  // document or a stock use stored meanwhile keeps it.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
  m.Tiltas = [id = s.id](Lekerdezes& q) {
    // count(*) returns one row even when there is no payment, so no Eof test is needed. The id is
    // captured by value, so the closure does not depend on the row copy.
    q.Open(QStringLiteral("select count(*) db from penzmozgasok where szamlatipus='K' and szamlaid=?"), {id});
    const bool kiegyenlitett = q.AsInteger(QStringLiteral("db")) > 0;
    q.Close();
    if (kiegyenlitett)
      throw TNyilvElutasitas{QStringLiteral(
          "A kézi számla nem törölhető, mert egy vagy több kiegyenlítés tartozik hozzá!\rA kézi számla törlése előtt "
          "távolítsa el a kiegyenlítéseket a Kiegyenlítés kezelése ablakból!")};
  };
  m.Munka = [id = s.id](Lekerdezes& q) { szamlaSorokTorlese(q, id, false); };
  m.Hiba = QStringLiteral("A kézi számla törlése nem sikerült! Próbálja újra!");
  if (!nyilv.ListazottModositas(m))
    return;
  if (!termekek.isEmpty())
    MinimumKeszletFigyelmeztetes(QStringLiteral("S"), QString(), termekek);
  // The row is gone, so there is no invoice left to return to.
  nyilv.PozicioID = 0;
  nyilv.Frissites();
}

// A storno ("S") or correction ("H") of the listed invoice may be begun:
// under its lock, as listed, not offset by another stored document and
// allowed by the cancelling rules; the issuing window's save asks again.
bool ervenytelenitheto(TSzamlanyilvForm& nyilv, const TSzamlaSor& s, const QString& jelzo) {
  TListazottModositas m;
  m.Muvelet = jelzo == QLatin1String("S") ? TKapcsoltMuvelet::Sztorno : TKapcsoltMuvelet::Helyesbites;
  // No Munka is given: this pass only checks, and the actual change is left to the window opened
  // afterwards.
  m.CsakEllenorzes = true;
  m.Tiltas = [szam = s.szam, jelzo](Lekerdezes& q) {
    QString tiltas;
    // Asked on the connection of q, so the rules are judged on the same connection as the lock.
    // The reason returned in tiltas becomes the refusal message.
    if (!SzamlaErvenytelenitheto(szam, jelzo, tiltas, q.kapcsolat()))
      throw TNyilvElutasitas{tiltas};
  };
  return nyilv.ListazottModositas(m);
}

void storno(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  // Every type needs the delete right on own documents here; G and E need the edit right as well,
  // further down.
  if (s.id <= 0 || !raktarJog(s) || !sajatJog("USER_OWNDELETE", s))
    return;
  if (s.tipus == kG || s.tipus == kE) {
    if (jog("SZAMLA_STORNO") && sajatJog("USER_OWNEDIT", s) && ervenytelenitheto(nyilv, s, QStringLiteral("S")) &&
        tizedesJo(s.tizedesek, s.deviza))
      SzamlaUjtetel(nyilv, s.id, 2, s.tipus);
  } else if (s.tipus == kK && jog("KEZISZAMLA_KEZELESE")) {
    // A manual invoice is deleted outright, with no cancelling document issued.
    keziszamlaTorles(nyilv, s);
  }
}

void helyesbites(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0 || !raktarJog(s) || !sajatJog("USER_OWNEDIT", s))
    return;
  // The type is tested before the correction right, so the user learns that a simplified invoice
  // cannot be corrected whether or not they hold that right.
  if (s.tipus == kE) {
    FigyelmeztetoUzenet(
        QStringLiteral("Egyszerűsített számla nem helyesbíthető! Érvénytelenítse a számlát, ha szükséges!"));
  } else if (s.tipus == kG) {
    if (jog("SZAMLA_HELYESBIT") && ervenytelenitheto(nyilv, s, QStringLiteral("H")) && tizedesJo(s.tizedesek, s.deviza))
      SzamlaUjtetel(nyilv, s.id, 3, kG);
  } else if (s.tipus == kK && jog("KEZISZAMLA_KEZELESE") && taroltTizedesJo(s)) {
    // The id goes in the first place, so the manual invoice itself is modified; masolas passes it
    // second to get a copy.
    keziszamlaMeghivas(nyilv, s.id, 0);
  }
}

void beszamitas(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0 || (s.tipus != kG && s.tipus != kE))
    return;
  if (raktarJog(s) && jog("SZAMLA_BESZAMIT") && sajatJog("USER_OWNVIEW", s) && tizedesJo(s.tizedesek, s.deviza))
    SzamlaUjtetel(nyilv, s.id, 1, s.tipus);
}

// A simplified invoice goes to the receipt print: a never printed one is
// previewed for confirming and printed when confirmed.
void egyszerusitettElokep(TSzamlanyilvForm& nyilv, const TSzamlaSor& s) {
  const auto& blokk = FoablakAblakok().BlokkNyomtatas;
  if (!blokk)
    return;
  const bool direkt = RegistryOlvas(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QString()) ==
                      QLatin1String("Direkt");
  // Direct mode has no preview, so the user is offered a printed copy instead, and declining ends
  // the command.
  if (direkt && !IgenNemKerdes(QStringLiteral("Közvetlen blokknyomtatási üzemmódban nincs lehetőség az "
                                              "egyszerűsített számla nyomtatási előképének megtekintésére!\r"
                                              "Szeretne most számla másolatot nyomtatni?"),
                               QStringLiteral("Kérdés")))
    return;
  TNyomtatasAdatok a = SzamlaNyomtatasAdatok(s.id, QString(), false);
  a.TermekdijTabla.clear();
  // With peldanyszam 0 and a confirmed preview, the receipt window is called twice: Mod 2 to
  // preview, then Mod 0 with Nyomtatas set to print. With peldanyszam 1 only the single call at
  // the end is made.
  if (!direkt && s.peldanyszam < 1) {
    a.Mod = 2;
    if (!blokk(a))
      return;
    a.Nyomtatas = true;
    a.Mod = 0;
    blokk(a);
    // Reloads the row after the first print, so the next preview decides from a freshly read copy
    // count.
    nyilv.PozicioID = s.id;
    nyilv.Frissites();
    return;
  }
  a.Mod = 0;
  blokk(a);
}

void elokep(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0)
    return;
  // For a manual invoice this command opens it for modification, under the rights that helyesbites
  // checks rather than the preview right.
  if (s.tipus == kK) {
    helyesbites(nyilv);
    return;
  }
  if (s.tipus != kE && s.tipus != kG)
    return;
  // The closure holds the row copy by reference, so it may only run while this function is active.
  // For a simplified invoice it reports true even if the user declined the print, since
  // egyszerusitettElokep returns nothing.
  JogosNyomtatas({QStringLiteral("SZAMLA_ELOKEP")}, [&nyilv, &s] {
    if (!sajatJog("USER_OWNVIEW", s))
      return false;
    if (s.tipus == kE) {
      egyszerusitettElokep(nyilv, s);
      return true;
    }
    return SzamlaNyomtatasMeghivas(s.id, QStringLiteral("Screen"), EszamlaNyomtatasiMod(s.eszamla), QString());
  });
}

bool keziSzamlaModul() {
  return BeallitasOlvas(QStringLiteral("Kézi számlák rögzítése"), QStringLiteral("0")) == QLatin1String("1");
}

void ujKeziSzamla(TSzamlanyilvForm& nyilv) {
  if (keziSzamlaModul() && jog("KEZISZAMLA_KEZELESE"))
    keziszamlaMeghivas(nyilv, 0, 0);
}

void kiegyenlites(TSzamlanyilvForm& nyilv) {
  const TSzamlaSor s = AktualisSzamlaSor(nyilv);
  if (s.id <= 0 || !jog("KIEGY_BELEPES"))
    return;
  // Called without a test because the action is bound to this handler only when the callback is
  // set; it has to stay set afterwards.
  if (SzamlanyilvHivasok().Kiegyenlites(s.id)) {
    nyilv.PozicioID = s.id;
    nyilv.Frissites();
  }
}

}  // namespace

// Parked drafts: the parked list, then the invoice window on the chosen
// draft; a cancelled invoice window shows the parked list again.
void FelretettSzamlaFolytatasa(TSzamlanyilvForm& nyilv) {
  if (!SzamlaKiallitasJogosultsag(false) || AblakHatterbenNyitva({QStringLiteral("FelretettSzamlanyilvForm")}))
    return;
  // The loop ends only when no draft is chosen or an invoice is saved. A vanished draft, refused
  // decimals or a cancelled window all lead back to the list.
  for (;;) {
    const int id = FelretettSzamlaValasztas(&nyilv);
    if (id <= 0)
      return;
    Lekerdezes q(MainConnection);
    // The F condition also catches a draft that has meanwhile become something else: it yields no
    // row, just like a deleted one.
    q.Open(QStringLiteral("select tizedesbeallitasok,devizanem from szamla where id=? and tipusinfo='F'"), {id});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral(
          "A kiválasztott számla piszkozatot egy másik felhasználó időközben törölte vagy módosította!"));
      continue;
    }
    const QString tizedesek = q.AsString(QStringLiteral("tizedesbeallitasok"));
    const QString deviza = q.AsString(QStringLiteral("devizanem"));
    q.Close();
    if (tizedesJo(tizedesek, deviza) && SzamlaUjtetel(nyilv, id, 0, kG))
      return;
  }
}

namespace {

// Keeps what is needed of a voucher after its penzmozgasok row has been deleted.
struct TPenztarBizonylat {
  QString devizanem;
  QDate datum;
  int sorszam = 0;
};

// The sale's petty-cash vouchers, each currency's years locked (ascending)
// before the list is read; highest number of each year first.
QList<TPenztarBizonylat> nyugtaPenztarBizonylatai(Lekerdezes& q, int szamlaId) {
  // Gives each currency its first and last voucher year: EUR vouchers from 2022 and 2024 lock 2022
  // to 2024. The fixed currency order makes concurrent deletions take their locks in the same
  // sequence, so they do not wait on each other in a circle.
  const QString sql = QStringLiteral(
      "select devizanem,min(date_part('year',datum))::int elso,max(date_part('year',datum))::int utolso "
      "from penzmozgasok where pvagyb='P' and szamlatipus='K' and szamlaid=? group by devizanem order by devizanem");
  q.Open(sql, {szamlaId});
  QList<std::tuple<QString, int, int>> evek;
  for (; !q.Eof(); q.Next())
    evek.emplace_back(q.AsString(QStringLiteral("devizanem")), q.AsInteger(QStringLiteral("elso")),
                      q.AsInteger(QStringLiteral("utolso")));
  q.Close();
  for (const auto& [devizanem, elso, utolso] : evek)
    HazipenztarEvekZarolasa(devizanem, elso, utolso, q.kapcsolat());
  // Read only after the years are locked, because a number read earlier could have changed by
  // then. With vouchers 5 and 8 in one year, 8 comes first, so handling it does not disturb the
  // lower number still to come.
  q.Open(QStringLiteral("select devizanem,datum,sorszam from penzmozgasok where pvagyb='P' and szamlatipus='K' and "
                        "szamlaid=? order by devizanem,date_part('year',datum),sorszam desc"),
         {szamlaId});
  QList<TPenztarBizonylat> l;
  for (; !q.Eof(); q.Next())
    l.append(TPenztarBizonylat{q.AsString(QStringLiteral("devizanem")), q.AsDateTime(QStringLiteral("datum")).date(),
                               q.AsInteger(QStringLiteral("sorszam"))});
  q.Close();
  return l;
}

}  // namespace

bool FelretettSzamlaTorles(int szamlaId, int buildno) {
  TListazottModositas m;
  // Restricts the change to rows that are still drafts, so a draft issued as an invoice in the
  // meantime is not deleted. The caller only learns true or false, without a reason.
  m.Feltetel = QStringLiteral(" and tipusinfo='F'");
  m.Munka = [szamlaId](Lekerdezes& q) { szamlaSorokTorlese(q, szamlaId, false); };
  return ListazottBizonylatModositas({QStringLiteral("S"), QStringLiteral("SZAMLA")}, szamlaId, buildno, m).Kesz();
}

bool NyugtaTorlesEgyben(int szamlaId, int buildno, QString& hiba, const QString& kapcsolat) {
  const QString sikertelen = QStringLiteral("A nyugtamelléklet törlése nem sikerült! Próbálja újra!");
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
  m.Munka = [szamlaId, &sikertelen](Lekerdezes& q) {
    // Has to come before the deletion, which removes the payment rows this list is read from.
    const QList<TPenztarBizonylat> bizonylatok = nyugtaPenztarBizonylatai(q, szamlaId);
    for (const TPenztarBizonylat& b : bizonylatok) {
      const QDate zaras = HazipenztarZarasDatum(b.devizanem, q.kapcsolat());
      // The closing day itself counts as closed: with a closing date of 31 March, a voucher of 31
      // March is refused and one of 1 April passes. An invalid date means there is no closing to
      // compare with.
      if (zaras.isValid() && b.datum <= zaras)
        throw TNyilvElutasitas{QStringLiteral(
            "A nyugtamelléklet nem törölhető, mert a hozzá tartozó kiegyenlítés lezárt házipénztár időszakot érint!")};
    }
    // The orders the sale sold may be sold again.
    q.ExecSQL(QStringLiteral("update megrendeles set buildno=buildno+1, szamlakeszult=null where szamlakeszult="
                             "(select szamlaszam from szamla where id=?)"),
              {szamlaId});
    szamlaSorokTorlese(q, szamlaId, true);
    // The numbering is dealt with once the voucher rows are gone, in the listed order. A failure
    // throws, so the deletion is refused as a whole with the general message.
    for (const TPenztarBizonylat& b : bizonylatok)
      if (!HazipenztarSorszamokTorlesUtan(b.devizanem, b.sorszam, b.datum, q.kapcsolat()))
        throw TNyilvElutasitas{sikertelen};
  };
  const TListazottEredmeny e =
      ListazottBizonylatModositas({QStringLiteral("S"), QStringLiteral("SZAMLA")}, szamlaId, buildno, m, kapcsolat);
  using A = TListazottEredmeny::TAllapot;
  // hiba is emptied on success and filled on every failure listed here. A changed and an already
  // deleted receipt share one message, while a refusal passes on the text thrown inside Munka.
  switch (e.Allapot) {
    case A::Kesz:
      hiba.clear();
      return true;
    case A::Valtozott:
    case A::Torolt:
      hiba = QStringLiteral("A nyugtamelléklet adatai időközben megváltoztak, ezért a törlés jelenleg nem lehetséges! "
                            "Próbálja újra!");
      return false;
    case A::Elutasitva:
      hiba = e.Uzenet;
      return false;
    case A::Hiba:
      hiba = sikertelen;
      return false;
  }
  return false;
}

void SzamlanyilvDokumentumMuveletek(TSzamlanyilvForm& nyilv) {
  using P = TNyilvantartasKeret;
  // The closures keep a reference to the form, so it has to outlive the bound actions. On an empty
  // register only the two commands that create an invoice from nothing go through; the rest need a
  // current row.
  const auto bekotes = [&nyilv](QAction* a, void (*munka)(TSzamlanyilvForm&)) {
    P::ParancsBekotes(a, [&nyilv, munka] {
      if (nyilv.SorDarab() > 0 || munka == &uj || munka == &ujKeziSzamla)
        munka(nyilv);
    });
  };
  bekotes(nyilv.UjAction, &uj);
  bekotes(nyilv.ModositAct, &elokep);
  bekotes(nyilv.MasolasAct, &masolas);
  bekotes(nyilv.ToroltAct, &storno);
  bekotes(nyilv.HelyesbitAct, &helyesbites);
  bekotes(nyilv.BeszamitasAct, &beszamitas);
  // Decided once, at binding: a callback set later does not bring the command to life.
  if (SzamlanyilvHivasok().KeziszamlaRogzites)
    bekotes(nyilv.UjKeziSzamlaAct, &ujKeziSzamla);
  else
    P::KesobbiParancs(nyilv.UjKeziSzamlaAct);
  // Bound directly, without the row check, because drafts can be continued even when the register
  // lists no invoice.
  P::ParancsBekotes(nyilv.FelretettSzamlaAct, [&nyilv] { FelretettSzamlaFolytatasa(nyilv); });
  if (SzamlanyilvHivasok().Kiegyenlites)
    bekotes(nyilv.KiegyenlitesAct, &kiegyenlites);
  else
    P::KesobbiParancs(nyilv.KiegyenlitesAct);
}
