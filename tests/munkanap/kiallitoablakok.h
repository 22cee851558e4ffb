#pragma once
// The issuing windows as the user at a workstation fills them, whichever
// command opened one: a new document from the main window, a document made
// from a listed one by a register's command, a storno or a correction. The
// window is taken as loaded; its own header fields are given (partner,
// payment method, dates, warehouses, the typed number of a pad invoice or
// an incoming invoice), lines are added through the line editor, then it is
// saved or given up.
#include <QString>
#include <functional>

class TMunkaallomas;

struct TKiallitasTerv {
  // Lines added: -1 from none to three at random, at least one on a new
  // empty document.
  int UjSorok = -1;
  // After a save: the stored document's kind letter and id.
  std::function<void(const QString& fejTipus, int id)> Mentve;
};

// Every issuing window opened for the rest of the operation is played so.
void KiallitoAblakok(TMunkaallomas& a, const TKiallitasTerv& terv = {});
