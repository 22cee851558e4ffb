// The invoicing page: the logo rules, the billing-mode refusal, the
// mappings of the lists and the two stores.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <optional>

#include "settings/szamlazaslap.h"
#include "tests/settings/lapteszt.h"

namespace {

// Drives the invoicing page through the settings window: a test puts values in the stores, opens
// the page, works its controls, saves, then compares the stored values, the LOGO rows and the
// messages shown. The fixture opens the page before each test, so a test that must prepare values
// first leaves it with Escape and opens it again. A successful save also leaves the page, so
// further edits need another opening, while a refused save keeps it open with its pending edits.
const QString kMeretHiba = QStringLiteral(
    "A LOGO mérete nem haladhatja meg a 640x480 pixel méretet!\rKérem, adjon meg egy másik képet!");

}  // namespace

class SzamlazasTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    // A fatal failure in SetUp makes the framework skip the test body, so no test runs without its
    // folder.
    ASSERT_TRUE(mappa.isValid());
    ablak->SzamlazasBeallBtnClick();
    // The pointer is taken once and used after later openings too, so the tests rely on the window
    // keeping the same page object.
    lap = ablak->SzamlazasPanel;
  }
  // Writes a one-colour BMP and returns its path. The size is part of the name, so different sizes
  // get separate files and a repeated size overwrites its own.
  QString kep(int w, int h) {
    const QString f = mappa.filePath(QStringLiteral("logo_%1x%2.bmp").arg(w).arg(h));
    QImage k(w, h, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before saving.
    k.fill(Qt::red);
    // EXPECT is used because ASSERT needs a function returning void.
    EXPECT_TRUE(k.save(f, "BMP"));
    return f;
  }
  void kepValasztas(const QString& fajl) {
    // The answer is queued before the click because the page asks for the file while handling it.
    Ui().fajlValaszok.push_back(fajl);
    lap->LogokepMegadasaBtnClick();
  }
  QTemporaryDir mappa;
  TSzamlazasLap* lap = nullptr;
};

// Pictures up to 640x480 are taken; larger ones and unreadable files are
// refused and change nothing. Only a new picture appends a LOGO row;
// clearing stores the flag and keeps the rows.
TEST_F(SzamlazasTeszt, LogoRules) {
  QFile rossz(mappa.filePath(QStringLiteral("rossz.jpg")));
  ASSERT_TRUE(rossz.open(QIODevice::WriteOnly));
  rossz.write("nem kep");
  rossz.close();
  struct Eset {
    QString fajl;
    QString uzenet;  // empty: taken
  };
  // The first two sizes break one limit each by a single pixel: 641 only the width, 640x481 only
  // the height. The accepted picture comes last, because once a logo is present VanLogo could no
  // longer show that a refusal left the page without one.
  const Eset esetek[] = {{kep(641, 480), kMeretHiba},
                         {kep(640, 481), kMeretHiba},
                         {rossz.fileName(), QStringLiteral("A kép betöltése nem sikerült!")},
                         {kep(100, 50), QString()}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fajl.toStdString());
    Ui().torles();
    kepValasztas(e.fajl);
    // No message means an empty list; a list holding one empty string would not compare equal.
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList{} : QStringList{e.uzenet});
    EXPECT_EQ(lap->VanLogo(), e.uzenet.isEmpty());
    EXPECT_EQ(lap->LogoModositva, e.uzenet.isEmpty());
  }
  // The largest picture is taken; the preview shows a part of it.
  Ui().torles();
  // Exactly on both limits, so this proves that they are inclusive. Unlike the 100x50 picture it
  // is taken with a notice.
  kepValasztas(kep(640, 480));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Az előkép ablakban csak a LOGO egy részlete látható, de természetesen a "
                                       "számlán majd a teljes kép látható lesz!")});
  const int elotte = sorok(QStringLiteral("LOGO"));
  ASSERT_TRUE(mentes());
  EXPECT_EQ(sorok(QStringLiteral("LOGO")), elotte + 1);
  EXPECT_EQ(ceg(QStringLiteral("LOGO megadva")), QStringLiteral("1"));
  {
    Lekerdezes q(MainConnection);
    // The highest ID is the row just appended. Its full 640x480 size shows that the stored picture
    // is not cut to the preview.
    q.Open(QStringLiteral("select LOGOKEP from LOGO order by ID desc limit 1"));
    QImage tarolt;
    ASSERT_TRUE(tarolt.loadFromData(q.Ertek(QStringLiteral("LOGOKEP")).toByteArray()));
    EXPECT_EQ(tarolt.size(), QSize(640, 480));
  }

  ablak->SzamlazasBeallBtnClick();
  EXPECT_TRUE(lap->VanLogo());
  // A logo loaded from the store counts as present but not modified, which is why the next save
  // adds no row.
  EXPECT_FALSE(lap->LogoModositva);
  ASSERT_TRUE(mentes());
  EXPECT_EQ(sorok(QStringLiteral("LOGO")), elotte + 1);

  ablak->SzamlazasBeallBtnClick();
  lap->LogoKepTorleseBtnClick();
  ASSERT_TRUE(mentes());
  EXPECT_EQ(ceg(QStringLiteral("LOGO megadva")), QStringLiteral("0"));
  EXPECT_EQ(sorok(QStringLiteral("LOGO")), elotte + 1);
  ablak->SzamlazasBeallBtnClick();
  // The row is still there, so the reopened page follows the stored flag and not the existence of
  // rows.
  EXPECT_FALSE(lap->VanLogo());
}

// A mode other than paper needs the tax-authority user or EDI invoicing:
// refused with focus on the mode, before anything (the new logo included) is
// written.
TEST_F(SzamlazasTeszt, ElectronicModeNeedsTheConnection) {
  // Picked before the loop, so the refused saves have a pending logo that they could wrongly
  // write.
  kepValasztas(kep(10, 10));
  const int elotte = sorok(QStringLiteral("LOGO"));
  struct Eset {
    const char* mod;
    const char* navUser;
    const char* edi;
    bool jo;
  };
  for (const Eset& e : {Eset{"ELECTRONIC", "", "0", false}, Eset{"MIXED-PAPER", "", "0", false},
                        Eset{"MIXED-ELECTRONIC", "", "1", true}, Eset{"ELECTRONIC", "user", "0", true}}) {
    SCOPED_TRACE(e.mod);
    // Both keys are removed so that no case inherits the previous one's values. The third case
    // turns EDI on while the page is already open and must succeed, so the value from the opening
    // is not enough.
    Sql(MainConnection, QStringLiteral("delete from BEALLITASOK where CIM in ('NAVONLINE-USER','EDI_SZAMLAZAS')"));
    if (*e.navUser)
      BeallitasIr(QStringLiteral("NAVONLINE-USER"), QString::fromLatin1(e.navUser));
    BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QString::fromLatin1(e.edi));
    // The two refusals leave the page open and the third case saves the logo picked at the start.
    // Only the fourth finds the page left, and needs a new opening and a new logo.
    if (ablak->AktualisLap() != lap) {
      ablak->SzamlazasBeallBtnClick();
      kepValasztas(kep(10, 10));
    }
    Ui().torles();
    lap->ComboSzamlazasiMod->setCurrentIndex(lap->ComboSzamlazasiMod->findData(QString::fromLatin1(e.mod)));
    EXPECT_TRUE(lap->EszamlaBeallBtn->isVisible());
    EXPECT_EQ(mentes(), e.jo);
    if (e.jo) {
      EXPECT_EQ(ceg(QStringLiteral("Szamlazasi mod")), QString::fromLatin1(e.mod));
      EXPECT_EQ(sorok(QStringLiteral("LOGO")), elotte + 1);
      // Empties the table so that the next successful case again goes from 0 rows to 1, matching
      // elotte + 1.
      Sql(MainConnection, QStringLiteral("delete from LOGO"));
      continue;
    }
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("Az elektronikus számlázáshoz kösse össze a programot a NAV-val a Beállítások \\ "
                                         "Céges címadatok \\ NAV bekötés menüpontban vagy a Számlázási mód mellett "
                                         "található fogaskerékre kattintva kapcsolja be az EDI e-számla funkciót!")});
    EXPECT_TRUE(lap->ComboSzamlazasiMod->hasFocus());
    EXPECT_EQ(sorok(QStringLiteral("LOGO")), elotte);
    EXPECT_EQ(ceg(QStringLiteral("Szamlazasi mod")), kNincsTarolva);
    EXPECT_EQ(ceg(QStringLiteral("LOGO megadva")), kNincsTarolva);
  }
}

// Stored words show their items (unknown ones the item named), hidden weight
// and volume boxes leave their keys, copies of 0 are refused, the six
// warnings go to the user hive and the pad-invoice menu follows its box.
TEST_F(SzamlazasTeszt, MappingsAndStores) {
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  struct Eset {
    const char* kulcs;
    // An empty stored value and a missing row differ: the first shows "Nincs meghatározva", the
    // second the payment deadline item.
    std::optional<QString> tarolt;  // none: no row
    QComboBox* TSzamlazasLap::*lista;
    const char* felirat;
  };
  const Eset esetek[] = {
      {"Teljesítés felajánlás dátuma", QString(), &TSzamlazasLap::ComboTeljesitesAlap, "Nincs meghatározva"},
      {"Teljesítés felajánlás dátuma", std::nullopt, &TSzamlazasLap::ComboTeljesitesAlap,
       "Teljesítés a fizetési határidő szerint"},
      {"Teljesítés felajánlás dátuma", QStringLiteral("X"), &TSzamlazasLap::ComboTeljesitesAlap, "Nincs meghatározva"},
      {"Szamlazasi mod", QStringLiteral("X"), &TSzamlazasLap::ComboSzamlazasiMod, "Papír alapú számlázás"},
      {"Számlán eredeti egységár feltüntetése", QStringLiteral("9"), &TSzamlazasLap::CBSzamlaEarCombo,
       "Kedvezményes nettó és bruttó ár"},
      {"Devizás számlán végösszeg forintban is", QStringLiteral("1"), &TSzamlazasLap::ComboSzamlaArfolyam,
       "Árfolyam, Ft-os ÁFA és végösszeg feltüntetése minden devizás számlán"},
      {"Devizás számlán végösszeg forintban is", QStringLiteral("2"), &TSzamlazasLap::ComboSzamlaArfolyam,
       "Árfolyam és Ft-os ÁFA összeg feltüntetése csak ÁFA-s devizás számlán"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.felirat);
    const QString kulcs = QString::fromUtf8(e.kulcs);
    // Several cases share a key, so the earlier row has to go, above all for the case that expects
    // none.
    Sql(MainConnection, QStringLiteral("delete from BEALLITASOK where CIM='") + kulcs + QLatin1Char('\''));
    if (e.tarolt)
      ASSERT_TRUE(BeallitasIr(kulcs, *e.tarolt));
    ablak->SzamlazasBeallBtnClick();
    EXPECT_EQ((lap->*e.lista)->currentText(), QString::fromUtf8(e.felirat));
    QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }

  BeallitasIr(QStringLiteral("Súly nyomtatása a számlán"), QStringLiteral("1"));
  // Switching the handling off hides both boxes. Only the weight key has a row, so the save can be
  // checked both for keeping a value and for not creating one.
  BeallitasIr(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva"));
  bool keziMenu = false;
  FoablakFrissitok().KeziSzamlaMenu = [&keziMenu](bool l) { keziMenu = l; };
  ablak->SzamlazasBeallBtnClick();
  EXPECT_FALSE(lap->CBSulySzamla->isVisible());
  EXPECT_FALSE(lap->CBTerfogatSzamla->isVisible());
  EXPECT_EQ(lap->NyelvCombo1->currentText(), QStringLiteral("Magyar"));
  // An empty field counts as fewer than one copy and is refused like 0.
  lap->EditSzamlaPeldany->clear();
  EXPECT_FALSE(mentes());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számlát legalább 1 példányban szükséges kiállítani!")});
  EXPECT_TRUE(lap->EditSzamlaPeldany->hasFocus());
  EXPECT_EQ(ceg(QStringLiteral("Számla példányszáma")), kNincsTarolva);
  lap->EditSzamlaPeldany->setText(QStringLiteral("3"));
  lap->CBKeziSzamla->setChecked(true);
  lap->findChild<QCheckBox*>(QStringLiteral("CBVisszajaro"))->setChecked(false);
  // With no item selected the second language is saved as 1.
  lap->NyelvCombo2->setCurrentIndex(-1);
  ASSERT_TRUE(mentes());
  EXPECT_TRUE(keziMenu);
  EXPECT_EQ(ceg(QStringLiteral("Számla példányszáma")), QStringLiteral("3"));
  EXPECT_EQ(ceg(QStringLiteral("Másodlagos nyelv")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Súly nyomtatása a számlán")), QStringLiteral("1"));
  EXPECT_EQ(ceg(QStringLiteral("Térfogat nyomtatása a számlán")), kNincsTarolva);
  EXPECT_EQ(felhasznaloi(QStringLiteral("Visszajáró számítása")), QStringLiteral("0"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Vevo kintlevoseg ellenorzese")), QStringLiteral("0"));
  // The value must be missing from the company store, which proves it went to the user's store
  // alone.
  EXPECT_EQ(ceg(QStringLiteral("Visszajáró számítása")), kNincsTarolva);
}

// A user with the handling right only changes the workstation group; the
// company values are written back as loaded. The pads button opens the
// invoice pads when installed.
TEST_F(SzamlazasTeszt, HandlingRightOnlyAndPadsButton) {
  QTest::keyClick(ablak.get(), Qt::Key_Escape);
  Foablak().FelhasznaloID = 2;
  // The row has to exist before the page opens, since the groups are already disabled right after
  // the opening.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (") +
                              QString::number(Foablak().CegID) + QStringLiteral(", 2, 'BEALLIT_SZAMLAZAS')"));
  BeallitasIr(QStringLiteral("Számla példányszáma"), QStringLiteral("4"));
  ablak->SzamlazasBeallBtnClick();
  ASSERT_EQ(ablak->AktualisLap(), lap);
  EXPECT_FALSE(lap->SzamlazasCsoport->isEnabled());
  EXPECT_FALSE(lap->LogoCsoport->isEnabled());
  EXPECT_TRUE(lap->GepCsoport->isEnabled());
  EXPECT_FALSE(lap->SzamlatombBtn->isEnabled());
  lap->findChild<QCheckBox*>(QStringLiteral("CBKpforgalom"))->setChecked(false);
  ASSERT_TRUE(mentes());
  // The disabled group is still part of the save, so the 4 loaded from the store has to survive
  // it.
  EXPECT_EQ(ceg(QStringLiteral("Számla példányszáma")), QStringLiteral("4"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Készpénzfizetés limit figyelése")), QStringLiteral("0"));

  QString tipus;
  FoablakAblakok().BizonylattombKezeles = [&tipus](const QString& t) { tipus = t; };
  Foablak().FelhasznaloID = 1;
  ablak->SzamlazasBeallBtnClick();
  // A disabled button ignores click(), so this is asserted first; otherwise tipus would just stay
  // empty.
  ASSERT_TRUE(lap->SzamlatombBtn->isEnabled());
  lap->SzamlatombBtn->click();
  EXPECT_EQ(tipus, QStringLiteral("S"));
}
