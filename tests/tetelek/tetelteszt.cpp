#include "tests/tetelek/tetelteszt.h"

#include "common/beallitasok.h"
#include "session/adatmodul.h"

namespace {

const QStringList kTablak{QStringLiteral("Devizanem"),        QStringLiteral("Ugyfel_Egyedikedv"),
                          QStringLiteral("Gyartasbizonylat"), QStringLiteral("Cimbontas"),
                          QStringLiteral("Szamla"),           QStringLiteral("Bevetbizonylat")};

}  // namespace

void TetelTeszt::SetUp() {
  KeszletTeszt::SetUp();
  UresTablak(kTablak);
  Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES, TIZEDESEAR, TIZEDESRESZ, TIZEDESVEG) "
                                     "values ('HUF', 0, 0, 0), ('EUR', 2, 2, 2), ('USD', 2, 2, 2)"));
}

int TetelTeszt::AfasTermek(const QString& nev, const QString& beallitas) {
  const int id = Termek({.nev = nev});
  Sql(MainConnection, QStringLiteral("update TERMEK set AFAKOD = 1") +
                          (beallitas.isEmpty() ? QString() : QStringLiteral(", ") + beallitas) +
                          QStringLiteral(" where ID = ") + QString::number(id));
  return id;
}

void TetelTeszt::Szamla(int id, int ugyfel, const QDate& kelt, const QString& tipusinfo, const QString& devizanem,
                        const QString& tizedesek, const QString& keszletkezeles) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into SZAMLA (ID, SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, "
                              "UGYFELID, UGYFELNEV, UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, "
                              "TIZEDESBEALLITASOK, NYELVELSO, NYELVMASOD, DEVIZANEM, TIPUSINFO, KESZLETKEZELES) values "
                              "(?, ?, 2024, ?, 'Kiállító', '', ?, 'Vevő', '', 1, 'Készpénz', ?, ?, ?, ?, 0, 0, ?, ?, ?)"),
               {id, QStringLiteral("SZ2024/%1").arg(id), id, ugyfel, kelt.startOfDay(), kelt.startOfDay(),
                kelt.startOfDay(), tizedesek, devizanem, tipusinfo, keszletkezeles});
}

void TetelTeszt::Beallitas(const QString& kulcs, const QString& ertek) {
  ASSERT_TRUE(BeallitasIr(kulcs, ertek));
}

QVariant TetelTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

double TetelTeszt::Szam(const QString& sql, const QVariantList& ertekek) {
  return Ertek(sql, ertekek).toDouble();
}
