#pragma once
// The report of a payment request or completion certificate and its output
// (the print windows' shared entry).
#include <QList>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <utility>

class Riport;
struct TSzolgFajta;

// A print over a header prepared for it (the order confirmation): the
// title's tag, the settings of the unit-price mode and of the copies, the
// document name's word, the reference (caption tag, value), the cells of
// the header box (tag, text), the currency text and a closing comment
// column printed above the lower comment. Empty: the payment request's.
struct TSzolgRiportValtozat {
  int CimTag = 200;
  QString EgysegarModBeallitas, PeldanyszamBeallitas;
  QString NyomtatasNev = QStringLiteral("Díjbekérő");
  std::function<std::pair<int, QString>(const QVariantMap& fej)> Hivatkozas;
  std::function<QList<std::pair<int, QString>>(const QVariantMap& fej)> FejDobozCellak;
  std::function<QString(const QVariantMap& fej)> DevizaSzoveg;
  QString ZaroMegjegyzesMezo;
};
bool SzolgRiportNyomtatas(const TSzolgFajta& f, const TSzolgRiportValtozat& v, int id, const QString& eszkoz, int mod,
                          const QString& fejTabla, const QString& tetelTabla, std::unique_ptr<Riport>& riport);

// As SzolgNyomtatas, leaving the laid-out report in riport.
bool SzolgRiportNyomtatas(const TSzolgFajta& f, int id, const QString& eszkoz, int mod, const QString& fejTabla,
                          const QString& tetelTabla, std::unique_ptr<Riport>& riport);
// Told of the report just before it goes to a printer; a test directs it
// into a file there.
std::function<void(Riport&)>& SzolgNyomtatoElott();
