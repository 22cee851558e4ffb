#pragma once
// Work of the main window and windows of other parts that the settings
// pages call: menu switches, the web-shop timers, the web-shop,
// e-invoice and cash-register settings windows. Their owners install them; an unset window
// maker leaves its button showing "Hamarosan".
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

struct TBeallitasHivasok {
  std::function<void()> GyartasMenuOnOff;
  std::function<void()> MunkalapMenuOnOff;
  // Re-read this workstation's schedules and re-arm the timers.
  std::function<void()> MegrendelesLetoltTimerAllitas;
  std::function<void()> WebaruhazFeltoltesTimerAllitas;
  std::function<QTimer*()> MegrendelesLetoltTimer;
  std::function<QTimer*()> WebaruhazFeltoltesTimer;
  // A web shop's connection and upload settings by its key ("RendXML
  // webshopname..."; empty: a new shop).
  std::function<std::unique_ptr<QDialog>(const QString& kulcs)> BeallitasWebaruhazForm;
  std::function<std::unique_ptr<QDialog>(const QString& kulcs)> WebaruhazFeltoltesBeallForm;
  std::function<std::unique_ptr<QDialog>()> ESzamlaBeallForm;
  // Shows or hides the main window's receipt-sale commands.
  std::function<void(bool lathato)> BlokkosErtekesitesMenukOnOff;
  // Shows or hides the main window's petty-cash commands after the setting.
  std::function<void()> HazipenztarOnOff;
  // The cash-register settings window.
  std::function<std::unique_ptr<QDialog>()> PenztargepBeallForm;
};
TBeallitasHivasok& BeallitasHivasok();
