/*
 * Drives the account editor and the account list as a user would, then reads the result back from
 * the tables felhasznalok and jogosultsagok. Two ids must be kept apart: Foablak().FelhasznaloID
 * is the user who acts, while the editor's own FelhasznaloID is the account being edited, 0 for a
 * new one, and is set before the window is shown. Ui() stands in for the person: it collects
 * messages and questions, gives the answers queued in valaszok and runs the handlers in ablakok
 * for modal windows. A row in jogosultsagok denies a right, so an empty list means that nothing is
 * forbidden.
 */
#include "app/felhasznalok.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTest>

#include "app/felhasznalokmod.h"
#include "app/jelszo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "tests/common/cegteszt.h"
#include "tests/felhasznalok/felhasznalok_teszt.h"

namespace {

// What is typed into the editor's four text fields, in the order of the initialiser lists below.
// The second password is separate so that a mismatch can be tested.
struct Kitoltes {
  QString login, teljesNev, jelszo, ismet;
};

// Sets the texts directly, which works on disabled fields too. Tests rely on this to check that a
// save ignores values in fields the user may not edit.
void kitolt(TFelhasznalokModForm& a, const Kitoltes& k) {
  a.EditLoginName->setText(k.login);
  a.EditFullName->setText(k.teljesNev);
  a.EditPassword->setText(k.jelszo);
  a.IsmetPassword->setText(k.ismet);
}

// The account saved with the login name; its id, 0 when refused.
int fiokMentes(int id, const QString& login) {
  // Messages of an earlier call are cleared first, so that the caller finds only those of this
  // save.
  Ui().torles();
  TFelhasznalokModForm a;
  a.FelhasznaloID = id;
  a.show();
  kitolt(a, {login, QStringLiteral("Teszt Elek"), {}, {}});
  a.MentesActExecute();
  return a.MentettID;
}

}  // namespace

// Adds a count of account rows. The administrator's own row is included, and so are deleted
// accounts, whose rows stay in the table.
class Fiokszerkeszto : public FelhasznaloTeszt {
 protected:
  int felhasznalok() { return SqlSzam(RendszerConnection, QStringLiteral("select count(*) from felhasznalok")); }
};

TEST_F(Fiokszerkeszto, ChecksRefuseAndKeepTheWindowOpen) {
  Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  struct Eset {
    Kitoltes k;
    QString uzenet;
    const char* mezo;
  };
  const QString nev = QStringLiteral("Új Ember");
  // Each row spoils one thing and leaves the rest valid, so the one message can be traced to it.
  // "x-deleted-1" is refused because deletion renames accounts to that pattern, in whatever case
  // it is typed. " rendszerGAZDA " shows that the full name is compared without outer blanks and
  // without regard to case.
  const std::vector<Eset> esetek{
      {{QStringLiteral("   "), nev, {}, {}},
       QStringLiteral("Kérem, adja meg a felhasználó bejelentkezési nevét!"),
       "EditLoginName"},
      {{QStringLiteral("x-deleted-1"), nev, {}, {}},
       QStringLiteral("A megadott felhasználónév nem megengedett!"),
       "EditLoginName"},
      {{QStringLiteral("uj"), QStringLiteral(" "), {}, {}},
       QStringLiteral("Kérem, adja meg a felhasználó teljes nevét (vezeték- és keresztnév)!"),
       "EditFullName"},
      {{QStringLiteral("uj"), QStringLiteral(" rendszerGAZDA "), {}, {}},
       QStringLiteral("A teljes névhez nem adhatja meg a Rendszergazda szót!"),
       "EditFullName"},
      {{QStringLiteral("uj"), nev, QStringLiteral("abc"), QStringLiteral("abd")},
       QStringLiteral("A két jelszó mező tartalma nem egyezik!"),
       "IsmetPassword"},
      {{QStringLiteral("uj"), nev, QStringLiteral("abc"), {}},
       QStringLiteral("A két jelszó mező tartalma nem egyezik!"),
       "IsmetPassword"},
      {{QStringLiteral("KOVACS"), nev, {}, {}},
       QStringLiteral("Ilyen felhasználónév már szerepel a nyilvántartásban!"),
       "EditLoginName"},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString() + " / " + e.k.login.toStdString());
    Ui().torles();
    TFelhasznalokModForm a;
    a.show();
    kitolt(a, e.k);
    a.MentesActExecute();
    // Exactly one message is expected, so the checks stop at the first failure.
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    // The focus must land on the field to correct. Without any focused widget the name is empty,
    // and the comparison fails instead of dereferencing null.
    EXPECT_EQ(a.focusWidget() ? a.focusWidget()->objectName() : QString(), QString::fromLatin1(e.mezo));
    EXPECT_TRUE(a.isVisible());
    EXPECT_EQ(a.MentettID, 0);
    // Two rows are the administrator and kovacs; a refused save adds none.
    EXPECT_EQ(felhasznalok(), 2);
  }
}

TEST_F(Fiokszerkeszto, PasswordIsStoredAsHashAndNeverShown) {
  TFelhasznalokModForm uj;
  uj.show();
  EXPECT_EQ(uj.windowTitle(), QStringLiteral("Új felhasználói fiók rögzítése"));
  EXPECT_TRUE(uj.CBJelszoMod->isChecked());
  // The apostrophes in both names would end an SQL literal early if the values were pasted into
  // the statement unquoted.
  kitolt(uj,
         {QStringLiteral("o'brien"), QStringLiteral("O'Brien Anna"), QStringLiteral("titok"), QStringLiteral("titok")});
  // Unticking the box stores a denial: the row JELSZO_MODOSITAS, expected below for company 0.
  uj.CBJelszoMod->setChecked(false);
  uj.MentesActExecute();
  ASSERT_EQ(uj.result(), QDialog::Accepted);
  const int id = uj.MentettID;
  // Id 1 belongs to the administrator, so a new account must get a higher one.
  ASSERT_GT(id, 1);
  const QString hash = Mezo(id, QStringLiteral("password"));
  EXPECT_NE(hash, QStringLiteral("titok"));
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("titok"), hash));
  EXPECT_EQ(Jogok(0, id), QStringList{QStringLiteral("JELSZO_MODOSITAS")});

  // Saved unchanged: the password stays, BUILDNO goes up by one.
  {
    TFelhasznalokModForm a;
    a.FelhasznaloID = id;
    a.show();
    EXPECT_EQ(a.windowTitle(), QStringLiteral("Felhasználói fiók módosítása"));
    // The stored password cannot be shown, as only its hash exists. Empty fields therefore mean
    // "keep the password", which the unchanged save below depends on.
    EXPECT_TRUE(a.EditPassword->text().isEmpty());
    EXPECT_TRUE(a.IsmetPassword->text().isEmpty());
    EXPECT_FALSE(a.CBJelszoMod->isChecked());
    a.MentesActExecute();
    ASSERT_EQ(a.result(), QDialog::Accepted);
  }
  // The very same hash is expected, so the password was left alone and not hashed again from the
  // empty field.
  EXPECT_EQ(Mezo(id, QStringLiteral("password")), hash);
  EXPECT_EQ(Mezo(id, QStringLiteral("buildno")), QStringLiteral("1"));
  EXPECT_EQ(Jogok(0, id), QStringList{QStringLiteral("JELSZO_MODOSITAS")});

  // Only a new password and the right ticked again.
  {
    TFelhasznalokModForm a;
    a.FelhasznaloID = id;
    a.show();
    // Only the password fields are filled; the login name and the other data must come back out of
    // the loaded account. Ticking the box removes the denial row again.
    a.EditPassword->setText(QStringLiteral("másik"));
    a.IsmetPassword->setText(QStringLiteral("másik"));
    a.CBJelszoMod->setChecked(true);
    a.MentesActExecute();
    ASSERT_EQ(a.result(), QDialog::Accepted);
  }
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("másik"), Mezo(id, QStringLiteral("password"))));
  // The second update of the account since it was created, so the counter stands at 2.
  EXPECT_EQ(Mezo(id, QStringLiteral("buildno")), QStringLiteral("2"));
  EXPECT_EQ(Mezo(id, QStringLiteral("loginname")), QStringLiteral("o'brien"));
  EXPECT_TRUE(Jogok(0, id).isEmpty());
  EXPECT_TRUE(Ui().uzenetek.empty());
}

// A name is another account's when equal to it trimmed, in any letter
// case, whether the other was stored trimmed or (before names were) with
// blanks; names are stored trimmed, and an account keeps its own name.
TEST_F(Fiokszerkeszto, ANameEqualAfterTrimmingInAnyCaseIsTaken) {
  Felhasznalo(QStringLiteral("MAS"), QStringLiteral("Más Ember"));
  // Stored with blanks through the fixture, since the editor itself would trim the name.
  const int regi = Felhasznalo(QStringLiteral(" Kiss "), QStringLiteral("Kiss Anna"));
  const QString foglalt = QStringLiteral("Ilyen felhasználónév már szerepel a nyilvántartásban!");
  for (const char* nev : {"MAS ", " MAS", "Mas  ", "kiss", "KISS "}) {
    SCOPED_TRACE(nev);
    EXPECT_EQ(fiokMentes(0, QString::fromLatin1(nev)), 0);
    EXPECT_EQ(Ui().szovegek(), QStringList{foglalt});
  }
  // Renaming is held to the same rule as creating: the account " Kiss " cannot take the name of
  // MAS.
  EXPECT_EQ(fiokMentes(regi, QStringLiteral("mas ")), 0);
  EXPECT_EQ(Ui().szovegek(), QStringList{foglalt});
  // Three rows are the administrator, MAS and Kiss; the six refused saves added nothing.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from felhasznalok")), 3);

  const int uj = fiokMentes(0, QStringLiteral("  Uj Ember "));
  ASSERT_GT(uj, 0);
  // Only the outer blanks go; the one inside "Uj Ember" stays.
  EXPECT_EQ(Mezo(uj, QStringLiteral("loginname")), QStringLiteral("Uj Ember"));
  // "KISS" equals the account's own stored name after trimming and ignoring case, so the
  // comparison has to leave out the account being saved.
  EXPECT_EQ(fiokMentes(regi, QStringLiteral("KISS")), regi) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Mezo(regi, QStringLiteral("loginname")), QStringLiteral("KISS"));
}

// Two administrators, each on a workstation of his own, save "MAS" and
// " mas" at once: the editor whose save comes while the other's is not yet
// committed waits for it, then finds the name taken and refuses with its
// message; exactly one account has the name.
TEST_F(Fiokszerkeszto, OneNameSavedAtOnceByTwoEditorsIsSavedOnce) {
  // The window is filled in beforehand, so that only its save falls into the time when the other
  // connection holds its change.
  TFelhasznalokModForm a;
  a.show();
  kitolt(a, {QStringLiteral(" mas"), QStringLiteral("Más Ember"), {}, {}});
  int masik = 0;
  QString masikElutasitas;
  // The first function saves "MAS" on a second connection to the same database, and the next one
  // runs this editor's save meanwhile. The result tells whether that save really waited; without
  // it the test could pass merely because the two ran one after the other.
  const bool varakozott = MasikTartjaAmigVar(
      KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, TesztSQLFelhasznalo(), TesztSQLJelszo(),
                                   Kapcsolat(RendszerConnection).databaseName()),
      [&](const QString& kapcsolat) {
        masik = FelhasznaloFiokIras(kapcsolat, {0, 0, QStringLiteral("MAS"), QStringLiteral("Más Anna"), {}, true},
                                    masikElutasitas);
      },
      [&] { a.MentesActExecute(); }, {}, RendszerConnection);
  EXPECT_TRUE(varakozott);
  EXPECT_GT(masik, 0) << masikElutasitas.toStdString();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ilyen felhasználónév már szerepel a nyilvántartásban!")});
  EXPECT_EQ(a.MentettID, 0);
  EXPECT_TRUE(a.isVisible());
  // Counted by the trimmed name in capitals, so that "MAS" and "mas" would both be found if both
  // had been saved.
  EXPECT_EQ(SqlSzam(RendszerConnection,
                    QStringLiteral("select count(*) from felhasznalok where upper(btrim(loginname::text)) = 'MAS'")),
            1);
}

TEST_F(Fiokszerkeszto, ConcurrentChangeOrDeleteIsRefusedByBuildno) {
  const int id = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  TFelhasznalokModForm a;
  a.FelhasznaloID = id;
  a.show();
  a.EditFullName->setText(QStringLiteral("Kovács Béla Péter"));
  // Changes the account behind the open editor and raises buildno, as another editor's save would.
  // The editor still holds the number it loaded, so its update no longer matches and must be
  // refused.
  Sql(RendszerConnection,
      QStringLiteral("update felhasznalok set fullname='Más Név', buildno=buildno+1 where id=") + QString::number(id));
  a.MentesActExecute();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral(
                "A felhasználói fiók adatait egy másik felhasználó módosította, így a mentés nem lehetséges!")});
  EXPECT_TRUE(a.isVisible());
  // The other user's name has to survive; the refused save must not overwrite it.
  EXPECT_EQ(Mezo(id, QStringLiteral("fullname")), QStringLiteral("Más Név"));

  Ui().torles();
  TFelhasznalokModForm b;
  b.FelhasznaloID = id;
  b.show();
  // Marks the account deleted after the editor loaded it, without raising buildno. The message
  // about deletion must therefore come from the login name and not from the counter.
  Sql(RendszerConnection,
      QStringLiteral("update felhasznalok set loginname='kovacs-DELETED-2' where id=") + QString::number(id));
  b.MentesActExecute();
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral(
                "Ezt a felhasználói fiókot egy másik felhasználó kitörölte, így a mentés nem lehetséges!")});

  // Opening a deleted account tells so and closes the editor.
  Ui().torles();
  // The handler takes the place of the modal loop. It lets pending events run before reading the
  // result, so a close requested while the window was opening can take effect.
  Ui().ablakok[QStringLiteral("TFelhasznalokModForm")] = [](QDialog* d) {
    QCoreApplication::processEvents();
    return d->result();
  };
  TFelhasznalokModForm c;
  c.FelhasznaloID = id;
  EXPECT_EQ(ModalMutat(&c), QDialog::Rejected);
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Ezt a felhasználói fiókot egy másik felhasználó törölte a rendszerből!")});
}

TEST_F(Fiokszerkeszto, OwnAccountChangesOnlyThePassword) {
  // The account's own user acts in this test, so both ids are the same.
  const int id = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  Foablak().FelhasznaloID = id;
  Jog(0, id, QStringLiteral("JELSZO_MODOSITAS"));
  JelszoModositas();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
  // The refusal comes before the editor is created, not only at its save.
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());

  // Removing the denial is enough to allow the function again; there is no row that grants it.
  Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
  Ui().torles();
  Ui().ablakok[QStringLiteral("TFelhasznalokModForm")] = [](QDialog* d) {
    auto* a = static_cast<TFelhasznalokModForm*>(d);
    EXPECT_FALSE(a->EditLoginName->isEnabled());
    EXPECT_FALSE(a->EditFullName->isEnabled());
    EXPECT_TRUE(a->CBJelszoMod->isHidden());
    // Other names are forced into the disabled fields, and the hidden box is unticked below. The
    // save may store the password alone: the names must stay, and no denial may be added.
    kitolt(*a, {QStringLiteral("masnev"), QStringLiteral("Más Név"), QStringLiteral("sajat"), QStringLiteral("sajat")});
    a->CBJelszoMod->setChecked(false);
    a->MentesActExecute();
    return a->result();
  };
  JelszoModositas();
  EXPECT_EQ(Ui().megnyitottAblakok.size(), 1u);
  EXPECT_TRUE(Ui().uzenetek.empty());
  EXPECT_EQ(Mezo(id, QStringLiteral("loginname")), QStringLiteral("kovacs"));
  EXPECT_EQ(Mezo(id, QStringLiteral("fullname")), QStringLiteral("Kovács Béla"));
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("sajat"), Mezo(id, QStringLiteral("password"))));
  EXPECT_TRUE(Jogok(0, id).isEmpty());
}

// The save checks who runs it, however the window was opened: a new or
// another user's account only for the administrator, one's own password
// only while JELSZO_MODOSITAS is not denied. A refusal writes nothing.
TEST_F(Fiokszerkeszto, SaveChecksWhoRunsIt) {
  const int kovacs = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  const int nagy = Felhasznalo(QStringLiteral("nagy"), QStringLiteral("Nagy Éva"));
  // Joins id, login name, password hash and buildno of the accounts into one text. Compared before
  // and after, it shows a change to any of these and also an added or removed row.
  const auto fiokok = [] {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select string_agg(id || loginname || password || buildno, ',' order by id) from felhasznalok"));
    return q.AsString(QStringLiteral("string_agg"));
  };
  struct Eset {
    int fiok;
    bool jelszoTiltva;
    bool mentheto;
  };
  // Run as kovacs, the rows try the administrator's account, a new one, another user's, his own
  // with the password right denied, and his own with it allowed. Only the last may be saved.
  const Eset esetek[] = {{1, false, false}, {0, false, false}, {nagy, false, false},
                         {kovacs, true, false}, {kovacs, false, true}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::to_string(e.fiok) + (e.jelszoTiltva ? " tiltva" : ""));
    // The denials are reset for each row, since one left by the fourth would make the fifth fail.
    Sql(RendszerConnection, QStringLiteral("delete from jogosultsagok"));
    if (e.jelszoTiltva) Jog(0, kovacs, QStringLiteral("JELSZO_MODOSITAS"));
    // Taken before the window opens, so that it covers the opening as well as the save.
    const QString elotte = fiokok();
    Foablak().FelhasznaloID = kovacs;
    Ui().torles();
    TFelhasznalokModForm a;
    a.FelhasznaloID = e.fiok;
    a.show();
    kitolt(a, {QStringLiteral("betoro"), QStringLiteral("Betörő Bence"), QStringLiteral("betor"), QStringLiteral("betor")});
    a.MentesActExecute();
    EXPECT_EQ(a.result() == QDialog::Accepted, e.mentheto);
    if (e.mentheto) {
      // Even the allowed save is checked against the account of kovacs, whose new password must
      // match.
      EXPECT_TRUE(JelszoEgyezik(QStringLiteral("betor"), Mezo(kovacs, QStringLiteral("password"))));
      continue;
    }
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
    EXPECT_EQ(fiokok(), elotte);
  }
}

// For account 1 the name fields are disabled and the box for the password right is hidden. A new
// password must still be saved, with the full name unchanged.
TEST_F(Fiokszerkeszto, AdministratorKeepsHisNames) {
  TFelhasznalokModForm a;
  a.FelhasznaloID = 1;
  a.show();
  EXPECT_FALSE(a.EditLoginName->isEnabled());
  EXPECT_TRUE(a.CBJelszoMod->isHidden());
  a.EditPassword->setText(QStringLiteral("admin"));
  a.IsmetPassword->setText(QStringLiteral("admin"));
  a.MentesActExecute();
  ASSERT_EQ(a.result(), QDialog::Accepted);
  EXPECT_EQ(Mezo(1, QStringLiteral("fullname")), QStringLiteral("Rendszergazda"));
  EXPECT_TRUE(JelszoEgyezik(QStringLiteral("admin"), Mezo(1, QStringLiteral("password"))));
}

// Adds two helpers for the list window. Column 1 of its model is the login name, read in the order
// in which the rows are shown, so the same list serves to check sorting and to find a row.
class Fiokok : public FelhasznaloTeszt {
 protected:
  QStringList loginok(const TFelhasznalokForm& f) {
    QStringList l;
    for (int i = 0; i < f.FelhasznalokQ->rowCount(); ++i) l << f.FelhasznalokQ->index(i, 1).data().toString();
    return l;
  }
  // Makes the row with this login name current, because the window's commands act on the current
  // row. The assertion leaves only this helper, which has to return void for it; the calling test
  // goes on.
  void sorra(TFelhasznalokForm& f, const QString& login) {
    const int i = static_cast<int>(loginok(f).indexOf(login));
    ASSERT_GE(i, 0);
    f.DBGrid1->setCurrentIndex(f.FelhasznalokQ->index(i, 1));
  }
};

TEST_F(Fiokok, OnlyTheAdministratorOpensTheWindow) {
  // The acting user becomes an ordinary account, and the refusal must come before any window
  // opens.
  Foablak().FelhasznaloID = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  FelhasznaloiFiokok();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")});
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
}

TEST_F(Fiokok, DeleteKeepsTheRowAndFreesTheLoginName) {
  const int id = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  // Thirty characters fill the login name up to the limit checked below, so there is no room for
  // the deletion mark without cutting.
  const QString hosszu = QString(30, QLatin1Char('h'));
  const int hosszuId = Felhasznalo(hosszu, QStringLiteral("Hosszú Név"));
  // Denials for company 0 and for two others, to show that a deletion removes the user's rows for
  // every company.
  for (int ceg : {0, 3, 4}) Jog(ceg, id, ceg == 0 ? QStringLiteral("JELSZO_MODOSITAS") : QStringLiteral("SZAMLA_UJ"));
  TFelhasznalokForm f;
  f.show();
  // Deleted accounts aside, the list starts sorted by full name: Hosszú Név, Kovács Béla,
  // Rendszergazda.
  EXPECT_EQ(loginok(f), (QStringList{hosszu, QStringLiteral("kovacs"), QStringLiteral("Rendszergazda")}));

  sorra(f, QStringLiteral("Rendszergazda"));
  f.TorlesActExecute();
  f.JogosultsagActExecute();
  EXPECT_EQ(Ui().szovegek(), (QStringList{QStringLiteral("A Rendszergazda felhasználói fiók nem törölhető!"),
                                          QStringLiteral("A Rendszergazda jogosultságai nem korlátozhatóak!")}));

  Ui().torles();
  sorra(f, QStringLiteral("kovacs"));
  // The answers are used up in order: No leaves kovacs as he was, the first Yes deletes him, and
  // the second deletes the long name. The three questions counted below are these.
  Ui().valaszok = {QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes};
  f.TorlesActExecute();
  EXPECT_EQ(Mezo(id, QStringLiteral("loginname")), QStringLiteral("kovacs"));
  f.TorlesActExecute();
  // The row stays under a changed login name that ends in its own id, so two deleted accounts of
  // the same name do not clash.
  EXPECT_EQ(Mezo(id, QStringLiteral("loginname")), QStringLiteral("kovacs-DELETED-") + QString::number(id));
  EXPECT_EQ(SqlSzam(RendszerConnection,
                    QStringLiteral("select count(*) from jogosultsagok where felhasznaloid=") + QString::number(id)),
            0);
  sorra(f, hosszu);
  f.TorlesActExecute();
  const QString torolt = Mezo(hosszuId, QStringLiteral("loginname"));
  // The mark "-DELETED-" with a one-digit id takes 10 of the 30 characters, so at most 20 of the
  // original name can remain. The front is cut and the end kept, since the end marks the account
  // as deleted.
  EXPECT_LE(torolt.size(), 30);
  EXPECT_TRUE(torolt.endsWith(QStringLiteral("-DELETED-") + QString::number(hosszuId)));
  EXPECT_EQ(loginok(f), QStringList{QStringLiteral("Rendszergazda")});
  EXPECT_EQ(Ui().kerdesek.size(), 3u);

  // The name is free again, for a new account only.
  Ui().ablakok[QStringLiteral("TFelhasznalokModForm")] = [](QDialog* d) {
    auto* a = static_cast<TFelhasznalokModForm*>(d);
    kitolt(*a, {QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"), {}, {}});
    a->MentesActExecute();
    return a->result();
  };
  f.UjFiokActExecute();
  EXPECT_TRUE(Ui().uzenetek.empty()) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  // After the save the new account is the current row, so its id can be read from the list.
  const int ujId = f.AktualisSorID();
  // A new row is made for the same login name; the deleted account is not revived.
  EXPECT_GT(ujId, hosszuId);
  EXPECT_EQ(Mezo(ujId, QStringLiteral("loginname")), QStringLiteral("kovacs"));
  EXPECT_EQ(Mezo(ujId, QStringLiteral("password")), QString());
  // The administrator, two deleted accounts and the new one.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from felhasznalok")), 4);
}

// The window opened by the administrator, its commands run by another user
// (a shortcut or a script): the delete and the rights editor refuse where
// they run and change nothing.
TEST_F(Fiokok, DeleteAndRightsCheckTheAdministratorWhereTheyRun) {
  const int id = Felhasznalo(QStringLiteral("kovacs"), QStringLiteral("Kovács Béla"));
  const int masik = Felhasznalo(QStringLiteral("nagy"), QStringLiteral("Nagy Éva"));
  TFelhasznalokForm f;
  f.show();
  // The window is opened and the row chosen while the administrator acts; only then does the
  // acting user change.
  sorra(f, QStringLiteral("nagy"));
  Foablak().FelhasznaloID = id;
  // A Yes is held ready, so a delete that asked before checking the right would go through and be
  // noticed.
  Ui().valaszok = {QMessageBox::Yes};
  f.TorlesActExecute();
  f.JogosultsagActExecute();
  Foablak().FelhasznaloID = 1;
  // One message from each of the two commands.
  EXPECT_EQ(Ui().szovegek(), QStringList(2, QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!")));
  EXPECT_TRUE(Ui().kerdesek.empty());
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  EXPECT_EQ(Mezo(masik, QStringLiteral("loginname")), QStringLiteral("nagy"));
}

// A login name that documents of a company still carry (a deleted or
// renamed account's) is given to no other account, new or renamed; a name
// no document carries is free, and an account keeps its own name.
TEST_F(Fiokok, ANameThatDocumentsCarryIsNotGivenAgain) {
  Ceg(QStringLiteral("Teszt Kft"));
  // The document carries the name with blanks and in another case than the "KOVACS" tried below,
  // so the comparison has to ignore both.
  Sql(MainConnection, QStringLiteral("insert into LELTAR (ID, KELT, CIM, RAKTARID, FELHASZNALONEV) "
                                     "values (1, '2024-01-02', 'Év végi', 1, ' Kovacs ')"));
  const int nagy = Felhasznalo(QStringLiteral("nagy"), QStringLiteral("Nagy Éva"));
  const auto fiokok = [] {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select string_agg(id || loginname || password || buildno, ',' order by id) from felhasznalok"));
    return q.AsString(QStringLiteral("string_agg"));
  };
  const QString uzenet = QStringLiteral("Ezt a bejelentkezési nevet a(z) Teszt Kft cég bizonylatai egy korábbi "
                                        "felhasználói fiók neveként viselik, ezért másik fiók nem kaphatja meg!");
  // 0 tries to create an account with the name, and nagy tries to rename an existing one to it.
  for (int id : {0, nagy}) {
    EXPECT_EQ(fiokMentes(id, QStringLiteral("KOVACS")), 0) << id;
    EXPECT_EQ(Ui().szovegek(), QStringList{uzenet}) << id;
  }
  EXPECT_EQ(Mezo(nagy, QStringLiteral("loginname")), QStringLiteral("nagy"));
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from felhasznalok where loginname='kovacs'")), 0);
  // No document carries this name, so the rename must succeed; the check blocks names in use on
  // documents, not renaming as such.
  EXPECT_EQ(fiokMentes(nagy, QStringLiteral("nagy.eva")), nagy) << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Mezo(nagy, QStringLiteral("loginname")), QStringLiteral("nagy.eva"));
}

TEST_F(Fiokok, SortByTitleAndSearchTheSortField) {
  // The names are chosen so that the orders differ: by full name Ábel, Cecil, Rendszergazda, but
  // by login name bela, Rendszergazda, zoli. The accented Á has to sort with A and not after Z.
  Felhasznalo(QStringLiteral("bela"), QStringLiteral("Cecil Béla"));
  Felhasznalo(QStringLiteral("zoli"), QStringLiteral("Ábel Zoltán"));
  TFelhasznalokForm f;
  f.show();
  EXPECT_EQ(loginok(f), (QStringList{QStringLiteral("zoli"), QStringLiteral("bela"), QStringLiteral("Rendszergazda")}));
  sorra(f, QStringLiteral("bela"));
  // The first click on another column sorts by it in ascending order, and a click on the same
  // column turns the order round.
  f.DBGrid1TitleClick(1);
  EXPECT_EQ(loginok(f), (QStringList{QStringLiteral("bela"), QStringLiteral("Rendszergazda"), QStringLiteral("zoli")}));
  f.DBGrid1TitleClick(1);
  EXPECT_EQ(f.RendezesIrany, QStringLiteral("DESC"));
  EXPECT_EQ(loginok(f), (QStringList{QStringLiteral("zoli"), QStringLiteral("Rendszergazda"), QStringLiteral("bela")}));
  // Sorting reloads the rows, yet the current one must still be bela, chosen before the clicks,
  // and not whatever now stands in its old place.
  EXPECT_EQ(Mezo(f.AktualisSorID(), QStringLiteral("loginname")), QStringLiteral("bela"));

  f.KeresoMezo->setText(QStringLiteral("REN"));
  // setText does not emit textEdited, which Qt sends only for typing, so the test emits it to
  // start the search.
  emit f.KeresoMezo->textEdited(f.KeresoMezo->text());
  // "REN" finds Rendszergazda by the start of the login name, the current sort field, without
  // regard to case.
  EXPECT_EQ(f.AktualisSorID(), 1);

  // Keys of the grid: End, a typed letter goes to the search box, Enter modifies.
  QTest::keyClick(f.DBGrid1, Qt::Key_End);
  // In descending order the last row is bela.
  EXPECT_EQ(Mezo(f.AktualisSorID(), QStringLiteral("loginname")), QStringLiteral("bela"));
  QTest::keyClick(f.DBGrid1, 'z');
  // The typed letter replaces the earlier "REN" in the box instead of being added to it, and the
  // search then moves to zoli.
  EXPECT_EQ(f.KeresoMezo->text(), QStringLiteral("z"));
  EXPECT_EQ(Mezo(f.AktualisSorID(), QStringLiteral("loginname")), QStringLiteral("zoli"));
  int szerkesztett = 0;
  // Notes which account the editor was opened for and rejects it, so Enter is tested without
  // saving anything.
  Ui().ablakok[QStringLiteral("TFelhasznalokModForm")] = [&](QDialog* d) {
    szerkesztett = static_cast<TFelhasznalokModForm*>(d)->FelhasznaloID;
    return QDialog::Rejected;
  };
  QTest::keyClick(f.DBGrid1, Qt::Key_Return);
  EXPECT_EQ(szerkesztett, f.AktualisSorID());
}
