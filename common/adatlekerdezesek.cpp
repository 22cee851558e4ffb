/*
 * Looks up master data such as towns, groups, VAT rates, defaults and pictures, and builds two SQL
 * conditions for other queries. Single values mostly come through elsoErtek, which gives the
 * default for a missing row and for a null alike; the find-or-create functions go through
 * azonositoNevbol. Functions that take a Lekerdezes reopen and close it, so a result the caller
 * still had in it is lost. The two condition builders run nothing and just produce text.
 */
#include "common/adatlekerdezesek.h"

#include <QLabel>
#include <QPixmap>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// The first value of the one-column statement, or the default when no row.
QVariant elsoErtek(const QString& sql, const QVariantList& ertekek, const QVariant& alap) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // The first column is asked by the name the result gives it, so statements may name it freely.
  // The value is taken before the query closes.
  const QVariant ertek = q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
  q.Close();
  return ertek.isNull() ? alap : ertek;
}

// The id of the row the search finds; with the create flag a missing row is
// inserted. 0 on a failure.
int azonositoNevbol(const QString& keresSql, const QString& beszurSql, const QVariantList& ertekek, bool letrehozas) {
  try {
    // 0 stands for not found. Search and insert get the same values, so their placeholders must
    // agree in number and order.
    int id = elsoErtek(keresSql, ertekek, 0).toInt();
    // The insert ends in "returning ID", so it is read like a select and yields the new id.
    if (id == 0 && letrehozas)
      id = elsoErtek(beszurSql, ertekek, 0).toInt();
    return id;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    // Any other database error, such as a refused insert, looks like not found to the caller.
    return 0;
  }
}

// Comma-separated ids as SQL text; what is not a whole number is left out.
QString azonositoLista(const QString& lista) {
  QStringList azonositok;
  for (const QString& elem : lista.split(QLatin1Char(','))) {
    // " 3,x,5" becomes "3,5": the ids are written anew from the parsed numbers.
    bool ok = false;
    const int id = elem.trimmed().toInt(&ok);
    if (ok)
      azonositok << QString::number(id);
  }
  // "in (null)" matches no row, while an empty "in ()" would be a syntax error.
  return azonositok.isEmpty() ? QStringLiteral("null") : azonositok.join(QLatin1Char(','));
}

}  // namespace

QString IranyitoszamVarosa(const QString& iranyitoszam) {
  // Four-character codes beginning with 1, such as 1117, belong to Budapest and need no query.
  if (iranyitoszam.size() == 4 && iranyitoszam.startsWith(QLatin1Char('1')))
    return QStringLiteral("Budapest");
  return elsoErtek(QStringLiteral("select VAROS from IRSZ where IRSZ = ? order by VAROS limit 1"), {iranyitoszam},
                   QString())
      .toString();
}

QString VarosIranyitoszama(const QString& varos) {
  return elsoErtek(QStringLiteral("select IRSZ from IRSZ where VAROS = ? limit 1"), {varos}, QString()).toString();
}

int CsoportAzonositoNevbol(const QString& csoportNev, const QString& csoportTipus, bool letrehozas) {
  // A blank name ends here, so the create flag cannot insert a group without a name.
  if (csoportNev.trimmed().isEmpty())
    return 0;
  return azonositoNevbol(QStringLiteral("select ID from CSOPORTOK where MEGNEVEZES = ? and TIPUS = ?"),
                         QStringLiteral("insert into CSOPORTOK (MEGNEVEZES, TIPUS) values (?, ?) returning ID"),
                         {csoportNev, csoportTipus}, letrehozas);
}

int FizmodAzonositoNevbol(const QString& fizmodNev, bool letrehozas) {
  if (fizmodNev.trimmed().isEmpty())
    return 0;
  // A payment mode created here starts with an ESEDEKESSEG of 0.
  return azonositoNevbol(QStringLiteral("select ID from FIZMOD where MEGNEVEZES = ?"),
                         QStringLiteral("insert into FIZMOD (MEGNEVEZES, ESEDEKESSEG) values (?, 0) returning ID"),
                         {fizmodNev}, letrehozas);
}

void AfakulcsKereses(const QString& szoveg, bool azonositoSzerint, TAfakulcs& afakulcs) {
  Lekerdezes q(MainConnection);
  AfakulcsKeresesQueryvel(szoveg, azonositoSzerint, q, afakulcs);
}

void AfakulcsKeresesQueryvel(const QString& szoveg, bool azonositoSzerint, Lekerdezes& q, TAfakulcs& afakulcs) {
  // Cleared first, so a failed search leaves an empty result and not the one of an earlier call.
  afakulcs = TAfakulcs();
  if (szoveg.trimmed().isEmpty())
    return;
  // The id "0" asks for the default rate: the row marked T, or the one with the lowest ID when
  // none is marked.
  if (azonositoSzerint && szoveg == QLatin1String("0")) {
    q.Open(QStringLiteral("select * from AFAKULCS order by ID"));
    if (!q.Locate(QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("T")))
      q.First();
  } else if (azonositoSzerint) {
    q.Open(QStringLiteral("select * from AFAKULCS where ID = ?"), {szoveg});
  } else {
    bool szam = false;
    double kulcs = TizedesSzamSzovegbol(szoveg, &szam);
    bool egyetlen = false;
    if (szam) {
      // "0.27" and "27" both search for 27. Rounding to nine places removes the binary error of
      // the multiplication, which could make the equality with KULCS miss.
      if (kulcs < 1)
        kulcs = KerekitesTizedesre(kulcs * 100, 9);  // 0.27 means 27 %
      q.Open(QStringLiteral("select * from AFAKULCS where KULCS = ?"), {kulcs});
      // The rate decides only when a single row has it. If two rows share a rate of 0, the text is
      // searched as a short or long name instead.
      egyetlen = q.RecordCount() == 1;
    }
    if (!egyetlen)
      q.Open(QStringLiteral("select * from AFAKULCS where ROVIDNEV = ? or HOSSZUNEV = ?"), {szoveg, szoveg});
  }
  if (q.Active() && !q.Eof()) {
    afakulcs.ID = q.AsInteger(QStringLiteral("ID"));
    afakulcs.RovidNev = q.AsString(QStringLiteral("ROVIDNEV"));
    afakulcs.HosszuNev = q.AsString(QStringLiteral("HOSSZUNEV"));
    afakulcs.Alapertelmezett = q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T");
    afakulcs.Kulcs = q.AsFloat(QStringLiteral("KULCS"));
  }
  q.Close();
}

int AlapertelmezettIdLekerdezes(Lekerdezes& q, const QString& tabla) {
  const QString nev = tabla.toUpper();
  // RAKTAR_WEBARUHAZ is not a table: it reads RAKTAR too, but as nev differs from RAKTAR, the
  // user's own warehouse setting below is skipped.
  const bool webaruhaz = nev == QLatin1String("RAKTAR_WEBARUHAZ");
  const QString valodi = webaruhaz ? QStringLiteral("RAKTAR") : nev;
  QString sql = QStringLiteral("select ID, ALAPERTELMEZETT from ") + valodi + QLatin1Char(' ');
  // Tables with a TOROLT column; their rows marked as deleted cannot become the default.
  static const QStringList torolhetok = {QStringLiteral("FIZMOD"), QStringLiteral("RAKTAR"), QStringLiteral("SZALLMOD"),
                                         QStringLiteral("AFAKULCS"), QStringLiteral("CSOPORTOK")};
  if (torolhetok.contains(valodi))
    sql += QStringLiteral("where TOROLT is null ");
  sql += valodi == QLatin1String("AFAKULCS") ? QStringLiteral("order by HOSSZUNEV") : QStringLiteral("order by MEGNEVEZES");
  q.Open(sql);
  int id = 0;
  if (!q.Eof()) {
    int raktar = 0;
    // The user's own default warehouse is kept in the registry separately for each company, by
    // CegID.
    if (nev == QLatin1String("RAKTAR"))
      raktar = EgeszSzamSzovegbol(RegistryOlvas(
          true, QStringLiteral("Beállítások"),
          QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID), QStringLiteral("0")));
    // The order of choice is the user's warehouse, then the row marked T, then the first by name.
    // A stored warehouse that has been deleted is not in the result, so the search moves on to the
    // next choice.
    if (!(raktar > 0 && q.Locate(QStringLiteral("ID"), raktar)) &&
        !q.Locate(QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("T")))
      q.First();
    // An empty table never gets here and gives 0.
    id = q.AsInteger(QStringLiteral("ID"));
  }
  q.Close();
  return id;
}

double UgyfelKedvezmeny(int ugyfelId) {
  if (ugyfelId == 0)
    return 0.0;
  return elsoErtek(QStringLiteral("select KEDVEZMENY from UGYFEL where ID = ?"), {ugyfelId}, 0.0).toDouble();
}

int UgyfelArkategoria(int ugyfelId) {
  // Price category 1 is the default for no customer, an unknown customer and a null ARKATEGID.
  if (ugyfelId == 0)
    return 1;
  return elsoErtek(QStringLiteral("select ARKATEGID from UGYFEL where ID = ?"), {ugyfelId}, 1).toInt();
}

bool TermekKepBetoltes(QLabel& kep, int termekId, Lekerdezes& q) {
  if (termekId <= 0)
    return false;
  const QString hiba = QStringLiteral("Hiba a kép betöltése közben!");
  QByteArray adat;
  try {
    q.Open(QStringLiteral("select KEP1 from FENYKEPEK where TERMEKID = ?"), {termekId});
    adat = q.Eof() ? QByteArray() : q.Ertek(QStringLiteral("KEP1")).toByteArray();
    q.Close();
  } catch (const AdatbazisHiba& e) {
    // The query is closed before the error is passed on or the message appears.
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(hiba);
    return false;
  }
  // A product without a picture is no error, so false comes back without a message.
  if (adat.isEmpty())
    return false;
  QPixmap kep1;
  // Bytes that are not a readable image get the same message as a database error. The label is set
  // only on success, so on false it keeps what it showed.
  if (!kep1.loadFromData(adat)) {
    FigyelmeztetoUzenet(hiba);
    return false;
  }
  kep.setPixmap(kep1);
  return true;
}

int LogoAzonositoLekerdezes() {
  if (BeallitasOlvas(QStringLiteral("LOGO megadva"), QStringLiteral("0")) != QLatin1String("1"))
    return 0;
  // max(ID) over an empty table still returns a row, holding null, which elsoErtek turns into 0.
  return elsoErtek(QStringLiteral("select max(ID) from LOGO"), {}, 0).toInt();
}

bool TermekdijHasznalatban() {
  // The second table is counted only when the first has no rows.
  return RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("termekdij_torzs"), QString()) > 0 ||
         RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("termekdij_szamla"), QString()) > 0;
}

QString MagyarorszagSQLFeltetel(const QString& tablaAlias) {
  // "U" becomes "U."; an empty alias leaves the column names unqualified.
  QString a = tablaAlias.trimmed();
  if (!a.isEmpty())
    a += QLatin1Char('.');
  // A null or empty country counts as Hungary, besides each spelling in MagyarorszagNevek. The
  // outer parentheses hold the "or" terms together when the caller joins the condition with "and".
  QStringList tagok = {QStringLiteral("(") + a + QStringLiteral("SZLAORSZAG is null)"),
                       QStringLiteral("(length(") + a + QStringLiteral("SZLAORSZAG)=0)")};
  for (const QString& nev : MagyarorszagNevek())
    tagok << QStringLiteral("(") + a + QStringLiteral("SZLAORSZAG=") + SQLIdezet(nev) + QLatin1Char(')');
  return QStringLiteral("( ") + tagok.join(QStringLiteral(" or ")) + QStringLiteral(" )");
}

void RaktariTermekekSQLFeltetel(QStringList& sql, const QString& raktarak, const QString& termekAlias,
                                const QString& biztetelAlias, const QString& megrendelestetelAlias,
                                const QString& szmegrendelestetelAlias) {
  // Begins with a dot because the lambda puts the table alias in front of it.
  const QString raktarFeltetel = QStringLiteral(".RAKTARID in (") + azonositoLista(raktarak) + QLatin1Char(')');
  // vege closes the subselect and adds the joining word. With aliases T and B and warehouses "1,2"
  // the first part reads "T.ID in (select B.TERMEKID from BIZTETEL B where B.RAKTARID in (1,2))
  // or".
  auto tetelek = [&](const QString& alias, const QString& tabla, const QString& vege) {
    return QLatin1Char(' ') + termekAlias + QStringLiteral(".ID in (select ") + alias + QStringLiteral(".TERMEKID from ") +
           tabla + QLatin1Char(' ') + alias + QStringLiteral(" where ") + alias + raktarFeltetel + vege;
  };
  // The text starts with "and", so sql must already contain a condition. A product passes if any
  // of the three line tables has it in one of the warehouses; with no valid warehouse id none
  // passes.
  sql << QStringLiteral(" and (") << tetelek(biztetelAlias, QStringLiteral("BIZTETEL"), QStringLiteral(") or "))
      << tetelek(megrendelestetelAlias, QStringLiteral("MEGRENDELESTETEL"), QStringLiteral(") or "))
      << tetelek(szmegrendelestetelAlias, QStringLiteral("SZMEGRENDELESTETEL"), QStringLiteral(") "))
      << QStringLiteral(") ");
}
