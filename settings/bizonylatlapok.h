#pragma once
// The document settings pages of the settings window: each opened by the
// menu button or pop-up menu item of its caption.
#include <QString>
#include <vector>

class QWidget;
class TBeallitasLap;

struct TLapMegnyito {
  QString felirat;  // caption of the opening button or menu item
  QString kep;
  TBeallitasLap* lap;
};

// Delivery note, quote, payment request, completion certificate, work
// sheet and warranty letter.
std::vector<TLapMegnyito> ErtekesitesiLapok(QWidget* ablak);
// Goods receipt, transfer and production.
std::vector<TLapMegnyito> KeszletLapok(QWidget* ablak);
// Customer and supplier orders with this workstation's web-shop schedule.
TLapMegnyito MegrendelesLap(QWidget* ablak);
// All of them, in the order above.
std::vector<TLapMegnyito> BizonylatLapok(QWidget* ablak);
