// The simulated day's program: the test that plays the day, or, started by
// it with MunkaallomasKapcsolo, one of its workstations.
#include <cstring>

#include "app/alkalmazas.h"
#include "app/verzioinfo.h"
#include "tests/munkanap/munkanap.h"
#include "tests/support/tesztprogram.h"

LOMVARA_VERZIOBLOKK

int main(int argc, char** argv) {
  const TTesztKornyezet kornyezet;
  if (argc > 1 && std::strcmp(argv[1], MunkaallomasKapcsolo.toLatin1().constData()) == 0) {
    // The program's own application object: an error no window caught
    // reaches the user as the program shows it.
    TAlkalmazas app(argc, argv);
    return MunkaallomasFuttatas(argc, argv);
  }
  return TesztekFuttatasa(argc, argv);
}
