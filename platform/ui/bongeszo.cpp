/*
 * Sends a page to the one handler held in a function-local static, or to the desktop while that is
 * empty.
 */
#include "platform/ui/bongeszo.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl&)>& megnyito() {
  static std::function<bool(const QUrl&)> m;
  return m;
}

}  // namespace

bool WebOldalMegnyitas(const QUrl& cim) {
  if (megnyito())
    return megnyito()(cim);
  return QDesktopServices::openUrl(cim);
}

void WebOldalMegnyitoBeallitas(std::function<bool(const QUrl&)> m) { megnyito() = std::move(m); }
