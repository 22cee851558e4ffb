#pragma once
// What the register's action files share: the selected row's values and
// the wiring steps of each file.
#include <QDate>
#include <QString>

class TSzamlanyilvForm;

// The values of the register's current row; id 0 when the list is empty.
struct TSzamlaSor {
  int id = 0;
  QString szam;
  QString tipus;  // TIPUSINFO
  QString deviza;
  QString tizedesek;
  QString tulajdonos;  // FELHASZNALONEV
  int peldanyszam = 0;
  QString eszamla;  // ESZAMLAFILE
  QString kikuldve;
  int navstatus = 0;  // NULL read as 0
  int ugyfelid = 0;
  QDate kelt, teljesites, esedekesseg;
  double kintlevoseg = 0;
  QString szallitokeszult;
};
TSzamlaSor AktualisSzamlaSor(const TSzamlanyilvForm& nyilv);

// Issues from the source in the mode through the window of the kind; the
// saved invoice becomes the current row of the rebuilt list. True when saved.
bool SzamlaUjtetel(TSzamlanyilvForm& nyilv, int forrasId, int mod, const QString& tipus);
void FelretettSzamlaFolytatasa(TSzamlanyilvForm& nyilv);

void SzamlanyilvDokumentumMuveletek(TSzamlanyilvForm& nyilv);
void SzamlanyilvOldalMuveletek(TSzamlanyilvForm& nyilv);
void SzamlanyilvKotegeltMuveletek(TSzamlanyilvForm& nyilv);
