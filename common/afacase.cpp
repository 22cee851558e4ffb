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

const std::vector<TAfaCaseValasztas>& AfaCaseValasztek() {
  static const std::vector<TAfaCaseValasztas> valasztek{
      {0, QStringLiteral("<Nincs megadva>")},
      {1, QStringLiteral("Alanyi adómentes")},
      {7, QStringLiteral("ÁFA tárgyi hatályán kívül")},
      {19, QStringLiteral("ÁFA tv. 3/B melléklete szerint (pl. napilap értékesítése)")},
      {13, QStringLiteral("Belföldi fordított adózás (FAD)")},
      {6, QStringLiteral("Egyéb nemzetközi ügyletek miatti adómentesség")},
      {11, QStringLiteral("EU-ban teljesített nem fordított adózású ügylet")},
      {3, QStringLiteral("EU-s termékértékesítés")},
      {4, QStringLiteral("EU-s új közlekedési eszköz értékesítés")},
      {9, QStringLiteral("EU fordított adózás ÁFA tv. 37.§ alapján")},
      {10, QStringLiteral("EU fordított adózás nem az ÁFA tv. 37.§ alapján")},
      {12, QStringLiteral("Harmadik országban teljesített ügylet")},
      {17, QStringLiteral("Különbözet szerinti szabályozás - gyűjteménydarabok és régiségek")},
      {15, QStringLiteral("Különbözet szerinti szabályozás - használt cikkek")},
      {16, QStringLiteral("Különbözet szerinti szabályozás - műalkotások")},
      {14, QStringLiteral("Különbözet szerinti szabályozás - utazási irodák")},
      {18, QStringLiteral("Nincs felszámított ÁFA az ÁFA tv. 17.§ alapján")},
      {2, QStringLiteral("Tárgyi adómentes")},
      {5, QStringLiteral("Termékexport harmadik országba")}};
  return valasztek;
}
