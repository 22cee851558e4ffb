// Batch invoicing from customer orders, driven through the opener over a
// company with fixture orders: the window's set-up, the up-front and
// per-invoice checks, the dates, numbers and pads of the saved invoices, a
// failing save in the middle of a run, the orders' status, and the order of
// printing and reporting.
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QSqlDatabase>
#include <QToolButton>
#include <QTest>

#include "common/beallitasok.h"
#include "common/sorszamok.h"
#include "invoices/kotegeltszamlazas.h"
#include "orders/megrendelesstatusz.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "session/foablakablakok.h"
#include "tests/common/cegteszt.h"

namespace {

// Key under which megnyitas registers its window handler. The handler casts the dialog to Ablak
// without a check, so this name has to stay that of the window class.
const QString kAblak = QStringLiteral("TKotegeltSzamlazasForm");
const QString kAdoszam = QStringLiteral("12345676-2-42");
using Ablak = TKotegeltSzamlazasForm;

}  // namespace

// Fixture that drives the window through the opener. megnyitas is the base layer; futtatas and
// elozetesEllenorzes build on it for a whole run and for the checks alone. The orders made by
// rendeles reach the window through idk and through a copied table, while hooks write outside
// effects into esemenyek.
class KotegeltSzamlazasTeszt : public CegTeszt {
 protected:
  // The base set-up has to come first, since everything after it writes through MainConnection.
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FelhasznaloID = 1;
    // The literals go through fromUtf8 because "Fő utca 1." holds a letter that Latin-1 lacks. The
    // NAV user set here is the connection that the locked issue date test counts on.
    for (const auto& [kulcs, ertek] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CEG_ADOSZAM", "12345676-2-42"},
             {"CEG_IRSZ", "1111"},
             {"CEG_VAROS", "Budapest"},
             {"CEG_CIM", "Fő utca 1."},
             {"NAVONLINE-USER", "tesztfelhasznalo"},
             {"NAVONLINE-VEVOTAXCHECKINV", "0"}})
      BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek));
    // Four foreign currencies, one more than the three rate rows the window offers, so that a test
    // can go over the limit.
    for (const char* d : {"EUR", "USD", "GBP", "CHF"})
      Sor(QStringLiteral("devizanem"), {{"megnevezes", QString::fromLatin1(d)}});
    // The ids are looked up by name rather than fixed. ugyfel and rendeles put them into their
    // default rows, so both look-ups must be done before the first customer or order is made.
    atutalas = SqlSzam(MainConnection, QStringLiteral("select id from fizmod where megnevezes='átutalás'"));
    afakod = SqlSzam(MainConnection, QStringLiteral("select id from afakulcs where rovidnev='27%'"));
    // The orders' product: a save holds the lines' master rows.
    Sor(QStringLiteral("termek"), {{"id", 1}, {"megnevezes", "Csavar"}, {"mee", "db"}});
    // The hooks record calls instead of acting. They share one list with the webshop callback in
    // megnyitas, which is what lets a test compare the order of printing, reporting and notifying.
    KotegeltSzamlazasSzolgaltatasok().NavFeladas = [this] { esemenyek << QStringLiteral("feladás"); };
    FoablakAblakok().SzamlaNyomtatas = [this](const TNyomtatasAdatok& a) {
      esemenyek << QStringLiteral("nyomtatás ") + QString::number(a.BizonylatID);
      return true;
    };
  }
  // The hooks hold a pointer to this fixture object. Left in place, they would call into a
  // destroyed object when a later test runs.
  void TearDown() override {
    KotegeltSzamlazasSzolgaltatasok() = {};
    FoablakAblakok().SzamlaNyomtatas = {};
    CegTeszt::TearDown();
  }

  int ugyfel(const QString& nev, const QVariantMap& tobb = {}) {
    QVariantMap sor{{"szlanev", nev}, {"fizmodkod", atutalas}, {"email", "vevo@pelda.hu"}};
    // Values in tobb replace the defaults of the same key, for example another szamlazasimod or
    // e-mail.
    sor.insert(tobb);
    Sor(QStringLiteral("ugyfel"), sor);
    // The highest id is the row just inserted, provided that ids grow and nothing else adds
    // customers at the same time.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from ugyfel"));
  }

  // An order of one line for the customer (a new customer when 0).
  int rendeles(int id, QVariantMap mezok = {}) {
    // A customer is made only when mezok has no ugyfelid key. The name "Vevő " plus the order's id
    // is what tests later look for in szamla.ugyfelnev.
    if (!mezok.contains(QStringLiteral("ugyfelid")))
      mezok.insert(QStringLiteral("ugyfelid"), ugyfel(QStringLiteral("Vevő ") + QString::number(id)));
    // The header's sums match its single line: 2 pieces at 500 give 1000 net, 27 % of that is 270,
    // and the gross is 1270. Status F with a reservation is the starting point from which the
    // status test measures changes.
    QVariantMap sor{{"id", id},
                    {"ugyfelnev", QStringLiteral("Vevő ") + QString::number(id)},
                    {"szlaorszag", "Magyarország"},
                    {"szlairsz", "6720"},
                    {"szlavaros", "Szeged"},
                    {"szlacim", "Kárász utca 2."},
                    {"fizmodkod", atutalas},
                    {"kelt", QDateTime(QDate::currentDate(), QTime())},
                    {"netto", 1000},
                    {"afa", 270},
                    {"brutto", 1270},
                    {"fizetendo", 1270},
                    {"tizedesbeallitasok", "2200"},
                    {"devizanem", "Ft"},
                    {"statusz", "F"},
                    {"foglalas", "T"}};
    // Overrides reach the header alone. With devizanem set to EUR the line below still holds 500,
    // 1000, 270 and 1270, now read as EUR.
    for (auto it = mezok.begin(); it != mezok.end(); ++it)
      sor.insert(it.key(), it.value());
    Sor(QStringLiteral("megrendeles"), sor);
    Sor(QStringLiteral("megrendelestetel"), {{"fejid", id},
                                             {"raktarid", 1},
                                             {"termekid", 1},
                                             {"termeknev", "Csavar"},
                                             {"mee", "db"},
                                             {"mennyiseg", 2},
                                             {"egysegarnetto", 500},
                                             {"netto", 1000},
                                             {"afa", 270},
                                             {"brutto", 1270},
                                             {"afakod", afakod}});
    // The list grows in the order of creation and is handed to the window as it stands. A test
    // that deletes its orders has to clear it too, or the next opening gets ids of orders that are
    // gone.
    idk << id;
    return id;
  }

  // Another workstation's statement, committed on a connection of its own.
  void masikMunkaallomas(const QString& sql) {
    // The function returns void because ASSERT_TRUE needs that. A failed connection ends this
    // helper, not the test that called it.
    const QString nev = QStringLiteral("MasikMunkaallomas");
    {
      // The inner block and the unnamed query object make sure that nothing uses the connection
      // any more when removeDatabase is called; Qt requires this order.
      ASSERT_TRUE(KapcsolatMegnyitas(nev, CegKapcsolatAdatok()));
      Lekerdezes(nev).ExecSQL(sql);
      KapcsolatBontas(nev);
    }
    QSqlDatabase::removeDatabase(nev);
  }

  // Opens the window through the opener over the register's working table;
  // the handler works on the shown window and gives its result.
  int megnyitas(const std::function<int(Ablak&)>& kezelo) {
    // A temporary table lives as long as the session, and many tests open the window several
    // times, so the earlier copy has to go first.
    Sql(MainConnection, QStringLiteral("drop table if exists tempmegrendelesek"));
    // The copy is a snapshot. Whatever a handler changes in megrendeles afterwards is missing from
    // it, and several tests use this to give the window outdated orders.
    Sql(MainConnection, QStringLiteral("create temp table tempmegrendelesek as select * from megrendeles"));
    // The handler refers to kezelo by reference and is therefore good for this call alone; each
    // call registers its own.
    Ui().ablakok[kAblak] = [&](QDialog* d) { return kezelo(*static_cast<Ablak*>(d)); };
    TKotegeltSzamlazasNyitas nyitas;
    nyitas.RendelesIDk = idk;
    nyitas.WebshopRendelesSzamlazva = [this](const QString& lista) { esemenyek << QStringLiteral("webshop ") + lista; };
    // The real status writer is passed in, not a recorder, so the tests can read its effect from
    // the database.
    nyitas.MegrendelesekStatuszIras = &MegrendelesekStatuszIras;
    return KotegeltSzamlazasMegnyitasa(nyitas);
  }

  // A run with OK and the answers given.
  int futtatas(std::initializer_list<QMessageBox::StandardButton> valaszok,
               const std::function<void(Ablak&)>& beallitas = {}) {
    // The answers are used up in the order of the questions, and assign drops any left from an
    // earlier run. A run without trouble and without printing takes three: start, printing,
    // status.
    Ui().valaszok.assign(valaszok);
    return megnyitas([&](Ablak& a) {
      // The changes are made after the window's own set-up, so they override its defaults, and
      // before OK reads them.
      if (beallitas)
        beallitas(a);
      a.RendbenActExecute();
      return a.result();
    });
  }

  // The up-front checks on the window after the set-up.
  bool elozetesEllenorzes(const std::function<void(Ablak&)>& beallitas) {
    // The verdict leaves through this variable because the handler's return value is taken by the
    // dialog's result. It starts false, so a window that did not open counts as refused.
    bool eredmeny = false;
    megnyitas([&](Ablak& a) {
      beallitas(a);
      // The check is called directly and the window then rejected, so no run starts and the same
      // orders can be checked again.
      eredmeny = a.EllenorzesOK(0);
      a.reject();
      return a.result();
    });
    return eredmeny;
  }

  QStringList szamlaszamok() {
    QStringList l;
    Lekerdezes q(MainConnection);
    // Sorting by id gives the order of saving, so a comparison with this list checks which invoice
    // got which number, not just which numbers exist.
    for (q.Open(QStringLiteral("select szamlaszam from szamla order by id")); !q.Eof(); q.Next())
      l << q.AsString(QStringLiteral("szamlaszam"));
    return l;
  }

  // Year part of the expected invoice numbers: in 2030 the first number without a prefix would be
  // 2030/00001.
  QString ma() const { return QString::number(QDate::currentDate().year()); }


  // Id of the bank transfer payment method, the default for customers and orders.
  int atutalas = 0;
  // Id of the 27 % VAT key. Tests that switch lines to another key use it to put them back.
  int afakod = 0;
  // Ids of the current orders in the order in which the run is to take them.
  QList<int> idk;
  // Log of the hooks, such as "nyomtatás 5", "feladás" and "webshop 1,2", in the order of the
  // calls.
  QStringList esemenyek;
};

// Opens the window over lists with zero, three and four foreign currencies. A row is due for each
// foreign currency up to three; with a fourth the window explains itself and closes without
// showing any.
TEST_F(KotegeltSzamlazasTeszt, ArfolyamSorokDevizanemenkent) {
  struct Eset {
    QStringList devizanemek;
    int lathato;
    bool bezar;
  };
  // Two orders in Ft need no rate. EUR, USD and GBP fill the three rows, and the Ft order beside
  // them adds none. CHF as the fourth foreign currency closes the window.
  const std::vector<Eset> esetek{{{"Ft", "Ft"}, 0, false},
                                 {{"EUR", "USD", "GBP", "Ft"}, 3, false},
                                 {{"EUR", "USD", "GBP", "CHF"}, 0, true}};
  // The counter runs on over the cases. The delete below names the order headers alone, so reused
  // ids could meet lines from an earlier case.
  int id = 0;
  for (const Eset& e : esetek) {
    Sql(MainConnection, QStringLiteral("delete from megrendeles"));
    idk.clear();
    Ui().torles();
    for (const QString& d : e.devizanemek)
      rendeles(++id, {{"devizanem", d}});
    int lathato = 0;
    bool nyitva = true;
    megnyitas([&](Ablak& a) {
      // isVisibleTo tells whether a row would show inside the window, so the count also holds when
      // the window itself is hidden.
      for (auto* mezo : a.EditArfolyam)
        lathato += mezo->isVisibleTo(&a);
      // Running the event loop for a moment lets a close that the set-up has queued take place
      // before the window's visibility is read.
      QTest::qWait(30);
      nyitva = a.isVisible();
      a.reject();
      return a.result();
    });
    EXPECT_EQ(lathato, e.lathato) << e.devizanemek.join(',').toStdString();
    EXPECT_EQ(!nyitva, e.bezar);
    EXPECT_EQ(Ui().szovegek().contains(QStringLiteral("Ez a funkció jelenleg nem indítható, mert a listában 3-nál "
                                                       "több különböző külföldi pénznemű megrendelés van beszűrve!")),
              e.bezar);
  }
}

TEST_F(KotegeltSzamlazasTeszt, NavBekotesselAKeltMaiEsNemModosithato) {
  rendeles(1);
  rendeles(2);
  megnyitas([&](Ablak& a) {
    EXPECT_EQ(a.DatumKelt->date(), QDate::currentDate());
    EXPECT_TRUE(a.DatumKelt->isReadOnly());
    // The click on the locked field is what brings up the message. Comparing the whole message
    // list below also proves that opening the window says nothing by itself.
    QTest::mouseClick(a.DatumKelt, Qt::LeftButton);
    EXPECT_EQ(a.ComboBizonylatTomb->currentText(), QStringLiteral("Automatikus (beállítások szerint)"));
    a.reject();
    return a.result();
  });
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("A NAV online kapcsolat miatt a számla kelte módosítása nem engedélyezett!")});
}

// A rate typed into a row the look-up left empty opens the rate editor once
// for the rate's date; for a future delivery date it opens nothing, silently.
TEST_F(KotegeltSzamlazasTeszt, BeirtArfolyamRogzitese) {
  // One EUR order beside one in Ft leaves a single rate row in use, EditArfolyam[0].
  rendeles(1, {{"devizanem", "EUR"}});
  rendeles(2);
  // 0 is the run with today's rate, 1 the run with tomorrow as the delivery date.
  for (const int nap : {0, 1}) {
    Ui().torles();
    int megnyitva = 0;
    Ui().ablakok[QStringLiteral("TTorzsModForm")] = [&](QDialog*) {
      ++megnyitva;
      return int(QDialog::Rejected);
    };
    megnyitas([&](Ablak& a) {
      // Index 2 is the own delivery date. With the rate tied to the delivery, tomorrow becomes the
      // date for which a rate would be recorded.
      if (nap > 0) {
        a.ArfolyamModBeallitas(QStringLiteral("TELJESITES"));
        a.ComboTeljesitesAlap->setCurrentIndex(2);
        a.EgyeniTeljesitesDatum->setDate(QDate::currentDate().addDays(nap));
      }
      QDoubleSpinBox* mezo = a.EditArfolyam[0];
      // The focus events are sent by hand, so the test does not depend on the window system giving
      // the field real focus. sendEvent delivers at once and does not take ownership, so events on
      // the stack will do.
      QFocusEvent be(QEvent::FocusIn);
      QCoreApplication::sendEvent(mezo, &be);
      mezo->setValue(395.5);
      QFocusEvent ki(QEvent::FocusOut);
      QCoreApplication::sendEvent(mezo, &ki);
      // A second visit without a change of value: the editor must not open again, hence the
      // expected count of 1 and not 2.
      QCoreApplication::sendEvent(mezo, &be);
      QCoreApplication::sendEvent(mezo, &ki);
      a.reject();
      return a.result();
    });
    EXPECT_EQ(megnyitva, nap == 0 ? 1 : 0) << nap;
    EXPECT_EQ(Ui().szovegek(), QStringList()) << nap;
  }
}

TEST_F(KotegeltSzamlazasTeszt, ElozetesEllenorzesek) {
  rendeles(1);
  // The EUR order makes the rate necessary. Without it the case with rate 0 would have nothing to
  // refuse.
  rendeles(2, {{"devizanem", "EUR"}});
  // Turns on the check of old delivery dates, without which the first case could not expect its
  // question.
  RegistryIr(true, QStringLiteral("Beállítások"), QStringLiteral("Számla 15 napos teljesítés ellenőrzése"),
             QStringLiteral("1"));
  const QDate kelt = QDate::currentDate();
  struct Eset {
    const char* nev;
    QDate teljesites;  // own delivery date; null: the issue date
    double arfolyam;
    bool kerdes;  // the 8-day question, answered Yes
    bool jo;
    QString uzenet;
  };
  // Both limits are tested from either side. 8 days back passes unasked and 9 days back asks,
  // where Yes means stopping, so the check fails without a message. Exactly five years ahead
  // passes and one day more is refused.
  const std::vector<Eset> esetek{
      {"9 nap", kelt.addDays(-9), 400, true, false, {}},
      {"8 nap", kelt.addDays(-8), 400, false, true, {}},
      {"5 év", kelt.addYears(5), 400, false, true, {}},
      {"5 év + 1 nap", kelt.addYears(5).addDays(1), 400, false, false,
       QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!")},
      {"árfolyam 0", {}, 0, false, false, QStringLiteral("Kérem, adja meg az árfolyamot!")},
  };
  // An answer is queued just for the case that expects a question, and the number of questions is
  // compared as well, so a question too many shows up.
  for (const Eset& e : esetek) {
    Ui().torles();
    if (e.kerdes)
      Ui().valaszok.push_back(QMessageBox::Yes);
    const bool jo = elozetesEllenorzes([&](Ablak& a) {
      // With no own date the window keeps its default delivery basis, and the rate alone decides
      // the case.
      if (e.teljesites.isValid()) {
        a.ComboTeljesitesAlap->setCurrentIndex(2);
        a.EgyeniTeljesitesDatum->setDate(e.teljesites);
      }
      a.EditArfolyam[0]->setValue(e.arfolyam);
    });
    EXPECT_EQ(jo, e.jo) << e.nev;
    EXPECT_EQ(Ui().kerdesek.size(), e.kerdes ? 1u : 0u) << e.nev;
    EXPECT_EQ(Ui().szovegek(), e.uzenet.isEmpty() ? QStringList() : QStringList{e.uzenet}) << e.nev;
  }
}

// Lines of the second order that the up-front checks refuse: an exemption
// case no longer allowed, and a discount on a product that refuses one.
TEST_F(KotegeltSzamlazasTeszt, RendelesTetelekElozetesEllenorzese) {
  Sql(MainConnection, QStringLiteral("insert into afakulcs (rovidnev, hosszunev, kulcs, navcaseid) values "
                                     "('THK', 'THK 0%', 0, 8)"));
  // The flag stays on for both cases. It does not disturb the first one, whose lines carry no
  // discount.
  Sql(MainConnection, QStringLiteral("update termek set nincskedvezmeny='T' where id=1"));
  struct Eset {
    QString sql;
    QString uzenet;
  };
  // Both statements change order 2 alone, so the number in the message proves that the check names
  // the offending order and not the first in the list.
  const std::vector<Eset> esetek{
      {"update megrendelestetel set afakod=(select id from afakulcs where rovidnev='THK') where fejid=2",
       "A Területi hatályon kívül adómentességi ok már nem használható!\rMegrendelés sorszáma: 2"},
      {"update megrendelestetel set kedvezmeny=10 where fejid=2",
       "A(z) 2. sorszámú megrendelésen olyan tételhez adott meg kedvezményt, ahol a kedvezmény letiltásra került a "
       "tétel adatlapján!"},
  };
  rendeles(1);
  rendeles(2);
  for (const Eset& e : esetek) {
    Ui().torles();
    Sql(MainConnection, e.sql);
    EXPECT_FALSE(elozetesEllenorzes([](Ablak&) {}));
    EXPECT_EQ(Ui().szovegek(), QStringList{e.uzenet});
    // Puts the lines back to the normal key and no discount, so that the second case fails for its
    // own reason.
    Sql(MainConnection, QStringLiteral("update megrendelestetel set afakod=%1, kedvezmeny=0").arg(afakod));
  }
}

TEST_F(KotegeltSzamlazasTeszt, PapirSzamlazasEgyetlenEszamlasUgyfelletElutasitva) {
  rendeles(1);
  // One e-invoice customer among the orders is enough to refuse the whole run, although order 1
  // could go out on paper.
  rendeles(2, {{"ugyfelid", ugyfel(QStringLiteral("E-vevő"), {{"szamlazasimod", "E"}})}});
  EXPECT_FALSE(elozetesEllenorzes([](Ablak&) {}));
  EXPECT_EQ(Ui().szovegek(), QStringList{QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási "
                                                        "beállításoknál az elektronikus vagy vegyes számlázást!")});
}

// A payment method of 2000 days: the delivery follows the due date (at most
// five years on) or the issue date; the default template's texts, none when
// the choice is cleared.
TEST_F(KotegeltSzamlazasTeszt, EsedekessegEsSablonAFuttatasBeallitasaiSzerint) {
  // 2000 days is chosen to lie beyond five years, so that the limit on the delivery date comes
  // into play.
  Sql(MainConnection, QStringLiteral("insert into fizmod (megnevezes, esedekesseg) values ('hosszú', 2000)"));
  const int hosszu = SqlSzam(MainConnection, QStringLiteral("select id from fizmod where megnevezes='hosszú'"));
  Sor(QStringLiteral("megjegysablon"), {{"tipus", "S"}, {"megnevezes", "Alap"}, {"alapertelmezett", "T"},
                                        {"felsosablon", "Felső szöveg"}, {"alsosablon", "Alsó szöveg"}});
  rendeles(1, {{"fizmodkod", hosszu}});
  rendeles(2, {{"fizmodkod", hosszu}});
  // With no order reference added, the notes on the invoice can be compared with the template's
  // texts as a whole.
  BeallitasIr(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("NINCS"));
  const QDate kelt = QDate::currentDate();
  for (int alap : {0, 1}) {
    // The second pass needs empty invoice tables for its count of 2. The link on the orders has to
    // go as well, since an order that already has an invoice gets no other.
    Sql(MainConnection, QStringLiteral("truncate szamla, biztetel, cimbontas, navlog"));
    Sql(MainConnection, QStringLiteral("update megrendeles set szamlakeszult=null"));
    EXPECT_EQ(futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No},
                       [alap](Ablak& a) {
                         // Index 0 takes the due date as the delivery date, index 1 the issue
                         // date.
                         a.ComboTeljesitesAlap->setCurrentIndex(alap);
                         if (alap == 1)
                           a.SablonValasztasClearBtn->click();
                       }),
              QDialog::Accepted);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from szamla order by id"));
    // An assertion rather than an expectation, because the reads below need a current row.
    ASSERT_EQ(q.RecordCount(), 2) << Ui().szovegek().join('|').toStdString();
    EXPECT_EQ(q.AsDateTime(QStringLiteral("kelt")).date(), kelt);
    // When the delivery follows the due date, both are cut to 1825 days, five times 365. When it
    // follows the issue date, the limit does not matter and the due date keeps its full 2000 days.
    EXPECT_EQ(q.AsDateTime(QStringLiteral("esedekesseg")).date(), kelt.addDays(alap == 0 ? 1825 : 2000));
    EXPECT_EQ(q.AsDateTime(QStringLiteral("teljesites")).date(), alap == 0 ? kelt.addDays(1825) : kelt);
    EXPECT_EQ(q.AsString(QStringLiteral("felsomegjegyzes")), alap == 0 ? QStringLiteral("Felső szöveg") : QString());
    EXPECT_EQ(q.AsString(QStringLiteral("alsomegjegyzes")), alap == 0 ? QStringLiteral("Alsó szöveg") : QString());
  }
}

TEST_F(KotegeltSzamlazasTeszt, AutomatikusTombAFizetesiModSzerint) {
  Sql(MainConnection, QStringLiteral("insert into fizmod (megnevezes, esedekesseg) values ('kártya', 0)"));
  const int kartya = SqlSzam(MainConnection, QStringLiteral("select id from fizmod where megnevezes='kártya'"));
  // Takes the default mark from the pads already there, so that the AL pad below is the one
  // default.
  Sql(MainConnection, QStringLiteral("update bizonylattomb set alapertelmezett=null"));
  // The id list is stored with a comma at both ends, so id 5 becomes ",5,", which cannot be
  // mistaken for part of 15.
  Sor(QStringLiteral("bizonylattomb"), {{"tipus", "S"}, {"elotag", "KA"}, {"nyitosorszam", 1},
                                        {"felajanlastipus", "F"}, {"felajanlasidk", "," + QString::number(kartya) + ","}});
  // Starting at 7 shows that the opening number is respected and sets this series apart from the
  // one of KA.
  Sor(QStringLiteral("bizonylattomb"), {{"tipus", "S"}, {"elotag", "AL"}, {"nyitosorszam", 7}, {"alapertelmezett", "T"}});
  rendeles(1);
  rendeles(2, {{"fizmodkod", kartya}});
  rendeles(3);
  EXPECT_EQ(futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No}), QDialog::Accepted);
  // Orders 1 and 3 share the AL series and take 7 and 8. The card order between them takes KA's
  // first number and leaves no gap in AL.
  EXPECT_EQ(szamlaszamok(), (QStringList{"AL" + ma() + "/00007", "KA" + ma() + "/00001", "AL" + ma() + "/00008"}))
      << Ui().szovegek().join('|').toStdString();
}

TEST_F(KotegeltSzamlazasTeszt, AzonosAdoszamElsoNyolcKaraktere) {
  struct Eset {
    QString ceg, vevo, uzenet;
  };
  // The first pair differs after the hyphen, 2-42 against 2-13, and is still refused for its equal
  // first eight characters. The second pair, with 5 in the middle, gets the message for VAT groups
  // instead.
  const std::vector<Eset> esetek{
      {kAdoszam, "12345676-2-13", "A kiállító és a vevő adószáma (első 8 karakter) nem lehet azonos!"},
      {"17712345-5-44", "17712345-5-44",
       "Csoportos adóalany csoporton belül számlát nem állíthat ki, csak számviteli bizonylatot!\r\n\r\nAz ÁFA törvény "
       "alapján kizárólag adóalanyok között állítható ki számla, egy adóalanyon belül nem történhet számla kiállítás! "
       "ÁFA csoport esetében maga az ÁFA csoport minősül adóalanynak, ezért a csoporton belül nem lehet számlát "
       "kiállítani!"},
  };
  int id = 0;
  for (const Eset& e : esetek) {
    Ui().torles();
    BeallitasIr(QStringLiteral("CEG_ADOSZAM"), e.ceg);
    Sql(MainConnection, QStringLiteral("delete from megrendeles"));
    idk.clear();
    // Only the first order of the pair carries the conflicting number; the second lets the run go
    // on after the refusal.
    rendeles(++id, {{"adoszam", e.vevo}});
    rendeles(++id);
    // Start, no printing, go on after the refused order, status unchanged.
    futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No});
    // The refusal has to be the first message of the run. value(0) gives an empty string if there
    // was none, so the test fails without crashing.
    EXPECT_EQ(Ui().szovegek().value(0), e.uzenet);
    // The counter has moved on twice, so id - 1 is the refused order.
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where ugyfelnev='Vevő ") +
                                          QString::number(id - 1) + "'"),
              0);
  }
}

// The reporting check of each invoice's VAT keys: a 20 % key refuses a
// Hungarian customer's invoice and leaves a foreign customer's unreported.
TEST_F(KotegeltSzamlazasTeszt, AfakulcsokJelenthetoseg) {
  Sql(MainConnection, QStringLiteral("insert into afakulcs (rovidnev, hosszunev, kulcs) values ('20%', '20%-os ÁFA', 20)"));
  rendeles(1);
  rendeles(2);
  rendeles(3, {{"szlaorszag", "Németország"}, {"szlairsz", "10115"}, {"szlavaros", "Berlin"}, {"euadoszam", "DE123456789"}});
  // Orders 2 and 3 get the same key, so the different outcome can come only from the customer's
  // country and tax data. Order 1 keeps 27 % as the control.
  Sql(MainConnection, QStringLiteral("update megrendelestetel set afakod=(select id from afakulcs where rovidnev='20%') "
                                     "where fejid in (2,3)"));
  futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No, QMessageBox::No});
  EXPECT_TRUE(Ui().szovegek().contains(
      QStringLiteral("A vevő (Vevő 2) számlája kihagyásra került nem megfelelően megadott ÁFA kulcs miatt!")))
      << Ui().szovegek().join('|').toStdString();
  // A reported invoice has navstatus 1, one left out of reporting has null. %1 takes the number in
  // the customer's name.
  const QString jelentendo = QStringLiteral("select count(*) from szamla where navstatus=1 and ugyfelnev='Vevő %1'");
  const QString nemJelentendo = QStringLiteral("select count(*) from szamla where navstatus is null and ugyfelnev='Vevő %1'");
  EXPECT_EQ(SqlSzam(MainConnection, jelentendo.arg(1)), 1);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where ugyfelnev='Vevő 2'")), 0);
  EXPECT_EQ(SqlSzam(MainConnection, nemJelentendo.arg(3)), 1);
}

TEST_F(KotegeltSzamlazasTeszt, MentesiHibaAHarmadikRendelesnelNemSzakitjaMegAFutast) {
  Sor(QStringLiteral("termekdij_torzs"), {{"tipus", "C"}, {"ktkod", "1234"}, {"megnevezes", "Csomagolás"},
                                          {"dijtetel", 19}, {"mee", "kg"}});
  // Ties the fee to the product on the orders, so a saved invoice also writes a product fee row.
  // This gives the failing save one more table to clean up. The pairing relies on the fee row
  // above having id 1.
  Sor(QStringLiteral("termekdij_parositas"), {{"termekid", 1}, {"termekdijid", 1}, {"mennyiseg", 0.5}});
  for (int id = 1; id <= 5; ++id)
    rendeles(id);
  // The trigger fails the update that writes the invoice number back to order 3. Whatever the save
  // has written by then must be undone together with it.
  Sql(MainConnection, QStringLiteral(
                          "create function harmadik_hiba() returns trigger language plpgsql as $$ begin "
                          "if new.id=3 and new.szamlakeszult is not null then raise exception 'teszt'; end if; "
                          "return new; end $$"));
  Sql(MainConnection, QStringLiteral("create trigger harmadik_hiba before update on megrendeles for each row "
                                     "execute function harmadik_hiba()"));
  BeallitasIr(QStringLiteral("CBCashBookSingleFeladas"), QStringLiteral("1"));
  QString szamlaIdk;
  // One of the No answers goes to the question whether to stop, raised by the failure of order 3,
  // so the run carries on with orders 4 and 5.
  Ui().valaszok.assign({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No});
  megnyitas([&](Ablak& a) {
    a.RendbenActExecute();
    // The list is read inside the handler, while the window certainly still exists.
    szamlaIdk = a.SzamlaIDLista;
    return a.result();
  });
  EXPECT_EQ(szamlaIdk.split(',').size(), 4) << szamlaIdk.toStdString();
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("A bizonylat mentése során hiba lépett fel! A művelet visszavonva!")));
  // Postings switched on without the Cashbook link: said once for the run.
  EXPECT_EQ(Ui().szovegek().filter(QStringLiteral("Cashbook")).size(), 1);
  EXPECT_EQ(std::count(Ui().kerdesek.begin(), Ui().kerdesek.end(),
                       QStringLiteral("Szeretné megszakítani a kötegelt kiállítás folyamatát?")),
            1);
  // Four numbers without a gap: the number meant for order 3 was given back by the rollback, and
  // order 4 got 00003.
  EXPECT_EQ(szamlaszamok(), (QStringList{ma() + "/00001", ma() + "/00002", ma() + "/00003", ma() + "/00004"}));
  // Subquery text for the checks below; inside this test it hides the fixture's list of order ids.
  const QString idk = QStringLiteral("(select id from szamla)");
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from szamla where ugyfelnev='Vevő 3'"), 0);
  // Each table is checked for rows whose invoice or line does not exist, and some also for their
  // total: 4 invoices with one line each give 4 lines and 4 fee rows.
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from biztetel where fejid not in " + idk), 0);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from biztetel"), 4);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from cimbontas where fejid not in " + idk), 0);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from termekdij_szamla"), 4);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from termekdij_szamla where tetelsorid not in "
                                    "(select id from biztetel)"),
            0);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from navlog where status='ISSUED'"), 4);
  // Order 3 is as it was made: no link, status F, and buildno still 0, so not even the counter of
  // changes kept a trace.
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from megrendeles where id=3 and szamlakeszult is null and "
                                    "statusz='F' and buildno=0"),
            1);
}

// Runs two orders per case and compares the recorded events as one list, then the orders' status,
// reservation and completion in the database.
TEST_F(KotegeltSzamlazasTeszt, RendelesekAllapotaEsAFeladasSorrendje) {
  struct Eset {
    const char* keszletmod;
    QMessageBox::StandardButton allapot;
    const char* statusz;
    bool foglalas;
    bool elintezve;
    // Another workstation clears the listed orders' reservation during the
    // run: their status is left as that workstation left it.
    bool masikValtoztat = false;
  };
  // Yes to the status question completes the orders: E, no reservation, elintezve filled. No with
  // "Intelligens" gives K and frees the reservation, while No with "Nincs" leaves F and the
  // reservation alone. In the last case Yes has no effect, because the orders were changed
  // elsewhere.
  const std::vector<Eset> esetek{{"Intelligens", QMessageBox::Yes, "E", false, true},
                                 {"Intelligens", QMessageBox::No, "K", false, false},
                                 {"Nincs", QMessageBox::No, "F", true, false},
                                 {"Intelligens", QMessageBox::Yes, "F", false, false, true}};
  int id = 0;
  for (const Eset& e : esetek) {
    Ui().torles();
    esemenyek.clear();
    idk.clear();
    Sql(MainConnection, QStringLiteral("delete from megrendeles"));
    BeallitasIr(QStringLiteral("Számla készletkezelés módja"), QString::fromUtf8(e.keszletmod));
    rendeles(++id);
    rendeles(++id);
    // The second Yes allows printing, so the print events appear in the log. The last answer goes
    // to the status question.
    EXPECT_EQ(futtatas({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No, e.allapot},
                       [&](Ablak&) {
                         // This runs after the window's copy of the orders was taken, so the
                         // raised buildno no longer matches what the window knows.
                         if (e.masikValtoztat)
                           masikMunkaallomas(QStringLiteral("update megrendeles set foglalas=null, buildno=buildno+1"));
                       }),
              QDialog::Accepted);
    EXPECT_EQ(Ui().szovegek().contains(QStringLiteral("A megrendelések állapotának tömeges átállítása nem sikerült! "
                                                      "Kézi beállítás szükséges!")),
              e.masikValtoztat);
    // Invoices of earlier cases are still in szamla. Joining them to the present orders picks
    // those of this case, and sorting by id gives the expected order of printing.
    const QStringList szamlak = [&] {
      QStringList l;
      Lekerdezes q(MainConnection);
      for (q.Open(QStringLiteral("select s.id from szamla s join megrendeles m on m.szamlakeszult=s.szamlaszam "
                                 "order by s.id"));
           !q.Eof(); q.Next())
        l << QStringLiteral("nyomtatás ") + q.AsString(QStringLiteral("id"));
      return l;
    }();
    // Expected order: the printing of the invoices, then a single reporting call, and last one
    // webshop call with both orders, made only if they were completed.
    QStringList vart = szamlak;
    vart << QStringLiteral("feladás");
    if (e.elintezve)
      vart << QStringLiteral("webshop %1,%2").arg(id - 1).arg(id);
    EXPECT_EQ(esemenyek, vart) << e.keszletmod;
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from megrendeles order by id"));
    for (; !q.Eof(); q.Next()) {
      EXPECT_EQ(q.AsString(QStringLiteral("statusz")), QString::fromLatin1(e.statusz));
      EXPECT_EQ(q.AsString(QStringLiteral("foglalas")) == QLatin1String("T"), e.foglalas);
      EXPECT_EQ(!q.IsNull(QStringLiteral("elintezve")), e.elintezve);
    }
  }
}

TEST_F(KotegeltSzamlazasTeszt, MasikMunkaallomasMenteseAlattAKovetkezoSzamotKapja) {
  rendeles(1);
  rendeles(2);
  // The other save ends once the batch run is seen waiting for the number.
  EXPECT_TRUE(MasikTartjaAmigVar(
      [](const QString& nev) {
        const int ev = QDate::currentDate().year();
        // Taking the number through the same function as a real save makes the other session hold
        // the series, which is what the run runs into.
        const int sorszam = KovetkezoSorszam(QStringLiteral("SZAMLA"), ev, QString(), 1, nev);
        // A minimal invoice written directly. Its number, year and serial must agree, because the
        // serial is checked on its own below.
        Lekerdezes(nev).ExecSQL(
            QStringLiteral("insert into szamla (szamlaszam, szamlaev, szamlasorszam, kiallitonev, kiallitoadatok, "
                           "ugyfelnev, ugyfeladatok, fizmodkod, fizmodnyomt, kelt, teljesites, esedekesseg, "
                           "tizedesbeallitasok, nyelvelso, nyelvmasod, devizanem) values "
                           "(?, ?, ?, 'Másik', '', 'Más vevő', '', 1, '', now(), now(), now(), '2200', 1, 1, 'Ft')"),
            {BizonylatszamKepzes(ev, sorszam, QString()), ev, sorszam});
      },
      [this] { futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No}); }));
  // The other save holds number 1 when it commits, so the two orders get 2 and 3. A run that had
  // read its number before waiting would have clashed at 1.
  EXPECT_EQ(szamlaszamok(), (QStringList{ma() + "/00001", ma() + "/00002", ma() + "/00003"}))
      << Ui().szovegek().join('|').toStdString();
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from szamla where kiallitonev='Másik' and szamlasorszam=1"), 1);
}

// An order invoiced meanwhile on another workstation gets no second invoice:
// its link stays, the run's log names it, and the run goes on with the next
// order without asking whether to stop.
TEST_F(KotegeltSzamlazasTeszt, KozbenMasholSzamlazottRendelesKimarad) {
  for (int id = 1; id <= 3; ++id)
    rendeles(id);
  Ui().valaszok.assign({QMessageBox::Yes, QMessageBox::No, QMessageBox::No, QMessageBox::No});
  megnyitas([&](Ablak& a) {
    // The change comes after the copy was taken, so the window still takes order 2 for uninvoiced.
    // buildno is left alone, so the link itself has to give the order away.
    Sql(MainConnection, QStringLiteral("update megrendeles set szamlakeszult='MÁS/00007' where id=2"));
    a.RendbenActExecute();
    return a.result();
  });
  // The skipped order uses up no number: order 3 follows order 1 directly with 00002.
  EXPECT_EQ(szamlaszamok(), (QStringList{ma() + "/00001", ma() + "/00002"}));
  EXPECT_TRUE(Ui().szovegek().contains(QStringLiteral("Az alábbi megrendelésekből nem készült számla:\r2. sorszámú "
                                                      "megrendelés: A számla nem menthető, mert a forrásul szolgáló "
                                                      "megrendelés alapján időközben már számla készült: 2 (MÁS/00007)")))
      << Ui().szovegek().join('|').toStdString();
  EXPECT_EQ(std::count(Ui().kerdesek.begin(), Ui().kerdesek.end(),
                       QStringLiteral("Szeretné megszakítani a kötegelt kiállítás folyamatát?")),
            0);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from megrendeles m join szamla s on s.szamlaszam=m.szamlakeszult"), 2);
  // The foreign link and buildno 0 together show that the run wrote nothing to order 2.
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from megrendeles where id=2 and szamlakeszult='MÁS/00007' and "
                                    "buildno=0"),
            1);
  EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from biztetel"), 2);
}

// Another workstation holds order 2 when the run reaches it, then changes
// it and commits. The run waits for the order before it takes anything else
// (no number series held meanwhile, so an invoice window saving that order
// cannot wait for it in a circle), decides under the order's lock and with
// the stock setting read inside the unit: the order is skipped and named in
// the run's log, the others are invoiced, each with its save's token.
TEST_F(KotegeltSzamlazasTeszt, MasikMunkaallomasAltalKozbenValtoztatottRendelesKimarad) {
  struct Eset {
    const char* nev;
    // Statements the other session runs while the batch is waiting for order 2.
    QStringList masik;
    QStringList szamlazott;  // the orders invoiced
    // Expected lines of the run's log, joined by a carriage return when there are two.
    QString naplo;
  };
  const QString valtozott = QStringLiteral(
      "A számla nem menthető, mert a forrásul szolgáló megrendelés adatai időközben megváltoztak!");
  const QString minusz = QStringLiteral("Csavar raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!");
  // The first case changes the order itself: 5 times 500 is 2500, the VAT 675 and the gross 3175,
  // with buildno raised. The second leaves the orders alone and changes the stock rules. Order 1
  // is already invoiced by then, so orders 2 and 3 are the ones refused.
  const std::vector<Eset> esetek{
      {"changed from 2 to 5 pieces",
       {"update megrendelestetel set mennyiseg=5, netto=2500, afa=675, brutto=3175 where fejid=2",
        "update megrendeles set buildno=buildno+1, netto=2500, afa=675, brutto=3175, fizetendo=3175 where id=2"},
       {"1", "3"},
       "2. sorszámú megrendelés: " + valtozott},
      {"negative stock forbidden meanwhile",
       {"update termek set keszletkezeles='T' where id=1",
        "insert into beallitasok (cim, ertek) values ('Készlet nem mehet mínuszba', '1') on conflict (cim) do update "
        "set ertek='1'"},
       {"1"},
       "2. sorszámú megrendelés: " + minusz + "\r3. sorszámú megrendelés: " + minusz},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Ui().torles();
    idk.clear();
    // Emptying the order lines too allows ids 1 to 3 to be used again, which the fixed id 2 in the
    // statements needs.
    Sql(MainConnection, QStringLiteral("truncate szamla, biztetel, cimbontas, megrendeles, megrendelestetel"));
    for (int id = 1; id <= 3; ++id)
      rendeles(id);
    // Advisory locks are the number series; the run's own session may hold
    // others of its own.
    const QString tanacsado = QStringLiteral("select count(*) as db from pg_locks where locktype='advisory' and ");
    const int sajatZar = SqlSzam(MainConnection, tanacsado + QStringLiteral("pid=pg_backend_pid()"));
    // A count cannot be negative, so the comparison fails if the callback did not run.
    int sorozatZar = -1;
    EXPECT_TRUE(MasikTartjaAmigVar(
        [](const QString& nev) {
          Lekerdezes(nev).ExecSQL(QStringLiteral("select id from megrendeles where id=2 for update"));
        },
        [this] { futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No}); },
        [&](Lekerdezes& q, int pid) {
          // At this moment the run is stuck on order 2. Its advisory locks are counted from the
          // other session, before the changes are made and committed and the run can move on.
          q.Open(tanacsado + QStringLiteral("pid=?"), {pid});
          sorozatZar = q.AsInteger(QStringLiteral("db"));
          q.Close();
          for (const QString& sql : e.masik)
            q.ExecSQL(sql);
        }));
    EXPECT_EQ(sorozatZar, sajatZar) << "the run held a number series while it waited for the order";
    QStringList szamlazott;
    Lekerdezes q(MainConnection);
    // The join keeps the orders whose invoice also has a save token, so an invoice without one
    // would be missing from the list.
    for (q.Open(QStringLiteral("select m.id from megrendeles m join szamla s on s.szamlaszam=m.szamlakeszult and "
                               "s.mentesazonosito is not null order by m.id"));
         !q.Eof(); q.Next())
      szamlazott << q.AsString(QStringLiteral("id"));
    EXPECT_EQ(szamlazott, e.szamlazott);
    EXPECT_EQ(SqlSzam(MainConnection, "select count(*) from szamla"), e.szamlazott.size());
    EXPECT_TRUE(Ui().szovegek().contains("Az alábbi megrendelésekből nem készült számla:\r" + e.naplo))
        << Ui().szovegek().join('|').toStdString();
    EXPECT_EQ(std::count(Ui().kerdesek.begin(), Ui().kerdesek.end(),
                         QStringLiteral("Szeretné megszakítani a kötegelt kiállítás folyamatát?")),
              0);
    // The truncate at the head of the loop does not touch the setting or the product, so the ban
    // on negative stock has to be lifted here.
    Sql(MainConnection, QStringLiteral("delete from beallitasok where cim='Készlet nem mehet mínuszba'"));
    Sql(MainConnection, QStringLiteral("update termek set keszletkezeles=null"));
  }
}

// "Kérdéses" asks whether the invoices move stock and takes the answer;
// "Állandó" moves it and "Nincs" does not, unasked.
TEST_F(KotegeltSzamlazasTeszt, KeszletkezelesModjaSzerintiKerdes) {
  rendeles(1);
  const QString kerdes = QStringLiteral("A kiállítani kívánt számlák mozgassák a raktárkészletet?");
  struct Eset {
    const char* mod;
    QMessageBox::StandardButton valasz;
    bool kerdez;
    bool mozgat;
  };
  // In the two cases without a question the queued answer is the opposite of the expected result.
  // If the window asked after all and used it, the result would be wrong too.
  for (const Eset& e : {Eset{"Kérdéses", QMessageBox::No, true, false}, Eset{"Kérdéses", QMessageBox::Yes, true, true},
                        Eset{"Állandó", QMessageBox::No, false, true}, Eset{"Nincs", QMessageBox::Yes, false, false}}) {
    Ui().torles();
    BeallitasIr(QStringLiteral("Számla készletkezelés módja"), QString::fromUtf8(e.mod));
    Ui().valaszok.assign({e.valasz});
    // Both this variable and the window's field start from the wrong value, so the expected one
    // can come only from the check.
    bool mozgat = !e.mozgat;
    megnyitas([&](Ablak& a) {
      a.KeszletMozgatas = !e.mozgat;
      a.EllenorzesOK(0);
      mozgat = a.KeszletMozgatas;
      a.reject();
      return a.result();
    });
    EXPECT_EQ(std::count(Ui().kerdesek.begin(), Ui().kerdesek.end(), kerdes), e.kerdez ? 1 : 0) << e.mod;
    EXPECT_EQ(mozgat, e.mozgat) << e.mod;
  }
}

// A cash run into a closed petty-cash book: the invoice is saved unpaid, and
// the settlement's refusal shows once its transaction is over.
TEST_F(KotegeltSzamlazasTeszt, LezartHazipenztarKiegyenlitesUzenetTranzakcionKivul) {
  // The payment method is set to cash on the order, which makes the run try to settle the invoice
  // at once.
  rendeles(1, {{"fizmodkod", SqlSzam(MainConnection, QStringLiteral("select id from fizmod where megnevezes='készpénz'"))}});
  // Closes the Ft petty cash up to today, so a payment dated today falls into the closed period.
  Sql(MainConnection, QStringLiteral("update devizanem set hpzaras=current_date where megnevezes='Ft'"));
  futtatas({QMessageBox::Yes, QMessageBox::No, QMessageBox::No});
  EXPECT_EQ(szamlaszamok(), QStringList{ma() + "/00001"});
  EXPECT_EQ(Ui().szovegek().filter(QStringLiteral("Az automatikus készpénzes kiegyenlítés nem lehetséges")).size(), 1)
      << Ui().szovegek().join('|').toStdString();
  // Counts messages shown while a transaction was open. A message waits for the user, and locks
  // held during that time would block other workstations.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from penzmozgasok")), 0);
  // The refused settlement leaves the invoice in place: it has its number and is still unpaid, and
  // there is no cash movement.
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla where kiegyenlites is null")), 1);
}
