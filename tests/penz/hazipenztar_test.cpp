#include "common/hazipenztar.h"

#include <QThread>

#include "common/kiegyenlites.h"
#include "platform/db/script.h"
#include "tests/penz/penzteszt.h"

namespace {

const QDate M1(2024, 3, 1), M2(2024, 3, 2), M5(2024, 3, 5), M6(2024, 3, 6), M9(2024, 3, 9);

class Hazipenztar : public PenzTeszt {
 protected:
  // The book of the examples: vouchers 1, 2 and 3 on 1, 5 and 9 March.
  void HaromSor() {
    ids = {Utalvanysor(M1, 1), Utalvanysor(M5, 2), Utalvanysor(M9, 3)};
  }
  // Saves the row as the petty-cash window does: number, row, renumbering,
  // in one transaction.
  void Mentes(int id, const QDate& datum) {
    ASSERT_TRUE(TranzakcioHaromProbalkozas(MainConnection, [&] { MentesTranzakcioban(MainConnection, id, datum); }));
  }
  void MentesTranzakcioban(const QString& kapcsolat, int id, const QDate& datum) {
    Lekerdezes q(kapcsolat);
    QDate regiDatum;
    int regiSorszam = 0;
    if (id) {
      q.Open(QStringLiteral("select DATUM, SORSZAM from PENZMOZGASOK where ID = ?"), {id});
      regiDatum = q.AsDateTime(QStringLiteral("DATUM")).date();
      regiSorszam = q.AsInteger(QStringLiteral("SORSZAM"));
    }
    const QString ft = QStringLiteral("Ft");
    const int sorszam = HazipenztarMentendoSorszam(ft, datum, id != 0, regiDatum, regiSorszam, kapcsolat);
    int sorId = id;
    if (id)
      q.ExecSQL(QStringLiteral("update PENZMOZGASOK set DATUM = ?, SORSZAM = ? where ID = ?"), {datum, sorszam, id});
    else
      sorId = Utalvanysor(datum, sorszam);
    ASSERT_TRUE(HazipenztarSorszamokAtrendezese(id != 0, ft, sorId, regiDatum, datum, regiSorszam, sorszam, kapcsolat));
  }
  int Kovetkezo(const QString& devizanem, const QDate& datum) {
    return Tranzakcioban([&] { return HazipenztarKovetkezoSorszam(devizanem, datum); });
  }
  std::vector<int> ids;
};

}  // namespace

TEST_F(Hazipenztar, NewVoucherPushesLaterOnesUp) {
  HaromSor();
  Mentes(0, M6);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M5, 2}, {M6, 3}, {M9, 4}}));
  EXPECT_EQ(Buildno(ids[2]), 1);
  EXPECT_EQ(Buildno(ids[1]), 0);
  // Another currency's book and the bank rows stay as they were.
  const int eur = Utalvanysor(M1, 1, QStringLiteral("EUR"));
  Mentes(0, M1);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M1, 2}, {M5, 3}, {M6, 4}, {M9, 5}}));
  EXPECT_EQ(Konyv(QStringLiteral("EUR")), (std::vector<Utalvany>{{M1, 1}}));
  EXPECT_EQ(Buildno(eur), 0);
}

// A voucher early in the year moves every later number of the year: no
// index holds the number and each page keeps room, so every shifted row is
// rewritten beside its old version without touching an index.
TEST_F(Hazipenztar, ShiftRewritesTheRowsInPlace) {
  Sql(MainConnection, QStringLiteral("insert into PENZMOZGASOK (PVAGYB, DEVIZANEM, SORSZAM, DATUM, BIZONYLATSZAM, "
                                     "JOGCIM, UGYFELNEV) select 'P', 'Ft', n, date '2024-01-01' + n, 'B-' || n, "
                                     "'kp. bevét', 'Partner ' || n from generate_series(1, 300) n"));
  const auto [frissitett, helyben] = Tranzakcioban([&] {
    MentesTranzakcioban(MainConnection, 0, QDate(2024, 1, 1));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select pg_stat_get_xact_tuples_updated(c.oid) u, pg_stat_get_xact_tuples_hot_updated(c.oid) h "
                          "from pg_class c where c.oid = 'penzmozgasok'::regclass"));
    return std::pair{q.AsInteger(QStringLiteral("u")), q.AsInteger(QStringLiteral("h"))};
  });
  EXPECT_EQ(frissitett, 300);
  EXPECT_EQ(helyben, 300);
  EXPECT_EQ(Konyv().back(), (Utalvany{QDate(2024, 1, 1).addDays(300), 301}));
}

TEST_F(Hazipenztar, DateChangeMovesTheVoucherWithinItsYear) {
  HaromSor();
  Mentes(ids[2], M2);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M2, 2}, {M5, 3}}));
  // Back to a later date: the rows it passes move down.
  Mentes(ids[2], M9);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M5, 2}, {M9, 3}}));
  Mentes(ids[0], M6);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M5, 1}, {M6, 2}, {M9, 3}}));
  // An unchanged date keeps the number and shifts nothing.
  Mentes(ids[0], M6);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M5, 1}, {M6, 2}, {M9, 3}}));
}

TEST_F(Hazipenztar, DateChangeToAnotherYearAndDelete) {
  HaromSor();
  const QDate jan2(2025, 1, 2);
  Utalvanysor(QDate(2025, 1, 1), 1);
  Utalvanysor(QDate(2025, 1, 3), 2);
  Mentes(ids[0], jan2);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{
                         {M5, 1}, {M9, 2}, {QDate(2025, 1, 1), 1}, {jan2, 2}, {QDate(2025, 1, 3), 3}}));
  // Deleting number 1 of 2024 closes the gap of that year only.
  Sql(MainConnection, QStringLiteral("delete from PENZMOZGASOK where ID = %1").arg(ids[1]));
  EXPECT_TRUE(Tranzakcioban([] { return HazipenztarSorszamokTorlesUtan(QStringLiteral("Ft"), 1, M5); }));
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M9, 1}, {QDate(2025, 1, 1), 1}, {jan2, 2}, {QDate(2025, 1, 3), 3}}));
}

TEST_F(Hazipenztar, DeletingNumberTwoRenumbersTheRest) {
  HaromSor();
  Sql(MainConnection, QStringLiteral("delete from PENZMOZGASOK where ID = %1").arg(ids[1]));
  EXPECT_TRUE(Tranzakcioban([] { return HazipenztarSorszamokTorlesUtan(QStringLiteral("Ft"), 2, M5); }));
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M9, 2}}));
  EXPECT_EQ(Buildno(ids[2]), 1);
}

TEST_F(Hazipenztar, NextNumberStartsEachYearAtOne) {
  EXPECT_EQ(Kovetkezo(QStringLiteral("Ft"), M5), 1);
  Utalvanysor(QDate(2023, 12, 31), 250);
  EXPECT_EQ(Kovetkezo(QStringLiteral("Ft"), QDate(2024, 1, 1)), 1);
  EXPECT_EQ(Kovetkezo(QStringLiteral("Ft"), QDate(2023, 12, 31)), 251);
  // A row written later in the day still counts for its date.
  Sql(MainConnection, QStringLiteral("insert into PENZMOZGASOK (PVAGYB, DEVIZANEM, SORSZAM, DATUM, BIZONYLATSZAM, "
                                     "JOGCIM, UGYFELNEV) values ('P', 'Ft', 1, '2024-03-05 14:30', '', '', '')"));
  EXPECT_EQ(Kovetkezo(QStringLiteral("Ft"), M5), 2);
  EXPECT_EQ(Kovetkezo(QStringLiteral("ft"), M1), 1);
}

TEST_F(Hazipenztar, BalanceClosingDateAndDailyMaximum) {
  Sql(MainConnection, QStringLiteral("update DEVIZANEM set HPNYITOEGYENLEG = 1000, HPMAXNAPIZARO = 50000 "
                                     "where MEGNEVEZES = 'Ft'"));
  Utalvanysor(M1, 1, QStringLiteral("Ft"), 300);
  Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("P")},
                                            {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                                            {QStringLiteral("DATUM"), M5},
                                            {QStringLiteral("SORSZAM"), 2},
                                            {QStringLiteral("KIADAS"), 120}});
  Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("B")},
                                            {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                                            {QStringLiteral("DATUM"), M1},
                                            {QStringLiteral("BEVETEL"), 9999}});
  const QString ft = QStringLiteral("Ft");
  const std::pair<QDate, double> esetek[] = {
      {QDate(1899, 12, 29), 1000}, {QDate(), 1180}, {M2, 1300}, {M5, 1180}, {QDate(2024, 2, 29), 1000}};
  for (const auto& [datum, egyenleg] : esetek)
    EXPECT_DOUBLE_EQ(HazipenztarEgyenleg(ft, datum), egyenleg) << datum.toString(Qt::ISODate).toStdString();
  EXPECT_DOUBLE_EQ(HazipenztarMaxNapiZaro(ft), 50000);
  EXPECT_DOUBLE_EQ(HazipenztarMaxNapiZaro(QStringLiteral("XXX")), 0);
  EXPECT_FALSE(HazipenztarZarasDatum(ft).isValid());
  Sql(MainConnection, QStringLiteral("update DEVIZANEM set HPZARAS = '2024-03-05' where MEGNEVEZES = 'Ft'"));
  EXPECT_EQ(HazipenztarZarasDatum(ft), M5);
}

// Two workstations settle cash invoices on the same day at the same moment:
// each takes its number, writes its row and shifts the later vouchers in its
// own transaction, which then stays open a while.
TEST_F(Hazipenztar, TwoWorkstationsKeepTheBookGapless) {
  Utalvanysor(M1, 1);
  Utalvanysor(M9, 2);
  std::vector<int> idk(2, 0);
  const int szamlak[] = {Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ1")}}),
                         Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ2")}})};
  KetMunkaallomasEgyszerre([&](const QString& nev, int i) {
    TAutomatikusKiegyenlites k;
    k.PVagyB = QStringLiteral("P");
    k.Devizanem = QStringLiteral("Ft");
    k.SzamlaTipus = QStringLiteral("K");
    k.SzamlaID = szamlak[i];
    k.Datum = M5;
    k.Osszeg = k.KerekitesElottiOsszeg = 1000;
    idk[i] = AutomatikusKiegyenlites(k, nev).MozgasID;
    QThread::msleep(300);
  });
  EXPECT_GT(idk[0], 0);
  EXPECT_GT(idk[1], 0);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M5, 2}, {M5, 3}, {M9, 4}}));
}

// Two workstations move vouchers across the year boundary in opposite
// directions at the same moment: both finish at the first attempt (no
// deadlock) and both years stay gapless.
TEST_F(Hazipenztar, TwoWorkstationsMovingAcrossTheYearBoundary) {
  const QDate dec30(2024, 12, 30), dec31(2024, 12, 31), jan1(2025, 1, 1), jan2(2025, 1, 2);
  const int regi = Utalvanysor(dec30, 1);
  Utalvanysor(dec31, 2);
  Utalvanysor(jan1, 1);
  const int uj = Utalvanysor(jan2, 2);
  KetMunkaallomasEgyszerre([&](const QString& nev, int i) {
    MentesTranzakcioban(nev, i == 0 ? regi : uj, i == 0 ? QDate(2025, 1, 3) : QDate(2024, 12, 29));
    QThread::msleep(300);
  });
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{QDate(2024, 12, 29), 1}, {dec31, 2}, {jan1, 1}, {QDate(2025, 1, 3), 2}}));
}

// Each currency and year numbers on its own: the same numbers in another
// year or currency are neither shifted nor counted.
TEST_F(Hazipenztar, OtherYearsAndCurrenciesKeepTheirNumbers) {
  HaromSor();
  Utalvanysor(QDate(2025, 3, 1), 2);
  Utalvanysor(M6, 2, QStringLiteral("EUR"));
  Mentes(0, M6);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M5, 2}, {M6, 3}, {M9, 4}, {QDate(2025, 3, 1), 2}}));
}
