// The invoice register's actions on a company database: the guards by kind
// and right before an issuing window opens, the pad-invoice delete and the
// stock switch as one transaction each, the batch PDF run and the e-mailed
// mark over a small list, the spreadsheet's sum row, the menus by the row's
// state, and the parked drafts' list.
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "app/adatmod.h"
#include "app/szamlanyilvbekotes.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "invoices/felretettszamlanyilv.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "platform/db/lekerdezes.h"
#include "platform/spreadsheet/munkafuzet.h"
#include "session/foablakablakok.h"
#include "taxauthority/navonlineszamlalog.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

const QString kNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");

// The lookup goes by the QObject name, so the strings in the tests below must equal the names set
// in the window. A renamed action shows up here as a failed expectation that prints the wanted
// name.
QAction* parancs(QWidget* ablak, const char* nev) {
  QAction* a = ablak->findChild<QAction*>(QString::fromLatin1(nev));
  EXPECT_NE(a, nullptr) << nev;
  return a;
}

}  // namespace

// Puts recorders in place of the calls that leave the register, so a test triggers the real action
// in a real window and then reads from hivasok which issuing window was asked for and with which
// two numbers. The hooks are global while the fixture object lives for one test, so whatever SetUp
// or a test installs has to be taken out again before the object goes.
class SzamlanyilvMuveletTeszt : public SzamlanyilvTeszt {
 protected:
  void SetUp() override {
    SzamlanyilvTeszt::SetUp();
    Sql(MainConnection, QStringLiteral("update devizanem set tizedesear=2, tizedesresz=2, tizedesveg=2"));
    Urites({QStringLiteral("termekdij_szamla"), QStringLiteral("cimbontas"), QStringLiteral("penzmozgasok")});
    // tiltas writes its rows for user 2, and an invoice counts as the user's own by comparing
    // felhasznalonev with this login name. Changing either value here without the inserts below
    // would make the rights tests pass or fail for the wrong reason.
    Foablak().FelhasznaloID = 2;
    Foablak().FelhasznaloLoginNev = QStringLiteral("TESZT");
    nyomtatoVolt = NyomtatoTelepitve();
    // The check for a printer answers yes whatever the machine has, so the print actions behave
    // alike everywhere. The earlier check is kept in nyomtatoVolt and put back in TearDown.
    NyomtatoTelepitve() = [] { return true; };
    TSzamlanyilvHivasok& h = SzamlanyilvHivasok();
    // The letters equal the tipusinfo values of the invoices. G and E get the source id first and
    // the mode second, while K gets the id to change first and the id to copy second: copying pad
    // invoice 7 is recorded as K:0:7, changing it as K:7:0.
    h.SzamlaKiallitas = [this](int forras, int mod) { return hivas(QStringLiteral("G"), forras, mod); };
    h.BoltiEladas = [this](int forras, int mod) { return hivas(QStringLiteral("E"), forras, mod); };
    h.KeziszamlaRogzites = [this](int modosit, int masol) { return hivas(QStringLiteral("K"), modosit, masol); };
  }
  void TearDown() override {
    // The recorders hold a pointer to this fixture, so they are emptied while it still exists; a
    // call through one left behind would reach a destroyed object.
    SzamlanyilvHivasok() = {};
    FoablakAblakok().SzamlaNyomtatas = {};
    NyomtatoTelepitve() = nyomtatoVolt;
    SzamlanyilvTeszt::TearDown();
  }

  // The issuing window's call; it saves a new invoice when asked to.
  int hivas(const QString& ablak, int a, int b) {
    // The call is logged before anything is saved, so the list size is already 1 at the first call
    // and the invoice saved there is UJ-1. With mentes false the answer is 0, as from a window
    // closed without saving.
    hivasok << ablak + QLatin1Char(':') + QString::number(a) + QLatin1Char(':') + QString::number(b);
    return mentes ? szamla(QStringLiteral("UJ-") + QString::number(hivasok.size())) : 0;
  }

  // Forbids each listed function code to user 2. An empty text adds no row because empty parts are
  // skipped, so a test case with "" runs unrestricted, while "SZAMLA_UJ,SZAMLA_FELRETESZ" adds two
  // rows. Rows pile up over calls, which is why the loops below delete them before each case.
  void tiltas(const QString& kodok) {
    for (const QString& kod : kodok.split(QLatin1Char(','), Qt::SkipEmptyParts))
      Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values (") +
                                  QString::number(Foablak().CegID) + QStringLiteral(", 2, '") + kod + QStringLiteral("')"));
  }

  // A line of the invoice in warehouse 1.
  int tetel(int szamlaId, double mennyiseg, double valtozas) {
    // Quantity and stock change are given separately, so a test can build a line that moves stock
    // (2 and -2) as well as one that does not (8 and 0).
    Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"fejid", szamlaId}, {"termekid", 1}, {"raktarid", 1},
                                     {"mennyiseg", mennyiseg}, {"keszletvaltozas", valtozas}});
    // The highest id is that of the row just inserted, as nothing else adds lines at this moment.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from biztetel"));
  }

  // The invoice's rows in the five tables, in delete order.
  QList<int> szamlaSorok(int id) {
    // A pad invoice with one settlement gives 1 1 1 1 1, and one without gives 1 1 1 1 0. Lines,
    // address and settlements are counted by the invoice id and are found even if the head is
    // gone; the product-fee rows carry a line id instead, so they are reached through the lines.
    const QString s = QString::number(id);
    return {SqlSzam(MainConnection, "select count(*) from szamla where id=" + s),
            SqlSzam(MainConnection, "select count(*) from termekdij_szamla where tetelsorid in "
                                    "(select id from biztetel where fejtipus='S' and fejid=" + s + ")"),
            SqlSzam(MainConnection, "select count(*) from biztetel where fejtipus='S' and fejid=" + s),
            SqlSzam(MainConnection, "select count(*) from cimbontas where fejtipus='S' and fejid=" + s),
            SqlSzam(MainConnection, "select count(*) from penzmozgasok where szamlaid=" + s)};
  }

  // A draft or pad invoice with a line, its product-fee row and its address.
  int teljesSzamla(const QString& szam, const QString& tipus) {
    // The owner is the logged-in user, so the rights on other users' documents play no part in the
    // delete tests. No settlement is added here: a test that wants one inserts it itself.
    const int id = szamla(szam, {{"tipusinfo", tipus}, {"felhasznalonev", "TESZT"}});
    // The line is created while the arguments are built, so its id exists before the product-fee
    // row that refers to it is inserted.
    Sor(QStringLiteral("termekdij_szamla"), {{"tablatipus", "K"}, {"tetelsorid", tetel(id, 2, -2)}});
    Sor(QStringLiteral("cimbontas"), {{"fejtipus", "S"}, {"fejid", id}});
    return id;
  }

  // Makes the database refuse the delete: the trigger raises an exception at the first row to be
  // deleted from tabla, which aborts the running transaction. The function is replaced on a
  // repeated call but the trigger is not, so a test has to drop the trigger before it wants the
  // delete to work or before it sets it again.
  void torlesHibaval(const QString& tabla) {
    Sql(MainConnection, QStringLiteral("create or replace function torleshiba() returns trigger language plpgsql as "
                                       "$$ begin raise exception 'teszt'; end $$"));
    Sql(MainConnection, QStringLiteral("create trigger torleshiba before delete on ") + tabla +
                            QStringLiteral(" for each row execute function torleshiba()"));
  }

  QStringList hivasok;
  bool mentes = false;
  std::function<bool()> nyomtatoVolt;
};

// Every action checks the kind and the rights before any window opens, and
// hands the window the source and the mode.
TEST_F(SzamlanyilvMuveletTeszt, GuardsByKindAndRight) {
  // A colon in vart marks a window call, and the loop below tells calls from messages by it, so a
  // message with a colon cannot be used here. The # stands for the invoice id, which is known only
  // once the row is inserted.
  struct Eset {
    const char* tipus;
    const char* muvelet;
    const char* tiltott;
    QString vart;  // "window:a:b", a message, or empty for nothing
  };
  const QString egyszerusitett =
      QStringLiteral("Egyszerűsített számla nem helyesbíthető! Érvénytelenítse a számlát, ha szükséges!");
  // For G and E the second number is the mode: 0 for a new invoice or a copy, 1 for offsetting, 2
  // for a storno, 3 for a correction. Pad invoices have no mode; HelyesbitAct and ModositAct both
  // lead to the same call with the id in first place.
  const Eset esetek[] = {
      {"G", "MasolasAct", "", "G:#:0"},
      {"E", "MasolasAct", "", "E:#:0"},
      {"K", "MasolasAct", "", "K:0:#"},
      {"G", "ToroltAct", "", "G:#:2"},
      {"E", "ToroltAct", "", "E:#:2"},
      {"G", "HelyesbitAct", "", "G:#:3"},
      {"E", "HelyesbitAct", "", egyszerusitett},
      {"K", "HelyesbitAct", "", "K:#:0"},
      {"K", "ModositAct", "", "K:#:0"},
      {"G", "BeszamitasAct", "", "G:#:1"},
      {"E", "BeszamitasAct", "", "E:#:1"},
      {"K", "BeszamitasAct", "", ""},
      {"G", "UjAction", "", "G:0:0"},
      {"G", "UjAction", "SZAMLA_UJ,SZAMLA_FELRETESZ", kNincsJog},
      {"G", "MasolasAct", "SZAMLA_ELOKEP", kNincsJog},
      {"G", "ToroltAct", "SZAMLA_STORNO", kNincsJog},
      {"G", "HelyesbitAct", "SZAMLA_HELYESBIT", kNincsJog},
      {"G", "BeszamitasAct", "SZAMLA_BESZAMIT", kNincsJog},
      {"K", "MasolasAct", "KEZISZAMLA_KEZELESE", kNincsJog},
      {"G", "MasolasAct", "USER_OWNVIEW", "Nincs jogosultsága más felhasználó bizonylatának megtekintéséhez!"},
      {"G", "ToroltAct", "USER_OWNDELETE", "Nincs jogosultsága más felhasználó bizonylatának törléséhez!"},
      {"G", "HelyesbitAct", "USER_OWNEDIT", "Nincs jogosultsága más felhasználó bizonylatának szerkesztéséhez!"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.tipus) + " " + e.muvelet + " " + e.tiltott);
    // Each case gets one invoice and its own forbidding rows before the window opens. The owner is
    // MAS, not the logged-in TESZT, so the USER_OWN cases have something to refuse, and the cases
    // with nothing forbidden show that another user's invoice may be used by default.
    Urites({QStringLiteral("szamla")});
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    tiltas(QString::fromLatin1(e.tiltott));
    const int id = szamla(QStringLiteral("A-1"), {{"tipusinfo", e.tipus}, {"felhasznalonev", "MAS"}});
    auto ablak = nyitott();
    // Clearing comes after the window has opened, so only what the triggered action causes is
    // compared.
    hivasok.clear();
    Ui().torles();
    parancs(ablak.get(), e.muvelet)->trigger();
    QString vart = e.vart;
    vart.replace(QLatin1Char('#'), QString::number(id));
    if (vart.contains(QLatin1Char(':'))) {
      EXPECT_EQ(hivasok, QStringList{vart});
      EXPECT_EQ(Ui().szovegek(), QStringList());
    } else {
      // An empty vart expects neither a call nor a message: offsetting a pad invoice is ignored
      // silently.
      EXPECT_EQ(hivasok, QStringList());
      EXPECT_EQ(Ui().szovegek(), vart.isEmpty() ? QStringList() : QStringList{vart});
    }
  }
}

// Cancelling an invoice whose correction stands is refused with that
// correction's number; once the correction is cancelled, the storno opens
// and the saved invoice becomes the list's current row.
TEST_F(SzamlanyilvMuveletTeszt, CancelGuardAndSavedInvoiceStandsCurrent) {
  const int alap = szamla(QStringLiteral("A-1"));
  // The link goes by invoice number, not by id: hivatkozasiszam names the invoice concerned, and
  // hivatkozasjelzo is H for a correction and S for a storno.
  szamla(QStringLiteral("H-1"), {{"hivatkozasiszam", "A-1"}, {"hivatkozasjelzo", "H"}});
  auto ablak = nyitott([](TSzamlanyilvForm& a) { a.SzuroAdatok.Tipusok = QStringLiteral("GE12KN"); });
  ASSERT_TRUE(ablak->SorraAllas(alap));
  ablak->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a számlát nem lehet érvényteleníteni, ameddig a számlát "
                                                        "érintő helyesbítő számlát (H-1) nem érvényteleníti!")});
  EXPECT_EQ(hivasok, QStringList());

  // S-1 cancels the correction H-1, not A-1, so A-1 is left without a standing correction. The row
  // goes into the database while the window stays open, and the guard has to take it into account.
  szamla(QStringLiteral("S-1"), {{"hivatkozasiszam", "H-1"}, {"hivatkozasjelzo", "S"}});
  Ui().torles();
  // From here the recorded call also saves an invoice and returns its id. The refused attempt left
  // hivasok empty, so that invoice is numbered UJ-1.
  mentes = true;
  ASSERT_TRUE(ablak->SorraAllas(alap));
  ablak->ToroltAct->trigger();
  EXPECT_EQ(hivasok, QStringList{QStringLiteral("G:%1:2").arg(alap)});
  EXPECT_EQ(ablak->AktualisErtek(QStringLiteral("szamlaszam")).toString(), QStringLiteral("UJ-1"));
  // The four rows are A-1, H-1, S-1 and UJ-1. S-1 and UJ-1 were stored after the window had
  // opened, so the count also shows that the list was built again.
  EXPECT_EQ(ablak->SorDarab(), 4);
}

// A pad invoice's storno deletes it after the question: refused while a
// settlement exists; the five deletes are one unit, so a failing one keeps
// every row.
TEST_F(SzamlanyilvMuveletTeszt, PadInvoiceDeleteIsOneTransaction) {
  const int id = teljesSzamla(QStringLiteral("K-1"), QStringLiteral("K"));
  Sor(QStringLiteral("penzmozgasok"), {{"szamlatipus", "K"}, {"szamlaid", id}});
  auto ablak = nyitott();
  // Runs one full delete attempt with the given answer. It clears the recorded messages first, so
  // each check below sees the texts of its own attempt, and it stands on the invoice again because
  // an earlier attempt may have rebuilt the list.
  const auto torles = [&](QMessageBox::StandardButton valasz) {
    Ui().torles();
    Ui().valaszok = {valasz};
    ablak->SorraAllas(id);
    ablak->ToroltAct->trigger();
  };
  // The question is asked even though a settlement blocks the delete, so it takes a Yes to reach
  // the refusal.
  torles(QMessageBox::Yes);
  EXPECT_EQ(Ui().kerdesek,
            std::vector<QString>{QStringLiteral("Biztos benne, hogy törölni szeretné ezt a kézi számlát a nyilvántartásból?")});
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(
      QStringLiteral("A kézi számla nem törölhető, mert egy vagy több kiegyenlítés tartozik hozzá!")));
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 1}));

  // The last count drops to 0 because the test removes the settlement itself. With that obstacle
  // gone, the answer No is what keeps the other four.
  Sql(MainConnection, QStringLiteral("delete from penzmozgasok"));
  torles(QMessageBox::No);
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 0}));

  // The address is fourth in the delete order, so the head, product-fee and line deletes have
  // already run when the trigger raises. Their counts are still 1 afterwards only because the
  // whole transaction is rolled back.
  torlesHibaval(QStringLiteral("cimbontas"));
  torles(QMessageBox::Yes);
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A kézi számla törlése nem sikerült! Próbálja újra!")});
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 0}));

  Sql(MainConnection, QStringLiteral("drop trigger torleshiba on cimbontas"));
  // The same answer now succeeds, which shows that the failed attempt left the window usable and
  // the invoice complete.
  torles(QMessageBox::Yes);
  EXPECT_EQ(Ui().szovegek(), QStringList());
  EXPECT_EQ(szamlaSorok(id), (QList<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(ablak->SorDarab(), 0);
}

// A pad invoice listed without settlements: a settlement saved meanwhile on
// another workstation (which locks the invoice first) keeps it and its
// settlement; a change since the listing keeps it too.
TEST_F(SzamlanyilvMuveletTeszt, PadInvoiceDeleteKeepsWhatAnotherWorkstationStored) {
  const int id = teljesSzamla(QStringLiteral("K-1"), QStringLiteral("K"));
  auto ablak = nyitott();
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(ablak->SorraAllas(id));
  // The first function runs on a second connection, k, whose transaction stays open while the
  // second function triggers the delete. The result tells whether the delete really had to wait;
  // without that check the test could pass with the two running one after the other.
  const bool vart = MasikTartjaAmigVar(
      [id](const QString& k) {
        Lekerdezes q(k);
        // The row lock is taken before the settlement is inserted, so the delete is held up at the
        // invoice and goes on only once the settlement is committed. It then has to look for
        // settlements again, since the list was built when there were none.
        q.ExecSQL(QStringLiteral("select id from szamla where id=? for update"), {id});
        q.ExecSQL(QStringLiteral("insert into penzmozgasok (pvagyb, sorszam, devizanem, bevetel, datum, bizonylatszam, "
                                 "jogcim, ugyfelnev, szamlatipus, szamlaid) values ('B', 1, 'Ft', 100, '2026-03-03', "
                                 "'K-1', ' ', 'Vevő', 'K', ?)"),
                  {id});
      },
      [&] { ablak->ToroltAct->trigger(); });
  EXPECT_TRUE(vart);
  ASSERT_EQ(Ui().uzenetek.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek[0].szoveg.startsWith(
      QStringLiteral("A kézi számla nem törölhető, mert egy vagy több kiegyenlítés tartozik hozzá!")));
  // Counts messages shown while a transaction was open. It has to stay 0, because a message box
  // waits for the user and would keep the row locks for as long as it is on the screen.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 1}));

  Sql(MainConnection, QStringLiteral("delete from penzmozgasok"));
  // buildno is the invoice's version: the delete compares the listed value with the stored one, so
  // raising it by one is enough to stand for a change made elsewhere. The settlement is removed
  // first, or its refusal could hide this one.
  Sql(MainConnection, QStringLiteral("update szamla set buildno = buildno + 1"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(ablak->SorraAllas(id));
  ablak->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a számlát egy másik felhasználó módosította! "
                                                        "Frissítse a listát!")});
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 0}));
}

// The invoice group is written only over the invoice as listed: another
// workstation changes the invoice while the user picks the group, the write
// waits for it and refuses with the register's warning, the group stays;
// over the list built again the group is written.
TEST_F(SzamlanyilvMuveletTeszt, GroupChangeWritesOnlyTheInvoiceAsListed) {
  // This test works through the real group dialog, so the register's hooks are installed over the
  // recorders from SetUp. TearDown empties them again.
  SzamlanyilvHivasokTelepitese();
  Sor(QStringLiteral("csoportok"), {{"tipus", "K"}, {"megnevezes", "Belföld"}});
  const int csoport = SqlSzam(MainConnection, QStringLiteral("select max(id) from csoportok"));
  const int id = szamla(QStringLiteral("G-1"), {{"felhasznalonev", "TESZT"}});
  const auto csoportja = [&] {
    return SqlSzam(MainConnection, QStringLiteral("select csoport1 from szamla where id=%1").arg(id));
  };
  auto ablak = nyitott();
  // The refused pass comes first on purpose. It leaves a higher buildno in the database, so the
  // second pass also shows that Frissites takes over the new version and that the same write then
  // goes through.
  for (const bool masik : {true, false}) {
    SCOPED_TRACE(masik ? "changed meanwhile" : "as listed");
    ablak->Frissites();
    ASSERT_TRUE(ablak->SorraAllas(id));
    Ui().torles();
    bool vart = false;
    // The handler is found by the dialog's class name and plays the user's part. It picks the
    // group by the id stored with the combo box item, not by position, and then either accepts at
    // once or lets the other workstation change the invoice first.
    Ui().ablakok[QStringLiteral("TAdatmodForm")] = [&](QDialog* d) {
      auto* a = static_cast<TAdatmodForm*>(d);
      a->DBCsoport1->setCurrentIndex(a->DBCsoport1->findData(csoport));
      if (!masik) {
        a->RendbenAct();
        return d->result();
      }
      // The update on the second connection locks the row and raises buildno before RendbenAct
      // writes. The write waits for the commit and then meets a version that is no longer the
      // listed one; a write by id alone would go through after the wait.
      vart = MasikTartjaAmigVar(
          [&](const QString& k) {
            Lekerdezes(k).ExecSQL(
                QStringLiteral("update szamla set felsomegjegyzes='Körte', buildno=buildno+1 where id=?"), {id});
          },
          [a] { a->RendbenAct(); });
      return d->result();
    };
    parancs(ablak.get(), "CsopModAct")->trigger();
    if (masik) {
      EXPECT_TRUE(vart);
      EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ezt a számlát egy másik felhasználó módosította! "
                                                            "Frissítse a listát!")});
      // The group is read from the database, so a 0 here means that nothing was stored, whatever
      // the dialog showed.
      EXPECT_EQ(csoportja(), 0);
    } else {
      EXPECT_TRUE(Ui().szovegek().isEmpty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
      EXPECT_EQ(csoportja(), csoport);
    }
  }
}

// A pad invoice deleted while another workstation's save offsets it: the
// save holds it for key share, the delete waits for that, then refuses
// naming the offsetting invoice and keeps every row.
TEST_F(SzamlanyilvMuveletTeszt, PadInvoiceDeleteWaitsForAnOffsettingSave) {
  // No settlement is stored in this test, so the link to B-1 is the only thing that can stop the
  // delete, and the last count is 0 from the start.
  const int id = teljesSzamla(QStringLiteral("K-1"), QStringLiteral("K"));
  const int beszamito = szamla(QStringLiteral("B-1"));
  auto ablak = nyitott();
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ASSERT_TRUE(ablak->SorraAllas(id));
  const bool vart = MasikTartjaAmigVar(
      [id, beszamito](const QString& k) {
        Lekerdezes q(k);
        // Key share is the weakest row lock in PostgreSQL: it lets updates of other columns pass
        // but conflicts with a delete and with "for update". The wait therefore shows that the
        // delete takes the strongest lock on the invoice.
        q.ExecSQL(QStringLiteral("select id from szamla where id=? for key share"), {id});
        // fejid is the invoice that offsets and celid the one being offset. Swapped, the row would
        // say that K-1 offsets B-1, and the refusal would have nothing to name.
        q.ExecSQL(QStringLiteral("insert into bizonylatkapcsolat (tipus, fejtipus, fejid, celtipus, celid) values "
                                 "('B', 'S', ?, 'S', ?)"),
                  {beszamito, id});
      },
      [&] { ablak->ToroltAct->trigger(); });
  EXPECT_TRUE(vart);
  // The link was not there when the list was built, so it can be found only by a look into the
  // database after the wait.
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A bizonylat nem törölhető, mert a(z) B-1 bizonylat beszámította!")});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(szamlaSorok(id), (QList<int>{1, 1, 1, 1, 0}));
}

// An invoice that a stored invoice offsets is neither cancelled nor
// corrected: the refusal names the offsetting invoice, no window opens.
TEST_F(SzamlanyilvMuveletTeszt, OffsetInvoiceIsNeitherCancelledNorCorrected) {
  const int elolegszamla = szamla(QStringLiteral("A-1"));
  const int beszamito = szamla(QStringLiteral("B-1"));
  Sor(QStringLiteral("bizonylatkapcsolat"),
      {{"tipus", "B"}, {"fejtipus", "S"}, {"fejid", beszamito}, {"celtipus", "S"}, {"celid", elolegszamla}});
  auto ablak = nyitott();
  // The wording follows the action, but both texts name B-1, the offsetting invoice, and not A-1,
  // on which the list stands. hivasok is not cleared between the two cases, so it has to stay
  // empty over both.
  const std::pair<const char*, QString> esetek[] = {
      {"ToroltAct", QStringLiteral("A bizonylat nem érvényteleníthető, mert a(z) B-1 bizonylat beszámította!")},
      {"HelyesbitAct", QStringLiteral("A bizonylat nem helyesbíthető, mert a(z) B-1 bizonylat beszámította!")},
  };
  for (const auto& [muvelet, vart] : esetek) {
    SCOPED_TRACE(muvelet);
    Ui().torles();
    ASSERT_TRUE(ablak->SorraAllas(elolegszamla));
    parancs(ablak.get(), muvelet)->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{vart});
    EXPECT_EQ(hivasok, QStringList());
  }
}

// The stock switch sets the head's mark and every line's stock change;
// Yes on an invoice that already moves stock changes and shows nothing.
TEST_F(SzamlanyilvMuveletTeszt, StockSwitch) {
  // buildno starts at 1 so that every write can be read from it: a step that changes nothing must
  // leave it alone.
  const int id = szamla(QStringLiteral("A-1"), {{"keszletkezeles", "T"}, {"buildno", 1}});
  tetel(id, 2, -2);
  // The second line has a negative quantity, so the test notices a switch that gives all lines the
  // same sign. With the stock on, each line's change is its quantity negated: 2 gives -2 and -1.5
  // gives 1.5.
  tetel(id, -1.5, 1.5);
  auto ablak = nyitott();
  const auto valtas = [&](QMessageBox::StandardButton valasz) {
    Ui().torles();
    Ui().valaszok = {valasz};
    parancs(ablak.get(), "KeszletMozgasAct")->trigger();
  };
  // Folds the mark, the version and the stock changes into one text, for example "T/1 -2 1.5"; a
  // null mark is shown as "-". The lines are read without a filter, as this invoice is the only
  // one with lines.
  const auto allapot = [&] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select coalesce(keszletkezeles,'-') k, buildno from szamla where id=?"), {id});
    QString s = q.AsString(QStringLiteral("k")) + QLatin1Char('/') + QString::number(q.AsInteger(QStringLiteral("buildno")));
    q.Open(QStringLiteral("select keszletvaltozas from biztetel order by id"));
    for (; !q.Eof(); q.Next())
      s += QLatin1Char(' ') + QString::number(q.AsFloat(QStringLiteral("keszletvaltozas")));
    return s;
  };
  struct Lepes {
    QMessageBox::StandardButton valasz;
    QString uzenet;
    QString utana;
  };
  // The steps build on each other and must stay in this order. Yes and Cancel leave T/1; the first
  // No clears the mark, zeroes both lines and raises buildno to 2; the second No finds the stock
  // already off and writes nothing. The last Yes has only zeros to start from, so -2 and 1.5 are
  // worked out again from the quantities, with buildno 3.
  const Lepes lepesek[] = {
      {QMessageBox::Yes, QString(), QStringLiteral("T/1 -2 1.5")},
      {QMessageBox::Cancel, QString(), QStringLiteral("T/1 -2 1.5")},
      {QMessageBox::No, QStringLiteral("A számla készletmozgása kikapcsolva!"), QStringLiteral("-/2 0 0")},
      {QMessageBox::No, QString(), QStringLiteral("-/2 0 0")},
      {QMessageBox::Yes, QStringLiteral("A számla készletmozgása bekapcsolva!"), QStringLiteral("T/3 -2 1.5")},
  };
  for (const Lepes& l : lepesek) {
    valtas(l.valasz);
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Szeretné, hogy ez a számla mozgassa a raktárkészletet?")});
    EXPECT_EQ(Ui().szovegek(), l.uzenet.isEmpty() ? QStringList() : QStringList{l.uzenet});
    EXPECT_EQ(allapot(), l.utana);
  }
  // The current row has to stay on the invoice through all the steps, or the next one would switch
  // another row.
  EXPECT_EQ(ablak->AktualisID(), id);
}

// A cancelled invoice and its storno keep their stock movement, whose
// change would count the goods once more or once less: the switch says so
// before it asks anything and writes nothing.
TEST_F(SzamlanyilvMuveletTeszt, StockSwitchLeavesACancelledInvoiceAndItsStorno) {
  const int eredeti = szamla(QStringLiteral("A-1"), {{"keszletkezeles", "T"}});
  tetel(eredeti, 2, -2);
  // The storno's line returns the goods, so the pair adds up to -2 + 2 = 0. Switching off the
  // storno alone would leave -2, and switching off the original alone would leave 2.
  const int storno =
      szamla(QStringLiteral("A-2"), {{"keszletkezeles", "T"}, {"hivatkozasiszam", "A-1"}, {"hivatkozasjelzo", "S"}});
  tetel(storno, -2, 2);
  auto ablak = nyitott();
  // The original carries no mark of its own; it counts as cancelled only because A-2 refers to its
  // number with S. The storno is recognised by its own hivatkozasjelzo, hence the two texts.
  const std::pair<int, QString> esetek[] = {
      {eredeti, QStringLiteral("Már érvénytelenített számla készletmozgását nem lehet megváltoztatni!")},
      {storno, QStringLiteral("Érvénytelenítő számla készletmozgását nem lehet megváltoztatni!")},
  };
  for (const auto& [id, vart] : esetek) {
    ASSERT_TRUE(ablak->SorraAllas(id));
    Ui().torles();
    // No is the answer that would switch the stock off, so a question asked by mistake would also
    // show up in the counts at the end.
    Ui().valaszok = {QMessageBox::No};
    parancs(ablak.get(), "KeszletMozgasAct")->trigger();
    EXPECT_TRUE(Ui().kerdesek.empty());
    EXPECT_EQ(Ui().szovegek(), QStringList{vart});
  }
  // Both heads with T and buildno 0, and both lines with a stock change, mean that neither attempt
  // wrote anything.
  EXPECT_EQ(sorok(QStringLiteral("szamla where keszletkezeles='T' and buildno=0")), 2);
  EXPECT_EQ(sorok(QStringLiteral("biztetel where keszletvaltozas<>0")), 2);
}

// With "Készlet nem mehet mínuszba" the switch decides under the stock
// locks: stock 10, another workstation's save holding 5 is waited for, an
// invoice of 8 switched on is refused and nothing is written.
TEST_F(SzamlanyilvMuveletTeszt, StockSwitchWaitsForASaveHoldingTheStock) {
  ASSERT_TRUE(BeallitasIr(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1")));
  // The product is inserted without an id and then used as product 1, so the emptied table has to
  // number from 1 again. The balances are emptied as well, so the stock comes from the lines below
  // alone.
  Urites({QStringLiteral("termek"), QStringLiteral("raktar"), QStringLiteral("keszletegyenleg")});
  Sor(QStringLiteral("raktar"), {{"id", 1}, {"megnevezes", "Főraktár"}});
  Sor(QStringLiteral("termek"), {{"megnevezes", "Alma"}, {"mee", "db"}, {"keszletkezeles", "T"}});
  // This line brings in the opening stock of 10 in warehouse 1.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "+"}, {"fejid", 9}, {"termekid", 1}, {"raktarid", 1},
                                   {"mennyiseg", 10}, {"keszletvaltozas", 10}});
  const int id = szamla(QStringLiteral("A-1"), {{"felhasznalonev", "TESZT"}});
  // Quantity 8 with stock change 0 is an invoice that does not move stock yet; switching it on
  // would take 8.
  tetel(id, 8, 0);
  auto ablak = nyitott();
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  const bool vart = MasikTartjaAmigVar(
      [](const QString& k) {
        // The other save takes 5 and is not committed yet when the switch starts. A switch that
        // did not wait would still see 10 and allow 10 - 8 = 2, and both together would end at 10
        // - 5 - 8 = -3.
        Lekerdezes(k).ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, "
                                             "mennyiseg, keszletvaltozas, afakod, datum) values ('Z', 7, 1, 1, 'Alma', "
                                             "'db', 5, -5, 1, '2026-03-03')"));
        // The stock check that belongs to a save runs on the second connection, so its stock locks
        // are held there until that transaction ends. After the wait the switch finds 5, which
        // does not cover 8.
        KeszletElegendosegMenteskor(k, QStringLiteral("Z"), 7, QString(), false, 0, QString());
      },
      [&] { parancs(ablak.get(), "KeszletMozgasAct")->trigger(); });
  EXPECT_TRUE(vart);
  EXPECT_EQ(Ui().szovegek(), QStringList{MinuszKeszletTiltasUzenet()});
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  // The head still has no mark and its version is unchanged, so the refusal undid the switch as a
  // whole, not just the stock change of the line.
  EXPECT_EQ(sorok(QStringLiteral("szamla where keszletkezeles is null and buildno=0")), 1);
  EXPECT_EQ(sorok(QStringLiteral("biztetel where fejtipus='S' and keszletvaltozas=0")), 1);
  // The remaining 5 is 10 less the other workstation's 5: its save was kept, and the refused
  // invoice took nothing.
  EXPECT_DOUBLE_EQ(KeszletLekerdezes(1, 1), 5);
}

// The batch PDF run over a small list: the print hook writes each paper and
// EDI invoice into the folder, e-invoices still uploading and other kinds
// are skipped, and the closing message names what was met.
TEST_F(SzamlanyilvMuveletTeszt, BatchPdfRun) {
  QTemporaryDir mappa;
  QList<int> hibas;
  // Takes the place of the invoice print. It returns false for the ids in hibas, which is captured
  // by reference so that each case can set its own failures, and otherwise writes a small file
  // named after the invoice id and leaves its path in EmailPDFFajlNev.
  FoablakAblakok().SzamlaNyomtatas = [&](const TNyomtatasAdatok& a) {
    EXPECT_EQ(a.Eszkoz, QStringLiteral("PDFFile"));
    if (hibas.contains(a.BizonylatID))
      return false;
    QFile f(a.Mappa + QLatin1Char('/') + QString::number(a.BizonylatID) + QStringLiteral(".pdf"));
    f.open(QIODevice::WriteOnly);
    f.write("%PDF-1.4\n");
    EmailPDFFajlNev() = f.fileName();
    return true;
  };
  // The owner is written in lower case with a trailing blank, yet the invoice has to count as the
  // user's own: the "own only" case expects its file.
  const int papir = szamla(QStringLiteral("P-1"), {{"felhasznalonev", "teszt "}});
  // ELECTRONIC in eszamlafile marks an e-invoice that is still waiting to be uploaded. It gets no
  // file but a line in the closing message, while the simplified P-4 and the pad invoice P-5 are
  // passed over without a word.
  szamla(QStringLiteral("P-2"), {{"felhasznalonev", "TESZT"}, {"eszamlafile", "ELECTRONIC"}});
  const int masik = szamla(QStringLiteral("P-3"), {{"felhasznalonev", "MAS"}});
  szamla(QStringLiteral("P-4"), {{"felhasznalonev", "TESZT"}, {"tipusinfo", "E"}});
  szamla(QStringLiteral("P-5"), {{"felhasznalonev", "TESZT"}, {"tipusinfo", "K"}});
  const int edi = szamla(QStringLiteral("P-6"), {{"felhasznalonev", "TESZT"}, {"eszamlafile", "EDI-INVOICE"}});
  const QString nemElerheto = QStringLiteral("- A feltöltésre váró e-számlák PDF előképe még nem elérhető!\r");
  const QString sikertelen = QStringLiteral("- Egyes számlák PDF exportálása/letöltése nem sikerült, próbálja újra!\r");
  const QString jogok = QStringLiteral("- Jogosultsági okok miatt csak az Ön által kiállított számlák érintettek!\r");
  const QString ediSor = QStringLiteral("\r- Figyelem, EDI típus esetén a most készült PDF másolat nem egyenértékű a "
                                        "hitelesített, digitálisan aláírt, eredeti EDI e-számlával!\r");
  struct Eset {
    const char* nev;
    bool sajatCsak;
    QList<int> hibas;
    QList<int> fajlok;
    QString zaras;
  };
  // The closing lines have a fixed order. A failed export puts the retry line in place of the
  // waiting one, although P-2 is still waiting in that run. With "own only" the invoice of MAS is
  // dropped, the line on rights comes first, and the EDI note ends every case.
  const Eset esetek[] = {
      {"every row", false, {}, {papir, masik, edi}, QStringLiteral("\r\r") + nemElerheto + ediSor},
      {"one failed", false, {masik}, {papir, edi}, QStringLiteral("\r\r") + sikertelen + ediSor},
      {"own only", true, {}, {papir, edi}, QStringLiteral("\r\r") + jogok + nemElerheto + ediSor},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    if (e.sajatCsak)
      tiltas(QStringLiteral("USER_OWNVIEW"));
    hibas = e.hibas;
    // Files of the previous case would be counted again, so the folder is emptied.
    // removeRecursively deletes the folder itself too, hence the mkpath after it.
    QDir(mappa.path()).removeRecursively();
    QDir().mkpath(mappa.path());
    auto ablak = nyitott();
    Ui().torles();
    Ui().fajlValaszok = {mappa.path()};
    Ui().valaszok = {QMessageBox::Yes};
    parancs(ablak.get(), "KotegeltPDFAct")->trigger();
    ASSERT_EQ(Ui().kerdesek.size(), 1u);
    EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("Biztosan szeretné PDF-be menteni a táblázatban látható gépi (A4-es) "
                                               "számlákat ebbe a mappába: ") +
                                    QDir::toNativeSeparators(mappa.path()) +
                                    QStringLiteral("?\r(Az Igen gombra kattintva azonnal indul az exportálás!)"));
    // The closing message is the second recorded text. value(1) gives an empty string when there
    // is none, so a missing message fails the comparison instead of stopping the program.
    EXPECT_EQ(Ui().szovegek().value(1), QStringLiteral("A számlák exportálása befejeződött!") + e.zaras);
    QStringList vart;
    for (int id : e.fajlok)
      vart << QString::number(id) + QStringLiteral(".pdf");
    // Both lists are sorted as text, so ids of different length, such as 9 and 10, end up in the
    // same order on each side.
    vart.sort();
    QStringList fajlok = QDir(mappa.path()).entryList(QDir::Files);
    fajlok.sort();
    EXPECT_EQ(fajlok, vart);
    // The window has to accept input again after the run, also after one with a failed export.
    EXPECT_TRUE(ablak->isEnabled());
  }
}

// The batch e-mail takes the listed invoices as the batch print does:
// none without SZAMLA_ELOKEP, only the user's own without USER_OWNVIEW,
// with the print's note.
TEST_F(SzamlanyilvMuveletTeszt, BatchEmailTakesWhatThePrintTakes) {
  int kotegek = 0;
  QStringList kuldendo;
  // Both mail windows are replaced by a bare QDialog, so the handler further down is registered
  // under the class name "QDialog" and no mail program or account is needed.
  FoablakAblakok().EmailKuldesForm = [](const TEmailKuldesAdatok&) { return std::make_unique<QDialog>(); };
  FoablakAblakok().EmailKuldesKotegeltForm = [&kotegek](const QString&) {
    ++kotegek;
    return std::make_unique<QDialog>();
  };
  // TearDown does not clear these two hooks, and one of them refers to a local counter. The guard
  // clears them however the test ends, also when a failed assertion leaves it early.
  const auto vissza = qScopeGuard([] {
    FoablakAblakok().EmailKuldesForm = {};
    FoablakAblakok().EmailKuldesKotegeltForm = {};
  });
  // Reads the invoices gathered for sending while the window would be open, which is when the
  // batch mail window would work with them. Rejected then closes it as if the user had sent
  // nothing.
  const auto lista = [&kuldendo](QDialog*) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select bizonylatszam from tempkotegeltemailkuldes order by bizonylatszam"));
    for (; !q.Eof(); q.Next())
      kuldendo << q.AsString(QStringLiteral("bizonylatszam"));
    return QDialog::Rejected;
  };
  // Lower case and a trailing blank again: P-1 has to pass as the user's own invoice when
  // USER_OWNVIEW is forbidden.
  szamla(QStringLiteral("P-1"), {{"felhasznalonev", "teszt "}});
  szamla(QStringLiteral("P-2"), {{"felhasznalonev", "MAS"}});
  szamla(QStringLiteral("P-3"), {{"felhasznalonev", "TESZT"}, {"tipusinfo", "E"}});
  szamla(QStringLiteral("P-4"), {{"felhasznalonev", "TESZT"}, {"eszamlafile", "EDI-INVOICE"}});
  const QString kihagyott = QStringLiteral("A kézi számlatömbös számlák, az egyszerűsített számlák és az EDI e-számlák "
                                           "kiküldése e-mailben nem lehetséges, ezért azok automatikusan kihagyásra "
                                           "kerülnek!");
  const QString csakSajat = QStringLiteral("Jogosultsági okok miatt csak az Ön által kiállított számlák érintettek!");
  struct Eset {
    const char* tiltott;
    QStringList kuldendo;
    QStringList uzenetek;
  };
  // P-3 is simplified and P-4 is an EDI invoice, so neither is ever gathered. The note on rights
  // comes before the note on skipped kinds, and without SZAMLA_ELOKEP the refusal is the only
  // message.
  const Eset esetek[] = {
      {"", {QStringLiteral("P-1"), QStringLiteral("P-2")}, {kihagyott}},
      {"USER_OWNVIEW", {QStringLiteral("P-1")}, {csakSajat, kihagyott}},
      {"SZAMLA_ELOKEP", {}, {kNincsJog}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.tiltott);
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    tiltas(QString::fromLatin1(e.tiltott));
    auto ablak = nyitott();
    Ui().torles();
    Ui().ablakok[QStringLiteral("QDialog")] = lista;
    kotegek = 0;
    kuldendo.clear();
    parancs(ablak.get(), "KotegeltEmailAct")->trigger();
    // An empty expected list also means that the window must not open at all, not that it opens
    // with nothing in it.
    EXPECT_EQ(kotegek, e.kuldendo.isEmpty() ? 0 : 1);
    EXPECT_EQ(kuldendo, e.kuldendo);
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
  }
}

// The batch print sends machine invoices to the invoice print and
// simplified ones to the receipt print; pad invoices are left out.
TEST_F(SzamlanyilvMuveletTeszt, BatchPrintRoutesByKind) {
  QStringList nyomtatasok;
  // Builds a print hook that records its kind, the invoice id, the device and the mode as one
  // text, so both hooks write into the same list and a wrongly routed invoice shows under the
  // wrong kind.
  const auto naplo = [&nyomtatasok](const char* fajta) {
    return [&nyomtatasok, fajta](const TNyomtatasAdatok& a) {
      nyomtatasok << QString::fromLatin1(fajta) + QLatin1Char(':') + QString::number(a.BizonylatID) + QLatin1Char(':') +
                         a.Eszkoz + QLatin1Char(':') + QString::number(a.Mod);
      return true;
    };
  };
  FoablakAblakok().SzamlaNyomtatas = naplo("szamla");
  FoablakAblakok().BlokkNyomtatas = naplo("blokk");
  const int gepi = szamla(QStringLiteral("P-1"));
  const int egyszerusitett = szamla(QStringLiteral("P-2"), {{"tipusinfo", "E"}});
  szamla(QStringLiteral("P-3"), {{"tipusinfo", "K"}});
  auto ablak = nyitott();
  Ui().valaszok = {QMessageBox::Yes};
  parancs(ablak.get(), "KotegeltNyomtatasAct")->trigger();
  // TearDown resets the invoice print only, and this hook refers to the local list, so it is
  // cleared before the test ends.
  FoablakAblakok().BlokkNyomtatas = {};
  // Sorting puts "blokk" before "szamla", so the check does not depend on the order in which the
  // two were printed. The receipt print gets no device name, while the invoice print gets
  // "Printer".
  nyomtatasok.sort();
  EXPECT_EQ(nyomtatasok, QStringList({QStringLiteral("blokk:%1::0").arg(egyszerusitett),
                                      QStringLiteral("szamla:%1:Printer:0").arg(gepi)}));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számlák nyomtatása befejeződött!")});
}

// Marking every listed invoice as e-mailed touches machine invoices that are
// not EDI ones only, only while every listed invoice stands as listed, and
// is refused while the selected row is a simplified or pad invoice.
TEST_F(SzamlanyilvMuveletTeszt, MarkAllAsEmailed) {
  const int papir = szamla(QStringLiteral("M-1"));
  const int edi = szamla(QStringLiteral("M-2"), {{"eszamlafile", "EDI-INVOICE"}});
  const int egyszerusitett = szamla(QStringLiteral("M-3"), {{"tipusinfo", "E"}});
  const int kezi = szamla(QStringLiteral("M-4"), {{"tipusinfo", "K"}});
  // A file name in eszamlafile that is not the EDI mark still leaves the invoice among those to be
  // marked.
  const int nav = szamla(QStringLiteral("M-5"), {{"eszamlafile", "M-5.pdf"}});
  auto ablak = nyitott();
  const auto kikuldottek = [this] {
    return SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where kikuldve='T'"));
  };
  // The action concerns the whole list, but the selected row decides whether it may run: standing
  // on M-3 or M-4 it is refused, and even the paper invoice stays unmarked.
  for (const auto& [id, uzenet] : {std::pair{egyszerusitett, "Egyszerűsített számla esetén ez a funkció nem elérhető!"},
                                   std::pair{kezi, "Kézi számla esetén ez a funkció nem elérhető!"}}) {
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    ablak->SorraAllas(id);
    parancs(ablak.get(), "Mindenszmla1")->trigger();
    EXPECT_EQ(Ui().szovegek(), QStringList{QString::fromUtf8(uzenet)});
    EXPECT_EQ(kikuldottek(), 0);
  }
  // An invoice changed by another workstation since it was listed: nothing
  // is marked; the list is built again, and marked then.
  Sql(MainConnection, QStringLiteral("update szamla set buildno=buildno+1 where id=") + QString::number(nav));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  // An EDI invoice may be the selected row, though it is not marked itself.
  ablak->SorraAllas(edi);
  parancs(ablak.get(), "Mindenszmla1")->trigger();
  // Only M-5 was changed, yet M-1 stays unmarked too: the marking is done for all listed invoices
  // or for none.
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Nem sikerült a számlát kiküldött állapotra állítani, próbálja újra!")});
  EXPECT_EQ(kikuldottek(), 0);
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak->SorraAllas(edi);
  parancs(ablak.get(), "Mindenszmla1")->trigger();
  EXPECT_EQ(Ui().kerdesek.size(), 1u);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from szamla where kikuldve='T' order by id"));
  QList<int> jeloltek;
  for (; !q.Eof(); q.Next())
    jeloltek << q.AsInteger(QStringLiteral("id"));
  // M-1 and M-5 carry the mark. The EDI, simplified and pad invoices were listed as well and are
  // left as they were.
  EXPECT_EQ(jeloltek, (QList<int>{papir, nav}));

  // The row menu's item takes the mark back off one invoice after asking.
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  ablak->SorraAllas(papir);
  parancs(ablak.get(), "KikuldveJelolesJobbGombMenu")->trigger();
  // Two invoices were marked before, so one left means that the item took the mark off the
  // selected invoice alone.
  EXPECT_EQ(kikuldottek(), 1);
}

// The spreadsheet's sum row: a mixed-currency list has empty invoice-currency
// sums and rate, the home-currency sums always; one currency gets the rate.
TEST_F(SzamlanyilvMuveletTeszt, SpreadsheetSumRow) {
  QTemporaryDir mappa;
  // Net 100, tax 27 and gross 127 at a rate of 400, settled in full, so the open amount in the
  // invoice currency is 0.
  szamla(QStringLiteral("X-1"), {{"devizanem", "EUR"}, {"arfolyam", 400}, {"netto", 100}, {"afa", 27}, {"brutto", 127},
                                 {"fizetendo", 127}, {"kiegyenlitve", 127}});
  const int huf = szamla(QStringLiteral("X-2"));
  // The mixed list is exported first. Deleting the second invoice then leaves one currency, so the
  // order of the two passes matters.
  for (const bool vegyes : {true, false}) {
    SCOPED_TRACE(vegyes);
    if (!vegyes)
      Sql(MainConnection, QStringLiteral("delete from szamla where id=") + QString::number(huf));
    auto ablak = nyitott();
    const QString fajl = mappa.filePath(vegyes ? QStringLiteral("v.xlsx") : QStringLiteral("e.xlsx"));
    Ui().torles();
    Ui().fajlValaszok = {fajl};
    Ui().valaszok = {QMessageBox::No};
    ablak->ExcelAct->trigger();
    Munkafuzet m;
    ASSERT_TRUE(m.Megnyitas(fajl));
    QStringList cimek;
    for (int o = 0; o < m.OszlopSzam(); ++o)
      cimek << m.Ertek(0, o).ertek.toString();
    ASSERT_TRUE(cimek.contains(QStringLiteral("Ügyfélkód")));
    // Row 0 holds the titles, so two invoices put the sum row at index 3 and one invoice puts it
    // at index 2.
    const int osszeg = m.SorSzam() - 1;
    EXPECT_EQ(osszeg, vegyes ? 3 : 2);
    // Cells are found by column title rather than by position, so moving a column does not break
    // the checks while renaming one does.
    const auto cella = [&](const char* cim) { return m.Ertek(osszeg, int(cimek.indexOf(QString::fromUtf8(cim)))); };
    // The cell type is compared, not the value: in one currency the open amount adds up to 0,
    // which is still a number and not an empty cell.
    EXPECT_EQ(cella("Nettó").tipus == CellaTipus::Ures, vegyes);
    EXPECT_EQ(cella("Kintlévőség").tipus == CellaTipus::Ures, vegyes);
    EXPECT_NE(cella("Nettó (HUF)").tipus, CellaTipus::Ures);
    // With the EUR invoice alone the sum row can show its rate of 400; over several currencies no
    // single rate would be right.
    if (vegyes)
      EXPECT_EQ(cella("Árfolyam (HUF)").tipus, CellaTipus::Ures);
    else
      EXPECT_DOUBLE_EQ(cella("Árfolyam (HUF)").ertek.toDouble(), 400);
  }
}

// The menus follow the row: the reporting log only for a reported invoice,
// and it needs its right; a pad invoice's storno and correction say what
// they do with it.
TEST_F(SzamlanyilvMuveletTeszt, MenusFollowTheRow) {
  const int jelentett = szamla(QStringLiteral("N-1"), {{"navstatus", 2}});
  const int kezi = szamla(QStringLiteral("N-2"), {{"tipusinfo", "K"}, {"navstatus", 0}});
  auto ablak = nyitott();
  // Item visibility is set when a menu is about to open, so the signal is sent by hand first;
  // without it the state of the previous row would be read. An item is found by its exact text,
  // and one that is not in the menu counts as hidden.
  const auto lathato = [&](QMenu* menu, const QString& szoveg) {
    emit menu->aboutToShow();
    for (QAction* a : menu->actions())
      if (a->text() == szoveg)
        return a->isVisible();
    return false;
  };
  const QString naplo = QStringLiteral("NAV bekötés eseménynapló");
  ablak->SorraAllas(jelentett);
  EXPECT_TRUE(lathato(ablak->EgyebMenu, naplo));
  EXPECT_TRUE(lathato(ablak->Jobbgombosmenu, QStringLiteral("Számla érvénytelenítése (stornózás)")));
  ablak->SorraAllas(kezi);
  EXPECT_FALSE(lathato(ablak->EgyebMenu, naplo));
  EXPECT_FALSE(lathato(ablak->EgyebMenu, QStringLiteral("Számla beszámítása (pl. előleg)")));
  EXPECT_TRUE(lathato(ablak->Jobbgombosmenu, QStringLiteral("Számla törlése")));
  EXPECT_TRUE(lathato(ablak->Jobbgombosmenu, QStringLiteral("Számla módosítása")));
  EXPECT_FALSE(lathato(ablak->Jobbgombosmenu, QStringLiteral("Számla megtekintése")));

  // A change in the log window rebuilds the list on the same invoice and
  // recounts the main window's reports.
  int infoSor = 0;
  TSzamlanyilvForm::NavInfoFrissites() = [&infoSor] { ++infoSor; };
  // The handler changes the stored status and sets Valtozott but returns Rejected, so the rebuild
  // has to follow from that flag and not from how the dialog was closed.
  Ui().ablakok[QStringLiteral("TNAVOnlineszamlaLogForm")] = [&](QDialog* d) {
    auto* naplo = static_cast<TNAVOnlineszamlaLogForm*>(d);
    EXPECT_EQ(naplo->SzamlaID, jelentett);
    Sql(MainConnection, QStringLiteral("update szamla set navstatus=3 where id=") + QString::number(jelentett));
    naplo->Valtozott = true;
    return int(QDialog::Rejected);
  };
  ablak->SorraAllas(jelentett);
  parancs(ablak.get(), "NAVStatusAct")->trigger();
  EXPECT_EQ(infoSor, 1);
  EXPECT_EQ(ablak->AktualisID(), jelentett);
  // The new status comes from the rebuilt list; the row shown before the log was opened still had
  // 2.
  EXPECT_EQ(ablak->AktualisErtek(QStringLiteral("navstatus")).toInt(), 3);
  // The counter is a local variable and the hook is static, so the hook is removed before the test
  // ends.
  TSzamlanyilvForm::NavInfoFrissites() = {};

  // The right is taken away while the window is already open and the next trigger is refused, so
  // the right is looked up at the action and not when the window opens.
  tiltas(QStringLiteral("NAVBEKOTES"));
  Ui().torles();
  parancs(ablak.get(), "NAVStatusAct")->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
}

// Continuing a parked draft: a cancelled invoice window shows the parked
// list again; the draft's delete is one unit, only of the draft as listed;
// the sample preview prints in the sample mode and records nothing.
TEST_F(SzamlanyilvMuveletTeszt, ParkedDrafts) {
  const int felretett = teljesSzamla(QStringLiteral("FELRE-ABC1234"), QStringLiteral("F"));
  // These starting values make the check after the preview possible, where both are read as one
  // number.
  Sql(MainConnection, QStringLiteral("update szamla set peldanyszam=0, buildno=5 where id=") + QString::number(felretett));
  auto nyilv = nyitott();
  int listak = 0;
  // Each opening of the parked list counts. The first picks the draft; mentes is false, so the
  // issuing window returns 0 and the list comes up a second time, where Rejected ends the round.
  // Picking again would repeat it without end.
  Ui().ablakok[QStringLiteral("TFelretettSzamlanyilvForm")] = [&](QDialog* d) {
    auto* f = static_cast<TFelretettSzamlanyilvForm*>(d);
    if (++listak > 1)
      return int(QDialog::Rejected);
    f->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Félretett számla piszkozatok áttekintése (1 db)"));
    f->KivalasztBtn->click();
    return f->result();
  };
  nyilv->FelretettSzamlaAct->trigger();
  EXPECT_EQ(listak, 2);
  // The draft goes to the machine invoice window as the source with mode 0, the same call that a
  // copy makes.
  EXPECT_EQ(hivasok, QStringList{QStringLiteral("G:%1:0").arg(felretett)});

  TFelretettSzamlanyilvForm lista;
  lista.show();
  QCoreApplication::processEvents();
  ASSERT_EQ(lista.SorDarab(), 1);
  // The list has no filter dialog: F4 and Shift+F4 do nothing (they ended
  // the program).
  QApplication::setActiveWindow(&lista);
  QTest::keyClick(lista.wwDBGrid1, Qt::Key_F4);
  QTest::keyClick(lista.wwDBGrid1, Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(lista.SorDarab(), 1);
  std::vector<TNyomtatasAdatok> nyomtatasok;
  FoablakAblakok().SzamlaNyomtatas = [&](const TNyomtatasAdatok& a) {
    nyomtatasok.push_back(a);
    return true;
  };
  Ui().torles();
  lista.ElonezetAct->trigger();
  ASSERT_EQ(nyomtatasok.size(), 1u);
  EXPECT_EQ(nyomtatasok[0].Mod, 100);
  EXPECT_EQ(nyomtatasok[0].Eszkoz, QStringLiteral("Screen"));
  // Print count 0 and version 5 give 0 * 10 + 5 = 5. A recorded print would give 15 and a raised
  // version 6, so one number covers both.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select peldanyszam*10+buildno from szamla where id=") +
                                        QString::number(felretett)),
            5);

  // The lines come third in the delete order, after the head and the product-fee rows, so the
  // counts of 1 below show that those two deletes were rolled back.
  torlesHibaval(QStringLiteral("biztetel"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  lista.ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla piszkozat törlése nem sikerült! Próbálja újra!")});
  EXPECT_EQ(szamlaSorok(felretett), (QList<int>{1, 1, 1, 1, 0}));
  Sql(MainConnection, QStringLiteral("drop trigger torleshiba on biztetel"));
  // Parked again on another workstation since the listing: kept.
  Sql(MainConnection, QStringLiteral("update szamla set buildno = 6"));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  lista.ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A számla piszkozat törlése nem sikerült! Próbálja újra!")});
  EXPECT_EQ(szamlaSorok(felretett), (QList<int>{1, 1, 1, 1, 0}));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  // Nothing is repaired between the last refusal and this attempt, so its success shows that the
  // refusal rebuilt the list and took over version 6.
  lista.ToroltAct->trigger();
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy törölni szeretné ezt a számla piszkozatot?")});
  EXPECT_EQ(szamlaSorok(felretett), (QList<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(lista.SorDarab(), 0);
}
