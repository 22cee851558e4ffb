// Saving and deleting settlements: the sign table and cash rounding, the
// invoice's paid amount, the petty-cash book kept gapless, the closing date
// and rows changed by another workstation.
#include "finance/kiegyenlitmentes.h"

#include "finance/hazipenztarmentes.h"
#include "finance/kiegyenlitimport.h"
#include "platform/db/lekerdezes.h"
#include "tests/finance/kiegyenlitteszt.h"

namespace {

const QDate M10(2024, 3, 10), M20(2024, 3, 20);

}  // namespace

// Which column a signed amount fills, rounded only for forint cash, with its
// title; the invoice's number and partner copied in.
TEST_F(KiegyenlitTeszt, AmountLandsByDirectionSignAndCash) {
  const struct {
    const char* irany;
    const char* deviza;
    bool penztar;
    double osszeg;
    const char* elvart;  // bevetel|kiadas|osszeg1|jogcim|sorszam
  } esetek[] = {
      {"K", "HUF", true, 4996, "4995.0000|0.0000|4996.0000|kp. bevét|1"},
      {"K", "HUF", true, -4996, "0.0000|4995.0000|4996.0000|kp. kivét|2"},
      {"K", "HUF", false, 4996, "4996.0000|0.0000|4996.0000| |1"},
      {"K", "EUR", true, 10.03, "10.0300|0.0000|10.0300|kp. bevét|1"},
      {"B", "HUF", true, -1002, "1000.0000|0.0000|1002.0000|kp. bevét|3"},
      {"B", "HUF", true, 1003, "0.0000|1005.0000|1003.0000|kp. kivét|4"},
  };
  for (const auto& e : esetek) {
    const QString irany = QString::fromLatin1(e.irany), deviza = QString::fromLatin1(e.deviza);
    const int szamla = irany == QLatin1String("K") ? Szamla(deviza, 5000, 5000) : BejovoSzamla(deviza, 5000);
    const int id = Mentes(Uj(irany, szamla, deviza, e.osszeg, e.penztar));
    QStringList sor;
    for (const char* m : {"bevetel", "kiadas", "osszeg1", "jogcim", "sorszam"})
      sor << Mezo(id, QString::fromLatin1(m));
    EXPECT_EQ(sor.join(QLatin1Char('|')), QString::fromUtf8(e.elvart)) << e.irany << " " << e.osszeg;
    EXPECT_EQ(Mezo(id, QStringLiteral("ugyfelnev")),
              irany == QLatin1String("K") ? QStringLiteral("Vevő Kft.") : QStringLiteral("Szállító Zrt."));
    EXPECT_EQ(Mezo(id, QStringLiteral("szamlatipus")) + Mezo(id, QStringLiteral("melleklet")), irany + QStringLiteral("1"));
  }
}

// The paid amount and the date of full settlement follow every save and
// delete; a refused row changes nothing.
TEST_F(KiegyenlitTeszt, InvoiceFollowsItsSettlements) {
  const int szamla = Szamla(QStringLiteral("Ft"), 10003, 10005);
  const int elso = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 5000, false, M10));
  EXPECT_EQ(Allapot(szamla), std::make_pair(5000.0, QString()));
  const int masodik = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 5003, true, M20));
  EXPECT_EQ(Allapot(szamla), std::make_pair(10005.0, QStringLiteral("2024-03-20")));
  QString hiba;
  const int listazott = Buildno(elso);
  ASSERT_TRUE(KiegyenlitesTorles(elso, listazott, QStringLiteral("K"), hiba));
  EXPECT_EQ(Allapot(szamla), std::make_pair(5005.0, QString()));
  EXPECT_FALSE(KiegyenlitesTorles(elso, listazott, QStringLiteral("K"), hiba));
  EXPECT_EQ(hiba, QStringLiteral("Ezt a kiegyenlítést időközben egy másik felhasználó törölte!"));
  // A deleted invoice: the new row is rolled back.
  Sql(MainConnection, QStringLiteral("delete from szamla where id=%1").arg(szamla));
  EXPECT_EQ(KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 1, false), hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("A számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 1);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M20, 1}}));
  EXPECT_EQ(Mezo(masodik, QStringLiteral("bizonylatszam")), QStringLiteral("SZ2024/1"));
}

// A cash settlement moved later in its year takes the last number on or
// before its new date and the ones between move down; turned into a bank
// one, or deleted, it leaves no gap; moved to another year it closes the
// old year's gap and opens its place in the new one.
TEST_F(KiegyenlitTeszt, VoucherBookStaysGapless) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  std::vector<int> utalvanyok;
  for (int i = 1; i <= 10; ++i)
    utalvanyok.push_back(Utalvanysor(QDate(2024, 3, 2 * i), i));
  // Vouchers 1..10 on 2, 4, ... 20 March; ours is number 3 (6 March).
  Sql(MainConnection, QStringLiteral("update penzmozgasok set szamlatipus='K', szamlaid=%1, osszeg1=100 where id=%2")
                          .arg(szamla)
                          .arg(utalvanyok[2]));
  TKiegyenlitesAdatok a = Beolvasas(utalvanyok[2], QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Datum = QDate(2024, 3, 15);  // the last voucher on or before it is number 7 (14 March)
  Mentes(a);
  EXPECT_EQ(Mezo(utalvanyok[2], QStringLiteral("sorszam")), QStringLiteral("7"));
  for (int i : {3, 4, 5, 6})
    EXPECT_EQ(Mezo(utalvanyok[size_t(i)], QStringLiteral("sorszam")), QString::number(i)) << i;
  EXPECT_EQ(Buildno(utalvanyok[3]), 1);
  EXPECT_EQ(Buildno(utalvanyok[8]), 0);

  a = Beolvasas(utalvanyok[2], QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Datum = QDate(2025, 1, 5);
  Mentes(a);
  EXPECT_EQ(Mezo(utalvanyok[2], QStringLiteral("sorszam")), QStringLiteral("1"));
  EXPECT_EQ(Mezo(utalvanyok[7], QStringLiteral("sorszam")), QStringLiteral("7"));

  a = Beolvasas(utalvanyok[2], QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Datum = QDate(2024, 3, 3);
  Mentes(a);  // number 2 of 2024 again
  a = Beolvasas(utalvanyok[2], QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Hazipenztar = false;
  Mentes(a);
  EXPECT_EQ(Mezo(utalvanyok[2], QStringLiteral("pvagyb") + QStringLiteral("||sorszam")), QStringLiteral("B1"));
  EXPECT_EQ(Konyv().size(), 9u);
  EXPECT_EQ(Konyv().back(), (Utalvany{QDate(2024, 3, 20), 9}));

  const int uj = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 50, true, QDate(2024, 3, 5)));
  EXPECT_EQ(Mezo(uj, QStringLiteral("sorszam")), QStringLiteral("3"));
  QString hiba;
  ASSERT_TRUE(KiegyenlitesTorles(uj, Buildno(uj), QStringLiteral("K"), hiba));
  std::vector<int> szamok;
  for (const Utalvany& u : Konyv())
    szamok.push_back(u.sorszam);
  EXPECT_EQ(szamok, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// A cash row dated on or before the closing date is neither changed nor
// deleted, nor may a cash row be dated there; a bank row of that day is.
TEST_F(KiegyenlitTeszt, ClosedPettyCashPeriodIsKept) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  const int penztar = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 300, true, M10));
  const int bank = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 200, false, M10));
  Sql(MainConnection, QStringLiteral("update devizanem set hpzaras='2024-03-10' where megnevezes='Ft'"));
  QString hiba;
  TKiegyenlitesAdatok a = Beolvasas(penztar, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Datum = M20;
  EXPECT_EQ(KiegyenlitesMentes(a, hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("Ez a tétel lezárt házipénztár időszakot érint, így semmilyen adata nem módosítható!"));
  EXPECT_FALSE(KiegyenlitesTorles(penztar, Buildno(penztar), QStringLiteral("K"), hiba));
  EXPECT_EQ(hiba, QStringLiteral("A kijelölt tétel lezárt házipénztár időszakot érint, ezért nem törölhető!"));
  TKiegyenlitesAdatok b = Beolvasas(bank, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  b.Hazipenztar = true;
  EXPECT_EQ(KiegyenlitesMentes(b, hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("A megadott dátum lezárt házipénztár időszakot érint!\rKérem, adjon meg egy másik "
                                 "dátumot!"));
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M10, 1}}));
  b.Hazipenztar = false;
  b.Osszeg = 250;
  Mentes(b);
  EXPECT_EQ(Mezo(bank, QStringLiteral("bevetel")), QStringLiteral("250.0000"));
  EXPECT_TRUE(KiegyenlitesTorles(bank, Buildno(bank), QStringLiteral("K"), hiba));
  EXPECT_EQ(Allapot(szamla).first, 300.0);
}

// An edit that keeps its cash row's date and number waits for a closing
// running on another workstation and is then refused: the amount stays.
TEST_F(KiegyenlitTeszt, EditWaitsForTheClosingAndIsRefused) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  const int id = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 300, true, M10));
  TKiegyenlitesAdatok a = Beolvasas(id, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  a.Osszeg = 400;
  QString hiba;
  int mentett = -1;
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& kapcsolat) {
        QString h;
        EXPECT_TRUE(HazipenztarZaras(QStringLiteral("Ft"), M10, h, kapcsolat)) << h.toStdString();
      },
      [&] { mentett = KiegyenlitesMentes(a, hiba); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(mentett, 0);
  EXPECT_EQ(hiba, QStringLiteral("Ez a tétel lezárt házipénztár időszakot érint, így semmilyen adata nem módosítható!"));
  EXPECT_EQ(Allapot(szamla).first, 300.0);
}

// A row changed or deleted by another workstation since it was read is not
// overwritten.
TEST_F(KiegyenlitTeszt, RowChangedMeanwhileIsNotOverwritten) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  const int id = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 300, true, M10));
  TKiegyenlitesAdatok a = Beolvasas(id, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  // Another settlement dated earlier shifts this voucher and raises its build.
  Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 100, true, QDate(2024, 3, 5)));
  a.Osszeg = 999;
  QString hiba;
  EXPECT_EQ(KiegyenlitesMentes(a, hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  EXPECT_EQ(Mezo(id, QStringLiteral("osszeg1||'/'||sorszam")), QStringLiteral("300.0000/2"));
  EXPECT_EQ(Allapot(szamla).first, 400.0);
  a = Beolvasas(id, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
  Sql(MainConnection, QStringLiteral("delete from penzmozgasok where id=%1").arg(id));
  EXPECT_EQ(KiegyenlitesMentes(a, hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("A tétel adatait egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
}

// Two workstations settling through one book at once get distinct numbers
// without a gap.
TEST_F(KiegyenlitTeszt, TwoWorkstationsGetDistinctVouchers) {
  const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
  Utalvanysor(QDate(2024, 3, 25), 1);
  KetMunkaallomasEgyszerre([&](const QString& kapcsolat, int i) {
    QString hiba;
    const int id = KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 100 + 10 * i, true, M10), hiba,
                                      kapcsolat);
    ASSERT_NE(id, 0) << hiba.toStdString();
  });
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M10, 1}, {M10, 2}, {QDate(2024, 3, 25), 3}}));
  EXPECT_EQ(Allapot(szamla).first, 210.0);
}

// Two writers settle one invoice of 3000 with 1500 each at once on two
// workstations: the second waits for the first one's lock on the invoice
// and then counts its row too, whichever writers they are; a delete meanwhile
// leaves the new row alone counted.
TEST_F(KiegyenlitTeszt, ConcurrentWritersOfOneInvoiceAddUp) {
  using Iro = std::function<void(const QString& kapcsolat, int szamla, const QDate& datum)>;
  const Iro szerkeszto = [this](const QString& kapcsolat, int szamla, const QDate& datum) {
    QString hiba;
    EXPECT_NE(KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 1500, false, datum), hiba,
                                 kapcsolat),
              0)
        << hiba.toStdString();
  };
  const Iro automatikus = [](const QString& kapcsolat, int szamla, const QDate& datum) {
    TAutomatikusKiegyenlites k;
    k.PVagyB = QStringLiteral("B");
    k.Devizanem = QStringLiteral("Ft");
    k.SzamlaTipus = QStringLiteral("K");
    k.SzamlaID = szamla;
    k.Datum = datum;
    k.Osszeg = k.KerekitesElottiOsszeg = 1500;
    EXPECT_TRUE(AutomatikusKiegyenlites(k, kapcsolat).Rendben);
  };
  const Iro bankiImport = [](const QString& kapcsolat, int szamla, const QDate& datum) {
    QHash<int, TKivonatKihagyas> kihagyottak;
    EXPECT_TRUE(KivonatKiegyenlitesekMentese(kapcsolat, {{{szamla, datum, 1500}, 0, QStringLiteral("Ft")}}, kihagyottak));
    EXPECT_TRUE(kihagyottak.isEmpty());
  };
  const Iro torles = [this](const QString& kapcsolat, int szamla, const QDate&) {
    QString hiba;
    const int id =
        SqlSzam(MainConnection, QStringLiteral("select min(id) from penzmozgasok where szamlaid=%1").arg(szamla));
    EXPECT_TRUE(KiegyenlitesTorles(id, Buildno(id), QStringLiteral("K"), hiba, kapcsolat)) << hiba.toStdString();
  };
  const struct {
    const char* nev;
    bool elozetes;  // a settlement of 1500 before both
    Iro elso, masodik;
    std::pair<double, QString> vart;
  } esetek[] = {
      {"editor, editor", false, szerkeszto, szerkeszto, {3000.0, QStringLiteral("2024-03-20")}},
      {"bank import, automatic", false, bankiImport, automatikus, {3000.0, QStringLiteral("2024-03-20")}},
      {"automatic, bank import", false, automatikus, bankiImport, {3000.0, QStringLiteral("2024-03-20")}},
      {"editor, delete", true, szerkeszto, torles, {1500.0, QString()}},
  };
  for (const auto& e : esetek) {
    const int szamla = Szamla(QStringLiteral("Ft"), 3000, 3000);
    if (e.elozetes)
      Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 1500, false, QDate(2024, 3, 5)));
    const bool vart = MasikTartjaAmigVar([&](const QString& kapcsolat) { e.elso(kapcsolat, szamla, M10); },
                                         [&] { e.masodik(MainConnection, szamla, M20); });
    EXPECT_TRUE(vart) << e.nev;
    EXPECT_EQ(Allapot(szamla), e.vart) << e.nev;
  }
}

// A settlement of a forint invoice that another workstation turns into a
// euro one meanwhile waits for it and is refused; a window left open on the
// old currency is refused too: no forint movement on a euro invoice.
TEST_F(KiegyenlitTeszt, SettlementInAnotherCurrencyThanItsInvoiceIsRefused) {
  const QString refused = QStringLiteral(
      "A számla pénznemét időközben egy másik felhasználó módosította, így a mentés nem lehetséges!\rNyomja meg a "
      "Frissítés gombot, majd szükség esetén ismételje meg a funkciót újra!");
  const int szamla = Szamla(QStringLiteral("HUF"), 1000, 1000);
  QString hiba;
  int mentett = -1;
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& kapcsolat) {
        Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update szamla set devizanem='EUR' where id=?"), {szamla});
      },
      [&] { mentett = KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("HUF"), 254, false), hiba); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(mentett, 0);
  EXPECT_EQ(hiba, refused);
  EXPECT_EQ(KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("HUF"), 254, true), hiba), 0);
  EXPECT_EQ(hiba, refused);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 0);
  EXPECT_EQ(Allapot(szamla).first, 0.0);
  EXPECT_NE(KiegyenlitesMentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("eur"), 254, false), hiba), 0);
}

// A settlement deleted from the list while another workstation changes it
// (its amount, a bank row into a voucher or back) waits for it and is
// refused once the other commits: the row stays as the other left it, and
// the book and the invoice's paid amount with it.
TEST_F(KiegyenlitTeszt, DeleteRefusesARowChangedSinceListed) {
  const QDate M5(2024, 3, 5);
  const struct {
    const char* nev;
    bool penztarbol;  // the settlement starts as a voucher
    bool penztarba;   // and is saved as one
    double osszeg;    // with this amount
    std::vector<Utalvany> konyv;
  } esetek[] = {
      {"bank row turned into a voucher", false, true, 100, {{M5, 1}, {M10, 2}, {M20, 3}}},
      {"voucher turned into a bank row", true, false, 100, {{M5, 1}, {M20, 2}}},
      {"amount raised from 100 to 900", false, false, 900, {{M5, 1}, {M20, 2}}},
  };
  for (const auto& e : esetek) {
    Sql(MainConnection, QStringLiteral("delete from penzmozgasok"));
    const int szamla = Szamla(QStringLiteral("Ft"), 1000, 1000);
    Utalvanysor(M5, 1);
    Utalvanysor(M20, 2);
    const int id = Mentes(Uj(QStringLiteral("K"), szamla, QStringLiteral("Ft"), 100, e.penztarbol, M10));
    const int listazott = Buildno(id);
    TKiegyenlitesAdatok a = Beolvasas(id, QStringLiteral("K"), szamla, QStringLiteral("Ft"));
    a.Hazipenztar = e.penztarba;
    a.Osszeg = e.osszeg;
    QString hiba;
    bool torolve = true;
    const bool vart = MasikTartjaAmigVar(
        [&](const QString& kapcsolat) {
          QString h;
          EXPECT_NE(KiegyenlitesMentes(a, h, kapcsolat), 0) << h.toStdString();
        },
        [&] { torolve = KiegyenlitesTorles(id, listazott, QStringLiteral("K"), hiba); });
    EXPECT_TRUE(vart) << e.nev;
    EXPECT_FALSE(torolve) << e.nev;
    EXPECT_EQ(hiba, QStringLiteral("A kiegyenlítés adatai időközben megváltoztak, kérem, frissítse a listát!")) << e.nev;
    EXPECT_EQ(Konyv(), e.konyv) << e.nev;
    EXPECT_EQ(Allapot(szamla).first, e.osszeg) << e.nev;
  }
}
