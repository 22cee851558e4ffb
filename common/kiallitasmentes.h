#pragma once
// The save of the issuing windows. A document kind declares what its save
// relies on (TKiallitasFajta); the frame runs every kind alike through one
// entrance (KiallitasMentes), which owns the order and the transaction.
//
// A kind declares: its description (working and stored tables, number,
// messages), the stored document it modifies, its checks per phase and its
// preparation, the user's decisions before the save, its sources
// (TKiallitasForras) with the links they keep (common/bizonylatkapcsolat.h),
// its binding checks and its write inside the attempt (the write through the
// stored-document writer, common/kiallitaslepesek.h) and its steps after
// the commit.
//
// The frame guarantees, for every kind:
// - The rights the kind declares are read at each save, whoever opened the
//   window; a refusal shows the rights message and writes nothing. An
//   own-document right denied to the user holds while the stored document
//   is the user's own: the attempt reads its owner again under its row
//   lock and refuses when another user's it is.
// - A stored document's window is finished: once MentettID is set nothing
//   is saved again.
// - Each attempt is one transaction with a lock wait limit. Its locks come
//   in one order: the sources (locked and read again: one gone, changed
//   since it was loaded, converted meanwhile or held by another standing
//   document refuses), the document's own
//   row (changed or deleted since it was loaded refuses), the row whose
//   owner the own-document rights read (the own row, or the document a
//   storno or correction changes), the partner and the lines' master rows
//   (key share), then the stock pairs of the kind's binding checks, then
//   the number series of its write (or the number typed, which no other
//   stored document may have). After the write the sources are marked and
//   the links stored, in the same transaction.
// - A refusal rolls the attempt back before its message shows: no message
//   box opens while a transaction or lock is held. A refusal that asks (a
//   duplicate number, a receipt already made) asks after the rollback and,
//   on Yes, runs the attempt again with the answer.
// - The stored header carries a token made for the save, so that a
//   connection lost during the commit is answered, after the reconnect,
//   with whether the document was stored.
// - Every step after the commit reports its own failure without undoing or
//   repeating the save.
// An attempt waits for a lock at most KiallitasZarVarakozasMs() and then
// fails like any other; the attempts run one second apart, the window's
// events flowing meanwhile.
//
// A new document kind joins in these places:
// - its description (TKiallitasMentesLeiras) and its kind (a subclass of
//   TKiallitasFajta or TKiallitasBizonylatFajta), with a factory beside the
//   description that the window and the tests call;
// - its rights (MentesJog, by mode): a kind that declares none saves
//   nothing; a row of the rights test (tests/mentesfegyelem);
// - the register record of its stored table: the register's delete,
//   storno and correction go through the register's action entrance
//   (common/nyilvantartaskeret.h), which compares the listed BUILDNO and
//   refuses while a stored document links to it;
// - its print step after the commit (MentesUtaniNyomtatasLepes in
//   MentesUtan), when it is printed;
// - a row of the race tests (tests/mentesfegyelem): changed meanwhile,
//   source converted or gone, last stock taken, typed number;
// - the window wiring: the save command calls KiallitasMentes with the
//   kind; nothing else writes the stored document.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/db/adatbazis.h"

class Lekerdezes;
class TFuggoMentesFigyelo;

// The token column of every stored header (uuid, unique where set).
inline const QString KiallitasAzonositoOszlop = QStringLiteral("MENTESAZONOSITO");

// What a document kind tells the save.
struct TKiallitasMentesLeiras {
  QString Megnevezes;       // "számla": in the messages
  QString FejMunkaTabla;    // "tempszamla": the working header (one row)
  QString TetelMunkaTabla;  // "tempszamlatetel": its lines (TERMEKID, RAKTARID, AFAKOD); empty = not checked
  QString Tabla;            // "szamla": the stored header, with
  QString SzamOszlop;       // "szamlaszam": the document's number
  QString FejTipus;         // "S": the kind letter of its lines and links
  QString Ezt;              // "Ezt a számlát": the document changed or deleted meanwhile
  int Probalkozasok = 3;
  QString HibaUzenet;  // after the last failed attempt
  // The refusal when a line's product, warehouse or VAT key is gone; empty:
  // TorzsadatTorolveUzenet().
  QString TorzsadatUzenet;
  bool TetelRaktar = true;  // the lines name a warehouse (RAKTARID)
  // The refusal when the working header's partner (UGYFELID above 0) is
  // gone, naming the control PartnerMezo; empty: not checked.
  QString PartnerUzenet;
  int PartnerMezo = 0;
  // A number the user types (SzamOszlop of the working header): locked
  // like a number series and refused with this message, naming the control
  // SzamMezo, when another stored document has it; empty: the number comes
  // from a series at the write.
  QString SzamFoglaltUzenet;
  int SzamMezo = 0;
};

// Thrown by an attempt's work to refuse the save: rolled back, then shown;
// no further attempt. With a question it is asked instead (Yes/No); Yes
// allows Engedely (TKiallitasFajta::Engedelyezett) and runs the attempt
// again.
struct TMentesElutasitas {
  QString Uzenet;  // empty: nothing to show
  int Mezo = 0;    // the control to focus, in the document kind's numbering
  QString Kerdes;
  QString KerdesCim;
  QString Engedely;
};

// The refusal with its message and control (the kind's enum of controls).
template <class M = int>
[[noreturn]] void KiallitasElutasitas(const QString& uzenet, M mezo = M()) {
  throw TMentesElutasitas{uzenet, static_cast<int>(mezo)};
}

// One attempt's outcome.
struct TMentesProba {
  int ID = 0;  // the stored document; 0 = nothing stored
  bool Elutasitva = false;
  QString Uzenet;
  int Mezo = 0;
  QString Kerdes;
  QString KerdesCim;
  QString Engedely;
};

// A source of the document: an order, quote, delivery note, incoming
// invoice, receipt ... it is made from or marks. Inside each attempt,
// before anything else, its rows are locked (FOR UPDATE, or FOR KEY SHARE
// where only their existence matters) and read again: a row gone refuses
// with TorolveUzenet, one converted meanwhile (Atalakitva set other than
// shown, and not released) with AtalakitvaUzenet, then the rows converted
// as "number (mark)" when SzamOszlop names the number, one another standing
// document holds (Lekotve) with LekotveUzenet and the rows as "number
// (holders)", one whose BUILDNO is no longer the one loaded with
// ValtozottUzenet. After the write the rows are marked, and with a link
// kind the stored document's links to them are kept as data; rows locked
// for update and linked without a mark get BUILDNO + 1.
struct TKiallitasForras {
  QString Tabla;  // "SZALLITOLEVEL"
  QList<int> Azonositok;
  QHash<int, int> BuildNo;  // as loaded; a row not named here is not compared
  bool CsakLetezes = false;
  // "SZAMLAKESZULT": the rows' mark must still be unset (null or 0), or
  // still the one the user was shown and went on with (Jelolve), or one
  // for which JelolesFeloldva holds under the lock (an SQL condition on the
  // row, e.g. the invoice it names cancelled).
  QString Atalakitva;
  QHash<int, QString> Jelolve;
  QString JelolesFeloldva;
  // An SQL expression on the row: the numbers of the standing documents
  // made from it that hold it, null when none. Read in a statement of its
  // own once the rows are locked, so that a holder committed while the lock
  // was waited for is seen.
  QString Lekotve;
  QString LekotveUzenet;
  QString SzamOszlop;  // "BIZONYLATSZAM"
  // "SZAMLAKESZULT = (select SZAMLASZAM from SZAMLA where ID = ?)": set on
  // the rows with BUILDNO + 1 after the write, ? the stored document's id;
  // empty: not marked.
  QString Jeloles;
  // "B": the stored document offsets the rows (common/bizonylatkapcsolat.h;
  // FejTipus is their kind letter); empty: no link.
  QString Kapcsolat;
  QString FejTipus;
  QString TorolveUzenet;
  QString ValtozottUzenet;
  QString AtalakitvaUzenet;
  int Mezo = 0;
};

// A source's mark column (Atalakitva) as SQL text, null while unset.
QString ForrasJelolesErtek(const QString& oszlop);

// The BUILDNO of the rows (by id) as they are now; for a source's BuildNo.
// With a mark column (a source's Atalakitva) the marks set on the rows go
// into jelolve, read with the BUILDNO; for the source's Jelolve.
QHash<int, int> ForrasBuildNo(const QString& tabla, const QList<int>& azonositok, const QString& jeloles = QString(),
                              QHash<int, QString>* jelolve = nullptr);

// The rights a save needs, read at the save whoever opened the window:
// every code, then the own-document rights on the owner (FELHASZNALONEV)
// of the stored document Tabla/ID (the one modified, cancelled or
// corrected); no owner is checked without Tabla or once the row is gone.
// No code: the save is refused.
struct TKiallitasJog {
  QStringList Kodok;  // "SZALLITOLEVEL_MODOSIT"
  QString Tabla;      // "SZALLITOLEVEL"
  int ID = 0;
  QStringList Sajat;  // "USER_OWNEDIT"
};

// A kind's rights by its prefix: "_UJ" for a new document, "_MODOSIT" and
// USER_OWNEDIT on the stored document (of tabla, empty: no owner) for the
// modification of id.
TKiallitasJog KiallitasJog(const QString& elotag, const QString& tabla, int id);

class TKiallitasFajta;
class TKiallitasMentes;

// The kind's rights (MentesJog) allowed now; else the first refusal's
// message shows. The own-document rights denied to the user on the user's
// own document are kept in the kind (SajatJogKotes) for the attempt, which
// reads the owner again under the lock.
bool KiallitasJogEllenorzes(TKiallitasFajta& f);

// A document kind as the save sees it. The kind keeps its own checks and
// writes; everything else is the frame's.
class TKiallitasFajta {
 public:
  virtual ~TKiallitasFajta() = default;

  virtual const TKiallitasMentesLeiras& Leiras() const = 0;
  // The stored document once saved (0 before); the window is finished when set.
  virtual int& MentettID() = 0;
  // The stored document modified; 0 for a new one.
  virtual int ModositottID() const { return 0; }
  // The rights its save needs (by its mode); none declared refuses.
  virtual TKiallitasJog MentesJog() const { return {}; }
  // Phase 0 before the preparation, n before attempt n: false stops, its
  // reason shown and its control named. Nothing is locked: it may ask.
  virtual bool Ellenorzes(int fazis) {
    Q_UNUSED(fazis)
    return true;
  }
  // The working copy made ready to be stored, inside one unit.
  virtual void Elokeszites(Lekerdezes& q) { Q_UNUSED(q) }
  // The user's decisions before the save (finish panel, print question);
  // false saves nothing.
  virtual bool MentesElott() { return true; }
  // The sources, as the attempt on q's connection locks them.
  virtual QList<TKiallitasForras> Forrasok(Lekerdezes& q) {
    Q_UNUSED(q)
    return {};
  }
  // Inside the attempt, under the sources' and the master rows' locks: the
  // binding checks (stock, duplicates, closed periods), refusing with
  // TMentesElutasitas.
  virtual void KotoEllenorzes(Lekerdezes& q) { Q_UNUSED(q) }
  // Inside the attempt: the number and the write; the stored id.
  virtual int Iras(Lekerdezes& q) = 0;
  // A refused attempt named this control (not 0).
  virtual void Elutasitva(int mezo) { Q_UNUSED(mezo) }
  // A refusal's message, after the rollback: shown unless the kind keeps
  // it (a run over many documents names it in its log).
  virtual void ElutasitasJelzese(const QString& uzenet);
  // After the commit: the steps (TKiallitasMentes::Lepes).
  virtual void MentesUtan(TKiallitasMentes& m) { Q_UNUSED(m) }
  // Nothing was stored: what the preparation added for the write goes.
  virtual void MentesNelkul() {}

  // A refusal's question was answered Yes (or an early check asked it).
  bool Engedelyezett(const QString& engedely) const { return m_engedelyek.contains(engedely); }
  void Engedelyezes(const QString& engedely) { m_engedelyek << engedely; }

  // The stored document (Tabla, ID) that the save's rights check found the
  // user's own, and the own-document rights denied to the user (Sajat): the
  // attempt refuses unless its owner, read under the lock, is still the
  // user. Set by KiallitasJogEllenorzes.
  const TKiallitasJog& SajatJogKotes() const { return m_sajatJogKotes; }
  void SajatJogKotesBeallitas(TKiallitasJog kotes) { m_sajatJogKotes = std::move(kotes); }

 private:
  QStringList m_engedelyek;
  TKiallitasJog m_sajatJogKotes;
};

// A kind over its window's state B (MentettID, and BizonylatID where it
// can be modified) whose refusals name a control of its window (F: a
// TKiallitasFokusz-like record, or the control's enum itself).
template <class B, class F>
class TKiallitasBizonylatFajta : public TKiallitasFajta {
 public:
  int& MentettID() override { return m_b.MentettID; }
  int ModositottID() const override {
    if constexpr (requires { m_b.BizonylatID; })
      return m_b.BizonylatID;
    else
      return 0;
  }
  void Elutasitva(int mezo) override {
    if constexpr (std::is_enum_v<F>)
      m_fokusz = static_cast<F>(mezo);
    else
      m_fokusz.Mezo = static_cast<decltype(m_fokusz.Mezo)>(mezo);
  }

 protected:
  TKiallitasBizonylatFajta(B& b, F& fokusz) : m_b(b), m_fokusz(fokusz) {}
  B& m_b;
  F& m_fokusz;
};

// The save command of a kind: true at once when the document was stored
// before; else the rights, the phase-0 checks and the preparation, the
// user's decisions, a token, KiallitasVeglegesMentes and the kind's steps
// after the commit. False when nothing was stored (the reason shown); a
// refusal named its control (Elutasitva).
bool KiallitasMentes(TKiallitasFajta& f);
// The phase-0 checks and the preparation as one unit (a failure rolled
// back and shown); the preview runs it too.
bool KiallitasAdatmentesElokeszites(TKiallitasFajta& f);
// The final part, for the save whose token mentes made: while nothing is
// stored and attempts are left, the checks of the attempt and the attempt;
// after the last failure the description's message. The stored id (also
// MentettID), 0 when nothing was stored. The steps after the commit are
// the caller's (KiallitasMentes runs the kind's).
int KiallitasVeglegesMentes(TKiallitasFajta& f, TKiallitasMentes& mentes);
// One attempt as one unit on the connection (whose working tables hold the
// document), in the order the frame guarantees. Any failure rolls the whole
// unit back; a lost connection is passed on.
TMentesProba KiallitasMentesProba(TKiallitasFajta& f, const QString& kapcsolat = MainConnection);

// The longest wait for one lock inside an attempt, in milliseconds, and
// setting it for the transaction open on the query's connection (a lock
// not had by then fails the statement).
int& KiallitasZarVarakozasMs();
void ZarVarakozasKorlat(Lekerdezes& q);

// FELHASZNALONEV of a saved document: the login name, NULL for the
// administrator (user id 1).
QVariant BizonylatFelhasznaloNev();

// Every line of the working line table still has its product, warehouse
// and VAT key; the refusal when not.
bool TetelTorzsadatokMegvannak(const QString& tetelTabla, const QString& kapcsolat = MainConnection,
                                bool raktar = true);
QString TorzsadatTorolveUzenet();

// A save of the working copy on the company connection, made after the
// preparation and kept until the steps after the commit have run.
class TKiallitasMentes {
 public:
  // A new token goes into the working header.
  explicit TKiallitasMentes(const TKiallitasMentesLeiras& l);
  ~TKiallitasMentes();
  TKiallitasMentes(const TKiallitasMentes&) = delete;
  TKiallitasMentes& operator=(const TKiallitasMentes&) = delete;

  // A step after the commit: when it answers false or fails, its message
  // shows and the next step runs. A lost connection is passed on, the save
  // kept for the answer after the reconnect.
  void Lepes(const QString& hibaUzenet, const std::function<bool()>& lepes);
  // The minimum-stock warning of the stored document (kind letter, id) as a
  // step, when the company asks for it ("Minimális készlet figyelmeztetés").
  void MinimumKeszletLepes(const QString& fejTipus, int id);
  // The connection was lost during the save: it is kept for the answer.
  void KapcsolatMegszakadt();

 private:
  TKiallitasMentesLeiras m_leiras;
  std::unique_ptr<TFuggoMentesFigyelo> m_figyelo;
};
