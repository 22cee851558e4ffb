#pragma once
// Writing a company setting inside the caller's unit of work.
#include <QString>

class Lekerdezes;

// Insert or update of the BEALLITASOK row through the query; a failure
// throws (the caller's unit rolls back).
void BeallitasIr(Lekerdezes& q, const QString& kulcs, const QString& ertek);
