/*
 * Gives the invoice register's tests a known database and ways to read the grid as the user would
 * see it. The fixture empties and refills the tables before a test, the test adds invoices over a
 * set of default fields, then opens the window and reads columns by field name. Rows are written
 * straight to the database, so they should be in place before the window is opened on them.
 */
#pragma once
// The invoice register's tests' company: currencies, payment methods and
// invoices of one line's worth; the register opened on it and its grid read.
#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>
#include <memory>

#include "invoices/szamlanyilv.h"
#include "session/foablakadatok.h"
#include "tests/common/cegteszt.h"

// Finds a column by the field name the model's header keeps under Qt::UserRole, so tests depend
// neither on titles nor on column order; -1 when no column has it.
inline int oszlopIndex(const TNyilvantartasKeret& ablak, const QString& mezo) {
  const QAbstractItemModel* m = ablak.wwDBGrid1->model();
  for (int i = 0; i < m->columnCount(); ++i)
    if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == mezo)
      return i;
  return -1;
}

// Texts of a column in the grid's row order.
inline QStringList oszlop(const TNyilvantartasKeret& ablak, const QString& mezo) {
  const QAbstractItemModel* m = ablak.wwDBGrid1->model();
  const int o = oszlopIndex(ablak, mezo);
  QStringList l;
  // An unknown field (o is -1) ends the loop at once and gives an empty list.
  for (int sor = 0; o >= 0 && sor < m->rowCount(); ++sor)
    l << m->index(sor, o).data().toString();
  return l;
}

inline bool rejtett(const TNyilvantartasKeret& ablak, const QString& mezo) {
  return ablak.wwDBGrid1->isColumnHidden(oszlopIndex(ablak, mezo));
}

inline std::unique_ptr<TSzamlanyilvForm> nyitott(const std::function<void(TSzamlanyilvForm&)>& elotte = {}) {
  auto ablak = std::make_unique<TSzamlanyilvForm>();
  // Runs before show(), so a test can set filters that the first opening already sees.
  if (elotte)
    elotte(*ablak);
  ablak->show();
  QCoreApplication::processEvents();
  return ablak;
}

class SzamlanyilvTeszt : public CegTeszt {
 protected:
  void SetUp() override {
    CegTeszt::SetUp();
    Foablak().FoDevizanem = QStringLiteral("HUF");
    Foablak().FoDevizaVegTizedes = 0;
    Urites({QStringLiteral("szamla"), QStringLiteral("biztetel"), QStringLiteral("devizanem"), QStringLiteral("fizmod")});
    Sor(QStringLiteral("devizanem"), {{"megnevezes", "HUF"}});
    Sor(QStringLiteral("devizanem"), {{"megnevezes", "EUR"}, {"tizedesveg", 2}});
    Sor(QStringLiteral("fizmod"), {{"megnevezes", "Készpénz"}});
    Sor(QStringLiteral("fizmod"), {{"megnevezes", "Átutalás"}});
  }

  // An invoice of one line's worth: printed, paid in full on its due date
  // unless the fields say otherwise.
  int szamla(const QString& szam, QVariantMap mezok = {}) {
    // The amounts belong together (1000 + 270 = 1270) and nothing is recalculated: a test that
    // changes brutto must also pass fizetendo and kiegyenlitve.
    const QVariantMap alap{{"szamlaszam", szam},
                           {"ugyfelnev", "Vevő " + szam},
                           {"fizmodkod", 1},
                           {"kelt", QDate(2026, 3, 2)},
                           {"teljesites", QDate(2026, 3, 2)},
                           {"esedekesseg", QDate(2026, 3, 10)},
                           {"kiegyenlites", QDate(2026, 3, 10)},
                           {"netto", 1000},
                           {"afa", 270},
                           {"brutto", 1270},
                           {"fizetendo", 1270},
                           {"kiegyenlitve", 1270},
                           {"peldanyszam", 1},
                           {"devizanem", "HUF"},
                           {"arfolyam", 1},
                           {"tipusinfo", "G"},
                           {"tizedesbeallitasok", "2202"},
                           {"nyelvelso", 1},
                           {"nyelvmasod", 1}};
    // Only missing keys are filled in, so a null value passed by the caller stays null, as with
    // kiegyenlites for an unpaid invoice.
    for (auto it = alap.begin(); it != alap.end(); ++it)
      if (!mezok.contains(it.key()))
        mezok.insert(it.key(), it.value());
    Sor(QStringLiteral("szamla"), mezok);
    // The new row's id, provided ids grow with each insert.
    return SqlSzam(MainConnection, QStringLiteral("select max(id) from szamla"));
  }

  int sorok(const QString& tabla) { return SqlSzam(MainConnection, QStringLiteral("select count(*) from ") + tabla); }
};

