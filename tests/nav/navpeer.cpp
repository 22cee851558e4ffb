#include "tests/nav/navpeer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

#include "platform/registry/registry.h"
#include "session/foablakadatok.h"

NavPeer::NavPeer() {
  m_folyamat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_folyamat.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(LOMVARA_NAVPEER), m_mappa.path(), QStringLiteral(LOMVARA_NAV_XSD)});
  const QString portFajl = m_mappa.filePath(QStringLiteral("port"));
  for (int i = 0; i < 300 && m_folyamat.state() != QProcess::NotRunning && !QFile::exists(portFajl); ++i)
    QThread::msleep(50);
  QFile f(portFajl);
  if (f.open(QIODevice::ReadOnly))
    m_port = f.readAll().toInt();
}

NavPeer::~NavPeer() {
  m_folyamat.kill();
  m_folyamat.waitForFinished(5000);
}

QString NavPeer::CaFajl() const { return m_mappa.filePath(QStringLiteral("ca.pem")); }

void NavPeer::Beallitas() const {
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Interfesz"),
             QStringLiteral("https://127.0.0.1:%1/invoiceService/v3/").arg(m_port));
  RegistryIr(false, QStringLiteral("NAVONLINESZAMLA"), QStringLiteral("Tanusitvanyok"), CaFajl());
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
}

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

std::vector<QJsonObject> NavPeer::Naplo() const {
  std::vector<QJsonObject> sorok;
  QFile f(m_mappa.filePath(QStringLiteral("naplo.jsonl")));
  if (!f.open(QIODevice::ReadOnly))
    return sorok;
  for (const QByteArray& sor : f.readAll().split('\n'))
    if (!sor.trimmed().isEmpty())
      sorok.push_back(QJsonDocument::fromJson(sor).object());
  return sorok;
}
