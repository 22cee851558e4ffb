// The company fixture of the common helpers' tests, built into this program
// too.
#include "tests/common/cegteszt.cpp"
