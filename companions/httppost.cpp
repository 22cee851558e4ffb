/*
 * Sends one request at a time over a reusable libcurl handle, and writes answer files by way of a
 * temporary one. Post sets all options afresh, then libcurl pulls the body through one callback
 * and pushes the answer through another, both working on structs local to that call. The one-shot
 * function wraps the same class and prints its error line.
 */
#include "httppost.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/tls/tanusitvanyok.h"

namespace {

struct Gyujto {
  std::string* valasz;
  size_t korlat;
  bool tulNagy = false;
};

size_t gyujtes(char* adat, size_t meret, size_t db, void* cel) {
  auto* g = static_cast<Gyujto*>(cel);
  // Returning less than was offered makes libcurl abort the transfer. With a limit of 10 and 8
  // bytes held, a piece of 3 gives 11, so none of it is appended.
  if (g->korlat && g->valasz->size() + meret * db > g->korlat) {
    g->tulNagy = true;
    return 0;
  }
  g->valasz->append(adat, meret * db);
  return meret * db;
}

struct Olvaso {
  const std::string* torzs;
  size_t hely = 0;
};

size_t olvasas(char* cel, size_t meret, size_t db, void* forras) {
  auto* o = static_cast<Olvaso*>(forras);
  // A 10-byte body read through a 4-byte buffer goes out as 4, 4 and 2; after that 0 marks its
  // end.
  const size_t n = std::min(meret * db, o->torzs->size() - o->hely);
  std::memcpy(cel, o->torzs->data() + o->hely, n);
  o->hely += n;
  return n;
}

// The body is not rewound: libcurl cannot send it a second time.
int visszatekeres(void*, curl_off_t, int) { return CURL_SEEKFUNC_CANTSEEK; }

}  // namespace

// The handle may be null here; Post tests for it, and the cleanup call accepts null.
HttpPostKapcsolat::HttpPostKapcsolat() : m_curl(curl_easy_init()) {}

HttpPostKapcsolat::~HttpPostKapcsolat() { curl_easy_cleanup(m_curl); }

bool HttpPostKapcsolat::Post(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz,
                             bool* tulNagy) {
  m_hibaSor.clear();
  if (!m_curl) {
    m_hibaSor = b.program + ": libcurl";
    return false;
  }
  CURL* curl = m_curl;
  // The options of the last post go; its connection stays.
  curl_easy_reset(curl);
  curl_slist* fejlecek = curl_slist_append(nullptr, ("Content-Type: " + b.tartalomTipus).c_str());
  fejlecek = curl_slist_append(fejlecek, ("Accept: " + b.elfogadott).c_str());
  // An empty value removes the header, so libcurl does not wait for a "100 Continue" before
  // sending a larger body.
  fejlecek = curl_slist_append(fejlecek, "Expect:");
  if (!b.bearer.empty()) {
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BEARER);
    curl_easy_setopt(curl, CURLOPT_XOAUTH2_BEARER, b.bearer.c_str());
  }
  Gyujto gyujto{&valasz, b.valaszKorlat};
  Olvaso olvaso{&torzs};
  curl_easy_setopt(curl, CURLOPT_URL, b.cim.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, b.protokollok.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  TanusitvanyokBeallitasa(curl, b.caFajl.c_str());
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, b.hibaKodSikertelen ? 1L : 0L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, b.kapcsolodasiIdo);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, b.idokorlat);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, ("Lomvara " + b.program).c_str());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, fejlecek);
  if (b.lekeres) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(torzs.size()));
    // The body goes through a callback rather than as a plain buffer, because only then does a
    // resend have to ask the seek function, which refuses.
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, olvasas);
    curl_easy_setopt(curl, CURLOPT_READDATA, &olvaso);
    curl_easy_setopt(curl, CURLOPT_SEEKFUNCTION, visszatekeres);
  }
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, gyujtes);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &gyujto);
  const CURLcode eredmeny = curl_easy_perform(curl);
  // On failure statusz keeps the caller's value, while valasz may already hold part of an answer.
  if (eredmeny == CURLE_OK)
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &statusz);
  else
    m_hibaSor = b.program + ": CURLE " + std::to_string(eredmeny) + ": " + curl_easy_strerror(eredmeny);
  // The handle outlives this call, so it must let go of the header list before the list is freed.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, static_cast<curl_slist*>(nullptr));
  curl_slist_free_all(fejlecek);
  if (tulNagy)
    *tulNagy = gyujto.tulNagy;
  return eredmeny == CURLE_OK;
}

bool httpPost(const PostBeallitasok& b, const std::string& torzs, long& statusz, std::string& valasz, bool* tulNagy) {
  HttpPostKapcsolat kapcsolat;
  const bool valaszolt = kapcsolat.Post(b, torzs, statusz, valasz, tulNagy);
  if (!valaszolt)
    std::fprintf(stderr, "%s\n", kapcsolat.HibaSor().c_str());
  return valaszolt;
}

bool atomiIras(const std::string& fajl, const std::string& szoveg) {
  // Being in the target's directory keeps the rename within one file system, where it replaces an
  // old file in one step.
  std::string ideiglenes = fajl + ".XXXXXX";
  const int leiro = mkstemp(ideiglenes.data());
  if (leiro < 0)
    return false;
  bool rendben = write(leiro, szoveg.data(), szoveg.size()) == static_cast<ssize_t>(szoveg.size());
  // close stands first so that it runs even after a failed write.
  rendben = close(leiro) == 0 && rendben;
  if (!rendben || std::rename(ideiglenes.c_str(), fajl.c_str()) != 0) {
    std::remove(ideiglenes.c_str());
    return false;
  }
  return true;
}
