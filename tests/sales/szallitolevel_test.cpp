// Loading, checking, numbering and saving delivery notes without the window.
#include "common/keszlet.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "tests/sales/szallitolevelteszt.h"

namespace {

using Szallitolevel = SzallitolevelTeszt;

QVariant fej(const char* mezo) { return SzallitolevelFejErtek(QString::fromLatin1(mezo)); }
void munka(const QString& sql, const QVariantList& ertekek = {}) { Lekerdezes(MainConnection).ExecSQL(sql, ertekek); }
QString szam(int ev, int sorszam) { return QStringLiteral("SZ%1/%2").arg(ev).arg(sorszam, 5, 10, QLatin1Char('0')); }

const QString kModositotta =
    QStringLiteral("Ezt a szállítólevelet egy másik felhasználó módosította, így a mentés nem lehetséges!");

}  // namespace

// The number is the pad's prefix, the year of KELT, "/" and five digits;
// the lines are "Z" rows dated with the note whose stock change is minus
// their quantity when the note moves stock, and zero when it does not.
TEST_F(Szallitolevel, ANewNoteTakesThePadsNumberAndMovesStockByItsMode) {
  TSzallitolevel b;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Új szállítólevél kiállítása"));
  EXPECT_EQ(fej("KESZLETKEZELES").toString(), QStringLiteral("T"));
  EXPECT_EQ(fej("DEVIZANEM").toString(), QStringLiteral("HUF"));
  EXPECT_DOUBLE_EQ(fej("ARFOLYAM").toDouble(), 1);
  ASSERT_TRUE(SzallitolevelUgyfelAdatokBeallitasa(b, vevo));
  MunkaTetel(alma, 10, 80, fo);
  MunkaTetel(korte, 2.5, 120, masik);
  ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();

  Lekerdezes h(MainConnection);
  h.Open(QStringLiteral("select * from szallitolevel where id = ?"), {b.MentettID});
  ASSERT_FALSE(h.Eof());
  EXPECT_EQ(h.AsString(QStringLiteral("BIZONYLATSZAM")), szam(ev, 1));
  EXPECT_EQ(h.AsInteger(QStringLiteral("EV")), ev);
  EXPECT_EQ(h.AsInteger(QStringLiteral("SORSZAM")), 1);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("NETTO")), 1100);
  EXPECT_DOUBLE_EQ(h.AsFloat(QStringLiteral("BRUTTO")), 1397);
  EXPECT_EQ(h.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(h.AsString(QStringLiteral("FELHASZNALONEV")), QStringLiteral("raktaros"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'Z' and fejid = ? and "
                                 "keszletvaltozas = -mennyiseg and datum = ?"),
                  {b.MentettID, QDate::currentDate().startOfDay()})
                .toInt(),
            2);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from cimbontas where fejtipus = 'Z' and fejid = ? and vevo_irsz = '6720'"),
                  {b.MentettID})
                .toInt(),
            1);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 90);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(masik, korte), -2.5);

  // The next note takes the next serial; one that moves no stock changes none,
  // and the administrator (user 1) leaves no user name.
  Beallitas(QStringLiteral("Szállítólevél készletkezelés módja"), QStringLiteral("Nincs"));
  Foablak().FelhasznaloID = 1;
  const int masodik = UjSzallitolevel({{alma, 5, 80}});
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {masodik}), szam(ev, 2));
  EXPECT_TRUE(Ertek(QStringLiteral("select felhasznalonev from szallitolevel where id = ?"), {masodik}).toString().isEmpty());
  EXPECT_EQ(Ertek(QStringLiteral("select sum(keszletvaltozas) from biztetel where fejtipus = 'Z' and fejid = ?"), {masodik})
                .toDouble(),
            0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 90);
}

// A modified note keeps its number; a new year renumbers it after the
// question with both numbers, and the invoices pointing at it follow; a
// note changed meanwhile elsewhere is not overwritten.
TEST_F(Szallitolevel, AModifiedNoteKeepsItsNumberUnlessItsYearChanges) {
  const int id = UjSzallitolevel({{alma, 1, 100}}, vevo);
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA/1"}, {"szallitokeszult", szam(ev, 1)}, {"buildno", 3}});
  TSzallitolevel b;
  b.BizonylatID = id;
  b.ForrasID = id;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Szállítólevél módosítása"));
  MunkaTetel(korte, 2, 100);
  ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(b.MentettID, id);
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {id}), szam(ev, 1));
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from szallitolevel where id = ?"), {id}).toInt(), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'Z' and fejid = ?"), {id}).toInt(), 2);

  // Next year: asked with both numbers; No keeps everything.
  TSzallitolevel c;
  c.BizonylatID = id;
  c.ForrasID = id;
  Ui().torles();
  Betoltes(c);
  SzallitolevelFejIras(QStringLiteral("KELT"), QDate(ev + 1, 1, 2).startOfDay());
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_FALSE(Mentes(c));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Az aktuális szállítólevéltömb beállítás miatt az eredeti bizonylatszám (") +
                                  szam(ev, 1) + QStringLiteral(") erre fog változni: ") + szam(ev + 1, 1) +
                                  QStringLiteral("\rBiztos benne, hogy módosítani kívánja a szállítólevél "
                                                 "bizonylatszámát? (Nem javasolt!)"));
  Ui().valaszok.push_back(QMessageBox::Yes);
  ASSERT_TRUE(Mentes(c)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {id}), szam(ev + 1, 1));
  EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla")), szam(ev + 1, 1));
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from szamla")).toInt(), 4);

  // Changed by another workstation after loading: refused, nothing written.
  TSzallitolevel d;
  d.BizonylatID = id;
  d.ForrasID = id;
  Ui().torles();
  munka(QStringLiteral("update szallitolevel set szamlakeszult = 'SZLA/1' where id = ?"), {id});
  Ui().valaszok.push_back(QMessageBox::Yes);  // already invoiced: modify anyway
  Betoltes(d);
  munka(QStringLiteral("update szallitolevel set buildno = buildno + 1 where id = ?"), {id});
  EXPECT_FALSE(Mentes(d));
  EXPECT_TRUE(Ui().szovegek().contains(kModositotta)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from szallitolevel where id = ?"), {id}).toInt(), 3);
}

// Under "Intelligens" a note from a stock-moving invoice moves no stock,
// its first line change asks once, and saving marks the invoice with the
// note's number.
TEST_F(Szallitolevel, ANoteFromAnInvoiceMarksItAndMovesNoStock) {
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZLA2026/7"}, {"ugyfelid", vevo}, {"ugyfelnev", "Vevő Kft"},
                                 {"keszletkezeles", "T"}, {"devizanem", "HUF"}, {"nyelvelso", 1}, {"nyelvmasod", 1},
                                 {"kelt", QDate::currentDate().startOfDay()}, {"buildno", 5}});
  const int szamla = Ertek(QStringLiteral("select id from szamla")).toInt();
  munka(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, netto, afa, "
                       "brutto, egysegarnetto, egysegarbrutto, afakod, keszletvaltozas, datum) values ('S', ?, 1, ?, "
                       "'Alma', 'db', 3, 300, 81, 381, 100, 127, 1, -3, ?)"),
        {szamla, alma, QDate::currentDate().startOfDay()});
  TSzallitolevel b;
  b.ForrasTipus = SzallitolevelForrasSzamla;
  b.ForrasID = szamla;
  Betoltes(b);
  EXPECT_TRUE(fej("KESZLETKEZELES").toString().isEmpty());
  EXPECT_EQ(b.SzarmaztatasSzoveg, QStringLiteral("Ez a szállítólevél a(z) SZLA2026/7 számú számla alapján készült."));
  EXPECT_EQ(fej("FELSOMEGJEGYZES").toString(), b.SzarmaztatasSzoveg);
  EXPECT_EQ(fej("UGYFELID").toInt(), vevo);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszallitobiztetel where fejtipus = 'Z' and fejid = 0 and "
                                 "keszletvaltozas = 0 and mennyiseg = 3"))
                .toInt(),
            1);
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_TRUE(SzallitolevelKeszletkezelesFigyelmeztetes(b));
  EXPECT_TRUE(SzallitolevelKeszletkezelesFigyelmeztetes(b));
  ASSERT_EQ(Ui().kerdesek.size(), 1u);
  EXPECT_TRUE(Ui().kerdesek[0].startsWith(QStringLiteral("FIGYELEM!\r\rA szállítólevél forrásául szolgáló számla ")));

  ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Szoveg(QStringLiteral("select szallitokeszult from szamla where id = ?"), {szamla}), szam(ev, 1));
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from szamla where id = ?"), {szamla}).toInt(), 6);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 97);  // the invoice's own stock change only

  // "Állandó": the note moves stock and asks nothing.
  Beallitas(QStringLiteral("Szállítólevél készletkezelés módja"), QStringLiteral("Állandó"));
  TSzallitolevel c;
  c.ForrasTipus = SzallitolevelForrasSzamla;
  c.ForrasID = szamla;
  Betoltes(c);
  EXPECT_EQ(fej("KESZLETKEZELES").toString(), QStringLiteral("T"));
  EXPECT_TRUE(SzallitolevelKeszletkezelesFigyelmeztetes(c));
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
}

// Two quotes of different partners give a note without partner, their
// lines in the default warehouse and the origin note naming both.
TEST_F(Szallitolevel, TwoQuotesOfDifferentPartnersGiveANoteWithoutPartner) {
  for (const auto& [id, ugyfel] : {std::pair{12, vevo}, std::pair{15, masikVevo}}) {
    Sor(QStringLiteral("arajanlat"), {{"id", id}, {"ugyfelid", ugyfel}, {"ugyfelnev", "Vevő"}, {"devizanem", "HUF"},
                                      {"nyelvelso", 1}, {"nyelvmasod", 1}, {"kelt", QDate(2026, 1, id).startOfDay()}});
    munka(QStringLiteral("insert into arajanlattetel (fejid, termekid, termeknev, mee, mennyiseg, egysegarnetto, "
                         "egysegarbrutto, netto, afa, brutto, afakod) values (?, ?, 'Körte', 'db', 0, 0, 127, 0, 0, 0, 1)"),
          {id, korte});
  }
  Beallitas(QStringLiteral("Árajánlat sorösszevonás"), QStringLiteral("0"));
  TSzallitolevel b;
  b.ForrasTipus = SzallitolevelForrasArajanlat;
  b.ForrasID = 12;
  b.ForrasIDLista = QStringLiteral("(12,15)");
  Betoltes(b);
  EXPECT_EQ(fej("UGYFELID").toInt(), 0);
  EXPECT_TRUE(fej("UGYFELNEV").toString().isEmpty());
  EXPECT_EQ(b.SzarmaztatasSzoveg,
            QStringLiteral("Ez a szállítólevél a(z) 12., 15. sorszámú árajánlatok alapján készült."));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszallitobiztetel where raktarid = 1 and fejtipus = 'Z'")).toInt(), 2);
  // A line of quantity 0 takes its net unit price from the gross one.
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select min(egysegarnetto) from tempszallitobiztetel")).toDouble(), 100);

  // A list that is not one of integers reaches no statement.
  TSzallitolevel c;
  c.ForrasTipus = SzallitolevelForrasArajanlat;
  c.ForrasID = 12;
  c.ForrasIDLista = QStringLiteral("(12) or 1=1 --");
  Betoltes(c);
  EXPECT_TRUE(c.ForrasIDLista.isEmpty());
  EXPECT_EQ(c.SzarmaztatasSzoveg, QStringLiteral("Ez a szállítólevél a(z) 12. sorszámú árajánlat alapján készült."));
  EXPECT_EQ(SzallitolevelAzonositoLista(QStringLiteral(" ( 3, 4 ) ")), QStringLiteral("(3,4)"));
}

// The checks before the closing panel refuse with the message and keep the
// working copy as it was.
TEST_F(Szallitolevel, TheChecksRefuseAndKeepTheNote) {
  const QString tizenharom = QStringList(13, QStringLiteral("sor")).join(QStringLiteral("\r\n"));
  const QString huszonegy = QStringList(21, QStringLiteral("sor")).join(QStringLiteral("\r\n"));
  const struct {
    const char* nev;
    std::function<void()> elokeszites;
    QString uzenet;
    TSzallitolevelMezo mezo;
  } esetek[] = {
      {"no lines", [] {}, QStringLiteral("Kérem, rögzítsen legalább egy tételt a szállítólevélre!"),
       TSzallitolevelMezo::Tetelek},
      {"customer block of 13 lines",
       [&] { munka(QStringLiteral("update tempszallitolevel set ugyfelid = 1, ugyfeladatok = ?"), {tizenharom}); },
       QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"),
       TSzallitolevelMezo::UgyfelAdatok},
      {"upper comment of 21 lines",
       [&] { munka(QStringLiteral("update tempszallitolevel set felsomegjegyzes = ?"), {huszonegy}); },
       QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\rAmennyiben ettől "
                      "hosszabb megjegyzést kíván megadni, használja ehelyett az alsó megjegyzés rovatot!"),
       TSzallitolevelMezo::FelsoMegjegyzes},
      {"partner data without partner",
       [] { munka(QStringLiteral("update tempszallitolevel set ugyfelid = 0, ugyfeladatok = 'Kézzel írt cím'")); },
       QStringLiteral("Kérem, válasszon ki egy partnert!"), TSzallitolevelMezo::UgyfelNev},
      {"no rate", [] { munka(QStringLiteral("update tempszallitolevel set arfolyam = 0")); },
       QStringLiteral("Kérem, adja meg az árfolyamot!"), TSzallitolevelMezo::Arfolyam},
      {"too large", [] { MunkaTetel(1, 1, 1e11); }, QStringLiteral("A bruttó végösszeg túl nagy!"),
       TSzallitolevelMezo::Tetelek},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    TSzallitolevel b;
    Betoltes(b);
    e.elokeszites();
    const int tetelek = Ertek(QStringLiteral("select count(*) from tempszallitobiztetel")).toInt();
    TSzallitolevelFokusz fokusz;
    EXPECT_FALSE(SzallitolevelMentes(b, fokusz));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszallitobiztetel")).toInt(), tetelek);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 0);
  }
}

// With "Készlet nem mehet mínuszba" the stock is checked inside the save:
// the note taking more than the warehouse holds is refused, names product
// and warehouse, and writes nothing.
TEST_F(Szallitolevel, StockMayNotGoBelowZeroWhenTheCompanyForbidsIt) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  TSzallitolevel b;
  Betoltes(b);
  MunkaTetel(alma, 101, 10, fo);
  EXPECT_FALSE(Mentes(b));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!")});
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 100);
  // The whole stock may go.
  munka(QStringLiteral("update tempszallitobiztetel set mennyiseg = 100, netto = 1000, afa = 270, brutto = 1270"));
  Ui().torles();
  EXPECT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 0);
}

// With "Szállítólevél szigorú" a new note may not be dated before the latest
// note of its pad and year; a modified one is not checked.
TEST_F(Szallitolevel, AStrictPadKeepsItsDatesInOrder) {
  Beallitas(QStringLiteral("Szállítólevél szigorú"), QStringLiteral("1"));
  const int elso = UjSzallitolevel({{alma, 1, 100}});
  const QDate ma = QDate::currentDate();
  if (ma.dayOfYear() == 1)
    GTEST_SKIP() << "no earlier day in this year";
  TSzallitolevel b;
  Betoltes(b);
  SzallitolevelFejIras(QStringLiteral("KELT"), ma.addDays(-1).startOfDay());
  MunkaTetel(alma, 1, 100);
  EXPECT_FALSE(Mentes(b));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A(z) \"SZ%1/\" tömbben kiállított szállítólevelek miatt a szállítólevél kelte nem "
                                       "lehet korábbi a következő dátumnál: %2")
                            .arg(ev)
                            .arg(ma.toString(QStringLiteral("yyyy.MM.dd.")))});
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 1);

  TSzallitolevel c;
  c.BizonylatID = elso;
  c.ForrasID = elso;
  Betoltes(c);
  SzallitolevelFejIras(QStringLiteral("KELT"), ma.addDays(-1).startOfDay());
  Ui().torles();
  EXPECT_TRUE(Mentes(c)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// A copy with opposite sign negates quantities and amounts, keeps the
// unit prices and partner, and is a new note with the next number.
TEST_F(Szallitolevel, ACopyWithOppositeSignNegatesItsLines) {
  const int id = UjSzallitolevel({{alma, 5, 100}}, vevo);
  TSzallitolevel b;
  b.ForrasID = id;
  b.KiallitasMod = 1;
  Betoltes(b);
  EXPECT_EQ(b.Felirat, QStringLiteral("Új szállítólevél kiállítása"));
  EXPECT_EQ(fej("UGYFELID").toInt(), vevo);
  Lekerdezes t(MainConnection);
  t.Open(QStringLiteral("select mennyiseg, netto, afa, brutto, egysegarnetto, fejid from tempszallitobiztetel"));
  ASSERT_EQ(t.RecordCount(), 1);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("mennyiseg")), -5);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("netto")), -500);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("afa")), -135);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("brutto")), -635);
  EXPECT_DOUBLE_EQ(t.AsFloat(QStringLiteral("egysegarnetto")), 100);
  EXPECT_EQ(t.AsInteger(QStringLiteral("fejid")), 0);
  t.Close();
  ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_NE(b.MentettID, id);
  EXPECT_EQ(Szoveg(QStringLiteral("select bizonylatszam from szallitolevel where id = ?"), {b.MentettID}), szam(ev, 2));
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 100);
}

// Another partner's reservation the stock would no longer cover asks first;
// No refuses and saves nothing.
TEST_F(Szallitolevel, AReservationOfAnotherPartnerAsksBeforeTheSave) {
  Sor(QStringLiteral("megrendeles"), {{"id", 1}, {"ugyfelid", masikVevo}, {"foglalas", "T"}});
  Sor(QStringLiteral("megrendelestetel"), {{"fejid", 1}, {"termekid", alma}, {"raktarid", fo}, {"mennyiseg", 5}});
  TSzallitolevel b;
  Betoltes(b);
  MunkaTetel(alma, 98, 10, fo);
  Ui().valaszok.push_back(QMessageBox::No);
  EXPECT_FALSE(Mentes(b));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete "
                                                               "nem lesz elegendő:\rAlma (Raktár: Főraktár)\r\rBiztosan "
                                                               "folytatja?")});
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from szallitolevel")).toInt(), 0);
  Ui().valaszok.push_back(QMessageBox::Yes);
  EXPECT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// The issuer block follows a language change, and the company's block the
// bank account of a new currency; a block kept as loaded (a stored note
// without issuer parts) stays, and a supplier profile's block keeps its
// own data in the new languages.
TEST_F(Szallitolevel, TheIssuerBlockFollowsLanguagesAndCurrencyUnlessKeptAsLoaded) {
  Urites({QStringLiteral("nyelvek"), QStringLiteral("forditas")});
  munka(QStringLiteral("insert into nyelvek (id, megnevezes, sorrend) values (1, 'Magyar', 1), (2, 'Angol', 2)"));
  munka(QStringLiteral("insert into forditas (tag, nyelvid, megnevezes) values (34, 1, 'Adószám'), (34, 2, 'Tax number'), "
                       "(33, 1, 'Bankszámlaszám'), (33, 2, 'Bank account')"));
  Sor(QStringLiteral("devizanem"), {{"id", 2}, {"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2},
                                    {"tizedesveg", 2}, {"bankszamlaszam", "HU42 1177 0000 EUR"}});
  munka(QStringLiteral("insert into szallitoiprofil (id, megnevezes, kiall_irsz, kiall_varos, kiall_utca, kiall_adoszam) "
                       "values (7, 'Telephely', '9000', 'Győr', 'Telep utca 1.', '99999999-2-41')"));
  Sor(QStringLiteral("szallitolevel"), {{"id", 40}, {"bizonylatszam", szam(ev, 40)}, {"ev", ev}, {"sorszam", 40},
                                        {"kelt", QDate::currentDate()}, {"devizanem", "HUF"}, {"nyelvelso", 1},
                                        {"nyelvmasod", 1}, {"kiallitoadatok", "Régi kiállító"}});
  struct Eset {
    const char* nev;
    int bizonylat;   // a stored note modified, 0 a new one
    int profil;      // a supplier profile chosen after loading, 0 none
    int jel;         // the mark after loading and choosing
    const char* angolul;  // in the block after the language change
    bool bankszamla;      // the euro's account in the block
  };
  const Eset esetek[] = {
      {"new note, company data", 0, 0, 0, "Tax number / Adószám: 12345676-2-42", true},
      {"stored block kept as loaded", 40, 0, -1, "Régi kiállító", false},
      {"supplier profile", 0, 7, 7, "Tax number / Adószám: 99999999-2-41", false},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    TSzallitolevel b;
    b.BizonylatID = b.ForrasID = e.bizonylat;
    Betoltes(b);
    if (e.profil > 0) {
      SzallitolevelSzallitoiprofil(e.profil);
      b.KiallitoProfil = e.profil;
    }
    EXPECT_EQ(b.KiallitoProfil, e.jel);
    SzallitolevelFejIras(QStringLiteral("NYELVELSO"), 2);
    SzallitolevelNyelvValtozas(b, false);
    EXPECT_TRUE(fej("KIALLITOADATOK").toString().contains(QString::fromUtf8(e.angolul)))
        << fej("KIALLITOADATOK").toString().toStdString();
    EXPECT_TRUE(SzallitolevelDevizanemValtozas(b, QStringLiteral("EUR")));
    EXPECT_EQ(fej("KIALLITOADATOK").toString().contains(QStringLiteral("HU42 1177 0000 EUR")), e.bankszamla)
        << fej("KIALLITOADATOK").toString().toStdString();
    EXPECT_TRUE(fej("KIALLITOADATOK").toString().contains(QString::fromUtf8(e.angolul)));
  }
}

// A currency change converts the lines by the rate asked, which the note
// takes; Cancel keeps lines and currency; back to the forint the lines go
// by the note's rate without asking.
TEST_F(Szallitolevel, ACurrencyChangeConvertsTheLinesByTheRateAsked) {
  Sor(QStringLiteral("devizanem"), {{"id", 2}, {"megnevezes", "EUR"}, {"tizedesear", 2}, {"tizedesresz", 2},
                                    {"tizedesveg", 2}});
  TSzallitolevel b;
  Betoltes(b);
  MunkaTetel(alma, 2, 400);
  for (const double arfolyam : {-1.0, 400.0}) {
    SCOPED_TRACE(arfolyam);
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [arfolyam](QDialog* d) {
      if (arfolyam < 0)
        return int(QDialog::Rejected);
      auto* a = static_cast<TArfolyammegadForm*>(d);
      a->EditArfolyam1->setValue(arfolyam);
      a->RendbenActExecute();
      return a->result();
    };
    EXPECT_EQ(SzallitolevelDevizanemValtozas(b, QStringLiteral("EUR")), arfolyam > 0);
    EXPECT_EQ(fej("DEVIZANEM").toString(), arfolyam > 0 ? QStringLiteral("EUR") : QStringLiteral("HUF"));
    EXPECT_DOUBLE_EQ(fej("ARFOLYAM").toDouble(), arfolyam > 0 ? 400 : 1);
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from tempszallitobiztetel")).toDouble(), arfolyam > 0 ? 2 : 800);
  }
  Ui().megnyitottAblakok.clear();
  EXPECT_TRUE(SzallitolevelDevizanemValtozas(b, QStringLiteral("HUF")));
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  EXPECT_DOUBLE_EQ(fej("ARFOLYAM").toDouble(), 1);
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from tempszallitobiztetel")).toDouble(), 800);
}

// The partner's delivery address joins the customer block only when it
// differs from the billing address (case and blanks aside); a blank country
// adds nothing, a foreign one follows the town.
TEST_F(Szallitolevel, TheDeliveryAddressJoinsTheBlockOnlyWhenItDiffers) {
  struct Eset {
    const char* nev;
    const char* posnev;
    const char* posorszag;
    const char* posirsz;
    const char* poscim;
    const char* blokkVege;  // empty: no delivery address
  };
  const Eset esetek[] = {
      {"same address", " vevő kft ", "magyarország", "6720", "KÁRÁSZ UTCA 2.", ""},
      {"blank country", "Telephely", "", "6724", "Raktár út 5.",
       "Szállítási cím:\r\nTelephely\r\n6724 Szeged\r\nRaktár út 5."},
      {"foreign country", "", "Ausztria", "6724", "Raktár út 5.", "Szállítási cím:\r\n6724 Szeged, Ausztria\r\nRaktár út 5."},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    munka(QStringLiteral("update ugyfel set posnev = ?, posorszag = ?, posirsz = ?, posvaros = 'Szeged', poscim = ? "
                         "where id = ?"),
          {QString::fromUtf8(e.posnev), QString::fromUtf8(e.posorszag), QString::fromUtf8(e.posirsz),
           QString::fromUtf8(e.poscim), vevo});
    TSzallitolevel b;
    Betoltes(b);
    ASSERT_TRUE(SzallitolevelUgyfelAdatokBeallitasa(b, vevo));
    const QString blokk = fej("UGYFELADATOK").toString();
    if (*e.blokkVege)
      EXPECT_TRUE(blokk.endsWith(QString::fromUtf8(e.blokkVege))) << blokk.toStdString();
    else
      EXPECT_FALSE(blokk.contains(QStringLiteral("Szállítási cím"))) << blokk.toStdString();
  }
}

// The owner of a note is decided by the user's id, never by the name a user
// can type: a user who calls himself "Rendszergazda" owns what he stores;
// the administrator (user 1) stores it without one.
TEST_F(Szallitolevel, TheOwnerIsDecidedByTheUserId) {
  struct Eset {
    int felhasznalo;
    const char *login, *teljesNev, *tulajdonos;
  };
  const Eset esetek[] = {{7, "kata", "Rendszergazda", "kata"}, {1, "rendszergazda", "Kata", ""}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.login);
    Foablak().FelhasznaloID = e.felhasznalo;
    Foablak().FelhasznaloLoginNev = QString::fromLatin1(e.login);
    Foablak().FelhasznaloTeljesNev = QString::fromLatin1(e.teljesNev);
    EXPECT_EQ(SzamlaFelhasznaloNev(), QString::fromLatin1(e.tulajdonos));
    const int id = UjSzallitolevel({{alma, 1, 100}}, vevo);
    EXPECT_EQ(Szoveg(QStringLiteral("select coalesce(felhasznalonev, '') from szallitolevel where id = ?"), {id}),
              QString::fromLatin1(e.tulajdonos));
  }
}
