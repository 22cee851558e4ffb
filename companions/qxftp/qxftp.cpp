// The sFTP and FTP companion: qxftp host:<host> port:<port> [remotedir:<folder>]
// [file:<path>] [hostkey:<SHA-256 fingerprint>]. With hostkey given, the
// user name and the password come on standard input, one line each, never
// on the command line; a server whose key differs from it, or that shows
// none, is refused before the login (exit code 11), otherwise it logs in and
// uploads the file (without a file it only logs in: the connection test). Without hostkey it only asks the
// server for its key and never logs in: the key's fingerprint (Base64
// SHA-256 of the key, as OpenSSH prints it) is written to standard output as
// "HOSTKEY:<fingerprint>" and the exit code is 12.
// With proto:ftp it uploads the file by plain FTP instead: [passive:1]
// (otherwise active mode), [timeout:<seconds>], [proxy:<host>:<port>] (an
// HTTP proxy tunnelled through); standard input holds the user name, the
// password and, with a proxy, the proxy's user name and password, one line
// each. The folder is taken from the server's root ("/" for the root).
#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include <openssl/evp.h>

#include "parancssor.h"

namespace {

enum Kilepes {
  Siker = 0,
  Parameterhiba = 1,
  InicializalasHiba = 2,
  SessionHiba = 3,
  TCPHiba = 4,
  HandshakeHiba = 5,
  BejelentkezesHiba = 6,
  SFTPSessionHiba = 7,
  IrasiJogHiba = 8,
  MegszakadtKapcsolat = 9,
  FajlMegnyitasHiba = 10,
  KulcsElteres = 11,
  KulcsIsmeretlen = 12,
};

struct Parameterek {
  std::string host, port, remotedir, file, hostkey, user, jelszo;
  std::string proto, passive, timeout, proxy, proxyUser, proxyJelszo;
  bool ftp() const { return proto == "ftp"; }
};

bool sorOlvasas(std::string& s) {
  if (!std::getline(std::cin, s))
    return false;
  if (!s.empty() && s.back() == '\r')
    s.pop_back();
  return true;
}

bool szamjegyek(const std::string& s, size_t max) {
  return !s.empty() && s.size() <= max && s.find_first_not_of("0123456789") == std::string::npos;
}

bool parameterOlvasas(int argc, char** argv, Parameterek& p) {
  const std::pair<const char*, std::string*> kulcsok[] = {
      {"host:", &p.host},       {"port:", &p.port},       {"remotedir:", &p.remotedir}, {"file:", &p.file},
      {"hostkey:", &p.hostkey}, {"proto:", &p.proto},     {"passive:", &p.passive},     {"timeout:", &p.timeout},
      {"proxy:", &p.proxy}};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    bool ismert = false;
    for (const auto& [kulcs, ertek] : kulcsok)
      if (a.rfind(kulcs, 0) == 0) {
        *ertek = idezojelNelkul(a.substr(std::strlen(kulcs)));
        ismert = true;
        break;
      }
    if (!ismert)
      return false;
  }
  if (p.host.empty() || !szamjegyek(p.port, 5) || std::stoi(p.port) < 1 || std::stoi(p.port) > 65535)
    return false;
  if (!p.proto.empty() && !p.ftp())
    return false;
  if (p.ftp()) {
    if (p.file.empty() || (!p.timeout.empty() && !szamjegyek(p.timeout, 4)) || !sorOlvasas(p.user) ||
        !sorOlvasas(p.jelszo))
      return false;
    return p.proxy.empty() || (sorOlvasas(p.proxyUser) && sorOlvasas(p.proxyJelszo));
  }
  if (p.hostkey.empty())
    return true;
  return sorOlvasas(p.user) && sorOlvasas(p.jelszo) && !p.user.empty();
}

std::string ujjlenyomat(const char* kulcs, size_t hossz) {
  unsigned char hash[EVP_MAX_MD_SIZE];
  unsigned int hashHossz = 0;
  EVP_Digest(kulcs, hossz, hash, &hashHossz, EVP_sha256(), nullptr);
  std::string b64(4 * ((hashHossz + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), hash, int(hashHossz));
  b64.resize(size_t(n));
  while (!b64.empty() && b64.back() == '=')
    b64.pop_back();
  return "SHA256:" + b64;
}

struct KulcsEllenorzes {
  std::string elvart;
  std::string kapott;
};

// Runs after the handshake, before any authentication: only the expected
// key lets the session go on to the login.
int kulcsVisszahivas(void* adat, int, const char* kulcs, size_t hossz) {
  auto* e = static_cast<KulcsEllenorzes*>(adat);
  e->kapott = ujjlenyomat(kulcs, hossz);
  return !e->elvart.empty() && e->elvart == e->kapott ? CURLKHMATCH_OK : CURLKHMATCH_MISMATCH;
}

// The address of the scheme, the host and port and the path, set one by one.
std::string urlKeszites(const char* sema, const Parameterek& p, const std::string& ut, unsigned int utJelzok) {
  CURLU* u = curl_url();
  std::string eredmeny;
  char* szoveg = nullptr;
  if (u && curl_url_set(u, CURLUPART_SCHEME, sema, 0) == CURLUE_OK &&
      curl_url_set(u, CURLUPART_HOST, p.host.c_str(), 0) == CURLUE_OK &&
      curl_url_set(u, CURLUPART_PORT, p.port.c_str(), 0) == CURLUE_OK &&
      curl_url_set(u, CURLUPART_PATH, ut.c_str(), utJelzok) == CURLUE_OK &&
      curl_url_get(u, CURLUPART_URL, &szoveg, 0) == CURLUE_OK)
    eredmeny = szoveg;
  curl_free(szoveg);
  curl_url_cleanup(u);
  return eredmeny;
}

// "sftp://host:port/~/folder/name": the parts set one by one and encoded, so
// no value changes the address's shape.
std::string cim(const Parameterek& p) {
  std::string ut = "/~/";
  std::string mappa = p.remotedir;
  while (!mappa.empty() && mappa.front() == '/')
    mappa.erase(0, 1);
  if (!mappa.empty())
    ut += mappa + (mappa.back() == '/' ? "" : "/");
  if (!p.file.empty())
    ut += p.file.substr(p.file.find_last_of('/') + 1);
  return urlKeszites("sftp", p, ut, CURLU_URLENCODE);
}

// "ftp://host:port/%2Ffolder/name": the folder from the server's root, each
// part encoded, so no value changes the address's shape.
std::string ftpCim(const Parameterek& p) {
  CURL* e = curl_easy_init();
  if (!e)
    return std::string();
  const auto kodolt = [e](const std::string& resz) {
    char* k = curl_easy_escape(e, resz.c_str(), int(resz.size()));
    std::string s = k ? k : "";
    curl_free(k);
    return s;
  };
  std::string ut = "/%2F";
  size_t kezdet = 0;
  while (kezdet <= p.remotedir.size()) {
    const size_t veg = std::min(p.remotedir.find('/', kezdet), p.remotedir.size());
    if (veg > kezdet)
      ut += kodolt(p.remotedir.substr(kezdet, veg - kezdet)) + "/";
    kezdet = veg + 1;
  }
  ut += kodolt(p.file.substr(p.file.find_last_of('/') + 1));
  curl_easy_cleanup(e);
  return urlKeszites("ftp", p, ut, 0);
}

int hibakod(CURLcode c) {
  switch (c) {
    case CURLE_OK:
      return Siker;
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY:
      return SessionHiba;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
      return TCPHiba;
    case CURLE_SSH:
    case CURLE_PEER_FAILED_VERIFICATION:
      return HandshakeHiba;
    case CURLE_LOGIN_DENIED:
      return BejelentkezesHiba;
    case CURLE_REMOTE_ACCESS_DENIED:
    case CURLE_REMOTE_DISK_FULL:
    case CURLE_UPLOAD_FAILED:
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_QUOTE_ERROR:
      return IrasiJogHiba;
    case CURLE_READ_ERROR:
      return FajlMegnyitasHiba;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_ABORTED_BY_CALLBACK:
      return MegszakadtKapcsolat;
    default:
      return 100 + int(c);
  }
}

int atvitel(const Parameterek& p, FILE* fajl, KulcsEllenorzes& kulcs) {
  const std::string url = cim(p);
  if (url.empty())
    return Parameterhiba;
  CURL* curl = curl_easy_init();
  if (!curl)
    return SessionHiba;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "sftp");
  curl_easy_setopt(curl, CURLOPT_SSH_AUTH_TYPES, long(CURLSSH_AUTH_PASSWORD | CURLSSH_AUTH_KEYBOARD));
  curl_easy_setopt(curl, CURLOPT_USERNAME, p.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, p.jelszo.c_str());
  curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYFUNCTION, kulcsVisszahivas);
  curl_easy_setopt(curl, CURLOPT_SSH_HOSTKEYDATA, &kulcs);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  if (fajl) {
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READDATA, fajl);
  } else {
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
  }
  const CURLcode c = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (kulcs.elvart.empty())
    return kulcs.kapott.empty() ? hibakod(c) : KulcsIsmeretlen;
  // A pinned key must have been seen: a session where the check never ran
  // is refused, unless no server was reached at all.
  if (kulcs.kapott.empty())
    return hibakod(c) == TCPHiba ? TCPHiba : KulcsElteres;
  if (kulcs.kapott != kulcs.elvart)
    return KulcsElteres;
  return hibakod(c);
}

int ftpAtvitel(const Parameterek& p, FILE* fajl) {
  const std::string url = ftpCim(p);
  if (url.empty())
    return Parameterhiba;
  CURL* curl = curl_easy_init();
  if (!curl)
    return SessionHiba;
  const long mp = p.timeout.empty() ? 10L : std::max(1L, std::stol(p.timeout));
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(curl, CURLOPT_USERNAME, p.user.empty() ? "anonymous" : p.user.c_str());
  curl_easy_setopt(curl, CURLOPT_PASSWORD, p.jelszo.c_str());
  curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
  if (p.passive != "1")
    curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, mp);
  curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, mp);
  curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, mp * 1000L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, mp);
  if (!p.proxy.empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXY, p.proxy.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYTYPE, long(CURLPROXY_HTTP));
    curl_easy_setopt(curl, CURLOPT_HTTPPROXYTUNNEL, 1L);
    if (!p.proxyUser.empty()) {
      curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, p.proxyUser.c_str());
      curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, p.proxyJelszo.c_str());
    }
  }
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READDATA, fajl);
  const CURLcode c = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  return hibakod(c);
}

}  // namespace

int main(int argc, char** argv) {
  Parameterek p;
  if (!parameterOlvasas(argc, argv, p))
    return Parameterhiba;
  FILE* fajl = nullptr;
  if (!p.file.empty() && !(fajl = std::fopen(p.file.c_str(), "rb")))
    return FajlMegnyitasHiba;
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    if (fajl)
      std::fclose(fajl);
    return InicializalasHiba;
  }
  KulcsEllenorzes kulcs;
  kulcs.elvart = p.hostkey;
  const int eredmeny = p.ftp() ? ftpAtvitel(p, fajl) : atvitel(p, fajl, kulcs);
  if (fajl)
    std::fclose(fajl);
  curl_global_cleanup();
  if (eredmeny == KulcsIsmeretlen)
    std::cout << "HOSTKEY:" << kulcs.kapott << std::endl;
  return eredmeny;
}
