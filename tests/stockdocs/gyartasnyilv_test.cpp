// The production register on a company database: one row per document
// from its product row, the totals of both kinds, the filter through the
// product and the components, the restricted user, the reverse command,
// the refused delete and the list print's totals.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "stockdocs/gyartaskiallit.h"
#include "stockdocs/gyartaslistanyomt.h"
#include "stockdocs/gyartasnyilv.h"
#include "stockdocs/gyartasszures.h"
#include "tests/stockdocs/gyartasteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

class GyartasnyilvTeszt : public GyartasTeszt {
 protected:
  void SetUp() override {
    GyartasTeszt::SetUp();
    TGyartas g = Uj(QStringLiteral("G"), kosar, 7);
    ASSERT_TRUE(Mentes(g)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    osszeszereles = g.MentettID;
    TGyartas y = Uj(QStringLiteral("Y"), kosar, 3);
    ASSERT_TRUE(Mentes(y)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    szetszereles = y.MentettID;
    szuro = std::make_unique<TGyartasSzuresForm>();
  }
  void TearDown() override {
    szuro.reset();
    RiportElonezet() = {};
    GyartasTeszt::TearDown();
  }
  std::unique_ptr<TGyartasnyilvForm> nyitas() {
    auto ablak = std::make_unique<TGyartasnyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }
  static QStringList idk(TGyartasnyilvForm& n) {
    n.GenerateQuery();
    return oszlop(n, QStringLiteral("ID"));
  }
  static double netto(int id) {
    return Ertek(QStringLiteral("select netto from gyartasbizonylat where id = ?"), {id}).toDouble();
  }
  // The texts of the list print and those of its totals.
  static std::pair<QStringList, QStringList> listaNyomtatas(TGyartasnyilvForm& n) {
    RiportDokumentum dokumentum;
    RiportElonezet() = [&dokumentum](Riport& r, int) {
      dokumentum = r.Generalas();
      return false;
    };
    TGyartaslistanyomtForm ablak(&n, &n);
    ablak.Jog = QStringLiteral("GYARTASBIZONYLAT_LISTANYOMTATAS");
    ablak.show();
    ablak.RendbenActExecute();
    QStringList szoveg, osszegek;
    for (const RiportOldal& o : dokumentum.oldalak)
      for (const RajzoltElem& e : o.elemek) {
        szoveg << e.szoveg;
        if (e.elemNev.startsWith(QLatin1String("Osszesen")))
          osszegek << e.szoveg;
      }
    return {szoveg, osszegek};
  }

  int osszeszereles = 0, szetszereles = 0;
  std::unique_ptr<TGyartasSzuresForm> szuro;
};

// Over both kinds the disassembly counts against the assembly, in the
// footer and in the list print; one kind lists and adds that kind only.
TEST_F(GyartasnyilvTeszt, TotalsOfBothKindsAndOfOneKind) {
  auto n = nyitas();
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Gyártási bizonylatok áttekintése (2 bizonylat)"));
  EXPECT_EQ(oszlop(*n, QStringLiteral("CALCTIPUS")),
            (QStringList{QStringLiteral("Összeszerelés"), QStringLiteral("Szétszerelés")}));
  EXPECT_DOUBLE_EQ(n->OsszMennyiseg, 4);
  EXPECT_EQ(n->OsszMee, QStringLiteral("db"));
  const double kulonbseg = netto(osszeszereles) - netto(szetszereles);
  EXPECT_DOUBLE_EQ(n->OsszNetto, kulonbseg);
  EXPECT_EQ(n->Lablec(QStringLiteral("MENNYISEG")), SzamFormazas(4, 2));
  const auto [szoveg, osszegek] = listaNyomtatas(*n);
  EXPECT_TRUE(szoveg.contains(QStringLiteral("Gyártási bizonylatok listája")));
  EXPECT_TRUE(szoveg.contains(QStringLiteral("( 2 bizonylat )")));
  EXPECT_TRUE(osszegek.contains(SzamFormazas(4, 2))) << osszegek.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(osszegek.contains(SzamFormazas(kulonbseg, 0)));

  szuro->tipus->setCurrentIndex(0);
  EXPECT_EQ(idk(*n), QStringList{QString::number(osszeszereles)});
  EXPECT_DOUBLE_EQ(n->OsszMennyiseg, 7);
  EXPECT_DOUBLE_EQ(n->OsszNetto, netto(osszeszereles));
  EXPECT_TRUE(n->SzuroFeltetelek.join(QLatin1Char(' ')).contains(QStringLiteral("tipus szerint: Összeszerelések")))
      << n->SzuroFeltetelek.join(QLatin1Char('|')).toStdString();

  // Different units: no quantity total, neither in the print.
  szuro->tipus->setCurrentIndex(2);
  Sql(MainConnection, QStringLiteral("update biztetel set mee = 'kg' where fejtipus = 'Y' and termekid = ") +
                          QString::number(kosar));
  n->GenerateQuery();
  EXPECT_TRUE(n->OsszMee.isEmpty());
  EXPECT_FALSE(listaNyomtatas(*n).second.contains(SzamFormazas(4, 2)));
}

// A component condition searches the kinds chosen; a user limited to a
// warehouse sees the documents with the product row or a component row
// there.
TEST_F(GyartasnyilvTeszt, ComponentFilterAndTheUsersWarehouses) {
  auto n = nyitas();
  const QStringList mind{QString::number(osszeszereles), QString::number(szetszereles)};
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->osszetevonev, korte, QStringLiteral("Körte"));
  EXPECT_EQ(idk(*n), mind);
  szuro->tipus->setCurrentIndex(1);
  EXPECT_EQ(idk(*n), QStringList{QString::number(szetszereles)});
  TSzuresAblakKeret::TorzsbolValasztas(*szuro->osszetevonev, kosar, QStringLiteral("Gyümölcskosár"));
  EXPECT_TRUE(idk(*n).isEmpty()) << "the product row is no component";

  szuro->SzuresTorlese();
  const std::pair<const char*, QStringList> esetek[] = {{"2", mind}, {"3", {}}, {"1", mind}};
  Foablak().FelhasznaloID = 2;
  for (const auto& [raktarak, vart] : esetek) {
    RaktarKorlat(QString::fromLatin1(raktarak));
    EXPECT_EQ(idk(*n), vart) << raktarak;
  }
}

// The reverse of an assembly is a new disassembly copied from it, and the
// other way round.
TEST_F(GyartasnyilvTeszt, ReverseOpensTheOtherKind) {
  auto n = nyitas();
  TGyartas atadott;
  Ui().ablakok[QStringLiteral("TGyartasKiallitForm")] = [&atadott](QDialog* d) {
    atadott = static_cast<TGyartasKiallitForm*>(d)->Gyartas;
    return int(QDialog::Rejected);
  };
  for (const auto& [id, tipus] : {std::pair{osszeszereles, "Y"}, std::pair{szetszereles, "G"}}) {
    n->SorraAllas(id);
    n->ForditottAct->trigger();
    EXPECT_EQ(atadott.BizonylatID, 0);
    EXPECT_EQ(atadott.ForrasID, id);
    EXPECT_EQ(atadott.FejTipus, QString::fromLatin1(tipus));
  }
}

// Deleting the assembly whose product was sold since is refused where
// stock may not go negative; otherwise the document and its rows go.
TEST_F(GyartasnyilvTeszt, DeleteRefusedByNegativeStockOtherwiseRemovesTheRows) {
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", 901}, {"raktarid", fo}, {"termekid", kosar},
                                   {"termeknev", "Eladás"}, {"mee", "db"}, {"mennyiseg", 4}, {"keszletvaltozas", -4},
                                   {"afakod", 1}, {"datum", QDate::currentDate()}});
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  auto n = nyitas();
  n->SorraAllas(osszeszereles);
  Ui().valaszok.push_back(QMessageBox::Yes);
  n->Torles();
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!"));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from gyartasbizonylat")), 2);

  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0"));
  Ui().valaszok.push_back(QMessageBox::Yes);
  n->Torles();
  EXPECT_EQ(oszlop(*n, QStringLiteral("ID")), QStringList{QString::number(szetszereles)});
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'G' and fejid = ?"), {osszeszereles}), 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = 'G' and fejid = ?"), {osszeszereles}), 0);
}
