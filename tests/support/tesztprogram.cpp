/*
 * Prepares the environment and runs the tests. TTesztKornyezet has to exist before
 * TesztekFuttatasa, because QApplication reads QT_QPA_PLATFORM while it is constructed.
 */
#include "tests/support/tesztprogram.h"

#include <QApplication>

#include "tests/support/teszt.h"

TTesztKornyezet::TTesztKornyezet() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("LOMVARA_CONFIG_DIR", m_konfig.path().toUtf8());
}

int TesztekFuttatasa(int& argc, char** argv) {
  QApplication app(argc, argv);
  FeluletKezeloBeallitas(&Ui());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
