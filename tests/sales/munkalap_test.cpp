// Work sheets: loading, deadline, checks, status, stock, save, concurrency,
// print, and the window as the main window opens it.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "app/foparancsok.h"
#include "app/mainform.h"
#include "common/keszlet.h"
#include "platform/db/lekerdezes.h"
#include "sales/munkalap.h"
#include "sales/munkalapkiallit.h"
#include "sales/munkalapnyomt.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/sales/szallitolevelteszt.h"

namespace {

// Taken once, before the tests run, so the dates written to the tables and the dates expected back
// are offsets from the same day.
const QDate kMa = QDate::currentDate();

// Temporary tables belong to one database session, so a statement meant for another workstation's
// work tables has to name that connection; without one it reaches those of the main connection.
void munka(const QString& sql, const QVariantList& ertekek = {}, const QString& kapcsolat = MainConnection) {
  Lekerdezes(kapcsolat).ExecSQL(sql, ertekek);
}

// Reads the header in the work table tempmunkalap, not the stored row in munkalap. After a refused
// save the two can differ, and the tests use this to tell what the window still holds.
QVariant fej(const char* mezo) { return SzolgFejErtek(MunkalapFajta(), QString::fromLatin1(mezo)); }

}  // namespace

// A test edits a sheet without its window: betoltes or uj fills the work tables, munka and tetel
// change them by SQL as the fields would, and mentes runs the real save on them. The work tables
// are dropped before a stored sheet is opened again, so each editing starts from what the database
// holds.
class Munkalap : public SzallitolevelTeszt {
 protected:
  // Several tests count or read munkalap without a condition, so it has to start empty. The finish
  // panel is a hook shared by the whole program; clearing it here keeps a test from calling a
  // lambda whose captured locals ended with an earlier test.
  void SetUp() override {
    SzallitolevelTeszt::SetUp();
    Urites({QStringLiteral("munkalap"), QStringLiteral("gyartasbizonylat")});
    SzolgZaroPanel() = nullptr;
  }
  // CegTeszt's version is called by name, so no override in a class between the two would run. The
  // work tables are dropped before it.
  void TearDown() override {
    SzolgMunkaTablakTorlese(MunkalapFajta());
    CegTeszt::TearDown();
  }

  // The two ids choose the mode: 0 and 0 give a new sheet, the same id twice edits that sheet, and
  // 0 with a source id makes a copy of it. A failed load is reported but doesn't stop the test,
  // because an ASSERT can't be used in a function that returns a value.
  TSzolgBizonylat betoltes(int bizonylatId = 0, int forrasId = 0) {
    TSzolgBizonylat b(MunkalapFajta());
    b.BizonylatID = bizonylatId;
    b.ForrasID = forrasId;
    EXPECT_TRUE(SzolgBizonylatBetoltese(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    MunkalapBetoltesUtan(b);
    return b;
  }
  // A new sheet of the customer with its device and work, and lines
  // (product, quantity) at 100 from the main warehouse.
  TSzolgBizonylat uj(const QList<std::pair<int, double>>& tetelek = {}) {
    TSzolgBizonylat b = betoltes();
    EXPECT_TRUE(SzolgUgyfelAdatokBeallitasa(MunkalapFajta(), vevo, 0, false));
    // A blank device identifier is refused at saving, so it is filled here for every sheet that is
    // to be stored. Later tests look for these exact texts in copies, prints and the window.
    munka(QStringLiteral("update tempmunkalap set MUNKALEIRASA = 'Kijelzőcsere', ESZKOZAZONOSITO = 'SN-123456', "
                         "ESZKOZNEVE = 'Telefon', SZERELO = 'Szerelő Szabolcs'"));
    for (const auto& [termek, mennyiseg] : tetelek)
      tetel(termek, mennyiseg);
    return b;
  }
  // Writes straight to the work table, with the amounts already worked out at 27 percent: 5 pieces
  // at 100 give 500 net, 135 tax and 635 gross. A product id not in termek inserts no row at all.
  static int tetel(int termek, double mennyiseg, const QString& kapcsolat = MainConnection) {
    Lekerdezes q(kapcsolat);
    // The stock change goes in as 0 and the date isn't given, so the correct values found after a
    // save can only have come from the save itself.
    q.Open(QStringLiteral("insert into tempmunkalapbiztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                          "mennyiseg, egysegarnetto, egysegarbrutto, netto, afa, brutto, origegysegarnetto, afakod, "
                          "keszletvaltozas) select 'U', 0, 1, id, megnevezes, 'db', ?, 100, 127, ?, ?, ?, 100, 1, 0 "
                          "from termek where id = ? returning id"),
           {mennyiseg, mennyiseg * 100, mennyiseg * 27, mennyiseg * 127, termek});
    return q.AsInteger(QStringLiteral("id"));
  }
  // The field named by the save is copied to fokusz for the test to read afterwards. The counter
  // is checked after accepted and refused saves alike: a message waiting for its answer inside a
  // transaction would keep the locks for as long as the user takes.
  bool mentes(TSzolgBizonylat& b) {
    TSzolgFokusz f;
    const bool rendben = MunkalapMentes(b, QStringLiteral("MunkalapKiallitForm"), 1, f);
    fokusz = f;
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    return rendben;
  }
  // A stored sheet dated napja days ago with one line of 5 apples.
  int tarolt(int napja) {
    TSzolgBizonylat b = uj({{alma, 5}});
    // Priority 1 and this receiver differ from what a new sheet offers, 3 and Raktáros Rita, so a
    // copy that fell back to the defaults would be noticed. The done date equals KELT, so the
    // stock moves on that day either way.
    munka(QStringLiteral("update tempmunkalap set KELT = ?, ATVETTE = 'Átvevő Ádám', PRIORITAS = 1, "
                         "TARTOZEKOK = 'töltő', ELKESZULT = ?"),
          {kMa.addDays(-napja).startOfDay(), kMa.addDays(-napja).startOfDay()});
    EXPECT_TRUE(mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // Dropped so that the caller's next load starts from the stored sheet. The save has taken 5
    // apples from the 100 in the main warehouse, leaving 95.
    SzolgMunkaTablakTorlese(MunkalapFajta());
    return b.MentettID;
  }
  // Holds the outcome of the latest mentes only; the next call overwrites it.
  TSzolgFokusz fokusz;
};

// A new sheet's deadline is KELT + "Munkalap hatarido nap" and follows KELT;
// "-1" gives none. The status follows the lines and dates on every save,
// and the lines take their quantity out of stock on the done date, else
// on KELT.
TEST_F(Munkalap, DeadlineStatusAndStockFollowTheDates) {
  // Set before the sheet is loaded, because the loading already fills in the deadline.
  Beallitas(QStringLiteral("Munkalap hatarido nap"), QStringLiteral("7"));
  TSzolgBizonylat b = uj();
  EXPECT_EQ(fej("HATARIDO").toDate(), kMa.addDays(7));
  EXPECT_EQ(fej("PRIORITAS").toInt(), 3);
  EXPECT_EQ(fej("ATVETTE").toString(), QStringLiteral("Raktáros Rita"));
  // An SQL update doesn't run what the window does when the date changes, so the deadline is
  // offered again by hand: four days ago plus 7 gives three days from now.
  munka(QStringLiteral("update tempmunkalap set KELT = ?"), {kMa.addDays(-4).startOfDay()});
  MunkalapHataridoFelajanlas(false);
  EXPECT_EQ(fej("HATARIDO").toDate(), kMa.addDays(3));
  ASSERT_TRUE(mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  const int id = b.MentettID;
  EXPECT_EQ(Ertek(QStringLiteral("select statusz from munkalap where id = ?"), {id}).toInt(), 1);

  // The last column is the day the stock must move. With no dates it is KELT, four days ago; with
  // a done date it is that date. In the third case only the hand-over date is given, and the save
  // takes it as the done date too, so the stock moves on it.
  const struct {
    const char* eset;
    QDate elkeszult, atadva;
    int statusz;
    QDate datum;
  } esetek[] = {{"a line", {}, {}, 2, kMa.addDays(-4)},
                {"done", kMa.addDays(-2), {}, 3, kMa.addDays(-2)},
                {"handed over, no done date", {}, kMa.addDays(-1), 4, kMa.addDays(-1)}};
  // The first save of a new sheet leaves the build number at 0 and each later one adds one, so the
  // three passes expect 1, 2 and 3.
  int buildno = 0;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.eset);
    // Loaded afresh in each pass because the previous save raised the stored build number, and a
    // save that started from an older number is refused.
    TSzolgBizonylat m = betoltes(id, id);
    munka(QStringLiteral("delete from tempmunkalapbiztetel"));
    tetel(alma, 5);
    tetel(korte, -2);
    // Both dates are written in every pass, an absent one as a NULL of date-time type. This clears
    // the done date stored by the second case, so the one found after the third can only come from
    // the hand-over.
    munka(QStringLiteral("update tempmunkalap set ELKESZULT = ?, ATADVA = ?"),
          {e.elkeszult.isValid() ? QVariant(e.elkeszult.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>()),
           e.atadva.isValid() ? QVariant(e.atadva.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>())});
    ASSERT_TRUE(mentes(m)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m.MentettID, id);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select statusz, buildno, elkeszult from munkalap where id = ?"), {id});
    EXPECT_EQ(q.AsInteger(QStringLiteral("statusz")), e.statusz);
    EXPECT_EQ(q.AsInteger(QStringLiteral("buildno")), ++buildno);
    if (e.atadva.isValid())
      EXPECT_EQ(q.AsDateTime(QStringLiteral("elkeszult")).date(), e.atadva);
    // The change is the quantity with its sign turned: -5 for the apples, +2 for the returned
    // pears. A count of 2 means both lines have it and both carry the expected day.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'U' and fejid = ? and "
                                   "keszletvaltozas = -mennyiseg and datum = ?"),
                    {id, e.datum.startOfDay()})
                  .toInt(),
              2);
    // The stock is the same after every pass, since a save replaces the sheet's earlier movement.
    // If it were added instead, the second pass would show 90 apples and 104 pears.
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 95);
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, korte), 102);
    SzolgMunkaTablakTorlese(MunkalapFajta());
  }
  Beallitas(QStringLiteral("Munkalap hatarido nap"), QStringLiteral("-1"));
  uj();
  EXPECT_TRUE(fej("HATARIDO").isNull());
}

// A copy made on another day is dated today with a fresh deadline; it keeps
// device, texts, priority and people, loses the done and hand-over dates
// and the totals.
TEST_F(Munkalap, ACopyStartsAfreshButKeepsTheJob) {
  Beallitas(QStringLiteral("Munkalap hatarido nap"), QStringLiteral("7"));
  const int id = tarolt(10);
  // Written directly to the stored sheet, as tarolt leaves the hand-over empty and the copy needs
  // something to lose.
  munka(QStringLiteral("update munkalap set ATADVA = ELKESZULT, ATADTA = 'Átadó Éva' where id = ?"), {id});
  betoltes(0, id);
  EXPECT_EQ(fej("KELT").toDate(), kMa);
  EXPECT_EQ(fej("HATARIDO").toDate(), kMa.addDays(7));
  EXPECT_EQ(fej("ESZKOZAZONOSITO").toString(), QStringLiteral("SN-123456"));
  EXPECT_EQ(fej("ESZKOZNEVE").toString(), QStringLiteral("Telefon"));
  EXPECT_EQ(fej("TARTOZEKOK").toString(), QStringLiteral("töltő"));
  EXPECT_EQ(fej("MUNKALEIRASA").toString(), QStringLiteral("Kijelzőcsere"));
  EXPECT_EQ(fej("PRIORITAS").toInt(), 1);
  EXPECT_EQ(fej("ATVETTE").toString(), QStringLiteral("Átvevő Ádám"));
  EXPECT_EQ(fej("SZERELO").toString(), QStringLiteral("Szerelő Szabolcs"));
  EXPECT_TRUE(fej("ELKESZULT").isNull());
  EXPECT_TRUE(fej("ATADVA").isNull());
  // The source has a line of 500 net, so a zero here shows that the total wasn't carried over.
  EXPECT_DOUBLE_EQ(fej("NETTO").toDouble(), 0);
  // The next number is already in the header after loading, before anything is saved.
  EXPECT_EQ(fej("ID").toInt(), id + 1);
  // The copied hand-over name asks for its date until it is cleared.
  TSzolgBizonylat b(MunkalapFajta());
  // Runs only the checks before the save. ATADTA was copied while ATADVA was cleared, and a name
  // without a date is refused.
  EXPECT_FALSE(KiallitasAdatmentesElokeszites(*MunkalapMentesFajta(b, QString(), 1, fokusz)));
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("Kérem, adja meg az átadás dátumát!"));
  EXPECT_EQ(fokusz.Mezo, TSzolgMezo::Atadva);
}

// Refusals name their field and change nothing.
TEST_F(Munkalap, RefusedEntriesKeepTheSheetAndNameTheField) {
  // The first member is the SET part of an update, pasted into the statement, and the second holds
  // the values for its question marks in the same order. The last case shows that an identifier
  // made of blanks and line breaks counts as empty.
  const struct {
    const char* beallitas;
    QVariantList ertekek;
    const char* uzenet;
    TSzolgMezo mezo;
  } esetek[] = {
      {"KELT = ?", {kMa.addDays(1).startOfDay()}, "A munkalap kelte nem lehet jövőbeli dátum!", TSzolgMezo::Kelt},
      {"HATARIDO = ?", {kMa.addDays(-1).startOfDay()},
       "A vállalási határidő nem lehet korábbi a kelte dátumánál!", TSzolgMezo::Hatarido},
      {"ATADTA = 'Átadó Éva'", {}, "Kérem, adja meg az átadás dátumát!", TSzolgMezo::Atadva},
      {"ELKESZULT = ?, ATADVA = ?", {kMa.startOfDay(), kMa.addDays(-1).startOfDay()},
       "Az átadás dátuma nem lehet korábbi a kelte dátumánál!", TSzolgMezo::Atadva},
      {"ESZKOZAZONOSITO = ' \r\n '", {},
       "Kérem, adja meg az eszköz egyedi azonosítóját!\r(Amennyiben az eszköz semmilyen azonosítóval nem "
       "rendelkezik, úgy adjon neki egy sorszámot!)",
       TSzolgMezo::EszkozAzonosito},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.uzenet);
    Ui().torles();
    // Loading replaces the work tables, so the wrong entry of one case doesn't reach the next, and
    // the line count checked at the end of each pass stays 1 instead of growing.
    TSzolgBizonylat b = uj({{alma, 1}});
    munka(QStringLiteral("update tempmunkalap set ") + QString::fromLatin1(e.beallitas), e.ertekek);
    EXPECT_FALSE(mentes(b));
    // Only the first message counts here. value(0) gives an empty text when nothing was shown, so
    // a missing message fails the comparison instead of reading past the end of the list.
    EXPECT_EQ(Ui().szovegek().value(0), QString::fromUtf8(e.uzenet));
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(b.MentettID, 0);
    EXPECT_EQ(SzolgTetelSzam(MunkalapFajta()), 1);
  }
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from munkalap")).toInt(), 0);
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 100);
}

// With "Készlet nem mehet mínuszba" a new sheet may not take more than the
// stock; an edited sheet is compared without its own saved lines.
TEST_F(Munkalap, NegativeStockIsRefusedWithoutCountingTheSheetsOwnLines) {
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  TSzolgBizonylat b = uj({{alma, 150}});
  EXPECT_FALSE(mentes(b));
  EXPECT_EQ(Ui().szovegek().value(0), QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from munkalap")).toInt(), 0);
  SzolgMunkaTablakTorlese(MunkalapFajta());
  const int id = tarolt(1);
  for (const auto& [mennyiseg, rendben] : {std::pair{100.0, true}, std::pair{101.0, false}}) {
    SCOPED_TRACE(mennyiseg);
    Ui().torles();
    TSzolgBizonylat m = betoltes(id, id);
    munka(QStringLiteral("update tempmunkalapbiztetel set MENNYISEG = ?"), {mennyiseg});
    EXPECT_EQ(mentes(m), rendben) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    SzolgMunkaTablakTorlese(MunkalapFajta());
  }
  // Zero is what the accepted save of 100 left; the refused one moved nothing.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, alma), 0);
}

// "Munkalap mentés nyomtatás kérdés" "0" saves with no panel, print or
// e-mail; a sheet changed elsewhere is refused and the window keeps it.
TEST_F(Munkalap, NoPanelWhenNotAskedAndAChangeElsewhereIsRefused) {
  int panel = 0;
  // The panel would ask for a print if it were called, so a save that ignored the setting would
  // show in the count and could also print.
  SzolgZaroPanel() = [&panel](const QString&, const QString&, TSzolgZarasValasztas& v) {
    ++panel;
    v.Nyomtatas = true;
    return true;
  };
  Beallitas(QStringLiteral("Munkalap mentés nyomtatás kérdés"), QStringLiteral("0"));
  TSzolgBizonylat b = uj({{alma, 1}});
  ASSERT_TRUE(mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(panel, 0);
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  SzolgMunkaTablakTorlese(MunkalapFajta());
  // The lambda refers to the local counter, so it is removed before the second half of the test.
  SzolgZaroPanel() = nullptr;

  TSzolgBizonylat m = betoltes(b.MentettID, b.MentettID);
  munka(QStringLiteral("update tempmunkalap set MUNKALEIRASA = 'Akkucsere'"));
  // Stands for a save made at another workstation after this sheet was loaded: the stored build
  // number is now one ahead of the one in the work table. No condition is needed, as this is the
  // only sheet.
  munka(QStringLiteral("update munkalap set buildno = buildno + 1"));
  EXPECT_FALSE(mentes(m));
  EXPECT_EQ(Ui().szovegek().value(0),
            QStringLiteral("Ezt a munkalapot egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  EXPECT_EQ(fej("MUNKALEIRASA").toString(), QStringLiteral("Akkucsere"));
  EXPECT_EQ(Ertek(QStringLiteral("select munkaleirasa from munkalap")).toString(), QStringLiteral("Kijelzőcsere"));
}

// Two workstations saving the same sheet: the second waits for the first
// and is refused.
TEST_F(Munkalap, OfTwoConcurrentSavesOfOneSheetExactlyOneSucceeds) {
  const int id = tarolt(1);
  // Gives a connection its own work tables filled from the stored sheet, which is what loading
  // would do, but for a connection of choice. The drop makes it usable where the tables already
  // exist.
  const auto peldany = [id](const QString& k) {
    for (const char* t : {"tempmunkalap", "tempmunkalapbiztetel", "tempmunkalapcimbontas"})
      munka(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(t), {}, k);
    // PostgreSQL doesn't prepare a create table statement with bound values, so the id goes into
    // the text; it is an int, so nothing needs quoting.
    munka(QStringLiteral("create temp table tempmunkalap as select * from munkalap where id = %1").arg(id), {}, k);
    // A table made from a query loses the defaults and identity of its columns. The lines' table
    // is therefore created like biztetel and filled separately, so that a line added without an id
    // would still get one.
    munka(QStringLiteral("create temp table tempmunkalapbiztetel (like biztetel including defaults including identity)"),
          {}, k);
    munka(QStringLiteral("insert into tempmunkalapbiztetel select * from biztetel where fejtipus = 'U' and fejid = ?"),
          {id}, k);
    munka(QStringLiteral("create temp table tempmunkalapcimbontas as select * from cimbontas where fejtipus = 'U' "
                         "and fejid = %1").arg(id),
          {}, k);
  };
  // Copied before the other side saves, so both start from build number 0 and whichever comes
  // second finds the number changed.
  peldany(MainConnection);
  TMentesProba elso, masodik;
  TSzolgBizonylat a(MunkalapFajta()), b(MunkalapFajta());
  a.BizonylatID = b.BizonylatID = id;
  // The first lambda works on the other workstation's connection, the second on the main one.
  // KiallitasMentesProba hands back the id and the message, so both outcomes can be compared
  // afterwards.
  EXPECT_TRUE(MasikTartjaAmigVar(
      [&](const QString& k) {
        peldany(k);
        TSzolgFokusz f;
        elso = KiallitasMentesProba(*MunkalapMentesFajta(a, QString(), 1, f), k);
      },
      [&] {
        TSzolgFokusz f;
        masodik = KiallitasMentesProba(*MunkalapMentesFajta(b, QString(), 1, f));
      }));
  EXPECT_EQ(elso.ID, id) << elso.Uzenet.toStdString();
  EXPECT_EQ(masodik.ID, 0);
  EXPECT_EQ(masodik.Uzenet,
            QStringLiteral("Ezt a munkalapot egy másik felhasználó módosította, így a mentés nem lehetséges!"));
  // One successful save raises the number from 0 to 1, and the single line shows that the two
  // copies of the lines weren't both stored.
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from munkalap where id = ?"), {id}).toInt(), 1);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from biztetel where fejtipus = 'U' and fejid = ?"), {id}).toInt(), 1);
}

// Two quotes give one sheet: the first quote's customer, the lines in the
// user's first allowed warehouse (the default one without a restriction,
// none when none is allowed), like lines merged, the reference in the
// internal note.
TEST_F(Munkalap, MadeFromTwoQuotes) {
  for (const int id : {5, 7}) {
    Sor(QStringLiteral("arajanlat"), {{"id", id},
                                      {"kiallitonev", "Teszt Kft"},
                                      {"kiallitoadatok", ""},
                                      {"ugyfelid", vevo},
                                      {"ugyfelnev", "Vevő Kft"},
                                      {"ugyfeladatok", ""},
                                      {"kelt", kMa.addDays(-id).startOfDay()},
                                      {"esedekesseg", kMa.startOfDay()},
                                      {"tizedesbeallitasok", "2000"},
                                      {"nyelvelso", 1},
                                      {"nyelvmasod", 1},
                                      {"devizanem", "HUF"}});
    Sor(QStringLiteral("arajanlattetel"), {{"fejid", id},
                                           {"termekid", alma},
                                           {"termeknev", "Alma"},
                                           {"mee", "db"},
                                           {"mennyiseg", 2},
                                           {"egysegarnetto", 100},
                                           {"netto", 200},
                                           {"afa", 54},
                                           {"brutto", 254},
                                           {"afakod", 1}});
  }
  // Each pair is the user's warehouse restriction and the warehouse expected on the lines. An
  // empty text means no restriction, and "0" allows none, so the line gets no warehouse; the query
  // below reads a NULL there as 0.
  const std::pair<QString, int> raktarak[] = {{QString(), fo}, {QStringLiteral("2"), masik}, {QStringLiteral("0"), 0}};
  for (const auto& [engedelyezett, raktar] : raktarak) {
    SCOPED_TRACE(engedelyezett.toStdString());
    RaktarKorlat(engedelyezett);
    TSzolgBizonylat b(MunkalapFajta());
    // The source type makes the loader read the ids as quotes instead of sheets. The list holds
    // both quotes, and the note names them in its order, 5 and then 7.
    b.ForrasID = 7;
    b.ForrasTipus = QStringLiteral("ARAJANLAT");
    b.ForrasIDLista = QStringLiteral("(5,7)");
    ASSERT_TRUE(SzolgBizonylatBetoltese(b));
    MunkalapBetoltesUtan(b);
    EXPECT_EQ(fej("UGYFELID").toInt(), vevo);
    EXPECT_EQ(fej("BELSOMEGJEGYZES").toString(),
              QStringLiteral("Ez a munkalap a(z) 5., 7. sorszámú árajánlatok alapján készült."));
    // Each quote has 2 apples at the same price, so merging gives one line of 4. Left apart they
    // would be two lines of 2, and the count would be 0.
    EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempmunkalapbiztetel where coalesce(raktarid, 0) = ? and "
                                   "fejtipus = 'U' and mennyiseg = 4"),
                    {raktar})
                  .toInt(),
              1);
    SzolgMunkaTablakTorlese(MunkalapFajta());
  }
}

// The serial-number look-up takes the typed text as it is: LIKE's own
// characters match only themselves.
TEST_F(Munkalap, DeviceLookUpByIdentifierAndSerialNumber) {
  tarolt(1);
  // One line of another document holds two serial numbers, each on its own row of the field, so
  // the look-up has to match a single row and not the whole text.
  munka(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                       "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, keszletvaltozas, datum, gyariszam) "
                       "values ('S', 5, 1, ?, 'Körte', 'db', 1, 0, 0, 0, 0, 0, 1, -1, ?, 'AB%1234\r\nXY_98765')"),
        {korte, kMa.startOfDay()});
  // The beginning of an identifier isn't enough, so SN-12 finds nothing. Letter case doesn't
  // matter, but the stored spelling is given back: xy_98765 returns XY_98765. The last two would
  // be found if the underscore or the percent sign worked as a wildcard.
  const struct {
    const char* azonosito;
    bool talalt;
    const char* nev;
    const char* uj;
  } esetek[] = {{"SN-123456", true, "Telefon", "SN-123456"}, {"SN-12", false, "", ""},
                {"xy_98765", true, "Körte", "XY_98765"},     {"XYZ98765", false, "", ""},
                {"%%%%%%%", false, "", ""}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.azonosito);
    const TMunkalapEszkoz d = MunkalapEszkozKereses(QString::fromUtf8(e.azonosito));
    EXPECT_EQ(d.Talalt, e.talalt);
    EXPECT_EQ(d.Nev, QString::fromUtf8(e.nev));
    if (e.talalt)
      EXPECT_EQ(d.Azonosito, QString::fromUtf8(e.uj));
  }
}

// Hidden prices print "-" in every price cell and no totals; the device
// and work block and the four dates print.
TEST_F(Munkalap, PrintWithAndWithoutPrices) {
  const int id = tarolt(2);
  TBizonylatElonezet elonezet(false);
  for (const bool rejtett : {false, true}) {
    SCOPED_TRACE(rejtett);
    TMunkalapNyomtForm nyomt;
    // The last argument is the switch for hidden prices, passed as text: "1" hides them.
    nyomt.Nyomtatas(id, QStringLiteral("Screen"), 0, QStringLiteral("munkalap"), QStringLiteral("biztetel"),
                    rejtett ? QStringLiteral("1") : QStringLiteral("0"));
    ASSERT_FALSE(elonezet.dokumentum.oldalak.isEmpty());
    const QString s = OldalSzoveg(elonezet.dokumentum.oldalak.first());
    for (const char* resz : {"MUNKALAP", "Eszköz neve:", "Telefon", "Azonosítója:", "SN-123456", "Tartozékok:",
                             "töltő", "Munka neve:", "Kijelzőcsere", "Szerelő:", "Szerelő Szabolcs", "Elkészült",
                             "Átadva", "Vállalási határidő", "Alma"})
      EXPECT_TRUE(s.contains(QString::fromUtf8(resz))) << resz << " in " << s.toStdString();
    // The sheet has a single line, so the four dashes are its four price cells.
    EXPECT_EQ(elonezet.elemek("ppNincsAr"), rejtett ? 4 : 0);
    EXPECT_EQ(elonezet.elemek("ppFizetendo"), rejtett ? 0 : 1);
  }
}

// The main window's command opens a new sheet on its first page; on the
// smallest screen each page shows without scrolling.
TEST_F(Munkalap, MainWindowOpensANewSheet) {
  Beallitas(QStringLiteral("Munkalap funkció"), QStringLiteral("1"));
  TMainForm main;
  QAction* parancs = main.Menuk->Akcio(QStringLiteral("MunkalapMenu1"));
  ASSERT_TRUE(parancs);
  EXPECT_NE(parancs->toolTip(), QStringLiteral("Hamarosan"));
  // The checks are inside the lambda and would be skipped without a word if the window never
  // opened; this flag turns that into a failure.
  bool futott = false;
  // The lambda is found by the window's class name and runs in place of the user, which is also
  // why the cast below is valid. Its return value is taken as the window's result.
  Ui().ablakok[QStringLiteral("TMunkalapKiallitForm")] = [&](QDialog* d) {
    QCoreApplication::processEvents();
    futott = true;
    auto& a = *static_cast<TMunkalapKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Új munkalap kiállítása"));
    EXPECT_EQ(a.DBKelt->date(), kMa) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(a.Lapok->currentIndex(), 0);
    EXPECT_EQ(a.Lapok->tabText(1), QStringLiteral("Felhasznált anyagok/szolgáltatások [ Alt+F ]"));
    EXPECT_EQ(a.DBPrioritas->currentText(), QStringLiteral("3 - átlagos"));
    // The command for a new line belongs to the page of lines, so it is hidden on the first page
    // and appears with the change.
    EXPECT_FALSE(a.ActUjTetel->isVisible());
    a.LapValtas(1);
    EXPECT_TRUE(a.ActUjTetel->isVisible());
    a.resize(1024, 600 - 32);
    const auto* gorgeto = a.findChild<QScrollArea*>(QStringLiteral("KiallitasGorgeto"));
    for (const int lap : {0, 1, 2}) {
      a.LapValtas(lap);
      // The layout of the new page is settled only when the pending events have run; before that
      // the scroll bar could still show the state of the previous page.
      QCoreApplication::processEvents();
      EXPECT_FALSE(gorgeto->verticalScrollBar()->isVisible()) << lap;
    }
    a.AzonnaliBezarasKert = true;
    a.reject();
    return a.result();
  };
  parancs->trigger();
  EXPECT_TRUE(futott);
}

// Esc on a new sheet nobody touched closes it without the question.
TEST_F(Munkalap, EscClosesAnUntouchedNewSheetWithoutTheQuestion) {
  Beallitas(QStringLiteral("Munkalap funkció"), QStringLiteral("1"));
  TMainForm main;
  QAction* parancs = main.Menuk->Akcio(QStringLiteral("MunkalapMenu1"));
  ASSERT_TRUE(parancs);
  bool bezarva = false;
  // Unlike the other window tests, this one doesn't set AzonnaliBezarasKert, so the closing takes
  // the ordinary way, where the question could come up.
  Ui().ablakok[QStringLiteral("TMunkalapKiallitForm")] = [&bezarva](QDialog* d) {
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(d);
    QTest::keyClick(d, Qt::Key_Escape);
    bezarva = !d->isVisible();
    return d->result();
  };
  parancs->trigger();
  EXPECT_TRUE(bezarva);
  EXPECT_TRUE(Ui().kerdesek.empty());
}

// An edited sheet opens with its device, work and people, saves through the
// finish panel, and the automatic warranty letter not yet installed says so.
TEST_F(Munkalap, EditedSheetOpensWithItsDataAndSaves) {
  const int id = tarolt(1);
  // Set after tarolt, so only the save made from the window asks for the automatic letter.
  Beallitas(QStringLiteral("Garancialevél automata"), QStringLiteral("MUNKALAP"));
  FoablakAblakok().GarancialevelnyomtForm = nullptr;
  QString opciok;
  // Records the options it was called with and accepts without changing any choice, so the save
  // goes on with the panel's defaults.
  SzolgZaroPanel() = [&opciok](const QString& hivo, const QString& o, TSzolgZarasValasztas&) {
    EXPECT_EQ(hivo, QStringLiteral("MunkalapKiallitForm"));
    opciok = o;
    return true;
  };
  Ui().ablakok[QStringLiteral("TMunkalapKiallitForm")] = [](QDialog* d) {
    QCoreApplication::processEvents();
    auto& a = *static_cast<TMunkalapKiallitForm*>(d);
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Munkalap módosítása"));
    EXPECT_EQ(a.DBEszkozAzonosito->text(), QStringLiteral("SN-123456"));
    EXPECT_EQ(a.EszkozNevEdit->currentText(), QStringLiteral("Telefon"));
    EXPECT_EQ(a.MunkaLeirasEdit->currentText(), QStringLiteral("Kijelzőcsere"));
    EXPECT_EQ(a.SzereloEdit->currentText(), QStringLiteral("Szerelő Szabolcs"));
    EXPECT_EQ(a.DBPrioritas->currentText(), QStringLiteral("1 - legerősebb"));
    EXPECT_EQ(a.DBElkeszult->date(), kMa.addDays(-1));
    a.ActMentes->trigger();
    return a.result();
  };
  // The return value is the id of the saved sheet; an edited sheet keeps its own.
  EXPECT_EQ(MunkalapKiallitas(id, id, QString(), QString()), id)
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  SzolgZaroPanel() = nullptr;
  EXPECT_EQ(opciok, QStringLiteral("|MODOSITASMODE|"));
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from munkalap where id = ?"), {id}).toInt(), 1);
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("Hamarosan")))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
}

// A key in an empty look-up edit drops its list of earlier values down (a
// modifier alone does not); with Enter moving to the next field the note
// template, the internal note and the device button are out of the tab
// order.
TEST_F(Munkalap, LookUpListDropsOnAKeyAndEnterSkipsNotesAndDeviceButton) {
  // Supplies the earlier value; without a stored sheet the list would have nothing to drop down.
  tarolt(1);
  // The setting is shared by the whole program, so its value is kept and put back after the window
  // closes. Only EXPECTs stand in between, so a failed check doesn't skip the restoring.
  const bool enter = Foablak().EnterNavigacio;
  Foablak().EnterNavigacio = true;
  bool futott = false;
  Ui().ablakok[QStringLiteral("TMunkalapKiallitForm")] = [&futott](QDialog* d) {
    QCoreApplication::processEvents();
    futott = true;
    auto& a = *static_cast<TMunkalapKiallitForm*>(d);
    QComboBox* lista = a.MunkaLeirasEdit;
    EXPECT_EQ(lista->findText(QStringLiteral("Kijelzőcsere")), 0);
    QTest::keyClick(lista->lineEdit(), Qt::Key_Shift);
    EXPECT_FALSE(lista->view()->isVisible());
    QTest::keyClick(lista->lineEdit(), Qt::Key_K);
    EXPECT_TRUE(lista->view()->isVisible());
    lista->hidePopup();
    // With click focus a field can still be reached by the mouse, but Tab passes over it.
    for (QWidget* w : std::initializer_list<QWidget*>{a.AlsoSablonCombo, a.DBBelsoMegjegyzes, a.EszkozTallozBtn})
      EXPECT_EQ(w->focusPolicy(), Qt::ClickFocus) << w->objectName().toStdString();
    a.AzonnaliBezarasKert = true;
    a.reject();
    return a.result();
  };
  // Closing without a save gives 0 instead of an id.
  EXPECT_EQ(MunkalapKiallitas(0, 0, QString(), QString()), 0);
  Foablak().EnterNavigacio = enter;
  EXPECT_TRUE(futott);
}
