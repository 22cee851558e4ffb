/*
 * Runs the local PostgreSQL server through pg_ctl, opens the server-level connection, opens or
 * creates a database, and rebuilds worn indexes. AdatbazisKapcsolodasVagyLetrehozas needs the
 * server connection first, because CREATE and DROP DATABASE are sent over it, and it releases that
 * connection on both of its return paths. The password that proved right is left in the shared
 * Foablak() data, where the later connection to the database itself picks it up. IndexKarbantartas
 * decides from stored times whether IndexOptimalizalas runs. Database errors are mostly turned
 * into return values or passed over here, so callers work with results and not with exceptions.
 */
#include "app/adatbazisletrehozas.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <unistd.h>

#include "app/cegesadatbazis.h"
#include "app/scriptform.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/kisegitoprogram.h"
#include "common/szamok.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// A pg_ctl on the search path wins. Otherwise the version folders are walked from the last name to
// the first, so with 15 and 16 installed the one under 16 is taken. An empty result means that
// none was found.
QString pgCtlPath() {
  QString found = QStandardPaths::findExecutable(QStringLiteral("pg_ctl"));
  if (!found.isEmpty())
    return found;
  QDir base(QStringLiteral("/usr/lib/postgresql"));
  QStringList versions = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  for (auto it = versions.crbegin(); it != versions.crend(); ++it) {
    const QString candidate = base.filePath(*it + QStringLiteral("/bin/pg_ctl"));
    if (QFileInfo::exists(candidate))
      return candidate;
  }
  return QString();
}

// pg_ctl refuses root; root runs it as the owner of the data folder.
int runPgCtl(const QStringList& args, int timeoutMs) {
  const QString pgctl = pgCtlPath();
  if (pgctl.isEmpty())
    return -1;
  QProcess p;
  if (geteuid() == 0) {
    // The data folder is the second argument, so every argument list given to runPgCtl has to
    // begin with -D and the folder.
    const QString owner = QFileInfo(args.value(1)).owner();
    p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), owner, QStringLiteral("--"), pgctl} + args);
  } else {
    p.start(pgctl, args);
  }
  // The value -1 covers a missing pg_ctl as well as a run that did not end properly in time, which
  // keeps both apart from pg_ctl's own exit codes.
  return FolyamatVarakozas(p, timeoutMs) ? p.exitCode() : -1;
}

// The password is a parameter, so that candidates can be tried without touching the shared
// SQLJelszo until one of them works.
bool serverConnect(bool csendes, const QString& jelszo) {
  const TMainFormAdatok& f = Foablak();
  return AdatbazisKapcsolodas(SzerverConnection, jelszo, f.SQLFelhasznalo, SzerverAdatbazis, f.Adatforras, csendes);
}

// Connects the server-level connection, trying the configured passwords when
// none is known yet for this machine.
bool connectServer() {
  TMainFormAdatok& f = Foablak();
  const QString sqlPass = RegistryOlvas(false, QString(), QStringLiteral("SQLPASS"), QString());
  const QString oldSqlPass = RegistryOlvas(false, QString(), QStringLiteral("OLDSQLPASS"), QString());
  // Once either value is stored, the password counts as settled and there is a single attempt that
  // shows its errors. The "0" or "1" written to OLDSQLPASS further down brings the next start to
  // this branch.
  if (!sqlPass.isEmpty() || !oldSqlPass.trimmed().isEmpty())
    return serverConnect(false, f.SQLJelszo);

  if (serverConnect(true, f.SQLJelszo)) {
    RegistryIr(false, QString(), QStringLiteral("OLDSQLPASS"), QStringLiteral("0"));
    return true;
  }
  const KapcsolatAdatok cim = KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, QString(), QString());
  // A server that does not answer would refuse any password, so the search stops here with a
  // message about the connection.
  if (!SzerverValaszol(cim.kiszolgalo, cim.port)) {
    SzerverKapcsolodasHibaUzenet(f.Adatforras);
    return false;
  }
  // The server answered but refused the login: a wrong password.
  const QString regi = RegistryOlvas(false, QString(), QStringLiteral("OLDSQLPASS_ALAPERTELMEZETT"), QString());
  if (!regi.isEmpty() && serverConnect(true, regi)) {
    // The shared password is replaced only after the login succeeded, since the connection to the
    // database itself is made with it afterwards.
    f.SQLJelszo = regi;
    RegistryIr(false, QString(), QStringLiteral("OLDSQLPASS"), QStringLiteral("1"));
    return true;
  }
  if (serverConnect(false, QString())) {
    f.SQLJelszo.clear();
    RegistryIr(false, QString(), QStringLiteral("SQLPASS"), QString());
    return true;
  }
  return false;
}

// Names cannot be bound as query parameters, so they are written into the statement as quoted
// identifiers. An inner quote is doubled: a"b becomes "a""b". Quoting also keeps capital letters,
// which PostgreSQL would otherwise fold to lower case.
QString quotedName(const QString& nev) {
  QString n = nev;
  n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + n + QLatin1Char('"');
}

bool createDatabase(const QString& nev) {
  try {
    Lekerdezes q(SzerverConnection);
    // PostgreSQL accepts an encoding and locale that differ from the template's only when copying
    // template0. ICU gives Hungarian sorting as the default, while the C.UTF-8 settings serve the
    // parts that still rely on the system library.
    q.ExecSQL(QStringLiteral("CREATE DATABASE ") + quotedName(nev) +
              QStringLiteral(" TEMPLATE template0 ENCODING 'UTF8' LOCALE_PROVIDER icu ICU_LOCALE 'hu-HU' "
                             "LC_COLLATE 'C.UTF-8' LC_CTYPE 'C.UTF-8'"));
  } catch (const AdatbazisHiba&) {
    return false;
  }
  // True means created and also configured, because the result of the settings script is passed
  // on.
  return AdatbazisBeallitasa(SzerverConnection, nev);
}

// Every database of the program has the case-insensitive text type.
bool prepareDatabase(const QString& kapcsolat) {
  try {
    // IF NOT EXISTS lets this run at every connection and not just after creation, so older
    // databases get the type too.
    Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    return true;
  } catch (const AdatbazisHiba&) {
    return false;
  }
}

// The sign is dropped, so a time stamp that lies ahead of this machine's clock is measured by its
// distance as well.
double daysBetween(const QDateTime& a, const QDateTime& b) { return std::fabs(NapszamDatumbol(a) - NapszamDatumbol(b)); }

}  // namespace

int SQLPeldanyInditas(QLabel* statusz) {
  StatuszKiiras(statusz, QStringLiteral("SQL példány futásának ellenőrzése"));
  const QString dir = RegistryOlvas(false, QString(), QStringLiteral("SQLADATMAPPA"), QString()).trimmed();
  // Without a usable data folder there is nothing to ask pg_ctl about, so the state is reported as
  // unknown.
  if (dir.isEmpty() || !QFileInfo(dir).isDir())
    return -1;
  const int status = runPgCtl({QStringLiteral("-D"), dir, QStringLiteral("status")}, 30000);
  if (status == 0)
    return 1;
  if (status != 3) {  // 3: not running; anything else: the state is unknown
    RegistryIr(true, QStringLiteral("Running"), QStringLiteral("SQLAgent"), QStringLiteral("0"));
    return -1;
  }
  StatuszKiiras(statusz, QStringLiteral("SQL példány indítása"));
  const QString port = RegistryOlvas(false, QString(), QStringLiteral("SQLPORT"), QStringLiteral("5432"));
  // With -w pg_ctl waits for the server to come up, for at most 60 seconds because of -t. The
  // outer limit of 90 seconds is longer on purpose of order: pg_ctl can give its own verdict
  // before the wait for the process ends.
  const int started = runPgCtl({QStringLiteral("-D"), dir, QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"),
                                QStringLiteral("-l"), dir + QStringLiteral("/server.log"), QStringLiteral("-o"),
                                QStringLiteral("-p ") + QString::number(port.toInt()), QStringLiteral("start")},
                               90000);
  return started == 0 ? 1 : 0;
}

bool AdatbazisBeallitasa(const QString& kapcsolat, const QString& adatbazisNev) {
  QStringList script = SQLScript(QStringLiteral("ScriptAdatbazisLetrehozasUtan"));
  // The marker is replaced by the bare name, without the quotes that quotedName adds, so any
  // quoting belongs in the script.
  for (QString& line : script)
    line.replace(QStringLiteral("++ADATBAZISNEV++"), adatbazisNev);
  return SQLScriptFuttatas(kapcsolat, script, false);
}

bool AdatbazisKapcsolodasVagyLetrehozas(const QString& kapcsolat, const QString& adatbazisNev, QLabel* statusz) {
  const QString fajta = adatbazisNev.compare(RendszerAdatbazisNev, Qt::CaseInsensitive) == 0
                            ? QStringLiteral("Rendszeradatbázis")
                            : QStringLiteral("Céges adatbázis");
  StatuszKiiras(statusz, QStringLiteral("Kapcsolódás a kiszolgálóhoz"));
  if (!connectServer()) {
    KapcsolatBontas(SzerverConnection);
    return false;
  }
  const TMainFormAdatok& f = Foablak();
  KapcsolatBontas(kapcsolat);
  bool result = false;
  // Each pass tries to connect and, failing that, creates the database and tries again. On a first
  // start the first pass creates it and the second one connects. The loop ends with a connection
  // or with a failed creation.
  while (true) {
    StatuszKiiras(statusz, QStringLiteral("Kapcsolódás a ") + fajta + QStringLiteral("hoz"));
    if (AdatbazisKapcsolodas(kapcsolat, f.SQLJelszo, f.SQLFelhasznalo, adatbazisNev, f.Adatforras, true)) {
      // A database that opens but fails the preparation or the accent check is not created again;
      // the function just returns false.
      result = prepareDatabase(kapcsolat) && EkezetVizsgalat(kapcsolat);
      break;
    }
    StatuszKiiras(statusz, fajta + QStringLiteral(" létrehozása"));
    HomokoraKurzor kurzor;
    // Dropping is offered only in a reset start, after a question, and not for the system
    // database. Answering no still goes on to the creation.
    if (f.ResetInditas && fajta != QStringLiteral("Rendszeradatbázis") &&
        IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni kívánja ezt az adatbázist: ") + adatbazisNev +
                          QStringLiteral("\r(Az adatbázisban lévő összes adat el fog veszni!)"),
                      QStringLiteral("Figyelem"))) {
      try {
        // A failed drop is not reported here: the old database then still exists, CREATE DATABASE
        // fails on its name, and that failure is shown.
        Lekerdezes(SzerverConnection).ExecSQL(QStringLiteral("DROP DATABASE IF EXISTS ") + quotedName(adatbazisNev));
      } catch (const AdatbazisHiba&) {
      }
    }
    if (!createDatabase(adatbazisNev)) {
      FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a ") + fajta + QStringLiteral(" létrehozása!"));
      break;
    }
  }
  KapcsolatBontas(SzerverConnection);
  return result;
}

bool EkezetVizsgalat(const QString& kapcsolat) {
  if (RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Ékezet vizsgálat induláskor"), QStringLiteral("1")) !=
      QLatin1String("1"))
    return true;
  try {
    Lekerdezes q(kapcsolat);
    // The letter ő is missing from Latin-1, so its trip to the server and back shows a wrong
    // connection encoding that á or é could survive.
    q.Open(QStringLiteral("select 'ő' as test"));
    if (q.AsString(QStringLiteral("test")) == QStringLiteral("ő"))
      return true;
  } catch (const AdatbazisHiba&) {
    // A failed query says nothing about the character set, so it counts as passed.
    return true;
  }
  const bool tovabb = IgenNemKerdes(
      QStringLiteral("Az adatbázis kapcsolat karakterkészlete nem megfelelő, emiatt bizonyos ékezetek (pl. ő betű) nem "
                     "lesznek megfelelők!\rJavasoljuk, hogy a program futtatása előtt ellenőrizze az adatbázis "
                     "kódolását (UTF8)!\r\rBiztosan futtatni kivánja a programot a nem megfelelő ékezet beállításokkal?"),
      QStringLiteral("Figyelem"));
  // Going on in spite of the warning switches the check off for later starts; a refusal leaves it
  // on, and the question returns.
  if (tovabb)
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Ékezet vizsgálat induláskor"), QStringLiteral("0"));
  return tovabb;
}

void IndexOptimalizalas(const QString& kapcsolat, QLabel* statusz) {
  HomokoraKurzor kurzor;
  StatuszKiiras(statusz, QStringLiteral("Adatoptimalizálás vizsgálat"));
  // The time is stored before the work starts, so a run that fails midway is also not repeated
  // until the next one falls due.
  BeallitasIr(QStringLiteral("Index last check"), NapszamSzoveg(QDateTime::currentDateTime()));
  // This query object is shared through the data module. It is pointed at the given connection for
  // the run and must be set back to MainConnection at the end.
  Lekerdezes& q = DataModule1->OptimQuery;
  q.setKapcsolat(kapcsolat);
  QStringList indexes;
  try {
    // The rebuild may run for minutes: no statement time-out meanwhile.
    q.ExecSQL(QStringLiteral("SET statement_timeout = 0"));
    // This extension supplies pgstatindex, which the next query calls.
    q.ExecSQL(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pgstattuple"));
    // The candidates are chosen in a separate, materialized step, because pgstatindex accepts only
    // b-tree indexes and reads the whole index. Indexes under 100 pages, about 800 kB at the
    // default page size, are left out, and the worst fragmented ones come first.
    q.Open(QStringLiteral(
        "WITH candidates AS MATERIALIZED ("
        " SELECT t.relname AS tablename, i.relname AS indexname, i.oid AS indexoid"
        " FROM pg_index x JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid"
        " JOIN pg_namespace n ON n.oid = t.relnamespace JOIN pg_am a ON a.oid = i.relam"
        " WHERE n.nspname = 'public' AND a.amname = 'btree' AND i.relpages >= 100)"
        " SELECT c.tablename, c.indexname, s.leaf_fragmentation AS fragmentationpercent"
        " FROM candidates c CROSS JOIN LATERAL pgstatindex(c.indexoid) s"
        " WHERE s.leaf_fragmentation >= 30"
        " ORDER BY s.leaf_fragmentation DESC, c.tablename, c.indexname"));
    // The names are collected and the query closed before any rebuild, since the same query object
    // then runs the REINDEX statements.
    for (; !q.Eof(); q.Next())
      indexes << q.AsString(QStringLiteral("indexname"));
    q.Close();
  } catch (const AdatbazisHiba&) {
    // Without the statistics extension nothing is rebuilt.
  }
  for (const QString& index : indexes) {
    // The time is written anew for each index, so its age counts from the start of the latest
    // index and not from the start of the whole run.
    BeallitasIr(QStringLiteral("Index rebuild now"), NapszamSzoveg(QDateTime::currentDateTime()));
    // Each index has its own try block, so one that cannot be rebuilt does not keep the others
    // from their turn.
    try {
      q.ExecSQL(QStringLiteral("REINDEX INDEX ") + quotedName(index));
    } catch (const AdatbazisHiba&) {
    }
  }
  try {
    // The time-out belongs to the session, which lives on after this function, so it has to be
    // given back its configured value.
    q.ExecSQL(QStringLiteral("RESET statement_timeout"));
  } catch (const AdatbazisHiba&) {
  }
  q.setKapcsolat(MainConnection);
  if (!indexes.isEmpty())
    BeallitasIr(QStringLiteral("Index rebuild now"), QStringLiteral("0"));
}

bool IndexKarbantartas(const QString& kapcsolat, QLabel* statusz) {
  StatuszKiiras(statusz, QStringLiteral("Adatbázis optimalizálás"));
  const QDateTime most = QDateTime::currentDateTime();
  QString utolso = BeallitasOlvas(QStringLiteral("Index last check"), QStringLiteral("0"));
  // A check older than 30 days is treated like none at all. After 31 days the work runs again,
  // while after 29 days the function returns true at once, without the stock comparison either.
  if (utolso != QLatin1String("0") && daysBetween(DatumNapszambol(TizedesjelFuggetlenSzam(utolso)), most) > 30)
    utolso = QStringLiteral("0");
  if (utolso != QLatin1String("0"))
    return true;
  const QString zar = BeallitasOlvas(QStringLiteral("Index rebuild now"), QStringLiteral("0"));
  if (zar != QLatin1String("0")) {
    StatuszKiiras(statusz, QStringLiteral("Várakozás más felhasználó tevékenységére"));
    // Times are kept in days and a day has 1440 minutes, so the limit is five minutes. A mark 4
    // minutes old (about 0.0028) refuses entry; one 6 minutes old (about 0.0042) is taken as left
    // behind, and the work starts.
    if (daysBetween(DatumNapszambol(TizedesjelFuggetlenSzam(zar)), most) <= 5.0 / 1440.0) {
      FigyelmeztetoUzenet(QStringLiteral("A programba jelenleg nem tud belépni, mert egy másik felhasználó "
                                         "adatbázis-optimalizálás műveletet hajt végre!\rPróbálja meg a belépést pár "
                                         "perc múlva!"));
      return false;
    }
  }
  IndexOptimalizalas(kapcsolat, statusz);
  // Entry depends on the stock comparison alone; an index that could not be rebuilt does not block
  // it.
  return KeszletEgyenlegekEgyeztetese(kapcsolat, statusz);
}
