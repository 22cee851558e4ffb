#pragma once
// Steps of the issuing windows' saves that every document kind shares: the
// check of a modified document under its lock and the stored-document
// writer.
#include <QString>
#include <QStringList>

class Lekerdezes;
struct TKiallitasMentesLeiras;

// Inside an attempt on an edited document: its stored header row (tabla,
// id) locked and unchanged since the working header fejTabla was loaded;
// the working header then takes the id and the stored BUILDNO + 1. A row
// that a concurrent save wrote anew is found by a second look. Gone or
// changed, the save is refused (TMentesElutasitas): ezt ("Ezt a
// munkalapot") + " egy másik felhasználó kitörölte" / "módosította" +
// ", így a mentés nem lehetséges!".
void KiallitasModositasZarolas(Lekerdezes& q, const QString& tabla, int id, const QString& fejTabla,
                               const QString& ezt);

// What the stored-document writer writes of a document kind besides the
// description's tables.
struct TTaroltBizonylat {
  // The header's columns besides ID, BUILDNO and the token; the id is the
  // table's identity or the highest plus one under the series lock.
  QStringList FejOszlopok;
  bool Identitas = false;
  // Columns a new document writes and a modification keeps ("NAVSTATUS").
  QStringList UjOszlopok;
  // The kind letter of the address row and, in a table of every kind's
  // lines (TetelFejTipus: BIZTETEL), of the lines; otherwise the lines are
  // the header's by FEJID alone. A modification's old lines of the letters
  // RegiFejTipusok (the kind letter when empty) go.
  QString FejTipus;
  bool TetelFejTipus = true;
  QStringList RegiFejTipusok;
  // The lines: the working table into the stored one (empty: the kind
  // writes them), these columns in the order TetelRendezes, each line dated
  // by the header's TetelDatum expression ("date_trunc('day', KELT)";
  // empty: not dated).
  QString TetelMunkaTabla;
  QString TetelTabla;
  QString TetelOszlopok;
  QString TetelDatum;
  QString TetelRendezes = QStringLiteral("ID");
  // The address row's working table; empty: none.
  QString CimbontasMunkaTabla;
};

// Inside an attempt: the working header stored. A new document takes its id
// (into the working header too) and BUILDNO 0; a modified one (its row
// locked and checked by the frame) takes the working header's columns and
// BUILDNO, and its old lines and address row go. Then the lines and the
// address row. The stored id.
int TaroltBizonylatIras(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int modositottId);
// Its parts: the header (the old rows of a modification gone), then the
// lines.
int TaroltFejIras(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int modositottId);
void TaroltTetelekIrasa(Lekerdezes& q, const TKiallitasMentesLeiras& l, const TTaroltBizonylat& t, int id);
