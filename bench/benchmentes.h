#pragma once
// What the save benchmarks share: the products of the working copies, the
// pads, and workstations saving side by side.
#include <benchmark/benchmark.h>

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "bench/benchceg.h"
#include "bench/benchfuttatas.h"
#include "common/beallitasok.h"
#include "common/kiallitasmentes.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

// The tail of a statement over stock-managed products (t) without serials,
// LOTs or expiry dates that also meet feltetel (" and ..."), with the 27% VAT
// key (a): its values are BenchTermekEltolas() and the number of lines.
inline QString BenchKeszletesTermekekAhol(const QString& feltetel) {
  return QStringLiteral(
             " from termek t, (select id from afakulcs where kulcs = 27 order by id limit 1) a "
             "where t.keszletkezeles = 'T' and t.gyariszamos is null and t.lotkezeles is null and "
             "t.szavatossag is null") +
         feltetel + QStringLiteral(" and t.id > ? order by t.id limit ?");
}
inline const QString BenchKeszletesTermekek = BenchKeszletesTermekekAhol(QString());
// Those that no reserving customer order holds: a sale of them never meets
// the question about other partners' reservations, which the console
// answers "No".
inline const QString BenchFoglalatlanKeszletesTermekek = BenchKeszletesTermekekAhol(QStringLiteral(
    " and not exists (select 1 from megrendelestetel mt join megrendeles m on m.id = mt.fejid "
    "where m.foglalas = 'T' and mt.termekid = t.id)"));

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

// The working tables of a document on q's connection, made anew: the header
// like fejMinta (its identity too when fejIdentitas), the address row like
// CIMBONTAS and the lines like BIZTETEL, their date left open.
inline void BenchMunkaTablak(Lekerdezes& q, const QString& fej, const QString& fejMinta, bool fejIdentitas,
                             const QString& cimbontas, const QString& tetel) {
  for (const QString& tabla : {fej, cimbontas, tetel})
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + tabla);
  const QString identitas = fejIdentitas ? QStringLiteral(" including identity)") : QStringLiteral(")");
  q.ExecSQL(QStringLiteral("create temp table %1 (like %2 including defaults").arg(fej, fejMinta) + identitas);
  q.ExecSQL(QStringLiteral("create temp table %1 (like CIMBONTAS including defaults)").arg(cimbontas));
  q.ExecSQL(QStringLiteral("create temp table %1 (like BIZTETEL including defaults including identity)").arg(tetel));
  q.ExecSQL(QStringLiteral("alter table %1 alter column DATUM drop not null").arg(tetel));
}

// The final save as the save button runs it, without the windows around it
// and the steps after the commit: the phase-0 checks and the preparation,
// then the attempts' checks and the saving transaction. Nullptr or what
// failed.
inline const char* BenchVeglegesMentes(TKiallitasFajta& f) {
  if (!KiallitasAdatmentesElokeszites(f))
    return "nem előkészítve";
  TKiallitasMentes mentes(f.Leiras());
  return KiallitasVeglegesMentes(f, mentes) == 0 ? "nem mentve" : nullptr;
}

// One attempt of the kind on the workstation's connection: true when stored.
inline bool BenchProba(TKiallitasFajta& f, const QString& kapcsolat) { return KiallitasMentesProba(f, kapcsolat).ID > 0; }

// One save per repetition: elokeszites, untimed, makes the working copy and
// gives the save, which gives nullptr or what failed. The first failure
// ends the run.
inline void BenchMentesMeres(benchmark::State& state,
                             const std::function<std::function<const char*()>()>& elokeszites) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::function<const char*()> mentes = elokeszites();
    state.ResumeTiming();
    if (const char* hiba = mentes()) {
      state.SkipWithError(hiba);
      break;
    }
  }
}

// Deletes the documents of the header table that a run made (where
// feltetel holds), their lines and address rows of fejTipus first.
inline void BenchSajatBizonylatokTorlese(Lekerdezes& q, const QString& fejTabla, const QString& fejTipus,
                                         const QString& feltetel) {
  const QString sajat = QStringLiteral("(select id from %1 where %2)").arg(fejTabla, feltetel);
  for (const char* tabla : {"biztetel", "cimbontas"})
    q.ExecSQL(QStringLiteral("delete from %1 where fejtipus = ? and fejid in ").arg(QLatin1String(tabla)) + sajat,
              {fejTipus});
  q.ExecSQL(QStringLiteral("delete from %1 where %2").arg(fejTabla, feltetel));
}

// The ten-workstation counters: the documents numbered with the prefix
// (and feltetel), their distinct numbers, the serials' span, the lost ones.
inline void BenchSorszamSzamlalok(benchmark::State& state, const char* dokumentumok, const QString& tabla,
                                  const QString& szamMezo, const QString& sorszamMezo, const QString& elotag,
                                  const QString& feltetel, int elveszett) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db, count(distinct %2) as kulonbozo, max(%3) - min(%3) + 1 as terjedelem "
                        "from %1 where %2 like ?")
                 .arg(tabla, szamMezo, sorszamMezo) +
             feltetel,
         {elotag + QStringLiteral("%")});
  state.counters[dokumentumok] = q.AsInteger(QStringLiteral("db"));
  state.counters["kulonbozo"] = q.AsInteger(QStringLiteral("kulonbozo"));
  state.counters["terjedelem"] = q.AsInteger(QStringLiteral("terjedelem"));
  state.counters["elveszett"] = elveszett;
}

// The main() of a save benchmark: the large company with its indexes, what
// an earlier run left removed, the benchmarks that elokeszites sets up and
// registers run, and what they made removed again. The exit code.
// Settings a run needs; the values before it are put back at its end.
class BenchBeallitasok {
 public:
  explicit BenchBeallitasok(std::vector<std::pair<QString, QString>> ertekek) : m_ertekek(std::move(ertekek)) {}
  void beallitas() {
    m_regi.clear();
    for (const auto& [kulcs, ertek] : m_ertekek) {
      m_regi << BeallitasOlvas(kulcs, QString());
      BeallitasIr(kulcs, ertek);
    }
  }
  void visszaallitas() {
    for (qsizetype i = 0; i < m_regi.size(); ++i)
      BeallitasIr(m_ertekek[size_t(i)].first, m_regi[i]);
    m_regi.clear();
  }

 private:
  std::vector<std::pair<QString, QString>> m_ertekek;
  QStringList m_regi;
};

// The counter sale's checks and the batch read the company's name from the
// users' database, which the large company has none of: a session table
// stands in for it.
inline void BenchCegnevHelyettesites() {
  const TMainFormAdatok& f = Foablak();
  KapcsolatMegnyitas(RendszerConnection,
                     KapcsolatAdatokAdatforrasbol(f.Adatforras, f.SQLFelhasznalo, f.SQLJelszo, NagyCegAdatbazis));
  Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("create temp table cegek (id integer, cegnev text)"));
  Lekerdezes(RendszerConnection).ExecSQL(QStringLiteral("insert into cegek values (?, 'Bench Kft')"), {f.CegID});
}

inline int BenchMentesProgram(int& argc, char** argv, const std::function<void()>& takaritas,
                              const std::function<void()>& elokeszites) {
  BenchAlkalmazas alkalmazas(argc, argv);
  if (!NagyCegMegnyitasa() || !IndexekLetrehozasa())
    return 1;
  takaritas();
  benchmark::AddCustomContext("cores", std::to_string(std::thread::hardware_concurrency()));
  elokeszites();
  BenchmarkokFuttatasa(argc, argv);
  takaritas();
  return 0;
}
