/*
 * Builds master-data list queries and answers small look-ups on products, customers and languages.
 * The list builder only fills the SQL text and leaves opening to its caller, while the look-ups
 * open their queries themselves, on the caller's query or on a local one over MainConnection.
 * Several look-ups treat a database error as "nothing found" but rethrow when the connection was
 * lost, so that case still reaches the caller.
 */
#include "common/kereses.h"

#include <QCoreApplication>

#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"

namespace {

bool egyezik(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A tax number of "-" characters only (a private person) is no number.
QString adoszamErtek(const QString& szam) {
  // An empty text also passes this test (0 dashes, size 0), so blank and "--------" both come back
  // empty.
  const QString s = szam.trimmed();
  return s.count(QLatin1Char('-')) == s.size() ? QString() : s;
}

}  // namespace

void TorzsadatListaSQL(Lekerdezes& query, const QString& alapSelect, const QString& megtartasFeltetel,
                       const QString& rendezes, int forrasId, int sajatId, const QString& forrasTabla,
                       const QString& sajatTabla, const QString& idLista) {
  query.Close();
  query.SQL.clear();
  query.SQL << alapSelect + QLatin1Char(' ');
  const QString alapNagy = alapSelect.toUpper();
  // Whichever condition comes first must open with "where" unless the base select already has one;
  // after the id list it is "and".
  QString kotoszo = alapNagy.contains(QLatin1String(" WHERE ")) ? QStringLiteral("and") : QStringLiteral("where");
  if (!idLista.isEmpty()) {
    query.SQL << kotoszo + QStringLiteral(" id in (") + SQLAzonositoLista(idLista) + QStringLiteral(") ");
    kotoszo = QStringLiteral("and");
  }
  const bool masCsoportlista = alapNagy.contains(QLatin1String(" FROM CSOPORTOK ")) && !forrasTabla.trimmed().isEmpty() &&
                               !sajatTabla.trimmed().isEmpty() && !egyezik(forrasTabla, sajatTabla);
  if (!megtartasFeltetel.trimmed().isEmpty()) {
    // With no record to keep (both ids 0 or less), or a group list whose two tables differ,
    // deleted rows are simply left out.
    if (masCsoportlista || (forrasId <= 0 && sajatId <= 0)) {
      query.SQL << kotoszo + QStringLiteral(" torolt is null ");
    } else {
      QString feltetel = megtartasFeltetel;
      feltetel.replace(QStringLiteral("[paramforrastipus]"), forrasTabla.trimmed().isEmpty() ? sajatTabla : forrasTabla);
      // The source id wins over the own one: forrasId 0 and sajatId 12 put 12 here, 7 and 12 put
      // 7. The placeholders are matched case-sensitively.
      feltetel.replace(QStringLiteral("[paramid]"), QString::number(forrasId > 0 ? forrasId : sajatId));
      query.SQL << kotoszo + QStringLiteral(" ( (torolt is null) or (") + feltetel + QStringLiteral(") ) ");
    }
  }
  if (!rendezes.trimmed().isEmpty())
    query.SQL << rendezes + QLatin1Char(' ');
}

void TermekAzonositoKereses(const QString& szoveg, const QString& mezo, const QString& kulcsMezo, Lekerdezes& lista) {
  const QString keresett = szoveg.trimmed();
  // A prefix search starts from five characters; shorter texts leave the list where it stands.
  if (keresett.size() <= 4)
    return;
  Lekerdezes q(MainConnection);
  try {
    q.Open(QStringLiteral("select termekid from termek_azonositok where tipus=") +
           SQLIdezet(mezo.toUpper() == QLatin1String("TERMEKKOD") ? QStringLiteral("T") : QStringLiteral("C")) +
           QStringLiteral(" AND adat like '") + SQLSzovegElokeszites(keresett, true) +
           QStringLiteral("%' order by ADAT limit 1"));
    const QVariant termekId = q.Eof() ? QVariant() : q.Ertek(QStringLiteral("termekid"));
    q.Close();
    if (termekId.isValid())
      lista.Locate(kulcsMezo, termekId);
  } catch (const AdatbazisHiba& e) {
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

// Returns how many rows remain to choose from: 1 when exactly one of several equals the text
// ignoring case, with the cursor on it, otherwise the full count with the cursor on the first row.
// Of 5 rows, one match gives 1, two give 5. A list of 0 or 1 rows is not compared.
int PontosEgyezesKeresese(Lekerdezes& adatok, const QString& szoveg, const QString& oszlop) {
  const int sorok = adatok.RecordCount();
  if (sorok <= 1)
    return sorok;
  int egyezesek = 0;
  for (adatok.First(); !adatok.Eof(); adatok.Next())
    egyezesek += egyezik(adatok.AsString(oszlop), szoveg) ? 1 : 0;
  adatok.First();
  if (egyezesek != 1)
    return sorok;
  // No end check is needed, since the count above proved one match exists.
  while (!egyezik(adatok.AsString(oszlop), szoveg))
    adatok.Next();
  QCoreApplication::processEvents();
  return 1;
}

// Gives 1 for a matching adoszam, 2 for a matching euadoszam, 0 for none or a failed query. The
// match with the lowest id decides.
int AdoszamDuplikacioEllenorzes(Lekerdezes& query, const QString& adoszam, const QString& euAdoszam, int sajatId) {
  const QString ado = adoszamErtek(adoszam);
  const QString eu = adoszamErtek(euAdoszam);
  if (ado.isEmpty() && eu.isEmpty())
    return 0;
  QString sql = QStringLiteral("select id,adoszam,euadoszam from ugyfel where id>0 ");
  QVariantList ertekek;
  // A stored record is excluded, or it would be reported as its own duplicate.
  if (sajatId > 0) {
    sql += QStringLiteral("and id<>? ");
    ertekek << sajatId;
  }
  if (!ado.isEmpty() && !eu.isEmpty()) {
    sql += QStringLiteral("and (adoszam=? or euadoszam=?) ");
    ertekek << ado << eu;
  } else if (!ado.isEmpty()) {
    sql += QStringLiteral("and adoszam=? ");
    ertekek << ado;
  } else {
    sql += QStringLiteral("and euadoszam=? ");
    ertekek << eu;
  }
  try {
    query.Open(sql + QStringLiteral("order by id"), ertekek);
    int eredmeny = 0;
    if (!query.Eof()) {
      if (!ado.isEmpty() && egyezik(query.AsString(QStringLiteral("adoszam")), ado))
        eredmeny = 1;
      else if (!eu.isEmpty() && egyezik(query.AsString(QStringLiteral("euadoszam")), eu))
        eredmeny = 2;
    }
    query.Close();
    return eredmeny;
  } catch (const AdatbazisHiba& e) {
    query.Close();
    if (e.kapcsolatMegszakadt())
      throw;
    return 0;
  }
}

bool TermekAzonositokHasznalatban() {
  Lekerdezes q(MainConnection);
  try {
    q.Open(QStringLiteral("select id from termek_azonositok limit 1"));
    const bool van = !q.Eof();
    q.Close();
    return van;
  } catch (const AdatbazisHiba& e) {
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

// An unknown id gives an empty name; database errors go to the caller.
QString NyelvNevLekerdezes(int nyelvId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes from nyelvek where id=?"), {nyelvId});
  const QString nev = q.Eof() ? QString() : q.AsString(QStringLiteral("megnevezes"));
  q.Close();
  return nev;
}

void SQLLekerdezesNyitas(Lekerdezes& query, const QString& sql) {
  query.Close();
  query.SQL = QStringList{sql};
  query.Open();
}
