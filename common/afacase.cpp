#include "common/afacase.h"

#include <QHash>

int AfaCaseReasonIDKodbol(const QString& kod) {
  static const QHash<QString, int> esetek{{QStringLiteral("AM"), 1},
                                          {QStringLiteral("AAM"), 1},
                                          {QStringLiteral("TM"), 2},
                                          {QStringLiteral("TAM"), 2},
                                          {QStringLiteral("MA"), 2},
                                          {QStringLiteral("MAA"), 2},
                                          {QStringLiteral("EUA"), 3},
                                          {QStringLiteral("KBAET"), 3},
                                          {QStringLiteral("KBAUK"), 4},
                                          {QStringLiteral("EAM"), 5},
                                          {QStringLiteral("NAM"), 6},
                                          {QStringLiteral("ÁKK"), 7},
                                          {QStringLiteral("AKK"), 7},
                                          {QStringLiteral("ÁTK"), 7},
                                          {QStringLiteral("ATK"), 7},
                                          {QStringLiteral("TK"), 8},
                                          {QStringLiteral("THK"), 8},
                                          {QStringLiteral("EUFAD37"), 9},
                                          {QStringLiteral("EUFADE"), 10},
                                          {QStringLiteral("EUE"), 11},
                                          {QStringLiteral("HO"), 12},
                                          {QStringLiteral("FAD"), 13},
                                          {QStringLiteral("TRAVEL_AGENCY"), 14},
                                          {QStringLiteral("SECOND_HAND"), 15},
                                          {QStringLiteral("ARTWORK"), 16},
                                          {QStringLiteral("ANTIQUES"), 17},
                                          {QStringLiteral("NFA"), 18},
                                          {QStringLiteral("0%"), 19}};
  return esetek.value(kod.trimmed().toUpper(), 0);
}
