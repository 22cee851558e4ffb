// The goods-receipt register on a company database: its list, totals and
// filter, the print preview on a double click, deleting (linked, and short
// of stock), the links to incoming invoices, one incoming invoice from
// several receipts (header, merged lines, the links of its save), the
// selection mode with its questions, the labels, the list print and the
// openers.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "common/bevettermekvonalkod.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bevetelezeslistanyomt.h"
#include "purchasing/bevetelezesnyilv.h"
#include "purchasing/bevetelezesszures.h"
#include "session/foablakablakok.h"
#include "tests/common/bizonylatelonezet.h"
#include "tests/purchasing/bejovoszamlateszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

// The key under which bejovoAblak registers and erases its handler in Ui().ablakok. It has to
// match the name the window is looked up by, otherwise the handler never runs and the returned
// Megnyitott stays at its defaults.
const QString kBejovoAblak = QStringLiteral("TBejovoszamlaRogzitForm");

// "{\rtf1 ... Piros Alma ...}": a formatted comment.
const QString kRtfAlma = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Piros \\b Alma\\b0\\par}");

}  // namespace

// Fixture for the register tests. It holds one filter dialog that the register windows work on, a
// writer of receipts straight into the tables, and a helper that stands in for the user in the
// incoming-invoice window. The tests drive the real actions and read the outcome from the
// database, from the grid and from what Ui() recorded.
class BevetelezesnyilvTeszt : public BejovoszamlaTeszt {
 protected:
  // The base fixture runs first, and the filter dialog is made last, after the main currency and
  // the user have been set. TearDown goes through this in reverse.
  void SetUp() override {
    BejovoszamlaTeszt::SetUp();
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FelhasznaloID = 1;
    szuro = std::make_unique<TBevetelezesSzuresForm>();
  }
  void TearDown() override {
    // The filter dialog goes before the base fixture tears down what lies beneath it. The last
    // test has already emptied the pointer, and resetting an empty one does nothing.
    szuro.reset();
    // Handlers capture locals of the test by reference, so none may survive into the next test.
    Ui().ablakok.clear();
    BejovoszamlaTeszt::TearDown();
  }

  // A receipt with the id, of the partner (0 none), with its lines
  // (product, quantity, net unit price, comment) in the main warehouse
  // unless the fields say otherwise.
  struct Tetel {
    // The field order matters because the tests fill this by position: {alma, 2, 100, {}} is two
    // apples at 100 net with a null comment, in the main warehouse. A fifth value, such as masik,
    // changes the warehouse.
    int termek;
    double mennyiseg, ar;
    QString megjegyzes;
    int raktar = fo;
  };
  // Writes header, address row and lines directly, without the entry window, so the tests choose
  // the ids and can create states such as a receipt already linked to an invoice. The entries of
  // mezok go into the header only; they don't alter the lines.
  void bevet(int id, int ugyfel, const QList<Tetel>& tetelek, QVariantMap mezok = {}) {
    // The header totals are derived from the lines: two apples at 100 give net 200, VAT 54 and
    // gross 254.
    double netto = 0;
    for (const Tetel& t : tetelek)
      netto += t.mennyiseg * t.ar;
    // The date follows the id, so receipt 1 is dated 2 March 2026 and receipt 3 is dated 4 March.
    // Without a partner the id is 0 and the name is null.
    const QVariantMap alap{{"id", id},
                           {"kiallitonev", "Cég"},
                           {"kiallitoadatok", ""},
                           {"ugyfelid", ugyfel},
                           {"ugyfelnev", ugyfel > 0 ? QVariant("Szállító Kft") : QVariant()},
                           {"kelt", QDate(2026, 3, 1).addDays(id)},
                           {"netto", netto},
                           {"afa", netto * 0.27},
                           {"brutto", netto * 1.27},
                           {"tizedesbeallitasok", "2000"},
                           {"felhasznalonev", "raktaros"}};
    // Defaults only fill the gaps, so a value given by the caller wins. The keys are compared
    // case-sensitively: an override has to be spelled in lower case as above, or both spellings
    // end up in the row.
    for (auto it = alap.begin(); it != alap.end(); ++it)
      if (!mezok.contains(it.key()))
        mezok.insert(it.key(), it.value());
    Sor(QStringLiteral("bevetbizonylat"), mezok);
    Sor(QStringLiteral("cimbontas"), {{"fejid", id}, {"fejtipus", "+"}});
    // Name and code come from termek through the select, so a product id that isn't there inserts
    // no line and raises no error. The quantity is also written as the stock change, so a receipt
    // raises stock and a negative line lowers it. A null comment is stored as NULL while a blank
    // one keeps its space, a difference the merging test relies on.
    for (const Tetel& t : tetelek)
      Lekerdezes(MainConnection)
          .ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, termekkod, mee, "
                                  "mennyiseg, keszletvaltozas, egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, "
                                  "megjegyzes, datum) select '+', ?, ?, id, megnevezes, termekkod, 'db', ?, ?, ?, ?, ?, ?, "
                                  "?, 1, ?, ? from termek where id = ?"),
                   {id, t.raktar, t.mennyiseg, t.mennyiseg, t.ar, t.ar * 1.27, t.mennyiseg * t.ar,
                    t.mennyiseg * t.ar * 0.27, t.mennyiseg * t.ar * 1.27,
                    t.megjegyzes.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(t.megjegyzes),
                    QDate(2026, 3, 1).startOfDay(), t.termek});
  }

  // Owned here and handed to the windows as a raw pointer, so it must outlive them. A window held
  // in a local of the test body is gone before TearDown runs.
  std::unique_ptr<TBevetelezesSzuresForm> szuro;
  // Opens a new register over the shared filter, so whatever is set in szuro beforehand applies to
  // it. Events are processed once after show(), before the test looks at the grid.
  std::unique_ptr<TBevetelezesnyilvForm> nyitas() {
    auto ablak = std::make_unique<TBevetelezesnyilvForm>(szuro.get());
    ablak->show();
    QCoreApplication::processEvents();
    return ablak;
  }

  // The incoming-invoice window opened by a command: its opener's fields
  // and its loaded header and lines; cancelled, or saved when asked.
  struct Megnyitott {
    // Copied before any save, so it shows what the opener passed in. The id of a saved invoice is
    // in mentett instead.
    TBejovoszamla adatok;
    // Keyed by the upper-case column names listed in bejovoAblak. Looking up another key gives an
    // invalid QVariant, which reads as 0 or as an empty string.
    QVariantMap fej;
    QStringList tetelek;  // "name quantity net [comment]" in the grid's order
    // Stays 0 when no save was asked for and also when the save was refused.
    int mentett = 0;
  };
  // Runs the command with a handler in place for the incoming-invoice window and returns what the
  // handler saw. The command has to open the window and finish with it before returning, because
  // the handler writes into the local m and is erased right afterwards.
  Megnyitott bejovoAblak(std::function<void()> parancs, bool mentes = false) {
    Megnyitott m;
    Ui().ablakok[kBejovoAblak] = [&m, mentes](QDialog* d) {
      auto* w = static_cast<TBejovoszamlaRogzitForm*>(d);
      m.adatok = w->Bejovoszamla;
      Lekerdezes q(MainConnection);
      // The header is read from the first row, before the save below writes an invoice number into
      // it.
      q.Open(QStringLiteral("select * from tempbejovoszamla"));
      for (const char* mezo : {"UGYFELID", "SZAMLASZAM", "MEGJEGYZES", "DEVIZANEM", "FIZMODKOD", "ARFOLYAM"})
        m.fej.insert(QString::fromLatin1(mezo), q.Ertek(QString::fromLatin1(mezo)));
      // A line becomes for example "Alma 4 40", or "Alma 1 10 sérült" with a comment. The comment
      // isn't trimmed, so a blank one would show as extra spaces at the end and fail the
      // comparison.
      for (q.Open(QStringLiteral("select termeknev, mennyiseg, netto, megjegyzes from tempbejovoszamlatetel order by id"));
           !q.Eof(); q.Next())
        m.tetelek << QStringLiteral("%1 %2 %3%4")
                         .arg(q.AsString(QStringLiteral("termeknev")))
                         .arg(q.AsFloat(QStringLiteral("mennyiseg")))
                         .arg(q.AsFloat(QStringLiteral("netto")))
                         .arg(q.AsString(QStringLiteral("megjegyzes")).isEmpty()
                                  ? QString()
                                  : QLatin1Char(' ') + q.AsString(QStringLiteral("megjegyzes")));
      q.Close();
      // The invoice gets a number first, since the source receipts may not supply one. The save
      // function is called directly; when it returns false, control falls through to the
      // cancelling below, as if the user gave up after the refusal.
      if (mentes) {
        BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), QStringLiteral("B-5"));
        TBejovoszamlaMezo fokusz = TBejovoszamlaMezo::Nincs;
        if (BejovoszamlaMentes(w->Bejovoszamla, 1, fokusz)) {
          m.mentett = w->Bejovoszamla.MentettID;
          return int(QDialog::Accepted);
        }
      }
      // "Biztos benne, hogy nem menti el az adatokat?" when asked.
      Ui().valaszok.push_back(QMessageBox::Yes);
      d->reject();
      // If the question was not asked, its answer is still queued and would answer some later
      // question. This also drops answers the test queued itself, so those must be used up before
      // the window opens.
      Ui().valaszok.clear();
      return d->result();
    };
    parancs();
    // The handler refers to m, which ends with this call, so it must not stay registered.
    Ui().ablakok.erase(kBejovoAblak);
    return m;
  }
};

// Three receipts are laid out so that each filter case picks a different feature: 1 has the
// formatted comment and the invoice link, 2 has no partner and lies in the second warehouse, 3 has
// a line in both warehouses.
TEST_F(BevetelezesnyilvTeszt, ListTotalsAndFilter) {
  const int csoport = Darab(QStringLiteral("insert into csoportok (tipus, megnevezes) values ('P1', 'Nagyker') returning id"));
  // Puts all partners into the group, so only a receipt with no partner at all can fall out of the
  // group filter.
  Sql(MainConnection, QStringLiteral("update ugyfel set csoport1 = %1").arg(csoport));
  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 2));
  bevet(1, szallito, {{alma, 2, 100, {}}}, {{"felsomegjegyzes", kRtfAlma}, {"bejszlaid", szamla}});
  bevet(2, 0, {{korte, 1, 50, {}, masik}}, {{"hivatkozasiszam", "R-2"}});
  bevet(3, szallito, {{alma, 1, 10, {}}, {korte, 1, 10, {}, masik}});
  auto n = nyitas();
  EXPECT_EQ(n->windowTitle(), QStringLiteral("Bevételezések áttekintése (3 bizonylat)"));
  EXPECT_EQ(n->AktualisID(), 3);  // the last row
  // 200 + 50 + 20 = 270 net over the three receipts. The footer text ends with a space, whereas
  // the cells checked next end with the currency.
  EXPECT_EQ(n->Lablec(QStringLiteral("NETTO")), SzamFormazas(270, 0) + QLatin1Char(' '));
  // The first row is receipt 1: 200 net with 27% VAT is 254.
  EXPECT_EQ(oszlop(*n, QStringLiteral("BRUTTO")).first(), SzamFormazas(254, 0) + QStringLiteral(" HUF"));

  // One filter setting with the ids expected in grid order. An empty leiras means the condition
  // text is not checked for that case.
  struct Eset {
    const char* nev;
    std::function<void()> beallitas;
    QList<int> idk;
    QString leiras;
  };
  const Eset esetek[] = {
      {"partner group leaves out the receipt without partner",
       [&] { szuro->Partnercsoportok[0] = {{QString::number(csoport), QStringLiteral("Nagyker"), true}}; }, {1, 3}, {}},
      {"without partner", [&] { szuro->ComboPartnerNelkul->setCurrentIndex(0); }, {2},
       QStringLiteral("csak a partner nélküli bevételezések.")},
      {"formatted comment, any case", [&] { szuro->felsomegjegyzes->Szoveg->setText(QStringLiteral("alma")); }, {1}, {}},
      {"linked to an invoice", [&] { szuro->SzamlaKapcsolatCombo->setCurrentIndex(0); }, {1}, {}},
      {"receipts of an invoice", [&] { szuro->SzuroBejovoszamlaID = szamla; }, {1},
       QStringLiteral("%1. sorszámú bejövő számla bevételezései (B-2026/17 - Szállító Kft).").arg(szamla)},
      {"receipts of an invoice no receipt names", [&] { szuro->SzuroBejovoszamlaID = szamla + 1; }, {},
       QStringLiteral("%1. sorszámú bejövő számla bevételezései.").arg(szamla + 1)},
      {"a user limited to the second warehouse",
       [this] {
         // Receipt 3 also has a line in the main warehouse. One line in the permitted warehouse is
         // enough to keep the whole receipt in the list.
         Foablak().FelhasznaloID = 2;
         RaktarKorlat(QStringLiteral("2"));
       },
       {2, 3},
       {}},
      {"product by id", [&] { TSzuresAblakKeret::TorzsbolValasztas(*szuro->termeknev, korte, QStringLiteral("x")); },
       {2, 3}, QStringLiteral("a termék belső sorszáma: %1.").arg(korte)},
  };
  // The cases share one window and one filter dialog, so filter, warehouse limit and user are all
  // put back first. Otherwise the limited user's case would narrow the product case after it.
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    szuro->SzuresTorlese();
    RaktarKorlat(QString());
    Foablak().FelhasznaloID = 1;
    e.beallitas();
    // The settings change only the dialog's fields; the list is rebuilt from them here.
    n->Frissites();
    QList<int> idk;
    for (const QString& id : oszlop(*n, QStringLiteral("ID")))
      idk << id.toInt();
    EXPECT_EQ(idk, e.idk);
    // The sign of a filtered list is expected in each case, including the one where no filter
    // field is set and only the user's warehouse limit shortens the list.
    EXPECT_TRUE(n->szurtlistajelzo->isVisibleTo(n.get()));
    if (!e.leiras.isEmpty())
      EXPECT_EQ(n->SzuroFeltetelek.last(), e.leiras);
  }
  RaktarKorlat(QString());

  // A bound that is no number keeps the dialog open and the list as it was.
  szuro->SzuresTorlese();
  // Brings back all three rows, so that the count at the end shows whether the refused filter
  // touched the list.
  n->Frissites();
  Ui().ablakok[QStringLiteral("TBevetelezesSzuresForm")] = [](QDialog* d) {
    auto* sz = static_cast<TBevetelezesSzuresForm*>(d);
    sz->netto->Tol->setText(QStringLiteral("-"));
    // The result is set to 0 before the click, so a result still 0 afterwards shows that OK did
    // not accept the dialog; accepting would make it 1.
    d->setResult(0);
    sz->RendbenBtn->click();
    EXPECT_EQ(d->result(), 0);
    return int(QDialog::Rejected);
  };
  // Earlier messages are dropped so that the count below covers only the refusal of the bound.
  Ui().uzenetek.clear();
  n->SzuresAct->trigger();
  EXPECT_EQ(Ui().szovegek().size(), 1);
  EXPECT_EQ(n->SorDarab(), 3);
}

// A double click previews the receipt; Enter opens its entry window.
TEST_F(BevetelezesnyilvTeszt, DoubleClickPreviewsEnterOpens) {
  bevet(1, szallito, {{alma, 2, 100, {}}});
  auto n = nyitas();
  // Has to exist before the double click, as it records the preview that the click asks for.
  TBizonylatElonezet elonezet(false);
  // visualRect gives viewport coordinates, so the mouse event goes to the viewport. The key press
  // further down goes to the grid itself.
  const QRect cella = n->wwDBGrid1->visualRect(n->wwDBGrid1->currentIndex());
  QTest::mouseDClick(n->wwDBGrid1->viewport(), Qt::LeftButton, {}, cella.center());
  EXPECT_EQ(elonezet.elonezetMod, 1);
  EXPECT_TRUE(Ui().megnyitottAblakok.empty());
  // Registered only now, after the check that the double click opened no window.
  Ui().ablakok[QStringLiteral("TBevetelezesKiallitForm")] = [](QDialog*) { return int(QDialog::Rejected); };
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  EXPECT_EQ(Ui().megnyitottAblakok, std::vector<QString>{QStringLiteral("TBevetelezesKiallitForm")});
}

// Tests the refusal first and the successful deletion second, on one window. The stock rule is
// still on for the second, where removing five apples leaves zero and not a negative stock.
TEST_F(BevetelezesnyilvTeszt, DeleteLinkedReceiptAndRefuseNegativeStock) {
  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 2));
  bevet(1, szallito, {{alma, 5, 100, {}}}, {{"bejszlaid", szamla}});
  bevet(2, szallito, {{korte, 5, 100, {}}});
  // Four pears went out: removing their receipt would leave -4.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("insert into biztetel (fejtipus, fejid, raktarid, termekid, termeknev, mee, mennyiseg, "
                              "keszletvaltozas, afakod, datum) values ('S', 9, ?, ?, 'Körte', 'db', 4, -4, 1, ?)"),
               {fo, korte, QDate(2026, 3, 5).startOfDay()});
  // Switches on the ban on negative stock, which the first deletion must run into.
  Beallitas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("1"));
  auto n = nyitas();
  ASSERT_TRUE(n->SorraAllas(2));
  Ui().valaszok.push_back(QMessageBox::Yes);
  n->ToroltAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral(
                                 "Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem mehet mínuszba!")});
  // No message may be shown inside an open transaction, because its locks would be held until the
  // user answers.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from biztetel where fejtipus='+' and fejid=2")), 1);

  // Forgets the refusal, since the checks below compare the complete lists of questions and
  // messages.
  Ui().torles();
  ASSERT_TRUE(n->SorraAllas(1));
  Ui().valaszok.push_back(QMessageBox::Yes);
  n->ToroltAct->trigger();
  // Exactly one question: the link to an incoming invoice neither prevents the deletion nor adds a
  // question of its own.
  EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral(
                               "Biztos benne, hogy törölni szeretné ezt a bevételezési bizonylatot?")});
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  // Header, lines and address row must all go, as a row left behind would belong to no receipt.
  for (const char* tabla : {"bevetbizonylat where id=1", "biztetel where fejtipus='+' and fejid=1",
                            "cimbontas where fejtipus='+' and fejid=1"})
    EXPECT_EQ(Darab(QStringLiteral("select count(*) from ") + QLatin1String(tabla)), 0) << tabla;
  EXPECT_EQ(n->SorDarab(), 1);
}

// Goes through the life of a link on two receipts: 1 is linked from the start, 2 gets linked and
// unlinked. BUILDNO is followed throughout, because it must rise by one with a change and stay put
// when nothing was written.
TEST_F(BevetelezesnyilvTeszt, LinksToIncomingInvoices) {
  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 2));
  bevet(1, szallito, {{alma, 1, 100, {}}}, {{"bejszlaid", szamla}});
  bevet(2, szallito, {{alma, 1, 100, {}}});
  auto n = nyitas();
  const auto buildno = [this](int id) { return Darab(QStringLiteral("select buildno from bevetbizonylat where id=?"), {id}); };

  ASSERT_TRUE(n->SorraAllas(1));
  // No handler is registered for the picker yet; the refusal has to come without it.
  n->BejSzlaKapocsLetrehozAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ehhez a bevételezéshez már kapcsolódik bejövő számla!")});

  // The picker shows the partner's invoices; the one picked is linked.
  struct Eset {
    const char* nev;
    bool torolve;
    QString uzenet;
    // The link expected in the database afterwards, 0 for none. It also decides whether BUILDNO is
    // expected to rise.
    int bejszlaid;
  } const esetek[] = {
      {"invoice deleted meanwhile", true, QStringLiteral("A bejövő számla kapcsolódás létrehozása nem sikerült! Próbálja újra!"), 0},
      {"invoice picked", false, QStringLiteral("A bejövő számla kapcsolódás létrehozása sikeresen befejeződött!"), szamla}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    ASSERT_TRUE(n->SorraAllas(2));
    // Read afresh for each case, so the check is on the difference and not on a fixed number.
    const int elotte = buildno(2);
    Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&](QDialog* d) {
      auto* b = static_cast<TBejovoSzamlanyilvForm*>(d);
      b->show();
      QCoreApplication::processEvents();
      // The picker opens with nothing preselected, but filtered to the receipt's partner, so that
      // partner's only invoice is the current row.
      EXPECT_EQ(b->KivalasztasID, 0);
      EXPECT_EQ(b->SzuresForm->ugyfelnev->TorzsID, szallito);
      EXPECT_EQ(b->AktualisID(), szamla);
      // Moving the ids by 100 makes the listed invoice vanish between the choice and the write, as
      // a deletion elsewhere would. The ids are moved back after the command, because the next
      // case and receipt 1 need the invoice.
      if (e.torolve)
        Sql(MainConnection, QStringLiteral("update bejovoszamla set id = id + 100"));
      return int(QDialog::Accepted);
    };
    n->BejSzlaKapocsLetrehozAct->trigger();
    if (e.torolve)
      Sql(MainConnection, QStringLiteral("update bejovoszamla set id = id - 100"));
    EXPECT_EQ(Ui().szovegek().last(), e.uzenet);
    EXPECT_EQ(Darab(QStringLiteral("select bejszlaid from bevetbizonylat where id=2")), e.bejszlaid);
    EXPECT_EQ(buildno(2), elotte + (e.bejszlaid ? 1 : 0));
  }

  // Removing the link asks and raises BUILDNO.
  Ui().torles();
  ASSERT_TRUE(n->SorraAllas(2));
  const int elotte = buildno(2);
  Ui().valaszok.push_back(QMessageBox::Yes);
  n->BejSzlaKapocsTorolAct->trigger();
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A bejövő számla kapcsolódás eltávolítása sikeresen befejeződött!")});
  EXPECT_EQ(Darab(QStringLiteral("select bejszlaid from bevetbizonylat where id=2")), 0);
  EXPECT_EQ(buildno(2), elotte + 1);

  // The linked invoice in the incoming-invoice register, filtered to it.
  ASSERT_TRUE(n->SorraAllas(1));
  // Tells the failures apart: -1 if the register never opened, 0 if it showed anything but one
  // row, otherwise the id of that row.
  int talalt = -1;
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&](QDialog* d) {
    auto* b = static_cast<TBejovoSzamlanyilvForm*>(d);
    b->show();
    QCoreApplication::processEvents();
    talalt = b->SorDarab() == 1 ? b->AktualisID() : 0;
    return int(QDialog::Rejected);
  };
  n->KapcsolodoBejSzlaAct->trigger();
  EXPECT_EQ(talalt, szamla);
}

// Another workstation links the receipt meanwhile and still holds its
// transaction when this one writes: the link waits, sees the other's link
// and is refused (no success, the list rebuilt); the unlink removes only the
// link the user saw, not the one another workstation made since.
TEST_F(BevetelezesnyilvTeszt, LinkAndUnlinkKeepAnotherWorkstationsLink) {
  // Two invoices, so that the link made by the other workstation can be told from the one this
  // user picks or saw: receipt 1 must end with x though y was picked, receipt 2 with y though x
  // was listed.
  const int x = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 2));
  const int y = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 3));
  bevet(1, szallito, {{alma, 1, 100, {}}});
  bevet(2, szallito, {{alma, 1, 100, {}}}, {{"bejszlaid", x}});
  // Used by the link case only; unlinking opens no picker.
  const auto valaszto = [y](QDialog* d) {
    auto* b = static_cast<TBejovoSzamlanyilvForm*>(d);
    b->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(b->SorraAllas(y));
    return int(QDialog::Accepted);
  };
  struct Eset {
    const char* nev;
    int id;
    // A pointer to the action member, since each case opens its own window and the action can only
    // be taken from that one.
    QAction* TBevetelezesnyilvForm::*parancs;
    int masik;  // the invoice the other workstation links meanwhile
  };
  const Eset esetek[] = {{"link", 1, &TBevetelezesnyilvForm::BejSzlaKapocsLetrehozAct, x},
                         {"unlink", 2, &TBevetelezesnyilvForm::BejSzlaKapocsTorolAct, y}};
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The window loads its list before the other workstation writes, so the command starts from
    // outdated data.
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(e.id));
    Ui().torles();
    Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = valaszto;
    Ui().valaszok = {QMessageBox::Yes};
    // The first function runs on the other connection and the second triggers the command here.
    // The result is true only if the command really had to wait for the other transaction.
    const bool vart = MasikTartjaAmigVar(
        [&e](const QString& k) {
          Lekerdezes(k).ExecSQL(QStringLiteral("update bevetbizonylat set buildno=buildno+1, bejszlaid=? where id=?"),
                                {e.masik, e.id});
        },
        [&] { ((*n).*e.parancs)->trigger(); });
    EXPECT_TRUE(vart);
    EXPECT_EQ(Ui().szovegek().last(),
              QStringLiteral("Ezt a bevételezést egy másik felhasználó módosította! Frissítse a listát!"));
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    EXPECT_EQ(Darab(QStringLiteral("select bejszlaid from bevetbizonylat where id=?"), {e.id}), e.masik);
    // The other workstation raised BUILDNO from 0 to 1. A 2 here would mean that the refused
    // command wrote as well.
    EXPECT_EQ(Darab(QStringLiteral("select buildno from bevetbizonylat where id=?"), {e.id}), 1);
    // The test doesn't refresh the list itself; the new link appears because the refused command
    // rebuilt it.
    EXPECT_EQ(n->AktualisErtek(QStringLiteral("bejszlaid")).toInt(), e.masik);
  }
}

TEST_F(BevetelezesnyilvTeszt, InvoiceFromReceiptsTakesHeaderMergesLinesAndLinks) {
  // The spaces around B-5 are deliberate: trimmed, it equals the number of receipt 40, so the
  // invoice can take it over.
  bevet(31, szallito, {{korte, 2, 100, {}}, {alma, 1, 10, {}}}, {{"hivatkozasiszam", " B-5 "}});
  bevet(40, szallito, {{alma, 3, 10, QStringLiteral(" ")}, {alma, 1, 10, QStringLiteral("sérült")}, {korte, -2, 100, {}}},
        {{"hivatkozasiszam", "B-5"}});
  // Has neither the partner nor the number of the others. Together with receipt 31 it forces both
  // header fields to stay open.
  bevet(45, 0, {{alma, 1, 10, {}}}, {{"hivatkozasiszam", "C-1"}});
  TBejovoszamla b;
  b.ForrasTipus = BejovoszamlaForrasBevetelezes;
  b.ForrasID = 31;
  // The list is passed as ready text in brackets, and ForrasID holds its first receipt.
  b.ForrasIDLista = QStringLiteral("(31,40)");
  const Megnyitott m = bejovoAblak([&] { BejovoszamlaRogzites(b); }, true);
  // The header was read before the helper wrote its own B-5, so this is the number taken from the
  // receipts.
  EXPECT_EQ(m.fej.value(QStringLiteral("SZAMLASZAM")).toString(), QStringLiteral("B-5"));
  EXPECT_EQ(m.fej.value(QStringLiteral("UGYFELID")).toInt(), szallito);
  EXPECT_EQ(m.fej.value(QStringLiteral("MEGJEGYZES")).toString(),
            QStringLiteral("Ez a bejövő számla a(z) 31., 40. sorszámú bevételezések alapján készült."));
  EXPECT_EQ(m.fej.value(QStringLiteral("DEVIZANEM")).toString(), QStringLiteral("HUF"));
  // Merged by name, the pears' zero line gone; the damaged apple apart.
  EXPECT_EQ(m.tetelek, (QStringList{QStringLiteral("Alma 4 40"), QStringLiteral("Alma 1 10 sérült")}));
  ASSERT_GT(m.mentett, 0);
  // The save linked both receipts and raised the BUILDNO of each exactly once.
  EXPECT_EQ(Darab(QStringLiteral("select count(*) from bevetbizonylat where bejszlaid=? and buildno=1"), {m.mentett}), 2);

  // Both cases use receipts 31 and 45, which differ in partner and number, so the header is
  // expected without either. Only the merge setting changes: merged, two single apples become
  // "Alma 2 20" and stand before the pears by name; unmerged, the pears of receipt 31 stay first.
  struct Eset {
    const char* nev;
    QString lista;
    QString merge;
    int ugyfel;
    QString szam;
    QStringList tetelek;
  } const esetek[] = {
      {"other numbers, two partners", QStringLiteral("(31,45)"), QStringLiteral("1"), 0, QString(),
       {QStringLiteral("Alma 2 20"), QStringLiteral("Körte 2 200")}},
      {"without merge: the source order", QStringLiteral("(31,45)"), QStringLiteral("0"), 0, QString(),
       {QStringLiteral("Körte 2 200"), QStringLiteral("Alma 1 10"), QStringLiteral("Alma 1 10")}},
  };
  // The first receipt's partner pays by card: its method replaces the default.
  Sql(MainConnection, QStringLiteral("update ugyfel set fizmodkod = %1").arg(kartya));
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Beallitas(QStringLiteral("Több bevétnél sorösszevonás"), e.merge);
    b.ForrasIDLista = e.lista;
    // Opened without saving, so the receipts are the same for the next case.
    const Megnyitott k = bejovoAblak([&] { BejovoszamlaRogzites(b); });
    EXPECT_EQ(k.fej.value(QStringLiteral("UGYFELID")).toInt(), e.ugyfel);
    EXPECT_EQ(k.fej.value(QStringLiteral("SZAMLASZAM")).toString(), e.szam);
    EXPECT_EQ(k.tetelek, e.tetelek);
    // The payment method is taken over even though the partner itself stays empty.
    EXPECT_EQ(k.fej.value(QStringLiteral("FIZMODKOD")).toInt(), kartya);
  }

  // Sources all gone: an empty new invoice.
  b.ForrasIDLista = QStringLiteral("(77,78)");
  b.ForrasID = 77;
  const Megnyitott u = bejovoAblak([&] { BejovoszamlaRogzites(b); });
  EXPECT_TRUE(u.tetelek.isEmpty());
  EXPECT_TRUE(u.fej.value(QStringLiteral("MEGJEGYZES")).toString().isEmpty());
}

// Follows one register through the invoice from the whole list, the selection mode, and a save
// that meets a link made elsewhere. The later steps build on the receipts and links of the earlier
// ones, so their order matters.
TEST_F(BevetelezesnyilvTeszt, ListAndSelectionModeAskAndOpenTheInvoice) {
  bevet(1, szallito, {{alma, 1, 10, {}}});
  auto n = nyitas();
  // One row: no question, the current receipt alone.
  const auto listaKerdesek = [] {
    // Counts only the questions about building the invoice from the list. Both wordings contain
    // this phrase, and the question on cancelling the invoice window doesn't.
    int db = 0;
    for (const QString& k : Ui().kerdesek)
      db += k.contains(QStringLiteral("alapján szeretné a bejövő számlát rögzíteni")) ? 1 : 0;
    return db;
  };
  Megnyitott m = bejovoAblak([&] { n->BejSzlaListaAct->trigger(); });
  EXPECT_EQ(listaKerdesek(), 0);
  EXPECT_EQ(m.adatok.ForrasID, 1);
  EXPECT_TRUE(m.adatok.ForrasIDLista.isEmpty());
  EXPECT_EQ(m.adatok.ForrasTipus, QStringLiteral("BEVETBIZONYLAT"));

  const int szamla = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 2));
  // No partner and already invoiced, so this one receipt triggers both questions.
  bevet(2, 0, {{alma, 1, 10, {}}}, {{"bejszlaid", szamla}});
  bevet(3, szallito, {{alma, 1, 10, {}}});
  n->Frissites();
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes, QMessageBox::Yes};
  m = bejovoAblak([&] { n->BejSzlaListaAct->trigger(); });
  // Guards the two indexed reads below. More may follow, since cancelling the invoice window can
  // ask too.
  ASSERT_GE(Ui().kerdesek.size(), 2u);
  EXPECT_EQ(Ui().kerdesek[0], QStringLiteral("A lista több különböző partnerhez tartozó bevételezést tartalmaz!\r\r"
                                             "Biztos benne, hogy a lista alapján szeretné a bejövő számlát rögzíteni?\r"
                                             "(A bejövő számla képernyőn a partner kézi kiválasztása szükséges!)"));
  EXPECT_EQ(Ui().kerdesek[1], QStringLiteral("A lista jelenleg 1 db olyan bevételezést tartalmaz, mely alapján már "
                                             "rögzített bejövő számlát!\rBiztos benne, hogy a lista alapján szeretné a "
                                             "bejövő számlát rögzíteni?"));
  // After two Yes answers the already invoiced receipt 2 is passed along as well.
  EXPECT_EQ(m.adatok.ForrasIDLista, QStringLiteral("(1,2,3)"));

  // Selection mode: one selected row is refused; "Mégse" restores.
  Ui().torles();
  n->BejSzlaKijelolesAct->trigger();
  ASSERT_TRUE(n->KijeloloMod());
  const auto* ujGomb = n->findChild<QPushButton*>(QStringLiteral("UjBtn"));
  EXPECT_TRUE(ujGomb->isHidden());
  EXPECT_FALSE(n->BizNyomtatasAct->isEnabled());
  ASSERT_TRUE(n->SorraAllas(3));
  // In selection mode Enter marks the current row, whereas in the normal list it opens the entry
  // window.
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  // While selecting, the refresh action takes over the role of finishing the selection, so
  // triggering it evaluates the marked rows.
  EXPECT_EQ(n->FrissitAct->shortcut(), QKeySequence(Qt::Key_F10));
  n->FrissitAct->trigger();
  EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Jelöljön ki legalább 2 bevételezést!"));
  ASSERT_TRUE(n->SorraAllas(1));
  // Receipt 3 is still marked after the refusal, so this makes two. It was marked first, yet the
  // list comes out as (1,3).
  QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
  Ui().kerdesek.clear();
  m = bejovoAblak([&] { n->FrissitAct->trigger(); });
  EXPECT_EQ(listaKerdesek(), 0);  // one partner, none invoiced
  EXPECT_EQ(m.adatok.ForrasIDLista, QStringLiteral("(1,3)"));
  EXPECT_TRUE(n->KijeloloMod());  // nothing saved: the mode stays
  n->MegseBtn->click();
  EXPECT_FALSE(n->KijeloloMod());
  EXPECT_FALSE(ujGomb->isHidden());
  EXPECT_TRUE(n->BizNyomtatasAct->isEnabled());
  EXPECT_TRUE(n->isVisible());

  // Receipt 3 linked to another incoming invoice on another workstation
  // after the list was made: the window gets only the link listed and
  // answered Yes to, and its save refuses rather than move receipt 3.
  Sql(MainConnection, QStringLiteral("update bevetbizonylat set ugyfelid=%1").arg(szallito));
  // Has to come before the update of receipt 3 below, so that the list knows the link of receipt 2
  // but not the new one.
  n->Frissites();
  const int kesobbi = BejovoSzamla(QStringLiteral("HUF"), 1, QDate(2026, 3, 3));
  Sql(MainConnection,
      QStringLiteral("update bevetbizonylat set bejszlaid=%1, buildno=buildno+1 where id=3").arg(kesobbi));
  Ui().torles();
  Ui().valaszok = {QMessageBox::Yes};
  m = bejovoAblak([&] { n->BejSzlaListaAct->trigger(); }, true);
  // Maps a receipt to the invoice it was listed with. Receipt 3 is missing, and that is how the
  // save can tell that its link is newer than the user's answer.
  EXPECT_EQ(m.adatok.ForrasJelolve, (QHash<int, QString>{{2, QString::number(szamla)}}));
  EXPECT_EQ(m.mentett, 0);
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A bejövő számla nem menthető, mert a forrásul szolgáló "
                                                      "bevételezéshez időközben már bejövő számla kapcsolódik: 3 (%1)")
                                           .arg(kesobbi)))
      << Ui().szovegek().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(Darab(QStringLiteral("select bejszlaid from bevetbizonylat where id=3")), kesobbi);
}

// The quantity 2.5 is chosen for the label counts, where a broken quantity must still give whole
// labels.
TEST_F(BevetelezesnyilvTeszt, LabelsListPrintAndOpeners) {
  bevet(1, szallito, {{alma, 2.5, 100, {}}, {korte, 1, 10, {}}});
  auto n = nyitas();
  QList<int> cimkek;
  // Stands in for the label printing and counts the rows it is handed. The first character of
  // forrasTabla is not part of the table name and is cut off.
  VonalkodSzolgaltatasok().VonalkodNyomtatas = [&cimkek](const TVonalkodNyomtatasAdatok& a) {
    cimkek << Darab(QStringLiteral("select count(*) from ") + a.forrasTabla.mid(1));
  };
  n->VonalkodnyomtAct->trigger();
  n->VonalkodnyomtAct2->trigger();
  // The function refers to the local cimkek, so it must not stay installed after the test.
  VonalkodSzolgaltatasok().VonalkodNyomtatas = nullptr;
  // The first command makes a label per piece, 2.5 apples counting as 3 plus 1 pear, which is 4.
  // The second makes one per line, which is 2.
  EXPECT_EQ(cimkek, (QList<int>{4, 2}));

  TBizonylatElonezet elonezet(false);
  // Built on the open register, so the report has to be made before n is reset below.
  TBevetelezeslistanyomtForm lista(n.get());
  lista.Jog = QStringLiteral("BEVETBIZONYLAT_LISTANYOMTATAS");
  const std::unique_ptr<Riport> riport = lista.Riportkeszites();
  QStringList szovegek;
  // Gathers the texts from all pages, so the check doesn't depend on where the layout puts them.
  for (const RiportOldal& o : riport->Generalas().oldalak)
    for (const RajzoltElem& e : o.elemek)
      szovegek << e.szoveg;
  for (const char* s : {"Bevételezések listája", "( 1 bizonylat )", "Nettó (HUF)", "Összesen:"})
    EXPECT_TRUE(szovegek.contains(QString::fromUtf8(s))) << s;
  // The window goes first because it works on the filter dialog through a raw pointer.
  n.reset();
  szuro.reset();  // a filter dialog alive counts as the register open

  // The incoming-invoice register's "Kapcsolódó bevételezések áttekintése"
  // and the stock-movement list's drill-down open the register preset.
  QStringList feltetelek;
  // Stands in for the user in each register opened below: it notes the conditions in force and
  // closes the window.
  Ui().ablakok[QStringLiteral("TBevetelezesnyilvForm")] = [&feltetelek](QDialog* d) {
    d->show();
    QCoreApplication::processEvents();
    feltetelek << static_cast<TBevetelezesnyilvForm*>(d)->SzuroFeltetelek.join(QLatin1Char(' '));
    return int(QDialog::Rejected);
  };
  // Installs the openers called next. The function it takes is given as one that does nothing, as
  // this test doesn't use it.
  BevetelezesnyilvTelepitese([](const QString&, std::function<void()>) {});
  BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek(7);
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("+")](QStringLiteral("1"));
  NyilvMegnyitok()[QStringLiteral("BevetelezesnyilvForm")]({0, {}, szallito, QStringLiteral("Szállító Kft")});
  // In the order of the three calls. There is no invoice 7, so its text lacks the number and
  // partner that the first test sees in brackets for an existing invoice.
  EXPECT_EQ(feltetelek, (QStringList{QStringLiteral("7. sorszámú bejövő számla bevételezései."),
                                     QStringLiteral("a bevételezés sorszáma 1 - 1."),
                                     QStringLiteral("partner kódja: %1.").arg(szallito)}));
  // These hooks are shared beyond this test, so they are emptied again for the tests that follow.
  BejovoSzamlanyilvHivasok() = {};
  FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("+"));
}
