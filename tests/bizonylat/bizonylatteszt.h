#pragma once
// A company database for the document rules: the window's temporary tables
// and readers of single values.
#include <QDate>
#include <QVariant>

#include "tests/common/cegteszt.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class BizonylatTeszt : public CegTeszt {
 protected:
  // A temporary copy of the table's columns on the company connection, with
  // its identity.
  void MunkaTabla(const QString& nev, const QString& tabla) {
    Sql(MainConnection, QStringLiteral("create temp table ") + nev + QStringLiteral(" (like ") + tabla +
                            QStringLiteral(" including defaults including identity)"));
  }
  QVariant Ertek(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(sql);
    return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
  }
  // The first column of every row, in order.
  QStringList Oszlop(const QString& sql) {
    Lekerdezes q(MainConnection);
    QStringList l;
    for (q.Open(sql); !q.Eof(); q.Next())
      l << q.Ertek(q.Rekord().fieldName(0)).toString();
    return l;
  }
};
