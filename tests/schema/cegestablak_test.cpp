// The company tables: every creation script runs on an empty company
// database and gives its table the columns, keys and indexes of the schema.
#include <QRegularExpression>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/adatbazisletrehozas.h"
#include "app/scriptform.h"
#include "platform/db/script.h"
#include "tests/support/teszt.h"

namespace {

// Pairs a creation script with the table it has to leave behind. The list built from these is used
// twice: its order is the order in which tablakLetrehozasa runs the scripts, and its length is the
// number of tables expected in the public schema afterwards. Each entry therefore has to name a
// different table, and a new company table needs an entry here or the count in
// EveryScriptCreatesItsTable fails.
struct TablaScript {
  // Handed to TScriptForm::Script exactly as written, so the mixed spellings, such as
  // SzMegrendeles beside SZMegrendelesTetel, are kept as they stand.
  const char* script;
  const char* tabla;
};

// Every company table with its creation script.
const std::vector<TablaScript> CegesTablaScriptek = {
    {"CreateTableBeallitasok", "BEALLITASOK"},
    {"CreateTableTermek", "TERMEK"},
    {"CreateTableTermekAzonositok", "TERMEK_AZONOSITOK"},
    {"CreateTableFenykepek", "FENYKEPEK"},
    {"CreateTableOsszetevok", "OSSZETEVOK"},
    {"CreateTablePolchely", "POLCHELY"},
    {"CreateTableUgyfel", "UGYFEL"},
    {"CreateTableUgyfel_EgyediArak", "UGYFEL_EGYEDIARAK"},
    {"CreateTableUgyfel_Egyedikedv", "UGYFEL_EGYEDIKEDV"},
    {"CreateTableCsoportok", "CSOPORTOK"},
    {"CreateTableRaktar", "RAKTAR"},
    {"CreateTableDevizanem", "DEVIZANEM"},
    {"CreateTableArfolyam", "ARFOLYAM"},
    {"CreateTableAfakulcs", "AFAKULCS"},
    {"CreateTableFizmod", "FIZMOD"},
    {"CreateTableSzallmod", "SZALLMOD"},
    {"CreateTableBizonylattomb", "BIZONYLATTOMB"},
    {"CreateTableSzallitoiProfil", "SZALLITOIPROFIL"},
    {"CreateTableMegjegySablon", "MEGJEGYSABLON"},
    {"CreateTableEmailSablon", "EMAILSABLON"},
    {"CreateTableNyelvek", "NYELVEK"},
    {"CreateTableForditas", "FORDITAS"},
    {"CreateTableForditasTorzs", "FORDITASTORZS"},
    {"CreateTableIrsz", "IRSZ"},
    {"CreateTableLogo", "LOGO"},
    {"CreateTableParositas", "PAROSITAS"},
    {"CreateTableTermekdij_Torzs", "TERMEKDIJ_TORZS"},
    {"CreateTableTermekdij_Parositas", "TERMEKDIJ_PAROSITAS"},
    {"CreateTableSzamla", "SZAMLA"},
    {"CreateTableBiztetel", "BIZTETEL"},
    {"CreateTableCimbontas", "CIMBONTAS"},
    {"CreateTableCsatolmanyok", "CSATOLMANYOK"},
    {"CreateTableSzallitolevel", "SZALLITOLEVEL"},
    {"CreateTableArajanlat", "ARAJANLAT"},
    {"CreateTableArajanlatTetel", "ARAJANLATTETEL"},
    {"CreateTableDijbekero", "DIJBEKERO"},
    {"CreateTableDijbekeroTetel", "DIJBEKEROTETEL"},
    {"CreateTableTeljigazolas", "TELJIGAZOLAS"},
    {"CreateTableTeljigazolasTetel", "TELJIGAZOLASTETEL"},
    {"CreateTableMunkalap", "MUNKALAP"},
    {"CreateTablePenzmozgasok", "PENZMOZGASOK"},
    {"CreateTableKiegyenlitesjavitas", "KIEGYENLITESJAVITAS"},
    {"CreateTableNavLog", "NAVLOG"},
    {"CreateTableTermekdij_Szamla", "TERMEKDIJ_SZAMLA"},
    {"CreateTableMegrendeles", "MEGRENDELES"},
    {"CreateTableMegrendelesTetel", "MEGRENDELESTETEL"},
    {"CreateTableSzMegrendeles", "SZMEGRENDELES"},
    {"CreateTableSZMegrendelesTetel", "SZMEGRENDELESTETEL"},
    {"CreateTableBejovoszamla", "BEJOVOSZAMLA"},
    {"CreateTableBejovoszamlaTetel", "BEJOVOSZAMLATETEL"},
    {"CreateTableBevetbizonylat", "BEVETBIZONYLAT"},
    {"CreateTableAtadas", "ATADAS"},
    {"CreateTableGyartasbizonylat", "GYARTASBIZONYLAT"},
    {"CreateTableLeltar", "LELTAR"},
    {"CreateTableBizonylatkapcsolat", "BIZONYLATKAPCSOLAT"},
};

// One expected column. It is never compared field by field: oszlopLeiras turns it into a single
// text, and the catalog row is turned into the same kind of text. For example {"NYITOSORSZAM",
// "int", "NOT NULL", "1"} becomes "NYITOSORSZAM integer NOT NULL DEFAULT 1".
struct Oszlop {
  const char* nev;
  const char* tipus;  // as the schema lists give it: int, "int, identity", varchar(n), money, ...
  // Only the exact text "NULL" makes the column nullable; any other value is read as NOT NULL.
  const char* ures;   // "NULL" or "NOT NULL"
  // The bare value, without quotes or cast: G, not 'G'::citext. Empty means that no DEFAULT part
  // is expected.
  const char* alapertek;
};

// The expected columns of one table. Their order matters, because the whole list is compared with
// the catalog's column order; a column that a script adds in the middle has to be added at the
// same place here.
struct TablaOszlopai {
  const char* tabla;
  std::vector<Oszlop> oszlopok;
};

// A set of tables that covers every column type, default and id kind.
const std::vector<TablaOszlopai> MintaTablak = {
    {"BIZONYLATTOMB",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"TIPUS", "char(1)", "NOT NULL", ""},
         {"ELOTAG", "varchar(2)", "NULL", ""},
         {"NYITOSORSZAM", "int", "NOT NULL", "1"},
         {"FELAJANLASTIPUS", "char(1)", "NULL", ""},
         {"FELAJANLASIDK", "text", "NULL", ""},
         {"MEGJEGYZES", "varchar(50)", "NULL", ""},
         {"ALAPERTELMEZETT", "char(1)", "NULL", ""},
         {"BUILDNO", "int", "NOT NULL", "0"},
     }},
    {"DEVIZANEM",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"MEGNEVEZES", "varchar(3)", "NOT NULL", ""},
         {"BANKSZAMLASZAM", "varchar(40)", "NULL", ""},
         {"BANKNEVE", "varchar(40)", "NULL", ""},
         {"TIZEDESEAR", "smallint", "NOT NULL", "0"},
         {"TIZEDESRESZ", "smallint", "NOT NULL", "0"},
         {"TIZEDESVEG", "smallint", "NOT NULL", "0"},
         {"ALAPERTELMEZETT", "char(1)", "NULL", ""},
         {"BUILDNO", "int", "NOT NULL", "0"},
         {"HPZARAS", "datetime", "NULL", ""},
         {"HPMAXNAPIZARO", "money", "NOT NULL", "0"},
         {"SWIFT", "varchar(11)", "NULL", ""},
         {"HPNYITOEGYENLEG", "money", "NOT NULL", "0"},
         {"CIMLETEK", "varchar(255)", "NULL", ""},
     }},
    {"NYELVEK",
     {
         {"ID", "int", "NOT NULL", ""},
         {"MEGNEVEZES", "varchar(10)", "NOT NULL", ""},
         {"SORREND", "smallint", "NULL", ""},
     }},
    {"LOGO",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"LOGOKEP", "image", "NOT NULL", ""},
     }},
    {"SZAMLA",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"SZAMLASZAM", "varchar(13)", "NOT NULL", ""},
         {"SZAMLAEV", "int", "NOT NULL", ""},
         {"SZAMLASORSZAM", "int", "NOT NULL", ""},
         {"KIALLITONEV", "varchar(100)", "NOT NULL", ""},
         {"KIALLITOADATOK", "text", "NOT NULL", ""},
         {"UGYFELID", "int", "NOT NULL", "0"},
         {"UGYFELNEV", "varchar(100)", "NOT NULL", ""},
         {"UGYFELADATOK", "text", "NOT NULL", ""},
         {"FIZMODKOD", "int", "NOT NULL", ""},
         {"FIZMODNYOMT", "varchar(43)", "NOT NULL", ""},
         {"KELT", "datetime", "NOT NULL", ""},
         {"TELJESITES", "datetime", "NOT NULL", ""},
         {"ESEDEKESSEG", "datetime", "NOT NULL", ""},
         {"KIEGYENLITES", "datetime", "NULL", ""},
         {"NETTO", "money", "NOT NULL", "0"},
         {"AFA", "money", "NOT NULL", "0"},
         {"BRUTTO", "money", "NOT NULL", "0"},
         {"FIZETENDO", "money", "NOT NULL", "0"},
         {"KIEGYENLITVE", "money", "NOT NULL", "0"},
         {"FELSOMEGJEGYZES", "text", "NULL", ""},
         {"ALSOMEGJEGYZES", "text", "NULL", ""},
         {"PELDANYSZAM", "smallint", "NOT NULL", "0"},
         {"HIVATKOZASISZAM", "varchar(13)", "NULL", ""},
         {"HIVATKOZASJELZO", "char(1)", "NULL", ""},
         {"BUILDNO", "int", "NOT NULL", "0"},
         {"TIZEDESBEALLITASOK", "varchar(5)", "NOT NULL", ""},
         {"LOGOID", "int", "NOT NULL", "0"},
         {"NYELVELSO", "smallint", "NOT NULL", ""},
         {"NYELVMASOD", "smallint", "NOT NULL", ""},
         {"DEVIZANEM", "varchar(3)", "NOT NULL", ""},
         {"ARFOLYAM", "float", "NOT NULL", "1"},
         {"CSOPORT1", "int", "NOT NULL", "0"},
         {"KESZLETKEZELES", "char(1)", "NULL", ""},
         {"SZALLITOKESZULT", "varchar(13)", "NULL", ""},
         {"TIPUSINFO", "char(1)", "NOT NULL", "G"},
         {"FELHASZNALONEV", "varchar(30)", "NULL", ""},
         {"EGYEBINFO", "text", "NULL", ""},
         {"NYOMTVERZIO", "smallint", "NULL", ""},
         {"FIZETVEPECSET", "char(1)", "NULL", ""},
         {"NAVSTATUS", "int", "NULL", ""},
         {"ESZAMLAFILE", "varchar(128)", "NULL", ""},
         {"KIKULDVE", "char(1)", "NULL", ""},
         {"PAYMENTREFERENCE", "varchar(17)", "NULL", ""},
         {"PAYMENTURL", "varchar(2048)", "NULL", ""},
         // The save's token, for the answer after a lost connection.
         {"MENTESAZONOSITO", "uuid", "NULL", ""},
         // A parked draft's sources and offsets with the BUILDNO they were taken at.
         {"FELRETETTFORRASOK", "jsonb", "NULL", ""},
         // The ids of the lines whose goods their delivery note moved: the invoice moves none of theirs.
         {"SZALLITOLEVELMOZGATTA", "jsonb", "NULL", ""},
     }},
    {"BIZTETEL",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"FEJTIPUS", "char(1)", "NOT NULL", ""},
         {"FEJID", "int", "NOT NULL", ""},
         {"RAKTARID", "int", "NOT NULL", ""},
         {"TERMEKID", "int", "NOT NULL", "0"},
         {"TERMEKNEV", "varchar(100)", "NOT NULL", ""},
         {"TERMEKNEVNYOMT", "varchar(203)", "NULL", ""},
         {"TERMEKKOD", "varchar(20)", "NULL", ""},
         {"CIKKSZAM", "varchar(20)", "NULL", ""},
         {"VTSZ", "varchar(15)", "NULL", ""},
         {"MEE", "varchar(5)", "NOT NULL", ""},
         {"MENNYISEG", "float", "NOT NULL", ""},
         {"EGYSEGARNETTO", "money", "NOT NULL", "0"},
         {"EGYSEGARBRUTTO", "money", "NOT NULL", "0"},
         {"NETTO", "money", "NOT NULL", "0"},
         {"AFA", "money", "NOT NULL", "0"},
         {"BRUTTO", "money", "NOT NULL", "0"},
         {"ORIGEGYSEGARNETTO", "money", "NOT NULL", "0"},
         {"ORIGEGYSEGARBRUTTO", "money", "NOT NULL", "0"},
         {"AFAKOD", "int", "NOT NULL", ""},
         {"MEGJEGYZES", "text", "NULL", ""},
         {"KEDVEZMENY", "float", "NOT NULL", "0"},
         {"KESZLETVALTOZAS", "float", "NOT NULL", "0"},
         {"DATUM", "datetime", "NOT NULL", ""},
         {"ARKATEGID", "smallint", "NOT NULL", "0"},
         {"SULY", "float", "NOT NULL", "0"},
         {"TERFOGAT", "float", "NOT NULL", "0"},
         {"GYARISZAM", "text", "NULL", ""},
         {"SZAVATOSSAGIDO", "datetime", "NULL", ""},
         {"LOTAZONOSITO", "varchar(20)", "NULL", ""},
         {"NAVCASEID", "int", "NULL", ""},
     }},
    {"TERMEKDIJ_SZAMLA",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"TABLATIPUS", "char(1)", "NOT NULL", ""},
         {"TETELSORID", "int", "NOT NULL", ""},
         {"TERMEKDIJID", "int", "NOT NULL", ""},
         {"TIPUS", "varchar(1)", "NOT NULL", ""},
         {"KTKOD", "varchar(10)", "NOT NULL", ""},
         {"MEGNEVEZES", "varchar(100)", "NOT NULL", ""},
         {"DIJTETEL", "money", "NOT NULL", "0"},
         {"MEGJEGYZES", "varchar(500)", "NULL", ""},
         {"MENNYISEG", "float", "NOT NULL", "0"},
         {"MENNYISEG1RE", "float", "NOT NULL", "0"},
         {"MEE", "varchar(5)", "NOT NULL", ""},
         {"NYOMTREJT", "char(1)", "NULL", ""},
     }},
    {"LELTAR",
     {
         {"ID", "int", "NOT NULL", ""},
         {"KELT", "datetime", "NOT NULL", ""},
         {"CIM", "varchar(50)", "NOT NULL", ""},
         {"MEGJEGYZES", "text", "NULL", ""},
         {"BUILDNO", "int", "NOT NULL", "0"},
         {"TIZEDESBEALLITASOK", "varchar(5)", "NULL", ""},
         {"RAKTARID", "int", "NOT NULL", ""},
         {"FELHASZNALONEV", "varchar(30)", "NULL", ""},
         {"MENTESAZONOSITO", "uuid", "NULL", ""},
     }},
    {"BEJOVOSZAMLATETEL",
     {
         {"ID", "int, identity", "NOT NULL", ""},
         {"FEJID", "int", "NOT NULL", ""},
         {"TERMEKID", "int", "NOT NULL", "0"},
         {"TERMEKNEV", "varchar(100)", "NOT NULL", ""},
         {"TERMEKKOD", "varchar(20)", "NULL", ""},
         {"CIKKSZAM", "varchar(20)", "NULL", ""},
         {"VTSZ", "varchar(15)", "NULL", ""},
         {"MEE", "varchar(5)", "NOT NULL", ""},
         {"MENNYISEG", "float", "NOT NULL", ""},
         {"EGYSEGARNETTO", "money", "NOT NULL", "0"},
         {"EGYSEGARBRUTTO", "money", "NOT NULL", "0"},
         {"NETTO", "money", "NOT NULL", "0"},
         {"AFA", "money", "NOT NULL", "0"},
         {"BRUTTO", "money", "NOT NULL", "0"},
         {"AFAKOD", "int", "NOT NULL", ""},
         {"MEGJEGYZES", "text", "NULL", ""},
         {"SZAZALEKBANLEVONHATO", "float", "NOT NULL", "100"},
         {"ALTERTERMEKNEV", "varchar(100)", "NULL", ""},
     }},
};

// The indexes of the index script with their columns.
const std::vector<std::pair<const char*, const char*>> Indexek = {
    {"IX_OSSZETEVOK_FOTERMEKID", "(fotermekid)"},
    {"IX_OSSZETEVOK_ALTERMEKID", "(altermekid)"},
    {"IX_CSOPORTOK_TIPUS", "(tipus)"},
    {"IX_IRSZ_IRSZ", "(irsz)"},
    {"IX_TERMEKDIJ_PAROSITAS", "(termekid)"},
    {"IX_SZAMLA_UGYFELID", "(ugyfelid)"},
    {"IX_SZAMLA_DEVIZANEM", "(devizanem)"},
    {"IX_SZAMLA_KELT_TIPUSINFO", "(kelt, tipusinfo)"},
    {"IX_SZAMLA_SZAMLASZAM_ELEJE", "(upper((szamlaszam)::text) text_pattern_ops)"},
    {"IX_BIZTETEL_FEJTIPUS_FEJID", "(fejtipus, fejid) INCLUDE (mennyiseg, mee)"},
    {"IX_BIZTETEL_SZAMLA_FEJID_OSSZEGEK",
     "(fejid) INCLUDE (id, mennyiseg, mee, termekid, netto, afa, brutto) WHERE (fejtipus = 'S'::citext)"},
    {"IX_BIZTETEL_TERMEKID_ES_RAKTARID", "(termekid, raktarid)"},
    {"IX_BIZTETEL_TERMEKID_RAKTARID_DATUM", "(termekid, raktarid, datum) INCLUDE (keszletvaltozas)"},
    {"IX_CSATOLMANYOK_FEJTIPUS_FEJID", "(fejtipus, fejid)"},
    {"IX_SZALLITOLEVEL_UGYFELID", "(ugyfelid)"},
    {"IX_SZALLITOLEVEL_BIZONYLATSZAM_ELEJE", "(upper((bizonylatszam)::text) text_pattern_ops)"},
    {"IX_ARAJANLATTETEL_FEJID", "(fejid)"},
    {"IX_DIJBEKEROTETEL_FEJID", "(fejid)"},
    {"IX_MUNKALAP_UGYFELID", "(ugyfelid)"},
    {"IX_MUNKALAP_TERMEKID", "(termekid)"},
    {"IX_MUNKALAP_ESZKOZAZONOSITO", "(eszkozazonosito)"},
    {"IX_MUNKALAP_ALAPSORREND", "(prioritas, kelt, id)"},
    {"IX_PENZMOZGASOK_SZAMLAID_ES_SZAMLATIPUS", "(szamlaid, szamlatipus)"},
    {"IX_PENZMOZGASOK_DEVIZANEM_DATUM", "(devizanem, datum) INCLUDE (pvagyb, bevetel, kiadas)"},
    {"IX_PENZMOZGASOK_PENZTAR",
     "(lower((devizanem)::text), datum) WHERE ((pvagyb)::text = ANY (ARRAY['P'::text, 'p'::text]))"},
    {"IX_NAVLOG_TRANSACTIONID", "(transactionid)"},
    {"IX_NAVLOG_SZAMLAID", "(szamlaid)"},
    {"IX_TERMEKDIJ_SZAMLA_TABLATIPUS_ES_TETELSORID", "(tablatipus, tetelsorid)"},
    {"IX_TERMEKDIJ_SZAMLA_KIMENO_TETELSORID",
     "(tetelsorid) INCLUDE (id, tipus, ktkod, megnevezes, dijtetel, mee, mennyiseg) WHERE ((tablatipus)::text = ANY "
     "(ARRAY['K'::text, 'k'::text]))"},
    {"IX_MEGRENDELES_UGYFELID", "(ugyfelid)"},
    {"IX_MEGRENDELES_IKTATOSZAM", "(iktatoszam)"},
    {"IX_MEGRENDELES_SZAMLAKESZULT", "(szamlakeszult) WHERE (szamlakeszult IS NOT NULL)"},
    {"IX_MEGRENDELESTETEL_FEJID", "(fejid)"},
    {"IX_MEGRENDELESTETEL_TERMEKID_ES_RAKTARID", "(termekid, raktarid)"},
    {"IX_SZMEGRENDELES_UGYFELID", "(ugyfelid)"},
    {"IX_SZMEGRENDELESTETEL_FEJID", "(fejid)"},
    {"IX_SZMEGRENDELESTETEL_TERMEKID_ES_RAKTARID", "(termekid, raktarid)"},
    {"IX_BEJOVOSZAMLATETEL_FEJID", "(fejid)"},
    {"IX_BEVETBIZONYLAT_UGYFELID", "(ugyfelid)"},
    {"IX_BEVETBIZONYLAT_BEJSZLAID", "(bejszlaid)"},
    {"UX_BEVETBIZONYLAT_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_SZALLITOLEVEL_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_ATADAS_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_GYARTASBIZONYLAT_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_LELTAR_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_BEJOVOSZAMLA_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_MEGRENDELES_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_SZMEGRENDELES_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_MUNKALAP_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_DIJBEKERO_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_TELJIGAZOLAS_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"UX_ARAJANLAT_MENTESAZONOSITO", "(mentesazonosito) WHERE (mentesazonosito IS NOT NULL)"},
    {"IX_BIZONYLATKAPCSOLAT_FEJTIPUS_FEJID", "(fejtipus, fejid)"},
    {"IX_BIZONYLATKAPCSOLAT_CELTIPUS_CELID", "(celtipus, celid)"},
    {"IX_GYARTASBIZONYLAT_TERMEKID", "(termekid)"},
    {"IX_UGYFEL_EGYEDIARAK_UGYFELID_TERMEKID", "(ugyfelid, termekid)"},
    {"IX_TERMEK_TERMEKKOD", "(termekkod)"},
    {"IX_TERMEK_CIKKSZAM", "(cikkszam)"},
    {"IX_TERMEK_TERMEKKOD_ELEJE", "(upper((termekkod)::text) text_pattern_ops)"},
    {"IX_TERMEK_MEGNEVEZES_ID", "(((megnevezes)::text), id)"},
    {"IX_BIZTETEL_GYARISZAM_RESZLET", "USING gin (((gyariszam)::text) gin_trgm_ops) WHERE (gyariszam IS NOT NULL)"},
};

// The PostgreSQL form of a listed type; character types become citext
// with a length limit.
std::string pgTipus(const QString& tipus) {
  // Matches both char(n) and varchar(n) and captures n. The two give the same result, so char(1)
  // becomes "citext<=1" and varchar(40) becomes "citext<=40"; plain text has no length and falls
  // through to the map.
  static const QRegularExpression karakteres(QStringLiteral("^(?:var)?char\\((\\d+)\\)$"));
  // Sized types have to be handled before the lookup, since the map has no entry for them and at()
  // would throw.
  if (const auto m = karakteres.match(tipus); m.hasMatch())
    return "citext<=" + m.captured(1).toStdString();
  // The right-hand sides use the spelling of PostgreSQL's format_type, because they are compared
  // as text with what the catalog query returns. The " identity" ending is the same one
  // letrehozottOszlopok appends to an identity column.
  static const std::map<QString, std::string> tipusok = {
      {QStringLiteral("int"), "integer"},
      {QStringLiteral("int, identity"), "integer identity"},
      {QStringLiteral("smallint"), "smallint"},
      {QStringLiteral("text"), "citext"},
      {QStringLiteral("money"), "numeric(19,4)"},
      {QStringLiteral("float"), "double precision"},
      {QStringLiteral("datetime"), "timestamp(3) without time zone"},
      {QStringLiteral("image"), "bytea"},
      {QStringLiteral("uuid"), "uuid"},
      {QStringLiteral("jsonb"), "jsonb"},
  };
  // A type that is not listed throws std::out_of_range and fails the test, so a misspelt type in
  // the lists can't pass unnoticed. A new kind of column type needs an entry in the map first.
  return tipusok.at(tipus);
}

// Builds the text that stands for a column in the comparison. The expected and the created side
// both go through here, so a change of the format can't make them differ by itself. The ures
// argument is true when the column accepts NULL.
std::string oszlopLeiras(const QString& nev, const std::string& tipus, bool ures, const QString& alapertek) {
  // PostgreSQL folds unquoted names to lower case while the lists are in upper case, so the name
  // is raised to make both sides equal.
  std::string s = nev.toUpper().toStdString() + " " + tipus + (ures ? " NULL" : " NOT NULL");
  // An empty default adds nothing, which keeps a column without a default free of a dangling
  // DEFAULT word.
  if (!alapertek.isEmpty())
    s += " DEFAULT " + alapertek.toStdString();
  return s;
}

// Columns of the created table in their order, described as the lists
// are: type with length limit and identity, nullability, default.
std::vector<std::string> letrehozottOszlopok(const QString& tabla) {
  Lekerdezes q(MainConnection);
  // Types come from format_type, but citext carries no length, so the limit is dug out of the
  // column's check constraint: the number after "<=" in its definition. Comparing conkey with a
  // one-element array picks checks on this column alone. That subquery must give at most one row,
  // so a second single-column check on the same column would make the query fail. System columns
  // (attnum below 1) and dropped ones are left out, and a missing table already fails at the
  // regclass cast.
  q.Open(QStringLiteral(
             "select a.attname as nev, format_type(a.atttypid, a.atttypmod) as tipus, a.attidentity as identitas, "
             "not a.attnotnull as ures, coalesce(pg_get_expr(d.adbin, d.adrelid), '') as alapertek, "
             "(select substring(pg_get_constraintdef(c.oid) from '<= (\\d+)') from pg_constraint c "
             " where c.conrelid = a.attrelid and c.contype = 'c' and c.conkey = array[a.attnum]) as hossz "
             "from pg_attribute a left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum "
             "where a.attrelid = lower(?)::regclass and a.attnum > 0 and not a.attisdropped order by a.attnum"),
         {tabla});
  // The catalog gives a text default with quotes and cast, as in 'G'::citext, and this pattern
  // captures the G. The space in the character class admits type names of several words, such as
  // double precision. A plain number such as 0 does not match and stays as it is.
  static const QRegularExpression tipusos(QStringLiteral("^'(.*)'::[a-z ]+$"));
  std::vector<std::string> oszlopok;
  for (; !q.Eof(); q.Next()) {
    std::string tipus = q.AsString(QStringLiteral("tipus")).toStdString();
    // Only a column with a length check has a value here. The result takes the form pgTipus
    // produces: citext with a limit of 40 reads "citext<=40".
    if (!q.IsNull(QStringLiteral("hossz")))
      tipus += "<=" + q.AsString(QStringLiteral("hossz")).toStdString();
    // The catalog marks GENERATED BY DEFAULT AS IDENTITY with d, which still lets an insert supply
    // its own id. GENERATED ALWAYS is marked with a and gets no suffix here, so such a column
    // would not equal an "int, identity" entry.
    if (q.AsString(QStringLiteral("identitas")) == QLatin1String("d"))
      tipus += " identity";
    QString alapertek = q.AsString(QStringLiteral("alapertek"));
    // Keeps just the captured value, so the SZAMLA column TIPUSINFO ends in "DEFAULT G" like its
    // list entry. Text that does not match the pattern is left unchanged.
    alapertek.replace(tipusos, QStringLiteral("\\1"));
    oszlopok.push_back(
        oszlopLeiras(q.AsString(QStringLiteral("nev")), tipus, q.Ertek(QStringLiteral("ures")).toBool(), alapertek));
  }
  return oszlopok;
}

}  // namespace

// Gives each test a company database of its own with an empty schema and the means to run the
// creation scripts in it. The tests have to call tablakLetrehozasa themselves before they touch a
// table, and the index script can only follow after that, because it builds on the tables.
class CegesTablak : public AdatbazisTeszt {
 protected:
  // The base set-up and the system database come first, then the company database is created or
  // opened on MainConnection, which every later query uses. If that last step fails, the fatal
  // assertion keeps GoogleTest from running the test body.
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    scripts = std::make_unique<TScriptForm>();
    // A new company database as database creation leaves it, before the
    // company check: the scripts run on an empty schema.
    ASSERT_TRUE(
        AdatbazisKapcsolodasVagyLetrehozas(MainConnection, CegAdatbazisNevKepzes(QStringLiteral("Séma Kft")), nullptr));
  }

  // Runs one named script on the company connection and returns whether it succeeded. The table
  // scripts are run with tranzakcioban true and the index script with false. The hiba pointer may
  // be left out when the caller has no use for the error text.
  bool scriptFut(const QString& nev, bool tranzakcioban, QString* hiba = nullptr) {
    return SQLScriptFuttatas(MainConnection, scripts->Script(nev), tranzakcioban, hiba);
  }

  // Creates every table in list order and stops at the first script that fails. The function has
  // to return void for ASSERT_TRUE to compile. A fatal failure leaves only this function, not the
  // calling test, so the first message reported is the one to look at.
  void tablakLetrehozasa() {
    for (const auto& [script, tabla] : CegesTablaScriptek) {
      // A fresh text for each script, so the message printed belongs to the script that failed.
      QString hiba;
      ASSERT_TRUE(scriptFut(QLatin1String(script), true, &hiba)) << script << ": " << hiba.toStdString();
    }
  }

  // Built in SetUp and owned by the fixture. GoogleTest makes a new fixture object for each test,
  // so no script form is shared between tests.
  std::unique_ptr<TScriptForm> scripts;
};

// Checks both directions: each listed table exists, and the schema holds no table beyond the list.
TEST_F(CegesTablak, EveryScriptCreatesItsTable) {
  tablakLetrehozasa();
  for (const auto& [script, tabla] : CegesTablaScriptek)
    EXPECT_TRUE(TablaLetezik(MainConnection, QLatin1String(tabla))) << script;
  // Existence alone would not notice a script that creates a further table or a table nobody
  // listed; the count does.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from pg_tables where schemaname = 'public'")),
            static_cast<int>(CegesTablaScriptek.size()));
}

// Compares the sample tables column by column with the catalog. Tables outside MintaTablak are
// checked only for their existence, by the test before this one.
TEST_F(CegesTablak, ColumnsAsListed) {
  tablakLetrehozasa();
  for (const auto& [tabla, oszlopok] : MintaTablak) {
    // The expected texts, built in list order. {"ALAPERTELMEZETT", "char(1)", "NULL", ""} gives
    // "ALAPERTELMEZETT citext<=1 NULL".
    std::vector<std::string> vart;
    for (const Oszlop& o : oszlopok)
      vart.push_back(oszlopLeiras(QLatin1String(o.nev), pgTipus(QLatin1String(o.tipus)),
                                  QLatin1String(o.ures) == QLatin1String("NULL"), QLatin1String(o.alapertek)));
    // Comparing whole vectors makes a missing, extra, renamed or moved column fail alike, and the
    // failure output shows both lists.
    EXPECT_EQ(letrehozottOszlopok(QLatin1String(tabla)), vart) << tabla;
  }
}

// The index script has to work on a database that already has its indexes. It is run twice in a
// row, and the definitions are read only after the second run, so they show the state a repeated
// run leaves.
TEST_F(CegesTablak, IndexScriptRunsAgain) {
  tablakLetrehozasa();
  for (int futas = 1; futas <= 2; ++futas) {
    QString hiba;
    // The pass number in the message tells a script that can't run at all (1) from one that trips
    // over its own indexes (2).
    ASSERT_TRUE(scriptFut(QStringLiteral("IndexekUpgrade"), false, &hiba)) << futas << ": " << hiba.toStdString();
  }
  for (const auto& [index, oszlopok] : Indexek) {
    Lekerdezes q(MainConnection);
    // The index names are listed in upper case but stored folded to lower case, hence the lower()
    // around the parameter.
    q.Open(QStringLiteral("select indexdef from pg_indexes where schemaname = 'public' and indexname = lower(?)"),
           {QLatin1String(index)});
    // Without a row there would be no definition to read in the next check, so a missing index
    // ends the test here with its name.
    ASSERT_FALSE(q.Eof()) << index;
    // PostgreSQL's indexdef starts with the create command, the index and the table; only its tail
    // is compared. Since the listed text begins at the opening bracket, it covers the full column
    // list as well as any INCLUDE and WHERE part: "(fejid)" does not match an index on (fejtipus,
    // fejid). The expected text has to follow PostgreSQL's own rendering, with its casts and
    // brackets, and not the wording of the script.
    EXPECT_TRUE(q.AsString(QStringLiteral("indexdef")).endsWith(QLatin1String(oszlopok)))
        << index << ": " << q.AsString(QStringLiteral("indexdef")).toStdString();
  }
}

// Guards the speed of stock sums: they should be answered from the index alone, without visiting
// the table. That needs three things in order: the index from the index script, enough rows for
// the planner to prefer it, and a vacuum after the insert.
TEST_F(CegesTablak, StockSumsReadOnlyTheStockIndex) {
  tablakLetrehozasa();
  // This script creates the index that the plans below are expected to name.
  ASSERT_TRUE(scriptFut(QStringLiteral("IndexekUpgrade"), false));
  // Vacuum marks the pages all-visible only after a flushed commit.
  Sql(MainConnection, QStringLiteral("set synchronous_commit = on"));
  // Spreads 20000 rows over 500 products, 3 warehouses and 365 days from 2024-01-01 to 2024-12-30.
  // Product 7 gets the rows with n = 6, 506, ... 19506, which is 40 of them, and 13 of those fall
  // in warehouse 2. With so few matches among so many rows, reading the whole table is the dearer
  // plan.
  Sql(MainConnection, QStringLiteral("insert into BIZTETEL (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, "
                                     "MENNYISEG, AFAKOD, KESZLETVALTOZAS, DATUM) "
                                     "select '+', n, n % 3 + 1, n % 500 + 1, 'Termék', 'db', 1, 1, 1, "
                                     "date '2024-01-01' + n % 365 from generate_series(1, 20000) n"));
  // Vacuum fills the visibility map, without which an index only scan would still have to visit
  // the table, and analyze gives the planner current statistics. PostgreSQL refuses vacuum inside
  // a transaction block, so this statement has to run outside one.
  Sql(MainConnection, QStringLiteral("vacuum analyze BIZTETEL"));
  // The stock of a product in one or every warehouse, with and without a
  // cut-off date; the list windows put the same sum in a subquery.
  for (const QString& feltetel : {QStringLiteral("termekid = 7"), QStringLiteral("termekid = 7 and raktarid = 2"),
                                  QStringLiteral("termekid = 7 and datum <= '2024-06-30'"),
                                  QStringLiteral("termekid = 7 and raktarid = 2 and datum <= '2024-06-30'")}) {
    Lekerdezes q(MainConnection);
    // The index has termekid, raktarid and datum as keys and carries keszletvaltozas as an
    // included column, so it holds everything these conditions and the sum need. Dropping any of
    // them from the index, or summing another column, would send the query back to the table.
    q.Open(QStringLiteral("explain select round(sum(keszletvaltozas)::numeric, 6) from biztetel where ") + feltetel);
    // EXPLAIN returns one row for each line of the plan. They are joined into one text, because
    // the scan stands below the aggregate and not on the first line, and so that a failure can
    // print the whole plan.
    QString terv;
    for (; !q.Eof(); q.Next())
      terv += q.AsString(q.Rekord().fieldName(0)) + QLatin1Char('\n');
    // The plan prints the index name as stored, in lower case. The full phrase is needed, since a
    // plain "Index Scan using" the same index would also read the table.
    EXPECT_TRUE(terv.contains(QLatin1String("Index Only Scan using ix_biztetel_termekid_raktarid_datum")))
        << feltetel.toStdString() << "\n"
        << terv.toStdString();
  }
}

// Inserts pairs of rows where the first has to be accepted and the second refused, either by a
// unique key or by a length limit.
TEST_F(CegesTablak, KeysAndLengthLimitsRefuseRows) {
  tablakLetrehozasa();
  // A pair of inserts into one table. The second should be valid in everything except the rule it
  // tries, because any database error counts as the refusal; a forgotten NOT NULL column would
  // hide a missing key.
  struct Eset {
    const char* elso;
    const char* masodik;  // refused after the first
  };
  // Rows stay in the database from one pair to the next, so each pair uses a table of its own. In
  // the key cases the second row often differs outside the key, such as the rate 391 against 390.5
  // for the same currency and day, to show that the key alone refuses it. In the length case 26
  // characters fit and 27 do not, and the two numbers differ, so no key can be the cause.
  const std::vector<Eset> esetek = {
      // Names compare without regard to case.
      {"insert into RAKTAR (MEGNEVEZES) values ('Főraktár')", "insert into RAKTAR (MEGNEVEZES) values ('FŐRAKTÁR')"},
      // One pad of a kind without prefix.
      {"insert into BIZONYLATTOMB (TIPUS, ELOTAG) values ('S', NULL)",
       "insert into BIZONYLATTOMB (TIPUS, ELOTAG) values ('S', NULL)"},
      {"insert into PAROSITAS (TIPUS, FORRAS, QXKOD) values ('F', 'Kártya', 4)",
       "insert into PAROSITAS (TIPUS, FORRAS, QXKOD) values ('F', 'kártya', 2)"},
      {"insert into ARFOLYAM (DEVIZANEM, DATUM, ERTEK) values ('EUR', '2024-03-01', 390.5)",
       "insert into ARFOLYAM (DEVIZANEM, DATUM, ERTEK) values ('EUR', '2024-03-01', 391)"},
      {"insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values ('27%', '27%-os ÁFA', 27)",
       "insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values ('X', '27%-OS áfa', 27)"},
      {"insert into UGYFEL_EGYEDIKEDV (UGYFELID, CSOPORTTIPUS, CSOPORTID, KEDVEZMENY) values (1, 'T1', 5, 10)",
       "insert into UGYFEL_EGYEDIKEDV (UGYFELID, CSOPORTTIPUS, CSOPORTID, KEDVEZMENY) values (1, 't1', 5, 20)"},
      {"insert into NYELVEK (ID, MEGNEVEZES) values (1, 'Magyar')",
       "insert into NYELVEK (ID, MEGNEVEZES) values (1, 'Angol')"},
      // Texts longer than their column.
      {"insert into BEJOVOSZAMLA (SZAMLASZAM, FIZMODKOD, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, DEVIZANEM) "
       "values (repeat('9', 26), 1, '2024-03-01', '2024-03-01', '2024-03-09', '2222', 'Ft')",
       "insert into BEJOVOSZAMLA (SZAMLASZAM, FIZMODKOD, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, DEVIZANEM) "
       "values (repeat('9', 27), 1, '2024-03-01', '2024-03-01', '2024-03-09', '2222', 'Ft')"},
  };
  for (const auto& [elso, masodik] : esetek) {
    // The accepted row has to be in place before the second insert, which otherwise would have
    // nothing to collide with. The statements contain accented letters, so they are decoded as
    // UTF-8; Latin-1 would garble them.
    Sql(MainConnection, QString::fromUtf8(elso));
    // The check does not stop the loop, so one run reports each pair whose second row was let in,
    // with its statement.
    EXPECT_THROW(Lekerdezes(MainConnection).ExecSQL(QString::fromUtf8(masodik)), AdatbazisHiba) << masodik;
  }
}
