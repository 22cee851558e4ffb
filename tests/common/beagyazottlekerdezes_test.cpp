// A caller that reads a result row by row while calling helpers that run
// queries of their own must read every row: the helpers never move a cursor
// that is not theirs.
#include <functional>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/forditas.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "session/adatmodul.h"
#include "tests/common/cegteszt.h"

using BeagyazottLekerdezes = CegTeszt;

// Each helper runs inside an open outer loop, and the test compares what that loop read with the
// full list of names.
TEST_F(BeagyazottLekerdezes, HelpersLeaveTheCallersRowsAlone) {
  Urites({QStringLiteral("RAKTAR")});
  // The emptied table numbers these rows 1 to 4, so the lookups below by id 1 and by 'Kettő' hit
  // real rows.
  Sql(MainConnection, QStringLiteral("insert into RAKTAR (MEGNEVEZES) values ('Egy'), ('Kettő'), ('Három'), ('Négy')"));
  Sql(MainConnection, QStringLiteral("insert into BEALLITASOK (CIM, ERTEK) values ('Proba', 'x')"));
  const std::vector<std::pair<const char*, std::function<void()>>> segedek = {
      {"BeallitasOlvas", [] { BeallitasOlvas(QStringLiteral("Proba"), QString()); }},
      {"SorVan", [] { SorVan(QStringLiteral("select id from raktar")); }},
      {"RaktarNevLekerdezes", [] { RaktarNevLekerdezes(1); }},
      {"RaktarAzonositoLekerdezes", [] { RaktarAzonositoLekerdezes(QStringLiteral("Kettő")); }},
      {"TobbRaktarVan", [] { TobbRaktarVan(true); }},
      {"MaxDevizaTizedesjegy", [] { MaxDevizaTizedesjegy(); }},
      {"NyelvNevLekerdezes", [] { NyelvNevLekerdezes(1); }},
      {"ForditasLekerdezes", [] { ForditasLekerdezes(1, 1, 2); }},
      {"UgyfelKedvezmeny", [] { UgyfelKedvezmeny(1); }},
      {"IranyitoszamVarosa", [] { IranyitoszamVarosa(QStringLiteral("1011")); }},
  };
  // The outer query is one of the data module's shared objects in turn. A helper that borrowed the
  // same object would reopen it on its own statement and the loop would go on over foreign rows.
  for (Lekerdezes* kulso : {&DataModule1->CommonQuery, &DataModule1->CommonQuery2, &DataModule1->SegedQuery}) {
    for (const auto& [nev, seged] : segedek) {
      QStringList olvasott;
      kulso->Open(QStringLiteral("select megnevezes from raktar order by id"));
      for (; !kulso->Eof(); kulso->Next()) {
        olvasott << kulso->AsString(QStringLiteral("megnevezes"));
        // The call sits between reading a row and stepping on; a helper that ran this cursor to
        // its end would leave just "Egy" in the list.
        seged();
      }
      kulso->Close();
      // Comparing the joined names catches lost, repeated and reordered rows alike.
      EXPECT_EQ(olvasott.join(QLatin1Char(',')), QStringLiteral("Egy,Kettő,Három,Négy")) << nev;
    }
  }
}
