// naveszamla: uploads one e-invoice PDF to the e-invoice service.
//
//   naveszamla file:<invoice.pdf> url:<upload page> adoszam:<8 digits>
//              bizonylatszam:<number> hash:<SHA-256> ev:<year> ho:<month>
//              fileformat:<0|1> checksum:<number> [ca:<certificate file>]
//
// Values may stand in double quotes. The PDF's bytes are posted as the
// request body, the other values go in the address's query. The service's
// answer body is written beside the PDF, under its name with the first
// ".pdf" replaced by "-ok.dat", through a temporary file and a rename. The
// server's certificate and host name are always checked (against the
// system's certificates, or only those of the file given); plain HTTP only
// on a loopback address.
// Exit code 0: answered; 1: bad command line; 2: no answer (or an HTTP
// error status).
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "engedettcim.h"
#include "httppost.h"
#include "parancssor.h"

namespace {

const char* const kLekerdezesMezok[] = {"adoszam", "bizonylatszam", "hash", "ev", "ho", "fileformat", "checksum"};

bool parameterekOlvasasa(int argc, char** argv, std::map<std::string, std::string>& p) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const size_t kettospont = arg.find(':');
    if (kettospont == std::string::npos)
      return false;
    const std::string nev = arg.substr(0, kettospont);
    bool ismert = nev == "file" || nev == "url" || nev == "ca";
    for (const char* mezo : kLekerdezesMezok)
      ismert = ismert || nev == mezo;
    if (!ismert)
      return false;
    p[nev] = idezojelNelkul(arg.substr(kettospont + 1));
  }
  const std::string& fajl = p["file"];
  return fajl.find(".pdf") != std::string::npos && !p["url"].empty();
}

std::string lekerdezes(CURL* curl, std::map<std::string, std::string>& p) {
  std::string q;
  for (const char* mezo : kLekerdezesMezok) {
    char* ertek = curl_easy_escape(curl, p[mezo].c_str(), static_cast<int>(p[mezo].size()));
    q += (q.empty() ? "?" : "&") + std::string(mezo) + "=" + (ertek ? ertek : "");
    curl_free(ertek);
  }
  return q;
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> p;
  if (!parameterekOlvasasa(argc, argv, p)) {
    std::fprintf(stderr, "naveszamla file:<invoice.pdf> url:<address> adoszam: bizonylatszam: hash: ev: ho: "
                         "fileformat: checksum: [ca:<certificates>]\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  if (!engedettCim(p["url"])) {
    std::fprintf(stderr, "naveszamla: only https addresses are used\n");
    curl_global_cleanup();
    return 1;
  }
  std::ifstream be(p["file"], std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  CURL* kodolo = curl_easy_init();
  if (!be.is_open() || (!be.good() && !be.eof()) || !kodolo) {
    std::perror("naveszamla");
    curl_easy_cleanup(kodolo);
    curl_global_cleanup();
    return 2;
  }
  PostBeallitasok b;
  b.cim = p["url"] + lekerdezes(kodolo, p);
  curl_easy_cleanup(kodolo);
  b.tartalomTipus = "application/pdf";
  b.elfogadott = "application/xml";
  b.protokollok = "http,https";
  b.caFajl = p["ca"];
  b.program = "naveszamla";
  b.kapcsolodasiIdo = 30;
  b.idokorlat = 600;
  b.valaszKorlat = 64 * 1024;
  b.hibaKodSikertelen = true;
  long statusz = 0;
  std::string valasz;
  const bool valaszolt = httpPost(b, pdf, statusz, valasz);
  curl_global_cleanup();
  std::string valaszFajl = p["file"];
  valaszFajl.replace(valaszFajl.find(".pdf"), 4, "-ok.dat");
  return valaszolt && atomiIras(valaszFajl, valasz) ? 0 : 2;
}
