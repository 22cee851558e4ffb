// Sending to the stand-in register on a pseudo-terminal: what it decodes,
// the port's failures, a register that takes nothing, a line that drops,
// no paper; the counter sale's check before and send after its save.
#include <QTemporaryDir>

#include "tests/retail/penztargepteszt.h"
#include "tests/support/penztargeppeer.h"

namespace {

const QString kKezzel = QStringLiteral(
    "A nyugta nyomtatása nem sikerült! Üsse be kézzel az eladást a pénztárgépbe (többféle ÁFA kulcs esetén "
    "ÁFA-gyűjtők szerint)!");
const QString kNyomtatta = QStringLiteral("Kinyomtatta a pénztárgép a nyugtát?");

}  // namespace

class PenztargepKuldes : public PenztargepTeszt {
 protected:
  void port(const PenztargepPeer& peer) { Beallitas("Port", peer.Port()); }
};

TEST_F(PenztargepKuldes, TheRegisterDecodesTheSale) {
  PenztargepPeer peer;
  port(peer);
  Beallitas("Lablec", QStringLiteral("Köszönjük!\r\nViszontlátásra"));
  KenyerEsAlma();
  // Enter on the question: the register printed it.
  Ui().valaszok = {QMessageBox::NoButton};
  PenztargepNyugtaNyomtatas(Nyugta(), false);
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kNyomtatta});
  ASSERT_TRUE(peer.Varakozas(1));
  const PenztargepPeer::Parancs& p = peer.Parancsok()[0];
  EXPECT_EQ(p.nev, QStringLiteral("SLD"));
  EXPECT_EQ(p.hiba, QString());
  EXPECT_EQ(p.lablec, (QStringList{QStringLiteral("Köszönjük!"), QStringLiteral("Viszontlátásra")}));
  ASSERT_EQ(p.tetelek.size(), 2u);
  const PenztargepPeer::Tetel& kenyer = p.tetelek[0];
  const PenztargepPeer::Tetel& alma = p.tetelek[1];
  EXPECT_EQ((QStringList{kenyer.nev, kenyer.kod, kenyer.ar, kenyer.mennyiseg, kenyer.kedvezmeny}),
            (QStringList{QStringLiteral("Kenyér"), QStringLiteral("31"), QStringLiteral("450"), QStringLiteral("1"),
                         QString()}));
  EXPECT_EQ((QStringList{alma.nev, alma.kod, alma.ar, alma.mennyiseg, alma.kedvezmeny}),
            (QStringList{QStringLiteral("(kg) Alma"), QStringLiteral("31"), QStringLiteral("300"),
                         QStringLiteral("1,5"), QStringLiteral("D45")}));
  EXPECT_EQ(p.fizetes, QStringLiteral("P"));
  EXPECT_EQ(p.osszeg, QStringLiteral("855"));
  EXPECT_EQ(peer.Nyomtatott().size(), 1u);
  EXPECT_TRUE(peer.Fogadott().contains(QByteArrayLiteral("Kenyér")));  // UTF-8 on the wire
  EXPECT_FALSE(peer.PortNyitva());
}

TEST_F(PenztargepKuldes, PortFailures) {
  PenztargepPeer peer;
  const QTemporaryDir mappa;
  const QString fajl = mappa.filePath(QStringLiteral("nyugta.txt"));
  QFile f(fajl);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  const QString parancs = PenztargepTesztParancs();
  const struct {
    QString port;
    QString parancs;
    bool csakEllenorzes;
    QString uzenetEleje;
  } esetek[] = {
      {QStringLiteral("  "), parancs, false, QStringLiteral("A pénztárgép portja nincs beállítva!")},
      {peer.Port(), QStringLiteral(" "), false, QStringLiteral("Hiányzó / érvénytelen pénztárgép parancs!")},
      {mappa.filePath(QStringLiteral("ttyUSB9")), parancs, false,
       QStringLiteral("A pénztárgép nem elérhető! (Részletek: a port nem található")},
      // Not a terminal: refused before a byte is written.
      {fajl, parancs, false, QStringLiteral("A pénztárgép nem elérhető! (Részletek: ")},
  };
  for (const auto& e : esetek) {
    Beallitas("Port", e.port);
    Ui().torles();
    EXPECT_FALSE(PenztargepParancsKuldes(e.parancs, kTipus, e.csakEllenorzes)) << e.port.toStdString();
    ASSERT_EQ(Ui().uzenetek.size(), 1u);
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(e.uzenetEleje)) << Ui().uzenetek[0].szoveg.toStdString();
    EXPECT_TRUE(Ui().uzenetek[0].szoveg.endsWith(QStringLiteral("!")));
  }
  EXPECT_TRUE(peer.Fogadott().isEmpty());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("x"));

  // Only opened and set up: nothing is written, no command needed.
  Beallitas("Port", peer.Port());
  Ui().torles();
  EXPECT_TRUE(PenztargepParancsKuldes(QString(), kTipus, true));
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_FALSE(peer.PortNyitva());
  EXPECT_FALSE(peer.Varakozas(1, 100));
  EXPECT_TRUE(peer.Fogadott().isEmpty());
}

// The port takes no byte: the send gives up after the line time and the
// reserve, the port closed.
TEST_F(PenztargepKuldes, ARegisterThatTakesNothingFails) {
  PenztargepIdozites().KiirasTartalekMs = 200;
  PenztargepPeer peer(PenztargepPeer::Mod::NemOlvas);
  port(peer);
  EXPECT_FALSE(PenztargepParancsKuldes(PenztargepTesztParancs(), kTipus, false));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("Nem sikerült a pénztárgéppel történő kommunikáció (Részletek: a "
                                                    "pénztárgép nem vette át az adatokat (időtúllépés))!"));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Figyelmeztetés"));
  EXPECT_FALSE(peer.PortNyitva());
}

// The line drops in the middle of the receipt: the register prints nothing
// and the operator is told to key the sale in.
TEST_F(PenztargepKuldes, ALineDroppedMidReceipt) {
  PenztargepPeer peer(PenztargepPeer::Mod::Bontas, 60);
  port(peer);
  KenyerEsAlma();
  // Asked only when the drop came after the last byte left.
  Ui().valaszok = {QMessageBox::No};
  PenztargepNyugtaNyomtatas(Nyugta(), false);
  ASSERT_FALSE(Ui().uzenetek.empty());
  EXPECT_EQ(Ui().uzenetek.back().szoveg, kKezzel);
  ASSERT_TRUE(peer.Varakozas(1));
  EXPECT_EQ(peer.Parancsok()[0].hiba, QStringLiteral("hiányos"));
  EXPECT_EQ(peer.Fogadott().size(), 60);
  EXPECT_TRUE(peer.Nyomtatott().empty());
  EXPECT_FALSE(peer.PortNyitva());
}

TEST_F(PenztargepKuldes, OutOfPaper) {
  PenztargepPeer peer(PenztargepPeer::Mod::NincsPapir);
  port(peer);
  KenyerEsAlma();
  Ui().valaszok = {QMessageBox::No};
  PenztargepNyugtaNyomtatas(Nyugta(), false);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kNyomtatta});
  EXPECT_EQ(Ui().szovegek(), QStringList{kKezzel});
  ASSERT_TRUE(peer.Varakozas(1));
  EXPECT_EQ(peer.Parancsok()[0].hiba, QString());
  EXPECT_TRUE(peer.Nyomtatott().empty());
}

// The save checks: only a negative quantity or price may go on without the
// register; a sale saved so, or one that cannot be built, is keyed in by
// hand and never reaches the register.
TEST_F(PenztargepKuldes, CounterSaleBeforeAndAfterItsSave) {
  PenztargepPeer peer;
  port(peer);
  const NyugtaSor jo{QStringLiteral("Kenyér"), QStringLiteral("db"), 1, 450, 450};
  const NyugtaSor minusz{QStringLiteral("Visszáru"), QStringLiteral("db"), -1, 450, 450};
  const NyugtaSor tort{QStringLiteral("Tört"), QStringLiteral("db"), 1, 450.5, 450.5};
  const QString kerdes = QStringLiteral("Szeretné rögzíteni ezt az eladást pénztárgép kapcsolat nélkül?");
  const struct {
    NyugtaSor sor;
    std::deque<QMessageBox::StandardButton> valaszok;
    TPenztargepEllenorzes eredmeny;
    bool kerdezett;
  } esetek[] = {
      {jo, {}, TPenztargepEllenorzes::Rendben, false},
      {minusz, {QMessageBox::Yes}, TPenztargepEllenorzes::KapcsolatNelkul, true},
      {minusz, {QMessageBox::No}, TPenztargepEllenorzes::Elutasitva, true},
      {tort, {}, TPenztargepEllenorzes::Elutasitva, false},
  };
  for (const auto& e : esetek) {
    Tetelek({e.sor});
    Ui().torles();
    Ui().valaszok = e.valaszok;
    EXPECT_EQ(PenztargepNyugtaEllenorzes(Nyugta()), e.eredmeny) << e.sor.nev.toStdString();
    EXPECT_EQ(Ui().kerdesek, e.kerdezett ? std::vector<QString>{kerdes} : std::vector<QString>{});
  }

  Tetelek({minusz});
  Ui().torles();
  PenztargepNyugtaNyomtatas(Nyugta(), true);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Üsse be kézzel az eladást a pénztárgépbe (többféle ÁFA kulcs "
                                                        "esetén ÁFA-gyűjtők szerint)!")});
  // A failure text is never sent to the register.
  Ui().torles();
  PenztargepNyugtaNyomtatas(Nyugta(), false);
  EXPECT_EQ(Ui().szovegek().last(), kKezzel);
  EXPECT_TRUE(Ui().kerdesek.empty());
  Tetelek({});
  EXPECT_EQ(PenztargepNyugtaEllenorzes(Nyugta()), TPenztargepEllenorzes::Rendben);
  Ui().torles();
  PenztargepNyugtaNyomtatas(Nyugta(), false);
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("Adjon meg a nyugtán legalább 1 tételt!"), kKezzel}));
  EXPECT_FALSE(peer.Varakozas(1, 100));
  EXPECT_TRUE(peer.Fogadott().isEmpty());
}
