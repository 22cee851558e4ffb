/*
 * Builds a dialog that edits the font, size, alignment and style held in its public fields. The
 * constructor only creates the controls; showEvent copies the fields into them, so the caller must
 * set the fields before showing the window. RendbenActExecute copies the controls back and
 * accepts, and until then the fields keep the caller's values.
 */
#include "common/stilusbeallalap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"

namespace {

// The combo box is filled in this order and its index is used to look up the flag, so both
// directions depend on this one list.
const QList<std::pair<Qt::Alignment, const char*>> kIgazitasok{
    {Qt::AlignLeft, "balra"}, {Qt::AlignHCenter, "középre"}, {Qt::AlignRight, "jobbra"}};

}  // namespace

QStringList BetutipusokSzimbolumNelkul() {
  QStringList l;
  // Private families are the system's internal fonts, which Qt advises against offering to users.
  for (const QString& csalad : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(csalad) && !QFontDatabase::writingSystems(csalad).contains(QFontDatabase::Symbol))
      l << csalad;
  return l;
}

TStilusBeallAlapForm::TStilusBeallAlapForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("StilusBeallAlapForm"));
  setWindowTitle(QStringLiteral("Stílus beállítása"));
  auto* elrendezes = new QVBoxLayout(this);
  FejFeliratKeszites(this, elrendezes, windowTitle());
  auto* racs = new QGridLayout;
  BetutipusCombo = new QComboBox(this);
  BetutipusCombo->setObjectName(QStringLiteral("BetutipusCombo"));
  BetutipusCombo->addItems(BetutipusokSzimbolumNelkul());
  BetumeretCombo = new QComboBox(this);
  BetumeretCombo->setObjectName(QStringLiteral("BetumeretCombo"));
  BetumeretCombo->setEditable(true);
  // A typed size is used but does not become a new list entry.
  BetumeretCombo->setInsertPolicy(QComboBox::NoInsert);
  // The upper limit is the largest value the quint8 BetuMeret can hold.
  BetumeretCombo->lineEdit()->setValidator(new QIntValidator(1, 255, BetumeretCombo));
  for (int m : {7, 8, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
    BetumeretCombo->addItem(QString::number(m));
  IgazitasCombo = new QComboBox(this);
  IgazitasCombo->setObjectName(QStringLiteral("IgazitasCombo"));
  for (const auto& [igazitas, nev] : kIgazitasok)
    IgazitasCombo->addItem(QString::fromUtf8(nev));
  auto* betuCimke = new QLabel(QStringLiteral("Betűtípus és méret:"), this);
  betuCimke->setBuddy(BetutipusCombo);
  auto* igazitasCimke = new QLabel(QStringLiteral("Igazítás:"), this);
  igazitasCimke->setBuddy(IgazitasCombo);
  racs->addWidget(betuCimke, 0, 0);
  racs->addWidget(BetutipusCombo, 0, 1);
  racs->addWidget(BetumeretCombo, 0, 2);
  racs->addWidget(igazitasCimke, 1, 0);
  racs->addWidget(IgazitasCombo, 1, 1);
  racs->addWidget(new QLabel(QStringLiteral("Stílus:"), this), 2, 0);
  auto* stilusok = new QHBoxLayout;
  CBFelkover = stilusDoboz(QStringLiteral("CBFelkover"), QStringLiteral("Félkövér"));
  CBDolt = stilusDoboz(QStringLiteral("CBDolt"), QStringLiteral("Dőlt"));
  CBAlahuzott = stilusDoboz(QStringLiteral("CBAlahuzott"), QStringLiteral("Aláhúzott"));
  CBAthuzott = stilusDoboz(QStringLiteral("CBAthuzott"), QStringLiteral("Áthúzott"));
  for (QCheckBox* d : {CBFelkover, CBDolt, CBAlahuzott, CBAthuzott})
    stilusok->addWidget(d);
  racs->addLayout(stilusok, 2, 1, 1, 2);
  elrendezes->addLayout(racs);
  m_gombok = NyomtatasiGombsor(this, elrendezes, QString(), [this] { RendbenActExecute(); });
  m_gombok.Sugo->hide();
  m_gombok.Rendben->setText(QStringLiteral("&Mentés"));
  RendbenBtn = m_gombok.Rendben;
  MegseBtn = m_gombok.Megse;
}

QCheckBox* TStilusBeallAlapForm::stilusDoboz(const QString& nev, const QString& felirat) {
  auto* d = new QCheckBox(felirat, this);
  d->setObjectName(nev);
  return d;
}

void TStilusBeallAlapForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A font that is not installed here is added to the list, so that saving without touching it
  // returns the same name.
  if (BetutipusCombo->findText(BetuNev) < 0)
    BetutipusCombo->addItem(BetuNev);
  BetutipusCombo->setCurrentText(BetuNev);
  BetumeretCombo->setCurrentIndex(std::max(0, BetumeretCombo->findText(QString::number(BetuMeret))));
  // Left is the choice when no flag matches. Testing single bits ignores vertical flags:
  // AlignRight | AlignVCenter selects "jobbra".
  IgazitasCombo->setCurrentIndex(0);
  for (int i = 0; i < kIgazitasok.size(); ++i)
    if (Igazitas & kIgazitasok[i].first)
      IgazitasCombo->setCurrentIndex(i);
  // Each box reads its own bit: a BetuStilus of 5 checks bold (1) and underlined (4).
  CBFelkover->setChecked(BetuStilus & BetuFelkover);
  CBDolt->setChecked(BetuStilus & BetuDolt);
  CBAlahuzott->setChecked(BetuStilus & BetuAlahuzott);
  CBAthuzott->setChecked(BetuStilus & BetuAthuzott);
  NyomtatasiAblakIndulas(this, m_gombok);
  BetutipusCombo->setFocus();
}

void TStilusBeallAlapForm::RendbenActExecute() {
  BetuNev = BetutipusCombo->currentText();
  bool ok = false;
  const int meret = BetumeretCombo->currentText().toInt(&ok);
  // Empty or out-of-range text leaves the earlier size in place; without the limit, 300 would wrap
  // to 44 in the cast.
  if (ok && meret > 0 && meret <= 255)
    BetuMeret = quint8(meret);
  const int i = IgazitasCombo->currentIndex();
  // The field is replaced as a whole, so vertical flags set by the caller are not kept.
  Igazitas = i >= 0 ? kIgazitasok[i].first : Qt::AlignLeft;
  BetuStilus = (CBFelkover->isChecked() ? BetuFelkover : 0) | (CBDolt->isChecked() ? BetuDolt : 0) |
               (CBAlahuzott->isChecked() ? BetuAlahuzott : 0) | (CBAthuzott->isChecked() ? BetuAthuzott : 0);
  // Comes last, so the fields are complete when the caller sees the dialog accepted.
  accept();
}

