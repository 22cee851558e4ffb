// The company database check: a new database gets every table and the seed
// data, a second run changes nothing, a newer database is refused, an older
// one is upgraded once, and workstations run the check one at a time.
#include "app/cegesadatbazis.h"

#include <QSqlDatabase>
#include <atomic>
#include <memory>
#include <thread>

#include "app/adatbazisletrehozas.h"
#include "app/scriptform.h"
#include "common/afacase.h"
#include "platform/db/script.h"
#include "session/foablakadatok.h"
#include "tests/support/teszt.h"

namespace {

// The database that ujAdatbazis opens and to which masikKapcsolat adds further sessions. Both have
// to use the same name, or the second session would not see the tables and locks of the first.
const QString kAdatbazis = QStringLiteral("qx_lomvaprg_ellenorzes");

// Serves two purposes: the first test expects each of these tables after a check, and allapot
// makes a checksum of the rows of each. A table not listed here is still compared by its columns,
// constraints and indexes, but not by its rows.
const QStringList kCegesTablak = {QStringLiteral("AFAKULCS"),
                                  QStringLiteral("ARAJANLAT"),
                                  QStringLiteral("ARAJANLATTETEL"),
                                  QStringLiteral("ARFOLYAM"),
                                  QStringLiteral("ATADAS"),
                                  QStringLiteral("BEALLITASOK"),
                                  QStringLiteral("BEJOVOSZAMLA"),
                                  QStringLiteral("BEJOVOSZAMLATETEL"),
                                  QStringLiteral("BEVETBIZONYLAT"),
                                  QStringLiteral("BIZONYLATTOMB"),
                                  QStringLiteral("BIZTETEL"),
                                  QStringLiteral("CIMBONTAS"),
                                  QStringLiteral("CSATOLMANYOK"),
                                  QStringLiteral("CSOPORTOK"),
                                  QStringLiteral("DEVIZANEM"),
                                  QStringLiteral("DIJBEKERO"),
                                  QStringLiteral("DIJBEKEROTETEL"),
                                  QStringLiteral("EMAILSABLON"),
                                  QStringLiteral("FENYKEPEK"),
                                  QStringLiteral("FIZMOD"),
                                  QStringLiteral("FORDITAS"),
                                  QStringLiteral("FORDITASTORZS"),
                                  QStringLiteral("GYARTASBIZONYLAT"),
                                  QStringLiteral("IRSZ"),
                                  QStringLiteral("LELTAR"),
                                  QStringLiteral("LOGO"),
                                  QStringLiteral("MEGJEGYSABLON"),
                                  QStringLiteral("MEGRENDELES"),
                                  QStringLiteral("MEGRENDELESTETEL"),
                                  QStringLiteral("MUNKALAP"),
                                  QStringLiteral("NAVLOG"),
                                  QStringLiteral("NYELVEK"),
                                  QStringLiteral("OSSZETEVOK"),
                                  QStringLiteral("PAROSITAS"),
                                  QStringLiteral("PENZMOZGASOK"),
                                  QStringLiteral("POLCHELY"),
                                  QStringLiteral("RAKTAR"),
                                  QStringLiteral("SZMEGRENDELES"),
                                  QStringLiteral("SZMEGRENDELESTETEL"),
                                  QStringLiteral("SZALLITOIPROFIL"),
                                  QStringLiteral("SZALLITOLEVEL"),
                                  QStringLiteral("SZALLMOD"),
                                  QStringLiteral("SZAMLA"),
                                  QStringLiteral("TELJIGAZOLAS"),
                                  QStringLiteral("TELJIGAZOLASTETEL"),
                                  QStringLiteral("TERMEK"),
                                  QStringLiteral("TERMEK_AZONOSITOK"),
                                  QStringLiteral("TERMEKDIJ_PAROSITAS"),
                                  QStringLiteral("TERMEKDIJ_SZAMLA"),
                                  QStringLiteral("TERMEKDIJ_TORZS"),
                                  QStringLiteral("UGYFEL"),
                                  QStringLiteral("UGYFEL_EGYEDIARAK"),
                                  QStringLiteral("UGYFEL_EGYEDIKEDV")};

// A query that yields one number, and the number expected from it.
struct Elvart {
  const char* sql;
  int ertek;
};

// The whole text shown when the database is newer than the program, compared word for word. The
// version is read when the function is called, so it follows whatever ProgramVerzio holds at that
// moment.
QString ujabbAdatbazisUzenet() {
  return QStringLiteral(
             "Az adatbázis verziója frissebb, mint a program verziója, ezért a belépés nem lehetséges!\r"
             "Ezt az üzenetet azért kapja, mert a hálózatos változat egyik felhasználója frissítette a "
             "programot, Ön viszont még egy régebbi verzióval (") +
         Foablak().ProgramVerzio +
         QStringLiteral(") próbál belépni!\rFrissítse a programot az új verzióra ezen a gépen!");
}

}  // namespace

// Runs the company database check against a database of its own and looks at the result. A test
// usually calls ujAdatbazis and ellenorzes, then counts rows with sorok or compares two states
// taken with allapot. The state is read through MainConnection, even where the check ran on
// another connection, so it shows what the check has committed.
class CegesAdatbazis : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis(false);
    // Holds the SQL scripts by name. Several tests run one of them on their own, either to prepare
    // a database in part or to add sample rows.
    scripts = std::make_unique<TScriptForm>();
  }

  // An empty company database on MainConnection, not yet checked.
  void ujAdatbazis() { ASSERT_TRUE(AdatbazisKapcsolodasVagyLetrehozas(MainConnection, kAdatbazis, nullptr)); }

  // A connection of its own to the company database.
  QString masikKapcsolat(const QString& nev) {
    // A further session on the same database, under a Qt connection name of its own. The function
    // returns a value, so a failure is recorded with EXPECT: ASSERT works only in functions that
    // return void. The caller has to close the connection again.
    EXPECT_TRUE(KapcsolatMegnyitas(
        nev, KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, TesztSQLFelhasznalo(), TesztSQLJelszo(), kAdatbazis)));
    return nev;
  }

  // Without arguments it runs the check as most tests need it, with the seed data and on
  // MainConnection. The upgrade test passes a connection of its own.
  bool ellenorzes(bool alapadatokkal = true, const QString& kapcsolat = MainConnection) {
    return CegesAdatbazisEllenorzes(kapcsolat, nullptr, alapadatokkal);
  }

  int szam(const QString& sql) { return SqlSzam(MainConnection, sql); }

  // Gives the first column of the first row, whatever it is called. No row gives an empty string,
  // the same as an empty value, so a test that must tell the two apart has to count rows.
  QString szoveg(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QString() : q.AsString(q.Rekord().fieldName(0));
  }

  // Goes through the whole list even when a row fails, and prints the query with each failure, so
  // one run shows all the differences. The queries contain accented letters and are therefore read
  // as UTF-8.
  void sorok(const std::vector<Elvart>& elvart) {
    for (const Elvart& e : elvart)
      EXPECT_EQ(szam(QString::fromUtf8(e.sql)), e.ertek) << e.sql;
  }

  // The schema and the data of every table, for comparing two states.
  QStringList allapot() {
    QStringList a;
    Lekerdezes q(MainConnection);
    // Three kinds of lines in one sorted list: each column with its type, whether it may be null
    // and its default; each constraint with its definition; and each index. The coalesce is needed
    // because joining a null default with || would turn the whole line into null.
    q.Open(QStringLiteral(
        "select table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable || ' ' || "
        "coalesce(column_default, '') as sor from information_schema.columns where table_schema = 'public' "
        "union all select conrelid::regclass::text || ' ' || conname || ' ' || pg_get_constraintdef(oid) "
        "from pg_constraint where connamespace = 'public'::regnamespace "
        "union all select indexdef from pg_indexes where schemaname = 'public' order by 1"));
    for (; !q.Eof(); q.Next())
      a << q.AsString(QStringLiteral("sor"));
    // One checksum for the rows of each table. The rows are sorted by their own text first, so the
    // order in which the server stores them does not matter: a row rewritten with the same values
    // gives the same checksum. An empty table would give null, which coalesce turns into the
    // checksum of an empty text.
    for (const QString& t : kCegesTablak)
      a << t + QLatin1Char(' ') +
               szoveg(QStringLiteral("select md5(coalesce(string_agg(t::text, '|' order by t::text), '')) from %1 t")
                          .arg(t));
    return a;
  }

  // The state with what a copy of a database could lose: triggers, functions,
  // sequence positions and the database's own settings.
  QStringList teljesAllapot() {
    QStringList a = allapot();
    Lekerdezes q(MainConnection);
    // Internal triggers are left out, because the server makes them for foreign keys and puts
    // object numbers in their names, which differ between two databases with the same schema.
    // Functions are compared by a checksum of their body. format writes a null as an empty text,
    // so a sequence not yet used, whose last_value is null, still gives a line; with || that line
    // would be lost.
    q.Open(QStringLiteral(
        "select pg_get_triggerdef(oid) as sor from pg_trigger where not tgisinternal "
        "union all select format('%s %s', p.oid::regprocedure, md5(p.prosrc)) from pg_proc p "
        "where p.pronamespace = 'public'::regnamespace "
        "union all select format('%s %s', sequencename, last_value) from pg_sequences where schemaname = 'public' "
        "union all select unnest(s.setconfig) from pg_db_role_setting s join pg_database d on d.oid = s.setdatabase "
        "where d.datname = current_database() "
        "union all select format('%s %s %s %s %s', pg_encoding_to_char(encoding), datcollate, datctype, datlocprovider, "
        "daticulocale) from pg_database where datname = current_database() "
        "order by 1"));
    for (; !q.Eof(); q.Next())
      a << q.AsString(QStringLiteral("sor"));
    return a;
  }

  // Fails with the lines that differ from the earlier state.
  void valtozatlan(const QStringList& elotte, const QStringList& utana) {
    // Looks in both directions, so lines that were lost and lines that were added both appear. A
    // column whose type has changed gives two lines, the old one with - and the new one with +.
    // Order and repeated lines play no part.
    QStringList elteres;
    for (const QString& sor : elotte)
      if (!utana.contains(sor))
        elteres << QStringLiteral("- ") + sor;
    for (const QString& sor : utana)
      if (!elotte.contains(sor))
        elteres << QStringLiteral("+ ") + sor;
    EXPECT_TRUE(elteres.isEmpty()) << elteres.join(QLatin1Char('\n')).toStdString();
  }
  // Compares with the state read now, so the call has to come after the step that is being
  // examined.
  void valtozatlan(const QStringList& elotte) { valtozatlan(elotte, allapot()); }

  std::unique_ptr<TScriptForm> scripts;
};

// Checks an empty database with the seed data switched on. No message may appear.
TEST_F(CegesAdatbazis, NewDatabaseGetsEveryTableAndTheSeedData) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  for (const QString& t : kCegesTablak)
    EXPECT_TRUE(TablaLetezik(MainConnection, t)) << t.toStdString();
  // The counts of whole tables and the counts of single rows belong together: the first fail when
  // a row is entered twice or left out, the second when its content is wrong. The translations are
  // checked in three ways: 108 different texts, ten languages with 108 rows each, and 1080 rows in
  // all. So a text lacking in one language cannot be hidden by a double one in another.
  sorok({
      {"select count(*) from RAKTAR", 1},
      {"select count(*) from RAKTAR where MEGNEVEZES = 'Főraktár' and ALAPERTELMEZETT = 'T'", 1},
      {"select count(*) from AFAKULCS", 8},
      {"select count(*) from AFAKULCS where ALAPERTELMEZETT = 'T' and ROVIDNEV = '27%' and KULCS = 27", 1},
      {"select count(*) from AFAKULCS where ALAPERTELMEZETT = 'T'", 1},
      {"select count(*) from AFAKULCS where ROVIDNEV = 'ÁKK' and NAVCASEID = 7 and PGEPGYUJTO = 'E'", 1},
      {"select count(*) from AFAKULCS where ROVIDNEV = 'FAD' and HOSSZUNEV = 'Fordított ÁFA' and NAVCASEID = 13", 1},
      {"select count(*) from BIZONYLATTOMB", 2},
      {"select count(*) from BIZONYLATTOMB where TIPUS = 'S' and ELOTAG is null and NYITOSORSZAM = 1 "
       "and MEGJEGYZES = 'alap számlatömb' and ALAPERTELMEZETT = 'T'",
       1},
      {"select count(*) from BIZONYLATTOMB where TIPUS = 'Z' and ELOTAG = 'SL' and NYITOSORSZAM = 1 "
       "and MEGJEGYZES = 'alap szállítólevéltömb' and ALAPERTELMEZETT = 'T'",
       1},
      {"select count(*) from DEVIZANEM", 1},
      {"select count(*) from DEVIZANEM where ID = 1 and MEGNEVEZES = 'Ft' and TIZEDESEAR = 0 and TIZEDESRESZ = 0 "
       "and TIZEDESVEG = 0 and ALAPERTELMEZETT = 'T' and HPMAXNAPIZARO = 0 "
       "and CIMLETEK = '20000,10000,5000,2000,1000,500,200,100,50,20,10,5'",
       1},
      {"select count(*) from NYELVEK", 10},
      {"select count(*) from NYELVEK where (ID = 1 and MEGNEVEZES = 'Magyar') or (ID = 10 and MEGNEVEZES = 'Lengyel')",
       2},
      {"select count(*) from NYELVEK where SORREND is not null", 0},
      {"select count(*) from FORDITAS", 1080},
      {"select count(distinct TAG) from FORDITAS", 108},
      {"select count(*) from (select NYELVID from FORDITAS group by NYELVID having count(*) = 108) n", 10},
      {"select count(*) from FORDITAS where NYELVID = 4 and TAG = 6 and MEGNEVEZES = 'Date d''accomplissement'", 1},
      {"select count(*) from FORDITAS where TAG = 24 and MEGNEVEZES in ('SZÁMLA', 'INVOICE', 'RAČUN', 'FAKTÚRA')", 4},
      {"select count(*) from FIZMOD", 4},
      {"select count(*) from FIZMOD where ALAPERTELMEZETT = 'T' and MEGNEVEZES = 'átutalás' and ESEDEKESSEG = 8", 1},
      {"select count(*) from FIZMOD where MEGNEVEZES = 'készpénz' and KP = 'T' and AUTOKIEGY = 'T' "
       "and FIZETVEPECSET = 'T' and ALAPERTELMEZETT is null",
       1},
      {"select count(*) from SZALLMOD", 3},
      {"select count(*) from SZALLMOD where ALAPERTELMEZETT = 'T' and MEGNEVEZES = 'posta'", 1},
      {"select count(*) from FORDITASTORZS", 63},
      {"select count(*) from FORDITASTORZS t join FIZMOD f on f.ID = t.FORRASID where t.TIPUS = 'F' "
       "and f.MEGNEVEZES = 'utánvét' and t.NYELVID = 9 and t.MEGNEVEZES = 'platiti pouzećem'",
       1},
      {"select count(*) from FORDITASTORZS t join SZALLMOD s on s.ID = t.FORRASID where t.TIPUS = 'Z' "
       "and s.MEGNEVEZES = 'posta' and t.NYELVID = 7 and t.MEGNEVEZES = 'poştă'",
       1},
      {"select count(*) from EMAILSABLON", 12},
      {"select count(*) from EMAILSABLON where SZOVEG like 'Tisztelt Partnerünk!' || chr(13) || chr(10) || chr(13) || "
       "chr(10) || '%' || chr(13) || chr(10) || chr(13) || chr(10) || 'Üdvözlettel,'",
       12},
      {"select count(*) from EMAILSABLON where ID = 3 and MEGNEVEZES = 'Díjbekérő' and TARGY = 'Díjbekérő (Pro Forma)'",
       1},
      {"select count(*) from BEALLITASOK where CIM like 'Emailsablon %'", 12},
      {"select count(*) from BEALLITASOK b join EMAILSABLON e on b.ERTEK = e.ID::text "
       "where b.CIM = 'Emailsablon Megrendelés visszaigazolás küldése' and e.MEGNEVEZES = 'Vevői megrendelés'",
       1},
      {"select count(*) from MEGJEGYSABLON", 12},
      {"select count(distinct TIPUS) from MEGJEGYSABLON where ALAPERTELMEZETT = 'T'", 12},
      {"select count(*) from MEGJEGYSABLON where MEGNEVEZES = 'Üres sablon' and FELSOSABLON is null "
       "and ALSOSABLON = repeat(chr(13), 4)",
       4},
      {"select count(*) from MEGJEGYSABLON where TIPUS in ('F', 'E', '1', 'I') and left(FELSOSABLON, 6) = '{\\rtf1' "
       "and left(ALSOSABLON, 6) = '{\\rtf1' and ALSOSABLON like '%' || chr(13) || '%'",
       4},
      {"select count(*) from MEGJEGYSABLON where TIPUS = 'I' and ALSOSABLON like '%Palatino Linotype%'", 1},
  });
  // The check ends by recording the build of the program. The next check compares itself with this
  // value to decide whether the database is older, equal or newer.
  EXPECT_EQ(szoveg(QStringLiteral("select ERTEK from BEALLITASOK where CIM = 'Build'")),
            QString::number(ProgramBuild()));
}

TEST_F(CegesAdatbazis, SecondRunChangesNothing) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  // Taken after the first check, so it already contains the seed data. A second check that entered
  // them again, or made a constraint twice, would give other lines.
  const QStringList elso = allapot();
  ASSERT_TRUE(ellenorzes());
  valtozatlan(elso);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// An invoice whose paid amount differs from its movements (two settlements
// of 1500 saved at once before the invoices were locked) is recomputed at
// the next check, once: the setting keeps how many were, and a row of
// KIEGYENLITESJAVITAS the invoice with its old and new paid amount.
TEST_F(CegesAdatbazis, PaidAmountsDifferingFromTheirMovementsAreRecomputedOnce) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  const QString jel = QStringLiteral("select ERTEK from BEALLITASOK where CIM = 'Kiegyenlítések egyeztetve'");
  // A new database has no invoices, so the check notes that it corrected 0. The setting being
  // there at all is what counts as done.
  EXPECT_EQ(szoveg(jel), QStringLiteral("0"));
  // Run in this order. The first invoice says 1500 paid, but its two movements add up to 1500 +
  // 1500 = 3000; the second says 3000 and has one movement of 3000. The last statement removes the
  // setting, so that the next check takes the database for one whose payments have not been
  // compared yet.
  for (const char* sql : {
           "insert into SZAMLA (ID, SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELNEV, "
           "UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, "
           "NYELVMASOD, DEVIZANEM, FIZETENDO, KIEGYENLITVE) values "
           "(1, 'A1', 2024, 1, 'Cég', '', 'Vevő', '', 2, 'átutalás', '2024-05-02', '2024-05-02', '2024-05-10', '0000', "
           "1, 1, 'Ft', 3000, 1500), "
           "(2, 'A2', 2024, 2, 'Cég', '', 'Vevő', '', 2, 'átutalás', '2024-05-02', '2024-05-02', '2024-05-10', '0000', "
           "1, 1, 'Ft', 3000, 3000)",
           "insert into PENZMOZGASOK (PVAGYB, SORSZAM, DEVIZANEM, BEVETEL, DATUM, BIZONYLATSZAM, JOGCIM, UGYFELNEV, "
           "SZAMLATIPUS, SZAMLAID) values ('B', 1, 'Ft', 1500, '2024-05-06', 'A1', ' ', 'Vevő', 'K', 1), "
           "('B', 1, 'Ft', 1500, '2024-05-07', 'A1', ' ', 'Vevő', 'K', 1), "
           "('B', 1, 'Ft', 3000, '2024-05-08', 'A2', ' ', 'Vevő', 'K', 2)",
           "delete from BEALLITASOK where CIM = 'Kiegyenlítések egyeztetve'",
       })
    Sql(MainConnection, QString::fromUtf8(sql));
  ASSERT_TRUE(ellenorzes());
  // One line for both invoices: number, paid amount and date of payment, with - for a date that is
  // not set. The corrected invoice gets the date of its later movement, 2024-05-07.
  const QString szamlak = QStringLiteral("select string_agg(ID || ':' || KIEGYENLITVE::int || ':' || "
                                         "coalesce(KIEGYENLITES::date::text, '-'), ' ' order by ID) from SZAMLA");
  // The second invoice agreed with its rows: untouched, its date still unset.
  EXPECT_EQ(szoveg(szamlak), QStringLiteral("1:3000:2024-05-07 2:3000:-"));
  EXPECT_EQ(szoveg(jel), QStringLiteral("1"));
  // Only the corrected invoice has a row: invoice 1 with number A1, from 1500 to 3000, dated
  // today. A second row would lengthen the text and fail the comparison.
  EXPECT_EQ(szoveg(QStringLiteral("select string_agg(SZAMLATIPUS || ':' || SZAMLAID || ':' || SZAMLASZAM || ':' || "
                                  "REGI::int || ':' || UJ::int || ':' || (DATUM::date = current_date), ' ') "
                                  "from KIEGYENLITESJAVITAS")),
            QStringLiteral("K:1:A1:1500:3000:true"));
  // Puts the first invoice wrong again while the setting is still there. The check must leave the
  // 1500 alone: the comparison is done once per database and not at every entry.
  Sql(MainConnection, QStringLiteral("update SZAMLA set KIEGYENLITVE = 1500 where ID = 1"));
  ASSERT_TRUE(ellenorzes());
  EXPECT_EQ(szoveg(szamlak), QStringLiteral("1:1500:2024-05-07 2:3000:-"));
}

TEST_F(CegesAdatbazis, WithoutSeedFlagOnlyTheProgramsOwnTextsAreFilled) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes(false));
  // Without the flag the tables that a company fills for itself stay empty: warehouses, VAT keys,
  // pads, currencies, payment and delivery methods and e-mail templates. The languages, their
  // translations and the note templates come in either way, in the same numbers as with the flag.
  sorok({{"select count(*) from RAKTAR", 0},
         {"select count(*) from AFAKULCS", 0},
         {"select count(*) from BIZONYLATTOMB", 0},
         {"select count(*) from DEVIZANEM", 0},
         {"select count(*) from FIZMOD", 0},
         {"select count(*) from SZALLMOD", 0},
         {"select count(*) from EMAILSABLON", 0},
         {"select count(*) from NYELVEK", 10},
         {"select count(*) from FORDITAS", 1080},
         {"select count(*) from MEGJEGYSABLON", 12}});
}

TEST_F(CegesAdatbazis, NewerDatabaseIsRefusedUntouched) {
  ujAdatbazis();
  // Only the settings table is made, because the build has to be written into it before the check
  // runs for the first time. That also leaves the database without its other tables, which the
  // test uses below.
  ASSERT_TRUE(SQLScriptFuttatas(MainConnection, scripts->Script(QStringLiteral("CreateTableBeallitasok")), true));
  // One above the program is the smallest difference that counts as newer.
  const QString ujabb = QString::number(ProgramBuild() + 1);
  Sql(MainConnection, QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values ('Build', '%1')").arg(ujabb));
  // The update search follows; without its companion it offers the download page.
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_FALSE(ellenorzes());
  EXPECT_EQ(Ui().szovegek(), QStringList{ujabbAdatbazisUzenet()});
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("Nem sikerült az Interneten keresztül történő kapcsolódás!")));
  // RAKTAR is one of the tables the check makes. That it does not exist shows that the refusal
  // came before any table was made, and the unchanged build below shows that the database was not
  // marked as older.
  EXPECT_FALSE(TablaLetezik(MainConnection, QStringLiteral("RAKTAR")));
  EXPECT_EQ(szoveg(QStringLiteral("select ERTEK from BEALLITASOK where CIM = 'Build'")), ujabb);
}

TEST_F(CegesAdatbazis, LostLanguageIsRefilledAtTheNextEntry) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  // The build stays as the first check recorded it, so no upgrade is due at the second one. The
  // language must come back all the same, under its old ID, because other tables refer to
  // languages by this number.
  Sql(MainConnection, QStringLiteral("delete from NYELVEK where ID = 7"));
  ASSERT_TRUE(ellenorzes());
  EXPECT_EQ(szam(QStringLiteral("select count(*) from NYELVEK")), 10);
  EXPECT_EQ(szoveg(QStringLiteral("select MEGNEVEZES from NYELVEK where ID = 7")), QStringLiteral("Román"));
}

// A database of an older build (here the program is at build 170, the
// database at 60), upgraded through a connection of its own as company
// creation uses: every step runs once, and a second check changes nothing.
TEST_F(CegesAdatbazis, OlderDatabaseIsUpgradedOnce) {
  // Goes backwards first: a current database is made, then turned into an old one by hand, and
  // only then upgraded.
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  // Brings in the nine sample products. The statements below take columns away from TERMEK and
  // empty a flag, and this can be checked afterwards only if there are rows.
  ASSERT_TRUE(SQLScriptFuttatas(MainConnection, scripts->Script(QStringLiteral("FeltoltesTermek")), true));
  // Run one after the other, and the order matters: the old currency columns are added before they
  // are filled, and the product fee row is inserted while MEE still exists. The prefixes 'E ' and
  // 'e', and 'SL' and 'sl', are chosen to differ only in letter case or a trailing blank. The last
  // statement sets the build to 60; without it the check would take the database for a current one
  // and run no step.
  for (const char* sql : {
           // VAT keys without their tax-authority case.
           "alter table AFAKULCS drop column NAVCASEID",
           // Number prefixes kept per currency; no pads yet.
           "alter table DEVIZANEM add SZAMLAELOTAG citext, add SZAMLAKEZDOSORSZAM integer, "
           "add SZALLITOLEVELELOTAG citext, add SZALLITOLEVELKEZDOSORSZAM integer",
           "update DEVIZANEM set SZAMLAELOTAG = NULL, SZAMLAKEZDOSORSZAM = 1, SZALLITOLEVELELOTAG = 'SL', "
           "SZALLITOLEVELKEZDOSORSZAM = 0",
           "insert into DEVIZANEM (MEGNEVEZES, SZAMLAELOTAG, SZAMLAKEZDOSORSZAM, SZALLITOLEVELELOTAG, "
           "SZALLITOLEVELKEZDOSORSZAM) values ('EUR', 'E ', 0, 'sl', 7), ('USD', 'e', 5, 'SL', 7)",
           "delete from BIZONYLATTOMB",
           "insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELNEV, "
           "UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, "
           "NYELVMASOD, DEVIZANEM, TIPUSINFO) values "
           "('P1', 2023, 1, 'Cég', '', 'Vevő', '', 1, 'átutalás', '2023-05-02', '2023-05-02', '2023-05-10', '0000', "
           "1, 1, 'EUR', 'F'), "
           "('P2', 2023, 2, 'Cég', '', 'Vevő', '', 1, 'átutalás', '2023-05-02', '2023-05-02', '2023-05-10', '0000', "
           "1, 1, 'Ft', 'F'), "
           "('X1', 2023, 3, 'Cég', '', 'Vevő', '', 1, 'átutalás', '2023-05-02', '2023-05-02', '2023-05-10', '0000', "
           "1, 1, 'EUR', 'G')",
           // Languages, translations and templates of an old build.
           "delete from NYELVEK where ID = 10",
           "delete from FORDITAS where NYELVID = 10",
           "update FORDITAS set MEGNEVEZES = 'régi' where TAG = 1",
           "delete from BEALLITASOK where CIM in ('Emailsablon Elektronikus számla küldése', "
           "'Emailsablon Teljesítési igazolás küldése')",
           "delete from EMAILSABLON where MEGNEVEZES in ('Elektronikus számla', 'Teljesítési igazolás')",
           "delete from MEGJEGYSABLON where TIPUS in ('I', 'E')",
           // Web-shop pairings unique without the shop.
           "alter table PAROSITAS drop constraint IX_PAROSITAS_TIPUS_FORRAS_WEBTAG, "
           "add constraint IX_PAROSITAS_TIPUS_FORRAS unique (TIPUS, FORRAS)",
           // Columns of old widths and columns that old builds lacked.
           "alter table ARFOLYAM drop constraint CK_ARFOLYAM_ALAPERTELMEZETT, "
           "add constraint CK_ARFOLYAM_ALAPERTELMEZETT check (char_length(ALAPERTELMEZETT) <= 10)",
           "alter table UGYFEL alter column EMAIL type varchar(100), drop constraint CK_UGYFEL_EMAIL",
           "insert into UGYFEL (SZLANEV, EMAIL) values ('Régi Partner', 'regi@example.com')",
           "insert into TERMEKDIJ_TORZS (TIPUS, KTKOD, MEGNEVEZES, MEE) values ('T', '1234', 'Papír', 'db')",
           "alter table TERMEKDIJ_TORZS drop column MEE",
           "alter table TERMEK drop column BETETDIJ, drop column KISZERELESMEE, drop column KISZERELESMENNY",
           "update TERMEK set KESZLETKEZELES = '' where MEGNEVEZES = 'Előleg'",
           // The issuer kept by user id.
           "alter table ATADAS drop column FELHASZNALONEV, add FELHASZNALOID integer not null default 0",
           // Settings under their old keys.
           "insert into BEALLITASOK (CIM, ERTEK) values ('RendXML útvonal', 'c:\\rendeles'), "
           "('Webáruház feladás raktárak', '1,2')",
           "update BEALLITASOK set ERTEK = '60' where CIM = 'Build'",
       })
    Sql(MainConnection, QString::fromUtf8(sql));
  // The last part of the version is the build, so the program is now at 170. This has to be set
  // before the check, which upgrades from 60 to this number and records it.
  Foablak().ProgramVerzio = QStringLiteral("1.0.0.170");
  const QString sajat = masikKapcsolat(QStringLiteral("CegLetrehozConnection"));

  ASSERT_TRUE(ellenorzes(true, sajat));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  // The currencies give three pads. Invoices without a prefix start at 1. 'E ' and 'e' are merged
  // into one pad for currencies 2 and 3; of their numbers 0 and 5 it keeps 5. 'SL' and 'sl' become
  // one delivery note pad that keeps 7 out of 0, 7 and 7. The drafts follow: P1 in EUR of 2023
  // refers to 'E2023/', P2 in Ft to '2023/', while X1 is of another type and gets nothing. Five of
  // the eight VAT keys receive a case, so three stay null.
  sorok({
      {"select count(*) from AFAKULCS where NAVCASEID = 3 and ROVIDNEV = 'EUA'", 1},
      {"select count(*) from AFAKULCS where NAVCASEID = 2 and ROVIDNEV = 'TAM'", 1},
      {"select count(*) from AFAKULCS where NAVCASEID = 1 and ROVIDNEV = 'AAM'", 1},
      {"select count(*) from AFAKULCS where NAVCASEID = 7 and ROVIDNEV = 'ÁKK'", 1},
      {"select count(*) from AFAKULCS where NAVCASEID = 13 and ROVIDNEV = 'FAD'", 1},
      {"select count(*) from AFAKULCS where NAVCASEID is null", 3},
      {"select count(*) from information_schema.columns where table_name = 'devizanem' and column_name like '%elotag'",
       0},
      {"select count(*) from BIZONYLATTOMB", 3},
      {"select count(*) from BIZONYLATTOMB where TIPUS = 'S' and ELOTAG is null and NYITOSORSZAM = 1 "
       "and FELAJANLASTIPUS = 'D' and FELAJANLASIDK = ',1,'",
       1},
      {"select count(*) from BIZONYLATTOMB where TIPUS = 'S' and upper(ELOTAG) = 'E' and NYITOSORSZAM = 5 "
       "and FELAJANLASTIPUS = 'D' and FELAJANLASIDK in (',2,3,', ',3,2,')",
       1},
      {"select count(*) from BIZONYLATTOMB where TIPUS = 'Z' and upper(ELOTAG) = 'SL' and NYITOSORSZAM = 7 "
       "and FELAJANLASTIPUS is null and FELAJANLASIDK is null",
       1},
      // Parked drafts refer to their pad by prefix and year.
      {"select count(*) from SZAMLA where (SZAMLASZAM = 'P1' and HIVATKOZASISZAM = 'E2023/' and BUILDNO = 1) "
       "or (SZAMLASZAM = 'P2' and HIVATKOZASISZAM = '2023/') or (SZAMLASZAM = 'X1' and HIVATKOZASISZAM is null)",
       3},
      {"select count(*) from NYELVEK", 10},
      {"select count(*) from FORDITAS", 1080},
      {"select count(*) from FORDITAS where MEGNEVEZES = 'régi'", 0},
      {"select count(*) from EMAILSABLON", 12},
      {"select count(*) from EMAILSABLON where MEGNEVEZES = 'Teljesítési igazolás ' and TARGY = 'Teljesítési igazolás "
       "'",
       1},
      {"select count(*) from BEALLITASOK b join EMAILSABLON e on b.ERTEK = e.ID::text "
       "where (b.CIM = 'Emailsablon Elektronikus számla küldése' and e.MEGNEVEZES = 'Elektronikus számla') "
       "or (b.CIM = 'Emailsablon Teljesítési igazolás küldése' and e.MEGNEVEZES = 'Teljesítési igazolás ')",
       2},
      // The balance statement template was already due at build 12: not added again.
      {"select count(*) from MEGJEGYSABLON where TIPUS = 'I'", 1},
      {"select count(*) from MEGJEGYSABLON where TIPUS = 'E'", 0},
      {"select count(*) from pg_constraint where conname = 'ix_parositas_tipus_forras'", 0},
      {"select count(*) from pg_constraint where conname = 'ix_parositas_tipus_forras_webtag' "
       "and pg_get_constraintdef(oid) like 'UNIQUE NULLS NOT DISTINCT%'",
       1},
      {"select count(*) from pg_constraint where conname = 'ck_arfolyam_alapertelmezett' "
       "and pg_get_constraintdef(oid) like '%<= 1)%'",
       1},
      {"select count(*) from information_schema.columns where table_name = 'ugyfel' and column_name = 'email' "
       "and data_type = 'USER-DEFINED' and is_nullable = 'YES'",
       1},
      {"select count(*) from UGYFEL where EMAIL = 'regi@example.com'", 1},
      {"select count(*) from TERMEKDIJ_TORZS where MEE = 'kg'", 1},
      {"select count(*) from information_schema.columns where table_name = 'termekdij_torzs' and column_name = 'mee' "
       "and is_nullable = 'NO' and column_default is null",
       1},
      {"select count(*) from TERMEK where BETETDIJ = 0", 9},
      {"select count(*) from information_schema.columns where table_name = 'termek' "
       "and column_name in ('kiszerelesmee', 'kiszerelesmenny')",
       2},
      // Empty flags were cleared up to build 19 only.
      {"select count(*) from TERMEK where KESZLETKEZELES = ''", 1},
      {"select count(*) from information_schema.columns where table_name = 'atadas' "
       "and column_name in ('felhasznaloid', 'felhasznalonev')",
       1},
      {"select count(*) from BEALLITASOK where CIM = 'RendXML webshopname' and ERTEK = 'Webáruház #1'", 1},
      {"select count(*) from BEALLITASOK where CIM = 'Webáruház upload raktárak' and ERTEK = '1,2'", 1},
      {"select count(*) from BEALLITASOK where CIM = 'Webáruház feladás raktárak'", 0},
      {"select count(*) from BEALLITASOK where CIM = 'Build' and ERTEK = '170'", 1},
  });
  // The check writes nothing more on a check of the same build.
  Sql(sajat, QStringLiteral("insert into UGYFEL (SZLANEV, EMAIL) values ('Új Partner', '%1')")
                 .arg(QString(200, QLatin1Char('x')) + QStringLiteral("@example.com")));
  // The address inserted just before has 200 + 12 = 212 characters, more than the old column of
  // 100 could take, so the insert itself shows that the column was widened. The state is read
  // after it, so the new row is not reported as a change.
  const QStringList frissitett = allapot();
  // The database now stands at build 170, like the program. A step that ran again regardless of
  // the build would show as a difference from the state above.
  ASSERT_TRUE(ellenorzes(true, sajat));
  valtozatlan(frissitett);
  KapcsolatBontas(sajat);
}

TEST_F(CegesAdatbazis, OwnerMovesFromUserIdToLoginName) {
  ujAdatbazis();
  // The two users get the IDs 2 and 3, to which the rows below refer. The second login name
  // contains an apostrophe, so it can arrive whole only if the conversion quotes the names
  // properly.
  Sql(RendszerConnection, QStringLiteral("insert into FELHASZNALOK (LOGINNAME, PASSWORD, FULLNAME) values "
                                         "('kovacs', '', 'Kovács Anna'), ('o''brien', '', 'O''Brien')"));
  // A small table in the old form, with the user ID as a number. The check is not run in this
  // test; the conversion is called directly and needs nothing but this table and the users of the
  // system database.
  Sql(MainConnection,
      QStringLiteral("create table REGIBIZONYLAT (ID integer, FELHASZNALOID integer not null default 0)"));
  Sql(MainConnection, QStringLiteral("insert into REGIBIZONYLAT values (1, 1), (2, 2), (3, 3), (4, 2)"));
  ASSERT_TRUE(FelhasznaloNevMezoAtallitas(MainConnection, QStringLiteral("REGIBIZONYLAT")));
  EXPECT_FALSE(MezoLetezik(MainConnection, QStringLiteral("REGIBIZONYLAT"), QStringLiteral("FELHASZNALOID")));
  Lekerdezes q(MainConnection);
  // A null name is shown as -. Row 1 has user 1 and ends without a name; rows 2 and 4 both have
  // user 2 and both become kovacs; row 3 becomes o'brien.
  q.Open(QStringLiteral("select coalesce(FELHASZNALONEV, '-') as nev from REGIBIZONYLAT order by ID"));
  QStringList nevek;
  for (; !q.Eof(); q.Next())
    nevek << q.AsString(QStringLiteral("nev"));
  EXPECT_EQ(nevek, (QStringList{QStringLiteral("-"), QStringLiteral("kovacs"), QStringLiteral("o'brien"),
                                QStringLiteral("kovacs")}));
  // Done once: a second call leaves the table alone.
  EXPECT_TRUE(FelhasznaloNevMezoAtallitas(MainConnection, QStringLiteral("REGIBIZONYLAT")));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// A second workstation entering the same company waits until the first one
// has let go of the database.
TEST_F(CegesAdatbazis, ChecksOfOneDatabaseRunOneAtATime) {
  ujAdatbazis();
  // Both flags are written by the second thread and read by the first, hence atomic. zarolva says
  // that the lock is held, ellenorzesVart that the check was seen waiting for it.
  std::atomic<bool> zarolva{false};
  std::atomic<bool> ellenorzesVart{false};
  // The second thread opens, uses and closes its own connection, because a Qt database connection
  // may be used only in the thread that made it.
  std::thread masikGep([&] {
    const QString nev = QStringLiteral("MasikGep");
    {
      masikKapcsolat(nev);
      // An advisory lock belongs to one session and counts only within one database. It therefore
      // has to be taken on a connection to the same database as the check, and with the same key,
      // CegesAdatbazisZar, or the check would not wait for it.
      Lekerdezes(nev).ExecSQL(QStringLiteral("select pg_advisory_lock(?)"), {CegesAdatbazisZar});
      zarolva = true;
      // The lock is let go once the check is seen waiting for it.
      ellenorzesVart = ZarraVaroMunkamenet(nev);
      Lekerdezes(nev).ExecSQL(QStringLiteral("select pg_advisory_unlock(?)"), {CegesAdatbazisZar});
      KapcsolatBontas(nev);
    }
    // Stands outside the inner block, where the queries and the connection have already ended. Qt
    // wants no query or open handle left when a connection is removed by name.
    QSqlDatabase::removeDatabase(nev);
  });
  // The check may start only when the other session holds the lock. Otherwise it could take the
  // lock first and finish without ever having waited.
  while (!zarolva)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Blocks until the other thread lets go. The result is kept and looked at only after join: an
  // assertion that left the test earlier would destroy a running std::thread, and that ends the
  // whole program.
  const bool ok = ellenorzes();
  masikGep.join();
  EXPECT_TRUE(ok);
  EXPECT_TRUE(ellenorzesVart);
  // The lock is given back when the check ends.
  EXPECT_EQ(SqlSzam(masikKapcsolat(QStringLiteral("Harmadik")),
                    QStringLiteral("select pg_try_advisory_lock(%1)::integer").arg(CegesAdatbazisZar)),
            1);
  KapcsolatBontas(QStringLiteral("Harmadik"));
}

TEST_F(CegesAdatbazis, SampleDataOfTheSettingsWizard) {
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  // The scripts run after the check, since they need its tables, and their rows refer to its seed
  // data by number, such as VAT key 1 and payment methods 1 and 2.
  for (const QString& script : {QStringLiteral("FeltoltesUgyfel"), QStringLiteral("FeltoltesTermek")})
    ASSERT_TRUE(SQLScriptFuttatas(MainConnection, scripts->Script(script), true)) << script.toStdString();
  // The total counts come first and then rows with special features: a deleted customer with only
  // a postal country, a customer whose tax number is just a dash, and a deleted product.
  sorok({{"select count(*) from UGYFEL", 6},
         {"select count(*) from UGYFEL where TOROLT = 'T' and SZLAORSZAG is null and POSORSZAG is not null", 1},
         {"select count(*) from UGYFEL where ADOSZAM = '-' and FIZMODKOD = 1", 1},
         {"select count(*) from UGYFEL where FIZMODKOD = 2 and ADOSZAM like '%-%-%'", 4},
         {"select count(*) from TERMEK", 9},
         {"select count(*) from TERMEK where AFAKOD = 1 and NETTOAR2 = 0 and BRUTTOAR4 = 0 and CSOPORT1 = 0", 9},
         {"select count(*) from TERMEK where MEGNEVEZES = 'Telefon' and BRUTTOAR = 126873 and GARANCIA = 'E1' "
          "and GYARISZAMOS = 'T'",
          1},
         {"select count(*) from TERMEK where TOROLT = 'T'", 1}});
}

TEST(AfaCaseReasonID, CodesMapToTheTaxAuthoritysCases) {
  // Blanks around the code and letter case do not matter: " am " gives 1 and "tam" gives 2. ÁKK,
  // átk and ATK all give 7, with or without the accent. FAD, EUFAD37 and EUFADE share letters but
  // give 13, 9 and 10, so a code has to be compared as a whole and not by a part of it. A plain
  // rate such as "27%" and an empty code give 0, which means no case.
  const std::vector<std::pair<const char*, int>> esetek{{"AAM", 1},
                                                        {" am ", 1},
                                                        {"MAA", 2},
                                                        {"tam", 2},
                                                        {"KBAET", 3},
                                                        {"KBAUK", 4},
                                                        {"EAM", 5},
                                                        {"NAM", 6},
                                                        {"ÁKK", 7},
                                                        {"átk", 7},
                                                        {"ATK", 7},
                                                        {"THK", 8},
                                                        {"EUFAD37", 9},
                                                        {"EUFADE", 10},
                                                        {"EUE", 11},
                                                        {"HO", 12},
                                                        {"FAD", 13},
                                                        {"TRAVEL_AGENCY", 14},
                                                        {"SECOND_HAND", 15},
                                                        {"ARTWORK", 16},
                                                        {"ANTIQUES", 17},
                                                        {"NFA", 18},
                                                        {"0%", 19},
                                                        {"27%", 0},
                                                        {"", 0}};
  for (const auto& [kod, id] : esetek)
    EXPECT_EQ(AfaCaseReasonIDKodbol(QString::fromUtf8(kod)), id) << kod;
}

// A test's company is a copy of the template the company check made once:
// the copy is what a fresh check makes, and the template takes no connection,
// so no test changes what the next one gets.
TEST_F(CegesAdatbazis, ATestCompanyIsWhatAFreshCheckMakes) {
  Ceg(QStringLiteral("Sablon Kft"));
  // Read now, while MainConnection still belongs to the copied company. The next call moves the
  // connection to another database, and the copy could not be read through it any more.
  const QStringList masolat = teljesAllapot();
  ujAdatbazis();
  ASSERT_TRUE(ellenorzes());
  // The fresh database is passed as the earlier state, so a line with - is something the copy
  // lacks and a line with + something it has in excess.
  valtozatlan(teljesAllapot(), masolat);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();

  QString hiba;
  // The template must refuse even the test's own user. The text looked for is the server's own
  // English message, so the test also depends on the server reporting errors in English.
  EXPECT_FALSE(KapcsolatMegnyitas(QStringLiteral("Sablon"), KapcsolatAdatokAdatforrasbol(Foablak().Adatforras,
                                  TesztSQLFelhasznalo(), TesztSQLJelszo(), TesztCegSablon), &hiba));
  EXPECT_TRUE(hiba.contains(QStringLiteral("not currently accepting connections"))) << hiba.toStdString();
}

TEST_F(CegesAdatbazis, TestCompaniesStayApart) {
  Ceg(QStringLiteral("Egyik Kft"));
  // Rows are deleted and a column is added, so both the data and the schema of the first company
  // differ from the template. A second company made from the first, or from a changed template,
  // would lack VAT keys or have the column PROBA.
  Sql(MainConnection, QStringLiteral("delete from AFAKULCS where ALAPERTELMEZETT <> 'T'"));
  Sql(MainConnection, QStringLiteral("alter table RAKTAR add column PROBA integer"));
  Ceg(QStringLiteral("Masik Kft"));
  // Eight VAT keys, as after a fresh check. MainConnection belongs to the second company since the
  // last call of Ceg.
  EXPECT_EQ(szam(QStringLiteral("select count(*) from AFAKULCS")), 8);
  EXPECT_FALSE(MezoLetezik(MainConnection, QStringLiteral("RAKTAR"), QStringLiteral("PROBA")));
}
