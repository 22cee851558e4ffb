/*
 * Database-backed tests for the shared lookup helpers: postal codes, groups, payment methods, VAT
 * keys, default items, customer values, images and SQL condition builders. Each test first empties
 * the tables it uses through Urites, then inserts rows over MainConnection and compares what the
 * helpers return. Expected IDs are literal numbers that count from 1 in insertion order, so
 * reordering or adding inserted rows changes the expectations. Some helpers run on the shared
 * DataModule1->SegedQuery, and some checks depend on registry values, settings or messages left by
 * earlier lines of the same test.
 */
#include "common/adatlekerdezesek.h"

#include <QBuffer>
#include <QLabel>
#include <QPixmap>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"

using Adatlekerdezesek = CegTeszt;

TEST_F(Adatlekerdezesek, PostalCodes) {
  Urites({QStringLiteral("IRSZ")});
  Sql(MainConnection, QStringLiteral("insert into IRSZ (IRSZ, VAROS) values ('2100', 'Gödöllő'), ('2100', 'Blaha'), "
                                     "('1117', 'Budapest XI.')"));
  // A Budapest code is not looked up.
  EXPECT_EQ(IranyitoszamVarosa(QStringLiteral("1117")), QStringLiteral("Budapest"));
  // Two cities share 2100; the answer is Blaha although Gödöllő was inserted first, so insertion
  // order does not decide.
  EXPECT_EQ(IranyitoszamVarosa(QStringLiteral("2100")), QStringLiteral("Blaha"));
  // Five digits starting like a Budapest code must not take the Budapest shortcut.
  EXPECT_EQ(IranyitoszamVarosa(QStringLiteral("11170")), QString());
  EXPECT_EQ(IranyitoszamVarosa(QStringLiteral("9999")), QString());
  EXPECT_EQ(VarosIranyitoszama(QStringLiteral("gödöllő")), QStringLiteral("2100"));
  // The quotes must stay part of the searched value; spliced into the SQL, the condition would be
  // true for every row and a code would come back.
  EXPECT_EQ(VarosIranyitoszama(QStringLiteral("x' or '1'='1")), QString());
}

TEST_F(Adatlekerdezesek, GroupsAndPaymentMethodsByName) {
  Urites({QStringLiteral("CSOPORTOK"), QStringLiteral("FIZMOD")});
  Sql(MainConnection, QStringLiteral("insert into CSOPORTOK (MEGNEVEZES, TIPUS) values ('Italok', 'T1'), ('Italok', 'P1')"));
  // Both rows are named Italok, so the type has to pick the second one, and the name matches
  // regardless of case.
  EXPECT_EQ(CsoportAzonositoNevbol(QStringLiteral("italok"), QStringLiteral("P1"), false), 2);
  EXPECT_EQ(CsoportAzonositoNevbol(QStringLiteral("O'Neil"), QStringLiteral("T1"), false), 0);
  // With true as the last argument a missing name is inserted, so the two existing rows are
  // followed by ID 3. The apostrophe also has to survive the insert.
  const int uj = CsoportAzonositoNevbol(QStringLiteral("O'Neil"), QStringLiteral("T1"), true);
  EXPECT_EQ(uj, 3);
  // Asking again with creation allowed must find the row just made, not add a duplicate.
  EXPECT_EQ(CsoportAzonositoNevbol(QStringLiteral("O'Neil"), QStringLiteral("T1"), true), uj);
  // A blank name creates nothing even when creation is allowed.
  EXPECT_EQ(CsoportAzonositoNevbol(QStringLiteral("  "), QStringLiteral("T1"), true), 0);
  // A name too long for the column fails: 0, nothing raised.
  EXPECT_EQ(CsoportAzonositoNevbol(QString(31, QLatin1Char('x')), QStringLiteral("T1"), true), 0);

  const int kartya = FizmodAzonositoNevbol(QStringLiteral("Bankkártya"), true);
  EXPECT_EQ(kartya, 1);
  EXPECT_EQ(FizmodAzonositoNevbol(QStringLiteral("BANKKÁRTYA"), false), kartya);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select ESEDEKESSEG from FIZMOD where ID = 1")), 0);
  EXPECT_EQ(FizmodAzonositoNevbol(QStringLiteral("Utalás"), false), 0);
}

TEST_F(Adatlekerdezesek, VatKeys) {
  Urites({QStringLiteral("AFAKULCS")});
  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS, ALAPERTELMEZETT) values "
                                     "('27%', '27 %-os', 27, NULL), ('5%', '5 %-os', 5, 'T'), "
                                     "('AAM', 'Alanyi adómentes', 0, NULL), ('5,5', '5,5 %-os', 5.5, NULL)"));
  struct Eset {
    const char* szoveg;
    bool azonosito;
    int vart;
  };
  // Row IDs are 27% = 1, 5% = 2, AAM = 3 and 5,5 = 4. The flag says whether the text is an ID: "0"
  // as an ID falls back to the default key, 2, while "0" as a rate finds the zero-rate key, 3.
  // Fractions count as rates too, with comma or point: 0,055 means 5.5 percent and gives 4.
  const Eset esetek[] = {
      {"0,27", false, 1}, {"0.27", false, 1}, {"27", false, 1},   {"0", true, 2},  {"3", true, 3},
      {"AAM", false, 3},  {"alanyi adómentes", false, 3},         {"0", false, 3}, {"0,055", false, 4},
      {"5,5", false, 4},  {"12", false, 0},   {" ", false, 0},    {"99", true, 0}, {"x' or '1'='1", false, 0},
  };
  for (const Eset& e : esetek) {
    TAfakulcs afa;
    // Starting from -1 proves that a failed search writes 0 itself rather than leaving the field
    // untouched.
    afa.ID = -1;
    AfakulcsKereses(QString::fromUtf8(e.szoveg), e.azonosito, afa);
    EXPECT_EQ(afa.ID, e.vart) << e.szoveg;
  }
  TAfakulcs afa;
  AfakulcsKereses(QStringLiteral("0"), true, afa);
  EXPECT_EQ(afa.RovidNev, QStringLiteral("5%"));
  EXPECT_EQ(afa.HosszuNev, QStringLiteral("5 %-os"));
  EXPECT_TRUE(afa.Alapertelmezett);
  EXPECT_EQ(afa.Kulcs, 5.0);

  // Two keys of the same rate: the name decides.
  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values ('K27', '27', 27)"));
  // Rate 27 now fits rows 1 and 5, but only row 5 has the exact text 27 as a name, so it wins.
  AfakulcsKeresesQueryvel(QStringLiteral("27"), false, DataModule1->SegedQuery, afa);
  EXPECT_EQ(afa.ID, 5);
  // "0,27" matches no name and its rate fits two rows, so the result is 0 instead of an arbitrary
  // pick; it also overwrites the 5 left in afa.
  AfakulcsKereses(QStringLiteral("0,27"), false, afa);
  EXPECT_EQ(afa.ID, 0);
}

TEST_F(Adatlekerdezesek, DefaultItemOfCodeLists) {
  Urites({QStringLiteral("RAKTAR"), QStringLiteral("AFAKULCS"), QStringLiteral("FIZMOD")});
  Lekerdezes& q = DataModule1->SegedQuery;
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR")), 0);
  // IDs are Bolt 1, Akna 2, Cél 3 and the deleted row 4. The deleted one is also flagged as
  // default and sorts first, so it would win if deletion were ignored.
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES, ALAPERTELMEZETT, TOROLT) values "
                                     "('Bolt', 'T', NULL), ('Akna', NULL, NULL), ('Cél', NULL, NULL), "
                                     "('Aaa törölt', 'T', 'T')"));
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR")), 1);
  const QString ertek = QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID);
  // The value name includes the company ID, so the stored default warehouse belongs to one
  // company. It takes precedence over the flag in the table: 3 instead of 1.
  RegistryIr(true, QStringLiteral("Beállítások"), ertek, QStringLiteral("3"));
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("raktar")), 3);
  // The webshop variant ignores the registry value and still returns the flagged warehouse.
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR_WEBARUHAZ")), 1);
  RegistryIr(true, QStringLiteral("Beállítások"), ertek, QStringLiteral("4"));  // deleted
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR")), 1);
  // The shared query must be left closed for its next user.
  EXPECT_FALSE(q.Active());

  Sql(MainConnection, QStringLiteral("insert into AFAKULCS (ROVIDNEV, HOSSZUNEV, KULCS) values "
                                     "('27%', 'b 27', 27), ('5%', 'a 5', 5)"));
  // No key is flagged, so the order decides: "a 5" precedes "b 27" by long name, giving 2.
  // Ordering by short name or ID would give 1.
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("AFAKULCS")), 2);
  Sql(MainConnection, QStringLiteral("insert into FIZMOD (MEGNEVEZES, TOROLT) values ('Utalás', NULL), ('Átutalás', 'T')"));
  EXPECT_EQ(AlapertelmezettIdLekerdezes(q, QStringLiteral("FIZMOD")), 1);
}

TEST_F(Adatlekerdezesek, CustomerValuesLogoAndPhoto) {
  Urites({QStringLiteral("UGYFEL"), QStringLiteral("LOGO"), QStringLiteral("FENYKEPEK")});
  Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("KEDVEZMENY"), 12.5}, {QStringLiteral("ARKATEGID"), 3}});
  EXPECT_EQ(UgyfelKedvezmeny(0), 0.0);
  EXPECT_EQ(UgyfelArkategoria(0), 1);
  EXPECT_EQ(UgyfelKedvezmeny(1), 12.5);
  EXPECT_EQ(UgyfelArkategoria(1), 3);
  // No customer has ID 2; the fallbacks are the same as for ID 0, no discount and price category
  // 1.
  EXPECT_EQ(UgyfelKedvezmeny(2), 0.0);
  EXPECT_EQ(UgyfelArkategoria(2), 1);

  Sql(MainConnection, QStringLiteral("insert into LOGO (LOGOKEP) values ('\\x00'), ('\\x01')"));
  // Logos exist, but without the setting none is reported.
  EXPECT_EQ(LogoAzonositoLekerdezes(), 0);
  BeallitasIr(QStringLiteral("LOGO megadva"), QStringLiteral("1"));
  EXPECT_EQ(LogoAzonositoLekerdezes(), 2);
  Sql(MainConnection, QStringLiteral("delete from LOGO"));
  // The setting is still on here, so an empty table alone must also give 0.
  EXPECT_EQ(LogoAzonositoLekerdezes(), 0);

  QPixmap kep(3, 2);
  kep.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  // The buffer has to be open for writing before save, which then fills png through it.
  buffer.open(QIODevice::WriteOnly);
  kep.save(&buffer, "PNG");
  Lekerdezes beszuras(MainConnection);
  // Product 1 gets a real PNG and product 2 bytes that are no image; product 3 has no row at all.
  beszuras.ExecSQL(QStringLiteral("insert into FENYKEPEK (TERMEKID, KEP1) values (1, ?), (2, ?)"),
                   {png, QByteArray("nem kép")});
  QLabel cimke;
  Lekerdezes& q = DataModule1->SegedQuery;
  EXPECT_TRUE(TermekKepBetoltes(cimke, 1, q));
  EXPECT_EQ(cimke.pixmap().size(), QSize(3, 2));
  EXPECT_FALSE(TermekKepBetoltes(cimke, 3, q));
  // A missing photo is silent, unlike an undecodable one. This check has to precede the product 2
  // call, which adds a message.
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_FALSE(TermekKepBetoltes(cimke, 2, q));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("Hiba a kép betöltése közben!")}));
}

TEST_F(Adatlekerdezesek, HungaryAndWarehouseConditions) {
  Urites({QStringLiteral("UGYFEL"), QStringLiteral("TERMEK"), QStringLiteral("BIZTETEL"),
          QStringLiteral("MEGRENDELESTETEL"), QStringLiteral("SZMEGRENDELESTETEL")});
  // Seven customers cover a null country, an empty one, different spellings and a leading space.
  for (const QVariant& orszag : {QVariant(), QVariant(QString(QLatin1String(""))), QVariant(QStringLiteral("magyarország")),
                                 QVariant(QStringLiteral("HU")), QVariant(QStringLiteral("Ausztria")),
                                 QVariant(QStringLiteral(" HU")), QVariant(QStringLiteral("Maďarsko"))})
    Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("SZLAORSZAG"), orszag}});
  const auto magyarok = [&](const QString& alias, const QString& from) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + from + QStringLiteral(" where ") +
                                       MagyarorszagSQLFeltetel(alias));
  };
  // Only the number is checked, five of the seven rows, not which rows matched.
  EXPECT_EQ(magyarok(QString(), QStringLiteral("UGYFEL")), 5);
  // The alias is passed with spaces around it and must still qualify the column correctly.
  EXPECT_EQ(magyarok(QStringLiteral(" u "), QStringLiteral("UGYFEL u")), 5);

  for (int i = 0; i < 4; ++i)
    Sor(QStringLiteral("TERMEK"), {});
  // Warehouse and product numbers run together: each of the three item tables links warehouse n to
  // product n, for n from 1 to 3. Product 4 has no items, so it should never be counted.
  int raktar = 0;
  for (const char* tabla : {"BIZTETEL", "MEGRENDELESTETEL", "SZMEGRENDELESTETEL"}) {
    ++raktar;
    Sor(QString::fromLatin1(tabla), {{QStringLiteral("RAKTARID"), raktar}, {QStringLiteral("TERMEKID"), raktar}});
  }
  const auto termekek = [&](const QString& raktarak) {
    // The 1=1 gives the helper's added condition a where clause to continue.
    QStringList sql = {QStringLiteral("select count(*) from TERMEK t where 1=1")};
    RaktariTermekekSQLFeltetel(sql, raktarak, QStringLiteral("t"), QStringLiteral("b"), QStringLiteral("m"),
                               QStringLiteral("s"));
    return SqlSzam(MainConnection, sql.join(QLatin1Char('\n')));
  };
  EXPECT_EQ(termekek(QStringLiteral("1")), 1);
  // Products 2 and 3 come from different order tables, so the condition has to look beyond
  // BIZTETEL.
  EXPECT_EQ(termekek(QStringLiteral("2,3")), 2);
  EXPECT_EQ(termekek(QStringLiteral("1, 2, 3")), 3);
  // Text that is not a plain number list must match nothing; inserted as it stands, it could let
  // all four products through.
  EXPECT_EQ(termekek(QStringLiteral("1) or (1=1")), 0);
}
