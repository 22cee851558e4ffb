/*
 * Supplies what fee tests share: tetel stores an item and returns its id, szerkeszto opens the
 * editor on such an id, kod types the code segments into it, and ertek reads the outcome back over
 * MainConnection. SetUp empties the tables first, so a test sees just its own rows.
 */
#pragma once
// A company with empty product-fee tables, the home currency "HUF", and the
// fee item editor opened as the code lists open it, on a fixed day.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "platform/db/lekerdezes.h"
#include "reports/torzstermekdij.h"
#include "tests/common/cegteszt.h"

class TermekdijTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Urites(
        {QStringLiteral("termekdij_torzs"), QStringLiteral("termekdij_parositas"), QStringLiteral("termekdij_szamla")});
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().SulyTizedes = 4;
  }

  std::unique_ptr<TTorzsTermekdijForm> szerkeszto(int id = 0, int ev = 2026) {
    auto a = std::make_unique<TTorzsTermekdijForm>();
    a->RekordID = id;
    // The clock is replaced before show, so whatever the form loads on opening already sees 1 June
    // of ev.
    a->Ora = [ev] { return QDate(ev, 6, 1); };
    a->show();
    return a;
  }

  int tetel(const QString& tipus, const QString& kod, const QString& nev, double dij) {
    Sor(QStringLiteral("termekdij_torzs"),
        {{"tipus", tipus}, {"ktkod", kod}, {"megnevezes", nev}, {"dijtetel", dij}, {"mee", "kg"}});
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from termekdij_torzs"));
  }

  static void kod(TTorzsTermekdijForm& a, const QStringList& reszek) {
    for (int i = 0; i < reszek.size(); ++i)
      a.KodReszek.at(i)->setText(reszek.at(i));
  }

  QString ertek(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    // Tells a missing row from an empty value.
    return q.Eof() ? QStringLiteral("<nincs>") : q.Ertek(q.Rekord().fieldName(0)).toString();
  }
};
