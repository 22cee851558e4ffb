/*
 * Prints mailing labels for the register's current partner or for the rows it lists.
 * PartnerEtikettBekotes turns the register's existing menu entries into commands that reach
 * etikettNyomtatas, which checks the preconditions and runs the dialog modally. The dialog loads
 * its stored settings on first show; OK writes them back, builds the report and opens the preview.
 * The report is built from the live widgets and the register's grid, so the register must outlive
 * the dialog.
 */
#include "masterdata/partneretikett.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/etikettlap.h"
#include "common/kozos.h"
#include "common/stilusbeallalap.h"
#include "masterdata/partnernyilv.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/jogkorlat.h"

namespace {

const QString kNyomtatas = QStringLiteral("Nyomtatás");
// Also handed to TEtikettLapMezok, so the sheet fields and the font settings below share one key
// prefix.
const QString kElotag = QStringLiteral("Partneretikett_");
// The labels' right, asked by the register's command, again by OK and by
// the preview's print.
const QString kJog = QStringLiteral("PARTNER_ETIKETT");

// Builds the key the same way as iras, so a value is found again only under the same short name:
// "betumeret" becomes "Partneretikett_betumeret" in both.
QString ertek(const char* nev, const QString& alap) {
  return RegistryOlvas(true, kNyomtatas, kElotag + QString::fromUtf8(nev), alap);
}
void iras(const char* nev, const QString& e) { RegistryIr(true, kNyomtatas, kElotag + QString::fromUtf8(nev), e); }

// An empty list ends the command before the right is even asked. TeljesLista has to be set before
// the modal call, because the labels are built while that call runs. The partner's ID is noted
// beforehand and selected again afterwards, whether the user printed or cancelled.
void etikettNyomtatas(TPartnernyilvForm* nyilv, int teljesLista) {
  if (nyilv->SorDarab() == 0 || !JogosultsagEllenorzes(kJog))
    return;
  const int aktualis = nyilv->AktualisID();
  TPartnerEtikettForm ablak(nyilv, nyilv);
  ablak.TeljesLista = teljesLista;
  ModalMutat(&ablak);
  nyilv->SorraAllas(aktualis);
}

}  // namespace

// Gives four entries in either layout; an empty field leaves its line blank instead of moving the
// others up. With a blank country and "Magyarország" as default, the result is name, city, street,
// post code. With "Ausztria", "1010" and "Wien" it is name, street, "1010 Wien", "Ausztria". The
// upper-case comparison makes the letter case of the country irrelevant.
QString PartnerEtikettSzoveg(const QString& nev, const QString& orszag, const QString& irsz, const QString& varos,
                             const QString& cim, const QString& alapOrszag) {
  const QString hely = orszag.trimmed().isEmpty() ? alapOrszag : orszag;
  QStringList sorok{nev};
  if (hely.toUpper() != QStringLiteral("MAGYARORSZÁG"))
    sorok << cim << irsz + QLatin1Char(' ') + varos << hely;
  else
    sorok << varos << cim << irsz;
  return sorok.join(QLatin1Char('\n'));
}

// Only builds the widgets; stored values arrive in showEvent, so code that reads the controls
// before the first show sees bare defaults.
TPartnerEtikettForm::TPartnerEtikettForm(TNyilvantartasKeret* forras, QWidget* parent)
    : QDialog(parent), m_forras(forras) {
  setObjectName(QStringLiteral("PartnerEtikettForm"));
  setWindowTitle(QStringLiteral("Partner etikett nyomtatása"));
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, windowTitle());
  Lap = new TEtikettLapMezok(kElotag, 30, 20, this);
  elrendezes->addWidget(Lap);
  auto* betu = new QGridLayout;
  BetutipusCombo = new QComboBox(this);
  BetutipusCombo->setObjectName(QStringLiteral("BetutipusCombo"));
  BetutipusCombo->addItems(BetutipusokSzimbolumNelkul());
  BetumeretCombo = new QComboBox(this);
  BetumeretCombo->setObjectName(QStringLiteral("BetumeretCombo"));
  // Sizes are kept as text because showEvent looks the stored one up by text and Riportkeszites
  // converts the chosen text back to a number.
  for (int m = 7; m <= 14; ++m)
    BetumeretCombo->addItem(QString::number(m));
  // After the two labelled rows the counter stands at 2, which places the check box below them
  // across both columns.
  int sor = 0;
  for (const auto& [felirat, mezo] : {std::pair{"Betűtípus:", BetutipusCombo}, std::pair{"Betűméret:", BetumeretCombo}}) {
    auto* cimke = new QLabel(QString::fromUtf8(felirat), this);
    cimke->setBuddy(mezo);
    betu->addWidget(cimke, sor, 0);
    betu->addWidget(mezo, sor++, 1);
  }
  CBnagybetus = new QCheckBox(QStringLiteral("Kiírás nyomtatott nagy betűvel"), this);
  CBnagybetus->setObjectName(QStringLiteral("CBnagybetus"));
  betu->addWidget(CBnagybetus, sor, 0, 1, 2);
  elrendezes->addLayout(betu);
  m_gombok = NyomtatasiGombsor(this, elrendezes, QStringLiteral("partner_etikett.htm"), [this] { RendbenActExecute(); });
  RendbenBtn = m_gombok.Rendben;
  MegseBtn = m_gombok.Megse;
}

// Settings are loaded on the first show only; showing the same dialog again keeps what the user
// has changed since.
void TPartnerEtikettForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  Lap->Betoltes();
  const QString betutipus = ertek("betutipus", QStringLiteral("Arial"));
  // A combo box that is not editable ignores setCurrentText for a text it lacks, so a stored font
  // missing from the list is added first.
  if (BetutipusCombo->findText(betutipus) < 0)
    BetutipusCombo->addItem(betutipus);
  BetutipusCombo->setCurrentText(betutipus);
  // An unknown size gives -1 from findText, and max turns it into the first entry: a stored "16"
  // selects 7, while the default "10" selects index 3.
  BetumeretCombo->setCurrentIndex(std::max(0, BetumeretCombo->findText(ertek("betumeret", QStringLiteral("10")))));
  CBnagybetus->setChecked(ertek("adatok_nagybetuvel", QStringLiteral("0")) == QLatin1String("1"));
  NyomtatasiAblakIndulas(this, m_gombok);
  Lap->elsopozoszlop->setFocus();
}


// Compares row numbers of the copied data with the grid's current row, so both must come from the
// same model in the same order. With no current row the index is -1, and single-label mode then
// yields an empty list.
QStringList TPartnerEtikettForm::szovegek() const {
  const RiportAdatok sorok = RiportAdatok::Modellbol(*m_forras->wwDBGrid1->model());
  const QString alapOrszag = BeallitasOlvas(QStringLiteral("Alapértelmezett ország"), QStringLiteral("Magyarország"));
  const int aktualis = m_forras->wwDBGrid1->currentIndex().row();
  QStringList l;
  for (int s = 0; s < sorok.SorSzam(); ++s) {
    if (TeljesLista != 1 && s != aktualis)
      continue;
    const auto mezo = [&](const char* nev) { return sorok.Ertek(s, QString::fromLatin1(nev)).toString(); };
    const QString szoveg =
        PartnerEtikettSzoveg(mezo("POSNEV"), mezo("POSORSZAG"), mezo("POSIRSZ"), mezo("POSVAROS"), mezo("POSCIM"), alapOrszag);
    // Upper-casing comes after the layout is chosen and covers the whole label, including the
    // country line.
    l << (CBnagybetus->isChecked() ? szoveg.toUpper() : szoveg);
  }
  return l;
}

// Reads the controls, not the stored settings, so it can be called without saving first. The font
// is applied in a walk over the finished report, hence after EtikettRiport has created the
// elements.
std::unique_ptr<Riport> TPartnerEtikettForm::Riportkeszites() {
  std::unique_ptr<Riport> riport = EtikettRiport(Lap->Lap(), szovegek());
  riport->DokumentumNev = QStringLiteral("Partner etikett");
  const QString betutipus = BetutipusCombo->currentText();
  const double meret = BetumeretCombo->currentText().toDouble();
  riport->ElemekBejarasa([&](RiportElem& e) { e.Betu(betutipus, meret); });
  // Labels share the printer and tray settings of the envelopes; changing these keys would
  // separate the two.
  riport->Nyomtato.nyomtatoNev =
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték nyomtató"), QStringLiteral("Default"));
  riport->Nyomtato.talca =
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Boríték Tálca"), QStringLiteral("Default"));
  riport->Eszkoz = RiportEszkoz::Kepernyo;
  return riport;
}

// Settings are saved before the preview opens, so they persist even if nothing gets printed. The
// dialog closes only on a true result; otherwise it stays open for another try.
void TPartnerEtikettForm::RendbenActExecute() {
  const bool nyomtatva = JogosNyomtatas({kJog}, [this] {
    Lap->Mentes();
    iras("betutipus", BetutipusCombo->currentText());
    iras("betumeret", BetumeretCombo->currentText());
    iras("adatok_nagybetuvel", LogikaiSzoveg(CBnagybetus->isChecked()));
    QTableView* lista = m_forras->wwDBGrid1;
    lista->setUpdatesEnabled(false);
    // The guard turns repainting back on however the lambda is left, including by an exception;
    // without it the register's grid could stay frozen.
    const auto ujrarajzolas = qScopeGuard([lista] { lista->setUpdatesEnabled(true); });
    std::unique_ptr<Riport> riport = Riportkeszites();
    return ElonezetMegjelenites(*riport, 3);
  });
  if (nyomtatva)
    accept();
}

// Entries are found by their exact caption, so the menus must be filled before this call, and a
// caption changed where they are created must be changed here too.
void PartnerEtikettBekotes(TPartnernyilvForm* nyilvantartas) {
  const auto bekotes = [](QMenu* menu, const QString& felirat, const std::function<void(QAction*)>& munka) {
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("Etikett nyomtatás")) {
        a->setText(felirat);
        munka(a);
      }
  };
  bekotes(nyilvantartas->Jobbgombosmenu, QStringLiteral("Etikett nyomtatás a partnernek"), [nyilvantartas](QAction* a) {
    TNyilvantartasKeret::ParancsBekotes(a, [nyilvantartas] { etikettNyomtatas(nyilvantartas, 0); });
  });
  // This entry becomes a submenu with both scopes: 0 prints the current partner, 1 the whole list.
  // It is enabled and its tooltip cleared explicitly, since the entry was created as one for
  // later. The register is the submenu's parent and so destroys it.
  bekotes(nyilvantartas->EgyebMenu, QStringLiteral("Etikett nyomtatás"), [nyilvantartas](QAction* a) {
    auto* almenu = new QMenu(nyilvantartas);
    almenu->setObjectName(QStringLiteral("EtikettMenu"));
    almenu->addAction(QStringLiteral("Kiválasztott partnernek"), nyilvantartas, [nyilvantartas] { etikettNyomtatas(nyilvantartas, 0); });
    almenu->addAction(QStringLiteral("Aktuális táblázat alapján"), nyilvantartas, [nyilvantartas] { etikettNyomtatas(nyilvantartas, 1); });
    a->setMenu(almenu);
    a->setEnabled(true);
    a->setToolTip(QString());
  });
}
