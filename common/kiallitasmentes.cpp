/*
 * Runs a save as a series of attempts, each a single transaction, and turns the ways it can stop
 * into a result or a message. KiallitasMentes checks the rights, prepares the working tables and
 * stamps a token, then KiallitasVeglegesMentes repeats the attempt until one stores the document
 * or refuses. Inside an attempt probaMunka takes the locks, checks, writes and marks the sources;
 * a refusal is thrown as TMentesElutasitas and becomes a TMentesProba once the transaction is
 * left. The kind object carries the state between the stages: the stored id, the questions
 * answered Yes and the own-document binding.
 */
#include "common/kiallitasmentes.h"

#include <QSet>
#include <QUuid>
#include <algorithm>
#include <string_view>

#include "common/beallitasok.h"
#include "common/bizonylatkapcsolat.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitaslepesek.h"
#include "common/sorszamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqltomb.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/fuggomentesek.h"
#include "session/jogkorlat.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The sources in one order (table, then id), so that two saves never wait
// for each other in a circle.
QList<TKiallitasForras> rendezettForrasok(QList<TKiallitasForras> forrasok) {
  // A source without ids has no row to lock, mark or link, so it drops out before the loops of the
  // attempt.
  forrasok.removeIf([](const TKiallitasForras& f) { return f.Azonositok.isEmpty(); });
  // Table names compare without case, so "SZAMLA" and "szamla" count as one table. The stable sort
  // leaves two sources of one table in the order the kind gave them.
  std::stable_sort(forrasok.begin(), forrasok.end(), [](const TKiallitasForras& a, const TKiallitasForras& b) {
    return a.Tabla.compare(b.Tabla, Qt::CaseInsensitive) < 0;
  });
  return forrasok;
}

// The source's locked rows that another standing document holds, as
// "number (holders)".
QStringList lekotottSorok(Lekerdezes& q, const TKiallitasForras& f) {
  QStringList sorok;
  if (f.Lekotve.isEmpty())
    return sorok;
  // The parentheses make the cast apply to the whole expression, which serves both as a column and
  // as the filter.
  const QString lekoto = QLatin1Char('(') + f.Lekotve + QStringLiteral(")::text");
  q.Open(QStringLiteral("select ") + (f.SzamOszlop.isEmpty() ? QStringLiteral("ID") : f.SzamOszlop) +
             QStringLiteral("::text as SZAM, ") + lekoto + QStringLiteral(" as LEKOTO from ") + f.Tabla +
             QStringLiteral(" where ID = any(?::int[]) and ") + lekoto + QStringLiteral(" is not null order by ID"),
         {SQLSzamTomb(f.Azonositok)});
  for (; !q.Eof(); q.Next())
    sorok << q.AsString(QStringLiteral("SZAM")) + QStringLiteral(" (") + q.AsString(QStringLiteral("LEKOTO")) +
                 QLatin1Char(')');
  q.Close();
  return sorok;
}

// A source's rows locked and read again: gone, converted, held or changed
// refuses.
// A mark the user was shown may stay, or one released.
void forrasZarolasa(Lekerdezes& q, const TKiallitasForras& f) {
  // The optional columns are selected only when the source names them, and the loop below reads
  // each under the same condition. Rows are locked in id order within the table. The weaker key
  // share lock lets other saves that only need the row to exist go on side by side.
  q.Open(QStringLiteral("select ID, BUILDNO") +
             (f.Atalakitva.isEmpty() ? QString() : QStringLiteral(", ") + ForrasJelolesErtek(f.Atalakitva) +
                                                     QStringLiteral(" as ATALAKITVA")) +
             (f.JelolesFeloldva.isEmpty()
                  ? QString()
                  : QStringLiteral(", (") + f.JelolesFeloldva + QStringLiteral(")::int as FELOLDVA")) +
             (f.SzamOszlop.isEmpty() ? QString() : QStringLiteral(", ") + f.SzamOszlop + QStringLiteral("::text as SZAM")) +
             QStringLiteral(" from ") + f.Tabla + QStringLiteral(" where ID = any(?::int[]) order by ID ") +
             (f.CsakLetezes ? QStringLiteral("for key share") : QStringLiteral("for update")),
         {SQLSzamTomb(f.Azonositok)});
  int talalt = 0;
  bool valtozott = false;
  QStringList atalakitott;
  for (; !q.Eof(); q.Next()) {
    ++talalt;
    const int id = q.AsInteger(QStringLiteral("ID"));
    // A row without a loaded BUILDNO is not compared. With 3 loaded for a row, a stored 4 marks
    // the source as changed; the loop goes on, because a more exact reason may still turn up.
    if (f.BuildNo.contains(id) && q.AsInteger(QStringLiteral("BUILDNO")) != f.BuildNo.value(id))
      valtozott = true;
    // A mark counts against the save unless it is the one shown or is released. If Jelolve holds
    // "A-7" for the row, a stored "A-7" passes and "A-9" does not, unless FELOLDVA is 1. Without a
    // number column an empty entry is added, which is enough to make the list non-empty and
    // refuse.
    if (!f.Atalakitva.isEmpty() && !q.IsNull(QStringLiteral("ATALAKITVA")) &&
        !(f.Jelolve.contains(id) && f.Jelolve.value(id) == q.AsString(QStringLiteral("ATALAKITVA"))) &&
        !(!f.JelolesFeloldva.isEmpty() && q.AsInteger(QStringLiteral("FELOLDVA")) == 1))
      atalakitott << (f.SzamOszlop.isEmpty() ? QString()
                                              : q.AsString(QStringLiteral("SZAM")) + QStringLiteral(" (") +
                                                    q.AsString(QStringLiteral("ATALAKITVA")) + QLatin1Char(')'));
  }
  q.Close();
  // Repeated ids are counted once, as the query returns a row once: for ids 5, 5 and 7 two rows
  // are expected, and finding one means a row is gone.
  if (talalt < QSet<int>(f.Azonositok.begin(), f.Azonositok.end()).size())
    KiallitasElutasitas(f.TorolveUzenet, f.Mezo);
  // This comes before the check of valtozott because marking a source also raises its BUILDNO.
  // Asked the other way round, a converted row would be reported as merely changed.
  if (!atalakitott.isEmpty())
    KiallitasElutasitas(f.AtalakitvaUzenet + atalakitott.join(QStringLiteral(", ")), f.Mezo);
  const QStringList lekotott = lekotottSorok(q, f);
  if (!lekotott.isEmpty())
    KiallitasElutasitas(f.LekotveUzenet + lekotott.join(QStringLiteral(", ")), f.Mezo);
  if (valtozott)
    KiallitasElutasitas(f.ValtozottUzenet, f.Mezo);
}

// After the write: the marks and the links of a source.
void forrasJelolese(Lekerdezes& q, const TKiallitasForras& f, const TKiallitasMentesLeiras& l, int id) {
  if (!f.Jeloles.isEmpty()) {
    QString feltetel = QStringLiteral(" where ID = any(?::int[])");
    // The order of the values follows the question marks: the document's id for the one inside
    // Jeloles, then the source ids, then the ids of the marks shown. Jeloles must therefore
    // contain exactly one question mark.
    QVariantList ertekek{id, SQLSzamTomb(f.Azonositok)};
    // The update repeats the mark condition, so it does not overwrite a mark that is neither
    // unset, shown to the user nor released.
    if (!f.Atalakitva.isEmpty()) {
      feltetel += QStringLiteral(" and (") + ForrasJelolesErtek(f.Atalakitva) +
                  QStringLiteral(" is null or ID = any(?::int[])") +
                  (f.JelolesFeloldva.isEmpty() ? QString()
                                               : QStringLiteral(" or (") + f.JelolesFeloldva + QLatin1Char(')')) +
                  QLatin1Char(')');
      ertekek << SQLSzamTomb(f.Jelolve.keys());
    }
    const int jelolt = q.ExecSQL(
        QStringLiteral("update ") + f.Tabla + QStringLiteral(" set BUILDNO = BUILDNO + 1, ") + f.Jeloles + feltetel,
        ertekek);
    // Fewer rows updated than distinct ids means one did not meet the condition. The throw undoes
    // the document just written too, as both are in one transaction.
    if (jelolt < QSet<int>(f.Azonositok.begin(), f.Azonositok.end()).size())
      KiallitasElutasitas(f.AtalakitvaUzenet, f.Mezo);
  }
  if (f.Kapcsolat.isEmpty())
    return;
  // A source marked above already has its BUILDNO raised, so the update after the links is for
  // unmarked ones. Rows locked just for their existence are left unchanged.
  BizonylatKapcsolatokIrasa(q, f.Kapcsolat, l.FejTipus, id, f.FejTipus, f.Azonositok);
  // Held now: a window that loaded the rows before sees the change.
  if (f.Jeloles.isEmpty() && !f.CsakLetezes)
    q.ExecSQL(QStringLiteral("update ") + f.Tabla + QStringLiteral(" set BUILDNO = BUILDNO + 1 where ID = any(?::int[])"),
              {SQLSzamTomb(f.Azonositok)});
}

// The partner and the master rows the lines name stay until the
// transaction ends; a row deleted meanwhile is not there to lock. In id
// order, as every save locks them, so two saves never wait for each other
// in a circle.
void torzsadatokZarolasa(Lekerdezes& q, const TKiallitasMentesLeiras& l) {
  if (!l.PartnerUzenet.isEmpty()) {
    // "of u" limits the lock to the partner's row and leaves the working header out of it.
    q.Open(QStringLiteral("select u.ID from UGYFEL u, ") + l.FejMunkaTabla +
           QStringLiteral(" h where u.ID = h.UGYFELID for key share of u"));
    const bool megvan = !q.Eof();
    q.Close();
    // An empty result above can mean a deleted partner or a header that names none. UGYFELID tells
    // them apart: 0 passes, while 12 without a locked row refuses.
    q.Open(QStringLiteral("select UGYFELID from ") + l.FejMunkaTabla);
    const bool kell = q.AsInteger(QStringLiteral("UGYFELID")) > 0;
    q.Close();
    if (kell && !megvan)
      KiallitasElutasitas(l.PartnerUzenet, l.PartnerMezo);
  }
  if (l.TetelMunkaTabla.isEmpty())
    return;
  const QString& tetelTabla = l.TetelMunkaTabla;
  // The tables are locked in this fixed order, part of what keeps two saves from waiting for each
  // other in a circle.
  const std::pair<const char*, const char*> hivatkozasok[] = {
      {"termek", "termekid"}, {"raktar", "raktarid"}, {"afakulcs", "afakod"}};
  // The names are char pointers, so one side is made a string_view to compare the text and not the
  // addresses.
  for (const auto& [tabla, oszlop] : hivatkozasok)
    if (l.TetelRaktar || std::string_view(tabla) != "raktar")
      q.ExecSQL(QStringLiteral("select id from ") + QString::fromLatin1(tabla) + QStringLiteral(" where id in (select ") +
                QString::fromLatin1(oszlop) + QStringLiteral(" from ") + tetelTabla +
                QStringLiteral(") order by id for key share"));
  // Counted after the locks: a row found now cannot be deleted before the transaction ends, and a
  // missing one shows up as a line without its match.
  if (!TetelTorzsadatokMegvannak(tetelTabla, q.kapcsolat(), l.TetelRaktar))
    KiallitasElutasitas(l.TorzsadatUzenet.isEmpty() ? TorzsadatTorolveUzenet() : l.TorzsadatUzenet);
}

// A modified document: its row locked and unchanged, and no other stored
// document offsets it.
void sajatSorZarolasa(Lekerdezes& q, const TKiallitasMentesLeiras& l, int id) {
  KiallitasModositasZarolas(q, l.Tabla, id, l.FejMunkaTabla, l.Ezt);
  // Links are stored under the kind letter, so a kind without one has none to look up.
  if (l.FejTipus.isEmpty())
    return;
  const QString tiltas = BeszamitottBizonylatTiltas(q, l.FejTipus, id, TKapcsoltMuvelet::Modositas);
  if (!tiltas.isEmpty())
    KiallitasElutasitas(tiltas);
}

// An own-document right denied to the user held the save to the user's own
// document: its owner, read under its row lock (the document modified, or
// the one a storno or correction changes), must still be the user.
void sajatJogZarolva(Lekerdezes& q, const TKiallitasJog& kotes) {
  if (kotes.Sajat.isEmpty())
    return;
  q.Open(QStringLiteral("select coalesce(FELHASZNALONEV, '') as FELHASZNALONEV from ") + kotes.Tabla +
             QStringLiteral(" where ID = ? for update"),
         {kotes.ID});
  // A row that is gone has no owner to compare. For a modified document sajatSorZarolasa has
  // refused by this point.
  if (q.Eof())
    return;
  const QString tulajdonos = q.AsString(QStringLiteral("FELHASZNALONEV"));
  q.Close();
  // Sajat holds the rights the user was denied. Any one of them binds the save to the user's own
  // document, so the first is enough for the message.
  if (!SajatBizonylat(tulajdonos))
    KiallitasElutasitas(SajatBizonylatTiltasUzenet(kotes.Sajat.first()));
}

// A typed number is held until the commit, as a series is, and must be the
// document's own.
void gepeltSzamEgyedi(Lekerdezes& q, const TKiallitasMentesLeiras& l, int modositottId) {
  q.Open(QStringLiteral("select ") + l.SzamOszlop + QStringLiteral("::text as szam from ") + l.FejMunkaTabla);
  const QString szam = q.AsString(QStringLiteral("szam"));
  q.Close();
  // The lock is on a name made of table and number, such as "szamla|A-12", since a number not
  // stored yet has no row to lock. It must come before the query: a second save of the same number
  // waits here and then finds the row the first one committed.
  SorozatZarolas(q, l.Tabla + QLatin1Char('|') + szam);
  // A modified document is left out by its own ID, so it may keep its number. A new one passes 0
  // here.
  q.Open(QStringLiteral("select 1 from ") + l.Tabla + QStringLiteral(" where ID <> ? and ") + l.SzamOszlop +
             QStringLiteral(" = ? limit 1"),
         {modositottId, szam});
  if (!q.Eof())
    KiallitasElutasitas(l.SzamFoglaltUzenet, l.SzamMezo);
  q.Close();
}

int probaMunka(Lekerdezes& q, TKiallitasFajta& f) {
  const TKiallitasMentesLeiras& l = f.Leiras();
  // Set before the first lock, so that it limits the waits of all the steps below.
  ZarVarakozasKorlat(q);
  // One sorted list serves both loops, so the rows marked after the write are the ones locked
  // here.
  const QList<TKiallitasForras> forrasok = rendezettForrasok(f.Forrasok(q));
  for (const TKiallitasForras& forras : forrasok)
    forrasZarolasa(q, forras);
  if (f.ModositottID() > 0)
    sajatSorZarolasa(q, l, f.ModositottID());
  sajatJogZarolva(q, f.SajatJogKotes());
  torzsadatokZarolasa(q, l);
  // The kind's checks run once the sources and master rows are locked, so what they read of those
  // rows cannot change before the write.
  f.KotoEllenorzes(q);
  if (!l.SzamFoglaltUzenet.isEmpty())
    gepeltSzamEgyedi(q, l, f.ModositottID());
  const int id = f.Iras(q);
  // The marks and links name the stored document, so they need the id that the write returned.
  for (const TKiallitasForras& forras : forrasok)
    forrasJelolese(q, forras, l, id);
  return id;
}

}  // namespace

void TKiallitasFajta::ElutasitasJelzese(const QString& uzenet) { FigyelmeztetoUzenet(uzenet, kFigyelmeztetes); }

// Both null and 0 mean unset: '0' becomes null, while a mark such as "A-7" comes through as it is.
QString ForrasJelolesErtek(const QString& oszlop) {
  return QStringLiteral("nullif(") + oszlop + QStringLiteral("::text, '0')");
}

QHash<int, int> ForrasBuildNo(const QString& tabla, const QList<int>& azonositok, const QString& jeloles,
                              QHash<int, QString>* jelolve) {
  QHash<int, int> buildno;
  // Cleared even when there are no ids, so that marks from an earlier call cannot pass for current
  // ones.
  if (jelolve)
    jelolve->clear();
  if (azonositok.isEmpty())
    return buildno;
  const bool jelek = jelolve && !jeloles.isEmpty();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select ID, BUILDNO") +
                  (jelek ? QStringLiteral(", ") + ForrasJelolesErtek(jeloles) + QStringLiteral(" as JELOLES")
                         : QString()) +
                  QStringLiteral(" from ") + tabla + QStringLiteral(" where ID = any(?::int[])"),
              {SQLSzamTomb(azonositok)});
       !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("ID"));
    buildno.insert(id, q.AsInteger(QStringLiteral("BUILDNO")));
    if (jelek && !q.IsNull(QStringLiteral("JELOLES")))
      jelolve->insert(id, q.AsString(QStringLiteral("JELOLES")));
  }
  return buildno;
}

// The reference is to one value for the whole program: assigning to it changes the limit of later
// attempts, not of one already running.
int& KiallitasZarVarakozasMs() {
  static int ms = 5000;
  return ms;
}

void ZarVarakozasKorlat(Lekerdezes& q) {
  // The third argument, true, ties the setting to the current transaction, so it ends with the
  // commit or rollback. set_config is used as a plain query because it takes a bound value, here
  // "5000ms" by default.
  q.Open(QStringLiteral("select set_config('lock_timeout', ?, true)"),
         {QString::number(KiallitasZarVarakozasMs()) + QStringLiteral("ms")});
  q.Close();
}

QVariant BizonylatFelhasznaloNev() {
  // The administrator's value is a null that keeps the string type, not an empty name.
  return Foablak().Rendszergazda() ? QVariant(QMetaType::fromType<QString>()) : QVariant(Foablak().FelhasznaloLoginNev);
}

TKiallitasJog KiallitasJog(const QString& elotag, const QString& tabla, int id) {
  // With prefix "SZALLITOLEVEL", id 0 asks for SZALLITOLEVEL_UJ and names no table, so no owner is
  // checked. Id 7 asks for SZALLITOLEVEL_MODOSIT and the owner of row 7.
  if (id == 0)
    return {{elotag + QStringLiteral("_UJ")}};
  return {{elotag + QStringLiteral("_MODOSIT")}, tabla, id, {QStringLiteral("USER_OWNEDIT")}};
}

bool KiallitasJogEllenorzes(TKiallitasFajta& f) {
  const TKiallitasJog j = f.MentesJog();
  // Emptied before any return, so that a binding from an earlier save of the same kind object does
  // not reach this one.
  f.SajatJogKotesBeallitas({});
  if (j.Kodok.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!"));
    return false;
  }
  for (const QString& kod : j.Kodok)
    if (!JogosultsagEllenorzes(kod))
      return false;
  if (j.Tabla.isEmpty() || j.Sajat.isEmpty())
    return true;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(FELHASZNALONEV, '') as FELHASZNALONEV from ") + j.Tabla +
             QStringLiteral(" where ID = ?"),
         {j.ID});
  // A row already gone does not stop the save here; for a modified document the attempt refuses
  // when it tries to lock the row.
  if (q.Eof())
    return true;
  const QString tulajdonos = q.AsString(QStringLiteral("FELHASZNALONEV"));
  q.Close();
  const TMainFormAdatok& fo = Foablak();
  TKiallitasJog kotes{{}, j.Tabla, j.ID, {}};
  for (const QString& kod : j.Sajat) {
    // With the right granted, the owner does not matter. Denied, it lets only the user's own
    // document through and is noted, because this read holds no lock and the owner can still
    // change before the attempt.
    if (JogosultsagEllenorzesCegFelhasznalo(kod, fo.CegID, fo.FelhasznaloID, true))
      continue;
    if (!SajatBizonylat(tulajdonos)) {
      FigyelmeztetoUzenet(SajatBizonylatTiltasUzenet(kod));
      return false;
    }
    kotes.Sajat << kod;
  }
  // With no denied right the list stays empty, and sajatJogZarolva then reads nothing.
  f.SajatJogKotesBeallitas(kotes);
  return true;
}

QString TorzsadatTorolveUzenet() {
  return QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. raktár, termék, áfakulcs) "
                        "egy másik felhasználó kitörölte!");
}

bool TetelTorzsadatokMegvannak(const QString& tetelTabla, const QString& kapcsolat, bool raktar) {
  Lekerdezes q(kapcsolat);
  // The second count takes only lines that find a match in each joined table. Of 5 lines with one
  // product deleted it gives 4, and 5 against 4 is false; an empty line table gives 0 and 0, which
  // is true. A line without a RAKTARID fails unless raktar is false.
  q.Open(QStringLiteral("select (select count(*) from ") + tetelTabla +
         QStringLiteral(") as osszes, (select count(*) from ") + tetelTabla +
         (raktar ? QStringLiteral(" tmp, raktar r, termek t, afakulcs a where tmp.raktarid = r.id and ")
                 : QStringLiteral(" tmp, termek t, afakulcs a where ")) +
         QStringLiteral("tmp.termekid = t.id and tmp.afakod = a.id) as ervenyes"));
  return q.AsInteger(QStringLiteral("osszes")) == q.AsInteger(QStringLiteral("ervenyes"));
}

TMentesProba KiallitasMentesProba(TKiallitasFajta& f, const QString& kapcsolat) {
  TMentesProba proba;
  int id = 0;
  try {
    // The id is taken over only when the unit succeeded, so an id from a rolled back write is not
    // reported. A plain failure leaves ID 0 with Elutasitva false, which the caller takes as leave
    // to try again.
    if (EgysegkentFut(kapcsolat, [&](Lekerdezes& q) { id = probaMunka(q, f); }))
      proba.ID = id;
  } catch (const TMentesElutasitas& e) {
    proba.Elutasitva = true;
    proba.Uzenet = e.Uzenet;
    proba.Mezo = e.Mezo;
    proba.Kerdes = e.Kerdes;
    proba.KerdesCim = e.KerdesCim;
    proba.Engedely = e.Engedely;
  }
  return proba;
}

bool KiallitasAdatmentesElokeszites(TKiallitasFajta& f) {
  // Runs outside the unit below, so a question to the user keeps no transaction open.
  if (!f.Ellenorzes(0))
    return false;
  if (EgysegkentFut(MainConnection, [&f](Lekerdezes& q) { f.Elokeszites(q); }))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Az adatok mentésének előkészítése során hiba lépett fel! A művelet visszavonva!"),
                      kFigyelmeztetes);
  return false;
}

bool KiallitasMentes(TKiallitasFajta& f) {
  // A stored document's window is finished: it saves nothing again.
  if (f.MentettID() != 0)
    return true;
  // The rights come first, so a user without them does not set off the preparation. A stop here
  // returns before MentesNelkul.
  if (!KiallitasJogEllenorzes(f) || !KiallitasAdatmentesElokeszites(f))
    return false;
  if (f.MentesElott()) {
    // Made after the preparation, as its token goes into the working header, and kept in scope
    // until MentesUtan has used it.
    TKiallitasMentes mentes(f.Leiras());
    if (KiallitasVeglegesMentes(f, mentes) != 0) {
      f.MentesUtan(mentes);
      return true;
    }
  }
  // Reached both when the user backs out in MentesElott and when the final save stores nothing.
  f.MentesNelkul();
  return false;
}

namespace {

// An attempt, again while its refusal asks and is answered Yes; the
// refusal's message (after the rollback) and control otherwise.
TMentesProba kerdezoProba(TKiallitasFajta& f) {
  for (;;) {
    // The attempt is over when it returns, so the message or question below appears with its locks
    // released.
    const TMentesProba proba = KiallitasMentesProba(f);
    if (!proba.Elutasitva)
      return proba;
    if (proba.Kerdes.isEmpty()) {
      if (!proba.Uzenet.isEmpty())
        f.ElutasitasJelzese(proba.Uzenet);
    } else if (IgenNemKerdes(proba.Kerdes, proba.KerdesCim)) {
      // The answer is kept in the kind, where its checks in the next attempt find it through
      // Engedelyezett. Without it the same question would come back each time.
      f.Engedelyezes(proba.Engedely);
      continue;
    }
    // An answer of No also arrives here: no further message, but the control is still named.
    if (proba.Mezo != 0)
      f.Elutasitva(proba.Mezo);
    return proba;
  }
}

}  // namespace

int KiallitasVeglegesMentes(TKiallitasFajta& f, TKiallitasMentes& mentes) {
  // A reference into the kind, so the assignment at the end is what marks the window as finished.
  int& mentett = f.MentettID();
  if (mentett != 0)
    return mentett;
  const TKiallitasMentesLeiras& l = f.Leiras();
  int id = 0;
  try {
    // With the default of 3, two failed attempts lead to two pauses of one second, before the
    // second and the third. Only an attempt that neither stored nor refused leads to another
    // round.
    for (int probalkozas = 1; probalkozas <= l.Probalkozasok && id == 0; ++probalkozas) {
      if (probalkozas > 1)
        VarakozasEsemenyekkel(1000);
      if (!f.Ellenorzes(probalkozas))
        return 0;
      // Attempts repeated after a Yes happen inside this call and do not use up the count.
      const TMentesProba proba = kerdezoProba(f);
      if (proba.Elutasitva)
        return 0;
      id = proba.ID;
    }
  } catch (const AdatbazisHiba& e) {
    // After a lost connection it is unknown whether the commit went through, so the save is kept
    // under its token. The error goes on to the caller in either case, and no further attempt is
    // made.
    if (e.kapcsolatMegszakadt())
      mentes.KapcsolatMegszakadt();
    throw;
  }
  if (id == 0) {
    FigyelmeztetoUzenet(l.HibaUzenet, kFigyelmeztetes);
    return 0;
  }
  mentett = id;
  return id;
}

TKiallitasMentes::TKiallitasMentes(const TKiallitasMentesLeiras& l) : m_leiras(l) {
  const QString azonosito = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // Written outside the attempts, so a rollback does not remove it and each attempt stores the
  // same token. Without a condition it relies on the working header's single row.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update ") + l.FejMunkaTabla + QStringLiteral(" set ") + KiallitasAzonositoOszlop +
                   QStringLiteral(" = ?::uuid"),
               {azonosito});
  m_figyelo = std::make_unique<TFuggoMentesFigyelo>(
      TFuggoMentes{l.Megnevezes, l.Tabla, KiallitasAzonositoOszlop, l.SzamOszlop, azonosito});
}

// Defined here because the header only declares TFuggoMentesFigyelo, and the unique_ptr needs the
// complete type to delete it.
TKiallitasMentes::~TKiallitasMentes() = default;

void TKiallitasMentes::KapcsolatMegszakadt() { m_figyelo->KapcsolatMegszakadt(); }

void TKiallitasMentes::Lepes(const QString& hibaUzenet, const std::function<bool()>& lepes) {
  try {
    // An answer of true ends the step at once; false and a caught failure both go on to the
    // rollback and the message.
    if (lepes())
      return;
  } catch (const AdatbazisHiba& e) {
    // Rethrown because the steps after this one would need the connection too; other database
    // errors end with this step's message.
    if (e.kapcsolatMegszakadt()) {
      KapcsolatMegszakadt();
      throw;
    }
  } catch (const std::exception&) {
  }
  // A step that failed inside a transaction of its own leaves none open.
  NyitottTranzakciokVisszagorgetese();
  FigyelmeztetoUzenet(hibaUzenet, kFigyelmeztetes);
}

void TKiallitasMentes::MinimumKeszletLepes(const QString& fejTipus, int id) {
  // Without a stored setting the default "0" applies and the step is skipped.
  if (BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  Lepes(QStringLiteral("A ") + m_leiras.Megnevezes +
            QStringLiteral(" sikeresen el lett mentve, de a minimális készlet ellenőrzése nem sikerült!"),
        [&] {
          MinimumKeszletFigyelmeztetes(fejTipus, QString::number(id), QString());
          // The warning gives no result of its own, so the step counts as failed only when it
          // throws.
          return true;
        });
}
