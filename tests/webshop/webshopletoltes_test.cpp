// The web-shop order download against the shops' stand-in, a local file
// and a loopback FTP server: connections, sources, element matching, line
// prices, paging and its ends, the limits of an answer, orders refused with
// their reasons while the others are saved, and the run's messages.
#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <QUrlQuery>

#include "common/szamok.h"
#include "orders/unas.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "tests/support/kisegitoparancssor.h"
#include "tests/support/pythonpeer.h"
#include "tests/webshop/webshopteszt.h"

namespace {

const QString kKesz = QStringLiteral("A webáruházas megrendelések letöltése befejeződött!\r\r");
const QString kNincs = QStringLiteral("Jelenleg nincs letölthető webáruházas megrendelés!");

class FtpPeer : public PythonPeer {
 public:
  FtpPeer() : PythonPeer(QStringLiteral(LOMVARA_FTPPEER), {QStringLiteral("bolt"), QStringLiteral("ftp-jelszo")}) {}
  QString Gyoker() const { return m_mappa.filePath(QStringLiteral("root")); }
};

// The Shoprenter connection with one order's number, customer, currency
// and lines of a name and a net price; the settings given add to it.
QVariantMap ShoprenterDevizasKapcsolat(int port, const QVariantMap& tobb) {
  QVariantMap b{{"RendXML TagOrder", "/response/items/item"},
                {"RendXML TagIktatoszam", "/response/items/item/innerId"},
                {"RendXML TagUgyfelnev", "/response/items/item/name"},
                {"RendXML TagDevizanem", "/response/items/item/currency/code"},
                {"RendXML TagItem", "/response/items/item/orderProducts"},
                {"RendXML TagTermeknev", "/response/items/item/orderProducts/name"},
                {"RendXML TagEarnetto", "/response/items/item/orderProducts/price"}};
  b.insert(tobb);
  return ShoprenterKapcsolat(port, b);
}

class WebshopLetoltes : public WebshopTeszt {
 protected:
  // The file is refused with the message, and no note that nothing was to
  // be had follows it; no order is saved.
  void ElutasitottFajl(const QString& fajl, const QString& uzenet) {
    Ui().torles();
    EgyebKapcsolat(QString(), fajl);
    WebshopRendelesekLetoltese(false);
    EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
    EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles")), 0);
  }
};

TEST_F(WebshopLetoltes, LocalFileSavesEachOrderOnceWithItsLinesAndPrices) {
  const QString fajl = HelyiFajl(
      QStringLiteral("rendelesek.xml"),
      Rendelesek({Rendeles(QStringLiteral("W-1"), QStringLiteral("Minta Kft"),
                           QStringLiteral("<Contact><Email>info@minta.hu</Email></Contact><Payment>Készpénz</Payment>"
                                          "<Shipping>Futár</Shipping><Date>2026-11-30</Date><Note>Csengessen</Note>"),
                           Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma a boltból"),
                                 QStringLiteral("<Qty>2</Qty><Price>100</Price><Vat>27</Vat>")) +
                               Tetel(QStringLiteral("NINCS-9"), QStringLiteral("Ismeretlen cikk"),
                                     QStringLiteral("<Price>10</Price>"))),
                  Rendeles(QStringLiteral("W-2"), QStringLiteral("Másik Bt"), QStringLiteral("<Payment>Bankkártya</Payment>"),
                           Tetel(QStringLiteral("KORTE-2"), QStringLiteral("Körte"), QStringLiteral("<Qty>3</Qty>")))}));
  EgyebKapcsolat(QString(), fajl);
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db")});
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where webshopbol = 1")), 2);

  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select * from megrendeles where iktatoszam = 'W-1'"));
  EXPECT_EQ(fej.AsString(QStringLiteral("ugyfelnev")), QStringLiteral("Minta Kft"));
  // A bare element name matches at any depth.
  EXPECT_EQ(fej.AsString(QStringLiteral("email")), QStringLiteral("info@minta.hu"));
  EXPECT_EQ(fej.AsInteger(QStringLiteral("fizmodkod")), 2);
  EXPECT_EQ(fej.AsInteger(QStringLiteral("szallmodkod")), 1);
  EXPECT_EQ(fej.AsDateTime(QStringLiteral("kelt")).date(), QDate(2026, 11, 30));
  EXPECT_EQ(fej.AsString(QStringLiteral("megjegyzes")), QStringLiteral("Csengessen\r"));
  // 2 x 100 + 27 % and 1 x 10 + 27 %: 267 gross, paid in cash rounded to 265.
  EXPECT_DOUBLE_EQ(fej.AsFloat(QStringLiteral("netto")), 210);
  EXPECT_DOUBLE_EQ(fej.AsFloat(QStringLiteral("afa")), 57);
  EXPECT_DOUBLE_EQ(fej.AsFloat(QStringLiteral("brutto")), 267);
  EXPECT_DOUBLE_EQ(fej.AsFloat(QStringLiteral("fizetendo")), 265);
  EXPECT_EQ(fej.AsString(QStringLiteral("tizedesbeallitasok")), QStringLiteral("2000"));

  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select * from megrendelestetel where fejid = ? order by id"), {fej.AsInteger(QStringLiteral("id"))});
  ASSERT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(t.AsInteger(QStringLiteral("termekid")), 1);
  EXPECT_EQ(t.AsString(QStringLiteral("termeknev")), QStringLiteral("Alma"));
  EXPECT_EQ(t.AsString(QStringLiteral("mee")), QStringLiteral("kg"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("brutto")), 254);
  t.Next();
  // No product, no quantity and no VAT element: the shop's texts, 1 and the default key.
  EXPECT_EQ(t.AsInteger(QStringLiteral("termekid")), 0);
  EXPECT_EQ(t.AsString(QStringLiteral("termeknev")), QStringLiteral("Ismeretlen cikk"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("mennyiseg")), 1);
  EXPECT_EQ(t.AsInteger(QStringLiteral("afakod")), 1);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("origegysegarbrutto")), 13);

  // The same file again saves nothing.
  Ui().torles();
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kNincs});
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles")), 2);
}

TEST_F(WebshopLetoltes, ConnectionWithoutRequiredElementIsSkippedAndTheNextOneRead) {
  EgyebKapcsolat(QString(), HelyiFajl(QStringLiteral("a.xml"), Rendelesek({})), {{"RendXML TagItem", ""}});
  EgyebKapcsolat(QStringLiteral("_2"),
                 HelyiFajl(QStringLiteral("b.xml"),
                           Rendelesek({Rendeles(QStringLiteral("B-1"), QStringLiteral("Vevő"), QString(),
                                                Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))})));
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A funkció használata előtt állítsa be a webáruház (Bolt) kapcsolat tulajdonságait!"
                                        "\r(Menüpont: Főképernyő\\Beállítások\\Egyéb beállítások\\Megrendelés beállításai)"),
                         kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db")}));
  EXPECT_EQ(Szam(QStringLiteral("select webshopbol from megrendeles where iktatoszam = 'B-1'")), 2);
}

TEST_F(WebshopLetoltes, FailingOrdersAreToldAndCountedWhileTheRunGoesOn) {
  const QString ok = Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma"));
  EgyebKapcsolat(
      QString(),
      HelyiFajl(QStringLiteral("r.xml"),
                Rendelesek({Rendeles(QStringLiteral("H-1"), QStringLiteral("Vevő"), QString(), QString()),
                            Rendeles(QStringLiteral("H-2"), QStringLiteral("Vevő"), QStringLiteral("<Shipping>Teleport</Shipping>"), ok),
                            Rendeles(QStringLiteral("H-3"), QStringLiteral("Vevő"), QStringLiteral("<Payment>Csekk</Payment>"), ok),
                            Rendeles(QStringLiteral("H-4"), QStringLiteral("Vevő"), QStringLiteral("<Currency>XYZ</Currency>"), ok),
                            Rendeles(QStringLiteral("H-5"), QStringLiteral("Vevő"), QStringLiteral("<Currency>EUR</Currency>"),
                                     Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma"), QStringLiteral("<Price>1.255</Price>")))})));
  WebshopRendelesekLetoltese(false);
  const QString ref = QStringLiteral(" (Bolt, rendelés azonosító: %1)");
  EXPECT_EQ(Ui().szovegek(),
            QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db\rHiba miatt kihagyott rendelések: 4 db\r\r") +
                        QStringLiteral("A megrendeléshez nem tartoznak tételadatok!") + ref.arg(QLatin1String("H-1")) +
                        QStringLiteral("\rIsmeretlen szállítási mód: Teleport") + ref.arg(QLatin1String("H-2")) +
                        QStringLiteral("\rIsmeretlen fizetési mód: Csekk") + ref.arg(QLatin1String("H-3")) +
                        QStringLiteral("\rIsmeretlen pénznem: XYZ") + ref.arg(QLatin1String("H-4"))});
  // A foreign order keeps its currency and decimals.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select m.devizanem, m.tizedesbeallitasok, t.origegysegarnetto from megrendeles m join "
                        "megrendelestetel t on t.fejid = m.id"));
  EXPECT_EQ(q.AsString(QStringLiteral("devizanem")), QStringLiteral("EUR"));
  EXPECT_EQ(q.AsString(QStringLiteral("tizedesbeallitasok")), QStringLiteral("2222"));
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("origegysegarnetto")), 1.26);
  // Silent, nothing is shown.
  Ui().torles();
  WebshopRendelesekLetoltese(true);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

TEST_F(WebshopLetoltes, UnasAllOrdersFetchesStatusZeroThenOneAndPagesWhileFull) {
  Beallitasok(QStringLiteral("_5"), UnasKapcsolat({{"RendXML UNAS mode", "MINDEN_RENDELES"},
                                                   {"RendXML UNAS szamlazva mode", "LETOLTES_KESZ"},
                                                   {"RendXML UNAS napok", "7"}}));
  const auto rendeles = [](const QString& kulcs, const QDate& datum, const QString& tipus) {
    return QStringLiteral("<Order><Key>%1</Key><Date>%2</Date><Customer><Addresses><Invoice><Name>Vevő</Name>"
                          "<CustomerType>%3</CustomerType></Invoice></Addresses></Customer><Items><Item><Id>ALMA-1</Id>"
                          "<Name>Alma</Name><Quantity>1</Quantity><PriceGross>127</PriceGross><Vat>27%</Vat></Item>"
                          "</Items></Order>")
        .arg(kulcs, datum.toString(QStringLiteral("yyyy.MM.dd")), tipus);
  };
  QString regiek;
  for (int i = 0; i < 500; ++i)
    regiek += rendeles(QStringLiteral("R-%1").arg(i), QDate::currentDate().addDays(-30), QStringLiteral("company"));
  const QDate ma = QDate::currentDate();
  bolt.Mod({{"getOrder",
             QJsonObject{{"oldalak",
                          QJsonObject{{"0|1", "<Orders>" + regiek + "</Orders>"},
                                      {"0|501", "<Orders>" + rendeles("U-1", ma, "private") + "</Orders>"},
                                      {"1|1", "<Orders>" + rendeles("U-2", ma, "company") + "</Orders>"}}}}}});
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db")});
  QStringList lapok;
  for (const QJsonObject& k : bolt.Keresek(QStringLiteral("getOrder"))) {
    const QString torzs = k.value(QStringLiteral("torzs")).toString();
    lapok << torzs.section(QStringLiteral("<InvoiceStatus>"), 1).section(QLatin1Char('<'), 0, 0) + QLatin1Char('|') +
                 torzs.section(QStringLiteral("<LimitStart>"), 1).section(QLatin1Char('<'), 0, 0);
  }
  EXPECT_EQ(lapok, (QStringList{QStringLiteral("0|1"), QStringLiteral("0|501"), QStringLiteral("1|1")}));
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where webshopbol = 5")), 2);
  EXPECT_EQ(Ertek(QStringLiteral("select adoszam from megrendeles where iktatoszam = 'U-1'")).toString(), QStringLiteral("-"));
  // Marked invoiced in the shop right after the download.
  const auto setOrder = bolt.Keresek(QStringLiteral("setOrder"));
  ASSERT_EQ(setOrder.size(), 1u);
  EXPECT_TRUE(setOrder[0].value(QStringLiteral("torzs")).toString().contains(QLatin1String("<Key>U-1</Key>")));
  EXPECT_TRUE(setOrder[0].value(QStringLiteral("torzs")).toString().contains(QLatin1String("<Key>U-2</Key>")));
}

TEST_F(WebshopLetoltes, ShoprenterPagesWithBasicCredentialNamesCurrencyAndTotals) {
  Beallitasok(QString(),
              ShoprenterRendelesKapcsolat(bolt.Port(),
                                          {{"RendXML TagDevizanem", "/response/items/item/currency/code"},
                                           {"RendXML TagSzallmod", "shippingMethodLocalizedName"}}));
  const auto oldal = [](const QString& rendeles) {
    return QStringLiteral("<response><items><item>%1</item></items><pageCount>2</pageCount></response>").arg(rendeles);
  };
  const QString elso = oldal(
      "<innerId>SR-1</innerId><paymentFirstName>Kiss</paymentFirstName><paymentLastName>Anna</paymentLastName>"
      "<paymentCity>Győr</paymentCity><shippingMethodLocalizedName>Futár</shippingMethodLocalizedName>"
      "<currency><code>EUR</code><value>0.00263</value></currency>"
      "<orderProducts><name>Kosár</name><sku>K-1</sku><stock1>2</stock1><price>1000</price><taxRate>27</taxRate></orderProducts>"
      "<orderTotals><value>500</value><type>SHIPPING</type></orderTotals>"
      "<shippingMethodTaxRate>27</shippingMethodTaxRate>");
  const QString masodik = oldal(
      "<innerId>SR-2</innerId><paymentCompany>Cég Zrt</paymentCompany>"
      "<shippingMethodLocalizedName>Futár</shippingMethodLocalizedName>"
      "<orderProducts><name>Alma</name><price>100</price></orderProducts>");
  ShoprenterOldalak(QJsonObject{{"0", elso}, {"1", masodik}});
  KisegitoParancssorFigyelo figyelo;
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db")});
  EXPECT_EQ(figyelo.Parancssorok(QStringLiteral("httpsurl")).size(), 2);
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("httpsurl"), {QStringLiteral("shoppass"), QStringLiteral("shopuser:")}), 0);
  std::vector<QString> oldalak;
  for (const QJsonObject& k : bolt.Naplo())
    if (k.value(QStringLiteral("ut")).toString() == QLatin1String("/sr/api/orderExtend"))
      oldalak.push_back(QUrlQuery(k.value(QStringLiteral("lekerdezes")).toString()).queryItemValue(QStringLiteral("page")));
  EXPECT_EQ(oldalak, (std::vector<QString>{QStringLiteral("0"), QStringLiteral("1")}));

  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from megrendeles where iktatoszam = 'SR-1'"));
  EXPECT_EQ(q.AsString(QStringLiteral("ugyfelnev")), QStringLiteral("Kiss Anna"));
  EXPECT_EQ(q.AsString(QStringLiteral("adoszam")), QStringLiteral("-"));
  EXPECT_EQ(q.AsString(QStringLiteral("szlavaros")), QStringLiteral("Győr"));
  EXPECT_EQ(q.AsString(QStringLiteral("devizanem")), QStringLiteral("EUR"));
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select termeknev, origegysegarnetto, origegysegarbrutto from megrendelestetel where fejid = ? "
                        "order by id"),
         {q.AsInteger(QStringLiteral("id"))});
  ASSERT_EQ(t.RecordCount(), 2);
  // The prices times the rate rounded to 4 decimals (0.0026).
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("origegysegarnetto")), 2.6);
  t.Next();
  EXPECT_EQ(t.AsString(QStringLiteral("termeknev")), QStringLiteral("Szállítási költség"));
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("origegysegarbrutto")), 1.3);
  EXPECT_EQ(Ertek(QStringLiteral("select ugyfelnev from megrendeles where iktatoszam = 'SR-2'")).toString(),
            QStringLiteral("Cég Zrt"));
}

TEST_F(WebshopLetoltes, HttpsAndFtpSourcesCarryOnlyTheBareFileNameAndNoCredentialInTheClear) {
  FtpPeer ftp;
  ASSERT_TRUE(ftp.Fut());
  const QString xml = Rendelesek({Rendeles(QStringLiteral("F-1"), QStringLiteral("Vevő"), QString(),
                                           Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))});
  QFile f(ftp.Gyoker() + QStringLiteral("/export.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(xml.toUtf8());
  f.close();
  bolt.Mod({{"/bolt/rendelesek.xml",
             QJsonObject{{"valasz", Rendelesek({Rendeles(QStringLiteral("H-1"), QStringLiteral("Vevő"), QString(),
                                                         Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))})}}}});
  EgyebKapcsolat(QString(), QStringLiteral("httpss://127.0.0.1:%1/bolt/rendelesek.xml?bolt=1").arg(bolt.Port()));
  EgyebKapcsolat(QStringLiteral("_2"), QStringLiteral("ftp://bolt:ftp-jelszo@127.0.0.1:%1/export.xml").arg(ftp.Port()));
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db")});
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where iktatoszam in ('H-1', 'F-1')")), 2);
  const auto naplo = bolt.Naplo();
  ASSERT_FALSE(naplo.empty());
  const QUrlQuery lekerdezes(naplo.back().value(QStringLiteral("lekerdezes")).toString());
  EXPECT_EQ(lekerdezes.queryItemValue(QStringLiteral("bolt")), QStringLiteral("1"));
  const QString nev = lekerdezes.queryItemValue(QStringLiteral("tervanixfilename"));
  EXPECT_TRUE(nev.startsWith(QLatin1String("tmp_webaruhazasrendeles_"))) << nev.toStdString();
  EXPECT_FALSE(nev.contains(QLatin1Char('/')));
  EXPECT_EQ(ftp.Naplo().size(), 1u);
  EXPECT_TRUE(ftp.Naplo().front().value(QStringLiteral("sikeres")).toBool());

  // A credential never goes over plain http; a missing source is told with its address.
  QByteArray tartalom;
  EXPECT_FALSE(WebshopFajlLetoltes(tartalom, QStringLiteral("http://127.0.0.1:%1/rendeles.xml").arg(bolt.Port()),
                                   QStringLiteral("dXNlcjpwYXNz")));
  EXPECT_FALSE(WebshopFajlLetoltes(tartalom, QStringLiteral("/nincs/ilyen/rendelesek.xml"), QString()));
}

// A login inside a link leaves the link: the companion gets it on its
// standard input, never on its command line, and never over plain http.
TEST_F(WebshopLetoltes, ALinksLoginReachesTheCompanionOnlyOnItsInputAndNeverOverPlainHttp) {
  const QString titok = QStringLiteral("Link-Titok-5");
  bolt.Mod({{"/bolt/rendelesek.xml",
             QJsonObject{{"basic", QString::fromLatin1(QByteArrayLiteral("bolt:Link-Titok-5").toBase64())},
                         {"valasz", Rendelesek({Rendeles(QStringLiteral("L-1"), QStringLiteral("Vevő"), QString(),
                                                         Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")))})}}}});
  EgyebKapcsolat(QString(), QStringLiteral("https://bolt:%1@127.0.0.1:%2/bolt/rendelesek.xml").arg(titok).arg(bolt.Port()));
  KisegitoParancssorFigyelo figyelo;
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db")});
  ASSERT_EQ(figyelo.Parancssorok(QStringLiteral("httpsurl")).size(), 1);
  EXPECT_EQ(figyelo.TitokkalIndulasok(QStringLiteral("httpsurl"), {titok, QStringLiteral("bolt:")}), 0)
      << figyelo.Parancssorok(QStringLiteral("httpsurl")).front().join(QLatin1Char(' ')).toStdString();

  QByteArray tartalom;
  QString hiba;
  for (const char* cim : {"http://bolt:%1@127.0.0.1:%2/bolt/rendelesek.xml", "http://:%1@127.0.0.1:%2/bolt/rendelesek.xml"}) {
    SCOPED_TRACE(cim);
    EXPECT_FALSE(WebshopFajlLetoltes(tartalom, QString::fromLatin1(cim).arg(titok).arg(bolt.Port()), QString(), &hiba));
    EXPECT_EQ(hiba, QStringLiteral("A link felhasználóneve és jelszava titkosítatlan (http) kapcsolaton nem küldhető el, "
                                   "kérem, https linket adjon meg!"));
  }
  EXPECT_EQ(figyelo.Parancssorok(QStringLiteral("httpsurl")).size(), 1);
}

TEST_F(WebshopLetoltes, TooFastAnswerIsToldUnlessSilentAndATimerTickDuringARunDoesNothing) {
  bolt.Mod({{"/lassan.xml", QJsonObject{{"valasz", "TOO FAST, SLOW DOWN! Try again later."}, {"kesleltetes", 1}}}});
  EgyebKapcsolat(QString(), QStringLiteral("https://127.0.0.1:%1/lassan.xml").arg(bolt.Port()));
  int futott = 0;
  QTimer::singleShot(300, [&] {
    WebshopRendelesekLetoltese(false);
    ++futott;
  });
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(futott, 1);
  EXPECT_EQ(bolt.Naplo().size(), 1u);
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A webáruház pár percre átmenetileg letiltotta a kapcsolatot, mivel Ön túl "
                                        "sűrűn próbált hozzá kapcsolódni!"),
                         kNincs}));
  Ui().torles();
  WebshopRendelesekLetoltese(true);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

}  // namespace

namespace {

TEST_F(WebshopLetoltes, BrokenFileKeepsTheOrdersReadBeforeAndEndsTheConnectionWithItsMessage) {
  const QString jo = Rendeles(QStringLiteral("T-1"), QStringLiteral("Vevő"), QString(),
                              Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")));
  EgyebKapcsolat(QString(), HelyiFajl(QStringLiteral("torott.xml"),
                                      QStringLiteral("<Orders>") + jo + QStringLiteral("<Order><Id>T-2</Id><Items>")));
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("A(z) „torott.xml” fájl nem értelmezhető XML dokumentum!"),
                                          kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db")}));
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles")), 1);
}

}  // namespace

namespace {

// Orders whose numbers, amounts, discounts, gathered notes or lines are
// past the limits are skipped with which field and which limit; the good
// orders after them are saved (lines written in batches), and no amount is
// stored as NaN or infinity.
TEST_F(WebshopLetoltes, OrdersPastTheLimitsAreSkippedWithTheirReasonAndTheOthersSaved) {
  const QString alma = QStringLiteral("ALMA-1");
  const QString hosszu(150, QLatin1Char('N'));
  // A note gathered from 40 elements of 10 pieces (split by comments) of
  // 100 characters: each piece within every limit of the document.
  const QString megjegyzes = (QStringLiteral("<Note>") +
                              (QString(100, QLatin1Char('m')) + QStringLiteral("<!-- -->")).repeated(10) +
                              QStringLiteral("</Note>"))
                                 .repeated(40);
  EgyebKapcsolat(
      QString(),
      HelyiFajl(QStringLiteral("r.xml"),
                Rendelesek({Rendeles(QStringLiteral("Q-1"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Qty>1e300</Qty><Price>10</Price>"))),
                            Rendeles(QStringLiteral("Q-2"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Qty>10</Qty><Price>1e308</Price>"))),
                            Rendeles(QStringLiteral("Q-3"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"),
                                           QStringLiteral("<Qty>100000000000000</Qty><Price>100000000000000</Price>"))),
                            Rendeles(QStringLiteral("Q-4"), hosszu, QString(), Tetel(alma, QStringLiteral("Alma"))),
                            Rendeles(QStringLiteral("Q-5"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Qty>2</Qty><Price>100</Price>"))),
                            Rendeles(QStringLiteral("Q-6"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Price>100</Price><Discount>150</Discount>"))),
                            Rendeles(QStringLiteral("Q-7"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Discount>-5</Discount>"))),
                            Rendeles(QStringLiteral("Q-8"), QStringLiteral("Vevő"), megjegyzes, Tetel(alma, QStringLiteral("Alma"))),
                            Rendeles(QStringLiteral("Q-9"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma")).repeated(KulsoKorlat::RendelesTetelek + 1)),
                            Rendeles(QStringLiteral("Q-10"), QStringLiteral("Vevő"), QString(),
                                     Tetel(alma, QStringLiteral("Alma"), QStringLiteral("<Price>10</Price>")).repeated(1200))})),
      {{"RendXML TagKedvezmeny", "Discount"}});
  WebshopRendelesekLetoltese(false);
  ASSERT_EQ(Ui().szovegek().size(), 1);
  const QStringList sorok = Ui().szovegek().first().split(QLatin1Char('\r'));
  const QString ref = QStringLiteral(" (Bolt, rendelés azonosító: %1)");
  ASSERT_EQ(sorok.size(), 13) << Ui().szovegek().first().toStdString();
  EXPECT_EQ(sorok.mid(2, 2), (QStringList{QStringLiteral("Sikeresen beemelt rendelések: 2 db"),
                                          QStringLiteral("Hiba miatt kihagyott rendelések: 8 db")}));
  EXPECT_EQ(sorok[5], QStringLiteral("Érvénytelen mennyiség: 1e300") + ref.arg(QLatin1String("Q-1")));
  EXPECT_EQ(sorok[6], QStringLiteral("Érvénytelen nettó egységár: 1e308") + ref.arg(QLatin1String("Q-2")));
  EXPECT_EQ(sorok[7], QStringLiteral("Túl nagy tételösszeg: Alma (") + SzamFormazas(1e14, 2) + QStringLiteral(" × ") +
                          SzamFormazas(1e14, 0) + QLatin1Char(')') + ref.arg(QLatin1String("Q-3")));
  EXPECT_EQ(sorok[8], QStringLiteral("Túl hosszú mező (ugyfelnev): ") + QString(40, QLatin1Char('N')) +
                          QStringLiteral("...") + ref.arg(QLatin1String("Q-4")));
  const QString kedvezmeny = QStringLiteral("Érvénytelen kedvezmény (0 és 100 % között lehet): ");
  EXPECT_EQ(sorok[9], kedvezmeny + QStringLiteral("150") + ref.arg(QLatin1String("Q-6")));
  EXPECT_EQ(sorok[10], kedvezmeny + QStringLiteral("-5") + ref.arg(QLatin1String("Q-7")));
  EXPECT_EQ(sorok[11], QStringLiteral("Túl hosszú mező (megjegyzes): legfeljebb ") + SzamFormazas(KulsoKorlat::Szoveg, 0) +
                           QStringLiteral(" karakter") + ref.arg(QLatin1String("Q-8")));
  EXPECT_EQ(sorok[12], QStringLiteral("A megrendelés túl sok tételt tartalmaz (legfeljebb ") +
                           SzamFormazas(KulsoKorlat::RendelesTetelek, 0) + QStringLiteral(")!") + ref.arg(QLatin1String("Q-9")));
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles")), 2);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where iktatoszam in ('Q-5', 'Q-10')")), 2);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendelestetel t join megrendeles m on m.id = t.fejid where "
                                "m.iktatoszam = 'Q-10'")),
            1200);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendelestetel where brutto < 0")), 0);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendelestetel where netto = 'NaN' or brutto = 'NaN'")), 0);
}

// An answer past a limit of every outside document saves nothing of it,
// also not the orders before the fault, and says which limit.
TEST_F(WebshopLetoltes, AnswerPastALimitSavesNothingAndNamesTheLimit) {
  const QString jo = Rendeles(QStringLiteral("J-1"), QStringLiteral("Vevő"), QString(),
                              Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")));
  QString mely;
  for (int i = 0; i <= KulsoKorlat::Melyseg; ++i)
    mely += QStringLiteral("<Note>");
  QString sokRendeles;
  for (int i = 0; i <= KulsoKorlat::Rekordok; ++i)
    sokRendeles += QStringLiteral("<Order><Id>S-%1</Id></Order>").arg(i);
  // Attributes named a0, a1, ... of one tag.
  const auto attributumok = [](int tol, int db, const char* elotag = "a") {
    QString a;
    for (int i = tol; i < tol + db; ++i)
      a += QStringLiteral(" %1%2=\"v\"").arg(QLatin1String(elotag)).arg(i);
    return a;
  };
  QString sokAttributum;
  for (qint64 db = 0; db <= KulsoKorlat::OsszesAttributum; db += KulsoKorlat::Attributumok)
    sokAttributum += QStringLiteral("<Tag") + attributumok(0, KulsoKorlat::Attributumok) + QStringLiteral("/>");
  const QString forras = QStringLiteral("A(z) „%1” fájl");
  const QString kNev = QStringLiteral(" túl hosszú elem- vagy attribútumnevet tartalmaz (legfeljebb ") +
                       SzamFormazas(KulsoKorlat::Nev, 0) + QStringLiteral(" karakter)!");
  struct Eset {
    const char* nev;
    QString tartalom;
    QString uzenet;
  } const esetek[] = {
      {"dtd", QStringLiteral("<!DOCTYPE Orders [<!ENTITY a \"a\">]>") + Rendelesek({jo}).mid(39),
       forras.arg(QLatin1String("dtd.xml")) +
           QStringLiteral(" dokumentumtípus-meghatározást (DTD) tartalmaz, ezért nem olvasható be!")},
      {"mely", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order>") + mely,
       forras.arg(QLatin1String("mely.xml")) + QStringLiteral(" túl mélyen tagolt (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Melyseg, 0) + QStringLiteral(" szint)!")},
      {"szoveg", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order><Note>") +
                     QString(KulsoKorlat::Szoveg + 1, QLatin1Char('x')) + QStringLiteral("</Note></Order></Orders>"),
       forras.arg(QLatin1String("szoveg.xml")) + QStringLiteral(" túl hosszú szöveget tartalmaz (egy mező legfeljebb ") +
           SzamFormazas(KulsoKorlat::Szoveg, 0) + QStringLiteral(" karakter)!")},
      {"rendelesek", QStringLiteral("<Orders>") + jo + sokRendeles + QStringLiteral("</Orders>"),
       forras.arg(QLatin1String("rendelesek.xml")) + QStringLiteral(" túl sok rendelést tartalmaz (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Rekordok, 0) + QStringLiteral(")!")},
      {"meret", QStringLiteral("<Orders>") + jo + QString(KulsoKorlat::ValaszBajtok, QLatin1Char(' ')) +
                    QStringLiteral("</Orders>"),
       forras.arg(QLatin1String("meret.xml")) + QStringLiteral(" túl nagy (legfeljebb 32 MB)!")},
      // The parser's time grows with the square of one tag's attributes:
      // 80,000 of them on the root once took it 9 to 18 seconds.
      {"attributumok", QStringLiteral("<Orders") + attributumok(0, 80000) + QStringLiteral(">") + jo +
                           QStringLiteral("</Orders>"),
       forras.arg(QLatin1String("attributumok.xml")) + QStringLiteral(" egy elemében túl sok attribútum van (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Attributumok, 0) + QStringLiteral(")!")},
      {"egy_elem_kuszoben", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order") +
                                attributumok(0, KulsoKorlat::Attributumok + 1) + QStringLiteral("/></Orders>"),
       forras.arg(QLatin1String("egy_elem_kuszoben.xml")) +
           QStringLiteral(" egy elemében túl sok attribútum van (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Attributumok, 0) + QStringLiteral(")!")},
      {"osszes_attributum", QStringLiteral("<Orders>") + jo + sokAttributum + QStringLiteral("</Orders>"),
       forras.arg(QLatin1String("osszes_attributum.xml")) + QStringLiteral(" túl sok attribútumot tartalmaz (legfeljebb ") +
           SzamFormazas(double(KulsoKorlat::OsszesAttributum), 0) + QStringLiteral(")!")},
      // Names, attribute values and namespace URIs are measured before the
      // parser reads them: the parser compares the URIs of a tag's
      // attributes of one local name pairwise.
      {"elemnev", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order><") + QString(KulsoKorlat::Nev + 1, QLatin1Char('N')) +
                      QStringLiteral("/></Order></Orders>"),
       forras.arg(QLatin1String("elemnev.xml")) + kNev},
      {"attributumnev", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order ") +
                            QString(KulsoKorlat::Nev + 1, QLatin1Char('a')) + QStringLiteral("=\"\"/></Orders>"),
       forras.arg(QLatin1String("attributumnev.xml")) + kNev},
      {"attributumertek", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order a='") +
                              QString(KulsoKorlat::Szoveg + 1, QLatin1Char('v')) + QStringLiteral("'/></Orders>"),
       forras.arg(QLatin1String("attributumertek.xml")) + QStringLiteral(" túl hosszú attribútumértéket tartalmaz (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Szoveg, 0) + QStringLiteral(" karakter)!")},
      {"nevter_uri", QStringLiteral("<Orders>") + jo + QStringLiteral("<Order xmlns:p=\"") +
                         QString(KulsoKorlat::NevterUri + 1, QLatin1Char('u')) + QStringLiteral("\"/></Orders>"),
       forras.arg(QLatin1String("nevter_uri.xml")) + QStringLiteral(" túl hosszú névtér-azonosítót tartalmaz (legfeljebb ") +
           SzamFormazas(KulsoKorlat::NevterUri, 0) + QStringLiteral(" karakter)!")},
      // Every prefixed name is looked up among the declarations in force.
      {"nevterek", QStringLiteral("<Orders") + attributumok(0, 200, "xmlns:p") + QStringLiteral(">") + jo +
                       QStringLiteral("<Order") + attributumok(200, KulsoKorlat::Nevterek - 199, "xmlns:p") +
                       QStringLiteral("/></Orders>"),
       forras.arg(QLatin1String("nevterek.xml")) +
           QStringLiteral(" túl sok névtér-deklarációt tartalmaz (egyszerre legfeljebb ") +
           SzamFormazas(KulsoKorlat::Nevterek, 0) + QStringLiteral(")!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ElutasitottFajl(HelyiFajl(QLatin1String(e.nev) + QStringLiteral(".xml"), e.tartalom), e.uzenet);
  }
}

// The parser reads the characters that were counted: a declaration that
// names a second or another encoding than the one the document is decoded
// from is refused before anything of it is read, after a byte-order mark
// too. The parser once switched to the second name and read on from the
// same character position in the bytes decoded anew; in UTF-16LE there, the
// first attribute value's "Ģ" (its low byte a quote) kept the count inside
// quotes, and a tag of 300 attributes, or a DTD, reached the parser.
TEST_F(WebshopLetoltes, DeclarationNamingAnotherEncodingIsRefusedBeforeTheParserReadsPastTheCount) {
  const auto utf16le = [](const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
  };
  QString attributumok = QStringLiteral(" a0=\"Ģ\"");
  for (int i = 1; i < 300; ++i)
    attributumok += QStringLiteral(" a%1=\"\"").arg(i);
  const QString rendeles = Rendeles(QStringLiteral("K-1"), QStringLiteral("Vevő"), QString(),
                                    Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma")));
  // Read as UTF-8, the UTF-16LE of "á" is no text: such bytes are refused
  // as unreadable before the declaration is compared.
  const QString asciiRendeles = QStringLiteral("<Order><Id>K-1</Id><Customer><Name>Vevo</Name></Customer><Items><Item>"
                                               "<Code>ALMA-1</Code><Name>Alma</Name></Item></Items></Order>");
  const QByteArray ketNev = "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-16LE\"?>";
  const auto sokAttributum = [&](const QString& r) {
    return utf16le(QStringLiteral("<Orders") + attributumok + QStringLiteral(">") + r + QStringLiteral("</Orders>"));
  };
  const QByteArray dtd = utf16le(QStringLiteral("<!DOCTYPE Orders [<!ENTITY a \"a\">]><Orders>") + asciiRendeles +
                                 QStringLiteral("</Orders>"));
  const QString masik = QStringLiteral("A(z) „%1.xml” fájl XML-deklarációja ellentmondó karakterkódolást ad meg, ezért "
                                       "nem olvasható be!");
  const struct {
    const char* nev;
    QByteArray tartalom;
    QString uzenet;
  } esetek[] = {
      {"ket_nev", ketNev + QByteArray(ketNev.size(), ' ') + sokAttributum(asciiRendeles), masik.arg(QLatin1String("ket_nev"))},
      {"bom_ket_nev", "\xEF\xBB\xBF" + ketNev + QByteArray(ketNev.size() - 3, ' ') + sokAttributum(asciiRendeles),
       masik.arg(QLatin1String("bom_ket_nev"))},
      {"dtd", ketNev + QByteArray(ketNev.size(), ' ') + dtd, masik.arg(QLatin1String("dtd"))},
      {"mas_nev", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>" + Rendelesek({rendeles}).mid(39).toUtf8(),
       masik.arg(QLatin1String("mas_nev"))},
      {"nem_utf8", ketNev + QByteArray(ketNev.size(), ' ') + sokAttributum(rendeles),
       QStringLiteral("A(z) „nem_utf8.xml” fájl nem értelmezhető XML dokumentum!")},
      // The parser read the lone surrogate as "?": the instruction the count
      // followed to its "?>" after the order ended for it at once.
      {"maganyos_surrogat",
       utf16le(QStringLiteral("<Orders><?h x") + QChar(0xD800) + QStringLiteral(">") + asciiRendeles +
               QStringLiteral("?></Orders>")),
       QStringLiteral("A(z) „maganyos_surrogat.xml” fájl nem értelmezhető XML dokumentum!")}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    ElutasitottFajl(HelyiFajl(QLatin1String(e.nev) + QStringLiteral(".xml"), e.tartalom), e.uzenet);
  }
  // The same order in UTF-16 with its byte-order mark and declaration is read.
  Ui().torles();
  EgyebKapcsolat(QString(), HelyiFajl(QStringLiteral("utf16.xml"),
                                      "\xFF\xFE" + utf16le(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") +
                                                           Rendelesek({rendeles}).mid(39))));
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db")});
}

// A field's text is the join of its pieces, text and CDATA, around comments
// and processing instructions. A note setting matches wherever it occurs
// within the path, also across names and in elements below it.
TEST_F(WebshopLetoltes, FieldSplitByCommentsAndCdataKeepsAllItsPiecesAndNotesMatchWithinThePath) {
  EgyebKapcsolat(
      QString(),
      HelyiFajl(QStringLiteral("darabok.xml"),
                Rendelesek({Rendeles(QStringLiteral("SPLIT-<!-- x -->ID-<![CDATA[1]]>"),
                                     QStringLiteral("Minta<?pi x?> <![CDATA[Kft]]>"),
                                     QStringLiteral("<Comments><Comment>első<!-- - --> rész</Comment><Comment><Text>"
                                                    "második</Text></Comment></Comments>"),
                                     Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma"))),
                            Rendeles(QStringLiteral("CDATA-<![CDATA[2]]>"), QStringLiteral("Vevő"), QString(),
                                     Tetel(QStringLiteral("NINCS-9"), QStringLiteral("Is<!-- -->meretlen")))})),
      {{"RendXML TagMegjegyzes", "Comments/Comment"}});
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db")});
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select m.iktatoszam, m.ugyfelnev, m.megjegyzes, t.termeknev from megrendeles m join "
                        "megrendelestetel t on t.fejid = m.id order by m.iktatoszam"));
  ASSERT_EQ(q.RecordCount(), 2);
  EXPECT_EQ(q.AsString(QStringLiteral("iktatoszam")), QStringLiteral("CDATA-2"));
  EXPECT_EQ(q.AsString(QStringLiteral("termeknev")), QStringLiteral("Ismeretlen"));
  q.Next();
  EXPECT_EQ(q.AsString(QStringLiteral("iktatoszam")), QStringLiteral("SPLIT-ID-1"));
  EXPECT_EQ(q.AsString(QStringLiteral("ugyfelnev")), QStringLiteral("Minta Kft"));
  EXPECT_EQ(q.AsString(QStringLiteral("megjegyzes")), QStringLiteral("első rész\rmásodik\r"));
}

// A shop that answers every page in full with the same orders is paged
// until a page brings no new order; a Shoprenter shop whose pages announce
// ever more pages is paged as far as its first answer said.
TEST_F(WebshopLetoltes, PagingEndsAtAPageWithoutNewOrdersAndAtTheAnnouncedPages) {
  Beallitasok(QStringLiteral("_5"), {{"RendXML útvonal", TesztApiKulcs},
                                     {"RendXML webshopname", "Unas bolt"},
                                     {"RendXML webshoptype", "UNAS"},
                                     {"RendXML UNAS mode", "SZAMLAZHATO_RENDELESEK"},
                                     {"RendXML UNAS napok", "7"},
                                     {"RendXML TagOrder", "/Orders/Order"},
                                     {"RendXML TagIktatoszam", "/Orders/Order/Key"},
                                     {"RendXML TagKelt", "/Orders/Order/Date"},
                                     {"RendXML TagUgyfelnev", "/Orders/Order/Customer"},
                                     {"RendXML TagItem", "/Orders/Order/Items/Item"},
                                     {"RendXML TagTermeknev", "/Orders/Order/Items/Item/Name"}});
  QString regiek;
  for (int i = 0; i < 500; ++i)
    regiek += QStringLiteral("<Order><Key>R-%1</Key><Date>%2</Date><Customer>Vevő</Customer><Items><Item><Name>Alma"
                             "</Name></Item></Items></Order>")
                  .arg(i)
                  .arg(QDate::currentDate().addDays(-30).toString(QStringLiteral("yyyy.MM.dd")));
  bolt.Mod({{"getOrder", QJsonObject{{"oldalak", QJsonObject{{"*", "<Orders>" + regiek + "</Orders>"}}}}}});
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("A webáruházas (Unas bolt) megrendelések letöltése leállt, "
                                                         "mert a webáruház 2. oldala nem tartalmazott új megrendelést!"),
                                          kNincs}));
  EXPECT_EQ(bolt.Keresek(QStringLiteral("getOrder")).size(), 2u);

  Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%'"));
  Ui().torles();
  Beallitasok(QString(),
              ShoprenterKapcsolat(bolt.Port(), {{"RendXML TagOrder", "/response/items/item"},
                                                {"RendXML TagIktatoszam", "/response/items/item/innerId"},
                                                {"RendXML TagUgyfelnev", "/response/items/item/name"},
                                                {"RendXML TagItem", "/response/items/item/orderProducts"},
                                                {"RendXML TagTermeknev", "/response/items/item/orderProducts/name"}}));
  QJsonObject oldalak;
  for (int i = 0; i < 6; ++i)
    oldalak.insert(QString::number(i), QStringLiteral("<response><items><item><innerId>SR-%1</innerId><name>Vevő</name>"
                                                      "<orderProducts><name>Alma</name></orderProducts></item></items>"
                                                      "<pageCount>%2</pageCount></response>")
                                           .arg(i)
                                           .arg(i == 0 ? 3 : 999));
  ShoprenterOldalak(oldalak);
  WebshopRendelesekLetoltese(false);
  EXPECT_EQ(Ui().szovegek(), QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 3 db")});
  int lapok = 0;
  for (const QJsonObject& k : bolt.Naplo())
    lapok += k.value(QStringLiteral("ut")).toString() == QLatin1String("/sr/api/orderExtend");
  EXPECT_EQ(lapok, 3);
}

// A Shoprenter order total times the currency rate past the limits is
// refused before any conversion, a negative rate (which would turn every
// price into a credit) too; the good order of the same answer is saved.
TEST_F(WebshopLetoltes, ShoprenterTotalsPastTheLimitsAndANegativeRateRefuseTheOrder) {
  Beallitasok(QString(), ShoprenterDevizasKapcsolat(bolt.Port(), {{"RendXML orderTotalsAutodetect", "1"}}));
  const auto rendeles = [](const char* szam, const char* arfolyam, const char* szallitas) {
    return QStringLiteral("<item><innerId>%1</innerId><name>Vevő</name><currency><code>HUF</code><value>%2</value>"
                          "</currency><orderProducts><name>Alma</name><price>10</price></orderProducts><orderTotals>"
                          "<value>%3</value><type>SHIPPING</type></orderTotals></item>")
        .arg(QLatin1String(szam), QLatin1String(arfolyam), QLatin1String(szallitas));
  };
  ShoprenterOldalak(QJsonObject{{"0", QStringLiteral("<response><items>") +
                                                          rendeles("SR-1", "900000000000000", "900000000000000") +
                                                          rendeles("SR-2", "-2", "500") + rendeles("SR-3", "1", "500") +
                                                          QStringLiteral("</items><pageCount>1</pageCount></response>")}});
  WebshopRendelesekLetoltese(false);
  const QString ref = QStringLiteral(" (SR, rendelés azonosító: %1)");
  EXPECT_EQ(Ui().szovegek(),
            QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 1 db\rHiba miatt kihagyott rendelések: 2 db\r\r") +
                        QStringLiteral("Túl nagy összesítő összeg (SHIPPING): ") + SzamFormazas(9e14, 0) +
                        QStringLiteral(" × ") + SzamFormazas(9e14, 4) + ref.arg(QLatin1String("SR-1")) +
                        QStringLiteral("\rÉrvénytelen árfolyam: -2") + ref.arg(QLatin1String("SR-2"))});
  EXPECT_EQ(Ertek(QStringLiteral("select iktatoszam from megrendeles")).toString(), QStringLiteral("SR-3"));
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendelestetel where brutto < 0")), 0);
}

// A foreign order whose rate is 0 or missing is refused naming the order,
// not priced at a rate of 1; a forint order keeps the rate of 1 and a
// foreign one with its rate is converted.
TEST_F(WebshopLetoltes, ShoprenterForeignOrderWithoutARateIsRefused) {
  Beallitasok(QString(), ShoprenterDevizasKapcsolat(bolt.Port(), {}));
  const auto rendeles = [](const char* szam, const char* penznem, const char* arfolyam) {
    return QStringLiteral("<item><innerId>%1</innerId><name>Vevő</name><currency><code>%2</code>%3</currency>"
                          "<orderProducts><name>Alma</name><price>3</price></orderProducts></item>")
        .arg(QLatin1String(szam), QLatin1String(penznem), QLatin1String(arfolyam));
  };
  ShoprenterOldalak(QJsonObject{{"0", QStringLiteral("<response><items>") +
                                                          rendeles("SR-1", "EUR", "<value>0</value>") +
                                                          rendeles("SR-2", "EUR", "") +
                                                          rendeles("SR-3", "EUR", "<value>0.00001</value>") +
                                                          rendeles("SR-4", "HUF", "<value>0</value>") +
                                                          rendeles("SR-5", "EUR", "<value>400</value>") +
                                                          QStringLiteral("</items><pageCount>1</pageCount></response>")}});
  WebshopRendelesekLetoltese(false);
  const QString hiany = QStringLiteral("Hiányzó vagy nulla árfolyam (EUR) (SR, rendelés azonosító: %1)");
  EXPECT_EQ(Ui().szovegek(),
            QStringList{kKesz + QStringLiteral("Sikeresen beemelt rendelések: 2 db\rHiba miatt kihagyott rendelések: 3 db\r\r") +
                        hiany.arg(QLatin1String("SR-1")) + QLatin1Char('\r') + hiany.arg(QLatin1String("SR-2")) +
                        QLatin1Char('\r') + hiany.arg(QLatin1String("SR-3"))});
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select m.iktatoszam, t.origegysegarnetto from megrendeles m join megrendelestetel t on "
                        "t.fejid = m.id order by m.iktatoszam"));
  QStringList mentett;
  for (; !q.Eof(); q.Next())
    mentett << q.AsString(QStringLiteral("iktatoszam")) + QLatin1Char('=') +
                   SzamFormazas(q.AsFloat(QStringLiteral("origegysegarnetto")), 2);
  EXPECT_EQ(mentett, (QStringList{QStringLiteral("SR-4=") + SzamFormazas(3, 2),
                                  QStringLiteral("SR-5=") + SzamFormazas(1200, 2)}));
}

}  // namespace

namespace {

// The saved amounts of the orders whose numbers begin with the prefix: per
// order its totals and its lines' list prices and amounts.
QStringList mentettOsszegek(const QString& elotag) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select m.netto::text || '|' || m.afa::text || '|' || m.brutto::text || '|' || string_agg("
                        "t.origegysegarnetto::text || '/' || t.origegysegarbrutto::text || '/' || t.netto::text || '/' "
                        "|| t.brutto::text, ',' order by t.id) as osszegek from megrendeles m join megrendelestetel t "
                        "on t.fejid = m.id where m.iktatoszam like ? group by m.id, m.iktatoszam, m.netto, m.afa, m.brutto "
                        "order by m.iktatoszam"),
         {elotag + QLatin1Char('%')});
  QStringList osszegek;
  for (; !q.Eof(); q.Next())
    osszegek << q.AsString(QStringLiteral("osszegek"));
  return osszegek;
}

// The same EUR order saves the same amounts wherever its currency (and, at
// Shoprenter, its rate) stands among its elements, in every kind of shop:
// its lines and totals are priced once the order is read whole, at its
// currency's decimals and rate.
TEST_F(WebshopLetoltes, AForeignOrderIsPricedOnceReadWholeWhateverTheOrderOfItsElements) {
  // The order file: the currency before the lines, between them and after them.
  const QString alma = Tetel(QStringLiteral("ALMA-1"), QStringLiteral("Alma"),
                             QStringLiteral("<Qty>2</Qty><Price>10.55</Price><Vat>27</Vat>"));
  const QString korte = Tetel(QStringLiteral("KORTE-2"), QStringLiteral("Körte"), QStringLiteral("<Price>3.333</Price>"));
  const QString eur = QStringLiteral("<Currency>EUR</Currency>");
  EgyebKapcsolat(QString(),
                 HelyiFajl(QStringLiteral("eur.xml"),
                           Rendelesek({Rendeles(QStringLiteral("E-1"), QStringLiteral("Vevő"), eur, alma + korte),
                                       Rendeles(QStringLiteral("E-2"), QStringLiteral("Vevő"), QString(), alma + eur + korte),
                                       Rendeles(QStringLiteral("E-3"), QStringLiteral("Vevő"), QString(), alma + korte)
                                           .replace(QStringLiteral("</Items>"), QStringLiteral("</Items>") + eur)})));
  WebshopRendelesekLetoltese(false);
  // 2 × 10.55 net at 27 %, at the euro's 2 decimals.
  const QStringList egyeb = mentettOsszegek(QStringLiteral("E-"));
  ASSERT_EQ(egyeb.size(), 3);
  EXPECT_TRUE(egyeb[0].contains(QStringLiteral("10.5500/13.4000/21.1000/26.8000"))) << egyeb[0].toStdString();
  EXPECT_EQ(egyeb, QStringList(3, egyeb[0]));
  Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%'"));

  // UNAS: gross prices, the currency first, after the lines and last.
  Beallitasok(QStringLiteral("_5"), {{"RendXML útvonal", TesztApiKulcs},
                                     {"RendXML webshopname", "Unas bolt"},
                                     {"RendXML webshoptype", "UNAS"},
                                     {"RendXML TagOrder", "/Orders/Order"},
                                     {"RendXML TagIktatoszam", "/Orders/Order/Key"},
                                     {"RendXML TagUgyfelnev", "/Orders/Order/Customer"},
                                     {"RendXML TagDevizanem", "/Orders/Order/Currency"},
                                     {"RendXML TagItem", "/Orders/Order/Items/Item"},
                                     {"RendXML TagTermeknev", "/Orders/Order/Items/Item/Name"},
                                     {"RendXML TagMennyiseg", "/Orders/Order/Items/Item/Quantity"},
                                     {"RendXML TagEarbrutto", "/Orders/Order/Items/Item/PriceGross"}});
  const auto unas = [](const char* kulcs, const char* elotte, const char* utana) {
    return QStringLiteral("<Order><Key>%1</Key>%2<Customer>Vevő</Customer><Items><Item><Name>Alma</Name>"
                          "<Quantity>3</Quantity><PriceGross>10.55</PriceGross></Item></Items>%3</Order>")
        .arg(QLatin1String(kulcs), QLatin1String(elotte), QLatin1String(utana));
  };
  bolt.Mod({{"getOrder", QJsonObject{{"oldalak", QJsonObject{{"*", QStringLiteral("<Orders>") +
                                                                      unas("U-1", "<Currency>EUR</Currency>", "") +
                                                                      unas("U-2", "", "<Currency>EUR</Currency>") +
                                                                      QStringLiteral("</Orders>")}}}}}});
  WebshopRendelesekLetoltese(false);
  const QStringList unasOsszegek = mentettOsszegek(QStringLiteral("U-"));
  ASSERT_EQ(unasOsszegek.size(), 2);
  EXPECT_EQ(unasOsszegek[1], unasOsszegek[0]);
  Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%'"));

  // Shoprenter: 10 EUR net at 27 % and 1,000 EUR of shipping at a rate of
  // 400 are 405,080 Ft, the currency and rate first, after the product and last.
  Beallitasok(QString(),
              ShoprenterDevizasKapcsolat(bolt.Port(), {{"RendXML orderTotalsAutodetect", "1"},
                                                       {"RendXML TagAfa", "/response/items/item/orderProducts/taxRate"}}));
  const auto shoprenter = [](const char* szam, int hely) {
    QStringList elemek{QStringLiteral("<orderProducts><name>Alma</name><price>10</price><taxRate>27</taxRate>"
                                      "</orderProducts>"),
                       QStringLiteral("<orderTotals><value>1000</value><type>SHIPPING</type></orderTotals>"
                                      "<shippingMethodTaxRate>27</shippingMethodTaxRate>")};
    elemek.insert(hely, QStringLiteral("<currency><code>EUR</code><value>400</value></currency>"));
    return QStringLiteral("<item><innerId>%1</innerId><name>Vevő</name>%2</item>")
        .arg(QLatin1String(szam), elemek.join(QString()));
  };
  ShoprenterOldalak(QJsonObject{{"0", QStringLiteral("<response><items>") + shoprenter("SR-1", 0) +
                                                          shoprenter("SR-2", 1) + shoprenter("SR-3", 2) +
                                                          QStringLiteral("</items><pageCount>1</pageCount></response>")}});
  WebshopRendelesekLetoltese(false);
  const QStringList sr = mentettOsszegek(QStringLiteral("SR-"));
  ASSERT_EQ(sr.size(), 3);
  EXPECT_TRUE(sr[0].endsWith(QStringLiteral("|405080.0000|4000.0000/5080.0000/4000.0000/5080.0000,"
                                             "314960.6300/400000.0000/314960.6300/400000.0000")))
      << sr[0].toStdString();
  EXPECT_EQ(sr, QStringList(3, sr[0]));
}

}  // namespace
