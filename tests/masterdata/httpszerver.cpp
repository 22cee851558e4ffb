// The loopback HTTP peer of the download tests, built into this program too.
#include "tests/szolgaltatasok/httpszerver.cpp"
