#include "retail/penztargepbeall.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSerialPortInfo>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakreszek.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "retail/penztargepcommon.h"
#include "session/keptar.h"

namespace {

const QString kSugoOldal = QStringLiteral("penztargepbeall.htm");
const QString kNincs = QStringLiteral("Nincs pénztárgép beállítva");
const QString kTipus = QStringLiteral("Tipus");
const QString kSorvege = QStringLiteral("\r\n");
const QString kElofeltoltottKodok = QStringLiteral("A:31\r\nB:32\r\nC:33\r\nD:34\r\nE:35");

const char* const kMenupont = "A pénztárgépes eladásokat a főképernyő Új bizonylat \\ Új nyugtás eladás menüpontja "
                              "alatt tudja rögzíteni.";
const char* const kSzamlaTilos = "az egyszerűsített számlát %1 blokknyomtató fogja kinyomtatni, de ezt már külön nem "
                                 "kell beütni a pénztárgépbe, mivel a számla már önmagában adóügyi bizonylat, így a "
                                 "pénztárgépbe TILOS beütni!";

QString registryErtek(const QString& nev) { return RegistryOlvas(true, PenztargepSzekcio, nev, QString()); }

QPlainTextEdit* memo(QWidget* szulo, const char* nev, bool fixSzelessegu) {
  auto* m = new QPlainTextEdit(szulo);
  m->setObjectName(QLatin1String(nev));
  m->setTabChangesFocus(true);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  if (fixSzelessegu)
    m->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return m;
}

// The lines as a memo of the original kept them: a last line break opens
// no line of its own.
QStringList memoSorok(const QPlainTextEdit* m) {
  QStringList sorok = m->toPlainText().split(QLatin1Char('\n'));
  if (sorok.size() > 1 && sorok.last().isEmpty())
    sorok.removeLast();
  return sorok;
}

// Every line trimmed in the memo itself.
QStringList sorokTisztitasa(QPlainTextEdit* m) {
  QStringList sorok = memoSorok(m);
  for (QString& sor : sorok)
    sor = sor.trimmed();
  const bool zaroSortores = m->toPlainText().endsWith(QLatin1Char('\n'));
  m->setPlainText(sorok.join(QLatin1Char('\n')) + (zaroSortores ? QStringLiteral("\n") : QString()));
  return sorok;
}

QString memoSzoveg(const QPlainTextEdit* m) { return m->toPlainText().replace(QLatin1Char('\n'), kSorvege); }
void memoBetoltes(QPlainTextEdit* m, QString szoveg) { m->setPlainText(szoveg.replace(kSorvege, QStringLiteral("\n"))); }

bool elutasitas(QWidget* mezo, const QString& uzenet) {
  mezo->setFocus();
  FigyelmeztetoUzenet(uzenet);
  return false;
}

// The serial device paths of a Linux workstation.
bool szabvanyosPort(const QString& port) {
  static const QRegularExpression minta(QStringLiteral("^/dev/(tty(S|USB|ACM)[^/]+|serial/.+)$"));
  return minta.match(port).hasMatch();
}

// "A:31": a collector (digit or letter) and a code of one or two digits above 0.
bool ervenyesGyujtokod(const QString& sor) {
  const QString s = sor.toUpper();
  if ((s.size() != 3 && s.size() != 4) || s[1] != QLatin1Char(':'))
    return false;
  const QChar gyujto = s[0];
  if (!gyujto.isDigit() && (gyujto < QLatin1Char('A') || gyujto > QLatin1Char('Z')))
    return false;
  bool szam = false;
  const int kod = s.mid(2).toInt(&szam);
  return szam && kod > 0;
}

QString gyujtokodHiba(bool ures) {
  return (ures ? QStringLiteral("Nem adta meg") : QStringLiteral("Helytelenül adta meg")) +
         QStringLiteral(" az ÁFA gyűjtőkhöz tartozó sorszámokat!\r\n\r\nA pénztárgép menüjében (lezárt nap esetén) a "
                        "P-mode \\ Beállítási adat \\ Gyűjtők menüpontban a pénztárgép ki tudja nyomtani a "
                        "felprogramozott gyűjtők sorszámait.\r\nEzt párosítsa össze az alábbi szintaktikát használva, "
                        "például:\r\n\r\nA:31\r\nB:32\r\nC:33\r\nD:34\r\nE:35");
}

QStringList penztargepesMukodes(const QString& tipus, bool blokknyomtatoNelkul) {
  QStringList l{QStringLiteral("Ebben az üzemmódban a program fogja vezérelni a pénztárgépet, így a számítógépet "
                               "össze kell kötni a pénztárgéppel USB-soros port átalakító kábellel!"),
                QString(),
                QStringLiteral("Az eladás véglegesítésekor már nem lesz szükség az összesen végösszeg kézzel történő "
                               "beütésére, mivel minden adatot a program küld át a pénztárgépnek! A pénztárgép fogja "
                               "nyomtatni a nyugtát, amin látható lesz a vásárolt termékek neve és ára is, emiatt a "
                               "program ebben az üzemmódban külön nyugtamellékletet már nem nyomtat!"),
                QString()};
  if (blokknyomtatoNelkul)
    l << QStringLiteral("Amennyiben szeretne egyszerűsített számlát is nyomtatni, úgy állítson be blokknyomtatót a "
                        "Beállítások \\ Nyomtató beállítások menüpontban!")
      << QString();
  l << QStringLiteral("Számla esetén ") + QString::fromUtf8(kSzamlaTilos).arg(QStringLiteral("a")) << QString()
    << QString::fromUtf8(kMenupont) << QString() << QStringLiteral("Pénztárgép specifikus korlátozások:")
    << QStringLiteral("- A pénztárgép nem engedi a mínuszos mennyiség és mínuszos egységár megadását!")
    << QStringLiteral("- A kiinduló bruttó egységár, illetve a kedvezményes bruttó egységár csak kerek szám lehet!")
    << QStringLiteral("- A mennyiség maximum 3 tizedes pontossággal adható meg!")
    << QStringLiteral("- A pénztárgépes nyugtán maximum ") +
           QString::number(PenztargepKorlat(tipus, QStringLiteral("MAXBIZONYLATSOR"))) +
           QStringLiteral(" termék szerepelhet!")
    << QStringLiteral("- Az alkalmazott százalékos felár nem lehet 100%-nál nagyobb!");
  return l;
}

QStringList onalloMukodes(bool blokknyomtatoNelkul) {
  QStringList l{QStringLiteral("A program és számítógép nincs külön összekötve a pénztárgéppel, így az bármilyen "
                               "típusú pénztárgép mellett használható."),
                QString(),
                QStringLiteral("Az eladónak a program képernyője alapján az eladás összesen értékét a pénztárgépbe be "
                               "kell ütni, ami alapján a pénztárgép kiadja a nyugtát!"),
                QString()};
  if (blokknyomtatoNelkul)
    l << QStringLiteral("Amennyiben szeretné, hogy a vevő lássa, hogy mit-mennyiért vásárolt (vagy szeretne "
                        "egyszerűsített számlát is nyomtatni), úgy állítson be blokknyomtatót a Beállítások \\ "
                        "Nyomtató beállítások menüpontban!")
      << QString();
  l << QStringLiteral("A nyugtás eladásokról a program nyugtamellékletet (vásárlás részletezőt) fog nyomtatni a "
                      "blokknyomtatóra, majd az eladónak a program képernyője alapján az összesen értéket a "
                      "pénztárgépbe be kell ütni, ami alapján a pénztárgép kiadja a nyugtát!")
    << QString() << QStringLiteral("Számla esetén ") + QString::fromUtf8(kSzamlaTilos).arg(QStringLiteral("szintén a"))
    << QString() << QString::fromUtf8(kMenupont);
  return l;
}

}  // namespace

TPenztargepBeallForm::TPenztargepBeallForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("PenztargepBeallForm"));
  setWindowTitle(QStringLiteral("Pénztárgép beállítása"));
  felepites();
  BeviteliAblak(OKBtn);
}

void TPenztargepBeallForm::felepites() {
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Ikon(QStringLiteral("Ertekesites")).pixmap(32, 32));
  fej->addWidget(kep);
  FejFeliratKeszites(this, fej, windowTitle());
  fej->addStretch(1);
  fo->addLayout(fej);

  auto* tipusSor = new QHBoxLayout;
  PenztargepCombo = new QComboBox(this);
  PenztargepCombo->setObjectName(QStringLiteral("PenztargepCombo"));
  PenztargepCombo->addItem(kNincs);
  PenztargepCombo->addItems(PenztargepTipusok());
  tipusSor->addWidget(new QLabel(QStringLiteral("Pénztárgép típusa:"), this));
  tipusSor->addWidget(PenztargepCombo, 1);
  fo->addLayout(tipusSor);

  fo->addWidget(new QLabel(QStringLiteral("Program működési módja ebben a beállításban:"), this));
  MukodesMemo = memo(this, "MukodesMemo", false);
  MukodesMemo->setReadOnly(true);
  MukodesMemo->setMinimumHeight(90);
  fo->addWidget(MukodesMemo, 1);

  BeallGroupBASENEON = new QGroupBox(this);
  BeallGroupBASENEON->setObjectName(QStringLiteral("BeallGroupBASENEON"));
  auto* g = new QGridLayout(BeallGroupBASENEON);
  EditPort = new QComboBox(BeallGroupBASENEON);
  EditPort->setObjectName(QStringLiteral("EditPort"));
  EditPort->setEditable(true);
  EditPort->setInsertPolicy(QComboBox::NoInsert);
  EditPort->lineEdit()->setMaxLength(50);
  EditPort->setToolTip(QStringLiteral("Adja meg, hogy a pénztárgép a számítógép melyik soros portjára van csatlakoztatva "
                                      "(pl. /dev/ttyUSB0)! A listában a számítógép soros portjai közül választhat."));
  auto* portSor = new QHBoxLayout;
  portSor->addWidget(new QLabel(QStringLiteral("Pénztárgép port:"), BeallGroupBASENEON));
  portSor->addWidget(EditPort, 1);
  g->addLayout(portSor, 0, 0, 1, 3);
  LablecMemo = memo(BeallGroupBASENEON, "LablecMemo", true);
  LablecMemo->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  const QFontMetrics betu(LablecMemo->font());
  // A footer line of the register (32 characters) fits without wrapping.
  LablecMemo->setMinimumWidth(betu.horizontalAdvance(QString(34, QLatin1Char('M'))) +
                              LablecMemo->verticalScrollBar()->sizeHint().width());
  LablecMemo->setFixedHeight(betu.lineSpacing() * 6 + 12);
  GyujtokodokMemo = memo(BeallGroupBASENEON, "GyujtokodokMemo", true);
  GyujtokodokMemo->setFixedHeight(LablecMemo->height());
  GyujtokodokMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  ForgalmazoiKodok1 = PopupMenu1->addAction(QStringLiteral("DIRARIR forgalmazó által használt technikai kódok"));
  ForgalmazoiKodok1->setObjectName(QStringLiteral("ForgalmazoiKodok1"));
  connect(ForgalmazoiKodok1, &QAction::triggered, this, &TPenztargepBeallForm::ForgalmazoiKodok1Click);
  connect(GyujtokodokMemo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& hely) { PopupMenu1->popup(GyujtokodokMemo->mapToGlobal(hely)); });
  g->addWidget(new QLabel(QStringLiteral("Nyugta lábléc:"), BeallGroupBASENEON), 1, 0);
  g->addWidget(new QLabel(QStringLiteral("ÁFA gyűjtők sorszáma:"), BeallGroupBASENEON), 1, 1);
  g->addWidget(LablecMemo, 2, 0);
  g->addWidget(GyujtokodokMemo, 2, 1);
  TesztButton = KepesGomb(BeallGroupBASENEON, QStringLiteral("TesztButton"), QStringLiteral("Kapcsolat tesztelése"),
                          QStringLiteral("Nyomtatas"));
  TesztButton->setAutoDefault(false);
  connect(TesztButton, &QPushButton::clicked, this, &TPenztargepBeallForm::TesztButtonClick);
  g->addWidget(TesztButton, 2, 2, Qt::AlignBottom);
  g->setColumnStretch(1, 1);
  fo->addWidget(BeallGroupBASENEON);

  fo->addWidget(FigyelmeztetoKeret(this, QStringLiteral("FigyelemPanel"), QStringLiteral("FIGYELEM!"),
                                   QStringLiteral("A program bármilyen pénztárgép mellett használható, azt nem "
                                                  "feltétlen szükséges a számítógéppel összekötni! Az itt megadott "
                                                  "beállítások kizárólag csak erre a számítógépre vonatkoznak!"),
                                   560));
  HelpBtn = MentesMegseSugoSor(this, fo, OKBtn, MegseBtn, kSugoOldal, [this] { RendbenActExecute(); });
  OKBtn->setText(QStringLiteral("&Rendben"));
  connect(PenztargepCombo, &QComboBox::currentIndexChanged, this, &TPenztargepBeallForm::PenztargepComboChange);
}

void TPenztargepBeallForm::ElsoMegjelenes() {
  const int tarolt = PenztargepCombo->findText(registryErtek(kTipus).trimmed(), Qt::MatchFixedString);
  {
    const QSignalBlocker csend(PenztargepCombo);
    PenztargepCombo->setCurrentIndex(std::max(tarolt, 0));
  }
  PenztargepComboChange();
  Elhelyezes();
  PenztargepCombo->setFocus();
}

QString TPenztargepBeallForm::valasztottTipus() const { return PenztargepCombo->currentText().toUpper(); }

void TPenztargepBeallForm::PenztargepComboChange() {
  const bool blokknyomtatoNelkul =
      RegistryOlvas(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QString()).trimmed().isEmpty();
  const bool penztargep = PenztargepCombo->currentIndex() > 0;
  MukodesMemo->setPlainText(
      (penztargep ? penztargepesMukodes(valasztottTipus(), blokknyomtatoNelkul) : onalloMukodes(blokknyomtatoNelkul))
          .join(QLatin1Char('\n')));
  if (penztargep) {
    const QString tipus = valasztottTipus();
    soroseszkozokFelajanlasa();
    EditPort->setEditText(registryErtek(tipus + QStringLiteral(" Port")));
    memoBetoltes(LablecMemo, registryErtek(tipus + QStringLiteral(" Lablec")));
    memoBetoltes(GyujtokodokMemo, registryErtek(tipus + QStringLiteral(" AFAgyujtotechnikaikodok")));
    BeallGroupBASENEON->setTitle(PenztargepCombo->currentText() + QStringLiteral(" pénztárgép beállításai"));
  }
  BeallGroupBASENEON->setVisible(penztargep);
  MukodesMemo->moveCursor(QTextCursor::Start);
  MukodesMemo->ensureCursorVisible();
}

void TPenztargepBeallForm::soroseszkozokFelajanlasa() {
  const QSignalBlocker csend(EditPort);
  EditPort->clear();
  EditPort->addItems(SorosEszkozok()());
}

bool TPenztargepBeallForm::portEllenorzes() {
  EditPort->setEditText(EditPort->currentText().trimmed());
  if (EditPort->currentText().isEmpty())
    return elutasitas(EditPort, QStringLiteral("Kérem, töltse ki a pénztárgép port mezőt!"));
  const QString port = EditPort->currentText();
  if (szabvanyosPort(port) || port == m_jovahagyottPort)
    return true;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy nem szabványos soros portot ad meg?"), QStringLiteral("Kérdés"))) {
    EditPort->setFocus();
    return false;
  }
  m_jovahagyottPort = port;
  return true;
}

bool TPenztargepBeallForm::lablecEllenorzes() {
  if (LablecMemo->toPlainText().trimmed().isEmpty())
    return true;
  const QStringList sorok = sorokTisztitasa(LablecMemo);
  const QString tipus = valasztottTipus();
  const int hossz = PenztargepKorlat(tipus, QStringLiteral("MAXLABLECKARPERSOR"));
  for (const QString& sor : sorok)
    if (sor.size() > hossz)
      return elutasitas(LablecMemo, QStringLiteral("Egy sorban maximum csak ") + QString::number(hossz) +
                                        QStringLiteral(" karaktert adhat meg!"));
  const int maxSor = PenztargepKorlat(tipus, QStringLiteral("MAXLABLECSOR"));
  if (sorok.size() > maxSor)
    return elutasitas(LablecMemo, QStringLiteral("A lábléc sorok száma maximum ") + QString::number(maxSor) +
                                      QStringLiteral(" sor lehet!"));
  return true;
}

bool TPenztargepBeallForm::gyujtokodokEllenorzes() {
  if (GyujtokodokMemo->toPlainText().trimmed().isEmpty())
    return elutasitas(GyujtokodokMemo, gyujtokodHiba(true));
  for (const QString& sor : sorokTisztitasa(GyujtokodokMemo))
    if (!ervenyesGyujtokod(sor))
      return elutasitas(GyujtokodokMemo, gyujtokodHiba(false));
  return true;
}

bool TPenztargepBeallForm::EllenorzesOK() {
  return PenztargepCombo->currentIndex() == 0 || (portEllenorzes() && lablecEllenorzes() && gyujtokodokEllenorzes());
}

bool TPenztargepBeallForm::BeallitasokMentese() {
  OKBtn->setFocus();
  if (!EllenorzesOK())
    return false;
  if (PenztargepCombo->currentIndex() == 0) {
    RegistryIr(true, PenztargepSzekcio, kTipus, QString());
    return true;
  }
  const QString tipus = valasztottTipus();
  RegistryIr(true, PenztargepSzekcio, kTipus, PenztargepCombo->currentText());
  RegistryIr(true, PenztargepSzekcio, tipus + QStringLiteral(" Port"), EditPort->currentText());
  RegistryIr(true, PenztargepSzekcio, tipus + QStringLiteral(" Lablec"), memoSzoveg(LablecMemo));
  RegistryIr(true, PenztargepSzekcio, tipus + QStringLiteral(" AFAgyujtotechnikaikodok"), memoSzoveg(GyujtokodokMemo));
  return true;
}

void TPenztargepBeallForm::RendbenActExecute() {
  if (!m_foglalt && BeallitasokMentese())
    done(QDialog::Accepted);
}

void TPenztargepBeallForm::ForgalmazoiKodok1Click() { memoBetoltes(GyujtokodokMemo, kElofeltoltottKodok); }

void TPenztargepBeallForm::TesztButtonClick() {
  if (m_foglalt)
    return;
  const auto kerdes = [](const char* szoveg, const char* cim, QMessageBox::StandardButton alap = QMessageBox::No) {
    return IgenNemKerdes(QString::fromUtf8(szoveg), QString::fromUtf8(cim), alap);
  };
  // Enter saves: the test needs the settings on the screen.
  if (!kerdes("A kapcsolat tesztelése előtt a jelenlegi beállítások mentésre kerülnek!\rElmenthetők a jelenlegi "
              "beállítások?",
              "Kérdés", QMessageBox::Yes) ||
      !BeallitasokMentese())
    return;
  if (!kerdes("Állított már ki valaha nyugtát ezzel a pénztárgéppel?", "Kérdés")) {
    FigyelmeztetoUzenet(QStringLiteral("A kapcsolat teszteléséhez legalább 1 nyugta kiállítása szükséges!"));
    return;
  }
  if (!kerdes("A pénztárgép napi nyitását már elvégezte?", "Kérdés")) {
    FigyelmeztetoUzenet(QStringLiteral("A kapcsolat teszteléséhez végezze el a pénztárgép napi nyitását!"));
    return;
  }
  if (!kerdes("A program most megkísérli kinyomtatni a pénztárgéppel az utolsó nyugtát!\rBiztosan folytatja?",
              "Kérdés"))
    return;
  m_foglalt = true;
  const auto vege = qScopeGuard([this] { m_foglalt = false; });
  bool kuldve;
  {
    HomokoraKurzor kurzor;
    kuldve = PenztargepParancsKuldes(PenztargepTesztParancs(), valasztottTipus(), false);
  }
  if (!kuldve)
    return;
  if (PenztargepNyomtatasVisszaigazolas(QStringLiteral("Kinyomtatta a pénztárgép az utolsó nyugtát?")))
    TajekoztatoUzenet(QStringLiteral("A pénztárgépkapcsolat megfelelően működik!"));
  else
    FigyelmeztetoUzenet(QStringLiteral(
        "A pénztárgépkapcsolat során a program külön hibát nem tapasztalt, így a hiba elhárításához ellenőrizze, "
        "hogy: \r\r- a pénztárgép be van kapcsolva\r- a pénztárgép és a számítógép USB-soros kábellel megfelelően "
        "össze van kötve\r- a pénztárgép portját megfelelően adta meg\r- a pénztárgép típusa a beállításoknak "
        "megfelelő\r- a pénztárgéppel már legalább 1 nyugtát kiállított\r- a pénztárgép napi nyitását elvégezte\r- "
        "a pénztárgépben van szalag"));
}

// The window stays while the connection test waits for the register.
void TPenztargepBeallForm::reject() {
  if (!m_foglalt)
    TParbeszedKeret::reject();
}

std::unique_ptr<QDialog> PenztargepBeallFormKeszites() { return std::make_unique<TPenztargepBeallForm>(); }

std::function<QStringList()>& SorosEszkozok() {
  static std::function<QStringList()> eszkozok = [] {
    QStringList l;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
      l << port.systemLocation();
    l.sort();
    return l;
  };
  return eszkozok;
}
