#pragma once
// The report of a payment request or completion certificate and its output
// (the print windows' shared entry).
#include <QString>
#include <functional>
#include <memory>

class Riport;
struct TSzolgFajta;

// As SzolgNyomtatas, leaving the laid-out report in riport.
bool SzolgRiportNyomtatas(const TSzolgFajta& f, int id, const QString& eszkoz, int mod, const QString& fejTabla,
                          const QString& tetelTabla, std::unique_ptr<Riport>& riport);
// Told of the report just before it goes to a printer; a test directs it
// into a file there.
std::function<void(Riport&)>& SzolgNyomtatoElott();
