#pragma once
// Opening web pages in the desktop's browser, through one replaceable
// handler so tests can read back what was opened.
#include <QUrl>
#include <functional>

// False when no browser could be started.
bool WebOldalMegnyitas(const QUrl& cim);
// Installs a handler in place of the desktop's; an empty one restores it.
void WebOldalMegnyitoBeallitas(std::function<bool(const QUrl&)> megnyito);
