/*
 * Edits or takes over a partner's price settings in one window whose mode is the letter in
 * Funkcio: 'Á' a special price, 'K' a group discount, 'P' another partner's settings, 'T', 'O' and
 * 'E' another product's prices, components or product fees. The constructor builds four stacked
 * panels, and ElsoMegjelenes fills the one for the mode, so Funkcio and the IDs must be set before
 * it runs. On the price panel partnerFix decides which side is given and which one LookupCombo
 * picks. OKBtnClick then runs the right test, Ellenorzesok and Adatmentes in that order, with
 * m_buildno carrying the row version from loading to writing.
 */
#include "masterdata/partneregyediarakszerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/bekerulesiar.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/soriras.h"
#include "common/szamok.h"
#include "masterdata/partneregyediarak.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakfrissitok.h"

namespace {


bool arMod(QChar funkcio) { return funkcio == QChar(u'Á'); }
// The four take-over modes, which write no single row of their own: they get "Rendben" instead of
// "Mentés" on the button and a closing message after success. 'Á' and 'K' are absent from the
// string and so count as row editing.
bool atvetelMod(QChar funkcio) { return QStringLiteral("PTOE").contains(funkcio); }

// Runs the query and makes one item per row, with the ID under the default user role and the row's
// columns under UserRole + 1. The query must therefore select an ID column and the one named in
// nevMezo. Signals are held back while filling, and the combo ends without a selection, so the
// caller has to set the index and refresh whatever depends on it.
void listaToltes(QComboBox* combo, const QString& sql, const QVariantList& ertekek, const QString& nevMezo) {
  const QSignalBlocker tiltas(combo);
  combo->clear();
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  for (; !q.Eof(); q.Next()) {
    combo->addItem(q.AsString(nevMezo), q.AsInteger(QStringLiteral("ID")));
    // The columns are kept as texts in the order of the select list, and lookupValtozas and
    // Kereses address them by position. Reordering a select therefore breaks both: for
    // "id,megnevezes,termekkod,cikkszam" the product code is at 2 and the item number at 3.
    const QSqlRecord r = q.Rekord();
    QStringList keresok;
    for (int i = 0; i < r.count(); ++i)
      keresok << r.value(i).toString();
    combo->setItemData(combo->count() - 1, keresok, Qt::UserRole + 1);
  }
  q.Close();
  combo->setCurrentIndex(-1);
}

// The currency of price level 1-4: level 1 the home currency, the others by
// their setting.
QString szintDeviza(int szint) {
  int id = 1;
  if (szint >= 2 && szint <= 4)
    id = BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt();
  quint8 tizedes;
  QString nev;
  DevizaEgysegarTizedesEsNev(id, tizedes, nev, true);
  return nev;
}


}  // namespace

// felepites has to come first, because it creates the OKBtn that BeviteliAblak receives. No data
// row is loaded here, since the mode and the IDs are still to be set by the opener.
TPartneregyediarakSzerkForm::TPartneregyediarakSzerkForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("PartneregyediarakSzerkForm"));
  felepites();
  BeviteliAblak(OKBtn);
}

// Builds all four panels whatever the mode will be. The order of the addWidget calls on Panelek
// gives the indexes ElsoMegjelenes uses: 0 price, 1 discount, 2 partner, 3 product. Where a combo
// gets its items here, its signal is connected afterwards, so filling it starts no query.
void TPartneregyediarakSzerkForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, fo);
  Panelek = new QStackedWidget(this);
  fo->addWidget(Panelek, 1);
  // The labels start as children of the window; adding them to a panel's grid moves them under
  // that panel, so they show and hide with it.
  const auto cimke = [this](const QString& s) { return new QLabel(s, this); };

  // Price panel.
  auto* ar = new QWidget(Panelek);
  auto* ag = new QGridLayout(ar);
  LookupLabel = cimke(QString());
  LookupCombo = new QComboBox(ar);
  LookupCombo->setObjectName(QStringLiteral("LookupCombo"));
  LookupCombo->setMinimumWidth(320);
  Kereso1Label = cimke(QString());
  Kereso1 = new QLineEdit(ar);
  Kereso1->setObjectName(QStringLiteral("Kereso1"));
  Kereso2Label = cimke(QString());
  Kereso2 = new QLineEdit(ar);
  Kereso2->setObjectName(QStringLiteral("Kereso2"));
  ArLabel = cimke(QString());
  ArtipusCombo = new QComboBox(ar);
  ArtipusCombo->setObjectName(QStringLiteral("ArtipusCombo"));
  ArtipusCombo->addItems({QStringLiteral("Egyedi nettó ár:"), QStringLiteral("Egyedi bruttó ár:")});
  ArEdit = new QDoubleSpinBox(ar);
  ArEdit->setObjectName(QStringLiteral("ArEdit"));
  // The range is wider than what arEllenorzes accepts, so an amount such as 200000000000 can still
  // be typed and is answered with a message at saving instead of being blocked in the field.
  ArEdit->setRange(-999999999999.0, 999999999999.0);
  ArEdit->setGroupSeparatorShown(true);
  ArEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
  DevizaCombo = new QComboBox(ar);
  DevizaCombo->setObjectName(QStringLiteral("DevizaCombo"));
  ListaArLabel = cimke(QString());
  ListaArCombo = new QComboBox(ar);
  ListaArCombo->setObjectName(QStringLiteral("ListaArCombo"));
  ListaArErtek = cimke(QString());
  ListaArErtek->setObjectName(QStringLiteral("ListaArErtek"));
  ag->addWidget(LookupLabel, 0, 0);
  ag->addWidget(LookupCombo, 0, 1, 1, 3);
  ag->addWidget(Kereso1Label, 1, 0);
  ag->addWidget(Kereso1, 1, 1);
  ag->addWidget(Kereso2Label, 1, 2);
  ag->addWidget(Kereso2, 1, 3);
  // The label and the price type combo share one grid cell. ArtipusMezokBeallitasa shows exactly
  // one of them: the combo while the type may still be chosen, the label when it is settled.
  ag->addWidget(ArLabel, 2, 0);
  ag->addWidget(ArtipusCombo, 2, 0);
  ag->addWidget(ArEdit, 2, 1);
  ag->addWidget(DevizaCombo, 2, 2);
  ag->addWidget(cimke(QStringLiteral("Árinformáció:")), 3, 0);
  ag->addWidget(ListaArCombo, 3, 1);
  ag->addWidget(ListaArLabel, 4, 0);
  ag->addWidget(ListaArErtek, 4, 1);
  ag->setColumnStretch(1, 1);
  ag->setColumnStretch(3, 1);
  Panelek->addWidget(ar);
  connect(LookupCombo, &QComboBox::currentIndexChanged, this, &TPartneregyediarakSzerkForm::lookupValtozas);
  connect(ListaArCombo, &QComboBox::currentIndexChanged, this, &TPartneregyediarakSzerkForm::ListaArComboChange);
  connect(ArtipusCombo, &QComboBox::currentIndexChanged, this, &TPartneregyediarakSzerkForm::ListaArComboChange);
  // m_devizanem, not the combo, is what gets checked and saved, so a choice by the user has to be
  // copied into it before the number format is renewed.
  connect(DevizaCombo, &QComboBox::currentIndexChanged, this, [this] {
    m_devizanem = DevizaCombo->currentText();
    arFormatum();
  });
  // editingFinished also comes when the focus merely passes through. The modified flag is set by
  // typing and cleared by setText, so a code filled in by lookupValtozas does not start a search.
  connect(Kereso1, &QLineEdit::editingFinished, this, [this] {
    if (Kereso1->isModified())
      Kereses(1);
  });
  connect(Kereso2, &QLineEdit::editingFinished, this, [this] {
    if (Kereso2->isModified())
      Kereses(2);
  });

  // Discount panel.
  auto* kedv = new QWidget(Panelek);
  auto* kg = new QGridLayout(kedv);
  SzintCombo = new QComboBox(kedv);
  SzintCombo->setObjectName(QStringLiteral("SzintCombo"));
  // The item index is the group level minus one; kedvezmenyPanel, csoportLista and Adatmentes rely
  // on this when they convert between the index and the stored "T1" to "T3".
  for (int i = 1; i <= 3; ++i)
    SzintCombo->addItem(BeallitasOlvas(QString::number(i) + QStringLiteral(". termékcsoport név"),
                                       QString::number(i) + QStringLiteral(". csoport")));
  CsoportCombo = new QComboBox(kedv);
  CsoportCombo->setObjectName(QStringLiteral("CsoportCombo"));
  CsoportCombo->setMinimumWidth(260);
  KedvezmenyEdit = new QDoubleSpinBox(kedv);
  KedvezmenyEdit->setObjectName(QStringLiteral("KedvezmenyEdit"));
  // Negative values are surcharges, so -5 means 5 % on top. The upper bound lies above 100 so that
  // a too large discount can be entered and then refused by kedvEllenorzes with an explanation.
  KedvezmenyEdit->setRange(-10000, 999.99);
  KedvezmenyEdit->setSuffix(QStringLiteral(" %"));
  KedvezmenyEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
  KedvezmenyEdit->setToolTip(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)"));
  kg->addWidget(cimke(QStringLiteral("Csoport kategória:")), 0, 0);
  kg->addWidget(SzintCombo, 0, 1);
  kg->addWidget(cimke(QStringLiteral("Csoport megnevezés:")), 1, 0);
  kg->addWidget(CsoportCombo, 1, 1);
  kg->addWidget(cimke(QStringLiteral("Kedvezmény:")), 2, 0);
  kg->addWidget(KedvezmenyEdit, 2, 1);
  kg->addWidget(cimke(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)")), 3, 1);
  kg->setColumnStretch(1, 1);
  Panelek->addWidget(kedv);
  connect(SzintCombo, &QComboBox::currentIndexChanged, this, &TPartneregyediarakSzerkForm::csoportLista);

  // Partner take-over panel.
  auto* partner = new QWidget(Panelek);
  auto* pg = new QGridLayout(partner);
  PartnerCombo = new QComboBox(partner);
  PartnerCombo->setObjectName(QStringLiteral("PartnerCombo"));
  PartnerCombo->setMinimumWidth(300);
  ArakCheck = new QCheckBox(QStringLiteral("Egyedi árak"), partner);
  KedvCheck = new QCheckBox(QStringLiteral("Egyedi kedvezmények"), partner);
  pg->addWidget(cimke(QStringLiteral("Kérem, adja meg, hogy melyik partner beállításait kívánja átvenni:")), 0, 0, 1, 2);
  pg->addWidget(cimke(QStringLiteral("Partner neve:")), 1, 0);
  pg->addWidget(PartnerCombo, 1, 1);
  pg->addWidget(cimke(QStringLiteral("Átvenni kívánt beállítások:")), 2, 0);
  pg->addWidget(ArakCheck, 2, 1);
  pg->addWidget(KedvCheck, 3, 1);
  Panelek->addWidget(partner);

  // Product take-over panel.
  auto* termek = new QWidget(Panelek);
  auto* tg = new QGridLayout(termek);
  TermekCombo = new QComboBox(termek);
  TermekCombo->setObjectName(QStringLiteral("TermekCombo"));
  TermekCombo->setMinimumWidth(300);
  tg->addWidget(cimke(QStringLiteral("Kérem, adja meg, hogy melyik termék beállításait kívánja átvenni:")), 0, 0, 1, 2);
  tg->addWidget(cimke(QStringLiteral("Termék neve:")), 1, 0);
  tg->addWidget(TermekCombo, 1, 1);
  tg->setRowStretch(2, 1);
  Panelek->addWidget(termek);

  MentesMegseSor(this, fo, OKBtn, MegseBtn);
  connect(OKBtn, &QPushButton::clicked, this, &TPartneregyediarakSzerkForm::OKBtnClick);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { OKBtnClick(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(arMod(Funkcio)              ? QStringLiteral("partner_egyediarakszerkar.htm")
                                  : Funkcio == QLatin1Char('K') ? QStringLiteral("partner_egyediarakszerkkedv.htm")
                                                                : QStringLiteral("partner_egyedibeallatvet.htm"));
  });
}

// Picks the panel for Funkcio, fills it, then sizes and places the window. The order matters: the
// panel methods set the window title, which FejFelirat copies afterwards, and the placing at the
// end works with the size policies set just before it.
void TPartneregyediarakSzerkForm::ElsoMegjelenes() {
  MentettID = 0;
  if (arMod(Funkcio)) {
    Panelek->setCurrentIndex(0);
    arPanel();
  } else if (Funkcio == QLatin1Char('K')) {
    Panelek->setCurrentIndex(1);
    kedvezmenyPanel();
  } else if (Funkcio == QLatin1Char('P')) {
    Panelek->setCurrentIndex(2);
    setWindowTitle(QStringLiteral("Beállítások más partner alapján"));
    // The partner being edited is left out of the list, so it cannot be chosen as its own source.
    listaToltes(PartnerCombo, QStringLiteral("select id,szlanev from ugyfel where torolt is null and id<>? order by szlanev,id"),
                {UgyfelID}, QStringLiteral("SZLANEV"));
    // A box whose right is missing is disabled and unticked, which also keeps that kind of data
    // out of both Adatmentes and the codes asked for by MentesJog.
    ArakCheck->setEnabled(CsendesJog("ARMODOSITAS"));
    ArakCheck->setChecked(ArakCheck->isEnabled());
    KedvCheck->setEnabled(CsendesJog("KEDVEZMENYMODOSITAS"));
    KedvCheck->setChecked(KedvCheck->isEnabled());
  } else {
    Panelek->setCurrentIndex(3);
    setWindowTitle(Funkcio == QLatin1Char('T')   ? QStringLiteral("Beállítások más termék alapján")
                   : Funkcio == QLatin1Char('O') ? QStringLiteral("Összetevők más termék alapján")
                                                 : QStringLiteral("Termékdíjak más termék alapján"));
    // The product itself is excluded in each mode. 'O' narrows the list to products marked as made
    // from components, 'E' to those that have a row in termekdij_parositas, while 'T' adds no
    // further condition.
    QString sql = QStringLiteral("select id,megnevezes from termek where torolt is null and id<>? ");
    if (Funkcio == QLatin1Char('O'))
      sql += QStringLiteral("and osszetevokbol='T' ");
    else if (Funkcio == QLatin1Char('E'))
      sql += QStringLiteral("and id in (select termekid from termekdij_parositas) ");
    listaToltes(TermekCombo, sql + QStringLiteral("order by megnevezes"), {TermekID}, QStringLiteral("MEGNEVEZES"));
  }
  OKBtn->setText(atvetelMod(Funkcio) ? QStringLiteral("&Rendben") : QStringLiteral("&Mentés"));
  FejFelirat->setText(windowTitle());
  // A stacked widget normally asks for the room of its largest page. Pages with an Ignored policy
  // are left out of that, so the window fits the panel in use; the current page gets its policy
  // back after the loop.
  for (int i = 0; i < Panelek->count(); ++i)
    Panelek->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  Panelek->currentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  const QWidget* felett = nullptr;
  // The first of these windows found open becomes the one to be placed over; with none open the
  // pointer stays null.
  for (const char* nev : {"PartneregyediarakForm", "TermekegyediarakForm", "TermekszerkForm"})
    if (!felett)
      felett = NyitottAblak(QString::fromLatin1(nev));
  Elhelyezes(felett, false);
}

// Returns 0 when nothing is selected, which the callers treat as "no record". The test on the
// index comes first because there is no item data to read without a selection.
int TPartneregyediarakSzerkForm::valasztott(const QComboBox* combo) const {
  return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

// Together with aktualisTermek this hides which side is fixed: one of the two returns the opener's
// ID, the other the selection of LookupCombo. With partner 12 fixed and product 40 selected they
// give 12 and 40; without a selection the product is 0.
int TPartneregyediarakSzerkForm::aktualisUgyfel() const {
  return partnerFix() ? UgyfelID : valasztott(LookupCombo);
}

int TPartneregyediarakSzerkForm::aktualisTermek() const {
  return partnerFix() ? valasztott(LookupCombo) : TermekID;
}

// Fills the price panel for a new, copied or modified row. The signals of ListaArCombo and
// LookupCombo stay blocked to the end of the method, so setting their indexes starts no half-ready
// recalculation; the explicit lookupValtozas call does that work once, when the lists and the row
// are in place.
void TPartneregyediarakSzerkForm::arPanel() {
  const bool partnerrol = partnerFix() != 0;
  LookupLabel->setText(partnerrol ? QStringLiteral("Megnevezés:") : QStringLiteral("Partner neve:"));
  Kereso1Label->setText(partnerrol ? QStringLiteral("Termékkód:") : QStringLiteral("Kód:"));
  Kereso2Label->setText(partnerrol ? QStringLiteral("Cikkszám:") : QStringLiteral("Egyedi azonosító:"));
  Kereso1->setMaxLength(partnerrol ? 20 : 7);
  Kereso2->setMaxLength(partnerrol ? 20 : 16);
  // For partners the first search field holds the numeric ID, hence digits only; product codes may
  // contain other characters and get no validator.
  if (!partnerrol)
    Kereso1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), Kereso1));
  LookupCombo->setPlaceholderText(partnerrol ? QStringLiteral("<Kérem, válasszon ki egy terméket vagy szolgáltatást!>")
                                             : QStringLiteral("<Kérem, válasszon ki egy partnert!>"));
  const QSignalBlocker tiltas(ListaArCombo);
  ListaArCombo->clear();
  for (int i = 1; i <= 4; ++i)
    ListaArCombo->addItem(BeallitasOlvas(QString::number(i) + QStringLiteral(".egységár név"),
                                         QString::number(i) + QStringLiteral(". egységár")));
  // These four items must stay in this order behind the four price levels, because
  // ListaArComboChange recognises them by position 5 to 8. Without the right to see purchase
  // prices they are not offered at all.
  if (CsendesJog("BESZERZESIAR_MEGTEKINT"))
    ListaArCombo->addItems({QStringLiteral("Csúsztatott átlagár"), QStringLiteral("FIFO"),
                            QStringLiteral("Súlyozott átlagár"), QStringLiteral("Utolsó beszerzési ár")});
  // The partner's price category counts from 1 and the combo from 0, so category 2 selects index
  // 1. This index also gives the currency proposed for a partner without special prices, so it has
  // to be set before ArtipusMezokBeallitasa runs.
  ListaArCombo->setCurrentIndex(partnerrol ? UgyfelArkategoria(UgyfelID) - 1 : 0);
  {
    const QSignalBlocker devizaTiltas(DevizaCombo);
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select ID,MEGNEVEZES from devizanem order by megnevezes"));
    DevizaCombo->clear();
    for (; !q.Eof(); q.Next())
      DevizaCombo->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
  }
  const QSignalBlocker lookupTiltas(LookupCombo);
  if (partnerrol)
    listaToltes(LookupCombo,
                QStringLiteral("select id,megnevezes,termekkod,cikkszam from termek where torolt is null order by megnevezes"),
                {}, QStringLiteral("MEGNEVEZES"));
  else
    listaToltes(LookupCombo,
                QStringLiteral("select id,szlanev,azonosito from ugyfel where torolt is null order by szlanev,id"), {},
                QStringLiteral("SZLANEV"));
  double ar = 0;
  Lekerdezes q(MainConnection);
  if (ModositandoID != 0) {
    setWindowTitle(QStringLiteral("Egyedi ár módosítása"));
    q.Open(QStringLiteral("select * from ugyfel_egyediarak where id=?"), {ModositandoID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(BuildnoIrasUzenet(BuildnoIrasEredmeny::Torolte, QStringLiteral("Ezt a beállítást")));
      // The row has disappeared since the list was shown. The closing is put off to the event
      // loop, because this still runs inside ElsoMegjelenes, which carries on after the return.
      QTimer::singleShot(1, this, &QDialog::reject);
      return;
    }
    m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    ar = q.AsFloat(QStringLiteral("ELADASIAR"));
    LookupCombo->setCurrentIndex(LookupCombo->findData(
        q.AsInteger(partnerrol ? QStringLiteral("TERMEKID") : QStringLiteral("UGYFELID"))));
  } else {
    setWindowTitle(QStringLiteral("Új egyedi ár rögzítése"));
    // A copy is a new row with the source's price and selection filled in; ModositandoID stays 0.
    // The user has to pick another product or partner, since arEllenorzes refuses the same pair
    // twice. If the source is gone, the window simply goes on as an empty new entry.
    if (MasolandoID != 0) {
      q.Open(QStringLiteral("select * from ugyfel_egyediarak where id=?"), {MasolandoID});
      if (q.Eof()) {
        MasolandoID = 0;
      } else {
        ar = q.AsFloat(QStringLiteral("ELADASIAR"));
        LookupCombo->setCurrentIndex(LookupCombo->findData(
            q.AsInteger(partnerrol ? QStringLiteral("TERMEKID") : QStringLiteral("UGYFELID"))));
      }
    }
  }
  q.Close();
  // With a fixed partner the price type and currency do not depend on the selected product, so
  // they are set once here. In the other direction lookupValtozas sets them again for each partner
  // selected.
  if (partnerrol)
    ArtipusMezokBeallitasa();
  lookupValtozas();
  // The price goes in only after arFormatum has set the decimals, because the spin box rounds a
  // value to its current precision. With the default two decimals 1.2345 would become 1.23 and
  // stay so even if more decimals were allowed later.
  ArEdit->setValue(ar);
  const QString kedvenc =
      RegistryOlvas(true, QStringLiteral("Beállítások"),
                    partnerrol ? QStringLiteral("Termék felajánlás mező") : QStringLiteral("Partner felajánlás mező"),
                    partnerrol ? QStringLiteral("MEGNEVEZES") : QStringLiteral("SZLANEV"))
          .toUpper();
  if (kedvenc == QLatin1String("TERMEKKOD") || kedvenc == QLatin1String("ID"))
    Kereso1->setFocus();
  else if (kedvenc == QLatin1String("CIKKSZAM") || kedvenc == QLatin1String("AZONOSITO"))
    Kereso2->setFocus();
  else
    LookupCombo->setFocus();
}

// Brings the two search fields, and everything that follows from the selection, in line with
// LookupCombo. Without a selection the stored list is empty, value() returns empty texts and both
// fields are cleared. For a product the columns are 2 and 3, for a partner 0 (the ID) and 2
// (azonosito).
void TPartneregyediarakSzerkForm::lookupValtozas() {
  const QStringList keresok = LookupCombo->currentData(Qt::UserRole + 1).toStringList();
  Kereso1->setText(keresok.value(partnerFix() ? 2 : 0));
  Kereso2->setText(keresok.value(partnerFix() ? 3 : 2));
  if (!partnerFix())
    ArtipusMezokBeallitasa();
  ListaArComboChange();
}

// Settles whether the price type and currency can be chosen or are given. The special prices of
// one partner share one currency and one type, so a choice is offered only while no other row
// would contradict it. arEllenorzes tests the same rule again at saving.
void TPartneregyediarakSzerkForm::ArtipusMezokBeallitasa() {
  const int ugyfel = aktualisUgyfel();
  const bool bruttoBeallitas =
      BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0");
  // Without a partner there are no rows to follow, so the home currency and the type from the
  // general setting are shown as fixed texts until a partner is selected.
  if (ugyfel == 0) {
    quint8 t;
    DevizaEgysegarTizedesEsNev(1, t, m_devizanem, true);
    ArtipusCombo->hide();
    DevizaCombo->hide();
    ArLabel->show();
    ArLabel->setText(bruttoBeallitas ? QStringLiteral("Egyedi bruttó ár:") : QStringLiteral("Egyedi nettó ár:"));
    arFormatum();
    return;
  }
  Lekerdezes q(MainConnection);
  // Two rows are enough to tell none, one and several apart, so RecordCount gives 0, 1 or 2 here
  // and not the partner's real number of prices.
  q.Open(QStringLiteral("select * from ugyfel_egyediarak where ugyfelid=? order by id limit 2"), {ugyfel});
  m_sajatSorok = q.RecordCount();
  m_elsoArtipus = q.Eof() ? QString() : q.AsString(QStringLiteral("ARTIPUS"));
  const QString elsoDeviza = q.Eof() ? QString() : q.AsString(QStringLiteral("DEVIZANEM"));
  const int elsoId = q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
  q.Close();
  m_devizanem = m_sajatSorok > 0 ? elsoDeviza : szintDeviza(std::min(ListaArCombo->currentIndex() + 1, 4));
  // A new row may choose when the partner has no price yet; a modified one when it is the
  // partner's single row. For example, with one existing "N" row in EUR, a second row gets a fixed
  // net label and EUR, while editing that one row still allows both to change.
  const bool valaszthato = ModositandoID != 0 ? (m_sajatSorok == 1 && elsoId == ModositandoID) : m_sajatSorok == 0;
  ArtipusCombo->setVisible(valaszthato);
  ArLabel->setVisible(!valaszthato);
  if (valaszthato) {
    const bool netto = ModositandoID != 0 ? m_elsoArtipus == QLatin1String("N") : !bruttoBeallitas;
    const QSignalBlocker tiltas(ArtipusCombo);
    ArtipusCombo->setCurrentIndex(netto ? 0 : 1);
  } else {
    ArLabel->setText(m_elsoArtipus == QLatin1String("N") ? QStringLiteral("Egyedi nettó ár:")
                                                         : QStringLiteral("Egyedi bruttó ár:"));
  }
  DevizaCombo->setVisible(valaszthato && DevizaCombo->count() > 1);
  // The blocker keeps the combo from writing m_devizanem back: if the name is not in the list,
  // findText gives -1 and the handler would replace the currency with an empty text.
  const QSignalBlocker tiltas(DevizaCombo);
  DevizaCombo->setCurrentIndex(DevizaCombo->findText(m_devizanem));
  arFormatum();
}

// Applies the price decimals of the current currency to the field. The currency name is added as a
// suffix only when DevizaCombo is not visible, so it is not shown twice.
void TPartneregyediarakSzerkForm::arFormatum() {
  const quint8 tizedes = DevizaTizedesBeallitas(0, m_devizanem, QStringLiteral("tizedesear"));
  ArEdit->setDecimals(tizedes);
  ArEdit->setSuffix(DevizaCombo->isVisible() ? QString() : QLatin1Char(' ') + m_devizanem);
}

// Reads the type from whichever widget stands in the shared cell. isHidden is used because it
// reports an explicit hide and does not depend on the window already being on screen. The label's
// wording is part of the logic: without "nettó" in it the row is saved as "B".
QString TPartneregyediarakSzerkForm::GetArtipusFromAblak() const {
  if (!ArtipusCombo->isHidden())
    return ArtipusCombo->currentIndex() == 0 ? QStringLiteral("N") : QStringLiteral("B");
  if (!ArLabel->isHidden())
    return ArLabel->text().toUpper().contains(QStringLiteral("NETTÓ")) ? QStringLiteral("N") : QStringLiteral("B");
  return QStringLiteral("B");
}

// Shows the chosen reference price of the current product beside the special price, net or gross
// to match the price type. It is for information and changes neither ArEdit nor m_devizanem.
// Without a product the value stays 0.
void TPartneregyediarakSzerkForm::ListaArComboChange() {
  if (!arMod(Funkcio))
    return;
  ListaArLabel->setText(ListaArCombo->currentText() + QLatin1Char(':'));
  quint8 tizedes;
  QString nev;
  DevizaEgysegarTizedesEsNev(1, tizedes, nev, true);
  double ertek = 0;
  const int termek = aktualisTermek();
  const int szint = ListaArCombo->currentIndex() + 1;
  const bool netto = GetArtipusFromAblak() == QLatin1String("N");
  if (szint >= 1 && szint <= 4) {
    nev = szintDeviza(szint);
    tizedes = DevizaTizedesBeallitas(0, nev, QStringLiteral("tizedesear"));
    if (termek > 0) {
      // Level 1 uses the column names without a number, the others with one: level 3 reads
      // nettoar3 and bruttoar3. The aliases let the reading below use the same two names for each
      // level.
      const QString utotag = szint == 1 ? QString() : QString::number(szint);
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select nettoar") + utotag + QStringLiteral(" as nettoar,bruttoar") + utotag +
                 QStringLiteral(" as bruttoar from termek where id=?"),
             {termek});
      if (!q.Eof())
        ertek = q.AsFloat(netto ? QStringLiteral("NETTOAR") : QStringLiteral("BRUTTOAR"));
      q.Close();
    }
  } else if (termek > 0) {
    // Purchase prices keep the name and decimals of currency ID 1 fetched at the top, unlike the
    // price levels, which have their own currency. The default branch serves item 8, the last
    // purchase price.
    switch (szint) {
      case 5:
        ertek = CsusztatottAtlagar(termek, netto);
        break;
      case 6:
        ertek = FIFOAr(termek, netto);
        break;
      case 7:
        ertek = SulyozottAtlagar(termek, netto ? QStringLiteral("NETTO") : QStringLiteral("BRUTTO"));
        break;
      default: {
        double n = 0, b = 0;
        UtolsoBeszerzesiAr(termek, n, b);
        ertek = netto ? n : b;
      }
    }
  }
  ListaArErtek->setText(SzamFormazas(ertek, tizedes) + QLatin1Char(' ') + nev);
}

// Finds the item whose code equals the whole trimmed text, not just a part of it, and selects it,
// which refreshes the panel through lookupValtozas. An empty field leaves the selection as it is.
void TPartneregyediarakSzerkForm::Kereses(int mezo) {
  QLineEdit* e = mezo == 1 ? Kereso1 : Kereso2;
  const QString szoveg = e->text().trimmed();
  // Cleared before anything else, so that the focus changes and the message below cannot start the
  // same search again through editingFinished.
  e->setModified(false);
  if (szoveg.isEmpty())
    return;
  const bool partnerrol = partnerFix() != 0;
  // Positions in the stored select list: for products field 1 maps to 2 and field 2 to 3, for
  // partners field 1 maps to 0 and field 2 to 2, skipping the name.
  const int oszlop = partnerrol ? mezo + 1 : (mezo == 1 ? 0 : 2);
  int talalat = -1;
  for (int i = 0; i < LookupCombo->count() && talalat < 0; ++i)
    if (LookupCombo->itemData(i, Qt::UserRole + 1).toStringList().value(oszlop).compare(
            szoveg, partnerrol || mezo == 2 ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
      talalat = i;
  // Products can have further identifiers in termek_azonositok, type "T" for codes and "C" for
  // item numbers; they are tried for texts of at least five characters. findData gives -1 if the
  // product found is not in the list, which then counts as no match.
  if (talalat < 0 && partnerrol && szoveg.size() > 4) {
    const QString tipus = mezo == 1 ? QStringLiteral("T") : QStringLiteral("C");
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select termekid from termek_azonositok where tipus=? and adat=? order by termekid limit 1"),
           {tipus, szoveg});
    if (!q.Eof())
      talalat = LookupCombo->findData(q.AsInteger(QStringLiteral("TERMEKID")));
  }
  if (talalat >= 0) {
    LookupCombo->setCurrentIndex(talalat);
    ArEdit->setFocus();
    return;
  }
  LookupCombo->setCurrentIndex(-1);
  e->setFocus();
  FigyelmeztetoUzenet(partnerrol ? (mezo == 1 ? QStringLiteral("Ilyen termékkód nem található a terméknyilvántartásban!")
                                              : QStringLiteral("Ilyen cikkszám nem található a terméknyilvántartásban!"))
                                 : (mezo == 1 ? QStringLiteral("Ilyen kód nem található a partnernyilvántartásban!")
                                              : QStringLiteral("Ilyen egyedi azonosító nem található a "
                                                               "partnernyilvántartásban!")));
}

// Loads the discount to modify or copy, or starts with level 1, no group and 0 %. A missing row
// closes the window when modifying, but when copying it only turns the entry into an empty new
// one.
void TPartneregyediarakSzerkForm::kedvezmenyPanel() {
  int szint = 1;
  double kedvezmeny = 0;
  int csoport = 0;
  const int forras = ModositandoID != 0 ? ModositandoID : MasolandoID;
  if (forras != 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from ugyfel_egyedikedv where id=?"), {forras});
    if (!q.Eof()) {
      // The stored type is a letter and the level, so "T2" gives 2 and index 1 below. A text
      // without a valid number converts to 0, which the clamp raises to level 1.
      szint = std::clamp(q.AsString(QStringLiteral("CSOPORTTIPUS")).mid(1).toInt(), 1, 3);
      kedvezmeny = q.AsFloat(QStringLiteral("KEDVEZMENY"));
      csoport = q.AsInteger(QStringLiteral("CSOPORTID"));
      m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    } else if (ModositandoID != 0) {
      FigyelmeztetoUzenet(BuildnoIrasUzenet(BuildnoIrasEredmeny::Torolte, QStringLiteral("Ezt a beállítást")));
      QTimer::singleShot(1, this, &QDialog::reject);
      return;
    } else {
      MasolandoID = 0;
    }
  }
  setWindowTitle(ModositandoID != 0 ? QStringLiteral("Kedvezmény módosítása") : QStringLiteral("Új kedvezmény rögzítése"));
  {
    // Setting the level would start csoportLista only if the index really changed. Blocking the
    // signal and calling it by hand fills the list exactly once in either case, and before the
    // group is looked up in it.
    const QSignalBlocker tiltas(SzintCombo);
    SzintCombo->setCurrentIndex(szint - 1);
  }
  csoportLista();
  CsoportCombo->setCurrentIndex(CsoportCombo->findData(csoport));
  KedvezmenyEdit->setValue(kedvezmeny);
}

// Fills the groups of the selected level and leaves none selected, so after a change of level the
// user has to choose again.
void TPartneregyediarakSzerkForm::csoportLista() {
  const int forras = ModositandoID != 0 ? ModositandoID : MasolandoID;
  QString sql = QStringLiteral("select id, megnevezes from csoportok where tipus=? and ");
  QVariantList ertekek{QStringLiteral("T") + QString::number(SzintCombo->currentIndex() + 1)};
  if (forras != 0) {
    // A deleted group is still offered if the row being modified or copied uses it; otherwise
    // opening such a row would show no group and it could not be saved without choosing another.
    sql += QStringLiteral("(torolt is null or id in (select csoportid from ugyfel_egyedikedv where id=?)) ");
    ertekek << forras;
  } else {
    sql += QStringLiteral("torolt is null ");
  }
  listaToltes(CsoportCombo, sql + QStringLiteral("order by megnevezes"), ertekek, QStringLiteral("MEGNEVEZES"));
}

// Tests the input first and then the database, which others may have changed while the window was
// open. It stops at the first failure with a message, so the later queries can count on a selected
// partner and product.
bool TPartneregyediarakSzerkForm::arEllenorzes() {
  const bool partnerrol = partnerFix() != 0;
  if (LookupCombo->currentIndex() < 0) {
    FigyelmeztetoUzenet(partnerrol ? QStringLiteral("Kérem, válasszon ki egy terméket vagy szolgáltatást!")
                                   : QStringLiteral("Kérem, válasszon ki egy partnert!"));
    LookupCombo->setFocus();
    return false;
  }
  if (std::abs(ArEdit->value()) >= 100000000000.0) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott szám túl nagy!"));
    ArEdit->setFocus();
    return false;
  }
  const int ugyfel = aktualisUgyfel();
  const int termek = aktualisTermek();
  if (!RekordLetezikSzoveg(MainConnection, m_devizanem, QStringLiteral("devizanem"), QStringLiteral("megnevezes"))) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a pénznemet egy másik felhasználó kitörölte!"));
    return false;
  }
  if (!RekordLetezik(MainConnection, ugyfel, QStringLiteral("ugyfel"), QStringLiteral("id"))) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a partnert egy másik felhasználó kitörölte!"));
    return false;
  }
  if (!RekordLetezik(MainConnection, termek, QStringLiteral("termek"), QStringLiteral("id"))) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a terméket/szolgáltatást egy másik felhasználó kitörölte!"));
    return false;
  }
  // One price per partner and product. For a new row ModositandoID is 0, so id<>? excludes
  // nothing; for a modified one it keeps the row from being found as its own duplicate.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from ugyfel_egyediarak where id<>? and ugyfelid=? and termekid=? limit 1"),
         {ModositandoID, ugyfel, termek});
  if (!q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ennél a partnernél, ehhez a termékhez/szolgáltatáshoz már rendelt egyedi árat!"));
    LookupCombo->setFocus();
    return false;
  }
  // Any other row of the partner can stand for all, since they share currency and type. If another
  // user has meanwhile saved the first price in EUR while this window still holds HUF, the save is
  // refused here.
  q.Open(QStringLiteral("select devizanem,artipus from ugyfel_egyediarak where ugyfelid=? and id<>? order by id limit 1"),
         {ugyfel, ModositandoID});
  if (!q.Eof() && (q.AsString(QStringLiteral("DEVIZANEM")).compare(m_devizanem, Qt::CaseInsensitive) != 0 ||
                   q.AsString(QStringLiteral("ARTIPUS")).compare(GetArtipusFromAblak(), Qt::CaseInsensitive) != 0)) {
    FigyelmeztetoUzenet(QStringLiteral("A mentés nem lehetséges, mert időközben más felhasználó megváltoztatta a "
                                       "partnerre vonatkozó egyedi ár paramétereit (pl. devizanem, ártípus)!"));
    return false;
  }
  return true;
}

bool TPartneregyediarakSzerkForm::kedvEllenorzes() {
  if (KedvezmenyEdit->value() > 100) {
    FigyelmeztetoUzenet(QStringLiteral("100%-nál nagyobb kedvezmény nem adható a partner részére!"));
    KedvezmenyEdit->setFocus();
    return false;
  }
  const int csoport = valasztott(CsoportCombo);
  if (csoport == 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg azt a csoportot, melyből kedvezményt kíván adni!"));
    CsoportCombo->setFocus();
    return false;
  }
  if (!RekordLetezik(MainConnection, UgyfelID, QStringLiteral("ugyfel"), QStringLiteral("id"))) {
    FigyelmeztetoUzenet(QStringLiteral("A partnert egy másik felhasználó kitörölte!"));
    return false;
  }
  if (!RekordLetezik(MainConnection, csoport, QStringLiteral("csoportok"), QStringLiteral("id"))) {
    FigyelmeztetoUzenet(QStringLiteral("A csoportosítást egy másik felhasználó kitörölte!"));
    return false;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id from ugyfel_egyedikedv where id<>? and ugyfelid=? and csoportid=? limit 1"),
         {ModositandoID, UgyfelID, csoport});
  if (!q.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("Ennél a partnernél, ehhez a csoportosításhoz már rendelt kedvezményt!"));
    CsoportCombo->setFocus();
    return false;
  }
  return true;
}

// Dispatches to the checks of the mode. In the take-over modes the question comes before the
// existence test, so a source deleted while the question was open is still noticed.
bool TPartneregyediarakSzerkForm::Ellenorzesok() {
  if (arMod(Funkcio))
    return arEllenorzes();
  if (Funkcio == QLatin1Char('K'))
    return kedvEllenorzes();
  if (Funkcio == QLatin1Char('P')) {
    if (PartnerCombo->currentIndex() < 0) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, válasszon ki egy partnert!"));
      return false;
    }
    if (!ArakCheck->isChecked() && !KedvCheck->isChecked()) {
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg, hogy mely adatokat kívánja átvenni a kiválasztott partnertől!"));
      return false;
    }
    if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy szeretné átvenni a kiválasztott partner megadott beállításait?"),
                       QStringLiteral("Kérdés")))
      return false;
    if (!RekordLetezik(MainConnection, valasztott(PartnerCombo), QStringLiteral("ugyfel"), QStringLiteral("id"))) {
      FigyelmeztetoUzenet(QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!"));
      return false;
    }
    return true;
  }
  if (TermekCombo->currentIndex() < 0) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, válasszon ki egy terméket!"));
    return false;
  }
  if (!IgenNemKerdes(Funkcio == QLatin1Char('E')
                         ? QStringLiteral("Biztos benne, hogy szeretné átvenni a kiválasztott termék termékdíj beállításait?")
                     : Funkcio == QLatin1Char('O')
                         ? QStringLiteral("Biztos benne, hogy szeretné átvenni a kiválasztott termék összetevőit?")
                         : QStringLiteral("Biztos benne, hogy szeretné átvenni a kiválasztott termék partnerekre "
                                          "vonatkozó egyedi árait?"),
                     QStringLiteral("Kérdés")))
    return false;
  if (!RekordLetezik(MainConnection, valasztott(TermekCombo), QStringLiteral("termek"), QStringLiteral("id"))) {
    FigyelmeztetoUzenet(QStringLiteral("A kiválasztott terméket egy másik felhasználó kitörölte!"));
    return false;
  }
  return true;
}

// A new row is inserted; a modified one is written only while its BUILDNO is
// the one read at loading.
bool TPartneregyediarakSzerkForm::buildnoIras(const QString& tabla, const QVariantMap& oszlopok) {
  BuildnoIrasEredmeny eredmeny = BuildnoIrasEredmeny::Mentve;
  int id = ModositandoID;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    eredmeny = SorIras(q, tabla, oszlopok, id, m_buildno);
  });
  if (sikerult && eredmeny != BuildnoIrasEredmeny::Mentve) {
    m_elavult = true;
    FigyelmeztetoUzenet(BuildnoIrasUzenet(eredmeny, QStringLiteral("Ezt a beállítást")));
    return false;
  }
  if (!sikerult)
    return false;
  MentettID = id;
  return true;
}

// Writes the data Ellenorzesok has passed and returns whether it succeeded. UGYFELID and TERMEKID
// come from the two helper methods, so the price row is built the same way from either side.
bool TPartneregyediarakSzerkForm::Adatmentes() {
  if (arMod(Funkcio))
    return buildnoIras(QStringLiteral("ugyfel_egyediarak"),
                       {{QStringLiteral("UGYFELID"), aktualisUgyfel()},
                        {QStringLiteral("TERMEKID"), aktualisTermek()},
                        {QStringLiteral("DEVIZANEM"), m_devizanem},
                        {QStringLiteral("ELADASIAR"), ArEdit->value()},
                        {QStringLiteral("ARTIPUS"), GetArtipusFromAblak()}});
  if (Funkcio == QLatin1Char('K'))
    return buildnoIras(QStringLiteral("ugyfel_egyedikedv"),
                       {{QStringLiteral("UGYFELID"), UgyfelID},
                        {QStringLiteral("CSOPORTTIPUS"), QStringLiteral("T") + QString::number(SzintCombo->currentIndex() + 1)},
                        {QStringLiteral("CSOPORTID"), valasztott(CsoportCombo)},
                        {QStringLiteral("KEDVEZMENY"), KedvezmenyEdit->value()}});
  if (Funkcio == QLatin1Char('P')) {
    const int forras = valasztott(PartnerCombo);
    // An unticked box counts as done. The discounts are copied only if the prices were copied or
    // not asked for.
    return (!ArakCheck->isChecked() || UgyfelEgyediArakMasolasa(forras, UgyfelID, true)) &&
           (!KedvCheck->isChecked() || UgyfelEgyediKedvMasolasa(forras, UgyfelID, true));
  }
  // The product modes leave the work to the opener's TermekAtvetel, which receives the source
  // product's ID. If it is not set, the result is false and the save is reported as failed.
  return TermekAtvetel && TermekAtvetel(valasztott(TermekCombo));
}

// A special price or one taken from another product, a group discount, or
// what is taken from another partner; components and product fees go into
// the product editor's working copy, which its save stores.
TIrasJog TPartneregyediarakSzerkForm::MentesJog() const {
  const QString egyediAr = QStringLiteral("PARTNER_EGYEDIAR_SZERK");
  const QString ar = QStringLiteral("ARMODOSITAS"), kedvezmeny = QStringLiteral("KEDVEZMENYMODOSITAS");
  if (arMod(Funkcio) || Funkcio == QLatin1Char('T'))
    return {{egyediAr, ar}};
  if (Funkcio == QLatin1Char('K'))
    return {{egyediAr, kedvezmeny}};
  if (Funkcio != QLatin1Char('P'))
    return {{}, true};
  QStringList kodok{egyediAr};
  if (ArakCheck->isChecked())
    kodok << ar;
  if (KedvCheck->isChecked())
    kodok << kedvezmeny;
  return {kodok};
}

void TPartneregyediarakSzerkForm::OKBtnClick() {
  // F10 leaves the focus in the field being edited. Moving it to the button makes that field
  // finish its input, so a code just typed is searched for before the checks look at the
  // selection.
  OKBtn->setFocus();
  if (!MentesJogos() || !Ellenorzesok())
    return;
  bool sikerult;
  m_elavult = false;
  try {
    sikerult = Adatmentes();
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on to the caller, while other database errors are turned into
    // the ordinary "not saved" message and leave the window open with the input.
    if (e.kapcsolatMegszakadt())
      throw;
    sikerult = false;
  }
  if (!sikerult) {
    // buildnoIras has already explained an outdated or deleted row, so the general message is left
    // out then. The flag is reset before each attempt, so an earlier refusal does not silence a
    // later error.
    if (!m_elavult)
      FigyelmeztetoUzenet(
          QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return;
  }
  if (atvetelMod(Funkcio))
    TajekoztatoUzenet(QStringLiteral("Az adatok átvétele sikeresen befejeződött!"));
  accept();
}
