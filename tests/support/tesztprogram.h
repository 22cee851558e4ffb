#pragma once
// The start every test program shares.
#include <QTemporaryDir>

// The test program's surroundings while it lives: the offscreen platform
// unless another is named, and a configuration folder of its own.
class TTesztKornyezet {
 public:
  TTesztKornyezet();

 private:
  QTemporaryDir m_konfig;
};

// The program's tests in an application of their own, with the scripted
// user interface in place of real dialogs; the exit code.
int TesztekFuttatasa(int& argc, char** argv);
