#pragma once
// Running schema scripts batch by batch, and saving in retried transactions.
#include <QStringList>
#include <functional>

class Lekerdezes;

// Runs the lines batch by batch: a line that is exactly "GO" (blanks and
// control characters around it aside) ends a batch. Text after the last "GO"
// is not run. At the first error the rest is skipped and, in a transaction,
// everything is rolled back. Shows no message.
bool SQLScriptFuttatas(const QString& kapcsolat, const QStringList& sorok, bool tranzakcioban,
                       QString* hiba = nullptr);

// Waits the milliseconds with the window messages flowing (never a bare
// sleep on the UI thread).
void VarakozasEsemenyekkel(int ms);

// Runs the work in one transaction on the connection, up to three attempts
// one second apart. A lost connection is not retried: its error is rethrown.
// Returns false with the last error text when every attempt failed.
bool TranzakcioHaromProbalkozas(const QString& kapcsolat, const std::function<void()>& munka,
                                QString* hiba = nullptr);

// Called with the connection's name right before every commit of
// TranzakcioHaromProbalkozas and EgysegkentFut (a unit of its own, not one
// under a savepoint); none by default. A test of several workstations
// holds commits there, so that two units meet inside their transactions.
void VeglegesitesElottBeallitas(std::function<void(const QString& kapcsolat)> hivas);

// Runs the work with a query on the connection; a failed statement gives
// false and leaves any rollback to the caller. A lost connection is rethrown.
bool HibaNelkulFut(const QString& kapcsolat, const std::function<void(Lekerdezes&)>& munka);
// Runs the work as one unit: under a savepoint of the transaction open on
// the connection (which stays usable when the work fails), or in a
// transaction of its own. A failure undoes the work and gives false; a lost
// connection is rethrown.
bool EgysegkentFut(const QString& kapcsolat, const std::function<void(Lekerdezes&)>& munka);
