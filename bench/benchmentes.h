#pragma once
// What the save benchmarks share: the products of the working copies, the
// pads, and workstations saving side by side.
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "bench/benchceg.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

// The tail of a statement over stock-managed products (t) without serials,
// LOTs or expiry dates, with the 27% VAT key (a): its values are
// BenchTermekEltolas() and the number of lines.
inline const QString BenchKeszletesTermekek = QStringLiteral(
    " from termek t, (select id from afakulcs where kulcs = 27 order by id limit 1) a "
    "where t.keszletkezeles = 'T' and t.gyariszamos is null and t.lotkezeles is null and "
    "t.szavatossag is null and t.id > ? order by t.id limit ?");

// Where the next working copy's products begin: a new set at each call.
inline int BenchTermekEltolas() {
  static std::atomic<qint64> hivas{0};
  return int((hivas.fetch_add(1) * 7919) % 40000);
}

// A new pad of the kind with the prefix; its id.
inline int BenchTombLetrehozas(const QString& tipus, const QString& elotag) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("insert into bizonylattomb (tipus, elotag, nyitosorszam) values (?, ?, 1) returning id"),
         {tipus, elotag});
  return q.AsInteger(QStringLiteral("id"));
}

// Workstations, each on its own connection and thread, save darab documents
// each: uj makes the working copy on the connection and gives one attempt,
// tried three times at most. The documents not saved.
inline int BenchMunkaallomasokMentese(int munkaallomasok, int darab,
                                      const std::function<std::function<bool()>(const QString& kapcsolat)>& uj) {
  const TMainFormAdatok& f = Foablak();
  const KapcsolatAdatok adatok =
      KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, f.SQLJelszo, NagyCegAdatbazis);
  std::atomic<int> elveszett{0};
  std::vector<std::thread> szalak;
  for (int i = 0; i < munkaallomasok; ++i)
    szalak.emplace_back([&, i] {
      const QString nev = QStringLiteral("Bench%1").arg(i);
      {
        KapcsolatMegnyitas(nev, adatok);
        for (int n = 0; n < darab; ++n) {
          const std::function<bool()> proba = uj(nev);
          bool mentve = false;
          for (int p = 0; p < 3 && !mentve; ++p)
            mentve = proba();
          if (!mentve)
            ++elveszett;
        }
        KapcsolatBontas(nev);
      }
      QSqlDatabase::removeDatabase(nev);
    });
  for (std::thread& t : szalak)
    t.join();
  return elveszett.load();
}
