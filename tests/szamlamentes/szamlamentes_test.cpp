// Saving and parking an invoice from the working tables: numbers, stock
// changes, source marks, reporting state, settlement and the checks that
// refuse it.
#include <QDoubleSpinBox>

#include <QRegularExpression>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "documents/szamlabeszamitas.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamlamentes.h"
#include "documents/szamlaszamozas.h"
#include "documents/visszajaro.h"
#include "tests/szamlamentes/szamlateszt.h"

namespace {

// Compared as a whole, with its \r line break, by the two tests that park an invoice successfully
// and read the texts shown.
const QString kFelretetve = QStringLiteral(
    "A számla piszkozatként félretéve, így annak tartalma a számla lementéséig, nyomtatásáig még módosítható!\rA "
    "félretett számlákat a Számlák áttekintése ablak Egyéb gombján keresztül tudja elérni!");

// Builds the number expected from the pad of the current year: evSzam(1) in 2024 is "2024/00001".
// The serial is filled with zeros to five digits, and the year comes from the clock, as the tests
// save invoices dated around today.
QString evSzam(int sorszam) {
  return QString::number(QDate::currentDate().year()) + QStringLiteral("/") +
         QString::number(sorszam).rightJustified(5, QLatin1Char('0'));
}

}  // namespace

class SzamlaMentesTeszt : public SzamlaTeszt {
 protected:
  // Adds a delivery note and returns its id. The note number is made from the id, so a test can
  // predict it: id 1 is SL1. Without an invoice number szamlakeszult is stored as NULL, not as an
  // empty text, and the tests look for unbilled notes with "is null".
  int Szallitolevel(const QString& szamlakeszult = QString()) {
    // On an empty table max(id) is NULL and coalesce turns it into 0, so the first note gets id 1.
    const int id = SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id), 0) + 1 from szallitolevel"));
    Sor(QStringLiteral("szallitolevel"),
        {{"id", id}, {"bizonylatszam", QStringLiteral("SL%1").arg(id)}, {"szamlakeszult", szamlakeszult.isEmpty() ? QVariant() : szamlakeszult}});
    return id;
  }
};

// The first half follows one successful save through the tables it touches; the second half shows
// that a refused save touches none of them.
TEST_F(SzamlaMentesTeszt, KeszletmozgatoSzamlaJeloliForrasaitEsBekuldendo) {
  Tetel(4, 1000);
  // A fractional quantity, so that a stock change cut to whole numbers would show up as -2 instead
  // of -2.5.
  Tetel(2.5, 500);
  const int sl1 = Szallitolevel();
  const int sl2 = Szallitolevel();
  allapot.ForrasTipus = QStringLiteral("SZALLITOLEVEL");
  allapot.ForrasID = sl1;
  // ForrasID names only the first note, while the list names both, as "(1,2)". Both notes are
  // expected to be marked below, so the list has to be followed and not the single id.
  allapot.ForrasIDLista = QStringLiteral("(%1,%2)").arg(sl1).arg(sl2);

  // ASSERT, because everything after it reads the rows of MentettID, which mean nothing if the
  // save failed.
  ASSERT_TRUE(SzamlaMentes(allapot, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  const int id = allapot.MentettID;
  EXPECT_EQ(Szoveg(QStringLiteral("select szamlaszam from szamla where id = ?"), {id}), evSzam(1));
  // The stock change is the quantity with its sign turned: 4 sold is -4. Ordering by id keeps the
  // joined text the same on every run.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(keszletvaltozas::text || '/' || mennyiseg::text, ' ' order by id) "
                                  "from biztetel where fejtipus = 'S' and fejid = ?"),
                   {id}),
            QStringLiteral("-4/4 -2.5/2.5"));
  // Marking a note also raises its buildno from 0 to 1. The untouched note in the second half
  // still has 0.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(szamlakeszult::text || ':' || buildno::text, ' ' order by id) from szallitolevel")),
            evSzam(1) + QStringLiteral(":1 ") + evSzam(1) + QStringLiteral(":1"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select navstatus from szamla where id = %1").arg(id)), 1);
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(status, ',') from navlog where szamlaid = ?"), {id}),
            QStringLiteral("ISSUED"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from cimbontas where fejtipus = 'S' and fejid = %1").arg(id)), 1);
  // A successful save shows no message, so any text here is a warning that should not have come
  // up.
  EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(" | ").toStdString();

  // A second invoice of the same notes: one was invoiced meanwhile, so
  // nothing is stored and the other note stays unmarked.
  UjSzamla();
  Tetel(1, 100);
  const int sl3 = Szallitolevel();
  // One note already billed and one free: a single billed note must be enough to refuse the whole
  // invoice.
  allapot.ForrasIDLista = QStringLiteral("(%1,%2)").arg(sl1).arg(sl3);
  EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("A számla nem menthető, mert a forrásul szolgáló szállítólevél "
                                                         "alapján időközben már számla készült: SL%1 (%2)")
                                              .arg(sl1)
                                              .arg(evSzam(1))}));
  // Only the invoice of the first half is there, so the refused one left no header behind.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szallitolevel where id = %1 and szamlakeszult is null and buildno = 0").arg(sl3)), 1);
  // The working line survives the refusal, so the user can correct the invoice and save it again
  // without typing it in anew.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel")), 1);
}

// Follows one invoice from a refused parking through parking and parking again to its issue. Each
// stage builds on the id left by the one before, so the order of the blocks matters.
TEST_F(SzamlaMentesTeszt, FelretettSzamlaNemMozgatKeszletetEsKiallitaskorTorlodik) {
  Tetel(3, 900);
  // Without the right nothing is parked.
  Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                         "values (%1, 7, 'SZAMLA_FELRETESZ')").arg(Foablak().CegID));
  // The user the right was just taken from. Going back to user 0 below lifts the ban, as the
  // inserted row names only user 7.
  Foablak().FelhasznaloID = 7;
  EXPECT_FALSE(SzamlaFelretesz(allapot, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList({QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")}));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 0);
  Foablak().FelhasznaloID = 0;
  // The recorded texts pile up until they are cleared. Without this the refusal would still stand
  // in the list compared after the successful parking.
  Ui().torles();

  // Parked without a customer: a placeholder number, no stock, no serial.
  Fej({{"ugyfelid", 0}, {"ugyfelnev", ""}, {"ugyfeladatok", ""}});
  ASSERT_TRUE(SzamlaFelretesz(allapot, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  EXPECT_EQ(Ui().szovegek(), QStringList({kFelretetve}));
  const int felretett = allapot.MentettID;
  // Read piece by piece: type F with serial 0, a reference number that is only the prefix of the
  // pad, such as "2024/", a customer name and address of one space each though they were given
  // empty, and "-" for a navstatus that is NULL.
  EXPECT_EQ(Szoveg(QStringLiteral("select tipusinfo::text || szamlasorszam::text || '|' || hivatkozasiszam::text || '|' || "
                                  "ugyfelnev::text || '|' || ugyfeladatok::text || '|' || coalesce(navstatus::text, '-') "
                                  "from szamla where id = ?"),
                   {felretett}),
            QStringLiteral("F0|%1/| | |-").arg(QDate::currentDate().year()));
  // The placeholder can't be predicted, so only its form is checked: FELRE- and seven capital
  // letters or digits. It doesn't look like a number of the pad.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^FELRE-[0-9A-Z]{7}$"))
                  .match(Szoveg(QStringLiteral("select szamlaszam from szamla where id = ?"), {felretett}))
                  .hasMatch());
  // The line is stored, but with a stock change of 0. A second line would make the joined text "0
  // 0", so this also proves that there is just one.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(keszletvaltozas::text, ' ') from biztetel where fejid = ?"), {felretett}),
            QStringLiteral("0"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where szamlaid > 0")), 0);

  // Parked again after loading: replaced.
  UjSzamla();
  Tetel(3, 900);
  // The flag together with ForrasID tells the save which parked invoice the window was loaded
  // from, and so which one to replace.
  allapot.FelretettBetoltve = true;
  allapot.ForrasID = felretett;
  Ui().torles();
  ASSERT_TRUE(SzamlaFelretesz(allapot, fokusz));
  const int masodik = allapot.MentettID;
  // Joining all the ids checks two things at once: the new parked invoice is there and the old one
  // is gone.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(id::text, ',') from szamla")), QString::number(masodik));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from biztetel where fejid = %1").arg(felretett)), 0);

  // Issued: the first serial of the pad, the parked rows gone.
  UjSzamla();
  Tetel(3, 900);
  // The source moves on to the second parked invoice, since the first was deleted when it was
  // replaced.
  allapot.ForrasID = masodik;
  Ui().torles();
  ASSERT_TRUE(SzamlaMentes(allapot, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  // Serial 1 shows that neither of the two parkings used up a number of the pad, and a single
  // entry shows that the parked header gave way to the issued one of type G.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(szamlaszam::text || tipusinfo::text, ',') from szamla")), evSzam(1) + "G");
  // Lines and address rows hang on the header by fejid, so they have to be deleted with it or they
  // would be left without an owner.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from biztetel where fejid = %1").arg(masodik)), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from cimbontas where fejid = %1").arg(masodik)), 0);
}

// A parked invoice keeps what it was made from. Parked from order 3 and
// offsetting the pad invoice K 9, loaded again from the parked list and
// issued: while another workstation changed the order after the parking,
// the issue is refused and the order stays unbilled; once loaded anew it is
// issued, marks the order and keeps its link to K 9. A copy of that
// invoice offsets K 9 again with a link of its own.
TEST_F(SzamlaMentesTeszt, FelretettSzamlaForrasaiEsBeszamitasaiMegmaradnak) {
  // The partner as the loader reads it back: a Hungarian taxpayer.
  Sql(MainConnection, QStringLiteral("update ugyfel set szlaorszag = 'Magyarország', szlairsz = '2000', szlavaros = "
                                     "'Szentendre', szlacim = 'Fő tér 2.', adoszam = '%1', fizmodkod = 2 where id = 1")
                          .arg(VevoAdoszam));
  Sor(QStringLiteral("megrendeles"), {{"id", 3}, {"ugyfelid", 1}, {"ugyfelnev", "Vevő Bt"}});
  Sor(QStringLiteral("szamla"), {{"szamlaszam", "K 9"}, {"szamlaev", 2024}, {"tipusinfo", "K"}, {"ugyfelid", 1},
                                 {"kelt", QDate::currentDate()}});
  // The row was inserted without an id, so the id is looked up by the invoice number.
  const int kezi = SqlSzam(MainConnection, QStringLiteral("select id from szamla where szamlaszam = 'K 9'"));
  Tetel(2, 1000);
  allapot.ForrasTipus = QStringLiteral("MEGRENDELES");
  allapot.ForrasID = 3;
  // The order's change counter as it is before parking. It is parked with the invoice, and at
  // issue it is held against the order's counter of that moment.
  allapot.ForrasBuildNo = ForrasBuildNo(QStringLiteral("MEGRENDELES"), {3});
  ASSERT_TRUE(SzamlaBeszamitasa(allapot, kezi));
  ASSERT_TRUE(SzamlaFelretesz(allapot, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  const int felretett = allapot.MentettID;
  // Loads an invoice into a fresh state, so nothing can come from the fixture's own state and
  // whatever the save knows was read from the database. The lambda returns a value, so it has to
  // use EXPECT: the ASSERT macros contain a plain return.
  const auto betoltes = [](int id) {
    TSzamlaKiallitAllapot a;
    a.ForrasID = id;
    EXPECT_TRUE(SzamlaAdatokBetoltese(a)) << Ui().szovegek().join(" | ").toStdString();
    a.Arfolyam = 1;
    return a;
  };
  {
    const QString nev = QStringLiteral("MasikMunkaallomas");
    {
      KapcsolatMegnyitas(nev, CegKapcsolatAdatok());
      // The counter of the order goes from 0 to 1 over a second connection, as if a colleague had
      // edited the order, while the parked invoice still remembers 0.
      Lekerdezes(nev).ExecSQL(QStringLiteral("update megrendeles set buildno = buildno + 1 where id = 3"));
      KapcsolatBontas(nev);
    }
    // Qt expects no query or database object of a connection to be alive when it is removed, so
    // the inner block has to end first.
    QSqlDatabase::removeDatabase(nev);
  }
  Ui().torles();
  TSzamlaKiallitAllapot a = betoltes(felretett);
  EXPECT_FALSE(SzamlaMentes(a, false, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla nem menthető, mert a forrásul szolgáló megrendelés "
                                                        "adatai időközben megváltoztak!")});
  // Only issued invoices are counted, as the parked one and K 9 remain in the table.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where tipusinfo = 'G'")), 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from megrendeles where szamlakeszult is null")), 1);

  // Continued with the order as it is now: issued, the order marked, the
  // offset linked.
  Sql(MainConnection, QStringLiteral("update szamla set felretettforrasok = jsonb_set(felretettforrasok, '{forras,3}', "
                                     "'1') where id = %1").arg(felretett));
  // The parked record now remembers 1 for order 3, the same as the order's counter after its
  // single change.
  Ui().torles();
  // Loaded again, because the state in hand was read before the parked record was updated and
  // still carries the old counter.
  a = betoltes(felretett);
  ASSERT_TRUE(SzamlaMentes(a, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  const int kiallitott = a.MentettID;
  EXPECT_EQ(Szoveg(QStringLiteral("select szamlakeszult from megrendeles where id = 3")), evSzam(1));
  // Counts the links from one invoice to another. The first marker takes the invoice that offsets,
  // the second the one being offset, so the same query serves the issued invoice and its copy.
  const QString kapcsolat = QStringLiteral("select count(*) from bizonylatkapcsolat where fejtipus = 'S' and fejid = %1 "
                                           "and celtipus = 'S' and celid = %2");
  EXPECT_EQ(SqlSzam(MainConnection, kapcsolat.arg(kiallitott).arg(kezi)), 1);

  Ui().torles();
  TSzamlaKiallitAllapot masolat = betoltes(kiallitott);
  // The list of offset invoices is rebuilt from the stored link, with a bar on both sides of the
  // number.
  EXPECT_EQ(masolat.BeszamitottSzamlak, QStringLiteral("|K 9|"));
  ASSERT_TRUE(SzamlaMentes(masolat, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
  // The query is asked with the copy's own id, so the link of the first invoice can't satisfy it.
  EXPECT_EQ(SqlSzam(MainConnection, kapcsolat.arg(masolat.MentettID).arg(kezi)), 1);
}

// Two connections save into the same pad at once. Both must succeed, with serials that neither
// repeat nor leave a gap.
TEST_F(SzamlaMentesTeszt, KetMunkaallomasEgyTombbeKetEgymastKovetoSzamot) {
  std::vector<int> szamlak(2, 0);
  KetMunkaallomasEgyszerre([&](const QString& kapcsolat, int i) {
    // Each workstation fills working tables over its own connection and keeps its own state and
    // focus below, so the pad is what they compete for.
    MunkaSzamla(kapcsolat);
    Tetel(1, 100 * (i + 1), kapcsolat);
    // This test enters below SzamlaMentes, at the save attempt itself, so the working header is
    // given its navstatus by hand. Both invoices are expected to get an ISSUED entry.
    Fej({{"navstatus", 1}}, kapcsolat);
    TSzamlaKiallitAllapot a;
    a.Arfolyam = 1;
    TSzamlaFokusz f;
    const TMentesProba proba = KiallitasMentesProba(*SzamlaMentesFajta(a, false, false, f), kapcsolat);
    // An ID of 0 means that nothing was saved. Throwing reports it to the helper that runs the two
    // workstations, so a failed save doesn't pass unnoticed.
    if (proba.ID == 0)
      throw AdatbazisHiba(QStringLiteral("nem mentve"), QString(), false);
    szamlak[size_t(i)] = proba.ID;
  });
  // Which workstation gets the first number is open, so the numbers are sorted before they are
  // compared.
  EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(szamlaszam, ' ' order by szamlaszam) from szamla")),
            evSzam(1) + QStringLiteral(" ") + evSzam(2));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from navlog where status = 'ISSUED'")), 2);
  // Two different headers among the lines prove that the two invoices didn't end up sharing one
  // id.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(distinct fejid) from biztetel")), 2);
}

// Every refusal has to give exactly one message, name the field to go to, store nothing and leave
// the working tables filled.
TEST_F(SzamlaMentesTeszt, ElutasitottEllenorzesMegneveziOkatEsMegtartjaAzAdatokat) {
  struct Eset {
    const char* nev;
    // Runs on an invoice that is otherwise complete and spoils one thing in it, so the message can
    // only come from the check under test.
    std::function<void()> elokeszites;
    QString uzenet;
    // Nincs where no single field of the window could put the problem right, as with the machine
    // that may not issue.
    TSzamlaMezo mezo;
  };
  const std::vector<Eset> esetek = {
      {"azonos adoszam",
       [this] {
         // The first eight digits, 12345676, are those of the issuer; the rest of the number
         // doesn't count.
         Sql(MainConnection, QStringLiteral("update tempszamlacimbontas set vevo_adoszam = '12345676-2-13'"));
       },
       QStringLiteral("A kiállító és a vevő adószáma (első 8 karakter) nem lehet azonos!"), TSzamlaMezo::Nincs},
      {"helpdesk gep", [] { Foablak().HelpdeskGep = true; },
       QStringLiteral("NAV bekötést érintő számla kiállítása ezen a számítógépen nem engedélyezett!"),
       TSzamlaMezo::Nincs},
      {"nincs tetel", [this] { Sql(MainConnection, QStringLiteral("delete from tempszamlatetel")); },
       QStringLiteral("Kérem, rögzítsen legalább egy számlatételt a számlához!"), TSzamlaMezo::Tetelek},
      {"fad kulfoldi vevo",
       [this] {
         // The VAT code is looked up by its short name, so the test doesn't depend on the id the
         // row happens to have.
         Sql(MainConnection, QStringLiteral("update tempszamlatetel set afakod = (select id from afakulcs where rovidnev = 'FAD')"));
         Sql(MainConnection, QStringLiteral("update tempszamlacimbontas set vevo_orszag = 'Ausztria', vevo_adoszam = 'ATU1234567'"));
       },
       QStringLiteral("A NAV online adatszolgáltatás szabályai miatt a belföldi fordított adózás (FAD) adómentességi okot "
                      "nem használhatja külföldi vevő esetén!"),
       TSzamlaMezo::UgyfelAdatok},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Each case starts from a new invoice, since the one before may have deleted the lines or
    // changed the addresses.
    UjSzamla();
    Tetel(1, 100);
    e.elokeszites();
    Ui().torles();
    EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
    EXPECT_EQ(Ui().szovegek(), QStringList({e.uzenet}));
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 0);
    // The customer's name is still in the working header, so the refusal didn't clear what the
    // user had entered.
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamla where ugyfelnev = 'Vevő Bt'")), 1);
    // The flag belongs to the main window and not to the invoice. Left on, it would refuse the
    // cases that follow for the wrong reason.
    Foablak().HelpdeskGep = false;
  }
}

// The same invoice is refused for issue and accepted for parking. The date order belongs to the
// serials of a pad, and a parked invoice takes no serial.
TEST_F(SzamlaMentesTeszt, TombDatumszabalyaFelretettSzamlatNemKoti) {
  // An invoice dated tomorrow already stands in the pad, so one dated today would break the order
  // of dates.
  const QDate holnap = QDate::currentDate().addDays(1);
  Sor(QStringLiteral("szamla"), {{"szamlaszam", evSzam(5)}, {"szamlaev", QDate::currentDate().year()},
                                 {"szamlasorszam", 5}, {"kelt", holnap}, {"tipusinfo", "G"}});
  Tetel(1, 100);
  SzamlaszamBeallitas(allapot, false);  // the number the window offers
  EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_EQ(Ui().szovegek(),
            QStringList({QStringLiteral("A(z) \"%1/\" számlatömbben kiállított számlák miatt a számla kelte nem lehet "
                                        "korábbi a következő dátumnál: %2")
                             .arg(QDate::currentDate().year())
                             .arg(holnap.toString(QStringLiteral("yyyy.MM.dd.")))}));
  EXPECT_EQ(fokusz.Mezo, TSzamlaMezo::Kelt);
  // The one invoice counted is the one inserted above with serial 5.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 1);
  Ui().torles();
  EXPECT_TRUE(SzamlaFelretesz(allapot, fokusz));
  EXPECT_EQ(Ui().szovegek(), QStringList({kFelretetve}));
}

// Tests the two sides of the limit: 9 days back asks, 8 days back doesn't.
TEST_F(SzamlaMentesTeszt, KilencNapostTeljesitesRakerdezNyolcNapostNem) {
  const QString kerdes = QStringLiteral("A teljesítés napja 8 nappal korábbi, mint a számla kelte!\rSzeretné javítani "
                                        "a teljesítés dátumát?");
  for (const int napok : {9, 8}) {
    SCOPED_TRACE(napok);
    UjSzamla();
    Tetel(1, 100);
    Fej({{"teljesites", QDate::currentDate().addDays(-napok)}});
    Ui().torles();
    // The question is whether the user wants to correct the date, so here Yes stops the save. In
    // the 8-day case the answer is prepared but never used.
    Ui().valaszok = {QMessageBox::Yes};
    const bool mentve = SzamlaMentes(allapot, false, fokusz);
    EXPECT_EQ(mentve, napok == 8);
    EXPECT_EQ(Ui().kerdesek, napok == 9 ? std::vector<QString>{kerdes} : std::vector<QString>{});
    // After Yes the focus goes to the date of fulfilment, the field the user has just agreed to
    // correct.
    EXPECT_EQ(fokusz.Mezo, mentve ? TSzamlaMezo::Nincs : TSzamlaMezo::Teljesites);
  }
}

TEST_F(SzamlaMentesTeszt, KeszpenzesSzamlaAutomatikusKiegyenlitese) {
  // The setting decides only where the money is booked; the amounts must be the same in both
  // rounds.
  for (const bool bankba : {false, true}) {
    SCOPED_TRACE(bankba);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Házipénztár számlás eladás kihagy"), bankba ? "1" : "0"));
    UjSzamla();
    // 790 + 213.3: gross 1,003 in whole forints, 1,005 in cash.
    Tetel(1, 790);
    const QDate ma = QDate::currentDate();
    // Payment method 1 with a due date of today is what makes the invoice settle itself while it
    // is being saved.
    Fej({{"fizmodkod", 1}, {"esedekesseg", ma}});
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("1"));
    Ui().torles();
    // Starts from 0, so if the window never opens the last check fails.
    double visszajaroFizetendo = 0;
    // Takes the place of the user when the window with this class name opens. The amount is read
    // here, while the dialog surely exists, and the cast relies on the key naming the same class.
    Ui().ablakok[QStringLiteral("TVisszajaroForm")] = [&](QDialog* d) {
      visszajaroFizetendo = static_cast<TVisszajaroForm*>(d)->Fizetendo->value();
      return int(QDialog::Accepted);
    };
    ASSERT_TRUE(SzamlaMentes(allapot, false, fokusz)) << Ui().szovegek().join(" | ").toStdString();
    const int id = allapot.MentettID;
    // The gross of 1003 is kept as it is, while the amount to pay is rounded to the nearest 5,
    // giving 1005. The settled amount must match the rounded figure, or 2 forints would stay open
    // or overpaid.
    EXPECT_EQ(Szoveg(QStringLiteral("select brutto::int::text || '/' || fizetendo::int::text || '/' || kiegyenlitve::int::text from szamla "
                                    "where id = ?"),
                     {id}),
              QStringLiteral("1003/1005/1005"));
    // One entry in each round: P with the setting off, B with it on. Booking both would give two
    // entries joined by a comma.
    EXPECT_EQ(Szoveg(QStringLiteral("select string_agg(pvagyb::text || bevetel::int::text, ',') from penzmozgasok where "
                                    "szamlatipus = 'K' and szamlaid = ?"),
                     {id}),
              bankba ? QStringLiteral("B1005") : QStringLiteral("P1005"));
    // The change is counted from the cash amount, so the window must show 1005 and not 1003.
    EXPECT_EQ(visszajaroFizetendo, 1005);
  }
}

TEST_F(SzamlaMentesTeszt, MasokFoglalasaAlaKerulKeszletRakerdez) {
  // A reserving order of customer 2, so the reservation belongs to someone other than the buyer of
  // the invoice.
  Sor(QStringLiteral("megrendeles"), {{"id", 1}, {"ugyfelid", 2}, {"foglalas", "T"}});
  Sor(QStringLiteral("megrendelestetel"), {{"fejid", 1}, {"termekid", 1}, {"raktarid", 1}, {"mennyiseg", 5}});
  Tetel(1, 100);
  // This shortage is a question and not a refusal, and it is the answer No that stops the save.
  Ui().valaszok = {QMessageBox::No};
  EXPECT_FALSE(SzamlaMentes(allapot, false, fokusz));
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>({QStringLiteral("A készletfoglalások alapján az alábbi termékek "
                                                                "készlete nem lesz elegendő:\rCsavar\r\rBiztosan folytatja?")}));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 0);
}

// Covers how the invoice type chosen in the window meets the invoicing mode and the EDI setting.
// One case changes the type and saves, the others stop.
TEST_F(SzamlaMentesTeszt, SzamlaTipusEsEdiAgakMegallitjakVagyAtallitjak) {
  const QString papirraKerdes = QStringLiteral("A számla nem NAV bekötés érintett, így e-számla helyett papír alapon "
                                               "kerül kiállításra!\rBiztosan folytatja a számla kiállítását?");
  // With a foreign issuer the invoice falls outside the reporting, so an e-invoice can only go on
  // as a paper one.
  const auto kulfoldiKiallito = [this] {
    Sql(MainConnection, QStringLiteral("update tempszamlacimbontas set kiall_orszag = 'Ausztria', "
                                       "kiall_adoszam = 'ATU12345678'"));
  };
  struct Eset {
    const char* nev;
    const char* beallitas;  // "Szamlazasi mod"
    const char* edi;        // "EDI_SZAMLAZAS"
    const char* tipus;      // the invoice type chosen in the window
    std::function<void()> elokeszites;
    // The answers to the expected questions, in order. Empty means that no question may come up.
    std::vector<QMessageBox::StandardButton> valaszok;
    QStringList uzenetek;
    bool mentve;
    TSzamlaMezo mezo;
    // The type left in the state afterwards. It differs from the chosen one only where the user
    // agrees to paper; a refusal must not change it.
    const char* vegsoTipus;
  };
  // The EDI cases go through the checks one by one: the issuer's address, the customer's e-mail,
  // then the setting. To reach the last one the customer is first given an e-mail address,
  // otherwise the message before it would come up.
  const std::vector<Eset> esetek = {
      {"nem bekuldendo e-szamla papirra valt", "MIXED-ELECTRONIC", "0", "NAV e-számla", kulfoldiKiallito,
       {QMessageBox::Yes}, {}, true, TSzamlaMezo::Nincs, "Papír"},
      {"nem bekuldendo e-szamla nem", "MIXED-ELECTRONIC", "0", "NAV e-számla", kulfoldiKiallito, {QMessageBox::No}, {},
       false, TSzamlaMezo::SzamlazasiMod, "NAV e-számla"},
      {"edi kiallito cim nelkul", "MIXED-ELECTRONIC", "1", "EDI e-számla",
       [this] { Sql(MainConnection, QStringLiteral("update tempszamlacimbontas set kialladatok = null")); },
       {},
       {QStringLiteral("EDI számla kiállítása esetén kötelező a kiállító címének pontos megadása a címszerkesztő "
                       "használatával!\rA funkció használatához kattintson a kiállító neve alatti adatmezőre és "
                       "válassza ki a címzést!")},
       false, TSzamlaMezo::SzamlazasiMod, "EDI e-számla"},
      {"edi vevo e-mail nelkul", "MIXED-ELECTRONIC", "1", "EDI e-számla", [] {}, {},
       {QStringLiteral("Az EDI számla kiállítása előtt az ügyfél adatlapján adjon meg legalább egy e-mail címet!")},
       false, TSzamlaMezo::Nincs, "EDI e-számla"},
      {"edi beallitas nelkul", "MIXED-ELECTRONIC", "0", "EDI e-számla",
       [this] { Sql(MainConnection, QStringLiteral("update ugyfel set email = 'vevo@pelda.hu'")); },
       {},
       {QStringLiteral("EDI számla kiállításához állítsa be a Beállítások \\ Számlázási beállításoknál az EDI "
                       "számlázást!")},
       false, TSzamlaMezo::Nincs, "EDI e-számla"},
      {"papir beallitas e-szamlaval", "PAPER", "0", "NAV e-számla", [] {}, {},
       {QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál az elektronikus vagy "
                       "vegyes számlázást!")},
       false, TSzamlaMezo::Nincs, "NAV e-számla"},
      {"elektronikus beallitas papirral", "ELECTRONIC", "0", "Papír", [] {}, {},
       {QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál a papír alapú vagy "
                       "vegyes számlázást!")},
       false, TSzamlaMezo::Nincs, "Papír"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    ASSERT_TRUE(BeallitasIr(QStringLiteral("Szamlazasi mod"), QString::fromLatin1(e.beallitas)));
    ASSERT_TRUE(BeallitasIr(QStringLiteral("EDI_SZAMLAZAS"), QString::fromLatin1(e.edi)));
    // Counted anew for each case, since a case that saves leaves its invoice in the table for the
    // next ones.
    const int elotte = SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla"));
    UjSzamla();
    Tetel(1, 100);
    e.elokeszites();
    // Set after the new invoice is made, so it is the type the save will see.
    allapot.SzamlazasiMod = QString::fromUtf8(e.tipus);
    Ui().torles();
    Ui().valaszok.assign(e.valaszok.begin(), e.valaszok.end());
    EXPECT_EQ(SzamlaMentes(allapot, false, fokusz), e.mentve);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    // As many questions as prepared answers: none came up unexpectedly and no answer was left
    // over.
    EXPECT_EQ(Ui().kerdesek.size(), e.valaszok.size());
    // The guard is needed because front() may not be called on an empty container.
    if (!e.valaszok.empty())
      EXPECT_EQ(Ui().kerdesek.front(), papirraKerdes);
    EXPECT_EQ(fokusz.Mezo, e.mezo);
    EXPECT_EQ(allapot.SzamlazasiMod, QString::fromUtf8(e.vegsoTipus));
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), elotte + (e.mentve ? 1 : 0));
    // Only the case switched to paper gets here, and it must have no e-invoice file. After a
    // refusal MentettID would not point to an invoice of this case.
    if (e.mentve)
      EXPECT_EQ(Szoveg(QStringLiteral("select coalesce(eszamlafile, '') from szamla where id = ?"), {allapot.MentettID}),
                QString());
  }
}
