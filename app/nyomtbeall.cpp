#include "app/nyomtbeall.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "platform/report/riportkimenet.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

// A digits-only field with up and down arrows within a range; the arrows
// sit in their own widget so they can be disabled with the field.
QLineEdit* numberField(QWidget* parent, const QString& name, int lo, int hi, QWidget** arrows, QHBoxLayout* row) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setMaxLength(QString::number(hi).size());
  edit->setFixedWidth(60);
  auto* box = new QWidget(parent);
  box->setObjectName(name + QStringLiteral("Nyilak"));
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(0);
  for (int step : {1, -1}) {
    auto* b = new QToolButton(box);
    b->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setFixedSize(16, 11);
    QObject::connect(b, &QToolButton::clicked, edit, [edit, step, lo, hi] {
      edit->setText(QString::number(std::clamp(edit->text().toInt() + step, lo, hi)));
    });
    v->addWidget(b);
  }
  row->addWidget(edit);
  row->addWidget(box);
  *arrows = box;
  return edit;
}

// Digits only; below the floor becomes the floor, empty stays empty unless
// a value is required.
void onLeave(QLineEdit* edit, int floor, bool required) {
  QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, floor, required] {
    if (edit->text().isEmpty() && !required)
      return;
    if (edit->text().isEmpty() || edit->text().toInt() < floor)
      edit->setText(QString::number(floor));
  });
}

void selectText(QComboBox* combo, const QString& text) {
  const int i = combo->findText(text);
  combo->setCurrentIndex(i >= 0 ? i : 0);
}

}  // namespace

TNyomtBeallForm::TNyomtBeallForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("NyomtBeallForm"));
  setWindowTitle(QStringLiteral("Nyomtató beállítások"));
  auto* layout = new QVBoxLayout(this);
  FejKep = new QLabel(this);
  FejKep->setObjectName(QStringLiteral("FejKep"));
  layout->addWidget(FejKep);

  auto* form = new QFormLayout;
  NyomtatoCombo = new QComboBox(this);
  NyomtatoCombo->setObjectName(QStringLiteral("NyomtatoCombo"));
  TalcaCombo = new QComboBox(this);
  TalcaCombo->setObjectName(QStringLiteral("TalcaCombo"));
  form->addRow(QStringLiteral("Nyomtató:"), NyomtatoCombo);
  form->addRow(QStringLiteral("Tálca:"), TalcaCombo);
  auto* copies = new QHBoxLayout;
  QWidget* copyArrows = nullptr;
  EditPeldanyszam = numberField(this, QStringLiteral("EditPeldanyszam"), 1, 999, &copyArrows, copies);
  copies->addStretch();
  form->addRow(QStringLiteral("Példányszám:"), copies);
  ComboDuplex = new QComboBox(this);
  ComboDuplex->setObjectName(QStringLiteral("ComboDuplex"));
  ComboDuplex->addItems({QStringLiteral("Letiltva"), QStringLiteral("Engedélyezve")});
  form->addRow(QStringLiteral("Duplex (kétoldalas) nyomtatás:"), ComboDuplex);

  auto* pages = new QGridLayout;
  RBOsszes = new QRadioButton(QStringLiteral("Összes oldal"), this);
  RBOsszes->setObjectName(QStringLiteral("RBOsszes"));
  RBAktualis = new QRadioButton(QStringLiteral("Aktuális oldal"), this);
  RBAktualis->setObjectName(QStringLiteral("RBAktualis"));
  RBResz = new QRadioButton(QStringLiteral("Rész:"), this);
  RBResz->setObjectName(QStringLiteral("RBResz"));
  auto* range = new QHBoxLayout;
  QWidget* fromArrows = nullptr;
  QWidget* toArrows = nullptr;
  EditOldaltol = numberField(this, QStringLiteral("EditOldaltol"), 0, 9999, &fromArrows, range);
  range->addWidget(new QLabel(QStringLiteral("oldaltól"), this));
  EditOldalig = numberField(this, QStringLiteral("EditOldalig"), 0, 9999, &toArrows, range);
  range->addWidget(new QLabel(QStringLiteral("oldalig"), this));
  range->addStretch();
  pages->addWidget(RBOsszes, 0, 0);
  pages->addWidget(RBAktualis, 1, 0);
  pages->addWidget(RBResz, 2, 0);
  pages->addLayout(range, 2, 1);
  form->addRow(QStringLiteral("Nyomtatandó oldalak:"), pages);

  auto* top = new QHBoxLayout;
  FelsoMargo = numberField(this, QStringLiteral("FelsoMargo"), 1, 50, &FelsoMargoNyilak, top);
  top->addWidget(new QLabel(QStringLiteral("mm"), this));
  top->addStretch();
  form->addRow(QStringLiteral("Felső margó:"), top);
  auto* bottom = new QHBoxLayout;
  Alsomargo = numberField(this, QStringLiteral("Alsomargo"), 1, 50, &AlsoMargoNyilak, bottom);
  bottom->addWidget(new QLabel(QStringLiteral("mm"), this));
  bottom->addStretch();
  form->addRow(QStringLiteral("Alsó margó:"), bottom);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  SugoBtn = KepesGomb(this, QStringLiteral("SugoBtn"), QStringLiteral("Súgó"), QStringLiteral("smhelp16"));
  RendbenBtn = KepesGomb(this, QStringLiteral("RendbenBtn"), QStringLiteral("&Rendben"), QStringLiteral("Rendben"));
  MegseBtn = KepesGomb(this, QStringLiteral("MegseBtn"), QStringLiteral("Mégse"), QStringLiteral("Megse"));
  buttons->addWidget(SugoBtn);
  buttons->addStretch();
  buttons->addWidget(RendbenBtn);
  buttons->addWidget(MegseBtn);
  layout->addLayout(buttons);

  onLeave(EditPeldanyszam, 1, true);
  onLeave(EditOldaltol, 1, false);
  onLeave(EditOldalig, 1, false);
  onLeave(FelsoMargo, 0, true);
  onLeave(Alsomargo, 0, true);
  for (QRadioButton* rb : {RBOsszes, RBAktualis, RBResz})
    connect(rb, &QRadioButton::toggled, this, &TNyomtBeallForm::oldalValasztas);
  for (QLineEdit* margin : {FelsoMargo, Alsomargo})
    connect(margin, &QLineEdit::textChanged, this, &TNyomtBeallForm::margoValtozas);
  connect(RendbenBtn, &QPushButton::clicked, this, &TNyomtBeallForm::RendbenActExecute);
  connect(MegseBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(SugoBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(QStringLiteral("nyomtatasielokep_beallitasok.htm")); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenActExecute(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(QStringLiteral("nyomtatasielokep_beallitasok.htm")); });
}

void TNyomtBeallForm::MargokTiltasa() {
  for (QWidget* w : {static_cast<QWidget*>(FelsoMargo), static_cast<QWidget*>(Alsomargo), FelsoMargoNyilak, AlsoMargoNyilak})
    w->setEnabled(false);
}

void TNyomtBeallForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  FormShow();
}

void TNyomtBeallForm::FormShow() {
  FormPozicioVisszaallitas(this);
  AblakSzinezes(this);
  FejKep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigBeallitasok")));
  const bool enterNav = Foablak().EnterNavigacio;
  RendbenBtn->setDefault(!enterNav);
  RendbenBtn->setAutoDefault(false);
  MegseBtn->setAutoDefault(false);
  EnterNavigacioBeallitas(this, enterNav);

  m_betoltes = true;
  NyomtatoCombo->clear();
  for (const QString& p : NyomtatoNevek())
    if (p != QLatin1String("Screen"))
      NyomtatoCombo->addItem(NyomtatoNevForditas(p));
  selectText(NyomtatoCombo, NyomtatoNevForditas(Beallitas.nyomtatoNev));
  TalcaCombo->clear();
  for (const QString& t : TalcaNevek())
    TalcaCombo->addItem(NyomtatoNevForditas(t));
  selectText(TalcaCombo, NyomtatoNevForditas(Beallitas.talca));
  EditPeldanyszam->setText(QString::number(Beallitas.peldanyszam));
  ComboDuplex->setCurrentIndex(Beallitas.duplex ? 1 : 0);
  m_betoltes = false;
  // Setting the margins runs their change rule; the page choice comes after.
  FelsoMargo->setText(QString::number(FelsoMargoErtek));
  Alsomargo->setText(QString::number(AlsoMargoErtek));
  RBAktualis->setEnabled(true);
  RBResz->setEnabled(true);
  EditOldaltol->clear();
  EditOldalig->clear();
  if (OldalTartomany.isEmpty()) {
    RBOsszes->setChecked(true);
  } else if (OldalTartomany.contains(QLatin1Char('-'))) {
    RBResz->setChecked(true);
    EditOldaltol->setText(OldalTartomany.section(QLatin1Char('-'), 0, 0).trimmed());
    EditOldalig->setText(OldalTartomany.section(QLatin1Char('-'), 1).trimmed());
  } else {
    RBAktualis->setChecked(true);
  }
  oldalValasztas();
  NyomtatoCombo->setFocus();
}

void TNyomtBeallForm::oldalValasztas() {
  EditOldaltol->setEnabled(RBResz->isChecked());
  EditOldalig->setEnabled(RBResz->isChecked());
  EditOldaltol->parentWidget()->findChild<QWidget*>(QStringLiteral("EditOldaltolNyilak"))->setEnabled(RBResz->isChecked());
  EditOldalig->parentWidget()->findChild<QWidget*>(QStringLiteral("EditOldaligNyilak"))->setEnabled(RBResz->isChecked());
}

// New margins lay the report out again, so page numbers may change: every
// page is printed, and the choice stays so until the dialog shows again.
void TNyomtBeallForm::margoValtozas() {
  if (m_betoltes)
    return;
  RBOsszes->setChecked(true);
  RBAktualis->setEnabled(false);
  RBResz->setEnabled(false);
}

void TNyomtBeallForm::RendbenActExecute() {
  // The leave rule of the field being edited runs first.
  if (auto* editing = qobject_cast<QLineEdit*>(focusWidget()))
    emit editing->editingFinished();
  RendbenBtn->setFocus();
  for (QLineEdit* edit : {EditOldaltol, EditOldalig})
    if (edit->text() == QLatin1String("0"))
      edit->clear();
  if (RBResz->isChecked() && EditOldaltol->text().isEmpty() && EditOldalig->text().isEmpty())
    RBOsszes->setChecked(true);
  if (FelsoMargo->text().toInt() + Alsomargo->text().toInt() > 100 &&
      !IgenNemKerdes(QStringLiteral("A szélsőséges margó beállítás hibás nyomtatáshoz vezethet! Biztos benne, hogy elfogadja "
                                    "a beállításokat?"),
                     QStringLiteral("Figyelmeztetés")))
    return;
  accept();
}

void TNyomtBeallForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}
