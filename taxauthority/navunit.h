#pragma once
#include <QWidget>

#include "common/szurofeltetel.h"

class QTimer;

// The hidden window of the online invoice reporting, created after the main
// window. Its status timer's tag marks that a status poll is due.
class TNavUnit : public QWidget {
  Q_OBJECT
 public:
  explicit TNavUnit(QWidget* parent = nullptr);
  ~TNavUnit() override;

  QTimer* NavStatusTimer;
  int NavStatusTimerTag = 0;

  // Stops the status timer and marks a poll due when the company reports
  // online and this is neither a helpdesk machine nor a training company.
  void StatuszTimerBeallitas();
};

extern TNavUnit* NavUnit;

// The reporting run: reports the invoice (0 = every invoice due, in id
// order). Forced runs ignore a detected outage.
void SzamlaFeladas(int szamlaId, bool eroltetett);
// The status poll of the sent invoices (0 = all); automatic polls come from
// the register's refresh.
void NAVSTATUSLekerdezesFrissites(int szamlaId, bool automatikus, bool eroltetett);
// True while this workstation is inside a reporting run or a status poll;
// a refresh then defers its reporting step and keeps the poll-due mark.
bool NavFeladasFolyamatban();
// The caption of a reporting state; empty for any other code.
QString GetNAVStatusAllapot(int kod);
// The 17 entries of the state filter list. Without the preset flag the
// list and the box are refilled with nothing selected; with it exactly the
// entries with a code from 1 to 999 are selected.
void NAVSTATUSCheckboxFeltoltes(TSzuresCsopLista& lista, QListWidget* doboz, bool elore);
// Whether the next numbers of the invoice pads are still free at the
// authority; false when a conflict was found and reported.
bool OnlineKovSorszamEllenorzesMehet();
