// Counter sales: loading every kind of sale, the checks, the number, the
// totals and the one-transaction save.
#include <gtest/gtest.h>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "documents/szamlatetelosszevonas.h"
#include "finance/hazipenztarmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "retail/boltieladas.h"
#include "tests/common/teruletibeallitas.h"
#include "tests/retail/boltieladasteszt.h"

namespace {

// Takes counter sales through loading, checking and saving against a database and compares the
// working copy and the stored rows with worked amounts. Betoltes fills the header and the lines in
// tempboltieladastetel, KiallitasAdatmentesElokeszites runs the checks alone, and Mentes or the
// one-call UjNyugta stores the sale and returns its id, or 0 when it is refused. Header values and
// totals are read without naming a sale, so one has to be loaded before they are asked for.
// Messages and questions go through Ui(), whose answers must be queued before the step that asks.
QString szoveg(const QVariant& v) { return v.toString(); }

}  // namespace

// ---- loading ----

TEST_F(BoltieladasTeszt, UjEladasNyugtaSzammalKeszpenzzelKerul) {
  TBoltieladas b;
  Betoltes(b);
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("TIPUSINFO"))), QStringLiteral("N"));
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("KESZLETKEZELES"))), QStringLiteral("T"));
  // The receipt series has no number yet, so it starts at 1, padded to five digits after prefix
  // and year.
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("SZAMLASZAM"))), QStringLiteral("NYM%1/00001").arg(ev));
  // No method is marked default: the first cash one settling at once.
  EXPECT_EQ(BoltieladasFejErtek(QStringLiteral("FIZMODKOD")).toInt(), kp);
  EXPECT_EQ(b.Felirat, QStringLiteral("Nyugtás eladás rögzítése"));
}

TEST_F(BoltieladasTeszt, AzonnaliKiegyenlitesuFizmodNelkulNemIndul) {
  // With autokiegy cleared on every payment method the load finds none that settles at once, so it
  // has to refuse before a sale can begin.
  Sql(MainConnection, QStringLiteral("update fizmod set autokiegy = null"));
  TBoltieladas b;
  BoltieladasAlapBeallitasok(b);
  EXPECT_FALSE(BoltieladasBetoltese(b));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ez a funkció nem indítható, mert nem található azonnali "
                                                        "kiegyenlítésű fizetési mód (pl. készpénz, bankkártya)!")});
}

TEST_F(BoltieladasTeszt, MasolatNemViszItSzamotOsszegetHivatkozast) {
  const int eredeti = UjNyugta(kp, {{2, 1270}});
  ASSERT_GT(eredeti, 0);
  // The values are planted in the original first; without them the two isNull checks below would
  // pass even if the copy carried these fields over.
  Sql(MainConnection, QStringLiteral("update szamla set hivatkozasiszam = 'X1', navstatus = 300"));
  TBoltieladas b;
  // ForrasID alone makes a copy. A modification sets BizonylatID to the same id as well.
  b.ForrasID = eredeti;
  Betoltes(b);
  EXPECT_EQ(BoltieladasFejErtek(QStringLiteral("BRUTTO")).toDouble(), 0);
  EXPECT_TRUE(BoltieladasFejErtek(QStringLiteral("HIVATKOZASISZAM")).isNull());
  EXPECT_TRUE(BoltieladasFejErtek(QStringLiteral("NAVSTATUS")).isNull());
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("SZAMLASZAM"))), QStringLiteral("NYM%1/00002").arg(ev));
  // The line itself does come over with its quantity 2, under fejid 0 because the copy has no
  // stored header yet.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempboltieladastetel where fejid = 0 and mennyiseg = 2")).toInt(), 1);
  // An id above the original's shows that the save inserted a new sale instead of overwriting the
  // source.
  EXPECT_GT(Mentes(b), eredeti);
}

TEST_F(BoltieladasTeszt, EgyszerusitettSzamlaErvenytelenitesNegalEsZarol) {
  Sql(MainConnection, QStringLiteral("insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                                     "ugyfelid, ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, "
                                     "esedekesseg, nyelvelso, nyelvmasod, devizanem, tizedesbeallitasok, tipusinfo, "
                                     "navstatus, keszletkezeles) values ('E2026/00007', 2026, 7, 'Teszt Kft', 'x', 1, "
                                     "'Minta Péter', 'y', 1, 'készpénz', now(), now(), now(), 1, 1, 'Ft', '2000', 'E', "
                                     "1000, 'T')"));
  const int id = Ertek(QStringLiteral("select id from szamla")).toInt();
  // The amounts fit together: 3 × 1000 = 3000 net, 810 VAT at 27 %, 3810 gross. The stock change
  // is -3 because goods sold leave the warehouse.
  Sql(MainConnection, QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                                     "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas, datum) "
                                     "values ('S', %1, 1, %2, 'Csavar', 'kg', 3, 1000, 1270, 3000, 810, 3810, 1, -3, now())")
                                     .arg(id)
                                     .arg(csavar));
  TBoltieladas b;
  b.ForrasID = id;
  b.KiallitasMod = BoltiStorno;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Egyszerűsített számla érvénytelenítése"));
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("HIVATKOZASJELZO"))), QStringLiteral("S"));
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("HIVATKOZASISZAM"))), QStringLiteral("E2026/00007"));
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("TIPUSINFO"))), QStringLiteral("E"));
  EXPECT_TRUE(b.EredetiNavraKuldve);
  // Quantity and gross both change sign, 3 to -3 and 3810 to -3810. The casts to float drop the
  // trailing zeros of numeric, so the joined text can be compared exactly.
  EXPECT_EQ(Ertek(QStringLiteral("select mennyiseg::float || '/' || brutto::float from tempboltieladastetel")).toString(),
            QStringLiteral("-3/-3810"));
  // The highest line id at load time marks the border between the lines taken from the original
  // and a line added later, which gets a higher id.
  EXPECT_EQ(b.ElozmenyTetelHatar, Ertek(QStringLiteral("select max(id) from tempboltieladastetel")).toInt());
}

// Quotes: a euro one is skipped; two buyers leave none; a 100 % discount
// prices the line at 0.
TEST_F(BoltieladasTeszt, ArajanlatokbolForintosakKerulnekAtVevoNelkul) {
  // Ids are handed out here because the lines, the source list and the expected note all refer to
  // them.
  int kovetkezo = 0;
  const auto ajanlat = [&](int ugyfel, const char* deviza) {
    Sor(QStringLiteral("arajanlat"), {{"id", ++kovetkezo}, {"ugyfelid", ugyfel}, {"ugyfelnev", "x"},
                                      {"devizanem", deviza}, {"kelt", QDate::currentDate()}, {"nyelvelso", 1},
                                      {"nyelvmasod", 1}});
    return kovetkezo;
  };
  // HUF and Ft both count as forint, so a1 and a2 are taken; a3 shares a1's buyer and differs in
  // its currency.
  const int a1 = ajanlat(vevo, "HUF"), a2 = ajanlat(ceg, "Ft"), a3 = ajanlat(vevo, "EUR");
  // The euro quote gets a line too, so the count of 2 below proves that it was left out.
  for (const auto& [fej, kedv] : {std::pair{a1, 0}, std::pair{a2, 100}, std::pair{a3, 0}})
    Sor(QStringLiteral("arajanlattetel"), {{"fejid", fej}, {"termekid", kapcsolo}, {"termeknev", "Villanykapcsoló"},
                                           {"mee", "db"}, {"mennyiseg", 2}, {"origegysegarbrutto", 1270},
                                           {"origegysegarnetto", 1000}, {"kedvezmeny", kedv}, {"afakod", 1}});
  Beallitas(QStringLiteral("Árajánlat sorösszevonás"), QStringLiteral("0"));
  TBoltieladas b;
  b.ForrasTipus = BoltieladasForrasArajanlat;
  b.ForrasID = a1;
  b.ForrasIDLista = QStringLiteral("(%1,%2,%3)").arg(a1).arg(a2).arg(a3);
  Betoltes(b);
  EXPECT_EQ(BoltieladasFejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  // Only the quotes really used are named in the note: a3's number must not appear although it was
  // in the list.
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("FELSOMEGJEGYZES"))),
            QStringLiteral("Árajánlat sorszáma: %1, %2").arg(a1).arg(a2));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select egysegarbrutto::float as ear, brutto::float as brutto, netto::float as netto, "
                        "egysegarnetto::float as nettoear from tempboltieladastetel order by id"));
  ASSERT_EQ(q.RecordCount(), 2);
  // The first quote has no discount: 2 × 1270 = 2540 gross, 2540 / 1.27 = 2000 net, 1000 net
  // apiece.
  EXPECT_EQ(q.AsFloat(QStringLiteral("brutto")), 2540);
  EXPECT_EQ(q.AsFloat(QStringLiteral("netto")), 2000);
  EXPECT_EQ(q.AsFloat(QStringLiteral("nettoear")), 1000);
  q.Next();
  EXPECT_EQ(q.AsFloat(QStringLiteral("ear")), 0);
}

// Like lines merge on the gross unit price even when their net prices
// differ, the merged amounts rebuilt from the gross side (4 × 3 = 12 stays
// 12 with whole forints, where net plus VAT would give 11); a line of
// another warehouse stays apart. The invoice's rule keeps all three apart.
TEST_F(BoltieladasTeszt, SorosszevonasBruttoOldalonRaktarankent) {
  // Each pass loads a new sale, which must start without lines: the second pass would otherwise
  // count the first one's leftovers.
  for (const auto oldal : {TGongyolitesOldal::Brutto, TGongyolitesOldal::Beallitas}) {
    SCOPED_TRACE(int(oldal));
    TBoltieladas b;
    Betoltes(b);
    Tetel(csavar, 1, 4);
    const int masik = Tetel(csavar, 2, 4);
    const int raktar2 = Tetel(csavar, 1, 4);
    // A net difference of 0.01 leaves the gross price at 4, so only a rule that looks at the gross
    // side can treat this line as equal to the first.
    Sql(MainConnection, QStringLiteral("update tempboltieladastetel set egysegarnetto = egysegarnetto + 0.01 "
                                       "where id = %1").arg(masik));
    Sql(MainConnection, QStringLiteral("update tempboltieladastetel set raktarid = 2 where id = %1").arg(raktar2));
    // The call returns whether it merged anything: true for the gross side, false when the
    // invoice's rule finds no equal lines.
    EXPECT_EQ(TobbtetelGongyolese(BoltieladasTetelMunkaTabla, QStringLiteral("HUF"), -1, oldal),
              oldal == TGongyolitesOldal::Brutto);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select mennyiseg::float as m, brutto::float as brutto, netto::float as netto, "
                          "afa::float as afa from tempboltieladastetel where raktarid = 1 order by id"));
    if (oldal == TGongyolitesOldal::Beallitas) {
      EXPECT_EQ(q.RecordCount(), 2);
      continue;
    }
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.AsFloat(QStringLiteral("m")), 3);
    EXPECT_EQ(q.AsFloat(QStringLiteral("brutto")), 12);
    // Net is worked back from the gross: 12 / 1.27 = 9.45, rounded to 9, and VAT is the remainder,
    // 12 - 9 = 3.
    EXPECT_EQ(q.AsFloat(QStringLiteral("netto")), 9);
    EXPECT_EQ(q.AsFloat(QStringLiteral("afa")), 3);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempboltieladastetel where raktarid = 2")).toInt(), 1);
  }
}

TEST_F(BoltieladasTeszt, ModositandoTorolveBezarul) {
  TBoltieladas b;
  // No stored sale has this id, which is what the load meets when another user has deleted the
  // sale in the meantime.
  b.BizonylatID = 4711;
  b.ForrasID = 4711;
  BoltieladasAlapBeallitasok(b);
  EXPECT_FALSE(BoltieladasBetoltese(b));
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("Ezt a nyugtamellékletet egy másik felhasználó törölte a rendszerből!"));
}

// ---- totals and numbers ----

TEST_F(BoltieladasTeszt, FizetendoKeszpenzKerekitveKartyaval) {
  struct Eset {
    int fizmod;
    double fizetendo;
    const char* pvagyb;
  };
  // 1234 paid in cash rounds to the nearest 5, 1235; by card it stays 1234. The rounding goes into
  // fizetendo, while the gross stays 1234 in both cases.
  for (const Eset& e : {Eset{kp, 1235, "P"}, Eset{kartya, 1234, "B"}}) {
    const int id = UjNyugta(e.fizmod, {{1, 1234}});
    ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select brutto::float from szamla where id = ?"), {id}).toDouble(), 1234);
    EXPECT_EQ(Ertek(QStringLiteral("select fizetendo::float from szamla where id = ?"), {id}).toDouble(), e.fizetendo);
    EXPECT_EQ(Ertek(QStringLiteral("select pvagyb from penzmozgasok where szamlaid = ?"), {id}).toString(),
              QLatin1String(e.pvagyb));
    // Settlement is compared with the payable amount, not the gross, so the cash sale of 1234 is
    // settled at 1235.
    EXPECT_EQ(Ertek(QStringLiteral("select kiegyenlitve::float from szamla where id = ?"), {id}).toDouble(), e.fizetendo);
  }
  // With this setting on, a cash sale's movement is booked as B instead of P.
  Beallitas(QStringLiteral("Házipénztár blokkos eladás kihagy"), QStringLiteral("1"));
  const int id = UjNyugta(kp, {{1, 100}});
  EXPECT_EQ(Ertek(QStringLiteral("select pvagyb from penzmozgasok where szamlaid = ?"), {id}).toString(), QStringLiteral("B"));
}

TEST_F(BoltieladasTeszt, NyugtaSajatSorozatEgyszerusitettASzamlakeval) {
  Beallitas(QStringLiteral("Nyugta elotag"), QStringLiteral("BL"));
  // An invoice of another type, G, already holds number 4 of the E series. The receipt must ignore
  // it and start its own series at 1, while the simplified invoice must go on from it.
  Sql(MainConnection, QStringLiteral("insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                                     "ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, "
                                     "nyelvelso, nyelvmasod, devizanem, tizedesbeallitasok, tipusinfo) values ('E%1/00004', "
                                     "%1, 4, 'x', 'x', 'x', 'x', 1, 'x', now(), now(), now(), 1, 1, 'Ft', '2000', 'G')")
                                     .arg(ev));
  EXPECT_GT(UjNyugta(kp, {{1, 100}}), 0);
  EXPECT_EQ(Ertek(QStringLiteral("select max(szamlaszam) from szamla where tipusinfo = 'N'")).toString(),
            QStringLiteral("BL%1/00001").arg(ev));
  TBoltieladas b;
  Betoltes(b);
  // Switching the loaded receipt to an invoice renumbers the working copy: the highest E number is
  // 4, so 5 comes next.
  BoltieladasSzamlaValasztas(b, true);
  EXPECT_EQ(szoveg(BoltieladasFejErtek(QStringLiteral("SZAMLASZAM"))), QStringLiteral("E%1/00005").arg(ev));
}

TEST_F(BoltieladasTeszt, OsszesitesGyujtonkent) {
  TBoltieladas b;
  Betoltes(b);
  EXPECT_EQ(BoltieladasOsszesites().GyujtoFelirat, QStringLiteral("Pénztárgép gyűjtő: -"));
  Tetel(csavar, 1, 1270);
  Tetel(kapcsolo, 2, 105, 3);
  const TBoltieladasOsszesen o = BoltieladasOsszesites();
  // The collectors follow their letters, not the order of entry: the second line, 2 × 105 = 210,
  // comes first under A, then 1270 under C.
  EXPECT_EQ(o.GyujtoFelirat, QStringLiteral("Pénztárgép gyűjtők: A: ") + SzamFormazas(210, 0) +
                                 QStringLiteral(" Ft, C: ") + SzamFormazas(1270, 0) + QStringLiteral(" Ft"));
  // 210 + 1270 = 1480 is a multiple of 5, so cash rounding would leave it unchanged.
  EXPECT_EQ(o.Fizetendo, 1480);
}

// ---- checks ----

TEST_F(BoltieladasTeszt, GyujtoNelkuliAfakulcsPenztargepNelkulIsElutasit) {
  // The line below uses rate 3, so taking away that rate's collector is enough for a refusal,
  // although this test sets up no cash register.
  Sql(MainConnection, QStringLiteral("update afakulcs set pgepgyujto = null where id = 3"));
  TBoltieladas b;
  Betoltes(b);
  Tetel(csavar, 1, 105, 3);
  TBoltieladasFokusz f;
  TBoltieladasFajta fajta(b, false, f);
  EXPECT_FALSE(KiallitasAdatmentesElokeszites(fajta));
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("\"5%-os ÁFA\" nevű áfakulcshoz a Törzsadatoknál nincs hozzárendelve pénztárgépes gyűjtő!"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla")).toInt(), 0);
}

// Two rates in one collector are refused, the rates in the Hungarian form.
TEST_F(BoltieladasTeszt, EgyGyujtobeKetKulcsElutasitva) {
  const TeruletiBeallitas magyar(Magyar());
  // The collector is read from rate 1 instead of being written out as a letter. Rate 3 is then
  // moved into it, so 27 % and 5 % meet in one collector.
  const QString gyujto = Ertek(QStringLiteral("select pgepgyujto from afakulcs where id = 1")).toString();
  Sql(MainConnection, QStringLiteral("update afakulcs set pgepgyujto = '") + gyujto + QStringLiteral("' where id = 3"));
  TBoltieladas b;
  Betoltes(b);
  Tetel(csavar, 1, 1270);
  Tetel(kapcsolo, 2, 105, 3);
  TBoltieladasFokusz f;
  TBoltieladasFajta fajta(b, false, f);
  EXPECT_FALSE(KiallitasAdatmentesElokeszites(fajta));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Azonos pénztárgép gyűjtőbe csak azonos százalékú áfakulcsok lehetnek!\r\"") +
                                        gyujto + QStringLiteral("\" gyűjtő jelenleg: 27,00%, 5,00%"));
}

TEST_F(BoltieladasTeszt, VevoNelkulNyugtaBoltiVevoSzamlaElutasitva) {
  const int id = UjNyugta(kp, {{1, 100}});
  ASSERT_GT(id, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select ugyfelnev from szamla where id = ?"), {id}).toString(), QStringLiteral("Bolti vevő"));
  EXPECT_EQ(Ertek(QStringLiteral("select coalesce(vevoadatok, '') from cimbontas where fejtipus = 'S' and fejid = ?"), {id})
                .toString(),
            QString());
  TBoltieladas b;
  Betoltes(b);
  // As a receipt this sale could go without a buyer, like the one above; switching to an invoice
  // before the check is what makes a partner compulsory.
  BoltieladasSzamlaValasztas(b, true);
  Tetel(csavar, 1, 100);
  TBoltieladasFokusz f;
  TBoltieladasFajta fajta(b, false, f);
  EXPECT_FALSE(KiallitasAdatmentesElokeszites(fajta));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Kérem, válasszon ki egy partnert!"));
  // Besides the message, the check reports through f which field the user has to fill in.
  EXPECT_EQ(f.Mezo, TBoltieladasMezo::UgyfelNev);
}

TEST_F(BoltieladasTeszt, LezartHazipenztarKeszpenztElutasitKartyatNem) {
  // Closing the book up to today puts a sale made today inside the closed period.
  Sql(MainConnection, QStringLiteral("update devizanem set hpzaras = current_date where id = 1"));
  EXPECT_EQ(UjNyugta(kp, {{1, 100}}), 0);
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A fizetési mód nem lehet készpénz jellegű, mert a bizonylat lezárt "
                                                   "házipénztár időszakot érint!"));
  // Nothing may be shown while a transaction is open, since a message waiting for the user would
  // keep its locks held.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla")).toInt(), 0);
  // A card sale does not touch petty cash, so the same closing date does not stop it.
  EXPECT_GT(UjNyugta(kartya, {{1, 100}}), 0);
}

// With a register, a negative quantity may be saved only without it.
TEST_F(BoltieladasTeszt, PenztargepNegativMennyisegKapcsolatNelkul) {
  RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("Tipus"), QStringLiteral("CASHBOX Base A240"));
  // The settings of a register are stored under its type in capitals, although Tipus itself holds
  // mixed case.
  RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("CASHBOX BASE A240 Lablec"), QStringLiteral("Köszönjük!"));
  RegistryIr(true, QStringLiteral("Penztargep"), QStringLiteral("CASHBOX BASE A240 AFAgyujtotechnikaikodok"),
             QStringLiteral("A:31\r\nB:32\r\nC:33\r\nD:34\r\nE:35"));
  for (const auto valasz : {QMessageBox::No, QMessageBox::Yes}) {
    Ui().torles();
    TBoltieladas b;
    Betoltes(b);
    Tetel(csavar, -1, 100);
    // The answer is queued before the check, since the question comes up inside
    // KiallitasAdatmentesElokeszites.
    Ui().valaszok = {valasz};
    TBoltieladasFokusz f;
    TBoltieladasFajta fajta(b, false, f);
    EXPECT_EQ(KiallitasAdatmentesElokeszites(fajta), valasz == QMessageBox::Yes);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné rögzíteni ezt az eladást pénztárgép "
                                                                 "kapcsolat nélkül?")});
    // A Yes is kept in the sale itself, so that later steps can tell that it goes without the
    // register.
    EXPECT_EQ(b.PenztargepNelkul, valasz == QMessageBox::Yes);
  }
}

// ---- saving ----

TEST_F(BoltieladasTeszt, MentesEgyTranzakciobanKeszletvaltozassal) {
  const int id = UjNyugta(kp, {{3, 1270}}, vevo);
  ASSERT_GT(id, 0) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // Selling 3 pieces stores a stock change of -3, dated today.
  EXPECT_EQ(Ertek(QStringLiteral("select keszletvaltozas::float || '/' || to_char(datum, 'YYYY-MM-DD') from biztetel "
                                 "where fejtipus = 'S' and fejid = ?"),
                  {id})
                .toString(),
            QStringLiteral("-3/") + QDate::currentDate().toString(Qt::ISODate));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from cimbontas where fejtipus = 'S' and fejid = ?"), {id}).toInt(), 1);
  // In SQL a null part makes the whole joined text null, so this one comparison also fails when
  // one of the four values is missing.
  EXPECT_EQ(Ertek(QStringLiteral("select felhasznalonev || '|' || alsomegjegyzes || '|' || fizmodnyomt || '|' || "
                                 "ugyfelnev from szamla where id = ?"),
                  {id})
                .toString(),
            QStringLiteral("pultos|Köszönjük a vásárlást!|készpénz|Minta Péter"));
  EXPECT_EQ(Ertek(QStringLiteral("select osszeg1::float from penzmozgasok where szamlaid = ?"), {id}).toDouble(), 3810);
}

// A failure in every attempt leaves nothing and says so once.
TEST_F(BoltieladasTeszt, SikertelenMentesNemHagyNyomot) {
  // The trigger built on this function breaks the save at the insert into cimbontas, so whatever
  // was written before that point has to be rolled back.
  Sql(MainConnection, QStringLiteral("create function pg_temp.hiba() returns trigger language plpgsql as $$ begin raise "
                                     "exception 'hiba'; end $$"));
  Sql(MainConnection, QStringLiteral("create trigger cimbontas_hiba before insert on cimbontas for each row when "
                                     "(new.fejtipus = 'S') execute function pg_temp.hiba()"));
  KiallitasZarVarakozasMs() = 1000;
  EXPECT_EQ(UjNyugta(kp, {{1, 100}}), 0);
  Sql(MainConnection, QStringLiteral("drop trigger cimbontas_hiba on cimbontas"));
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("A mentés során hiba lépett fel! A művelet visszavonva!"));
  // Counts cannot be negative, so a sum of 0 means that each of the three is 0.
  EXPECT_EQ(Ertek(QStringLiteral("select (select count(*) from szamla) + (select count(*) from penzmozgasok) + "
                                 "(select count(*) from biztetel where fejtipus = 'S')")).toInt(),
            0);
}

// A modification replaces lines and settlement; the petty-cash vouchers
// after its old one close up before the new one is written.
TEST_F(BoltieladasTeszt, ModositasHazipenztarSorszamokat) {
  const int id = UjNyugta(kp, {{1, 100}});
  ASSERT_GT(id, 0);
  const int masik = UjNyugta(kp, {{1, 200}});
  ASSERT_GT(masik, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select sorszam from penzmozgasok where szamlaid = ?"), {masik}).toInt(), 2);
  TBoltieladas b;
  // The same id in BizonylatID and ForrasID opens the stored sale itself for modification.
  b.BizonylatID = id;
  b.ForrasID = id;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Nyugtás eladás módosítása"));
  // The working line is changed directly: 2 × 100 = 200 gross, 200 / 1.27 = 157.48, so 157 net and
  // 43 VAT.
  Sql(MainConnection, QStringLiteral("update tempboltieladastetel set mennyiseg = 2, brutto = 200, netto = 157, afa = 43"));
  ASSERT_EQ(Mentes(b), id) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select szamlaszam from szamla where id = ?"), {id}).toString(),
            QStringLiteral("NYM%1/00001").arg(ev));
  // The vouchers start as 1 for id and 2 for masik. The save removes number 1, moves masik from 2
  // to 1 and then writes the new voucher as number 2 with 200.
  EXPECT_EQ(Ertek(QStringLiteral("select sorszam from penzmozgasok where szamlaid = ?"), {masik}).toInt(), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select sorszam || '/' || osszeg1::float from penzmozgasok where szamlaid = ?"), {id})
                .toString(),
            QStringLiteral("2/200"));
  // Adding the new line without removing the old one would give 2 here.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'S' and fejid = ?"), {id}).toInt(), 1);
}

TEST_F(BoltieladasTeszt, MasikMunkaallomasModositasaUtanElutasit) {
  const int id = UjNyugta(kp, {{1, 100}});
  TBoltieladas b;
  b.BizonylatID = id;
  b.ForrasID = id;
  Betoltes(b);
  // Raising buildno after the load imitates a save from another workstation. Mentes meets a value
  // other than the loaded one and returns 0 instead of overwriting that change.
  Sql(MainConnection, QStringLiteral("update szamla set buildno = buildno + 1"));
  EXPECT_EQ(Mentes(b), 0);
  EXPECT_EQ(Ui().szovegek().last(),
            QStringLiteral("Ezt a nyugtamellékletet egy másik felhasználó módosította, így a mentés nem lehetséges!"));
}

// The book closed on another workstation while a cash sale is saved: its
// settlement reads the closing date under the book's lock and refuses the
// sale, told once the transaction is over; nothing is stored.
TEST_F(BoltieladasTeszt, MasholLezartHazipenztarMentesKozbenElutasit) {
  // Starting from -1 tells a refused sale, 0, from one that never ran.
  int id = -1;
  // The first callback closes the book over the other connection, the second saves the sale. The
  // result is checked as well, because without a real wait the test would not cover the clash.
  const bool vart = MasikTartjaAmigVar(
      [](const QString& kapcsolat) {
        QString hiba;
        EXPECT_TRUE(HazipenztarZaras(QStringLiteral("Ft"), QDate::currentDate(), hiba, kapcsolat)) << hiba.toStdString();
      },
      [&] { id = UjNyugta(kp, {{1, 100}}); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(id, 0);
  // The whole list is compared, so a second message would fail the test too.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A fizetési mód nem lehet készpénz jellegű, mert a bizonylat "
                                                        "lezárt házipénztár időszakot érint!")});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szamla")).toInt(), 0);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from penzmozgasok")).toInt(), 0);
}
