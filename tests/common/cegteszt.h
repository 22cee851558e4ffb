#pragma once
// A company database for the common helpers' tests: empty tables on demand
// and rows that name only the columns a test cares about.
#include <QStringList>
#include <QVariantMap>
#include <functional>

#include "tests/support/teszt.h"

// Another workstation, on a connection of the data and a thread of its own,
// runs `elso` in a transaction and holds it while this thread runs
// `masodik` on the connection `varo`. Once that connection's session waits
// for a lock (or `masodik` ended without waiting) it runs `varaskor` with
// the waiting session's pid, then commits. True when `masodik` waited for a
// lock.
bool MasikTartjaAmigVar(const KapcsolatAdatok& adatok, const std::function<void(const QString& kapcsolat)>& elso,
                        const std::function<void()>& masodik,
                        const std::function<void(Lekerdezes& q, int pid)>& varaskor = {},
                        const QString& varo = MainConnection);

class CegTeszt : public AdatbazisTeszt {
 protected:
  void SetUp() override;
  // Empties the tables and restarts their identities.
  void Urites(const QStringList& tablak);
  // Inserts a row with the given columns; the other NOT NULL columns without
  // a default get a neutral value (0, empty text, 1 January 2000).
  void Sor(const QString& tabla, const QVariantMap& ertekek);
  // The insert statement of such a row: the neutral values join the row, and
  // the placeholders follow the row's column order.
  QString BeszurasSQL(const QString& tabla, QVariantMap& sor);
  // The company database's connection data, for a second connection.
  KapcsolatAdatok CegKapcsolatAdatok() const;
  // Two workstations, each on its own connection and thread, run the work in
  // a transaction begun at the same moment; the work gets the connection's
  // name and the workstation's number (0 or 1). Each must succeed at the
  // first attempt.
  void KetMunkaallomasEgyszerre(const std::function<void(const QString& kapcsolat, int i)>& munka);
  // The free function above on the company database.
  bool MasikTartjaAmigVar(const std::function<void(const QString& kapcsolat)>& elso,
                          const std::function<void()>& masodik,
                          const std::function<void(Lekerdezes& q, int pid)>& varaskor = {});
};
