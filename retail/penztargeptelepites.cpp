#include "retail/penztargeptelepites.h"

#include "retail/penztargepbeall.h"
#include "settings/beallitashivasok.h"

void PenztargepTelepitese() { BeallitasHivasok().PenztargepBeallForm = PenztargepBeallFormKeszites; }
