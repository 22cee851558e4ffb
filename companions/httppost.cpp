#include "httppost.h"

#include <curl/curl.h>
#include <unistd.h>

#include <cstdio>

namespace {

struct Gyujto {
  std::string* valasz;
  size_t korlat;
  bool tulNagy = false;
};

size_t gyujtes(char* adat, size_t meret, size_t db, void* cel) {
  auto* g = static_cast<Gyujto*>(cel);
  if (g->korlat && g->valasz->size() + meret * db > g->korlat) {
    g->tulNagy = true;
    return 0;
  }
  g->valasz->append(adat, meret * db);
  return meret * db;
}

}  // namespace

bool httpPost(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz, bool* tulNagy) {
  CURL* curl = curl_easy_init();
  if (!curl)
    return false;
  curl_slist* fejlecek = curl_slist_append(nullptr, ("Content-Type: " + b.tartalomTipus).c_str());
  fejlecek = curl_slist_append(fejlecek, ("Accept: " + b.elfogadott).c_str());
  if (!b.bearer.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, b.bearer.c_str());
  }
  Gyujto gyujto{&valasz, b.valaszKorlat};
  curl_easy_setopt(curl, CURLOPT_URL, b.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, b.protokollok.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  if (!b.caFajl.empty())
    curl_easy_setopt(curl, CURLOPT_CAINFO, b.caFajl.c_str());
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, b.hibaKodSikertelen ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, b.kapcsolodasiIdo);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, b.idokorlat);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, ("Lomvara " + b.program).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fejlecek);
  curl_easy_setopt(curl, CURLOPT_POSTFIELDS, torzs.data());
  curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(torzs.size()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, gyujtes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &gyujto);
  const CURLcode eredmeny = curl_easy_perform(curl);
  if (eredmeny == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statusz);
  else
    std::fprintf(stderr, "%s: CURLE %d: %s\n", b.program.c_str(), static_cast<int>(eredmeny), curl_easy_strerror(eredmeny));
  curl_slist_free_all(fejlecek);
  curl_easy_cleanup(curl);
  if (tulNagy)
    *tulNagy = gyujto.tulNagy;
  return eredmeny == CURLE_OK;
}

bool atomiIras(const std::string& fajl, const std::string& szoveg) {
  std::string ideiglenes = fajl + ".XXXXXX";
  const int leiro = mkstemp(ideiglenes.data());
  if (leiro < 0)
    return false;
  bool rendben = write(leiro, szoveg.data(), szoveg.size()) == static_cast<ssize_t>(szoveg.size());
  rendben = close(leiro) == 0 && rendben;
  if (!rendben || std::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    return false;
  }
  return true;
}
