// The production window on the offscreen platform: the main window's two
// commands, the product register's start filling the lines from the bill
// of materials, the quantity scaling them, a line through the line editor,
// and the save with its print.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvmegnyitok.h"
#include "masterdata/szammezo.h"
#include "stockdocs/gyartaskiallit.h"
#include "stockdocs/gyartasnyomt.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/stockdocs/gyartasteszt.h"

namespace {

const QString kAblak = QStringLiteral("TGyartasKiallitForm");

}  // namespace

class GyartasAblak : public GyartasTeszt {
 protected:
  void SetUp() override {
    GyartasTeszt::SetUp();
    GyartasKiallitasTelepitese([this](const QString& parancs, std::function<void()>) { parancsok << parancs; });
  }
  void TearDown() override {
    for (const char* nev : {"GyartasKiallitForm", "SzetszerelesKiallitForm"})
      NyilvMegnyitok().erase(QString::fromLatin1(nev));
    GyartasTeszt::TearDown();
  }
  QStringList parancsok;
};

// From the product register: the product with quantity 1 in the register's
// warehouse, its components in the grid; 4 pieces scale them; the save
// asks for the print and prints the stored document.
TEST_F(GyartasAblak, ProductRegisterStartFillsTheComponentsAndTheSavePrints) {
  EXPECT_EQ(parancsok, (QStringList{QStringLiteral("GyartasMenu1"), QStringLiteral("SzetszerelesMenu1")}));
  TBizonylatElonezet elonezet(true);
  QTemporaryDir mappa;
  QString nyomtatott;
  TGyartasNyomtForm::NyomtatoElott() = [&](Riport& r) {
    r.Nyomtato.fajlba = mappa.filePath(QStringLiteral("gyartas.pdf"));
    nyomtatott = r.DokumentumNev;
  };
  Ui().ablakok[kAblak] = [&](QDialog* d) {
    auto& a = *static_cast<TGyartasKiallitForm*>(d);
    EXPECT_TRUE(QTest::qWaitFor([&a] { return a.TetelSzam() == 2; }));
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új összeszerelés rögzítése"));
    EXPECT_EQ(a.PartnerPanel->title(), QStringLiteral("Gyártandó termék és mennyiség"));
    EXPECT_EQ(a.DBUgyfelnev->text(), QStringLiteral("Gyümölcskosár"));
    EXPECT_EQ(a.RaktarCombo->currentText(), QStringLiteral("Bolt"));
    EXPECT_DOUBLE_EQ(a.EditMennyiseg->Ertek(), 1);
    EXPECT_EQ(a.LablecSzoveg(QStringLiteral("TERMEKNEV")), QStringLiteral("Összesen 2 tétel"));
    a.EditMennyiseg->setErtek(4);
    a.MennyisegKilepes();
    EXPECT_EQ(Sorok(QStringLiteral("tempgyartasbiztetel")),
              QStringList({QStringLiteral("%1:%2:12:-12").arg(alma).arg(bolt),
                           QStringLiteral("%1:%2:1:-1").arg(korte).arg(bolt)}));
    EXPECT_TRUE(a.LablecSzoveg(QStringLiteral("NETTO")).contains(QStringLiteral("200")));
    Ui().valaszok.push_back(QMessageBox::Yes);
    a.MentesBtn->click();
    return a.result();
  };
  TNyilvMegnyitas sor;
  sor.TermekID = kosar;
  sor.RaktarID = bolt;
  EXPECT_TRUE(NyilvMegnyitok().at(QStringLiteral("GyartasKiallitForm"))(sor));
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Sorok(QStringLiteral("biztetel"), QStringLiteral("fejtipus = 'G'")).size(), 3);
  TGyartasNyomtForm::NyomtatoElott() = {};
  EXPECT_EQ(nyomtatott, QStringLiteral("Gyártási bizonylat (1) - Gyümölcskosár"));
  EXPECT_TRUE(elonezet.dokumentum.oldalak.isEmpty()) << "printed on the printer, not previewed";
}
