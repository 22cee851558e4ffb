#pragma once
// The checks an invoice passes before it is stored or parked, over the
// working tables of the invoice window. A refusal shows its reason, keeps
// every data and names the control the window focuses.
#include <QString>
#include <functional>

#include "documents/szamlakiallitallapot.h"
#include "taxauthority/navsemaertek.h"

class Lekerdezes;

// The controls a refused check points at.
enum class TSzamlaMezo {
  Nincs,
  KiallitoNev,
  KiallitoAdatok,
  UgyfelNev,
  UgyfelAdatok,
  Kelt,
  Teljesites,
  Esedekesseg,
  Arfolyam,
  Fizmod,
  SzamlazasiMod,
  FelsoMegjegyzes,
  Tetelek,
};

// Where the window puts the focus after a refusal: the control, and for the
// line grid the working line (ID of "#tempszamlatetel") to make current.
struct TSzamlaFokusz {
  TSzamlaMezo Mezo = TSzamlaMezo::Nincs;
  int TetelID = 0;
};

// Stage 0: the interactive checks and the reporting decision (NAVSTATUS 1 or
// empty, the lines' VAT exemption cases); stage 1, 2 or 3: the checks of
// save attempt n that depend on other users' data (the questions on
// discounts, serial numbers and reservations at attempt 1 only). Parking
// skips most checks and fills a missing customer with one blank. False when
// the invoice may not go on; fokusz names the control.
bool Ellenorzesok(TSzamlaKiallitAllapot& allapot, int szakasz, bool felretesz, TSzamlaFokusz& fokusz);

// The working header row with its payment method's columns (FMNEV, KP,
// AUTOKIEGY, FMESEDEKESSEG, QRCODE, FMPECSET) and the currency's total
// decimals (VEGTIZEDES).
void SzamlaFejMegnyitas(Lekerdezes& fej);
// The customer's (blokk "V") or issuer's ("K") tax number and EU tax number
// from the address row's block (of the invoice's working table unless
// named), or found in the data text; the block's country.
struct TSzamlaAdoszamok {
  QString Adoszam;
  QString EUAdoszam;
  QString Orszag;
  bool Blokk = false;
};
TSzamlaAdoszamok SzamlaAdoszamok(const QString& blokk, const QString& adatok, const QString& kapcsolat,
                                 const QString& cimTabla = SzamlaCimbontasMunkaTabla);

// The reporting decision of an invoice whose issuer has a Hungarian tax
// number: the lines' VAT keys (a key not allowed refuses, already told; a
// foreign buyer not concerned), then the tax numbers of a reported one: the
// buyer's group tax number (not for a cancellation), the first eight digits
// of the issuer's and the buyer's (alike: refused), the link to the tax
// authority (with HelpdeskTiltas not on a helpdesk machine), the date of
// issue today, the company's own tax number.
struct TSzamlaNavDontesAdatok {
  TAfakulcsEllenorzes Kulcsok;
  TSzamlaAdoszamok Kiallito;
  TSzamlaAdoszamok Vevo;
  QString UgyfelAdatok;
  QDate Kelt;
  bool Storno = false;
  bool HelpdeskTiltas = false;
};
struct TSzamlaNavDontes {
  enum class Mezo { Nincs, Vevo, Kelt };
  bool Rendben = true;  // false: refused; the caller shows Uzenet when not empty
  bool Navos = false;   // to be reported: NAVSTATUS 1
  QString Uzenet;
  Mezo Hely = Mezo::Nincs;
};
TSzamlaNavDontes SzamlaNavDontes(const TSzamlaNavDontesAdatok& a);

// The buyer's Hungarian tax number against the tax authority's registry
// (the setting "NAVONLINE-USER" set): an invalid one asks whether to go on;
// with ElteresVizsgalat a different address or tax number asks whether to
// take the authority's data into the partner and the address row, then
// UgyfelFrissites runs. False stops (a No, or a failed update told).
struct TVevoNavEllenorzes {
  QString CimTabla;  // the working address row ("#tempszamlacimbontas")
  int UgyfelID = 0;
  QString UgyfelAdatok;
  bool ElteresVizsgalat = true;
  std::function<void()> UgyfelFrissites;
};
bool VevoNavAdatEllenorzes(const TVevoNavEllenorzes& e);

// The line rules of a save's first attempt over the working lines: the
// discount ban, serial numbers and LOTs (not when parking), other partners'
// reservations (a question) and, for a new invoice (id 0), the reservations
// automatic assembly would use. False stops the save; fokusz names the
// refused line.
bool SzamlaTetelSzabalyok(int szamlaId, int ugyfelId, bool felretesz, TSzamlaFokusz& fokusz);
