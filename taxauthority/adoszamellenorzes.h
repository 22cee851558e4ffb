#pragma once
// Hungarian tax numbers: form, check digit, group marker, the customer's
// VAT status and the online taxpayer check.
#include <QString>

// 8 or 11 digits (separators aside), no "/" or "\"; with a country given
// that is not Hungary the check digit must hold too.
bool IsMagyarAdoszam(const QString& adoszam, const QString& orszag);
// The check digit (8th) of the base number, of 8 or 11 digits.
bool AdoszamCDVEllenorzes(const QString& adoszam);
// 4 for a member of a VAT group, 5 for a group's own number (the 9th digit
// of an 11-digit number), else 0.
int CsoportosAdoszam(const QString& adoszam);
// The customer VAT status of the invoice data: "PRIVATE_PERSON" for "-",
// "DOMESTIC" for a Hungarian number (unless a foreign community VAT number
// is given), else "OTHER".
QString GetCustomerVatStatus(const QString& adoszam, const QString& orszag, const QString& euAdoszam);

// What the taxpayer query found for a tax number.
struct TNAVAdoszambolCim {
  bool Ervenyes = false;
  QString VatCode;
  QString CountyCode;
  QString Nev;
  QString Orszag;
  QString Irsz;
  QString Varos;
  QString Cim;
};

// A real Hungarian tax number by form and check digit and, online, by the
// taxpayer query (which fills the record). A 10-character "HU" number is
// taken by its digits with the flag. Unless silent, a fault is shown with
// the number as typed. An unreachable service leaves the number valid.
bool ValosAdoszamEllenorzes(const QString& adoszam, bool online, TNAVAdoszambolCim& cim, bool huLevagas, bool csendes);
// The same offline.
bool ValosAdoszamEllenorzes(const QString& adoszam, bool huLevagas, bool csendes);

enum class TNavAdozoEredmeny {
  // The authority knows the taxpayer: the record holds its name and address.
  Talalt,
  // The number is unknown to the authority.
  NemLetezik,
  // The number is malformed, fails its check digit, or the authority says
  // it is not valid.
  Ervenytelen,
  // No query was possible: no technical user, an outage, or the service is
  // down or unreachable.
  NemElerheto,
};
// The online taxpayer query of a Hungarian tax number (8 or 11 digits,
// dashes allowed; "HU" and 8 digits too), silently; the record is filled
// when found.
TNavAdozoEredmeny NavAdozoLekerdezes(const QString& adoszam, TNAVAdoszambolCim& cim);
