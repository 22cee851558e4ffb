// The name lists (warehouses, shipping methods, groups, postal codes), the
// comment templates and the supplier profiles of a seeded company: their
// checks in the item editor and their delete rules in the code lists window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "common/beallitasok.h"
#include "common/szovegek.h"
#include "documents/cimmodositascommon.h"
#include "documents/dokumentumablakok.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsmegjegysablon.h"
#include "masterdata/torzsmod.h"
#include "masterdata/torzsraktar.h"
#include "masterdata/torzsszallitoiprofil.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/registry/registry.h"
#include "platform/richtext/rtf.h"
#include "session/foablakablakok.h"
#include "session/foablakfrissitok.h"
#include "tests/common/cegteszt.h"

namespace {

// The tests compare whole message lists with ==, so these texts must match the program's wording
// character for character, including the "\r" between sentences. This one alone stands for a
// refusal that leaves the row as it was, as with supplier profiles.
const QString kHivatkozott = QStringLiteral("Ez a tétel nem törölhető, mert a rendszerben hivatkozás történik rá!");
// Stands for the other kind of refusal: the row is kept but marked torolt='T'. It is built from
// kHivatkozott at start-up, and globals of one source file are initialised in the order of their
// definition, so it has to stay below that constant.
const QString kRejtve = kHivatkozott + QStringLiteral("\rA tétel státusza rejtettre állítva, így alapesetben nem lesz "
                                                      "látható!");
const QString kNincsJog = QStringLiteral("Nincs jogosultsága ehhez a funkcióhoz!");

}  // namespace

// The tests address rows by fixed ids, which ties them to the seeded company: they expect a
// warehouse with id 1 and shipping methods 1 to 3, and that the first warehouse a test adds gets
// id 2.
class TorzsNevekTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    DokumentumAblakokTelepitese();
  }
  // Some tests install callbacks that capture their local variables by reference. The hooks
  // outlive the test body, so they are emptied here, before the base class tears down, and nothing
  // can call into a finished test. SzotarSzerkesztes is not among them; the test that sets it
  // resets it itself.
  void TearDown() override {
    FoablakFrissitok().TobbRaktarMenuOnOff = nullptr;
    FoablakAblakok().MegjegyzesSzerkesztes = nullptr;
    CegTeszt::TearDown();
  }
  // Opens the item editor for one row and hands its ownership to the caller. The table, type and
  // id are set before show(), and callers use Panel as soon as this returns. An id of 0 means a
  // new item, whose save adds a row; any other id loads that row. Panel pointers taken from the
  // window are good only while the returned unique_ptr lives.
  std::unique_ptr<TTorzsModForm> szerkeszto(const QString& tabla, int id, const QString& tipus = QString()) {
    auto ablak = std::make_unique<TTorzsModForm>();
    ablak->TorzsTabla = tabla;
    ablak->TorzsFelirat = tabla;
    ablak->TorzsTipus = tipus;
    ablak->TorzsID = id;
    ablak->show();
    return ablak;
  }
  // The argument is pasted behind "from", so it may be a bare table name or a table with its
  // condition, such as "raktar where id=2".
  int db(const QString& sql) { return SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + sql); }
  // Deletes the item of the tree node after a Yes; returns the messages.
  QStringList torles(TTorzsfoForm& ablak, const QString& kulcs, int id) {
    // These checks are EXPECT and not ASSERT because a fatal gtest assertion needs a function that
    // returns void. If the node or the row is not found, the test is marked failed but the delete
    // is still attempted.
    EXPECT_TRUE(ablak.NodeValasztas(kulcs));
    ablak.SorKivalasztas(id);
    EXPECT_EQ(ablak.AktualisID(), id);
    // The record is emptied first, so the returned texts belong to this delete alone. The
    // confirmation that the queued Yes answers is not expected among them: callers take an empty
    // list to mean that the item went without objection.
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    ablak.TorlesActExecute();
    return Ui().szovegek();
  }
  // Enters the issuer parts in the address editor of the profile panel.
  void cimMegadas(TSzallitoiprofilPanel& p, const QString& adoszam, const QString& lent) {
    // The handler is stored under the dialog's class name, which is what makes the static_cast
    // below valid. It captures both strings by value, because it stays registered after this
    // function has returned. It must be in place before CimSzerkesztes() opens the dialog.
    Ui().ablakok[QStringLiteral("TCimModositasCommonForm")] = [adoszam, lent](QDialog* d) {
      auto* c = static_cast<TCimModositasCommonForm*>(d);
      c->Cim->EditSZLAIRSZ->setText(QStringLiteral("6720"));
      c->Cim->EditSZLAVAROS->setText(QStringLiteral("Szeged"));
      c->Cim->EditSZLACIM->setText(QStringLiteral("Fő utca 1."));
      c->Cim->EditADOSZAM->setText(adoszam);
      c->MemoLent->setPlainText(lent);
      // The editor's own checks run here. When they refuse, the dialog ends as rejected and the
      // panel keeps the block it had before.
      return c->RendbenActExecute() ? QDialog::Accepted : QDialog::Rejected;
    };
    p.CimSzerkesztes();
  }
};

// Each name list's required field, its uniqueness (groups within their
// type) and the normalised name; a refusal writes nothing.
TEST_F(TorzsNevekTeszt, NameListChecks) {
  // An empty uzenet means the save must succeed and add exactly one row; otherwise that single
  // message must appear and the row count must not move. The field irsz is used only by the postal
  // code panel.
  struct Eset {
    QString tabla, tipus, nev, irsz, uzenet;
  };
  // The order matters, since later cases collide with rows saved by earlier ones. " a\n" is
  // refused because, trimmed and without regard to case, it equals the "A" already saved under P1,
  // while the "A" under P2 was accepted. A name of only blanks or line breaks counts as empty. The
  // postal code pair appears twice on purpose: that list has no uniqueness check.
  const Eset esetek[] = {
      {QStringLiteral("Csoportok"), QStringLiteral("P1"), QStringLiteral("A"), {}, {}},
      {QStringLiteral("Csoportok"), QStringLiteral("P2"), QStringLiteral("A"), {}, {}},
      {QStringLiteral("Csoportok"), QStringLiteral("P1"), QStringLiteral(" a\n"), {},
       QStringLiteral("Ilyen nevű csoport megnevezés már szerepel a nyilvántartásban!")},
      {QStringLiteral("Csoportok"), QStringLiteral("K"), QStringLiteral("\r\n"), {}, QStringLiteral("Kérem, adja meg a csoport nevét!")},
      {QStringLiteral("Raktar"), {}, QStringLiteral("főraktár"), {},
       QStringLiteral("Ilyen nevű raktár már szerepel a nyilvántartásban!")},
      {QStringLiteral("Raktar"), {}, QStringLiteral(""), {}, QStringLiteral("Kérem, adja meg a raktár nevét!")},
      {QStringLiteral("Raktar"), {}, QStringLiteral("Bolt\r\nraktár "), {}, {}},
      {QStringLiteral("Szallmod"), {}, QStringLiteral("posta"), {},
       QStringLiteral("Ilyen nevű szállítási mód már szerepel a nyilvántartásban!")},
      {QStringLiteral("Szallmod"), {}, QStringLiteral(" "), {}, QStringLiteral("Kérem, adja meg a szállítási mód nevét!")},
      {QStringLiteral("Irsz"), {}, QStringLiteral(""), QStringLiteral(""), QStringLiteral("Kérem, adja meg a város nevét!")},
      {QStringLiteral("Irsz"), {}, QStringLiteral("Szeged"), QStringLiteral(""), QStringLiteral("Kérem, adja meg az irányítószámot!")},
      {QStringLiteral("Irsz"), {}, QStringLiteral("Szeged"), QStringLiteral("6720"), {}},
      {QStringLiteral("Irsz"), {}, QStringLiteral("Szeged"), QStringLiteral("6720"), {}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.tabla + QLatin1Char(' ') + e.nev).toStdString());
    Ui().torles();
    // Counted before the editor opens, so the expectation does not depend on how many rows the
    // company was seeded with.
    const int sorok = db(e.tabla);
    auto ablak = szerkeszto(e.tabla, 0, e.tipus);
    // Postal codes have a panel with two fields of their own. The other lists in the table share
    // TNevesTorzsPanel, and the static_cast in the else branch relies on that, so a case for a
    // list with another panel needs its own branch.
    if (auto* p = dynamic_cast<TIrszPanel*>(ablak->Panel)) {
      p->DBIrszVaros->setText(e.nev);
      p->DBIrszIrsz->setText(e.irsz);
    } else {
      static_cast<TNevesTorzsPanel*>(ablak->Panel)->DBMegnevezes->setText(e.nev);
    }
    EXPECT_EQ(ablak->MentesActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
    EXPECT_EQ(db(e.tabla), sorok + (e.uzenet.isEmpty() ? 1 : 0));
  }
  EXPECT_EQ(db(QStringLiteral("csoportok where megnevezes='A' and tipus in ('P1','P2')")), 2);
  // "Bolt\r\nraktár " was typed: the line break has become one space and the trailing blank is
  // gone.
  EXPECT_EQ(db(QStringLiteral("raktar where megnevezes='Bolt raktár'")), 1);
  EXPECT_EQ(db(QStringLiteral("irsz where irsz='6720' and varos='Szeged'")), 2);
}

// A group's default is one per type; the workstation's own default of a
// warehouse is kept in the user registry and cannot go with the hidden box.
TEST_F(TorzsNevekTeszt, DefaultsOfGroupsAndTheWorkstationsWarehouse) {
  // X is written straight into the table as the default of P1. Saving Y as the default of P2 must
  // leave it alone; if the save cleared defaults without regard to type, the count below would be
  // 1 instead of 2.
  Sor(QStringLiteral("CSOPORTOK"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("X")}, {QStringLiteral("TIPUS"), QStringLiteral("P1")},
                                    {QStringLiteral("ALAPERTELMEZETT"), QStringLiteral("T")}});
  auto csoport = szerkeszto(QStringLiteral("Csoportok"), 0, QStringLiteral("P2"));
  static_cast<TNevesTorzsPanel*>(csoport->Panel)->DBMegnevezes->setText(QStringLiteral("Y"));
  csoport->Panel->Alapertelmezett->setChecked(true);
  EXPECT_TRUE(csoport->MentesActExecute());
  EXPECT_EQ(db(QStringLiteral("csoportok where alapertelmezett='T'")), 2);

  // The box for the workstation's own default is offered only when this machine's name differs
  // from the server's, so both names are set before the editor opens.
  Foablak().GepNev = QStringLiteral("MUNKAALLOMAS");
  Foablak().SzerverGep = QStringLiteral("SZERVER");
  // The registry value name carries the company id, so each company has its own default on the
  // same workstation.
  const QString kulcs = QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID);
  auto raktar = szerkeszto(QStringLiteral("Raktar"), 1);
  auto* p = static_cast<TNevesTorzsPanel*>(raktar->Panel);
  ASSERT_TRUE(p->AktGepDoboz);
  EXPECT_FALSE(p->AktGepDoboz->isHidden());
  EXPECT_EQ(p->Alapertelmezett->text(), QStringLiteral("Alapértelmezett felajánlás központi beállítás szerint"));
  // With the central default off, only the workstation's default is left to object to hiding the
  // warehouse. The refusal below therefore shows that this box alone is enough to block it.
  p->Alapertelmezett->setChecked(false);
  p->AktGepDoboz->setChecked(true);
  p->Torolt->setChecked(true);
  Ui().torles();
  EXPECT_FALSE(raktar->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Alapértelmezettnek kijelölt tétel nem lehet inaktív!")});
  p->Torolt->setChecked(false);
  p->Alapertelmezett->setChecked(true);
  EXPECT_TRUE(raktar->MentesActExecute());
  // The fallback passed here is "0", so "1" can only come from the stored value. The read at the
  // end of the test turns this round: its fallback is "1", so the "0" found there must really have
  // been written and is not just a missing value.
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), kulcs, QStringLiteral("0")), QStringLiteral("1"));
  auto ujra = szerkeszto(QStringLiteral("Raktar"), 1);
  EXPECT_TRUE(static_cast<TNevesTorzsPanel*>(ujra->Panel)->AktGepDoboz->isChecked());
  static_cast<TNevesTorzsPanel*>(ujra->Panel)->AktGepDoboz->setChecked(false);
  EXPECT_TRUE(ujra->MentesActExecute());
  EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), kulcs, QStringLiteral("1")), QStringLiteral("0"));
}

// A warehouse used by a stock count is hidden and keeps its shelf places;
// an unused one goes with them; a user with allowed warehouses may not
// change the list. Every change refreshes the warehouse commands.
TEST_F(TorzsNevekTeszt, WarehouseDeleteRulesAndRights) {
  // Counts the calls of the refresh hook. Hiding warehouse 2 and deleting warehouse 3 must each
  // call it once, which gives the 2 expected below.
  int frissitesek = 0;
  FoablakFrissitok().TobbRaktarMenuOnOff = [&] { ++frissitesek; };
  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Leltározott")}});
  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Üres")}});
  // The stock count refers to warehouse 2 only. Both new warehouses get a shelf place, so the test
  // can tell that the places go with a real delete and stay when the warehouse is merely hidden.
  Sor(QStringLiteral("LELTAR"), {{QStringLiteral("RAKTARID"), 2}});
  for (int raktar : {2, 3})
    Sor(QStringLiteral("POLCHELY"), {{QStringLiteral("RAKTARID"), raktar}, {QStringLiteral("TERMEKID"), 1},
                                     {QStringLiteral("AZONOSITO"), QStringLiteral("P1")}});
  TTorzsfoForm ablak;
  ablak.show();
  EXPECT_EQ(torles(ablak, QStringLiteral("Raktár"), 2), QStringList{kRejtve});
  EXPECT_EQ(db(QStringLiteral("raktar where id=2 and torolt='T'")), 1);
  EXPECT_EQ(db(QStringLiteral("polchely where raktarid=2")), 1);
  EXPECT_EQ(torles(ablak, QStringLiteral("Raktár"), 3), QStringList());
  EXPECT_EQ(db(QStringLiteral("raktar where id=3")), 0);
  EXPECT_EQ(db(QStringLiteral("polchely where raktarid=3")), 0);
  EXPECT_EQ(frissitesek, 2);

  RaktarKorlat(QStringLiteral("1"));
  // The three commands share one expectation: a single message about the missing right, and no
  // window opened, so the refusal comes before the editor or the confirmation.
  for (const auto& muvelet : std::vector<std::function<void()>>{[&] { ablak.UjActExecute(); },
                                                                [&] { ablak.ModositActExecute(); },
                                                                [&] { ablak.TorlesActExecute(); }}) {
    Ui().torles();
    muvelet();
    EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  }
  RaktarKorlat(QString());
  // Warehouse 1 and the hidden warehouse 2 are left; 3 was deleted earlier, and the refused
  // commands added and removed nothing.
  EXPECT_EQ(db(QStringLiteral("raktar")), 2);
}

// A warehouse restriction the administrator sets during the session (on
// another workstation: nothing of this session hears of it) holds at the
// next warehouse command of the code lists and at the save of a warehouse
// editor opened before it; nothing is written.
TEST_F(TorzsNevekTeszt, WarehouseRestrictionSetMeanwhileHoldsAtTheCommandAndTheSave) {
  // Has to be the same user id as in the permission row inserted below, or the restriction would
  // not apply to this session.
  Foablak().FelhasznaloID = 2;
  TTorzsfoForm ablak;
  ablak.show();
  ASSERT_TRUE(ablak.NodeValasztas(QStringLiteral("Raktár")));
  // Both editors, one for a new warehouse and one for warehouse 1, are opened while the user is
  // still unrestricted. Their saves can then be refused only if the right is read again at the
  // moment of saving.
  const auto uj = szerkeszto(QStringLiteral("Raktar"), 0);
  const auto regi = szerkeszto(QStringLiteral("Raktar"), 1);
  // Written with plain SQL and not through RaktarKorlat, so the program gets no notice of the
  // change and has to find it in the database.
  Sql(RendszerConnection, QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) "
                                         "values (%1, 2, 'ROGZITESMEHET_RAKTARID|1')")
                              .arg(Foablak().CegID));
  // Packs id, name and buildno of the warehouses into one string ordered by id. An added or
  // removed row, a new name or a changed buildno all show up in one comparison.
  const auto raktarak = [] {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select string_agg(id || megnevezes || buildno, ',' order by id) as r from raktar"));
    return q.AsString(QStringLiteral("r"));
  };
  const QString elotte = raktarak();
  for (const auto& muvelet : std::vector<std::function<void()>>{
           [&] { ablak.UjActExecute(); }, [&] { ablak.ModositActExecute(); }, [&] { ablak.TorlesActExecute(); },
           [&] { uj->MentesActExecute(); }, [&] { regi->MentesActExecute(); }}) {
    Ui().torles();
    muvelet();
    EXPECT_EQ(Ui().szovegek(), QStringList{kNincsJog});
    EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  }
  EXPECT_EQ(raktarak(), elotte);
}

// A warehouse that users' allow lists name is not deleted: the refusal
// names the users, and the warehouse and its allow rows stay.
TEST_F(TorzsNevekTeszt, WarehouseNamedByAllowRowsIsNotDeleted) {
  Sor(QStringLiteral("RAKTAR"), {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Bolt 2")}});
  // The insert returns the new ID, so one SqlSzam call both adds the user and yields the id for
  // the permission rows.
  const QString kati = QString::number(SqlSzam(
      RendszerConnection,
      QStringLiteral("insert into FELHASZNALOK (LOGINNAME, FULLNAME) values ('kati', 'Kiss Katalin') returning ID")));
  const QString jozsi = QString::number(SqlSzam(
      RendszerConnection,
      QStringLiteral("insert into FELHASZNALOK (LOGINNAME, FULLNAME) values ('jozsi', 'Nagy József') returning ID")));
  const QString c = QString::number(Foablak().CegID);
  const QString masik = QString::number(Foablak().CegID + 1);
  // Two of the four rows count: both users on warehouse 2 in this company. The row for warehouse 1
  // and the row of the other company are decoys that must not influence the refusal. Nagy's row
  // comes before Kiss's here, yet the message lists Kiss first, so the names do not follow the
  // order of these rows.
  Sql(RendszerConnection, QStringLiteral("insert into JOGOSULTSAGOK (CEGID, FELHASZNALOID, LETILTOTTFUNKCIO) values (") + c +
                              QStringLiteral(", ") + jozsi + QStringLiteral(", 'ROGZITESMEHET_RAKTARID|2'), (") + c +
                              QStringLiteral(", ") + kati + QStringLiteral(", 'ROGZITESMEHET_RAKTARID|2'), (") + c +
                              QStringLiteral(", ") + jozsi + QStringLiteral(", 'ROGZITESMEHET_RAKTARID|1'), (") + masik +
                              QStringLiteral(", ") + kati + QStringLiteral(", 'ROGZITESMEHET_RAKTARID|3')"));
  TTorzsfoForm ablak;
  ablak.show();
  EXPECT_EQ(torles(ablak, QStringLiteral("Raktár"), 2),
            QStringList{QStringLiteral("Ez a raktár nem törölhető, mert az alábbi felhasználók raktárjogosultságai között "
                                       "szerepel: Kiss Katalin (kati), Nagy József (jozsi)!\rElőbb vegye el tőlük ennek a "
                                       "raktárnak a jogosultságát a felhasználói fiókok karbantartásában!")});
  EXPECT_EQ(db(QStringLiteral("raktar where id=2")), 1);
  // The refused delete must not have tidied up any permission, not even those of the warehouse in
  // question.
  EXPECT_EQ(SqlSzam(RendszerConnection, QStringLiteral("select count(*) from JOGOSULTSAGOK")), 4);

  // Removes just the two rows that name warehouse 2. The decoys stay in the table, and the delete
  // that follows must go through in spite of them.
  Sql(RendszerConnection, QStringLiteral("delete from JOGOSULTSAGOK where LETILTOTTFUNKCIO = 'ROGZITESMEHET_RAKTARID|2'"));
  EXPECT_EQ(torles(ablak, QStringLiteral("Raktár"), 2), QStringList());
  EXPECT_EQ(db(QStringLiteral("raktar where id=2")), 0);
}

// Groups and shipping methods are in use through their own columns, the
// partner discounts and the web-shop pairings; a deleted shipping method
// takes its translations along.
TEST_F(TorzsNevekTeszt, GroupAndShippingMethodReferences) {
  // One way a group can be in use: the tree node, the group type and the table that refers to it.
  // An empty tabla marks a group nobody refers to, which must be deleted for real.
  struct Csoport {
    QString kulcs, tipus, tabla;
    // The key "ID" is no column of the table; its value names the column that is to receive the
    // group's id. The other entries are stored as they stand.
    QVariantMap hivatkozas;  // the group's id goes in the column "ID"
  };
  const Csoport csoportok[] = {
      {QStringLiteral("Partnercsoport2"), QStringLiteral("P2"), QStringLiteral("UGYFEL"), {{QStringLiteral("ID"), QStringLiteral("CSOPORT2")}}},
      {QStringLiteral("Termékcsoport1"), QStringLiteral("T1"), QStringLiteral("UGYFEL_EGYEDIKEDV"),
       {{QStringLiteral("ID"), QStringLiteral("CSOPORTID")}, {QStringLiteral("CSOPORTTIPUS"), QStringLiteral("T1")}}},
      {QStringLiteral("Vevői megrendelés csoport"), QStringLiteral("M"), QStringLiteral("PAROSITAS"),
       {{QStringLiteral("ID"), QStringLiteral("QXKOD")}, {QStringLiteral("TIPUS"), QStringLiteral("M")}}},
      {QStringLiteral("Szállítólevél csoport"), QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL"),
       {{QStringLiteral("ID"), QStringLiteral("CSOPORT1")}}},
      {QStringLiteral("Kimenő számlacsoport"), QStringLiteral("K"), QString(), {}},
  };
  TTorzsfoForm ablak;
  ablak.show();
  for (const Csoport& c : csoportok) {
    SCOPED_TRACE(c.kulcs.toStdString());
    Sor(QStringLiteral("CSOPORTOK"), {{QStringLiteral("MEGNEVEZES"), c.kulcs}, {QStringLiteral("TIPUS"), c.tipus}});
    // The highest id is that of the group just inserted.
    const int id = SqlSzam(MainConnection, QStringLiteral("select max(id) from csoportok"));
    if (!c.tabla.isEmpty()) {
      // Turns the template into a real row. For "Termékcsoport1" the map {ID: CSOPORTID,
      // CSOPORTTIPUS: T1} loses its ID entry and gains CSOPORTID with the new id, leaving
      // {CSOPORTTIPUS: T1, CSOPORTID: id}.
      QVariantMap sor = c.hivatkozas;
      sor.remove(QStringLiteral("ID"));
      sor.insert(c.hivatkozas.value(QStringLiteral("ID")).toString(), id);
      Sor(c.tabla, sor);
    }
    EXPECT_EQ(torles(ablak, c.kulcs, id), c.tabla.isEmpty() ? QStringList() : QStringList{kRejtve});
    EXPECT_EQ(db(QStringLiteral("csoportok where id=") + QString::number(id)), c.tabla.isEmpty() ? 0 : 1);
  }
  // Refers to shipping method 3 through qxkod, so that method can only be hidden, while method 1
  // has no reference and goes.
  Sql(MainConnection, QStringLiteral("insert into parositas (tipus, forras, qxkod) values ('Z', 'web', 3)"));
  EXPECT_EQ(torles(ablak, QStringLiteral("Szállítási mód"), 3), QStringList{kRejtve});
  EXPECT_EQ(torles(ablak, QStringLiteral("Szállítási mód"), 1), QStringList());
  EXPECT_EQ(db(QStringLiteral("szallmod where id=1")), 0);
  EXPECT_EQ(db(QStringLiteral("forditastorzs where tipus='Z' and forrasid=1")), 0);
  // Method 3 was only hidden, so its nine translations must still be there. This also shows that
  // deleting method 1 removed the translations of that one method and not those of the whole type.
  EXPECT_EQ(db(QStringLiteral("forditastorzs where tipus='Z' and forrasid=3")), 9);
}

// A work-sheet comment template shows one text, an invoice template two; a
// name is unique within its type; a double click opens the larger editor
// and the texts are stored as rich text.
TEST_F(TorzsNevekTeszt, CommentTemplates) {
  QStringList szerkesztett;
  // Takes the place of the larger editor: it notes which text box was handed over, writes into it
  // and reports acceptance. It holds references to locals of this test, which is why TearDown
  // clears the hook.
  FoablakAblakok().MegjegyzesSzerkesztes = [&](QTextEdit* t) {
    szerkesztett << t->objectName();
    t->setPlainText(QStringLiteral("Köszönjük!"));
    return int(QDialog::Accepted);
  };
  struct Eset {
    QString tipus, nev;
    bool ketSzoveg;
    QString uzenet;
  };
  // "Alap" is accepted under U and again under S. "alap " then fails under S, because the
  // comparison ignores case and outer blanks.
  const Eset esetek[] = {
      {QStringLiteral("U"), QStringLiteral("Alap"), false, {}},
      {QStringLiteral("S"), QStringLiteral("Alap"), true, {}},
      {QStringLiteral("S"), QStringLiteral("alap "), true, QStringLiteral("Ilyen nevű sablon megnevezés már szerepel a nyilvántartásban!")},
      {QStringLiteral("H"), QStringLiteral(""), false, QStringLiteral("Kérem, adja meg a sablon nevét!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE((e.tipus + e.nev).toStdString());
    Ui().torles();
    auto ablak = szerkeszto(QStringLiteral("Megjegysablon"), 0, e.tipus);
    auto* p = static_cast<TMegjegySablonPanel*>(ablak->Panel);
    EXPECT_EQ(!p->DBMegjegysablonAlsosablon->isHidden(), e.ketSzoveg);
    EXPECT_EQ(p->FelsoCimke->text(), e.ketSzoveg ? QStringLiteral("Megjegyzés &felül (formázás dupla kattintással!)")
                                                 : QStringLiteral("Megjegyzés (formázás dupla kattintással!)"));
    p->DBMegjegysablonMegnevezes->setText(e.nev);
    EXPECT_EQ(ablak->MentesActExecute(), e.uzenet.isEmpty());
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet});
  }
  EXPECT_EQ(db(QStringLiteral("megjegysablon where megnevezes='Alap' and tipus in ('U','S')")), 2);

  const int id = SqlSzam(MainConnection, QStringLiteral("select id from megjegysablon where tipus='S' and megnevezes='Alap'"));
  auto ablak = szerkeszto(QStringLiteral("Megjegysablon"), id, QStringLiteral("S"));
  auto* p = static_cast<TMegjegySablonPanel*>(ablak->Panel);
  // A QTextEdit receives its mouse events through its viewport, so the double click has to be sent
  // there and not to the text box itself.
  QWidget* alsoTerulet = p->DBMegjegysablonAlsosablon->viewport();
  QMouseEvent dupla(QEvent::MouseButtonDblClick, QPointF(5, 5), alsoTerulet->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(alsoTerulet, &dupla);
  // Exactly one entry: the click on the lower text must not open the editor for the upper one as
  // well.
  EXPECT_EQ(szerkesztett, QStringList{QStringLiteral("DBMegjegysablonAlsosablon")});
  EXPECT_TRUE(ablak->MentesActExecute());
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select alsosablon, felsosablon from megjegysablon where id=?"), {id});
  // The hook set plain text, yet the column must hold rich text; converted back, it gives the same
  // words.
  EXPECT_TRUE(RTFSzovegE(q.AsString(QStringLiteral("alsosablon"))));
  EXPECT_EQ(RTFbolSimaSzoveg(q.AsString(QStringLiteral("alsosablon"))).trimmed(), QStringLiteral("Köszönjük!"));
  // The upper text was never filled in, so it is stored as NULL and not as an empty rich text
  // document.
  EXPECT_TRUE(q.IsNull(QStringLiteral("felsosablon")));
}

// A profile's issuer data come from the address editor; the block is built
// from them, at most 12 lines, with a tax number; the name is unique.
TEST_F(TorzsNevekTeszt, SupplierProfileChecks) {
  auto ablak = szerkeszto(QStringLiteral("Szallitoiprofil"), 0);
  auto* p = static_cast<TSzallitoiprofilPanel*>(ablak->Panel);
  EXPECT_EQ(p->LabelCegnev->text(), QStringLiteral("Teszt Kft"));
  p->DBSzallitoiprofilMegnevezes->setText(QStringLiteral("Szegedi telephely"));
  Ui().torles();
  EXPECT_FALSE(ablak->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, töltse ki a számla kiállító adatait!")});

  // Both tax numbers empty, or more free lines than the block has room
  // for: the editor refuses and the block stays empty.
  for (const auto& [adoszam, uzenet] :
       {std::pair{QString(), QStringLiteral("Kérem, adja meg az adószámot!")},
        std::pair{QStringLiteral("12345678-1-06"),
                  QStringLiteral("A helyes számlakép érdekében az egyéb tetszőleges adatok összesen maximum 9 sorból "
                                 "állhatnak!")}}) {
    Ui().torles();
    // Ten free lines are entered in both rounds. The first round still reports only the tax
    // number, so that check comes before the line count; with a tax number given, the ten lines
    // exceed the nine allowed.
    cimMegadas(*p, adoszam, QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"));
    EXPECT_FALSE(ablak->MentesActExecute());
    // The first message comes from the address editor, the second from the save, which finds the
    // block still empty.
    EXPECT_EQ(Ui().szovegek(), (QStringList{uzenet, QStringLiteral("Kérem, töltse ki a számla kiállító adatait!")}));
  }

  Ui().torles();
  cimMegadas(*p, QStringLiteral("12345678-1-06"), QStringLiteral("Telephely"));
  const QString blokk = p->DBSzallitoiprofilMemoadatok->toPlainText();
  // The four lines are postal code with city, street, tax number and the one free line. Three
  // fixed lines plus at most nine free ones give the limit of 12.
  ASSERT_EQ(SorokSzama(blokk), 4);
  // Nine more lines make 4 + 9 = 13, one over the limit. The text is set on the panel directly,
  // past the address editor and its own limit, so only the check in the save can refuse it.
  p->DBSzallitoiprofilMemoadatok->setPlainText(blokk + QStringLiteral("\n5\n6\n7\n8\n9\n10\n11\n12\n13"));
  ASSERT_EQ(SorokSzama(p->DBSzallitoiprofilMemoadatok->toPlainText()), 13);
  EXPECT_FALSE(ablak->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A szállítói profil a helyes számlakép érdekében maximum 12 sorból állhat!")});
  EXPECT_EQ(db(QStringLiteral("szallitoiprofil")), 0);

  Ui().torles();
  // Going through the address editor again replaces the overlong block with the four-line one,
  // after which the same window can be saved.
  cimMegadas(*p, QStringLiteral("12345678-1-06"), QStringLiteral("Telephely"));
  EXPECT_TRUE(ablak->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList());
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from szallitoiprofil where megnevezes='Szegedi telephely'"));
  ASSERT_FALSE(q.Eof());
  EXPECT_EQ(q.AsString(QStringLiteral("KIALL_ADOSZAM")), QStringLiteral("12345678-1-06"));
  EXPECT_EQ(q.AsString(QStringLiteral("KIALL_VAROS")), QStringLiteral("Szeged"));
  // The stored block separates its lines with \r\n, whereas toPlainText() gives \n, so a
  // comparison with the column has to use the former.
  EXPECT_TRUE(q.AsString(QStringLiteral("MEMOADATOK")).startsWith(QStringLiteral("6720 Szeged\r\nFő utca 1.\r\n")));
  EXPECT_TRUE(q.AsString(QStringLiteral("MEMOADATOK")).contains(QStringLiteral("12345678-1-06\r\nTelephely")));

  // A profile entered as free text has no tax number until it is edited.
  Sql(MainConnection, QStringLiteral("insert into szallitoiprofil (megnevezes, memoadatok) values ('Régi', 'Budapest')"));
  // Id 2 relies on the profile saved above having taken id 1, which means the refused saves before
  // it must not have used up an id.
  auto regi = szerkeszto(QStringLiteral("Szallitoiprofil"), 2);
  Ui().torles();
  EXPECT_FALSE(regi->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "A program korábbi verziójában használt címzés miatt az adószám nem állapítható meg "
                                 "automatikusan!\rKattintson duplán a címre és adja meg a részletes címzést az új "
                                 "szabályoknak megfelelően!")});
  auto* rp = static_cast<TSzallitoiprofilPanel*>(regi->Panel);
  // Differs from the saved profile in case only. The address is entered next so that the tax
  // number no longer stands in the way and the name check is the one that refuses.
  rp->DBSzallitoiprofilMegnevezes->setText(QStringLiteral("szegedi telephely"));
  Ui().torles();
  cimMegadas(*rp, QStringLiteral("12345678-1-06"), QString());
  EXPECT_FALSE(regi->MentesActExecute());
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ilyen nevű szállítói profil már szerepel a nyilvántartásban!")});
}

// The profiles of receipts and simplified invoices and a profile that a pad
// offers cannot be deleted; another one can.
TEST_F(TorzsNevekTeszt, SupplierProfileDeleteRules) {
  // The profiles are inserted in this order and so get ids 1 to 4, which the settings and the pad
  // below refer to.
  for (const char* nev : {"Nyugta", "Egyszerű", "Tömb", "Szabad"})
    Sor(QStringLiteral("SZALLITOIPROFIL"), {{QStringLiteral("MEGNEVEZES"), QString::fromUtf8(nev)},
                                            {QStringLiteral("MEMOADATOK"), QStringLiteral("x")}});
  BeallitasIr(QStringLiteral("Nyugta profil kód"), QStringLiteral("1"));
  BeallitasIr(QStringLiteral("Egyszerűszla profil kód"), QStringLiteral("2"));
  // The pad keeps the offered ids as text with a comma at both ends; this one offers profile 3.
  Sql(MainConnection, QStringLiteral("insert into bizonylattomb (tipus, elotag, felajanlastipus, felajanlasidk) "
                                     "values ('Z', 'P', 'P', ',3,')"));
  TTorzsfoForm ablak;
  ablak.show();
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    // The expected text is kHivatkozott and not kRejtve: a profile in use stays as it is and is
    // not hidden.
    EXPECT_EQ(torles(ablak, QStringLiteral("Szállítói profil"), id), QStringList{kHivatkozott});
  }
  EXPECT_EQ(torles(ablak, QStringLiteral("Szállítói profil"), 4), QStringList());
  EXPECT_EQ(db(QStringLiteral("szallitoiprofil")), 3);
}

// A shipping method's name is translated in the dictionary dialog; the
// translations are stored with the save, and only when they changed.
TEST_F(TorzsNevekTeszt, ShippingMethodTranslations) {
  std::vector<QString> forrasok;
  // Stands in for the dictionary dialog. It records the name, the length limit and the text found
  // at index 2, then changes that text; returning true accepts the change. Index 2 of the array
  // belongs to nyelvid 2, as the query at the end shows.
  TorzsSzolgaltatasok().SzotarSzerkesztes = [&](const QString& nev, int maxHossz, std::array<QString, 11>& szovegek) {
    forrasok.push_back(nev + QLatin1Char('/') + QString::number(maxHossz) + QLatin1Char('/') + szovegek[2]);
    szovegek[2] = QStringLiteral("mail");
    return true;
  };
  // A new shipping method without a name: the button must refuse before it reaches the dictionary,
  // so nothing is recorded.
  auto ures = szerkeszto(QStringLiteral("Szallmod"), 0);
  auto* up = static_cast<TNevesTorzsPanel*>(ures->Panel);
  Ui().torles();
  up->NyelvBtn->click();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Kérem, adja meg a szállítási mód nevét!")});
  EXPECT_TRUE(forrasok.empty());

  auto ablak = szerkeszto(QStringLiteral("Szallmod"), 2);
  auto* p = static_cast<TNevesTorzsPanel*>(ablak->Panel);
  p->NyelvBtn->click();
  // The dialog received the name "posta", a limit of 20 characters and the translation "post"
  // already in the table.
  EXPECT_EQ(forrasok, std::vector<QString>{QStringLiteral("posta/20/post")});
  EXPECT_TRUE(ablak->MentesActExecute());
  // The callback refers to the local vector, and this fixture's TearDown does not clear this hook,
  // so it is dropped here.
  TorzsSzolgaltatasok().SzotarSzerkesztes = nullptr;
  EXPECT_EQ(db(QStringLiteral("forditastorzs where tipus='Z' and forrasid=2 and nyelvid=2 and megnevezes='mail'")), 1);
  // Still nine rows after the save: "mail" has taken the place of "post" and was not added beside
  // it.
  EXPECT_EQ(db(QStringLiteral("forditastorzs where tipus='Z' and forrasid=2")), 9);
}
