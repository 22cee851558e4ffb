#pragma once
// Posting of issued invoices to the Cashbook book-keeping service: the
// invoice-data XML with the invoice's PDF goes through the companion
// "cbcomm" over HTTPS, the key on its standard input; a posting's
// processing status is asked for by its hash. Nothing is stored about a
// posting: an invoice can be posted again at any time.
#include <QString>
#include <functional>

#include "finance/feladasidoszak.h"

// The company setting of the key (kept encrypted) and of the posting right
// after the issue ("1"/"0").
inline const QString CashbookKulcsBeallitas = QStringLiteral("Cashbook kulcs");
inline const QString CashbookSingleBeallitas = QStringLiteral("CBCashBookSingleFeladas");

// The stored key in clear, trimmed; empty when none is stored or it cannot
// be opened on this computer.
QString CashbookKulcs();
// Stores the key encrypted; false when it could not be stored.
bool CashbookKulcsTarolas(const QString& kulcs);

// One exchange with the service. metodus "POST" posts the request file and
// gives the hash of the pooled document; "GET" asks for the status of the
// hash (keresFajl names only the answer) and gives "" (not processed yet),
// "1" (processed) or status + "|" + message. Empty on every failure, after
// its warning; a rejected key runs kulcsHiba first.
QString FuncCBCOMM(const QString& keresFajl, const QString& hash, const QString& metodus, const QString& kulcs,
                   const std::function<void()>& kulcsHiba = {});

// Posts one invoice right after its issue; false (with the warning that the
// invoice can be posted later) when the service did not take it, false
// silently without a key. The invoice never changes.
bool CashBookfeladasSingleOK(int szamlaId, const QString& szamlaszam, bool folyamat, bool homokora);

// Posts the normal and simplified invoices of the period, then follows their
// processing; true when at least one was confirmed as processed.
bool CashBookfeladasOK(const QString& kulcs, const TFeladasIdoszak& idoszak,
                       const std::function<void()>& kulcsHiba = {});

// The request of one invoice (its path, empty after the builder's warning)
// and the wait between status queries; replaceable.
std::function<QString(int szamlaId, const QString& szamlaszam)>& CashbookKeresKeszites();
std::function<void(int ms)>& CashbookVarakozas();
