/*
 * Sends messages, questions and modal windows to the interface that Felulet returns. A message is
 * first offered to the answer installed for errors being handled, then waits in its thread's queue
 * if a HalasztottUzenetek is alive there, and otherwise opens a box; questions skip both steps.
 * The queue and its counter belong to each thread, while the installed answer and the list of
 * modal windows are shared by the whole process.
 */
#include "platform/ui/uzenetek.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <exception>
#include <utility>
#include <vector>

#include "platform/ui/felulet.h"
#include "platform/ui/halasztottuzenetek.h"

namespace {

// The application's cursor belongs to the GUI thread: messages of other
// threads (several workstations in one process) leave it alone.
bool guiSzal() {
  const QCoreApplication* app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

// The message boxes show the arrow; a cursor set before comes back after.
void withArrowCursor(const std::function<void()>& show) {
  // Decided once, before the box runs, so that the restore below matches the cursor pushed here.
  const bool overridden = guiSzal() && QApplication::overrideCursor() != nullptr;
  if (overridden)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  show();
  if (overridden)
    QApplication::restoreOverrideCursor();
}

struct Halasztott {
  UzenetFajta fajta;
  QString uzenet;
  QString cim;
};
// Messages held back while a HalasztottUzenetek lives (nested ones share
// it), each thread its own.
thread_local int halasztasok = 0;
thread_local std::vector<Halasztott> halasztottak;

std::function<bool()>& hibaKozbeniValasz() {
  static std::function<bool()> valasz;
  return valasz;
}

// A message of the handler of an error the installed answer takes.
bool hibaValaszAtveszi() {
  // An exception is current only inside a catch handler, so messages shown elsewhere never reach
  // the answer. The order matters: an empty function must not be called.
  return guiSzal() && std::current_exception() && hibaKozbeniValasz() && hibaKozbeniValasz()();
}

void megjelenites(UzenetFajta fajta, const QString& uzenet, const QString& cim) {
  if (halasztasok > 0) {
    halasztottak.push_back({fajta, uzenet, cim});
    return;
  }
  withArrowCursor([&] { Felulet().uzenet(fajta, uzenet, cim); });
}

void uzenetMutatas(UzenetFajta fajta, const QString& uzenet, const QString& cim) {
  if (!hibaValaszAtveszi())
    megjelenites(fajta, uzenet, cim);
}

}  // namespace

void HibaKozbeniUzenetValasz(std::function<bool()> valasz) { hibaKozbeniValasz() = std::move(valasz); }

void FigyelmeztetoUzenet(const QString& uzenet, const QString& cim) {
  uzenetMutatas(UzenetFajta::Figyelmeztetes, uzenet, cim);
}

void TajekoztatoUzenet(const QString& uzenet, const QString& cim) {
  uzenetMutatas(UzenetFajta::Tajekoztatas, uzenet, cim);
}

void HibaUzenet(const QString& uzenet, const QString& cim) { uzenetMutatas(UzenetFajta::Hiba, uzenet, cim); }

HalasztottUzenetek::HalasztottUzenetek() { ++halasztasok; }

HalasztottUzenetek::~HalasztottUzenetek() {
  // While an exception unwinds the stack, no box is opened. The queue is dropped only when the
  // outermost object goes; an inner one leaves it to the outer. Clearing m_aktiv makes the Kiiras
  // call below return at once, so the counter falls only once.
  if (m_aktiv && std::uncaught_exceptions() > 0) {
    m_aktiv = false;
    if (--halasztasok == 0)
      halasztottak.clear();
  }
  Kiiras();
}

void HalasztottUzenetek::Kiiras() {
  if (!m_aktiv)
    return;
  m_aktiv = false;
  // With two nested objects the inner one takes the counter from 2 to 1 and shows nothing; the
  // outer one reaches 0 and shows the messages of both.
  if (--halasztasok > 0)
    return;
  // The queue is emptied before the first box opens, so messages held back anew while a box is up
  // do not disturb this loop.
  const std::vector<Halasztott> uzenetek = std::exchange(halasztottak, {});
  for (const Halasztott& u : uzenetek)
    megjelenites(u.fajta, u.uzenet, u.cim);
}

QMessageBox::StandardButton Kerdes(const QString& uzenet, const QString& cim, QMessageBox::StandardButtons gombok,
                                   QMessageBox::StandardButton alapGomb) {
  QMessageBox::StandardButton valasz = QMessageBox::NoButton;
  withArrowCursor([&] { valasz = Felulet().kerdes(uzenet, cim, gombok, alapGomb); });
  return valasz;
}

bool IgenNemKerdes(const QString& uzenet, const QString& cim, QMessageBox::StandardButton alapGomb) {
  return Kerdes(uzenet, cim, QMessageBox::Yes | QMessageBox::No, alapGomb) == QMessageBox::Yes;
}

namespace {

QList<QPointer<QDialog>>& mutatottAblakok() {
  static QList<QPointer<QDialog>> ablakok;
  return ablakok;
}

}  // namespace

int ModalMutat(QDialog* ablak) {
  mutatottAblakok().append(ablak);
  // Runs on an exception too. The dialog may be gone by then: its QPointer is null, and the
  // captured address is only compared.
  const auto vege = qScopeGuard([ablak] {
    mutatottAblakok().removeIf([ablak](const QPointer<QDialog>& a) { return !a || a == ablak; });
  });
  return Felulet().modal(ablak);
}

QList<QDialog*> ModalisAblakok() {
  QList<QDialog*> ablakok;
  for (const QPointer<QDialog>& a : mutatottAblakok())
    if (a)
      ablakok << a.data();
  return ablakok;
}

HomokoraKurzor::HomokoraKurzor() : m_guiSzal(guiSzal()) {
  if (m_guiSzal)
    QApplication::setOverrideCursor(Qt::WaitCursor);
}
HomokoraKurzor::~HomokoraKurzor() {
  if (m_guiSzal)
    QApplication::restoreOverrideCursor();
}

void StatuszKiiras(QLabel* cimke, const QString& szoveg) {
  if (cimke) {
    cimke->setText(szoveg);
    cimke->repaint();
  }
  // Runs waiting events, so other slots may run before this returns, even without a label.
  QCoreApplication::processEvents();
}
