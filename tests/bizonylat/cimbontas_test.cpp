/*
 * Exercises the address breakdown of a document: creating its row, clearing one or both address
 * blocks, editing a block and choosing the forint label from the countries. The rows live in a
 * temporary copy of CIMBONTAS that the fixture makes for each test. The address window is replaced
 * by a callback in CimbontasSzolgaltatasok(), which records what it was given, changes some fields
 * and returns whether the user approved. The tests then compare the table row, the caller's record
 * and the messages shown.
 */
#include "common/cimbontas.h"

#include "common/beallitasok.h"
#include "tests/bizonylat/bizonylatteszt.h"

class Cimbontas : public BizonylatTeszt {
 protected:
  // The base SetUp has to run first, because the temporary table is created on the company
  // connection and lasts no longer than that connection.
  void SetUp() override {
    BizonylatTeszt::SetUp();
    MunkaTabla(QStringLiteral("tempszamlacimbontas"), QStringLiteral("CIMBONTAS"));
  }
  // The callbacks capture local variables of the test by reference, so they must not outlive it in
  // the shared service object.
  void TearDown() override {
    CimbontasSzolgaltatasok() = {};
    BizonylatTeszt::TearDown();
  }
  // A row with both blocks filled and profile 3.
  void KitoltottSor() {
    Sql(MainConnection,
        QStringLiteral("insert into tempszamlacimbontas (FEJID, FEJTIPUS, KPROFILID, KIALLADATOK, KIALL_ORSZAG, "
                       "KIALL_VAROS, KIALL_EGYEBFENT, KIALL_EGYEBLENT, VEVOADATOK, VEVO_ORSZAG, VEVO_IRSZ, VEVO_VAROS, "
                       "VEVO_UTCA, VEVO_ADOSZAM, VEVO_EUADOSZAM, VEVO_EGYEBLENT) values (5, 'S', 3, 'T', "
                       "'Magyarország', 'Budapest', 'Fent', 'Lent', 'T', 'Ausztria', '1010', 'Wien', 'Ring 1', 'ATU1', "
                       "'ATU1', 'Vevő lent')"));
  }
  // Reads without a where clause, so a test using it keeps a single row in the table. A null
  // column comes back as an empty string; where the difference matters the tests ask
  // Ertek(...).isNull() instead.
  QString Mezo(const char* oszlop) {
    return Ertek(QStringLiteral("select ") + QLatin1String(oszlop) + QStringLiteral(" from tempszamlacimbontas"))
        .toString();
  }
  // Key of the row under test: table, FEJID 5, FEJTIPUS 'S'. The table is named with a leading #
  // here but created without it, so the called code has to take both forms as the same temporary
  // table.
  const TCimbontasSor sor{QStringLiteral("#tempszamlacimbontas"), 5, QStringLiteral("S")};
};

TEST_F(Cimbontas, RowIsCreatedOnceAndAMissingTableIsReported) {
  Lekerdezes q(MainConnection);
  CimbontasSorLetrehozas(q, sor, false);
  // The second call must find the row made by the first and leave the count at 1. It also leaves
  // the query open on that row, which the next checks read.
  CimbontasSorLetrehozas(q, sor, false);
  EXPECT_EQ(Ertek(QStringLiteral("select count(*) from tempszamlacimbontas")).toInt(), 1);
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.AsInteger(QStringLiteral("FEJID")), 5);
  EXPECT_EQ(q.AsString(QStringLiteral("FEJTIPUS")), QStringLiteral("S"));
  EXPECT_EQ(q.AsInteger(QStringLiteral("KPROFILID")), 0);

  const TCimbontasSor nincs{QStringLiteral("#tempnincscimbontas"), 1, QStringLiteral("Z")};
  // The last argument silences the report: with true the query is just left closed, with false the
  // same failure also shows the message.
  CimbontasSorLetrehozas(q, nincs, true);
  EXPECT_FALSE(q.Active());
  EXPECT_TRUE(Ui().uzenetek.empty());
  CimbontasSorLetrehozas(q, nincs, false);
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A címbontás funkció ennél a bizonylatnál nem elérhető!")}));
}

TEST_F(Cimbontas, ClearingOneBlockKeepsTheOther) {
  KitoltottSor();
  EXPECT_TRUE(CimbontasTorles(sor, QStringLiteral("V")));
  EXPECT_EQ(Mezo("VEVO_VAROS"), QString());
  // Null is also what Ertek gives when there is no row at all; the KIALL_VAROS check below shows
  // that the row is still there and that just the customer block was emptied.
  EXPECT_TRUE(Ertek(QStringLiteral("select VEVOADATOK from tempszamlacimbontas")).isNull());
  EXPECT_EQ(Mezo("VEVO_EGYEBLENT"), QString());
  EXPECT_EQ(Mezo("KIALL_VAROS"), QStringLiteral("Budapest"));
  EXPECT_EQ(Mezo("KPROFILID"), QStringLiteral("3"));

  // An empty block name clears both blocks and resets the profile to 0, while clearing "V" alone
  // left the profile at 3.
  EXPECT_TRUE(CimbontasTorles(sor, QString()));
  EXPECT_EQ(Mezo("KPROFILID"), QStringLiteral("0"));
  EXPECT_TRUE(Ertek(QStringLiteral("select KIALL_EGYEBFENT from tempszamlacimbontas")).isNull());
  EXPECT_TRUE(Ertek(QStringLiteral("select KIALLADATOK from tempszamlacimbontas")).isNull());

  // No row has FEJID 6, so nothing is deleted, and that counts as a failure with a message.
  EXPECT_FALSE(CimbontasTorles({sor.tabla, 6, sor.fejTipus}, QStringLiteral("K")));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A címbontás adatok törlése nem sikerült!")}));
}

TEST_F(Cimbontas, CustomerBlockIsEditedInTheAddressWindow) {
  KitoltottSor();
  TCimAblakAdatok lattott;
  bool jovahagy = true;
  CimbontasSzolgaltatasok().CimModositas = [&](TCimAblakAdatok& a) {
    // Copied before the changes below, so lattott holds what the window was opened with and not
    // what it gives back.
    lattott = a;
    a.varos = QStringLiteral("Graz");
    a.lent = QStringLiteral("Új lent");
    return jovahagy;
  };
  QVariantMap rekord;
  EXPECT_TRUE(CimbontasSzerkesztes(QStringLiteral("V"), rekord, 12, QStringLiteral("Vevő Kft"), &sor));
  EXPECT_EQ(lattott.fajta, QStringLiteral("V"));
  EXPECT_EQ(lattott.partnerId, 12);
  EXPECT_EQ(QStringList({lattott.orszag, lattott.irsz, lattott.varos, lattott.utca, lattott.adoszam,
                         lattott.euAdoszam, lattott.fent, lattott.lent}),
            QStringList({QStringLiteral("Ausztria"), QStringLiteral("1010"), QStringLiteral("Wien"),
                         QStringLiteral("Ring 1"), QStringLiteral("ATU1"), QStringLiteral("ATU1"), QString(),
                         QStringLiteral("Vevő lent")}));
  EXPECT_EQ(Mezo("VEVO_VAROS"), QStringLiteral("Graz"));
  EXPECT_EQ(Mezo("VEVO_EGYEBLENT"), QStringLiteral("Új lent"));
  EXPECT_EQ(Mezo("KIALL_EGYEBLENT"), QStringLiteral("Lent"));
  // The approved values go to two places: the table row and the caller's record, so a screen bound
  // to the record shows the new city without reading the table again.
  EXPECT_EQ(rekord.value(QStringLiteral("VEVO_VAROS")).toString(), QStringLiteral("Graz"));

  // Cancelled: nothing changes.
  jovahagy = false;
  EXPECT_FALSE(CimbontasSzerkesztes(QStringLiteral("V"), rekord, 12, QString(), &sor));
  EXPECT_EQ(Mezo("VEVO_EGYEBLENT"), QStringLiteral("Új lent"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}

TEST_F(Cimbontas, EditingIsRefusedForHandTypedCustomersAndAnOpenWindow) {
  Sql(MainConnection, QStringLiteral("insert into tempszamlacimbontas (FEJID, FEJTIPUS) values (5, 'S')"));
  int ablakok = 0;
  CimbontasSzolgaltatasok().CimModositas = [&](TCimAblakAdatok& a) {
    ++ablakok;
    a.varos = QStringLiteral("Pécs");
    return true;
  };
  QVariantMap rekord;
  // Partner id 0 together with a customer text means a customer that was not picked from the list,
  // so the window must not open; ablakok stays 0.
  EXPECT_FALSE(CimbontasSzerkesztes(QStringLiteral("V"), rekord, 0, QStringLiteral("Kiss Kft\r\nBudapest"), &sor));
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(QStringLiteral("A címszerkesztés nem elérhető,")));
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.endsWith(QStringLiteral("!\r\nA funkció használatához kattintson a Keresés "
                                                              "gombra és válassza ki újra az ügyfelet!")));
  EXPECT_EQ(ablakok, 0);

  // An empty customer text lets the editor open.
  EXPECT_TRUE(CimbontasSzerkesztes(QStringLiteral("V"), rekord, 0, QStringLiteral("  "), &sor));
  EXPECT_EQ(Mezo("VEVOADATOK"), QStringLiteral("T"));
  EXPECT_EQ(Mezo("VEVO_VAROS"), QStringLiteral("Pécs"));

  Ui().torles();
  // The widget is never shown: its object name is enough to be taken for an open address window.
  // Its title is quoted in the message.
  QWidget cimAblak;
  cimAblak.setObjectName(QStringLiteral("CimModositasCommonForm"));
  cimAblak.setWindowTitle(QStringLiteral("Cím adatok"));
  EXPECT_FALSE(CimbontasSzerkesztes(QStringLiteral("K"), rekord, 0, QString(), &sor));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral(
                                 "Ez a funkció jelenleg nem használható, mert a(z) \"Cím adatok\" ablak a háttérben "
                                 "nyitva van!")}));
  // Still 1, from the approved edit above: the refused call did not reach the callback.
  EXPECT_EQ(ablakok, 1);
}

TEST_F(Cimbontas, IssuerBlockOfAnUnsavedRecordIsEditedInPlace) {
  QVariantMap profil{{QStringLiteral("KIALL_ORSZAG"), QStringLiteral("Magyarország")},
                     {QStringLiteral("KIALL_EGYEBFENT"), QStringLiteral("Fióktelep")}};
  TCimAblakAdatok lattott;
  CimbontasSzolgaltatasok().CimModositas = [&](TCimAblakAdatok& a) {
    lattott = a;
    a.fent = QStringLiteral("Központ");
    a.utca = QStringLiteral("Fő utca 2.");
    return true;
  };
  // With nullptr in place of a row key the map is both source and target, as an unsaved record has
  // no row yet. The names are translated both ways, for example KIALL_EGYEBFENT to fent and back.
  EXPECT_TRUE(CimbontasSzerkesztes(QStringLiteral("K"), profil, 0, QString(), nullptr));
  EXPECT_EQ(lattott.fent, QStringLiteral("Fióktelep"));
  EXPECT_EQ(lattott.orszag, QStringLiteral("Magyarország"));
  EXPECT_EQ(profil.value(QStringLiteral("KIALL_EGYEBFENT")).toString(), QStringLiteral("Központ"));
  EXPECT_EQ(profil.value(QStringLiteral("KIALL_UTCA")).toString(), QStringLiteral("Fő utca 2."));
  EXPECT_FALSE(profil.contains(QStringLiteral("VEVOADATOK")));
}

TEST_F(Cimbontas, ForintLabelFollowsTheCountriesOfTheAddressRow) {
  // Three address rows for the label: Hungarian issuer with no customer country, Hungarian issuer
  // with an Austrian customer, and a row that uses 'HU' with an empty customer country. The first
  // and third count as domestic.
  Sql(MainConnection, QStringLiteral("insert into CIMBONTAS (FEJID, FEJTIPUS, KIALL_ORSZAG, VEVO_ORSZAG) values "
                                     "(1, 'S', 'Magyarország', NULL), (2, 'S', 'Magyarország', 'Ausztria'), "
                                     "(1, 'Z', 'HU', '')"));
  Sql(MainConnection, QStringLiteral("insert into tempszamlacimbontas (FEJID, FEJTIPUS, VEVO_ORSZAG) values (0, 'S', "
                                     "'Ausztria')"));
  const QString cimbontas = QStringLiteral("CIMBONTAS");
  // "Ft" is given only for a forint document whose address row is domestic. A foreign customer (id
  // 2), an absent row (id 3) or an absent table gives "HUF", another currency passes through
  // unchanged, and "huf" comes back in capitals.
  const struct {
    const char* deviza;
    QString tabla;
    const char* tipus;
    int id;
    const char* felirat;
  } esetek[] = {{"HUF", cimbontas, "S", 1, "Ft"},   {"HUF", cimbontas, "S", 2, "HUF"},
                {"Ft", cimbontas, "Z", 1, "Ft"},    {"HUF", cimbontas, "S", 3, "HUF"},
                {"EUR", cimbontas, "S", 1, "EUR"},  {"huf", QStringLiteral("#tempszamla"), "S", 0, "HUF"},
                {"HUF", QStringLiteral("#tempnincs"), "S", 0, "HUF"}};
  for (const auto& e : esetek)
    EXPECT_EQ(IntelligensHUFFormatum(QString::fromLatin1(e.deviza), e.tabla, QString::fromLatin1(e.tipus), e.id),
              QString::fromLatin1(e.felirat))
        << e.deviza << " " << e.tabla.toStdString() << " " << e.tipus << e.id;
  // With the setting off, even row 1, which gave "Ft" above, keeps the plain currency code.
  BeallitasIr(QStringLiteral("Intelligens HUF formátum"), QStringLiteral("0"));
  EXPECT_EQ(IntelligensHUFFormatum(QStringLiteral("HUF"), cimbontas, QStringLiteral("S"), 1), QStringLiteral("HUF"));
  EXPECT_TRUE(Ui().uzenetek.empty());
}
