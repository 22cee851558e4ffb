#pragma once
// The large company of the benchmarks. The server comes from the environment:
// LOMVARA_BENCH_PGPORT, LOMVARA_BENCH_SQLUSER, LOMVARA_BENCH_SQLPASS (on
// 127.0.0.1). Messages of the program go to the console.
#include <QString>
#include <QtGlobal>
#include <memory>

inline const QString NagyCegAdatbazis = QStringLiteral("qx_lomvaprg_nagyceg");

// Counts of the generated company at scale 1.
struct NagyCegMeret {
  int termek = 50000;
  int ugyfel = 20000;
  int szamla = 350000;
  int szallitolevel = 50000;
  int bevet = 70000;
  int atadas = 15000;
  int leltar = 15000;
  int megrendeles = 20000;
  int szmegrendeles = 5000;
  NagyCegMeret szorozva(double meret) const;
};

class BenchKornyezetAdatok;

// Machine settings and main-window state pointing at the server, the
// console in place of message boxes, the data module and the script holder,
// for the lifetime of the object; one, inside the application object's.
class BenchKornyezet {
 public:
  BenchKornyezet();
  ~BenchKornyezet();
  BenchKornyezet(const BenchKornyezet&) = delete;
  BenchKornyezet& operator=(const BenchKornyezet&) = delete;

 private:
  std::unique_ptr<BenchKornyezetAdatok> m_adatok;
};
// MainConnection on the large company, brought to this build's schema by the
// program's own company check, as an entry brings it; false when it does
// not exist.
bool NagyCegKapcsolodas();
// Drops and creates a company database of that name with the program's own
// company check; MainConnection stays open on it.
bool UjCegAdatbazis(const QString& adatbazis);
// Drops and creates the company database with the program's own company
// check, then fills it from the seed. Prints each step with its time.
bool NagyCegGeneralas(quint64 mag, const NagyCegMeret& meret);
// The company's index script: creates the indexes that are missing.
bool IndexekLetrehozasa();

// The file the save dialogs answer from now on; empty: cancelled.
void MentesiFajlValasz(const QString& fajl);

// The year of the newest invoice the generator wrote (numbered "SZ" and seven
// digits): the documents the benchmarks add of this year do not count.
int LegujabbSzamlaEv();
