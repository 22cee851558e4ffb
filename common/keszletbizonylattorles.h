#pragma once
// Deleting a saved stock-moving document from its register: the
// reservation question, the negative-stock refusal where the company
// forbids it (asked first, then checked again in the delete's unit under
// the stock locks), the header and its rows in one unit, and the
// minimum-stock warning afterwards.
#include <QString>
#include <QStringList>

// The document of the kind letter and id: its header row in fejTabla (by
// ID, locked first) and its rows of the kind in each of sorTablak (by
// FEJTIPUS and FEJID). True when deleted; a refusal or failure (then
// hibaUzenet) shows its message. *megkiserelve tells whether the delete
// itself was tried.
// With a listed build counter (0 or more) the header must still stand as
// the register listed it, checked under its lock: otherwise nothing is
// deleted and the warning Torolt or Valtozott shows.
struct TListazottFej {
  int Buildno = -1;
  QString Valtozott, Torolt;
};
bool KeszletBizonylatTorles(const QString& fejTipus, int id, const QString& fejTabla, const QStringList& sorTablak,
                            const QString& hibaUzenet, bool* megkiserelve = nullptr,
                            const TListazottFej& listazott = {});
