// Customer orders without the window: the copy statements, the loading of
// new, copied and quoted orders, the checks, the status and totals of the
// save, the customer's data and the currency change.
#include <QDoubleSpinBox>
#include <stdexcept>

#include "common/beallitasok.h"
#include "documents/arfolyammegad.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "session/foablakadatok.h"
#include "tests/orders/megrendelesteszt.h"

using Megrendeles = MegrendelesTeszt;

// The statement builder gets a working table, a header flag and a kind, and returns SQL text. A
// leading "#" is dropped from the table name, so "#tempmegrendeles" is read as "from
// tempmegrendeles". Kind "V" writes to megrendeles, while "SZ" and "O" write to the szmegrendeles
// tables.
TEST(RendelesMentesTempbol, TheKindNamesTheTablesAndOnlyAPlainWorkingTableIsTaken) {
  const QString vevo = RendelesMentesTempbol(QStringLiteral("#tempmegrendeles"), true, QStringLiteral("V"));
  EXPECT_TRUE(vevo.startsWith(QStringLiteral("insert into megrendeles (id,ugyfelid,ugyfelnev,")));
  EXPECT_TRUE(vevo.endsWith(QStringLiteral(",webshopbol,szamlakeszult from tempmegrendeles")));
  const QString szallito = RendelesMentesTempbol(QStringLiteral("tempszmegrendeles"), true, QStringLiteral("SZ"));
  EXPECT_TRUE(szallito.startsWith(QStringLiteral("insert into szmegrendeles (id,ugyfelid,fizmodkod,")));
  // The szmegrendeles header has a narrower column list. If one of these customer-order columns
  // slipped into the shared list, the statement for the other kind would name it too.
  for (const char* oszlop : {"ugyfelnev", "poscim", "statusz", "foglalas", "webshopbol", "szamlakeszult"})
    EXPECT_FALSE(szallito.contains(QLatin1String(oszlop))) << oszlop;
  // The line copy starts its column list with fejid, not id, so the stored lines get fresh ids.
  // That is why the statement has to end in "order by id": the numbering follows the order in
  // which the rows are read.
  EXPECT_TRUE(RendelesMentesTempbol(QStringLiteral("t"), false, QStringLiteral("O"))
                  .startsWith(QStringLiteral("insert into szmegrendelestetel (fejid,")));
  EXPECT_TRUE(RendelesMentesTempbol(QStringLiteral("t"), false, QStringLiteral("V")).endsWith(QStringLiteral(" from t order by id")));
  // A table name cannot be bound as a parameter and goes into the SQL as text, so anything but a
  // plain identifier has to throw. A lone "#" fails because nothing is left after the mark, and
  // "1t" because it starts with a digit.
  for (const char* rossz : {"t; drop table megrendeles", "#", "t t", "1t"})
    EXPECT_THROW(RendelesMentesTempbol(QString::fromLatin1(rossz), false, QStringLiteral("V")), std::invalid_argument) << rossz;
}

// The header keeps its id; lines of working ids 7, 3, 5 are stored in the
// order 3, 5, 7.
TEST_F(Megrendeles, CopyStatementsKeepTheHeaderIdAndTheLineOrder) {
  MunkaMegrendeles(MainConnection);
  Sql(MainConnection, QStringLiteral("update tempmegrendeles set id = 50"));
  Sql(MainConnection, QStringLiteral("delete from tempmegrendelestetel"));
  // The rows go in as 7, 3, 5 with the names C, A, B, so a copy in insertion order would give
  // "CAB" and only a copy sorted by id gives "ABC". "overriding system value" lets the insert set
  // ids that the identity column would otherwise generate.
  for (const auto& [id, nev] : {std::pair{7, "C"}, std::pair{3, "A"}, std::pair{5, "B"}})
    Sql(MainConnection, QStringLiteral("insert into tempmegrendelestetel (id, fejid, raktarid, termekid, termeknev, mee, "
                                       "mennyiseg, afakod) overriding system value values (%1, 50, 1, 1, '%2', 'db', 1, 1)")
                            .arg(id)
                            .arg(QLatin1String(nev)));
  // The header goes first with its own id 50, which the lines already carry in fejid. Both
  // statements take the ids as they stand in the working tables, so the two must agree beforehand.
  Sql(MainConnection, RendelesMentesTempbol(QStringLiteral("#tempmegrendeles"), true, QStringLiteral("V")));
  Sql(MainConnection, RendelesMentesTempbol(QStringLiteral("#tempmegrendelestetel"), false, QStringLiteral("V")));
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev, '' order by id) from megrendelestetel where fejid = 50"))
                .toString(),
            QStringLiteral("ABC"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles where id = 50")).toInt(), 1);
}

// A new order: today, the default payment and shipping methods, group and
// currency, the reservation and the deadline by the settings, the next
// number proposed.
TEST_F(Megrendeles, NewOrderStartsFromTheDefaults) {
  // The highest stored number is 41, so 42 is proposed. Nothing is saved in the loop, and the
  // proposal therefore stays 42 in each pass.
  TaroltMegrendeles(41, {});
  const struct {
    const char* foglalas;
    const char* napok;
    QVariant vartFoglalas;
    // An invalid QDate stands for an empty deadline. The setting "-1" gives no deadline, while "0"
    // is a real value and means today, so zero must not be treated as unset.
    QDate vartHatarido;
  } esetek[] = {{"0", "-1", QVariant(), QDate()},
                {"1", "5", QStringLiteral("T"), QDate::currentDate().addDays(5)},
                {"1", "0", QStringLiteral("T"), QDate::currentDate()}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.foglalas) + "/" + e.napok);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Automatikus foglalás megrendelésnél"), QString::fromLatin1(e.foglalas)));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Megrendelés hatarido nap"), QString::fromLatin1(e.napok)));
    TMegrendeles m;
    ASSERT_TRUE(MegrendelesBetoltese(m));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from tempmegrendeles"));
    // The loop loads three times on the same connection. One row after each load shows that the
    // loading replaces the working header and does not add another.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 42);
    EXPECT_EQ(q.AsDateTime(QStringLiteral("KELT")).date(), QDate::currentDate());
    EXPECT_EQ(q.AsInteger(QStringLiteral("FIZMODKOD")), 1);
    EXPECT_EQ(q.AsInteger(QStringLiteral("SZALLMODKOD")), 1);
    EXPECT_EQ(q.AsInteger(QStringLiteral("CSOPORT1")), 1);
    EXPECT_EQ(q.AsString(QStringLiteral("DEVIZANEM")), QStringLiteral("HUF"));
    EXPECT_EQ(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")), QStringLiteral("2000"));
    // Both sides are compared as text, so a null reservation and an empty one count as equal here.
    EXPECT_EQ(q.Ertek(QStringLiteral("FOGLALAS")).toString(), e.vartFoglalas.toString());
    EXPECT_EQ(q.AsDateTime(QStringLiteral("HATARIDO")).date(), e.vartHatarido);
    EXPECT_EQ(MegrendelesTetelSzam(), 0);
  }
}

// A copy of a settled web-shop order of last month starts afresh; with
// automatic reservation it reserves.
TEST_F(Megrendeles, CopyOfASettledOrderIsANewOpenOrderOfToday) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Automatikus foglalás megrendelésnél"), QStringLiteral("1")));
  const QDate mult = QDate::currentDate().addMonths(-1);
  // The source row has a value in each field that must not travel with a copy, and also a filing
  // reference, which must. Its lines are pairs of product and quantity: one of product 1 and three
  // of product 2.
  TaroltMegrendeles(10, {{"kelt", mult}, {"hatarido", mult.addDays(3)}, {"statusz", "E"}, {"elintezve", mult},
                         {"webshopbol", 1}, {"szamlakeszult", "SZ2024/1"}, {"netto", 100}, {"buildno", 4},
                         {"iktatoszam", "W-1"}},
                    {{1, 1}, {2, 3}});
  TMegrendeles m;
  // Only ForrasID is set and BizonylatID stays empty, which makes this a copy. Setting both to the
  // same id, as later tests do, opens the stored order for modification.
  m.ForrasID = 10;
  ASSERT_TRUE(MegrendelesBetoltese(m));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 11);
  EXPECT_EQ(q.AsDateTime(QStringLiteral("KELT")).date(), QDate::currentDate());
  EXPECT_TRUE(q.IsNull(QStringLiteral("HATARIDO")));
  for (const char* ures : {"STATUSZ", "ELINTEZVE", "WEBSHOPBOL", "SZAMLAKESZULT"})
    EXPECT_TRUE(q.IsNull(QLatin1String(ures))) << ures;
  EXPECT_EQ(q.AsFloat(QStringLiteral("NETTO")), 0);
  EXPECT_EQ(q.AsInteger(QStringLiteral("BUILDNO")), 0);
  // The source was stored without a reservation, so the "T" comes from the setting switched on
  // above and not from the copied row.
  EXPECT_EQ(q.AsString(QStringLiteral("FOGLALAS")), QStringLiteral("T"));
  EXPECT_EQ(q.AsString(QStringLiteral("IKTATOSZAM")), QStringLiteral("W-1"));
  // The working lines carry fejid 0 until the save gives them the order's number. A null fejid
  // would make the whole concatenation null, string_agg would skip the line, and the text would
  // come out shorter.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev || fejid, ',' order by id) from tempmegrendelestetel"))
                .toString(),
            QStringLiteral("Alma0,Körte0"));
}

// Orders made from quotes: the first quote's customer unless another quote
// has another one, the quote numbers in the note, equal lines merged.
TEST_F(Megrendeles, OrderFromQuotes) {
  for (const auto& [id, ugyfel, nev] : {std::tuple{12, 1, "Vevő Kft"}, std::tuple{13, 2, "Másik Bt"}}) {
    Sor(QStringLiteral("arajanlat"), {{"id", id}, {"ugyfelid", ugyfel}, {"ugyfelnev", QString::fromUtf8(nev)},
                                      {"kelt", QDate::currentDate()}, {"devizanem", "HUF"}, {"nyelvelso", 1},
                                      {"nyelvmasod", 1}});
    // Both quotes hold one Körte first and then 2 + id of Alma: 14 in quote 12 and 15 in quote 13.
    // Merging by product gives 29 Alma and 2 Körte.
    for (const auto& [termek, mennyiseg] : {std::pair{2, 1.0}, std::pair{1, 2.0 + id}})
      Sor(QStringLiteral("arajanlattetel"), {{"fejid", id}, {"termekid", termek}, {"termeknev", termek == 1 ? "Alma" : "Körte"},
                                             {"mee", "db"}, {"mennyiseg", mennyiseg}, {"egysegarnetto", 100},
                                             {"origegysegarnetto", 100}, {"netto", 100 * mennyiseg}, {"afakod", 1}});
  }
  // One way of naming the quotes, with the customer, note and lines expected from it. Customer 0
  // means that none could be chosen, either because the quotes disagree or because no quote was
  // accepted.
  struct Eset {
    QString lista;
    int ugyfel;
    QString megjegyzes;
    QString tetelek;
  };
  // With an empty list the single ForrasID 12 is used and its line order is kept, Körte before
  // Alma. In a list, an entry that is not a number is skipped, so "(12,x,13)" equals "(12,13)".
  // Text after the closing bracket discards the whole list, and ForrasID is then not used as a
  // substitute.
  const Eset esetek[] = {
      {QString(), 1, QStringLiteral("Ez a megrendelés a(z) 12. sorszámú árajánlat alapján készült."),
       QStringLiteral("Körte:1,Alma:14")},
      {QStringLiteral("(12,13)"), 0, QStringLiteral("Ez a megrendelés a(z) 12., 13. sorszámú árajánlatok alapján készült."),
       QStringLiteral("Alma:29,Körte:2")},
      {QStringLiteral("(12,x,13)"), 0,
       QStringLiteral("Ez a megrendelés a(z) 12., 13. sorszámú árajánlatok alapján készült."),
       QStringLiteral("Alma:29,Körte:2")},
      // Anything but ids is no quote: an empty new order.
      {QStringLiteral("(12,13); drop table ugyfel"), 0, QString(), QString()},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.lista.toStdString());
    TMegrendeles m;
    m.ForrasID = 12;
    m.ForrasTipus = QStringLiteral("ARAJANLAT");
    m.ForrasIDLista = e.lista;
    ASSERT_TRUE(MegrendelesBetoltese(m));
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), e.ugyfel);
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("MEGJEGYZES")).toString(), e.megjegyzes);
    // The query adds the warehouse to each line, so the expected text gets "/1" after each item:
    // "Alma:29,Körte:2" becomes "Alma:29/1,Körte:2/1". With no lines string_agg returns null,
    // which reads as an empty string.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev || ':' || mennyiseg || '/' || raktarid::text, ',' "
                                   "order by id) from tempmegrendelestetel"))
                  .toString(),
              e.tetelek.isEmpty() ? QString()
                                  : QString(e.tetelek).replace(QStringLiteral(","), QStringLiteral("/1,")) +
                                        QStringLiteral("/1"));
    // The quotes were stored without an address, so the town can only come from the record of
    // customer 1.
    if (e.ugyfel == 1)
      EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("SZLAVAROS")).toString(), QStringLiteral("Budapest"));
  }
  // Both customers are still there, so the text that followed the list was never run as SQL.
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from ugyfel")).toInt(), 2);
}

// Every refused check names its reason, keeps every entry and stores
// nothing.
TEST_F(Megrendeles, RefusedChecksKeepEveryEntry) {
  // Product 3 forbids discounts. Only the last case uses it, by moving the working line over to
  // this product.
  Sor(QStringLiteral("termek"), {{"id", 3}, {"megnevezes", "Akciós"}, {"mee", "db"}, {"afakod", 1},
                                 {"nincskedvezmeny", "T"}});
  // One check: elokeszites spoils an otherwise valid working order in a single point, uzenet is
  // the one message expected, and mezo is the field that has to receive the focus.
  struct Eset {
    const char* nev;
    std::function<void()> elokeszites;
    QString uzenet;
    TMegrendelesMezo mezo;
  };
  const QDate ma = QDate::currentDate();
  // Each case breaks one rule, so the message can be traced to it. A name made only of spaces and
  // line breaks counts as missing even though the customer id is still set. In the total case the
  // net amount 99999999999 plus a tax of 1 gives a gross of 100000000000, one digit longer than
  // the net. A payment or shipping method is refused when its code is not found, whether it is 77
  // or 0.
  const Eset esetek[] = {
      {"no customer", [] { Fej({{"UGYFELID", 0}}); }, QStringLiteral("Kérem, válasszon ki egy partnert!"),
       TMegrendelesMezo::UgyfelNev},
      {"blank name", [] { Fej({{"UGYFELNEV", " \r\n"}}); }, QStringLiteral("Kérem, válasszon ki egy partnert!"),
       TMegrendelesMezo::UgyfelNev},
      {"deadline before the date", [ma] { Fej({{"HATARIDO", ma.addDays(-1).startOfDay()}}); },
       QStringLiteral("A vállalási határidő nem lehet korábbi a megrendelés dátumánál!"), TMegrendelesMezo::Hatarido},
      {"settled and reserving", [ma] { Fej({{"ELINTEZVE", ma.startOfDay()}, {"FOGLALAS", "T"}}); },
       QStringLiteral("Elintézett állapotú rendelés esetén nem lehet bekapcsolva a készletfoglalás!"),
       TMegrendelesMezo::Foglalas},
      {"no lines", [this] { Sql(MainConnection, QStringLiteral("delete from tempmegrendelestetel")); },
       QStringLiteral("Kérem, rögzítsen legalább egy tételt a megrendeléshez!"), TMegrendelesMezo::Tetelek},
      {"total too large", [this] { Sql(MainConnection, QStringLiteral("update tempmegrendelestetel set netto = 99999999999, afa = 1")); },
       QStringLiteral("A bruttó végösszeg túl nagy!"), TMegrendelesMezo::Tetelek},
      {"payment method gone", [] { Fej({{"FIZMODKOD", 77}}); }, QStringLiteral("Kérem, adja meg a fizetési módot!"),
       TMegrendelesMezo::Fizmod},
      {"shipping method gone", [] { Fej({{"SZALLMODKOD", 0}}); }, QStringLiteral("Kérem, adja meg a szállítási módot!"),
       TMegrendelesMezo::Szallmod},
      {"discount on a product that forbids it",
       [this] { Sql(MainConnection, QStringLiteral("update tempmegrendelestetel set termekid = 3, kedvezmeny = 10")); },
       QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel adatlapján!"),
       TMegrendelesMezo::Tetelek},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    TMegrendeles m = UjMegrendeles();
    // The coupon code has no part in the checks. It is a marker that shows whether the working
    // header survives a refusal.
    MegrendelesFejIras(QStringLiteral("KUPONKOD"), QStringLiteral("KUPON"));
    e.elokeszites();
    // The lines are counted after the preparation, because the "no lines" case deletes them itself
    // and must then still have none.
    const int sorok = MegrendelesTetelSzam();
    EXPECT_FALSE(Mentes(m));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(m.MentettID, 0);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles")).toInt(), 0);
    EXPECT_EQ(MegrendelesTetelSzam(), sorok);
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("KUPONKOD")).toString(), QStringLiteral("KUPON"));
  }
}

// The save: totals to the currency's decimals, the amount payable (cash
// rounding for forint cash payment), the user, texts cleaned, lines in
// their order under the new number.
TEST_F(Megrendeles, SaveStoresTotalsPayableAndUser) {
  // One save: payment method, currency and unit price go in; gross, amount payable and stored user
  // name come out.
  struct Eset {
    int fizmod;
    QString devizanem;
    double ar;
    double brutto, fizetendo;
    int felhasznalo;
    QVariant nev;
  };
  // Two pieces at 394.9 are 789.8 net, and the stored gross is 1003. Method 2 in forint rounds the
  // payable amount to the nearest 5, giving 1005, while method 1 leaves 1003. In euro 2 x 3.95
  // gives 10.03, and method 2 does not round it. User 1 is stored without a name and user 2 with
  // the login name.
  const Eset esetek[] = {
      {2, QStringLiteral("HUF"), 394.9, 1003, 1005, 1, QVariant()},
      {1, QStringLiteral("HUF"), 394.9, 1003, 1003, 2, QStringLiteral("kovacs")},
      {2, QStringLiteral("EUR"), 3.95, 10.03, 10.03, 2, QStringLiteral("kovacs")},
  };
  int vartId = 1;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.fizetendo);
    Foablak().FelhasznaloID = e.felhasznalo;
    Foablak().FelhasznaloLoginNev = QStringLiteral("kovacs");
    TMegrendeles m = UjMegrendeles(2, e.ar);
    // The second line has no quantity and no price, so it leaves the totals alone and serves only
    // to check the order of the stored lines.
    MunkaTetel(2, 0, 0);
    // The reference contains the running number so that it differs in each pass; a repeated one
    // would raise the question about another order's reference. The outer spaces are trimmed and
    // the carriage return and the line feed each become one space, so " W-\r\n1 " is stored as "W-
    // 1".
    Fej({{"FIZMODKOD", e.fizmod}, {"DEVIZANEM", e.devizanem}, {"IKTATOSZAM", QStringLiteral(" W-\r\n%1 ").arg(vartId)}});
    ASSERT_TRUE(Mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m.MentettID, vartId++);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from megrendeles where id = ?"), {m.MentettID});
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("BRUTTO")), e.brutto);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("FIZETENDO")), e.fizetendo);
    EXPECT_EQ(q.Ertek(QStringLiteral("FELHASZNALONEV")).toString(), e.nev.toString());
    // The text comparison above cannot tell null from an empty string, so the null is checked
    // separately.
    EXPECT_EQ(q.IsNull(QStringLiteral("FELHASZNALONEV")), e.nev.isNull());
    EXPECT_EQ(q.AsString(QStringLiteral("IKTATOSZAM")), QStringLiteral("W-  %1").arg(m.MentettID));
    EXPECT_TRUE(q.IsNull(QStringLiteral("STATUSZ")));
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev, ',' order by id) from megrendelestetel where fejid = ?"),
                    {m.MentettID})
                  .toString(),
              QStringLiteral("Alma,Körte"));
    // A saved order saves nothing again.
    EXPECT_TRUE(Mentes(m));
    // vartId has already moved on, so vartId - 1 is the number of orders saved so far. The second
    // save reports success but must not add a row.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles")).toInt(), vartId - 1);
  }
}

// The status follows the settled date; issued and settled orders never
// reserve, and an issued order may not be set to reserve.
TEST_F(Megrendeles, StatusFollowsTheSettledDate) {
  const QDate ma = QDate::currentDate();
  // betoltott is the stored status, elintezve and foglalas are what the user sets before saving,
  // and the rest is the expected result. An empty uzenet means that the save must succeed.
  struct Eset {
    const char* nev;
    QVariant betoltott;
    QVariant elintezve;  // set before saving
    QVariant foglalas;
    QString statusz;
    QVariant vartFoglalas;
    QString uzenet;
  };
  // These nulls carry a type, so the working columns are cleared with a null date or a null text
  // and not with an untyped value.
  const QVariant nincsDatum(QMetaType::fromType<QDateTime>());
  const QVariant nincs(QMetaType::fromType<QString>());
  // Setting the date turns an empty status into "E", and clearing it turns "E" into "K". In the
  // second case the form still holds "T", but the order becomes issued during the save, so the
  // reservation is dropped silently. In the last case the order was issued from the start, and the
  // same "T" is refused with a message.
  const Eset esetek[] = {
      {"settled date set", nincs, ma.startOfDay(), nincs, QStringLiteral("E"), nincs, QString()},
      {"settled date cleared drops the reservation", QStringLiteral("E"), nincsDatum, QStringLiteral("T"),
       QStringLiteral("K"), nincs, QString()},
      {"in progress reserving", QStringLiteral("F"), nincsDatum, QStringLiteral("T"), QStringLiteral("F"),
       QStringLiteral("T"), QString()},
      {"issued reserving", QStringLiteral("K"), nincsDatum, QStringLiteral("T"), QStringLiteral("K"), nincs,
       QStringLiteral("Kiadva állapotú rendelés esetén nem lehet bekapcsolva a készletfoglalás!")},
  };
  // Enough stock for the reservations.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "Alma"},
                                   {"mee", "db"}, {"mennyiseg", 100}, {"keszletvaltozas", 100}, {"afakod", 1},
                                   {"datum", QDate(2024, 1, 1)}});
  int id = 0;
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    // Each order is stored with a reservation, so an empty value afterwards must have been written
    // by the save.
    QVariantMap fej{{"foglalas", "T"}};
    if (!e.betoltott.isNull())
      fej.insert(QStringLiteral("statusz"), e.betoltott);
    // A settled order has to carry its date as well, otherwise the second case would have nothing
    // to clear.
    if (e.betoltott == QStringLiteral("E"))
      fej.insert(QStringLiteral("elintezve"), ma);
    TaroltMegrendeles(++id, fej);
    TMegrendeles m;
    m.BizonylatID = m.ForrasID = id;
    ASSERT_TRUE(MegrendelesBetoltese(m));
    Fej({{"ELINTEZVE", e.elintezve}, {"FOGLALAS", e.foglalas}});
    EXPECT_EQ(Mentes(m), e.uzenet.isEmpty());
    // A stock shortage would add its own warning to this list. The 100 pieces stored above keep it
    // empty for the reserving order.
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select statusz, foglalas, buildno from megrendeles where id = ?"), {id});
    EXPECT_EQ(q.AsString(QStringLiteral("statusz")), e.statusz);
    // After a refusal the stored row must be as it was, so the reservation is still "T" and
    // BUILDNO is still 0. A successful save raises BUILDNO to 1.
    EXPECT_EQ(q.Ertek(QStringLiteral("foglalas")).toString(),
              e.uzenet.isEmpty() ? e.vartFoglalas.toString() : QStringLiteral("T"));
    EXPECT_EQ(q.AsInteger(QStringLiteral("buildno")), e.uzenet.isEmpty() ? 1 : 0);
  }
}

// A filing reference of another order is asked about once; "Nem" keeps
// the order unsaved, "Igen" saves it. The order's own reference is not
// asked about.
TEST_F(Megrendeles, FilingReferenceOfAnotherOrderIsAskedOnce) {
  TaroltMegrendeles(5, {{"iktatoszam", "WEB-1"}});
  const QString kerdes = QStringLiteral("A megadott iktatószám egy másik megrendeléshez tartozik!\rBiztos benne, hogy "
                                        "ezt az iktatószámot szeretné megadni ehhez a rendeléshez is?");
  for (const auto valasz : {QMessageBox::No, QMessageBox::Yes}) {
    Ui().torles();
    // The answer has to be queued before the save, which asks the question and goes on with this
    // reply.
    Ui().valaszok = {valasz};
    TMegrendeles m = UjMegrendeles();
    // The leading space must not hide the match: " WEB-1" is compared with the stored "WEB-1"
    // after trimming.
    Fej({{"IKTATOSZAM", " WEB-1"}});
    EXPECT_EQ(Mentes(m), valasz == QMessageBox::Yes);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{kerdes});
    // The question has to come before the transaction opens, otherwise locks would be held for as
    // long as the user thinks about the answer.
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    if (valasz == QMessageBox::No)
      EXPECT_EQ(fokusz.Mezo, TMegrendelesMezo::Iktatoszam);
  }
  Ui().torles();
  // The order saved with "Igen" now carries WEB-1 too. Opening order 5 therefore shows that an
  // unchanged reference raises no question even while another order holds the same one.
  TMegrendeles m;
  m.BizonylatID = m.ForrasID = 5;
  ASSERT_TRUE(MegrendelesBetoltese(m));
  EXPECT_TRUE(Mentes(m));
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// What another workstation changed or deleted meanwhile is refused inside
// the save, the entries kept.
TEST_F(Megrendeles, ChangesElsewhereAreRefusedAndTheDataKept) {
  // kozben is the statement run between loading and saving, in place of the other workstation's
  // work.
  struct Eset {
    const char* nev;
    QString kozben;
    QString uzenet;
  };
  const Eset esetek[] = {
      {"order changed", QStringLiteral("update megrendeles set buildno = buildno + 1"),
       QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította, így a mentés nem lehetséges!")},
      {"order deleted", QStringLiteral("delete from megrendeles"),
       QStringLiteral("Ezt a megrendelést egy másik felhasználó kitörölte, így a mentés nem lehetséges!")},
      {"customer deleted", QStringLiteral("delete from ugyfel where id = 1"),
       QStringLiteral("A kiválasztott vevőt egy másik felhasználó kitörölte!")},
      {"product deleted", QStringLiteral("delete from termek where id = 2"),
       QStringLiteral("A mentés nem lehetséges, mert a megrendelést érintő adatokat (pl. raktár, termék, áfakulcs) egy "
                      "másik felhasználó kitörölte!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The orders are cleared in each pass because number 8 is stored again, and the case before
    // may have changed or deleted it.
    Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel")});
    Ui().torles();
    TaroltMegrendeles(8, {{"buildno", 3}}, {{1, 1}, {2, 1}});
    TMegrendeles m;
    m.BizonylatID = m.ForrasID = 8;
    ASSERT_TRUE(MegrendelesBetoltese(m));
    Fej({{"KAPCSOLATTARTO", "Új kapcsolat"}});
    // The change must come after the loading. The working copy then still holds BUILDNO 3, and the
    // save can notice that the stored row is different or gone.
    Sql(MainConnection, e.kozben);
    EXPECT_FALSE(Mentes(m));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("KAPCSOLATTARTO")).toString(), QStringLiteral("Új kapcsolat"));
    // The working BUILDNO must stay 3 after a failed save. If it were already raised, a second
    // attempt would compare the wrong number with the stored one.
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("BUILDNO")).toInt(), 3);
    EXPECT_EQ(MegrendelesTetelSzam(), 2);
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendeles where kapcsolattarto = 'Új kapcsolat'")).toInt(), 0);
    // The cases delete shared base data, so the customer and the product are put back for the next
    // pass; otherwise a later case would fail for the wrong reason.
    if (Ertek(QStringLiteral("select count(*) from ugyfel where id = 1")).toInt() == 0)
      Sor(QStringLiteral("ugyfel"), {{"id", 1}, {"szlanev", "Vevő Kft"}});
    if (Ertek(QStringLiteral("select count(*) from termek where id = 2")).toInt() == 0)
      Sor(QStringLiteral("termek"), {{"id", 2}, {"megnevezes", "Körte"}, {"mee", "db"}, {"afakod", 1}});
  }
  // Unchanged, the modification keeps the row, raises its BUILDNO and
  // replaces the lines.
  Urites({QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel")});
  Ui().torles();
  TaroltMegrendeles(8, {{"buildno", 3}, {"szamlakeszult", "SZ/1"}}, {{1, 1}, {2, 1}});
  TMegrendeles m;
  m.BizonylatID = m.ForrasID = 8;
  ASSERT_TRUE(MegrendelesBetoltese(m));
  // One of the two loaded lines is removed before the save. A single stored line at the end shows
  // that the old lines were replaced and not merely added to.
  Sql(MainConnection, QStringLiteral("delete from tempmegrendelestetel where termekid = 2"));
  ASSERT_TRUE(Mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from megrendeles where id = 8")).toInt(), 4);
  // A modification keeps the invoice reference, whereas a copy starts without one.
  EXPECT_EQ(Ertek(QStringLiteral("select szamlakeszult from megrendeles where id = 8")).toString(), QStringLiteral("SZ/1"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from megrendelestetel where fejid = 8")).toInt(), 1);
}

// Two workstations saving new orders at once: the second waits for the
// first's numbering and takes the next number.
TEST_F(Megrendeles, NewOrdersOfTwoWorkstationsGetDifferentNumbers) {
  TaroltMegrendeles(20, {});
  TMegrendeles masik;
  TMegrendeles m = UjMegrendeles();
  TMentesProba elso, masodik;
  // The first function saves on the second connection k and holds its transaction, while the other
  // saves on the main connection. The result tells whether the main connection really had to wait;
  // without that the different numbers would prove little.
  const bool vart = MasikTartjaAmigVar(
      [&](const QString& k) {
        // The second connection needs its own working order, because the one made by UjMegrendeles
        // belongs to the main connection.
        MunkaMegrendeles(k);
        TMegrendelesFokusz masikFokusz;
        elso = KiallitasMentesProba(*MegrendelesMentesFajta(masik, masikFokusz), k);
      },
      [&] {
        const auto fajta = MegrendelesMentesFajta(m, fokusz);
        // The checks run before the save attempt, as in a normal save. A failed ASSERT leaves only
        // this function, and the missing number then shows up in the comparison below.
        ASSERT_TRUE(KiallitasAdatmentesElokeszites(*fajta));
        masodik = KiallitasMentesProba(*fajta);
      });
  EXPECT_TRUE(vart);
  EXPECT_EQ(elso.ID, 21);
  EXPECT_EQ(masodik.ID, 22);
  // Each order must have exactly one line. If both saves had used the same number, the lines would
  // have gathered under one order.
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(id::text || ':' || (select count(*) from megrendelestetel t where "
                                 "t.fejid = m.id), ',' order by id) from megrendeles m"))
                .toString(),
            QStringLiteral("20:1,21:1,22:1"));
}

// The partner's data: a full copy takes addresses, contacts and a set
// payment method; a web-shop order of an unidentified buyer keeps its own
// and only fills empty tax numbers.
TEST_F(Megrendeles, CustomerDataCopiedFullyOrNameOnly) {
  TMegrendeles m = UjMegrendeles();
  // The buyer is unidentified, with an own town and phone, an empty tax number and a filled EU tax
  // number. That lets one call show both what is filled in and what is left alone.
  Fej({{"UGYFELID", 0}, {"UGYFELNEV", "Webes Vevő"}, {"SZLAVAROS", "Győr"}, {"TELEFON", "06 1"}, {"ADOSZAM", ""},
       {"EUADOSZAM", "ATU1"}, {"FIZMODKOD", 1}});
  // With true only the id, the name and the empty tax number are taken from customer 1. ATU1 stays
  // because the field was not empty, and payment method 1 stays although this customer's own
  // method is 2, as the last full copy shows.
  ASSERT_TRUE(MegrendelesUgyfelAdatokBeallitasa(1, true));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("UGYFELID")), 1);
  EXPECT_EQ(q.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(q.AsString(QStringLiteral("SZLAVAROS")), QStringLiteral("Győr"));
  EXPECT_EQ(q.AsString(QStringLiteral("TELEFON")), QStringLiteral("06 1"));
  EXPECT_EQ(q.AsString(QStringLiteral("ADOSZAM")), QStringLiteral("12345678-2-41"));
  EXPECT_EQ(q.AsString(QStringLiteral("EUADOSZAM")), QStringLiteral("ATU1"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("FIZMODKOD")), 1);
  // A full copy also overwrites with empty values, so the buyer's phone disappears. The payment
  // method is the exception: customer 2 has none set, and the order keeps 1.
  ASSERT_TRUE(MegrendelesUgyfelAdatokBeallitasa(2, false));
  q.Open(QStringLiteral("select * from tempmegrendeles"));
  EXPECT_EQ(q.AsString(QStringLiteral("SZLAVAROS")), QStringLiteral("Wien"));
  EXPECT_TRUE(q.AsString(QStringLiteral("TELEFON")).isEmpty());
  EXPECT_EQ(q.AsInteger(QStringLiteral("FIZMODKOD")), 1);
  ASSERT_TRUE(MegrendelesUgyfelAdatokBeallitasa(1, false));
  EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("FIZMODKOD")).toInt(), 2);
  // Id 0 belongs to no customer, and the call reports this by returning false.
  EXPECT_FALSE(MegrendelesUgyfelAdatokBeallitasa(0, false));
}

// The address texts leave out the default country and a delivery name
// equal to the customer's.
TEST_F(Megrendeles, AddressTexts) {
  UjMegrendeles(0);
  EXPECT_EQ(MegrendelesSzamlazasiCim(),
            QStringLiteral("1111 Budapest, Fő utca 1., Adószám: 12345678-2-41, EU adószám: HU12345678"));
  EXPECT_EQ(MegrendelesSzallitasiCim(), QStringLiteral("Vevő Kft Raktár, 2000 Szentendre, Duna korzó 5."));
  // The delivery name now equals the customer's and is left out. A foreign country appears in
  // brackets after the town, and empty tax numbers take their labels with them.
  Fej({{"POSNEV", "Vevő Kft"}, {"POSORSZAG", "Ausztria"}, {"SZLAORSZAG", "Ausztria"}, {"ADOSZAM", ""}, {"EUADOSZAM", ""}});
  EXPECT_EQ(MegrendelesSzamlazasiCim(), QStringLiteral("1111 Budapest (Ausztria), Fő utca 1."));
  EXPECT_EQ(MegrendelesSzallitasiCim(), QStringLiteral("2000 Szentendre (Ausztria), Duna korzó 5."));
  // Empty parts must leave no stray commas: with no billing data the text is empty, and without a
  // street the delivery address ends after the country.
  Fej({{"SZLAIRSZ", ""}, {"SZLAVAROS", ""}, {"SZLAORSZAG", ""}, {"SZLACIM", ""}, {"POSCIM", ""}});
  EXPECT_EQ(MegrendelesSzamlazasiCim(), QString());
  EXPECT_EQ(MegrendelesSzallitasiCim(), QStringLiteral("2000 Szentendre (Ausztria)"));
}

// With "EU adomentes eszleles" a new empty order is offered the currency
// of the customer's latest document; a copy never.
TEST_F(Megrendeles, CurrencyOfTheLatestDocumentIsOffered) {
  // The invoice is from yesterday and the order below is five days old, so the invoice is the
  // latest document and its EUR is the one to offer.
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "SZ/1"}, {"ugyfelid", 1}, {"kelt", QDate::currentDate().addDays(-1)},
                                 {"devizanem", "EUR"}, {"nyelvelso", 1}, {"nyelvmasod", 1}});
  TaroltMegrendeles(3, {{"kelt", QDate::currentDate().addDays(-5)}});
  TMegrendeles uj;
  TMegrendeles masolat;
  masolat.ForrasID = 3;
  // The setting is not switched on yet, so nothing is offered even though the customer has a euro
  // invoice.
  EXPECT_TRUE(MegrendelesDevizaFelajanlas(uj, 1).isEmpty());
  ASSERT_TRUE(BeallitasIr(QStringLiteral("EU adomentes eszleles"), QStringLiteral("1")));
  UjMegrendeles(0);
  EXPECT_EQ(MegrendelesDevizaFelajanlas(uj, 1), QStringLiteral("EUR"));
  EXPECT_TRUE(MegrendelesDevizaFelajanlas(masolat, 1).isEmpty());
  // Customer 2 has no document in this test, so there is no currency to offer.
  EXPECT_TRUE(MegrendelesDevizaFelajanlas(uj, 2).isEmpty());
}

// A currency change without lines asks no rate; with lines the rate
// dialog's factor converts them; a cancelled dialog or a rate of 0 keeps
// the lines and the currency.
TEST_F(Megrendeles, CurrencyChangeConvertsTheLines) {
  UjMegrendeles(0);
  EXPECT_TRUE(MegrendelesDevizaValtas(QStringLiteral("HUF"), QStringLiteral("EUR")));
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  // The decimal setting has to change together with the currency. A new forint order starts with
  // "2000", and the change to euro makes it "2222".
  EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("TIZEDESBEALLITASOK")).toString(), QStringLiteral("2222"));
  EXPECT_TRUE(MegrendelesDevizaValtas(QStringLiteral("EUR"), QStringLiteral("HUF")));
  // Two pieces at 400 give a net of 800, the value that a failed change must leave untouched.
  MunkaTetel(1, 2, 400);
  // -1 stands for a cancelled dialog and 0 for one accepted without a usable rate. The successful
  // 400 comes last because it alone changes the working order; the other two need it still in
  // forint.
  for (const double arfolyam : {-1.0, 0.0, 400.0}) {
    SCOPED_TRACE(arfolyam);
    // The handler is registered under the dialog's class name and runs in place of the user, so
    // the cast below relies on that name. It sets the rate, runs the accept action and returns the
    // dialog's own result.
    Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [arfolyam](QDialog* d) {
      if (arfolyam < 0)
        return int(QDialog::Rejected);
      auto* a = static_cast<TArfolyammegadForm*>(d);
      a->EditArfolyam1->setValue(arfolyam);
      a->RendbenActExecute();
      return a->result();
    };
    EXPECT_EQ(MegrendelesDevizaValtas(QStringLiteral("HUF"), QStringLiteral("EUR")), arfolyam > 0);
    EXPECT_EQ(MegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(),
              arfolyam > 0 ? QStringLiteral("EUR") : QStringLiteral("HUF"));
    // At a rate of 400 the net 800 forint becomes 800 / 400 = 2 euro.
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select netto from tempmegrendelestetel")).toDouble(), arfolyam > 0 ? 2 : 800);
  }
}

// A modified web-shop order must be identified: its customer and every line's
// product.
TEST_F(Megrendeles, UnidentifiedWebShopOrderIsNamed) {
  // Product 0 marks a line that has not been identified. Two of the three lines have it, which is
  // the 2 in the expected message.
  TaroltMegrendeles(30, {{"ugyfelid", 0}, {"ugyfelnev", "Webes Vevő"}, {"webshopbol", 1}}, {{1, 1}, {0, 2}, {0, 3}});
  TMegrendeles m;
  m.BizonylatID = m.ForrasID = 30;
  ASSERT_TRUE(MegrendelesBetoltese(m));
  EXPECT_FALSE(Mentes(m));
  // Both problems are reported in one attempt, the customer first, and the focus goes to the
  // customer as well. The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(Ui().szovegek(),
            (QStringList{QStringLiteral("A vevő pontos beazonosításához kézi beavatkozás szükséges!\rHasználja a Keresés "
                                        "és/vagy az Új vevő felvitele funkciót!"),
                         QStringLiteral("A megrendelés 2 azonosítatlan tételt tartalmaz!\rKattintson duplán a termékre, "
                                        "majd használja a Keresés és/vagy az Új termék felvitele funkciót!")}));
  EXPECT_EQ(fokusz.Mezo, TMegrendelesMezo::UgyfelNev);
}

// A reserving order whose reservations the stock will not cover is saved
// with a warning that names the products.
TEST_F(Megrendeles, ReservationBeyondTheStockIsWarnedAfterTheSave) {
  // Only 2 Alma are in stock and no Körte at all. The order reserves 5 and 1, so both products
  // fall short and both must be named.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "Alma"},
                                   {"mee", "db"}, {"mennyiseg", 2}, {"keszletvaltozas", 2}, {"afakod", 1},
                                   {"datum", QDate(2024, 1, 1)}});
  TMegrendeles m = UjMegrendeles(5);
  MunkaTetel(2, 1, 100);
  Fej({{"FOGLALAS", "T"}});
  // A shortage does not block the save: it succeeds, a single message lists the products, and the
  // reservation stays on the stored order.
  ASSERT_TRUE(Mentes(m));
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A készletfoglalás alapján az alábbi termékek készlete nem lesz elegendő:\r\rAlma\rKörte")});
  EXPECT_EQ(Ertek(QStringLiteral("select foglalas from megrendeles")).toString(), QStringLiteral("T"));
}
