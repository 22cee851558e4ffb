// The EDI delivery fixture (company, sFTP peer), built into this program
// too.
#include "tests/edi/editesztkornyezet.cpp"
