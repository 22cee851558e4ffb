// A web-shop connection's keys: the suffix of a new connection, the removal
// of exactly one connection, the defaults and the encrypted secrets.
#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "orders/webshopkapcsolat.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"

namespace {

class WebshopKapcsolat : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim like 'RendXML%' or cim like 'Webáruház upload%' "
                                       "or cim like 'Webaruhaz upload%'"));
    Urites({QStringLiteral("parositas")});
  }

  void Kapcsolat(const QString& utotag) {
    for (const char* kulcs : {"RendXML webshopname", "RendXML webshoptype", "RendXML TagOrder",
                              "Webáruház upload FTP host", "Webáruház upload raktárak", "Webaruhaz upload kodolas"})
      BeallitasIr(QString::fromUtf8(kulcs) + utotag, QStringLiteral("x"));
    Sor(QStringLiteral("parositas"), utotag.isEmpty()
                                         ? QVariantMap{{"tipus", "F"}, {"forras", "a"}, {"qxkod", 1}}
                                         : QVariantMap{{"tipus", "F"}, {"forras", "a"}, {"qxkod", 1}, {"webtag", utotag}});
  }

  // The connection's keys and pairings.
  static int Kulcsok(const QString& utotag) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select (select count(*) from beallitasok where (cim like 'RendXML%' or cim like 'Web%') and "
                          "'#' || coalesce(substr(cim::text, nullif(strpos(cim::text, '_'), 0)), '') = ?) + "
                          "(select count(*) from parositas where '#' || coalesce(webtag::text, '') = ?) as db"),
           {QLatin1Char('#') + utotag, QLatin1Char('#') + utotag});
    return q.AsInteger(QStringLiteral("db"));
  }
};

TEST_F(WebshopKapcsolat, NewSuffixCountsConnectionsAndSkipsTakenOnes) {
  EXPECT_EQ(UjWebshopUtotag(), QString());
  Kapcsolat(QString());
  EXPECT_EQ(UjWebshopUtotag(), QStringLiteral("_2"));
  Kapcsolat(QStringLiteral("_2"));
  EXPECT_EQ(UjWebshopUtotag(), QStringLiteral("_3"));
  Kapcsolat(QStringLiteral("_3"));
  ASSERT_TRUE(WebshopKapcsolatTorles(QStringLiteral("_2")));
  EXPECT_EQ(UjWebshopUtotag(), QStringLiteral("_4"));
  EXPECT_EQ(WebshopUtotag(QStringLiteral("RendXML webshopname_12")), QStringLiteral("_12"));
  EXPECT_EQ(WebshopUtotag(QStringLiteral("RendXML webshopname")), QString());
}

TEST_F(WebshopKapcsolat, RemovalDeletesExactlyItsSuffix) {
  for (const QString& u : {QString(), QStringLiteral("_2"), QStringLiteral("_12"), QStringLiteral("_22")})
    Kapcsolat(u);
  BeallitasIr(QStringLiteral("Egyéb beállítás"), QStringLiteral("marad"));
  ASSERT_EQ(Kulcsok(QStringLiteral("_2")), 7);
  ASSERT_TRUE(WebshopKapcsolatTorles(QStringLiteral("_2")));
  EXPECT_EQ(Kulcsok(QStringLiteral("_2")), 0);
  for (const QString& u : {QString(), QStringLiteral("_12"), QStringLiteral("_22")})
    EXPECT_EQ(Kulcsok(u), 7) << u.toStdString();
  ASSERT_TRUE(WebshopKapcsolatTorles(QString()));
  EXPECT_EQ(Kulcsok(QString()), 0);
  EXPECT_EQ(Kulcsok(QStringLiteral("_12")), 7);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Egyéb beállítás"), QString()), QStringLiteral("marad"));
}

TEST_F(WebshopKapcsolat, MissingKeysReadAsTheirDefaults) {
  EXPECT_EQ(WebshopBeallitas(QStringLiteral("RendXML webshoptype"), QStringLiteral("_2")), QStringLiteral("Egyéb"));
  EXPECT_EQ(WebshopBeallitas(QStringLiteral("Webáruház upload negativ keszlet lehet"), QString()), QStringLiteral("1"));
  EXPECT_EQ(WebshopBeallitas(QStringLiteral("Webáruház upload filename"), QString()),
            QStringLiteral("tervanix-feladas-webaruhaz.csv"));
  EXPECT_EQ(WebshopTermekazonosito(QStringLiteral("t.id;drop table termek")), QStringLiteral("TERMEKKOD"));
  EXPECT_EQ(WebshopTermekazonosito(QStringLiteral("cikkszam")), QStringLiteral("CIKKSZAM"));
}

TEST_F(WebshopKapcsolat, SecretsAreStoredEncryptedAndBoundToTheirKey) {
  ASSERT_TRUE(WebshopTitokIras(QStringLiteral("RendXML útvonal"), QStringLiteral("_2"), QStringLiteral("titkos-kulcs")));
  const QString tarolt = BeallitasOlvas(QStringLiteral("RendXML útvonal_2"), QString());
  EXPECT_FALSE(tarolt.contains(QStringLiteral("titkos")));
  QString ertek;
  QString hiba;
  ASSERT_TRUE(WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), QStringLiteral("_2"), ertek, hiba));
  EXPECT_EQ(ertek, QStringLiteral("titkos-kulcs"));
  // Copied to another connection it does not open.
  BeallitasIr(QStringLiteral("RendXML útvonal_3"), tarolt);
  EXPECT_FALSE(WebshopTitokOlvasas(QStringLiteral("RendXML útvonal"), QStringLiteral("_3"), ertek, hiba));
  EXPECT_FALSE(hiba.isEmpty());
  // A value kept before encryption is read as it stands.
  BeallitasIr(QStringLiteral("RendXML Shoprenter pass"), QStringLiteral("regi jelszo"));
  ASSERT_TRUE(WebshopTitokOlvasas(QStringLiteral("RendXML Shoprenter pass"), QString(), ertek, hiba));
  EXPECT_EQ(ertek, QStringLiteral("regi jelszo"));

  // The workstation's firewall password is encrypted in place at its first read.
  RegistryIr(true, QStringLiteral("FTP upload"), QStringLiteral("FwPassword_2"), QStringLiteral("tuzfal"));
  ASSERT_TRUE(WebshopFwJelszo(QStringLiteral("_2"), ertek, hiba));
  EXPECT_EQ(ertek, QStringLiteral("tuzfal"));
  EXPECT_NE(RegistryOlvas(true, QStringLiteral("FTP upload"), QStringLiteral("FwPassword_2"), QString()),
            QStringLiteral("tuzfal"));
  ASSERT_TRUE(WebshopFwJelszo(QStringLiteral("_2"), ertek, hiba));
  EXPECT_EQ(ertek, QStringLiteral("tuzfal"));
}

}  // namespace
