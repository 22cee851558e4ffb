/*
 * Checks how the next document numbers and row ids are given out, how number texts are built and
 * split, and how a failed unit of work is undone. The next number follows from the rows already
 * stored, so the tests insert rows and then ask for a number inside a transaction, without which
 * both number functions throw. Two tests of behaviour under load and failure go further: one lets
 * two threads with their own connections save at once, the other breaks off a unit after it has
 * written a row.
 */
#include "common/sorszamok.h"

#include <QThread>
#include <stdexcept>

#include "common/beallitasok.h"
#include "platform/db/script.h"
#include "tests/common/cegteszt.h"

namespace {

class Sorszamok : public CegTeszt {
 protected:
  void Szamla(const char* szam, int sorszam, const char* tipus) {
    Sor(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QString::fromLatin1(szam)},
                                   {QStringLiteral("SZAMLASORSZAM"), sorszam},
                                   {QStringLiteral("TIPUSINFO"), QString::fromLatin1(tipus)}});
  }

  // Wraps the call in a transaction of its own, since KovetkezoSorszam throws std::logic_error
  // outside one. The number is not stored, so asking again without a new row gives the same
  // answer.
  int Kovetkezo(const QString& fajta, int ev, const QString& elotag, int kezdo) {
    return Tranzakcioban([&] { return KovetkezoSorszam(fajta, ev, elotag, kezdo); });
  }
  int KovetkezoId(const QString& tabla) {
    return Tranzakcioban([&] { return KovetkezoBizonylatAzonosito(tabla, QStringLiteral("ID")); });
  }

  // Two workstations, each on its own connection and thread, save a document
  // at the same moment: take a number, hold the transaction a while, insert
  // the row of the table with the number set by kitoltes. Returns the numbers
  // taken; each save must succeed at the first attempt.
  std::vector<int> KetMentesEgyszerre(const std::function<int(const QString&)>& szamKeres, const QString& tabla,
                                      const std::function<void(QVariantMap&, int)>& kitoltes) {
    // Filled with 0 only to learn the column names for the insert statement. QVariantMap keeps its
    // keys sorted, so the values passed later line up with the columns as long as kitoltes sets
    // the same keys each time.
    QVariantMap sablon;
    kitoltes(sablon, 0);
    const QString beszuras = BeszurasSQL(tabla, sablon);
    // Sized before the threads start, so each one writes only its own element and the vector never
    // reallocates.
    std::vector<int> szamok(2, 0);
    KetMunkaallomasEgyszerre([&](const QString& nev, int i) {
      szamok[i] = szamKeres(nev);
      // Keeps the first transaction open long enough for the other thread to ask for its number
      // meanwhile. Without the wait the saves could run one after the other and prove nothing.
      QThread::msleep(300);
      QVariantMap sor = sablon;
      kitoltes(sor, szamok[i]);
      Lekerdezes(nev).ExecSQL(beszuras, sor.values());
    });
    // Either thread may come first, so the numbers are sorted before they are compared.
    std::sort(szamok.begin(), szamok.end());
    return szamok;
  }
};

}  // namespace

TEST_F(Sorszamok, NextSerialPerSeries) {
  const QString sz = QStringLiteral("SZ");
  const QString szamla = QStringLiteral("SZAMLA");
  const QString nyugta = QStringLiteral("NYUGTA");
  EXPECT_EQ(Kovetkezo(szamla, 2024, sz, 1), 1);
  Szamla("SZ2024/00041", 41, "G");
  Szamla("SZ2024/00007", 7, "N");
  Szamla("SZ2024/00090", 90, "F");
  Szamla("SZ2024/00091", 91, "K");
  Szamla("SZ2023/00500", 500, "E");
  Szamla("SZX2024/00700", 700, "G");
  Szamla("SZ2024/00040", 40, "E");
  // The highest serial counts, not the last row inserted: types G and E give 41 and 40, so 42
  // follows. Types F and K do not count here although they reach 90 and 91, nor does the longer
  // prefix SZX.
  EXPECT_EQ(Kovetkezo(szamla, 2024, sz, 1), 42);
  // Type N forms the receipt series, where 7 is followed by 8.
  EXPECT_EQ(Kovetkezo(nyugta, 2024, sz, 1), 8);
  EXPECT_EQ(Kovetkezo(szamla, 2023, QStringLiteral("sz"), 1), 501);
  // No row exists for 2025, so the given start number is used as it is.
  EXPECT_EQ(Kovetkezo(szamla, 2025, sz, 100), 100);
  // A wildcard in the prefix matches only itself.
  EXPECT_EQ(Kovetkezo(szamla, 2024, QStringLiteral("S_"), 1), 1);
  EXPECT_EQ(Kovetkezo(szamla, 2024, QStringLiteral("%"), 1), 1);

  // Delivery notes are numbered from their own table, so the invoices with the same prefix and
  // year have no effect.
  Sor(QStringLiteral("SZALLITOLEVEL"),
      {{QStringLiteral("BIZONYLATSZAM"), QStringLiteral("SZ2024/00003")}, {QStringLiteral("SORSZAM"), 3}});
  EXPECT_EQ(Kovetkezo(QStringLiteral("SZALLITOLEVEL"), 2024, sz, 1), 4);
}

TEST_F(Sorszamok, DocumentNumberTexts) {
  EXPECT_EQ(BizonylatszamKepzes(2024, 42, QStringLiteral("SZ")), QStringLiteral("SZ2024/00042"));
  EXPECT_EQ(BizonylatszamKepzes(2024, 123456, QStringLiteral("SZ")), QStringLiteral("SZ2024/123456"));
  EXPECT_EQ(BizonylatszamKepzes(2024, 1, QString()), QStringLiteral("2024/00001"));
  EXPECT_EQ(SorszamOtJegyre(7), QStringLiteral("00007"));
  // The prefix is what stands before the slash, less the four-digit year. Without a slash there is
  // no prefix, and ABC/1 has no year to take off.
  const std::pair<const char*, const char*> elotagok[] = {
      {"SZ2024/00042", "SZ"}, {"2024/00001", ""}, {"SZ202400042", ""}, {"ABC/1", "ABC"}, {"KP-A2024/00001", "KP-A"}};
  for (const auto& [szam, elotag] : elotagok)
    EXPECT_EQ(BizonylatszamElotag(QString::fromLatin1(szam)), QString::fromLatin1(elotag)) << szam;
}

TEST_F(Sorszamok, NextIdOfTablesWithoutIdentity) {
  const QString tabla = QStringLiteral("ARAJANLAT");
  EXPECT_EQ(KovetkezoId(tabla), 1);
  BeallitasIr(QStringLiteral("Kezdő sorszám (ARAJANLAT)"), QStringLiteral("500"));
  EXPECT_EQ(KovetkezoId(tabla), 500);
  // Once rows exist, the highest id plus one wins over the start setting: 7 gives 8, not 500.
  Sor(tabla, {{QStringLiteral("ID"), 7}});
  Sor(tabla, {{QStringLiteral("ID"), 3}});
  EXPECT_EQ(KovetkezoId(tabla), 8);
  // Emptying the table makes the start setting count again, so its text that is no number now
  // causes the exception.
  Sql(MainConnection, QStringLiteral("delete from ARAJANLAT"));
  BeallitasIr(QStringLiteral("Kezdő sorszám (ARAJANLAT)"), QStringLiteral("ötszáz"));
  EXPECT_THROW(KovetkezoId(tabla), std::invalid_argument);
}

TEST_F(Sorszamok, TwoWorkstationsSavingAtOnceGetDifferentNumbers) {
  Szamla("SZ2024/00041", 41, "G");
  const auto szamlak = KetMentesEgyszerre(
      [](const QString& k) { return KovetkezoSorszam(QStringLiteral("SZAMLA"), 2024, QStringLiteral("SZ"), 1, k); },
      QStringLiteral("SZAMLA"), [](QVariantMap& sor, int n) {
        sor[QStringLiteral("SZAMLASZAM")] = BizonylatszamKepzes(2024, n, QStringLiteral("SZ"));
        sor[QStringLiteral("SZAMLASORSZAM")] = n;
      });
  // The second save gets 43 only if it waits for the first one's row; had both read the highest
  // serial 41, both would have taken 42.
  EXPECT_EQ(szamlak, std::vector<int>({42, 43}));

  // Here the table is empty, so the two saves must be kept apart although there is no earlier row.
  const auto azonositok = KetMentesEgyszerre(
      [](const QString& k) { return KovetkezoBizonylatAzonosito(QStringLiteral("ARAJANLAT"), QStringLiteral("ID"), k); },
      QStringLiteral("ARAJANLAT"), [](QVariantMap& sor, int n) { sor[QStringLiteral("ID")] = n; });
  EXPECT_EQ(azonositok, std::vector<int>({1, 2}));
}

TEST_F(Sorszamok, NumbersAreRefusedOutsideATransaction) {
  EXPECT_THROW(KovetkezoSorszam(QStringLiteral("SZAMLA"), 2024, QStringLiteral("SZ"), 1), std::logic_error);
  EXPECT_THROW(KovetkezoBizonylatAzonosito(QStringLiteral("ARAJANLAT"), QStringLiteral("ID")), std::logic_error);
  EXPECT_EQ(Kovetkezo(QStringLiteral("SZAMLA"), 2024, QStringLiteral("SZ"), 1), 1);
}

// A unit of work that ends in an exception that is not the database's (a
// start-serial setting that is no number) leaves nothing behind: its rows
// are undone with its series lock, and the next unit commits only its own
// writes.
TEST_F(Sorszamok, AFailedUnitOfWorkLeavesNothingBehind) {
  BeallitasIr(QStringLiteral("Kezdő sorszám (ARAJANLAT)"), QStringLiteral("ötszáz"));
  // The row is written before the number request fails, so there is something to undo. The request
  // fails only while ARAJANLAT is empty, because only then does the start setting count.
  const auto felbeszakadoMentes = [&] {
    Sor(QStringLiteral("MEGJEGYSABLON"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("félbemaradt")}});
    KovetkezoBizonylatAzonosito(QStringLiteral("ARAJANLAT"), QStringLiteral("ID"));
  };
  EXPECT_THROW(TranzakcioHaromProbalkozas(MainConnection, felbeszakadoMentes), std::invalid_argument);
  EXPECT_FALSE(TranzakcioNyitva(MainConnection));
  EXPECT_THROW(EgysegkentFut(MainConnection, [&](Lekerdezes&) { felbeszakadoMentes(); }), std::invalid_argument);
  EXPECT_FALSE(TranzakcioNyitva(MainConnection));

  // Inside an open transaction the unit is undone to its savepoint and the
  // transaction goes on.
  QSqlDatabase db = Kapcsolat(MainConnection);
  // Opened by hand on the same connection that EgysegkentFut uses, so the unit runs nested in this
  // transaction.
  ASSERT_TRUE(db.transaction());
  Sor(QStringLiteral("MEGJEGYSABLON"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("marad")}});
  EXPECT_THROW(EgysegkentFut(MainConnection, [&](Lekerdezes&) { felbeszakadoMentes(); }), std::invalid_argument);
  EXPECT_TRUE(db.commit());
  // Covers all three failed attempts above, as each of them wrote a row with this name.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from MEGJEGYSABLON where MEGNEVEZES = 'félbemaradt'")), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from MEGJEGYSABLON where MEGNEVEZES = 'marad'")), 1);
}
