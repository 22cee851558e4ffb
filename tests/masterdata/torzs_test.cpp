// The code lists window and the item editor on the VAT keys of a seeded
// company: the default rule, the lock on BUILDNO, the delete rules and the
// VAT keys' own checks.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "masterdata/torzsafakulcs.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzslistak.h"
#include "masterdata/torzsmod.h"
#include "tests/common/cegteszt.h"

namespace {

// These texts are compared whole with what the user is shown, so any change of wording in the
// program has to be repeated here.
const QString kModositotta = QStringLiteral("A tétel adatait egy másik felhasználó módosította, így a mentés nem lehetséges!");
const QString kKitorolte = QStringLiteral("Ezt a tételt egy másik felhasználó kitörölte, így a mentés nem lehetséges!");
const QString kInaktiv = QStringLiteral("Alapértelmezettnek kijelölt tétel nem lehet inaktív!");
const QString kKulcsHasznalt =
    QStringLiteral("Az ÁFA kulcs százaléka nem módosítható, mert a rendszerben hivatkozás történik rá!");

// The seeded keys: 1 "27%" (default), 2 "18%", 3 "5%", 4 "EUA" ... 8 "FAD".
struct Afakulcs {
  QString rovid;
  QString nev;
  double kulcs;
  // This flag and torolt hold 'T' when set and are empty otherwise.
  QString alap;
  QString torolt;
  // Goes up by one with each saved change; a save compares it with the value read when the editor
  // opened.
  int buildno;
  // Comparing all the fields lets one check prove that a refused action left these columns of the
  // row as they were. The != used by EXPECT_NE is derived from this operator.
  bool operator==(const Afakulcs&) const = default;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay in the
// same namespace as Afakulcs. Without it a failed comparison would print the raw bytes of the
// struct.
void PrintTo(const Afakulcs& a, std::ostream* os) {
  *os << a.rovid.toStdString() << "|" << a.nev.toStdString() << "|" << a.kulcs << "|" << a.alap.toStdString() << "|"
      << a.torolt.toStdString() << "|" << a.buildno;
}

}  // namespace

// The tests work the real editor and list window and then read the table through separate queries,
// so a result never rests on what a window claims to have saved.
class TorzsTeszt : public CegTeszt {
 protected:
  // A missing row gives an empty Afakulcs, with a rate and buildno of 0. The tests rely on this
  // twice: a deleted key compares equal to Afakulcs{}, and id 0, used for a new item, gives the
  // same empty value before and after a refused save.
  Afakulcs kulcs(int id) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from afakulcs where id=?"), {id});
    if (q.Eof())
      return {};
    return {q.AsString(QStringLiteral("ROVIDNEV")), q.AsString(QStringLiteral("HOSSZUNEV")),
            q.AsFloat(QStringLiteral("KULCS")),     q.AsString(QStringLiteral("ALAPERTELMEZETT")),
            q.AsString(QStringLiteral("TOROLT")),   q.AsInteger(QStringLiteral("BUILDNO"))};
  }
  // The table, the caption and the id are set before show(), so the window opens on its item. An
  // id of 0 opens it for a new one. The caller owns the window, and its fields stay readable after
  // a refused save.
  std::unique_ptr<TTorzsModForm> szerkeszto(int id) {
    auto ablak = std::make_unique<TTorzsModForm>();
    ablak->TorzsTabla = QStringLiteral("Afakulcs");
    ablak->TorzsFelirat = QStringLiteral("ÁFA kulcs");
    ablak->TorzsID = id;
    ablak->show();
    return ablak;
  }
  // The cast is unchecked and holds only for editors opened on the Afakulcs table, as szerkeszto
  // does.
  static TAfakulcsPanel* panel(TTorzsModForm& ablak) { return static_cast<TAfakulcsPanel*>(ablak.Panel); }
  // A product pointing to the key makes it a used one, which locks its rate and turns a delete
  // into hiding.
  void termekAfakoddal(int afakod) {
    Sor(QStringLiteral("TERMEK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("AFAKOD"), afakod}});
  }
};

// Editors open on their first field with sentence-case captions; the
// buttons come after the fields.
TEST_F(TorzsTeszt, EditorsOpenOnTheFirstFieldWithSentenceCaseCaptions) {
  // The caption is put in lower case inside the title, so "Raktár" becomes "Új raktár rögzítése",
  // but the acronym in "ÁFA kulcs" keeps its capitals in both positions. The id decides between
  // the title for a new item and the one for a change.
  const struct {
    const char* tabla;
    const char* felirat;
    int id;
    const char* cim;
  } esetek[] = {
      {"Raktar", "Raktár", 0, "Új raktár rögzítése"},
      {"Fizmod", "Fizetési mód", 0, "Új fizetési mód rögzítése"},
      {"Afakulcs", "ÁFA kulcs", 0, "Új ÁFA kulcs rögzítése"},
      {"Afakulcs", "ÁFA kulcs", 2, "ÁFA kulcs módosítása"},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.cim);
    auto ablak = std::make_unique<TTorzsModForm>();
    ablak->TorzsTabla = QString::fromLatin1(e.tabla);
    ablak->TorzsFelirat = QString::fromUtf8(e.felirat);
    ablak->TorzsID = e.id;
    ablak->show();
    // Keyboard focus is settled only in an active window, so the test activates it and waits
    // before looking at the focus.
    QApplication::setActiveWindow(ablak.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(ablak.get()));
    EXPECT_EQ(ablak->windowTitle(), QString::fromUtf8(e.cim));
    QWidget* fokusz = ablak->focusWidget();
    // Must stop the test on failure, because the next line takes the widget's name even if the
    // check before it is about to fail.
    ASSERT_TRUE(fokusz);
    EXPECT_TRUE(ablak->Panel->isAncestorOf(fokusz)) << fokusz->objectName().toStdString();
    EXPECT_NE(fokusz, ablak->MentesBtn);
  }
}

// Ticking the default moves it in the same save; default and hidden together
// are refused before anything is written and the entries stay.
TEST_F(TorzsTeszt, DefaultMovesInOneSaveAndHiddenDefaultIsRefused) {
  struct Eset {
    int id;
    bool alap;
    bool torolt;
    QString uzenet;
    int alapId;  // the one default afterwards
  };
  // The cases build on each other and must keep their order. The first moves the default to key 2,
  // the refused second leaves it there, the third may hide key 3 because it is not the default,
  // and the last adds a key that gets id 9 after the eight seeded ones and takes the default over.
  const Eset esetek[] = {
      {2, true, false, {}, 2},
      {3, true, true, kInaktiv, 2},
      {3, false, true, {}, 2},
      {0, true, false, {}, 9},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.id);
    Ui().torles();
    const Afakulcs elotte = kulcs(e.id);
    auto ablak = szerkeszto(e.id);
    TAfakulcsPanel* p = panel(*ablak);
    if (e.id == 0) {
      // The line break and the trailing space are deliberate: the stored name is expected to be
      // "Új kulcs", with the break turned into a space and the end trimmed.
      p->DBAfakulcsHOSSZUNEV->setText(QStringLiteral("Új\nkulcs "));
      p->DBAfakulcsROVIDNEV->setText(QStringLiteral("UK"));
      p->EditAfakulcs->setValue(12);
    }
    p->Alapertelmezett->setChecked(e.alap);
    p->Torolt->setChecked(e.torolt);
    EXPECT_EQ(ablak->MentesActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    // The count comes first because the id query below would not reveal a second default.
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from afakulcs where alapertelmezett='T'")), 1);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where alapertelmezett='T'")), e.alapId);
    // A refusal leaves the row as it was and the window open with the ticks still set, so the user
    // can correct the entry.
    if (!e.uzenet.isEmpty()) {
      EXPECT_EQ(kulcs(e.id), elotte);
      EXPECT_TRUE(ablak->isVisible());
      EXPECT_TRUE(p->Torolt->isChecked());
    } else if (e.id != 0) {
      EXPECT_EQ(kulcs(e.id).buildno, elotte.buildno + 1);
      EXPECT_EQ(kulcs(e.id).torolt, e.torolt ? QStringLiteral("T") : QString());
    }
  }
  // A new key starts with buildno 0; only later changes raise it.
  EXPECT_EQ(kulcs(9), (Afakulcs{QStringLiteral("UK"), QStringLiteral("Új kulcs"), 12, QStringLiteral("T"), {}, 0}));
}

// Two workstations edit one key: the later save is refused and keeps its
// entries; after a delete by the other the message says so.
TEST_F(TorzsTeszt, LaterSaveOfAnItemChangedOrDeletedElsewhereIsRefused) {
  // A second connection to the same company plays the other workstation, so its change reaches the
  // row without passing through the open editor.
  KapcsolatMegnyitas(QStringLiteral("Masik"), CegKapcsolatAdatok());
  struct Eset {
    QString masikSql;
    QString uzenet;
  };
  // The update raises buildno itself, as a save on the other workstation would, since that is what
  // the editor's save notices. The delete must come last because it removes the row that both
  // cases use.
  const Eset esetek[] = {
      {QStringLiteral("update afakulcs set hosszunev='Másik', buildno=buildno+1 where id=3"), kModositotta},
      {QStringLiteral("delete from afakulcs where id=3"), kKitorolte},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.uzenet.toStdString());
    Ui().torles();
    // The editor has to be open before the other side writes, so that it holds the old buildno.
    auto ablak = szerkeszto(3);
    panel(*ablak)->DBAfakulcsHOSSZUNEV->setText(QStringLiteral("Enyém"));
    const Afakulcs elotte = kulcs(3);
    Sql(QStringLiteral("Masik"), e.masikSql);
    const Afakulcs masik = kulcs(3);
    EXPECT_FALSE(ablak->MentesActExecute());
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    EXPECT_EQ(kulcs(3), masik);
    // Guards the test itself: if the other side's statement had changed nothing, the refusal would
    // prove nothing.
    EXPECT_NE(masik, elotte);
    EXPECT_EQ(panel(*ablak)->DBAfakulcsHOSSZUNEV->text(), QStringLiteral("Enyém"));
  }
  // Closed before its name is removed, because Qt warns when a connection is removed while still
  // in use.
  KapcsolatBontas(QStringLiteral("Masik"));
  QSqlDatabase::removeDatabase(QStringLiteral("Masik"));

  // Both open the same row; the first save wins.
  Ui().torles();
  // Both editors are opened before either saves, so they start from the same buildno. The first
  // save raises it, which makes the second one stale even though both use the same connection.
  auto elso = szerkeszto(2);
  auto masodik = szerkeszto(2);
  panel(*elso)->DBAfakulcsPGEPGYUJTO->setText(QStringLiteral("X"));
  panel(*masodik)->DBAfakulcsPGEPGYUJTO->setText(QStringLiteral("Y"));
  EXPECT_TRUE(elso->MentesActExecute());
  EXPECT_FALSE(masodik->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{kModositotta});
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from afakulcs where id=2 and pgepgyujto='X'")), 1);
}

// The VAT keys' checks: each refusal names its reason and writes nothing.
TEST_F(TorzsTeszt, VatKeyChecks) {
  // Makes key 2 a used one, so its rate is locked while its name can still be changed.
  termekAfakoddal(2);
  struct Eset {
    int id;
    QString nev, rovid;
    double kulcs;
    int ok;  // exemption reason id
    QString uzenet;
  };
  // Key 2 may not go from 18 to 20, but a new name with the rate kept at 18 is accepted, and the
  // unused key 3 may go from 5 to 7. A name of one space counts as empty. The last two cases tie
  // reason 13 and the abbreviation FAD together in both directions: the reason with another
  // abbreviation is refused, and so is FAD with another reason.
  const Eset esetek[] = {
      {2, QStringLiteral("18%-os ÁFA"), QStringLiteral("18%"), 20, 0, kKulcsHasznalt},
      {3, QStringLiteral("5%-os ÁFA"), QStringLiteral("5%"), 7, 0, {}},
      {2, QStringLiteral("Tizennyolc"), QStringLiteral("18%"), 18, 0, {}},
      {0, QStringLiteral(" "), QStringLiteral("X"), 5, 0, QStringLiteral("Kérem, adja meg az ÁFA kulcs nevét!")},
      {0, QStringLiteral("Új"), QStringLiteral(""), 5, 0, QStringLiteral("Kérem, adja meg az ÁFA kulcs rövidített nevét!")},
      {0, QStringLiteral("EU adómentes"), QStringLiteral("X"), 0, 3,
       QStringLiteral("Ilyen nevű ÁFA kulcs már szerepel a nyilvántartásban!")},
      {0, QStringLiteral("Új"), QStringLiteral("tam"), 0, 2, QStringLiteral("Ilyen nevű rövidítés már szerepel a nyilvántartásban!")},
      {0, QStringLiteral("Fordított ÁFA 2"), QStringLiteral("X"), 0, 13,
       QStringLiteral("A belföldi fordított adózáshoz használja a FAD rövidített nevet!")},
      {8, QStringLiteral("Fordított ÁFA"), QStringLiteral("FAD"), 0, 1,
       QStringLiteral("A FAD rövidítés a belföldi fordított adózáshoz van fenntartva!\rAz adómentesség okánál válassza ki a "
                      "belföldi fordított adózást!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev.toStdString() + " " + e.rovid.toStdString());
    Ui().torles();
    // For a new item the comparison by id sees an empty value both before and after, so only the
    // row count can show that nothing was inserted.
    const int sorok = SqlSzam(MainConnection, QStringLiteral("select count(*) from afakulcs"));
    const Afakulcs elotte = kulcs(e.id);
    auto ablak = szerkeszto(e.id);
    TAfakulcsPanel* p = panel(*ablak);
    p->DBAfakulcsHOSSZUNEV->setText(e.nev);
    p->DBAfakulcsROVIDNEV->setText(e.rovid);
    p->EditAfakulcs->setValue(e.kulcs);
    // The reason is chosen by its id and not by its position in the list.
    p->NAVCaseCombo->setCurrentIndex(p->NAVCaseCombo->findData(e.ok));
    EXPECT_EQ(ablak->MentesActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    if (e.uzenet.isEmpty()) {
      EXPECT_EQ(kulcs(e.id).kulcs, e.kulcs);
      continue;
    }
    EXPECT_EQ(kulcs(e.id), elotte);
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from afakulcs")), sorok);
  }
  // A 0 % key keeps its reason; a rate above 0 stores none.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select navcaseid from afakulcs where id=3")), 0);
  // Still 13 although the refused last case had chosen reason 1.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select navcaseid from afakulcs where id=8")), 13);
}

// Deleting from the window: the default and the last active key are refused
// before the question, a used key is hidden, an unused one deleted.
TEST_F(TorzsTeszt, DeleteRulesOfVatKeys) {
  termekAfakoddal(2);
  const QString rejtve = QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!\rA tétel "
                                        "státusza rejtettre állítva, így alapesetben nem lesz látható!");
  const QString kerdes = QStringLiteral("Biztos benne, hogy véglegesen törölni szeretné ezt a tételt?");
  struct Eset {
    int id;
    QString elokeszites;
    // The answers given to the questions in turn. It stays empty where the refusal must come
    // before any question, and kerdesek then expects 0.
    std::deque<QMessageBox::StandardButton> valaszok;
    QStringList uzenetek;
    int kerdesek;
    QString utana;  // "törölve", "rejtett" or "marad"
  };
  // The order matters. Key 3 is first kept by answering No and only then deleted. Key 2 is used by
  // a product, so it is hidden and the user is told why. The last case hides every key but 4 to
  // make it the only active one, which would spoil any case placed after it.
  const Eset esetek[] = {
      {1, {}, {}, {QStringLiteral("Alapértelmezettnek kijelölt tétel biztonsági okokból nem törölhető!\rAmennyiben "
                                  "mindenképp szeretné törölni ezt a tételt, úgy szüntesse meg az alapértelmezett "
                                  "kijelölést!")},
       0, QStringLiteral("marad")},
      {3, {}, {QMessageBox::No}, {}, 1, QStringLiteral("marad")},
      {3, {}, {QMessageBox::Yes}, {}, 1, QStringLiteral("törölve")},
      {2, {}, {QMessageBox::Yes}, {rejtve}, 1, QStringLiteral("rejtett")},
      {4, QStringLiteral("update afakulcs set torolt='T' where id<>4"), {}, 
       {QStringLiteral("Ez a tétel nem törölhető, mert legalább 1 aktív tételnek kell szerepelnie ebben a törzsben!")}, 0,
       QStringLiteral("marad")},
  };
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("ÁFA kulcs")));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.id);
    if (!e.elokeszites.isEmpty())
      Sql(MainConnection, e.elokeszites);
    // The preparation changes the table behind the window's back, so the list is reloaded before
    // the row is selected.
    ablak.FrissitActExecute();
    ablak.SorKivalasztas(e.id);
    // Stops the test if the selection failed, since the delete would otherwise act on a different
    // row.
    ASSERT_EQ(ablak.AktualisID(), e.id);
    const Afakulcs elotte = kulcs(e.id);
    Ui().torles();
    // Assigning the whole queue also drops any answer left from the case before.
    Ui().valaszok = e.valaszok;
    ablak.TorlesActExecute();
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(int(Ui().kerdesek.size()), e.kerdesek);
    if (e.utana == QStringLiteral("törölve")) {
      EXPECT_EQ(kulcs(e.id), Afakulcs{});
    } else if (e.utana == QStringLiteral("rejtett")) {
      // Hiding may change only the flag and buildno; the name, the rate and the default mark must
      // stay as they were.
      Afakulcs vart = elotte;
      vart.torolt = QStringLiteral("T");
      ++vart.buildno;
      EXPECT_EQ(kulcs(e.id), vart);
    } else {
      EXPECT_EQ(kulcs(e.id), elotte);
    }
  }
}

// Every node is listed; the product fees cannot be changed while their
// editor is not installed, every other list can; a chooser node answers the
// actions with its text.
TEST_F(TorzsTeszt, TreeListsEveryNodeAndDisablesListsWithoutPanel) {
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Környezetvédelmi termékdíj")));
  ASSERT_TRUE(ablak.Lista());
  EXPECT_FALSE(ablak.UjBtn->isEnabled());
  EXPECT_FALSE(ablak.ModositBtn->isEnabled());
  EXPECT_FALSE(ablak.TorlesBtn->isEnabled());
  EXPECT_EQ(ablak.UjBtn->toolTip(), QStringLiteral("Hamarosan"));
  // "ÁFA kulcs" has to stay last, because the row count and the window title checked after the
  // loop belong to the node selected last.
  for (const char* kulcs : {"Raktár", "Pénznem", "Árfolyam", "Fizetési mód", "Szállítási mód", "Partnercsoport2",
                            "Termékcsoport3", "Vevői megrendelés csoport", "Fizetési emlékeztető sablon",
                            "Munkalap megjegyzés", "Szállítói profil", "Irányítószám", "ÁFA kulcs"}) {
    SCOPED_TRACE(kulcs);
    ASSERT_TRUE(ablak.NodeValasztas(QString::fromUtf8(kulcs)));
    ASSERT_TRUE(ablak.Lista());
    EXPECT_TRUE(ablak.UjBtn->isEnabled());
    // The "Hamarosan" hint of the locked list must be gone once a list that can be edited is
    // selected.
    EXPECT_TRUE(ablak.TorlesBtn->toolTip().isEmpty());
  }
  // The eight seeded VAT keys.
  EXPECT_EQ(ablak.TorzsQ->rowCount(), 8);
  EXPECT_EQ(ablak.windowTitle(), QStringLiteral("Törzsadatok karbantartása (ÁFA kulcs)"));

  // This node only groups other lists, so the command for a new item has no table to work on and
  // answers with a request to choose one.
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Csoportosítások")));
  Ui().torles();
  ablak.UjActExecute();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "Kérem, válassza ki a kívánt csoportosítást a bal oldali felsorolásból!\r\rA csoport "
                                 "nevének módosításához kattintson duplán az adott csoportra!")});
}
