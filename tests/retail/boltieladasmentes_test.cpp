// The counter sale's save command on the offscreen platform: the
// confirmation by the printer set-up with the receipt printed into a file
// port, the fiscal cash register on a pseudo-terminal, the next sale of
// the main menu's series, the change calculator, the preview, a
// modification's rights, an offset invoice opened from the register and
// saved, and a simplified invoice reported at once to the interface's
// stand-in.
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "common/mentesutaninyomtatas.h"
#include "documents/szamlatallozhivas.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "retail/blokknyomt.h"
#include "retail/boltieladasrogzit.h"
#include "taxauthority/navcomm.h"
#include "tests/nav/navpeer.h"
#include "tests/common/nyomtatonelkul.h"
#include "tests/retail/boltieladasteszt.h"
#include "tests/support/penztargeppeer.h"

namespace {

const QString kAblak = QStringLiteral("TBoltieladasRogzitForm");
const QString kElment = QStringLiteral("Biztos elmenti a bizonylatot?");
const QString kKinyomtat = QStringLiteral("Szeretné most kinyomtatni a bizonylatot?");
const QString kElmentNyomtat = QStringLiteral("Biztos elmenti és kinyomtatja a bizonylatot?");
const QString kNyomtatta = QStringLiteral("Kinyomtatta a pénztárgép a nyugtát?");
const QString kKezzel = QStringLiteral("Üsse be kézzel az eladást a pénztárgépbe (többféle ÁFA kulcs esetén "
                                       "ÁFA-gyűjtők szerint)!");
const QString kNemSikerult = QStringLiteral("A nyugta nyomtatása nem sikerült! ") + kKezzel;

}  // namespace

class BoltieladasMentesTeszt : public BoltieladasTeszt {
 protected:
  void SetUp() override {
    BoltieladasTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    ASSERT_TRUE(mappa.isValid());
    port = mappa.filePath(QStringLiteral("blokk.prn"));
    ASSERT_TRUE(QFile(port).open(QIODevice::WriteOnly));
    blokk("Üzemmód", QStringLiteral("Direkt"));
    blokk("Nyomtató port", port);
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("0"));
    PenztargepIdozites() = {};
    PenztargepIdozites().NyomtatasVarakozasMs = 0;
    BoltieladasRogzitesTelepitese([this](const QString&, std::function<void()> munka) { menu = std::move(munka); });
  }
  void TearDown() override {
    SzamlanyilvHivasok().BoltiEladas = nullptr;
    SzamlaTallozasSzolgaltatas() = TSzamlaTallozasSzolgaltatas();
    RiportElonezet() = {};
    PenztargepIdozites() = {};
    BoltieladasTeszt::TearDown();
  }
  static void blokk(const char* nev, const QString& ertek) {
    RegistryIr(true, QStringLiteral("Blokknyomtató"), QString::fromUtf8(nev), ertek);
  }
  static void penztargep(const QString& port) {
    RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("Tipus"), QStringLiteral("CASHBOX Base A240"));
    for (const auto& [nev, ertek] : {std::pair{"Port", port}, std::pair{"Lablec", QStringLiteral("Köszönjük!")},
                                     std::pair{"AFAgyujtotechnikaikodok",
                                               QStringLiteral("A:31\r\nB:32\r\nC:33\r\nD:34\r\nE:35")}})
      RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("CASHBOX BASE A240 ") + QLatin1String(nev), ertek);
  }
  // A line of the product by its code through the quick entry.
  static void csavarSor(TBoltieladasRogzitForm& a, double mennyiseg = 1) {
    a.EditMennyiseg->setValue(mennyiseg);
    a.KeresCombo->setCurrentIndex(1);
    a.EditKeres->setText(QStringLiteral("Csav"));
    a.EditKeresExit();
  }
  // Opens the window (from the main menu, or as a register does) and runs
  // the script in it; a window the script leaves open is cancelled. The
  // stored id the opener reads.
  int ablak(const std::function<void(TBoltieladasRogzitForm&)>& munka, bool fomenu = false) {
    Ui().ablakok[kAblak] = [&munka](QDialog* d) {
      auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
      munka(a);
      if (d->isVisible()) {
        a.AzonnaliBezarasKert = true;
        d->reject();
      }
      return d->result();
    };
    if (fomenu) {
      menu();
      return 0;
    }
    return BoltieladasRogzites(TBoltieladas());
  }
  int eladasok() { return Ertek(QStringLiteral("select count(*) from szamla")).toInt(); }
  QByteArray kimenet() const {
    QFile f(port);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir mappa;
  QString port;
  std::function<void()> menu;
};

// The question by the printer set-up and its answers: what is saved and
// whether the receipt printout reaches the printer's port.
TEST_F(BoltieladasMentesTeszt, MegerositesANyomtatoBeallitasaSzerint) {
  const struct {
    const char* nev;
    QString uzemmod;
    QString nyomtatasNelkul;
    QMessageBox::StandardButton valasz;
    QString kerdes;
    bool mentve;
    bool nyomtatva;
  } esetek[] = {
      {"igen nyomtat", QStringLiteral("Direkt"), QStringLiteral("1"), QMessageBox::Yes, kKinyomtat, true, true},
      {"nem csak ment", QStringLiteral("Direkt"), QStringLiteral("1"), QMessageBox::No, kKinyomtat, true, false},
      {"megse", QStringLiteral("Direkt"), QStringLiteral("1"), QMessageBox::Cancel, kKinyomtat, false, false},
      {"ment es nyomtat", QStringLiteral("Direkt"), QStringLiteral("0"), QMessageBox::Yes, kElmentNyomtat, true, true},
      {"ment es nyomtat nem", QStringLiteral("Direkt"), QStringLiteral("0"), QMessageBox::No, kElmentNyomtat, false,
       false},
      {"nyomtato nelkul", QString(), QStringLiteral("1"), QMessageBox::Yes, kElment, true, false},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    blokk("Üzemmód", e.uzemmod);
    Beallitas(QStringLiteral("Számla mentése nyomtatás nélkül"), e.nyomtatasNelkul);
    QFile(port).resize(0);
    Ui().torles();
    Ui().valaszok = {e.valasz};
    const int elotte = eladasok();
    const int id = ablak([&](TBoltieladasRogzitForm& a) {
      EXPECT_EQ(a.MentesBtn->text(), QStringLiteral("&Mentés"));
      csavarSor(a, 2);
      a.ActMentes->trigger();
      if (!e.mentve) {
        EXPECT_TRUE(a.isVisible());
        EXPECT_EQ(a.TetelSzam(), 1);
      }
    });
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{e.kerdes});
    EXPECT_EQ(eladasok(), elotte + (e.mentve ? 1 : 0));
    EXPECT_EQ(id > 0, e.mentve);
    EXPECT_EQ(kimenet().contains("Csavar"), e.nyomtatva);
    if (id > 0)
      EXPECT_EQ(Ertek(QStringLiteral("select peldanyszam from szamla where id = ?"), {id}).toInt() > 0, e.nyomtatva);
  }
}

// F10 and Enter save: the question without a receipt printer answers yes
// by its default button.
TEST_F(BoltieladasMentesTeszt, F10EsEnterMent) {
  blokk("Üzemmód", QString());
  const int elotte = eladasok();
  Ui().valaszok = {QMessageBox::NoButton};
  const int id = ablak([](TBoltieladasRogzitForm& a) {
    csavarSor(a);
    QTest::keyClick(&a, Qt::Key_F10);
  });
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kElment});
  EXPECT_GT(id, 0);
  EXPECT_EQ(eladasok(), elotte + 1);
}

// A graphic receipt printer on a workstation without a print queue, with or
// without "Számla mentése nyomtatás nélkül": the save command is "&Mentés",
// its question offers the preview, which shows the saved receipt; nothing
// reports a failed print.
TEST_F(BoltieladasMentesTeszt, GrafikusNyomtatoNyomtatasiSorNelkulElonezetetAjanl) {
  blokk("Üzemmód", QStringLiteral("Grafikus"));
  for (const char* nyomtatasNelkul : {"1", "0"}) {
    SCOPED_TRACE(nyomtatasNelkul);
    Beallitas(QStringLiteral("Számla mentése nyomtatás nélkül"), QString::fromLatin1(nyomtatasNelkul));
    TNyomtatoNelkul nyomtato;
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    const int id = ablak([](TBoltieladasRogzitForm& a) {
      EXPECT_EQ(a.MentesBtn->text(), QStringLiteral("&Mentés"));
      csavarSor(a);
      a.ActMentes->trigger();
    });
    EXPECT_GT(id, 0);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{MentesUtaniElonezetKerdes});
    EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(nyomtato.elonezetek.size(), 1);
    EXPECT_TRUE(nyomtato.elonezetek[0].contains(QStringLiteral("Csavar"))) << nyomtato.elonezetek[0].toStdString();
    EXPECT_TRUE(nyomtato.pdfek[0].contains(QStringLiteral("Csavar"))) << nyomtato.pdfek[0].toStdString();
  }
}

// "&Tovább": the working copy previewed in mode 2, saved and printed only
// on its OK; a printout that fails leaves the sale saved.
TEST_F(BoltieladasMentesTeszt, TovabbElonezetDontEsNyomtatasHibaja) {
  blokk("Üzemmód", QStringLiteral("Grafikus"));
  Beallitas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("0"));
  NyomtatoTelepitve() = [] { return true; };
  const QString pdf = mappa.filePath(QStringLiteral("blokk.pdf"));
  BlokkNyomtatoElott() = [&pdf](Riport& r) { r.Nyomtato.fajlba = pdf; };
  std::vector<int> modok;
  bool ok = false;
  RiportElonezet() = [&](Riport&, int mod) {
    modok.push_back(mod);
    return ok;
  };
  for (const bool valasz : {false, true}) {
    ok = valasz;
    Ui().torles();
    const int id = ablak([](TBoltieladasRogzitForm& a) {
      EXPECT_EQ(a.MentesBtn->text(), QStringLiteral("&Tovább"));
      EXPECT_FALSE(a.ActElonezet->isVisible());
      csavarSor(a);
      a.ActMentes->trigger();
    });
    EXPECT_EQ(id > 0, valasz);
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_EQ(QFile::exists(pdf), valasz);
  }
  EXPECT_EQ(modok, (std::vector<int>{2, 2}));
  EXPECT_EQ(eladasok(), 1);
  NyomtatoTelepitve() = {};
  BlokkNyomtatoElott() = {};

  blokk("Üzemmód", QStringLiteral("Direkt"));
  blokk("Nyomtató port", mappa.path());
  Beallitas(QStringLiteral("Számla mentése nyomtatás nélkül"), QStringLiteral("1"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  EXPECT_GT(ablak([](TBoltieladasRogzitForm& a) {
              csavarSor(a);
              a.ActMentes->trigger();
            }),
            0);
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral(
                                        "A bizonylat sikeresen el lett mentve, de a nyomtatás nem sikerült!\rAmennyiben "
                                        "elhárította a nyomtatást akadályozó problémát, úgy a bizonylatot bármikor "
                                        "utólag kinyomtathatja!"))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(eladasok(), 2);
}

// From the main menu with a cash register: the register decodes exactly the
// sale and its payment, the operator confirms, and the window shows the
// next empty sale with a new number; a "No", a register that cannot be
// reached or a sale the register cannot take each leave the sale saved and
// tell the operator to key it in.
TEST_F(BoltieladasMentesTeszt, PenztargepNyugtaEsKovetkezoEladas) {
  PenztargepPeer peer;
  penztargep(peer.Port());
  const struct {
    const char* nev;
    double mennyiseg;
    bool elerheto;
    std::vector<QMessageBox::StandardButton> valaszok;
    std::vector<QString> kerdesek;
    QStringList uzenetek;
  } esetek[] = {
      {"kinyomtatta", 2, true, {QMessageBox::Yes, QMessageBox::Yes}, {kElment, kNyomtatta}, {}},
      {"nem nyomtatta", 1, true, {QMessageBox::Yes, QMessageBox::No}, {kElment, kNyomtatta}, {kNemSikerult}},
      {"kapcsolat nelkul", -1, true,
       {QMessageBox::Yes, QMessageBox::Yes},
       {QStringLiteral("Szeretné rögzíteni ezt az eladást pénztárgép kapcsolat nélkül?"), kElment},
       {QStringLiteral("A pénztárgép nem engedi a mínuszos mennyiség megadását, a mennyiségnek mindig pozitív számnak "
                       "kell lennie!"),
        kKezzel}},
  };
  int sorszam = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    Ui().valaszok = {e.valaszok.begin(), e.valaszok.end()};
    const size_t parancsok = peer.Parancsok().size();
    ablak(
        [&](TBoltieladasRogzitForm& a) {
          csavarSor(a, e.mennyiseg);
          a.ActMentes->trigger();
          ++sorszam;
          EXPECT_TRUE(a.isVisible());
          EXPECT_EQ(a.TetelSzam(), 0);
          EXPECT_EQ(a.EditMennyiseg->value(), 1);
          EXPECT_EQ(a.Boltieladas.MentettID, 0);
          EXPECT_EQ(a.DBSzamlaszam->text(), QStringLiteral("NYM%1/%2").arg(ev).arg(sorszam + 1, 5, 10, QLatin1Char('0')));
        },
        true);
    EXPECT_EQ(Ui().kerdesek, e.kerdesek);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(eladasok(), sorszam);
    if (e.mennyiseg > 0) {
      ASSERT_TRUE(peer.Varakozas(parancsok + 1));
      const PenztargepPeer::Parancs& p = peer.Parancsok().back();
      ASSERT_EQ(p.tetelek.size(), 1u);
      EXPECT_EQ((QStringList{p.tetelek[0].nev, p.tetelek[0].ar, p.tetelek[0].mennyiseg}),
                (QStringList{QStringLiteral("(kg) Csavar"), QStringLiteral("1270"),
                             e.mennyiseg == 2 ? QStringLiteral("2") : QStringLiteral("1")}));
      EXPECT_EQ(p.fizetes, QStringLiteral("P"));
      EXPECT_EQ(p.osszeg, e.mennyiseg == 2 ? QStringLiteral("2540") : QStringLiteral("1270"));
    } else {
      EXPECT_EQ(peer.Parancsok().size(), parancsok);
    }
  }
  // A register that cannot be reached.
  penztargep(mappa.filePath(QStringLiteral("ttyUSB9")));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  const int id = ablak([](TBoltieladasRogzitForm& a) {
    csavarSor(a);
    a.ActMentes->trigger();
  });
  EXPECT_GT(id, 0);
  ASSERT_EQ(Ui().uzenetek.size(), 2u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A pénztárgép nem elérhető!")));
  EXPECT_EQ(Ui().uzenetek[1].szoveg, kNemSikerult);
}

// The change calculator: a new sale paid in cash settled at once, with the
// user's "Visszajáró számítása" on; not by card, not with it off, not for a
// modification. With a cash register "Előnézet" of a receipt sale only
// warns; otherwise it previews the working copy (mode 1) and saves nothing.
TEST_F(BoltieladasMentesTeszt, VisszajaroEsElonezet) {
  blokk("Üzemmód", QString());
  int visszajaro = 0;
  double fizetendo = 0;
  Ui().ablakok[QStringLiteral("TVisszajaroForm")] = [&](QDialog* d) {
    ++visszajaro;
    fizetendo = d->findChild<QDoubleSpinBox*>(QStringLiteral("Fizetendo"))->value();
    return int(QDialog::Accepted);
  };
  const struct {
    const char* nev;
    int fizmod;
    QString beallitas;
    int ablakok;
  } esetek[] = {{"keszpenz", kp, QStringLiteral("1"), 1},
                {"kartya", kartya, QStringLiteral("1"), 0},
                {"kikapcsolva", kp, QStringLiteral("0"), 0}};
  int utolso = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), e.beallitas);
    visszajaro = 0;
    Ui().valaszok = {QMessageBox::Yes};
    utolso = ablak([&](TBoltieladasRogzitForm& a) {
      a.DBFizmodkod->setCurrentIndex(a.DBFizmodkod->findData(e.fizmod));
      a.DBFizmodkodChange();
      csavarSor(a);
      a.ActMentes->trigger();
    });
    EXPECT_GT(utolso, 0);
    EXPECT_EQ(visszajaro, e.ablakok);
  }
  EXPECT_EQ(fizetendo, 1270);
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("1"));
  visszajaro = 0;
  Sql(MainConnection, QStringLiteral("update szamla set fizmodkod = 1"));
  Ui().valaszok = {QMessageBox::Yes};
  TBoltieladas modositas;
  modositas.BizonylatID = modositas.ForrasID = utolso;
  Ui().ablakok[kAblak] = [](QDialog* d) {
    static_cast<TBoltieladasRogzitForm*>(d)->ActMentes->trigger();
    return d->result();
  };
  EXPECT_EQ(BoltieladasRogzites(modositas), utolso);
  EXPECT_EQ(visszajaro, 0);

  penztargep(QStringLiteral("/dev/null"));
  blokk("Üzemmód", QStringLiteral("Grafikus"));
  NyomtatoTelepitve() = [] { return true; };
  std::vector<int> modok;
  RiportElonezet() = [&](Riport&, int mod) {
    modok.push_back(mod);
    return true;
  };
  Ui().torles();
  const int elotte = eladasok();
  ablak([](TBoltieladasRogzitForm& a) {
    EXPECT_TRUE(a.ActElonezet->isVisible());
    csavarSor(a);
    a.ActElonezet->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                   "Pénztárgépkapcsolat esetén a nyomtatási előkép funkció csak számla kiállítása "
                                   "esetén érhető el, mivel a nyugtát közvetlen a pénztárgép fogja nyomtatni és nem a "
                                   "blokknyomtató!")});
  });
  EXPECT_TRUE(modok.empty());
  RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("Tipus"), QString());
  ablak([](TBoltieladasRogzitForm& a) {
    csavarSor(a);
    a.ActElonezet->trigger();
  });
  EXPECT_EQ(modok, std::vector<int>{1});
  EXPECT_EQ(eladasok(), elotte);
  NyomtatoTelepitve() = {};
}

// A modification needs NYUGTA_MODOSIT and, for another user's sale,
// USER_OWNEDIT: a refusal saves nothing and keeps the window open.
TEST_F(BoltieladasMentesTeszt, ModositasJogai) {
  blokk("Üzemmód", QString());
  const int id = UjNyugta(kp, {{1, 1270}});
  ASSERT_GT(id, 0);
  Sql(MainConnection, QStringLiteral("update szamla set felhasznalonev = 'masik'"));
  const int felhasznalo = Foablak().FelhasznaloID;
  Foablak().FelhasznaloID = 2;
  const struct {
    const char* nev;
    QString tiltott;
    QString uzenet;
  } esetek[] = {
      {"modositas", QStringLiteral("NYUGTA_MODOSIT"), QString()},
      {"masik felhasznalo", QStringLiteral("USER_OWNEDIT"),
       QStringLiteral("Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!")},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values "
                                           "(%1, 2, '%2')")
                                .arg(Foablak().CegID)
                                .arg(e.tiltott));
    Ui().torles();
    TBoltieladas b;
    b.BizonylatID = b.ForrasID = id;
    Ui().ablakok[kAblak] = [](QDialog* d) {
      auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
      a.ActMentes->trigger();
      EXPECT_TRUE(a.isVisible());
      a.AzonnaliBezarasKert = true;
      d->reject();
      return d->result();
    };
    EXPECT_EQ(BoltieladasRogzites(b), 0);
    EXPECT_TRUE(Ui().kerdesek.empty());
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    if (!e.uzenet.isEmpty())
      EXPECT_EQ(Ui().uzenetek[0].szoveg, e.uzenet);
    EXPECT_EQ(Ertek(QStringLiteral("select buildno from szamla where id = ?"), {id}).toInt(), 0);
  }
  Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
  Foablak().FelhasznaloID = felhasznalo;
}

// A simplified invoice to report is sent at once; a failure while sending
// (the reporting log gone after the commit) is told, the invoice stays
// saved and due for reporting.
class BoltieladasNavTeszt : public BoltieladasMentesTeszt {
 protected:
  void SetUp() override {
    // The fixture's own set-up first: its tear-down runs after a skip too.
    BoltieladasMentesTeszt::SetUp();
    if (!NavCsomagMegvan())
      GTEST_SKIP();
    qputenv("TMPDIR", QFile::encodeName(mappa.path()));
    ASSERT_TRUE(peer.Fut());
    peer.Beallitas();
    const NavPeerFelhasznalo f{QStringLiteral("teszt01user"), QStringLiteral("jelszo01"),
                               QStringLiteral("ab12-cd34-ef56-gh78-ij90-kl12-mn"), QStringLiteral("0123456789abcdef"),
                               QStringLiteral("12345676-2-42")};
    peer.Felhasznalok({f});
    NavKomm() = TNavKommunikacio{};
    ASSERT_TRUE(NavPeer::CegBekotes(f));
    for (const char* kulcs : {"NAVONLINE-VEVOTAXCHECKINV", "NAVONLINE-VEVOCIMCHECKINV"})
      Beallitas(QLatin1String(kulcs), QStringLiteral("0"));
  }
  void TearDown() override {
    qunsetenv("TMPDIR");
    BlokkNyomtatoElott() = {};
    NyomtatoTelepitve() = {};
    BoltieladasMentesTeszt::TearDown();
  }
  int szamla(QMessageBox::StandardButton nyomtatas) {
    Ui().torles();
    Ui().valaszok = {nyomtatas};
    return ablak([this](TBoltieladasRogzitForm& a) {
      ASSERT_TRUE(BoltieladasUgyfelAdatokBeallitasa(a.Boltieladas, ceg, 0, false));
      a.RBSzamlaIgenClick();
      a.DBFizmodkod->setCurrentIndex(a.DBFizmodkod->findData(kartya));
      a.DBFizmodkodChange();
      csavarSor(a);
      a.ActMentes->trigger();
    });
  }
  int navstatus(int id) { return Ertek(QStringLiteral("select navstatus from szamla where id = ?"), {id}).toInt(); }
  NavPeer peer;
};

TEST_F(BoltieladasNavTeszt, EgyszerusitettSzamlaAzonnalFeladva) {
  const int id = szamla(QMessageBox::No);
  ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const QString szam = Ertek(QStringLiteral("select szamlaszam from szamla where id = ?"), {id}).toString();
  EXPECT_EQ(peer.BekuldottSzamlak(), QStringList{szam});
  EXPECT_GE(navstatus(id), 200);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  blokk("Üzemmód", QStringLiteral("Grafikus"));
  NyomtatoTelepitve() = [] { return true; };
  BlokkNyomtatoElott() = [this](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("blokk.pdf"));
    Sql(MainConnection, QStringLiteral("alter table navlog rename to navlog_el"));
  };
  const int masik = szamla(QMessageBox::Yes);
  Sql(MainConnection, QStringLiteral("alter table navlog_el rename to navlog"));
  ASSERT_GT(masik, 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hiba történt a számla NAV-nak történő feladása kapcsán!")});
  EXPECT_EQ(navstatus(masik), 1);
  EXPECT_EQ(peer.BekuldottSzamlak().size(), 1);
}

// The invoice register's offset of a simplified invoice opens the window in
// mode 1; choosing the same invoice again is refused by name and adds no
// line; the save stores the negated lines under "Előzmény számla: ".
TEST_F(BoltieladasNavTeszt, BeszamitasRegiszterbolMentveEsKetszerNem) {
  blokk("Üzemmód", QString());
  const int elolegId = UjNyugta(kp, {{2, 1270}}, vevo);
  ASSERT_GT(elolegId, 0);
  Sql(MainConnection, QStringLiteral("update szamla set tipusinfo = 'E'"));
  const QString eloleg = Ertek(QStringLiteral("select szamlaszam from szamla where id = ?"), {elolegId}).toString();
  SzamlaTallozasSzolgaltatas().SzamlaTallozas = [elolegId](QWidget*, const TSzamlaTallozasKeres&,
                                                            TSzamlaTallozasValasztas& v) {
    v.SzamlaID = elolegId;
    return true;
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TBoltieladasRogzitForm*>(d);
    EXPECT_EQ(a.TetelSzam(), 1);
    Ui().torles();
    a.BeszamitasAct->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A(z) ") + eloleg +
                                           QStringLiteral(" számú számla már be van számítva ebbe a számlába!")});
    EXPECT_EQ(a.TetelSzam(), 1);
    csavarSor(a, 3);
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes};
    a.ActMentes->trigger();
    return d->result();
  };
  const int id = SzamlanyilvHivasok().BoltiEladas(elolegId, BoltiBeszamitas);
  ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select felsomegjegyzes from szamla where id = ?"), {id}).toString(),
            QStringLiteral("Előzmény számla: ") + eloleg);
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(mennyiseg::text, ',' order by id) from biztetel where "
                                 "fejtipus = 'S' and fejid = ?"),
                  {id})
                .toString(),
            QStringLiteral("-2,3"));
  EXPECT_EQ(Ertek(QStringLiteral("select brutto from szamla where id = ?"), {id}).toDouble(), 1270);
}
