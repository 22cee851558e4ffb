// The counter-sale window on the offscreen platform: its openers, what it
// shows for a new sale and a cancellation, and Cancel.
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "common/szamok.h"
#include "documents/szamlatallozhivas.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "masterdata/termeknyilv.h"
#include "platform/db/lekerdezes.h"
#include "retail/blokkmemoszerkeszt.h"
#include "retail/boltieladasrogzit.h"
#include "tests/retail/boltieladasteszt.h"

namespace {

const QString kAblak = QStringLiteral("TBoltieladasRogzitForm");

}  // namespace

class BoltieladasAblak : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    BoltieladasRogzitesTelepitese([this](const QString& parancs, std::function<void()> munka) {
      parancsok << parancs;
      menu = std::move(munka);
    });
  }
  void TearDown() override {
    SzamlanyilvHivasok().BoltiEladas = nullptr;
    BoltieladasTeszt::TearDown();
  }
  QStringList parancsok;
  std::function<void()> menu;
};

// The main menu opens a new receipt sale: number, cash, the buyer line
// empty, no currency or languages, the save and the preview ready.
TEST_F(BoltieladasAblak, FomenuUjNyugtatNyit) {
  ASSERT_EQ(parancsok, QStringList{QStringLiteral("Ujnyugtaseladasmenu")});
  Ui().ablakok[kAblak] = [this](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_TRUE(a.Boltieladas.FoMenubol);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Nyugtás eladás rögzítése"));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("NYM%1/00001").arg(ev));
    EXPECT_EQ(a.DBFizmodkod->currentText(), QStringLiteral("készpénz"));
    EXPECT_EQ(a.DBFizmodkod->count(), 2);  // only the methods settling at once
    EXPECT_TRUE(a.RBSzamlaNem->isChecked());
    EXPECT_FALSE(a.DevizaPanel->isVisible());
    EXPECT_TRUE(a.DBUgyfelnev->text().isEmpty());
    EXPECT_EQ(a.LabelGyujtoinfo->text(), QStringLiteral("Pénztárgép gyűjtő: -"));
    EXPECT_TRUE(a.ActMentes->isEnabled());
    EXPECT_TRUE(a.ActElonezet->isEnabled());
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{kAblak});
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// The invoice register's cancellation of a simplified invoice: the lines
// negated and kept, the buyer and kind fixed, the focus on the save.
TEST_F(BoltieladasAblak, SzamlanyilvantartasErvenytelenites) {
  const int id = UjNyugta(kp, {{2, 1270}}, vevo);
  ASSERT_GT(id, 0);
  Sql(MainConnection, QStringLiteral("update szamla set tipusinfo = 'E'"));
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Egyszerűsített számla érvénytelenítése"));
    EXPECT_TRUE(a.RBSzamlaIgen->isChecked());
    EXPECT_FALSE(a.RBSzamlaIgen->isEnabled());
    EXPECT_FALSE(a.DBUgyfelnev->isEnabled());
    EXPECT_FALSE(a.ActUjTetel->isVisible());
    EXPECT_TRUE(a.DBUgyfelnev->text().startsWith(QStringLiteral("Minta Péter (1111 Budapest")));
    EXPECT_EQ(a.NagyBetusBrutto->text(), SzamFormazas(-2540, 0) + QStringLiteral(" Ft"));
    d->reject();
    return d->result();
  };
  ASSERT_TRUE(SzamlanyilvHivasok().BoltiEladas);
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_EQ(SzamlanyilvHivasok().BoltiEladas(id, BoltiStorno), 0);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy nem menti el az adatokat?")});
}

// Quick entry: quantity 3 and a product code left by Tab give one line of 3
// and the quantity returns to 1; a name left in the field adds nothing.
TEST_F(BoltieladasAblak, GyorsBevitelKodbolSort) {
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_TRUE(a.GBGyorsitoSav->isVisibleTo(&a));
    a.EditMennyiseg->setValue(3);
    a.KeresCombo->setCurrentIndex(1);
    a.EditKeres->setText(QStringLiteral("Csav"));
    a.EditKeresExit();
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_EQ(a.AktualisTetelErtek(QStringLiteral("MENNYISEG")).toDouble(), 3);
    EXPECT_EQ(a.EditMennyiseg->value(), 1);
    EXPECT_TRUE(a.EditKeres->text().isEmpty());
    EXPECT_EQ(a.NagyBetusBrutto->text(), SzamFormazas(3810, 0) + QStringLiteral(" Ft"));
    a.KeresCombo->setCurrentIndex(0);
    a.EditKeres->setText(QStringLiteral("Csavar"));
    a.EditKeresExit();
    EXPECT_TRUE(a.EditKeres->text().isEmpty());
    EXPECT_EQ(a.TetelSzam(), 1);
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The cashier's keys: quantity, Enter, then the name typed on: the first
// letter opens the product picker with it, the picker's Enter takes the
// product found, and the line has the quantity; no letter is lost.
TEST_F(BoltieladasAblak, GyorsBevitelMennyisegEnterNevre) {
  QString kezdoSzoveg;
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [&kezdoSzoveg](QDialog* d) {
    auto* nyilv = static_cast<TTermeknyilvForm*>(d);
    QCoreApplication::processEvents();
    kezdoSzoveg = nyilv->KeresoMezo->text();
    QTest::keyClicks(nyilv->KeresoMezo, QStringLiteral("sa"));
    QTest::keyClick(nyilv->KeresoMezo, Qt::Key_Return);
    return nyilv->result();
  };
  Ui().ablakok[kAblak] = [&kezdoSzoveg](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    QApplication::setActiveWindow(&a);
    a.EditMennyiseg->setFocus();
    a.EditMennyiseg->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(a.focusWidget(), a.EditKeres);
    QApplication::setActiveWindow(&a);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C"));
    EXPECT_EQ(kezdoSzoveg, QStringLiteral("C"));
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_EQ(a.AktualisTetelErtek(QStringLiteral("TERMEKNEV")).toString(), QStringLiteral("Csavar"));
    EXPECT_EQ(a.AktualisTetelErtek(QStringLiteral("MENNYISEG")).toDouble(), 3);
    EXPECT_EQ(a.EditMennyiseg->value(), 1);
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_EQ(Ui().megnyitottAblakok, (std::vector<QString>{kAblak, QStringLiteral("TTermeknyilvForm")}));
}

// The top comment: typing writes the header at once, Cancel puts the text
// back, OK keeps it; the line counter.
TEST_F(BoltieladasAblak, FelsoMegjegyzesSzerkesztoje) {
  Ui().ablakok[kAblak] = [](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    a.FejIras(QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("Régi"));
    for (const int eredmeny : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
      Ui().ablakok[QStringLiteral("TBlokkMemoSzerkesztForm")] = [&a, eredmeny](QDialog* m) {
        auto& e = *static_cast<TBlokkMemoSzerkesztForm*>(m);
        e.DBMemo1->clear();
        EXPECT_EQ(e.LabelSorokSzama->text(), QStringLiteral("Sorok száma: 0"));
        e.DBMemo1->setPlainText(QStringLiteral("Első\nMásodik"));
        EXPECT_EQ(e.LabelSorokSzama->text(), QStringLiteral("Sorok száma: 2"));
        EXPECT_EQ(a.FejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString(), QStringLiteral("Első\r\nMásodik"));
        return eredmeny;
      };
      a.MegjegyzesAct->trigger();
      EXPECT_EQ(a.FejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString(),
                eredmeny == QDialog::Accepted ? QStringLiteral("Első\r\nMásodik") : QStringLiteral("Régi"));
    }
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
}

// "Egyéb": the issue date of a receipt sale, both dates of a simplified
// invoice; the date dialog's dates go into the header and the number
// follows the year.
TEST_F(BoltieladasAblak, DatumMenukEsUjraszamozas) {
  const QDate tavaly(ev - 1, 6, 30);
  BoltieladasHivasok().Datumok = [&tavaly](const QString& mezo, QDate& kelt, QDate& teljesites) {
    kelt = tavaly;
    teljesites = mezo == QLatin1String("TELJESITES") ? tavaly.addDays(-2) : QDate();
    return true;
  };
  Ui().ablakok[kAblak] = [this, &tavaly](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    a.EgyebMenuPopup();
    EXPECT_TRUE(a.KelteMenu->isVisible());
    EXPECT_FALSE(a.TeljesitesMenu->isVisible());
    a.KelteMenu->trigger();
    EXPECT_EQ(a.FejErtek(QStringLiteral("KELT")).toDate(), tavaly);
    EXPECT_EQ(a.FejErtek(QStringLiteral("TELJESITES")).toDate(), tavaly);
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("NYM%1/00001").arg(ev - 1));
    a.FejIras(QStringLiteral("TIPUSINFO"), QStringLiteral("E"));
    a.EgyebMenuPopup();
    EXPECT_FALSE(a.KelteMenu->isVisible());
    EXPECT_TRUE(a.TeljesitesMenu->isVisible());
    a.TeljesitesMenu->trigger();
    EXPECT_EQ(a.FejErtek(QStringLiteral("TELJESITES")).toDate(), tavaly.addDays(-2));
    EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("E%1/00001").arg(ev - 1));
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  BoltieladasHivasok().Datumok = nullptr;
}

// "Számla beszámítása (pl. előleg)": only for a simplified invoice outside
// cancellation; without a buyer it refuses before the picker; the buyer's
// earlier simplified invoices come in negated, named in the top comment,
// and a comment the user typed stays on a further offset.
TEST_F(BoltieladasAblak, ElolegszamlaBeszamitasa) {
  const int elso = UjNyugta(kp, {{2, 1270}}, vevo);
  const int masodik = UjNyugta(kp, {{1, 635}}, vevo);
  ASSERT_GT(elso, 0);
  ASSERT_GT(masodik, 0);
  Sql(MainConnection, QStringLiteral("update szamla set tipusinfo = 'E'"));
  const auto szam = [](int id) { return Ertek(QStringLiteral("select szamlaszam from szamla where id = ?"), {id}).toString(); };
  std::vector<TSzamlaTallozasKeres> keresek;
  int valasztott = elso;
  SzamlaTallozasSzolgaltatas().SzamlaTallozas = [&](QWidget*, const TSzamlaTallozasKeres& k,
                                                    TSzamlaTallozasValasztas& v) {
    keresek.push_back(k);
    v.SzamlaID = valasztott;
    return true;
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    a.EgyebMenuPopup();
    EXPECT_FALSE(a.BeszamitasAct->isVisible());
    a.BeszamitasAct->trigger();
    a.FejIras(QStringLiteral("TIPUSINFO"), QStringLiteral("E"));
    a.EgyebMenuPopup();
    EXPECT_TRUE(a.BeszamitasAct->isVisible());
    Ui().torles();
    a.BeszamitasAct->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A funkció használata előtt válasszon ki egy vevőt!")});
    EXPECT_TRUE(keresek.empty());
    EXPECT_TRUE(BoltieladasUgyfelAdatokBeallitasa(a.Boltieladas, vevo, 0, false));
    a.BeszamitasAct->trigger();
    EXPECT_EQ(keresek.size(), 1u);
    if (!keresek.empty()) {
      EXPECT_EQ(keresek[0].Tipus, QStringLiteral("E"));
      EXPECT_EQ(keresek[0].UgyfelID, vevo);
    }
    EXPECT_EQ(a.TetelSzam(), 1);
    EXPECT_EQ(a.FejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString(),
              QStringLiteral("Előzmény számla: ") + szam(elso));
    a.FejIras(QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("Saját"));
    valasztott = masodik;
    a.BeszamitasAct->trigger();
    EXPECT_EQ(a.FejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString(), QStringLiteral("Saját"));
    EXPECT_EQ(a.Boltieladas.BeszamitottSzamlak,
              QLatin1Char('|') + szam(elso) + QLatin1Char('|') + szam(masodik) + QLatin1Char('|'));
    EXPECT_EQ(a.TetelSzam(), 2);
    EXPECT_EQ(a.NagyBetusBrutto->text(), SzamFormazas(-(2540 + 635), 0) + QStringLiteral(" Ft"));
    a.Boltieladas.KiallitasMod = BoltiStorno;
    a.EgyebMenuPopup();
    EXPECT_FALSE(a.BeszamitasAct->isVisible());
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  SzamlaTallozasSzolgaltatas() = TSzamlaTallozasSzolgaltatas();
}

// In series mode the stored sale's id goes only once the next sale has
// loaded: when the next loading fails, the window keeps the stored sale and
// a second save stores nothing again.
TEST_F(BoltieladasAblak, SorozatbanAKovetkezoBetolteseUtanUresedik) {
  int mentett = 0;
  // After the save, while the change calculator is open, the methods that
  // settle at once go: the next sale cannot load.
  Ui().ablakok[QStringLiteral("TVisszajaroForm")] = [this](QDialog*) {
    Sql(MainConnection, QStringLiteral("update fizmod set autokiegy = null"));
    return int(QDialog::Rejected);
  };
  Ui().ablakok[kAblak] = [this, &mentett](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    Tetel(csavar, 1, 1270);
    Ui().valaszok = {QMessageBox::No};
    a.ActMentesExecute();
    mentett = a.Boltieladas.MentettID;
    a.ActMentesExecute();
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_GT(mentett, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla")).toInt(), 1);
}

// In series mode the next sale starts ready: once the change calculator
// closes, the letters typed go to the search field, whose first letter opens
// the product picker with it.
TEST_F(BoltieladasAblak, SorozatbanAKovetkezoEladasAKeresoMezobenIndul) {
  Foablak().EnterNavigacio = true;
  QString kezdoSzoveg;
  Ui().ablakok[QStringLiteral("TVisszajaroForm")] = [](QDialog*) { return int(QDialog::Accepted); };
  Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = [&kezdoSzoveg](QDialog* d) {
    QCoreApplication::processEvents();
    kezdoSzoveg = static_cast<TTermeknyilvForm*>(d)->KeresoMezo->text();
    return int(QDialog::Rejected);
  };
  Ui().ablakok[kAblak] = [this](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    QApplication::setActiveWindow(&a);
    Tetel(csavar, 1, 1270);
    Ui().valaszok = {QMessageBox::No};
    QTest::mouseClick(a.MentesBtn, Qt::LeftButton);
    EXPECT_GT(Ertek(QStringLiteral("select count(*) from szamla")).toInt(), 0);
    EXPECT_EQ(a.TetelSzam(), 0) << "the next sale is empty";
    EXPECT_EQ(a.focusWidget(), a.EditKeres);
    QApplication::setActiveWindow(&a);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("C"));
    a.AzonnaliBezarasKert = true;
    d->reject();
    return d->result();
  };
  menu();
  EXPECT_EQ(kezdoSzoveg, QStringLiteral("C"));
}

// Typed into the search field in name mode: the first key opens the picker,
// the rest is typed there and Enter takes only a product that the text
// begins; a name, code or quantity that none begins adds nothing and warns.
// An Alt combination opens no picker.
TEST_F(BoltieladasAblak, GyorsKeresesCsakTalalatotAdHozza) {
  struct Eset {
    QString gepelt;  // empty: Alt+K
    int tetelek;
    QStringList uzenetek;
  };
  const QStringList nincs{QStringLiteral("Nincs ilyen termék!")};
  const Eset esetek[] = {{QStringLiteral("Kalapács"), 0, nincs},
                         {QStringLiteral("5990000000099"), 0, nincs},
                         {QStringLiteral("3"), 0, nincs},
                         {QString(), 0, {}},
                         {QStringLiteral("vill"), 1, {}}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.gepelt.toStdString());
    Ui().torles();
    Ui().ablakok[QStringLiteral("TTermeknyilvForm")] = ValasztobanGepeles(e.gepelt.mid(1));
    Ui().ablakok[kAblak] = [&e](QDialog* d) {
      auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
      QApplication::setActiveWindow(&a);
      a.EditKeres->setFocus();
      if (e.gepelt.isEmpty())
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::AltModifier);
      else
        Gepeles(nullptr, e.gepelt.left(1));
      QApplication::setActiveWindow(&a);
      EXPECT_EQ(QApplication::focusWidget(), a.EditKeres);
      QTest::keyClick(a.EditKeres, Qt::Key_Return);
      EXPECT_EQ(Ui().megnyitottAblakok.size(), e.gepelt.isEmpty() ? 1U : 2U);
      EXPECT_EQ(Ui().szovegek(), e.uzenetek);
      EXPECT_EQ(a.TetelSzam(), e.tetelek);
      if (e.tetelek > 0)
        EXPECT_EQ(a.AktualisTetelErtek(QStringLiteral("TERMEKNEV")).toString(), QStringLiteral("Villanykapcsoló"));
      EXPECT_TRUE(a.EditKeres->text().isEmpty());
      a.AzonnaliBezarasKert = true;
      d->reject();
      return d->result();
    };
    menu();
  }
}
