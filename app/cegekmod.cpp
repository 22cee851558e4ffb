/*
 * Implements the dialog that records a new company or renames an existing one in the CEGEK table
 * of the system database. Each showing resets the window through FormShow, and saving runs from
 * MentesActExecute through the checks in EllenorzesOK to the write in Adatmentes. For a new
 * company, the saved row is followed by the creation of its database and, on request, by atvetel,
 * which copies the chosen tables from another company one CopySQLTable call at a time. The copy
 * works over two named connections that belong to this dialog and are closed when it ends.
 * ModositandoCegID must be set before the window is shown, because it selects between the two
 * modes throughout.
 */
#include "app/cegekmod.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QSqlRecord>
#include <QTimer>
#include <QVBoxLayout>

#include "app/adatbazisletrehozas.h"
#include "app/cegesadatbazis.h"
#include "app/mentes.h"
#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"

namespace {

// The editor's own connections: the new company's database and the source
// company's database of the copy.
const QString CegLetrehozConnection = QStringLiteral("CegLetrehozConnection");
const QString ForrasConnection = QStringLiteral("ForrasConnection");

// Bound values of one insert statement at most.
constexpr int kErtekekUtasitasonkent = 2000;

QCheckBox* doboz(QWidget* szulo, const char* nev, const QString& felirat) {
  auto* cb = new QCheckBox(felirat, szulo);
  cb->setObjectName(QString::fromLatin1(nev));
  return cb;
}

// The constant false result lets a check warn, move the focus and report failure in a single
// return statement. A null fokusz leaves the focus where it is.
bool figyelmeztetes(const QString& uzenet, QWidget* fokusz) {
  FigyelmeztetoUzenet(uzenet);
  if (fokusz)
    fokusz->setFocus();
  return false;
}

// Runs the database work; an error other than a lost connection is the
// caller's failure.
template <typename F>
bool hibaNelkul(F&& munka) {
  try {
    munka();
    return true;
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on rather than turned into false, so a series of copy steps
    // stops at once instead of warning about each remaining table.
    if (e.kapcsolatMegszakadt())
      throw;
    return false;
  }
}

// Names are compared through lower() because the callers pass upper case table names, while
// PostgreSQL folds unquoted identifiers to lower case in its catalogue.
QStringList identitasOszlopok(const QString& kapcsolat, const QString& tabla) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select column_name from information_schema.columns where table_schema = 'public' "
                        "and table_name = lower(?) and is_identity = 'YES'"),
         {tabla});
  QStringList oszlopok;
  for (; !q.Eof(); q.Next())
    oszlopok << q.AsString(QStringLiteral("column_name"));
  return oszlopok;
}

// Only the number and the names of the columns are compared. Their order may differ, because
// sorokMasolasa reads the source values by name, and their types are not examined.
bool azonosSzerkezet(const QSqlRecord& forras, const QSqlRecord& cel) {
  if (forras.count() != cel.count())
    return false;
  for (int i = 0; i < cel.count(); ++i)
    if (forras.indexOf(cel.fieldName(i)) < 0)
      return false;
  return true;
}

// Inserts the source rows in batches, keeping every value of the source
// (identity columns included, which the server then continues after).
void sorokMasolasa(Lekerdezes& forras, const QSqlRecord& cel, const QString& tabla) {
  QStringList nevek;
  for (int i = 0; i < cel.count(); ++i)
    nevek << cel.fieldName(i);
  const QString sorMinta = QLatin1Char('(') + QStringList(nevek.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
  // The row count per statement follows from the column count: a table of 30 columns gets 2000 /
  // 30 = 66 rows, thus 1980 bound values. The lower limit of 1 keeps the inner loop advancing even
  // for a table with more columns than the value limit.
  const int sorokUtasitasonkent = std::max(1, kErtekekUtasitasonkent / static_cast<int>(nevek.size()));
  Lekerdezes q(CegLetrehozConnection);
  int kesz = 0;
  while (!forras.Eof()) {
    QVariantList ertekek;
    QStringList sorok;
    // The end of the source is tested here as well, so the last batch may be shorter. The outer
    // loop guarantees at least one row, so the statement never has an empty VALUES list.
    for (; !forras.Eof() && sorok.size() < sorokUtasitasonkent; forras.Next()) {
      for (const QString& nev : nevek)
        ertekek << (nev.compare(QLatin1String("BUILDNO"), Qt::CaseInsensitive) == 0 ? QVariant(0) : forras.Ertek(nev));
      sorok << sorMinta;
    }
    // OVERRIDING SYSTEM VALUE is what lets PostgreSQL accept explicit values for columns that are
    // generated always as identity. Without it the copied ids, and the references to them in other
    // tables, could not be kept.
    q.ExecSQL(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + nevek.join(QLatin1Char(',')) +
                  QStringLiteral(") OVERRIDING SYSTEM VALUE VALUES ") + sorok.join(QLatin1Char(',')),
              ertekek);
    kesz += static_cast<int>(sorok.size());
    FolyamatLepes(kesz);
  }
  // Explicit ids do not advance the sequence behind an identity column, so the next ordinary
  // insert would collide with a copied row. With false as the third argument, setval makes the
  // given number the next one issued: a highest id of 17 gives 18, and an empty table gives 1.
  for (const QString& oszlop : identitasOszlopok(CegLetrehozConnection, tabla))
    q.ExecSQL(QStringLiteral("select setval(pg_get_serial_sequence(lower(?), ?), coalesce((select max(") + oszlop +
                  QStringLiteral(") from ") + tabla + QStringLiteral("), 0) + 1, false)"),
              {tabla, oszlop});
}

}  // namespace

// Creates the widgets and their connections only. The state that depends on the mode, such as the
// title, the name and the visibility of the copy group, is set by FormShow at each showing.
TCegekModForm::TCegekModForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CegekModForm"));
  auto* layout = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigCegek")));
  fej->addWidget(kep);
  FejFelirat = FejFeliratKeszites(this, fej);
  fej->addStretch();
  layout->addLayout(fej);
  auto* form = new QFormLayout;
  DBCegekCegnev = new QLineEdit(this);
  DBCegekCegnev->setObjectName(QStringLiteral("DBCegekCegnev"));
  DBCegekCegnev->setMaxLength(100);
  form->addRow(QStringLiteral("Cégnév:"), DBCegekCegnev);
  layout->addLayout(form);

  GBAdatatvet = new QGroupBox(QStringLiteral("Átvenni kívánt adatok"), this);
  GBAdatatvet->setObjectName(QStringLiteral("GBAdatatvet"));
  auto* atvetel = new QVBoxLayout(GBAdatatvet);
  auto* forrasSor = new QHBoxLayout;
  CBAtvet = doboz(GBAdatatvet, "CBAtvet", QStringLiteral("Adatok átvétele másik cégből"));
  ForrasCegCombo = new QComboBox(GBAdatatvet);
  ForrasCegCombo->setObjectName(QStringLiteral("ForrasCegCombo"));
  forrasSor->addWidget(CBAtvet);
  forrasSor->addWidget(ForrasCegCombo, 1);
  atvetel->addLayout(forrasSor);
  auto* racs = new QGridLayout;
  // Each entry pairs the address of a member pointer with the object name and the caption, so the
  // loop below both creates the box and stores it in its member. A new box needs an entry here, or
  // its member stays unset.
  const std::pair<QCheckBox**, std::pair<const char*, const char*>> dobozok[] = {
      {&CBTablaRaktar, {"CBTablaRaktar", "Raktárak"}},
      {&CBTablaDEVIZANEM, {"CBTablaDEVIZANEM", "Pénznemek"}},
      {&CBTablaARFOLYAM, {"CBTablaARFOLYAM", "Árfolyamok"}},
      {&CBTablaAFAKULCS, {"CBTablaAFAKULCS", "ÁFA kulcsok"}},
      {&CBTablaFIZMOD, {"CBTablaFIZMOD", "Fizetési módok"}},
      {&CBTablaSZALLMOD, {"CBTablaSZALLMOD", "Szállítási módok"}},
      {&CBTablaCSOPORTOKP, {"CBTablaCSOPORTOKP", "Partnercsoportok"}},
      {&CBTablaCSOPORTOKT, {"CBTablaCSOPORTOKT", "Termékcsoportok"}},
      {&CBTablaCSOPORTOKB, {"CBTablaCSOPORTOKB", "Bizonylatcsoportok"}},
      {&CBTablaIRSZ, {"CBTablaIRSZ", "Irányítószámok"}},
      {&CBTablaMEGJEGYSABLON, {"CBTablaMEGJEGYSABLON", "Sablonszövegek"}},
      {&CBTablaSZALLITOIPROFIL, {"CBTablaSZALLITOIPROFIL", "Szállítói profilok"}},
      {&CBTablaTERMEKDIJ_TORZS, {"CBTablaTERMEKDIJ_TORZS", "Környezetvédelmi termékdíjak"}},
      {&CBTablaUGYFEL, {"CBTablaUGYFEL", "Partnernyilvántartás"}},
      {&CBTablaTERMEK, {"CBTablaTERMEK", "Terméknyilvántartás"}},
      {&CBTablaBEALLITASOK, {"CBTablaBEALLITASOK", "Beállítások"}},
  };
  int n = 0;
  for (const auto& [mezo, adat] : dobozok) {
    *mezo = doboz(GBAdatatvet, adat.first, QString::fromUtf8(adat.second));
    // The boxes fill the grid column by column, six to a column: the eighth one (n = 7) goes to
    // row 1 of column 1, and the sixteenth (n = 15) to row 3 of column 2.
    racs->addWidget(*mezo, n % 6, n / 6);
    ++n;
  }
  atvetel->addLayout(racs);
  layout->addWidget(GBAdatatvet);
  connect(CBAtvet, &QCheckBox::toggled, this, &TCegekModForm::CBAllapotAllitas);

  auto* gombok = MentesMegseSor(this, layout, OKBtn, MegseBtn);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  HelpBtn->setAutoDefault(false);
  gombok->insertWidget(0, HelpBtn);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("cegek_rogzites.htm")); });
  connect(OKBtn, &QPushButton::clicked, this, &TCegekModForm::MentesActExecute);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("cegek_rogzites.htm")); });
  DBCegekCegnev->installEventFilter(this);
}

// Applies only while the copy group is hidden, which includes every rename.
bool TCegekModForm::eventFilter(QObject* o, QEvent* e) {
  if (o == DBCegekCegnev && e->type() == QEvent::KeyPress && !GBAdatatvet->isVisible()) {
    const auto* k = static_cast<QKeyEvent*>(e);
    // The Enter key of the numeric keypad arrives with KeypadModifier set, so that modifier is
    // masked out. Enter together with Shift, Ctrl or Alt is left to the normal handling.
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(k->modifiers() & ~Qt::KeypadModifier)) {
      MentesActExecute();
      // Reporting the key as handled keeps it from also reaching the line edit, and through it the
      // dialog's default button, which would start a second save.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

TCegekModForm::~TCegekModForm() {
  // Repeats the closing made in done, for a window that is destroyed without having been finished
  // through it.
  KapcsolatBontas(CegLetrehozConnection);
  KapcsolatBontas(ForrasConnection);
}

void TCegekModForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TCegekModForm::FormShow() {
  const bool enterNav = Foablak().EnterNavigacio;
  // Enter either moves between the fields or presses the save button, so the button is the default
  // one only when the navigation is off.
  OKBtn->setDefault(!enterNav);
  EnterNavigacioBeallitas(this, enterNav);
  GBAdatatvet->hide();
  CBAtvet->setChecked(false);
  // The direct call is needed because toggled is emitted only on a change: at the first showing
  // the box is already unchecked, and the slot would not run.
  CBAllapotAllitas(false);
  MentettCegID = 0;
  QString cim = QStringLiteral("Új cég rögzítése");
  if (ModositandoCegID != 0) {
    cim = QStringLiteral("Cég módosítása");
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select CEGNEV, BUILDNO from CEGEK where ID=?"), {ModositandoCegID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a céget egy másik felhasználó törölte a rendszerből!"));
      // The closing is postponed to the event loop, because this code still runs inside the show
      // event. The early return leaves the rest of the window's set-up undone.
      QTimer::singleShot(0, this, &QDialog::reject);
      return;
    }
    DBCegekCegnev->setText(q.AsString(QStringLiteral("CEGNEV")));
    // The version number read here is the one that EllenorzesOK and the update in Adatmentes
    // compare with the row's current number.
    m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
  } else {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select ID,CEGNEV,ADATBAZIS from CEGEK order by cegnev"));
    ForrasCegCombo->clear();
    for (; !q.Eof(); q.Next())
      ForrasCegCombo->addItem(q.AsString(QStringLiteral("CEGNEV")), q.AsString(QStringLiteral("ADATBAZIS")));
    // With no company recorded yet there is nothing to copy from, so the group stays hidden and
    // Enter in the name field saves.
    GBAdatatvet->setVisible(ForrasCegCombo->count() > 0);
  }
  setWindowTitle(cim);
  FejFelirat->setText(cim);
  // The size is settled only after the group's visibility is known, and centring must follow it
  // because it depends on the final size.
  adjustSize();
  FormKozepre(this, parentWidget());
  DBCegekCegnev->setFocus();
}

// Both accept and reject arrive here, so the two connections are closed however the window ends.
void TCegekModForm::done(int r) {
  FormPozicioMegjegyzes(this);
  KapcsolatBontas(CegLetrehozConnection);
  KapcsolatBontas(ForrasConnection);
  QDialog::done(r);
}

void TCegekModForm::CBAllapotAllitas(bool engedelyezett) {
  for (QCheckBox* cb : GBAdatatvet->findChildren<QCheckBox*>())
    if (cb != CBAtvet)
      cb->setEnabled(engedelyezett);
  ForrasCegCombo->setEnabled(engedelyezett);
}

QString TCegekModForm::forrasAdatbazis() const { return ForrasCegCombo->currentData().toString(); }

// Checks that each chosen table comes with the tables it depends on; nothing is ticked
// automatically, and the first unmet rule stops with its warning. The rules add up: the products
// need the settings, which in turn need the payment methods and the supplier profiles, so ticking
// the products requires seven other boxes in all.
bool TCegekModForm::atvetelFuggosegek() {
  const auto hianyzik = [](std::initializer_list<QCheckBox*> dobozok) {
    return std::any_of(dobozok.begin(), dobozok.end(), [](QCheckBox* cb) { return !cb->isChecked(); });
  };
  if (CBTablaUGYFEL->isChecked() && hianyzik({CBTablaFIZMOD, CBTablaCSOPORTOKP}))
    return figyelmeztetes(QStringLiteral("A partnernyilvántartás átvétele csak a fizetési módok és a partnercsoportok "
                                         "átvételével együtt lehetséges!"),
                          CBTablaUGYFEL);
  if (CBTablaTERMEK->isChecked() &&
      hianyzik({CBTablaAFAKULCS, CBTablaCSOPORTOKT, CBTablaDEVIZANEM, CBTablaRaktar, CBTablaBEALLITASOK}))
    return figyelmeztetes(QStringLiteral("A terméknyilvántartás átvétele csak az ÁFA kulcsok, termékcsoportok, "
                                         "pénznemek, raktárak és beállítások átvételével együtt lehetséges!"),
                          CBTablaTERMEK);
  if (CBTablaARFOLYAM->isChecked() && hianyzik({CBTablaDEVIZANEM}))
    return figyelmeztetes(QStringLiteral("Az árfolyamok átvétele csak a pénznemek átvételével együtt lehetséges!"),
                          CBTablaARFOLYAM);
  if (CBTablaBEALLITASOK->isChecked() && hianyzik({CBTablaFIZMOD, CBTablaDEVIZANEM, CBTablaSZALLITOIPROFIL}))
    return figyelmeztetes(QStringLiteral("A beállítások átvétele csak a fizetési módok, a pénznemek és a szállítói "
                                         "profilok átvételével együtt lehetséges!"),
                          CBTablaBEALLITASOK);
  return true;
}

bool TCegekModForm::EllenorzesOK() {
  OKBtn->setFocus();
  const QString nev = DBCegekCegnev->text().trimmed();
  // The trimmed name is written back because Adatmentes reads the field again and saves what it
  // finds there.
  DBCegekCegnev->setText(nev);
  if (nev.isEmpty())
    return figyelmeztetes(QStringLiteral("Kérem, adja meg a cég nevét!"), DBCegekCegnev);
  // The company's own row is left out of the search, so a company can be saved under its unchanged
  // name. For a new company the excluded id is 0.
  if (RekordSzam(RendszerConnection, QStringLiteral("id"), QStringLiteral("cegek"),
                 QStringLiteral("id<>") + QString::number(ModositandoCegID) + QStringLiteral(" and cegnev=") +
                     SQLIdezet(nev)) > 0)
    return figyelmeztetes(QStringLiteral("Ilyen cégnév már szerepel a nyilvántartásban!"), DBCegekCegnev);
  if (CBAtvet->isChecked() && !atvetelFuggosegek())
    return false;
  if (ModositandoCegID == 0)
    return true;
  // This check gives a deleted company and a modified one their separate messages. With 4 read at
  // opening and 5 in the table now, somebody else has saved in between. It cannot cover a change
  // made after it, which is why the update repeats the condition.
  const int aktualis = BuildnoLekerdezes(RendszerConnection, ModositandoCegID, QStringLiteral("CEGEK"));
  if (aktualis == -1)
    return figyelmeztetes(QStringLiteral("Ezt a céget egy másik felhasználó kitörölte, így a mentés nem lehetséges!"), nullptr);
  if (m_buildno < aktualis)
    return figyelmeztetes(QStringLiteral("A cég adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"),
                          nullptr);
  return true;
}

// A changed name is saved only over the row as it was read (BUILDNO), so a
// change made meanwhile by another workstation is never overwritten.
bool TCegekModForm::Adatmentes() {
  if (!EllenorzesOK())
    return false;
  try {
    const QString nev = DBCegekCegnev->text();
    Lekerdezes q(RendszerConnection);
    if (ModositandoCegID == 0) {
      // The generated name is kept in the member because cegAdatbazisLetrehozas creates the
      // database under it after the row is saved.
      m_adatbazis = CegAdatbazisNevKepzes(nev);
      // The insert is run with Open, as a query, because returning hands back the new ID as a
      // result row.
      q.Open(QStringLiteral("insert into CEGEK (CEGNEV, ADATBAZIS) values (?, ?) returning ID"), {nev, m_adatbazis});
      MentettCegID = q.AsInteger(QStringLiteral("ID"));
      return true;
    }
    // Zero affected rows means that the row was deleted or its BUILDNO has moved on since it was
    // read. A successful save raises the number, which makes the same test fail in any other
    // window still holding the old one.
    if (q.ExecSQL(QStringLiteral("update CEGEK set CEGNEV=?, BUILDNO=BUILDNO+1 where ID=? and BUILDNO=?"),
                  {nev, ModositandoCegID, m_buildno}) == 0)
      return figyelmeztetes(QStringLiteral("A cég adatait egy másik felhasználó módosította, így a mentés nem lehetséges!"),
                            nullptr);
    MentettCegID = ModositandoCegID;
    return true;
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
}

// A new company's row is saved first; its database is created, brought to
// the schema and filled at once. When that fails the window still closes:
// the next entry into the company completes the database.
void TCegekModForm::MentesActExecute() {
  if (!RendszergazdaJogosultsag() || !Adatmentes())
    return;
  if (ModositandoCegID == 0) {
    // The window accepts no input during the long work. The scope guard enables it again and ends
    // the progress display on every way out, including an exception from a lost connection, in
    // which case accept is not reached.
    setEnabled(false);
    const auto vege = qScopeGuard([this] {
      FolyamatVege();
      setEnabled(true);
    });
    cegAdatbazisLetrehozas();
  }
  accept();
}

bool TCegekModForm::cegAdatbazisLetrehozas() {
  const TMainFormAdatok& f = Foablak();
  // The source connection is attempted only when copying is ticked and a source is selected. If it
  // fails, masol is false and the company's database is still created, just without copied data.
  const bool masol = CBAtvet->isChecked() && !forrasAdatbazis().isEmpty() &&
                     AdatbazisKapcsolodas(ForrasConnection, f.SQLJelszo, f.SQLFelhasznalo, forrasAdatbazis(), f.Adatforras, false);
  QLabel* cimke = FolyamatbanForm ? FolyamatbanForm->UzenetLabel : nullptr;
  FolyamatMutatas(QStringLiteral("Céges adatbázis létrehozása"));
  if (!AdatbazisKapcsolodasVagyLetrehozas(CegLetrehozConnection, m_adatbazis, cimke))
    return false;
  FolyamatMutatas(QStringLiteral("Céges adatbázis ellenőrzése"));
  if (!CegesAdatbazisEllenorzes(CegLetrehozConnection, cimke, !masol))
    return false;
  // Copying has to come after the schema step, because CopySQLTable empties and fills tables that
  // must already exist.
  if (masol)
    atvetel();
  return true;
}

// For the small corrections between copies: a failing statement is ignored and the copying goes
// on, while a lost connection still breaks it off.
void TCegekModForm::cegSQL(const QString& sql) {
  hibaNelkul([&] { Lekerdezes(CegLetrehozConnection).ExecSQL(sql); });
}

bool TCegekModForm::masolas(QCheckBox* doboz, const QString& kulcs, const QString& tabla) {
  return CopySQLTable(kulcs, tabla, doboz->text());
}

// The order and the conditions keep related data consistent: a table is
// copied only together with the tables its rows refer to.
void TCegekModForm::atvetel() {
  const auto be = [](QCheckBox* cb) { return cb->isChecked(); };
  const QString id = QStringLiteral("ID");
  // The flags come in two kinds. This one and termekdij are true only if the table was really
  // copied; afa, fizmod, szallmod and profil are also true when their box is unticked, so they
  // turn false only on a failed copy.
  const bool raktar = be(CBTablaRaktar) && masolas(CBTablaRaktar, id, QStringLiteral("RAKTAR"));
  bool deviza = true;
  if (be(CBTablaDEVIZANEM)) {
    deviza = masolas(CBTablaDEVIZANEM, id, QStringLiteral("DEVIZANEM"));
    if (deviza)
      cegSQL(QStringLiteral("UPDATE DEVIZANEM SET HPZARAS=NULL"));
    if (be(CBTablaARFOLYAM))
      masolas(CBTablaARFOLYAM, QString(), QStringLiteral("ARFOLYAM"));
  }
  const bool afa = !be(CBTablaAFAKULCS) || masolas(CBTablaAFAKULCS, id, QStringLiteral("AFAKULCS"));
  const bool fizmod = !be(CBTablaFIZMOD) || masolas(CBTablaFIZMOD, id, QStringLiteral("FIZMOD"));
  const bool szallmod = !be(CBTablaSZALLMOD) || masolas(CBTablaSZALLMOD, id, QStringLiteral("SZALLMOD"));
  bool csoport = true;
  if (be(CBTablaCSOPORTOKP) || be(CBTablaCSOPORTOKT) || be(CBTablaCSOPORTOKB)) {
    // One table holds all kinds of groups, told apart by the start of TIPUS, so it is copied whole
    // and the unwanted kinds are deleted. With only the product groups ticked, the P rows and
    // those beginning with neither P nor T are removed.
    csoport = CopySQLTable(id, QStringLiteral("CSOPORTOK"), QStringLiteral("Csoportok"));
    if (!be(CBTablaCSOPORTOKP))
      cegSQL(QStringLiteral("DELETE FROM CSOPORTOK WHERE TIPUS like 'P%'"));
    if (!be(CBTablaCSOPORTOKT))
      cegSQL(QStringLiteral("DELETE FROM CSOPORTOK WHERE TIPUS like 'T%'"));
    if (!be(CBTablaCSOPORTOKB))
      cegSQL(QStringLiteral("DELETE FROM CSOPORTOK WHERE (TIPUS not like 'P%' AND TIPUS not like 'T%')"));
  }
  if (be(CBTablaIRSZ))
    masolas(CBTablaIRSZ, QString(), QStringLiteral("IRSZ"));
  if (be(CBTablaMEGJEGYSABLON)) {
    masolas(CBTablaMEGJEGYSABLON, id, QStringLiteral("MEGJEGYSABLON"));
    masolas(CBTablaMEGJEGYSABLON, id, QStringLiteral("EMAILSABLON"));
  }
  const bool profil = !be(CBTablaSZALLITOIPROFIL) || masolas(CBTablaSZALLITOIPROFIL, id, QStringLiteral("SZALLITOIPROFIL"));
  const bool termekdij = be(CBTablaTERMEKDIJ_TORZS) && masolas(CBTablaTERMEKDIJ_TORZS, id, QStringLiteral("TERMEKDIJ_TORZS"));
  bool ugyfel = true;
  if (be(CBTablaUGYFEL) && fizmod && csoport) {
    ugyfel = masolas(CBTablaUGYFEL, id, QStringLiteral("UGYFEL"));
    if (be(CBTablaCSOPORTOKT))
      CopySQLTable(QString(), QStringLiteral("UGYFEL_EGYEDIKEDV"), QStringLiteral("Partner egyedi kedvezmények"));
  }
  bool termek = true;
  // The boxes were already checked together by atvetelFuggosegek, so these flags test whether the
  // copies actually succeeded.
  if (be(CBTablaTERMEK) && afa && csoport) {
    termek = masolas(CBTablaTERMEK, id, QStringLiteral("TERMEK"));
    if (termek) {
      if (raktar)
        CopySQLTable(QString(), QStringLiteral("POLCHELY"), QStringLiteral("Polchelyek"));
      if (termekdij)
        CopySQLTable(QString(), QStringLiteral("TERMEKDIJ_PAROSITAS"), QStringLiteral("Termékdíj párosítások"));
      // The components are copied only if the warehouses were. When they are skipped or their copy
      // fails, OSSZETEVOKBOL is cleared in the products, so that it does not stand beside an empty
      // component table.
      if (!raktar || !CopySQLTable(QString(), QStringLiteral("OSSZETEVOK"), QStringLiteral("Termék összetevők")))
        cegSQL(QStringLiteral("UPDATE TERMEK SET OSSZETEVOKBOL=NULL"));
      CopySQLTable(QString(), QStringLiteral("FENYKEPEK"), QStringLiteral("Termék fényképek"));
      CopySQLTable(QString(), QStringLiteral("TERMEK_AZONOSITOK"), QStringLiteral("Alternatív termékkódok/cikkszámok"));
    }
  }
  if (be(CBTablaUGYFEL) && be(CBTablaTERMEK) && be(CBTablaDEVIZANEM) && ugyfel && termek && deviza)
    CopySQLTable(QString(), QStringLiteral("UGYFEL_EGYEDIARAK"), QStringLiteral("Partner egyedi árak"));
  // The box is tested again because fizmod and szallmod are true for an unticked box too, and the
  // translations are wanted only for tables that were chosen.
  const bool fizmodVan = be(CBTablaFIZMOD) && fizmod;
  const bool szallmodVan = be(CBTablaSZALLMOD) && szallmod;
  const bool termekVan = be(CBTablaTERMEK) && termek;
  if (be(CBTablaBEALLITASOK) || fizmodVan || szallmodVan || termekVan) {
    CopySQLTable(QString(), QStringLiteral("FORDITASTORZS"), QStringLiteral("Fordítások"));
    // The translations are also copied whole and then thinned by type: with the shipping methods
    // unticked, for example, the rows of type Z are deleted.
    const std::pair<bool, const char*> forditasok[] = {
        {be(CBTablaBEALLITASOK), "B"}, {fizmodVan, "F"}, {szallmodVan, "Z"}, {termekVan, "T"}};
    for (const auto& [kell, tipus] : forditasok)
      if (!kell)
        cegSQL(QStringLiteral("DELETE FROM FORDITASTORZS WHERE TIPUS='") + QLatin1String(tipus) + QLatin1Char('\''));
  }
  if (be(CBTablaBEALLITASOK) && deviza && fizmod && profil) {
    CopySQLTable(QString(), QStringLiteral("BIZONYLATTOMB"), QStringLiteral("Számlatömbök"));
    if (masolas(CBTablaBEALLITASOK, QString(), QStringLiteral("BEALLITASOK"))) {
      // The Build row and the rows whose CIM begins with NAVONLINE- belong to the source company's
      // database and are not carried over with the other settings.
      cegSQL(QStringLiteral("DELETE FROM BEALLITASOK WHERE CIM='Build'"));
      cegSQL(QStringLiteral("DELETE FROM BEALLITASOK WHERE CIM like 'NAVONLINE-%'"));
      CopySQLTable(id, QStringLiteral("LOGO"), QStringLiteral("Céges logo"));
    }
    if (masolas(CBTablaBEALLITASOK, QString(), QStringLiteral("PAROSITAS"))) {
      // Pairings of types Z and M are dropped when the shipping methods or the document groups
      // were not chosen.
      if (!be(CBTablaSZALLMOD))
        cegSQL(QStringLiteral("DELETE FROM PAROSITAS WHERE TIPUS='Z'"));
      if (!be(CBTablaCSOPORTOKB))
        cegSQL(QStringLiteral("DELETE FROM PAROSITAS WHERE TIPUS='M'"));
    }
  }
}

// Opens the source, empties the target, compares the two structures and then inserts the rows,
// warning at the first step that fails. The source comes first, so a table that cannot be read
// there leaves the target's rows untouched.
bool TCegekModForm::CopySQLTable(const QString& kulcsOszlop, const QString& tabla, const QString& felirat) {
  FolyamatMutatas(felirat + QStringLiteral(" átvétele"));
  HomokoraKurzor kurzor;
  Lekerdezes forras(ForrasConnection);
  const QString rendezes = kulcsOszlop.isEmpty() ? QString() : QStringLiteral("\norder by ") + kulcsOszlop;
  if (!hibaNelkul([&] { forras.Open(QStringLiteral("select * from ") + tabla + QLatin1Char(' ') + rendezes); }))
    return figyelmeztetes(QStringLiteral("Az átvenni kívánt ") + tabla + QStringLiteral(" tábla megnyitása nem sikerült!"),
                          nullptr);
  Lekerdezes cel(CegLetrehozConnection);
  // Rows already in the new table have to go, since their ids could clash with the copied ones.
  // RESTART IDENTITY also sets the table's own sequences back to their start.
  const QString urites = QStringLiteral("TRUNCATE TABLE ") + tabla + QStringLiteral(" RESTART IDENTITY");
  if (!hibaNelkul([&] { cel.ExecSQL(urites); }))
    return figyelmeztetes(QStringLiteral("Az új céghez létrehozott adatbázis ") + tabla +
                              QStringLiteral(" táblájának kiürítése nem sikerült!"),
                          nullptr);
  QSqlRecord celMezok;
  if (!hibaNelkul([&] {
        // The condition returns no rows; the query serves only to learn the target's columns,
        // which then drive both the comparison and the insert.
        cel.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" where false"));
        celMezok = cel.Rekord();
      }))
    return figyelmeztetes(QStringLiteral("Az új cég ") + tabla + QStringLiteral(" táblájának megnyitása nem sikerült!"), nullptr);
  if (!azonosSzerkezet(forras.Rekord(), celMezok))
    return figyelmeztetes(QStringLiteral("Az átvenni kívánt ") + tabla +
                              QStringLiteral(" tábla adatstruktúrája elavult vagy nem megfelelő, ezért annak tartalma "
                                             "nem vehető át!"),
                          nullptr);
  // The second call adds the number of rows, against which sorokMasolasa reports its running
  // total.
  FolyamatMutatas(felirat + QStringLiteral(" átvétele"), forras.RecordCount());
  if (EgysegkentFut(CegLetrehozConnection, [&](Lekerdezes&) { sorokMasolasa(forras, celMezok, tabla); }))
    return true;
  // After a failed copy the table is emptied again, so that no part of the source's rows remains.
  // An error of this statement is ignored, and the user sees only the warning about the copy.
  hibaNelkul([&] { cel.ExecSQL(urites); });
  return figyelmeztetes(QStringLiteral("A(z) ") + felirat + QStringLiteral(" átvétele során hiba lépett fel!"), nullptr);
}
