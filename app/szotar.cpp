/*
 * Edits the foreign-language texts of one name in a dialog with nine rows. SzotarSzerkesztes
 * copies the caller's texts into the dialog before showing it, because the show event loads the
 * rows from them. Each used row carries its language id as a property, and OK writes the fields
 * back by that id. The caller's array changes only after acceptance.
 */
#include "app/szotar.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/sugo.h"
#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

const QString kSugoOldal = QStringLiteral("szotar.htm");
const char* const kNyelvId = "NyelvId";

}  // namespace

TSzotarForm::TSzotarForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SzotarForm"));
  setWindowTitle(QStringLiteral("Megnevezés idegen nyelven"));
  auto* layout = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  auto* kep = new QLabel(this);
  kep->setPixmap(TKepTarForm::Kep(QStringLiteral("BigSzotar")));
  fej->addWidget(kep);
  LabelForrasNyelv = new QLabel(this);
  LabelForrasNyelv->setObjectName(QStringLiteral("LabelForrasNyelv"));
  QFont vastag = LabelForrasNyelv->font();
  vastag.setBold(true);
  LabelForrasNyelv->setFont(vastag);
  fej->addWidget(LabelForrasNyelv, 1);
  layout->addLayout(fej);

  auto* racs = new QGridLayout;
  for (int i = 0; i < SorokSzama; ++i) {
    const QString n = QString::number(i + 1);
    LabelNyelv[i] = new QLabel(this);
    LabelNyelv[i]->setObjectName(QStringLiteral("LabelNyelv") + n);
    EditNyelv[i] = new QLineEdit(this);
    EditNyelv[i]->setObjectName(QStringLiteral("EditNyelv") + n);
    SB[i] = KepesEszkozGomb(this, QStringLiteral("SB") + n, QStringLiteral("VagolapPaste"),
                            QStringLiteral("Forrás megnevezés beillesztése"));
    racs->addWidget(LabelNyelv[i], i, 0);
    racs->addWidget(EditNyelv[i], i, 1);
    racs->addWidget(SB[i], i, 2);
    // The row number is captured by value, since the loop variable is gone when the click comes.
    connect(SB[i], &QToolButton::clicked, this, [this, i] { EditNyelv[i]->setText(LabelForrasNyelv->text()); });
  }
  racs->setColumnStretch(1, 1);
  layout->addLayout(racs);

  QHBoxLayout* gombok = MentesMegseSor(this, layout, OKBtn, MegseBtn);
  OKBtn->setText(QStringLiteral("&Rendben"));
  // An auto-default button would take the Enter key in a dialog; FormShow decides who gets it.
  OKBtn->setAutoDefault(false);
  HelpBtn = KepesGomb(this, QStringLiteral("HelpBtn"), QStringLiteral("Segítség"), QStringLiteral("smhelp16"));
  HelpBtn->setAutoDefault(false);
  gombok->insertWidget(0, HelpBtn);

  connect(OKBtn, &QPushButton::clicked, this, &TSzotarForm::RendbenBtnClick);
  connect(HelpBtn, &QPushButton::clicked, this, [] { ShowHelpTopic(kSugoOldal); });
  new QShortcut(QKeySequence(Qt::Key_F10), this, [this] { RendbenBtnClick(); });
  new QShortcut(QKeySequence(Qt::Key_F1), this, [] { ShowHelpTopic(kSugoOldal); });
}

void TSzotarForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimized
  // window. Loading again then would overwrite what the user has typed.
  if (!e->spontaneous()) FormShow();
}

void TSzotarForm::FormShow() {
  AblakSzinezes(this);
  const bool enterNavigacio = Foablak().EnterNavigacio;
  EnterNavigacioBeallitas(this, enterNavigacio);
  // Enter either steps between the fields or presses OK, so OK is the default button only when the
  // stepping is off.
  OKBtn->setDefault(!enterNavigacio);
  nyelvekBetoltese();
}

// Row n takes the n-th language in the stored order; its field keeps the
// language id, so the text goes back to that id whatever the row.
void TSzotarForm::nyelvekBetoltese() {
  Lekerdezes q;
  q.Open(QStringLiteral("select * from nyelvek where id<>1 and id<=? order by sorrend nulls first, megnevezes"),
         {MaxNyelvId});
  int sor = 0;
  for (; !q.Eof() && sor < SorokSzama; q.Next(), ++sor) {
    const int id = q.AsInteger(QStringLiteral("ID"));
    LabelNyelv[sor]->setText(q.AsString(QStringLiteral("MEGNEVEZES")) + QLatin1Char(':'));
    EditNyelv[sor]->setProperty(kNyelvId, id);
    // The limit has to be set before the text, because setText cuts to the limit in force.
    EditNyelv[sor]->setMaxLength(SzovegMaxHossz);
    EditNyelv[sor]->setText(NyelviSzovegek[id]);
  }
  q.Close();
  // With seven languages, rows 7 and 8 (counted from 0) end up without an id, and the OK handler
  // skips them.
  for (; sor < SorokSzama; ++sor) EditNyelv[sor]->setProperty(kNyelvId, QVariant());
}

void TSzotarForm::RendbenBtnClick() {
  // F10 does not move the focus as a click may, so this ends the editing of the current field
  // before the texts are read.
  OKBtn->setFocus();
  for (QLineEdit* mezo : EditNyelv) {
    const QVariant id = mezo->property(kNyelvId);
    if (id.isValid()) NyelviSzovegek[id.toInt()] = mezo->text();
  }
  accept();
}

void TSzotarForm::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Runs at each activation of the window, not just the first.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormPozicioVisszaallitas(this);
}

void TSzotarForm::done(int r) {
  // OK, Cancel and Esc all end in done, so the position is noted on each of these ways out.
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

bool SzotarSzerkesztes(const QString& forrasMegnevezes, int szovegMaxHossz, TSzotarForm::Szovegek& szovegek) {
  TSzotarForm ablak;
  ablak.LabelForrasNyelv->setText(forrasMegnevezes);
  ablak.SzovegMaxHossz = szovegMaxHossz;
  ablak.NyelviSzovegek = szovegek;
  if (ModalMutat(&ablak) != QDialog::Accepted) return false;
  szovegek = ablak.NyelviSzovegek;
  return true;
}
