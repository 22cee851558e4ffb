// The company fixture, built into this program too.
#include "tests/common/cegteszt.cpp"
