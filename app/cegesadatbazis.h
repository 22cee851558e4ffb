#pragma once
#include <QString>

class QLabel;

// Brings the company database to the state this build of the program
// expects; false (after its message) stops the entry or creation.
bool CegesAdatbazisEllenorzes(const QString& kapcsolat, QLabel* statusz, bool alapadatokkal);

// The program's build: the last dotted part of its version.
int ProgramBuild();
