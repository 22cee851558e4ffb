/*
 * Builds and runs the dialog in which a document is issued, with the differences between document
 * kinds taken from a TKiallitasBeallitas. The document lives in one-row working tables: the
 * handlers write changes there through FejIras and CimbontasIras, and FejMegjelenites fills the
 * controls from there. The constructor creates controls, then commands, then connections; the
 * first show event runs FormShow, which fills the lists before DokumentumBetoltes loads the
 * document. While Betoltes is set, the handlers do not write back what the loading puts into the
 * controls. Closing passes through done, which may ask first, hides the window and calls FormClose
 * last.
 */
#include "common/kiallitaskeret.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/kiallitas.h"
#include "common/kiallitaskeret_p.h"
#include "common/kiallitasmezok.h"
#include "common/kintlevoseg.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/nyomtatas.h"
#include "common/sugobillentyu.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"

namespace {

// The settings name working tables with a leading '#', which the SQL text here must not contain:
// "#tempszamlatetel" becomes "tempszamlatetel", and a name without the sign stays as it is.
QString sqlTabla(const QString& munkaTabla) {
  return munkaTabla.startsWith(QLatin1Char('#')) ? munkaTabla.mid(1) : munkaTabla;
}

// The header row as text: what tells an untouched document.
QString fejAllapot(const QString& fejTabla) {
  // row_to_json takes in every column, so a change in any of them changes the text, even in one
  // that no control shows. Without a header row the text is empty, which Erintetlen treats as
  // touched.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select row_to_json(f)::text as FEJ from ") + sqlTabla(fejTabla) + QStringLiteral(" f"));
  return q.Eof() ? QString() : q.AsString(QStringLiteral("FEJ"));
}

// A read-only text block of fixed height, sorok lines of the current font plus 10 pixels: 5 lines
// at 16 pixels each make 90.
QPlainTextEdit* adatMezo(QWidget* szulo, const QString& nev, int sorok) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(nev);
  m->setReadOnly(true);
  m->setTabChangesFocus(true);
  m->setFixedHeight(m->fontMetrics().lineSpacing() * sorok + 10);
  return m;
}

QToolButton* torlesGomb(QWidget* szulo, const QString& nev) {
  return KepesEszkozGomb(szulo, nev, QStringLiteral("ComboClear"), QStringLiteral("Kiválasztás törlése"));
}

}  // namespace

// The order matters: the settings are stored first because the build steps read them from d,
// parancsok connects buttons that felepites has made, and kapcsolatok needs the timers and all the
// controls. The stock adjustments come last, since they hide or re-key what the earlier steps
// created.
TKiallitasKeret::TKiallitasKeret(const TKiallitasBeallitas& beallitas, QWidget* parent)
    : QDialog(parent), d(std::make_unique<TKiallitasKeretPrivat>()) {
  d->beallitas = beallitas;
  setObjectName(beallitas.AblakNev);
  setWindowTitle(beallitas.Cim);
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  // The three timers are single-shot with 1 ms, so their work starts only after the running
  // handler has returned to the event loop. For AzonnaliBezaras, isActive also serves as the sign
  // that a closing has been asked for; FormShow tests it between its steps.
  AzonnaliBezaras = new QTimer(this);
  AzonnaliBezaras->setObjectName(QStringLiteral("AzonnaliBezaras"));
  AzonnaliBezaras->setInterval(1);
  AzonnaliBezaras->setSingleShot(true);
  RaktarValasztoTimer = new QTimer(this);
  RaktarValasztoTimer->setObjectName(QStringLiteral("RaktarValasztoTimer"));
  RaktarValasztoTimer->setInterval(1);
  RaktarValasztoTimer->setSingleShot(true);
  AutomataUjTetel = new QTimer(this);
  AutomataUjTetel->setObjectName(QStringLiteral("AutomataUjTetel"));
  AutomataUjTetel->setInterval(1);
  AutomataUjTetel->setSingleShot(true);
  felepites();
  parancsok();
  kapcsolatok();
  if (beallitas.KeszletBizonylat)
    keszletBizonylatIgazitas();
}

// Stock documents work without the currency box, setting aside and discount, and use other keys
// for some line commands. It changes finished controls and actions, so it can only run after the
// whole window is built.
void TKiallitasKeret::keszletBizonylatIgazitas() {
  DevizaPanel->hide();
  ParancsLathato(ActFelretesz, false);
  KedvezmenyAct->setVisible(false);
  SorrendFelAct->setShortcut(Qt::CTRL | Qt::Key_PageUp);
  SorrendLeAct->setShortcut(Qt::CTRL | Qt::Key_PageDown);
  ExcelImportAct->setShortcut(Qt::CTRL | Qt::Key_E);
  MegjegyzesFeliratokTordelese(this, DBFelsoMemo, DBAlsoMemo);
}

// Defined here, where TKiallitasKeretPrivat is a complete type; the owning pointer could not
// delete it from a place that knows only its declaration.
TKiallitasKeret::~TKiallitasKeret() = default;

const TKiallitasBeallitas& TKiallitasKeret::Beallitas() const { return d->beallitas; }

// ---- layout ----

void TKiallitasKeret::felepites() {
  auto* fo = new QVBoxLayout(this);
  fo->setContentsMargins(6, 4, 6, 6);
  fo->setSpacing(4);
  fo->addWidget(fejlecSor());
  // Header, lines and comments scroll together on a low screen; the button
  // row stays in sight.
  auto* gorgeto = new QScrollArea(this);
  // FormShow finds the area by this name when it sizes the window, so the two strings must stay
  // the same.
  gorgeto->setObjectName(QStringLiteral("KiallitasGorgeto"));
  gorgeto->setWidgetResizable(true);
  gorgeto->setFrameShape(QFrame::NoFrame);
  auto* tartalom = new QWidget(gorgeto);
  auto* oszlop = new QVBoxLayout(tartalom);
  oszlop->setContentsMargins(0, 0, 0, 0);
  oszlop->setSpacing(4);
  oszlop->addWidget(fejReszek());
  oszlop->addWidget(tetelResz(), 1);
  oszlop->addWidget(megjegyzesResz());
  // A window too low for 470 pixels of content makes the area scroll instead of squeezing the
  // panels further.
  tartalom->setMinimumHeight(470);
  gorgeto->setWidget(tartalom);
  fo->addWidget(gorgeto, 1);
  gombSor(fo);
}

QWidget* TKiallitasKeret::fejlecSor() {
  auto* panel = new QWidget(this);
  auto* sor = new QHBoxLayout(panel);
  sor->setContentsMargins(0, 0, 0, 0);
  auto* oszlop = new QVBoxLayout;
  AblakFejFelirat = FejFeliratKeszites(panel, oszlop, d->beallitas.Cim);
  sor->addLayout(oszlop);
  BizonylattombFelirat = new QLabel(panel);
  BizonylattombFelirat->setObjectName(QStringLiteral("BizonylattombFelirat"));
  BizonylattombFelirat->setVisible(false);
  sor->addSpacing(20);
  sor->addWidget(BizonylattombFelirat);
  sor->addStretch();
  HelpBtn = KepesGomb(panel, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  HelpBtn->setToolTip(QStringLiteral("Segítség az ablak használatához"));
  // Push buttons of a dialog are auto-default unless told otherwise, and Enter could then press
  // them. Without a focus policy a click on the help also leaves the focus in the field being
  // edited, so it sets off no focus-out handling such as that of the exchange rate.
  HelpBtn->setAutoDefault(false);
  HelpBtn->setFocusPolicy(Qt::NoFocus);
  sor->addWidget(HelpBtn);
  return panel;
}

QWidget* TKiallitasKeret::fejReszek() {
  auto* panel = new QWidget(this);
  auto* sor = new QHBoxLayout(panel);
  sor->setContentsMargins(0, 0, 0, 0);
  sor->setSpacing(6);

  KiallitoPanel = new QGroupBox(d->beallitas.KiallitoFelirat, panel);
  KiallitoPanel->setObjectName(QStringLiteral("KiallitoPanel"));
  auto* kiallito = new QFormLayout(KiallitoPanel);
  kiallito->setContentsMargins(6, 4, 6, 4);
  DBKiallitonev = new QLineEdit(KiallitoPanel);
  DBKiallitonev->setObjectName(QStringLiteral("DBKiallitonev"));
  DBKiallitonev->setReadOnly(true);
  DBKiallitoadatok = adatMezo(KiallitoPanel, QStringLiteral("DBKiallitoadatok"), 5);
  DBKiallitoadatok->setToolTip(QStringLiteral("Kattintson ide a szállítói profil megváltoztatásához!"));
  // Mouse events of a text edit arrive at its viewport, not at the edit itself, so the filter has
  // to sit there; eventFilter compares with the viewport too.
  DBKiallitoadatok->viewport()->installEventFilter(this);
  kiallito->addRow(QStringLiteral("Név:"), DBKiallitonev);
  kiallito->addRow(QStringLiteral("Adatok:"), DBKiallitoadatok);
  SzallitoProfilMenu = new QMenu(this);
  SzallitoProfilMenu->setObjectName(QStringLiteral("SzallitoProfilMenu"));
  KiallitoPanel->setVisible(d->beallitas.KiallitoBlokk);
  sor->addWidget(KiallitoPanel, 3);

  auto* kozep = new QVBoxLayout;
  kozep->setSpacing(2);
  DokumentumMezok = new QFormLayout;
  DokumentumMezok->setVerticalSpacing(2);
  DokumentumMezok->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  kozep->addLayout(DokumentumMezok);
  DevizaPanel = new QGroupBox(QStringLiteral("Pénznem és nyelv"), panel);
  DevizaPanel->setObjectName(QStringLiteral("DevizaPanel"));
  auto* deviza = new QGridLayout(DevizaPanel);
  deviza->setContentsMargins(6, 2, 6, 2);
  deviza->setVerticalSpacing(2);
  DBDevizanem = new QComboBox(DevizaPanel);
  DBDevizanem->setObjectName(QStringLiteral("DBDevizanem"));
  EditArfolyam = new QDoubleSpinBox(DevizaPanel);
  EditArfolyam->setObjectName(QStringLiteral("EditArfolyam"));
  EditArfolyam->setDecimals(4);
  // Zero must stay allowed: it stands for a rate not given yet, which ArfolyamRogzitesKell and
  // IntelligensFelajanlas test for. Negative rates are kept out by this range, and eventFilter
  // also swallows the minus key.
  EditArfolyam->setRange(0, 999999);
  EditArfolyam->setGroupSeparatorShown(true);
  EditArfolyam->setButtonSymbols(QAbstractSpinBox::NoButtons);
  // The usual edit menu is replaced by PopupArfolyam, which kapcsolatok opens only when it has
  // entries.
  EditArfolyam->setContextMenuPolicy(Qt::CustomContextMenu);
  EditArfolyam->installEventFilter(this);
  UjArfolyamBtn = KepesEszkozGomb(DevizaPanel, QStringLiteral("UjArfolyamBtn"), QStringLiteral("Uj"),
                                  QStringLiteral("Árfolyam rögzítése"));
  PopupArfolyam = new QMenu(this);
  PopupArfolyam->setObjectName(QStringLiteral("PopupArfolyam"));
  NyelvCombo1 = new QComboBox(DevizaPanel);
  NyelvCombo1->setObjectName(QStringLiteral("NyelvCombo1"));
  NyelvCombo1->setToolTip(QStringLiteral("Elsődleges nyelv"));
  NyelvCombo2 = new QComboBox(DevizaPanel);
  NyelvCombo2->setObjectName(QStringLiteral("NyelvCombo2"));
  NyelvCombo2->setToolTip(QStringLiteral("Másodlagos nyelv"));
  deviza->addWidget(new QLabel(QStringLiteral("Pénznem:"), DevizaPanel), 0, 0);
  deviza->addWidget(DBDevizanem, 0, 1);
  auto* arfolyamCimke = new QLabel(QStringLiteral("Árfolyam:"), DevizaPanel);
  deviza->addWidget(arfolyamCimke, 0, 2);
  auto* arfolyamSor = new QHBoxLayout;
  arfolyamSor->setSpacing(1);
  arfolyamSor->addWidget(EditArfolyam, 1);
  arfolyamSor->addWidget(UjArfolyamBtn);
  deviza->addLayout(arfolyamSor, 0, 3);
  auto* nyelv1Cimke = new QLabel(QStringLiteral("1. nyelv:"), DevizaPanel);
  auto* nyelv2Cimke = new QLabel(QStringLiteral("2. nyelv:"), DevizaPanel);
  deviza->addWidget(nyelv1Cimke, 1, 0);
  deviza->addWidget(NyelvCombo1, 1, 1);
  deviza->addWidget(nyelv2Cimke, 1, 2);
  deviza->addWidget(NyelvCombo2, 1, 3);
  // The controls exist in every window and are only hidden where the document has no rate or
  // languages, so the other methods can use them without a null check.
  for (QWidget* w : std::initializer_list<QWidget*>{arfolyamCimke, EditArfolyam, UjArfolyamBtn})
    w->setVisible(d->beallitas.ArfolyamMezo);
  for (QWidget* w : std::initializer_list<QWidget*>{nyelv1Cimke, NyelvCombo1, nyelv2Cimke, NyelvCombo2})
    w->setVisible(d->beallitas.Nyelvek);
  // The currency alone needs no frame of its own.
  if (!d->beallitas.Nyelvek) {
    DevizaPanel->setTitle(d->beallitas.ArfolyamMezo ? QStringLiteral("Pénznem") : QString());
    DevizaPanel->setFlat(!d->beallitas.ArfolyamMezo);
  }
  kozep->addWidget(DevizaPanel);
  auto* csoport = new QHBoxLayout;
  auto* csoportFelirat = new QLabel(QStringLiteral("Csoport besorolás:"), panel);
  csoportFelirat->setObjectName(QStringLiteral("Csoport1Felirat"));
  csoport->addWidget(csoportFelirat);
  DBCsoport1 = new QComboBox(panel);
  DBCsoport1->setObjectName(QStringLiteral("DBCsoport1"));
  DBCsoport1->setMaxVisibleItems(8);
  csoport->addWidget(DBCsoport1, 1);
  Csoport1ClearBtn = torlesGomb(panel, QStringLiteral("Csoport1ClearBtn"));
  csoport->addWidget(Csoport1ClearBtn);
  kozep->addLayout(csoport);
  kozep->addStretch();
  sor->addLayout(kozep, 3);

  PartnerPanel = new QGroupBox(d->beallitas.PartnerFelirat, panel);
  PartnerPanel->setObjectName(QStringLiteral("PartnerPanel"));
  auto* partner = new QFormLayout(PartnerPanel);
  partner->setContentsMargins(6, 4, 6, 4);
  DBUgyfelnev = new QLineEdit(PartnerPanel);
  DBUgyfelnev->setObjectName(QStringLiteral("DBUgyfelnev"));
  DBUgyfelnev->setReadOnly(true);
  DBUgyfelnev->installEventFilter(this);
  DBUgyfeladatok = adatMezo(PartnerPanel, QStringLiteral("DBUgyfeladatok"), 4);
  DBUgyfeladatok->setToolTip(
      QStringLiteral("Az alapértelmezettként felajánlott adatok a Partnernyilvántartásban adhatók meg!"));
  DBUgyfeladatok->viewport()->installEventFilter(this);
  DBUgyfeladatok->installEventFilter(this);
  partner->addRow(QStringLiteral("Név:"), DBUgyfelnev);
  partner->addRow(QStringLiteral("Adatok:"), DBUgyfeladatok);
  // Hides the label together with the field. The field itself still exists, as the event filter
  // and UgyfelcimAblak refer to it.
  partner->setRowVisible(DBUgyfeladatok, d->beallitas.UgyfelAdatokMezo);
  auto* gombok = new QHBoxLayout;
  PartnerTallozBtn = KepesGomb(PartnerPanel, QStringLiteral("PartnerTallozBtn"), QStringLiteral("Keresés [F3]"),
                               QStringLiteral("SMKereses"));
  UjPartnerBtn = KepesGomb(PartnerPanel, QStringLiteral("UjPartnerBtn"), d->beallitas.UjPartnerFelirat,
                           QStringLiteral("Uj"));
  PartnerAdatlapBtn = KepesGomb(PartnerPanel, QStringLiteral("PartnerAdatlapBtn"), QStringLiteral("Adatlap [F6]"),
                                QStringLiteral("Partnerek"));
  for (QPushButton* b : {PartnerTallozBtn, UjPartnerBtn, PartnerAdatlapBtn}) {
    b->setAutoDefault(false);
    gombok->addWidget(b);
  }
  partner->addRow(gombok);
  sor->addWidget(PartnerPanel, 3);
  return panel;
}

QWidget* TKiallitasKeret::megjegyzesResz() {
  auto* panel = new QWidget(this);
  auto* racs = new QGridLayout(panel);
  racs->setContentsMargins(0, 0, 0, 0);
  racs->setVerticalSpacing(1);
  DBFelsoMemo = new QTextEdit(panel);
  DBFelsoMemo->setObjectName(QStringLiteral("DBFelsoMemo"));
  DBAlsoMemo = new QTextEdit(panel);
  DBAlsoMemo->setObjectName(QStringLiteral("DBAlsoMemo"));
  // Where comments are stored as plain text, rich text is refused on input too, because
  // megjegyzesIras would drop its formatting. The filter sits on the memo for its keys and on the
  // viewport for the double click.
  for (QTextEdit* m : {DBFelsoMemo, DBAlsoMemo}) {
    m->setAcceptRichText(d->beallitas.MegjegyzesRtf);
    m->setTabChangesFocus(true);
    m->setFixedHeight(m->fontMetrics().lineSpacing() * 3 + 12);
    m->installEventFilter(this);
    m->viewport()->installEventFilter(this);
  }
  auto* felso = new QLabel(d->beallitas.FelsoMegjegyzesFelirat, panel);
  felso->setBuddy(DBFelsoMemo);
  auto* also = new QLabel(d->beallitas.AlsoMegjegyzesFelirat, panel);
  also->setBuddy(DBAlsoMemo);
  racs->addWidget(felso, 0, 0);
  racs->addWidget(DBFelsoMemo, 1, 0);
  racs->addWidget(also, 0, 1);
  racs->addWidget(DBAlsoMemo, 1, 1);
  // An empty column name means the document has no lower comment. The memo is hidden but still
  // made, since the loops of FormShow and eventFilter go over both memos.
  also->setVisible(!d->beallitas.AlsoMegjegyzesMezo.isEmpty());
  DBAlsoMemo->setVisible(!d->beallitas.AlsoMegjegyzesMezo.isEmpty());
  auto* sablon = new QHBoxLayout;
  SablonLabel = new QLabel(QStringLiteral("Megjegyzés &sablon:"), panel);
  SablonLabel->setObjectName(QStringLiteral("SablonLabel"));
  SablonValasztasCombo = new QComboBox(panel);
  SablonValasztasCombo->setObjectName(QStringLiteral("SablonValasztasCombo"));
  SablonLabel->setBuddy(SablonValasztasCombo);
  SablonValasztasClearBtn = torlesGomb(panel, QStringLiteral("SablonValasztasClearBtn"));
  sablon->addWidget(SablonLabel);
  sablon->addWidget(SablonValasztasCombo, 1);
  sablon->addWidget(SablonValasztasClearBtn);
  sablon->addStretch(1);
  racs->addLayout(sablon, 2, 0, 1, 2);
  return panel;
}

void TKiallitasKeret::gombSor(QVBoxLayout* elrendezes) {
  auto* sor = new QHBoxLayout;
  MentesBtn = KepesGomb(this, QStringLiteral("MentesBtn"), QStringLiteral("&Mentés"), QStringLiteral("Rendben"));
  FelreteszBtn = KepesGomb(this, QStringLiteral("FelreteszBtn"), QStringLiteral("Félretesz"), QStringLiteral("safe"));
  PreviewBtn = KepesGomb(this, QStringLiteral("PreviewBtn"), QStringLiteral("Előnézet"), QStringLiteral("BigElokep"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  // Enter must not press these by accident. MentesBtn is left out because its default state is
  // managed separately: FormShow sets it, and the grid's focus events switch it.
  for (QPushButton* b : {FelreteszBtn, PreviewBtn, MegseBtn})
    b->setAutoDefault(false);
  sor->addWidget(new QLabel(QStringLiteral("[ F10 ]"), this));
  sor->addWidget(MentesBtn);
  sor->addWidget(FelreteszBtn);
  sor->addWidget(PreviewBtn);
  sor->addStretch();
  sor->addWidget(MegseBtn);
  elrendezes->addLayout(sor);
}

// A shortcut works only for an action that belongs to a widget, hence addAction. The window
// context makes it work wherever the focus is inside the window.
static QAction* keszitParancs(QWidget* ablak, const QString& nev, const QString& felirat, const QKeySequence& billentyu) {
  auto* a = new QAction(felirat, ablak);
  a->setObjectName(nev);
  a->setShortcut(billentyu);
  a->setShortcutContext(Qt::WindowShortcut);
  ablak->addAction(a);
  return a;
}

void TKiallitasKeret::parancsok() {
  ActPartnerTalloz = keszitParancs(this, QStringLiteral("ActPartnerTalloz"), QStringLiteral("Keresés [F3]"), Qt::Key_F3);
  ActUjPartner = keszitParancs(this, QStringLiteral("ActUjPartner"), d->beallitas.UjPartnerFelirat, Qt::Key_F2);
  ActPartnerAdatlap = keszitParancs(this, QStringLiteral("ActPartnerAdatlap"), QStringLiteral("Adatlap [F6]"), Qt::Key_F6);
  ActElonezet = keszitParancs(this, QStringLiteral("ActElonezet"), QStringLiteral("Előnézet"), Qt::Key_F9);
  ActFelretesz = keszitParancs(this, QStringLiteral("ActFelretesz"), QStringLiteral("Félretesz"), Qt::SHIFT | Qt::Key_F10);
  ActMentes = keszitParancs(this, QStringLiteral("ActMentes"), QStringLiteral("&Mentés"), Qt::Key_F10);
  // The buttons do nothing but trigger their action, so a click and the shortcut take the same
  // path and share the enabled state of the command.
  connect(PartnerTallozBtn, &QPushButton::clicked, ActPartnerTalloz, &QAction::trigger);
  connect(UjPartnerBtn, &QPushButton::clicked, ActUjPartner, &QAction::trigger);
  connect(PartnerAdatlapBtn, &QPushButton::clicked, ActPartnerAdatlap, &QAction::trigger);
  connect(PreviewBtn, &QPushButton::clicked, ActElonezet, &QAction::trigger);
  connect(FelreteszBtn, &QPushButton::clicked, ActFelretesz, &QAction::trigger);
  connect(MentesBtn, &QPushButton::clicked, ActMentes, &QAction::trigger);
  // Records which button belongs to which command, so that ParancsLathato can hide both; a command
  // left out here would keep its button on screen.
  d->gombok.insert(ActPartnerTalloz, PartnerTallozBtn);
  d->gombok.insert(ActUjPartner, UjPartnerBtn);
  d->gombok.insert(ActPartnerAdatlap, PartnerAdatlapBtn);
  d->gombok.insert(ActElonezet, PreviewBtn);
  d->gombok.insert(ActFelretesz, FelreteszBtn);
  d->gombok.insert(ActMentes, MentesBtn);
  // The save commands belong to the document's save; until it is connected
  // they stay disabled.
  for (QAction* a : {ActElonezet, ActFelretesz, ActMentes})
    KesobbiParancs(a);
  ParancsBekotes(ActPartnerTalloz, [this] { tetelMuvelet([this] { UgyfelTallozas(QString()); }); });
  ParancsBekotes(ActUjPartner, [this] { tetelMuvelet([this] { UjPartner(); }); });
  ParancsBekotes(ActPartnerAdatlap, [this] {
    // The shortcut belongs to the action, not to the button. In a window that has hidden only the
    // button, F6 would otherwise still open the partner's sheet.
    if (PartnerAdatlapBtn->isVisible())
      tetelMuvelet([this] { PartnerAdatlap(); });
  });
}

void TKiallitasKeret::ParancsBekotes(QAction* parancs, std::function<void()> munka) {
  TNyilvantartasKeret::ParancsBekotes(parancs, std::move(munka));
}

void TKiallitasKeret::KesobbiParancs(QAction* parancs) { TNyilvantartasKeret::KesobbiParancs(parancs); }

// Hides or shows a command with its button and key label. A command may have neither: the maps
// then give null and only the action changes. A hidden action does not react to its shortcut.
void TKiallitasKeret::ParancsLathato(QAction* parancs, bool lathato) {
  parancs->setVisible(lathato);
  if (QPushButton* gomb = d->gombok.value(parancs))
    gomb->setVisible(lathato);
  if (QLabel* cimke = d->cimkek.value(parancs))
    cimke->setVisible(lathato);
}

QLabel* TKiallitasKeret::ParancsCimke(QAction* parancs) const { return d->cimkek.value(parancs); }

void TKiallitasKeret::kapcsolatok() {
  connect(AzonnaliBezaras, &QTimer::timeout, this, [this] {
    AzonnaliBezaras->stop();
    // Set before reject, as done would otherwise ask whether to drop the data, although this
    // closing is not the user's choice.
    AzonnaliBezarasKert = true;
    reject();
  });
  connect(RaktarValasztoTimer, &QTimer::timeout, this, &TKiallitasKeret::RaktarValasztoTimerTimer);
  connect(AutomataUjTetel, &QTimer::timeout, this, &TKiallitasKeret::AutomataUjTetelTimer);
  connect(HelpBtn, &QPushButton::clicked, this, [this] { SugoMegnyitas(d->beallitas.SugoLap); });
  SugoBillentyu(this, d->beallitas.SugoLap);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  // activated is sent only for a choice made by the user, not for setCurrentIndex, so clearing has
  // to write the header itself. Id 0 is the empty first item that nevLista adds.
  connect(Csoport1ClearBtn, &QToolButton::clicked, this, [this] {
    DBCsoport1->setCurrentIndex(0);
    FejIras(QStringLiteral("CSOPORT1"), 0);
  });
  connect(DBCsoport1, &QComboBox::activated, this,
          [this] { FejIras(QStringLiteral("CSOPORT1"), DBCsoport1->currentData().toInt()); });
  // Unlike activated, this signal also comes when code changes the index. IntelligensFelajanlas
  // relies on that to have the offered currency written and processed; the loading methods block
  // the signal instead. The index is below 0 when no currency is selected, and nothing is written
  // then.
  connect(DBDevizanem, &QComboBox::currentIndexChanged, this, [this] {
    if (Betoltes || DBDevizanem->currentIndex() < 0)
      return;
    FejIras(QStringLiteral("DEVIZANEM"), DBDevizanem->currentText());
    DevizanemValtozas();
  });
  for (QComboBox* combo : {NyelvCombo1, NyelvCombo2})
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] {
      if (Betoltes || combo->currentIndex() < 0)
        return;
      // The header always gets the two languages together, whichever combo changed, because the
      // labels are translated from the old pair to the new pair.
      nyelvekBeallitasa(NyelvCombo1->currentData().toInt(), NyelvCombo2->currentData().toInt());
    });
  connect(UjArfolyamBtn, &QToolButton::clicked, this, [this] { UjArfolyam(); });
  connect(EditArfolyam, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) {
            if (!PopupArfolyam->isEmpty())
              PopupArfolyam->popup(EditArfolyam->mapToGlobal(p));
          });
  connect(SablonValasztasCombo, &QComboBox::activated, this, [this] { SablonValasztas(); });
  connect(SablonValasztasClearBtn, &QToolButton::clicked, this, [this] {
    // With no template chosen the button leaves the comments alone; otherwise SablonValasztas
    // would empty text the user has typed. It is called by hand because setCurrentIndex does not
    // send activated.
    if (SablonValasztasCombo->currentIndex() > 0) {
      SablonValasztasCombo->setCurrentIndex(0);
      SablonValasztas();
    }
  });
  // The comment goes to the header at each change of the text, so a save needs no separate step to
  // collect it.
  connect(DBFelsoMemo, &QTextEdit::textChanged, this,
          [this] { megjegyzesIras(DBFelsoMemo, d->beallitas.FelsoMegjegyzesMezo); });
  connect(DBAlsoMemo, &QTextEdit::textChanged, this, [this] {
    if (!d->beallitas.AlsoMegjegyzesMezo.isEmpty())
      megjegyzesIras(DBAlsoMemo, d->beallitas.AlsoMegjegyzesMezo);
  });
}

// ---- the working copy ----

namespace {

// The one row of a working table: a column's value, and writing it.
QVariant munkaSorErtek(const QString& tabla, const QString& mezo) {
  // The column and table names become part of the SQL text, so they must be fixed names from the
  // code, never something typed in. Without a row the result is an invalid QVariant, which callers
  // read as 0 or as empty text.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" from ") + sqlTabla(tabla));
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

// Only the value is bound as a parameter. The update has no where clause because the table holds
// one row; if the row does not exist, nothing is written and no error shows it.
void munkaSorIras(const QString& tabla, const QString& mezo, const QVariant& ertek) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update ") + sqlTabla(tabla) + QStringLiteral(" set ") + mezo + QStringLiteral(" = ?"),
               {ertek});
}

}  // namespace

QVariant TKiallitasKeret::FejErtek(const QString& mezo) const { return munkaSorErtek(d->beallitas.FejTabla, mezo); }

QDateEdit* TKiallitasKeret::DatumMezo(const QString& nev, bool uresLehet) {
  QDateEdit* m = UjDatumMezo(this, nev, uresLehet);
  m->installEventFilter(this);
  return m;
}

// Fills the date fields and the payment method from the header without setting off their change
// signals. Returns false when there is no header row, and the controls then keep their values. A
// payment method that is not in the list leaves the combo without a selection.
bool TKiallitasKeret::DatumokMegjelenitese(QDateEdit* kelt, QDateEdit* teljesites, QDateEdit* esedekesseg,
                                           QComboBox* fizmod) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select KELT, TELJESITES, ESEDEKESSEG, FIZMODKOD from ") + sqlTabla(d->beallitas.FejTabla));
  if (q.Eof())
    return false;
  const std::pair<QDateEdit*, QString> datumok[] = {{kelt, QStringLiteral("KELT")},
                                                    {teljesites, QStringLiteral("TELJESITES")},
                                                    {esedekesseg, QStringLiteral("ESEDEKESSEG")}};
  for (const auto& [mezo, oszlop] : datumok) {
    const QSignalBlocker tilt(mezo);
    const QDate d = q.AsDateTime(oszlop).date();
    // A date field cannot be empty, so a missing date is shown as the field's earliest date.
    mezo->setDate(d.isValid() ? d : mezo->minimumDate());
  }
  const QSignalBlocker tilt(fizmod);
  fizmod->setCurrentIndex(fizmod->findData(q.AsInteger(QStringLiteral("FIZMODKOD"))));
  return true;
}

void TKiallitasKeret::UjPartner() {
  if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_UJ")))
    return;
  // A result of 0 or less means no partner came back from the sheet, and the document keeps the
  // one it has.
  const int id = PartnerAdatlapMeghivas(d->beallitas.AblakNev, 0, 0);
  if (id > 0)
    UgyfelAtvetelAdatlapbol(id);
}

// A document may carry a partner's name without an id, and the two cases get different messages.
// After the sheet returns a positive id the partner is taken over again, so that data changed on
// the sheet reaches the document as well.
void TKiallitasKeret::PartnerAdatlap() {
  const int id = FejErtek(QStringLiteral("UGYFELID")).toInt();
  if (id <= 0) {
    FigyelmeztetoUzenet(!DBUgyfelnev->text().trimmed().isEmpty()
                            ? QStringLiteral("Ennek a partnernek jelenleg nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy partnert!"));
    return;
  }
  if (JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")) &&
      PartnerAdatlapMeghivas(d->beallitas.AblakNev, id, 0) > 0)
    UgyfelAtvetelAdatlapbol(id);
}

void TKiallitasKeret::FejIras(const QString& mezo, const QVariant& ertek) {
  munkaSorIras(d->beallitas.FejTabla, mezo, ertek);
}

QVariant TKiallitasKeret::CimbontasErtek(const QString& mezo) const {
  return munkaSorErtek(d->beallitas.CimbontasTabla, mezo);
}

void TKiallitasKeret::CimbontasIras(const QString& mezo, const QVariant& ertek) {
  munkaSorIras(d->beallitas.CimbontasTabla, mezo, ertek);
}

void TKiallitasKeret::megjegyzesBetoltes(QTextEdit* memo, const QString& mezo) {
  // Filling the memo sends textChanged, and without the block the text just read would be written
  // back to the header in the form the memo gives it.
  const QSignalBlocker tilt(memo);
  if (d->beallitas.MegjegyzesRtf)
    RTFBetoltes(*memo->document(), FejErtek(mezo).toString());
  else
    memo->setPlainText(FejErtek(mezo).toString());
}

void TKiallitasKeret::megjegyzesIras(QTextEdit* memo, const QString& mezo) {
  if (Betoltes)
    return;
  QString szoveg;
  // An emptied memo is stored as empty text, not as the RTF code of an empty document. Plain text
  // gets the line ends "\r\n": "a\nb" in the memo is stored as "a\r\nb".
  if (!memo->document()->isEmpty())
    szoveg = d->beallitas.MegjegyzesRtf ? RTFMentes(*memo->document())
                                        : memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  FejIras(mezo, szoveg);
}

namespace {

// Selects the item by its data without running the change handlers. A value that is not in the
// list gives index -1, no selection; FejMegjelenites uses this for the group and falls back to the
// empty item.
void comboErtek(QComboBox* combo, const QVariant& ertek) {
  const QSignalBlocker tilt(combo);
  combo->setCurrentIndex(combo->findData(ertek));
}

}  // namespace

// Puts the working header into the controls, after loading and again after a save that leaves the
// window open. The lists must be filled before, or the combos find nothing to select. Documents
// have different columns, so the optional ones are tested first. Without a header row everything
// stays as it was.
void TKiallitasKeret::FejMegjelenites() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + sqlTabla(d->beallitas.FejTabla));
  if (q.Eof())
    return;
  if (d->beallitas.KiallitoBlokk) {
    DBKiallitonev->setText(q.AsString(QStringLiteral("KIALLITONEV")));
    DBKiallitoadatok->setPlainText(q.AsString(QStringLiteral("KIALLITOADATOK")));
  }
  // A long name shows from its beginning.
  if (q.VanMezo(QStringLiteral("UGYFELNEV"))) {
    DBUgyfelnev->setText(q.AsString(QStringLiteral("UGYFELNEV")));
    DBUgyfelnev->setCursorPosition(0);
  }
  if (d->beallitas.UgyfelAdatokMezo)
    DBUgyfeladatok->setPlainText(q.AsString(QStringLiteral("UGYFELADATOK")));
  // Documents always in the home currency have neither currency nor
  // languages in their header.
  if (q.VanMezo(QStringLiteral("DEVIZANEM"))) {
    const QSignalBlocker tilt(DBDevizanem);
    // The whole name must match but not its case: "eur" in the header selects "EUR". The signal is
    // blocked so that showing the currency does not count as changing it.
    DBDevizanem->setCurrentIndex(DBDevizanem->findText(q.AsString(QStringLiteral("DEVIZANEM")), Qt::MatchFixedString));
  }
  if (d->beallitas.Nyelvek && q.VanMezo(QStringLiteral("NYELVELSO"))) {
    comboErtek(NyelvCombo1, q.AsInteger(QStringLiteral("NYELVELSO")));
    comboErtek(NyelvCombo2, q.AsInteger(QStringLiteral("NYELVMASOD")));
  }
  comboErtek(DBCsoport1, q.AsInteger(QStringLiteral("CSOPORT1")));
  if (DBCsoport1->currentIndex() < 0)
    comboErtek(DBCsoport1, 0);
  megjegyzesBetoltes(DBFelsoMemo, d->beallitas.FelsoMegjegyzesMezo);
  if (!d->beallitas.AlsoMegjegyzesMezo.isEmpty())
    megjegyzesBetoltes(DBAlsoMemo, d->beallitas.AlsoMegjegyzesMezo);
}

double TKiallitasKeret::Arfolyam() const { return EditArfolyam->value(); }

void TKiallitasKeret::nyelvekBeallitasa(int elso, int masod) {
  // The languages in force are kept before the new ones overwrite them: UgyfelCimkekForditasa can
  // find the old labels in the address text only by translating them with the old pair.
  ElozoElsoNyelv = FejErtek(QStringLiteral("NYELVELSO")).toInt();
  ElozoMasodNyelv = FejErtek(QStringLiteral("NYELVMASOD")).toInt();
  FejIras(QStringLiteral("NYELVELSO"), elso);
  FejIras(QStringLiteral("NYELVMASOD"), masod);
  NyelvValtozas();
}

// Replaces the labels inside the customer's data after a change of language. If the address row is
// filled (VEVOADATOK is 'T'), only label 158 in its lower text is exchanged and the result is
// true. Otherwise labels 158, 34 and 35 are exchanged in the header's address block and the result
// is false, which tells the caller where the new text is.
bool TKiallitasKeret::UgyfelCimkekForditasa() {
  const int elso = FejErtek(QStringLiteral("NYELVELSO")).toInt();
  const int masod = FejErtek(QStringLiteral("NYELVMASOD")).toInt();
  const auto csere = [&](QString& szoveg, int forditas) {
    // The colon belongs to the search, so the same word elsewhere in the address is less likely to
    // be hit: a label A is looked for as "A:". Only its first occurrence is replaced, and a label
    // the user has rewritten is not found and stays.
    const QString regi = ForditasLekerdezes(forditas, ElozoElsoNyelv, ElozoMasodNyelv) + QLatin1Char(':');
    const int hely = szoveg.indexOf(regi);
    if (hely >= 0)
      szoveg.replace(hely, regi.size(), ForditasLekerdezes(forditas, elso, masod) + QLatin1Char(':'));
  };
  const QString cimbontas = sqlTabla(d->beallitas.CimbontasTabla);
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select VEVOADATOK, VEVO_EGYEBLENT from ") + cimbontas);
  if (!c.Eof() && c.AsString(QStringLiteral("VEVOADATOK")) == QLatin1String("T")) {
    QString lent = c.AsString(QStringLiteral("VEVO_EGYEBLENT"));
    csere(lent, 158);
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ") + cimbontas + QStringLiteral(" set VEVO_EGYEBLENT = ?"),
                                       {lent});
    return true;
  }
  QString blokk = FejErtek(QStringLiteral("UGYFELADATOK")).toString();
  for (int forditas : {158, 34, 35})
    csere(blokk, forditas);
  FejIras(QStringLiteral("UGYFELADATOK"), blokk);
  return false;
}

// True only if the rate field was 0 when the focus entered it and holds another value now: 0 to
// 395.5 counts, 390 to 395.5 does not. The document's date must be valid and not later than today.
// The permission is looked up last, after the plain comparisons have passed.
bool TKiallitasKeret::ArfolyamRogzitesKell(const QDate& datum) const {
  const TMainFormAdatok& f = Foablak();
  return BelepesiArfolyam == 0 && Arfolyam() != BelepesiArfolyam && datum.isValid() &&
         datum <= QDate::currentDate() &&
         JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("ARFOLYAM_UJ"), f.CegID, f.FelhasznaloID, true);
}

// Offers the languages and currency of the customer's earlier documents. It does nothing without a
// partner, with the setting off, or when the query is closed or empty. Languages and currency are
// handled separately, so one can change while the other stays.
void TKiallitasKeret::IntelligensFelajanlas(int ugyfelId, const QString& tablak) {
  if (ugyfelId <= 0 || BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  Lekerdezes q(MainConnection);
  IntelligensFelajanlasLekerdezes(q, tablak, ugyfelId);
  if (!q.Active() || q.Eof())
    return;
  const int elso = q.AsInteger(QStringLiteral("NYELVELSO"));
  const int masod = q.AsInteger(QStringLiteral("NYELVMASOD"));
  const QString devizanem = q.AsString(QStringLiteral("DEVIZANEM")).trimmed();
  q.Close();
  // Both languages must be in the lists, otherwise neither is changed. comboErtek blocks the
  // signals, so that nyelvekBeallitasa runs once with the final pair and not once for each combo,
  // when one of the two would still be old.
  if (d->beallitas.Nyelvek && (elso != FejErtek(QStringLiteral("NYELVELSO")).toInt() ||
                               masod != FejErtek(QStringLiteral("NYELVMASOD")).toInt()) &&
      NyelvCombo1->findData(elso) >= 0 && NyelvCombo2->findData(masod) >= 0) {
    comboErtek(NyelvCombo1, elso);
    comboErtek(NyelvCombo2, masod);
    nyelvekBeallitasa(elso, masod);
  }
  const int devizaIndex = DBDevizanem->findText(devizanem, Qt::MatchFixedString);
  if (devizanem.isEmpty() || devizaIndex < 0 ||
      devizanem.compare(FejErtek(QStringLiteral("DEVIZANEM")).toString().trimmed(), Qt::CaseInsensitive) == 0)
    return;
  // Left unblocked on purpose: the combo's handler writes the currency to the header and calls
  // DevizanemValtozas. If the rate is still 0 after that, the focus goes to the rate field for the
  // user to fill in.
  DBDevizanem->setCurrentIndex(devizaIndex);
  if (Arfolyam() == 0 && EditArfolyam->isEnabled())
    EditArfolyam->setFocus();
}

// An empty table list skips the offer, while the warning about the customer's debts runs in either
// case.
void TKiallitasKeret::UgyfelValasztasUtan(int ugyfelId, const QString& tablak, int kihagyottDijbekeroId) {
  if (!tablak.isEmpty())
    IntelligensFelajanlas(ugyfelId, tablak);
  VevoKintlevosegFigyelmeztetes(ugyfelId, kihagyottDijbekeroId);
}

void TKiallitasKeret::ArfolyamEngedelyezes(bool engedelyezett) {
  EditArfolyam->setEnabled(engedelyezett);
  UjArfolyamBtn->setEnabled(engedelyezett);
}

// A rate set by the program does not send the change signals of a typed one.
void TKiallitasKeret::setArfolyam(double ertek) {
  const QSignalBlocker tilt(EditArfolyam);
  EditArfolyam->setValue(ertek);
}

// ---- lists ----

void TKiallitasKeret::DevizaLista() {
  // The first item added to an empty combo becomes the current one. Without the block, refilling
  // the list would write the first currency into the header.
  const QSignalBlocker tilt(DBDevizanem);
  DBDevizanem->clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by MEGNEVEZES")); !q.Eof(); q.Next())
    DBDevizanem->addItem(q.AsString(QStringLiteral("MEGNEVEZES")));
  for (QComboBox* nyelv : {NyelvCombo1, NyelvCombo2}) {
    const QSignalBlocker tiltNyelv(nyelv);
    nyelv->clear();
    nyelv->setMaxVisibleItems(10);
  }
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from NYELVEK order by SORREND, MEGNEVEZES")); !q.Eof(); q.Next())
    for (QComboBox* nyelv : {NyelvCombo1, NyelvCombo2}) {
      const QSignalBlocker tiltNyelv(nyelv);
      nyelv->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
    }
}

namespace {

// Refills the combo with the rows' names and ids after an empty item of id 0.
void nevLista(QComboBox* combo, const QString& sql, const QVariantList& ertekek) {
  const QSignalBlocker tilt(combo);
  combo->clear();
  combo->addItem(QString(), 0);
  Lekerdezes q(MainConnection);
  for (q.Open(sql, ertekek); !q.Eof(); q.Next())
    combo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
}

}  // namespace

// Runs between loading the document and showing it: the query needs the header's CSOPORT1, and
// FejMegjelenites can select the group only once it is in the list. A null TOROLT counts as not
// hidden.
void TKiallitasKeret::CsoportLista() {
  // Hidden groups only when the document refers to them.
  nevLista(DBCsoport1,
           QStringLiteral("select ID, MEGNEVEZES from CSOPORTOK where TIPUS = ? and (coalesce(TOROLT, '') <> 'T' or ID = ?) "
                          "order by MEGNEVEZES"),
           {d->beallitas.CsoportTipus, FejErtek(QStringLiteral("CSOPORT1")).toInt()});
}

// Fills the template list and tells whether its controls are worth showing. No template hides them
// and two or more show them. A single one is shown only if it is not marked as the default with
// 'T'.
bool TKiallitasKeret::SablonValasztasKell() {
  nevLista(SablonValasztasCombo,
           QStringLiteral("select ID, MEGNEVEZES from MEGJEGYSABLON where TIPUS = ? order by MEGNEVEZES"),
           {d->beallitas.SablonTipus});
  // The empty first item is no template: three items in the combo mean two templates.
  const int darab = SablonValasztasCombo->count() - 1;
  if (darab != 1)
    return darab > 1;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ALAPERTELMEZETT from MEGJEGYSABLON where ID = ?"), {SablonValasztasCombo->itemData(1)});
  return q.Eof() || q.AsString(QStringLiteral("ALAPERTELMEZETT")) != QLatin1String("T");
}

void TKiallitasKeret::SablonValasztas() {
  if (Betoltes)
    return;
  const int id = SablonValasztasCombo->currentData().toInt();
  if (id == 0) {
    FejIras(d->beallitas.FelsoMegjegyzesMezo, QString());
    FejIras(d->beallitas.AlsoMegjegyzesMezo, QString());
  } else {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where ID = ?"), {id});
    // A template that no longer exists leaves both comments as they are.
    if (q.Eof())
      return;
    // The comparison uses plain text with the line breaks turned into spaces and the ends trimmed,
    // so a difference in formatting alone does not matter.
    const auto egysoros = [](QString s) { return RTFbolSimaSzoveg(s).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed(); };
    const QString szarmaztatas = SzarmaztatasSzoveg();
    // If the upper comment is still just the text naming the document's origin, the template must
    // not overwrite it. The text then stays, and the template's upper part is only handed to
    // RTFBetutipusBeallitas with the memo. Any other upper comment is replaced.
    const bool megtart = !szarmaztatas.isEmpty() &&
                         egysoros(FejErtek(d->beallitas.FelsoMegjegyzesMezo).toString()) == egysoros(szarmaztatas);
    if (megtart)
      RTFBetutipusBeallitas(DBFelsoMemo, q.AsString(QStringLiteral("FELSOSABLON")));
    else
      FejIras(d->beallitas.FelsoMegjegyzesMezo, q.AsString(QStringLiteral("FELSOSABLON")));
    FejIras(d->beallitas.AlsoMegjegyzesMezo, q.AsString(QStringLiteral("ALSOSABLON")));
  }
  megjegyzesBetoltes(DBFelsoMemo, d->beallitas.FelsoMegjegyzesMezo);
  megjegyzesBetoltes(DBAlsoMemo, d->beallitas.AlsoMegjegyzesMezo);
}

// Returns false if the filling has started AzonnaliBezaras, meaning the window is about to close;
// FormShow stops then.
bool TKiallitasKeret::SzallitoiProfilMenuFeltoltese() {
  Lekerdezes q(MainConnection);
  q.SQL = QStringList{QStringLiteral("select * from SZALLITOIPROFIL order by MEGNEVEZES")};
  SzallitoiProfilMenuFeltoltes(SzallitoProfilMenu, q, AzonnaliBezaras,
                               [this](int id) { SzallitoiprofilValasztas(id); }, false);
  QAction* cim = new QAction(QStringLiteral("Választható szállítói profilok:"), SzallitoProfilMenu);
  QFont felkover = cim->font();
  felkover.setBold(true);
  cim->setFont(felkover);
  cim->setEnabled(false);
  // The title goes above the profiles, disabled so that it cannot be chosen. With an empty menu
  // value(0) is null, and insertAction then simply appends it.
  SzallitoProfilMenu->insertAction(SzallitoProfilMenu->actions().value(0), cim);
  return !AzonnaliBezaras->isActive();
}

// ---- showing and closing ----

void TKiallitasKeret::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Show events also come when a window is shown again, for instance after being minimised;
  // loading a second time would overwrite the document being edited.
  if (d->megnyitva)
    return;
  d->megnyitva = true;
  // The working tables go with a lost connection: the window closes then.
  MunkatablasAblak(this, [this] {
    // The window may be disabled by a running save, and done ignores a disabled window, so it is
    // enabled before reject. The flag keeps done from asking about data that is already lost.
    AzonnaliBezarasKert = true;
    setEnabled(true);
    reject();
  });
  FormShow();
}

// Prepares the look and the keys first, then the lists, then the document. Where it returns early
// on a failure, AzonnaliBezaras has been started and closes the window as soon as this method is
// over.
void TKiallitasKeret::FormShow() {
  AzonnaliBezaras->stop();
  AblakSzinezes(this);
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, d->beallitas.MinSzelesseg, d->beallitas.MinMagassag);
  const QString betu = BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"));
  for (QTextEdit* m : {DBFelsoMemo, DBAlsoMemo}) {
    QFont f = m->font();
    f.setFamily(betu);
    m->setFont(f);
  }
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation on, Enter has to move between the fields, so the save button must not be
  // the dialog's default.
  MentesBtn->setDefault(!enter);
  // With Enter navigation Enter modifies the line, and Alt+D does not.
  ActModositas->setShortcut(enter ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key_D));
  if (QLabel* cimke = ParancsCimke(ActModositas))
    cimke->setText(enter ? QStringLiteral("[ Enter ]") : QStringLiteral("[ Alt+D ]"));
  // With Enter navigation these controls can be reached only by the mouse, so that stepping
  // through the fields does not stop at them.
  for (QWidget* w : std::initializer_list<QWidget*>{SablonValasztasCombo, DBFelsoMemo, DBAlsoMemo, PartnerTallozBtn,
                                                     UjPartnerBtn, PartnerAdatlapBtn})
    w->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  // Decided before the window is sized below, because the template row takes part in the height
  // the content needs.
  const bool sablon = SablonValasztasKell();
  for (QWidget* w : std::initializer_list<QWidget*>{SablonLabel, SablonValasztasCombo, SablonValasztasClearBtn})
    w->setVisible(sablon);
  GorgetesNelkuliMeret(this, findChild<QScrollArea*>(QStringLiteral("KiallitasGorgeto")));
  // Sized now: centred over the window it was opened from.
  FormKozepre(this);
  DevizaLista();
  if (d->beallitas.KiallitoBlokk) {
    if (!SzallitoiProfilMenuFeltoltese())
      return;
    if (!CegCimEllenorzes()) {
      AzonnaliBezaras->start();
      return;
    }
  }
  BetoltesElott();
  // BetoltesElott can ask for the window to close by starting the timer; no document is loaded
  // then.
  if (AzonnaliBezaras->isActive())
    return;
  if (!DokumentumBetoltes())
    return;
  // A window opened for a given product starts its first line by itself, but through the timer,
  // once the window has finished opening.
  if (KezdoTermekID > 0 && !AzonnaliBezaras->isActive())
    AutomataUjTetel->start();
}

// Loads the document into the working tables and the controls. Betoltes keeps the handlers from
// writing to the header meanwhile, and OsszesitesSzunetel holds back the totals, which
// CalcOsszesen then works out once at the end. Both flags are cleared on an exception too, or the
// window would stay deaf to input. If loading is refused, the window closes by the timer.
bool TKiallitasKeret::DokumentumBetoltes() {
  Betoltes = true;
  OsszesitesSzunetel = true;
  bool rendben = false;
  try {
    rendben = BizonylatAdatokBetoltese();
  } catch (...) {
    Betoltes = false;
    OsszesitesSzunetel = false;
    throw;
  }
  if (rendben) {
    CsoportLista();
    FejMegjelenites();
    tetelModellMegnyitas();
  }
  Betoltes = false;
  OsszesitesSzunetel = false;
  if (!rendben) {
    AzonnaliBezaras->start();
    return false;
  }
  CalcOsszesen();
  BetoltesUtan();
  // Taken after BetoltesUtan, so that what the opening itself writes into the header does not
  // count as the user's change. A document that opens with lines gets an empty text and is never
  // seen as untouched.
  d->uresFej = TetelSzam() == 0 ? fejAllapot(d->beallitas.FejTabla) : QString();
  return true;
}

// Compares the header's present content with the one saved at opening, so a value changed and then
// set back counts as untouched. The query comes last and runs only when there are no lines.
bool TKiallitasKeret::Erintetlen() const {
  return !d->uresFej.isEmpty() && TetelSzam() == 0 && fejAllapot(d->beallitas.FejTabla) == d->uresFej;
}

// Accepting, cancelling and the timed closing all end here. A disabled window has a save in
// progress and must not close under it.
void TKiallitasKeret::done(int r) {
  if (!isEnabled())
    return;
  // Cancelling the change of an existing document needs no question for stock documents and for
  // those whose settings say so. A new document is still asked about, unless it is untouched.
  if (r == QDialog::Rejected && (d->beallitas.KeszletBizonylat || d->beallitas.ModositasMegseKerdesNelkul) &&
      !UjBizonylat())
    AzonnaliBezarasKert = true;
  if (r == QDialog::Rejected && !AzonnaliBezarasKert && Erintetlen())
    AzonnaliBezarasKert = true;
  if (r == QDialog::Rejected && !AzonnaliBezarasKert) {
    // Moving the focus makes the field being edited finish its input before the question appears;
    // if the answer is no, the window stays open with that value processed.
    MegseBtn->setFocus();
    if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem menti el az adatokat?"), QStringLiteral("Kérdés")))
      return;
  }
  AblakMeretMentes(this);
  // Hidden first: the exit handlers that the hiding sets off see a closing
  // window and its working tables, which go last.
  QDialog::done(r);
  FormClose();
}

// QDialog turns the closing into reject and so into done. While the window is disabled, the event
// is refused here.
void TKiallitasKeret::closeEvent(QCloseEvent* e) {
  if (!isEnabled()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

void TKiallitasKeret::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  lablecIgazitas();
}

// Handles the mouse, focus and key events of the controls registered for it. Returning true
// consumes the event; the rest goes on to the control.
bool TKiallitasKeret::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && o == DBKiallitoadatok->viewport() && isEnabled()) {
    SzallitoProfilMenu->popup(QCursor::pos());
    return true;
  }
  if (e->type() == QEvent::MouseButtonDblClick && isEnabled()) {
    if (o == DBUgyfeladatok->viewport()) {
      UgyfelcimSzerkesztes();
      return true;
    }
    if (o == DBUgyfelnev) {
      ActPartnerTalloz->trigger();
      return true;
    }
    for (QTextEdit* m : {DBFelsoMemo, DBAlsoMemo})
      if (o == m->viewport() && FoablakAblakok().MegjegyzesSzerkesztes) {
        MegseBtn->setFocus();
        FoablakAblakok().MegjegyzesSzerkesztes(m);
        m->setFocus();
        return true;
      }
  }
  // While the grid has the focus, Enter belongs to the lines, so the save button is no longer the
  // default. On leaving, it returns to what FormShow set, which depends on Enter navigation.
  if (o == wwDBGrid1) {
    if (e->type() == QEvent::FocusIn)
      MentesBtn->setDefault(false);
    if (e->type() == QEvent::FocusOut)
      MentesBtn->setDefault(!Foablak().EnterNavigacio);
    if (e->type() == QEvent::KeyPress) {
      const int billentyu = static_cast<QKeyEvent*>(e)->key();
      if ((billentyu == Qt::Key_Return || billentyu == Qt::Key_Enter) && Foablak().EnterNavigacio) {
        ActModositas->trigger();
        return true;
      }
    }
  }
  if (e->type() == QEvent::MouseButtonPress && o == EditArfolyam)
    EditArfolyam->setFocus();
  if (e->type() == QEvent::FocusIn && o == EditArfolyam) {
    // The rate at entry is kept so that ArfolyamRogzitesKell can tell later whether it was 0
    // before the user typed one.
    BelepesiArfolyam = Arfolyam();
    ArfolyamBelepes();
  }
  // Hiding the window on closing also takes the focus away, and the rate must not be processed for
  // a document that is already being closed.
  if (e->type() == QEvent::FocusOut && o == EditArfolyam && !isHidden())
    ArfolyamKilepes();
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == EditArfolyam && k->text() == QLatin1String("-"))
      return true;
    // The name field is read-only, so typing in it starts the partner search with that character.
    // With Enter navigation, Enter on a filled name is passed on for moving ahead; on an empty one
    // it opens the search.
    if (o == DBUgyfelnev && isEnabled() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) {
      if (enter && Foablak().EnterNavigacio && !DBUgyfelnev->text().trimmed().isEmpty())
        return false;
      if (GepeltKarakter(k)) {
        UgyfelTallozas(k->text());
        return true;
      }
      if (enter) {
        UgyfelTallozas(QString());
        return true;
      }
    }
    if (o == DBUgyfeladatok && isEnabled()) {
      // Escape can carry a text of its own, so it has to be handled before the test below, which
      // would open the address editor.
      if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
      if (enter && Foablak().EnterNavigacio && !DBUgyfeladatok->toPlainText().trimmed().isEmpty())
        return false;
      // Keys without text, such as the arrows, stay with the field so that a long address can be
      // scrolled.
      if (k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab && !k->text().isEmpty()) {
        UgyfelcimSzerkesztes();
        return true;
      }
    }
    if ((o == DBFelsoMemo || o == DBAlsoMemo) && k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    // Runs before the memo receives the key, and only for keys that carry text, so moving the
    // cursor does not count as typing.
    if (o == DBFelsoMemo && !Betoltes && !k->text().isEmpty())
      FelsoMegjegyzesGepeles();
  }
  return QDialog::eventFilter(o, e);
}

// Returns false without opening the editor if the window is disabled or the partner has no name
// yet. Otherwise the editor gets the working address row and the address text now shown, and its
// result is passed on.
bool TKiallitasKeret::UgyfelcimAblak() {
  if (!isEnabled())
    return false;
  if (DBUgyfelnev->text().trimmed().isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, először adja meg a partner nevét!"));
    return false;
  }
  QVariantMap rekord;
  const TCimbontasSor sor{sqlTabla(d->beallitas.CimbontasTabla), 0, d->beallitas.FejTipus};
  return CimbontasSzerkesztes(QStringLiteral("V"), rekord, FejErtek(QStringLiteral("UGYFELID")).toInt(),
                              DBUgyfeladatok->toPlainText(), &sor);
}

// Runs a save or a similar operation with the window disabled, so that it cannot be started twice
// or closed meanwhile. After success with bezaras the window closes. In every other case header,
// lines and totals are shown again from the working tables, since the operation may have changed
// them, and utana runs last.
void TKiallitasKeret::MentesMuvelet(const std::function<bool()>& muvelet, bool bezaras,
                                    const std::function<void()>& utana) {
  if (!isEnabled())
    return;
  // Must come before the window is disabled, so that the value still being edited is processed and
  // included in the save.
  OnExitFigyelo();
  bool rendben = false;
  setEnabled(false);
  {
    // Enables the window at the end of the block, even after an exception. It has to happen before
    // accept, because done refuses to close a disabled window.
    const auto vege = qScopeGuard([this] { setEnabled(true); });
    rendben = muvelet();
  }
  if (rendben && bezaras) {
    accept();
    return;
  }
  FejMegjelenites();
  TeteladatokFrissitese();
  CalcOsszesen();
  utana();
}

// A shortcut such as F10 does not move the focus, so the field being edited would not run its exit
// handling. Giving the focus to the save button forces it, but only for the fields listed in
// KilepoMezok.
void TKiallitasKeret::OnExitFigyelo() {
  QWidget* fokusz = focusWidget();
  for (QWidget* w : KilepoMezok)
    if (fokusz && (fokusz == w || w->isAncestorOf(fokusz))) {
      MentesBtn->setFocus();
      return;
    }
}
