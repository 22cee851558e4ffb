#pragma once
// Bulk reads: the rows of a query streamed from the server in its binary
// COPY format, for passes over millions of rows that must not pay a text
// conversion or a look-up by name per value. Fields are read by position,
// in the type the query gives them.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <functional>
#include <future>
#include <vector>

struct pg_conn;
class TElonyitottKapcsolatok;

class TTomegesSor {
 public:
  int MezoSzam() const { return int(m_mezok.size()); }
  bool IsNull(int mezo) const { return m_mezok[mezo].data() == nullptr; }
  qint32 Egesz(int mezo) const;      // integer
  double Valos(int mezo) const;      // double precision
  qint64 Idopont(int mezo) const;    // timestamp: microseconds from 2000-01-01
  bool Logikai(int mezo) const;      // boolean
  QByteArrayView Szoveg(int mezo) const { return m_mezok[mezo]; }  // text: its UTF-8 bytes

 private:
  friend class TTomegesOlvaso;
  QVarLengthArray<QByteArrayView, 16> m_mezok;
};

// Runs the query (SQL text without parameters) on the named connection and
// calls the function with each row, in the order the server sends them.
// Errors of the server throw AdatbazisHiba; an exception of the function
// ends the read and goes on to the caller, the connection left usable.
void TomegesOlvasas(const QString& kapcsolat, const QString& sql, const std::function<void(const TTomegesSor&)>& sor);

// The rows of several queries at once, each streamed on a connection of its
// own opened with the named connection's settings, in the snapshot of the
// named connection's transaction (one is begun and committed around the read
// when none is open) and under its statement time limit and JIT setting: the
// queries see what that transaction sees, except its own uncommitted writes
// and temporary tables. The function is called with the query's index and
// each of its rows from that query's own thread, at the same time as for
// the other queries. The work given (kozben) runs meanwhile on the calling
// thread, which may use the named connection. After every query and the work
// have ended, the first error of a query, of the function or of the work is
// thrown. The connections opened ahead (when given) take the first queries,
// the others open their own.
void ParhuzamosTomegesOlvasas(const QString& kapcsolat, const QStringList& sqlek,
                              const std::function<void(int lekerdezes, const TTomegesSor&)>& sor,
                              const std::function<void()>& kozben = {},
                              TElonyitottKapcsolatok* elonyitott = nullptr);

// Connections for a parallel read, opened ahead: from its making they are
// opened at once, on threads of their own, with the named connection's
// settings, while the caller goes on. A read takes them for its first
// queries, in their snapshot then; those no read took are closed with this.
class TElonyitottKapcsolatok {
 public:
  TElonyitottKapcsolatok(const QString& kapcsolat, int darab);
  ~TElonyitottKapcsolatok();
  TElonyitottKapcsolatok(const TElonyitottKapcsolatok&) = delete;
  TElonyitottKapcsolatok& operator=(const TElonyitottKapcsolatok&) = delete;
  // The i-th connection once open, no more this one's; null when i is beyond
  // them or taken already.
  pg_conn* Atvetel(int i);

 private:
  std::vector<std::future<pg_conn*>> m_nyitasok;
};
