#pragma once
// One saved invoice: e-mailed with its PDF attached, printed or written to
// PDF through the invoice print window, and its number of paper copies.
#include <QString>
#include <functional>

class Lekerdezes;

// The invoice print window and the e-invoice PDF download, installed by the
// subsystems that own them. An empty one fails.
struct TSzamlaSzolgaltatasok {
  // Prints the invoice to the device ("Screen", "Printer", "EDIPRINTER",
  // "PDFFile"; PDF files go through PDFKeszitesEmailhez into the folder,
  // empty = the e-mail folder) from the head, item and product-fee tables
  // (the last may be empty); true when done.
  std::function<bool(int szamlaId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                     const QString& tetelTabla, const QString& termekdijTabla, const QString& mappa)>
      SzamlaNyomtatas;
  // Downloads the uploaded e-invoice's PDF; true when the file exists. For
  // e-mail the path is left in EmailPDFFajlNev.
  std::function<bool(int szamlaId, bool emailhez, const QString& mappa)> EszamlaPDFLetoltes;
};
TSzamlaSzolgaltatasok& SzamlaSzolgaltatasok();

// E-mails the invoice with its PDF (printed for a paper invoice, downloaded
// for an uploaded e-invoice) and marks it sent. EDI e-invoices and e-invoices
// still uploading are refused. True when the e-mail window sent it.
bool SzamlaEmailKuldes(int szamlaId, Lekerdezes& q);

// Prints the invoice from the saved tables through the invoice print window;
// false, without a message, when printing fails.
bool SzamlaNyomtatasMeghivas(int szamlaId, const QString& eszkoz, int elonezetMod, const QString& mappa);

// The number of paper copies: 1 with the single-copy flag, else the payment
// method's copies when set, else the setting "Számla példányszáma".
int SzamlaPeldanyszam(int fizmodId, bool egyPeldany);
