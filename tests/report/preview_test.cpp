// The print preview and its printer settings dialog: buttons by mode, zoom
// steps and limits kept per orientation, the page range and copies chosen
// in the dialog for one printing, and the dialog's own field rules.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "app/nyomtbeall.h"
#include "app/preview.h"
#include "common/listanyomtkeret.h"
#include "platform/registry/registry.h"
#include "platform/report/riportnezo.h"
#include "platform/ui/uzenetek.h"
#include "session/jogkorlat.h"
#include "tests/report/mintariportok.h"
#include "tests/support/teszt.h"

namespace {

// The registry section that holds the zoom keys of both orientations and the Duplex value. The
// window's size is stored in a section of its own, AblakMeret, so a change here does not reach
// that check.
const QString kBeallitasok = QStringLiteral("Beállítások");

// Fixture for the preview tests. It owns a sample report of 150 rows whose printer output goes
// into a PDF in a temporary folder, and a preview form whose viewer points at that report. Windows
// open through Ui().ablakok, where a handler stands in for the user: mutat() registers one for the
// preview and beallitas() one for the settings dialog. Print jobs are counted in peldanyok and
// oldalListak, and the PDF text is read back with pdfText().
class Elokep : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    // The printer check is replaced, so that a test does not depend on the machine having a print
    // queue. WithoutPrinterOnlyPrintingIsRefused swaps in the opposite answer.
    NyomtatoTelepitve() = [] { return true; };
    riport = MintaLista(150);
    // With a file name in the printer set-up the print lands in this PDF, where pdfText() can read
    // the pages that were really printed.
    riport->Nyomtato.fajlba = dir.filePath(QStringLiteral("nyomtato.pdf"));
    // Runs once per print job and adds one entry to each list, so the length of the lists is the
    // number of jobs. Three duplex copies, for example, leave three entries.
    riport->NyomtatasiFeladat = [this](const NyomtatoBeallitas& b) {
      peldanyok << b.peldanyszam;
      oldalListak << b.oldalLista;
    };
    // The viewer gets a bare pointer while the fixture keeps the ownership, so the report has to
    // stay alive as long as the preview uses it.
    preview.ppViewer1->setRiport(riport.get());
  }

  void TearDown() override {
    // The check lives outside the fixture, so a test that replaced it would otherwise pass its "no
    // printer" answer on to the next one.
    NyomtatoTelepitve() = [] { return true; };
    AdatbazisTeszt::TearDown();
  }

  // Shows the preview modally; the script runs while it is open.
  int mutat(int mod, const std::function<void()>& script) {
    // The mode has to be in place before the window is shown, because the script already checks
    // the buttons that belong to it.
    preview.ElonezetMod = mod;
    // The script is captured by value, so the stored handler stays valid after mutat() returns.
    // Each call replaces the handler of the one before. The result is read only after the script
    // ends, so Accepted or Rejected comes from what the script did to the form.
    Ui().ablakok[QStringLiteral("TPreviewForm")] = [script](QDialog* d) {
      script();
      return d->result();
    };
    return ModalMutat(&preview);
  }

  // Answers the printer settings dialog with the script's choices and OK.
  void beallitas(const std::function<void(TNyomtBeallForm&)>& script) {
    // This only registers the answer; the script runs later, when BeallitasokBtn is clicked inside
    // mutat(). It must therefore be called before mutat(), and it stays registered for later
    // openings until it is replaced.
    Ui().ablakok[QStringLiteral("TNyomtBeallForm")] = [script](QDialog* d) {
      // The cast is unchecked and relies on the key above: this handler is stored under the name
      // TNyomtBeallForm alone.
      auto& dialog = static_cast<TNyomtBeallForm&>(*d);
      script(dialog);
      // OK goes through the form's own action, so its field rules run on the values the script
      // typed.
      dialog.RendbenActExecute();
      return d->result();
    };
  }

  // Extracts the text of one page, counted from 1 within the PDF and not within the report. The
  // last argument "-" sends the text to standard output. A page past the end gives an empty
  // string, which the settings test uses to show that no third page was printed.
  QString pdfText(const QString& file, int page) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                           QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  QTemporaryDir dir;
  std::unique_ptr<Riport> riport;
  // Declared after riport and so destroyed before it, which keeps the viewer's pointer valid to
  // the end.
  TPreviewForm preview;
  QList<int> peldanyok;
  QStringList oldalListak;
};

}  // namespace

TEST_F(Elokep, ButtonsAndPrintingByMode) {
  // One row per mode. The beallitas column covers the settings and the PDF button, which appear
  // together. The nyomtatas column covers the print button and its action, while nyomtat tells
  // whether the preview itself starts the print job.
  struct Eset {
    int mod;
    bool beallitas;
    bool nyomtatas;
    const char* nyomtatasFelirat;
    const char* pdfFelirat;
    bool nyomtat;  // the print button prints
  };
  // Modes 2 and 12 show why the two print columns differ: their button closes the preview with
  // Accepted, yet no job runs. Mode 1 has no print button at all, and mode 12 has the usual action
  // under the caption "Rendben".
  const Eset esetek[] = {
      {0, true, true, "Nyomtatás", "&PDF készítés", true},   {1, false, false, "Nyomtatás", "&PDF készítés", false},
      {2, false, true, "Nyomtatás", "&PDF készítés", false},  {12, false, true, "Rendben", "&PDF készítés", false},
      {3, true, true, "Nyomtatás", "&PDF készítés", true},   {4, true, true, "Nyomtatás", "&PDF készítés", true},
      {5, true, true, "Nyomtatás", "&PDF készítés", true},   {10, true, true, "Nyomtatás", "&PDF letöltés", true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mod);
    // The rows share one fixture, so a job left over from the previous mode would be counted for
    // this one.
    peldanyok.clear();
    const int eredmeny = mutat(e.mod, [&] {
      EXPECT_EQ(preview.windowTitle(), QStringLiteral("Nyomtatási előkép"));
      EXPECT_EQ(preview.BeallitasokBtn->isVisible(), e.beallitas);
      EXPECT_EQ(preview.PDFBtn->isVisible(), e.beallitas);
      EXPECT_EQ(preview.NyomtatasBtn->isVisible(), e.nyomtatas);
      EXPECT_EQ(preview.NyomtatasAct->isEnabled(), e.nyomtatas);
      EXPECT_EQ(preview.NyomtatasBtn->text(), QString::fromUtf8(e.nyomtatasFelirat));
      EXPECT_EQ(preview.PDFBtn->text(), QString::fromUtf8(e.pdfFelirat));
      EXPECT_FALSE(preview.PdfKert);
      // The 150 rows fill at least three pages, and the viewer opens on the first one, also when
      // the same form is shown again for the next row.
      EXPECT_GE(preview.ppViewer1->OldalSzam(), 3);
      EXPECT_EQ(preview.ppViewer1->AktualisOldal(), 1);
      // F9 runs the print action; without it, Esc closes with cancel.
      if (e.nyomtatas) {
        preview.NyomtatasAct->trigger();
        // A second press finds the action disabled.
        EXPECT_FALSE(preview.NyomtatasAct->isEnabled());
      } else {
        // Triggering the disabled action must do nothing. The window is still visible, so it is
        // the Escape that ends this row.
        preview.NyomtatasAct->trigger();
        EXPECT_TRUE(preview.isVisible());
        QTest::keyClick(&preview, Qt::Key_Escape);
      }
    });
    // The result follows the print button and not the printing: mode 2 ends Accepted with an empty
    // peldanyok.
    EXPECT_EQ(eredmeny, e.nyomtatas ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(peldanyok, e.nyomtat ? QList<int>{1} : QList<int>{});
  }
}

TEST_F(Elokep, PdfButtonByMode) {
  // Mode 4: refused with the message, nothing asked.
  mutat(4, [&] { preview.PDFBtn->click(); });
  // The message is checked by its beginning and its end, so the wording between them is not tied
  // to this test.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A kiválasztott vonalkód formátum nem konvertálható")));
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.endsWith(QStringLiteral("CODE128 vagy CODE39 PDF kompatibilis formátumot!")));
  EXPECT_TRUE(Ui().kerdesek.empty());

  // Mode 10: the caller makes the PDF.
  EXPECT_EQ(mutat(10, [&] { preview.PDFBtn->click(); }), QDialog::Accepted);
  // The click closes the window with Accepted just as printing does, so this flag is what tells a
  // caller that the PDF was asked for.
  EXPECT_TRUE(preview.PdfKert);

  // Mode 5: the warning, then the PDF is saved; the window stays open.
  Ui().torles();
  const QString file = dir.filePath(QStringLiteral("edi.pdf"));
  // The file name and the No are queued before the click, because saving asks for both while the
  // script is still inside it.
  Ui().fajlValaszok.push_back(file);
  Ui().valaszok.push_back(QMessageBox::No);
  mutat(5, [&] {
    // Mode 10 left the flag true on this same form, so this shows that a new showing clears it.
    EXPECT_FALSE(preview.PdfKert);
    preview.PDFBtn->click();
    EXPECT_TRUE(preview.isVisible());
  });
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("Figyelem, EDI típus esetén")));
  EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Terméklista")));
  EXPECT_FALSE(preview.PdfKert);
}

// A machine without a print queue previews and writes PDF; "Nyomtatás"
// says why it cannot print and the preview stays open.
TEST_F(Elokep, WithoutPrinterOnlyPrintingIsRefused) {
  NyomtatoTelepitve() = [] { return false; };
  const QString file = dir.filePath(QStringLiteral("lista.pdf"));
  Ui().fajlValaszok.push_back(file);
  Ui().valaszok.push_back(QMessageBox::No);
  const int eredmeny = mutat(0, [&] {
    QTest::keyClick(&preview, Qt::Key_F9);
    EXPECT_TRUE(preview.isVisible());
    // The refused print leaves the action enabled, unlike a print that ran, which disables it
    // until the next showing.
    EXPECT_TRUE(preview.NyomtatasAct->isEnabled());
    preview.PDFBtn->click();
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  EXPECT_EQ(eredmeny, QDialog::Rejected);
  // Comparing the whole list also shows that the PDF, saved after the refusal, raised no message
  // of its own.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert nincs nyomtató telepítve!")});
  EXPECT_TRUE(peldanyok.isEmpty());
  EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("Terméklista")));
}

// The preview of a print that asked its rights asks them again as it prints
// or makes its PDF: taken away while the preview was open, both refuse with
// the rights message and nothing is printed or written.
TEST_F(Elokep, PrintAndPdfAskThePrintsRightsAgain) {
  RendszerAdatbazis();
  // The same user number stands in the row inserted below; that is what ties the ban to the person
  // printing.
  Foablak().FelhasznaloID = 2;
  // A file name is ready for the save, so a PDF that slipped past the rights check would be
  // written and found by the check at the end.
  Ui().fajlValaszok.push_back(dir.filePath(QStringLiteral("tiltott.pdf")));
  // Starts at -1, which is neither Rejected (0) nor Accepted (1), so the test fails if the preview
  // is never shown.
  int eredmeny = -1;
  // The right is free when JogosNyomtatas asks first, so the inner function runs. The ban is
  // inserted only once the preview is open, which leaves the second check, made at the click, to
  // catch it.
  EXPECT_TRUE(JogosNyomtatas({QStringLiteral("TERMEKLISTA_NYOMTATAS")}, [&] {
    eredmeny = mutat(0, [&] {
      Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                             "values (0, 2, 'TERMEKLISTA_NYOMTATAS')"));
      preview.NyomtatasAct->trigger();
      preview.PDFBtn->click();
      EXPECT_TRUE(preview.isVisible());
      QTest::keyClick(&preview, Qt::Key_Escape);
    });
    return true;
  }));
  EXPECT_EQ(eredmeny, QDialog::Rejected);
  // Two messages, one for the print and one for the PDF, show that each action asks by itself.
  EXPECT_EQ(Ui().szovegek(), QStringList(2, QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")));
  EXPECT_TRUE(peldanyok.isEmpty());
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tiltott.pdf"))));
  // The rights to ask again are held only while JogosNyomtatas runs, so a later preview does not
  // inherit them.
  EXPECT_TRUE(NyomtatasJogai().isEmpty());
}

TEST_F(Elokep, ZoomStepsLimitsAndOrientation) {
  mutat(0, [&] {
    // The stored default: 100 %.
    EXPECT_EQ(preview.ppViewer1->Nagyitas(), NagyitasFajta::Szazszazalek);
    // A step is 10 percentage points. From 495 one press gives 505, and the next press leaves it
    // there; downwards 15 becomes 5 and stays 5.
    preview.ppViewer1->setSzazalek(495);
    preview.NagyitasBtn->click();
    EXPECT_EQ(preview.ppViewer1->Szazalek(), 505);
    preview.NagyitasBtn->click();
    EXPECT_EQ(preview.ppViewer1->Szazalek(), 505);
    preview.ppViewer1->setSzazalek(15);
    preview.KicsinyitesBtn->click();
    EXPECT_EQ(preview.ppViewer1->Szazalek(), 5);
    preview.KicsinyitesBtn->click();
    EXPECT_EQ(preview.ppViewer1->Szazalek(), 5);
    // Ctrl with the wheel zooms; the whole-page zoom goes on from its own percent.
    preview.IgazitHosszBtn->click();
    EXPECT_EQ(preview.ppViewer1->Nagyitas(), NagyitasFajta::TeljesOldal);
    // The percentage of the whole-page zoom depends on the window's size, so it is measured here
    // instead of being written as a number.
    const int teljes = preview.ppViewer1->Szazalek();
    // An angle of 120 is one notch of an ordinary wheel. With Ctrl held it must act like one press
    // of the zoom button, and it goes to the viewport because a scroll area takes its wheel events
    // there.
    QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(preview.ppViewer1->viewport(), &wheel);
    EXPECT_EQ(preview.ppViewer1->Nagyitas(), NagyitasFajta::Szazalekos);
    EXPECT_EQ(preview.ppViewer1->Szazalek(), teljes + 10);
    // The last value before closing is the one that is stored, and leaving with Escape stores it
    // too.
    preview.ppViewer1->setSzazalek(130);
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("PreviewForm Zoomsetting (ALLO)"), QString()),
            QStringLiteral("zsPercentage"));
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("PreviewForm ZoomPercentage (ALLO)"), QString()),
            QStringLiteral("130"));

  // A landscape report after the portrait one: the landscape values.
  RegistryIr(true, kBeallitasok, QStringLiteral("PreviewForm Zoomsetting (FEKVO)"), QStringLiteral("zsPageWidth"));
  // Turning the same report is enough: the next showing picks the FEKVO keys, whose value was
  // written above.
  riport->Fekvo = true;
  mutat(0, [&] {
    EXPECT_EQ(preview.ppViewer1->Nagyitas(), NagyitasFajta::OldalSzelesseg);
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  riport->Fekvo = false;
  // Back in portrait the 130 returns, so the landscape showing in between did not overwrite the
  // portrait keys.
  mutat(0, [&] {
    EXPECT_EQ(preview.ppViewer1->Nagyitas(), NagyitasFajta::Szazalekos);
    EXPECT_EQ(preview.ppViewer1->Szazalek(), 130);
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("PreviewForm Zoomsetting (FEKVO)"), QString()),
            QStringLiteral("zsPageWidth"));
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("AblakMeret"), QStringLiteral("PreviewForm"), QString()).isEmpty(), false);
}

TEST_F(Elokep, SettingsDialogChoosesPagesCopiesAndPrinterForOnePrinting) {
  RegistryIr(true, kBeallitasok, QStringLiteral("Duplex"), QStringLiteral("2"));
  // Counted from a layout of its own, to build the expected "2/m" texts and the number of the last
  // page.
  const int oldalak = static_cast<int>(riport->Generalas().oldalak.size());
  beallitas([](TNyomtBeallForm& d) {
    // The starting values of the report's set-up.
    EXPECT_EQ(d.NyomtatoCombo->currentText(), QStringLiteral("Alapértelmezett"));
    EXPECT_EQ(d.TalcaCombo->currentText(), QStringLiteral("Alapértelmezett"));
    EXPECT_EQ(d.EditPeldanyszam->text(), QStringLiteral("1"));
    EXPECT_EQ(d.ComboDuplex->currentText(), QStringLiteral("Letiltva"));
    EXPECT_TRUE(d.RBOsszes->isChecked());
    // The margin fields show the report's own margins, in millimetres.
    EXPECT_EQ(d.FelsoMargo->text(), QStringLiteral("8"));
    d.EditPeldanyszam->setText(QStringLiteral("3"));
    d.ComboDuplex->setCurrentText(QStringLiteral("Engedélyezve"));
    d.TalcaCombo->setCurrentText(QStringLiteral("Manual"));
    d.RBResz->setChecked(true);
    d.EditOldaltol->setText(QStringLiteral("2"));
    d.EditOldalig->setText(QStringLiteral("3"));
  });
  const int eredmeny = mutat(0, [&] {
    preview.BeallitasokBtn->click();
    // The two page fields come back joined as one range, while the other choices go straight into
    // the report's printer set-up.
    EXPECT_EQ(preview.OldalTartomany, QStringLiteral("2-3"));
    EXPECT_EQ(riport->Nyomtato.peldanyszam, 3);
    EXPECT_TRUE(riport->Nyomtato.duplex);
    EXPECT_EQ(riport->Nyomtato.talca, QStringLiteral("Manual"));
    // The dialog shows the standard printer as "Alapértelmezett", but the set-up stores it under
    // the name "Default".
    EXPECT_EQ(riport->Nyomtato.nyomtatoNev, QStringLiteral("Default"));
    preview.NyomtatasBtn->click();
  });
  EXPECT_EQ(eredmeny, QDialog::Accepted);
  // Duplex copies one at a time, each of pages 2 and 3.
  EXPECT_EQ(peldanyok, (QList<int>{1, 1, 1}));
  EXPECT_EQ(oldalListak, (QStringList{QStringLiteral("2-3"), QStringLiteral("2-3"), QStringLiteral("2-3")}));
  // The jobs ran with a count of 1 each, yet the report still holds 3, so the splitting does not
  // change the user's choice.
  EXPECT_EQ(riport->Nyomtato.peldanyszam, 3);
  const QString file = riport->Nyomtato.fajlba;
  // The jobs write to the same file, so it holds one copy: its first page is page 2 of the report,
  // its second is page 3, and there is no third. The printed numbers stay those of the full
  // report.
  EXPECT_TRUE(pdfText(file, 1).contains(QStringLiteral("2/%1").arg(oldalak)));
  EXPECT_TRUE(pdfText(file, 2).contains(QStringLiteral("3/%1").arg(oldalak)));
  EXPECT_TRUE(pdfText(file, 3).isEmpty());

  // The next showing starts again with all pages; "Aktuális oldal" takes
  // the page shown.
  peldanyok.clear();
  oldalListak.clear();
  // The set-up outlives the printing, as the tray and duplex checks below show, so the count is
  // put back to 1 here to expect a single job.
  riport->Nyomtato.peldanyszam = 1;
  beallitas([](TNyomtBeallForm& d) {
    // The set-up chosen before is offered again.
    EXPECT_EQ(d.TalcaCombo->currentText(), QStringLiteral("Manual"));
    EXPECT_EQ(d.ComboDuplex->currentText(), QStringLiteral("Engedélyezve"));
    EXPECT_EQ(d.EditPeldanyszam->text(), QStringLiteral("1"));
    EXPECT_TRUE(d.RBOsszes->isChecked());
    d.RBAktualis->setChecked(true);
  });
  mutat(0, [&] {
    EXPECT_TRUE(preview.OldalTartomany.isEmpty());
    // Moving to the last page first makes "Aktuális oldal" differ from the page the viewer opens
    // on.
    preview.UtolsoOldalBtn->click();
    preview.BeallitasokBtn->click();
    EXPECT_EQ(preview.OldalTartomany, QString::number(oldalak));
    preview.NyomtatasBtn->click();
  });
  EXPECT_EQ(oldalListak, QStringList{QString::number(oldalak)});
  peldanyok.clear();
  // Printing without opening the dialog covers all pages again: the file has a page with the
  // number of the last one, and it carries the grand total.
  mutat(0, [&] { preview.NyomtatasBtn->click(); });
  EXPECT_EQ(peldanyok, QList<int>{1});
  EXPECT_TRUE(pdfText(file, oldalak).contains(QStringLiteral("Mindösszesen:")));
}

TEST_F(Elokep, MarginsLayTheReportOutAgainUnlessLocked) {
  const int oldalak = static_cast<int>(riport->Generalas().oldalak.size());
  beallitas([](TNyomtBeallForm& d) {
    EXPECT_TRUE(d.FelsoMargo->isEnabled());
    // The top margin grows from 8 to 40 mm, so each page has less room for rows and the count must
    // rise while the preview is still open.
    d.FelsoMargo->setText(QStringLiteral("40"));
    d.Alsomargo->setText(QStringLiteral("40"));
  });
  mutat(0, [&] {
    preview.BeallitasokBtn->click();
    // The margins are written into the report itself and not kept for one printing like the page
    // range.
    EXPECT_EQ(riport->MargoFelso, 40);
    EXPECT_EQ(riport->MargoAlso, 40);
    EXPECT_GT(preview.ppViewer1->OldalSzam(), oldalak);
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  // Mode 3: the margin fields and their arrows are locked.
  beallitas([](TNyomtBeallForm& d) {
    EXPECT_FALSE(d.FelsoMargo->isEnabled());
    EXPECT_FALSE(d.Alsomargo->isEnabled());
    EXPECT_FALSE(d.FelsoMargoNyilak->isEnabled());
    EXPECT_FALSE(d.AlsoMargoNyilak->isEnabled());
  });
  mutat(3, [&] {
    preview.BeallitasokBtn->click();
    QTest::keyClick(&preview, Qt::Key_Escape);
  });
  // Two previews and two settings dialogs. Without this count, a dialog that never opened would
  // let the checks inside its script pass unseen.
  EXPECT_EQ(Ui().megnyitottAblakok.size(), 4u);
}

// Drives the dialog alone, without a preview: a caller sets its public fields, show() turns them
// into the state of the controls, and RendbenActExecute() checks and accepts them.
TEST_F(Elokep, PrinterSettingsFieldRules) {
  TNyomtBeallForm d;
  d.Beallitas.peldanyszam = 2;
  d.Beallitas.duplex = true;
  d.FelsoMargoErtek = 12;
  d.AlsoMargoErtek = 9;
  struct Eset {
    const char* tartomany;
    // A pointer to a member, so that a row can name the radio button it expects to be checked in
    // the dialog d.
    QRadioButton* TNyomtBeallForm::*valasztas;
    const char* tol;
    const char* ig;
  };
  // An empty range means all pages and a single number means the current page, which leaves both
  // page fields empty. A range with a hyphen fills them, and spaces around the numbers are
  // ignored: " 2 - 5" gives "2" and "5".
  const Eset esetek[] = {{"", &TNyomtBeallForm::RBOsszes, "", ""},
                         {"3", &TNyomtBeallForm::RBAktualis, "", ""},
                         {" 2 - 5", &TNyomtBeallForm::RBResz, "2", "5"}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.tartomany);
    d.OldalTartomany = QString::fromUtf8(e.tartomany);
    d.show();
    EXPECT_TRUE((d.*e.valasztas)->isChecked());
    EXPECT_EQ(d.EditOldaltol->text(), QString::fromLatin1(e.tol));
    EXPECT_EQ(d.EditOldalig->text(), QString::fromLatin1(e.ig));
    EXPECT_EQ(d.EditOldaltol->isEnabled(), e.valasztas == &TNyomtBeallForm::RBResz);
    EXPECT_TRUE(d.RBResz->isEnabled());
    // Hidden at the end of each row, because the fields are filled when the dialog is shown and a
    // second show() on a visible one would change nothing.
    d.hide();
  }
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nyomtató beállítások"));
  EXPECT_EQ(d.EditPeldanyszam->text(), QStringLiteral("2"));
  EXPECT_EQ(d.ComboDuplex->currentText(), QStringLiteral("Engedélyezve"));
  EXPECT_EQ(d.FelsoMargo->text(), QStringLiteral("12"));
  EXPECT_EQ(d.Alsomargo->text(), QStringLiteral("9"));

  // Letters are not taken; an empty copy count becomes 1 when left.
  d.show();
  d.EditPeldanyszam->clear();
  // Typed key by key, since setText() would bypass the filtering of input: of "a4b" only the 4
  // stays.
  QTest::keyClicks(d.EditPeldanyszam, QStringLiteral("a4b"));
  EXPECT_EQ(d.EditPeldanyszam->text(), QStringLiteral("4"));
  d.EditPeldanyszam->clear();
  // Clearing the field from code does not send this signal, so it is emitted by hand to stand for
  // leaving the field.
  emit d.EditPeldanyszam->editingFinished();
  EXPECT_EQ(d.EditPeldanyszam->text(), QStringLiteral("1"));
  d.EditOldaltol->setText(QStringLiteral("0"));
  emit d.EditOldaltol->editingFinished();
  EXPECT_EQ(d.EditOldaltol->text(), QStringLiteral("1"));

  // "Rész:" with both page fields empty or 0 is accepted as all pages.
  for (const char* ertek : {"", "0"}) {
    d.RBResz->setChecked(true);
    d.EditOldaltol->setText(QString::fromLatin1(ertek));
    d.EditOldalig->setText(QString::fromLatin1(ertek));
    // Resets the result of an earlier accept, so that Accepted below can only come from this call.
    d.setResult(0);
    d.RendbenActExecute();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.RBOsszes->isChecked());
    d.show();
  }

  // Changing a margin returns to all pages until the dialog shows again.
  d.RBResz->setChecked(true);
  // A new margin moves the page breaks, so page numbers chosen for the old layout would no longer
  // mean the same pages. That is why both partial choices are locked as well.
  d.FelsoMargo->setText(QStringLiteral("10"));
  EXPECT_TRUE(d.RBOsszes->isChecked());
  EXPECT_FALSE(d.RBResz->isEnabled());
  EXPECT_FALSE(d.RBAktualis->isEnabled());

  // Extreme margins: asked; No keeps the dialog open with its values.
  d.FelsoMargo->setText(QStringLiteral("60"));
  d.Alsomargo->setText(QStringLiteral("45"));
  // Answers are used in order: the first OK gets No and the second one, further down, gets Yes
  // with the same margins.
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes};
  d.setResult(0);
  d.RendbenActExecute();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.result(), 0);
  EXPECT_EQ(d.FelsoMargo->text(), QStringLiteral("60"));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral(
                               "A szélsőséges margó beállítás hibás nyomtatáshoz vezethet! Biztos benne, hogy elfogadja a "
                               "beállításokat?")});
  d.RendbenActExecute();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  d.show();
  EXPECT_TRUE(d.RBResz->isEnabled());

  // Closing remembers the position, showing again restores it.
  d.move(140, 90);
  // Read back rather than taken as 140, 90, because the window system may place the window a
  // little differently.
  const QPoint hely = d.pos();
  d.reject();
  // Moved away after closing, so an unchanged position cannot pass for a restored one.
  d.move(0, 0);
  d.show();
  EXPECT_EQ(d.pos(), hely);
}
