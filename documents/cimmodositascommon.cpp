/*
 * Handles the billing address fields of documents: it watches edits, fills in related fields and
 * can write the result back to the partner record. TMezoValtozasFigyelo reports each time a
 * watched field is left and whether its text changed; TSzamlazasiCimMezok reacts by looking up the
 * town, postcode or taxpayer and then passes the signal on. TCimModositasCommonForm puts these
 * fields into a dialog with free text above and below the address. CimModositasAblak copies the
 * caller's data in, shows the dialog and copies it back only on acceptance.
 */
#include "documents/cimmodositascommon.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/kitoltottmezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "taxauthority/adoszambolcim.h"

namespace {

QLineEdit* mezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* m = new QLineEdit(szulo);
  m->setObjectName(nev);
  m->setMaxLength(hossz);
  return m;
}

QPlainTextEdit* memo(QWidget* szulo, const QString& nev) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(nev);
  // Tab moves to the next widget instead of putting a tab character into the text.
  m->setTabChangesFocus(true);
  m->setMinimumHeight(70);
  return m;
}

// A lone "-" thus counts as empty. It works on a copy because remove changes the string in place.
QString kotojelNelkul(const QString& s) { return QString(s).remove(QLatin1Char('-')).trimmed(); }

}  // namespace

// ---- watching edits ----

void TMezoValtozasFigyelo::Figyeles(QLineEdit* mezo, bool pontosan) {
  // The flag picks the comparison used on leaving: exact when true, ignoring case when false.
  m_pontos.insert(mezo, pontosan);
  mezo->installEventFilter(this);
}

// Sets the text that the next leaving is compared with. It is also called after a field has been
// filled by code, so that the fill does not count as an edit by the user.
void TMezoValtozasFigyelo::BelepesiErtek(QLineEdit* mezo, const QString& szoveg) {
  m_belepesi.insert(mezo, szoveg.trimmed());
}

bool TMezoValtozasFigyelo::eventFilter(QObject* o, QEvent* e) {
  auto* m = qobject_cast<QLineEdit*>(o);
  if (m && e->type() == QEvent::FocusIn) {
    BelepesiErtek(m, m->text());
  } else if (m && e->type() == QEvent::FocusOut) {
    const QString most = m->text().trimmed();
    const QString belepesi = m_belepesi.value(o);
    // Must come before the signal: a slot may set a newer entry value through BelepesiErtek, and
    // storing afterwards would overwrite it.
    BelepesiErtek(m, most);
    // Sent on each leaving, changed or not. "Pécs" retyped as "PÉCS" is no change unless the field
    // is watched exactly, and outer spaces do not count in either mode.
    emit Elhagyva(m, m_pontos.value(o) ? most != belepesi : most.compare(belepesi, Qt::CaseInsensitive) != 0);
  }
  return QObject::eventFilter(o, e);
}

// ---- the billing fields ----

TSzamlazasiCimMezok::TSzamlazasiCimMezok(QWidget* szulo, QFormLayout* urlap) : QObject(szulo) {
  EditSZLAORSZAG = mezo(szulo, QStringLiteral("EditSZLAORSZAG"), 40);
  EditSZLAIRSZ = mezo(szulo, QStringLiteral("EditSZLAIRSZ"), 10);
  EditSZLAVAROS = mezo(szulo, QStringLiteral("EditSZLAVAROS"), 40);
  EditSZLACIM = mezo(szulo, QStringLiteral("EditSZLACIM"), 100);
  EditADOSZAM = mezo(szulo, QStringLiteral("EditADOSZAM"), 20);
  EditEUAdoszam = mezo(szulo, QStringLiteral("EditEUAdoszam"), 20);
  urlap->addRow(QStringLiteral("Ország:"), EditSZLAORSZAG);
  urlap->addRow(QStringLiteral("Irányítószám:"), EditSZLAIRSZ);
  urlap->addRow(QStringLiteral("Város:"), EditSZLAVAROS);
  urlap->addRow(QStringLiteral("Cím:"), EditSZLACIM);
  urlap->addRow(QStringLiteral("Adószám:"), EditADOSZAM);
  urlap->addRow(QStringLiteral("EU adószám:"), EditEUAdoszam);
  CBMaganszemely = new QCheckBox(QStringLiteral("A vevő magánszemély"), szulo);
  CBMaganszemely->setObjectName(QStringLiteral("CBMaganszemely"));
  // The clicked signal is not sent by setChecked, so code that sets the box itself has to call
  // CBMaganszemelyClick afterwards.
  connect(CBMaganszemely, &QCheckBox::clicked, this, &TSzamlazasiCimMezok::CBMaganszemelyClick);
  m_figyelo = new TMezoValtozasFigyelo(this);
  for (QLineEdit* m : Mezok())
    m_figyelo->Figyeles(m, m == EditSZLAIRSZ);
  connect(m_figyelo, &TMezoValtozasFigyelo::Elhagyva, this, &TSzamlazasiCimMezok::kilepes);
}

// The order must stay the same as in Mezok, because SzamlazasiErtekek pairs column and field by
// index.
const QStringList& TSzamlazasiCimMezok::Oszlopok() {
  static const QStringList oszlopok =
      QStringLiteral("SZLAORSZAG,SZLAIRSZ,SZLAVAROS,SZLACIM,ADOSZAM,EUADOSZAM").split(QLatin1Char(','));
  return oszlopok;
}

QList<QLineEdit*> TSzamlazasiCimMezok::Mezok() const {
  return {EditSZLAORSZAG, EditSZLAIRSZ, EditSZLAVAROS, EditSZLACIM, EditADOSZAM, EditEUAdoszam};
}

// Ticking writes "-" as the tax number, which is also how FormShow recognises a private person
// later. Unticking only reopens the two fields and leaves their text as it is.
void TSzamlazasiCimMezok::CBMaganszemelyClick() {
  const bool magan = CBMaganszemely->isChecked();
  if (magan) {
    EditADOSZAM->setText(QStringLiteral("-"));
    EditEUAdoszam->clear();
  }
  for (QLineEdit* m : {EditADOSZAM, EditEUAdoszam}) {
    m->setEnabled(!magan);
    m->setStyleSheet(magan ? QStringLiteral("background-color: silver;") : QString());
  }
}

// Has to run before the mandatory checks, which test for an empty text without trimming: a field
// holding only spaces would otherwise pass.
void TSzamlazasiCimMezok::Tisztitas() {
  for (QLineEdit* m : Mezok())
    m->setText(SortoresekSzokozre(m->text()).trimmed());
}

bool TSzamlazasiCimMezok::AdoszamRendben(const QString& uzenet) {
  // Only a bare "-" without the private person tick is refused; an empty tax number passes here.
  if (CBMaganszemely->isChecked() || EditADOSZAM->text() != QLatin1String("-"))
    return true;
  FigyelmeztetoUzenet(uzenet);
  EditADOSZAM->setFocus();
  return false;
}

// The lookups run before the signal is passed on, so outside listeners already see the filled-in
// values.
void TSzamlazasiCimMezok::kilepes(QLineEdit* mezo, bool valtozott) {
  if (mezo == EditSZLAIRSZ)
    irszKilepes(valtozott);
  else if (mezo == EditSZLAVAROS)
    varosKilepes();
  else if (mezo == EditADOSZAM)
    adoszamKilepes(valtozott);
  emit Elhagyva(mezo, valtozott);
}

void TSzamlazasiCimMezok::irszKilepes(bool valtozott) {
  const QString irsz = EditSZLAIRSZ->text().trimmed();
  // The lookup is limited to a changed postcode in a Hungarian address. Merely passing through the
  // field therefore leaves a town typed by hand alone.
  if (irsz.isEmpty() || !valtozott || !MagyarorszagE(EditSZLAORSZAG->text()))
    return;
  const QString varos = IranyitoszamVarosa(irsz);
  // A postcode without a known town keeps the present town.
  if (!varos.isEmpty())
    KitoltottSzoveg(EditSZLAVAROS, varos);
}

void TSzamlazasiCimMezok::varosKilepes() {
  // Needs no change flag, since it acts only when there is a town and the postcode is blank; an
  // existing postcode is not replaced.
  if (EditSZLAVAROS->text().trimmed().isEmpty() || !EditSZLAIRSZ->text().trimmed().isEmpty())
    return;
  EditSZLAIRSZ->setText(VarosIranyitoszama(EditSZLAVAROS->text().trimmed()));
}

// The taxpayer query fills a wholly blank address (or, given a blank name,
// the name's record) and completes an 8-digit tax number.
void TSzamlazasiCimMezok::adoszamKilepes(bool valtozott) {
  if (!valtozott)
    return;
  // Typing "-" is taken as declaring a private person, but only where the checkbox is offered.
  // isHidden looks at the box's own state, while isVisible would also be false when a parent
  // window is not shown.
  if (EditADOSZAM->text() == QLatin1String("-") && !CBMaganszemely->isHidden() &&
      !CBMaganszemely->isChecked()) {
    CBMaganszemely->setChecked(true);
    CBMaganszemelyClick();
    // The tax number field has just been disabled, so the listener gets the chance to move the
    // focus elsewhere.
    emit MaganszemelyBejelolve();
    return;
  }
  // Filled by position, so the order must follow the members of the struct. The query gets it as
  // its working copy, and the widgets are updated only on the result "1".
  TAdoszambolCimAdatok a{EditADOSZAM->text(), AdozoNev, EditSZLAORSZAG->text(), EditSZLAIRSZ->text(),
                         EditSZLAVAROS->text(), EditSZLACIM->text()};
  const QString eredmeny = AdoszambolCimkitoltes(a, false);
  if (eredmeny == QLatin1String("1")) {
    EditADOSZAM->setText(a.Adoszam);
    EditSZLAORSZAG->setText(a.Orszag);
    EditSZLAIRSZ->setText(a.Irsz);
    EditSZLAVAROS->setText(a.Varos);
    EditSZLACIM->setText(a.Cim);
    // The adopted number becomes the entry value, so it is not taken for a fresh edit that would
    // start the query again.
    m_figyelo->BelepesiErtek(EditADOSZAM, a.Adoszam);
    emit AdozoAtveve();
  }
  // Any non-empty result, "1" included, brings the focus back to the tax number; an empty one lets
  // the user move on.
  if (!eredmeny.isEmpty())
    EditADOSZAM->setFocus();
}

QList<std::pair<QString, QString>> SzamlazasiErtekek(const TSzamlazasiCimMezok& cim) {
  QList<std::pair<QString, QString>> ertekek;
  const QList<QLineEdit*> mezok = cim.Mezok();
  for (qsizetype i = 0; i < mezok.size(); ++i)
    ertekek.append({TSzamlazasiCimMezok::Oszlopok()[i], mezok[i]->text()});
  return ertekek;
}

// Returns true only if the partner row was really updated, and shows its own message otherwise.
// The list needs at least one pair, because the BUILDNO part of the statement begins with a comma.
bool PartnerCimAdatokSzinkronizalasa(int partnerId, int buildno, const QList<std::pair<QString, QString>>& ertekek) {
  if (BuildnoLekerdezes(MainConnection, partnerId, QStringLiteral("UGYFEL")) == -1) {
    FigyelmeztetoUzenet(QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem lehetséges, mert az "
                                       "ügyfelet egy másik felhasználó törölte a rendszerből!"));
    return false;
  }
  QStringList beallitas;
  QVariantList parameterek;
  for (const auto& [oszlop, ertek] : ertekek) {
    // Column names go into the SQL text itself and must come from fixed lists such as Oszlopok;
    // the values are bound as parameters.
    beallitas << oszlop + QStringLiteral("=?");
    parameterek << ertek;
  }
  int sorok = 0;
  const bool sikerult = HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    // The last two parameters follow the column values, matching the where clause. A partner saved
    // by someone else since the build number was read matches no row.
    sorok = q.ExecSQL(QStringLiteral("update UGYFEL set ") + beallitas.join(QStringLiteral(", ")) +
                          QStringLiteral(", BUILDNO=BUILDNO+1 where ID=? and BUILDNO=?"),
                      parameterek << partnerId << buildno);
  });
  // A statement that runs without error but touches no row is a failure too, so both conditions
  // are needed.
  if (sikerult && sorok == 1)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A partnernyilvántartásban szereplő adatok frissítése nem sikerült, próbálja újra!"));
  return false;
}

// ---- the document address editor ----

TCimModositasCommonForm::TCimModositasCommonForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("CimModositasCommonForm"));
  setWindowTitle(QStringLiteral("Cím adatok"));
  auto* l = new QVBoxLayout(this);
  FejFelirat = FejFeliratKeszites(this, l, windowTitle());
  auto* f = new QFormLayout;
  // Creates the input fields as children of this dialog and adds their rows to the form layout, so
  // the dialog owns them.
  Cim = new TSzamlazasiCimMezok(this, f);
  Cim->EditSZLACIM->setMinimumWidth(380);
  l->addLayout(f);
  MemoFentCimke =
      new QLabel(QStringLiteral("Egyéb tetszőleges adat a címzés felett (pl. a cég neve idegen nyelven)"), this);
  MemoFent = memo(this, QStringLiteral("MemoFent"));
  l->addWidget(MemoFentCimke);
  l->addWidget(MemoFent, 1);
  l->addWidget(new QLabel(QStringLiteral("Egyéb tetszőleges adat a címzés alatt"), this));
  MemoLent = memo(this, QStringLiteral("MemoLent"));
  l->addWidget(MemoLent, 1);
  CBPartnerupdate = new QCheckBox(
      QStringLiteral("Partnernyilvántartásban szereplő adatok frissítése a fenti adatokkal (cím és adószámok)"), this);
  CBPartnerupdate->setObjectName(QStringLiteral("CBPartnerupdate"));
  l->addWidget(Cim->CBMaganszemely);
  l->addWidget(CBPartnerupdate);
  MentesMegseSor(this, l, RendbenBtn, MegseBtn);
  RendbenBtn->setObjectName(QStringLiteral("RendbenBtn"));
  RendbenBtn->setText(QStringLiteral("&Rendben"));
  connect(RendbenBtn, &QPushButton::clicked, this, &TCimModositasCommonForm::RendbenActExecute);
  connect(Cim, &TSzamlazasiCimMezok::MaganszemelyBejelolve, this, [this] { MemoLent->setFocus(); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] {
    // The help callback may be unset. CimTipus is read when the key is pressed, as the caller sets
    // it only after construction.
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(CimTipus == QLatin1String("V") ? QStringLiteral("cimmodositas-vevo.htm")
                                                                : QStringLiteral("cimmodositas-kiallito.htm"));
  });
  for (QWidget* w : std::initializer_list<QWidget*>{MemoFent, MemoLent})
    w->installEventFilter(this);
}

// The setup runs on the first show only; repeating it would clear the partner update tick and move
// the focus.
void TCimModositasCommonForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!m_megnyitva)
    FormShow();
  m_megnyitva = true;
}

void TCimModositasCommonForm::FormShow() {
  // "V" stands for the partner's address; any other value is handled as the issuer's.
  const bool vevo = CimTipus == QLatin1String("V");
  setWindowTitle(vevo ? QStringLiteral("Partner cím adatai") : QStringLiteral("Kiállító cím adatai"));
  FejFelirat->setText(windowTitle());
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  RendbenBtn->setDefault(!enter);
  // In Enter navigation the two memos take focus by mouse click only, so the Tab key passes them
  // by.
  for (QPlainTextEdit* m : {MemoFent, MemoLent})
    m->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  if (Cim->EditSZLAORSZAG->text().trimmed().isEmpty())
    Cim->EditSZLAORSZAG->setText(BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország")));
  MemoFentCimke->setVisible(!vevo);
  MemoFent->setVisible(!vevo);
  Cim->CBMaganszemely->setVisible(vevo);
  // The checkbox has no stored value of its own: a partner whose tax number is "-" is shown as a
  // private person. The handler is called next because setChecked does not trigger it.
  Cim->CBMaganszemely->setChecked(vevo && Cim->EditADOSZAM->text().trimmed() == QLatin1String("-"));
  Cim->CBMaganszemelyClick();
  CBPartnerupdate->setVisible(vevo && PartnerID > 0);
  CBPartnerupdate->setChecked(false);
  // Read at opening and compared at the update, so a partner record changed while the dialog is
  // open is not overwritten.
  if (!CBPartnerupdate->isHidden())
    m_partnerBuildno = BuildnoLekerdezes(MainConnection, PartnerID, QStringLiteral("UGYFEL"));
  layout()->activate();
  adjustSize();
  // Starts at the postcode if it is missing, otherwise at the free text, since the address is then
  // taken as filled in.
  if (Cim->EditSZLAIRSZ->text().trimmed().isEmpty())
    Cim->EditSZLAIRSZ->setFocus();
  else
    (vevo ? MemoLent : MemoFent)->setFocus();
}

// Escape in either memo closes the dialog as a cancel, and returning true keeps the key from being
// handled a second time.
bool TCimModositasCommonForm::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && (o == MemoFent || o == MemoLent) &&
      static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  return QDialog::eventFilter(o, e);
}

bool TCimModositasCommonForm::kotelezo(QLineEdit* mezo, const QString& uzenet) {
  if (!mezo->text().isEmpty())
    return true;
  FigyelmeztetoUzenet(uzenet);
  mezo->setFocus();
  return false;
}

bool TCimModositasCommonForm::szabadSorokEllenorzes() {
  // The upper memo is hidden for a partner, so its lines count only for the issuer.
  int sorok = SorokSzama(MemoLent->toPlainText());
  if (CimTipus != QLatin1String("V"))
    sorok += SorokSzama(MemoFent->toPlainText());
  // Ten lines are shared with the tax numbers, one for each that is filled in. With a tax number
  // but no EU number the limit is 9, so five lines above and five below are refused; a "-" takes
  // no line.
  const int hatar = 10 - (kotojelNelkul(Cim->EditADOSZAM->text()).isEmpty() ? 0 : 1) -
                    (kotojelNelkul(Cim->EditEUAdoszam->text()).isEmpty() ? 0 : 1);
  if (sorok <= hatar)
    return true;
  FigyelmeztetoUzenet(QStringLiteral("A helyes számlakép érdekében az egyéb tetszőleges adatok összesen maximum ") +
                      QString::number(hatar) + QStringLiteral(" sorból állhatnak!"));
  MemoLent->setFocus();
  return false;
}

bool TCimModositasCommonForm::RendbenActExecute() {
  // Moving the focus makes the field being edited report that it was left, so a pending town or
  // taxpayer lookup runs before the checks. This matters for F10, which does not move the focus
  // itself.
  RendbenBtn->setFocus();
  Cim->Tisztitas();
  const bool kiallito = CimTipus != QLatin1String("V");
  // The chain stops at the first empty field, so one message appears at a time. The country is
  // mandatory for the issuer only.
  if ((kiallito && !kotelezo(Cim->EditSZLAORSZAG, QStringLiteral("Kérem, adja meg az országot!"))) ||
      !kotelezo(Cim->EditSZLAIRSZ, QStringLiteral("Kérem, adja meg az irányítószámot!")) ||
      !kotelezo(Cim->EditSZLAVAROS, QStringLiteral("Kérem, adja meg a várost!")) ||
      !kotelezo(Cim->EditSZLACIM, QStringLiteral("Kérem, adja meg a címet!")))
    return false;
  // One of the two tax numbers is enough for the issuer, and a lone "-" does not count as one.
  if (kiallito && kotojelNelkul(Cim->EditADOSZAM->text()).isEmpty() && kotojelNelkul(Cim->EditEUAdoszam->text()).isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg az adószámot!"));
    Cim->EditADOSZAM->setFocus();
    return false;
  }
  if (!szabadSorokEllenorzes())
    return false;
  if (!kiallito && !Cim->AdoszamRendben(QStringLiteral("Cég esetén adja meg az adószámot vagy hagyja üresen az adószám "
                                                       "mezőt!\rMagánszemély esetén jelölje be a képernyő bal alsó "
                                                       "sarkában, hogy a partner magánszemély!")))
    return false;
  // Comes last because it writes to the database: nothing is stored while a check can still fail.
  // If the update fails, the dialog stays open with the input kept.
  if (!CBPartnerupdate->isHidden() && CBPartnerupdate->isChecked() &&
      !PartnerCimAdatokSzinkronizalasa(PartnerID, m_partnerBuildno, SzamlazasiErtekek(*Cim)))
    return false;
  accept();
  return true;
}

// The struct is both input and output; after a cancel it is left exactly as the caller passed it.
bool CimModositasAblak(TCimAblakAdatok& a) {
  TCimModositasCommonForm ablak;
  ablak.CimTipus = a.fajta;
  ablak.PartnerID = a.partnerId;
  ablak.Cim->EditSZLAORSZAG->setText(a.orszag);
  ablak.Cim->EditSZLAIRSZ->setText(a.irsz);
  ablak.Cim->EditSZLAVAROS->setText(a.varos);
  ablak.Cim->EditSZLACIM->setText(a.utca);
  ablak.Cim->EditADOSZAM->setText(a.adoszam);
  ablak.Cim->EditEUAdoszam->setText(a.euAdoszam);
  ablak.MemoFent->setPlainText(a.fent);
  ablak.MemoLent->setPlainText(a.lent);
  if (ModalMutat(&ablak) != QDialog::Accepted)
    return false;
  a.orszag = ablak.Cim->EditSZLAORSZAG->text();
  a.irsz = ablak.Cim->EditSZLAIRSZ->text();
  a.varos = ablak.Cim->EditSZLAVAROS->text();
  a.utca = ablak.Cim->EditSZLACIM->text();
  a.adoszam = ablak.Cim->EditADOSZAM->text();
  a.euAdoszam = ablak.Cim->EditEUAdoszam->text();
  // The editor returns plain "\n" line ends, while the caller gets the text back with "\r\n".
  a.lent = ablak.MemoLent->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  // For a partner the upper memo was never shown, so the caller's own text is left untouched.
  if (a.fajta != QLatin1String("V"))
    a.fent = ablak.MemoFent->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return true;
}
