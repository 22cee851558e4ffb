// The issuing windows as a user reaches them: the main window's commands
// open a new payment request and a new certificate; an edited request opens
// with its data; the window saves through the finish panel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "sales/dijbekerokiallit.h"
#include "sales/tigkiallit.h"
#include "tests/sales/szolgteszt.h"

using SzolgKiallit = SzolgTeszt;

TEST_F(SzolgKiallit, MainWindowCommandsOpenNewDocuments) {
  TMainForm main;
  const struct {
    const char* parancs;
    const char* ablak;
    const char* cim;
  } esetek[] = {{"jdbekrksztse1", "TDijbekeroKiallitForm", "Új díjbekérő kiállítása"},
                {"jteljestsiigazols1", "TTigkiallitForm", "Új teljesítési igazolás rögzítése"}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.parancs);
    QAction* parancs = main.Menuk->Akcio(QString::fromLatin1(e.parancs));
    ASSERT_TRUE(parancs);
    EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
    bool futott = false;
    Ui().ablakok[QString::fromLatin1(e.ablak)] = [&](QDialog* d) {
      QCoreApplication::processEvents();
      futott = true;
      auto& a = *static_cast<TSzolgKiallitForm*>(d);
      EXPECT_EQ(a.windowTitle(), QString::fromUtf8(e.cim));
      EXPECT_EQ(a.DBKelt->date(), QDate::currentDate()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("1"));
      EXPECT_EQ(a.DBDevizanem->currentText(), QStringLiteral("HUF"));
      a.AzonnaliBezarasKert = true;
      a.reject();
      return a.result();
    };
    parancs->trigger();
    EXPECT_TRUE(futott);
  }
}

// An edited request opens with its data; saved through the finish panel
// it keeps its id and the window closes with it.
TEST_F(SzolgKiallit, EditedRequestOpensWithItsDataAndSaves) {
  Tarolt(DijbekeroFajta(), 21, {{"fizmodkod", 2}, {"esedekesseg", QDate::currentDate().addDays(-10)}}, {{1, 2}});
  SzolgZaroPanel() = [](const QString& hivo, const QString& opciok, TSzolgZarasValasztas&) {
    EXPECT_EQ(hivo, QStringLiteral("DijbekeroKiallitForm"));
    EXPECT_EQ(opciok, QStringLiteral("|MODOSITASMODE|"));
    return true;
  };
  Ui().ablakok[QStringLiteral("TDijbekeroKiallitForm")] = [](QDialog* d) {
    QCoreApplication::processEvents();
    auto& a = *static_cast<TDijbekeroKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Díjbekérő módosítása"));
    EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("21"));
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("készpénz"));
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Kft"));
    a.ActMentes->trigger();
    return a.result();
  };
  EXPECT_EQ(DijbekeroKiallitas(21, 21, QString(), QString()), 21);
  SzolgZaroPanel() = nullptr;
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from dijbekero where id = 21")).toInt(), 1);
}
