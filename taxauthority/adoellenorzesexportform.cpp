/*
 * Exports the invoices of a chosen period, pad prefix, serial range or single number to a
 * tax-audit XML file, either through a dialog or through a form that is never shown. Both ways
 * meet in SzamlakFeladasaOk, which has the selection copied into a temporary table, counts it,
 * works out the period to state and hands the table to AdoellenorzesXMLKeszit. The form's fields
 * are the shared state: the dialog lets the user fill them, the hidden callers set them from code.
 * ShowEljaras has to run first, since it sets the mode and the invoice number that the later steps
 * branch on. The temporary table has one fixed name, is rebuilt at every export and is dropped
 * when the form is done with.
 */
#include "taxauthority/adoellenorzesexportform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/ablakreszek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/helyimappak.h"
#include "common/megjelenites.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/felulet.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/folyamatban.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"
#include "taxauthority/adoellenorzesexport.h"

namespace {

const QString kTempTabla = QStringLiteral("tempnavellszamlak");
const QString kSugoOldal = QStringLiteral("navellenorzes.htm");
const QString kMinden = QStringLiteral("minden");
const QString kElotagNelkul = QStringLiteral("előtag nélkül");
// What the window's OK writes needs its right, asked as it runs.
const TIrasJog kIrasJog{{QStringLiteral("PTGSZLA_BELEP")}};


// The company's ID is part of the key, so each company keeps its own export path: with CegID 3 the
// key is "MainFile 3".
QString utvonalKulcs() { return QStringLiteral("MainFile ") + QString::number(Foablak().CegID); }

// The stored path while its folder exists, else the default one.
QString taroltUtvonal() {
  return ExportFajl(RegistryOlvas(true, QStringLiteral("NAV ELL"), utvonalKulcs(), QString()), QStringLiteral("szamlak.xml"));
}

QDateEdit* datumMezo(QWidget* szulo, const char* nev) { return UjDatumMezo(szulo, QLatin1String(nev), true); }

// A serial field takes at most six digits, so its text runs from empty to 999999 and fits an int
// when the query is built. Empty has to stay allowed, because it stands for "no limit on this
// side".
QLineEdit* sorszamMezo(QWidget* szulo, const char* nev) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(QLatin1String(nev));
  m->setMaxLength(6);
  m->setMaximumWidth(90);
  m->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), m));
  return m;
}

QLabel* felirat(const QString& szoveg, QWidget* szulo, QWidget* mezo) {
  auto* l = new QLabel(szoveg, szulo);
  l->setBuddy(mezo);
  return l;
}


void sugo() {
  if (FoablakFrissitok().SugoTema)
    FoablakFrissitok().SugoTema(kSugoOldal);
}

// The pad prefix of a number: what stands before its year, "/" and serial.
const QString kElotagSQL = QStringLiteral("left(rtrim(sz.szamlaszam), char_length(rtrim(sz.szamlaszam))-10)");

}  // namespace

// Builds the widgets and their connections without reading the database or the registry. The pad
// prefixes, the stored path and the mode come later, from ShowEljaras, so the same constructor
// serves both the dialog and the hidden export.
TNavEllenorzesForm::TNavEllenorzesForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NavEllenorzesForm"));
  setWindowTitle(QStringLiteral("Adóhatósági ellenőrzési adatszolgáltatás"));
  auto* layout = new QVBoxLayout(this);

  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setObjectName(QStringLiteral("FejKep"));
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigFeladas")));
  fej->addWidget(kep);
  auto* cim = new QLabel(QStringLiteral("Adóhatósági ellenőrzési adatszolgáltatás"), this);
  QFont nagy = cim->font();
  nagy.setBold(true);
  nagy.setPointSizeF(nagy.pointSizeF() + 4);
  cim->setFont(nagy);
  fej->addWidget(cim, 1);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  // Push buttons in a QDialog are auto-default unless told otherwise and would then answer Enter.
  // Turning it off here and on TallozBtn leaves Enter to RendbenBtn or to the Enter navigation
  // chosen in ShowEljaras.
  HelpBtn->setAutoDefault(false);
  fej->addWidget(HelpBtn, 0, Qt::AlignTop);
  layout->addLayout(fej);
  layout->addWidget(FigyelmeztetoKeret(
      this, QStringLiteral("MireSzolgalPanel"), QStringLiteral("MIRE SZOLGÁL EZ A FUNKCIÓ?"),
      QStringLiteral("2016.01.01-től kizárólag olyan számlázó programot szabad használni, ami tartalmazza ezt a "
                     "funkciót!\n\nEzt az ablakot Önnek csak akkor kell használnia, ha a NAV erre külön felszólítja!\n"
                     "Ez a funkció a programmal kiállított számlák adatait menti ki a jogszabály által előírt XML "
                     "formátumban. A fájl kizárólag csak a számlák adatait tárolja, semmilyen más információt nem "
                     "tartalmaz!"),
      560));

  auto* szurok = new QGroupBox(QStringLiteral("Szűrőfeltételek"), this);
  auto* racs = new QGridLayout(szurok);
  kelttol = datumMezo(szurok, "kelttol");
  keltig = datumMezo(szurok, "keltig");
  // The two fulfilment-date fields have no place in the layout and are hidden, so the user can't
  // reach them. They exist to carry the limits AdoellenorzesIdoszakExport sets, which lets the
  // query read every limit from the form in the same way.
  teljesitestol = datumMezo(this, "teljesitestol");
  teljesitesig = datumMezo(this, "teljesitesig");
  teljesitestol->hide();
  teljesitesig->hide();
  IdoszakBtn1 = KepesEszkozGomb(szurok, QStringLiteral("IdoszakBtn1"), QStringLiteral("smnaptar"),
                                QStringLiteral("Gyakran használt időszakok"));
  DatumMenu = IdoszakMenu(this, kelttol, keltig);
  DatumMenu->setObjectName(QStringLiteral("DatumMenu"));
  connect(IdoszakBtn1, &QToolButton::clicked, this, [this] { MenuGombnal(DatumMenu, IdoszakBtn1); });
  auto* datumSor = new QHBoxLayout;
  datumSor->addWidget(kelttol);
  datumSor->addWidget(new QLabel(QStringLiteral("-"), szurok));
  datumSor->addWidget(keltig);
  datumSor->addWidget(IdoszakBtn1);
  datumSor->addStretch(1);
  racs->addWidget(felirat(QStringLiteral("Számla kelte:"), szurok, kelttol), 0, 0);
  racs->addLayout(datumSor, 0, 1);
  ComboElotag = new QComboBox(szurok);
  ComboElotag->setObjectName(QStringLiteral("ComboElotag"));
  ComboElotag->setMinimumContentsLength(14);
  auto* elotagSor = new QHBoxLayout;
  elotagSor->addWidget(ComboElotag);
  elotagSor->addStretch(1);
  racs->addWidget(felirat(QStringLiteral("Számlatömb előtag:"), szurok, ComboElotag), 1, 0);
  racs->addLayout(elotagSor, 1, 1);
  szamlasorszamtol = sorszamMezo(szurok, "szamlasorszamtol");
  szamlasorszamig = sorszamMezo(szurok, "szamlasorszamig");
  auto* sorszamSor = new QHBoxLayout;
  sorszamSor->addWidget(szamlasorszamtol);
  sorszamSor->addWidget(new QLabel(QStringLiteral("-"), szurok));
  sorszamSor->addWidget(szamlasorszamig);
  sorszamSor->addStretch(1);
  racs->addWidget(felirat(QStringLiteral("Számla sorszám:"), szurok, szamlasorszamtol), 2, 0);
  racs->addLayout(sorszamSor, 2, 1);
  racs->setColumnStretch(1, 1);
  layout->addWidget(szurok);

  auto* fajlCsoport = new QGroupBox(QStringLiteral("Feladás fájl"), this);
  auto* fajlLayout = new QVBoxLayout(fajlCsoport);
  EditUtvonal = new QLineEdit(fajlCsoport);
  EditUtvonal->setObjectName(QStringLiteral("EditUtvonal"));
  EditUtvonal->setReadOnly(true);
  EditUtvonal->setMaxLength(255);
  // The path field is read-only; the filter turns typing or a double click in it into opening the
  // file chooser.
  EditUtvonal->installEventFilter(this);
  TallozBtn = new QPushButton(QStringLiteral("&Tallózás"), fajlCsoport);
  TallozBtn->setObjectName(QStringLiteral("TallozBtn"));
  TallozBtn->setAutoDefault(false);
  connect(TallozBtn, &QPushButton::clicked, this, &TNavEllenorzesForm::TallozBtnClick);
  fajlLayout->addWidget(felirat(QStringLiteral("Létrehozandó feladás fájl helye és neve:"), fajlCsoport, EditUtvonal));
  auto* utvonalSor = new QHBoxLayout;
  utvonalSor->addWidget(EditUtvonal, 1);
  utvonalSor->addWidget(TallozBtn);
  fajlLayout->addLayout(utvonalSor);
  layout->addWidget(fajlCsoport);
  layout->addStretch(1);

  MentesMegseSor(this, layout, RendbenBtn, MegseBtn);
  RendbenBtn->setObjectName(QStringLiteral("RendbenBtn"));
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  RendbenBtn->setIcon(TKepTarForm::Ikon(QStringLiteral("Rendben")));
  connect(RendbenBtn, &QPushButton::clicked, this, &TNavEllenorzesForm::RendbenActExecute);
  connect(HelpBtn, &QPushButton::clicked, this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
}

TNavEllenorzesForm::~TNavEllenorzesForm() = default;

// A date field can't hold "no date", so UresDatum stands for it. Anything at or below that value
// is given back as a null QDate, which the callers test with isValid.
QDate TNavEllenorzesForm::Datum(const QDateEdit* mezo) {
  return mezo->date() <= DatumMezo::UresDatum ? QDate() : mezo->date();
}

// The reverse of Datum: a null or invalid date is stored as UresDatum, so an open limit given by a
// caller reads back as null.
void TNavEllenorzesForm::DatumBeallitas(QDateEdit* mezo, const QDate& datum) {
  mezo->setDate(datum.isValid() ? datum : DatumMezo::UresDatum);
}

void TNavEllenorzesForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Running the setup again then would put back the stored path and reset the chosen
  // prefix while the user is still working.
  if (e->spontaneous())
    return;
  FormPozicioVisszaallitas(this);
  ShowEljaras(false, QString());
}

// Sets the form up for one of its two modes. The mode is stored before the prefixes are loaded,
// because elotagokBetoltese reads it. A non-empty szamlaszam makes the later query pick that one
// invoice and ignore the filter fields; the dialog passes an empty one. In hidden mode the
// colours, focus and stored path are skipped, and the caller sets the path itself.
void TNavEllenorzesForm::ShowEljaras(bool rejtett, const QString& szamlaszam) {
  m_rejtett = rejtett;
  m_szamlaszam = szamlaszam;
  if (!rejtett) {
    AblakSzinezes(this);
    GombokFormazasa(this);
    const bool enterNavigacio = Foablak().EnterNavigacio;
    EnterNavigacioBeallitas(this, enterNavigacio);
    // With Enter navigation on, Enter has to move between the fields, so the OK button must not be
    // the default one; with it off, Enter starts the export.
    RendbenBtn->setDefault(!enterNavigacio);
    EditUtvonal->setText(taroltUtvonal());
  }
  elotagokBetoltese();
  if (!rejtett)
    kelttol->setFocus();
}

// "minden", then (shown only) "előtag nélkül" when there are numbers
// without a prefix and every pad prefix in use, whole.
void TNavEllenorzesForm::elotagokBetoltese() {
  // Cleared first, because each run adds the whole list again. A hidden form gets "minden" alone,
  // which spares it two queries and leaves its export without a prefix condition.
  ComboElotag->clear();
  ComboElotag->addItem(kMinden);
  if (!m_rejtett) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select count(*) as db from szamla sz where (sz.tipusinfo='G' or sz.tipusinfo='E') "
                          "and char_length(rtrim(sz.szamlaszam))=10"));
    // A number of exactly 10 characters has no prefix. This item carries an empty string as its
    // data, and that is how szamlakLekerdezese tells it from a real prefix, so its caption can
    // change freely.
    if (q.AsInteger(QStringLiteral("db")) > 0)
      ComboElotag->addItem(kElotagNelkul, QString());
    // The last 10 characters are cut off and the rest is the prefix: a number of 13 characters
    // yields its first 3. The length condition keeps out the numbers that would give an empty
    // prefix, which have their own item above.
    q.Open(QStringLiteral("select distinct ") + kElotagSQL +
           QStringLiteral(" as elotag from szamla sz where (sz.tipusinfo='G' or sz.tipusinfo='E') "
                          "and char_length(rtrim(sz.szamlaszam))>10 order by 1"));
    for (; !q.Eof(); q.Next()) {
      const QString elotag = q.AsString(QStringLiteral("elotag"));
      ComboElotag->addItem(elotag, elotag);
    }
  }
  ComboElotag->setCurrentIndex(0);
}

// Stops at the first problem, puts the focus on the field concerned and warns. The path is trimmed
// in the field itself, so the later steps read the trimmed text too. Equal start and end dates
// pass and mean a single day. The hidden exports don't come through here, which is why they may
// leave a date open.
bool TNavEllenorzesForm::EllenorzesOk() {
  EditUtvonal->setText(EditUtvonal->text().trimmed());
  // Returns false in every case, so a check can set the focus, warn and refuse in a single return
  // statement.
  const auto hiba = [](QWidget* mezo, const QString& uzenet) {
    mezo->setFocus();
    FigyelmeztetoUzenet(uzenet);
    return false;
  };
  const QDate tol = Datum(kelttol);
  const QDate ig = Datum(keltig);
  if (!tol.isValid())
    return hiba(kelttol, QStringLiteral("Kérem, adja meg az adatszolgáltatás intervallumának kezdő dátumát!"));
  if (!ig.isValid())
    return hiba(keltig, QStringLiteral("Kérem, adja meg az adatszolgáltatás intervallumának záró dátumát!"));
  if (tol > ig)
    return hiba(keltig, QStringLiteral("Az adatszolgáltatás intervallumának záró dátuma nem lehett korábbi, mint a "
                                       "kezdő dátum!"));
  const QString utvonal = EditUtvonal->text();
  if (utvonal.isEmpty())
    return hiba(EditUtvonal, QStringLiteral("Kérem, adja meg a feladás fájl helyét és a fájl nevét!"));
  if (!utvonal.toUpper().endsWith(QStringLiteral(".XML")))
    return hiba(EditUtvonal, QStringLiteral("A megadott fájl csak XML kiterjesztésű lehet!"));
  return true;
}

void TNavEllenorzesForm::RendbenActExecute() {
  // The busy flag is tested first, so a second F10 or click during an export ends here without a
  // right check or a warning.
  if (m_dolgozik || !IrasJogEllenorzes(kIrasJog) || !EllenorzesOk())
    return;
  // The path is stored before the export runs, so it is offered again next time even if this
  // export finds no invoice or fails.
  RegistryIr(true, QStringLiteral("NAV ELL"), utvonalKulcs(), EditUtvonal->text());
  if (!SzamlakFeladasaOk())
    return;
  const QString mentve = QStringLiteral("A feladás fájl elmentésre került a megadott helyre!");
  // Index 0 is "minden": all pads are covered, so the window reports the count and closes. After
  // an export of one prefix, the user may stay and choose the next one, with the other filters
  // left as they are.
  if (ComboElotag->currentIndex() == 0) {
    TajekoztatoUzenet(mentve + QStringLiteral("\rA számlák száma: ") + QString::number(SzamlaDarab) +
                      QStringLiteral(" db"));
    accept();
  } else if (IgenNemKerdes(mentve + QStringLiteral("\rKívánja más számlatömbre vonatkozóan is elkészíteni az "
                                                   "adatszolgáltatást?"),
                           QStringLiteral("Kérdés"))) {
    ComboElotag->setFocus();
  } else {
    accept();
  }
}

// Fills the temporary table with the selected invoices.
void TNavEllenorzesForm::szamlakLekerdezese() {
  // This list stays free of conditions, because it is used twice: once to create the empty table
  // and once, through its copy in sql, as the start of the filling query. Both therefore give the
  // same columns in the same order, which the insert relies on, as it names none. The left join
  // keeps invoices that have no split address row.
  const QStringList lekerdezes{
      QStringLiteral("select sz.*,f.megnevezes as fizmodmegnevezes "),
      QStringLiteral(",c.kialladatok,c.kiall_orszag,c.kiall_irsz,c.kiall_varos,c.kiall_utca,c.kiall_adoszam,"
                     "c.kiall_euadoszam,c.kiall_csopadoszam,c.kiall_egyebfent,c.kiall_egyeblent "),
      QStringLiteral(",c.vevoadatok,c.vevo_orszag,c.vevo_irsz,c.vevo_varos,c.vevo_utca,c.vevo_adoszam,"
                     "c.vevo_euadoszam,c.vevo_csopadoszam,c.vevo_egyebfent,c.vevo_egyeblent "),
      QStringLiteral("from szamla sz left outer join cimbontas c on sz.id=c.fejid and c.fejtipus='S' "),
      QStringLiteral("join fizmod f on sz.fizmodkod=f.id where (sz.tipusinfo='G' or sz.tipusinfo='E') ")};
  QStringList sql = lekerdezes;
  QVariantList ertekek;
  // A given number replaces every other condition, so a single invoice is found whatever the date
  // and serial fields hold.
  if (!m_szamlaszam.isEmpty()) {
    sql << QStringLiteral("and sz.szamlaszam=? ");
    ertekek << m_szamlaszam;
  } else {
    QStringList leiras;
    DatumTartomanySzures(sql, leiras, QStringLiteral("sz.kelt"), Datum(kelttol), Datum(keltig), QString());
    DatumTartomanySzures(sql, leiras, QStringLiteral("sz.teljesites"), Datum(teljesitestol), Datum(teljesitesig),
                         QString());
    // Adds the condition and its value together, keeping the question marks and the bound values
    // in step. An empty field adds neither. The text is compared as a number, so "000120" means
    // 120.
    const auto sorszamHatar = [&](const QLineEdit* mezo, const char* feltetel) {
      if (mezo->text().isEmpty())
        return;
      sql << QLatin1String(feltetel);
      ertekek << mezo->text().toInt();
    };
    sorszamHatar(szamlasorszamtol, "and sz.szamlasorszam>=? ");
    sorszamHatar(szamlasorszamig, "and sz.szamlasorszam<=? ");
    const QVariant elotag = ComboElotag->currentData();
    // "minden" also has empty data, so the index has to be tested as well: index 0 adds no
    // condition, a later item with empty data asks for numbers of exactly 10 characters, and one
    // with data asks for that exact prefix.
    if (ComboElotag->currentIndex() > 0 && elotag.toString().isEmpty()) {
      sql << QStringLiteral("and char_length(rtrim(sz.szamlaszam))=10 ");
    } else if (ComboElotag->currentIndex() > 0) {
      sql << QStringLiteral("and char_length(rtrim(sz.szamlaszam))>10 and ") + kElotagSQL + QStringLiteral("=? ");
      ertekek << elotag.toString();
    }
  }
  // A statement that creates a table takes no bound values: the table is
  // made empty, then filled.
  TempTablaTorles(MainConnection, kTempTabla);
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table ") + kTempTabla + QStringLiteral(" as ") +
            lekerdezes.join(QLatin1Char(' ')) + QStringLiteral(" with no data"));
  q.ExecSQL(QStringLiteral("insert into ") + kTempTabla + QLatin1Char(' ') + sql.join(QLatin1Char(' ')), ertekek);
}

// Runs the export for both modes and returns true when the file was written. For a single invoice,
// an empty selection or a failed query gives false without a message from here; for a period the
// user is warned. The writer gives its own warnings in either mode.
bool TNavEllenorzesForm::SzamlakFeladasaOk() {
  const bool egySzamla = !m_szamlaszam.isEmpty();
  // A caller's progress window that is already up is left to its caller.
  const bool folyamat = !egySzamla && FolyamatbanForm && !FolyamatbanForm->isVisible();
  // While this flag is set, closeEvent, done and RendbenActExecute all refuse, so the form and its
  // temporary table can't go away under a running export.
  m_dolgozik = true;
  HomokoraKurzor homokora;
  setEnabled(false);
  if (folyamat) {
    // The bar is hidden during the query, since the number of invoices is not known yet.
    FolyamatbanForm->ProgressBar1->setVisible(false);
    FolyamatbanForm->Mutat(QStringLiteral("Számlák lekérdezése..."), this);
  }
  // Every return below goes through this, because it enables the form again, clears the busy flag
  // and closes the progress window, but solely when this call opened it. The result is passed
  // through unchanged.
  const auto vege = [this, folyamat](bool eredmeny) {
    setEnabled(true);
    m_dolgozik = false;
    if (folyamat && FolyamatbanForm)
      FolyamatbanForm->Bezar();
    return eredmeny;
  };
  TAdoellenorzesExportAdatok adatok;
  adatok.fajl = EditUtvonal->text();
  adatok.folyamat = folyamat;
  try {
    szamlakLekerdezese();
    Lekerdezes kivalasztott(MainConnection);
    kivalasztott.Open(QStringLiteral("select count(*) as db, min(kelt) as elso, max(kelt) as utolso from ") +
                      kTempTabla);
    SzamlaDarab = kivalasztott.AsInteger(QStringLiteral("db"));
    if (SzamlaDarab == 0) {
      if (!egySzamla)
        FigyelmeztetoUzenet(QStringLiteral("Nincs feladható számla a megadott szűrőfeltételek szerint!"));
      return vege(false);
    }
    const QDate elsoKelt = kivalasztott.AsDateTime(QStringLiteral("elso")).date();
    // The file states the period asked for, not the dates found; a single invoice has no such
    // period, so its own issue date serves as both ends.
    adatok.kelttol = egySzamla ? elsoKelt : Datum(kelttol);
    adatok.keltig = egySzamla ? elsoKelt : Datum(keltig);
    // A hidden period export may be limited by fulfilment dates alone. An open issue-date end is
    // then taken from the selection: with invoices issued from 3 to 20 March and both ends open,
    // the period becomes 3 to 20 March. A given end is kept.
    if (m_rejtett && !egySzamla) {
      if (!adatok.kelttol.isValid())
        adatok.kelttol = elsoKelt;
      if (!adatok.keltig.isValid())
        adatok.keltig = kivalasztott.AsDateTime(QStringLiteral("utolso")).date();
    }
    // This asks whether the fee table has any row at all, not whether the selected invoices have
    // fee rows.
    adatok.termekdij = RekordSzam(MainConnection, QStringLiteral("*"), QStringLiteral("termekdij_szamla"), QString()) > 0;
  } catch (const std::exception&) {
    if (!egySzamla)
      FigyelmeztetoUzenet(QStringLiteral("A feladása során hiba lépett fel!"));
    return vege(false);
  }
  // The writer runs while the argument is evaluated, so the form stays disabled and the progress
  // window open until the file is finished.
  return vege(AdoellenorzesXMLKeszit(kTempTabla, adatok));
}

void TNavEllenorzesForm::TallozBtnClick() {
  QString fajl = Felulet().fajlMentes(this, QStringLiteral("Fájlnév megadása"), EditUtvonal->text(),
                                      QStringLiteral("XML fájlok (*.xml)"));
  if (fajl.isEmpty())
    return;
  // A missing extension is added, so "szamlak" becomes "szamlak.xml". Another one is kept as
  // chosen, and EllenorzesOk refuses it later: "szamlak.txt" stays as it is here.
  if (QFileInfo(fajl).suffix().isEmpty())
    fajl += QStringLiteral(".xml");
  EditUtvonal->setText(fajl);
}

bool TNavEllenorzesForm::eventFilter(QObject* obj, QEvent* e) {
  if (obj == EditUtvonal && e->type() == QEvent::MouseButtonDblClick) {
    TallozBtnClick();
    return true;
  }
  if (obj == EditUtvonal && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool navigacio = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Escape ||
                           k->key() == Qt::Key_F1 || k->key() == Qt::Key_F10 || k->modifiers() & Qt::AltModifier;
    // Keys that would type text open the file chooser and are swallowed: the letter A does so.
    // Enter, Tab, Escape, F1, F10 and Alt combinations pass on, so navigation, shortcuts and
    // closing still work from this field. Arrow keys pass as well, because their text is empty.
    if (!enter && !navigacio && !k->text().isEmpty()) {
      TallozBtnClick();
      return true;
    }
  }
  return QDialog::eventFilter(obj, e);
}

// Closing must go on even if the table can't be dropped, so that error is swallowed; the next
// export drops the table before creating it anyway.
void TNavEllenorzesForm::bezaraskor() {
  FormPozicioMegjegyzes(this);
  try {
    TempTablaTorles(MainConnection, kTempTabla);
  } catch (const std::exception&) {
  }
}

void TNavEllenorzesForm::closeEvent(QCloseEvent* e) {
  if (m_dolgozik) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

// Accepting, rejecting and closing the dialog all arrive here, so the position is saved and the
// table dropped in one place, before the base class hides the window. During an export the call
// has no effect.
void TNavEllenorzesForm::done(int eredmeny) {
  if (m_dolgozik)
    return;
  if (!m_rejtett)
    bezaraskor();
  QDialog::done(eredmeny);
}

namespace {

// The form is never shown, so no show event runs and ShowEljaras has to be called by hand. The
// callback comes after it, to set the limits on a prepared form, and before the export, which
// reads them. Since done isn't called either, the temporary table is dropped here.
bool rejtettExport(const QString& szamlaszam, const QString& fajl,
                   const std::function<void(TNavEllenorzesForm&)>& beallitas) {
  TNavEllenorzesForm ablak;
  ablak.ShowEljaras(true, szamlaszam);
  ablak.EditUtvonal->setText(fajl);
  beallitas(ablak);
  const bool kesz = ablak.SzamlakFeladasaOk();
  TempTablaTorles(MainConnection, kTempTabla);
  return kesz;
}

}  // namespace

bool AdoellenorzesSzamlaExport(const QString& szamlaszam, const QString& fajl) {
  // An empty number must not go further: szamlakLekerdezese would take it as "no single invoice"
  // and select by the filter fields instead.
  if (szamlaszam.trimmed().isEmpty())
    return false;
  return rejtettExport(szamlaszam, fajl, [](TNavEllenorzesForm&) {});
}

// Each of the four dates may be null, which leaves that limit open. The serial fields are left
// untouched and the prefix list holds just "minden", so the dates decide the selection.
bool AdoellenorzesIdoszakExport(const QString& fajl, const QDate& kelttol, const QDate& keltig,
                                const QDate& teljesitestol, const QDate& teljesitesig) {
  return rejtettExport(QString(), fajl, [&](TNavEllenorzesForm& ablak) {
    TNavEllenorzesForm::DatumBeallitas(ablak.kelttol, kelttol);
    TNavEllenorzesForm::DatumBeallitas(ablak.keltig, keltig);
    TNavEllenorzesForm::DatumBeallitas(ablak.teljesitestol, teljesitestol);
    TNavEllenorzesForm::DatumBeallitas(ablak.teljesitesig, teljesitesig);
  });
}

// Connects the two entry points to the main window: the single-invoice export goes in as a
// callable hook, and the menu command opens the dialog. The dialog is a local object, so each use
// starts with a new form.
void AdoellenorzesExportTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> muvelet)>& parancsBeallitas) {
  FoablakAblakok().SzamlaAdatExport = AdoellenorzesSzamlaExport;
  parancsBeallitas(QStringLiteral("Adhatsgiellenrzsiadatszolgltats1"), [] {
    TNavEllenorzesForm ablak;
    ModalMutat(&ablak);
  });
}
