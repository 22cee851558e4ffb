#include "tests/support/kisegitoparancssor.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <algorithm>

#include "session/foablakadatok.h"

namespace {

// The text as one word of a shell command.
QString shellSzo(const QString& s) {
  return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("'\\''")) + QLatin1Char('\'');
}

}  // namespace

KisegitoParancssorFigyelo::KisegitoParancssorFigyelo() : m_eredeti(Foablak().ProgramUtvonal) {
  const QDir valodi(m_eredeti + QStringLiteral("/SSL"));
  QDir().mkpath(m_mappa.filePath(QStringLiteral("SSL")));
  QDir().mkpath(m_mappa.filePath(QStringLiteral("naplo")));
  for (const QString& nev : valodi.entryList(QDir::Files | QDir::Executable)) {
    QFile f(m_mappa.filePath(QStringLiteral("SSL/") + nev));
    if (!f.open(QIODevice::WriteOnly))
      continue;
    const QString minta = m_mappa.filePath(QStringLiteral("naplo/") + nev + QStringLiteral(".XXXXXX"));
    f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\0' \"$@\" > \"$(mktemp %1)\"\nexec %2 \"$@\"\n")
                .arg(shellSzo(minta), shellSzo(valodi.filePath(nev)))
                .toUtf8());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  Foablak().ProgramUtvonal = m_mappa.path();
}

KisegitoParancssorFigyelo::~KisegitoParancssorFigyelo() { Foablak().ProgramUtvonal = m_eredeti; }

QList<QStringList> KisegitoParancssorFigyelo::Parancssorok(const QString& nev) const {
  QList<QStringList> parancssorok;
  const QDir naplo(m_mappa.filePath(QStringLiteral("naplo")));
  for (const QString& fajl : naplo.entryList({nev + QStringLiteral(".*")}, QDir::Files)) {
    QFile f(naplo.filePath(fajl));
    if (!f.open(QIODevice::ReadOnly))
      continue;
    QStringList argumentumok;
    for (const QByteArray& a : f.readAll().split('\0'))
      argumentumok << QString::fromUtf8(a);
    // The last argument's ending zero leaves an empty piece.
    argumentumok.removeLast();
    parancssorok << argumentumok;
  }
  return parancssorok;
}

int KisegitoParancssorFigyelo::TitokkalIndulasok(const QString& nev, const QStringList& titkok) const {
  const QList<QStringList> parancssorok = Parancssorok(nev);
  return int(std::count_if(parancssorok.begin(), parancssorok.end(), [&titkok](const QStringList& p) {
    const QString egyben = p.join(QLatin1Char('\n'));
    return std::any_of(titkok.begin(), titkok.end(), [&egyben](const QString& t) {
      return egyben.contains(t) || egyben.contains(QString::fromLatin1(QUrl::toPercentEncoding(t))) ||
             egyben.contains(QString::fromLatin1(t.toUtf8().toBase64()));
    });
  }));
}
