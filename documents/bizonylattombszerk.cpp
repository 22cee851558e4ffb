/*
 * Edits one number pad in a modal dialog: the caller sets TombTipus and TombID before showing it
 * and reads MentettID afterwards. The first show event fills the widgets from the database, and
 * choosing an offer type reloads the checklist from that type's table. Saving runs through
 * MentesActExecute, which first checks the input, then writes the row, and closes the dialog only
 * when both succeed. The BUILDNO read at opening is kept until the save, so a row changed
 * meanwhile by someone else is refused rather than overwritten.
 */
#include "documents/bizonylattombszerk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/sugobillentyu.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The row changed or vanished since the editor read it.
struct ElavultSor {};

// What an offer type assigns.
struct TFelajanlas {
  // Stored in FELAJANLASTIPUS and used as the item data of the combo box.
  QString kod;
  QString felirat;
  QString csoport;
  // Goes into SQL text by concatenation, so it has to stay a constant table name and must not come
  // from input.
  QString tabla;
  // Accusative form, because the messages put it after the name of the ticked item.
  QString targy;
  QString nincsKijelolve;
};

// The order here is the order in the combo box. The vector is static, so the pointers that
// felajanlasKodra hands out stay valid for the whole run.
const std::vector<TFelajanlas>& felajanlasok() {
  static const std::vector<TFelajanlas> f{
      {QStringLiteral("F"), QStringLiteral("Fizetési módhoz rendelve"), QStringLiteral("Fizetési mód"),
       QStringLiteral("FIZMOD"), QStringLiteral("fizetési módot"),
       QStringLiteral("Kérem, válasszon ki egy fizetési módot vagy kapcsolja ki a fizetési módhoz rendelést!")},
      {QStringLiteral("D"), QStringLiteral("Pénznemhez rendelve"), QStringLiteral("Pénznem"), QStringLiteral("DEVIZANEM"),
       QStringLiteral("pénznemet"),
       QStringLiteral("Kérem, válasszon ki egy pénznemet vagy kapcsolja ki a pénznemhez rendelést!")},
      {QStringLiteral("P"), QStringLiteral("Szállítói profilhoz rendelve"), QStringLiteral("Szállítói profil"),
       QStringLiteral("SZALLITOIPROFIL"), QStringLiteral("szállítói profilt"),
       QStringLiteral("Kérem, válasszon ki egy szállítói profilt vagy kapcsolja ki a profilhoz történő rendelést!")},
  };
  return f;
}

// An empty or unknown code gives null, which FelajanlComboChange takes as the offer being switched
// off.
const TFelajanlas* felajanlasKodra(const QString& kod) {
  for (const TFelajanlas& f : felajanlasok())
    if (f.kod == kod)
      return &f;
  return nullptr;
}

// The ids of a stored list ",1,5,", as numbers.
QVariantList azonositok(const QString& lista) {
  // The leading and trailing commas yield empty pieces, which the split drops, and a piece that is
  // not a number is skipped: ",1,5," gives 1 and 5.
  QVariantList idk;
  for (const QString& s : lista.split(QLatin1Char(','), Qt::SkipEmptyParts))
    if (bool ok = false; s.trimmed().toInt(&ok), ok)
      idk << s.trimmed().toInt();
  return idk;
}

// An empty pattern means free text. The validator is a child of the field and is deleted with it.
QLineEdit* mezo(QWidget* szulo, const QString& nev, int hossz, const QString& minta) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  if (!minta.isEmpty())
    m->setValidator(new QRegularExpressionValidator(QRegularExpression(minta), m));
  return m;
}

QHBoxLayout* megjegyzessel(QWidget* szulo, QWidget* mezo, const QString& megjegyzes) {
  auto* s = new QHBoxLayout;
  s->addWidget(mezo);
  s->addWidget(new QLabel(megjegyzes, szulo), 1);
  return s;
}

}  // namespace

// Only builds and connects the widgets. Whatever depends on TombTipus or TombID waits for
// FormShow, because the caller sets those after construction.
TBizonylattombSzerkForm::TBizonylattombSzerkForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("BizonylattombSzerkForm"));
  auto* l = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, l);
  auto* f = new QFormLayout;
  DBElotag = mezo(this, QStringLiteral("DBElotag"), 2, QStringLiteral("[0-9A-Za-z]{0,2}"));
  DBElotag->setMaximumWidth(60);
  DBNyitosorszam = mezo(this, QStringLiteral("DBNyitosorszam"), 4, QStringLiteral("[0-9]{0,4}"));
  DBNyitosorszam->setMaximumWidth(60);
  DBMegjegyzes = mezo(this, QStringLiteral("DBMegjegyzes"), 50, QString());
  DBMegjegyzes->setMinimumWidth(300);
  FelajanlCombo = new QComboBox(this);
  FelajanlCombo->setObjectName(QStringLiteral("FelajanlCombo"));
  f->addRow(QStringLiteral("Bizonylatszám előtag:"), megjegyzessel(this, DBElotag, QStringLiteral("(max. 2 karakter)")));
  f->addRow(QStringLiteral("Bizonylatszám kezdő sorszáma:"),
            megjegyzessel(this, DBNyitosorszam, QStringLiteral("(állítható 1-9999-ig)")));
  f->addRow(QStringLiteral("Megjegyzés:"), DBMegjegyzes);
  f->addRow(QStringLiteral("Automatikus felajánlás:"), FelajanlCombo);
  l->addLayout(f);
  CBAlapertelmezett = new QCheckBox(QStringLiteral("Alapértelmezett felajánlásnak kijelöl"), this);
  CBAlapertelmezett->setObjectName(QStringLiteral("CBAlapertelmezett"));
  l->addWidget(CBAlapertelmezett);
  FelajanlGroup = new QGroupBox(this);
  FelajanlGroup->setObjectName(QStringLiteral("FelajanlGroup"));
  auto* g = new QVBoxLayout(FelajanlGroup);
  FelajanlCLB = new QListWidget(FelajanlGroup);
  FelajanlCLB->setObjectName(QStringLiteral("FelajanlCLB"));
  FelajanlCLB->setMinimumHeight(140);
  g->addWidget(FelajanlCLB, 1);
  auto* gombok = new QHBoxLayout;
  MindBtn = new QPushButton(QStringLiteral("Mind kijelöl"), FelajanlGroup);
  InverzBtn = new QPushButton(QStringLiteral("Inverz"), FelajanlGroup);
  for (QPushButton* b : {MindBtn, InverzBtn}) {
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter could press one of
    // these instead of saving.
    b->setAutoDefault(false);
    gombok->addWidget(b);
  }
  gombok->addStretch();
  g->addLayout(gombok);
  l->addWidget(FelajanlGroup, 1);
  FelajanlGroup->hide();
  MentesMegseSor(this, l, MentesBtn, MegseBtn);
  MentesBtn->setObjectName(QStringLiteral("MentesBtn"));
  connect(MentesBtn, &QPushButton::clicked, this, &TBizonylattombSzerkForm::MentesActExecute);
  connect(FelajanlCombo, &QComboBox::currentIndexChanged, this, &TBizonylattombSzerkForm::FelajanlComboChange);
  const auto jeloles = [this](bool inverz) {
    for (int i = 0; i < FelajanlCLB->count(); ++i) {
      QListWidgetItem* e = FelajanlCLB->item(i);
      // With inverz false the first operand is true and the item gets ticked whatever its state;
      // with inverz true a ticked item is cleared and an unticked one is ticked.
      e->setCheckState(!inverz || e->checkState() != Qt::Checked ? Qt::Checked : Qt::Unchecked);
    }
  };
  connect(MindBtn, &QPushButton::clicked, this, [jeloles] { jeloles(false); });
  connect(InverzBtn, &QPushButton::clicked, this, [jeloles] { jeloles(true); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { MentesActExecute(); });
  SugoBillentyu(this, QStringLiteral("bizonylattomb_rogzites.htm"));
}

// A dialog can get more than one show event. Loading again would append the combo items a second
// time and overwrite what the user has typed, hence the flag.
void TBizonylattombSzerkForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

// The switched-off entry carries an empty string as its data, so an empty result means that no
// offer type is chosen.
QString TBizonylattombSzerkForm::felajanlas() const { return FelajanlCombo->currentData().toString(); }

void TBizonylattombSzerkForm::FormShow() {
  const bool szamla = TombTipus == QLatin1String("S");
  // Zero marks a pad that is not in the database yet; the same test picks insert or update in
  // Adatmentes.
  const bool uj = TombID == 0;
  setWindowTitle(uj ? (szamla ? QStringLiteral("Új számlatömb rögzítése") : QStringLiteral("Új szállítólevéltömb rögzítése"))
                    : (szamla ? QStringLiteral("Számlatömb módosítása") : QStringLiteral("Szállítólevéltömb módosítása")));
  FejFelirat->setText(windowTitle());
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  // When Enter steps between the fields, a default button would compete for the same key.
  MentesBtn->setDefault(!Foablak().EnterNavigacio);
  MentettID = 0;
  // While this is set, FelajanlComboChange ticks the ids stored with the pad; once it is cleared,
  // a change of type starts with nothing ticked.
  m_mutatas = true;
  // Adding the first item and selecting the stored type would both fire the change handler before
  // the data is complete. Signals are held back and the handler is called once by hand at the end.
  FelajanlCombo->blockSignals(true);
  FelajanlCombo->addItem(QStringLiteral("Kikapcsolva"), QString());
  const bool vanProfil = RekordSzam(MainConnection, QStringLiteral("ID"), QStringLiteral("SZALLITOIPROFIL"), QString()) > 0;
  // Payment methods are offered for invoice pads only, and supplier profiles only if at least one
  // exists. A "Z" pad with no profiles in the database therefore gets just the switched-off entry
  // and the currency.
  for (const TFelajanlas& f : felajanlasok())
    if ((f.kod != QLatin1String("F") || szamla) && (f.kod != QLatin1String("P") || vanProfil))
      FelajanlCombo->addItem(f.felirat, f.kod);
  DBNyitosorszam->setText(QStringLiteral("1"));
  if (!uj) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select * from bizonylattomb where id=?"), {TombID});
    if (q.Eof()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a bizonylattömböt egy másik felhasználó törölte a rendszerből!"));
      // Closing is put off with a timer so that the show event can finish before the dialog is
      // rejected.
      QTimer::singleShot(1, this, &QDialog::reject);
      return;
    }
    // Kept for the save: the old prefix tells whether the user changed it, and the build number
    // tells whether the row is still the one shown here.
    m_elotag = q.AsString(QStringLiteral("ELOTAG"));
    m_buildno = q.AsInteger(QStringLiteral("BUILDNO"));
    m_felajanlasIdk = q.AsString(QStringLiteral("FELAJANLASIDK"));
    DBElotag->setText(m_elotag);
    DBNyitosorszam->setText(QString::number(q.AsInteger(QStringLiteral("NYITOSORSZAM"))));
    DBMegjegyzes->setText(q.AsString(QStringLiteral("MEGJEGYZES")));
    // findData gives -1 for a type that is not in the list, and the max turns that into 0, the
    // switched-off entry.
    FelajanlCombo->setCurrentIndex(std::max(0, FelajanlCombo->findData(q.AsString(QStringLiteral("FELAJANLASTIPUS")))));
    CBAlapertelmezett->setChecked(q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"));
  }
  FelajanlCombo->blockSignals(false);
  FelajanlComboChange();
  m_mutatas = false;
  DBElotag->setFocus();
}

void TBizonylattombSzerkForm::FelajanlComboChange() {
  const TFelajanlas* f = felajanlasKodra(felajanlas());
  if (!f) {
    m_felajanlasIdk.clear();
    FelajanlCLB->clear();
  } else {
    // Stored ids make sense only for the table they were saved with, so a switch made by the user
    // passes an empty list.
    AjanlasTorzsBetoltese(f->kod, m_mutatas ? m_felajanlasIdk : QString());
    FelajanlGroup->setTitle(f->csoport);
  }
  // The checklist and the default flag exclude each other: the flag can be set only for a pad
  // without an offer type.
  FelajanlGroup->setVisible(f);
  CBAlapertelmezett->setVisible(!f);
  // The layout must take in the changed visibility first, or adjustSize would work from the old
  // size hint.
  layout()->activate();
  adjustSize();
}

void TBizonylattombSzerkForm::AjanlasTorzsBetoltese(const QString& kod, const QString& kijelolt) {
  FelajanlCLB->clear();
  const TFelajanlas* f = felajanlasKodra(kod);
  QString sql = QStringLiteral("select id,megnevezes from ") + f->tabla + QLatin1Char(' ');
  QVariantList ertekek;
  // Only this type filters out deleted rows. One that is already assigned to the pad is still
  // listed, so that it stays visible and keeps its tick.
  if (kod == QLatin1String("F")) {
    const QVariantList tartott = azonositok(kijelolt);
    sql += QStringLiteral("where torolt is null");
    // One placeholder per id, less the last comma: for ",1,5," the repeated text "?,?," becomes
    // "?,?" and the condition reads "or id in (?,?)".
    if (!tartott.isEmpty())
      sql += QStringLiteral(" or id in (") + QStringLiteral("?,").repeated(tartott.size()).chopped(1) + QLatin1Char(')');
    ertekek = tartott;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql + QStringLiteral(" order by megnevezes"), ertekek);
  for (; !q.Eof(); q.Next()) {
    const int id = q.AsInteger(QStringLiteral("id"));
    auto* e = new QListWidgetItem(q.AsString(QStringLiteral("megnevezes")), FelajanlCLB);
    e->setData(Qt::UserRole, id);
    // The id is searched together with its commas, so 1 is found in ",1,5," but not in ",15,".
    e->setCheckState(kijelolt.contains(QLatin1Char(',') + QString::number(id) + QLatin1Char(',')) ? Qt::Checked
                                                                                                 : Qt::Unchecked);
  }
}

// Needs a code from the table above, since the entry found is used without a null test;
// EllenorzesOK calls it only when a type is chosen. It stops at the first ticked item that fails.
bool TBizonylattombSzerkForm::hozzarendelesEllenorzes(const QString& kod) {
  const TFelajanlas* f = felajanlasKodra(kod);
  bool vanKijelolt = false;
  for (int i = 0; i < FelajanlCLB->count(); ++i) {
    const QListWidgetItem* e = FelajanlCLB->item(i);
    if (e->checkState() != Qt::Checked)
      continue;
    vanKijelolt = true;
    const int id = e->data(Qt::UserRole).toInt();
    const QString nev = QStringLiteral("A(z) ") + e->text() + QLatin1Char(' ') + f->targy;
    if (BuildnoLekerdezes(MainConnection, id, f->tabla) == -1) {
      FigyelmeztetoUzenet(nev + QStringLiteral(" egy másik felhasználó kitörölte, így a mentés nem lehetséges!"));
      return false;
    }
    // Zero means that no pad holds the item, and the pad's own id is fine too, otherwise saving an
    // unchanged assignment would be refused.
    const int masik = BizonylattombFelajanlas(TombTipus, kod, id);
    if (masik != 0 && masik != TombID) {
      FigyelmeztetoUzenet(nev + (TombTipus == QLatin1String("S")
                                     ? QStringLiteral(" már egy másik számlatömbhöz hozzárendelte!")
                                     : QStringLiteral(" már egy másik szállítólevéltömbhöz hozzárendelte!")));
      return false;
    }
  }
  if (!vanKijelolt)
    FigyelmeztetoUzenet(f->nincsKijelolve);
  return vanKijelolt;
}

bool TBizonylattombSzerkForm::EllenorzesOK() {
  // Takes the focus out of the field being edited, which a click would do by itself but the F10
  // shortcut does not.
  MentesBtn->setFocus();
  DBElotag->setText(DBElotag->text().trimmed());
  DBMegjegyzes->setText(DBMegjegyzes->text().trimmed());
  // An empty field converts to 0, so both an empty and a zero serial become 1. The upper end,
  // 9999, follows from the four-digit limit of the field.
  if (DBNyitosorszam->text().toInt() <= 0)
    DBNyitosorszam->setText(QStringLiteral("1"));
  const QString elotag = DBElotag->text();
  // The question is asked only for an existing pad and ignores case: changing "ab" to "AB" passes
  // silently, "ab" to "ac" asks. Answering no stops the save.
  if (TombID != 0 && elotag.toUpper() != m_elotag.toUpper() &&
      !IgenNemKerdes(QStringLiteral("Ön megváltoztatta a bizonylattömb előtagját!\rÚj előtag esetén a megadott "
                                    "kezdősorszámtól indul majd a sorszámozás, már korábban használt előtag esetén "
                                    "pedig folytatódik.\rBiztosan szeretné elmenteni ezt a beállítást?"),
                     QStringLiteral("Figyelmeztetés")))
    return false;
  Lekerdezes q(MainConnection);
  // A prefix may occur once per kind, not counting the pad itself. An empty prefix is stored as
  // null, which "=" never matches in SQL, so it needs its own condition and one parameter fewer.
  q.Open(QStringLiteral("select count(*) as db from bizonylattomb where tipus=? and id<>? and ") +
             (elotag.isEmpty() ? QStringLiteral("elotag is null") : QStringLiteral("elotag=?")),
         elotag.isEmpty() ? QVariantList{TombTipus, TombID} : QVariantList{TombTipus, TombID, elotag});
  if (q.AsInteger(QStringLiteral("db")) > 0) {
    FigyelmeztetoUzenet(TombTipus == QLatin1String("S")
                            ? QStringLiteral("Ilyen előtagú számlatömb már szerepel a nyilvántartásban!")
                            : QStringLiteral("Ilyen előtagú szállítólevéltömb már szerepel a nyilvántartásban!"));
    DBElotag->setFocus();
    return false;
  }
  return felajanlas().isEmpty() || hozzarendelesEllenorzes(felajanlas());
}

// A modification is one update guarded by the BUILDNO read at opening.
bool TBizonylattombSzerkForm::Adatmentes() {
  const QString kod = felajanlas();
  QString idk;
  // Builds ",1,5" from the ticked items; the closing comma is added when the value is bound,
  // giving the ",1,5," form that the loading code searches.
  for (int i = 0; i < FelajanlCLB->count(); ++i)
    if (FelajanlCLB->item(i)->checkState() == Qt::Checked)
      idk += QLatin1Char(',') + FelajanlCLB->item(i)->data(Qt::UserRole).toString();
  // The checkbox can still be ticked while it is hidden, so the flag counts only when no offer
  // type is chosen.
  const bool alapertelmezett = kod.isEmpty() && CBAlapertelmezett->isChecked();
  const QString elotag = DBElotag->text();
  // The order must match the first six placeholders of both the update and the insert. Empty texts
  // are stored as null, which the prefix check relies on.
  const QVariantList ertekek{elotag.isEmpty() ? QVariant() : QVariant(elotag), DBNyitosorszam->text().toInt(),
                             kod.isEmpty() ? QVariant() : QVariant(kod),
                             kod.isEmpty() ? QVariant() : QVariant(idk + QLatin1Char(',')),
                             DBMegjegyzes->text().isEmpty() ? QVariant() : QVariant(DBMegjegyzes->text()),
                             alapertelmezett ? QVariant(QStringLiteral("T")) : QVariant()};
  int id = TombID;
  const bool sikerult = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    if (TombID != 0) {
      // If the pad was opened at build number 3 and somebody else's save has raised it to 4, no
      // row matches and the count is 0; a deleted row gives the same. Throwing keeps this apart
      // from a database failure, which is reported separately.
      if (q.ExecSQL(QStringLiteral("update bizonylattomb set elotag=?, nyitosorszam=?, felajanlastipus=?, "
                                   "felajanlasidk=?, megjegyzes=?, alapertelmezett=?, buildno=buildno+1 "
                                   "where id=? and buildno=?"),
                    ertekek + QVariantList{TombID, m_buildno}) == 0)
        throw ElavultSor{};
    } else {
      q.Open(QStringLiteral("insert into bizonylattomb (elotag, nyitosorszam, felajanlastipus, felajanlasidk, "
                            "megjegyzes, alapertelmezett, tipus) values (?,?,?,?,?,?,?) returning id"),
             ertekek + QVariantList{TombTipus});
      // The new key is needed below to exempt this row when the other defaults are cleared, and
      // later for MentettID.
      id = q.AsInteger(QStringLiteral("id"));
      q.Close();
    }
    // Keeps a single default per kind by clearing the flag on the other pads of the same type.
    if (alapertelmezett)
      q.ExecSQL(QStringLiteral("update bizonylattomb set alapertelmezett=null where tipus=? and id<>?"), {TombTipus, id});
  });
  if (!sikerult) {
    FigyelmeztetoUzenet(QStringLiteral("Az adatok mentése során hiba lépett fel, így az adatok nem lettek elmentve!"));
    return false;
  }
  MentettID = id;
  return true;
}

bool TBizonylattombSzerkForm::MentesActExecute() {
  if (!EllenorzesOK())
    return false;
  try {
    if (!Adatmentes())
      return false;
  } catch (const ElavultSor&) {
    // A stale row may have been deleted or modified; asking for its build number again decides
    // which message fits. The dialog stays open in both cases.
    FigyelmeztetoUzenet(BuildnoLekerdezes(MainConnection, TombID, QStringLiteral("BIZONYLATTOMB")) == -1
                            ? QStringLiteral("Ezt a bizonylattömböt egy másik felhasználó kitörölte, így a mentés nem "
                                             "lehetséges!")
                            : QStringLiteral("A bizonylattömb adatait egy másik felhasználó módosította, így a mentés "
                                             "nem lehetséges!"));
    return false;
  }
  accept();
  return true;
}
