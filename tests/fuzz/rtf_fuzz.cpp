// The RTF converter: loading any text, writing the document back as RTF
// and reading that again.
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>

#include "platform/richtext/rtf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QGuiApplication(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QString rtf = QString::fromUtf8(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  QTextDocument dokumentum;
  RTFBetoltes(dokumentum, rtf);
  RTFbolSimaSzoveg(RTFMentes(dokumentum));
  return 0;
}
