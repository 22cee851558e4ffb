#pragma once
// HTTP POSTs of the companions with libcurl: certificate and host name
// always checked, no redirect followed; and the answer file written whole or
// not at all.
#include <cstddef>
#include <string>

typedef void CURL;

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
  bool lekeres = false;            // a GET without a body instead of the POST
};

// One libcurl handle for posts in turn: the connection to a host, with its
// TLS session, stays open from one post to the next. A body is never sent
// twice: where libcurl would send it again (a kept connection that the
// server closed after taking the request), the post fails instead.
class HttpPostKapcsolat {
 public:
  HttpPostKapcsolat();
  ~HttpPostKapcsolat();
  HttpPostKapcsolat(const HttpPostKapcsolat&) = delete;
  HttpPostKapcsolat& operator=(const HttpPostKapcsolat&) = delete;

  // Posts the body; the HTTP status and the answer's body come back. False
  // when no answer came: HibaSor() then says why ("<program>: CURLE <code>:
  // <text>"), and tulNagy tells whether it was an answer past valaszKorlat.
  bool Post(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz,
            bool* tulNagy = nullptr);
  const std::string& HibaSor() const { return m_hibaSor; }

 private:
  CURL* m_curl;
  std::string m_hibaSor;
};

// One post on a connection of its own; the error line goes to the standard
// error.
bool httpPost(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz,
              bool* tulNagy = nullptr);

// Writes the file through a private temporary file beside it and a rename.
bool atomiIras(const std::string& fajl, const std::string& szoveg);
