// Every list of master rows that an editor changes deletes (or hides, or
// un-hides) a row only as the list showed it: the row changed on another
// workstation after the list was read is refused and stays; an unchanged
// row goes.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <memory>

#include "app/cegek.h"
#include "app/felhasznalok.h"
#include "documents/bizonylattomb.h"
#include "masterdata/egyediarlista.h"
#include "masterdata/nyilvtorles.h"
#include "masterdata/partneregyediarak.h"
#include "masterdata/termekegyediarak.h"
#include "masterdata/torzsfo.h"
#include "masterdata/torzsszolgaltatasok.h"
#include "platform/db/lekerdezes.h"
#include "settings/emailkuldes.h"
#include "tests/common/cegteszt.h"
#include "tests/masterdata/nyilvablakok.h"

namespace {

// The delete command of a list window that has read its rows and stands on
// the row; the window lives as long as the command.
using TListazottTorles = std::function<void()>;

// Binds a window to its delete method without calling it. The captured shared pointer is what
// keeps the window open. Both arguments must yield the same Ablak, so the method has to be
// declared in the window class itself; a pointer to an inherited method would not compile here.
template <class Ablak>
TListazottTorles listazottTorles(std::shared_ptr<Ablak> ablak, void (Ablak::*torles)()) {
  return [ablak, torles] { (ablak.get()->*torles)(); };
}

}  // namespace

// Fixture for working with stale lists. The helpers named after a list open a window, place it on
// a row and return its delete as a command to run later. Between the two the test can change the
// row, while the window still holds the values it read at opening.
class ListazottTorlesTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    TorzsSzolgaltatasok().TermekdijForm = [](int, QWidget*) { return 0; };
    // One partner serves all special prices and discounts, and the partner list opens on it. It is
    // inserted after the base SetUp, which provides the company database.
    m_partner = ujSor(QStringLiteral("ugyfel"), {{"szlanev", "Vevő Kft."}});
  }
  void TearDown() override {
    TorzsSzolgaltatasok() = {};
    CegTeszt::TearDown();
  }

  // Inserts a row and returns its id as the highest in the table. This holds as long as ids grow
  // and nothing else inserts into the table in between. The table name goes into the SQL text as
  // it is.
  int ujSor(const QString& tabla, const QVariantMap& ertekek) {
    Sor(tabla, ertekek);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ") + tabla);
  }

  // A fresh product and group each time, so that rows keyed by them never
  // collide.
  int termek() {
    return ujSor(QStringLiteral("termek"), {{"megnevezes", QStringLiteral("Alma %1").arg(++m_szamlalo)}, {"mee", "db"}});
  }
  int csoport() {
    return ujSor(QStringLiteral("csoportok"), {{"tipus", "T1"}, {"megnevezes", QStringLiteral("Gyümölcs %1").arg(++m_szamlalo)}});
  }
  // All helpers share one counter, so a name is not repeated within a test even if the same prefix
  // comes again: "Raktár 7" may be followed by "Raktár 9".
  QString nev(const char* elotag) { return QString::fromUtf8(elotag) + QString::number(++m_szamlalo); }

  // Opens the register on the page named by the key and selects the row. The delete works on the
  // current row, so the check on the id matters: with another row selected the test would delete
  // the wrong one.
  TListazottTorles torzsLista(const char* kulcs, int id) {
    auto a = std::make_shared<TTorzsfoForm>();
    a->show();
    EXPECT_TRUE(a->NodeValasztas(QString::fromUtf8(kulcs)));
    a->SorKivalasztas(id);
    EXPECT_EQ(a->AktualisID(), id);
    return listazottTorles(a, &TTorzsfoForm::TorlesActExecute);
  }

  // Page 0 holds the prices, the other page the group discounts. Torles takes no argument, so both
  // the page and the row in its grid must be set before the command is returned.
  TListazottTorles partnerLista(int lap, int id) {
    auto a = std::make_shared<TPartneregyediarakForm>();
    a->UgyfelID = m_partner;
    a->HivoForm = QStringLiteral("PartnerszerkForm");
    a->show();
    a->Lapok->setCurrentIndex(lap);
    QTableView* grid = lap == 0 ? a->GridArak : a->GridKedvezmenyek;
    EgyediArSorraAllas(grid, id);
    EXPECT_EQ(EgyediArAktualisID(grid), id);
    return listazottTorles(a, &TPartneregyediarakForm::Torles);
  }

  // The window lists the prices of one product, so the product is looked up from the price row and
  // the caller needs only the id of that row.
  TListazottTorles termekLista(int id) {
    auto a = std::make_shared<TTermekegyediarakForm>();
    a->TermekID = SqlSzam(MainConnection, QStringLiteral("select termekid from ugyfel_egyediarak where id=%1").arg(id));
    a->show();
    EgyediArSorraAllas(a->GridArak, id);
    EXPECT_EQ(EgyediArAktualisID(a->GridArak), id);
    return listazottTorles(a, &TTermekegyediarakForm::Torles);
  }

  // The product or partner register with every record listed, standing on
  // the record; its delete, or with visszaallitas its un-hide.
  template <class T>
  TListazottTorles nyilvLista(int id, bool visszaallitas = false) {
    // The status filter is set before the register is shown, so the list is built with it. Without
    // it the hidden product of the un-hide case could be missing from the list.
    std::shared_ptr<T> n = NyilvMegnyitas<T>([](T& t) { t.szuro->StatuszCombo->setCurrentIndex(2); });
    EXPECT_TRUE(n->ablak->SorraAllas(id));
    QAction* parancs = visszaallitas ? n->ablak->template findChild<QAction*>(QStringLiteral("ToroltVisszaAct"))
                                     : n->ablak->ToroltAct;
    // Capturing n keeps the filter dialog alive together with the register, which was constructed
    // with a plain pointer to it.
    return [n, parancs] { parancs->trigger(); };
  }

  // The e-mail window's template list standing on the template; the
  // delete of its "Sablonok" menu.
  TListazottTorles sablonLista(int id) {
    TEmailKuldesAdatok adatok;
    adatok.Cel = QStringLiteral("Számla küldése");
    auto a = std::make_shared<TEmailKuldesForm>(adatok);
    a->show();
    a->SablonCombo->setCurrentIndex(a->SablonCombo->findData(id));
    EXPECT_EQ(a->SablonCombo->currentData().toInt(), id);
    // The command is found by its visible menu text after the menu button is pressed. If that text
    // changes in the window, nothing is triggered and the expected result does not appear.
    return [a] {
      a->SablonokBtn->click();
      for (QAction* m : a->SablonMenu->actions())
        if (m->text() == QStringLiteral("Kiválasztott sablon törlése"))
          m->trigger();
    };
  }

  TListazottTorles cegLista(int id) {
    auto a = std::make_shared<TCegekForm>();
    a->show();
    // The company is not picked in the grid: its id is stored as the saved one and the refresh
    // moves the list there, which the next check confirms.
    a->MentettCegID = id;
    a->frissites();
    EXPECT_EQ(a->AktualisCeg().ID, id);
    return listazottTorles(a, &TCegekForm::TorlesActExecute);
  }

  TListazottTorles fiokLista(int id) {
    auto a = std::make_shared<TFelhasznalokForm>();
    a->show();
    // The model is searched by the id in its first column, and the matching row is made current
    // through its second column.
    for (int sor = 0; sor < a->FelhasznalokQ->rowCount(); ++sor)
      if (a->FelhasznalokQ->index(sor, 0).data().toInt() == id)
        a->DBGrid1->setCurrentIndex(a->FelhasznalokQ->index(sor, 1));
    EXPECT_EQ(a->AktualisSorID(), id);
    return listazottTorles(a, &TFelhasznalokForm::TorlesActExecute);
  }

  // The counterpart of ujSor for the system database. The values are joined into one quoted list,
  // so "a" and "b" become values ('a','b'); they must not contain an apostrophe. The id is read
  // back on the same connection.
  int rendszerSor(const QString& tabla, const QString& oszlopok, const QStringList& ertekek) {
    Sql(RendszerConnection, QStringLiteral("insert into %1 (%2) values ('%3')")
                                .arg(tabla, oszlopok, ertekek.join(QStringLiteral("','"))));
    return SqlSzam(RendszerConnection, QStringLiteral("select max(id) from ") + tabla);
  }

  TListazottTorles tombLista(int id) {
    auto a = std::make_shared<TBizonylattombForm>();
    a->show();
    a->SorKivalasztas(id);
    EXPECT_EQ(a->AktualisID(), id);
    return listazottTorles(a, &TBizonylattombForm::ToroltActExecute);
  }

  int m_partner = 0;
  // Raised before use, so the first number handed out is 1.
  int m_szamlalo = 0;
};

// Each list: a fresh row, the edit another workstation saves on it, and the
// list window standing on it. Another workstation saves its edit while the
// user answers Yes: the delete waits for it, then refuses the changed row,
// which stays as edited; a row nobody changed is deleted.
TEST_F(ListazottTorlesTeszt, DeleteRefusesARowChangedSinceListed) {
  // The text comes from the product delete's own description, so the expected message follows a
  // change of wording there.
  const QString& kHivatkozott = TermekTorlesLeiras().NemTorolheto;
  // One entry describes a list completely, and the loop below treats them all alike. A new list
  // needs a way to make a row, an edit, and a window that stands on the row.
  const struct {
    const char* nev;
    QString tabla;
    // Called twice per entry, for the changed and the unchanged row, so it must give a new row
    // that does not collide with the first one.
    std::function<int()> uj;
    // Used both as the SET part of the update and as a condition that finds the edited row, so it
    // must be a single assignment that reads correctly as a comparison too. It must also differ
    // from the fresh row: a price starts at 100 and "eladasiar=80" changes it.
    QString valtozas;
    std::function<TListazottTorles(int id)> lista;
    // What the unchanged row holds once done (empty: it is gone), and the
    // messages shown then.
    QString kesz = {};
    QStringList uzenetek = {};
    // Companies and user accounts live in the system database; their entries name that connection,
    // and the row checks and the second workstation's edit both follow it.
    QString kapcsolat = MainConnection;
  } esetek[] = {
      {"partner's special price", QStringLiteral("ugyfel_egyediarak"),
       [&] {
         return ujSor(QStringLiteral("ugyfel_egyediarak"), {{"ugyfelid", m_partner}, {"termekid", termek()},
                                                            {"devizanem", "Ft"}, {"eladasiar", 100}, {"artipus", "N"}});
       },
       QStringLiteral("eladasiar=80"), [&](int id) { return partnerLista(0, id); }},
      {"partner's group discount", QStringLiteral("ugyfel_egyedikedv"),
       [&] {
         return ujSor(QStringLiteral("ugyfel_egyedikedv"),
                      {{"ugyfelid", m_partner}, {"csoporttipus", "T1"}, {"csoportid", csoport()}, {"kedvezmeny", 5}});
       },
       QStringLiteral("kedvezmeny=9"), [&](int id) { return partnerLista(1, id); }},
      {"product's special price", QStringLiteral("ugyfel_egyediarak"),
       [&] {
         // The same table as in the first entry, but deleted from the product's window, which has
         // its own delete.
         return ujSor(QStringLiteral("ugyfel_egyediarak"), {{"ugyfelid", m_partner}, {"termekid", termek()},
                                                            {"devizanem", "Ft"}, {"eladasiar", 100}, {"artipus", "N"}});
       },
       QStringLiteral("eladasiar=80"), [&](int id) { return termekLista(id); }},
      {"warehouse", QStringLiteral("raktar"), [&] { return ujSor(QStringLiteral("raktar"), {{"megnevezes", nev("Raktár ")}}); },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return torzsLista("Raktár", id); }},
      {"currency", QStringLiteral("devizanem"), [&] { return ujSor(QStringLiteral("devizanem"), {{"megnevezes", nev("X")}}); },
       QStringLiteral("bankneve='Körte Bank'"), [&](int id) { return torzsLista("Pénznem", id); }},
      {"exchange rate", QStringLiteral("arfolyam"),
       [&] {
         // The date moves on with the counter, so two EUR rates do not fall on the same day:
         // counter value 1 gives 2 January 2024.
         return ujSor(QStringLiteral("arfolyam"),
                      {{"devizanem", "EUR"}, {"datum", QDate(2024, 1, 1).addDays(++m_szamlalo)}, {"ertek", 400}});
       },
       QStringLiteral("ertek=380"), [&](int id) { return torzsLista("Árfolyam", id); }},
      {"VAT key", QStringLiteral("afakulcs"),
       [&] {
         return ujSor(QStringLiteral("afakulcs"), {{"hosszunev", nev("Kulcs ")}, {"rovidnev", nev("K")}, {"kulcs", 7}});
       },
       QStringLiteral("kulcs=8"), [&](int id) { return torzsLista("ÁFA kulcs", id); }},
      {"payment method", QStringLiteral("fizmod"), [&] { return ujSor(QStringLiteral("fizmod"), {{"megnevezes", nev("Csekk ")}}); },
       QStringLiteral("esedekesseg=30"), [&](int id) { return torzsLista("Fizetési mód", id); }},
      {"delivery method", QStringLiteral("szallmod"),
       [&] { return ujSor(QStringLiteral("szallmod"), {{"megnevezes", nev("Futár ")}}); },
       QStringLiteral("megnevezes='Gyorsfutár'"), [&](int id) { return torzsLista("Szállítási mód", id); }},
      {"product group", QStringLiteral("csoportok"), [&] { return csoport(); }, QStringLiteral("megnevezes='Körte'"),
       [&](int id) { return torzsLista("Termékcsoport1", id); }},
      {"note template", QStringLiteral("megjegysablon"),
       [&] { return ujSor(QStringLiteral("megjegysablon"), {{"tipus", "S"}, {"megnevezes", nev("Sablon ")}}); },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return torzsLista("Számla sablon", id); }},
      {"supplier profile", QStringLiteral("szallitoiprofil"),
       [&] { return ujSor(QStringLiteral("szallitoiprofil"), {{"megnevezes", nev("Profil ")}}); },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return torzsLista("Szállítói profil", id); }},
      {"product fee item", QStringLiteral("termekdij_torzs"),
       [&] { return ujSor(QStringLiteral("termekdij_torzs"), {{"ktkod", nev("KT")}, {"megnevezes", nev("Díj ")}}); },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return torzsLista("Környezetvédelmi termékdíj", id); }},
      {"postal code", QStringLiteral("irsz"),
       [&] { return ujSor(QStringLiteral("irsz"), {{"varos", nev("Város ")}, {"irsz", nev("9")}}); },
       QStringLiteral("varos='Körte'"), [&](int id) { return torzsLista("Irányítószám", id); }},
      {"document pad", QStringLiteral("bizonylattomb"),
       [&] { return ujSor(QStringLiteral("bizonylattomb"), {{"tipus", "S"}, {"elotag", QStringLiteral("Q%1").arg(++m_szamlalo % 10)}}); },
       QStringLiteral("megjegyzes='Körte'"), [&](int id) { return tombLista(id); }},
      {"product", QStringLiteral("termek"), [&] { return termek(); }, QStringLiteral("megnevezes='Körte'"),
       [&](int id) { return nyilvLista<Termekek>(id); }},
      {"referenced product, hidden", QStringLiteral("termek"),
       [&] {
         // The document line refers to the product, so its delete ends in hiding: the row stays
         // with torolt='T' and the message about the reference is shown.
         const int id = termek();
         Sor(QStringLiteral("biztetel"), {{"fejtipus", "S"}, {"termekid", id}});
         return id;
       },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return nyilvLista<Termekek>(id); },
       QStringLiteral("torolt='T'"), {kHivatkozott}},
      {"hidden product, un-hidden", QStringLiteral("termek"),
       [&] {
         // The row starts hidden and the command is the un-hide, so success means that torolt is
         // null again.
         return ujSor(QStringLiteral("termek"), {{"megnevezes", nev("Rejtett ")}, {"mee", "db"}, {"torolt", "T"}});
       },
       QStringLiteral("megnevezes='Körte'"), [&](int id) { return nyilvLista<Termekek>(id, true); },
       QStringLiteral("torolt is null")},
      {"partner", QStringLiteral("ugyfel"),
       [&] { return ujSor(QStringLiteral("ugyfel"), {{"szlanev", nev("Vevő ")}}); },
       QStringLiteral("szlanev='Körte Kft.'"), [&](int id) { return nyilvLista<Partnerek>(id); }},
      {"e-mail template", QStringLiteral("emailsablon"),
       [&] {
         return ujSor(QStringLiteral("emailsablon"), {{"megnevezes", nev("Sablon ")}, {"szoveg", "Kedves Partner!"}});
       },
       QStringLiteral("targy='Körte'"), [&](int id) { return sablonLista(id); }},
      {"company", QStringLiteral("cegek"),
       [&] {
         return rendszerSor(QStringLiteral("cegek"), QStringLiteral("cegnev,adatbazis"),
                            {nev("Cég "), nev("qx_lomvaprg_nincs")});
       },
       QStringLiteral("cegnev='Körte Kft.'"), [&](int id) { return cegLista(id); }, {}, {}, RendszerConnection},
      {"user account", QStringLiteral("felhasznalok"),
       [&] {
         // Deleting an account keeps its row and changes the login name, so the finished state is
         // recognised by the "-DELETED-" in it.
         return rendszerSor(QStringLiteral("felhasznalok"), QStringLiteral("loginname,fullname"),
                            {nev("fiok"), nev("Fiók ")});
       },
       QStringLiteral("fullname='Körte Béla'"), [&](int id) { return fiokLista(id); },
       QStringLiteral("loginname like '%-DELETED-%'"), {}, RendszerConnection},
  };
  for (const auto& e : esetek) {
    SCOPED_TRACE(e.nev);
    // Gives 1 if the row exists and meets the condition, otherwise 0. The brackets keep a compound
    // condition from mixing with the id test.
    const auto darab = [&](int id, const QString& feltetel) {
      return SqlSzam(e.kapcsolat,
                     QStringLiteral("select count(*) from %1 where id=%2 and (%3)").arg(e.tabla).arg(id).arg(feltetel));
    };
    // With no final state given, the row must be gone; otherwise it must still exist in that
    // state.
    const auto kesz = [&](int id) {
      return e.kesz.isEmpty() ? darab(id, QStringLiteral("true")) == 0 : darab(id, e.kesz) == 1;
    };
    const int valtozott = e.uj();
    // The list is read here, before the other workstation's update, so the window holds the old
    // values when its delete runs.
    TListazottTorles torles = e.lista(valtozott);
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    // The second connection is opened to the same database as the case's own, which is the system
    // database for companies and accounts. The delete runs while the update is still held, and the
    // result tells whether it really waited; a delete that checked the row without waiting could
    // miss the edit.
    const bool vart = ::MasikTartjaAmigVar(
        KapcsolatAdatokAdatforrasbol(Foablak().Adatforras, TesztSQLFelhasznalo(), TesztSQLJelszo(),
                                     Kapcsolat(e.kapcsolat).databaseName()),
        [&](const QString& kapcsolat) {
          // The build number is raised together with the edited column, as a save from an editor
          // does.
          Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update ") + e.tabla + QStringLiteral(" set ") + e.valtozas +
                                            QStringLiteral(", buildno=buildno+1 where id=?"),
                                        {valtozott});
        },
        torles, {}, e.kapcsolat);
    EXPECT_TRUE(vart);
    EXPECT_EQ(Ui().szovegek(),
              QStringList{QStringLiteral("A tétel adatai időközben megváltoztak, kérem, frissítse a listát!")});
    // No message may appear inside a transaction, where it would keep the rows locked until the
    // user answers.
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(darab(valtozott, e.valtozas), 1);
    // The edit surviving is not enough for the entries that hide or un-hide: the row must not have
    // reached its final state either.
    EXPECT_FALSE(kesz(valtozott));

    const int valtozatlan = e.uj();
    // Assigning the new command releases the old one and, with it, the window that held the
    // outdated list.
    torles = e.lista(valtozatlan);
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    torles();
    // Empty for a plain delete; the hidden product is the one entry that expects a message.
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_TRUE(kesz(valtozatlan));
    // Looks at the first row again, to show that the second delete took its own row and left the
    // edited one alone.
    EXPECT_EQ(darab(valtozott, e.valtozas), 1);
  }
}
