// The turnover lists over a small company: partners under two names, a
// foreign-currency invoice, a receipt sale and a parked draft; header or
// line sums by the conditions, the currency rule, the totals, the refresh
// and filter off, the drill-down with its copies, the print and the sheet,
// and the order and incoming-invoice sources.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "common/beallitasok.h"
#include "common/listanyomtkeret.h"
#include "invoices/szamlanyilv.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/report/riportoldal.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlaszures.h"
#include "reports/partnertoplista.h"
#include "reports/termektoplista.h"
#include "reports/toplistanyomt.h"
#include "tests/common/cegteszt.h"
#include "tests/common/teruletibeallitas.h"

namespace {

// Formatted amounts may contain no-break and narrow no-break spaces. Both become plain blanks, so
// the expected texts can be typed as "4 000 HUF". The text is taken by value because replace
// changes it in place.
QString egyszeru(QString s) {
  return s.replace(QChar(0x00a0), QLatin1Char(' ')).replace(QChar(0x202f), QLatin1Char(' '));
}

// The day n of March in the given year. An empty QTime with a valid date means midnight.
QDateTime nap(int ev, int n) { return QDateTime(QDate(ev, 3, n), QTime()); }

}  // namespace

// The sums in the tests rest on the rows made in SetUp, and many of them are exact totals. A
// changed amount, currency, warehouse or document kind there moves expected values in several
// tests at once.
class ToplistaTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites({QStringLiteral("termek"), QStringLiteral("biztetel"), QStringLiteral("szamla"), QStringLiteral("ugyfel"),
            QStringLiteral("megrendeles"), QStringLiteral("megrendelestetel"), QStringLiteral("bejovoszamla"),
            QStringLiteral("bejovoszamlatetel")});
    Foablak().FelhasznaloID = 1;
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FoDevizaVegTizedes = 0;
    Foablak().MennyisegTizedes = 2;
    // The currency row with id 1 is turned into the home currency without decimals, and EUR is
    // added with two. The difference shows in the texts: "4 000 HUF" against "10,00 EUR".
    Sql(MainConnection, QStringLiteral("update devizanem set megnevezes='HUF', tizedesveg=0 where id=1"));
    Sql(MainConnection, QStringLiteral("insert into devizanem (megnevezes, tizedesear, tizedesresz, tizedesveg) "
                                       "values ('EUR', 2, 2, 2)"));
    // Printing must not depend on a printer being installed on the machine that runs the tests.
    NyomtatoTelepitve() = [] { return true; };
    // Takes the place of the preview window: it generates the report and keeps the texts of its
    // pages in lapok. It holds this, so TearDown has to remove it before the fixture goes away.
    RiportElonezet() = [this](Riport& riport, int) {
      // Without the clearing, texts of an earlier print would satisfy or break the checks on the
      // next one.
      lapok.clear();
      for (const RiportOldal& o : riport.Generalas().oldalak)
        lapok << o.Szovegek();
      return false;
    };
    // Two products with different units, so that a list holding both has no common unit. The
    // second has no product code.
    p = termek(QStringLiteral("Páros"), QStringLiteral("db"), QStringLiteral("P-1"));
    q = termek(QStringLiteral("Kilós"), QStringLiteral("kg"), QString());
    // Partner 7 under two names, a foreign partner, a receipt sale without
    // partner and a parked draft that never counts.
    const int a = szamla(7, QStringLiteral("Vevő Bt"), 1000, 270, {{"kiegyenlitve", 270}});
    // The lines add up to the header's net, 600 + 400 = 1000. Header sums and unfiltered line sums
    // therefore agree, and a test can tell them apart just by Fejosszeg and the hidden balance.
    sor(a, p, 2, 600);
    sor(a, q, 1, 400);
    szamlaB = szamla(7, QStringLiteral("Vevő Kft"), 500, 135);
    sor(szamlaB, p, 1, 500);
    // At the rate of 400 the net of 10 EUR counts as 4 000 HUF, which puts the smallest number at
    // the top of the list.
    const int c = szamla(8, QStringLiteral("Külföldi GmbH"), 10, 2.7, {{"devizanem", "EUR"}, {"arfolyam", 400}});
    // The one line outside warehouse 1, the default of sor.
    sor(c, p, 1, 10, {{"raktarid", 2}});
    const int n = szamla(0, QStringLiteral("Készpénzes vevő"), 100, 27, {{"tipusinfo", "N"}});
    sor(n, q, 3, 100);
    // The draft has the largest home-currency amount, on a partner that is listed anyway. If it
    // were counted, it would show at once in the order and in the totals.
    const int f = szamla(7, QStringLiteral("Vevő Bt"), 9999, 0, {{"tipusinfo", "F"}});
    sor(f, p, 9, 9999);
  }
  void TearDown() override {
    // The hooks are global and hold references to the fixture and to locals of the test that set
    // them. They are emptied here so that no later test calls into objects that are gone.
    RiportElonezet() = {};
    SzurtNyilvantartasok() = {};
    CegTeszt::TearDown();
  }

  int termek(const QString& nev, const QString& mee, const QString& kod) {
    Sor(QStringLiteral("termek"), {{"megnevezes", nev}, {"mee", mee}, {"termekkod", kod}});
    // The id of the row just stored, as the largest one; this holds because ids grow and nothing
    // else writes meanwhile.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termek"));
  }
  int szamla(int ugyfel, const QString& nev, double netto, double afa, QVariantMap tovabbi = {}) {
    // Defaults are filled in just for the fields that tovabbi does not have, so a caller's value
    // wins. The gross and the payable amount are computed from netto and afa, not from values
    // given in tovabbi. The serial number advances on each call, even when the caller brings its
    // own.
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"ugyfelid", ugyfel}, {"ugyfelnev", nev}, {"netto", netto}, {"afa", afa}, {"brutto", netto + afa},
             {"fizetendo", netto + afa}, {"devizanem", "HUF"}, {"arfolyam", 1}, {"tipusinfo", "G"},
             {"kelt", nap(2026, 2)}, {"szamlaszam", QStringLiteral("SZ-%1").arg(++szamlaSzam)}})
      if (!tovabbi.contains(QString::fromLatin1(k)))
        tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("szamla"), tovabbi);
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }
  void sor(int szamlaId, int termekId, double mennyiseg, double netto, QVariantMap tovabbi = {}) {
    // The same rule as in szamla: given fields win over the defaults. The tax is taken as 27% of
    // the net. The "S" in fejtipus goes with fejid, which here is the id of an invoice.
    for (const auto& [k, v] : std::initializer_list<std::pair<const char*, QVariant>>{
             {"fejtipus", "S"}, {"fejid", szamlaId}, {"termekid", termekId}, {"termeknev", "x"}, {"mee", "db"},
             {"mennyiseg", mennyiseg}, {"netto", netto}, {"afa", netto * 0.27}, {"brutto", netto * 1.27},
             {"raktarid", 1}, {"afakod", 1}})
      if (!tovabbi.contains(QString::fromLatin1(k)))
        tovabbi.insert(QString::fromLatin1(k), v);
    Sor(QStringLiteral("biztetel"), tovabbi);
  }

  // Opens a list as a user would have it after setting a filter. beallitas runs between the
  // constructor and show, so its conditions are there for the first loading and no refresh is
  // needed.
  template <typename Lista>
  std::unique_ptr<Lista> lista(const QString& forras = kForrasSzamla,
                               const std::function<void(Lista&)>& beallitas = {}) {
    auto l = std::make_unique<Lista>(forras);
    if (beallitas)
      beallitas(*l);
    l->show();
    // Runs what show has left in the event queue before the test reads rows or visibility.
    QCoreApplication::processEvents();
    return l;
  }
  // "id|name|net" of every row, in the list's order.
  static QStringList sorok(const TToplistaKeret& l, const QString& kulcs, const QString& nev) {
    QStringList s;
    const QAbstractItemModel* m = l.wwDBGrid1->model();
    // Finds a column by the field name kept in the header's user role, since the visible captions
    // can change with the source. The comparison is exact, which is why callers write these names
    // in capitals.
    const auto oszlop = [&](const QString& mezo) {
      for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == mezo)
          return i;
      // A column that is not there gives an invalid index, whose data is an empty text. The test
      // then fails on the comparison instead of crashing.
      return -1;
    };
    for (int r = 0; r < m->rowCount(); ++r)
      s << QStringLiteral("%1|%2|%3")
               .arg(m->index(r, oszlop(kulcs)).data().toString(), m->index(r, oszlop(nev)).data().toString(),
                    egyszeru(m->index(r, oszlop(QStringLiteral("NETTO"))).data().toString()));
    return s;
  }
  // Makes the first row with the given value current and leaves it so, because the actions under
  // test work on the current row. With partner 7, which has two rows, a search by id would stop at
  // the upper one; the tests look for the name there.
  static void sorra(TToplistaKeret& l, const QString& mezo, const QVariant& ertek) {
    for (int r = 0; r < l.SorDarab(); ++r) {
      l.wwDBGrid1->setCurrentIndex(l.wwDBGrid1->model()->index(r, 0));
      if (l.AktualisErtek(mezo) == ertek)
        return;
    }
    // Reports the failure but does not stop the test; the last row stays current then.
    ADD_FAILURE() << "no row " << ertek.toString().toStdString();
  }
  static bool oszlopLathato(const TToplistaKeret& l, const QString& mezo) {
    const QAbstractItemModel* m = l.wwDBGrid1->model();
    for (int i = 0; i < m->columnCount(); ++i)
      if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == mezo)
        return !l.wwDBGrid1->isColumnHidden(i);
    // A column the list does not have counts as not visible.
    return false;
  }

  // szamlaB is the id of the invoice of "Vevő Kft", the second name of partner 7. szamlaSzam runs
  // on through the test, so invoice numbers do not repeat.
  int p = 0, q = 0, szamlaB = 0, szamlaSzam = 0;
  QStringList lapok;
  // Expected texts such as "10,00" and "4 000" need Hungarian number formats whatever the machine
  // uses. As a member it is in force before SetUp runs.
  TeruletiBeallitas magyar{Magyar()};
};

// Sales per partner and name, the foreign invoice at its own rate, the
// receipt sale without partner, never the draft; largest net first, with
// the balance from the headers and the totals in the footer.
TEST_F(ToplistaTeszt, PartnerekFejosszeggel) {
  auto l = lista<TPartnertoplistaForm>();
  // The two names of partner 7 are two rows although the id is the same, so the grouping is by id
  // and name together.
  EXPECT_EQ(sorok(*l, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
            (QStringList{QStringLiteral("8|Külföldi GmbH|4 000 HUF"), QStringLiteral("7|Vevő Bt|1 000 HUF"),
                         QStringLiteral("7|Vevő Kft|500 HUF"), QStringLiteral("0|Készpénzes vevő|100 HUF")}));
  EXPECT_TRUE(l->Fejosszeg);
  EXPECT_TRUE(oszlopLathato(*l, QStringLiteral("KINTLEVOSEG")));
  // 4 000 + 1 000 + 500 + 100; the draft's 9 999 is missing from it.
  EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("NETTO"))), QStringLiteral("5 600 HUF"));
  // 1270-270, 635, 12.70*400, 127
  EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("KINTLEVOSEG"))), QStringLiteral("6 842 HUF"));
  // The number in the caption counts rows, not different partners: the four rows have three ids.
  EXPECT_EQ(l->AblakFejFelirat->text(), QStringLiteral("Partnerforgalom kimutatás eladások alapján (4 partner)"));
  EXPECT_TRUE(l->CBAtszamolasTilt->isHidden());
  EXPECT_FALSE(l->szurtlistajelzo->isVisible());
}

// The no-conversion box: shown only for exactly one foreign currency; ticked,
// the amounts stay in it with its total decimals; hidden, it has no effect
// and its state is not kept.
TEST_F(ToplistaTeszt, DevizaAtszamolas) {
  // kijelolt holds the ticked currencies, tiltas the state of the box before opening, lathato
  // whether the box is shown, and netto the footer's total.
  struct Eset {
    QStringList kijelolt;
    bool tiltas;
    bool lathato;
    const char* netto;
  };
  // In the last two cases the box is ticked but hidden, and the amounts are still converted. HUF
  // alone gives 1 000 + 500 + 100, both currencies add the 4 000 of the foreign invoice.
  const Eset esetek[] = {{{QStringLiteral("EUR")}, false, true, "4 000 HUF"},
                         {{QStringLiteral("EUR")}, true, true, "10,00 EUR"},
                         {{QStringLiteral("HUF")}, true, false, "1 600 HUF"},
                         {{QStringLiteral("HUF"), QStringLiteral("EUR")}, true, false, "5 600 HUF"}};
  for (const Eset& e : esetek) {
    // The stored value is first set to "-", which is neither of the two states the list writes. If
    // it is still there after closing, nothing was saved.
    RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Partnertoplista atszamolas tilt"), QStringLiteral("-"));
    auto l = lista<TPartnertoplistaForm>(kForrasSzamla, [&e](TPartnertoplistaForm& a) {
      // Both currencies are offered in each case and just the tick differs, as in the filter
      // dialog.
      for (const QString& d : {QStringLiteral("HUF"), QStringLiteral("EUR")})
        a.SzamlaListak.Devizanemek << TSzuresCsopRecord{d, d, e.kijelolt.contains(d)};
      a.CBAtszamolasTilt->setChecked(e.tiltas);
    });
    // Asks for the box's own hidden flag, which does not depend on whether the window around it is
    // on the screen.
    EXPECT_EQ(!l->CBAtszamolasTilt->isHidden(), e.lathato) << e.netto;
    EXPECT_EQ(egyszeru(l->Lablec(QStringLiteral("NETTO"))), QString::fromUtf8(e.netto));
    if (e.tiltas && e.lathato) {
      // Comes from the EUR row of the currency table; the home currency is set to 0 decimals.
      EXPECT_EQ(l->OsszegTizedes, 2);
      EXPECT_EQ(sorok(*l, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
                QStringList{QStringLiteral("8|Külföldi GmbH|10,00 EUR")});
    }
    // The state of the box is expected in the registry after the window is closed, so this must
    // come before the reading below.
    l->reject();
    // A shown box stores "1" or "0"; a hidden one leaves the "-" alone, although it was ticked.
    EXPECT_EQ(RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Partnertoplista atszamolas tilt"), QString()),
              e.lathato ? QString(e.tiltas ? QStringLiteral("1") : QStringLiteral("0")) : QStringLiteral("-"));
  }
}

// Any line condition, and always for a user of some warehouses, sums the
// lines and hides the balance; a bound that is no number gets the warning
// and adds nothing.
TEST_F(ToplistaTeszt, TetelFeltetelekSoraitOsszegzi) {
  // beallitas sets up one condition before the list loads, and may also change the user. fejosszeg
  // is the expected source of the sums, true for headers.
  struct Eset {
    const char* nev;
    std::function<void(TPartnertoplistaForm&)> beallitas;
    bool fejosszeg;
    QString vevoBt;  // the net of "Vevő Bt"
    QStringList uzenetek;
  };
  // The product condition leaves 600 of the 1 000, the line of the first product. The tax rate and
  // the warehouse limit both cover the two lines, so the net stays 1 000 and the change to line
  // sums shows in Fejosszeg and the balance column. The bound "sok" is dropped with a warning, so
  // the headers are summed as without a filter.
  const Eset esetek[] = {
      {"termék", [this](TPartnertoplistaForm& a) { a.SzamlaSzuro.Tetel.TermekID = p; a.SzamlaSzuro.Tetel.TermekNevSzurMod = 3; },
       false, QStringLiteral("600 HUF"), {}},
      {"áfakulcs", [](TPartnertoplistaForm& a) { a.SzamlaListak.Afakulcsok = {{QStringLiteral("1"), QStringLiteral("27%"), true}}; },
       false, QStringLiteral("1 000 HUF"), {}},
      {"raktárjog",
       [this](TPartnertoplistaForm&) {
         // The limit is tied to a user other than the one set in SetUp, so both are changed
         // together, and both are put back at the end of the loop.
         Foablak().FelhasznaloID = 2;
         RaktarKorlat(QStringLiteral("1"));
       },
       false,
       QStringLiteral("1 000 HUF"), {}},
      {"nem szám", [](TPartnertoplistaForm& a) { a.SzamlaSzuro.Tetel.NettoTol = QStringLiteral("sok"); }, true,
       QStringLiteral("1 000 HUF"),
       {QStringLiteral("A(z) \"a tétel nettó összege\" szerinti szűrés nem lehetséges, mert a megadott érték nem szám: "
                       "\"sok\"!")}},
  };
  for (const Eset& e : esetek) {
    // Messages pile up over the cases; without this the comparison below would also see those of
    // earlier ones.
    Ui().torles();
    auto l = lista<TPartnertoplistaForm>(kForrasSzamla, e.beallitas);
    EXPECT_EQ(l->Fejosszeg, e.fejosszeg) << e.nev;
    EXPECT_EQ(oszlopLathato(*l, QStringLiteral("KINTLEVOSEG")), e.fejosszeg) << e.nev;
    // Asks whether the mark would show within its window. A warehouse limit switches it on too,
    // though the user has set no condition, and the rejected bound leaves it off.
    EXPECT_EQ(l->szurtlistajelzo->isVisibleTo(l.get()), !e.fejosszeg) << e.nev;
    EXPECT_TRUE(sorok(*l, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV"))
                    .contains(QStringLiteral("7|Vevő Bt|") + e.vevoBt))
        << e.nev;
    // An exact comparison: the three valid cases must give no message at all.
    EXPECT_EQ(Ui().szovegek(), e.uzenetek) << e.nev;
    // The next case has to start as an unlimited user. Otherwise the last one, which expects
    // header sums, would get line sums from the warehouse limit left behind.
    RaktarKorlat(QString());
    Foablak().FelhasznaloID = 1;
  }
}

// F5 keeps the partner while it is listed; filter off drops the period too.
TEST_F(ToplistaTeszt, FrissitesEsSzuresKikapcsolasa) {
  // Lies outside the period set below but would lead the list, so its absence and its later return
  // are both easy to see.
  szamla(9, QStringLiteral("Régi Kft"), 50000, 0, {{"kelt", nap(2020, 1)}});
  auto l = lista<TPartnertoplistaForm>(kForrasSzamla, [](TPartnertoplistaForm& a) {
    a.SzamlaSzuro.KeltTol = QDate(2026, 1, 1);
    a.SzamlaSzuro.KeltIg = QDate(2026, 12, 31);
  });
  sorra(*l, QStringLiteral("ugyfelnev"), QStringLiteral("Vevő Kft"));
  // Lifts "Vevő Kft" from 500 to 9 500, above the 4 000 of the foreign partner. Its row moves from
  // third to first place, so the check on row 0 proves that the partner is followed, not the row
  // number.
  szamla(7, QStringLiteral("Vevő Kft"), 9000, 0);
  l->FrissitAct->trigger();
  EXPECT_EQ(l->AktualisErtek(QStringLiteral("ugyfelnev")).toString(), QStringLiteral("Vevő Kft"));
  EXPECT_EQ(l->wwDBGrid1->currentIndex().row(), 0);
  // The refresh keeps the period: the invoice of 2020 is still left out.
  EXPECT_EQ(l->SorDarab(), 4);
  l->SzuresKiAct->trigger();
  EXPECT_EQ(l->SorDarab(), 5);
  // After the filter is switched off the current row is the new first one, the 50 000 that the
  // period had hidden.
  EXPECT_EQ(l->AktualisErtek(QStringLiteral("ugyfelnev")).toString(), QStringLiteral("Régi Kft"));
  EXPECT_FALSE(l->SzamlaSzuro.KeltTol.isValid());
}

// Each partner row opens only its own invoices (id and exact name) over a
// copy of the list's filter; a row without partner goes to the receipt
// sales, which are not there while receipt sales are switched off.
TEST_F(ToplistaTeszt, BizonylatokAttekintese) {
  auto l = lista<TPartnertoplistaForm>();
  QList<int> szamlak;
  TSzamlaSzuroAdatok atadott;
  // Stands in for the modal register. It keeps the filter the window was given, lets it load, and
  // collects the invoices it would show.
  Ui().ablakok[QStringLiteral("TSzamlanyilvForm")] = [&](QDialog* d) {
    auto& nyilv = static_cast<TSzamlanyilvForm&>(*d);
    // Copied before show, so it is what the list handed over and not what the register makes of it
    // while loading.
    atadott = nyilv.SzuroAdatok;
    nyilv.show();
    QCoreApplication::processEvents();
    Lekerdezes q(MainConnection);
    // Read while the register is still open, after its loading has run; the order by id keeps the
    // comparison independent of the window's sorting.
    q.Open(QStringLiteral("select id from tempszamlak order by id"));
    for (; !q.Eof(); q.Next())
      szamlak << q.AsInteger(QStringLiteral("id"));
    return int(QDialog::Rejected);
  };
  sorra(*l, QStringLiteral("ugyfelnev"), QStringLiteral("Vevő Kft"));
  l->SzamlakAttekintesAct->trigger();
  // Partner 7 has another invoice under "Vevő Bt". That it is missing proves that the name narrows
  // the register as well as the id.
  EXPECT_EQ(szamlak, QList<int>{szamlaB});
  EXPECT_TRUE(atadott.PartnerRogzitett);
  EXPECT_EQ(atadott.PartnerNevSzurMod, 3);
  // The row's partner was written into a copy. Had it gone into the list's own filter, the next
  // refresh would show this partner alone.
  EXPECT_TRUE(l->SzamlaSzuro.PartnerNev.isEmpty());
  EXPECT_FALSE(l->SzamlaSzuro.PartnerRogzitett);

  // The id 0 marks sales without a partner, here the receipt sale.
  sorra(*l, QStringLiteral("ugyfelid"), 0);
  Ui().torles();
  l->SzamlakAttekintesAct->trigger();
  // As long as no receipt register is hooked in, the command answers with a message and opens
  // nothing.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Hamarosan")});
  TNyugtaSzuroAtadas nyugtak;
  // With the hook set, the same command on the same row hands over a filter by exact name, since
  // there is no id to go by.
  SzurtNyilvantartasok().Nyugtak = [&nyugtak](const TNyugtaSzuroAtadas& a) { nyugtak = a; };
  l->SzamlakAttekintesAct->trigger();
  EXPECT_EQ(nyugtak.Szuro.PartnerNev, QStringLiteral("Készpénzes vevő"));
  EXPECT_EQ(nyugtak.Szuro.PartnerNevSzurMod, 3);
  Ui().torles();
  l->AdatlapAct->trigger();
  // The data sheet needs a partner id, so for the row with 0 there is a message.
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("Ennek a partnernek nincs adatlapja!")});

  // The setting is changed before another list is opened; the one opened above is not used again.
  BeallitasIr(QStringLiteral("Blokknyomtatós értékesítés"), QStringLiteral("0"));
  auto kikapcsolt = lista<TPartnertoplistaForm>();
  sorra(*kikapcsolt, QStringLiteral("ugyfelid"), 0);
  // The hook is still installed and nyugtak still holds the earlier call. It is emptied so that an
  // empty name below proves that no call came.
  nyugtak = {};
  Ui().torles();
  kikapcsolt->SzamlakAttekintesAct->trigger();
  EXPECT_TRUE(nyugtak.Szuro.PartnerNev.isEmpty());
  // Nothing at all may happen: neither the register nor the "Hamarosan" message of a missing hook.
  EXPECT_TRUE(Ui().szovegek().isEmpty());
  EXPECT_FALSE(kikapcsolt->NyugtakAttekintesAct->isVisible());
}

// Products with their quantities, the receipt sale included; mixed units
// give no quantity total, one unit gives it. The sheet has a sum under every
// amount column; the print moves the amounts without the balance.
TEST_F(ToplistaTeszt, TetelekNyomtatasEsTablazat) {
  auto l = lista<TTermektoplistaForm>();
  // The first product sums 600 + 500 + 10 * 400 over three invoices, the second 400 from an
  // invoice and 100 from the receipt sale.
  EXPECT_EQ(sorok(*l, QStringLiteral("TERMEKID"), QStringLiteral("MEGNEVEZES")),
            (QStringList{QStringLiteral("%1|Páros|5 100 HUF").arg(p), QStringLiteral("%1|Kilós|500 HUF").arg(q)}));
  // One product is in "db" and the other in "kg", so adding their quantities would mean nothing
  // and the footer stays empty.
  EXPECT_TRUE(l->KozosMee.isEmpty());
  EXPECT_TRUE(l->Lablec(QStringLiteral("MENNYISEG")).isEmpty());

  QTemporaryDir dir;
  const QString fajl = dir.filePath(QStringLiteral("tetelek.xlsx"));
  // The answers are queued before the action is triggered, since the export asks for them while it
  // runs: first the file name, then a No to its question.
  Ui().fajlValaszok.push_back(fajl);
  Ui().valaszok.push_back(QMessageBox::No);
  l->ExcelAct->trigger();
  // Reads the workbook back with an independent library and prints one JSON array: the sheet
  // names, the captions in row 1, the sums in row 4 and the number format of G2. With two products
  // in rows 2 and 3, the sums stand in row 4. The library gives formulas as text by default, which
  // is what the checks compare.
  const QString script = QStringLiteral(
      "import json, sys, openpyxl\n"
      "wb = openpyxl.load_workbook(sys.argv[1])\n"
      "ws = wb.active\n"
      "print(json.dumps([wb.sheetnames, [c.value for c in ws[1]], [c.value for c in ws[4]],"
      " ws.cell(row=2, column=7).number_format]))\n");
  QProcess py;
  py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, fajl});
  // Stops the test if the script did not finish, because the checks below would then report errors
  // in an output that does not exist.
  ASSERT_TRUE(py.waitForFinished(60000));
  const QJsonArray lap = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
  EXPECT_EQ(lap.at(0).toArray().at(0).toString(), QStringLiteral("Munka1"));
  // The array counts from 0, so index 6 is column G, the one summed below as G2:G3.
  EXPECT_EQ(lap.at(1).toArray().at(6).toString(), QStringLiteral("Nettó"));
  const QJsonArray osszeg = lap.at(2).toArray();
  // Column E gets no sum, so the formulas are placed under chosen columns and not across the whole
  // row.
  EXPECT_TRUE(osszeg.at(4).isNull());
  EXPECT_EQ(osszeg.at(6).toString(), QStringLiteral("=SUM(G2:G3)"));
  EXPECT_EQ(osszeg.at(8).toString(), QStringLiteral("=SUM(I2:I3)"));
  // No decimals, as set for the home currency's totals in SetUp.
  EXPECT_EQ(lap.at(3).toString(), QStringLiteral("#,##0 [$HUF]"));

  // Triggers the print of a list and returns its text. The handler accepts the print dialog as
  // soon as it is opened; the preview hook from SetUp then fills lapok. The dialog's name must fit
  // the list, or the handler would not be found.
  const auto nyomtat = [this](TToplistaKeret& lista, const QString& ablak) {
    Ui().ablakok[ablak] = [](QDialog* d) {
      d->show();
      static_cast<TListanyomtKeret*>(d)->RendbenActExecute();
      return d->result();
    };
    lista.NyomtatasAct->trigger();
    return egyszeru(lapok.join(QLatin1Char('|')));
  };
  QString nyomat = nyomtat(*l, QStringLiteral("TTermektoplistanyomtForm"));
  EXPECT_TRUE(nyomat.contains(QStringLiteral("Nettó (HUF)"))) << nyomat.toStdString();
  EXPECT_TRUE(nyomat.contains(QStringLiteral("5 600"))) << nyomat.toStdString();
  // 8 would be the sum of the quantities, 4 "db" and 4 "kg". It must be missing from the print as
  // it is from the footer.
  EXPECT_FALSE(nyomat.contains(QStringLiteral("8,00"))) << nyomat.toStdString();

  auto darab = lista<TTermektoplistaForm>(kForrasSzamla, [this](TTermektoplistaForm& a) {
    a.SzamlaSzuro.Tetel.TermekID = p;
    a.SzamlaSzuro.Tetel.TermekNevSzurMod = 3;
  });
  // With one product left there is one unit, and its quantities 2 + 1 + 1 may be added.
  EXPECT_EQ(darab->KozosMee, QStringLiteral("db"));
  EXPECT_EQ(egyszeru(darab->Lablec(QStringLiteral("MENNYISEG"))), QStringLiteral("4,00"));
  nyomat = nyomtat(*darab, QStringLiteral("TTermektoplistanyomtForm"));
  // The conditions of a filtered list are printed with it, so that a reader of the paper knows it
  // is not the whole turnover.
  EXPECT_TRUE(nyomat.contains(QStringLiteral("Szűrőfeltételek:"))) << nyomat.toStdString();
  EXPECT_TRUE(nyomat.contains(QStringLiteral("4,00"))) << nyomat.toStdString();

  auto partnerek = lista<TPartnertoplistaForm>();
  EXPECT_TRUE(nyomtat(*partnerek, QStringLiteral("TPartnertoplistanyomtForm")).contains(QStringLiteral("Kintlév. (HUF)")));
  // A product condition means line sums, for which there is no balance, so the column is missing
  // from the print as from the grid.
  auto tetelbol = lista<TPartnertoplistaForm>(kForrasSzamla, [this](TPartnertoplistaForm& a) {
    a.SzamlaSzuro.Tetel.TermekID = p;
    a.SzamlaSzuro.Tetel.TermekNevSzurMod = 3;
  });
  EXPECT_FALSE(nyomtat(*tetelbol, QStringLiteral("TPartnertoplistanyomtForm")).contains(QStringLiteral("Kintlév.")));
}

// Orders in the home currency only while the company keeps several and none
// is ticked; incoming lines without product by their own name and unit, the
// partner by its master name.
TEST_F(ToplistaTeszt, MegrendelesekEsBejovoSzamlak) {
  // The master name differs from the "Rendelő" on the orders, so the checks show which of the two
  // a source uses.
  Sor(QStringLiteral("ugyfel"), {{"id", 5}, {"szlanev", "Szállító Zrt"}});
  // Two orders of one partner that differ in currency. If the EUR order were counted, the row
  // would not be 300.
  for (const auto& [id, deviza, netto] : {std::tuple{1, "HUF", 300}, std::tuple{2, "EUR", 7}}) {
    Sor(QStringLiteral("megrendeles"), {{"id", id}, {"ugyfelid", 5}, {"ugyfelnev", "Rendelő"}, {"devizanem", deviza},
                                        {"kelt", nap(2026, 1)}});
    Sor(QStringLiteral("megrendelestetel"),
        {{"fejid", id}, {"termekid", p}, {"mennyiseg", 1}, {"netto", netto}, {"afa", 0}, {"brutto", netto}});
  }
  auto rendelesek = lista<TPartnertoplistaForm>(kForrasMegrendeles);
  // The name comes from the order itself. The incoming invoices further down use the master name
  // for the same partner.
  EXPECT_EQ(sorok(*rendelesek, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
            QStringList{QStringLiteral("5|Rendelő|300 HUF")});
  // The limit to the home currency is put into the list's own filter as one entry, so it is
  // visible there and not a hidden condition.
  EXPECT_EQ(rendelesek->MegrendelesListak.Devizanemek.size(), 1);
  EXPECT_FALSE(oszlopLathato(*rendelesek, QStringLiteral("KINTLEVOSEG")));

  Sor(QStringLiteral("bejovoszamla"), {{"ugyfelid", 5}, {"netto", 200}, {"brutto", 200}, {"fizetendo", 200},
                                       {"devizanem", "HUF"}, {"kelt", nap(2026, 1)}});
  const int b = SqlSzam(MainConnection, QStringLiteral("select max(id) from bejovoszamla"));
  // A line with product id 0 is listed by the name and unit it carries.
  Sor(QStringLiteral("bejovoszamlatetel"),
      {{"fejid", b}, {"termekid", 0}, {"termeknev", "Fuvar"}, {"mee", "alk"}, {"mennyiseg", 1}, {"netto", 120}});
  Sor(QStringLiteral("bejovoszamlatetel"),
      {{"fejid", b}, {"termekid", p}, {"termeknev", "Páros"}, {"mee", "db"}, {"mennyiseg", 2}, {"netto", 80}});
  auto bejovo = lista<TTermektoplistaForm>(kForrasBejovoszamla);
  EXPECT_EQ(sorok(*bejovo, QStringLiteral("TERMEKID"), QStringLiteral("MEGNEVEZES")),
            (QStringList{QStringLiteral("0|Fuvar|120 HUF"), QStringLiteral("%1|Páros|80 HUF").arg(p)}));
  sorra(*bejovo, QStringLiteral("termekid"), p);
  // The incoming line was stored without a code, so this one is taken from the product's master
  // data.
  EXPECT_EQ(bejovo->AktualisErtek(QStringLiteral("termekkod")).toString(), QStringLiteral("P-1"));
  auto szallitok = lista<TPartnertoplistaForm>(kForrasBejovoszamla);
  // The invoice was stored without a partner name; the name is found through the id. The net is
  // the header's 200, equal to the 120 + 80 of the lines.
  EXPECT_EQ(sorok(*szallitok, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
            QStringList{QStringLiteral("5|Szállító Zrt|200 HUF")});
  // For incoming invoices the balance is money the company owes, so the same column gets another
  // caption.
  EXPECT_EQ(szallitok->Felirat(QStringLiteral("KINTLEVOSEG")), QStringLiteral("Tartozás"));
}

// The incoming-invoice source as a user meets it: F4 shows the incoming
// invoices' own filter dialog over the list's filter and OK writes it back;
// Enter on a row opens their register over a copy narrowed to the row's
// partner, whose filter commands stay off; the list's filter is unchanged.
TEST_F(ToplistaTeszt, BejovoSzamlakSzuroablakkalEsNyilvantartassal) {
  // The menu commands it offers are dropped. It is called for what it hooks in besides them, which
  // F4 and Enter need below.
  BejovoSzamlanyilvTelepitese([](const QString&, std::function<void()>) {});
  for (const auto& [id, nev] : {std::pair{5, "Szállító Zrt"}, std::pair{6, "Másik Bt"}})
    Sor(QStringLiteral("ugyfel"), {{"id", id}, {"szlanev", nev}});
  // Two conditions can be told apart with these three: the number "B" leaves out C-3, and partner
  // 5 leaves out B-2.
  for (const auto& [ugyfel, szam, netto] : {std::tuple{5, "B-1", 200}, std::tuple{6, "B-2", 300}, std::tuple{5, "C-3", 50}})
    Sor(QStringLiteral("bejovoszamla"), {{"ugyfelid", ugyfel}, {"szamlaszam", szam}, {"netto", netto}, {"brutto", netto},
                                         {"fizetendo", netto}, {"devizanem", "HUF"}, {"kelt", nap(2026, 1)}});
  auto l = lista<TPartnertoplistaForm>(kForrasBejovoszamla);
  EXPECT_EQ(sorok(*l, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
            (QStringList{QStringLiteral("6|Másik Bt|300 HUF"), QStringLiteral("5|Szállító Zrt|250 HUF")}));
  // A shortcut reaches the list only in the active window, so it is activated before each key
  // press. The key goes to the grid, where the user's focus would be.
  const auto f4 = [&l] {
    QApplication::setActiveWindow(l.get());
    QTest::keyClick(l->wwDBGrid1, Qt::Key_F4);
  };
  // Plays the user: types the number and presses the dialog's own button, so the writing back runs
  // as in real use.
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [](QDialog* d) {
    auto& sz = static_cast<TBejovoszamlaSzuresForm&>(*d);
    sz.szamlaszam->Szoveg->setText(QStringLiteral("B"));
    sz.RendbenBtn->click();
    return sz.result();
  };
  f4();
  EXPECT_EQ(l->BejovoSzuro.Adatok.Szamlaszam, QStringLiteral("B"));
  // Partner 5 loses the 50 of C-3, and the list is already reloaded when the dialog has closed.
  EXPECT_EQ(sorok(*l, QStringLiteral("UGYFELID"), QStringLiteral("UGYFELNEV")),
            (QStringList{QStringLiteral("6|Másik Bt|300 HUF"), QStringLiteral("5|Szállító Zrt|200 HUF")}));
  EXPECT_TRUE(l->szurtlistajelzo->isVisible());
  // The dialog shows the list's filter again; "Mégse" keeps it.
  QString mutatott;
  // Replaces the handler above. It notes the text the dialog opens with, then clears it and
  // cancels, so a change that leaked out of a cancelled dialog would be noticed.
  Ui().ablakok[QStringLiteral("TBejovoszamlaSzuresForm")] = [&mutatott](QDialog* d) {
    auto& sz = static_cast<TBejovoszamlaSzuresForm&>(*d);
    mutatott = sz.szamlaszam->Szoveg->text();
    sz.szamlaszam->Szoveg->clear();
    return int(QDialog::Rejected);
  };
  f4();
  EXPECT_EQ(mutatott, QStringLiteral("B"));
  EXPECT_EQ(l->BejovoSzuro.Adatok.Szamlaszam, QStringLiteral("B"));

  QStringList szamlak;
  // Starts as true so that the check for false also fails when the register was never opened.
  bool szurheto = true;
  QString hivo;
  // Walks the rows of the register and notes their numbers, then whether its filter command can be
  // used and which window it names as its caller.
  Ui().ablakok[QStringLiteral("TBejovoSzamlanyilvForm")] = [&](QDialog* d) {
    auto& n = static_cast<TBejovoSzamlanyilvForm&>(*d);
    for (int r = 0; r < n.SorDarab(); ++r) {
      n.wwDBGrid1->setCurrentIndex(n.wwDBGrid1->model()->index(r, 0));
      szamlak << n.AktualisErtek(QStringLiteral("szamlaszam")).toString();
    }
    szurheto = n.SzuresAct->isEnabled();
    hivo = n.HivoAblakNev;
    return int(QDialog::Rejected);
  };
  sorra(*l, QStringLiteral("ugyfelid"), 5);
  QApplication::setActiveWindow(l.get());
  QTest::keyClick(l->wwDBGrid1, Qt::Key_Return);
  // Both conditions are at work: the filter "B" of the list and the partner of the row.
  EXPECT_EQ(szamlak, QStringList{QStringLiteral("B-1")});
  EXPECT_FALSE(szurheto);
  EXPECT_EQ(hivo, l->windowTitle());
  // Both fields still have their starting values, so the partner went into a copy; the "B" set
  // through F4 belongs to the list and stays.
  EXPECT_EQ(l->BejovoSzuro.Adatok.PartnerNevSzurMod, 0);
  EXPECT_EQ(l->BejovoSzuro.Adatok.PartnerID, 0);
}

// The sales items work; those of orders and incoming invoices only once
// their filter dialog is installed.
TEST_F(ToplistaTeszt, MenupontokTelepitese) {
  // Runs the installation and collects the command names it offers. Since it can be called
  // repeatedly, the effect of the hooks can be seen step by step.
  const auto telepitett = [] {
    QStringList nevek;
    ToplistakTelepitese([&nevek](const QString& parancs, std::function<void()>) { nevek << parancs; });
    return nevek;
  };
  // No hook is set at this point, so just the two commands over sales are offered.
  EXPECT_EQ(telepitett(), (QStringList{QStringLiteral("Szmlkalapjn2"), QStringLiteral("Szmlkalapjn1")}));
  // The filter dialog is never opened here; that the hook is not empty is enough to bring in the
  // commands of its source.
  SzurtNyilvantartasok().MegrendelesSzures = [](TMegrendelesSzuroAdatok&, TMegrendelesSzuroListak&, QWidget*) {
    return false;
  };
  // Each hooked source adds two commands, one for each kind of list: 2, then 4, then 6 after the
  // next hook.
  EXPECT_EQ(telepitett().size(), 4);
  EXPECT_TRUE(telepitett().contains(QStringLiteral("Vevimegrendelsekalapjn1")));
  SzurtNyilvantartasok().BejovoszamlaSzures = [](TBejovoszamlaSzuro&, QWidget*) { return false; };
  EXPECT_EQ(telepitett().size(), 6);
  EXPECT_TRUE(telepitett().contains(QStringLiteral("Bejvszmlkalapjn2")));
}
