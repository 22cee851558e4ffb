/*
 * Puts the chart's picture on a one-page report and prints it or saves it as PDF. On first
 * showing, the settings are read, the chart is drawn to a temporary bitmap and loaded into
 * Riport1, and ViewerFrissites lays out the page for the preview. Later changes of margin,
 * orientation or centring only repeat that layout, while the background box has the picture made
 * again first. Both outputs save the settings and lay the page out once more before they start.
 * TempGrafFajl links the steps: while it is empty there is no picture and both outputs return at
 * once, and done empties it when the dialog closes.
 */
#include "reports/grafikonkimutnyomt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "platform/registry/registry.h"
#include "platform/report/riport.h"
#include "platform/report/riportkimenet.h"
#include "platform/report/riportnezo.h"
#include "platform/ui/uzenetek.h"
#include "reports/grafikonkimut.h"
#include "session/folyamatban.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"

namespace {

const QString kNyomtatas = QStringLiteral("Nyomtatás");
const QString kBeallitasok = QStringLiteral("Beállítások");

// The names asked for here must match those BeallitasokMentese writes letter for letter, accents
// included ("Grafikon margó felso" but "Grafikon margó alsó"). A name changed on one side only
// loses the saved setting.
QString olvas(const QString& nev, const QString& alap) { return RegistryOlvas(true, kNyomtatas, nev, alap); }

// Empty or unreadable text and numbers that are too small all give the lower limit: with a limit
// of 1, "" and "0" become 1 and "12" stays 12.
int egesz(const QLineEdit* mezo, int legkisebb) {
  bool ok = false;
  const int n = mezo->text().toInt(&ok);
  return ok && n >= legkisebb ? n : legkisebb;
}

// The validator lets the empty text through, so a value has to be read with egesz. The length is
// the upper limit: two digits allow margins up to 99, three allow 999 copies.
QLineEdit* szamMezo(QWidget* szulo, const QString& nev, int hossz) {
  auto* mezo = new QLineEdit(szulo);
  mezo->setObjectName(nev);
  mezo->setMaxLength(hossz);
  mezo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), mezo));
  mezo->setFixedWidth(mezo->fontMetrics().averageCharWidth() * (hossz + 4));
  return mezo;
}

// A text that is not in the list, such as a saved printer since removed, selects the first entry;
// an empty list stays without a selection.
void kivalasztas(QComboBox* combo, const QString& szoveg) {
  const int i = combo->findText(szoveg);
  combo->setCurrentIndex(std::max(i, 0));
}

}  // namespace

TGrafikonKimutNyomtForm::TGrafikonKimutNyomtForm(TGrafikonKimutForm* grafikon)
    : TParbeszedKeret(grafikon), Riport1(std::make_unique<Riport>()), m_grafikon(grafikon) {
  setObjectName(QStringLiteral("GrafikonKimutNyomtForm"));
  setWindowTitle(QStringLiteral("Grafikon nyomtatás beállítása"));
  auto* fo = new QHBoxLayout(this);
  auto* bal = new QVBoxLayout;
  auto* urlap = new QFormLayout;
  Peldanyszam = szamMezo(this, QStringLiteral("Peldanyszam"), 3);
  urlap->addRow(QStringLiteral("Példányszám:"), Peldanyszam);
  NyomtatoCombo = new QComboBox(this);
  NyomtatoCombo->setObjectName(QStringLiteral("NyomtatoCombo"));
  TalcaCombo = new QComboBox(this);
  TalcaCombo->setObjectName(QStringLiteral("TalcaCombo"));
  // The width follows the fixed 22 characters, so a long printer or tray name does not widen the
  // dialog.
  for (QComboBox* c : {NyomtatoCombo, TalcaCombo}) {
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(22);
  }
  urlap->addRow(QStringLiteral("Nyomtató:"), NyomtatoCombo);
  urlap->addRow(QStringLiteral("Tálca:"), TalcaCombo);
  const auto margo = [this, urlap](const QString& felirat, const char* nev) {
    QLineEdit* mezo = szamMezo(this, QString::fromLatin1(nev), 2);
    auto* sor = new QHBoxLayout;
    sor->addWidget(mezo);
    sor->addWidget(new QLabel(QStringLiteral("mm"), this));
    sor->addStretch();
    urlap->addRow(felirat, sor);
    // A margin left changed: empty is 0 mm, and the page follows.
    auto belepes = std::make_shared<QString>();
    // editingFinished comes both on Enter and on losing the focus. The shared text remembers the
    // value last handled, so the second signal for the same value does not generate the page
    // again.
    connect(mezo, &QLineEdit::editingFinished, this, [this, mezo, belepes] {
      if (mezo->text() == *belepes)
        return;
      // Normalises what was typed, "07" to "7". Setting the text from code does not raise
      // editingFinished, so the handler does not call itself.
      mezo->setText(QString::number(egesz(mezo, 0)));
      *belepes = mezo->text();
      ViewerFrissites();
    });
    return mezo;
  };
  FelsoMargo = margo(QStringLiteral("Felső margó:"), "FelsoMargo");
  AlsoMargo = margo(QStringLiteral("Alsó margó:"), "AlsoMargo");
  BalMargo = margo(QStringLiteral("Bal margó:"), "BalMargo");
  JobbMargo = margo(QStringLiteral("Jobb margó:"), "JobbMargo");
  auto* tajolas = new QHBoxLayout;
  RBFekvo = new QRadioButton(QStringLiteral("Fekvő"), this);
  RBFekvo->setObjectName(QStringLiteral("RBFekvo"));
  RBAllo = new QRadioButton(QStringLiteral("Álló"), this);
  RBAllo->setObjectName(QStringLiteral("RBAllo"));
  tajolas->addWidget(RBFekvo);
  tajolas->addWidget(RBAllo);
  tajolas->addStretch();
  urlap->addRow(QStringLiteral("Tájolás:"), tajolas);
  bal->addLayout(urlap);
  CBKozepre = new QCheckBox(QStringLiteral("Középre igazítás"), this);
  CBKozepre->setObjectName(QStringLiteral("CBKozepre"));
  CBKozepre->setChecked(true);
  CBHatterszin = new QCheckBox(QStringLiteral("Háttérszín eltávolítása"), this);
  CBHatterszin->setObjectName(QStringLiteral("CBHatterszin"));
  bal->addWidget(CBKozepre);
  bal->addWidget(CBHatterszin);
  bal->addStretch();
  NyomtatasBtn = KepesGomb(this, QStringLiteral("NyomtatasBtn"), QStringLiteral("Nyomtatás"), QStringLiteral("Nyomtatas"));
  NyomtatasBtn->setToolTip(QStringLiteral("F9"));
  PDFExportBtn = KepesGomb(this, QStringLiteral("PDFExportBtn"), QStringLiteral("&PDF készítés"), QStringLiteral("pdf"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség [F1]"), QStringLiteral("smhelp16"));
  for (QPushButton* b : {NyomtatasBtn, PDFExportBtn, MegseBtn, HelpBtn}) {
    // Qt makes push buttons of a dialog auto-default, which lets Enter press them while a field is
    // being filled in; this turns that off.
    b->setAutoDefault(false);
    bal->addWidget(b);
  }
  fo->addLayout(bal);
  ppViewer1 = new RiportNezo(this);
  ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
  ppViewer1->setMinimumSize(480, 360);
  ppViewer1->setNagyitas(NagyitasFajta::TeljesOldal);
  fo->addWidget(ppViewer1, 1);
  BeviteliAblak(NyomtatasBtn);

  // An empty field or 0 becomes 1 copy. The page does not depend on the number, so the preview is
  // left alone.
  connect(Peldanyszam, &QLineEdit::editingFinished, this, [this] { Peldanyszam->setText(QString::number(egesz(Peldanyszam, 1))); });
  for (QRadioButton* rb : {RBFekvo, RBAllo})
    connect(rb, &QRadioButton::toggled, this, [this](bool be) {
      // A switch of orientation toggles both buttons; acting only on the one turned on generates
      // the page once. While ElsoMegjelenes fills the controls, m_megjelenites holds the handler
      // back.
      if (be && !m_megjelenites)
        ViewerFrissites();
    });
  connect(CBKozepre, &QCheckBox::toggled, this, [this] {
    if (!m_megjelenites)
      ViewerFrissites();
  });
  // The background is part of the bitmap itself, so a new layout is not enough. If the new picture
  // fails, the user has had the warning and the preview is not generated again.
  connect(CBHatterszin, &QCheckBox::toggled, this, [this] {
    if (!m_megjelenites && TempGrafFajlGeneralas())
      ViewerFrissites();
  });
  connect(NyomtatasBtn, &QPushButton::clicked, this, [this] { RendbenActExecute(); });
  connect(PDFExportBtn, &QPushButton::clicked, this, [this] { PDFExportBtnClick(); });
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  const auto sugo = [] {
    // The help hook may be unset, and calling an empty std::function would throw.
    if (FoablakFrissitok().SugoTema)
      FoablakFrissitok().SugoTema(QStringLiteral("grafikonkimutnyomt.htm"));
  };
  connect(HelpBtn, &QPushButton::clicked, this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F1), this, sugo);
  new QShortcut(QKeySequence(Qt::Key_F9), this, [this] { RendbenActExecute(); });
  // ElsoMegjelenes starts this timer when there is no picture. The dialog is thus rejected from
  // the event loop, after the showing code has returned, and not from inside it.
  m_bezaras.setSingleShot(true);
  m_bezaras.setInterval(1);
  connect(&m_bezaras, &QTimer::timeout, this, &QDialog::reject);

  Riport1->Papir = QPageSize::A4;
  // Only a starting height; ViewerFrissites replaces it with the height of the usable area.
  Riport1->Cim.magassag = 1;
  // The viewer gets a plain pointer; the report stays owned by Riport1, so it must not be replaced
  // without telling the viewer.
  ppViewer1->setRiport(Riport1.get());
}

// Defined here because the header only forward-declares Riport and QTemporaryDir, and unique_ptr
// needs the complete types to delete them.
TGrafikonKimutNyomtForm::~TGrafikonKimutNyomtForm() = default;

void TGrafikonKimutNyomtForm::ElsoMegjelenes() {
  m_megjelenites = true;
  // The guard clears the flag on the early return as well; left set, it would keep the check boxes
  // and radio buttons from updating the preview.
  const auto vege = qScopeGuard([this] { m_megjelenites = false; });
  m_bezaras.stop();
  // Has to come before the picture is made, since TempGrafFajlGeneralas reads this box to decide
  // about the background.
  CBHatterszin->setChecked(olvas(QStringLiteral("Grafikon hatterszin eltavolitas"), QStringLiteral("0")) == QLatin1String("1"));
  TempGrafFajl.clear();
  if (!TempGrafFajlGeneralas()) {
    m_bezaras.start();
    return;
  }
  Riport1->DokumentumNev = m_grafikon->GetGrafikonDocumentName();
  Riport1->Nyomtato.nyomtatoNev = RegistryOlvas(true, kBeallitasok, QStringLiteral("Nyomtató"), QStringLiteral("Default"));
  Riport1->Nyomtato.talca = RegistryOlvas(true, kBeallitasok, QStringLiteral("Tálca"), QStringLiteral("Default"));
  NyomtatoCombo->clear();
  for (const QString& p : NyomtatoNevek())
    if (p != QLatin1String("Screen"))
      NyomtatoCombo->addItem(NyomtatoNevForditas(p));
  // The list holds translated names, so the saved name is translated before it is looked up.
  // RendbenActExecute passes the chosen text through the same function again on the way back.
  kivalasztas(NyomtatoCombo, NyomtatoNevForditas(Riport1->Nyomtato.nyomtatoNev));
  TalcaCombo->clear();
  for (const QString& t : TalcaNevek())
    TalcaCombo->addItem(NyomtatoNevForditas(t));
  kivalasztas(TalcaCombo, NyomtatoNevForditas(Riport1->Nyomtato.talca));
  Peldanyszam->setText(olvas(QStringLiteral("Grafikon példányszám"), QStringLiteral("1")));
  FelsoMargo->setText(olvas(QStringLiteral("Grafikon margó felso"), QStringLiteral("15")));
  AlsoMargo->setText(olvas(QStringLiteral("Grafikon margó alsó"), QStringLiteral("15")));
  BalMargo->setText(olvas(QStringLiteral("Grafikon margó bal"), QStringLiteral("15")));
  JobbMargo->setText(olvas(QStringLiteral("Grafikon margó jobb"), QStringLiteral("15")));
  (olvas(QStringLiteral("Grafikon fekvo"), QStringLiteral("1")) == QLatin1String("1") ? RBFekvo : RBAllo)->setChecked(true);
  CBKozepre->setChecked(olvas(QStringLiteral("Grafikon középre"), QStringLiteral("1")) == QLatin1String("1"));
  // The handlers were held back while the fields were filled, so this single call builds the first
  // preview from the complete settings.
  ViewerFrissites();
  Elhelyezes(m_grafikon);
  NyomtatoCombo->setFocus();
}

bool TGrafikonKimutNyomtForm::TempGrafFajlGeneralas() {
  // Drops the picture of the previous call, for instance after the background box was switched. On
  // the first call the name is empty and nothing is removed.
  QFile::remove(TempGrafFajl);
  TempGrafFajl.clear();
  // A private folder of the dialog: nobody else reads the picture.
  m_mappa = std::make_unique<QTemporaryDir>(TempKonyvtar() + QStringLiteral("grafikonXXXXXX"));
  // With an invalid folder the second path only supplies a file name for the warning: the
  // condition below tests the folder first and then never opens the file.
  QTemporaryFile fajl(m_mappa->isValid() ? m_mappa->filePath(QStringLiteral("tmpgrafXXXXXX.bmp"))
                                         : TempKonyvtar() + QStringLiteral("tmpgrafXXXXXX.bmp"));
  // The file must outlive this local object, as TempGrafFajl goes on naming it; it is removed by
  // the next call or by done.
  fajl.setAutoRemove(false);
  const QImage kep = m_grafikon->GrafikonKep(CBHatterszin->isChecked());
  // The steps run in order and stop at the first failure. The flush belongs to the test because
  // buffered data may fail to reach the disk only then.
  if (!m_mappa->isValid() || !fajl.open() || !kep.save(&fajl, "BMP") || !fajl.flush()) {
    // A file that was never opened has no name yet, so the warning shows the template instead.
    const QString nev = fajl.fileName().isEmpty() ? fajl.fileTemplate() : fajl.fileName();
    FigyelmeztetoUzenet(QStringLiteral("A kért művelet nem lehetséges, mert a ") + nev +
                        QStringLiteral(" fájl nem hozható létre!\rEllenőrizze, hogy van írási jogosultsága a megadott mappában!"));
    fajl.remove();
    return false;
  }
  TempGrafFajl = fajl.fileName();
  fajl.close();
  QImage betoltott(TempGrafFajl);
  if (betoltott.isNull()) {
    FigyelmeztetoUzenet(QStringLiteral("A grafikon képfájl (") + TempGrafFajl + QStringLiteral(") betöltése nem sikerült!"));
    return false;
  }
  // Without clearing, each new picture would be added behind the old one, while ViewerFrissites
  // places only the first element.
  Riport1->Cim.elemek.clear();
  // The unit square is provisional; the real place is computed in ViewerFrissites.
  Riport1->Cim.Kep(QRectF(0, 0, 1, 1), betoltott).Nev(QStringLiteral("ppImage1"));
  return true;
}

void TGrafikonKimutNyomtForm::ViewerFrissites() {
  Riport1->MargoFelso = egesz(FelsoMargo, 0);
  Riport1->MargoAlso = egesz(AlsoMargo, 0);
  Riport1->MargoBal = egesz(BalMargo, 0);
  Riport1->MargoJobb = egesz(JobbMargo, 0);
  Riport1->Fekvo = RBFekvo->isChecked();
  // Without a picture there is nothing to place; the margins and the orientation have been passed
  // on already.
  if (Riport1->Cim.elemek.empty())
    return;
  const QSizeF papir = Riport1->PapirMeret();
  // Paper less both margins and one more unit: 210 x 297 with margins of 15 leaves 179 x 266.
  const QSizeF hely(papir.width() - Riport1->MargoBal - Riport1->MargoJobb - 1,
                    papir.height() - Riport1->MargoFelso - Riport1->MargoAlso - 1);
  RiportElem& kep = Riport1->Cim.elemek.front();
  // Centred the engine puts the picture in the middle of its box; else the
  // box is the picture's own size at the top left.
  QSizeF meret = kep.kep.size();
  // Enlarges or shrinks to the largest size that fits without distortion: a picture of 1600 x 900
  // in 179 x 266 becomes about 179 x 100.7.
  meret.scale(hely, Qt::KeepAspectRatio);
  kep.hely = CBKozepre->isChecked() ? QRectF(QPointF(0, 0), hely) : QRectF(QPointF(0, 0), meret);
  Riport1->Cim.magassag = hely.height();
  ppViewer1->Generalas();
}

void TGrafikonKimutNyomtForm::BeallitasokMentese() {
  // Takes the focus from the field being edited, so its editingFinished handler tidies the text
  // before it is read below. F9 alone would leave the focus in the field and save the raw text.
  NyomtatasBtn->setFocus();
  const auto ir = [](const QString& nev, const QString& ertek) { RegistryIr(true, kNyomtatas, nev, ertek); };
  ir(QStringLiteral("Grafikon példányszám"), Peldanyszam->text());
  ir(QStringLiteral("Grafikon margó bal"), BalMargo->text());
  ir(QStringLiteral("Grafikon margó jobb"), JobbMargo->text());
  ir(QStringLiteral("Grafikon margó felso"), FelsoMargo->text());
  ir(QStringLiteral("Grafikon margó alsó"), AlsoMargo->text());
  ir(QStringLiteral("Grafikon fekvo"), RBFekvo->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ir(QStringLiteral("Grafikon középre"), CBKozepre->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ir(QStringLiteral("Grafikon hatterszin eltavolitas"), CBHatterszin->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TGrafikonKimutNyomtForm::RendbenActExecute() {
  if (TempGrafFajl.isEmpty())
    return;
  // Comes before the printer check, so the settings are kept even if printing does not follow.
  BeallitasokMentese();
  if (!NyomtatoEllenorzes())
    return;
  ViewerFrissites();
  Riport1->Eszkoz = RiportEszkoz::Nyomtato;
  Riport1->Nyomtato.peldanyszam = egesz(Peldanyszam, 1);
  Riport1->Nyomtato.nyomtatoNev = NyomtatoNevForditas(NyomtatoCombo->currentText());
  Riport1->Nyomtato.talca = NyomtatoNevForditas(TalcaCombo->currentText());
  try {
    // A report error leaves the dialog open with its picture, so printing can be tried again; only
    // success reaches accept, which removes the picture through done.
    Riport1->Nyomtatas();
  } catch (const RiportHiba&) {
    return;
  }
  accept();
}

void TGrafikonKimutNyomtForm::PDFExportBtnClick() {
  if (TempGrafFajl.isEmpty())
    return;
  BeallitasokMentese();
  ViewerFrissites();
  HomokoraKurzor kurzor;
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setVisible(false);
    FolyamatbanForm->Mutat(QStringLiteral("Grafikon konvertálása PDF fájlba"), this);
  }
  // Keeps the user from changing the controls or starting a second output while the PDF is being
  // made.
  setEnabled(false);
  // The resolution belongs to the shared PDF options, so the old value is noted and put back by
  // the guard, which also runs if the saving throws.
  const int felbontas = PDFOpciok().kepFelbontas;
  PDFOpciok().kepFelbontas = 200;
  const auto vege = qScopeGuard([this, felbontas] {
    PDFOpciok().kepFelbontas = felbontas;
    setEnabled(true);
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  PDFMentes(*Riport1, FajlnevTisztitas(Riport1->DokumentumNev));
}

// Accepting and rejecting both end here, so the temporary picture goes in either case. Resetting
// m_mappa deletes the folder with anything left in it.
void TGrafikonKimutNyomtForm::done(int r) {
  QFile::remove(TempGrafFajl);
  TempGrafFajl.clear();
  m_mappa.reset();
  TParbeszedKeret::done(r);
}
