#pragma once
// Splitting a free street line into the postal parts of the tax-audit
// file: public-space name, type, house number, building, staircase, floor
// and door, with the Budapest district from the postal code.
#include <QString>
#include <QStringList>

struct TCimReszek {
  QString kerulet;
  QString kozteruletNeve;
  QString kozteruletJellege;
  QString hazszam;
  QString epulet;
  QString lepcsohaz;
  QString szint;
  QString ajto;
};

// The public-space type words in the order they are tried: the first that
// matches wins.
const QStringList& KozteruletJellegek();

// Never fails: what is not recognised stays in the public-space name, and
// an empty name is "-".
TCimReszek CimSzetBontasa(const QString& irsz, const QString& varos, const QString& utca);
