#pragma once
// The total row of an item list's spreadsheet export over the list's totals.
#include <QStringList>
#include <QVariant>
#include <functional>

#include "common/tetelosszesites.h"

struct TExportOszlop;

// "=SUM(" under MENNYISEG and the unit under MEE when the rows share one
// unit; under NETTO, AFA, BRUTTO and the average rate under ARFOLYAM when
// they share one currency; under the fields named always; the other cells
// empty.
std::function<QVariant(const TExportOszlop&, const QString&)> TetelOsszesitoExport(const TTetelOsszesenek& o,
                                                                                  const QStringList& mindigMezok);
