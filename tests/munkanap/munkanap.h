#pragma once
// The simulated working day: several workstations on one company, each a
// process of its own (the program's library with its own connections,
// login and company entry, as a workstation runs the program), driven by a
// seeded plan through the program's windows and commands, while the books'
// rules are checked on the committed state after every operation.
//
// A process per workstation, not a thread: the session (the logged-in user,
// the company, the rights read from them), the company connection and the
// document windows' working tables are the program's process-wide state,
// and Qt's windows live on one thread of a process.
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What a run is: its seed, how many workstations play how many operations
// each, and the operations a run leaves out (their names, comma-separated).
struct TMunkanapTerv {
  quint64 Mag = 0;
  int Allomasok = 8;
  int Muveletek = 40;
  QStringList Kihagyott;
};

// The run's plan from the environment: LOMVARA_MUNKANAP_MAG (the seed; a
// fresh one from the clock when "uj"), LOMVARA_MUNKANAP_ALLOMASOK,
// LOMVARA_MUNKANAP_MUVELETEK, LOMVARA_MUNKANAP_KIHAGYOTT; unset ones take
// the given defaults.
TMunkanapTerv MunkanapTervKornyezetbol(const TMunkanapTerv& alap);

// A seeded random source (splitmix64): the same seed draws the same numbers
// on every machine.
class TVeletlen {
 public:
  explicit TVeletlen(quint64 mag) : m_allapot(mag) {}
  quint64 Kovetkezo();
  // 0 .. n-1 (0 for n below 1).
  int Szam(int n);
  // lo .. hi inclusive.
  int Kozott(int lo, int hi) { return lo + Szam(hi - lo + 1); }
  // True with the chance p (0 .. 1).
  bool Esely(double p);
  template <class L>
  const auto& Valaszt(const L& lista) {
    return lista[Szam(int(lista.size()))];
  }

 private:
  quint64 m_allapot;
};

// The workstation's seed: the run's seed and its number.
quint64 AllomasMag(quint64 mag, int allomas);
// The seed of the workstation's operation n (from 1): each operation draws
// from its own, so that a replay plays every workstation's operations in
// the same order with the same choices, whatever the earlier ones met.
quint64 MuveletMag(quint64 allomasMag, int muvelet);

// A paired moment of the day: the workstations (two or three) told to play
// their operation n at the same moment on the same rows (its seed), meeting
// right before each save and at its commit, so that their checks and
// commits overlap. None (empty) for half the operations.
struct TTalalkozo {
  QList<int> Allomasok;
  quint64 Mag = 0;
};
TTalalkozo Talalkozo(quint64 mag, int allomasok, int muvelet);

// The users the workstations log in as (one each): "allomas1" ... with the
// password of AllomasJelszo; the first is the administrator.
QString AllomasLogin(int allomas);
QString AllomasJelszo(int allomas);

// The files of a run's folder: each workstation's operation log and the
// line its end writes.
QString AllomasNaplo(const QString& mappa, int allomas);
QString AllomasVege(const QString& mappa, int allomas);

// The command line of a workstation process: "--munkaallomas <n> --mag
// <seed> --allomasok <count> --muveletek <count> --mappa <folder> --konfig <folder>
// [--kihagyott <names>] [--zaras]"; with "--zaras" it only closes the day
// (MunkaallomasZaras).
inline const QString MunkaallomasKapcsolo = QStringLiteral("--munkaallomas");
// Runs one workstation: the process's whole life. Its exit code: 0 every
// operation done and every check held, 1 a rule broken (the log says
// which), 2 it could not start.
int MunkaallomasFuttatas(int argc, char** argv);
