/*
 * Prepares dialogs on their first show and stores their size or position when they finish. A
 * derived constructor picks the kind; showEvent sets up by it and then hands over to
 * ElsoMegjelenes, and done saves by the same kind. The free functions wire grids and buttons to
 * commands.
 */
#include "common/parbeszedkeret.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

#include "common/ablakelemek.h"
#include "common/ablakhelyzet.h"
#include "common/megjelenites.h"
#include "platform/ui/enternavigacio.h"
#include "platform/ui/gepelesatvetel.h"
#include "session/foablakadatok.h"

TParbeszedKeret::TParbeszedKeret(QWidget* parent) : QDialog(parent) {}

void TParbeszedKeret::ListaAblak(int minimalisSzelesseg) {
  m_fajta = Fajta::Lista;
  m_minimalisSzelesseg = minimalisSzelesseg;
}

void TParbeszedKeret::BeviteliAblak(QPushButton* alapGomb) {
  m_fajta = Fajta::Bevitel;
  m_alapGomb = alapGomb;
}

void TParbeszedKeret::Elhelyezes(const QWidget* felett, bool visszaallitas) {
  adjustSize();
  FormKozepre(this, felett);
  if (visszaallitas)
    FormPozicioVisszaallitas(this);
}

void TParbeszedKeret::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog hidden and shown again gets another show event; the set-up must not run twice.
  if (m_megjelent)
    return;
  m_megjelent = true;
  if (m_fajta == Fajta::Lista) {
    MinimalisMeretBeallitas(this, m_minimalisSzelesseg);
    AblakMeretBetoltes(this);
  }
  AblakSzinezes(this);
  GombokFormazasa(this);
  if (m_fajta == Fajta::Bevitel) {
    EnterNavigacioBeallitas(this, Foablak().EnterNavigacio);
    if (m_alapGomb)
      m_alapGomb->setDefault(!Foablak().EnterNavigacio);
  }
  ElsoMegjelenes();
}

void TParbeszedKeret::done(int r) {
  // accept() and reject() both end here, so a cancelled dialog is remembered too, before
  // QDialog::done hides it.
  if (m_fajta == Fajta::Lista)
    AblakMeretMentes(this);
  else
    FormPozicioMegjegyzes(this);
  QDialog::done(r);
}

bool TallozasEsemeny(const QEvent* e) {
  if (e->type() == QEvent::MouseButtonDblClick)
    return true;
  if (e->type() != QEvent::KeyPress)
    return false;
  return GepeltKarakter(static_cast<const QKeyEvent*>(e));
}

void RacsEnterParancs(QTableView* grid, const std::function<void()>& parancs) {
  QObject::connect(grid, &QTableView::doubleClicked, grid, [parancs] { parancs(); });
  auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), grid, [parancs] { parancs(); });
  // Fires only while the grid itself has the focus; the default window context would take Enter
  // from the dialog's other fields too.
  enter->setContext(Qt::WidgetShortcut);
}

QPushButton* ParancsGomb(QDialog* ablak, QHBoxLayout* sor, const char* nev, const QString& felirat, const char* kep,
                         const QKeySequence& billentyu, const std::function<void()>& munka) {
  QPushButton* b = KepesGomb(ablak, QString::fromLatin1(nev), felirat, QString::fromLatin1(kep));
  b->setToolTip(billentyu.toString(QKeySequence::NativeText));
  // Push buttons in a QDialog are auto-default unless told otherwise, and would then take Enter
  // when focused.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, ablak, [munka] { munka(); });
  if (!billentyu.isEmpty())
    new QShortcut(billentyu, ablak, [munka] { munka(); });
  sor->addWidget(b);
  return b;
}
