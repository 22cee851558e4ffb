#include "app/alkalmazas.h"

#include "platform/db/adatbazis.h"
#include "platform/ui/uzenetek.h"

TAlkalmazas::TAlkalmazas(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("lomvara"));
  setOrganizationName(QStringLiteral("TERVANIX"));
}

bool TAlkalmazas::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const AdatbazisHiba& e) {
    HibaUzenet(e.uzenet());
  } catch (const std::exception& e) {
    HibaUzenet(QString::fromUtf8(e.what()));
  }
  return false;
}
