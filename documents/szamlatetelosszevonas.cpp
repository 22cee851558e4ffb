/*
 * Folds repeated lines of a document's working table into one and rebuilds such a table with fresh
 * ids. The merge walks the rows by id and asks the database for an already kept row that matches
 * the current one; a match takes over the quantity and the current row is deleted, otherwise its
 * id joins the kept list. A merge or a failure is followed by the rebuild, which goes through a
 * temporary copy and then resets the id sequence. The column list read from the table decides
 * which optional conditions get into the SQL.
 */
#include "documents/szamlatetelosszevonas.h"

#include <QSqlRecord>
#include <QStringList>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "documents/szamladatumok.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// The columns of the working table, upper case.
QStringList munkaTablaOszlopok(const QString& tabla) {
  // The limit 0 query returns no rows, yet its record still describes the columns. The callers
  // look names up in upper case, so the names are converted here.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" limit 0"));
  const QSqlRecord r = q.Rekord();
  QStringList oszlopok;
  for (int i = 0; i < r.count(); ++i)
    oszlopok << r.fieldName(i).toUpper();
  return oszlopok;
}

// The kept line (a) like the line b: same product, warehouse (where kept), codes, prices
// (the original ones where kept), VAT key, discount (where kept), comment
// (trimmed, any case) and, where kept, kind letter (a line whose delivery
// note moved its goods keeps the note's), LOT, expiry and serial-number
// presence; the first by id.
QString OsszevonhatoSQL(const QString& tabla, const QStringList& oszlopok, bool bruttoMod, const QString& megtartottak) {
  // The VAT rate comes along under the alias kulcs, which UjOsszegek reads. Plain = is not true
  // for nulls, so a line with a null product name finds no partner, while "is not distinct from"
  // lets two nulls match.
  QString sql = QStringLiteral("select a.*, (select k.KULCS from AFAKULCS k where k.ID = a.AFAKOD) as kulcs from ") +
                tabla + QStringLiteral(" a, ") + tabla +
                QStringLiteral(" b where b.ID = ? "
                               "and a.TERMEKID = b.TERMEKID and a.TERMEKNEV = b.TERMEKNEV and a.MEE = b.MEE "
                               "and a.TERMEKKOD is not distinct from b.TERMEKKOD "
                               "and a.CIKKSZAM is not distinct from b.CIKKSZAM and a.VTSZ is not distinct from b.VTSZ ");
  for (const char* oszlop : {"RAKTARID", "FEJTIPUS", "LOTAZONOSITO", "SZAVATOSSAGIDO"})
    if (oszlopok.contains(QLatin1String(oszlop)))
      sql += QStringLiteral("and a.%1 is not distinct from b.%1 ").arg(QLatin1String(oszlop));
  // Just the leading side's unit price is compared. UjOsszegek recalculates the other one from
  // rounded totals, so comparing it too could keep a third like line from joining two merged ones.
  sql += bruttoMod ? QStringLiteral("and a.EGYSEGARBRUTTO = b.EGYSEGARBRUTTO ")
                   : QStringLiteral("and a.EGYSEGARNETTO = b.EGYSEGARNETTO ");
  for (const char* oszlop : {"ORIGEGYSEGARNETTO", "ORIGEGYSEGARBRUTTO", "KEDVEZMENY"})
    if (oszlopok.contains(QLatin1String(oszlop)))
      sql += QStringLiteral("and a.%1 = b.%1 ").arg(QLatin1String(oszlop));
  sql += QStringLiteral(
      "and a.AFAKOD = b.AFAKOD "
      "and upper(trim(coalesce(a.MEGJEGYZES, ''))) = upper(trim(coalesce(b.MEGJEGYZES, ''))) ");
  // Compares two yes/no results, not the serial numbers: "A1" and "B2" match, "A1" and an empty
  // value do not.
  if (oszlopok.contains(QLatin1String("GYARISZAM")))
    sql += QStringLiteral("and (trim(coalesce(a.GYARISZAM, '')) = '') = (trim(coalesce(b.GYARISZAM, '')) = '') ");
  // The list must hold at least one id, because "in ()" is not valid SQL; the caller starts it
  // with the first row.
  return sql + QStringLiteral("and a.ID in (") + megtartottak + QStringLiteral(") order by a.ID limit 1");
}

struct TOsszeg {
  double netto = 0, brutto = 0, egysegarNetto = 0, egysegarBrutto = 0;
};

// The merged line's amounts; kerekitettBrutto: with 0 decimals the gross
// amount is rebuilt as rounded net plus VAT.
TOsszeg UjOsszegek(const Lekerdezes& a, double mennyiseg, bool bruttoMod, bool kerekitettBrutto, quint8 tizedes) {
  const double kulcs = a.AsFloat(QStringLiteral("kulcs"));
  TOsszeg o;
  o.egysegarNetto = a.AsFloat(QStringLiteral("EGYSEGARNETTO"));
  o.egysegarBrutto = a.AsFloat(QStringLiteral("EGYSEGARBRUTTO"));
  if (bruttoMod) {
    o.brutto = KerekitesTizedesre(o.egysegarBrutto * mennyiseg, tizedes);
    o.netto = NettoBruttobol(o.brutto, kulcs, tizedes);
    // Whole-number rounding can shift the total here: gross 2 at rate 27 gives net 2, and net plus
    // VAT is then 3.
    if (kerekitettBrutto && tizedes == 0)
      o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, kulcs, tizedes), tizedes);
    // Quantities such as 2 and -2 add up to 0; the stored unit price then stays, as there is
    // nothing to divide by.
    if (mennyiseg != 0)
      o.egysegarNetto = o.netto / mennyiseg;
  } else {
    o.netto = KerekitesTizedesre(o.egysegarNetto * mennyiseg, tizedes);
    o.brutto = KerekitesTizedesre(o.netto + SzazalekErtek(o.netto, kulcs, tizedes), tizedes);
    if (mennyiseg != 0)
      o.egysegarBrutto = o.brutto / mennyiseg;
  }
  return o;
}

// Adds line b into the kept line a and deletes b; serial numbers, where
// kept, are joined.
void Osszevonas(Lekerdezes& q, const QString& tabla, const Lekerdezes& a, const Lekerdezes& b, bool bruttoMod,
                bool kerekitettBrutto, quint8 tizedes) {
  const double mennyiseg = a.AsFloat(QStringLiteral("MENNYISEG")) + b.AsFloat(QStringLiteral("MENNYISEG"));
  const TOsszeg o = UjOsszegek(a, mennyiseg, bruttoMod, kerekitettBrutto, tizedes);
  QString sql = QStringLiteral("update ") + tabla +
                QStringLiteral(" set MENNYISEG = ?, NETTO = ?, BRUTTO = ?, AFA = ?, EGYSEGARNETTO = ?, EGYSEGARBRUTTO = ?");
  // The values follow the order of the placeholders. VAT is the difference of the two totals, so
  // net plus VAT gives the stored gross.
  QVariantList ertekek{mennyiseg, o.netto, o.brutto, o.brutto - o.netto, o.egysegarNetto, o.egysegarBrutto};
  if (b.VanMezo(QStringLiteral("GYARISZAM"))) {
    QString gyariszam = a.AsString(QStringLiteral("GYARISZAM"));
    // The match condition ensures that both lines have serial numbers or neither has, so testing
    // the kept line is enough.
    if (!gyariszam.trimmed().isEmpty())
      gyariszam += QStringLiteral("\r\n") + b.AsString(QStringLiteral("GYARISZAM"));
    sql += QStringLiteral(", GYARISZAM = ?");
    ertekek << (a.IsNull(QStringLiteral("GYARISZAM")) ? a.Ertek(QStringLiteral("GYARISZAM")) : QVariant(gyariszam));
  }
  q.ExecSQL(sql + QStringLiteral(" where ID = ?"), ertekek << a.AsInteger(QStringLiteral("ID")));
  q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ID = ?"), {b.AsInteger(QStringLiteral("ID"))});
}

}  // namespace

bool TobbtetelGongyolese(const QString& munkaTabla, const QString& devizanem, int tetelTizedes,
                         TGongyolitesOldal oldal) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  const bool mindigBrutto = oldal == TGongyolitesOldal::Brutto;
  const bool bruttoMod =
      mindigBrutto || BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  const quint8 tizedes = tetelTizedes >= 0 ? quint8(tetelTizedes)
                                           : DevizaTizedesBeallitas(0, devizanem.isEmpty() ? AlapDevizanem() : devizanem,
                                                                    QStringLiteral("tizedesresz"));
  const QStringList oszlopok = munkaTablaOszlopok(tabla);
  bool volt = false;
  const bool sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    Lekerdezes sorok(MainConnection);
    sorok.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" order by ID"));
    if (sorok.Eof())
      return;
    // With products A, B, A under ids 1, 2, 3 the list starts as 1, grows to 1,2 and the third row
    // is merged into id 1.
    QStringList megtartottak{QString::number(sorok.AsInteger(QStringLiteral("ID")))};
    for (sorok.Next(); !sorok.Eof(); sorok.Next()) {
      const int bId = sorok.AsInteger(QStringLiteral("ID"));
      Lekerdezes a(MainConnection);
      // The kept row is read again for each candidate, so a third like line is added to the sum of
      // the first two.
      a.Open(OsszevonhatoSQL(tabla, oszlopok, bruttoMod, megtartottak.join(QLatin1Char(','))), {bId});
      if (a.Eof()) {
        megtartottak << QString::number(bId);
        continue;
      }
      Osszevonas(q, tabla, a, sorok, bruttoMod, !mindigBrutto, tizedes);
      volt = true;
    }
  });
  if (!sikeres)
    FigyelmeztetoUzenet(QStringLiteral("A bizonylaton lévő tételek összevonása nem sikerült! Ellenőrizze a tételeket!"),
                        QStringLiteral("Figyelmeztetés"));
  // Opposite quantities can leave a zero line, which goes out here. volt may be true although the
  // unit failed, so the result needs both flags.
  if (volt || !sikeres)
    TablaTetelSorrendAllitas(munkaTabla, QStringLiteral("termeknev"), true);
  return volt && sikeres;
}

// The order is picked from two constants because it is joined into the SQL; another name returns
// before a table is touched. ID as the last key keeps equal product names in their former
// sequence.
bool TablaTetelSorrendAllitas(const QString& munkaTabla, const QString& rendezes, bool nullasTorles) {
  QString sorrend;
  if (rendezes == QLatin1String("termeknev"))
    sorrend = QStringLiteral("TERMEKNEV, ID");
  else if (rendezes == QLatin1String("fejid,id"))
    sorrend = QStringLiteral("FEJID, ID");
  else
    return false;
  const QString tabla = MunkaTablaNev(munkaTabla);
  const QString sorrendTabla = tabla + QStringLiteral("sorrend");
  QStringList oszlopok = munkaTablaOszlopok(tabla);
  oszlopok.removeAll(QStringLiteral("ID"));
  QStringList forrasok = oszlopok;
  // The two lists are matched by position: columns TERMEKID, FEJID, MEE are filled from TERMEKID,
  // 0, MEE. The table must have a FEJID column, as replace needs a valid index.
  forrasok.replace(forrasok.indexOf(QStringLiteral("FEJID")), QStringLiteral("0"));
  TempTablaTorles(MainConnection, sorrendTabla);
  const bool sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("create temp table ") + sorrendTabla + QStringLiteral(" as select * from ") + tabla +
              (nullasTorles ? QStringLiteral(" where MENNYISEG <> 0") : QString()));
    q.ExecSQL(QStringLiteral("delete from ") + tabla);
    // The overriding clause lets explicit numbers into the identity column: ids 4, 9, 12 become 1,
    // 2, 3. Sorting reads the copy, which still has the old FEJID and ID.
    q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (ID, ") + oszlopok.join(QStringLiteral(", ")) +
              QStringLiteral(") overriding system value select row_number() over (order by ") + sorrend +
              QStringLiteral("), ") + forrasok.join(QStringLiteral(", ")) + QStringLiteral(" from ") + sorrendTabla);
    MunkaTablaAzonositoIgazitas(munkaTabla);
  });
  TempTablaTorles(MainConnection, sorrendTabla);
  return sikeres;
}

void MunkaTablaAzonositoIgazitas(const QString& munkaTabla) {
  const QString tabla = MunkaTablaNev(munkaTabla);
  // The false argument makes the next id exactly the value given: 8 after a highest id of 7, 1 for
  // an empty table.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("select setval(pg_get_serial_sequence(?, 'id'), coalesce((select max(ID) from ") + tabla +
                   QStringLiteral("), 0) + 1, false)"),
               {QStringLiteral("pg_temp.") + tabla});
}
