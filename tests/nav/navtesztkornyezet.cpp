/*
 * Gives each test a company and a running peer that knows the test user, and reads back what a
 * test left in navlog and in the peer's log. The company itself has no credentials until the test
 * calls Bekotes(). TMPDIR and the NavKomm() state are process-wide, so SetUp() and TearDown() set
 * and reset them around each test.
 */
#include "tests/nav/navtesztkornyezet.h"

#include <QFile>

#include "taxauthority/navlog.h"

void NavTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  qputenv("TMPDIR", QFile::encodeName(ideiglenes.path()));
  RendszerAdatbazis();
  Ceg(QStringLiteral("NAV teszt"));
  ASSERT_TRUE(peer.Fut());
  peer.Beallitas();
  peer.Felhasznalok({NavTesztFelhasznalo()});
  NavKomm() = TNavKommunikacio{};
}

void NavTeszt::TearDown() {
  // A hook set by a test must not outlive it.
  NavUzemszunetJelzes() = nullptr;
  qunsetenv("TMPDIR");
  AdatbazisTeszt::TearDown();
}

// A failed assertion leaves only this helper; the calling test goes on.
void NavTeszt::Bekotes(const NavPeerFelhasznalo& f) { ASSERT_TRUE(NavPeer::CegBekotes(f)); }

std::vector<NavlogSor> NavTeszt::Navlog() {
  std::vector<NavlogSor> sorok;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select status, transactionid, szamlaid, megjegyzes from navlog order by id"));
  for (; !q.Eof(); q.Next())
    sorok.push_back({q.AsString(QStringLiteral("status")), q.AsString(QStringLiteral("transactionid")),
                     q.AsInteger(QStringLiteral("szamlaid")), q.AsString(QStringLiteral("megjegyzes"))});
  return sorok;
}

std::vector<QJsonObject> NavTeszt::Keresek() const {
  std::vector<QJsonObject> keresek;
  for (const QJsonObject& o : peer.Naplo())
    if (o.contains(QStringLiteral("muvelet")))
      keresek.push_back(o);
  return keresek;
}

int NavTeszt::Szamla(const QString& szam, const QString& hivatkozasJelzo, const QString& hivatkozasiSzam) {
  Lekerdezes q(MainConnection);
  // Opened like a query because RETURNING yields the new id. Each row gets year 2026 and serial
  // number 1.
  q.Open(QStringLiteral("insert into SZAMLA (SZAMLASZAM, SZAMLAEV, SZAMLASORSZAM, KIALLITONEV, KIALLITOADATOK, UGYFELNEV, "
                        "UGYFELADATOK, FIZMODKOD, FIZMODNYOMT, KELT, TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, "
                        "NYELVELSO, NYELVMASOD, DEVIZANEM, HIVATKOZASJELZO, HIVATKOZASISZAM) values (?, 2026, 1, 'K', "
                        "'K', 'U', 'U', 1, 'Készpénz', localtimestamp, localtimestamp, localtimestamp, '', 1, 1, 'HUF', ?, "
                        "?) returning ID"),
         {szam, hivatkozasJelzo, hivatkozasiSzam});
  return q.AsInteger(QStringLiteral("ID"));
}
