#include "tests/webshop/webshoppeer.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/registry/registry.h"
#include "session/foablakadatok.h"
#include "tests/support/teszt.h"

WebshopPeer::WebshopPeer() : PythonPeer(QStringLiteral(LOMVARA_WEBSHOPPEER), {TesztApiKulcs}) {}

void WebshopPeer::Beallitas() const {
  // The program folder becomes the parent of the test binary's folder: /b/tests gives /b.
  Foablak().ProgramUtvonal = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("UNAS"), QStringLiteral("https://127.0.0.1:%1").arg(Port()));
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("UNASCA"), CaFajl());
  RegistryIr(false, QStringLiteral("Szolgaltatasok"), QStringLiteral("WebshopCA"), CaFajl());
  RegistryIr(true, QStringLiteral("WEBSHOPAPI"), QStringLiteral("API XML helye"), TesztKonfigMappa());
}

std::vector<QJsonObject> WebshopPeer::Keresek(const QString& muvelet) const {
  std::vector<QJsonObject> keresek;
  for (const QJsonObject& o : Naplo())
    if (o.value(QStringLiteral("muvelet")).toString() == muvelet)
      keresek.push_back(o);
  return keresek;
}

QStringList WebshopPeer::KeresMappaFajljai() {
  return QDir(TesztKonfigMappa() + QStringLiteral("/webshopapi")).entryList(QDir::Files);
}
