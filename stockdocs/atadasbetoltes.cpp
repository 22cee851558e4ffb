// Loading a transfer into its working tables: a stored transfer, a copy or
// an empty one; its issuer block and the warehouses it may name.
#include <QDate>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "common/sorszamok.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/szamlaugyfel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "stockdocs/atadas.h"

namespace {

// The same tables as the header's "#" names; the SQL text here and TempTablaTorles use them
// without the sign.
const QString kFej = QStringLiteral("tempatadas");
const QString kTetel = QStringLiteral("tempatadasbiztetel");
const QString kCimbontas = QStringLiteral("tempatadascimbontas");

// Temporary tables exist only in the session that made them, so these statements have to run on
// MainConnection.
void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// There is no where clause because the table holds one row; the values bind to the question marks
// in order, and with no row nothing changes and no error comes.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempatadas set ") + beallitas, ertekek);
}

// Can run again at any time, since the old tables are dropped first; betoltes does so when the
// source is not found. "like" keeps the column order of the stored table, which the "select *"
// copies in masolat depend on.
void munkaTablakLetrehozasa() {
  AtadasMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempatadas (like ATADAS including defaults)"));
  vegrehajtas(QStringLiteral("create temp table tempatadascimbontas (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(AtadasTetelMunkaTabla, QStringLiteral("BIZTETEL"));
}

// The stored transfer with its rows (their ids kept) and address row; true
// when it was found.
bool masolat(int id) {
  vegrehajtas(QStringLiteral("insert into tempatadas select * from ATADAS where ID = ?"), {id});
  vegrehajtas(QStringLiteral("insert into tempatadasbiztetel overriding system value select * from BIZTETEL "
                             "where FEJTIPUS = 'W' and FEJID = ? order by ID"),
              {id});
  vegrehajtas(QStringLiteral("insert into tempatadascimbontas select * from CIMBONTAS where FEJTIPUS = 'W' and FEJID = ?"),
              {id});
  // Rows inserted with their own ids do not advance an identity sequence; without this step a new
  // line could draw an id already in the table.
  MunkaTablaAzonositoIgazitas(AtadasTetelMunkaTabla);
  // The header alone decides: lines left without an ATADAS row count as not found.
  return SorVan(QStringLiteral("select 1 from tempatadas"));
}

// The address row stands for the transfer being edited until it is stored.
void cimbontasAtadashoz() {
  // The key 0 and 'W' must match AtadasCimbontasSor, through which the address row is reached
  // afterwards.
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("update tempatadascimbontas set FEJID = 0, FEJTIPUS = 'W'"));
  CimbontasSorLetrehozas(q, AtadasCimbontasSor(), true);
}

// The query must return a column ID; no row gives 0.
int elsoId(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

// The user's default warehouse when the list holds it, else the list's
// default one, else its first.
int alapForrasRaktar(const TAtadas& a) {
  // The opener's KezdoRaktarID comes before the choices above. With the list 3, 5, 8, its default
  // 5, KezdoRaktarID 0 and a user's default of 7, the 7 is not in the list and 5 is returned. An
  // empty list gives 0.
  QList<int> lista;
  int jelolt = 0;
  Lekerdezes q(MainConnection);
  for (q.Open(AtadasRaktarListaSQL(a)); !q.Eof(); q.Next()) {
    lista << q.AsInteger(QStringLiteral("ID"));
    if (jelolt == 0 && q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      jelolt = lista.last();
  }
  // The setting is kept per company, its name ending in the company id; text that is no number
  // becomes 0 and is passed over below.
  const int sajat = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                  QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                                  QStringLiteral("0"))
                        .toInt();
  for (const int raktar : {a.KezdoRaktarID, sajat, jelolt})
    if (raktar > 0 && lista.contains(raktar))
      return raktar;
  return lista.value(0);
}

// ID, issuer name and decimals are placeholders that betoltes fills later; target warehouse 0
// means none chosen yet.
void uresFej(const TAtadas& a) {
  vegrehajtas(QStringLiteral("delete from tempatadas"));
  vegrehajtas(QStringLiteral("insert into tempatadas (ID, KIALLITONEV, KIALLITOADATOK, FORRASRAKTAR, CELRAKTAR, KELT, "
                             "TIZEDESBEALLITASOK) values (0, '', '', ?, 0, ?, '')"),
              {alapForrasRaktar(a), QDate::currentDate().startOfDay()});
}

// The default comment template and group of an empty transfer.
void alapSablonEsCsoport(TAtadas& a) {
  // fejIras runs on a query of its own, so the template row stays readable in q while the header
  // is written.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where TIPUS = 'W' and "
                        "ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"));
  a.AlapSablonID = q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  if (a.AlapSablonID > 0)
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?, ALSOMEGJEGYZES = ?"),
            {q.Ertek(QStringLiteral("FELSOSABLON")), q.Ertek(QStringLiteral("ALSOSABLON"))});
  fejIras(QStringLiteral("CSOPORT1 = ?"),
          {elsoId(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'W' and ALAPERTELMEZETT = 'T' order by ID "
                                 "limit 1"))});
}

// The id shown at opening; the save draws it again under the series lock.
int kovetkezoAzonosito() {
  // Nothing is reserved: with 41 as the highest stored id, two windows opened side by side both
  // show 42.
  int id = 0;
  EgysegkentFut(MainConnection, [&id](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("ATADAS"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

// A copy starts as new: today, no totals, its rows without the old id.
void masolatFej() {
  vegrehajtas(QStringLiteral("update tempatadasbiztetel set FEJID = 0, FEJTIPUS = 'W'"));
  fejIras(QStringLiteral("NETTO = 0, AFA = 0, BRUTTO = 0, LOGOID = 0, TIZEDESBEALLITASOK = ''"));
}

// Runs for copies and empty transfers alike, replacing the copied number, date and issuer name;
// coalesce turns a null company name into an empty text.
void ujBizonylatFej() {
  fejIras(QStringLiteral("ID = ?, BUILDNO = 0, PELDANYSZAM = 0, KELT = ?, KIALLITONEV = coalesce(?, '')"),
          {kovetkezoAzonosito(), QDate::currentDate().startOfDay(), CegnevLekerdezes(Foablak().CegID).left(100)});
}

// The issuer block: a modification keeps its own; a copy keeps a block
// typed by hand while profiles exist and takes its profile again (or the
// company's data when the profile is gone); a new transfer the user's
// default profile.
void kiallito(const TAtadas& a, bool masolatE) {
  if (!a.Modositas())
    UjBizonylatKiallito(AtadasCimbontasMunkaTabla, masolatE, AtadasSzallitoiprofil);
}

// The order matters: the header must exist before the address row, the mirror rows and the issuer
// block are handled, because those steps read or update it.
bool betoltes(TAtadas& a) {
  a.AlapSablonID = 0;
  munkaTablakLetrehozasa();
  const bool megvan = a.ForrasID != 0 && masolat(a.ForrasID);
  if (!megvan) {
    if (a.Modositas()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt az átadást egy másik felhasználó törölte a rendszerből!"),
                          QStringLiteral("Figyelmeztetés"));
      return false;
    }
    // Cleared before uresFej, whose warehouse list is built from ForrasID. The tables are made
    // anew because masolat may have copied lines or an address row although the header was gone.
    a.ForrasID = 0;
    munkaTablakLetrehozasa();
    uresFej(a);
    alapSablonEsCsoport(a);
  }
  cimbontasAtadashoz();
  AtadasTukorSorokTorlese();
  const bool masolatE = megvan && !a.Modositas();
  a.Felirat = a.Modositas() ? QStringLiteral("Átadás módosítása") : QStringLiteral("Új átadás rögzítése");
  if (masolatE)
    masolatFej();
  if (!a.Modositas())
    ujBizonylatFej();
  // Comes after masolatFej, which blanks this field; a modification gets the home currency's
  // present decimals too.
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"), {SzamlaTizedesek(AlapDevizanem()).Szoveg()});
  kiallito(a, masolatE);
  return true;
}

}  // namespace

const TCimbontasSor& AtadasCimbontasSor() {
  static const TCimbontasSor sor{kCimbontas, 0, QStringLiteral("W")};
  return sor;
}

// The query object only assembles the text and is never opened here; callers run the returned
// statement themselves.
QString AtadasRaktarListaSQL(const TAtadas& a) {
  Lekerdezes q(MainConnection);
  TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES, ALAPERTELMEZETT from RAKTAR"),
                    QStringLiteral("id in (select raktarid from biztetel where fejid=[paramid] and fejtipus='W')"),
                    QStringLiteral("order by MEGNEVEZES"), a.ForrasID, a.BizonylatID, QStringLiteral("atadas"),
                    QStringLiteral("atadas"), EngedelyezettRaktarakLekerdezes());
  return q.SQL.join(QString());
}

void AtadasMunkaTablakTorlese() {
  for (const QString& tabla : {kFej, kTetel, kCimbontas})
    TempTablaTorles(MainConnection, tabla);
}

// The field name becomes part of the statement, so it must be a column of the header; without a
// header row the result is an invalid QVariant.
QVariant AtadasFejErtek(const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from tempatadas"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void AtadasFejIras(const QString& mezo, const QVariant& ertek) { fejIras(mezo + QStringLiteral(" = ?"), {ertek}); }

// A mirror row is known only by its warehouse: with source 3 and target 5, the rows in 5 go. The
// lines must therefore carry the header's current FORRASRAKTAR when this runs, or they are deleted
// as well.
void AtadasTukorSorokTorlese() {
  vegrehajtas(QStringLiteral("delete from tempatadasbiztetel where RAKTARID <> coalesce((select FORRASRAKTAR from "
                             "tempatadas), 0)"));
}

// A broken connection is passed on to the caller; other database errors end in a message and
// false, the same result as for a transfer that is gone.
bool AtadasBetoltese(TAtadas& a) {
  try {
    return betoltes(a);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az átadás adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

// The block text arrives through the callback, which writes it into the working header, so a
// header row must already be there.
void AtadasSzallitoiprofil(int profilId) {
  SzallitoiProfilKiallitoBlokk(profilId, AtadasCimbontasSor(),
                               [](const QString& blokk) { AtadasFejIras(QStringLiteral("KIALLITOADATOK"), blokk); });
}
