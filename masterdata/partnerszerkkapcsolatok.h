#pragma once
// What other subsystems hand the partner editor: the taxpayer look-up of the
// tax-authority connection, the customer of the order being recorded and
// the supplier's tax number of an incoming invoice downloaded from the tax
// authority. Each is installed by its subsystem; unset, the editor goes on
// without it.
#include <QString>
#include <functional>

// The tax number and the billing data of a partner as the editor holds them;
// the look-up fills what was blank.
struct TAdozoAdatok {
  QString Adoszam;
  QString Nev;
  QString Orszag;
  QString Irsz;
  QString Varos;
  QString Cim;
};

enum class AdozoLekerdezesEredmeny { NemFutott, Letezik, NemLetezik, Sikertelen };

// The taxpayer look-up: it decides itself whether to query (Hungarian
// partner, 8 or 11 digits, blank name or blank address, a tax-authority
// user, the forced flag or the company's setting), shows its own failure
// message, and fills only what was blank.
using TAdozoLekerdezes = std::function<AdozoLekerdezesEredmeny(TAdozoAdatok& adatok, bool kenyszeritett)>;
TAdozoLekerdezes& AdozoLekerdezesSzolgaltatas();

// Runs the installed look-up. Without one, a query that would have run
// counts as failed: its warning is shown and nothing changes.
AdozoLekerdezesEredmeny AdoszambolCimkitoltes(TAdozoAdatok& adatok, bool kenyszeritett);
// The conditions under which the look-up queries the tax authority.
bool AdozoLekerdezesIndokolt(const TAdozoAdatok& adatok, bool kenyszeritett);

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
