// The printer page: the margin question, the receipt-printer checks, the
// stores of the mode groups, the lists and the test page.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "common/megjelenites.h"
#include "platform/report/riportkimenet.h"
#include "retail/blokknyomt.h"
#include "settings/nyomtatolap.h"
#include "settings/szinminta.h"
#include "tests/settings/lapteszt.h"

namespace {

const QString kBlokk = QStringLiteral("Blokknyomtató");
const QString kMargoKerdes = QStringLiteral(
    "A szélsőséges margó beállítás hibás nyomtatáshoz vezethet! Biztos benne, hogy elmenti a megadott margó "
    "beállításokat?");
const QString kKarakterHiba = QStringLiteral("28-nál kevesebb karakter/sor beállítás nem támogatott!");
QString portHiba(const QString& port) {
  return QStringLiteral("Nem szabványos nyomtató portot adott meg: ") + port +
         QStringLiteral("\r\rUSB-s blokknyomtató esetén írja be a nyomtató eszközének elérési útját (pl. "
                        "/dev/usb/lp0), vagy a nyomtató CUPS sorának nevét a nyomtató port helyére!");
}

QString blokk(const QString& kulcs) { return RegistryOlvas(true, kBlokk, kulcs, kNincsTarolva); }

}  // namespace

class NyomtatoTeszt : public LapTeszt {
 protected:
  void SetUp() override {
    LapTeszt::SetUp();
    Szinek() = TSzinek{};
    m_sorok = BlokkNyomtatoSorok();
    BlokkNyomtatoSorok() = [] { return QStringList{QStringLiteral("Blokk_sor")}; };
    lap = ablak->NyomtPanel;
  }
  void TearDown() override {
    BlokkNyomtatoSorok() = m_sorok;
    LapTeszt::TearDown();
  }
  std::function<QStringList()> m_sorok;
  void megnyitas() {
    ablak->NyomtBeallBtnClick();
    ASSERT_EQ(ablak->AktualisLap(), static_cast<QWidget*>(lap));
  }
  void mod(const char* kod) { lap->BlokkModeCombo->setCurrentIndex(lap->BlokkModeCombo->findData(QString::fromLatin1(kod))); }
  TNyomtatoLap* lap = nullptr;
};

// The margin question is asked once, for the first extreme set; the
// receipt-printer checks refuse with their messages and nothing is written.
TEST_F(NyomtatoTeszt, MarginQuestionAndReceiptChecks) {
  struct Eset {
    const char* nev;
    const char* lista;     // top, bottom of lists
    const char* bizonylat; // top, bottom of documents
    const char* mod;
    std::function<void(TNyomtatoLap*)> beallitas;
    std::vector<QMessageBox::StandardButton> valaszok;
    int kerdesek;
    QString uzenet;  // empty: stored
  };
  const auto mezo = [](QLineEdit* TNyomtatoLap::*m, const char* v) {
    return [m, v](TNyomtatoLap* l) { (l->*m)->setText(QString::fromLatin1(v)); };
  };
  const auto semmi = [](TNyomtatoLap*) {};
  const Eset esetek[] = {
      {"70+30", "70 30", "8 8", "", semmi, {}, 0, {}},
      {"70+31 nem", "70 31", "8 8", "", semmi, {QMessageBox::No}, 1, {}},
      {"70+31 igen, bizonylat is", "70 31", "90 90", "", semmi, {QMessageBox::Yes}, 1, {}},
      {"bizonylat 50+51", "8 8", "50 51", "", semmi, {QMessageBox::Yes}, 1, {}},
      {"bal margó 10", "8 8", "8 8", "Grafikus", mezo(&TNyomtatoLap::EditBlokkBalMargo, "10"), {QMessageBox::Yes}, 1, {}},
      {"bal margó 10 direkt", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::EditBlokkBalMargo, "10"), {}, 0, {}},
      {"grafikus 27", "8 8", "8 8", "Grafikus", mezo(&TNyomtatoLap::EditBlokkGrafKPS, "27"), {}, 0, kKarakterHiba},
      {"grafikus 28", "8 8", "8 8", "Grafikus", mezo(&TNyomtatoLap::EditBlokkGrafKPS, "28"), {}, 0, {}},
      {"56 mm", "8 8", "8 8", "Grafikus", mezo(&TNyomtatoLap::EditBlokkSzelesseg, "56"), {}, 0,
       QStringLiteral("57 mm-nél kisebb papírszélesség nem támogatott!")},
      {"57 mm", "8 8", "8 8", "Grafikus", mezo(&TNyomtatoLap::EditBlokkSzelesseg, "57"), {}, 0, {}},
      {"direkt 27", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::EditBlokkDirektKPS, "27"), {}, 0, kKarakterHiba},
      {"üres port", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "  "), {}, 0,
       QStringLiteral("Kérem, adja meg a nyomtató port beállítást (pl. /dev/usb/lp0)!")},
      {"usb3", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "usb3"), {}, 0, portHiba("usb3")},
      {"LPT1", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "LPT1"), {}, 0, portHiba("LPT1")},
      {"megosztás", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "\\\\PULT\\BLOKK"), {}, 0,
       portHiba("\\\\PULT\\BLOKK")},
      {"CUPS sor", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "Blokk_sor"), {}, 0, {}},
      {"/dev/usb/lp0", "8 8", "8 8", "Direkt", mezo(&TNyomtatoLap::BlokknyomtatoPort, "/dev/usb/lp0"), {}, 0, {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    {
      QSettings felhasznalo(registry::userFile(), QSettings::IniFormat);
      felhasznalo.clear();
    }
    megnyitas();
    const QStringList lista = QString::fromLatin1(e.lista).split(QLatin1Char(' '));
    const QStringList biz = QString::fromLatin1(e.bizonylat).split(QLatin1Char(' '));
    lap->EditListaFelsoMargo->setText(lista[0]);
    lap->EditListaAlsoMargo->setText(lista[1]);
    lap->EditSzamlaFelsoMargo->setText(biz[0]);
    lap->EditSzamlaAlsoMargo->setText(biz[1]);
    mod(e.mod);
    e.beallitas(lap);
    Ui().torles();
    Ui().valaszok.assign(e.valaszok.begin(), e.valaszok.end());
    const bool refused = !e.uzenet.isEmpty() || (!e.valaszok.empty() && e.valaszok[0] == QMessageBox::No);
    EXPECT_EQ(mentes(), !refused);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>(e.kerdesek, kMargoKerdes));
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList{} : QStringList{e.uzenet});
    EXPECT_EQ(felhasznaloi(QStringLiteral("Margó felső")), refused ? kNincsTarolva : lista[0]);
    EXPECT_EQ(blokk(QStringLiteral("Üzemmód")), refused ? kNincsTarolva : QString::fromLatin1(e.mod));
    if (refused)
      QTest::keyClick(ablak.get(), Qt::Key_Escape);
  }
}

// Only the values of the mode chosen are written: switching from direct to
// graphic keeps the stored port and control sequences; without a printer
// only the mode is written. The group of the mode shows, the test button
// with a printer, the explanation without.
TEST_F(NyomtatoTeszt, ModeGroupsShowAndStore) {
  RegistryIr(true, kBlokk, QStringLiteral("Üzemmód"), QStringLiteral("Direkt"));
  RegistryIr(true, kBlokk, QStringLiteral("Nyomtató port"), QStringLiteral("COM2"));
  RegistryIr(true, kBlokk, QStringLiteral("Vezerlő end doc"), QStringLiteral("#10"));
  megnyitas();
  // The page fits the smallest screen and keeps its size when the mode changes.
  const QSize meret = ablak->size();
  EXPECT_LE(meret.width(), 1024);
  EXPECT_LE(meret.height(), 600 - 32);
  EXPECT_TRUE(lap->DirektPanel->isVisible());
  EXPECT_FALSE(lap->GrafikusPanel->isVisible());
  EXPECT_TRUE(lap->BtnTesztOldal1->isVisible());
  EXPECT_EQ(lap->BlokknyomtatoPort->text(), QStringLiteral("COM2"));
  EXPECT_EQ(lap->BlokkvezerloBegin->text(), QStringLiteral("#27#64"));
  EXPECT_EQ(lap->ComboKodolas->currentText(), QStringLiteral("852 HUN"));
  // The graphic values were read too, with their defaults.
  EXPECT_EQ(lap->EditBlokkGrafKPS->text(), QStringLiteral("32"));
  EXPECT_EQ(lap->ComboBlokkBetumeret->currentText(), QStringLiteral("Normál"));

  mod("Grafikus");
  EXPECT_EQ(ablak->size(), meret);
  EXPECT_TRUE(lap->GrafikusPanel->isVisible());
  EXPECT_TRUE(lap->GrafikusPanel->isEnabled());
  EXPECT_FALSE(lap->DirektPanel->isVisible());
  EXPECT_FALSE(lap->DirektPanel->isEnabled());
  lap->BlokknyomtatoPort->setText(QStringLiteral("usb1"));
  lap->ComboBlokkBetumeret->setCurrentText(QStringLiteral("Kicsi"));
  ASSERT_TRUE(mentes());
  EXPECT_EQ(blokk(QStringLiteral("Üzemmód")), QStringLiteral("Grafikus"));
  EXPECT_EQ(blokk(QStringLiteral("Font size")), QStringLiteral("8"));
  EXPECT_EQ(blokk(QStringLiteral("Papírszélesség")), QStringLiteral("76"));
  EXPECT_EQ(blokk(QStringLiteral("Indigós papír (Grafikus)")), QStringLiteral("0"));
  EXPECT_EQ(blokk(QStringLiteral("Grafikus nyomtató")), QStringLiteral("Default"));
  EXPECT_EQ(blokk(QStringLiteral("Nyomtató port")), QStringLiteral("COM2"));
  EXPECT_EQ(blokk(QStringLiteral("Vezerlő end doc")), QStringLiteral("#10"));
  EXPECT_EQ(blokk(QStringLiteral("Vezerlő begin doc")), kNincsTarolva);

  megnyitas();
  mod("");
  EXPECT_FALSE(lap->GrafikusPanel->isVisible());
  EXPECT_FALSE(lap->DirektPanel->isVisible());
  EXPECT_FALSE(lap->BtnTesztOldal1->isVisible());
  EXPECT_TRUE(lap->BlokkMagyarazat->isVisible());
  lap->EditBlokkGrafKPS->setText(QStringLiteral("5"));
  ASSERT_TRUE(mentes());
  EXPECT_EQ(blokk(QStringLiteral("Üzemmód")), QString());
  EXPECT_EQ(blokk(QStringLiteral("Karakter per sor (Grafikus)")), QStringLiteral("32"));
  EXPECT_EQ(blokk(QStringLiteral("Karakter per sor (Direkt)")), kNincsTarolva);
}

// Stored names and positions show their items; the defaults are stored as
// "Default"; a printer no longer installed selects nothing and is saved
// empty. Saving applies the PDF settings and the list shading at once.
TEST_F(NyomtatoTeszt, ListsAndWhatSavingApplies) {
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték nyomtató"), QStringLiteral("Eltűnt nyomtató"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("PDF quality"), QStringLiteral("130"));
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Duplex"), QStringLiteral("7"));
  RegistryIr(true, kBlokk, QStringLiteral("Font size"), QStringLiteral("10"));
  RegistryIr(true, kBlokk, QStringLiteral("Karakterkódolás"), QStringLiteral("1250"));
  Szinek().SzinListaNyomtatas = 0x123456;
  megnyitas();
  EXPECT_EQ(lap->NyomtatoCombo->currentText(), QStringLiteral("Alapértelmezett"));
  EXPECT_EQ(lap->NyomtatoCombo->itemText(0), QStringLiteral("Alapértelmezett"));
  EXPECT_EQ(lap->TalcaCombo->currentText(), QStringLiteral("Alapértelmezett"));
  EXPECT_EQ(lap->BoritekNyomtatoCombo->currentIndex(), -1);
  EXPECT_EQ(lap->BoritekNyomtatoCombo->count(), lap->NyomtatoCombo->count());
  EXPECT_EQ(lap->PDFComboQual->currentText(), QStringLiteral("Gyors"));
  EXPECT_EQ(lap->PDFCombo->currentText(), QStringLiteral("Beágyazott betűkkel (nagy fájlméret)"));
  EXPECT_EQ(lap->ComboDuplex->currentText(), QStringLiteral("Kikapcsolva"));
  EXPECT_EQ(lap->ComboBlokkBetumeret->currentText(), QStringLiteral("Normál"));
  EXPECT_EQ(lap->ComboKodolas->currentText(), QStringLiteral("852 HUN"));
  EXPECT_EQ(lap->BlokkModeCombo->currentText(), QStringLiteral("Nincs blokknyomtató beállítva"));
  EXPECT_EQ(lap->CO_listasatir->Szin(), 0x123456);
  EXPECT_EQ(lap->EditListaFelsoMargo->text(), QStringLiteral("8"));
  EXPECT_FALSE(lap->BetutipusLista->currentText().isEmpty());

  lap->PDFComboQual->setCurrentText(QStringLiteral("Vázlat (formázás nélkül)"));
  lap->ComboDuplex->setCurrentText(QStringLiteral("Szimulált leválogatás"));
  lap->CO_listasatir->SzinBeallitas(0xABCDEF);
  lap->EditSzamlaAlsoMargo->clear();
  PDFOpciok().richKepkent = true;
  ASSERT_TRUE(mentes());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Nyomtató")), QStringLiteral("Default"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Boríték nyomtató")), QString());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Boríték Tálca")), QStringLiteral("Default"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("PDF quality")), QStringLiteral("DRAFT"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("Duplex")), QStringLiteral("2"));
  EXPECT_EQ(felhasznaloi(QStringLiteral("BIZONYLAT Margó alsó")), QStringLiteral("0"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Színek"), QStringLiteral("Lista nyomtatás brush"), kNincsTarolva),
            QString::number(0xABCDEF));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Nyomtatás"), QStringLiteral("Lista font name"), kNincsTarolva),
            lap->BetutipusLista->currentText());
  EXPECT_FALSE(PDFOpciok().richKepkent);
  EXPECT_EQ(Szinek().SzinListaNyomtatas, 0xABCDEF);
}

// The test page asks, saves the page with its checks and prints document 0
// only when the save succeeded; the page stays open.
TEST_F(NyomtatoTeszt, TestPage) {
  RegistryIr(true, kBlokk, QStringLiteral("Üzemmód"), QStringLiteral("Grafikus"));
  std::vector<TNyomtatasAdatok> nyomtatasok;
  FoablakAblakok().BlokkNyomtatas = [&](const TNyomtatasAdatok& a) {
    nyomtatasok.push_back(a);
    return true;
  };
  megnyitas();
  ASSERT_TRUE(lap->BtnTesztOldal1->isEnabled());
  const std::vector<QString> kerdes{QStringLiteral(
      "A tesztoldal nyomtatása előtt a jelenlegi beállítások mentésre kerülnek!\rElmenthetők a jelenlegi "
      "beállítások?")};
  lap->EditListaFelsoMargo->setText(QStringLiteral("12"));
  Ui().valaszok = {QMessageBox::No};
  lap->BtnTesztOldal1->click();
  EXPECT_EQ(Ui().kerdesek, kerdes);
  EXPECT_TRUE(nyomtatasok.empty());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Margó felső")), kNincsTarolva);

  Ui().torles();
  lap->EditBlokkGrafKPS->setText(QStringLiteral("20"));
  Ui().valaszok = {QMessageBox::Yes};
  lap->BtnTesztOldal1->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{kKarakterHiba});
  EXPECT_TRUE(nyomtatasok.empty());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Margó felső")), kNincsTarolva);

  Ui().torles();
  lap->EditBlokkGrafKPS->setText(QStringLiteral("42"));
  Ui().valaszok = {QMessageBox::Yes};
  lap->BtnTesztOldal1->click();
  ASSERT_EQ(nyomtatasok.size(), 1u);
  EXPECT_EQ(nyomtatasok[0].BizonylatID, 0);
  // Graphic mode asks for the preview.
  EXPECT_FALSE(nyomtatasok[0].Nyomtatas);
  EXPECT_TRUE(nyomtatasok[0].Eszkoz.isEmpty());
  EXPECT_TRUE(nyomtatasok[0].FejTabla.isEmpty());
  EXPECT_EQ(felhasznaloi(QStringLiteral("Margó felső")), QStringLiteral("12"));
  EXPECT_EQ(blokk(QStringLiteral("Karakter per sor (Grafikus)")), QStringLiteral("42"));
  EXPECT_EQ(ablak->AktualisLap(), static_cast<QWidget*>(lap));

  // Direct mode prints at once.
  mod("Direkt");
  Ui().valaszok = {QMessageBox::Yes};
  lap->BtnTesztOldal1->click();
  ASSERT_EQ(nyomtatasok.size(), 2u);
  EXPECT_TRUE(nyomtatasok[1].Nyomtatas);
}
