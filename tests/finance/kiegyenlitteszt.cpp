/*
 * Fixture that inserts invoices directly into SZAMLA and BEJOVOSZAMLA, saves settlements through
 * KiegyenlitesMentes and checks the outcome with plain SQL. An invoice id goes into Uj, the record
 * from Uj into Mentes, and the id Mentes returns into Mezo; Allapot takes the invoice id instead.
 * To edit a saved settlement, Beolvasas comes first, since it fills the id and previous values
 * that Uj leaves unset.
 */
#include "tests/finance/kiegyenlitteszt.h"

#include "platform/db/lekerdezes.h"

void KiegyenlitTeszt::SetUp() {
  PenzTeszt::SetUp();
  Urites({QStringLiteral("UGYFEL")});
}

int KiegyenlitTeszt::Szamla(const QString& deviza, double brutto, double fizetendo, int fizmod, const QDate& kelt) {
  // The counter is shared with BejovoSzamla and raised before use: a first invoice here is
  // SZ2024/1, an incoming one after it B-2. The 2024 is fixed text, whatever kelt says.
  return Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ2024/%1").arg(++szamlak)},
                                             {QStringLiteral("UGYFELID"), 5},
                                             {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő Kft.")},
                                             {QStringLiteral("DEVIZANEM"), deviza},
                                             {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2222")},
                                             {QStringLiteral("BRUTTO"), brutto},
                                             {QStringLiteral("FIZETENDO"), fizetendo},
                                             {QStringLiteral("FIZMODKOD"), fizmod},
                                             {QStringLiteral("KELT"), kelt}});
}

int KiegyenlitTeszt::BejovoSzamla(const QString& deviza, double fizetendo) {
  // A new partner row is added per call, so two incoming invoices have different UGYFELID values
  // under the same name.
  const int ugyfel = Beszuras(QStringLiteral("UGYFEL"), {{QStringLiteral("SZLANEV"), QStringLiteral("Szállító Zrt.")}});
  return Beszuras(QStringLiteral("BEJOVOSZAMLA"),
                  {{QStringLiteral("SZAMLASZAM"), QStringLiteral("B-%1").arg(++szamlak)},
                   {QStringLiteral("UGYFELID"), ugyfel},
                   {QStringLiteral("DEVIZANEM"), deviza},
                   {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2222")},
                   {QStringLiteral("BRUTTO"), fizetendo},
                   {QStringLiteral("FIZETENDO"), fizetendo},
                   {QStringLiteral("FIZMODKOD"), 2},
                   {QStringLiteral("KELT"), QDate(2024, 3, 1)}});
}

TKiegyenlitesAdatok KiegyenlitTeszt::Uj(const QString& irany, int szamlaId, const QString& deviza, double osszeg,
                                        bool penztar, const QDate& datum) {
  TKiegyenlitesAdatok a;
  a.Irany = irany;
  a.SzamlaID = szamlaId;
  a.Devizanem = deviza;
  a.Osszeg = osszeg;
  a.Hazipenztar = penztar;
  a.Datum = datum;
  a.Szoveg = QStringLiteral("kiegyenlítés");
  return a;
}

TKiegyenlitesAdatok KiegyenlitTeszt::Beolvasas(int id, const QString& irany, int szamlaId, const QString& deviza) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from penzmozgasok where id=?"), {id});
  // Direction, invoice and currency come from the caller, not from the row, and Szoveg is again
  // the fixed text of Uj. A pvagyb other than "P" reads as not petty cash.
  TKiegyenlitesAdatok a = Uj(irany, szamlaId, deviza, q.AsFloat(QStringLiteral("osszeg1")),
                             q.AsString(QStringLiteral("pvagyb")) == QLatin1String("P"),
                             q.AsDateTime(QStringLiteral("datum")).date());
  a.ID = id;
  // Keeps the stored date and cash flag apart, so a test may change Datum or Hazipenztar and the
  // record still carries the old ones.
  a.RegiDatum = a.Datum;
  a.RegiSorszam = q.AsInteger(QStringLiteral("sorszam"));
  a.RegiHazipenztar = a.Hazipenztar;
  a.Buildno = q.AsInteger(QStringLiteral("buildno"));
  return a;
}

int KiegyenlitTeszt::Mentes(const TKiegyenlitesAdatok& a) {
  QString hiba;
  const int id = KiegyenlitesMentes(a, hiba);
  // A failed save is reported with its message, but the test runs on with id 0.
  EXPECT_NE(id, 0) << hiba.toStdString();
  return id;
}

QString KiegyenlitTeszt::Mezo(int id, const QString& mezo) {
  Lekerdezes q(MainConnection);
  // A column name cannot be a bound parameter, so it is joined into the statement and must be a
  // literal from the test. A missing row gives "<nincs>", distinct from an empty value.
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral("::text as ertek from penzmozgasok where id=?"), {id});
  return q.Eof() ? QStringLiteral("<nincs>") : q.AsString(QStringLiteral("ertek"));
}

std::pair<double, QString> KiegyenlitTeszt::Allapot(int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select kiegyenlitve, kiegyenlites from szamla where id=?"), {szamlaId});
  return {q.AsFloat(QStringLiteral("kiegyenlitve")),
          q.IsNull(QStringLiteral("kiegyenlites"))
              ? QString()
              : q.AsDateTime(QStringLiteral("kiegyenlites")).date().toString(Qt::ISODate)};
}
