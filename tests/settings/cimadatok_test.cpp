// The company data page: checks in order, the tax-number questions, the
// address helpers and the QVik secret kept encrypted.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "common/cegtitok.h"
#include "common/cimblokk.h"
#include "common/qvik.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "settings/cimadatoklap.h"
#include "tests/settings/lapteszt.h"

namespace {

const QString kIrszHiba = QStringLiteral("Kérem, adja meg a számlázási címhez tartozó irányítószámot!");

}  // namespace

class CimadatokTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    ablak->CegesBeallBtnClick();
    lap = ablak->CimadatokPanel;
  }
  void kitoltes() {
    lap->EditCegIrsz->setText(QStringLiteral("6720"));
    lap->EditCegVaros->setText(QStringLiteral("Szeged"));
    lap->EditCegCim->setText(QStringLiteral("Kárász utca 1."));
    lap->EditAdoszam->setText(QStringLiteral("12345676-2-06"));
  }
  TCimadatokLap* lap = nullptr;
};

// Each check refuses with its own message, first failure only, focuses its
// field and stores nothing; a full page is stored and the issuing windows'
// address check then passes.
TEST_F(CimadatokTeszt, ChecksInOrderThenStoresTheWholePage) {
  EXPECT_EQ(ablak->AblakFejFelirat->text(), QStringLiteral("Céges címadatok"));
  EXPECT_TRUE(ablak->AlsoButton1->isVisible());
  EXPECT_EQ(ablak->AlsoButton1->text(), QStringLiteral("&NAV bekötés"));
  EXPECT_FALSE(ablak->AlsoButton1->isEnabled());
  EXPECT_EQ(lap->EditCegNev->text(), QStringLiteral("Teszt Kft"));
  EXPECT_EQ(lap->EditPosNev->text(), QStringLiteral("Teszt Kft"));
  EXPECT_EQ(lap->EditCegOrszag->text(), QStringLiteral("Magyarország"));
  const QString hetSor = QStringLiteral("1\n2\n3\n4\n5\n6\n7");
  struct Eset {
    std::function<void()> beallitas;
    QString uzenet;
    QWidget* mezo;
    bool kerdez = false;  // the first set-up question comes before the check
  };
  const Eset esetek[] = {
      {[] {}, kIrszHiba, lap->EditCegIrsz},
      {[&] { lap->EditCegIrsz->setText(QStringLiteral(" 6720 ")); },
       QStringLiteral("Kérem, adja meg a számlázási címhez tartozó várost!"), lap->EditCegVaros},
      {[&] { lap->EditCegVaros->setText(QStringLiteral("Szeged")); }, QStringLiteral("Kérem, adja meg a számlázási címet!"),
       lap->EditCegCim},
      {[&] { lap->EditCegCim->setText(QStringLiteral("Kárász utca 1.")); }, QStringLiteral("Kérem, adja meg az adószámot!"),
       lap->EditAdoszam},
      {[&] {
         lap->EditAdoszam->setText(QStringLiteral("12345676-2-06"));
         lap->EditKiallitoMemo->setPlainText(hetSor + QStringLiteral("\n8"));
       },
       QStringLiteral("A helyes számlakép érdekében az egyéb adatok maximum 7 sorból állhatnak!"), lap->EditKiallitoMemo},
      {[&] {
         lap->EditKiallitoMemo->setPlainText(hetSor + QStringLiteral("\n"));
         lap->EditQvikTID->setText(QStringLiteral("T1"));
       },
       QStringLiteral("Adja meg a QVIK partnerazonosítóhoz tartozó titkos kulcsot!"), lap->EditQvikSecret, true},
      {[&] {
         lap->EditQvikTID->clear();
         lap->EditQvikSecret->setText(QStringLiteral("s"));
       },
       QStringLiteral("Adja meg a QVIK titkos kulcshoz tartozó partnerazonosítót!"), lap->EditQvikTID, true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    Ui().torles();
    e.beallitas();
    if (e.kerdez)
      Ui().valaszok.push_back(QMessageBox::Yes);
    EXPECT_FALSE(mentes());
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_TRUE(e.mezo->hasFocus());
    EXPECT_EQ(ceg(QStringLiteral("CEG_IRSZ")), kNincsTarolva);
  }
  Ui().torles();
  lap->EditQvikSecret->clear();
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_TRUE(mentes());
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(ceg(QStringLiteral("CEG_IRSZ")), QStringLiteral("6720"));
  EXPECT_EQ(ceg(QStringLiteral("CEG_POSNEV")), QStringLiteral("Teszt Kft"));
  EXPECT_EQ(ceg(QStringLiteral("Számlakiállító egyéb adatok")), QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n"));
  EXPECT_EQ(ceg(QStringLiteral("KATA alany")), QStringLiteral("0"));
  EXPECT_TRUE(CegCimEllenorzes());
}

// The "HU" question and the first set-up question look at the tax number
// alone and only when it changed; with the tax-authority user the number
// must be real.
TEST_F(CimadatokTeszt, TaxNumberQuestionsAndCheck) {
  const QString huKerdes = QStringLiteral("Figyelem! Az adószám mezőben csak akkor adjon meg magyar EU adószámot");
  const QString navKerdes = QStringLiteral("Figyelem! A NAV bekötés gombbal");
  // Nothing listens there: the online check finds the service down.
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"),
             QStringLiteral("https://127.0.0.1:9/invoiceService/v3/"));
  struct Eset {
    const char* adoszam;
    const char* euAdoszam;
    bool navUser;
    std::vector<QMessageBox::StandardButton> valaszok;
    std::vector<QString> kerdesek;  // beginnings
    QStringList uzenetek;  // beginnings
    bool tarolva;
  };
  const Eset esetek[] = {
      // First set-up, Hungarian number: one question; No refuses.
      {"12345676", "", false, {QMessageBox::No}, {navKerdes}, {}, false},
      {"HU12345676", "", false, {QMessageBox::No}, {huKerdes}, {}, false},
      // A number not Hungarian by form asks nothing at first set-up.
      {"ATU1234567", "", false, {}, {}, {}, true},
      // Unchanged number asks nothing, even with "HU"; the EU number alone
      // changes nothing.
      {"ATU1234567", "HU12345676", false, {}, {}, {}, true},
      {"HU12345676", "", false, {QMessageBox::Yes}, {huKerdes}, {}, true},
      {"HU12345676", "", false, {}, {}, {}, true},
      // With the tax-authority user a changed number must be real; it is
      // checked online, and an unreachable service accepts it.
      {"12345678", "", true, {}, {}, {QStringLiteral("A megadott adószám (12345678) nem valódi!")}, false},
      {"12345676-2-06", "", true, {}, {},
       {QStringLiteral("NAV ONLINE SZÁMLA KAPCSOLAT HIBA (queryTaxpayer)"),
        QStringLiteral("A NAV online adószám ellenőrző szolgáltatás jelenleg nem elérhető!")},
       true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.adoszam);
    Sql(MainConnection, QStringLiteral("delete from BEALLITASOK where CIM='NAVONLINE-USER'"));
    if (e.navUser)
      ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-USER"),
                              CegTitokElrejtes(QStringLiteral("NAVONLINE-USER"), QStringLiteral("tesztuser")).ertek));
    ablak->CegesBeallBtnClick();
    kitoltes();
    lap->EditAdoszam->setText(QString::fromLatin1(e.adoszam));
    lap->EditEUAdoszam->setText(QString::fromLatin1(e.euAdoszam));
    Ui().torles();
    Ui().valaszok.assign(e.valaszok.begin(), e.valaszok.end());
    EXPECT_EQ(mentes(), e.tarolva);
    ASSERT_EQ(Ui().kerdesek.size(), e.kerdesek.size());
    for (size_t i = 0; i < e.kerdesek.size(); ++i)
      EXPECT_TRUE(Ui().kerdesek[i].startsWith(e.kerdesek[i])) << Ui().kerdesek[i].toStdString();
    const QStringList uzenetek = Ui().szovegek();
    ASSERT_EQ(uzenetek.size(), e.uzenetek.size()) << uzenetek.join(QLatin1Char('|')).toStdString();
    for (qsizetype i = 0; i < uzenetek.size(); ++i)
      EXPECT_TRUE(uzenetek[i].startsWith(e.uzenetek[i])) << uzenetek[i].toStdString();
    if (!e.tarolva) {
      EXPECT_TRUE(lap->EditAdoszam->hasFocus());
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
    } else {
      EXPECT_EQ(ceg(QStringLiteral("CEG_ADOSZAM")), QString::fromLatin1(e.adoszam));
    }
  }
}

// Postal codes fill the city for Hungary only; a city fills the code in any
// country; empty postal-address fields follow the billing address.
TEST_F(CimadatokTeszt, AddressHelpers) {
  Sql(MainConnection, QStringLiteral("insert into IRSZ (IRSZ, VAROS) values ('6720', 'Szeged'), ('8000', 'Székesfehérvár')"));
  struct Eset {
    const char* orszag;
    const char* irsz;
    const char* varosUtana;
  };
  for (const Eset& e : {Eset{"Magyarország", "1111", "Budapest"}, Eset{"", "6720", "Szeged"},
                        Eset{"Ausztria", "6720", "Wien"}, Eset{"Magyarország", "9999", "Wien"}}) {
    SCOPED_TRACE(e.irsz);
    ablak->CegesBeallBtnClick();
    lap->EditCegOrszag->setText(QString::fromUtf8(e.orszag));
    lap->EditCegVaros->setText(QStringLiteral("Wien"));
    lap->EditCegIrsz->setText(QString::fromLatin1(e.irsz));
    lap->EditCegIrszExit();
    EXPECT_EQ(lap->EditCegVaros->text(), QString::fromUtf8(e.varosUtana));
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
  ablak->CegesBeallBtnClick();
  lap->EditCegOrszag->setText(QStringLiteral("Ausztria"));
  lap->EditCegVaros->setText(QStringLiteral("Székesfehérvár"));
  lap->EditCegVarosExit();
  EXPECT_EQ(lap->EditCegIrsz->text(), QStringLiteral("8000"));
  EXPECT_EQ(lap->EditPosIrsz->text(), QStringLiteral("8000"));
  EXPECT_EQ(lap->EditPosVaros->text(), QStringLiteral("Székesfehérvár"));
  lap->EditCegCim->setText(QStringLiteral("Fő utca 2."));
  lap->EditCegOrszagVagyCimExit();
  EXPECT_EQ(lap->EditPosCim->text(), QStringLiteral("Fő utca 2."));
  EXPECT_EQ(lap->EditPosOrszag->text(), QStringLiteral("Magyarország"));
  lap->EditPosIrsz->clear();
  lap->EditPosVaros->setText(QStringLiteral("Szeged"));
  lap->EditPosVarosExit();
  EXPECT_EQ(lap->EditPosIrsz->text(), QStringLiteral("6720"));
  lap->EditPosNev->setText(QStringLiteral("Más"));
  lap->BtnCimatvetClick();
  EXPECT_EQ(lap->EditPosNev->text(), QStringLiteral("Teszt Kft"));
  EXPECT_EQ(lap->EditPosOrszag->text(), QStringLiteral("Ausztria"));
  EXPECT_EQ(lap->EditPosIrsz->text(), QStringLiteral("8000"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The QVik secret is stored encrypted, masked on the page and read back in
// clear by its one reader; a value this workstation's key cannot open stays
// as stored while the field is left alone.
TEST_F(CimadatokTeszt, QvikSecretIsStoredEncrypted) {
  EXPECT_EQ(lap->EditQvikSecret->echoMode(), QLineEdit::Password);
  kitoltes();
  lap->EditQvikTID->setText(QStringLiteral("TID15"));
  lap->EditQvikSecret->setText(QStringLiteral("nagyon-titkos-kulcs"));
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(mentes());
  const QString tarolt = ceg(QvikTitokKulcs);
  EXPECT_FALSE(tarolt.contains(QStringLiteral("titkos")));
  EXPECT_FALSE(tarolt.isEmpty());
  EXPECT_EQ(QvikPartnerAzonosito(), QStringLiteral("TID15"));
  EXPECT_EQ(QvikTitkosKulcs().ertek, QStringLiteral("nagyon-titkos-kulcs"));
  ablak->CegesBeallBtnClick();
  EXPECT_EQ(lap->EditQvikSecret->text(), QStringLiteral("nagyon-titkos-kulcs"));
  QTest::keyClick(ablak.get(), Qt::Key_Escape);

  // Another workstation's key: a reason on opening, the stored value kept.
  QFile kulcs(titok::kulcsFajl());
  ASSERT_TRUE(kulcs.open(QIODevice::WriteOnly | QIODevice::Truncate));
  kulcs.write(QByteArray(32, 'x'));
  kulcs.close();
  Ui().torles();
  ablak->CegesBeallBtnClick();
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(lap->EditQvikSecret->text().isEmpty());
  Ui().torles();
  EXPECT_TRUE(mentes());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(ceg(QvikTitokKulcs), tarolt);
}

// With Enter navigation the box of other data (bank account, phone) still
// takes clicks, Tab and what is typed there.
TEST_F(CimadatokTeszt, OtherDataBoxTakesClicksTabAndTyping) {
  Foablak().EnterNavigacio = true;
  lap->BetoltesUtan();
  QPlainTextEdit* egyeb = lap->EditKiallitoMemo;
  EXPECT_EQ(egyeb->focusPolicy(), Qt::StrongFocus);
  const QString adoszam = lap->EditAdoszam->text();
  QTest::mouseClick(egyeb->viewport(), Qt::LeftButton);
  EXPECT_TRUE(egyeb->hasFocus());
  QTest::keyClicks(egyeb, QStringLiteral("Bank: 11111111-22222222"));
  EXPECT_TRUE(egyeb->toPlainText().contains(QStringLiteral("Bank: 11111111-22222222")));
  EXPECT_EQ(lap->EditAdoszam->text(), adoszam);
  lap->EditEUAdoszam->setFocus();
  QTest::keyClick(lap->EditEUAdoszam, Qt::Key_Tab);
  EXPECT_TRUE(egyeb->hasFocus());
}
