#include "common/beallitasok.h"

#include "app/adatmodul.h"
#include "common/szamok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/uzenetek.h"

namespace {

// CommonQuery on another connection for one statement; back on
// MainConnection afterwards, whatever happens.
class KapcsolatValtas {
 public:
  explicit KapcsolatValtas(const QString& kapcsolat) : m_q(DataModule1->CommonQuery) { m_q.setKapcsolat(kapcsolat); }
  ~KapcsolatValtas() { m_q.setKapcsolat(MainConnection); }
  KapcsolatValtas(const KapcsolatValtas&) = delete;
  KapcsolatValtas& operator=(const KapcsolatValtas&) = delete;
  Lekerdezes& q() { return m_q; }

 private:
  Lekerdezes& m_q;
};

bool vanSor(const QString& kapcsolat, const QString& sql, const QVariantList& ertekek) {
  KapcsolatValtas v(kapcsolat);
  v.q().Open(sql, ertekek);
  return !v.q().Eof();
}

}  // namespace

QString BeallitasOlvas(const QString& kulcs, const QString& alap) {
  return BeallitasOlvas(DataModule1->CommonQuery, kulcs, alap);
}

QString BeallitasOlvas(Lekerdezes& q, const QString& kulcs, const QString& alap) {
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
    FigyelmeztetoUzenet(QStringLiteral("A beállítást (") + kulcs + QStringLiteral(") nem sikerült elmenteni!"));
    return false;
  }
}

QString BeallitasKeresesAdathalmazban(Lekerdezes& adatok, const QString& kulcs, const QString& alap) {
  return adatok.Locate(QStringLiteral("CIM"), kulcs) ? adatok.AsString(QStringLiteral("ERTEK")) : alap;
}

bool RekordLetezik(const QString& kapcsolat, int id, const QString& tabla, const QString& oszlop) {
  if (id == 0)
    return false;
  return vanSor(kapcsolat,
                QStringLiteral("select ") + oszlop + QStringLiteral(" from ") + tabla + QStringLiteral(" where ") +
                    oszlop + QStringLiteral(" = ? limit 1"),
                {id});
}

bool RekordLetezikSzoveg(const QString& kapcsolat, const QString& ertek, const QString& tabla, const QString& oszlop) {
  return vanSor(kapcsolat,
                QStringLiteral("select ") + oszlop + QStringLiteral(" from ") + tabla + QStringLiteral(" where ") +
                    oszlop + QStringLiteral(" = ? limit 1"),
                {ertek});
}

bool ErtekHasznalatban(const QString& kapcsolat, const QString& tablak, const QString& oszlop, const QString& ertek,
                       bool /*idezojel*/) {
  QStringList sorok;
  QVariantList ertekek;
  for (const QString& tabla : tablak.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    sorok << QStringLiteral("select 1 from ") + tabla.trimmed() + QStringLiteral(" where ") + oszlop +
                 QStringLiteral(" = ?");
    ertekek << ertek;
  }
  if (sorok.isEmpty())
    return false;
  return vanSor(kapcsolat, sorok.join(QStringLiteral(" union all ")) + QStringLiteral(" limit 1"), ertekek);
}

int RekordSzam(const QString& kapcsolat, const QString& oszlop, const QString& tabla, const QString& feltetel) {
  QString sql = QStringLiteral("select count(") + oszlop + QStringLiteral(") as temprecordszam from ") + tabla +
                QLatin1Char(' ');
  if (!feltetel.trimmed().isEmpty())
    sql += QStringLiteral("\nwhere ") + feltetel;
  KapcsolatValtas v(kapcsolat);
  v.q().Open(sql);
  return v.q().AsInteger(QStringLiteral("temprecordszam"));
}

int BuildnoLekerdezes(const QString& kapcsolat, int id, const QString& tabla) {
  KapcsolatValtas v(kapcsolat);
  Lekerdezes& q = v.q();
  if (tabla.toUpper() == QLatin1String("BEALLITASOK")) {
    q.Open(QStringLiteral("select ERTEK as buildno from BEALLITASOK where CIM = 'Build'"));
    return q.Eof() ? -1 : EgeszSzamSzovegbol(q.AsString(QStringLiteral("buildno")));
  }
  q.Open(QStringLiteral("select BUILDNO from ") + tabla + QStringLiteral(" where ID = ?"), {id});
  return q.Eof() ? -1 : q.AsInteger(QStringLiteral("BUILDNO"));
}

void TempTablaTorles(const QString& kapcsolat, const QString& tabla) {
  if (tabla.trimmed().isEmpty())
    return;
  Lekerdezes(kapcsolat).ExecSQL(TempTablaTorlesSQL(tabla));
}
