// The goods-receipt print over a real company: the pages the preview shows,
// the settings that change them, and the refusals.
#include "platform/db/lekerdezes.h"
#include "purchasing/bevetelezesnyomt.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/purchasing/bevetelezesteszt.h"

// Joins the company data of BevetelezesTeszt with the preview catcher TBizonylatElonezet, whose
// elonezetMod, dokumentum and elemek() the tests read after each call of elonezet().
class BevetelezesNyomt : public BevetelezesTeszt, protected TBizonylatElonezet {
 protected:
  BevetelezesNyomt() : TBizonylatElonezet(true) {}

  // Uses a new form for each call and passes true for the screen, so it also works where no
  // printer is installed. The result is the one Nyomtatas gives; the pages are read from
  // dokumentum.
  bool elonezet(int id) {
    TBevetelezesNyomtForm nyomtatas;
    return nyomtatas.Nyomtatas(id, true, 0, QStringLiteral("bevetbizonylat"), QStringLiteral("biztetel"));
  }

  // A member and not a local, so that it lasts for the whole test: expected texts such as "1 040"
  // and "12,00 db" are in Hungarian number format.
  TeruletiBeallitas magyar{Magyar()};
};

// The title, number, parties, reference and date, the lines with their
// prices, the totals, the quantity total of one unit and the signatures.
TEST_F(BevetelezesNyomt, ThePrintShowsTheReceiptWithItsLinesAndTotals) {
  Beallitas(QStringLiteral("Mennyisegek osszegzese"), QStringLiteral("1"));
  // Net 10 * 80 + 2 * 120 = 1040, VAT at 27 % 280.8 and gross 1320.8; the print is expected to
  // show them in whole forints as 1 040, 281 and 1 321. Both lines are in db, so the quantities
  // add up to 12,00 db.
  const int id = UjBevetelezes({{alma, 10, 80}, {korte, 2, 120}}, szallito);
  // UjBevetelezes takes no reference number, so it is written into the stored header before the
  // preview reads it.
  Sql(MainConnection, QStringLiteral("update bevetbizonylat set hivatkozasiszam = 'SZL-17' where id = %1").arg(id));
  EXPECT_TRUE(elonezet(id));
  EXPECT_EQ(elonezetMod, 0);
  ASSERT_EQ(dokumentum.oldalak.size(), 1);
  EXPECT_EQ(dokumentum.nev, QStringLiteral("Bevételezési bizonylat (%1) - Szállító Kft").arg(id));
  const QString s = OldalSzoveg(dokumentum.oldalak.first());
  for (const QString& resz :
       {QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"), QStringLiteral("Sorszám:"), QStringLiteral("Kiállító adatai:"),
        QStringLiteral("Teszt Kft"), QStringLiteral("Partner adatai:"), QStringLiteral("Szállító Kft"),
        QStringLiteral("Hivatkozási szám"), QStringLiteral("SZL-17"), QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd.")),
        QStringLiteral("Nettó egységár"), QStringLiteral("( Ft )"), QStringLiteral("1. Alma"), QStringLiteral("2. Körte"),
        QStringLiteral("Összesen:"), QStringLiteral("1 040"), QStringLiteral("281"), QStringLiteral("1 321"),
        QStringLiteral("12,00 db"), QStringLiteral("Bevételező"), QStringLiteral("Átadó"), QStringLiteral("Oldal: 1/1")})
    EXPECT_TRUE(s.contains(resz)) << resz.toStdString() << " in " << s.toStdString();
  // Finding the number somewhere in the page text would not be enough, because its digits can
  // occur in other texts; here the element that carries it is checked too.
  EXPECT_EQ(dokumentum.oldalak.first().Szoveg(QString::number(id))->elemNev, QStringLiteral("ppSorszam"));
  EXPECT_EQ(elemek("ppAlairas"), 2);
  EXPECT_EQ(elemek("ppNincsAr"), 0);
}

// The settings that change the print.
TEST_F(BevetelezesNyomt, SettingsHidePricesQuantityTotalsAndSignatures) {
  // Each case holds one setting, its value and the check to run on the first page. The checks
  // capture the fixture because they count drawn elements as well as search the text.
  const struct {
    const char* kulcs;
    const char* ertek;
    std::function<void(const QString& szoveg)> ellenorzes;
  } esetek[] = {
      {"Ár nyomtatása bevételezésnél", "0",
       [this](const QString& s) {
         // Two lines with four money cells each give 8.
         EXPECT_EQ(elemek("ppNincsAr"), 8) << "every money cell of both lines";
         EXPECT_EQ(elemek("ppOsszesen"), 0);
         EXPECT_FALSE(s.contains(QStringLiteral("Összesen:")));
         EXPECT_EQ(dokumentum.oldalak.first().Szoveg(QStringLiteral("ÁFA")), nullptr);
       }},
      {"Bruttó egységár nyomtatása bevételezésnél", "1",
       [this](const QString&) {
         // The extra column is checked twice: by its heading, and by one ppBruttoEgysegar element
         // for each of the two lines.
         EXPECT_NE(dokumentum.oldalak.first().Szoveg(QStringLiteral("Egységár")), nullptr);
         EXPECT_EQ(elemek("ppBruttoEgysegar"), 2);
       }},
      {"Mennyisegek osszegzese", "1",  // two units: no quantity total
       [this](const QString&) { EXPECT_EQ(elemek("ppMennyisegOsszeg"), 0); }},
      {"Bevételezés aláírás2", "",
       [this](const QString&) { EXPECT_EQ(elemek("ppAlairas"), 1); }},
  };
  Sql(MainConnection, QStringLiteral("update termek set mee = 'kg' where id = %1").arg(korte));
  const int id = UjBevetelezes({{alma, 10, 80}, {korte, 2, 120}});
  // MunkaTetel writes 'db' into a line whatever unit the product has, so the stored line needs its
  // own update. Without it both lines would be in db and could be summed, as in the test above.
  Sql(MainConnection, QStringLiteral("update biztetel set mee = 'kg' where termekid = %1").arg(korte));
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.kulcs);
    // Empties the settings so that each case runs with its own setting alone; otherwise the prices
    // hidden by the first case could stay hidden in the next ones. The company address that SetUp
    // stored as settings goes too, so no check here may count on it.
    Urites({QStringLiteral("beallitasok")});
    Beallitas(QString::fromUtf8(e.kulcs), QString::fromUtf8(e.ertek));
    // Must stop the test on failure, since the next line takes the first page of the document.
    ASSERT_TRUE(elonezet(id));
    e.ellenorzes(OldalSzoveg(dokumentum.oldalak.first()));
  }
}

// The three code columns share the width left of the quantity in equal
// parts, on a row of their own under the name.
TEST_F(BevetelezesNyomt, ThreeCodeColumnsEachTakeAThird) {
  for (const char* kulcs : {"Termékkód nyomtatása bevételezésnél", "Cikkszám nyomtatása bevételezésnél",
                            "VTSZ nyomtatása bevételezésnél"})
    Beallitas(QString::fromUtf8(kulcs), QStringLiteral("1"));
  const int id = UjBevetelezes({{alma, 1, 80}});
  // Needs no condition because the receipt has the only line in the table. The product code is
  // already there, copied from the product by MunkaTetel, while the other two codes are not filled
  // by it.
  Sql(MainConnection, QStringLiteral("update biztetel set cikkszam = 'C-1', vtsz = '0808'"));
  ASSERT_TRUE(elonezet(id));
  // The outer loop runs over the names, so the places come in the order product code, article
  // number, VTSZ, whatever order the page drew them in. One receipt line gives exactly three; a
  // code drawn twice or left out changes the count and stops the test before the indexing.
  QList<QRectF> helyek;
  for (const char* nev : {"ppTERMEKKOD", "ppCIKKSZAM", "ppVTSZ"})
    for (const RajzoltElem& e : dokumentum.oldalak.first().elemek)
      if (e.elemNev == QLatin1String(nev))
        helyek << e.hely;
  ASSERT_EQ(helyek.size(), 3);
  EXPECT_NEAR(helyek[0].width(), helyek[1].width(), 0.01);
  EXPECT_NEAR(helyek[1].width(), helyek[2].width(), 0.01);
  // Strictly less, so neighbouring columns may not even touch.
  EXPECT_LT(helyek[0].right(), helyek[1].left());
  EXPECT_LT(helyek[1].right(), helyek[2].left());
  // The quantity heading marks the right limit of the shared width, and the last code column has
  // to end before it.
  const RajzoltElem* menny = dokumentum.oldalak.first().Szoveg(QStringLiteral("Menny."));
  ASSERT_NE(menny, nullptr);
  EXPECT_LT(helyek[2].right(), menny->hely.left());
}

// A bottom comment that runs onto further pages has no column heads above
// it; the parties print on the first page only.
TEST_F(BevetelezesNyomt, ColumnHeadsEndOnThePageTheSummaryBegan) {
  // 150 short lines are meant to overrun the first page; the size check after the preview proves
  // that they did.
  QString also;
  for (int i = 1; i <= 150; ++i)
    also += QStringLiteral("Megjegyzés sora %1\n").arg(i);
  const int id = UjBevetelezes({{alma, 1, 80}});
  // The text is bound as a parameter, so its line breaks and accents need no quoting in the SQL.
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update bevetbizonylat set alsomegjegyzes = ?"), {also});
  ASSERT_TRUE(elonezet(id));
  ASSERT_GE(dokumentum.oldalak.size(), 2);
  for (const RiportOldal& o : dokumentum.oldalak) {
    // Comparing two truth values checks both directions at once: the heading must be there on page
    // 1 and must be missing on every later page.
    EXPECT_EQ(o.Szoveg(QStringLiteral("Megnevezés")) != nullptr, o.sorszam == 1) << o.sorszam;
    EXPECT_EQ(o.Szoveg(QStringLiteral("Partner adatai:")) != nullptr, o.sorszam == 1) << o.sorszam;
  }
}

// Printing without a printer, an unknown table, or a receipt deleted
// meanwhile: a warning and nothing printed; a preview needs no printer.
TEST_F(BevetelezesNyomt, RefusalsPrintNothing) {
  // The only receipt in the emptied table, so id + 1 in the "deleted" case belongs to none.
  const int id = UjBevetelezes({{alma, 1, 80}});
  const struct {
    const char* nev;
    int id;
    QString tabla;
    bool kepernyo;
    QString uzenet;
  } esetek[] = {
      {"no printer", id, QStringLiteral("bevetbizonylat"), false,
       QStringLiteral("Ez a funkció jelenleg nem használható, mert nincs nyomtató telepítve!")},
      {"unknown table", id, QStringLiteral("szamla"), true,
       QStringLiteral("A bevételezési bizonylat nem nyomtatható: ismeretlen adattábla!")},
      {"deleted", id + 1, QStringLiteral("bevetbizonylat"), true,
       QStringLiteral("Ezt a bevételezési bizonylatot egy másik felhasználó törölte a rendszerből!")},
  };
  // Stays in force for all the cases and for the closing preview. Only the first case asks for
  // paper, so the other two have to be refused for their own reasons.
  NyomtatoTelepitve() = [] { return false; };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    // A value that the preview does not leave behind (the first test finds 0 after one), so
    // finding -1 again shows that no preview was opened.
    elonezetMod = -1;
    TBevetelezesNyomtForm nyomtatas;
    // Calls the form directly because elonezet() fixes both the table and the screen flag.
    EXPECT_FALSE(nyomtatas.Nyomtatas(e.id, e.kepernyo, 0, e.tabla, QStringLiteral("biztetel")));
    // Compares the whole list, so a second message would fail as well as a wrong one.
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(elonezetMod, -1);
  }
  Ui().torles();
  // The same receipt, still without a printer, now previews without a word, so the refusals above
  // came from their arguments.
  EXPECT_TRUE(elonezet(id));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}
