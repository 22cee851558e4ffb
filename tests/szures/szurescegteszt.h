#pragma once
// A company database with every table the filter conditions read, emptied of
// its sample rows, and helpers that add rows and run a filtered query.
#include <QList>
#include <QString>
#include <QStringList>

#include "tests/support/teszt.h"

class SzuresCegTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;
  // The first column of the query followed by " where 1=1" and the where
  // lines, in its order; a statement the server rejects fails the test.
  QList<int> Azonositok(const QString& select, const QStringList& where);
  // A row with the required columns filled; the SET list (may be empty)
  // then changes the row. Returns the id.
  int Termek(const QString& nev, const QString& beallitas = QString());
  int Szamla(const QString& szamlaszam, const QString& beallitas = QString());
  int Tetel(int fejId, const QString& beallitas = QString());
};
