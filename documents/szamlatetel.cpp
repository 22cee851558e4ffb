/*
 * Edits one line of a document that is being issued. An issuing window fills a TSzamlaTetelHivas,
 * SzamlaTetelSzerkesztes hands it to the dialog, and showing the dialog loads the fields from the
 * working table's row, from a row to copy or from defaults. m_sor mirrors that row by upper-case
 * column name and carries what has no field of its own, such as the product id. Leaving a price or
 * changed quantity field recalculates the amounts. OK checks and writes the row with its fee rows
 * in one transaction; with continuous entry the window then starts the next line.
 */
#include "documents/szamlatetel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/gyariszam.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "common/kiallitaskeret.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/gyariszammegadas.h"
#include "documents/szamladatumok.h"
#include "documents/szamlatetelarak.h"
#include "documents/szamlatetelellenorzes.h"
#include "documents/termekdijbizszerk.h"
#include "documents/termekdijtetel.h"
#include "masterdata/nyilvantartasok.h"
#include "masterdata/szammezo.h"
#include "masterdata/termekelotoltes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gepelesatvetel.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kMentesHiba = QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!");

// Decides for the current company and user whether a field is editable while the window is being
// set up; the button actions ask JogosultsagEllenorzes instead.
bool csendesJog(const QString& kod) {
  return JogosultsagEllenorzesCegFelhasznalo(kod, Foablak().CegID, Foablak().FelhasznaloID, true);
}

QLabel* cimke(QWidget* szulo, const QString& nev, const QString& szoveg) {
  auto* l = new QLabel(szoveg, szulo);
  l->setObjectName(nev);
  return l;
}

template <typename T>
T* elem(QWidget* szulo, const QString& nev) {
  auto* w = new T(szulo);
  w->setObjectName(nev);
  return w;
}

TSzamMezo* szamMezo(QWidget* szulo, const QString& nev, int tizedes) {
  auto* m = new TSzamMezo(szulo, tizedes);
  m->setObjectName(nev);
  return m;
}

// The drop-down offer of an editable combo; the typed text stays.
void kinalat(QComboBox* combo, const QStringList& lista) {
  // The text is read before clear(), which empties the edit field too, and is put back last,
  // because adding items to an empty combo selects the first one and would write that offer over
  // what the user typed.
  const QString szoveg = combo->currentText();
  combo->clear();
  combo->addItems(lista);
  combo->setEditText(szoveg);
}

// Name of the currency with id 1, or the main window's main currency when the lookup gives no
// name.
QString baseDevizaNev() {
  quint8 tizedes = 0;
  QString nev;
  DevizaEgysegarTizedesEsNev(1, tizedes, nev, true);
  return nev.isEmpty() ? Foablak().FoDevizanem : nev;
}

}  // namespace

// The widgets must exist before kapcsolatok() connects them and installs the event filters. No
// line data is read here: loading waits for showEvent, so one instance can serve several calls
// with a new Hivas each time.
TBizonylatKiallitTetelForm::TBizonylatKiallitTetelForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BizonylatKiallitTetelForm"));
  setWindowTitle(QStringLiteral("Számla tétel"));
  elrendezes();
  kapcsolatok();
  setMinimumWidth(940);
}

TBizonylatKiallitTetelForm::~TBizonylatKiallitTetelForm() = default;

void TBizonylatKiallitTetelForm::elrendezes() {
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo, QStringLiteral("Új tétel rögzítése"));
  auto* racs = new QGridLayout;
  fo->addLayout(racs);
  // Left: the product and its tracking; right: warehouse, quantity and prices.
  DBTermeknev = elem<QLineEdit>(this, QStringLiteral("DBTermeknev"));
  DBTermeknev->setReadOnly(true);
  DBTermekkod = elem<QLineEdit>(this, QStringLiteral("DBTermekkod"));
  DBCikkszam = elem<QLineEdit>(this, QStringLiteral("DBCikkszam"));
  DBVtsz = elem<QLineEdit>(this, QStringLiteral("DBVtsz"));
  DBMee = elem<QLineEdit>(this, QStringLiteral("DBMee"));
  DBTermekkod->setMaxLength(20);
  DBCikkszam->setMaxLength(20);
  DBVtsz->setMaxLength(15);
  DBMee->setMaxLength(5);
  TermekTallozBtn = KepesGomb(this, QStringLiteral("TermekTallozBtn"), QStringLiteral("Keresés [F3]"),
                              QStringLiteral("SMKereses"));
  UjTermekBtn = KepesGomb(this, QStringLiteral("UjTermekBtn"), QStringLiteral("Új termék felvitele [F2]"),
                          QStringLiteral("Uj"));
  TermekAdatlapBtn =
      KepesGomb(this, QStringLiteral("TermekAdatlapBtn"), QStringLiteral("Adatlap [F6]"), QStringLiteral("Modosit"));
  // Row counter of the left half (columns 0 to 2); j does the same for the right half (columns 3
  // to 5). The label uses s and the field s++, so both land in one row and the next pair starts
  // below. A new pair must keep that order.
  int s = 0;
  racs->addWidget(cimke(this, QStringLiteral("TermeknevLabel"), QStringLiteral("Megnevezés:")), s, 0);
  racs->addWidget(DBTermeknev, s++, 1, 1, 2);
  racs->addWidget(cimke(this, QStringLiteral("TermekkodLabel"), QStringLiteral("Termékkód:")), s, 0);
  racs->addWidget(DBTermekkod, s++, 1, 1, 2);
  racs->addWidget(cimke(this, QStringLiteral("CikkszamLabel"), QStringLiteral("Cikkszám:")), s, 0);
  racs->addWidget(DBCikkszam, s++, 1, 1, 2);
  racs->addWidget(cimke(this, QStringLiteral("VtszLabel"), QStringLiteral("VTSZ/SZJ:")), s, 0);
  racs->addWidget(DBVtsz, s++, 1, 1, 2);
  racs->addWidget(cimke(this, QStringLiteral("MeeLabel"), QStringLiteral("Mennyiségi egység:")), s, 0);
  racs->addWidget(DBMee, s++, 1, 1, 2);
  GyariszamLabel = cimke(this, QStringLiteral("GyariszamLabel"), QStringLiteral("Gyári szám:"));
  Editgyariszam = elem<QComboBox>(this, QStringLiteral("Editgyariszam"));
  Editgyariszam->setEditable(true);
  GyariszamTallozBtn = new QPushButton(QStringLiteral("T&allózás..."), this);
  GyariszamTallozBtn->setObjectName(QStringLiteral("GyariszamTallozBtn"));
  // Switched off one by one here because this button is not in the list at the bottom of the
  // layout code that does the same for the others.
  GyariszamTallozBtn->setAutoDefault(false);
  // One line holds the single serial field or the browse button.
  auto* gyariszamSor = new QHBoxLayout;
  gyariszamSor->addWidget(GyariszamTallozBtn);
  gyariszamSor->addWidget(Editgyariszam, 1);
  gyariszamSor->addStretch();  // keeps the lone browse button at the left
  GyariszamTallozBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  racs->addWidget(GyariszamLabel, s, 0);
  racs->addLayout(gyariszamSor, s++, 1, 1, 2);
  LOTLabel = cimke(this, QStringLiteral("LOTLabel"), QStringLiteral("LOT azonosító:"));
  EditLotazonosito = elem<QComboBox>(this, QStringLiteral("EditLotazonosito"));
  EditLotazonosito->setEditable(true);
  EditLotazonosito->lineEdit()->setMaxLength(20);
  LOTInfoBtn = KepesEszkozGomb(this, QStringLiteral("LOTInfoBtn"), QStringLiteral("ArInformacio"),
                               QStringLiteral("LOT készletinformációk"));
  LotMenu = new QMenu(this);
  LotMenu->setObjectName(QStringLiteral("LotMenu"));
  auto* lotSor = new QHBoxLayout;
  lotSor->addWidget(EditLotazonosito, 1);
  lotSor->addWidget(LOTInfoBtn);
  racs->addWidget(LOTLabel, s, 0);
  racs->addLayout(lotSor, s++, 1, 1, 2);
  SzavatossagIdoLabel = cimke(this, QStringLiteral("SzavatossagIdoLabel"), QStringLiteral("Szavatosság:"));
  // The lowest date stands for none.
  DBSzavatossagIdo = UjDatumMezo(this, QStringLiteral("DBSzavatossagIdo"), true);
  // The code compares with minimumDate() to find out whether a date was given, so 1980-01-01 can't
  // be stored as a real date, and moving the lower limit moves the "none" value with it.
  DBSzavatossagIdo->setDateRange(QDate(1980, 1, 1), QDate(2099, 12, 31));
  SzavatossagIdoLabel2 = cimke(this, QStringLiteral("SzavatossagIdoLabel2"), QStringLiteral("<u>Automatikus (FIFO)</u>"));
  SzavatossagIdoLabel2->setToolTip(QStringLiteral("Automatikus meghatározás FIFO elv szerint"));
  SzavatossagIdoLabel2->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal; eventFilter turns the mouse release into switching to the date
  // field.
  SzavatossagIdoLabel2->installEventFilter(this);
  // The picker and the automatic label share the place; one is shown.
  SzavIdoDatumokBtn = KepesEszkozGomb(this, QStringLiteral("SzavIdoDatumokBtn"), QStringLiteral("Naptar"),
                                      QStringLiteral("Szavatossági idők felajánlása"));
  SzavatossagMenu = new QMenu(this);
  SzavatossagMenu->setObjectName(QStringLiteral("SzavatossagMenu"));
  auto* szavatossagSor = new QHBoxLayout;
  szavatossagSor->addWidget(DBSzavatossagIdo);
  szavatossagSor->addWidget(SzavIdoDatumokBtn);
  szavatossagSor->addWidget(SzavatossagIdoLabel2);
  szavatossagSor->addStretch();
  racs->addWidget(SzavatossagIdoLabel, s, 0);
  racs->addLayout(szavatossagSor, s++, 1, 1, 2);
  SulyLabel = cimke(this, QStringLiteral("SulyLabel"), QStringLiteral("Súly:"));
  EditSuly = szamMezo(this, QStringLiteral("EditSuly"), 4);
  TerfogatLabel = cimke(this, QStringLiteral("TerfogatLabel"), QStringLiteral("Térfogat:"));
  EditTerfogat = szamMezo(this, QStringLiteral("EditTerfogat"), 3);
  racs->addWidget(SulyLabel, s, 0);
  racs->addWidget(EditSuly, s++, 1, 1, 2);
  racs->addWidget(TerfogatLabel, s, 0);
  racs->addWidget(EditTerfogat, s++, 1, 1, 2);
  racs->addWidget(cimke(this, QStringLiteral("MegjegyzesLabel"), QStringLiteral("Megjegyzés:")), s, 0,
                  Qt::AlignTop);
  DBMegjegyzes = elem<QPlainTextEdit>(this, QStringLiteral("DBMegjegyzes"));
  DBMegjegyzes->setTabChangesFocus(true);
  DBMegjegyzes->setMinimumHeight(48);
  racs->addWidget(DBMegjegyzes, s++, 1, 1, 2);
  racs->setRowStretch(s - 1, 1);

  int j = 0;
  RaktarLabel = cimke(this, QStringLiteral("RaktarLabel"), QStringLiteral("Árukiadó raktár:"));
  DBRaktarCombo = elem<QComboBox>(this, QStringLiteral("DBRaktarCombo"));
  racs->addWidget(RaktarLabel, j, 3);
  racs->addWidget(DBRaktarCombo, j++, 4, 1, 2);
  EditMennyiseg = szamMezo(this, QStringLiteral("EditMennyiseg"), 2);
  KeszletenFelirat = cimke(this, QStringLiteral("KeszletenFelirat"), QStringLiteral("Kiadható készlet:"));
  racs->addWidget(cimke(this, QStringLiteral("MennyisegLabel"), QStringLiteral("Mennyiség:")), j, 3);
  racs->addWidget(EditMennyiseg, j, 4);
  racs->addWidget(KeszletenFelirat, j++, 5);
  EarTipusCombo = elem<QComboBox>(this, QStringLiteral("EarTipusCombo"));
  EarLabel = cimke(this, QStringLiteral("EarLabel"), QStringLiteral("Nettó egységár:"));
  EditOrigEgysegar = szamMezo(this, QStringLiteral("EditOrigEgysegar"), 2);
  EarCombo = elem<QComboBox>(this, QStringLiteral("EarCombo"));
  ArHintBtn = KepesEszkozGomb(this, QStringLiteral("ArHintBtn"), QStringLiteral("ArInformacio"), QStringLiteral("Árinformáció"));
  auto* arSor = new QHBoxLayout;
  arSor->addWidget(EarTipusCombo);
  arSor->addWidget(EarLabel);
  racs->addLayout(arSor, j, 3);
  racs->addWidget(EditOrigEgysegar, j, 4);
  auto* kategoriaSor = new QHBoxLayout;
  kategoriaSor->addWidget(EarCombo, 1);
  kategoriaSor->addWidget(ArHintBtn);
  kategoriaSor->addStretch();  // without categories the button stands beside the unit price
  racs->addLayout(kategoriaSor, j++, 5);
  EditNetto = szamMezo(this, QStringLiteral("EditNetto"), 2);
  racs->addWidget(cimke(this, QStringLiteral("NettoLabel"), QStringLiteral("Nettó érték:")), j, 3);
  racs->addWidget(EditNetto, j++, 4);
  EditAFA = szamMezo(this, QStringLiteral("EditAFA"), 2);
  // VAT is a result only: it comes from the loaded row or from EditOrigEgysegarExit, and the user
  // changes it through the rate or the amounts.
  EditAFA->setReadOnly(true);
  DBAfakod = elem<QComboBox>(this, QStringLiteral("DBAfakod"));
  AfafixBtn = KepesEszkozGomb(this, QStringLiteral("AfafixBtn"), QStringLiteral("Jogosultsag"),
                              QStringLiteral("Bizonylaton belüli ÁFA kulcs felajánlás"));
  AfafixBtn->setCheckable(true);
  // Stays hidden until the user picks a rate by hand or EUAfaFelajanlas pins one; done() hides it
  // again unless the rate is still pinned.
  AfafixBtn->hide();
  racs->addWidget(cimke(this, QStringLiteral("AfaLabel"), QStringLiteral("ÁFA:")), j, 3);
  racs->addWidget(EditAFA, j, 4);
  auto* afaSor = new QHBoxLayout;
  afaSor->addWidget(DBAfakod, 1);
  afaSor->addWidget(AfafixBtn);
  racs->addLayout(afaSor, j++, 5);
  EditBrutto = szamMezo(this, QStringLiteral("EditBrutto"), 2);
  racs->addWidget(cimke(this, QStringLiteral("BruttoLabel"), QStringLiteral("Bruttó érték:")), j, 3);
  racs->addWidget(EditBrutto, j++, 4);
  KedvezmenyLabel = cimke(this, QStringLiteral("KedvezmenyLabel"), QStringLiteral("Kedvezmény (%):"));
  EditKedvezmeny = szamMezo(this, QStringLiteral("EditKedvezmeny"), 2);
  EditKedvezmeny->setMaxLength(7);
  EditKedvezmeny->setToolTip(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)"));
  KedvezmenyesLabel = cimke(this, QStringLiteral("KedvezmenyesLabel"), QString());
  racs->addWidget(KedvezmenyLabel, j, 3);
  racs->addWidget(EditKedvezmeny, j++, 4);
  racs->addWidget(KedvezmenyesLabel, j++, 4, 1, 2);
  racs->setColumnStretch(1, 1);
  racs->setColumnMinimumWidth(2, 90);
  racs->setColumnMinimumWidth(4, 130);
  racs->setColumnStretch(5, 1);
  racs->setColumnMinimumWidth(5, 150);
  EarTipusCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);

  auto* alja = new QHBoxLayout;
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  TermekdijBtn = new QPushButton(QStringLiteral("&Termékdíj"), this);
  TermekdijBtn->setObjectName(QStringLiteral("TermekdijBtn"));
  OKBtn = KepesGomb(this, QStringLiteral("OKBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
  // FormShow alone decides whether OK is the default button.
  for (QPushButton* b : {HelpBtn, TermekTallozBtn, UjTermekBtn, TermekAdatlapBtn, TermekdijBtn, OKBtn, MegseBtn}) {
    b->setAutoDefault(false);
    if (b != OKBtn && b != MegseBtn)
      alja->addWidget(b);
  }
  alja->addStretch();
  alja->addWidget(OKBtn);
  alja->addWidget(MegseBtn);
  fo->addLayout(alja);
}

// Amounts are recalculated when a field is left, not at each keystroke, so a half-typed number
// doesn't rewrite the other fields. F10 runs the same code as OK, and the other function keys
// share the handlers of their buttons.
void TBizonylatKiallitTetelForm::kapcsolatok() {
  connect(OKBtn, &QPushButton::clicked, this, [this] { ActRendbenExecute(); });
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { ActRendbenExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F2), this, [this] { ActUjTermekExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F3), this, [this] { TermekTallozas(QString(), QString()); });
  new QShortcut(QKeySequence(Qt::Key_F6), this, [this] { ActTermekAdatlapExecute(); });
  // The help callback is looked up at the moment of the call, and nothing happens when none is
  // installed.
  const auto sugo = [] {
    if (const auto& tema = FoablakFrissitok().SugoTema)
      tema(QStringLiteral("szamlakiallitas_tetel.htm"));
  };
  new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
  connect(HelpBtn, &QPushButton::clicked, this, sugo);
  connect(TermekTallozBtn, &QPushButton::clicked, this, [this] { TermekTallozas(QString(), QString()); });
  connect(UjTermekBtn, &QPushButton::clicked, this, [this] { ActUjTermekExecute(); });
  connect(TermekAdatlapBtn, &QPushButton::clicked, this, [this] { ActTermekAdatlapExecute(); });
  connect(TermekdijBtn, &QPushButton::clicked, this, [this] { TermekdijBtnClick(); });
  connect(GyariszamTallozBtn, &QPushButton::clicked, this, [this] { GyariszamTallozBtnClick(); });
  connect(ArHintBtn, &QToolButton::clicked, this, [this] { ArHintBtnClick(); });
  connect(AfafixBtn, &QToolButton::clicked, this, [this] { AfafixBtnClick(); });
  connect(LOTInfoBtn, &QToolButton::clicked, this, [this] { LOTInfoBtnClick(); });
  connect(SzavIdoDatumokBtn, &QToolButton::clicked, this, [this] { SzavIdoDatumokBtnClick(); });
  // textEdited fires for typing but not for setText, so the two flags mean that the user typed a
  // code, not that a product or row was loaded into the field.
  connect(DBTermekkod, &QLineEdit::textEdited, this, [this] { m_kodGepelt = true; });
  connect(DBCikkszam, &QLineEdit::textEdited, this, [this] { m_cikkGepelt = true; });
  connect(DBTermekkod, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBTermekkod, m_kodGepelt, QStringLiteral("TERMEKKOD")); });
  connect(DBCikkszam, &QLineEdit::editingFinished, this,
          [this] { kodKilepes(DBCikkszam, m_cikkGepelt, QStringLiteral("CIKKSZAM")); });
  DBTermeknev->installEventFilter(this);
  EditMennyiseg->installEventFilter(this);
  // Recalculates only when the quantity differs from the one noted on entry by eventFilter.
  // Tabbing through the field therefore leaves a loaded row's amounts and weight exactly as they
  // were stored.
  connect(EditMennyiseg, &TSzamMezo::kilepes, this, [this] {
    if (EditMennyiseg->Ertek() != m_belepoMennyiseg) {
      GyariszamEditVagyTalloz();
      EditOrigEgysegarExit();
      SulyesTerfogatSzamitasa();
    }
  });
  // The serial field and the browse button swap as soon as the value changes, without waiting for
  // the field to be left.
  connect(EditMennyiseg, &TSzamMezo::ertekValtozott, this, [this] { GyariszamEditVagyTalloz(); });
  connect(EditOrigEgysegar, &TSzamMezo::kilepes, this, [this] { EditOrigEgysegarExit(); });
  connect(EditKedvezmeny, &TSzamMezo::kilepes, this, [this] { EditOrigEgysegarExit(); });
  // Net and gross share one handler because just the total of the current price mode is editable;
  // EgysegarSzamitasa picks it by bruttoMod().
  connect(EditNetto, &TSzamMezo::kilepes, this, [this] { EgysegarSzamitasa(); });
  connect(EditBrutto, &TSzamMezo::kilepes, this, [this] { EgysegarSzamitasa(); });
  connect(EarTipusCombo, &QComboBox::activated, this, [this] { EarTipusComboChange(); });
  connect(EarCombo, &QComboBox::activated, this, [this] { EarComboChange(); });
  // activated is sent for a choice by the user, not for setCurrentIndex, so loading a row or a
  // product doesn't come here. The unit price is derived again from the total of the current mode,
  // without the rate, and the new rate then enters through EditOrigEgysegarExit: in gross mode the
  // net amount follows the rate, in net mode the gross one.
  connect(DBAfakod, &QComboBox::activated, this, [this] {
    if (DBAfakod->hasFocus() &&
        Hivas.TempTablaNev.compare(QLatin1String("#tempboltieladastetel"), Qt::CaseInsensitive) != 0)
      AfafixBtn->show();
    EgysegarSzamitasa();
  });
  connect(DBRaktarCombo, &QComboBox::activated, this, [this] { KeszletKijelzes(); });
  // An offered item may carry details after the LOT in brackets; the part before the first " (" is
  // kept, so "A12 (5)" puts "A12" in the field.
  connect(EditLotazonosito, &QComboBox::activated, this, [this](int i) {
    EditLotazonosito->setEditText(EditLotazonosito->itemText(i).section(QStringLiteral(" ("), 0, 0));
  });
  // m_sor holds the LOT as loaded or last reset, not the one being typed. Leaving the field with
  // that same LOT, in whatever letter case, therefore keeps the warranty date the row came with.
  connect(EditLotazonosito->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    const QString lot = EditLotazonosito->currentText().trimmed();
    if (lot.compare(m_sor.value(QStringLiteral("LOTAZONOSITO")).toString(), Qt::CaseInsensitive) == 0 ||
        !m_termek.szavatossag || !m_fajta.szavatossagKotott)
      return;
    const QDate datum = LOTSzavatossagiIdo(m_termek.id, lot);
    // The date field is opened even when no date is known for the LOT, so that the user can enter
    // one; a known date replaces the one in the field.
    szavatossagValasztoMutatas();
    if (datum.isValid())
      DBSzavatossagIdo->setDate(datum);
  });
}

bool TBizonylatKiallitTetelForm::eventFilter(QObject* o, QEvent* e) {
  if (o == SzavatossagIdoLabel2 && e->type() == QEvent::MouseButtonRelease) {
    szavatossagValasztoMutatas();
    if (DBSzavatossagIdo->isEnabled())
      DBSzavatossagIdo->setFocus();
    return true;
  }
  // Notes the starting quantity for the comparison made on leaving. The event isn't consumed, so
  // the field still gets its normal focus handling.
  if (o == EditMennyiseg && e->type() == QEvent::FocusIn)
    m_belepoMennyiseg = EditMennyiseg->Ertek();
  if (o == DBTermeknev && e->type() == QEvent::MouseButtonDblClick) {
    TermekTallozas(QString(), QStringLiteral("MEGNEVEZES"));
    return true;
  }
  // The name field is read-only, so typing on it starts a product search with the typed character
  // instead.
  if (o == DBTermeknev && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tab and Backtab must go on to the normal focus handling, or the keyboard could not leave the
    // field.
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
      return false;
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // With Enter navigation on, Enter steps on once a name is present; on an empty name it opens
    // the picker, as it does when that navigation is off.
    if (enter && Foablak().EnterNavigacio && !DBTermeknev->text().trimmed().isEmpty())
      return false;
    if (GepeltKarakter(k) || enter) {
      // Enter passes an empty start text, because the key's own text is a control character and
      // would be searched for.
      TermekTallozas(enter ? QString() : k->text(), QStringLiteral("MEGNEVEZES"));
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The counter starts again at zero for every showing, and FormShow loads the line described by the
// current Hivas.
void TBizonylatKiallitTetelForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  MentettSorok = 0;
  FormPozicioVisszaallitas(this);
  FormShow();
}

// The name of the fee working table is also the switch: left empty, the window does no product fee
// handling and hides the button.
bool TBizonylatKiallitTetelForm::termekdijKezeles() const { return !Hivas.TermekdijTablaNev.trimmed().isEmpty(); }

// Valid even while the combo is hidden, because FormShow sets its index in both cases: 0 is net, 1
// is gross.
bool TBizonylatKiallitTetelForm::bruttoMod() const { return EarTipusCombo->currentIndex() == 1; }

bool TBizonylatKiallitTetelForm::egysegarSzerkesztheto() const {
  return m_fajta.egysegarMindigSzerk || csendesJog(QStringLiteral("ARMODOSITAS"));
}

// The order matters. m_fajta comes first because nearly every later choice reads it. The warehouse
// list, the price mode and the price categories must be in place before TermekAdatokbetoltese,
// which selects entries in these lists and picks the net or gross unit price column by the mode.
void TBizonylatKiallitTetelForm::FormShow() {
  AblakSzinezes(this);
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation the key has to move between fields, so OK must not be the default
  // button, or Enter would save the line.
  OKBtn->setDefault(!enter);
  TermekdijBtn->setVisible(termekdijKezeles());
  m_fajta = TetelFajta(Hivas.FejTipus, Hivas.TempTablaNev);
  RaktarLabel->setText(m_fajta.raktarFelirat);
  {
    Lekerdezes q(MainConnection);
    // "limit 0" returns no rows but still describes the columns. sorIras writes just the m_sor
    // entries whose names are found here, so one window can serve working tables with different
    // columns.
    q.Open(QStringLiteral("select * from ") + MunkaTablaNev(Hivas.TempTablaNev) + QStringLiteral(" limit 0"));
    m_oszlopok.clear();
    const QSqlRecord r = q.Rekord();
    for (int i = 0; i < r.count(); ++i)
      m_oszlopok << r.fieldName(i).toUpper();
  }
  if (m_fajta.raktarLista)
    raktarLista();
  m_beszerzesiArJog = csendesJog(QStringLiteral("BESZERZESIAR_MEGTEKINT"));
  // Customer categories count from 1 and combo positions from 0: category 3 becomes position 2. A
  // result outside 0 to 3, such as the -1 that category 0 gives, falls back to the first price.
  m_partnerPozicio = Hivas.VevoiArak ? UgyfelArkategoria(Hivas.UgyfelID) - 1 : 0;
  if (m_partnerPozicio < 0 || m_partnerPozicio > 3)
    m_partnerPozicio = 0;
  const bool arSzerk = egysegarSzerkesztheto();
  EditOrigEgysegar->setEnabled(arSzerk);
  EarCombo->setEnabled(arSzerk);

  // Read before clear() loses it. Where the mode is selectable, a reopened window keeps the mode
  // last used; on the first opening the index is -1 and the setting decides. Where it isn't
  // selectable, the setting or the call's gross default decides each time.
  const int elozoMod = EarTipusCombo->currentIndex();
  EarTipusCombo->clear();
  if (Hivas.ArTipusValaszthato && m_fajta.bejovoArCimkek)
    EarTipusCombo->addItems({QStringLiteral("Nettó beszerzési ár:"), QStringLiteral("Bruttó beszerzési ár:")});
  else
    EarTipusCombo->addItems({QStringLiteral("Nettó egységár:"), QStringLiteral("Bruttó egységár:")});
  const bool bruttoBeallitas = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != "0";
  if (Hivas.ArTipusValaszthato)
    EarTipusCombo->setCurrentIndex(elozoMod == 0 || elozoMod == 1 ? elozoMod : (bruttoBeallitas ? 1 : 0));
  else
    EarTipusCombo->setCurrentIndex(bruttoBeallitas || Hivas.BruttoArAlapertelmezett ? 1 : 0);
  EarTipusCombo->setVisible(Hivas.ArTipusValaszthato);
  EarLabel->setText(EarTipusCombo->currentText());
  EarLabel->setVisible(!Hivas.ArTipusValaszthato);
  // Only the total belonging to the price mode can be typed; the other follows from it. Without
  // the price right both are disabled.
  EditNetto->setEnabled(!bruttoMod() && arSzerk);
  EditBrutto->setEnabled(bruttoMod() && arSzerk);

  KedvezmenyLabel->setVisible(Hivas.KedvezmenyMegadhato);
  EditKedvezmeny->setVisible(Hivas.KedvezmenyMegadhato);
  EditKedvezmeny->setEnabled(m_fajta.kedvezmenyMindigSzerk || csendesJog(QStringLiteral("KEDVEZMENYMODOSITAS")));

  const QString alap = baseDevizaNev();
  m_mutatottDeviza = m_fajta.alapDevizaban ? alap : Hivas.Devizanem;
  m_arFelajanlas = Hivas.VevoiArak ? QString() : ArFelajanlasMod(Hivas.FejTipus);
  EarCombo->clear();
  // The positions carry meaning: 0 to 3 are the four named prices, 4 is the individual price, 5 to
  // 8 are the prices drawn from stock and purchases. They are passed on as numbers and turned into
  // the stored code by ArkategoriaKod, and m_pozicioDeviza runs parallel to them, so an entry
  // can't be moved or inserted here alone.
  if (m_fajta.arkategoriak) {
    for (int i = 1; i <= 4; ++i) {
      EarCombo->addItem(BeallitasOlvas(QString::number(i) + QStringLiteral(".egységár név"),
                                       QString::number(i) + QStringLiteral(". egységár")));
      m_pozicioDeviza[i - 1] = alap;
      // The first price is in the base currency. Prices 2 to 4 have their own currency setting,
      // with currency 1 when it isn't set.
      if (i > 1) {
        quint8 tizedes = 0;
        QString nev;
        DevizaEgysegarTizedesEsNev(
            BeallitasOlvas(QString::number(i) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt(),
            tizedes, nev, true);
        m_pozicioDeviza[i - 1] = nev;
      }
    }
    EarCombo->addItems({QStringLiteral("Egyedi ár"), QStringLiteral("Csúsztatott átlagár"), QStringLiteral("FIFO"),
                        QStringLiteral("Súlyozott átlagár"), QStringLiteral("Utolsó beszerzési ár")});
    for (int i = 4; i < 9; ++i)
      m_pozicioDeviza[i] = alap;
  }
  // For type "W" the warehouse comes from the call's ForrasRaktar and the user can't change it.
  DBRaktarCombo->setEnabled(Hivas.Keszletkezeles && Hivas.FejTipus != QLatin1String("W"));

  // Hidden first, then shown by the words found in the setting: a text naming both weight and
  // volume shows both, while the default "Kikapcsolva" contains neither word and leaves both
  // hidden. Later code tests the visibility of these fields to decide whether to calculate, check
  // and store them.
  SulyLabel->hide();
  EditSuly->hide();
  TerfogatLabel->hide();
  EditTerfogat->hide();
  if (m_fajta.sulyTerfogat) {
    const QString mod =
        BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
    const bool suly = mod.contains(QStringLiteral("SÚLY"));
    const bool terfogat = mod.contains(QStringLiteral("TÉRFOGAT"));
    SulyLabel->setVisible(suly);
    EditSuly->setVisible(suly);
    EditSuly->setTizedes(Foablak().SulyTizedes);
    EditSuly->setUtotag(QStringLiteral(" kg"));
    TerfogatLabel->setVisible(terfogat);
    EditTerfogat->setVisible(terfogat);
    EditTerfogat->setUtotag(QStringLiteral(" m3"));
  }
  SzavatossagIdoLabel->hide();
  DBSzavatossagIdo->hide();
  SzavatossagIdoLabel2->hide();

  EditMennyiseg->setTizedes(KeszletMennyisegTizedes());
  for (TSzamMezo* m : {EditOrigEgysegar}) {
    m->setTizedes(Hivas.TizedesEar);
    m->setUtotag(QLatin1Char(' ') + m_mutatottDeviza);
  }
  for (TSzamMezo* m : {EditNetto, EditAFA, EditBrutto}) {
    m->setTizedes(Hivas.TizedesResz);
    m->setUtotag(QLatin1Char(' ') + m_mutatottDeviza);
  }
  // Offers the fields of this line as starting data for a product sheet. The values are read when
  // the callback is called, not now. It captures this, so done() has to clear it, or it would go
  // on pointing to a closed window.
  TermekElotoltesForrasok().BizonylatTetel = [this] {
    TTermekElotoltes e;
    e.Megnevezes = DBTermeknev->text();
    e.Termekkod = DBTermekkod->text();
    e.Cikkszam = DBCikkszam->text();
    e.Vtsz = DBVtsz->text();
    e.Mee = DBMee->text();
    e.Afakod = afaKod();
    e.Egysegar = EditOrigEgysegar->Ertek();
    e.BruttoEgysegar = bruttoMod();
    e.Forintban = DevizanemForint(Hivas.Devizanem);
    return e;
  };

  TermekAdatokbetoltese();
  // These extras are for an empty new line, not for an edited or copied one. The loading has to
  // run first because it resets the fields they set. Continuous entry reloads without FormShow, so
  // the starting product goes into the first line only.
  const bool ujUres = Hivas.UjTetel && Hivas.MasolandoTetelID == 0;
  if (ujUres && m_fajta.euAfa && DBAfakod->isEnabled())
    EUAfaFelajanlas();
  if (ujUres && Hivas.KezdoTermekID > 0)
    TermekAdatokBeallitasa(Hivas.KezdoTermekID, QString(), false);
}

// Lists the rates in use and, even if deleted, the ones named in megtartandok, so that an older
// line can still show its own rate. Zero ids mean no rate and are skipped: {5, 0} adds "or id in
// (5)". m_afak keeps the percentages beside the combo's ids.
void TBizonylatKiallitTetelForm::afakulcsLista(const QList<int>& megtartandok) {
  QStringList idk;
  for (int id : megtartandok)
    if (id > 0)
      idk << QString::number(id);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,rovidnev,hosszunev,alapertelmezett,kulcs from afakulcs where "
                        "coalesce(torolt,'')<>'T'") +
         (idk.isEmpty() ? QString() : QStringLiteral(" or id in (") + idk.join(QLatin1Char(',')) + QLatin1Char(')')) +
         QStringLiteral(" order by kulcs desc, hosszunev"));
  const int elozo = afaKod();
  m_afak.clear();
  DBAfakod->clear();
  for (; !q.Eof(); q.Next()) {
    m_afak.append({q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("rovidnev")),
                   q.AsFloat(QStringLiteral("kulcs")), q.AsString(QStringLiteral("alapertelmezett")) == "T"});
    DBAfakod->addItem(q.AsString(QStringLiteral("hosszunev")), m_afak.last().id);
  }
  // Restores the rate selected before the reload by its id, since its position may have changed;
  // if it is no longer listed, nothing is selected.
  DBAfakod->setCurrentIndex(DBAfakod->findData(elozo));
}

// With no rate selected the item data is empty and this gives 0.
int TBizonylatKiallitTetelForm::afaKod() const { return DBAfakod->currentData().toInt(); }

double TBizonylatKiallitTetelForm::afaKulcs() const {
  for (const TAfa& a : m_afak)
    if (a.id == afaKod())
      return a.kulcs;
  return 0;
}

// A rate missing from the list, a deleted one for example, triggers a reload that keeps it. If it
// can't be found even then, the index is -1 and no rate is selected.
void TBizonylatKiallitTetelForm::afaBeallitas(int id) {
  if (DBAfakod->findData(id) < 0)
    afakulcsLista({id});
  DBAfakod->setCurrentIndex(DBAfakod->findData(id));
}

// Offers the warehouses that aren't deleted and that the user may use, plus those of the edited
// and the copied row, so an existing line doesn't lose its warehouse when opened by a user without
// access to it.
void TBizonylatKiallitTetelForm::raktarLista() {
  QStringList idk;
  for (int id : {Hivas.MasolandoTetelID, Hivas.UjTetel ? 0 : Hivas.TetelID})
    if (id > 0) {
      QVariantMap sor;
      if (sorOlvasas(id, sor))
        idk << QString::number(sor.value(QStringLiteral("RAKTARID")).toInt());
    }
  QString feltetel = QStringLiteral("coalesce(torolt,'')<>'T'");
  if (const QString raktarak = EngedelyezettRaktarakLekerdezes(); !raktarak.isEmpty())
    feltetel += QStringLiteral(" and id in (") + SQLAzonositoLista(raktarak) + QLatin1Char(')');
  // The brackets keep the two limits together: the rows' own warehouses are joined with "or" and
  // so get round both the deleted mark and the permission list.
  if (!idk.isEmpty())
    feltetel = QLatin1Char('(') + feltetel + QStringLiteral(") or id in (") + idk.join(QLatin1Char(',')) + QLatin1Char(')');
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,alapertelmezett from raktar where ") + feltetel +
         QStringLiteral(" order by megnevezes"));
  DBRaktarCombo->clear();
  for (; !q.Eof(); q.Next())
    DBRaktarCombo->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
}

// Reads one working table row into a map with upper-case keys, the form used for m_sor and
// m_oszlopok. When the row doesn't exist it returns false and leaves the map as it was.
bool TBizonylatKiallitTetelForm::sorOlvasas(int id, QVariantMap& sor) const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + MunkaTablaNev(Hivas.TempTablaNev) + QStringLiteral(" where ID=?"), {id});
  if (q.Eof())
    return false;
  const QSqlRecord r = q.Rekord();
  sor.clear();
  for (int i = 0; i < r.count(); ++i)
    sor.insert(r.fieldName(i).toUpper(), q.Ertek(r.fieldName(i)));
  return true;
}

// Gives 0 for no row, a missing row or no rate, which afakulcsLista then ignores.
int TBizonylatKiallitTetelForm::sorAfakod(int sorId) const {
  QVariantMap sor;
  return sorId > 0 && sorOlvasas(sorId, sor) ? sor.value(QStringLiteral("AFAKOD")).toInt() : 0;
}

// Suggests the warehouse of the line entered last, 0 meaning no suggestion. With a permission list
// "3,5", a last line from warehouse 5 gives 5, while one from 7, or no line at all, gives 3. Type
// "W" takes its warehouse from the call, so it gets 0 here.
int TBizonylatKiallitTetelForm::elsoRaktar() const {
  if (!m_fajta.raktarLista || Hivas.FejTipus == QLatin1String("W"))
    return 0;
  int raktar = 0;
  if (Hivas.MasolandoTetelID == 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select raktarid from ") + MunkaTablaNev(Hivas.TempTablaNev) +
           QStringLiteral(" order by id desc limit 1"));
    if (!q.Eof())
      raktar = q.AsInteger(QStringLiteral("raktarid"));
  }
  const QString engedelyezett = EngedelyezettRaktarakLekerdezes();
  if (!engedelyezett.isEmpty() && (raktar == 0 || !RaktarListaban(engedelyezett, raktar)))
    raktar = engedelyezett.section(QLatin1Char(','), 0, 0).trimmed().toInt();
  return raktar;
}

// Fills the fields from a row map, for an edited line as well as a copied one. The price mode must
// already be set, because it decides whether the net or the gross original unit price goes into
// the single unit price field.
void TBizonylatKiallitTetelForm::mezokSorbol(const QVariantMap& sor) {
  const double q = sor.value(QStringLiteral("MENNYISEG")).toDouble();
  EditMennyiseg->setErtek(q);
  EditKedvezmeny->setErtek(sor.value(QStringLiteral("KEDVEZMENY")).toDouble());
  EditOrigEgysegar->setErtek(
      sor.value(bruttoMod() ? QStringLiteral("ORIGEGYSEGARBRUTTO") : QStringLiteral("ORIGEGYSEGARNETTO")).toDouble());
  EditNetto->setErtek(sor.value(QStringLiteral("NETTO")).toDouble());
  EditAFA->setErtek(sor.value(QStringLiteral("AFA")).toDouble());
  EditBrutto->setErtek(sor.value(QStringLiteral("BRUTTO")).toDouble());
  DBTermeknev->setText(sor.value(QStringLiteral("TERMEKNEV")).toString());
  DBTermekkod->setText(sor.value(QStringLiteral("TERMEKKOD")).toString());
  DBCikkszam->setText(sor.value(QStringLiteral("CIKKSZAM")).toString());
  DBVtsz->setText(sor.value(QStringLiteral("VTSZ")).toString());
  DBMee->setText(sor.value(QStringLiteral("MEE")).toString());
  DBMegjegyzes->setPlainText(sor.value(QStringLiteral("MEGJEGYZES")).toString());
  afaBeallitas(sor.value(QStringLiteral("AFAKOD")).toInt());
  // The row stores weight and volume per unit; SulyesTerfogatSzamitasa multiplies them by the
  // quantity for display, and sorIras divides them again.
  m_egysegSuly = sor.value(QStringLiteral("SULY")).toDouble();
  m_egysegTerfogat = sor.value(QStringLiteral("TERFOGAT")).toDouble();
  if (Hivas.GyariszamKezeles) {
    // The single field can show one serial number. For a larger quantity the list stays in m_sor,
    // where the browse window reads it and from where it is saved.
    if (std::fabs(q) <= 1)
      Editgyariszam->setEditText(sor.value(QStringLiteral("GYARISZAM")).toString().trimmed());
    EditLotazonosito->setEditText(sor.value(QStringLiteral("LOTAZONOSITO")).toString());
  }
  if (m_fajta.szavatossagKotott) {
    const QDate datum = sor.value(QStringLiteral("SZAVATOSSAGIDO")).toDate();
    DBSzavatossagIdo->setDate(datum.isValid() ? datum : DBSzavatossagIdo->minimumDate());
  }
  if (m_fajta.raktarLista)
    DBRaktarCombo->setCurrentIndex(DBRaktarCombo->findData(sor.value(QStringLiteral("RAKTARID")).toInt()));
}

// Copies a chosen set of columns into the new row, skipping those the source table doesn't have.
// ID and FEJID are left out, so the copy gets its own id and keeps the FEJID prepared for a new
// row. The discounted unit prices are missing too, because sorIras calculates them anew.
void TBizonylatKiallitTetelForm::masolas(const QVariantMap& forras) {
  for (const char* oszlop : {"TERMEKNEV", "TERMEKID", "RAKTARID", "TERMEKKOD", "CIKKSZAM", "VTSZ", "MEE", "MEGJEGYZES",
                             "AFAKOD", "ARKATEGID", "GYARISZAM", "LOTAZONOSITO", "SZAVATOSSAGIDO", "MENNYISEG",
                             "KEDVEZMENY", "ORIGEGYSEGARNETTO", "ORIGEGYSEGARBRUTTO", "NETTO", "AFA", "BRUTTO",
                             "SULY", "TERFOGAT"})
    if (forras.contains(QLatin1String(oszlop)))
      m_sor.insert(QLatin1String(oszlop), forras.value(QLatin1String(oszlop)));
  mezokSorbol(m_sor);
  if (termekdijKezeles())
    TermekdijakBetoltese(Hivas.TermekdijTablaNev, 0, Hivas.MasolandoTetelID, Hivas.UgyfelID);
}

// Prepares m_sor and the fields for a new line. If a row to copy is found, its values are used and
// the defaults below are skipped.
void TBizonylatKiallitTetelForm::ujSorElokeszites() {
  m_sor.clear();
  m_sor.insert(QStringLiteral("FEJID"), 0);
  if (m_fajta.keszletOszlopok) {
    m_sor.insert(QStringLiteral("DATUM"), QVariant(QMetaType(QMetaType::QDateTime)));
    m_sor.insert(QStringLiteral("FEJTIPUS"), Hivas.FejTipus);
    for (const char* oszlop : {"KESZLETVALTOZAS", "SULY", "TERFOGAT"})
      m_sor.insert(QLatin1String(oszlop), 0);
  }
  const int elore = elsoRaktar();
  QVariantMap forras;
  if (Hivas.MasolandoTetelID != 0 && sorOlvasas(Hivas.MasolandoTetelID, forras)) {
    masolas(forras);
    return;
  }
  // The row to copy wasn't found, so from here on the line counts as an ordinary new one;
  // TermekAdatokbetoltese looks at this field again afterwards.
  Hivas.MasolandoTetelID = 0;
  EditKedvezmeny->setErtek(Hivas.PartnerKedvezmeny);
  m_sor.insert(QStringLiteral("TERMEKID"), 0);
  if (DBRaktarCombo->count() > 0) {
    int raktar = 0;
    // Order of choice: the source warehouse for "W"; the suggested one, or the first in the list
    // if that isn't offered; then the default stored in the registry for this company; then the
    // one marked as default in the database; finally the first in the list. A stored default of 4
    // is thus passed over when warehouse 4 isn't in the user's list.
    if (Hivas.FejTipus == QLatin1String("W")) {
      raktar = Hivas.ForrasRaktar;
    } else if (elore > 0) {
      raktar = DBRaktarCombo->findData(elore) >= 0 ? elore : DBRaktarCombo->itemData(0).toInt();
    } else {
      const int alap = RegistryOlvas(true, kBeallitasok,
                                     QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                                     QStringLiteral("0"))
                           .toInt();
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select id from raktar where alapertelmezett='T' order by id limit 1"));
      const int jelolt = q.Eof() ? 0 : q.AsInteger(QStringLiteral("id"));
      raktar = alap > 0 && DBRaktarCombo->findData(alap) >= 0 ? alap
               : DBRaktarCombo->findData(jelolt) >= 0         ? jelolt
                                                              : DBRaktarCombo->itemData(0).toInt();
    }
    DBRaktarCombo->setCurrentIndex(DBRaktarCombo->findData(raktar));
  }
  // A pinned rate is carried over to each new line until the user releases it; the disabled combo
  // is what marks it as pinned.
  if (m_fixAfaKod > 0 && !DBAfakod->isEnabled()) {
    afaBeallitas(m_fixAfaKod);
  } else {
    // Without a rate marked as default the first one is taken, which is the highest, since the
    // list is sorted by rate in descending order.
    int alap = m_afak.isEmpty() ? 0 : m_afak.first().id;
    for (const TAfa& a : m_afak)
      if (a.alapertelmezett) {
        alap = a.id;
        break;
      }
    afaBeallitas(alap);
  }
  if (Hivas.VevoiArak)
    EarCombo->setCurrentIndex(m_partnerPozicio);
  if (termekdijKezeles())
    TermekdijNullasTorles(Hivas.TermekdijTablaNev);
}

// Resets the whole window and loads the line named in Hivas. It runs on opening and again after
// each saved line of continuous entry, so whatever belongs to a single line must be cleared here,
// or it would leak into the next one.
void TBizonylatKiallitTetelForm::TermekAdatokbetoltese() {
  m_betoltes = true;
  m_keszlet = {};
  m_javasoltAr = 0;
  m_egysegSuly = 0;
  m_egysegTerfogat = 0;
  m_termek = {};
  KeszletenFelirat->hide();
  KedvezmenyesLabel->hide();
  m_sor.clear();
  // Must come before the rows are loaded, so that the rates of the copied and the edited row are
  // already in the list when the fields select them.
  afakulcsLista({sorAfakod(Hivas.MasolandoTetelID), Hivas.UjTetel ? 0 : sorAfakod(Hivas.TetelID)});
  for (TSzamMezo* m : {EditOrigEgysegar, EditNetto, EditAFA, EditBrutto, EditSuly, EditTerfogat, EditKedvezmeny})
    m->setErtek(0);
  EditMennyiseg->setErtek(1);
  for (QLineEdit* m : {DBTermeknev, DBTermekkod, DBCikkszam, DBVtsz, DBMee})
    m->clear();
  DBMegjegyzes->clear();
  Editgyariszam->clear();
  EditLotazonosito->clear();
  DBSzavatossagIdo->setDate(DBSzavatossagIdo->minimumDate());
  if (Hivas.UjTetel) {
    setWindowTitle(QStringLiteral("Új tétel rögzítése"));
    ujSorElokeszites();
  } else {
    setWindowTitle(QStringLiteral("Tétel módosítása"));
    sorOlvasas(Hivas.TetelID, m_sor);
    mezokSorbol(m_sor);
    if (termekdijKezeles())
      TermekdijakBetoltese(Hivas.TermekdijTablaNev, 0, Hivas.TetelID, Hivas.UgyfelID);
  }
  // An edited or copied line shows the price category it was stored with; an empty new line has
  // already been given the partner's category.
  if (Hivas.VevoiArak && (!Hivas.UjTetel || Hivas.MasolandoTetelID != 0))
    EarCombo->setCurrentIndex(ArkategoriaPozicio(m_sor.value(QStringLiteral("ARKATEGID")).toInt()));
  const int termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  // A line without a product keeps the empty m_termek, and with it the serial number, LOT and
  // warranty fields stay hidden.
  if (termekId > 0)
    TetelTermekOlvasas(termekId, m_termek);
  QPalette p = DBTermeknev->palette();
  // An edited line that is linked to no product gets the background colour used for deleted grid
  // rows. Choosing a product in TermekAdatokBeallitasa restores the normal colour.
  p.setColor(QPalette::Base, !Hivas.UjTetel && termekId == 0 ? WinSzin(Szinek().SzinGridTorolt)
                                                              : palette().color(QPalette::Base));
  DBTermeknev->setPalette(p);
  m_kodGepelt = m_cikkGepelt = false;
  // Needs the product, the quantity and the warranty date loaded above, since these three decide
  // which tracking fields appear.
  GyariszamesSzavatossagOnOff();
  KeszletKijelzes();
  AblakFejFelirat->setText(windowTitle());
  egysegarFelirat();
  EarCombo->setVisible(Hivas.VevoiArak && termekId > 0);
  EditMennyiseg->setUtotag(QLatin1Char(' ') + DBMee->text());
  if (m_egysegSuly != 0 || m_egysegTerfogat != 0)
    SulyesTerfogatSzamitasa();
  m_betoltes = false;
  const QString fokuszMezo = RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék felajánlás mező"),
                                           QStringLiteral("MEGNEVEZES"));
  if (Hivas.ArkategoriaFokusz)
    EarCombo->setFocus();
  else if (fokuszMezo == QLatin1String("TERMEKKOD"))
    DBTermekkod->setFocus();
  else if (fokuszMezo == QLatin1String("CIKKSZAM"))
    DBCikkszam->setFocus();
  else
    DBTermeknev->setFocus();
}

void TBizonylatKiallitTetelForm::egysegarFelirat() {
  // Discounted unit price rounded to the price decimals: 1000 with 15% shows 850. A negative
  // discount is a surcharge, so -10 gives 1100. Adatmentes and sorIras use the same formula, and
  // the three have to stay alike, or the label, the check and the stored price would differ.
  const double kedvezmenyesAr = KerekitesTizedesre(
      EditOrigEgysegar->Ertek() - EditOrigEgysegar->Ertek() * EditKedvezmeny->Ertek() / 100, Hivas.TizedesEar);
  const QString szoveg = KedvezmenyesFelirat(
      EditKedvezmeny->Ertek(), SzamFormazas(kedvezmenyesAr, Hivas.TizedesEar) + QLatin1Char(' ') + m_mutatottDeviza);
  KedvezmenyesLabel->setText(szoveg);
  // isVisibleTo(this) asks whether the field itself is hidden and doesn't depend on the window
  // already being on screen.
  KedvezmenyesLabel->setVisible(EditKedvezmeny->isVisibleTo(this) && !szoveg.isEmpty());
}

// The central recalculation: net, VAT and gross come from unit price, discount, quantity and rate.
// The other paths that change one of these, such as a new product, a category or a typed total,
// end here.
void TBizonylatKiallitTetelForm::EditOrigEgysegarExit() {
  const TTetelOsszegek o = TetelOsszegekEgysegarbol(
      EditOrigEgysegar->Ertek(), EditKedvezmeny->Ertek(), EditMennyiseg->Ertek(), afaKulcs(), bruttoMod(),
      Hivas.TizedesEar, Hivas.TizedesResz, Hivas.BruttoArAlapertelmezett);
  // After an overflow the quantity goes back to 1 and the prices to zero, so the fields again hold
  // numbers that can be calculated with. The discount stays as entered.
  if (o.tulcsordulas) {
    FigyelmeztetoUzenet(QStringLiteral("Túl nagy számokat adott meg!"));
    OKBtn->setFocus();
    EditMennyiseg->setErtek(1);
    for (TSzamMezo* m : {EditOrigEgysegar, EditNetto, EditAFA, EditBrutto})
      m->setErtek(0);
    egysegarFelirat();
    return;
  }
  EditNetto->setErtek(o.netto);
  EditAFA->setErtek(o.afa);
  EditBrutto->setErtek(o.brutto);
  egysegarFelirat();
}

// Works backwards from the typed total to the unit price and then forwards again. The total shown
// afterwards is therefore the one belonging to the unit price at its own number of decimals: with
// two decimals, 100 for 3 pieces has no exact unit price, so the typed 100 may change slightly.
void TBizonylatKiallitTetelForm::EgysegarSzamitasa() {
  TSzamMezo* osszeg = bruttoMod() ? EditBrutto : EditNetto;
  double egysegar = 0;
  if (EgysegarOsszegbol(osszeg->Ertek(), EditMennyiseg->Ertek(), EditKedvezmeny->Ertek(), Hivas.TizedesEar, egysegar))
    EditOrigEgysegar->setErtek(egysegar);
  else
    osszeg->setErtek(0);
  EditOrigEgysegarExit();
}

// Switching the mode keeps the amounts and converts the unit price, since it is derived again from
// the total of the new mode. For 2 pieces at net 1000 and 27% VAT the gross total is 2540, so
// choosing gross makes the unit price 1270.
void TBizonylatKiallitTetelForm::EarTipusComboChange() {
  const bool arSzerk = egysegarSzerkesztheto();
  EditNetto->setEnabled(!bruttoMod() && arSzerk);
  EditBrutto->setEnabled(bruttoMod() && arSzerk);
  EarLabel->setText(EarTipusCombo->currentText());
  EgysegarSzamitasa();
}

// Gathers the fields for the price calculation and writes the suggestion back: with
// kategoriaValtas for a category the user picked, without it for a newly chosen product. It
// doesn't update the totals, so callers must run EditOrigEgysegarExit afterwards.
void TBizonylatKiallitTetelForm::arJavaslat(bool kategoriaValtas) {
  TArJavaslatAdatok a;
  a.termekId = m_termek.id;
  a.ugyfelId = Hivas.UgyfelID;
  a.fejTipus = Hivas.FejTipus;
  a.vevoiArak = Hivas.VevoiArak;
  // The combo is empty for document types without price categories; its index of -1 is passed as
  // 0.
  a.pozicio = std::max(0, EarCombo->currentIndex());
  a.bruttoMod = bruttoMod();
  a.arTipusLathato = Hivas.ArTipusValaszthato;
  a.afaKulcs = afaKulcs();
  a.tizedesEar = Hivas.TizedesEar;
  a.mutatottDeviza = m_mutatottDeviza;
  for (int i = 0; i < 9; ++i)
    a.pozicioDeviza[i] = m_pozicioDeviza[i];
  a.arfolyam = Hivas.Arfolyam;
  a.arFelajanlas = m_arFelajanlas;
  a.beszerzesiArJog = m_beszerzesiArJog;
  a.kelt = Hivas.Kelt;
  a.kedvezmeny = EditKedvezmeny->Ertek();
  a.egysegar = EditOrigEgysegar->Ertek();
  const TArJavaslat j = kategoriaValtas ? ArkategoriaValtasAr(a) : TermekArJavaslat(a);
  // A negative bruttoMod in the answer means that the mode stays. A change is applied by hand,
  // including which total is editable, because setCurrentIndex doesn't trigger the handler tied to
  // activated.
  if (j.bruttoMod >= 0 && j.bruttoMod != EarTipusCombo->currentIndex()) {
    EarTipusCombo->setCurrentIndex(j.bruttoMod);
    EarLabel->setText(EarTipusCombo->currentText());
    EditNetto->setEnabled(!bruttoMod() && egysegarSzerkesztheto());
    EditBrutto->setEnabled(bruttoMod() && egysegarSzerkesztheto());
  }
  EditOrigEgysegar->setErtek(j.egysegar);
  EditKedvezmeny->setErtek(EditKedvezmeny->isVisibleTo(this) ? j.kedvezmeny : 0);
  if (Hivas.VevoiArak)
    EarCombo->setCurrentIndex(j.pozicio);
  // Kept until saving, where sorIras compares it with the final price to see whether the user
  // overwrote the suggestion.
  m_javasoltAr = j.javasoltAr;
  // A pinned rate, recognised by the disabled combo, wins over the suggested one.
  if (j.afaKod > 0 && DBAfakod->isEnabled())
    afaBeallitas(j.afaKod);
}

void TBizonylatKiallitTetelForm::EarComboChange() {
  if (!Hivas.VevoiArak || m_termek.id <= 0)
    return;
  arJavaslat(true);
  EditOrigEgysegarExit();
}

// Looks the product up only after real typing. The flag is cleared before the search, because the
// warning for an unknown code takes the focus away and editingFinished could come again for the
// same text.
void TBizonylatKiallitTetelForm::kodKilepes(QLineEdit* mezo, bool& gepelt, const QString& mod) {
  if (!gepelt || mezo->text().trimmed().isEmpty())
    return;
  gepelt = false;
  TermekAdatokBeallitasa(0, mod, false);
}

// Puts a product into the line, found by id (picker or product sheet) or, when mod names the
// column, by the typed code. With arakMaradnak the product is only linked to an existing line: its
// codes, quantity, prices, VAT and note stay as they are, while name, unit, stock and fee rows
// follow the product.
void TBizonylatKiallitTetelForm::TermekAdatokBeallitasa(int termekId, const QString& mod, bool arakMaradnak) {
  if (termekId == 0 && mod.isEmpty())
    return;
  // An individual price belonged to the previous product, so the choice goes back to the partner's
  // category before a new price is suggested.
  if (Hivas.VevoiArak && EarCombo->currentIndex() == ArEgyedi)
    EarCombo->setCurrentIndex(m_partnerPozicio);
  const bool kodMod = mod == QLatin1String("TERMEKKOD");
  QLineEdit* mezo = kodMod ? DBTermekkod : DBCikkszam;
  const QString gepelt = mezo->text().trimmed();
  TKodKereses kereses;
  kereses.termekId = termekId;
  if (!mod.isEmpty())
    kereses = TermekKodKereses(gepelt, mod);
  TTetelTermek t;
  // A failed lookup by id ends silently; a failed lookup by code puts the focus back on the field
  // and names what was searched. The line still has its earlier product at this point.
  if (kereses.termekId == 0 || !TetelTermekOlvasas(kereses.termekId, t)) {
    if (mod.isEmpty())
      return;
    mezo->setFocus();
    FigyelmeztetoUzenet(!kodMod ? QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!")
                        : kereses.gyariszamKeresve
                            ? QStringLiteral("Ilyen termékkód vagy gyári szám nem található a terméknyilvántartásban!")
                            : QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!"));
    return;
  }
  // Checked before m_termek and m_sor change, so a refused product leaves the line untouched.
  if (m_fajta.csakKeszletkezelt && !t.keszletkezeles) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott terméknél nincs bekapcsolva a készletkezelés! Válasszon másik "
                                       "terméket!"));
    return;
  }
  m_termek = t;
  m_sor.insert(QStringLiteral("TERMEKID"), t.id);
  DBTermeknev->setText(t.megnevezes);
  DBTermeknev->setCursorPosition(0);
  DBMee->setText(t.mee);
  DBTermeknev->setPalette(palette());
  EarCombo->setVisible(Hivas.VevoiArak);
  EditMennyiseg->setUtotag(QLatin1Char(' ') + t.mee);
  if (!arakMaradnak) {
    const bool gyariszambol = !kereses.gyariszam.isEmpty();
    // When the typed text turned out to be a serial number it is not a product code, so the
    // product's own code replaces it; otherwise MegtartottKod chooses between the typed and the
    // stored code.
    DBTermekkod->setText(kodMod && !gyariszambol ? MegtartottKod(gepelt, t.termekkod) : t.termekkod);
    DBCikkszam->setText(mod == QLatin1String("CIKKSZAM") ? MegtartottKod(gepelt, t.cikkszam) : t.cikkszam);
    m_kodGepelt = m_cikkGepelt = false;
    DBVtsz->setText(t.vtsz);
    DBMegjegyzes->setPlainText(t.megjegyzes.trimmed().isEmpty() ? QString() : t.megjegyzes);
    EditMennyiseg->setErtek(1);
    Editgyariszam->clear();
    EditLotazonosito->clear();
    // Serial numbers and LOT of the previous product have to leave m_sor as well as the fields,
    // because sorIras saves whatever serial list m_sor holds while the single field is hidden.
    m_sor.insert(QStringLiteral("GYARISZAM"), QVariant());
    m_sor.insert(QStringLiteral("LOTAZONOSITO"), QVariant());
    if (Hivas.GyariszamKezeles && gyariszambol) {
      Editgyariszam->setEditText(kereses.gyariszam);
      m_sor.insert(QStringLiteral("GYARISZAM"), kereses.gyariszam);
    }
    // The date is reset before the call below, which shows either the date field or the automatic
    // label depending on it.
    DBSzavatossagIdo->setDate(DBSzavatossagIdo->minimumDate());
    GyariszamesSzavatossagOnOff();
    m_egysegSuly = t.suly;
    m_egysegTerfogat = t.terfogat;
    SulyesTerfogatSzamitasa();
    if (t.afakod != 0 && DBAfakod->isEnabled() && t.afakod != afaKod())
      afaBeallitas(t.afakod);
    // A product excluded from discounts gets 0 instead of the partner's discount, except on type
    // "O". This applies to positive values only: with a partner discount of 10 such a product gets
    // 0, while a surcharge of -5 stays -5.
    if (EditKedvezmeny->isVisibleTo(this))
      EditKedvezmeny->setErtek(t.nincsKedvezmeny && Hivas.PartnerKedvezmeny > 0 && Hivas.FejTipus != "O"
                                   ? 0
                                   : Hivas.PartnerKedvezmeny);
    else
      EditKedvezmeny->setErtek(0);
    // Comes after the VAT rate and the discount, since both go into the price suggestion; the
    // totals are calculated last from its result.
    arJavaslat(false);
    EditOrigEgysegarExit();
  }
  KeszletKijelzes();
  if (termekdijKezeles())
    TermekdijakBetoltese(Hivas.TermekdijTablaNev, t.id, 0, Hivas.UgyfelID);
  EditMennyiseg->setFocus();
}

void TBizonylatKiallitTetelForm::TermekTallozas(const QString& kezdoSzoveg, const QString& keresoOszlop) {
  const bool megtartas =
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Termék szűrés megtartása"), QStringLiteral("0")) == "1";
  TTermekValasztas v;
  const int termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  // The picker opens on the line's product. If there is none and filters are kept, it opens on the
  // product picked last, but not when a typed character already starts a search.
  v.KivalasztasID = termekId != 0                                                ? termekId
                    : megtartas && m_utolsoTermek > 0 && kezdoSzoveg.isEmpty() ? m_utolsoTermek
                                                                                 : 0;
  v.RaktarID = m_fajta.raktarLista ? DBRaktarCombo->currentData().toInt() : 0;
  v.KeresoSzoveg = kezdoSzoveg;
  // A line that has a name but no product offers that name for the search.
  v.KeresettNev = v.KivalasztasID == 0 ? DBTermeknev->text() : QString();
  v.KeresoOszlop = keresoOszlop;
  v.CsakKeszletkezelt = m_fajta.csakKeszletkezelt;
  if (megtartas) {
    // The filter state lives in this window, so the picker finds it unchanged next time; without
    // the setting it gets no place to store it.
    v.SzuroAdatok = &m_szuro;
    for (int i = 0; i < 4; ++i)
      v.SzuroListak[i] = &m_szuroListak[i];
  }
  if (!TermekValasztas(v))
    return;
  if (megtartas)
    m_utolsoTermek = v.ID;
  // A warehouse chosen in the picker is taken over only when the user could have selected it here:
  // the combo is enabled and contains it.
  if (m_fajta.raktarLista && DBRaktarCombo->isEnabled() && v.ValasztottRaktarID > 0 &&
      v.ValasztottRaktarID != DBRaktarCombo->currentData().toInt() && DBRaktarCombo->findData(v.ValasztottRaktarID) >= 0)
    DBRaktarCombo->setCurrentIndex(DBRaktarCombo->findData(v.ValasztottRaktarID));
  // Keeps the prices when an existing line without a product is being linked to one. termekId was
  // read before the picker opened, so it still tells the earlier state.
  TermekAdatokBeallitasa(v.ID, QString(), !Hivas.UjTetel && termekId == 0);
}

void TBizonylatKiallitTetelForm::ActUjTermekExecute() {
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_UJ")))
    return;
  // The same case as in TermekTallozas: the new product is made for an existing line without one,
  // so the line keeps its prices. The sheet is told by a different caller name.
  const bool felajanlas = !Hivas.UjTetel && m_sor.value(QStringLiteral("TERMEKID")).toInt() == 0;
  const int id = TermekAdatlapMeghivas(
      felajanlas ? QStringLiteral("BizonylatKiallitTetelForm-Felajanlassal") : QStringLiteral("BizonylatKiallitTetelForm"),
      0, 0);
  if (id > 0)
    TermekAdatokBeallitasa(id, QString(), felajanlas);
}

void TBizonylatKiallitTetelForm::ActTermekAdatlapExecute() {
  // F6 gets here without the button, so the button's state has to be checked here.
  if (!TermekAdatlapBtn->isVisible() || !isEnabled())
    return;
  const int termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  if (termekId == 0) {
    FigyelmeztetoUzenet(!DBTermeknev->text().trimmed().isEmpty()
                            ? QStringLiteral("Ennek a terméknek jelenleg nincs adatlapja!")
                            : QStringLiteral("A Keresés gombra kattintva előbb válasszon ki egy tételt a "
                                             "nyilvántartásból!"));
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
    return;
  // A sheet closed with a product id fills the line again from the product, which also sets the
  // quantity back to 1 and suggests the price anew.
  const int id = TermekAdatlapMeghivas(QStringLiteral("BizonylatKiallitTetelForm"), termekId, 0);
  if (id > 0)
    TermekAdatokBeallitasa(id, QString(), false);
}

void TBizonylatKiallitTetelForm::ArHintBtnClick() {
  // A substring test, so "W", "G", "GY", "+" and "O" match. For these types the price information
  // is requested with -1 in place of a customer.
  const bool partnerNelkul = QStringLiteral("WGY+O").contains(Hivas.FejTipus);
  const QString szoveg = ArInformacioSzoveg(partnerNelkul ? -1 : Hivas.UgyfelID,
                                            m_sor.value(QStringLiteral("TERMEKID")).toInt(), Hivas.Kelt);
  if (!szoveg.isEmpty() && szoveg != QStringLiteral("Nincs megjeleníthető árinformáció!"))
    TajekoztatoUzenet(szoveg);
}

// Pins or releases the VAT rate. The disabled combo is the mark the rest of the code tests:
// product and price suggestions then leave the rate alone, and new lines start with m_fixAfaKod.
// The checked state is set explicitly so that it agrees with the combo.
void TBizonylatKiallitTetelForm::AfafixBtnClick() {
  const bool rogzit = DBAfakod->isEnabled();
  DBAfakod->setEnabled(!rogzit);
  AfafixBtn->setChecked(rogzit);
  m_fixAfaKod = rogzit ? afaKod() : 0;
}

// Offers and pins the zero rate "EUA" when the setting is on and the tax numbers of issuer and
// customer begin with different country codes. "HU" against "DE" qualifies; "HU" against "hu", or
// a number of two characters or fewer, doesn't.
void TBizonylatKiallitTetelForm::EUAfaFelajanlas() {
  if (BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  QString kiallito, ugyfel;
  BizonylatEUAdoszamok(Hivas.TempTablaNev, kiallito, ugyfel);
  kiallito = kiallito.trimmed();
  ugyfel = ugyfel.trimmed();
  if (kiallito.size() <= 2 || ugyfel.size() <= 2 || kiallito.left(2).compare(ugyfel.left(2), Qt::CaseInsensitive) == 0)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,kulcs from afakulcs where rovidnev='EUA' order by id limit 1"));
  // Gives up when the rate doesn't exist or isn't zero, leaving the normal default rate selected.
  if (q.Eof() || q.AsFloat(QStringLiteral("kulcs")) != 0)
    return;
  afaBeallitas(q.AsInteger(QStringLiteral("id")));
  DBAfakod->setEnabled(false);
  m_fixAfaKod = afaKod();
  AfafixBtn->setChecked(true);
  AfafixBtn->show();
  // At a zero rate net and gross are equal, and the line goes on in net mode. The handler is
  // called by hand because setting the index from code doesn't trigger it.
  if (Hivas.ArTipusValaszthato && bruttoMod()) {
    EarTipusCombo->setCurrentIndex(0);
    EarTipusComboChange();
  }
}

// Refreshes the stock of the product in the selected warehouse. The result also stays in m_keszlet
// for the check on saving and for the warranty offers, so it must be called after each change of
// product or warehouse.
void TBizonylatKiallitTetelForm::KeszletKijelzes() {
  const int termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  if (!Hivas.Keszletkezeles || termekId <= 0) {
    m_keszlet = {};
    KeszletenFelirat->clear();
    KeszletenFelirat->hide();
    MezokElrendezese();
    return;
  }
  HomokoraKurzor homokora;
  m_keszlet = TetelKeszletSzamitas(keszletAdatok());
  KeszletenFelirat->setText(SzabadKeszletFelirat(m_keszlet.szabad, m_keszlet.mee));
  KeszletenFelirat->setVisible(m_keszlet.keszletkezelt);
  MezokElrendezese();
}

TTetelKeszletAdatok TBizonylatKiallitTetelForm::keszletAdatok() const {
  TTetelKeszletAdatok a;
  a.fejTipus = Hivas.FejTipus;
  a.tempTabla = Hivas.TempTablaNev;
  a.bizonylatId = Hivas.BizonylatID;
  a.ugyfelId = Hivas.UgyfelID;
  a.termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  a.raktarId = DBRaktarCombo->currentData().toInt();
  a.sorId = Hivas.UjTetel ? 0 : Hivas.TetelID;
  return a;
}

// Replaces the automatic label with the date field. From then on a date above the minimum is
// saved. The offer button appears only for a new outgoing document with stock handling, and not
// when the LOT field is shown, because the LOT button then brings the dates.
void TBizonylatKiallitTetelForm::szavatossagValasztoMutatas() {
  SzavatossagIdoLabel2->hide();
  DBSzavatossagIdo->show();
  SzavIdoDatumokBtn->setVisible(!m_fajta.bejovo && Hivas.BizonylatID == 0 && Hivas.Keszletkezeles &&
                                !EditLotazonosito->isVisibleTo(this));
}

// Rebuilds a popup menu from a list of offers. The bold heading and the "nothing to offer" entry
// have no handler, so clicking them just closes the menu. Each action holds its own copy of the
// offer and the callback, because popup() returns at once and the caller's list may be gone when
// the user clicks.
void TBizonylatKiallitTetelForm::ajanlatMenu(QMenu* menu, const QString& cim, const QString& ures,
                                             const QList<TKeszletAjanlat>& ajanlatok,
                                             const std::function<void(const TKeszletAjanlat&)>& valasztas) {
  menu->clear();
  if (ajanlatok.isEmpty()) {
    menu->addAction(ures);
  } else {
    QAction* fej = menu->addAction(cim);
    QFont betu = fej->font();
    betu.setBold(true);
    fej->setFont(betu);
    menu->setDefaultAction(fej);
    for (const TKeszletAjanlat& a : ajanlatok)
      connect(menu->addAction(a.felirat), &QAction::triggered, this, [valasztas, a] { valasztas(a); });
  }
  menu->popup(QCursor::pos());
}

void TBizonylatKiallitTetelForm::LOTInfoBtnClick() {
  const bool szavatossag = m_termek.szavatossag && m_fajta.szavatossagKotott;
  ajanlatMenu(LotMenu, QStringLiteral("LOT azonosítók készleten:"),
              QStringLiteral("Nincs megjeleníthető LOT készletinformáció"), LOTAjanlatok(keszletAdatok(), szavatossag),
              [this](const TKeszletAjanlat& a) {
                // An offer without a LOT is information only and changes nothing in the line.
                if (a.lot.isEmpty())
                  return;
                EditLotazonosito->setEditText(a.lot);
                if (a.datum.isValid() && m_fajta.szavatossagKotott) {
                  DBSzavatossagIdo->setDate(a.datum);
                  szavatossagValasztoMutatas();
                }
              });
}

void TBizonylatKiallitTetelForm::SzavIdoDatumokBtnClick() {
  ajanlatMenu(SzavatossagMenu, QStringLiteral("Szavatossági idők (mennyiségek):"),
              QStringLiteral("Nincs felajánlható szavatossági idő"),
              SzavatossagAjanlatok(keszletAdatok(), DBMee->text(), m_keszlet.keszlet, Hivas.Kelt),
              [this](const TKeszletAjanlat& a) {
                if (!a.datum.isValid())
                  return;
                DBSzavatossagIdo->setDate(a.datum);
                DBSzavatossagIdo->setFocus();
              });
}

void TBizonylatKiallitTetelForm::MezokElrendezese() {
  // A line without a product counts as stock-handled, so the warehouse can be chosen before the
  // product. Hiding the combo doesn't clear it: sorIras still saves its value.
  const bool keszletkezelt = m_sor.value(QStringLiteral("TERMEKID")).toInt() <= 0 || m_termek.keszletkezeles;
  const bool latszik = m_fajta.raktarLista && DBRaktarCombo->count() > 0 && TobbRaktarVan(true) &&
                       Hivas.Keszletkezeles && keszletkezelt;
  RaktarLabel->setVisible(latszik);
  DBRaktarCombo->setVisible(latszik);
}

// Decides which tracking fields the product needs and refills the serial and LOT offers. It has to
// run after the product, the quantity and the warranty date are set.
void TBizonylatKiallitTetelForm::GyariszamesSzavatossagOnOff() {
  const bool gyariszam = Hivas.GyariszamKezeles && m_termek.gyariszamos;
  const bool lot = Hivas.GyariszamKezeles && m_termek.lotkezeles;
  const bool szavatossag = m_fajta.szavatossagKotott && m_termek.szavatossag;
  GyariszamLabel->setVisible(gyariszam);
  LOTLabel->setVisible(lot);
  EditLotazonosito->setVisible(lot);
  GyariszamEditVagyTalloz();
  SzavatossagIdoLabel->setVisible(szavatossag);
  const bool datumos = DBSzavatossagIdo->date() > DBSzavatossagIdo->minimumDate();
  // The date field appears when a date is already set or the document type accepts stock-handled
  // products only; otherwise the automatic label stands in its place until it is clicked.
  const bool valaszto = szavatossag && (m_fajta.csakKeszletkezelt || datumos);
  DBSzavatossagIdo->setVisible(valaszto);
  SzavatossagIdoLabel2->setVisible(szavatossag && !valaszto);
  const bool ujKeszletes = Hivas.BizonylatID == 0 && Hivas.Keszletkezeles;
  LOTInfoBtn->setVisible(lot && Hivas.FejTipus != QLatin1String("+") && ujKeszletes);
  SzavIdoDatumokBtn->setVisible(valaszto && !m_fajta.bejovo && ujKeszletes && !lot);
  // Incoming documents get no offers from stock; the fields stay free for typing.
  if (m_fajta.bejovo)
    return;
  // Type "G" passes the quantity with the opposite sign, as GyariszamTallozBtnClick does; the two
  // must agree.
  const double q = Hivas.FejTipus == QLatin1String("G") ? -EditMennyiseg->Ertek() : EditMennyiseg->Ertek();
  const int raktar = DBRaktarCombo->currentData().toInt();
  QStringList lista;
  if (gyariszam) {
    GyariszamKeszletLista(lista, m_termek.id, raktar, Hivas.FejTipus, q, Hivas.Kelt, false);
    kinalat(Editgyariszam, lista);
  }
  lista.clear();
  if (lot && LOTKeszletLista(lista, QString(), 0, m_termek.id, raktar, Hivas.FejTipus, Hivas.Kelt, false, true, false))
    kinalat(EditLotazonosito, lista);
}

// Up to one piece the serial number is typed in the field; above one, in either direction, the
// browse button takes its place. A quantity of 1 shows the field, while 3 or -3 shows the button.
// Swapping them doesn't touch the list kept in m_sor.
void TBizonylatKiallitTetelForm::GyariszamEditVagyTalloz() {
  const bool lathato = Hivas.GyariszamKezeles && m_termek.gyariszamos;
  const bool tobb = std::fabs(EditMennyiseg->Ertek()) > 1;
  GyariszamLabel->setText(tobb ? QStringLiteral("Gyári számok:") : QStringLiteral("Gyári szám:"));
  GyariszamTallozBtn->setVisible(lathato && tobb);
  Editgyariszam->setVisible(lathato && !tobb);
}

void TBizonylatKiallitTetelForm::GyariszamTallozBtnClick() {
  TGyariszammegadasForm ablak(this);
  ablak.ListaTipus = QStringLiteral("G");
  ablak.TermekID = m_termek.id;
  ablak.RaktarID = DBRaktarCombo->currentData().toInt();
  ablak.KiegeszitoAdat = Hivas.FejTipus;
  // Serial numbers belong to whole pieces, so a fraction is rounded up: 2.5 asks for 3, and type
  // "G" passes -3.
  const int darab = int(std::ceil(EditMennyiseg->Ertek()));
  ablak.Mennyiseg = Hivas.FejTipus == QLatin1String("G") ? -darab : darab;
  ablak.Memo1->setPlainText(m_sor.value(QStringLiteral("GYARISZAM")).toString());
  // The accepted list goes into m_sor, one number per line, and reaches the table when the line is
  // saved. Cancelling keeps the earlier list.
  if (ModalMutat(&ablak) == QDialog::Accepted)
    m_sor.insert(QStringLiteral("GYARISZAM"), ablak.Lista().join(QLatin1Char('\n')));
}

void TBizonylatKiallitTetelForm::SulyesTerfogatSzamitasa() {
  // The sign of the quantity doesn't matter for weight: 0.25 kg per unit and -4 pieces show 1 kg.
  // Hidden fields are not filled.
  const double q = std::fabs(EditMennyiseg->Ertek());
  if (EditSuly->isVisibleTo(this))
    EditSuly->setErtek(KerekitesTizedesre(q * m_egysegSuly, quint8(Foablak().SulyTizedes)));
  if (EditTerfogat->isVisibleTo(this))
    EditTerfogat->setErtek(KerekitesTizedesre(q * m_egysegTerfogat, 3));
}

void TBizonylatKiallitTetelForm::TermekdijBtnClick() {
  if (m_sor.value(QStringLiteral("TERMEKID")).toInt() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Válassza ki először azt a terméket, melyhez a termékdíj kapcsolódik!"));
    DBTermeknev->setFocus();
    return;
  }
  if (EditMennyiseg->Ertek() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a mennyiséget!"));
    EditMennyiseg->setFocus();
    return;
  }
  // The fee rows take over the current quantity before the list opens; if that fails the list
  // isn't shown.
  if (!TermekdijMennyisegUpgrade(Hivas.TermekdijTablaNev, EditMennyiseg->Ertek()))
    return;
  TTermekdijbizszerkForm lista(this);
  lista.TermekdijTablaNev = Hivas.TermekdijTablaNev;
  lista.UgyfelID = Hivas.UgyfelID;
  lista.TermekNev = DBTermeknev->text();
  lista.Mee = DBMee->text();
  lista.Mennyiseg = EditMennyiseg->Ertek();
  lista.MennyisegTizedes = EditMennyiseg->Tizedes();
  ModalMutat(&lista);
}

// Moves the focus to the field that failed the check. A value without a case leaves the focus
// where it is, so a new TTetelMezo needs one here.
void TBizonylatKiallitTetelForm::fokusz(TTetelMezo mezo) {
  QWidget* w = nullptr;
  switch (mezo) {
    case TTetelMezo::Nev: w = DBTermeknev; break;
    case TTetelMezo::Mennyiseg: w = EditMennyiseg; break;
    case TTetelMezo::Szavatossag: w = DBSzavatossagIdo; break;
    case TTetelMezo::Gyariszam: w = Editgyariszam; break;
    case TTetelMezo::GyariszamTalloz: w = GyariszamTallozBtn; break;
    case TTetelMezo::Lot: w = EditLotazonosito; break;
    case TTetelMezo::Egysegar: w = EditOrigEgysegar; break;
    case TTetelMezo::Brutto: w = EditBrutto; break;
    case TTetelMezo::Kedvezmeny: w = EditKedvezmeny; break;
    case TTetelMezo::Afa: w = DBAfakod; break;
    case TTetelMezo::Suly: w = EditSuly; break;
    case TTetelMezo::Terfogat: w = EditTerfogat; break;
    default: break;
  }
  if (w)
    w->setFocus();
}

// Checks and saves the line. It returns false with the window left open when a check or the write
// fails, so the user can correct the line and press OK again.
bool TBizonylatKiallitTetelForm::Adatmentes() {
  // F10 arrives without moving the focus. Taking it away here makes the field being edited run its
  // leaving handler, so a price or quantity just typed is calculated in before the checks read the
  // amounts.
  OKBtn->setFocus();
  // Pasted text may contain line breaks; they become spaces, and the cleaned text is written back
  // so that the checks and the save see the same value.
  for (QLineEdit* m : {DBTermeknev, DBMee, DBTermekkod, DBCikkszam, DBVtsz})
    m->setText(SortoresekSzokozre(m->text()).trimmed());
  if (Hivas.GyariszamKezeles)
    for (QComboBox* c : {Editgyariszam, EditLotazonosito})
      if (c->isVisibleTo(this))
        c->setEditText(SortoresekSzokozre(c->currentText()).trimmed());
  TTetelEllenorzesAdatok a;
  a.fejTipus = Hivas.FejTipus;
  a.tempTabla = Hivas.TempTablaNev;
  a.bizonylatId = Hivas.BizonylatID;
  a.kelt = Hivas.Kelt;
  a.ujTetel = Hivas.UjTetel;
  a.sorId = Hivas.UjTetel ? 0 : Hivas.TetelID;
  a.termekId = m_sor.value(QStringLiteral("TERMEKID")).toInt();
  a.raktarId = DBRaktarCombo->currentData().toInt();
  a.termeknev = DBTermeknev->text();
  a.mee = DBMee->text();
  a.mennyiseg = EditMennyiseg->Ertek();
  a.szavatossagLathato = SzavatossagIdoLabel->isVisibleTo(this);
  // A date counts only when its field is shown and differs from the "none" value; otherwise the
  // check gets no date.
  if (DBSzavatossagIdo->isVisibleTo(this) && DBSzavatossagIdo->date() > DBSzavatossagIdo->minimumDate())
    a.szavatossag = DBSzavatossagIdo->date();
  a.szavatossagAjanlas = SzavIdoDatumokBtn->isVisibleTo(this);
  a.gyariszamLathato = GyariszamLabel->isVisibleTo(this);
  a.gyariszamMezo = Editgyariszam->isVisibleTo(this);
  a.gyariszam = Editgyariszam->currentText();
  // The list from the browse window is passed beside the single field; gyariszamMezo tells the
  // check which of the two is in use.
  a.gyariszamLista = m_sor.value(QStringLiteral("GYARISZAM")).toString();
  a.lotMezo = EditLotazonosito->isVisibleTo(this);
  a.lot = EditLotazonosito->currentText();
  a.egysegar = EditOrigEgysegar->Ertek();
  a.kedvezmenyesAr =
      KerekitesTizedesre(a.egysegar - a.egysegar * EditKedvezmeny->Ertek() / 100, Hivas.TizedesEar);
  a.netto = EditNetto->Ertek();
  a.afa = EditAFA->Ertek();
  a.brutto = EditBrutto->Ertek();
  a.afaKod = afaKod();
  a.afaKulcs = afaKulcs();
  a.bruttoMod = bruttoMod();
  a.kedvezmenyMezo = EditKedvezmeny->isVisibleTo(this);
  a.kedvezmeny = EditKedvezmeny->Ertek();
  a.keszletFelirat = KeszletenFelirat->isVisibleTo(this);
  a.keszletkezeles = Hivas.Keszletkezeles;
  a.keszlet = m_keszlet.keszlet;
  a.arfolyam = Hivas.Arfolyam;
  a.sulyMezo = EditSuly->isVisibleTo(this);
  a.suly = EditSuly->Ertek();
  a.terfogatMezo = EditTerfogat->isVisibleTo(this);
  a.terfogat = EditTerfogat->Ertek();
  a.termekdijTabla = Hivas.TermekdijTablaNev;
  if (const TTetelMezo m = TetelEllenorzes(a); m != TTetelMezo::Rendben) {
    fokusz(m);
    return false;
  }
  if (!sorIras()) {
    FigyelmeztetoUzenet(kMentesHiba);
    return false;
  }
  return true;
}

// Completes m_sor from the fields and writes it to the working table. Entries not overwritten
// here, such as the product id, keep what loading or choosing a product put there.
bool TBizonylatKiallitTetelForm::sorIras() {
  const double q = EditMennyiseg->Ertek();
  const double orig = EditOrigEgysegar->Ertek();
  const double kedvezmenyes = KerekitesTizedesre(orig - orig * EditKedvezmeny->Ertek() / 100, Hivas.TizedesEar);
  // The field holds a single unit price, net or gross by the mode, but the row stores both forms,
  // before and after the discount.
  const TTetelEgysegarak e = MentettEgysegarak(orig, kedvezmenyes, EditNetto->Ertek(), EditBrutto->Ertek(), q,
                                               afaKulcs(), bruttoMod(), Hivas.TizedesEar);
  QVariantMap& s = m_sor;
  s.insert(QStringLiteral("MENNYISEG"), q);
  s.insert(QStringLiteral("KEDVEZMENY"), EditKedvezmeny->Ertek());
  s.insert(QStringLiteral("ORIGEGYSEGARNETTO"), e.origNetto);
  s.insert(QStringLiteral("ORIGEGYSEGARBRUTTO"), e.origBrutto);
  s.insert(QStringLiteral("EGYSEGARNETTO"), e.netto);
  s.insert(QStringLiteral("EGYSEGARBRUTTO"), e.brutto);
  s.insert(QStringLiteral("NETTO"), EditNetto->Ertek());
  s.insert(QStringLiteral("AFA"), EditAFA->Ertek());
  s.insert(QStringLiteral("BRUTTO"), EditBrutto->Ertek());
  s.insert(QStringLiteral("AFAKOD"), afaKod());
  s.insert(QStringLiteral("TERMEKNEV"), DBTermeknev->text());
  s.insert(QStringLiteral("TERMEKKOD"), DBTermekkod->text());
  s.insert(QStringLiteral("CIKKSZAM"), DBCikkszam->text());
  s.insert(QStringLiteral("VTSZ"), DBVtsz->text());
  s.insert(QStringLiteral("MEE"), DBMee->text());
  s.insert(QStringLiteral("MEGJEGYZES"), DBMegjegyzes->toPlainText());
  if (m_fajta.raktarLista)
    s.insert(QStringLiteral("RAKTARID"), DBRaktarCombo->currentData().toInt());
  const int termekId = s.value(QStringLiteral("TERMEKID")).toInt();
  // Stored price category: 0 when customer prices aren't used, 1 for a line without a product,
  // otherwise the code of the chosen position. From the individual price on, a price that differs
  // from the suggestion is stored as 255. Both are rounded first, so with two decimals 99.999
  // still counts as the suggested 100.
  int kod = 0;
  if (Hivas.VevoiArak && termekId > 0) {
    const int poz = std::max(0, EarCombo->currentIndex());
    const bool atirt = poz >= ArEgyedi && KerekitesTizedesre(orig, Hivas.TizedesEar) !=
                                              KerekitesTizedesre(m_javasoltAr, Hivas.TizedesEar);
    kod = atirt ? 255 : ArkategoriaKod(poz);
  } else if (Hivas.VevoiArak) {
    kod = 1;
  }
  s.insert(QStringLiteral("ARKATEGID"), kod);
  // Turns the total back into a value per unit: 10 kg for 4 pieces stores 2.5. A zero quantity
  // stores 0 instead of dividing by it. When the field is hidden, the value already in m_sor
  // stays.
  if (EditSuly->isVisibleTo(this))
    s.insert(QStringLiteral("SULY"), q != 0 ? EditSuly->Ertek() / std::fabs(q) : 0);
  if (EditTerfogat->isVisibleTo(this))
    s.insert(QStringLiteral("TERFOGAT"), q != 0 ? EditTerfogat->Ertek() / std::fabs(q) : 0);
  if (Hivas.GyariszamKezeles) {
    // Read only while the single field is shown. For more pieces m_sor already has the list, which
    // the hidden field must not overwrite.
    if (Editgyariszam->isVisibleTo(this))
      s.insert(QStringLiteral("GYARISZAM"), Editgyariszam->currentText().trimmed());
    const QString lot = EditLotazonosito->currentText().trimmed();
    s.insert(QStringLiteral("LOTAZONOSITO"),
             EditLotazonosito->isVisibleTo(this) && !lot.isEmpty() ? QVariant(lot) : QVariant());
  }
  if (m_fajta.szavatossagKotott) {
    const bool datum = m_termek.szavatossag && DBSzavatossagIdo->isVisibleTo(this) &&
                       DBSzavatossagIdo->date() > DBSzavatossagIdo->minimumDate();
    // No date is written as an empty date-time value, so an earlier date in the row is cleared
    // when the automatic mode is in use.
    s.insert(QStringLiteral("SZAVATOSSAGIDO"),
             datum ? QVariant(DBSzavatossagIdo->date().startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime)));
  }
  QStringList oszlopok;
  QVariantList ertekek;
  // Column names and values are collected in one pass, so that the nth placeholder gets the nth
  // value. ID is left out: the database assigns it on insert, and on update it only selects the
  // row.
  for (auto it = s.cbegin(); it != s.cend(); ++it)
    if (it.key() != QLatin1String("ID") && m_oszlopok.contains(it.key())) {
      oszlopok << it.key();
      ertekek << it.value();
    }
  // The row and its fee rows go in together, or nothing does: a second OK
  // after a failure must not post the line twice.
  const QString tabla = MunkaTablaNev(Hivas.TempTablaNev);
  int sorId = Hivas.TetelID;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q2) {
    if (Hivas.UjTetel) {
      // One placeholder for each column: three columns give "?,?,?" once the last comma is cut
      // off. "returning ID" gives the new row's id, which the fee rows below need.
      q2.Open(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + oszlopok.join(QLatin1Char(',')) +
                  QStringLiteral(") values (") + QStringLiteral("?,").repeated(oszlopok.size()).chopped(1) +
                  QStringLiteral(") returning ID"),
              ertekek);
      sorId = q2.AsInteger(QStringLiteral("ID"));
    } else {
      QStringList beallitasok;
      for (const QString& o : oszlopok)
        beallitasok << o + QStringLiteral("=?");
      q2.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set ") + beallitasok.join(QLatin1Char(',')) +
                     QStringLiteral(" where ID=?"),
                 ertekek + QVariantList{sorId});
    }
    if (termekdijKezeles())
      TermekdijTetelhezKotes(Hivas.TermekdijTablaNev, sorId);
  });
  // Set only after the transaction succeeded. KeszletTetelSzerkesztes reads the new id from here;
  // after a failure the old value remains, and another OK starts the same insert or update again.
  if (sikerult)
    Hivas.TetelID = sorId;
  return sikerult;
}

// Saves, then either closes or, in continuous entry, stays open for the next line.
void TBizonylatKiallitTetelForm::ActRendbenExecute() {
  if (!Adatmentes())
    return;
  ++MentettSorok;
  if (!Hivas.FolyamatosRogzites) {
    accept();
    return;
  }
  if (RegistryOlvas(true, kBeallitasok, QStringLiteral("Folyamatos rögzítés közben üzenet"), QStringLiteral("0")) ==
      QLatin1String("1"))
    TajekoztatoUzenet(QStringLiteral("A tétel adatai mentve lettek, rögzítheti a következőt!"));
  // The next line is a plain new one even if this was a copy. Only the line data is reloaded, not
  // the whole window setup, so the price mode and a pinned VAT rate carry on.
  Hivas.MasolandoTetelID = 0;
  Hivas.UjTetel = true;
  TermekAdatokbetoltese();
}

// Accepting and rejecting both come through here, which makes it the place for clean-up. It must
// happen before QDialog::done hides the window, because isVisible() would be false afterwards.
void TBizonylatKiallitTetelForm::done(int r) {
  FormPozicioMegjegyzes(this);
  // An unpinned VAT button disappears until the next hand-picked rate; a pinned one stays, and the
  // rate still applies at the next opening.
  if (AfafixBtn->isVisible() && DBAfakod->isEnabled())
    AfafixBtn->hide();
  if (r != QDialog::Accepted && termekdijKezeles())
    TermekdijNullasTorles(Hivas.TermekdijTablaNev);
  TermekElotoltesForrasok().BizonylatTetel = nullptr;
  QDialog::done(r);
}

// Reports true in continuous entry even when the window was closed with Cancel, because lines may
// have been saved before that and the caller has to refresh its list.
bool SzamlaTetelSzerkesztes(TBizonylatKiallitTetelForm& szerkeszto, const TSzamlaTetelHivas& hivas) {
  szerkeszto.Hivas = hivas;
  return ModalMutat(&szerkeszto) == QDialog::Accepted || hivas.FolyamatosRogzites;
}

namespace {

// What every issuing window's line call takes from the window.
TSzamlaTetelHivas ablakTetelHivas(const TKiallitasKeret& ablak, bool uj, int masolandoId) {
  // The settings specific to a window type are looked up by its real class name, so a window with
  // a new or renamed class needs its entry there.
  TSzamlaTetelHivas h = SzamlaTetelHivasAblakhoz(QString::fromLatin1(ablak.metaObject()->className()));
  h.UjTetel = uj;
  h.MasolandoTetelID = masolandoId;
  h.TetelID = uj ? 0 : ablak.AktualisTetelID();
  // Continuous entry applies to new lines only; editing an existing line closes the window after
  // saving.
  h.FolyamatosRogzites = uj && RegistryOlvas(true, QStringLiteral("Beállítások"),
                                             QStringLiteral("Számlázás folyamatos rögzítéssel"),
                                             QStringLiteral("0")) == QLatin1String("1");
  h.Kelt = ablak.FejErtek(QStringLiteral("KELT")).toDate();
  h.TizedesEar = ablak.TizedesEar();
  h.TizedesResz = ablak.TizedesResz();
  return h;
}

}  // namespace

// Call for documents with a partner: customer, currency and the customer's discount are read from
// the window's working header.
TSzamlaTetelHivas KiallitasTetelHivas(const TKiallitasKeret& ablak, bool uj, int masolandoId) {
  TSzamlaTetelHivas h = ablakTetelHivas(ablak, uj, masolandoId);
  h.UgyfelID = ablak.FejErtek(QStringLiteral("UGYFELID")).toInt();
  h.Devizanem = ablak.FejErtek(QStringLiteral("DEVIZANEM")).toString();
  h.PartnerKedvezmeny = UgyfelKedvezmeny(h.UgyfelID);
  return h;
}

// Call for stock documents: base currency, no partner discount and no discount field. The window
// may name a product to start with, and bizonylatId is passed on for the stock calculation and the
// checks.
TSzamlaTetelHivas KeszletTetelHivas(const TKiallitasKeret& ablak, bool uj, int masolandoId, int bizonylatId) {
  TSzamlaTetelHivas h = ablakTetelHivas(ablak, uj, masolandoId);
  h.Devizanem = AlapDevizanem();
  h.BizonylatID = bizonylatId;
  h.PartnerKedvezmeny = 0;
  h.ArkategoriaFokusz = false;
  h.KezdoTermekID = ablak.KezdoTermekID;
  h.KedvezmenyMegadhato = false;
  return h;
}

void KeszletTetelSzerkesztes(TKiallitasKeret& ablak, TBizonylatKiallitTetelForm& szerkeszto,
                             const TSzamlaTetelHivas& hivas) {
  if (!SzamlaTetelSzerkesztes(szerkeszto, hivas))
    return;
  // Read from the editor's own Hivas, not from the parameter, because saving put the new row's id
  // there. With no id, -1 is passed to the refresh.
  const int sor = szerkeszto.Hivas.TetelID;
  ablak.TeteladatokFrissitese(sor > 0 ? sor : -1);
  ablak.CalcOsszesen();
}
