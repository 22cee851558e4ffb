// httpsurl's address check: HTTPS anywhere, plain HTTP only to an address
// that really is loopback, whatever the host name looks like.
#include "engedettcim.h"

#include <gtest/gtest.h>

TEST(HttpsurlCim, PlainHttpOnlyToLoopbackAddresses) {
  const struct {
    const char* cim;
    bool engedett;
  } esetek[] = {
      {"https://example.net/a?b=c", true},
      {"https://127.0.0.1.example.net/", true},
      {"http://127.0.0.1/", true},
      {"http://127.0.0.1:8080/arfolyam", true},
      {"http://127.255.255.254/", true},
      {"http://127.1/", true},       // the parser's dotted form: 127.0.0.1
      {"http://[::1]:8080/", true},
      {"http://[0:0:0:0:0:0:0:1]/", true},
      {"http://127.0.0.1.example.net/", false},
      {"http://127.0.0.1%2eexample.net/", false},
      {"http://127.example.net/", false},
      {"http://localhost/", false},
      {"http://128.0.0.1/", false},
      {"http://126.255.255.255/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"http://example.net/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1/nincs-sema", false},
      {"", false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(engedettCim(e.cim), e.engedett) << e.cim;
}

TEST(HttpsurlCim, WebShopSourcesAnyHostOverHttpsHttpOrFtp) {
  const struct {
    const char* cim;
    bool engedett;
  } esetek[] = {
      {"https://bolt.example.net/rendelesek.xml", true},
      {"http://bolt.example.net/rendelesek.xml?a=1", true},
      {"ftp://bolt.example.net/export/rendelesek.xml", true},
      {"ftp://felhasznalo:jelszo@127.0.0.1:2121/r.xml", true},
      {"HTTPS://BOLT.EXAMPLE.NET/", true},
      {"file:///etc/passwd", false},
      {"sftp://bolt.example.net/r.xml", false},
      {"gopher://bolt.example.net/", false},
      {"/home/bolt/rendelesek.xml", false},
      {"", false},
  };
  for (const auto& e : esetek)
    EXPECT_EQ(webshopForrasCim(e.cim), e.engedett) << e.cim;
}
