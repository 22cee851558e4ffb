#pragma once
// One saved invoice: e-mailed with its PDF attached, printed or written to
// PDF through the invoice print window, and its number of paper copies.
#include <QString>

class Lekerdezes;

// E-mails the invoice with its PDF (printed for a paper invoice, downloaded
// for an uploaded e-invoice) and marks it sent. EDI e-invoices and e-invoices
// still uploading are refused. True when the e-mail window sent it.
bool SzamlaEmailKuldes(int szamlaId, Lekerdezes& q);

// Prints the invoice from the saved tables through the invoice print window
// (a PDF into the folder, empty = the e-mail folder); false, without a
// message, when printing fails.
bool SzamlaNyomtatasMeghivas(int szamlaId, const QString& eszkoz, int elonezetMod, const QString& mappa);

// The number of paper copies: 1 with the single-copy flag, else the payment
// method's copies when set, else the setting "Számla példányszáma".
int SzamlaPeldanyszam(int fizmodId, bool egyPeldany);
