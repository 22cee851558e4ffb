/*
 * Only stores callables and opens nothing: the set-up window is made when the stored maker is
 * called, so this has to run before the shell uses it.
 */
#include "taxauthority/navtelepites.h"

#include <memory>

#include "session/foablakablakok.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navonlineszamlabeall.h"

std::function<bool(const QString& muvelet)> NavBekotesTelepitese(std::function<void(bool lathato)> uzemszunetBanner) {
  FoablakAblakok().NavBekotesForm = [] { return std::make_unique<TNAVOnlineszamlaBeallForm>(); };
  NavUzemszunetJelzes() = std::move(uzemszunetBanner);
  return NavlogSzerintUzemszunet;
}
