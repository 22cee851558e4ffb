// The document filter records against real documents of a company database.
#include "common/szurescommon.h"

#include "common/beallitasok.h"
#include "tests/szures/szurescegteszt.h"

namespace {

// The filter conditions refer to the aliases sz and u, so these must not change. The left join
// keeps invoices that have no customer row.
const QString SzamlaSelect = QStringLiteral("select sz.id from szamla sz left join ugyfel u on u.id=sz.ugyfelid");
// The alias szt is also passed to TetelSzuroFeltetelek by name; t gives the product group
// conditions their columns.
const QString TetelSelect =
    QStringLiteral("select szt.id from biztetel szt left join termek t on t.id=szt.termekid");

// The 13 check lists of a register, empty.
struct Listak {
  // Lists 0 to 6 and 12 go to the conditions on the document, 7 to 11 to those on its lines. Index
  // 4 is the first partner group and index 9 the first product group.
  TSzuresCsopLista l[13];
};

// Holds an invoice filter record with its lists, reset before each test. A test changes a field,
// calls Szamlak or Tetelek, and compares the ids. The order and incoming invoice tests use records
// of their own and take only the database from here.
class SzuroAdatok : public SzuresCegTeszt {
 protected:
  TSzamlaSzuroAdatok szamla;
  Listak cs;

  void SetUp() override {
    SzuresCegTeszt::SetUp();
    // Comes after the database is ready, because the reset reads a company setting to choose the
    // unit price label.
    SzamlaSzuroAdatokAlaphelyzet(szamla, cs.l[0], cs.l[1], cs.l[2], cs.l[3], cs.l[4], cs.l[5], cs.l[6], cs.l[7],
                                 cs.l[8], cs.l[9], cs.l[10], cs.l[11], cs.l[12]);
  }

  // Invoice rows after the invoice filter; the session tables are re-created first.
  QList<int> Szamlak(bool nyugta = false, QStringList* leirasKi = nullptr) {
    // Tests add invoices between calls. Tables left from an earlier call would not know the new
    // cancelling and correcting invoices, and the filter would judge by old data.
    StornozottSzamlakTempTabla();
    HelyesbitettSzamlakTempTabla();
    QStringList where, leiras;
    SzamlaSzuroFeltetelek(where, leiras, szamla, cs.l[0], cs.l[1], cs.l[2], cs.l[3], cs.l[4], cs.l[5], cs.l[6],
                          cs.l[12], nyugta);
    // Replaces the caller's list, so one variable can serve several calls without being cleared.
    if (leirasKi)
      *leirasKi = leiras;
    return Azonositok(SzamlaSelect, where);
  }

  // The line filter is taken as a parameter, separate from the one inside the invoice record, so a
  // test can vary it alone.
  QList<int> Tetelek(const TTetelSzuroAdatok& tetel) {
    QStringList where, leiras;
    TetelSzuroFeltetelek(where, leiras, QStringLiteral("szt"), tetel, cs.l[7], cs.l[8], cs.l[9], cs.l[10], cs.l[11]);
    return Azonositok(TetelSelect, where);
  }
};

}  // namespace

// Pins down the neutral state from which every other invoice test starts.
TEST_F(SzuroAdatok, ResetInvoiceRecordOnlyHidesParkedDrafts) {
  QStringList where, leiras;
  // The return value tells whether the user has filtered anything, not whether conditions were
  // added: it is false here although one line is written.
  EXPECT_FALSE(SzamlaSzuroFeltetelek(where, leiras, szamla, cs.l[0], cs.l[1], cs.l[2], cs.l[3], cs.l[4], cs.l[5],
                                     cs.l[6], cs.l[12], false));
  EXPECT_EQ(where, QStringList{QStringLiteral("AND (sz.tipusinfo<>'F') ")});
  EXPECT_TRUE(leiras.isEmpty());
  EXPECT_EQ(szamla.Tetel.EgysegarFelirat, QStringLiteral("Nettó egységár:"));

  // The reset also clears every tick and the values a caller preset.
  cs.l[5] = {{QStringLiteral("1"), QStringLiteral("Egy"), true}};
  // Presets at both levels, the invoice record and the line record within it, since the reset has
  // to reach both.
  szamla.PartnerID = 7;
  szamla.Tetel.TermekNev = QStringLiteral("x");
  // Written before the reset, which turns it into the label: with "1" the unit price is the gross
  // one.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Bruttóár használat"), QStringLiteral("1")));
  SzamlaSzuroAdatokAlaphelyzet(szamla, cs.l[0], cs.l[1], cs.l[2], cs.l[3], cs.l[4], cs.l[5], cs.l[6], cs.l[7], cs.l[8],
                               cs.l[9], cs.l[10], cs.l[11], cs.l[12]);
  // The reset keeps the list's items and removes only their ticks, so a dialog need not load them
  // again.
  EXPECT_EQ(cs.l[5].size(), 1);
  EXPECT_FALSE(cs.l[5][0].Kijelolve);
  EXPECT_EQ(szamla.PartnerID, 0);
  EXPECT_TRUE(szamla.Tetel.TermekNev.isEmpty());
  EXPECT_EQ(szamla.Tetel.EgysegarFelirat, QStringLiteral("Bruttó egységár:"));
  // One character for each document kind, so this value means that all of them are ticked.
  EXPECT_EQ(szamla.Tipusok, QStringLiteral("GE12KN"));
}

// Each invoice stands for one character, settlement state or kind, so an id missing from a result
// points to the rule that dropped it.
TEST_F(SzuroAdatok, InvoiceCharacterSettlementAndKinds) {
  // The date not yet due is counted from the day of the run; a fixed date would turn overdue in
  // time and break the test.
  const QString ma = QDate::currentDate().toString(Qt::ISODate);
  // Paid in full on 5 March, before the due date of 9 March: settled in time.
  const int rendezett = Szamla(QStringLiteral("A/1"), QStringLiteral("kiegyenlites='2024-03-05', brutto=100, "
                                                                     "kiegyenlitve=100"));
  // Nothing in this row says that it is cancelled; it becomes so through A/3, which names A/2 as
  // its reference. A/11 is likewise made a corrected invoice by A/12.
  const int stornozott = Szamla(QStringLiteral("A/2"));
  const int storno = Szamla(QStringLiteral("A/3"), QStringLiteral("hivatkozasjelzo='S', hivatkozasiszam='A/2'"));
  const int hivatkozasNelkul = Szamla(QStringLiteral("A/4"), QStringLiteral("hivatkozasjelzo='S'"));
  const int lejart = Szamla(QStringLiteral("A/5"), QStringLiteral("brutto=50"));
  const int nemEsedekes = Szamla(QStringLiteral("A/6"), QStringLiteral("brutto=50, esedekesseg='") + ma +
                                                            QStringLiteral("'::timestamp + interval '10 days'"));
  // A parked draft. Its id is not kept, because it must not turn up in any result.
  Szamla(QStringLiteral("A/7"), QStringLiteral("tipusinfo='F'"));
  const int egyszerusitett = Szamla(QStringLiteral("A/8"), QStringLiteral("tipusinfo='E'"));
  const int nyugtas = Szamla(QStringLiteral("A/9"), QStringLiteral("tipusinfo='N'"));
  const int tulfizetett = Szamla(QStringLiteral("A/10"), QStringLiteral("brutto=10, kiegyenlitve=20"));
  const int modositott = Szamla(QStringLiteral("A/11"));
  const int modosito = Szamla(QStringLiteral("A/12"), QStringLiteral("hivatkozasjelzo='H', hivatkozasiszam='A/11'"));
  // In order of insertion, which is the id order Azonositok returns; mid() below relies on this
  // order.
  const QList<int> mind = {rendezett, stornozott, storno, hivatkozasNelkul, lejart, nemEsedekes,
                           egyszerusitett, nyugtas, tulfizetett, modositott, modosito};
  EXPECT_EQ(Szamlak(), mind);

  // A cancelling invoice without a reference does not hide every invoice.
  szamla.Ervenytelenitett = false;
  QStringList leiras;
  QList<int> stornozottNelkul = mind;
  stornozottNelkul.removeOne(stornozott);
  EXPECT_EQ(Szamlak(false, &leiras), stornozottNelkul);
  EXPECT_EQ(leiras, QStringList{QStringLiteral("számla jellege szerint: normál, érvénytelenítő, módosító, módosított,")});
  szamla.Ervenytelenitett = true;
  szamla.Normal = false;
  szamla.Modosito = false;
  // Of the four characters, cancelled, cancelling and corrected are ticked. A/4 counts as
  // cancelling by its mark alone, although it refers to nothing.
  EXPECT_EQ(Szamlak(), (QList<int>{stornozott, storno, hivatkozasNelkul, modositott}));
  szamla.Normal = szamla.Modosito = true;
  szamla.Modositott = false;
  szamla.Ervenytelenito = false;
  // The cancelled A/2 stays: hiding the cancelling invoice does not hide the one it cancels.
  EXPECT_EQ(Szamlak(), (QList<int>{rendezett, stornozott, lejart, nemEsedekes, egyszerusitett, nyugtas, tulfizetett,
                                   modosito}));
  szamla.Modositott = szamla.Ervenytelenito = true;

  // Every invoice but the rendezett, not-yet-due and overpaid ones is overdue.
  szamla.LejartKintlevoseg = false;
  EXPECT_EQ(Szamlak(false, &leiras), (QList<int>{rendezett, nemEsedekes, tulfizetett}));
  // With settled in time and settled late both ticked, the description joins them into the one
  // word "kiegyenlített".
  EXPECT_EQ(leiras, QStringList{QStringLiteral(
                        "kiegyenlítés szerint: kiegyenlített, határidőn belüli kintlévőség, túlfizetés,")});
  szamla.HataridonBelulKiegyenlitett = szamla.KesedelmesenKiegyenlitett = szamla.HataridonBeluliKintlevoseg =
      szamla.Tulfizetes = false;
  // No settlement state ticked means no invoice, not a filter left out.
  EXPECT_TRUE(Szamlak().isEmpty());
  szamla.HataridonBelulKiegyenlitett = szamla.KesedelmesenKiegyenlitett = szamla.HataridonBeluliKintlevoseg =
      szamla.LejartKintlevoseg = szamla.Tulfizetes = true;

  szamla.Tipusok = QStringLiteral("GE12K");
  // The first seven are the invoices before the receipt one, A/9, which drops out with the N; the
  // three after it remain.
  EXPECT_EQ(Szamlak(false, &leiras), mind.mid(0, 7) + QList<int>({tulfizetett, modositott, modosito}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("bizonylat típusa szerint: papír számlák (A4), egyszerűsített számlák, "
                                               "NAV elektronikus számlák, EDI elektronikus számlák, kézi "
                                               "(számlatömbös) számlák,")});
  szamla.Tipusok = QStringLiteral("EN");
  EXPECT_EQ(Szamlak(), (QList<int>{egyszerusitett, nyugtas}));
  // In a receipt register the N is disregarded, so "EN" gives the simplified invoice only.
  EXPECT_EQ(Szamlak(true), QList<int>{egyszerusitett});
  // "N" alone in a receipt register: no kind condition, still a filter.
  szamla.Tipusok = QStringLiteral("N");
  QStringList where;
  leiras.clear();
  // Called directly because Szamlak does not pass on the return value.
  EXPECT_TRUE(SzamlaSzuroFeltetelek(where, leiras, szamla, cs.l[0], cs.l[1], cs.l[2], cs.l[3], cs.l[4], cs.l[5],
                                    cs.l[6], cs.l[12], true));
  // No more lines than the untouched record gives.
  EXPECT_EQ(where.size(), 1);
  szamla.Tipusok.clear();
  // No kind at all again means no invoice, as with the settlement states.
  EXPECT_TRUE(Szamlak().isEmpty());
}

TEST_F(SzuroAdatok, InvoicePartnerNumbersTextsAndDeliveryNotes) {
  Sql(MainConnection, QStringLiteral("insert into ugyfel (id, szlanev, csoport1) values (5, 'Kovács Bt', 3), "
                                     "(6, 'Kovács Kft', 0)"));
  // K/1 and K/3 share customer 5 but carry different names, so a filter by id and one by name give
  // different results. K/2 alone has a delivery note made from it and a printed copy; K/3 alone is
  // sent by e-mail and moves stock.
  const int k5 = Szamla(QStringLiteral("K/1"), QStringLiteral("ugyfelid=5, ugyfelnev='Kovács Bt', netto=1000"));
  const int k6 = Szamla(QStringLiteral("K/2"), QStringLiteral("ugyfelid=6, ugyfelnev='Kovács Kft', netto=2000, "
                                                              "szallitokeszult='SZ2024/00001', peldanyszam=1"));
  const int k5b = Szamla(QStringLiteral("K/3"), QStringLiteral("ugyfelid=5, ugyfelnev='Kovács Bt utód', "
                                                               "kikuldve='T', keszletkezeles='T'"));
  // The first note became invoice K/3. The second has no invoice, and its null is what the last
  // case needs.
  Sql(MainConnection, QStringLiteral("insert into szallitolevel (bizonylatszam, ev, sorszam, kiallitonev, "
                                     "kiallitoadatok, ugyfelnev, ugyfeladatok, kelt, tizedesbeallitasok, nyelvelso, "
                                     "nyelvmasod, devizanem, szamlakeszult) values ('SZ2024/00002', 2024, 2, 'x', '', "
                                     "'y', '', '2024-03-01', '2222', 1, 0, 'Ft', 'K/3'), ('SZ2024/00003', 2024, 3, "
                                     "'x', '', 'y', '', '2024-03-01', '2222', 1, 0, 'Ft', null)"));

  // A fixed partner with a name adds both conditions.
  szamla.PartnerRogzitett = true;
  // Customer 5 alone would give K/1 and K/3. Mode 1 wants the whole name, ignoring case, so
  // "Kovács Bt utód" drops out.
  szamla.PartnerID = 5;
  szamla.PartnerNev = QStringLiteral("kovács bt");
  szamla.PartnerNevSzurMod = 1;
  QStringList leiras;
  EXPECT_EQ(Szamlak(false, &leiras), QList<int>{k5});
  EXPECT_EQ(leiras, (QStringList{QStringLiteral("partner kódja: 5,"), QStringLiteral("a partner neve: \"kovács bt\" ,")}));
  szamla.PartnerRogzitett = false;
  // Not fixed, mode 3 and a picked id: the id alone decides, and K/3 comes back despite its
  // different name.
  szamla.PartnerNevSzurMod = 3;
  EXPECT_EQ(Szamlak(), (QList<int>{k5, k5b}));
  // A picked id with another mode adds neither.
  szamla.PartnerNevSzurMod = 0;
  EXPECT_EQ(Szamlak().size(), 3);
  // Without a picked id the name counts again, and all three names begin with it.
  szamla.PartnerID = 0;
  szamla.PartnerNev = QStringLiteral("Kovács");
  EXPECT_EQ(Szamlak(), (QList<int>{k5, k6, k5b}));
  szamla.PartnerNev.clear();

  // K/1 has 1000 and K/2 has 2000; K/3 was given no net amount and does not pass the limit.
  szamla.NettoTol = QStringLiteral("1500");
  EXPECT_EQ(Szamlak(), QList<int>{k6});
  // Two letters O in place of zeros: an unreadable amount gives one message and no condition, so
  // all three invoices remain.
  szamla.NettoTol = QStringLiteral("15OO");
  Ui().torles();
  EXPECT_EQ(Szamlak().size(), 3);
  EXPECT_EQ(Ui().uzenetek.size(), 1u);
  szamla.NettoTol.clear();

  // The setting names the partner group; the description then shows that name in brackets before
  // the ticked item.
  ASSERT_TRUE(BeallitasIr(QStringLiteral("1. partnercsoport név"), QStringLiteral("Vevőkör")));
  // The item's code 3 is compared with the customer's csoport1, so both invoices of customer 5
  // match.
  cs.l[4] = {{QStringLiteral("3"), QStringLiteral("Törzsvevő"), true}};
  EXPECT_EQ(Szamlak(false, &leiras), (QList<int>{k5, k5b}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("Partnercsoport (Vevőkör) \"Törzsvevő\",")});
  cs.l[4][0].Kijelolve = false;

  // These choices have three states: 0 for yes, 1 for no, 2 for no condition. "No" also has to
  // take the rows where the column was never filled, as K/1 and K/2 show. Each one is set back to
  // 2 before the next is tried.
  szamla.EmailKuldve = 0;
  EXPECT_EQ(Szamlak(), QList<int>{k5b});
  szamla.EmailKuldve = 1;
  EXPECT_EQ(Szamlak(), (QList<int>{k5, k6}));
  szamla.EmailKuldve = 2;
  szamla.Nyomtatott = 0;
  EXPECT_EQ(Szamlak(), QList<int>{k6});
  szamla.Nyomtatott = 2;
  szamla.Keszletmozgas = 1;
  EXPECT_EQ(Szamlak(), (QList<int>{k5, k6}));
  szamla.Keszletmozgas = 2;

  szamla.SzallitolevelKeszult = 0;
  // The beginning of the number is enough: SZ2024 finds K/2, whose note is SZ2024/00001.
  szamla.KeszultSzallitolevelSzam = QStringLiteral("SZ2024");
  EXPECT_EQ(Szamlak(false, &leiras), QList<int>{k6});
  EXPECT_EQ(leiras, (QStringList{QStringLiteral("a számlából szállítólevél készült,"),
                                 QStringLiteral("a számlából készült szállítólevél bizonylatszáma \"SZ2024\" "
                                                "részlettel kezdődik,")}));
  szamla.SzallitolevelKeszult = 2;
  szamla.SzallitolevelAlapjan = 0;
  // This direction is read from the delivery notes: note 00002 names K/3 as its invoice. Note
  // 00003 names none, so the next search finds nothing.
  szamla.AlapSzallitolevelSzam = QStringLiteral("SZ2024/00002");
  EXPECT_EQ(Szamlak(), QList<int>{k5b});
  szamla.AlapSzallitolevelSzam = QStringLiteral("SZ2024/00003");
  EXPECT_TRUE(Szamlak().isEmpty());
  // NOT IN over a delivery-note column holding NULL keeps the other invoices.
  szamla.SzallitolevelAlapjan = 1;
  EXPECT_EQ(Szamlak(false, &leiras), (QList<int>{k5, k6}));
  // The note number is still set, but it is neither used nor described when the answer is "no".
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a számla nem szállítólevél alapján készült,")});
}

TEST_F(SzuroAdatok, LineFilterProductFeeAndWarehouses) {
  Sql(MainConnection, QStringLiteral("insert into raktar (id, megnevezes) values (1, 'Központ'), (2, 'Bolt')"));
  const int termek = Termek(QStringLiteral("Festék"), QStringLiteral("csoport1=4"));
  // This id hides the fixture's invoice record of the same name for the rest of the test; the line
  // filter below is a separate record.
  const int szamla = Szamla(QStringLiteral("A/1"));
  // Only this line is tied to the product. "Festék plusz" has a similar name but no termekid,
  // which separates filtering by id from filtering by name.
  const int festek = Tetel(szamla, QStringLiteral("termekid=") + QString::number(termek) +
                                        QStringLiteral(", termeknev='Festék', egysegarnetto=100, egysegarbrutto=127"));
  const int festekPlusz = Tetel(szamla, QStringLiteral("termeknev='Festék plusz', raktarid=2, egysegarnetto=200, "
                                                       "egysegarbrutto=254, kedvezmeny=10"));
  const int dijas = Tetel(szamla, QStringLiteral("termeknev='Akkumulátor', mee='kg'"));
  // The fee row of type K belongs to an outgoing line. The one of type B belongs to an incoming
  // invoice and merely shares the id of the Festék line, so a condition that ignored tablatipus
  // would wrongly count that line.
  Sql(MainConnection, QStringLiteral("insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, "
                                     "megnevezes, mee, dijtetel, megjegyzes) values ('K', %1, 1, 'A', '3111', "
                                     "'Akkumulátor díj', 'kg', 10, 'záradék 15%'), ('B', %2, 1, 'A', '9', 'x', 'kg', 1, "
                                     "null)")
                          .arg(dijas)
                          .arg(festek));
  TTetelSzuroAdatok tetel;
  TetelSzuroAdatokAlaphelyzet(tetel);
  EXPECT_EQ(Tetelek(tetel), (QList<int>{festek, festekPlusz, dijas}));

  // Mode 3 with no picked product compares the name exactly.
  tetel.TermekNev = QStringLiteral("festék");
  tetel.TermekNevSzurMod = 3;
  // Case is ignored, but "Festék plusz" is not equal to the name and stays out.
  EXPECT_EQ(Tetelek(tetel), QList<int>{festek});
  tetel.TermekID = termek;
  EXPECT_EQ(Tetelek(tetel), QList<int>{festek});
  // A picked product with mode 0 adds neither the id nor the name, as with the partner.
  tetel.TermekNevSzurMod = 0;
  EXPECT_EQ(Tetelek(tetel), (QList<int>{festek, festekPlusz, dijas}));
  // A fixed product adds both conditions. "Fest" alone would also fit "Festék plusz"; the id
  // leaves only the first line.
  tetel.TermekRogzitett = true;
  tetel.TermekNev = QStringLiteral("Fest");
  EXPECT_EQ(Tetelek(tetel), QList<int>{festek});
  TetelSzuroAdatokAlaphelyzet(tetel);

  // Net prices are 100 and 200, so 150 keeps the second; the third line has no price given.
  tetel.EgysegarTol = QStringLiteral("150");
  EXPECT_EQ(Tetelek(tetel), QList<int>{festekPlusz});
  // The label is more than display text: it decides whether the limit is compared with the net or
  // the gross price.
  tetel.EgysegarFelirat = QStringLiteral("Bruttó egységár:");
  EXPECT_EQ(Tetelek(tetel), (QList<int>{festekPlusz}));
  // This limit shows the difference: gross 127 and 254 both pass 120, while by net price 100 would
  // not.
  tetel.EgysegarTol = QStringLiteral("120");
  EXPECT_EQ(Tetelek(tetel), (QList<int>{festek, festekPlusz}));
  tetel.EgysegarTol.clear();
  tetel.KedvezmenyTol = QStringLiteral("5");
  EXPECT_EQ(Tetelek(tetel), QList<int>{festekPlusz});
  tetel.KedvezmenyTol.clear();

  // Product fee: rows of outgoing documents only; all fee texts empty still filter.
  tetel.Termekdij = 0;
  QStringList where, leiras;
  // The fee choice alone counts as a filter, with the code and note texts left empty.
  EXPECT_TRUE(TetelSzuroFeltetelek(where, leiras, QStringLiteral("szt"), tetel, cs.l[7], cs.l[8], cs.l[9], cs.l[10],
                                   cs.l[11]));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("csak a termékdíjas számlák (sorok) megjelenítése,")});
  EXPECT_EQ(Azonositok(TetelSelect, where), QList<int>{dijas});
  // Found inside the fee row's note, "záradék 15%".
  tetel.TermekdijZaradek = QStringLiteral("15%");
  EXPECT_EQ(Tetelek(tetel), QList<int>{dijas});
  tetel.TermekdijZaradek = QStringLiteral("155");
  EXPECT_TRUE(Tetelek(tetel).isEmpty());
  tetel.TermekdijZaradek.clear();
  tetel.Termekdij = 1;
  // The first line counts as having no fee, although a row of type B carries its id.
  EXPECT_EQ(Tetelek(tetel), (QList<int>{festek, festekPlusz}));
  tetel.Termekdij = 2;

  // Code 4 is the product's csoport1, reached through the join, so lines without a product cannot
  // match.
  cs.l[9] = {{QStringLiteral("4"), QStringLiteral("Festékek"), true}};
  where.clear();
  // The filter functions append to both lists. Without clearing, the earlier fee condition would
  // still apply here.
  leiras.clear();
  TetelSzuroFeltetelek(where, leiras, QStringLiteral("szt"), tetel, cs.l[7], cs.l[8], cs.l[9], cs.l[10], cs.l[11]);
  // No name is set for this product group, so the description falls back to "1. csoport".
  EXPECT_EQ(leiras, QStringList{QStringLiteral("Termékcsoport (1. csoport) \"Festékek\",")});
  EXPECT_EQ(Azonositok(TetelSelect, where), QList<int>{festek});
  cs.l[9].clear();

  // The limit comes from the user's rights, not from the record, and counts as a filter even when
  // every field of the record is empty.
  RaktarKorlat(QStringLiteral("2"));
  // where and leiras still hold earlier lines; only the return value matters here, and Tetelek
  // builds its own lists.
  EXPECT_TRUE(TetelSzuroFeltetelek(where, leiras, QStringLiteral("szt"), tetel, cs.l[7], cs.l[8], cs.l[9], cs.l[10],
                                   cs.l[11]));
  EXPECT_EQ(Tetelek(tetel), QList<int>{festekPlusz});
  // Lifted before the next case; otherwise the kg line, which is in warehouse 1, could not be
  // found.
  RaktarKorlat(QString());
  tetel.Mee = QStringLiteral("KG");
  EXPECT_EQ(Tetelek(tetel), QList<int>{dijas});
}

TEST_F(SzuroAdatok, CustomerOrderStatusesAndReservation) {
  // One order for each status: null is new, F in progress, K issued, E done. The reservation
  // column holds T, null and N, so "not active" has to cover both null and N.
  Sql(MainConnection,
      QStringLiteral("insert into megrendeles (id, ugyfelid, ugyfelnev, fizmodkod, szallmodkod, kelt, "
                     "tizedesbeallitasok, devizanem, statusz, foglalas, szlavaros) values "
                     "(1, 0, 'Új', 1, 1, '2024-03-01', '2222', 'Ft', null, 'T', 'Szeged'), "
                     "(2, 0, 'Folyamatban', 1, 1, '2024-03-01', '2222', 'Ft', 'F', null, 'Pécs'), "
                     "(3, 0, 'Kiadva', 1, 1, '2024-03-01', '2222', 'Ft', 'K', 'N', null), "
                     "(4, 0, 'Elintézett', 1, 1, '2024-03-01', '2222', 'Ft', 'E', 'T', null)"));
  TMegrendelesSzuroAdatok rendeles;
  Listak l;
  MegrendelesSzuroAdatokAlaphelyzet(rendeles, l.l[0], l.l[1], l.l[2], l.l[3], l.l[4], l.l[5], l.l[6], l.l[7], l.l[8],
                                    l.l[9], l.l[10], l.l[11], l.l[12]);
  const QString select = QStringLiteral("select m.id from megrendeles m left join ugyfel u on u.id=m.ugyfelid");
  // Builds fresh lists for each call and hands out the description and the return value only when
  // asked for.
  const auto szures = [&](QStringList* leirasKi = nullptr, bool* volt = nullptr) {
    QStringList where, leiras;
    const bool v = MegrendelesSzuroFeltetelek(where, leiras, rendeles, l.l[0], l.l[1], l.l[2], l.l[3], l.l[4],
                                              l.l[5], l.l[6], l.l[12]);
    if (leirasKi)
      *leirasKi = leiras;
    if (volt)
      *volt = v;
    return Azonositok(select, where);
  };
  // Starts as true, so the check for false proves that the call has set it.
  bool volt = true;
  QStringList leiras;
  EXPECT_EQ(szures(&leiras, &volt), (QList<int>{1, 2, 3, 4}));
  EXPECT_FALSE(volt);
  EXPECT_TRUE(leiras.isEmpty());

  rendeles.Elintezett = false;
  // Order 1, whose status is null, must remain; a plain comparison with 'E' would lose it, because
  // comparing null is never true in SQL.
  EXPECT_EQ(szures(&leiras), (QList<int>{1, 2, 3}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a megrendelés állapota szerint: új rendelés, folyamatban, kiadva,")});
  rendeles.UjRendeles = rendeles.Folyamatban = rendeles.Kiadva = false;
  EXPECT_TRUE(szures(&leiras).isEmpty());
  // With no status ticked the description is the bare heading, which tells the user why the list
  // is empty.
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a megrendelés állapota szerint:")});
  rendeles.UjRendeles = rendeles.Folyamatban = rendeles.Kiadva = rendeles.Elintezett = true;

  rendeles.Foglalas = 0;
  EXPECT_EQ(szures(&leiras), (QList<int>{1, 4}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("foglalás szerint: aktív,")});
  rendeles.Foglalas = 1;
  EXPECT_EQ(szures(), (QList<int>{2, 3}));
  rendeles.Foglalas = 2;

  // The beginning of the city name, ignoring case: "sze" fits Szeged.
  rendeles.SzlaVaros = QStringLiteral("sze");
  EXPECT_EQ(szures(&leiras), QList<int>{1});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a számlázási címnél a város \"sze\" részlettel kezdődik,")});
  rendeles.SzlaVaros.clear();
  // The limits are texts compared with the order's id, and both ends are included.
  rendeles.SorszamTol = QStringLiteral("2");
  rendeles.SorszamIg = QStringLiteral("3");
  EXPECT_EQ(szures(), (QList<int>{2, 3}));
}

TEST_F(SzuroAdatok, SupplierOrderStates) {
  Sql(MainConnection, QStringLiteral("insert into ugyfel (id, szlanev) values (8, 'Szállító Zrt')"));
  // The state follows from two dates: neither filled is new, only feladva is under delivery, and
  // beerkezett filled is received. Order 3 also has no customer.
  Sql(MainConnection,
      QStringLiteral("insert into szmegrendeles (id, ugyfelid, fizmodkod, szallmodkod, kelt, tizedesbeallitasok, "
                     "devizanem, feladva, beerkezett) values "
                     "(1, 8, 1, 1, '2024-03-01', '2222', 'Ft', null, null), "
                     "(2, 8, 1, 1, '2024-03-01', '2222', 'Ft', '2024-03-02', null), "
                     "(3, 0, 1, 1, '2024-03-01', '2222', 'Ft', '2024-03-02', '2024-03-05')"));
  TSzallMegrendelesSzuroAdatok rendeles;
  Listak l;
  SzallMegrendelesSzuroAdatokAlaphelyzet(rendeles, l.l[0], l.l[1], l.l[2], l.l[3], l.l[4], l.l[5], l.l[6], l.l[7],
                                         l.l[8], l.l[9], l.l[10], l.l[11], l.l[12]);
  const QString select = QStringLiteral("select m.id from szmegrendeles m left join ugyfel u on u.id=m.ugyfelid");
  QStringList where, leiras;
  // Clears the shared lists first, since the filter function appends to them. They stay outside
  // the lambda so that the checks can read the last call's lines.
  const auto szures = [&] {
    where.clear();
    leiras.clear();
    SzallMegrendelesSzuroFeltetelek(where, leiras, rendeles, l.l[0], l.l[1], l.l[2], l.l[3], l.l[4], l.l[5], l.l[6],
                                    l.l[12]);
    return Azonositok(select, where);
  };
  EXPECT_EQ(szures(), (QList<int>{1, 2, 3}));
  EXPECT_TRUE(where.isEmpty());
  rendeles.UjRendeles = rendeles.Beerkezett = false;
  EXPECT_EQ(szures(), QList<int>{2});
  // The ticked states stand between an opening and a closing line. The brackets keep the "or"
  // between several states from weakening the other conditions.
  EXPECT_EQ(where, (QStringList{QStringLiteral(" AND ("),
                                QStringLiteral(" ((m.feladva is not null) and (m.beerkezett is null)) "),
                                QStringLiteral(" ) ")}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a megrendelés állapota szerint: szállítás alatt,")});
  rendeles.UjRendeles = rendeles.Beerkezett = true;
  rendeles.SzallitasAlatt = false;
  // New and received together leave out only the order under delivery.
  EXPECT_EQ(szures(), (QList<int>{1, 3}));
  rendeles.UjRendeles = rendeles.Beerkezett = false;
  EXPECT_TRUE(szures().isEmpty());
  rendeles.UjRendeles = rendeles.SzallitasAlatt = rendeles.Beerkezett = true;

  // The orders store no name, so this is matched against the joined customer row; order 3 has none
  // and drops out.
  rendeles.PartnerNev = QStringLiteral("szállító");
  EXPECT_EQ(szures(), (QList<int>{1, 2}));
  rendeles.PartnerNev.clear();
  // Orders without a received date fail the comparison, so a lower limit also means "already
  // received".
  rendeles.BeerkezettTol = QDate(2024, 3, 1);
  EXPECT_EQ(szures(), QList<int>{3});
}

TEST_F(SzuroAdatok, IncomingInvoicesAttachmentsReceiptsAndLines) {
  Sql(MainConnection, QStringLiteral("insert into ugyfel (id, szlanev, csoport2) values (8, 'Beszállító Kft', 2)"));
  // Invoice 1 is paid before its due date, 2 and 3 are unpaid and overdue, and 3 has no supplier
  // row.
  Sql(MainConnection,
      QStringLiteral("insert into bejovoszamla (id, szamlaszam, ugyfelid, fizmodkod, kelt, teljesites, esedekesseg, "
                     "tizedesbeallitasok, devizanem, brutto, kiegyenlitve, kiegyenlites) values "
                     "(1, 'B-1', 8, 1, '2024-03-01', '2024-03-01', '2024-03-09', '2222', 'Ft', 100, 100, '2024-03-05'), "
                     "(2, 'B-2', 8, 1, '2024-03-01', '2024-03-01', '2024-03-09', '2222', 'Ft', 100, 0, null), "
                     "(3, 'B-3', 0, 1, '2024-03-01', '2024-03-01', '2024-03-09', '2222', 'Ft', 100, 0, null)"));
  // Both paths contain the text searched for. Only the type letter keeps the second attachment,
  // which belongs to another kind of document with id 2, away from incoming invoice 2.
  Sql(MainConnection, QStringLiteral("insert into csatolmanyok (fejtipus, fejid, filepath) values "
                                     "('B', 1, '/docs/szerzodes_2024.pdf'), ('K', 2, '/docs/szerzodes_x.pdf')"));
  // Receipt 11 points to invoice 2; receipt 12 points to none and must not match any invoice.
  Sql(MainConnection, QStringLiteral("insert into bevetbizonylat (id, kiallitonev, kiallitoadatok, kelt, "
                                     "tizedesbeallitasok, bejszlaid) values (11, 'x', '', '2024-03-01', '2222', 2), "
                                     "(12, 'x', '', '2024-03-01', '2222', 0)"));
  TBejovoszamlaSzuroAdatok bejovo;
  const TSzuresCsopLista ures;
  const TSzuresCsopLista csoport2 = {{QStringLiteral("2"), QStringLiteral("Fő beszállító"), true}};
  const QString select = QStringLiteral("select b.id from bejovoszamla b left join ugyfel u on u.id=b.ugyfelid");
  QStringList where, leiras;
  // Only the second partner group list varies, empty by default. The three names passed at the end
  // are the headings used for the groups in the description.
  const auto szures = [&](const TSzuresCsopLista& cs2 = {}) {
    where.clear();
    leiras.clear();
    BejovoszamlaSzuroFeltetelek(where, leiras, bejovo, ures, ures, ures, ures, cs2, ures,
                                {QStringLiteral("P1"), QStringLiteral("Beszállítói kör"), QStringLiteral("P3")});
    return Azonositok(select, where);
  };
  EXPECT_EQ(szures(), (QList<int>{1, 2, 3}));
  EXPECT_TRUE(where.isEmpty());

  bejovo.Filepath = QStringLiteral("szerzodes_");
  EXPECT_EQ(szures(), QList<int>{1});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a fájlhivatkozás \"szerzodes_\" részletet tartalmazza,")});
  bejovo.Filepath.clear();
  bejovo.Bevetelezes = 0;
  EXPECT_EQ(szures(), QList<int>{2});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("van kapcsolódó bevételezés,")});
  bejovo.Bevetelezes = 1;
  EXPECT_EQ(szures(), (QList<int>{1, 3}));
  bejovo.Bevetelezes = 2;
  // With the yes or no choice at 2, the receipt's number works alone and leads to its invoice.
  bejovo.BevetelezesID = 11;
  EXPECT_EQ(szures(), QList<int>{2});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("bevételezés sorszáma: 11,")});
  bejovo.BevetelezesID = 0;

  bejovo.Kiegyenlitett = false;
  EXPECT_EQ(szures(), (QList<int>{2, 3}));
  // Debts within and past the due date are both ticked, so the description joins them into
  // "tartozás".
  EXPECT_EQ(leiras, QStringList{QStringLiteral("kiegyenlítés szerint: késedelmesen kiegyenlített, tartozás, túlfizetés,")});
  bejovo.Keskiegyenlitett = bejovo.Kintlevoseg = bejovo.LejartKintlevoseg = bejovo.Tulfizetes = false;
  EXPECT_TRUE(szures().isEmpty());
  // A newly constructed record is already the neutral state, so assignment serves as the reset.
  bejovo = TBejovoszamlaSzuroAdatok();

  // Group 2 belongs to supplier 8, so invoice 3, which has no supplier row, is left out.
  EXPECT_EQ(szures(csoport2), (QList<int>{1, 2}));
  EXPECT_EQ(leiras, QStringList{QStringLiteral("Beszállítói kör \"Fő beszállító\",")});
  bejovo.PartnerID = 8;
  // In mode 3 the picked id decides and the name that does not fit is ignored.
  bejovo.PartnerNevSzurMod = 3;
  bejovo.PartnerNev = QStringLiteral("nem ez");
  EXPECT_EQ(szures(), (QList<int>{1, 2}));
  // Mode 0 goes by the name even though an id is picked, unlike the invoice filter, which then
  // adds no condition.
  bejovo.PartnerNevSzurMod = 0;
  EXPECT_TRUE(szures().isEmpty());
  bejovo = TBejovoszamlaSzuroAdatok();

  // Lines: the incoming invoices' own product-fee rows ("B").
  Sql(MainConnection, QStringLiteral("insert into bejovoszamlatetel (id, fejid, termeknev, mee, mennyiseg, afakod, "
                                     "megjegyzes) values (21, 1, 'Akkumulátor', 'db', 2, 1, 'sérült'), "
                                     "(22, 2, 'Kábel', 'm', 5, 1, null)"));
  Sql(MainConnection, QStringLiteral("insert into termekdij_szamla (tablatipus, tetelsorid, termekdijid, tipus, ktkod, "
                                     "megnevezes, mee, dijtetel) values ('B', 21, 1, 'A', '3111', 'díj', 'db', 1), "
                                     "('K', 22, 1, 'A', '3111', 'díj', 'db', 1)"));
  TTetelSzuroAdatok tetel;
  TetelSzuroAdatokAlaphelyzet(tetel);
  const QString tetelSelect =
      QStringLiteral("select bt.id from bejovoszamlatetel bt left join termek t on t.id=bt.termekid");
  const auto tetelSzures = [&] {
    where.clear();
    leiras.clear();
    BejovoszamlaTetelSzuroFeltetelek(where, leiras, tetel, ures, ures, ures, ures, {});
    return Azonositok(tetelSelect, where);
  };
  tetel.Termekdij = 0;
  // The beginning of the code is enough: 311 fits 3111.
  tetel.TermekdijKod = QStringLiteral("311");
  EXPECT_EQ(tetelSzures(), QList<int>{21});
  EXPECT_EQ(leiras, (QStringList{QStringLiteral("csak a termékdíjas számlák megjelenítése,"),
                                 QStringLiteral("a termékdíj kód \"311\" részlettel kezdődik,")}));
  tetel.Termekdij = 1;
  EXPECT_EQ(tetelSzures(), QList<int>{22});
  tetel.Termekdij = 2;
  // Case is ignored for accented letters too: "SÉRÜLT" finds "sérült".
  tetel.Megjegyzes = QStringLiteral("SÉRÜLT");
  EXPECT_EQ(tetelSzures(), QList<int>{21});
  EXPECT_EQ(leiras, QStringList{QStringLiteral("a tételhez fűzött megjegyzés \"SÉRÜLT\" részletet tartalmazza,")});
  // No warehouse column on incoming lines: a restricted user adds nothing here.
  RaktarKorlat(QStringLiteral("2"));
  tetel.Megjegyzes.clear();
  EXPECT_EQ(tetelSzures(), (QList<int>{21, 22}));
  // The limit is not part of the filter record, so it has to be lifted separately.
  RaktarKorlat(QString());
}
