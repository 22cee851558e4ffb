/*
 * Builds the common frame of the filter dialogs and turns what the user enters into SQL
 * conditions, with a readable description collected beside them. The row builders place the
 * widgets and register each field in d; clearing, number checking and list loading walk those
 * registers, so a field made without a builder is not reached by them. Showing the dialog fills
 * the check lists and sets their ticks from the callers' arrays, and an accepted OK reads the
 * ticks back. The condition methods then read the fields and append to where and leiras.
 */
#include "common/szuresablakkeret.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/szamok.h"
#include "common/szurescommon.h"
#include "common/szuresablakkeret_p.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gombmenu.h"
#include "platform/registry/registry.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {


// A zero amount reads as no bound.
QString hatar(const QLineEdit* mezo, bool nullaUres) {
  const QString szoveg = mezo->text().trimmed();
  // Where zero is a real bound, the trimmed text goes on unchanged.
  if (!nullaUres || szoveg.isEmpty())
    return szoveg;
  bool szam = false;
  const double ertek = TizedesSzamSzovegbol(szoveg, &szam);
  // "0" or "0,00" becomes an empty text, while a text that does not parse is kept as typed and not
  // taken for an empty bound.
  return szam && ertek == 0.0 ? QString() : szoveg;
}

// This object name marks the holder of a row, by which SorLathatosag tells a field inside a holder
// from one that stands in the grid by itself.
const QString kSor = QStringLiteral("sor");

// The holder's layout is a QHBoxLayout; the row builders cast it back to that type to add a
// stretch or to insert at a position.
QWidget* mezoSor(QWidget* szulo) {
  auto* w = new QWidget(szulo);
  w->setObjectName(kSor);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  return w;
}

}  // namespace

// The position of an entry is the mode number that SzovegFeltetel hands to SzovegSzures, so the
// order here is part of the filter's meaning.
const QStringList TSzuresAblakKeret::SzurModok{QStringLiteral("kezdődik:"), QStringLiteral("pontosan:"),
                                               QStringLiteral("tartalmazza:")};
// The first three must match SzurModok. The fourth, index 3, means a record picked from the master
// data; SzovegFeltetel, TorzsAzonositoFeltetel and TorzsbolValasztas use that number directly.
const QStringList TSzuresAblakKeret::TorzsSzurModok{QStringLiteral("kezdődik:"), QStringLiteral("pontosan:"),
                                                    QStringLiteral("tartalmazza:"), QStringLiteral("törzsből:")};
// Index 1 is "contains" here but "exactly" in SzurModok, so a field with these modes belongs to
// ReszletFeltetel, not to SzovegFeltetel.
const QStringList TSzuresAblakKeret::ReszletModok{QStringLiteral("kezdődik:"), QStringLiteral("tartalmazza:")};

QString TTartomanyMezo::TolSzoveg() const { return hatar(Tol, NullaUres); }
QString TTartomanyMezo::IgSzoveg() const { return hatar(Ig, NullaUres); }

// Relies on the list being a direct child of its group box; with a widget between the two the cast
// would be wrong.
QGroupBox* TCheckLista::Doboz() const { return static_cast<QGroupBox*>(Lista->parentWidget()); }

// A column of rows takes two grid columns, caption and field, so the next one starts two further
// on, at the top: from 0 to 2.
void TLapSorok::UjOszlop() {
  Oszlop += 2;
  Sor = 0;
}

// OK and F10 both go through rendben, so the checks and the reading of the ticks happen either
// way. Szűrés KI empties the fields but leaves the dialog open.
TSzuresAblakKeret::TSzuresAblakKeret(const QString& nev, const QString& cim, const QString& sugoLap,
                                     QWidget* parent)
    : QDialog(parent), d(std::make_unique<TSzuresAblakKeretPrivat>()) {
  setObjectName(nev);
  setWindowTitle(cim);
  d->sugoLap = sugoLap;
  auto* fo = new QVBoxLayout(this);
  Lapok = new QTabWidget(this);
  Lapok->setObjectName(QStringLiteral("PageControl1"));
  fo->addWidget(Lapok, 1);
  auto* gombok = new QHBoxLayout;
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  SzuresKiBtn = KepesGomb(this, QStringLiteral("SzuresKiBtn"), QStringLiteral("Szűrés KI"), QStringLiteral("Szures"));
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  RendbenBtn->setDefault(true);
  gombok->addWidget(HelpBtn);
  gombok->addStretch();
  gombok->addWidget(SzuresKiBtn);
  gombok->addWidget(RendbenBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);
  connect(RendbenBtn, &QPushButton::clicked, this, &TSzuresAblakKeret::rendben);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(SzuresKiBtn, &QPushButton::clicked, this, [this] { SzuresTorlese(); });
  connect(HelpBtn, &QPushButton::clicked, this, [this] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(d->sugoLap);
  });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { rendben(); });
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F4), this, [this] { SzuresTorlese(); });
  // Goes through the button, so the key does nothing while the button is disabled.
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { HelpBtn->click(); });
  // One F3 shortcut serves all tabs: the search is looked up by the current tab at each press. A
  // tab without an entry yields an empty function, and the key does nothing there.
  d->f3 = new QShortcut(QKeySequence(Qt::Key_F3), this, [this] {
    if (const auto kereses = d->keresesek.value(Lapok->currentIndex()))
      kereses();
  });
}

// Defined here, where the private type is complete; the unique_ptr could not delete it from a
// place that sees only a forward declaration.
TSzuresAblakKeret::~TSzuresAblakKeret() = default;

// The result is a cursor over the new tab's grid. The row builders write at its Sor and Oszlop and
// step it, so rows appear in the order of the calls. Tabs are numbered from 0 in the order they
// are added, and the lap and lapIndex arguments of the search methods mean that number.
TLapSorok TSzuresAblakKeret::Lap(const QString& felirat) {
  auto* gorgeto = new QScrollArea(Lapok);
  gorgeto->setWidgetResizable(true);
  gorgeto->setFrameShape(QFrame::NoFrame);
  auto* tartalom = new QWidget(gorgeto);
  auto* racs = new QGridLayout(tartalom);
  racs->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  gorgeto->setWidget(tartalom);
  const int index = Lapok->addTab(gorgeto, felirat);
  // "[ Alt+T ]" at the end of the caption: the tab's key, unless the
  // caption's own "&" gives it already (two owners of a key take turns).
  const QRegularExpressionMatch billentyu = QRegularExpression(QStringLiteral("\\[ (Alt\\+.) \\]$")).match(felirat);
  // A caption ending in "[ Alt+T ]" captures "Alt+T". The shortcut keeps the index by value, so
  // tabs must not be reordered or removed afterwards.
  if (billentyu.hasMatch() && QKeySequence::mnemonic(felirat) != QKeySequence(billentyu.captured(1)))
    new QShortcut(QKeySequence(billentyu.captured(1)), this, [this, index] { Lapok->setCurrentIndex(index); });
  TLapSorok lap;
  lap.Racs = racs;
  return lap;
}

// The field's record is created inside d and its address is handed out and captured below, so the
// container must keep its elements in place while it grows.
TSzovegMezo* TSzuresAblakKeret::SzovegSor(TLapSorok& lap, const QString& felirat, const QString& nev,
                                          int maxHossz, const QStringList& modok, int alapMod) {
  QWidget* tartalom = lap.Racs->parentWidget();
  TSzovegMezo& m = d->szovegek.emplace_back();
  m.Felirat = new QLabel(felirat, tartalom);
  QWidget* sor = mezoSor(tartalom);
  m.Mod = new QComboBox(sor);
  m.Mod->setObjectName(nev + QStringLiteral("szurmod"));
  m.Mod->addItems(modok);
  m.Szoveg = new QLineEdit(sor);
  m.Szoveg->setObjectName(nev);
  m.Szoveg->setMaxLength(maxHossz);
  // The width is capped at 30 average characters: a limit of 100 gives a field 30 wide, a limit of
  // 15 one 15 wide. The text may still be as long as maxHossz.
  m.Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * std::min(maxHossz, 30));
  m.AlapMod = alapMod;
  m.Mod->setCurrentIndex(alapMod);
  sor->layout()->addWidget(m.Mod);
  sor->layout()->addWidget(m.Szoveg);
  m.Felirat->setBuddy(m.Szoveg);
  TSzovegMezo* p = &m;
  // Typing over a picked name drops its identifier, so the filter no longer looks for the old
  // record. textEdited is not sent by setText, so filling the field from code leaves TorzsID
  // alone.
  connect(m.Szoveg, &QLineEdit::textEdited, this, [p] { p->TorzsID = 0; });
  lap.Racs->addWidget(m.Felirat, lap.Sor, lap.Oszlop);
  // Only the second call steps the row, so the caption and the field share one.
  lap.Racs->addWidget(sor, lap.Sor++, lap.Oszlop + 1);
  return p;
}

TTartomanyMezo* TSzuresAblakKeret::TartomanySor(TLapSorok& lap, const QString& felirat, const QString& nev,
                                                int maxHossz, bool csakSzamjegy, bool nullaUres) {
  QWidget* tartalom = lap.Racs->parentWidget();
  TTartomanyMezo& m = d->tartomanyok.emplace_back();
  // In a digits-only field zero stays a real bound, even if the caller asks for zero to count as
  // empty.
  m.NullaUres = nullaUres && !csakSzamjegy;
  m.Felirat = new QLabel(felirat, tartalom);
  QWidget* sor = mezoSor(tartalom);
  // The decimal pattern takes a sign, spaces and either decimal mark, as in "-1 234,5". It also
  // takes unfinished input such as "-" alone, which is why SzamokEllenorzese parses the text
  // again.
  const QRegularExpression minta(csakSzamjegy ? QStringLiteral("[0-9]*") : QStringLiteral("-?[0-9 ]*[.,]?[0-9]*"));
  for (auto [mezo, utotag, vege] : {std::tuple{&m.Tol, QStringLiteral("-tól"), QStringLiteral("tol")},
                                    std::tuple{&m.Ig, QStringLiteral("-ig"), QStringLiteral("ig")}}) {
    *mezo = new QLineEdit(sor);
    (*mezo)->setObjectName(nev + vege);
    (*mezo)->setMaxLength(maxHossz);
    (*mezo)->setValidator(new QRegularExpressionValidator(minta, *mezo));
    (*mezo)->setMaximumWidth(fontMetrics().averageCharWidth() * (maxHossz + 2));
    sor->layout()->addWidget(*mezo);
    sor->layout()->addWidget(new QLabel(utotag, sor));
  }
  static_cast<QHBoxLayout*>(sor->layout())->addStretch();
  // The caption belongs to the lower bound only, so SorLathatosag has to be called with Tol to
  // hide the caption too.
  m.Felirat->setBuddy(m.Tol);
  lap.Racs->addWidget(m.Felirat, lap.Sor, lap.Oszlop);
  lap.Racs->addWidget(sor, lap.Sor++, lap.Oszlop + 1);
  return &m;
}

QComboBox* TSzuresAblakKeret::ValasztoSor(TLapSorok& lap, const QString& felirat, const QString& nev,
                                          const QStringList& elemek, int alap) {
  QWidget* tartalom = lap.Racs->parentWidget();
  auto* combo = new QComboBox(tartalom);
  combo->setObjectName(nev);
  combo->addItems(elemek);
  // A negative default means the last item: -1 with four items gives 3. The resolved index is
  // stored for SzuresTorlese, so items added later do not change what clearing selects.
  const int alapIndex = alap < 0 ? combo->count() - 1 : alap;
  combo->setCurrentIndex(alapIndex);
  d->valasztok.append({combo, alapIndex});
  auto* cimke = new QLabel(felirat, tartalom);
  cimke->setBuddy(combo);
  lap.Racs->addWidget(cimke, lap.Sor, lap.Oszlop);
  lap.Racs->addWidget(combo, lap.Sor++, lap.Oszlop + 1, Qt::AlignLeft);
  return combo;
}

// Registers the date for clearing and closes the row with a stretch. DatumTartomanySor builds on
// this layout, so a change in the order of the row's items affects it too.
QDateEdit* TSzuresAblakKeret::DatumSor(TLapSorok& lap, const QString& felirat, const QString& nev,
                                       const QString& megjegyzes) {
  QWidget* tartalom = lap.Racs->parentWidget();
  QWidget* sor = mezoSor(tartalom);
  QDateEdit* datum = UjDatumMezo(sor, nev, true);
  d->datumok.append(datum);
  sor->layout()->addWidget(datum);
  if (!megjegyzes.isEmpty())
    sor->layout()->addWidget(new QLabel(megjegyzes, sor));
  static_cast<QHBoxLayout*>(sor->layout())->addStretch();
  auto* cimke = new QLabel(felirat, tartalom);
  cimke->setBuddy(datum);
  lap.Racs->addWidget(cimke, lap.Sor, lap.Oszlop);
  lap.Racs->addWidget(sor, lap.Sor++, lap.Oszlop + 1);
  return datum;
}

// Extends the row that DatumSor made without a note, which holds the date at 0 and a stretch at 1.
// The inserts at 1 to 4 push the stretch to the end: date, "-tól", date, "-ig", calendar button.
// The second date has to be registered here, since DatumSor knows only the first.
TDatumTartomany TSzuresAblakKeret::DatumTartomanySor(TLapSorok& lap, const QString& felirat, const QString& nev) {
  TDatumTartomany t;
  t.Tol = DatumSor(lap, felirat, nev + QStringLiteral("tol"));
  QWidget* sor = t.Tol->parentWidget();
  auto* l = static_cast<QHBoxLayout*>(sor->layout());
  l->insertWidget(1, new QLabel(QStringLiteral("-tól"), sor));
  t.Ig = UjDatumMezo(sor, nev + QStringLiteral("ig"), true);
  d->datumok.append(t.Ig);
  l->insertWidget(2, t.Ig);
  l->insertWidget(3, new QLabel(QStringLiteral("-ig"), sor));
  auto* naptar = KepesEszkozGomb(sor, nev + QStringLiteral("Naptar"), QStringLiteral("Naptar"),
                                 QStringLiteral("Gyakran használt időszakok"));
  auto* menu = IdoszakMenu(naptar, t.Tol, t.Ig);
  connect(naptar, &QToolButton::clicked, this, [menu, naptar] { MenuGombnal(menu, naptar); });
  l->insertWidget(4, naptar);
  return t;
}

// Only the address of tomb is kept, so the caller's array must live as long as the dialog uses it.
// Nothing is loaded yet: betoltes is stored and runs from CheckBoxFeltoltesek.
TCheckLista* TSzuresAblakKeret::CheckLista(QGridLayout* racs, int sor, int oszlop, const QString& cim,
                                           const QString& nev, TSzuresCsopLista& tomb,
                                           std::function<void(TSzuresCsopLista&, QListWidget&)> betoltes) {
  TCheckLista& c = d->listak.emplace_back();
  racs->addWidget(CheckListaDoboz(racs->parentWidget(), cim, nev, c.Lista), sor, oszlop);
  c.Tombok = &tomb;
  c.Betoltes = std::move(betoltes);
  return &c;
}

// For a field in a row holder the whole holder is hidden, with its mode box, search button or
// second bound; a combo from ValasztoSor is hidden by itself. The caption is found by its buddy,
// so mezo must be the widget the caption was tied to.
void TSzuresAblakKeret::SorLathatosag(QWidget* mezo, bool lathato) {
  QWidget* sor = mezo->parentWidget() && mezo->parentWidget()->objectName() == kSor ? mezo->parentWidget() : mezo;
  sor->setVisible(lathato);
  for (QLabel* cimke : findChildren<QLabel*>())
    if (cimke->buddy() == mezo)
      cimke->setVisible(lathato);
}

TCheckLista* TSzuresAblakKeret::CsoportCheckLista(QGridLayout* racs, int sor, int oszlop, const QString& cim,
                                                  const QString& nev, TSzuresCsopLista& tomb, const QString& tipus) {
  // tipus is captured by copy because the loader runs later, when the dialog is shown. "P1" gives
  // the condition tipus='P1' and torolt is null.
  return CheckLista(racs, sor, oszlop, cim, nev, tomb, [tipus](TSzuresCsopLista& t, QListWidget& l) {
    CsoportListaBetoltes(QStringLiteral("CSOPORTOK"), QStringLiteral("tipus='") + tipus + QStringLiteral("' and torolt is null"),
                         QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t, l, true);
  });
}

void TSzuresAblakKeret::F3Kereses(int lap, QPushButton* gomb, std::function<void()> kereses) {
  // connect must come first: it takes a copy, while the next line moves the function away and
  // would leave an empty one to connect. A second call for the same tab replaces what F3 runs
  // there.
  connect(gomb, &QPushButton::clicked, this, kereses);
  d->keresesek.insert(lap, std::move(kereses));
}

TSzovegMezo* TSzuresAblakKeret::KeresoSor(TLapSorok& lap, int lapIndex, const QString& felirat, const QString& nev,
                                          int maxHossz, const QString& gombNev, QPushButton*& gomb,
                                          std::function<void()> kereses, Qt::Key billentyu) {
  TSzovegMezo* mezo = SzovegSor(lap, felirat, nev, maxHossz, TorzsSzurModok);
  // A change of mode drops the picked record too, so code that sets both must set the mode before
  // TorzsID.
  connect(mezo->Mod, &QComboBox::currentIndexChanged, this, [mezo] { mezo->TorzsID = 0; });
  // There are captions for two keys only, so billentyu must be F3 or F4.
  const QString gombFelirat = billentyu == Qt::Key_F3 ? QStringLiteral("Keresés [F3]") : QStringLiteral("Keresés [F4]");
  gomb = KepesGomb(this, gombNev, gombFelirat, QStringLiteral("SMKereses"));
  // An auto-default button becomes the default while it has the focus and would take Enter from
  // OK.
  gomb->setAutoDefault(false);
  mezo->Szoveg->parentWidget()->layout()->addWidget(gomb);
  if (billentyu == Qt::Key_F3) {
    F3Kereses(lapIndex, gomb, std::move(kereses));
    return mezo;
  }
  connect(gomb, &QPushButton::clicked, this, std::move(kereses));
  // The shortcut works in the whole dialog, so it asks for the current tab, or the key would start
  // the search of a tab out of sight. gomb is captured as a pointer value, not as the caller's
  // variable.
  new QShortcut(QKeySequence(billentyu), this, [this, lapIndex, gomb] {
    if (Lapok->currentIndex() == lapIndex)
      gomb->click();
  });
  return mezo;
}

// Stops at the first bound that does not parse, names it and leads the user to it; an empty bound
// is accepted. Only the fields made by TartomanySor are checked.
bool TSzuresAblakKeret::SzamokEllenorzese() {
  for (const TTartomanyMezo& m : d->tartomanyok)
    for (QLineEdit* mezo : {m.Tol, m.Ig}) {
      const QString szoveg = mezo->text().trimmed();
      bool szam = szoveg.isEmpty();
      if (!szam)
        TizedesSzamSzovegbol(szoveg, &szam);
      if (szam)
        continue;
      // The caption is quoted without its colon: "Nettó összeg:" appears as "Nettó összeg".
      QString felirat = m.Felirat->text();
      if (felirat.endsWith(QLatin1Char(':')))
        felirat.chop(1);
      FigyelmeztetoUzenet(QStringLiteral("A(z) \"%1\" szerinti szűrés nem lehetséges, mert a megadott érték nem szám: "
                                         "\"%2\"!")
                              .arg(felirat, szoveg));
      // The field sits deep inside the tab's scroll area, so its tab is found by ancestry. The tab
      // must be brought forward before the focus is set, or the field would stay out of sight.
      for (int i = 0; i < Lapok->count(); ++i)
        if (Lapok->widget(i)->isAncestorOf(mezo))
          Lapok->setCurrentIndex(i);
      mezo->setFocus();
      return false;
    }
  return true;
}

// Puts each registered field back to its starting state, which is not always empty: modes and
// choices return to the default given when the row was built.
void TSzuresAblakKeret::SzuresTorlese() {
  for (TSzovegMezo& m : d->szovegek) {
    m.Szoveg->clear();
    m.Mod->setCurrentIndex(m.AlapMod);
    m.TorzsID = 0;
  }
  for (TTartomanyMezo& m : d->tartomanyok) {
    m.Tol->clear();
    m.Ig->clear();
  }
  for (const auto& [combo, alap] : std::as_const(d->valasztok))
    combo->setCurrentIndex(alap);
  for (QDateEdit* datum : std::as_const(d->datumok))
    datum->setDate(DatumMezo::UresDatum);
  for (TCheckLista& c : d->listak) {
    // The arrays are cleared at once, while ticks made by hand reach them only with OK. Closing
    // with Mégse after this therefore keeps the lists cleared.
    for (TSzuresCsopRecord& e : *c.Tombok)
      e.Kijelolve = false;
    CsoportKijelolesBeallitas(*c.Tombok, *c.Lista);
  }
}

// Every tab caption and the rows of the first tab in sight, within the
// screen: the scroll bars stay for a screen too small.
void TSzuresAblakKeret::meretTartalomhoz() {
  // Brings the layout up to date first, since the sizes read below would otherwise be those from
  // before it was laid out.
  layout()->activate();
  // The missing size, beginning with the width the tab captions need plus a margin of 40 pixels.
  // The next step raises each dimension to what the current tab's content lacks in its viewport.
  QSize hiany(Lapok->tabBar()->sizeHint().width() + 40 - width(), 0);
  if (const auto* gorgeto = qobject_cast<QScrollArea*>(Lapok->currentWidget()))
    hiany = hiany.expandedTo(gorgeto->widget()->sizeHint() - gorgeto->viewport()->size());
  // Negative values count as zero, so the window only grows before the screen limits it: 600x400
  // with a lack of (-50, 120) becomes 600x520.
  resize((size() + hiany.expandedTo(QSize(0, 0))).boundedTo(KepernyoTerulet(this)));
}

// An empty array is filled by its loader. An array that already has records, perhaps with ticks
// from an earlier dialog, is only displayed: five records and a new, empty list widget call for no
// loading. The count is what tells whether the widget still has to be filled.
void TSzuresAblakKeret::CheckBoxFeltoltesek() {
  for (TCheckLista& c : d->listak) {
    if (c.Tombok->isEmpty() && c.Betoltes)
      c.Betoltes(*c.Tombok, *c.Lista);
    else if (c.Lista->count() != c.Tombok->size())
      CsoportListaMegjelenites(*c.Tombok, *c.Lista);
  }
}

// The order matters: the lists are filled before ticks are set in them, and the first tab is made
// current before measuring, because meretTartalomhoz measures the current tab. The ticks are set
// from the arrays at each showing, so those left by a cancelled round disappear.
void TSzuresAblakKeret::showEvent(QShowEvent* e) {
  CheckBoxFeltoltesek();
  for (TCheckLista& c : d->listak)
    CsoportKijelolesBeallitas(*c.Tombok, *c.Lista);
  Lapok->setCurrentIndex(0);
  meretTartalomhoz();
  FormPozicioVisszaallitas(this);
  QDialog::showEvent(e);
  // Both levels are optional: a dialog may give no function, and the function may return null;
  // then the focus is left as it is.
  if (KezdoMezo)
    if (QWidget* mezo = KezdoMezo())
      mezo->setFocus();
}

// accept and reject both end here, so the window's position is noted whichever way the dialog
// closes.
void TSzuresAblakKeret::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

// When RendbenEllenorzes refuses, the dialog stays open and the arrays keep their old ticks. They
// are read before accept, so whoever waits for the result finds them up to date.
void TSzuresAblakKeret::rendben() {
  if (!RendbenEllenorzes())
    return;
  for (TCheckLista& c : d->listak)
    CsoportKijelolesOlvasas(*c.Tombok, *c.Lista);
  accept();
}

// A record picked from the master data is matched by its identifier, provided the caller names an
// idOszlop, and the description still shows its name. Otherwise the typed text decides, by the
// chosen mode.
bool TSzuresAblakKeret::SzovegFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                       const QString& oszlop, const QString& felirat, const QString& idOszlop) {
  const QString szoveg = mezo.Szoveg->text();
  if (mezo.Mod->currentIndex() == 3 && mezo.TorzsID > 0 && !idOszlop.isEmpty()) {
    where << QStringLiteral(" AND ") + idOszlop + QLatin1Char('=') + QString::number(mezo.TorzsID) + QLatin1Char(' ');
    leiras << felirat + QStringLiteral(": \"") + szoveg + QStringLiteral("\" ,");
    return true;
  }
  // A combo without a selection gives -1, which as quint8 would be 255; max turns it into mode 0.
  return SzovegSzures(where, leiras, szoveg, quint8(std::max(0, mezo.Mod->currentIndex())), oszlop, felirat);
}

// Adds nothing and returns false unless a record was picked, which lets TorzsVagySzovegFeltetel
// fall back to the text. The description holds the identifier, not the name: with the prefix "a
// termék belső sorszáma: " and 42 it ends in "42,".
bool TSzuresAblakKeret::TorzsAzonositoFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                               const QString& oszlop, const QString& leirasElotag) {
  if (mezo.Mod->currentIndex() != 3 || mezo.TorzsID <= 0)
    return false;
  const QString id = QString::number(mezo.TorzsID);
  where << QStringLiteral("AND (") + oszlop + QLatin1Char('=') + id + QStringLiteral(") ");
  leiras << leirasElotag + id + QLatin1Char(',');
  return true;
}

bool TSzuresAblakKeret::ReszletFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                        const QString& oszlop, const QString& felirat) {
  return SzovegReszletSzures(where, leiras, mezo.Szoveg->text(), quint8(std::max(0, mezo.Mod->currentIndex())),
                             oszlop, felirat);
}

// Takes the bounds through TolSzoveg and IgSzoveg, not from the widgets, so that a zero counts as
// no bound where the field was built that way.
bool TSzuresAblakKeret::TartomanyFeltetel(QStringList& where, QStringList& leiras, const TTartomanyMezo& mezo,
                                          const QString& oszlop, const QString& felirat) {
  return SzamTartomanySzures(where, leiras, mezo.TolSzoveg(), mezo.IgSzoveg(), oszlop, felirat);
}

bool TSzuresAblakKeret::DatumFeltetel(QStringList& where, QStringList& leiras, const TDatumTartomany& mezo,
                                      const QString& oszlop, const QString& felirat) {
  return DatumTartomanySzures(where, leiras, oszlop, Datum(mezo.Tol), Datum(mezo.Ig), felirat);
}

// UresDatum stands for an empty field, since a QDateEdit has no empty state; it and anything
// earlier read as a null date. DatumBeallitas is the reverse.
QDate TSzuresAblakKeret::Datum(const QDateEdit* mezo) {
  return mezo->date() <= DatumMezo::UresDatum ? QDate() : mezo->date();
}

void TSzuresAblakKeret::DatumBeallitas(QDateEdit* mezo, const QDate& datum) {
  mezo->setDate(datum.isValid() ? datum : DatumMezo::UresDatum);
}

// Both dates are worked out before either field is touched, so a period that IdoszakDatumok does
// not accept returns false and leaves the fields as they were.
bool TSzuresAblakKeret::IdoszakBeallitas(const TDatumTartomany& mezo, const QString& registryErtek) {
  QDate tol, ig;
  try {
    IdoszakDatumok(tol, ig, RegistryOlvas(true, QStringLiteral("Beállítások"), registryErtek, QStringLiteral("EV")));
  } catch (const std::invalid_argument&) {
    return false;
  }
  DatumBeallitas(mezo.Tol, tol);
  DatumBeallitas(mezo.Ig, ig);
  return true;
}

// Stores a function instead of a widget: the registry is read at each showing, so a changed
// setting applies the next time. UGYFELNEV selects nev, SZAMLASZAM selects szam, and any other
// value selects datum.
void TSzuresAblakKeret::FelajanlottKezdoMezo(QWidget* nev, QWidget* szam, QWidget* datum) {
  KezdoMezo = [nev, szam, datum]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla szűrés felajánlás mező"),
                                       QStringLiteral("UGYFELNEV"));
    return mezo == QLatin1String("UGYFELNEV") ? nev : mezo == QLatin1String("SZAMLASZAM") ? szam : datum;
  };
}

TCheckLista* TSzuresAblakKeret::DevizanemCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return CheckLista(racs, sor, oszlop, QStringLiteral("Pénznem"), QStringLiteral("DevizanemCLB"), tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) {
                      // MEGNEVEZES stands also where the other lists pass ID, so currencies are
                      // identified by their name. There is no condition on torolt here.
                      CsoportListaBetoltes(QStringLiteral("DEVIZANEM"), QString(), QStringLiteral("MEGNEVEZES"),
                                           QStringLiteral("MEGNEVEZES"), QStringLiteral("MEGNEVEZES"), t, l, false);
                    });
}

TCheckLista* TSzuresAblakKeret::AfakulcsCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return CheckLista(racs, sor, oszlop, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) {
                      // The highest rate comes first, and equal rates follow by their long name.
                      CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                           QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                           QStringLiteral("HOSSZUNEV"), t, l, false);
                    });
}

TCheckLista* TSzuresAblakKeret::FizmodCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return CheckLista(racs, sor, oszlop, QStringLiteral("Fizetési mód"), QStringLiteral("FizmodCLB"), tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) {
                      CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"),
                                           QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"),
                                           t, l, false);
                    });
}

TCheckLista* TSzuresAblakKeret::SzallmodCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return CheckLista(racs, sor, oszlop, QStringLiteral("Szállítási mód"), QStringLiteral("SzallmodCLB"), tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) {
                      CsoportListaBetoltes(QStringLiteral("SZALLMOD"), QStringLiteral("torolt is null"),
                                           QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"),
                                           t, l, false);
                    });
}

TCheckLista* TSzuresAblakKeret::FelhasznaloCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return CheckLista(racs, sor, oszlop, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
}

// Items 0 to 2 of tombok are the partner groups and 3 to 5 the product groups, and the result
// keeps that order. For i = 1, tombok[1] is type "P2" in grid row 0, column 2, and tombok[4] is
// type "T2" below it in row 1. Without captions the boxes stay untitled until
// PartnercsoportFeliratok and TermekcsoportFeliratok are called.
std::array<TCheckLista*, 6> TSzuresAblakKeret::PartnerTermekCsoportListak(QGridLayout* racs,
                                                                         const std::array<TSzuresCsopLista*, 6>& tombok,
                                                                         bool feliratokkal) {
  std::array<TCheckLista*, 6> listak{};
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    listak[i] = CsoportCheckLista(
        racs, 0, i + 1,
        feliratokkal ? CsoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), i + 1) : QString(),
        QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"), *tombok[i], QStringLiteral("P") + n);
    listak[3 + i] = CsoportCheckLista(
        racs, 1, i + 1,
        feliratokkal ? CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1) : QString(),
        QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"), *tombok[3 + i], QStringLiteral("T") + n);
  }
  return listak;
}

TCheckLista* TSzuresAblakKeret::RaktarCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb) {
  return RaktarCheckLista(racs, sor, oszlop, tomb, QStringLiteral("Raktár"), QStringLiteral("RaktarCLB"));
}

// The title and object name are parameters, so one dialog can hold several warehouse lists that
// differ in name.
TCheckLista* TSzuresAblakKeret::RaktarCheckLista(QGridLayout* racs, int sor, int oszlop, TSzuresCsopLista& tomb,
                                                 const QString& cim, const QString& nev) {
  return CheckLista(racs, sor, oszlop, cim, nev, tomb,
                    [](TSzuresCsopLista& t, QListWidget& l) {
                      CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"),
                                           QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"),
                                           t, l, false);
                    });
}

// TorzsID must come last, because in a field made by KeresoSor the change of mode resets it to 0.
// Index 3 exists only in TorzsSzurModok, so the field must have been built with those modes.
void TSzuresAblakKeret::TorzsbolValasztas(TSzovegMezo& mezo, int id, const QString& nev) {
  mezo.Szoveg->setText(nev);
  mezo.Mod->setCurrentIndex(3);
  mezo.TorzsID = id;
}

// Each item of helyek is a grid row and column. tombok must point to three arrays lying one after
// the other. The boxes get no title here; TermekcsoportFeliratok sets it.
std::array<TCheckLista*, 3> TSzuresAblakKeret::TermekcsoportListak(QGridLayout* racs,
                                                                   const std::array<std::pair<int, int>, 3>& helyek,
                                                                   TSzuresCsopLista* tombok) {
  std::array<TCheckLista*, 3> listak{};
  for (int i = 0; i < 3; ++i)
    listak[i] = CsoportCheckLista(racs, helyek[i].first, helyek[i].second, QString(),
                                  QStringLiteral("Termekcsop%1CLB").arg(i + 1), tombok[i], QStringLiteral("T%1").arg(i + 1));
  return listak;
}

// To be called before CsoportListakFeltetel, which takes the box titles as the text of its
// description.
void TSzuresAblakKeret::TermekcsoportFeliratok(const std::array<TCheckLista*, 3>& listak) {
  for (int i = 0; i < 3; ++i)
    listak[i]->Doboz()->setTitle(CsoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1));
}

void TSzuresAblakKeret::PartnercsoportFeliratok(const std::array<TCheckLista*, 3>& listak) {
  for (int i = 0; i < 3; ++i)
    listak[i]->Doboz()->setTitle(CsoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), i + 1));
}

bool TSzuresAblakKeret::CsoportListakFeltetel(QStringList& where, QStringList& leiras,
                                              const std::array<TCheckLista*, 3>& listak, const QString& alias) {
  bool volt = false;
  // "|=" evaluates each call even after one has returned true; "||" would skip the remaining
  // groups and lose their conditions. The alias "u" gives the columns u.csoport1 to u.csoport3.
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(where, leiras, *listak[i]->Tombok, alias + QStringLiteral(".csoport%1").arg(i + 1),
                          listak[i]->Doboz()->title());
  return volt;
}

bool TSzuresAblakKeret::VanKijelolt(std::span<const TSzuresCsopLista> tombok) {
  return std::any_of(tombok.begin(), tombok.end(), [](const TSzuresCsopLista& t) { return !NincsKijelolve(t); });
}

// NettoEgysegar compares the caption with the net text given here, so the two strings must be
// changed together.
QString TSzuresAblakKeret::EgysegarFelirat() {
  return BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
             ? QStringLiteral("Bruttó egységár:")
             : QStringLiteral("Nettó egységár:");
}

// The caption on the screen decides between net and gross, so the filter follows what the user
// saw, not the present value of the setting.
bool TSzuresAblakKeret::NettoEgysegar(const TTartomanyMezo& egysegar) {
  return egysegar.Felirat->text() == QStringLiteral("Nettó egységár:");
}

bool TSzuresAblakKeret::TorzsVagySzovegFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo,
                                                const QString& idOszlop, const QString& idLeiras,
                                                const QString& nevOszlop, const QString& nevFelirat) {
  // The text is tried only when no picked record was applied, so the two conditions are never both
  // added by this call.
  return TorzsAzonositoFeltetel(where, leiras, mezo, idOszlop, idLeiras) ||
         SzovegFeltetel(where, leiras, mezo, nevOszlop, nevFelirat);
}

// Fills m with the widgets of the item rows, which TetelFeltetelek later reads. The search handler
// captures m by reference and looks up m.termeknev only at the click, so m must outlive the
// dialog's use.
void TSzuresAblakKeret::TetelSorok(TLapSorok& lap, int lapIndex, TTetelLapMezok& m, const TTetelLapLeiras& leiras,
                                   const std::function<void(TSzovegMezo&)>& termekKereses) {
  m.termeknev = KeresoSor(lap, lapIndex, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                          QStringLiteral("TermekKeresesBtn"), m.TermekKeresesBtn,
                          [&m, termekKereses] { termekKereses(*m.termeknev); });
  m.termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  m.cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  // Without a caption the row is not built and m.vtsz is not set, which TetelFeltetelek tests. The
  // description is made from the caption without its last character: "VTSZ:" gives "a VTSZ".
  if (!leiras.VtszFelirat.isEmpty()) {
    m.vtsz = SzovegSor(lap, leiras.VtszFelirat, QStringLiteral("vtsz"), 15, SzurModok);
    m.VtszLeiras = QStringLiteral("a ") + leiras.VtszFelirat.chopped(1);
  }
  m.gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  m.lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  m.Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  if (leiras.KetOszlop)
    lap.UjOszlop();
  m.mennyiseg = TartomanySor(lap, leiras.MennyisegFelirat, QStringLiteral("mennyiseg"), 14, false);
  m.MennyisegLeiras = leiras.MennyisegLeiras;
  // The four amount rows are built together or not at all, so TetelFeltetelek needs to test only
  // egysegar.
  if (leiras.Osszegek) {
    m.egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
    m.tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
    m.tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
    m.tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  }
  // Mode 1 is "contains" in this list; the same number given to termekkod and Mee above means
  // "exactly".
  m.tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
}

// Conditions refer to the item table by the alias bt, which the query that receives them has to
// use. The results are joined with "|=", so all fields add their conditions; the return value
// tells whether one of the calls returned true.
bool TSzuresAblakKeret::TetelFeltetelek(QStringList& where, QStringList& leiras, const TTetelLapMezok& m,
                                        const QString& bizonylatTipus) {
  bool volt = TorzsVagySzovegFeltetel(where, leiras, *m.termeknev, QStringLiteral("bt.termekid"),
                                      QStringLiteral("a termék belső sorszáma: "), QStringLiteral("bt.termeknev"),
                                      QStringLiteral("a tétel neve"));
  volt |= SzovegFeltetel(where, leiras, *m.termekkod, QStringLiteral("bt.termekkod"), QStringLiteral("a tétel termékkódja"));
  volt |= SzovegFeltetel(where, leiras, *m.cikkszam, QStringLiteral("bt.cikkszam"), QStringLiteral("a tétel cikkszáma"));
  if (m.vtsz)
    volt |= SzovegFeltetel(where, leiras, *m.vtsz, QStringLiteral("bt.vtsz"), m.VtszLeiras);
  volt |= GyariszamSzuroFeltetel(where, leiras, m.gyariszam->Szoveg->text(),
                                 quint8(std::max(0, m.gyariszam->Mod->currentIndex())), QStringLiteral("bt"),
                                 bizonylatTipus, QString());
  volt |= SzovegFeltetel(where, leiras, *m.lotazonosito, QStringLiteral("bt.lotazonosito"),
                         QStringLiteral("a tétel LOT azonosítója"));
  volt |= SzovegFeltetel(where, leiras, *m.Mee, QStringLiteral("bt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  volt |= TartomanyFeltetel(where, leiras, *m.mennyiseg, QStringLiteral("bt.mennyiseg"), m.MennyisegLeiras);
  // The unit price is matched against the net or the gross column as its caption says, and the
  // description follows the same choice. The other three amounts have fixed columns.
  if (m.egysegar) {
    const bool nettoAr = NettoEgysegar(*m.egysegar);
    const std::tuple<const TTartomanyMezo*, QString, const char*> osszegek[] = {
        {m.egysegar, nettoAr ? QStringLiteral("bt.egysegarnetto") : QStringLiteral("bt.egysegarbrutto"),
         nettoAr ? "a tétel nettó egységára" : "a tétel bruttó egységára"},
        {m.tetelnetto, QStringLiteral("bt.netto"), "a tétel nettó összege"},
        {m.tetelafa, QStringLiteral("bt.afa"), "a tétel ÁFA értéke"},
        {m.tetelbrutto, QStringLiteral("bt.brutto"), "a tétel bruttó összege"}};
    for (const auto& [mezo, oszlop, felirat] : osszegek)
      volt |= TartomanyFeltetel(where, leiras, *mezo, oszlop, QString::fromUtf8(felirat));
  }
  volt |= ReszletFeltetel(where, leiras, *m.tetelmegjegyzes, QStringLiteral("bt.megjegyzes"),
                          QStringLiteral("a tételhez fűzött megjegyzés"));
  return volt;
}

// With Enter navigation on, OK is no longer the default button, so Enter can step between fields
// without accepting, and the search buttons take the focus only by a click, so stepping does not
// stop at them. With it off, both are set back, so the call can be repeated after the setting
// changes.
void TSzuresAblakKeret::EnterNavigacioKeresoGombokkal(std::initializer_list<QPushButton*> keresoGombok) {
  const bool enter = Foablak().EnterNavigacio;
  RendbenBtn->setDefault(!enter);
  for (QPushButton* gomb : keresoGombok)
    gomb->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
}
