#include "settings/beallitasfo.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ablakhelyzet.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "session/keptar.h"
#include "settings/beallitaslap.h"
#include "settings/szinminta.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kSzinek = QStringLiteral("Színek");
const QString kMenuSugo = QStringLiteral("beallitasok.htm");

// A category of the menu page whose page is not built yet.
struct TKesobbiLap {
  const char* gomb;
  const char* felirat;
};

const TKesobbiLap kFoBeallitasok[] = {
    {"CegesBeallBtn", "Céges címadatok"},
    {"AltBeallBtn", "Általános beállítások"},
    {"SzamlazasBeallBtn", "Számlázási beállítások"},
    {"SzallitolevelBeallBtn", "Szállítólevél beállításai"},
    {"BevetelezesBeallBtn", "Bevételezés beállításai"},
};

const char* const kEgyebMenu[] = {
    "Árajánlat beállításai",        "Díjbekérő beállításai",          "Garancialevél beállításai",
    "Gyártás beállításai",          "Megrendelés beállításai",        "Munkalap beállításai",
    "Nyugtás eladás beállításai",   "Raktárközi átadás beállításai",  "Teljesítési igazolás beállításai",
};
const QString kAtadasMenu = QStringLiteral("Raktárközi átadás beállításai");

struct TSzinKulcs {
  const char* felirat;
  const char* nev;
  int TSzinek::*mezo;
};

const TSzinKulcs kSzinKulcsok[] = {
    {"Nyomtatott számla:", "Számla normál", &TSzinek::SzinSzamlaNormal},
    {"Figyelmeztetések:", "Számla nincs nyomtatva", &TSzinek::SzinSzamlaNincsNyomtatva},
    {"Érvénytelenítő számla:", "Számla storno", &TSzinek::SzinSzamlaStorno},
    {"Módosító számla:", "Számla helyesbítő", &TSzinek::SzinSzamlaHelyesbito},
    {"Kintlévőség:", "Számla kintlévőség", &TSzinek::SzinSzamlaKintlevoseg},
    {"Lejárt kintlévőség:", "Számla lejárt kintlévőség", &TSzinek::SzinSzamlaLejartKintlevoseg},
    {"Késedelmesen kiegyenlített:", "Számla késedelmes fizető", &TSzinek::SzinSzamlaKesedelmesFizeto},
    {"Rejtett (inaktív) tétel:", "GridTörölt", &TSzinek::SzinGridTorolt},
    {"Státusz új:", "Státusz új", &TSzinek::SzinStatuszUj},
    {"Státusz sikeres:", "Státusz sikeres", &TSzinek::SzinStatuszSikeres},
    {"Státusz sikertelen:", "Státusz sikertelen", &TSzinek::SzinStatuszSikertelen},
    {"Házipénztár figyelmeztetés:", "Házipénztár figyelmeztetés", &TSzinek::SzinHazipenztarFigyelmeztetes},
    {"Lezárt időszak/tétel:", "Házipénztár zárás", &TSzinek::SzinHazipenztarZaras},
    {"Aktuális sor kijelölése:", "Aktuális sor", &TSzinek::SzinAktualisSor},
};

QToolButton* kategoriaGomb(const QString& nev, const QString& felirat, QWidget* szulo) {
  auto* b = new QToolButton(szulo);
  b->setObjectName(nev);
  b->setText(felirat);
  b->setFixedSize(178, 70);
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return b;
}

void hamarosan(QWidget* elem) {
  elem->setEnabled(false);
  elem->setToolTip(QStringLiteral("Hamarosan"));
}

QString css(int bgr) { return WinSzin(bgr).name(); }

}  // namespace

TBeallitasFoForm::TBeallitasFoForm(QWidget* szulo) : QDialog(szulo) {
  setObjectName(QStringLiteral("BeallitasFoForm"));
  setWindowTitle(kBeallitasok);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(fejlecLetrehozas());
  foPanelLetrehozas();
  layout->addWidget(FoPanel);
  szinPanelLetrehozas();
  layout->addWidget(SzinPanel);
  layout->addWidget(alsoSavLetrehozas());
  egyebMenuLetrehozas();
}

QFrame* TBeallitasFoForm::fejlecLetrehozas() {
  m_fejlec = new QFrame(this);
  m_fejlec->setObjectName(QStringLiteral("FejlecPanel"));
  auto* sor = new QHBoxLayout(m_fejlec);
  Image1 = new QLabel(m_fejlec);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setFixedSize(32, 32);
  Image1->setScaledContents(true);
  AblakFejFelirat = new QLabel(m_fejlec);
  AblakFejFelirat->setObjectName(QStringLiteral("AblakFejFelirat"));
  QFont f = AblakFejFelirat->font();
  f.setPointSize(14);
  f.setBold(true);
  AblakFejFelirat->setFont(f);
  sor->addWidget(Image1);
  sor->addWidget(AblakFejFelirat, 1);
  auto* keret = new QFrame(this);
  auto* oszlop = new QVBoxLayout(keret);
  oszlop->setContentsMargins(0, 0, 0, 0);
  oszlop->setSpacing(0);
  oszlop->addWidget(m_fejlec);
  m_fejlecCsik = new QFrame(keret);
  m_fejlecCsik->setObjectName(QStringLiteral("FejlecCsik"));
  m_fejlecCsik->setFixedHeight(4);
  oszlop->addWidget(m_fejlecCsik);
  return keret;
}

void TBeallitasFoForm::foPanelLetrehozas() {
  FoPanel = new QFrame(this);
  FoPanel->setObjectName(QStringLiteral("FoPanel"));
  auto* layout = new QVBoxLayout(FoPanel);
  auto* cim = new QLabel(QStringLiteral("Válasszon kategóriát!"), FoPanel);
  QFont f = cim->font();
  f.setPointSize(12);
  f.setBold(true);
  cim->setFont(f);
  layout->addWidget(cim);

  auto* fo = new QGroupBox(QStringLiteral("Fő beállítási lehetőségek"), FoPanel);
  auto* foRacs = new QGridLayout(fo);
  int i = 0;
  for (const TKesobbiLap& l : kFoBeallitasok) {
    QToolButton* b = kategoriaGomb(QString::fromUtf8(l.gomb), QString::fromUtf8(l.felirat), fo);
    hamarosan(b);
    foRacs->addWidget(b, i / 3, i % 3);
    ++i;
  }
  QToolButton* egyeb = kategoriaGomb(QStringLiteral("EgyebBeallBtn"), QStringLiteral("Egyéb beállítások"), fo);
  connect(egyeb, &QToolButton::clicked, this, [this] { EgyebMenu->popup(QCursor::pos()); });
  foRacs->addWidget(egyeb, i / 3, i % 3);
  layout->addWidget(fo);

  auto* gep = new QGroupBox(QStringLiteral("Gépre vonatkozó (egyéni) beállítások"), FoPanel);
  auto* gepSor = new QHBoxLayout(gep);
  QToolButton* kezeles = kategoriaGomb(QStringLiteral("KezelesBeallBtn"), QStringLiteral("Kezelési beállítások"), gep);
  hamarosan(kezeles);
  QToolButton* nyomt = kategoriaGomb(QStringLiteral("NyomtBeallBtn"), QStringLiteral("Nyomtató beállítások"), gep);
  hamarosan(nyomt);
  QToolButton* szin = kategoriaGomb(QStringLiteral("SzinBeallBtn"), QStringLiteral("Színek testre szabása"), gep);
  connect(szin, &QToolButton::clicked, this, &TBeallitasFoForm::SzinBeallBtnClick);
  for (QToolButton* b : {kezeles, nyomt, szin})
    gepSor->addWidget(b);
  layout->addWidget(gep);

  m_figyelem = new QFrame(FoPanel);
  m_figyelem->setObjectName(QStringLiteral("FigyelemShape"));
  auto* figyelemSor = new QHBoxLayout(m_figyelem);
  figyelemSor->addWidget(
      new QLabel(QStringLiteral("A beállítások érvénybe lépéséhez nincs szükség a program újraindítására!"), m_figyelem));
  layout->addWidget(m_figyelem);
}

void TBeallitasFoForm::egyebMenuLetrehozas() {
  EgyebMenu = new QMenu(this);
  EgyebMenu->setObjectName(QStringLiteral("EgyebMenu"));
  EgyebMenu->setToolTipsVisible(true);
  QAction* cim = EgyebMenu->addAction(QStringLiteral("Kattintson a kívánt beállításra:"));
  QFont f = cim->font();
  f.setBold(true);
  cim->setFont(f);
  for (const char* felirat : kEgyebMenu) {
    QAction* a = EgyebMenu->addAction(QString::fromUtf8(felirat));
    a->setEnabled(false);
    a->setToolTip(QStringLiteral("Hamarosan"));
    if (a->text() == kAtadasMenu)
      m_atadasMenu = a;
  }
  EgyebMenu->addSeparator();
  QAction* penztar = EgyebMenu->addAction(QStringLiteral("Házipénztár beállítások"));
  penztar->setEnabled(false);
  penztar->setToolTip(QStringLiteral("Hamarosan"));
}

QFrame* TBeallitasFoForm::alsoSavLetrehozas() {
  m_alsoSav = new QFrame(this);
  m_alsoSav->setObjectName(QStringLiteral("AlsoPanel"));
  auto* sor = new QHBoxLayout(m_alsoSav);
  HelpBtn = new QPushButton(QStringLiteral("Segítség [F1]"), m_alsoSav);
  HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
  HelpBtn->setFlat(true);
  HelpBtn->setAutoDefault(false);
  connect(HelpBtn, &QPushButton::clicked, this, &TBeallitasFoForm::HelpBtnClick);
  sor->addWidget(HelpBtn);
  sor->addStretch(1);
  AlsoButton1 = new QPushButton(m_alsoSav);
  AlsoButton1->setObjectName(QStringLiteral("AlsoButton1"));
  AlsoButton1->hide();
  sor->addWidget(AlsoButton1);

  const auto gombOszlop = [this, sor](QPushButton* gomb, const QString& tipp) {
    auto* oszlop = new QVBoxLayout;
    oszlop->setSpacing(0);
    gomb->setAutoDefault(false);
    oszlop->addWidget(gomb);
    auto* cimke = new QLabel(tipp, m_alsoSav);
    cimke->setAlignment(Qt::AlignHCenter);
    oszlop->addWidget(cimke);
    sor->addLayout(oszlop);
    return cimke;
  };
  OkBtn = new QPushButton(QStringLiteral("&Mentés"), m_alsoSav);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  m_f10 = gombOszlop(OkBtn, QStringLiteral("[ F10 ]"));
  MegseBtn = new QPushButton(QStringLiteral("Bezárás"), m_alsoSav);
  MegseBtn->setObjectName(QStringLiteral("MegseBtn"));
  gombOszlop(MegseBtn, QStringLiteral("[ Esc ]"));

  RendbenAct = new QAction(this);
  RendbenAct->setObjectName(QStringLiteral("RendbenAct"));
  RendbenAct->setShortcut(Qt::Key_F10);
  RendbenAct->setShortcutContext(Qt::WindowShortcut);
  addAction(RendbenAct);
  connect(RendbenAct, &QAction::triggered, this, &TBeallitasFoForm::RendbenActExecute);
  connect(OkBtn, &QPushButton::clicked, RendbenAct, &QAction::trigger);
  connect(MegseBtn, &QPushButton::clicked, this, &TBeallitasFoForm::MegseBtnClick);
  auto* sugo = new QAction(this);
  sugo->setShortcut(Qt::Key_F1);
  addAction(sugo);
  connect(sugo, &QAction::triggered, this, &TBeallitasFoForm::HelpBtnClick);
  return m_alsoSav;
}

void TBeallitasFoForm::szinPanelLetrehozas() {
  SzinPanel = new TBeallitasLap(QStringLiteral("SzinPanel"), QStringLiteral("BEALLIT_SZINEK"),
                                QStringLiteral("beallitasok_szinek.htm"), this);
  auto* racs = new QGridLayout(SzinPanel);
  int sor = 0;
  for (const TSzinKulcs& k : kSzinKulcsok) {
    auto* minta = new TSzinMinta(SzinPanel);
    minta->setObjectName(QString::fromUtf8(k.nev));
    const int oszlop = sor < 7 ? 0 : 2;
    racs->addWidget(new QLabel(QString::fromUtf8(k.felirat), SzinPanel), sor % 7, oszlop);
    racs->addWidget(minta, sor % 7, oszlop + 1);
    const auto mezo = k.mezo;
    SzinPanel->Kulcsok.push_back({TBeallitasTarolo::Felhasznalo, kSzinek, QString::fromUtf8(k.nev),
                                  QString::number(TSzinek{}.*mezo),
                                  [minta](const QString& v) { minta->SzinBeallitas(v.toInt()); },
                                  [minta] { return QString::number(minta->Szin()); },
                                  [mezo] { return QString::number(Szinek().*mezo); }});
    ++sor;
  }
  TablazatBetumeretEdit = new QLineEdit(SzinPanel);
  TablazatBetumeretEdit->setObjectName(QStringLiteral("TablazatBetumeretEdit"));
  TablazatBetumeretEdit->setFixedWidth(30);
  SzamMezo(TablazatBetumeretEdit, 2);
  racs->addWidget(new QLabel(QStringLiteral("Táblázat betűmérete:"), SzinPanel), 7, 0);
  auto* meretSor = new QHBoxLayout;
  meretSor->addWidget(TablazatBetumeretEdit);
  meretSor->addWidget(new QLabel(QStringLiteral("(állítható 7-14-ig, javasolt méret: 8)"), SzinPanel), 1);
  racs->addLayout(meretSor, 7, 1, 1, 3);
  SzinPanel->Szam(TBeallitasTarolo::Felhasznalo, kBeallitasok, QStringLiteral("Táblázat betűméret"),
                  QStringLiteral("8"), TablazatBetumeretEdit);
  SzinPanel->Kulcsok.back().ErvenyesErtek = [] { return QString::number(Foablak().TablazatBetumeret); };
  SzinPanel->ElsoMezo = SzinPanel->findChild<TSzinMinta*>();
  SzinPanel->Ellenorzes = [this] {
    const int meret = SzamMezoErtek(TablazatBetumeretEdit).toInt();
    if (meret >= 7 && meret <= 14)
      return true;
    FigyelmeztetoUzenet(QStringLiteral("A táblázat betűméretének 7 és 14 között kell lennie!"));
    TablazatBetumeretEdit->setFocus();
    return false;
  };
  SzinPanel->Utomunka = [this] {
    Foablak().TablazatBetumeret = TablazatBetumeretEdit->text().toInt();
    SzinekBetoltese();
    if (const auto& frissites = FoablakFrissitok().SzinekBeallitasa)
      frissites();
  };
}

void TBeallitasFoForm::showEvent(QShowEvent* e) {
  SzinekBeallitasa();
  OkBtn->setDefault(!Foablak().EnterNavigacio);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  m_atadasMenu->setVisible(TobbRaktarVan(true));
  PanelMegjelenit(FoPanel);
  QDialog::showEvent(e);
  FormKozepre(this);
  FormPozicioVisszaallitas(this);
  if (auto* ceges = findChild<QToolButton*>(QStringLiteral("CegesBeallBtn")); ceges && ceges->isEnabled())
    ceges->setFocus();
}

void TBeallitasFoForm::PanelMegjelenit(QWidget* lap) {
  const QPoint kozep = FormKozeppontja(this);
  for (QWidget* p : {static_cast<QWidget*>(FoPanel), static_cast<QWidget*>(SzinPanel)})
    p->setVisible(p == lap);
  m_aktualis = lap;
  const bool menu = lap == FoPanel;
  MegseBtn->setText(menu ? QStringLiteral("Bezárás") : QStringLiteral("Mégse"));
  if (menu)
    AblakFejFrissites(QStringLiteral("beallitasok"), kBeallitasok);
  OkBtn->setVisible(!menu);
  m_f10->setVisible(!menu);
  RendbenAct->setEnabled(!menu);
  layout()->activate();
  if (isVisible())
    FormKozepreHelyezes(this, kozep);
}

void TBeallitasFoForm::AblakFejFrissites(const QString& kep, const QString& felirat) {
  Image1->setPixmap(TKepTarForm::Kep(kep));
  AblakFejFelirat->setText(QString(felirat).remove(QLatin1Char('&')));
}

void TBeallitasFoForm::lapMegnyitas(TBeallitasLap* lap, const QString& kep, const QString& felirat) {
  if (!JogosultsagEllenorzes(lap->Jog))
    return;
  PanelMegjelenit(lap);
  AblakFejFrissites(kep, felirat);
  lap->Betoltes();
  if (lap->ElsoMezo)
    lap->ElsoMezo->setFocus();
}

void TBeallitasFoForm::SzinBeallBtnClick() {
  lapMegnyitas(SzinPanel, QStringLiteral("szinek"), QStringLiteral("Színek testre szabása"));
}

void TBeallitasFoForm::RendbenActExecute() {
  auto* lap = qobject_cast<TBeallitasLap*>(m_aktualis);
  if (!lap)
    return;
  OkBtn->setFocus();
  const bool kesz = lap->Mentes();
  if (lap == SzinPanel)
    SzinekBeallitasa();
  if (kesz)
    PanelMegjelenit(FoPanel);
}

void TBeallitasFoForm::MegseBtnClick() {
  if (m_aktualis == SzinPanel)
    SzinekBeallitasa();
  if (m_aktualis == FoPanel)
    QDialog::reject();
  else
    PanelMegjelenit(FoPanel);
}

void TBeallitasFoForm::reject() { MegseBtnClick(); }

void TBeallitasFoForm::closeEvent(QCloseEvent* e) {
  if (m_aktualis != FoPanel) {
    e->ignore();
    return;
  }
  FormPozicioMegjegyzes(this);
  QDialog::closeEvent(e);
}

void TBeallitasFoForm::HelpBtnClick() {
  const auto* lap = qobject_cast<const TBeallitasLap*>(m_aktualis);
  if (const auto& sugo = FoablakFrissitok().SugoTema)
    sugo(lap ? lap->Sugo : kMenuSugo);
}

void TBeallitasFoForm::SzinekBeallitasa() {
  const TSzinek& sz = Szinek();
  AblakSzinezes(this);
  m_fejlec->setStyleSheet(QStringLiteral("QFrame#FejlecPanel { background: %1; }").arg(css(sz.SzinFejlec)));
  AblakFejFelirat->setStyleSheet(QStringLiteral("color: %1;").arg(css(sz.SzinFejlecSzoveg)));
  m_fejlecCsik->setStyleSheet(QStringLiteral("background: %1;").arg(css(sz.SzinFejlecCsik)));
  m_alsoSav->setStyleSheet(QStringLiteral("QFrame#AlsoPanel { background: %1; }").arg(css(sz.SzinGombPanel)));
  HelpBtn->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: none; }").arg(css(sz.SzinLink)));
  m_figyelem->setStyleSheet(QStringLiteral("QFrame#FigyelemShape { background: %1; border: 1px dotted %2; }")
                                .arg(css(sz.SzinFigyelemHatter), css(sz.SzinFigyelemKeret)));
  GombokFormazasa(this);
}
