// The delivery-note window on the offscreen platform: its openers, the
// header it shows, a saved note closing it, and Cancel.
#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "documents/szamlatetel.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "sales/szallitolevelkiallit.h"
#include "tests/sales/szallitolevelteszt.h"

namespace {

const QString kAblak = QStringLiteral("TSzallitolevelKiallitForm");
const QString kMegse = QStringLiteral("Biztos benne, hogy nem menti el az adatokat?");

}  // namespace

class SzallitolevelAblak : public SzallitolevelTeszt {
 protected:
  void SetUp() override {
    SzallitolevelTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    SzallitolevelKiallitasTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  void TearDown() override {
    NyilvMegnyitok().erase(QStringLiteral("SzallitolevelKiallitForm"));
    SzamlanyilvHivasok().SzallitolevelSzamlabol = nullptr;
    SzallitolevelTeszt::TearDown();
  }
  QStringList parancsok;
};

// The main window's command opens an empty new note with the pad's number
// shown; Cancel asks first and stores nothing.
TEST_F(SzallitolevelAblak, MainWindowCommandOpensANewNote) {
  EXPECT_EQ(parancsok, QStringList{QStringLiteral("jszlltlevlkilltsa1")});
  TMainForm main;
  const QAction* parancs = main.Menuk->Akcio(QStringLiteral("jszlltlevlkilltsa1"));
  ASSERT_TRUE(parancs);
  EXPECT_TRUE(parancs->isEnabled());
  Ui().ablakok[kAblak] = [this](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_EQ(a.AblakFejFelirat->text(), QStringLiteral("Új szállítólevél kiállítása"));
    EXPECT_EQ(a.DBBizonylatszam->text(), QStringLiteral("SZ%1/00001").arg(ev));
    EXPECT_EQ(a.DBKelt->date(), QDate::currentDate());
    EXPECT_FALSE(a.TombKivalLabel->isVisible());
    EXPECT_TRUE(a.DBKiallitoadatok->toPlainText().contains(QStringLiteral("1011 Budapest")));
    Ui().valaszok.push_back(QMessageBox::Yes);
    d->reject();
    return d->result();
  };
  EXPECT_TRUE(FoParancsFuttatas(QStringLiteral("jszlltlevlkilltsa1")));
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kMegse});
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 0);
}

// From the product register the first line opens at once with the product;
// the invoice register's command makes a note of the invoice; saving
// closes the window with the stored note.
TEST_F(SzallitolevelAblak, RegistersOpenTheWindowAndSavingClosesIt) {
  Ui().ablakok[QStringLiteral("TBizonylatKiallitTetelForm")] = [](QDialog* d) {
    auto& f = *static_cast<TBizonylatKiallitTetelForm*>(d);
    f.EditMennyiseg->setErtek(2);
    emit f.EditMennyiseg->kilepes();
    f.ActRendbenExecute();
    return f.result();
  };
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.TetelSzam() == 1; })) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    a.MentesBtn->click();
    return a.result();
  };
  TNyilvMegnyitas sor;
  sor.TermekID = korte;
  ASSERT_EQ(NyilvMegnyitok().count(QStringLiteral("SzallitolevelKiallitForm")), 1u);
  EXPECT_TRUE(NyilvMegnyitok()[QStringLiteral("SzallitolevelKiallitForm")](sor))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select keszletvaltozas from biztetel where fejtipus = 'Z' and termekid = ?"),
                         {korte})
                       .toDouble(),
                   -2);

  ASSERT_TRUE(SzamlanyilvHivasok().SzallitolevelSzamlabol);
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA/9"}, {"ugyfelid", vevo}, {"ugyfelnev", "Vevő Kft"},
                                 {"devizanem", "HUF"}, {"nyelvelso", 1}, {"nyelvmasod", 1}});
  const int szamla = Ertek(QStringLiteral("select id from szamla")).toInt();
  Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                                     "netto, afa, brutto, egysegarnetto, egysegarbrutto, afakod, keszletvaltozas, datum) values "
                                     "('S', %1, 1, %2, 'Alma', 'db', 1, 100, 27, 127, 100, 127, 1, 0, '2026-01-02')")
                          .arg(szamla)
                          .arg(alma));
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TSzallitolevelKiallitForm*>(d);
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Vevő Kft"));
    EXPECT_EQ(a.TetelSzam(), 1);
    a.MentesBtn->click();
    return a.result();
  };
  EXPECT_TRUE(SzamlanyilvHivasok().SzallitolevelSzamlabol(szamla)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla")), QStringLiteral("SZ%1/00002").arg(ev));
}
