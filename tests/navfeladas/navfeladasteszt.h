#pragma once
// Invoices to report against the interface's stand-in, and what the log and
// the stand-in show of them.
#include <QStringList>

#include "tests/nav/szamlaadatminta.h"

class NavFeladasTeszt : public SzamlaAdatTeszt {
 protected:
  void SetUp() override;
  // An invoice of one line in the reporting state given (0: NULL); its id.
  int Szamla(const QString& szam, int navstatus = 1, const QString& hivatkozasJelzo = QString(),
             const QString& hivatkozasiSzam = QString());
  int Allapot(int szamlaId);
  // The invoice's log words in order.
  QStringList Szavak(int szamlaId);
  // Moves the log rows matching the condition back in time, as if the
  // interval had passed.
  void Oregites(const QString& feltetel, const QString& ido);
  // How many reports of the invoice number reached the stand-in.
  int Kuldesek(const QString& szam) const;
  // The transaction id of the invoice's last log row of the word.
  QString Tranzakcio(int szamlaId, const QString& szo);
  // The invoice as the log window leaves it after the technical annulment
  // was asked for.
  void ErvenytelenitesJeloles(int szamlaId);
  // How many requests of the operation reached the stand-in.
  int KeresDb(const QString& muvelet) const;
};
