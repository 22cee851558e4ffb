#pragma once
// Which addresses httpsurl may fetch.
#include <string>

// "https" anywhere; plain "http" only when the host is a loopback address
// (127.0.0.0/8 or ::1), never a name; nothing else.
bool engedettCim(const std::string& cim);
// A web shop's order source: "https", "http" or "ftp" to any host (the
// shop decides what it serves); nothing else.
bool webshopForrasCim(const std::string& cim);
// The address's scheme in lower case; empty when it cannot be parsed.
std::string cimSema(const std::string& cim);
