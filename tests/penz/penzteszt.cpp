/*
 * Prepares the money tables and the main currency for a test, and writes and reads rows through
 * MainConnection. The inserting helpers go through Beszuras, which reports a database error as a
 * test failure instead of letting the exception out. Konyv reads back the vouchers that
 * Utalvanysor writes, since both use PVAGYB 'P'.
 */
#include "tests/penz/penzteszt.h"

#include "session/foablakadatok.h"

void PenzTeszt::SetUp() {
  CegTeszt::SetUp();
  Urites({QStringLiteral("PENZMOZGASOK"), QStringLiteral("SZAMLA"), QStringLiteral("BEJOVOSZAMLA")});
  Foablak().FoDevizanem = QStringLiteral("Ft");
  Foablak().FoDevizaVegTizedes = 0;
}

int PenzTeszt::Beszuras(const QString& tabla, const QVariantMap& ertekek, const QString& mintaTabla) {
  QVariantMap sor;
  for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
    sor.insert(it.key().toUpper(), it.value());
  try {
    const QString minta = mintaTabla.isEmpty() ? tabla : mintaTabla;
    // BeszurasSQL builds the statement for the sample table, and its opening is cut off by length
    // to put the real table's name there. For SZAMLA that is 12 + 6 = 18 characters, so the
    // generated text must begin exactly so.
    const QString sql = QStringLiteral("insert into ") + tabla +
                        BeszurasSQL(minta, sor).mid(QStringLiteral("insert into ").size() + minta.size()) +
                        QStringLiteral(" returning ID");
    Lekerdezes q(MainConnection);
    // The values go in the map's key order, so the placeholders must follow the same order.
    q.Open(sql, sor.values());
    return q.AsInteger(QStringLiteral("ID"));
  } catch (const AdatbazisHiba& e) {
    ADD_FAILURE() << tabla.toStdString() << ": " << e.what();
    return 0;
  }
}

int PenzTeszt::Utalvanysor(const QDate& datum, int sorszam, const QString& deviza, double bevetel) {
  return Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("P")},
                                                   {QStringLiteral("DEVIZANEM"), deviza},
                                                   {QStringLiteral("DATUM"), datum},
                                                   {QStringLiteral("SORSZAM"), sorszam},
                                                   {QStringLiteral("BEVETEL"), bevetel}});
}

std::vector<Utalvany> PenzTeszt::Konyv(const QString& deviza) {
  std::vector<Utalvany> konyv;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select DATUM, SORSZAM from PENZMOZGASOK where PVAGYB = 'P' and DEVIZANEM = ? "
                        "order by DATUM, SORSZAM"),
         {deviza});
  for (; !q.Eof(); q.Next())
    konyv.push_back({q.AsDateTime(QStringLiteral("DATUM")).date(), q.AsInteger(QStringLiteral("SORSZAM"))});
  return konyv;
}

int PenzTeszt::Buildno(int penzmozgasId) {
  return SqlSzam(MainConnection, QStringLiteral("select BUILDNO from PENZMOZGASOK where ID = %1").arg(penzmozgasId));
}
