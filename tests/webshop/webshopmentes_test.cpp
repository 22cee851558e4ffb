// The save of a downloaded order: its customer found by score or
// registered inside the save, each order of a connection saved once, also
// when two workstations download it at once.
#include "common/sorszamok.h"
#include "orders/unas.h"
#include "platform/db/lekerdezes.h"
#include "tests/webshop/webshopteszt.h"

namespace {

// Drives WebshopRendelesMentes directly with orders built in memory, so no download takes part.
// The tests rely on three kinds of result: a positive id for a saved order, 0 for one that failed,
// and -1 for one that was already there.
class WebshopMentes : public WebshopTeszt {
 protected:
  // A checked order of the connection: one line of Alma, paid by card,
  // shipped by courier, the header's columns given.
  static TWebshopRendeles WebRendeles(const QString& szam, const QVariantMap& fej = {}) {
    TWebshopRendeles r;
    // The codes of 1 point at the first rows that SetUp inserts: Bankkártya and Futár. The sums
    // agree with the single line below, 100 + 27 = 127, so a changed amount has to be changed in
    // both places.
    r.Fej = {{"id", 0},          {"webshopbol", 1},    {"iktatoszam", szam}, {"ugyfelid", 0},
             {"ugyfelnev", "Vevő"}, {"fizmodkod", 1},   {"szallmodkod", 1},  {"kelt", QDateTime::currentDateTime()},
             {"devizanem", "HUF"}, {"tizedesbeallitasok", "2000"}, {"netto", 100}, {"afa", 27}, {"brutto", 127},
             {"fizetendo", 127}, {"csoport1", 0}};
    // Inserting an existing key replaces its value, so the caller's columns win over the defaults
    // above.
    for (auto it = fej.begin(); it != fej.end(); ++it)
      r.Fej.insert(it.key(), it.value());
    r.Tetelek.push_back({{"fejid", 0}, {"raktarid", 1}, {"termekid", 1}, {"termeknev", "Alma"}, {"mee", "kg"},
                         {"mennyiseg", 1.0}, {"egysegarnetto", 100}, {"egysegarbrutto", 127}, {"origegysegarnetto", 100},
                         {"origegysegarbrutto", 127}, {"netto", 100}, {"afa", 27}, {"brutto", 127},
                         {"afakod", 1}, {"kedvezmeny", 0}, {"arkategid", 1}});
    return r;
  }
  // Each save works with the fixture's futas, so whatever a test changes there applies to its
  // later saves as well.
  int Mentes(TWebshopRendeles r) { return WebshopRendelesMentes(futas, r); }
  int Ugyfele(int id) { return Szam(QStringLiteral("select ugyfelid from megrendeles where id = ?"), {id}); }

  // A new fixture is built for each test, so changes made to these settings do not carry over to
  // the next one.
  TWebshopFutas futas{.ShopNev = QStringLiteral("Bolt")};
};

TEST_F(WebshopMentes, CustomerFoundByScoreOrRegisteredInsideTheSave) {
  // The partners are referred to by insertion order: this one becomes id 1, the next 2, the third
  // 3. Its e-mail field holds two addresses, and the order below gives just the first of them.
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Minta Kft"}, {"email", "info@minta.hu; bolt@minta.hu"}});
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Minta Kft"}, {"adoszam", "12345678-2-41"}, {"euadoszam", "HU12345678"}});
  Sor(QStringLiteral("ugyfel"), {{"szlanev", "Egyedi Bt"}, {"adoszam", "87654321-1-11"}, {"email", "egyedi@bt.hu"}});
  Sor(QStringLiteral("csoportok"), {{"megnevezes", "Webes"}, {"tipus", "P2"}, {"alapertelmezett", "T"}});

  // Tax number (8) over e-mail (4); the order takes the partner's EU tax number.
  const int minta = Mentes(WebRendeles(QStringLiteral("M-1"), {{"ugyfelnev", "MINTA KFT"}, {"email", "info@minta.hu"},
                                                            {"adoszam", "12345678-2-41"}}));
  ASSERT_GT(minta, 0);
  // Both Minta Kft partners share the name, which the order writes in capitals, so the name cannot
  // decide. Partner 1 adds the e-mail (4), partner 2 the tax number (8), and 2 wins.
  EXPECT_EQ(Ugyfele(minta), 2);
  EXPECT_EQ(Ertek(QStringLiteral("select euadoszam from megrendeles where id = ?"), {minta}).toString(),
            QStringLiteral("HU12345678"));
  // A same-named partner matching nothing else is not chosen.
  const QVariantMap egyedi{{"ugyfelnev", "Egyedi Bt"}, {"email", "masik@bt.hu"}, {"szlavaros", "Pécs"}};
  const int ismeretlen = Mentes(WebRendeles(QStringLiteral("E-1"), egyedi));
  ASSERT_GT(ismeretlen, 0);
  // The order is saved even so, with 0 as its customer, and the partner count stays at 3.
  EXPECT_EQ(Ugyfele(ismeretlen), 0);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from ugyfel")), 3);

  // Registering: a failing order leaves no partner behind; a saved one gets a new one.
  futas.UgyfelRogzites = true;
  futas.AlapOrszag = QStringLiteral("Magyarország");
  futas.AlapCsoportok[1] = 1;
  QVariantMap rossz = egyedi;
  // Apart from its number this order differs from E-3 below just in the shipping code, so the
  // failure cannot come from the customer data.
  rossz.insert(QStringLiteral("szallmodkod"), 0);
  EXPECT_EQ(Mentes(WebRendeles(QStringLiteral("E-2"), rossz)), 0);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from ugyfel")), 3);
  const int uj = Mentes(WebRendeles(QStringLiteral("E-3"), egyedi));
  ASSERT_GT(uj, 0);
  // The name alone still does not match while registering is on, so a second Egyedi Bt appears
  // beside the old one.
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from ugyfel where szlanev = 'Egyedi Bt'")), 2);
  Lekerdezes p(MainConnection);
  p.Open(QStringLiteral("select * from ugyfel where id = ?"), {Ugyfele(uj)});
  ASSERT_FALSE(p.Eof());
  // Id 4 follows directly on the three partners above, so the failed E-2 used up no number either.
  EXPECT_EQ(p.AsInteger(QStringLiteral("id")), 4);
  EXPECT_EQ(p.AsString(QStringLiteral("szlaorszag")), QStringLiteral("Magyarország"));
  EXPECT_EQ(p.AsString(QStringLiteral("posnev")), QStringLiteral("Egyedi Bt"));
  // The order gave a billing city alone; the new partner gets it as the postal city too.
  EXPECT_EQ(p.AsString(QStringLiteral("posvaros")), QStringLiteral("Pécs"));
  // A partner registered without a tax number holds a dash, not an empty text.
  EXPECT_EQ(p.AsString(QStringLiteral("adoszam")), QStringLiteral("-"));
  // AlapCsoportok counts from 0 and the columns from 1, so element 1 lands in csoport2.
  EXPECT_EQ(p.AsInteger(QStringLiteral("csoport2")), 1);
  EXPECT_EQ(p.AsInteger(QStringLiteral("fizmodkod")), 1);
}

TEST_F(WebshopMentes, EachOrderOfAConnectionIsSavedOnce) {
  const int elso = Mentes(WebRendeles(QStringLiteral("A-1")));
  ASSERT_GT(elso, 0);
  // The number is compared without regard to case or surrounding spaces, so this is A-1 again.
  EXPECT_EQ(Mentes(WebRendeles(QStringLiteral(" a-1 "))), -1);
  // The list gets the number as it arrived, spaces included, and the first, successful save added
  // nothing to it.
  EXPECT_EQ(LetoltottWebshopRendelesek(), QStringList{QStringLiteral(" a-1 ")});
  // Another shop's order of the same number is its own.
  futas.WebshopSzam = 2;
  // The shop number is set both in futas and in the header. The id elso + 1 also shows that the
  // refused repeat took no number.
  EXPECT_EQ(Mentes(WebRendeles(QStringLiteral("A-1"), {{"webshopbol", 2}})), elso + 1);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles")), 2);
  // The unique index backs it.
  QString allapot;
  try {
    // Plain SQL goes round the check made by the save. Id 99 is free, so the error cannot come
    // from the primary key, and the trailing space in the number shows that the index ignores it
    // as well.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into megrendeles (id, ugyfelnev, fizmodkod, szallmodkod, kelt, tizedesbeallitasok, "
                                "devizanem, webshopbol, iktatoszam) values (99, 'x', 1, 1, now(), '2000', 'HUF', 1, 'A-1 ')"));
  } catch (const AdatbazisHiba& e) {
    allapot = e.sqlState();
  }
  // 23505 is PostgreSQL's code for a unique violation. Had the insert gone through, allapot would
  // still be empty and the comparison would fail.
  EXPECT_EQ(allapot, QStringLiteral("23505"));
}

TEST_F(WebshopMentes, TwoWorkstationsDownloadingTheSameOrderSaveItOnce) {
  // Starts at 0, so the -1 expected below has to come from the save.
  int eredmeny = 0;
  const bool vart = MasikTartjaAmigVar(
      [](const QString& kapcsolat) {
        // The id is drawn on the same connection as the insert, so both belong to the other
        // workstation.
        const int id = KovetkezoBizonylatAzonosito(QStringLiteral("MEGRENDELES"), QStringLiteral("ID"), kapcsolat);
        Lekerdezes(kapcsolat).ExecSQL(
            QStringLiteral("insert into megrendeles (id, ugyfelnev, fizmodkod, szallmodkod, kelt, tizedesbeallitasok, "
                           "devizanem, webshopbol, iktatoszam) values (?, 'Vevő', 1, 1, now(), '2000', 'HUF', 1, 'K-1')"),
            {id});
      },
      [&] { eredmeny = Mentes(WebRendeles(QStringLiteral("K-1"))); });
  // Without this check the test could pass even if the two saves had simply run one after the
  // other.
  EXPECT_TRUE(vart);
  EXPECT_EQ(eredmeny, -1);
  EXPECT_EQ(Szam(QStringLiteral("select count(*) from megrendeles where iktatoszam = 'K-1'")), 1);
}

}  // namespace
