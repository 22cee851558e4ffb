// The register frame's commands over stored documents: issuing, opening and
// copying them with their rights, and the changes of a listed document
// against the BUILDNO the list shows.
#include <QAction>

#include "common/beallitasok.h"
#include "common/keszletbizonylattorles.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/kiallitasmentes.h"
#include "common/megrendeleseladas.h"
#include "common/nyilvantartaskeret.h"
#include "common/nyilvantartaskeret_p.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

// The listed document's header no longer holds the listed BUILDNO or state.
struct TListazottElteres {};

// The right asked for is the register's prefix with the suffix joined on, so the prefix "SZAMLA"
// and "_UJ" ask for "SZAMLA_UJ".
bool jog(const TNyilvBizonylat& b, const char* utotag) {
  return JogosultsagEllenorzes(b.JogElotag + QLatin1String(utotag));
}

// A condition the register left unset counts as met; calling an empty std::function would throw.
bool teljesul(const std::function<bool()>& feltetel) { return !feltetel || feltetel(); }

// Only the exact text "1" is on. The key goes through fromUtf8 because the setting names hold
// accented letters.
bool beallitasIgen(const char* kulcs) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QStringLiteral("0")) == QLatin1String("1");
}

// The document's stock rows as the register's action leaves them: none
// after a delete or the switch off, the rows issuing their quantities
// after the switch on.
TKeszletUtokep listazottUtokep(const TNyilvBizonylat& b, int id, TListazottModositas::TKeszlet keszlet) {
  // Kiad alone maps to Kiadas and the other values fall to Semmi, so the caller has to filter out
  // Nincs, which means no stock decision at all.
  TKeszletUtokep u;
  u.FejTipus = b.Betu;
  u.FejId = id;
  u.Uj = keszlet == TListazottModositas::TKeszlet::Kiad ? TKeszletUtokep::TUj::Kiadas : TKeszletUtokep::TUj::Semmi;
  return u;
}

// A document whose stock its pair decides keeps its stock movement: a
// cancelled invoice and the storno that cancelled it, a delivery note an
// invoice was made from. The refusal, empty when the switch may go on.
QString keszletmozgasTiltas(Lekerdezes& q, const TNyilvBizonylat& b, int id) {
  QString tiltas;
  if (b.Betu == QLatin1String("S")) {
    // Both answers come from one row: whether this invoice is itself a storno, and whether a
    // storno refers to its number. A missing row gives no refusal here; the locked read in
    // ListazottBizonylatModositas finds that case.
    q.Open(QStringLiteral("select (upper(coalesce(s.hivatkozasjelzo,''))='S')::int as storno, exists (select 1 from "
                          "szamla e where upper(coalesce(e.hivatkozasjelzo,''))='S' and "
                          "e.hivatkozasiszam=s.szamlaszam)::int as sztornozott from szamla s where s.id=?"),
           {id});
    if (!q.Eof() && q.AsInteger(QStringLiteral("storno")) == 1)
      tiltas = QStringLiteral("Érvénytelenítő számla készletmozgását nem lehet megváltoztatni!");
    else if (!q.Eof() && q.AsInteger(QStringLiteral("sztornozott")) == 1)
      tiltas = QStringLiteral("Már érvénytelenített számla készletmozgását nem lehet megváltoztatni!");
  } else if (b.Betu == QLatin1String("Z")) {
    q.Open(QStringLiteral("select 1 from szallitolevel where id=? and ") +
               ForrasJelolesErtek(QStringLiteral("szamlakeszult")) + QStringLiteral(" is not null"),
           {id});
    if (!q.Eof())
      tiltas = QStringLiteral("Ebből a szállítólevélből már készült számla!");
  }
  // The query object belongs to the caller, which goes on to run its next statements on it.
  q.Close();
  return tiltas;
}

}  // namespace

// Without Tulajdonos the register knows no owners and the test passes before the listed row's
// felhasznalonev is read.
bool TNyilvantartasKeret::SajatJog(const QString& jog) const {
  return !d->beallitas.Bizonylat.Tulajdonos ||
         SajatBizonylatJogosultsag(jog, AktualisErtek(QStringLiteral("felhasznalonev")).toString(), false);
}

QString TNyilvantartasKeret::ValtozottUzenet() const {
  return d->beallitas.Bizonylat.Targy + QStringLiteral(" egy másik felhasználó módosította! Frissítse a listát!");
}

// Torolt, when the register gives it, is the whole sentence; otherwise the sentence is built from
// Targy.
QString TNyilvantartasKeret::ToroltUzenet() const {
  if (!d->beallitas.Bizonylat.Torolt.isEmpty())
    return d->beallitas.Bizonylat.Torolt;
  return d->beallitas.Bizonylat.Targy + QStringLiteral(" egy másik felhasználó már kitörölte! Frissítse a listát!");
}

TListazottFej TNyilvantartasKeret::ListazottFej() const {
  return {AktualisErtek(QStringLiteral("buildno")).toInt(), ValtozottUzenet(), ToroltUzenet()};
}

// ---- issuing ----

bool TNyilvantartasKeret::BizonylatKiallitas(int modositandoId, int masolandoId, int mod) {
  // The window answers with the saved document's id. Zero or less means nothing was saved, and the
  // list stays as it is.
  const int mentett = d->kiallitas.Ablak(modositandoId, masolandoId, mod);
  if (mentett <= 0)
    return false;
  // Set before the refresh, so that the rebuilt list can stand on the saved document.
  PozicioID = mentett;
  Frissites();
  return true;
}

// The commands capture references to the copies kept in d, not to the argument, which may be gone
// by the time a command runs. A later call that replaces d->kiallitas therefore also changes what
// the commands bound earlier do.
void TNyilvantartasKeret::BizonylatParancsok(const TBizonylatKiallitas& kiallitas, QAction* storno) {
  d->kiallitas = kiallitas;
  const TNyilvBizonylat& b = d->beallitas.Bizonylat;
  const TBizonylatKiallitas& k = d->kiallitas;
  ParancsBekotes(UjAction, [this, &b] {
    if (jog(b, "_UJ"))
      BizonylatKiallitas(0, 0, 0);
  });
  SorosParancs(ModositAct, [this, &b, &k] {
    // A register that opens documents for viewing asks for the view rights, the others for the
    // edit rights. The checks run from left to right and stop at the first refusal, so the later
    // ones are not reached.
    const bool megtekint = k.MegtekintveNyilik;
    if (teljesul(k.RaktarJog) && jog(b, megtekint ? "_MEGTEKINT" : "_MODOSIT") &&
        SajatJog(megtekint ? QStringLiteral("USER_OWNVIEW") : QStringLiteral("USER_OWNEDIT")) &&
        teljesul(k.ModositasFeltetel) && teljesul(k.TizedesekJok))
      BizonylatKiallitas(AktualisID(), 0, 0);
  });
  // Copying and storno differ only in the mode, 0 or 1. A null storno action is skipped, and
  // Masolhato is read here, at binding, not when the command runs. The capture mod = mod is needed
  // because C++17 does not let a lambda capture a structured binding by its plain name.
  for (const auto& [parancs, mod] : {std::pair{MasolasAct, 0}, std::pair{storno, 1}})
    if (parancs && k.Masolhato)
      SorosParancs(parancs, [this, &b, &k, mod = mod] {
        if (JogosultsagEllenorzes(b.JogElotag + k.MasolasJog) && teljesul(k.RaktarJog) && jog(b, "_UJ") &&
            SajatJog(QStringLiteral("USER_OWNVIEW")) && teljesul(k.MasolasFeltetel) && teljesul(k.TizedesekJok))
          BizonylatKiallitas(0, AktualisID(), mod);
      });
}

// ---- changes of a listed document ----

TListazottEredmeny ListazottBizonylatModositas(const TNyilvBizonylat& b, int id, int listazottBuildno,
                                               const TListazottModositas& m, const QString& kapcsolat) {
  // With the flag off or a negative number only the state condition is compared. The delete
  // further down matches buildno in either case.
  const bool buildno = m.ListazottBuildno && listazottBuildno >= 0;
  // The placeholders are filled by position. Feltetel stands in the select list and Beallitas in
  // the set clause, both ahead of "where id=?", so their values must come before the id.
  QVariantList allapot = m.FeltetelErtekek;
  allapot << id;
  QVariantList ertekek = m.Ertekek;
  ertekek << id;
  TListazottEredmeny e;
  try {
    // The two thrown types have to leave the unit to reach the catches below; a false result
    // becomes Hiba.
    const bool kesz = EgysegkentFut(kapcsolat, [&](Lekerdezes& q) {
      ZarVarakozasKorlat(q);
      // The lock keeps the row unchanged between this check and the update. The condition is a
      // selected value, not part of the where, so a row in another state still comes back locked
      // and can be told from a deleted one. For " and keszletkezeles='T'" the value is (true and
      // keszletkezeles='T')::int.
      q.Open(QStringLiteral("select buildno, (true") + m.Feltetel + QStringLiteral(")::int as listazott from ") + b.Tabla +
                 QStringLiteral(" where id=? for update"),
             allapot);
      if (q.Eof())
        throw TListazottElteres{};
      // A difference is only noted here and thrown after the refusals, so the user hears the
      // particular reason before the general "changed" message.
      const bool listazott = q.AsInteger(QStringLiteral("listazott")) == 1 &&
                             (!buildno || q.AsInteger(QStringLiteral("buildno")) == listazottBuildno);
      q.Close();
      if (m.Tiltas)
        m.Tiltas(q);
      if (m.Muvelet) {
        const QString beszamitva = BeszamitottBizonylatTiltas(q, b.Betu, id, *m.Muvelet);
        if (!beszamitva.isEmpty())
          throw TNyilvElutasitas{beszamitva};
      }
      if (!listazott)
        throw TListazottElteres{};
      // Decided while the header row is locked, before anything is written. A shortage gets the
      // common negative stock message, other refusals bring their own text.
      if (m.Keszlet != TListazottModositas::TKeszlet::Nincs)
        if (const auto elutasitas = KeszletUtokepDontes(q, listazottUtokep(b, id, m.Keszlet)))
          throw TNyilvElutasitas{elutasitas->Hiany ? MinuszKeszletTiltasUzenet() : elutasitas->Uzenet};
      // A deleted document holds nothing it was made from, and nothing
      // made from it holds it.
      if (m.Muvelet == TKapcsoltMuvelet::Torles && !b.Betu.isEmpty())
        ForrasKapcsolatokTorlese(q, b.Betu, id);
      // Munka runs before the delete, while the header still exists; on the update path it runs
      // after the header was written. The return skips that update.
      if (m.Torles) {
        if (m.Munka)
          m.Munka(q);
        if (q.ExecSQL(QStringLiteral("delete from ") + b.Tabla + QStringLiteral(" where id=? and buildno=?"),
                      {id, listazottBuildno}) != 1)
          throw TListazottElteres{};
        return;
      }
      // Raising buildno is what makes other open lists stale: if two lists show 5, the first
      // change stores 6 and the second one, still sending 5, ends as Valtozott. CsakEllenorzes
      // leaves the row unwritten but still lets Munka run.
      if (!m.CsakEllenorzes && q.ExecSQL(QStringLiteral("update ") + b.Tabla + QStringLiteral(" set buildno=buildno+1") +
                                             (m.Beallitas.isEmpty() ? QString() : QLatin1Char(',') + m.Beallitas) +
                                             QStringLiteral(" where id=?"),
                                         ertekek) != 1)
        throw TListazottElteres{};
      if (m.Munka)
        m.Munka(q);
    });
    e.Allapot = kesz ? TListazottEredmeny::TAllapot::Kesz : TListazottEredmeny::TAllapot::Hiba;
  } catch (const TListazottElteres&) {
    // Looked up again after the unit has ended: -1 means the row is gone, any other number that it
    // was changed.
    e.Allapot = BuildnoLekerdezes(kapcsolat, id, b.Tabla) == -1 ? TListazottEredmeny::TAllapot::Torolt
                                                                 : TListazottEredmeny::TAllapot::Valtozott;
  } catch (const TNyilvElutasitas& elutasitas) {
    e.Allapot = TListazottEredmeny::TAllapot::Elutasitva;
    e.Uzenet = elutasitas.Uzenet;
  }
  return e;
}

const QString ListazottTetelValtozott =
    QStringLiteral("A tétel adatai időközben megváltoztak, kérem, frissítse a listát!");

// Only the table is filled in, so the empty Betu skips the clearing of source links. For a single
// row, deleted and changed end in the same state and message; a refusal keeps its own text.
TListazottEredmeny ListazottSorModositas(const QString& tabla, int id, int listazottBuildno,
                                         const TListazottModositas& m, const QString& kapcsolat) {
  TNyilvBizonylat sor;
  sor.Tabla = tabla;
  TListazottEredmeny e = ListazottBizonylatModositas(sor, id, listazottBuildno, m, kapcsolat);
  using A = TListazottEredmeny::TAllapot;
  if (e.Allapot == A::Torolt)
    e.Allapot = A::Valtozott;
  if (e.Allapot == A::Valtozott)
    e.Uzenet = ListazottTetelValtozott;
  else if (e.Allapot == A::Hiba)
    e.Uzenet = m.Hiba;
  return e;
}

// A success is returned without a refresh, which is left to the caller. A changed or deleted
// document refreshes the list here, while a refusal or an error leaves it alone.
bool TNyilvantartasKeret::ListazottModositas(const TListazottModositas& m) {
  const int id = AktualisID();
  const TListazottEredmeny e = ListazottBizonylatModositas(d->beallitas.Bizonylat, id,
                                                           AktualisErtek(QStringLiteral("buildno")).toInt(), m);
  using A = TListazottEredmeny::TAllapot;
  switch (e.Allapot) {
    case A::Kesz:
      return true;
    case A::Valtozott:
    case A::Torolt:
      FigyelmeztetoUzenet(e.Allapot == A::Torolt ? ToroltUzenet() : ValtozottUzenet());
      PozicioID = id;
      Frissites();
      return false;
    case A::Elutasitva:
      if (!e.Uzenet.isEmpty())
        FigyelmeztetoUzenet(e.Uzenet);
      return false;
    case A::Hiba:
      if (!m.Hiba.isEmpty())
        FigyelmeztetoUzenet(m.Hiba);
      return false;
  }
  return false;
}

TListazottModositas KeszletmozgasModositas(const TNyilvBizonylat& b, int id, bool be) {
  TListazottModositas m;
  m.Beallitas = QStringLiteral("keszletkezeles=") + (be ? QStringLiteral("'T'") : QStringLiteral("NULL"));
  // The switched-off state is stored as NULL, and a plain <> 'T' would yield NULL for it instead
  // of true; "is distinct from" gives true.
  m.Feltetel =
      be ? QStringLiteral(" and keszletkezeles is distinct from 'T'") : QStringLiteral(" and keszletkezeles='T'");
  m.Keszlet = be ? TListazottModositas::TKeszlet::Kiad : TListazottModositas::TKeszlet::Kivesz;
  // The document is captured by value, since the lambda runs after this function has returned.
  m.Tiltas = [b, id](Lekerdezes& q) {
    if (const QString tiltas = keszletmozgasTiltas(q, b, id); !tiltas.isEmpty())
      throw TNyilvElutasitas{tiltas};
  };
  // Runs in the same unit as the header's update, so the item rows and the keszletkezeles flag
  // change together.
  m.Munka = [betu = b.Betu, id, be](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("update biztetel set keszletvaltozas=") +
                  (be ? BekapcsoltKeszletvaltozasSQL(betu, id) : QStringLiteral("0")) +
                  QStringLiteral(" where fejtipus=? and fejid=?"),
              {betu, id});
  };
  m.Hiba = QStringLiteral("A készletmozgás megváltoztatása nem sikerült! Próbálja újra!");
  return m;
}

void TNyilvantartasKeret::KeszletmozgasValtas(const QString& szo, const QString& cim) {
  const TNyilvBizonylat& b = d->beallitas.Bizonylat;
  const int id = AktualisID();
  if (!BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), b.Betu, id) ||
      !JogosultsagEllenorzes(QStringLiteral("KESZLETMOZGAS_MEGVALTOZTATASA")) ||
      !SajatJog(QStringLiteral("USER_OWNEDIT")))
    return;
  // Told before anything is asked, decided again under the row's lock.
  {
    Lekerdezes q(MainConnection);
    if (const QString tiltas = keszletmozgasTiltas(q, b, id); !tiltas.isEmpty()) {
      FigyelmeztetoUzenet(tiltas);
      return;
    }
  }
  // Yes and No are both orders, to switch on and to switch off; only Cancel, the preset button,
  // leaves the document untouched.
  const auto valasz =
      Kerdes(QStringLiteral("Szeretné, hogy ez a ") + szo + QStringLiteral(" mozgassa a raktárkészletet?"), cim,
             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
  if (valasz != QMessageBox::Yes && valasz != QMessageBox::No)
    return;
  const bool be = valasz == QMessageBox::Yes;
  {
    Lekerdezes q(MainConnection);
    // Nothing to do when the stored state already equals the answer: 'T' with Yes, or anything
    // else with No. A missing row ends here too.
    q.Open(QStringLiteral("select keszletkezeles from ") + b.Tabla + QStringLiteral(" where id=?"), {id});
    if (q.Eof() || (q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T")) == be)
      return;
  }
  if (KeszletFoglalasErintett(b.Betu, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(b.Betu, id, !be))
    return;
  // Asked first as a warning, decided again under the stock locks.
  if (beallitasIgen("Készlet nem mehet mínuszba") && BizonylatMinuszKeszletEllenorzes(b.Betu, id, !be))
    return;
  // From here on the listed buildno decides, so a change made while the questions were open is
  // still noticed.
  const TListazottModositas m = KeszletmozgasModositas(b, id, be);
  if (!ListazottModositas(m))
    return;
  TajekoztatoUzenet(QStringLiteral("A ") + szo + QStringLiteral(" készletmozgása ") +
                    (be ? QStringLiteral("bekapcsolva") : QStringLiteral("kikapcsolva")) + QLatin1Char('!'));
  if (beallitasIgen("Minimális készlet figyelmeztetés"))
    MinimumKeszletFigyelmeztetes(b.Betu, QString::number(id), QString());
  PozicioID = id;
  Frissites();
}
