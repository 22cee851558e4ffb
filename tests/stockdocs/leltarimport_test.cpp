// The count-sheet import on real workbooks: rows matched by code (an
// alternative code kept), bad cells logged and skipped, counts equal to the
// book stock, the id mode, the file checks, and a re-import into a
// correction being modified.
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/xlsxiro.h"
#include "stockdocs/leltarimport.h"
#include "tests/stockdocs/leltarteszt.h"

class LeltarImportTeszt : public LeltarTeszt {
 protected:
  void SetUp() override {
    LeltarTeszt::SetUp();
    Urites({QStringLiteral("termek_azonositok")});
    Sor(QStringLiteral("termek_azonositok"), {{"termekid", korte}, {"tipus", "T"}, {"adat", "KORTE-ALT"}});
    Keszlet(fo, alma, 12);
  }

  // A workbook of the rows (from row 1) in the temporary folder.
  QString munkafuzet(const QList<QVariantList>& sorok, const QString& nev = QStringLiteral("leltar.xlsx")) {
    XlsxIro x;
    x.Munkalap(QStringLiteral("Munka1"));
    for (int s = 0; s < sorok.size(); ++s)
      for (int o = 0; o < sorok[s].size(); ++o)
        x.Ertek(s, o, sorok[s][o]);
    const QString fajl = m_mappa.filePath(nev);
    EXPECT_EQ(x.Mentes(fajl), XlsxMentes::Rendben);
    return fajl;
  }

  // The wizard over the file, rows 2 to the last, columns A, B and C, the
  // mode; "&Tovább" until it stops. Its result.
  int import(TLeltarImportForm& w, const QString& fajl, int zarosor, int mod) {
    w.RaktarNev = QStringLiteral("Főraktár");
    w.show();
    w.FajlNev->setText(fajl);
    w.EditIndulosor->setText(QStringLiteral("2"));
    w.EditZarosor->setText(QString::number(zarosor));
    w.TovabbBtnClick();
    w.OszlopTermekAzon->setCurrentText(QStringLiteral("A"));
    w.OszlopValoskeszlet->setCurrentText(QStringLiteral("B"));
    w.OszlopMegjegyzes->setCurrentText(QStringLiteral("C"));
    w.TermekAzonCombo->setCurrentIndex(mod);
    w.TovabbBtnClick();
    return w.result();
  }

  // The lines: name, code, difference, comment.
  static QStringList tetelek() {
    Lekerdezes q(MainConnection);
    QStringList l;
    for (q.Open(QStringLiteral("select termeknev, termekkod, mennyiseg, coalesce(megjegyzes, '') as m from "
                               "templeltartetel order by id"));
         !q.Eof(); q.Next())
      l << QStringLiteral("%1 %2 %3 %4")
               .arg(q.AsString(QStringLiteral("termeknev")), q.AsString(QStringLiteral("termekkod")))
               .arg(q.AsFloat(QStringLiteral("mennyiseg")))
               .arg(q.AsString(QStringLiteral("m")));
    return l;
  }

  QTemporaryDir m_mappa;
};

// Good rows become lines of the difference in name order, an alternative
// code kept; bad rows are logged cell by cell and skipped, and the user is
// asked before the rest goes in.
TEST_F(LeltarImportTeszt, SheetRowsBecomeDifferenceLinesAndBadRowsAreLogged) {
  TLeltar l;
  Betoltes(l);
  const QString fajl = munkafuzet({{QStringLiteral("Kód"), QStringLiteral("Darab"), QStringLiteral("Megjegyzés")},
                                   {QStringLiteral("KORTE-ALT"), 2, QVariant()},
                                   {QStringLiteral("NINCS"), 1, QVariant()},
                                   {QStringLiteral("ALMA"), 15.004, QStringLiteral("polc A")},
                                   {QStringLiteral("ALMA"), 1, QVariant()},
                                   {QStringLiteral("KORTE"), -1, QVariant()},
                                   {QVariant(), QStringLiteral("sok"), QVariant()}});
  TLeltarImportForm w;
  EXPECT_EQ(import(w, fajl, 7, 2), 0) << "the log stops on step 3";
  EXPECT_EQ(w.HibaLista->toPlainText().split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("Hibás cella (A3): azonosító alapján nem található termék!"),
                         QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (A5): a táblázatban többször található meg ugyanaz a termék!"),
                         QStringLiteral("A táblázat 5. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (A6): a táblázatban többször található meg ugyanaz a termék!"),
                         QStringLiteral("Hibás cella (B6): negatív készletmennyiség!"),
                         QStringLiteral("A táblázat 6. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (A7): hiányzó/érvénytelen termék azonosító mező!"),
                         QStringLiteral("Hibás cella (B7): hiányzó/érvénytelen készletmennyiség!"),
                         QStringLiteral("A táblázat 7. sora hiba miatt kihagyva!")}));
  Ui().valaszok.push_back(QMessageBox::Yes);
  w.TovabbBtnClick();
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(tetelek(), (QStringList{QStringLiteral("Alma ALMA 3 polc A"), QStringLiteral("Körte KORTE-ALT 2 ")}));
}

// A count past the limits of every outside number, as a number or as a
// text, is no count: its row is logged and makes no correction line.
TEST_F(LeltarImportTeszt, CountPastTheLimitsMakesNoLine) {
  TLeltar l;
  Betoltes(l);
  const QString fajl = munkafuzet({{QStringLiteral("Kód"), QStringLiteral("Darab")},
                                   {QStringLiteral("ALMA"), 1e308},
                                   {QStringLiteral("KORTE"), QStringLiteral("1e300")}});
  TLeltarImportForm w;
  EXPECT_EQ(import(w, fajl, 3, 2), 0);
  EXPECT_EQ(w.HibaLista->toPlainText().split(QLatin1Char('\n')),
            (QStringList{QStringLiteral("Hibás cella (B2): hiányzó/érvénytelen készletmennyiség!"),
                         QStringLiteral("A táblázat 2. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (B3): hiányzó/érvénytelen készletmennyiség!"),
                         QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!")}));
  EXPECT_TRUE(tetelek().isEmpty());
}

// Counts equal to the book stock give no line: the information, and the
// wizard closes with OK.
TEST_F(LeltarImportTeszt, CountsEqualToBookStockNeedNoCorrection) {
  TLeltar l;
  Betoltes(l);
  const QString fajl = munkafuzet({{QStringLiteral("Azonosító")}, {alma, 12}, {korte, 0}});
  TLeltarImportForm w;
  EXPECT_EQ(import(w, fajl, 3, 0), QDialog::Accepted);
  EXPECT_TRUE(tetelek().isEmpty());
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("A leltározott mennyiségek megegyeznek a gépi készlettel, így "
                                                         "nincs szükség leltárkorrekcióra!")}));
}

// In the id mode a cell that is no whole number is a bad identifier, never
// SQL; a file of another kind is refused on the first step.
TEST_F(LeltarImportTeszt, IdModeTakesWholeNumbersOnlyAndOtherFilesAreRefused) {
  TLeltar l;
  Betoltes(l);
  const QString fajl = munkafuzet({{QStringLiteral("Azonosító")}, {QStringLiteral("1 or 1=1"), 5}, {alma, 13}});
  TLeltarImportForm w;
  EXPECT_EQ(import(w, fajl, 3, 0), 0);
  EXPECT_TRUE(w.HibaLista->toPlainText().startsWith(
      QStringLiteral("Hibás cella (A2): hiányzó/érvénytelen termék azonosító mező!")));
  const QString szoveg = m_mappa.filePath(QStringLiteral("leltar.csv"));
  QFile f(szoveg);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("ALMA;1\n");
  f.close();
  Ui().torles();
  TLeltarImportForm masik;
  import(masik, szoveg, 2, 2);
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("A megadott fájl nem Excel (XLS) formátumú!"));
  EXPECT_EQ(masik.Lepesek->currentIndex(), 0);
}

// Re-importing into a correction being modified measures against the line
// window's book stock: its own saved rows out, its lines in; the saved
// result is the counted stock.
TEST_F(LeltarImportTeszt, ReimportIntoAModifiedCorrectionReachesTheCount) {
  const int id = UjLeltar(fo, {{alma, 3}});
  ASSERT_EQ(id, 1);
  TLeltar l;
  l.BizonylatID = id;
  Betoltes(l);
  const QString fajl = munkafuzet({{QStringLiteral("Kód")}, {QStringLiteral("ALMA"), 20}});
  TLeltarImportForm w;
  w.BizonylatID = id;
  EXPECT_EQ(import(w, fajl, 2, 2), QDialog::Accepted);
  EXPECT_EQ(tetelek(), (QStringList{QStringLiteral("Alma ALMA 3 "), QStringLiteral("Alma ALMA 5 ")}));
  ASSERT_TRUE(Mentes(l)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 20);
}
