/*
 * Shows what making a given quantity of a product would take from stock and what is short, then
 * leads on to a production document, a supplier order or an export. Choosing a product or
 * warehouse reloads m_sorok through OsszetevokLekerdezese, while a new quantity merely
 * recalculates the rows in ujraszamolas; both end in racsFrissites. The buttons work from those
 * same rows, so m_sorok and m_mennyiseg must belong to the current inputs before an action reads
 * them. The lists are filled on the first show, which is why the starting product and warehouse
 * have to be set before that.
 */
#include "stockdocs/gyartasszim.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/szammezo.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "stockdocs/gyartas.h"
#include "stockdocs/gyartaskiallit.h"

namespace {

// Serves both as the dialog's object name and as the name GyartasSzimulacio looks for among open
// windows, so the two must stay the same.
const QString kAblakNev = QStringLiteral("GyartasSzimForm");
const QString kNincsJog = QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!");

// The grid's columns: caption, the row's value (a number or a text).
struct TSzimOszlop {
  const char* Felirat;
  // An invalid QVariant stands for an empty cell, which differs from a zero: it gets neither a
  // formatted number nor an export value.
  std::function<QVariant(const TGyartasSzimSor&)> Ertek;
  // Decides the right alignment, the decimal formatting, the stored export value and the number
  // mask in the saved sheet.
  bool Szam = false;
};

// The header, the grid cells and the export formats all follow this list, so a column is added
// here once. Positions matter too: column 0 is the stretched one and kRaktarOszlop points at
// another.
const QList<TSzimOszlop>& oszlopok() {
  // Stock, reserved and expected stay empty without stock handling.
  const auto keszletes = [](double TGyartasSzimSor::* mezo) {
    return [mezo](const TGyartasSzimSor& s) { return s.Keszletkezeles ? QVariant(s.*mezo) : QVariant(); };
  };
  static const QList<TSzimOszlop> l{
      {"Összetevők", [](const TGyartasSzimSor& s) { return QVariant(s.Megnevezes); }},
      {"Termékkód", [](const TGyartasSzimSor& s) { return QVariant(s.TermekKod); }},
      {"Cikkszám", [](const TGyartasSzimSor& s) { return QVariant(s.Cikkszam); }},
      {"Mee.", [](const TGyartasSzimSor& s) { return QVariant(s.Mee); }},
      {"Érintett raktár", [](const TGyartasSzimSor& s) { return QVariant(s.RaktarNeve); }},
      {"Mennyiség", [](const TGyartasSzimSor& s) { return QVariant(s.Mennyiseg); }, true},
      {"Készlet", keszletes(&TGyartasSzimSor::Keszlet), true},
      {"Foglalt", keszletes(&TGyartasSzimSor::Foglalt), true},
      {"Érkezik", keszletes(&TGyartasSzimSor::Erkezik), true},
      {"Hiány", [](const TGyartasSzimSor& s) { return s.Hiany > 0 ? QVariant(s.Hiany) : QVariant(); }, true}};
  return l;
}
// Zero-based place of "Érintett raktár" in oszlopok(); inserting a column before it means changing
// this number.
constexpr int kRaktarOszlop = 4;

QColor hianySzin() { return WinSzin(Szinek().SzinSzamlaNincsNyomtatva); }

}  // namespace

// Builds the widgets but loads no lists, since the caller sets TermekID and RaktarID after
// construction.
TGyartasSzimForm::TGyartasSzimForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kAblakNev);
  setWindowTitle(QStringLiteral("Gyártás-szimuláció"));
  felepites();
  SugoBillentyu(this, QStringLiteral("gyartasszimulacio.htm"));
  // Sizes are given for 96 dpi and scaled to the screen: at 120 dpi the starting width is 900 *
  // 120 / 96 = 1125. Multiplying first keeps the integer division from dropping the fraction of
  // the scale.
  setMinimumWidth(741 * logicalDpiX() / 96);
  resize(900 * logicalDpiX() / 96, 520 * logicalDpiY() / 96);
}

TGyartasSzimForm::~TGyartasSzimForm() = default;

// Creates the widgets first and connects the input signals last, so the starting values set here
// trigger no query or calculation.
void TGyartasSzimForm::felepites() {
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, QStringLiteral("Gyártás-szimuláció"));
  auto* racs = new QGridLayout;
  elrendezes->addLayout(racs);
  // Returns the label so that the warehouse caption can be kept and hidden together with its
  // combo.
  const auto cimke = [this, racs](const QString& szoveg, QWidget* mezo, int sor, int oszlop) {
    auto* l = new QLabel(szoveg, this);
    l->setBuddy(mezo);
    racs->addWidget(l, sor, oszlop);
    return l;
  };
  TermekCombo = new QComboBox(this);
  TermekCombo->setObjectName(QStringLiteral("TermekCombo"));
  TermekCombo->setMinimumWidth(300);
  TermekKodEdit = new QLineEdit(this);
  TermekKodEdit->setObjectName(QStringLiteral("TermekKodEdit"));
  CikkszamEdit = new QLineEdit(this);
  CikkszamEdit->setObjectName(QStringLiteral("CikkszamEdit"));
  cimke(QStringLiteral("Termék:"), TermekCombo, 0, 0);
  racs->addWidget(TermekCombo, 0, 1);
  cimke(QStringLiteral("Termékkód:"), TermekKodEdit, 0, 2);
  racs->addWidget(TermekKodEdit, 0, 3);
  cimke(QStringLiteral("Cikkszám:"), CikkszamEdit, 0, 4);
  racs->addWidget(CikkszamEdit, 0, 5);
  RaktarCombo = new QComboBox(this);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  RaktarLabel = cimke(QStringLiteral("Raktár:"), RaktarCombo, 1, 0);
  racs->addWidget(RaktarCombo, 1, 1);
  const quint8 d = KeszletMennyisegTizedes();
  MennyisegEdit = new TSzamMezo(this, d);
  MennyisegEdit->setObjectName(QStringLiteral("MennyisegEdit"));
  MennyisegEdit->setFelsoHatar(99999999);
  MennyisegEdit->setErtek(1);
  cimke(QStringLiteral("Mennyiség:"), MennyisegEdit, 1, 2);
  racs->addWidget(MennyisegEdit, 1, 3);
  MaxFelirat = new QLabel(this);
  MaxFelirat->setObjectName(QStringLiteral("MaxFelirat"));
  racs->addWidget(MaxFelirat, 1, 4, 1, 2);
  racs->setColumnStretch(1, 1);

  Racs = new QTableWidget(this);
  Racs->setObjectName(QStringLiteral("Racs"));
  Racs->setColumnCount(int(oszlopok().size()));
  QStringList feliratok;
  for (const TSzimOszlop& o : oszlopok())
    feliratok << QString::fromUtf8(o.Felirat);
  Racs->setHorizontalHeaderLabels(feliratok);
  Racs->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Racs->setSelectionBehavior(QAbstractItemView::SelectRows);
  Racs->setSelectionMode(QAbstractItemView::SingleSelection);
  Racs->verticalHeader()->hide();
  Racs->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  elrendezes->addWidget(Racs, 1);
  Lablec = new QLabel(this);
  Lablec->setObjectName(QStringLiteral("Lablec"));
  elrendezes->addWidget(Lablec);

  auto* gombok = new QHBoxLayout;
  elrendezes->addLayout(gombok);
  GyartasBtn = KepesGomb(this, QStringLiteral("GyartasBtn"), QStringLiteral("&Gyártás"), QStringLiteral("Rendben"));
  RendelesBtn = KepesGomb(this, QStringLiteral("RendelesBtn"), QStringLiteral("Száll. rendelés"), QStringLiteral("Uj"));
  ExcelBtn = KepesGomb(this, QStringLiteral("ExcelBtn"), QStringLiteral("Excelbe ment"), QStringLiteral("Xlskep"));
  BezarasBtn = KepesGomb(this, QStringLiteral("BezarasBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  gombok->addWidget(RendelesBtn);
  gombok->addWidget(ExcelBtn);
  gombok->addStretch();
  gombok->addWidget(GyartasBtn);
  gombok->addWidget(BezarasBtn);
  GyartasBtn->setDefault(true);
  connect(GyartasBtn, &QPushButton::clicked, this, &TGyartasSzimForm::Gyartas);
  connect(RendelesBtn, &QPushButton::clicked, this, &TGyartasSzimForm::SzallitoiRendeles);
  connect(ExcelBtn, &QPushButton::clicked, this, &TGyartasSzimForm::ExcelMentes);
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { Gyartas(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Z), this, [this] { SzallitoiRendeles(); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_X), this, [this] { ExcelMentes(); });

  // Item data is a list in fixed order: id, product code, article number, unit. setText also
  // clears the modified flag of the edits, so KodKilepes ignores codes filled in from here.
  connect(TermekCombo, &QComboBox::currentIndexChanged, this, [this] {
    const QVariantList adat = TermekCombo->currentData().toList();
    TermekKodEdit->setText(adat.value(1).toString());
    CikkszamEdit->setText(adat.value(2).toString());
    OsszetevokLekerdezese();
  });
  connect(RaktarCombo, &QComboBox::currentIndexChanged, this, [this] { OsszetevokLekerdezese(); });
  connect(TermekKodEdit, &QLineEdit::editingFinished, this, [this] { KodKilepes(false); });
  connect(CikkszamEdit, &QLineEdit::editingFinished, this, [this] { KodKilepes(true); });
  // Leaving the field without changing the quantity does no work, because m_mennyiseg holds the
  // value the rows were last calculated for.
  connect(MennyisegEdit, &TSzamMezo::kilepes, this, [this] {
    if (MennyisegEdit->Ertek() != m_mennyiseg)
      ujraszamolas();
  });
}

// The active products made of components and every active warehouse.
void TGyartasSzimForm::listak() {
  // Filling and preselecting would otherwise run the change handlers for half-built lists. The
  // blockers last until the function returns, so the handler's work for the chosen product has to
  // be done by hand below.
  const QSignalBlocker t1(TermekCombo), t2(RaktarCombo);
  TermekCombo->clear();
  // The empty choice carries id 0 and the same four fields as the real items. The searches over
  // the combo start at index 1 to pass over it.
  TermekCombo->addItem(QString(), QVariantList{0, QString(), QString(), QString()});
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select id,megnevezes,termekkod,cikkszam,mee from termek where osszetevokbol='T' and "
                             "torolt is null order by megnevezes"));
       !q.Eof(); q.Next())
    TermekCombo->addItem(q.AsString(QStringLiteral("megnevezes")),
                         QVariantList{q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("termekkod")),
                                      q.AsString(QStringLiteral("cikkszam")), q.AsString(QStringLiteral("mee"))});
  q.Close();
  RaktarCombo->clear();
  for (q.Open(QStringLiteral("select ID,MEGNEVEZES,ALAPERTELMEZETT from raktar where torolt is null order by megnevezes"));
       !q.Eof(); q.Next())
    RaktarCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  q.Close();
  // A warehouse given by the caller goes before the default one. If neither is among the active
  // warehouses, findData gives -1 and qMax turns that into the first item.
  const int raktar = RaktarID > 0 ? RaktarID : AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR"));
  RaktarCombo->setCurrentIndex(qMax(0, RaktarCombo->findData(raktar)));
  // With a single warehouse there is nothing to choose, but the hidden combo still supplies its id
  // to the queries.
  const bool tobb = RaktarCombo->count() > 1;
  RaktarCombo->setVisible(tobb);
  RaktarLabel->setVisible(tobb);
  Racs->setColumnHidden(kRaktarOszlop, !TobbRaktarVan(true));
  // A TermekID that is 0 or not in the list leaves the empty choice selected.
  for (int i = 1; i < TermekCombo->count(); ++i)
    if (TermekCombo->itemData(i).toList().value(0).toInt() == TermekID) {
      TermekCombo->setCurrentIndex(i);
      // The signals are blocked, so the two code fields are filled here instead of by the change
      // handler.
      const QVariantList adat = TermekCombo->currentData().toList();
      TermekKodEdit->setText(adat.value(1).toString());
      CikkszamEdit->setText(adat.value(2).toString());
    }
}

void TGyartasSzimForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog can be shown more than once; the lists and the starting selection are set up just the
  // first time.
  if (!m_betoltes)
    return;
  AblakSzinezes(this);
  listak();
  // Must be cleared before the next call, which returns at once while the flag is set.
  m_betoltes = false;
  OsszetevokLekerdezese();
  if (ValasztottTermek() > 0) {
    MennyisegEdit->setFocus();
    return;
  }
  // Without a preset product the cursor goes to the field named in the registry setting; an
  // unknown value falls back to the product combo.
  const QString mezo =
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
  if (mezo == QLatin1String("TERMEKKOD"))
    TermekKodEdit->setFocus();
  else if (mezo == QLatin1String("CIKKSZAM"))
    CikkszamEdit->setFocus();
  else
    TermekCombo->setFocus();
}

// Gives 0 for the empty choice and also for a combo without a current item, so callers test for a
// positive id.
int TGyartasSzimForm::ValasztottTermek() const { return TermekCombo->currentData().toList().value(0).toInt(); }

int TGyartasSzimForm::ValasztottRaktar() const { return RaktarCombo->currentData().toInt(); }

void TGyartasSzimForm::OsszetevokLekerdezese() {
  if (m_betoltes)
    return;
  const int termek = ValasztottTermek();
  MennyisegEdit->setUtotag(termek > 0 ? QLatin1Char(' ') + TermekCombo->currentData().toList().value(3).toString()
                                      : QString());
  // The rows depend on both the product and the warehouse. With no product they are emptied, and
  // the recalculation that follows clears the grid, the footer and the maximum text as well.
  m_sorok = termek > 0 ? GyartasSzimSorok(termek, ValasztottRaktar()) : QList<TGyartasSzimSor>();
  ujraszamolas();
}

// A product code or article number typed and left: its product, also by
// an alternative code, or the refusal.
void TGyartasSzimForm::KodKilepes(bool cikkszam) {
  QLineEdit* mezo = cikkszam ? CikkszamEdit : TermekKodEdit;
  const QString szoveg = mezo->text().trimmed();
  // Acts on typed text alone: a code set by the program is not marked modified, and an emptied
  // field keeps the current product.
  if (!mezo->isModified() || szoveg.isEmpty())
    return;
  // Reset at once, so leaving the field again without typing does not repeat the search.
  mezo->setModified(false);
  // Position of the compared code within the item data: 1 is the product code, 2 the article
  // number.
  const int oszlop = cikkszam ? 2 : 1;
  const auto kivalaszt = [this](int id) {
    for (int i = 1; i < TermekCombo->count(); ++i)
      if (TermekCombo->itemData(i).toList().value(0).toInt() == id) {
        TermekCombo->setCurrentIndex(i);
        return true;
      }
    return false;
  };
  // An exact match in the loaded list is settled without a query; this comparison is
  // case-sensitive.
  for (int i = 1; i < TermekCombo->count(); ++i)
    if (TermekCombo->itemData(i).toList().value(oszlop).toString() == szoveg) {
      TermekCombo->setCurrentIndex(i);
      return;
    }
  // Shorter texts are refused without the wider search: "AB12" is not looked up, "AB123" is.
  if (szoveg.size() > 4) {
    QStringList sql{QStringLiteral("select id,termekkod,cikkszam from termek where id>0 ")}, leiras;
    TermekKodSzures(sql, leiras, szoveg, 1, cikkszam ? QStringLiteral("cikkszam") : QStringLiteral("termekkod"),
                    QStringLiteral("id"), QString());
    Lekerdezes q(MainConnection);
    int talalt = 0;
    for (q.Open(sql.join(QLatin1Char(' '))); !q.Eof(); q.Next()) {
      // The first hit is kept as a fallback, but a row whose own code equals the text, ignoring
      // case, takes precedence and ends the loop.
      if (talalt == 0)
        talalt = q.AsInteger(QStringLiteral("id"));
      if (q.AsString(cikkszam ? QStringLiteral("cikkszam") : QStringLiteral("termekkod")).compare(szoveg, Qt::CaseInsensitive) == 0) {
        talalt = q.AsInteger(QStringLiteral("id"));
        break;
      }
    }
    // The query is not restricted to products made of components, so a hit counts only if the
    // combo also contains it; otherwise the refusal below follows.
    if (talalt > 0 && kivalaszt(talalt))
      return;
  }
  // Going back to the empty choice runs the change handler, which blanks both code fields. The
  // typed text therefore has to be restored afterwards, not before.
  TermekCombo->setCurrentIndex(0);
  mezo->setText(szoveg);
  mezo->setFocus();
  FigyelmeztetoUzenet(cikkszam ? QStringLiteral("Nincs ilyen cikkszámú összetevőkből álló termék!")
                               : QStringLiteral("Nincs ilyen termékkódú összetevőkből álló termék!"));
}

// Recalculates the loaded rows for the quantity in the field without querying them again, then
// refreshes everything shown from them. m_mennyiseg is recorded here so that the field's leave
// handler and Gyartas can tell whether the rows are out of date.
void TGyartasSzimForm::ujraszamolas() {
  m_mennyiseg = MennyisegEdit->Ertek();
  GyartasSzimSzamitas(m_sorok, m_mennyiseg);
  MaxFelirat->setText(ValasztottTermek() > 0
                          ? GyartasSzimMaxFelirat(m_sorok, TermekCombo->currentData().toList().value(3).toString())
                          : QString());
  racsFrissites();
}

void TGyartasSzimForm::racsFrissites() {
  // Replacing the cells does not keep the selection reliably, so the row number is remembered and
  // selected again if the new list is long enough.
  const int aktualis = Racs->currentRow();
  const quint8 d = KeszletMennyisegTizedes();
  Racs->setRowCount(int(m_sorok.size()));
  for (int sor = 0; sor < m_sorok.size(); ++sor) {
    const TGyartasSzimSor& s = m_sorok[sor];
    for (int o = 0; o < oszlopok().size(); ++o) {
      const QVariant ertek = oszlopok()[o].Ertek(s);
      auto* cella = new QTableWidgetItem(oszlopok()[o].Szam && ertek.isValid() ? SzamFormazas(ertek.toDouble(), d)
                                                                               : ertek.toString());
      if (oszlopok()[o].Szam) {
        cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The unrounded number is stored beside the formatted text under the export role.
        if (ertek.isValid())
          cella->setData(kExportErtek, ertek);
      }
      // Colours every cell of a short row. The black text goes with the fixed background, whatever
      // text colour the theme uses.
      if (s.Hiany > 0) {
        cella->setBackground(hianySzin());
        cella->setForeground(Qt::black);
      }
      // The table takes ownership of the item and deletes the one it replaces.
      Racs->setItem(sor, o, cella);
    }
  }
  if (aktualis >= 0 && aktualis < Racs->rowCount())
    Racs->selectRow(aktualis);
  // The sums only when every row shares the unit.
  QSet<QString> mee;
  double sum[5] = {};
  for (const TGyartasSzimSor& s : std::as_const(m_sorok)) {
    // Units are compared without case and outer spaces, so "kg" and " KG" count as one, while "kg"
    // and "db" make two and suppress the sums.
    mee.insert(s.Mee.trimmed().toUpper());
    const double ertekek[5] = {s.Mennyiseg, s.Keszlet, s.Foglalt, s.Erkezik, s.Hiany};
    for (int i = 0; i < 5; ++i)
      sum[i] += ertekek[i];
  }
  // Covers the empty list too, whose set has size 0, so first() below is reached with at least one
  // row.
  if (mee.size() != 1) {
    Lablec->clear();
    return;
  }
  const QString egyseg = QLatin1Char(' ') + m_sorok.first().Mee.trimmed();
  QStringList l;
  const char* const nevek[5] = {"Mennyiség", "Készlet", "Foglalt", "Érkezik", "Hiány"};
  for (int i = 0; i < 5; ++i)
    l << QString::fromUtf8(nevek[i]) + QStringLiteral(": ") + SzamFormazas(sum[i], d) + egyseg;
  Lablec->setText(QStringLiteral("Összesen: ") + l.join(QStringLiteral(", ")));
}

bool TGyartasSzimForm::gyartasEllenorzes() {
  // F10 leaves the cursor in the field being edited. Moving the focus fires that field's leave
  // handler, so a code typed but not yet left is looked up before the checks read the selection.
  GyartasBtn->setFocus();
  // Returns false, so a check can warn, place the cursor and refuse in one statement. A null
  // widget leaves the focus where it is.
  const auto elutasit = [](const QString& uzenet, QWidget* mezo) {
    FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
    if (mezo)
      mezo->setFocus();
    return false;
  };
  if (ValasztottTermek() <= 0)
    return elutasit(QStringLiteral("Kérem, válasszon ki egy terméket!"), TermekCombo);
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  if (RaktarCombo->isVisible() && !RaktarListaban(raktarak, ValasztottRaktar()))
    return elutasit(kNincsJog, RaktarCombo);
  if (MennyisegEdit->Ertek() <= 0)
    return elutasit(QStringLiteral("A mennyiség nem lehet 0 vagy negatív szám!"), MennyisegEdit);
  if (m_sorok.isEmpty())
    return elutasit(QStringLiteral("A kiválasztott terméknek nincs összetevője!"), TermekCombo);
  // A shortage blocks production only when this setting is "1"; by default it is merely shown in
  // the grid.
  const bool minusz = BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1");
  for (const TGyartasSzimSor& s : std::as_const(m_sorok)) {
    if (minusz && s.Hiany > 0)
      return elutasit(QStringLiteral("A megadott mennyiség nem gyártható le, mert a készlet nem mehet mínuszba!"),
                      MennyisegEdit);
    // Rows with BomRaktarID 0 are passed over here. No field in this window corrects a component's
    // warehouse, so the refusal names no widget to focus.
    if (s.BomRaktarID != 0 && !RaktarListaban(raktarak, s.BomRaktarID))
      return elutasit(QStringLiteral("Összetevők: ") + kNincsJog, nullptr);
  }
  return true;
}

void TGyartasSzimForm::Gyartas() {
  // The shortcut can arrive before the quantity field is left. Without this the shortage check
  // would judge the rows by the previous quantity.
  if (MennyisegEdit->Ertek() != m_mennyiseg)
    ujraszamolas();
  if (!gyartasEllenorzes())
    return;
  // Stays 0 without the permission or when nothing was saved; the dialog closes in either case,
  // but with Rejected.
  int mentett = 0;
  if (JogosultsagEllenorzes(QStringLiteral("GYARTASBIZONYLAT_UJ"))) {
    TGyartas adatok;
    // "G" is the assembly type. The production window starts from the product, quantity and
    // warehouse chosen here.
    adatok.FejTipus = QStringLiteral("G");
    adatok.KezdoTermekID = ValasztottTermek();
    adatok.KezdoMennyiseg = MennyisegEdit->Ertek();
    adatok.RaktarID = ValasztottRaktar();
    mentett = GyartasKiallitas(adatok);
  }
  done(mentett > 0 ? QDialog::Accepted : QDialog::Rejected);
}

void TGyartasSzimForm::SzallitoiRendeles() {
  // Tests run from left to right, so permission is not asked for when there are no rows, and
  // nothing starts while one of the named order windows is open.
  if (m_sorok.isEmpty() || !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_UJ")) ||
      AblakHatterbenNyitva({QStringLiteral("SzallMegrendelesRogzitForm"), QStringLiteral("BizonylatKiallitTetelForm")}))
    return;
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  bool hiany = false;
  for (const TGyartasSzimSor& s : std::as_const(m_sorok)) {
    // Rounded to the quantity decimals, so a remainder such as 0.001 with two decimals does not
    // count as a shortage and brings up no question.
    hiany |= KerekitesTizedesre(s.Hiany, KeszletMennyisegTizedes()) > 0;
    // One row with a forbidden warehouse refuses the whole order, even if that row has no
    // shortage.
    if (!RaktarListaban(raktarak, s.RaktarID)) {
      FigyelmeztetoUzenet(QStringLiteral("Összetevők: ") + kNincsJog);
      return;
    }
  }
  // The question appears only when something is short. Answering no, or having no shortage, orders
  // all components.
  const bool csakHiany =
      hiany && IgenNemKerdes(QStringLiteral("Csak a hiányokból kíván szállítói rendelést rögzíteni?"), QStringLiteral("Kérdés"));
  TSzallMegrendeles m;
  m.ForrasTipus = SzallMegrendelesForrasGyartasSzim;
  // Records which choice produced the order lines, matching the flag passed on the next line.
  m.ForrasIDLista = csakHiany ? QStringLiteral("HIANY") : QStringLiteral("MINDEN");
  m.Utanrendeles.Sorok = GyartasSzimRendelesSorok(m_sorok, csakHiany);
  SzallMegrendelesRogzites(m);
}

void TGyartasSzimForm::ExcelMentes() {
  if (m_sorok.isEmpty() || !JogosultsagEllenorzes(QStringLiteral("TERMEKLISTA_NYOMTATAS")))
    return;
  // The product name is cut to 50 characters and then cleaned for use in a file name.
  const QString nev = ValasztottTermek() > 0
                          ? QStringLiteral("Gyártás-szimuláció (") + FajlnevTisztitas(TermekCombo->currentText().left(50)) +
                                QLatin1Char(')')
                          : QStringLiteral("Gyártás-szimuláció");
  const QString fajl = ExportFajlValasztas(nev);
  // No file chosen means the export was cancelled.
  if (fajl.isEmpty())
    return;
  const QString maszk = ExportSzamFormatum(KeszletMennyisegTizedes(), QString());
  // Maps column numbers to the number mask; text columns have no entry.
  std::map<int, QString> formatumok;
  for (int o = 0; o < oszlopok().size(); ++o)
    if (oszlopok()[o].Szam)
      formatumok[o] = maszk;
  TExportTabla tabla = RacsExportTabla(*Racs, formatumok);
  // Grid row and m_sorok index must agree for the colour to land on the right row, so the grid
  // must not be sorted on its own. The lambda holds this and is used while the form is alive.
  tabla.SorSzin = [this](int sor) { return m_sorok.value(sor).Hiany > 0 ? hianySzin() : QColor(); };
  ExportIras(tabla, fajl);
}

// True only when a production document was saved from the window; an already open simulation gives
// false without showing another. The ids go in before ModalMutat because the first show reads
// them, and 0 means no preset.
bool GyartasSzimulacio(int termekId, int raktarId) {
  if (AblakHatterbenNyitva({kAblakNev}))
    return false;
  TGyartasSzimForm ablak;
  ablak.TermekID = termekId;
  ablak.RaktarID = raktarId;
  return ModalMutat(&ablak) == QDialog::Accepted;
}
