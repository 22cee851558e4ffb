#pragma once
// Backups of a company and of the whole system: a pg_dump archive of the
// database (".grm", ".grs") with its information file (".gri") beside it.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/informaciosfajl.h"
#include "common/helyimappak.h"

// The progress window of long work, when the program has one: the message
// and a bar up to the maximum (none for 0).
void FolyamatMutatas(const QString& uzenet, int maximum = 0);
void FolyamatLepes(int ertek);
void FolyamatVege();

// A company as CEGEK lists it.
struct TCegAdat {
  int ID = 0;
  QString CEGNEV;
  QString ADATBAZIS;
};

// The company's row of CEGEK; ID 0 when it is missing.
TCegAdat CegAdatLekerdezes(int cegId);

inline const QString MentesInfoSzekcio = QStringLiteral("Mentés információ");

// The information file written beside a backup: its last four characters
// replaced by ".gri".
QString MentesInfoFajlNev(const QString& mentesFajl);
// The company as it goes into backup file names: the first 50 characters of
// its name made file-name safe, then its database name in brackets, which
// keeps apart companies whose safe names agree.
QString MentesCegAzonosito(const TCegAdat& ceg);
// "mentés_qx_lomvaprg_" + company + suffix + ".grm".
QString CegMentesFajlNev(const TCegAdat& ceg, const QString& utotag = QString());
// The date in backup file names: year, month and day digits (what a Hungarian
// short date leaves), so every day has a name of its own in any locale.
QString MentesDatumSzamjegyei(const QDate& datum);
// "automata_mentés_qx_lomvaprg_" + company + "_" + date digits + ".grm".
QString AutomataMentesFajlNev(const TCegAdat& ceg, const QDate& datum);
inline const QString RendszerMentesFajlNev = QStringLiteral("TERVANIX Lomvara rendszerállomány mentés.grs");

// The server's version number (server_version_num); empty when unknown.
QString AdatbazisVerzio(const QString& kapcsolat);

// pg_dump, pg_restore and the like: the installed program's path.
QString PgProgram(const QString& nev);
// The login of the data source on a pg tool's command line (no password).
QStringList PgKapcsolatArgumentumok();
// Runs the pg tool with the argument list (no shell); the password reaches it
// through its environment. Window messages keep flowing while it runs; a run
// past a generous time-out, or still going when the program closes, is ended.
// True when it ended with exit code 0; otherwise its error output.
bool PgProgramFuttatas(const QString& nev, const QStringList& argumentumok, QString* hiba = nullptr);

// Backs the company up into the file and its information file, then records
// the time in CEGEK. Silent: no message of any kind. Backup files are made
// readable by their owner only, and take the place of an earlier backup only
// when complete, the archive before its information file.
bool CegMentes(const QString& fajl, const TCegAdat& ceg, bool csendes);
// Backs the system database up into the .grs file; its information file
// lists the company files "mentés_qx_lomvaprg_" + company + suffix + ".grm".
bool RendszerMentes(const QString& fajl, const QList<TCegAdat>& cegek, const QString& utotag);
// The whole system: the system database and every company into the folder of
// the .grs file, stopping at the first failure. Refused when two files of the
// set would have one name. Every file is written under a temporary name and
// the set takes the place of an earlier one only when all are complete, the
// .grs last, so a failure leaves the earlier set as it was.
bool TeljesRendszerMentes(const QString& grsFajl, const QList<TCegAdat>& cegek);
