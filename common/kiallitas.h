#pragma once
// Helpers of the windows that issue or record documents: the last-used
// offer for a newly chosen customer, the kind letter of a header table, the
// EU tax numbers of the document being edited, the EU look-ups of partners
// and VAT keys, and the issue-date check.
#include <QDate>
#include <QString>
#include <functional>

class Lekerdezes;

// Opens the query (on the company connection) on the customer's most recent
// documents. For "BEJOVOSZAMLA" or "SZMEGRENDELES" one row of that table
// with DEVIZANEM and FIZMODKOD; otherwise the tables of the comma list (the
// window's own first) with NYELVELSO, NYELVMASOD and DEVIZANEM, newest date
// first, then by list order, then the newest id (customer orders count as
// languages 1 and 1). A failure leaves the query closed: nothing is offered.
void IntelligensFelajanlasLekerdezes(Lekerdezes& q, const QString& tablak, int ugyfelId);
// The sales documents' tables for that offer, the window's own ("szallitolevel") first.
QString IntelligensFelajanlasTablak(const QString& sajat);

// The kind letter stored on item and address rows for the header table
// (exact upper-case name: "SZAMLA" gives "S"); empty for any other name.
QString BizonylatTipusBetu(const QString& fejTabla);

// What the open issue or recording window of a line table shows: its issuer
// and customer data texts, or for orders and purchase documents the
// header's EU tax number and partner.
struct TBizonylatFejAdatok {
  QString KiallitoAdatok;
  QString UgyfelAdatok;
  QString EUAdoszam;
  int UgyfelID = 0;
};
// An issue window registers the source of its header data under its line
// table ("#tempszamlatetel") while it is open; an empty source removes it.
void BizonylatFejForrasBeallitas(const QString& munkaTabla, std::function<TBizonylatFejAdatok()> forras);
// The source that reads the data texts and partner from the window's
// working header table ("#tempbevetbizonylat").
std::function<TBizonylatFejAdatok()> MunkaFejForras(const QString& fejTabla);
// The issuer's and the customer's EU tax numbers of the document edited in
// the window of the line table: from its data texts for sales documents and
// goods receipts; the company setting "CEG_EUADOSZAM" and the order header's
// number for customer orders, or the partner's number for supplier orders
// and incoming invoices. Both empty for any other table or a closed window.
void BizonylatEUAdoszamok(const QString& munkaTabla, QString& kiallitoEUAdoszam, QString& ugyfelEUAdoszam);

// The partner's EU VAT number, trimmed; empty for id 0 or no row.
QString EUAdoszamLekerdezes(int ugyfelId);
// The id of the EU-exempt VAT key ("EUA" at 0 %); 0 unless exactly one.
int EUAAfakulcsAzonosito();

// The check the invoice saving, the simplified invoice of the counter sale
// and batch invoicing run on the issue date; every date is accepted.
bool SzamlaKeltEllenorzes(const QDate& datum);
