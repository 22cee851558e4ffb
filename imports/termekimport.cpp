/*
 * Brings products from a workbook into TERMEK, either as new records or as changes to existing
 * ones found by an identifying column. Elokeszites shapes the field page from the settings,
 * EllenorzesKezdete loads what the checks compare with, and SorBeolvasas turns a sheet row into a
 * record of the temporary table temptermek or refuses it. Iras repeats the uniqueness and VAT
 * checks in the database under a lock before it writes, and Utomunka may reprice afterwards. The
 * steps share Allapot, so EllenorzesKezdete has to run before rows are read, previewed or written.
 */
#include "imports/termekimport.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QToolButton>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/importcella.h"
#include "common/devizatizedes.h"
#include "common/eladasiar.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "imports/multiimport.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kTabla = QStringLiteral("temptermek");

// Level 1 has no number in its column name: net level 1 is NETTOAR, gross level 3 is BRUTTOAR3.
QString arOszlop(bool brutto, int szint) {
  return (brutto ? QStringLiteral("BRUTTOAR") : QStringLiteral("NETTOAR")) +
         (szint > 1 ? QString::number(szint) : QString());
}

// Makes the in-memory comparisons ignore case. Both the stored values and the sheet's texts must
// pass through it, or equal names would not meet.
QString kulcs(const QString& ertek) { return ertek.toLower(); }

// The checked identifiers of one column: stored values by id, and those of
// the rows kept in this run.
struct TEgyediOszlop {
  // Off means duplicates are allowed; the three containers below then stay empty for the column.
  bool tiltas = false;
  // A list of ids, since several products may already share a value from a time when duplicates
  // were allowed.
  QHash<QString, QList<int>> tarolt;
  QSet<QString> alternativ;
  // Filled only with rows that were accepted, so it catches the same value occurring twice in the
  // sheet.
  QSet<QString> munka;
};

// What update mode needs of a stored product, to fill the fields the sheet does not supply and to
// fall back on when a price is too large.
struct TTaroltTermek {
  QString megnevezes, mee, keszletkezeles;
  int afakod = 0;
  int buildno = 0;
  // First index 0 is net and 1 is gross; the second is the price level minus 1.
  double arak[2][4] = {};
};

// A null cell stays empty instead of showing as 0 with a currency or percent sign.
std::function<QString(const QVariant&)> szamFormatum(int tizedes, const QString& utotag = QString()) {
  return [tizedes, utotag](const QVariant& v) {
    return v.isNull() ? QString() : SzamFormazas(v.toDouble(), quint8(tizedes)) + utotag;
  };
}

// The packaging "quantity unit" with the quantity's decimals, at least 4.
std::function<QString(const QVariant&)> kiszerelesFormatum() {
  const int tizedes = qMax(4, Foablak().MennyisegTizedes);
  return [tizedes](const QVariant& v) {
    const QString s = v.toString();
    // The text is split at its first space, the one the preview's SQL puts between quantity and
    // unit; a text without a space is returned unchanged.
    const int ures = s.indexOf(QLatin1Char(' '));
    return ures < 0 ? s : SzamFormazas(s.left(ures).toDouble(), quint8(tizedes)) + s.mid(ures);
  };
}

}  // namespace

// Everything one check run learns from the database. EllenorzesKezdete replaces it as a whole, so
// nothing carries over from an earlier run.
struct TTermekImportForm::Allapot {
  TEgyediOszlop egyedi[3];  // MEGNEVEZES, TERMEKKOD, CIKKSZAM
  QString alapMee;
  // Indexed by price level 1 to 4, like the currency names below; element 0 is not used.
  quint8 earTizedes[5] = {};
  QString earDevizaNev[5];
  bool alternativ = false;
  TAfakulcs alapAfa;
  // Holds two kinds of key: the lower-cased VAT name as read from a cell, and "#" plus the id for
  // the stored key of a product, for example "#3".
  QHash<QString, TAfakulcs> afaKulcsok;
  QHash<int, TTaroltTermek> termekek;
  QHash<QString, QList<int>> azonositok;  // by the identification mode's column
};

namespace {
// The order is the index of Allapot::egyedi and has to agree with the settings listed in
// EllenorzesKezdete and with the tables in SorBeolvasas and Iras.
const char* const kEgyediOszlopok[] = {"MEGNEVEZES", "TERMEKKOD", "CIKKSZAM"};
}

TTermekImportForm::TTermekImportForm(QWidget* parent)
    : TImportVarazsloKeret({QStringLiteral("Termekimport"), QStringLiteral("termek_import.htm"), 666, kTabla,
                            QStringLiteral("terméknyilvántartásba"), QStringLiteral("Új tételek beemelése"),
                            QStringLiteral("Meglévő tételek adatainak frissítése"), QStringLiteral("Megnevezes")},
                           parent),
      a(new Allapot) {
  setObjectName(QStringLiteral("TermekImportForm"));
  setWindowTitle(QStringLiteral("Új tételek beemelése Excel-ből"));
  // Eleven elements let the language number 2 to 10 serve as the index directly; 0 and 1 stay
  // empty.
  IdegenOszlopok = QStringList(11, QString());
  TermekAzonCombo = new QComboBox(AzonositasPanel);
  TermekAzonCombo->setObjectName(QStringLiteral("TermekAzonCombo"));
  // The item order matches azonOszlopok in EllenorzesKezdete, and index 0 is treated as the
  // numeric id in azonositas.
  TermekAzonCombo->addItems({QStringLiteral("sorszám alapján"), QStringLiteral("megnevezés alapján"),
                             QStringLiteral("termékkód alapján"), QStringLiteral("cikkszám alapján")});
  AzonositasUrlap()->addRow(QStringLiteral("Mi alapján történjen a termék beazonosítása?"), TermekAzonCombo);
  AzonositasUrlap()->addRow(QStringLiteral("Az azonosításra szolgáló adat mely oszlopban található?"), OszlopAzo);
  mezok();
}

TTermekImportForm::~TTermekImportForm() { delete a; }

void TTermekImportForm::mezok() {
  MezoSor(QStringLiteral("Megnevezes"), QStringLiteral("Megnevezés*:"));
  MezoSor(QStringLiteral("Termekkod"), QStringLiteral("Termékkód:"));
  MezoSor(QStringLiteral("Cikkszam"), QStringLiteral("Cikkszám:"));
  MezoSor(QStringLiteral("Mee"), QStringLiteral("Mennyiségi egység:"));
  MezoSor(QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor:"));
  MezoSor(QStringLiteral("Afakulcs"), QStringLiteral("ÁFA kulcs neve:"),
          QStringLiteral("(ÁFA-törzsben lévő nevekkel pl. 27%-os ÁFA)"));
  // One chooser for all four price levels, placed in the first price row: the sheet's prices are
  // either all net or all gross.
  EarCombo = new QComboBox(this);
  EarCombo->setObjectName(QStringLiteral("EarCombo"));
  EarCombo->addItems({QStringLiteral("Nettó egységárak:"), QStringLiteral("Bruttó egységárak:")});
  for (int n = 1; n <= 4; ++n)
    MezoSor(QStringLiteral("Ear") + QString::number(n), QString(), QString(), n == 1 ? EarCombo : nullptr);
  for (int n = 1; n <= 3; ++n)
    MezoSor(QStringLiteral("Csoport") + QString::number(n), QString());
  MezoSor(QStringLiteral("MegjegyzesSzla"), QStringLiteral("Számla megjegyzés:"),
          QStringLiteral("(számlán megjelenő tetszőleges megjegyzés)"));
  MezoSor(QStringLiteral("Megjegyzes"), QStringLiteral("Általános megjegyzés:"),
          QStringLiteral("(általános feljegyzések a termékkel kapcsolatosan)"));
  MezoSor(QStringLiteral("Minkeszlet"), QStringLiteral("Minimum készlet:"));
  MezoSor(QStringLiteral("RMinkeszlet"), QStringLiteral("Raktárankénti min. készlet:"));
  MezoSor(QStringLiteral("Keszletkezeles"), QStringLiteral("Készletkezelés nélkül:"),
          QStringLiteral("(cella bármilyen értéke esetén nem lesz készletkezelés a tételnél)"));
  RaktarCombo = new QComboBox(this);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  // The label and the combo share a container so that both can be hidden together; Elokeszites and
  // polcRaktar reach it as the combo's parentWidget.
  auto* raktar = new QWidget(this);
  auto* raktarSor = new QHBoxLayout(raktar);
  raktarSor->setContentsMargins(0, 0, 0, 0);
  raktarSor->addWidget(new QLabel(QStringLiteral("Ebben a raktárban:"), raktar));
  raktarSor->addWidget(RaktarCombo, 1);
  MezoSor(QStringLiteral("Polchely"), QStringLiteral("Polchely:"), QString(), raktar);
  MezoSor(QStringLiteral("Gyariszamos"), QStringLiteral("Gyári számos termék:"),
          QStringLiteral("(cella bármilyen értéke esetén a gyári szám kezelés be lesz kapcsolva)"));
  GaranciaTipusCombo = new QComboBox(this);
  GaranciaTipusCombo->setObjectName(QStringLiteral("GaranciaTipusCombo"));
  GaranciaTipusCombo->addItems(
      {QStringLiteral("nap"), QStringLiteral("hónap"), QStringLiteral("év"), QStringLiteral("automatikus")});
  MezoSor(QStringLiteral("Garancia"), QStringLiteral("Garancia ideje:"), QString(), GaranciaTipusCombo);
  MezoSor(QStringLiteral("Szavatossag"), QStringLiteral("Szavatosság kezelés:"),
          QStringLiteral("(cella bármilyen értéke esetén a szavatosság kezelés be lesz kapcsolva)"));
  MezoSor(QStringLiteral("Lotkezeles"), QStringLiteral("LOT kezelés:"),
          QStringLiteral("(cella bármilyen értéke esetén a LOT kezelés be lesz kapcsolva)"));
  MezoSor(QStringLiteral("Kiszereles"), QStringLiteral("Kiszerelés:"), QStringLiteral("(pl. 1 db = 0.33 liter)"));
  MezoSor(QStringLiteral("Suly"), QStringLiteral("Súly (kg):"));
  MezoSor(QStringLiteral("Terfogat"), QStringLiteral("Térfogat (m3):"));
  MezoSor(QStringLiteral("Betetdij"), QStringLiteral("Bruttó betétdíj:"));
  MezoSor(QStringLiteral("Betetdijtype"), QStringLiteral("Betétdíj jellege:"));
  MezoSor(QStringLiteral("Haszonkulcs"), QStringLiteral("Haszonkulcs:"));
  NyelvBtn = KepesEszkozGomb(this, QStringLiteral("NyelvBtn"), QStringLiteral("BigSzotar"),
                             QStringLiteral("Megnevezés idegen nyelven"));
  connect(NyelvBtn, &QToolButton::clicked, this, [this] { NyelvBtnClick(); });
  auto* nyelv = new QLabel(QStringLiteral("Megnevezés idegen nyelven:"), this);
  auto* nyelvSor = new QWidget(this);
  auto* ns = new QHBoxLayout(nyelvSor);
  ns->setContentsMargins(0, 0, 0, 0);
  ns->addWidget(nyelv);
  ns->addWidget(NyelvBtn);
  ns->addStretch();
  MasodikLap()->layout()->addWidget(nyelvSor);
}

// Adapts the field page to the company's settings and to the import mode, then restores the
// remembered choices. Whether a field is hidden matters beyond the screen, because
// MasodikLepesEllenorzes, Iras and Utomunka ask for it too.
void TTermekImportForm::Elokeszites() {
  for (int n = 1; n <= 3; ++n)
    MezoCimke(QStringLiteral("Csoport") + QString::number(n))
        ->setText(BeallitasOlvas(QString::number(n) + QStringLiteral(". termékcsoport név"),
                                 QString::number(n) + QStringLiteral(". csoport")) +
                  QLatin1Char(':'));
  for (int n = 1; n <= 4; ++n)
    MezoCimke(QStringLiteral("Ear") + QString::number(n))
        ->setText(BeallitasOlvas(QString::number(n) + QStringLiteral(".egységár név"),
                                 QString::number(n) + QStringLiteral(". egységár")) +
                  QLatin1Char(':'));
  if (TermekAzonositokHasznalatban()) {
    MezoCimke(QStringLiteral("Termekkod"))->setText(QStringLiteral("Elsődleges termékkód:"));
    MezoCimke(QStringLiteral("Cikkszam"))->setText(QStringLiteral("Elsődleges cikkszám:"));
  }
  EarCombo->setCurrentIndex(BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1"));
  const bool tobbRaktar = TobbRaktarVan(true);
  MezoLathato(QStringLiteral("RMinkeszlet"), tobbRaktar);
  if (tobbRaktar)
    MezoCimke(QStringLiteral("Minkeszlet"))->setText(QStringLiteral("Globális min. készlet:"));
  MezoLathato(QStringLiteral("Keszletkezeles"), UjMod());
  // With several warehouses a shelf label can be imported in update mode only, where the chooser
  // beside it says which warehouse is meant. With a single warehouse it is offered in both modes.
  const bool polc = BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1") &&
                    (!UjMod() || !tobbRaktar);
  MezoLathato(QStringLiteral("Polchely"), polc);
  RaktarCombo->parentWidget()->setVisible(polc && tobbRaktar && !UjMod());
  // The setting is searched for words, so a value that contains both SÚLY and TÉRFOGAT shows both
  // fields, and the default shows neither.
  const QString sulyTerfogat =
      BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
  MezoLathato(QStringLiteral("Suly"), sulyTerfogat.contains(QStringLiteral("SÚLY")));
  MezoLathato(QStringLiteral("Terfogat"), sulyTerfogat.contains(QStringLiteral("TÉRFOGAT")));
  const bool betetdij = BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")) != QLatin1String("0");
  MezoLathato(QStringLiteral("Betetdij"), betetdij);
  MezoLathato(QStringLiteral("Betetdijtype"), betetdij);
  MezoLathato(QStringLiteral("Haszonkulcs"),
              BeallitasOlvas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Kikapcsolva")) !=
                  QLatin1String("Kikapcsolva"));
  // An empty restriction means no filter by user; otherwise the allowed ids narrow the list, which
  // polcRaktar later relies on.
  QString raktarSql = QStringLiteral("select ID, MEGNEVEZES from RAKTAR where TOROLT is null");
  if (const QString raktarak = EngedelyezettRaktarakLekerdezes(); !raktarak.isEmpty())
    raktarSql += QStringLiteral(" and ID in (") + raktarak + QLatin1Char(')');
  Lekerdezes q(MainConnection);
  for (q.Open(raktarSql + QStringLiteral(" order by MEGNEVEZES")); !q.Eof(); q.Next())
    RaktarCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  // findData yields -1 when the default warehouse is not in the list, and qMax turns that into the
  // first item.
  RaktarCombo->setCurrentIndex(qMax(0, RaktarCombo->findData(AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR")))));
  bool ok = false;
  // A remembered value that is not a number from 0 to 3 falls back to identification by id, since
  // the index is later used to pick from a four-element array.
  const int mod = ProfilOlvas(QStringLiteral("TermekAzonCombo"), QStringLiteral("0")).toInt(&ok);
  TermekAzonCombo->setCurrentIndex(ok && mod >= 0 && mod <= 3 ? mod : 0);
  // The unit is remembered by its text, not its position; an unknown text selects the last item,
  // the automatic one.
  const int garancia = GaranciaTipusCombo->findText(ProfilOlvas(QStringLiteral("GaranciaTipus"), QStringLiteral("automatikus")));
  GaranciaTipusCombo->setCurrentIndex(garancia >= 0 ? garancia : 3);
  for (int n = 2; n <= 10; ++n)
    IdegenOszlopok[n] = ProfilOlvas(QStringLiteral("OszlopMegnevezes_Idegen") + QString::number(n), QString());
}

// The dialog edits its own copy of the column letters, and only accepting it carries them back, so
// a cancelled dialog changes nothing.
void TTermekImportForm::NyelvBtnClick() {
  TMultiImportForm ablak(this);
  ablak.IdegenOszlopok = IdegenOszlopok;
  if (ModalMutat(&ablak) == QDialog::Accepted)
    IdegenOszlopok = ablak.IdegenOszlopok;
}

// A deposit type is meaningless without a deposit amount, so mapping the type alone stops the step
// and puts the focus on that field.
bool TTermekImportForm::MasodikLepesEllenorzes() {
  if (!Oszlop(QStringLiteral("Betetdij"))->isHidden() && Megfeleltetve(QStringLiteral("Betetdijtype")) &&
      !Megfeleltetve(QStringLiteral("Betetdij"))) {
    FigyelmeztetoUzenet(QStringLiteral("A Betétdíj jellege mező csak a betétdíj mezővel együtt adható meg!\r( "
                                       "Alapértelmezett érték üres megadás esetén: egyutas )"),
                        QStringLiteral("Figyelmeztetés"));
    Oszlop(QStringLiteral("Betetdijtype"))->setFocus();
    return false;
  }
  return true;
}

// The identification choice plays no part when new products are imported, so that mode leaves the
// remembered value alone.
void TTermekImportForm::ElsoLepesMentes() {
  if (!UjMod())
    ProfilIr(QStringLiteral("TermekAzonCombo"), QString::number(TermekAzonCombo->currentIndex()));
}

void TTermekImportForm::MasodikLepesMentes() {
  TImportVarazsloKeret::MasodikLepesMentes();
  ProfilIr(QStringLiteral("GaranciaTipus"), GaranciaTipusCombo->currentText());
  for (int n = 2; n <= 10; ++n)
    ProfilIr(QStringLiteral("OszlopMegnevezes_Idegen") + QString::number(n), IdegenOszlopok[n]);
}

// The table takes over the columns of TERMEK, and including identity lets it number its own rows.
// The added columns hold what TERMEK does not store as such: the target product's id, the shelf
// label, group names that become ids at writing, and the foreign names NYELV2 to NYELV10.
QString TTermekImportForm::MunkaTablaSQL() const {
  QString sql = QStringLiteral(
      "create temp table temptermek (like TERMEK including identity, TERMEKID integer, POLCHELYAZONOSITO citext, "
      "TCSOP1 citext, TCSOP2 citext, TCSOP3 citext");
  for (int n = 2; n <= 10; ++n)
    sql += QStringLiteral(", NYELV") + QString::number(n) + QStringLiteral(" citext");
  return sql + QLatin1Char(')');
}

// Loads in a few queries what the row checks compare with, so that a long sheet does not query the
// database for each cell. The restrictions, currencies and default VAT key serve both modes; the
// product snapshot is built for updates alone.
void TTermekImportForm::EllenorzesKezdete() {
  *a = Allapot();
  static const char* const tiltasok[] = {"Azonos terméknév tiltás", "Azonos termékkód tiltás",
                                         "Azonos cikkszám tiltás"};
  Lekerdezes q(MainConnection);
  a->alternativ = TermekAzonositokHasznalatban();
  for (int i = 0; i < 3; ++i) {
    TEgyediOszlop& e = a->egyedi[i];
    e.tiltas = BeallitasOlvas(q, QString::fromUtf8(tiltasok[i]), QStringLiteral("0")) == QLatin1String("1");
    // Without a restriction nothing is compared, so the column's values need not be loaded.
    if (!e.tiltas)
      continue;
    const QString oszlop = QString::fromLatin1(kEgyediOszlopok[i]);
    for (q.Open(QStringLiteral("select ID, ") + oszlop + QStringLiteral(" as ERTEK from TERMEK where ") + oszlop +
                QStringLiteral(" <> ''"));
         !q.Eof(); q.Next())
      e.tarolt[kulcs(q.AsString(QStringLiteral("ERTEK")))] << q.AsInteger(QStringLiteral("ID"));
    // Names have no alternative identifiers, hence i > 0; type T belongs to product codes and C to
    // article numbers.
    if (i > 0 && a->alternativ)
      for (q.Open(QStringLiteral("select ADAT from TERMEK_AZONOSITOK where TIPUS = ?"),
                  {i == 1 ? QStringLiteral("T") : QStringLiteral("C")});
           !q.Eof(); q.Next())
        e.alternativ.insert(kulcs(q.AsString(QStringLiteral("ADAT"))));
  }
  a->alapMee = BeallitasOlvas(q, QStringLiteral("Alapértelmezett mee"), QStringLiteral("db"));
  // A setting that exists but is blank would otherwise give new products an empty unit.
  if (a->alapMee.trimmed().isEmpty())
    a->alapMee = QStringLiteral("db");
  for (int n = 1; n <= 4; ++n) {
    // Level 1 always uses currency id 1; levels 2 to 4 take theirs from the settings, with 1 as
    // the default.
    const int deviza = n == 1 ? 1
                              : BeallitasOlvas(q, QString::number(n) + QStringLiteral(".egységár devizaid"),
                                               QStringLiteral("1"))
                                    .toInt();
    DevizaEgysegarTizedesEsNev(deviza, a->earTizedes[n], a->earDevizaNev[n], false);
  }
  AfakulcsKeresesQueryvel(QStringLiteral("0"), true, q, a->alapAfa);
  if (UjMod())
    return;
  static const char* const azonOszlopok[] = {"ID", "MEGNEVEZES", "TERMEKKOD", "CIKKSZAM"};
  const QString azon = QString::fromLatin1(azonOszlopok[TermekAzonCombo->currentIndex()]);
  // Reads the whole product table once, with the identifying column cast to text under one alias
  // so that the loop is the same for all four modes.
  for (q.Open(QStringLiteral("select ID, ") + azon +
              QStringLiteral("::text as AZON, MEGNEVEZES, MEE, KESZLETKEZELES, AFAKOD, BUILDNO, NETTOAR, NETTOAR2, "
                             "NETTOAR3, NETTOAR4, BRUTTOAR, BRUTTOAR2, BRUTTOAR3, BRUTTOAR4 from TERMEK"));
       !q.Eof(); q.Next()) {
    TTaroltTermek t;
    t.megnevezes = q.AsString(QStringLiteral("MEGNEVEZES"));
    t.mee = q.AsString(QStringLiteral("MEE"));
    t.keszletkezeles = q.AsString(QStringLiteral("KESZLETKEZELES"));
    t.afakod = q.AsInteger(QStringLiteral("AFAKOD"));
    t.buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    for (int b = 0; b < 2; ++b)
      for (int n = 1; n <= 4; ++n)
        t.arak[b][n - 1] = q.AsFloat(arOszlop(b == 1, n));
    const int id = q.AsInteger(QStringLiteral("ID"));
    a->termekek.insert(id, t);
    // Products sharing a value are collected under one key, and azonositas rejects such a key as
    // ambiguous.
    a->azonositok[kulcs(q.AsString(QStringLiteral("AZON")))] << id;
  }
}

// Tells whether the value is free for the given product. Stored values of other products count,
// and so do values accepted earlier in this run, whichever product they were for. New products
// pass 0 as their own id, so any stored match makes the value taken.
bool TTermekImportForm::egyedi(const QString& oszlop, const QString& ertek, int sajatId) const {
  const TEgyediOszlop& e = a->egyedi[oszlop == QLatin1String("MEGNEVEZES") ? 0 : oszlop == QLatin1String("TERMEKKOD") ? 1 : 2];
  const QString k = kulcs(ertek);
  for (int id : e.tarolt.value(k))
    if (id != sajatId)
      return false;
  return !e.munka.contains(k);
}

// Finds the stored product a row refers to and copies its current values into the record. Fields
// the sheet does not map then carry the stored data, which the price calculation and the
// stock-dependent checks in SorBeolvasas need. An empty, unknown or ambiguous identifier is logged
// and refuses the row.
bool TTermekImportForm::azonositas(int sor, QVariantMap& r) {
  const QString betu = OszlopAzo->currentText();
  const QString szoveg = ImportCellaSzoveg(CellaErtek(betu, sor)).trimmed();
  const auto hiba = [&](const QString& uzenet) {
    HibasCellaBetu(betu, sor, uzenet);
    return false;
  };
  if (szoveg.isEmpty())
    return hiba(QStringLiteral("hiányzó/érvénytelen termék azonosító mező!"));
  QList<int> talalat;
  // Ids are compared as numbers after parsing the cell; the other modes compare lower-cased text.
  if (TermekAzonCombo->currentIndex() == 0) {
    qint64 id = 0;
    if (!Egesz(betu, sor, id))
      return hiba(QStringLiteral("hiányzó/érvénytelen termék azonosító mező!"));
    if (a->termekek.contains(int(id)))
      talalat << int(id);
  } else {
    talalat = a->azonositok.value(kulcs(szoveg));
  }
  if (talalat.size() > 1)
    return hiba(QStringLiteral("rossz (több termékre mutató) azonosító!"));
  if (talalat.isEmpty())
    return hiba(QStringLiteral("azonosító alapján nem található termék!"));
  const TTaroltTermek& t = a->termekek[talalat.first()];
  r[QStringLiteral("TERMEKID")] = talalat.first();
  r[QStringLiteral("MEGNEVEZES")] = t.megnevezes;
  r[QStringLiteral("MEE")] = t.mee;
  r[QStringLiteral("KESZLETKEZELES")] = t.keszletkezeles;
  r[QStringLiteral("AFAKOD")] = t.afakod;
  r[QStringLiteral("BUILDNO")] = t.buildno;
  for (int b = 0; b < 2; ++b)
    for (int n = 1; n <= 4; ++n)
      r[arOszlop(b == 1, n)] = t.arak[b][n - 1];
  return true;
}

// Builds the record in layers: defaults first, then in update mode the stored values, then the
// mapped cells. Faults in the name, the unit, the VAT key or a restricted identifier set kihagy
// and refuse the row; other faults are logged and replaced by a fallback value. Reading goes on
// after a refusal, so one run reports the remaining faults of the row as well.
bool TTermekImportForm::SorBeolvasas(int sor, QVariantMap& r) {
  // 0 marks a product that does not exist yet; it can equal no stored id in the uniqueness checks.
  r[QStringLiteral("TERMEKID")] = 0;
  for (int b = 0; b < 2; ++b)
    for (int n = 1; n <= 4; ++n)
      r[arOszlop(b == 1, n)] = 0.0;
  for (const char* m : {"BUILDNO", "CSOPORT1", "CSOPORT2", "CSOPORT3"})
    r[QString::fromLatin1(m)] = 0;
  for (const char* m : {"MINKESZLET", "RMINKESZLET", "BETETDIJ", "HASZONKULCS", "SULY", "TERFOGAT"})
    r[QString::fromLatin1(m)] = 0.0;
  r[QStringLiteral("KESZLETKEZELES")] = QStringLiteral("T");
  r[QStringLiteral("MEGNEVEZES")] = QString();
  r[QStringLiteral("MEE")] = a->alapMee;
  for (int n = 2; n <= 10; ++n)
    r[QStringLiteral("NYELV") + QString::number(n)] = QString();
  const bool afaOszlop = Megfeleltetve(QStringLiteral("Afakulcs"));
  // With a VAT column mapped the key starts empty and must come from the cell. Without one, a new
  // product gets the default key and an update continues with the product's stored key.
  TAfakulcs afa = afaOszlop ? TAfakulcs() : a->alapAfa;
  r[QStringLiteral("AFAKOD")] = afa.ID;
  if (!UjMod()) {
    if (!azonositas(sor, r))
      return false;
    // The stored key is looked up by id once and cached under "#" plus the id, so further products
    // with the same key need no query.
    afa = a->afaKulcsok.value(QStringLiteral("#") + r.value(QStringLiteral("AFAKOD")).toString());
    if (afa.ID == 0 && r.value(QStringLiteral("AFAKOD")).toInt() > 0) {
      Lekerdezes q(MainConnection);
      AfakulcsKeresesQueryvel(r.value(QStringLiteral("AFAKOD")).toString(), true, q, afa);
      a->afaKulcsok.insert(QStringLiteral("#") + r.value(QStringLiteral("AFAKOD")).toString(), afa);
    }
  }
  bool kihagy = false;
  QString s;
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  // Returns whether the field is mapped. The shared s holds this cell's text only after a true
  // result, so callers test the return value first; otherwise they would judge the text of an
  // earlier field.
  const auto szoveg = [&](const char* mezo, const char* oszlop, int szelesseg, const char* mi) {
    if (!m(mezo))
      return false;
    Szoveg(QString::fromLatin1(mezo), sor, szelesseg, QString::fromUtf8(mi), s);
    r[QString::fromLatin1(oszlop)] = s;
    return true;
  };
  const auto hibas = [&](const char* mezo, const char* uzenet) {
    HibasCella(QString::fromLatin1(mezo), sor, QString::fromUtf8(uzenet));
  };
  // If the name is not mapped, an update keeps the stored name already in the record.
  if (szoveg("Megnevezes", "MEGNEVEZES", 100, "megnevezés")) {
    if (s.isEmpty()) {
      hibas("Megnevezes", "hiányzó/érvénytelen megnevezés!");
      kihagy = true;
    } else if (a->egyedi[0].tiltas && !egyedi(QStringLiteral("MEGNEVEZES"), s, r.value(QStringLiteral("TERMEKID")).toInt())) {
      hibas("Megnevezes", "már létező megnevezés!");
      kihagy = true;
    }
  }
  if (szoveg("Mee", "MEE", 5, "mennyiségi egység") && s.isEmpty()) {
    hibas("Mee", "hiányzó/érvénytelen mennyiségi egység!");
    kihagy = true;
  }
  const bool brutto = EarCombo->currentIndex() == 1;
  for (int n = 1; n <= 4; ++n) {
    const QString mezo = QStringLiteral("Ear") + QString::number(n);
    double ar = 0;
    if (!Megfeleltetve(mezo))
      continue;
    // An unreadable price is logged but does not refuse the row: the level keeps what the record
    // held, the stored price in update mode or 0 for a new product.
    if (Szam(mezo, sor, ar))
      r[arOszlop(brutto, n)] = KerekitesTizedesre(ar, a->earTizedes[n]);
    else
      HibasCella(mezo, sor, brutto ? QStringLiteral("hiányzó/érvénytelen bruttó egységár!")
                                   : QStringLiteral("hiányzó/érvénytelen nettó egységár!"));
  }
  if (afaOszlop) {
    Szoveg(QStringLiteral("Afakulcs"), sor, 1000, QString(), s);
    // Names that were not found are cached as well, with an empty result, so an unknown VAT name
    // repeated on many rows is queried once.
    if (!a->afaKulcsok.contains(kulcs(s))) {
      Lekerdezes q(MainConnection);
      TAfakulcs talalt;
      AfakulcsKeresesQueryvel(s, false, q, talalt);
      a->afaKulcsok.insert(kulcs(s), talalt);
    }
    afa = a->afaKulcsok.value(kulcs(s));
    r[QStringLiteral("AFAKOD")] = afa.ID;
  }
  if (afa.ID == 0) {
    if (afaOszlop)
      hibas("Afakulcs", "hiányzó/érvénytelen ÁFA kulcs megnevezés!");
    else
      HibasSor(sor, QStringLiteral("hiányzó/érvénytelen ÁFA kulcs megnevezés!"));
    kihagy = true;
  } else {
    // All four levels are recomputed, not just the mapped ones, because a new VAT key changes the
    // other side of every price. The side chosen in EarCombo is the source: net 1000 with 27%
    // gives 270 tax and gross 1270. This must follow both the price cells and the VAT cell.
    for (int n = 1; n <= 4; ++n) {
      const quint8 d = a->earTizedes[n];
      double netto = r.value(arOszlop(false, n)).toDouble();
      double bruttoAr = r.value(arOszlop(true, n)).toDouble();
      if (brutto)
        netto = NettoBruttobol(bruttoAr, afa.Kulcs, d);
      else
        bruttoAr = KerekitesTizedesre(netto + SzazalekErtek(netto, afa.Kulcs, d), d);
      // Net and gross are replaced together, even if just one of them reaches the limit, so the
      // pair stays consistent. The row itself is kept and the event logged.
      if (std::abs(netto) >= 1e11 || std::abs(bruttoAr) >= 1e11) {
        // Update mode keeps the stored level; a new product gets 0.
        const TTaroltTermek tarolt = a->termekek.value(r.value(QStringLiteral("TERMEKID")).toInt());
        netto = UjMod() ? 0 : tarolt.arak[0][n - 1];
        bruttoAr = UjMod() ? 0 : tarolt.arak[1][n - 1];
        HibasSor(sor, n == 1 ? QStringLiteral("túl nagy az 1-es egységár!")
                             : QStringLiteral("túl nagy ") + QString::number(n) + QStringLiteral(". egységár!"));
      }
      r[arOszlop(false, n)] = netto;
      r[arOszlop(true, n)] = bruttoAr;
    }
  }
  // The index points into Allapot::egyedi, so both identifiers go through the same loop with their
  // own messages.
  struct {
    const char* mezo;
    const char* oszlop;
    int index;
    const char* mi;
    const char* foglalt;
    const char* alternativ;
  } const azonositok[] = {
      {"Termekkod", "TERMEKKOD", 1, "termékkód", "már létező termékkód!",
       "már létező termékkód az alternatív termékkódok között!"},
      {"Cikkszam", "CIKKSZAM", 2, "cikkszám", "már létező cikkszám!",
       "már létező cikkszám az alternatív cikkszámok között!"}};
  for (const auto& z : azonositok) {
    const TEgyediOszlop& e = a->egyedi[z.index];
    // The order of the conditions matters: szoveg stores the cell in the record first, so the
    // value is imported even when duplicates are allowed and the rest of the loop is skipped.
    if (!szoveg(z.mezo, z.oszlop, 20, z.mi) || s.isEmpty() || !e.tiltas)
      continue;
    if (!egyedi(QString::fromLatin1(z.oszlop), s, r.value(QStringLiteral("TERMEKID")).toInt())) {
      hibas(z.mezo, z.foglalt);
      kihagy = true;
    } else if (a->alternativ && s.size() > 4 && e.alternativ.contains(kulcs(s))) {
      hibas(z.mezo, z.alternativ);
      kihagy = true;
    }
  }
  szoveg("VTSZ", "VTSZ", 15, "Vtsz/Szj/Teszor szám");
  for (const auto& [mezo, oszlop] : {std::pair{"MegjegyzesSzla", "MEGJEGYZESSZLA"}, std::pair{"Megjegyzes", "MEGJEGYZES"}})
    if (m(mezo)) {
      Megjegyzes(QString::fromLatin1(mezo), sor, s);
      r[QString::fromLatin1(oszlop)] = s;
    }
  for (int n = 1; n <= 3; ++n) {
    const QByteArray mezo = "Csoport" + QByteArray::number(n);
    const QByteArray oszlop = "TCSOP" + QByteArray::number(n);
    szoveg(mezo.constData(), oszlop.constData(), 30, "csoport megnevezés");
  }
  // Reads a quantity that must lie between 0 and 99999999 after rounding. A value outside the
  // range is logged and becomes 0, an unreadable one becomes 0 too, and the row is kept in both
  // cases.
  const auto tartomany = [&](const char* mezo, const char* oszlop, int tizedes, const char* uzenet) {
    double v = 0;
    if (!m(mezo))
      return;
    if (Szam(QString::fromLatin1(mezo), sor, v)) {
      v = KerekitesTizedesre(v, quint8(tizedes));
      if (v < 0 || v > 99999999) {
        hibas(mezo, uzenet);
        v = 0;
      }
    } else {
      v = 0;
    }
    r[QString::fromLatin1(oszlop)] = v;
  };
  tartomany("Suly", "SULY", Foablak().SulyTizedes, "érvénytelen súly!");
  tartomany("Terfogat", "TERFOGAT", 3, "érvénytelen térfogat!");
  // Any text in the cell, whatever it says, turns stock keeping off. Only new products can be
  // changed this way; an update works with the stored flag that azonositas copied in.
  if (UjMod() && m("Keszletkezeles") && !ImportCellaSzoveg(CellaErtek(Oszlop(QStringLiteral("Keszletkezeles"))->currentText(), sor)).trimmed().isEmpty())
    r[QStringLiteral("KESZLETKEZELES")] = QString();
  if (m("Garancia"))
    garancia(sor, r);
  // Must be read after the stock flag is settled, since the three flags below and the minimum
  // stocks depend on it.
  const bool keszlet = r.value(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T");
  struct {
    const char* mezo;
    const char* oszlop;
    const char* uzenet;
  } const jelzok[] = {{"Gyariszamos", "GYARISZAMOS", "készletkezelés nélküli termék nem lehet gyári számos!"},
                      {"Lotkezeles", "LOTKEZELES", "készletkezelés nélküli termék nem lehet LOT kezeléses!"},
                      {"Szavatossag", "SZAVATOSSAG", "készletkezelés nélküli termék nem lehet szavatossági idős!"}};
  // An empty cell sets nothing in the record, and Iras then writes null for a mapped flag, so in
  // update mode an empty cell switches the flag off.
  for (const auto& j : jelzok) {
    if (!m(j.mezo) ||
        ImportCellaSzoveg(CellaErtek(Oszlop(QString::fromLatin1(j.mezo))->currentText(), sor)).trimmed().isEmpty())
      continue;
    if (keszlet)
      r[QString::fromLatin1(j.oszlop)] = QStringLiteral("T");
    else
      hibas(j.mezo, j.uzenet);
  }
  if (m("Kiszereles"))
    kiszereles(sor, r);
  // Products without stock keeping skip these cells and keep the 0 set at the start, as does an
  // unreadable number.
  for (const auto& [mezo, oszlop] : {std::pair{"Minkeszlet", "MINKESZLET"}, std::pair{"RMinkeszlet", "RMINKESZLET"}}) {
    double v = 0;
    if (m(mezo) && keszlet)
      r[QString::fromLatin1(oszlop)] =
          Szam(QString::fromLatin1(mezo), sor, v) ? KerekitesTizedesre(v, quint8(Foablak().MennyisegTizedes)) : 0.0;
  }
  szoveg("Polchely", "POLCHELYAZONOSITO", 20, "polchely elnevezés");
  if (m("Betetdij")) {
    double v = 0;
    if (!Szam(QStringLiteral("Betetdij"), sor, v))
      v = 0;
    // The deposit is rounded to a whole amount before the sign is tested, so -0.4 becomes 0 and is
    // not reported.
    v = KerekitesTizedesre(v, 0);
    if (v < 0) {
      hibas("Betetdij", "a betétdíj nem lehet negatív összeg!");
      v = 0;
    }
    r[QStringLiteral("BETETDIJ")] = v;
  }
  // Depends on the deposit stored just above. The listed words mean returnable in upper case, so
  // "többutas" in the sheet matches; any other text, also an empty cell, leaves the type empty,
  // which the preview shows as "egyutas".
  if (m("Betetdijtype") && r.value(QStringLiteral("BETETDIJ")).toDouble() > 0) {
    static const QStringList tobbutas = {QStringLiteral("2"), QStringLiteral("T"), QStringLiteral("TÖBB"),
                                         QStringLiteral("TÖBBUTAS"), QStringLiteral("TÖBB UTAS")};
    const QString jelleg = ImportCellaSzoveg(CellaErtek(Oszlop(QStringLiteral("Betetdijtype"))->currentText(), sor))
                               .trimmed()
                               .toUpper();
    r[QStringLiteral("BETETDIJTYPE")] = tobbutas.contains(jelleg) ? QStringLiteral("T") : QString();
  }
  if (m("Haszonkulcs")) {
    double v = 0;
    if (Szazalek(QStringLiteral("Haszonkulcs"), sor, v)) {
      // Rounding to two decimals comes before the range test from -100 to 9999; a markup outside
      // it is logged and stored as 0.
      v = KerekitesTizedesre(v, 2);
      if (v < -100 || v > 9999) {
        hibas("Haszonkulcs", "érvénytelen haszonkulcs!");
        v = 0;
      }
    } else {
      v = 0;
    }
    r[QStringLiteral("HASZONKULCS")] = v;
  }
  // An index below 0 means that no usable column letter was given for the language, and the field
  // stays empty.
  for (int n = 2; n <= 10; ++n)
    if (ImportOszlopIndex(IdegenOszlopok.value(n)) >= 0) {
      SzovegBetubol(IdegenOszlopok[n].trimmed(), sor, 100, QStringLiteral("megnevezés"), s);
      r[QStringLiteral("NYELV") + QString::number(n)] = s;
    }
  if (kihagy)
    return false;
  // Values are registered only once the row is accepted. Doing it earlier would let a refused row
  // block a later correct row with the same code.
  for (int i = 0; i < 3; ++i) {
    const QString ertek = r.value(QString::fromLatin1(kEgyediOszlopok[i])).toString();
    if (a->egyedi[i].tiltas && !ertek.isEmpty())
      a->egyedi[i].munka.insert(kulcs(ertek));
  }
  return true;
}

// Turns a warranty cell into a unit letter followed by the number, for example "24 hónap" into
// H24. An empty cell is no fault. A bad one is logged and leaves the field unset, and the row is
// still imported.
bool TTermekImportForm::garancia(int sor, QVariantMap& r) {
  const QString szoveg =
      SortoresekSzokozre(ImportCellaSzoveg(CellaErtek(Oszlop(QStringLiteral("Garancia"))->currentText(), sor)))
          .toUpper()
          .trimmed();
  if (szoveg.isEmpty())
    return true;
  const auto hiba = [&](const QString& uzenet) {
    HibasCella(QStringLiteral("Garancia"), sor, uzenet);
    return false;
  };
  QString egyseg;
  QString szam = szoveg;
  // With a fixed unit chosen the whole cell has to be a number, so "24 hónap" fails there; only
  // the automatic setting separates a unit word from the number.
  switch (GaranciaTipusCombo->currentIndex()) {
    case 0:
      egyseg = QStringLiteral("N");
      break;
    case 1:
      egyseg = QStringLiteral("H");
      break;
    case 2:
      egyseg = QStringLiteral("E");
      break;
    default: {
      // The order matters because HÓNAP contains NAP. Testing NAP first on "24 HÓNAP" would leave
      // "24 HÓ" as the number and fail.
      static const std::pair<const char*, const char*> szavak[] = {{"ÉV", "E"}, {"HÓNAP", "H"}, {"HÓ", "H"}, {"NAP", "N"}};
      for (const auto& [szo, betu] : szavak) {
        const int hely = szoveg.indexOf(QString::fromUtf8(szo));
        if (hely >= 0) {
          egyseg = QString::fromLatin1(betu);
          szam = szoveg.left(hely).trimmed();
          break;
        }
      }
      if (egyseg.isEmpty())
        return hiba(QStringLiteral("érvénytelen garancia (típus nem megállapítható)!"));
    }
  }
  bool ok = false;
  const qint64 n = szam.toLongLong(&ok);
  if (!ok)
    return hiba(QStringLiteral("érvénytelen garancia (nem szám)!"));
  if (n < 0 || n > 999)
    return hiba(QStringLiteral("érvénytelen garancia (határérték 0-999)!"));
  // 0 is accepted but not recorded, so it acts like an empty cell: Iras keeps the stored warranty
  // in an update and writes null for a new product.
  if (n > 0)
    r[QStringLiteral("GARANCIA")] = egyseg + QString::number(n);
  return true;
}

// Splits a packaging cell at its first space: "0.33 liter" gives the quantity 0.33 and the unit
// liter. Quantity and unit are stored together or not at all, and a fault here does not refuse the
// row.
void TTermekImportForm::kiszereles(int sor, QVariantMap& r) {
  const QString mezo = QStringLiteral("Kiszereles");
  const QString szoveg = SortoresekSzokozre(ImportCellaSzoveg(CellaErtek(Oszlop(mezo)->currentText(), sor))).trimmed();
  if (szoveg.isEmpty())
    return;
  const int ures = szoveg.indexOf(QLatin1Char(' '));
  QString egyseg = (ures < 0 ? szoveg : szoveg.mid(ures + 1)).trimmed();
  if (egyseg.isEmpty())
    return;
  // A text without a space is taken as a unit alone; its quantity 0 then fails the next test and
  // is logged.
  const double mennyiseg = ures < 0 ? 0 : TizedesSzamSzovegbol(szoveg.left(ures));
  // Amounts under one millionth count as zero: 0.0000004 times 1000000 truncates to 0 and is
  // refused.
  if (!KulsoSzamRendben(mennyiseg) || std::trunc(mennyiseg * 1000000) <= 0) {
    HibasCella(mezo, sor, QStringLiteral("érvénytelen kiszerelési mennyiség!"));
    return;
  }
  // A longer unit is cut rather than refused, so "kilogramm" becomes "kilogr", and the log names
  // the cell.
  if (egyseg.size() > 6) {
    egyseg.truncate(6);
    Naplo(QStringLiteral("Csonkított cella (") + Cim(mezo, sor) +
          QStringLiteral("): 6 betűnél hosszabb kiszerelési mennyiségi egység!"));
  }
  r[QStringLiteral("KISZERELESMENNY")] = mennyiseg;
  r[QStringLiteral("KISZERELESMEE")] = egyseg;
}

// One mapped price level is enough. Iras uses this to decide on the VAT check, Utomunka to leave
// given prices alone.
bool TTermekImportForm::arMegfeleltetve() const {
  for (int n = 1; n <= 4; ++n)
    if (Megfeleltetve(QStringLiteral("Ear") + QString::number(n)))
      return true;
  return false;
}

// Describes the preview's columns as an SQL expression over the working table t, a caption,
// whether the column is shown, and an optional formatter. Columns with defaults or calculated
// content are shown for new products even when they are not mapped, so the user sees what will be
// stored.
QList<TImportElonezetOszlop> TTermekImportForm::ElonezetOszlopok() const {
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  // The labels on the field page end in a colon, which is cut off for the caption.
  const auto cimke = [this](const QString& mezo) { return UtolsoKarakterNelkul(MezoCimke(mezo)->text()); };
  const bool uj = UjMod();
  const bool afa = m("Afakulcs");
  const auto igenNem = [](const QVariant& v) {
    return v.toString() == QLatin1String("T") ? QStringLiteral("Igen") : QStringLiteral("Nem");
  };
  QList<TImportElonezetOszlop> l{{QStringLiteral("t.MEGNEVEZES"), QStringLiteral("Megnevezés"), true, {}},
                                 {QStringLiteral("t.TERMEKKOD"), QStringLiteral("Termékkód"), m("Termekkod"), {}},
                                 {QStringLiteral("t.CIKKSZAM"), QStringLiteral("Cikkszám"), m("Cikkszam"), {}},
                                 {QStringLiteral("t.VTSZ"), QStringLiteral("Vtsz/Szj/Teszor"), m("VTSZ"), {}},
                                 {QStringLiteral("t.MEE"), QStringLiteral("Mee."), m("Mee") || uj, {}}};
  for (int n = 1; n <= 4; ++n) {
    const QString mezo = QStringLiteral("Ear") + QString::number(n);
    // A mapped VAT key alone shows all price levels, because SorBeolvasas recalculates them with
    // the new key and Iras writes them.
    const bool lathato = Megfeleltetve(mezo) || uj || afa;
    const QString deviza = QLatin1Char(' ') + a->earDevizaNev[n];
    for (int b = 0; b < 2; ++b)
      l.append({QStringLiteral("t.") + arOszlop(b == 1, n),
                cimke(mezo) + (b == 1 ? QStringLiteral(" bruttó") : QStringLiteral(" nettó")), lathato,
                szamFormatum(a->earTizedes[n], deviza)});
  }
  l.append({QStringLiteral("(select x.ROVIDNEV from AFAKULCS x where x.ID=t.AFAKOD)"), QStringLiteral("ÁFA"), afa || uj, {}});
  l.append({QStringLiteral("t.HASZONKULCS"), QStringLiteral("Haszon"), m("Haszonkulcs"), szamFormatum(2, QStringLiteral(" %"))});
  l.append({QStringLiteral("t.GARANCIA"), QStringLiteral("Garancia"), m("Garancia"), [](const QVariant& v) {
              // Reverses the form garancia stores: H24 is shown as "24 hónap".
              const QString g = v.toString();
              if (g.isEmpty())
                return QString();
              const QChar e = g.at(0);
              return g.mid(1) + QLatin1Char(' ') +
                     (e == QLatin1Char('N') ? QStringLiteral("nap")
                                            : e == QLatin1Char('E') ? QStringLiteral("év") : QStringLiteral("hónap"));
            }});
  l.append({QStringLiteral("t.GYARISZAMOS"), QStringLiteral("Gyáriszámos"), m("Gyariszamos"), igenNem});
  l.append({QStringLiteral("t.LOTKEZELES"), QStringLiteral("LOT kezelés"), m("Lotkezeles"), igenNem});
  l.append({QStringLiteral("t.SZAVATOSSAG"), QStringLiteral("Szavatosság"), m("Szavatossag"), igenNem});
  l.append({QStringLiteral("t.SULY"), cimke(QStringLiteral("Suly")), m("Suly"), szamFormatum(Foablak().SulyTizedes)});
  l.append({QStringLiteral("t.TERFOGAT"), cimke(QStringLiteral("Terfogat")), m("Terfogat"), szamFormatum(3)});
  for (int n = 1; n <= 3; ++n) {
    const QString mezo = QStringLiteral("Csoport") + QString::number(n);
    l.append({QStringLiteral("t.TCSOP") + QString::number(n), cimke(mezo), Megfeleltetve(mezo), {}});
  }
  l.append({QStringLiteral("t.MINKESZLET"), QStringLiteral("Min. készlet"), m("Minkeszlet"),
            szamFormatum(Foablak().MennyisegTizedes)});
  l.append({QStringLiteral("t.RMINKESZLET"), QStringLiteral("Raktárankénti min."), m("RMinkeszlet"),
            szamFormatum(Foablak().MennyisegTizedes)});
  l.append({QStringLiteral("t.KESZLETKEZELES"), QStringLiteral("Készletkezelés"), m("Keszletkezeles"), igenNem});
  l.append({QStringLiteral("left(trim(t.MEGJEGYZESSZLA),255)"), QStringLiteral("Számla megjegyzés"), m("MegjegyzesSzla"), {}});
  l.append({QStringLiteral("left(trim(t.MEGJEGYZES),255)"), QStringLiteral("Általános megjegyzés"), m("Megjegyzes"), {}});
  // Joins quantity and unit with one space, the separator that kiszerelesFormatum looks for.
  l.append({QStringLiteral("case when coalesce(t.KISZERELESMEE,'')<>'' then t.KISZERELESMENNY::text || ' ' || "
                           "t.KISZERELESMEE end"),
            QStringLiteral("Kiszerelési egység"), m("Kiszereles"), kiszerelesFormatum()});
  l.append({QStringLiteral("t.POLCHELYAZONOSITO"), QStringLiteral("Polchely"), m("Polchely"), {}});
  l.append({QStringLiteral("t.BETETDIJ"), QStringLiteral("Betétdíj"), m("Betetdij"),
            szamFormatum(0, QLatin1Char(' ') + Foablak().FoDevizanem)});
  l.append({QStringLiteral("case when t.BETETDIJ<>0 then case when t.BETETDIJTYPE='T' then 'többutas' else 'egyutas' "
                           "end end"),
            QStringLiteral("Betétdíj jellege"), m("Betetdijtype"), {}});
  for (int n = 2; n <= 10; ++n)
    l.append({QStringLiteral("t.NYELV") + QString::number(n),
              QStringLiteral("Megnevezés (") + NyelvNevLekerdezes(n) + QLatin1Char(')'),
              ImportOszlopIndex(IdegenOszlopok.value(n)) >= 0, {}});
  return l;
}

// Names the warehouse whose shelf labels are written: the chosen one if the chooser is in use,
// otherwise the first in the list, or 0 if the list is empty. isHidden reports explicit hiding,
// whereas isVisible would also be false while the chooser's page is not the one on screen.
int TTermekImportForm::polcRaktar() const {
  if (!RaktarCombo->parentWidget()->isHidden())
    return RaktarCombo->currentData().toInt();
  return RaktarCombo->count() > 0 ? RaktarCombo->itemData(0).toInt() : 0;
}

// Writes the working table into TERMEK and then the records that hang on the products. The
// restricted columns and VAT keys are checked again against the current database, because it may
// have changed since the rows were read. All statements use the query passed in, so they share its
// connection and transaction.
void TTermekImportForm::Iras(Lekerdezes& q) {
  const auto m = [this](const char* mezo) { return Megfeleltetve(QString::fromLatin1(mezo)); };
  const auto lathato = [this](const char* mezo) { return !Oszlop(QString::fromLatin1(mezo))->isHidden(); };
  const bool uj = UjMod();
  // Nobody changes products while the checks of the run are repeated.
  q.ExecSQL(QStringLiteral("lock table TERMEK in share row exclusive mode"));
  struct {
    int index;
    const char* mezo;
    const char* foglalt;
    const char* alternativ;
    const char* tipus;
  } const egyediek[] = {{0, "Megnevezes", "Már létező megnevezés!", nullptr, nullptr},
                        {1, "Termekkod", "Már létező termékkód!",
                         "Már létező termékkód az alternatív termékkódok között!", "T"},
                        {2, "Cikkszam", "Már létező cikkszám!", "Már létező cikkszám az alternatív cikkszámok között!",
                         "C"}};
  // Looks for one offending row per column. New rows have TERMEKID 0, so x.ID<>w.TERMEKID matches
  // any stored product, while an updated product may keep its own value.
  for (const auto& e : egyediek) {
    if (!a->egyedi[e.index].tiltas || !m(e.mezo))
      continue;
    const QString o = QString::fromLatin1(kEgyediOszlopok[e.index]);
    q.Open(QStringLiteral("select 1 from temptermek w where coalesce(w.") + o +
           QStringLiteral(",'')<>'' and exists (select 1 from TERMEK x where x.") + o + QStringLiteral("=w.") + o +
           QStringLiteral(" and x.ID<>w.TERMEKID) limit 1"));
    if (!q.Eof())
      IrasElutasitas(QString::fromUtf8(e.foglalt));
    if (e.alternativ && a->alternativ) {
      q.Open(QStringLiteral("select 1 from temptermek w where char_length(w.") + o +
                 QStringLiteral(")>4 and exists (select 1 from TERMEK_AZONOSITOK x where x.TIPUS=? and x.ADAT=w.") + o +
                 QStringLiteral(") limit 1"),
             {QString::fromLatin1(e.tipus)});
      if (!q.Eof())
        IrasElutasitas(QString::fromUtf8(e.alternativ));
    }
  }
  // Prices are computed with the row's key; only a mapped key is written.
  const bool afaIras = uj || m("Afakulcs");
  // Without a mapped price or VAT key an update writes neither, so a missing key does not matter
  // then.
  if (afaIras || arMegfeleltetve()) {
    q.Open(QStringLiteral("select 1 from temptermek w where not exists (select 1 from AFAKULCS x where x.ID=w.AFAKOD) "
                          "limit 1"));
    if (!q.Eof())
      IrasElutasitas(QStringLiteral("Az ÁFA kulcs nem található meg az ÁFA törzsben!"));
  }
  QStringList oszlopok;
  // Collects assignments such as "MEE=w.MEE", where w is the working table. A column that is not
  // collected is not written, which is how an update leaves unmapped fields alone.
  const auto ir = [&](const QString& oszlop, bool feltetel, const QString& kifejezes = QString()) {
    if (feltetel)
      oszlopok << oszlop + QLatin1Char('=') + (kifejezes.isEmpty() ? QStringLiteral("w.") + oszlop : kifejezes);
  };
  // Group names have to become ids before the products are written. The kind passed along is T
  // plus the level, for example T2 for the second group.
  for (int n = 1; n <= 3; ++n) {
    const QString szam = QString::number(n);
    if (!uj && !Megfeleltetve(QStringLiteral("Csoport") + szam))
      continue;
    NevekAzonositoi(q, QStringLiteral("TCSOP") + szam, 30, QStringLiteral("CSOPORT") + szam,
                    [szam](const QString& nev) { return CsoportAzonositoNevbol(nev, QStringLiteral("T") + szam, true); });
    ir(QStringLiteral("CSOPORT") + szam, true);
  }
  ir(QStringLiteral("MEGNEVEZES"), m("Megnevezes") || uj);
  for (const auto& [mezo, oszlop] :
       {std::pair{"Termekkod", "TERMEKKOD"}, std::pair{"Cikkszam", "CIKKSZAM"}, std::pair{"VTSZ", "VTSZ"},
        std::pair{"MegjegyzesSzla", "MEGJEGYZESSZLA"}, std::pair{"Megjegyzes", "MEGJEGYZES"}})
    ir(QString::fromLatin1(oszlop), m(mezo));
  // A condition that includes uj also writes the default SorBeolvasas put into the record, so a
  // new product gets its unit, zero minimum stocks and similar values without a mapped column.
  ir(QStringLiteral("MEE"), m("Mee") || uj);
  ir(QStringLiteral("MINKESZLET"), m("Minkeszlet") || uj);
  ir(QStringLiteral("RMINKESZLET"), (lathato("RMinkeszlet") && m("RMinkeszlet")) || uj);
  // An empty warranty keeps the stored one in an update; a new product has nothing to keep and
  // gets null.
  ir(QStringLiteral("GARANCIA"), m("Garancia"), QStringLiteral("coalesce(nullif(w.GARANCIA,''),") +
                                                    (uj ? QStringLiteral("null)") : QStringLiteral("TERMEK.GARANCIA)")));
  for (const auto& [mezo, oszlop] : {std::pair{"Gyariszamos", "GYARISZAMOS"}, std::pair{"Lotkezeles", "LOTKEZELES"},
                                     std::pair{"Szavatossag", "SZAVATOSSAG"}})
    ir(QString::fromLatin1(oszlop), m(mezo), QStringLiteral("nullif(w.") + QString::fromLatin1(oszlop) + QStringLiteral(",'')"));
  // A quantity without a unit is not kept: both packaging columns become null, which also clears
  // them in an update when the cell was empty or faulty.
  ir(QStringLiteral("KISZERELESMENNY"), m("Kiszereles"),
     QStringLiteral("case when coalesce(w.KISZERELESMEE,'')<>'' then w.KISZERELESMENNY end"));
  ir(QStringLiteral("KISZERELESMEE"), m("Kiszereles"), QStringLiteral("nullif(w.KISZERELESMEE,'')"));
  // Existing products never have their stock keeping changed by this import, so the column is
  // written for new ones only.
  ir(QStringLiteral("KESZLETKEZELES"), uj, QStringLiteral("nullif(w.KESZLETKEZELES,'')"));
  ir(QStringLiteral("HASZONKULCS"), (lathato("Haszonkulcs") && m("Haszonkulcs")) || uj);
  ir(QStringLiteral("BETETDIJ"), (lathato("Betetdij") && m("Betetdij")) || uj);
  // The type is written whenever the deposit is, even if it has no column of its own, so that a
  // deposit of 0 does not keep an old type.
  ir(QStringLiteral("BETETDIJTYPE"), (lathato("Betetdij") && m("Betetdij")) || (lathato("Betetdijtype") && m("Betetdijtype")),
     QStringLiteral("case when w.BETETDIJ<>0 then nullif(w.BETETDIJTYPE,'') end"));
  ir(QStringLiteral("SULY"), (lathato("Suly") && m("Suly")) || uj);
  ir(QStringLiteral("TERFOGAT"), (lathato("Terfogat") && m("Terfogat")) || uj);
  for (int n = 1; n <= 4; ++n) {
    // Net and gross of a level go together, and a mapped VAT key writes all four levels, since the
    // recalculated pair would otherwise disagree with the new key.
    const bool szint = Megfeleltetve(QStringLiteral("Ear") + QString::number(n)) || m("Afakulcs") || uj;
    ir(arOszlop(false, n), szint);
    ir(arOszlop(true, n), szint);
  }
  ir(QStringLiteral("AFAKOD"), afaIras);
  // Has to precede the shelf and translation steps: they take TERMEKID from the working table, and
  // SorBeolvasas leaves that 0 for new rows.
  RekordokIrasa(q, QStringLiteral("TERMEK"), QStringLiteral("TERMEKID"), QStringLiteral("MEGNEVEZES"), oszlopok);
  const int raktar = polcRaktar();
  if (lathato("Polchely") && m("Polchely") && raktar > 0 &&
      RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("RAKTAR"),
                 QStringLiteral("ID=") + QString::number(raktar)) > 0) {
    // The old labels of this warehouse go first, for products with an empty cell too, so an empty
    // cell removes the label. Labels in other warehouses stay.
    if (!uj)
      q.ExecSQL(QStringLiteral("delete from POLCHELY where RAKTARID=? and TERMEKID in (select TERMEKID from temptermek)"),
                {raktar});
    // If several rows lead to the same product, the one with the highest working ID wins: of rows
    // 5 and 9, row 9 supplies the label.
    q.ExecSQL(QStringLiteral("insert into POLCHELY (RAKTARID, TERMEKID, AZONOSITO) select distinct on (TERMEKID) ?, "
                             "TERMEKID, trim(POLCHELYAZONOSITO) from temptermek where coalesce(trim(POLCHELYAZONOSITO),"
                             "'')<>'' order by TERMEKID, ID desc"),
              {raktar});
  }
  // Foreign names follow the pattern of the shelf labels: in an update the old name of a mapped
  // language is deleted, then the non-empty ones are inserted, one per product. Languages without
  // a column are not touched.
  for (int n = 2; n <= 10; ++n) {
    if (ImportOszlopIndex(IdegenOszlopok.value(n)) < 0)
      continue;
    const QString nyelv = QStringLiteral("NYELV") + QString::number(n);
    if (!uj)
      q.ExecSQL(QStringLiteral("delete from FORDITASTORZS where TIPUS='T' and NYELVID=? and FORRASID in (select "
                               "TERMEKID from temptermek)"),
                {n});
    q.ExecSQL(QStringLiteral("insert into FORDITASTORZS (NYELVID, MEGNEVEZES, TIPUS, FORRASID) select distinct on "
                             "(TERMEKID) ?, ") +
                  nyelv + QStringLiteral(", 'T', TERMEKID from temptermek where coalesce(") + nyelv +
                  QStringLiteral(",'')<>'' order by TERMEKID, ID desc"),
              {n});
  }
}

// Reprices updated products from their new markup, but not if the sheet also supplied a price
// level, since the calculation could then overwrite it. It reads the product ids from temptermek,
// so that table must still exist.
void TTermekImportForm::Utomunka() {
  if (!UjMod() && !Oszlop(QStringLiteral("Haszonkulcs"))->isHidden() && Megfeleltetve(QStringLiteral("Haszonkulcs")) &&
      !arMegfeleltetve())
    HaszonkulcsArazas(QStringLiteral("select TERMEKID from temptermek"), true, true);
}

// Both rights are required, the import's and the one for changing prices, whichever fields will be
// mapped later. The mode is set before the wizard is shown, and a cancelled wizard returns false
// like a missing right.
bool TermekImportMeghivas(const QString& mod, QWidget* szulo) {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_XLS_IMPORT")) || !JogosultsagEllenorzes(QStringLiteral("ARMODOSITAS")))
    return false;
  TTermekImportForm ablak(szulo);
  ablak.ImportMod = mod;
  return ModalMutat(&ablak) == QDialog::Accepted;
}
