// The petty-cash book: its writers keep every year's vouchers 1..n in date
// order, the register's balances, marks and repair, the closing, the cash
// report and the vouchers, as a user drives them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "common/beallitasok.h"
#include "common/hazipenztar.h"
#include "common/kiegyenlites.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "finance/hazipenztarjelentes.h"
#include "finance/hazipenztarmentes.h"
#include "finance/hazipenztarnyilv.h"
#include "finance/hazipenztarnyomt.h"
#include "finance/hazipenztarszerk.h"
#include "finance/hazipenztarszures.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "tests/penz/penzteszt.h"

namespace {

const QDate M1(2024, 3, 1), M2(2024, 3, 2), M5(2024, 3, 5), M9(2024, 3, 9);
const QString kFt = QStringLiteral("Ft");

QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

class HazipenztarKonyv : public PenzTeszt {
 protected:
  void SetUp() override {
    PenzTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    PenzTeszt::TearDown();
  }
  // A voucher as the entry window saves it; the saved id (0 refused).
  int Tetel(const QDate& datum, double osszeg, bool bevetel = true, int id = 0, const QString& deviza = kFt) {
    return HazipenztarTetelMentes(Adatok(datum, osszeg, bevetel, id, deviza), hiba);
  }
  // The entry window's data of a voucher; an existing one as it reads it.
  static THazipenztarTetel Adatok(const QDate& datum, double osszeg, bool bevetel = true, int id = 0,
                                  const QString& deviza = kFt) {
    THazipenztarTetel t;
    t.ID = id;
    t.Devizanem = deviza;
    t.Datum = datum;
    t.Bevetel = bevetel;
    t.Osszeg = osszeg;
    t.UgyfelNev = QStringLiteral("Kis Pál");
    t.Bizonylatszam = QStringLiteral("B-1");
    t.Jogcim = bevetel ? QStringLiteral("kp. bevét") : QStringLiteral("kp. kiadás");
    if (id) {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select datum,sorszam,buildno from penzmozgasok where id=?"), {id});
      t.RegiDatum = q.AsDateTime(QStringLiteral("datum")).date();
      t.RegiSorszam = q.AsInteger(QStringLiteral("sorszam"));
      t.Buildno = q.AsInteger(QStringLiteral("buildno"));
    }
    return t;
  }
  void Beallitas(const QString& oszlopok) {
    Sql(MainConnection, QStringLiteral("update devizanem set ") + oszlopok + QStringLiteral(" where megnevezes='Ft'"));
  }
  // The register over a filter of the period, shown; the handler drives it.
  void Nyilvantartas(const QDate& tol, const QDate& ig, const std::function<void(THazipenztarnyilvForm&)>& munka,
                     const std::function<void(THazipenztarSzuresForm&)>& szures = {}) {
    Ui().ablakok[QStringLiteral("THazipenztarnyilvForm")] = [&](QDialog* d) {
      munka(*static_cast<THazipenztarnyilvForm*>(d));
      return QDialog::Rejected;
    };
    THazipenztarSzuresForm szuro;
    TSzuresAblakKeret::DatumBeallitas(szuro.datum.Tol, tol);
    TSzuresAblakKeret::DatumBeallitas(szuro.datum.Ig, ig);
    if (szures)
      szures(szuro);
    THazipenztarnyilvForm nyilv(&szuro);
    ModalMutat(&nyilv);
  }
  // The listed rows: number, balance, mark.
  std::vector<std::tuple<QString, double, QString>> Lista() {
    std::vector<std::tuple<QString, double, QString>> l;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select sorszamszoveg,egyenleg,calcmezo from temphazipenztar order by datum,sorszam"));
    for (; !q.Eof(); q.Next())
      l.emplace_back(q.AsString(QStringLiteral("sorszamszoveg")), q.AsFloat(QStringLiteral("egyenleg")),
                     q.AsString(QStringLiteral("calcmezo")));
    return l;
  }
  QStringList Szovegek() const {
    QStringList l;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const QString& s : o.Szovegek())
        l << egyszeru(s);
    return l;
  }
  QString hiba;
  RiportDokumentum dokumentum;
};

}  // namespace

// Inserting before the newest vouchers, moving one later and into the next
// year, deleting one: every year stays 1..n in date order, the shifted rows'
// build counters rise, and the register finds nothing to repair.
TEST_F(HazipenztarKonyv, WritersKeepEveryYearGapless) {
  const int a = Tetel(M1, 100), b = Tetel(M5, 100), c = Tetel(M9, 100);
  ASSERT_GT(c, 0) << hiba.toStdString();
  const int uj = Tetel(M2, 50);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M2, 2}, {M5, 3}, {M9, 4}}));
  EXPECT_EQ(Buildno(b), 1);
  EXPECT_EQ(Buildno(a), 0);
  // Later within the year: the rows passed move down.
  ASSERT_EQ(Tetel(M9, 50, true, uj), uj) << hiba.toStdString();
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M5, 2}, {M9, 3}, {M9, 4}}));
  // Into the next year: the first voucher of 2025 is 1.
  const QDate jan3(2025, 1, 3);
  ASSERT_EQ(Tetel(jan3, 50, true, a), a);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M5, 1}, {M9, 2}, {M9, 3}, {jan3, 1}}));
  bool zarva = false;
  ASSERT_TRUE(HazipenztarTetelTorles(b, Buildno(b), hiba, zarva)) << hiba.toStdString();
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M9, 1}, {M9, 2}, {jan3, 1}}));
  // A stale edit is refused and changes nothing.
  THazipenztarTetel t;
  t.ID = c;
  t.Devizanem = kFt;
  t.Datum = M2;
  t.RegiDatum = M9;
  t.Osszeg = 10;
  t.Buildno = 0;
  EXPECT_EQ(HazipenztarTetelMentes(t, hiba), 0);
  EXPECT_EQ(hiba, QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M9, 1}, {M9, 2}, {jan3, 1}}));
  Ui().uzenetek.clear();
  Nyilvantartas({}, {}, [](THazipenztarnyilvForm& n) { EXPECT_EQ(n.SorDarab(), 3); });
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The book's rows move whatever the case their kind and currency were
// stored in; another currency's rows and the bank's rows keep their numbers.
TEST_F(HazipenztarKonyv, ShiftFindsTheBookInAnyCase) {
  const int kisbetus = Utalvanysor(M5, 1), nagybetus = Utalvanysor(M9, 2);
  Sql(MainConnection, QStringLiteral("update penzmozgasok set pvagyb='p' where id=%1").arg(kisbetus));
  Sql(MainConnection, QStringLiteral("update penzmozgasok set devizanem='FT' where id=%1").arg(nagybetus));
  const int eur = Utalvanysor(M5, 1, QStringLiteral("EUR")), bank = Utalvanysor(M5, 1);
  Sql(MainConnection, QStringLiteral("update penzmozgasok set pvagyb='B' where id=%1").arg(bank));
  const auto sorszam = [this](int id) {
    return SqlSzam(MainConnection, QStringLiteral("select sorszam from penzmozgasok where id=%1").arg(id));
  };
  const int uj = Tetel(M2, 50);
  ASSERT_GT(uj, 0) << hiba.toStdString();
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M2, 1}, {M5, 2}, {M9, 3}}));
  EXPECT_EQ(std::make_pair(Buildno(kisbetus), Buildno(nagybetus)), std::make_pair(1, 1));
  EXPECT_EQ(std::make_pair(sorszam(eur), sorszam(bank)), std::make_pair(1, 1));
  bool zarva = false;
  ASSERT_TRUE(HazipenztarTetelTorles(uj, Buildno(uj), hiba, zarva)) << hiba.toStdString();
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M5, 1}, {M9, 2}}));
  EXPECT_EQ(std::make_pair(sorszam(eur), sorszam(bank)), std::make_pair(1, 1));
}

// The shown number: prefix, year, "-", six digits; the prefix is bound.
TEST_F(HazipenztarKonyv, VoucherNumberWithAndWithoutPrefix) {
  Utalvanysor(QDate(2024, 5, 1), 7);
  for (const auto& [elotag, vart] : {std::pair{"HP", "HP2024-000007"}, {"", "2024-000007"}, {"O'B", "O'B2024-000007"}}) {
    BeallitasIr(QStringLiteral("Házipénztár elotag"), QString::fromLatin1(elotag));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ") + CalcSorszamSQL() + QStringLiteral(" as s from penzmozgasok"), {HazipenztarElotag()});
    EXPECT_EQ(q.AsString(QStringLiteral("s")), QString::fromLatin1(vart));
    EXPECT_EQ(CalcSorszamSzoveg(HazipenztarElotag(), QDate(2024, 5, 1), 7), QString::fromLatin1(vart));
  }
}

// The balances from the opening balance, and with a daily limit only the
// last row of a day closing above it is marked (an equal balance is not);
// a marked day or a negative balance refuses both reports.
TEST_F(HazipenztarKonyv, BalancesDailyMarksAndReportRefusals) {
  Beallitas(QStringLiteral("hpnyitoegyenleg=100, hpmaxnapizaro=1000"));
  Tetel(M1, 900);
  Tetel(M1, 500);
  Tetel(M1, 495, false);  // the day ends at 1,005 after passing 1,500
  Tetel(M2, 5, false);    // 1,000: equal to the limit
  Tetel(M5, 1500, false);  // negative
  Nyilvantartas(QDate(2024, 3, 1), QDate(2024, 3, 2), [&](THazipenztarnyilvForm& n) {
    EXPECT_EQ(Lista(), (std::vector<std::tuple<QString, double, QString>>{{"2024-000001", 1000, "0"},
                                                                         {"2024-000002", 1500, "0"},
                                                                         {"2024-000003", 1005, "M"},
                                                                         {"2024-000004", 1000, "0"}}));
    EXPECT_TRUE(n.OsszesitoSor->text().contains(QStringLiteral("Időszak nyitó: 100 Ft")));
    EXPECT_TRUE(n.OsszesitoSor->text().contains(QStringLiteral("Időszak záró: ") + SzamFormazas(1000, 0)));
    EXPECT_EQ(n.AblakFejFelirat->text(), QStringLiteral("Ft házipénztár (4 tétel)"));
    Ui().uzenetek.clear();
    n.IdoszakiJelentesAct->trigger();
    EXPECT_EQ(Ui().szovegek().value(0),
              QStringLiteral("A pénztárjelentés nem nyomtatható, mert a nyomtatni kívánt időszakban a pénztár napi "
                             "záró egyenlege meghaladta a beállításokban megadott határértéket!"));
    TSzuresAblakKeret::DatumBeallitas(n.SzuresForm->datum.Tol, M5);
    TSzuresAblakKeret::DatumBeallitas(n.SzuresForm->datum.Ig, M5);
    n.Frissites();
    Ui().uzenetek.clear();
    n.NapiJelentesAct->trigger();
    EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A pénztárjelentés nem nyomtatható, mert a házipénztár "
                                                       "egyenlege mínuszba fordult!"));
  });
}

// Filtered by anything but the date: a running sum from 0, no marks, no
// opening or closing, no renumbering; reports and in-day moves refused.
TEST_F(HazipenztarKonyv, FilteredListIsARunningSumOnly) {
  Beallitas(QStringLiteral("hpnyitoegyenleg=100, hpmaxnapizaro=10"));
  Utalvanysor(M1, 1, kFt, 30);
  Utalvanysor(M2, 5, kFt, 40);  // a gap, left alone while filtered
  const auto sorszam = [](THazipenztarSzuresForm& sz) { sz.sorszam->Tol->setText(QStringLiteral("1")); };
  Nyilvantartas({}, {}, [&](THazipenztarnyilvForm& n) {
    EXPECT_TRUE(n.Szurt);
    EXPECT_EQ(Lista(), (std::vector<std::tuple<QString, double, QString>>{{"2024-000001", 30, "0"},
                                                                         {"2024-000005", 70, "0"}}));
    EXPECT_FALSE(n.OsszesitoSor->text().contains(QStringLiteral("nyitó")));
    TSzuresAblakKeret::DatumBeallitas(n.SzuresForm->datum.Tol, M1);
    TSzuresAblakKeret::DatumBeallitas(n.SzuresForm->datum.Ig, M2);
    n.Frissites();
    const QString szures = QStringLiteral(
        "A funkció használatához törölje a szűrő ablakban a dátumon kívül megadott egyéb szűrőfeltételeket!");
    for (QAction* a : {n.IdoszakiJelentesAct, n.KesobbiAct}) {
      Ui().uzenetek.clear();
      a->trigger();
      EXPECT_EQ(Ui().szovegek().value(0), szures);
    }
  }, sorszam);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M2, 5}}));
}

// An unfiltered listing repairs a broken book after the closing date, logs
// no warning and never touches the closed rows; in-day moves swap numbers.
TEST_F(HazipenztarKonyv, UnfilteredListingRepairsTheOpenPart) {
  const int zart = Utalvanysor(M1, 1);  // closed: stays as it is
  Utalvanysor(M2, 7);
  const int b = Utalvanysor(M5, 8);
  Utalvanysor(M9, 10);
  Utalvanysor(M9, 10);  // a duplicate: the server does not refuse it, the repair numbers it apart
  Beallitas(QStringLiteral("hpzaras='2024-03-01'"));
  Nyilvantartas({}, {}, [&](THazipenztarnyilvForm& n) {
    EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M2, 2}, {M5, 3}, {M9, 4}, {M9, 5}}));
    EXPECT_EQ(Buildno(zart), 0);
    EXPECT_TRUE(Ui().uzenetek.empty());
    ASSERT_TRUE(n.SorraAllas(b));
    Ui().uzenetek.clear();
    n.KorabbiAct->trigger();
    EXPECT_EQ(Ui().szovegek().value(0),
              QStringLiteral("A kijelölt tétel a napon belül már nem állítható korábbra az időrendi sorrendben!"));
  });
  EXPECT_TRUE(Ui().kerdesek.empty());
  const int masik = Tetel(M5, 10);
  EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}, {M2, 2}, {M5, 3}, {M5, 4}, {M9, 5}, {M9, 6}}));
  ASSERT_TRUE(HazipenztarNaponBeluliAtrendezes(masik, 0, true, hiba)) << hiba.toStdString();
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select sorszam from penzmozgasok where id=%1").arg(masik)), 3);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select sorszam from penzmozgasok where id=%1").arg(b)), 4);
  EXPECT_FALSE(HazipenztarNaponBeluliAtrendezes(masik, 0, true, hiba));
  EXPECT_EQ(hiba, QStringLiteral("A tétel adatai időközben megváltoztak, ezért az átsorszámozás nem lehetséges!"));
}

// Settlement rows are neither edited nor deleted here; a forint amount of 2
// rounds to 0 and is refused; 3 shows its rounding.
TEST_F(HazipenztarKonyv, EntryWindowRefusals) {
  const int kiegyenlites = Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("P")},
                                                                     {QStringLiteral("DEVIZANEM"), kFt},
                                                                     {QStringLiteral("DATUM"), M1},
                                                                     {QStringLiteral("SORSZAM"), 1},
                                                                     {QStringLiteral("SZAMLATIPUS"), QStringLiteral("K")},
                                                                     {QStringLiteral("SZAMLAID"), 4},
                                                                     {QStringLiteral("BEVETEL"), 100}});
  const QString uzenet =
      QStringLiteral("Ez a tétel egy számla kiegyenlítés része, így csak a Kiegyenlítés kezelése ablakból módosítható!");
  bool zarva = false;
  EXPECT_FALSE(HazipenztarTetelTorles(kiegyenlites, Buildno(kiegyenlites), hiba, zarva));
  EXPECT_EQ(hiba, uzenet);
  THazipenztarszerkForm modositas;
  modositas.BizonylatID = kiegyenlites;
  modositas.DevizaNev = kFt;
  modositas.show();
  EXPECT_EQ(Ui().szovegek().value(0), uzenet);
  Ui().uzenetek.clear();
  THazipenztarszerkForm uj;
  uj.DevizaNev = kFt;
  uj.show();
  EXPECT_EQ(uj.JogcimEdit->text(), QStringLiteral("kp. bevét"));
  uj.NevEdit->setText(QStringLiteral("Kis Pál"));
  uj.BizonylatszamEdit->setText(QStringLiteral("1"));
  uj.OsszegEdit->setErtek(3);
  uj.KerekitesLabelFrissites();
  EXPECT_EQ(uj.KerekitesLabel->text(), QStringLiteral("(Kerekítés: 2 Ft)"));
  uj.OsszegEdit->setErtek(2);
  uj.RendbenActionExecute();
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A bizonylat (kerekítés utáni) összesen értéke nem lehet 0!"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 1);
  NyomtatoTelepitve() = [] { return false; };
  uj.OsszegEdit->setErtek(2003);
  uj.TipusCombo->setCurrentIndex(1);
  uj.RendbenActionExecute();
  ASSERT_GT(uj.MentettID, 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select kiadas::int from penzmozgasok where id=%1").arg(uj.MentettID)), 2005);
}

// The entry's save asks its own right when it runs, whoever opened the
// window: the right given when the window opened and taken away by the
// administrator on his own workstation, the save of a new entry and of a
// modification is refused with the rights message and writes nothing.
TEST_F(HazipenztarKonyv, SaveRefusesARightTakenAwayWhileTheWindowWasOpen) {
  NyomtatoTelepitve() = [] { return false; };
  const int meglevo = Tetel(M1, 1000);
  Foablak().FelhasznaloID = 2;
  const auto konyv = [this] {
    return QString::number(SqlSzam(MainConnection, QStringLiteral("select count(*) * 1000000 + sum(bevetel)::int * 10 "
                                                                  "+ sum(buildno) from penzmozgasok")));
  };
  for (const auto& [id, kod] : {std::pair{0, "HAZIPENZTAR_UJ"}, std::pair{meglevo, "HAZIPENZTAR_MODOSITAS"}}) {
    SCOPED_TRACE(kod);
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    THazipenztarszerkForm szerk;
    szerk.BizonylatID = id;
    szerk.DevizaNev = kFt;
    szerk.show();
    szerk.NevEdit->setText(QStringLiteral("Kis Pál"));
    szerk.BizonylatszamEdit->setText(QStringLiteral("B-2"));
    szerk.OsszegEdit->setErtek(2500);
    RendszergazdaTiltas(QString::fromLatin1(kod));
    const QString elotte = konyv();
    Ui().torles();
    szerk.RendbenActionExecute();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_EQ(szerk.MentettID, 0);
    EXPECT_NE(szerk.result(), int(QDialog::Accepted));
    EXPECT_EQ(konyv(), elotte);
  }
  Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
}

// Alt+M saves the voucher, as the button "&Mentés" says; no field of the
// window takes that key.
TEST_F(HazipenztarKonyv, AltMSavesTheVoucher) {
  NyomtatoTelepitve() = [] { return false; };
  THazipenztarszerkForm uj;
  uj.DevizaNev = kFt;
  uj.show();
  QApplication::setActiveWindow(&uj);
  QCoreApplication::processEvents();
  uj.NevEdit->setText(QStringLiteral("Kis Pál"));
  uj.BizonylatszamEdit->setText(QStringLiteral("1"));
  uj.OsszegEdit->setErtek(1000);
  QTest::keyClick(&uj, Qt::Key_M, Qt::AltModifier);
  // The button's key presses it as a click does, after its short flash.
  EXPECT_TRUE(QTest::qWaitFor([&uj] { return uj.MentettID > 0; }, 2000));
  EXPECT_EQ(Ui().szovegek(), QStringList());
  ASSERT_GT(uj.MentettID, 0);
  EXPECT_EQ(uj.result(), int(QDialog::Accepted));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select bevetel::int from penzmozgasok where id=%1").arg(uj.MentettID)),
            1000);
}

// An income that bears the number of an open invoice of the partner does
// not settle it: the window says where invoices are settled, once, after
// the save; an expense, a paid invoice or another partner's number says
// nothing.
TEST_F(HazipenztarKonyv, IncomeWithAnOpenInvoiceNumberPointsToTheSettlement) {
  NyomtatoTelepitve() = [] { return false; };
  const auto szamla = [this](const char* szam, double kiegyenlitve) {
    Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QString::fromLatin1(szam)},
                                        {QStringLiteral("UGYFELNEV"), QStringLiteral("Kis Pál")},
                                        {QStringLiteral("FIZETENDO"), 5000},
                                        {QStringLiteral("KIEGYENLITVE"), kiegyenlitve},
                                        {QStringLiteral("KIEGYENLITES"), kiegyenlitve > 0 ? QVariant(M1) : QVariant()},
                                        {QStringLiteral("KELT"), M1}});
  };
  szamla("A/12", 0);
  szamla("A/13", 5000);
  const QString tajekoztatas = QStringLiteral(
      "A(z) \"A/12\" számla ezzel a bevétellel nem lett kiegyenlítve!\rA számlák kiegyenlítését a "
      "számlanyilvántartás \"Kiegyenlítés\" funkciójával rögzítheti.");
  const struct {
    const char* nev;
    const char* szam;
    bool bevetel;
    bool szol;
  } esetek[] = {
      {"Kis Pál", "A/12", true, true},   {"Kis Pál", "A/12", false, false}, {"Kis Pál", "A/13", true, false},
      {"Nagy Éva", "A/12", true, false}, {"Kis Pál", "B-7", true, false},
  };
  for (const auto& e : esetek) {
    Ui().torles();
    THazipenztarszerkForm uj;
    uj.DevizaNev = kFt;
    uj.show();
    QApplication::setActiveWindow(&uj);
    QCoreApplication::processEvents();
    if (!e.bevetel)
      uj.TipusCombo->setCurrentIndex(1);
    for (const auto& [mezo, szoveg] : {std::pair<QLineEdit*, QString>{uj.NevEdit, QString::fromUtf8(e.nev)},
                                       {uj.BizonylatszamEdit, QString::fromLatin1(e.szam)},
                                       {uj.OsszegEdit, QStringLiteral("5000")}}) {
      mezo->setFocus(Qt::TabFocusReason);
      Gepeles(mezo, szoveg);
    }
    QTest::mouseClick(uj.MentesBtn, Qt::LeftButton);
    ASSERT_GT(uj.MentettID, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Ui().szovegek(), e.szol ? QStringList{tajekoztatas} : QStringList()) << e.nev << " " << e.szam;
  }
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where kiegyenlites is null")), 1);
}

// Closing refuses a balance below zero (to hundredths) or a day above the
// limit, the last day included, and closes nothing then; a day that passes
// the limit and comes back is no failure; an empty date reopens.
TEST_F(HazipenztarKonyv, ClosingChecks) {
  const struct {
    double limit;
    std::vector<std::pair<QDate, double>> sorok;  // signed amounts
    const char* hiba;
  } esetek[] = {
      {0, {{M1, 10}, {M2, -10.004}}, ""},
      {0, {{M1, 10}, {M2, -10.01}}, "A zárás nem lehetséges, mert az egyenleg az alábbi napon mínuszba fordult:\r2024.03.02."},
      {1000, {{M1, 1000}}, ""},
      {1000, {{M1, 1000.01}}, "limit"},
      {1000, {{M1, 500}, {M2, 500.01}, {M5, -100}}, "limit"},
      {1000, {{M1, 1500}, {M1, -600}}, ""},
      {1000, {{M1, 1500}, {M2, -2000}}, "limit"},
  };
  for (const auto& e : esetek) {
    Urites({QStringLiteral("PENZMOZGASOK")});
    Beallitas(QStringLiteral("hpzaras=NULL, hpmaxnapizaro=%1").arg(e.limit));
    int n = 0;
    for (const auto& [datum, osszeg] : e.sorok)
      Beszuras(QStringLiteral("PENZMOZGASOK"), {{QStringLiteral("PVAGYB"), QStringLiteral("P")},
                                                {QStringLiteral("DEVIZANEM"), kFt},
                                                {QStringLiteral("DATUM"), datum},
                                                {QStringLiteral("SORSZAM"), ++n},
                                                {QStringLiteral("BEVETEL"), std::max(osszeg, 0.0)},
                                                {QStringLiteral("KIADAS"), std::max(-osszeg, 0.0)}});
    QString vart = QString::fromUtf8(e.hiba);
    if (vart == QLatin1String("limit"))
      vart = QStringLiteral("A zárás nem lehetséges, mert a zárni kívánt időszakban a pénztár napi záró egyenlege "
                            "meghaladta a beállításokban megadott határértéket!");
    SCOPED_TRACE(vart.toStdString());
    EXPECT_EQ(HazipenztarZaras(kFt, M9, hiba), vart.isEmpty());
    EXPECT_EQ(hiba, vart);
    EXPECT_EQ(HazipenztarZarasDatum(kFt), vart.isEmpty() ? M9 : QDate());
  }
  // An empty period, and a partial reopening, have no day to check.
  Urites({QStringLiteral("PENZMOZGASOK")});
  Beallitas(QStringLiteral("hpzaras=NULL, hpnyitoegyenleg=5000, hpmaxnapizaro=1000"));
  EXPECT_TRUE(HazipenztarZaras(kFt, M9, hiba)) << hiba.toStdString();
  EXPECT_TRUE(HazipenztarZaras(kFt, M2, hiba)) << hiba.toStdString();
  EXPECT_EQ(HazipenztarZarasDatum(kFt), M2);
  ASSERT_TRUE(HazipenztarZaras(kFt, QDate(), hiba));
  EXPECT_FALSE(HazipenztarZarasDatum(kFt).isValid());
}

// Writers dating a row into the period that another workstation is closing
// wait for the closing and are then refused, the automatic settlement of an
// invoice too: no row slips into a closed period. An open year without rows
// is locked by the closing as well, and so is a year before the first
// voucher of a book never closed.
TEST_F(HazipenztarKonyv, WritersWaitForTheClosingAndAreRefused) {
  Tetel(M1, 100);
  const QDate nyar2023(2023, 6, 1);
  int szamlak = 0;
  const auto kiegyenlites = [&](const QDate& datum) {
    TAutomatikusKiegyenlites k;
    k.PVagyB = QStringLiteral("P");
    k.Devizanem = kFt;
    k.SzamlaTipus = QStringLiteral("K");
    k.SzamlaID = Beszuras(QStringLiteral("SZAMLA"), {{QStringLiteral("SZAMLASZAM"), QStringLiteral("SZ%1").arg(++szamlak)},
                                                     {QStringLiteral("FIZETENDO"), 100},
                                                     {QStringLiteral("KELT"), datum}});
    k.Datum = datum;
    k.Osszeg = k.KerekitesElottiOsszeg = 100;
    const TKiegyenlitesEredmeny e = AutomatikusKiegyenlites(k);
    hiba = e.Elutasitas;
    return e.MozgasID;
  };
  const QString zarva = QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges, mert a házipénztár ") +
                        DatumSzoveg(M5) + QStringLiteral("-ig már le van zárva!");
  const struct {
    const char* nev;
    QDate regiZaras;
    std::function<int()> iras;
    QString elutasitas;
  } esetek[] = {
      {"entry", QDate(), [&] { return Tetel(M2, 100); },
       QStringLiteral("A megadott dátum lezárt időszakot érint!\rKérem, adjon meg egy másik dátumot!")},
      {"settlement", QDate(), [&] { return kiegyenlites(M2); }, zarva},
      {"settlement in an open year without rows", QDate(2023, 3, 31), [&] { return kiegyenlites(nyar2023); }, zarva},
      {"expense before the first voucher of a book never closed", QDate(), [&] { return Tetel(nyar2023, 500, false); },
       QStringLiteral("A megadott dátum lezárt időszakot érint!\rKérem, adjon meg egy másik dátumot!")},
  };
  for (const auto& e : esetek) {
    Sql(MainConnection, QStringLiteral("update devizanem set hpzaras=%1 where megnevezes='Ft'")
                            .arg(e.regiZaras.isValid() ? QLatin1Char('\'') + e.regiZaras.toString(Qt::ISODate) +
                                                             QLatin1Char('\'')
                                                       : QStringLiteral("null")));
    hiba.clear();
    int mentett = -1;
    const bool vart = MasikTartjaAmigVar(
        [&](const QString& kapcsolat) {
          QString h;
          EXPECT_TRUE(HazipenztarZaras(kFt, M5, h, kapcsolat)) << h.toStdString();
        },
        [&] { mentett = e.iras(); });
    EXPECT_TRUE(vart) << e.nev;
    EXPECT_EQ(mentett, 0) << e.nev;
    EXPECT_EQ(hiba, e.elutasitas) << e.nev;
    EXPECT_EQ(Konyv(), (std::vector<Utalvany>{{M1, 1}})) << e.nev;
  }
}

// The register deletes the voucher it lists: Yes to a listed 100 Ft income
// while another workstation saves the book waits for it; the income turned
// into a 900 Ft expense meanwhile is refused and stays, while a voucher
// saved after it leaves it as listed and it goes.
TEST_F(HazipenztarKonyv, DeleteRefusesAVoucherChangedSinceListed) {
  const struct {
    const char* nev;
    bool modositas;  // the other workstation changes the listed voucher, else saves one after it
    std::vector<Utalvany> konyv;
    QStringList uzenetek;
  } esetek[] = {
      {"income turned into a 900 Ft expense", true, {{M2, 1}},
       {QStringLiteral("A tétel adatai időközben megváltoztak, kérem, frissítse a listát!")}},
      {"another voucher saved after it", false, {{M9, 1}}, {}},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(MainConnection, QStringLiteral("delete from penzmozgasok"));
    const int id = Tetel(M2, 100);
    const THazipenztarTetel masik = e.modositas ? Adatok(M2, 900, false, id) : Adatok(M9, 50);
    Ui().torles();
    Nyilvantartas({}, {}, [&](THazipenztarnyilvForm& n) {
      ASSERT_TRUE(n.SorraAllas(id));
      Ui().valaszok = {QMessageBox::Yes};
      const bool vart = MasikTartjaAmigVar(
          [&](const QString& kapcsolat) {
            QString h;
            EXPECT_NE(HazipenztarTetelMentes(masik, h, kapcsolat), 0) << h.toStdString();
          },
          [&] { n.Torles(); });
      EXPECT_TRUE(vart);
    });
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(Konyv(), e.konyv);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok where kiadas=900")),
              e.modositas ? 1 : 0);
  }
}

// The report identifier, the denominations of the setting and the exact
// breakdown whenever one exists.
TEST_F(HazipenztarKonyv, DenominationsAndIdentifier) {
  EXPECT_EQ(JelentesAzonosito(QDate(2024, 3, 1), QDate(2024, 3, 5)), QStringLiteral("2024-3-5-N5"));
  QList<TCimlet> l = CimletekBeallitasbol(QStringLiteral("20,x,0,50,,1000000001,20"), 0);
  ASSERT_EQ(l.size(), 3);
  EXPECT_EQ(l[0].Cimlet, 50);
  const struct {
    const char* lista;
    double osszeg;
    std::vector<int> darabok;
  } esetek[] = {
      {"50,20", 60, {0, 3}},
      {"50,20", 110, {1, 3}},
      {"20000,10000,5000,2000,1000,500,200,100,50,20,10,5", 38885, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {"20000,10000,5000,2000,1000,500,200,100,50,20,10,5", 40003, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"50,20", 30, {0, 1}},
  };
  for (const auto& e : esetek) {
    QList<TCimlet> c = CimletekBeallitasbol(QString::fromLatin1(e.lista), 0);
    CimletekAutomatikusFeltoltese(c, e.osszeg, 0);
    std::vector<int> darabok;
    for (const TCimlet& x : c)
      darabok.push_back(x.Darab);
    EXPECT_EQ(darabok, e.darabok) << e.lista << " " << e.osszeg;
  }
}

// The period report of a clean book: the breakdown must match the closing
// balance unless printed without denominations; the summary's counts and
// balances.
TEST_F(HazipenztarKonyv, CashReportPrintsOnlyWhenTheCountMatches) {
  Beallitas(QStringLiteral("hpnyitoegyenleg=1000"));
  Tetel(M1, 500);
  Tetel(M2, 200, false);
  Ui().ablakok[QStringLiteral("THazipenztarjelentesForm")] = [&](QDialog* d) {
    auto* j = static_cast<THazipenztarjelentesForm*>(d);
    EXPECT_EQ(j->ZaroEgyenleg, 1300);
    Ui().uzenetek.clear();
    j->RendbenActExecute();
    EXPECT_EQ(Ui().szovegek().value(0),
              QStringLiteral("A címletezés alapján számolt összeg nem egyezik a pénztár záróegyenlegével!"));
    EXPECT_TRUE(dokumentum.oldalak.isEmpty());
    j->CBAutomatikus->click();
    EXPECT_EQ(j->CimletOsszeg(), 1300);
    j->RendbenActExecute();
    return QDialog::Rejected;
  };
  Nyilvantartas(M1, M5, [](THazipenztarnyilvForm& n) { n.IdoszakiJelentesAct->trigger(); });
  const QStringList s = Szovegek();
  for (const QString& vart : {QStringLiteral("Időszaki pénztárjelentés"), QStringLiteral("Ft pénztár"),
                              QStringLiteral("( 2024.03.01. - 2024.03.05. )"), QStringLiteral("2024-3-5-N5"),
                              QStringLiteral("Bevételi pénztárbizonylat:"), QStringLiteral("1 db"),
                              QStringLiteral("Záró egyenleg:"), egyszeru(SzamFormazas(1300, 0)),
                              QStringLiteral("Záró egyenleg címletenként"), QStringLiteral("Pénztáros"),
                              QStringLiteral("Ellenőr")})
    EXPECT_TRUE(s.contains(vart)) << vart.toStdString();
}

// A forint expense typed as 2,003: 2,005 at the top, 2,003 in the table and
// its rounding; income three copies, expense two; a deleted row does not
// print.
TEST_F(HazipenztarKonyv, VouchersByCopiesWithTheRounding) {
  const int kiadas = Tetel(M1, 2003, false);
  const int bevetel = Tetel(M2, 100);
  THazipenztarnyomtForm nyomt;
  ASSERT_TRUE(nyomt.SzimplaBizonylatNyomtatas(kiadas, QStringLiteral("penzmozgasok"), true));
  QStringList s = Szovegek();
  EXPECT_EQ(s.count(QStringLiteral("KIADÁSI PÉNZTÁRBIZONYLAT")), 2);
  EXPECT_TRUE(s.contains(egyszeru(SzamFormazas(2005, 0)))) << s.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(s.contains(egyszeru(SzamFormazas(2003, 0)) + QStringLiteral(" Ft")));
  EXPECT_TRUE(s.contains(QStringLiteral("Kerekítés: 2 Ft")));
  EXPECT_TRUE(s.contains(QStringLiteral("2024-000001")));
  ASSERT_TRUE(nyomt.SzimplaBizonylatNyomtatas(bevetel, QStringLiteral("penzmozgasok"), true));
  EXPECT_EQ(Szovegek().count(QStringLiteral("BEVÉTELI PÉNZTÁRBIZONYLAT")), 3);
  bool zarva = false;
  ASSERT_TRUE(HazipenztarTetelTorles(bevetel, Buildno(bevetel), hiba, zarva));
  Ui().uzenetek.clear();
  EXPECT_FALSE(nyomt.SzimplaBizonylatNyomtatas(bevetel, QStringLiteral("penzmozgasok"), true));
  EXPECT_EQ(Ui().szovegek().value(0),
            QStringLiteral("A nyomtatás nem lehetséges, mert a pénztárbizonylat nem található!"));
}
