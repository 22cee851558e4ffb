/*
 * Builds a modal dialog whose controls are bound to stored settings by an embedded TBeallitasLap,
 * m_kulcsok, which does the loading and storing. The constructor creates the controls first and
 * then has kulcsokFelvetele register a key with its default for each of them. FormShow calls
 * Betoltes at each opening; RendbenActExecute calls Mentes and closes the window only if that
 * succeeds. Position is kept through done and put back through changeEvent.
 */
#include "settings/stilusbeall.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "settings/beallitaslap.h"
#include "settings/szinminta.h"

namespace {

const QString kCim = QStringLiteral("Számla stílus beállítása");
const QString kPalatino = QStringLiteral("Palatino Linotype");
// Colour defaults are registered as decimal text, because the setter reads them back with a
// base-ten toInt: 0xF8DBD3 becomes "16309203" and 0x008000 becomes "32768".
constexpr int kSatirAlap = 0xF8DBD3;
constexpr int kFizetveAlap = 0x008000;

}  // namespace

TStilusBeallForm::TStilusBeallForm(QWidget* szulo) : QDialog(szulo) {
  setObjectName(QStringLiteral("StilusBeallForm"));
  setWindowTitle(kCim);
  auto* layout = new QVBoxLayout(this);
  FejFeliratKeszites(this, layout, kCim);
  m_kulcsok = new TBeallitasLap(QStringLiteral("StilusPanel"), QStringLiteral("BEALLIT_SZAMLAZAS"),
                                QStringLiteral("stilusbeall.htm"), this);
  m_kulcsok->show();
  auto* r = new QGridLayout(m_kulcsok);
  r->setContentsMargins(0, 0, 0, 0);
  BetutipusBiz = UjLista(m_kulcsok, QStringLiteral("BetutipusBiz"));
  RacsSor(r, 0, QStringLiteral("Bizonylatok betűtípusa:"), BetutipusBiz);
  // Each box takes both grid columns of its row, so the row numbers passed here must not collide
  // with the RacsSor rows 0, 8 and 9.
  const auto jelolo = [this, r](int sor, const char* nev, const char* felirat) {
    QCheckBox* c = UjJelolo(m_kulcsok, QString::fromLatin1(nev), QString::fromUtf8(felirat));
    r->addWidget(c, sor, 0, 1, 2);
    return c;
  };
  CBNevVastag = jelolo(1, "CBNevVastag", "Tétel elnevezés kiemelése vastag betűvel");
  CBMegjegyDolt = jelolo(2, "CBMegjegyDolt", "Tétel megjegyzése dőlt betűvel");
  CBRacsozas = jelolo(3, "CBRacsozas", "Sorokat elválasztó rácsozás");
  CBSorszamozas = jelolo(4, "CBSorszamozas", "Sorok sorszámozása");
  CBMennySum = jelolo(5, "CBMennySum", "Mennyiség oszlop összegzése");
  CBkeret = jelolo(6, "CBkeret", "Keretbe foglalt fejléc (régies stílus)");
  CBFejlecMindenOldalon = jelolo(7, "CBFejlecMindenOldalon", "Fejléc megjelenítése minden oldalon");
  CO_bizonylatsatir = new TSzinMinta(m_kulcsok);
  CO_bizonylatsatir->setObjectName(QStringLiteral("CO_bizonylatsatir"));
  CO_fizetvepecset = new TSzinMinta(m_kulcsok);
  CO_fizetvepecset->setObjectName(QStringLiteral("CO_fizetvepecset"));
  RacsSor(r, 8, QStringLiteral("Nyomtatásnál használt satírozások színe:"), CO_bizonylatsatir);
  RacsSor(r, 9, QStringLiteral("Fizetve felirat színe:"), CO_fizetvepecset);
  layout->addWidget(m_kulcsok);
  layout->addStretch(1);

  QHBoxLayout* gombok = MentesMegseSor(this, layout, OkBtn, MegseBtn);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  gombok->insertWidget(0, HelpBtn);
  // Qt makes push buttons of a dialog auto-default, so Enter could press one of them. Switching
  // that off leaves the choice to FormShow, which sets OkBtn as default or not.
  for (QPushButton* b : {OkBtn, MegseBtn, HelpBtn})
    b->setAutoDefault(false);
  connect(OkBtn, &QPushButton::clicked, this, &TStilusBeallForm::RendbenActExecute);
  connect(HelpBtn, &QPushButton::clicked, this, &TStilusBeallForm::HelpBtnClick);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { HelpBtnClick(); });
  // Must come after all controls are created, since the keys copy the widget pointers as they are
  // at this moment.
  kulcsokFelvetele();
  m_kulcsok->Ellenorzes = [this] { return ellenorzes(); };
}

void TStilusBeallForm::kulcsokFelvetele() {
  const TBeallitasTarolo ceg = TBeallitasTarolo::Ceg;
  m_kulcsok->Kulcsok.push_back({ceg, QString(), QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS"),
                                [this](const QString& v) {
                                  // The list is refilled at each load, before the search. A font
                                  // that is not in it falls back to Palatino Linotype and then to
                                  // the first entry; the getter returns the text shown, so the
                                  // next save stores the substitute.
                                  BetutipusListaFeltoltes(BetutipusBiz);
                                  int i = BetutipusBiz->findText(v);
                                  if (i < 0)
                                    i = BetutipusBiz->findText(kPalatino);
                                  BetutipusBiz->setCurrentIndex(std::max(i, 0));
                                },
                                [this] { return BetutipusBiz->currentText(); }, {}, {}});
  // Paired by index with dobozok below: entry 4, "Mennyisegek osszegzese" with default "0",
  // belongs to CBMennySum. Both arrays and the loop limit of 7 must change together. The uneven
  // accents are part of the stored key names, and a respelled key would no longer find its value.
  const std::pair<const char*, const char*> jelolok[] = {
      {"Tételnév vastag kiemelés", "1"},     {"Tétel megjegyzés italic", "1"},
      {"Bizonylat rácsozás", "1"},           {"Bizonylat sorok sorszamozasa", "1"},
      {"Mennyisegek osszegzese", "0"},       {"Keret megjelenitese", "0"},
      {"Fejléc minden oldalon", "0"}};
  QCheckBox* const dobozok[] = {CBNevVastag, CBMegjegyDolt, CBRacsozas, CBSorszamozas, CBMennySum, CBkeret,
                                CBFejlecMindenOldalon};
  for (int i = 0; i < 7; ++i)
    m_kulcsok->Jelolo(ceg, QString(), QString::fromUtf8(jelolok[i].first), QString::fromLatin1(jelolok[i].second),
                      dobozok[i]);
  // The lambdas capture a copy of the widget pointer, because the tuples are gone by the time the
  // page loads or saves.
  for (const auto& [kulcs, alap, minta] : {std::tuple{"Bizonylat nyomtatás brush", kSatirAlap, CO_bizonylatsatir},
                                           std::tuple{"Fizetve pecsét color", kFizetveAlap, CO_fizetvepecset}})
    m_kulcsok->Kulcsok.push_back({ceg, QString(), QString::fromUtf8(kulcs), QString::number(alap),
                                  [minta](const QString& v) { minta->SzinBeallitas(v.toInt()); },
                                  [minta] { return QString::number(minta->Szin()); }, {}, {}});
}

void TStilusBeallForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Loading again then would overwrite edits not yet saved.
  if (!e->spontaneous())
    FormShow();
}

void TStilusBeallForm::FormShow() {
  AblakSzinezes(this);
  GombokFormazasa(this);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  // With Enter navigation on, Enter is meant to step between fields, so OK must not be the default
  // button that reacts to it.
  OkBtn->setDefault(!enterNavigacio);
  FormKozepre(this);
  m_kulcsok->Betoltes();
  BetutipusBiz->setFocus();
}

// Refuses just one combination: plain item names together with plain notes. Either box alone is
// enough to pass.
bool TStilusBeallForm::ellenorzes() {
  if (CBMegjegyDolt->isChecked() || CBNevVastag->isChecked())
    return true;
  return Elutasitas(QStringLiteral("Esztétikai okok miatt a dőlt betűs megjegyzést csak akkor kapcsolhatja ki, ha a "
                                   "tétel elnevezés kiemelése vastag betűs!"),
                    CBMegjegyDolt);
}

void TStilusBeallForm::RendbenActExecute() {
  // F10 arrives while the focus is still in a control; moving it to OK first makes that control
  // see its focus loss before the values are read.
  OkBtn->setFocus();
  if (m_kulcsok->Mentes())
    accept();
}

void TStilusBeallForm::HelpBtnClick() {
  // The help hook may be unset, in which case the button and F1 do nothing.
  if (const auto& sugo = FoablakFrissitok().SugoTema)
    sugo(m_kulcsok->Sugo);
}

void TStilusBeallForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // ActivationChange is also sent when the window loses activation, hence the isActiveWindow test.
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    FormPozicioVisszaallitas(this);
}

// OK, cancel and Esc all end here through QDialog, so the position is noted once for each way of
// closing. It must be noted before the base call hides the window.
void TStilusBeallForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

void StilusBeallitas(QWidget* szulo) {
  TStilusBeallForm ablak(szulo);
  ModalMutat(&ablak);
}
