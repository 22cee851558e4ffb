/*
 * Holds the one shared set of main-window callbacks, created on first use.
 */
#include "session/foablakfrissitok.h"

TFoablakFrissitok& FoablakFrissitok() {
  static TFoablakFrissitok frissitok;
  return frissitok;
}
