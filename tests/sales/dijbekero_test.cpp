// Payment requests without the window: loading new, copied, edited and
// sourced requests, the checks, the save with its id, lines, address row,
// BUILDNO and user, two workstations, the payable amount and the QVik lock.
#include <QDoubleSpinBox>

#include "common/beallitasok.h"
#include "documents/arfolyammegad.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "tests/sales/szolgteszt.h"

namespace {

// The kind descriptor is what tells the shared helpers which document to work on. Tarolt, Uj,
// Betoltes, SzolgFejIras and the others all take it, and the same Tarolt stores a quote when it is
// given AjanlatFajta() instead.
const TSzolgFajta& D() {
  return DijbekeroFajta();
}

}  // namespace

using Dijbekero = SzolgTeszt;

// The id is the highest plus one, or the start setting on an empty table;
// the lines keep the grid's order, one address row "D"; the administrator
// (user 1) is stored as NULL, anyone else by login name.
TEST_F(Dijbekero, NewRequestIsSavedWithItsIdLinesAddressRowAndUser) {
  // A meglevo of 0 leaves the table empty, so the start setting decides the id. The third case
  // stores 41 while the setting says 500 and expects 42: once a row exists, the setting no longer
  // counts.
  const struct {
    int meglevo;
    const char* kezdo;
    int felhasznalo;
    int vartId;
    QVariant vartNev;
  } esetek[] = {{0, "500", 1, 500, QVariant()},
                {0, "1", 7, 1, QStringLiteral("kata")},
                {41, "500", 7, 42, QStringLiteral("kata")}};
  // The logged-in user is state shared through Foablak(), so its id and login are kept here and
  // put back after the last case.
  const int felhasznalo = Foablak().FelhasznaloID;
  const QString login = Foablak().FelhasznaloLoginNev;
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.vartId);
    // Each case needs empty tables because the new id depends on the highest stored one. With the
    // first case's 500 left behind, the second would get 501 instead of 1.
    Urites({QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"), QStringLiteral("cimbontas")});
    if (e.meglevo)
      Tarolt(D(), e.meglevo);
    ASSERT_TRUE(
        BeallitasIr(QStringLiteral("Kezdő sorszám (DIJBEKERO)"), e.kezdo ? QString::fromLatin1(e.kezdo) : QString()));
    // The login is "kata" in the first case too, where NULL is expected, so it is the id 1 and not
    // a missing login that empties the stored name.
    Foablak().FelhasznaloID = e.felhasznalo;
    Foablak().FelhasznaloLoginNev = QStringLiteral("kata");
    // Each line is product, quantity and net price: 1 x 50 + 3 x 100 gives the net total of 350
    // checked at the end of the loop.
    TSzolgBizonylat b = Uj(D(), {{2, 1, 50}, {1, 3, 100}});
    // The grid's order is the working ids' order: Körte first.
    ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(b.MentettID, e.vartId);
    // Körte is product 2 and comes after Alma in the alphabet, so sorting by product or by name
    // during the save would fail here.
    EXPECT_EQ(Ertek(QStringLiteral("select string_agg(termeknev, ',' order by id) from dijbekerotetel where fejid = ?"),
                    {e.vartId}),
              QStringLiteral("Körte,Alma"));
    EXPECT_EQ(
        Ertek(QStringLiteral("select count(*) from cimbontas where fejtipus = 'D' and fejid = ?"), {e.vartId}).toInt(),
        1);
    // NULL and an empty string both turn into an empty QString, so isNull is compared separately
    // from the text.
    const QVariant nev = Ertek(QStringLiteral("select felhasznalonev from dijbekero where id = ?"), {e.vartId});
    EXPECT_EQ(nev.isNull(), e.vartNev.isNull());
    EXPECT_EQ(nev.toString(), e.vartNev.toString());
    EXPECT_EQ(Ertek(QStringLiteral("select netto from dijbekero where id = ?"), {e.vartId}).toDouble(), 350);
  }
  Foablak().FelhasznaloID = felhasznalo;
  Foablak().FelhasznaloLoginNev = login;
}

// Saving an edit writes the lines anew and raises BUILDNO by one each time;
// a workstation holding the older copy is refused and changes nothing.
TEST_F(Dijbekero, EditRewritesLinesRaisesBuildnoAndRefusesAnOlderCopy) {
  Tarolt(D(), 5, {{"buildno", 3}}, {{1, 1}, {2, 2}});
  // The lowest line id before the edits. A higher minimum afterwards shows that the old lines were
  // replaced by new rows and not updated in place.
  const int regiElso = Ertek(QStringLiteral("select min(id) from dijbekerotetel where fejid = 5")).toInt();
  // The request is loaded again in each pass, since a copy from before the previous save would
  // count as outdated. BUILDNO goes from 3 to 4, then to 5.
  for (int i = 1; i <= 2; ++i) {
    TSzolgBizonylat b = Betoltes(D(), 5, 5);
    ASSERT_TRUE(Mentes(b)) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Ertek(QStringLiteral("select buildno from dijbekero where id = 5")).toInt(), 3 + i);
  }
  EXPECT_GT(Ertek(QStringLiteral("select min(id) from dijbekerotetel where fejid = 5")).toInt(), regiElso);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from dijbekerotetel where fejid = 5")).toInt(), 2);

  // This copy is loaded at BUILDNO 5 and the direct update then raises the stored row to 6. The
  // refused save must leave it at 6, with MentettID still 0.
  TSzolgBizonylat regi = Betoltes(D(), 5, 5);
  Sql(MainConnection, QStringLiteral("update dijbekero set buildno = buildno + 1 where id = 5"));
  Ui().torles();
  EXPECT_FALSE(Mentes(regi));
  EXPECT_EQ(regi.MentettID, 0);
  EXPECT_TRUE(Ui().szovegek().contains(
      QStringLiteral("Ezt a díjbekérőt egy másik felhasználó módosította, így a mentés nem lehetséges!")));
  EXPECT_EQ(Ertek(QStringLiteral("select buildno from dijbekero where id = 5")).toInt(), 6);
}

// Two workstations at the same moment: new requests get two ids; of two
// saves of one edit exactly one succeeds, the other finds it changed.
TEST_F(Dijbekero, TwoWorkstationsSavingAtOnce) {
  // The stored 9 has two roles: it is the row both workstations edit, and the highest id, from
  // which the two new requests get 10 and 11.
  Tarolt(D(), 9);
  // Builds the working tables of one request on the given connection. PostgreSQL temporary tables
  // belong to a single session, so each connection needs its own set. They are dropped first
  // because the main connection comes here again for the second id, and the pg_temp prefix keeps
  // the drop away from permanent tables.
  const auto munkaPeldany = [](const QString& kapcsolat, int id) {
    Lekerdezes q(kapcsolat);
    for (const char* t : {"tempdijbekero", "tempdijbekerotetel", "tempdijbekerocimbontas"})
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + QLatin1String(t));
    q.ExecSQL(QStringLiteral("create temp table tempdijbekero (like dijbekero including defaults)"));
    q.ExecSQL(QStringLiteral(
        "create temp table tempdijbekerotetel (like dijbekerotetel including defaults including identity)"));
    q.ExecSQL(QStringLiteral("create temp table tempdijbekerocimbontas (like cimbontas including defaults)"));
    q.ExecSQL(QStringLiteral("insert into tempdijbekero select * from dijbekero where id = 9"));
    // The header is copied from request 9 in both passes and only its id is changed: 0 makes it a
    // new request, 9 leaves it an edit of the stored one.
    q.ExecSQL(QStringLiteral("update tempdijbekero set id = ?"), {id});
    q.ExecSQL(
        QStringLiteral("insert into tempdijbekerotetel (fejid, termekid, termeknev, mee, mennyiseg, afakod) "
                       "values (0, 1, 'Alma', 'db', 1, 1)"));
    q.ExecSQL(QStringLiteral("insert into tempdijbekerocimbontas (fejid, fejtipus) values (0, 'D')"));
  };
  // Saves the working tables of the given connection and hands back the id and the message as a
  // value, so the two outcomes can be compared once both saves have ended.
  const auto mentes = [](const QString& kapcsolat, int id) {
    TSzolgBizonylat b(D());
    b.BizonylatID = id;
    TSzolgFokusz f;
    return KiallitasMentesProba(*SzolgMentesFajta(b, QString(), 1, f), kapcsolat);
  };
  for (const int id : {0, 9}) {
    SCOPED_TRACE(id);
    // The main connection's working tables are made before the other side starts, so its callback
    // below contains nothing but the save.
    munkaPeldany(MainConnection, id);
    TMentesProba elso, masodik;
    EXPECT_TRUE(MasikTartjaAmigVar(
        [&](const QString& k) {
          munkaPeldany(k, id);
          elso = mentes(k, id);
        },
        [&] { masodik = mentes(MainConnection, id); }));
    if (id == 0) {
      // The second save gets 11 and not 10, so it has taken the first one's new row into account.
      EXPECT_EQ(QList<int>({elso.ID, masodik.ID}), QList<int>({10, 11}));
    } else {
      // For the edit, the save that comes second reports id 0 and the message, and BUILDNO stays
      // at 1 because the refused save does not raise it again.
      EXPECT_EQ(elso.ID, 9);
      EXPECT_EQ(masodik.ID, 0);
      EXPECT_EQ(masodik.Uzenet,
                QStringLiteral("Ezt a díjbekérőt egy másik felhasználó módosította, így a mentés nem lehetséges!"));
      EXPECT_EQ(Ertek(QStringLiteral("select buildno from dijbekero where id = 9")).toInt(), 1);
    }
  }
}

// A copy starts afresh: no totals, status or QVik request, a new id, today
// and the due date of its payment method.
TEST_F(Dijbekero, CopyClearsTotalsStatusAndQvikAndTakesTodayAndItsDueDate) {
  Tarolt(D(), 3,
         {{"netto", 100},
          {"brutto", 127},
          {"fizetendo", 127},
          {"statusz", "T"},
          {"paymentreference", "REF1"},
          {"paymenturl", "https://pay/1"},
          {"buildno", 4}});
  // Target id 0 with source 3 asks for a copy; an edit passes the same id twice, as in
  // Betoltes(D(), 8, 8).
  Betoltes(D(), 0, 3);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempdijbekero"));
  // The working header already shows the expected next id, 3 + 1, while its line still refers to
  // header 0, as the last check of this test shows.
  EXPECT_EQ(q.AsInteger(QStringLiteral("ID")), 4);
  EXPECT_EQ(q.AsDateTime(QStringLiteral("KELT")).date(), QDate::currentDate());
  EXPECT_EQ(q.AsDateTime(QStringLiteral("ESEDEKESSEG")).date(), QDate::currentDate().addDays(8));
  for (const char* ures : {"STATUSZ", "PAYMENTREFERENCE", "PAYMENTURL"})
    EXPECT_TRUE(q.IsNull(QLatin1String(ures))) << ures;
  EXPECT_EQ(q.AsFloat(QStringLiteral("BRUTTO")), 0);
  EXPECT_EQ(q.AsInteger(QStringLiteral("BUILDNO")), 0);
  // The aggregate also proves the number of lines: two copied lines would give "0,0".
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(fejid::text, ',') from tempdijbekerotetel")).toString(),
            QStringLiteral("0"));
}

// The sources' ids are whole numbers only; anything else names nothing.
TEST(SzolgForrasAzonositok, OnlyWholeNumbersOfTheListAreTaken) {
  EXPECT_EQ(SzolgForrasAzonositok(QStringLiteral("(5,7,9)"), 5), (QList<int>{5, 7, 9}));
  // Without a list the single id is used alone.
  EXPECT_EQ(SzolgForrasAzonositok(QString(), 4), (QList<int>{4}));
  // There is no comma here, so the whole text is one entry and not a number. The result is empty:
  // neither the 1 nor the 2 inside is picked out, and the single id 0 is not added.
  EXPECT_EQ(SzolgForrasAzonositok(QStringLiteral("(1);delete from dijbekero;(2"), 0), (QList<int>{}));
  // A bad entry drops out alone and the rest keep their order. The negative -1 is dropped as well.
  EXPECT_EQ(SzolgForrasAzonositok(QStringLiteral("(3, x, -1, 8)"), 0), (QList<int>{3, 8}));
}

// Three quotes give one request: the merged lines, the ids in the comment.
TEST_F(Dijbekero, RequestFromQuotesMergesLinesAndNamesThem) {
  Urites({QStringLiteral("arajanlat"), QStringLiteral("arajanlattetel")});
  for (int id : {5, 7, 9}) {
    Sor(QStringLiteral("arajanlat"), {{"id", id},
                                      {"ugyfelid", 1},
                                      {"ugyfelnev", "Vevő Kft"},
                                      {"kelt", QDate::currentDate()},
                                      {"devizanem", "HUF"},
                                      {"nyelvelso", 1},
                                      {"nyelvmasod", 1},
                                      {"kiallitoadatok", "X"},
                                      {"ugyfeladatok", "Y"}});
    // All three quotes sell the same product at the same price, so their lines can merge into one
    // of 3 x 2 = 6 pieces. Unmerged lines would read "2,2,2" in the check below.
    Sor(QStringLiteral("arajanlattetel"), {{"fejid", id},
                                           {"termekid", 1},
                                           {"termeknev", "Alma"},
                                           {"mee", "db"},
                                           {"mennyiseg", 2},
                                           {"egysegarnetto", 100},
                                           {"netto", 200},
                                           {"afa", 54},
                                           {"brutto", 254},
                                           {"afakod", 1}});
  }
  // The source id is the first quote of the list, and the list itself carries all three.
  TSzolgBizonylat b = Betoltes(D(), 0, 5, QStringLiteral("ARAJANLAT"), QStringLiteral("(5,7,9)"));
  EXPECT_EQ(Ertek(QStringLiteral("select string_agg(mennyiseg::text, ',') from tempdijbekerotetel")).toString(),
            QStringLiteral("6"));
  EXPECT_EQ(b.Szarmaztatas, QStringLiteral("Ez a díjbekérő a(z) 5., 7., 9. sorszámú árajánlatok alapján készült."));
  EXPECT_EQ(SzolgFejErtek(D(), QStringLiteral("UGYFELID")).toInt(), 1);
}

// The deadline before the date of issue asks; "Nem" saves as entered,
// "Igen" keeps the window on the deadline.
TEST_F(Dijbekero, DeadlineBeforeIssueDateAsksAndNoSavesAsEntered) {
  for (const auto valasz : {QMessageBox::Yes, QMessageBox::No}) {
    Urites({QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"), QStringLiteral("cimbontas")});
    TSzolgBizonylat b = Uj(D());
    const QDate korabbi = QDate::currentDate().addDays(-3);
    SzolgFejIras(D(), QStringLiteral("ESEDEKESSEG"), korabbi.startOfDay());
    Ui().torles();
    Ui().valaszok = {valasz};
    const bool mentve = Mentes(b);
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(Ui().kerdesek.size(), 1u);
    EXPECT_EQ(Ui().kerdesek.front(),
              QStringLiteral(
                  "A fizetési határidő korábbi, mint a bizonylat kelte!\rSzeretné javítani a fizetési határidőt?"));
    // "Igen" means that the user wants to correct the date, so it stops the save and leaves the
    // focus on the deadline. "Nem" stores the earlier date unchanged.
    EXPECT_EQ(mentve, valasz == QMessageBox::No);
    if (mentve)
      EXPECT_EQ(Ertek(QStringLiteral("select esedekesseg from dijbekero where id = ?"), {b.MentettID}).toDate(),
                korabbi);
    else
      EXPECT_EQ(fokusz.Mezo, TSzolgMezo::Esedekesseg);
  }
}

// The checks of the entries, each refusing with its message and keeping the
// entries: customer block and upper comment lines, the gross limit.
TEST_F(Dijbekero, EntryChecksRefuseAtTheirLimits) {
  // A null message marks an entry that must pass. The texts have one line more than their line
  // breaks: 11 repeats make 12 lines and pass, 12 make 13 and fail; for the upper comment 20 lines
  // pass and 21 fail. The last two net prices give a gross of about 99999999998.4, just under the
  // limit, and 100000000001.3, just over it.
  const struct {
    const char* mezo;
    QString ertek;
    double ar;
    const char* uzenet;
  } esetek[] = {
      {"UGYFELADATOK", QString(QStringLiteral("a\r\n")).repeated(11) + QStringLiteral("a"), 100, nullptr},
      {"UGYFELADATOK", QString(QStringLiteral("a\r\n")).repeated(12) + QStringLiteral("a"), 100,
       "A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"},
      {"FELSOMEGJEGYZES", QString(QStringLiteral("s\n")).repeated(19) + QStringLiteral("s"), 100, nullptr},
      {"FELSOMEGJEGYZES", QString(QStringLiteral("s\n")).repeated(20) + QStringLiteral("s"), 100,
       "A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\rAmennyiben ettől hosszabb "
       "megjegyzést "
       "kíván megadni, használja ehelyett az alsó megjegyzés rovatot!"},
      {"ALSOMEGJEGYZES", QString(), 99999999999.0 / 1.27 - 0.5, nullptr},
      {"ALSOMEGJEGYZES", QString(), 100000000000.0 / 1.27 + 1, "A bruttó végösszeg túl nagy!"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(std::string(e.mezo) + " " + std::to_string(e.ar));
    TSzolgBizonylat b = Uj(D(), {{1, 1, e.ar}});
    SzolgFejIras(D(), QString::fromLatin1(e.mezo), e.ertek);
    Ui().torles();
    // The checks are called directly and nothing is saved, so the cases need no emptying of tables
    // between them.
    const bool rendben = SzolgEllenorzesek(b, 0, 1, fokusz);
    EXPECT_EQ(rendben, e.uzenet == nullptr) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    // value(0) gives an empty string when no message was shown, so a missing refusal fails the
    // comparison instead of reading past the list.
    if (e.uzenet)
      EXPECT_EQ(Ui().szovegek().value(0), QString::fromUtf8(e.uzenet));
  }
}

// The payable amount: cash-rounded forints, whole forints otherwise, the
// gross in any other currency.
TEST_F(Dijbekero, PayableAmountByPaymentMethodAndCurrency) {
  // With payment method 2, forints go to the nearest five: 1002.40 becomes 1000 and 1003 becomes
  // 1005. Method 1 gives 1002 from the same 1002.40, and the euro gross of 12.70 stays as it is
  // even with method 2.
  const struct {
    int fizmod;
    const char* deviza;
    double netto;
    double vart;
  } esetek[] = {{2, "HUF", 1002.40 / 1.27, 1000},
                {2, "HUF", 1003 / 1.27, 1005},
                {1, "HUF", 1002.4 / 1.27, 1002},
                {2, "EUR", 10, 12.7}};
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.vart);
    TSzolgBizonylat b = Uj(D(), {});
    SzolgFejIras(D(), QStringLiteral("DEVIZANEM"), QString::fromLatin1(e.deviza));
    // Called after the new currency is in the header, so that the decimals are set for that
    // currency and not for the one Uj started with.
    SzolgTizedesekBeallitasa(D());
    // The line is inserted directly to give it an exact gross; the fixed format with four decimals
    // keeps 1002.40 / 1.27 as 789.2913 in the statement.
    Sql(MainConnection,
        QStringLiteral("insert into tempdijbekerotetel (fejid, termekid, termeknev, mee, mennyiseg, netto, afa, "
                       "brutto, afakod) values (0, 1, 'Alma', 'db', 1, %1, %2, %3, 1)")
            .arg(e.netto, 0, 'f', 4)
            .arg(e.netto * 0.27, 0, 'f', 4)
            .arg(e.netto * 1.27, 0, 'f', 4));
    SzolgFejIras(D(), QStringLiteral("FIZMODKOD"), e.fizmod);
    SzolgEsedekessegAllitas(D());
    // The payable amount is read from the working header after this preparation step; no request
    // is stored.
    ASSERT_TRUE(KiallitasAdatmentesElokeszites(*SzolgMentesFajta(b, QString(), 1, fokusz))) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
    EXPECT_NEAR(SzolgFejErtek(D(), QStringLiteral("FIZETENDO")).toDouble(), e.vart, 0.001);
  }
}

// An edited request with a valid QVik request: a comment edit asks
// nothing; a new customer, whole-forint gross, a non-QVik method or another
// currency asks to withdraw it, and "Nem" refuses the save.
TEST_F(Dijbekero, QvikLockAsksOnlyWhenKeyDataChange) {
  const struct {
    const char* nev;
    const char* sql;
    bool kerdez;
  } esetek[] = {{"megjegyzés", "update tempdijbekero set alsomegjegyzes = 'uj'", false},
                {"vevő", "update tempdijbekero set ugyfelid = 2", true},
                {"végösszeg", "update tempdijbekerotetel set netto = netto + 10, brutto = brutto + 10", true},
                {"fizetési mód", "update tempdijbekero set fizmodkod = 1", true},
                {"pénznem", "update tempdijbekero set devizanem = 'EUR'", true}};
  // The stored deadline is ten days in the past. With this setting at 0 the deadline brings no
  // question of its own, which would upset the count of 0 or 1 below.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla esedékesség ellenőrzése kiállításkor"),
             QStringLiteral("0"));
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    Urites({QStringLiteral("dijbekero"), QStringLiteral("dijbekerotetel"), QStringLiteral("cimbontas")});
    Tarolt(D(), 8,
           {{"fizmodkod", 3},
            {"esedekesseg", QDate::currentDate().addDays(-10)},
            {"netto", 100},
            {"afa", 27},
            {"brutto", 127},
            {"paymentreference", "REF8"},
            {"paymenturl", "https://pay/8"}});
    TSzolgBizonylat b = Betoltes(D(), 8, 8);
    EXPECT_EQ(b.QvikReferencia, QStringLiteral("REF8"));
    // The change goes straight into the working tables after loading. The total case touches only
    // the line, raising its gross from 127 to 137, so the check has to notice it from the lines
    // and not from the header's stored totals.
    Sql(MainConnection, QString::fromLatin1(e.sql));
    Ui().torles();
    Ui().valaszok = {QMessageBox::No};
    // The prepared answer is "Nem", so a case that asks must be refused and one that does not ask
    // must pass.
    EXPECT_EQ(SzolgEllenorzesek(b, 0, 1, fokusz), !e.kerdez);
    EXPECT_EQ(Ui().kerdesek.size(), e.kerdez ? 1u : 0u);
    if (e.kerdez)
      EXPECT_TRUE(
          Ui().kerdesek.front().startsWith(QStringLiteral("A bizonylat alapadatainak (pl. vevő, Qvik fizetési mód")));
  }
}

// A cancelled rate dialog keeps the lines and the old currency.
TEST_F(Dijbekero, CancelledRateDialogKeepsLinesAndCurrency) {
  // The returned document is not needed: the currency change works on the temporary tables that Uj
  // has filled.
  Uj(D(), {{1, 2, 100}});
  Ui().ablakok[QStringLiteral("TArfolyammegadForm")] = [](QDialog*) {
    return int(QDialog::Rejected);
  };
  // The rate is handed over as a variable, and the last check makes sure that a cancelled dialog
  // leaves it at 1.
  double arfolyam = 1;
  EXPECT_FALSE(SzolgDevizaValtas(D(), QStringLiteral("HUF"), QStringLiteral("EUR"), arfolyam));
  EXPECT_EQ(SzolgFejErtek(D(), QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("HUF"));
  EXPECT_EQ(Ertek(QStringLiteral("select egysegarnetto from tempdijbekerotetel")).toDouble(), 100);
  EXPECT_EQ(arfolyam, 1);
}

// A language change puts the issuer block and the origin note into the new
// languages; a note typed over is left alone.
TEST_F(Dijbekero, LanguageChangeRelabelsIssuerBlockAndOriginNote) {
  // The table is emptied so that only these labels exist: tag 34 is looked for in the issuer
  // block, tag 126 in the origin note.
  Urites({QStringLiteral("forditas")});
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into forditas (tag, nyelvid, megnevezes) values (34, 1, 'Adószám'), "
                              "(34, 2, 'Tax number'), (126, 1, 'Árajánlat száma'), (126, 2, 'Quotation')"));
  Tarolt(AjanlatFajta(), 5);
  TSzolgBizonylat b = Betoltes(D(), 0, 5, QStringLiteral("ARAJANLAT"));
  EXPECT_EQ(SzolgFejErtek(D(), QStringLiteral("FELSOMEGJEGYZES")).toString(),
            QStringLiteral("Ez a díjbekérő a(z) 5. sorszámú árajánlat alapján készült."));
  EXPECT_EQ(b.KiallitoProfil, 0);
  // The language is written to the header first, because SzolgNyelvValtozas receives only the
  // document. The note then changes from a full sentence to the two labels of tag 126 joined by a
  // slash.
  SzolgFejIras(D(), QStringLiteral("NYELVMASOD"), 2);
  SzolgNyelvValtozas(b);
  EXPECT_EQ(SzolgFejErtek(D(), QStringLiteral("FELSOMEGJEGYZES")).toString(),
            QStringLiteral("Árajánlat száma / Quotation: 5"));
  EXPECT_TRUE(SzolgFejErtek(D(), QStringLiteral("KIALLITOADATOK")).toString().contains(QStringLiteral("Tax number")))
      << SzolgFejErtek(D(), QStringLiteral("KIALLITOADATOK")).toString().toStdString();
  // An empty Szarmaztatas together with other text in the field stands for a note the user has
  // typed over. Setting the second language back to 1 makes it a real change, which must still
  // leave that text alone.
  b.Szarmaztatas.clear();
  SzolgFejIras(D(), QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("Saját szöveg"));
  SzolgFejIras(D(), QStringLiteral("NYELVMASOD"), 1);
  SzolgNyelvValtozas(b);
  EXPECT_EQ(SzolgFejErtek(D(), QStringLiteral("FELSOMEGJEGYZES")).toString(), QStringLiteral("Saját szöveg"));
}
