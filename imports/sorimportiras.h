#pragma once
// The line imports' write into the document's working tables: inside the
// caller's transaction, so the lines and their product-fee rows go in all
// together or not at all.
#include <QString>

#include "common/sorimport.h"

class Lekerdezes;

// Appends the rows of the import's working table (its columns but ID, in id
// order) to the caller's line table, then the product-fee rows of every new
// line from its product's pairings unless the partner refuses fees; the fee
// quantity at the company's weight decimals. Throws on a table name that is
// not a working table's.
void SorokBeirasa(Lekerdezes& q, const QString& munkaTabla, const TSorImportHivas& h);
// The connection's name of the caller's working table; throws on a name
// that is not a working table's.
QString HivoMunkaTabla(const QString& nev);
// Whether the partner refuses product fees (id 0: no partner).
bool TermekdijTiltott(int ugyfelId);

class QComboBox;
// The warehouses the user may use (id as item data), preset to the id when
// above 0, else the workstation's default warehouse of the company, else the
// one marked default, else the first.
void ImportRaktarLista(QComboBox* combo, int raktarId);
