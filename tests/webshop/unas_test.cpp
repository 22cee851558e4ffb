// The UNAS client and its operations against the web shops' stand-in: the
// token cache, permissions, the answers of the shop, the stock, price and
// invoiced-status uploads and the warehouse list.
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "orders/unas.h"
#include "orders/unasmuveletek.h"
#include "orders/webshopkapcsolat.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"
#include "tests/webshop/webshoppeer.h"

// GoogleTest finds this printer by argument-dependent lookup, so it has to stand in the global
// namespace, where QString is declared, and not in the unnamed one below. With it a failed
// comparison shows quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The tested code appends the bare name of the operation to this prefix, so a test compares
// against the prefix plus, for example, "setStock".
const QString kNincsJog = QStringLiteral("Nincs jogosultsága a következő UNAS művelethez: ");

// Fixture for the UNAS tests: it starts the peer, empties the tables the uploads read and gives
// the test a connection suffix of its own. The helpers write settings and rows straight to the
// database; the tests then call the client and look at what the peer received, what the user was
// told and which request files stayed behind.
class Unas : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on against a
    // peer that did not start.
    ASSERT_TRUE(bolt.Fut());
    bolt.Beallitas();
    // The limit is a program-wide value handed out by reference.
    // SilentPeerEndsAsFailureAfterTheTimeOut raises it to 1000 and does not put it back, so it is
    // set again here before each test.
    WebshopApiIdokorlat() = 0;
    // The tests name products and warehouses by fixed ids, such as product 1 and warehouses 1 to
    // 4, and so depend on these tables being empty with their numbering begun again.
    Urites({QStringLiteral("termek"), QStringLiteral("raktar"), QStringLiteral("biztetel"),
            QStringLiteral("keszletegyenleg"), QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel")});
    // The scrolling message is caught here in place of a window. Each one adds two entries, title
    // and then text, so one message means a list size of 2, with the title at [0] and the text at
    // [1].
    FoablakAblakok().GorgetettUzenet = [this](const QString& cim, const QString& szoveg) {
      gorgetett << cim << szoveg;
    };
    // The token cache lives as long as the program: each test's connections
    // get suffixes of their own.
    static int sorszam = 100;
    // Tests make further suffixes by adding a digit, such as "_100" + "2" = "_1002". Counting from
    // 100 keeps these apart from the plain three-digit suffixes; counting from 1, "_1" + "0" would
    // equal the suffix of the tenth test and share its cached token.
    u = QStringLiteral("_") + QString::number(sorszam++);
  }
  void TearDown() override {
    // The handler captured this fixture, while the object holding it outlives the test, so it must
    // be taken off before the fixture is destroyed.
    FoablakAblakok().GorgetettUzenet = nullptr;
    CegTeszt::TearDown();
  }

  // A UNAS connection with the suffix and the test key.
  void Kapcsolat(const QString& utotag, const QString& kulcs = TesztApiKulcs) {
    // Settings of a connection are found by name plus suffix. The API key goes through
    // WebshopTitokIras instead of the plain writer. The ASSERT here returns from this helper
    // alone; the calling test carries on and would then fail at its own checks.
    BeallitasIr(QStringLiteral("RendXML webshopname") + utotag, QStringLiteral("Bolt"));
    BeallitasIr(QStringLiteral("RendXML webshoptype") + utotag, QStringLiteral("UNAS"));
    ASSERT_TRUE(WebshopTitokIras(QStringLiteral("RendXML útvonal"), utotag, kulcs));
  }

  // Stock of the product in the warehouse, and a reserving order's quantity.
  void Keszlet(int termek, int raktar, double mennyiseg, double foglalt = 0) {
    // Stock is the sum of such movement rows, so repeated calls for the same product and warehouse
    // add up, and a negative quantity takes stock away. The reservation is stored separately as an
    // order line; free stock is the first less the second.
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 1}, {"termekid", termek}, {"raktarid", raktar},
                                     {"keszletvaltozas", mennyiseg}});
    if (foglalt != 0) {
      // Order ids are assigned here, because the head and its line must carry the same one. On an
      // empty table max(id) is null and coalesce makes the first id 1.
      const int fej = SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id), 0) + 1 from megrendeles"));
      Sor(QStringLiteral("megrendeles"), {{"id", fej}, {"foglalas", "T"}});
      Sor(QStringLiteral("megrendelestetel"),
          {{"fejid", fej}, {"termekid", termek}, {"raktarid", raktar}, {"mennyiseg", foglalt}});
    }
  }

  void Termek(const QString& termekkod, const QString& nev = QStringLiteral("Alma")) {
    QVariantMap sor{{"megnevezes", nev}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"},
                    {"nettoar", 100}, {"bruttoar", 127}};
    // A null code leaves the column out, which gives a product the shop cannot be told about by
    // code. An empty but non-null string would still be written, so pass QString() when the code
    // is to be missing.
    if (!termekkod.isNull())
      sor.insert(QStringLiteral("termekkod"), termekkod);
    Sor(QStringLiteral("termek"), sor);
  }

  // Returns the body of the newest request for the operation, or a null string when there was
  // none, so a contains() check fails cleanly instead of indexing an empty list.
  QString UtolsoTorzs(const QString& muvelet) const {
    const auto keresek = bolt.Keresek(muvelet);
    return keresek.empty() ? QString() : keresek.back().value(QStringLiteral("torzs")).toString();
  }

  WebshopPeer bolt;
  QStringList gorgetett;
  QString u;
};

// Builds an expiry in local time in the form the peer's login answer carries, the given number of
// seconds from now.
QString lejaratMostol(int masodperc) {
  return QDateTime::currentDateTime().addSecs(masodperc).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

// Each case logs in twice without forcing it and counts how many logins reached the peer: one
// means the second call was served from the cache, two means the cached token was not accepted any
// more.
TEST_F(Unas, TokenIsReusedUntilFiveMinutesBeforeItsExpiry) {
  struct Eset {
    const char* nev;
    QString expire;
    int bejelentkezesek;
  };
  // Five minutes are 300 seconds. An expiry 360 seconds away is still outside that margin, so one
  // login is enough; 240 is inside it and needs a second. An expiry that cannot be read as a date
  // counts as already over, though the login itself still succeeds.
  const Eset esetek[] = {{"hat perc", lejaratMostol(360), 1},
                         {"négy perc", lejaratMostol(240), 2},
                         {"olvashatatlan", QStringLiteral("2026-1x-01"), 2}};
  int n = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // A new suffix for each case starts with no cached token, otherwise the second case could be
    // answered with the first one's.
    const QString utotag = u + QString::number(n++);
    bolt.Mod({{QStringLiteral("login"), QJsonObject{{QStringLiteral("expire"), e.expire}}}});
    // The peer's record grows over the whole test, so the cases compare the difference and not the
    // total.
    const size_t elotte = bolt.Keresek(QStringLiteral("login")).size();
    EXPECT_TRUE(UnasBejelentkezes(utotag, TesztApiKulcs, false));
    UnasBejelentkezes(utotag, TesztApiKulcs, false);
    EXPECT_EQ(bolt.Keresek(QStringLiteral("login")).size() - elotte, size_t(e.bejelentkezesek));
  }
  EXPECT_TRUE(WebshopPeer::KeresMappaFajljai().isEmpty());
}

TEST_F(Unas, TwoConnectionsKeepTheirOwnTokens) {
  const QString u2 = u + QStringLiteral("2");
  ASSERT_TRUE(UnasBejelentkezes(u, TesztApiKulcs, false));
  ASSERT_TRUE(UnasBejelentkezes(u2, TesztApiKulcs, false));
  EXPECT_NE(UnasTokenIndex(u), UnasTokenIndex(u2));
  // The last argument true forces a login although the cached token is still good. The peer
  // numbers its tokens, so u holds token1, u2 first gets token2 and now token3.
  ASSERT_TRUE(UnasBejelentkezes(u2, TesztApiKulcs, true));
  // The first connection still posts its own token; the peer knows only the
  // newest, so it refuses it while the second one's is taken.
  QString lista;
  UnasRaktarLista(u2, TesztApiKulcs, lista, false);
  EXPECT_TRUE(lista.startsWith(QStringLiteral("\"")));
  UnasRaktarLista(u, TesztApiKulcs, lista, false);
  EXPECT_TRUE(lista.startsWith(QStringLiteral("*HIBA*|")));
  const auto keresek = bolt.Keresek(QStringLiteral("getWarehouse"));
  // Exactly two requests also shows that the refused one was not repeated with a renewed token.
  // The size is asserted first because the next lines index the list.
  ASSERT_EQ(keresek.size(), 2u);
  EXPECT_EQ(keresek[0].value(QStringLiteral("bearer")).toString(), QStringLiteral("token3"));
  EXPECT_EQ(keresek[1].value(QStringLiteral("bearer")).toString(), QStringLiteral("token1"));
}

// Covers two stops before any real operation: a key the shop refuses at login, and a login that
// succeeds but does not grant the operation asked for. In the second case the upload has to end
// before anything is posted.
TEST_F(Unas, RefusedKeyAndMissingPermissionSendNothingFurther) {
  Ui().torles();
  EXPECT_FALSE(UnasBejelentkezes(u, QStringLiteral("rossz-kulcs"), false));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A megadott API hitelesítő kulcs nem megfelelő, valószínűleg el van gépelve!")});
  // The granted list leaves out setStock. The connection below uses another suffix, so its upload
  // has to log in and read this list.
  bolt.Mod({{QStringLiteral("login"), QJsonObject{{QStringLiteral("jogok"), QStringLiteral("getOrder,getWarehouse")}}}});
  Kapcsolat(u + QStringLiteral("1"));
  Termek(QStringLiteral("A-1"));
  Ui().torles();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(false, false, u + QStringLiteral("1")));
  ASSERT_GE(Ui().szovegek().size(), 1);
  EXPECT_EQ(Ui().szovegek()[0], kNincsJog + QStringLiteral("setStock"));
  EXPECT_TRUE(bolt.Keresek(QStringLiteral("setStock")).empty());
  EXPECT_TRUE(WebshopPeer::KeresMappaFajljai().isEmpty());
}

// Optional values come as strings, and a null one leaves its element out. With "500" and "3" the
// request gets LimitStart 500 and a DateStart three days before today; without them just the
// invoice status and the fixed limit of 500 remain. The comparison covers the whole file, line
// ends included.
TEST_F(Unas, GetOrderSendsOnlyTheValuesGivenAndHandsOverTheBody) {
  ASSERT_TRUE(UnasBejelentkezes(u, TesztApiKulcs, false));
  const QString datum = QDate::currentDate().addDays(-3).toString(QStringLiteral("yyyy.MM.dd"));
  const struct {
    QString elsoSor, napok, vart;
  } esetek[] = {
      {QString(), QString(), QStringLiteral("<Params>\r\n  <InvoiceStatus>1</InvoiceStatus>\r\n  <LimitNum>500</LimitNum>\r\n"
                                            "</Params>\r\n")},
      {QStringLiteral("500"), QStringLiteral("3"),
       QStringLiteral("<Params>\r\n  <InvoiceStatus>1</InvoiceStatus>\r\n  <DateStart>") + datum +
           QStringLiteral("</DateStart>\r\n  <LimitStart>500</LimitStart>\r\n  <LimitNum>500</LimitNum>\r\n</Params>\r\n")}};
  for (const auto& e : esetek) {
    QString keres;
    UnasKeresFajlKeszites(u, QStringLiteral("getOrder"), QStringLiteral("1"), keres, nullptr, false, e.elsoSor, e.napok);
    QFile f(keres);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n") + e.vart);
    // The request file is closed before it is handed on, because UnasKommunikacio deletes it after
    // use; the empty folder at the end of the test confirms this.
    f.close();
    // The return value is the path of a file holding the answer, empty on failure. The caller owns
    // that file and has to remove it.
    const QString valasz = UnasKommunikacio(u, keres, QStringLiteral("getOrder"), false);
    ASSERT_FALSE(valasz.isEmpty());
    QFile v(valasz);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_TRUE(v.readAll().contains("<Orders>"));
    QFile::remove(valasz);
  }
  EXPECT_TRUE(WebshopPeer::KeresMappaFajljai().isEmpty());
}

// Runs setStock against a series of answers and checks four things for each: whether the body is
// handed over, what the user is told, that the request file is gone, and how many files remain. An
// error status with a readable product list is still handed over, since the list tells which items
// failed; one without a list ends in a message.
TEST_F(Unas, ErrorAnswersOfSetStock) {
  Kapcsolat(u);
  ASSERT_TRUE(UnasBejelentkezes(u, TesztApiKulcs, false));
  Termek(QStringLiteral("A-1"));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select termekkod, 1 as mennyiseg, 0 as foglalt from termek"));
  // atadva tells whether a path is expected back, and maradt counts the files left in the request
  // folder. That is 1 for an answer handed over, and also 1 when nothing is handed over but the
  // setting in torles is "0" and keeps the faulty answer. statusz defaults to 400, so only the
  // last case has to name its 200.
  struct Eset {
    const char* nev;
    QString valasz;
    QString torles;  // UNASXMLDeleteOnError
    bool atadva;
    QString uzenet;
    int maradt;
    int statusz = 400;
  };
  const QString lista = QStringLiteral(
      "<?xml version=\"1.0\"?>\n<Products><Product><Id>A-1</Id><Status>error</Status></Product></Products>");
  // Status words in an item's error text are the item's, not the answer's.
  const QString szavakkal = QStringLiteral(
      "<Products><Product><Id>A-1</Id><Status>error</Status><Error><![CDATA[ERRORCODE: 400, IP is banned till noon "
      "</Products>]]></Error></Product></Products>");
  const Eset esetek[] = {
      {"termeklistaval", lista, QStringLiteral("1"), true, QString(), 1},
      {"lista nelkul", QStringLiteral("<Error>x</Error>"), QStringLiteral("1"), false,
       QStringLiteral("A megadott UNAS webáruház művelet (setStock) nem elvégezhető!"), 0},
      {"megtartva", QStringLiteral("<Error>x</Error>"), QStringLiteral("0"), false,
       QStringLiteral("A megadott UNAS webáruház művelet (setStock) nem elvégezhető!"), 1},
      {"IP tiltas", QStringLiteral("<Error>IP is banned till 2026.12.15 18:00</Error>"), QStringLiteral("1"), false,
       QStringLiteral("A sűrű meghívások (setStock művelet) miatt a webáruház túlterhelés védelme 1 órára letiltotta "
                      "a számítógép IP címét!"),
       0},
      {"statuszszavak a termek hibajaban", szavakkal, QStringLiteral("1"), true, QString(), 1},
      {"statuszszavak egy sikeres valaszban", szavakkal, QStringLiteral("1"), true, QString(), 1, 200}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("UNASXMLDeleteOnError"), e.torles);
    bolt.Mod({{QStringLiteral("setStock"),
               QJsonObject{{QStringLiteral("statusz"), e.statusz}, {QStringLiteral("valasz"), e.valasz}}}});
    Ui().torles();
    QString keres;
    // The column name tells which field of the query identifies the product. The query supplies
    // code, quantity and reserved quantity, in the same shape for every case.
    UnasKeresFajlKeszites(u, QStringLiteral("setStock"), QStringLiteral("TERMEKKOD"), keres, &q, true,
                          QString(), QString());
    ASSERT_FALSE(keres.isEmpty());
    const QString valasz = UnasKommunikacio(u, keres, QStringLiteral("setStock"), false);
    EXPECT_EQ(!valasz.isEmpty(), e.atadva);
    // A body handed over is the shop's, whole.
    if (!valasz.isEmpty())
      EXPECT_EQ(FajlTartalom(valasz), e.valasz.toUtf8());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_FALSE(QFile::exists(keres));
    const QStringList fajlok = WebshopPeer::KeresMappaFajljai();
    EXPECT_EQ(fajlok.size(), e.maradt) << fajlok.join(QLatin1Char(' ')).toStdString();
    // Whatever was kept must be readable by its owner alone. Removing it here keeps the next
    // case's count from including this one's file.
    for (const QString& f : fajlok) {
      EXPECT_EQ(FajlJogok(TesztKonfigMappa() + QStringLiteral("/webshopapi/") + f), 0600);
      QFile::remove(TesztKonfigMappa() + QStringLiteral("/webshopapi/") + f);
    }
  }
  EXPECT_EQ(FajlJogok(TesztKonfigMappa() + QStringLiteral("/webshopapi")), 0700);
}

// The login is done before the limit and the delay are set, so just the warehouse request meets
// the silence. The peer would answer after 4 seconds; returning in less than 4000 ms shows that
// the limit of 1000 ended the wait.
TEST_F(Unas, SilentPeerEndsAsFailureAfterTheTimeOut) {
  Kapcsolat(u);
  ASSERT_TRUE(UnasBejelentkezes(u, TesztApiKulcs, false));
  WebshopApiIdokorlat() = 1000;
  bolt.Mod({{QStringLiteral("getWarehouse"), QJsonObject{{QStringLiteral("kesleltetes"), 4}}}});
  QElapsedTimer ido;
  ido.start();
  Ui().torles();
  QString lista;
  UnasRaktarLista(u, TesztApiKulcs, lista, false);
  EXPECT_LT(ido.elapsed(), 4000);
  EXPECT_EQ(lista, QStringLiteral("*HIBA*|Nem sikerült a kommunikáció a webáruházzal, próbálja újra!"));
  ASSERT_EQ(Ui().szovegek().size(), 1);
  // The middle of the message is not compared, so just its two ends are checked. The caller gets
  // its own error text in the list besides this message.
  EXPECT_TRUE(Ui().szovegek()[0].startsWith(QStringLiteral("Fájl megnyitása nem sikerült: ")));
  EXPECT_TRUE(Ui().szovegek()[0].endsWith(QStringLiteral("nem blokkolja-e a webshop kommunikátor (cbcomm.exe) alkalmazást!")));
  EXPECT_TRUE(WebshopPeer::KeresMappaFajljai().isEmpty());
}

// Warehouses 1 "Fő raktár" (the shop's 1), 2 "Bolt Pest" (the shop's
// "Bolt_Pest", 7), 3 "Külső" (not in the shop, the main warehouse) and 4
// "Szerviz" (not in the shop).
TEST_F(Unas, StockPerWarehouseSendsTheMainWarehouseFirstAndSkipsUnknownOnes) {
  // The order of insertion gives the ids 1 to 4 used by the settings and the stock rows below.
  for (const char* nev : {"Fő raktár", "Bolt Pest", "Külső", "Szerviz"})
    Sor(QStringLiteral("raktar"), {{"megnevezes", QString::fromUtf8(nev)}});
  Kapcsolat(u);
  BeallitasIr(QStringLiteral("Webáruház upload raktarankent") + u, QStringLiteral("1"));
  // The main warehouse is 3 although it comes third in the next setting. Its stock is sent first
  // and without a WarehouseId, so it does not need a counterpart among the shop's warehouses; the
  // others keep the order of the list.
  BeallitasIr(QStringLiteral("Webáruház upload UNAS API foraktar") + u, QStringLiteral("3"));
  BeallitasIr(QStringLiteral("Webáruház upload raktárak") + u, QStringLiteral("[2][4][3][1]"));
  BeallitasIr(QStringLiteral("Webáruház upload negativ keszlet lehet") + u, QStringLiteral("0"));
  Termek(QStringLiteral("A&1"), QStringLiteral("Körte <friss>"));
  Termek(QString());
  // Free stock is 5 in warehouse 1, 3 - 1 = 2 in warehouse 2 and 1 - 3 = -2 in warehouse 3, which
  // goes out as 0 because negative stock is switched off. The 9 in warehouse 4 is left out, as the
  // shop has no such warehouse.
  Keszlet(1, 1, 5);
  Keszlet(1, 2, 3, 1);
  Keszlet(1, 3, 1, 3);
  Keszlet(1, 4, 9);
  ASSERT_TRUE(UnasTermekKeszletFeltoltes(false, false, u)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const auto keresek = bolt.Keresek(QStringLiteral("setStock"));
  ASSERT_EQ(keresek.size(), 1u);
  EXPECT_TRUE(keresek[0].value(QStringLiteral("xml")).toBool());
  const QString torzs = keresek[0].value(QStringLiteral("torzs")).toString();
  EXPECT_TRUE(torzs.contains(QStringLiteral(
      "<Product><Action>modify</Action><StopOnError>no</StopOnError><Id>A&amp;1</Id><Stocks>"
      "<Stock><Qty>0</Qty></Stock><Stock><WarehouseId>7</WarehouseId><Qty>2.00</Qty></Stock>"
      "<Stock><WarehouseId>1</WarehouseId><Qty>5.00</Qty></Stock></Stocks></Product>")))
      << torzs.toStdString();
  // The second product has no code to identify it by and must not appear, hence a single Product
  // element.
  EXPECT_EQ(torzs.count(QStringLiteral("<Product>")), 1);
  EXPECT_TRUE(torzs.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<Products>\r\n")));

  // Without a warehouse list: one figure over every warehouse, negative
  // stock allowed.
  BeallitasIr(QStringLiteral("Webáruház upload raktárak") + u, QString());
  BeallitasIr(QStringLiteral("Webáruház upload negativ keszlet lehet") + u, QStringLiteral("1"));
  // Movements now add up to 5 + 3 + 1 + 9 - 18 = 0 and the reservations to 1 + 3 = 4, so the one
  // figure sent is 0 - 4 = -4.00.
  Keszlet(1, 1, -18);
  ASSERT_TRUE(UnasTermekKeszletFeltoltes(false, false, u));
  EXPECT_TRUE(UtolsoTorzs(QStringLiteral("setStock")).contains(QStringLiteral("<Stocks><Stock><Qty>-4.00</Qty></Stock></Stocks>")))
      << UtolsoTorzs(QStringLiteral("setStock")).toStdString();
}

// The first flag of the upload makes it silent and the second chooses prices instead of stock. One
// failed product is described in the message box itself; with two, the box stays short and the
// details go to the scrolling window.
TEST_F(Unas, FailedProductsAreReported) {
  Kapcsolat(u);
  // Products are now identified by article number, which the request sends as Sku in place of Id.
  // The peer refuses those beginning with HIBAS.
  BeallitasIr(QStringLiteral("RendXML termekazonosito") + u, QStringLiteral("CIKKSZAM"));
  Sor(QStringLiteral("termek"), {{"megnevezes", "Alma"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"},
                                 {"cikkszam", "HIBAS-1"}, {"nettoar", 100}, {"bruttoar", 127}});
  Ui().torles();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(false, true, u));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak (Bolt) nem (vagy csak részben) sikerült feltölteni az árakat: "
                                       "\r\nCikkszám (Sku): HIBAS-1\r\nHibaüzenet: Nincs ilyen cikkszámmal termék a "
                                       "webáruházban!\r\n\r\n")});
  EXPECT_TRUE(gorgetett.isEmpty());
  EXPECT_TRUE(UtolsoTorzs(QStringLiteral("setProduct"))
                  .contains(QStringLiteral("<Sku>HIBAS-1</Sku><Action>modify</Action><StopOnError>no</StopOnError>"
                                           "<Name>Alma</Name><Unit>db</Unit><Prices><Appearance></Appearance><Vat>27%</Vat>"
                                           "<Price><Type>normal</Type><Net>100</Net><Gross>127</Gross></Price>")));

  Sor(QStringLiteral("termek"), {{"megnevezes", "Körte"}, {"mee", "db"}, {"afakod", 1}, {"keszletkezeles", "T"},
                                 {"cikkszam", "HIBAS-2"}});
  Ui().torles();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(false, false, u));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak (Bolt) nem (vagy csak részben) sikerült feltölteni a "
                                       "készlet-információkat!")});
  ASSERT_EQ(gorgetett.size(), 2);
  EXPECT_EQ(gorgetett[0], QStringLiteral("UNAS webáruház hibaüzenet"));
  EXPECT_TRUE(gorgetett[1].contains(QStringLiteral("HIBAS-1")) && gorgetett[1].contains(QStringLiteral("HIBAS-2")));

  // Silent: the failure is told to the caller only.
  Ui().torles();
  gorgetett.clear();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(true, false, u));
  EXPECT_TRUE(gorgetett.isEmpty());
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_TRUE(WebshopPeer::KeresMappaFajljai().isEmpty());
}

// With BATCHORDERIDS as the order id the orders come from the shared list, whose entries are
// "order key|invoice number". The last two flags mark a batch and a silent run.
TEST_F(Unas, InvoicedStatusOfABatchShowsTheFirstFailedOrder) {
  Kapcsolat(u);
  SzamlazottWebshopRendelesek() = {QStringLiteral("R-1|E/1"), QStringLiteral("HIBAS-2|E/2"),
                                   QStringLiteral("HIBAS-3|  ")};
  Lekerdezes beall(MainConnection);
  Ui().torles();
  EXPECT_FALSE(UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("BATCHORDERIDS"), QString(), beall, true, false));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak (Bolt) nem (vagy csak részben) sikerült feltölteni a számlázva "
                                       "státuszt, mert a feldolgozást a webáruház megszakította a következő üzenettel: "
                                       "\r\nUNAS webáruház hibaüzenet: Nincs ilyen iktatószámú megrendelés a "
                                       "webáruházban!")});
  const QString torzs = UtolsoTorzs(QStringLiteral("setOrder"));
  EXPECT_TRUE(torzs.contains(QStringLiteral("<Order><Action>modify</Action><Key>R-1</Key><Invoice><Status>2</Status>"
                                            "<Number>E/1</Number></Invoice></Order>")));
  // The invoice number of this entry is blank, so the Number element is left out and not sent
  // empty, while the status is still set.
  EXPECT_TRUE(torzs.contains(QStringLiteral("<Key>HIBAS-3</Key><Invoice><Status>2</Status></Invoice>")));

  Ui().torles();
  // The list is still filled after the first upload, so the same batch fails again, this time
  // without a message. The single order after it succeeds, and success is not announced even in a
  // run that is not silent.
  EXPECT_FALSE(UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("BATCHORDERIDS"), QString(), beall, true, true));
  EXPECT_TRUE(UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("R&1"), QStringLiteral("E/9"), beall, false, false));
  EXPECT_TRUE(UtolsoTorzs(QStringLiteral("setOrder")).contains(QStringLiteral("    <Key>R&amp;1</Key>\r\n    <Invoice><Status>2</Status><Number>E/9</Number></Invoice>")));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// The list has the form "name"_id|, so quotes, underscores and bars inside a name would break it
// and become spaces: Bolt_"Pest"|2 turns into Bolt, two spaces, Pest, two spaces, 2. A warehouse
// with a blank name is dropped, and an escaped & comes back as itself.
TEST_F(Unas, WarehouseListCleansTheNames) {
  bolt.Mod({{QStringLiteral("getWarehouse"),
             QJsonObject{{QStringLiteral("raktarak"),
                          QJsonArray{QJsonArray{3, QStringLiteral("Bolt_\"Pest\"|2")}, QJsonArray{4, QStringLiteral(" ")},
                                     QJsonArray{5, QStringLiteral("Fő & mellék")}}}}}});
  QString lista;
  UnasRaktarLista(u, TesztApiKulcs, lista, true);
  EXPECT_EQ(lista, QStringLiteral("\"Bolt  Pest  2\"_3|\"Fő & mellék\"_5|"));
  // The last argument asks for a fresh login. Without it the token cached by the call above would
  // serve and the wrong key would go unnoticed. The error text replaces the earlier list.
  UnasRaktarLista(u, QStringLiteral("rossz"), lista, true);
  EXPECT_EQ(lista, QStringLiteral("*HIBA*|Nem sikerült a csatlakozás a webáruházhoz!"));
}

// Answers read within the limits: a login whose answer is nested past the
// limit (after its token) is refused, not half read and accepted; a list of
// many warehouses without children is read once through, each missing
// child looked for only among the warehouse's own.
TEST_F(Unas, AnswersAreReadWithinTheLimitsAndOnceThrough) {
  QString mely;
  // The loop runs one step past the limit, and the tags already stand inside Login. They are
  // placed after the token and the ok status, so a reader that kept what it had found before the
  // error would wrongly accept the login.
  for (int i = 0; i <= KulsoKorlat::Melyseg; ++i)
    mely += QStringLiteral("<a>");
  bolt.Mod({{QStringLiteral("login"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Login><Token>t</Token><Expire>") + lejaratMostol(3600) +
                              QStringLiteral("</Expire><Permissions>getWarehouse</Permissions><Status>ok</Status>") + mely +
                              QStringLiteral("</Login>")}}}});
  Ui().torles();
  EXPECT_FALSE(UnasBejelentkezes(u, TesztApiKulcs, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az UNAS webáruház válasza túl mélyen tagolt (legfeljebb ") +
                                         SzamFormazas(KulsoKorlat::Melyseg, 0) + QStringLiteral(" szint)!")});
  EXPECT_FALSE(UnasTokenErvenyes(u));
  bolt.Mod({});
  QString raktarak;
  // None of these entries has an Id or Name, so they must add nothing to the list. Were a missing
  // child searched for beyond its own warehouse, each could pick up the values of the final one,
  // and the work would grow with the square of the count.
  for (int i = 0; i < 40000; ++i)
    raktarak += QStringLiteral("<Warehouse/>");
  bolt.Mod({{QStringLiteral("getWarehouse"),
             QJsonObject{{QStringLiteral("valasz"), QStringLiteral("<Warehouses>") + raktarak +
                                                        QStringLiteral("<Warehouse><Id>9</Id><Name>Webraktár</Name>"
                                                                       "</Warehouse></Warehouses>")}}}});
  QString lista;
  UnasRaktarLista(u, TesztApiKulcs, lista, true);
  EXPECT_EQ(lista, QStringLiteral("\"Webraktár\"_9|"));
}

// Hostile answers: a tag of many attributes is refused before the parser
// spends its time on them; a warehouse list past the record limit is
// refused; a name gathered from many parts is cut at the text limit with a
// mark; an order or product the shop gives no status for has failed.
TEST_F(Unas, HostileAnswersAreRefusedOrBoundedAndAnItemWithoutStatusFailed) {
  QString attributumok;
  // The attribute names are numbered because XML forbids repeating one within a tag; the refusal
  // must come from their count and not from a duplicate.
  for (int i = 0; i < 80000; ++i)
    attributumok += QStringLiteral(" a%1=\"\"").arg(i);
  bolt.Mod({{QStringLiteral("login"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Login") + attributumok + QStringLiteral("><Token>t</Token><Expire>") +
                              lejaratMostol(3600) +
                              QStringLiteral("</Expire><Permissions>getWarehouse</Permissions><Status>ok</Status>"
                                             "</Login>")}}}});
  Ui().torles();
  EXPECT_FALSE(UnasBejelentkezes(u, TesztApiKulcs, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az UNAS webáruház válasza egy elemében túl sok attribútum van "
                                                        "(legfeljebb 256)!")});
  EXPECT_FALSE(UnasTokenErvenyes(u));

  const QString hosszu(20000, QLatin1Char('x'));
  struct Eset {
    const char* nev;
    QString valasz;
    // One record above the limit is the smallest count to be refused. The second case splits the
    // name over two elements of 20000 characters, so the limit has to hold for the gathered text:
    // exactly the permitted length is kept, followed by the mark.
    QString lista;
  } const raktarEsetek[] = {
      {"tul sok raktar", QStringLiteral("<Warehouses>") + QStringLiteral("<Warehouse/>").repeated(KulsoKorlat::Rekordok + 1) +
                             QStringLiteral("</Warehouses>"),
       QStringLiteral("*HIBA*|Az UNAS webáruház válasza túl sok raktárat tartalmaz (legfeljebb ") +
           SzamFormazas(KulsoKorlat::Rekordok, 0) + QStringLiteral(")!")},
      {"nev darabokbol", QStringLiteral("<Warehouses><Warehouse><Id>7</Id><Name><a>") + hosszu + QStringLiteral("</a><a>") +
                             hosszu + QStringLiteral("</a></Name></Warehouse></Warehouses>"),
       QStringLiteral("\"") + QString(KulsoKorlat::Szoveg, QLatin1Char('x')) + UnasCsonkitasJel + QStringLiteral("\"_7|")},
  };
  for (const Eset& e : raktarEsetek) {
    SCOPED_TRACE(e.nev);
    // Mod replaces the earlier changes as a whole. Naming just getWarehouse therefore also brings
    // back the ordinary login answer, which the list needs.
    bolt.Mod({{QStringLiteral("getWarehouse"), QJsonObject{{QStringLiteral("valasz"), e.valasz}}}});
    QString lista;
    UnasRaktarLista(u, TesztApiKulcs, lista, true);
    EXPECT_EQ(lista, e.lista);
  }

  Kapcsolat(u);
  // A successful answer whose orders say nothing of their state must not count as done, so the
  // upload returns false and names the missing Status.
  bolt.Mod({{QStringLiteral("setOrder"),
             QJsonObject{{QStringLiteral("valasz"), QStringLiteral("<Orders>") + QStringLiteral("<Order/>").repeated(80000) +
                                                        QStringLiteral("</Orders>")}}}});
  Lekerdezes beall(MainConnection);
  Ui().torles();
  EXPECT_FALSE(UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("R-1"), QString(), beall, false, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A webáruháznak (Bolt) nem sikerült feltölteni a számlázva "
                                                        "státuszt!\rA webáruház válaszából hiányzik a tétel állapota "
                                                        "(Status)!")});

  Termek(QStringLiteral("A-1"));
  bolt.Mod({{QStringLiteral("setStock"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Products><Product><Id>A-1</Id><Action>modify</Action></Product></Products>")}}}});
  Ui().torles();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(false, false, u));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak (Bolt) nem (vagy csak részben) sikerült feltölteni a "
                                       "készlet-információkat: \r\nUNAS termékazonosító (Id): A-1\r\nHibaüzenet: A "
                                       "webáruház válaszából hiányzik a tétel állapota (Status)!\r\n\r\n")});
}

// Only "ok" is success: an order or product of another status failed, told
// with its status; a login whose token, gathered from parts, passes the text
// limit is refused, not kept cut.
TEST_F(Unas, UnknownStatusFailsTheItemAndAnOverLongTokenIsRefused) {
  // Two such pieces make a token of 40000 characters. Unlike a warehouse name, a token cut to the
  // limit would be useless for later requests, so the whole login is refused and nothing is
  // cached.
  const QString darab(20000, QLatin1Char('t'));
  bolt.Mod({{QStringLiteral("login"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Login><Token><a>") + darab + QStringLiteral("</a><a>") + darab +
                              QStringLiteral("</a></Token><Expire>") + lejaratMostol(3600) +
                              QStringLiteral("</Expire><Permissions>getWarehouse</Permissions><Status>ok</Status>"
                                             "</Login>")}}}});
  Ui().torles();
  EXPECT_FALSE(UnasBejelentkezes(u, TesztApiKulcs, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az UNAS webáruház válasza túl hosszú szöveget tartalmaz (egy "
                                                        "mező legfeljebb ") +
                                         SzamFormazas(KulsoKorlat::Szoveg, 0) + QStringLiteral(" karakter)!")});
  EXPECT_FALSE(UnasTokenErvenyes(u));
  // The ordinary login has to be back before the uploads below, which need a token.
  bolt.Mod({});

  Kapcsolat(u);
  // The first order is ok and the second pending, so reading just the first status would report
  // success. The message repeats the status as the shop wrote it.
  bolt.Mod({{QStringLiteral("setOrder"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Orders><Order><Key>R-0</Key><Status>ok</Status></Order><Order><Key>R-1</Key>"
                                         "<Status>pending</Status></Order></Orders>")}}}});
  Lekerdezes beall(MainConnection);
  Ui().torles();
  EXPECT_FALSE(UnasSzamlazvaStatuszFeltoltes(u, QStringLiteral("R-1"), QString(), beall, false, false));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A webáruháznak (Bolt) nem sikerült feltölteni a számlázva "
                                                        "státuszt!\rA webáruház válasza ismeretlen tételállapotot "
                                                        "tartalmaz (Status): pending")});

  Termek(QStringLiteral("A-1"));
  bolt.Mod({{QStringLiteral("setStock"),
             QJsonObject{{QStringLiteral("valasz"),
                          QStringLiteral("<Products><Product><Id>A-1</Id><Status>pending</Status></Product>"
                                         "</Products>")}}}});
  Ui().torles();
  EXPECT_FALSE(UnasTermekKeszletFeltoltes(false, false, u));
  // For products the status is shown in capitals, whereas the order message above keeps its
  // original letters.
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A webáruháznak (Bolt) nem (vagy csak részben) sikerült feltölteni a "
                                       "készlet-információkat: \r\nUNAS termékazonosító (Id): A-1\r\nHibaüzenet: A "
                                       "webáruház válasza ismeretlen tételállapotot tartalmaz (Status): PENDING\r\n\r\n")});
}

}  // namespace
