/*
 * Settles invoices through PENZMOZGASOK rows and checks both the rows and the paid state they
 * leave on the invoice. Penztar inserts an invoice and builds the request for it;
 * AutomatikusKiegyenlites then writes the movement, numbers it in the petty-cash book and updates
 * KIEGYENLITVE and KIEGYENLITES. SzamlaKiegyenlitesFrissites recomputes those two from movements
 * that are already there. Kind 'K' stands for SZAMLA and counts income as payment, kind 'B' for
 * BEJOVOSZAMLA and counts expense.
 */
#include "common/kiegyenlites.h"

#include "tests/common/teruletibeallitas.h"
#include "tests/penz/penzteszt.h"

namespace {

class Kiegyenlites : public PenzTeszt {
 protected:
  // The default date matters to the tests: a zero invoice is settled on its own date, so
  // 2024-05-01 returns as an expected value.
  int Szamla(const QString& tabla, double fizetendo, const QDate& kelt = QDate(2024, 5, 1)) {
    return Beszuras(tabla, {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ%1").arg(++szamlak)},
                            {QStringLiteral("FIZETENDO"), fizetendo},
                            {QStringLiteral("KELT"), kelt}});
  }
  // Writes a bank row directly and settles nothing itself; the tests call
  // SzamlaKiegyenlitesFrissites afterwards. The 'B' of PVAGYB names the book and is unrelated to
  // the 'B' of tipus, which names the invoice kind.
  int Mozgas(const QString& tipus, int szamlaId, double bevetel, double kiadas, const QDate& datum) {
    return Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("B")},
                                                     {QStringLiteral("DEVIZANEM"), QStringLiteral("Ft")},
                                                     {QStringLiteral("SZAMLATIPUS"), tipus},
                                                     {QStringLiteral("SZAMLAID"), szamlaId},
                                                     {QStringLiteral("BEVETEL"), bevetel},
                                                     {QStringLiteral("KIADAS"), kiadas},
                                                     {QStringLiteral("DATUM"), datum}});
  }
  // KIEGYENLITVE and the KIEGYENLITES date ("" for NULL) of an invoice.
  std::pair<double, QString> Allapot(const QString& tabla, int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select KIEGYENLITVE, KIEGYENLITES from ") + tabla + QStringLiteral(" where ID = ?"), {id});
    // The date has to be tested for NULL because the amount does not tell whether an invoice is
    // settled: 600 paid on 500 is still open.
    return {q.AsFloat(QStringLiteral("KIEGYENLITVE")),
            q.IsNull(QStringLiteral("KIEGYENLITES")) ? QString()
                                                     : q.AsDateTime(QStringLiteral("KIEGYENLITES")).date().toString(Qt::ISODate)};
  }
  // A cash settlement of a new invoice of the kind.
  TAutomatikusKiegyenlites Penztar(double osszeg, const QDate& datum, const QString& tipus = QStringLiteral("K")) {
    TAutomatikusKiegyenlites k;
    k.PVagyB = QStringLiteral("P");
    k.Devizanem = QStringLiteral("Ft");
    k.Bizonylatszam = QStringLiteral("SZ2024/00001");
    k.SzamlaTipus = tipus;
    // Each call inserts a new invoice, even when the settlement is refused later, so tests that
    // count invoices must count these too.
    k.SzamlaID = Szamla(tipus == QLatin1String("K") ? QStringLiteral("SZAMLA") : QStringLiteral("BEJOVOSZAMLA"), osszeg);
    k.UgyfelNev = QStringLiteral("Vevő Kft");
    k.UgyfelID = 3;
    k.Melleklet = 1;
    k.Szoveg = QStringLiteral("kimenő számla kiegyenlítése");
    k.Datum = datum;
    // Differs from Osszeg by 2 so that a mix-up of the two shows: for 1230 the row must hold 1230
    // in BEVETEL and 1232 in OSSZEG1.
    k.KerekitesElottiOsszeg = osszeg + 2;
    k.Osszeg = osszeg;
    return k;
  }
  int szamlak = 0;
};

}  // namespace

TEST_F(Kiegyenlites, PaidAmountAndDateFollowTheMovements) {
  const QString szamla = QStringLiteral("SZAMLA");
  const int id = Szamla(szamla, 10000);
  const int masik = Szamla(szamla, 500);
  Mozgas(QStringLiteral("K"), id, 4000, 0, QDate(2024, 5, 3));
  const int utolso = Mozgas(QStringLiteral("K"), id, 6000, 0, QDate(2024, 5, 7));
  // Same invoice ID but the other invoice kind. If the kind were ignored, 8 May would become the
  // settlement date instead of 7 May.
  Mozgas(QStringLiteral("B"), id, 0, 999, QDate(2024, 5, 8));
  EXPECT_TRUE(SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("K"), id, true));
  EXPECT_EQ(Allapot(szamla, id), std::make_pair(10000.0, QStringLiteral("2024-05-07")));
  // The sum falls from 10000 to 4000, below the amount payable, so the refresh must also take the
  // settlement date back to NULL.
  Sql(MainConnection, QStringLiteral("delete from PENZMOZGASOK where ID = %1").arg(utolso));
  EXPECT_TRUE(SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("K"), id, false));
  EXPECT_EQ(Allapot(szamla, id), std::make_pair(4000.0, QString()));
  // Only the invoice asked for changed; id 0 does every invoice: a zero
  // invoice is settled on its own date, an overpaid one stays open.
  EXPECT_EQ(Allapot(szamla, masik).first, 0.0);
  const int nulla = Szamla(szamla, 0, QDate(2024, 4, 30));
  Mozgas(QStringLiteral("K"), masik, 600, 0, QDate(2024, 5, 9));
  EXPECT_TRUE(SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("K"), 0, true));
  EXPECT_EQ(Allapot(szamla, nulla), std::make_pair(0.0, QStringLiteral("2024-04-30")));
  EXPECT_EQ(Allapot(szamla, masik), std::make_pair(600.0, QString()));
}

TEST_F(Kiegyenlites, IncomingInvoicesCountExpenses) {
  const QString bejovo = QStringLiteral("BEJOVOSZAMLA");
  const int id = Szamla(bejovo, 3000);
  // Expense less income is what counts: 3500 - 500 = 3000 settles the invoice exactly, on the date
  // of the last movement, 4 June, although that one is a repayment. The 9000 belongs to an
  // outgoing invoice with the same ID and is left out.
  Mozgas(QStringLiteral("B"), id, 0, 3500, QDate(2024, 6, 1));
  Mozgas(QStringLiteral("B"), id, 500, 0, QDate(2024, 6, 4));
  Mozgas(QStringLiteral("K"), id, 9000, 0, QDate(2024, 6, 5));
  EXPECT_TRUE(SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("B"), id, true));
  EXPECT_EQ(Allapot(bejovo, id), std::make_pair(3000.0, QStringLiteral("2024-06-04")));
}

TEST_F(Kiegyenlites, PettyCashSettlementRespectsTheClosingDate) {
  // The refusal text contains the date as 2024.05.10., so the Hungarian locale has to be in force
  // before the message is built.
  TeruletiBeallitas magyar(Magyar());
  Sql(MainConnection, QStringLiteral("update DEVIZANEM set HPZARAS = '2024-05-10' where MEGNEVEZES = 'Ft'"));
  const QString zarva =
      QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges, mert a házipénztár 2024.05.10.-ig már le "
                     "van zárva!");
  // The closing date itself is closed: 10 May is refused, while 11 May, the day after, is accepted
  // further down.
  const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(Penztar(1230, QDate(2024, 5, 10)));
  EXPECT_FALSE(e.Rendben);
  EXPECT_EQ(e.MozgasID, 0);
  EXPECT_EQ(e.Elutasitas, zarva);
  // Here the refusal is just returned, leaving it to the caller when to show it.
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_TRUE(Konyv().empty());
  // After a document's commit the refusal shows once its unit is over.
  EXPECT_TRUE(AutomatikusKiegyenlitesMentesUtan(Penztar(1230, QDate(2024, 5, 10))));
  EXPECT_EQ(Ui().szovegek(), QStringList{zarva});
  EXPECT_EQ(Ui().uzenetek.at(0).cim, QStringLiteral("Figyelmeztetés"));
  // A message waiting for the user inside an open transaction would keep its locks held, so none
  // may appear there.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_TRUE(Konyv().empty());

  // Dated after the settlement to come, so that the new voucher takes number 1 and pushes this one
  // to 2.
  Utalvanysor(QDate(2024, 5, 20), 1);
  const TAutomatikusKiegyenlites k = Penztar(1230, QDate(2024, 5, 11));
  const int id = AutomatikusKiegyenlites(k).MozgasID;
  ASSERT_GT(id, 0);
  EXPECT_EQ(Allapot(QStringLiteral("SZAMLA"), k.SzamlaID), std::make_pair(1230.0, QStringLiteral("2024-05-11")));
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{QDate(2024, 5, 11), 1}, {QDate(2024, 5, 20), 2}}));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from PENZMOZGASOK where ID = ?"), {id});
  EXPECT_EQ(q.AsFloat(QStringLiteral("BEVETEL")), 1230);
  EXPECT_EQ(q.AsFloat(QStringLiteral("KIADAS")), 0);
  EXPECT_EQ(q.AsFloat(QStringLiteral("OSSZEG1")), 1232);
  // Penztar leaves the title empty, so this one is filled in from the direction of the money.
  EXPECT_EQ(q.AsString(QStringLiteral("JOGCIM")), QStringLiteral("kp. bevét"));
  EXPECT_EQ(q.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("SZAMLAID")), k.SzamlaID);
  EXPECT_EQ(q.AsInteger(QStringLiteral("MELLEKLET")), 1);
}

TEST_F(Kiegyenlites, DirectionTitleAndBook) {
  struct Eset {
    const char* konyv;
    const char* tipus;
    double osszeg;
    const char* jogcim;
    double bevetel, kiadas, osszeg1;
    int sorszam;
  };
  // Kind 'K' goes to income and 'B' to expense, and a negative amount changes sides and is stored
  // without its sign. In petty cash OSSZEG1 is the amount before rounding: -500 + 2 = -498 is
  // stored as 498. A bank row holds the settled amount there, 700 and not 702. The four petty-cash
  // rows share one date and are numbered in the order written, so the order of the cases is part
  // of the expectation; the bank rows do not continue that count.
  const Eset esetek[] = {
      {"P", "K", -500, "", 0, 500, 498, 1},     {"P", "B", 800, "", 0, 800, 802, 2},
      {"P", "B", -800, " ", 800, 0, 798, 3},    {"P", "K", 100, "saját", 100, 0, 102, 4},
      {"B", "K", 700, "", 700, 0, 700, 1},     {"B", "B", 700, "", 0, 700, 700, 1},
  };
  // Expected titles, matched to esetek by index, so a new case needs an entry here as well. An
  // empty or blank title is replaced in petty cash, a given one is kept, and a bank row stays
  // without.
  const char* jogcimek[] = {"kp. kivét", "kp. kivét", "kp. bevét", "saját", "", ""};
  for (size_t i = 0; i < std::size(esetek); ++i) {
    const Eset& e = esetek[i];
    TAutomatikusKiegyenlites k = Penztar(e.osszeg, QDate(2024, 7, 1), QString::fromLatin1(e.tipus));
    k.PVagyB = QString::fromLatin1(e.konyv);
    k.Jogcim = QString::fromUtf8(e.jogcim);
    const int id = AutomatikusKiegyenlites(k).MozgasID;
    // The checks below read the row with this ID, so the test stops here when none was written.
    ASSERT_GT(id, 0) << i;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from PENZMOZGASOK where ID = ?"), {id});
    EXPECT_EQ(q.AsFloat(QStringLiteral("BEVETEL")), e.bevetel) << i;
    EXPECT_EQ(q.AsFloat(QStringLiteral("KIADAS")), e.kiadas) << i;
    EXPECT_EQ(q.AsFloat(QStringLiteral("OSSZEG1")), e.osszeg1) << i;
    EXPECT_EQ(q.AsString(QStringLiteral("JOGCIM")).trimmed(), QString::fromUtf8(jogcimek[i])) << i;
    EXPECT_EQ(q.AsInteger(QStringLiteral("SORSZAM")), e.sorszam) << i;
  }
  // An amount of 0 writes nothing and settles a zero invoice on its date.
  const TAutomatikusKiegyenlites nulla = Penztar(0, QDate(2024, 7, 1));
  const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(nulla);
  EXPECT_TRUE(e.Rendben);
  EXPECT_EQ(e.MozgasID, 0);
  // One row for each of the six cases above; adding a case there changes this number and the one
  // after the missing invoice.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from PENZMOZGASOK")), 6);
  // The date is the invoice's own, 1 May, and not the 1 July of the request.
  EXPECT_EQ(Allapot(QStringLiteral("SZAMLA"), nulla.SzamlaID), std::make_pair(0.0, QStringLiteral("2024-05-01")));
  // A missing invoice gets no movement.
  TAutomatikusKiegyenlites torolt = Penztar(100, QDate(2024, 7, 1));
  // Moves the ID past the invoices inserted here, so the request points to none.
  torolt.SzamlaID += 1000;
  EXPECT_FALSE(AutomatikusKiegyenlites(torolt).Rendben);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from PENZMOZGASOK")), 6);
  // The invoice's currency as locked decides: one set to another meanwhile
  // refuses, "HUF" is the forint's code.
  for (const auto& [devizanem, rendben] : {std::pair{"EUR", false}, std::pair{"HUF", true}}) {
    const TAutomatikusKiegyenlites k = Penztar(100, QDate(2024, 7, 1));
    // Changed after Penztar built its request in "Ft", so the request and the invoice disagree by
    // the time of settlement.
    Sql(MainConnection, QStringLiteral("update SZAMLA set DEVIZANEM = '%1' where ID = %2")
                            .arg(QString::fromLatin1(devizanem))
                            .arg(k.SzamlaID));
    const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(k);
    EXPECT_EQ(e.Rendben, rendben) << devizanem;
    // A refusal brings its reason along; a settlement that fails while being written leaves
    // Elutasitas empty, as the next test shows.
    EXPECT_EQ(e.Elutasitas.isEmpty(), rendben) << devizanem;
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from PENZMOZGASOK where SZAMLAID = %1")
                                          .arg(k.SzamlaID)),
              rendben ? 1 : 0)
        << devizanem;
  }
}

// A settlement that cannot be written gives 0 and leaves the caller's
// transaction usable, so the document is saved unsettled.
TEST_F(Kiegyenlites, FailedSettlementKeepsTheCallersTransaction) {
  TAutomatikusKiegyenlites k = Penztar(100, QDate(2024, 7, 1));
  // This 30-character document number is what makes the write fail; the same request with the
  // number from Penztar goes through in the test above.
  k.Bizonylatszam = QString(30, QLatin1Char('X'));
  QSqlDatabase db = Kapcsolat(MainConnection);
  ASSERT_TRUE(db.transaction());
  // Dated after the settlement, so it would have moved to number 2 if any part of the failed
  // settlement had stayed.
  Utalvanysor(QDate(2024, 8, 1), 1);
  EXPECT_FALSE(AutomatikusKiegyenlites(k).Rendben);
  // PostgreSQL refuses further statements in a transaction after an error until it is rolled back,
  // at least to a savepoint. This insert therefore works only if the failed settlement undid its
  // own part and nothing more.
  const int szamla = Szamla(QStringLiteral("SZAMLA"), 100);
  EXPECT_GT(szamla, 0);
  ASSERT_TRUE(db.commit());
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{QDate(2024, 8, 1), 1}}));
  // The invoice inserted by Penztar and the one saved after the failure.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from SZAMLA")), 2);
  // Outside a transaction it is a transaction of its own.
  const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(k);
  EXPECT_FALSE(e.Rendben);
  EXPECT_TRUE(e.Elutasitas.isEmpty());
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{QDate(2024, 8, 1), 1}}));
}
