/*
 * Edits a currency and carries the effects of a change over to prices and session data.
 * Elokeszites sets m_id, on which Betoltes and nevValtozas depend, so it comes first. Betoltes
 * keeps the stored name and opening balance, and Ellenorzes compares the controls with them to
 * decide whether a change is allowed. Its last step records the old unit-price decimals and
 * whether prices must be recomputed; MentesUtan acts on these flags once the row is saved. Other
 * tables refer to a currency by name, which is why renaming and deletion depend on a search for
 * that name.
 */
#include "masterdata/torzsdevizanem.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/devizatizedes.h"
#include "common/eladasiar.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "masterdata/torzsellenorzes.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// Betoltes reads and MentesUtan writes the setting under this key, so both have to use the same
// text.
const QString kIntelligensHUF = QStringLiteral("Intelligens HUF formátum");
const QString kBruttoAr = QStringLiteral("Bruttóár használat");
constexpr double kMaxOsszeg = 9999999999.0;

// The validator limits what can be typed, but text put in by setText passes it by, so Ellenorzes
// repeats the checks that matter. The field owns its validator.
QLineEdit* mezo(QWidget* szulo, const char* nev, int hossz, const char* minta = nullptr) {
  QLineEdit* m = TorzsMezo(szulo, QString::fromLatin1(nev), hossz);
  if (minta)
    m->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(minta)), m));
  return m;
}

QDoubleSpinBox* osszegMezo(QWidget* szulo, const char* nev) {
  auto* m = new QDoubleSpinBox(szulo);
  m->setObjectName(QString::fromLatin1(nev));
  // The range reaches below zero, so a negative balance can appear in the box and is then refused
  // by egyenlegEllenorzes with a message.
  m->setRange(-kMaxOsszeg, kMaxOsszeg);
  m->setGroupSeparatorShown(true);
  m->setButtonSymbols(QAbstractSpinBox::NoButtons);
  return m;
}

// The layout moves the field under the new widget w, so its parent is no longer the one it was
// created with.
QWidget* megjegyzessel(QWidget* szulo, QWidget* mezo, const QString& megjegyzes) {
  auto* w = new QWidget(szulo);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(mezo);
  l->addWidget(new QLabel(megjegyzes, w), 1);
  return w;
}

// The denominations proposed for a new currency by its name.
QString javasoltCimletek(const QString& nev) {
  if (DevizanemForint(nev))
    return QStringLiteral("20000,10000,5000,2000,1000,500,200,100,50,20,10,5");
  if (nev.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("500,200,100,50,20,10,5,2,1,0.5,0.2,0.1,0.05,0.02,0.01");
  if (nev.compare(QLatin1String("USD"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("100000,10000,5000,1000,500,100,50,20,10,5,2,1,0.5,0.25,0.1,0.05,0.01");
  return QString();
}

// Looks through price levels 2 to 4. A level without a setting counts as currency 1, so the home
// currency matches as soon as one level is unset.
bool arszintDevizaja(int id) {
  for (int szint = 2; szint <= 4; ++szint)
    if (BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).trimmed().toInt() ==
        id)
      return true;
  return false;
}

}  // namespace

TDevizanemPanel::TDevizanemPanel(QWidget* szulo) : TTorzsPanel(szulo) {
  setObjectName(QStringLiteral("DevizanemPanel"));
  auto* oszlopok = new QHBoxLayout(this);
  auto* l = new QVBoxLayout;
  auto* jobb = new QVBoxLayout;
  oszlopok->addLayout(l);
  oszlopok->addLayout(jobb);
  auto* fej = new QFormLayout;
  DBDevizanemMEGNEVEZES = mezo(this, "DBDevizanemMEGNEVEZES", 3, "[A-Za-z]*");
  LabelDevizanem = new QLabel(QStringLiteral("Külföldi pénznem:"), this);
  fej->addRow(LabelDevizanem, DBDevizanemMEGNEVEZES);
  Alapertelmezett = new QCheckBox(QStringLiteral("Alapértelmezett felajánlásnak kijelöl"), this);
  Alapertelmezett->setObjectName(QStringLiteral("CBDevizanemALAPERTELMEZETT"));
  fej->addRow(Alapertelmezett);
  l->addLayout(fej);

  auto* tizedesek = new QGroupBox(QStringLiteral("Tizedes beállítások"), this);
  auto* tf = new QFormLayout(tizedesek);
  // The pattern lets any single digit through or an empty field; the real limits, 4 for the unit
  // price and 2 for the sums, are applied in tizedesEllenorzes.
  DBDevizanemTIZEDESEAR = mezo(tizedesek, "DBDevizanemTIZEDESEAR", 1, "[0-9]?");
  DBDevizanemTIZEDESRESZ = mezo(tizedesek, "DBDevizanemTIZEDESRESZ", 1, "[0-9]?");
  DBDevizanemTIZEDESVEG = mezo(tizedesek, "DBDevizanemTIZEDESVEG", 1, "[0-9]?");
  for (QLineEdit* m : {DBDevizanemTIZEDESEAR, DBDevizanemTIZEDESRESZ, DBDevizanemTIZEDESVEG})
    m->setMaximumWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
  tf->addRow(QStringLiteral("Egységár tizedesek száma:"),
             megjegyzessel(tizedesek, DBDevizanemTIZEDESEAR, QStringLiteral("(állítható 0-4-ig)")));
  tf->addRow(QStringLiteral("Részösszeg tizedesek száma:"),
             megjegyzessel(tizedesek, DBDevizanemTIZEDESRESZ, QStringLiteral("(állítható 0-2-ig)")));
  tf->addRow(QStringLiteral("Végösszeg tizedesek száma:"),
             megjegyzessel(tizedesek, DBDevizanemTIZEDESVEG, QStringLiteral("(állítható 0-2-ig)")));
  l->addWidget(tizedesek);

  auto* bank = new QGroupBox(QStringLiteral("Számlán látható banki információk"), this);
  auto* bf = new QFormLayout(bank);
  DBDevizanemBANKSZAMLASZAM = mezo(bank, "DBDevizanemBANKSZAMLASZAM", 40);
  DBDevizanemSWIFT = mezo(bank, "DBDevizanemSWIFT", 11);
  DBDevizanemBANKNEVE = mezo(bank, "DBDevizanemBANKNEVE", 40);
  bf->addRow(QStringLiteral("Bankszámlaszám:"), DBDevizanemBANKSZAMLASZAM);
  bf->addRow(QStringLiteral("SWIFT azonosító:"), DBDevizanemSWIFT);
  bf->addRow(QStringLiteral("Bank neve:"), DBDevizanemBANKNEVE);
  l->addWidget(bank);

  auto* cimletek = new QGroupBox(QStringLiteral("Pénznem címletei"), this);
  auto* cf = new QFormLayout(cimletek);
  // The pattern limits the characters alone. Their order, such as two commas in a row, is tested
  // by cimletEllenorzes.
  EditCimletek = mezo(cimletek, "EditCimletek", 255, "[0-9,. ]*");
  cf->addRow(QStringLiteral("Címletek felsorolása:"), EditCimletek);
  cf->addRow(new QLabel(QStringLiteral("(Sorolja fel a címleteket vesszővel elválasztva! pl.: 1000,500,200.\nA "
                                       "címletek megadása nem kötelező!)"),
                        cimletek));
  EditHPNYITO = osszegMezo(cimletek, "EditHPNYITO");
  EditHPMAXNAPIZARO = osszegMezo(cimletek, "EditHPMAXNAPIZARO");
  cf->addRow(QStringLiteral("Nyitó egyenleg:"), EditHPNYITO);
  cf->addRow(QStringLiteral("Max. napi záró egyenleg:"), EditHPMAXNAPIZARO);
  jobb->addWidget(cimletek);

  FormatumCsoport = new QGroupBox(QStringLiteral("Formátum a nyomtatási előképen"), this);
  auto* ff = new QVBoxLayout(FormatumCsoport);
  CBDevizanemHUFformatum =
      new QCheckBox(QStringLiteral("Külföldi ügyfeleknek HUF, belföldi ügyfeleknek Ft jelenjen meg"), FormatumCsoport);
  CBDevizanemHUFformatum->setObjectName(QStringLiteral("CBDevizanemHUFformatum"));
  ff->addWidget(CBDevizanemHUFformatum);
  jobb->addWidget(FormatumCsoport);
  jobb->addStretch();
  l->addStretch();

  // textEdited is sent for the user's typing and not for setText, so loading a stored name does
  // not start a new proposal of denominations.
  connect(DBDevizanemMEGNEVEZES, &QLineEdit::textEdited, this, &TDevizanemPanel::nevValtozas);
  // editingFinished is not sent by setText either, so code that sets the decimals has to call
  // osszegFormatum itself.
  connect(DBDevizanemTIZEDESVEG, &QLineEdit::editingFinished, this, &TDevizanemPanel::osszegFormatum);
}

// Empty or non-numeric text gives 0, because toInt returns 0 on failure.
int TDevizanemPanel::tizedes(const QLineEdit* m) const { return m->text().trimmed().toInt(); }

// ",0.00 EUR": the currency's total decimals and its name.
void TDevizanemPanel::osszegFormatum() {
  const QString nev = DBDevizanemMEGNEVEZES->text();
  // An empty decimals field counts as 0 without asking DevizaTizedesSzam.
  const int d = DBDevizanemTIZEDESVEG->text().trimmed().isEmpty() ? 0 : DevizaTizedesSzam(tizedes(DBDevizanemTIZEDESVEG), nev);
  for (QDoubleSpinBox* m : {EditHPNYITO, EditHPMAXNAPIZARO}) {
    // The value is read and rounded before the decimals change, because setDecimals rounds what
    // the box holds by itself. Digits dropped here do not come back when the decimals are raised
    // again.
    const double ertek = KerekitesTizedesre(m->value(), quint8(d));
    m->setDecimals(d);
    m->setSuffix(nev.isEmpty() ? QString() : QLatin1Char(' ') + nev);
    m->setValue(ertek);
  }
}

void TDevizanemPanel::nevValtozas() {
  // For a new currency each keystroke replaces the denominations, including any typed by hand:
  // "EU" empties the list and "EUR" fills it. An existing currency keeps its own list.
  if (m_id == 0)
    EditCimletek->setText(javasoltCimletek(DBDevizanemMEGNEVEZES->text()));
  osszegFormatum();
}

bool TDevizanemPanel::Elokeszites(const TTorzsModForm& ablak) {
  m_id = ablak.TorzsID;
  const bool hazai = m_id == 1;
  LabelDevizanem->setText(hazai ? QStringLiteral("Hazai pénznem:") : QStringLiteral("Külföldi pénznem:"));
  // The HUF or Ft display is a setting of the home currency, so the group is hidden for the
  // others.
  FormatumCsoport->setVisible(hazai);
  // A new currency starts with two decimals everywhere. There is no stored row to load, so the
  // balance boxes are formatted here.
  if (m_id == 0) {
    for (QLineEdit* m : {DBDevizanemTIZEDESEAR, DBDevizanemTIZEDESRESZ, DBDevizanemTIZEDESVEG})
      m->setText(QStringLiteral("2"));
    osszegFormatum();
  }
  return true;
}

void TDevizanemPanel::Betoltes(const Lekerdezes& sor) {
  // The stored name is kept because references in other tables hold it, while the control may
  // already contain a new one.
  m_megnevezes = sor.AsString(QStringLiteral("MEGNEVEZES"));
  DBDevizanemMEGNEVEZES->setText(m_megnevezes);
  const std::pair<QLineEdit*, const char*> mezok[] = {
      {DBDevizanemTIZEDESEAR, "TIZEDESEAR"},         {DBDevizanemTIZEDESRESZ, "TIZEDESRESZ"},
      {DBDevizanemTIZEDESVEG, "TIZEDESVEG"},         {DBDevizanemBANKSZAMLASZAM, "BANKSZAMLASZAM"},
      {DBDevizanemSWIFT, "SWIFT"},                   {DBDevizanemBANKNEVE, "BANKNEVE"},
      {EditCimletek, "CIMLETEK"}};
  for (const auto& [m, oszlop] : mezok)
    m->setText(sor.AsString(QString::fromLatin1(oszlop)));
  m_nyitoEgyenleg = sor.AsFloat(QStringLiteral("HPNYITOEGYENLEG"));
  // A spin box rounds to its current decimals when a value is set. Four decimals let the stored
  // amount in first; osszegFormatum then reduces it to the currency's own decimals.
  EditHPNYITO->setDecimals(4);
  EditHPMAXNAPIZARO->setDecimals(4);
  EditHPNYITO->setValue(m_nyitoEgyenleg);
  EditHPMAXNAPIZARO->setValue(sor.AsFloat(QStringLiteral("HPMAXNAPIZARO")));
  osszegFormatum();
  // A missing setting counts as switched on.
  if (m_id == 1)
    CBDevizanemHUFformatum->setChecked(BeallitasOlvas(kIntelligensHUF, QStringLiteral("1")) == QLatin1String("1"));
}

bool TDevizanemPanel::tizedesEllenorzes() {
  // Empty fields are turned into a visible 0 before the limits are tested, so the user sees what
  // Oszlopok will store.
  for (QLineEdit* m : {DBDevizanemTIZEDESEAR, DBDevizanemTIZEDESRESZ, DBDevizanemTIZEDESVEG})
    if (m->text().trimmed().isEmpty())
      m->setText(QStringLiteral("0"));
  if (tizedes(DBDevizanemTIZEDESEAR) > 4)
    return TorzsHiba(DBDevizanemTIZEDESEAR, QStringLiteral("Az egységár tizedesek száma nem haladhatja meg a 4-et!"));
  if (tizedes(DBDevizanemTIZEDESRESZ) > 2)
    return TorzsHiba(DBDevizanemTIZEDESRESZ, QStringLiteral("A részösszegek tizedesek száma nem haladhatja meg a 2-t!"));
  if (tizedes(DBDevizanemTIZEDESVEG) > 2)
    return TorzsHiba(DBDevizanemTIZEDESVEG, QStringLiteral("A végösszeg tizedesek száma nem haladhatja meg a 2-t!"));
  // Fewer than two decimals raise a question when gross pricing is on. Yes turns 3, 0 and 1 into
  // 3, 2 and 2: a higher unit-price value stays, while the other two cannot exceed 2 here and are
  // simply set. No keeps the entries, and the check passes either way.
  const bool kevesebb = tizedes(DBDevizanemTIZEDESEAR) < 2 || tizedes(DBDevizanemTIZEDESRESZ) < 2 ||
                        tizedes(DBDevizanemTIZEDESVEG) < 2;
  if (kevesebb && BeallitasOlvas(kBruttoAr, QStringLiteral("0")) == QLatin1String("1") &&
      IgenNemKerdes(QStringLiteral("Bruttó szerinti árképzés esetén a beírt bruttó árak pontos megtartása végett javasolt "
                                   "az egységár, a részösszeg és a végösszeg tizedesek számát legalább 2-re "
                                   "állítani!\rSzeretné a javasolt beállítást használni?"),
                    QStringLiteral("Figyelmeztetés"))) {
    if (tizedes(DBDevizanemTIZEDESEAR) < 2)
      DBDevizanemTIZEDESEAR->setText(QStringLiteral("2"));
    DBDevizanemTIZEDESRESZ->setText(QStringLiteral("2"));
    DBDevizanemTIZEDESVEG->setText(QStringLiteral("2"));
  }
  return true;
}

bool TDevizanemPanel::cimletEllenorzes(bool forint) {
  QString c = EditCimletek->text().trimmed();
  // Blanks are removed in the control as well, so "1000, 500" is stored as "1000,500". An empty
  // list is valid.
  c.remove(QLatin1Char(' '));
  EditCimletek->setText(c);
  if (c.isEmpty())
    return true;
  // isDigit also accepts digits of other scripts, so the code limit of 127 is what narrows it to 0
  // to 9. Comma and point are the two other characters allowed.
  for (const QChar ch : c)
    if (!ch.isDigit() || ch.unicode() > 127)
      if (ch != QLatin1Char(',') && ch != QLatin1Char('.'))
        return TorzsHiba(EditCimletek, QStringLiteral("A címletek felsorolása nem megengedett karaktert tartalmaz: \"") +
                                           ch + QLatin1Char('"'));
  const bool pont = c.contains(QLatin1Char('.'));
  if (forint && pont)
    return TorzsHiba(EditCimletek,
                     QStringLiteral("Hazai pénznem esetén nem használhat tizedespontot a címletek felsorolásánál!"));
  // This uses the total decimals as tizedesEllenorzes left them, which may have just raised 0 to
  // 2, so that check has to run earlier.
  if (tizedes(DBDevizanemTIZEDESVEG) == 0 && pont)
    return TorzsHiba(EditCimletek, QStringLiteral("Nem használhat tizedespontot a címletek felsorolásánál, ha a végösszeg "
                                                  "tizedesek száma 0-ra van állítva!"));
  const auto hatarjel = [](QChar ch) { return ch == QLatin1Char(',') || ch == QLatin1Char('.'); };
  // front and back need a non-empty string, which the early return above ensures.
  if (hatarjel(c.front()) || hatarjel(c.back()))
    return TorzsHiba(EditCimletek,
                     QStringLiteral("A címletek felsorolása nem kezdődhet és nem végződhet vesszővel vagy ponttal!"));
  // Each pair is two separators side by side with no digit between them: "1000,,500" is refused by
  // the first, while "0.5,0.2" contains none of them.
  const std::pair<const char*, const char*> hibak[] = {
      {",,", "Hibás felsorolás! A vesszők között hiányzik a szám: \",,\""},
      {"..", "Hibás tizedesjel megadás! A tizedesjel duplán szerepel: \"..\""},
      {",.", "Hibás tizedesjel megadás: \",.\""},
      {".,", "Hibás tizedesjel megadás: \".,\""}};
  for (const auto& [minta, uzenet] : hibak)
    if (c.contains(QLatin1String(minta)))
      return TorzsHiba(EditCimletek, QString::fromUtf8(uzenet));
  return true;
}

bool TDevizanemPanel::egyenlegEllenorzes(int torzsId, bool forint) {
  const double nyito = EditHPNYITO->value();
  if (nyito < 0)
    return TorzsHiba(EditHPNYITO, QStringLiteral("A nyitó egyenleg nem lehet negatív szám!"));
  // An amount that cash rounding would change cannot be held in forint coins and notes, so it is
  // refused.
  if (forint && KeszpenzKerekites(nyito) != nyito)
    return TorzsHiba(EditHPNYITO, QStringLiteral("A nyitó egyenleg csak 0-val vagy 5-el végződő összeg lehet!"));
  const auto d = quint8(EditHPNYITO->decimals());
  // Both amounts are rounded to the decimals shown, so hidden digits do not count as a change: a
  // stored 100.004 seen as 100.00 with two decimals is left alone. A new currency has no earlier
  // balance to compare.
  if (torzsId != 0 && KerekitesTizedesre(nyito, d) != KerekitesTizedesre(m_nyitoEgyenleg, d)) {
    Lekerdezes q(MainConnection);
    // The movements are searched by the stored name, since the control may hold a name not saved
    // yet.
    q.Open(QStringLiteral("select count(*) as db from penzmozgasok where pvagyb='P' and devizanem=?"), {m_megnevezes});
    if (q.AsInteger(QStringLiteral("db")) > 0 &&
        !IgenNemKerdes(QStringLiteral("Figyelem! Ön megváltoztatta a nyitó egyenleg beállítását!\rA nyitó egyenleg "
                                      "módosításával az összes eddig ebben a pénztárban rögzített pénzmozgás egyenlege "
                                      "meg fog változni!\r\rBiztos benne, hogy módosítani szeretné a nyitó egyenleget?"),
                       QStringLiteral("Kérdés")))
      return false;
    // Consent to the change is not enough: a closing date in the row means that a closed period
    // builds on the opening balance. It is read from the database at this point and not from the
    // loaded row.
    q.Open(QStringLiteral("select hpzaras from devizanem where id=?"), {torzsId});
    if (!q.Eof() && !q.IsNull(QStringLiteral("HPZARAS")))
      return TorzsHiba(EditHPNYITO, QStringLiteral("A nyitó egyenleg már lezárt házipénztár időszakot érint, ezért nem "
                                                   "módosítható!"));
  }
  if (EditHPMAXNAPIZARO->value() < 0)
    return TorzsHiba(EditHPMAXNAPIZARO, QStringLiteral("A maximum napi záró egyenleg nem lehet negatív szám!"));
  return true;
}

// Has to run before the row is saved, because it keeps the old decimals that MentesUtan may need
// to put back. Both flags are cleared first, so a new currency triggers no price update.
void TDevizanemPanel::tizedesValtozasJelzese(int torzsId) {
  m_tizedesValtozott = m_ujraszamitas = false;
  if (torzsId == 0)
    return;
  m_regiEgysegarTizedes = DevizaTizedesBeallitas(torzsId, QString(), QStringLiteral("tizedesear"));
  m_tizedesValtozott = m_regiEgysegarTizedes != tizedes(DBDevizanemTIZEDESEAR);
  // A general recompute is needed for the home currency or one used by a price level. For other
  // currencies a change of decimals affects the customers' individual prices alone.
  m_ujraszamitas = m_tizedesValtozott && (torzsId == 1 || arszintDevizaja(torzsId));
}

bool TDevizanemPanel::Ellenorzes(int torzsId) {
  // Texts are normalised first, so the checks, the uniqueness query and Oszlopok work with the
  // same trimmed values.
  const QString nev = TorzsSzovegNormalizalas(DBDevizanemMEGNEVEZES);
  for (QLineEdit* m : {DBDevizanemBANKNEVE, DBDevizanemBANKSZAMLASZAM, DBDevizanemSWIFT, EditCimletek})
    TorzsSzovegNormalizalas(m);
  const bool forint = DevizanemForint(nev);
  if (nev.isEmpty())
    return TorzsHiba(DBDevizanemMEGNEVEZES, QStringLiteral("Kérem, adja meg a pénznem nevét!"));
  // Row 1 and the forint belong together: row 1 must have a forint name, and the next check keeps
  // other rows from taking one.
  if (torzsId == 1 && !forint)
    return TorzsHiba(DBDevizanemMEGNEVEZES, QStringLiteral("Ennek a pénznemnek a neve csak HUF vagy Ft lehet!"));
  if (torzsId != 1 && forint)
    return TorzsHiba(DBDevizanemMEGNEVEZES, QStringLiteral("A külföldi pénznem neve nem lehet ") + nev + QLatin1Char('!'));
  // The order matters: the denominations are checked against the decimals, which the first call
  // may fill in or raise.
  if (!tizedesEllenorzes() || !cimletEllenorzes(forint) || !egyenlegEllenorzes(torzsId, forint))
    return false;
  if (TorzsErtekMasikSoron(QStringLiteral("DEVIZANEM"), QStringLiteral("MEGNEVEZES"), nev, torzsId))
    return TorzsHiba(DBDevizanemMEGNEVEZES, QStringLiteral("Ilyen nevű pénznem már szerepel a nyilvántartásban!"));
  // The comparison is case-sensitive, so changing "eur" to "EUR" is a rename too. It is refused
  // while a table holds the old name, as those rows would lose their currency.
  if (torzsId != 0 && nev != m_megnevezes &&
      ErtekHasznalatban(MainConnection, DevizanemHivatkozoTablak, QStringLiteral("DEVIZANEM"), m_megnevezes, true))
    return TorzsHiba(DBDevizanemMEGNEVEZES,
                     QStringLiteral("A pénznem neve nem módosítható, mert a rendszerben hivatkozás történik rá!"));
  // Reached after every check has passed, so the flags describe the values about to be saved.
  tizedesValtozasJelzese(torzsId);
  return true;
}

QVariantMap TDevizanemPanel::Oszlopok() const {
  // An empty list is stored as null and not as an empty text.
  const QString cimletek = EditCimletek->text();
  return {{QStringLiteral("MEGNEVEZES"), DBDevizanemMEGNEVEZES->text()},
          {QStringLiteral("TIZEDESEAR"), tizedes(DBDevizanemTIZEDESEAR)},
          {QStringLiteral("TIZEDESRESZ"), tizedes(DBDevizanemTIZEDESRESZ)},
          {QStringLiteral("TIZEDESVEG"), tizedes(DBDevizanemTIZEDESVEG)},
          {QStringLiteral("BANKSZAMLASZAM"), DBDevizanemBANKSZAMLASZAM->text()},
          {QStringLiteral("SWIFT"), DBDevizanemSWIFT->text()},
          {QStringLiteral("BANKNEVE"), DBDevizanemBANKNEVE->text()},
          {QStringLiteral("CIMLETEK"), cimletek.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(cimletek)},
          {QStringLiteral("HPNYITOEGYENLEG"), EditHPNYITO->value()},
          {QStringLiteral("HPMAXNAPIZARO"), EditHPMAXNAPIZARO->value()}};
}

// Prices follow new unit-price decimals; a failed recompute puts the old
// decimals back, and the session keeps what is stored.
void TDevizanemPanel::MentesUtan(int mentettId) {
  const QString nev = DBDevizanemMEGNEVEZES->text();
  const int uj = tizedes(DBDevizanemTIZEDESEAR);
  if (mentettId == 1)
    BeallitasIr(kIntelligensHUF, CBDevizanemHUFformatum->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // Stays true when no recompute is needed, so the individual prices below are still rounded in
  // that case.
  bool sikeres = true;
  if (m_ujraszamitas &&
      !EgysegarakUjraszamitasa(BeallitasOlvas(kBruttoAr, QStringLiteral("0")) == QLatin1String("1"), -1, mentettId)) {
    sikeres = false;
    // The row already holds the new decimals at this point, so the old ones are written back to
    // match the prices that were not recomputed.
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update devizanem set buildno=buildno+1, tizedesear=? where id=?"),
                 {m_regiEgysegarTizedes, mentettId});
  }
  // Individual prices are rounded to the new decimals: going from 2 to 0 makes 12.34 into 12. They
  // are found by the new name, which suffices because Ellenorzes refuses renaming a currency that
  // this table refers to.
  if (sikeres && m_tizedesValtozott)
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update ugyfel_egyediarak set eladasiar=round(eladasiar,?),buildno=buildno+1 where "
                                "devizanem=?"),
                 {uj, nev});
  // The main window's data holds a copy of the home currency's settings. After a failed recompute
  // it gets the old unit-price decimals, the same as the row.
  if (mentettId == 1) {
    TMainFormAdatok& f = Foablak();
    f.FoDevizanem = nev;
    f.FoDevizaEgysegarTizedes = sikeres ? uj : m_regiEgysegarTizedes;
    f.FoDevizaReszTizedes = tizedes(DBDevizanemTIZEDESRESZ);
    f.FoDevizaVegTizedes = tizedes(DBDevizanemTIZEDESVEG);
  }
}

bool DevizanemHivatkozott(int id) {
  // These two cases are decided by id, before the row's name is needed for the table search.
  if (id == 1 || arszintDevizaja(id))
    return true;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes from devizanem where id=?"), {id});
  // If the row no longer exists there is no name to search for, and the number pads alone decide.
  if (!q.Eof() && ErtekHasznalatban(MainConnection, DevizanemHivatkozoTablak, QStringLiteral("DEVIZANEM"),
                                    q.AsString(QStringLiteral("MEGNEVEZES")), true))
    return true;
  return BizonylattombFelajanlas(QString(), QStringLiteral("D"), id) != 0;
}
