// Test programs: offscreen application, a private registry folder, and the
// scripted user interface in place of real dialogs.
#include "app/verzioinfo.h"
#include "tests/support/tesztprogram.h"

LOMVARA_VERZIOBLOKK

int main(int argc, char** argv) {
  const TTesztKornyezet kornyezet;
  return TesztekFuttatasa(argc, argv);
}
