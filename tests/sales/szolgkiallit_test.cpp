// The issuing windows as a user reaches them: the main window's commands
// open a new payment request and a new certificate; an edited request opens
// with its data; the window saves through the finish panel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include <QHeaderView>
#include <QTableView>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "masterdata/partnernyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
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

// A picked partner offers the languages and currency of its newest document
// (the rate from the rate table), then the warning about its open payment
// request; the grid shows no customs code; a line of a product with a
// deposit fee brings its deposit-fee line.
TEST_F(SzolgKiallit, PickedPartnerOffersAndWarnsAndDepositFeesFollowTheLines) {
  Urites({QStringLiteral("nyelvek")});
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into nyelvek (id, megnevezes, sorrend) values (1, 'Magyar', 1), (2, 'Angol', 2)"));
  for (const auto& [kulcs, ertek] : {std::pair{"EU adomentes eszleles", "1"}, std::pair{"Betetdij szamolasa", "GONGYOLT"}})
    ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromLatin1(ertek)));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Vevo kintlevoseg ellenorzese"), QStringLiteral("1"));
  Tarolt(DijbekeroFajta(), 5, {{"devizanem", "EUR"}, {"nyelvelso", 2}, {"brutto", 100}, {"fizetendo", 100}});
  Sor(QStringLiteral("arfolyam"), {{"devizanem", "EUR"}, {"datum", QDate::currentDate()}, {"ertek", 400}});
  Sor(QStringLiteral("termek"), {{"megnevezes", "Betétdíj"}, {"mee", "db"}, {"afakod", 7}});
  const int betetdij = Ertek(QStringLiteral("select id from termek where megnevezes = 'Betétdíj'")).toInt();
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update termek set betetdij = 50 where id = 1"));
  Ui().ablakok[QStringLiteral("TPartnernyilvForm")] = [](QDialog* d) {
    auto* nyilv = static_cast<TPartnernyilvForm*>(d);
    for (int sor = 0; sor < nyilv->wwDBGrid1->model()->rowCount() && nyilv->AktualisID() != 1; ++sor)
      nyilv->wwDBGrid1->setCurrentIndex(nyilv->wwDBGrid1->model()->index(sor, 0));
    return int(QDialog::Accepted);
  };
  Ui().ablakok[QStringLiteral("TTorzsModForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  bool futott = false;
  Ui().ablakok[QStringLiteral("TDijbekeroKiallitForm")] = [&](QDialog* d) {
    QCoreApplication::processEvents();
    futott = true;
    auto& a = *static_cast<TDijbekeroKiallitForm*>(d);
    a.ActPartnerTalloz->trigger();
    EXPECT_EQ(a.FejErtek(QStringLiteral("UGYFELID")).toInt(), 1);
    EXPECT_EQ(a.NyelvCombo1->currentData().toInt(), 2);
    EXPECT_EQ(a.FejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("EUR"));
    EXPECT_DOUBLE_EQ(a.Arfolyam(), 400);
    const QString figyelmeztetes = Ui().szovegek().join(QLatin1Char('|'));
    EXPECT_TRUE(figyelmeztetes.contains(QStringLiteral("Rendezetlen díjbekérők sorszáma:\r5: 100")))
        << figyelmeztetes.toStdString();
    for (int i = 0; i < a.wwDBGrid1->model()->columnCount(); ++i)
      if (!a.wwDBGrid1->isColumnHidden(i))
        EXPECT_NE(a.wwDBGrid1->model()->headerData(i, Qt::Horizontal).toString(), QStringLiteral("Vtsz/Szj/Teszor"));
    a.TetelSzerkesztesUtan(true, false, MunkaTetel(DijbekeroFajta(), 1, 3, 1));
    EXPECT_EQ(a.TetelSzam(), 2);
    EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg from tempdijbekerotetel where termekid = ?"), {betetdij}).toDouble(),
              3);
    a.AzonnaliBezarasKert = true;
    a.reject();
    return a.result();
  };
  EXPECT_EQ(DijbekeroKiallitas(0, 0, QString(), QString()), 0);
  EXPECT_TRUE(futott);
}
