/*
 * Lets the user enter the technical user's credentials and stores them after a live test has
 * accepted them. Opening the window fills the fields from the settings; saving goes through
 * EllenorzesOK(), which checks the fields locally and then tries them against the service, and
 * mentes(), which encrypts and writes. The base window supplies the button row and the handling of
 * the secrets listed in m_titkok. The test reads the edits directly, so the trimming done by the
 * field check has to come first.
 */
#include "taxauthority/navonlineszamlabeall.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ablakreszek.h"
#include "common/beallitasok.h"
#include "platform/ui/uzenetek.h"
#include "session/keptar.h"
#include "taxauthority/navcomm.h"

namespace {

const QString kSugoOldal = QStringLiteral("navonlineszamlabeall.htm");
const QString kKisNagybetu = QStringLiteral(" Az adatok begépelésénél ügyeljen a kis- és nagybetűk helyes megadására!");

QCheckBox* jelolo(QWidget* szulo, const char* nev, const QString& felirat) {
  auto* cb = new QCheckBox(felirat, szulo);
  cb->setObjectName(QLatin1String(nev));
  return cb;
}

// The authority's codes of a refused login or signature: the typed values
// are wrong, often only in their letter case.
bool belepesiAdatHiba(const QString& hibakod) {
  return hibakod == QLatin1String("INVALID_SECURITY_USER") || hibakod == QLatin1String("INVALID_REQUEST_SIGNATURE");
}

// The codes about the tax number and the technical user's relation to it.
bool adoszamHiba(const QString& hibakod) {
  return hibakod == QLatin1String("INVALID_CUSTOMER") || hibakod == QLatin1String("INVALID_USER_RELATION");
}

// Why the test failed, in one message: the letter case is named only when
// the authority refused the typed values themselves.
QString tesztHibaUzenet(int eredmeny, const QString& adoszam) {
  // Result 1 blames the exchange key alone, so it returns before the last error of the shared
  // NavKomm() object is consulted. The other failures are explained from that object, which is why
  // this has to run right after the test call.
  if (eredmeny == 1)
    return QStringLiteral("A megadott XML cserekulcs nem megfelelő!") + kKisNagybetu;
  const TNavKommunikacio& nav = NavKomm();
  QString uzenet = QStringLiteral("A tesztkapcsolat nem sikerült!");
  if (belepesiAdatHiba(nav.UtolsoHibakod))
    uzenet += kKisNagybetu;
  if (!nav.UtolsoHiba.isEmpty())
    uzenet += QStringLiteral("\r\r") + nav.UtolsoHiba;
  if (adoszamHiba(nav.UtolsoHibakod))
    uzenet += QStringLiteral("\r\rA tesztelt adószám: ") + adoszam;
  return uzenet;
}

bool csakBetuEsSzamjegy(const QString& s) {
  // The limit of 128 is needed because isLetterOrNumber() also accepts accented letters: "user01"
  // passes, "usér01" does not. An empty string would pass, but mezoEllenorzes() has rejected it
  // earlier.
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

}  // namespace

TNAVOnlineszamlaBeallForm::TNAVOnlineszamlaBeallForm(QWidget* parent) : TFiokBeallAblak(parent) {
  setObjectName(QStringLiteral("NAVOnlineszamlaBeallForm"));
  setWindowTitle(QStringLiteral("NAV Online Számla fiók beállítása"));
  auto* layout = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigBejelentkezes")));
  kep->setAlignment(Qt::AlignTop);
  fej->addWidget(kep);
  fej->addWidget(
      FigyelmeztetoKeret(
          this, QStringLiteral("FigyelemPanel"), QStringLiteral("FIGYELEM!"),
          QStringLiteral("2021. január 4-től minden belföldi adóalany által kiállított számlát automatikusan fel kell adni "
                         "a NAV számára!\n\nBelföldi adóalanyként regisztráljon a NAV Online Számla rendszerbe és töltse ki "
                         "az alábbi adatokat,  ellenkező esetben nem lesz lehetősége a számlák kiállítására!\n\nBővebb "
                         "útmutatást a bekötésről a jobb felül található Segítség gombra kattintva olvashat!"),
          500),
      1);
  sugoGombKeszites(fej, kSugoOldal);
  layout->addLayout(fej);
  layout->addWidget(new QLabel(QStringLiteral("Adja meg a NAV Online Számla rendszerben lévő technikai felhasználó adatait:"), this));

  auto* adatok = new QGroupBox(QStringLiteral("Technikai felhasználó adatai"), this);
  auto* urlap = new QFormLayout(adatok);
  EditTechUser = szovegMezo(adatok, "EditTechUser", 15);
  EditTechPass = szovegMezo(adatok, "EditTechPass", 32767);
  EditXMLAlairokulcs = szovegMezo(adatok, "EditXMLAlairokulcs", 32);
  EditXMLCserekulcs = szovegMezo(adatok, "EditXMLCserekulcs", 16);
  for (QLineEdit* titkos : {EditTechPass, EditXMLAlairokulcs, EditXMLCserekulcs})
    titkos->setEchoMode(QLineEdit::Password);
  urlap->addRow(QStringLiteral("Technikai felhasználó neve:"), EditTechUser);
  urlap->addRow(QStringLiteral("Technikai felhasználó jelszava:"), EditTechPass);
  urlap->addRow(QStringLiteral("XML aláírókulcs:"), EditXMLAlairokulcs);
  urlap->addRow(QStringLiteral("XML cserekulcs:"), EditXMLCserekulcs);
  // Pairs the setting keys with their fields. The two check boxes are left out because mentes()
  // adds them itself as plain "1" or "0".
  m_titkok = {{"NAVONLINE-USER", EditTechUser},
              {"NAVONLINE-PASSWORD", EditTechPass},
              {"NAVONLINE-XMLALAIRO", EditXMLAlairokulcs},
              {"NAVONLINE-XMLCSERE", EditXMLCserekulcs}};
  layout->addWidget(adatok);

  auto* beallitasok = new QGroupBox(QStringLiteral("Beállítások"), this);
  auto* jelolok = new QVBoxLayout(beallitasok);
  CBVevoTaxOnline = jelolo(beallitasok, "CBVevoTaxOnline",
                           QStringLiteral("Online adószám funkciók (adószám ellenőrzése a számla kiállításakor, cím "
                                          "kitöltése adószám alapján)"));
  CBVevoCimOnline = jelolo(beallitasok, "CBVevoCimOnline", QStringLiteral("Cím ellenőrzése a számla kiállításakor"));
  jelolok->addWidget(CBVevoTaxOnline);
  jelolok->addWidget(CBVevoCimOnline);
  layout->addWidget(beallitasok);
  layout->addStretch(1);

  gombsorKeszites(layout);
}

void TNAVOnlineszamlaBeallForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The window system also sends show events, for instance on restoring a minimised window.
  // Reloading then would overwrite what the user has typed but not saved.
  if (!e->spontaneous())
    FormShow();
}

void TNAVOnlineszamlaBeallForm::FormShow() {
  megjelenesBeallitas();
  const QVariant nyito = property("CegAdoszam");
  // The test is for a property that exists, not for one with text: an opener that passes an empty
  // tax number still overrides the stored one.
  CegAdoszam = nyito.isValid() ? nyito.toString() : BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString());
  titkokBetoltese();
  // A setting that was never stored counts as "1", so both checks start switched on; a stored
  // value other than "1" clears the box.
  CBVevoTaxOnline->setChecked(BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("1")) == QLatin1String("1"));
  CBVevoCimOnline->setChecked(BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOCIMCHECKINV"), QStringLiteral("1")) == QLatin1String("1"));
  EditTechUser->setFocus();
}

bool TNAVOnlineszamlaBeallForm::mezoEllenorzes(QLineEdit* mezo, const QString& felirat) {
  // The trimmed text is put back into the field, so the length check, the live test and the saved
  // value all see the same characters.
  mezo->setText(mezo->text().trimmed());
  const int hossz = int(mezo->text().size());
  QString hiba;
  // The first matching fault wins, so the user gets one message at a time. A login of 5 characters
  // fails on length before its characters are looked at; one of 6 to 15 goes on to the alphabet
  // check.
  if (hossz == 0)
    hiba = felirat + QStringLiteral(" nem lehet üres!");
  else if (mezo == EditTechUser && (hossz < 6 || hossz > 15))
    hiba = felirat + QStringLiteral(" hossza nem megfelelő (min. 6, max. 15 karakter hosszú lehet)!");
  else if (mezo == EditTechUser && !csakBetuEsSzamjegy(mezo->text()))
    hiba = felirat + QStringLiteral(" csak az angol ábécé betűit és számjegyeket tartalmazhat!");
  else if (mezo == EditXMLAlairokulcs && hossz != 32)
    hiba = felirat + QStringLiteral(" hossza nem megfelelő, pontosan 32 karaktert adjon meg!");
  else if (mezo == EditXMLCserekulcs && hossz != 16)
    hiba = felirat + QStringLiteral(" hossza nem megfelelő, pontosan 16 karaktert adjon meg!");
  if (hiba.isEmpty())
    return true;
  mezo->setFocus();
  FigyelmeztetoUzenet(hiba, QStringLiteral("Figyelmeztetés"));
  return false;
}

bool TNAVOnlineszamlaBeallForm::EllenorzesOK() {
  // The chain stops at the first bad field, which has then received the focus. The service is not
  // contacted until the four fields have passed.
  if (!mezoEllenorzes(EditTechUser, QStringLiteral("A technikai felhasználó neve")) ||
      !mezoEllenorzes(EditTechPass, QStringLiteral("A technikai felhasználó jelszava")) ||
      !mezoEllenorzes(EditXMLAlairokulcs, QStringLiteral("Az XML aláírókulcs")) ||
      !mezoEllenorzes(EditXMLCserekulcs, QStringLiteral("Az XML cserekulcs")))
    return false;
  int eredmeny = 0;
  {
    // The block ends before a message is shown, so the wait cursor is gone and the fields are
    // usable again by then.
    HomokoraKurzor kurzor;
    const QList<QLineEdit*> mezok{EditTechUser, EditTechPass, EditXMLAlairokulcs, EditXMLCserekulcs};
    for (QLineEdit* m : mezok)
      m->setEnabled(false);
    m_foglalt = true;
    // Runs on an exception too; otherwise the fields would stay disabled and m_foglalt set. The
    // list is captured by copy, so the guard does not depend on the local variable.
    const auto vissza = qScopeGuard([this, mezok] {
      m_foglalt = false;
      for (QLineEdit* m : mezok)
        m->setEnabled(true);
    });
    eredmeny = NavKomm().Tokentesztbeall(CegAdoszam.trimmed(), EditTechUser->text(), EditTechPass->text(),
                                         EditXMLAlairokulcs->text(), EditXMLCserekulcs->text());
  }
  // 2 is the one result that permits saving; the initial 0 and the rest count as failure.
  if (eredmeny == 2)
    return true;
  FigyelmeztetoUzenet(tesztHibaUzenet(eredmeny, CegAdoszam.trimmed()));
  return false;
}

// Every secret is encrypted before anything is written: a key file that
// cannot be made stores nothing.
bool TNAVOnlineszamlaBeallForm::mentes() {
  std::vector<std::pair<QString, QString>> ertekek;
  if (!titkokTitkositasa(ertekek))
    return false;
  ertekek.emplace_back(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), CBVevoTaxOnline->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ertekek.emplace_back(QStringLiteral("NAVONLINE-VEVOCIMCHECKINV"), CBVevoCimOnline->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // The tax number is stored along with the credentials because they were tested against it, and
  // it may have come from the opener instead of the settings.
  ertekek.emplace_back(QStringLiteral("CEG_ADOSZAM"), CegAdoszam.trimmed());
  for (const auto& [kulcs, ertek] : ertekek)
    BeallitasIr(kulcs, ertek);
  return true;
}

void TNAVOnlineszamlaBeallForm::Mentve() {
  TajekoztatoUzenet(QStringLiteral("A NAV bekötés sikeresen befejeződött!"), QStringLiteral("Információ"));
}
