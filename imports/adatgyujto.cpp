/*
 * Turns text sent by a mobile barcode collector, typed in or loaded from a file, into item lines
 * of the calling document. The dialog has a reading page and a settings page, and the OK button
 * acts by whichever is showing. Processing splits the text into lines, resolves products in
 * batches and stops with marked lines if even one is bad. Otherwise it builds priced rows, or
 * stock differences for type "L", and passes them through a temporary table to the shared row
 * writer. The type, warehouse, partner and currency fields arrive from the caller before the
 * dialog is shown, and Importalva carries the outcome back.
 */
#include "imports/adatgyujto.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <tuple>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/devizatizedes.h"
#include "common/eladasiar.h"
#include "common/importvarazslokeret.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/kozos.h"
#include "common/kulsoadat.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "imports/sorimportiras.h"
#include "imports/termekazonositas.h"
#include "imports/tetelarak.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqltomb.h"
#include "platform/registry/registry.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/keptar.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kMunkaTabla = QStringLiteral("tempadatgyujto");
// These texts are also the stored form of the setting and the argument of AdatgyujtoSzeparator().
// Changing one makes an already saved value unknown, and loading then falls back to the first
// entry, "nincs".
const QStringList kSzeparatorok{QStringLiteral("nincs"), QStringLiteral("tabulátor"), QStringLiteral("szóköz"),
                                QStringLiteral("vessző"), QStringLiteral("pontosvessző")};

QString beallitas(const QString& nev, const QString& alap) { return RegistryOlvas(true, kBeallitasok, nev, alap); }

// The entry at index 0 means the column is absent and entries 1 to 9 sit at their own index, so
// currentIndex() is directly the column number. oszlopok() and the saved settings both rely on
// this.
QComboBox* oszlopCombo(QWidget* szulo, const QString& nev) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(nev);
  c->addItem(QStringLiteral("nincs ilyen"));
  for (int i = 1; i <= 9; ++i)
    c->addItem(QString::number(i));
  return c;
}

// True if the type is exactly one character and that character is among the given letters. The
// length check keeps an empty type or a longer one such as "S(BOLTI)" from matching by its first
// letter.
bool egyike(const QString& tipus, const char* betuk) {
  return tipus.size() == 1 && QByteArray(betuk).contains(tipus.at(0).toLatin1());
}

// The product of each serial number: of the latest item line whose list of
// serial numbers holds it as one of its lines (letter case ignored); all
// read in one pass over the lines that carry serial numbers.
QHash<QString, int> GyariszamokTermekei(const QStringList& gyariszamok) {
  QHash<QString, int> termekek;
  if (gyariszamok.isEmpty())
    return termekek;
  Lekerdezes q(MainConnection);
  // "distinct on" keeps the first row per key, and the descending id makes that the latest item
  // line. The key returned is the one passed in, not the stored spelling, so callers can look it
  // up with their own text although the match ignores case.
  q.Open(QStringLiteral("select distinct on (k.kulcs) k.kulcs, b.termekid from biztetel b cross join lateral "
                        "regexp_split_to_table(b.gyariszam::text, E'\\r\\n|\\n\\r|\\r|\\n') s(sor) join "
                        "unnest(?::text[]) k(kulcs) on s.sor::citext = k.kulcs::citext where b.gyariszam is not null "
                        "order by k.kulcs, b.id desc"),
         {SQLSzovegTomb(gyariszamok)});
  for (; !q.Eof(); q.Next())
    termekek.insert(q.AsString(QStringLiteral("kulcs")), q.AsInteger(QStringLiteral("termekid")));
  return termekek;
}

// The forint may be written as HUF or FT, in any letter case.
bool forint(const QString& deviza) {
  return deviza.compare(QLatin1String("HUF"), Qt::CaseInsensitive) == 0 ||
         deviza.compare(QLatin1String("FT"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// A good line of the text: its product and reading.
struct TAdatgyujtoForm::Olvasas {
  // Stays 0 until a product is found; in the serial number branch, 0 is what signals an unknown
  // number.
  int TermekID = 0;
  double Mennyiseg = 1;
  // Set when the code read is not the product's main code; it then replaces the main code in the
  // item line.
  QString AlternativKod;
  QString Gyariszam;
};

// Builds both pages and wires the buttons, but reads no settings and no caller data; that waits
// for ElsoMegjelenes(), because the caller fills its fields after construction.
TAdatgyujtoForm::TAdatgyujtoForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("AdatgyujtoForm"));
  setWindowTitle(QStringLiteral("Mobil adatgyűjtő adatainak beolvasása"));
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo, QStringLiteral("Beolvasás mobil adatgyűjtőből"));
  // The order of adding pages matters: index 0 is reading and index 1 is settings, and the OK,
  // cancel and help handlers test for index 1.
  Panelek = new QStackedWidget(this);
  fo->addWidget(Panelek, 1);

  auto* olvaso = new QWidget(Panelek);
  auto* o = new QVBoxLayout(olvaso);
  auto* statusz = new QHBoxLayout;
  StatuszLabel = new QLabel(olvaso);
  MemoClearBtn = KepesEszkozGomb(olvaso, QStringLiteral("MemoClearBtn"), QStringLiteral("ComboClear"),
                                 QStringLiteral("Beolvasott adatok törlése"));
  statusz->addWidget(StatuszLabel, 1);
  statusz->addWidget(MemoClearBtn);
  o->addLayout(statusz);
  Memo1 = new QPlainTextEdit(olvaso);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setMinimumSize(460, 220);
  Memo1->installEventFilter(this);
  o->addWidget(Memo1, 1);
  UtasitasLabel1 = new QLabel(olvaso);
  QFont vastag = UtasitasLabel1->font();
  vastag.setBold(true);
  UtasitasLabel1->setFont(vastag);
  UtasitasLabel1->setWordWrap(true);
  UtasitasLabel2 = new QLabel(olvaso);
  UtasitasLabel2->setWordWrap(true);
  o->addWidget(UtasitasLabel1);
  o->addWidget(UtasitasLabel2);
  auto* raktar = new QHBoxLayout;
  RaktarLabel = new QLabel(QStringLiteral("Érintett raktár:"), olvaso);
  RaktarCombo = new QComboBox(olvaso);
  RaktarCombo->setObjectName(QStringLiteral("RaktarCombo"));
  raktar->addWidget(RaktarLabel);
  raktar->addWidget(RaktarCombo, 1);
  o->addLayout(raktar);
  auto* egyeb = new QGroupBox(QStringLiteral("Egyéb beállítások"), olvaso);
  EgyebPanel = egyeb;
  auto* e = new QVBoxLayout(egyeb);
  NullazasBox = new QCheckBox(QStringLiteral("A be nem olvasott összes termék készlete legyen 0"), egyeb);
  NullazasBox->setObjectName(QStringLiteral("NullazasBox"));
  e->addWidget(NullazasBox);
  o->addWidget(egyeb);
  Panelek->addWidget(olvaso);

  auto* beall = new QWidget(Panelek);
  auto* b = new QVBoxLayout(beall);
  RBAuto = new QRadioButton(QStringLiteral("Automatikus felismerés"), beall);
  RBAuto->setObjectName(QStringLiteral("RBAuto"));
  RBManual = new QRadioButton(QStringLiteral("Kézi beállítás"), beall);
  RBManual->setObjectName(QStringLiteral("RBManual"));
  b->addWidget(RBAuto);
  b->addWidget(RBManual);
  auto* urlap = new QFormLayout;
  ComboSzeparator = new QComboBox(beall);
  ComboSzeparator->setObjectName(QStringLiteral("ComboSzeparator"));
  ComboSzeparator->addItems(kSzeparatorok);
  ComboVonalkod = oszlopCombo(beall, QStringLiteral("ComboVonalkod"));
  ComboMennyiseg = oszlopCombo(beall, QStringLiteral("ComboMennyiseg"));
  ComboGyariszam = oszlopCombo(beall, QStringLiteral("ComboGyariszam"));
  urlap->addRow(QStringLiteral("Oszlopelválasztó karakter:"), ComboSzeparator);
  urlap->addRow(QStringLiteral("Vonalkód oszlopa:"), ComboVonalkod);
  urlap->addRow(QStringLiteral("Mennyiség oszlopa:"), ComboMennyiseg);
  urlap->addRow(QStringLiteral("Gyári szám oszlopa:"), ComboGyariszam);
  b->addLayout(urlap);
  b->addStretch();
  Panelek->addWidget(beall);

  auto* gombok = new QHBoxLayout;
  auto* sugo = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  sugo->setAutoDefault(false);
  connect(sugo, &QPushButton::clicked, this, [this] {
    SugoMegnyitas(Panelek->currentIndex() == 1 ? QStringLiteral("adatgyujto.htm#beallitasok") : QStringLiteral("adatgyujto.htm"));
  });
  SugoBillentyu(this, QStringLiteral("adatgyujto.htm"));
  FajlBtn = KepesGomb(this, QStringLiteral("FajlBtn"), QStringLiteral("Fájlból"), QStringLiteral("SMKereses"));
  BeallBtn = KepesGomb(this, QStringLiteral("BeallBtn"), QStringLiteral("Beállítások"), QStringLiteral("MenuKep"));
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Tovább"), QStringLiteral("KovetkezoOldal"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  // Push buttons in a QDialog are auto-default unless told otherwise, so without this Enter could
  // press one of these while it has the focus.
  for (QPushButton* g : {FajlBtn, BeallBtn, MegseBtn})
    g->setAutoDefault(false);
  gombok->addWidget(sugo);
  gombok->addStretch();
  for (QPushButton* g : {FajlBtn, BeallBtn, RendbenBtn, MegseBtn})
    gombok->addWidget(g);
  fo->addLayout(gombok);
  BeviteliAblak(RendbenBtn);

  // The focus goes back to the text box because the instruction label tells the user to start the
  // transfer only while the box has it.
  connect(MemoClearBtn, &QToolButton::clicked, this, [this] {
    Memo1->clear();
    Memo1->setFocus();
  });
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TAdatgyujtoForm::UtasitasLabelFrissites);
  connect(FajlBtn, &QPushButton::clicked, this, &TAdatgyujtoForm::FajlBtnClick);
  connect(BeallBtn, &QPushButton::clicked, this, [this] { PanelMegjelenit(true); });
  connect(RendbenBtn, &QPushButton::clicked, this, &TAdatgyujtoForm::RendbenActExecute);
  // On the settings page, cancel reloads the stored values to drop unsaved edits and returns to
  // the reading page. The dialog is closed only from the reading page.
  connect(MegseBtn, &QPushButton::clicked, this, [this] {
    if (Panelek->currentIndex() == 1) {
      BeallitasokBetoltese();
      PanelMegjelenit(false);
    } else {
      reject();
    }
  });
  // The column settings can be edited only in manual mode. Disabling them leaves their values in
  // place, so they are still saved and come back when manual mode is chosen again.
  for (QRadioButton* rb : {RBAuto, RBManual})
    connect(rb, &QRadioButton::toggled, this, [this] {
      for (QWidget* w : {static_cast<QWidget*>(ComboSzeparator), static_cast<QWidget*>(ComboVonalkod),
                         static_cast<QWidget*>(ComboMennyiseg), static_cast<QWidget*>(ComboGyariszam)})
        w->setEnabled(RBManual->isChecked());
    });
}

// Prepares the dialog from the caller's fields. Importalva is cleared first, so cancelling reports
// that nothing was imported.
void TAdatgyujtoForm::ElsoMegjelenes() {
  Importalva = false;
  // The retail variant is split into a flag and the plain type "S". Later checks compare single
  // letters, so the long form must be gone before any of them runs.
  m_bolti = AdatgyujtoTipus == QLatin1String("S(BOLTI)");
  if (m_bolti)
    AdatgyujtoTipus = QStringLiteral("S");
  const bool leltar = AdatgyujtoTipus == QLatin1String("L");
  // Zeroing unread products is offered only for type "L" while the caller's working table is still
  // empty. AdatokBeemeleseTablazatba() tests the panel's visibility again, so a ticked but hidden
  // box has no effect.
  EgyebPanel->setVisible(leltar && RekordSzam(MainConnection, QStringLiteral("*"), HivoMunkaTabla(TempTablaNev),
                                              QString()) == 0);
  NullazasBox->setChecked(beallitas(QStringLiteral("Adatgyűjtő nullázás"), QStringLiteral("0")) == QLatin1String("1"));
  // A negative RaktarID means the document has no warehouse. Zero leaves the choice to the list,
  // and a positive value is a warehouse preset by the caller.
  const bool raktaros = RaktarID >= 0;
  RaktarLabel->setVisible(raktaros && TobbRaktarVan(true));
  // isVisible() is true only when the parent widgets are shown too, so this line depends on the
  // window being on screen already.
  RaktarCombo->setVisible(RaktarLabel->isVisible());
  RaktarCombo->setEnabled(RaktarValaszthato);
  BeallitasokBetoltese();
  PanelMegjelenit(false);
  Memo1->setFocus();
  UtasitasLabelFrissites();
  Elhelyezes();
  if (!raktaros)
    return;
  ImportRaktarLista(RaktarCombo, RaktarID);
  QString hiba;
  // Two cases count as missing permission: a non-empty permission list that leaves nothing to
  // choose from, or a preset warehouse that is not permitted while the user may not pick another.
  // A preset warehouse that is permitted but absent from the list is reported as deleted.
  if ((!EngedelyezettRaktarakLekerdezes().isEmpty() && RaktarCombo->count() == 0) ||
      (RaktarID > 0 && !RaktarEngedelyezett(RaktarID) && !RaktarValaszthato))
    hiba = QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!");
  else if (RaktarID > 0 && RaktarCombo->findData(RaktarID) < 0)
    hiba = QStringLiteral("A kiválasztott raktárat egy másik felhasználó törölte!");
  if (hiba.isEmpty())
    return;
  FigyelmeztetoUzenet(hiba, kFigyelmeztetes);
  // The rejection is posted to the event loop, so this method returns before the dialog closes.
  QTimer::singleShot(1, this, &QDialog::reject);
}

// Watches the text box for two things: focus changes, which alter the instructions, and Escape,
// which closes the dialog from inside the editor. Returning true for Escape stops the key from
// being handled a second time.
bool TAdatgyujtoForm::eventFilter(QObject* o, QEvent* e) {
  // The refresh is deferred so that hasFocus() is read once the focus change is complete.
  if (o == Memo1 && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut))
    QTimer::singleShot(0, this, &TAdatgyujtoForm::UtasitasLabelFrissites);
  if (o == Memo1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return TParbeszedKeret::eventFilter(o, e);
}

// Chooses between three states. Existing text wins over focus, so with text present the user is
// told to empty the box before reading again; with an empty box, focus decides whether the
// computer is shown as ready to receive.
void TAdatgyujtoForm::UtasitasLabelFrissites() {
  const QString szoveg = Memo1->toPlainText();
  StatuszLabel->setText(QStringLiteral("Beolvasott adatok (") + QString::number(szoveg.size()) +
                        QStringLiteral(" karakter):"));
  MemoClearBtn->setVisible(!szoveg.isEmpty());
  if (!szoveg.isEmpty()) {
    UtasitasLabel1->setText(QStringLiteral("Az adatgyűjtőből beolvasott adatok az alábbi mezőben láthatók!"));
    UtasitasLabel2->setText(QStringLiteral("(Ismételt beolvasás előtt ürítse ki a Beolvasott adatok mező tartalmát a "
                                           "piros X-re kattintva!)"));
  } else if (Memo1->hasFocus()) {
    UtasitasLabel1->setText(QStringLiteral("Indítsa el a mobil adatgyűjtő készüléken a feltöltés funkciót!"));
    UtasitasLabel2->setText(QStringLiteral("(Kérjük, hogy a feltöltés ideje alatt ne nyúljon a számítógéphez!)"));
  } else {
    UtasitasLabel1->setText(QStringLiteral("Figyelem! A számítógép még nem áll készen az adatok fogadására!"));
    UtasitasLabel2->setText(QStringLiteral("(A beolvasás előtt kattintson a Beolvasott adatok mezőbe!)"));
  }
}

// Switches page and adapts the title and the buttons. The OK button is shared by both pages, so
// its text, icon and shortcut have to follow the page.
void TAdatgyujtoForm::PanelMegjelenit(bool beallitasPanel) {
  Panelek->setCurrentIndex(beallitasPanel ? 1 : 0);
  FejFelirat->setText(beallitasPanel ? QStringLiteral("Mobil adatgyűjtő beállítása")
                                     : QStringLiteral("Beolvasás mobil adatgyűjtőből"));
  setWindowTitle(FejFelirat->text());
  RendbenBtn->setText(beallitasPanel ? QStringLiteral("&Rendben") : QStringLiteral("&Tovább"));
  RendbenBtn->setIcon(TKepTarForm::Ikon(beallitasPanel ? QStringLiteral("Rendben") : QStringLiteral("KovetkezoOldal")));
  RendbenBtn->setToolTip(beallitasPanel ? QStringLiteral("[ F10 ]") : QStringLiteral("[ Alt+T ]"));
  // Must come after setText(), which resets a button's shortcut from the mnemonic in its text and
  // would discard F10.
  RendbenBtn->setShortcut(beallitasPanel ? QKeySequence(Qt::Key_F10) : QKeySequence());
  FajlBtn->setVisible(!beallitasPanel);
  BeallBtn->setVisible(!beallitasPanel);
}

void TAdatgyujtoForm::BeallitasokBetoltese() {
  (beallitas(QStringLiteral("Adatgyűjtő automa beállítás"), QStringLiteral("1")) == QLatin1String("1") ? RBAuto : RBManual)
      ->setChecked(true);
  // An unknown stored text gives index -1, which is raised to 0, meaning no separator.
  ComboSzeparator->setCurrentIndex(
      qMax(0, kSzeparatorok.indexOf(beallitas(QStringLiteral("Adatgyűjtő szeparátor"), QStringLiteral("tabulátor")))));
  const std::pair<QComboBox*, const char*> oszlopok[] = {{ComboVonalkod, "Adatgyűjtő vonalkód oszlop"},
                                                         {ComboMennyiseg, "Adatgyűjtő mennyiség oszlop"},
                                                         {ComboGyariszam, "Adatgyűjtő gyáriszám oszlop"}};
  // A column that was never saved gives -1, which leaves the list without a selection. oszlopok()
  // treats that the same as "nincs ilyen".
  for (const auto& [combo, nev] : oszlopok)
    combo->setCurrentIndex(beallitas(QString::fromUtf8(nev), QStringLiteral("-1")).toInt());
}

// The separator is stored by its text and the columns by their index, matching how
// BeallitasokBetoltese() reads them.
void TAdatgyujtoForm::BeallitasokMentese() {
  RegistryIr(true, kBeallitasok, QStringLiteral("Adatgyűjtő automa beállítás"),
             RBAuto->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  RegistryIr(true, kBeallitasok, QStringLiteral("Adatgyűjtő szeparátor"), ComboSzeparator->currentText());
  const std::pair<QComboBox*, const char*> oszlopok[] = {{ComboVonalkod, "Adatgyűjtő vonalkód oszlop"},
                                                         {ComboMennyiseg, "Adatgyűjtő mennyiség oszlop"},
                                                         {ComboGyariszam, "Adatgyűjtő gyáriszám oszlop"}};
  for (const auto& [combo, nev] : oszlopok)
    RegistryIr(true, kBeallitasok, QString::fromUtf8(nev), QString::number(combo->currentIndex()));
}

void TAdatgyujtoForm::FajlBtnClick() {
  const QString fajl = Felulet().fajlMegnyitas(
      this, QStringLiteral("Fájl tallózása"), beallitas(QStringLiteral("Mobil adatgyűtő path"), QString()),
      QStringLiteral("Szöveges állományok (*.txt);;CSV fájlok (*.csv);;Összes fájl (*)"));
  // An empty name means the user cancelled. After a real choice the folder is remembered before
  // loading, so it is kept even if the file is then refused.
  if (fajl.isEmpty())
    return;
  RegistryIr(true, kBeallitasok, QStringLiteral("Mobil adatgyűtő path"), QFileInfo(fajl).absolutePath());
  FajlBetoltes(fajl);
}

// Loads a file into the text box within the size, line count and line length limits. On failure it
// shows a message and returns false, leaving the current contents of the box untouched.
bool TAdatgyujtoForm::FajlBetoltes(const QString& fajl) {
  QFile f(fajl);
  QString szoveg;
  if (!f.open(QIODevice::ReadOnly)) {
    FigyelmeztetoUzenet(QStringLiteral("A fájl beolvasása nem sikerült!"), kFigyelmeztetes);
    return false;
  }
  const QString forras = KulsoFajlForras(fajl);
  // The size is checked before anything is read, so an oversized file is not loaded into memory.
  // The read is also capped, at one byte over the limit, which keeps the buffer bounded even if
  // the file grows after the check.
  const TAdatgyujtoFajlHiba h = f.size() > AdatgyujtoKorlat::FajlBajtok
                                    ? TAdatgyujtoFajlHiba{TAdatgyujtoFajlHiba::Meret}
                                    : AdatgyujtoFajlSzoveg(f.read(AdatgyujtoKorlat::FajlBajtok + 1), szoveg);
  switch (h.fajta) {
    case TAdatgyujtoFajlHiba::Nincs:
      // Replacing the text fires textChanged, which refreshes the character count and the
      // instructions.
      Memo1->setPlainText(AdatgyujtoSorok(szoveg).join(QLatin1Char('\n')));
      return true;
    case TAdatgyujtoFajlHiba::Meret:
      FigyelmeztetoUzenet(KulsoMeretUzenet(forras, AdatgyujtoKorlat::FajlBajtok), kFigyelmeztetes);
      return false;
    case TAdatgyujtoFajlHiba::Sorok:
      FigyelmeztetoUzenet(KulsoDarabUzenet(forras, QStringLiteral("sort"), AdatgyujtoKorlat::Sorok), kFigyelmeztetes);
      return false;
    case TAdatgyujtoFajlHiba::SorHossz:
      FigyelmeztetoUzenet(KulsoSorHosszUzenet(forras, h.sor, AdatgyujtoKorlat::SorHossz), kFigyelmeztetes);
      return false;
  }
  return false;
}

void TAdatgyujtoForm::RendbenActExecute() {
  // While an override cursor is set the application is busy, so the press is ignored and cannot
  // start a second run inside the first.
  if (QApplication::overrideCursor())
    return;
  if (Panelek->currentIndex() == 1) {
    BeallitasokMentese();
    PanelMegjelenit(false);
    return;
  }
  // The dialog closes only after a successful import. On failure it stays open with the text
  // available for correction.
  if (FeldolgozasPro())
    accept();
}

// In automatic mode the layout is guessed from the first line alone and applied to all lines, so
// that line must be typical of the rest. In manual mode 0 stands for a missing column, and a list
// without a selection (-1) is raised to that.
TAdatgyujtoOszlopok TAdatgyujtoForm::oszlopok(const QStringList& sorok) const {
  if (RBAuto->isChecked())
    return AdatgyujtoFelismeres(sorok.value(0));
  TAdatgyujtoOszlopok o;
  o.Szeparator = AdatgyujtoSzeparator(ComboSzeparator->currentText());
  o.Vonalkod = qMax(0, ComboVonalkod->currentIndex());
  o.Mennyiseg = qMax(0, ComboMennyiseg->currentIndex());
  o.Gyariszam = qMax(0, ComboGyariszam->currentIndex());
  return o;
}

// Works in three passes: it splits every line, looks up all codes in one batch, then judges each
// line from the answers. This avoids a query per line. Empty text returns false without a message.
bool TAdatgyujtoForm::FeldolgozasPro() {
  QStringList sorok = AdatgyujtoSorok(Memo1->toPlainText());
  if (sorok.isEmpty())
    return false;
  int hibak = 0;
  QList<Olvasas> olvasasok;
  {
    // The enclosing block ends the wait cursor before a message box can appear.
    const HomokoraKurzor homokora;
    const TAdatgyujtoOszlopok o = oszlopok(sorok);
    QList<TAdatgyujtoSor> bontott;
    QStringList kodok;
    for (const QString& sor : sorok) {
      // A line that still carries an error mark from an earlier run is not parsed again. The "-"
      // makes it count as an error without getting a second mark, so the user has to remove the
      // mark before continuing.
      bontott << (HibasSorJelolt(sor) ? TAdatgyujtoSor{{}, {}, 0, QStringLiteral("-")}
                                      : AdatgyujtoSorBontas(sor, o, AdatgyujtoTipus, MennyisegTizedes));
      kodok << bontott.last().Vonalkod;
    }
    // With a barcode column, products are found by code. Without one the code list stays empty and
    // the serial numbers identify the products instead.
    const QHash<QString, TTermekTalalat> termekek =
        TermekekAzonositasa(AzonTermekkod, o.Vonalkod > 0 ? kodok : QStringList(),
                            {QStringLiteral("TERMEKKOD"), QStringLiteral("GYARISZAMOS")});
    QStringList gyariszamok;
    if (o.Vonalkod == 0)
      for (const TAdatgyujtoSor& s : bontott)
        if (s.Hiba.isEmpty())
          gyariszamok << s.Gyariszam;
    const QHash<QString, int> gyariszamTermekek = GyariszamokTermekei(gyariszamok);
    for (int i = 0; i < sorok.size(); ++i) {
      TAdatgyujtoSor& s = bontott[i];
      Olvasas olv{0, s.Mennyiseg, QString(), s.Gyariszam};
      if (s.Hiba.isEmpty() && o.Vonalkod > 0) {
        // The count decides: none is an unknown code and more than one is ambiguous. The fields
        // filled below are then meaningless, but a line with an error is not added to the
        // readings.
        const TTermekTalalat t = termekek.value(TermekKulcs(s.Vonalkod));
        if (t.Darab == 0)
          s.Hiba = QStringLiteral("ismeretlen vonalkód!");
        else if (t.Darab > 1)
          s.Hiba = QStringLiteral("több termékre mutató vonalkód!");
        olv.TermekID = t.Termek.value(QStringLiteral("ID")).toInt();
        // The code read may be a secondary one. It is kept, cut to 20 characters, only if its
        // normalised key differs from that of the main code; if the main code is "A1" and the line
        // holds "B2", the item line gets "B2".
        if (TermekKulcs(t.Termek.value(QStringLiteral("TERMEKKOD")).toString()) != TermekKulcs(s.Vonalkod))
          olv.AlternativKod = s.Vonalkod.left(20);
        // A serial number is dropped for products that are not tracked by serial number.
        if (t.Termek.value(QStringLiteral("GYARISZAMOS")).toString() != QLatin1String("T"))
          olv.Gyariszam.clear();
      } else if (s.Hiba.isEmpty()) {
        // A serial number missing from the table yields 0, which is treated as unknown.
        olv.TermekID = gyariszamTermekek.value(s.Gyariszam);
        if (olv.TermekID == 0)
          s.Hiba = QStringLiteral("ismeretlen gyári szám!");
      }
      if (s.Hiba.isEmpty()) {
        olvasasok << olv;
        continue;
      }
      ++hibak;
      if (s.Hiba != QLatin1String("-"))
        sorok[i] += HibasSorJel(s.Hiba);
    }
  }
  // One bad line blocks the whole import. The text is put back with the marks appended, so the
  // user corrects it in place and presses the button again.
  if (hibak > 0) {
    Memo1->setPlainText(sorok.join(QLatin1Char('\n')));
    Memo1->setFocus();
    FigyelmeztetoUzenet(QStringLiteral("A program a beolvasás során ") + QString::number(hibak) +
                            QStringLiteral(" hibás sort talált! A folytatás előtt javítsa a hibásnak jelölt ") +
                            (hibak == 1 ? QStringLiteral("sort") : QStringLiteral("sorokat")) + QLatin1Char('!'),
                        kFigyelmeztetes);
    return false;
  }
  return AdatokBeemeleseTablazatba(olvasasok);
}

namespace {

// The lead price of a product by the document kind's rule, in the
// document's currency and unit-price decimals.
struct TArKornyezet {
  QString tipus;
  bool brutto = false;
  QDate datum;
  quint8 tizedes = 2;
  QString modszer;  // cost method of transfers and production
  bool beszarFelajanlas = true;
};

// The lead prices of the products by the cost rule, all read at once; a
// product missing from the answer has 0.
QHash<int, double> bekerulesiArak(const TArKornyezet& k, const QList<int>& termekIdk,
                                  const QHash<int, QVariantMap>& termekek) {
  const bool netto = !k.brutto;
  QHash<int, double> arak;
  // Type "+" uses the last purchase price whatever the method says, and gives no price if the
  // suggestion is switched off. Other types come here only when UTBESZAR is their method.
  if (k.tipus == QLatin1String("+") || k.modszer == QLatin1String("UTBESZAR")) {
    if (k.tipus == QLatin1String("+") && !k.beszarFelajanlas)
      return arak;
    const QHash<int, TBeszerzesiAr> beszerzesiArak = UtolsoBeszerzesiArak(termekIdk, k.datum);
    for (auto it = beszerzesiArak.cbegin(); it != beszerzesiArak.cend(); ++it)
      arak.insert(it.key(), k.brutto ? it->Brutto : it->Netto);
    return arak;
  }
  // CIKKAR needs no query, because the product rows already hold the list price.
  if (k.modszer == QLatin1String("CIKKAR")) {
    for (auto it = termekek.cbegin(); it != termekek.cend(); ++it)
      arak.insert(it.key(), it->value(k.brutto ? QStringLiteral("BRUTTOAR") : QStringLiteral("NETTOAR")).toDouble());
    return arak;
  }
  if (k.modszer == QLatin1String("MERLEGELT"))
    return SulyozottAtlagarak(termekIdk, k.brutto ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO"), k.datum);
  if (k.modszer == QLatin1String("CSUSZTATOTT"))
    return CsusztatottAtlagarak(termekIdk, netto, k.datum);
  if (k.modszer == QLatin1String("FIFO"))
    return FIFOArak(termekIdk, netto, k.datum);
  // An unrecognised method gives an empty table, so the lead price becomes 0.
  return arak;
}

}  // namespace

// Builds the item rows and writes them in one go. It collects the settings, reads products and
// prices in bulk, makes the rows in memory, and touches the caller's working table only if every
// row could be priced. Type "L" yields one row per product with the stock difference, without
// prices; other types yield one priced row per reading.
bool TAdatgyujtoForm::AdatokBeemeleseTablazatba(const QList<Olvasas>& olvasasok) {
  const QString t = AdatgyujtoTipus;
  const bool leltar = t == QLatin1String("L");
  const bool arazott = !leltar;
  // For types M, O, A and D the header type, stock change, weight, volume and serial number are
  // left out of the rows.
  const bool keszletOszlopok = !egyike(t, "MOAD");
  bool rendben = false;
  int sorokSzama = 0;
  // Null means no line was too large; otherwise it holds the name of the product that stopped the
  // import.
  QString tulNagy;
  {
    const HomokoraKurzor homokora;
    Lekerdezes q(MainConnection);
    // Read only for "Z" and non-retail "S". For other types it stays empty, so the searches for
    // SÚLY and TÉRFOGAT fail and both values become 0. Upper case makes those searches independent
    // of how the setting is written.
    const QString suly = (t == QLatin1String("Z") || (t == QLatin1String("S") && !m_bolti))
                             ? BeallitasOlvas(q, QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper()
                             : QString();
    int kategoria = 1;
    int szintDevizaId = 1;
    double partnerKedvezmeny = 0;
    if (PartnerID > 0) {
      // Limited to 1-4 because the product has four price levels; a returned 6 becomes 4. Level 1
      // keeps currency id 1, while the others have their own currency setting.
      kategoria = qBound(1, UgyfelArkategoria(PartnerID), 4);
      if (kategoria > 1)
        szintDevizaId = BeallitasOlvas(q, QString::number(kategoria) + QStringLiteral(".egységár devizaid"),
                                       QStringLiteral("1"))
                            .toInt();
      partnerKedvezmeny = UgyfelKedvezmeny(PartnerID);
    }
    quint8 szintTizedes = 0;
    QString szintDeviza;
    DevizaEgysegarTizedesEsNev(szintDevizaId, szintTizedes, szintDeviza, true);
    int euKulcs = 0;
    if (!m_bolti && PartnerID > 0 &&
        BeallitasOlvas(q, QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) == QLatin1String("1")) {
      QString kiallito, ugyfel;
      BizonylatEUAdoszamok(TempTablaNev, kiallito, ugyfel);
      // Different two-letter prefixes on the two tax numbers mean a sale between countries: "HU"
      // against "DE" selects the special VAT id, "HU" against "HU" leaves it 0. Numbers shorter
      // than three characters don't qualify.
      if (kiallito.size() >= 3 && ugyfel.size() >= 3 && kiallito.left(2) != ugyfel.left(2))
        euKulcs = EUAAfakulcsAzonosito();
    }
    // When the EU VAT id applies, prices are taken as net even if the document is kept in gross.
    TArKornyezet ar{t, BruttoAr && euKulcs == 0, BizonylatDatum, TizedesEar, QString(), true};
    if (t == QLatin1String("W"))
      ar.modszer = BeallitasOlvas(q, QStringLiteral("Ár felajánlása átadásnál"), QStringLiteral("UTBESZAR"));
    else if (egyike(t, "GY"))
      ar.modszer = BeallitasOlvas(q, QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("UTBESZAR"));
    ar.beszarFelajanlas =
        BeallitasOlvas(q, QStringLiteral("Bevétnél utolsó beszár felajánlása"), QStringLiteral("1")) == QLatin1String("1");

    // Counted quantities per product, in reading order.
    QList<int> sorrend;
    QHash<int, double> szamolt;
    QStringList idk;
    for (const Olvasas& o : olvasasok) {
      // The quantities are summed but each id is listed once: readings of 2 and 3 for product 7
      // give 5 for a single 7. The sums serve the stock comparison, while priced documents keep
      // the separate readings.
      if (!szamolt.contains(o.TermekID)) {
        sorrend << o.TermekID;
        idk << QString::number(o.TermekID);
      }
      szamolt[o.TermekID] += o.Mennyiseg;
    }
    const QString idTomb = QLatin1Char('{') + idk.join(QLatin1Char(',')) + QLatin1Char('}');
    QHash<int, QVariantMap> termekek;
    QList<int> leltarSorrend;
    const bool nullazas = leltar && EgyebPanel->isVisible() && NullazasBox->isChecked();
    // Reads the products that were read and, when zeroing is on, also every undeleted
    // stock-managed product. GEPIKESZLET adds up the stock changes to the end of the document's
    // day; an invalid date is sent as null and removes the limit.
    q.Open(QStringLiteral("select t.ID,t.MEGNEVEZES,t.TERMEKKOD,t.CIKKSZAM,t.VTSZ,t.MEE,t.AFAKOD,t.MEGJEGYZESSZLA,t.SULY,"
                          "t.TERFOGAT,t.NINCSKEDVEZMENY,t.NETTOAR,t.NETTOAR2,t.NETTOAR3,t.NETTOAR4,t.BRUTTOAR,t.BRUTTOAR2,"
                          "t.BRUTTOAR3,t.BRUTTOAR4,t.CSOPORT1,t.CSOPORT2,t.CSOPORT3,t.KESZLETKEZELES,a.KULCS,"
                          "(select coalesce(round(sum(bt.keszletvaltozas)::numeric,?),0) from biztetel bt where "
                          "bt.termekid=t.id and bt.raktarid=? and (?::timestamp is null or bt.datum<=?::timestamp)) "
                          "as GEPIKESZLET from termek t left join afakulcs a on a.id=t.afakod where t.ID = any(?::int[]) "
                          "or (? and t.torolt is null and t.keszletkezeles='T') order by t.MEGNEVEZES, t.ID"),
           {MennyisegTizedes, RaktarID,
            BizonylatDatum.isValid() ? QVariant(BizonylatDatum.endOfDay()) : QVariant(QMetaType(QMetaType::QDateTime)),
            BizonylatDatum.isValid() ? QVariant(BizonylatDatum.endOfDay()) : QVariant(QMetaType(QMetaType::QDateTime)),
            idTomb, nullazas});
    for (; !q.Eof(); q.Next()) {
      const QSqlRecord r = q.Rekord();
      QVariantMap m;
      // PostgreSQL returns unquoted column names in lower case, so the keys are raised to match
      // the upper-case lookups below.
      for (int i = 0; i < r.count(); ++i)
        m.insert(r.fieldName(i).toUpper(), r.value(i));
      termekek.insert(m.value(QStringLiteral("ID")).toInt(), m);
      // Products without stock management are left out here, so they cannot produce a stock
      // difference.
      if (m.value(QStringLiteral("KESZLETKEZELES")).toString() == QLatin1String("T"))
        leltarSorrend << m.value(QStringLiteral("ID")).toInt();
    }
    const QHash<int, double> koltsegArak =
        egyike(t, "+WGY") ? bekerulesiArak(ar, sorrend, termekek) : QHash<int, double>();
    // A supplier order's lines: the supplier's latest order line of each
    // product in the document's currency, with its VAT key.
    QHash<int, std::tuple<double, int, double>> rendelesArak;
    if (t == QLatin1String("O") && PartnerID > 0)
      for (q.Open(UtolsoSzallitoiMegrendelesSorokSQL(QStringLiteral("= any(?::int[])")), {PartnerID, DevizaNev, idTomb});
           !q.Eof(); q.Next())
        rendelesArak.insert(q.AsInteger(QStringLiteral("termekid")),
                            {q.AsFloat(ar.brutto ? QStringLiteral("origegysegarbrutto") : QStringLiteral("origegysegarnetto")),
                             q.AsInteger(QStringLiteral("afakod")), q.AsFloat(QStringLiteral("kulcs"))});
    QHash<int, QVariantMap> egyediArak;
    // Partner-specific prices are read only for the types whose lead price isn't taken from costs
    // or earlier orders.
    if (arazott && PartnerID > 0 && !egyike(t, "+WGYO"))
      for (q.Open(QStringLiteral("select termekid, eladasiar, artipus, devizanem from ugyfel_egyediarak where "
                                 "ugyfelid=? and termekid = any(?::int[])"),
                  {PartnerID, idTomb});
           !q.Eof(); q.Next())
        egyediArak.insert(q.AsInteger(QStringLiteral("termekid")),
                          {{QStringLiteral("AR"), q.AsFloat(QStringLiteral("eladasiar"))},
                           {QStringLiteral("B"), q.AsString(QStringLiteral("artipus")) == QLatin1String("B")},
                           {QStringLiteral("D"), q.AsString(QStringLiteral("devizanem"))}});
    q.Close();
    // Converts a price to the document's currency. The same currency is only rounded; a forint
    // price is divided by the rate for a foreign document, so 4000 HUF at 400 becomes 10. Other
    // pairs, or a rate that is not positive, give 0 rather than a wrong amount.
    const auto valutasitas = [this](double p, const QString& deviza) {
      if (deviza.compare(DevizaNev, Qt::CaseInsensitive) == 0)
        return KerekitesTizedesre(p, TizedesEar);
      if (forint(DevizaNev) || !forint(deviza) || Arfolyam <= 0)
        return 0.0;
      return KerekitesTizedesre(p / Arfolyam, TizedesEar);
    };
    // The partner's discount per product group triple, looked up once.
    QHash<QString, double> csoportKedvezmenyek;
    const auto csoportKedvezmeny = [&](const QVariantMap& p) {
      const int c1 = p.value(QStringLiteral("CSOPORT1")).toInt(), c2 = p.value(QStringLiteral("CSOPORT2")).toInt(),
                c3 = p.value(QStringLiteral("CSOPORT3")).toInt();
      // The commas keep triples apart that would otherwise join to the same digits, such as 1,12,3
      // and 11,2,3.
      const QString kulcs = QStringLiteral("%1,%2,%3").arg(c1).arg(c2).arg(c3);
      if (!csoportKedvezmenyek.contains(kulcs))
        csoportKedvezmenyek.insert(kulcs, CsoportKedvezmeny(PartnerID, c1, c2, c3, partnerKedvezmeny));
      return csoportKedvezmenyek.value(kulcs);
    };
    const int raktar = RaktarCombo->currentData().toInt();
    QList<QVariantMap> sorok;
    // Fills the columns common to both kinds of row. For type "L" this is the whole row, and the
    // quantity passed in is the difference.
    const auto alap = [&](const QVariantMap& p, double mennyiseg, const QString& termekkod) {
      QVariantMap s;
      if (keszletOszlopok) {
        s[QStringLiteral("FEJTIPUS")] = t;
        s[QStringLiteral("KESZLETVALTOZAS")] = 0;
      }
      s[QStringLiteral("FEJID")] = 0;
      // A preset warehouse that may not be changed wins over the list; in the other cases the
      // selected entry is used. Documents without a warehouse get no such column.
      if (RaktarID >= 0)
        s[QStringLiteral("RAKTARID")] = RaktarID > 0 && !RaktarValaszthato ? RaktarID : raktar;
      s[QStringLiteral("TERMEKID")] = p.value(QStringLiteral("ID"));
      s[QStringLiteral("TERMEKNEV")] = p.value(QStringLiteral("MEGNEVEZES")).toString();
      s[QStringLiteral("TERMEKKOD")] = termekkod;
      s[QStringLiteral("CIKKSZAM")] = p.value(QStringLiteral("CIKKSZAM"));
      s[QStringLiteral("MEE")] = p.value(QStringLiteral("MEE")).toString();
      s[QStringLiteral("MENNYISEG")] = mennyiseg;
      s[QStringLiteral("AFAKOD")] = euKulcs > 0 ? euKulcs : p.value(QStringLiteral("AFAKOD")).toInt();
      return s;
    };
    if (leltar) {
      for (int id : leltarSorrend) {
        const QVariantMap& p = termekek[id];
        // Counted minus recorded: 8 counted against 10 gives -2, and equal amounts give no row. A
        // product that was not read counts as 0, so with zeroing on a stock of 5 gives -5.
        // Rounding keeps floating-point residue from creating rows.
        const double kulonbseg =
            KerekitesTizedesre(szamolt.value(id) - p.value(QStringLiteral("GEPIKESZLET")).toDouble(), MennyisegTizedes);
        if (kulonbseg != 0)
          sorok << alap(p, kulonbseg, p.value(QStringLiteral("TERMEKKOD")).toString());
      }
    }
    for (const Olvasas& o : leltar ? QList<Olvasas>() : olvasasok) {
      // A product can disappear between identification and this query; its reading is then
      // skipped.
      if (!termekek.contains(o.TermekID))
        continue;
      const QVariantMap& p = termekek[o.TermekID];
      // Types "+" and "W" accept only stock-managed products, and readings of others are passed
      // over without a message.
      if (egyike(t, "+W") && p.value(QStringLiteral("KESZLETKEZELES")).toString() != QLatin1String("T"))
        continue;
      QVariantMap s = alap(p, o.Mennyiseg,
                           o.AlternativKod.isEmpty() ? p.value(QStringLiteral("TERMEKKOD")).toString() : o.AlternativKod);
      if (keszletOszlopok) {
        s[QStringLiteral("SULY")] = suly.contains(QStringLiteral("SÚLY")) ? p.value(QStringLiteral("SULY")).toDouble() : 0;
        s[QStringLiteral("TERFOGAT")] =
            suly.contains(QStringLiteral("TÉRFOGAT")) ? p.value(QStringLiteral("TERFOGAT")).toDouble() : 0;
        if (!o.Gyariszam.isEmpty())
          s[QStringLiteral("GYARISZAM")] = o.Gyariszam;
      }
      double kulcs = euKulcs > 0 ? 0 : p.value(QStringLiteral("KULCS")).toDouble();
      bool brutto = ar.brutto;
      double kedvezmeny = 0;
      int arkategoria = 1;
      double lead = 0;
      if (egyike(t, "+WGY")) {
        lead = KerekitesTizedesre(koltsegArak.value(o.TermekID), TizedesEar);
      } else if (t == QLatin1String("O")) {
        // A product without an earlier order line gives zeros here, so its price is 0 and it keeps
        // its own VAT code and rate.
        const auto [rendelesAr, afaKod, afaKulcs] = rendelesArak.value(o.TermekID);
        lead = rendelesAr;
        if (afaKod > 0) {
          s[QStringLiteral("AFAKOD")] = afaKod;
          kulcs = afaKulcs;
        }
      } else if (egyediArak.contains(o.TermekID)) {
        const QVariantMap& e = egyediArak[o.TermekID];
        lead = valutasitas(e.value(QStringLiteral("AR")).toDouble(), e.value(QStringLiteral("D")).toString());
        // The stored price says itself whether it is gross or net, which overrides the document's
        // setting for this line. No group discount is added to such a price, and category 255
        // marks it.
        brutto = e.value(QStringLiteral("B")).toBool();
        arkategoria = 255;
      } else {
        arkategoria = kategoria;
        // Level 1 columns have no number in their name: level 1 net reads NETTOAR and level 3 net
        // reads NETTOAR3.
        const QString szint = QString(kategoria > 1 ? QString::number(kategoria) : QString());
        lead = valutasitas(p.value((brutto ? QStringLiteral("BRUTTOAR") : QStringLiteral("NETTOAR")) + szint).toDouble(),
                           szintDeviza);
        // The group discount needs a partner and is withheld from products flagged as not
        // discountable.
        if (PartnerID > 0 && p.value(QStringLiteral("NINCSKEDVEZMENY")).toString() != QLatin1String("T"))
          kedvezmeny = csoportKedvezmeny(p);
      }
      s[QStringLiteral("ARKATEGID")] = arkategoria;
      s[QStringLiteral("KEDVEZMENY")] = kedvezmeny;
      s[QStringLiteral("VTSZ")] = p.value(QStringLiteral("VTSZ"));
      const QString megjegyzes = p.value(QStringLiteral("MEGJEGYZESSZLA")).toString();
      if (!megjegyzes.trimmed().isEmpty())
        s[QStringLiteral("MEGJEGYZES")] = megjegyzes;
      const TTetelArak arak =
          TetelArszamitas(lead, brutto, o.Mennyiseg, kulcs, kedvezmeny, TizedesEar, TizedesResz, !m_bolti);
      // A single line whose amounts are out of range ends the loop, and the name stored here stops
      // the whole import below.
      if (!TetelArakRendben(arak)) {
        tulNagy = p.value(QStringLiteral("MEGNEVEZES")).toString();
        break;
      }
      TetelArakIrasa(arak, true, s);
      sorok << s;
    }
    sorokSzama = int(sorok.size());
    // The name test comes first, so an oversized line prevents any database write. A false result
    // from the write itself leads to the general error message.
    rendben = tulNagy.isNull() && EgysegkentFut(MainConnection, [&](Lekerdezes& iras) {
      // A table left over under this name would make the create statement fail.
      TempTablaTorles(MainConnection, kMunkaTabla);
      // The copy takes the columns of the caller's table with their defaults and identity, so rows
      // may leave out columns and still get values.
      iras.ExecSQL(QStringLiteral("create temp table ") + kMunkaTabla + QStringLiteral(" (like ") +
                   HivoMunkaTabla(TempTablaNev) + QStringLiteral(" including defaults including identity)"));
      MunkaSorokBeszurasa(iras, kMunkaTabla, sorok);
      SorokBeirasa(iras, kMunkaTabla, *this);
      iras.ExecSQL(QStringLiteral("drop table ") + kMunkaTabla);
    });
  }
  if (!tulNagy.isNull()) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) „") + tulNagy +
                            QStringLiteral("” termék sorának összege túl nagy, a sorok nem emelhetők be!"),
                        kFigyelmeztetes);
    return false;
  }
  if (!rendben) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!"),
                        kFigyelmeztetes);
    return false;
  }
  // Set even when there were no rows to write: a stock count that matches the records is a
  // success, and the user is told so.
  Importalva = true;
  if (leltar && sorokSzama == 0)
    TajekoztatoUzenet(QStringLiteral("A leltározott mennyiségek megegyeznek a gépi készlettel, így nincs szükség "
                                     "leltárkorrekcióra!"),
                      QStringLiteral("Információ"));
  return true;
}

// Registers the dialog as the handler behind the Adatgyujto hook, so callers can open it without
// knowing the class. It has to run before the hook is first used.
void AdatgyujtoTelepitese() {
  SorImportAblakok().Adatgyujto = [](QWidget* szulo, TSorImportHivas& h) {
    TAdatgyujtoForm w(szulo);
    // The dialog works on its own copy of the call data. Only Importalva is copied back, so
    // changes such as shortening "S(BOLTI)" to "S" don't reach the caller.
    static_cast<TSorImportHivas&>(w) = h;
    ModalMutat(&w);
    h.Importalva = w.Importalva;
  };
}
