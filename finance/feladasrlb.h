#pragma once
// The import file of the RLB accounting program: a fixed header line and one
// line per invoice of the period, fields separated by ";", the amounts in
// forints summed into at most four VAT groups, in code page 1250 with CR LF.
#include <QString>

#include "finance/feladasidoszak.h"

// False after the message of the failure; an invoice of a fifth VAT code is
// named and refused, and no file is left.
bool FeladasRLB(const TFeladasIdoszak& idoszak, const QString& fajl);

// The parts of a line, exposed for their tests: the payment code (1 cash, 2
// transfer, 3 cash on delivery, 4 cheque, 5 card) of a payment method's name;
// the VAT code of a rate (percent) and its tax-authority VAT case; the
// buyer's Hungarian tax number as written; the country code and the rest of
// an EU tax number.
int RLBFizetesiMod(const QString& fizmodNev);
int RLBAfaKod(double kulcs, int navCaseId);
QString RLBAdoszam(const QString& adoszam);
void RLBKozossegiAdoszam(const QString& euAdoszam, QString& orszagKod, QString& adoszam);
