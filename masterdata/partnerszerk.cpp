/*
 * Runs the partner data sheet, a dialog that edits one row of the ugyfel table or creates a new
 * one. The constructor only builds the widgets; the first show event fills them from the row, from
 * a partner to copy, or from defaults, an order or a downloaded invoice, depending on UgyfelID,
 * MasolandoID and HivoForm. While the user types, focus changes drive the look-ups that complete
 * the addresses. Saving passes through a rights check, then Ellenorzesok, then iras, which writes
 * the row together with the build number that was loaded. Valtozott and the private state in d tie
 * these steps together, so loading has to reset them last.
 */
#include "masterdata/partnerszerk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/kereses.h"
#include "common/megjelenites.h"
#include "common/nyilvantartaskeret.h"
#include "common/soriras.h"
#include "common/sugobillentyu.h"
#include "common/szovegek.h"
#include "masterdata/partneregyediarak.h"
#include "masterdata/partnerszerkkapcsolatok.h"
#include "platform/db/script.h"
#include "platform/ui/bongeszo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/kitoltottmezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

// Serves two purposes: it is compared with HivoForm to see who opened the sheet, and it is the
// name by which the open list window is looked up.
const QString kNyilvantartas = QStringLiteral("PartnernyilvForm");

// Pairs a column of ugyfel with the longest text its edit field accepts. The column name is also
// the key of the field in m_mezok, so a row added to the table below gets a field, is loaded,
// copied, normalised and saved, but still has to be placed in a layout.
struct TSzovegOszlop {
  const char* oszlop;
  int hossz;
};

// The text columns of the sheet, in the order the checks normalise them.
constexpr TSzovegOszlop kSzovegOszlopok[] = {
    {"ADOSZAM", 20},       {"EUADOSZAM", 20}, {"AZONOSITO", 16},      {"SZLANEV", 100}, {"SZLAORSZAG", 40},
    {"SZLAIRSZ", 10},      {"SZLAVAROS", 40}, {"SZLACIM", 100},       {"POSNEV", 100},  {"POSORSZAG", 40},
    {"POSIRSZ", 10},       {"POSVAROS", 40},  {"POSCIM", 100},        {"KAPCSOLATTARTO", 100},
    {"TELEFON", 50},       {"FAX", 50},       {"EMAIL", 255},         {"WEB", 50},      {"BANKSZAMLASZAM", 40}};

// Copied into a new partner from its source, besides the text columns.
const char* const kMasoltLookupOszlopok[] = {"CSOPORT1", "CSOPORT2", "CSOPORT3", "FIZMODKOD"};

// The position of a letter here plus one is its index in ComboSzamlazasiMod, where index 0 means
// not specified. P is 1, E is 2 and D is 3, so the letters and the combo items must stay in the
// same order.
const QString kSzamlazasiModok = QStringLiteral("PED");

QString oszlopNev(const char* oszlop) { return QString::fromLatin1(oszlop); }


// Trimmed, first character and every character after a blank upper-cased.
QString NevNagyKezdobetukkel(const QString& szoveg) {
  // Letters that do not start a word are left alone: "kovács béla" becomes "Kovács Béla", while
  // "KOVÁCS" stays as it is and "kis-nagy" becomes "Kis-nagy".
  QString s = szoveg.trimmed();
  for (int i = 0; i < s.size(); ++i)
    if (i == 0 || s.at(i - 1) == QLatin1Char(' '))
      s[i] = s.at(i).toUpper();
  return s;
}

// The http or https address of the web field; invalid for anything else.
QUrl webCim(const QString& szoveg) {
  const QString s = szoveg.trimmed();
  if (s.isEmpty())
    return {};
  // Text without "://" is taken as a bare host name and gets the http prefix. Text that brings its
  // own scheme keeps it, so an ftp address is parsed here and then turned down by the scheme test.
  const QUrl cim(s.contains(QLatin1String("://")) ? s : QStringLiteral("http://") + s, QUrl::StrictMode);
  const QString sema = cim.scheme().toLower();
  if (!cim.isValid() || cim.host().isEmpty() || (sema != QLatin1String("http") && sema != QLatin1String("https")))
    return {};
  return cim;
}

// Gives null when the window found is not a TNyilvantartasKeret or when there is none, so callers
// have to test the result.
TNyilvantartasKeret* nyitottNyilvantartas() {
  return qobject_cast<TNyilvantartasKeret*>(NyitottAblak(kNyilvantartas));
}

// Returns the column name the model keeps under Qt::UserRole in its header, not the visible
// caption. The result is empty when the grid has no current cell or no model.
QString aktualisOszlop(const TNyilvantartasKeret& nyilv) {
  const QModelIndex index = nyilv.wwDBGrid1->currentIndex();
  if (!index.isValid() || !nyilv.wwDBGrid1->model())
    return {};
  return nyilv.wwDBGrid1->model()->headerData(index.column(), Qt::Horizontal, Qt::UserRole).toString();
}

}  // namespace

// State of the sheet that lives between events: what was loaded, what the fields held when the
// cursor entered them, and how the window is to close.
struct TPartnerszerkForm::Privat {
  // Query texts for the three group combos and the payment method combo, in that order.
  // TorzsFrissites fills them and can reuse them to re-read the rows.
  QString lookupSQL[4];
  // The BUILDNO read with the row and handed to SorIras on saving. It stays 0 for a new partner.
  int buildno = 0;
  // Tax number last seen on entering the field or last handled. adoszamKilepes compares with it to
  // avoid repeating a look-up for unchanged text.
  QString belepoAdoszam;
  // Shared by the billing and the postal code fields, which works because only one of them can
  // have the focus and the leaving handler runs before the entering one.
  QString belepoIrsz;
  // Set before the sheet closes itself, so that reject does not ask about unsaved data.
  bool kerdesNelkul = false;
  // Set after the first show event, so showing the window again does not reload the sheet over
  // what the user has typed.
  bool megnyitva = false;
  // The price category (index) and discount the sheet loaded.
  int arkategoria = 0;
  double kedvezmeny = 0;
};

TPartnerszerkForm::TPartnerszerkForm(QWidget* parent) : TAdatlapForm(parent), d(std::make_unique<Privat>()) {
  setObjectName(QStringLiteral("PartnerszerkForm"));
  felepites();
}

// A window destroyed while shown hides in QDialog's destructor: the focus
// handler must not run on the fields already gone.
TPartnerszerkForm::~TPartnerszerkForm() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

// An unknown column name gives null, and callers use the result without testing it. A name passed
// here must therefore be one of those in kSzovegOszlopok.
QLineEdit* TPartnerszerkForm::Mezo(const QString& oszlop) const { return m_mezok.value(oszlop.toUpper()); }

// Creates the widgets and connections without reading any data, because UgyfelID, MasolandoID and
// HivoForm are set only after construction. The text fields are created first, since the layout
// code below fetches them through Mezo.
void TPartnerszerkForm::felepites() {
  setWindowTitle(QStringLiteral("Új partner rögzítése"));
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  FejFelirat = FejFeliratKeszites(this, fej);
  Inaktivlabel = new QLabel(QStringLiteral("(INAKTÍV (REJTETT) PARTNER!) "), this);
  Inaktivlabel->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
  UgyfelkodLabel = new QLabel(this);
  UgyfelkodLabel->setObjectName(QStringLiteral("UgyfelkodLabel"));
  fej->addWidget(Inaktivlabel);
  fej->addStretch();
  fej->addWidget(UgyfelkodLabel);
  fo->addLayout(fej);

  for (const TSzovegOszlop& o : kSzovegOszlopok) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("DBEdit") + oszlopNev(o.oszlop));
    e->setMaxLength(o.hossz);
    m_mezok.insert(oszlopNev(o.oszlop), e);
    // textChanged also fires when code sets the text, so loading a partner marks the sheet as
    // changed. UgyfelAdatokbetoltese clears the flag at its end for this reason.
    connect(e, &QLineEdit::textChanged, this, [this] { Valtozott = true; });
  }
  DBEditSZLANEV = Mezo(QStringLiteral("SZLANEV"));
  DBEditADOSZAM = Mezo(QStringLiteral("ADOSZAM"));
  DBEditEUADOSZAM = Mezo(QStringLiteral("EUADOSZAM"));
  const auto m = [this](const char* oszlop) { return Mezo(oszlopNev(oszlop)); };
  const auto cimke = [this](const QString& szoveg) { return new QLabel(szoveg, this); };

  auto* nevSor = new QHBoxLayout;
  nevSor->addWidget(cimke(QStringLiteral("Név:")));
  nevSor->addWidget(DBEditSZLANEV, 1);
  CBMaganszemely = new QCheckBox(QStringLiteral("Magánszemély"), this);
  CBMaganszemely->setObjectName(QStringLiteral("CBMaganszemely"));
  // clicked reacts to the user only. Code that calls setChecked does not reach MaganszemelyValtas
  // this way and has to call it or set the dependent fields itself.
  connect(CBMaganszemely, &QCheckBox::clicked, this, &TPartnerszerkForm::MaganszemelyValtas);
  nevSor->addWidget(CBMaganszemely);
  fo->addLayout(nevSor);

  auto* oszlopok = new QHBoxLayout;
  auto* bal = new QVBoxLayout;
  auto* jobb = new QVBoxLayout;
  oszlopok->addLayout(bal, 1);
  oszlopok->addLayout(jobb, 1);
  fo->addLayout(oszlopok, 1);

  // Builds an address box from the fields sharing a prefix: "POS" picks POSORSZAG, POSIRSZ,
  // POSVAROS and POSCIM, plus POSNEV when nevvel is true. The billing box goes without a name row
  // because SZLANEV already stands at the top of the sheet. The grid is returned so that the
  // caller can add to it.
  const auto cimDoboz = [&](const QString& cim, const QString& elotag, bool nevvel) {
    auto* box = new QGroupBox(cim, this);
    auto* g = new QGridLayout(box);
    int sor = 0;
    g->setVerticalSpacing(3);
    if (nevvel) {
      g->addWidget(cimke(QStringLiteral("Név:")), sor, 0);
      g->addWidget(Mezo(elotag + QStringLiteral("NEV")), sor++, 1, 1, 2);
    }
    g->addWidget(cimke(QStringLiteral("Ország:")), sor, 0);
    g->addWidget(Mezo(elotag + QStringLiteral("ORSZAG")), sor, 1);
    g->addWidget(cimke(QStringLiteral("Irsz.:")), sor, 2);
    Mezo(elotag + QStringLiteral("IRSZ"))->setMaximumWidth(80);
    g->addWidget(Mezo(elotag + QStringLiteral("IRSZ")), sor++, 3);
    g->addWidget(cimke(QStringLiteral("Város:")), sor, 0);
    g->addWidget(Mezo(elotag + QStringLiteral("VAROS")), sor++, 1, 1, 3);
    g->addWidget(cimke(QStringLiteral("Cím:")), sor, 0);
    g->addWidget(Mezo(elotag + QStringLiteral("CIM")), sor++, 1, 1, 3);
    g->setColumnStretch(1, 1);
    bal->addWidget(box);
    return g;
  };
  // The grid was created with the group box as its parent, so parentWidget leads back to the box.
  // MezoKilepes needs this box to tell when the focus leaves the billing address.
  SzamlazasiCimBox = qobject_cast<QGroupBox*>(cimDoboz(QStringLiteral("Számlázási cím"), QStringLiteral("SZLA"), false)->parentWidget());
  SzamlazasiCimBox->setObjectName(QStringLiteral("SzamlazasiCimBox"));
  QGridLayout* postazasi = cimDoboz(QStringLiteral("Postázási (szállítási) cím"), QStringLiteral("POS"), true);
  BtnCimatvet = KepesGomb(this, QStringLiteral("BtnCimatvet"), QStringLiteral("Számlázási cím átvétele"),
                          QStringLiteral("Atvetel"));
  // The caption moves into the tooltip and is then cleared, leaving a button without text. In the
  // reverse order the tooltip would be empty.
  BtnCimatvet->setToolTip(BtnCimatvet->text());
  BtnCimatvet->setText(QString());
  // The name field spans columns 1 and 2 of the first row, so column 3 is free for the button.
  postazasi->addWidget(BtnCimatvet, 0, 3, Qt::AlignLeft);
  connect(BtnCimatvet, &QPushButton::clicked, this, &TPartnerszerkForm::Cimatvetel);

  auto* adoGrid = new QGridLayout;
  adoGrid->addWidget(cimke(QStringLiteral("Adószám:")), 0, 0);
  adoGrid->addWidget(DBEditADOSZAM, 0, 1);
  adoGrid->addWidget(cimke(QStringLiteral("EU adószám:")), 0, 2);
  adoGrid->addWidget(DBEditEUADOSZAM, 0, 3);
  adoGrid->addWidget(cimke(QStringLiteral("Egyedi azonosító:")), 1, 0);
  adoGrid->addWidget(m("AZONOSITO"), 1, 1);
  m("AZONOSITO")->setToolTip(QStringLiteral("(pl. törzsvásárlói- vagy klubkártya száma, stb.)"));
  adoGrid->setVerticalSpacing(3);
  // The minimum width is measured from a full-length tax number in the current font, with 16
  // pixels added for the frame and margins, so it follows the font size.
  for (QLineEdit* e : {DBEditADOSZAM, DBEditEUADOSZAM})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("88888888-8-88")) + 16);
  bal->addLayout(adoGrid);

  auto* megjegyzesBox = new QGroupBox(QStringLiteral("Megjegyzések"), this);
  auto* mg = new QGridLayout(megjegyzesBox);
  MemoMegjegyzesSzla = new QPlainTextEdit(this);
  MemoMegjegyzesSzla->setObjectName(QStringLiteral("MemoMegjegyzesSzla"));
  MemoMegjegyzes = new QPlainTextEdit(this);
  MemoMegjegyzes->setObjectName(QStringLiteral("MemoMegjegyzes"));
  mg->setVerticalSpacing(2);
  mg->addWidget(cimke(QStringLiteral("Bizonylatokon megjelenő megjegyzés:")), 0, 0);
  mg->addWidget(MemoMegjegyzesSzla, 1, 0);
  mg->addWidget(cimke(QStringLiteral("Egyéb megjegyzés:")), 2, 0);
  mg->addWidget(MemoMegjegyzes, 3, 0);
  for (QPlainTextEdit* memo : {MemoMegjegyzesSzla, MemoMegjegyzes}) {
    // Makes Tab move on to the next field instead of inserting a tab character in the memo.
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(44);
    connect(memo, &QPlainTextEdit::textChanged, this, [this] { Valtozott = true; });
  }

  auto* egyeb = new QGroupBox(QStringLiteral("Egyéb adatok"), this);
  auto* eg = new QGridLayout(egyeb);
  eg->setVerticalSpacing(3);
  int sor = 0;
  // Adds one labelled row and advances sor, which it holds by reference. Without a button the
  // field takes over the button's column as well.
  const auto egyebSor = [&](const QString& felirat, QWidget* mezo, QWidget* gomb = nullptr) {
    eg->addWidget(cimke(felirat), sor, 0);
    eg->addWidget(mezo, sor, 1, 1, gomb ? 1 : 2);
    if (gomb)
      eg->addWidget(gomb, sor, 2);
    ++sor;
  };
  EmailBtn = KepesGomb(this, QStringLiteral("EmailBtn"), QStringLiteral("E-m&ail"), QString());
  WEBBtn = KepesGomb(this, QStringLiteral("WEBBtn"), QStringLiteral("&Web"), QString());
  connect(EmailBtn, &QPushButton::clicked, this, &TPartnerszerkForm::EmailKuldes);
  connect(WEBBtn, &QPushButton::clicked, this, &TPartnerszerkForm::WebMegnyitas);
  egyebSor(QStringLiteral("Kapcsolattartó:"), m("KAPCSOLATTARTO"));
  egyebSor(QStringLiteral("Telefon:"), m("TELEFON"));
  egyebSor(QStringLiteral("Fax:"), m("FAX"));
  egyebSor(QStringLiteral("E-mail:"), m("EMAIL"), EmailBtn);
  egyebSor(QStringLiteral("Bankszámlaszám:"), m("BANKSZAMLASZAM"));
  egyebSor(QStringLiteral("Weboldal:"), m("WEB"), WEBBtn);

  // Creates a combo for an optional reference, with a button that sets the index to -1. That state
  // is what lookupErtek reports as 0, so clearing a combo and saving stores 0 in the column.
  const auto lookup = [&](const QString& nev, QLabel* felirat, QGridLayout* g, int s) {
    auto* combo = new QComboBox(this);
    combo->setObjectName(nev);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { Valtozott = true; });
    QToolButton* torles = KepesEszkozGomb(this, nev + QStringLiteral("Torles"), QStringLiteral("ComboClear"),
                                          QStringLiteral("Kiválasztás törlése"));
    connect(torles, &QToolButton::clicked, this, [combo] {
      if (combo->currentIndex() >= 0)
        combo->setCurrentIndex(-1);
    });
    g->addWidget(felirat, s, 0);
    auto* sorElrendezes = new QHBoxLayout;
    sorElrendezes->addWidget(combo, 1);
    sorElrendezes->addWidget(torles);
    g->addLayout(sorElrendezes, s, 1, 1, 2);
    return combo;
  };
  // This row is placed by lookup rather than egyebSor, so the shared row counter is advanced by
  // hand; otherwise the next row would land on top of it.
  DBFizmodkod = lookup(QStringLiteral("DBFizmodkod"), cimke(QStringLiteral("Fizetési mód:")), eg, sor++);

  EditKedvezmeny = new QDoubleSpinBox(this);
  EditKedvezmeny->setObjectName(QStringLiteral("EditKedvezmeny"));
  // Negative values are surcharges. The range reaches beyond 100 so that a value such as 150 can
  // be entered and then answered with a message in Ellenorzesok, instead of being blocked without
  // explanation.
  EditKedvezmeny->setRange(-10000, 999.99);
  EditKedvezmeny->setDecimals(2);
  EditKedvezmeny->setSuffix(QStringLiteral(" %"));
  EditKedvezmeny->setGroupSeparatorShown(true);
  EditKedvezmeny->setButtonSymbols(QAbstractSpinBox::NoButtons);
  EditKedvezmeny->setToolTip(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)"));
  connect(EditKedvezmeny, &QDoubleSpinBox::valueChanged, this, [this] { Valtozott = true; });
  auto* kedvezmenySor = new QWidget(this);
  auto* ks = new QHBoxLayout(kedvezmenySor);
  ks->setContentsMargins(0, 0, 0, 0);
  ks->addWidget(EditKedvezmeny);
  ks->addWidget(cimke(QStringLiteral("(Felár megadásához használjon mínusz előjelet!)")), 1);
  egyebSor(QStringLiteral("Kedvezmény:"), kedvezmenySor);

  ArkategCombo = new QComboBox(this);
  ArkategCombo->setObjectName(QStringLiteral("ArkategCombo"));
  egyebSor(QStringLiteral("Árkategória:"), ArkategCombo);
  ComboSzamlazasiMod = new QComboBox(this);
  ComboSzamlazasiMod->setObjectName(QStringLiteral("ComboSzamlazasiMod"));
  // The order is fixed by the letters in kSzamlazasiModok, and Ellenorzesok tests indexes 2 and 3
  // by number. An item inserted in the middle would shift both.
  ComboSzamlazasiMod->addItems({QStringLiteral("< Nincs meghatározva >"), QStringLiteral("Papír számla"),
                                QStringLiteral("NAV elektronikus számla"), QStringLiteral("EDI nemzetközi e-számla")});
  egyebSor(QStringLiteral("Számla típus:"), ComboSzamlazasiMod);
  for (QComboBox* c : {ArkategCombo, ComboSzamlazasiMod})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Valtozott = true; });
  eg->setColumnStretch(1, 1);
  jobb->addWidget(egyeb);

  auto* csoportBox = new QGroupBox(QStringLiteral("Csoportosítási szempontok"), this);
  auto* cg = new QGridLayout(csoportBox);
  cg->setVerticalSpacing(3);
  for (int i = 0; i < 3; ++i) {
    CsoportFelirat[i] = cimke(QString());
    DBCsoport[i] = lookup(QStringLiteral("DBCsoport") + QString::number(i + 1), CsoportFelirat[i], cg, i);
  }
  cg->setColumnStretch(1, 1);
  bal->addWidget(csoportBox);
  bal->addStretch();
  jobb->addWidget(megjegyzesBox, 1);

  auto* gombok = new QHBoxLayout;
  ElozoBtn = KepesGomb(this, QStringLiteral("ElozoBtn"), QStringLiteral("&Előző"), QStringLiteral("ElozoOldal"));
  KovetkezoBtn =
      KepesGomb(this, QStringLiteral("KovetkezoBtn"), QStringLiteral("&Következő"), QStringLiteral("KovetkezoOldal"));
  EgyediArBtn =
      KepesGomb(this, QStringLiteral("EgyediArBtn"), QStringLiteral("Egyedi á&rak"), QStringLiteral("Ertekesites"));
  connect(ElozoBtn, &QPushButton::clicked, this, [this] { Leptetes(-1); });
  connect(KovetkezoBtn, &QPushButton::clicked, this, [this] { Leptetes(1); });
  connect(EgyediArBtn, &QPushButton::clicked, this, &TPartnerszerkForm::EgyediArak);
  gombok->addWidget(ElozoBtn);
  gombok->addWidget(KovetkezoBtn);
  gombok->addWidget(EgyediArBtn);
  fo->addLayout(gombok);
  MentesMegseSor(this, gombok, RendbenBtn, MegseBtn);
  connect(RendbenBtn, &QPushButton::clicked, this, &TPartnerszerkForm::RendbenActionExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActionExecute(); });
  SugoBillentyu(this, QStringLiteral("partner_rogzites.htm"));
  // The signal covers the whole application, so widgets of other windows are filtered out by the
  // ancestor test. Leaving is handled before entering: when the focus goes straight from SZLAIRSZ
  // to POSIRSZ, the old code must be compared with belepoIrsz before the new field overwrites it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* regi, QWidget* uj) {
    if (!isVisible())
      return;
    if (regi && isAncestorOf(regi))
      MezoKilepes(regi, uj);
    if (uj && isAncestorOf(uj))
      MezoBelepes(uj);
  });
}

// The load waits for the first show because the caller sets the partner ID and the calling form
// between construction and showing.
void TPartnerszerkForm::showEvent(QShowEvent* e) {
  TAdatlapForm::showEvent(e);
  if (!d->megnyitva)
    FormShow();
  d->megnyitva = true;
}

// Both accept and reject of QDialog end in done, so the window position is remembered however the
// sheet is closed.
void TPartnerszerkForm::done(int r) {
  FormPozicioMegjegyzes(this);
  TAdatlapForm::done(r);
}

// Prepares what depends on settings and rights, then loads the data. The price category items must
// be in place before UgyfelAdatokbetoltese selects one of them, and the incoming invoice data must
// come after it, since loading clears the fields.
void TPartnerszerkForm::FormShow() {
  FormPozicioVisszaallitas(this);
  AblakSzinezes(this);
  GombokFormazasa(this);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  // With Enter navigation on, Enter has to move between the fields, so the save button must not be
  // the default button that would catch it.
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  RendbenBtn->setAutoDefault(false);
  UgyfelkodLabel->setVisible(UgyfelID != 0);
  ArkategCombo->setEnabled(CsendesJog("ARMODOSITAS"));
  EditKedvezmeny->setEnabled(CsendesJog("KEDVEZMENYMODOSITAS"));
  // Stepping to a neighbour needs an existing partner and the list it was opened from, because
  // Leptetes moves the current row of that list.
  const bool leptetheto = UgyfelID != 0 && HivoForm == kNyilvantartas;
  ElozoBtn->setVisible(leptetheto);
  KovetkezoBtn->setVisible(leptetheto);
  for (int i = 0; i < 3; ++i)
    CsoportFelirat[i]->setText(BeallitasOlvas(QString::number(i + 1) + QStringLiteral(". partnercsoport név"),
                                              QString::number(i + 1) + QStringLiteral(". csoport")) +
                               QLatin1Char(':'));
  ArkategCombo->clear();
  // The items are added in the order 1 to 4, which gives the rule used in loading and saving:
  // ARKATEGID equals the combo index plus one.
  for (int i = 1; i <= 4; ++i)
    ArkategCombo->addItem(BeallitasOlvas(QString::number(i) + QStringLiteral(".egységár név"),
                                         QString::number(i) + QStringLiteral(". egységár")));
  const bool emailVan = static_cast<bool>(FoablakAblakok().EmailKuldesForm);
  EmailBtn->setEnabled(emailVan);
  EmailBtn->setToolTip(emailVan ? QString() : QStringLiteral("Hamarosan"));
  UgyfelAdatokbetoltese();
  // Stays 0 until iras succeeds, and then holds the ID of the saved row.
  MentettID = 0;
  if (UgyfelID == 0 && HivoForm == QLatin1String("BejovoszamlaRogzitForm"))
    bejovoSzamlabol();
}

// Refills the four reference combos and keeps their selection. With sqlUjra the query texts are
// built again for the current UgyfelID and MasolandoID; without it the stored texts are run again,
// which only picks up changes in the rows. A selected ID that is no longer in the result leaves
// its combo empty.
void TPartnerszerkForm::TorzsFrissites(bool sqlUjra) {
  // The rows follow the order of combok and lookupSQL below. The first text selects the list, the
  // second names the entry that the partner itself refers to.
  static const char* const kAlapok[4][2] = {
      {"select * from csoportok where tipus='P1'", "id in (select csoport1 from ugyfel where id=[paramid])"},
      {"select * from csoportok where tipus='P2'", "id in (select csoport2 from ugyfel where id=[paramid])"},
      {"select * from csoportok where tipus='P3'", "id in (select csoport3 from ugyfel where id=[paramid])"},
      {"select * from fizmod", "id in (select fizmodkod from ugyfel where id=[paramid])"}};
  QComboBox* const combok[4] = {DBCsoport[0], DBCsoport[1], DBCsoport[2], DBFizmodkod};
  Lekerdezes q(MainConnection);
  for (int i = 0; i < 4; ++i) {
    if (sqlUjra || d->lookupSQL[i].isEmpty()) {
      TorzsadatListaSQL(q, QString::fromLatin1(kAlapok[i][0]), QString::fromLatin1(kAlapok[i][1]),
                        QStringLiteral("order by megnevezes"), UgyfelID, MasolandoID, QString(), QString(), QString());
      d->lookupSQL[i] = q.SQL.join(QLatin1Char('\n'));
    }
    const int kivalasztott = lookupErtek(combok[i]);
    // Emptying and refilling would otherwise emit index changes and mark the sheet as changed. The
    // selection is read before this, because clear loses it and adding the first item makes that
    // item current.
    const QSignalBlocker tiltas(combok[i]);
    combok[i]->clear();
    q.Open(d->lookupSQL[i]);
    for (; !q.Eof(); q.Next()) {
      combok[i]->addItem(q.AsString(QStringLiteral("MEGNEVEZES")), q.AsInteger(QStringLiteral("ID")));
      // The default flag is stored one role above the ID, where ujPartnerAlapadatai looks for it.
      combok[i]->setItemData(combok[i]->count() - 1,
                             q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"), Qt::UserRole + 1);
    }
    q.Close();
    combok[i]->setCurrentIndex(combok[i]->findData(kivalasztott));
  }
}

// An ID missing from the list makes findData return -1, which leaves the combo without a
// selection.
void TPartnerszerkForm::lookupBeallitas(QComboBox* combo, int id) { combo->setCurrentIndex(combo->findData(id)); }

int TPartnerszerkForm::lookupErtek(QComboBox* combo) const {
  return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
}

void TPartnerszerkForm::SetSzamlazasiMod(const QString& mod) {
  // The length test matters because indexOf finds an empty string at position 0, which would
  // select the paper invoice. With it, "e" gives 1 and index 2, while an empty or unknown value
  // gives -1 and index 0, not specified.
  const qsizetype i = mod.size() == 1 ? kSzamlazasiModok.indexOf(mod.toUpper()) : -1;
  ComboSzamlazasiMod->setCurrentIndex(int(i) + 1);
}

// Loads the sheet for the current UgyfelID, both on opening and after a step to another partner.
// Everything is emptied first, so that nothing of the previous partner remains.
void TPartnerszerkForm::UgyfelAdatokbetoltese() {
  // The selections are dropped before TorzsFrissites, which would otherwise carry the previous
  // partner's choices over into the new lists.
  for (QComboBox* c : {DBCsoport[0], DBCsoport[1], DBCsoport[2], DBFizmodkod})
    c->setCurrentIndex(-1);
  TorzsFrissites(true);
  for (QLineEdit* e : std::as_const(m_mezok))
    e->clear();
  MemoMegjegyzesSzla->clear();
  MemoMegjegyzes->clear();
  ArkategCombo->setCurrentIndex(0);
  EditKedvezmeny->setValue(0);
  ComboSzamlazasiMod->setCurrentIndex(0);
  Inaktivlabel->hide();
  if (UgyfelID != 0) {
    setWindowTitle(QStringLiteral("Partner adatainak módosítása"));
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from ugyfel where id=?"), {UgyfelID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Az ügyfelet egy másik felhasználó törölte a rendszerből!"));
      // The close is left to the event loop because this can run inside the first show event. The
      // early return skips the reset at the end, so azonnaliBezaras clears Valtozott itself.
      QTimer::singleShot(1, this, &TPartnerszerkForm::azonnaliBezaras);
      return;
    }
    d->buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    // The keys of m_mezok are the column names of ugyfel, so one loop fills the text fields.
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
      it.value()->setText(q.AsString(it.key()));
    for (int i = 0; i < 3; ++i)
      lookupBeallitas(DBCsoport[i], q.AsInteger(QStringLiteral("CSOPORT") + QString::number(i + 1)));
    lookupBeallitas(DBFizmodkod, q.AsInteger(QStringLiteral("FIZMODKOD")));
    MemoMegjegyzesSzla->setPlainText(q.AsString(QStringLiteral("MEGJEGYZESSZLA")));
    MemoMegjegyzes->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
    // The column counts from 1 and the combo from 0. A stored 0 gives -1, no selection, which
    // Ellenorzesok later turns into the first category.
    ArkategCombo->setCurrentIndex(q.AsInteger(QStringLiteral("ARKATEGID")) - 1);
    EditKedvezmeny->setValue(q.AsFloat(QStringLiteral("KEDVEZMENY")));
    SetSzamlazasiMod(q.AsString(QStringLiteral("SZAMLAZASIMOD")));
    Inaktivlabel->setVisible(q.AsString(QStringLiteral("TOROLT")) == QLatin1String("T"));
    UgyfelkodLabel->setText(QStringLiteral("Ügyfélkód: ") + QString::number(UgyfelID));
  } else {
    setWindowTitle(QStringLiteral("Új partner rögzítése"));
    // Two separate tests instead of an else: masolas sets MasolandoID to 0 when the source row is
    // gone, and the sheet then falls back to the defaults of a new partner.
    if (MasolandoID != 0)
      masolas(MasolandoID);
    if (MasolandoID == 0)
      ujPartnerAlapadatai();
  }
  // A single hyphen in the tax number marks a private person, so the check box is derived from the
  // text. setChecked does not emit clicked, so the two tax fields are enabled or disabled here as
  // well.
  CBMaganszemely->setChecked(DBEditADOSZAM->text().trimmed() == QLatin1String("-"));
  for (QLineEdit* e : {DBEditADOSZAM, DBEditEUADOSZAM})
    e->setEnabled(!CBMaganszemely->isChecked());
  FejFelirat->setText(windowTitle());
  if (HivoForm == QLatin1String("EmailKuldesKotegeltForm"))
    Mezo(QStringLiteral("EMAIL"))->setFocus();
  else if (UgyfelID == 0)
    DBEditADOSZAM->setFocus();
  else
    DBEditSZLANEV->setFocus();
  // The starting point for MentesJog, taken after the fields have their final loaded values. A
  // missing category counts as the first one, here and there alike.
  d->arkategoria = std::max(0, ArkategCombo->currentIndex());
  d->kedvezmeny = EditKedvezmeny->value();
  // Must stay last, since the assignments above have set the flag through the change signals.
  Valtozott = false;
}

// Fills the sheet from another partner's row but leaves UgyfelID at 0, so saving creates a new
// row. The source's build number is not taken over.
void TPartnerszerkForm::masolas(int forrasId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ugyfel where id=?"), {forrasId});
  if (q.Eof()) {
    MasolandoID = 0;
    return;
  }
  for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
    it.value()->setText(q.AsString(it.key()));
  for (int i = 0; i < 3; ++i)
    lookupBeallitas(DBCsoport[i], q.AsInteger(oszlopNev(kMasoltLookupOszlopok[i])));
  lookupBeallitas(DBFizmodkod, q.AsInteger(oszlopNev(kMasoltLookupOszlopok[3])));
  ArkategCombo->setCurrentIndex(q.AsInteger(QStringLiteral("ARKATEGID")) - 1);
  EditKedvezmeny->setValue(q.AsFloat(QStringLiteral("KEDVEZMENY")));
  SetSzamlazasiMod(q.AsString(QStringLiteral("SZAMLAZASIMOD")));
  MemoMegjegyzesSzla->setPlainText(q.AsString(QStringLiteral("MEGJEGYZESSZLA")));
  MemoMegjegyzes->setPlainText(q.AsString(QStringLiteral("MEGJEGYZES")));
}

// Fills in the group, price category and country defaults, then adds what the calling form can
// supply. The country is set before the order data, which may replace it.
void TPartnerszerkForm::ujPartnerAlapadatai() {
  // Finds the first entry flagged as default in TorzsFrissites; -1, meaning no selection, when
  // there is none.
  const auto alapertelmezett = [](QComboBox* c) {
    for (int i = 0; i < c->count(); ++i)
      if (c->itemData(i, Qt::UserRole + 1).toBool())
        return i;
    return -1;
  };
  for (QComboBox* c : DBCsoport)
    c->setCurrentIndex(alapertelmezett(c));
  ArkategCombo->setCurrentIndex(0);
  Mezo(QStringLiteral("SZLAORSZAG"))
      ->setText(BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")));
  // When the user was searching the list by name, the search text becomes the name of the new
  // partner. A search in another column, such as a tax number, is not used.
  if (HivoForm == kNyilvantartas) {
    if (TNyilvantartasKeret* nyilv = nyitottNyilvantartas();
        nyilv && !nyilv->KeresoMezo->text().trimmed().isEmpty() &&
        aktualisOszlop(*nyilv).compare(QLatin1String("SZLANEV"), Qt::CaseInsensitive) == 0) {
      DBEditSZLANEV->setText(NevNagyKezdobetukkel(nyilv->KeresoMezo->text()));
      DBEditSZLANEV->setCursorPosition(int(DBEditSZLANEV->text().size()));
    }
  }
  // The order brings its own payment method and tax number, so the defaults for these two below
  // are skipped.
  if (HivoForm == QLatin1String("MegrendelesRogzitForm")) {
    megrendelesbol();
    return;
  }
  DBFizmodkod->setCurrentIndex(alapertelmezett(DBFizmodkod));
  // Only the hyphen is written here; UgyfelAdatokbetoltese then sees it, ticks the private person
  // box and disables the tax fields.
  if (BeallitasOlvas(QStringLiteral("Alapértelmezett magánszemély"), QStringLiteral("0")) == QLatin1String("1"))
    DBEditADOSZAM->setText(QStringLiteral("-"));
}

void TPartnerszerkForm::megrendelesbol() {
  TMegrendelesUgyfel u;
  // Two conditions end the fill: no provider is registered, or the provider reports that it has no
  // data.
  if (!MegrendelesUgyfelAdatai() || !MegrendelesUgyfelAdatai()(u))
    return;
  const auto ir = [this](const char* oszlop, const QString& ertek) { Mezo(oszlopNev(oszlop))->setText(ertek); };
  ir("SZLANEV", u.SzlaNev);
  // A blank country in the order leaves the default country that was set before the call.
  if (!u.SzlaOrszag.trimmed().isEmpty())
    ir("SZLAORSZAG", u.SzlaOrszag);
  ir("SZLAIRSZ", u.SzlaIrsz);
  ir("SZLAVAROS", u.SzlaVaros);
  ir("SZLACIM", u.SzlaCim);
  ir("ADOSZAM", u.Adoszam);
  ir("EUADOSZAM", u.EuAdoszam);
  ir("POSNEV", u.PosNev);
  ir("POSORSZAG", u.PosOrszag);
  ir("POSIRSZ", u.PosIrsz);
  ir("POSVAROS", u.PosVaros);
  ir("POSCIM", u.PosCim);
  ir("KAPCSOLATTARTO", u.Kapcsolattarto);
  ir("TELEFON", u.Telefon);
  ir("FAX", u.Fax);
  ir("EMAIL", u.Email);
  lookupBeallitas(DBFizmodkod, u.FizmodKod);
}

// Starts a new partner from the tax number of a downloaded invoice and runs the taxpayer look-up
// at once. It works after the load has finished, so the sheet counts as changed from the start.
void TPartnerszerkForm::bejovoSzamlabol() {
  const QString adoszam = LetoltottBejovoSzamlaAdoszama() ? LetoltottBejovoSzamlaAdoszama()() : QString();
  if (adoszam.isEmpty())
    return;
  // The defaults may have marked the partner as a private person, which disables the tax fields.
  // That has to be undone before a company's number is written.
  CBMaganszemely->setChecked(false);
  for (QLineEdit* e : {DBEditADOSZAM, DBEditEUADOSZAM})
    e->setEnabled(true);
  DBEditADOSZAM->setText(adoszam);
  // The forced call skips the comparison with the number seen on entry, since no focus change has
  // taken place here.
  adoszamKilepes(true);
  DBEditSZLANEV->setFocus();
  DBEditSZLANEV->setCursorPosition(int(DBEditSZLANEV->text().size()));
}

// Closes the sheet when its partner no longer exists. It calls the base reject directly, so the
// question in the overridden one cannot keep the window open.
void TPartnerszerkForm::azonnaliBezaras() {
  Valtozott = false;
  d->kerdesNelkul = true;
  QDialog::reject();
}

void TPartnerszerkForm::figyelmeztetes(const QString& uzenet, QWidget* mezo) {
  FigyelmeztetoUzenet(uzenet);
  // The focus is moved after the message is closed, so the cursor lands in the faulty field. A
  // disabled field could not take it.
  if (mezo && mezo->isEnabled())
    mezo->setFocus();
}

// Turns line breaks into blanks and trims the ends, so a name made of blanks only becomes empty
// and fails the check that follows. Unchanged fields are not written, because setText would move
// their cursor.
void TPartnerszerkForm::normalizalas() {
  for (const TSzovegOszlop& o : kSzovegOszlopok) {
    QLineEdit* e = Mezo(oszlopNev(o.oszlop));
    const QString ertek = SortoresekSzokozre(e->text()).trimmed();
    if (ertek != e->text())
      e->setText(ertek);
  }
}

// Checks in sequence and stops at the first failure, with the cursor put on the field concerned.
// Some findings are only questions the user may answer with yes, such as a tax number already in
// use.
bool TPartnerszerkForm::Ellenorzesok() {
  // F10 can start a save while the cursor is still in a field. Moving the focus away runs the
  // leaving handler first, so its automatic fills are in place before the checks.
  RendbenBtn->setFocus();
  normalizalas();
  const auto folytatas = [](const QString& uzenet) {
    return IgenNemKerdes(uzenet, QStringLiteral("Figyelem"));
  };
  bool rendben = true;
  const QString adoszam = DBEditADOSZAM->text();
  const QString euAdoszam = DBEditEUADOSZAM->text();
  if (DBEditSZLANEV->text().isEmpty()) {
    figyelmeztetes(QStringLiteral("Kérem, adja meg a partner nevét!"), DBEditSZLANEV);
    rendben = false;
  } else if (!CBMaganszemely->isChecked()) {
    if (adoszam == QLatin1String("-")) {
      figyelmeztetes(QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám mezőt!\n"
                                    "Magánszemély esetén jelölje be a név mellett, hogy a partner magánszemély!"),
                     DBEditADOSZAM);
      rendben = false;
    } else if (UgyfelID == 0 && adoszam.isEmpty() && euAdoszam.isEmpty() &&
               !folytatas(QStringLiteral("Biztos benne, hogy gazdasági tevékenységet nem folytató (adószámmal nem "
                                         "rendelkező) szervezetet kíván rögzíteni?\n(Magánszemély esetén jelölje be "
                                         "a név mellett, hogy a partner magánszemély!)"))) {
      DBEditADOSZAM->setFocus();
      rendben = false;
    } else {
      Lekerdezes q(MainConnection);
      // Result 1 stands for a match on the tax number and 2 for a match on the EU number; with
      // other results the check passes. The partner's own ID is handed over with the numbers.
      // Private persons skip this branch, as they all share the hyphen.
      const int duplikacio = AdoszamDuplikacioEllenorzes(q, adoszam, euAdoszam, UgyfelID);
      if ((duplikacio == 1 &&
           !folytatas(QStringLiteral("Már létezik ilyen adószámmal (") + adoszam +
                      QStringLiteral(") felrögzített partner!\nBiztosan folytatja?"))) ||
          (duplikacio == 2 &&
           !folytatas(QStringLiteral("Már létezik ilyen EU adószámmal (") + euAdoszam +
                      QStringLiteral(") felrögzített partner!\nBiztosan folytatja?")))) {
        (duplikacio == 1 ? DBEditADOSZAM : DBEditEUADOSZAM)->setFocus();
        rendben = false;
      }
    }
  }
  if (rendben && EditKedvezmeny->value() > 100) {
    figyelmeztetes(QStringLiteral("100%-nál nagyobb kedvezmény nem adható a partner részére!"), EditKedvezmeny);
    rendben = false;
  }
  if (rendben && ComboSzamlazasiMod->currentIndex() == 2 &&
      BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty()) {
    figyelmeztetes(QStringLiteral("Ez a számlázási mód csak NAV összekötettést követően választható!"),
                   ComboSzamlazasiMod);
    rendben = false;
  }
  if (rendben && ComboSzamlazasiMod->currentIndex() == 3 &&
      BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("0")) {
    figyelmeztetes(QStringLiteral("Ez a számlázási mód csak az EDI kapcsolat beállítását követően választható! "
                                  "(lásd: Beállítások \\ Számlázási beállítások menüpont)"),
                   ComboSzamlazasiMod);
    rendben = false;
  }
  if (rendben && SorokSzama(MemoMegjegyzesSzla->toPlainText()) > 10) {
    figyelmeztetes(QStringLiteral("10 sornál hosszabb egyéni megjegyzés nem adható meg!"), MemoMegjegyzesSzla);
    rendben = false;
  }
  // Runs even after a failed check. Reading the lists again empties a combo whose entry has
  // disappeared since loading, so iras does not store an ID that is no longer offered.
  TorzsFrissites(false);
  if (ArkategCombo->currentIndex() < 0)
    ArkategCombo->setCurrentIndex(0);
  if (!rendben)
    return false;
  const QString azonosito = Mezo(QStringLiteral("AZONOSITO"))->text().trimmed();
  // An empty identifier is exempt, so several partners can go without one. The partner's own row
  // is left out by its ID; for a new partner that ID is 0, which excludes nothing.
  if (!azonosito.isEmpty()) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select 1 from ugyfel where id<>? and azonosito=? limit 1"), {UgyfelID, azonosito});
    if (!q.Eof()) {
      figyelmeztetes(QStringLiteral("Ilyen egyedi azonosító már szerepel a nyilvántartásban!"),
                     Mezo(QStringLiteral("AZONOSITO")));
      return false;
    }
  }
  return true;
}

// Lists the rights the current save needs: one for creating or modifying, plus one more for a
// changed price category or discount. Moving an existing partner from the second category to the
// third, for example, yields PARTNER_MODOSIT and ARMODOSITAS.
TIrasJog TPartnerszerkForm::MentesJog() const {
  QStringList kodok{UgyfelID != 0 ? QStringLiteral("PARTNER_MODOSIT") : QStringLiteral("PARTNER_UJ")};
  if (std::max(0, ArkategCombo->currentIndex()) != d->arkategoria)
    kodok << QStringLiteral("ARMODOSITAS");
  if (EditKedvezmeny->value() != d->kedvezmeny)
    kodok << QStringLiteral("KEDVEZMENYMODOSITAS");
  return {kodok};
}

bool TPartnerszerkForm::Adatmentes() {
  // The rights come first, so a user who may not save is not led through the questions of
  // Ellenorzesok.
  if (!MentesJogos() || !Ellenorzesok())
    return false;
  return iras();
}

// Collects the fields into a column map and writes it as one unit. It relies on Adatmentes having
// run the checks, and returns false with a message when nothing was saved, leaving the sheet open
// and still marked as changed.
bool TPartnerszerkForm::iras() {
  QVariantMap oszlopok;
  for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
    oszlopok.insert(it.key(), it.value()->text());
  for (int i = 0; i < 3; ++i)
    oszlopok.insert(QStringLiteral("CSOPORT") + QString::number(i + 1), lookupErtek(DBCsoport[i]));
  oszlopok.insert(QStringLiteral("FIZMODKOD"), lookupErtek(DBFizmodkod));
  oszlopok.insert(QStringLiteral("ARKATEGID"), ArkategCombo->currentIndex() + 1);
  oszlopok.insert(QStringLiteral("KEDVEZMENY"), EditKedvezmeny->value());
  const int mod = ComboSzamlazasiMod->currentIndex();
  // Index 0 is stored as null rather than as an empty text. Otherwise the letter is cut from
  // kSzamlazasiModok: index 3 takes position 2, which is D.
  oszlopok.insert(QStringLiteral("SZAMLAZASIMOD"), mod > 0 ? QVariant(kSzamlazasiModok.mid(mod - 1, 1)) : QVariant());
  oszlopok.insert(QStringLiteral("MEGJEGYZESSZLA"), MemoMegjegyzesSzla->toPlainText());
  oszlopok.insert(QStringLiteral("MEGJEGYZES"), MemoMegjegyzes->toPlainText());
  // SorIras works with a local copy, so UgyfelID keeps its 0 for a new partner and the result is
  // passed on through MentettID.
  int id = UgyfelID;
  BuildnoIrasEredmeny eredmeny = BuildnoIrasEredmeny::Mentve;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    eredmeny = SorIras(q, QStringLiteral("ugyfel"), oszlopok, id, d->buildno);
  });
  // Two kinds of failure are told apart: the unit of work itself did not succeed, or it ran but
  // the row was not written because of the outcome of the build number check.
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
  if (eredmeny != BuildnoIrasEredmeny::Mentve) {
    FigyelmeztetoUzenet(BuildnoIrasUzenet(eredmeny, QStringLiteral("Az ügyfél adatait")));
    return false;
  }
  // Keeps the held number in step with the updated row, so the open sheet could be saved again
  // without reloading.
  if (UgyfelID != 0)
    ++d->buildno;
  MentettID = id;
  Valtozott = false;
  return true;
}

void TPartnerszerkForm::RendbenActionExecute() {
  if (Adatmentes()) {
    d->kerdesNelkul = true;
    accept();
  }
}

// Tells whether the caller may leave the current partner. Answering no gives up the changes and
// returns true; false comes only from a save that was wanted but did not succeed.
bool TPartnerszerkForm::ValtozasEllenor() {
  if (!Valtozott)
    return true;
  if (!IgenNemKerdes(QStringLiteral("Szeretné elmenteni a partner adait érintő változásokat?"),
                     QStringLiteral("Figyelem, az adatok megváltoztak!")))
    return true;
  return Adatmentes();
}

// Moves the current row of the open list and loads the partner found there. The reload is also
// what discards changes the user chose not to save.
void TPartnerszerkForm::Leptetes(int irany) {
  if (!ValtozasEllenor())
    return;
  if (TNyilvantartasKeret* nyilv = nyitottNyilvantartas()) {
    const QModelIndex aktualis = nyilv->wwDBGrid1->currentIndex();
    // Past the first or last row, or with no current row, the sibling is invalid and the list
    // stays where it is; the same partner is then loaded again.
    const QModelIndex uj = aktualis.siblingAtRow(aktualis.row() + irany);
    if (uj.isValid())
      nyilv->wwDBGrid1->setCurrentIndex(uj);
    if (nyilv->AktualisID() > 0)
      UgyfelID = nyilv->AktualisID();
  }
  UgyfelAdatokbetoltese();
}

void TPartnerszerkForm::reject() {
  // A new sheet asks as soon as a name has been entered, and defaults alone do not count. An
  // existing partner asks only after a change.
  const bool kerdes = !d->kerdesNelkul && ((UgyfelID == 0 && !DBEditSZLANEV->text().trimmed().isEmpty()) ||
                                           (UgyfelID != 0 && Valtozott));
  if (kerdes && !IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem menti el az adatokat?"), QStringLiteral("Kérdés")))
    return;
  QDialog::reject();
}

// ---- Look-ups and automatic fills while typing ----

void TPartnerszerkForm::MezoBelepes(QWidget* mezo) {
  // Records the value to compare with on leaving. The tax number is kept as typed and the postal
  // code trimmed, matching the way adoszamKilepes and irszKilepes compare them.
  if (mezo == DBEditADOSZAM)
    d->belepoAdoszam = DBEditADOSZAM->text();
  else if (mezo == Mezo(QStringLiteral("SZLAIRSZ")) || mezo == Mezo(QStringLiteral("POSIRSZ")))
    d->belepoIrsz = static_cast<QLineEdit*>(mezo)->text().trimmed();
}

// Picks the automatic fill that belongs to the field just left. The name and street are offered to
// the postal address for new partners only, so an address left blank on purpose in an existing row
// is not filled by them.
void TPartnerszerkForm::MezoKilepes(QWidget* mezo, QWidget* uj) {
  const bool uj_partner = UgyfelID == 0;
  if (mezo == DBEditADOSZAM)
    adoszamKilepes(false);
  else if (mezo == Mezo(QStringLiteral("SZLAIRSZ")))
    irszKilepes(QStringLiteral("SZLAIRSZ"), QStringLiteral("SZLAVAROS"), QStringLiteral("SZLAORSZAG"), true);
  else if (mezo == Mezo(QStringLiteral("SZLAVAROS")))
    varosKilepes(QStringLiteral("SZLAIRSZ"), QStringLiteral("SZLAVAROS"), true);
  else if (mezo == Mezo(QStringLiteral("POSIRSZ")))
    irszKilepes(QStringLiteral("POSIRSZ"), QStringLiteral("POSVAROS"), QStringLiteral("POSORSZAG"), false);
  else if (mezo == Mezo(QStringLiteral("POSVAROS")))
    varosKilepes(QStringLiteral("POSIRSZ"), QStringLiteral("POSVAROS"), false);
  else if (uj_partner && mezo == DBEditSZLANEV)
    ures(QStringLiteral("POSNEV"), QStringLiteral("SZLANEV"));
  else if (uj_partner && mezo == Mezo(QStringLiteral("SZLACIM")))
    ures(QStringLiteral("POSCIM"), QStringLiteral("SZLACIM"));
  // The country is copied when the focus leaves the billing box as a whole, not when it moves
  // inside. A null uj, as when another application takes the focus, also counts as leaving. There
  // is no new partner condition here.
  if (SzamlazasiCimBox->isAncestorOf(mezo) && !(uj && SzamlazasiCimBox->isAncestorOf(uj)))
    ures(QStringLiteral("POSORSZAG"), QStringLiteral("SZLAORSZAG"));
}

// A blank target column takes the source column.
void TPartnerszerkForm::ures(const QString& cel, const QString& forras) {
  if (Mezo(cel)->text().isEmpty())
    Mezo(cel)->setText(Mezo(forras)->text());
}

// Completes the name and billing address from the tax number. Unless forced, it does nothing when
// the number is the same as on entry, ignoring case, so merely tabbing through the field starts no
// look-up.
void TPartnerszerkForm::adoszamKilepes(bool kenyszeritett) {
  const QString adoszam = DBEditADOSZAM->text();
  if (!kenyszeritett && adoszam.compare(d->belepoAdoszam, Qt::CaseInsensitive) == 0)
    return;
  d->belepoAdoszam = adoszam;
  // Typing a hyphen is a shortcut for ticking the private person box. setChecked does not emit
  // clicked, hence the direct call of MaganszemelyValtas.
  if (adoszam == QLatin1String("-") && !CBMaganszemely->isChecked()) {
    CBMaganszemely->setChecked(true);
    MaganszemelyValtas();
    DBEditSZLANEV->setFocus();
    return;
  }
  // The structure carries data both ways: it goes in with the current fields and, on result "1",
  // comes back with the values to show. The initialisers follow the order of its members.
  TAdoszambolCimAdatok a{adoszam,
                         DBEditSZLANEV->text(),
                         Mezo(QStringLiteral("SZLAORSZAG"))->text(),
                         Mezo(QStringLiteral("SZLAIRSZ"))->text(),
                         Mezo(QStringLiteral("SZLAVAROS"))->text(),
                         Mezo(QStringLiteral("SZLACIM"))->text()};
  const QString eredmeny = PartnerAdozoLekerdezes(a, kenyszeritett);
  if (eredmeny == QLatin1String("1")) {
    DBEditADOSZAM->setText(a.Adoszam);
    // The returned number may be written differently from the typed one. Storing it keeps the next
    // leave from starting the same look-up again.
    d->belepoAdoszam = a.Adoszam;
    DBEditSZLANEV->setText(a.Nev);
    Mezo(QStringLiteral("SZLAORSZAG"))->setText(a.Orszag);
    Mezo(QStringLiteral("SZLAIRSZ"))->setText(a.Irsz);
    Mezo(QStringLiteral("SZLAVAROS"))->setText(a.Varos);
    Mezo(QStringLiteral("SZLACIM"))->setText(a.Cim);
    // The postal address is filled only if these four are all blank, so a separate delivery
    // address is not lost. The country is not tested, yet postazasiKitoltes overwrites it too.
    static const char* const kPostazasi[] = {"POSNEV", "POSIRSZ", "POSVAROS", "POSCIM"};
    if (std::all_of(std::begin(kPostazasi), std::end(kPostazasi),
                    [this](const char* o) { return Mezo(oszlopNev(o))->text().isEmpty(); }))
      postazasiKitoltes();
  }
  // A non-empty result, successful or not, sends the cursor to the name. An empty one leaves the
  // focus where the user put it.
  if (!eredmeny.isEmpty())
    DBEditSZLANEV->setFocus();
}

// Ticking the box writes the hyphen and clears the EU number. Unticking only enables the fields
// again and leaves the hyphen, which Ellenorzesok then refuses for a company until it is replaced
// or deleted.
void TPartnerszerkForm::MaganszemelyValtas() {
  Valtozott = true;
  const bool magan = CBMaganszemely->isChecked();
  if (magan) {
    DBEditADOSZAM->setText(QStringLiteral("-"));
    d->belepoAdoszam = DBEditADOSZAM->text();
    DBEditEUADOSZAM->clear();
  }
  for (QLineEdit* e : {DBEditADOSZAM, DBEditEUADOSZAM})
    e->setEnabled(!magan);
}

void TPartnerszerkForm::irszKilepes(const QString& irszMezo, const QString& varosMezo, const QString& orszagMezo,
                                    bool masolas) {
  const QString irsz = Mezo(irszMezo)->text().trimmed();
  // The town is looked up only when the code has changed since entry and the country counts as
  // Hungary, so a town corrected by hand survives tabbing through the code. A code without a match
  // leaves the town as it is.
  if (!irsz.isEmpty() && irsz != d->belepoIrsz && MagyarorszagE(Mezo(orszagMezo)->text())) {
    const QString varos = IranyitoszamVarosa(irsz);
    if (!varos.isEmpty())
      KitoltottSzoveg(Mezo(varosMezo), varos);
  }
  d->belepoIrsz = irsz;
  // The billing call passes true so that a new partner's blank postal fields follow; leaving the
  // postal code field itself has nothing to copy.
  if (masolas && UgyfelID == 0) {
    ures(QStringLiteral("POSIRSZ"), QStringLiteral("SZLAIRSZ"));
    ures(QStringLiteral("POSVAROS"), QStringLiteral("SZLAVAROS"));
  }
}

void TPartnerszerkForm::varosKilepes(const QString& irszMezo, const QString& varosMezo, bool masolas) {
  // The reverse of irszKilepes: a town entered without a postal code looks up the code. An
  // existing code is never replaced, since a town may have several.
  if (!Mezo(varosMezo)->text().trimmed().isEmpty() && Mezo(irszMezo)->text().trimmed().isEmpty())
    Mezo(irszMezo)->setText(VarosIranyitoszama(Mezo(varosMezo)->text().trimmed()));
  if (masolas && UgyfelID == 0) {
    ures(QStringLiteral("POSIRSZ"), QStringLiteral("SZLAIRSZ"));
    ures(QStringLiteral("POSVAROS"), QStringLiteral("SZLAVAROS"));
  }
}

// Unlike ures, this overwrites postal fields that already hold text. The five endings are joined
// to both prefixes, so NEV copies SZLANEV into POSNEV.
void TPartnerszerkForm::postazasiKitoltes() {
  for (const char* resz : {"NEV", "ORSZAG", "IRSZ", "VAROS", "CIM"})
    Mezo(QStringLiteral("POS") + oszlopNev(resz))->setText(Mezo(QStringLiteral("SZLA") + oszlopNev(resz))->text());
}

void TPartnerszerkForm::Cimatvetel() {
  postazasiKitoltes();
  Mezo(QStringLiteral("POSNEV"))->setFocus();
}

void TPartnerszerkForm::WebMegnyitas() {
  const QUrl cim = webCim(Mezo(QStringLiteral("WEB"))->text());
  // Empty text, or an address that is neither http nor https, does nothing when the button is
  // pressed.
  if (cim.isValid())
    WebOldalMegnyitas(cim);
}

void TPartnerszerkForm::EmailKuldes() {
  // FormShow disables the button when no e-mail window is registered; the test here covers the
  // same case for direct calls.
  const auto& gyar = FoablakAblakok().EmailKuldesForm;
  if (!gyar)
    return;
  TEmailKuldesAdatok adatok;
  adatok.Cimzett = Mezo(QStringLiteral("EMAIL"))->text();
  adatok.Kapcsolattarto = Mezo(QStringLiteral("KAPCSOLATTARTO"))->text();
  adatok.PartnerNev = DBEditSZLANEV->text();
  adatok.Cel = QStringLiteral("Általános e-mail küldés");
  const std::unique_ptr<QDialog> ablak = gyar(adatok);
  ModalMutat(ablak.get());
}

// The prices belong to a partner ID, so a new partner has to be saved before their window can
// open. Declining the question or failing the save ends the action with the sheet still open.
void TPartnerszerkForm::EgyediArak() {
  const bool uj = UgyfelID == 0;
  if (uj && (!IgenNemKerdes(QStringLiteral("Az egyedi árak megadása előtt az ügyféladatok mentése szükséges!\n"
                                           "Szeretné elmenteni a megadott adatokat?"),
                            QStringLiteral("Kérdés")) ||
             !Adatmentes()))
    return;
  // For a partner saved just now the ID is in MentettID, because iras leaves UgyfelID at 0.
  PartnerEgyediArakMegnyitasa(uj ? MentettID : UgyfelID, objectName(), DBEditSZLANEV->text(),
                              ArkategCombo->currentText(), EditKedvezmeny->value());
  // The sheet has to close here: with UgyfelID still 0, another save from it would create a second
  // partner.
  if (uj) {
    d->kerdesNelkul = true;
    accept();
  }
}

// Registers the factory through which the main window opens the sheet. The three properties are
// set before the window is shown, which is when FormShow reads them.
void PartnerszerkTelepitese() {
  FoablakAblakok().PartnerszerkForm = [](const TAdatlapAdatok& adatok) -> std::unique_ptr<TAdatlapForm> {
    auto ablak = std::make_unique<TPartnerszerkForm>();
    ablak->HivoForm = adatok.HivoForm;
    ablak->UgyfelID = adatok.SzerkesztendoID;
    ablak->MasolandoID = adatok.MasolandoID;
    return ablak;
  };
}
