// The stock tests' company fixture, built into this program as well.
#include "tests/keszlet/keszletteszt.cpp"
