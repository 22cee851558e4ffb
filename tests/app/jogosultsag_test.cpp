// Rights checks of the data module: deny list, own documents, warehouses.
#include "session/adatmodul.h"
#include "session/jogkorlat.h"
#include "tests/support/teszt.h"

// Signs in as user 2, because user 1 passes the checks as administrator even with a deny row of
// his own. The rows the tests write for company 1 and user 2 are the ones that bind this session.
class Jogosultsag : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt"));
    Foablak().FelhasznaloID = 2;
    Foablak().FelhasznaloLoginNev = QStringLiteral("jozsi");
    Foablak().FelhasznaloTeljesNev = QStringLiteral("Kiss József");
  }
  // Binds the values as parameters, so a code with an apostrophe such as O'KOD is stored
  // unchanged. The same table also holds the ROGZITESMEHET_RAKTARID rows, which grant a warehouse
  // instead of denying a function.
  void deny(int ceg, int felhasznalo, const QString& kod) {
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (?, ?, ?)"),
                 {ceg, felhasznalo, kod});
  }
};

TEST_F(Jogosultsag, DenyListPerCompanyAndUser) {
  deny(1, 1, QStringLiteral("TERMEK_UJ"));
  deny(1, 2, QStringLiteral("TERMEK_UJ"));
  // This row shares only the user with the session and the next one only the company. PARTNER_UJ
  // stays allowed, so a deny row must match on both.
  deny(2, 2, QStringLiteral("PARTNER_UJ"));
  deny(1, 3, QStringLiteral("PARTNER_UJ"));
  deny(1, 2, QStringLiteral("O'KOD"));
  EXPECT_TRUE(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("TERMEK_UJ"), 1, 1, false));  // the administrator
  EXPECT_FALSE(JogosultsagEllenorzes(QStringLiteral("TERMEK_UJ")));
  EXPECT_TRUE(JogosultsagEllenorzes(QStringLiteral("PARTNER_UJ")));  // other company, other user
  EXPECT_FALSE(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("O'KOD"), 1, 2, true));
  // Two checks above return false but one text is expected: a refusal without a request for a
  // message has to stay silent.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});

  deny(1, 2, QStringLiteral("SZAMLA_UJ"));
  // A denied SZAMLA_UJ alone does not block issuing; the result turns false once SZAMLA_FELRETESZ
  // is denied as well.
  EXPECT_TRUE(SzamlaKiallitasJogosultsag(true));
  deny(1, 2, QStringLiteral("SZAMLA_FELRETESZ"));
  EXPECT_FALSE(SzamlaKiallitasJogosultsag(true));
}

TEST_F(Jogosultsag, OwnDocuments) {
  deny(1, 2, QStringLiteral("USER_OWNEDIT"));
  EXPECT_TRUE(SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QStringLiteral("peti"), false));
  // The owner's name is compared with the login name without regard to case or outer spaces, so "
  // JOZSI " is jozsi's own document. The next call shows that the function code ignores case too.
  EXPECT_TRUE(SajatBizonylatJogosultsag(QStringLiteral("USER_OWNEDIT"), QStringLiteral(" JOZSI "), false));
  EXPECT_FALSE(SajatBizonylatJogosultsag(QStringLiteral("user_ownedit"), QStringLiteral("peti"), false));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!")});
}

TEST_F(Jogosultsag, AllowedWarehouses) {
  struct Case {
    const char* lista;
    int raktar;
    bool allowed;
  };
  // Whole ids are compared, not pieces of text: the list "12" admits neither 1 nor 2.
  const Case cases[] = {{"", 7, true}, {"12", 12, true}, {"12", 1, false}, {"12", 2, false},
                        {"3,12", 3, true}, {"3,12", 12, true}, {"3,12", 1, false}, {"3,12", 2, false}};
  for (const Case& c : cases)
    EXPECT_EQ(RaktarListaban(QString::fromLatin1(c.lista), c.raktar), c.allowed) << c.lista << " " << c.raktar;

  Sql(MainConnection, QStringLiteral("create table if not exists RAKTAR (ID int, MEGNEVEZES citext, ALAPERTELMEZETT char(1))"));
  Sql(MainConnection, QStringLiteral("delete from RAKTAR"));
  Sql(MainConnection, QStringLiteral("insert into RAKTAR values (1, 'Főraktár', 'T'), (2, 'Bolt', null), (3, 'Akna', null)"));
  deny(1, 2, QStringLiteral("ROGZITESMEHET_RAKTARID|3"));
  deny(1, 2, QStringLiteral("ROGZITESMEHET_RAKTARID|1"));
  deny(1, 2, QStringLiteral("ROGZITESMEHET_RAKTARID|99"));
  // Id 99 has no row in RAKTAR and drops out. By name alone Akna (3) would precede Főraktár (1);
  // the default mark puts 1 first.
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QStringLiteral("1,3"));  // default first, then by name
  Foablak().FelhasznaloTeljesNev = QStringLiteral("Rendszergazda");  // a name decides nothing
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QStringLiteral("1,3"));
  // Rows pointing only at deleted warehouses allow no warehouse, and
  // neither do rows whose id cannot be read.
  Sql(MainConnection, QStringLiteral("delete from RAKTAR where ID in (1, 3)"));
  // The result must differ from an empty string, which means no restriction, as the
  // administrator's case at the end shows.
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), kNincsRaktar);
  for (int raktar : {0, 1, 2, 3, 99})
    EXPECT_FALSE(RaktarEngedelyezett(raktar)) << raktar;
  Sql(MainConnection, QStringLiteral("create table TESZTTETEL (ID int, FEJTIPUS char(1), FEJID int, RAKTARID int)"));
  // A line with warehouse 0 is refused too when no warehouse is allowed.
  Sql(MainConnection, QStringLiteral("insert into TESZTTETEL values (1,'S',5,0)"));
  EXPECT_FALSE(BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("TESZTTETEL"), QStringLiteral("S"), 5));
  Sql(RendszerConnection, QStringLiteral("update JOGOSULTSAGOK set LETILTOTTFUNKCIO = 'ROGZITESMEHET_RAKTARID|x'"));
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), kNincsRaktar);
  // The administrator (user 1) may use every warehouse.
  Sql(MainConnection, QStringLiteral("insert into RAKTAR values (1, 'Főraktár', 'T')"));
  // Gives the administrator a valid row for an existing warehouse, so the empty result comes from
  // the user id and not from a lack of rows.
  deny(1, 1, QStringLiteral("ROGZITESMEHET_RAKTARID|1"));
  Foablak().FelhasznaloID = 1;
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QString());
}

TEST_F(Jogosultsag, DocumentInForbiddenWarehouseWarnsOnce) {
  Sql(MainConnection, QStringLiteral("create table TESZTTETEL (ID int, FEJTIPUS char(1), FEJID int, RAKTARID int)"));
  Sql(MainConnection, QStringLiteral("insert into TESZTTETEL values (1,'S',5,1),(2,'S',5,2),(3,'S',5,2),(4,'Z',5,2)"));
  Sql(MainConnection, QStringLiteral("delete from RAKTAR"));
  Sql(MainConnection, QStringLiteral("insert into RAKTAR values (1, 'Főraktár', 'T'), (2, 'Bolt', null)"));
  deny(1, 2, QStringLiteral("ROGZITESMEHET_RAKTARID|1"));
  EXPECT_FALSE(BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("TESZTTETEL"), QStringLiteral("S"), 5));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!")});
  deny(1, 2, QStringLiteral("ROGZITESMEHET_RAKTARID|2"));
  // With both warehouses granted the document passes, here with a null document type.
  EXPECT_TRUE(BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("TESZTTETEL"), QString(), 5));
}
