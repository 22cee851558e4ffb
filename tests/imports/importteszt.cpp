#include "tests/imports/importteszt.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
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
  return s.isEmpty() ? QStringList() : s.split(QLatin1Char('\n'));
}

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
