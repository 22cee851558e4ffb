#pragma once
// The loopback stand-in of the online invoice interface
// (tests/support/navpeer/navpeer.py): started on a free port with a
// throwaway CA that the machine settings make navcomm trust.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/support/pythonpeer.h"

struct NavPeerFelhasznalo {
  QString login;
  QString jelszo;
  QString alairo;
  QString csere;
  QString adoszam;
};

class NavPeer : public PythonPeer {
 public:
  NavPeer();
  // The interface's address and the CA go into the machine settings, the
  // companion's folder into the session.
  void Beallitas() const;
  void Felhasznalok(const std::vector<NavPeerFelhasznalo>& f) const;
  // The company's technical user stored as the settings window stores it
  // (encrypted), with the company's tax number; false when not stored.
  static bool CegBekotes(const NavPeerFelhasznalo& f);
  // A taxpayer for Adozok(): "23456787", VEVŐ BT, 2000 Szentendre, Duna
  // korzó 5., VAT code 2, county 13.
  static QJsonObject MintaAdozo();
  // Answers on demand (mod.json), taxpayers (adozok.json), digests
  // (kivonat.json), inbound invoice data (bejovok.json).
  void Mod(const QJsonObject& mod) const;
  void Adozok(const QJsonObject& adozok) const;
  void Kivonat(const QJsonArray& sorok) const;
  void Bejovok(const QJsonObject& szamlak) const;
  // Faults over all requests: every idotullepes-th is held for the delay,
  // every other eldobas-th dropped (0 = never); both are processed and get
  // no answer.
  void Zavar(int eldobas, int idotullepes, double kesleltetes) const;
  // The invoice numbers of the reports (not annulments) that reached it, in
  // order.
  QStringList BekuldottSzamlak() const;
  // The transactions taken for the invoice number (an annulment's is its
  // reference) and operation ("CREATE", "ANNUL"...), in order.
  QStringList Tranzakciok(const QString& szam, const QString& operacio) const;
  // Waits (10 seconds at most) until that many such transactions are taken.
  bool TranzakciokraVar(const QString& szam, const QString& operacio, int db) const;

 private:
  void iras(const QString& nev, const QByteArray& tartalom) const;
};
