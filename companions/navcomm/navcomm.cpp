// navcomm: posts requests of the online invoice interface.
//
//   navcomm charset:UTF-8 file:<request file> url:<address> [ca:<certificate file>]
//   navcomm requests:stdin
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
//
// With "requests:stdin" the requests come in turn from the standard input,
// each as the arguments of the first form, one a line, ended by an empty
// line; each is answered in the same answer file, and on the standard output
// by one line: the exit code the request would have given, and after a blank
// the reason when there was no answer. The connection to the server and its
// TLS session stay open between the requests. The end of the input ends the
// program.
#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engedettcim.h"
#include "httppost.h"
#include "parancssor.h"

namespace {

constexpr size_t kValaszKorlat = 16 << 20;
constexpr int kValaszolt = 0;
constexpr int kRosszParameter = 1;
constexpr int kNincsValasz = 2;
constexpr int kTulNagyValasz = 3;
const char* const kHasznalat = "navcomm charset:UTF-8 file:<request.xml> url:<address> [ca:<certificates>]";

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

bool parameterekOlvasasa(const std::vector<std::string>& argumentumok, Parameterek& p) {
  for (const std::string& arg : argumentumok) {
    if (!elotaggal(arg, "charset:", p.karakterkeszlet) && !elotaggal(arg, "file:", p.fajl) &&
        !elotaggal(arg, "url:", p.cim) && !elotaggal(arg, "ca:", p.tanusitvanyok))
      return false;
  }
  const std::string kiterjesztes = ".xml";
  return (p.karakterkeszlet.empty() || p.karakterkeszlet == "UTF-8") && p.fajl.size() > kiterjesztes.size() &&
         p.fajl.compare(p.fajl.size() - kiterjesztes.size(), kiterjesztes.size(), kiterjesztes) == 0 &&
         !p.cim.empty();
}

PostBeallitasok beallitasok(const Parameterek& p) {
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
  return b;
}

// One request on the connection: its exit code; the reason of a failure in
// hiba.
int kiszolgalas(HttpPostKapcsolat& kapcsolat, const std::vector<std::string>& argumentumok, std::string& hiba) {
  Parameterek p;
  if (!parameterekOlvasasa(argumentumok, p)) {
    hiba = kHasznalat;
    return kRosszParameter;
  }
  if (!engedettCim(p.cim)) {
    hiba = "navcomm: only https addresses are used";
    return kRosszParameter;
  }
  std::ifstream be(p.fajl, std::ios::binary);
  const std::string keres((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  if (!be.is_open() || (!be.good() && !be.eof())) {
    hiba = "navcomm: the request file cannot be read";
    return kNincsValasz;
  }
  long statusz = 0;
  std::string valasz;
  bool tulNagy = false;
  const bool valaszolt = kapcsolat.Post(beallitasok(p), keres, statusz, valasz, &tulNagy);
  hiba = kapcsolat.HibaSor();
  if (tulNagy)
    return kTulNagyValasz;
  const std::string valaszFajl = p.fajl.substr(0, p.fajl.size() - 4) + "-ok.xml";
  if (!valaszolt || !atomiIras(valaszFajl, "Response Code: " + std::to_string(statusz) + "\r\n" + valasz))
    return kNincsValasz;
  return kValaszolt;
}

// The requests of the standard input in turn, until its end.
void bemenetKiszolgalasa() {
  HttpPostKapcsolat kapcsolat;
  std::vector<std::string> argumentumok;
  std::string sor;
  while (std::getline(std::cin, sor)) {
    if (!sor.empty()) {
      argumentumok.push_back(sor);
      continue;
    }
    std::string hiba;
    const int kod = kiszolgalas(kapcsolat, argumentumok, hiba);
    argumentumok.clear();
    std::printf("%d %s\n", kod, hiba.c_str());
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
    return kNincsValasz;
  int kod = kValaszolt;
  if (argc == 2 && std::strcmp(argv[1], "requests:stdin") == 0) {
    bemenetKiszolgalasa();
  } else {
    HttpPostKapcsolat kapcsolat;
    std::string hiba;
    kod = kiszolgalas(kapcsolat, std::vector<std::string>(argv + 1, argv + argc), hiba);
    if (!hiba.empty())
      std::fprintf(stderr, "%s\n", hiba.c_str());
  }
  curl_global_cleanup();
  return kod;
}
