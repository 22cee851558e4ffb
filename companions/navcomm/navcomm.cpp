// navcomm: posts one request of the online invoice interface.
//
//   navcomm charset:UTF-8 file:<request file> url:<address> [ca:<certificate file>]
//
// Values may stand in double quotes. The file's bytes are posted as the
// request body; the answer goes beside the request, under the request's name
// with ".xml" replaced by "-ok.xml": the line "Response Code: <status>" and
// the response body. The server's certificate and host name are always
// checked (against the system's certificates, or only those of the
// certificate file when given); plain HTTP is accepted only on a loopback
// address. The answer file is written to a temporary file and renamed at the
// end, so a half answer never appears. An answer past 16 MB is not kept:
// the program would read it whole into memory.
// Exit code 0: answered (any HTTP status); 1: bad command line; 2: no answer;
// 3: the answer is too large.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engedettcim.h"
#include "httppost.h"
#include "parancssor.h"

namespace {

constexpr size_t kValaszKorlat = 16 << 20;
constexpr int kTulNagyValasz = 3;

struct Parameterek {
  std::string karakterkeszlet;
  std::string fajl;
  std::string cim;
  std::string tanusitvanyok;
};

bool elotaggal(const std::string& arg, const char* elotag, std::string& ertek) {
  const size_t n = std::strlen(elotag);
  if (arg.compare(0, n, elotag) != 0)
    return false;
  ertek = idezojelNelkul(arg.substr(n));
  return true;
}

bool parameterekOlvasasa(int argc, char** argv, Parameterek& p) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!elotaggal(arg, "charset:", p.karakterkeszlet) && !elotaggal(arg, "file:", p.fajl) &&
        !elotaggal(arg, "url:", p.cim) && !elotaggal(arg, "ca:", p.tanusitvanyok))
      return false;
  }
  const std::string kiterjesztes = ".xml";
  return (p.karakterkeszlet.empty() || p.karakterkeszlet == "UTF-8") && p.fajl.size() > kiterjesztes.size() &&
         p.fajl.compare(p.fajl.size() - kiterjesztes.size(), kiterjesztes.size(), kiterjesztes) == 0 &&
         !p.cim.empty();
}

// The HTTP status and the body; false when no answer came.
bool kuldes(const Parameterek& p, const std::string& keres, long& statusz, std::string& valasz, bool& tulNagy) {
  PostBeallitasok b;
  b.cim = p.cim;
  b.tartalomTipus = "application/xml; charset=UTF-8";
  b.elfogadott = "application/xml";
  b.protokollok = "http,https";
  b.caFajl = p.tanusitvanyok;
  b.program = "navcomm";
  b.kapcsolodasiIdo = 30;
  b.idokorlat = 600;
  b.valaszKorlat = kValaszKorlat;
  return httpPost(b, keres, statusz, valasz, &tulNagy);
}

}  // namespace

int main(int argc, char** argv) {
  Parameterek p;
  if (!parameterekOlvasasa(argc, argv, p)) {
    std::fprintf(stderr, "navcomm charset:UTF-8 file:<request.xml> url:<address> [ca:<certificates>]\n");
    return 1;
  }
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return 2;
  if (!engedettCim(p.cim)) {
    std::fprintf(stderr, "navcomm: only https addresses are used\n");
    curl_global_cleanup();
    return 1;
  }
  std::ifstream be(p.fajl, std::ios::binary);
  const std::string keres((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  if (!be.good() && !be.eof()) {
    std::perror("navcomm");
    curl_global_cleanup();
    return 2;
  }
  long statusz = 0;
  std::string valasz;
  bool tulNagy = false;
  const bool valaszolt = kuldes(p, keres, statusz, valasz, tulNagy);
  curl_global_cleanup();
  if (tulNagy)
    return kTulNagyValasz;
  const std::string valaszFajl = p.fajl.substr(0, p.fajl.size() - 4) + "-ok.xml";
  if (!valaszolt || !atomiIras(valaszFajl, "Response Code: " + std::to_string(statusz) + "\r\n" + valasz))
    return 2;
  return 0;
}
