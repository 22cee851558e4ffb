// After the commit: each step that fails reports itself and the invoice
// stays saved once; the window saves nothing again; a connection lost
// around the commit is answered after the reconnect from the save's token.
#include <QScopeGuard>

#include "app/alkalmazas.h"
#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "documents/szamlamentes.h"
#include "documents/szamlaszamozas.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "session/kapcsolatvesztes.h"
#include "tests/szamlamentes/szamlateszt.h"

namespace {

// Being noreturn lets the hooks below end with this call although they are declared to return a
// value. 42P01 is PostgreSQL's code for an undefined table.
[[noreturn]] void adatbazisHiba() { throw AdatbazisHiba(QStringLiteral("relation does not exist"), QStringLiteral("42P01"), false); }

QString mentveDe(const QString& lepes) {
  return QStringLiteral("A számla sikeresen el lett mentve, de ") + lepes + QStringLiteral(" nem sikerült!");
}

}  // namespace

class MentesUtan : public SzamlaTeszt {
 protected:
  void TearDown() override {
    // The hooks are shared by the whole process and outlive a test. One of them holds a reference
    // to a test's local list, so it must not survive into the next test.
    FoablakAblakok().SzamlaNyomtatas = nullptr;
    FoablakAblakok().GarancialevelnyomtForm = nullptr;
    SzamlaTeszt::TearDown();
  }
  int Szamlak() { return SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")); }
};

// A table of steps made to fail with a database error: the save still
// answers saved, the step says what failed in its own words, and a second
// save from the same window stores nothing.
TEST_F(MentesUtan, AFailedStepLeavesOneSavedInvoiceAndAFinishedWindow) {
  // One failing step: elrontas breaks it before the save and helyreallitas undoes that after the
  // checks. All cases run on the same database and hooks, so a breakage left behind would show up
  // in the following case.
  struct Eset {
    const char* nev;
    std::function<void()> elrontas;
    std::function<void()> helyreallitas;
    QString uzenet;
  };
  const auto keszpenz = [this] { Fej({{"fizmodkod", 1}, {"esedekesseg", QDate::currentDate()}}); };
  const std::vector<Eset> esetek = {
      {"nyomtatas",
       [] {
         // Stands in for the finish panel: it ticks printing and accepts, which is what leads the
         // save to the print hook below.
         SzamlaZaroPanel() = [](const QString&, const QString&, TSzamlaZarasValasztas& v) {
           v.Nyomtatas = true;
           return true;
         };
         // The return type is written out because the body only throws; it would otherwise be
         // deduced as void and not fit a hook returning bool.
         FoablakAblakok().SzamlaNyomtatas = [](const TNyomtatasAdatok&) -> bool { adatbazisHiba(); };
       },
       [] { SzamlaZaroPanel() = nullptr; },
       QStringLiteral("A számla sikeresen el lett mentve, de a nyomtatás nem sikerült!\rAmennyiben elhárította a "
                      "nyomtatást akadályozó problémát, úgy a számlát bármikor utólag kinyomtathatja!")},
      {"kiegyenlites",
       [&] {
         keszpenz();
         // With the table renamed the settlement meets a real database error, while the invoice
         // itself can still be stored.
         Sql(MainConnection, QStringLiteral("alter table penzmozgasok rename to penzmozgasok_el"));
       },
       [this] { Sql(MainConnection, QStringLiteral("alter table penzmozgasok_el rename to penzmozgasok")); },
       QStringLiteral("A számla elmentésre került, de az automatikus kiegyenlítése nem sikerült, így a számla "
                      "kiegyenlítetlen marad!")},
      {"visszajaro",
       [&] {
         keszpenz();
         RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("1"));
         Ui().ablakok[QStringLiteral("TVisszajaroForm")] = [](QDialog*) -> int { adatbazisHiba(); };
       },
       [] { RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Visszajáró számítása"), QStringLiteral("0")); },
       mentveDe(QStringLiteral("a visszajáró számítása"))},
      {"garancialevel",
       [this] {
         // A failed ASSERT inside this lambda leaves only the lambda, not the test, so the loop
         // would go on with the step unbroken.
         ASSERT_TRUE(BeallitasIr(QStringLiteral("Garancialevél automata"), QStringLiteral("SZAMLA")));
         Sql(MainConnection, QStringLiteral("update termek set garancia = '12'"));
         FoablakAblakok().GarancialevelnyomtForm = [](const TGarancialevelAdatok&) -> std::unique_ptr<QDialog> {
           adatbazisHiba();
         };
       },
       [] { ASSERT_TRUE(BeallitasIr(QStringLiteral("Garancialevél automata"), QString())); },
       mentveDe(QStringLiteral("a garancialevél nyomtatása"))},
      {"minimalis keszlet",
       [this] {
         ASSERT_TRUE(BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("1")));
         Sql(MainConnection, QStringLiteral("alter table termek rename column rminkeszlet to rminkeszlet_el"));
       },
       [this] {
         Sql(MainConnection, QStringLiteral("alter table termek rename column rminkeszlet_el to rminkeszlet"));
         ASSERT_TRUE(BeallitasIr(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")));
       },
       mentveDe(QStringLiteral("a minimális készlet ellenőrzése"))},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    UjSzamla();
    Tetel(1, 790);
    Ui().torles();
    // The breakage comes once the invoice and its line are in place, so that the save is what runs
    // into it and not the preparation.
    e.elrontas();
    const int elotte = Szamlak();
    EXPECT_TRUE(SzamlaMentes(allapot, false, fokusz));
    EXPECT_GT(allapot.MentettID, 0);
    // The whole list is compared, so a second message fails the test as surely as a missing one.
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    // Saving and setting aside both answer true for the finished window without storing anything:
    // if elotte was 0, the count is 1 after all three calls.
    EXPECT_TRUE(SzamlaMentes(allapot, false, fokusz));
    EXPECT_TRUE(SzamlaFelretesz(allapot, fokusz));
    EXPECT_EQ(Szamlak(), elotte + 1);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where id = %1 and "
                                                     "mentesazonosito is not null")
                                          .arg(allapot.MentettID)),
              1);
    e.helyreallitas();
  }
}

// The finish panel's print on a workstation without a print queue goes to
// the preview, whose closing is no failed print; with a printer it prints,
// and a print that fails says so.
TEST_F(MentesUtan, WithoutAPrinterTheTickedPrintShowsThePreview) {
  // Printing is ticked in both passes, so the only thing that changes between them is whether a
  // printer is reported.
  SzamlaZaroPanel() = [](const QString&, const QString&, TSzamlaZarasValasztas& v) {
    v.Nyomtatas = true;
    return true;
  };
  QStringList eszkozok;
  FoablakAblakok().SzamlaNyomtatas = [&eszkozok](const TNyomtatasAdatok& a) {
    eszkozok << a.Eszkoz;
    // The hook reports no print in both passes. Sent to the screen this brings no message, sent to
    // the printer it brings exactly one.
    return false;
  };
  for (const bool nyomtato : {false, true}) {
    SCOPED_TRACE(nyomtato);
    // The flag is captured by value, as the hook stays installed after the loop variable of this
    // pass is gone.
    NyomtatoTelepitve() = [nyomtato] { return nyomtato; };
    UjSzamla();
    Tetel(1, 790);
    Ui().torles();
    EXPECT_TRUE(SzamlaMentes(allapot, false, fokusz));
    EXPECT_GT(allapot.MentettID, 0);
    EXPECT_EQ(Ui().uzenetek.size(), nyomtato ? 1u : 0u) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  }
  EXPECT_EQ(eszkozok, (QStringList{QStringLiteral("Screen"), QStringLiteral("Printer")}));
  SzamlaZaroPanel() = nullptr;
  // This class's TearDown resets only the two main window hooks, so the panel and the printer
  // query are put back here.
  NyomtatoTelepitve() = {};
}

// The connection lost after the commit (while printing) or before it
// (waiting for the pad another workstation holds): after the reconnect the
// user is told whether the invoice was stored, and under which number.
TEST_F(MentesUtan, ALostConnectionIsAnsweredFromTheSavesToken) {
  const QString mentes = QStringLiteral("A kapcsolat megszakadásakor folyamatban lévő mentés ");
  // The second argument makes the server wait up to 30000 ms for the backend to end, so the next
  // statement on that connection does not slip through before it is gone.
  const auto megszakitas = [](Lekerdezes& q, int pid) {
    q.Open(QStringLiteral("select pg_terminate_backend(?, 30000)"), {pid});
    q.Close();
  };
  // Runs a save that must lose its connection, then hands the caught error to the application's
  // handler as the running program would. A save that returns normally is a failure of the test.
  const auto ujrakapcsolodas = [this](const std::function<void()>& mentes) {
    try {
      mentes();
      ADD_FAILURE() << "the save did not lose its connection";
    } catch (const AdatbazisHiba& e) {
      EXPECT_TRUE(e.kapcsolatMegszakadt());
      // Clears what the save itself showed, so the texts checked afterwards come from the handling
      // of the lost connection.
      Ui().torles();
      KapcsolatVesztesKezeloTelepitese();
      // The guard removes the handler on every way out of the block, even if the call below
      // throws.
      const auto kezeloNelkul = qScopeGuard([] { KapcsolatVesztesKezeloBeallitas({}); });
      ApplicationEvents1Exception(e);
    }
  };

  Tetel(1, 100);
  SzamlaZaroPanel() = [](const QString&, const QString&, TSzamlaZarasValasztas& v) {
    v.Nyomtatas = true;
    return true;
  };
  // Read while the connection still lives, because the hook later ends exactly this backend from
  // the administrator's connection.
  const int pid = SqlSzam(MainConnection, QStringLiteral("select pg_backend_pid()"));
  FoablakAblakok().SzamlaNyomtatas = [this, pid, megszakitas](const TNyomtatasAdatok&) {
    Lekerdezes admin(AdminKapcsolat());
    megszakitas(admin, pid);
    // Ending the backend raises nothing here by itself; this query on the dead connection is what
    // throws, in the middle of printing and so after the commit.
    Lekerdezes(MainConnection).Open(QStringLiteral("select 1"));
    return true;
  };
  ujrakapcsolodas([this] { SzamlaMentes(allapot, false, fokusz); });
  const QString szam = Szoveg(QStringLiteral("select szamlaszam from szamla"));
  EXPECT_TRUE(Ui().szovegek().contains(mentes + QStringLiteral("befejeződött: a(z) számla el lett mentve (") + szam +
                                       QStringLiteral(").\rA bizonylatot ne rögzítse újra!")))
      << Ui().szovegek().join(QStringLiteral(" | ")).toStdString();

  // The hook holds the backend number of the connection that has since been replaced, so it must
  // not serve the second half.
  FoablakAblakok().SzamlaNyomtatas = nullptr;
  UjSzamla();
  Tetel(1, 100);
  ujrakapcsolodas([&] {
    // The other workstation saves first and keeps its transaction open, so the save here waits for
    // the pad. Passing megszakitas ends the connection during that wait, before the invoice is
    // committed.
    MasikTartjaAmigVar(
        [](const QString& k) {
          MunkaSzamla(k);
          Tetel(1, 100, k);
          TSzamlaKiallitAllapot a;
          a.Arfolyam = 1;
          TSzamlaFokusz f;
          KiallitasMentesProba(*SzamlaMentesFajta(a, false, false, f), k);
        },
        [this] { SzamlaMentes(allapot, false, fokusz); }, megszakitas);
  });
  EXPECT_TRUE(Ui().szovegek().contains(mentes + QStringLiteral("nem fejeződött be: a(z) számla nem lett elmentve.\rA "
                                                                "félbemaradt munkát kérem, kezdje újra!")))
      << Ui().szovegek().join(QStringLiteral(" | ")).toStdString();
  // One invoice is from the first half and one from the other workstation. A third would mean that
  // the save reported as not finished had been stored after all.
  EXPECT_EQ(Szoveg(QStringLiteral("select count(*) from szamla")), QStringLiteral("2"));
}
