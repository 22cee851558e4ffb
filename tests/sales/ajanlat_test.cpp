// Quotes: loading new, copied, edited and work-sheet quotes with their id
// and validity date, the checks, the save (status, BUILDNO, two saves at
// once), the window as the main window opens it, and the print.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTableView>
#include <algorithm>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "platform/ui/datummezo.h"
#include "sales/ajanlatkiallit.h"
#include "sales/ajanlatnyomt.h"
#include "session/foablakadatok.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/sales/szolgteszt.h"

namespace {

const TSzolgFajta& A() {
  return AjanlatFajta();
}

QDate ervenyesseg() {
  return SzolgFejErtek(A(), QStringLiteral("ESEDEKESSEG")).toDate();
}

QByteArray jpeg(int szeles, int magas) {
  QImage kep(szeles, magas, QImage::Format_RGB32);
  kep.fill(Qt::red);
  QByteArray adat;
  QBuffer puffer(&adat);
  puffer.open(QIODevice::WriteOnly);
  kep.save(&puffer, "JPG");
  return adat;
}

}  // namespace

class Ajanlat : public SzolgTeszt {
 protected:
  bool mentes(TSzolgBizonylat& b) { return SzolgMentes(b, QStringLiteral("AjanlatKiallitForm"), 1, fokusz); }
  // A work sheet of partner 1 with lines of the products, in a warehouse
  // with a stock change and serial numbers.
  void munkalap(int id, const QDate& kelt, const QList<int>& termekek, int ugyfel = 1) {
    Sor(QStringLiteral("munkalap"), {{"id", id},
                                     {"ugyfelid", ugyfel},
                                     {"ugyfelnev", ugyfel == 1 ? "Vevő Kft" : "Másik Bt"},
                                     {"kelt", kelt},
                                     {"devizanem", "HUF"},
                                     {"nyelvelso", 1},
                                     {"nyelvmasod", 1},
                                     {"tizedesbeallitasok", "2000"}});
    for (int termek : termekek)
      Sor(QStringLiteral("biztetel"), {{"fejtipus", "U"},
                                       {"fejid", id},
                                       {"raktarid", 1},
                                       {"termekid", termek},
                                       {"termeknev", termek == 1 ? "Alma" : "Körte"},
                                       {"mee", "db"},
                                       {"mennyiseg", 1},
                                       {"keszletvaltozas", -1},
                                       {"gyariszam", "SN1"},
                                       {"netto", 100},
                                       {"afa", 27},
                                       {"brutto", 127},
                                       {"afakod", 1}});
  }
};

// A new quote shows the next id at once (the start setting on an empty
// table), today's date and a validity of today + the setting's days; a
// copy takes a new id, today, an empty status, the current decimals and
// the partner's current billing address, and keeps a validity date not
// yet past.
TEST_F(Ajanlat, NewAndCopiedQuotesGetIdDatesAndValidity) {
  const QDate ma = QDate::currentDate();
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Kezdő sorszám (ARAJANLAT)"), QStringLiteral("300")));
  const struct {
    const char* napok;
    int vart;
  } esetek[] = {{nullptr, 14}, {"5", 5}, {"x", 14}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.vart);
    if (e.napok)
      ASSERT_TRUE(BeallitasIr(QStringLiteral("Árajánlat esedékesség napok száma"), QString::fromLatin1(e.napok)));
    Betoltes(A());
    EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("ID")).toInt(), 300);
    EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("KELT")).toDate(), ma);
    EXPECT_EQ(ervenyesseg(), ma.addDays(e.vart));
  }
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Árajánlat esedékesség napok száma"), QStringLiteral("14")));
  Sql(MainConnection, QStringLiteral("update ugyfel set szlacim = 'Új utca 9.' where id = 1"));
  const struct {
    int id;
    QDate ervenyes, vart;
  } masolatok[] = {{7, ma.addDays(-3), ma.addDays(14)}, {8, ma, ma}, {9, ma.addDays(30), ma.addDays(30)}};
  for (const auto& m : masolatok) {
    SCOPED_TRACE(m.id);
    Tarolt(A(), m.id, {{"esedekesseg", m.ervenyes}, {"statusz", "T"}, {"tizedesbeallitasok", "4444"}, {"logoid", 3}});
    Betoltes(A(), 0, m.id);
    EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("ID")).toInt(), m.id + 1);
    EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("KELT")).toDate(), ma);
    EXPECT_EQ(ervenyesseg(), m.vart);
    EXPECT_TRUE(SzolgFejErtek(A(), QStringLiteral("STATUSZ")).isNull());
    EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("LOGOID")).toInt(), 0);
    EXPECT_NE(SzolgFejErtek(A(), QStringLiteral("TIZEDESBEALLITASOK")).toString(), QStringLiteral("4444"));
    EXPECT_TRUE(SzolgFejErtek(A(), QStringLiteral("UGYFELADATOK")).toString().contains(QStringLiteral("Új utca 9.")));
  }
}

// The partner's block takes the contact and telephone under the setting,
// the contact only when it is not the partner's own name.
TEST_F(Ajanlat, ContactAndTelephoneFollowTheBillingAddressWhenSet) {
  Sql(MainConnection, QStringLiteral("update ugyfel set kapcsolattarto = 'Kiss Anna', telefon = '+36 1 234' where id = 1"));
  Sql(MainConnection, QStringLiteral("update ugyfel set kapcsolattarto = 'Másik Bt', telefon = '' where id = 2"));
  const struct {
    const char* beallitas;
    int ugyfel;
    const char* vart;
  } esetek[] = {{"0", 1, "Számlára: PO-7"},
                {"1", 1, "Számlára: PO-7\r\nKiss Anna\r\n+36 1 234"},
                {"1", 2, ""}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.ugyfel);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Kapcsolattartó és telefon ajánlaton"), QString::fromLatin1(e.beallitas)));
    Betoltes(A());
    ASSERT_TRUE(SzolgUgyfelAdatokBeallitasa(A(), e.ugyfel, 0, false));
    EXPECT_EQ(Ertek(QStringLiteral("select coalesce(vevo_egyeblent, '') from temparajanlatcimbontas")).toString(),
              QString::fromUtf8(e.vart));
  }
}

// The checks refuse in the quote's words and name the control; a validity
// date equal to the issue date passes.
TEST_F(Ajanlat, ChecksRefuseWithTheQuotesMessages) {
  const QDate ma = QDate::currentDate();
  const struct {
    const char* eset;
    std::function<void()> elokeszites;
    const char* uzenet;
    TSzolgMezo mezo;
  } esetek[] = {
      {"partner", [] { SzolgFejIras(A(), QStringLiteral("UGYFELID"), 0); }, "Kérem, válasszon ki egy partnert!",
       TSzolgMezo::UgyfelNev},
      {"validity",
       [ma] { SzolgFejIras(A(), QStringLiteral("ESEDEKESSEG"), ma.addDays(-1).startOfDay()); },
       "Az érvényességi határidő nem lehet kisebb az ajánlat kelténél!", TSzolgMezo::Esedekesseg},
      {"lines", [this] { Sql(MainConnection, QStringLiteral("delete from temparajanlattetel")); },
       "Kérem, rögzítsen legalább egy tételt az árajánlathoz!", TSzolgMezo::Tetelek},
      {"total",
       [this] { Sql(MainConnection, QStringLiteral("update temparajanlattetel set netto = 90000000000, afa = 10000000000")); },
       "A bruttó végösszeg túl nagy!", TSzolgMezo::Tetelek},
      {"equal dates", [ma] { SzolgFejIras(A(), QStringLiteral("ESEDEKESSEG"), ma.startOfDay()); }, nullptr,
       TSzolgMezo::Nincs},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.eset);
    Ui().torles();
    TSzolgBizonylat b = Uj(A());
    e.elokeszites();
    EXPECT_EQ(SzolgEllenorzesek(b, 0, 1, fokusz), e.uzenet == nullptr);
    EXPECT_EQ(Ui().szovegek().join(QLatin1Char('|')), e.uzenet ? QString::fromUtf8(e.uzenet) : QString());
    EXPECT_EQ(fokusz.Mezo, e.mezo);
  }
}

// A new quote is stored with its id, lines, address row "A" and no status;
// an edit keeps the status, raises BUILDNO and replaces lines and address
// row; an older copy is refused.
TEST_F(Ajanlat, SaveStoresNewKeepsStatusOnEditAndRefusesAnOlderCopy) {
  TSzolgBizonylat b = Uj(A(), {{2, 1, 50}, {1, 3, 100}});
  ASSERT_TRUE(mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(b.MentettID, 1);
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev, ',' order by id) from arajanlattetel where fejid = 1")),
            QStringLiteral("Körte,Alma"));
  EXPECT_TRUE(Ertek(QStringLiteral("select statusz from arajanlat where id = 1")).isNull());
  EXPECT_EQ(Ertek(QStringLiteral("select brutto from arajanlat where id = 1")).toDouble(), 445);
  EXPECT_EQ(Ertek(QStringLiteral("select esedekesseg::date from arajanlat where id = 1")).toDate(),
            QDate::currentDate().addDays(14));

  Sql(MainConnection, QStringLiteral("update arajanlat set statusz = 'T' where id = 1"));
  TSzolgBizonylat m = Betoltes(A(), 1, 1);
  Sql(MainConnection, QStringLiteral("delete from temparajanlattetel where termeknev = 'Körte'"));
  ASSERT_TRUE(mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select statusz || buildno from arajanlat where id = 1")), QStringLiteral("T1"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from arajanlattetel where fejid = 1")).toInt(), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from cimbontas where fejtipus = 'A' and fejid = 1")).toInt(), 1);

  TSzolgBizonylat regi = Betoltes(A(), 1, 1);
  Sql(MainConnection, QStringLiteral("update arajanlat set buildno = buildno + 1 where id = 1"));
  Ui().torles();
  EXPECT_FALSE(mentes(regi));
  EXPECT_EQ(Ui().szovegek().join(QLatin1Char('|')),
            QStringLiteral("Ezt az árajánlatot egy másik felhasználó módosította, így a mentés nem lehetséges!"));
}

// Two sheets of one partner give one quote: sheet 12's lines before sheet
// 15's, the origin note, no warehouse data; nothing changes on the sheets.
TEST_F(Ajanlat, WorkSheetsGiveOneQuoteInSheetOrderWithOriginNote) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Munkalap sorösszevonás"), QStringLiteral("0")));
  munkalap(15, QDate::currentDate().addDays(-2), {1});
  munkalap(12, QDate::currentDate().addDays(-1), {2, 1});
  const QVariant elotte = Ertek(QStringLiteral("select string_agg(id || ':' || buildno, ',' order by id) from munkalap"));
  Betoltes(A(), 0, 12, QStringLiteral("MUNKALAP"), QStringLiteral("(12,15)"));
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev, ',' order by id) from temparajanlattetel")),
            QStringLiteral("Körte,Alma,Alma"));
  EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("UGYFELID")).toInt(), 1);
  EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("KELT")).toDate(), QDate::currentDate());
  EXPECT_EQ(SzolgFejErtek(A(), QStringLiteral("FELSOMEGJEGYZES")).toString(),
            QStringLiteral("Ez az árajánlat a(z) 12., 15. sorszámú munkalapok alapján készült."));
  SzolgFejIras(A(), QStringLiteral("KIALLITONEV"), QStringLiteral("Teszt Cég Kft"));
  TSzolgBizonylat b(A());
  b.ForrasTipus = QStringLiteral("MUNKALAP");
  b.ForrasID = 12;
  ASSERT_TRUE(mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(id || ':' || buildno, ',' order by id) from munkalap")), elotte);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'U'")).toInt(), 3);
}

// The main window's command opens a new quote; a new issue date moves the
// validity of a new quote, not of an edited one; deleting a line asks only
// the plain question.
TEST_F(Ajanlat, WindowOpensFromMainMenuAndFollowsTheIssueDate) {
  TMainForm main;
  QAction* parancs = main.Menuk->Akcio(QStringLiteral("jrajnlatksztse1"));
  ASSERT_TRUE(parancs);
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  const QDate tizedike = QDate::currentDate().addDays(-5);
  bool futott = false;
  Ui().ablakok[QStringLiteral("TAjanlatKiallitForm")] = [&](QDialog* d) {
    QCoreApplication::processEvents();
    futott = true;
    auto& a = *static_cast<TAjanlatKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új árajánlat kiállítása"));
    EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("1"));
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate::currentDate().addDays(14));
    a.DBKelt->setDate(tizedike);
    emit a.DBKelt->editingFinished();
    EXPECT_EQ(a.DBEsedekesseg->date(), tizedike.addDays(14));
    a.DBEsedekesseg->Urites();
    emit a.DBEsedekesseg->editingFinished();
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate::currentDate());
    a.TeteladatokFrissitese(MunkaTetel(A(), 1, 1, 100));
    Ui().valaszok.push_back(QMessageBox::No);
    a.ActTorles->trigger();
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy törölni szeretné ezt a tételt?")});
    a.AzonnaliBezarasKert = true;
    a.reject();
    return a.result();
  };
  parancs->trigger();
  EXPECT_TRUE(futott);

  Tarolt(A(), 4, {{"esedekesseg", QDate::currentDate().addDays(3)}});
  Ui().ablakok[QStringLiteral("TAjanlatKiallitForm")] = [&](QDialog* d) {
    QCoreApplication::processEvents();
    auto& a = *static_cast<TAjanlatKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Árajánlat módosítása"));
    a.DBKelt->setDate(tizedike);
    emit a.DBKelt->editingFinished();
    EXPECT_EQ(a.DBEsedekesseg->date(), QDate::currentDate().addDays(3));
    a.reject();
    return a.result();
  };
  EXPECT_EQ(AjanlatKiallitas(4, 4, QString(), QString()), 0);
}

class AjanlatNyomt : public Ajanlat {
 protected:
  void SetUp() override {
    Ajanlat::SetUp();
    NyomtatoTelepitve() = [] { return true; };
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    Ajanlat::TearDown();
  }
  bool elonezet(int id, const QString& osszesen = QString()) {
    TAjanlatNyomtForm n;
    return n.Nyomtatas(id, QStringLiteral("Screen"), 0, QStringLiteral("arajanlat"), QStringLiteral("arajanlattetel"),
                       osszesen);
  }
  QString szoveg() const {
    QStringList s;
    for (const RiportOldal& o : dokumentum.oldalak)
      s << o.Szovegek();
    return s.join(QLatin1Char(' ')).replace(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]+")),
                                            QStringLiteral(" "));
  }
  QList<QRectF> kepek() const {
    QList<QRectF> h;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek)
        if (e.elemNev == QLatin1String("ppKep"))
          h << e.hely;
    return h;
  }
  TeruletiBeallitas magyar{Magyar()};
  RiportDokumentum dokumentum;
};

// Title, number, buyer caption and the validity date in the date box; the
// totals follow the caller's choice before the setting.
TEST_F(AjanlatNyomt, PrintsTitleNumberValidityAndTotalsByChoice) {
  Tarolt(A(), 31, {{"esedekesseg", QDate(2026, 3, 4)}, {"brutto", 127}});
  const struct {
    const char* beallitas;
    const char* valasztas;
    bool osszesen;
  } esetek[] = {{"0", "", true}, {"1", "", false}, {"1", "0", true}, {"0", "1", false}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.beallitas) + "/" + e.valasztas);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Árajánlat végösszesen elrejtése"), QString::fromLatin1(e.beallitas)));
    ASSERT_TRUE(elonezet(31, QString::fromLatin1(e.valasztas)));
    const QString s = szoveg();
    EXPECT_TRUE(s.contains(QStringLiteral("ÁRAJÁNLAT"))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Sorszám:")) && s.contains(QStringLiteral(" 31 "))) << s.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("Vevő adatai:")));
    EXPECT_TRUE(s.contains(QStringLiteral("Érvényességi határidő")));
    EXPECT_TRUE(s.contains(QStringLiteral("2026.03.04.")));
    EXPECT_EQ(s.contains(QStringLiteral("Összesen")), e.osszesen);
  }
}

// With photos on, each line shows its photo at the set width with its
// proportions (capped at the width); a line without a photo, or with one
// that does not decode, prints none and the print goes on.
TEST_F(AjanlatNyomt, PhotosAtTheSetWidthAndUndecodablePhotosSkipped) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Kép nyomtatása ajánlaton"), QStringLiteral("1")));
  Tarolt(A(), 32, {}, {{1, 1}, {2, 1}});
  Sor(QStringLiteral("fenykepek"), {{"termekid", 1}, {"kep1", jpeg(200, 100)}});
  Sor(QStringLiteral("fenykepek"), {{"termekid", 2}, {"kep1", QByteArray("nem kep")}});
  ASSERT_TRUE(elonezet(32));
  QList<QRectF> h = kepek();
  ASSERT_EQ(h.size(), 1);
  EXPECT_NEAR(h[0].width(), 50, 0.01);
  EXPECT_NEAR(h[0].height(), 25, 0.01);

  Sql(MainConnection, QStringLiteral("delete from fenykepek where termekid = 2"));
  Sor(QStringLiteral("fenykepek"), {{"termekid", 2}, {"kep1", jpeg(100, 200)}});
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Árajánlat kép max méret"), QStringLiteral("30")));
  ASSERT_TRUE(elonezet(32));
  h = kepek();
  ASSERT_EQ(h.size(), 2);
  EXPECT_NEAR(h[1].height(), 30, 0.01);
  EXPECT_NEAR(h[1].width(), 15, 0.01);
}
