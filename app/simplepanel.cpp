#include "app/simplepanel.h"

#include <QCheckBox>
#include <QFrame>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/beallitasok.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzamla = QStringLiteral("SZAMLAKIALLITFORM");
const QString kAjanlat = QStringLiteral("AJANLATKIALLITFORM");
const QString kTig = QStringLiteral("TIGKIALLITFORM");
const QString kSzallitolevel = QStringLiteral("SZALLITOLEVELKIALLITFORM");
const QString kMunkalap = QStringLiteral("MUNKALAPKIALLITFORM");

const QString kArakHint = QStringLiteral(
    "Ez a beállítás nem kerül elmentésre a bizonylathoz, a bizonylat később bármikor kinyomtatható árral és ár "
    "nélkül!\n");

QString bizonylatSzo(const QString& hivo) {
  static const QHash<QString, QString> szavak = {
      {kSzamla, QStringLiteral("Számla")},
      {kAjanlat, QStringLiteral("Árajánlat")},
      {QStringLiteral("DIJBEKEROKIALLITFORM"), QStringLiteral("Díjbekérő")},
      {kTig, QStringLiteral("Teljesítési igazolás")},
      {kSzallitolevel, QStringLiteral("Szállítólevél")},
      {kMunkalap, QStringLiteral("Munkalap")},
  };
  return szavak.value(hivo);
}

bool registryIgen(const QString& nev, const QString& alap) {
  return RegistryOlvas(true, kBeallitasok, nev, alap) == QLatin1String("1");
}

}  // namespace

TSimplePanelForm::TSimplePanelForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SimplePanelForm"));
  auto* fo = new QVBoxLayout(this);
  FejFelirat = new QLabel(this);
  FejFelirat->setObjectName(QStringLiteral("FejFelirat"));
  QFont betu = FejFelirat->font();
  betu.setPointSize(betu.pointSize() + 4);
  betu.setBold(true);
  FejFelirat->setFont(betu);
  fo->addWidget(FejFelirat);

  BizonylatZarPanel = new QFrame(this);
  BizonylatZarPanel->setObjectName(QStringLiteral("BizonylatZarPanel"));
  auto* panel = new QVBoxLayout(BizonylatZarPanel);
  Label1 = new QLabel(BizonylatZarPanel);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont kerdes = Label1->font();
  kerdes.setBold(true);
  Label1->setFont(kerdes);
  Label2 = new QLabel(BizonylatZarPanel);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  CBNyomtatasKell = new QCheckBox(BizonylatZarPanel);
  CBNyomtatasKell->setObjectName(QStringLiteral("CBNyomtatasKell"));
  CBEmailKell = new QCheckBox(BizonylatZarPanel);
  CBEmailKell->setObjectName(QStringLiteral("CBEmailKell"));
  CBKieg1 = new QCheckBox(BizonylatZarPanel);
  CBKieg1->setObjectName(QStringLiteral("CBKieg1"));
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, CBNyomtatasKell, CBEmailKell, CBKieg1})
    panel->addWidget(w);
  fo->addWidget(BizonylatZarPanel);

  auto* gombok = new QHBoxLayout;
  gombok->addStretch();
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  gombok->addWidget(RendbenBtn);
  gombok->addWidget(MegseBtn);
  fo->addLayout(gombok);

  connect(RendbenBtn, &QPushButton::clicked, this, &TSimplePanelForm::RendbenActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(CBNyomtatasKell, &QCheckBox::clicked, this, &TSimplePanelForm::kieg1Lathatosag);
  connect(CBEmailKell, &QCheckBox::clicked, this, &TSimplePanelForm::kieg1Lathatosag);
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QString()); });
}

bool TSimplePanelForm::opcio(const char* nev) const {
  return Opciok.contains(QLatin1Char('|') + QString::fromLatin1(nev) + QLatin1Char('|'));
}

QString TSimplePanelForm::hivo() const { return HivoForm.toUpper(); }

QString TSimplePanelForm::NyomtatasKulcs() const {
  const QString kulcs = hivo() == kSzamla ? QStringLiteral(" ") : QLatin1Char(' ') + hivo() + QLatin1Char(' ');
  return QStringLiteral("SimplePanelForm") + kulcs + QStringLiteral("CBNyomtatasKell");
}

QString TSimplePanelForm::EmailKulcs() const {
  QString nev = NyomtatasKulcs();
  nev.replace(QStringLiteral("CBNyomtatasKell"), QStringLiteral("CBEmailKell"));
  return nev + (opcio("ESZAMLA") ? QStringLiteral(" ESZAMLA") : QString());
}

void TSimplePanelForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TSimplePanelForm::FormShow() {
  AblakSzinezes(this);
  for (QFrame* p : findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
    if (p != FejFelirat)
      p->setVisible(p->objectName().compare(PanelNev, Qt::CaseInsensitive) == 0);
  CBKieg1->hide();
  CBKieg1->setToolTip(QString());
  m_kieg1Elokeszitve = false;
  if (PanelNev.compare(QStringLiteral("BizonylatZarPanel"), Qt::CaseInsensitive) == 0)
    bizonylatZarPanelBeallitas();
  RendbenBtn->setDefault(!Foablak().EnterNavigacio);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  adjustSize();
  const QWidget* hivoAblak = NyitottAblak(HivoForm);
  FormKozepre(this, hivoAblak ? hivoAblak : parentWidget());
}

void TSimplePanelForm::bizonylatZarPanelBeallitas() {
  const QString h = hivo();
  const bool szamla = h == kSzamla;
  const bool eszamla = opcio("ESZAMLA");
  CBNyomtatasKell->setVisible(!(szamla && eszamla));
  Label2->setText(szamla ? QStringLiteral("( FIGYELEM! A számla a kiállítást követően már nem módosítható! )")
                         : QStringLiteral("( Alább kiválaszthatja, hogy mi történjen a kiállítást követően! ) "));
  const QString szo = bizonylatSzo(h);
  const TMainFormAdatok& f = Foablak();
  const auto jog = [&f](const char* kod) {
    return JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(kod), f.CegID, f.FelhasznaloID, true);
  };
  if (h == kAjanlat && jog("BEALLIT_ARAJANLAT"))
    kieg1Elokeszites(QStringLiteral("Árajánlat végösszesen értékének elrejtése"),
                     QStringLiteral("Akkor használja ezt az opciót, amikor nincs értelme az ajánlaton szereplő tételek "
                                    "értékének összeadására (pl. több konstrukciót tüntetett fel)!\n\nEz a beállítás "
                                    "nem kerül elmentésre a bizonylathoz, a bizonylat később bármikor kinyomtatható "
                                    "végösszesen sorral és anélkül!\nA funkció alapértelmezett értéke a "
                                    "Beállítások\\Árajánlat beállításainál állítható!"),
                     BeallitasOlvas(QStringLiteral("Árajánlat végösszesen elrejtése"), QStringLiteral("0")) ==
                         QLatin1String("1"));
  if (h == kTig)
    Label2->setText(QStringLiteral("( Alább kiválaszthatja, hogy mi történjen a rögzítést követően! ) "));
  if (h == kSzallitolevel) {
    if (opcio("UGYFELID_0"))
      Label2->setText(QStringLiteral("( Ez a szállítólevél \"Kiadási bizonylat\" néven kerül kiállításra! ) "));
    if (jog("BEALLIT_SZALLITOLEVEL"))
      kieg1Elokeszites(QStringLiteral("Árak elrejtése a bizonylaton"),
                       kArakHint + QStringLiteral("A funkció alapértelmezett értéke a Beállítások\\Szállítólevél "
                                                  "beállításainál állítható!"),
                       BeallitasOlvas(QStringLiteral("Ár nyomtatása a szállítólevélen"), QStringLiteral("1")) ==
                           QLatin1String("0"));
  }
  if (h == kMunkalap && jog("BEALLIT_MUNKALAP"))
    kieg1Elokeszites(QStringLiteral("Árak elrejtése a bizonylaton"),
                     kArakHint + QStringLiteral("A funkció alapértelmezett értéke a Beállítások\\Munkalap "
                                                "beállításainál állítható!"),
                     BeallitasOlvas(QStringLiteral("Ár nyomtatása a munkalapon"), QStringLiteral("1")) ==
                         QLatin1String("0"));

  const QString cim = szo + (h == kTig ? QStringLiteral(" rögzítése") : QStringLiteral(" véglegesítése"));
  setWindowTitle(cim);
  FejFelirat->setText(cim);
  const QString kis = szo.toLower();
  if (h == kTig)
    Label1->setText(QStringLiteral("Befejezi a ") + kis + QStringLiteral(" rögzítését?"));
  else if (h == kAjanlat)
    Label1->setText(QStringLiteral("Véglegesíthető az ") + kis + QStringLiteral(" kiállítása?"));
  else
    Label1->setText(QStringLiteral("Véglegesíthető a ") + kis + QStringLiteral(" kiállítása?"));

  // Without a printer the tick shows the print's preview after the save.
  CBNyomtatasKell->setText(szo + (NyomtatoVan() ? QStringLiteral(" azonnali nyomtatása")
                                                        : QStringLiteral(" nyomtatási képe (nincs nyomtató telepítve)")));
  CBNyomtatasKell->setChecked(!CBNyomtatasKell->isHidden() && registryIgen(NyomtatasKulcs(), QStringLiteral("1")));
  CBEmailKell->setText(eszamla ? QStringLiteral("Elektronikus számla azonnali küldése e-mailben")
                               : szo + QStringLiteral(" azonnali küldése e-mailben"));
  CBEmailKell->setChecked(registryIgen(EmailKulcs(), eszamla ? QStringLiteral("1") : QStringLiteral("0")));
  kieg1Lathatosag();
  RendbenBtn->setFocus();
}

void TSimplePanelForm::kieg1Elokeszites(const QString& felirat, const QString& hint, bool bejelolve) {
  CBKieg1->setText(felirat);
  CBKieg1->setToolTip(hint);
  CBKieg1->setChecked(bejelolve);
  m_kieg1Elokeszitve = true;
}

void TSimplePanelForm::kieg1Lathatosag() {
  const QString h = hivo();
  const bool hivoval = h == kAjanlat || h == kSzallitolevel || h == kMunkalap;
  CBKieg1->setVisible(hivoval && m_kieg1Elokeszitve && (CBNyomtatasKell->isChecked() || CBEmailKell->isChecked()));
}

void TSimplePanelForm::RendbenActExecute() {
  if (PanelNev.compare(QStringLiteral("BizonylatZarPanel"), Qt::CaseInsensitive) == 0 && !opcio("MODOSITASMODE")) {
    if (!CBNyomtatasKell->isHidden())
      RegistryIr(true, kBeallitasok, NyomtatasKulcs(), LogikaiSzoveg(CBNyomtatasKell->isChecked()));
    RegistryIr(true, kBeallitasok, EmailKulcs(), LogikaiSzoveg(CBEmailKell->isChecked()));
  }
  accept();
}
