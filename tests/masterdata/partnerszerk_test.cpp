// The partner editor on a company database: the checks before saving with
// their messages, the save guarded by BUILDNO, copying, the completion of
// cities and postal codes, the taxpayer look-up's contract, the web button
// and the opening through the partner data sheet service; the special
// prices: their type and currency rule, duplicates, the discount priority
// and the mass application over the partner register's list.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "masterdata/partneregyediarak.h"
#include "masterdata/partneregyediarakszerk.h"
#include "masterdata/partnernyilv.h"
#include "masterdata/partnerszures.h"
#include "masterdata/partnerszerk.h"
#include "masterdata/partnerszerkkapcsolatok.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/bongeszo.h"
#include "tests/common/cegteszt.h"

namespace {

const QString kCegMaganszemely =
    QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám mezőt!\n"
                   "Magánszemély esetén jelölje be a név mellett, hogy a partner magánszemély!");
const QString kAdoszamNelkul = QStringLiteral(
    "Biztos benne, hogy gazdasági tevékenységet nem folytató (adószámmal nem rendelkező) szervezetet kíván "
    "rögzíteni?\n(Magánszemély esetén jelölje be a név mellett, hogy a partner magánszemély!)");
const QString kAzonosito = QStringLiteral("Ilyen egyedi azonosító már szerepel a nyilvántartásban!");
const QString kModositotta =
    QStringLiteral("Az ügyfél adatait egy másik felhasználó módosította, így a mentés nem lehetséges!");
const QString kKitorolte =
    QStringLiteral("Az ügyfél adatait egy másik felhasználó kitörölte, így a mentés nem lehetséges!");

}  // namespace

class PartnerszerkTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Urites({QStringLiteral("ugyfel"), QStringLiteral("csoportok"), QStringLiteral("fizmod"), QStringLiteral("irsz")});
  }
  void TearDown() override {
    AdozoLekerdezesSzolgaltatas() = nullptr;
    WebOldalMegnyitoBeallitas({});
    CegTeszt::TearDown();
  }
  int partner(const QString& nev, QVariantMap tovabbi = {}) {
    tovabbi.insert(QStringLiteral("szlanev"), nev);
    Sor(QStringLiteral("ugyfel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }
  std::unique_ptr<TPartnerszerkForm> szerkeszto(int id, int masolando = 0,
                                                const QString& hivo = QStringLiteral("SzamlaKiallitForm")) {
    auto ablak = std::make_unique<TPartnerszerkForm>();
    ablak->UgyfelID = id;
    ablak->MasolandoID = masolando;
    ablak->HivoForm = hivo;
    ablak->show();
    return ablak;
  }
  // A new partner with name and tax number typed, saved; the messages and
  // questions shown are left in Ui().
  bool ujMentes(const QString& nev, const QString& adoszam, const std::function<void(TPartnerszerkForm&)>& tobbi = {}) {
    auto ablak = szerkeszto(0);
    ablak->DBEditSZLANEV->setText(nev);
    adoszamBeiras(*ablak, adoszam);
    if (tobbi)
      tobbi(*ablak);
    const auto valaszok = Ui().valaszok;
    Ui().torles();
    Ui().valaszok = valaszok;
    return ablak->Adatmentes();
  }
  // Typing into the tax field and leaving it.
  static void adoszamBeiras(TPartnerszerkForm& ablak, const QString& adoszam) {
    ablak.MezoBelepes(ablak.DBEditADOSZAM);
    ablak.DBEditADOSZAM->setText(adoszam);
    ablak.MezoKilepes(ablak.DBEditADOSZAM, nullptr);
  }
  int darab(const QString& feltetel) {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel where ") + feltetel);
  }
};

// Tax numbers: "-" needs the private box, which then skips the duplicate
// test; an organisation without numbers is asked about; a number equal to a
// hidden partner's but for letter case asks, No writes nothing, Yes saves.
TEST_F(PartnerszerkTeszt, TaxNumberRulesAndDuplicateQuestions) {
  partner(QStringLiteral("Rejtett Kft."), {{"adoszam", "ABC-123"}, {"torolt", "T"}});

  // Leaving the tax field with "-" ticks the box; cleared again, "-" is refused.
  EXPECT_FALSE(ujMentes(QStringLiteral("Cég Kft."), QStringLiteral("-"), [](TPartnerszerkForm& a) {
    EXPECT_TRUE(a.CBMaganszemely->isChecked());
    a.CBMaganszemely->click();
  }));
  EXPECT_EQ(Ui().szovegek(), QStringList{kCegMaganszemely});
  EXPECT_EQ(darab(QStringLiteral("szlanev='Cég Kft.'")), 0);

  EXPECT_TRUE(ujMentes(QStringLiteral("Kiss Anna"), QString(), [](TPartnerszerkForm& a) { a.CBMaganszemely->click(); }));
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(darab(QStringLiteral("szlanev='Kiss Anna' and adoszam='-' and euadoszam=''")), 1);
  // A second private person with "-" is no duplicate.
  EXPECT_TRUE(ujMentes(QStringLiteral("Nagy Béla"), QString(), [](TPartnerszerkForm& a) { a.CBMaganszemely->click(); }));
  EXPECT_TRUE(Ui().kerdesek.empty());

  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(ujMentes(QStringLiteral("Szervezet"), QString()));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kAdoszamNelkul});

  const QString duplikalt = QStringLiteral("Már létezik ilyen adószámmal (abc-123) felrögzített partner!\n"
                                           "Biztosan folytatja?");
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(ujMentes(QStringLiteral("Másik Kft."), QStringLiteral("abc-123")));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{duplikalt});
  EXPECT_EQ(darab(QStringLiteral("szlanev='Másik Kft.'")), 0);
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(ujMentes(QStringLiteral("Másik Kft."), QStringLiteral("abc-123")));
  EXPECT_EQ(darab(QStringLiteral("szlanev='Másik Kft.' and torolt is null")), 1);
}

// The checks of the other fields: each refusal shows its message and writes
// nothing; the limits themselves are accepted.
TEST_F(PartnerszerkTeszt, FieldChecksRefuseAndAcceptTheLimits) {
  partner(QStringLiteral("Klubtag"), {{"azonosito", "K-1"}, {"torolt", "T"}});
  struct Eset {
    const char* nev;
    std::function<void(TPartnerszerkForm&)> beallitas;
    QString uzenet;  // empty: saved
  };
  const QString tizSor = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
  const Eset esetek[] = {
      {"Kedvezmény 100", [](TPartnerszerkForm& a) { a.EditKedvezmeny->setValue(100); }, QString()},
      {"Kedvezmény 100.01", [](TPartnerszerkForm& a) { a.EditKedvezmeny->setValue(100.01); },
       QStringLiteral("100%-nál nagyobb kedvezmény nem adható a partner részére!")},
      {"Felár", [](TPartnerszerkForm& a) { a.EditKedvezmeny->setValue(-50); }, QString()},
      {"Azonosító", [](TPartnerszerkForm& a) { a.Mezo(QStringLiteral("AZONOSITO"))->setText(QStringLiteral(" k-1 ")); },
       kAzonosito},
      {"Tíz sor", [&](TPartnerszerkForm& a) { a.MemoMegjegyzesSzla->setPlainText(tizSor); }, QString()},
      {"Tizenegy sor", [&](TPartnerszerkForm& a) { a.MemoMegjegyzesSzla->setPlainText(tizSor + QStringLiteral("\n11")); },
       QStringLiteral("10 sornál hosszabb egyéni megjegyzés nem adható meg!")},
      {"NAV e-számla", [](TPartnerszerkForm& a) { a.ComboSzamlazasiMod->setCurrentIndex(2); },
       QStringLiteral("Ez a számlázási mód csak NAV összekötettést követően választható!")},
      {"EDI", [](TPartnerszerkForm& a) { a.ComboSzamlazasiMod->setCurrentIndex(3); },
       QStringLiteral("Ez a számlázási mód csak az EDI kapcsolat beállítását követően választható! (lásd: "
                      "Beállítások \\ Számlázási beállítások menüpont)")},
      {"Üres név", [](TPartnerszerkForm& a) { a.DBEditSZLANEV->setText(QStringLiteral("  \n ")); },
       QStringLiteral("Kérem, adja meg a partner nevét!")},
  };
  int sorszam = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const QString nev = QString::fromUtf8(e.nev);
    EXPECT_EQ(ujMentes(nev, QStringLiteral("1111111") + QString::number(++sorszam), e.beallitas), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(darab(QStringLiteral("szlanev=") + SQLIdezet(nev)), e.uzenet.isEmpty() ? 1 : 0);
  }
  EXPECT_EQ(darab(QStringLiteral("szlanev='Kedvezmény 100' and kedvezmeny=100")), 1);
  EXPECT_EQ(darab(QStringLiteral("szlanev='Felár' and kedvezmeny=-50")), 1);
  Sql(MainConnection, QStringLiteral("insert into beallitasok (cim, ertek) values ('NAVONLINE-USER', 'tech'), "
                                    "('NAVONLINE-VEVOTAXCHECKINV', '0')"));
  EXPECT_TRUE(ujMentes(QStringLiteral("E-számlás"), QStringLiteral("22222222-2-22"),
                       [](TPartnerszerkForm& a) { a.ComboSzamlazasiMod->setCurrentIndex(2); }));
  EXPECT_EQ(darab(QStringLiteral("szlanev='E-számlás' and szamlazasimod='E'")), 1);
}

// A modification is one update guarded by the BUILDNO read at loading: a
// save over another workstation's change or deletion is refused and the
// window keeps what the user typed; a save of its own raises the counter.
TEST_F(PartnerszerkTeszt, SaveOverAnotherWorkstationsChangeIsRefused) {
  const int id = partner(QStringLiteral("Alma Kft."), {{"adoszam", "12345678-1-12"}, {"termekdijtilt", "T"}});
  auto ablak = szerkeszto(id);
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Partner adatainak módosítása"));
  ablak->Mezo(QStringLiteral("TELEFON"))->setText(QStringLiteral("+36 1 111"));
  Ui().torles();
  ASSERT_TRUE(ablak->Adatmentes());
  EXPECT_EQ(darab(QStringLiteral("telefon='+36 1 111' and buildno=1 and termekdijtilt='T'")), 1);

  Sql(MainConnection, QStringLiteral("update ugyfel set fax='más', buildno=buildno+1 where id=") + QString::number(id));
  ablak->Mezo(QStringLiteral("TELEFON"))->setText(QStringLiteral("+36 1 222"));
  EXPECT_FALSE(ablak->Adatmentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{kModositotta});
  EXPECT_EQ(ablak->Mezo(QStringLiteral("TELEFON"))->text(), QStringLiteral("+36 1 222"));
  EXPECT_EQ(darab(QStringLiteral("telefon='+36 1 111' and fax='más'")), 1);

  Ui().torles();
  Sql(MainConnection, QStringLiteral("delete from ugyfel"));
  EXPECT_FALSE(ablak->Adatmentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{kKitorolte});
  EXPECT_EQ(darab(QStringLiteral("true")), 0);
}

// A copy takes the source's data, groups and payment method even when those
// were hidden since, never its hidden state; its identifier stops the save.
TEST_F(PartnerszerkTeszt, CopyTakesHiddenLookupsAndIsStoppedByTheIdentifier) {
  Sor(QStringLiteral("csoportok"), {{"megnevezes", "Régi"}, {"tipus", "P2"}, {"torolt", "T"}});
  Sor(QStringLiteral("csoportok"), {{"megnevezes", "Alap"}, {"tipus", "P1"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Átutalás"}, {"torolt", "T"}});
  const int forras = partner(QStringLiteral("Forrás Bt."),
                             {{"csoport2", 1}, {"fizmodkod", 1}, {"azonosito", "A1"}, {"torolt", "T"},
                              {"kedvezmeny", 5}, {"arkategid", 3}, {"szamlazasimod", "P"}, {"adoszam", "-"}});
  auto ablak = szerkeszto(0, forras);
  EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Új partner rögzítése"));
  EXPECT_EQ(ablak->DBCsoport[1]->currentText(), QStringLiteral("Régi"));
  EXPECT_EQ(ablak->DBCsoport[0]->currentIndex(), -1);
  EXPECT_EQ(ablak->DBFizmodkod->currentText(), QStringLiteral("Átutalás"));
  EXPECT_TRUE(ablak->CBMaganszemely->isChecked());
  EXPECT_FALSE(ablak->Inaktivlabel->isVisibleTo(ablak.get()));
  Ui().torles();
  EXPECT_FALSE(ablak->Adatmentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{kAzonosito});
  ablak->Mezo(QStringLiteral("AZONOSITO"))->setText(QStringLiteral("A2"));
  ASSERT_TRUE(ablak->Adatmentes());
  EXPECT_EQ(darab(QStringLiteral("id=") + QString::number(ablak->MentettID) +
                  QStringLiteral(" and szlanev='Forrás Bt.' and csoport2=1 and csoport1=0 and fizmodkod=1 and "
                                 "kedvezmeny=5 and arkategid=3 and szamlazasimod='P' and torolt is null")),
            1);

  // A new partner without a source gets the default group.
  auto uj = szerkeszto(0);
  EXPECT_EQ(uj->DBCsoport[0]->currentText(), QStringLiteral("Alap"));
  EXPECT_EQ(uj->Mezo(QStringLiteral("SZLAORSZAG"))->text(), QStringLiteral("Magyarország"));
}

// Cities from postal codes and back: any four-character code beginning with
// "1" is Budapest whatever the table says, a foreign country gets nothing,
// an existing partner's mailing address is not filled from the billing one.
TEST_F(PartnerszerkTeszt, PostalCodesAndCitiesComplete) {
  Sor(QStringLiteral("irsz"), {{"irsz", "1234"}, {"varos", "Nemváros"}});
  Sor(QStringLiteral("irsz"), {{"irsz", "6720"}, {"varos", "Szeged"}});
  auto ablak = szerkeszto(0);
  QLineEdit* irsz = ablak->Mezo(QStringLiteral("SZLAIRSZ"));
  QLineEdit* varos = ablak->Mezo(QStringLiteral("SZLAVAROS"));
  const auto irszBeiras = [&](TPartnerszerkForm& a, QLineEdit* mezo, const QString& szoveg) {
    a.MezoBelepes(mezo);
    mezo->setText(szoveg);
    a.MezoKilepes(mezo, nullptr);
  };
  irszBeiras(*ablak, irsz, QStringLiteral("1234"));
  EXPECT_EQ(varos->text(), QStringLiteral("Budapest"));
  EXPECT_EQ(ablak->Mezo(QStringLiteral("POSIRSZ"))->text(), QStringLiteral("1234"));
  EXPECT_EQ(ablak->Mezo(QStringLiteral("POSVAROS"))->text(), QStringLiteral("Budapest"));
  EXPECT_EQ(ablak->Mezo(QStringLiteral("POSORSZAG"))->text(), QStringLiteral("Magyarország"));

  ablak->Mezo(QStringLiteral("SZLAORSZAG"))->setText(QStringLiteral("Ausztria"));
  varos->setText(QStringLiteral("Wien"));
  irszBeiras(*ablak, irsz, QStringLiteral("6720"));
  EXPECT_EQ(varos->text(), QStringLiteral("Wien"));

  irsz->clear();
  varos->setText(QStringLiteral("Szeged"));
  ablak->MezoKilepes(varos, nullptr);
  EXPECT_EQ(irsz->text(), QStringLiteral("6720"));

  const int id = partner(QStringLiteral("Meglévő"), {{"szlaorszag", "Magyarország"}});
  auto meglevo = szerkeszto(id);
  irszBeiras(*meglevo, meglevo->Mezo(QStringLiteral("SZLAIRSZ")), QStringLiteral("6720"));
  EXPECT_EQ(meglevo->Mezo(QStringLiteral("SZLAVAROS"))->text(), QStringLiteral("Szeged"));
  EXPECT_EQ(meglevo->Mezo(QStringLiteral("POSIRSZ"))->text(), QString());
  EXPECT_EQ(meglevo->Mezo(QStringLiteral("POSORSZAG"))->text(), QStringLiteral("Magyarország"));
}

// The city filled from the postal code is selected when the user clicks
// into it, as when tabbing in: the city typed replaces it, never doubles it.
TEST_F(PartnerszerkTeszt, ACityFilledFromThePostalCodeIsTypedOverAfterAClick) {
  Sor(QStringLiteral("irsz"), {{"irsz", "6720"}, {"varos", "Szeged"}});
  auto ablak = szerkeszto(0);
  QApplication::setActiveWindow(ablak.get());
  QLineEdit* irsz = ablak->Mezo(QStringLiteral("SZLAIRSZ"));
  QLineEdit* varos = ablak->Mezo(QStringLiteral("SZLAVAROS"));
  QTest::mouseClick(irsz, Qt::LeftButton);
  QTest::keyClicks(irsz, QStringLiteral("6720"));
  QTest::mouseClick(varos, Qt::LeftButton, Qt::NoModifier, QPoint(varos->width() - 4, varos->height() / 2));
  ASSERT_TRUE(varos->hasFocus());
  EXPECT_EQ(varos->selectedText(), QStringLiteral("Szeged"));
  QTest::keyClicks(varos, QStringLiteral("Szeged"));
  EXPECT_EQ(varos->text(), QStringLiteral("Szeged"));
  // A later click into the field places the cursor as usual.
  QTest::mouseClick(irsz, Qt::LeftButton);
  QTest::mouseClick(varos, Qt::LeftButton, Qt::NoModifier, QPoint(varos->width() - 4, varos->height() / 2));
  EXPECT_TRUE(varos->selectedText().isEmpty());
}

// The taxpayer look-up: the tax authority's own queries only with a
// tax-authority user set up (a false check digit is refused before any
// query); a valid answer fills the blanks and the mailing address, and is
// not asked again for the same number in other case.
TEST_F(PartnerszerkTeszt, TaxpayerLookUpContract) {
  auto ablak = szerkeszto(0);
  const auto kilepes = [&](const QString& adoszam) { adoszamBeiras(*ablak, adoszam); };
  Ui().torles();
  kilepes(QStringLiteral("12345678"));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  Sql(MainConnection, QStringLiteral("insert into beallitasok (cim, ertek) values ('NAVONLINE-USER', 'tech')"));
  kilepes(QStringLiteral("12345679"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott adószám (12345679) nem valódi!")});
  EXPECT_EQ(ablak->DBEditSZLANEV->text(), QString());

  int hivasok = 0;
  AdozoLekerdezesSzolgaltatas() = [&](TAdoszambolCimAdatok& a, bool) {
    ++hivasok;
    a.Adoszam = QStringLiteral("12345670-2-41");
    a.Nev = QStringLiteral("Adózó Kft.");
    a.Irsz = QStringLiteral("6720");
    a.Varos = QStringLiteral("Szeged");
    a.Cim = QStringLiteral("Fő utca 1.");
    return QStringLiteral("1");
  };
  kilepes(QStringLiteral("12345670"));
  EXPECT_EQ(hivasok, 1);
  EXPECT_EQ(ablak->DBEditADOSZAM->text(), QStringLiteral("12345670-2-41"));
  EXPECT_EQ(ablak->Mezo(QStringLiteral("POSNEV"))->text(), QStringLiteral("Adózó Kft."));
  EXPECT_EQ(ablak->Mezo(QStringLiteral("POSCIM"))->text(), QStringLiteral("Fő utca 1."));
  ablak->MezoBelepes(ablak->DBEditADOSZAM);
  ablak->MezoKilepes(ablak->DBEditADOSZAM, nullptr);
  EXPECT_EQ(hivasok, 1);

  // "-" ticks the private box without a look-up and empties the EU number.
  ablak->DBEditEUADOSZAM->setText(QStringLiteral("HU12345670"));
  kilepes(QStringLiteral("-"));
  EXPECT_EQ(hivasok, 1);
  EXPECT_TRUE(ablak->CBMaganszemely->isChecked());
  EXPECT_EQ(ablak->DBEditEUADOSZAM->text(), QString());
  EXPECT_FALSE(ablak->DBEditADOSZAM->isEnabled());
}

// What the openers hand a new partner: the customer of the order being
// recorded, the downloaded incoming invoice's tax number (looked up at
// once, forced); closing a typed-in new partner asks first.
TEST_F(PartnerszerkTeszt, OpenersPrefillTheNewPartnerAndCancelAsks) {
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Készpénz"}, {"alapertelmezett", "T"}});
  Sor(QStringLiteral("fizmod"), {{"megnevezes", "Utánvét"}});
  MegrendelesUgyfelAdatai() = [](TMegrendelesUgyfel& u) {
    u.SzlaNev = QStringLiteral("Rendelő Bt.");
    u.SzlaVaros = QStringLiteral("Pécs");
    u.Email = QStringLiteral("rendelo@pelda.hu");
    u.FizmodKod = 2;
    return true;
  };
  auto rendelesbol = szerkeszto(0, 0, QStringLiteral("MegrendelesRogzitForm"));
  MegrendelesUgyfelAdatai() = nullptr;
  EXPECT_EQ(rendelesbol->DBEditSZLANEV->text(), QStringLiteral("Rendelő Bt."));
  EXPECT_EQ(rendelesbol->Mezo(QStringLiteral("SZLAORSZAG"))->text(), QStringLiteral("Magyarország"));
  EXPECT_EQ(rendelesbol->Mezo(QStringLiteral("EMAIL"))->text(), QStringLiteral("rendelo@pelda.hu"));
  EXPECT_EQ(rendelesbol->DBFizmodkod->currentText(), QStringLiteral("Utánvét"));
  EXPECT_FALSE(rendelesbol->Valtozott);
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  rendelesbol->reject();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy nem menti el az adatokat?")});
  EXPECT_TRUE(rendelesbol->isVisible());

  bool kenyszeritve = false;
  AdozoLekerdezesSzolgaltatas() = [&](TAdoszambolCimAdatok& a, bool kenyszeritett) {
    kenyszeritve = kenyszeritett;
    a.Nev = QStringLiteral("Szállító Zrt.");
    return QStringLiteral("1");
  };
  LetoltottBejovoSzamlaAdoszama() = [] { return QStringLiteral("87654321-2-13"); };
  auto bejovobol = szerkeszto(0, 0, QStringLiteral("BejovoszamlaRogzitForm"));
  LetoltottBejovoSzamlaAdoszama() = nullptr;
  EXPECT_TRUE(kenyszeritve);
  EXPECT_EQ(bejovobol->DBEditADOSZAM->text(), QStringLiteral("87654321-2-13"));
  EXPECT_EQ(bejovobol->DBEditSZLANEV->text(), QStringLiteral("Szállító Zrt."));
  EXPECT_EQ(bejovobol->DBFizmodkod->currentText(), QStringLiteral("Készpénz"));
}

// "Egyedi árak" on a new partner saves it first: No leaves the window as it
// was, Yes with a blank name shows the name message; saved, the special
// prices open for the new partner and the editor closes with OK.
TEST_F(PartnerszerkTeszt, SpecialPricesOfANewPartnerNeedItSaved) {
  auto ablak = szerkeszto(0);
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  ablak->EgyediArak();
  EXPECT_TRUE(ablak->isVisible());
  Ui().valaszok = {QMessageBox::Yes};
  ablak->EgyediArak();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a partner nevét!")});
  EXPECT_TRUE(ablak->isVisible());
  EXPECT_EQ(darab(QStringLiteral("true")), 0);

  ablak->DBEditSZLANEV->setText(QStringLiteral("Árazott Kft."));
  ablak->CBMaganszemely->click();
  int megnyitott = 0;
  Ui().ablakok[QStringLiteral("TPartneregyediarakForm")] = [&](QDialog* d) {
    megnyitott = static_cast<TPartneregyediarakForm*>(d)->UgyfelID;
    return int(QDialog::Rejected);
  };
  Ui().valaszok = {QMessageBox::Yes};
  ablak->EgyediArak();
  EXPECT_GT(megnyitott, 0);
  EXPECT_EQ(megnyitott, ablak->MentettID);
  EXPECT_EQ(ablak->result(), QDialog::Accepted);
  EXPECT_EQ(darab(QStringLiteral("szlanev='Árazott Kft.'")), 1);
}

// "Web" opens only http or https addresses; a bare address gets "http://".
TEST_F(PartnerszerkTeszt, WebButtonOpensOnlyWebAddresses) {
  QList<QUrl> megnyitott;
  WebOldalMegnyitoBeallitas([&](const QUrl& cim) {
    megnyitott << cim;
    return true;
  });
  auto ablak = szerkeszto(0);
  for (const char* cim : {"www.pelda.hu", "https://pelda.hu/a?b=1", "file:///etc/passwd", "/usr/bin/xterm",
                          "javascript:alert(1)", "ftp://pelda.hu", ""}) {
    ablak->Mezo(QStringLiteral("WEB"))->setText(QString::fromLatin1(cim));
    ablak->WebMegnyitas();
  }
  EXPECT_EQ(megnyitott, (QList<QUrl>{QUrl(QStringLiteral("http://www.pelda.hu")),
                                     QUrl(QStringLiteral("https://pelda.hu/a?b=1"))}));
}

// The data sheet service opens the installed editor and returns the saved id;
// the partner register offers the editor and the special prices.
TEST_F(PartnerszerkTeszt, DataSheetServiceOpensTheEditor) {
  PartnerszerkTelepitese();
  Ui().ablakok[QStringLiteral("TPartnerszerkForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TPartnerszerkForm*>(d);
    ablak->show();
    ablak->DBEditSZLANEV->setText(QStringLiteral("Új Vevő"));
    ablak->CBMaganszemely->click();
    ablak->RendbenActionExecute();
    return ablak->result();
  };
  const int id = PartnerAdatlapMeghivas(QStringLiteral("SzamlaKiallitForm"), 0, 0);
  EXPECT_GT(id, 0);
  EXPECT_EQ(darab(QStringLiteral("szlanev='Új Vevő' and id=") + QString::number(id)), 1);

  // The register's commands and its special-price entry are live.
  TPartnerSzuresForm szuro;
  TPartnernyilvForm nyilv(&szuro);
  for (QAction* parancs : {nyilv.UjAction, nyilv.ModositAct, nyilv.MasolasAct})
    EXPECT_TRUE(parancs->isEnabled());
  int egyediArak = 0;
  for (QMenu* menu : {nyilv.EgyebMenu, nyilv.Jobbgombosmenu})
    for (QAction* a : menu->actions())
      egyediArak += a->text() == QStringLiteral("Partner egyedi árai/kedvezményei") && a->isEnabled() ? 1 : 0;
  EXPECT_EQ(egyediArak, 2);
  FoablakAblakok().PartnerszerkForm = nullptr;
}

class EgyediArTeszt : public PartnerszerkTeszt {
 protected:
  void SetUp() override {
    PartnerszerkTeszt::SetUp();
    Urites({QStringLiteral("termek"), QStringLiteral("ugyfel_egyediarak"), QStringLiteral("ugyfel_egyedikedv")});
  }
  int termek(const QString& nev) {
    Sor(QStringLiteral("termek"), {{"megnevezes", nev}, {"mee", "db"}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  std::unique_ptr<TPartneregyediarakSzerkForm> arSzerkeszto(int ugyfel, int modositando = 0, int masolando = 0) {
    auto ablak = std::make_unique<TPartneregyediarakSzerkForm>();
    ablak->UgyfelID = ugyfel;
    ablak->Funkcio = QChar(u'Á');
    ablak->ModositandoID = modositando;
    ablak->MasolandoID = masolando;
    ablak->show();
    return ablak;
  }
  static void valasztas(QComboBox* combo, int id) { combo->setCurrentIndex(combo->findData(id)); }
};

// The first special price of a partner chooses type and currency; the next
// ones inherit both without a choice; a copy saved unchanged is refused as a
// second price of the same product; a price of 10^11 is too large.
TEST_F(EgyediArTeszt, FirstPriceFixesTypeAndCurrencyAndDuplicatesAreRefused) {
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear) select v.n, v.t from (values "
                                    "('Ft', 0), ('EUR', 2)) v(n, t) where v.n not in (select megnevezes from devizanem)"));
  const int p = partner(QStringLiteral("Vevő"));
  const int alma = termek(QStringLiteral("Alma"));
  const int korte = termek(QStringLiteral("Körte"));

  auto elso = arSzerkeszto(p);
  EXPECT_EQ(elso->windowTitle(), QStringLiteral("Új egyedi ár rögzítése"));
  EXPECT_TRUE(elso->ArtipusCombo->isVisibleTo(elso.get()));
  EXPECT_TRUE(elso->DevizaCombo->isVisibleTo(elso.get()));
  EXPECT_EQ(elso->ArtipusCombo->currentIndex(), 0);
  elso->ArtipusCombo->setCurrentIndex(1);
  elso->DevizaCombo->setCurrentIndex(elso->DevizaCombo->findText(QStringLiteral("EUR")));
  valasztas(elso->LookupCombo, alma);
  elso->ArEdit->setValue(12.5);
  Ui().torles();
  elso->OKBtnClick();
  EXPECT_EQ(elso->result(), QDialog::Accepted);
  EXPECT_TRUE(Ui().szovegek().isEmpty());

  auto masodik = arSzerkeszto(p);
  EXPECT_FALSE(masodik->ArtipusCombo->isVisibleTo(masodik.get()));
  EXPECT_FALSE(masodik->DevizaCombo->isVisibleTo(masodik.get()));
  EXPECT_EQ(masodik->ArLabel->text(), QStringLiteral("Egyedi bruttó ár:"));
  EXPECT_TRUE(masodik->ArEdit->suffix().endsWith(QStringLiteral("EUR")));
  valasztas(masodik->LookupCombo, korte);
  masodik->ArEdit->setValue(100000000000.0);
  masodik->OKBtnClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A megadott szám túl nagy!")});
  masodik->ArEdit->setValue(99999999999.0);
  masodik->OKBtnClick();
  EXPECT_EQ(masodik->result(), QDialog::Accepted);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where ugyfelid=") +
                                        QString::number(p) + QStringLiteral(" and devizanem='EUR' and artipus='B'")),
            2);

  Ui().torles();
  auto masolat = arSzerkeszto(p, 0, elso->MentettID);
  EXPECT_EQ(masolat->LookupCombo->currentData().toInt(), alma);
  EXPECT_DOUBLE_EQ(masolat->ArEdit->value(), 12.5);
  masolat->OKBtnClick();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ennél a partnernél, ehhez a termékhez/szolgáltatáshoz már rendelt egyedi árat!")});
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak")), 2);

  // The only price of a partner may change type; one of two may not.
  auto modosito = arSzerkeszto(p, elso->MentettID);
  EXPECT_FALSE(modosito->ArtipusCombo->isVisibleTo(modosito.get()));
  // A second row for the same product is refused by the database too.
  Lekerdezes q(MainConnection);
  EXPECT_THROW(q.ExecSQL(QStringLiteral("insert into ugyfel_egyediarak (ugyfelid,termekid,devizanem,eladasiar,artipus) "
                                        "values (?,?,'EUR',1,'B')"),
                         {p, alma}),
               AdatbazisHiba);
}

// Declining a changed priority keeps the stored setting; accepting writes
// the item's stored value.
TEST_F(EgyediArTeszt, DeclinedPriorityChangeKeepsTheSetting) {
  Sql(MainConnection,
      QStringLiteral("insert into beallitasok (cim, ertek) values ('Csoport kedvezmény prioritás', 'KEDVEZMENY DESC')"));
  const int p = partner(QStringLiteral("Vevő"));
  TPartneregyediarakForm ablak;
  ablak.UgyfelID = p;
  ablak.HivoForm = QStringLiteral("PartnerszerkForm");
  ablak.show();
  ablak.Lapok->setCurrentIndex(1);
  EXPECT_EQ(ablak.KedvPriorCombo->currentIndex(), 2);
  EXPECT_FALSE(ablak.TomegesKedvAct->isVisible());
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  ablak.KedvPriorCombo->setCurrentIndex(1);
  ablak.KedvPriorComboValtozas(true);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A prioritás módját érintő beállítás nem lett elmentve!")});
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Csoport kedvezmény prioritás"), QString()), QStringLiteral("KEDVEZMENY DESC"));
  Ui().valaszok = {QMessageBox::Yes};
  ablak.KedvPriorComboValtozas(true);
  EXPECT_EQ(BeallitasOlvas(QStringLiteral("Csoport kedvezmény prioritás"), QString()), QStringLiteral("CSOPORTTIPUS"));
}

// Mass application overwrites every listed partner's prices with this
// partner's, one transaction each, and leaves this partner's own rows.
TEST_F(EgyediArTeszt, MassApplicationLeavesTheOwnRows) {
  const int sajat = partner(QStringLiteral("Minta"));
  const int masik = partner(QStringLiteral("Másik"));
  const int harmadik = partner(QStringLiteral("Harmadik"));
  const int alma = termek(QStringLiteral("Alma"));
  const int korte = termek(QStringLiteral("Körte"));
  const auto ar = [&](int ugyfel, int t, double osszeg) {
    Sor(QStringLiteral("ugyfel_egyediarak"),
        {{"ugyfelid", ugyfel}, {"termekid", t}, {"devizanem", "Ft"}, {"eladasiar", osszeg}, {"artipus", "N"}});
  };
  ar(sajat, alma, 10);
  ar(sajat, korte, 20);
  ar(masik, alma, 99);
  TPartnerSzuresForm szuro;
  TPartnernyilvForm nyilv(&szuro);
  nyilv.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(nyilv.SorDarab(), 3);
  const QString sajatSorok = QStringLiteral("select string_agg(id||':'||termekid||':'||eladasiar, ',' order by id) "
                                            "from ugyfel_egyediarak where ugyfelid=") +
                             QString::number(sajat);
  Lekerdezes elotte(MainConnection);
  elotte.Open(sajatSorok);
  const QString sajatElotte = elotte.AsString(QStringLiteral("string_agg"));
  elotte.Close();

  TPartneregyediarakForm ablak;
  ablak.UgyfelID = sajat;
  ablak.HivoForm = QStringLiteral("PartnernyilvForm");
  ablak.show();
  EXPECT_TRUE(ablak.TomegesArAct->isVisible());
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak.TomegesAdatAtvetel('A');
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az egyedi ár beállítások átvétele befejeződött!")});
  Lekerdezes utana(MainConnection);
  utana.Open(sajatSorok);
  EXPECT_EQ(utana.AsString(QStringLiteral("string_agg")), sajatElotte);
  utana.Close();
  for (int cel : {masik, harmadik})
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where ugyfelid=") +
                                          QString::number(cel) + QStringLiteral(" and eladasiar in (10,20)")),
              2);
  EXPECT_EQ(nyilv.AktualisID(), sajat);
}

// Group discounts refuse more than 100 % and a second discount for the same
// group; a partner take-over replaces both kinds of rows in its transactions.
TEST_F(EgyediArTeszt, DiscountChecksAndPartnerTakeOver) {
  Sor(QStringLiteral("csoportok"), {{"megnevezes", "Gyümölcs"}, {"tipus", "T1"}});
  const int csoport = SqlSzam(MainConnection, QStringLiteral("select max(id) from csoportok"));
  const int forras = partner(QStringLiteral("Forrás"));
  const int cel = partner(QStringLiteral("Cél"));
  const auto kedvezmeny = [&](double ertek) {
    TPartneregyediarakSzerkForm ablak;
    ablak.UgyfelID = forras;
    ablak.Funkcio = QLatin1Char('K');
    ablak.show();
    valasztas(ablak.CsoportCombo, csoport);
    ablak.KedvezmenyEdit->setValue(ertek);
    Ui().torles();
    ablak.OKBtnClick();
    return ablak.result() == QDialog::Accepted;
  };
  EXPECT_FALSE(kedvezmeny(100.5));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("100%-nál nagyobb kedvezmény nem adható a partner részére!")});
  EXPECT_TRUE(kedvezmeny(100));
  EXPECT_FALSE(kedvezmeny(-50));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ennél a partnernél, ehhez a csoportosításhoz már rendelt kedvezményt!")});

  const int alma = termek(QStringLiteral("Alma"));
  Sor(QStringLiteral("ugyfel_egyediarak"),
      {{"ugyfelid", forras}, {"termekid", alma}, {"devizanem", "Ft"}, {"eladasiar", 7}, {"artipus", "B"}});
  Sor(QStringLiteral("ugyfel_egyedikedv"),
      {{"ugyfelid", cel}, {"csoporttipus", "T1"}, {"csoportid", csoport + 1}, {"kedvezmeny", 3}});
  TPartneregyediarakSzerkForm atvetel;
  atvetel.UgyfelID = cel;
  atvetel.Funkcio = QLatin1Char('P');
  atvetel.show();
  EXPECT_EQ(atvetel.windowTitle(), QStringLiteral("Beállítások más partner alapján"));
  valasztas(atvetel.PartnerCombo, forras);
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  atvetel.OKBtnClick();
  EXPECT_EQ(atvetel.result(), QDialog::Accepted);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az adatok átvétele sikeresen befejeződött!")});
  const QString c = QString::number(cel);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyediarak where ugyfelid=") + c +
                                        QStringLiteral(" and eladasiar=7 and artipus='B'")),
            1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyedikedv where ugyfelid=") + c +
                                        QStringLiteral(" and kedvezmeny=100 and csoportid=") + QString::number(csoport)),
            1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from ugyfel_egyedikedv where ugyfelid=") + c), 1);
}
