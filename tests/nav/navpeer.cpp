/*
 * Steers a Python peer through JSON files in m_mappa and reads back what the peer logged. The
 * setters each turn their argument into one file and hand it to iras(), which replaces the file of
 * the previous call, so nothing is merged with an earlier setting. The queries go the other way
 * and filter the lines of Naplo(). Beallitas() and CegBekotes() use neither path: they write the
 * program's own settings.
 */
#include "tests/nav/navpeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtCore/qtestsupport_core.h>

#include "common/beallitasok.h"
#include "common/cegtitok.h"
#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

NavPeer::NavPeer() : PythonPeer(QStringLiteral(LOMVARA_NAVPEER), {QStringLiteral(LOMVARA_NAV_XSD)}) {}

void NavPeer::Beallitas() const {
  // The address carries Port(), so the peer has to be running by now; NavTeszt::SetUp() asserts
  // Fut() first.
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"),
             QStringLiteral("https://127.0.0.1:%1/invoiceService/v3/").arg(Port()));
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Tanusitvanyok"), CaFajl());
  // absolutePath() also resolves the "..": with the test binary in /build/tests the folder becomes
  // /build.
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

// The content goes to a .tmp file first and gets its final name only when written, so a reader
// never meets a half-written file under that name. The old file is removed before, because
// QFile::rename() refuses to overwrite; for that moment the name does not exist.
void NavPeer::iras(const QString& nev, const QByteArray& tartalom) const {
  QFile f(m_mappa.filePath(nev + QStringLiteral(".tmp")));
  f.open(QIODevice::WriteOnly);
  f.write(tartalom);
  f.close();
  QFile::remove(m_mappa.filePath(nev));
  QFile::rename(f.fileName(), m_mappa.filePath(nev));
}

void NavPeer::Felhasznalok(const std::vector<NavPeerFelhasznalo>& lista) const {
  QJsonArray a;
  for (const NavPeerFelhasznalo& f : lista)
    a.append(QJsonObject{{QStringLiteral("login"), f.login},
                         {QStringLiteral("jelszo"), f.jelszo},
                         {QStringLiteral("alairo"), f.alairo},
                         {QStringLiteral("csere"), f.csere},
                         {QStringLiteral("adoszam"), f.adoszam}});
  iras(QStringLiteral("felhasznalok.json"), QJsonDocument(a).toJson());
}

// Stops at the first value that cannot be encrypted or stored; those written before it stay. The
// tax number comes last and is stored without encryption.
bool NavPeer::CegBekotes(const NavPeerFelhasznalo& f) {
  for (const auto& [kulcs, ertek] : {std::pair{"NAVONLINE-USER", f.login}, std::pair{"NAVONLINE-PASSWORD", f.jelszo},
                                     std::pair{"NAVONLINE-XMLALAIRO", f.alairo}, std::pair{"NAVONLINE-XMLCSERE", f.csere}}) {
    const TitokEredmeny e = CegTitokElrejtes(QLatin1String(kulcs), ertek);
    if (!e.sikeres || !BeallitasIr(QLatin1String(kulcs), e.ertek))
      return false;
  }
  return BeallitasIr(QStringLiteral("CEG_ADOSZAM"), f.adoszam);
}

QJsonObject NavPeer::MintaAdozo() {
  const QJsonObject cim{{QStringLiteral("tipus"), QStringLiteral("HQ")},
                        {QStringLiteral("countryCode"), QStringLiteral("HU")},
                        {QStringLiteral("postalCode"), QStringLiteral("2000")},
                        {QStringLiteral("city"), QStringLiteral("Szentendre")},
                        {QStringLiteral("streetName"), QStringLiteral("Duna")},
                        {QStringLiteral("publicPlaceCategory"), QStringLiteral("korzó")},
                        {QStringLiteral("number"), QStringLiteral("5")}};
  // The key is the first eight digits of the tax number; vatCode and countyCode hold the rest,
  // here 23456787-2-13.
  return {{QStringLiteral("23456787"),
           QJsonObject{{QStringLiteral("taxpayerName"), QStringLiteral("VEVŐ BT")},
                       {QStringLiteral("vatCode"), QStringLiteral("2")},
                       {QStringLiteral("countyCode"), QStringLiteral("13")},
                       {QStringLiteral("cimek"), QJsonArray{cim}}}}};
}

void NavPeer::Mod(const QJsonObject& mod) const { iras(QStringLiteral("mod.json"), QJsonDocument(mod).toJson()); }

void NavPeer::Adozok(const QJsonObject& adozok) const {
  iras(QStringLiteral("adozok.json"), QJsonDocument(adozok).toJson());
}

void NavPeer::Kivonat(const QJsonArray& sorok) const {
  iras(QStringLiteral("kivonat.json"), QJsonDocument(sorok).toJson());
}

void NavPeer::Bejovok(const QJsonObject& szamlak) const {
  iras(QStringLiteral("bejovok.json"), QJsonDocument(szamlak).toJson());
}

void NavPeer::Zavar(int eldobas, int idotullepes, double kesleltetes) const {
  iras(QStringLiteral("zavar.json"), QJsonDocument(QJsonObject{{QStringLiteral("eldobas"), eldobas},
                                                               {QStringLiteral("idotullepes"), idotullepes},
                                                               {QStringLiteral("kesleltetes"), kesleltetes}})
                                         .toJson());
}

QStringList NavPeer::BekuldottSzamlak() const {
  QStringList szamok;
  for (const QJsonObject& o : Naplo())
    if (o.contains(QStringLiteral("tranzakcio")) && o.value(QStringLiteral("operacio")).toString() != QLatin1String("ANNUL"))
      szamok << o.value(QStringLiteral("szamlaszam")).toString();
  return szamok;
}

QStringList NavPeer::Tranzakciok(const QString& szam, const QString& operacio) const {
  QStringList azonositok;
  for (const QJsonObject& o : Naplo())
    if (o.value(QStringLiteral("szamlaszam")).toString() == szam && o.value(QStringLiteral("operacio")).toString() == operacio)
      azonositok << o.value(QStringLiteral("tranzakcio")).toString();
  return azonositok;
}

bool NavPeer::TranzakciokraVar(const QString& szam, const QString& operacio, int db) const {
  // Counts all that Naplo() returns, not just what arrives after the call: to wait for a second
  // CREATE of the same invoice, db has to be 2.
  return QTest::qWaitFor([&] { return Tranzakciok(szam, operacio).size() >= db; }, 10000);
}
