// Production documents on the real server: the bill of materials in the
// lines, the scaling, the rows saved with their signs, copies into the other
// kind, the refusals, the modification under its BUILDNO and the print.
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "stockdocs/gyartasnyomt.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/stockdocs/gyartasteszt.h"

class GyartasMentesTeszt : public GyartasTeszt {
 protected:
  // Builds the expected text of one row as product:warehouse:quantity:stock change, to be compared
  // with what Sorok returns. Doubles are written without trailing zeros, so 12.0 becomes "12" and
  // 1.25 stays "1.25".
  QString sor(int termek, int raktar, double mennyiseg, double valtozas) const {
    return QStringLiteral("%1:%2:%3:%4").arg(termek).arg(raktar).arg(mennyiseg).arg(valtozas);
  }
};

// The bill of materials scaled to 4 pieces: alma in the document's
// warehouse, körte in its own, both leaving stock; at 5 pieces the saved
// product row is valued at the components' totals and every row carries
// the date.
TEST_F(GyartasMentesTeszt, AnAssemblyTakesItsComponentsAndValuesTheProductAtTheirCost) {
  // One basket takes 3 almas and a quarter körte, so 4 baskets need 12 and 1.
  TGyartas g = Uj(QStringLiteral("G"), kosar, 4);
  EXPECT_EQ(g.Felirat, QStringLiteral("Új összeszerelés rögzítése"));
  EXPECT_EQ(Sorok(QStringLiteral("tempgyartasbiztetel")), QStringList({sor(alma, fo, 12, -12), sor(korte, bolt, 1, -1)}));
  // The header's quantity and the lines are changed by separate calls: this one writes the 5, the
  // next scales the lines from 4 to 5. With only one of them the document would hold 5 baskets
  // with the components of 4, or the reverse.
  GyartasFejIras(QStringLiteral("MENNYISEG"), 5);
  GyartasMennyisegValtozas(4, 5);
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  ASSERT_TRUE(Mentes(g)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select netto, afa, brutto, termekid, kelt from gyartasbizonylat where id = ?"), {g.MentettID});
  // 1500 net for 5 baskets, with 27 % tax: 1500 * 0.27 = 405, together 1905.
  EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(q.AsFloat(QStringLiteral("netto"))).arg(q.AsFloat(QStringLiteral("afa"))).arg(q.AsFloat(QStringLiteral("brutto"))),
            QStringLiteral("1500/405/1905"));
  // Kept in a variable because q is closed and used again below, while the date is still needed to
  // check the rows.
  const QDate kelt = q.AsDateTime(QStringLiteral("kelt")).date();
  q.Close();
  EXPECT_EQ(Sorok(QStringLiteral("biztetel"), QStringLiteral("fejtipus = 'G'")),
            QStringList({sor(kosar, fo, 5, 5), sor(alma, fo, 15, -15), sor(korte, bolt, 1.25, -1.25)}));
  q.Open(QStringLiteral("select origegysegarnetto, origegysegarbrutto, netto from biztetel where fejtipus = 'G' and "
                        "termekid = ?"),
         {kosar});
  // The unit prices are the totals divided by the quantity: 1500 / 5 = 300 net and 1905 / 5 = 381
  // gross.
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("origegysegarnetto")), 300);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("origegysegarbrutto")), 381);
  EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("netto")), 1500);
  q.Close();
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus = 'G' and datum::date <> ?"), {kelt}), 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from cimbontas where fejtipus = 'G' and fejid = ?"), {g.MentettID}), 1);
  // Stock follows the signs of the saved rows: the baskets add 5 to their warehouse, and the
  // körte, never received in this test, falls to -1.25 in its own.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, kosar), 5);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(bolt, korte), -1.25);
}

// Below 1 from at least 1 warns once; every line follows, one added by hand
// too, rounded to the quantity decimals; going on below 1 warns no more.
TEST_F(GyartasMentesTeszt, TheQuantityScalesEveryLineAndWarnsOnceBelowOne) {
  TGyartas g = Uj(QStringLiteral("G"), kosar, 4);
  // Stands for a line the user added: it is not in the bill of materials and lies in warehouse 3,
  // so it shows that scaling works from the lines themselves.
  Sql(MainConnection, QStringLiteral("insert into tempgyartasbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, "
                                     "mee, mennyiseg, afakod, keszletvaltozas) values ('G', 0, 3, ") +
                          QString::number(korte) + QStringLiteral(", 'Körte', 'db', 2, 1, -2)"));
  // The factor is 0.5 / 4 = 0.125: 12 becomes 1.5, the hand-added 2 becomes 0.25, and 1 becomes
  // 0.125, which two decimals round to 0.13. The stock change keeps its sign and follows the
  // rounded quantity.
  GyartasMennyisegValtozas(4, 0.5);
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().value(0).startsWith(
      QStringLiteral("1-nél kisebb mennyiség esetén az összetevők mennyisége kerekítésre kerül! Amennyiben")));
  EXPECT_EQ(Sorok(QStringLiteral("tempgyartasbiztetel")),
            QStringList({sor(alma, fo, 1.5, -1.5), sor(korte, bolt, 0.13, -0.13), sor(korte, harmadik, 0.25, -0.25)}));
  // The old quantity is already below 1 here, so no warning is due. The messages were not cleared
  // in between, so the count must still be the 1 from the first change.
  GyartasMennyisegValtozas(0.5, 0.3);
  EXPECT_EQ(Ui().szovegek().size(), 1);
}

// A disassembly turns every sign, and a copy into the other kind turns the
// stored ones, with the issuer's block of a new document and no warning;
// the print names the kind and lists the components only.
TEST_F(GyartasMentesTeszt, ADisassemblyAndACopyIntoTheOtherKindTurnEverySign) {
  TGyartas g = Uj(QStringLiteral("G"), kosar, 4);
  ASSERT_TRUE(Mentes(g));
  // With the stored issuer's block emptied, the text found in the copy below cannot come from the
  // source document; it must have been filled in anew.
  Sql(MainConnection, QStringLiteral("update gyartasbizonylat set kiallitoadatok = '' where id = %1").arg(g.MentettID));
  Ui().torles();
  TGyartas y;
  // A source id without BizonylatID makes a copy saved as a new document; a modification sets both
  // to the same id.
  y.ForrasID = g.MentettID;
  y.FejTipus = QStringLiteral("Y");
  Betoltes(y);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_FALSE(GyartasFejErtek(QStringLiteral("KIALLITOADATOK")).toString().isEmpty());
  EXPECT_EQ(y.Felirat, QStringLiteral("Új szétszerelés rögzítése"));
  // Quantities stay positive in both kinds; only the stock change turns, from -12 to 12 for alma.
  EXPECT_EQ(Sorok(QStringLiteral("tempgyartasbiztetel")), QStringList({sor(alma, fo, 12, 12), sor(korte, bolt, 1, 1)}));
  EXPECT_DOUBLE_EQ(GyartasFejErtek(QStringLiteral("MENNYISEG")).toDouble(), 4);
  ASSERT_TRUE(Mentes(y)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // The source's rows stay in the same table under 'G', so the filter on 'Y' is needed to see the
  // copy alone. The product now leaves stock with -4 while its components arrive.
  EXPECT_EQ(Sorok(QStringLiteral("biztetel"), QStringLiteral("fejtipus = 'Y'")),
            QStringList({sor(kosar, fo, 4, -4), sor(alma, fo, 12, 12), sor(korte, bolt, 1, 1)}));
  // Must exist before printing starts, as it catches the document that the page checks below read.
  TBizonylatElonezet elonezet(true);
  TGyartasNyomtForm nyomtatas;
  ASSERT_TRUE(nyomtatas.Nyomtatas(y.MentettID, true, 0, QStringLiteral("gyartasbizonylat"), QStringLiteral("biztetel")));
  ASSERT_EQ(elonezet.dokumentum.oldalak.size(), 1);
  const QString oldal = OldalSzoveg(elonezet.dokumentum.oldalak.first());
  for (const char* szoveg : {"GYÁRTÁSI BIZONYLAT", "SZÉTSZERELÉS", "Szétszerelt termék:",
                             "Szétszereléskor keletkezett összetevők", "Alma", "Körte"})
    EXPECT_TRUE(oldal.contains(QString::fromUtf8(szoveg))) << szoveg;
  // The product has a stored row among the components, so a second occurrence of its name would
  // mean that this row got into the printed list.
  EXPECT_EQ(oldal.count(QStringLiteral("Gyümölcskosár")), 1) << "the product only in its block";
}

// The refusals before anything is written, each with its message.
TEST_F(GyartasMentesTeszt, BadInputIsRefusedWithItsMessage) {
  // The two stock cases at the end of the table rest on these 2 baskets and on the setting below:
  // taking 3 apart exceeds them, and the third warehouse has none.
  Keszlet(fo, kosar, 2);
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  // One refusal: beallitas spoils a freshly loaded document of the kind fejTipus, and uzenet is
  // the single message expected for it.
  struct Eset {
    const char* nev;
    QString fejTipus;
    std::function<void()> beallitas;
    QString uzenet;
  };
  const QString almaId = QString::number(alma);
  const Eset esetek[] = {
      {"own component", QStringLiteral("G"),
       [&] { Sql(MainConnection, QStringLiteral("update tempgyartasbiztetel set termekid = ") + QString::number(kosar) +
                                     QStringLiteral(" where termekid = ") + almaId); },
       QStringLiteral("A termék nem lehet saját maga összetevője!")},
      {"no component, assembly", QStringLiteral("G"),
       [this] { Sql(MainConnection, QStringLiteral("delete from tempgyartasbiztetel")); },
       QStringLiteral("Kérem, adjon meg legalább egy összetevőt!\r(Összetevők nélküli termékek készletre vételéhez "
                      "használja a Bevételezés menüpontot!)")},
      {"no component, disassembly", QStringLiteral("Y"),
       [this] { Sql(MainConnection, QStringLiteral("delete from tempgyartasbiztetel")); },
       QStringLiteral("Kérem, adjon meg legalább egy összetevőt!")},
      {"component of 0", QStringLiteral("G"),
       [&] { Sql(MainConnection, QStringLiteral("update tempgyartasbiztetel set mennyiseg = 0 where termekid = ") + almaId); },
       QStringLiteral("Az összetevő mennyisége nem lehet 0 vagy negatív szám!")},
      {"quantity 0", QStringLiteral("G"), [] { GyartasFejIras(QStringLiteral("MENNYISEG"), 0); },
       QStringLiteral("A mennyiség nem lehet 0 vagy negatív szám!")},
      {"no warehouse", QStringLiteral("G"), [] { GyartasFejIras(QStringLiteral("RAKTARID"), 0); },
       QStringLiteral("Kérem, válasszon ki egy raktárat!")},
      {"beyond the stock", QStringLiteral("Y"), [] { GyartasFejIras(QStringLiteral("MENNYISEG"), 3); },
       QStringLiteral("A maximum kiadható mennyiség: 2 db")},
      {"no stock", QStringLiteral("Y"), [] { GyartasFejIras(QStringLiteral("RAKTARID"), harmadik); },
       QStringLiteral("Ez a termék nem rendelkezik kiadható készlettel!")},
  };
  for (const Eset& e : esetek) {
    Ui().torles();
    // Each case loads its own document, since beallitas damages the working copy, for example by
    // deleting its lines. It must run after the load, which would otherwise fill the lines again.
    TGyartas g = Uj(e.fejTipus, kosar, 1);
    e.beallitas();
    TGyartasFokusz f;
    // Runs the preparation of the save alone, the step where these checks refuse. EXPECT rather
    // than ASSERT lets the remaining cases run after one fails, with the case's name in the
    // output.
    EXPECT_FALSE(KiallitasAdatmentesElokeszites(*GyartasMentesFajta(g, f))) << e.nev;
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet}) << e.nev;
  }
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from gyartasbizonylat")), 0);
}

// "NINCS" prices every line 0; the warehouse moves the lines whose bill row
// names none; Cancel at the print question saves nothing.
TEST_F(GyartasMentesTeszt, NoPriceOfferAWarehouseChangeAndCancelAtThePrintQuestion) {
  // Has to be set before the document is loaded, because the lines get their prices when they are
  // filled.
  Beallitas(QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("NINCS"));
  TGyartas g = Uj(QStringLiteral("G"), kosar, 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempgyartasbiztetel where origegysegarnetto <> 0 or netto <> 0 "
                                 "or brutto <> 0")),
            0);
  // Alma's bill row names no warehouse, so it follows the document to the third one; körte's names
  // its own and stays. For 2 baskets the quantities remain 6 and 0.5.
  GyartasRaktarValtozas(harmadik);
  EXPECT_EQ(Sorok(QStringLiteral("tempgyartasbiztetel")), QStringList({sor(alma, harmadik, 6, -6), sor(korte, bolt, 0.5, -0.5)}));
  EXPECT_FALSE(Mentes(g, QMessageBox::Cancel));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from gyartasbizonylat")), 0);
  // A basket row left in the working lines would make the product its own component, which the
  // save refuses.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempgyartasbiztetel where termekid = ?"), {kosar}), 0)
      << "the working copy holds the components only again";
}

// A modification replaces the rows of both kinds under its id; another
// workstation's earlier save refuses it.
TEST_F(GyartasMentesTeszt, AModificationReplacesItsRowsAndAnEarlierSaveRefusesIt) {
  TGyartas g = Uj(QStringLiteral("G"), kosar, 1);
  ASSERT_TRUE(Mentes(g));
  const int id = g.MentettID;
  TGyartas m;
  // Equal ids mark a modification: the document is loaded from the row it will be saved over.
  m.BizonylatID = m.ForrasID = id;
  Betoltes(m);
  // A row of the other kind under the same id, added after the load so that the working copy knows
  // nothing of it. The save must still remove it, or its 9 körte would stay in stock.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "Y"}, {"fejid", id}, {"raktarid", fo}, {"termekid", korte},
                                   {"termeknev", "Körte"}, {"mee", "db"}, {"mennyiseg", 9}, {"keszletvaltozas", 9},
                                   {"afakod", 1}, {"datum", QDate::currentDate()}});
  EXPECT_EQ(m.Felirat, QStringLiteral("Összeszerelés módosítása"));
  GyartasFejIras(QStringLiteral("MENNYISEG"), 2);
  GyartasMennyisegValtozas(1, 2);
  ASSERT_TRUE(Mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Filtered by id and not by kind, so a leftover 'Y' row would show up here as a fourth row.
  EXPECT_EQ(Sorok(QStringLiteral("biztetel"), QStringLiteral("fejid = ") + QString::number(id)),
            QStringList({sor(kosar, fo, 2, 2), sor(alma, fo, 6, -6), sor(korte, bolt, 0.5, -0.5)}));
  EXPECT_EQ(Darab(QStringLiteral("select buildno from gyartasbizonylat where id = ?"), {id}), 1);

  TGyartas regi;
  regi.BizonylatID = regi.ForrasID = id;
  // The load has to come before the update below: the document then remembers BUILDNO 1 while the
  // table holds 5, and this difference makes the save refuse. Loaded afterwards, it would match.
  Betoltes(regi);
  Sql(MainConnection, QStringLiteral("update gyartasbizonylat set buildno = 5"));
  Ui().torles();
  EXPECT_FALSE(Mentes(regi));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a gyártási bizonylatot egy másik felhasználó "
                                                        "módosította, így a mentés nem lehetséges!")});
}

// Where the company forbids negative stock, a saved document whose output
// was used since (3 of 4 baskets sold; 9 of the 12 almas a disassembly
// gave) is not lowered below what is left: the modification to 1 refuses
// with the stock message, as its delete would, and the stored rows stay.
TEST_F(GyartasMentesTeszt, LoweringADocumentWhoseOutputWasUsedRefusesWithTheStockMessage) {
  // One case: keszlet receives the goods the document will use, felhasznalt is the product it puts
  // into stock, and megmaradt is how much of that is left after later use.
  struct Eset {
    const char* nev;
    QString fejTipus;
    std::function<void()> keszlet;
    int felhasznalt;
    double megmaradt;
    QString uzenet;
  };
  // Both cases end below zero when lowered from 4 to 1. For the assembly 1 basket made less 3 used
  // gives -2; for the disassembly 3 almas gained less 9 used gives -6. The receipts exactly cover
  // the first save, which must succeed under the same setting.
  const Eset esetek[] = {
      {"assembly", QStringLiteral("G"),
       [this] {
         Keszlet(fo, alma, 12);
         Keszlet(bolt, korte, 1);
       },
       kosar, 1, QStringLiteral("Gyümölcskosár raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")},
      {"disassembly", QStringLiteral("Y"), [this] { Keszlet(fo, kosar, 4); }, alma, 3,
       QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")},
  };
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Receipts and uses of the previous case would count into this one's stock, so both tables
    // start empty.
    Sql(MainConnection, QStringLiteral("delete from biztetel"));
    Sql(MainConnection, QStringLiteral("delete from gyartasbizonylat"));
    e.keszlet();
    TGyartas g = Uj(e.fejTipus, kosar, 4);
    ASSERT_TRUE(Mentes(g)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // A receipt with a negative quantity plays the later use: for the assembly 1 - 4 = -3, for the
    // disassembly 3 - 12 = -9.
    Keszlet(fo, e.felhasznalt, e.megmaradt - KeszletLekerdezes(fo, e.felhasznalt));
    const QString sorai = QStringLiteral("fejid = %1").arg(g.MentettID);
    // Taken before the modification, to prove below that the refused save left the stored rows as
    // they were.
    const QStringList mentett = Sorok(QStringLiteral("biztetel"), sorai);

    TGyartas m;
    m.BizonylatID = m.ForrasID = g.MentettID;
    m.FejTipus = e.fejTipus;
    Betoltes(m);
    GyartasFejIras(QStringLiteral("MENNYISEG"), 1);
    GyartasMennyisegValtozas(4, 1);
    // Cleared after the scaling, so that the list checked below holds only what the save itself
    // reports.
    Ui().torles();
    EXPECT_FALSE(Mentes(m));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(Sorok(QStringLiteral("biztetel"), sorai), mentett);
    // The refusal must leave the stock alone too: still 1 basket or 3 almas.
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, e.felhasznalt), e.megmaradt);
    GyartasMunkaTablakTorlese();
  }
}
