#pragma once
// The save unit of the issuing windows: every document kind saves alike.
// - The checks before the transaction are early warnings; the binding ones
//   run inside it, under its locks (number series, stock, the master rows
//   the lines name). A refusal there rolls everything back before its
//   message shows: no message box opens while a transaction or lock is
//   held.
// - An attempt waits for a lock at most KiallitasZarVarakozasMs() and then
//   fails like any other; the attempts run one second apart, the window's
//   events flowing meanwhile.
// - The products, warehouses and VAT keys of the lines are locked FOR KEY
//   SHARE and checked again inside the attempt: a delete waits for the save
//   and then sees its lines.
// - The document carries a token made for the save, so that a connection
//   lost during the commit is answered, after the reconnect, with whether
//   the document was stored.
// - Once committed the document is saved for good: its MentettID is set, no
//   further save runs, and every step after the commit reports its own
//   failure without undoing or repeating the save.
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/adatbazis.h"

class Lekerdezes;
class TFuggoMentesFigyelo;

// What a document kind tells the save unit.
struct TKiallitasMentesLeiras {
  QString Megnevezes;       // "számla": in the messages
  QString FejMunkaTabla;    // "tempszamla": the working header (one row)
  QString TetelMunkaTabla;  // "tempszamlatetel": its lines (TERMEKID, RAKTARID, AFAKOD); empty = none
  QString Tabla;            // "szamla": the stored header, with
  QString SzamOszlop;       // "szamlaszam": the document's number and
  QString AzonositoOszlop;  // "mentesazonosito": the token (uuid); empty = none
  int Probalkozasok = 3;
  QString HibaUzenet;  // after the last failed attempt
  // The refusal when a line's product, warehouse or VAT key is gone; empty:
  // TorzsadatTorolveUzenet().
  QString TorzsadatUzenet;
  bool TetelRaktar = true;  // the lines name a warehouse (RAKTARID)
};

// Thrown by an attempt's writing work to refuse the save: rolled back, then
// shown; no further attempt.
struct TMentesElutasitas {
  QString Uzenet;  // empty: nothing to show
  int Mezo = 0;    // the control to focus, in the document kind's numbering
};

// One attempt's outcome.
struct TMentesProba {
  int ID = 0;  // the stored document; 0 = nothing stored
  bool Elutasitva = false;
  QString Uzenet;
  int Mezo = 0;
};

// The longest wait for one lock inside an attempt, in milliseconds, and
// setting it for the transaction open on the query's connection (a lock
// not had by then fails the statement).
int& KiallitasZarVarakozasMs();
void ZarVarakozasKorlat(Lekerdezes& q);

// Every line of the working line table still has its product, warehouse
// and VAT key; the refusal when not.
// FELHASZNALONEV of a saved document: the login name, NULL for the
// administrator (user id 1).
QVariant BizonylatFelhasznaloNev();

bool TetelTorzsadatokMegvannak(const QString& tetelTabla, const QString& kapcsolat = MainConnection,
                                bool raktar = true);
QString TorzsadatTorolveUzenet();

// One attempt as one unit on the connection (whose working tables hold the
// document): the lock wait limit, the lines' master rows locked and
// checked, then the work, which writes the document and gives its id or
// throws TMentesElutasitas. Any failure rolls the whole unit back; a lost
// connection is passed on.
TMentesProba KiallitasMentesProba(const TKiallitasMentesLeiras& l, const QString& kapcsolat,
                                  const std::function<int(Lekerdezes&)>& iras);

// A save of the working copy on the company connection, made after the
// preparation and kept until the steps after the commit have run.
class TKiallitasMentes {
 public:
  // A new token goes into the working header.
  explicit TKiallitasMentes(const TKiallitasMentesLeiras& l);
  ~TKiallitasMentes();
  TKiallitasMentes(const TKiallitasMentes&) = delete;
  TKiallitasMentes& operator=(const TKiallitasMentes&) = delete;

  // While mentettId is 0 and attempts are left: the attempt's checks (false
  // stops; they showed their reason), then the attempt. A refusal's message
  // shows after its rollback; after the last failure the description's
  // message. A stored document's id goes into mentettId. The result is the
  // last attempt (Elutasitva also when a check stopped); with mentettId
  // already set nothing runs.
  TMentesProba Mentes(int& mentettId, const std::function<bool(int probalkozas)>& ellenorzes,
                      const std::function<TMentesProba()>& proba);
  // A step after the commit: when it answers false or fails, its message
  // shows and the next step runs. A lost connection is passed on, the save
  // kept for the answer after the reconnect.
  void Lepes(const QString& hibaUzenet, const std::function<bool()>& lepes);
  // The minimum-stock warning of the stored document (kind letter, id) as a
  // step, when the company asks for it ("Minimális készlet figyelmeztetés").
  void MinimumKeszletLepes(const QString& fejTipus, int id);

 private:
  TKiallitasMentesLeiras m_leiras;
  std::unique_ptr<TFuggoMentesFigyelo> m_figyelo;
};
