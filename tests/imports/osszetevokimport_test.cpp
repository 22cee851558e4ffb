// The components import into the product editor's working list: the
// warehouse cell ("automatikus" in any case, a name, an unknown name), the
// quantity rules, a component named twice, the id mode's text, and the
// warehouse column offered only with several warehouses.
#include <QComboBox>

#include "imports/osszetevokimport.h"
#include "masterdata/termekosszetevok.h"
#include "tests/imports/sorimportteszt.h"

// Drives the component import from a workbook to the rows it leaves in the temp table
// temposszetevok, then compares the wizard's log and those rows with fixed texts. SetUp makes that
// table on the test's connection, so it has to exist before a wizard writes. Import shows the
// wizard, picks how products are identified and hands the rest to Beemeles of the base fixture.
// The last test writes nothing and checks only that the editor page refuses to start a second
// import.
class OsszetevokImportTeszt : public SorImportTeszt {
 protected:
  void SetUp() override {
    SorImportTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("create temp table temposszetevok (like osszetevok including defaults including identity)"));
  }
  // The workbook has no heading row here, so reading starts at row 1 and ends at the count of
  // sorok; row numbers in the expected log are therefore list positions counted from 1.
  bool Import(TOsszetevokImportForm& w, const QList<QVariantList>& sorok, int mod,
              const QList<std::pair<QString, QString>>& oszlopok) {
    w.show();
    // Set before Beemeles, because the first Next already leaves the page; index 2 finds the
    // product by its code and index 0 by its id.
    w.TermekAzonCombo->setCurrentIndex(mod);
    return Beemeles(w, Munkafuzet(sorok), 1, int(sorok.size()), oszlopok);
  }
};

TEST_F(OsszetevokImportTeszt, RowsCheckedIntoTheComponentList) {
  const int raktar = Beszuras(QStringLiteral("raktar"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Központi")}});
  Beszuras(QStringLiteral("raktar"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Külső")}});
  TOsszetevokImportForm w;
  ASSERT_TRUE(Import(w,
                       {{QStringLiteral("92804357"), 2, QStringLiteral("automatikus")},
                        {QStringLiteral("92804357"), 1.5, QStringLiteral("Központi")},
                        {QStringLiteral("92804357"), 0, QStringLiteral("AutoMatikus")},
                        {QStringLiteral("92804357"), -1},
                        {QStringLiteral("92804357"), 1, QStringLiteral("Nincs ilyen")},
                        {QStringLiteral("nincs"), 1}},
                       2,
                       {{QStringLiteral("TermekAzon"), QStringLiteral("A")},
                        {QStringLiteral("Mennyiseg"), QStringLiteral("B")},
                        {QStringLiteral("Raktar"), QStringLiteral("C")}}));
  // Checking goes on within a bad row, so row 4 logs both B4 and C4 before it is skipped. Its
  // missing third cell counts as an unknown warehouse, not as automatic. Row 3 has no C3 message,
  // which shows that "AutoMatikus" is accepted.
  EXPECT_EQ(Naplo(w),
            (QStringList{QStringLiteral("Hibás cella (B3): a mennyiség nem lehet nulla vagy negatív szám!"),
                         QStringLiteral("A táblázat 3. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (B4): a mennyiség nem lehet nulla vagy negatív szám!"),
                         QStringLiteral("Hibás cella (C4): ismeretlen raktár név!"),
                         QStringLiteral("A táblázat 4. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (C5): ismeretlen raktár név!"),
                         QStringLiteral("A táblázat 5. sora hiba miatt kihagyva!"),
                         QStringLiteral("Hibás cella (A6): azonosító alapján nem található termék!"),
                         QStringLiteral("Hibás cella (C6): ismeretlen raktár név!"),
                         QStringLiteral("A táblázat 6. sora hiba miatt kihagyva!")}));
  // The same product stays as two rows with 2 and 1.5, not one with 3.5; automatic is stored as
  // warehouse 0.
  EXPECT_EQ(Sorok(QStringLiteral("select fotermekid, altermekid, mennyiseg, raktarid from temposszetevok order by id")),
            (QStringList{QStringLiteral("0|%1|2|0").arg(csavar),
                         QStringLiteral("0|%1|1.5|%2").arg(csavar).arg(raktar)}));
}

// The id mode takes a number only; with one warehouse there is no column.
TEST_F(OsszetevokImportTeszt, IdModeAndSingleWarehouse) {
  Sql(MainConnection, QStringLiteral("delete from raktar where id > (select min(id) from raktar)"));
  TOsszetevokImportForm w;
  // Quantity is not mapped, so the good row gets 1, and its warehouse becomes 0.
  ASSERT_TRUE(Import(w, {{QStringLiteral("tíz")}, {csavar}}, 0, {{QStringLiteral("TermekAzon"), QStringLiteral("A")}}));
  // isHidden still tells whether the field itself was hidden after the wizard has closed, when
  // isVisible would be false for any field.
  EXPECT_TRUE(w.Oszlop(QStringLiteral("Raktar"))->isHidden());
  EXPECT_EQ(Naplo(w), (QStringList{QStringLiteral("Hibás cella (A1): hiányzó/érvénytelen termék azonosító mező!"),
                                   QStringLiteral("A táblázat 1. sora hiba miatt kihagyva!")}));
  EXPECT_EQ(Sorok(QStringLiteral("select altermekid, mennyiseg, raktarid from temposszetevok")),
            QStringList{QStringLiteral("%1|1|0").arg(csavar)});
}

// An import already open behind the product editor: the command is refused.
TEST_F(OsszetevokImportTeszt, RefusedWhileOpenInTheBackground) {
  TOsszetevokImportForm hatter;
  hatter.show();
  TTermekOsszetevokLap lap;
  lap.Importalas();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") +
                                         hatter.windowTitle() + QStringLiteral("\" ablak a háttérben nyitva van!")});
  // The refusal comes before any question or window, so only the message is recorded.
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}
