#include "common/beallitasok.h"

#include "app/adatmodul.h"

QString BeallitasOlvas(const QString& kulcs, const QString& alap) {
  Lekerdezes& q = DataModule1->CommonQuery;
  q.Open(QStringLiteral("select ERTEK from BEALLITASOK where CIM = ?"), {kulcs});
  const QString ertek = q.Eof() ? alap : q.AsString(QStringLiteral("ERTEK"));
  q.Close();
  return ertek;
}

bool BeallitasIr(const QString& kulcs, const QString& ertek) {
  try {
    DataModule1->CommonQuery.ExecSQL(
        QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values (?, ?) "
                       "on conflict (CIM) do update set ERTEK = excluded.ERTEK"),
        {kulcs, ertek});
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

int RekordSzam(const QString& kapcsolat, const QString& oszlop, const QString& tabla, const QString& feltetel) {
  Lekerdezes& q = DataModule1->CommonQuery;
  QString sql = QStringLiteral("select count(") + oszlop + QStringLiteral(") as temprecordszam from ") + tabla +
                QLatin1Char(' ');
  if (!feltetel.trimmed().isEmpty())
    sql += QStringLiteral("\nwhere ") + feltetel;
  q.setKapcsolat(kapcsolat);
  int count = 0;
  try {
    q.Open(sql);
    count = q.AsInteger(QStringLiteral("temprecordszam"));
  } catch (...) {
    q.setKapcsolat(MainConnection);
    throw;
  }
  q.setKapcsolat(MainConnection);
  return count;
}
