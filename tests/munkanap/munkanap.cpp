/*
 * Turns one run seed into every random choice of the day by pure arithmetic, so separate processes
 * reach the same plan without exchanging data. The run seed gives each workstation's seed, that
 * gives one per operation, and paired moments branch off the run seed directly. Changing the
 * number or order of draws changes what a recorded seed replays.
 */
#include "tests/munkanap/munkanap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

TMunkanapTerv MunkanapTervKornyezetbol(const TMunkanapTerv& alap) {
  TMunkanapTerv t = alap;
  const QString mag = qEnvironmentVariable("LOMVARA_MUNKANAP_MAG");
  if (mag == QLatin1String("uj"))
    t.Mag = quint64(QDateTime::currentMSecsSinceEpoch()) ^ (quint64(QCoreApplication::applicationPid()) << 40);
  else if (!mag.isEmpty())
    t.Mag = mag.toULongLong();
  // Zero, negative or non-numeric text leaves the given default, since the conversion yields 0 on
  // failure.
  if (const int n = qEnvironmentVariableIntValue("LOMVARA_MUNKANAP_ALLOMASOK"); n > 0)
    t.Allomasok = n;
  if (const int n = qEnvironmentVariableIntValue("LOMVARA_MUNKANAP_MUVELETEK"); n > 0)
    t.Muveletek = n;
  const QString kihagyott = qEnvironmentVariable("LOMVARA_MUNKANAP_KIHAGYOTT");
  if (!kihagyott.isEmpty())
    t.Kihagyott = kihagyott.split(QLatin1Char(','), Qt::SkipEmptyParts);
  return t;
}

quint64 TVeletlen::Kovetkezo() {
  quint64 z = (m_allapot += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// For n below 1 nothing is drawn, so the stream does not advance.
int TVeletlen::Szam(int n) { return n < 1 ? 0 : int(Kovetkezo() % quint64(n)); }

// The top 53 bits scaled by 2^-53 give a value in [0, 1), so p = 0 never succeeds and p = 1 always
// does.
bool TVeletlen::Esely(double p) { return double(Kovetkezo() >> 11) * 0x1.0p-53 < p; }

quint64 AllomasMag(quint64 mag, int allomas) {
  TVeletlen v(mag ^ (quint64(allomas) * 0xD1B54A32D192ED03ULL));
  return v.Kovetkezo();
}

quint64 MuveletMag(quint64 allomasMag, int muvelet) {
  TVeletlen v(allomasMag ^ (quint64(muvelet) * 0x9E3779B97F4A7C15ULL));
  return v.Kovetkezo();
}

TTalalkozo Talalkozo(quint64 mag, int allomasok, int muvelet) {
  TVeletlen v(MuveletMag(mag ^ 0x7A1A1C0202ULL, muvelet));
  TTalalkozo t;
  if (allomasok < 2 || !v.Esely(0.5))
    return t;
  // With eight workstations, about 15% of operations bring three together and 35% two.
  const int db = allomasok > 2 && v.Esely(0.3) ? 3 : 2;
  // Repeated numbers are redrawn; this ends because db never exceeds allomasok.
  while (t.Allomasok.size() < db) {
    const int a = v.Kozott(1, allomasok);
    if (!t.Allomasok.contains(a))
      t.Allomasok << a;
  }
  t.Mag = v.Kovetkezo();
  return t;
}

QString AllomasLogin(int allomas) {
  return allomas == 1 ? QStringLiteral("Rendszergazda") : QStringLiteral("allomas%1").arg(allomas);
}

QString AllomasJelszo(int allomas) { return QStringLiteral("Munkanap-%1!").arg(allomas); }

QString AllomasNaplo(const QString& mappa, int allomas) {
  return QDir(mappa).filePath(QStringLiteral("allomas%1.log").arg(allomas));
}

QString AllomasVege(const QString& mappa, int allomas) {
  return QDir(mappa).filePath(QStringLiteral("allomas%1.vege").arg(allomas));
}
