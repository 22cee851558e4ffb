/*
 * Builds the input files of the import tests and presses the wizard's Next button through its
 * pages. A test makes a file first, gives its path to the check helper, and calls the writing
 * helper on the same wizard once the check has returned true. The answer to a question is queued
 * before the click that raises it, because the question comes up within that click. The log and
 * the rows of a query are turned into text lists, so that a test can compare them whole.
 */
#include "tests/imports/importteszt.h"

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlRecord>
#include <QStackedWidget>

#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"

void ImportTeszt::SetUp() {
  PenzTeszt::SetUp();
  Foablak().FelhasznaloID = 1;
  Sql(MainConnection, QStringLiteral("insert into termek (megnevezes, termekkod, mee, nettoar, nettoar2, nettoar3, "
                                     "nettoar4, bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, keszletkezeles) "
                                     "values ('Csavar', '92804357', 'kg', 3000, 0, 0, 0, 3810, 0, 0, 0, 1, 'T')"));
  Sql(MainConnection, QStringLiteral("insert into ugyfel (szlanev, szlavaros) values ('Minta Péter', 'Budapest')"));
}

// Indexes go to the writer from zero, so sorok[0] becomes row 1 of the sheet, and rows may differ
// in length. The default name gives the same path on each call: two workbooks needed at once must
// be named differently.
QString ImportTeszt::Munkafuzet(const QList<QVariantList>& sorok, const QList<int>& szazalekOszlopok,
                                const QString& nev) {
  XlsxIro x;
  x.Munkalap(QStringLiteral("Munka1"));
  for (int o : szazalekOszlopok)
    x.OszlopFormatum(o, QStringLiteral("0%"));
  for (int s = 0; s < sorok.size(); ++s)
    for (int o = 0; o < sorok[s].size(); ++o)
      x.Ertek(s, o, sorok[s][o]);
  const QString fajl = m_mappa.filePath(nev);
  EXPECT_EQ(x.Mentes(fajl), XlsxMentes::Rendben);
  return fajl;
}

// The rows and the percentage columns go to the script as one JSON command-line argument, so the
// sheet has to stay small. A QDate cell would arrive as text, and a null cell is left unwritten.
QString ImportTeszt::XlsMunkafuzet(const QList<QVariantList>& sorok, const QList<int>& szazalekOszlopok) {
  QVariantList szazalek;
  for (int o : szazalekOszlopok)
    szazalek << o;
  const QByteArray adat = QJsonDocument(QJsonArray{QJsonArray::fromVariantList({sorok.begin(), sorok.end()}),
                                                   QJsonArray::fromVariantList(szazalek)})
                              .toJson(QJsonDocument::Compact);
  const QString fajl = m_mappa.filePath(QStringLiteral("import.xls"));
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          {QStringLiteral("-c"),
           QStringLiteral("import sys, json, xlwt\n"
                          "sorok, szazalek = json.loads(sys.argv[1])\n"
                          "wb = xlwt.Workbook(encoding='utf-8')\n"
                          "ws = wb.add_sheet('Munka1')\n"
                          "pct = xlwt.easyxf(num_format_str='0%')\n"
                          "for s, sor in enumerate(sorok):\n"
                          "  for o, v in enumerate(sor):\n"
                          "    if v is not None: ws.write(s, o, v, pct if o in szazalek else xlwt.Style.default_style)\n"
                          "wb.save(sys.argv[2])\n"),
           QString::fromUtf8(adat), fajl});
  EXPECT_TRUE(p.waitForFinished(60000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return fajl;
}

// The bytes are written without text mode, so line ends and code pages stay as given. The file is
// flushed and closed when f goes out of scope, before the caller uses the path.
QString ImportTeszt::Fajl(const QString& nev, const QByteArray& tartalom) {
  QFile f(m_mappa.filePath(nev));
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(tartalom);
  return f.fileName();
}

bool ImportTeszt::Ellenorzes(TImportVarazsloKeret& w, const QString& fajl, int elso, int utolso,
                             const QList<std::pair<QString, QString>>& oszlopok, const QString& azonOszlop) {
  w.show();
  w.FajlNev->setText(fajl);
  w.EditInduloSor->setText(QString::number(elso));
  w.EditZaroSor->setText(QString::number(utolso));
  if (!azonOszlop.isEmpty())
    w.OszlopAzo->setCurrentText(azonOszlop);
  w.TovabbBtnClick();
  if (w.PageControl1->currentIndex() != 1)
    return false;
  for (const auto& [mezo, betu] : oszlopok)
    w.Oszlop(mezo)->setCurrentText(betu);
  w.TovabbBtnClick();
  // Page indexes count from 0, so 2 is the log page and 3 is step 4.
  if (w.PageControl1->currentIndex() == 2 && !w.EllenorNaplo->toPlainText().isEmpty()) {
    Ui().valaszok.push_back(QMessageBox::Yes);
    w.TovabbBtnClick();
  }
  return w.PageControl1->currentIndex() == 3;
}

bool ImportTeszt::Iras(TImportVarazsloKeret& w) {
  Ui().valaszok.push_back(QMessageBox::Yes);
  w.TovabbBtnClick();
  return w.result() == QDialog::Accepted;
}

QStringList ImportTeszt::Naplo(const TImportVarazsloKeret& w) const {
  const QString s = w.EllenorNaplo->toPlainText();
  // Splitting an empty text would give one empty entry, not an empty list.
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

// A NULL field becomes an empty text here, so the two look the same in a row.
QStringList ImportTeszt::Sorok(const QString& sql) {
  Lekerdezes q(MainConnection);
  QStringList l;
  for (q.Open(sql); !q.Eof(); q.Next()) {
    QStringList mezok;
    const QSqlRecord r = q.Rekord();
    for (int i = 0; i < r.count(); ++i)
      mezok << r.value(i).toString();
    l << mezok.join(QLatin1Char('|'));
  }
  return l;
}
