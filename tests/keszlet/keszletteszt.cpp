/*
 * Prepares a company database for stock tests and writes the rows they start from. SetUp opens the
 * company, then creates and empties the listed tables and adds a VAT rate; the helpers afterwards
 * insert through MainConnection and either return the new ID or take one from the caller.
 * Warehouses and products come first in a test, because item and order rows carry their IDs.
 * CegKapcsolat gives a second connection the way to the same company database.
 */
#include "tests/keszlet/keszletteszt.h"

#include "app/scriptform.h"
#include "platform/db/script.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Each name is used in two ways: as written after "CreateTable" to find the script, and in upper
// case to look the table up. The spelling here therefore has to match the script's name.
const QStringList kTablak{QStringLiteral("Beallitasok"),   QStringLiteral("Afakulcs"),
                          QStringLiteral("Raktar"),        QStringLiteral("Termek"),
                          QStringLiteral("Osszetevok"),    QStringLiteral("Biztetel"),
                          QStringLiteral("Megrendeles"),   QStringLiteral("MegrendelesTetel"),
                          QStringLiteral("SzMegrendeles"), QStringLiteral("SZMegrendelesTetel")};

}  // namespace

void KeszletTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  RendszerAdatbazis();
  Ceg(QStringLiteral("Keszlet Kft"));
  UresTablak(kTablak);
  // The truncation has just restarted the identity, so this is the first and sole VAT row; the
  // item and order rows below are written with AFAKOD 1.
  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values ('27', '27%', 27)"));
}

// A failed script ends this method through ASSERT_TRUE, which returns from here and not from the
// caller, so the tables after it stay as they were.
void KeszletTeszt::UresTablak(const QStringList& tablak) {
  TScriptForm scripts;
  for (const QString& tabla : tablak) {
    if (!TablaLetezik(MainConnection, tabla.toUpper()))
      ASSERT_TRUE(SQLScriptFuttatas(MainConnection, scripts.Script(QStringLiteral("CreateTable") + tabla), true))
          << tabla.toStdString();
    // Restarting the identity makes the IDs count from the beginning again, whatever earlier tests
    // inserted.
    Sql(MainConnection, QStringLiteral("truncate table ") + tabla + QStringLiteral(" restart identity"));
  }
}

// A hidden warehouse has TOROLT 'T'; a visible one gets a typed null, not an empty string.
int KeszletTeszt::Raktar(const QString& nev, bool rejtett) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into RAKTAR (MEGNEVEZES, TOROLT) values (?, ?) returning ID"),
         {nev, rejtett ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>())});
  return q.AsInteger(QStringLiteral("ID"));
}

int KeszletTeszt::Termek(const TermekAdatok& a) {
  const auto jelzo = [](bool b) {
    return b ? QVariant(QStringLiteral("T")) : QVariant(QMetaType::fromType<QString>());
  };
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral(
             "insert into TERMEK (MEGNEVEZES, MEE, NETTOAR, NETTOAR2, NETTOAR3, NETTOAR4, BRUTTOAR, "
             "BRUTTOAR2, BRUTTOAR3, BRUTTOAR4, KESZLETKEZELES, GYARISZAMOS, LOTKEZELES, SZAVATOSSAG, "
             "MINKESZLET, RMINKESZLET) values (?, 'db', 0, 0, 0, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?) returning ID"),
         {a.nev, jelzo(a.keszletkezeles), jelzo(a.gyariszamos), jelzo(a.lotkezeles), jelzo(a.szavatossagos),
          a.minKeszlet, a.raktarMinKeszlet});
  return q.AsInteger(QStringLiteral("ID"));
}

// The amounts derive from quantity and net price: with valtozas -4, no mennyiseg and ar 100,
// MENNYISEG is 4, KESZLETVALTOZAS -4, NETTO 400 and BRUTTO 508.
int KeszletTeszt::Mozgas(const Tetel& t) {
  // NaN stands for a quantity not given, so an explicit 0 or a negative quantity is kept as
  // written.
  const double mennyiseg = std::isnan(t.mennyiseg) ? std::abs(t.valtozas) : t.mennyiseg;
  const auto szoveg = [](const QString& s) {
    return s.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
  };
  Lekerdezes q(MainConnection);
  // The product ID is bound twice, for the column and for the name lookup; an ID without a product
  // row gives the name 'ismeretlen' instead of null. The table name is spliced in because SQL
  // can't bind an identifier.
  q.Open(QStringLiteral("insert into ") + t.tabla +
             QStringLiteral(" (FEJTIPUS, FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, KESZLETVALTOZAS, DATUM, "
                            "AFAKOD, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, BRUTTO, GYARISZAM, LOTAZONOSITO, "
                            "SZAVATOSSAGIDO) select ?, ?, ?, ?, coalesce((select MEGNEVEZES from TERMEK where ID = ?), "
                            "'ismeretlen'), 'db', ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ? returning ID"),
         {t.tipus, t.fejId, t.raktar, t.termek, t.termek, mennyiseg, t.valtozas, t.datum.startOfDay(), t.ar,
          t.ar * 1.27, t.ar * mennyiseg, t.ar * mennyiseg * 1.27, szoveg(t.gyariszam), szoveg(t.lot),
          t.szavatossag.isNull() ? QVariant(QMetaType::fromType<QDateTime>()) : QVariant(t.szavatossag.startOfDay())});
  return q.AsInteger(QStringLiteral("ID"));
}

// A temporary table belongs to its session, so two connections can each have one of the same name,
// but a second call with that name on one connection fails while the first table lives.
void KeszletTeszt::MunkaTabla(const QString& nev, const QString& kapcsolat) {
  Sql(kapcsolat, QStringLiteral("create temp table ") + nev +
                     QStringLiteral(" (like BIZTETEL including defaults including identity)"));
}

// The caller picks the ID, which also ties the line to the header through FEJID, so it must be
// unused. An order that doesn't reserve gets an empty string in FOGLALAS, not null.
void KeszletTeszt::Megrendeles(int id, int ugyfel, bool foglalas, int raktar, int termek, double mennyiseg) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into MEGRENDELES (ID, UGYFELID, UGYFELNEV, FIZMODKOD, SZALLMODKOD, KELT, "
                           "TIZEDESBEALLITASOK, DEVIZANEM, FOGLALAS) values (?, ?, 'Vevő', 1, 1, '2020-01-01', '2222', "
                           "'HUF', ?)"),
            {id, ugyfel, foglalas ? QVariant(QStringLiteral("T")) : QVariant(QStringLiteral(""))});
  q.ExecSQL(
      QStringLiteral("insert into MEGRENDELESTETEL (FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, AFAKOD) "
                     "values (?, ?, ?, 'x', 'db', ?, 1)"),
      {id, raktar, termek, mennyiseg});
}

// beerkezett is bound as it comes, so the caller passes a null variant for an order that hasn't
// arrived.
void KeszletTeszt::SzallitoiMegrendeles(int id, int ugyfel, const QDate& kelt, const QVariant& beerkezett, int raktar,
                                        int termek, double mennyiseg, double ar) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into SZMEGRENDELES (ID, UGYFELID, FIZMODKOD, SZALLMODKOD, KELT, BEERKEZETT, "
                           "TIZEDESBEALLITASOK, DEVIZANEM) values (?, ?, 1, 1, ?, ?, '2222', 'HUF')"),
            {id, ugyfel, kelt.startOfDay(), beerkezett});
  q.ExecSQL(
      QStringLiteral("insert into SZMEGRENDELESTETEL (FEJID, RAKTARID, TERMEKID, TERMEKNEV, MEE, MENNYISEG, AFAKOD, "
                     "ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO) values (?, ?, ?, 'x', 'db', ?, 1, ?, ?)"),
      {id, raktar, termek, mennyiseg, ar, ar * 1.27});
}

// The database name is read from the open main connection, so the company has to be open before
// this is called.
KapcsolatAdatok KeszletTeszt::CegKapcsolat() const {
  return KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, TesztSQLFelhasznalo(), TesztSQLJelszo(),
                                      Kapcsolat(MainConnection).databaseName());
}
