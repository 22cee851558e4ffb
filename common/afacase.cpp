/*
 * Translates between the id, caption, code and invoice element of a VAT case, all held in one
 * constant table. GetAfaCaseReason goes from id to text, while GetAfaCaseReasonID goes back, by
 * code if there is one and otherwise by rebuilding each caption and comparing. AfaCaseValasztek
 * builds its captions with the same function, so a chosen caption can be turned back into its id.
 */
#include "common/afacase.h"

#include <QStringList>
#include <utility>

namespace {

struct AfaCase {
  int id;
  const char* felirat;
  const char* elem;
  std::initializer_list<const char*> kodok;
};

// The rows stand in id order from 1 without a gap, because eset() takes the row at id - 1; its
// upper bound must follow the table's length. Codes are written in upper case, as the searched
// code is upper-cased before the comparison.
const AfaCase kEsetek[] = {
    {1, "Alanyi adómentes (AAM)", "vatExemption", {"AM", "AAM"}},
    {2, "Tárgyi adómentes (TAM)", "vatExemption", {"TM", "TAM", "MA", "MAA"}},
    {3, "EU-s termékértékesítés (KBAET)", "vatExemption", {"EUA", "KBAET"}},
    {4, "EU-s új közlekedési eszköz értékesítés (KBAUK)", "vatExemption", {"KBAUK"}},
    {5, "Termékexport harmadik országba (EAM)", "vatExemption", {"EAM"}},
    {6, "Egyéb nemzetközi ügyletek miatti adómentesség (NAM)", "vatExemption", {"NAM"}},
    {7, "ÁFA tárgyi hatályán kívül (ATK)", "vatOutOfScope", {"ÁKK", "AKK", "ÁTK", "ATK"}},
    {8, "Területi hatályon kívül (THK)", "vatOutOfScope", {"TK", "THK"}},
    {9, "EU fordított adózás ÁFA tv. 37.§ alapján (EUFAD37)", "vatOutOfScope", {"EUFAD37"}},
    {10, "EU fordított adózás nem az ÁFA tv. 37.§ alapján (EUFADE)", "vatOutOfScope", {"EUFADE"}},
    {11, "EU-ban teljesített nem fordított adózású ügylet (EUE)", "vatOutOfScope", {"EUE"}},
    {12, "Harmadik országban teljesített ügylet (HO)", "vatOutOfScope", {"HO"}},
    {13, "Belföldi fordított adózás (FAD)", "vatDomesticReverseCharge", {"FAD"}},
    {14, "Különbözet szerinti szabályozás - utazási irodák (TRAVEL_AGENCY)", "marginSchemeIndicator", {"TRAVEL_AGENCY"}},
    {15, "Különbözet szerinti szabályozás - használt cikkek (SECOND_HAND)", "marginSchemeIndicator", {"SECOND_HAND"}},
    {16, "Különbözet szerinti szabályozás - műalkotások (ARTWORK)", "marginSchemeIndicator", {"ARTWORK"}},
    {17, "Különbözet szerinti szabályozás - gyűjteménydarabok és régiségek (ANTIQUES)", "marginSchemeIndicator",
     {"ANTIQUES"}},
    {18, "Nincs felszámított ÁFA az ÁFA tv. 17.§ alapján (NFA)", "noVatCharge", {"NFA"}},
    {19, "ÁFA tv. 3/B melléklete szerint (pl. napilap értékesítése)", "", {"0%"}},
};

const AfaCase* eset(int id) { return id >= 1 && id <= 19 ? &kEsetek[id - 1] : nullptr; }

// The reverse charge and the 3/B annex case are offered and read back by
// their full caption.
bool teljesFelirattal(int id) { return id == 13 || id == 19; }

}  // namespace

QString GetAfaCaseReason(int id, bool xmlForma, bool csakKod, bool kodNelkul) {
  const AfaCase* e = eset(id);
  // The XML form is decided first and the code form second, so the later flags have no effect when
  // an earlier one is set.
  if (xmlForma)
    return e ? QString::fromUtf8(e->elem) : QStringLiteral("noVatCharge");
  if (!e)
    return QString();
  const QString felirat = QString::fromUtf8(e->felirat);
  // The last "(" is used, so for "Alanyi adómentes (AAM)" the code is "AAM" and the caption
  // without code is "Alanyi adómentes".
  const qsizetype nyito = felirat.lastIndexOf(QLatin1Char('('));
  if (csakKod) {
    const qsizetype zaro = felirat.lastIndexOf(QLatin1Char(')'));
    if (nyito < 0 || zaro < nyito)
      return QString();
    const QString kod = felirat.mid(nyito + 1, zaro - nyito - 1);
    // Read back as a code, "HO" gives case 12, not 8.
    return kod == QLatin1String("THK") ? QStringLiteral("HO") : kod;
  }
  if (kodNelkul)
    return (nyito < 0 ? felirat : felirat.left(nyito)).trimmed();
  return felirat;
}

int AfaCaseReasonIDKodbol(const QString& kod) {
  const QString keresett = kod.trimmed().toUpper();
  if (keresett.isEmpty())
    return 0;
  // The flat list is built on the first call and kept for later ones.
  static const std::vector<std::pair<QString, int>> kodok = [] {
    std::vector<std::pair<QString, int>> v;
    for (const AfaCase& e : kEsetek)
      for (const char* k : e.kodok)
        v.emplace_back(QString::fromUtf8(k), e.id);
    return v;
  }();
  for (const auto& [kod, id] : kodok)
    if (keresett == kod)
      return id;
  return 0;
}

int GetAfaCaseReasonID(const QString& felirat, const QString& kod) {
  // A non-blank code decides alone: an unknown one gives 0 even if the caption would match.
  if (!kod.trimmed().isEmpty())
    return AfaCaseReasonIDKodbol(kod);
  const QString nagy = felirat.toUpper();
  // These two markers belong to cases 13 and 19, the ones teljesFelirattal() names, and the two
  // places must agree. With neither marker the captions are compared without code, so "Alanyi
  // adómentes" gives 1 but "Alanyi adómentes (AAM)" gives 0.
  const bool teljes = nagy.contains(QStringLiteral("(FAD)")) || nagy.contains(QStringLiteral("(PL. NAPILAP ÉRTÉKESÍTÉSE)"));
  for (const AfaCase& e : kEsetek)
    if (felirat == GetAfaCaseReason(e.id, false, false, !teljes))
      return e.id;
  return 0;
}

const std::vector<TAfaCaseValasztas>& AfaCaseValasztek() {
  static const std::vector<TAfaCaseValasztas> valasztek = [] {
    std::vector<TAfaCaseValasztas> v{{0, QStringLiteral("<Nincs megadva>")}};
    // The ids are listed by hand in display order, so a new table row appears in the box only when
    // it is added here.
    for (const int id : {1, 7, 19, 13, 6, 11, 3, 4, 9, 10, 12, 17, 15, 16, 14, 18, 2, 5})
      v.push_back({id, GetAfaCaseReason(id, false, false, !teljesFelirattal(id))});
    return v;
  }();
  return valasztek;
}
