// httpsurl: downloads one address into a file.
//
//   httpsurl file:<local file> url:<address> [tls:<minimum TLS version>]
//
// Values may stand in double quotes. The file appears only when the whole
// answer arrived with a success status: the body goes to a temporary file
// beside it, renamed at the end. HTTPS is checked against the system's
// certificates; plain HTTP is accepted only on a loopback address.
// Exit code 0: downloaded; 1: bad command line; 2: the download failed.
#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engedettcim.h"
#include "parancssor.h"

namespace {

struct Parameterek {
  std::string fajl;
  std::string cim;
  std::string tls;
};

bool parameterekOlvasasa(int argc, char** argv, Parameterek& p) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("file:", 0) == 0)
      p.fajl = idezojelNelkul(arg.substr(5));
    else if (arg.rfind("url:", 0) == 0)
      p.cim = idezojelNelkul(arg.substr(4));
    else if (arg.rfind("tls:", 0) == 0)
      p.tls = idezojelNelkul(arg.substr(4));
    else
      return false;
  }
  return !p.fajl.empty() && !p.cim.empty();
}

long tlsMinimum(const std::string& verzio) {
  if (verzio == "1.3")
    return CURL_SSLVERSION_TLSv1_3;
  return CURL_SSLVERSION_TLSv1_2;
}

bool letoltes(const Parameterek& p, FILE* cel) {
  CURL* curl = curl_easy_init();
  if (!curl)
    return false;
  curl_easy_setopt(curl, CURLOPT_URL, p.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, tlsMinimum(p.tls));
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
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
    std::fprintf(stderr, "httpsurl file:<file> url:<address> [tls:<version>]\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  if (!engedettCim(p.cim)) {
    std::fprintf(stderr, "httpsurl: only https addresses are fetched\n");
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
  const bool sikerult = cel && letoltes(p, cel);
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
