/*
 * Edits a work sheet in a window built on the shared service document form, rearranged into three
 * pages. What the user changes is written at once into the header working table through FejIras,
 * and DokumentumMegjelenites reads the row back into the controls, so the table and not the
 * widgets holds the state. Code that fills controls must therefore block their signals or run
 * under Betoltes, or it would write back what it shows. Page numbers 0 to 2 are shared by the
 * tabs, the stacked pages, LapValtas and FokuszMezo and have to stay in step. Saving and preview
 * are passed on to the work sheet functions.
 */
#include "sales/munkalapkiallit.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/megjelenites.h"
#include "common/sorimport.h"
#include "documents/raktarvalaszto.h"
#include "documents/szamlatetel.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "sales/munkalap.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakablakok.h"

namespace {

// Names the window's settings, its line import and the window in the opener, so all three must
// keep using this constant.
const QString kAblakNev = QStringLiteral("MunkalapKiallitForm");

// Runs as an argument of the base constructor, before any member of the form exists, so it must
// not need the form. Besides returning the settings it registers the line import.
TKiallitasBeallitas munkalapBeallitas() {
  TKiallitasBeallitas b = SzolgKiallitasBeallitas(
      MunkalapFajta(), {kAblakNev, QStringLiteral("Munkalap_kiallitas_tetelek"), QStringLiteral("munkalapkiallitas.htm"),
                        QStringLiteral("Kiállító adatai"), QStringLiteral("Partner"), QStringLiteral("munkalaphoz"),
                        QStringLiteral("Munkalap")});
  b.UjPartnerFelirat = QStringLiteral("Új partner [F2]");
  b.SablonTipus = QStringLiteral("H");
  b.FelsoMegjegyzesFelirat = QStringLiteral(
      "&Hiba/munka hosszú leírása, részletezése, eszközhöz fűzött megjegyzés (formázás dupla kattintással!)");
  b.AlsoMegjegyzesFelirat =
      QStringLiteral("Nyilvános (nyomtatható) megjegyzés a munk&alaphoz (formázás dupla kattintással!)");
  b.VtszBeallitas = QStringLiteral("VTSZ nyomtatása a munkalapon");
  b.Mentes = MunkalapMentesLeiras();
  // Appended to the columns the shared settings already list, hence the leading comma.
  b.XLSOszlopok += QStringLiteral(",GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");
  TSorImportBeallitas import =
      EladasiSorImport(QStringLiteral("Munkalap"), QStringLiteral("U"), QStringLiteral("U"), QStringLiteral("U"));
  import.Betetdij = false;
  // Registered under the window's name, the same one given to the shared settings above.
  SorImportBeallitas(kAblakNev, import);
  return b;
}

// The widget directly inside the scrolling content that holds w.
QWidget* tartalomResz(QWidget* tartalom, QWidget* w) {
  // Climbs from w until the next parent is the content itself: for a grid in a group box on the
  // content it returns the group box. If w is not inside the content the climb ends in nullptr.
  while (w && w->parentWidget() != tartalom)
    w = w->parentWidget();
  return w;
}

void comboSzoveg(QComboBox* c, const QString& szoveg) {
  // Setting the text emits editTextChanged, which keresoMezo connects to a write into the header.
  // The blocker keeps showing a value from counting as typing it.
  const QSignalBlocker tilt(c);
  c->setEditText(szoveg);
}

}  // namespace

TMunkalapKiallitForm::TMunkalapKiallitForm(TBizonylatKiallitTetelForm& tetelSzerkeszto, QWidget* parent)
    : TSzolgKiallitForm(munkalapBeallitas(), MunkalapFajta(), tetelSzerkeszto, parent) {
  DBPrioritas = new QComboBox(this);
  DBPrioritas->setObjectName(QStringLiteral("DBPrioritas"));
  // Added in order from 1 to 5, so an entry's index is its priority minus 1.
  // DokumentumMegjelenites counts on this.
  for (int p = 1; p <= 5; ++p)
    DBPrioritas->addItem(PrioritasNeve(p), p);
  DokumentumMezok->addRow(QStringLiteral("Prioritás:"), DBPrioritas);
  DBHatarido = DatumMezo(QStringLiteral("DBHatarido"), true);
  DBElkeszult = DatumMezo(QStringLiteral("DBElkeszult"), true);
  DBAtadva = DatumMezo(QStringLiteral("DBAtadva"), true);
  KilepoMezok << DBHatarido << DBElkeszult << DBAtadva;
  // Must come after the three date fields, which the pages take over, and before the connections
  // below, which need the device, accessory and note controls created there.
  lapokFelepitese();
  // activated comes only from the user's choice, so selecting the stored priority in code writes
  // nothing.
  connect(DBPrioritas, &QComboBox::activated, this,
          [this] { FejIras(QStringLiteral("PRIORITAS"), DBPrioritas->currentData().toInt()); });
  // One handler for the three dates. It writes when the field is left, not at each keystroke, so
  // half-typed dates never reach the header.
  const auto datum = [this](QDateEdit* mezo, const QString& oszlop) {
    connect(mezo, &QDateEdit::editingFinished, this, [this, mezo, oszlop] {
      if (Betoltes)
        return;
      const QDate d = mezo->date();
      // The field's minimum date stands for "no date" and is stored as a typed null.
      // DokumentumMegjelenites does the reverse and shows a null as the minimum date.
      FejIras(oszlop, d.isValid() && d > mezo->minimumDate() ? QVariant(d.startOfDay())
                                                              : QVariant(QMetaType::fromType<QDateTime>()));
      // A hand-over date fills an empty done date.
      if (oszlop == QLatin1String("ATADVA") && !FejErtek(QStringLiteral("ATADVA")).isNull() &&
          FejErtek(QStringLiteral("ELKESZULT")).isNull())
        FejIras(QStringLiteral("ELKESZULT"), FejErtek(QStringLiteral("ATADVA")));
      // Reads the row back so that a done date filled in by the hand-over date shows at once.
      DokumentumMegjelenites();
    });
  };
  datum(DBHatarido, QStringLiteral("HATARIDO"));
  datum(DBElkeszult, QStringLiteral("ELKESZULT"));
  datum(DBAtadva, QStringLiteral("ATADVA"));
  // textEdited is emitted for typing but not for setText, so loading the field needs no guard
  // here.
  connect(DBEszkozAzonosito, &QLineEdit::textEdited, this,
          [this](const QString& s) { FejIras(QStringLiteral("ESZKOZAZONOSITO"), s); });
  connect(DBEszkozAzonosito, &QLineEdit::editingFinished, this, &TMunkalapKiallitForm::eszkozAzonositoKilepes);
  connect(DBTartozekok, &QLineEdit::textEdited, this,
          [this](const QString& s) { FejIras(QStringLiteral("TARTOZEKOK"), s); });
  connect(DBBelsoMegjegyzes, &QPlainTextEdit::textChanged, this, [this] {
    // textChanged fires for changes made by code too, hence the check. Line ends are stored as
    // "\r\n"; the editor hands them back as "\n" when read again, so they do not multiply.
    if (!Betoltes)
      FejIras(QStringLiteral("BELSOMEGJEGYZES"), DBBelsoMegjegyzes->toPlainText().replace(QLatin1Char('\n'),
                                                                                          QStringLiteral("\r\n")));
  });
  ActEszkozTalloz = new QAction(QStringLiteral("Kiválasztás a Terméknyilvántartásból [F4]"), this);
  ActEszkozTalloz->setObjectName(QStringLiteral("ActEszkozTalloz"));
  ActEszkozTalloz->setShortcut(Qt::Key_F4);
  addAction(ActEszkozTalloz);
  ParancsBekotes(ActEszkozTalloz, [this] { eszkozTalloz(); });
  // The button triggers the action and does not call the picker itself, so key and button share
  // one path.
  connect(EszkozTallozBtn, &QPushButton::clicked, ActEszkozTalloz, &QAction::trigger);
  connect(EszkozClearBtn, &QToolButton::clicked, this, &TMunkalapKiallitForm::eszkozTorles);
  // The two template lists: "H" fills the fault description, "U" the
  // public note, each from its template's upper text.
  disconnect(SablonValasztasCombo, &QComboBox::activated, this, nullptr);
  disconnect(SablonValasztasClearBtn, &QToolButton::clicked, this, nullptr);
  // To be used only after both disconnects above: they drop every connection from those signals to
  // this form, so run later they would remove these new ones as well.
  const auto sablonGomb = [this](QComboBox* combo, QToolButton* torles, const QString& tipus, const QString& mezo) {
    connect(combo, &QComboBox::activated, this, [=, this] { sablon(combo, tipus, mezo); });
    connect(torles, &QToolButton::clicked, this, [=, this] {
      // Does nothing when the empty entry is already chosen, so a text typed by hand is not wiped
      // by the clear button. setCurrentIndex does not emit activated, so the template is applied
      // by a direct call.
      if (combo->currentIndex() > 0) {
        combo->setCurrentIndex(0);
        sablon(combo, tipus, mezo);
      }
    });
  };
  sablonGomb(SablonValasztasCombo, SablonValasztasClearBtn, QStringLiteral("H"), QStringLiteral("FELSOMEGJEGYZES"));
  sablonGomb(AlsoSablonCombo, AlsoSablonClearBtn, QStringLiteral("U"), QStringLiteral("ALSOMEGJEGYZES"));
}

// ---- layout ----

QComboBox* TMunkalapKiallitForm::keresoMezo(const QString& nev, int hossz, const QString& oszlop) {
  auto* c = new QComboBox(this);
  c->setObjectName(nev);
  c->setEditable(true);
  // Typed text is not added to the list by Enter; the list holds earlier values from stored sheets
  // and is refilled by listakFrissitese.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->lineEdit()->setMaxLength(hossz);
  c->completer()->setCompletionMode(QCompleter::PopupCompletion);
  c->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  // Caps the width: the 80 and 100 character fields ask for room for 40 characters.
  c->setMinimumContentsLength(qMin(hossz, 40));
  // Emitted for typing, for a choice from the list and for changes by code alike. Code that sets
  // the text outside Betoltes has to block the signal, as comboSzoveg does.
  connect(c, &QComboBox::editTextChanged, this, [this, oszlop](const QString& s) {
    if (!Betoltes)
      FejIras(oszlop, s);
  });
  // The event filter and the m_keresoMezok entry belong together: without either one, the list
  // would not drop down on the first key.
  c->lineEdit()->installEventFilter(this);
  m_keresoMezok << c;
  return c;
}

QWidget* TMunkalapKiallitForm::eszkozLap() {
  auto* lap = new QWidget(this);
  auto* oszlop = new QVBoxLayout(lap);
  auto* mezok = new QFormLayout;
  // Keeps the fields at their own width, since stretching a date across the whole page would be of
  // no use.
  mezok->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  mezok->setVerticalSpacing(3);
  mezok->addRow(QStringLiteral("Bizonylat kelte:"), DBKelt);
  mezok->addRow(QStringLiteral("Vállalási határidő:"), DBHatarido);
  MunkaLeirasEdit = keresoMezo(QStringLiteral("MunkaLeirasEdit"), 80, QStringLiteral("MUNKALEIRASA"));
  mezok->addRow(QStringLiteral("Munka rövid megnevezése:"), MunkaLeirasEdit);
  DBEszkozAzonosito = new QLineEdit(lap);
  DBEszkozAzonosito->setObjectName(QStringLiteral("DBEszkozAzonosito"));
  // The same 30 characters to which MunkalapEszkozKereses cuts the serial number it returns.
  DBEszkozAzonosito->setMaxLength(30);
  DBEszkozAzonosito->setMinimumWidth(DBEszkozAzonosito->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('W'))));
  DBEszkozAzonosito->installEventFilter(this);
  auto* azonosito = new QHBoxLayout;
  azonosito->addWidget(DBEszkozAzonosito);
  azonosito->addWidget(new QLabel(QStringLiteral("(egyedi azonosító, pl. gyári szám, sorozatszám, rendszám)"), lap));
  mezok->addRow(QStringLiteral("Eszköz azonosítója:"), azonosito);
  EszkozNevEdit = keresoMezo(QStringLiteral("EszkozNevEdit"), 100, QStringLiteral("ESZKOZNEVE"));
  EszkozClearBtn = KepesEszkozGomb(lap, QStringLiteral("EszkozClearBtn"), QStringLiteral("ComboClear"),
                                   QStringLiteral("Kiválasztás törlése"));
  EszkozTallozBtn = KepesGomb(lap, QStringLiteral("EszkozTallozBtn"),
                              QStringLiteral("Kiválasztás a Terméknyilvántartásból [F4]"), QStringLiteral("SMKereses"));
  // In a dialog an auto-default button can be pressed by Enter typed in another field, which would
  // open the product picker by surprise.
  EszkozTallozBtn->setAutoDefault(false);
  auto* eszkoz = new QHBoxLayout;
  eszkoz->addWidget(EszkozNevEdit, 1);
  eszkoz->addWidget(EszkozClearBtn);
  eszkoz->addWidget(EszkozTallozBtn);
  mezok->addRow(QStringLiteral("Eszköz neve:"), eszkoz);
  DBTartozekok = new QLineEdit(lap);
  DBTartozekok->setObjectName(QStringLiteral("DBTartozekok"));
  DBTartozekok->setMaxLength(255);
  DBTartozekok->setMinimumWidth(DBTartozekok->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('W'))));
  mezok->addRow(QStringLiteral("Átvett tartozékok:"), DBTartozekok);
  AtvetteEdit = keresoMezo(QStringLiteral("AtvetteEdit"), 50, QStringLiteral("ATVETTE"));
  mezok->addRow(QStringLiteral("Partnertől átvette:"), AtvetteEdit);
  oszlop->addLayout(mezok);
  return lap;
}

// Takes the frame's existing block of lines and gives it a new place; adding it to the layout
// makes this page its parent. The two date fields come from the constructor in the same way.
QWidget* TMunkalapKiallitForm::tetelLap(QWidget* tetelek) {
  auto* lap = new QWidget(this);
  auto* oszlop = new QVBoxLayout(lap);
  auto* mezok = new QGridLayout;
  mezok->addWidget(new QLabel(QStringLiteral("Elkészült:"), lap), 0, 0);
  mezok->addWidget(DBElkeszult, 0, 1);
  mezok->addWidget(new QLabel(QStringLiteral("Átadva:"), lap), 1, 0);
  mezok->addWidget(DBAtadva, 1, 1);
  AtadtaEdit = keresoMezo(QStringLiteral("AtadtaEdit"), 50, QStringLiteral("ATADTA"));
  SzereloEdit = keresoMezo(QStringLiteral("SzereloEdit"), 50, QStringLiteral("SZERELO"));
  mezok->addWidget(new QLabel(QStringLiteral("Partnernek átadta:"), lap), 0, 2);
  mezok->addWidget(AtadtaEdit, 0, 3);
  mezok->addWidget(new QLabel(QStringLiteral("Felelős szerelő:"), lap), 1, 2);
  mezok->addWidget(SzereloEdit, 1, 3);
  // Column 4 is empty and takes up the spare width, so the fields stay together on the left.
  mezok->setColumnStretch(4, 1);
  oszlop->addLayout(mezok);
  oszlop->addWidget(new QLabel(QStringLiteral("Javításhoz/munkához felhasznált anyagok/szolgáltatások:"), lap));
  oszlop->addWidget(tetelek, 1);
  return lap;
}

QWidget* TMunkalapKiallitForm::megjegyzesLap() {
  auto* lap = new QWidget(this);
  auto* oszlop = new QVBoxLayout(lap);
  auto* also = new QLabel(Beallitas().AlsoMegjegyzesFelirat, lap);
  // The label's buddy gives the memo the focus on the label's Alt key. It is set again because
  // this is a new label, not the frame's.
  also->setBuddy(DBAlsoMemo);
  oszlop->addWidget(also);
  oszlop->addWidget(DBAlsoMemo, 1);
  auto* sablonSor = new QHBoxLayout;
  AlsoSablonLabel = new QLabel(QStringLiteral("Megjegyzés &sablon:"), lap);
  AlsoSablonCombo = new QComboBox(lap);
  AlsoSablonCombo->setObjectName(QStringLiteral("AlsoSablonCombo"));
  AlsoSablonLabel->setBuddy(AlsoSablonCombo);
  AlsoSablonClearBtn = KepesEszkozGomb(lap, QStringLiteral("AlsoSablonClearBtn"), QStringLiteral("ComboClear"),
                                       QStringLiteral("Kiválasztás törlése"));
  sablonSor->addWidget(AlsoSablonLabel);
  sablonSor->addWidget(AlsoSablonCombo, 1);
  sablonSor->addWidget(AlsoSablonClearBtn);
  sablonSor->addStretch(1);
  oszlop->addLayout(sablonSor);
  DBBelsoMegjegyzes = new QPlainTextEdit(lap);
  DBBelsoMegjegyzes->setObjectName(QStringLiteral("DBBelsoMegjegyzes"));
  // Tab moves on to the next field and does not put a tab character into the note.
  DBBelsoMegjegyzes->setTabChangesFocus(true);
  auto* belso = new QLabel(QStringLiteral("&Belső használatú (nem nyomtatható) megjegyzés a munkalaphoz"), lap);
  belso->setBuddy(DBBelsoMegjegyzes);
  oszlop->addWidget(belso);
  oszlop->addWidget(DBBelsoMegjegyzes, 1);
  return lap;
}

// The frame's lines and comments go onto three pages under page buttons.
void TMunkalapKiallitForm::lapokFelepitese() {
  // Relies on the base form having built a scroll area of this name whose content has a vertical
  // layout. The results are not checked, so renaming it there breaks this form on opening.
  auto* gorgeto = findChild<QScrollArea*>(QStringLiteral("KiallitasGorgeto"));
  QWidget* tartalom = gorgeto->widget();
  auto* elrendezes = static_cast<QVBoxLayout*>(tartalom->layout());
  // The whole block that holds the grid or the memo is looked up, because the layout contains
  // these blocks and not the widgets inside them.
  QWidget* tetelek = tartalomResz(tartalom, wwDBGrid1);
  QWidget* megjegyzesek = tartalomResz(tartalom, DBFelsoMemo);
  elrendezes->removeWidget(tetelek);
  elrendezes->removeWidget(megjegyzesek);
  for (QTextEdit* m : {DBFelsoMemo, DBAlsoMemo}) {
    // The height the memo has in the frame becomes its minimum and the upper limit is lifted, so
    // on its page it can grow with the window.
    m->setMinimumHeight(m->height());
    m->setMaximumHeight(QWIDGETSIZE_MAX);
  }
  QWidget* elso = eszkozLap();
  auto* leiras = static_cast<QVBoxLayout*>(elso->layout());
  // The caption is recognised by its buddy, the upper memo. It must exist in this block, since the
  // pointer is used below without a check.
  QLabel* felsoCimke = nullptr;
  for (QLabel* l : megjegyzesek->findChildren<QLabel*>())
    if (l->buddy() == DBFelsoMemo)
      felsoCimke = l;
  // Across the whole page the caption needs no wrapping; a wrapping one
  // would ask the scrolled page for more height than it takes.
  felsoCimke->setWordWrap(false);
  leiras->addWidget(felsoCimke);
  leiras->addWidget(DBFelsoMemo, 1);
  auto* sablonSor = new QHBoxLayout;
  sablonSor->addWidget(SablonLabel);
  sablonSor->addWidget(SablonValasztasCombo, 1);
  sablonSor->addWidget(SablonValasztasClearBtn);
  sablonSor->addStretch(1);
  leiras->addLayout(sablonSor);
  auto* oldalak = new QStackedWidget(tartalom);
  oldalak->setObjectName(QStringLiteral("Oldalak"));
  // The order of adding fixes the page numbers: 0 device, 1 lines, 2 notes. The tabs below must
  // follow the same order.
  oldalak->addWidget(elso);
  oldalak->addWidget(tetelLap(tetelek));
  oldalak->addWidget(megjegyzesLap());
  // By now the memos, the upper caption and the template controls have moved to the pages, so only
  // leftovers are hidden here.
  megjegyzesek->hide();
  Lapok = new QTabBar(tartalom);
  Lapok->setObjectName(QStringLiteral("Lapok"));
  Lapok->setExpanding(false);
  const std::pair<const char*, QKeySequence> lapok[] = {
      {"Eszköz felvétele, hiba/munka leírása [ Alt+E ]", QKeySequence(Qt::ALT | Qt::Key_E)},
      {"Felhasznált anyagok/szolgáltatások [ Alt+F ]", QKeySequence(Qt::ALT | Qt::Key_F)},
      {"Megjegyzések [ Alt+G ]", QKeySequence(Qt::ALT | Qt::Key_G)}};
  // Each page also gets a hidden action for its Alt key, as the key named in the tab text is plain
  // text and would do nothing by itself.
  for (int i = 0; i < 3; ++i) {
    Lapok->addTab(QString::fromUtf8(lapok[i].first));
    auto* valtas = new QAction(this);
    valtas->setShortcut(lapok[i].second);
    addAction(valtas);
    connect(valtas, &QAction::triggered, this, [this, i] { LapValtas(i); });
  }
  connect(Lapok, &QTabBar::currentChanged, oldalak, &QStackedWidget::setCurrentIndex);
  // A click on a tab goes through LapValtas as well, so the line commands and F4 follow the page
  // however it was changed.
  connect(Lapok, &QTabBar::currentChanged, this, [this](int i) { LapValtas(i); });
  // The tabs and pages go in below the first item of the content, in the place the two removed
  // blocks left. The stretch of 1 gives the spare height to the pages.
  elrendezes->insertWidget(1, Lapok);
  elrendezes->insertWidget(2, oldalak, 1);
}

void TMunkalapKiallitForm::LapValtas(int lap) {
  {
    // Without the blocker, changing the tab would call this method again. Since the stacked pages
    // then get no signal either, they are switched by hand below.
    const QSignalBlocker tilt(Lapok);
    Lapok->setCurrentIndex(lap);
  }
  findChild<QStackedWidget*>(QStringLiteral("Oldalak"))->setCurrentIndex(lap);
  // The line commands are shown on page 1, where the grid is, and hidden on the other two.
  for (QAction* a : {ActUjTetel, ActModositas, ActMasolas, ActTorles, EgyebAct, ExcelbeMentAct, SorrendFelAct,
                     SorrendLeAct, KedvezmenyAct, ExcelImportAct, AdatgyujtoAct})
    ParancsLathato(a, lap == 1);
  // F4 opens the device picker on page 0 only; an empty key sequence removes the shortcut
  // elsewhere.
  ActEszkozTalloz->setShortcut(lap == 0 ? QKeySequence(Qt::Key_F4) : QKeySequence());
}

// ---- loading and showing ----

void TMunkalapKiallitForm::listakFrissitese() {
  // How far back the people lists reach, 90 days by default. A value that is not a number reads as
  // 0, which MunkalapLista takes as no limit.
  const int napok = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                  QStringLiteral("Munkalap alkalmazott törzs elévülés"), QStringLiteral("90"))
                        .toInt();
  const std::pair<QComboBox*, const char*> listak[] = {{MunkaLeirasEdit, "MUNKALEIRASA"},
                                                       {EszkozNevEdit, "ESZKOZNEVE"},
                                                       {AtvetteEdit, "ALKALMAZOTT"},
                                                       {AtadtaEdit, "ALKALMAZOTT"},
                                                       {SzereloEdit, "SZERELO"}};
  for (const auto& [combo, fajta] : listak) {
    // Clearing and refilling an editable combo changes its text too, and unblocked that would
    // overwrite the header columns.
    const QSignalBlocker tilt(combo);
    combo->clear();
    combo->addItems(MunkalapLista(QString::fromLatin1(fajta), napok));
  }
}

bool TMunkalapKiallitForm::BizonylatAdatokBetoltese() {
  // Done before the loading because refilling disturbs the texts of the combos; the loaded values
  // are shown later.
  listakFrissitese();
  if (!TSzolgKiallitForm::BizonylatAdatokBetoltese())
    return false;
  // Has to follow the shared loading, as it amends the working tables which that fills. If the
  // loading fails, they are left alone.
  MunkalapBetoltesUtan(Bizonylat);
  DBKelt->setEnabled(BeallitasOlvas(QStringLiteral("Munkalap kelte állítható"), QStringLiteral("1")) ==
                     QLatin1String("1"));
  return true;
}

void TMunkalapKiallitForm::BetoltesUtan() {
  TSzolgKiallitForm::BetoltesUtan();
  // Fills both template lists from their own kinds. The blocker covers one pass, so each combo is
  // silent while its entries and selection are set.
  for (const auto& [combo, tipus] : {std::pair{SablonValasztasCombo, "H"}, std::pair{AlsoSablonCombo, "U"}}) {
    const QSignalBlocker tilt(combo);
    combo->clear();
    // The first entry is always the empty one with id 0, which sablon() takes as "clear the text".
    combo->addItem(QString(), 0);
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select ID, MEGNEVEZES, ALAPERTELMEZETT from MEGJEGYSABLON where TIPUS = ? order by "
                               "MEGNEVEZES"),
                {QString::fromLatin1(tipus)});
         !q.Eof(); q.Next()) {
      combo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
      // A default is preselected only on a new sheet without a source. This sets just the
      // selection; the text itself was put in by MunkalapBetoltesUtan.
      if (!Bizonylat.Modositas() && Bizonylat.ForrasID == 0 &&
          q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
        combo->setCurrentIndex(combo->count() - 1);
    }
    // Shown only when there is a choice beyond one default template.
    const bool lathato = combo->count() > 2 || (combo->count() == 2 && combo->currentIndex() == 0);
    // The count includes the empty entry. No template gives 1 and hides the list; a single
    // preselected default gives 2 with index 1 and hides it too; a single one not selected, or two
    // and more, show it.
    combo->setVisible(lathato);
  }
  // isHidden tells what was set just above. isVisible would still be false here if the window
  // itself is not on screen yet, and the label and button would be hidden for no reason.
  SablonLabel->setVisible(!SablonValasztasCombo->isHidden());
  SablonValasztasClearBtn->setVisible(!SablonValasztasCombo->isHidden());
  AlsoSablonLabel->setVisible(!AlsoSablonCombo->isHidden());
  AlsoSablonClearBtn->setVisible(!AlsoSablonCombo->isHidden());
  // With Enter moving to the next field the templates, notes and the device
  // button are left out of the tab order.
  const bool enter = Foablak().EnterNavigacio;
  for (QWidget* w : std::initializer_list<QWidget*>{AlsoSablonCombo, DBBelsoMegjegyzes, EszkozTallozBtn})
    w->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  LapValtas(0);
  // For a sheet made from a quote the warehouse choice is started through a timer and not called
  // here, so this method can finish first.
  if (Bizonylat.Forrasbol() && RaktarvalasztasKell(Bizonylat.Fajta->TetelMunka()) &&
      Bizonylat.ForrasTipus == QLatin1String("ARAJANLAT"))
    RaktarValasztoTimer->start();
  // Written as a negation so that a rate that is not a number is caught too. Without a usable rate
  // the cursor goes to the rate, on a sheet without a source to the partner, otherwise to the date
  // of issue.
  if (!(Arfolyam() > 0))
    EditArfolyam->setFocus();
  else if (Bizonylat.ForrasID == 0)
    DBUgyfelnev->setFocus();
  else
    DBKelt->setFocus();
}

void TMunkalapKiallitForm::DokumentumMegjelenites() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempmunkalap"));
  // Without a header row the controls keep what they show.
  if (q.Eof())
    return;
  const std::pair<QDateEdit*, const char*> datumok[] = {
      {DBHatarido, "HATARIDO"}, {DBElkeszult, "ELKESZULT"}, {DBAtadva, "ATADVA"}};
  for (const auto& [mezo, oszlop] : datumok) {
    const QSignalBlocker tilt(mezo);
    const QString o = QString::fromLatin1(oszlop);
    mezo->setDate(q.IsNull(o) ? mezo->minimumDate() : q.AsDateTime(o).date());
  }
  {
    const QSignalBlocker tilt(DBPrioritas);
    // The value is held between 1 and 5 before it becomes an index, so a stored 0 shows as
    // priority 1 (index 0) and a 9 as priority 5 (index 4).
    DBPrioritas->setCurrentIndex(qBound(1, q.AsInteger(QStringLiteral("PRIORITAS")), 5) - 1);
  }
  comboSzoveg(MunkaLeirasEdit, q.AsString(QStringLiteral("MUNKALEIRASA")));
  comboSzoveg(EszkozNevEdit, q.AsString(QStringLiteral("ESZKOZNEVE")));
  comboSzoveg(AtvetteEdit, q.AsString(QStringLiteral("ATVETTE")));
  comboSzoveg(AtadtaEdit, q.AsString(QStringLiteral("ATADTA")));
  comboSzoveg(SzereloEdit, q.AsString(QStringLiteral("SZERELO")));
  // With a product linked, the name is that product's and cannot be typed over. eszkozTorles sets
  // the id to 0 and so frees it again.
  EszkozNevEdit->setEnabled(q.AsInteger(QStringLiteral("TERMEKID")) == 0);
  DBEszkozAzonosito->setText(q.AsString(QStringLiteral("ESZKOZAZONOSITO")));
  DBTartozekok->setText(q.AsString(QStringLiteral("TARTOZEKOK")));
  // Needed because textChanged does not tell loading from typing, and this method also runs
  // outside Betoltes, for example after a date was changed.
  const QSignalBlocker tilt(DBBelsoMegjegyzes);
  DBBelsoMegjegyzes->setPlainText(q.AsString(QStringLiteral("BELSOMEGJEGYZES")));
  // Remembers the identifier just shown, so leaving the field unchanged starts no device search.
  m_azonositoBelepeskor = DBEszkozAzonosito->text();
}

// Maps a field named by a refused check to its control and page. The page is switched first,
// because a control on a hidden page could not take the focus. A field that is not in the table
// gives nullptr and leaves the page as it is.
QWidget* TMunkalapKiallitForm::FokuszMezo(TSzolgMezo mezo) {
  const std::tuple<TSzolgMezo, int, QWidget*> mezok[] = {
      {TSzolgMezo::Kelt, 0, DBKelt},
      {TSzolgMezo::Hatarido, 0, DBHatarido},
      {TSzolgMezo::MunkaLeiras, 0, MunkaLeirasEdit},
      {TSzolgMezo::EszkozAzonosito, 0, DBEszkozAzonosito},
      {TSzolgMezo::EszkozNev, 0, EszkozNevEdit},
      {TSzolgMezo::FelsoMegjegyzes, 0, DBFelsoMemo},
      {TSzolgMezo::Elkeszult, 1, DBElkeszult},
      {TSzolgMezo::Atadva, 1, DBAtadva},
      {TSzolgMezo::Tetelek, 1, wwDBGrid1}};
  for (const auto& [m, lap, vezerlo] : mezok)
    if (m == mezo) {
      LapValtas(lap);
      return vezerlo;
    }
  return nullptr;
}

void TMunkalapKiallitForm::KeltValtozas() {
  // With a number of days set, the deadline follows the new date of issue and replaces a typed
  // one. Passing false keeps the typed deadline when no days are set. An edited sheet's deadline
  // is not touched.
  if (!Bizonylat.Modositas())
    MunkalapHataridoFelajanlas(false);
}

// Any key but Esc in an empty look-up edit drops its list down (Enter moves
// on when it moves to the next field).
bool TMunkalapKiallitForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int billentyu = static_cast<QKeyEvent*>(e)->key();
    // True for keys that must not open the list. The range from Shift to AltGr is wide: besides
    // the modifiers it takes in Caps Lock and the function keys, so F4 or F10 in an empty field
    // does not drop the list. The arrow keys lie outside it and do.
    const bool tovabb = billentyu == Qt::Key_Return || billentyu == Qt::Key_Enter ? Foablak().EnterNavigacio
                        : billentyu == Qt::Key_Escape || billentyu == Qt::Key_Tab || billentyu == Qt::Key_Backtab ||
                            (billentyu >= Qt::Key_Shift && billentyu <= Qt::Key_AltGr);
    // The list opens only over an empty, enabled field that has entries. The key is not swallowed:
    // the event still goes on to the base filter below.
    for (QComboBox* c : std::as_const(m_keresoMezok))
      if (o == c->lineEdit() && !tovabb && c->currentText().isEmpty() && c->count() > 0 && c->isEnabled())
        c->showPopup();
  }
  return TSzolgKiallitForm::eventFilter(o, e);
}

// ---- device ----

void TMunkalapKiallitForm::eszkozAzonositoKilepes() {
  const QString azonosito = DBEszkozAzonosito->text();
  // editingFinished comes both on Enter and on leaving the field, so an unchanged text is ignored
  // to avoid searching twice.
  if (azonosito == m_azonositoBelepeskor)
    return;
  // Stored before the checks below, so an identifier that found nothing is not searched again
  // until it changes.
  m_azonositoBelepeskor = azonosito;
  // The search only fills an empty device: a linked product or a typed name is never replaced by a
  // guess from the identifier.
  if (FejErtek(QStringLiteral("TERMEKID")).toInt() != 0 || !EszkozNevEdit->currentText().trimmed().isEmpty())
    return;
  const TMunkalapEszkoz e = MunkalapEszkozKereses(azonosito);
  if (!e.Talalt)
    return;
  FejIras(QStringLiteral("TERMEKID"), e.TermekID);
  FejIras(QStringLiteral("ESZKOZNEVE"), e.Nev.left(100));
  // The identifier is written back too, since a hit among serial numbers may return the whole
  // serial line in place of the part typed.
  FejIras(QStringLiteral("ESZKOZAZONOSITO"), e.Azonosito);
  DokumentumMegjelenites();
  // With a product found the name is locked, so the cursor goes on to the accessories. Without one
  // the focus is left where it is.
  if (e.TermekID != 0)
    DBTartozekok->setFocus();
}

void TMunkalapKiallitForm::eszkozTalloz() {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEKNYILV_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("TermeknyilvForm")}))
    return;
  TTermekValasztas v;
  // Opens the picker on the product already linked, if there is one.
  v.KivalasztasID = FejErtek(QStringLiteral("TERMEKID")).toInt();
  if (!TermekValasztas(v))
    return;
  FejIras(QStringLiteral("TERMEKID"), v.ID);
  // Cut to the 100 characters the name field takes, as after the search by identifier. The
  // identifier itself is not changed by picking a product.
  FejIras(QStringLiteral("ESZKOZNEVE"), v.Megnevezes.left(100));
  DokumentumMegjelenites();
  DBTartozekok->setFocus();
}

void TMunkalapKiallitForm::eszkozTorles() {
  // The id must be 0 before the row is shown again: that enables the name field, and a disabled
  // field could not take the focus set at the end.
  FejIras(QStringLiteral("TERMEKID"), 0);
  FejIras(QStringLiteral("ESZKOZNEVE"), QString());
  DokumentumMegjelenites();
  EszkozNevEdit->setFocus();
}

void TMunkalapKiallitForm::sablon(QComboBox* combo, const QString& tipus, const QString& mezo) {
  if (Betoltes)
    return;
  // The value for the empty entry: choosing it empties the column.
  QVariant szoveg = QString();
  if (const int id = combo->currentData().toInt(); id > 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select FELSOSABLON from MEGJEGYSABLON where ID = ? and TIPUS = ?"), {id, tipus});
    // A template deleted in the meantime, or one of another kind, leaves the present text alone.
    if (q.Eof())
      return;
    szoveg = q.Ertek(QStringLiteral("FELSOSABLON"));
  }
  // The template replaces the whole text of the note, anything typed before included.
  FejIras(mezo, szoveg);
  FejMegjelenites();
}

// ---- lines and saving ----

void TMunkalapKiallitForm::TetelMeghivas(bool uj, int masolandoId) {
  // Starts from the shared call for line editing and adds what a work sheet needs: its rate, its
  // id, and the handling of stock and serial numbers.
  TSzamlaTetelHivas h = KiallitasTetelHivas(*this, uj, masolandoId);
  h.Arfolyam = Arfolyam();
  h.BizonylatID = Bizonylat.BizonylatID;
  h.Keszletkezeles = true;
  h.GyariszamKezeles = true;
  // The grid is touched only when the line was accepted. The line's id is read from the editor's
  // own call data and not from h.
  if (SzamlaTetelSzerkesztes(TetelSzerkeszto(), h))
    TetelSzerkesztesUtan(uj, h.FolyamatosRogzites, TetelSzerkeszto().Hivas.TetelID);
}

bool TMunkalapKiallitForm::RaktarValasztas() {
  return RaktarvalasztasMunkaTablara(Bizonylat.Fajta->TetelMunka());
}

bool TMunkalapKiallitForm::MentesFuttatas(bool mentes, TSzolgFokusz& f) {
  // Both branches report the field at fault through f, which FokuszMezo can turn into a control.
  // The preview takes no caller's name.
  return mentes ? MunkalapMentes(Bizonylat, HivoForm(), Arfolyam(), f) : MunkalapElonezet(Bizonylat, Arfolyam(), f);
}

// ---- the opener ----

int MunkalapKiallitas(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista) {
  return SzolgKiallitas<TMunkalapKiallitForm>(kAblakNev, bizonylatId, forrasId, forrasTipus, forrasIdLista);
}

void MunkalapKiallitasTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& beallitas) {
  // The menu command passes neither a document nor a source, so it starts a blank sheet.
  beallitas(QStringLiteral("MunkalapMenu1"), [] { MunkalapKiallitas(0, 0, QString(), QString()); });
}
