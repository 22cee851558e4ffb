#pragma once
// Restore of a company and of the whole system from backup files. Every
// information file and archive is checked before anything is dropped; each
// archive is restored into a new database, which takes the old database's
// name only when the restore succeeded, so a failed restore leaves the old
// data in place.
#include <QList>
#include <QString>
#include <QStringList>

#include "app/mentes.h"

// The information file the restore reads: "x._grm" has "x._gri", any other
// backup file its name less the last four characters + ".gri".
QString VisszatoltesInfoFajlNev(const QString& mentesFajl);
// A company database name as the naming rule makes it: "qx_lomvaprg_" and
// letters and digits; the system database's name is not one.
bool CegAdatbazisNevMegfelelo(const QString& nev);

enum class MentesFajta {
  Ceg,          // the selected company's backup
  Rendszer,     // the system database of a whole-system set (.grs)
  RendszerCege  // a company file of a whole-system set
};

struct TVisszatoltendo {
  QString fajl;          // the archive
  QString adatbazis;     // the database it replaces
  QString masterVerzio;  // the server version the backup was made on
  QString cegnev;        // the company it belongs to, for the messages
};

// Reads and checks the information file of the backup: program type and
// build, the target database, for a company restore the saved company's name
// (asking when it differs from the selected company, ceg) and for a system
// file the list of company files (cegFajlok). False after its warning, or
// silently when the user chose not to go on.
bool MentesInfoEllenorzes(const QString& fajl, MentesFajta fajta, const TCegAdat& ceg, TVisszatoltendo& eredmeny,
                          QStringList* cegFajlok = nullptr);

// Restores the company from its backup file; true when done.
bool CegVisszatoltes(const QString& fajl, const TCegAdat& ceg);
// Checks every file of the whole-system set of the .grs file, without
// touching the server; keszlet gets the system file and the companies' files.
bool RendszerVisszatoltesEllenorzes(const QString& grsFajl, QList<TVisszatoltendo>& keszlet);
// Replaces the system database and every current company database with the
// set. Both connections of the data module are closed when it succeeded.
bool RendszerVisszatoltes(const QString& grsFajl, const QList<TCegAdat>& jelenlegiCegek);
