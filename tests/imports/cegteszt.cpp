// The company and money fixtures of the common helpers' tests, built into
// this program too.
#include "tests/common/cegteszt.cpp"
#include "tests/penz/penzteszt.cpp"
