// Exchange rates on a seeded company with "EUR" and "USD" (the default
// foreign currency): the panel, the new-rate button of the issuing windows
// and the central bank's table downloaded from a loopback peer.
#include <QComboBox>
#include <QCheckBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/mnbarfolyam.h"
#include "app/szotar.h"
#include "masterdata/torzsarfolyam.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsmnbletoltes.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/registry/registry.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/torzsszerkeszto.h"
#include "tests/szolgaltatasok/httpszerver.h"
#include "tests/szolgaltatasok/mnboldal.h"

namespace {

const QString kMarVan = QStringLiteral("A megadott dátummal ehhez a pénznemhez már rendelt árfolyamot!");
const QDate kNap(2024, 1, 2);

}  // namespace

class ArfolyamTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, alapertelmezett) values ('USD', 'T'), ('EUR', null)"));
    Sor(QStringLiteral("ARFOLYAM"), {{QStringLiteral("DEVIZANEM"), QStringLiteral("EUR")},
                                     {QStringLiteral("DATUM"), kNap.startOfDay()},
                                     {QStringLiteral("ERTEK"), 380.5}});
    TorzsSzolgaltatasokTelepitese(MNBArfolyamokLetoltese, SzotarSzerkesztes);
  }
  void TearDown() override {
    TorzsSzolgaltatasok() = {};
    CegTeszt::TearDown();
  }
  int arfolyamok() { return SqlSzam(MainConnection, QStringLiteral("select count(*) from arfolyam")); }
  // The editor opened by the new-rate contract, saved as it was proposed.
  void szerkesztoMentese(const QString& vartDeviza) {
    Ui().ablakok[QStringLiteral("TTorzsModForm")] = [vartDeviza](QDialog* d) {
      auto* ablak = static_cast<TTorzsModForm*>(d);
      auto* p = TorzsPanel<TArfolyamPanel>(*ablak);
      EXPECT_EQ(p->DBArfolyamDevizanem->currentText(), vartDeviza);
      EXPECT_EQ(ablak->windowTitle(), QStringLiteral("Új árfolyam rögzítése"));
      return ablak->MentesActExecute() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
  }
};

// A new rate proposes the default foreign currency and today; a second rate
// for one currency and day, or no rate, is refused and writes nothing.
TEST_F(ArfolyamTeszt, PanelChecks) {
  auto ablak = TorzsSzerkeszto(QStringLiteral("Arfolyam"), QStringLiteral("Árfolyam"), 0);
  auto* p = TorzsPanel<TArfolyamPanel>(*ablak);
  EXPECT_EQ(p->DBArfolyamDevizanem->count(), 2);
  EXPECT_EQ(p->DBArfolyamDevizanem->currentText(), QStringLiteral("USD"));
  EXPECT_EQ(p->DBArfolyamDatum->date(), QDate::currentDate());
  EXPECT_EQ(p->DBArfolyamDatum->maximumDate(), QDate::currentDate());
  EXPECT_EQ(p->DBArfolyamDatum->displayFormat(), QStringLiteral("yyyy.MM.dd."));
  struct Eset {
    QString deviza;
    double ertek;
    QString uzenet;
  };
  const Eset esetek[] = {
      {QStringLiteral("EUR"), 0, QStringLiteral("Kérem, adja meg az árfolyamot!")},
      {QStringLiteral("EUR"), 390, kMarVan},
      {QStringLiteral("USD"), 345.1234, {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    Ui().torles();
    p->DBArfolyamDatum->setDate(kNap);
    p->DBArfolyamDevizanem->setCurrentText(e.deviza);
    p->EditArfolyam->setValue(e.ertek);
    const int elotte = arfolyamok();
    EXPECT_EQ(ablak->MentesActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(arfolyamok(), elotte + (e.uzenet.isEmpty() ? 1 : 0));
  }
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from arfolyam where devizanem='USD' and "
                                                   "datum='2024-01-02' and ertek=345.1234")),
            1);

  // The same day again on a modification of the other rate: refused too.
  Ui().torles();
  auto modositas = TorzsSzerkeszto(QStringLiteral("Arfolyam"), QStringLiteral("Árfolyam"), 1);
  TorzsPanel<TArfolyamPanel>(*modositas)->DBArfolyamDevizanem->setCurrentText(QStringLiteral("USD"));
  EXPECT_FALSE(modositas->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{kMarVan});
}

// The issuing windows' new-rate button: nothing opens for tomorrow; the
// editor takes the document's values, and OK hands the saved rate back;
// a refused second rate leaves the opener's rate alone.
TEST_F(ArfolyamTeszt, NewRateFromAnIssuingWindow) {
  const QDate ma = QDate::currentDate();
  double ertek = 391.5;
  EXPECT_FALSE(UjArfolyamRogzitese(ma.addDays(1), QStringLiteral("EUR"), ertek, ma));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árfolyamtörzsben jővőbeli dátumra nem rögzíthető árfolyam!")});
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  EXPECT_EQ(ertek, 391.5);

  Ui().torles();
  szerkesztoMentese(QStringLiteral("EUR"));
  EXPECT_TRUE(UjArfolyamRogzitese(ma, QStringLiteral("eur"), ertek, ma));
  EXPECT_EQ(ertek, 391.5);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from arfolyam where devizanem='EUR' and ertek=391.5")), 1);

  // The same day again: refused, Cancel, the opener keeps its rate.
  Ui().torles();
  Ui().ablakok[QStringLiteral("TTorzsModForm")] = [](QDialog* d) {
    auto* ablak = static_cast<TTorzsModForm*>(d);
    TorzsPanel<TArfolyamPanel>(*ablak)->EditArfolyam->setValue(500);
    EXPECT_FALSE(ablak->MentesActExecute());
    return int(QDialog::Rejected);
  };
  EXPECT_FALSE(UjArfolyamRogzitese(ma, QStringLiteral("EUR"), ertek, ma));
  EXPECT_EQ(Ui().szovegek(), QStringList{kMarVan});
  EXPECT_EQ(ertek, 391.5);

  // A currency that no longer exists falls back to the first one.
  Ui().torles();
  szerkesztoMentese(QStringLiteral("EUR"));
  double masik = 1.5;
  EXPECT_TRUE(UjArfolyamRogzitese(ma.addDays(-1), QStringLiteral("CHF"), masik, ma));
}

// Without a foreign currency the editor tells so and closes at once.
TEST_F(ArfolyamTeszt, EditorClosesWithoutForeignCurrency) {
  Sql(MainConnection, QStringLiteral("delete from devizanem where id<>1"));
  auto ablak = TorzsSzerkeszto(QStringLiteral("Arfolyam"), QStringLiteral("Árfolyam"), 0);
  for (int i = 0; i < 50 && ablak->isVisible(); ++i)
    QTest::qWait(10);
  EXPECT_FALSE(ablak->isVisible());
  EXPECT_EQ(ablak->result(), QDialog::Rejected);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Árfolyam rögzítése előtt vigyen fel legalább egy külföldi pénznemet!")});
}

// The download panel of the rate list: the bank's page from a loopback peer
// adds the missing rates and refreshes the list; only the home currency is
// refused before any request; a page without rates writes nothing and says so.
TEST_F(ArfolyamTeszt, DownloadPanelOfTheRateList) {
  TesztHTTPSzerver szerver;
  QTemporaryDir mappa;
  KisegitoProgramMappaBeallitas();
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("MNB"), szerver.Cim());
  RegistryIr(true, QStringLiteral("ArfolyamImport"), QStringLiteral("Mentés helye"), mappa.path());
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Árfolyam")));
  TArfolyamLetoltesPanel* panel = ablak.ArfolyamLetoltesPanel;
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->EvCombo->count(), 3);
  EXPECT_EQ(panel->EvCombo->currentText(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(ablak.TorzsQ->rowCount(), 1);

  szerver.Oldalak.insert(QStringLiteral("/arfolyam-tablazat"), QByteArray("<html>nincs táblázat</html>"));
  panel->MNBBtnClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árfolyam frissítés a letöltött táblázat alapján nem "
                                                        "lehetséges!\rA %1/arfolyam%2.htm fájl sérült, vagy formátuma "
                                                        "nem megfelelő!")
                                             .arg(mappa.path())
                                             .arg(QDate::currentDate().year())});
  EXPECT_EQ(arfolyamok(), 1);
  Ui().torles();

  szerver.Oldalak.insert(QStringLiteral("/arfolyam-tablazat"), QByteArray(MNBTesztOldal));
  panel->EvCombo->setCurrentText(QStringLiteral("2024"));
  panel->MNBBtnClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Az árfolyamok frissítése sikeresen befejeződött!")});
  EXPECT_EQ(arfolyamok(), 2);
  EXPECT_EQ(ablak.TorzsQ->rowCount(), 2);
  EXPECT_TRUE(szerver.Keresek.last().contains(QStringLiteral("datefrom=2024.01.01.")));

  // The automatic download at start-up is a user value of the company.
  panel->AutomatikusCB->click();
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("ArfolyamImport"),
                          QStringLiteral("Automatikus arfolyam frissites CEG") + QString::number(Foablak().CegID),
                          QString()),
            QStringLiteral("1"));

  Sql(MainConnection, QStringLiteral("delete from devizanem where id<>1"));
  Ui().torles();
  const qsizetype keresek = szerver.Keresek.size();
  panel->MNBBtnClick();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A Pénznemek törzsben egyetlen külföldi valutanem sem "
                                                        "található, így az árfolyamok frissítése nem lehetséges!")});
  EXPECT_EQ(szerver.Keresek.size(), keresek);

  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Pénznem")));
  EXPECT_FALSE(panel->isVisible());
}
