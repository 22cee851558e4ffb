// Web-shop orders decided when read whole, in every kind of shop (an order
// file, UNAS, Shoprenter): the same order is stored the same whatever the
// order of its children, of its lines' and of its totals' children; the
// status words in an order's names and notes are data, never the shop's
// status.
#include <QDate>
#include <QJsonObject>
#include <array>
#include <functional>

#include "platform/db/lekerdezes.h"
#include "tests/support/rekordsorrend.h"
#include "tests/webshop/webshopteszt.h"

namespace {

// Texts a shop's status was once searched for in the whole answer.
const QString kHibakodSzoveg = QStringLiteral("Nézze meg: ErrorCode: 400 a címkén");
const QString kTiltasSzoveg = QStringLiteral("IP is banned till 2026.12.15 18:00, RESPONSE CODE: 200");
const QString kLassitoNev = QStringLiteral("Too fast, slow down! Kft.");

TRekordElem e(const char* nev, const QString& szoveg, std::vector<TRekordElem> gyerekek = {}) {
  return {QLatin1String(nev), szoveg, std::move(gyerekek)};
}
TRekordElem e(const char* nev, std::vector<TRekordElem> gyerekek) { return {QLatin1String(nev), {}, std::move(gyerekek)}; }

// The lines of every table's order under the shop's element names (line,
// code, name, quantity, price, VAT): 2 Alma at the price and rate given and
// 3 deposit bottles at 50 and "0%", whose key comes by their name.
std::vector<TRekordElem> ketTetel(const std::array<const char*, 6>& n, const char* almaAr, const char* almaAfa) {
  const auto tetel = [&n](const char* kod, const char* nev, const char* mennyiseg, const char* ar, const char* afa) {
    return e(n[0], {e(n[1], QLatin1String(kod)), e(n[2], QString::fromUtf8(nev)), e(n[3], QLatin1String(mennyiseg)),
                    e(n[4], QLatin1String(ar)), e(n[5], QLatin1String(afa))});
  };
  return {tetel("ALMA-1", "Alma", "2", almaAr, almaAfa), tetel("B-1", "Betétdíj palack", "3", "50", "0%")};
}

class RendelesReszek : public WebshopTeszt {
 protected:
  // The orders numbered elotag + "0" (the children in their usual order),
  // elotag + "1" ... (the same children in seeded orders).
  static QString rendelesek(const std::function<TRekordElem(const QString&)>& rendeles, const QString& elotag) {
    QString xml;
    for (unsigned i = 0; i <= kKevertek; ++i)
      xml += RekordXml(rendeles(elotag + QString::number(i)), i);
    return xml;
  }

  // The orders of the prefix as stored, in the order saved: the customer,
  // addresses, note and totals, then the lines in name order with their VAT
  // key, quantity, prices and amounts. Each equals the first, which comes back.
  static QString egyformaRendelesek(const QString& elotag) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
               "select array_to_string(array[m.ugyfelnev::text, m.adoszam::text, m.szlacim::text, m.szlavaros::text, "
               "m.posnev::text, m.poscim::text, m.kapcsolattarto::text, m.megjegyzes::text, m.netto::text, "
               "m.afa::text, m.brutto::text], '|', '') || ' / ' || string_agg(array_to_string(array[t.termeknev::text, "
               "a.rovidnev::text, t.mennyiseg::text, t.origegysegarnetto::text, t.origegysegarbrutto::text, "
               "t.netto::text, t.afa::text, t.brutto::text], '/', ''), ', ' order by t.termeknev) "
               "as rendeles from megrendeles m join megrendelestetel t on t.fejid = m.id left join afakulcs a on "
               "a.id = t.afakod where m.iktatoszam like ? group by m.id order by m.id"),
           {elotag + QLatin1Char('%')});
    EXPECT_EQ(q.RecordCount(), int(kKevertek) + 1) << elotag.toStdString();
    const QString elso = q.AsString(QStringLiteral("rendeles"));
    for (int i = 0; !q.Eof(); q.Next(), ++i)
      EXPECT_EQ(q.AsString(QStringLiteral("rendeles")), elso) << elotag.toStdString() << i;
    return elso;
  }

  // Only the run's closing note was shown: no status of the shop was read
  // from an order's texts.
  void csakAzEredmeny(int mentett) {
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A webáruházas megrendelések letöltése befejeződött!\r\r"
                                         "Sikeresen beemelt rendelések: %1 db")
                              .arg(mentett)});
  }

  static constexpr unsigned kKevertek = 6;
};

// The order file read with the connection's element settings: the VAT key
// of a deposit's "0%" comes by its name wherever the name stands.
TEST_F(RendelesReszek, OrderFileOrdersAreDecidedWholeWhateverTheOrderOfTheirChildren) {
  const auto rendeles = [](const QString& szam) {
    return e("Order", {e("Id", szam),
                       e("Customer", {e("Name", kLassitoNev), e("City", QStringLiteral("Győr"))}),
                       e("Email", QStringLiteral("vevo@minta.hu")),
                       e("TaxNumber", QStringLiteral("12345678-2-41")),
                       e("Payment", QStringLiteral("Bankkártya")),
                       e("Shipping", QStringLiteral("Futár")),
                       e("Date", QDate::currentDate().toString(Qt::ISODate)),
                       e("Note", kHibakodSzoveg),
                       e("Note", kTiltasSzoveg),
                       e("Items", ketTetel({"Item", "Code", "Name", "Qty", "Price", "Vat"}, "1000", "27"))});
  };
  EgyebKapcsolat(QString(), HelyiFajl(QStringLiteral("rendelesek.xml"),
                                      QStringLiteral("<Orders>") + rendelesek(rendeles, QStringLiteral("F-")) +
                                          QStringLiteral("</Orders>")));
  WebshopRendelesekLetoltese(false);
  csakAzEredmeny(int(kKevertek) + 1);
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("F-")),
            kLassitoNev + QStringLiteral("|12345678-2-41||Győr||||") + kHibakodSzoveg + QLatin1Char('\r') + kTiltasSzoveg +
                QStringLiteral("\r|2150.0000|540.0000|2690.0000 / Alma/27%/2/1000.0000/1270.0000/2000.0000/540.0000/"
                               "2540.0000, Betétdíj palack/ÁKK/3/50.0000/50.0000/150.0000/0.0000/150.0000"));
}

// UNAS: a private customer's tax number is "-" wherever the customer type
// stands; the comments that name an error code or a ban are saved as notes.
TEST_F(RendelesReszek, UnasOrdersAreDecidedWholeAndTheirTextsAreNoStatus) {
  Beallitasok(QStringLiteral("_5"),
              UnasKapcsolat({{"RendXML TagMegjegyzes", "/Orders/Order/Comments/Comment/Text"},
                             {"RendXML TagSzlavaros", "/Orders/Order/Customer/Addresses/Invoice/City"},
                             {"RendXML TagSzlacim", "/Orders/Order/Customer/Addresses/Invoice/Street"},
                             {"RendXML TagAdoszam", "/Orders/Order/Customer/Addresses/Invoice/TaxNumber"},
                             {"RendXML TagPosnev", "/Orders/Order/Customer/Addresses/Shipping/Name"},
                             {"RendXML TagPoscim", "/Orders/Order/Customer/Addresses/Shipping/Street"},
                             {"RendXML TagKapcsolattarto", "/Orders/Order/Customer/Contact/Name"}}));
  const auto rendeles = [](const QString& tipus) {
    return [tipus](const QString& szam) {
      return e("Order",
               {e("Key", szam), e("Date", QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"))),
                e("Customer",
                  {e("Email", QStringLiteral("vevo@minta.hu")), e("Contact", {e("Name", QStringLiteral("Tóth Cecil"))}),
                   e("Addresses", {e("Invoice", {e("Name", kLassitoNev), e("City", QStringLiteral("Győr")),
                                                 e("Street", QStringLiteral("Fő utca 1.")),
                                                 e("TaxNumber", QStringLiteral("12345678-2-41")),
                                                 e("CustomerType", tipus)}),
                                   e("Shipping", {e("Name", QStringLiteral("Nagy Béla")),
                                                  e("Street", QStringLiteral("Ipari út 5."))})})}),
                e("Comments", {e("Comment", {e("Text", kHibakodSzoveg)}), e("Comment", {e("Text", kTiltasSzoveg)})}),
                e("Items", ketTetel({"Item", "Id", "Name", "Quantity", "PriceGross", "Vat"}, "1270", "27%"))});
    };
  };
  bolt.Mod({{"getOrder", QJsonObject{{"oldalak", QJsonObject{{"*", QStringLiteral("<Orders>") +
                                                                      rendelesek(rendeles(QStringLiteral("company")),
                                                                                 QStringLiteral("UC-")) +
                                                                      rendelesek(rendeles(QStringLiteral("private")),
                                                                                 QStringLiteral("UP-")) +
                                                                      QStringLiteral("</Orders>")}}}}}});
  WebshopRendelesekLetoltese(false);
  csakAzEredmeny(2 * (int(kKevertek) + 1));
  const QString tobbi = QStringLiteral("|Fő utca 1.|Győr|Nagy Béla|Ipari út 5.|Tóth Cecil|") + kHibakodSzoveg +
                        QLatin1Char('\r') + kTiltasSzoveg +
                        QStringLiteral("\r|2150.0000|540.0000|2690.0000 / Alma/27%/2/1000.0000/1270.0000/2000.0000/"
                                       "540.0000/2540.0000, Betétdíj palack/ÁKK/3/50.0000/50.0000/150.0000/0.0000/"
                                       "150.0000");
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("UC-")), kLassitoNev + QStringLiteral("|12345678-2-41") + tobbi);
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("UP-")), kLassitoNev + QStringLiteral("|-") + tobbi);
}

// Shoprenter: the customer is the company when one is given, else the
// person of the names given (a private person: tax number "-"); names and
// addresses of several parts have them in their order; each total books its
// own amount under its own kind, whatever the order of its value, type and
// key.
TEST_F(RendelesReszek, ShoprenterOrdersAreDecidedWholeWhateverTheOrderOfTheirChildren) {
  Beallitasok(QString(),
              ShoprenterRendelesKapcsolat(bolt.Port(), {{"RendXML TagSzlacim", "Autodetect"},
                                                        {"RendXML TagPosnev", "Autodetect"},
                                                        {"RendXML TagPoscim", "Autodetect"},
                                                        {"RendXML TagKapcsolattarto", "Autodetect"},
                                                        {"RendXML TagAdoszam", "/response/items/item/taxNumber"},
                                                        {"RendXML TagMegjegyzes", "/response/items/item/comment"}}));
  const auto osszesito = [](const char* ertek, const char* tipus, const char* kulcs) {
    return e("orderTotals", {e("name", QStringLiteral("Összesítő")), e("value", QLatin1String(ertek)),
                             e("type", QLatin1String(tipus)), e("key", QLatin1String(kulcs)),
                             e("dateCreated", QStringLiteral("2026-02-01T10:00:00"))});
  };
  // The customer's name parts of each kind of order.
  const auto rendeles = [&](std::vector<TRekordElem> vevo) {
    return [&, vevo](const QString& szam) {
      TRekordElem r = e("item", {e("innerId", szam), e("taxNumber", QStringLiteral("12345678-2-41")),
                                 e("paymentAddress1", QStringLiteral("Fő utca 1.")),
                                 e("paymentAddress2", QStringLiteral("2. emelet")), e("paymentCity", QStringLiteral("Győr")),
                                 e("shippingFirstName", QStringLiteral("Béla")), e("shippingLastName", QStringLiteral("Nagy")),
                                 e("shippingCompany", QStringLiteral("Raktár Kft.")),
                                 e("shippingAddress1", QStringLiteral("Ipari út 5.")),
                                 e("shippingAddress2", QStringLiteral("B kapu")), e("firstName", QStringLiteral("Cecil")),
                                 e("lastName", QStringLiteral("Tóth")), e("comment", kHibakodSzoveg),
                                 osszesito("2150", "SUB_TOTAL", "sub_total"), osszesito("1000", "SHIPPING", "shipping"),
                                 osszesito("-100", "TOTAL", "CART_AMOUNT_DISCOUNT"), osszesito("3590", "TOTAL", "total"),
                                 e("shippingMethodTaxRate", QStringLiteral("27"))});
      for (const std::vector<TRekordElem>& tobb :
           {vevo, ketTetel({"orderProducts", "sku", "name", "stock1", "price", "taxRate"}, "1000", "27")})
        r.gyerekek.insert(r.gyerekek.end(), tobb.begin(), tobb.end());
      return r;
    };
  };
  const TRekordElem kereszt = e("paymentFirstName", QStringLiteral("Anna"));
  const TRekordElem vezetek = e("paymentLastName", QStringLiteral("Kiss"));
  const TRekordElem ceg = e("paymentCompany", kLassitoNev);
  ShoprenterOldalak(QJsonObject{
      {"0", QStringLiteral("<response><items>") + rendelesek(rendeles({kereszt, vezetek, ceg}), QStringLiteral("SC-")) +
                rendelesek(rendeles({kereszt, vezetek}), QStringLiteral("SN-")) +
                rendelesek(rendeles({vezetek}), QStringLiteral("SV-")) +
                QStringLiteral("</items><pageCount>1</pageCount></response>")}});
  WebshopRendelesekLetoltese(false);
  csakAzEredmeny(3 * (int(kKevertek) + 1));
  // 2,000 + 150 net of the products, 1,000 gross of shipping at 27 % (787
  // net and its VAT in whole forints) and a discount of 100 at the last
  // product's key (ÁKK).
  const QString tobbi =
      QStringLiteral("|Fő utca 1. 2. emelet|Győr|Béla Nagy Raktár Kft.|Ipari út 5. B kapu|Cecil Tóth|") + kHibakodSzoveg +
      QStringLiteral("\r|2837.0000|752.0000|3589.0000 / Alma/27%/2/1000.0000/1270.0000/2000.0000/540.0000/2540.0000, "
                     "Betétdíj palack/ÁKK/3/50.0000/50.0000/150.0000/0.0000/150.0000, "
                     "Mennyiségi kedvezmény/ÁKK/1/-100.0000/-100.0000/-100.0000/0.0000/-100.0000, "
                     "Szállítási költség/27%/1/787.0000/1000.0000/787.0000/212.0000/999.0000");
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("SC-")), kLassitoNev + QStringLiteral("|12345678-2-41") + tobbi);
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("SN-")), QStringLiteral("Anna Kiss|-") + tobbi);
  EXPECT_EQ(egyformaRendelesek(QStringLiteral("SV-")), QStringLiteral("Kiss|-") + tobbi);
}

}  // namespace
