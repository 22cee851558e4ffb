#pragma once
// The offline rules an outgoing invoice must keep before it is issued: the
// customer's tax number on a reverse-charge invoice, VAT group numbers, the
// issuer against the customer and the company, and which VAT exemption case
// suits which customer. Each gives the refusal's message, empty when the
// rule holds.
#include <QString>

// A reverse-charge (FAD) line needs the customer's tax number: a full
// Hungarian one for a Hungarian (or blank) country, and no foreign customer.
QString ForditottAfaVevoHiba(const QString& adoszam, const QString& euAdoszam, const QString& orszag);

// A Hungarian customer's number of a VAT group: a member's own number (9th
// digit 4) must not stand in the field, a group number (5) begins with
// "177", and the member's number written in the customer data text does not.
QString CsoportosVevoAdoszamHiba(const QString& adoszam, const QString& ugyfelAdatok);

// Issuer and customer with the same first 8 characters: inside one VAT group
// or one taxpayer no invoice can be issued. Empty when they differ.
QString AzonosAdoszamHiba(const QString& kiallitoAdoszam, const QString& vevoAdoszam);

// The issuer's first 8 characters against the company's registered tax
// number (its digits).
QString KiallitoCegAdoszamHiba(const QString& kiallitoAdoszam, const QString& cegAdoszam);

// The first 8 characters of two tax numbers differ (upper case).
bool AdoszamElsoNyolcElter(const QString& a, const QString& b);

// The VAT exemption case of a 0 % line on a reported invoice against the
// customer's VAT status ("PRIVATE_PERSON", "DOMESTIC", "OTHER"); a storno
// only needs a case.
QString AfaCaseVevoHiba(int navCaseId, const QString& vevoStatusz, bool storno, const QString& afakulcsNev);
