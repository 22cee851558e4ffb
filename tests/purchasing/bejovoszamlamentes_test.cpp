// Incoming invoices without the window: line amounts, dates, the checks,
// the save with its settlement, links and goods-receipt offer, and other
// workstations' changes.
#include "platform/db/lekerdezes.h"
#include "purchasing/bejovoszamlarogzittetel.h"
#include "tests/purchasing/bejovoszamlateszt.h"

namespace {

using Bejovoszamla = BejovoszamlaTeszt;

// The tests compare the whole text, so the \r between its two sentences has to match as well.
const QString kDupla = QStringLiteral("Ezzel a bizonylatszámmal már rögzített számlát ehhez a partnerhez!\r"
                                      "Biztos benne, hogy ezt a bizonylatszámot szerette volna megadni?");
const QString kBevetelezes = QStringLiteral("Szeretné elvégezni a bevételezést a bejövő számla alapján?");

// Runs on the main connection, whose session owns the temporary tempbejovoszamla... tables;
// another connection would not see them.
void munkaIras(const QString& sql, const QVariantList& ertekek = {}) { Lekerdezes(MainConnection).ExecSQL(sql, ertekek); }

}  // namespace

// Amounts from net or gross at the rate; a typed VAT within one of the
// computed whole part is kept.
TEST(BejovoTetel, AmountsFollowTheTypedTotal) {
  struct Eset {
    double netto, brutto, kulcs, vartNetto, vartAfa, vartBrutto;
  };
  // A gross other than 0 selects the calculation from the gross. 254 at 27 % gives 200 + 54; 33.33
  // at 5 % gives 1.6665, rounded to 1.67, and a gross of 35.
  for (const Eset& e : {Eset{2000, 0, 27, 2000, 540, 2540}, Eset{1000, 0, 27, 1000, 270, 1270},
                        Eset{0, 254, 27, 200, 54, 254}, Eset{0, 127, 27, 100, 27, 127}, Eset{33.33, 0, 5, 33.33, 1.67, 35}}) {
    const TBejovoTetelOsszegek o = e.brutto != 0 ? BejovoTetelBruttobol(e.brutto, e.kulcs) : BejovoTetelNettobol(e.netto, e.kulcs);
    EXPECT_DOUBLE_EQ(o.Netto, e.vartNetto) << e.netto << " " << e.brutto;
    EXPECT_DOUBLE_EQ(o.Afa, e.vartAfa) << e.netto << " " << e.brutto;
    EXPECT_DOUBLE_EQ(o.Brutto, e.vartBrutto) << e.netto << " " << e.brutto;
  }
  EXPECT_TRUE(BejovoTetelAfaElfogadhato(540, 540));
  EXPECT_TRUE(BejovoTetelAfaElfogadhato(541, 540));
  // For a computed 540, typed values from 540 to 541 pass. 539.99 is refused although it is only a
  // cent away, while 1.5 passes for 1.67, because it is not below the whole part 1.
  EXPECT_FALSE(BejovoTetelAfaElfogadhato(542, 540));
  EXPECT_FALSE(BejovoTetelAfaElfogadhato(539.99, 540));
  EXPECT_TRUE(BejovoTetelAfaElfogadhato(1.5, 1.67));
}

// Payable: foreign the gross, forints cash-rounded for cash, else at the home
// currency's total decimals.
TEST_F(Bejovoszamla, PayableFollowsCurrencyAndPaymentMethod) {
  struct Eset {
    double brutto;
    const char* deviza;
    bool kp;
    double vart;
  };
  // Cash in forints goes to the nearest five: 1018 becomes 1020 and 1002 becomes 1000. Without
  // cash 1018.4 just loses its decimals, and in euros it stays as it is even for cash.
  for (const Eset& e : {Eset{1018, "HUF", true, 1020}, Eset{1002, "HUF", true, 1000}, Eset{1018, "HUF", false, 1018},
                        Eset{1018.4, "HUF", false, 1018}, Eset{1018.4, "EUR", true, 1018.4}})
    EXPECT_DOUBLE_EQ(BejovoszamlaFizetendo(e.brutto, QString::fromLatin1(e.deviza), e.kp), e.vart) << e.brutto << e.deviza;
}

// A new invoice is one header with its totals, its lines in order with
// their fee rows under the new line ids, and its links; the window's
// number is no part of it.
TEST_F(Bejovoszamla, ANewInvoiceIsStoredWithLinesFeeRowsAndLinks) {
  // The fee rows below refer to this master row by its id 1.
  Sor(QStringLiteral("termekdij_torzs"), {{"id", 1}, {"megnevezes", "Csomagolás"}, {"tipus", "T"}, {"ktkod", "K1"}});
  // Blanks at the ends and the line break inside test the clean-up of the number: it must be
  // stored as "SZ-1 /2026", the break turned into one space.
  TBejovoszamla b = UjSzamla(QStringLiteral("  SZ-1\r\n/2026 "), szallito);
  EXPECT_EQ(b.Felirat, QStringLiteral("Új bejövő számla rögzítése"));
  EXPECT_EQ(b.TermekdijTablaNev, BejovoszamlaTermekdijMunkaTabla);
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("TIZEDESBEALLITASOK")).toString(), QStringLiteral("2922"));
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), QDate::currentDate().addDays(8));
  // The last argument is the net total of the line, not a unit price: 1000.5 + 200 gives the
  // stored net of 1200.5. The returned id is that of the working row.
  const int elso = Tetel(szolgaltatas, 2, 1000.5);
  const int masodik = Tetel(0, 1, 200);
  // The fee rows hang on the working line ids, which the save has to replace by the stored ones.
  // Their quantities are half of their line's (2 gives 1, and 1 gives 0.5), so the join below
  // would find a mismatch if the two lines were swapped.
  for (int sor : {elso, masodik})
    munkaIras(QStringLiteral("insert into tempbejovoszamlatetel_termekdij (tablatipus, tetelsorid, termekdijid, tipus, "
                             "ktkod, megnevezes, dijtetel, mee, mennyiseg, mennyiseg1re) values ('B', ?, 1, 'T', 'K1', "
                             "'Csomagolás', 57, 'kg', ?, 0.5)"),
              {sor, sor == elso ? 1.0 : 0.5});
  // The apostrophe in the first path would break a statement that pasted it in unquoted.
  b.Csatolmanyok = {QStringLiteral("/mappa/sz'1.pdf"), QStringLiteral("/mappa/sz1.jpg")};
  const int id = Mentes(b);
  ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(Ui().kerdesek.empty());
  Lekerdezes h(MainConnection);
  h.Open(QStringLiteral("select * from bejovoszamla where id = ?"), {id});
  EXPECT_EQ(h.AsString(QStringLiteral("SZAMLASZAM")), QStringLiteral("SZ-1 /2026"));
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("NETTO")), 1200.5);
  // VAT is rounded per line: 270.135 becomes 270.14, and with 54 for the second line that makes
  // 324.14. The gross of 1524.64 is payable as 1525, as it is not paid in cash.
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("AFA")), 324.14);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("BRUTTO")), 1524.64);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("FIZETENDO")), 1525);
  EXPECT_EQ(h.AsInteger(QStringLiteral("BUILDNO")), 0);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("ARFOLYAM")), 1);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamlatetel where fejid = ?"), {id}), 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from termekdij_szamla d join bejovoszamlatetel t on t.id = "
                                 "d.tetelsorid where d.tablatipus = 'B' and t.fejid = ? and d.mennyiseg = t.mennyiseg "
                                 "* 0.5 and d.nyomtrejt is null"),
                  {id}),
            2);
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(filepath, '|' order by id) from csatolmanyok where fejtipus = 'B' "
                                 "and fejid = ?"),
                  {id})
                .toString(),
            QStringLiteral("/mappa/sz'1.pdf|/mappa/sz1.jpg"));
  // Stored once: the window saves nothing again.
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  EXPECT_TRUE(BejovoszamlaMentes(b, 1, fokusz));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla")), 1);
}

// The same supplier number for the same partner is asked about (No keeps
// the number in focus); another partner's invoice of that number saves
// silently, and a modified invoice keeping its number is not asked about.
TEST_F(Bejovoszamla, TheSameNumberOfTheSamePartnerIsAskedAbout) {
  TBejovoszamla elso = UjSzamla(QStringLiteral("A-1"), szallito);
  Tetel(szolgaltatas, 1, 100);
  const int id = Mentes(elso);
  ASSERT_GT(id, 0);

  // The number differs from the stored one only in its letter case and must still count as the
  // same.
  TBejovoszamla b = UjSzamla(QStringLiteral("a-1"), szallito);
  Tetel(szolgaltatas, 1, 100);
  Ui().valaszok.push_back(QMessageBox::No);
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  EXPECT_FALSE(BejovoszamlaMentes(b, 1, fokusz));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kDupla});
  // fokusz is how the save tells its caller which field to return to; here it runs without a
  // window.
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Szamlaszam);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla")), 1);

  Lekerdezes q(MainConnection);
  // The insert is opened as a query because "returning" hands back a row with the new id.
  q.Open(QStringLiteral("insert into ugyfel (szlanev, fizmodkod, csoport1, kedvezmeny, buildno) values ('Másik Bt', 0, 0, "
                        "0, 0) returning id"));
  const int masik = q.AsInteger(QStringLiteral("id"));
  Ui().torles();
  TBejovoszamla harmadik = UjSzamla(QStringLiteral("A-1"), masik);
  Tetel(szolgaltatas, 1, 100);
  EXPECT_GT(Mentes(harmadik), 0);
  EXPECT_TRUE(Ui().kerdesek.empty());

  TBejovoszamla modositas;
  // Equal ids make the load treat it as a modification. Its own stored row has the same number and
  // partner, so the duplicate check has to leave that row out.
  modositas.BizonylatID = modositas.ForrasID = id;
  ASSERT_TRUE(BejovoszamlaBetoltese(modositas));
  EXPECT_EQ(Mentes(modositas), id);
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// Two clerks enter the same supplier invoice at once: the second waits for
// the first's lock on the partner's number, is refused when the first is
// stored and is asked after the rollback, outside the transaction; No
// stores nothing and keeps the number in focus, Yes stores it.
TEST_F(Bejovoszamla, TwoClerksEnteringOneSupplierInvoiceAtOnceAreAskedAfterTheFirst) {
  // A stored sample invoice, from which the second connection copies its header and line.
  TBejovoszamla minta = UjSzamla(QStringLiteral("T-1"), szallito);
  Tetel(szolgaltatas, 1, 100);
  const int mintaId = Mentes(minta);
  ASSERT_GT(mintaId, 0);
  // Prepared in the main session before the race; the other clerk's data go into tables of the
  // same names in a different session.
  TBejovoszamla b = UjSzamla(QStringLiteral("D-1"), szallito);
  Tetel(szolgaltatas, 1, 100);
  Ui().torles();
  Ui().valaszok = {QMessageBox::No};
  TMentesProba elso;
  bool mentve = true;
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  // The first function saves on connection k and the second saves on the main connection
  // meanwhile; the result is true if that second one really had to wait.
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        Lekerdezes q(k);
        // Temporary tables belong to one session, so connection k needs its own under the names
        // the save reads.
        q.ExecSQL(QStringLiteral("create temp table tempbejovoszamla (like bejovoszamla including defaults)"));
        q.ExecSQL(QStringLiteral("create temp table tempbejovoszamlatetel (like bejovoszamlatetel including defaults)"));
        q.ExecSQL(QStringLiteral("insert into tempbejovoszamla select * from bejovoszamla where id = ?"), {mintaId});
        q.ExecSQL(QStringLiteral("insert into tempbejovoszamlatetel select * from bejovoszamlatetel where fejid = ?"),
                  {mintaId});
        // Id 0 turns the copied header into a new invoice, and the copied mentesazonosito is
        // cleared, so that it does not carry the sample's.
        q.ExecSQL(QStringLiteral("update tempbejovoszamla set id = 0, szamlaszam = 'D-1', mentesazonosito = null"));
        TBejovoszamla masik;
        TBejovoszamlaMezo masikFokusz;
        // One attempt on connection k, without the questions of BejovoszamlaMentes. The save
        // object takes masik and masikFokusz by reference, so both have to live until the attempt
        // is over.
        elso = KiallitasMentesProba(*BejovoszamlaMentesFajta(masik, 1, masikFokusz), k);
      },
      [&] { mentve = BejovoszamlaMentes(b, 1, fokusz); }));
  EXPECT_GT(elso.ID, 0) << elso.Uzenet.toStdString();
  EXPECT_FALSE(mentve);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kDupla});
  // A question shown within the transaction would keep the partner's number locked until the clerk
  // answered.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Szamlaszam);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla where szamlaszam = 'D-1'")), 1);

  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  // Saves the same data again: the refused attempt must have left the working tables intact.
  EXPECT_TRUE(BejovoszamlaMentes(b, 1, fokusz));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kDupla});
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla where szamlaszam = 'D-1'")), 2);
}

// Lines without a product from a partner whose goods were received before
// are asked about; the bad inputs stop with their message.
TEST_F(Bejovoszamla, InputChecksStopWithTheirMessage) {
  TBejovoszamla b = UjSzamla(QStringLiteral("B-1"), szallito);
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  // The checks are taken in turn: first the missing lines, then an exchange rate of 0, then a
  // number made up of white space. Each step cures the fault before it, so the next check is the
  // one that stops the save.
  EXPECT_FALSE(BejovoszamlaMentes(b, 1, fokusz));
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Tetelek);
  Tetel(0, 1, 100);
  Tetel(0, 1, 50);
  EXPECT_FALSE(BejovoszamlaMentes(b, 0, fokusz));
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Arfolyam);
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral(" \r\n "));
  EXPECT_FALSE(BejovoszamlaMentes(b, 1, fokusz));
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Szamlaszam);
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("Kérem, rögzítsen legalább egy tételt a számlához!"),
                                          QStringLiteral("Kérem, adja meg az árfolyamot!"),
                                          QStringLiteral("Kérem, adja meg a bizonylatszámot!")}));
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("B-1"));
  // Without an earlier goods receipt the partner's lines without a product are not asked about, so
  // the receipt has to exist before this save.
  UjBevetelezes({{alma, 1, 10}}, szallito);
  Ui().torles();
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_FALSE(BejovoszamlaMentes(b, 1, fokusz));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  // The number in the message is the count of lines without a product, here the two added above.
  EXPECT_TRUE(Ui().kerdesek.front().startsWith(QStringLiteral("A bejövő számla 2 db azonosítatlan tételt tartalmaz!\r")));
  Ui().valaszok.push_back(QMessageBox::Yes);
  // The answered question is not a refusal for good: the same data save after Yes, and the failed
  // attempts have left no invoice behind.
  EXPECT_GT(Mentes(b), 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamla")), 1);
}

// A payment method that settles automatically: cash in petty cash, card on
// the bank, for the payable amount at the issue date; a transfer leaves the
// invoice open. A closed petty-cash book tells why and the invoice stays
// saved.
TEST_F(Bejovoszamla, ANewInvoiceIsSettledAsItsPaymentMethodSays) {
  // Three days back, so that a settlement booked for today instead of the issue date would be
  // noticed.
  const QDate kelt = QDate::currentDate().addDays(-3);
  struct Eset {
    int fizmod;
    const char* pvagyb;
  };
  // An empty pvagyb stands for a method that leaves the invoice open.
  for (const Eset& e : {Eset{keszpenz, "P"}, Eset{kartya, "B"}, Eset{atutalas, ""}}) {
    TBejovoszamla b = UjSzamla(QStringLiteral("K-%1").arg(e.fizmod), szallito, e.fizmod);
    BejovoszamlaFejIras(QStringLiteral("KELT"), kelt.startOfDay());
    // The gross ends in 8, so cash rounding shows: 1020 is due in cash and 1018 by card or
    // transfer.
    Tetel(szolgaltatas, 1, 801.5748);  // 801.57 + 216.43 = 1018
    const int id = Mentes(b);
    ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    const double fizetendo = e.fizmod == keszpenz ? 1020 : 1018;
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select fizetendo from bejovoszamla where id = ?"), {id}).toDouble(), fizetendo);
    Lekerdezes pm(MainConnection);
    pm.Open(QStringLiteral("select * from penzmozgasok where szamlatipus = 'B' and szamlaid = ?"), {id});
    // The settlement date must be filled exactly for the methods that settle at once.
    EXPECT_EQ(Ertek(QStringLiteral("select kiegyenlites is not null from bejovoszamla where id = ?"), {id}).toBool(),
              *e.pvagyb != 0);
    if (*e.pvagyb == 0) {
      EXPECT_TRUE(pm.Eof());
      continue;
    }
    ASSERT_EQ(pm.RecordCount(), 1);
    EXPECT_EQ(pm.AsString(QStringLiteral("PVAGYB")), QString::fromLatin1(e.pvagyb));
    EXPECT_DOUBLE_EQ(pm.AsFloat(QStringLiteral("KIADAS")), fizetendo);
    EXPECT_EQ(pm.AsDateTime(QStringLiteral("DATUM")).date(), kelt);
    EXPECT_EQ(pm.AsString(QStringLiteral("SZOVEG")), QStringLiteral("bejövő számla kiegyenlítése"));
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select kiegyenlitve from bejovoszamla where id = ?"), {id}).toDouble(),
                     fizetendo);
  }
  // Checked here as well because the last part counts its messages from zero.
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  // Closes the petty-cash book for forints up to the issue date, so a cash settlement for that day
  // cannot be booked.
  munkaIras(QStringLiteral("update devizanem set hpzaras = ? where megnevezes = 'HUF'"), {kelt.startOfDay()});
  TBejovoszamla zart = UjSzamla(QStringLiteral("K-zart"), szallito, keszpenz);
  BejovoszamlaFejIras(QStringLiteral("KELT"), kelt.startOfDay());
  Tetel(szolgaltatas, 1, 100);
  const int id = Mentes(zart);
  EXPECT_GT(id, 0);
  ASSERT_EQ(Ui().szovegek().size(), 1);
  EXPECT_TRUE(Ui().szovegek().front().startsWith(QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges")));
  // The message comes after the transaction has ended: the invoice is stored and just the cash
  // movement is missing.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from penzmozgasok where szamlaid = ?"), {id}), 0);
}

// A new invoice with a stock-managed product offers the goods receipt; one
// made from goods receipts does not, and links them instead.
TEST_F(Bejovoszamla, AStockManagedLineOffersTheGoodsReceipt) {
  TBejovoszamla b = UjSzamla(QStringLiteral("C-1"), szallito);
  Tetel(alma, 3, 300);
  // No declines the receipt; the invoice is saved all the same.
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_GT(Mentes(b), 0);
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kBevetelezes});

  const int r1 = UjBevetelezes({{alma, 1, 10}}, szallito);
  const int r2 = UjBevetelezes({{korte, 1, 10}}, szallito);
  Ui().torles();
  TBejovoszamla forras = UjSzamla(QStringLiteral("C-2"), szallito);
  // The source ids come as a ready list in brackets beside the first id. Both receipts must end up
  // linked, not only the one in ForrasID.
  forras.ForrasTipus = BejovoszamlaForrasBevetelezes;
  forras.ForrasID = r1;
  forras.ForrasIDLista = QStringLiteral("(%1,%2)").arg(r1).arg(r2);
  // The same product as above, so the missing question is due to the source and not to the line.
  Tetel(alma, 1, 10);
  const int id = Mentes(forras);
  ASSERT_GT(id, 0);
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat where bejszlaid = ? and buildno = 1"), {id}), 2);
}

// A modification replaces lines, fee rows and links, relabels the
// settlements and recomputes the paid amount, in one transaction; a settled
// invoice keeps its currency.
TEST_F(Bejovoszamla, AModificationReplacesItsRowsAndRelabelsItsSettlements) {
  // Card payment settles the invoice at once, which gives the modification a settlement of 1270 to
  // relabel.
  TBejovoszamla b = UjSzamla(QStringLiteral("D-1"), szallito, kartya);
  Tetel(szolgaltatas, 1, 1000);
  b.Csatolmanyok = {QStringLiteral("/a.pdf")};
  const int id = Mentes(b);
  ASSERT_GT(id, 0);

  TBejovoszamla m;
  m.BizonylatID = m.ForrasID = id;
  ASSERT_TRUE(BejovoszamlaBetoltese(m));
  EXPECT_EQ(m.Felirat, QStringLiteral("Bejövő számla módosítása"));
  EXPECT_EQ(m.Csatolmanyok, QStringList{QStringLiteral("/a.pdf")});
  // The load has filled the working lines; clearing them first makes the two new lines a
  // replacement and not an addition.
  munkaIras(QStringLiteral("delete from tempbejovoszamlatetel"));
  Tetel(szolgaltatas, 2, 1000);
  Tetel(0, 1, 100);
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("D-1/B"));
  m.Csatolmanyok = {QStringLiteral("/b.pdf"), QStringLiteral("/c.pdf")};
  EXPECT_EQ(Mentes(m), id) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bejovoszamlatetel where fejid = ?"), {id}), 2);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from csatolmanyok where fejid = ?"), {id}), 2);
  EXPECT_EQ(Darab(QStringLiteral("select buildno from bejovoszamla where id = ?"), {id}), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select bizonylatszam from penzmozgasok where szamlaid = ?"), {id}).toString(),
            QStringLiteral("D-1/B"));
  // The new net is 1000 + 100, the gross 1397; 1270 was paid, so 127 stays open and the settlement
  // date has to be cleared.
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select fizetendo - kiegyenlitve from bejovoszamla where id = ?"), {id}).toDouble(),
                   127);
  EXPECT_TRUE(Ertek(QStringLiteral("select kiegyenlites from bejovoszamla where id = ?"), {id}).isNull());

  TBejovoszamla deviza;
  deviza.BizonylatID = deviza.ForrasID = id;
  ASSERT_TRUE(BejovoszamlaBetoltese(deviza));
  // Changes the working header alone. The refusal rests on the existing settlement, so the rate of
  // 400 does not help.
  BejovoszamlaFejIras(QStringLiteral("DEVIZANEM"), QStringLiteral("EUR"));
  TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
  EXPECT_FALSE(BejovoszamlaMentes(deviza, 400, fokusz));
  EXPECT_EQ(fokusz, TBejovoszamlaMezo::Devizanem);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("A pénznem nem módosítható, mert a számlához kiegyenlítés tartozik az eredeti (HUF) pénznemben!"));
  EXPECT_EQ(Ertek(QStringLiteral("select devizanem from bejovoszamla where id = ?"), {id}).toString(), QStringLiteral("HUF"));
}

// With "TELJBOLFIZHAT" a new issue date leaves the due date, a new
// fulfilment date moves it; by default the fulfilment follows the due date.
TEST_F(Bejovoszamla, DueDateFollowsTheCompanyRule) {
  const QDate ma = QDate::currentDate();
  TBejovoszamla alap = UjSzamla(QStringLiteral("E-1"), szallito);
  // The payment term is 8 days: ten days back plus 8 gives two days back for the due date, and the
  // fulfilment date takes the same day.
  BejovoszamlaKeltValtozas(alap, ma.addDays(-10));
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), ma.addDays(-2));
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("TELJESITES")).toDate(), ma.addDays(-2));

  // Set before the second invoice is started, so that it works under this rule from its first
  // dates on.
  Beallitas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("TELJBOLFIZHAT"));
  TBejovoszamla b = UjSzamla(QStringLiteral("E-2"), szallito);
  const QDate esedekesseg = BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate();
  BejovoszamlaKeltValtozas(b, ma.addDays(-5));
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), esedekesseg);
  // Now the term counts from the fulfilment date: minus 4 plus 8 gives plus 4. Switching to cash
  // takes the term to zero, so the due date falls on the fulfilment date itself.
  BejovoszamlaTeljesitesValtozas(b, ma.addDays(-4));
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), ma.addDays(4));
  BejovoszamlaFizmodValtozas(b, keszpenz);
  EXPECT_EQ(BejovoszamlaFejErtek(QStringLiteral("ESEDEKESSEG")).toDate(), ma.addDays(-4));
}

// Another workstation's change or delete since loading refuses the save;
// of two saves of one invoice at once exactly one succeeds.
TEST_F(Bejovoszamla, ChangesOfOtherWorkstationsRefuseTheSave) {
  TBejovoszamla b = UjSzamla(QStringLiteral("F-1"), szallito);
  Tetel(szolgaltatas, 1, 100);
  const int id = Mentes(b);
  ASSERT_GT(id, 0);
  // Reloads the invoice with its present build number and overwrites the session's working tables,
  // so a call makes earlier loaded data stale. EXPECT is used because ASSERT cannot stand in a
  // lambda that returns a value.
  const auto modositas = [&] {
    TBejovoszamla m;
    m.BizonylatID = m.ForrasID = id;
    EXPECT_TRUE(BejovoszamlaBetoltese(m));
    return m;
  };
  TBejovoszamla m = modositas();
  // Stands for another workstation's save: the stored build number no longer equals the loaded
  // one.
  munkaIras(QStringLiteral("update bejovoszamla set buildno = buildno + 1 where id = ?"), {id});
  EXPECT_EQ(Mentes(m), 0);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Ezt a bejövő számlát egy másik felhasználó módosította, így a mentés nem lehetséges!"));

  TBejovoszamlaMezo fokusz;
  TMentesProba elso, masodik;
  TBejovoszamla sajat = modositas();
  // The save object refers to sajat and fokusz, which therefore have to outlive the attempts
  // below. The preparation is done once, before the race, so that the attempts consist of the
  // saving alone.
  const auto fajta = BejovoszamlaMentesFajta(sajat, 1, fokusz);
  ASSERT_TRUE(KiallitasAdatmentesElokeszites(*fajta));
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        Lekerdezes q(k);
        // The pg_temp prefix limits the drop to temporary tables of connection k's own session.
        q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempbejovoszamla"));
        q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempbejovoszamlatetel"));
        q.ExecSQL(QStringLiteral("create temp table tempbejovoszamla (like bejovoszamla)"));
        q.ExecSQL(QStringLiteral("create temp table tempbejovoszamlatetel (like bejovoszamlatetel)"));
        q.ExecSQL(QStringLiteral("insert into tempbejovoszamla select * from bejovoszamla where id = ?"), {id});
        q.ExecSQL(QStringLiteral("insert into tempbejovoszamlatetel select * from bejovoszamlatetel where fejid = ?"),
                  {id});
        // The copy keeps the loaded build number, so both attempts start from the same state. The
        // fee table's name is cleared because connection k has no such working table.
        TBejovoszamla masik = sajat;
        masik.TermekdijTablaNev.clear();
        TBejovoszamlaMezo masikFokusz;
        elso = KiallitasMentesProba(*BejovoszamlaMentesFajta(masik, 1, masikFokusz), k);
      },
      [&] { masodik = KiallitasMentesProba(*fajta); }));
  EXPECT_EQ(elso.ID, id);
  // The second attempt gets through the lock after the first has raised the build number, so it
  // finds a number it did not load and stores nothing.
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_EQ(masodik.Uzenet,
            QStringLiteral("Ezt a bejövő számlát egy másik felhasználó módosította, így a mentés nem lehetséges!"));

  munkaIras(QStringLiteral("delete from bejovoszamla where id = ?"), {id});
  // The same prepared save is tried once more; with the row gone, the message must speak of a
  // deletion and not of a modification.
  EXPECT_EQ(KiallitasMentesProba(*fajta).Uzenet,
            QStringLiteral("Ezt a bejövő számlát egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
}
