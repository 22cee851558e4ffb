#pragma once
// The picture store from which every window takes its pictures by name.
#include <QHash>
#include <QPixmap>
#include <QString>

class TKepTarForm {
 public:
  TKepTarForm();
  ~TKepTarForm();
  // The named picture; the store draws every name it is asked for once.
  static QPixmap Kep(const QString& nev);
};

extern TKepTarForm* KepTarForm;
