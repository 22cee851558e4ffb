#pragma once
// The number pads of the issuing windows: the pop-up menu of the pads of a
// document type, and the pad bound to a supplier profile, payment method or
// currency.
#include <QString>
#include <functional>

class Lekerdezes;
class QMenu;

// Refills the menu: a bold title item that does nothing ("S" invoice pads,
// "Z" delivery-note pads), then one item per pad of the type in prefix order,
// the pad's id as its data; a click calls the handler with that id. The
// query is left open on the pads, on the default pad (the first when none is
// the default): the caller's current pad.
void BizonylattombMenuFeltoltes(QMenu& menu, Lekerdezes& q, const QString& tipus,
                                const std::function<void(int bizonylattombId)>& kattintas);

// The id of the pad bound to the record: binding kind "P" supplier profile,
// "F" payment method, "D" currency; type "S", "Z" or empty for any. The
// smallest prefix wins; 0 when none.
int BizonylattombFelajanlas(const QString& tipus, const QString& kotesFajta, int azonosito);
