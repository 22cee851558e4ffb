/*
 * Fills the hook table returned by BeallitasHivasok() with lambdas that forward to the main
 * window, then runs the installers of two other parts. The lambdas read MainForm when they are
 * called, so the hooks may be installed before that window exists and do nothing while it is null.
 */
#include "app/beallitasbekotes.h"

#include "app/mainform.h"
#include "orders/webaruhaztelepites.h"
#include "retail/penztargeptelepites.h"
#include "settings/beallitashivasok.h"

void BeallitasHivasokTelepitese() {
  TBeallitasHivasok& h = BeallitasHivasok();
  h.GyartasMenuOnOff = [] {
    if (MainForm) MainForm->GyartasMenuOnOff();
  };
  h.MunkalapMenuOnOff = [] {
    if (MainForm) MainForm->MunkalapMenuOnOff();
  };
  h.MegrendelesLetoltTimerAllitas = [] {
    if (MainForm) MainForm->MegrendelesLetoltTimerAllitas();
  };
  h.WebaruhazFeltoltesTimerAllitas = [] {
    if (MainForm) MainForm->WebaruhazFeltoltesTimerAllitas();
  };
  // Without a main window the two timer hooks give null, so a caller has to test the pointer.
  h.MegrendelesLetoltTimer = []() -> QTimer* { return MainForm ? MainForm->MegrendelesLetoltTimer : nullptr; };
  h.WebaruhazFeltoltesTimer = []() -> QTimer* { return MainForm ? MainForm->WebaruhazFeltoltesTimer : nullptr; };
  h.BlokkosErtekesitesMenukOnOff = [](bool lathato) {
    if (MainForm) MainForm->BlokkosErtekesitesMenukOnOff(lathato);
  };
  h.HazipenztarOnOff = [] {
    if (MainForm) MainForm->HazipenztarOnOff();
  };
  PenztargepTelepitese();
  WebaruhazAblakokTelepitese();
}
