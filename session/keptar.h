#pragma once
// The picture store from which every window takes its pictures by name.
#include <QIcon>
#include <QPixmap>
#include <QString>

class TKepTarForm {
 public:
  TKepTarForm();
  ~TKepTarForm();
  // The named picture of the program's icon set; null for an unknown name.
  static QIcon Ikon(const QString& nev);
  static QPixmap Kep(const QString& nev);
  static QStringList KepNevek();
  // Makes the bundled set the icon theme, which the style's own icons use too.
  static void IkonkeszletBeallitas();
};

extern TKepTarForm* KepTarForm;
