/*
 * Turns an element tree into XML text by recursion, shuffling each element's children first when a
 * generator is given. One generator serves the whole tree, so a seed repeats its order.
 */
#include "tests/support/rekordsorrend.h"

#include <QHash>
#include <QRandomGenerator>
#include <algorithm>

namespace {

QString xml(TRekordElem e, QRandomGenerator* kevero) {
  if (kevero) {
    std::vector<QString> nevek;
    for (const TRekordElem& g : e.gyerekek)
      nevek.push_back(g.nev);
    std::shuffle(nevek.begin(), nevek.end(), *kevero);
    // The children of each name go to the places of that name in their order.
    QHash<QString, std::vector<TRekordElem*>> nevSzerint;
    for (TRekordElem& g : e.gyerekek)
      nevSzerint[g.nev].push_back(&g);
    std::vector<TRekordElem> kevert;
    QHash<QString, size_t> kovetkezo;
    // Children A1, B1, A2 with the names shuffled to A, A, B come out as A1, A2, B1. The pointers
    // lead into e.gyerekek, which therefore stays untouched until this loop ends.
    for (const QString& n : nevek)
      kevert.push_back(*nevSzerint[n][kovetkezo[n]++]);
    e.gyerekek = std::move(kevert);
  }
  QString s = QLatin1Char('<') + e.nev + QLatin1Char('>') + e.szoveg.toHtmlEscaped();
  for (const TRekordElem& g : e.gyerekek)
    s += xml(g, kevero);
  return s + QStringLiteral("</") + e.nev + QLatin1Char('>');
}

}  // namespace

QString RekordXml(const TRekordElem& elem, unsigned kevert) {
  if (kevert == 0)
    return xml(elem, nullptr);
  QRandomGenerator kevero(kevert);
  return xml(elem, &kevero);
}
