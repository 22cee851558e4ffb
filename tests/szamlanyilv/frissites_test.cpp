// The reporting step of the register's refresh against the loopback sFTP
// peer: a due poll clears its mark first, runs once, and resends the
// undelivered EDI invoices only where EDI invoicing is on.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "invoices/szamlanyilv.h"
#include "taxauthority/navunit.h"
#include "tests/edi/editesztkornyezet.h"

class SzamlanyilvFrissitesTeszt : public EdiTeszt {
 protected:
  void TearDown() override {
    TSzamlanyilvForm::NavInfoFrissites() = nullptr;
    EdiTeszt::TearDown();
  }
};

TEST_F(SzamlanyilvFrissitesTeszt, DuePollRunsOnceAndResendsEdiInvoices) {
  // Only a company that reports online ever has its poll marked due.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("NAVONLINE-USER"),
                          CegTitokElrejtes(QStringLiteral("NAVONLINE-USER"), QStringLiteral("teszt01")).ertek));
  const int elso = Szamla({});
  TNavUnit nav;
  int infoFrissitesek = 0;
  TSzamlanyilvForm::NavInfoFrissites() = [&] {
    // The mark is gone before the reporting work.
    EXPECT_EQ(nav.NavStatusTimerTag, 0);
    EXPECT_FALSE(nav.NavStatusTimer->isActive());
    ++infoFrissitesek;
  };
  nav.NavStatusTimerTag = 1;
  nav.NavStatusTimer->start();
  TSzamlanyilvForm ablak;
  ablak.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(ablak.SorDarab(), 1);
  EXPECT_EQ(infoFrissitesek, 1);
  EXPECT_EQ(nav.NavStatusTimerTag, 0);
  EXPECT_FALSE(nav.NavStatusTimer->isActive());
  EXPECT_TRUE(ablak.isEnabled());
  ASSERT_EQ(peer.Fajlok(), QStringList{"INV_A2024_00012.zip"});
  EXPECT_EQ(Kikuldve(elso), QStringLiteral("T"));
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  // Without a due poll a refresh builds the list only.
  QFile::remove(peer.Gyoker() + QStringLiteral("/INV_A2024_00012.zip"));
  EdiSzamla masodik;
  masodik.szam = QStringLiteral("A2024/00013");
  const int masodikId = Szamla(masodik);
  ablak.FrissitAct->trigger();
  EXPECT_EQ(ablak.SorDarab(), 2);
  EXPECT_EQ(infoFrissitesek, 1);
  EXPECT_EQ(peer.Fajlok(), QStringList());

  // A due poll with EDI invoicing off clears the mark and sends nothing.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")));
  nav.NavStatusTimerTag = 1;
  ablak.FrissitAct->trigger();
  EXPECT_EQ(infoFrissitesek, 2);
  EXPECT_EQ(nav.NavStatusTimerTag, 0);
  EXPECT_EQ(peer.Fajlok(), QStringList());
  EXPECT_EQ(Kikuldve(masodikId), QStringLiteral("NULL"));

  // With it on again the next due poll delivers the waiting invoice.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("1")));
  nav.NavStatusTimerTag = 1;
  ablak.FrissitAct->trigger();
  EXPECT_EQ(peer.Fajlok(), QStringList{"INV_A2024_00013.zip"});
}
