#pragma once
// What the loading of the issuing windows' working copies shares.
class Lekerdezes;
class QString;
struct TCimbontasSor;

// The warehouse of lines taken from a source without one: the first of the
// user's permitted warehouses (0 when none is permitted), or the default.
int ForrasTetelRaktar();
// The partner's billing address and tax numbers from its row u (SZLAORSZAG,
// SZLAIRSZ, SZLAVAROS, SZLACIM, ADOSZAM, EUADOSZAM) into the working
// address row (made when missing), egyebLent under them.
void UgyfelCimbontasIras(const TCimbontasSor& sor, const Lekerdezes& u, const QString& egyebLent);
