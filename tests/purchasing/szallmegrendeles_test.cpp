// Supplier orders: loading, the checks and the save, the sources and the
// price refill.
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "tests/purchasing/szallmegrendelesteszt.h"

namespace {

// Each scenario drives an order through the work tables: a load fills tempszmegrendeles and
// tempszmegrendelestetel, header and line writes change them there, and a save carries them into
// szmegrendeles and szmegrendelestetel. The TSzallMegrendeles value names the source before the
// load and carries results such as MentettID after the save, while a refusal is a false result
// plus texts collected in Ui(). The work tables must be filled, by a load or by hand, before a
// line is added or a save is tried. The price refill works on the same tables without saving.
const QDate kMa = QDate::currentDate();

}  // namespace

using SzallMegrendeles = SzallMegrendelesTeszt;

// The dates of the header: the sent date follows the order date when only
// the arrival is set, and no date may come before the one it follows.
TEST_F(SzallMegrendeles, DatesAreCheckedAndAnArrivalAloneDatesTheSending) {
  // An invalid QDate means that the field is not set. An empty uzenet means that the save must
  // succeed, and only then is mentettFeladva compared.
  struct Eset {
    QDate vallalas, feladva, beerkezett;
    QString uzenet;
    QDate mentettFeladva;
  };
  // With today as the order date, an arrival on day 2 alone stores today as the sent date, not day
  // 2. Sending on day -1 precedes the order, sending on day 3 passes the arrival on day 2, and a
  // promise for day -1 precedes the order, so these are refused. A promise for day 5 with sending
  // on day 1 is accepted, and day 1 is stored as given.
  const Eset esetek[] = {
      {{}, {}, kMa.addDays(2), {}, kMa},
      {{}, kMa.addDays(-1), {}, QStringLiteral("A feladás napja nem lehet a megrendelés napja előtt!"), {}},
      {{}, kMa.addDays(3), kMa.addDays(2), QStringLiteral("A beérkezés napja nem lehet a feladás napja előtt!"), {}},
      {kMa.addDays(-1), {}, {}, QStringLiteral("A vállalási határidő napja nem lehet a megrendelés napja előtt!"), {}},
      {kMa.addDays(5), kMa.addDays(1), {}, {}, kMa.addDays(1)},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    // Clears the texts of the previous case, because the whole list is compared below.
    Ui().torles();
    TSzallMegrendeles m;
    Betoltes(m);
    ASSERT_TRUE(SzallMegrendelesSzallitoBeallitasa(szallito));
    MunkaTetel(alma, 2, 100);
    // An unset date becomes a null QVariant that still has the QDateTime type, so the field is
    // emptied; a set date becomes the start of that day.
    const auto datum = [](const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>()); };
    SzallMegrendelesFejIras(QStringLiteral("VALLHATARIDO"), datum(e.vallalas));
    SzallMegrendelesFejIras(QStringLiteral("FELADVA"), datum(e.feladva));
    SzallMegrendelesFejIras(QStringLiteral("BEERKEZETT"), datum(e.beerkezett));
    TSzallMegrendelesFokusz f;
    EXPECT_EQ(SzallMegrendelesMentes(m, f), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    if (e.uzenet.isEmpty()) {
      // Read from the database because the sent date is filled in on the way there: in the first
      // case the test itself wrote null.
      EXPECT_EQ(Ertek(QStringLiteral("select feladva from szmegrendeles where id = ?"), {m.MentettID}).toDate(),
                e.mentettFeladva);
      // In the last case both sides are null dates, which compare equal.
      EXPECT_EQ(m.BeerkezettDatum, e.beerkezett);
    }
  }
}

// A copy keeps the promised date, supplier and comment, loses the sent and
// arrival dates and totals, and gets today and a new number; a copy of an
// order deleted meanwhile is an empty new order.
TEST_F(SzallMegrendeles, ACopyKeepsThePromiseAndGetsTodayAndANewNumber) {
  // The four values of a line are product, quantity, unit price and discount percent.
  const int id = Rendeles(kMa.addDays(-20), QStringLiteral("HUF"), {{alma, 3, 100, 0}});
  // Fills the fields that a copy must drop as well as those it must keep, so an empty field after
  // the load proves a reset.
  Sql(MainConnection, QStringLiteral("update szmegrendeles set vallhatarido = kelt + interval '5 days', feladva = kelt, "
                                     "beerkezett = kelt, megjegyzes = 'Sürgős', netto = 300 where id = %1")
                          .arg(id));
  TSzallMegrendeles m;
  // ForrasID alone asks for a copy; a modification sets BizonylatID to the same id as well.
  m.ForrasID = id;
  Betoltes(m);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("ID")).toInt(), id + 1);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("KELT")).toDate(), kMa);
  // Day -20 plus 5 is day -15. The promise is carried over although it lies before the new order
  // date, which the save would refuse.
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("VALLHATARIDO")).toDate(), kMa.addDays(-15));
  EXPECT_TRUE(SzallMegrendelesFejErtek(QStringLiteral("FELADVA")).isNull());
  EXPECT_TRUE(SzallMegrendelesFejErtek(QStringLiteral("BEERKEZETT")).isNull());
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("NETTO")).toDouble(), 0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("MEGJEGYZES")).toString(), QStringLiteral("Sürgős"));
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), szallito);
  EXPECT_EQ(SzallMegrendelesTetelSzam(), 1);

  TSzallMegrendeles torolt;
  // No order has this id here. The load sets ForrasID back to 0 to show that there was no source,
  // yet the empty header still gets a payment method.
  torolt.ForrasID = 99;
  Betoltes(torolt);
  EXPECT_EQ(torolt.ForrasID, 0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("FIZMODKOD")).toInt(), atutalas);
}

// The amount payable: a forint cash order's ends in 0 or 5, a euro order's is
// the gross total.
TEST_F(SzallMegrendeles, PayableIsCashRoundedOnlyForForintCash) {
  struct Eset {
    QString devizanem;
    int fizmod;
    double ar, fizetendo;
  };
  // At 27 percent VAT 101 gives 128.27, so 130 in forint cash and 128 by transfer. 10.11 euro
  // gives 12.8397, so 12.84 even in cash.
  const Eset esetek[] = {{QStringLiteral("HUF"), keszpenz, 101, 130},
                         {QStringLiteral("HUF"), atutalas, 101, 128},
                         {QStringLiteral("EUR"), keszpenz, 10.11, 12.84}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.devizanem.toStdString());
    TSzallMegrendeles m;
    Betoltes(m);
    ASSERT_TRUE(SzallMegrendelesSzallitoBeallitasa(szallito));
    // Currency and payment method are written after the supplier, so the case's own values are the
    // last ones set.
    SzallMegrendelesDevizaBeallitasa(e.devizanem);
    SzallMegrendelesFejIras(QStringLiteral("FIZMODKOD"), e.fizmod);
    MunkaTetel(alma, 1, e.ar);
    TSzallMegrendelesFokusz f;
    // A refused save leaves no order to read, so the test stops here and prints the texts that
    // explain why.
    ASSERT_TRUE(SzallMegrendelesMentes(m, f)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select fizetendo from szmegrendeles where id = ?"), {m.MentettID}).toDouble(),
                     e.fizetendo);
  }
}

// A modification of an order changed elsewhere meanwhile is refused; a
// modification otherwise replaces the lines and raises BUILDNO.
TEST_F(SzallMegrendeles, AnOrderChangedElsewhereIsNotOverwritten) {
  const int id = UjRendeles({{alma, 2, 100}});
  ASSERT_GT(id, 0);
  // The refused round comes first, so the second also shows that a fresh load picks up the raised
  // buildno and can then be saved.
  for (bool masikModositotta : {true, false}) {
    Ui().torles();
    TSzallMegrendeles m;
    m.BizonylatID = m.ForrasID = id;
    Betoltes(m);
    MunkaTetel(korte, 1, 50);
    // The raise comes after the load, so the loaded buildno is one behind the stored one when the
    // save runs.
    if (masikModositotta)
      Sql(MainConnection, QStringLiteral("update szmegrendeles set buildno = buildno + 1 where id = %1").arg(id));
    TSzallMegrendelesFokusz f;
    EXPECT_EQ(SzallMegrendelesMentes(m, f), !masikModositotta);
    EXPECT_EQ(Ui().szovegek(),
              masikModositotta ? QStringList{QStringLiteral("Ezt a megrendelést egy másik felhasználó módosította, így "
                                                            "a mentés nem lehetséges!")}
                               : QStringList());
  }
  // The stored alma line and the added korte line make 2. A line left by the refused save, or
  // appending instead of replacing, would give more.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from szmegrendelestetel where fejid = ?"), {id}), 2);
  // One raise comes from the simulated other user and one from the accepted save; the refused save
  // adds none.
  EXPECT_EQ(Darab(QStringLiteral("select buildno from szmegrendeles where id = ?"), {id}), 2);
}

// Two workstations saving new orders at once get different numbers.
TEST_F(SzallMegrendeles, TwoNewOrdersSavedAtOnceGetDifferentIds) {
  // Builds a minimal order in the work tables of connection k. PostgreSQL temporary tables belong
  // to one session, so each workstation needs its own pair under the same names. The header has id
  // 0 because the save gives the number.
  const auto munkaPeldany = [this](const QString& k, int termek) {
    Lekerdezes q(k);
    // The pg_temp prefix limits the drop to this session's temporary tables.
    for (const char* tabla : {"tempszmegrendeles", "tempszmegrendelestetel"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(tabla));
    q.ExecSQL(QStringLiteral("create temp table tempszmegrendeles (like szmegrendeles including defaults)"));
    // Including identity lets the lines number themselves; without it the copied id column would
    // have no generator.
    q.ExecSQL(QStringLiteral("create temp table tempszmegrendelestetel (like szmegrendelestetel including defaults "
                             "including identity)"));
    q.ExecSQL(QStringLiteral("insert into tempszmegrendeles (id, ugyfelid, fizmodkod, szallmodkod, kelt, "
                             "tizedesbeallitasok, devizanem) values (0, ?, 1, 1, ?, '2000', 'HUF')"),
              {szallito, kMa.startOfDay()});
    MunkaTetel(termek, 1, 10, k);
  };
  munkaPeldany(MainConnection, alma);
  TMentesProba elso, masodik;
  // The first callback must pass k on to its calls, since its order lives on that connection. The
  // second saves the order prepared above on the main one.
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        munkaPeldany(k, korte);
        TSzallMegrendeles m;
        TSzallMegrendelesFokusz f;
        elso = KiallitasMentesProba(*SzallMegrendelesMentesFajta(m, f), k);
      },
      [&] {
        TSzallMegrendeles m;
        TSzallMegrendelesFokusz f;
        masodik = KiallitasMentesProba(*SzallMegrendelesMentesFajta(m, f));
      }));
  // Both must be positive, since a failed save beside a good one could also give different ids.
  EXPECT_GT(elso.ID, 0);
  EXPECT_GT(masodik.ID, 0);
  EXPECT_NE(elso.ID, masodik.ID);
  EXPECT_EQ(Darab(QStringLiteral("select count(distinct fejid) from szmegrendelestetel")), 2);
}

// ---- sources ----

class SzallMegrendelesForras : public SzallMegrendelesTeszt {
 protected:
  // Stores a customer order directly with SQL. A line holds product, quantity and comment; its
  // name is looked up in termek, so an unknown product would add no line. The price of 50 gives
  // the later check for zero prices something to differ from.
  int Megrendeles(const QString& iktatoszam, const QString& megjegyzes,
                  const QList<std::tuple<int, double, QString>>& tetelek) {
    Lekerdezes q(MainConnection);
    // max(id) over an empty table yields null, which coalesce turns into 0, so the first order
    // gets id 1.
    q.Open(QStringLiteral("insert into megrendeles (id, ugyfelid, ugyfelnev, fizmodkod, szallmodkod, kelt, "
                          "tizedesbeallitasok, devizanem, iktatoszam, megjegyzes) select coalesce(max(id), 0) + 1, 0, "
                          "'Vevő', 1, 1, ?, '2000', 'HUF', ?, ? from megrendeles returning id"),
           {kMa.startOfDay(), iktatoszam, megjegyzes});
    const int id = q.AsInteger(QStringLiteral("id"));
    for (const auto& [termek, mennyiseg, megj] : tetelek)
      q.ExecSQL(QStringLiteral("insert into megrendelestetel (fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                               "egysegarnetto, netto, afakod, megjegyzes) select ?, 1, id, megnevezes, 'db', ?, 50, "
                               "50, 1, ? from termek where id = ?"),
                {id, mennyiseg, megj, termek});
    return id;
  }
  // Sorting by name and falling quantity makes the result independent of the order in which merged
  // lines were inserted.
  static QList<std::pair<QString, double>> Sorok() {
    QList<std::pair<QString, double>> l;
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select termeknev, mennyiseg from tempszmegrendelestetel order by termeknev, mennyiseg "
                               "desc"));
         !q.Eof(); q.Next())
      l.append({q.AsString(QStringLiteral("termeknev")), q.AsFloat(QStringLiteral("mennyiseg"))});
    return l;
  }
};

// Lines of non-stock products are left out; lines of one product merge when
// their comments differ only in letter case, and stay apart otherwise; the
// order starts without a supplier, with zero prices and the reference.
TEST_F(SzallMegrendelesForras, CustomerOrdersGiveTheirStockLinesMerged) {
  // An order with only a service line is still a found source: no line comes over, but the
  // reference does, naming the id until the setting below is changed.
  const int csakSzolgaltatas = Megrendeles(QString(), QString(), {{szolgaltatas, 1, QString()}});
  TSzallMegrendeles m;
  m.ForrasTipus = SzallMegrendelesForrasMegrendeles;
  m.ForrasID = csakSzolgaltatas;
  Betoltes(m);
  EXPECT_EQ(SzallMegrendelesTetelSzam(), 0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("MEGJEGYZES")).toString(),
            QStringLiteral("Vevői megrendelés száma: %1").arg(csakSzolgaltatas));

  const int a = Megrendeles(QStringLiteral("W-1"), QStringLiteral("Hétfőre"),
                            {{alma, 2, QStringLiteral("piros")}, {szolgaltatas, 1, QString()}});
  const int b = Megrendeles(QString(), QStringLiteral("HÉTFŐRE"),
                            {{alma, 3, QStringLiteral("PIROS ")}, {alma, 4, QStringLiteral("zöld")}, {korte, 1, QString()}});
  // From here the reference uses filing numbers. Order b has none, so only W-1 appears.
  Beallitas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("IKTATOSZAM"));
  // Takes over the orders' comments; the two differ only in letter case, so the text appears once.
  Beallitas(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("1"));
  m = TSzallMegrendeles();
  m.ForrasTipus = SzallMegrendelesForrasMegrendeles;
  m.ForrasID = a;
  // Several orders are listed in the form of an SQL in list, such as (2,3), while ForrasID holds
  // the first.
  m.ForrasIDLista = QStringLiteral("(%1,%2)").arg(a).arg(b);
  Betoltes(m);
  // The 2 with "piros" and the 3 with "PIROS " make 5, so a trailing space does not keep lines
  // apart either; "zöld" stays at 4.
  EXPECT_EQ(Sorok(), (QList<std::pair<QString, double>>{{QStringLiteral("Alma"), 5}, {QStringLiteral("Alma"), 4},
                                                         {QStringLiteral("Körte"), 1}}));
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from tempszmegrendelestetel where netto <> 0 or arkategid <> 1 or "
                                 "fejid <> 0")),
            0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), 0);
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("MEGJEGYZES")).toString(),
            QStringLiteral("Vevői megrendelés száma: W-1\r\n\r\nMegjegyzés:\r\nHétfőre"));
}

// The refill takes each product's newest line of the supplier in the order's
// currency; its discount only for at least the earlier quantity.
TEST_F(SzallMegrendelesForras, RefillTakesTheNewestSameCurrencyPrice) {
  // Alma's newest forint price is 100 from day -10, as the later euro order is in another
  // currency. Körte occurs only in the oldest order, so the search must go product by product.
  Rendeles(kMa.addDays(-30), QStringLiteral("HUF"), {{alma, 10, 80, 10}, {korte, 1, 40, 0}});
  Rendeles(kMa.addDays(-10), QStringLiteral("HUF"), {{alma, 10, 100, 10}});
  Rendeles(kMa.addDays(-5), QStringLiteral("EUR"), {{alma, 10, 1, 0}});
  TSzallMegrendeles m;
  Betoltes(m);
  ASSERT_TRUE(SzallMegrendelesSzallitoBeallitasa(szallito));
  SzallMegrendelesDevizaBeallitasa(QStringLiteral("HUF"));
  // 12 pieces reach the earlier 10 and get the 10 percent discount, 3 do not. The returned line
  // ids find the rows again below.
  const int sok = MunkaTetel(alma, 12, 0);
  const int keves = MunkaTetel(alma, 3, 0);
  const int korteSor = MunkaTetel(korte, 2, 0);
  // No earlier order has this product, so its own price of 7 must survive.
  const int nincsAra = MunkaTetel(szolgaltatas, 1, 7);
  TArfeltoltes a;
  a.DevizaMarad = true;
  ASSERT_TRUE(SzallMegrendelesArakFeltoltese(a));
  struct Vart {
    int sor;
    double kedvezmeny, orig, egysegar, netto, brutto;
  };
  // 12 × 90 is 1080 net and 1371.6 gross, rounded to 1372; 3 × 100 is 300 and 381; 2 × 40 is 80
  // and 101.6, rounded to 102. The line without an earlier price keeps 8.89, which rounding to
  // whole forints would make 9.
  for (const Vart& v : {Vart{sok, 10, 100, 90, 1080, 1372}, Vart{keves, 0, 100, 100, 300, 381},
                        Vart{korteSor, 0, 40, 40, 80, 102}, Vart{nincsAra, 0, 7, 7, 7, 8.89}}) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from tempszmegrendelestetel where id = ?"), {v.sor});
    SCOPED_TRACE(v.sor);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("kedvezmeny")), v.kedvezmeny);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("origegysegarnetto")), v.orig);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("egysegarnetto")), v.egysegar);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("netto")), v.netto);
    EXPECT_DOUBLE_EQ(q.AsFloat(QStringLiteral("brutto")), v.brutto);
  }
  // Without keeping the currency the supplier's latest one is taken.
  a.DevizaMarad = false;
  ASSERT_TRUE(SzallMegrendelesArakFeltoltese(a));
  // The order of day -5 is the newest, so the header turns to EUR and alma takes its price of 1.
  EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("EUR"));
  EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select egysegarnetto from tempszmegrendelestetel where id = ?"), {keves}).toDouble(),
                   1);
}

// The reorder list's modes: the current row with its supplier and currency,
// a supplier's rows, or every row; "TELJESLISTA|0" asks for the supplier
// before refilling.
TEST_F(SzallMegrendelesForras, ReorderListRowsByModeWord) {
  TUtanrendelesLista lista;
  lista.Sorok = {{alma, QStringLiteral("Alma"), QStringLiteral("ALMA"), {}, {}, QStringLiteral("db"), 1, 4.256, 2, szallito,
                  QStringLiteral("EUR")},
                 {korte, QStringLiteral("Körte"), QStringLiteral("KORTE"), {}, {}, QStringLiteral("db"), 1, 1, 0, 0, {}}};
  // A zero-based index into Sorok, so the current row is alma.
  lista.AktualisSor = 0;
  struct Eset {
    QString mod;
    int sorok;
    int ugyfel;
    QString devizanem;
  };
  // Only AKTSOR takes over the row's EUR. SZALLITOSORAI picks the rows whose supplier matches the
  // number after the bar, which leaves out korte with supplier 0. TELJESLISTA takes both rows. It
  // must stay last, because the refill after the loop needs its order without a supplier.
  const Eset esetek[] = {{QStringLiteral("AKTSOR"), 1, szallito, QStringLiteral("EUR")},
                         {QStringLiteral("SZALLITOSORAI|%1").arg(szallito), 1, szallito, QStringLiteral("HUF")},
                         {QStringLiteral("TELJESLISTA|0"), 2, 0, QStringLiteral("HUF")}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.mod.toStdString());
    TSzallMegrendeles m;
    m.ForrasTipus = SzallMegrendelesForrasUtanrendeles;
    m.ForrasIDLista = e.mod;
    m.Utanrendeles = lista;
    Betoltes(m);
    EXPECT_EQ(UtanrendelesTetelek(m), e.mod == QLatin1String("AKTSOR"));
    EXPECT_EQ(SzallMegrendelesTetelSzam(), e.sorok);
    EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt(), e.ugyfel);
    EXPECT_EQ(SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString(), e.devizanem);
    // Alma is the first line in each case, with 4.256 rounded to two decimals.
    EXPECT_DOUBLE_EQ(Ertek(QStringLiteral("select mennyiseg from tempszmegrendelestetel order by id limit 1")).toDouble(),
                     4.26);
    EXPECT_EQ(Darab(QStringLiteral("select raktarid from tempszmegrendelestetel order by id limit 1")), 2);
  }
  int kerdezve = 0;
  TArfeltoltes a;
  // Plays a user who cancels the choice: the refill must ask once and then give up with false.
  a.SzallitoValasztas = [&] {
    ++kerdezve;
    return false;
  };
  EXPECT_FALSE(SzallMegrendelesArakFeltoltese(a));
  EXPECT_EQ(kerdezve, 1);
}
