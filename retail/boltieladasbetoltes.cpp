// Loading a counter sale into its working tables: a new sale, a stored one
// to modify, copy, offset, cancel or correct, or the lines of quotes and
// customer orders; and the header data the loading fills: buyer, kind,
// issuer block, payment method and number.
#include <QDate>
#include <QScopeGuard>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/kiallitasbetoltes.h"
#include "common/megjelenites.h"
#include "common/sorszamok.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "masterdata/termekarszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladas.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// Each call opens its own Lekerdezes on MainConnection. PostgreSQL temp tables belong to one
// database session, so the working tables can be reached only through the connection that created
// them.
void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) { Lekerdezes(MainConnection).ExecSQL(sql, ertekek); }

// There is no where clause: the statement relies on tempboltieladas holding a single row. With no
// row it changes nothing and reports nothing, so a header has to be loaded or made by ujFej first.
// The text of beallitas goes into the SQL as it is; values belong in ertekek, one for each
// question mark.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempboltieladas set ") + beallitas, ertekek);
}

bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

// Turns a null value into an empty string that is not null, so callers can join and test the
// result without a separate null check.
QString szoveg(const QVariant& v) { return v.toString().isNull() ? QString(QLatin1String("")) : v.toString(); }

// "(1,2,3)" with integers only; empty when the text is no such list.
QString azonositoLista(const QString& lista) {
  // The list is rebuilt from parsed integers, so none of the original text reaches the SQL: " ( 3,
  // 07 )" becomes "(3,7)". "()" counts as no list too, because splitting the empty inside gives
  // one empty piece, which is not a number.
  const QString belso = lista.trimmed();
  if (!belso.startsWith(QLatin1Char('(')) || !belso.endsWith(QLatin1Char(')')))
    return QString();
  QStringList szamok;
  for (const QString& resz : belso.mid(1, belso.size() - 2).split(QLatin1Char(','))) {
    bool ok = false;
    const int id = resz.trimmed().toInt(&ok);
    // One bad piece rejects the whole list; dropping just that piece would silently load fewer
    // documents than were asked for.
    if (!ok)
      return QString();
    szamok << QString::number(id);
  }
  return QLatin1Char('(') + szamok.join(QLatin1Char(',')) + QLatin1Char(')');
}

// ---- the working tables ----

void munkaTablakLetrehozasa(const TBoltieladas& b, int szamlaId) {
  // Temp tables outlive a single load within the session, so the previous set must be dropped or
  // the create statements below would fail.
  BoltieladasMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempboltieladas (like SZAMLA including defaults including identity)"));
  vegrehajtas(QStringLiteral("create temp table tempboltieladascimbontas (like CIMBONTAS including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(BoltieladasTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  if (!b.TermekdijTablaNev.isEmpty())
    vegrehajtas(QStringLiteral("create temp table tempboltieladastetel_termekdij "
                               "(like TERMEKDIJ_SZAMLA including defaults including identity)"));
  if (szamlaId <= 0)
    return;
  // The stored row is copied with its own ID, which "overriding system value" permits on an
  // identity column. BoltieladasBetoltese later checks whether an ID can be read here to learn if
  // the sale still exists.
  vegrehajtas(QStringLiteral("insert into tempboltieladas overriding system value select * from SZAMLA where ID = ?"),
              {szamlaId});
  vegrehajtas(QStringLiteral("insert into tempboltieladastetel overriding system value select * from BIZTETEL "
                             "where FEJTIPUS = 'S' and FEJID = ? order by ID"),
              {szamlaId});
  // Rows inserted with explicit ids do not advance an identity counter, so without this step a
  // line added later could receive an id that a copied line already has.
  MunkaTablaAzonositoIgazitas(BoltieladasTetelMunkaTabla);
  if (!b.TermekdijTablaNev.isEmpty()) {
    // The fee rows are selected through the line ids already in tempboltieladastetel, so this copy
    // has to follow the copy of the lines.
    vegrehajtas(QStringLiteral("insert into tempboltieladastetel_termekdij overriding system value select * from "
                               "TERMEKDIJ_SZAMLA where TABLATIPUS = 'K' and TETELSORID in (select ID from "
                               "tempboltieladastetel) order by ID"));
    MunkaTablaAzonositoIgazitas(BoltieladasTermekdijMunkaTabla);
  }
  vegrehajtas(QStringLiteral("insert into tempboltieladascimbontas select * from CIMBONTAS where FEJTIPUS = 'S' and "
                             "FEJID = ? limit 1"),
              {szamlaId});
}

// A new header row in the home currency, with the buyer given.
void ujFej(int ugyfelId, const QString& ugyfelNev) {
  // Emptying the table first keeps the single-row rule that fejIras and BoltieladasFejErtek depend
  // on. The new row has ID 0, which still counts as an existing header, since the callers test for
  // a readable ID and not for a positive one.
  vegrehajtas(QStringLiteral("delete from tempboltieladas"));
  vegrehajtas(QStringLiteral("insert into tempboltieladas (ID, SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, "
                             "KIALLITOADATOK, UGYFELID, UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, "
                             "ESEDEKESSEG, TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, TIPUSINFO) values "
                             "(0, '', 0, 0, '', '', ?, ?, '', 0, '', ?, ?, ?, '', 1, 1, "
                             "coalesce((select MEGNEVEZES from DEVIZANEM where ID = 1), 'HUF'), 'N')"),
              {ugyfelId, ugyfelNev.isNull() ? QString(QLatin1String("")) : ugyfelNev, QDate::currentDate().startOfDay(), QDate::currentDate().startOfDay(),
               QDate::currentDate().startOfDay()});
}

// ---- quotes and orders ----

QString forrasFeltetel(const TBoltieladas& b, const QString& oszlop) {
  // A usable list takes precedence over the single id: "(5,7)" gives "FEJID in (5,7)", while an
  // empty or malformed list with ForrasID 5 gives "FEJID = 5".
  const QString lista = azonositoLista(b.ForrasIDLista);
  return lista.isEmpty() ? oszlop + QStringLiteral(" = ") + QString::number(b.ForrasID) : oszlop + QStringLiteral(" in ") + lista;
}

// The reference (and for orders the comments) as the top comment.
void forrasHivatkozas(const TBoltieladas& b, const QStringList& idk, const QStringList& iktatok,
                      const QStringList& megjegyzesek) {
  QString szoveg;
  if (b.ForrasTipus == BoltieladasForrasArajanlat) {
    szoveg = QStringLiteral("Árajánlat sorszáma: ") + idk.join(QStringLiteral(", "));
  } else {
    // Besides "ID" and "IKTATOSZAM", any other setting value leaves the order reference out.
    // "IKTATOSZAM" also gives none when not one of the orders has such a number.
    const QString mod = BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID"));
    if (mod == QLatin1String("ID"))
      szoveg = QStringLiteral("Megrendelés száma: ") + idk.join(QStringLiteral(", "));
    else if (mod == QLatin1String("IKTATOSZAM") && !iktatok.isEmpty())
      szoveg = QStringLiteral("Megrendelés száma: ") + iktatok.join(QStringLiteral(", "));
    if (beallitasIgaz(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("0"))) {
      QStringList felvett;
      // A comment is added only if the text collected so far, reference included, does not contain
      // it, ignoring case. "Sürgős" followed by "sürgős" is therefore written once, and so is a
      // short comment that is part of an earlier, longer one.
      for (const QString& m : megjegyzesek)
        if (!(szoveg + felvett.join(QStringLiteral("\r\n"))).toUpper().contains(m.toUpper()))
          felvett << m;
      if (!felvett.isEmpty())
        szoveg += (szoveg.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + QStringLiteral("Megjegyzés:\r\n") +
                  felvett.join(QStringLiteral("\r\n"));
    }
  }
  if (!szoveg.isEmpty())
    fejIras(QStringLiteral("FELSOMEGJEGYZES = ?"), {szoveg});
}

// The lines of the sources, priced again in the home currency's decimals.
void forrasTetelek(const TBoltieladas& b) {
  // The same list names the target columns and the selected ones, so the two sides match by
  // position. A column added here must exist in BIZTETEL as well as in the line tables of both
  // quotes and orders.
  const QString oszlopok = QStringLiteral(
      "TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, "
      "NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO, AFAKOD, MEGJEGYZES, KEDVEZMENY, ARKATEGID");
  const bool megrendeles = b.ForrasTipus == BoltieladasForrasMegrendeles;
  // An order line keeps its own warehouse and falls back to AlapRaktarID when it has none; a quote
  // line gets AlapRaktarID. The cast gives the parameter a type, which a bare one in a select list
  // lacks. ForrasTipus is part of the table name, so it must be one of the known source constants.
  vegrehajtas(QStringLiteral("insert into tempboltieladastetel (FEJTIPUS, FEJID, RAKTARID, KESZLETVALTOZAS, SULY, "
                             "TERFOGAT, ") +
                  oszlopok + QStringLiteral(") select 'S', 0, ") +
                  (megrendeles ? QStringLiteral("coalesce(RAKTARID, ?::integer)") : QStringLiteral("?::integer")) +
                  QStringLiteral(", 0, 0, 0, ") + oszlopok + QStringLiteral(" from ") + b.ForrasTipus +
                  QStringLiteral("TETEL where ") + forrasFeltetel(b, QStringLiteral("FEJID")) +
                  QStringLiteral(" order by FEJID, ID"),
              {b.AlapRaktarID});
  // The decimals follow the currency in the working header, so ujFej must have written that row
  // before this point.
  const TSzamlaTizedesek t = SzamlaTizedesek(BoltieladasFejErtek(QStringLiteral("DEVIZANEM")).toString());
  const QString ear = QString::number(t.Egysegar), resz = QString::number(t.Resz);
  // The updates from here on are separate because a SQL update sees only the values from before it
  // ran, and each step needs what the previous one stored. Nulls become 0 first; a null discount
  // would otherwise make the price and every amount built on it null.
  vegrehajtas(QStringLiteral("update tempboltieladastetel set DATUM = null, "
                             "ORIGEGYSEGARBRUTTO = round(coalesce(ORIGEGYSEGARBRUTTO, 0)::numeric, ") + ear +
              QStringLiteral("), ORIGEGYSEGARNETTO = round(coalesce(ORIGEGYSEGARNETTO, 0)::numeric, ") + ear +
              QStringLiteral("), KEDVEZMENY = coalesce(KEDVEZMENY, 0)"));
  // Prices are worked out from the gross side. An original gross price of 1000 with a discount of
  // 10 gives 900, and the next update turns a quantity of 3 into a gross amount of 2700.
  vegrehajtas(QStringLiteral("update tempboltieladastetel set EGYSEGARBRUTTO = case when KEDVEZMENY = 100 then 0 else "
                             "round((ORIGEGYSEGARBRUTTO - ORIGEGYSEGARBRUTTO * KEDVEZMENY / 100)::numeric, ") + ear +
              QStringLiteral(") end"));
  vegrehajtas(QStringLiteral("update tempboltieladastetel set BRUTTO = round((MENNYISEG * EGYSEGARBRUTTO)::numeric, ") +
              resz + QStringLiteral(")"));
  // The VAT rate comes from AFAKULCS by join. A line whose AFAKOD has no row there is skipped by
  // this update and the next, and keeps the net values copied from its source.
  vegrehajtas(QStringLiteral("update tempboltieladastetel bt set NETTO = ") +
              NettoBruttobolSQL(QStringLiteral("bt.BRUTTO"), QStringLiteral("a.KULCS"), t.Resz) +
              QStringLiteral(" from AFAKULCS a where a.ID = bt.AFAKOD"));
  // A line of no quantity has no amount to divide: its net unit price comes
  // from its gross one.
  vegrehajtas(QStringLiteral("update tempboltieladastetel bt set AFA = round((bt.BRUTTO - bt.NETTO)::numeric, ") + resz +
              QStringLiteral("), EGYSEGARNETTO = case when bt.MENNYISEG <> 0 then bt.NETTO / bt.MENNYISEG else ") +
              NettoBruttobolSQL(QStringLiteral("bt.EGYSEGARBRUTTO"), QStringLiteral("a.KULCS"), t.Egysegar) +
              QStringLiteral(" end from AFAKULCS a where a.ID = bt.AFAKOD"));
}

// The sources in forints, in date order: the first gives the buyer, one of
// another buyer clears it; the reference and the lines. False when none.
bool forrasokBetoltese(TBoltieladas& b) {
  const bool megrendeles = b.ForrasTipus == BoltieladasForrasMegrendeles;
  Lekerdezes f(MainConnection);
  // IKTATOSZAM and MEGJEGYZES are selected for orders alone, which is why the loop below skips
  // reading them for quotes. The date order decides which document supplies the buyer.
  f.Open(QStringLiteral("select ID, UGYFELID, UGYFELNEV, BUILDNO") +
         (megrendeles ? QStringLiteral(", IKTATOSZAM, MEGJEGYZES") : QString()) + QStringLiteral(" from ") +
         b.ForrasTipus + QStringLiteral(" where ") + forrasFeltetel(b, QStringLiteral("ID")) +
         QStringLiteral(" and (upper(DEVIZANEM) = 'FT' or upper(DEVIZANEM) = 'HUF') order by KELT, ID"));
  if (f.Eof())
    return false;
  const int ugyfel = f.AsInteger(QStringLiteral("UGYFELID"));
  ujFej(ugyfel, f.AsString(QStringLiteral("UGYFELNEV")));
  // For an order its own ID is passed, so that the name, address and payment method written on the
  // order are used instead of the buyer's current data. A quote passes 0 and takes the buyer's
  // master data.
  BoltieladasUgyfelAdatokBeallitasa(b, ugyfel, megrendeles ? f.AsInteger(QStringLiteral("ID")) : 0, true);
  QStringList idk, iktatok, megjegyzesek, talalt;
  b.ForrasBuildNo.clear();
  for (; !f.Eof(); f.Next()) {
    // The build number of each source is kept under its document ID as it was at the time of
    // loading.
    b.ForrasBuildNo.insert(f.AsInteger(QStringLiteral("ID")), f.AsInteger(QStringLiteral("BUILDNO")));
    // With buyers 4, 4 and 9 the third row clears the buyer, and a later row for buyer 4 does not
    // bring it back. The check on the header avoids clearing a second time. The payment method
    // taken from the first buyer stays.
    if (f.AsInteger(QStringLiteral("UGYFELID")) != ugyfel && BoltieladasFejErtek(QStringLiteral("UGYFELID")).toInt() != 0)
      BoltieladasUgyfelTorles(b);
    talalt << f.AsString(QStringLiteral("ID"));
    idk << f.AsString(QStringLiteral("ID"));
    if (!megrendeles)
      continue;
    const QString iktato = f.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
    if (!iktato.isEmpty())
      iktatok << iktato;
    const QString megjegyzes = f.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
    if (!megjegyzes.isEmpty())
      megjegyzesek << megjegyzes;
  }
  // Only the documents in forints give lines.
  b.ForrasIDLista = QLatin1Char('(') + talalt.join(QLatin1Char(',')) + QLatin1Char(')');
  forrasHivatkozas(b, idk, iktatok, megjegyzesek);
  // Must follow the rewriting of ForrasIDLista above: forrasFeltetel reads that list, and with the
  // original one the lines of foreign currency documents would come in too.
  forrasTetelek(b);
  Lekerdezes db(MainConnection);
  db.Open(QStringLiteral("select count(*) as db from tempboltieladastetel"));
  // Lines are merged only when there are at least two, and by default, as the setting counts as
  // "1" when it is not stored.
  if (db.AsInteger(QStringLiteral("db")) > 1 &&
      beallitasIgaz(megrendeles ? QStringLiteral("Megrendelés sorösszevonás") : QStringLiteral("Árajánlat sorösszevonás"),
                    QStringLiteral("1")))
    TobbtetelGongyolese(BoltieladasTetelMunkaTabla, BoltieladasFejErtek(QStringLiteral("DEVIZANEM")).toString(), -1,
                        TGongyolitesOldal::Brutto);
  // The fee rows refer to line ids and are computed from line quantities, so they are made after
  // the merge has settled both. The 0 asks for every line.
  BoltieladasTermekdijSorok(b, 0);
  return true;
}

// ---- a stored sale ----

// Mode other than new: the lines (and fee quantities) negated; a
// cancellation or correction keeps them as its history.
void elozmenyTetelek(TBoltieladas& b) {
  // Unit prices keep their sign, so quantity times price still matches the amount: 2 pieces at 250
  // become -2 pieces at 250 with a gross of -500.
  vegrehajtas(QStringLiteral("update tempboltieladastetel set MENNYISEG = 0 - MENNYISEG, NETTO = 0 - NETTO, "
                             "AFA = 0 - AFA, BRUTTO = 0 - BRUTTO"));
  if (!b.TermekdijTablaNev.isEmpty())
    vegrehajtas(QStringLiteral("update tempboltieladastetel_termekdij set MENNYISEG = 0 - MENNYISEG"));
  if (b.KiallitasMod == BoltiStorno || b.KiallitasMod == BoltiHelyesbites) {
    Lekerdezes q(MainConnection);
    // The highest line id at this moment marks the end of the history; lines with a greater id
    // were added afterwards. With no lines the limit is -1, the same value a load starts from.
    q.Open(QStringLiteral("select coalesce(max(ID), -1) as id from tempboltieladastetel"));
    b.ElozmenyTetelHatar = q.AsInteger(QStringLiteral("id"));
  }
}

// The loaded SZAMLA row made ready to be saved again as a new document.
void betoltottFej(TBoltieladas& b) {
  Lekerdezes f(MainConnection);
  // This is read before the update below wipes NAVSTATUS. The result stays open because the offset
  // case further down still takes the ID and BUILDNO from it.
  f.Open(QStringLiteral("select ID, BUILDNO, SZAMLASZAM, TIPUSINFO, coalesce(NAVSTATUS, 0) as NAVSTATUS, "
                        "coalesce(KESZLETKEZELES, '') as KESZLETKEZELES from tempboltieladas"));
  const QString szam = f.AsString(QStringLiteral("SZAMLASZAM"));
  // With several number blocks to choose from, an invoice made from a stored one keeps that one's
  // prefix. BoltieladasSzamlaszamBeallitas uses EredetiElotag for as long as ElotagMegtartas is
  // set.
  if (f.AsString(QStringLiteral("TIPUSINFO")).toUpper() == QLatin1String("E") && b.TombValaszthato) {
    b.ElotagMegtartas = true;
    b.EredetiElotag = BizonylatszamElotag(szam);
  }
  if (b.Storno()) {
    // These facts about the cancelled sale are saved here because the header itself is about to be
    // reused for the new document. BoltieladasSzamlaValasztas later takes the stock handling from
    // EredetiKeszletmozgato.
    b.EredetiNavraKuldve = f.AsInteger(QStringLiteral("NAVSTATUS")) > 0;
    b.EredetiKeszletmozgato = f.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
    b.HivatkozottBuildNo = {{f.AsInteger(QStringLiteral("ID")), f.AsInteger(QStringLiteral("BUILDNO"))}};
  }
  // Totals, references and the save identifier belonged to the stored document and must not be
  // carried into the new one. The cancellation reference is written after this, in the switch, or
  // it would be erased here.
  fejIras(QStringLiteral("NAVSTATUS = null, NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, HIVATKOZASISZAM = null, "
                         "HIVATKOZASJELZO = null, TIZEDESBEALLITASOK = '', LOGOID = 0, SZALLITOKESZULT = null, "
                         "EGYEBINFO = null, MENTESAZONOSITO = null"));
  const int ugyfel = BoltieladasFejErtek(QStringLiteral("UGYFELID")).toInt();
  // An offset reloads the buyer together with the buyer's payment method, while a copy reloads the
  // buyer but keeps the method of the copied sale. A cancellation and the remaining modes leave
  // the buyer data exactly as stored.
  switch (b.KiallitasMod) {
    case BoltiBeszamitas:
      BoltieladasUgyfelAdatokBeallitasa(b, ugyfel, 0, true);
      b.BeszamitottSzamlak = QLatin1Char('|') + szam + QLatin1Char('|');
      b.BeszamitottBuildNo = {{f.AsInteger(QStringLiteral("ID")), f.AsInteger(QStringLiteral("BUILDNO"))}};
      fejIras(QStringLiteral("FELSOMEGJEGYZES = ?"), {ElolegszamlaMegjegyzes(b.BeszamitottSzamlak, 1, 1)});
      break;
    case BoltiStorno:
      fejIras(QStringLiteral("HIVATKOZASISZAM = ?, HIVATKOZASJELZO = 'S'"), {szam});
      break;
    case BoltiUj:
      BoltieladasUgyfelAdatokBeallitasa(b, ugyfel, 0, false);
      break;
    default:
      break;
  }
}

// Header defaults of every non-modified sale; a new one gets its payment
// method and group.
void fejAlapertekek(TBoltieladas& b, bool forrasbol) {
  // A sale built from sources or from nothing starts as a receipt ('N'); a loaded sale keeps its
  // stored kind, which BoltieladasBetoltese reads right after this.
  if (forrasbol || b.ForrasID == 0)
    fejIras(QStringLiteral("TIPUSINFO = 'N'"));
  const QDate ma = QDate::currentDate();
  // A cancellation keeps the stored fulfilment date, so TELJESITES is left out of both the text
  // and the values. The two conditions must stay in step: two dates for a cancellation, three
  // otherwise.
  fejIras(QStringLiteral("KIEGYENLITES = null, KIEGYENLITVE = 0, BUILDNO = 0, PELDANYSZAM = 0, ARFOLYAM = 1, "
                         "NYELVELSO = 1, NYELVMASOD = 1, LOGOID = 0, DEVIZANEM = coalesce((select MEGNEVEZES from "
                         "DEVIZANEM where ID = 1), DEVIZANEM), KELT = ?, ESEDEKESSEG = ?") +
              (b.Storno() ? QString() : QStringLiteral(", TELJESITES = ?")),
          b.Storno() ? QVariantList{ma.startOfDay(), ma.startOfDay()}
                     : QVariantList{ma.startOfDay(), ma.startOfDay(), ma.startOfDay()});
  if (b.ForrasID != 0)
    return;
  // A method already taken over from the buyer is kept; only an unset one (0) is filled with the
  // suggested one.
  if (BoltieladasFejErtek(QStringLiteral("FIZMODKOD")).toInt() == 0)
    fejIras(QStringLiteral("FIZMODKOD = ?"), {BoltiEladasFizmodFelajanlas(b)});
  Lekerdezes c(MainConnection);
  const int csoport = BoltieladasFejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E")
                          ? AlapertelmezettIdLekerdezes(c, QStringLiteral("CSOPORTOK"))
                          : 0;
  fejIras(QStringLiteral("CSOPORT1 = ?"), {csoport});
}

// Counts through the same filter that fills the selection, so a loaded sale whose own method has
// since been hidden can still be opened.
bool fizmodVan(const TBoltieladas& b) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from (") + BoltieladasFizmodSQL(b) + QStringLiteral(") f"));
  return q.AsInteger(QStringLiteral("db")) > 0;
}

}  // namespace

// Built on the first call and shared afterwards. The 0 and 'S' agree with the FEJID and FEJTIPUS
// that BoltieladasBetoltese writes into the address row.
const TCimbontasSor& BoltieladasCimbontasSor() {
  static const TCimbontasSor sor{QStringLiteral("tempboltieladascimbontas"), 0, QStringLiteral("S")};
  return sor;
}

// The pg_temp prefix limits the drop to the session's own temp tables, so a permanent table of the
// same name could not be hit. "if exists" lets it run before the first load and when no fee table
// was made.
void BoltieladasMunkaTablakTorlese() {
  for (const char* tabla : {"tempboltieladas", "tempboltieladastetel", "tempboltieladastetel_termekdij",
                            "tempboltieladascimbontas"})
    vegrehajtas(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
}

// An invalid QVariant means that there is no header row, and the loading uses this to tell whether
// one exists. mezo is placed in the SQL as text, so it must be a column name or expression from
// the code, not user input.
QVariant BoltieladasFejErtek(const QString& mezo, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from tempboltieladas"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void BoltieladasFejIras(const QString& mezo, const QVariant& ertek) {
  fejIras(mezo + QStringLiteral(" = ?"), {ertek});
}

// tetelId 0 means every line, any other value just that one. Rows are only inserted, so fee rows a
// line already has stay beside the new ones. Nothing happens when TermekdijTablaNev is empty, as
// the table does not exist then.
void BoltieladasTermekdijSorok(const TBoltieladas& b, int tetelId) {
  if (b.TermekdijTablaNev.isEmpty())
    return;
  Lekerdezes q(MainConnection);
  // A buyer with TERMEKDIJTILT = 'T' gets no fee rows. A sale without a buyer finds no UGYFEL row
  // here and does get them.
  q.Open(QStringLiteral("select coalesce(u.TERMEKDIJTILT, '') as tilt from tempboltieladas f join UGYFEL u on "
                        "u.ID = f.UGYFELID"));
  if (!q.Eof() && q.AsString(QStringLiteral("tilt")) == QLatin1String("T"))
    return;
  // The inner joins leave out products with no paired fee. A pairing of 0.25 per unit on a line of
  // 4 gives a MENNYISEG of 1, and the 0.25 is kept in MENNYISEG1RE.
  q.ExecSQL(QStringLiteral("insert into tempboltieladastetel_termekdij (TABLATIPUS, TETELSORID, TERMEKDIJID, TIPUS, "
                           "KTKOD, MEGNEVEZES, DIJTETEL, MEE, MEGJEGYZES, MENNYISEG, MENNYISEG1RE, NYOMTREJT) select 'K', "
                           "t.ID, tp.TERMEKDIJID, tt.TIPUS, tt.KTKOD, tt.MEGNEVEZES, tt.DIJTETEL, tt.MEE, tt.MEGJEGYZES, "
                           "round((tp.MENNYISEG * t.MENNYISEG)::numeric, ?), tp.MENNYISEG, null from "
                           "tempboltieladastetel t join TERMEKDIJ_PAROSITAS tp on tp.TERMEKID = t.TERMEKID join "
                           "TERMEKDIJ_TORZS tt on tt.ID = tp.TERMEKDIJID where ? = 0 or t.ID = ? order by t.ID, tp.ID"),
            {Foablak().SulyTizedes, tetelId, tetelId});
}

// Must run before BoltieladasBetoltese, which relies on these fields: TermekdijTablaNev decides
// whether a fee table is created, AlapRaktarID goes into the source lines, and TombValaszthato
// decides whether a prefix is kept.
void BoltieladasAlapBeallitasok(TBoltieladas& b) {
  b.AlapRaktarID = ForrasTetelRaktar();
  b.TermekdijTablaNev = TermekdijHasznalatban() ? BoltieladasTermekdijMunkaTabla : QString();
  b.KeszletkezelesMod = BeallitasOlvas(QStringLiteral("Számla készletkezelés módja"), QStringLiteral("Intelligens"));
  b.BetetdijMod = BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0"));
  b.PenztargepTipus = RegistryOlvas(true, QStringLiteral("Penztargep"), QStringLiteral("Tipus"), QString()).toUpper();
  b.BlokknyomtatoUzemmod = RegistryOlvas(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QString());
  b.BeszerzesiArFigyelmeztetes = beallitasIgaz(QStringLiteral("Utbeszar alatti kiadas figyelmeztetes"), QStringLiteral("0"));
  Lekerdezes t(MainConnection);
  // A single block leaves nothing to choose, so the flag needs at least two.
  t.Open(QStringLiteral("select count(*) as db from BIZONYLATTOMB where TIPUS = 'S'"));
  b.TombValaszthato = t.AsInteger(QStringLiteral("db")) > 1;
}

QString BoltieladasFizmodSQL(const TBoltieladas& b) {
  // A quote source keeps no hidden method; a loaded sale keeps its own.
  const QString megtart = b.ForrasTipus.isEmpty() && b.ForrasID > 0
                              ? QStringLiteral(" or ID in (select FIZMODKOD from SZAMLA where ID = ") +
                                    QString::number(b.ForrasID) + QLatin1Char(')')
                              : QString();
  // The inner brackets tie the "or" to the hidden test alone: the sale's own method is listed even
  // if it is marked deleted, but it still has to be one with AUTOKIEGY = 'T'.
  return QStringLiteral("select * from FIZMOD where AUTOKIEGY = 'T' and (coalesce(TOROLT, '') <> 'T'") + megtart +
         QStringLiteral(") order by MEGNEVEZES");
}

int BoltiEladasFizmodFelajanlas(const TBoltieladas& b) {
  Lekerdezes q(MainConnection);
  // The default method comes first, then one with KP = 'T', then the first by name; 0 means the
  // list is empty. The coalesce calls matter because PostgreSQL puts nulls first in descending
  // order, so an unset flag would beat a real 'T'.
  q.Open(QStringLiteral("select ID from (") + BoltieladasFizmodSQL(b) +
         QStringLiteral(") f order by (coalesce(ALAPERTELMEZETT, '') = 'T') desc, (coalesce(KP, '') = 'T') desc, "
                        "MEGNEVEZES limit 1"));
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

bool BoltieladasBetoltese(TBoltieladas& b) {
  b.Betoltes = true;
  // The guard clears the flag on every return, the early failures included. While it is set,
  // BoltieladasSzamlaValasztas leaves the numbering to this function.
  const auto vege = qScopeGuard([&b] { b.Betoltes = false; });
  // Checked before the working tables are dropped, so a refusal here leaves them as they were.
  if (!fizmodVan(b)) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció nem indítható, mert nem található azonnali kiegyenlítésű fizetési "
                                       "mód (pl. készpénz, bankkártya)!"),
                        kFigyelmeztetes);
    return false;
  }
  // The same object can be loaded again, so whatever an earlier load left about a cancelled,
  // offset or prefixed document is cleared before any branch sets it.
  b.ElozmenyTetelHatar = -1;
  b.EredetiNavraKuldve = false;
  b.EredetiKeszletmozgato = false;
  b.HivatkozottBuildNo.clear();
  b.Kedvezmeny = 0;
  b.EredetiElotag.clear();
  b.BeszamitottSzamlak.clear();
  b.BeszamitottBuildNo.clear();
  b.ElotagMegtartas = false;
  b.SzallitoiProfilID = -1;
  b.PenztargepNelkul = false;
  const bool forrasbol = !b.ForrasTipus.isEmpty();
  munkaTablakLetrehozasa(b, forrasbol ? 0 : b.ForrasID);
  // For a stored sale, a missing header row means that it no longer exists in SZAMLA. A
  // modification then stops with a message below; the other modes go on as an empty new sale, with
  // ForrasID set to 0.
  const bool betoltve = !forrasbol && BoltieladasFejErtek(QStringLiteral("ID")).isValid();
  if (b.BizonylatID == 0 && b.ForrasID != 0)
    vegrehajtas(QStringLiteral("update tempboltieladastetel set FEJID = 0"));
  if (!forrasbol && !betoltve)
    b.ForrasID = 0;
  {
    Lekerdezes c(MainConnection);
    // The address row has to be in place before any buyer is loaded, because the buyer's printed
    // data is read back from it.
    CimbontasSorLetrehozas(c, BoltieladasCimbontasSor(), true);
    vegrehajtas(QStringLiteral("update tempboltieladascimbontas set FEJID = 0, FEJTIPUS = 'S'"));
  }
  // When none of the sources is in forints, the source fields are emptied and the rest of the
  // function treats this as a plain new sale.
  if (forrasbol && !forrasokBetoltese(b)) {
    b.ForrasTipus.clear();
    b.ForrasIDLista.clear();
    b.ForrasID = 0;
  }
  if (b.Modositas()) {
    b.Felirat = QStringLiteral("Nyugtás eladás módosítása");
    if (!betoltve) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a nyugtamellékletet egy másik felhasználó törölte a rendszerből!"),
                          kFigyelmeztetes);
      return false;
    }
    // A modified sale is set as a receipt and keeps its number and issuer block, since the called
    // function returns before touching those in this mode.
    BoltieladasSzamlaValasztas(b, false);
  } else {
    b.Felirat = b.Storno() ? QStringLiteral("Egyszerűsített számla érvénytelenítése")
                           : QStringLiteral("Nyugtás eladás rögzítése");
    // Lines are turned into their opposite for every mode but a plain copy, which keeps the stored
    // quantities.
    if (betoltve && b.KiallitasMod != BoltiUj)
      elozmenyTetelek(b);
    if (betoltve)
      betoltottFej(b);
    else if (!BoltieladasFejErtek(QStringLiteral("ID")).isValid())
      ujFej(0, QString());
    // The order matters from here: this step settles the kind and the date, the kind then selects
    // the issuer block, and the number is made last because its year comes from KELT.
    fejAlapertekek(b, !b.ForrasTipus.isEmpty());
    const bool szamla = BoltieladasFejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E");
    BoltieladasSzamlaValasztas(b, szamla);
    if (szamla)
      BoltieladasBizonylatTombFelajanlas(b);
    else
      BoltieladasSzamlaszamBeallitas(b);
  }
  const int ugyfel = BoltieladasFejErtek(QStringLiteral("UGYFELID")).toInt();
  b.Arkategoria = ugyfel > 0 ? UgyfelArkategoria(ugyfel) : 1;
  // A price category kept in another currency than the one with id 1 cannot price this sale, so
  // category 1 replaces it: with "3.egységár devizaid" set to "2", category 3 becomes 1.
  if (BeallitasOlvas(QString::number(b.Arkategoria) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")) !=
      QLatin1String("1"))
    b.Arkategoria = 1;
  const TSzamlaTizedesek t = SzamlaTizedesek(BoltieladasFejErtek(QStringLiteral("DEVIZANEM")).toString());
  // One digit per place: quantity, unit price, line amount and final amount, so 3, 2, 2 and 0 give
  // "3220". The quantity decimals are held between 0 and 9, since a second digit would shift the
  // others.
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"),
          {QString::number(qBound(0, Foablak().MennyisegTizedes, 9)) + QString::number(t.Egysegar) +
               QString::number(t.Resz) + QString::number(t.Veg)});
  return true;
}

// ---- buyer ----

bool BoltieladasUgyfelAdatokBeallitasa(TBoltieladas& b, int ugyfelId, int megrendelesId, bool fizmodAtvetel) {
  // Returns false and leaves the header as it was when no buyer is given or none is found. With
  // megrendelesId the name, address, tax numbers and payment method come from the order, while the
  // discount, price category and invoice note still come from UGYFEL.
  if (ugyfelId <= 0)
    return false;
  Lekerdezes u(MainConnection);
  if (megrendelesId > 0)
    u.Open(QStringLiteral("select u.ID, u.KEDVEZMENY, u.ARKATEGID, m.UGYFELNEV as SZLANEV, m.SZLAORSZAG, m.SZLAIRSZ, "
                          "m.SZLAVAROS, m.SZLACIM, m.FIZMODKOD, m.ADOSZAM, m.EUADOSZAM, u.MEGJEGYZESSZLA from UGYFEL u, "
                          "MEGRENDELES m where m.UGYFELID = u.ID and m.ID = ?"),
           {megrendelesId});
  else
    u.Open(QStringLiteral("select ID, SZLANEV, SZLAORSZAG, SZLAIRSZ, SZLAVAROS, SZLACIM, FIZMODKOD, KEDVEZMENY, ADOSZAM, "
                          "EUADOSZAM, ARKATEGID, MEGJEGYZESSZLA from UGYFEL where ID = ?"),
           {ugyfelId});
  if (u.Eof())
    return false;
  fejIras(QStringLiteral("UGYFELNEV = ?, UGYFELID = ?"), {u.AsString(QStringLiteral("SZLANEV")).left(100), ugyfelId});
  // A buyer with no category (null or 0) gets category 1.
  b.Arkategoria = qMax(1, u.AsInteger(QStringLiteral("ARKATEGID")));
  if (BeallitasOlvas(QString::number(b.Arkategoria) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")) !=
      QLatin1String("1"))
    b.Arkategoria = 1;
  // The address row is written first because the next call builds the UGYFELADATOK text from that
  // row and not from the query.
  UgyfelCimbontasIras(BoltieladasCimbontasSor(), u, u.AsString(QStringLiteral("MEGJEGYZESSZLA")).trimmed());
  BoltieladasUgyfelAdatMezobeallitasa();
  b.Kedvezmeny = u.AsFloat(QStringLiteral("KEDVEZMENY"));
  const int fizmod = u.AsInteger(QStringLiteral("FIZMODKOD"));
  if (fizmodAtvetel && fizmod > 0) {
    Lekerdezes f(MainConnection);
    // The buyer's method is accepted only if it is in the list allowed for this sale; a method
    // without immediate settlement is ignored and the header keeps what it had.
    f.Open(QStringLiteral("select ID from (") + BoltieladasFizmodSQL(b) + QStringLiteral(") f where ID = ?"), {fizmod});
    if (!f.Eof())
      fejIras(QStringLiteral("FIZMODKOD = ?"), {fizmod});
  }
  // Covers a buyer with no usable method, so the header is left at 0 only if there is nothing to
  // offer.
  if (BoltieladasFejErtek(QStringLiteral("FIZMODKOD")).toInt() == 0)
    fejIras(QStringLiteral("FIZMODKOD = ?"), {BoltiEladasFizmodFelajanlas(b)});
  return true;
}

// Makes the printed buyer text from the address row: postcode and town on the first line, the
// street on the second, then a line each for the tax numbers and the extra text where filled. It
// has to be called again after the row changes, as the header holds just a copy.
void BoltieladasUgyfelAdatMezobeallitasa() {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempboltieladascimbontas"));
  if (c.Eof())
    return;
  const auto t = [&c](const char* mezo) { return c.AsString(QString::fromLatin1(mezo)).trimmed(); };
  QString adatok = t("VEVO_IRSZ") + QLatin1Char(' ') + t("VEVO_VAROS");
  const QString orszag = t("VEVO_ORSZAG");
  // The country is shown only when it differs from the default one, ignoring case, so domestic
  // buyers are printed without it.
  if (!orszag.isEmpty() &&
      orszag.compare(BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")),
                     Qt::CaseInsensitive) != 0)
    adatok += QStringLiteral(", ") + orszag;
  adatok += QStringLiteral("\r\n") + t("VEVO_UTCA");
  if (!t("VEVO_ADOSZAM").isEmpty())
    adatok += QStringLiteral("\r\nAdószám: ") + t("VEVO_ADOSZAM");
  if (!t("VEVO_EUADOSZAM").isEmpty())
    adatok += QStringLiteral("\r\nEU adószám: ") + t("VEVO_EUADOSZAM");
  if (!t("VEVO_EGYEBLENT").isEmpty())
    adatok += QStringLiteral("\r\n") + t("VEVO_EGYEBLENT");
  fejIras(QStringLiteral("UGYFELADATOK = ?"), {adatok});
}

// Joins the buyer into one line, "name (data)", or returns an empty string when there is none.
// "\r\n" is replaced before a lone "\r" so that a line break becomes one space.
QString BoltieladasUgyfelSor() {
  if (BoltieladasFejErtek(QStringLiteral("UGYFELID")).toInt() < 1)
    return QString();
  const QString adatok = szoveg(BoltieladasFejErtek(QStringLiteral("UGYFELADATOK")));
  QString sor = szoveg(BoltieladasFejErtek(QStringLiteral("UGYFELNEV")));
  if (!adatok.trimmed().isEmpty())
    sor += QStringLiteral(" (") + QString(adatok).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')) +
           QLatin1Char(')');
  return sor;
}

bool BoltieladasUgyfelTorles(TBoltieladas& b) {
  // If the address part cannot be cleared, the header is left alone too, so the two do not
  // disagree about the buyer. The payment method is not reset here.
  if (!CimbontasTorles(BoltieladasCimbontasSor(), QStringLiteral("V")))
    return false;
  b.Arkategoria = 1;
  b.Kedvezmeny = 0;
  fejIras(QStringLiteral("UGYFELID = 0, UGYFELNEV = '', UGYFELADATOK = ''"));
  return true;
}

// ---- kind, issuer, number ----

void BoltieladasSzamlaValasztas(TBoltieladas& b, bool szamla) {
  // Sets the kind and all that depends on it. A receipt moves stock without asking and has no
  // group; for an invoice the stock handling is decided below.
  if (!szamla) {
    fejIras(QStringLiteral("TIPUSINFO = 'N', KESZLETKEZELES = 'T', CSOPORT1 = 0"));
  } else {
    fejIras(QStringLiteral("TIPUSINFO = 'E'"));
    // When a NAVONLINE-USER is set, a new invoice is dated and fulfilled today. A cancellation is
    // left out so that it keeps the fulfilment date of the sale it cancels.
    if (!b.Storno() && !BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty())
      fejIras(QStringLiteral("KELT = ?, TELJESITES = ?"),
              {QDate::currentDate().startOfDay(), QDate::currentDate().startOfDay()});
    // A cancellation gives back what the cancelled sale moved, whatever
    // the setting says now.
    bool mozgat = true;
    // Apart from a cancellation, only "Kérdéses" asks the user and only "Nincs" switches the
    // movement off; any other value, the default "Intelligens" included, moves stock.
    if (b.Storno())
      mozgat = b.EredetiKeszletmozgato;
    else if (b.KeszletkezelesMod == QStringLiteral("Kérdéses"))
      mozgat = IgenNemKerdes(QStringLiteral("A kiállítani kívánt egyszerűsített számla mozgassa a raktárkészletet?"),
                             QStringLiteral("Kérdés"));
    else if (b.KeszletkezelesMod == QLatin1String("Nincs"))
      mozgat = false;
    // No movement is stored as null, not as a letter of its own, so readers must compare with 'T',
    // as betoltottFej does.
    fejIras(QStringLiteral("KESZLETKEZELES = ?"), {mozgat ? QVariant(QStringLiteral("T")) : QVariant()});
  }
  if (b.Modositas())
    return;
  // Has to follow the writing of TIPUSINFO, which it reads back to choose the profile setting. It
  // also sets SzallitoiProfilID, which the number block suggestion uses.
  BoltieladasKiallitoAdatokErtekadasa(b);
  if (b.Betoltes)
    return;
  if (szamla)
    BoltieladasBizonylatTombFelajanlas(b);
  else
    BoltieladasSzamlaszamBeallitas(b);
}

void BoltieladasKiallitoAdatokErtekadasa(TBoltieladas& b) {
  const bool szamla = BoltieladasFejErtek(QStringLiteral("TIPUSINFO")).toString() == QLatin1String("E");
  // The profile set in the registry for this company comes first; 0 or an unreadable value falls
  // back to the setting for invoices or receipts, and if that is 0 too, the company's own data is
  // used.
  b.SzallitoiProfilID = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                      QStringLiteral("Alapértelmezett profil CÉGID") + QString::number(Foablak().CegID),
                                      QStringLiteral("0"))
                            .toInt();
  if (b.SzallitoiProfilID == 0)
    b.SzallitoiProfilID =
        BeallitasOlvas(szamla ? QStringLiteral("Egyszerűszla profil kód") : QStringLiteral("Nyugta profil kód"),
                       QStringLiteral("0"))
            .toInt();
  Lekerdezes q(MainConnection);
  // A loaded document keeps its stored issuer block unless it was split.
  if (b.ForrasTipus.isEmpty() && b.ForrasID > 0) {
    // The stored block is kept only if at least one profile exists and KIALLADATOK is not 'T';
    // otherwise it is built again below.
    q.Open(QStringLiteral("select (select count(*) from SZALLITOIPROFIL) as profilok, coalesce((select KIALLADATOK "
                          "from tempboltieladascimbontas limit 1), '') as kialladatok"));
    if (q.AsInteger(QStringLiteral("profilok")) > 0 && q.AsString(QStringLiteral("kialladatok")) != QLatin1String("T"))
      return;
  }
  QString blokk;
  if (b.SzallitoiProfilID > 0) {
    q.Open(QStringLiteral("select * from SZALLITOIPROFIL where ID = ?"), {b.SzallitoiProfilID});
    // A profile id with no matching row falls through to the company data.
    if (!q.Eof()) {
      KiallitoCimblokk(1, 1, QString(), QString(), QString(), &q, true, &BoltieladasCimbontasSor(), false, blokk);
      fejIras(QStringLiteral("KIALLITOADATOK = ?"), {blokk.isNull() ? QString(QLatin1String("")) : blokk});
      return;
    }
  }
  // Emptied before the check, so that if the company address fails it, the header holds no issuer
  // text instead of one from an earlier choice.
  fejIras(QStringLiteral("KIALLITOADATOK = ''"));
  if (!CegCimEllenorzes())
    return;
  // The bank details come from the currency with id 1, and are passed as empty strings if that row
  // is missing.
  q.Open(QStringLiteral("select BANKSZAMLASZAM, BANKNEVE, SWIFT from DEVIZANEM where ID = 1"));
  const auto bank = [&q](const char* mezo) { return q.Eof() ? QString() : q.AsString(QString::fromLatin1(mezo)); };
  KiallitoCimblokk(1, 1, bank("BANKSZAMLASZAM"), bank("BANKNEVE"), bank("SWIFT"), nullptr, false,
                   &BoltieladasCimbontasSor(), false, blokk);
  fejIras(QStringLiteral("KIALLITOADATOK = ?"), {blokk.isNull() ? QString(QLatin1String("")) : blokk});
}

// kapcsolat must be a connection whose session owns the working tables. A modified sale keeps its
// number, and without a header row nothing is written.
void BoltieladasSzamlaszamBeallitas(const TBoltieladas& b, const QString& kapcsolat) {
  if (b.Modositas())
    return;
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select KELT, TIPUSINFO from tempboltieladas"));
  if (q.Eof())
    return;
  // The number runs within the year of KELT, so it has to be made again when the date moves to
  // another year.
  const int ev = q.AsDateTime(QStringLiteral("KELT")).date().year();
  const bool szamla = q.AsString(QStringLiteral("TIPUSINFO")).toUpper() == QLatin1String("E");
  q.Close();
  QString elotag;
  int nyito = 1;
  if (!szamla) {
    elotag = BeallitasOlvas(q, QStringLiteral("Nyugta elotag"), QStringLiteral("NYM"));
    nyito = BeallitasOlvas(q, QStringLiteral("Kezdő sorszám (NYUGTA)"), QStringLiteral("1")).toInt();
  } else if (b.ElotagMegtartas) {
    // The kept prefix is matched to a block without regard to case, just to find the starting
    // number; with no match, numbering starts from 1.
    elotag = b.EredetiElotag;
    q.Open(QStringLiteral("select NYITOSORSZAM from BIZONYLATTOMB where TIPUS = 'S' and upper(coalesce(ELOTAG, '')) = "
                          "upper(?) order by ID limit 1"),
           {elotag});
    if (!q.Eof())
      nyito = q.AsInteger(QStringLiteral("NYITOSORSZAM"));
  } else {
    // The chosen block comes first, then the default one, then one without a prefix. An id that
    // matches no block simply leaves the choice to the later rules. "nulls last" keeps an unset
    // default flag from sorting ahead of a real one.
    q.Open(QStringLiteral("select coalesce(ELOTAG, '') as ELOTAG, NYITOSORSZAM from BIZONYLATTOMB where TIPUS = 'S' "
                          "order by (ID = ?) desc, (ALAPERTELMEZETT = 'T') desc nulls last, ELOTAG nulls first limit 1"),
           {b.BizonylattombID});
    if (!q.Eof()) {
      elotag = q.AsString(QStringLiteral("ELOTAG"));
      nyito = q.AsInteger(QStringLiteral("NYITOSORSZAM"));
    }
  }
  q.Close();
  const int sorszam = KovetkezoSorszamFelajanlas(szamla ? QStringLiteral("SZAMLA") : QStringLiteral("NYUGTA"), ev,
                                                 elotag, qMax(1, nyito), kapcsolat);
  // Year, sequence and the printed number are written together, so that the three always describe
  // the same number.
  q.ExecSQL(QStringLiteral("update tempboltieladas set SZAMLAEV = ?, SZAMLASORSZAM = ?, SZAMLASZAM = ?"),
            {ev, sorszam, BizonylatszamKepzes(ev, sorszam, elotag)});
}

void BoltieladasBizonylatTombFelajanlas(TBoltieladas& b) {
  // While a document with a kept prefix is loading, no block is searched for, as the result would
  // not be used. Later, when the user changes something, the search runs again.
  if (!(b.ElotagMegtartas && b.Betoltes)) {
    const std::pair<QString, int> kotesek[] = {
        {QStringLiteral("P"), b.SzallitoiProfilID},
        {QStringLiteral("F"), BoltieladasFejErtek(QStringLiteral("FIZMODKOD")).toInt()},
        {QStringLiteral("D"), 1}};
    // The issuer profile is tried first, then the payment method, then the fixed last entry, and
    // the first that leads to a block wins. Ids of 0 or below are skipped. If none is found, the
    // earlier BizonylattombID stays.
    for (const auto& [fajta, azonosito] : kotesek) {
      if (azonosito <= 0)
        continue;
      const int tomb = BizonylattombFelajanlas(QStringLiteral("S"), fajta, azonosito);
      if (tomb > 0) {
        b.BizonylattombID = tomb;
        // Outside loading, a block found here ends the use of the original prefix, otherwise the
        // number made below would ignore the new block.
        if (!b.Betoltes)
          b.ElotagMegtartas = false;
        break;
      }
    }
  }
  BoltieladasSzamlaszamBeallitas(b);
}
