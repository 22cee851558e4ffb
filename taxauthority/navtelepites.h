#pragma once
// Wiring of the online invoice reporting into the shell.
#include <QString>
#include <functional>

// Installs the account set-up window's maker (FoablakAblakok().NavBekotesForm)
// and the outage banner's switch; returns the outage detector for the exit
// checks.
std::function<bool(const QString& muvelet)> NavBekotesTelepitese(std::function<void(bool lathato)> uzemszunetBanner);
