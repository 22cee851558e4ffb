// The mail companion: i10 /f:"<request file>". Sends the message of the
// request file (platform/smtp/levelkuldes.h) over SMTP with TLS 1.2 at least and
// the server checked, the password opened from its encrypted form with the
// machine's key, bound to the request. On success it writes the answer file beside the request
// ("set-N.dat" -> "set-N-ok.dat") and exits 0. OAuth 2.0 is refused: no
// token service is configured for it.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "parancssor.h"
#include "platform/registry/registry.h"
#include "platform/titok/titok.h"
#include "platform/smtp/levelkuldes.h"

namespace {

enum Kilepes { Siker = 0, Parameterhiba = 1, Kereshiba = 2, Elutasitva = 3, Kuldeshiba = 4 };

QString keresFajl(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string p = argv[i];
    if (p.rfind("/f:", 0) == 0)
      return QString::fromLocal8Bit(idezojelNelkul(p.substr(3)));
  }
  return QString();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString keres = keresFajl(argc, argv);
  if (keres.isEmpty() || !keres.endsWith(QLatin1String(".dat")))
    return Parameterhiba;
  QFile f(keres);
  if (!f.open(QIODevice::ReadOnly))
    return Kereshiba;
  TSmtpFiok fiok;
  TLevel level;
  if (!KeresOlvasas(f.readAll(), fiok, level))
    return Kereshiba;
  f.close();
  if (fiok.OAuth2)
    return Elutasitva;
  if (!fiok.Jelszo.isEmpty()) {
    const TitokEredmeny jelszo = TitokFeltaras(fiok.Jelszo, KeresJelszoKotes);
    if (!jelszo.sikeres || jelszo.regiForma)
      return Kereshiba;
    fiok.Jelszo = jelszo.ertek;
  }
  fiok.Hitelesites = !fiok.Felhasznalo.isEmpty();
  fiok.SSL = true;
  fiok.CaFajl = RegistryOlvas(false, QStringLiteral("E-mail"), QStringLiteral("Tanusitvanyok"), QString());
  if (!SmtpKuldes(fiok, level))
    return Kuldeshiba;
  QFile valasz(QString(keres).replace(QLatin1String(".dat"), QLatin1String("-ok.dat")));
  if (!valasz.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !valasz.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return Kereshiba;
  valasz.write("OK\r\n");
  return Siker;
}
