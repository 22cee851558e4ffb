// The company fixture of the common helpers' tests, built into this program
// too: its second workstation holds a unit while the editor saves.
#include "tests/common/cegteszt.cpp"
