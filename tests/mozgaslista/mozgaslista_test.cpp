// The stock movement list over a small company: the filter's kind check,
// one product's running balance against its stock, the allowed warehouses,
// the partner and currency conditions, the signed totals and the footer,
// the spreadsheet read back, the print's summaries and the drill-down.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "invoices/szamlanyilv.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riportoldal.h"
#include "reports/mozgaslista.h"
#include "reports/mozgaslistanyomt.h"
#include "reports/mozgaslistaszures.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"
#include "tests/common/teruletibeallitas.h"

namespace {

// Midnight of day n in March 2026, since Qt turns an invalid QTime beside a valid date into 00:00.
// Rows given the same n therefore carry an equal datum, and only the further sort keys decide
// their order.
QDateTime nap(int n) { return QDateTime(QDate(2026, 3, n), QTime()); }

// Turns no-break and narrow no-break spaces into plain blanks, so a formatted amount can be
// compared with a literal such as "-105,00 HUF". The argument is a copy because replace() works in
// place.
QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

}  // namespace

// Tests store headers with fej() and items with sor(), open the list directly or through its
// registered opener, then read the outcome from the grid, from tempmozgaslista or from the pages
// of the last print.
class MozgaslistaTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    Foablak().FoDevizaEgysegarTizedes = 2;
    Foablak().FoDevizaReszTizedes = 2;
    Foablak().MennyisegTizedes = 2;
    // The tests compare complete id lists and whole totals, so rows left in these tables by the
    // base setup would spoil them. An emptied header table also makes fej() start again from 1.
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("szamla"), QStringLiteral("szallitolevel"),
            QStringLiteral("bevetbizonylat"), QStringLiteral("leltar"), QStringLiteral("atadas"),
            QStringLiteral("gyartasbizonylat"), QStringLiteral("raktar")});
    // Fixed ids, because the tests name the warehouses by number: sor() defaults to 1, transfers
    // go to 2, and 3 is the one a restricted user may not handle.
    for (int i = 1; i <= 3; ++i)
      Sor(QStringLiteral("raktar"), {{"id", i}, {"megnevezes", QStringLiteral("Raktár %1").arg(i)}});
    BeallitasIr(QStringLiteral("Gyártás funkció"), QStringLiteral("1"));
    // The home currency of the session is the company's first.
    Sql(MainConnection, QStringLiteral("update devizanem set megnevezes='HUF' where id=1"));
    // Reports a printer as present, so the print test does not depend on the machine it runs on.
    NyomtatoTelepitve() = [] { return true; };
    // Stands in for the preview: it builds the pages into dokumentum, where oldalak() finds them.
    // The hook holds the fixture's pointer, so TearDown has to remove it before the fixture goes.
    RiportElonezet() = [this](Riport& riport, int) {
      dokumentum = riport.Generalas();
      return false;
    };
    // The fixture installs just the invoice register and the movement list. The delivery note's
    // register stays out, and the last test relies on that for its "Hamarosan" message.
    SzamlanyilvTelepitese([](const QString&, std::function<void()>) {}, {});
    MozgaslistaTelepitese([](const QString&, std::function<void()>) {});
  }
  void TearDown() override {
    RiportElonezet() = {};
    // The table of registers outlives the fixture; emptied, it gives the next test a start without
    // the registers installed here.
    FoablakAblakok().BizonylatNyilvantartas.clear();
    CegTeszt::TearDown();
  }

  // Stores a stock-managed product and reads its id back as the highest one, which holds because
  // nothing else adds products between the two statements.
  int termek(const QString& nev, const QString& mee = QStringLiteral("db")) {
    Sor(QStringLiteral("termek"), {{"megnevezes", nev}, {"mee", mee}, {"keszletkezeles", "T"}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  // A header of the kind's table; the id given for the tables without an
  // identity.
  int fej(const QString& tabla, QVariantMap ertekek = {}) {
    // Ids count up separately in each table, so a receipt and an invoice can both be header 1. An
    // item finds its document only by fejtipus and fejid together.
    if (!ertekek.contains(QStringLiteral("id")))
      ertekek.insert(QStringLiteral("id"), SqlSzam(MainConnection, QStringLiteral("select coalesce(max(id),0)+1 from ") + tabla));
    Sor(tabla, ertekek);
    return ertekek.value(QStringLiteral("id")).toInt();
  }
  // An item row; its id.
  int sor(const QString& tipus, int fejId, int termekId, int n, double valtozas, double netto, QVariantMap tovabbi = {}) {
    // Each default goes in only where the caller gave no value, so {{"raktarid", 2}} moves the row
    // and keeps the rest. The quantity is the change without its sign: valtozas -3 gives mennyiseg
    // 3. A netto of 100 gives afa 27 and brutto 127; netto is stored as given, so any sign in the
    // totals comes from the list.
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"fejtipus", tipus}, {"fejid", fejId}, {"termekid", termekId}, {"termeknev", "x"}, {"mee", "db"},
             {"mennyiseg", std::fabs(valtozas)}, {"keszletvaltozas", valtozas}, {"netto", netto}, {"afa", netto * 0.27},
             {"brutto", netto * 1.27}, {"datum", nap(n)}, {"raktarid", 1}})
      if (!tovabbi.contains(QString::fromLatin1(k)))
        tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("biztetel"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from biztetel"));
  }
  // The partner is always number 7, "Vevő Bt", even if the caller passes another; the currency and
  // its rate fall back to HUF at 1 only when not given.
  int szamla(const QString& szam, QVariantMap fejAdatok = {}) {
    fejAdatok.insert(QStringLiteral("szamlaszam"), szam);
    fejAdatok.insert(QStringLiteral("ugyfelnev"), QStringLiteral("Vevő Bt"));
    fejAdatok.insert(QStringLiteral("ugyfelid"), 7);
    if (!fejAdatok.contains(QStringLiteral("devizanem")))
      fejAdatok.insert(QStringLiteral("devizanem"), QStringLiteral("HUF"));
    if (!fejAdatok.contains(QStringLiteral("arfolyam")))
      fejAdatok.insert(QStringLiteral("arfolyam"), 1);
    return fej(QStringLiteral("szamla"), fejAdatok);
  }
  // Writes the header alone. The test adds both item rows itself, the issuing one with a negative
  // change and the receiving one with a positive change in the target warehouse.
  int atadas(int forras, int cel) { return fej(QStringLiteral("atadas"), {{"forrasraktar", forras}, {"celraktar", cel}}); }

  // The list over a reset filter with every kind, shown; the setup changes
  // the filter first.
  struct Lista {
    // Declared before the window on purpose: members are destroyed in reverse order, so the list
    // goes first and never outlives the filter whose pointer it was given.
    std::unique_ptr<TMozgaslistaSzuresForm> szuro = std::make_unique<TMozgaslistaSzuresForm>();
    std::unique_ptr<TMozgaslistaForm> ablak;
  };
  // The filter is changed before the window is built over it, and pending events are run so that
  // work queued by showing is done when the caller looks. The result must be kept for as long as
  // the window or a reference into it is used.
  Lista lista(const std::function<void(TMozgaslistaSzuresForm&)>& beallitas = {}) {
    Lista l;
    if (beallitas)
      beallitas(*l.szuro);
    l.ablak = std::make_unique<TMozgaslistaForm>(l.szuro.get());
    l.ablak->show();
    QCoreApplication::processEvents();
    return l;
  }
  // Reads the working table behind the list, so it shows what the latest load selected. Sorting by
  // id makes the answer independent of the grid's order; feltetel is put into the SQL as it
  // stands.
  QList<int> azonositok(const QString& feltetel = QStringLiteral("true")) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id from tempmozgaslista where ") + feltetel + QStringLiteral(" order by id"));
    QList<int> l;
    for (; !q.Eof(); q.Next())
      l << q.AsInteger(QStringLiteral("id"));
    return l;
  }
  // The ids of the grid's rows, top down.
  static QList<int> racsSorrend(TMozgaslistaForm& l) {
    // AktualisErtek() reads the current row, so the cursor has to visit every row; it is left on
    // the last one. Unlike azonositok() this shows the order the user sees.
    QList<int> ids;
    for (int r = 0; r < l.SorDarab(); ++r) {
      l.wwDBGrid1->setCurrentIndex(l.wwDBGrid1->model()->index(r, 0));
      ids << l.AktualisErtek(QStringLiteral("id")).toInt();
    }
    return ids;
  }
  // Joins the texts of the last preview. A bar stands between the pieces, so a phrase looked for
  // has to lie whole within one of them.
  QString oldalak() const {
    QStringList t;
    for (const RiportOldal& o : dokumentum.oldalak)
      t << o.Szovegek();
    return t.join(QLatin1Char('|'));
  }

  // Filled by the preview hook and kept until the next print overwrites it.
  RiportDokumentum dokumentum;
  // Constructed with the fixture, so before SetUp runs; the expected texts are written in
  // Hungarian form, with a decimal comma.
  TeruletiBeallitas magyar{Magyar()};
};

// With no kind ticked neither "Rendben" nor "Mégse" closes the dialog.
TEST_F(MozgaslistaTeszt, SzuresTipusNelkulNemZarhato) {
  TMozgaslistaSzuresForm szuro;
  szuro.SzuresTorlese();
  szuro.show();
  QCoreApplication::processEvents();
  // The kind boxes are found by the start of their object name, so a box for a further kind is
  // covered as long as it follows that naming.
  for (QCheckBox* c : szuro.findChildren<QCheckBox*>())
    if (c->objectName().startsWith(QLatin1String("CBTipus")))
      c->setChecked(false);
  for (QPushButton* gomb : {szuro.RendbenBtn, szuro.MegseBtn}) {
    // Clearing the messages inside the loop makes each button prove its own refusal; otherwise the
    // second would see two messages.
    Ui().torles();
    gomb->click();
    EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Legalább egyféle bizonylattípus meghatározása szükséges!")});
    EXPECT_TRUE(szuro.isVisible());
  }
  // One ticked kind is enough to let the dialog go, which shows that the refusal came from the
  // missing kind and not from the button.
  szuro.CBTipusLeltarkorrekcio->setChecked(true);
  szuro.MegseBtn->click();
  EXPECT_FALSE(szuro.isVisible());
}

// Opened from the product register without a period: the balance of the
// whole history ends at the product's stock, in all warehouses or the
// chosen one; within a day incoming rows first, then lower header, then
// lower row. Any other order hides the balance.
TEST_F(MozgaslistaTeszt, TermekEgyenlegeAKeszletig) {
  const int p = termek(QStringLiteral("P"));
  const int masik = termek(QStringLiteral("Q"));
  const int be = fej(QStringLiteral("bevetbizonylat"));
  sor(QStringLiteral("+"), be, p, 1, 10, 1000);
  // The other product's 4 pieces must stay out of the balance: with them it would end at 15
  // instead of 11.
  sor(QStringLiteral("+"), be, masik, 1, 4, 100);
  const int eladas = szamla(QStringLiteral("SZ-1"));
  const int kiadas = sor(QStringLiteral("S"), eladas, p, 2, -3, 300);
  const int w = atadas(1, 2);
  // The issuing row is stored before the receiving one and so has the lower id. Finding wBe ahead
  // of it later proves that direction sorts before the row id.
  const int wKi = sor(QStringLiteral("W"), w, p, 2, -2, 0);
  const int wBe = sor(QStringLiteral("W"), w, p, 2, 2, 0, {{"raktarid", 2}});
  const int leltar = fej(QStringLiteral("leltar"));
  sor(QStringLiteral("L"), leltar, p, 3, -1, 0, {{"raktarid", 2}});
  const int gy = fej(QStringLiteral("gyartasbizonylat"));
  sor(QStringLiteral("G"), gy, p, 4, 5, 50);
  // Opens the list for the product and returns the closing balance with the row order. The script
  // writes into locals by reference, so it counts on the opener running the window to its end
  // before it returns. A balance of -999 means no row was read.
  const auto egyenlegek = [&](int raktarId) {
    QList<double> utolso;
    QList<int> sorrend;
    Ui().ablakok[QStringLiteral("TMozgaslistaForm")] = [&](QDialog* d) {
      auto& l = static_cast<TMozgaslistaForm&>(*d);
      l.show();
      QCoreApplication::processEvents();
      EXPECT_TRUE(l.OsszvaltozasLathato());
      Lekerdezes q(MainConnection);
      // Spells out the expected sort keys in SQL, to be compared with the grid. As utolso is
      // replaced on every row, the balance of the last row in this order is what remains.
      q.Open(QStringLiteral("select id, osszvaltozas::float8 as o from tempmozgaslista order by datum,calcsorrend,fejid,id"));
      for (; !q.Eof(); q.Next()) {
        sorrend << q.AsInteger(QStringLiteral("id"));
        utolso = {q.AsFloat(QStringLiteral("o"))};
      }
      EXPECT_EQ(racsSorrend(l), sorrend);
      // A running balance makes sense only row after row in time, so both another column and
      // descending dates must hide it, and a return to ascending dates must bring it back.
      l.Rendezes(QStringLiteral("TERMEKNEV"), QStringLiteral("ASC"));
      EXPECT_FALSE(l.OsszvaltozasLathato());
      l.Rendezes(QStringLiteral("DATUM"), QStringLiteral("DESC"));
      EXPECT_FALSE(l.OsszvaltozasLathato());
      l.Rendezes(QStringLiteral("DATUM"), QStringLiteral("ASC"));
      EXPECT_TRUE(l.OsszvaltozasLathato());
      // Ends the modal run, so that the opener returns to the test.
      return int(QDialog::Rejected);
    };
    NyilvMegnyitok()[QStringLiteral("MozgaslistaForm")]({p, QStringLiteral("P"), 0, {}, raktarId, {}});
    return std::pair{utolso.value(0, -999), sorrend};
  };
  const auto [mind, sorrend] = egyenlegek(0);
  EXPECT_DOUBLE_EQ(mind, KeszletLekerdezes(0, p));
  // Checked against the hand-made sum as well, so that the list and the stock query cannot pass by
  // being wrong in the same way. The transfer's -2 and +2 cancel, leaving 11.
  EXPECT_DOUBLE_EQ(mind, 10 - 3 - 1 + 5);
  // Day 2: the receiving transfer row before the sale and the issuing row.
  EXPECT_EQ(sorrend.mid(1, 3), (QList<int>{wBe, kiadas, wKi}));
  // By the stored rows warehouse 1 closes at 10 - 3 - 2 + 5 = 10 and warehouse 2 at 2 - 1 = 1, so
  // here the two transfer rows do count separately.
  EXPECT_DOUBLE_EQ(egyenlegek(1).first, KeszletLekerdezes(1, p));
  EXPECT_DOUBLE_EQ(egyenlegek(2).first, KeszletLekerdezes(2, p));
}

// Every product's list opens in date order, within a day incoming rows
// first, then by header and row, whatever order the rows were stored in;
// sorted by another column and back, the same.
TEST_F(MozgaslistaTeszt, TobbTermekDatumSorrendben) {
  const int p = termek(QStringLiteral("P"));
  const int q = termek(QStringLiteral("Q"));
  // The latest row is stored first and gets the lowest id, so a list left in storage order would
  // fail.
  const int kesoi = sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-1")), p, 3, -1, 10);
  const int be = sor(QStringLiteral("+"), fej(QStringLiteral("bevetbizonylat")), q, 1, 5, 50);
  // Header id 5 is given by hand so that the second receipt, which gets header id 2, comes under a
  // lower header although its row is stored later.
  const int w = fej(QStringLiteral("atadas"), {{"id", 5}, {"forrasraktar", 1}, {"celraktar", 2}});
  const int wKi = sor(QStringLiteral("W"), w, p, 2, -2, 0);
  const int wBe = sor(QStringLiteral("W"), w, p, 2, 2, 0, {{"raktarid", 2}});
  const int eladas = sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-2")), q, 1, -1, 20);
  // A later row under a lower header id.
  const int elsoFej = sor(QStringLiteral("+"), fej(QStringLiteral("bevetbizonylat")), p, 2, 1, 5);
  // Day 1 has the receipt, then the sale. Day 2 has the two incoming rows by header, 2 before 5,
  // then the issuing row. Day 3 has the sale stored first.
  const QList<int> vart{be, eladas, elsoFej, wBe, wKi, kesoi};
  Lista l = lista();
  // With several products in the list no running balance is made ready.
  EXPECT_FALSE(l.ablak->OsszvaltozasKesz);
  EXPECT_EQ(racsSorrend(*l.ablak), vart);
  l.ablak->Rendezes(QStringLiteral("TERMEKNEV"), QStringLiteral("DESC"));
  l.ablak->Rendezes(QStringLiteral("DATUM"), QStringLiteral("ASC"));
  EXPECT_EQ(racsSorrend(*l.ablak), vart);
  // A reload must keep the order too, not only a change of sorting.
  l.ablak->Frissites();
  EXPECT_EQ(racsSorrend(*l.ablak), vart);
}

// A user allowed warehouses 1 and 2 sees nothing of warehouse 3, nor a
// transfer touching it, and the list says so.
TEST_F(MozgaslistaTeszt, CsakJogosultRaktarak) {
  Foablak().FelhasznaloID = 2;
  RaktarKorlat(QStringLiteral("1,2"));
  const int p = termek(QStringLiteral("P"));
  const int be = fej(QStringLiteral("bevetbizonylat"));
  const int egy = sor(QStringLiteral("+"), be, p, 1, 10, 100);
  sor(QStringLiteral("+"), be, p, 1, 10, 100, {{"raktarid", 3}});
  const int jo = atadas(1, 2);
  const int joKi = sor(QStringLiteral("W"), jo, p, 2, -1, 0);
  const int joBe = sor(QStringLiteral("W"), jo, p, 2, 1, 0, {{"raktarid", 2}});
  // The issuing row of this transfer lies in warehouse 1, which the user may handle, yet neither
  // row may appear: both warehouses of the header count, not just the row's own.
  const int rossz = atadas(1, 3);
  sor(QStringLiteral("W"), rossz, p, 2, -1, 0);
  sor(QStringLiteral("W"), rossz, p, 2, 1, 0, {{"raktarid", 3}});
  Lista l = lista();
  EXPECT_EQ(azonositok(), (QList<int>{egy, joKi, joBe}));
  EXPECT_TRUE(l.ablak->szurtlistajelzo->isVisibleTo(l.ablak.get()));
  EXPECT_EQ(l.ablak->SzuroFeltetelek.constLast(), QStringLiteral("érintett raktár: csak a kezelésre jogosult raktárak."));
}

// A partner condition drops the kinds without a partner; ticking only a
// foreign currency drops the kinds without a currency.
TEST_F(MozgaslistaTeszt, PartnerEsDevizaFeltetel) {
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  const int p = termek(QStringLiteral("P"));
  const int huf = sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-1")), p, 1, -1, 100);
  const int eur = sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-2"), {{"devizanem", "EUR"}, {"arfolyam", 400}}), p, 1,
                      -1, 1);
  // This receipt has the same partner as the invoices, so it stays in both partner cases, but it
  // falls out of the EUR case because its kind has no currency.
  const int bevetel = sor(QStringLiteral("+"), fej(QStringLiteral("bevetbizonylat"), {{"ugyfelid", 7}, {"ugyfelnev", "Vevő Bt"}}),
                          p, 1, 5, 10);
  sor(QStringLiteral("L"), fej(QStringLiteral("leltar")), p, 1, 1, 0);
  const int w = atadas(1, 2);
  sor(QStringLiteral("W"), w, p, 1, -1, 0);
  sor(QStringLiteral("W"), w, p, 1, 1, 0, {{"raktarid", 2}});
  sor(QStringLiteral("G"), fej(QStringLiteral("gyartasbizonylat")), p, 1, 1, 0);
  // One filter setting and the ids it must leave, in ascending order as azonositok() gives them;
  // nev labels a failure.
  struct Eset {
    const char* nev;
    std::function<void(TMozgaslistaSzuresForm&)> szures;
    QList<int> sorok;
  };
  const Eset esetek[] = {
      {"partner neve", [](TMozgaslistaSzuresForm& s) { s.ugyfelnev->Szoveg->setText(QStringLiteral("Vevő")); },
       {huf, eur, bevetel}},
      {"partner törzsből",
       [](TMozgaslistaSzuresForm& s) { TSzuresAblakKeret::TorzsbolValasztas(*s.ugyfelnev, 7, QStringLiteral("Vevő Bt")); },
       {huf, eur, bevetel}},
      {"csak EUR",
       [](TMozgaslistaSzuresForm& s) {
         s.show();
         QCoreApplication::processEvents();
         // Sets every entry, not only the EUR one, so a currency that was ticked before is cleared
         // as well.
         for (TSzuresCsopRecord& r : s.Devizanemek)
           r.Kijelolve = r.Ertek == QLatin1String("EUR");
         s.hide();
       },
       {eur}},
  };
  for (const Eset& e : esetek) {
    // A new filter and window for each case, so no condition carries over from the one before.
    Lista l = lista(e.szures);
    EXPECT_EQ(azonositok(), e.sorok) << e.nev;
  }
}

// Value totals leave corrections out and sign the rows by kind; two units
// drop the quantities, two currencies the document-currency amounts; the
// footer rate is the base net over the net.
TEST_F(MozgaslistaTeszt, OsszesitokElojelei) {
  const int p = termek(QStringLiteral("P"));
  sor(QStringLiteral("+"), fej(QStringLiteral("bevetbizonylat")), p, 1, 10, 100);
  sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-1")), p, 2, -2, 50);
  const int gy = fej(QStringLiteral("gyartasbizonylat"));
  // The same kind once with a positive and once with a negative change, because the sign of the
  // value follows the direction within the kind.
  sor(QStringLiteral("G"), gy, p, 3, 1, 30);
  sor(QStringLiteral("G"), gy, p, 3, -2, 10);
  const int sz = fej(QStringLiteral("gyartasbizonylat"));
  sor(QStringLiteral("Y"), sz, p, 3, -1, 40);
  sor(QStringLiteral("Y"), sz, p, 3, 1, 5);
  const int w = atadas(1, 2);
  sor(QStringLiteral("W"), w, p, 4, -1, 7);
  sor(QStringLiteral("W"), w, p, 4, 1, 7, {{"raktarid", 2}});
  sor(QStringLiteral("L"), fej(QStringLiteral("leltar")), p, 5, 3, 999);
  {
    Lista l = lista();
    const TMozgasOsszesenek& o = l.ablak->Osszesen();
    // Receipts count as minus and sales as plus. For G a positive change gives -30 and a negative
    // one +10; for Y a negative change gives -40 and a positive one +5. The transfer's 7 and -7
    // cancel, and the stocktaking row's 999 is left out: -105 in all.
    EXPECT_DOUBLE_EQ(o.NettoBase, -100 + 50 - 30 + 10 - 40 + 5 + 7 - 7);
    EXPECT_DOUBLE_EQ(o.Netto, o.NettoBase);
    EXPECT_EQ(o.Devizanem, QStringLiteral("HUF"));
    EXPECT_EQ(o.Mee, QStringLiteral("db"));
    // The stocktaking row's 3 pieces do count here, although its value does not. The transfer's -1
    // and +1 cancel, so the sum is 10.
    EXPECT_DOUBLE_EQ(o.Keszletvaltozas, 10 - 2 + 1 - 2 - 1 + 1 + 3);
    EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("NETTO"))), QStringLiteral("-105,00 HUF"));
    EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("ARFOLYAM"))), QStringLiteral("1,0000"));
  }
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  // A row with both a second unit and a second currency: 2 EUR at 400 is 800 in the home currency.
  sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-2"), {{"devizanem", "EUR"}, {"arfolyam", 400}}), p, 6, -1, 2,
      {{"mee", "kg"}});
  Lista l = lista();
  const TMozgasOsszesenek& o = l.ablak->Osszesen();
  EXPECT_TRUE(o.Mee.isEmpty());
  EXPECT_TRUE(o.Devizanem.isEmpty());
  EXPECT_DOUBLE_EQ(o.NettoBase, -105 + 800);
  // Pieces and kilograms, or HUF and EUR, have no common sum, so these footers must be empty
  // rather than show a number; the home-currency total below is still valid.
  for (const char* ures : {"MENNYISEG", "KESZLETVALTOZAS", "MEE", "NETTO", "ARFOLYAM"})
    EXPECT_TRUE(l.ablak->Lablec(QString::fromLatin1(ures)).isEmpty()) << ures;
  EXPECT_EQ(egyszeru(l.ablak->Lablec(QStringLiteral("NETTOBASE"))), QStringLiteral("695,00 HUF"));
}

// The spreadsheet keeps a discount as a fraction under a per-cent format;
// the print of home-currency rows has no per-currency summary and no
// home-currency tick, that of foreign rows both.
TEST_F(MozgaslistaTeszt, TablazatEsNyomtatas) {
  const int p = termek(QStringLiteral("P"));
  sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-1")), p, 2, -2, 50, {{"kedvezmeny", 12.5}});
  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("mozgas.xlsx"));
  // Answers the print dialog, prints and returns the page texts. The script refers to the
  // arguments, so it relies on the dialog running within trigger(); the next call replaces it.
  const auto nyomtat = [this](TMozgaslistaForm& l, bool alapvalutaLathato) {
    Ui().ablakok[QStringLiteral("TMozgaslistanyomtForm")] = [&](QDialog* d) {
      auto& ablak = static_cast<TMozgaslistanyomtForm&>(*d);
      ablak.show();
      EXPECT_EQ(ablak.CBAlapvalutaKell->isVisible(), alapvalutaLathato);
      ablak.RendbenActExecute();
      return d->result();
    };
    l.NyomtatasAct->trigger();
    return egyszeru(oldalak());
  };
  {
    Lista l = lista();
    Ui().torles();
    // Both answers must be queued before the export starts, as it takes them while it runs: the
    // file name first, then No to the question after it.
    Ui().fajlValaszok.push_back(fajl);
    Ui().valaszok.push_back(QMessageBox::No);
    l.ablak->ExcelAct->trigger();
    // Finds the discount column by its heading in row 1 and reads the first data row, so moving
    // columns does no harm. It prints the raw value and the number format, which tell 0.125 shown
    // as a per cent from a plain 12.5.
    const QString script = QStringLiteral(
        "import json, sys, openpyxl\n"
        "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
        "k = [c.column for c in ws[1] if c.value == 'Kedv.'][0]\n"
        "c = ws.cell(row=2, column=k)\n"
        "print(json.dumps([c.value, c.number_format]))\n");
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QJsonArray kedvezmeny = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    // If the script fails and prints nothing, the array is empty and the value reads as 0, so the
    // check fails instead of passing unnoticed.
    EXPECT_DOUBLE_EQ(kedvezmeny.at(0).toDouble(), 0.125);
    EXPECT_TRUE(kedvezmeny.at(1).toString().contains(QLatin1Char('%')));
    const QString lap = nyomtat(*l.ablak, false);
    EXPECT_TRUE(lap.contains(QStringLiteral("Végösszesen (HUF): 50,00 / 13,50 / 63,50"))) << lap.toStdString();
    EXPECT_TRUE(lap.contains(QStringLiteral("Összesen: -2,00 db"))) << lap.toStdString();
    // The grand total reads "(HUF): 50,00", with a bracket before the colon, so this text could
    // only come from a per-currency summary.
    EXPECT_FALSE(lap.contains(QStringLiteral("HUF: 50,00")));
  }
  Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                     "values ('EUR', 2, 2, 2)"));
  // 2 EUR net carries 0.54 tax and makes 2.54 gross, the figures expected in the EUR line below.
  sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-2"), {{"devizanem", "EUR"}, {"arfolyam", 400}}), p, 3, -1, 2);
  Lista l = lista();
  const QString lap = nyomtat(*l.ablak, true);
  for (const char* szoveg : {"Összesen:", "EUR: 2,00 / 0,54 / 2,54", "HUF: 50,00 / 13,50 / 63,50", "árfolyam=400"})
    EXPECT_TRUE(lap.contains(QString::fromUtf8(szoveg))) << szoveg << "\n" << lap.toStdString();
}

// An invoice row opens the invoice register on its exact number; a user of
// exactly one warehouse may not open a transfer; a register not yet
// installed is coming soon. The item list of one kind lists that kind.
TEST_F(MozgaslistaTeszt, BizonylatMegnyitasaEsTetellista) {
  const int p = termek(QStringLiteral("P"));
  sor(QStringLiteral("S"), szamla(QStringLiteral("SZ-9")), p, 1, -1, 10);
  const int w = atadas(1, 2);
  sor(QStringLiteral("W"), w, p, 2, -1, 0);
  const int z = fej(QStringLiteral("szallitolevel"), {{"bizonylatszam", "Z-1"}});
  const int zSor = sor(QStringLiteral("Z"), z, p, 3, -1, 10);
  Lista l = lista();
  // Makes the first row of the given kind current and triggers the opening command on it. The old
  // messages are cleared first, so the checks see only what this opening said.
  const auto megnyitas = [&l](const QString& tipus) {
    Ui().uzenetek.clear();
    for (int i = 0; i < l.ablak->SorDarab(); ++i) {
      l.ablak->wwDBGrid1->setCurrentIndex(l.ablak->wwDBGrid1->model()->index(i, 0));
      if (l.ablak->AktualisErtek(QStringLiteral("fejtipus")).toString() == tipus)
        break;
    }
    l.ablak->BizonylatMegtekintesAct->trigger();
  };
  QString megnyitott;
  Ui().ablakok[QStringLiteral("TSzamlanyilvForm")] = [&megnyitott](QDialog* d) {
    const auto& nyilv = static_cast<TSzamlanyilvForm&>(*d);
    megnyitott = nyilv.SzuroAdatok.Szamlaszam + QString::number(nyilv.SzuroAdatok.SzamlaszamSzurMod);
    return int(QDialog::Rejected);
  };
  megnyitas(QStringLiteral("S"));
  // The final 1 is the search mode appended to the number SZ-9, not part of the invoice number.
  EXPECT_EQ(megnyitott, QStringLiteral("SZ-91"));
  megnyitas(QStringLiteral("Z"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hamarosan")});
  Foablak().FelhasznaloID = 2;
  // The list was loaded before the restriction, so the transfer row is still in the grid and the
  // refusal has to come from the opening command.
  RaktarKorlat(QStringLiteral("1"));
  megnyitas(QStringLiteral("W"));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!")});
  // The restriction and the user are put back before the next list, which must be limited by its
  // kind alone.
  RaktarKorlat(QString());
  Foablak().FelhasznaloID = 1;

  // A list open behind refuses another; closed, the menu's item list opens.
  l.ablak.reset();
  // Released after the window, which was given a pointer to it.
  l.szuro.reset();
  Ui().ablakok[QStringLiteral("TMozgaslistaForm")] = [&](QDialog* d) {
    auto& tetelek = static_cast<TMozgaslistaForm&>(*d);
    tetelek.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(tetelek.SzuresForm->combokeszletkezeles->currentIndex(), 2);
    // The company has S, W and Z rows, so a single id shows that the menu's list is narrowed to
    // the kind asked for.
    EXPECT_EQ(azonositok(), QList<int>{zSor});
    return int(QDialog::Rejected);
  };
  KeszletMozgasokListaMeghiv(QStringLiteral("Z"));
}
