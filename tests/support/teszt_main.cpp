// Test programs: offscreen application, a private registry folder, and the
// scripted user interface in place of real dialogs.
#include <QApplication>
#include <QTemporaryDir>

#include "app/verzioinfo.h"
#include "tests/support/teszt.h"

LOMVARA_VERZIOBLOKK

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("LOMVARA_CONFIG_DIR", config.path().toUtf8());
  QApplication app(argc, argv);
  FeluletKezeloBeallitas(&Ui());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
