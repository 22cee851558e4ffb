/*
 * Registers the settings form maker among the shared hooks and returns the resend function
 * uncalled.
 */
#include "taxauthority/editelepites.h"

#include "settings/beallitashivasok.h"
#include "taxauthority/edikuldes.h"
#include "taxauthority/eszamlabeall.h"

std::function<int(bool csendes)> EDITelepites() {
  BeallitasHivasok().ESzamlaBeallForm = ESzamlaBeallFormKeszites;
  return EDISzamlakUjrakuldese;
}
