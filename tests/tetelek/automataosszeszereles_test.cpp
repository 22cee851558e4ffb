/*
 * Runs AutomataGyartas, which assembles products made of components when a sale takes more than
 * the stock holds, on a real database. The fixture prepares the product Asztal with three
 * components, stock with purchase prices and the sale's temporary tables; the tests add sale lines
 * and call one of three modes. MINUSZ returns the ids of the short products, FOGLALAS asks about
 * reserved stock, and GYARTAS writes the assembly documents and returns their ids; HIBA stands for
 * a failed or refused run. GYARTAS works in the caller's transaction, so a test that uses
 * Gyartas() has to commit or roll back afterwards.
 */
#include "common/automataosszeszereles.h"

#include <QSqlDatabase>

#include "session/foablakadatok.h"
#include "tests/tetelek/tetelteszt.h"

namespace {

const QString kMunka = QStringLiteral("tempszamlatetel");
const QString kSor = QStringLiteral("\r\n");

class AutomataGyartasTeszt : public TetelTeszt {
 protected:
  void SetUp() override {
    TetelTeszt::SetUp();
    a = Raktar(QStringLiteral("A"));
    b = Raktar(QStringLiteral("B"));
    Beallitas(QStringLiteral("Automata gyartas"), QStringLiteral("1"));
    TMainFormAdatok& f = Foablak();
    f.MennyisegTizedes = 2;
    f.FoDevizaEgysegarTizedes = 2;
    f.FoDevizaReszTizedes = 2;
    f.FoDevizaVegTizedes = 2;
    f.FelhasznaloLoginNev = QStringLiteral("kata");
    f.FelhasznaloTeljesNev = QStringLiteral("Kiss Kata");
    asztal = AfasTermek(QStringLiteral("Asztal"), QStringLiteral("osszetevokbol = 'T'"));
    lap = AfasTermek(QStringLiteral("Lap"));
    lab = AfasTermek(QStringLiteral("Láb"), QStringLiteral("megjegyzesszla = 'tölgy'"));
    // No stock is kept for the screws and they have no purchase, so they can run short without an
    // error and are valued at zero.
    csavar = AfasTermek(QStringLiteral("Csavar"), QStringLiteral("keszletkezeles = null"));
    Osszetevo(asztal, lap, 1);
    Osszetevo(asztal, lab, 4);
    Osszetevo(asztal, csavar, 2);
    Mozgas({.raktar = a, .termek = lap, .valtozas = 10, .ar = 1000});
    Mozgas({.raktar = a, .termek = lab, .valtozas = 40, .ar = 250});
    Mozgas({.raktar = a, .termek = asztal, .valtozas = 1});
    MunkaTabla(kMunka);
    Sql(MainConnection, QStringLiteral("create temp table tempszamlacimbontas (like cimbontas including defaults)"));
    // Both cities are filled so that the copy into the assembly document can show which one it
    // takes over: the issuer's, not the buyer's.
    Sql(MainConnection, QStringLiteral("insert into tempszamlacimbontas (fejid, fejtipus, kialladatok, kiall_varos, "
                                       "vevo_varos) values (0, 'S', 'T', 'Budapest', 'Győr')"));
  }
  // With warehouse 0 the component is taken from the warehouse where the product is short; another
  // value fixes the warehouse it comes from.
  void Osszetevo(int fo, int al, double mennyiseg, int raktar = 0) {
    Sql(MainConnection, QStringLiteral("insert into osszetevok (fotermekid, altermekid, mennyiseg, raktarid) values "
                                       "(%1, %2, %3, %4)")
                            .arg(fo)
                            .arg(al)
                            .arg(mennyiseg)
                            .arg(raktar));
  }
  void Eladas(int termek, int raktar, double mennyiseg) {
    Mozgas({.tipus = "S", .fejId = 0, .raktar = raktar, .termek = termek, .valtozas = -mennyiseg, .tabla = kMunka});
  }
  AutomataGyartasParameterek Parameterek(const QString& mod) {
    AutomataGyartasParameterek p;
    p.mod = mod;
    p.tetelTabla = QStringLiteral("#tempszamlatetel");
    p.cimTabla = QStringLiteral("#tempszamlacimbontas");
    p.datum = QDate(2024, 6, 1);
    p.kiallitoNev = QStringLiteral("Kiállító Kft");
    p.kiallitoAdatok = QStringLiteral("Budapest");
    return p;
  }
  // Mode GYARTAS inside a transaction that the test then ends.
  QString Gyartas() {
    // GYARTAS refuses to run without an open transaction. Sale lines added before this point
    // survive a rollback.
    EXPECT_TRUE(Kapcsolat(MainConnection).transaction());
    return AutomataGyartas(Parameterek(QStringLiteral("GYARTAS")));
  }
  // Adds up headers, rows and addresses of the assembly documents, so zero means that none of the
  // three tables kept anything.
  int Dokumentumok() {
    return int(Szam(QStringLiteral("select (select count(*) from gyartasbizonylat) + (select count(*) from biztetel "
                                   "where fejtipus = 'G') + (select count(*) from cimbontas where fejtipus = 'G')")));
  }
  // product, warehouse, quantity, stock change, net, VAT, gross, net and gross unit price of the rows.
  using Sor_t = std::tuple<int, int, double, double, double, double, double, double, double>;
  std::vector<Sor_t> Sorok(int fejId) {
    std::vector<Sor_t> sorok;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select * from biztetel where fejtipus = 'G' and fejid = ? order by id"), {fejId});
         !q.Eof(); q.Next())
      sorok.emplace_back(q.AsInteger(QStringLiteral("termekid")), q.AsInteger(QStringLiteral("raktarid")),
                         q.AsFloat(QStringLiteral("mennyiseg")), q.AsFloat(QStringLiteral("keszletvaltozas")),
                         q.AsFloat(QStringLiteral("netto")), q.AsFloat(QStringLiteral("afa")),
                         q.AsFloat(QStringLiteral("brutto")), q.AsFloat(QStringLiteral("egysegarnetto")),
                         q.AsFloat(QStringLiteral("egysegarbrutto")));
    return sorok;
  }
  int a = 0, b = 0, asztal = 0, lap = 0, lab = 0, csavar = 0;
};

TEST_F(AutomataGyartasTeszt, SwitchedOffDoesNothing) {
  Beallitas(QStringLiteral("Automata gyartas"), QStringLiteral("0"));
  Eladas(asztal, a, 5);
  for (const char* mod : {"MINUSZ", "FOGLALAS"})
    EXPECT_EQ(AutomataGyartas(Parameterek(QString::fromLatin1(mod))), QString());
  EXPECT_EQ(Gyartas(), QString());
  Kapcsolat(MainConnection).commit();
  EXPECT_EQ(Dokumentumok(), 0);
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// The two lines are summed before the stock is taken off: 1 + 0.5 - 1 leaves 0.5 to assemble,
// which uses 0.5 Lap, 2 Láb and 1 Csavar. The components' net values 500 + 500 + 0 make the
// product's 1000, or 2000 a piece.
TEST_F(AutomataGyartasTeszt, ShortProductIsAssembledWithTheSale) {
  Eladas(asztal, a, 1);
  Eladas(asztal, a, 0.5);
  Eladas(lap, a, 1);
  EXPECT_EQ(Gyartas(), QStringLiteral("(1)"));
  ASSERT_TRUE(Kapcsolat(MainConnection).commit());
  EXPECT_TRUE(Ui().uzenetek.empty());
  // Valued at the last purchase prices; the screws were never bought.
  EXPECT_EQ(Sorok(1), std::vector<Sor_t>({{asztal, a, 0.5, 0.5, 1000, 270, 1270, 2000, 2540},
                                          {lap, a, 0.5, -0.5, 500, 135, 635, 1000, 1270},
                                          {lab, a, 2, -2, 500, 135, 635, 250, 317.5},
                                          {csavar, a, 1, -1, 0, 0, 0, 0, 0}}));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select g.*, c.kiall_varos, c.vevo_varos, c.kialladatok from gyartasbizonylat g, cimbontas c "
                        "where c.fejid = g.id and c.fejtipus = 'G'"));
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.AsString(QStringLiteral("kiallitonev")), QStringLiteral("Kiállító Kft"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("termekid")), asztal);
  EXPECT_EQ(q.AsDateTime(QStringLiteral("kelt")).date(), QDate(2024, 6, 1));
  EXPECT_EQ(q.AsFloat(QStringLiteral("brutto")), 1270);
  EXPECT_EQ(q.AsString(QStringLiteral("tizedesbeallitasok")), QStringLiteral("2222"));
  EXPECT_EQ(q.AsString(QStringLiteral("felhasznalonev")), QStringLiteral("kata"));
  EXPECT_EQ(q.AsString(QStringLiteral("kiall_varos")), QStringLiteral("Budapest"));
  EXPECT_TRUE(q.IsNull(QStringLiteral("vevo_varos")));
  EXPECT_EQ(Ertek(QStringLiteral("select megjegyzes from biztetel where termekid = ? and fejtipus = 'G'"), {lab}),
            QStringLiteral("tölgy"));
}

TEST_F(AutomataGyartasTeszt, FailedSaleLeavesNoAssemblyBehind) {
  Eladas(asztal, a, 3);
  EXPECT_EQ(Gyartas(), QStringLiteral("(1)"));
  // One header, four rows (the product and three components) and one address record.
  EXPECT_EQ(Dokumentumok(), 6);
  // The sale's own save fails: everything of the transaction goes.
  ASSERT_TRUE(Kapcsolat(MainConnection).rollback());
  EXPECT_EQ(Dokumentumok(), 0);
}

TEST_F(AutomataGyartasTeszt, OnlyTheMissingQuantityPerWarehouseIsAssembled) {
  // 0.5 + 0.5 uses up exactly the one in stock, so nothing is short.
  Eladas(asztal, a, 0.5);
  Eladas(asztal, a, 0.5);
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("MINUSZ"))), QString());
  EXPECT_EQ(Gyartas(), QString());
  Kapcsolat(MainConnection).rollback();
  // Warehouse B has no stock, so its whole 1 is short; in A the lines now add up to 1.25 and 0.25
  // is short. The two are not set off against each other, and the product id appears twice in the
  // result.
  Eladas(asztal, b, 1);
  Eladas(asztal, a, 0.25);
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("MINUSZ"))), QStringLiteral("(%1,%1)").arg(asztal));
  const QString eredmeny = Gyartas();
  EXPECT_TRUE(eredmeny == QLatin1String("(1,2)") || eredmeny == QLatin1String("(2,1)")) << eredmeny.toStdString();
  ASSERT_TRUE(Kapcsolat(MainConnection).commit());
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(raktarid || ':' || mennyiseg, ',' order by raktarid) from "
                                 "biztetel where fejtipus = 'G' and termekid = ?"),
                  {asztal})
                .toString(),
            QStringLiteral("%1:0.25,%2:1").arg(a).arg(b));
}

TEST_F(AutomataGyartasTeszt, ComponentQuantitiesRoundedAndGrossPricesWithWholeLineTotals) {
  Beallitas(QStringLiteral("Bruttóár használat"), QStringLiteral("1"));
  // Takes the price from the product record instead of the last purchase, here the 101 gross of
  // the board.
  Beallitas(QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("CIKKAR"));
  Foablak().FoDevizaReszTizedes = 0;
  const int polc = AfasTermek(QStringLiteral("Polc"), QStringLiteral("osszetevokbol = 'T'"));
  const int deszka = AfasTermek(QStringLiteral("Deszka"), QStringLiteral("bruttoar = 101"));
  // 3 pieces need 3 x 0.333 = 0.999, which becomes 1 at two quantity decimals. The board comes out
  // of B although the shelf goes into A.
  Osszetevo(polc, deszka, 0.333, b);
  Mozgas({.raktar = b, .termek = deszka, .valtozas = 5});
  Eladas(polc, a, 3);
  EXPECT_EQ(Gyartas(), QStringLiteral("(1)"));
  ASSERT_TRUE(Kapcsolat(MainConnection).commit());
  // 101 gross: net 80, and the gross total rebuilt from it: 80 + 22; the
  // assembled unit prices are kept to four decimals.
  EXPECT_EQ(Sorok(1), std::vector<Sor_t>({{polc, a, 3, 3, 80, 22, 102, 26.6667, 34},
                                          {deszka, b, 1, -1, 80, 22, 102, 80, 101}}));
}

TEST_F(AutomataGyartasTeszt, ProductsThatCannotBeAssembledAreSkipped) {
  const int gep = AfasTermek(QStringLiteral("Gép"), QStringLiteral("osszetevokbol = 'T'"));
  // The product itself carries no mark here; it is its serial-numbered component that rules it
  // out.
  const int motor = AfasTermek(QStringLiteral("Motor"), QStringLiteral("gyariszamos = 'T'"));
  Osszetevo(gep, motor, 1);
  Mozgas({.raktar = a, .termek = motor, .valtozas = 5});
  // Made of components, but without a bill of materials; sorts first.
  const int ures = AfasTermek(QStringLiteral("Alma"), QStringLiteral("osszetevokbol = 'T'"));
  // Here the product itself is handled by lots, which rules it out although its component is
  // plentiful.
  const int sorszamos = AfasTermek(QStringLiteral("Bicikli"), QStringLiteral("osszetevokbol = 'T', lotkezeles = 'T'"));
  Osszetevo(sorszamos, lap, 1);
  for (int t : {gep, ures, sorszamos, asztal})
    Eladas(t, a, 2);
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("MINUSZ"))), QStringLiteral("(%1)").arg(asztal));
  EXPECT_EQ(Gyartas(), QStringLiteral("(1)"));
  Kapcsolat(MainConnection).commit();
  EXPECT_EQ(Szam(QStringLiteral("select termekid from gyartasbizonylat")), asztal);
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(AutomataGyartasTeszt, ShortComponentWithNegativeStockForbiddenUndoesTheRun) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  const int szek = AfasTermek(QStringLiteral("Szék"), QStringLiteral("osszetevokbol = 'T'"));
  const int ules = AfasTermek(QStringLiteral("Ülés"));
  Osszetevo(szek, ules, 1);
  Mozgas({.raktar = a, .termek = ules, .valtozas = 1});
  Eladas(asztal, a, 2);
  // Needs 1.5 Ülés with 1 in stock, while the Asztal has enough components; its screws have no
  // stock either but are not checked.
  Eladas(szek, a, 1.5);
  const QString uzenet = QStringLiteral("Ülés összetevő raktárkészlete a(z) A nevű raktárban nem mehet mínuszba!");
  // The checking mode already gives the message, so the shortage comes out before a transaction is
  // begun.
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("MINUSZ"))), QStringLiteral("HIBA"));
  EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
  Ui().torles();
  EXPECT_EQ(Gyartas(), QStringLiteral("HIBA"));
  EXPECT_EQ(Ui().szovegek(), QStringList{uzenet});
  // The table's document was written first and is gone; the sale's
  // transaction can still go on.
  EXPECT_EQ(Dokumentumok(), 0);
  // PostgreSQL refuses further statements in a transaction after an error, so this insert succeeds
  // only if the run undid its own work and left the transaction usable.
  Sql(MainConnection, QStringLiteral("insert into osszetevok (fotermekid, altermekid, mennyiseg, raktarid) values "
                                     "(0, 0, 0, 0)"));
  EXPECT_TRUE(Kapcsolat(MainConnection).commit());

  Ui().torles();
  Sql(MainConnection, QStringLiteral("delete from tempszamlatetel where termekid = %1").arg(szek));
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("MINUSZ"))), QStringLiteral("(%1)").arg(asztal));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(AutomataGyartasTeszt, WritingNeedsTheSalesTransaction) {
  Eladas(asztal, a, 3);
  // Called directly, with no transaction open, so a document could outlive a sale that fails
  // later. The run is refused with a message.
  EXPECT_EQ(AutomataGyartas(Parameterek(QStringLiteral("GYARTAS"))), QStringLiteral("HIBA"));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Az automata gyártás funkció nem tudott lefutni, próbálja újra!")});
  EXPECT_EQ(Dokumentumok(), 0);
}

TEST_F(AutomataGyartasTeszt, SingleProductFromTheLineEditor) {
  Eladas(asztal, a, 1);
  AutomataGyartasParameterek p = Parameterek(QStringLiteral("MINUSZ"));
  p.termekId = asztal;
  p.raktarId = a;
  EXPECT_EQ(AutomataGyartas(p), QString());
  // The quantity being edited is added to the lines already in the working table: 1 + 0.5 against
  // a stock of 1. Without a quantity, as above, the 1 sold is covered.
  p.mennyiseg = 0.5;
  EXPECT_EQ(AutomataGyartas(p), QStringLiteral("(%1)").arg(asztal));
  p.raktarId = b;
  p.mennyiseg = 0.01;
  EXPECT_EQ(AutomataGyartas(p), QStringLiteral("(%1)").arg(asztal));
  // Lap has 10 in stock and 50 is far more, but it is not made of components, so it is not
  // reported.
  p.termekId = lap;
  p.mennyiseg = 50;
  EXPECT_EQ(AutomataGyartas(p), QString());
}

TEST_F(AutomataGyartasTeszt, ReservationsOfOtherPartnersWarn) {
  // Of 10 Lap, partner 5 has 9.5 reserved. The sale of 2 needs one Asztal assembled, which uses 1
  // Lap and leaves 9, less than the reservation.
  Megrendeles(1, 5, true, a, lap, 9.5);
  Eladas(asztal, a, 2);
  AutomataGyartasParameterek p = Parameterek(QStringLiteral("FOGLALAS"));
  // The buyer's own reservation does not count against him.
  p.partnerId = 5;
  EXPECT_EQ(AutomataGyartas(p), QString());
  EXPECT_TRUE(Ui().kerdesek.empty());

  p.partnerId = 8;
  // The answer has to be queued before the call, which asks while it runs. No turns into HIBA, Yes
  // into an empty result.
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_EQ(AutomataGyartas(p), QStringLiteral("HIBA"));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz "
                                             "elegendő:") +
                                  kSor + kSor + QStringLiteral("Lap (Raktár: A)") + kSor + kSor +
                                  QStringLiteral("Biztosan folytatja?"));
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_EQ(AutomataGyartas(p), QString());
  EXPECT_EQ(Dokumentumok(), 0);
}

}  // namespace
