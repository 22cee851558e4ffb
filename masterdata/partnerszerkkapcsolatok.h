#pragma once
// What other subsystems hand the partner editor: the taxpayer look-up of the
// tax-authority connection, the customer of the order being recorded and
// the supplier's tax number of an incoming invoice downloaded from the tax
// authority. Each is installed by its subsystem; unset, the editor goes on
// without it.
#include <QString>
#include <functional>

#include "taxauthority/adoszambolcim.h"

// The taxpayer look-up of a typed tax number ("1" valid and filled, "0"
// not valid, empty when no query was made); unset, the tax authority's
// own.
using TAdozoLekerdezes = std::function<QString(TAdoszambolCimAdatok& adatok, bool kenyszeritett)>;
TAdozoLekerdezes& AdozoLekerdezesSzolgaltatas();
QString PartnerAdozoLekerdezes(TAdoszambolCimAdatok& adatok, bool kenyszeritett);

// The customer typed in the order being recorded ("MegrendelesRogzitForm").
struct TMegrendelesUgyfel {
  QString SzlaNev, SzlaOrszag, SzlaIrsz, SzlaVaros, SzlaCim;
  QString Adoszam, EuAdoszam;
  QString PosNev, PosOrszag, PosIrsz, PosVaros, PosCim;
  QString Kapcsolattarto, Telefon, Fax, Email;
  int FizmodKod = 0;
};
std::function<bool(TMegrendelesUgyfel& ugyfel)>& MegrendelesUgyfelAdatai();

// The supplier's tax number of the incoming invoice being recorded when it
// was downloaded from the tax authority; empty otherwise.
std::function<QString()>& LetoltottBejovoSzamlaAdoszama();
