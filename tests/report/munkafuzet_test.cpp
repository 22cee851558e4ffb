// The workbook reader: .xlsx and .xls files written by independent writers
// (openpyxl, xlwt) and by our own writer, read back with their cell types.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <ctime>
#include <functional>
#include <limits>

#include "common/szamok.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "tests/support/teszt.h"

namespace {

// Runs a script of Debian's interpreter with the file as its argument.
void python(const QString& script, const QString& file) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
  ASSERT_TRUE(p.waitForFinished(60000));
  ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

struct Vart {
  int sor, oszlop;
  CellaTipus tipus;
  QVariant ertek;
  bool szazalek = false;
};

void ellenoriz(const Munkafuzet& m, const std::vector<Vart>& vart) {
  for (const Vart& v : vart) {
    SCOPED_TRACE(QStringLiteral("%1,%2").arg(v.sor).arg(v.oszlop).toStdString());
    const Cella c = m.Ertek(v.sor, v.oszlop);
    EXPECT_EQ(c.tipus, v.tipus);
    EXPECT_EQ(c.ertek, v.ertek) << c.ertek.toString().toStdString();
    EXPECT_EQ(c.szazalek, v.szazalek);
  }
}

const QDateTime kDatum(QDate(2024, 5, 10), QTime(0, 0));

}  // namespace

TEST(Munkafuzet, XlsxOfAnotherWriter) {
  // Summer time and the offsets of 1899 must not move the dates.
  qputenv("TZ", "Europe/Budapest");
  tzset();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("import.xlsx"));
  python(QStringLiteral("import sys, datetime, openpyxl\n"
                        "wb = openpyxl.Workbook()\n"
                        "ws = wb.active\n"
                        "ws.title = 'Árlista'\n"
                        "ws.append(['Cikkszám', 'Ár', 'Kedvezmény', 'Érvényes', 'Aktív'])\n"
                        "ws.append(['A-001', 1234.5, 0.125, datetime.datetime(2024, 5, 10), True])\n"
                        "ws['C2'].number_format = '0.0%'\n"
                        "ws['D2'].number_format = 'yyyy.mm.dd.'\n"
                        "ws['B2'].number_format = '#,##0.00 \"Ft\"'\n"
                        "ws['B4'] = 42\n"
                        "ws['C4'] = datetime.datetime(2024, 7, 1, 13, 30)\n"
                        "ws['A4'] = '=B4*2'\n"
                        "wb.create_sheet('Második')['A1'] = 'második lap'\n"
                        "wb.save(sys.argv[1])\n"),
         file);
  Munkafuzet m;
  QString hiba;
  ASSERT_TRUE(m.Megnyitas(file, &hiba)) << hiba.toStdString();
  EXPECT_EQ(m.Munkalapok(), (QStringList{QStringLiteral("Árlista"), QStringLiteral("Második")}));
  EXPECT_EQ(m.SorSzam(), 4);
  EXPECT_EQ(m.OszlopSzam(), 5);
  ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("Cikkszám")},
                {1, 0, CellaTipus::Szoveg, QStringLiteral("A-001")},
                {1, 1, CellaTipus::Szam, 1234.5},
                {1, 2, CellaTipus::Szam, 0.125, true},
                {1, 3, CellaTipus::Datum, kDatum},
                {1, 4, CellaTipus::Logikai, true},
                {2, 0, CellaTipus::Ures, QVariant()},
                {3, 1, CellaTipus::Szam, 42.0},
                {3, 2, CellaTipus::Datum, QDateTime(QDate(2024, 7, 1), QTime(13, 30))}});
  // A formula without a computed value has nothing to read.
  EXPECT_EQ(m.Ertek(3, 0).tipus, CellaTipus::Ures);
  ASSERT_TRUE(m.MunkalapValasztas(1));
  ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("második lap")}});
  EXPECT_FALSE(m.MunkalapValasztas(2));
}

TEST(Munkafuzet, XlsOfAnotherWriter) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("import.xls"));
  python(QStringLiteral("import sys, datetime, xlwt\n"
                        "wb = xlwt.Workbook(encoding='utf-8')\n"
                        "ws = wb.add_sheet('Készlet')\n"
                        "ws.write(0, 0, 'Megnevezés')\n"
                        "ws.write(1, 0, 'Csavar ő')\n"
                        "ws.write(1, 1, 17)\n"
                        "ws.write(1, 2, 2.75)\n"
                        "ws.write(1, 3, datetime.date(2024, 5, 10), xlwt.easyxf(num_format_str='yyyy.mm.dd'))\n"
                        "pct = lambda f: xlwt.easyxf(num_format_str=f)\n"
                        "ws.write(2, 0, 0.3, pct('0%'))\n"
                        "ws.write(2, 1, 0.125, pct('0.0%'))\n"
                        "ws.write(2, 2, 0.15, pct('0.00 \"%\"'))\n"
                        "ws.write(2, 3, 25, pct('#,##0 \"Ft\"'))\n"
                        "ws.write(2, 4, 'szöveg', pct('0%'))\n"
                        "for c, v in ((5, 0.05), (6, 0.06), (7, 0.07), (8, 0.08)): ws.write(2, c, v, pct('0%'))\n"
                        "wb.add_sheet('Második').write(1, 1, 0.4, pct('0%'))\n"
                        "wb.save(sys.argv[1])\n"),
         file);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(file));
  EXPECT_EQ(m.Munkalapok(), (QStringList{QStringLiteral("Készlet"), QStringLiteral("Második")}));
  EXPECT_EQ(m.SorSzam(), 3);
  // Percentages by the cells' number formats (a "%" in quotes is none),
  // also in a row of several number cells.
  ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("Megnevezés")},
                {1, 0, CellaTipus::Szoveg, QStringLiteral("Csavar ő")},
                {1, 1, CellaTipus::Szam, 17.0},
                {1, 2, CellaTipus::Szam, 2.75},
                {1, 3, CellaTipus::Datum, kDatum},
                {2, 0, CellaTipus::Szam, 0.3, true},
                {2, 1, CellaTipus::Szam, 0.125, true},
                {2, 2, CellaTipus::Szam, 0.15},
                {2, 3, CellaTipus::Szam, 25.0},
                {2, 4, CellaTipus::Szoveg, QStringLiteral("szöveg")},
                {2, 5, CellaTipus::Szam, 0.05, true},
                {2, 8, CellaTipus::Szam, 0.08, true}});
  ASSERT_TRUE(m.MunkalapValasztas(1));
  ellenoriz(m, {{1, 1, CellaTipus::Szam, 0.4, true}, {0, 0, CellaTipus::Ures, QVariant()}});
}

// A workbook whose stream is under 4096 bytes lies in the compound file's
// mini stream (mini_folyam.xls: an xlwt workbook so repackaged).
TEST(Munkafuzet, XlsPercentagesOfASmallWorkbook) {
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(QStringLiteral(LOMVARA_FUZZ_KORPUSZ "/xlsformatum/mini_folyam.xls")));
  ellenoriz(m, {{1, 0, CellaTipus::Szoveg, QStringLiteral("A-1")},
                {1, 1, CellaTipus::Szam, 0.3, true},
                {2, 1, CellaTipus::Szam, 0.125, true},
                {3, 1, CellaTipus::Szam, 25.0},
                {4, 1, CellaTipus::Szam, 0.15}});
  ASSERT_TRUE(m.MunkalapValasztas(1));
  ellenoriz(m, {{0, 0, CellaTipus::Szam, 0.4, true}});
}

TEST(Munkafuzet, OwnExportReadBackAndUnreadableFiles) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sajat.xlsx"));
  XlsxIro xls;
  xls.Munkalap(QStringLiteral("Munka1"));
  xls.Szoveg(0, 0, QStringLiteral("Több\nsoros"));
  xls.Szam(0, 1, 0.27);
  xls.OszlopFormatum(1, QStringLiteral("0.00%"));
  xls.Datum(0, 2, kDatum);
  xls.Ertek(0, 3, QVariant());
  xls.Keplet(1, 1, QStringLiteral("=SUM(B1:B1)"));
  ASSERT_EQ(xls.Mentes(file), XlsxMentes::Rendben);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(file));
  ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("Több\nsoros")},
                {0, 1, CellaTipus::Szam, 0.27, true},
                {0, 2, CellaTipus::Datum, kDatum},
                {0, 3, CellaTipus::Ures, QVariant()}});

  // Neither format, or a damaged zip: refused with the file's name.
  const QString text = dir.filePath(QStringLiteral("szoveg.xlsx"));
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("PK\x03\x04 nem zip");
  f.close();
  for (const QString& rossz : {text, dir.filePath(QStringLiteral("nincs.xls"))}) {
    QString hiba;
    EXPECT_FALSE(m.Megnyitas(rossz, &hiba));
    EXPECT_TRUE(hiba.endsWith(rossz)) << hiba.toStdString();
    EXPECT_TRUE(m.Munkalapok().isEmpty());
  }
}

// Our writer streams its rows: the current row may still be formatted and its
// columns' formats set after its cells, a later sheet follows; a row before the
// current one fails the save and leaves the file there as it was.
TEST(Munkafuzet, OwnExportStreamsItsRowsInOrder) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("sorok.xlsx"));
  XlsxIro xls;
  xls.Munkalap(QStringLiteral("Elso"));
  xls.Szoveg(0, 0, QStringLiteral("Fej"));
  xls.Felkover(0, 0, 1);
  xls.OszlopFormatum(0, QStringLiteral("0.00%"));
  for (int r = 1; r <= 3; ++r) {
    xls.Szam(r, 0, r * 0.1);
    xls.Hatterszin(r, 0, 1, 0xff0000u);
  }
  xls.Munkalap(QStringLiteral("Masodik"));
  xls.Szoveg(5, 1, QStringLiteral("később"));
  xls.OszlopokIgazitasa();
  ASSERT_EQ(xls.Mentes(file), XlsxMentes::Rendben);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(file));
  ASSERT_EQ(m.Munkalapok().size(), 2);
  ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("Fej")},
                {0, 1, CellaTipus::Ures, QVariant()},
                {1, 0, CellaTipus::Szam, 0.1, true},
                {3, 0, CellaTipus::Szam, 0.3, true}});
  ASSERT_TRUE(m.MunkalapValasztas(1));
  ellenoriz(m, {{5, 1, CellaTipus::Szoveg, QStringLiteral("később")}});

  XlsxIro rossz;
  rossz.Szam(2, 0, 1);
  rossz.Szam(1, 0, 2);
  QString hiba;
  EXPECT_EQ(rossz.Mentes(file, &hiba), XlsxMentes::Hiba);
  EXPECT_EQ(hiba, QStringLiteral("A munkafüzet sorai nem sorrendben készültek."));
  ASSERT_TRUE(m.Megnyitas(file));
  EXPECT_EQ(m.Munkalapok().size(), 2);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A cell the sheet cannot hold, past its last row, a text over its length,
// a number that is not finite, a character XML forbids, fails the save
// instead of staying empty or making a file no reader opens: the file there
// stays as it was, no other is left, and the message names the cell.
TEST(Munkafuzet, OwnExportFailsOnACellTheSheetCannotHold) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("regi.xlsx"));
  ASSERT_TRUE(FajlIras(file, "régi"));
  const QString nemIrhato = QStringLiteral("A munkalap egy cellája nem írható");
  const QString nemVeges = nemIrhato + QStringLiteral(" (C2): a szám nem véges érték (NaN vagy végtelen).");
  const auto tiltott = [&](const char* cella, const char* kod) {
    return nemIrhato + QStringLiteral(" (%1): a szöveg a fájlban nem tárolható karaktert tartalmaz (U+%2).")
                           .arg(QLatin1String(cella), QLatin1String(kod));
  };
  const struct {
    const char* nev;
    std::function<void(XlsxIro&)> iras;
    QString uzenet;  // its beginning for the library's
  } esetek[] = {
      {"a row past the last one",
       [](XlsxIro& x) {
         x.Szoveg(1048576, 0, QStringLiteral("x"));
         x.Szoveg(1048577, 0, QStringLiteral("utána"));
       },
       nemIrhato + ": "},
      {"a text over 32,767 characters", [](XlsxIro& x) { x.Szoveg(1, 0, QString(32768, QLatin1Char('x'))); },
       nemIrhato + ": "},
      {"NaN", [](XlsxIro& x) { x.Szam(1, 2, std::numeric_limits<double>::quiet_NaN()); }, nemVeges},
      {"infinity", [](XlsxIro& x) { x.Ertek(1, 2, std::numeric_limits<double>::infinity()); }, nemVeges},
      {"minus infinity", [](XlsxIro& x) { x.Szam(1, 2, -std::numeric_limits<double>::infinity()); }, nemVeges},
      {"U+FFFE", [](XlsxIro& x) { x.Szoveg(1, 1, QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("b")); },
       tiltott("B2", "FFFE")},
      {"U+FFFF", [](XlsxIro& x) { x.Ertek(1, 27, QString(QChar(0xFFFF))); }, tiltott("AB2", "FFFF")},
      {"a lone high surrogate", [](XlsxIro& x) { x.Szoveg(1, 0, QString(QChar(0xD800)) + QStringLiteral("x")); },
       tiltott("A2", "D800")},
      {"a lone low surrogate", [](XlsxIro& x) { x.Szoveg(1, 0, QStringLiteral("x") + QChar(0xDC00)); },
       tiltott("A2", "DC00")},
      {"a control character in a formula", [](XlsxIro& x) { x.Keplet(1, 0, QStringLiteral("=\"a\x02\"")); },
       tiltott("A2", "0002")},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    XlsxIro xls;
    xls.Szoveg(0, 0, QStringLiteral("Fej"));
    e.iras(xls);
    QString hiba;
    EXPECT_EQ(xls.Mentes(file, &hiba), XlsxMentes::Hiba);
    EXPECT_TRUE(hiba.startsWith(e.uzenet)) << hiba.toStdString();
    EXPECT_EQ(FajlTartalom(file), QByteArray("régi"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("regi.xlsx")});
  }
}

// Every text the writer takes reads back as it was: the control characters
// it escapes, and texts that look like its escapes.
TEST(Munkafuzet, OwnExportReadsBackEveryTextAsWritten) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("szovegek.xlsx"));
  const QString szovegek[] = {QStringLiteral("a\x01b\x1f"),    QStringLiteral("sor\r\nvég\tvége"),
                              QStringLiteral("_x0041_"),         QStringLiteral("_x005F_x0041_"),
                              QStringLiteral("a_x00_b__x0041__"), QStringLiteral("_X0041_ _x004g_ _x0041"),
                              QStringLiteral("\x0d_x000D_"),     QStringLiteral("emoji \U0001F600 _")};
  XlsxIro xls;
  for (int i = 0; i < int(std::size(szovegek)); ++i)
    xls.Szoveg(i, 0, szovegek[i]);
  ASSERT_EQ(xls.Mentes(file), XlsxMentes::Rendben);
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(file));
  for (int i = 0; i < int(std::size(szovegek)); ++i)
    EXPECT_EQ(m.Ertek(i, 0).ertek.toString(), szovegek[i]) << i;
}

namespace {

// The hostile files of tests/report/hibas (keszites.py makes the .xlsx ones;
// freexl crashes on osszeomlo_*.xls: a bad free and a wild read).
QString hibasFajl(const char* nev) {
  return QString::fromUtf8(LOMVARA_HIBAS_FAJLOK "/") + QString::fromLatin1(nev);
}

const QString kOlvashatatlan = QStringLiteral("A fájl nem olvasható: ");
const QString kTulNagy = QStringLiteral("A táblázat túl nagy, nem olvasható be: ");
const QString kTulSokAttributum = QStringLiteral("A táblázat egy elemében túl sok attribútum van (legfeljebb ") +
                                  SzamFormazas(TablaKorlat::Attributumok, 0) + QStringLiteral("), nem olvasható be: ");
const QString kTulSokMegosztottSzoveg = QStringLiteral("A táblázat túl sok megosztott szöveget tartalmaz (legfeljebb ") +
                                        SzamFormazas(double(TablaKorlat::MegosztottSzovegek), 0) +
                                        QStringLiteral("), nem olvasható be: ");

}  // namespace

// Each hostile file is refused with a message, quickly, with the program up
// and the workbook read before it gone, not half replaced.
TEST(Munkafuzet, HostileFilesAreRefused) {
  const struct {
    const char* fajl;
    const QString& uzenet;
  } esetek[] = {
      {"osszeomlo_felszabaditas.xls", kOlvashatatlan}, {"osszeomlo_olvasas.xls", kOlvashatatlan},
      {"difat_hurok.xls", kOlvashatatlan}, {"tavoli_cella.xls", kTulNagy},  {"bomba.xlsx", kOlvashatatlan},
      {"bomba_meret.xlsx", kTulNagy},      {"entitas.xlsx", kOlvashatatlan}, {"cellahely.xlsx", kOlvashatatlan},
      {"nan.xlsx", kOlvashatatlan},        {"hianyzo_lap.xlsx", kOlvashatatlan}, {"crc.xlsx", kOlvashatatlan},
      {"xml.xlsx", kOlvashatatlan},        {"utf8.xlsx", kOlvashatatlan},    {"ures.xlsx", kOlvashatatlan},
      {"nincs_lap.xlsx", kOlvashatatlan},  {"utolso_cella.xlsx", kTulNagy},  {"sok_szoveg.xlsx", kTulNagy},
      {"sok_attributum.xlsx", kTulSokAttributum}, {"sok_attributum_utf16.xlsx", kTulSokAttributum},
      {"sok_megosztott_szoveg.xlsx", kTulSokMegosztottSzoveg},
  };
  for (const auto& eset : esetek) {
    SCOPED_TRACE(eset.fajl);
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(hibasFajl("jo.xlsx")));
    // A cell without its reference follows the one before it.
    ellenoriz(m, {{0, 0, CellaTipus::Szoveg, QStringLiteral("jó")}, {0, 1, CellaTipus::Szam, 5.0}});
    QElapsedTimer ido;
    ido.start();
    QString hiba;
    EXPECT_FALSE(m.Megnyitas(hibasFajl(eset.fajl), &hiba));
    EXPECT_EQ(hiba, eset.uzenet + hibasFajl(eset.fajl));
    EXPECT_TRUE(m.Munkalapok().isEmpty());
    EXPECT_EQ(m.Ertek(0, 0).tipus, CellaTipus::Ures);
    EXPECT_LT(ido.elapsed(), 20000);
  }
}

TEST(Munkafuzet, DatesOutsideTheCalendarStayNumbersAndSheetsAreLimited) {
  Munkafuzet m;
  ASSERT_TRUE(m.Megnyitas(hibasFajl("datum.xlsx")));
  ellenoriz(m, {{0, 0, CellaTipus::Szam, 1e308}, {0, 1, CellaTipus::Szam, -5.0}});
  // A tag of as many attributes as allowed, in UTF-16, reads.
  ASSERT_TRUE(m.Megnyitas(hibasFajl("attributum_hatar.xlsx")));
  ellenoriz(m, {{0, 0, CellaTipus::Szam, 7.0}});

  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("lapok.xls"));
  python(QStringLiteral("import sys, xlwt\n"
                        "wb = xlwt.Workbook()\n"
                        "for i in range(300): wb.add_sheet('L%d' % i)\n"
                        "wb.save(sys.argv[1])\n"),
         file);
  QString hiba;
  EXPECT_FALSE(m.Megnyitas(file, &hiba));
  EXPECT_EQ(hiba, kTulNagy + file);
}

// The reader's answer is checked throughout: cut anywhere or changed in
// its header, counts or values, it is refused whole.
TEST(Munkafuzet, ReaderStreamIsCheckedThroughout) {
  Munkalap lap{QStringLiteral("Lap ő"), {}, 0, 0};
  lap.cellak[{0, 0}] = {CellaTipus::Szoveg, QStringLiteral("szöveg")};
  lap.cellak[{2, 3}] = {CellaTipus::Szam, 0.25, true};
  lap.cellak[{4, 1}] = {CellaTipus::Datum, QDateTime(QDate(2024, 5, 10), QTime(13, 30))};
  lap.cellak[{5, 0}] = {CellaTipus::Logikai, true};
  const QByteArray folyam = TablaFolyamIras({lap});
  std::vector<Munkalap> lapok;
  ASSERT_TRUE(TablaFolyamOlvasas(folyam, lapok));
  ASSERT_EQ(lapok.size(), 1u);
  EXPECT_EQ(lapok[0].nev, lap.nev);
  EXPECT_EQ(lapok[0].sorok, 6);
  EXPECT_EQ(lapok[0].oszlopok, 4);
  for (const auto& [hely, cella] : lap.cellak) {
    const Cella& olvasott = lapok[0].cellak.at(hely);
    EXPECT_EQ(olvasott.tipus, cella.tipus);
    EXPECT_EQ(olvasott.ertek, cella.ertek);
    EXPECT_EQ(olvasott.szazalek, cella.szazalek);
  }
  for (qsizetype hossz = 0; hossz < folyam.size(); ++hossz)
    EXPECT_FALSE(TablaFolyamOlvasas(folyam.left(hossz), lapok)) << hossz;
  EXPECT_FALSE(TablaFolyamOlvasas(folyam + 'Z', lapok));
  // No sheet; a date before 1899; a used area past the cell limit; more
  // text than the limit.
  Munkalap regi{QStringLiteral("Régi"), {}, 0, 0};
  regi.cellak[{0, 0}] = {CellaTipus::Datum, QDateTime(QDate(1800, 1, 1), QTime(0, 0))};
  Munkalap tavoli{QStringLiteral("Távoli"), {}, 0, 0};
  tavoli.cellak[{TablaKorlat::Sorok - 1, TablaKorlat::Oszlopok - 1}] = {CellaTipus::Szam, 1.0};
  Munkalap szoveges{QStringLiteral("Szöveg"), {}, 0, 0};
  for (int sor = 0; sor < 600; ++sor)
    szoveges.cellak[{sor, 0}] = {CellaTipus::Szoveg, QString(32000, QChar(0x151))};
  for (const std::vector<Munkalap>& rossz : {std::vector<Munkalap>{}, {regi}, {tavoli}, {szoveges}}) {
    EXPECT_FALSE(TablaFolyamOlvasas(TablaFolyamIras(rossz), lapok)) << rossz.size();
    EXPECT_TRUE(lapok.empty());
  }
  // The header, then the first cell: its row past the limit, an unknown
  // type, a percentage flag that is no flag.
  const qsizetype cella = 5 + 1 + 4 + QByteArray("Lap ő").size();
  for (const auto& [hely, ertek] : {std::pair{qsizetype(0), '\x01'}, {cella + 4, '\xFF'}, {cella + 9, '\x7F'},
                                    {cella + 10, '\x02'}}) {
    QByteArray serult = folyam;
    serult[hely] = ertek;
    EXPECT_FALSE(TablaFolyamOlvasas(serult, lapok)) << hely;
    EXPECT_TRUE(lapok.empty());
  }
}
