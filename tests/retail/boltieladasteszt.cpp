/*
 * Resets a company database to a known state before each test and builds counter sales through the
 * program's own load and save functions. SetUp empties the tables, then seeds settings, partners,
 * products, stock and the session globals. A sale runs through Betoltes, Tetel and Mentes in that
 * order, and UjNyugta chains the three. The SQL helpers share MainConnection, so a test sees the
 * rows that a save has left there.
 */
#include "tests/retail/boltieladasteszt.h"

#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

void BoltieladasTeszt::SetUp() {
  CegTeszt::SetUp();
  Ui().torles();
  Urites({QStringLiteral("biztetel"), QStringLiteral("keszletegyenleg"), QStringLiteral("szamla"),
          QStringLiteral("cimbontas"), QStringLiteral("penzmozgasok"), QStringLiteral("bizonylattomb"),
          QStringLiteral("szallitoiprofil"), QStringLiteral("arajanlat"), QStringLiteral("arajanlattetel"),
          QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("navlog")});
  // The values hold accented letters, so they are decoded as UTF-8.
  for (const auto& [kulcs, ertek] : {std::pair{"CEG_CIM", "Fő utca 1."}, std::pair{"CEG_IRSZ", "1011"},
                                     std::pair{"CEG_VAROS", "Budapest"}, std::pair{"CEG_ADOSZAM", "12345676-2-42"}})
    Beallitas(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
  Sor(QStringLiteral("bizonylattomb"), {{"tipus", "S"}, {"elotag", "E"}, {"nyitosorszam", 1}, {"alapertelmezett", "T"}});
  Urites({QStringLiteral("ugyfel"), QStringLiteral("termek")});
  // Returns the id of the inserted row, which tests use instead of assuming fixed numbers.
  const auto ugyfel = [](const char* nev, const char* adoszam) {
    return Ertek(QStringLiteral("insert into ugyfel (szlanev, szlaorszag, szlairsz, szlavaros, szlacim, adoszam, "
                                "fizmodkod, csoport1, kedvezmeny, buildno) values (?, 'Magyarország', '1111', "
                                "'Budapest', 'Gyakorló utca 12.', ?, 1, 0, 0, 0) returning id"),
                 {QString::fromUtf8(nev), QString::fromLatin1(adoszam)})
        .toInt();
  };
  vevo = ugyfel("Minta Péter", "-");
  ceg = ugyfel("Példa Kereskedelmi Kft.", "23456787-2-13");
  // Gross 1270 is net 1000 plus 27 %, matching the divisor in Tetel. The code is the first four
  // characters of the name, so "Csavar" gives "Csav".
  const auto termek = [](const char* nev, const char* mee) {
    return Ertek(QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, nettoar4, "
                                "bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, csoport1, keszletkezeles) values "
                                "(?, ?, ?, 1000, 0, 0, 0, 1270, 0, 0, 0, 1, 0, 'T') returning id"),
                 {QString::fromUtf8(nev), QString::fromUtf8(nev).left(4), QString::fromUtf8(mee)})
        .toInt();
  };
  csavar = termek("Csavar", "kg");
  kapcsolo = termek("Villanykapcsoló", "db");
  Keszlet(csavar, 100);
  Keszlet(kapcsolo, 100);
  RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("Tipus"), QString());
  // Written before each test, because a test may switch the mode to "Direkt", which changes what a
  // double click does.
  RegistryIr(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QStringLiteral("Grafikus"));
  Foablak().FelhasznaloLoginNev = QStringLiteral("pultos");
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Pultos Pál");
  Foablak().MennyisegTizedes = 2;
  Foablak().FoDevizaVegTizedes = 0;
  Foablak().FoDevizanem = QStringLiteral("Ft");
}

void BoltieladasTeszt::TearDown() {
  BoltieladasMunkaTablakTorlese();
  CegTeszt::TearDown();
}

// ASSERT_TRUE needs a void function and on failure leaves only this one; the caller runs on.
void BoltieladasTeszt::Beallitas(const QString& kulcs, const QString& ertek) { ASSERT_TRUE(BeallitasIr(kulcs, ertek)); }

QVariant BoltieladasTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // Gives the first column of the first row. No row gives an invalid QVariant, which toInt() turns
  // into 0.
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

void BoltieladasTeszt::Keszlet(int termek, double mennyiseg) {
  // Stock is the sum of keszletvaltozas, so a negative quantity lowers it: 100 and then -98 leave
  // 2. The type '+' keeps these rows out of queries for 'S' lines.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                              "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas, datum) "
                              "values ('+', 999, 1, ?, 'nyitó', 'db', ?, 0, 0, 0, 0, 0, 1, ?, ?)"),
               {termek, mennyiseg, mennyiseg, QDate(2000, 1, 1).startOfDay()});
}

void BoltieladasTeszt::Betoltes(TBoltieladas& b) {
  BoltieladasAlapBeallitasok(b);
  ASSERT_TRUE(BoltieladasBetoltese(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

int BoltieladasTeszt::Tetel(int termek, double mennyiseg, double brutto, int afakod) {
  Lekerdezes q(MainConnection);
  // VAT is gross minus the rounded net, so the two always add up: 1 at 1000 gives 787 + 213. The
  // divisor stays 1.27 whatever afakod is. An unknown product inserts nothing.
  q.Open(QStringLiteral("insert into tempboltieladastetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, "
                        "mee, mennyiseg, egysegarnetto, egysegarbrutto, origegysegarbrutto, netto, afa, brutto, afakod, "
                        "keszletvaltozas, kedvezmeny) select 'S', 0, 1, id, megnevezes, termekkod, mee, ?, "
                        "round(?::numeric / 1.27, 2), ?, ?, round(?::numeric / 1.27, 0), ? - round(?::numeric / 1.27, 0), "
                        "?, ?, 0, 0 from termek where id = ? returning id"),
         {mennyiseg, brutto, brutto, brutto, mennyiseg * brutto, mennyiseg * brutto, mennyiseg * brutto,
          mennyiseg * brutto, afakod, termek});
  return q.AsInteger(QStringLiteral("id"));
}

int BoltieladasTeszt::Mentes(TBoltieladas& b) {
  TBoltieladasFokusz f;
  TBoltieladasFajta fajta(b, false, f);
  // A refused preparation returns 0 before the final save is reached.
  if (!KiallitasAdatmentesElokeszites(fajta))
    return 0;
  TKiallitasMentes mentes(fajta.Leiras());
  return KiallitasVeglegesMentes(fajta, mentes);
}

int BoltieladasTeszt::UjNyugta(int fizmod, const QList<std::pair<double, double>>& tetelek, int ugyfel) {
  TBoltieladas b;
  Betoltes(b);
  if (ugyfel > 0)
    BoltieladasUgyfelAdatokBeallitasa(b, ugyfel, 0, false);
  // Set after the partner step, so the requested payment method stands whatever that step wrote.
  BoltieladasFejIras(QStringLiteral("FIZMODKOD"), fizmod);
  // Each pair is a quantity and a gross unit price, and every line sells csavar.
  for (const auto& [mennyiseg, ar] : tetelek)
    Tetel(csavar, mennyiseg, ar);
  return Mentes(b);
}
