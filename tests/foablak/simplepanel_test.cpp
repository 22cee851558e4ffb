// The document finish panel: texts per document kind, remembered choices,
// the extra printing option.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/simplepanel.h"
#include "platform/registry/registry.h"
#include "tests/support/teszt.h"

// Drives TSimplePanelForm through its widgets and checks both what it displays and what a later
// panel starts with. Each test begins with a company and user 1 in place; panel() then opens a
// form whose texts and defaults follow from the calling form's name and a pipe-delimited option
// string. Choices travel from one panel to the next only through the stored settings, so within a
// test the order of opening and confirming panels matters.
class SimplePanel : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis();
    Ceg(QStringLiteral("Teszt Kft"));
    Foablak().FelhasznaloID = 1;
  }
  // The name, caller and options are assigned before show(), so the form already has them when it
  // appears. The caller owns the result: a panel used as a temporary lives until the end of its
  // full expression, long enough to read one widget.
  std::unique_ptr<TSimplePanelForm> panel(const QString& hivo, const QString& opciok = {}) {
    auto f = std::make_unique<TSimplePanelForm>();
    f->PanelNev = QStringLiteral("BizonylatZarPanel");
    f->HivoForm = hivo;
    f->Opciok = opciok;
    f->show();
    return f;
  }
};

TEST_F(SimplePanel, TextsAndDefaultsPerDocumentKind) {
  struct Eset {
    const char* hivo;
    const char* opciok;
    const char* cim;
    const char* kerdes;
    bool nyomtatas;  // shown and ticked by default
    const char* email;
    bool emailAlap;
    // Settings name expected for the e-mail choice. A plain invoice has no kind in it, an
    // e-invoice adds ESZAMLA at the end, and other kinds insert the caller's name in capitals, so
    // "TigkiallitForm" gives "SimplePanelForm TIGKIALLITFORM CBEmailKell".
    const char* emailKulcs;
  };
  // Nothing has been confirmed yet in this test, so the rows show the defaults. Only the e-invoice
  // row hides printing and ticks e-mail; the last row's lower-case caller shows that the kind is
  // found whatever the case of the name.
  const Eset esetek[] = {
      {"SzamlaKiallitForm", "", "Számla véglegesítése", "Véglegesíthető a számla kiállítása?", true,
       "Számla azonnali küldése e-mailben", false, "SimplePanelForm CBEmailKell"},
      {"SzamlaKiallitForm", "|ESZAMLA|", "Számla véglegesítése", "Véglegesíthető a számla kiállítása?", false,
       "Elektronikus számla azonnali küldése e-mailben", true, "SimplePanelForm CBEmailKell ESZAMLA"},
      {"AjanlatKiallitForm", "", "Árajánlat véglegesítése", "Véglegesíthető az árajánlat kiállítása?", true,
       "Árajánlat azonnali küldése e-mailben", false, "SimplePanelForm AJANLATKIALLITFORM CBEmailKell"},
      {"TigkiallitForm", "", "Teljesítési igazolás rögzítése", "Befejezi a teljesítési igazolás rögzítését?", true,
       "Teljesítési igazolás azonnali küldése e-mailben", false, "SimplePanelForm TIGKIALLITFORM CBEmailKell"},
      {"szallitolevelkiallitform", "|UGYFELID_0|", "Szállítólevél véglegesítése",
       "Véglegesíthető a szállítólevél kiállítása?", true, "Szállítólevél azonnali küldése e-mailben", false,
       "SimplePanelForm SZALLITOLEVELKIALLITFORM CBEmailKell"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.hivo) + e.opciok);
    auto f = panel(QString::fromLatin1(e.hivo), QString::fromLatin1(e.opciok));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(e.cim));
    EXPECT_EQ(f->Label1->text(), QString::fromUtf8(e.kerdes));
    // isHidden() reports the widget's own hidden state, whereas isVisible() would also depend on
    // its parents being shown.
    EXPECT_EQ(!f->CBNyomtatasKell->isHidden(), e.nyomtatas);
    EXPECT_EQ(f->CBNyomtatasKell->isChecked(), e.nyomtatas);
    EXPECT_EQ(f->CBEmailKell->text(), QString::fromUtf8(e.email));
    EXPECT_EQ(f->CBEmailKell->isChecked(), e.emailAlap);
    EXPECT_EQ(f->EmailKulcs(), QString::fromLatin1(e.emailKulcs));
  }
  EXPECT_EQ(panel(QStringLiteral("SzallitolevelKiallitForm"), QStringLiteral("|UGYFELID_0|"))->Label2->text(),
            QStringLiteral("( Ez a szállítólevél \"Kiadási bizonylat\" néven kerül kiállításra! ) "));
}

// Confirming remembers the choices per kind (e-invoices apart); confirming
// a modification leaves them unchanged; cancelling stores nothing.
TEST_F(SimplePanel, ChoicesAreRememberedPerKind) {
  auto f = panel(QStringLiteral("SzamlaKiallitForm"));
  // Both boxes are set to the opposite of the invoice defaults (printing on, e-mail off), so a
  // remembered value can't be mistaken for a default.
  f->CBNyomtatasKell->setChecked(false);
  f->CBEmailKell->setChecked(true);
  f->RendbenBtn->click();
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("SimplePanelForm CBNyomtatasKell"), {}),
            QStringLiteral("0"));

  auto ujra = panel(QStringLiteral("SzamlaKiallitForm"));
  EXPECT_FALSE(ujra->CBNyomtatasKell->isChecked());
  EXPECT_TRUE(ujra->CBEmailKell->isChecked());
  // Other kinds and e-invoices keep their own values.
  EXPECT_TRUE(panel(QStringLiteral("DijbekeroKiallitForm"))->CBNyomtatasKell->isChecked());
  auto eszamla = panel(QStringLiteral("SzamlaKiallitForm"), QStringLiteral("|ESZAMLA|"));
  // Unticking e-mail here is stored under the e-invoice's own name, so the plain invoice opened
  // next must still have it ticked.
  eszamla->CBEmailKell->setChecked(false);
  eszamla->RendbenBtn->click();
  EXPECT_TRUE(panel(QStringLiteral("SzamlaKiallitForm"))->CBEmailKell->isChecked());

  auto modositas = panel(QStringLiteral("SzamlaKiallitForm"), QStringLiteral("|MODOSITASMODE|"));
  modositas->CBNyomtatasKell->setChecked(true);
  modositas->RendbenBtn->click();
  auto megse = panel(QStringLiteral("SzamlaKiallitForm"));
  megse->CBNyomtatasKell->setChecked(true);
  megse->MegseBtn->click();
  EXPECT_EQ(megse->result(), QDialog::Rejected);
  // One check covers both preceding panels: had either the modification or the cancelled panel
  // stored its ticked box, printing would be on here.
  EXPECT_FALSE(panel(QStringLiteral("SzamlaKiallitForm"))->CBNyomtatasKell->isChecked());
}

TEST_F(SimplePanel, ExtraOptionNeedsTheSettingsRightAndAnOutput) {
  auto f = panel(QStringLiteral("SzallitolevelKiallitForm"));
  EXPECT_FALSE(f->CBKieg1->isHidden());
  EXPECT_EQ(f->CBKieg1->text(), QStringLiteral("Árak elrejtése a bizonylaton"));
  EXPECT_FALSE(f->CBKieg1->isChecked());
  // Printing starts ticked and e-mail unticked, so this click leaves no output and the extra
  // option disappears; e-mail alone brings it back.
  f->CBNyomtatasKell->click();
  EXPECT_FALSE(f->CBNyomtatasKell->isChecked());
  EXPECT_FALSE(f->CBEmailKell->isChecked());
  EXPECT_TRUE(f->CBKieg1->isHidden());
  f->CBEmailKell->click();
  EXPECT_FALSE(f->CBKieg1->isHidden());
  // Invoices never have it.
  EXPECT_TRUE(panel(QStringLiteral("SzamlaKiallitForm"))->CBKieg1->isHidden());

  Foablak().FelhasznaloID = 2;
  // A row here denies the named function to that user in that company. The panel is opened after
  // the insert, as user 2, and hides the option although printing is ticked by default.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values "
                                         "(%1, 2, 'BEALLIT_SZALLITOLEVEL')")
                              .arg(Foablak().CegID));
  EXPECT_TRUE(panel(QStringLiteral("SzallitolevelKiallitForm"))->CBKieg1->isHidden());
}
