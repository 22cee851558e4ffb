/*
 * Builds the three tab pages of the chart filter window and keeps what can be chosen there in step
 * with the source kind. The constructor lays out the pages once, enters the check lists in
 * m_listak under the address of their arrays, then resets the conditions; ListaFeltoltes later
 * finds the box of an array by that address. showEvent fits the visible parts to Forras with the
 * same tests that the validation uses. RendbenEllenorzes and done both go through EllenorzesOk,
 * which besides checking also settles Penznem, so it has to run before that field is read.
 */
#include "reports/grafikonszures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "reports/toplista.h"
#include "session/foablakadatok.h"

namespace {

// i counts from 1. The key for 2 and "partnercsoport" is "2. partnercsoport név", and the text to
// fall back on is "2. csoport". fajta may hold accented letters, hence fromUtf8 and not a Latin-1
// conversion.
QString csoportNev(const char* fajta, int i) {
  const QString szam = QString::number(i);
  return BeallitasOlvas(szam + QStringLiteral(". ") + QString::fromUtf8(fajta) + QStringLiteral(" név"),
                        szam + QStringLiteral(". csoport"));
}

// Relies on the list being a direct child of its group box. With another widget in between the
// cast gives null, and callers use the result at once.
QGroupBox* doboz(const TCheckLista* c) { return qobject_cast<QGroupBox*>(c->Lista->parentWidget()); }

}  // namespace

TGrafikonSzuresForm::TGrafikonSzuresForm(const QString& forras, QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("GrafikonSzuresForm"), QStringLiteral("Szűrés"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent),
      Forras(forras) {
  // The page builders come after Forras is set, because csoportLap picks its group type from it.
  alapLap();
  csoportLap();
  egyebLap();
  // A picked master record belongs to the mode it was picked in, so a change of mode drops its ID.
  // Code that sets both must set the mode first and TorzsID after it, or the signal wipes the ID
  // again.
  for (TSzovegMezo* m : {ugyfelnev, termeknev})
    connect(m->Mod, &QComboBox::currentIndexChanged, this, [m] { m->TorzsID = 0; });
  KezdoMezo = [this]() -> QWidget* { return datum.Tol; };
  // Stands last because the reset dereferences boxes from all three pages. Called from here, the
  // virtual call reaches this class's version; from the base constructor it would not.
  SzuresTorlese();
}

TGrafikonSzuresForm::~TGrafikonSzuresForm() = default;

void TGrafikonSzuresForm::alapLap() {
  TLapSorok lap = Lap(QStringLiteral("&Alapadatok szerint [ Alt+A ]"));
  datum = DatumTartomanySor(lap, QStringLiteral("Megrendelés kelte:"), QStringLiteral("datum"));
  // The row helper hands back no label, so it is found as the one whose buddy is the start date.
  // showEvent uses m_datumFelirat unconditionally and so depends on that buddy being set.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->buddy() == datum.Tol)
      m_datumFelirat = l;
  // The date kind stands in the place of the label, except for orders.
  DatumCombo = new QComboBox(lap.Racs->parentWidget());
  DatumCombo->setObjectName(QStringLiteral("DatumCombo"));
  // The order of the items counts: RendbenEllenorzes stores index 1 as the fulfilment date and
  // anything else as the issue date.
  DatumCombo->addItems({QStringLiteral("Bizonylat kelte:"), QStringLiteral("Teljesítés dátuma:")});
  // Sor already points to the next free row, so the date row is the one before it. Label and combo
  // share this cell, and showEvent shows just one of them.
  lap.Racs->addWidget(DatumCombo, lap.Sor - 1, lap.Oszlop);
  bizonylatszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("bizonylatszam"), 26, SzurModok);
  m_bizonylatszamFelirat = bizonylatszam->Felirat;
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  termeknev = KeresoSor(lap, 0, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); },
                        Qt::Key_F4);
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 5, SzurModok, 1);
  CBNoAtszamolas = new QCheckBox(QStringLiteral("A külföldi pénznem ne legyen forintra átszámolva"), lap.Racs->parentWidget());
  CBNoAtszamolas->setObjectName(QStringLiteral("CBNoAtszamolas"));
  lap.Racs->addWidget(CBNoAtszamolas, lap.Sor++, 0, 1, 2);
  auto* jobb = new QGridLayout;
  // Added after the last row of the left side, since the span is the value of Sor at this moment.
  // A row put in below this line would not be covered by the lists on the right.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor, 1, Qt::AlignTop);
  m_listak.insert(&DevizanemLista, DevizanemCheckLista(jobb, 0, 0, DevizanemLista));
  m_listak.insert(&FizmodLista, CheckLista(jobb, 0, 1, QStringLiteral("Fizetési mód"), QStringLiteral("FizmodCLB"),
                                           FizmodLista, [](TSzuresCsopLista& t, QListWidget& l) {
                                             CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"),
                                                                  QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"),
                                                                  QStringLiteral("MEGNEVEZES"), t, l, false);
                                           }));
  // Two rows of lower lists: the page fits a screen 1024 pixels wide.
  m_listak.insert(&AfakulcsLista, AfakulcsCheckLista(jobb, 1, 0, AfakulcsLista));
  // Caps these lists at about six text lines each.
  for (const TSzuresCsopLista* l : {&DevizanemLista, &FizmodLista, &AfakulcsLista})
    m_listak.value(l)->Lista->setMaximumHeight(fontMetrics().height() * 6);
}

void TGrafikonSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  // Any kind other than incoming invoices and orders gets "K".
  const QString tipus = Forras == kForrasBejovoszamla  ? QStringLiteral("B")
                        : Forras == kForrasMegrendeles ? QStringLiteral("M")
                                                       : QStringLiteral("K");
  TCheckLista* c = CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Számlacsoport"), QStringLiteral("Bizonylatcsop1CLB"),
                                     BizonylatCsoportLista, tipus);
  m_listak.insert(&BizonylatCsoportLista, c);
  m_bizonylatCsoport = doboz(c);
  // Index 0 to 2 becomes group 1 to 3 in names, type codes and columns. For i = 1 the partner list
  // is "Partnercsop2CLB" with type "P2" in the box "GBUcsop2", row 0, column 2; the product list
  // takes the same column in row 1. Column 0 is left to the document groups and the users.
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    c = CsoportCheckLista(lap.Racs, 0, i + 1, PartnerCsoportFelirat(i), QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"),
                          PartnerCsoportLista[i], QStringLiteral("P") + n);
    m_listak.insert(&PartnerCsoportLista[i], c);
    m_partnerCsoport[i] = doboz(c);
    m_partnerCsoport[i]->setObjectName(QStringLiteral("GBUcsop") + n);
    c = CsoportCheckLista(lap.Racs, 1, i + 1, TermekCsoportFelirat(i), QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"),
                          TermekCsoportLista[i], QStringLiteral("T") + n);
    m_listak.insert(&TermekCsoportLista[i], c);
    m_termekCsoport[i] = doboz(c);
    m_termekCsoport[i]->setObjectName(QStringLiteral("GBTcsop") + n);
  }
  c = CheckLista(lap.Racs, 1, 0, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), FelhasznaloLista,
                 [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
  m_listak.insert(&FelhasznaloLista, c);
  m_felhasznalo = doboz(c);
}

void TGrafikonSzuresForm::egyebLap() {
  TLapSorok lap = Lap(QStringLiteral("&Egyéb feltételek [ Alt+E ]"));
  // The page just added is the last one. The widget is kept rather than its index, and showEvent
  // asks for the index when it needs it.
  m_egyebLap = Lapok->widget(Lapok->count() - 1);
  TCheckLista* c = RaktarCheckLista(lap.Racs, 0, 0, RaktarLista);
  m_listak.insert(&RaktarLista, c);
  m_raktar = doboz(c);
  GBTipus = new QGroupBox(QStringLiteral("Bizonylat típusa"), lap.Racs->parentWidget());
  GBTipus->setObjectName(QStringLiteral("GBTipus"));
  auto* racs = new QVBoxLayout(GBTipus);
  // Holds the addresses of the member pointers, so the loop can create each box and assign it in
  // one step. The names in nevek are matched by position: both arrays must keep the same order.
  const std::pair<QCheckBox**, const char*> dobozok[] = {
      {&CBTipusInfoG, "Papír számla (A4)"},           {&CBTipusInfoE, "Papír számla (egyszerűsített)"},
      {&CBTipusInfo1, "NAV elektronikus számla"},     {&CBTipusInfo2, "EDI elektronikus számla"},
      {&CBTipusInfoK, "Kézi (számlatömbös) számla"}, {&CBTipusInfoN, "Nyugtás eladás"}};
  const char* nevek[] = {"CBTipusInfoG", "CBTipusInfoE", "CBTipusInfo1", "CBTipusInfo2", "CBTipusInfoK", "CBTipusInfoN"};
  int i = 0;
  for (const auto& [cel, felirat] : dobozok) {
    *cel = new QCheckBox(QString::fromUtf8(felirat), GBTipus);
    (*cel)->setObjectName(QString::fromLatin1(nevek[i++]));
    racs->addWidget(*cel);
  }
  racs->addStretch();
  // Shares the first cell with the warehouse box only until raktarElhelyezes moves that one at
  // showing.
  lap.Racs->addWidget(GBTipus, 0, 0, 1, 2, Qt::AlignTop);
}

// "Raktár" stands beside "Bizonylat típusa" at the left edge of the second
// partner-group box of the grouping page, or in its place when that is
// hidden: both pages share the width in four equal columns.
void TGrafikonSzuresForm::raktarElhelyezes() {
  auto* racs = static_cast<QGridLayout*>(m_raktar->parentWidget()->layout());
  // Runs at every showing, so the box is taken out of its old cell before it is placed again.
  racs->removeWidget(m_raktar);
  // For sales the type box fills columns 0 and 1 and the warehouses take 2 and 3; for orders they
  // start at column 0.
  racs->addWidget(m_raktar, 0, TipusLathato() ? 2 : 0, 1, 2, Qt::AlignTop);
  for (QGridLayout* r : {racs, static_cast<QGridLayout*>(m_partnerCsoport[1]->parentWidget()->layout())})
    for (int oszlop = 0; oszlop < 4; ++oszlop)
      r->setColumnStretch(oszlop, 1);
}

// The ID counts only in mode 3. In the other modes, or with nothing picked, the result is 0 and
// the typed text is what remains to filter by.
int TGrafikonSzuresForm::PartnerID() const { return ugyfelnev->Mod->currentIndex() == 3 ? ugyfelnev->TorzsID : 0; }
int TGrafikonSzuresForm::TermekID() const { return termeknev->Mod->currentIndex() == 3 ? termeknev->TorzsID : 0; }

// i is 0 to 2 here, while the settings count from 1. Index 0 without a stored name gives
// "Partnercsoport (1. csoport)".
QString TGrafikonSzuresForm::PartnerCsoportFelirat(int i) const {
  return QStringLiteral("Partnercsoport (") + csoportNev("partnercsoport", i + 1) + QLatin1Char(')');
}

QString TGrafikonSzuresForm::TermekCsoportFelirat(int i) const {
  return QStringLiteral("Termékcsoport (") + csoportNev("termékcsoport", i + 1) + QLatin1Char(')');
}

QList<QCheckBox*> TGrafikonSzuresForm::TipusDobozok() const {
  return {CBTipusInfoG, CBTipusInfoE, CBTipusInfo1, CBTipusInfo2, CBTipusInfoK, CBTipusInfoN};
}

bool TGrafikonSzuresForm::TipusLathato() const { return Forras == kForrasSzamla; }

bool TGrafikonSzuresForm::NyugtaLathato() const {
  // A missing setting is taken as "1", so receipt sales show unless switched off.
  return TipusLathato() && BeallitasOlvas(QStringLiteral("Blokknyomtatós értékesítés"), QStringLiteral("1")) == QLatin1String("1");
}

bool TGrafikonSzuresForm::RaktarLathato() const { return Forras != kForrasBejovoszamla && TobbRaktarVan(true); }

bool TGrafikonSzuresForm::FelhasznaloLathato() const { return Forras != kForrasBejovoszamla; }

bool TGrafikonSzuresForm::NoAtszamolasLathato() {
  // The size is meaningful only after loading: an array not yet filled would look like a single
  // currency and hide the option. This is why the method is not const.
  ListaFeltoltes(DevizanemLista);
  return Forras != kForrasMegrendeles && DevizanemLista.size() > 1;
}

void TGrafikonSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // The group names are read again at each reset, so the titles follow a renamed group.
  for (int i = 0; i < 3; ++i) {
    m_partnerCsoport[i]->setTitle(PartnerCsoportFelirat(i));
    m_termekCsoport[i]->setTitle(TermekCsoportFelirat(i));
  }
  Penznem.clear();
  CBNoAtszamolas->setChecked(false);
  // With every type ticked and conversion left on, an invoice chart passes EllenorzesOk right
  // after a reset. For orders the currency ticks still decide.
  for (QCheckBox* c : TipusDobozok())
    c->setChecked(true);
}

void TGrafikonSzuresForm::ListaFeltoltes(TSzuresCsopLista& lista) {
  TCheckLista* c = m_listak.value(&lista);
  // An array that already has rows is left alone, which preserves the user's ticks. One whose
  // loader finds nothing stays empty and is queried again at the next call.
  if (c && lista.isEmpty() && c->Betoltes)
    c->Betoltes(lista, *c->Lista);
}

void TGrafikonSzuresForm::AlapPenznemreSzures() {
  ListaFeltoltes(DevizanemLista);
  // The ticks are set in the array first and then carried over to the box. With EUR and HUF listed
  // and "huf" as the home currency, HUF alone stays ticked.
  for (TSzuresCsopRecord& r : DevizanemLista)
    r.Kijelolve = r.Ertek.compare(Foablak().FoDevizanem, Qt::CaseInsensitive) == 0;
  CsoportKijelolesBeallitas(DevizanemLista, *m_listak.value(&DevizanemLista)->Lista);
  Penznem = Foablak().FoDevizanem;
}

// Counts in the box, not in the array. utolso is the text of the last ticked item, so it names the
// currency only when the result is 1; with no tick it is left untouched.
int TGrafikonSzuresForm::tickeltDevizak(QString& utolso) const {
  const QListWidget* l = m_listak.value(&DevizanemLista)->Lista;
  int db = 0;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->checkState() == Qt::Checked) {
      ++db;
      utolso = l->item(i)->text();
    }
  return db;
}

bool TGrafikonSzuresForm::EllenorzesOk() {
  if (TipusLathato()) {
    bool van = false;
    // The receipt box is ticked by the reset even when hidden, so it counts only while it is
    // shown. Otherwise a hidden tick alone would satisfy the rule.
    for (QCheckBox* c : TipusDobozok())
      van = van || (c->isChecked() && (c != CBTipusInfoN || NyugtaLathato()));
    if (!van) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, határozza meg a bizonylat típusát legalább 1 szempont szerint!"));
      return false;
    }
  }
  const bool megrendeles = Forras == kForrasMegrendeles;
  // Converted invoice amounts can be summed across currencies, so they need no single one. A tick
  // left in the hidden option does not count either.
  if (!megrendeles && (!NoAtszamolasLathato() || !CBNoAtszamolas->isChecked()))
    return true;
  // For orders this may be the first load. Counting the ticks of an unfilled box would give 0 and
  // refuse the form.
  ListaFeltoltes(DevizanemLista);
  CheckBoxFeltoltesek();
  // With fewer than two currencies there is nothing to mix.
  if (megrendeles && DevizanemLista.size() < 2)
    return true;
  QString utolso;
  if (tickeltDevizak(utolso) == 1) {
    Penznem = utolso;
    return true;
  }
  // No tick at all ends here just as two or more do. The unit is cleared so that an earlier choice
  // does not stay attached to a refused selection.
  Penznem.clear();
  if (megrendeles) {
    FigyelmeztetoUzenet(QStringLiteral("Különböző pénznemű megrendelések összege nem adható össze!\nKérem, válasszon ki egy "
                                       "megadott pénznemet!"));
    return false;
  }
  // The option is on the first page, which must be in front for the focus to be seen once the
  // message is closed.
  Lapok->setCurrentIndex(0);
  CBNoAtszamolas->setFocus();
  FigyelmeztetoUzenet(QStringLiteral("\"A külföldi pénznem ne legyen forintra átszámolva\" opciót csak akkor használhatja, ha "
                                     "kimutatást 1 pénznemre kéri le!\nTöbb pénznem együttes lekérése esetén az eredmények "
                                     "csak forintra átszámolva jeleníthetők meg!"));
  return false;
}

bool TGrafikonSzuresForm::RendbenEllenorzes() {
  if (!EllenorzesOk())
    return false;
  // Written only after the check has passed. The name carries Forras, so each source kind
  // remembers its own date field.
  RegistryIr(true, QStringLiteral("Grafikon"), QStringLiteral("Datum mezo ") + Forras,
             DatumCombo->currentIndex() == 1 ? QStringLiteral("TELJESITES") : QStringLiteral("KELT"));
  return true;
}

// No way out, "Mégse" included, while the conditions do not hold.
void TGrafikonSzuresForm::done(int r) {
  // Returning without the base call keeps the window open; EllenorzesOk has told the user why by
  // then.
  if (!EllenorzesOk())
    return;
  TSzuresAblakKeret::done(r);
}

void TGrafikonSzuresForm::showEvent(QShowEvent* e) {
  // Worked out at each showing, since the settings and the lists behind these tests can change
  // between two openings.
  const bool megrendeles = Forras == kForrasMegrendeles;
  DatumCombo->setVisible(!megrendeles);
  m_datumFelirat->setVisible(megrendeles);
  m_bizonylatszamFelirat->setText(megrendeles ? QStringLiteral("Iktatószám:") : QStringLiteral("Bizonylatszám:"));
  m_bizonylatCsoport->setTitle(megrendeles ? QStringLiteral("Megrendelés csoport") : QStringLiteral("Számlacsoport"));
  GBTipus->setVisible(TipusLathato());
  CBTipusInfoN->setVisible(NyugtaLathato());
  m_felhasznalo->setVisible(FelhasznaloLathato());
  CBNoAtszamolas->setVisible(NoAtszamolasLathato());
  m_raktar->setVisible(RaktarLathato());
  raktarElhelyezes();
  // Incoming invoices have neither types nor warehouses, so the whole page goes; orders keep it
  // only when the warehouse box is shown.
  Lapok->setTabVisible(Lapok->indexOf(m_egyebLap), TipusLathato() || RaktarLathato());
  TSzuresAblakKeret::showEvent(e);
}
