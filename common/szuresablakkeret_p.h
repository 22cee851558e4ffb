#pragma once
// Private state of TSzuresAblakKeret.
#include <QHash>
#include <QShortcut>
#include <deque>
#include <functional>

#include "common/szuresablakkeret.h"

class TSzuresAblakKeretPrivat {
 public:
  QString sugoLap;
  // Owned rows, reset by SzuresTorlese; deques keep the pointers stable.
  std::deque<TSzovegMezo> szovegek;
  std::deque<TTartomanyMezo> tartomanyok;
  std::deque<TCheckLista> listak;
  QList<QPair<QComboBox*, int>> valasztok;
  QList<QDateEdit*> datumok;
  QHash<int, std::function<void()>> keresesek;
  QShortcut* f3 = nullptr;
};
