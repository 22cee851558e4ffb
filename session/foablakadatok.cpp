/*
 * Hands out one shared session state: the registered object, or a built-in one while the pointer
 * is null.
 */
#include "session/foablakadatok.h"

namespace {
TMainFormAdatok g_standalone;
TMainFormAdatok* g_current = nullptr;
}  // namespace

TMainFormAdatok& Foablak() { return g_current ? *g_current : g_standalone; }

void FoablakAdatokBeallitas(TMainFormAdatok* adatok) { g_current = adatok; }
