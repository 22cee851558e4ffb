/*
 * Opens database connections, checks user rights and warehouse limits, and answers questions about
 * the schema. Rights and company records are read over RendszerConnection, while warehouses and
 * document lines come over MainConnection. The rights functions all go through
 * JogosultsagEllenorzesCegFelhasznalo, which queries the account afresh for users other than the
 * administrator. Warehouse limits travel as a text list in which empty means no limit, so code
 * that finds nothing allowed must return kNincsRaktar instead.
 */
#include "session/adatmodul.h"

#include <QRandomGenerator>

#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/db/titkositas.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

TDataModule1* DataModule1 = nullptr;

TDataModule1::TDataModule1() { DataModule1 = this; }

TDataModule1::~TDataModule1() {
  for (const QString& c : {MainConnection, RendszerConnection, SzerverConnection})
    KapcsolatBontas(c);
  // The pointer names the instance constructed last, so an older one must not clear it.
  if (DataModule1 == this)
    DataModule1 = nullptr;
}

namespace {

const QString kNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");

QString helpPointer() {
  return QStringLiteral("További információk a Súgóban, illetve a ") + GyartoWebcim + QStringLiteral(" oldalon olvashatók!");
}

bool isThisComputer(const QString& host) {
  const QString h = host.trimmed().toUpper();
  return h.isEmpty() || h == Foablak().GepNev || h == QLatin1String(".") || h == QLatin1String("(LOCAL)") ||
         h == QLatin1String("LOCALHOST");
}

}  // namespace

KapcsolatAdatok KapcsolatAdatokAdatforrasbol(const QString& adatforras, const QString& felhasznalo,
                                             const QString& jelszo, const QString& adatbazis) {
  // Only the part before the backslash is used: "SRV1\ADAT" gives "SRV1". An empty host counts as
  // this computer.
  const QString host = adatforras.section(QLatin1Char('\\'), 0, 0).trimmed();
  KapcsolatAdatok a;
  a.kiszolgalo = isThisComputer(host) ? QStringLiteral("localhost") : host;
  a.port = RegistryOlvas(false, QString(), QStringLiteral("SQLPORT"), QStringLiteral("5432")).toInt();
  // Text that is not a number converts to 0, so it ends up at the default port as well.
  if (a.port <= 0)
    a.port = 5432;
  a.felhasznalo = felhasznalo;
  a.jelszo = jelszo;
  a.adatbazis = adatbazis;
  a.munkaallomas = Foablak().GepNev;
  HalozatiTitkositas(a);
  return a;
}

bool AdatbazisKapcsolodas(const QString& kapcsolat, const QString& jelszo, const QString& felhasznalo,
                          const QString& adatbazisNeve, const QString& adatforras, bool csendes) {
  HomokoraKurzor kurzor;
  const bool ok = KapcsolatMegnyitas(kapcsolat, KapcsolatAdatokAdatforrasbol(adatforras, felhasznalo, jelszo, adatbazisNeve));
  if (ok) {
    // The decimal sign is asked once the server connection is open; the other connections leave
    // the stored sign alone.
    if (kapcsolat.compare(SzerverConnection, Qt::CaseInsensitive) == 0)
      SQLTizedesjelLekerdezes(kapcsolat);
    return true;
  }
  if (!csendes) {
    if (kapcsolat.compare(SzerverConnection, Qt::CaseInsensitive) == 0)
      SzerverKapcsolodasHibaUzenet(adatforras);
    else if (kapcsolat.compare(RendszerConnection, Qt::CaseInsensitive) == 0)
      FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a kapcsolódás a rendszeradatbázishoz (") + adatbazisNeve + QStringLiteral(")!"));
    else
      FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a kapcsolódás az adatbázishoz (") + adatbazisNeve + QStringLiteral(")!"));
  }
  return false;
}

void SzerverKapcsolodasHibaUzenet(const QString& adatforras) {
  QStringList l;
  l << QStringLiteral("Nem sikerült a kapcsolódás a kiszolgálóhoz (") + adatforras + QStringLiteral(")!") << QString()
    << QStringLiteral("Lehetséges okok:");
  // Any text contains the empty string, so without the second test an unknown computer name would
  // select the list of causes for a local server.
  if (!adatforras.contains(Foablak().GepNev, Qt::CaseInsensitive) || Foablak().GepNev.isEmpty()) {
    l << QStringLiteral("- a kiszolgáló tűzfala blokkolja a számítógép hálózaton keresztül történő kapcsolódását")
      << QStringLiteral("- a kiszolgáló gép neve nem megfelelően lett megadva a telepítés során")
      << QStringLiteral("- a kiszolgáló gép nincs bekapcsolva")
      << QStringLiteral("- a kiszolgáló gépen az adatok tárolásához szükséges PostgreSQL szerver nincs elindítva vagy nincs feltelepítve")
      << QString() << helpPointer();
  } else {
    l << QStringLiteral("- az adatok tárolásához szükséges PostgreSQL szerver nincs elindítva vagy nincs feltelepítve")
      << QStringLiteral("- a tűzfal blokkolja a program kapcsolódását") << QString() << helpPointer();
  }
  FigyelmeztetoUzenet(l.join(QStringLiteral("\r\n")));
}

void SQLTizedesjelLekerdezes(const QString& kapcsolat) {
  // Set before the query, so a failed query or a short answer leaves the point in place.
  Foablak().SQLTizedesjel = QStringLiteral(".");
  try {
    Lekerdezes q(kapcsolat);
    // The D in the pattern prints the server locale's decimal sign: the answer is "1.0" or "1,0",
    // and the character at index 1 is taken.
    q.Open(QStringLiteral("select to_char(1, 'FM0D0') as szam"));
    const QString szam = q.AsString(QStringLiteral("szam"));
    if (szam.size() >= 2)
      Foablak().SQLTizedesjel = szam.mid(1, 1);
  } catch (const AdatbazisHiba&) {
  }
}

QString CegnevLekerdezes(int cegId) {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select CEGNEV from CEGEK where id=") + QString::number(cegId));
  // An unknown company id gives an empty name and no error.
  const QString nev = q.Eof() ? QString() : q.AsString(QStringLiteral("CEGNEV"));
  q.Close();
  return nev;
}

bool JogosultsagEllenorzes(const QString& kod) {
  return JogosultsagEllenorzesCegFelhasznalo(kod, Foablak().CegID, Foablak().FelhasznaloID, false);
}

namespace {

enum class TJogAllapot { Engedelyezett, Tiltott, FiokMegszunt };

// The account as it stands now: deleted (renamed) or gone refuses every
// right, and so does the company's entry denied; else the code's deny row.
TJogAllapot jogAllapot(const QString& kod, int cegId, int felhasznaloId) {
  Lekerdezes q(RendszerConnection);
  // Both exists tests come back in one row even when nothing matches, so the values can be read
  // without an Eof check. A denied CEG_BELEPES counts like a denial of the code itself.
  q.Open(QStringLiteral("select exists (select 1 from FELHASZNALOK where ID = ? and LOGINNAME not like "
                        "'%-DELETED-%') as fiok, exists (select 1 from JOGOSULTSAGOK where FELHASZNALOID = ? and "
                        "CEGID = ? and LETILTOTTFUNKCIO in (?, 'CEG_BELEPES')) as tiltva"),
         {felhasznaloId, felhasznaloId, cegId, kod});
  if (!q.Ertek(QStringLiteral("fiok")).toBool())
    return TJogAllapot::FiokMegszunt;
  return q.Ertek(QStringLiteral("tiltva")).toBool() ? TJogAllapot::Tiltott : TJogAllapot::Engedelyezett;
}

}  // namespace

bool JogosultsagEllenorzesCegFelhasznalo(const QString& kod, int cegId, int felhasznaloId, bool csendes) {
  // User 1 passes without a query. The test setting is compared only when it is not empty,
  // otherwise an empty code would match it.
  if (felhasznaloId == 1 || (!KihagyottJogkodTeszthez().isEmpty() && kod == KihagyottJogkodTeszthez()))
    return true;
  const TJogAllapot allapot = jogAllapot(kod, cegId, felhasznaloId);
  if (allapot == TJogAllapot::Engedelyezett)
    return true;
  // The session ends only if the missing account is the one logged in, and this happens even in a
  // quiet check. For another user's missing account the ordinary refusal applies.
  if (allapot == TJogAllapot::FiokMegszunt && felhasznaloId == Foablak().FelhasznaloID)
    FiokMegszuntMunkamenetVege();
  else if (!csendes)
    FigyelmeztetoUzenet(kNincsJog);
  return false;
}

bool SajatBizonylatJogosultsag(const QString& kod, const QString& tulajdonos, bool csendes) {
  const TMainFormAdatok& f = Foablak();
  // Asked quietly, because a user without the general right may still pass as the document's
  // owner; the warning belongs to the end.
  if (JogosultsagEllenorzesCegFelhasznalo(kod, f.CegID, f.FelhasznaloID, true))
    return true;
  if (SajatBizonylat(tulajdonos))
    return true;
  if (!csendes)
    FigyelmeztetoUzenet(SajatBizonylatTiltasUzenet(kod));
  return false;
}

bool SzamlaKiallitasJogosultsag(bool csendes) {
  const TMainFormAdatok& f = Foablak();
  // Either right is enough, so both are asked quietly and one warning follows if both are refused.
  if (JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("SZAMLA_UJ"), f.CegID, f.FelhasznaloID, true) ||
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("SZAMLA_FELRETESZ"), f.CegID, f.FelhasznaloID, true))
    return true;
  if (!csendes)
    FigyelmeztetoUzenet(kNincsJog);
  return false;
}

QString EngedelyezettRaktarakLekerdezes() {
  const TMainFormAdatok& f = Foablak();
  if (f.Rendszergazda())
    return QString();
  QStringList ids;
  {
    // An account deleted or gone keeps no warehouse; one without rows
    // (a single empty row here) every warehouse.
    Lekerdezes q(RendszerConnection);
    // The left join keeps the account's row when it has no warehouse entry. No row therefore means
    // the account is gone, a null means no limit, and other rows each carry one warehouse. The
    // escaped underscore matches only a real underscore.
    q.Open(QStringLiteral("select j.letiltottfunkcio from felhasznalok f left join jogosultsagok j on "
                          "j.felhasznaloid = f.id and j.cegid = ? and j.letiltottfunkcio like "
                          "'ROGZITESMEHET\\_RAKTARID%' where f.id = ? and f.loginname not like '%-DELETED-%'"),
           {f.CegID, f.FelhasznaloID});
    if (q.Eof())
      return kNincsRaktar;
    if (q.IsNull(QStringLiteral("letiltottfunkcio")))
      return QString();
    for (; !q.Eof(); q.Next()) {
      bool ok = false;
      // The id is what follows the first bar: "ROGZITESMEHET_RAKTARID|7" gives 7. Text that does
      // not convert is left out.
      const int id = q.AsString(QStringLiteral("letiltottfunkcio")).section(QLatin1Char('|'), 1).trimmed().toInt(&ok);
      if (ok)
        ids << QString::number(id);
    }
  }
  // Entries existed but none held a usable id; an empty list here would open every warehouse.
  if (ids.isEmpty())
    return kNincsRaktar;
  // This second query drops ids that no longer exist in raktar and puts the default warehouse
  // first.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from raktar where id in (") + ids.join(QLatin1Char(',')) +
         QStringLiteral(") order by alapertelmezett desc nulls last, megnevezes"));
  QStringList found;
  for (; !q.Eof(); q.Next())
    found << q.AsString(QStringLiteral("id"));
  q.Close();
  // A restriction whose warehouses are gone leaves no warehouse, never all.
  return found.isEmpty() ? kNincsRaktar : found.join(QLatin1Char(','));
}

bool RaktarListaban(const QString& lista, int raktarId) {
  if (lista.isEmpty())
    return true;
  if (raktarId <= 0)
    return false;
  // A single entry is compared as a number. Text that is no number becomes 0, which cannot match
  // because ids below 1 were refused above.
  if (!lista.contains(QLatin1Char(',')))
    return lista.trimmed().toInt() == raktarId;
  // The added commas make whole ids match: in ",12,3," the search for ",2," fails, while ",3," is
  // found.
  return (QLatin1Char(',') + lista + QLatin1Char(',')).contains(QLatin1Char(',') + QString::number(raktarId) + QLatin1Char(','));
}

bool RaktarEngedelyezett(int raktarId) { return RaktarListaban(EngedelyezettRaktarakLekerdezes(), raktarId); }

bool BizonylatRaktarJogosultsag(const QString& kulcsOszlop, const QString& tetelTabla, const QString& fejTipus,
                                int bizonylatId) {
  const QString lista = EngedelyezettRaktarakLekerdezes();
  if (lista.isEmpty())
    return true;
  // Builds a condition that counts the lines outside the allowed warehouses. For document 42 and
  // the list "3,5" it is "fejid=42 and raktarid not in (3,5)". Lines with a null raktarid are not
  // counted in either form, so they never block the document.
  QString feltetel;
  if (!fejTipus.trimmed().isEmpty())
    feltetel = QStringLiteral("fejtipus=") + SQLIdezet(fejTipus) + QStringLiteral(" and ");
  // With no warehouse left every line in a warehouse is outside, id 0 too.
  feltetel += QStringLiteral("fejid=") + QString::number(bizonylatId) +
              (lista == kNincsRaktar ? QStringLiteral(" and raktarid is not null")
                                     : QStringLiteral(" and raktarid not in (") + lista + QLatin1Char(')'));
  if (RekordSzam(MainConnection, kulcsOszlop, tetelTabla, feltetel) == 0)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
  return false;
}

bool TablaLetezik(const QString& kapcsolat, const QString& tabla) {
  if (tabla.trimmed().isEmpty())
    return false;
  Lekerdezes q(kapcsolat);
  // Only ordinary and partitioned tables in the public schema count, so a view of that name gives
  // false. PostgreSQL folds unquoted names to lower case, hence lower().
  q.Open(QStringLiteral("select count(*) as db from pg_class c join pg_namespace n on n.oid = c.relnamespace "
                        "where n.nspname = 'public' and c.relkind in ('r', 'p') and c.relname = lower(?)"),
         {tabla.trimmed()});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

bool MezoLetezik(const QString& kapcsolat, const QString& tabla, const QString& mezo) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select count(*) as db from information_schema.columns where table_schema = 'public' "
                        "and table_name = lower(?) and column_name = lower(?)"),
         {tabla.trimmed(), mezo.trimmed()});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

bool TablaLetrehozas(const QString& kapcsolat, const QString& tabla, const QStringList& sorok) {
  const bool ok = SQLScriptFuttatas(kapcsolat, sorok, true);
  if (!ok)
    FigyelmeztetoUzenet(QStringLiteral("Nem sikerült a ") + tabla + QStringLiteral(" tábla létrehozása!"));
  return ok;
}

QString CegAdatbazisNevKepzes(const QString& cegnev) {
  QString stem;
  for (const QChar c : cegnev) {
    if (stem.size() >= 15)
      break;
    // Only ASCII letters and digits are kept, so "Árvíz Kft. 2" becomes "rvzKft2". This also lets
    // the name stand between quotes in the conditions below without escaping.
    if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
      stem += c;
  }
  // A name with no such character gets "DB" and a random number from 0 to 99998.
  if (stem.isEmpty())
    stem = QStringLiteral("DB") + QString::number(QRandomGenerator::global()->bounded(99999));
  const QString base = QStringLiteral("qx_lomvaprg_") + stem;
  QString candidate = base;
  // A database left on the server by a deleted company is never taken over.
  const auto taken = [](const QString& name) {
    return RekordSzam(RendszerConnection, QStringLiteral("ID"), QStringLiteral("CEGEK"),
                      QStringLiteral("ADATBAZIS='") + name + QLatin1Char('\'')) > 0 ||
           RekordSzam(RendszerConnection, QStringLiteral("oid"), QStringLiteral("pg_database"),
                      QStringLiteral("lower(datname)=lower('") + name + QStringLiteral("')")) > 0;
  };
  // The plain name is tried first, then the same name with 2, 3 and so on. Company names that
  // agree in their first 15 kept characters are told apart this way.
  for (int n = 2; taken(candidate); ++n)
    candidate = base + QString::number(n);
  return candidate;
}
