// The work-sheet register on a company database: the main menu's and the
// active counter's openings and the status filter, the sort's tie-breaks
// and the row colours, the warehouse-limited user, the documents made from
// one sheet and from several, the selection mode, the delete against
// another workstation, and the list print with and without prices.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTableView>
#include <QTest>

#include "common/beallitasok.h"
#include "common/keszletbizonylattorles.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "documents/szamlakiallit.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/linkcimke.h"
#include "platform/report/riportoldal.h"
#include "sales/munkalaplistanyomt.h"
#include "sales/munkalapnyilv.h"
#include "sales/munkalapszures.h"
#include "sales/szallitolevelkiallit.h"
#include "sales/szolgkiallit.h"
#include "session/foablakablakok.h"
#include "tests/sales/szolgteszt.h"
#include "tests/szamlanyilv/szamlanyilvteszt.h"

namespace {

// Read once at start-up, so the issue dates stored and the deadlines compared within a run are
// counted from the same day.
const QDate kMa = QDate::currentDate();
// The two refusal texts are expected from the register's own delete and are also handed to
// KeszletBizonylatTorles, so both paths are compared with the same wording.
const QString kValtozott = QStringLiteral("Ezt a munkalapot egy másik felhasználó módosította! Frissítse a listát!");
const QString kTorolt = QStringLiteral("Ezt a munkalapot egy másik felhasználó már kitörölte! Frissítse a listát!");

// A target window opened from the register: its kind and source fields.
struct Megnyitas {
  // The kind is the short name the recording handlers give, such as SZAMLA, and not the window's
  // class name.
  QString ablak;
  int forras = 0;
  // The list stays empty when one sheet is the source. Sheets 1 and 2 together give "(1,2)", with
  // the first of them, 1, in forras.
  QString tipus, lista;
  bool operator==(const Megnyitas&) const = default;
};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay in
// the same namespace as the struct.
void PrintTo(const Megnyitas& m, std::ostream* os) {
  *os << m.ablak.toStdString() << ' ' << m.forras << ' ' << m.tipus.toStdString() << ' ' << m.lista.toStdString();
}

// Texts without their spaces, so that grouped numbers compare alike.
QString tomor(QString s) { return s.remove(QRegularExpression(QStringLiteral("[\\s\\x{00a0}\\x{202f}]"))); }

// Flattens the pages into one list of element texts without spaces. Page and position are lost, so
// a caller can ask whether a text was printed, but not where.
QStringList riportSzovegek(const Riport& r) {
  QStringList s;
  for (const RiportOldal& o : Riport(r).Generalas().oldalak)
    for (const RajzoltElem& e : o.elemek)
      if (!e.szoveg.isEmpty())
        s << tomor(e.szoveg);
  return s;
}

}  // namespace

// Adds two warehouses and a filter form to the base fixture. Windows opened by the tested code are
// answered by handlers stored in Ui().ablakok under the class name; the messages and questions are
// read back from Ui(), and the answers to questions are queued there beforehand.
class MunkalapnyilvTeszt : public SzolgTeszt {
 protected:
  void SetUp() override {
    SzolgTeszt::SetUp();
    Foablak().FoDevizaVegTizedes = 0;
    // The table is emptied first, and the order of the two rows matters: the tests refer to the
    // main warehouse as 1 and to "Szerviz" as 2.
    Urites({QStringLiteral("raktar")});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Főraktár"}, {"alapertelmezett", "T"}});
    Sor(QStringLiteral("raktar"), {{"megnevezes", "Szerviz"}});
    szuro = std::make_unique<TMunkalapSzuresForm>();
  }
  void TearDown() override {
    // Destroyed before the base tears down. Left to the member's destructor, the form would
    // outlive everything the base's TearDown ends.
    szuro.reset();
    SzolgTeszt::TearDown();
  }

  // A stored sheet of customer 1 issued today, new, with one line of
  // "Alma" in the warehouse.
  int munkalap(int id, const QVariantMap& mezok = {}, int raktar = 1) {
    // The defaults add up, 1000 + 270 = 1270. Inserting a key that is already there replaces its
    // value, so a test names just the fields that matter to it.
    QVariantMap fej{{"kelt", kMa}, {"statusz", 1}, {"prioritas", 3}, {"netto", 1000}, {"afa", 270}, {"brutto", 1270}};
    for (auto it = mezok.begin(); it != mezok.end(); ++it)
      fej.insert(it.key(), it.value());
    // Stored with an empty line list; the line is added as a raw row below. That lets the caller
    // choose its warehouse, or pass 0 for a sheet with no line at all.
    Tarolt(MunkalapFajta(), id, fej, {});
    if (raktar > 0)
      Sor(QStringLiteral("biztetel"), {{"fejtipus", "U"}, {"fejid", id}, {"raktarid", raktar}, {"termekid", 1},
                                       {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", 1},
                                       {"keszletvaltozas", -1}, {"afakod", 1}});
    return id;
  }
  std::unique_ptr<TMunkalapnyilvForm> nyitas() {
    // The register gets a plain pointer and the fixture keeps ownership, so a test's register has
    // to be gone before szuro is reset. With the filter form untouched, closed sheets are listed
    // too, unlike from the main menu.
    auto ablak = std::make_unique<TMunkalapnyilvForm>(szuro.get());
    ablak->show();
    // Lets the events posted by show() run, so that the checks see a window that has finished
    // opening.
    QCoreApplication::processEvents();
    return ablak;
  }
  // The opener's work: the register handed to the check when shown.
  void megnyitobol(const std::function<void()>& megnyito, const std::function<void(TMunkalapnyilvForm&)>& munka) {
    szuro.reset();  // the opener makes its own
    bool mutatva = false;
    // The handler holds references to this call's locals, so it is valid until the function
    // returns. The next call replaces it under the same key.
    Ui().ablakok[QStringLiteral("TMunkalapnyilvForm")] = [&](QDialog* d) {
      d->show();
      QCoreApplication::processEvents();
      // The cast rests on the key above: the handler is registered for this one class name.
      munka(*static_cast<TMunkalapnyilvForm*>(d));
      mutatva = true;
      return int(QDialog::Rejected);
    };
    megnyito();
    // Without this, an opener that shows no register would pass, because none of the checks in
    // munka would have run.
    EXPECT_TRUE(mutatva);
  }
  // The target windows record their source fields; saved or cancelled.
  void celAblakok(std::vector<Megnyitas>& m, bool mentve) {
    const int eredmeny = mentve ? QDialog::Accepted : QDialog::Rejected;
    Ui().ablakok[QStringLiteral("TSzamlaKiallitForm")] = [&m, mentve, eredmeny](QDialog* d) {
      TSzamlaKiallitAllapot& a = static_cast<TSzamlaKiallitForm*>(d)->Allapot;
      m.push_back({QStringLiteral("SZAMLA"), a.ForrasID, a.ForrasTipus, a.ForrasIDLista});
      // A saved document reports the number 50 and Accepted, a cancelled one 0 and Rejected.
      // Number and result have to agree, as a real window would leave them.
      a.MentettID = mentve ? 50 : 0;
      return eredmeny;
    };
    Ui().ablakok[QStringLiteral("TSzallitolevelKiallitForm")] = [&m, mentve, eredmeny](QDialog* d) {
      TSzallitolevel& b = static_cast<TSzallitolevelKiallitForm*>(d)->Szallitolevel;
      m.push_back({QStringLiteral("SZALLITOLEVEL"), b.ForrasID, b.ForrasTipus, b.ForrasIDLista});
      b.MentettID = mentve ? 50 : 0;
      return eredmeny;
    };
    // These three windows share the base TSzolgKiallitForm, so one handler body serves them. Pair
    // deduction turns the literals into pointers, which lets names of different lengths stand in
    // one list.
    for (const auto& [osztaly, nev] : {std::pair{"TDijbekeroKiallitForm", "DIJBEKERO"},
                                       std::pair{"TAjanlatKiallitForm", "ARAJANLAT"}, std::pair{"TTigkiallitForm", "TIG"}})
      Ui().ablakok[QString::fromLatin1(osztaly)] = [&m, mentve, eredmeny, nev = QString::fromLatin1(nev)](QDialog* d) {
        // The source fields are read through the common base, so the recorded name is what tells
        // the three kinds apart.
        TSzolgBizonylat& b = static_cast<TSzolgKiallitForm*>(d)->Bizonylat;
        m.push_back({nev, b.ForrasID, b.ForrasTipus, b.ForrasIDLista});
        b.MentettID = mentve ? 50 : 0;
        return eredmeny;
      };
  }
  // The ID column from top to bottom as texts, so a comparison checks the order of the rows as
  // well as which sheets are listed.
  static QStringList azonositok(const TMunkalapnyilvForm& n) { return oszlop(n, QStringLiteral("ID")); }
  int darab(const QString& sql) { return Ertek(sql).toInt(); }

  // Empty after megnyitobol; a test that needs the form after that has to make a new one.
  std::unique_ptr<TMunkalapSzuresForm> szuro;
};

// "Munkalapok": this year's sheets, closed ones hidden; "Aktív
// munkalapok:": every sheet not closed; "Szűrés kikapcsolása": all of
// them. No status ticked is refused in the dialog.
TEST_F(MunkalapnyilvTeszt, MenuAndActiveCounterOpeningsAndTheStatusFilter) {
  munkalap(1);
  munkalap(2, {{"statusz", 4}});
  // The first of June last year falls outside this year on whatever day the test runs.
  munkalap(3, {{"statusz", 2}, {"kelt", QDate(kMa.year() - 1, 6, 1)}});
  std::map<QString, std::function<void()>> parancsok;
  // The installer passes each command with its name to the callback. They are kept in a map so
  // that the test can start them without a main window's menu.
  MunkalapnyilvTelepitese([&parancsok](const QString& p, std::function<void()> m) { parancsok[p] = std::move(m); });
  // Sheet 2 drops out as closed and sheet 3 by its year, which leaves sheet 1.
  megnyitobol(parancsok.at(QStringLiteral("MunkalapMenu2")), [](TMunkalapnyilvForm& n) {
    EXPECT_EQ(n.windowTitle(), QStringLiteral("Munkalapok áttekintése (1 bizonylat)"));
    EXPECT_EQ(azonositok(n), QStringList{QStringLiteral("1")});
    EXPECT_EQ(n.SzuroFeltetelek.last(),
              QStringLiteral("a munkalap állapota szerint: új munkalap, folyamatban, elkészült."));
    EXPECT_TRUE(n.labelszureskikapcs->isVisibleTo(&n));
    n.SzuresKiAct->trigger();
    // All three have priority 3, so the date decides next: last year's sheet 3 comes first, then 1
    // and 2 of today by number.
    EXPECT_EQ(azonositok(n), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(n.SzuroFeltetelek.isEmpty());
    EXPECT_FALSE(n.labelszureskikapcs->isVisibleTo(&n));
  });
  megnyitobol(parancsok.at(QStringLiteral("LabelDB9InfoPanel")), [](TMunkalapnyilvForm& n) {
    // The counter sets no year limit, so last year's sheet 3 is listed here and just the closed
    // sheet 2 is missing.
    EXPECT_EQ(azonositok(n), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
  });

  // The openings above reset the fixture's form, so a fresh one is needed for the dialog's own
  // check.
  szuro = std::make_unique<TMunkalapSzuresForm>();
  szuro->show();
  QCoreApplication::processEvents();
  for (QCheckBox* cb : {szuro->CBUj, szuro->CBFolyamatban, szuro->CBElkeszult, szuro->CBLezart})
    cb->setChecked(false);
  szuro->RendbenBtn->click();
  // The refusal keeps the dialog open for correction instead of accepting an empty status choice.
  EXPECT_TRUE(szuro->isVisible());
  EXPECT_EQ(Ui().szovegek(),
            QStringList{QStringLiteral("Kérem, határozza meg a munkalap állapotát legalább 1 szempont szerint!")});
}

// Priority first at start; equal dates by priority ascending, then id in
// the date's direction. Status colours hold when overdue; a deadline of
// today or none is not overdue.
TEST_F(MunkalapnyilvTeszt, SortTieBreaksAndRowColours) {
  const QDate tegnap = kMa.addDays(-1);
  // Each sheet stands for one colour case: 1 is due today, 2 is overdue and in progress, 3 and 4
  // are past their deadline but done and closed, 5 has no deadline.
  munkalap(1, {{"prioritas", 3}, {"hatarido", kMa}});
  munkalap(2, {{"prioritas", 1}, {"statusz", 2}, {"hatarido", tegnap}});
  munkalap(3, {{"prioritas", 3}, {"statusz", 3}, {"hatarido", tegnap}, {"kelt", tegnap}});
  munkalap(4, {{"prioritas", 3}, {"statusz", 4}, {"hatarido", tegnap}});
  munkalap(5, {{"prioritas", 1}, {"statusz", 2}});
  auto n = nyitas();
  // Priority 1 gives 2 and 5. Within priority 3, yesterday's sheet 3 precedes today's 1 and 4.
  EXPECT_EQ(azonositok(*n), (QStringList{"2", "5", "3", "1", "4"}));
  n->Rendezes(QStringLiteral("KELT"), QStringLiteral("DESC"));
  // Today's sheets come first: priority 1 as 5, 2, then priority 3 as 4, 1, with numbers
  // descending like the date. Priority itself still ascends. Yesterday's sheet 3 is last.
  EXPECT_EQ(azonositok(*n), (QStringList{"5", "2", "4", "1", "3"}));
  n->Rendezes(QStringLiteral("CALCSTATUSZ"), QStringLiteral("ASC"));
  // The order follows the status code and not the text shown: by text, "Lezárt" of sheet 4 would
  // come before "Új munkalap" of sheet 1.
  EXPECT_EQ(azonositok(*n), (QStringList{"1", "2", "5", "3", "4"}));

  const TSzinek& s = Szinek();
  // Pairs of sheet number and expected colour; -1 stands for a row without a colour of its own.
  const std::pair<int, int> esetek[] = {{1, s.SzinStatuszUj},
                                        {2, s.SzinSzamlaLejartKintlevoseg},
                                        {3, s.SzinStatuszSikeres},
                                        {4, s.SzinHazipenztarZaras},
                                        {5, -1}};
  // Sorted by number so that sheet id sits in row id - 1, which the index below relies on.
  n->Rendezes(QStringLiteral("ID"), QStringLiteral("ASC"));
  // The current row may be painted in its own colour. It is parked on sheet 5, which expects no
  // status colour, so that it cannot hide one of the other four.
  n->SorraAllas(5);
  for (const auto& [id, szin] : esetek) {
    SCOPED_TRACE(id);
    const QVariant hatter =
        n->wwDBGrid1->model()->index(id - 1, oszlopIndex(*n, QStringLiteral("UGYFELNEV"))).data(Qt::BackgroundRole);
    // Sheet 5 may have no background or the current row's colour; anything else would mean it was
    // taken for overdue or given a status colour.
    if (szin < 0)
      EXPECT_FALSE(hatter.isValid() && hatter.value<QColor>() != WinSzin(Szinek().SzinAktualisSor));
    else
      EXPECT_EQ(hatter.value<QColor>(), WinSzin(szin));
  }
  // Still sorted by number, so index 1 is sheet 2 and index 3 below is sheet 4.
  EXPECT_EQ(oszlop(*n, QStringLiteral("CALCPRIORITAS"))[1], PrioritasNeve(1));
  EXPECT_EQ(oszlop(*n, QStringLiteral("CALCSTATUSZ"))[3], QStringLiteral("Lezárt"));
}

// A user limited to the second warehouse sees new sheets without lines and
// the sheets with a line there; the products of a sheet are its own lines'
// only. The product register presets the device, the stock-movement list
// one sheet.
TEST_F(MunkalapnyilvTeszt, WarehouseLimitProductsAndPresetOpenings) {
  munkalap(1, {}, 0);
  munkalap(2, {{"statusz", 2}}, 1);
  // The device, product 2, is stored on the sheet itself, while its line holds product 1. The
  // device filter below therefore has to match the sheet's field and not its lines.
  munkalap(3, {{"statusz", 2}, {"termekid", 2}, {"eszkozneve", "Körte"}}, 2);
  RaktarKorlat(QStringLiteral("2"));
  QString termekek;
  // Stands in for the product register and keeps the second argument, the restriction it would
  // open with. It refers to a local, so it is cleared again below.
  FoablakAblakok().TermeknyilvantartasMegnyitasa = [&termekek](const QString&, const QString& e) { termekek = e; };
  {
    auto n = nyitas();
    // Sheet 1 is new and has no line, so it stays visible. Sheet 2 has its one line in warehouse 1
    // and is hidden.
    EXPECT_EQ(azonositok(*n), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(n->SzuroFeltetelek.last(), QStringLiteral("érintett raktár: kezelésre jogosult raktár \"Szerviz\"."));
    n->SorraAllas(3);
    n->ErintettTermekekAct->trigger();
  }
  FoablakAblakok().TermeknyilvantartasMegnyitasa = nullptr;
  // A query and its caption joined by a bar. The kind is part of the condition because line rows
  // of other kinds may carry the same number.
  EXPECT_EQ(termekek, QStringLiteral("select termekid from biztetel where fejtipus='U' and fejid=3|3. sorszámú munkalap"));
  RaktarKorlat(QString());
  // The menu commands are dropped here; the call is made for the openers used below.
  MunkalapnyilvTelepitese([](const QString&, std::function<void()>) {});
  megnyitobol([] { NyilvMegnyitok()[QStringLiteral("MunkalapnyilvForm")]({2, QStringLiteral("Körte")}); },
              [](TMunkalapnyilvForm& n) {
                EXPECT_EQ(azonositok(n), QStringList{QStringLiteral("3")});
                // The device is the single condition, so neither the year nor the status narrows
                // this opening.
                EXPECT_EQ(n.SzuroFeltetelek, QStringList{QStringLiteral("az eszköz belső sorszáma: 2.")});
              });
  megnyitobol([] { FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("U")](QStringLiteral("2")); },
              [](TMunkalapnyilvForm& n) { EXPECT_EQ(azonositok(n), QStringList{QStringLiteral("2")}); });
  // The table of openers outlives the test, so the entry is taken out again.
  FoablakAblakok().BizonylatNyilvantartas.erase(QStringLiteral("U"));
}

// One sheet of any status into each kind, with the stock warnings after a
// payment request, a quote or a certificate; the certificate needs the done
// date.
TEST_F(MunkalapnyilvTeszt, DocumentsFromOneSheet) {
  // Closed and with a done date, so a certificate can be made from it; sheet 2 lacks the date and
  // is refused one.
  munkalap(1, {{"statusz", 4}, {"elkeszult", kMa}});
  munkalap(2);
  // The middle part shared by the payment request's and the quote's warning. It starts with a
  // comma and stops inside a bracket, so it reads properly just between the two case texts.
  const QString ne = QStringLiteral(
      ", akkor az így készült új bizonylat NE mozgassa a raktárkészletet, mivel a készletkezelés már a munkalapon "
      "keresztül megvalósult! Javasoljuk, hogy az Általános beállításoknál a Készletkezelés szekcióban a \"Mindig "
      "kérdezzen rá\" opciót alkalmazza vagy közvetlen a munkalapból (és ne ");
  struct Eset {
    const char* fajta;
    int id;
    const char* szamlaMod;  // "Számla készletkezelés módja"
    QStringList uzenetek;
    // Checked twice: as the return value of MunkalapbolBizonylat and as whether a window was
    // recorded.
    bool megnyitva;
  };
  const Eset esetek[] = {
      {"SZAMLA", 1, "Intelligens", {}, true},
      {"SZALLITOLEVEL", 1, "Intelligens", {}, true},
      {"DIJBEKERO", 2, "Intelligens",
       {QStringLiteral("FIGYELEM! Ügyeljen rá, hogy ha a munkalapból származtatott díjbekerőből készít számlát, "
                       "szállítólevelet") +
        ne + QStringLiteral("a díjbekérőből) származtassa a számlát, szállítólevelet!")},
       true},
      {"ARAJANLAT", 2, "Mindig kérdezzen rá",
       {QStringLiteral("FIGYELEM! Ügyeljen rá, hogy ha a munkalapból származtatott árajánlatból készít szállítólevelet") +
        ne + QStringLiteral("az árajánlatból) származtassa a szállítólevelet!")},
       true},
      {"TIG", 2, "Intelligens",
       {QStringLiteral("A teljesítési igazolás elkészítéséhez töltse ki a munkalapon az Elkészült dátum mezőt!")}, false},
      {"TIG", 1, "Állandó",
       {QStringLiteral("FIGYELEM! Javasoljuk, hogy az Általános beállításoknál a számla készletkezelés szekcióban a "
                       "\"Mindig kérdezzen rá\" opciót alkalmazza vagy jelen beállítás szerint közvetlen a munkalapból "
                       "származtassa a számlát és ne a teljesítési igazolásból, mivel a készletkezelés már a munkalapon "
                       "keresztül megvalósult!")},
       true},
  };
  auto n = nyitas();
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::string(e.fajta) + ' ' + std::to_string(e.id));
    BeallitasIr(QStringLiteral("Számla készletkezelés módja"), QString::fromUtf8(e.szamlaMod));
    std::vector<Megnyitas> m;
    // Each case starts with empty recordings, so the messages compared at its end are its own.
    Ui().torles();
    celAblakok(m, true);
    n->SorraAllas(e.id);
    const QString fajta = QString::fromLatin1(e.fajta);
    EXPECT_EQ(n->MunkalapbolBizonylat(fajta), e.megnyitva);
    const std::vector<Megnyitas> vart{{fajta, e.id, QStringLiteral("MUNKALAP"), QString()}};
    EXPECT_EQ(m, e.megnyitva ? vart : std::vector<Megnyitas>{});
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
  }
  // The menu's item is the same action.
  std::vector<Megnyitas> m;
  Ui().torles();
  // Cancelled this time. The same sheet and kind gave a warning above when saved, so the empty
  // message list at the end shows that the warning follows a saved document.
  celAblakok(m, false);
  n->SorraAllas(2);
  n->MunkalapbolArajanlatAct->trigger();
  EXPECT_EQ(m, (std::vector<Megnyitas>{{QStringLiteral("ARAJANLAT"), 2, QStringLiteral("MUNKALAP"), QString()}}));
  EXPECT_TRUE(Ui().szovegek().isEmpty());
}

// Several sheets into one document: the list or the selection in list
// order; differing currencies refuse, differing partners ask; fewer than
// two selected warn; a one-row list acts as its sheet; Esc leaves the
// selection mode, a saved document too.
TEST_F(MunkalapnyilvTeszt, DocumentsFromSeveralSheetsAndTheSelectionMode) {
  // The priorities fix the list order as 1, 2, independent of the order in which sheets are
  // picked.
  munkalap(1, {{"prioritas", 1}});
  munkalap(2, {{"prioritas", 2}});
  const QString figyelem = QStringLiteral("Ez a funkció jelenleg nem használható, mert a ");
  struct Eset {
    const char* nev;
    const char* modositas;  // on sheet 2
    std::vector<int> kijeloles;  // none: the whole list
    std::deque<QMessageBox::StandardButton> valaszok;
    QStringList uzenetek;
    QStringList kerdesek;
    QString lista;  // of the window opened; empty: none opened
    // A refusal keeps the selection mode so that the user can correct the choice; a saved document
    // ends it.
    bool kijeloloUtana;
  };
  // The picked cases mark 2 before 1, yet "(1,2)" is expected with 1 as the source: the order
  // comes from the list and not from the clicks.
  const Eset esetek[] = {
      {"list", "", {}, {}, {}, {}, QStringLiteral("(1,2)"), false},
      {"currency", "devizanem='EUR'", {}, {}, {figyelem + QStringLiteral("táblázatban látható munkalapok pénzneme eltérő!")},
       {}, QString(), false},
      {"currency, picked", "devizanem='EUR'", {2, 1}, {}, {figyelem + QStringLiteral("kijelölt munkalapok pénzneme eltérő!")},
       {}, QString(), true},
      {"partners, picked, Yes", "ugyfelid=2", {2, 1}, {QMessageBox::Yes}, {},
       {QStringLiteral("A kijelölés több különböző partnernek kiállított munkalapot tartalmaz!\r\rBiztos benne, hogy a "
                       "kijelölés alapján szeretné a bizonylatot kiállítani?\r(A bizonylat kiállítása képernyőn a vevő "
                       "kézi kiválasztása szükséges!)")},
       QStringLiteral("(1,2)"), false},
      {"one picked", "", {2}, {}, {QStringLiteral("Jelöljön ki legalább 2 munkalapot!")}, {}, QString(), true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The cases share the database, so both sheets are brought back to one currency and one
    // partner before the case's own change.
    Sql(MainConnection, QStringLiteral("update munkalap set devizanem='HUF', ugyfelid=1"));
    if (*e.modositas)
      Sql(MainConnection, QStringLiteral("update munkalap set %1 where id=2").arg(QString::fromLatin1(e.modositas)));
    // Opened after the updates, so that the list is read with the currency and partner of this
    // case.
    auto n = nyitas();
    std::vector<Megnyitas> m;
    if (e.kijeloles.empty()) {
      Ui().torles();
      Ui().valaszok = e.valaszok;
      celAblakok(m, true);
      n->TobbMunkalapbolSzamlaAct->trigger();
    } else {
      Ui().valaszok = {};
      n->ValasszonTetelt(QStringLiteral("SZALLITOLEVEL"));
      EXPECT_EQ(Ui().szovegek().last(), QStringLiteral("Dupla kattintással jelölje ki a kívánt munkalapokat, majd "
                                                       "végezetül nyomja meg a Kiválasztás gombot!"));
      // Deleting is blocked while sheets are being picked, and is enabled again once the mode is
      // left.
      EXPECT_FALSE(n->ToroltAct->isEnabled());
      for (int id : e.kijeloles) {
        n->SorraAllas(id);
        // Return marks the current row, in place of the double click that the message mentions.
        QTest::keyClick(n->wwDBGrid1, Qt::Key_Return);
      }
      // Cleared after the picking, so that the hint shown on entering the mode does not count
      // among the case's messages.
      Ui().torles();
      Ui().valaszok = e.valaszok;
      celAblakok(m, true);
      // In selection mode this button closes the choice and starts the document.
      n->findChild<QPushButton*>(QStringLiteral("FrissitBtn"))->click();
    }
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    EXPECT_EQ(QStringList(Ui().kerdesek.begin(), Ui().kerdesek.end()), e.kerdesek);
    const QString ablak = e.kijeloles.empty() ? QStringLiteral("SZAMLA") : QStringLiteral("SZALLITOLEVEL");
    if (e.lista.isEmpty())
      EXPECT_TRUE(m.empty());
    else
      EXPECT_EQ(m, (std::vector<Megnyitas>{{ablak, 1, QStringLiteral("MUNKALAP"), e.lista}}));
    EXPECT_EQ(n->KijeloloMod(), e.kijeloloUtana);
    if (n->KijeloloMod()) {
      // Esc would normally close a dialog. Here the first press ends the selection mode and the
      // window has to stay.
      QTest::keyClick(n->wwDBGrid1, Qt::Key_Escape);
      EXPECT_FALSE(n->KijeloloMod());
      EXPECT_TRUE(n->isVisible());
      EXPECT_TRUE(n->ToroltAct->isEnabled());
    }
  }

  Sql(MainConnection, QStringLiteral("delete from munkalap where id=2"));
  auto n = nyitas();
  std::vector<Megnyitas> m;
  Ui().torles();
  celAblakok(m, false);
  n->TobbMunkalapbolSzamlaAct->trigger();
  // With one row left, the source list is empty, as when the document is made from the sheet
  // directly.
  EXPECT_EQ(m, (std::vector<Megnyitas>{{QStringLiteral("SZAMLA"), 1, QStringLiteral("MUNKALAP"), QString()}}));
}

// Another workstation changed or deleted the sheet after it was listed:
// nothing goes. Otherwise the sheet, its lines and its address row go,
// and no other kind's lines of the same number.
TEST_F(MunkalapnyilvTeszt, DeleteAgainstAnotherWorkstation) {
  munkalap(1);
  // A line of another kind with the same document number 1. It is there to survive the delete,
  // which would take it if the condition left out the kind.
  Sor(QStringLiteral("biztetel"), {{"fejtipus", "Z"}, {"fejid", 1}, {"raktarid", 1}, {"termekid", 1},
                                   {"termeknev", "Alma"}, {"mee", "db"}, {"mennyiseg", 1}, {"afakod", 1}});
  // Counts in the order sheet, its lines, its address row, the other kind's line; a complete
  // delete gives 0, 0, 0, 1.
  const auto sorok = [this] {
    return QList<int>{darab(QStringLiteral("select count(*) from munkalap where id=1")),
                      darab(QStringLiteral("select count(*) from biztetel where fejtipus='U' and fejid=1")),
                      darab(QStringLiteral("select count(*) from cimbontas where fejtipus='U' and fejid=1")),
                      darab(QStringLiteral("select count(*) from biztetel where fejtipus='Z' and fejid=1"))};
  };
  // Runs the statement on a second connection, so the register's own connection has no part in the
  // change.
  const auto masikMunkaallomas = [](const char* sql) {
    {
      QSqlDatabase masik = QSqlDatabase::cloneDatabase(MainConnection, QStringLiteral("masik"));
      ASSERT_TRUE(masik.open());
      Lekerdezes(QStringLiteral("masik")).ExecSQL(QString::fromLatin1(sql));
      masik.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("masik"));
  };
  struct Eset {
    const char* nev;
    const char* masik;  // after the list was built
    QStringList uzenetek;
    QList<int> sorok;
  };
  const Eset esetek[] = {
      {"changed", "update munkalap set buildno=buildno+1", {kValtozott}, {1, 1, 1, 1}},
      {"deleted", "update munkalap set id=101 where id=1", {kTorolt}, {1, 1, 1, 1}},
      {"deleted here", "", {}, {0, 0, 0, 1}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    // The list is built before the other workstation's statement, so the register works from
    // outdated data.
    auto n = nyitas();
    ASSERT_TRUE(n->SorraAllas(1));
    if (*e.masik)
      masikMunkaallomas(e.masik);
    Ui().torles();
    Ui().valaszok = {QMessageBox::Yes};
    n->ToroltAct->trigger();
    // The question is expected in the refused cases too: the user confirms first, and the change
    // is noticed afterwards.
    EXPECT_EQ(Ui().kerdesek, std::vector<QString>{QStringLiteral("Biztos benne, hogy törölni szeretné ezt a munkalapot?")});
    EXPECT_EQ(Ui().szovegek(), e.uzenetek);
    // Undoes the renumbering before the counting, which looks for number 1; in the other cases no
    // row matches.
    Sql(MainConnection, QStringLiteral("update munkalap set id=1 where id=101"));
    EXPECT_EQ(sorok(), e.sorok);
    // After a refusal the row is still listed, since the message asks the user to refresh; after a
    // real delete the list is empty.
    EXPECT_EQ(n->SorDarab(), e.sorok[0]);
  }

  // A change between the register's check and the delete is found under
  // the sheet's lock.
  munkalap(2);
  masikMunkaallomas("update munkalap set buildno=3 where id=2");
  Ui().torles();
  // Called directly, past the register's earlier check. The build number expected is 2 while the
  // row now holds 3, so the delete is refused with the text for a changed sheet.
  EXPECT_FALSE(KeszletBizonylatTorles(QStringLiteral("U"), 2, QStringLiteral("MUNKALAP"), {QStringLiteral("BIZTETEL")},
                                      QStringLiteral("hiba"), nullptr, {2, kValtozott, kTorolt}));
  EXPECT_EQ(Ui().szovegek(), QStringList{kValtozott});
  // No message may appear while a transaction is open, since the locks would be held until the
  // user answers.
  EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  EXPECT_EQ(darab(QStringLiteral("select count(*) from biztetel where fejtipus='U' and fejid=2")), 1);
}

// Without prices: no amounts, currency or totals; with them the amounts
// under the job and the totals, per currency when there are two.
TEST_F(MunkalapnyilvTeszt, ListPrintWithAndWithoutPrices) {
  munkalap(1, {{"munkaleirasa", "Kijelző csere"}});
  // With the default sheet this gives the total looked for below: 1270 + 635 = 1905.
  munkalap(2, {{"netto", 500}, {"afa", 135}, {"brutto", 635}});
  Sor(QStringLiteral("csoportok"), {{"tipus", "U"}, {"megnevezes", "Garanciális"}});
  Sql(MainConnection, QStringLiteral("update munkalap set csoport1=1 where id=2"));
  auto n = nyitas();
  TMunkalaplistanyomtForm lista(n.get());
  lista.Jog = QStringLiteral("MUNKALAP_LISTANYOMTATAS");
  // Formats with the register's own number of decimals, so the expected texts follow its setting.
  const auto osszeg = [&n](double x) { return SzamFormazas(x, quint8(n->OsszegTizedes)); };
  struct Eset {
    bool arak, csoport;
    const char* eur;  // sheet 2's currency
    QStringList van, nincs;
  };
  // With both sheets in HUF the total is 1905. With sheet 2 in EUR the totals are 1270 and 635
  // apart, and 1905 must not appear, as it would add two currencies.
  const Eset esetek[] = {
      {false, false, "HUF", {"Munkalapok listája", "( 2 bizonylat )", "Kijelző csere", "Új munkalap"},
       {"Pénzn.", "Nettó", "HUF", osszeg(1270), osszeg(1905), "Összesen:", "Garanciális"}},
      {false, true, "HUF", {"Csoport", "Garanciális"}, {"Nettó", osszeg(1270), "Összesen:"}},
      {true, false, "HUF", {"Pénzn.", "Nettó", "HUF", osszeg(1270), "Összesen:", osszeg(1905)}, {"Csoport"}},
      {true, false, "EUR", {"Összesen:", "EUR", osszeg(635), osszeg(1270)}, {osszeg(1905)}},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(std::to_string(e.arak) + std::to_string(e.csoport) + e.eur);
    Sql(MainConnection, QStringLiteral("update munkalap set devizanem='%1' where id=2").arg(QString::fromLatin1(e.eur)));
    // The currency was changed directly in the database, so the register has to read its rows
    // again before the print uses them.
    n->Frissites();
    lista.CBArak->setChecked(e.arak);
    lista.CBCsoport->setChecked(e.csoport);
    const QStringList s = riportSzovegek(*lista.Riportkeszites());
    // The list's contains compares whole elements and not parts of them, so each expected text has
    // to be one complete printed element once its spaces are removed.
    for (const QString& v : e.van)
      EXPECT_TRUE(s.contains(tomor(v))) << v.toStdString();
    for (const QString& v : e.nincs)
      EXPECT_FALSE(s.contains(tomor(v))) << v.toStdString();
  }
}
