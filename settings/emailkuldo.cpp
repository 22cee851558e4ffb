#include "settings/emailkuldo.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "common/kisegitoprogram.h"
#include "common/nyomtatas.h"
#include "platform/titok/titok.h"

namespace {

// The request in a private folder (0700) under an unpredictable name
// (0600); the folder and everything in it go when the send ends.
bool kisegitoKuldes(const TEmailFiok& fiok, const TLevel& level, bool masolattal) {
  QTemporaryDir mappa(TempKonyvtar() + QStringLiteral("lomvara-i10-XXXXXX"));
  if (!mappa.isValid())
    return false;
  const QString keres = mappa.filePath(QStringLiteral("set-%1.dat").arg(QRandomGenerator::system()->bounded(999999999)));
  const TitokEredmeny jelszo = TitokElrejtes(fiok.Smtp.Jelszo, KeresJelszoKotes);
  if (!jelszo.sikeres)
    return false;
  {
    QFile f(keres);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        f.write(KeresFajlTartalom(fiok.Smtp, jelszo.ertek, level, masolattal)) < 0)
      return false;
  }
  QProcess p;
  p.setProgram(KisegitoProgramUtvonal(QStringLiteral("i10")));
  p.setArguments({QStringLiteral("/f:") + keres});
  p.start();
  if (!p.waitForStarted() || !FolyamatVarakozas(p, KisegitoProgramIdokorlat))
    return false;
  const QString valasz = QString(keres).replace(QLatin1String(".dat"), QLatin1String("-ok.dat"));
  return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 && QFile::exists(valasz);
}

}  // namespace

bool LevelElkuldese(const TEmailFiok& fiok, const TLevel& level, bool masolattal) {
  if (fiok.JelszoHiba)
    return false;
  if (KisegitoProgrammal(fiok))
    return kisegitoKuldes(fiok, level, masolattal);
  return SmtpKuldes(fiok.Smtp, level);
}
