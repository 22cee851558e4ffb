#pragma once
// The certificates that a TLS connection of libcurl checks its peer against.
// A certificate file given is the only trust: libcurl's built-in folder of
// the system's certificates is cleared as well, not only its bundle replaced.
// Without a file the system's certificates are trusted.
#include <curl/curl.h>

inline void TanusitvanyokBeallitasa(CURL* curl, const char* caFajl) {
  if (!caFajl || !*caFajl)
    return;
  curl_easy_setopt(curl, CURLOPT_CAINFO, caFajl);
  curl_easy_setopt(curl, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}
