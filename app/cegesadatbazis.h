#pragma once
#include <QString>
#include <QtGlobal>

class QLabel;

// Brings the company database of the connection to the state this build of
// the program expects: creates and upgrades the tables, fills the code tables
// (the company's own seed data only with alapadatokkal), creates the missing
// indexes and records the build. A database of a newer build is refused.
// Workstations run it one at a time on a database (CegesAdatbazisZar); a
// second run changes nothing. False (after its message) stops the entry or
// creation.
bool CegesAdatbazisEllenorzes(const QString& kapcsolat, QLabel* statusz, bool alapadatokkal);

// Moves the issuer of the table's documents from the user id to the login
// name (FELHASZNALONEV) on the connection; the administrator's documents keep
// an empty owner. False after its message.
bool FelhasznaloNevMezoAtallitas(const QString& kapcsolat, const QString& tabla, QLabel* statusz = nullptr);

// Key of the advisory lock that the check holds on the company database;
// other work that changes a company's schema waits on the same key.
inline constexpr qint64 CegesAdatbazisZar = 0x4C4D56434547;

// Compares every stock balance with the sum of its item rows and sets the
// differing ones again in one statement. False after its message.
bool KeszletEgyenlegekEgyeztetese(const QString& kapcsolat, QLabel* statusz);

// The program's build: the last dotted part of its version.
int ProgramBuild();
