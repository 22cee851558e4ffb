#pragma once
// The system database with the administrator in a company, the script holder
// for database creation, a backup folder that also holds the user's data
// folder, and readers of table contents.
#include <QTemporaryDir>
#include <memory>

#include "app/scriptform.h"
#include "session/foablakadatok.h"
#include "tests/support/teszt.h"

class CegekTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Ceg() of the fixture; the script holder stays in place for later
  // database creation.
  int UjCeg(const QString& nev);
  // The rows of the table on the connection as one sorted text.
  QString Tartalom(const QString& kapcsolat, const QString& tabla);
  QString Szoveg(const QString& kapcsolat, const QString& sql);
  // A connection of its own to the database (closed by TearDown).
  QString Kapcsolodas(const QString& adatbazis);
  bool AdatbazisLetezik(const QString& adatbazis);
  QString CegAdatbazis(int cegId);
  QString Mappa() const { return m_mappa.path(); }
  // The user's data folder of the program, inside Mappa() for the test.
  QString AdatMappa() const { return Mappa() + QStringLiteral("/adatok/lomvara"); }

  std::unique_ptr<TScriptForm> scripts;

 private:
  QTemporaryDir m_mappa;
  QByteArray m_adatHely;
  QStringList m_kapcsolatok;
};
