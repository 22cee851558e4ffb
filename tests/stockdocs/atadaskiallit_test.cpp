// The transfer window on the offscreen platform: the main window's command,
// a line through the line editor with the source locked after it, the
// preview of the working copy and the print of the stored transfer, the
// product register's start, and the register's commands in the main menu.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/report/riportoldal.h"
#include "stockdocs/atadaskiallit.h"
#include "stockdocs/atadasnyilv.h"
#include "stockdocs/atadasnyomt.h"
#include "tests/stockdocs/atadasteszt.h"

namespace {

const QString kAblak = QStringLiteral("TAtadasKiallitForm");
const QString kSzerkeszto = QStringLiteral("TBizonylatKiallitTetelForm");

// A line of the product (by its code, unless the editor has one) in the
// line editor.
int sorFelvetel(QDialog* d, const QString& kod, double mennyiseg, double ar) {
  auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
  if (!kod.isEmpty()) {
    f.DBTermekkod->setText(kod);
    f.TermekAdatokBeallitasa(0, QStringLiteral("TERMEKKOD"), false);
  }
  f.EditMennyiseg->setErtek(mennyiseg);
  emit f.EditMennyiseg->kilepes();
  f.EditOrigEgysegar->setErtek(ar);
  emit f.EditOrigEgysegar->kilepes();
  f.ActRendbenExecute();
  return f.result();
}

QString szovegek(Riport& r) {
  QStringList l;
  for (const RiportOldal& o : r.Generalas().oldalak)
    l << o.Szovegek();
  return l.join(QLatin1Char('|'));
}

}  // namespace

class AtadasAblak : public AtadasTeszt {
 protected:
  void SetUp() override {
    AtadasTeszt::SetUp();
    Keszlet(fo, alma, 10);
    Keszlet(bolt, korte, 10);
    AtadasokTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  void TearDown() override {
    for (const char* nev : {"AtadasKiallitForm", "AtadasnyilvForm"})
      NyilvMegnyitok().erase(QString::fromLatin1(nev));
    RiportElonezet() = {};
    AtadasTeszt::TearDown();
  }
  static int megse(QDialog* d) {
    Ui().valaszok.push_back(QMessageBox::Yes);
    d->reject();
    return d->result();
  }
  QStringList parancsok;
};

// The main window's commands are the transfer's; a new transfer takes a
// line through the line editor in the source warehouse, which is then
// locked while the target stays open; the preview shows the working copy
// view-only; the save closes the window and prints each line once.
TEST_F(AtadasAblak, WindowRecordsATransferThroughTheLineEditor) {
  EXPECT_EQ(parancsok, (QStringList{QStringLiteral("TobbRaktarMenu1"), QStringLiteral("TobbRaktarMenu2")}));
  const int ceg = Foablak().CegID;
  TMainForm main;
  main.CegID = ceg;
  NyomtatoTelepitve() = [] { return true; };
  int elonezetMod = -1;
  QString elonezet;
  RiportElonezet() = [&](Riport& r, int mod) {
    elonezetMod = mod;
    elonezet = szovegek(r);
    return false;
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TAtadasKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új átadás rögzítése"));
    EXPECT_EQ(a.SorszamFelirat->text(), QStringLiteral("1"));
    EXPECT_EQ(a.DBForrasRaktar->currentText(), QStringLiteral("Főraktár"));
    EXPECT_EQ(a.DBCelRaktar->currentText(), QString());
    EXPECT_TRUE(a.DBForrasRaktar->isEnabled());
    EXPECT_FALSE(a.PartnerTallozBtn->isVisible());
    EXPECT_FALSE(a.FelreteszBtn->isVisible());
    Ui().ablakok[kSzerkeszto] = [](QDialog* f) { return sorFelvetel(f, QStringLiteral("ALMA"), 3, 80); };
    a.ActUjTetel->trigger();
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_FALSE(a.DBForrasRaktar->isEnabled());
    EXPECT_EQ(Darab(QStringLiteral("select raktarid from tempatadasbiztetel")), fo);
    a.DBCelRaktar->setCurrentIndex(a.DBCelRaktar->findText(QStringLiteral("Bolt")));
    emit a.DBCelRaktar->activated(a.DBCelRaktar->currentIndex());
    a.PreviewBtn->click();
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.TetelSzam(), 1) << "the mirror rows stay out of the grid";
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempatadasbiztetel")), 1);
    Ui().valaszok.push_back(QMessageBox::No);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("TobbRaktarMenu1")));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(elonezetMod, 1);
  EXPECT_TRUE(elonezet.contains(QStringLiteral("RAKTÁRAK KÖZÖTTI ÁTADÁS"))) << elonezet.toStdString();
  EXPECT_TRUE(elonezet.contains(QStringLiteral("Bevételező raktár:|Bolt")));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'W' and fejid = 1")), 2);

  // The stored transfer prints its one line once, with the header's totals.
  TAtadasNyomtForm nyomtatas;
  RiportElonezet() = [](Riport&, int) { return true; };
  ASSERT_TRUE(nyomtatas.Nyomtatas(1, true, 0, QStringLiteral("atadas"), QStringLiteral("biztetel")));
  const QString nyomat = szovegek(*nyomtatas.ppReport1());
  EXPECT_EQ(nyomat.count(QStringLiteral("Alma")), 1) << nyomat.toStdString();
  EXPECT_TRUE(nyomat.contains(QStringLiteral("Árukiadó raktár:")) && nyomat.contains(QStringLiteral("|Főraktár|")))
      << nyomat.toStdString();
  EXPECT_TRUE(nyomat.contains(QStringLiteral("Összesen:")));

  // Without prices every amount shows "-" and there is no total.
  Beallitas(QStringLiteral("Ár nyomtatása átadásnál"), QStringLiteral("0"));
  ASSERT_TRUE(nyomtatas.Nyomtatas(1, true, 0, QStringLiteral("atadas"), QStringLiteral("biztetel")));
  EXPECT_FALSE(szovegek(*nyomtatas.ppReport1()).contains(QStringLiteral("Összesen:")));
  // A deleted transfer gives the warning and no document.
  Ui().torles();
  EXPECT_FALSE(nyomtatas.Nyomtatas(99, true, 0, QStringLiteral("atadas"), QStringLiteral("biztetel")));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt az átadást egy másik felhasználó törölte a rendszerből!")});
}

// Started from the product register: the register's warehouse is the
// source and the line editor opens with the product.
TEST_F(AtadasAblak, ProductRegisterStartTakesItsWarehouseAndProduct) {
  QString termek;
  Ui().ablakok[kSzerkeszto] = [&termek](QDialog* f) {
    termek = static_cast<TBizonylatKiallitTetelForm*>(f)->DBTermeknev->text();
    return sorFelvetel(f, QString(), 2, 50);
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TAtadasKiallitForm*>(d);
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.TetelSzam() == 1; }));
    EXPECT_EQ(a.DBForrasRaktar->currentText(), QStringLiteral("Bolt"));
    return megse(d);
  };
  TNyilvMegnyitas sor;
  sor.TermekID = korte;
  sor.RaktarID = bolt;
  ASSERT_EQ(NyilvMegnyitok().count(QStringLiteral("AtadasKiallitForm")), 1u);
  EXPECT_FALSE(NyilvMegnyitok()[QStringLiteral("AtadasKiallitForm")](sor));
  EXPECT_EQ(termek, QStringLiteral("Körte"));
}
