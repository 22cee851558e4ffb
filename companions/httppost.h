#pragma once
// One HTTP POST of the companions with libcurl: certificate and host name
// always checked, no redirect followed; and the answer file written whole or
// not at all.
#include <cstddef>
#include <string>

struct PostBeallitasok {
  std::string cim;
  std::string tartalomTipus;  // "Content-Type" header
  std::string elfogadott;     // "Accept" header
  std::string bearer;         // bearer credential; empty: none
  std::string protokollok;    // "https", or "http,https" where the address was checked
  std::string caFajl;         // empty: the system's certificates
  std::string program;        // user agent and prefix of the error line
  long kapcsolodasiIdo = 30;  // seconds
  long idokorlat = 60;        // seconds
  size_t valaszKorlat = 0;    // bytes; 0: no limit
  bool hibaKodSikertelen = false;  // an HTTP status of 400 or more fails the call
};

// Posts the body; the HTTP status and the answer's body come back. False
// when no answer came (the reason goes to the standard error); tulNagy then
// tells whether it was an answer past valaszKorlat.
bool httpPost(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz,
              bool* tulNagy = nullptr);

// Writes the file through a private temporary file beside it and a rename.
bool atomiIras(const std::string& fajl, const std::string& szoveg);
