#pragma once
// A partner's or a document address's name and address filled from the
// taxpayer query after its tax number was typed.
#include <QString>

struct TAdoszambolCimAdatok {
  QString Adoszam;
  QString Nev;
  QString Orszag;
  QString Irsz;
  QString Varos;
  QString Cim;
};

// For a Hungarian 8- or 11-digit number whose name, or whose whole address,
// is blank, with a technical user set and the company's check of customers'
// tax numbers on (or forced): queries the authority (warnings shown) and
// fills the blank name, the blank address, and an 8-digit number's VAT and
// county codes. "1" valid, "0" queried but not valid, empty when no query
// was made.
QString AdoszambolCimkitoltes(TAdoszambolCimAdatok& adatok, bool kenyszeritett);
