/*
 * Blocks the caller until a child process stops, running a local event loop while there is an
 * application object and a plain wait when there is none.
 */
#include "platform/ui/folyamatvaras.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

bool FolyamatVaras(QProcess& folyamat, int idokorlatMs) {
  if (folyamat.state() != QProcess::NotRunning) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
      folyamat.waitForFinished(idokorlatMs);
    } else {
      QEventLoop varakozas;
      QObject::connect(&folyamat, &QProcess::finished, &varakozas, &QEventLoop::quit);
      QObject::connect(&folyamat, &QProcess::errorOccurred, &varakozas, &QEventLoop::quit);
      QObject::connect(app, &QCoreApplication::aboutToQuit, &varakozas, &QEventLoop::quit);
      QTimer::singleShot(idokorlatMs, &varakozas, &QEventLoop::quit);
      varakozas.exec();
    }
  }
  // The loop also ends on an error, on quitting and on the time-out, so the process state decides
  // the result.
  if (folyamat.state() != QProcess::NotRunning) {
    folyamat.kill();
    folyamat.waitForFinished(5000);
    return false;
  }
  return true;
}
