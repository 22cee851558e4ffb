/*
 * Builds a throwaway company environment on top of the database fixture: base set-up, system
 * database, script holder, then the shared main-form data filled in as the administrator on the
 * local server. Program folder and data folder both lie in one temporary folder. Helpers read
 * through named connections, and tear-down undoes the steps before the base drops its own.
 */
#include "tests/cegek/cegekteszt.h"

#include <QFile>

#include "common/kozos.h"
#include "session/adatmodul.h"

void CegekTeszt::SetUp() {
  AdatbazisTeszt::SetUp();
  RendszerAdatbazis();
  scripts = std::make_unique<TScriptForm>();
  TMainFormAdatok& f = Foablak();
  f.FelhasznaloID = 1;
  f.FelhasznaloLoginNev = QStringLiteral("Rendszergazda");
  f.FelhasznaloTeljesNev = QStringLiteral("Rendszergazda");
  f.SzerverGep = QStringLiteral("LOCALHOST");
  f.SQLPeldany = QStringLiteral("TERVANIX");
  f.ProgramUtvonal = Mappa();
  ProgramMappaIranyitoszamokkal(Mappa());
  m_adatHely = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(Mappa() + QStringLiteral("/adatok")));
}

void CegekTeszt::TearDown() {
  for (const QString& k : m_kapcsolatok)
    KapcsolatBontas(k);
  scripts.reset();
  // A null value means the variable was not set at all, while an empty one was set and is written
  // back as such.
  if (m_adatHely.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", m_adatHely);
  AdatbazisTeszt::TearDown();
}

int CegekTeszt::UjCeg(const QString& nev) {
  const int id = Ceg(nev);
  scripts = std::make_unique<TScriptForm>();
  return id;
}

QString CegekTeszt::Szoveg(const QString& kapcsolat, const QString& sql) {
  Lekerdezes q(kapcsolat);
  q.Open(sql);
  return q.Ertek(q.Rekord().fieldName(0)).toString();
}

QString CegekTeszt::Tartalom(const QString& kapcsolat, const QString& tabla) {
  // string_agg gives NULL for a table without rows; coalesce turns that into an empty text.
  return Szoveg(kapcsolat, QStringLiteral("select coalesce(string_agg(t::text, '|' order by t::text), '') from ") + tabla +
                               QStringLiteral(" t"));
}

QString CegekTeszt::Kapcsolodas(const QString& adatbazis) {
  const QString nev = QStringLiteral("Teszt_") + adatbazis;
  const TMainFormAdatok& f = Foablak();
  EXPECT_TRUE(AdatbazisKapcsolodas(nev, f.SQLJelszo, f.SQLFelhasznalo, adatbazis, f.Adatforras, true)) << adatbazis.toStdString();
  // Listed even after a failed expectation, so TearDown handles the name either way.
  m_kapcsolatok << nev;
  return nev;
}

bool CegekTeszt::AdatbazisLetezik(const QString& adatbazis) {
  Lekerdezes q(AdminKapcsolat());
  q.Open(QStringLiteral("select count(*) as db from pg_database where datname = ?"), {adatbazis});
  return q.AsInteger(QStringLiteral("db")) > 0;
}

QString CegekTeszt::CegAdatbazis(int cegId) {
  Lekerdezes q(RendszerConnection);
  q.Open(QStringLiteral("select ADATBAZIS from CEGEK where ID=?"), {cegId});
  return q.AsString(QStringLiteral("ADATBAZIS"));
}
