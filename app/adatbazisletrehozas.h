#pragma once
// Reaching and creating the databases, starting the local server, and the
// index maintenance of company databases.
#include <QString>

class QLabel;

inline const QString RendszerAdatbazisNev = QStringLiteral("qx_lomvaprg_rendszer");

// Starts the local PostgreSQL cluster whose data folder the machine value
// "SQLADATMAPPA" names. 1 the server runs, 0 the start failed, -1 the state
// could not be read.
int SQLPeldanyInditas(QLabel* statusz);

// Connects the connection to the database, creating the database first when
// it cannot be opened. Reports its own failures.
bool AdatbazisKapcsolodasVagyLetrehozas(const QString& kapcsolat, const QString& adatbazisNev, QLabel* statusz);

// The settings every database of the program gets once created (date style,
// number format), set on the server connection.
bool AdatbazisBeallitasa(const QString& kapcsolat, const QString& adatbazisNev);

// The accent check; false when the user chose not to go on.
bool EkezetVizsgalat(const QString& kapcsolat);

// Rebuilds the fragmented indexes of the company database.
void IndexOptimalizalas(const QString& kapcsolat, QLabel* statusz);

// Company entry's decision: true when entry may go on (the rebuild and the
// comparison of the stock balances with their item rows ran, or were not
// due); false when another workstation is rebuilding right now, or the
// balances could not be repaired.
bool IndexKarbantartas(const QString& kapcsolat, QLabel* statusz);
