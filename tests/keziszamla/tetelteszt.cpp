// The line-rules fixture, built into this program too.
#include "tests/tetelek/tetelteszt.cpp"
