// The document style window: opened from the invoicing page, its defaults,
// the italic/bold rule and the stored keys.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "settings/stilusbeall.h"
#include "settings/szamlazaslap.h"
#include "settings/szinminta.h"
#include "tests/settings/lapteszt.h"

namespace {

const QString kEsztetika = QStringLiteral(
    "Esztétikai okok miatt a dőlt betűs megjegyzést csak akkor kapcsolhatja ki, ha a tétel elnevezés kiemelése "
    "vastag betűs!");

}  // namespace

class StilusTeszt : public LapTeszt {
 protected:
  // Opens the window from the invoicing page's button; the script runs in it.
  void stilus(const std::function<int(TStilusBeallForm&)>& script) {
    Ui().ablakok[QStringLiteral("TStilusBeallForm")] = [script](QDialog* d) {
      return script(static_cast<TStilusBeallForm&>(*d));
    };
    ablak->SzamlazasBeallBtnClick();
    ASSERT_TRUE(ablak->SzamlazasPanel->SzamlaStilusBtn->isEnabled());
    ablak->SzamlazasPanel->SzamlaStilusBtn->click();
    ASSERT_EQ(Ui().megnyitottAblakok.back(), QStringLiteral("TStilusBeallForm"));
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
};

// Unticking both the italic note and the bold name is refused and writes
// nothing; either alone is accepted. Every key is written, colours as
// decimal numbers.
TEST_F(StilusTeszt, ItalicBoldRuleAndStore) {
  struct Eset {
    bool vastag;
    bool dolt;
    bool jo;
  };
  for (const Eset& e : {Eset{false, false, false}, Eset{true, false, true}, Eset{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << e.vastag << e.dolt);
    Ui().torles();
    Sql(MainConnection, QStringLiteral("delete from BEALLITASOK where CIM like 'T%tel%'"));
    stilus([&](TStilusBeallForm& w) {
      EXPECT_TRUE(w.CBNevVastag->isChecked());
      EXPECT_TRUE(w.CBMegjegyDolt->isChecked());
      w.CBNevVastag->setChecked(e.vastag);
      w.CBMegjegyDolt->setChecked(e.dolt);
      w.OkBtn->click();
      EXPECT_EQ(w.result(), e.jo ? int(QDialog::Accepted) : 0);
      if (!e.jo)
        EXPECT_TRUE(w.CBMegjegyDolt->hasFocus());
      return w.result();
    });
    EXPECT_EQ(Ui().szovegek(), e.jo ? QStringList{} : QStringList{kEsztetika});
    EXPECT_EQ(ceg(QStringLiteral("Tételnév vastag kiemelés")),
              e.jo ? QString::number(int(e.vastag)) : kNincsTarolva);
    EXPECT_EQ(ceg(QStringLiteral("Tétel megjegyzés italic")), e.jo ? QString::number(int(e.dolt)) : kNincsTarolva);
  }
  EXPECT_EQ(ceg(QStringLiteral("Bizonylat rácsozás")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Mennyisegek osszegzese")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Fejléc minden oldalon")), QStringLiteral("0"));
  EXPECT_EQ(ceg(QStringLiteral("Bizonylat nyomtatás brush")), QStringLiteral("16309203"));
  EXPECT_EQ(ceg(QStringLiteral("Fizetve pecsét color")), QStringLiteral("32768"));
  EXPECT_FALSE(ceg(QStringLiteral("Bizonylat font name")).isEmpty());
}

// Stored values show; a font not installed selects Palatino Linotype (or
// the first font); cancelling stores nothing.
TEST_F(StilusTeszt, StoredValuesAndCancel) {
  BeallitasIr(QStringLiteral("Bizonylat font name"), QStringLiteral("Nincs Ilyen Betű"));
  BeallitasIr(QStringLiteral("Keret megjelenitese"), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("Fizetve pecsét color"), QStringLiteral("255"));
  stilus([](TStilusBeallForm& w) {
    const int palatino = w.BetutipusBiz->findText(QStringLiteral("Palatino Linotype"));
    EXPECT_EQ(w.BetutipusBiz->currentIndex(), std::max(palatino, 0));
    EXPECT_TRUE(w.CBkeret->isChecked());
    EXPECT_EQ(w.CO_fizetvepecset->Szin(), 255);
    EXPECT_EQ(w.CO_bizonylatsatir->Szin(), 0xF8DBD3);
    EXPECT_TRUE(w.BetutipusBiz->hasFocus());
    EXPECT_TRUE(w.OkBtn->isDefault());
    w.CBkeret->setChecked(false);
    w.MegseBtn->click();
    return w.result();
  });
  EXPECT_EQ(ceg(QStringLiteral("Keret megjelenitese")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Bizonylat sorok sorszamozasa")), kNincsTarolva);
}
