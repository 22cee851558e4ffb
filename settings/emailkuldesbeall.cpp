/*
 * Edits the mail account stored under one registry suffix: sender, server, login, encryption and
 * signature. The constructor builds the form and betoltes fills it; leaving the sender address or
 * picking a server proposes matching connection settings through KiszolgaloSzabaly. On Rendben,
 * EllenorzesOk checks the fields, the password is encrypted, and only then does mentes write the
 * values, so a refused field or failed encryption leaves the stored account untouched.
 * m_olvashatatlanJelszo carries a password that could not be opened from loading to saving.
 */
#include "settings/emailkuldesbeall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "common/titokmezo.h"
#include "platform/titok/titok.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "settings/emailfiok.h"
#include "settings/emailsablon.h"
#include "settings/levelszoveg.h"

namespace {

// Closes the server list and is compared word for word in KiszolgaloSzabaly, so the two must use
// this same constant.
const QString kEgyeni = QStringLiteral("Egyéni (írja be ide!)");
const QString kWebmailHost = QStringLiteral("smtp.gmail.com");
const QString kIrodaHost = QStringLiteral("smtp.office365.com");
const QString kIrodaDomain = QStringLiteral("office365.com");

struct DomainSor {
  const char* domain;
  const char* host;
};
// Later rows win over earlier ones.
const DomainSor kDomainok[] = {
    {"gmail.com", "smtp.gmail.com"},         {"googlemail.com", "smtp.gmail.com"},
    {"freemail.hu", "smtp.freemail.hu"},     {"citromail.hu", "mail.citromail.hu"},
    {"t-online.hu", "mail.t-online.hu"},     {"telekom.hu", "mail.t-online.hu"},
    {"upcmail.hu", "smtp.upcmail.hu"},       {"vodafone.hu", "smtp.upcmail.hu"},
    {"outlook.com", "smtp.office365.com"},   {"hotmail.com", "smtp.office365.com"},
    {"live.com", "smtp.office365.com"},      {"onmicrosoft.com", "smtp.office365.com"},
    {"yahoo.com", "smtp.mail.yahoo.com"},    {"icloud.com", "smtp.mail.me.com"},
    {"me.com", "smtp.mail.me.com"},          {"gmx.net", "mail.gmx.net"},
    {"gmx.com", "mail.gmx.com"},             {"indamail.hu", "smtp.indamail.hu"},
    {"digikabel.hu", "smtp.digikabel.hu"},   {"invitel.hu", "smtp.invitel.hu"},
    {"externet.hu", "smtp.externet.hu"},     {"zoho.com", "smtp.zoho.com"},
    {"mail.com", "smtp.mail.com"},           {"aol.com", "smtp.aol.com"},
};

// The chosen text itself is saved and looked up again at loading, so rewording an entry loses that
// saved choice. Sending uses the part before the first space, so an entry must begin with the
// character set's name. Row 1 is the fallback in betoltes.
const QStringList kKodolasok = {
    QStringLiteral("ISO-8859-1 (Latin-1/nyugat-európai)"), QStringLiteral("ISO-8859-2 (Latin-2/közép-európai, magyar)"),
    QStringLiteral("ISO-8859-3 (Latin-3/dél-európai)"),    QStringLiteral("ISO-8859-4 (Latin-4/észak-európai)"),
    QStringLiteral("ISO-8859-5 (Cirill)"),                 QStringLiteral("ISO-8859-6 (Arab)"),
    QStringLiteral("ISO-8859-7 (Görög)"),                  QStringLiteral("ISO-8859-8 (Héber)"),
    QStringLiteral("ISO-8859-9 (Latin-5/török)"),          QStringLiteral("ISO-8859-10 (Latin-6/északi)"),
    QStringLiteral("ISO-8859-11 (Thai)"),                  QStringLiteral("ISO-8859-13 (Latin-7/balti római)"),
    QStringLiteral("ISO-8859-14 (Latin-8/kelta)"),         QStringLiteral("ISO-8859-15 (Latin-9)"),
    QStringLiteral("ISO-8859-16 (Latin-10/délkelet-európai)"), QStringLiteral("US-ASCII (Egyesült Államok)")};

bool feladoCimHibas(const QString& c) {
  if (c.size() <= 5 || c.indexOf(QLatin1Char('@')) < 1)
    return true;
  for (const char* t : {"..", ",", ".@", "@-", "@@", ".-", " "})
    if (c.contains(QLatin1String(t)))
      return true;
  return false;
}

QLineEdit* mezo(QWidget* szulo, const char* nev, int hossz) {
  auto* e = new QLineEdit(szulo);
  e->setObjectName(QString::fromLatin1(nev));
  e->setMaxLength(hossz);
  return e;
}

QComboBox* lista(QWidget* szulo, const char* nev, const QStringList& elemek) {
  auto* c = new QComboBox(szulo);
  c->setObjectName(QString::fromLatin1(nev));
  c->addItems(elemek);
  return c;
}

}  // namespace

// Domains sharing a server add it once, at its first place: gmail.com and googlemail.com give a
// single smtp.gmail.com.
QStringList EmailKiszolgalok() {
  QStringList k;
  for (const DomainSor& s : kDomainok)
    if (!k.contains(QLatin1String(s.host)))
      k << QString::fromLatin1(s.host);
  return k << kEgyeni;
}

QString DomainKiszolgalo(const QString& feladoCim) {
  QString host;
  for (const DomainSor& s : kDomainok)
    if (feladoCim.toUpper().contains(QLatin1Char('@') + QString::fromLatin1(s.domain).toUpper()))
      host = QString::fromLatin1(s.host);
  return host;
}

TEmailKuldesBeallForm::TEmailKuldesBeallForm(const QString& utotag, bool kotegeltbolHivva, QWidget* parent)
    : QDialog(parent), m_utotag(utotag), m_kotegeltbolHivva(kotegeltbolHivva) {
  setObjectName(QStringLiteral("EmailKuldesBeallForm"));
  setWindowTitle(QStringLiteral("E-mail küldés beállítása"));
  auto* fo = new QVBoxLayout(this);
  auto* urlap = new QFormLayout;
  FeladoCimEdit = mezo(this, "FeladoCimEdit", 255);
  FeladoNevEdit = mezo(this, "FeladoNevEdit", 255);
  TitkosEdit = mezo(this, "TitkosEdit", 1000);
  KiszolgaloCombo = lista(this, "KiszolgaloCombo", EmailKiszolgalok());
  // Editable, as a company's own server will not be in the list.
  KiszolgaloCombo->setEditable(true);
  HitelesitesCombo = lista(this, "HitelesitesCombo",
                           {QStringLiteral("Nincs hitelesítés"), QStringLiteral("Normál hitelesítés"),
                            QStringLiteral("OAuth 2.0 hitelesítés")});
  FelhasznaloEdit = mezo(this, "FelhasznaloEdit", 255);
  JelszoEdit = mezo(this, "JelszoEdit", 100);
  JelszoEdit->setEchoMode(QLineEdit::Password);
  PortEdit = mezo(this, "PortEdit", 5);
  TimeoutEdit = mezo(this, "TimeoutEdit", 2);
  // The pattern also accepts an empty field; editingFinished is not emitted for unacceptable
  // input, and the handler below that puts in the 0 relies on it.
  for (QLineEdit* e : {PortEdit, TimeoutEdit})
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
  SSLCheck = new QCheckBox(QStringLiteral("Levél küldése SSL protokollal védett kapcsolaton keresztül:"), this);
  SSLCheck->setObjectName(QStringLiteral("SSLCheck"));
  // Right-to-left puts the box after its text, next to the TLS list it controls.
  SSLCheck->setLayoutDirection(Qt::RightToLeft);
  TLSCombo = lista(this, "TLSCombo", {QStringLiteral("TLS 1.0"), QStringLiteral("TLS 1.1/1.2")});
  KodolasCombo = lista(this, "KodolasCombo", kKodolasok);
  FormatumCombo = lista(this, "FormatumCombo", {QStringLiteral("text/html"), QStringLiteral("text/plain + text/html")});
  AlairasBtn = KepesGomb(this, QStringLiteral("AlairasBtn"), QStringLiteral("Aláírás beállítása"),
                         QStringLiteral("Modosit"));
  AlairasBtn->setAutoDefault(false);
  auto* idoSor = new QHBoxLayout;
  idoSor->addWidget(TimeoutEdit);
  idoSor->addWidget(new QLabel(QStringLiteral("másodperc"), this));
  idoSor->addStretch();
  auto* sslSor = new QHBoxLayout;
  sslSor->addWidget(SSLCheck);
  sslSor->addWidget(TLSCombo);
  sslSor->addStretch();
  urlap->addRow(QStringLiteral("Feladó e-mail címe:"), FeladoCimEdit);
  urlap->addRow(QStringLiteral("Feladó neve:"), FeladoNevEdit);
  urlap->addRow(QStringLiteral("Alapértelmezett titkos másolat:"), TitkosEdit);
  urlap->addRow(QString(), AlairasBtn);
  urlap->addRow(QStringLiteral("Kimenő levelek kiszolgálója:"), KiszolgaloCombo);
  urlap->addRow(QStringLiteral("Hitelesítés:"), HitelesitesCombo);
  urlap->addRow(QStringLiteral("Felhasználónév:"), FelhasznaloEdit);
  urlap->addRow(QStringLiteral("Jelszó:"), JelszoEdit);
  urlap->addRow(QStringLiteral("Kiszolgáló portszáma:"), PortEdit);
  urlap->addRow(QStringLiteral("Max. várakozási idő:"), idoSor);
  urlap->addRow(sslSor);
  urlap->addRow(QStringLiteral("Karakterkódolás:"), KodolasCombo);
  urlap->addRow(QStringLiteral("Mellékletküldésnél formátum:"), FormatumCombo);
  fo->addLayout(urlap);
  auto* gombok = new QHBoxLayout;
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  gombok->addStretch();
  gombok->addWidget(RendbenBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);

  connect(RendbenBtn, &QPushButton::clicked, this, &TEmailKuldesBeallForm::RendbenBtnClick);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(AlairasBtn, &QPushButton::clicked, this, &TEmailKuldesBeallForm::AlairasBtnClick);
  connect(FeladoCimEdit, &QLineEdit::editingFinished, this, &TEmailKuldesBeallForm::FeladoCimKilepes);
  // Only the user's pick from the list applies the rule. The stored server set in betoltes does
  // not, so the saved port and encryption are not overwritten.
  connect(KiszolgaloCombo, &QComboBox::activated, this,
          [this] { KiszolgaloSzabaly(KiszolgaloCombo->currentText()); });
  connect(SSLCheck, &QCheckBox::toggled, TLSCombo, &QWidget::setEnabled);
  // Another server or port gets no stored password, not even an unreadable one.
  TitokKiszolgalohozKotes(JelszoEdit, {KiszolgaloCombo, PortEdit}, [this] { m_olvashatatlanJelszo.clear(); });
  // A field left empty shows 0, which EllenorzesOk then treats as not filled in.
  for (QLineEdit* e : {PortEdit, TimeoutEdit})
    connect(e, &QLineEdit::editingFinished, e, [e] {
      if (e->text().isEmpty())
        e->setText(QStringLiteral("0"));
    });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenBtnClick(); });
  // Last, because it needs every widget and relies on the connections above.
  betoltes();
}

// Fills the form from the registry, with the defaults a new account starts from: port 25, 20
// seconds, normal login, no SSL.
void TEmailKuldesBeallForm::betoltes() {
  AblakSzinezes(this);
  const bool enter = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enter);
  RendbenBtn->setDefault(!enter);
  // The value names hold accented letters, so they are converted as UTF-8; read as Latin-1 they
  // would name other values.
  const auto e = [this](const char* nev, const QString& alap) { return EmailErtek(QString::fromUtf8(nev), m_utotag, alap); };
  FeladoCimEdit->setText(e("Feladó e-mail", QString()));
  FeladoNevEdit->setText(e("Feladó neve", QString()));
  TitkosEdit->setText(e("Titkos másolat", QString()));
  Alairas = e("Feladó alairas", QString());
  KiszolgaloCombo->setCurrentText(e("Kiszolgáló", QString()));
  const int hit = e("Hitelesítés", QStringLiteral("1")).toInt();
  // A number outside 0 to 2 selects row 0, no login; so does text that is not a number, which
  // toInt turns into 0.
  HitelesitesCombo->setCurrentIndex(hit >= 0 && hit <= 2 ? hit : 0);
  FelhasznaloEdit->setText(e("Felhasználó", QString()));
  const QString taroltJelszo = e("Jelszó", QString());
  QString jelszo;
  QString hiba;
  m_olvashatatlanJelszo.clear();
  JelszoEdit->setPlaceholderText(QString());
  // The stored form is put aside, the field stays empty with a hint in it, and the reason is
  // shown. RendbenBtnClick can then write the same stored form back.
  if (!EmailJelszoFeltaras(taroltJelszo, m_utotag, jelszo, &hiba)) {
    m_olvashatatlanJelszo = taroltJelszo;
    JelszoEdit->setPlaceholderText(QStringLiteral("(a tárolt jelszó nem olvasható)"));
    FigyelmeztetoUzenet(hiba);
  }
  JelszoEdit->setText(jelszo);
  PortEdit->setText(e("Port", QStringLiteral("25")));
  TimeoutEdit->setText(e("Timeout", QStringLiteral("20")));
  SSLCheck->setChecked(e("SSL", QStringLiteral("0")) == QLatin1String("1"));
  TLSCombo->setCurrentIndex(e("TLSMODE", QStringLiteral("0")) == QLatin1String("1") ? 1 : 0);
  // Needed beside the toggled connection: an unticked box that stays unticked sends no signal, and
  // the TLS list would remain enabled.
  TLSCombo->setEnabled(SSLCheck->isChecked());
  const int kod = kKodolasok.indexOf(e("Kódolás", KarakterkeszletAlap));
  // An unknown or reworded entry gives -1 and falls back to Latin-2.
  KodolasCombo->setCurrentIndex(kod >= 0 ? kod : 1);
  FormatumCombo->setCurrentIndex(e("Forceplain", QStringLiteral("0")) == QLatin1String("1") ? 1 : 0);
  FeladoCimEdit->setFocus();
}

void TEmailKuldesBeallForm::FeladoCimKilepes() {
  const QString cim = FeladoCimEdit->text().trimmed();
  if (cim.isEmpty())
    return;
  if (FelhasznaloEdit->text().trimmed().isEmpty() && HitelesitesCombo->currentIndex() != 0)
    FelhasznaloEdit->setText(cim);
  if (!KiszolgaloCombo->currentText().trimmed().isEmpty())
    return;
  const QString host = DomainKiszolgalo(cim);
  if (host.isEmpty())
    return;
  KiszolgaloCombo->setCurrentText(host);
  KiszolgaloSzabaly(host);
}

// Sets login, port and encryption for a server. A custom one gets port 25 without SSL,
// smtp.gmail.com 587 without SSL, smtp.office365.com 587 with SSL and OAuth 2.0, and the others
// 465 with SSL.
void TEmailKuldesBeallForm::KiszolgaloSzabaly(const QString& host) {
  // Normal login is the starting point; the Office server alone changes it further down.
  HitelesitesCombo->setCurrentIndex(1);
  const QString h = host.toUpper();
  if (host == kEgyeni) {
    PortEdit->setText(QStringLiteral("25"));
    SSLCheck->setChecked(false);
  } else if (h == kWebmailHost.toUpper()) {
    PortEdit->setText(QStringLiteral("587"));
    SSLCheck->setChecked(false);
  } else {
    const bool iroda = h == kIrodaHost.toUpper();
    PortEdit->setText(iroda ? QStringLiteral("587") : QStringLiteral("465"));
    SSLCheck->setChecked(true);
    // With SSL on, normal login and this row, KisegitoProgrammal is true, so such an account sends
    // through the companion. The custom and Gmail settings above leave SSL off and do not.
    TLSCombo->setCurrentIndex(1);
    if (iroda)
      HitelesitesCombo->setCurrentIndex(2);
  }
  TLSCombo->setEnabled(SSLCheck->isChecked());
}

// Checks what will be saved and stops at the first fault with the focus on its field. The fields
// are tidied first and keep the tidied text, which mentes then stores.
bool TEmailKuldesBeallForm::EllenorzesOk() {
  for (QLineEdit* e : {FeladoCimEdit, FeladoNevEdit, TitkosEdit, FelhasznaloEdit, JelszoEdit, PortEdit, TimeoutEdit})
    e->setText(EgySoros(e->text()).trimmed());
  KiszolgaloCombo->setCurrentText(EgySoros(KiszolgaloCombo->currentText()).trimmed());
  // Zero counts as missing: a port of "0" or "00" is cleared here and then caught by the empty
  // check below.
  for (QLineEdit* e : {PortEdit, TimeoutEdit})
    if (e->text().toInt() == 0)
      e->clear();
  const auto hiba = [](QWidget* hol, const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    hol->setFocus();
    return false;
  };
  const int hit = HitelesitesCombo->currentIndex();
  if (KiszolgaloCombo->currentText().isEmpty())
    return hiba(KiszolgaloCombo, QStringLiteral("Kérem, adja meg a kimenő levelek kiszolgálóját!"));
  // OAuth 2.0 is accepted only if the server name contains office365.com, in any letter case.
  if (hit == 2 && !KiszolgaloCombo->currentText().toUpper().contains(kIrodaDomain.toUpper()))
    return hiba(HitelesitesCombo, QStringLiteral("Az OAuth2.0 hitelesítés jelenleg csak Office 365-ös e-mailcímeknél "
                                                 "elérhető!\rA Kimenő levelek kiszolgálója mezőben adja meg ezt: ") +
                                      kIrodaHost);
  // Without login the user name may stay empty; both other methods need it.
  if (hit != 0 && FelhasznaloEdit->text().isEmpty())
    return hiba(FelhasznaloEdit, QStringLiteral("Kérem, adja meg a levél küldéséhez szükséges felhasználónevet!"));
  if (PortEdit->text().isEmpty())
    return hiba(PortEdit, QStringLiteral("Kérem, adja meg a kiszolgáló portszámát (alapesetben: 25)!"));
  if (TimeoutEdit->text().isEmpty())
    return hiba(TimeoutEdit,
                QStringLiteral("Kérem, adja meg a maximum várakozási időtartamot (alapesetben: 20 másodperc)!"));
  if (FeladoCimEdit->text().isEmpty())
    return hiba(FeladoCimEdit, QStringLiteral("Kérem, adja meg a feladó e-mail címét!"));
  if (feladoCimHibas(FeladoCimEdit->text()))
    return hiba(FeladoCimEdit, QStringLiteral("Kérem, adjon meg egy valós e-mail címet!"));
  // The check may change the list, so its result goes back into the field before a refusal is
  // shown.
  QString titkos = TitkosEdit->text();
  const bool jo = EmailCimEllenorzesOk(titkos);
  TitkosEdit->setText(titkos);
  if (!jo)
    return hiba(TitkosEdit, QStringLiteral("Kérem, hogy a mezőbe csak valós e-mail címet adjon meg!\rTöbb e-mail cím "
                                           "esetén vesszővel vagy pontosvesszővel válassza el a címeket!"));
  // The password matters for normal login only, so the other two methods skip this and the next
  // question.
  if (hit == 1 && TitokUjraKell(JelszoEdit))
    return hiba(JelszoEdit, TitokUjraKellUzenet);
  // An empty password is allowed once the user confirms it. No question comes when an unreadable
  // one is on hand, since that will be kept.
  if (hit == 1 && JelszoEdit->text().isEmpty() && m_olvashatatlanJelszo.isEmpty() &&
      !IgenNemKerdes(QStringLiteral("Nem adta meg az e-mail címhez tartozó jelszót!\rBiztos benne, hogy a megadott "
                                    "e-mail címhez nem tartozik jelszó?"),
                     QStringLiteral("Figyelem"))) {
    JelszoEdit->setFocus();
    return false;
  }
  return true;
}

// Takes the password already encrypted; clear text must not be passed in, as it would be stored as
// it is. Login, TLS and format are saved as list rows, the encoding as its text, matching what
// betoltes expects.
void TEmailKuldesBeallForm::mentes(const QString& jelszo) {
  const auto ir = [this](const char* nev, const QString& ertek) { EmailErtekIras(QString::fromUtf8(nev), m_utotag, ertek); };
  ir("Feladó e-mail", FeladoCimEdit->text());
  ir("Feladó neve", FeladoNevEdit->text());
  ir("Titkos másolat", TitkosEdit->text());
  ir("Feladó alairas", Alairas);
  ir("Kiszolgáló", KiszolgaloCombo->currentText());
  ir("Hitelesítés", QString::number(HitelesitesCombo->currentIndex()));
  ir("Felhasználó", FelhasznaloEdit->text());
  ir("Jelszó", jelszo);
  ir("Port", PortEdit->text());
  ir("Timeout", TimeoutEdit->text());
  ir("SSL", SSLCheck->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ir("TLSMODE", QString::number(TLSCombo->currentIndex()));
  ir("Kódolás", KodolasCombo->currentText());
  ir("Forceplain", QString::number(FormatumCombo->currentIndex()));
}

void TEmailKuldesBeallForm::RendbenBtnClick() {
  // F10 does not move the focus by itself. Moving it here ends editing in the current field, so
  // the proposals for the sender address and the 0 for an empty number are made before the check.
  RendbenBtn->setFocus();
  if (!EllenorzesOk())
    return;
  // A typed password is stored encrypted; an unreadable stored one stays
  // while the field is empty; a failed encryption stores nothing.
  QString jelszo = m_olvashatatlanJelszo;
  // With nothing unreadable on hand the field is encrypted even when empty, so clearing the
  // password removes the stored one. With an unreadable one, only typed text replaces it.
  if (m_olvashatatlanJelszo.isEmpty() || !JelszoEdit->text().isEmpty()) {
    const TitokEredmeny rejtett = TitokElrejtes(JelszoEdit->text(), EmailJelszoKotes(m_utotag));
    // Stops before mentes, so the window stays open and no other value is changed either.
    if (!rejtett.sikeres) {
      FigyelmeztetoUzenet(rejtett.hiba);
      JelszoEdit->setFocus();
      return;
    }
    jelszo = rejtett.ertek;
  }
  mentes(jelszo);
  accept();
}

// The editor works on a copy, so cancelling leaves the signature alone. An accepted one is held in
// Alairas and reaches the registry only with Rendben; the hint about reloading the letter is left
// out when the batch window opened this one.
void TEmailKuldesBeallForm::AlairasBtnClick() {
  QString uj = Alairas;
  if (!AlairasSzerkesztes(uj, this))
    return;
  Alairas = uj;
  if (!m_kotegeltbolHivva)
    TajekoztatoUzenet(QStringLiteral("Az új aláírás betöltéséhez mentse el a beállítást a Rendben gombbal, majd "
                                     "nyissa meg újra a levelet vagy válasszon egy sablont!"));
}
