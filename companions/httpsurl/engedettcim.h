#pragma once
// Which addresses httpsurl may fetch.
#include <string>

// "https" anywhere; plain "http" only when the host is a loopback address
// (127.0.0.0/8 or ::1), never a name; nothing else.
bool engedettCim(const std::string& cim);
