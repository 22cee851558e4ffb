#include "app/preview.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/nyomtbeall.h"
#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/registry/registry.h"
#include "platform/report/riportnezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/jogkorlat.h"
#include "session/keptar.h"

TPreviewForm* PreviewForm = nullptr;

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSugo = QStringLiteral("nyomtatasielokep.htm");

struct ZoomName {
  NagyitasFajta fajta;
  const char* nev;
};
const ZoomName kZoomNames[] = {{NagyitasFajta::TeljesOldal, "zsWholePage"},
                               {NagyitasFajta::OldalSzelesseg, "zsPageWidth"},
                               {NagyitasFajta::Szazszazalek, "zs100Percent"},
                               {NagyitasFajta::Szazalekos, "zsPercentage"}};

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QString& picture) {
  auto* b = KepesGomb(parent, name, text, picture);
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::TabFocus);
  return b;
}

QLabel* keyLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

TPreviewForm::TPreviewForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PreviewForm"));
  setWindowTitle(QStringLiteral("Nyomtatási előkép"));
  auto* layout = new QVBoxLayout(this);
  FejKep = new QLabel(this);
  FejKep->setObjectName(QStringLiteral("FejKep"));
  ElsoOldalBtn = button(this, QStringLiteral("ElsoOldalBtn"), QStringLiteral("Első oldal"), QStringLiteral("ElsoOldal"));
  ElozoOldalBtn = button(this, QStringLiteral("ElozoOldalBtn"), QStringLiteral("Előre lapoz"), QStringLiteral("ElozoOldal"));
  OldalFelirat = new QLabel(this);
  OldalFelirat->setObjectName(QStringLiteral("OldalFelirat"));
  KovetkezoOldalBtn =
      button(this, QStringLiteral("KovetkezoOldalBtn"), QStringLiteral("Hátra lapoz"), QStringLiteral("KovetkezoOldal"));
  UtolsoOldalBtn = button(this, QStringLiteral("UtolsoOldalBtn"), QStringLiteral("Utolsó oldal"), QStringLiteral("UtolsoOldal"));
  IgazitHosszBtn = button(this, QStringLiteral("IgazitHosszBtn"), QStringLiteral("Igazít &hossz."), QStringLiteral("igazithossz"));
  IgazitSzelBtn = button(this, QStringLiteral("IgazitSzelBtn"), QStringLiteral("Igazít &szél."), QStringLiteral("igazitszel"));
  NagyitasBtn = button(this, QStringLiteral("NagyitasBtn"), QStringLiteral("Nagyítás"), QStringLiteral("nagyit"));
  KicsinyitesBtn = button(this, QStringLiteral("KicsinyitesBtn"), QStringLiteral("Kicsinyítés"), QStringLiteral("kicsinyit"));
  BeallitasokBtn = button(this, QStringLiteral("BeallitasokBtn"), QStringLiteral("&Beállítások"), QStringLiteral("beallitasok"));
  BeallitasokLabel = keyLabel(this, QStringLiteral("BeallitasokLabel"), QStringLiteral("[ Alt+B ]"));
  PDFBtn = button(this, QStringLiteral("PDFBtn"), QStringLiteral("&PDF készítés"), QStringLiteral("pdf"));
  PDFLabel = keyLabel(this, QStringLiteral("PDFLabel"), QStringLiteral("[ Alt+P ]"));
  NyomtatasBtn = button(this, QStringLiteral("NyomtatasBtn"), QStringLiteral("Nyomtatás"), QStringLiteral("Nyomtatas"));
  NyomtatasLabel = keyLabel(this, QStringLiteral("NyomtatasLabel"), QStringLiteral("[ F9 ]"));
  BezarasBtn = button(this, QStringLiteral("BezarasBtn"), QStringLiteral("Bezárás"), QStringLiteral("Megse"));
  SugoBtn = button(this, QStringLiteral("SugoBtn"), QString(), QStringLiteral("smhelp16"));
  // Paging and zoom above, the commands below: both rows fit a 1024 pixel
  // wide screen.
  auto* bar = new QGridLayout;
  bar->addWidget(FejKep, 0, 0, 2, 1);
  const auto sor = [this, bar](int hanyadik, std::initializer_list<QWidget*> elemek) {
    auto* s = new QHBoxLayout;
    for (QWidget* w : elemek)
      s->addWidget(w);
    s->addStretch();
    bar->addLayout(s, hanyadik, 1);
  };
  sor(0, {ElsoOldalBtn, ElozoOldalBtn, OldalFelirat, KovetkezoOldalBtn, UtolsoOldalBtn, IgazitHosszBtn, IgazitSzelBtn,
          NagyitasBtn, KicsinyitesBtn});
  sor(1, {BeallitasokBtn, BeallitasokLabel, PDFBtn, PDFLabel, NyomtatasBtn, NyomtatasLabel, BezarasBtn, SugoBtn});
  layout->addLayout(bar);
  ppViewer1 = new RiportNezo(this);
  ppViewer1->viewport()->installEventFilter(this);
  layout->addWidget(ppViewer1, 1);

  NyomtatasAct = new QAction(QStringLiteral("Nyomtatás"), this);
  NyomtatasAct->setObjectName(QStringLiteral("NyomtatasAct"));
  NyomtatasAct->setShortcut(Qt::Key_F9);
  addAction(NyomtatasAct);
  connect(NyomtatasAct, &QAction::triggered, this, &TPreviewForm::NyomtatasActExecute);
  connect(NyomtatasBtn, &QPushButton::clicked, NyomtatasAct, &QAction::trigger);
  connect(ElsoOldalBtn, &QPushButton::clicked, ppViewer1, &RiportNezo::ElsoOldal);
  connect(ElozoOldalBtn, &QPushButton::clicked, ppViewer1, &RiportNezo::ElozoOldal);
  connect(KovetkezoOldalBtn, &QPushButton::clicked, ppViewer1, &RiportNezo::KovetkezoOldal);
  connect(UtolsoOldalBtn, &QPushButton::clicked, ppViewer1, &RiportNezo::UtolsoOldal);
  connect(IgazitHosszBtn, &QPushButton::clicked, this, [this] { ppViewer1->setNagyitas(NagyitasFajta::TeljesOldal); });
  connect(IgazitSzelBtn, &QPushButton::clicked, this, [this] { ppViewer1->setNagyitas(NagyitasFajta::OldalSzelesseg); });
  connect(NagyitasBtn, &QPushButton::clicked, this, &TPreviewForm::NagyitasBtnClick);
  connect(KicsinyitesBtn, &QPushButton::clicked, this, &TPreviewForm::KicsinyitesBtnClick);
  connect(BeallitasokBtn, &QPushButton::clicked, this, &TPreviewForm::BeallitasokBtnClick);
  connect(PDFBtn, &QPushButton::clicked, this, &TPreviewForm::PDFBtnClick);
  connect(BezarasBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(SugoBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(kSugo); });
  connect(ppViewer1, &RiportNezo::OldalValtozott, this, [this](int oldal) {
    OldalFelirat->setText(QStringLiteral("%1 / %2").arg(oldal).arg(ppViewer1->OldalSzam()));
  });
  const std::pair<QKeySequence, QPushButton*> keys[] = {
      {QKeySequence(Qt::Key_Home), ElsoOldalBtn},         {QKeySequence(Qt::Key_PageUp), ElozoOldalBtn},
      {QKeySequence(Qt::Key_PageDown), KovetkezoOldalBtn}, {QKeySequence(Qt::Key_End), UtolsoOldalBtn},
      {QKeySequence(Qt::KeypadModifier | Qt::Key_Plus), NagyitasBtn},
      {QKeySequence(Qt::KeypadModifier | Qt::Key_Minus), KicsinyitesBtn}};
  for (const auto& [key, target] : keys)
    new QShortcut(key, this, [target] {
      if (target->isVisible() && target->isEnabled())
        target->click();
    });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(kSugo); });
  PreviewForm = this;
}

TPreviewForm::~TPreviewForm() {
  if (PreviewForm == this)
    PreviewForm = nullptr;
}

Riport* TPreviewForm::riport() const { return ppViewer1->riport(); }

QString TPreviewForm::tajolasCimke() const {
  return riport() && riport()->Fekvo ? QStringLiteral("(FEKVO)") : QStringLiteral("(ALLO)");
}

void TPreviewForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TPreviewForm::FormShow() {
  AblakSzinezes(this);
  FejKep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigElokep")));
  PdfKert = false;
  if (RegistryOlvas(true, QStringLiteral("AblakMeret"), objectName(), QString()).isEmpty())
    RegistryIr(true, QStringLiteral("AblakMeret"), objectName(), QStringLiteral("MAX"));
  AblakMeretBetoltes(this);
  MinimalisMeretBeallitas(this, 1024, 500);
  gombokModSzerint();
  nagyitasBetoltes();
  ppViewer1->Torles();
  ppViewer1->Generalas();
  OldalTartomanyBeallitas(QString());
  NyomtatasBtn->setFocus();
}

void TPreviewForm::gombokModSzerint() {
  const bool settings = ElonezetMod != 1 && ElonezetMod != 2 && ElonezetMod != 12;
  for (QWidget* w : std::initializer_list<QWidget*>{BeallitasokBtn, BeallitasokLabel, PDFBtn, PDFLabel})
    w->setVisible(settings);
  const bool print = ElonezetMod != 1;
  NyomtatasBtn->setVisible(print);
  NyomtatasLabel->setVisible(print);
  NyomtatasAct->setEnabled(print);
  NyomtatasBtn->setText(ElonezetMod == 12 ? QStringLiteral("Rendben") : QStringLiteral("Nyomtatás"));
  NyomtatasBtn->setIcon(TKepTarForm::Ikon(ElonezetMod == 12 ? QStringLiteral("Rendben") : QStringLiteral("Nyomtatas")));
  PDFBtn->setText(ElonezetMod == 10 ? QStringLiteral("&PDF letöltés") : QStringLiteral("&PDF készítés"));
}

void TPreviewForm::nagyitasBetoltes() {
  const QString tag = tajolasCimke();
  const QString kind = RegistryOlvas(true, kBeallitasok, QStringLiteral("PreviewForm Zoomsetting ") + tag, QStringLiteral("zs100Percent"));
  if (kind == QLatin1String("zsPercentage")) {
    ppViewer1->setSzazalek(
        RegistryOlvas(true, kBeallitasok, QStringLiteral("PreviewForm ZoomPercentage ") + tag, QStringLiteral("100")).toInt());
    return;
  }
  // An unknown kind leaves the viewer's own.
  NagyitasFajta fajta = ppViewer1->Nagyitas();
  ppViewer1->setSzazalek(100);
  for (const ZoomName& z : kZoomNames)
    if (kind == QLatin1String(z.nev))
      fajta = z.fajta;
  ppViewer1->setNagyitas(fajta);
}

void TPreviewForm::NagyitasBtnClick() {
  if (ppViewer1->Szazalek() >= 500)
    return;
  ppViewer1->setSzazalek(ppViewer1->Szazalek() + 10);
}

void TPreviewForm::KicsinyitesBtnClick() {
  if (ppViewer1->Szazalek() <= 10)
    return;
  ppViewer1->setSzazalek(ppViewer1->Szazalek() - 10);
}

void TPreviewForm::OldalTartomanyBeallitas(const QString& oldalak) {
  OldalTartomany = oldalak;
  if (Riport* r = riport())
    r->EgyszeriOldalLista = oldalak;
}

bool TPreviewForm::nyomtatasJog() const {
  return !riport() || NyomtatasJogai().isEmpty() || IrasJogEllenorzes({NyomtatasJogai()});
}

void TPreviewForm::NyomtatasActExecute() {
  const bool nyomtatora = ElonezetMod != 2 && ElonezetMod != 12 && riport();
  if (!nyomtatasJog() || (nyomtatora && !NyomtatoEllenorzes()))
    return;
  NyomtatasAct->setEnabled(false);
  if (nyomtatora) {
    // A failed printing leaves the window open and the print action usable.
    try {
      DuplexNyomtatas(*riport());
    } catch (...) {
      NyomtatasAct->setEnabled(true);
      throw;
    }
  }
  accept();
}

void TPreviewForm::PDFBtnClick() {
  if (!nyomtatasJog())
    return;
  switch (ElonezetMod) {
    case 4:
      FigyelmeztetoUzenet(QStringLiteral(
          "A kiválasztott vonalkód formátum nem konvertálható közvetlen PDF fájlba!\r\rAlternatív megoldások:\r- a Beállítások "
          "gombra kattintva válassza az XPS fájlba mentést (Windows XP-n nem elérhető!), vagy\r- telepítsen fel különálló PDF "
          "nyomtatót és a Beállítások opción keresztül válassza ki azt nyomtatóként, vagy\r- a vonalkódnyomtatás formátumánál "
          "válassza ki a CODE128 vagy CODE39 PDF kompatibilis formátumot!"));
      return;
    case 10:
      PdfKert = true;
      accept();
      return;
    case 5:
      FigyelmeztetoUzenet(QStringLiteral("Figyelem, EDI típus esetén a most készítendő PDF fájl nem lesz egyenértékű a "
                                         "hitelesített, digitálisan aláírt, eredeti EDI e-számlával!"));
      break;
    default:
      break;
  }
  if (riport())
    PDFMentes(*riport(), FajlnevTisztitas(riport()->DokumentumNev));
}

void TPreviewForm::BeallitasokBtnClick() {
  Riport* r = riport();
  if (!r)
    return;
  TNyomtBeallForm dialog(this);
  dialog.Beallitas = r->Nyomtato;
  dialog.FelsoMargoErtek = qRound(r->MargoFelso);
  dialog.AlsoMargoErtek = qRound(r->MargoAlso);
  dialog.OldalTartomany = OldalTartomany;
  if (ElonezetMod == 3)
    dialog.MargokTiltasa();
  if (ModalMutat(&dialog) != QDialog::Accepted)
    return;
  r->Nyomtato.peldanyszam = std::max(1, dialog.EditPeldanyszam->text().toInt());
  r->Nyomtato.nyomtatoNev = NyomtatoNevForditas(dialog.NyomtatoCombo->currentText());
  r->Nyomtato.talca = NyomtatoNevForditas(dialog.TalcaCombo->currentText());
  r->Nyomtato.duplex = dialog.ComboDuplex->currentText() == QStringLiteral("Engedélyezve");
  r->Nyomtato.szetvalogatas = true;
  if (dialog.RBOsszes->isChecked())
    OldalTartomanyBeallitas(QString());
  else if (dialog.RBAktualis->isChecked())
    OldalTartomanyBeallitas(QString::number(ppViewer1->AktualisOldal()));
  else
    OldalTartomanyBeallitas(dialog.EditOldaltol->text() + QLatin1Char('-') + dialog.EditOldalig->text());
  const int felso = dialog.FelsoMargo->text().toInt();
  const int also = dialog.Alsomargo->text().toInt();
  if (felso != qRound(r->MargoFelso) || also != qRound(r->MargoAlso)) {
    r->MargoFelso = felso;
    r->MargoAlso = also;
    ppViewer1->Generalas();
  }
}

void TPreviewForm::FormClose() {
  AblakMeretMentes(this);
  const QString tag = tajolasCimke();
  QString kind = QStringLiteral("zs100Percent");
  for (const ZoomName& z : kZoomNames)
    if (z.fajta == ppViewer1->Nagyitas())
      kind = QString::fromLatin1(z.nev);
  RegistryIr(true, kBeallitasok, QStringLiteral("PreviewForm Zoomsetting ") + tag, kind);
  if (ppViewer1->Nagyitas() == NagyitasFajta::Szazalekos)
    RegistryIr(true, kBeallitasok, QStringLiteral("PreviewForm ZoomPercentage ") + tag, QString::number(ppViewer1->Szazalek()));
}

void TPreviewForm::done(int r) {
  FormClose();
  QDialog::done(r);
}

void TPreviewForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    MaximalizaltAblakIgazitas(this);
}

// Ctrl with the wheel zooms in and out.
bool TPreviewForm::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    auto* w = static_cast<QWheelEvent*>(e);
    if (w->modifiers() & Qt::ControlModifier) {
      if (w->angleDelta().y() > 0)
        NagyitasBtnClick();
      else if (w->angleDelta().y() < 0)
        KicsinyitesBtnClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, e);
}
