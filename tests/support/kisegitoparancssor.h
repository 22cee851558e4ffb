#pragma once
// Puts a recording stand-in in front of every companion of the program
// folder: each start writes the command line it was given to a file of its
// own, then runs the real companion with the same arguments and input. The
// program folder is switched to the stand-ins' for the object's life.
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class KisegitoParancssorFigyelo {
 public:
  KisegitoParancssorFigyelo();
  ~KisegitoParancssorFigyelo();
  KisegitoParancssorFigyelo(const KisegitoParancssorFigyelo&) = delete;
  KisegitoParancssorFigyelo& operator=(const KisegitoParancssorFigyelo&) = delete;

  // The arguments of each start of the companion, in no set order.
  QList<QStringList> Parancssorok(const QString& nev) const;
  // The starts of the companion with one of the texts in an argument, in
  // clear, percent-encoded or in Base64.
  int TitokkalIndulasok(const QString& nev, const QStringList& titkok) const;

 private:
  QTemporaryDir m_mappa;
  QString m_eredeti;
};
