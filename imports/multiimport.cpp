/*
 * Lets the user pair up to nine foreign languages with sheet columns. The caller fills
 * IdegenOszlopok before showing the dialog; the first show binds a language id to each row and
 * selects its letter, and OK writes the letters back under those ids.
 */
#include "imports/multiimport.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/importvarazslokeret.h"
#include "common/megjelenites.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/enternavigacio.h"
#include "session/foablakadatok.h"

// Eleven entries make language id 10 a valid index, since the ids themselves index the list.
TMultiImportForm::TMultiImportForm(QWidget* parent) : QDialog(parent), IdegenOszlopok(11, QString()) {
  setObjectName(QStringLiteral("MultiImportForm"));
  setWindowTitle(QStringLiteral("Megnevezés idegen nyelven"));
  auto* fo = new QVBoxLayout(this);
  FejFeliratKeszites(this, fo, windowTitle());
  auto* cim = new QLabel(QStringLiteral("Adja meg, hogy a táblázatban melyik oszlopok felelnek meg az alábbi mezőknek:"),
                         this);
  cim->setWordWrap(true);
  fo->addWidget(cim);
  auto* racs = new QGridLayout;
  const QStringList betuk = TImportVarazsloKeret::OszlopAdatok();
  for (int i = 0; i < 9; ++i) {
    Felirat[i] = new QLabel(QStringLiteral("Nyelv"), this);
    Felirat[i]->setObjectName(QStringLiteral("Felirat") + QString::number(i + 1));
    OszlopCombo[i] = new QComboBox(this);
    OszlopCombo[i]->setObjectName(QStringLiteral("Oszlop") + QString::number(i + 1));
    OszlopCombo[i]->addItems(betuk);
    OszlopCombo[i]->setCurrentIndex(-1);
    OszlopCombo[i]->setMaxVisibleItems(15);
    racs->addWidget(Felirat[i], i, 0, Qt::AlignRight);
    racs->addWidget(OszlopCombo[i], i, 1);
  }
  racs->setColumnStretch(2, 1);
  fo->addLayout(racs);
  auto* megjegyzes = new QLabel(QStringLiteral("(Az importálni nem kívánt nyelvhez tartozó mezőt hagyja üresen!) "), this);
  megjegyzes->setWordWrap(true);
  fo->addWidget(megjegyzes);
  QPushButton* ok = nullptr;
  QPushButton* megse = nullptr;
  MentesMegseSugoSor(this, fo, ok, megse, QStringLiteral("multiimport.htm"), [this] { RendbenActExecute(); });
  ok->setText(QStringLiteral("&Rendben"));
}

void TMultiImportForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A later show event would otherwise reload the letters over choices the user has already made.
  if (m_megnyitva)
    return;
  m_megnyitva = true;
  AblakSzinezes(this);
  FormPozicioVisszaallitas(this);
  EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
  Lekerdezes q(MainConnection);
  int k = 0;
  // Rows left over when there are fewer languages keep id 0 and their "Nyelv" label.
  for (q.Open(QStringLiteral("select ID, MEGNEVEZES from NYELVEK where ID<>1 and ID<=10 order by SORREND, MEGNEVEZES"));
       !q.Eof() && k < 9; q.Next(), ++k) {
    m_nyelvek[k] = q.AsInteger(QStringLiteral("ID"));
    Felirat[k]->setText(q.AsString(QStringLiteral("MEGNEVEZES")) + QLatin1Char(':'));
    // A letter that is not in the list gives -1, which leaves the combo blank.
    OszlopCombo[k]->setCurrentIndex(OszlopCombo[k]->findText(IdegenOszlopok.value(m_nyelvek[k])));
  }
  OszlopCombo[0]->setFocus();
}

void TMultiImportForm::RendbenActExecute() {
  // Rows without a language are skipped, so entry 0 is never written. Cancel does not come here
  // and leaves the caller's letters as they were.
  for (int k = 0; k < 9; ++k)
    if (m_nyelvek[k] > 0)
      IdegenOszlopok[m_nyelvek[k]] = OszlopCombo[k]->currentText();
  accept();
}

// Both accept and reject end in done, so the window position is remembered either way.
void TMultiImportForm::done(int r) {
  FormPozicioMegjegyzes(this);
  QDialog::done(r);
}
