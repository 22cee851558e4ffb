/*
 * Gives each web shop test freshly seeded tables, known session values and a running peer, and
 * builds the connection settings and order XML the tests feed in. The connection functions return
 * maps keyed by setting name, which Beallitasok stores under a suffix so that several connections
 * can exist side by side. EgyebKapcsolat builds and stores in one step. Its tags describe the XML
 * composed by Rendelesek, Rendeles and Tetel, so an element and its tag have to change together.
 */
#include "tests/webshop/webshopteszt.h"

#include <QDir>
#include <QFile>

#include "common/beallitasok.h"
#include "orders/unas.h"
#include "orders/webshopkapcsolat.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"

void WebshopTeszt::SetUp() {
  CegTeszt::SetUp();
  // A fatal failure here ends SetUp and keeps the test body from running, so Beallitas is not
  // reached without a running peer.
  ASSERT_TRUE(bolt.Fut());
  bolt.Beallitas();
  // The tables are emptied because tests name rows by id, counted from 1 in the order of the
  // inserts below. A new seed row belongs after the existing ones of its table, or those ids
  // shift.
  Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("ugyfel"),
          QStringLiteral("termek"), QStringLiteral("termek_azonositok"), QStringLiteral("raktar"), QStringLiteral("fizmod"),
          QStringLiteral("szallmod"), QStringLiteral("csoportok"), QStringLiteral("devizanem"),
          QStringLiteral("parositas")});
  // The pattern covers connections of every suffix, while the other settings stay.
  Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%'"));
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "HUF"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("devizanem"), {{"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2}, {"tizedesveg", 2}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Bankkártya"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Készpénz"}, {"kp", "T"}});
  Sor(QStringLiteral("szallmod"), {{"megnevezes", "Futár"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("szallmod"), {{"megnevezes", "Személyes átvétel"}});
  Sor(QStringLiteral("raktar"), {{"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("termek"), {{"megnevezes", "Alma"}, {"termekkod", "ALMA-1"}, {"mee", "kg"}, {"afakod", 1}});
  Sor(QStringLiteral("termek"), {{"megnevezes", "Körte"}, {"termekkod", "KORTE-2"}, {"mee", "db"}, {"afakod", 1}});
  TMainFormAdatok& f = Foablak();
  f.FelhasznaloID = 1;
  f.FoDevizanem = QStringLiteral("HUF");
  // The main currency has no decimals, so prices and totals are whole forints, whereas the EUR row
  // above has two.
  f.FoDevizaEgysegarTizedes = f.FoDevizaReszTizedes = f.FoDevizaVegTizedes = 0;
  f.MennyisegTizedes = 2;
  f.ForintKerekitesTizedes = 0;
  // This list outlives a single test; numbers left in it would break tests that compare its whole
  // content.
  LetoltottWebshopRendelesek().clear();
  Ui().torles();
}

QVariantMap ShoprenterKapcsolat(int port, const QVariantMap& tobb) {
  // The path /sr/api and the user and password must agree with what ShoprenterOldalak tells the
  // peer to expect.
  QVariantMap b{{"RendXML útvonal", QStringLiteral("https://127.0.0.1:%1/sr/api").arg(port)},
                {"RendXML webshopname", "SR"},
                {"RendXML webshoptype", "Shoprenter"},
                {"RendXML Shoprenter user", "shopuser"},
                {"RendXML Shoprenter pass", "shoppass"}};
  // Keys already present are overwritten, so the caller can replace any default.
  b.insert(tobb);
  return b;
}

QVariantMap ShoprenterRendelesKapcsolat(int port, const QVariantMap& tobb) {
  QVariantMap b{{"RendXML orderTotalsAutodetect", "1"},
                {"RendXML TagOrder", "/response/items/item"},
                {"RendXML TagIktatoszam", "/response/items/item/innerId"},
                {"RendXML TagUgyfelnev", "Autodetect"},
                {"RendXML TagSzlavaros", "paymentCity"},
                {"RendXML TagItem", "/response/items/item/orderProducts"},
                {"RendXML TagTermeknev", "/response/items/item/orderProducts/name"},
                {"RendXML TagCikkszam", "/response/items/item/orderProducts/sku"},
                {"RendXML TagMennyiseg", "/response/items/item/orderProducts/stock1"},
                {"RendXML TagEarnetto", "/response/items/item/orderProducts/price"},
                {"RendXML TagAfa", "/response/items/item/orderProducts/taxRate"}};
  b.insert(tobb);
  // The merged map is passed on as the overrides, so the caller's values win over the tags here
  // and over the address and credentials set there.
  return ShoprenterKapcsolat(port, b);
}

QVariantMap UnasKapcsolat(const QVariantMap& tobb) {
  // For this shop type the path setting holds the API key, the same one the peer is started with.
  // The address comes from the registry value written by WebshopPeer::Beallitas.
  QVariantMap b{{"RendXML útvonal", TesztApiKulcs},
                {"RendXML webshopname", "Unas bolt"},
                {"RendXML webshoptype", "UNAS"},
                {"RendXML TagOrder", "/Orders/Order"},
                {"RendXML TagIktatoszam", "/Orders/Order/Key"},
                {"RendXML TagKelt", "/Orders/Order/Date"},
                {"RendXML TagUgyfelnev", "/Orders/Order/Customer/Addresses/Invoice/Name"},
                {"RendXML TagItem", "/Orders/Order/Items/Item"},
                {"RendXML TagTermeknev", "/Orders/Order/Items/Item/Name"},
                {"RendXML TagTermekkod", "/Orders/Order/Items/Item/Id"},
                {"RendXML TagMennyiseg", "/Orders/Order/Items/Item/Quantity"},
                {"RendXML TagEarbrutto", "/Orders/Order/Items/Item/PriceGross"},
                {"RendXML TagAfa", "/Orders/Order/Items/Item/Vat"}};
  b.insert(tobb);
  return b;
}

void WebshopTeszt::ShoprenterOldalak(const QJsonObject& oldalak) const {
  // HTTP Basic sends user:password in base64, so the peer gets the expected value in that form.
  bolt.Mod({{"/sr/api/orderExtend",
             QJsonObject{{"basic", QString::fromLatin1(QByteArrayLiteral("shopuser:shoppass").toBase64())},
                         {"oldalak", oldalak}}}});
}

void WebshopTeszt::Beallitasok(const QString& utotag, const QVariantMap& beallitasok) {
  // The suffix is appended to the setting's name: "RendXML TagOrder" with "2" is stored as
  // "RendXML TagOrder2". Secret keys go through WebshopTitokIras, which takes name and suffix
  // separately. A failed write leaves this function at once, with the remaining keys unwritten.
  for (auto it = beallitasok.begin(); it != beallitasok.end(); ++it)
    if (WebshopTitkosKulcs(it.key()))
      ASSERT_TRUE(WebshopTitokIras(it.key(), utotag, it.value().toString()));
    else
      ASSERT_TRUE(BeallitasIr(it.key() + utotag, it.value().toString()));
}

void WebshopTeszt::EgyebKapcsolat(const QString& utotag, const QString& forras, const QVariantMap& tobb) {
  QVariantMap b{{"RendXML útvonal", forras},
                {"RendXML webshopname", "Bolt" + utotag},
                {"RendXML webshoptype", "Egyéb"},
                {"RendXML TagOrder", "/Orders/Order"},
                {"RendXML TagIktatoszam", "/Orders/Order/Id"},
                {"RendXML TagUgyfelnev", "/Orders/Order/Customer/Name"},
                {"RendXML TagEmail", "Email"},
                {"RendXML TagAdoszam", "TaxNumber"},
                {"RendXML TagSzlavaros", "/Orders/Order/Customer/City"},
                {"RendXML TagFizmod", "Payment"},
                {"RendXML TagSzallmod", "Shipping"},
                {"RendXML TagDevizanem", "Currency"},
                {"RendXML TagKelt", "Date"},
                {"RendXML TagMegjegyzes", "Note"},
                {"RendXML TagItem", "/Orders/Order/Items/Item"},
                {"RendXML TagTermeknev", "/Orders/Order/Items/Item/Name"},
                {"RendXML TagTermekkod", "Code"},
                {"RendXML TagMennyiseg", "Qty"},
                {"RendXML TagEarnetto", "Price"},
                {"RendXML TagAfa", "Vat"}};
  // The caller can replace a default or add a key, but not remove one; an unwanted tag has to be
  // given an empty value.
  for (auto it = tobb.begin(); it != tobb.end(); ++it)
    b.insert(it.key(), it.value());
  Beallitasok(utotag, b);
}

// An empty list still gives a well-formed document with an empty Orders element.
QString WebshopTeszt::Rendelesek(const QStringList& rendelesek) {
  return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Orders>") + rendelesek.join(QString()) +
         QStringLiteral("</Orders>");
}

QString WebshopTeszt::Rendeles(const QString& szam, const QString& vevo, const QString& tobb, const QString& tetelek) {
  QString elemek = tobb;
  // The defaults are added unless the caller's text holds the exact opening tag. An order with no
  // payment method is thus made by passing <Payment></Payment>.
  if (!elemek.contains(QLatin1String("<Payment>")))
    elemek += QStringLiteral("<Payment>Bankkártya</Payment>");
  if (!elemek.contains(QLatin1String("<Shipping>")))
    elemek += QStringLiteral("<Shipping>Futár</Shipping>");
  // The texts go in unescaped, so a name with & must arrive as &amp;. All four are substituted in
  // one call, so a %1 inside a name stays as it is.
  return QStringLiteral("<Order><Id>%1</Id><Customer><Name>%2</Name></Customer>%3<Items>%4</Items></Order>")
      .arg(szam, vevo, elemek, tetelek);
}

QString WebshopTeszt::Tetel(const QString& kod, const QString& nev, const QString& tobb) {
  return QStringLiteral("<Item><Code>%1</Code><Name>%2</Name>%3</Item>").arg(kod, nev, tobb);
}

QString WebshopTeszt::HelyiFajl(const QString& nev, const QString& tartalom) { return HelyiFajl(nev, tartalom.toUtf8()); }

// Writes the bytes unchanged, which lets a test supply content in an encoding other than the UTF-8
// of the overload above.
QString WebshopTeszt::HelyiFajl(const QString& nev, const QByteArray& tartalom) {
  const QString fajl = QDir(TesztKonfigMappa()).filePath(nev);
  QFile f(fajl);
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(tartalom);
  // The file is closed as f goes out of scope, so the content is written out before the caller
  // uses the path.
  return fajl;
}

QVariant WebshopTeszt::Ertek(const QString& sql, const QVariantList& ertekek) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  // Gives the first column of the first row. No row gives an invalid QVariant, which reads as 0 or
  // an empty text once converted.
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}
