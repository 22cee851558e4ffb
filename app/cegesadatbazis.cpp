/*
 * Brings a company database up to the tables, data and triggers the running program expects, while
 * an advisory lock lets one workstation at a time do it. CegesAdatbazisEllenorzes takes the lock
 * and runs CegEllenorzes::futtatas, which reads the stored build, creates or alters tables, seeds
 * empty ones, corrects old data, restores triggers and writes the program's build as its last
 * step. A step that returns false ends the run and refuses the login. Because the build is stored
 * last, an interrupted run meets its build-dependent steps again, so steps first look at the
 * catalog or at row counts before they change something. Columns are described with SQL Server
 * types and translated to PostgreSQL when the statement is built.
 */
#include "app/cegesadatbazis.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <functional>
#include <utility>

#include "app/adatmodulszolg.h"
#include "app/frissites.h"
#include "app/scriptform.h"
#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/halasztottuzenetek.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Columns as the upgrade steps name them: name and SQL Server type with its
// nullability and default ("varchar(20) NULL", "money NOT NULL DEFAULT 0").
using Mezok = QList<std::pair<QString, QString>>;

// The PostgreSQL column definition of a column given with its SQL Server
// type: text types become citext with a named length check.
QString oszlopDefinicio(const QString& tabla, const QString& mezo, const QString& tipus) {
  // Three captures: type name, optional length, and the rest. "varchar(20) NULL" gives varchar, 20
  // and NULL; "money NOT NULL DEFAULT 0" gives money, an empty length and "NOT NULL DEFAULT 0".
  static const QRegularExpression forma(QStringLiteral("^(\\w+)(?:\\((\\d+)\\))?\\s*(.*)$"));
  // A type that is not listed passes through in lower case, which is how uuid, jsonb and smallint
  // columns reach PostgreSQL unchanged.
  static const QHash<QString, QString> tipusok{{QStringLiteral("varchar"), QStringLiteral("citext")},
                                               {QStringLiteral("char"), QStringLiteral("citext")},
                                               {QStringLiteral("text"), QStringLiteral("citext")},
                                               {QStringLiteral("datetime"), QStringLiteral("timestamp(3)")},
                                               {QStringLiteral("money"), QStringLiteral("numeric(19,4)")},
                                               {QStringLiteral("float"), QStringLiteral("double precision")},
                                               {QStringLiteral("int"), QStringLiteral("integer")}};
  const QRegularExpressionMatch m = forma.match(tipus);
  const QString alap = m.captured(1).toLower();
  QString sql = mezo + QLatin1Char(' ') + tipusok.value(alap, alap) + QLatin1Char(' ') + m.captured(3);
  // The length moves from the type into a check named after table and column. WEBTAG of PAROSITAS
  // as "varchar(10) NULL" becomes "WEBTAG citext NULL CONSTRAINT CK_PAROSITAS_WEBTAG CHECK
  // (char_length(WEBTAG) <= 10)". hosszNoveles builds the same name and oszlopHossz reads the
  // bound back from the check, so the three must change together.
  if (!m.captured(2).isEmpty())
    sql += QStringLiteral(" CONSTRAINT CK_") + tabla + QLatin1Char('_') + mezo +
           QStringLiteral(" CHECK (char_length(") + mezo + QStringLiteral(") <= ") + m.captured(2) + QLatin1Char(')');
  return sql;
}

// Puts all columns of the list into one ALTER TABLE, so they are added together or not at all. IF
// NOT EXISTS lets a table that already has some of them pass. The list must not be empty, or the
// statement would have no action.
QString hozzaadasSQL(const QString& tabla, const Mezok& mezok) {
  QStringList reszek;
  for (const auto& [mezo, tipus] : mezok)
    reszek << QStringLiteral("ADD COLUMN IF NOT EXISTS ") + oszlopDefinicio(tabla, mezo, tipus);
  return QStringLiteral("ALTER TABLE ") + tabla + QLatin1Char(' ') + reszek.join(QStringLiteral(", "));
}

// Each statement as a batch of its own, for the script runner.
QStringList batchok(const QStringList& utasitasok) {
  QStringList sorok;
  // Two statements a and b become the lines a, GO, b, GO. The runner takes the same form of list
  // as the scripts kept in ScriptForm.
  for (const QString& u : utasitasok)
    sorok << u << QStringLiteral("GO");
  return sorok;
}

// Runs the statements as one transaction. Changes that copy a column and then drop it depend on
// this, as a failure halfway must bring the old column back.
bool tranzakcioban(const QString& kapcsolat, const QStringList& utasitasok) {
  return SQLScriptFuttatas(kapcsolat, batchok(utasitasok), true);
}

// Adds the greeting before and the closing after the template's own text, with an empty line
// between them, so callers pass only the middle part.
QString emailSablonSzoveg(const QString& sajatSzoveg) {
  return QStringLiteral("Tisztelt Partnerünk!\r\n\r\n") + sajatSzoveg + QStringLiteral("\r\n\r\nÜdvözlettel,");
}

// The declared length of a text column: the varchar length, or the bound of
// its char_length check; 0 for a column without one or a missing column.
struct OszlopHossz {
  // Stays 0 when there is no bound to read, and hosszNoveles takes 0 as nothing to lengthen.
  int hossz = 0;
  // True when the type itself carries the length, which holds for char columns too; false when the
  // bound comes from a check. hosszNoveles must convert the type only in the first case.
  bool varchar = false;
  QString kenyszer;  // name of the length check, when it has one
};

// Reads both possible places of a length in one query. A citext column has no
// character_maximum_length, so its bound is cut out of the check's definition: from a text ending
// in "<= 20" the expression takes 20.
OszlopHossz oszlopHossz(const QString& kapcsolat, const QString& tabla, const QString& mezo) {
  Lekerdezes q(kapcsolat);
  // Names are lowered because PostgreSQL stores unquoted names in lower case, so callers can pass
  // them in capitals. The left join keeps columns that have no check, and comparing conkey with
  // the single column number leaves out checks that span several columns.
  q.Open(QStringLiteral(
             "select c.character_maximum_length as tipushossz, k.conname as kenyszer, "
             "(regexp_match(pg_get_constraintdef(k.oid), '<=\\s*(\\d+)'))[1]::integer as ckhossz "
             "from information_schema.columns c "
             "join pg_attribute a on a.attrelid = to_regclass('public.' || c.table_name) and a.attname = c.column_name "
             "left join pg_constraint k on k.conrelid = a.attrelid and k.contype = 'c' "
             "and k.conkey = array[a.attnum] and pg_get_constraintdef(k.oid) like '%char_length%' "
             "where c.table_schema = 'public' and c.table_name = lower(?) and c.column_name = lower(?)"),
         {tabla, mezo});
  OszlopHossz h;
  // No row means that the table or the column is missing; the default values then report length 0.
  if (q.Eof())
    return h;
  h.varchar = !q.IsNull(QStringLiteral("tipushossz"));
  h.hossz = h.varchar ? q.AsInteger(QStringLiteral("tipushossz")) : q.AsInteger(QStringLiteral("ckhossz"));
  h.kenyszer = q.AsString(QStringLiteral("kenyszer"));
  return h;
}

// Runs one statement; false when it failed (a lost connection is rethrown).
bool vegrehajtas(const QString& kapcsolat, const QString& sql) {
  try {
    Lekerdezes(kapcsolat).ExecSQL(sql);
    return true;
  } catch (const AdatbazisHiba& e) {
    // After a lost connection the following statements would fail as well, and hibaNelkul would
    // pass over them as if the corrections had been tried. Other errors become false and the
    // caller decides.
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

// Holds the company check's advisory lock of the database for its lifetime.
class EllenorzesZar {
 public:
  // pg_advisory_lock waits until the lock is free and ties it to the session, not to a
  // transaction, so it stays held while the steps commit their own transactions. Locking and
  // unlocking must use the same connection. If taking the lock throws, the destructor does not run
  // and nothing is unlocked.
  explicit EllenorzesZar(QString kapcsolat) : m_kapcsolat(std::move(kapcsolat)) {
    Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("select pg_advisory_lock(?)"), {CegesAdatbazisZar});
  }
  // An exception that left the destructor would end the program, most easily while another one is
  // already unwinding the stack, so database errors stop here.
  ~EllenorzesZar() {
    try {
      Lekerdezes(m_kapcsolat).ExecSQL(QStringLiteral("select pg_advisory_unlock(?)"), {CegesAdatbazisZar});
    } catch (const AdatbazisHiba&) {
      // A lost connection has released the lock with the session.
    }
  }
  // A copy would unlock a second time and could release the lock while the original still counts
  // on it.
  EllenorzesZar(const EllenorzesZar&) = delete;
  EllenorzesZar& operator=(const EllenorzesZar&) = delete;

 private:
  QString m_kapcsolat;
};

// Holds the state of one check run: the connection, the status label, the seed flag and the two
// build numbers that the steps compare. futtatas must load the builds before a step asks regebbi
// or buildKozott.
class CegEllenorzes {
 public:
  CegEllenorzes(QString kapcsolat, QLabel* statusz, bool alapadatokkal)
      : m_kapcsolat(std::move(kapcsolat)), m_statusz(statusz), m_alapadatokkal(alapadatokkal) {}

  bool futtatas();

 private:
  // Helpers of the steps.
  void felirat(const QString& szoveg) const { StatuszKiiras(m_statusz, szoveg); }
  bool letrehozas(const QString& tabla, const QString& script) const;
  // Creates the table when missing, else brings it up to date.
  bool tablaEllenorzes(const QString& nev, const QString& script, const std::function<bool()>& frissites) const;
  bool ures(const QString& tabla) const;
  bool nincsMezo(const QString& tabla, const QString& mezo) const;
  bool beallitasLetezik(const QString& kulcs) const;
  // The database's stored build is below the number (and below the program's).
  bool regebbi(int build) const;
  bool buildKozott(int tol, int ig) const;
  // Table change: label, statements in one transaction, message on failure.
  bool modositas(const QString& tabla, const QStringList& utasitasok, const QString& hiba) const;
  bool hozzaadas(const QString& tabla, const Mezok& mezok, const QString& hiba = QString()) const;
  bool hosszNoveles(const QString& tabla, const QString& mezo, int hossz, bool kotelezo) const;
  bool tulajdonos(const QString& tabla) const;
  bool mertekegyseg(const QString& tabla) const;
  bool script(const QString& nev, bool tranzakcioban) const;
  bool feltoltes(const QString& cimke, const QStringList& utasitasok, bool tranzakcioban, const QString& hiba) const;
  bool scriptFeltoltes(const QString& cimke, const QString& nev, bool tranzakcioban, const QString& hiba) const;
  void hibaNelkul(const QStringList& utasitasok) const;
  // The company's own seed of an empty table, with the seed flag only.
  bool alapadatok(const QString& tabla, const QString& cimke, const QString& script, bool tranzakcioban,
                  const QString& hiba) const;

  // The steps, in order.
  bool tablak();
  bool parositasIndex() const;
  bool termekdijKodHossz() const;
  bool afakulcsFrissites() const;
  bool bizonylattomb() const;
  QStringList tombokDevizanembol(const QString& tipus, const QString& oszlop) const;
  bool devizanemFrissites() const;
  bool nyelvek() const;
  bool forditas() const;
  QString forditasInsert() const;
  bool emailsablon() const;
  bool emailSablonPotlas(const QString& nev, const QString& sajatSzoveg) const;
  bool megjegysablon() const;
  bool irsz() const;
  void iranyitoszamokFeltoltese() const;
  void adatjavitasok() const;
  void kiegyenlitesekEgyeztetese() const;
  bool webaruhazBeallitasok() const;
  bool keszletTriggerekMegvannak() const;
  bool keszletEgyenlegek() const;
  bool fifoAllapotok() const;
  bool buildMentes() const;

  QString m_kapcsolat;
  QLabel* m_statusz;
  // Decides whether empty tables get their default rows. Creating and altering tables does not
  // depend on it, and neither do the languages, the translations and the note templates, which are
  // filled in either case.
  bool m_alapadatokkal;
  // Read from BEALLITASOK by futtatas and then left as it was, even after the new build is saved,
  // so that each step sees the build the database had at the start. With the initial -1 and 0,
  // regebbi would be true for any threshold from 0 upwards.
  int m_adatbazisBuild = -1;
  int m_programBuild = 0;
};

// Leaves an existing table untouched and reports success, so it can be called on each login. The
// parameter script hides the member function of that name here.
bool CegEllenorzes::letrehozas(const QString& tabla, const QString& script) const {
  if (TablaLetezik(m_kapcsolat, tabla))
    return true;
  // Checked first so that a create script missing from ScriptForm gives a message naming the
  // table.
  if (!ScriptForm->VanScript(script)) {
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a ") + tabla + QStringLiteral(" tábla létrehozása!"));
    return false;
  }
  return TablaLetrehozas(m_kapcsolat, tabla, ScriptForm->Script(script));
}

// A table created here does not go through frissites. Its create script must therefore already
// hold the columns and lengths that the update adds to older tables; a new column has to be
// entered in both places.
bool CegEllenorzes::tablaEllenorzes(const QString& nev, const QString& script,
                                    const std::function<bool()>& frissites) const {
  if (!TablaLetezik(m_kapcsolat, nev))
    return letrehozas(nev, script);
  // An empty function stands for a table without later changes and counts as success.
  return !frissites || frissites();
}

// Guards the seeds: a table with even one row is treated as filled and keeps its content.
bool CegEllenorzes::ures(const QString& tabla) const {
  return RekordSzam(m_kapcsolat, QStringLiteral("*"), tabla, QString()) == 0;
}

bool CegEllenorzes::nincsMezo(const QString& tabla, const QString& mezo) const {
  return !MezoLetezik(m_kapcsolat, tabla, mezo);
}

bool CegEllenorzes::beallitasLetezik(const QString& kulcs) const {
  return RekordSzam(m_kapcsolat, QStringLiteral("CIM"), QStringLiteral("BEALLITASOK"),
                    QStringLiteral("CIM = ") + SQLIdezet(kulcs)) > 0;
}

// The build thresholds date from before the program's own builds: a database
// that already has the program's build needs none of them.
bool CegEllenorzes::regebbi(int build) const { return m_adatbazisBuild < build && m_adatbazisBuild < m_programBuild; }

// Both ends are inclusive; regebbi compares strictly, hence ig + 1. With (1, 96) a stored build of
// 96 qualifies and 97 does not, provided that the program is newer than the database. The lower
// bound of 1 used by the callers keeps a stored build of 0 out.
bool CegEllenorzes::buildKozott(int tol, int ig) const { return m_adatbazisBuild >= tol && regebbi(ig + 1); }

bool CegEllenorzes::modositas(const QString& tabla, const QStringList& utasitasok, const QString& hiba) const {
  felirat(tabla + QStringLiteral(" tábla frissítése"));
  if (tranzakcioban(m_kapcsolat, utasitasok))
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}

bool CegEllenorzes::hozzaadas(const QString& tabla, const Mezok& mezok, const QString& hiba) const {
  // One missing column is enough to run the statement for the full list, as the columns already
  // present are skipped by IF NOT EXISTS. An empty list finds nothing missing and returns before
  // mezok.first() is used below.
  const bool hianyzik =
      std::any_of(mezok.begin(), mezok.end(), [&](const auto& m) { return nincsMezo(tabla, m.first); });
  if (!hianyzik)
    return true;
  // The default message names only the first column of the list; a caller that adds several can
  // pass its own text.
  return modositas(
      tabla, {hozzaadasSQL(tabla, mezok)},
      hiba.isEmpty()
          ? QStringLiteral("A %1 tábla frissítése (%2 mező hozzáadása) nem sikerült!").arg(tabla, mezok.first().first)
          : hiba);
}

// Only lengthens. With the target 255, a bound of 50 is replaced by 255, while a bound of 255 or
// more, an unbounded column and a missing column are left alone and count as success. Thanks to
// this the step can run on each login.
bool CegEllenorzes::hosszNoveles(const QString& tabla, const QString& mezo, int hossz, bool kotelezo) const {
  const OszlopHossz regi = oszlopHossz(m_kapcsolat, tabla, mezo);
  if (regi.hossz <= 0 || regi.hossz >= hossz)
    return true;
  // All parts go into a single ALTER TABLE, so the column is never left without its old and its
  // new bound.
  QStringList reszek;
  if (regi.varchar)
    reszek << QStringLiteral("ALTER COLUMN %1 TYPE citext").arg(mezo);
  // The old check may already have the name that the new one gets, so it has to be dropped in the
  // same statement before the name can be used again.
  if (!regi.kenyszer.isEmpty())
    reszek << QStringLiteral("DROP CONSTRAINT ") + regi.kenyszer;
  // kotelezo sets or removes NOT NULL along with the new bound. SET NOT NULL fails if a row holds
  // NULL, and then the whole change is rolled back and reported.
  reszek << QStringLiteral("ADD CONSTRAINT CK_%1_%2 CHECK (char_length(%2) <= %3)").arg(tabla, mezo).arg(hossz)
         << QStringLiteral("ALTER COLUMN %1 %2 NOT NULL")
                .arg(mezo, kotelezo ? QStringLiteral("SET") : QStringLiteral("DROP"));
  return modositas(
      tabla, {QStringLiteral("ALTER TABLE ") + tabla + QLatin1Char(' ') + reszek.join(QStringLiteral(", "))},
      QStringLiteral("A %1 tábla frissítése (%2 mező hosszának változtatása) nem sikerült!").arg(tabla, mezo));
}

bool CegEllenorzes::tulajdonos(const QString& tabla) const {
  return FelhasznaloNevMezoAtallitas(m_kapcsolat, tabla, m_statusz);
}

// A fee unit column of an older table: existing rows get "kg", new rows must
// name their unit.
bool CegEllenorzes::mertekegyseg(const QString& tabla) const {
  if (!nincsMezo(tabla, QStringLiteral("MEE")))
    return true;
  // A NOT NULL column can't be added to a table with rows unless they get a value, so the default
  // fills them first and the second statement removes it. Both run in one transaction, otherwise
  // the default could stay behind and the column check above would skip the table next time.
  return modositas(tabla,
                   {hozzaadasSQL(tabla, {{QStringLiteral("MEE"), QStringLiteral("varchar(5) NOT NULL DEFAULT 'kg'")}}),
                    QStringLiteral("ALTER TABLE %1 ALTER COLUMN MEE DROP DEFAULT").arg(tabla)},
                   QStringLiteral("A %1 tábla frissítése (MEE mező hozzáadása) nem sikerült!").arg(tabla));
}

// False means either that ScriptForm has no such script or that running it failed. Several callers
// ignore the result, which makes their script optional.
bool CegEllenorzes::script(const QString& nev, bool tranzakcioban) const {
  return ScriptForm->VanScript(nev) && SQLScriptFuttatas(m_kapcsolat, ScriptForm->Script(nev), tranzakcioban);
}

// The parameter tranzakcioban hides the function of the same name, so the choice is passed
// straight to the runner. Callers pass false for single statements such as TRUNCATE.
bool CegEllenorzes::feltoltes(const QString& cimke, const QStringList& utasitasok, bool tranzakcioban,
                              const QString& hiba) const {
  felirat(cimke);
  if (SQLScriptFuttatas(m_kapcsolat, batchok(utasitasok), tranzakcioban))
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}

bool CegEllenorzes::scriptFeltoltes(const QString& cimke, const QString& nev, bool tranzakcioban,
                                    const QString& hiba) const {
  felirat(cimke);
  if (script(nev, tranzakcioban))
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}

// The conditions are tried from left to right: without the seed flag the table is not counted, and
// a table with rows is left as it is. Both cases are success; only a script that was tried and
// failed gives false.
bool CegEllenorzes::alapadatok(const QString& tabla, const QString& cimke, const QString& script, bool tranzakcioban,
                               const QString& hiba) const {
  return !m_alapadatokkal || !ures(tabla) || scriptFeltoltes(cimke, script, tranzakcioban, hiba);
}

// Each statement runs on its own, outside a common transaction, so one that fails neither undoes
// the earlier ones nor stops the later ones. A lost connection still leaves the loop as an
// exception.
void CegEllenorzes::hibaNelkul(const QStringList& utasitasok) const {
  for (const QString& u : utasitasok)
    vegrehajtas(m_kapcsolat, u);
}

// Runs the steps in an order that matters: settings table, stored build, tables, seeds, data
// corrections, indexes, triggers and finally the new build. The first step that returns false ends
// it, and what earlier steps have committed stays.
bool CegEllenorzes::futtatas() {
  // BEALLITASOK comes before everything else because the stored build is a row in it.
  if (!letrehozas(QStringLiteral("BEALLITASOK"), QStringLiteral("CreateTableBeallitasok")))
    return false;
  m_adatbazisBuild = BuildnoLekerdezes(m_kapcsolat, 0, QStringLiteral("BEALLITASOK"));
  m_programBuild = ProgramBuild();
  // A database already upgraded by a newer program is refused before further tables are looked at.
  // With equal builds the check goes on, but the steps bound to a build number are skipped.
  if (m_programBuild < m_adatbazisBuild) {
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatbázis verziója frissebb, mint a program verziója, ezért a belépés nem lehetséges!\r"
                       "Ezt az üzenetet azért kapja, mert a hálózatos változat egyik felhasználója frissítette a "
                       "programot, Ön viszont még egy régebbi verzióval (") +
        Foablak().ProgramVerzio +
        QStringLiteral(") próbál belépni!\rFrissítse a programot az új verzióra ezen a gépen!"));
    // The search for an update is started here, yet the login is refused in any case.
    FrissitesKeresese(false, true, false);
    return false;
  }
  if (!tablak())
    return false;
  // RAKTAR is created by tablak, so its seed can only follow it.
  if (!alapadatok(QStringLiteral("RAKTAR"), QStringLiteral("Alapértelmezett raktár rögzítése"),
                  QStringLiteral("FeltoltesRaktar"), true,
                  QStringLiteral("Az alapértelmezett raktár rögzítése nem sikerült!")))
    return false;
  if (!tablaEllenorzes(QStringLiteral("AFAKULCS"), QStringLiteral("CreateTableAfakulcs"),
                       [this] { return afakulcsFrissites(); }))
    return false;
  if (!alapadatok(QStringLiteral("AFAKULCS"), QStringLiteral("ÁFA kulcsok feltöltése"),
                  QStringLiteral("FeltoltesAfakulcs"), true, QStringLiteral("Az ÁFA kulcsok feltöltése nem sikerült!")))
    return false;
  // bizonylattomb has to run before devizanemFrissites: it builds the number pads from the prefix
  // columns of DEVIZANEM, which devizanemFrissites drops afterwards. In the other order the
  // prefixes would be gone before they are read.
  if (!bizonylattomb() || !tablaEllenorzes(QStringLiteral("DEVIZANEM"), QStringLiteral("CreateTableDevizanem"),
                                           [this] { return devizanemFrissites(); }))
    return false;
  // A new database starts with the single currency 'Ft', marked as default, with no decimals and
  // the same denominations that devizanemFrissites gives to existing 'Ft' rows.
  if (m_alapadatokkal && ures(QStringLiteral("DEVIZANEM")) &&
      !feltoltes(QStringLiteral("Pénznemek feltöltése"),
                 {QStringLiteral("INSERT INTO DEVIZANEM (MEGNEVEZES,TIZEDESEAR,TIZEDESRESZ,TIZEDESVEG,ALAPERTELMEZETT,"
                                 "HPMAXNAPIZARO,CIMLETEK) VALUES ('Ft',0,0,0,'T',0,"
                                 "'20000,10000,5000,2000,1000,500,200,100,50,20,10,5')")},
                 false, QStringLiteral("A pénznemek feltöltése nem sikerült!")))
    return false;
  if (!nyelvek() || !forditas())
    return false;
  const QString fizmod = QStringLiteral("FIZMOD");
  // Each column has its own call, so a failure message names the column concerned, and && stops at
  // the first failure.
  if (!tablaEllenorzes(fizmod, QStringLiteral("CreateTableFizmod"), [&] {
        return hozzaadas(fizmod, {{QStringLiteral("FIZETVEPECSET"), QStringLiteral("char(1) NULL")}}) &&
               hozzaadas(fizmod, {{QStringLiteral("SZLAPELDANY"), QStringLiteral("int NULL")}}) &&
               hozzaadas(fizmod, {{QStringLiteral("TOROLT"), QStringLiteral("char(1) NULL")}}) &&
               hozzaadas(fizmod, {{QStringLiteral("QRCODE"), QStringLiteral("char(1) NULL")}});
      }))
    return false;
  if (!alapadatok(fizmod, QStringLiteral("Fizetési módok feltöltése"), QStringLiteral("FeltoltesFizmod"), true,
                  QStringLiteral("A fizetési módok feltöltése nem sikerült!")))
    return false;
  if (!tablaEllenorzes(QStringLiteral("SZALLMOD"), QStringLiteral("CreateTableSzallmod"), [&] {
        return hozzaadas(QStringLiteral("SZALLMOD"), {{QStringLiteral("TOROLT"), QStringLiteral("char(1) NULL")}});
      }))
    return false;
  if (!alapadatok(QStringLiteral("SZALLMOD"), QStringLiteral("Szállítási módok feltöltése"),
                  QStringLiteral("FeltoltesSzallmod"), false,
                  QStringLiteral("A szállítási módok feltöltése nem sikerült!")))
    return false;
  if (!emailsablon() || !megjegysablon() || !irsz())
    return false;
  // This step and the next return nothing, so a failed correction does not refuse the login; only
  // an exception, such as a lost connection, gets out of them.
  adatjavitasok();
  kiegyenlitesekEgyeztetese();
  if (!webaruhazBeallitasok())
    return false;
  felirat(QStringLiteral("Indexállományok ellenőrzése"));
  // The result is not looked at: a failed index script does not keep the user out. It runs without
  // a common transaction.
  script(QStringLiteral("IndexekUpgrade"), false);
  // The order and the && make sure that the new build is stored only after the triggers of both
  // stock calculations are in place. If one of them fails, the old build stays and the next login
  // tries again.
  return keszletEgyenlegek() && fifoAllapotok() && buildMentes();
}

// The tables in order: each missing one is created, an existing one gets the
// changes that older builds lack.
bool CegEllenorzes::tablak() {
  const auto mezo = [this](const QString& tabla, const QString& nev, const QString& tipus) {
    return hozzaadas(tabla, {{nev, tipus}});
  };
  // The token a save leaves in its stored header.
  const auto azonosito = [mezo](const QString& tabla) {
    return mezo(tabla, QStringLiteral("MENTESAZONOSITO"), QStringLiteral("uuid NULL"));
  };
  // The two payment columns are added by one statement and reported by one message; DIJBEKERO and
  // SZAMLA both use it.
  const auto szamlaFizetes = [this](const QString& tabla) {
    return hozzaadas(
        tabla,
        {{QStringLiteral("PAYMENTURL"), QStringLiteral("varchar(2048) NULL")},
         {QStringLiteral("PAYMENTREFERENCE"), QStringLiteral("varchar(17) NULL")}},
        QStringLiteral("A %1 tábla frissítése (PAYMENTURL és PAYMENTREFERENCE mezők hozzáadása) nem sikerült!")
            .arg(tabla));
  };
  const QString arfolyam = QStringLiteral("ARFOLYAM"), bizTetel = QStringLiteral("BIZTETEL"),
                megrendeles = QStringLiteral("MEGRENDELES"), szamla = QStringLiteral("SZAMLA"),
                termek = QStringLiteral("TERMEK"), termekdijSzamla = QStringLiteral("TERMEKDIJ_SZAMLA"),
                termekdijTorzs = QStringLiteral("TERMEKDIJ_TORZS"), ugyfel = QStringLiteral("UGYFEL");
  // Each entry has the table's name, its create script and the update of an existing table; {}
  // means that the table is only created when missing. The functions capture local variables by
  // reference, which is valid because they are called before this method returns. The local list
  // hides the method's own name.
  const QList<std::tuple<QString, QString, std::function<bool()>>> tablak{
      {QStringLiteral("ARAJANLAT"), QStringLiteral("CreateTableArajanlat"),
       [&] { return tulajdonos(QStringLiteral("ARAJANLAT")) && azonosito(QStringLiteral("ARAJANLAT")); }},
      {QStringLiteral("ARAJANLATTETEL"), QStringLiteral("CreateTableArajanlatTetel"), {}},
      {arfolyam, QStringLiteral("CreateTableArfolyam"),
       [&] {
         // Only a column declared with length 10 is rebuilt, as char(1). It is dropped and added
         // again, so its values are not carried over, unlike in termekdijKodHossz. A missing
         // column reports 0 and passes without a change.
         return oszlopHossz(m_kapcsolat, arfolyam, QStringLiteral("ALAPERTELMEZETT")).hossz != 10 ||
                modositas(
                    arfolyam,
                    {QStringLiteral("ALTER TABLE ARFOLYAM DROP COLUMN ALAPERTELMEZETT"),
                     hozzaadasSQL(arfolyam, {{QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("char(1) NULL")}})},
                    QStringLiteral("Az ARFOLYAM tábla frissítése (ALAPERTELMEZETT mező hosszának változtatása) "
                                   "nem sikerült!"));
       }},
      {QStringLiteral("ATADAS"), QStringLiteral("CreateTableAtadas"),
       [&] { return tulajdonos(QStringLiteral("ATADAS")) && azonosito(QStringLiteral("ATADAS")); }},
      {QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("CreateTableBejovoszamla"),
       [&] {
         // Allows document numbers of up to 26 characters and keeps the column mandatory.
         return hosszNoveles(QStringLiteral("BEJOVOSZAMLA"), QStringLiteral("SZAMLASZAM"), 26, true) &&
                azonosito(QStringLiteral("BEJOVOSZAMLA"));
       }},
      {QStringLiteral("BEJOVOSZAMLATETEL"), QStringLiteral("CreateTableBejovoszamlaTetel"),
       [&] {
         return mezo(QStringLiteral("BEJOVOSZAMLATETEL"), QStringLiteral("ALTERTERMEKNEV"),
                     QStringLiteral("varchar(100) NULL"));
       }},
      {QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("CreateTableBevetbizonylat"),
       [&] {
         return tulajdonos(QStringLiteral("BEVETBIZONYLAT")) &&
                azonosito(QStringLiteral("BEVETBIZONYLAT"));
       }},
      {QStringLiteral("BIZONYLATKAPCSOLAT"), QStringLiteral("CreateTableBizonylatkapcsolat"), {}},
      {bizTetel, QStringLiteral("CreateTableBiztetel"),
       [&] {
         return mezo(bizTetel, QStringLiteral("SZAVATOSSAGIDO"), QStringLiteral("datetime NULL")) &&
                mezo(bizTetel, QStringLiteral("LOTAZONOSITO"), QStringLiteral("varchar(20) NULL")) &&
                mezo(bizTetel, QStringLiteral("NAVCASEID"), QStringLiteral("int NULL"));
       }},
      {QStringLiteral("CIMBONTAS"), QStringLiteral("CreateTableCimbontas"), {}},
      {QStringLiteral("CSATOLMANYOK"), QStringLiteral("CreateTableCsatolmanyok"), {}},
      {QStringLiteral("CSOPORTOK"), QStringLiteral("CreateTableCsoportok"),
       [&] { return mezo(QStringLiteral("CSOPORTOK"), QStringLiteral("TOROLT"), QStringLiteral("char(1) NULL")); }},
      {QStringLiteral("DIJBEKERO"), QStringLiteral("CreateTableDijbekero"),
       [&] {
         return tulajdonos(QStringLiteral("DIJBEKERO")) && szamlaFizetes(QStringLiteral("DIJBEKERO")) &&
                azonosito(QStringLiteral("DIJBEKERO"));
       }},
      {QStringLiteral("DIJBEKEROTETEL"), QStringLiteral("CreateTableDijbekeroTetel"), {}},
      {QStringLiteral("TELJIGAZOLAS"), QStringLiteral("CreateTableTeljigazolas"),
       [&] { return azonosito(QStringLiteral("TELJIGAZOLAS")); }},
      {QStringLiteral("TELJIGAZOLASTETEL"), QStringLiteral("CreateTableTeljigazolasTetel"), {}},
      {QStringLiteral("FENYKEPEK"), QStringLiteral("CreateTableFenykepek"), {}},
      {QStringLiteral("FIFOALLAPOT"), QStringLiteral("CreateTableFifoallapot"), {}},
      {QStringLiteral("FIFOVALTOZAS"), QStringLiteral("CreateTableFifovaltozas"), {}},
      {QStringLiteral("FORDITASTORZS"), QStringLiteral("CreateTableForditasTorzs"), {}},
      {QStringLiteral("GYARTASBIZONYLAT"), QStringLiteral("CreateTableGyartasbizonylat"),
       [&] { return tulajdonos(QStringLiteral("GYARTASBIZONYLAT")) && azonosito(QStringLiteral("GYARTASBIZONYLAT")); }},
      {QStringLiteral("KESZLETEGYENLEG"), QStringLiteral("CreateTableKeszletegyenleg"), {}},
      {QStringLiteral("KESZLETOSSZESEN"), QStringLiteral("CreateTableKeszletosszesen"), {}},
      {QStringLiteral("KIEGYENLITESJAVITAS"), QStringLiteral("CreateTableKiegyenlitesjavitas"), {}},
      {QStringLiteral("LELTAR"), QStringLiteral("CreateTableLeltar"),
       [&] { return tulajdonos(QStringLiteral("LELTAR")) && azonosito(QStringLiteral("LELTAR")); }},
      {QStringLiteral("LOGO"), QStringLiteral("CreateTableLogo"), {}},
      {megrendeles, QStringLiteral("CreateTableMegrendeles"),
       [&] {
         // EMAIL is lengthened with kotelezo false, so it accepts NULL afterwards. The column
         // additions check the catalog first and cost only that query once they are done.
         return mezo(megrendeles, QStringLiteral("HATARIDO"), QStringLiteral("datetime NULL")) &&
                tulajdonos(megrendeles) &&
                mezo(megrendeles, QStringLiteral("WEBSHOPBOL"), QStringLiteral("int NULL")) &&
                hosszNoveles(megrendeles, QStringLiteral("EMAIL"), 255, false) &&
                mezo(megrendeles, QStringLiteral("SZAMLAKESZULT"), QStringLiteral("varchar(13) NULL")) &&
                azonosito(megrendeles);
       }},
      {QStringLiteral("MEGRENDELESTETEL"), QStringLiteral("CreateTableMegrendelesTetel"), {}},
      {QStringLiteral("MUNKALAP"), QStringLiteral("CreateTableMunkalap"),
       [&] {
         return tulajdonos(QStringLiteral("MUNKALAP")) &&
                mezo(QStringLiteral("MUNKALAP"), QStringLiteral("BELSOMEGJEGYZES"), QStringLiteral("text NULL")) &&
                azonosito(QStringLiteral("MUNKALAP"));
       }},
      {QStringLiteral("NAVLOG"), QStringLiteral("CreateTableNavLog"), {}},
      {QStringLiteral("OSSZETEVOK"), QStringLiteral("CreateTableOsszetevok"), {}},
      {QStringLiteral("PAROSITAS"), QStringLiteral("CreateTableParositas"),
       [&] {
         // WEBTAG has to exist before parositasIndex, because the unique constraint made there
         // includes it.
         return mezo(QStringLiteral("PAROSITAS"), QStringLiteral("WEBTAG"), QStringLiteral("varchar(10) NULL")) &&
                parositasIndex();
       }},
      {QStringLiteral("PENZMOZGASOK"), QStringLiteral("CreateTablePenzmozgasok"),
       [&] { return hosszNoveles(QStringLiteral("PENZMOZGASOK"), QStringLiteral("BIZONYLATSZAM"), 26, true); }},
      {QStringLiteral("POLCHELY"), QStringLiteral("CreateTablePolchely"), {}},
      {QStringLiteral("SZALLITOIPROFIL"), QStringLiteral("CreateTableSzallitoiProfil"),
       [&] {
         // The address parts are added in one statement, so the table has either the whole set or,
         // after a failure, what it had before.
         return hozzaadas(
             QStringLiteral("SZALLITOIPROFIL"),
             {{QStringLiteral("KIALL_ORSZAG"), QStringLiteral("varchar(40) NULL")},
              {QStringLiteral("KIALL_IRSZ"), QStringLiteral("varchar(10) NULL")},
              {QStringLiteral("KIALL_VAROS"), QStringLiteral("varchar(40) NULL")},
              {QStringLiteral("KIALL_UTCA"), QStringLiteral("varchar(100) NULL")},
              {QStringLiteral("KIALL_ADOSZAM"), QStringLiteral("varchar(20) NULL")},
              {QStringLiteral("KIALL_EUADOSZAM"), QStringLiteral("varchar(20) NULL")},
              {QStringLiteral("KIALL_CSOPADOSZAM"), QStringLiteral("varchar(20) NULL")},
              {QStringLiteral("KIALL_EGYEBFENT"), QStringLiteral("text NULL")},
              {QStringLiteral("KIALL_EGYEBLENT"), QStringLiteral("text NULL")}},
             QStringLiteral("Az SZALLITOIPROFIL tábla frissítése (címbontás mezők hozzáadása) nem sikerült!"));
       }},
      {QStringLiteral("SZALLITOLEVEL"), QStringLiteral("CreateTableSzallitolevel"),
       [&] { return tulajdonos(QStringLiteral("SZALLITOLEVEL")) && azonosito(QStringLiteral("SZALLITOLEVEL")); }},
      {szamla, QStringLiteral("CreateTableSzamla"),
       [&] {
         // NYOMTVERZIO, uuid and jsonb columns use types without an entry in the translation table
         // and keep them as written. ESZAMLAFILE and KIKULDVE share one statement.
         return mezo(szamla, QStringLiteral("NYOMTVERZIO"), QStringLiteral("smallint NULL")) &&
                mezo(szamla, QStringLiteral("FIZETVEPECSET"), QStringLiteral("char(1) NULL")) && tulajdonos(szamla) &&
                mezo(szamla, QStringLiteral("NAVSTATUS"), QStringLiteral("int NULL")) &&
                hozzaadas(szamla, {{QStringLiteral("ESZAMLAFILE"), QStringLiteral("varchar(128) NULL")},
                                   {QStringLiteral("KIKULDVE"), QStringLiteral("char(1) NULL")}}) &&
                szamlaFizetes(szamla) && azonosito(szamla) &&
                mezo(szamla, QStringLiteral("FELRETETTFORRASOK"), QStringLiteral("jsonb NULL")) &&
                mezo(szamla, QStringLiteral("SZALLITOLEVELMOZGATTA"), QStringLiteral("jsonb NULL"));
       }},
      {QStringLiteral("SZMEGRENDELES"), QStringLiteral("CreateTableSzMegrendeles"),
       [&] {
         return tulajdonos(QStringLiteral("SZMEGRENDELES")) &&
                mezo(QStringLiteral("SZMEGRENDELES"), QStringLiteral("VALLHATARIDO"), QStringLiteral("datetime NULL")) &&
                azonosito(QStringLiteral("SZMEGRENDELES"));
       }},
      {QStringLiteral("SZMEGRENDELESTETEL"), QStringLiteral("CreateTableSZMegrendelesTetel"), {}},
      {termek, QStringLiteral("CreateTableTermek"),
       [&] {
         // BETETDIJ is NOT NULL with a default that stays, so existing rows get 0 and later
         // inserts may leave it out; compare mertekegyseg, which removes its default.
         return mezo(termek, QStringLiteral("SZAVATOSSAG"), QStringLiteral("char(1) NULL")) &&
                mezo(termek, QStringLiteral("LOTKEZELES"), QStringLiteral("char(1) NULL")) &&
                hozzaadas(termek,
                          {{QStringLiteral("KISZERELESMENNY"), QStringLiteral("float NULL")},
                           {QStringLiteral("KISZERELESMEE"), QStringLiteral("varchar(6) NULL")}},
                          QStringLiteral("A TERMEK tábla frissítése (KISZERELESMEE,KISZERELESMENNY mezők hozzáadása) "
                                         "nem sikerült!")) &&
                mezo(termek, QStringLiteral("BETETDIJ"), QStringLiteral("money NOT NULL DEFAULT 0")) &&
                mezo(termek, QStringLiteral("BETETDIJTYPE"), QStringLiteral("char(1) NULL")) &&
                hozzaadas(termek, {{QStringLiteral("NINCSARRES"), QStringLiteral("char(1) NULL")},
                                   {QStringLiteral("NINCSKEDVEZMENY"), QStringLiteral("char(1) NULL")}});
       }},
      {QStringLiteral("TERMEK_AZONOSITOK"), QStringLiteral("CreateTableTermekAzonositok"), {}},
      {QStringLiteral("TERMEKDIJ_PAROSITAS"), QStringLiteral("CreateTableTermekdij_Parositas"), {}},
      {termekdijSzamla, QStringLiteral("CreateTableTermekdij_Szamla"),
       [&] {
         return termekdijKodHossz() && mertekegyseg(termekdijSzamla) &&
                mezo(termekdijSzamla, QStringLiteral("NYOMTREJT"), QStringLiteral("char(1) NULL"));
       }},
      {termekdijTorzs, QStringLiteral("CreateTableTermekdij_Torzs"),
       [&] {
         return mertekegyseg(termekdijTorzs) &&
                mezo(termekdijTorzs, QStringLiteral("NYOMTREJT"), QStringLiteral("char(1) NULL"));
       }},
      {ugyfel, QStringLiteral("CreateTableUgyfel"),
       [&] {
         return mezo(ugyfel, QStringLiteral("TERMEKDIJTILT"), QStringLiteral("char(1) NULL")) &&
                hosszNoveles(ugyfel, QStringLiteral("EMAIL"), 255, false) &&
                mezo(ugyfel, QStringLiteral("SZAMLAZASIMOD"), QStringLiteral("char(1) NULL"));
       }},
      {QStringLiteral("UGYFEL_EGYEDIARAK"), QStringLiteral("CreateTableUgyfel_EgyediArak"), {}},
      {QStringLiteral("UGYFEL_EGYEDIKEDV"), QStringLiteral("CreateTableUgyfel_Egyedikedv"), {}},
      {QStringLiteral("RAKTAR"), QStringLiteral("CreateTableRaktar"),
       [&] { return mezo(QStringLiteral("RAKTAR"), QStringLiteral("TOROLT"), QStringLiteral("char(1) NULL")); }},
  };
  // Tables are handled in list order and the first failure ends the loop. Each change commits by
  // itself, so tables already done keep their new form and the next run finds nothing to do there.
  for (const auto& [nev, script, frissites] : tablak)
    if (!tablaEllenorzes(nev, script, frissites))
      return false;
  return true;
}

// Older builds kept web-shop pairings unique without the shop.
bool CegEllenorzes::parositasIndex() const {
  // Needed only when the stored build is below 71; without this test the constraint would be
  // dropped and built again on each login.
  if (!regebbi(71))
    return true;
  // The old constraint may be missing, so a failed drop is passed over. The new name is dropped
  // too, because a run that stopped after adding it would otherwise fail here on the second try.
  hibaNelkul({QStringLiteral("ALTER TABLE PAROSITAS DROP CONSTRAINT IX_PAROSITAS_TIPUS_FORRAS"),
              QStringLiteral("ALTER TABLE PAROSITAS DROP CONSTRAINT IX_PAROSITAS_TIPUS_FORRAS_WEBTAG")});
  // NULLS NOT DISTINCT makes two rows with the same TIPUS and FORRAS and a NULL WEBTAG collide; by
  // default SQL would accept both. Rows that differ in WEBTAG may coexist. If duplicates are
  // already stored, the constraint can't be added and the run ends with the message.
  return modositas(QStringLiteral("PAROSITAS"),
                   {QStringLiteral("ALTER TABLE PAROSITAS ADD CONSTRAINT IX_PAROSITAS_TIPUS_FORRAS_WEBTAG "
                                   "UNIQUE NULLS NOT DISTINCT (TIPUS, FORRAS, WEBTAG)")},
                   QStringLiteral("A PAROSITAS tábla frissítése (IX_PAROSITAS_TIPUS_FORRAS_WEBTAG index hozzáadása) "
                                  "nem sikerült!"));
}

bool CegEllenorzes::termekdijKodHossz() const {
  const QString tabla = QStringLiteral("TERMEKDIJ_SZAMLA");
  // Only the old length of 50 needs the change; after it the bound is 10 and the method returns
  // here.
  if (oszlopHossz(m_kapcsolat, tabla, QStringLiteral("KTKOD")).hossz != 50)
    return true;
  // The codes are parked in KTKOD2 while KTKOD is dropped and created again with 10 characters.
  // Dropping the column removes its check as well, which frees the check's name. A code longer
  // than 10 violates the check of KTKOD2 in the first UPDATE, and the transaction then restores
  // the table as it was.
  return modositas(
      tabla,
      {hozzaadasSQL(tabla, {{QStringLiteral("KTKOD2"), QStringLiteral("varchar(10) NULL")}}),
       QStringLiteral("UPDATE TERMEKDIJ_SZAMLA SET KTKOD2=KTKOD"),
       QStringLiteral("ALTER TABLE TERMEKDIJ_SZAMLA DROP COLUMN KTKOD"),
       hozzaadasSQL(tabla, {{QStringLiteral("KTKOD"), QStringLiteral("varchar(10) NULL")}}),
       QStringLiteral("UPDATE TERMEKDIJ_SZAMLA SET KTKOD=KTKOD2"),
       QStringLiteral("ALTER TABLE TERMEKDIJ_SZAMLA DROP COLUMN KTKOD2")},
      QStringLiteral("A TERMEKDIJ_SZAMLA tábla frissítése (KTKOD mező hosszának változtatása) nem sikerült!"));
}

bool CegEllenorzes::afakulcsFrissites() const {
  const QString tabla = QStringLiteral("AFAKULCS");
  // The missing column shows that the rows have no case assigned yet. Once it exists this block is
  // skipped, so cases changed later are not overwritten.
  if (nincsMezo(tabla, QStringLiteral("NAVCASEID"))) {
    if (!hozzaadas(tabla, {{QStringLiteral("NAVCASEID"), QStringLiteral("int NULL")}}))
      return false;
    // The exemptions get their tax-authority VAT case by their short names.
    const QList<std::pair<QString, QStringList>> mentessegek{
        {QStringLiteral("AAM"), {QStringLiteral("AAM")}},
        {QStringLiteral("TAM"), {QStringLiteral("TAM"), QStringLiteral("MA"), QStringLiteral("MAA")}},
        {QStringLiteral("EUA"), {QStringLiteral("EUA")}},
        {QStringLiteral("EAM"), {QStringLiteral("EAM")}},
        {QStringLiteral("NAM"), {QStringLiteral("NAM")}},
        {QStringLiteral("ATK"),
         {QStringLiteral("ÁKK"), QStringLiteral("AKK"), QStringLiteral("ÁTK"), QStringLiteral("ATK")}},
        {QStringLiteral("HO"), {QStringLiteral("HO")}},
        {QStringLiteral("FAD"), {QStringLiteral("FAD")}}};
    // Each spelling gets its own WHEN branch, and the first text of an entry is the code whose
    // identifier is looked up. MA and MAA therefore get the same case as TAM, and the accented and
    // plain spellings of ATK share one as well.
    QString esetek;
    QStringList nevek;
    for (const auto& [kod, rovidnevek] : mentessegek)
      for (const QString& nev : rovidnevek) {
        esetek += QStringLiteral(" WHEN %1 THEN %2").arg(SQLIdezet(nev)).arg(AfaCaseReasonIDKodbol(kod));
        nevek << SQLIdezet(nev);
      }
    // Only rows with KULCS 0 are touched. The IN list holds exactly the names of the WHEN
    // branches; without it the CASE would give NULL for rows with other names.
    hibaNelkul({QStringLiteral("UPDATE AFAKULCS SET NAVCASEID = CASE ROVIDNEV") + esetek +
                QStringLiteral(" END WHERE KULCS = 0 AND ROVIDNEV IN (") + nevek.join(QLatin1Char(',')) +
                QLatin1Char(')')});
  }
  // In databases of builds 1 to 96 the case 8 is reset to 0, and the changed rows get a higher
  // BUILDNO.
  if (buildKozott(1, 96))
    hibaNelkul({QStringLiteral("UPDATE AFAKULCS set NAVCASEID=0, BUILDNO=BUILDNO+1 where NAVCASEID=8")});
  return hozzaadas(tabla, {{QStringLiteral("TOROLT"), QStringLiteral("char(1) NULL")}});
}

bool CegEllenorzes::bizonylattomb() const {
  if (!letrehozas(QStringLiteral("BIZONYLATTOMB"), QStringLiteral("CreateTableBizonylattomb")))
    return false;
  // Pads are set up once, for an empty table and with the seed flag; after that they belong to the
  // user.
  if (!m_alapadatokkal || !ures(QStringLiteral("BIZONYLATTOMB")))
    return true;
  // In a new database DEVIZANEM does not exist yet, as futtatas creates it after this step, so its
  // columns are only asked for when the table is there.
  const bool devizanemTabla = TablaLetezik(m_kapcsolat, QStringLiteral("DEVIZANEM"));
  QStringList utasitasok;
  for (const auto& [tipus, oszlop] : {std::pair{QStringLiteral("S"), QStringLiteral("SZAMLA")},
                                      std::pair{QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL")}}) {
    // The column pair is named after the document, for example SZAMLAELOTAG. If it still exists,
    // the pads come from the currencies; otherwise one default pad is made, for type S without a
    // prefix and for type Z with the prefix SL, both starting at 1.
    if (devizanemTabla && MezoLetezik(m_kapcsolat, QStringLiteral("DEVIZANEM"), oszlop + QStringLiteral("ELOTAG")))
      utasitasok << tombokDevizanembol(tipus, oszlop);
    else if (tipus == QLatin1String("S"))
      utasitasok << QStringLiteral(
          "insert into BIZONYLATTOMB (tipus,elotag,nyitosorszam,megjegyzes,alapertelmezett) "
          "values ('S',NULL,1,'alap számlatömb','T')");
    else
      utasitasok << QStringLiteral(
          "insert into BIZONYLATTOMB (tipus,elotag,nyitosorszam,megjegyzes,alapertelmezett) "
          "values ('Z','SL',1,'alap szállítólevéltömb','T')");
  }
  // One transaction for both types matters here: if only the first were stored, the table would no
  // longer be empty and the next run would not add the second.
  return feltoltes(QStringLiteral("Bizonylattömb beállítása"), utasitasok, true,
                   QStringLiteral("A bizonylattömbök feltöltése nem sikerült!"));
}

// Older builds kept the number prefixes per currency: each run of currencies
// with the same prefix becomes one pad offered for those currencies, and the
// parked invoice drafts get their prefix and year as reference.
QStringList CegEllenorzes::tombokDevizanembol(const QString& tipus, const QString& oszlop) const {
  QStringList utasitasok;
  // Done once, with the invoice pads. A prefix "A " and the year 2020 give "A2020/"; the coalesce
  // turns a missing prefix into an empty text, as NULL would make the whole reference NULL.
  if (oszlop == QLatin1String("SZAMLA"))
    utasitasok << QStringLiteral(
        "update SZAMLA s set HIVATKOZASISZAM = coalesce(trim(d.SZAMLAELOTAG), '') || s.SZAMLAEV::text || '/', "
        "BUILDNO = s.BUILDNO + 1 from DEVIZANEM d where s.TIPUSINFO = 'F' and s.DEVIZANEM = d.MEGNEVEZES");
  // One pad under construction: the shared prefix, the first usable starting number and the ids of
  // the currencies that use it.
  struct Tomb {
    QString elotag;
    int nyitoSorszam;
    QStringList devizanemek;
  };
  QList<Tomb> tombok;
  int devizanemSzam = 0;
  Lekerdezes q(m_kapcsolat);
  // The order puts equal prefixes next to each other, which the loop needs because it compares a
  // row only with the last pad. NULLs come first so that they stand beside the empty prefixes.
  q.Open(QStringLiteral("select id, %1elotag as elotag, %1kezdosorszam as kezdosorszam from devizanem "
                        "order by %1elotag nulls first")
             .arg(oszlop));
  for (; !q.Eof(); q.Next(), ++devizanemSzam) {
    const QString elotag = q.AsString(QStringLiteral("elotag")).trimmed();
    const int kezdo = q.AsInteger(QStringLiteral("kezdosorszam"));
    // Prefixes that differ only in case share a pad. The starting number comes from the first
    // currency with at least 1: starts of 0 and 5 give 5, while 3 and 7 give 3.
    if (tombok.isEmpty() || tombok.last().elotag.compare(elotag, Qt::CaseInsensitive) != 0)
      tombok.append({elotag, kezdo, {}});
    else if (tombok.last().nyitoSorszam < 1)
      tombok.last().nyitoSorszam = kezdo;
    tombok.last().devizanemek << q.AsString(QStringLiteral("id"));
  }
  // With no currencies there is still one pad, without a prefix and starting at 1. Its empty id
  // list matches the currency count of 0, so it is offered without restriction.
  if (tombok.isEmpty())
    tombok.append({QString(), 1, {}});
  for (const Tomb& t : tombok) {
    // A pad used by all currencies needs no restriction and gets NULL in both columns. Otherwise
    // the ids are written with a comma at both ends: ids 1 and 3 of three currencies give ',1,3,',
    // so a search for ',1,' can't match an id such as 11.
    const bool mindegyik = t.devizanemek.size() == devizanemSzam;
    utasitasok << QStringLiteral(
                      "insert into BIZONYLATTOMB (tipus,elotag,nyitosorszam,felajanlastipus,felajanlasidk) "
                      "values ('%1',%2,%3,%4)")
                      .arg(tipus, t.elotag.isEmpty() ? QStringLiteral("NULL") : SQLIdezet(t.elotag))
                      .arg(t.nyitoSorszam)
                      .arg(mindegyik ? QStringLiteral("NULL,NULL")
                                     : QStringLiteral("'D',") +
                                           SQLIdezet(QLatin1Char(',') + t.devizanemek.join(QLatin1Char(',')) +
                                                     QLatin1Char(',')));
  }
  return utasitasok;
}

bool CegEllenorzes::devizanemFrissites() const {
  const QString tabla = QStringLiteral("DEVIZANEM");
  // The missing BANKNEVE marks a table without both columns. The denominations are filled only in
  // that run, so lists edited later stay.
  if (nincsMezo(tabla, QStringLiteral("BANKNEVE"))) {
    if (!hozzaadas(tabla,
                   {{QStringLiteral("BANKNEVE"), QStringLiteral("varchar(40) NULL")},
                    {QStringLiteral("CIMLETEK"), QStringLiteral("varchar(255) NULL")}},
                   QStringLiteral("A DEVIZANEM tábla frissítése (BANKNEVE, CIMLETEK mezők hozzáadása) nem sikerült!")))
      return false;
    // The EUR and USD lists contain amounts below 1, so they are given only to currencies with
    // tizedesveg 2. Other currencies keep an empty list, and a failure here does not stop the
    // upgrade.
    hibaNelkul({QStringLiteral("UPDATE DEVIZANEM SET CIMLETEK='20000,10000,5000,2000,1000,500,200,100,50,20,10,5' "
                               "where MEGNEVEZES='HUF' or MEGNEVEZES='Ft' "),
                QStringLiteral("UPDATE DEVIZANEM SET CIMLETEK='500,200,100,50,20,10,5,2,1,0.5,0.2,0.1,0.05,0.02,0.01' "
                               "where MEGNEVEZES='EUR' and tizedesveg=2 "),
                QStringLiteral("UPDATE DEVIZANEM SET "
                               "CIMLETEK='100000,10000,5000,1000,500,100,50,20,10,5,2,1,0.5,0.25,0.1,0.05,0.01' "
                               "where MEGNEVEZES='USD' and tizedesveg=2 ")});
  }
  // In databases of builds 1 to 7 the value 500000 is replaced by 0, the value that a new
  // database's currency row starts with; other limits are kept.
  if (buildKozott(1, 7)) {
    felirat(QStringLiteral("Maximum napi záró egyenleg kikapcsolása"));
    hibaNelkul({QStringLiteral("update DEVIZANEM set HPMAXNAPIZARO=0, BUILDNO=BUILDNO+1 where HPMAXNAPIZARO=500000 ")});
  }
  // SZAMLAELOTAG stands for the whole group: once it is gone, the old numbering columns count as
  // removed.
  if (nincsMezo(tabla, QStringLiteral("SZAMLAELOTAG")))
    return true;
  // IF EXISTS lets a table pass that has only some of the four columns. bizonylattomb must have
  // read them by now, as the prefixes can't be recovered afterwards.
  return modositas(
      tabla,
      {QStringLiteral("ALTER TABLE DEVIZANEM DROP COLUMN IF EXISTS SZAMLAELOTAG, "
                      "DROP COLUMN IF EXISTS SZAMLAKEZDOSORSZAM, DROP COLUMN IF EXISTS SZALLITOLEVELELOTAG, "
                      "DROP COLUMN IF EXISTS SZALLITOLEVELKEZDOSORSZAM")},
      QStringLiteral("A DEVIZANEM tábla frissítése (SZAMLA/SZALLITOLEVEL ELOTAG és KEZDOSORSZAM mezők "
                     "eltávolítása) nem sikerült!"));
}

bool CegEllenorzes::nyelvek() const {
  if (!letrehozas(QStringLiteral("NYELVEK"), QStringLiteral("CreateTableNyelvek")))
    return false;
  // At least 10 rows count as a complete list; fewer are thrown away and loaded again.
  if (RekordSzam(m_kapcsolat, QStringLiteral("*"), QStringLiteral("NYELVEK"), QString()) >= 10)
    return true;
  // Emptying and loading are separate transactions. If the load fails the table stays empty, and
  // the next run sees fewer than 10 rows and tries again.
  return feltoltes(QStringLiteral("Nyelvek feltöltése"), {QStringLiteral("TRUNCATE TABLE NYELVEK")}, false,
                   QStringLiteral("Az elérhető nyelvek frissítése nem sikerült!")) &&
         scriptFeltoltes(QStringLiteral("Nyelvek feltöltése"), QStringLiteral("FeltoltesNyelvek"), true,
                         QStringLiteral("A nyelvek feltöltése nem sikerült!"));
}

bool CegEllenorzes::forditas() const {
  if (!letrehozas(QStringLiteral("FORDITAS"), QStringLiteral("CreateTableForditas")))
    return false;
  // For stored builds below 169 the texts are thrown away so that the block below loads the
  // current list. A later change of the list reaches existing databases only if this number is
  // raised with it.
  if (regebbi(169) &&
      !feltoltes(QStringLiteral("Nyelvi fordítás frissítése"), {QStringLiteral("TRUNCATE TABLE FORDITAS")}, false,
                 QStringLiteral("A nyelvi fordítás állomány frissítése nem sikerült!")))
    return false;
  // Filled whenever it is empty: after the truncate above, when just created, or when an earlier
  // load failed.
  if (!ures(QStringLiteral("FORDITAS")))
    return true;
  // A malformed or empty list gives no insert, and the runner then gets an empty script instead of
  // a broken statement.
  const QString insert = forditasInsert();
  return feltoltes(QStringLiteral("Nyelvi fordítás feltöltése"), insert.isEmpty() ? QStringList() : QStringList{insert},
                   true, QStringLiteral("A nyelvi fordítás feltöltése nem sikerült!"));
}

// The translation list as one insert: lines of language id, text and caption
// number separated by "|", up to the first empty line; empty when a line is
// malformed.
QString CegEllenorzes::forditasInsert() const {
  QStringList sorok;
  for (const QString& sor : ScriptForm->Script(QStringLiteral("FeltoltesForditas"))) {
    // The first empty line ends the list, so lines after it are not read.
    if (sor.isEmpty())
      break;
    // For "2|Számla|15" the separators are at 1 and 8: the language is 2, the text is the 6
    // characters from position 2, and the number is 15.
    const qsizetype elso = sor.indexOf(QLatin1Char('|'));
    const qsizetype masodik = elso < 0 ? -1 : sor.indexOf(QLatin1Char('|'), elso + 1);
    bool nyelvOk = false, tagOk = false;
    const int nyelv = sor.left(elso).toInt(&nyelvOk);
    const int tag = sor.mid(masodik + 1).toInt(&tagOk);
    // One bad line rejects the whole list, so the table is not filled with part of the texts. A
    // third "|" is rejected too, as everything after the second one has to be a number.
    if (masodik < 0 || !nyelvOk || !tagOk)
      return QString();
    sorok << QStringLiteral("(%1,%2,%3)").arg(nyelv).arg(SQLIdezet(sor.mid(elso + 1, masodik - elso - 1))).arg(tag);
  }
  // Without rows the statement would end after VALUES and be invalid.
  if (sorok.isEmpty())
    return QString();
  return QStringLiteral("INSERT INTO FORDITAS (NYELVID,MEGNEVEZES,TAG) VALUES\n") + sorok.join(QStringLiteral(",\n"));
}

bool CegEllenorzes::emailsablon() const {
  const QString tabla = QStringLiteral("EMAILSABLON");
  // A new table gets its templates from the seed script, if the flag asks for them, and leaves
  // here; the additions below are for tables that already existed. The script's result is not
  // checked, so missing templates do not refuse the login.
  if (!TablaLetezik(m_kapcsolat, tabla)) {
    if (!letrehozas(tabla, QStringLiteral("CreateTableEmailSablon")))
      return false;
    if (m_alapadatokkal) {
      felirat(QStringLiteral("E-mail sablonok feltöltése"));
      script(QStringLiteral("FeltoltesEmailSablon"), true);
    }
    return true;
  }
  struct Potlas {
    int utolsoBuild;   // the last build without the template
    QString hianyzik;  // condition of its row
    QString nev;
    QString sajatSzoveg;
  };
  // The entries are in the order of their last build without the template. The condition decides
  // whether a row already serves the purpose, so a database that has one does not get a second.
  const QList<Potlas> potlasok{
      {68, QStringLiteral("megnevezes like 'Fizetési emlékeztet%' and targy like 'Fizetési emlékeztet%' "),
       QStringLiteral("Fizetési emlékeztető"),
       QStringLiteral("Felhívjuk szíves figyelmét, hogy cégünk felé tartozása áll fenn, melyet kérünk kiegyenlíteni. "
                      "További részletek erre vonatkozóan a csatolt dokumentumban olvashatók!")},
      {88, QStringLiteral("megnevezes='Elektronikus számla'"), QStringLiteral("Elektronikus számla"),
       QStringLiteral(
           "Mellékelten küldjük az elektronikus számlát, melyet elektronikus formában szükséges megőriznie a "
           "fájl nevében található HASH kóddal együtt (ezért ne nevezze át a fájlt a mentést követően)!")},
      {147, QStringLiteral("megnevezes='Teljesítési igazolás'"), QStringLiteral("Teljesítési igazolás "),
       QStringLiteral(
           "Mellékelten küldjük az általunk elvégzett feladatokat részletező teljesítési igazolás dokumentum "
           "előkészítését.\r\n\r\nKérjük, hogy a dokumentumot nyomtassák ki két példányban és cégszerű "
           "aláírással hitelesítsék azt, majd mindkét aláírt példányt postai úton jutassák vissza "
           "részünkre.")}};
  // With a stored build of 80 the first entry is passed over, as 80 is above 68, and the other two
  // are considered. Once the new build is stored none applies, so a template the user deletes is
  // not brought back.
  for (const Potlas& p : potlasok)
    if (buildKozott(1, p.utolsoBuild) && RekordSzam(m_kapcsolat, QStringLiteral("*"), tabla, p.hianyzik) == 0)
      emailSablonPotlas(p.nev, p.sajatSzoveg);
  return true;
}

// Adds a template that older builds lacked and points its purpose's setting
// at it, in one statement; a failure is passed over.
bool CegEllenorzes::emailSablonPotlas(const QString& nev, const QString& sajatSzoveg) const {
  // The trimmed name goes into the setting's key and the label, while the template keeps the name
  // as given. "Elektronikus számla" leads to the key "Emailsablon Elektronikus számla küldése".
  const QString cel = nev.trimmed();
  const QString kulcs = QStringLiteral("Emailsablon ") + cel + QStringLiteral(" küldése");
  felirat(cel + QStringLiteral(" e-mail sablon feltöltése"));
  // The inserted row's ID is passed on to the second INSERT, so the setting can't point at a
  // template that was not stored. If the key exists, ON CONFLICT replaces its value and the
  // purpose switches to the new template.
  return vegrehajtas(
      m_kapcsolat, QStringLiteral("WITH uj AS (INSERT INTO EMAILSABLON (MEGNEVEZES, TARGY, SZOVEG) VALUES (%1, %1, %2) "
                                  "RETURNING ID) INSERT INTO BEALLITASOK (CIM, ERTEK) SELECT %3, ID::text FROM uj "
                                  "ON CONFLICT (CIM) DO UPDATE SET ERTEK = EXCLUDED.ERTEK")
                       .arg(SQLIdezet(nev), SQLIdezet(emailSablonSzoveg(sajatSzoveg)), SQLIdezet(kulcs)));
}

bool CegEllenorzes::megjegysablon() const {
  const QString tabla = QStringLiteral("MEGJEGYSABLON");
  const QString egyenlegkozlo = QStringLiteral("FeltoltesEgyenlegkozloSablonUpgrade"),
                emlekezteto = QStringLiteral("FeltoltesFizetesiEmlekeztetoSablonUpgrade"),
                teljesites = QStringLiteral("FeltoltesTeljIgazolasSablonUpgrade");
  // A new table gets the base templates and the three later additions at once, whatever the seed
  // flag says. The scripts' results are not checked.
  if (!TablaLetezik(m_kapcsolat, tabla)) {
    if (!letrehozas(tabla, QStringLiteral("CreateTableMegjegySablon")))
      return false;
    felirat(QStringLiteral("Megjegyzés sablon feltöltése"));
    for (const QString& nev : {QStringLiteral("FeltoltesMegjegySablon"), egyenlegkozlo, emlekezteto, teljesites})
      script(nev, true);
    return true;
  }
  // The number is the first build that has the template, unlike in emailsablon, where it is the
  // last one without it. The type code tells whether a template of that kind is already there.
  const QList<std::tuple<int, QString, QString, QString>> potlasok{
      {12, QStringLiteral("E"), QStringLiteral("Egyenlegközlő sablon feltöltése"), egyenlegkozlo},
      {69, QStringLiteral("1"), QStringLiteral("Fizetési emlékeztető sablon feltöltése"), emlekezteto},
      {148, QStringLiteral("I"), QStringLiteral("Teljesítési igazolás sablon feltöltése"), teljesites}};
  // There is no lower bound here, so a stored build of 0 qualifies as well. A template of the same
  // type, even one the user wrote, prevents the addition.
  for (const auto& [build, tipus, cimke, nev] : potlasok)
    if (regebbi(build) &&
        RekordSzam(m_kapcsolat, QStringLiteral("*"), tabla, QStringLiteral("tipus=") + SQLIdezet(tipus)) == 0) {
      felirat(cimke);
      script(nev, true);
    }
  return true;
}

bool CegEllenorzes::irsz() const {
  if (!letrehozas(QStringLiteral("IRSZ"), QStringLiteral("CreateTableIrsz")))
    return false;
  // Without the seed flag the table is created but stays as it is, and the postal-code file is not
  // looked for.
  if (!m_alapadatokkal)
    return true;
  // Below build 54 the old codes are removed first, because the load below starts only on an empty
  // table.
  if (regebbi(54) &&
      !feltoltes(QStringLiteral("Irányítószámok frissítése"), {QStringLiteral("truncate table irsz")}, false,
                 QStringLiteral("Az irányítószámok frissítése jelenleg nem lehetséges! Próbálja újra!")))
    return false;
  // A failed load leaves the step successful; as long as the table is empty, each later check
  // tries again.
  if (ures(QStringLiteral("IRSZ"))) {
    felirat(QStringLiteral("Irányítószámok feltöltése"));
    iranyitoszamokFeltoltese();
  }
  return true;
}

// The postal-code file is not shipped: its absence, like any failed load, is
// told once for each state of the file, over the main window.
void CegEllenorzes::iranyitoszamokFeltoltese() const {
  const QString fajl = QStringLiteral("irsz.dat");
  QString hiba;
  // The loader's own explanation is preferred; the general text is used only when it gives none.
  if (!IranyitoszamokBetoltese(m_kapcsolat, fajl, &hiba))
    IranyitoszamHibaJelzese(fajl, hiba.isEmpty() ? QStringLiteral("Az irányítószámok feltöltése nem sikerült!") : hiba);
}

// Data of old builds; failures are passed over.
void CegEllenorzes::adatjavitasok() const {
  // The thresholds are independent: a database of build 10 gets all three corrections, one of
  // build 35 only the last.
  if (regebbi(19)) {
    felirat(QStringLiteral("Termékadatok ellenőrzése"));
    QStringList utasitasok;
    // rtrim makes a value of spaces equal to an empty one, so both become NULL, and only such rows
    // are written.
    for (const QString& mezo :
         {QStringLiteral("keszletkezeles"), QStringLiteral("gyariszamos"), QStringLiteral("garancia")})
      utasitasok << QStringLiteral("update termek set %1=null, buildno=buildno+1 where rtrim(%1)=''").arg(mezo);
    hibaNelkul(utasitasok);
  }
  if (regebbi(31)) {
    felirat(QStringLiteral("Megrendelések ellenőrzése"));
    // Removes the reservation value from orders with statusz E or K; the test for a non-null value
    // keeps the BUILDNO of the other orders unchanged.
    hibaNelkul(
        {QStringLiteral("update megrendeles set buildno=buildno+1,foglalas=null "
                        "where ((statusz='E') or (statusz='K')) and foglalas is not null")});
  }
  if (regebbi(39)) {
    felirat(QStringLiteral("Környezetvédelmi termékdíj tábla optimalizálása"));
    // Deletes rows of tablatipus K whose item row is gone or does not have fejtipus S.
    hibaNelkul(
        {QStringLiteral("delete from termekdij_szamla t where t.tablatipus='K' and not exists "
                        "(select 1 from biztetel b where b.id = t.tetelsorid and b.fejtipus='S')")});
  }
}

// Settings of older builds get their current keys; a key already in use keeps
// its value.
bool CegEllenorzes::webaruhazBeallitasok() const {
  if (!regebbi(69))
    return true;
  // Each pair is the old key and the key that replaces it. The texts must match the stored keys
  // letter for letter, including those written without accents.
  const QList<std::pair<QString, QString>> atnevezesek{
      {QStringLiteral("Webáruház feladás raktárak"), QStringLiteral("Webáruház upload raktárak")},
      {QStringLiteral("Webáruház feltöltés árakkal"), QStringLiteral("Webáruház upload árakkal")},
      {QStringLiteral("Webaruhaz feltoltes kodolas"), QStringLiteral("Webaruhaz upload kodolas")},
      {QStringLiteral("Webáruház upload raktarankent kulon oszlop"), QStringLiteral("Webáruház upload raktarankent")}};
  QStringList utasitasok;
  // The shop name is added only where the RendXML path is set and no name exists, so databases
  // that do not use it get no new setting.
  if (beallitasLetezik(QStringLiteral("RendXML útvonal")) && !beallitasLetezik(QStringLiteral("RendXML webshopname")))
    utasitasok << QStringLiteral("insert into beallitasok (cim, ertek) values ('RendXML webshopname', 'Webáruház #1')");
  // If the new key is already there, the update finds no row to change and the old row remains
  // beside it, which avoids two rows with the same key.
  for (const auto& [regi, uj] : atnevezesek)
    utasitasok << QStringLiteral(
                      "update beallitasok set cim=%2 where cim=%1 and not exists "
                      "(select 1 from beallitasok where cim=%2)")
                      .arg(SQLIdezet(regi), SQLIdezet(uj));
  return feltoltes(QStringLiteral("Webáruház beállítások frissítése"), utasitasok, true,
                   QStringLiteral("A webáruház beállítások frissítése nem sikerült!"));
}

// Invoices whose paid amount differs from their movements (settlements
// written before every writer locked its invoices) are recomputed once, each
// one recorded in KIEGYENLITESJAVITAS; the setting keeps how many were.
void CegEllenorzes::kiegyenlitesekEgyeztetese() const {
  // This setting marks that the comparison has been done, so the costly pass over the invoices is
  // not repeated at later logins.
  const QString jel = QStringLiteral("Kiegyenlítések egyeztetve");
  if (beallitasLetezik(jel))
    return;
  felirat(QStringLiteral("Kiegyenlítések ellenőrzése"));
  const int javitott = KiegyenlitesElteresekJavitasa(m_kapcsolat);
  // A negative result leaves the mark unset, and the next login starts the comparison again.
  if (javitott < 0)
    return;
  if (javitott > 0)
    qWarning("Kiegyenlítések: %d számla kiegyenlített összege újraszámolva (KIEGYENLITESJAVITAS).", javitott);
  // Written after a count of 0 too, as '0', since it is the row's existence that stops the next
  // run.
  hibaNelkul({QStringLiteral("insert into beallitasok (cim, ertek) values (%1, '%2')").arg(SQLIdezet(jel)).arg(javitott)});
}

// The four enabled triggers of the balances on the item rows and of the
// products' totals on the balances.
bool CegEllenorzes::keszletTriggerekMegvannak() const {
  // Counts only triggers of the given table that are not disabled, and requires exactly four. If a
  // script gets another trigger with this name prefix, the number must change too, or the triggers
  // would be set up again at each login. The cast to regclass fails for a missing table, so tablak
  // has to run earlier.
  const auto negyTrigger = [this](const QString& tabla, const QString& elotag) {
    return RekordSzam(m_kapcsolat, QStringLiteral("*"), QStringLiteral("pg_trigger"),
                      QStringLiteral("tgrelid='") + tabla + QStringLiteral("'::regclass and tgname like '") + elotag +
                          QStringLiteral("%' and tgenabled<>'D'")) == 4;
  };
  return negyTrigger(QStringLiteral("biztetel"), QStringLiteral("tr_biztetel_keszletegyenleg_")) &&
         negyTrigger(QStringLiteral("keszletegyenleg"), QStringLiteral("tr_keszletegyenleg_osszesen_"));
}

// The stock balances' triggers, put in place after an upgrade or when one
// is missing; only then are the balances compared with their item rows (a
// new table is filled so). Otherwise the periodic maintenance compares them.
bool CegEllenorzes::keszletEgyenlegek() const {
  felirat(QStringLiteral("Készletegyenlegek ellenőrzése"));
  // regebbi with the program's own build means that an upgrade is under way; in that case the
  // triggers are replaced even if they are all there, as their code may have changed.
  if (!regebbi(m_programBuild) && keszletTriggerekMegvannak())
    return true;
  // The triggers are put in place before the balances are compared, so that an item saved in the
  // meantime is already followed by them. Each script is its own transaction, and a failure of the
  // first keeps the second from running.
  if (!script(QStringLiteral("TriggerKeszletegyenleg"), true) || !script(QStringLiteral("TriggerKeszletosszesen"), true)) {
    FigyelmeztetoUzenet(QStringLiteral("A készletegyenlegek frissítésének beállítása nem sikerült!"));
    return false;
  }
  return KeszletEgyenlegekEgyeztetese(m_kapcsolat, m_statusz);
}

// The FIFO states' triggers, put in place after an upgrade or when one is
// missing; the states are dropped then, as they may be out of date.
bool CegEllenorzes::fifoAllapotok() const {
  felirat(QStringLiteral("FIFO állapotok ellenőrzése"));
  // Skipped only for a database already at the program's build with all eight FIFO triggers
  // enabled. The number covers the triggers of all tables together and must follow the
  // TriggerFifoallapot script.
  if (!regebbi(m_programBuild) &&
      RekordSzam(m_kapcsolat, QStringLiteral("*"), QStringLiteral("pg_trigger"),
                 QStringLiteral("tgname like 'tr_%_fifoallapot_%' and tgenabled<>'D'")) == 8)
    return true;
  if (script(QStringLiteral("TriggerFifoallapot"), true))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A FIFO állapotok frissítésének beállítása nem sikerült!"));
  return false;
}

bool CegEllenorzes::buildMentes() const {
  // With equal builds there is nothing to write, so a normal login leaves the row alone.
  if (m_adatbazisBuild >= m_programBuild)
    return true;
  // Deleting and inserting works whether or not the row exists. In one transaction the database
  // can't be left without a build, which would make the next run take it for an older one.
  if (tranzakcioban(m_kapcsolat,
                    {QStringLiteral("DELETE FROM BEALLITASOK WHERE CIM='Build'"),
                     QStringLiteral("INSERT INTO BEALLITASOK (CIM,ERTEK) VALUES ('Build','%1')").arg(m_programBuild)}))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Az adatbázis verziószámának elmentése nem sikerült!"));
  return false;
}

}  // namespace

int ProgramBuild() { return BuildSzamVerziobol(Foablak().ProgramVerzio); }

// Compares first and corrects only when something differs, so a consistent database is just read.
// Any result other than 0 leads to the correction. It depends on no state of CegEllenorzes and can
// be run apart from the full check.
bool KeszletEgyenlegekEgyeztetese(const QString& kapcsolat, QLabel* statusz) {
  StatuszKiiras(statusz, QStringLiteral("Készletegyenlegek ellenőrzése"));
  if (KeszletEgyenlegElteresek(kapcsolat) == 0)
    return true;
  StatuszKiiras(statusz, QStringLiteral("Készletegyenlegek javítása"));
  if (KeszletEgyenlegJavitas(kapcsolat))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A készletegyenlegek javítása nem sikerült!"));
  return false;
}

// Runs the whole check for one connection and returns whether the login may go on. The objects are
// created in a deliberate order: the message collector before the lock, so that it outlives it.
bool CegesAdatbazisEllenorzes(const QString& kapcsolat, QLabel* statusz, bool alapadatokkal) {
  HomokoraKurzor kurzor;
  StatuszKiiras(statusz, QStringLiteral("Céges adatbázis tábláinak ellenőrzése"));
  // The other workstations wait on the lock: its messages are shown after it.
  HalasztottUzenetek uzenetek;
  // Declared outside the block because the result is needed after the lock is gone.
  bool rendben = false;
  {
    // The end of the block releases the lock, also when the check throws. Messages must not be
    // shown inside it, or the others would wait until the user closes them.
    EllenorzesZar zar(kapcsolat);
    rendben = CegEllenorzes(kapcsolat, statusz, alapadatokkal).futtatas();
  }
  uzenetek.Kiiras();
  return rendben;
}

// Replaces the owner's numeric id in a document table by the login name. The name column is the
// sign that the change is done; since it is added in the same transaction that removes the id, a
// failed attempt is repeated in full.
bool FelhasznaloNevMezoAtallitas(const QString& kapcsolat, const QString& tabla, QLabel* statusz) {
  if (MezoLetezik(kapcsolat, tabla, QStringLiteral("FELHASZNALONEV")))
    return true;
  const QString hiba =
      QStringLiteral("A ") + tabla + QStringLiteral(" tábla frissítése (FELHASZNALONEV mező hozzáadása) nem sikerült!");
  QStringList utasitasok{hozzaadasSQL(tabla, {{QStringLiteral("FELHASZNALONEV"), QStringLiteral("varchar(30) NULL")}})};
  // A table without the old id column only gets the new, empty one.
  if (MezoLetezik(kapcsolat, tabla, QStringLiteral("FELHASZNALOID"))) {
    QStringList felhasznalok;
    try {
      // The users are read over the system connection, not the company's, so their names can't be
      // joined in SQL and are carried over as a list of values.
      Lekerdezes q(RendszerConnection);
      // The user with id 1 is left out, so rows owned by it end up with NULL in the name column,
      // as do rows whose id is no longer among the users.
      q.Open(QStringLiteral("select id,loginname from felhasznalok where id<>1 order by id"));
      for (; !q.Eof(); q.Next())
        felhasznalok << QStringLiteral("(%1,%2)")
                            .arg(q.AsInteger(QStringLiteral("id")))
                            .arg(SQLIdezet(q.AsString(QStringLiteral("loginname"))));
    } catch (const AdatbazisHiba& e) {
      // Without the users the owners would be lost with the id column.
      if (e.kapcsolatMegszakadt())
        throw;
      FigyelmeztetoUzenet(hiba);
      return false;
    }
    // With users 2 and 3 the list is (2,'u2'),(3,'u3'), and a row with FELHASZNALOID 3 gets 'u3'.
    // Without users the UPDATE is omitted, because an empty VALUES list is a syntax error.
    if (!felhasznalok.isEmpty())
      utasitasok << QStringLiteral(
                        "UPDATE %1 SET FELHASZNALONEV = f.LOGINNAME FROM (VALUES %2) AS f (ID, LOGINNAME) "
                        "WHERE %1.FELHASZNALOID = f.ID")
                        .arg(tabla, felhasznalok.join(QLatin1Char(',')));
    // Must come after the UPDATE, which still needs the ids; both belong to the same transaction,
    // so the ids disappear only together with the stored names.
    utasitasok << QStringLiteral("ALTER TABLE ") + tabla + QStringLiteral(" DROP COLUMN FELHASZNALOID");
  }
  StatuszKiiras(statusz, tabla + QStringLiteral(" tábla frissítése"));
  if (tranzakcioban(kapcsolat, utasitasok))
    return true;
  FigyelmeztetoUzenet(hiba);
  return false;
}
