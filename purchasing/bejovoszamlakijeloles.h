#pragma once
// One incoming invoice of several documents of a purchasing register: the
// register's selection mode with its hint and its refusal of fewer than two.
#include <QList>
#include <QString>
#include <functional>

class QAction;
class TNyilvantartasKeret;

// With the right "BEJOVOSZAMLA_UJ": "Dupla kattintással jelölje ki a kívánt "
// + tobbes + ", majd ..." and the selection mode; its selection goes to the
// work, or "Jelöljön ki legalább 2 " + egyes + "!" when fewer were chosen.
// The commands given are disabled meanwhile.
void BejovoszamlaKijelolesKezdete(TNyilvantartasKeret& nyilvantartas, const QString& tobbes, const QString& egyes,
                                  const std::function<void(const QList<int>&)>& munka,
                                  const QList<QAction*>& tiltottak);
