#pragma once
// The numbers behind the charts: for a source kind, a year, a breakdown and
// a measure under the chart filter's conditions, one statement per charted
// year, each position of a fixed breakdown present (0 where nothing was
// issued), with the heading, the axis titles and the filter's description.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class TGrafikonSzuresForm;

// The items of the breakdown combo, in their order.
enum class TGrafikonBontas { HetNapjai, HonapNapjai, Havi, Negyedeves, Eves };
QStringList GrafikonBontasok();
// The items of the measure combo of the kind: net, gross, count, quantity.
QStringList GrafikonMertekek(const QString& forras);
enum class TGrafikonMertek { Netto, Brutto, Darab, Mennyiseg };

// The years with documents, ascending (the issue date's; parked invoices
// left out); this year alone when there are none.
QList<int> GrafikonEvek(const QString& forras);

struct TGrafikonPont {
  int X = 0;
  double Ertek = 0;
  QString Felirat;  // the x label: "hétfő", "5. ", "márc.", "2. negyedév", "2023. "
};

// One series slot: 0 three years back ... 3 the chosen year.
struct TGrafikonSorozat {
  bool Aktiv = false;
  int Ev = 0;
  QString Cim;  // "2023. év"
  QList<TGrafikonPont> Pontok;
};

struct TGrafikonKeres {
  QString Forras;
  int Ev = 0;
  TGrafikonBontas Bontas = TGrafikonBontas::Havi;
  TGrafikonMertek Mertek = TGrafikonMertek::Netto;
  int ElozoEvek = 0;  // 0 to 3 earlier years beside the chosen one
};

struct TGrafikonAdatok {
  std::array<TGrafikonSorozat, 4> Sorozatok;
  QString GrafikonCim;
  // The title lines under the heading: the note of mixed units and, when
  // filtered, one line a condition.
  QStringList CimSorok;
  QStringList SzuresLeiras;  // of the chosen year, closed with "."
  bool Szurt = false;
  QString ErtekEgyseg;  // a currency, "db" or empty
  int ErtekTizedes = 0;
  QString BalTengelyCim;
  QString AlsoTengelyCim;
  // The quantities summed lines of several units.
  bool VegyesMee = false;
};

// Runs the statements of the active slots on the company connection (the
// scratch table "tempgrafikon" is the connection's own).
TGrafikonAdatok GrafikonAdatokLekerdezes(const TGrafikonKeres& keres, TGrafikonSzuresForm& szuro);

// The chosen year's heading without the earlier years: the part up to the
// first "(" and the year, as comparison off leaves it.
QString GrafikonCimEvvel(const QString& cim, int ev);
// The value as the marks show it: grouped thousands, the decimals.
QString GrafikonErtekSzoveg(double ertek, int tizedes);
// A percentage mark: at most two decimals, none shown as zeros ("12,5 %").
QString GrafikonSzazalekSzoveg(double szazalek);
