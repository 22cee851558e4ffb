// The report layer: layout of the sample list and document, page breaks,
// sums, page counts, and the PDF and printer outputs read back by poppler.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include "platform/db/lekerdezes.h"
#include "platform/report/riportkimenet.h"
#include "platform/report/szamformatum.h"
#include "platform/report/vonalkod.h"
#include "tests/report/mintariportok.h"
#include "tests/support/teszt.h"

namespace {

// Fixture for the layout and output tests, which need no database. The masks and the sums read
// back here use the default locale, so it is Hungarian during a test and the C locale again
// afterwards, which keeps the setting from reaching other tests.
class RiportTeszt : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary)); }
  void TearDown() override { QLocale::setDefault(QLocale::c()); }
  QTemporaryDir dir;
};

// Collects the text elements of one page that carry the given name, in drawing order. A wrapped
// field gives one element per line, so the result can be longer than the number of rows. The
// pointers lead into the page, which must outlive them unchanged; a temporary document would leave
// them dangling.
std::vector<const RajzoltElem*> named(const RiportOldal& p, const QString& name) {
  std::vector<const RajzoltElem*> out;
  for (const RajzoltElem& e : p.elemek)
    if (e.elemNev == name && e.fajta == RajzFajta::Szoveg)
      out.push_back(&e);
  return out;
}

// Formats as the sample reports print amounts, in the default locale. Expected texts made with it
// match only while the fixture's Hungarian locale is set.
QString money(double v) { return SzamMaszkkal(v, QStringLiteral("#,##0.00")); }

// Returns what the program wrote to its standard output, waiting up to a minute. A program that
// does not finish fails the test with its name.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& file) {
  const QString info = run(QStringLiteral("pdfinfo"), {file});
  // Without a match, for example when the PDF is missing, the captured text is empty and the count
  // becomes 0.
  return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
}

QString pdfText(const QString& file, int page = 0) {
  QStringList args{QStringLiteral("-layout")};
  // Pages count from 1 here, so 0 is free to mean the whole file.
  if (page > 0)
    args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
  return run(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
}

// The page painted at 300 dpi, as a barcode reader sees a scan.
QString pagePng(const RiportDokumentum& d, int page, const QString& file) {
  const double dpi = 300;
  // The paper size is in millimetres and 25.4 of them make an inch: a width of 210 mm becomes 210
  // * 300 / 25.4, about 2480 pixels.
  QImage img((d.papir * dpi / 25.4).toSize(), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the bars need a light ground to be readable.
  img.fill(Qt::white);
  QPainter p(&img);
  // The page is drawn in units of kRiportDpi, so the painter is scaled to bring it to the size of
  // the image.
  p.scale(dpi / kRiportDpi, dpi / kRiportDpi);
  // The page is an index from 0 here, unlike in pdfText().
  OldalRajzolas(p, d.oldalak[page]);
  p.end();
  img.save(file);
  return file;
}

}  // namespace

TEST(SzamMaszk, MasksOfFieldsAndPrintouts) {
  const QLocale hu(QLocale::Hungarian, QLocale::Hungary);
  // Taken from the locale because the Hungarian separator is a kind of space that looks like an
  // ordinary one but does not compare equal to it.
  const QString g = hu.groupSeparator();
  struct Eset {
    double ertek;
    const char* maszk;
    QString vart;
  };
  // Halves round away from zero on the decimal value as written: 1.005 gives 1,01 although the
  // stored double lies slightly below it, and -2.5 gives -3. A value that rounds to zero loses its
  // minus sign. The part after a semicolon formats negatives and replaces the sign, so -5 becomes
  // (5,0). Rounding 999.995 carries into a fourth digit, which stays ungrouped because that mask
  // has no comma.
  const Eset esetek[] = {
      {1234567.891, "#,##0.00", QStringLiteral("1") + g + QStringLiteral("234") + g + QStringLiteral("567,89")},
      {1.005, "0.00", QStringLiteral("1,01")},
      {-2.5, "0", QStringLiteral("-3")},
      {0.125, "#,##0.###", QStringLiteral("0,125")},
      {12.5, "#,##0.###", QStringLiteral("12,5")},
      {12, "#,##0.###", QStringLiteral("12")},
      {0, "#.##", QStringLiteral("0")},
      {27, "0\"%\"", QStringLiteral("27%")},
      {1500, "#,##0 Ft", QStringLiteral("1") + g + QStringLiteral("500 Ft")},
      {-0.004, "0.00", QStringLiteral("0,00")},
      {-5, "0.0;(0.0)", QStringLiteral("(5,0)")},
      {999.995, "0.00", QStringLiteral("1000,00")},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(SzamMaszkkal(e.ertek, QString::fromUtf8(e.maszk), hu), e.vart) << e.maszk << " " << e.ertek;
  // This text always has a decimal point here, even where a locale would use a comma, and it too
  // rounds the half up: 2.675 is stored just below its value but gives 2.68.
  EXPECT_EQ(TizedesKerekitettSzoveg(2.675, 2), QStringLiteral("2.68"));
  // Both kinds of digit after the point count, the two required zeros and the two optional signs.
  EXPECT_EQ(MaszkTizedesek(QStringLiteral("#,##0.00##")), 4);
}

TEST(Vonalkod, PatternsOfTheCodes) {
  // Digits count alternately 1 and 3 times: 34 + 3 * 34 = 136 for the first number, so 4 is
  // missing to 140. The second gives 20 + 3 * 23 = 89, so its check digit is 1.
  EXPECT_EQ(Ean13Ellenorzo(QStringLiteral("599123456789")), 4);
  EXPECT_EQ(Ean13Ellenorzo(QStringLiteral("400638133393")), 1);
  const QString ean = Ean13Minta(QStringLiteral("5991234567894"));
  // 3 modules for the left guard, 42 for six digits, 5 in the centre, 42 for the other six and 3
  // for the right guard make 95. The centre guard therefore starts at 3 + 42 = 45.
  EXPECT_EQ(ean.size(), 95);
  EXPECT_TRUE(ean.startsWith(QStringLiteral("101")) && ean.endsWith(QStringLiteral("101")));
  EXPECT_EQ(ean.mid(45, 5), QStringLiteral("01010"));
  // Twelve digits are completed with their check digit, so they give the same pattern as the full
  // thirteen. Thirteen digits are verified instead, and a bad number gives an empty pattern.
  EXPECT_EQ(Ean13Minta(QStringLiteral("599123456789")), ean);
  EXPECT_TRUE(Ean13Minta(QStringLiteral("5991234567890")).isEmpty());  // wrong check digit
  EXPECT_TRUE(Ean13Minta(QStringLiteral("59912345678A")).isEmpty());
  // 11 modules a symbol, 13 the stop.
  EXPECT_EQ(Code128Minta(QStringLiteral("ABC-12")).size(), 11 * (1 + 6 + 1) + 13);
  // Digits are packed in pairs, so six of them need three symbols: with the start and check
  // symbols that is 5 * 11 + 13 = 68 modules. The six characters of the mixed text above need one
  // symbol each and give 101.
  EXPECT_EQ(Code128Minta(QStringLiteral("123456")).size(), 11 * (1 + 3 + 1) + 13);
  EXPECT_TRUE(Code128Minta(QStringLiteral("árvíz")).isEmpty());
  // The pattern has one entry per row, and 21 rows is the smallest QR code.
  EXPECT_EQ(QRMinta(QStringLiteral("Lomvara")).size(), 21);
}

TEST_F(RiportTeszt, ListBreaksPagesWithGroupAndPageSums) {
  const auto r = MintaLista(150);
  const RiportDokumentum d = r->Generalas();
  ASSERT_GE(d.oldalak.size(), 3);
  const int n = static_cast<int>(d.oldalak.size());
  // The lowest point a detail row may reach: the paper less the bottom margin and the page footer,
  // in millimetres.
  const double bodyBottom = d.papir.height() - r->MargoAlso - r->OldalLablec.magassag;

  QStringList names;
  double total = 0;
  for (const RiportOldal& p : d.oldalak) {
    SCOPED_TRACE(p.sorszam);
    // "Oldal: n/m" on every page, the column header under the page header.
    ASSERT_EQ(named(p, QStringLiteral("Oldalszam")).size(), 1u);
    // The total is known only once the layout has ended, so even the first page must show the
    // final count.
    EXPECT_EQ(named(p, QStringLiteral("Oldalszam"))[0]->szoveg, QStringLiteral("%1/%2").arg(p.sorszam).arg(n));
    EXPECT_EQ(p.Szovegek().mid(0, 3), (QStringList{QStringLiteral("Terméklista"), QStringLiteral("Oldal:"),
                                                   QStringLiteral("%1/%2").arg(p.sorszam).arg(n)}));
    ASSERT_NE(p.Szoveg(QStringLiteral("Megnevezés")), nullptr);
    EXPECT_GT(p.Szoveg(QStringLiteral("Megnevezés"))->hely.top(), 8 + 10);
    // The page sum adds up the values printed on that page.
    double pageSum = 0;
    for (const RajzoltElem* e : named(p, QStringLiteral("Nev"))) {
      names << e->szoveg;
      EXPECT_LE(e->hely.bottom(), bodyBottom + 0.01);
    }
    for (const RajzoltElem* e : named(p, QStringLiteral("Ertek"))) {
      // The printed text is turned back into a number, after removing the group separators. The
      // page sum is thus compared with what a reader would add up, and not with the source data.
      pageSum += QLocale().toDouble(QString(e->szoveg).remove(QLocale().groupSeparator()));
    }
    total += pageSum;
    ASSERT_EQ(named(p, QStringLiteral("OldalOsszeg")).size(), 1u);
    EXPECT_EQ(named(p, QStringLiteral("OldalOsszeg"))[0]->szoveg, money(pageSum));
  }
  // Every row once, in order.
  ASSERT_EQ(names.size(), 150);
  // The numbers are padded to three digits, from 001 to 150, so a row that is lost, doubled or out
  // of order shows up by its name.
  for (int i = 0; i < 150; ++i)
    EXPECT_EQ(names[i], QStringLiteral("Termék %1").arg(i + 1, 3, 10, QLatin1Char('0')));

  // Group sums in the footers and, known before, in the headers.
  const auto adatok = MintaListaAdatok(150);
  QMap<QString, double> sums;
  QMap<QString, int> counts;
  for (int i = 0; i < adatok->SorSzam(); ++i) {
    sums[adatok->Ertek(i, QStringLiteral("CSOPORT")).toString()] += adatok->Ertek(i, QStringLiteral("ERTEK")).toDouble();
    ++counts[adatok->Ertek(i, QStringLiteral("CSOPORT")).toString()];
  }
  // Gathered over all pages, because a group may begin on one page and have its footer on a later
  // one.
  QStringList footerSums, headerSums, footerCounts;
  for (const RiportOldal& p : d.oldalak) {
    for (const RajzoltElem* e : named(p, QStringLiteral("CsoportOsszeg")))
      footerSums << e->szoveg;
    for (const RajzoltElem* e : named(p, QStringLiteral("CsoportDarab")))
      footerCounts << e->szoveg;
    for (const RajzoltElem* e : named(p, QStringLiteral("CsoportOsszegElore")))
      headerSums << e->szoveg;
  }
  // Listed in the order in which the groups are printed, since the footers are compared as a whole
  // list.
  const QStringList expected{money(sums[QStringLiteral("Élelmiszer")]), money(sums[QStringLiteral("Háztartás")]),
                             money(sums[QStringLiteral("Írószer")])};
  EXPECT_EQ(footerSums, expected);
  EXPECT_EQ(footerCounts, (QStringList{QString::number(counts[QStringLiteral("Élelmiszer")]),
                                       QString::number(counts[QStringLiteral("Háztartás")]),
                                       QString::number(counts[QStringLiteral("Írószer")])}));
  // A group running over a page break repeats its header (with its total).
  EXPECT_GT(headerSums.size(), 3);
  // Three groups give more than three headers, so at least one was repeated. A repeated header
  // must still carry the full sum of its group and not the part up to the page break.
  for (const QString& s : headerSums)
    EXPECT_TRUE(expected.contains(s)) << s.toStdString();
  ASSERT_EQ(named(d.oldalak.last(), QStringLiteral("Vegosszeg")).size(), 1u);
  EXPECT_EQ(named(d.oldalak.last(), QStringLiteral("Vegosszeg"))[0]->szoveg, money(total));
  // The same total reached in two ways, through the page sums and through the group sums.
  // Comparing the formatted texts leaves out the tiny differences of adding doubles in another
  // order.
  EXPECT_EQ(money(total), money(sums.values()[0] + sums.values()[1] + sums.values()[2]));
}

TEST_F(RiportTeszt, DocumentStretchesLinesAndPrintsItsSubReport) {
  const auto r = MintaBizonylat(30);
  const RiportDokumentum d = r->Generalas();
  ASSERT_GE(d.oldalak.size(), 2);
  const RiportOldal& first = d.oldalak[0];
  // The address block only on the first page; the number on every page.
  EXPECT_NE(first.Szoveg(QStringLiteral("Minta Kereskedő Kft.")), nullptr);
  EXPECT_EQ(d.oldalak[1].Szoveg(QStringLiteral("Minta Kereskedő Kft.")), nullptr);
  for (const RiportOldal& p : d.oldalak)
    EXPECT_NE(p.Szoveg(QStringLiteral("SZ2024/00012")), nullptr);

  // Line 2 wraps; line 3 starts below its last line, and the column line
  // runs down the whole stretched row.
  std::vector<const RajzoltElem*> names = named(first, QStringLiteral("Nev"));
  // The list holds lines and not rows: index 0 is row 1, index 1 the first line of row 2, and row
  // 3 follows after the unknown number of lines that row 2 needs.
  ASSERT_GT(names.size(), 4u);
  EXPECT_EQ(names[0]->szoveg, QStringLiteral("Termék 1"));
  EXPECT_TRUE(names[1]->szoveg.startsWith(QStringLiteral("Hosszú megnevezésű termék 2")));
  int line = 2;
  // Finds the first line of row 3; a result of 3 or more means that row 2 took at least two lines.
  while (!names[line]->szoveg.startsWith(QStringLiteral("Termék 3")))
    ++line;
  EXPECT_GE(line, 3);
  QString joined;
  for (int i = 1; i < line; ++i) {
    EXPECT_LE(names[i]->hely.width(), 90.01);
    // The lines of one field must touch, each starting where the one before ends.
    if (i > 1)
      EXPECT_NEAR(names[i]->hely.top(), names[i - 1]->hely.bottom(), 0.01);
    // Wrapping breaks at the spaces, so one is put back between the lines to find a phrase that
    // may run over a break.
    joined += names[i]->szoveg + QLatin1Char(' ');
  }
  EXPECT_TRUE(joined.contains(QStringLiteral("fenntartott oszlopban"))) << joined.toStdString();
  EXPECT_GE(names[line]->hely.top(), names[line - 1]->hely.bottom() - 0.01);
  double longest = 0;
  // Row 2 is the tallest on the page, so the longest column line is the one beside it. Its length
  // must equal the distance from the top of row 2 to the top of row 3.
  for (const RajzoltElem& e : first.elemek)
    if (e.elemNev == QLatin1String("Oszlopvonal"))
      longest = std::max(longest, e.hely.height());
  EXPECT_NEAR(longest, names[line]->hely.top() - names[1]->hely.top(), 0.01);

  // The VAT breakdown of the last page: one row per rate.
  const RiportOldal& last = d.oldalak.last();
  double base5 = 0, base27 = 0, netto = 0;
  // The amounts are 100, 200 and so on up to 3000, with the rates alternating from 5%. The bases
  // are therefore 22 500 at 5% and 24 000 at 27%, together 46 500.
  for (int i = 0; i < 30; ++i) {
    (i % 2 ? base27 : base5) += 100.0 * (i + 1);
    netto += 100.0 * (i + 1);
  }
  QStringList kulcsok, alapok;
  for (const RajzoltElem* e : named(last, QStringLiteral("AfaKulcs")))
    kulcsok << e->szoveg;
  for (const RajzoltElem* e : named(last, QStringLiteral("AfaAlap")))
    alapok << e->szoveg;
  // Compared as whole lists, so a rate printed twice or in the wrong order also fails.
  EXPECT_EQ(kulcsok, (QStringList{QStringLiteral("5%"), QStringLiteral("27%")}));
  EXPECT_EQ(alapok, (QStringList{SzamMaszkkal(base5, QStringLiteral("#,##0")), SzamMaszkkal(base27, QStringLiteral("#,##0"))}));
  ASSERT_EQ(named(last, QStringLiteral("NettoOsszesen")).size(), 1u);
  EXPECT_EQ(named(last, QStringLiteral("NettoOsszesen"))[0]->szoveg, SzamMaszkkal(netto, QStringLiteral("#,##0 Ft")));
  // One argument fills both places, since on the last page the page number equals the page count.
  EXPECT_EQ(named(last, QStringLiteral("Oldalszam"))[0]->szoveg,
            QStringLiteral("%1/%1").arg(d.oldalak.size()));
}

TEST_F(RiportTeszt, BarcodesReadBackByAScanner) {
  // Three lines keep the document on a single page, so one image holds all the codes to be read.
  auto r = MintaBizonylat(3);
  // Adds a Code 128 barcode to the sample's summary band, with its value supplied by an expression
  // at layout time. The EAN and QR codes come from the sample document itself.
  r->Osszesito.Vonalkod({0, 20, 70, 15}, VonalkodFajta::Code128, {}).Kifejezes([](const RiportKornyezet&) {
    return QStringLiteral("LOT-2024/77");
  });
  const RiportDokumentum d = r->Generalas();
  ASSERT_EQ(d.oldalak.size(), 1);
  const QString png = pagePng(d, 0, dir.filePath(QStringLiteral("oldal.png")));
  // zbarimg prints one line per code as type, colon and content. The order depends on its scan, so
  // the checks below look for each line anywhere in the list.
  const QStringList codes = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), png}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_TRUE(codes.contains(QStringLiteral("EAN-13:5991234567894"))) << codes.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(codes.contains(QStringLiteral("CODE-128:LOT-2024/77"))) << codes.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(codes.contains(QStringLiteral("QR-Code:https://example.invalid/szamla/SZ2024/00012")))
      << codes.join(QLatin1Char('|')).toStdString();
  // The human-readable EAN text carries the check digit.
  EXPECT_NE(d.oldalak[0].Szoveg(QStringLiteral("5991234567894")), nullptr);
}

TEST_F(RiportTeszt, PdfFileAndPdfPrinterHoldTheTexts) {
  auto r = MintaLista(150);
  // Laid out separately from the printing below, to give the page count and total that the PDF
  // must show.
  const RiportDokumentum d = r->Generalas();
  const int n = static_cast<int>(d.oldalak.size());
  const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
  // The device decides where Nyomtatas() writes: here to KimenetiFajl, and further down through
  // the printer set-up in Nyomtato.
  r->Eszkoz = RiportEszkoz::PDFFajl;
  r->KimenetiFajl = pdf;
  r->Nyomtatas();
  EXPECT_EQ(pdfPages(pdf), n);
  const QString first = pdfText(pdf, 1);
  EXPECT_TRUE(first.contains(QStringLiteral("Terméklista"))) << first.toStdString();
  EXPECT_TRUE(first.contains(QStringLiteral("1/%1").arg(n)));
  EXPECT_TRUE(first.contains(QStringLiteral("Termék 001")));
  const QString last = pdfText(pdf, n);
  EXPECT_TRUE(last.contains(QStringLiteral("Mindösszesen:")));
  EXPECT_TRUE(last.contains(QStringLiteral("%1/%1").arg(n)));
  const QString total = named(d.oldalak.last(), QStringLiteral("Vegosszeg"))[0]->szoveg;
  // The group separator may come back from the PDF as an ordinary space or as the no-break space
  // it was, so both forms are accepted.
  EXPECT_TRUE(last.contains(QString(total).replace(QChar(0xA0), QLatin1Char(' '))) ||
              last.contains(total));

  // A PDF printer with pages 2 to 3 of the list.
  const QString printed = dir.filePath(QStringLiteral("nyomtato.pdf"));
  // Leaves the PDF device, so that the printer set-up with its own file and page list takes
  // effect.
  r->Eszkoz = RiportEszkoz::Kepernyo;
  r->Nyomtato.fajlba = printed;
  r->Nyomtato.oldalLista = QStringLiteral("2-3");
  r->Nyomtatas();
  EXPECT_EQ(pdfPages(printed), 2);
  // The pages chosen keep their numbers in the whole list, so the first page of this file still
  // reads 2 of n.
  EXPECT_TRUE(pdfText(printed, 1).contains(QStringLiteral("2/%1").arg(n)));
  EXPECT_TRUE(pdfText(printed, 2).contains(QStringLiteral("3/%1").arg(n)));

  // The document: its number on every page, totals and VAT rows on the last.
  auto doc = MintaBizonylat(30);
  const RiportDokumentum dd = doc->Generalas();
  const int m = static_cast<int>(dd.oldalak.size());
  const QString docPdf = dir.filePath(QStringLiteral("szamla.pdf"));
  // Writes the finished layout directly, without a report device, so dd and the file must agree
  // page by page.
  PDFIras(dd, docPdf);
  ASSERT_EQ(pdfPages(docPdf), m);
  for (int page = 1; page <= m; ++page) {
    const QString text = pdfText(docPdf, page);
    EXPECT_TRUE(text.contains(QStringLiteral("SZ2024/00012"))) << page;
    EXPECT_TRUE(text.contains(QStringLiteral("%1/%2").arg(page).arg(m))) << page;
    // Compared with a condition, so the text must be present on the one page and absent from the
    // others.
    EXPECT_EQ(text.contains(QStringLiteral("Minta Kereskedő Kft.")), page == 1);
    EXPECT_EQ(text.contains(QStringLiteral("Nettó összesen:")), page == m);
  }
  const QString lastDoc = pdfText(docPdf, m);
  EXPECT_TRUE(lastDoc.contains(QStringLiteral("ÁFA összesítő")));
  const QString netto = named(dd.oldalak.last(), QStringLiteral("NettoOsszesen"))[0]->szoveg;
  EXPECT_TRUE(lastDoc.contains(QString(netto).replace(QChar(0xA0), QLatin1Char(' '))) || lastDoc.contains(netto))
      << lastDoc.toStdString();
}

TEST_F(RiportTeszt, GroupsOnNewPagesRestartPageNumbers) {
  // Three documents in one printout, each numbered on its own.
  Riport r;
  auto adatok = std::make_shared<RiportAdatok>(QStringList{QStringLiteral("DOK"), QStringLiteral("SOR")});
  // The detail rows are 5 mm high, so these need 15, 350 and 600 mm. The first document fits on
  // one page, while the others are expected on two and three.
  const int rows[] = {3, 70, 120};
  for (int doc = 0; doc < 3; ++doc)
    for (int i = 0; i < rows[doc]; ++i)
      adatok->Hozzaad({QStringLiteral("D%1").arg(doc + 1), i});
  r.Adatok = adatok;
  r.OldalFejlec.magassag = 8;
  r.OldalFejlec.Valtozo({150, 0, 40, 5}, RendszerValtozo::OldalPerOsszes).Nev(QStringLiteral("Oldalszam"));
  r.Cim.magassag = 10;
  r.Cim.Szoveg({0, 0, 50, 5}, QStringLiteral("Cím"));
  RiportCsoport& g = r.CsoportHozzaadas(QStringLiteral("DOK"));
  // Applies to the first group as well, which is why the title above it is left on a page of its
  // own.
  g.ujOldal = true;
  // Restarts both numbers of the "n/m" text, so the total shown is that of the current document
  // and not of the whole printout.
  g.oldalszamUjra = true;
  g.fejlec.magassag = 6;
  g.fejlec.Mezo({0, 0, 50, 5}, QStringLiteral("DOK")).Nev(QStringLiteral("Dok"));
  r.Reszlet.magassag = 5;
  r.Reszlet.Mezo({0, 0, 50, 5}, QStringLiteral("SOR"));
  const RiportDokumentum d = r.Generalas();

  QStringList numbering;
  for (const RiportOldal& p : d.oldalak) {
    // The group header is not repeated on the following pages of this report, so they have no such
    // element and are marked with a dash.
    const auto dok = named(p, QStringLiteral("Dok"));
    numbering << (dok.empty() ? QStringLiteral("-") : dok[0]->szoveg) + QLatin1Char(' ') +
                     named(p, QStringLiteral("Oldalszam"))[0]->szoveg;
  }
  // The title stands alone before the first document.
  EXPECT_EQ(numbering, (QStringList{QStringLiteral("- 1/1"), QStringLiteral("D1 1/1"), QStringLiteral("D2 1/2"),
                                    QStringLiteral("- 2/2"), QStringLiteral("D3 1/3"), QStringLiteral("- 2/3"),
                                    QStringLiteral("- 3/3")}));
}

TEST_F(RiportTeszt, SummaryAtPageBottomAndOversizedBandsSplit) {
  Riport r;
  // 2000 equal words and a closing mark, far more than one page can hold at a width of 60 mm.
  const QString longText = QStringList(2000, QStringLiteral("szó")).join(QLatin1Char(' ')) + QStringLiteral(" VÉGE");
  r.Reszlet.magassag = 5;
  // The report has no data, yet its detail band is printed once. The field may stretch, so the
  // band becomes taller than the page and has to be split.
  r.Reszlet.Szoveg({0, 0, 60, 5}, longText).Nev(QStringLiteral("Hosszu")).Nyujthato();
  r.Reszlet.Doboz({0, 0, 60, 5}).SavMagassag().Nev(QStringLiteral("Keret"));
  r.Osszesito.magassag = 20;
  r.Osszesito.lapAljara = true;
  r.Osszesito.Szoveg({0, 0, 60, 5}, QStringLiteral("Aláírás")).Nev(QStringLiteral("Alairas"));
  const RiportDokumentum d = r.Generalas();
  ASSERT_GE(d.oldalak.size(), 2);
  // Every word once, none beyond the margin.
  QStringList words;
  for (const RiportOldal& p : d.oldalak)
    for (const RajzoltElem* e : named(p, QStringLiteral("Hosszu"))) {
      // Each printed line is one element, so splitting at the spaces counts the words over all
      // pages: 2000 + 1 = 2001 means that none was lost or repeated at a page break.
      words << e->szoveg.split(QLatin1Char(' '));
      EXPECT_LE(e->hely.bottom(), d.papir.height() - r.MargoAlso + 0.01);
    }
  EXPECT_EQ(words.size(), 2001);
  EXPECT_EQ(words.last(), QStringLiteral("VÉGE"));
  const RajzoltElem* sign = d.oldalak.last().Szoveg(QStringLiteral("Aláírás"));
  ASSERT_NE(sign, nullptr);
  // The 20 mm summary must end exactly at the bottom margin, however little text precedes it on
  // the last page.
  EXPECT_NEAR(sign->hely.top(), d.papir.height() - r.MargoAlso - 20, 0.01);
}

namespace {

// One detail line: name, amount with its mask, date with its format.
QStringList detailTexts(std::shared_ptr<const RiportAdatok> adatok) {
  Riport r;
  r.Adatok = std::move(adatok);
  r.Reszlet.magassag = 5;
  r.Reszlet.Mezo({0, 0, 60, 5}, QStringLiteral("NEV"));
  r.Reszlet.Mezo({70, 0, 40, 5}, QStringLiteral("ERTEK"), QStringLiteral("#,##0.00")).Jobbra();
  r.Reszlet.Mezo({120, 0, 40, 5}, QStringLiteral("DATUM"), QStringLiteral("yyyy.MM.dd."));
  r.Osszesito.magassag = 5;
  // Sums over the whole report, so the closing line adds up all detail rows.
  r.Osszesito.Elem(ElemFajta::Szoveg, {70, 0, 40, 5}).Mezo(QStringLiteral("ERTEK")).Osszeg(Hatokor::Riport).Formatum(
      QStringLiteral("#,##0.00"));
  return r.Generalas().oldalak[0].Szovegek();
}

}  // namespace

TEST_F(MagyarAdatbazisTeszt, DetailFromAQueryAndFromAModel) {
  RendszerAdatbazis();
  Lekerdezes q(RendszerConnection);
  // The cast makes the amount an exact decimal and the date arithmetic gives real dates, so the
  // field types can be checked below. The order is stated because the result is compared row by
  // row.
  q.Open(QStringLiteral("select 'Tétel ' || x as NEV, (x * 1234.5)::numeric(19,4) as ERTEK, date '2024-05-09' + x as DATUM, "
                        "null::text as URES from generate_series(1, 3) x order by x"));
  const auto adatok = std::make_shared<RiportAdatok>(RiportAdatok::Lekerdezesbol(q));
  EXPECT_EQ(adatok->SorSzam(), 3);
  // PostgreSQL turns unquoted names into lower case, so the fields must be found whatever the
  // case: "ertek" here and "DATUM" in the next line.
  EXPECT_EQ(adatok->Fajta(adatok->MezoIndex(QStringLiteral("ertek"))), MezoFajta::Tizedes);
  EXPECT_EQ(adatok->Fajta(adatok->MezoIndex(QStringLiteral("DATUM"))), MezoFajta::DatumIdo);
  // A database null and a field that does not exist both read as a null value, without an error.
  EXPECT_TRUE(adatok->Ertek(0, QStringLiteral("URES")).isNull());
  EXPECT_TRUE(adatok->Ertek(0, QStringLiteral("NINCS")).isNull());
  // The query is left on its first row.
  EXPECT_EQ(q.Ertek(QStringLiteral("NEV")).toString(), QStringLiteral("Tétel 1"));
  const QString g = QLocale().groupSeparator();
  // Amounts are 1234.5 times 1, 2 and 3, and the dates count on from 9 May. The last entry is the
  // sum, 1234.50 + 2469.00 + 3703.50 = 7407.00.
  const QStringList vart{QStringLiteral("Tétel 1"), QStringLiteral("1") + g + QStringLiteral("234,50"), QStringLiteral("2024.05.10."),
                         QStringLiteral("Tétel 2"), QStringLiteral("2") + g + QStringLiteral("469,00"), QStringLiteral("2024.05.11."),
                         QStringLiteral("Tétel 3"), QStringLiteral("3") + g + QStringLiteral("703,50"), QStringLiteral("2024.05.12."),
                         QStringLiteral("7") + g + QStringLiteral("407,00")};
  EXPECT_EQ(detailTexts(adatok), vart);

  // A model of the window: its header texts name the fields.
  QStandardItemModel modell(0, 3);
  modell.setHorizontalHeaderLabels({QStringLiteral("NEV"), QStringLiteral("ERTEK"), QStringLiteral("DATUM")});
  // The amount and date cells start empty and are filled below through setData(), which keeps them
  // a number and a date. Given as texts, they could not be summed or formatted by a mask in the
  // same way.
  for (int x = 1; x <= 3; ++x)
    modell.appendRow({new QStandardItem(QStringLiteral("Tétel %1").arg(x)), new QStandardItem(),
                      new QStandardItem()});
  for (int x = 1; x <= 3; ++x) {
    modell.setData(modell.index(x - 1, 1), x * 1234.5, Qt::EditRole);
    modell.setData(modell.index(x - 1, 2), QDate(2024, 5, 9).addDays(x), Qt::EditRole);
  }
  // The model must print exactly what the query printed, so a report does not depend on which of
  // the two its data came from.
  EXPECT_EQ(detailTexts(std::make_shared<RiportAdatok>(RiportAdatok::Modellbol(modell))), vart);
}
