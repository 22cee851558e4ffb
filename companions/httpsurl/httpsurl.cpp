// httpsurl: downloads one address into a file.
//
//   httpsurl file:<local file> url:<address> [tls:<minimum TLS version>]
//            [auth:*STDIN*] [plain:1] [timeout:<ms>] [cafile:<CA file>]
//
// Values may stand in double quotes. The file appears only when the whole
// answer arrived with a success status: the body goes to a temporary file
// beside it, renamed at the end. HTTPS is checked against the system's
// certificates, or the CA file given; there is no switch to turn the check
// off. Plain HTTP is accepted only on a loopback address, unless "plain:1"
// (a web shop's order source) allows plain HTTP and FTP to any host.
// "auth:*STDIN*" reads a Base64 "user:password" as the first line of the
// standard input ("-": none), so it never stands on a command line: the
// basic credential of an HTTPS address, or the login of an FTP address;
// never sent over plain HTTP. The whole download waits at most the
// time-out (default 300 seconds).
// Exit code 0: downloaded; 1: bad command line; 2: the download failed.
#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "engedettcim.h"
#include "parancssor.h"

namespace {

const std::string kStdin = "*STDIN*";
constexpr long kAlapIdokorlat = 300;

struct Parameterek {
  std::string fajl;
  std::string cim;
  std::string tls;
  std::string auth;
  std::string nyilt;
  std::string idokorlat;
  std::string caFajl;
};

bool parameterekOlvasasa(int argc, char** argv, Parameterek& p) {
  const std::pair<const char*, std::string Parameterek::*> nevek[] = {
      {"file:", &Parameterek::fajl},   {"url:", &Parameterek::cim},          {"tls:", &Parameterek::tls},
      {"auth:", &Parameterek::auth},   {"plain:", &Parameterek::nyilt},      {"timeout:", &Parameterek::idokorlat},
      {"cafile:", &Parameterek::caFajl}};
  if (!nevesParameterek(argc, argv, nevek, p))
    return false;
  const bool idokorlatSzam = idokorlatSzoveg(p.idokorlat);
  return !p.fajl.empty() && !p.cim.empty() && (p.auth.empty() || p.auth == kStdin) &&
         (p.nyilt.empty() || p.nyilt == "1") && idokorlatSzam;
}

bool base64Jel(unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; }

// "user:password" of the Base64 first line of the standard input; empty for
// "-", an empty line or one that is not Base64.
std::string hitelesitesOlvasas() {
  std::string sor;
  std::getline(std::cin, sor);
  if (!sor.empty() && sor.back() == '\r')
    sor.pop_back();
  if (sor.empty() || sor == "-" || !std::all_of(sor.begin(), sor.end(), base64Jel) || sor.size() % 4 != 0)
    return std::string();
  static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string ki;
  unsigned int puffer = 0;
  int bitek = 0;
  for (unsigned char c : sor) {
    if (c == '=')
      break;
    puffer = (puffer << 6) | unsigned(abc.find(char(c)));
    bitek += 6;
    if (bitek >= 8) {
      bitek -= 8;
      ki.push_back(char((puffer >> bitek) & 0xff));
    }
  }
  const bool tiszta = std::none_of(ki.begin(), ki.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
  return tiszta && ki.find(':') != std::string::npos ? ki : std::string();
}

long tlsMinimum(const std::string& verzio) {
  if (verzio == "1.3")
    return CURL_SSLVERSION_TLSv1_3;
  return CURL_SSLVERSION_TLSv1_2;
}

bool letoltes(const Parameterek& p, const std::string& hitelesites, FILE* cel) {
  CURL* curl = curl_easy_init();
  if (!curl)
    return false;
  const long idokorlat = idokorlatMasodperc(p.idokorlat, kAlapIdokorlat);
  curl_easy_setopt(curl, CURLOPT_URL, p.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, p.nyilt == "1" ? "http,https,ftp" : "http,https");
  if (!hitelesites.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERPWD, hitelesites.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
  }
  if (!p.caFajl.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, p.caFajl.c_str());
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, tlsMinimum(p.tls));
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(30L, idokorlat));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, idokorlat);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lomvara httpsurl");
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, cel);
  const CURLcode eredmeny = curl_easy_perform(curl);
  if (eredmeny != CURLE_OK)
    std::fprintf(stderr, "httpsurl: %s\n", curl_easy_strerror(eredmeny));
  curl_easy_cleanup(curl);
  return eredmeny == CURLE_OK;
}

}  // namespace

int main(int argc, char** argv) {
  Parameterek p;
  if (!parameterekOlvasasa(argc, argv, p)) {
    std::fprintf(stderr, "httpsurl file:<file> url:<address> [tls:<version>] [auth:*STDIN*] [plain:1] "
                         "[timeout:<ms>] [cafile:<file>]\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  if (!(p.nyilt == "1" ? webshopForrasCim(p.cim) : engedettCim(p.cim))) {
    std::fprintf(stderr, "httpsurl: only https addresses are fetched\n");
    return 1;
  }
  const std::string hitelesites = p.auth == kStdin ? hitelesitesOlvasas() : std::string();
  if (!hitelesites.empty() && cimSema(p.cim) == "http") {
    std::fprintf(stderr, "httpsurl: no credential is sent over plain http\n");
    return 1;
  }
  std::string ideiglenes = p.fajl + ".XXXXXX";
  const int leiro = mkstemp(ideiglenes.data());
  if (leiro < 0) {
    std::perror("httpsurl");
    return 2;
  }
  // The finished file gets the usual permissions, not the private ones of
  // the temporary file.
  const mode_t maszk = umask(0);
  umask(maszk);
  fchmod(leiro, 0666 & ~maszk);
  FILE* cel = fdopen(leiro, "wb");
  const bool sikerult = cel && letoltes(p, hitelesites, cel);
  const bool lezarva = cel && std::fclose(cel) == 0;
  if (!cel)
    close(leiro);
  if (!sikerult || !lezarva || std::rename(ideiglenes.c_str(), p.fajl.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    curl_global_cleanup();
    return 2;
  }
  curl_global_cleanup();
  return 0;
}
