/*
 * Puts the rows an invoice is issued from into the test database, runs the loader on them and
 * reads back what it produced. SetUp comes first, because the partner and invoice builders use the
 * payment method id it finds. A test then chains the ids: a partner's id goes into an invoice, and
 * the header's id into its items. The load fills in the shared state object and calls the
 * production loader, after which the header and the working lines can be queried column by column.
 */
#include "tests/szamlabetoltes/szamlabetoltesteszt.h"

#include "common/beallitasok.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"

void SzamlaBetoltesTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  Foablak().FelhasznaloID = 1;
  // The first setting that cannot be written ends SetUp here, and Google Test then skips the test
  // body.
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, {"CEG_IRSZ", "1111"},
                                     {"CEG_VAROS", "Budapest"}, {"CEG_ADOSZAM", "12345678-2-41"}})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
  // The base currency is the company's "Ft" (id 1).
  Sql(MainConnection, QStringLiteral("insert into DEVIZANEM (MEGNEVEZES, TIZEDESEAR, TIZEDESRESZ, TIZEDESVEG) "
                                     "values ('EUR', 2, 2, 2)"));
  Urites({QStringLiteral("UGYFEL"), QStringLiteral("SZAMLA"), QStringLiteral("BIZTETEL"), QStringLiteral("CIMBONTAS"),
          QStringLiteral("TERMEKDIJ_SZAMLA"), QStringLiteral("SZALLITOLEVEL"), QStringLiteral("MUNKALAP")});
  // The lowest id wins if several methods have an 8-day term, so the choice is the same on every
  // run.
  atutalas = SqlSzam(MainConnection, QStringLiteral("select ID from FIZMOD where ESEDEKESSEG = 8 order by ID limit 1"));
  ASSERT_GT(atutalas, 0);
}

// Gives the row just inserted only while ids grow; a row added with a lower explicit ID would not
// be the one returned.
int SzamlaBetoltesTeszt::UtolsoID(const QString& tabla) {
  return SqlSzam(MainConnection, QStringLiteral("select max(ID) from ") + tabla);
}

int SzamlaBetoltesTeszt::Partner(const QString& nev, const QVariantMap& oszlopok) {
  QVariantMap sor{{QStringLiteral("SZLANEV"), nev},          {QStringLiteral("SZLAORSZAG"), QStringLiteral("Magyarország")},
                  {QStringLiteral("SZLAIRSZ"), QStringLiteral("6720")}, {QStringLiteral("SZLAVAROS"), QStringLiteral("Szeged")},
                  {QStringLiteral("SZLACIM"), QStringLiteral("Kárász utca 1.")}, {QStringLiteral("FIZMODKOD"), atutalas}};
  // Inserting a map overwrites equal keys, so the caller's columns must be merged after the
  // defaults.
  sor.insert(oszlopok);
  Sor(QStringLiteral("UGYFEL"), sor);
  return UtolsoID(QStringLiteral("UGYFEL"));
}

// The id is computed before the insert because the invoice number and serial are built from it: id
// 5 gives "SZ2026/5". Passing another ID in the columns would make the returned value wrong. The
// due date is fixed at 10 February 2026, 8 days after the issue date, and does not follow an
// overridden KELT or FIZMODKOD.
int SzamlaBetoltesTeszt::Szamla(int ugyfel, const QVariantMap& oszlopok) {
  const int id = UtolsoID(QStringLiteral("SZAMLA")) + 1;
  const QDateTime kelt = QDate(2026, 2, 2).startOfDay();
  QVariantMap sor{{QStringLiteral("ID"), id},
                  {QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ2026/%1").arg(id)},
                  {QStringLiteral("SZAMLAEV"), 2026},
                  {QStringLiteral("SZAMLASORSZAM"), id},
                  {QStringLiteral("UGYFELID"), ugyfel},
                  {QStringLiteral("UGYFELNEV"), QStringLiteral("Vevő")},
                  {QStringLiteral("FIZMODKOD"), atutalas},
                  {QStringLiteral("KELT"), kelt},
                  {QStringLiteral("TELJESITES"), kelt},
                  {QStringLiteral("ESEDEKESSEG"), kelt.addDays(8)},
                  {QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("2000")},
                  {QStringLiteral("NYELVELSO"), 1},
                  {QStringLiteral("NYELVMASOD"), 1},
                  {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                  {QStringLiteral("KESZLETKEZELES"), QStringLiteral("T")}};
  sor.insert(oszlopok);
  Sor(QStringLiteral("SZAMLA"), sor);
  return id;
}

// Amounts are derived from the net unit price: 2 pieces at 1000 give net 2000, VAT 540 and gross
// 2540, with a gross unit price of 1270. Overridden columns are not carried over to the others, so
// a test changing the VAT rate must also give the matching amounts.
int SzamlaBetoltesTeszt::Tetel(const QString& fejTipus, int fejId, const QString& termek, double mennyiseg,
                               double egysegar, const QVariantMap& oszlopok) {
  QVariantMap sor{{QStringLiteral("FEJTIPUS"), fejTipus},
                  {QStringLiteral("FEJID"), fejId},
                  {QStringLiteral("RAKTARID"), 1},
                  {QStringLiteral("TERMEKNEV"), termek},
                  {QStringLiteral("MEE"), QStringLiteral("db")},
                  {QStringLiteral("MENNYISEG"), mennyiseg},
                  {QStringLiteral("EGYSEGARNETTO"), egysegar},
                  {QStringLiteral("EGYSEGARBRUTTO"), egysegar * 1.27},
                  {QStringLiteral("NETTO"), egysegar * mennyiseg},
                  {QStringLiteral("AFA"), egysegar * mennyiseg * 0.27},
                  {QStringLiteral("BRUTTO"), egysegar * mennyiseg * 1.27},
                  {QStringLiteral("AFAKOD"), SqlSzam(MainConnection, QStringLiteral("select ID from AFAKULCS where KULCS = 27 limit 1"))},
                  {QStringLiteral("DATUM"), QDate(2026, 2, 2).startOfDay()}};
  sor.insert(oszlopok);
  Sor(QStringLiteral("BIZTETEL"), sor);
  return UtolsoID(QStringLiteral("BIZTETEL"));
}

bool SzamlaBetoltesTeszt::Betolt(int forrasId, const QString& forrasTipus, const QString& lista, quint8 mod) {
  const bool ok = BetoltesKiserlet(forrasId, forrasTipus, lista, mod);
  // The messages collected by the test interface become the failure text. The failure is not
  // fatal, so the caller still gets false and can stop with ASSERT_TRUE.
  if (!ok)
    ADD_FAILURE() << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  return ok;
}

bool SzamlaBetoltesTeszt::BetoltesKiserlet(int forrasId, const QString& forrasTipus, const QString& lista,
                                           quint8 mod) {
  // All four fields are written on every call, so omitted arguments also reset what an earlier
  // load left in them.
  a.ForrasID = forrasId;
  a.ForrasTipus = forrasTipus;
  a.ForrasIDLista = lista;
  a.KiallitasMod = mod;
  return SzamlaAdatokBetoltese(a);
}

QVariant SzamlaBetoltesTeszt::Fej(const QString& oszlop) { return SzamlaFejErtek(oszlop); }

QVariantList SzamlaBetoltesTeszt::Tetelek(const QString& oszlop) {
  QVariantList ertekek;
  Lekerdezes q(MainConnection);
  // The fixed alias lets the loop read the value by one name, even when the caller passes an SQL
  // expression. With no working lines the list is empty.
  q.Open(QStringLiteral("select ") + oszlop + QStringLiteral(" as e from tempszamlatetel order by ID"));
  for (; !q.Eof(); q.Next())
    ertekek << q.Ertek(QStringLiteral("e"));
  return ertekek;
}
