// The common print steps: printer set-up from the user's settings, duplex
// copies, fonts, ruling lines, PDF output, and the spreadsheet export of
// document lines read back by an independent reader.
#include <QComboBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>

#include "common/beallitasok.h"
#include "common/nyomtatas.h"
#include "platform/registry/registry.h"
#include "platform/report/riportkimenet.h"
#include "session/foablakadatok.h"
#include "tests/report/mintariportok.h"
#include "tests/support/teszt.h"

namespace {

// Section the tests write most settings to and read the remembered folders back from. The spelling
// has to match what the print code reads, accents included, or a value written here never reaches
// it and the defaults stay in force.
const QString kBeallitasok = QStringLiteral("Beállítások");

// Fixture of the tests that need settings, the recorded user interface or files. Googletest builds
// a new fixture object for each test, so each one gets its own temporary folder, which goes with
// its contents when the test ends.
class Nyomtatas : public MagyarAdatbazisTeszt {
 protected:
  // Runs pdftotext with "-" as output file, so the text arrives on standard output and is decoded
  // as UTF-8. The layout option keeps the text roughly where it stands on the page. If the tool is
  // not installed the result is an empty string, and the checks for a contained text fail.
  QString pdfText(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QTemporaryDir dir;
};

// Counts the print jobs of a report with the copies of each, and its
// printings (before-print events).
struct Szamlalo {
  // One entry per print job, in job order; the value is the number of copies that job asked for.
  // Three copies in one job give {3}, three separate jobs give {1, 1, 1}.
  QList<int> peldanyok;
  int nyomtatasok = 0;
  // Both callbacks capture this counter by address, so it has to stay alive and in place for as
  // long as the report may print.
  void figyel(Riport& r) {
    r.NyomtatasiFeladat = [this](const NyomtatoBeallitas& b) { peldanyok << b.peldanyszam; };
    r.ElotteNyomtatas = [this] { ++nyomtatasok; };
  }
};

}  // namespace

// The second argument of the loader tells a document (true) from a list (false). The first half
// checks the defaults before anything is written, the second half how differently qualified
// setting names reach one kind of report or the other.
TEST_F(Nyomtatas, PrinterSetUpFromUserSettings) {
  Riport doc;
  NyomtatoBeallitasBetoltes(doc, true);
  EXPECT_EQ(doc.Nyomtato.nyomtatoNev, QStringLiteral("Default"));
  EXPECT_EQ(doc.Nyomtato.talca, QStringLiteral("Default"));
  EXPECT_FALSE(doc.Nyomtato.duplex);
  EXPECT_EQ(QList<double>({doc.MargoFelso, doc.MargoAlso, doc.MargoBal, doc.MargoJobb}), QList<double>({8, 8, 7, 7}));
  Riport list;
  list.Fekvo = true;
  NyomtatoBeallitasBetoltes(list, false);
  EXPECT_EQ(QList<double>({list.MargoFelso, list.MargoAlso, list.MargoBal, list.MargoJobb}), QList<double>({8, 8, 8, 8}));

  // Three forms of a margin name: with the BIZONYLAT prefix, plain, and with an orientation
  // suffix. The upright document takes the prefixed top margin 12 and the suffixed left margin 20.
  // The plain bottom margin 15 does not reach it, so its bottom stays 8, while the list loaded
  // below does get 15.
  RegistryIr(true, kBeallitasok, QStringLiteral("BIZONYLAT Margó felső"), QStringLiteral("12"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Margó alsó"), QStringLiteral("15"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Margó bal (ALLO)"), QStringLiteral("20"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Nyomtató"), QStringLiteral("Irodai"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Duplex"), QStringLiteral("2"));
  // A copy count left over from earlier use: loading the settings must put it back to 1.
  doc.Nyomtato.peldanyszam = 4;
  NyomtatoBeallitasBetoltes(doc, true);
  EXPECT_EQ(QList<double>({doc.MargoFelso, doc.MargoAlso, doc.MargoBal, doc.MargoJobb}), QList<double>({12, 8, 20, 7}));
  EXPECT_EQ(doc.Nyomtato.nyomtatoNev, QStringLiteral("Irodai"));
  EXPECT_TRUE(doc.Nyomtato.duplex);
  EXPECT_EQ(doc.Nyomtato.peldanyszam, 1);
  NyomtatoBeallitasBetoltes(list, false);
  EXPECT_EQ(list.MargoAlso, 15);

  // A margin with a decimal comma is refused with an exception; it is neither cut to 8 nor
  // replaced by the default.
  RegistryIr(true, kBeallitasok, QStringLiteral("Margó felső"), QStringLiteral("8,5"));
  EXPECT_THROW(NyomtatoBeallitasBetoltes(list, false), std::invalid_argument);

  // The translation runs both ways between the stored and the displayed name of the default
  // printer. Any other name, such as HP, comes back unchanged.
  EXPECT_EQ(NyomtatoNevForditas(QStringLiteral("Default")), QStringLiteral("Alapértelmezett"));
  EXPECT_EQ(NyomtatoNevForditas(QStringLiteral("Alapértelmezett")), QStringLiteral("Default"));
  EXPECT_EQ(NyomtatoNevForditas(QStringLiteral("HP")), QStringLiteral("HP"));
}

// Copies are split into single jobs only when the Duplex setting is 2 and the report itself is
// duplex; in the other two cases one job carries all three copies. However many jobs there are,
// the before-print event fires once and the report gets its copy count of 3 back.
TEST_F(Nyomtatas, DuplexCopiesPrintAsOneCopyJobs) {
  struct Eset {
    const char* duplexBeallitas;
    bool duplex;
    QList<int> jobs;
  };
  const Eset esetek[] = {
      {"1", true, {3}},
      {"2", true, {1, 1, 1}},
      {"2", false, {3}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.duplexBeallitas);
    RegistryIr(true, kBeallitasok, QStringLiteral("Duplex"), QString::fromLatin1(e.duplexBeallitas));
    auto r = MintaBizonylat(2);
    // Output goes to a file, so the test needs no printer. The jobs are still announced through
    // the callback, which is where the counter sees them.
    r->Nyomtato.fajlba = dir.filePath(QStringLiteral("duplex.pdf"));
    r->Nyomtato.peldanyszam = 3;
    r->Nyomtato.duplex = e.duplex;
    Szamlalo szamlalo;
    szamlalo.figyel(*r);
    DuplexNyomtatas(*r);
    EXPECT_EQ(szamlalo.peldanyok, e.jobs);
    EXPECT_EQ(szamlalo.nyomtatasok, 1);
    EXPECT_EQ(r->Nyomtato.peldanyszam, 3);
    EXPECT_TRUE(QFile::exists(r->Nyomtato.fajlba));
  }
}

// The chosen font must arrive in three places: the FontName parameter, the text elements of the
// report and the generated pages. Messages are counted over the whole test, so the final count of
// 1 also proves that the later change to Calibri gave no warning.
TEST_F(Nyomtatas, FontsOfDocumentsAndLists) {
  RendszerAdatbazis();
  Ceg(QStringLiteral("Betű Kft"));
  // The document font stands in through its installed counterpart.
  auto doc = MintaBizonylat(2);
  NyomtatasiBetutipusBeallitas(*doc, true);
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(doc->Parameterek, (QVariantMap{{QStringLiteral("FontName"), QStringLiteral("Trebuchet MS")}}));
  doc->ElemekBejarasa([](RiportElem& e) {
    if (e.SzovegesElem())
      EXPECT_EQ(e.betuNev, QStringLiteral("Trebuchet MS"));
  });
  // A missing list font: one warning, Palatino Linotype instead.
  RegistryIr(true, QStringLiteral("Nyomtatás"), QStringLiteral("Lista font name"), QStringLiteral("Nincs Ilyen Betű"));
  auto list = MintaLista(10);
  NyomtatasiBetutipusBeallitas(*list, false);
  // An ASSERT, because the next lines index the first message and must not run when there is none.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("A beállításokban megadott Nincs Ilyen Betű betűtípus nincs telepítve ezen a "
                                                    "gépen!\rA nyomtatáshoz használt helyettesítő betűtípus: Palatino Linotype"));
  EXPECT_EQ(Ui().uzenetek[0].cim, QStringLiteral("Figyelmeztetés"));
  EXPECT_EQ(list->Parameterek.value(QStringLiteral("FontName")), QStringLiteral("Palatino Linotype"));
  // Generating the pages shows that the substitute font reaches the drawn text, not just the
  // parameter.
  const RiportDokumentum d = list->Generalas();
  EXPECT_EQ(d.oldalak[0].Szoveg(QStringLiteral("Terméklista"))->betuNev, QStringLiteral("Palatino Linotype"));

  BeallitasIr(QStringLiteral("Bizonylat font name"), QStringLiteral("Calibri"));
  NyomtatasiBetutipusBeallitas(*doc, true);
  EXPECT_EQ(doc->Parameterek.value(QStringLiteral("FontName")), QStringLiteral("Calibri"));
  EXPECT_EQ(Ui().uzenetek.size(), 1u);

  QComboBox box;
  // An entry from before the fill. It must be gone afterwards, which shows that the fill replaces
  // the list and does not append to it.
  box.addItem(QStringLiteral("régi"));
  BetutipusListaFeltoltes(&box);
  QStringList offered;
  for (int i = 0; i < box.count(); ++i)
    offered << box.itemText(i);
  EXPECT_TRUE(offered.contains(QStringLiteral("Arial")));
  EXPECT_TRUE(offered.contains(QStringLiteral("Palatino Linotype")));
  EXPECT_FALSE(offered.contains(QStringLiteral("régi")));
  EXPECT_EQ(offered.indexOf(QStringLiteral("Arial")), 0);
}

TEST_F(Nyomtatas, RulingLinesClippingAndRichTwin) {
  Riport r;
  r.Reszlet.magassag = 10;
  // The references returned here are used after further lines have been added to the same band, so
  // the band must not move its elements in memory as it grows.
  RiportElem& footer = r.Reszlet.Vonal({0, 0, 100, 1}, VonalPozicio::Felso).Nev(QStringLiteral("PPFOOTERVONAL"));
  RiportElem& dupla = r.Reszlet.Vonal({0, 2, 100, 1}, VonalPozicio::Also).Nev(QStringLiteral("ppDuplaVonal"));
  RiportElem& fuggoleges = r.Reszlet.Vonal({50, 0, 1, 10}, VonalPozicio::Bal);
  RiportElem& vizszintes = r.Reszlet.Vonal({0, 5, 100, 1}, VonalPozicio::Also);
  RiportElem& pontozott = r.Reszlet.Vonal({0, 6, 100, 1}, VonalPozicio::Felso).Stilus(Qt::DotLine);
  // Hidden before the switch is touched: turning the ruling lines off must not make it visible.
  pontozott.lathato = false;
  // Off works differently by kind of line. The footer line stays, the double separator stays but
  // becomes single, the vertical line is hidden, and the plain horizontal line stays visible but
  // loses its pen, so it adds nothing to the page.
  KeretVonalakBeallitasa(r, false);
  EXPECT_TRUE(footer.lathato);
  EXPECT_TRUE(dupla.lathato);
  EXPECT_FALSE(dupla.dupla);
  EXPECT_FALSE(fuggoleges.lathato);
  EXPECT_TRUE(vizszintes.lathato);
  EXPECT_EQ(vizszintes.tollStilus, Qt::NoPen);
  EXPECT_FALSE(pontozott.lathato);
  // Off, only the footer line and the single separator are drawn.
  EXPECT_EQ(r.Generalas().oldalak[0].elemek.size(), 2u);
  // The same report is switched back on, so the call has to undo what the previous one did: the
  // separator is double again, the vertical line visible and the horizontal line has a solid pen.
  KeretVonalakBeallitasa(r, true);
  EXPECT_TRUE(dupla.dupla);
  EXPECT_TRUE(fuggoleges.lathato);
  EXPECT_EQ(vizszintes.tollStilus, Qt::SolidLine);
  EXPECT_EQ(r.Generalas().oldalak[0].elemek.size(), 5u);

  struct Eset {
    const char* font;
    const char* eszkoz;
    bool korrekcio;
    QString vart;
  };
  // The correction is a single blank, given for Calibri on the printer and for Times New Roman on
  // the screen, here in capitals. Each of the remaining cases changes one condition, the device,
  // the font or the switch, and gets an empty string.
  const Eset esetek[] = {
      {"Calibri", "Printer", true, QStringLiteral(" ")},   {"TIMES NEW ROMAN", "Screen", true, QStringLiteral(" ")},
      {"Calibri", "PDFFile", true, QString()},             {"Arial", "Printer", true, QString()},
      {"Calibri", "Printer", false, QString()},
  };
  for (const Eset& e : esetek) {
    Foablak().NyomtatasFontKorrekcio = e.korrekcio;
    EXPECT_EQ(BetuvagasKorrekcio(QString::fromLatin1(e.font), QString::fromLatin1(e.eszkoz)), e.vart) << e.font << e.eszkoz;
  }

  // The memo's rich-text twin when the program started with -KEPPDF.
  Riport m;
  m.Reszlet.magassag = 10;
  RiportElem& memo = m.Reszlet.Szoveg({20, 2, 60, 5}, QStringLiteral("Megjegyzés a számlához")).Betu(QStringLiteral("Arial"), 9);
  RiportElem& rich = m.Reszlet.Elem(ElemFajta::Rich, {0, 0, 10, 1});
  // Without the start flag the swap leaves the memo visible and hides its twin. The same call
  // after the flag is set does the reverse, so exactly one of the two is drawn either way.
  KepPDFRichCsere(memo, rich);
  EXPECT_FALSE(rich.lathato);
  EXPECT_TRUE(memo.lathato);
  Foablak().KepPDFInditas = true;
  KepPDFRichCsere(memo, rich);
  EXPECT_TRUE(rich.lathato);
  EXPECT_FALSE(memo.lathato);
  // The twin takes the size and font size of the memo but starts 0.8 further left: 20 - 0.8 =
  // 19.2. The comparison has a tolerance because 19.2 has no exact binary form.
  EXPECT_NEAR(rich.hely.left(), 19.2, 1e-9);
  EXPECT_EQ(rich.hely.size(), memo.hely.size());
  EXPECT_EQ(rich.betuMeret, 9);
  const RiportDokumentum d = m.Generalas();
  ASSERT_EQ(d.oldalak[0].elemek.size(), 1u);
  EXPECT_EQ(d.oldalak[0].elemek[0].fajta, RajzFajta::Rich);
  EXPECT_TRUE(d.oldalak[0].elemek[0].szoveg.contains(QStringLiteral("Megjegyzés a számlához")));
  const QString pdf = dir.filePath(QStringLiteral("rich.pdf"));
  // Switched off before writing so that the rich text stays text in the PDF; pdftotext could not
  // read it back from a picture.
  PDFOpciok().richKepkent = false;
  PDFIras(d, pdf);
  EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("Megjegyzés a számlához")));
  // The options are one shared object, so they go back to their defaults for whatever writes a PDF
  // next.
  PDFOpciok() = PDFBeallitasok{};
}

TEST_F(Nyomtatas, PdfOptionsAndRichFontOfComments) {
  // DRAFT stands for a resolution of 150 with richKepkent off. A number is used as the resolution
  // itself and turns richKepkent on, as 300 does below. Anything else throws.
  RegistryIr(true, kBeallitasok, QStringLiteral("PDF quality"), QStringLiteral("DRAFT"));
  RegistryIr(true, kBeallitasok, QStringLiteral("PDF AutoEmbedFonts"), QStringLiteral("0"));
  PDFBeallitasokAlkalmazasa();
  EXPECT_EQ(PDFOpciok().kepFelbontas, 150);
  EXPECT_FALSE(PDFOpciok().richKepkent);
  EXPECT_FALSE(PDFOpciok().betuBeagyazas);
  RegistryIr(true, kBeallitasok, QStringLiteral("PDF quality"), QStringLiteral("300"));
  PDFBeallitasokAlkalmazasa();
  EXPECT_EQ(PDFOpciok().kepFelbontas, 300);
  EXPECT_TRUE(PDFOpciok().richKepkent);
  RegistryIr(true, kBeallitasok, QStringLiteral("PDF quality"), QStringLiteral("jó"));
  EXPECT_THROW(PDFBeallitasokAlkalmazasa(), std::invalid_argument);
  PDFOpciok() = PDFBeallitasok{};

  QTextEdit edit;
  edit.setFont(QFont(QStringLiteral("Arial")));
  edit.setPlainText(QStringLiteral("Szállítás a hét végén"));
  // The font comes from entry f0 of the font table. RTF gives sizes in half points, so fs24 means
  // 12 points.
  RTFBetutipusBeallitas(&edit, QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil\\fcharset238 Times New Roman;}}"
                                              "\\viewkind4\\uc1\\pard\\lang1038\\f0\\fs24 Szállítás a hét végén\\par}"));
  // A cursor of its own on the document, so that reading the format at the end does not disturb
  // the editor's cursor, whose selection is checked below.
  QTextCursor c(edit.document());
  c.movePosition(QTextCursor::End);
  EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
  EXPECT_EQ(c.charFormat().fontPointSize(), 12);
  EXPECT_FALSE(edit.textCursor().hasSelection());
  // A blank stored text: the editor's own font at size 10.
  RTFBetutipusBeallitas(&edit, QStringLiteral("  "));
  c.movePosition(QTextCursor::End);
  EXPECT_EQ(c.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
  EXPECT_EQ(c.charFormat().fontPointSize(), 10);
}

TEST_F(Nyomtatas, PdfForTheUserAndForEmail) {
  auto r = MintaLista(20);
  // The proposed name loses its dots; the chosen folder is remembered.
  const QString chosen = dir.filePath(QStringLiteral("lista.pdf"));
  // Answers are queued before the call that asks: file names for the save dialog, buttons for the
  // question boxes. With no file name queued the dialog counts as cancelled, which the second call
  // below relies on. The queued No keeps the finished PDF from being opened.
  Ui().fajlValaszok.push_back(chosen);
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_TRUE(PDFMentes(*r, QStringLiteral("Termék lista 2024.05")));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné most megnyitni a PDF dokumentumot?")});
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("PDF path"), QString()), dir.path() + QLatin1Char('/'));
  EXPECT_TRUE(pdfText(chosen).contains(QStringLiteral("Termék 020")));
  // After the export the report is set to the screen again, so a later preview does not go to the
  // PDF device.
  EXPECT_EQ(r->Eszkoz, RiportEszkoz::Kepernyo);
  // Cancelled: nothing.
  EXPECT_FALSE(PDFMentes(*r, QStringLiteral("x")));
  // A folder that does not exist: the warning, false.
  Ui().fajlValaszok.push_back(dir.filePath(QStringLiteral("nincs/lista.pdf")));
  EXPECT_FALSE(PDFMentes(*r, QStringLiteral("x")));
  // One message over all three calls: neither the successful save nor the cancelled one said
  // anything.
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A PDF fájl mentése nem sikerült!")));

  // For e-mail: a private folder of random name in the temporary folder
  // (0700, the file 0600), the document name without dots; the folder goes
  // with its files when the e-mail is done.
  Ui().torles();
  EmailFajlMappaTorles();
  EXPECT_TRUE(PDFKeszitesEmailhez(*r, false, QString()));
  // Holds the path on its own, because it is needed again after the folder has been deleted.
  const QFileInfo elso(EmailPDFFajlNev());
  EXPECT_EQ(elso.fileName(), QStringLiteral("Termék lista 202405.pdf"));
  EXPECT_EQ(elso.absolutePath() + QLatin1Char('/'), EmailFajlMappa());
  EXPECT_TRUE(EmailFajlMappa().startsWith(TempKonyvtar() + QStringLiteral("lomvara-email-")));
  EXPECT_EQ(FajlJogok(elso.absolutePath()), 0700);
  EXPECT_EQ(FajlJogok(EmailPDFFajlNev()), 0600);
  EXPECT_TRUE(pdfText(EmailPDFFajlNev()).contains(QStringLiteral("Terméklista")));
  EmailFajlMappaTorles();
  EXPECT_FALSE(QFileInfo::exists(elso.absolutePath()));
  // With this setting the private folder is created under the given path instead of the system's
  // temporary folder, with the same name prefix.
  RegistryIr(true, QStringLiteral("E-mail"), QStringLiteral("Force temp path"), dir.path());
  r->DokumentumNev = QStringLiteral("Számla: SZ/2024.7");
  EXPECT_TRUE(PDFKeszitesEmailhez(*r, false, QString()));
  // The colon and the slash become underscores and the dot is dropped: "Számla: SZ/2024.7" turns
  // into "Számla_ SZ_20247".
  EXPECT_EQ(EmailPDFFajlNev(), EmailFajlMappa() + QStringLiteral("Számla_ SZ_20247.pdf"));
  EXPECT_TRUE(EmailFajlMappa().startsWith(dir.filePath(QStringLiteral("lomvara-email-"))));
  EmailFajlMappaTorles();
  EXPECT_TRUE(PDFKeszitesEmailhez(*r, true, dir.path() + QStringLiteral("/")));
  // With true as second argument a failure is reported by the return value alone. The stored file
  // name is emptied too, so the PDF of the successful call before it cannot be attached by
  // mistake. With false the same failure also shows a message ending in the full path that was
  // tried.
  EXPECT_FALSE(PDFKeszitesEmailhez(*r, true, dir.filePath(QStringLiteral("nincs"))));
  EXPECT_TRUE(EmailPDFFajlNev().isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_FALSE(PDFKeszitesEmailhez(*r, false, dir.filePath(QStringLiteral("nincs"))));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.endsWith(QStringLiteral("\r") + dir.filePath(QStringLiteral("nincs/Számla_ SZ_20247.pdf"))));
}

TEST(OsszegDevizanemmel, ForintWholeOthersByTheDocumentDecimals) {
  // The default locale must be set before the separator is read, since both the expected and the
  // produced texts depend on it. It goes back to the C locale at the end of the test.
  QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
  const QString g = QLocale().groupSeparator();
  EXPECT_EQ(OsszegDevizanemmel(QStringLiteral("HUF"), QStringLiteral("2222"), 12345.5), QStringLiteral("12") + g + QStringLiteral("346 HUF"));
  EXPECT_EQ(OsszegDevizanemmel(QStringLiteral("ft"), QStringLiteral("2222"), 999.4), QStringLiteral("999 ft"));
  EXPECT_EQ(OsszegDevizanemmel(QStringLiteral("EUR"), QStringLiteral("2223"), 1234.5), QStringLiteral("1") + g + QStringLiteral("234,500 EUR"));
  EXPECT_EQ(OsszegDevizanemmel(QStringLiteral("  "), QStringLiteral("2221"), 0.25), QStringLiteral("0,3"));
  QLocale::setDefault(QLocale::c());
}

TEST(ExcelOszlop, StepsThroughColumnNames) {
  // An empty name starts the series at A, and a Z carries to the letter before it: AZ gives BA. Of
  // a longer name only the first two letters count, so ABC is stepped as AB and gives AC.
  const std::pair<const char*, const char*> esetek[] = {{"", "A"},   {"A", "B"},   {"Y", "Z"},   {"Z", "AA"},
                                                        {"AA", "AB"}, {"AZ", "BA"}, {"BZ", "CA"}, {"ABC", "AC"}};
  for (const auto& [be, ki] : esetek)
    EXPECT_EQ(ExcelOszlopKovetkezo(QString::fromLatin1(be)), QString::fromLatin1(ki)) << be;
  // Past the two-letter range the name leaves the letters.
  EXPECT_NE(ExcelOszlopKovetkezo(QStringLiteral("ZZ")).at(0), QLatin1Char('Z'));
  QString c;
  // From the empty name, 26 one-letter and 26 * 26 = 676 two-letter names make 702 steps, the last
  // of which is ZZ.
  for (int i = 0; i < 702; ++i)
    c = ExcelOszlopKovetkezo(c);
  EXPECT_EQ(c, QStringLiteral("ZZ"));
}

namespace {

// Cells of the first sheet as openpyxl reads them.
QJsonObject openpyxlCells(const QString& file) {
  // Loaded without data_only, so a formula cell returns its formula text and not a computed
  // result. Empty cells are left out, which lets the tests check for an empty cell by a missing
  // key. Values are turned into strings, so a date reads like 2024-05-12 00:00:00.
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "ws = wb.active\n"
      "out = {'title': ws.title, 'cells': {}}\n"
      "for row in ws.iter_rows():\n"
      "  for c in row:\n"
      "    if c.value is None: continue\n"
      "    out['cells'][c.coordinate] = {'value': str(c.value), 'type': c.data_type, 'format': c.number_format,\n"
      "      'bold': bool(c.font.b), 'align': c.alignment.horizontal}\n"
      "print(json.dumps(out))\n");
  QProcess p;
  // Debian's interpreter, with its openpyxl.
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
  // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
  // void. After a failure the JSON is empty and the callers' own checks fail as well.
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Builds one row per unit, so the length of the list sets the number of rows. Row i lands in sheet
// row i + 2, below the header: i = 2 gives quantity 6, net 3000 and 12 May. Only the first row has
// a discount, the others hold a null.
RiportAdatok tetelek(const QStringList& egysegek) {
  RiportAdatok t({QStringLiteral("NEV"), QStringLiteral("MENNYISEG"), QStringLiteral("MEE"), QStringLiteral("NETTO"),
                  QStringLiteral("KEDVEZMENY"), QStringLiteral("ARFOLYAM"), QStringLiteral("DATUM")},
                 {MezoFajta::Szoveg, MezoFajta::Tizedes, MezoFajta::Szoveg, MezoFajta::Tizedes, MezoFajta::Tizedes,
                  MezoFajta::Lebegopontos, MezoFajta::DatumIdo});
  // The day is 10 + i, so more than 22 rows would run past the end of May and give invalid dates.
  for (int i = 0; i < egysegek.size(); ++i)
    t.Hozzaad({QStringLiteral("Termék\r\n%1").arg(i + 1), 2.0 * (i + 1), egysegek[i], 1000.0 * (i + 1),
               i == 0 ? QVariant(12.5) : QVariant(), 395.25, QDate(2024, 5, 10 + i)});
  return t;
}

// Field name, caption, number format and alignment for each column. The date has no format of its
// own and gets yyyy.mm.dd. in the export.
const QList<MezoMegjelenes> kMezok = {
    {QStringLiteral("NEV"), QStringLiteral("Megnevezés"), {}, Qt::AlignLeft},
    {QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), QStringLiteral("#,##0.00"), Qt::AlignRight},
    {QStringLiteral("MEE"), QStringLiteral("Me.e."), {}, Qt::AlignHCenter},
    {QStringLiteral("NETTO"), QStringLiteral("Nettó"), QStringLiteral("#,##0.00 HUF"), Qt::AlignRight},
    {QStringLiteral("KEDVEZMENY"), QStringLiteral("Kedvezmény"), QStringLiteral("0.00%"), Qt::AlignRight},
    {QStringLiteral("ARFOLYAM"), QStringLiteral("Árfolyam"), QStringLiteral("0.0000"), Qt::AlignRight},
    {QStringLiteral("DATUM"), QStringLiteral("Dátum"), {}, Qt::AlignLeft},
};

BizonylatTetelekXLS exportBeallitas() {
  BizonylatTetelekXLS b;
  b.tipusFelirat = QStringLiteral("Számla");
  b.bizonylatSzam = QStringLiteral("SZ2024/00012");
  b.devizanem = QStringLiteral("HUF");
  b.exportOszlopok = QStringLiteral("NEV,MENNYISEG,MEE,NETTO,KEDVEZMENY,ARFOLYAM,DATUM");
  // The quantity is summed only if the unit column named next holds the same unit in every row;
  // the other sum columns do not depend on it.
  b.mennyisegOszlop = QStringLiteral("MENNYISEG");
  b.mertekegysegOszlop = QStringLiteral("MEE");
  b.osszegOszlopok = QStringLiteral("MENNYISEG,NETTO");
  return b;
}

}  // namespace

// Writes three lines through the dialog and checks the file with a reader that shares no code with
// the writer. The units db, DB and db count as one, so case does not matter when they are
// compared.
TEST_F(Nyomtatas, LinesExportReadBackByOpenpyxl) {
  const QString file = dir.filePath(QStringLiteral("tetelek.xlsx"));
  Ui().fajlValaszok.push_back(file);
  Ui().valaszok.push_back(QMessageBox::No);
  BizonylatTetelekXLSExport(exportBeallitas(), tetelek({QStringLiteral("db"), QStringLiteral("DB"), QStringLiteral("db")}),
                            kMezok);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné most megnyitni az Excel (XLSX) táblázatot?")});
  EXPECT_EQ(RegistryOlvas(true, kBeallitasok, QStringLiteral("XLS path"), QString()), dir.path() + QLatin1Char('/'));

  const QJsonObject book = openpyxlCells(file);
  EXPECT_EQ(book[QStringLiteral("title")].toString(), QStringLiteral("Munka1"));
  const QJsonObject cells = book[QStringLiteral("cells")].toObject();
  // A missing cell yields an empty object and then an empty string, so a wrong reference shows up
  // as a failed comparison and not as a crash.
  auto cell = [&](const char* ref) { return cells[QString::fromLatin1(ref)].toObject(); };
  auto value = [&](const char* ref) { return cell(ref)[QStringLiteral("value")].toString(); };
  // Header row: captions in bold.
  EXPECT_EQ(value("A1"), QStringLiteral("Megnevezés"));
  EXPECT_EQ(value("G1"), QStringLiteral("Dátum"));
  EXPECT_TRUE(cell("D1")[QStringLiteral("bold")].toBool());
  // Data: line breaks become blanks, numbers stay numbers, the discount a
  // fraction, dates dates.
  EXPECT_EQ(value("A2"), QStringLiteral("Termék 1"));
  EXPECT_EQ(cell("B3")[QStringLiteral("type")].toString(), QStringLiteral("n"));
  // Sheet row 3 is the second line: 2.0 * 2 = 4.
  EXPECT_EQ(value("B3"), QStringLiteral("4"));
  EXPECT_EQ(cell("B3")[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00"));
  EXPECT_EQ(cell("B3")[QStringLiteral("align")].toString(), QStringLiteral("right"));
  EXPECT_EQ(cell("C2")[QStringLiteral("align")].toString(), QStringLiteral("center"));
  // The currency code from the field's format is written as a currency tag in brackets, so the
  // cell stays a number while showing HUF.
  EXPECT_EQ(cell("D2")[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00 [$HUF]"));
  // The discount is held as 12.5 percent but stored as 12.5 / 100 = 0.125, because a percent
  // format multiplies by 100 when shown. The null of the next line leaves no cell at all.
  EXPECT_EQ(value("E2"), QStringLiteral("0.125"));
  EXPECT_FALSE(cells.contains(QStringLiteral("E3")));
  EXPECT_EQ(cell("F2")[QStringLiteral("format")].toString(), QStringLiteral("0.0000"));
  EXPECT_EQ(value("G4"), QStringLiteral("2024-05-12 00:00:00"));
  EXPECT_EQ(cell("G4")[QStringLiteral("type")].toString(), QStringLiteral("d"));
  EXPECT_EQ(cell("G4")[QStringLiteral("format")].toString(), QStringLiteral("yyyy.mm.dd."));
  // Sum row right after the data: the units agree, so the quantity sums.
  EXPECT_EQ(value("B5"), QStringLiteral("=SUM(B2:B4)"));
  EXPECT_EQ(value("D5"), QStringLiteral("=SUM(D2:D4)"));
  EXPECT_TRUE(cell("D5")[QStringLiteral("bold")].toBool());
  // The exchange rate is not among the sum columns, so its cell in the sum row stays empty.
  EXPECT_FALSE(cells.contains(QStringLiteral("F5")));

  // Mixed units: the quantity is not summed, the amounts are.
  const QString mixed = dir.filePath(QStringLiteral("vegyes.xlsx"));
  Ui().valaszok.push_back(QMessageBox::No);
  // This call takes the path directly, so no file name is queued, only the answer to the question
  // about opening. Two lines fill rows 2 and 3, which puts the sums in row 4.
  BizonylatTetelekXLSKeszit(mixed, exportBeallitas(), tetelek({QStringLiteral("db"), QStringLiteral("kg")}), kMezok);
  const QJsonObject mixedCells = openpyxlCells(mixed)[QStringLiteral("cells")].toObject();
  EXPECT_FALSE(mixedCells.contains(QStringLiteral("B4")));
  EXPECT_EQ(mixedCells[QStringLiteral("D4")].toObject()[QStringLiteral("value")].toString(), QStringLiteral("=SUM(D2:D3)"));
}

TEST_F(Nyomtatas, LinesExportNamesAndFailures) {
  // No rows: no dialog at all.
  BizonylatTetelekXLSExport(exportBeallitas(), tetelek({}), kMezok);
  EXPECT_TRUE(Ui().kerdesek.empty());
  // A file in a folder that does not exist: said plainly.
  BizonylatTetelekXLSKeszit(dir.filePath(QStringLiteral("nincs/x.xlsx")), exportBeallitas(), tetelek({QStringLiteral("db")}),
                            kMezok);
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_EQ(Ui().uzenetek[0].szoveg, QStringLiteral("Az Excel fájl mentése nem sikerült! A(z) \"") +
                                         dir.filePath(QStringLiteral("nincs")) +
                                         QStringLiteral("\" mappa nem létezik!\rKérem, válasszon egy létező mappát!"));
  // After a failed save there is nothing to open, so the question is not asked.
  EXPECT_TRUE(Ui().kerdesek.empty());
  // Discount prices: the four price columns are renamed.
  BizonylatTetelekXLS b = exportBeallitas();
  b.kedvezmenyesAr = true;
  b.exportOszlopok = QStringLiteral("ORIGEGYSEGARNETTO,EGYSEGARNETTO");
  // The sum columns of the common settings do not exist in this two-column data, so the list is
  // emptied.
  b.osszegOszlopok.clear();
  RiportAdatok arak({QStringLiteral("ORIGEGYSEGARNETTO"), QStringLiteral("EGYSEGARNETTO")}, {MezoFajta::Tizedes, MezoFajta::Tizedes});
  arak.Hozzaad({100.0, 90.0});
  const QString file = dir.filePath(QStringLiteral("arak.xlsx"));
  Ui().valaszok.push_back(QMessageBox::No);
  // Only the discounted price is described here. Its own caption gives way to the discount
  // caption, and the original price, which has no entry, still comes out with a caption and the
  // same HUF format.
  BizonylatTetelekXLSKeszit(file, b, arak,
                            {{QStringLiteral("EGYSEGARNETTO"), QStringLiteral("Egységár"), QStringLiteral("#,##0.00 HUF"), Qt::AlignRight}});
  const QJsonObject cells = openpyxlCells(file)[QStringLiteral("cells")].toObject();
  EXPECT_EQ(cells[QStringLiteral("A1")].toObject()[QStringLiteral("value")].toString(), QStringLiteral("Nettó egységár"));
  EXPECT_EQ(cells[QStringLiteral("B1")].toObject()[QStringLiteral("value")].toString(), QStringLiteral("Kedv. nettó egységár"));
  EXPECT_EQ(cells[QStringLiteral("A2")].toObject()[QStringLiteral("format")].toString(), QStringLiteral("#,##0.00 [$HUF]"));

}
