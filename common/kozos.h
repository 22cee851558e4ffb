#pragma once
// General helpers of every window: small text, file and machine helpers.
#include <QString>

// This computer's name; empty when it cannot be read.
QString SzamitogepNev();
// The digits after the last "." of a dotted version as a number; 0 when that
// part is empty or not a number.
int BuildSzamVerziobol(const QString& verzio);
