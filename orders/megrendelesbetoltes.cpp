// Loading a customer order into the working tables: a new, copied or
// modified order, or a new one made from quotes.
#include <QDate>
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/sorszamok.h"
#include "common/szurofeltetel.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "orders/megrendeles.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Fills the two temporary tables the order entry edits, from an order, from quotes or from
// nothing. MegrendelesBetoltese rebuilds the tables, loads lines and header, then applies the
// defaults of a new order or the resets of a copy, and sets the decimals last because they depend
// on the currency. Every step reads and writes the single header row on the main connection, so
// the helpers pass no header object around. A source that cannot be found turns a new order into
// an empty one, but ends a modification.
const QString kFejTabla = QStringLiteral("tempmegrendeles");
const QString kTetelTabla = QStringLiteral("tempmegrendelestetel");

bool beallitasBe(const QString& kulcs) { return BeallitasOlvas(kulcs, QStringLiteral("0")) == QLatin1String("1"); }

// The quotes of the opener as a list of whole numbers ("12,13"); "null"
// when it holds none.
QString ajanlatLista(const TMegrendeles& m) {
  // The brackets of "(12,13)" are removed first, and an empty list falls back to the single
  // ForrasID. The result is joined into SQL text, so it has to pass through SQLAzonositoLista; its
  // "null" makes the "in" condition match no row.
  QString lista = m.ForrasIDLista.trimmed();
  if (lista.startsWith(QLatin1Char('(')) && lista.endsWith(QLatin1Char(')')))
    lista = lista.mid(1, lista.size() - 2);
  return SQLAzonositoLista(lista.isEmpty() ? QString::number(m.ForrasID) : lista);
}

void munkaTablakLetrehozasa() {
  // Tables left by an earlier load on the same connection are dropped first, since creating an
  // existing temporary table would fail.
  MegrendelesMunkaTablakTorlese();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("create temp table tempmegrendeles (like MEGRENDELES including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(MegrendelesTetelMunkaTabla, QStringLiteral("MEGRENDELESTETEL"));
}

// The lines of the quotes, quote by quote in their own order, from the
// warehouse the user may issue from.
void ajanlatTetelek(const QString& lista) {
  // One list serves both the insert and the select, so the columns cannot get out of step. The
  // quote lines' ID is left out and is not carried over.
  const QStringList oszlopok = QStringLiteral(
                                   "FEJID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,"
                                   "EGYSEGARNETTO,EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,"
                                   "AFAKOD,MEGJEGYZES,KEDVEZMENY,ARKATEGID")
                                   .split(QLatin1Char(','));
  // The first permitted warehouse is used, so "3,7" gives 3. An empty answer leads to the default
  // warehouse instead.
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  int raktar = 0;
  if (raktarak.isEmpty()) {
    Lekerdezes q(MainConnection);
    raktar = AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR"));
  } else {
    raktar = raktarak.section(QLatin1Char(','), 0, 0).trimmed().toInt();
  }
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempmegrendelestetel (RAKTARID, ") + oszlopok.join(QLatin1Char(',')) +
                   QStringLiteral(") select ?, ") + oszlopok.join(QLatin1Char(',')) +
                   QStringLiteral(" from ARAJANLATTETEL where FEJID in (") + lista +
                   QStringLiteral(") order by FEJID, ID"),
               {raktar});
}

void megrendelesMasolata(int id) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into tempmegrendeles select * from MEGRENDELES where ID = ?"), {id});
  // "select *" matches columns by position, so the working table must keep the column order of
  // MEGRENDELESTETEL. Overriding the system value keeps the original line IDs. Explicit IDs do not
  // advance an identity counter, hence the adjustment call after the copy.
  q.ExecSQL(QStringLiteral("insert into tempmegrendelestetel overriding system value select * from MEGRENDELESTETEL "
                           "where FEJID = ? order by ID"),
            {id});
  MunkaTablaAzonositoIgazitas(MegrendelesTetelMunkaTabla);
}

bool vanFej() { return SorVan(QStringLiteral("select 1 from tempmegrendeles")); }

// Inserts the one header row. The zeros in FIZMODKOD and SZALLMODKOD mean "not chosen yet", and
// ujFej replaces them with the defaults.
void uresFej(const QString& ugyfelNev, int ugyfelId, const QString& devizanem) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into tempmegrendeles (ID, UGYFELID, UGYFELNEV, FIZMODKOD, SZALLMODKOD, KELT, "
                              "TIZEDESBEALLITASOK, DEVIZANEM) values (0, ?, ?, 0, 0, ?, '', ?)"),
               {ugyfelId, ugyfelNev, QDate::currentDate().startOfDay(), devizanem});
}

QString ajanlatMegjegyzes(const QString& szamok, int nyelv1, int nyelv2) {
  if (nyelv1 != 1 || nyelv2 != 1)
    return ForditasLekerdezes(126, nyelv1, nyelv2) + QStringLiteral(": ") + szamok;
  if (!szamok.contains(QLatin1Char(',')))
    return QStringLiteral("Ez a megrendelés a(z) ") + szamok + QStringLiteral(". sorszámú árajánlat alapján készült.");
  // Each number gets its own full stop: "12,13" becomes "12., 13", and the text that follows
  // supplies the last one.
  return QStringLiteral("Ez a megrendelés a(z) ") + QString(szamok).replace(QLatin1Char(','), QStringLiteral("., ")) +
         QStringLiteral(". sorszámú árajánlatok alapján készült.");
}

// The header from the quotes: the first one's customer (kept while the
// others have the same), currency and note. False when no quote was found.
bool ajanlatFej(const QString& lista) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, UGYFELID, UGYFELNEV, DEVIZANEM, NYELVELSO, NYELVMASOD from ARAJANLAT where ID in (") +
         lista + QStringLiteral(") order by KELT, ID"));
  if (q.Eof())
    return false;
  const int ugyfel = q.AsInteger(QStringLiteral("UGYFELID"));
  // The row has to exist before the partner's data and the note are written, because those writes
  // update it and would change nothing in an empty table.
  uresFej(q.AsString(QStringLiteral("UGYFELNEV")), ugyfel, q.AsString(QStringLiteral("DEVIZANEM")));
  MegrendelesUgyfelAdatokBeallitasa(ugyfel, false);
  const int nyelv1 = q.AsInteger(QStringLiteral("NYELVELSO"));
  const int nyelv2 = q.AsInteger(QStringLiteral("NYELVMASOD"));
  QString szamok = q.AsString(QStringLiteral("ID"));
  for (q.Next(); !q.Eof(); q.Next()) {
    // Stops comparing once the customer is cleared. With customers 5, 5 and 8 the third quote
    // empties the name and id, and the user has to choose; later quotes leave them empty.
    if (MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt() != 0 && q.AsInteger(QStringLiteral("UGYFELID")) != ugyfel) {
      MegrendelesFejIras(QStringLiteral("UGYFELNEV"), QString(QLatin1String("")));
      MegrendelesFejIras(QStringLiteral("UGYFELID"), 0);
    }
    // From the second quote on, the note names the whole list and no longer just the first number.
    szamok = lista;
  }
  MegrendelesFejIras(QStringLiteral("MEGJEGYZES"), ajanlatMegjegyzes(szamok, nyelv1, nyelv2));
  return true;
}

// Gives the first column of the first row. With no row the value is invalid and reads as 0 or an
// empty string, which the callers pass on as "no default".
QVariant elsoErtek(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

int alapertelmezettId(const QString& tabla) {
  Lekerdezes q(MainConnection);
  return AlapertelmezettIdLekerdezes(q, tabla);
}

int alapCsoport() {
  return elsoErtek(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'M' and TOROLT is null and "
                                 "ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"))
      .toInt();
}

// Sorting puts the default currency first, and without one the first by name is taken. The
// coalesce is needed because PostgreSQL sorts nulls first in descending order, which would put
// unmarked currencies ahead of the default.
QString alapDevizanem() {
  return elsoErtek(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by coalesce(ALAPERTELMEZETT, '') = 'T' desc, "
                                 "MEGNEVEZES limit 1"))
      .toString();
}

// The defaults of an empty order or one made from quotes.
void ujFej() {
  // An order made from quotes already has its header here, and a second row would break the
  // one-row rule.
  if (!vanFej())
    uresFej(QString(QLatin1String("")), 0, alapDevizanem());
  Lekerdezes q(MainConnection);
  // Only zeros are replaced, so a payment method taken from the partner stays. The reservation is
  // "T" or a null of string type, and the date is set before the deadline is derived from it.
  q.ExecSQL(QStringLiteral("update tempmegrendeles set FIZMODKOD = case when FIZMODKOD = 0 then ? else FIZMODKOD end, "
                           "SZALLMODKOD = case when SZALLMODKOD = 0 then ? else SZALLMODKOD end, CSOPORT1 = ?, "
                           "FOGLALAS = ?, KELT = ?"),
            {alapertelmezettId(QStringLiteral("FIZMOD")), alapertelmezettId(QStringLiteral("SZALLMOD")), alapCsoport(),
             beallitasBe(QStringLiteral("Automatikus foglalás megrendelésnél")) ? QVariant(QStringLiteral("T"))
                                                                               : QVariant(QMetaType::fromType<QString>()),
             QDate::currentDate().startOfDay()});
  HataridoFelajanlas();
}

// A copy starts afresh: no totals, status, web-shop mark or invoice; dated
// today unless it already is.
void masolatFej() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select STATUSZ, KELT from tempmegrendeles"));
  const QString statusz = q.AsString(QStringLiteral("STATUSZ"));
  const QDate kelt = q.AsDateTime(QStringLiteral("KELT")).date();
  q.Close();
  // The old status has to be read before the update below clears it. A copy of a closed order gets
  // its reservation switched on when the setting asks; a copy of an open order keeps the value it
  // was copied with.
  if ((statusz == QLatin1String("K") || statusz == QLatin1String("E")) &&
      beallitasBe(QStringLiteral("Automatikus foglalás megrendelésnél")))
    q.ExecSQL(QStringLiteral("update tempmegrendeles set FOGLALAS = 'T'"));
  q.ExecSQL(QStringLiteral("update tempmegrendeles set NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, "
                           "TIZEDESBEALLITASOK = '', STATUSZ = null, ELINTEZVE = null, WEBSHOPBOL = null, "
                           "SZAMLAKESZULT = null"));
  // A copy of an order dated today keeps its deadline. Otherwise the old deadline is cleared
  // first, so it stays empty when no days are set.
  if (kelt == QDate::currentDate())
    return;
  q.ExecSQL(QStringLiteral("update tempmegrendeles set KELT = ?, HATARIDO = null"), {QDate::currentDate().startOfDay()});
  HataridoFelajanlas();
}

// The number a new order is shown with; the save takes it again.
int javasoltSorszam() {
  int id = 0;
  EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("MEGRENDELES"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

}  // namespace

// The field name becomes part of the SQL text, so it must be a column name from the code and never
// user input. Without a header row the value is invalid and converts to 0 or an empty string.
QVariant MegrendelesFejErtek(const QString& mezo, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" from tempmegrendeles"));
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

// The update has no condition because the table holds one row; with no header it changes nothing
// and reports nothing. The value is bound, but the field name is joined into the SQL text.
void MegrendelesFejIras(const QString& mezo, const QVariant& ertek, const QString& kapcsolat) {
  Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update tempmegrendeles set ") + mezo + QStringLiteral(" = ?"), {ertek});
}

int MegrendelesTetelSzam(const QString& kapcsolat) {
  return RekordSzam(kapcsolat, QStringLiteral("*"), kTetelTabla, QString());
}

void MegrendelesMunkaTablakTorlese() {
  TempTablaTorles(MainConnection, kTetelTabla + QStringLiteral("sorrend"));
  TempTablaTorles(MainConnection, kTetelTabla);
  TempTablaTorles(MainConnection, kFejTabla);
}

bool MegrendelesBetoltese(TMegrendeles& m) {
  m.BetoltottStatusz.clear();
  m.BetoltottIktatoszam.clear();
  munkaTablakLetrehozasa();
  if (m.Ajanlatbol()) {
    const QString lista = ajanlatLista(m);
    ajanlatTetelek(lista);
    // When no quote is found, the source fields are cleared so that the steps below treat the
    // order as an empty new one.
    if (!ajanlatFej(lista)) {
      m.ForrasTipus.clear();
      m.ForrasIDLista.clear();
      m.ForrasID = 0;
    } else if (MegrendelesTetelSzam() > 1 && BeallitasOlvas(QStringLiteral("Árajánlat sorösszevonás"),
                                                            QStringLiteral("1")) == QLatin1String("1")) {
      // Lines are merged only when there are at least two, and the setting counts as on when it is
      // missing. The header must be ready by now, since its currency is passed on.
      TobbtetelGongyolese(MegrendelesTetelMunkaTabla, MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString());
    }
  } else if (m.ForrasID > 0) {
    // A modified order is loaded through ForrasID as well, so the opener has to set it together
    // with BizonylatID; with 0 no header is loaded and the modification is refused below.
    megrendelesMasolata(m.ForrasID);
    if (!vanFej())
      m.ForrasID = 0;
  }
  // Lines taken from another document must not keep pointing to it. A modified order keeps its
  // FEJID.
  if (!m.Modositas() && (m.ForrasID > 0 || m.Ajanlatbol()))
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempmegrendelestetel set FEJID = 0"));
  if (m.Modositas()) {
    if (!vanFej()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!"));
      return false;
    }
    m.BetoltottStatusz = MegrendelesFejErtek(QStringLiteral("STATUSZ")).toString();
    m.BetoltottIktatoszam = MegrendelesFejErtek(QStringLiteral("IKTATOSZAM")).toString().trimmed();
  } else {
    if (m.ForrasID > 0 && !m.Ajanlatbol())
      masolatFej();
    else
      ujFej();
    // Replaces the 0 of an empty header or the source order's number in a copy, and BUILDNO
    // restarts from 0 in both cases.
    MegrendelesFejIras(QStringLiteral("ID"), javasoltSorszam());
    MegrendelesFejIras(QStringLiteral("BUILDNO"), 0);
  }
  MegrendelesTizedesekBeallitasa(MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString());
  return true;
}

void HataridoFelajanlas() {
  // Only -1 means no deadline. Text that is not a number converts to 0 and makes the deadline
  // equal to KELT, while 8 days from the 3rd gives the 11th. KELT has to be set before this runs.
  const int napok = BeallitasOlvas(QStringLiteral("Megrendelés hatarido nap"), QStringLiteral("-1")).trimmed().toInt();
  if (napok == -1)
    return;
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempmegrendeles set HATARIDO = KELT + make_interval(days => ?)"), {napok});
}

// Overwrites the stored decimals from the given currency, on loading a modified order too; a copy
// arrives here with them blanked.
void MegrendelesTizedesekBeallitasa(const QString& devizanem) {
  MegrendelesFejIras(QStringLiteral("TIZEDESBEALLITASOK"), SzamlaTizedesek(devizanem).Szoveg());
}
