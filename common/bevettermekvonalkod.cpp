/*
 * Builds one temporary row per barcode label from a saved stock document or from the product list,
 * and hands the table to the label window through an installed callback. The rows are made in two
 * steps: product and warehouse ids repeated by quantity, then the product data joined to them. The
 * work tables have fixed names and belong to the connection of the query passed in, so they are
 * dropped both before and after a run.
 */
#include "common/bevettermekvonalkod.h"

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kIdk = QStringLiteral("tempbevettermekidk");
const QString kTermekek = QStringLiteral("tempbevettermekek");

bool termekekbol(const QString& forras) { return forras == QLatin1String("TERMEKEK"); }

// The quantity of every product (and warehouse, in quantity mode) to label.
QString forrasSQL(const QString& forras, int azonosito, bool termekenkentEgy) {
  // The product list has no warehouse of its own per row, so the chosen warehouse id is written in
  // as a constant, 0 standing for all.
  if (termekekbol(forras))
    return QStringLiteral("select mennyiseg as summennyiseg, id as termekid, ") + QString::number(azonosito) +
           QStringLiteral(" as raktarid from temptermekek where mennyiseg > 0");
  // Used in the select list and in the grouping; the spaces around it separate the neighbouring
  // SQL words.
  const QString r = termekenkentEgy ? QStringLiteral(" ") : QStringLiteral(", bt.raktarid ");
  // A goods receipt labelled by quantity is filtered on the line quantity. The other cases look at
  // the stock change, so a line that takes stock out yields no label.
  const bool bevetelezesMennyiseg = forras == QLatin1String("+") && !termekenkentEgy;
  return QStringLiteral("select ") + KerekitettOsszegSQL(QStringLiteral("bt.mennyiseg")) +
         QStringLiteral(" summennyiseg, bt.termekid") + r +
         QStringLiteral("from biztetel bt where bt.fejtipus = ? and bt.fejid = ? ") +
         (bevetelezesMennyiseg ? QStringLiteral("and bt.mennyiseg > 0 ") : QStringLiteral("and bt.keszletvaltozas > 0 ")) +
         QStringLiteral("group by bt.termekid") + r;
}

// One row per label: the rounded-up quantity of rows, or one with warehouse
// 0 per product.
void cimkekLetrehozasa(Lekerdezes& q, const QString& forras, int azonosito, bool termekenkentEgy) {
  q.ExecSQL(QStringLiteral("create temp table ") + kIdk + QStringLiteral(" (termekid integer, raktarid integer)"));
  const QString cimkek = termekenkentEgy ? QStringLiteral("select s.termekid, 0 from (")
                                         : QStringLiteral("select s.termekid, s.raktarid from (");
  // The series repeats each group once per started unit: a quantity of 2.3 is raised to 3 and
  // gives three rows. Without it each group gives one row.
  const QString ismetles = termekenkentEgy ? QStringLiteral(") s")
                                           : QStringLiteral(") s, generate_series(1, ceil(s.summennyiseg)::integer) g");
  // The document query has two placeholders, for kind and id; the product list has none, so it
  // must get an empty list.
  q.ExecSQL(QStringLiteral("insert into ") + kIdk + QStringLiteral(" (termekid, raktarid) ") + cimkek +
                forrasSQL(forras, azonosito, termekenkentEgy) + ismetles + QStringLiteral(" order by s.termekid"),
            termekekbol(forras) ? QVariantList{} : QVariantList{forras, azonosito});
  // The join repeats the product data for each id row, so the row count here is the label count.
  // Lines of documents lose products with a null or blank code at this point, which can leave the
  // table empty.
  q.ExecSQL(QStringLiteral("create temp table ") + kTermekek +
            QStringLiteral(" as select t.id, t.megnevezes, t.termekkod, t.cikkszam, t.mee, t.kiszerelesmenny, "
                           "t.kiszerelesmee, t.nettoar, t.nettoar2, t.nettoar3, t.nettoar4, t.bruttoar, t.bruttoar2, "
                           "t.bruttoar3, t.bruttoar4, ti.raktarid from termek t, ") +
            kIdk + QStringLiteral(" ti where ti.termekid = t.id ") +
            (termekekbol(forras) ? QString()
                                 : QStringLiteral("and t.termekkod is not null and length(rtrim(t.termekkod)) > 0")));
}

QString uresUzenet(const QString& forras, bool termekenkentEgy) {
  if (termekekbol(forras))
    return QStringLiteral("A funkció csak akkor futtatható, ha Készlet oszlopban legalább 1 terméknek van készlete! ");
  QString s = QStringLiteral("A megadott bizonylat alapján nem lehet vonalkódot nyomtatni! Lehetséges okok: \r\n"
                             "- a bizonylat nem tartalmaz olyan terméket, melyhez lenne termékkód megadva a "
                             "terméknyilvántartásban\r\n");
  // The negative-quantity reason is added in the same case in which forrasSQL filters on the line
  // quantity; the two conditions belong together.
  if (forras == QLatin1String("+") && !termekenkentEgy)
    s += QStringLiteral("- a bizonylat mínuszos mennyiséggel történt (pl. visszáru)\r\n");
  return s + QStringLiteral("- a bizonylatot egy másik felhasználó törölte");
}

TVonalkodNyomtatasAdatok ablakAdatok(const QString& forras, int azonosito, bool termekenkentEgy) {
  TVonalkodNyomtatasAdatok a;
  a.forrasTabla = QStringLiteral("#") + kTermekek;
  // A shelf place needs a known warehouse. Labels made one per product, or from the stock of all
  // warehouses, carry warehouse 0, so the option is off for them whatever the setting says.
  a.polchely = !termekenkentEgy && !(termekekbol(forras) && azonosito == 0) &&
               BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
  a.peldanyFelirat = termekenkentEgy      ? QStringLiteral("Vonalkód példányszám termékenként:")
                     : termekekbol(forras) ? QStringLiteral("Vonalkód példányszám a készletmennyiség alapján!")
                                           : QStringLiteral("Vonalkód példányszám a bevételezett mennyiség alapján!");
  a.termekenkentEgy = termekenkentEgy;
  a.rendezoMezo = QStringLiteral("MEGNEVEZES");
  a.rendezesIrany = QStringLiteral("ASC");
  return a;
}

void munkaTablakTorlese(const QString& kapcsolat) {
  TempTablaTorles(kapcsolat, kIdk);
  TempTablaTorles(kapcsolat, kTermekek);
}

}  // namespace

// A function-local static: created at first use and shared by the whole program, so the callback
// set through this reference is the one called when printing.
TVonalkodSzolgaltatasok& VonalkodSzolgaltatasok() {
  static TVonalkodSzolgaltatasok s;
  return s;
}

void BevetelezettTermekekVonalkodNyomtatasa(const QString& forras, int azonosito, Lekerdezes& q,
                                            bool termekenkentEgy) {
  // Removes tables left by a run that ended in an exception, which would make the create
  // statements fail.
  munkaTablakTorlese(q.kapcsolat());
  cimkekLetrehozasa(q, forras, azonosito, termekenkentEgy);
  q.Open(QStringLiteral("select count(*) as db from ") + kTermekek);
  const bool vanCimke = q.AsInteger(QStringLiteral("DB")) > 0;
  q.Close();
  if (!vanCimke) {
    FigyelmeztetoUzenet(uresUzenet(forras, termekenkentEgy));
  } else if (const auto& ablak = VonalkodSzolgaltatasok().VonalkodNyomtatas) {
    // Without an installed window nothing is shown. The source table is dropped right after this
    // call, so the window has to be done with it when the call returns.
    ablak(ablakAdatok(forras, azonosito, termekenkentEgy));
  }
  munkaTablakTorlese(q.kapcsolat());
}
