#pragma once
// The procedures of the main window that windows of every part of the
// program call: e-mail of one document or of a batch, warranty letters, the
// partner and product data sheets, a goods receipt from an incoming invoice
// and an invoice's PDF for the bookkeeping export. Each refuses while the
// window it opens is already open in the background. The windows belong to
// other parts of the program, which install their makers in the session's
// FoablakAblakok(); without its maker a procedure opens nothing and returns
// its neutral result.
#include <QDate>
#include <QString>

#include "session/foablakablakok.h"

// A saved invoice printed from its tables, with the product-fee table when
// asked for and product-fee data exist.
TNyomtatasAdatok SzamlaNyomtatasAdatok(int szamlaId, const QString& eszkoz, bool termekdijjal);

// Opens the e-mail window for one message; true when it was sent. With an
// attachment, an invoice purpose and the company setting "Szamla email
// kuldes formatum" = "PDF-XML" the invoice's data file goes beside it.
bool EmailKuldes(int partnerId, const QString& cimzett, const QString& kapcsolattarto, const QString& partnerNev,
                 const QString& cel, const QString& targy, const QString& csatolmany, const QString& bizonylatszam,
                 const QString& fizetendo, const QString& fizmod, const QString& hatarido);
// The data file of an e-mailed invoice: the folder of e-mail files, the
// number made safe for file names without dots, then "._xml"; empty without
// the folder.
QString SzamlaAdatFajlNev(const QString& bizonylatszam);
// Writes the invoice's data file for e-mail (owner-only, in the folder of
// e-mail files); its path, or empty when it was not written.
QString SzamlaAdatFajl(const QString& bizonylatszam);

// Batch e-mail of the documents the select statement gives (kind "SZAMLA"
// or "DIJBEKERO"); the files made for it go when its window closes. They
// are kept in the temporary table
// "tempkotegeltemailkuldes". The statement selects id, bizonylatszam,
// eszamlafile, fizetendo, devizanem, tizedesbeallitasok, fizmodnyomt,
// esedekesseg, ugyfelid, ugyfelnev and hibanaplo.
void KotegeltEmailKuldes(bool kihagyottFigyelmeztetes, bool sorKell, int vartDarab, const QString& lekerdezes,
                         const QString& fajta);

// Prints the warranty letters of a document; with csakGaranciaval only when
// it has a line of a warranty product with a positive quantity.
void GarancialevelMeghivas(const QString& fajta, int bizonylatId, const QDate& kelt, const QDate& masodikDatum,
                           bool csakGaranciaval);

// The data sheets: the id of the saved record, 0 when cancelled, refused or
// failed.
int PartnerAdatlapMeghivas(const QString& hivoForm, int partnerId, int masolandoId);
int TermekAdatlapMeghivas(const QString& hivoForm, int termekId, int masolandoId);

// Records a goods receipt from an incoming invoice at its exchange rate.
void BejovoSzamlabolBevetelezes(int bejovoSzamlaId, const QString& devizanem, double arfolyam);

// The invoice's PDF as Base64 text for the bookkeeping export; empty when
// no PDF results. Uploaded e-invoices are downloaded, the others printed.
QString CashBookSzamlaPDFExport(int szamlaId, const QString& tipusinfo, const QString& eszamlafile);
