/*
 * Runs the product editor: it creates a product, copies one or changes an existing one. FormShow
 * reads settings and rights first, since they decide which fields and working tables
 * TermekAdatokbetoltese then fills. User changes reach modositas, which sets Modositott unless a
 * load is running. Adatmentes checks the rights and the input, then iras writes the product row
 * and what belongs to it in one transaction. TermekID stays 0 for a new product even after its
 * save; MentettID then carries the new id to the later steps. Closing goes through done, which
 * drops the working tables.
 */
#include "masterdata/termekszerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/betetdij.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/nyilvantartaskeret.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "masterdata/adatlapmentes.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekegyediarak.h"
#include "masterdata/termekelotoltes.h"
#include "masterdata/termekfoto.h"
#include "masterdata/termekosszetevok.h"
#include "masterdata/termekpolchely.h"
#include "masterdata/termektermekdij.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/kepernyo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"

namespace {

// Stock management switched on where stock is below zero and the rule
// forbids it: refused inside the save's unit, shown after it.
struct TKeszletkezelesTiltva {};

// Kept in one place because the refusal can come twice: from the early check in Ellenorzesok and
// from the exception raised inside the transaction.
QString keszletkezelesTiltasUzenet() {
  return QStringLiteral("A készletkezelés ennél a terméknél nem kapcsolható be, mert a mínuszos raktárkészlet nincs "
                        "engedélyezve!");
}

// One fixed table name, shared with the shelf place window through its PolchelyTabla field.
// polchelyBetoltes therefore drops the old table before creating a new one.
const QString kPolchelyTabla = QStringLiteral("temptermekpolchely");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kGaranciaFormatum = QStringLiteral("Garancia displayformat");
const QString kHamarosan = QStringLiteral("Hamarosan");
const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kTermeknyilv = QStringLiteral("TermeknyilvForm");
// Extra data on the combo items besides their id. The rate is set only where the query has a kulcs
// column; the default mark is set on every item but the empty first one.
constexpr int kKulcsSzerep = Qt::UserRole + 1;
constexpr int kAlapSzerep = Qt::UserRole + 2;

// Flag columns hold "T" for yes and an empty text for no; rekordBetoltes tests for exactly "T".
QString igen(bool b) { return b ? QStringLiteral("T") : QString(); }

// Turns any empty text into a variant of a null QString, so empty and null texts are handed to the
// save in the same form.
QVariant szoveg(const QString& s) { return s.isEmpty() ? QVariant(QString()) : QVariant(s); }

bool jog(const char* kod) {
  return JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(kod), Foablak().CegID, Foablak().FelhasznaloID, true);
}

QLabel* cimke(QWidget* szulo, const QString& szoveg, QWidget* mezo = nullptr) {
  auto* c = new QLabel(szoveg, szulo);
  // The buddy is what gives an "&" in the label its effect: Alt and the letter move the focus to
  // that field.
  if (mezo)
    c->setBuddy(mezo);
  return c;
}

template <class W>
W* nevesitett(W* w, const char* nev) {
  w->setObjectName(QString::fromLatin1(nev));
  return w;
}

// A text field wide enough for its length (at most 30 characters shown).
QLineEdit* szovegMezo(QWidget* szulo, const char* nev, int hossz) {
  auto* e = nevesitett(new QLineEdit(szulo), nev);
  e->setMaxLength(hossz);
  // Two thirds of a "W" are counted per character. Length 5 gives 6 * 2 / 3 = 4 "W" widths, length
  // 100 is capped at 30 and gives 20. Multiplying before dividing keeps the integer rounding below
  // a pixel.
  e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('W')) * std::min(hossz + 1, 30) * 2 / 3);
  return e;
}

// The letter that starts the stored warranty text. Everything other than month and year becomes
// "N"; setGaranciaEgyseg admits only three units, so that means days.
QString egysegBetu(const QString& egyseg) {
  if (egyseg == QStringLiteral("hónap"))
    return QStringLiteral("H");
  return egyseg == QStringLiteral("év") ? QStringLiteral("E") : QStringLiteral("N");
}

// The allowed warehouse when the user's list holds exactly one.
int egyetlenRaktar() {
  // "5" gives 5. "3,7" gives 0, and so does an empty list, which stands for a user without
  // restriction.
  const QString r = EngedelyezettRaktarakLekerdezes();
  return !r.isEmpty() && !r.contains(QLatin1Char(',')) ? r.trimmed().toInt() : 0;
}

}  // namespace

TTermekElotoltesForrasok& TermekElotoltesForrasok() {
  // Created on the first call and shared from then on; callers get a reference, so the callbacks
  // they install are the ones ujTermekAlapadatai finds.
  static TTermekElotoltesForrasok f;
  return f;
}

TTermekszerkForm::TTermekszerkForm(QWidget* parent) : TAdatlapForm(parent) {
  setObjectName(QStringLiteral("TermekszerkForm"));
  setWindowTitle(QStringLiteral("Új termék rögzítése"));
  felepites();
}

TTermekszerkForm::~TTermekszerkForm() = default;

// Builds the window once, without data. The tab order matters: the shortcuts and hiba address the
// general page as 0 and the notes page as 1.
void TTermekszerkForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  fo->addLayout(fej);
  FejFelirat = FejFeliratKeszites(this, fej, windowTitle());
  RejtettLabel = nevesitett(new QLabel(QStringLiteral("(INAKTÍV (REJTETT) TÉTEL!) "), this), "RejtettLabel");
  RejtettLabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  RejtettLabel->hide();
  SorszamLabel = nevesitett(new QLabel(this), "SorszamLabel");
  fej->addWidget(RejtettLabel);
  fej->addStretch(1);
  fej->addWidget(SorszamLabel);

  PageControl1 = nevesitett(new QTabWidget(this), "PageControl1");
  // kezdoMeret finds the scroll area by this object name.
  auto* gorgeto = nevesitett(new QScrollArea(PageControl1), "AltalanosGorgeto");
  gorgeto->setWidgetResizable(true);
  gorgeto->setFrameShape(QFrame::NoFrame);
  gorgeto->setWidget(altalanosLap());
  PageControl1->addTab(gorgeto, QStringLiteral("Általános adatok [ Alt+A ]"));
  auto* megjegyzesLap = new QWidget(PageControl1);
  auto* ml = new QVBoxLayout(megjegyzesLap);
  DBMegjegyzes = nevesitett(new QPlainTextEdit(megjegyzesLap), "DBMegjegyzes");
  DBMegjegyzesSzla = nevesitett(new QPlainTextEdit(megjegyzesLap), "DBMegjegyzesSzla");
  ml->addWidget(cimke(megjegyzesLap, QStringLiteral("Tetszőleges megjegyzés a &számlán (és egyéb bizonylatokon):"),
                      DBMegjegyzesSzla));
  ml->addWidget(DBMegjegyzesSzla, 1);
  ml->addWidget(cimke(megjegyzesLap, QStringLiteral("Egyéb általános megjegy&zés:"), DBMegjegyzes));
  ml->addWidget(DBMegjegyzes, 1);
  PageControl1->addTab(megjegyzesLap, QStringLiteral("Megjegyzések [ Alt+G ]"));
  OsszetevokLap = new TTermekOsszetevokLap(PageControl1);
  // The pages know nothing of this window: they report a change through Modositas and ask to be
  // brought to the front through Megmutatas.
  OsszetevokLap->Modositas = [this] { modositas(); };
  OsszetevokLap->Megmutatas = [this] { PageControl1->setCurrentWidget(OsszetevokLap); };
  OsszetevokLap->TermekNev = [this] { return DBEditMegnevezes->text(); };
  PageControl1->addTab(OsszetevokLap, QStringLiteral("Összetevők [ Alt+V ]"));
  // Hidden until CBOsszetevokbolClick shows it for a product made of components.
  PageControl1->setTabVisible(PageControl1->indexOf(OsszetevokLap), false);
  TermekdijLap = new TTermekTermekdijLap(PageControl1);
  TermekdijLap->Modositas = [this] { modositas(); };
  TermekdijLap->Megmutatas = [this] { PageControl1->setCurrentWidget(TermekdijLap); };
  PageControl1->addTab(TermekdijLap, QStringLiteral("Környezetvédelmi termékdíj [ Alt+T ]"));
  // The visibility of this tab is also the state itself: termekdijLathato reads it back for
  // loading, checking and saving. FormShow sets it.
  PageControl1->setTabVisible(PageControl1->indexOf(TermekdijLap), false);
  fo->addWidget(PageControl1, 1);
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_A), this, [this] { PageControl1->setCurrentIndex(0); });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_G), this, [this] { PageControl1->setCurrentIndex(1); });
  // The shortcut stays active while the tab is hidden, so it has to ask first.
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_T), this, [this] {
    if (termekdijLathato())
      PageControl1->setCurrentWidget(TermekdijLap);
  });
  new QShortcut(QKeySequence(Qt::ALT | Qt::Key_V), this, [this] {
    if (CBOsszetevokbol->isChecked())
      PageControl1->setCurrentWidget(OsszetevokLap);
  });

  QHBoxLayout* gombok = MentesMegseSor(this, fo, RendbenBtn, MegseBtn);
  ElozoBtn = KepesGomb(this, QStringLiteral("ElozoBtn"), QStringLiteral("&Előző"), QStringLiteral("ElozoOldal"));
  KovetkezoBtn =
      KepesGomb(this, QStringLiteral("KovetkezoBtn"), QStringLiteral("&Következő"), QStringLiteral("KovetkezoOldal"));
  EgyediArBtn = nevesitett(new QPushButton(QStringLiteral("Egyedi á&rak"), this), "EgyediArBtn");
  IdegenNyelvBtn = nevesitett(new QPushButton(QStringLiteral("&Idegen nyelven"), this), "IdegenNyelvBtn");
  connect(IdegenNyelvBtn, &QPushButton::clicked, this, &TTermekszerkForm::NyelvBtnClick);
  connect(EgyediArBtn, &QPushButton::clicked, this, &TTermekszerkForm::EgyediArBtnClick);
  // Counting up from 0 puts the four buttons in loop order before those that MentesMegseSor has
  // already placed in the row.
  int hely = 0;
  for (QPushButton* b : {ElozoBtn, KovetkezoBtn, EgyediArBtn, IdegenNyelvBtn}) {
    // Without this Qt could make one of these the default button, and Enter would click it.
    b->setAutoDefault(false);
    gombok->insertWidget(hely++, b);
  }
  connect(RendbenBtn, &QPushButton::clicked, this, &TTermekszerkForm::RendbenActionExecute);
  connect(ElozoBtn, &QPushButton::clicked, this, &TTermekszerkForm::ElozoBtnClick);
  connect(KovetkezoBtn, &QPushButton::clicked, this, &TTermekszerkForm::KovetkezoBtnClick);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActionExecute(); });
  SugoBillentyu(this, QStringLiteral("termek_rogzites.htm"));
}

// Created without a parent; the scroll area takes ownership when felepites passes the page to
// setWidget.
QWidget* TTermekszerkForm::altalanosLap() {
  auto* lap = new QWidget;
  auto* l = new QHBoxLayout(lap);
  auto* bal = new QVBoxLayout;
  bal->addWidget(azonositoBlokk());
  bal->addWidget(arBlokk());
  bal->addWidget(csoportBlokk());
  bal->addStretch(1);
  auto* jobb = new QVBoxLayout;
  jobb->addWidget(jellemzoBlokk());
  jobb->addWidget(keszletBlokk());
  KepDoboz = new TTermekFotoKeret(lap);
  KepDoboz->Modositas = [this] { modositas(); };
  jobb->addWidget(KepDoboz, 0, Qt::AlignRight);
  // Both picture shortcuts belong to the window, not to the picture box, so they work wherever the
  // focus is.
  new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this, [this] { KepDoboz->KepMegadasaActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { KepDoboz->KepMegnyitActExecute(); });
  jobb->addStretch(1);
  l->addLayout(bal, 1);
  l->addLayout(jobb, 1);
  return lap;
}

QWidget* TTermekszerkForm::azonositoBlokk() {
  auto* w = new QWidget;
  auto* f = new QGridLayout(w);
  f->setContentsMargins(0, 0, 0, 0);
  DBEditMegnevezes = szovegMezo(w, "DBEditMegnevezes", 100);
  DBTermekkod = szovegMezo(w, "DBTermekkod", 20);
  DBTermekkod->setToolTip(QStringLiteral("Itt megadhat bármilyen egyedi azonosítót (pl. vonalkód)!"));
  DBCikkszam = szovegMezo(w, "DBCikkszam", 20);
  DBVtsz = szovegMezo(w, "DBVtsz", 15);
  DBVtsz->setToolTip(QStringLiteral("A Vtsz/Szj/Teszor számok feltüntetése a számlán NEM kötelező!"));
  DBMee = szovegMezo(w, "DBMee", 5);
  VonalkodBtn = KepesEszkozGomb(w, QStringLiteral("VonalkodBtn"), QStringLiteral("Uj"),
                                QStringLiteral("Vonalkód generálása"));
  VonalkodBtn->setText(QStringLiteral("|||"));
  VonalkodBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
  AlternativTermekkodBtn = KepesEszkozGomb(w, QStringLiteral("AlternativTermekkodBtn"), QStringLiteral("Modosit"));
  AlternativCikkszamBtn = KepesEszkozGomb(w, QStringLiteral("AlternativCikkszamBtn"), QStringLiteral("Modosit"));
  f->addWidget(cimke(w, QStringLiteral("Megneve&zés:"), DBEditMegnevezes), 0, 0);
  f->addWidget(DBEditMegnevezes, 0, 1, 1, 4);
  f->addWidget(cimke(w, QStringLiteral("Termékkó&d:"), DBTermekkod), 1, 0);
  f->addWidget(DBTermekkod, 1, 1, 1, 2);
  f->addWidget(VonalkodBtn, 1, 3);
  f->addWidget(AlternativTermekkodBtn, 1, 4);
  f->addWidget(cimke(w, QStringLiteral("&Cikkszám:"), DBCikkszam), 2, 0);
  f->addWidget(DBCikkszam, 2, 1, 1, 2);
  f->addWidget(AlternativCikkszamBtn, 2, 4);
  f->addWidget(cimke(w, QStringLiteral("Vtsz/Szj/Teszor:"), DBVtsz), 3, 0);
  f->addWidget(DBVtsz, 3, 1, 1, 2);
  f->addWidget(cimke(w, QStringLiteral("Mennyiségi egység:"), DBMee), 4, 0);
  f->addWidget(DBMee, 4, 1);
  f->setColumnStretch(2, 1);
  // textEdited fires only for typing, so texts set by the load do not count as changes.
  for (QLineEdit* e : {DBEditMegnevezes, DBTermekkod, DBCikkszam, DBVtsz, DBMee})
    connect(e, &QLineEdit::textEdited, this, &TTermekszerkForm::modositas);
  // textChanged fires for loaded texts as well, so the unit shown in the stock fields and on the
  // item pages follows both typing and loading.
  connect(DBMee, &QLineEdit::textChanged, this, &TTermekszerkForm::keszletFormatok);
  connect(DBMee, &QLineEdit::textChanged, this, [this](const QString& mee) {
    for (TTermekTetelLap* lap : tetelLapok())
      lap->setMee(mee);
  });
  // The weight is suggested when the field is left, not at each key: on the way to "kg" a
  // half-typed unit could match another one.
  connect(DBMee, &QLineEdit::editingFinished, this, &TTermekszerkForm::DBMeeExit);
  connect(VonalkodBtn, &QToolButton::clicked, this, &TTermekszerkForm::VonalkodBtnClick);
  connect(AlternativTermekkodBtn, &QToolButton::clicked, this, [this] { AlternativKodokMeghivas(QStringLiteral("T")); });
  connect(AlternativCikkszamBtn, &QToolButton::clicked, this, [this] { AlternativKodokMeghivas(QStringLiteral("C")); });
  return w;
}

// The index i runs from 0 to 3, while the exit handlers and the column names count from 1. The
// first price has no number in its name: NettoAr, then NettoAr2 to NettoAr4.
QWidget* TTermekszerkForm::arBlokk() {
  auto* g = new QGroupBox(QStringLiteral("Árak"));
  auto* f = new QGridLayout(g);
  f->addWidget(cimke(g, QStringLiteral("Nettó:")), 0, 1);
  f->addWidget(cimke(g, QStringLiteral("Bruttó:")), 0, 2);
  for (int i = 0; i < 4; ++i) {
    NettoAr[i] = new TSzamMezo(g);
    BruttoAr[i] = new TSzamMezo(g);
    const QString utotag = i == 0 ? QString() : QString::number(i + 1);
    NettoAr[i]->setObjectName(QStringLiteral("NettoAr") + utotag);
    BruttoAr[i]->setObjectName(QStringLiteral("BruttoAr") + utotag);
    ArCimke[i] = cimke(g, QString::number(i + 1) + QStringLiteral(". egységár:"));
    f->addWidget(ArCimke[i], i + 1, 0);
    f->addWidget(NettoAr[i], i + 1, 1);
    f->addWidget(BruttoAr[i], i + 1, 2);
    // The net and gross handlers run when the field is left, so a half-typed number does not start
    // them.
    connect(NettoAr[i], &TSzamMezo::kilepes, this, [this, i] { NettoArExit(i + 1); });
    connect(BruttoAr[i], &TSzamMezo::kilepes, this, [this, i] { BruttoArExit(i + 1); });
    // Any price marks the record as changed, but only the first one (i is 0) starts
    // AutoArkalkulacio.
    for (TSzamMezo* m : {NettoAr[i], BruttoAr[i]})
      connect(m, &TSzamMezo::ertekValtozott, this, [this, i] {
        modositas();
        if (i == 0)
          AutoArkalkulacio();
      });
  }
  DBAfakod = nevesitett(new QComboBox(g), "DBAfakod");
  f->addWidget(cimke(g, QStringLiteral("ÁFA kulcs:"), DBAfakod), 5, 0);
  f->addWidget(DBAfakod, 5, 1, 1, 2);
  // activated fires only for a choice by the user; filling or setting the list from code does not
  // get here.
  connect(DBAfakod, &QComboBox::activated, this, [this] {
    modositas();
    DBAfakodChange();
  });
  Haszonkulcs = new TSzamMezo(g, 2, QStringLiteral("%"));
  Haszonkulcs->setObjectName(QStringLiteral("Haszonkulcs"));
  Haszonkulcs->setMaxLength(7);
  Haszonkulcs->setToolTip(QStringLiteral("Beszerzési áron lévő haszon mértéke"));
  HaszonkulcsCimke = cimke(g, QStringLiteral("Haszonkulcs:"), Haszonkulcs);
  f->addWidget(HaszonkulcsCimke, 6, 0);
  f->addWidget(Haszonkulcs, 6, 1);
  connect(Haszonkulcs, &TSzamMezo::ertekValtozott, this, &TTermekszerkForm::modositas);
  connect(Haszonkulcs, &TSzamMezo::kilepes, this, &TTermekszerkForm::HaszonkulcsExit);
  UtolsoBeszarNetto = nevesitett(new QLabel(g), "UtolsoBeszarNetto");
  UtolsoBeszarBrutto = nevesitett(new QLabel(g), "UtolsoBeszarBrutto");
  for (QLabel* c : {UtolsoBeszarNetto, UtolsoBeszarBrutto})
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  f->addWidget(cimke(g, QStringLiteral("Utolsó beszerzési ár:")), 7, 0);
  f->addWidget(UtolsoBeszarNetto, 7, 1);
  f->addWidget(UtolsoBeszarBrutto, 7, 2);
  return g;
}

QWidget* TTermekszerkForm::csoportBlokk() {
  auto* g = new QGroupBox(QStringLiteral("Csoportosítási szempontok"));
  auto* f = new QGridLayout(g);
  for (int i = 0; i < 3; ++i) {
    Csoport[i] = new QComboBox(g);
    Csoport[i]->setObjectName(QStringLiteral("Csoport") + QString::number(i + 1));
    CsoportCimke[i] = cimke(g, QString(), Csoport[i]);
    QToolButton* torles = KepesEszkozGomb(g, QStringLiteral("Csoport") + QString::number(i + 1) +
                                                  QStringLiteral("ClearBtn"),
                                          QStringLiteral("ComboClear"), QStringLiteral("Kiválasztás törlése"));
    f->addWidget(CsoportCimke[i], i, 0);
    f->addWidget(Csoport[i], i, 1);
    f->addWidget(torles, i, 2);
    connect(Csoport[i], &QComboBox::activated, this, &TTermekszerkForm::modositas);
    connect(torles, &QToolButton::clicked, this, [this, i] {
      // A group that is already empty must not mark the record as changed.
      if (Csoport[i]->currentData().toInt() != 0) {
        // Id 0 belongs to the empty item that lookupokMegnyitasa puts first. Setting the index
        // from code does not fire activated, hence the explicit modositas after it.
        Csoport[i]->setCurrentIndex(Csoport[i]->findData(0));
        modositas();
      }
    });
  }
  f->setColumnStretch(1, 1);
  return g;
}

QWidget* TTermekszerkForm::jellemzoBlokk() {
  auto* g = new QGroupBox(QStringLiteral("Beállítások"));
  auto* l = new QVBoxLayout(g);
  // The boxes are wired to clicked, which setChecked does not fire. A load can set them quietly,
  // but must then call the click handlers itself, as TermekAdatokbetoltese does.
  const auto tick = [&](const char* nev, const char* felirat) {
    auto* cb = nevesitett(new QCheckBox(QString::fromUtf8(felirat), g), nev);
    l->addWidget(cb);
    connect(cb, &QCheckBox::clicked, this, &TTermekszerkForm::modositas);
    return cb;
  };
  CBNincsKeszletkezeles =
      tick("CBNincsKeszletkezeles", "Ennél a tételnél ne legyen készletkezelés (pl. szolgáltatás)");
  CBOsszetevokbol = tick("CBOsszetevokbol", "Ez a termék egy vagy több összetevőből áll");
  CBGyariszamos = tick("CBGyariszamos", "Gyári (egyedi) szám kezelése");
  CBSzavatossag = tick("CBSzavatossag", "Szavatossági idő kezelése");
  CBLotkezeles = tick("CBLotkezeles", "LOT (köteg) azonosító kezelése");
  CBKiszereles = tick("CBKiszereles", "Kiszerelés megadása");
  CBKiszereles->setToolTip(QStringLiteral("(pl. 1 db = 0.33 liter)"));
  CBNincsArres = tick("CBNincsArres", "Ennél a tételnél ne legyen árrés-számítás (pl. szállítási költség)");
  CBNincsKedvezmeny = tick("CBNincsKedvezmeny", "Ennél a tételnél ne legyen kedvezmény (pl. szállítási költség)");
  connect(CBNincsKeszletkezeles, &QCheckBox::clicked, this, &TTermekszerkForm::CBNincsKeszletkezelesClick);
  connect(CBKiszereles, &QCheckBox::clicked, this, &TTermekszerkForm::CBKiszerelesClick);
  connect(CBOsszetevokbol, &QCheckBox::clicked, this, &TTermekszerkForm::CBOsszetevokbolClick);
  return g;
}

// The grid positions of the two minimum fields matter beyond this method: beallitasokOlvasasa
// moves the warehouse minimum into row 2 for a user with a single warehouse.
QWidget* TTermekszerkForm::keszletBlokk() {
  auto* w = new QWidget;
  auto* f = new QGridLayout(w);
  f->setContentsMargins(0, 0, 0, 0);
  AktKeszletCimke = cimke(w, QStringLiteral("Aktuális készlet:"));
  AktKeszlet = nevesitett(new QLabel(w), "AktKeszlet");
  AktKeszlet->setToolTip(
      QStringLiteral("Az aktuális készletet a program automatikusan számolja a készletmozgások alapján!"));
  KeszletInfo = nevesitett(new QLabel(w), "KeszletInfo");
  MinKeszlet = new TSzamMezo(w);
  MinKeszlet->setObjectName(QStringLiteral("MinKeszlet"));
  MinKeszletCimke = cimke(w, QStringLiteral("Minimális készlet:"), MinKeszlet);
  RMinKeszlet = new TSzamMezo(w);
  RMinKeszlet->setObjectName(QStringLiteral("RMinKeszlet"));
  RMinKeszletCimke = cimke(w, QStringLiteral("Raktárankénti minimum:"), RMinKeszlet);
  f->addWidget(AktKeszletCimke, 0, 0);
  f->addWidget(AktKeszlet, 0, 1);
  f->addWidget(KeszletInfo, 1, 1);
  f->addWidget(MinKeszletCimke, 2, 0);
  f->addWidget(MinKeszlet, 2, 1);
  f->addWidget(RMinKeszletCimke, 3, 0);
  f->addWidget(RMinKeszlet, 3, 1);
  connect(MinKeszlet, &TSzamMezo::kilepes, this, &TTermekszerkForm::FigyelemSzinOnOff);

  Garancia = nevesitett(new QSpinBox(w), "Garancia");
  // 0 means no warranty; garanciaSzoveg then stores an empty text.
  Garancia->setRange(0, 999);
  Garancia->setAlignment(Qt::AlignRight);
  GaranciaModeBtn = KepesEszkozGomb(w, QStringLiteral("GaranciaModeBtn"), QStringLiteral("Naptar"),
                                    QStringLiteral("Garancia ideje"));
  auto* menu = new QMenu(GaranciaModeBtn);
  // These texts are also the unit values: GarMenuClick passes them on, and setGaranciaEgyseg and
  // egysegBetu compare against them. A changed wording has to be changed in all of these places.
  for (const QString& e : {QStringLiteral("nap"), QStringLiteral("hónap"), QStringLiteral("év")}) {
    QAction* a = menu->addAction(e);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, e] { GarMenuClick(e); });
  }
  // The tick is set as the menu opens, so it is right after a load as well as after a choice.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    for (QAction* a : menu->actions())
      a->setChecked(a->text() == m_garanciaEgyseg);
  });
  connect(GaranciaModeBtn, &QToolButton::clicked, this, [this, menu] {
    // Leaving the field and returning makes the spin box take over a number still being typed
    // before the menu can change its suffix.
    if (Garancia->hasFocus()) {
      GaranciaModeBtn->setFocus();
      Garancia->setFocus();
    }
    menu->popup(QCursor::pos());
  });
  auto* garancia = new QHBoxLayout;
  garancia->addWidget(Garancia, 1);
  garancia->addWidget(GaranciaModeBtn);
  f->addWidget(cimke(w, QStringLiteral("Garancia:"), Garancia), 4, 0);
  f->addLayout(garancia, 4, 1);
  // valueChanged also fires when a load sets the number; modositas ignores it then.
  connect(Garancia, &QSpinBox::valueChanged, this, &TTermekszerkForm::modositas);

  Suly = new TSzamMezo(w, Foablak().SulyTizedes, QStringLiteral("kg"));
  Suly->setObjectName(QStringLiteral("Suly"));
  Suly->setMaxLength(10);
  SulyCimke = cimke(w, QStringLiteral("Súly:"), Suly);
  Terfogat = new TSzamMezo(w, 3, QStringLiteral("m3"));
  Terfogat->setObjectName(QStringLiteral("Terfogat"));
  Terfogat->setMaxLength(10);
  TerfogatCimke = cimke(w, QStringLiteral("Térfogat:"), Terfogat);
  f->addWidget(SulyCimke, 5, 0);
  f->addWidget(Suly, 5, 1);
  f->addWidget(TerfogatCimke, 6, 0);
  f->addWidget(Terfogat, 6, 1);

  // At least 4 decimals, more if quantities use more: a setting of 2 gives 4, a setting of 6 gives
  // 6.
  const int kiszerelesTizedes = Foablak().MennyisegTizedes >= 5 ? Foablak().MennyisegTizedes : 4;
  KiszerelesMenny = new TSzamMezo(w, kiszerelesTizedes);
  KiszerelesMenny->setObjectName(QStringLiteral("KiszerelesMenny"));
  DBKiszerelesMee = szovegMezo(w, "DBKiszerelesMee", 6);
  KiszerelesCimke = cimke(w, QStringLiteral("Kiszerelés:"), KiszerelesMenny);
  auto* kiszereles = new QHBoxLayout;
  kiszereles->addWidget(KiszerelesMenny, 2);
  kiszereles->addWidget(DBKiszerelesMee, 1);
  f->addWidget(KiszerelesCimke, 7, 0);
  f->addLayout(kiszereles, 7, 1);

  EditBetetDij = new TSzamMezo(w, 0, Foablak().FoDevizanem);
  EditBetetDij->setObjectName(QStringLiteral("EditBetetDij"));
  EditBetetDij->setToolTip(QStringLiteral("Betétdíj megadása az eladási áron felül"));
  BetetDijCimke = cimke(w, QStringLiteral("Bruttó betétdíj:"), EditBetetDij);
  BetetdijTypeCombo = nevesitett(new QComboBox(w), "BetetdijTypeCombo");
  // The order is part of the stored data: index 1 is saved as "T" in BETETDIJTYPE and read back
  // the same way.
  BetetdijTypeCombo->addItems({QStringLiteral("Egyutas (nem újrahasználható)"), QStringLiteral("Többutas (újrahasználható)")});
  f->addWidget(BetetDijCimke, 8, 0);
  f->addWidget(EditBetetDij, 8, 1);
  f->addWidget(BetetdijTypeCombo, 9, 1);
  // The type of deposit only matters for an amount other than 0, so the combo follows every change
  // of it.
  connect(EditBetetDij, &TSzamMezo::ertekValtozott, this, [this] {
    modositas();
    BetetdijTypeComboLathatosagAllitasa();
  });
  connect(BetetdijTypeCombo, &QComboBox::activated, this, &TTermekszerkForm::modositas);

  EditPolchely = szovegMezo(w, "EditPolchely", 20);
  PolchelyTallozBtn = nevesitett(new QPushButton(QStringLiteral("&Tallózás..."), w), "PolchelyTallozBtn");
  PolchelyTallozBtn->setAutoDefault(false);
  PolchelyCimke = cimke(w, QStringLiteral("Polchely:"), EditPolchely);
  auto* polc = new QHBoxLayout;
  polc->addWidget(EditPolchely, 1);
  polc->addWidget(PolchelyTallozBtn);
  f->addWidget(PolchelyCimke, 10, 0);
  f->addLayout(polc, 10, 1);
  connect(EditPolchely, &QLineEdit::textEdited, this, &TTermekszerkForm::modositas);
  connect(PolchelyTallozBtn, &QPushButton::clicked, this, &TTermekszerkForm::PolchelyTallozBtnClick);
  for (TSzamMezo* m : {MinKeszlet, RMinKeszlet, Suly, Terfogat, KiszerelesMenny})
    connect(m, &TSzamMezo::ertekValtozott, this, &TTermekszerkForm::modositas);
  connect(DBKiszerelesMee, &QLineEdit::textEdited, this, &TTermekszerkForm::modositas);
  f->setColumnStretch(1, 1);
  return w;
}

// The one gate for marking unsaved changes. Handlers may call it freely, because it does nothing
// while m_betoltes is set.
void TTermekszerkForm::modositas() {
  if (!m_betoltes)
    Modositott = true;
}

void TTermekszerkForm::showEvent(QShowEvent* e) {
  TAdatlapForm::showEvent(e);
  // Only the first show loads. A later show event would otherwise reload the product and discard
  // what was typed.
  if (!m_megnyitva) {
    m_megnyitva = true;
    FormShow();
  }
}

// The order is fixed: settings decide which fields are visible and which tables are created, the
// data follow, and the size is worked out last from the fields then visible.
void TTermekszerkForm::FormShow() {
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  // With Enter navigation on, Enter moves between the fields and must not save.
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  beallitasokOlvasasa();
  SorszamLabel->setVisible(TermekID != 0);
  SorszamLabel->setText(QStringLiteral("Sorszám: ") + QString::number(TermekID));
  // Stepping moves the list of the product register, so it is offered only for an existing product
  // opened from there.
  const bool lepteto = TermekID != 0 && HivoForm == kTermeknyilv;
  ElozoBtn->setVisible(lepteto);
  KovetkezoBtn->setVisible(lepteto);
  PageControl1->setCurrentIndex(0);
  // Must precede the load: tetelLapokBetoltese creates the fee page's table only if this tab is
  // visible.
  PageControl1->setTabVisible(PageControl1->indexOf(TermekdijLap), TermekdijHasznalatban());
  MentettID = 0;
  TermekAdatokbetoltese();
  // Sized only now: centred again for its full size, then onto the screen.
  kezdoMeret();
  FormKozepre(this);
  FormPozicioVisszaallitas(this);
  KepernyonTartas(this);
}

// The whole general page when the screen has room for it; otherwise the
// page scrolls.
void TTermekszerkForm::kezdoMeret() {
  const auto* gorgeto = findChild<QScrollArea*>(QStringLiteral("AltalanosGorgeto"));
  const QSize lap = gorgeto->widget()->sizeHint();
  // What the window needs around the scroll area: the header, the tabs, the buttons and the
  // margins.
  const QSize keret = sizeHint() - gorgeto->sizeHint();
  // The scroll bar's width is added so that a vertical bar does not force a horizontal one. With a
  // page of 900 x 700, a frame of 40 x 120 and a bar of 17, the result is 965 x 828.
  QSize meret = lap.expandedTo(QSize(lap.width(), 0)) + QSize(keret.width(), keret.height()) +
                QSize(gorgeto->verticalScrollBar()->sizeHint().width() + 8, 8);
  // resize sets the size without the title bar and border, so 16 x 48 pixels are left for them. On
  // a free area of 1366 x 768 the limit is 1350 x 720, and 965 x 828 becomes 965 x 720.
  if (const QScreen* kepernyo = screen())
    meret = meret.boundedTo(kepernyo->availableGeometry().size() - QSize(16, 48));
  resize(meret);
}

void TTermekszerkForm::beallitasokOlvasasa() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from beallitasok"));
  // All settings are looked up in the one open result set, each with a default for a missing key.
  // The query must stay open until the last call of b.
  const auto b = [&](const QString& kulcs, const QString& alap) { return BeallitasKeresesAdathalmazban(q, kulcs, alap); };
  m_minKeszletFigyelmeztetes = b(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1");
  m_bruttoMod = b(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  for (int n = 1; n <= 4; ++n) {
    ArCimke[n - 1]->setText(b(QString::number(n) + QStringLiteral(".egységár név"),
                              QString::number(n) + QStringLiteral(". egységár")) +
                            QLatin1Char(':'));
    // The setting is a percentage: "25" becomes 0.25. The first price has no multiplier and keeps
    // 0.
    m_arszorzo[n - 1] = n == 1 ? 0 : b(QStringLiteral("Árszorzó") + QString::number(n), QStringLiteral("0")).toDouble() / 100.0;
    // The first price is fixed to currency 1; the other three may each have their own.
    const int deviza = n == 1 ? 1 : b(QString::number(n) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt();
    QString nev = Foablak().FoDevizanem;
    int tizedes = Foablak().FoDevizaEgysegarTizedes;
    Lekerdezes d(MainConnection);
    d.Open(QStringLiteral("select megnevezes,tizedesear from devizanem where id=?"), {deviza});
    // If the currency row is missing, the name and decimals of the main currency set above remain.
    if (!d.Eof()) {
      nev = d.AsString(QStringLiteral("megnevezes"));
      tizedes = d.AsInteger(QStringLiteral("tizedesear"));
    }
    for (TSzamMezo* m : {NettoAr[n - 1], BruttoAr[n - 1]}) {
      m->setTizedes(tizedes);
      m->setUtotag(nev);
    }
  }
  m_haszonkulcsMod = b(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Kikapcsolva"));
  const QString sulyTerfogat = b(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
  // The setting is a text searched for the two words, so one value can switch on weight, volume or
  // both. "Kikapcsolva" contains neither. Upper-casing makes the search independent of case.
  m_sulyLathato = sulyTerfogat.contains(QStringLiteral("SÚLY"));
  m_terfogatLathato = sulyTerfogat.contains(QStringLiteral("TÉRFOGAT"));
  m_betetdijLathato = b(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")) != QLatin1String("0");
  for (int i = 0; i < 3; ++i)
    CsoportCimke[i]->setText(b(QString::number(i + 1) + QStringLiteral(". termékcsoport név"),
                               QString::number(i + 1) + QStringLiteral(". csoport")) +
                             QLatin1Char(':'));
  m_polchelyKezeles = b(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
  q.Close();

  m_arModositas = jog("ARMODOSITAS");
  m_beszarLathato = jog("BESZERZESIAR_MEGTEKINT");
  for (int i = 0; i < 4; ++i) {
    // Only one side of each price can be typed, net or gross according to the setting; without the
    // price right neither can.
    NettoAr[i]->setEnabled(!m_bruttoMod && m_arModositas);
    BruttoAr[i]->setEnabled(m_bruttoMod && m_arModositas);
  }
  DBAfakod->setEnabled(m_arModositas);
  // The mark-up also needs the right to see purchase prices, because the sale price and the
  // mark-up together would give the purchase price away.
  const bool haszon = m_haszonkulcsMod != QLatin1String("Kikapcsolva") && m_beszarLathato;
  Haszonkulcs->setVisible(haszon);
  HaszonkulcsCimke->setVisible(haszon);
  Haszonkulcs->setEnabled(m_arModositas);
  SulyCimke->setVisible(m_sulyLathato);
  Suly->setVisible(m_sulyLathato);
  TerfogatCimke->setVisible(m_terfogatLathato);
  Terfogat->setVisible(m_terfogatLathato);
  BetetDijCimke->setVisible(m_betetdijLathato);
  EditBetetDij->setVisible(m_betetdijLathato);

  m_tobbRaktar = TobbRaktarVan(true);
  RMinKeszletCimke->setVisible(m_tobbRaktar);
  RMinKeszlet->setVisible(m_tobbRaktar);
  const int egyetlen = egyetlenRaktar();
  // A user tied to one warehouse sees that warehouse's figures. The global minimum is hidden, the
  // warehouse minimum takes its cell and the warehouse's name goes below it. FigyelemSzinOnOff
  // relies on MinKeszlet being hidden to pick the right limit.
  if (egyetlen > 0 && m_tobbRaktar) {
    MinKeszlet->hide();
    MinKeszletCimke->setText(QStringLiteral("*Minimális készlet:"));
    AktKeszletCimke->setText(QStringLiteral("*Aktuális készlet:"));
    auto* racs = qobject_cast<QGridLayout*>(MinKeszlet->parentWidget()->layout());
    racs->addWidget(RMinKeszlet, 2, 1);
    racs->addWidget(RMinKeszletCimke, 3, 1);
    RMinKeszletCimke->setText(QStringLiteral("(*") + RaktarNevLekerdezes(egyetlen) + QLatin1Char(')'));
  } else if (m_tobbRaktar) {
    AktKeszletCimke->setText(QStringLiteral("Globális készlet:"));
  }
  // Only a user without a warehouse restriction may change the minimums.
  // CBNincsKeszletkezelesClick repeats this rule when it enables the fields again.
  const bool mindenRaktar = EngedelyezettRaktarakLekerdezes().isEmpty();
  MinKeszlet->setEnabled(mindenRaktar);
  RMinKeszlet->setEnabled(mindenRaktar);

  PolchelyCimke->setVisible(m_polchelyKezeles);
  // With a single warehouse the place is typed here; with several, the button opens the list per
  // warehouse.
  EditPolchely->setVisible(m_polchelyKezeles && !m_tobbRaktar);
  PolchelyTallozBtn->setVisible(m_polchelyKezeles && m_tobbRaktar);
  PolchelyCimke->setText(m_tobbRaktar ? QStringLiteral("Polchelyek:") : QStringLiteral("Polchely:"));
}

// The VAT keys and the three group lists: active rows, and the hidden one
// the product refers to. An item holds its id, its rate (VAT keys) and
// whether it is the default.
void TTermekszerkForm::lookupokMegnyitasa() {
  // A new product that is copied refers to the rows of its source, so hidden rows are looked up
  // for that one. With neither id it is 0.
  const int forras = TermekID > 0 ? TermekID : MasolandoTermekID;
  const auto tolt = [&](QComboBox* combo, const QString& select, const QString& oszlop, const QString& rendezes,
                        const QString& nevOszlop) {
    // The choice is carried over the refill, so the reload before a save loses only what has
    // really disappeared.
    const int aktualis = combo->currentData().toInt();
    Lekerdezes q(MainConnection);
    TorzsadatListaSQL(q, select,
                      QStringLiteral("id in (select ") + oszlop + QStringLiteral(" from termek where id=[paramid])"),
                      rendezes, forras, 0, QString(), QStringLiteral("termek"), QString());
    q.Open();
    // Clearing and refilling changes the current index several times; the blocker keeps those
    // signals from getting out.
    const QSignalBlocker csend(combo);
    combo->clear();
    // Id 0 stands for "nothing chosen" and is always at index 0; the code below and comboAllitas
    // fall back to it.
    combo->addItem(QString(), 0);
    for (; !q.Eof(); q.Next()) {
      combo->addItem(q.AsString(nevOszlop), q.AsInteger(QStringLiteral("id")));
      const int i = combo->count() - 1;
      if (q.VanMezo(QStringLiteral("kulcs")))
        combo->setItemData(i, q.AsFloat(QStringLiteral("kulcs")), kKulcsSzerep);
      combo->setItemData(i, q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T"), kAlapSzerep);
    }
    // findData gives -1 for an id no longer listed; max turns that into 0, the empty item.
    combo->setCurrentIndex(std::max(0, combo->findData(aktualis)));
  };
  tolt(DBAfakod, QStringLiteral("select * from afakulcs"), QStringLiteral("afakod"),
       QStringLiteral("order by kulcs desc, hosszunev"), QStringLiteral("hosszunev"));
  // The three lists share one table and differ by type: T1, T2 and T3 belong to the columns
  // csoport1, csoport2 and csoport3.
  for (int i = 0; i < 3; ++i)
    tolt(Csoport[i], QStringLiteral("select * from csoportok where tipus='T") + QString::number(i + 1) + QLatin1Char('\''),
         QStringLiteral("csoport") + QString::number(i + 1), QStringLiteral("order by megnevezes"),
         QStringLiteral("megnevezes"));
}

namespace {

// An id that is not in the list selects the empty item instead of leaving the combo without a
// selection.
void comboAllitas(QComboBox* combo, int id) { combo->setCurrentIndex(std::max(0, combo->findData(id))); }

// The id of the list's default item, else 0.
int alapertelmezettElem(const QComboBox* combo) {
  // Starts at 1 because item 0 is the empty choice.
  for (int i = 1; i < combo->count(); ++i)
    if (combo->itemData(i, kAlapSzerep).toBool())
      return combo->itemData(i).toInt();
  return 0;
}

}  // namespace

// Loads the product, the copy source or the defaults. It runs at opening and again for each step
// through the register, so every field is reset first; otherwise a value of the previous product
// could remain.
void TTermekszerkForm::TermekAdatokbetoltese() {
  m_betoltes = true;
  RejtettLabel->hide();
  // The lists come before the row: rekordBetoltes can only select ids that are already in them.
  lookupokMegnyitasa();
  for (int i = 0; i < 4; ++i) {
    NettoAr[i]->setErtek(0);
    BruttoAr[i]->setErtek(0);
  }
  for (TSzamMezo* m : {MinKeszlet, RMinKeszlet, Suly, Terfogat, KiszerelesMenny, EditBetetDij, Haszonkulcs})
    m->setErtek(0);
  Garancia->setValue(0);
  setGaranciaEgyseg(QStringLiteral("hónap"));
  BetetdijTypeCombo->setCurrentIndex(0);
  UtolsoBeszarInfoFrissitese(0, 0);
  AlternativTermekkodok.clear();
  AlternativCikkszamok.clear();
  m_taroltHaszonkulcs = 0;
  SorszamLabel->setText(QStringLiteral("Sorszám: ") + QString::number(TermekID));
  if (TermekID != 0) {
    setWindowTitle(QStringLiteral("Termék adatainak módosítása"));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from termek where id=?"), {TermekID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a terméket egy másik felhasználó törölte a rendszerből!"));
      m_betoltes = false;
      Modositott = false;
      // The close is put off to the event loop, because this can run inside the first show event,
      // when the window is not yet fully open.
      QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
      return;
    }
    // Kept for the save, which passes it to AdatlapSorIras together with the row's id.
    m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    RejtettLabel->setVisible(q.AsString(QStringLiteral("TOROLT")) == QLatin1String("T"));
    rekordBetoltes(q, false);
    if (m_beszarLathato) {
      double netto = 0;
      double brutto = 0;
      UtolsoBeszerzesiAr(TermekID, netto, brutto);
      UtolsoBeszarInfoFrissitese(netto, brutto);
    }
    // These loads follow rekordBetoltes, because the item pages depend on the component box and
    // the unit it has just set.
    polchelyBetoltes(TermekID, false);
    azonositokBetoltese(TermekID);
    tetelLapokBetoltese(TermekID);
    KepDoboz->Betoltes(TermekID, false);
    Forditasok.Betoltes(TermekID, false);
  } else {
    setWindowTitle(QStringLiteral("Új termék rögzítése"));
    m_buildno = 0;
    // Stays false both without a source and when the source row has disappeared. The id is reset
    // to 0 in the latter case, so the loads below start empty and the defaults apply.
    bool masolva = false;
    if (MasolandoTermekID > 0) {
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select * from termek where id=?"), {MasolandoTermekID});
      masolva = !q.Eof();
      if (masolva)
        rekordBetoltes(q, true);
      else
        MasolandoTermekID = 0;
    }
    if (!masolva)
      ujTermekAlapadatai();
    polchelyBetoltes(MasolandoTermekID, masolva);
    azonositokBetoltese(MasolandoTermekID);
    tetelLapokBetoltese(MasolandoTermekID);
    KepDoboz->Betoltes(MasolandoTermekID, masolva);
    Forditasok.Betoltes(MasolandoTermekID, masolva);
  }
  FejFelirat->setText(windowTitle());
  // Two forms of the loaded unit are kept: the exact one for the question in egysegValtozasOK, the
  // upper-case one for DBMeeExit to notice a change.
  m_betoltottMee = DBMee->text().trimmed();
  m_meeBelepeskor = m_betoltottMee.toUpper();
  // setChecked has not fired clicked, so the handlers are called here to bring visibility, stock
  // figures and pages in line. m_betoltes is still set, so they neither mark a change nor fill in
  // a packing.
  CBOsszetevokbolClick();
  CBKiszerelesClick();
  CBNincsKeszletkezelesClick();
  BetetdijTypeComboLathatosagAllitasa();
  AltervativKodokShowhint();
  DBEditMegnevezes->setFocus();
  // The prices as loaded, after any prefilling; MentesJog asks for the price right only if they
  // differ at the save.
  m_betoltottArak = arak();
  m_betoltes = false;
  // Cleared last, so nothing set during the load counts as the user's change.
  Modositott = false;
}

// Fills the controls from a product row; a copy leaves what a copy does
// not take.
void TTermekszerkForm::rekordBetoltes(const Lekerdezes& q, bool masolat) {
  Q_UNUSED(masolat);
  DBEditMegnevezes->setText(q.AsString(QStringLiteral("MEGNEVEZES")));
  DBTermekkod->setText(q.AsString(QStringLiteral("TERMEKKOD")));
  DBCikkszam->setText(q.AsString(QStringLiteral("CIKKSZAM")));
  DBMee->setText(q.AsString(QStringLiteral("MEE")));
  DBVtsz->setText(q.AsString(QStringLiteral("VTSZ")));
  DBMegjegyzes->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
  DBMegjegyzesSzla->setPlainText(q.AsString(QStringLiteral("MEGJEGYZESSZLA")));
  for (int i = 0; i < 4; ++i) {
    const QString utotag = i == 0 ? QString() : QString::number(i + 1);
    NettoAr[i]->setErtek(q.AsFloat(QStringLiteral("NETTOAR") + utotag));
    BruttoAr[i]->setErtek(q.AsFloat(QStringLiteral("BRUTTOAR") + utotag));
  }
  comboAllitas(DBAfakod, q.AsInteger(QStringLiteral("AFAKOD")));
  for (int i = 0; i < 3; ++i)
    comboAllitas(Csoport[i], q.AsInteger(QStringLiteral("CSOPORT") + QString::number(i + 1)));
  const auto jelzo = [&](const char* mezo) { return q.AsString(QString::fromLatin1(mezo)) == QLatin1String("T"); };
  // Kept so that iras can tell whether stock management is being switched on by this save. The box
  // has the opposite sense of the column.
  m_keszletkezelesBetoltve = jelzo("KESZLETKEZELES");
  CBNincsKeszletkezeles->setChecked(!m_keszletkezelesBetoltve);
  CBNincsKedvezmeny->setChecked(jelzo("NINCSKEDVEZMENY"));
  CBNincsArres->setChecked(jelzo("NINCSARRES"));
  CBGyariszamos->setChecked(jelzo("GYARISZAMOS"));
  CBLotkezeles->setChecked(jelzo("LOTKEZELES"));
  CBSzavatossag->setChecked(jelzo("SZAVATOSSAG"));
  CBOsszetevokbol->setChecked(jelzo("OSSZETEVOKBOL"));
  MinKeszlet->setErtek(q.AsFloat(QStringLiteral("MINKESZLET")));
  RMinKeszlet->setErtek(q.AsFloat(QStringLiteral("RMINKESZLET")));
  // Remembered apart from the field, because ertekek writes this value back when the user is not
  // shown the mark-up.
  m_taroltHaszonkulcs = q.AsFloat(QStringLiteral("HASZONKULCS"));
  Haszonkulcs->setErtek(m_taroltHaszonkulcs);
  m_haszonkulcsEmlek = m_taroltHaszonkulcs;
  const QString garancia = q.AsString(QStringLiteral("GARANCIA")).trimmed();
  // The stored warranty is a letter and a number: "N30" is 30 days, "H12" 12 months, "E2" 2 years.
  // An empty text or another letter selects months.
  const QChar betu = garancia.isEmpty() ? QChar() : garancia.at(0).toUpper();
  setGaranciaEgyseg(betu == QLatin1Char('N')   ? QStringLiteral("nap")
                    : betu == QLatin1Char('E') ? QStringLiteral("év")
                                               : QStringLiteral("hónap"));
  // For an empty text mid(1) is empty as well, and toInt gives 0, no warranty.
  Garancia->setValue(garancia.mid(1).toInt());
  Suly->setErtek(q.AsFloat(QStringLiteral("SULY")));
  Terfogat->setErtek(q.AsFloat(QStringLiteral("TERFOGAT")));
  BetetdijTypeCombo->setCurrentIndex(jelzo("BETETDIJTYPE") ? 1 : 0);
  EditBetetDij->setErtek(q.AsFloat(QStringLiteral("BETETDIJ")));
  KiszerelesMenny->setErtek(q.AsFloat(QStringLiteral("KISZERELESMENNY")));
  DBKiszerelesMee->setText(q.AsString(QStringLiteral("KISZERELESMEE")));
  // There is no column for this box; it follows from the quantity, taken to six decimals. 0.33
  // ticks it, 0.0000005 is cut to 0 and does not. The quantity must be set before this line.
  CBKiszereles->setChecked(static_cast<qint64>(KiszerelesMenny->Ertek() * 1000000) != 0);
}

void TTermekszerkForm::ujTermekAlapadatai() {
  // Goes through every check box in the window, so a newly added one starts unticked as well.
  for (QCheckBox* cb : findChildren<QCheckBox*>())
    cb->setChecked(false);
  // The saved text has the form "0 hónap"; mid(2) drops the digit and the space. mentesUtan writes
  // the same form, so the unit of the last new product is offered again.
  setGaranciaEgyseg(
      RegistryOlvas(true, kBeallitasok, kGaranciaFormatum, QStringLiteral("0 hónap")).mid(2).trimmed());
  for (QComboBox* c : Csoport)
    comboAllitas(c, alapertelmezettElem(c));
  // Prefilling needs both the right calling window and an installed callback. This source also
  // brings the unit and the VAT key, so the defaults below are skipped.
  if (HivoForm == QLatin1String("BizonylatKiallitTetelForm-Felajanlassal") && TermekElotoltesForrasok().BizonylatTetel) {
    elotoltes();
    return;
  }
  const int alapAfa = alapertelmezettElem(DBAfakod);
  // Without a default VAT key the first real entry, index 1, is taken. If the list has only the
  // empty item, min(1, 0) selects it and id 0 results, which Ellenorzesok refuses.
  comboAllitas(DBAfakod, alapAfa > 0 ? alapAfa : DBAfakod->itemData(std::min(1, DBAfakod->count() - 1)).toInt());
  DBMee->setText(BeallitasOlvas(QStringLiteral("Alapértelmezett mee"), QStringLiteral("db")));
  // An incoming invoice line replaces the texts and the unit; the default VAT key chosen above
  // stays.
  if (HivoForm == QLatin1String("BejovoszamlaRogzitTetelForm") && TermekElotoltesForrasok().BejovoszamlaTetel) {
    const TTermekElotoltes e = TermekElotoltesForrasok().BejovoszamlaTetel();
    DBEditMegnevezes->setText(e.Megnevezes);
    DBMee->setText(e.Mee);
    DBTermekkod->setText(e.Termekkod);
    DBCikkszam->setText(e.Cikkszam);
    DBVtsz->setText(e.Vtsz);
  }
}

// The new product takes the line editor's texts, unit, VAT key and, for a
// forint line, its unit price.
void TTermekszerkForm::elotoltes() {
  const TTermekElotoltes e = TermekElotoltesForrasok().BizonylatTetel();
  DBEditMegnevezes->setText(e.Megnevezes);
  DBTermekkod->setText(e.Termekkod);
  DBCikkszam->setText(e.Cikkszam);
  DBVtsz->setText(e.Vtsz);
  DBMee->setText(e.Mee);
  // Set before the price, so the exit handlers called below already find the line's VAT key.
  comboAllitas(DBAfakod, e.Afakod);
  // A price in another currency is not taken over; the prices stay 0.
  if (!e.Forintban)
    return;
  // Only the side the line was priced in is set; its exit handler is then called as if the user
  // had left the field.
  if (e.BruttoEgysegar) {
    BruttoAr[0]->setErtek(e.Egysegar);
    BruttoArExit(1);
  } else {
    NettoAr[0]->setErtek(e.Egysegar);
    NettoArExit(1);
  }
  // Loading is suspended just for AutoArkalkulacio and then restored, so the rest counts as
  // loading again. A change mark set meanwhile is cleared at the end of TermekAdatokbetoltese.
  const bool betoltes = m_betoltes;
  m_betoltes = false;
  AutoArkalkulacio();
  m_betoltes = betoltes;
}

// Its shelf places and item pages go with a lost connection: the window
// closes then, without the question of unsaved data.
void TTermekszerkForm::munkatablasJeloles() {
  // Names the base class on purpose: the reject of this class would ask its question first.
  MunkatablasAblak(this, [this] { TAdatlapForm::reject(); });
}

// Copies the stored places into the working table that the shelf place window edits and iras
// reads.
void TTermekszerkForm::polchelyBetoltes(int forrasId, bool masolat) {
  if (!m_polchelyKezeles)
    return;
  // Stepping through the register comes here again on the same connection, where the previous
  // product's table still exists.
  TempTablaTorles(MainConnection, kPolchelyTabla);
  Lekerdezes q(MainConnection);
  // With a source id of 0 no row matches, but the table is still created, so the shelf place
  // window and the save can count on it.
  q.ExecSQL(QStringLiteral("create temp table ") + kPolchelyTabla +
            QStringLiteral(" as select p.* from polchely p where p.termekid=") + QString::number(forrasId));
  munkatablasJeloles();
  // The shelf place window looks for rows with its TermekID, which is 0 for a copy; with the
  // source's id the places would not show up there.
  if (masolat)
    q.ExecSQL(QStringLiteral("update ") + kPolchelyTabla + QStringLiteral(" set termekid=0"));
  EditPolchely->clear();
  // With a single warehouse the place is edited in the field itself, taken from the row with the
  // lowest id.
  if (!m_tobbRaktar && forrasId > 0) {
    q.Open(QStringLiteral("select azonosito from ") + kPolchelyTabla + QStringLiteral(" order by id limit 1"));
    if (!q.Eof())
      EditPolchely->setText(q.AsString(QStringLiteral("azonosito")));
  }
}

// The working tables of the components and product-fee pages, from the
// product or the copy source.
void TTermekszerkForm::tetelLapokBetoltese(int forrasId) {
  // Each page is closed first and gets a table only if it is in use. The component table can still
  // be created later, when the user ticks the box.
  for (auto [lap, kell] : {std::pair<TTermekTetelLap*, bool>{OsszetevokLap, CBOsszetevokbol->isChecked()},
                           std::pair<TTermekTetelLap*, bool>{TermekdijLap, termekdijLathato()}}) {
    lap->TablaZarasa();
    lap->TermekID = TermekID;
    lap->setMee(DBMee->text());
    if (kell) {
      lap->TablaLetrehozasa(forrasId);
      munkatablasJeloles();
    }
  }
}

std::array<TTermekTetelLap*, 2> TTermekszerkForm::tetelLapok() const { return {OsszetevokLap, TermekdijLap}; }

bool TTermekszerkForm::termekdijLathato() const {
  return PageControl1->isTabVisible(PageControl1->indexOf(TermekdijLap));
}

void TTermekszerkForm::CBOsszetevokbolClick() {
  const bool osszetevokbol = CBOsszetevokbol->isChecked();
  // Only the first tick creates the table. Unticking leaves it open, so ticking again brings the
  // edited list back.
  if (osszetevokbol && !OsszetevokLap->Nyitva()) {
    OsszetevokLap->TablaLetrehozasa(TermekID);
    munkatablasJeloles();
  }
  PageControl1->setTabVisible(PageControl1->indexOf(OsszetevokLap), osszetevokbol);
  modositas();
}

void TTermekszerkForm::NyelvBtnClick() {
  if (DBEditMegnevezes->text().trimmed().isEmpty()) {
    hiba(DBEditMegnevezes, QStringLiteral("Kérem, adja meg a szolgáltatás vagy termék megnevezését!"));
    return;
  }
  if (Forditasok.Szerkesztes(DBEditMegnevezes->text()))
    modositas();
}

void TTermekszerkForm::EgyediArBtnClick() {
  // Custom prices need a product id. A new product is saved first, with the user's consent; a "no"
  // or a failed save ends it here.
  if (TermekID == 0 && !(IgenNemKerdes(QStringLiteral("Az egyedi árak megadása előtt a termékadatok mentése "
                                                      "szükséges!\nSzeretné elmenteni a megadott adatokat?"),
                                       QStringLiteral("Kérdés")) &&
                         Adatmentes()))
    return;
  // After saving a new product TermekID is still 0, and the id is in MentettID.
  TermekEgyediArakMegnyitasa(TermekID != 0 ? TermekID : MentettID, QStringLiteral("TermekszerkForm"),
                             DBEditMegnevezes->text(), DBTermekkod->text(), DBCikkszam->text());
  // The window has to close now: a second save with TermekID 0 would insert the product again.
  if (TermekID == 0) {
    FormPozicioMegjegyzes(this);
    done(QDialog::Accepted);
  }
}

void TTermekszerkForm::PolchelyTallozBtnClick() {
  TTermekPolchelyForm ablak(this);
  ablak.TermekID = TermekID;
  ablak.TermekNev = DBEditMegnevezes->text().trimmed();
  // The window works on this editor's table, so its changes become permanent only with the
  // product's save.
  ablak.PolchelyTabla = kPolchelyTabla;
  ModalMutat(&ablak);
  modositas();
}

void TTermekszerkForm::setGaranciaEgyseg(const QString& egyseg) {
  // Anything but days and years becomes months, so m_garanciaEgyseg is always one of three known
  // units.
  m_garanciaEgyseg = egyseg == QLatin1String("nap") || egyseg == QStringLiteral("év") ? egyseg : QStringLiteral("hónap");
  Garancia->setSuffix(QLatin1Char(' ') + m_garanciaEgyseg);
}

void TTermekszerkForm::GarMenuClick(const QString& egyseg) {
  setGaranciaEgyseg(egyseg);
  modositas();
}

// The reverse of the reading in rekordBetoltes: 12 months give "H12", and 0 gives an empty text
// whatever the unit.
QString TTermekszerkForm::garanciaSzoveg() const {
  return Garancia->value() > 0 ? egysegBetu(m_garanciaEgyseg) + QString::number(Garancia->value()) : QString();
}

void TTermekszerkForm::CBKiszerelesClick() {
  const bool lathato = CBKiszereles->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{KiszerelesCimke, KiszerelesMenny, DBKiszerelesMee})
    w->setVisible(lathato);
  // The suggestion below is only for a box just ticked by the user with no unit yet; a load and an
  // existing packing stay untouched.
  if (m_betoltes || !lathato || !DBKiszerelesMee->text().trimmed().isEmpty())
    return;
  // Starts from one piece of the product's own unit, for example 1 db, ready to be overwritten.
  KiszerelesMenny->setErtek(1);
  DBKiszerelesMee->setText(DBMee->text().trimmed());
  KiszerelesMenny->setFocus();
}

void TTermekszerkForm::DBMeeExit() {
  const QString uj = DBMee->text().trimmed().toUpper();
  const QString regi = m_meeBelepeskor;
  // Remembered before any return, so leaving the field again with the same unit does not overwrite
  // a weight typed by hand.
  m_meeBelepeskor = uj;
  if (!m_sulyLathato || uj.isEmpty() || uj == regi)
    return;
  // The weight of one unit in kilograms; "dkg" sets 0.01 and "t" sets 1000. The names are in upper
  // case because uj is. A unit not listed leaves the weight alone.
  static const QList<std::pair<QStringList, double>> sulyok{
      {{QStringLiteral("G"), QStringLiteral("GRAMM")}, 0.001},
      {{QStringLiteral("DKG")}, 0.01},
      {{QStringLiteral("KG")}, 1},
      {{QStringLiteral("Q"), QStringLiteral("MÁZSA")}, 100},
      {{QStringLiteral("T"), QStringLiteral("TONNA")}, 1000}};
  for (const auto& [egysegek, suly] : sulyok)
    if (egysegek.contains(uj)) {
      Suly->setErtek(suly);
      modositas();
    }
}

// Runs at every key typed in the unit, so it uses the stock figure stored by
// CBNincsKeszletkezelesClick and queries nothing.
void TTermekszerkForm::keszletFormatok() {
  const QString mee = DBMee->text().trimmed();
  for (TSzamMezo* m : {MinKeszlet, RMinKeszlet}) {
    m->setTizedes(KeszletMennyisegTizedes());
    m->setUtotag(mee);
  }
  AktKeszlet->setText(SzamFormazas(m_aktKeszlet, KeszletMennyisegTizedes()) + QLatin1Char(' ') + mee);
}

// Brings the stock figures and the minimum fields in line with the box. It serves the load as well
// as the click.
void TTermekszerkForm::CBNincsKeszletkezelesClick() {
  m_aktKeszlet = 0;
  double foglalt = 0;
  double erkezik = 0;
  const bool nincs = CBNincsKeszletkezeles->isChecked();
  const bool mindenRaktar = EngedelyezettRaktarakLekerdezes().isEmpty();
  if (nincs) {
    MinKeszlet->setEnabled(false);
    RMinKeszlet->setEnabled(false);
    // The minimums go to 0 with stock management, so the save stores no limit for such a product.
    MinKeszlet->setErtek(0);
    RMinKeszlet->setErtek(0);
  } else {
    // A new product has no stock to query; its figures stay 0.
    if (TermekID > 0) {
      const int raktar = egyetlenRaktar();
      const quint8 t = KeszletMennyisegTizedes();
      // Rounded at once to the decimals shown, so a tiny remainder neither passes the tests for 0
      // below nor upsets the comparison with the minimum.
      m_aktKeszlet = KerekitesTizedesre(KeszletLekerdezes(raktar, TermekID), t);
      foglalt = KerekitesTizedesre(FoglaltMennyiseg(raktar, TermekID), t);
      erkezik = KerekitesTizedesre(BeerkezoMennyiseg(raktar, TermekID), t);
    }
    MinKeszlet->setEnabled(mindenRaktar);
    RMinKeszlet->setEnabled(mindenRaktar);
  }
  keszletFormatok();
  const QString mee = QLatin1Char(' ') + DBMee->text().trimmed();
  QStringList info;
  if (foglalt != 0)
    info << QStringLiteral("Foglalt: ") + SzamFormazas(foglalt, KeszletMennyisegTizedes()) + mee;
  if (erkezik != 0)
    info << QStringLiteral("Érkezik: ") + SzamFormazas(erkezik, KeszletMennyisegTizedes()) + mee;
  // Shows only what is not 0, for example "(Foglalt: 3 db, Érkezik: 10 db)"; with nothing to show
  // the label is hidden.
  KeszletInfo->setText(info.isEmpty() ? QString() : QLatin1Char('(') + info.join(QStringLiteral(", ")) + QLatin1Char(')'));
  KeszletInfo->setHidden(info.isEmpty());
  // Comes after the stock and the minimums are set, since it compares the two.
  FigyelemSzinOnOff();
  modositas();
}

void TTermekszerkForm::FigyelemSzinOnOff() {
  // isHidden tells whether the field itself was hidden. isVisible would also be false while the
  // window is not yet shown or another tab is in front, and would pick the wrong limit.
  const double minimum = MinKeszlet->isHidden() ? RMinKeszlet->Ertek() : MinKeszlet->Ertek();
  // Strictly below the minimum: a limit of 10 turns a stock of 8 red, but not a stock of 10.
  const bool piros = m_minKeszletFigyelmeztetes && TermekID > 0 && !CBNincsKeszletkezeles->isChecked() &&
                     minimum > m_aktKeszlet;
  AktKeszlet->setStyleSheet(piros ? QStringLiteral("color: red; font-weight: bold") : QString());
}

void TTermekszerkForm::BetetdijTypeComboLathatosagAllitasa() {
  BetetdijTypeCombo->setVisible(m_betetdijLathato && EditBetetDij->Ertek() != 0);
}

void TTermekszerkForm::UtolsoBeszarInfoFrissitese(double netto, double brutto) {
  for (auto [cimke, ertek] : {std::pair{UtolsoBeszarNetto, netto}, std::pair{UtolsoBeszarBrutto, brutto}}) {
    // Without the right a dash is shown instead of 0, so it cannot be mistaken for a price; the
    // load does not query the price then either.
    if (m_beszarLathato) {
      cimke->setText(SzamFormazas(ertek, Foablak().FoDevizaEgysegarTizedes) + QLatin1Char(' ') + Foablak().FoDevizanem);
      cimke->setToolTip(
          QStringLiteral("Az utolsó beszerzési árat a program automatikusan számolja a bevételezések alapján!"));
    } else {
      cimke->setText(QStringLiteral("-"));
      cimke->setToolTip(QStringLiteral("Nincs jogosultsága a beszerzési ár megtekintéséhez!"));
    }
  }
}

void TTermekszerkForm::hiba(QWidget* mezo, const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  if (!mezo)
    return;
  // The page is switched before the focus is set, since a field on a hidden page could not take
  // it.
  PageControl1->setCurrentIndex(DBMegjegyzes->isAncestorOf(mezo) || mezo == DBMegjegyzes ? 1 : 0);
  mezo->setFocus();
}

// Runs the checks in order and stops at the first failure, with its message shown.
bool TTermekszerkForm::Ellenorzesok() {
  // Takes the focus off the current field, so its exit handler runs and the checks see the final
  // values.
  RendbenBtn->setFocus();
  // Line breaks and outer blanks go first; the empty tests below and the saved row then work with
  // the same texts.
  for (QLineEdit* e : {DBEditMegnevezes, DBMee, DBKiszerelesMee, DBTermekkod, DBCikkszam, DBVtsz})
    e->setText(SortoresekSzokozre(e->text()).trimmed());
  if (DBEditMegnevezes->text().isEmpty()) {
    hiba(DBEditMegnevezes, QStringLiteral("Kérem, adja meg a szolgáltatás vagy termék megnevezését!"));
    return false;
  }
  // The limit is 100 billion in either direction, checked on both the net and the gross side.
  for (int i = 0; i < 4; ++i)
    for (TSzamMezo* m : {NettoAr[i], BruttoAr[i]})
      if (std::abs(m->Ertek()) >= 100000000000.0) {
        hiba(m, QStringLiteral("A megadott szám túl nagy!"));
        return false;
      }
  // Weight and volume are checked only where the settings show them, since the user could not
  // correct a hidden field.
  for (auto [mezo, negativ] : {std::pair<QWidget*, bool>{Garancia, Garancia->value() < 0},
                               std::pair<QWidget*, bool>{Suly, m_sulyLathato && Suly->Ertek() < 0},
                               std::pair<QWidget*, bool>{Terfogat, m_terfogatLathato && Terfogat->Ertek() < 0}})
    if (negativ) {
      hiba(mezo, QStringLiteral("0-nál kisebb érték nem adható meg!"));
      return false;
    }
  if (DBMee->text().isEmpty()) {
    hiba(DBMee, QStringLiteral("Kérem, adja meg a mennyiségi egységet (pl. db, kg, óra, stb.)!"));
    return false;
  }
  if (CBKiszereles->isChecked()) {
    // Counted in millionths, as in rekordBetoltes, so a packing accepted here is ticked again at
    // the next load. 0.0000005 becomes 0 and is refused.
    const qint64 menny = static_cast<qint64>(KiszerelesMenny->Ertek() * 1000000);
    if (menny <= 0) {
      hiba(KiszerelesMenny, QStringLiteral("Kérem, adja meg a kiszerelési mennyiséget") +
                                (menny < 0 ? QStringLiteral(" (nem lehet negatív szám)") : QString()) +
                                QStringLiteral("! (pl. 1 db = 0.33 liter)"));
      return false;
    }
    if (DBKiszerelesMee->text().isEmpty()) {
      hiba(DBKiszerelesMee,
           QStringLiteral("Kérem, adja meg a kiszerelési mennyiség mértékegységét! (pl. 1 db = 0.33 liter)"));
      return false;
    }
  }
  // egysegValtozasOK may ask the user; a "no" ends the save without a further message.
  if (!alternativKodnalUresFoadatOK() || !egysegValtozasOK())
    return false;
  // Serial numbers, expiry dates and lots are refused without stock management, each with its own
  // message; the first one found is reported.
  if (CBNincsKeszletkezeles->isChecked()) {
    for (auto [cb, uzenet] :
         {std::pair{CBGyariszamos, "Gyári számos termék esetén nem kapcsolható ki a készletkezelés!"},
          std::pair{CBLotkezeles, "LOT kezeléses termék esetén nem kapcsolható ki a készletkezelés!"},
          std::pair{CBSzavatossag, "Szavatossági idővel rendelkező termék esetén nem kapcsolható ki a készletkezelés!"}})
      if (cb->isChecked()) {
        hiba(CBNincsKeszletkezeles, QString::fromUtf8(uzenet));
        return false;
      }
  }
  if (CBOsszetevokbol->isChecked()) {
    if (CBNincsKeszletkezeles->isChecked()) {
      hiba(CBNincsKeszletkezeles,
           QStringLiteral("Összetevőket tartalmazó termék esetén nem kapcsolható ki a készletkezelés!"));
      return false;
    }
    // The component page checks its own list and shows its own message. The box above is tested
    // first, so components always come with stock management.
    if (!OsszetevokLap->Ellenorzes())
      return false;
  }
  // A fee page without rows is accepted; it is checked only once it has some.
  if (termekdijLathato() && TermekdijLap->SorDarab() > 0 && !TermekdijLap->Ellenorzes())
    return false;
  if (BeallitasOlvas(QStringLiteral("Azonos terméknév tiltás"), QStringLiteral("0")) == QLatin1String("1")) {
    Lekerdezes q(MainConnection);
    // Leaving out the product's own id keeps an unchanged name from colliding with itself; for a
    // new product the id is 0.
    q.Open(QStringLiteral("select id from termek where id<>? and megnevezes=? limit 1"),
           {TermekID, DBEditMegnevezes->text()});
    if (!q.Eof()) {
      hiba(DBEditMegnevezes, QStringLiteral("Ilyen nevű megnevezés már szerepel a nyilvántartásban!"));
      return false;
    }
  }
  if (!betetdijEllenorzes() || !alternativKodokTalalat(QStringLiteral("T")) ||
      !alternativKodokTalalat(QStringLiteral("C")))
    return false;
  // -100% already means a sale price of 0, so anything lower would make the price negative.
  if (!Haszonkulcs->isHidden() && Haszonkulcs->Ertek() < -100) {
    hiba(Haszonkulcs, QStringLiteral("-100%-nál kisebb haszonkulcs nem adható meg!"));
    return false;
  }
  // Reloaded directly before the test, so a VAT key deleted by someone else in the meantime falls
  // back to 0 and is caught here.
  lookupokUjranyitasa();
  if (DBAfakod->currentData().toInt() == 0) {
    hiba(DBAfakod, QStringLiteral("Kérem, határozza meg a termékhez tartozó ÁFA kulcsot!"));
    return false;
  }
  // An early answer for the user. iras decides again inside the transaction, because stock may
  // change between the two.
  if (TermekID > 0 && !CBNincsKeszletkezeles->isChecked() &&
      BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1") &&
      NegativKeszletVan(TermekID)) {
    hiba(CBNincsKeszletkezeles, keszletkezelesTiltasUzenet());
    return false;
  }
  return true;
}

// Items deleted meanwhile drop out of the lists; a choice that vanished
// becomes 0.
bool TTermekszerkForm::lookupokUjranyitasa() {
  lookupokMegnyitasa();
  return true;
}

bool TTermekszerkForm::egysegValtozasOK() {
  // The count of document lines comes last, so the database is asked only if the unit has really
  // changed. Without such lines no question is needed. Case counts: "db" to "DB" is a change.
  if (TermekID <= 0 || CBNincsKeszletkezeles->isChecked() ||
      DBMee->text().compare(m_betoltottMee, Qt::CaseSensitive) == 0 ||
      RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("biztetel"),
                 QStringLiteral("termekid=") + QString::number(TermekID)) == 0)
    return true;
  return IgenNemKerdes(QStringLiteral("A mennyiségi egység megváltoztatása nincs kihatással az eddig nyilvántartott "
                                      "készletmennyiségre!\nBiztos benne, hogy megváltoztatja a mennyiségi egységet?"),
                       QStringLiteral("Figyelem"));
}

bool TTermekszerkForm::betetdijEllenorzes() {
  if (!m_betetdijLathato)
    return true;
  if (EditBetetDij->Ertek() < 0) {
    hiba(EditBetetDij, QStringLiteral("0-nál kisebb érték nem adható meg!"));
    return false;
  }
  // Only a warning: the save goes on after it.
  if (EditBetetDij->Ertek() > 0 && BetetdijTypeCombo->currentIndex() == 1 &&
      (Foablak().FoDevizaEgysegarTizedes < 2 || Foablak().FoDevizaReszTizedes < 2))
    FigyelmeztetoUzenet(QStringLiteral("Figyelem! A bruttó betétdíj pontos megtartása érdekében állítsa be a "
                                       "tizedesek kezelését a Főképernyő\\Törzsadatok\\Pénznem menüpontban a forint "
                                       "pénznemre kattintva!"),
                        kFigyelmeztetes);
  // Only the product with this name, in any case of letters, goes through the special checks
  // below.
  if (DBEditMegnevezes->text().toUpper() != QStringLiteral("BETÉTDÍJ"))
    return true;
  TBetetdijTermekAdatok a;
  a.mee = DBMee->text();
  a.betetdij = EditBetetDij->Ertek();
  a.suly = Suly->Ertek();
  a.terfogat = Terfogat->Ertek();
  a.garancia = Garancia->value() > 0;
  a.keszletkezeles = !CBNincsKeszletkezeles->isChecked();
  a.kiszereles = CBKiszereles->isChecked();
  // With several warehouses the places are in the working table, with one they are in the field.
  a.polchely = m_polchelyKezeles && (m_tobbRaktar ? RekordSzam(MainConnection, QStringLiteral("*"), kPolchelyTabla,
                                                               QString()) > 0
                                                  : !EditPolchely->text().trimmed().isEmpty());
  a.afakod = DBAfakod->currentData().toInt();
  return BetetdijTermekEllenorzes(0, false, a);
}

// The columns of the product row written by the save.
bool TTermekszerkForm::ertekek(QVariantMap& o) const {
  o[QStringLiteral("MEGNEVEZES")] = DBEditMegnevezes->text();
  o[QStringLiteral("TERMEKKOD")] = szoveg(DBTermekkod->text());
  o[QStringLiteral("CIKKSZAM")] = szoveg(DBCikkszam->text());
  o[QStringLiteral("MEE")] = DBMee->text();
  o[QStringLiteral("VTSZ")] = szoveg(DBVtsz->text());
  o[QStringLiteral("MEGJEGYZES")] = szoveg(DBMegjegyzes->toPlainText());
  o[QStringLiteral("MEGJEGYZESSZLA")] = szoveg(DBMegjegyzesSzla->toPlainText());
  for (int i = 0; i < 4; ++i) {
    const QString utotag = i == 0 ? QString() : QString::number(i + 1);
    o[QStringLiteral("NETTOAR") + utotag] = NettoAr[i]->Ertek();
    o[QStringLiteral("BRUTTOAR") + utotag] = BruttoAr[i]->Ertek();
  }
  o[QStringLiteral("AFAKOD")] = DBAfakod->currentData().toInt();
  // A hidden mark-up was never offered for editing, so the value read from the row is written
  // back.
  o[QStringLiteral("HASZONKULCS")] = !Haszonkulcs->isHidden() ? Haszonkulcs->Ertek() : m_taroltHaszonkulcs;
  for (int i = 0; i < 3; ++i)
    o[QStringLiteral("CSOPORT") + QString::number(i + 1)] = Csoport[i]->currentData().toInt();
  // The box says "no stock management" while the column says "has it", hence the negation.
  o[QStringLiteral("KESZLETKEZELES")] = szoveg(igen(!CBNincsKeszletkezeles->isChecked()));
  o[QStringLiteral("MINKESZLET")] = MinKeszlet->Ertek();
  o[QStringLiteral("RMINKESZLET")] = RMinKeszlet->Ertek();
  o[QStringLiteral("OSSZETEVOKBOL")] = szoveg(igen(CBOsszetevokbol->isChecked()));
  o[QStringLiteral("GYARISZAMOS")] = szoveg(igen(CBGyariszamos->isChecked()));
  o[QStringLiteral("LOTKEZELES")] = szoveg(igen(CBLotkezeles->isChecked()));
  o[QStringLiteral("SZAVATOSSAG")] = szoveg(igen(CBSzavatossag->isChecked()));
  o[QStringLiteral("NINCSKEDVEZMENY")] = szoveg(igen(CBNincsKedvezmeny->isChecked()));
  o[QStringLiteral("NINCSARRES")] = szoveg(igen(CBNincsArres->isChecked()));
  o[QStringLiteral("GARANCIA")] = szoveg(garanciaSzoveg());
  o[QStringLiteral("SULY")] = Suly->Ertek();
  o[QStringLiteral("TERFOGAT")] = Terfogat->Ertek();
  const bool kiszereles = CBKiszereles->isChecked();
  // Without a packing a null of type double goes out, so a quantity left in the hidden field is
  // not saved.
  o[QStringLiteral("KISZERELESMENNY")] =
      kiszereles ? QVariant(KiszerelesMenny->Ertek()) : QVariant(QMetaType::fromType<double>());
  o[QStringLiteral("KISZERELESMEE")] = kiszereles ? szoveg(DBKiszerelesMee->text()) : QVariant(QString());
  o[QStringLiteral("BETETDIJ")] = EditBetetDij->Ertek();
  o[QStringLiteral("BETETDIJTYPE")] = szoveg(igen(BetetdijTypeCombo->currentIndex() == 1));
  return true;
}

// The product row, its identifiers and shelf places in one transaction.
bool TTermekszerkForm::iras() {
  QVariantMap oszlopok;
  ertekek(oszlopok);
  int id = TermekID;
  // True only for an existing product that was loaded without stock management and now gets it.
  const bool bekapcsolas = TermekID > 0 && !m_keszletkezelesBetoltve && !CBNincsKeszletkezeles->isChecked();
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // Stock management switched on: decided while no save holds stock.
    if (bekapcsolas && MinuszKeszletTiltasZarolva(q, TermekID) && MinuszKeszletTilos(q))
      throw TKeszletkezelesTiltva{};
    // The product row comes first: a new product gets its id here, and everything after it refers
    // to that id.
    id = AdatlapSorIras(q, QStringLiteral("termek"), TermekID, m_buildno, oszlopok);
    // The identifiers are replaced as a whole, old ones out and the two lists in; a new product
    // has none to delete.
    if (TermekID > 0)
      q.ExecSQL(QStringLiteral("delete from termek_azonositok where termekid=?"), {id});
    for (const auto& [tipus, lista] : {std::pair{QStringLiteral("T"), AlternativTermekkodok},
                                       std::pair{QStringLiteral("C"), AlternativCikkszamok}})
      for (const QString& adat : lista)
        if (!adat.trimmed().isEmpty())
          q.ExecSQL(QStringLiteral("insert into termek_azonositok (termekid,tipus,adat) values (?,?,?)"),
                    {id, tipus, adat.trimmed()});
    // Called even with the box unticked, because the page then has to delete the rows stored
    // earlier.
    OsszetevokLap->Mentes(q, id, TermekID == 0, CBOsszetevokbol->isChecked());
    // If the fee page is not in use, its table was never created, and stored fee rows stay as they
    // are.
    if (termekdijLathato())
      TermekdijLap->Mentes(q, id, TermekID == 0);
    KepDoboz->Mentes(q, id);
    Forditasok.Mentes(q, id);
    // This and the returns below leave only the lambda; what has been written so far is still part
    // of the unit.
    if (!m_polchelyKezeles)
      return;
    if (TermekID > 0)
      q.ExecSQL(QStringLiteral("delete from polchely where termekid=?"), {id});
    if (!m_tobbRaktar) {
      const QString hely = EditPolchely->text().trimmed();
      // With an empty field there is nothing to insert, and the old place has already been deleted
      // above.
      if (hely.isEmpty())
        return;
      // The place goes to the default warehouse, or to the one with the lowest id if none is
      // marked.
      q.Open(QStringLiteral("select id from raktar order by alapertelmezett desc nulls last, id limit 1"));
      if (q.Eof())
        return;
      const int raktar = q.AsInteger(QStringLiteral("id"));
      q.Close();
      q.ExecSQL(QStringLiteral("insert into polchely (raktarid,termekid,azonosito) values (?,?,?)"), {raktar, id, hely});
    } else {
      // The new id replaces the one in the working table, which is 0 for a new or copied product.
      // Warehouses deleted since the load are left out.
      q.ExecSQL(QStringLiteral("insert into polchely (raktarid,termekid,azonosito) select p.raktarid,?,p.azonosito "
                               "from ") +
                    kPolchelyTabla + QStringLiteral(" p where p.raktarid in (select id from raktar)"),
                {id});
    }
  });
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"),
                        kFigyelmeztetes);
    return false;
  }
  // Set only after success. TermekID is left alone, so the code after the save can still tell a
  // new product from an old one.
  MentettID = id;
  return true;
}

// Ten values in fixed order: net and gross for four prices, the VAT key and the mark-up. MentesJog
// compares two such lists as a whole.
QVariantList TTermekszerkForm::arak() const {
  QVariantList l;
  for (int i = 0; i < 4; ++i)
    l << NettoAr[i]->Ertek() << BruttoAr[i]->Ertek();
  return l << DBAfakod->currentData() << Haszonkulcs->Ertek();
}

TIrasJog TTermekszerkForm::MentesJog() const {
  QStringList kodok{TermekID > 0 ? QStringLiteral("TERMEK_MODOSIT") : QStringLiteral("TERMEK_UJ")};
  // A changed price, VAT key or mark-up needs the price right besides the right to edit. For a new
  // product the comparison is with the prefilled values.
  if (arak() != m_betoltottArak)
    kodok << QStringLiteral("ARMODOSITAS");
  return {kodok};
}

bool TTermekszerkForm::Adatmentes() {
  // The rights come before the input, so a user who may not save is not led through the checks
  // first.
  if (!MentesJogos() || !Ellenorzesok())
    return false;
  try {
    // iras has already shown its own message when it returns false; the two exceptions still need
    // theirs.
    if (!iras())
      return false;
  } catch (const TAdatlapElavult& e) {
    FigyelmeztetoUzenet(BuildnoIrasUzenet(e.eredmeny, QStringLiteral("A termék adatait")),
                        kFigyelmeztetes);
    return false;
  } catch (const TKeszletkezelesTiltva&) {
    hiba(CBNincsKeszletkezeles, keszletkezelesTiltasUzenet());
    return false;
  }
  mentesUtan(TermekID == 0);
  // Keeps the number in step with the row just written, so another save from the same window is
  // not taken for an outdated one.
  if (TermekID > 0)
    ++m_buildno;
  return true;
}

void TTermekszerkForm::mentesUtan(bool uj) {
  // Looks at the minimum field in use and warns if a limit was given while the warning for it is
  // switched off.
  if (!m_minKeszletFigyelmeztetes &&
      (!MinKeszlet->isHidden() ? MinKeszlet->Ertek() != 0 : RMinKeszlet->Ertek() != 0))
    FigyelmeztetoUzenet(QStringLiteral("FIGYELEM! A minimumszint alá csökkenő készletre történő figyelmeztetés "
                                       "jelenleg ki van kapcsolva a Beállításokban!"),
                        kFigyelmeztetes);
  // Written in the form ujTermekAlapadatai reads: years are stored as "0 év".
  if (uj)
    RegistryIr(true, kBeallitasok, kGaranciaFormatum, QStringLiteral("0 ") + m_garanciaEgyseg);
  Modositott = false;
}

// A new stock-managed product's opening stock, through the goods receipt
// window when one is installed.
void TTermekszerkForm::nyitoKeszletFelajanlas() {
  const auto& gyar = FoablakAblakok().BevetelezesKiallitForm;
  // Offered only if it can be carried through: a new, stock-managed product, the rights for
  // receipts and purchase prices, and no receipt window already open.
  if (!gyar || TermekID != 0 || CBNincsKeszletkezeles->isChecked() || !jog("BEVETBIZONYLAT_UJ") ||
      !m_beszarLathato || NyitottAblak(QStringLiteral("BizonylatKiallitTetelForm")) ||
      NyitottAblak(QStringLiteral("BevetelezesKiallitForm")))
    return;
  if (Kerdes(QStringLiteral("Szeretné most rögzíteni a nyitó készletet?"), QStringLiteral("Kérdés")) !=
      QMessageBox::Yes)
    return;
  TBevetelezesAdatok adatok;
  adatok.Mod = QStringLiteral("SOLO");
  // The saved id is needed here, since TermekID is still 0.
  adatok.KezdoTermekID = MentettID;
  const std::unique_ptr<QDialog> ablak = gyar(adatok);
  ModalMutat(ablak.get());
}

void TTermekszerkForm::RendbenActionExecute() {
  if (!Adatmentes())
    return;
  // Placed after the save, because the receipt needs the stored product, and before the close.
  nyitoKeszletFelajanlas();
  FormPozicioMegjegyzes(this);
  done(QDialog::Accepted);
}

// Moves the product register's list one row and loads its product.
bool TTermekszerkForm::lepes(int irany) {
  // Leaving the field lets its exit handler run, so a last change is included in the question
  // below.
  RendbenBtn->setFocus();
  // "No" drops the changes and moves on; "yes" moves on only if the save succeeds.
  if (Modositott && IgenNemKerdes(QStringLiteral("Szeretné elmenteni a termék adait érintő változásokat?"),
                                  QStringLiteral("Figyelem, az adatok megváltoztak!")) &&
      !Adatmentes())
    return false;
  auto* nyilv = qobject_cast<TNyilvantartasKeret*>(NyitottAblak(kTermeknyilv));
  // The register may have been closed in the meantime; the editor then stays on its product.
  if (!nyilv)
    return false;
  QTableView* grid = nyilv->wwDBGrid1;
  if (!grid->model())
    return false;
  const QModelIndex akt = grid->currentIndex();
  // Clamped to the list: one step back from row 0 stays on row 0 and reloads the same product. In
  // an empty list max keeps the upper limit at 0.
  const int sor = std::clamp(akt.row() + irany, 0, std::max(0, grid->model()->rowCount() - 1));
  grid->setCurrentIndex(grid->model()->index(sor, std::max(0, akt.column())));
  if (nyilv->AktualisID() <= 0)
    return false;
  TermekID = nyilv->AktualisID();
  TermekAdatokbetoltese();
  return true;
}

void TTermekszerkForm::ElozoBtnClick() { lepes(-1); }

void TTermekszerkForm::KovetkezoBtnClick() { lepes(1); }

void TTermekszerkForm::reject() {
  // A new product asks as soon as it has a name, so an untouched copy asks too; an existing one
  // asks only after a change.
  const bool kerdes = (TermekID == 0 && !DBEditMegnevezes->text().trimmed().isEmpty()) || (TermekID != 0 && Modositott);
  if (kerdes && !IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem menti el az adatokat?"), QStringLiteral("Kérdés")))
    return;
  FormPozicioMegjegyzes(this);
  TAdatlapForm::reject();
}

void TTermekszerkForm::done(int r) {
  // The working tables can go only here: the save in iras still reads them, and it is over by the
  // time the window closes.
  for (TTermekTetelLap* lap : tetelLapok())
    lap->TablaZarasa();
  // The same condition as in polchelyBetoltes, which creates the table only with shelf places in
  // use.
  if (m_polchelyKezeles)
    TempTablaTorles(MainConnection, kPolchelyTabla);
  TAdatlapForm::done(r);
}

void TermekszerkTelepitese() {
  // Other windows open the editor through this entry, without knowing its class. The three ids are
  // set before the window is shown, because FormShow and the load read them then.
  FoablakAblakok().TermekszerkForm = [](const TAdatlapAdatok& a) {
    auto ablak = std::make_unique<TTermekszerkForm>();
    ablak->HivoForm = a.HivoForm;
    ablak->TermekID = a.SzerkesztendoID;
    ablak->MasolandoTermekID = a.MasolandoID;
    return std::unique_ptr<TAdatlapForm>(std::move(ablak));
  };
}
