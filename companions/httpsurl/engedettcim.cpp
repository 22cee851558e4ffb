#include "engedettcim.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>

namespace {

// The host as the URL parser gives it: an IPv4 address in dotted form, an
// IPv6 address in brackets, or a name.
bool loopbackCim(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
    return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
         inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace

bool engedettCim(const std::string& cim) {
  CURLU* url = curl_url();
  bool engedett = false;
  char* sema = nullptr;
  char* host = nullptr;
  if (curl_url_set(url, CURLUPART_URL, cim.c_str(), 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_SCHEME, &sema, 0) == CURLUE_OK &&
      curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
    const std::string s = sema;
    engedett = s == "https" || (s == "http" && loopbackCim(host));
  }
  curl_free(sema);
  curl_free(host);
  curl_url_cleanup(url);
  return engedett;
}
