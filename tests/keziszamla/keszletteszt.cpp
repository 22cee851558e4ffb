// The stock company fixture, built into this program too.
#include "tests/keszlet/keszletteszt.cpp"
