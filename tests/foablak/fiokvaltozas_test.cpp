// A session holds only the rights its account holds now: the administrator
// changes the account on a workstation of his own while the user's main
// window stays open, and the user's next check decides on the change.
#include <QApplication>

#include "app/adatbazisletrehozas.h"
#include "app/bejelentkezes.h"
#include "app/foparancsok.h"
#include "app/kilepes.h"
#include "app/mainform.h"
#include "session/adatmodul.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kFiokNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");
const QString kFiokMunkamenetVege = QStringLiteral(
    "Az Ön felhasználói fiókját törölték vagy már nem létezik, ezért a munkamenet véget ér, a program bezárul!");
const QString kFiokRaktarTiltva = QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!");

}  // namespace

class FiokValtozas : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    masikCeg = SqlSzam(RendszerConnection, QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values "
                                                          "('Másik Kft', 'qx_lomvaprg_x') returning id"));
    raktar = SqlSzam(MainConnection, QStringLiteral("select min(id) from raktar"));
    masikRaktar = SqlSzam(MainConnection, QStringLiteral("insert into raktar (megnevezes) values ('Hátsó') returning id"));
    const TMainFormAdatok& f = Foablak();
    rendszergazdaKapcsolat =
        KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, f.SQLJelszo, RendszerAdatbazisNev);
    main = std::make_unique<TMainForm>();
    main->CegID = cegId = SqlSzam(RendszerConnection, QStringLiteral("select min(id) from cegek"));
    main->FelhasznaloID = 2;
    main->FelhasznaloLoginNev = QStringLiteral("tesztelo2");
    main->FoDevizanem = QStringLiteral("HUF");
    boltiElado();
  }
  // The shop assistant's account, who may not use the petty cash in the
  // other company.
  void boltiElado() {
    Sql(RendszerConnection, QStringLiteral("delete from felhasznalok where id = 2"));
    Sql(RendszerConnection, QStringLiteral("insert into felhasznalok (id, loginname, fullname) values "
                                           "(2, 'tesztelo2', 'Bolti Eladó')"));
    Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                           "values (%1, 2, 'HAZIPENZTAR_BELEP')").arg(masikCeg));
  }
  void TearDown() override {
    main.reset();
    CegTeszt::TearDown();
  }
  // The administrator's workstation: its own connection to the system
  // database, the statements in one transaction.
  void rendszergazda(const QStringList& utasitasok) {
    const QString kapcsolat = QStringLiteral("RendszergazdaGepe");
    ASSERT_TRUE(KapcsolatMegnyitas(kapcsolat, rendszergazdaKapcsolat));
    EXPECT_TRUE(TranzakcioHaromProbalkozas(kapcsolat, [&] {
      Lekerdezes q(kapcsolat);
      for (const QString& u : utasitasok)
        q.ExecSQL(u);
    }));
    KapcsolatBontas(kapcsolat);
  }
  // The checks a shop assistant's day runs: the main window's petty cash,
  // a colleague's document, an invoice, a warehouse, the other company.
  void mindenJogaMegvan() {
    EXPECT_TRUE(JogosultsagEllenorzes(QStringLiteral("HAZIPENZTAR_BELEP")));
    EXPECT_TRUE(SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QStringLiteral("MAS"), true));
    EXPECT_TRUE(SzamlaKiallitasJogosultsag(true));
    EXPECT_TRUE(RaktarEngedelyezett(masikRaktar));
    EXPECT_FALSE(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("HAZIPENZTAR_BELEP"), masikCeg, 2, true));
  }
  void egyikJogaSincs() {
    EXPECT_FALSE(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("HAZIPENZTAR_BELEP"), cegId, 2, true));
    EXPECT_FALSE(SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), QStringLiteral("MAS"), true));
    EXPECT_FALSE(SzamlaKiallitasJogosultsag(true));
    EXPECT_FALSE(JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("HAZIPENZTAR_BELEP"), masikCeg, 2, true));
  }
  // The main window's petty cash refuses: nothing opens or is asked.
  void hazipenztarElutasitva() {
    const QWidgetList ablakok = QApplication::topLevelWidgets();
    FoParancsFuttatas(QStringLiteral("HazipenztarBtn"));
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
    EXPECT_TRUE(Ui().kerdesek.empty());
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_TRUE(ablakok.contains(w) || !w->isVisible()) << w->objectName().toStdString();
  }
  int belephetoCegek() {
    TBejelentkezesForm ablak;
    ablak.Mod = QStringLiteral("CEGEK");
    ablak.show();
    return ablak.CegekLista->count();
  }

  KapcsolatAdatok rendszergazdaKapcsolat;
  std::unique_ptr<TMainForm> main;
  int cegId = 0;
  int masikCeg = 0;
  int raktar = 0;
  int masikRaktar = 0;
};

// Deleting an account renames it and drops its rows: from the next check on
// its open session holds no right in any company, is told that it ends and
// the program closes; the company choice offers nothing.
TEST_F(FiokValtozas, DeletedOrRemovedAccountEndsItsSession) {
  const std::pair<const char*, QStringList> esetek[] = {
      {"deleted",
       {QStringLiteral("update felhasznalok set loginname = left(loginname, 21 - length(id::text)) || '-DELETED-' || "
                       "id, buildno = buildno + 1 where id = 2"),
        QStringLiteral("delete from jogosultsagok where felhasznaloid = 2")}},
      {"no longer there", {QStringLiteral("delete from felhasznalok where id = 2")}},
  };
  for (const auto& [nev, utasitasok] : esetek) {
    SCOPED_TRACE(nev);
    boltiElado();
    mindenJogaMegvan();
    EXPECT_EQ(belephetoCegek(), 2);
    Ui().torles();
    rendszergazda(utasitasok);

    hazipenztarElutasitva();
    egyikJogaSincs();
    EXPECT_FALSE(RaktarEngedelyezett(masikRaktar));
    EXPECT_EQ(belephetoCegek(), 0);
    EXPECT_TRUE(Ui().uzenetek.empty());  // told once the check has returned
    QCoreApplication::processEvents();
    EXPECT_EQ(Ui().szovegek(), QStringList{kFiokMunkamenetVege});
    EXPECT_TRUE(ProgramLeallitasKerve());
  }
}

// "Belépés a cégbe" taken away during the session: every check of that
// company refuses; the other rights of the account stand.
TEST_F(FiokValtozas, CompanyEntryDeniedRefusesEveryCheckOfTheCompany) {
  mindenJogaMegvan();
  rendszergazda({QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values "
                                "(%1, 2, 'CEG_BELEPES')")
                     .arg(cegId)});
  Ui().torles();
  hazipenztarElutasitva();
  EXPECT_EQ(Ui().szovegek(), QStringList{kFiokNincsJog});
  egyikJogaSincs();
  EXPECT_EQ(belephetoCegek(), 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(Ui().szovegek(), QStringList{kFiokNincsJog});
  EXPECT_FALSE(ProgramLeallitasKerve());
}

// A warehouse restriction set during the session holds at the next check:
// a delivery note in a warehouse now forbidden is refused; another right
// taken away holds as well.
TEST_F(FiokValtozas, WarehouseRestrictionIsReadAtTheCheck) {
  Sor(QStringLiteral("szallitolevel"), {{"id", 1}, {"felhasznalonev", "TESZTELO2"}});
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", 1}, {"raktarid", masikRaktar}, {"mennyiseg", 1}});
  const auto szallitolevel = [] {
    return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("Z"), 1);
  };
  EXPECT_TRUE(szallitolevel());
  EXPECT_TRUE(RaktarEngedelyezett(masikRaktar));
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QString());

  rendszergazda({QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values "
                                "(%1, 2, 'ROGZITESMEHET_RAKTARID|%2'), (%1, 2, 'SZALLITOLEVEL_MODOSIT')")
                     .arg(cegId)
                     .arg(raktar)});
  Ui().torles();
  EXPECT_FALSE(szallitolevel());
  EXPECT_EQ(Ui().szovegek(), QStringList{kFiokRaktarTiltva});
  EXPECT_FALSE(RaktarEngedelyezett(masikRaktar));
  EXPECT_TRUE(RaktarEngedelyezett(raktar));
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QString::number(raktar));
  EXPECT_FALSE(JogosultsagEllenorzes(QStringLiteral("SZALLITOLEVEL_MODOSIT")));

  // Lifted again: every warehouse from the next check on.
  rendszergazda({QStringLiteral("delete from jogosultsagok where letiltottfunkcio like 'ROGZITESMEHET%'")});
  EXPECT_TRUE(szallitolevel());
  EXPECT_EQ(EngedelyezettRaktarakLekerdezes(), QString());
}
