// The company fixture's two-workstation helper, built into this program too.
#include "tests/common/cegteszt.cpp"
