// The expiry list over a small company: the batches of the stock by both
// methods (the general one's latest dates, the chronological replay after
// the last empty day, dated and LOT issues), the menu's window of days and
// its colour, the product register's every date, the LOT breakdown and the
// filter's stored number of days.
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlRecord>
#include <QTableView>

#include "common/beallitasiras.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/registry/registry.h"
#include "reports/szavatossaglista.h"
#include "reports/szavatossagszures.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/reports/keszletertekteszt.h"

class SzavatossagListaTeszt : public KeszletErtekTeszt {
 protected:
  void SetUp() override {
    KeszletErtekTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim='SZAVIDO kezelése'"));
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("LOT bontas szavatossag"), QStringLiteral("0"));
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Szavatossag lista napok szama"), QStringLiteral("7"));
    a = raktar(QStringLiteral("A"));
  }
  void TearDown() override {
    Ui().ablakok.clear();
    KeszletErtekTeszt::TearDown();
  }
  int szavTermek(const QString& nev) {
    return termek(nev, {{"szavatossag", "T"}, {"lotkezeles", "T"}});
  }
  void modszer(const char* m) {
    Lekerdezes q(MainConnection);
    BeallitasIr(q, QStringLiteral("SZAVIDO kezelése"), QString::fromLatin1(m));
  }
  static QDateTime lejar(int ho, int nap = 1) { return QDateTime(QDate(2027, ho, nap), QTime(0, 0)); }

  struct Lista {
    std::unique_ptr<TSzavatossagSzuresForm> szuro = std::make_unique<TSzavatossagSzuresForm>();
    std::unique_ptr<TSzavatossaglistaForm> ablak;
  };
  // Every batch (no date window) or the menu's.
  Lista lista(bool menu = false) {
    Lista l;
    l.szuro->SzuresTorlese();
    l.ablak = std::make_unique<TSzavatossaglistaForm>(l.szuro.get());
    l.ablak->Init();
    if (menu)
      l.ablak->InduloElsoalaphelyzet();
    l.ablak->show();
    QCoreApplication::processEvents();
    return l;
  }
  // Rows as "name date [LOT] quantity" in list order, joined by " | ".
  static std::string sorok(const TSzavatossaglistaForm& l) {
    QStringList s;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select * from tempszavatossaglista order by ") + l.ListaRendezes() + QStringLiteral(",lotazonosito")); !q.Eof(); q.Next()) {
      QString sor = q.AsString(QStringLiteral("termeknev")) + QLatin1Char(' ') +
                    q.AsDateTime(QStringLiteral("szavatossagido")).date().toString(QStringLiteral("yyyy.MM.dd"));
      if (const QString lot = q.AsString(QStringLiteral("lotazonosito")).trimmed(); !lot.isEmpty())
        sor += QLatin1Char(' ') + lot;
      s << sor + QLatin1Char(' ') + QString::number(q.AsFloat(QStringLiteral("mennyiseg")));
    }
    return s.join(QStringLiteral(" | ")).toStdString();
  }

  int a = 0;
  TeruletiBeallitas magyar{Magyar()};
};

TEST_F(SzavatossagListaTeszt, NincsSzavatossagosTermek) {
  termek(QStringLiteral("Sima"));
  SzavatossaglistaMeghivas();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A funkció használatához legalább 1 termék adatlapján kapcsolja "
                                                        "be a szavatossági idő kezelését!")});
}

// The general method: the stock goes to the latest dates' net batches, cut
// to what is left; an empty warehouse lists nothing.
TEST_F(SzavatossagListaTeszt, Altalanos) {
  const int b = raktar(QStringLiteral("B"));
  const int p = szavTermek(QStringLiteral("P"));
  sor({.termek = p, .raktar = a, .valtozas = 10, .nap = 1, .szavatossag = lejar(3)});
  sor({.termek = p, .raktar = a, .valtozas = 9, .nap = 2, .szavatossag = lejar(5)});
  sor({.tipus = "S", .termek = p, .raktar = a, .valtozas = -1, .nap = 3, .szavatossag = lejar(5)});  // net 8
  sor({.termek = p, .raktar = a, .valtozas = 4, .nap = 3, .szavatossag = lejar(1)});
  sor({.tipus = "S", .termek = p, .raktar = a, .valtozas = -10, .nap = 4});  // stock 12
  sor({.termek = p, .raktar = b, .valtozas = 3, .nap = 1, .szavatossag = lejar(6)});
  sor({.tipus = "S", .termek = p, .raktar = b, .valtozas = -3, .nap = 2});
  Lista l = lista();
  EXPECT_EQ(sorok(*l.ablak), std::string("P 2027.03.01 4 | P 2027.05.01 8"));
  EXPECT_EQ(l.ablak->windowTitle(), QStringLiteral("Lejáró szavatosságú termékek listája (2 tétel)"));
  EXPECT_EQ(l.ablak->Lablec(QStringLiteral("MENNYISEG")), QStringLiteral("12,00"));
}

// The chronological replay, case by case: each product is one case.
TEST_F(SzavatossagListaTeszt, Idorendi) {
  modszer("IDORENDI");
  // Empty on day 10: the older batch is gone though never issued by date.
  const int ures = szavTermek(QStringLiteral("Kiürült"));
  sor({.termek = ures, .raktar = a, .valtozas = 5, .nap = 1, .szavatossag = lejar(2)});
  sor({.tipus = "S", .termek = ures, .raktar = a, .valtozas = -5, .nap = 10});
  sor({.termek = ures, .raktar = a, .valtozas = 4, .nap = 11, .szavatossag = lejar(4)});
  sor({.tipus = "S", .termek = ures, .raktar = a, .valtozas = -1, .nap = 12});
  // An undated issue takes the earliest batch first.
  const int datumnelkul = szavTermek(QStringLiteral("Dátum nélküli kiadás"));
  sor({.termek = datumnelkul, .raktar = a, .valtozas = 3, .nap = 1, .szavatossag = lejar(5)});
  sor({.termek = datumnelkul, .raktar = a, .valtozas = 10, .nap = 2, .szavatossag = lejar(6)});
  sor({.tipus = "S", .termek = datumnelkul, .raktar = a, .valtozas = -5, .nap = 3});
  // A dated issue only from its date.
  const int datumos = szavTermek(QStringLiteral("Dátumos kiadás"));
  sor({.termek = datumos, .raktar = a, .valtozas = 3, .nap = 1, .szavatossag = lejar(5)});
  sor({.termek = datumos, .raktar = a, .valtozas = 10, .nap = 2, .szavatossag = lejar(6)});
  sor({.tipus = "S", .termek = datumos, .raktar = a, .valtozas = -5, .nap = 3, .szavatossag = lejar(6)});
  // Below zero before the day: the first receipt counts what is in stock.
  const int negativ = szavTermek(QStringLiteral("Negatív"));
  sor({.tipus = "S", .termek = negativ, .raktar = a, .valtozas = -2, .nap = 1});
  sor({.termek = negativ, .raktar = a, .valtozas = 10, .nap = 2, .szavatossag = lejar(7)});
  Lista l = lista();
  EXPECT_EQ(sorok(*l.ablak),
            std::string("Kiürült 2027.04.01 3 | Dátumos kiadás 2027.05.01 3 | Dátum nélküli kiadás 2027.06.01 8 | "
                        "Dátumos kiadás 2027.06.01 5 | Negatív 2027.07.01 8"));
}

// With the LOT breakdown an undated issue of a LOT takes from that LOT only,
// in any letter case; the box is remembered. The general method gives the
// stock to the higher LOT of one date first.
TEST_F(SzavatossagListaTeszt, LotBontas) {
  modszer("IDORENDI");
  const int p = szavTermek(QStringLiteral("P"));
  sor({.termek = p, .raktar = a, .valtozas = 4, .nap = 1, .szavatossag = lejar(5), .lot = QStringLiteral("B2")});
  sor({.termek = p, .raktar = a, .valtozas = 6, .nap = 1, .szavatossag = lejar(6), .lot = QStringLiteral("A1")});
  sor({.tipus = "S", .termek = p, .raktar = a, .valtozas = -2, .nap = 2, .lot = QStringLiteral("a1")});
  Lista l = lista();
  ASSERT_TRUE(l.ablak->CBLotbontas->isVisibleTo(l.ablak.get()));
  EXPECT_EQ(sorok(*l.ablak), std::string("P 2027.05.01 2 | P 2027.06.01 6"));
  l.ablak->CBLotbontas->click();
  EXPECT_EQ(sorok(*l.ablak), std::string("P 2027.05.01 B2 4 | P 2027.06.01 A1 4"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("LOT bontas szavatossag"), {}),
            QStringLiteral("1"));

  modszer("ALTALANOS");
  sor({.termek = p, .raktar = a, .valtozas = 3, .nap = 3, .szavatossag = lejar(6), .lot = QStringLiteral("C3")});
  sor({.tipus = "S", .termek = p, .raktar = a, .valtozas = -6, .nap = 4});  // stock 5
  l.ablak->FrissitAct->trigger();
  EXPECT_EQ(sorok(*l.ablak), std::string("P 2027.06.01 A1 2 | P 2027.06.01 C3 3"));
}

// From the menu: batches up to today plus the stored days, expired ones
// too and coloured; from the product register every batch of the product.
// An end day 30 days ahead with no start is the next default.
TEST_F(SzavatossagListaTeszt, MenuEsTermekNyilvantartas) {
  const QDate ma = QDate::currentDate();
  const int p = szavTermek(QStringLiteral("P"));
  const int q = szavTermek(QStringLiteral("Q"));
  sor({.termek = p, .raktar = a, .valtozas = 1, .nap = 1, .szavatossag = QDateTime(ma.addDays(-1), QTime())});
  sor({.termek = p, .raktar = a, .valtozas = 2, .nap = 1, .szavatossag = QDateTime(ma.addDays(7), QTime())});
  sor({.termek = p, .raktar = a, .valtozas = 3, .nap = 1, .szavatossag = QDateTime(ma.addDays(8), QTime())});
  sor({.termek = q, .raktar = a, .valtozas = 4, .nap = 1, .szavatossag = QDateTime(ma.addDays(1), QTime())});
  Lista l = lista(true);
  EXPECT_EQ(l.ablak->SorDarab(), 3);
  auto* m = l.ablak->wwDBGrid1->model();
  EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), WinSzin(Szinek().SzinSzamlaNincsNyomtatva));
  EXPECT_FALSE(m->index(1, 0).data(Qt::BackgroundRole).value<QColor>() == WinSzin(Szinek().SzinSzamlaNincsNyomtatva));

  l.szuro->show();
  TSzuresAblakKeret::DatumBeallitas(l.szuro->szavatossag.Ig, ma.addDays(30));
  l.szuro->RendbenBtn->click();
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Szavatossag lista napok szama"), {}),
            QStringLiteral("30"));

  Ui().ablakok[QStringLiteral("TSzavatossaglistaForm")] = [&](QDialog* d) {
    EXPECT_EQ(static_cast<TSzavatossaglistaForm*>(d)->SorDarab(), 3);
    return int(QDialog::Rejected);
  };
  SzavatossaglistaTelepitese([](const QString&, std::function<void()>) {});
  TNyilvMegnyitas adatok;
  adatok.TermekID = p;
  NyilvMegnyitok()[QStringLiteral("SzavatossaglistaForm")](adatok);
}
