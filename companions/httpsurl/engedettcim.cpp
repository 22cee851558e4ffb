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

// The scheme and host of the address; false when it has no host.
bool semaEsHost(const std::string& cim, std::string& sema, std::string& host) {
  CURLU* url = curl_url();
  char* s = nullptr;
  char* h = nullptr;
  const bool rendben = curl_url_set(url, CURLUPART_URL, cim.c_str(), 0) == CURLUE_OK &&
                       curl_url_get(url, CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
                       curl_url_get(url, CURLUPART_HOST, &h, 0) == CURLUE_OK;
  if (rendben) {
    sema = s;
    host = h;
  }
  curl_free(s);
  curl_free(h);
  curl_url_cleanup(url);
  return rendben;
}

}  // namespace

bool engedettCim(const std::string& cim) {
  std::string sema, host;
  return semaEsHost(cim, sema, host) && (sema == "https" || (sema == "http" && loopbackCim(host)));
}

bool webshopForrasCim(const std::string& cim) {
  std::string sema, host;
  return semaEsHost(cim, sema, host) && !host.empty() && (sema == "https" || sema == "http" || sema == "ftp");
}

std::string cimSema(const std::string& cim) {
  std::string sema, host;
  return semaEsHost(cim, sema, host) ? sema : std::string();
}
