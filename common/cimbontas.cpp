/*
 * Creates, edits, clears and copies the address row holding a document's issuer and customer
 * parts, and picks the forint label from the countries in it. An edit travels as a map of
 * upper-case column names: the row is read into it, turned into the window's data, and the edited
 * parts are written back by an update. The window is reached through a function that another
 * subsystem installs. Saving a document copies the row from its working table into CIMBONTAS.
 * Where database errors are caught, a lost connection is still thrown on.
 */
#include "common/cimbontas.h"

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"

namespace {

const QStringList kKiallitoOszlopok{
    QStringLiteral("KIALLADATOK"),    QStringLiteral("KIALL_ORSZAG"),    QStringLiteral("KIALL_IRSZ"),
    QStringLiteral("KIALL_VAROS"),    QStringLiteral("KIALL_UTCA"),      QStringLiteral("KIALL_ADOSZAM"),
    QStringLiteral("KIALL_EUADOSZAM"), QStringLiteral("KIALL_EGYEBFENT"), QStringLiteral("KIALL_EGYEBLENT")};
const QStringList kVevoOszlopok{QStringLiteral("VEVOADATOK"),   QStringLiteral("VEVO_ORSZAG"),
                                QStringLiteral("VEVO_IRSZ"),    QStringLiteral("VEVO_VAROS"),
                                QStringLiteral("VEVO_UTCA"),    QStringLiteral("VEVO_ADOSZAM"),
                                QStringLiteral("VEVO_EUADOSZAM"), QStringLiteral("VEVO_EGYEBLENT")};

QString kulcsFeltetel() { return QStringLiteral(" where FEJID = ? and FEJTIPUS = ?"); }

// Writes the columns of the record into the document's address row; false
// when the row is missing.
bool rekordIras(const TCimbontasSor& sor, const QVariantMap& rekord) {
  // The map keys become column names in the statement and the values are bound in the same order,
  // followed by FEJID and FEJTIPUS as the key condition expects. The record must not be empty, or
  // the set list would be empty too.
  QStringList beallitasok;
  QVariantList ertekek;
  for (auto it = rekord.begin(); it != rekord.end(); ++it) {
    beallitasok << it.key() + QStringLiteral(" = ?");
    ertekek << it.value();
  }
  ertekek << sor.fejId << sor.fejTipus;
  return Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ") + MunkaTablaNev(sor.tabla) +
                                              QStringLiteral(" set ") + beallitasok.join(QStringLiteral(", ")) +
                                              kulcsFeltetel(),
                                          ertekek) > 0;
}

// The document's address row, upper-case column names; empty when missing.
QVariantMap rekordOlvasas(const TCimbontasSor& sor) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + MunkaTablaNev(sor.tabla) + kulcsFeltetel(), {sor.fejId, sor.fejTipus});
  QVariantMap rekord;
  if (!q.Eof()) {
    const QSqlRecord r = q.Rekord();
    // Upper-case keys let the later lookups work whatever case the driver reports.
    for (int i = 0; i < r.count(); ++i)
      rekord.insert(r.fieldName(i).toUpper(), q.Ertek(r.fieldName(i)));
  }
  q.Close();
  return rekord;
}

bool cimAblak(TCimAblakAdatok& adatok) {
  const auto& fv = CimbontasSzolgaltatasok().CimModositas;
  // A window that is not installed acts like a cancelled one.
  return fv && fv(adatok);
}

TCimAblakAdatok ablakAdatok(const QString& fajta, int partnerId, const QVariantMap& rekord) {
  const QString p = fajta == QLatin1String("V") ? QStringLiteral("VEVO_") : QStringLiteral("KIALL_");
  // A column absent from the record gives an empty text, so an empty record opens the window
  // blank.
  const auto resz = [&](const char* nev) { return rekord.value(p + QLatin1String(nev)).toString(); };
  TCimAblakAdatok a{fajta, partnerId, resz("ORSZAG"), resz("IRSZ"), resz("VAROS"), resz("UTCA"), resz("ADOSZAM"),
                    resz("EUADOSZAM"), QString(), resz("EGYEBLENT")};
  if (fajta != QLatin1String("V"))
    a.fent = resz("EGYEBFENT");
  return a;
}

// The edited parts as columns of the record.
QVariantMap ablakReszek(const TCimAblakAdatok& a) {
  const bool vevo = a.fajta == QLatin1String("V");
  const QString p = vevo ? QStringLiteral("VEVO_") : QStringLiteral("KIALL_");
  QVariantMap reszek{{p + QStringLiteral("ORSZAG"), a.orszag},       {p + QStringLiteral("IRSZ"), a.irsz},
                     {p + QStringLiteral("VAROS"), a.varos},         {p + QStringLiteral("UTCA"), a.utca},
                     {p + QStringLiteral("ADOSZAM"), a.adoszam},     {p + QStringLiteral("EUADOSZAM"), a.euAdoszam},
                     {p + QStringLiteral("EGYEBLENT"), a.lent}};
  // The T marks the customer's parts as present, which a later edit checks. For the issuer,
  // KIALLADATOK and KPROFILID are not among the written columns and keep their values.
  if (vevo)
    reszek.insert(QStringLiteral("VEVOADATOK"), QStringLiteral("T"));
  else
    reszek.insert(QStringLiteral("KIALL_EGYEBFENT"), a.fent);
  return reszek;
}

}  // namespace

TCimbontasSzolgaltatasok& CimbontasSzolgaltatasok() {
  static TCimbontasSzolgaltatasok s;
  return s;
}

void CimbontasSorLetrehozas(Lekerdezes& q, const TCimbontasSor& sor, bool csendes) {
  const QString tabla = MunkaTablaNev(sor.tabla);
  try {
    // The rows are not filtered by key: any row found is taken as the document's, so the table has
    // to belong to one document. After an insert the query is opened again to stand on the new
    // row.
    q.Open(QStringLiteral("select * from ") + tabla);
    if (!q.Eof())
      return;
    q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (KPROFILID, FEJTIPUS, FEJID) values (0, ?, ?)"),
              {sor.fejTipus, sor.fejId});
    q.Open(QStringLiteral("select * from ") + tabla);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    q.Close();
    if (!csendes)
      FigyelmeztetoUzenet(QStringLiteral("A címbontás funkció ennél a bizonylatnál nem elérhető!"));
  }
}

bool CimbontasTorles(const TCimbontasSor& sor, const QString& fajta) {
  QVariantMap ures;
  // Each test excludes only the other kind, so an empty kind passes both and clears the two blocks
  // in one update. KPROFILID goes to 0, while the other columns become null.
  if (fajta != QLatin1String("V")) {
    ures.insert(QStringLiteral("KPROFILID"), 0);
    for (const QString& oszlop : kKiallitoOszlopok)
      ures.insert(oszlop, QVariant());
  }
  if (fajta != QLatin1String("K"))
    for (const QString& oszlop : kVevoOszlopok)
      ures.insert(oszlop, QVariant());
  try {
    if (rekordIras(sor, ures))
      return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  FigyelmeztetoUzenet(QStringLiteral("A címbontás adatok törlése nem sikerült!"));
  return false;
}

bool CimbontasSzerkesztes(const QString& fajta, QVariantMap& rekord, int partnerId, const QString& ugyfelAdatok,
                          const TCimbontasSor* sor) {
  const QString frissitesHiba = QStringLiteral("A címadatok frissítése nem sikerült, próbálja újra!");
  try {
    // Reading replaces the caller's record, so the edit starts from what is stored. A missing row
    // gives an empty record, and the write further down then fails with the warning.
    if (sor)
      rekord = rekordOlvasas(*sor);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(frissitesHiba);
    return false;
  }
  // An empty customer text passes even without the T mark, since there is no typed text that the
  // new parts could contradict.
  if (fajta == QLatin1String("V") && rekord.value(QStringLiteral("VEVOADATOK")).toString() != QLatin1String("T") &&
      !ugyfelAdatok.trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("A címszerkesztés nem elérhető, mert ezt a címzést a program egy olyan korábbi "
                                       "verziójával készítette, ami nem tartalmazta ezt a funkciót!\r\n"
                                       "A funkció használatához kattintson a Keresés gombra és válassza ki újra az "
                                       "ügyfelet!"));
    return false;
  }
  if (AblakHatterbenNyitva({QStringLiteral("CimModositasCommonForm")}))
    return false;
  TCimAblakAdatok adatok = ablakAdatok(fajta, partnerId, rekord);
  if (!cimAblak(adatok))
    return false;
  const QVariantMap reszek = ablakReszek(adatok);
  try {
    if (sor && !rekordIras(*sor, reszek)) {
      FigyelmeztetoUzenet(frissitesHiba);
      return false;
    }
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(frissitesHiba);
    return false;
  }
  // Merged only after the write succeeded, so a failed write does not put the edited parts into
  // the record. Columns outside the edited block keep their values.
  rekord.insert(reszek);
  return true;
}

QString IntelligensHUFFormatum(const QString& devizanem, const QString& tabla, const QString& fejTipus, int fejId) {
  // An absent setting counts as switched on.
  if (!DevizanemForint(devizanem) ||
      BeallitasOlvas(QStringLiteral("Intelligens HUF formátum"), QStringLiteral("1")) != QLatin1String("1"))
    return devizanem;
  Lekerdezes q(MainConnection);
  QString felirat = devizanem;
  try {
    // For #tempszamla, MunkaTablaNev maps the prefix, cimbontas is appended, and that table is
    // read without a key. Otherwise the saved row is looked up by type and id.
    if (tabla.startsWith(QLatin1Char('#')))
      q.Open(QStringLiteral("select kiall_orszag, vevo_orszag from ") + MunkaTablaNev(tabla) +
             QStringLiteral("cimbontas"));
    else
      q.Open(QStringLiteral("select kiall_orszag, vevo_orszag from cimbontas where fejtipus = ? and fejid = ?"),
             {fejTipus, fejId});
    // Two Hungarian addresses give Ft, while a customer in Ausztria gives HUF. Without a row, or
    // after a query error other than a lost connection, the currency is returned as it came.
    if (!q.Eof())
      felirat = MagyarorszagE(q.AsString(QStringLiteral("KIALL_ORSZAG"))) &&
                        MagyarorszagE(q.AsString(QStringLiteral("VEVO_ORSZAG")))
                    ? QStringLiteral("Ft")
                    : QStringLiteral("HUF");
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  q.Close();
  return felirat;
}

void CimbontasMentes(Lekerdezes& q, int fejId, const QString& fejTipus, const QString& munkaTabla) {
  // One list serves both the insert and the select, so the order of their columns cannot differ.
  static const QString oszlopok = QStringLiteral(
      "KIALLADATOK, KPROFILID, VEVOADATOK, KIALL_ORSZAG, KIALL_IRSZ, KIALL_VAROS, KIALL_UTCA, KIALL_ADOSZAM, "
      "KIALL_EUADOSZAM, KIALL_CSOPADOSZAM, KIALL_EGYEBFENT, KIALL_EGYEBLENT, VEVO_ORSZAG, VEVO_IRSZ, VEVO_VAROS, "
      "VEVO_UTCA, VEVO_ADOSZAM, VEVO_EUADOSZAM, VEVO_CSOPADOSZAM, VEVO_EGYEBFENT, VEVO_EGYEBLENT");
  // The key comes from the arguments, not from the working row. An empty working table inserts
  // nothing and raises no error, while a database error goes to the caller.
  q.ExecSQL(QStringLiteral("insert into CIMBONTAS (FEJID, FEJTIPUS, ") + oszlopok + QStringLiteral(") select ?, ?, ") +
                oszlopok + QStringLiteral(" from ") + MunkaTablaNev(munkaTabla) + QStringLiteral(" limit 1"),
            {fejId, fejTipus});
}
