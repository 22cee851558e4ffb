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
// end, so a half answer never appears.
// Exit code 0: answered (any HTTP status); 1: bad command line; 2: no answer.
#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "engedettcim.h"

namespace {

struct Parameterek {
  std::string karakterkeszlet;
  std::string fajl;
  std::string cim;
  std::string tanusitvanyok;
};

std::string idezojelNelkul(std::string ertek) {
  if (ertek.size() >= 2 && ertek.front() == '"' && ertek.back() == '"')
    return ertek.substr(1, ertek.size() - 2);
  return ertek;
}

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

size_t gyujtes(char* adat, size_t meret, size_t darab, void* cel) {
  static_cast<std::string*>(cel)->append(adat, meret * darab);
  return meret * darab;
}

// The HTTP status and the body; false when no answer came.
bool kuldes(const Parameterek& p, const std::string& keres, long& statusz, std::string& valasz) {
  CURL* curl = curl_easy_init();
  if (!curl)
    return false;
  curl_slist* fejlecek = curl_slist_append(nullptr, "Content-Type: application/xml; charset=UTF-8");
  fejlecek = curl_slist_append(fejlecek, "Accept: application/xml");
  curl_easy_setopt(curl, CURLOPT_URL, p.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  if (!p.tanusitvanyok.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, p.tanusitvanyok.c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fejlecek);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, keres.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(keres.size()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 30L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, 600L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lomvara navcomm");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, gyujtes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &valasz);
  const CURLcode eredmeny = curl_easy_perform(curl);
  if (eredmeny == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statusz);
  else
    std::fprintf(stderr, "navcomm: %s\n", curl_easy_strerror(eredmeny));
  curl_slist_free_all(fejlecek);
  curl_easy_cleanup(curl);
  return eredmeny == CURLE_OK;
}

bool valaszIras(const std::string& fajl, const std::string& szoveg) {
  std::string ideiglenes = fajl + ".XXXXXX";
  const int leiro = mkstemp(ideiglenes.data());
  if (leiro < 0)
    return false;
  FILE* cel = fdopen(leiro, "wb");
  const bool irva = cel && std::fwrite(szoveg.data(), 1, szoveg.size(), cel) == szoveg.size();
  const bool lezarva = cel && std::fclose(cel) == 0;
  if (!cel)
    close(leiro);
  if (!irva || !lezarva || std::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    return false;
  }
  return true;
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
  const bool valaszolt = kuldes(p, keres, statusz, valasz);
  curl_global_cleanup();
  const std::string valaszFajl = p.fajl.substr(0, p.fajl.size() - 4) + "-ok.xml";
  if (!valaszolt || !valaszIras(valaszFajl, "Response Code: " + std::to_string(statusz) + "\r\n" + valasz))
    return 2;
  return 0;
}
