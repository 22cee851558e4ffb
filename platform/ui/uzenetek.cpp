#include "platform/ui/uzenetek.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>

#include "platform/ui/felulet.h"

namespace {

// The message boxes show the arrow; a cursor set before comes back after.
void withArrowCursor(const std::function<void()>& show) {
  const bool overridden = QApplication::overrideCursor() != nullptr;
  if (overridden)
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  show();
  if (overridden)
    QApplication::restoreOverrideCursor();
}

}  // namespace

void FigyelmeztetoUzenet(const QString& uzenet, const QString& cim) {
  withArrowCursor([&] { Felulet().uzenet(UzenetFajta::Figyelmeztetes, uzenet, cim); });
}

void TajekoztatoUzenet(const QString& uzenet, const QString& cim) {
  withArrowCursor([&] { Felulet().uzenet(UzenetFajta::Tajekoztatas, uzenet, cim); });
}

void HibaUzenet(const QString& uzenet, const QString& cim) {
  withArrowCursor([&] { Felulet().uzenet(UzenetFajta::Hiba, uzenet, cim); });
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

int ModalMutat(QDialog* ablak) { return Felulet().modal(ablak); }

HomokoraKurzor::HomokoraKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
HomokoraKurzor::~HomokoraKurzor() { QApplication::restoreOverrideCursor(); }

void StatuszKiiras(QLabel* cimke, const QString& szoveg) {
  if (cimke) {
    cimke->setText(szoveg);
    cimke->repaint();
  }
  QCoreApplication::processEvents();
}
