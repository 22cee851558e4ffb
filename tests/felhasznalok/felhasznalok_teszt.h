/*
 * Puts a logged-in administrator in place and lets tests write and read account data directly by
 * SQL. SetUp has to run first, since it prepares the system database after the base fixture and
 * sets the current user's id to 1. The helpers keep no state of their own: each one opens a new
 * query on RendszerConnection, so what one inserts the others read back from the tables.
 */
#pragma once
// The system database with the administrator logged in, and helpers to add
// accounts and read their rights rows.
#include <QStringList>

#include "session/foablakadatok.h"
#include "tests/support/teszt.h"

class FelhasznaloTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override {
    AdatbazisTeszt::SetUp();
    RendszerAdatbazis(false);
    Foablak().FelhasznaloID = 1;
  }

  int Felhasznalo(const QString& login, const QString& teljesNev) {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("insert into felhasznalok (loginname, password, fullname) values (?, '', ?) returning id"),
           {login, teljesNev});
    return q.AsInteger(QStringLiteral("id"));
  }

  void Jog(int cegId, int felhasznaloId, const QString& kod) {
    Lekerdezes(RendszerConnection)
        .ExecSQL(QStringLiteral("insert into jogosultsagok (cegid, felhasznaloid, letiltottfunkcio) values (?, ?, ?)"),
                 {cegId, felhasznaloId, kod});
  }

  // The user's rows of the company, sorted.
  QStringList Jogok(int cegId, int felhasznaloId) {
    Lekerdezes q(RendszerConnection);
    q.Open(QStringLiteral("select letiltottfunkcio from jogosultsagok where cegid=? and felhasznaloid=? "
                          "order by letiltottfunkcio"),
           {cegId, felhasznaloId});
    QStringList l;
    for (; !q.Eof(); q.Next()) l << q.AsString(QStringLiteral("letiltottfunkcio"));
    return l;
  }

  QString Mezo(int felhasznaloId, const QString& mezo) {
    Lekerdezes q(RendszerConnection);
    // A column name cannot be a bound parameter, so mezo becomes part of the statement.
    q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" from felhasznalok where id=?"), {felhasznaloId});
    return q.AsString(mezo);
  }
};
