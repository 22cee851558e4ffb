// The envelope window: paper sizes, the logo box, the sender and addressee
// blocks, the logo fallback and the batch over a register's partners.
#include <QBuffer>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "common/beallitasok.h"
#include "finance/boritek.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "tests/common/cegteszt.h"

namespace {

// Prints envelopes into memory: the preview hook generates the report and keeps it in dokumentum,
// where elem and szovegek look up drawn elements by name.
class BoritekTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    // The real check is kept so that TearDown can put it back; with the replacement the tests run
    // the same whether or not the machine has a printer.
    nyomtatoVolt = NyomtatoTelepitve();
    NyomtatoTelepitve() = [] { return true; };
    for (const auto& [kulcs, ertek] : {std::pair{"CEG_POSNEV", "TESZT KFT."}, std::pair{"CEG_POSVAROS", "GYŐR"},
                                       std::pair{"CEG_POSCIM", "FŐ ÚT 1."}, std::pair{"CEG_POSIRSZ", "9021"}})
      BeallitasIr(QString::fromLatin1(kulcs), QString::fromUtf8(ertek));
    // The hook captures this, so TearDown must clear it before the fixture goes away. Each preview
    // overwrites the previous document and mode.
    RiportElonezet() = [this](Riport& r, int mod) {
      elonezetMod = mod;
      dokumentum = r.Generalas();
      return true;
    };
  }
  void TearDown() override {
    RiportElonezet() = {};
    // The batch test's hook captures that test's local variables by reference, so it must not
    // outlive the test.
    BoritekNyomtatoElott() = {};
    NyomtatoTelepitve() = nyomtatoVolt;
    CegTeszt::TearDown();
  }

  // The single envelope of the address as the window shows it after the
  // handler set it up.
  void egyBoritek(const std::function<void(TBoritekForm*)>& beallitas) {
    // The handler has to be registered before BoritekCimzes opens the window. It sets the window
    // up, presses the OK button itself, then returns Rejected.
    Ui().ablakok[QStringLiteral("TBoritekForm")] = [&](QDialog* d) {
      auto* b = static_cast<TBoritekForm*>(d);
      beallitas(b);
      b->RendbenBtnClick();
      return int(QDialog::Rejected);
    };
    BoritekCimzes(QStringLiteral("VEVŐ BT.\nBUDAPEST\nKOSSUTH U. 2.\n1011"));
  }

  // Finds the first element of that name on the first page, or null if there is none. The pointer
  // leads into dokumentum, so it must not be used after another preview.
  const RajzoltElem* elem(const QString& nev) const {
    if (dokumentum.oldalak.isEmpty())
      return nullptr;
    for (const RajzoltElem& e : dokumentum.oldalak[0].elemek)
      if (e.elemNev == nev)
        return &e;
    return nullptr;
  }
  QString szovegek(const QString& nev) const {
    QStringList l;
    // value(0) gives an empty page when there is none, so the result is then an empty string. The
    // loop binds to a member of that temporary page, which keeps the page alive until the loop
    // ends.
    for (const RajzoltElem& e : dokumentum.oldalak.value(0).elemek)
      if (e.elemNev == nev)
        l << e.szoveg;
    return l.join(QLatin1Char('|'));
  }

  std::function<bool()> nyomtatoVolt;
  RiportDokumentum dokumentum;
  int elonezetMod = -1;
};

// The fallback "<nincs>" lets a test tell a setting that was never stored from one stored as
// empty.
QString beallitas(const char* nev) {
  return RegistryOlvas(true, QStringLiteral("Beállítások"), QString::fromUtf8(nev), QStringLiteral("<nincs>"));
}

}  // namespace

TEST(BoritekMeretek, PaperAndLogoBox) {
  // Sizes are width by height in portrait. The last two rows are the fallback: "C4" and an empty
  // name both give the LC5 paper.
  const std::vector<std::pair<QString, QSizeF>> papirok{{QStringLiteral("LA4"), {110, 220}},
                                                        {QStringLiteral("LC6"), {114, 162}},
                                                        {QStringLiteral("LC6/5"), {114, 229}},
                                                        {QStringLiteral("LC5"), {162, 229}},
                                                        {QStringLiteral("C4"), {162, 229}},
                                                        {QString(), {162, 229}}};
  for (const auto& [meret, papir] : papirok)
    EXPECT_EQ(BoritekPapir(meret), papir) << meret.toStdString();
  // Small logos keep their own size; larger ones fit the 50 × 20 box.
  const QSizeF kicsi = BoritekLogoMeret(QSize(100, 50));
  EXPECT_NEAR(kicsi.width(), 100 / 3.78, 1e-9);
  EXPECT_NEAR(kicsi.height(), 50 / 3.78, 1e-9);
  // The tighter side decides and the proportions stay: 400 × 100 is cut to 50 wide, hence 12.5
  // high, while 100 × 200 is cut to 20 high, hence 10 wide.
  EXPECT_EQ(BoritekLogoMeret(QSize(400, 100)), QSizeF(50, 12.5));
  EXPECT_EQ(BoritekLogoMeret(QSize(100, 200)), QSizeF(10, 20));
}

// An unknown stored size prints on LC5 in landscape; the addressee sits
// right of the middle in the lower half; the sender prints as text with the
// country when ticked, and the choices are stored.
TEST_F(BoritekTeszt, SingleEnvelopeLayoutAndSettings) {
  // Must be stored before the window is created. "B5" matches none of the size buttons, so the
  // window opens with all of them unchecked.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték méret"), QStringLiteral("B5"));
  egyBoritek([](TBoritekForm* b) {
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Boríték címzése"));
    for (QToolButton* g : b->MeretGombok)
      EXPECT_FALSE(g->isChecked());
    EXPECT_TRUE(b->SzovegRB->isChecked());
    EXPECT_TRUE(b->OrszagCB->isEnabled());
    b->OrszagCB->setChecked(true);
  });
  EXPECT_EQ(elonezetMod, 3);
  EXPECT_EQ(dokumentum.papir, QSizeF(229, 162));
  EXPECT_EQ(szovegek(QStringLiteral("Felado")), QStringLiteral("TESZT KFT.|GYŐR|FŐ ÚT 1.|9021|Magyarország"));
  EXPECT_EQ(szovegek(QStringLiteral("Cimzett")), QStringLiteral("VEVŐ BT.|BUDAPEST|KOSSUTH U. 2.|1011"));
  // The band is the paper less 15 mm on both sides: 162 - 30 = 132 high and 229 - 30 = 199 wide.
  // Its halves, 66 and 99.5, are where the lower right quarter begins.
  const RajzoltElem* cimzett = elem(QStringLiteral("Cimzett"));
  ASSERT_TRUE(cimzett);
  // Band 132 × 199 from the 15 mm margins: top 66 + 15, left 99.5 + 10.
  EXPECT_NEAR(cimzett->hely.top(), 15 + 81, 0.01);
  EXPECT_NEAR(cimzett->hely.left(), 15 + 109.5, 0.01);
  // With no size button checked an empty size is stored, replacing the "B5" set above.
  EXPECT_EQ(beallitas("Boríték méret"), QString());
  EXPECT_EQ(beallitas("Boríték feladó címzés"), QStringLiteral("szöveg"));
  EXPECT_EQ(beallitas("Borítékon feladó ország"), QStringLiteral("1"));

  // No sender: neither text nor country; the country box is disabled.
  egyBoritek([](TBoritekForm* b) {
    b->MeretGombok[0]->setChecked(true);
    // The country setting is still "1" from the first run, so this also shows that choosing no
    // sender wins over it. The button must be checked before the country box is tested.
    b->NincsRB->setChecked(true);
    EXPECT_FALSE(b->OrszagCB->isEnabled());
  });
  EXPECT_EQ(dokumentum.papir, QSizeF(220, 110));
  // An empty text would also come from a missing page; the paper size checked above shows that a
  // new document was made.
  EXPECT_EQ(szovegek(QStringLiteral("Felado")), QString());
  EXPECT_EQ(beallitas("Boríték méret"), QStringLiteral("LA4"));
  EXPECT_EQ(beallitas("Boríték feladó címzés"), QStringLiteral("nincs"));
}

// A logo option without a logo set prints text and stores "szöveg"; with
// one set, a 400 × 100 logo fills the box's width and the text starts under
// the box.
TEST_F(BoritekTeszt, LogoOptions) {
  egyBoritek([](TBoritekForm* b) { b->LogoRB->setChecked(true); });
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A nyomtatás során a feladó csak szövegként fog megjelenni, mert "
                                                     "jelenleg a beállításokban nincs megadva céges logo!"));
  EXPECT_EQ(beallitas("Boríték feladó címzés"), QStringLiteral("szöveg"));
  EXPECT_FALSE(elem(QStringLiteral("Logo")));
  EXPECT_EQ(szovegek(QStringLiteral("Felado")), QStringLiteral("TESZT KFT.|GYŐR|FŐ ÚT 1.|9021"));

  QImage kep(400, 100, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before being encoded as PNG in memory.
  kep.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  kep.save(&buf, "PNG");
  Sor(QStringLiteral("LOGO"), {{QStringLiteral("LOGOKEP"), png}});
  BeallitasIr(QStringLiteral("LOGO megadva"), QStringLiteral("1"));
  // The warning of the first run is still in the list and would fail the check for no messages.
  Ui().uzenetek.clear();
  egyBoritek([](TBoritekForm* b) { b->LogoSzovegRB->setChecked(true); });
  EXPECT_TRUE(Ui().uzenetek.empty());
  const RajzoltElem* logo = elem(QStringLiteral("Logo"));
  ASSERT_TRUE(logo);
  EXPECT_NEAR(logo->hely.width(), 50, 0.01);
  EXPECT_NEAR(logo->hely.height(), 12.5, 0.01);
  const RajzoltElem* felado = elem(QStringLiteral("Felado"));
  ASSERT_TRUE(felado);
  // 21 mm lies below the full 20 mm box, not below the 12.5 mm picture, so the text's place does
  // not follow the logo's drawn height.
  EXPECT_NEAR(felado->hely.top(), 15 + 21, 0.01);
  EXPECT_EQ(beallitas("Boríték feladó címzés"), QStringLiteral("logo-szöveg"));
}

// A batch prints one envelope per partner row, skipping rows without a
// partner; a batch without any partner prints nothing and warns.
TEST_F(BoritekTeszt, BatchOverPartnerRows) {
  // The names are in mixed case on purpose: the envelope is expected to print them in capitals.
  // The row has a country too, yet the printed text must end with the postcode.
  Sor(QStringLiteral("UGYFEL"), {{QStringLiteral("ID"), 41},
                                 {QStringLiteral("SZLANEV"), QStringLiteral("Alfa Kft.")},
                                 {QStringLiteral("POSNEV"), QStringLiteral("Alfa Kft.")},
                                 {QStringLiteral("POSVAROS"), QStringLiteral("Pécs")},
                                 {QStringLiteral("POSCIM"), QStringLiteral("Tér 3.")},
                                 {QStringLiteral("POSIRSZ"), QStringLiteral("7621")},
                                 {QStringLiteral("POSORSZAG"), QStringLiteral("Magyarország")}});
  QTemporaryDir mappa;
  QStringList nyomtatott, cimek;
  // Sends the output to a PDF file instead of a printer. The number is taken before the name is
  // appended, so the first file is boritek0.pdf and the list's size equals the number of
  // envelopes.
  BoritekNyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("boritek%1.pdf").arg(nyomtatott.size()));
    nyomtatott << r.Nyomtato.fajlba;
    cimek << r.Generalas().oldalak.value(0).Szovegek().join(QLatin1Char('|'));
  };
  const auto kotegelt = [&](const QList<int>& ugyfelek) {
    Ui().uzenetek.clear();
    Ui().valaszok = {QMessageBox::Yes};
    // Stays false if the window never opens, so the check after the call covers both the opening
    // and the acceptance.
    bool elfogadva = false;
    Ui().ablakok[QStringLiteral("TBoritekForm")] = [&](QDialog* d) {
      auto* b = static_cast<TBoritekForm*>(d);
      EXPECT_EQ(b->windowTitle(), QStringLiteral("Borítékok kötegelt nyomtatása"));
      b->RendbenBtnClick();
      elfogadva = b->result() == QDialog::Accepted;
      return b->result();
    };
    BoritekKotegelt(ugyfelek);
    EXPECT_TRUE(elfogadva);
    EXPECT_EQ(Ui().kerdesek.back(), QStringLiteral("Biztosan elindítja a borítékok kötegelt nyomtatását?\r(Az Igen "
                                                   "gombra kattintva azonnal indul a nyomtatás!)"));
  };
  // 0 stands for a row without a partner, so three rows give one envelope.
  kotegelt({0, 41, 0});
  EXPECT_EQ(nyomtatott.size(), 1);
  EXPECT_TRUE(QFile::exists(nyomtatott.value(0)));
  EXPECT_TRUE(cimek.value(0).endsWith(QStringLiteral("ALFA KFT.|PÉCS|TÉR 3.|7621"))) << cimek.value(0).toStdString();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A borítékok kötegelt nyomtatása befejeződött!")});
  kotegelt({0, 0});
  // The list is shared by both batches, so a count still at 1 means the second one printed
  // nothing, although its window was accepted and the question asked.
  EXPECT_EQ(nyomtatott.size(), 1);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A borítékok nyomtatáshoz nincs elérhető adat! Kötegelt üzemmódban boríték csak "
                                       "olyan partnernek nyomtatható, aki szerepel a partnernyilvántartásban!")});
}
