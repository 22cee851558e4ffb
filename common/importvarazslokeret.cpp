/*
 * Drives a dialog that reads worksheet rows into a working table, shows them and writes them to
 * the database. Tovabb acts on the current page number: the first page checks the file, the second
 * the column letters, then TablazatBeolvasasa has SorBeolvasas turn each row into a record, and
 * ImportalasVeglegesitese runs Iras. The log on the third page steers the flow: while it is empty
 * the wizard goes on by itself, otherwise it waits for the user. The field rows added with MezoSor
 * are shared by the saved settings, the checks and the cell readers. Wizards without a preview
 * write directly after the check run.
 */
#include "common/importvarazslokeret.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "common/importcella.h"
#include "common/importvarazslokeret_p.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/sugobillentyu.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/felulet.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kUres = QStringLiteral("A táblázat egyetlen beemelhető sort sem tartalmaz!");
// Rows times columns gives the bound values of one insert, and PostgreSQL takes at most 65535 in a
// prepared statement: 200 rows leave room for 327 columns.
constexpr int kCsomag = 200;  // working rows of one insert

// Indexed by the page number of PageControl1. LapCim tests against 4, so that limit has to follow
// when a title is added; pages beyond it get an empty title.
const char* const kLapCimek[] = {"1. lépés: Táblázat megadása", "2. lépés: Beállítások megadása",
                                 "3. lépés: Táblázat adatainak ellenőrzése",
                                 "4. lépés: Beemelni kívánt adatok megtekintése (előnézet)"};

QLabel* felirat(QWidget* szulo, const QString& szoveg, bool vastag = false) {
  auto* l = new QLabel(szoveg, szulo);
  l->setWordWrap(true);
  if (vastag) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// The row field: up to five digits, nothing pasted; below 1 becomes 1.
QLineEdit* sorMezo(QWidget* szulo, const QString& nev) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(5);
  // The pattern accepts an empty text on purpose of the signal below: QLineEdit emits
  // editingFinished for acceptable input, so an emptied field still reaches the handler and
  // becomes 1.
  m->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), m));
  m->setContextMenuPolicy(Qt::NoContextMenu);
  m->setMaximumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("99999999")));
  QObject::connect(m, &QLineEdit::editingFinished, m, [m] {
    if (m->text().toInt() < 1)
      m->setText(QStringLiteral("1"));
  });
  return m;
}

// Repeats the lower limit of 1, because a text put in with setText, such as a stored value, does
// not pass through editingFinished: "0" or an empty text reads as 1.
int sorErtek(const QLineEdit* m) { return qMax(1, m->text().toInt()); }

}  // namespace

QVariant TImportElonezetModell::data(const QModelIndex& index, int role) const {
  // An invalid AktualisSorSzin switches the row painting off altogether; elonezetCsatolas sets it
  // so when the user's colour is white.
  const bool aktualis = AktualisSorSzin.isValid() && index.row() == AktualisSor;
  if (role == Qt::BackgroundRole && aktualis)
    return AktualisSorSzin;
  if (role == Qt::ForegroundRole && aktualis)
    return QColor(Qt::black);
  // A column's Formazas gets the raw value of the query and changes what is displayed and how it
  // is aligned. Other roles, such as the edit role, still return the raw value.
  const QVariant v = QSqlQueryModel::data(index, role);
  if (role == Qt::DisplayRole && index.column() < Formazasok.size() && Formazasok[index.column()])
    return Formazasok[index.column()](v);
  if (role == Qt::TextAlignmentRole && index.column() < Formazasok.size() && Formazasok[index.column()])
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return v;
}

// Builds the widgets and nothing more. Stored settings, titles and Elokeszites wait for the first
// showEvent, by which time the rows added with MezoSor have to exist.
TImportVarazsloKeret::TImportVarazsloKeret(const TImportVarazsloLeiras& leiras, QWidget* parent)
    : QDialog(parent), d(std::make_unique<Private>()) {
  d->leiras = leiras;
  elrendezes(leiras);
}

TImportVarazsloKeret::~TImportVarazsloKeret() = default;

QStringList TImportVarazsloKeret::OszlopAdatok() {
  // The blank entry at index 0 stands for no column, which is why Megfeleltetve asks for an index
  // above 0. A to IV follow as 1 to 256, the range ImportOszlopIndex accepts; the loop stops at
  // IW, the letters after IV.
  QStringList l{QStringLiteral(" ")};
  for (QString betu = QStringLiteral("A"); betu != QLatin1String("IW"); betu = ExcelOszlopKovetkezo(betu))
    l << betu;
  return l;
}

void TImportVarazsloKeret::elrendezes(const TImportVarazsloLeiras& leiras) {
  auto* fo = new QVBoxLayout(this);
  LepesFelirat = FejFeliratKeszites(this, fo);
  // The order in which pages are added here fixes the numbers 0 to 3 that Lap, Tovabb and Vissza
  // work with. Pages from LapHozzaadas are numbered after them.
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  fo->addWidget(PageControl1, 1);

  auto* elso = new QWidget(PageControl1);
  auto* e = new QVBoxLayout(elso);
  e->addWidget(FigyelmeztetoKeret(elso, QStringLiteral("FigyelmeztetesShape1"), QStringLiteral("FIGYELMEZTETÉS!"),
                                  QStringLiteral("Az adatok beemelése előtt mindenképpen javasolt a program "
                                                 "adatbázisáról biztonsági mentést készíteni, így később "
                                                 "visszaállíthatja az eredeti állapotot!"),
                                  520));
  FajlFelirat = felirat(elso, QStringLiteral("A Tallózás gombra kattintva adja meg, mely Excel fájl-t szeretné "
                                            "importálni?"));
  e->addWidget(FajlFelirat);
  FajlNev = new QLineEdit(elso);
  FajlNev->setObjectName(QStringLiteral("FajlNev"));
  FajlNev->setReadOnly(true);
  TallozBtn = KepesGomb(elso, QStringLiteral("TallozBtn"), QStringLiteral("T&allózás"), QStringLiteral("SMKereses"));
  TallozBtn->setAutoDefault(false);
  auto* fajl = new QHBoxLayout;
  fajl->addWidget(FajlNev, 1);
  fajl->addWidget(TallozBtn);
  e->addLayout(fajl);
  EditInduloSor = sorMezo(elso, QStringLiteral("EditInduloSor"));
  EditZaroSor = sorMezo(elso, QStringLiteral("EditZaroSor"));
  auto* sorok = new QGridLayout;
  InduloSorFelirat = felirat(elso, QStringLiteral("A táblázat hányadik sorától induljon a beolvasás?"));
  FejlecMegjegyzes = felirat(elso, QStringLiteral("(Amennyiben a táblázat első sora fejlécet tartalmaz, úgy adja meg, "
                                                  "hogy legalább a 2. sortól induljon a beolvasás!)"));
  ZaroSorFelirat = felirat(elso, QStringLiteral("A táblázat hányadik soráig tartson a beolvasás?"));
  sorok->addWidget(InduloSorFelirat, 0, 0);
  sorok->addWidget(EditInduloSor, 0, 1);
  sorok->addWidget(FejlecMegjegyzes, 1, 0, 1, 2);
  sorok->addWidget(ZaroSorFelirat, 2, 0);
  sorok->addWidget(EditZaroSor, 2, 1);
  sorok->setColumnStretch(0, 1);
  e->addLayout(sorok);
  AzonositasPanel = new QWidget(elso);
  AzonositasPanel->setObjectName(QStringLiteral("AzonositasPanel"));
  d->azonositas = new QFormLayout(AzonositasPanel);
  d->azonositas->setContentsMargins(0, 0, 0, 0);
  OszlopAzo = new TOszlopValaszto(AzonositasPanel);
  OszlopAzo->setObjectName(QStringLiteral("OszlopAzo"));
  OszlopAzo->addItems(OszlopAdatok());
  OszlopAzo->setMaxVisibleItems(15);
  OszlopAzo->setMinimumContentsLength(14);
  e->addWidget(AzonositasPanel);
  e->addStretch();
  PageControl1->addWidget(elso);

  d->masodikLap = new QWidget(PageControl1);
  auto* m = new QVBoxLayout(d->masodikLap);
  m->addWidget(felirat(d->masodikLap,
                       QStringLiteral("Adja meg, hogy a táblázatban melyik oszlopok felelnek meg az alábbi mezőknek:"),
                       true));
  auto* gorgeto = new QScrollArea(d->masodikLap);
  gorgeto->setWidgetResizable(true);
  gorgeto->setFrameShape(QFrame::NoFrame);
  auto* mezoLap = new QWidget(gorgeto);
  auto* mezoOszlop = new QVBoxLayout(mezoLap);
  d->mezok = new QGridLayout;
  // Attaching the grid to mezoLap's layout makes its parentWidget() the scrolled widget, which
  // MezoSor and MezoCsoport use as the parent of the widgets they add.
  mezoOszlop->addLayout(d->mezok);
  mezoOszlop->addStretch();
  d->mezok->setColumnStretch(2, 1);
  d->mezok->setVerticalSpacing(3);
  gorgeto->setWidget(mezoLap);
  m->addWidget(gorgeto, 1);
  MezoMegjegyzes = felirat(d->masodikLap, QString());
  MezoMegjegyzes->setObjectName(QStringLiteral("MezoMegjegyzes"));
  m->addWidget(MezoMegjegyzes);
  PageControl1->addWidget(d->masodikLap);

  auto* harmadik = new QWidget(PageControl1);
  auto* h = new QVBoxLayout(harmadik);
  h->addWidget(FigyelmeztetoKeret(harmadik, QStringLiteral("FigyelmeztetesShape3"), QStringLiteral("FIGYELMEZTETÉS!"),
                                  QStringLiteral("Amennyiben a program bármilyen hibát észlel, úgy a beolvasási "
                                                 "folyamat végét követően módosítsa az Excel állományt a kiírt "
                                                 "üzeneteknek megfelelően, majd ismételje meg ezt a funkciót!"),
                                  520));
  FolyamatFelirat = felirat(harmadik, QStringLiteral("Beolvasás folyamatban... (0/0)"));
  FolyamatFelirat->setObjectName(QStringLiteral("FolyamatFelirat"));
  h->addWidget(FolyamatFelirat);
  h->addWidget(felirat(harmadik, QStringLiteral("Hibák, figyelmeztetések:")));
  EllenorNaplo = new QPlainTextEdit(harmadik);
  EllenorNaplo->setObjectName(QStringLiteral("EllenorNaplo"));
  EllenorNaplo->setReadOnly(true);
  EllenorNaplo->setLineWrapMode(QPlainTextEdit::NoWrap);
  h->addWidget(EllenorNaplo, 1);
  PageControl1->addWidget(harmadik);

  auto* negyedik = new QWidget(PageControl1);
  auto* n = new QVBoxLayout(negyedik);
  ImportFolyamatjelzo = felirat(negyedik, QString(), true);
  ImportFolyamatjelzo->setObjectName(QStringLiteral("ImportFolyamatjelzo"));
  n->addWidget(ImportFolyamatjelzo);
  wwDBGrid1 = new QTableView(negyedik);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  wwDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The selected cell in the system highlight, the rest of its row in the
  // current-row colour.
  wwDBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  wwDBGrid1->verticalHeader()->setDefaultSectionSize(wwDBGrid1->fontMetrics().height() + 6);
  wwDBGrid1->verticalHeader()->hide();
  // Not given to the grid yet: elonezetCsatolas attaches it once a query has supplied the columns.
  // The same object is refilled at each check run.
  d->modell = new TImportElonezetModell(this);
  n->addWidget(wwDBGrid1, 1);
  PageControl1->addWidget(negyedik);

  fo->addWidget(felirat(this, QStringLiteral("A folytatáshoz kattintson a Tovább gombra!")));
  VarazsloGombsor(this, fo, leiras.Sugo, VisszaBtn, TovabbBtn, MegseBtn);
  VisszaBtn->setToolTip(QStringLiteral("[ Alt+V ]"));
  TovabbBtn->setToolTip(QStringLiteral("[ Alt+T ]"));
  MegseBtn->setToolTip(QStringLiteral("[ Esc ]"));
  connect(TallozBtn, &QPushButton::clicked, this, [this] { TallozBtnClick(); });
  connect(TovabbBtn, &QPushButton::clicked, this, [this] { TovabbBtnClick(); });
  connect(VisszaBtn, &QPushButton::clicked, this, [this] { VisszaBtnClick(); });
}

// Creates the bottom row of a wizard and hands back three buttons through the reference
// parameters. Help and cancel are connected here; the caller connects vissza and tovabb, since
// what they do depends on its pages.
void VarazsloGombsor(QDialog* ablak, QBoxLayout* elrendezes, const QString& sugoTema, QPushButton*& vissza,
                     QPushButton*& tovabb, QPushButton*& megse) {
  auto* gombok = new QHBoxLayout;
  auto* sugo = KepesGomb(ablak, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  sugo->setAutoDefault(false);
  QObject::connect(sugo, &QPushButton::clicked, ablak, [sugoTema] { SugoMegnyitas(sugoTema); });
  SugoBillentyu(ablak, sugoTema);
  vissza = KepesGomb(ablak, QStringLiteral("VisszaBtn"), QStringLiteral("&Vissza"), QStringLiteral("ElozoOldal"));
  tovabb = KepesGomb(ablak, QStringLiteral("TovabbBtn"), QStringLiteral("&Tovább"), QStringLiteral("KovetkezoOldal"));
  megse = KepesGomb(ablak, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  // Push buttons in a dialog are auto-default, so Enter would press whichever has the focus. That
  // is switched off here but not for tovabb.
  for (QPushButton* b : {vissza, megse})
    b->setAutoDefault(false);
  gombok->addWidget(sugo);
  gombok->addStretch();
  gombok->addWidget(vissza);
  gombok->addWidget(tovabb);
  gombok->addWidget(megse);
  elrendezes->addLayout(gombok);
  // reject() ends in done(), so a wizard that overrides done can refuse the cancel as well.
  QObject::connect(megse, &QPushButton::clicked, ablak, &QDialog::reject);
}

QFormLayout* TImportVarazsloKeret::AzonositasUrlap() const { return d->azonositas; }

QWidget* TImportVarazsloKeret::MasodikLap() const { return d->masodikLap; }

int TImportVarazsloKeret::LapHozzaadas(QWidget* lap) { return PageControl1->addWidget(lap); }

// Adds one row to the second page: label, column chooser and, in the third column, either the
// widget mellette or a label with megjegyzes; mellette wins when both are given. The name mezo
// must be unique, being the key in mezoSorok and part of the object names and of the stored
// value's name. Renaming it loses the letter the user saved.
QComboBox* TImportVarazsloKeret::MezoSor(const QString& mezo, const QString& felirat_, const QString& megjegyzes,
                                         QWidget* mellette) {
  QWidget* lap = d->mezok->parentWidget();
  TImportMezoSor s;
  s.cimke = new QLabel(felirat_, lap);
  s.cimke->setObjectName(QStringLiteral("Felirat") + mezo);
  s.combo = new TOszlopValaszto(lap);
  s.combo->setObjectName(QStringLiteral("Oszlop") + mezo);
  s.combo->addItems(OszlopAdatok());
  // Filling the list would leave its first entry selected; -1 shows that nothing has been chosen
  // yet.
  s.combo->setCurrentIndex(-1);
  s.combo->setMaxVisibleItems(15);
  s.combo->setMinimumContentsLength(14);  // room for a heading beside the letter
  s.megjegyzes = mellette;
  if (!s.megjegyzes && !megjegyzes.isEmpty()) {
    auto* l = new QLabel(megjegyzes, lap);
    l->setWordWrap(true);
    s.megjegyzes = l;
  }
  // An empty QGridLayout already reports one row, so the first field goes into row 1 and later
  // ones are appended below it.
  const int sor = d->mezok->rowCount();
  d->mezok->addWidget(s.cimke, sor, 0, Qt::AlignRight);
  d->mezok->addWidget(s.combo, sor, 1);
  if (mellette)
    d->mezok->addWidget(mellette, sor, 2, Qt::AlignLeft | Qt::AlignVCenter);
  else if (s.megjegyzes)
    d->mezok->addWidget(s.megjegyzes, sor, 2);
  d->mezoSorok.insert(mezo, s);
  // Keeps the order of the calls for loading and saving; Tovabb puts the focus on the first entry
  // when the second page opens.
  d->mezoSorrend << mezo;
  return s.combo;
}

void TImportVarazsloKeret::MezoCsoport(const QString& cim) {
  auto* l = felirat(d->mezok->parentWidget(), cim, true);
  d->mezok->addWidget(l, d->mezok->rowCount(), 0, 1, 3);
}

QLabel* TImportVarazsloKeret::MezoCimke(const QString& mezo) const { return d->mezoSorok.value(mezo).cimke; }

// Hides or shows the whole row. A hidden field also stops counting: Megfeleltetve reports it as
// not mapped and MasodikLepesMentes leaves its stored letter alone.
void TImportVarazsloKeret::MezoLathato(const QString& mezo, bool lathato) {
  const TImportMezoSor s = d->mezoSorok.value(mezo);
  for (QWidget* w : {static_cast<QWidget*>(s.cimke), static_cast<QWidget*>(s.combo), s.megjegyzes})
    if (w)
      w->setVisible(lathato);
}

TOszlopValaszto* TImportVarazsloKeret::Oszlop(const QString& mezo) const { return d->mezoSorok.value(mezo).combo; }

bool TImportVarazsloKeret::Megfeleltetve(const QString& mezo) const {
  const QComboBox* c = Oszlop(mezo);
  // isHidden() is true for a widget hidden explicitly, whereas isVisible() would also be false
  // while another page is on top, so the answer does not depend on the current page.
  return c && !c->isHidden() && c->isEnabled() && c->currentIndex() > 0;
}

QString TImportVarazsloKeret::ProfilOlvas(const QString& nev, const QString& alap) const {
  return RegistryOlvas(true, d->leiras.Szekcio, nev, alap);
}

void TImportVarazsloKeret::ProfilIr(const QString& nev, const QString& ertek) const {
  RegistryIr(true, d->leiras.Szekcio, nev, ertek);
}

// Redirects the stored settings: column letters go to szekcio, the file name and row limits to
// fajlSzekcio, or to szekcio too when fajlSzekcio is empty. showEvent loads these values once, so
// a call after the first show affects saving but does not reload the fields.
void TImportVarazsloKeret::ProfilSzekcio(const QString& szekcio, const QString& fajlSzekcio) {
  d->leiras.Szekcio = szekcio;
  d->fajlSzekcio = fajlSzekcio;
}

void TImportVarazsloKeret::OszlopMentes(const QString& mezo) {
  // A disabled column is stored without a letter, so the next OszlopBetoltes finds no matching
  // entry and leaves the field unmapped.
  if (QComboBox* c = Oszlop(mezo))
    ProfilIr(QStringLiteral("Oszlop") + mezo, c->isEnabled() ? c->currentText() : QString());
}

void TImportVarazsloKeret::OszlopBetoltes(const QString& mezo) {
  if (QComboBox* c = Oszlop(mezo))
    c->setCurrentIndex(c->findText(ProfilOlvas(QStringLiteral("Oszlop") + mezo, QString())));
}

void TImportVarazsloKeret::MasodikLepesMentes() {
  for (const QString& mezo : d->mezoSorrend)
    if (!Oszlop(mezo)->isHidden())
      OszlopMentes(mezo);
}

void TImportVarazsloKeret::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The dialog can receive further show events; running the set-up again would put the stored
  // values over what the user has entered and jump back to the first page.
  if (d->megnyitva)
    return;
  d->megnyitva = true;
  // The working table goes with a lost connection: the wizard closes then,
  // even in the middle of a step.
  MunkatablasAblak(this, [this] {
    // The flag has to be set before reject(), because done() otherwise refuses to close while the
    // wait cursor is on.
    d->kapcsolatVeszett = true;
    reject();
  });
  AblakSzinezes(this);
  FormPozicioVisszaallitas(this);
  MinimalisMeretBeallitas(this, d->leiras.MinSzelesseg);
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  // With Enter navigation on, Enter is meant to move between the fields, so Next must not be the
  // button it presses.
  TovabbBtn->setDefault(!enter);
  const QString cim = UjMod() ? d->leiras.UjCim : d->leiras.ModositCim;
  setWindowTitle(cim);
  MezoMegjegyzes->setText(UjMod() ? QStringLiteral("(A kötelezően megadandó mező *-al jelölve!) ")
                                  : QStringLiteral("(Kizárólag csak azokat az adatokat adja meg, melyeket frissíteni "
                                                   "kíván!) "));
  AzonositasPanel->setVisible(!UjMod());
  // The first page's values can live in a section of their own, as set by ProfilSzekcio;
  // ElsoLapMentes makes the same choice, and the two have to stay alike or the values are not
  // found again.
  const QString fajlSzekcio = d->fajlSzekcio.isEmpty() ? d->leiras.Szekcio : d->fajlSzekcio;
  FajlNev->setText(RegistryOlvas(true, fajlSzekcio, d->leiras.FajlErtek, QString()));
  EditInduloSor->setText(RegistryOlvas(true, fajlSzekcio, QStringLiteral("Indulosor"), QStringLiteral("2")));
  EditZaroSor->setText(RegistryOlvas(true, fajlSzekcio, QStringLiteral("Zarosor"), QStringLiteral("2")));
  if (!UjMod())
    OszlopAzo->setCurrentIndex(OszlopAzo->findText(ProfilOlvas(QStringLiteral("OszlopAzo"), QStringLiteral("A"))));
  for (const QString& mezo : d->mezoSorrend)
    OszlopBetoltes(mezo);
  // Runs after the stored letters are in place, so it can still change or hide fields, and before
  // the first page is shown.
  Elokeszites();
  // The asterisk marks a mandatory field. masodikLepes demands the name column for new records
  // alone, so the mark comes off when existing ones are updated.
  if (QLabel* nev = MezoCimke(d->leiras.NevMezo); nev && !UjMod())
    nev->setText(nev->text().remove(QLatin1Char('*')));
  Lap(0);
  TallozBtn->setFocus();
}

QString TImportVarazsloKeret::LapCim(int lap) const {
  return lap >= 0 && lap < 4 ? QString::fromUtf8(kLapCimek[lap]) : QString();
}

void TImportVarazsloKeret::Lap(int lap) {
  PageControl1->setCurrentIndex(lap);
  LepesFelirat->setText(LapCim(lap));
  VisszaBtn->setVisible(lap > 0);
  if (lap == 0)
    TallozBtn->raise();
}

// Accept, cancel and closing the window all arrive here. The override cursor serves as the busy
// sign that TovabbBtnClick and VisszaBtnClick test too, so code that ends with accept() must have
// released its wait cursor before.
void TImportVarazsloKeret::done(int r) {
  // Nothing closes the wizard while it works.
  if (QApplication::overrideCursor() && !d->kapcsolatVeszett)
    return;
  FormPozicioMegjegyzes(this);
  // The model's query reads the working table, so it is closed before the table is dropped.
  d->modell->clear();
  if (!d->leiras.MunkaTabla.isEmpty())
    TempTablaTorles(MainConnection, d->leiras.MunkaTabla);
  QDialog::done(r);
}

void TImportVarazsloKeret::TallozBtnClick() {
  const QString fajl =
      Felulet().fajlMegnyitas(this, QStringLiteral("Fájlnév megadása"), FajlKonyvtar(FajlNev->text()), FajlSzuro());
  if (fajl.isEmpty())
    return;
  FajlNev->setText(fajl);
  Tallozva(fajl);
  // A file that cannot be opened gives no message here; its name stays in the field and Next
  // reports it through FajlRendben. The last row is filled in when browsing but not by Next, so a
  // limit the user typed afterwards is kept.
  if (MunkafuzetMegnyitas())
    munkalapAdatai(true);
  focusNextChild();
}

// Needs an open workbook, that is a MunkafuzetMegnyitas that returned true. The sheet's first row
// is shown as headings beside the column letters, whatever it holds and whichever start row is
// set.
void TImportVarazsloKeret::munkalapAdatai(bool zaroSor) {
  QStringList fejlecek;
  for (int i = 0; i < d->munkafuzet->OszlopSzam(); ++i)
    fejlecek << ImportCellaSzoveg(d->munkafuzet->Ertek(0, i));
  OszlopAzo->setFejlecek(fejlecek);
  for (const TImportMezoSor& s : std::as_const(d->mezoSorok))
    s.combo->setFejlecek(fejlecek);
  if (zaroSor && d->munkafuzet->SorSzam() > 0)
    EditZaroSor->setText(QString::number(d->munkafuzet->SorSzam()));
}

QString TImportVarazsloKeret::FajlSzuro() const { return QStringLiteral("Excel fájlok (*.xls *.xlsx)"); }

void TImportVarazsloKeret::TovabbBtnClick() {
  if (!QApplication::overrideCursor())
    Tovabb(PageControl1->currentIndex());
}

void TImportVarazsloKeret::VisszaBtnClick() {
  if (!QApplication::overrideCursor())
    Vissza(PageControl1->currentIndex());
}

void TImportVarazsloKeret::Vissza(int lap) {
  // Undoes the showMaximized of negyedikLepes. The working table is left as it is, since the next
  // check run rebuilds it.
  if (lap == 3)
    showNormal();
  if (lap > 0)
    Lap(lap - 1);
}

// One press of Next on the given page. A step that fails its checks returns without turning the
// page, and the message has been shown by then.
void TImportVarazsloKeret::Tovabb(int lap) {
  switch (lap) {
    case 0:
      if (elsoLepes()) {
        Lap(1);
        if (QComboBox* elso = Oszlop(d->mezoSorrend.value(0)))
          elso->setFocus();
      }
      return;
    case 1:
      if (!masodikLepes())
        return;
      // The page is turned before the reading starts, so the progress line and the log can be seen
      // while it runs.
      Lap(2);
      TablazatBeolvasasa();
      // With nothing in the log the user has nothing to decide, so the import goes on at once.
      // Otherwise the wizard stays on this page and the next press lands in the case below.
      if (EllenorNaplo->toPlainText().isEmpty())
        beemeles();
      return;
    case 2:
      if (!EllenorNaplo->toPlainText().isEmpty() &&
          !IgenNemKerdes(QStringLiteral("A feltárt hibák ellenére biztos benne, hogy folytatja az adatok "
                                        "beemelését?") +
                             (d->leiras.Elonezet ? QString()
                                                 : QStringLiteral("\r(Ez hiányos importálást eredményezhet!)")),
                         QStringLiteral("Kérdés")))
        return;
      beemeles();
      return;
    case 3:
      if (ImportalasVeglegesitese()) {
        accept();
        return;
      }
      wwDBGrid1->setFocus();
      // The write replaced the row count with its progress text, so a failed or declined import
      // puts the count back.
      folyamatjelzoAlaphelyzet();
      return;
    default:
      return;
  }
}

// Tests the cheapest condition first: a name is given, the file exists, and, if munkafuzet is set,
// it opens as a workbook. After true with munkafuzet set, d->munkafuzet is open and munkalapAdatai
// may use it. The local tagadas returns false so that each refusal is a single return.
bool TImportVarazsloKeret::FajlRendben(const QString& uresUzenet, const QString& rosszUzenet, bool munkafuzet) {
  const auto tagadas = [this](const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
    TallozBtn->setFocus();
    return false;
  };
  const QString fajl = FajlNev->text();
  if (fajl.trimmed().isEmpty())
    return tagadas(uresUzenet);
  if (!QFileInfo(fajl).isFile())
    return tagadas(QStringLiteral("A megadott fájl nem található!"));
  if (munkafuzet && !MunkafuzetMegnyitas())
    return tagadas(rosszUzenet);
  return true;
}

void TImportVarazsloKeret::ElsoLapMentes() {
  const QString fajlSzekcio = d->fajlSzekcio.isEmpty() ? d->leiras.Szekcio : d->fajlSzekcio;
  RegistryIr(true, fajlSzekcio, d->leiras.FajlErtek, FajlNev->text());
  RegistryIr(true, fajlSzekcio, QStringLiteral("Indulosor"), QString::number(InduloSor()));
  RegistryIr(true, fajlSzekcio, QStringLiteral("Zarosor"), QString::number(ZaroSor()));
}

int TImportVarazsloKeret::InduloSor() const { return sorErtek(EditInduloSor); }

int TImportVarazsloKeret::ZaroSor() const { return sorErtek(EditZaroSor); }

bool TImportVarazsloKeret::MunkafuzetMegnyitas() {
  const HomokoraKurzor homokora;
  // Each call starts with a new workbook object, so the check run opens the file again and takes
  // in corrections saved since the first page.
  d->munkafuzet.emplace();
  if (d->munkafuzet->Megnyitas(FajlNev->text()) && d->munkafuzet->MunkalapValasztas(0))
    return true;
  // Leaves no half-open workbook behind: CellaErtek tests d->munkafuzet and gives empty cells when
  // there is none.
  d->munkafuzet.reset();
  return false;
}

bool TImportVarazsloKeret::elsoLepes() {
  if (!FajlRendben(QStringLiteral("Kérem, adja meg, hogy mely Excel fájl adatait szeretné beemelni!"),
                   QStringLiteral("A megadott fájl nem Excel (XLS) formátumú!"), true))
    return false;
  // Refreshes the headings, since the file name may come from the stored settings without any
  // browsing; false leaves the last row as entered.
  munkalapAdatai(false);
  if (!UjMod() && OszlopAzo->currentIndex() <= 0)
    return OszlopBetujelHianyzik(OszlopAzo);
  if (!ElsoLepesEllenorzes())
    return false;
  // Nothing is stored until all checks have passed, so a refused step does not overwrite the
  // settings of the last good one.
  ElsoLapMentes();
  if (!UjMod())
    ProfilIr(QStringLiteral("OszlopAzo"), OszlopAzo->currentText());
  ElsoLepesMentes();
  return true;
}

// Returns false in every case so that a failing check can end with a single return of this call.
bool TImportVarazsloKeret::OszlopBetujelHianyzik(QComboBox* combo) {
  combo->setFocus();
  FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az oszlop betűjelét!"), kFigyelmeztetes);
  return false;
}

bool TImportVarazsloKeret::masodikLepes() {
  // An empty NevMezo means that the wizard has no mandatory column; the test is also left out when
  // updating existing records.
  if (UjMod() && !d->leiras.NevMezo.isEmpty() && !Megfeleltetve(d->leiras.NevMezo))
    return OszlopBetujelHianyzik(Oszlop(d->leiras.NevMezo));
  if (!MasodikLepesEllenorzes())
    return false;
  MasodikLepesMentes();
  return true;
}

void TImportVarazsloKeret::negyedikLepes() {
  Lap(3);
  folyamatjelzoAlaphelyzet();
  showMaximized();
  wwDBGrid1->setFocus();
}

// Continues after the check run in one of two ways: to the preview page, where the write waits for
// another Next, or directly to the write. If the direct write fails, the dialog stays on the log
// page and Next can start it again.
void TImportVarazsloKeret::beemeles() {
  if (d->leiras.Elonezet)
    negyedikLepes();
  else if (ImportalasVeglegesitese())
    accept();
}

void TImportVarazsloKeret::folyamatjelzoAlaphelyzet() {
  const int n = SorokSzama();
  ImportFolyamatjelzo->setText(n > 0 ? QString::number(n) + QStringLiteral(" sor megtekintése:") : kUres);
}

// Counts the loaded rows of the preview, so it is the full number because elonezetMegnyitas
// fetches the result to its end.
int TImportVarazsloKeret::SorokSzama() const { return d->modell->rowCount(); }

// Check run --------------------------------------------------------------

void TImportVarazsloKeret::Naplo(const QString& sor) { EllenorNaplo->appendPlainText(sor); }

// The field must have been added with MezoSor, as its combo is used without a test. Column C and
// row 12 give "C12".
QString TImportVarazsloKeret::Cim(const QString& mezo, int sor) const {
  return Oszlop(mezo)->currentText() + QString::number(sor);
}

void TImportVarazsloKeret::HibasCellaBetu(const QString& betu, int sor, const QString& uzenet) {
  Naplo(QStringLiteral("Hibás cella (") + betu + QString::number(sor) + QStringLiteral("): ") + uzenet);
}

void TImportVarazsloKeret::HibasCella(const QString& mezo, int sor, const QString& uzenet) {
  HibasCellaBetu(Oszlop(mezo)->currentText(), sor, uzenet);
}

void TImportVarazsloKeret::HibasSor(int sor, const QString& uzenet) {
  Naplo(QStringLiteral("Hibás sor (") + QString::number(sor) + QStringLiteral("): ") + uzenet);
}

// Rows count from 1 as the user sees them, while the workbook counts from 0: "C" and 12 read
// Ertek(11, 2). A blank or invalid letter gives an empty cell, so an unmapped column can be read
// like an empty one.
Cella TImportVarazsloKeret::CellaErtek(const QString& betu, int sor) const {
  const int oszlop = ImportOszlopIndex(betu);
  if (!d->munkafuzet || oszlop < 0)
    return {};
  const Cella c = d->munkafuzet->Ertek(sor - 1, oszlop);
  // PostgreSQL text cannot hold a NUL character, so one such cell would make the insert of its
  // whole batch fail. The cell is logged, its row marked as bad, and the reader gets an empty
  // cell.
  if (c.tipus == CellaTipus::Szoveg && c.ertek.toString().contains(QChar(0))) {
    korlatSertes(betu, sor, QStringLiteral("nem megengedett vezérlőkaraktert (NUL) tartalmaz!"));
    return {};
  }
  return c;
}

void TImportVarazsloKeret::korlatSertes(const QString& betu, int sor, const QString& uzenet) const {
  // Set before the duplicate test, because the flag is cleared for each row and a cell read twice
  // must still exclude its row. The set of addresses merely keeps the same cell from being logged
  // again.
  d->korlatSertes = true;
  const QString cim = betu + QString::number(sor);
  if (d->korlatCellak.contains(cim))
    return;
  d->korlatCellak.insert(cim);
  EllenorNaplo->appendPlainText(QStringLiteral("Hibás cella (") + cim + QStringLiteral("): ") + uzenet);
}

// False has two meanings: an unreadable number, which is left for the caller to report, and one
// past the limit, which is logged here and excludes the row. The size is tested separately from
// the reading so that the two can be told apart.
bool TImportVarazsloKeret::korlatosSzam(const QString& mezo, int sor, double& ertek, bool szazalek) const {
  const QString betu = Oszlop(mezo)->currentText();
  const Cella c = CellaErtek(betu, sor);
  if (!(szazalek ? ImportCellaSzazalek(c, ertek) : ImportCellaSzamErtek(c, ertek)))
    return false;
  if (KulsoSzamRendben(ertek))
    return true;
  korlatSertes(betu, sor, QStringLiteral("túl nagy szám (abszolút értéke kisebb kell legyen, mint ") +
                              SzamFormazas(KulsoKorlat::Szam, 0) + QStringLiteral(")!"));
  return false;
}

bool TImportVarazsloKeret::SzovegBetubol(const QString& betu, int sor, int szelesseg, const QString& mi,
                                         QString& ertek) {
  // Line breaks become blanks and the ends are trimmed before measuring, so surrounding blanks do
  // not count towards the width. With a width of 30, a text of 34 characters keeps its first 30
  // and the row stays in, but the log entry stops the wizard after the check run.
  ertek = SortoresekSzokozre(ImportCellaSzoveg(CellaErtek(betu, sor))).trimmed();
  if (ertek.size() > szelesseg) {
    ertek.truncate(szelesseg);
    Naplo(QStringLiteral("Csonkított cella (") + betu + QString::number(sor) + QStringLiteral("): ") +
          QString::number(szelesseg) + QStringLiteral(" betűnél hosszabb ") + mi + QLatin1Char('!'));
  }
  return true;
}

bool TImportVarazsloKeret::Szoveg(const QString& mezo, int sor, int szelesseg, const QString& mi, QString& ertek) {
  return SzovegBetubol(Oszlop(mezo)->currentText(), sor, szelesseg, mi, ertek);
}

// Unlike Szoveg, keeps line breaks and outer blanks and sets no length limit.
bool TImportVarazsloKeret::Megjegyzes(const QString& mezo, int sor, QString& ertek) const {
  ertek = ImportCellaSzoveg(CellaErtek(Oszlop(mezo)->currentText(), sor));
  return true;
}

bool TImportVarazsloKeret::Szam(const QString& mezo, int sor, double& ertek) const {
  return korlatosSzam(mezo, sor, ertek, false);
}

bool TImportVarazsloKeret::Szazalek(const QString& mezo, int sor, double& ertek) const {
  return korlatosSzam(mezo, sor, ertek, true);
}

// Takes a column letter, not a field name, and leaves reporting to the caller: a false result by
// itself neither writes to the log nor excludes the row.
bool TImportVarazsloKeret::Egesz(const QString& betu, int sor, qint64& ertek) const {
  return ImportCellaEgesz(CellaErtek(betu, sor), ertek);
}

void TImportVarazsloKeret::TablazatBeolvasasa() {
  const HomokoraKurzor homokora;
  StatuszKiiras(FolyamatFelirat, QString());
  EllenorNaplo->clear();
  d->korlatCellak.clear();
  d->modell->clear();
  const QString tabla = d->leiras.MunkaTabla;
  // Going back and forward again repeats the run, so the previous working table goes first. Its
  // reader, the model, was cleared just before.
  TempTablaTorles(MainConnection, tabla);
  Lekerdezes(MainConnection).ExecSQL(MunkaTablaSQL());
  try {
    EllenorzesKezdete();
    if (!MunkafuzetMegnyitas()) {
      HibaUzenet(QStringLiteral("A megadott fájl nem Excel (XLS) formátumú!"));
      elonezetMegnyitas();
      return;
    }
    sorokBeolvasasa();
  } catch (const AdatbazisHiba& e) {
    // Nothing of a broken run stays in the working table.
    if (e.kapcsolatMegszakadt())
      throw;
    // The rows are deleted but the table is kept, because the preview opened below still queries
    // it. The log entry that follows keeps Tovabb from continuing by itself.
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("delete from ") + tabla);
    Naplo(QStringLiteral("A táblázat beolvasása hiba miatt megszakadt: ") + SortoresekSzokozre(e.uzenet()));
  }
  elonezetMegnyitas();
}

void TImportVarazsloKeret::sorokBeolvasasa() {
  const int elso = InduloSor();
  const int utolso = ZaroSor();
  // Both limits belong to the range: rows 2 to 10 are 9. When the last row is below the first, the
  // loop does not run, nothing is inserted and the closing line reports 0.
  const int n = utolso - elso + 1;
  QList<QVariantMap> sorok;
  for (int r = elso; r <= utolso; ++r) {
    // Refreshes the progress at every 50th row and at the last: for rows 2 to 121 it shows 1, 51,
    // 101 and 120 of 120.
    if ((r - elso) % 50 == 0 || r == utolso)
      StatuszKiiras(FolyamatFelirat, QStringLiteral("Sorok beolvasása folyamatban (") + QString::number(r - elso + 1) +
                                         QLatin1Char('/') + QString::number(n) + QLatin1Char(')'));
    QVariantMap rekord;
    // Cleared for each row; the cell readers that SorBeolvasas calls set it through korlatSertes.
    d->korlatSertes = false;
    // A cell past the limits leaves its row out whatever the wizard makes
    // of it.
    if (!SorBeolvasas(r, rekord) || d->korlatSertes) {
      Naplo(QStringLiteral("A táblázat ") + QString::number(r) + QStringLiteral(". sora hiba miatt kihagyva!"));
      continue;
    }
    sorok << rekord;
    // Writing in batches keeps no more than one batch of records in memory; the call after the
    // loop writes the remainder, possibly none.
    if (sorok.size() == kCsomag) {
      munkaTablaIras(sorok);
      sorok.clear();
    }
  }
  munkaTablaIras(sorok);
  // The number is that of the rows gone through, those left out included.
  StatuszKiiras(FolyamatFelirat,
                QStringLiteral("Sorok beolvasása kész (") + QString::number(qMax(0, n)) + QStringLiteral(" db)"));
}

void TImportVarazsloKeret::munkaTablaIras(const QList<QVariantMap>& sorok) {
  Lekerdezes q(MainConnection);
  MunkaSorokBeszurasa(q, d->leiras.MunkaTabla, sorok);
}

// Writes the records with one insert for each batch: 450 rows go as 200, 200 and 50, and an empty
// list runs no statement. The keys of the maps are put into the SQL as column names, so they must
// come from the program and not from the sheet; the values are bound.
void MunkaSorokBeszurasa(Lekerdezes& q, const QString& tabla, const QList<QVariantMap>& sorok) {
  for (qsizetype tol = 0; tol < sorok.size(); tol += kCsomag) {
    const QList<QVariantMap> csomag = sorok.mid(tol, kCsomag);
    QStringList oszlopok;
    // The records may have different keys, so the insert names the union of them. Records with A,
    // B and A, C give the columns A, B, C and six values, with a null for the key each one lacks.
    for (const QVariantMap& s : csomag)
      for (auto i = s.cbegin(); i != s.cend(); ++i)
        if (!oszlopok.contains(i.key()))
          oszlopok << i.key();
    const QString hely = QLatin1Char('(') + QStringList(oszlopok.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                         QLatin1Char(')');
    QVariantList ertekek;
    for (const QVariantMap& s : csomag)
      for (const QString& o : oszlopok)
        ertekek << s.value(o);
    q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + oszlopok.join(QLatin1Char(',')) +
                  QStringLiteral(") values ") + QStringList(csomag.size(), hely).join(QLatin1Char(',')),
              ertekek);
  }
}

void TImportVarazsloKeret::elonezetMegnyitas() {
  const QList<TImportElonezetOszlop> oszlopok = ElonezetOszlopok();
  QStringList tetelek;
  d->modell->Formazasok.clear();
  for (const TImportElonezetOszlop& o : oszlopok) {
    tetelek << o.Kifejezes;
    d->modell->Formazasok << o.Formazas;
  }
  // A select needs at least one column, so a wizard that shows none still gets the ID and with it
  // a usable row count.
  if (tetelek.isEmpty())
    tetelek << QStringLiteral("t.ID");
  // Detached while the query and the headings change; elonezetCsatolas attaches it again when the
  // model is complete.
  wwDBGrid1->setModel(nullptr);
  d->modell->setQuery(QStringLiteral("select ") + tetelek.join(QLatin1Char(',')) + QStringLiteral(" from ") +
                          d->leiras.MunkaTabla + QStringLiteral(" t order by t.id"),
                      Kapcsolat(MainConnection));
  // QSqlQueryModel may load a result in blocks, and SorokSzama would then count just the first
  // one.
  while (d->modell->canFetchMore())
    d->modell->fetchMore();
  // QSqlQueryModel accepts headings for existing columns, so this has to follow setQuery.
  for (int i = 0; i < oszlopok.size(); ++i)
    d->modell->setHeaderData(i, Qt::Horizontal, oszlopok[i].Felirat);
  elonezetCsatolas();
  wwDBGrid1->resizeColumnsToContents();
}

// The grid on the working table with the shown columns, its first row
// current; the row last moved to is painted in the user's current-row
// colour unless that is white.
void TImportVarazsloKeret::elonezetCsatolas() {
  const QColor aktualis = WinSzin(Szinek().SzinAktualisSor);
  d->modell->AktualisSorSzin = aktualis == QColor(Qt::white) ? QColor() : aktualis;
  // Forgets the row painted in the previous run; setting the current cell at the end triggers the
  // handler below, which makes row 0 the painted one.
  d->modell->AktualisSor = -1;
  wwDBGrid1->setModel(d->modell);
  // setModel gives the grid a new selection model, so the connection is made after it and again at
  // every attachment.
  connect(wwDBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& most) {
    d->modell->AktualisSor = most.row();
    wwDBGrid1->viewport()->update();
  });
  const QList<TImportElonezetOszlop> oszlopok = ElonezetOszlopok();
  int elsoLathato = -1;
  for (int i = 0; i < oszlopok.size(); ++i) {
    wwDBGrid1->setColumnHidden(i, !oszlopok[i].Lathato);
    if (oszlopok[i].Lathato && elsoLathato < 0)
      elsoLathato = i;
  }
  // Starts in the first shown column, because the leading columns of the list may be hidden.
  if (elsoLathato >= 0 && d->modell->rowCount() > 0)
    wwDBGrid1->setCurrentIndex(d->modell->index(0, elsoLathato));
}

// Write phase ------------------------------------------------------------

void TImportVarazsloKeret::NevekAzonositoi(Lekerdezes& q, const QString& nevOszlop, int hossz,
                                           const QString& azonOszlop,
                                           const std::function<int(const QString&)>& azonosito) {
  const QString tabla = d->leiras.MunkaTabla;
  // The same expression picks the distinct names and finds their rows again, so the two must not
  // differ. Null counts as empty, and the cut comes before the trim: with a length of 5, "Alma fa"
  // becomes "Alma " and then "Alma".
  const QString nev = QStringLiteral("trim(left(coalesce(") + nevOszlop + QStringLiteral(",''),") +
                      QString::number(hossz) + QStringLiteral("))");
  QStringList nevek;
  // The names are collected before any update, because the loop after it reuses q and would lose
  // an open result. Each distinct name calls azonosito once, however many rows hold it; an empty
  // name gets 0 without a call.
  for (q.Open(QStringLiteral("select distinct ") + nev + QStringLiteral(" as NEV from ") + tabla); !q.Eof(); q.Next())
    nevek << q.AsString(QStringLiteral("NEV"));
  for (const QString& n : nevek)
    q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set ") + azonOszlop + QStringLiteral("=? where ") +
                  nev + QStringLiteral("=?"),
              {n.isEmpty() ? 0 : azonosito(n), n});
}

void TImportVarazsloKeret::RekordokIrasa(Lekerdezes& q, const QString& tabla, const QString& azonOszlop,
                                         const QString& nevOszlop, const QStringList& ertekadasok) {
  const QString munka = d->leiras.MunkaTabla;
  if (UjMod()) {
    // Draws the new IDs into the working table first, in the order of the sheet, so the insert
    // below and later statements of the same import can find each row's record by them.
    q.ExecSQL(QStringLiteral("update ") + munka + QStringLiteral(" w set ") + azonOszlop +
              QStringLiteral("=n.UJ from (select ID, nextval(pg_get_serial_sequence('") + tabla.toLower() +
              QStringLiteral("','id')) as UJ from (select ID from ") + munka +
              QStringLiteral(" order by ID) s) n where n.ID=w.ID"));
    QStringList cel{QStringLiteral("ID"), QStringLiteral("BUILDNO")};
    QStringList forras{QStringLiteral("w.") + azonOszlop, QStringLiteral("0")};
    // An assignment is split at its first equals sign: "NEV=w.NEV" gives the column NEV and the
    // source w.NEV, and further equals signs stay in the source. The sources may refer to the
    // working table as w in both modes.
    for (const QString& e : ertekadasok) {
      cel << e.section(QLatin1Char('='), 0, 0);
      forras << e.section(QLatin1Char('='), 1);
    }
    q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (") + cel.join(QLatin1Char(',')) +
              QStringLiteral(") select ") + forras.join(QLatin1Char(',')) + QStringLiteral(" from ") + munka +
              QStringLiteral(" w order by w.ID"));
    return;
  }
  // The row read last of each record, with the BUILDNO the check run read.
  const QString sorok = QStringLiteral("(select distinct on (") + azonOszlop + QStringLiteral(") * from ") + munka +
                        QStringLiteral(" order by ") + azonOszlop + QStringLiteral(", ID desc) w");
  // A BUILDNO that differs from the one read in the check run means that the record has been
  // changed since. One such record is looked up first so that the refusal can name it.
  q.Open(QStringLiteral("select t.") + nevOszlop + QStringLiteral("::text as NEV from ") + sorok + QStringLiteral(" join ") +
         tabla + QStringLiteral(" t on t.ID=w.") + azonOszlop + QStringLiteral(" where t.BUILDNO<>w.BUILDNO limit 1"));
  if (!q.Eof())
    IrasElutasitas(valtozottUzenet(q.AsString(QStringLiteral("NEV"))));
  // Rows whose record no longer exists fall out of the join, so they are not expected by the
  // comparison below either.
  q.Open(QStringLiteral("select count(*) as DB from ") + sorok + QStringLiteral(" join ") + tabla +
         QStringLiteral(" t on t.ID=w.") + azonOszlop);
  const int vart = q.AsInteger(QStringLiteral("DB"));
  // Repeats the BUILDNO condition, as another user may save between the test above and this
  // statement, and raises the number so that others notice this change in turn.
  const int irt = q.ExecSQL(QStringLiteral("update ") + tabla + QStringLiteral(" set ") +
                            (ertekadasok + QStringList{QStringLiteral("BUILDNO=") + tabla + QStringLiteral(".BUILDNO+1")})
                                .join(QLatin1Char(',')) +
                            QStringLiteral(" from ") + sorok + QStringLiteral(" where ") + tabla + QStringLiteral(".ID=w.") +
                            azonOszlop + QStringLiteral(" and ") + tabla + QStringLiteral(".BUILDNO=w.BUILDNO"));
  // Fewer updated than expected, say 11 of 12, means that a record changed in between; which one
  // is not known here, so the message goes without a name.
  if (irt != vart)
    IrasElutasitas(valtozottUzenet(QString()));
}

QString TImportVarazsloKeret::valtozottUzenet(const QString& nev) {
  return (nev.isEmpty() ? QStringLiteral("Egy rekord") : QStringLiteral("A(z) „") + nev + QStringLiteral("”")) +
         QStringLiteral(" adatait a táblázat ellenőrzése óta egy másik felhasználó módosította! Ismételje meg a "
                        "táblázat beolvasását!");
}

// Does not return: the exception leaves Iras, so callers need no return after it. The text is kept
// in d->elutasitas, from where ImportalasVeglegesitese shows it before the general failure
// message.
void TImportVarazsloKeret::IrasElutasitas(const QString& uzenet) {
  d->elutasitas = uzenet;
  throw AdatbazisHiba(uzenet, QString(), false);
}

bool TImportVarazsloKeret::ImportalasVeglegesitese() {
  if (!IrasJogos())
    return false;
  if (SorokSzama() == 0) {
    FigyelmeztetoUzenet(kUres, kFigyelmeztetes);
    return false;
  }
  if (d->leiras.Elonezet &&
      !IgenNemKerdes(QStringLiteral("Biztos benne, hogy a táblázatban szereplő adatokat szeretné beemelni a ") +
                         d->leiras.Nyilvantartas + QStringLiteral("?\r(Figyelem: A művelet nem visszavonható!)"),
                     QStringLiteral("Kérdés")))
    return false;
  // Emptied before each attempt, or the refusal of an earlier one would be shown for a different
  // error.
  d->elutasitas.clear();
  bool rendben = false;
  {
    // The block ends the wait cursor before the messages and before the caller's accept(), which
    // done() would ignore while the cursor is set.
    const HomokoraKurzor homokora;
    wwDBGrid1->setModel(nullptr);
    StatuszKiiras(ImportFolyamatjelzo, QStringLiteral("Adatok rögzítése folyamatban (1/") +
                                           QString::number(d->modell->rowCount()) + QLatin1Char(')'));
    rendben = EgysegkentFut(MainConnection, [this](Lekerdezes& q) { Iras(q); });
    // Runs after a failed write too, because the user then stays on the page and needs the rows
    // back.
    elonezetCsatolas();
  }
  if (!rendben) {
    if (!d->elutasitas.isEmpty())
      FigyelmeztetoUzenet(d->elutasitas, kFigyelmeztetes);
    FigyelmeztetoUzenet(QStringLiteral("Az adatok beemelése során hiba lépett fel, a művelet megszakítva!"),
                        kFigyelmeztetes);
    return false;
  }
  // Reached after a successful write alone, and before the user is told that the import has
  // finished.
  Utomunka();
  if (d->leiras.Elonezet)
    TajekoztatoUzenet(QStringLiteral("Az adatok beemelése befejeződött!"), QStringLiteral("Információ"));
  return true;
}
