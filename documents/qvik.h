#pragma once
// QVik instant-payment requests of saved documents payable in forints: the
// relay is called through the companion "cbcomm" with a request file, the
// payment reference and URL are stored on the document, and the URL is
// printed as a QR code under the QVik logo.
#include <QByteArray>
#include <QImage>
#include <QString>

#include "documents/qvikvalasz.h"

struct RiportElem;

// One relay call.
struct TQvikHivas {
  QString Akcio;  // "generate_eam", "cancel_eam" or "eam_status"
  QString Tid;
  QString Titok;
  QString Kozlemeny;
  QString Bizonylatszam;
  QString UgyfelId;
  qint64 Osszeg = 0;
  bool Csendes = false;
  // In: the request's reference (cancel, status). Out: the one received
  // after "generate_eam", empty on a failure.
  QString PaymentReference;
};

// The company's partner id ("QVIK Payment TID") and secret key ("QVIK
// Payment SECRET", kept encrypted), trimmed. False when either is missing
// or the key cannot be opened on this computer (the reason in hiba).
bool QvikAzonositok(QString& tid, QString& titok, QString* hiba = nullptr);

// A string value of the request: trimmed, backslashes and quotes escaped,
// only printable ASCII and the Hungarian accented letters kept, cut at a
// whole character (and a whole escape) within the field's UTF-8 byte limit.
QString QvikJSONErtekKeszites(const QString& ertek, const QString& mezoNev);
// Every backslash written as two (a pair already present stays a pair), a
// double quote as backslash and quote.
QString QvikBackslashKettozes(const QString& ertek);

// Runs the call: for "generate_eam" the cleaned payment URL (empty on any
// failure) with the reference in h.PaymentReference; for the others the
// upper-cased status (empty on a failure). Failures are told unless silent.
QString QvikHivas(TQvikHivas& h);

// Makes a request for a saved document ("SZAMLA" or "DIJBEKERO") and stores
// it on the document; the user may retry a failed call or storing. True when
// a request was made and stored.
bool QvikFizetesiKerelemGeneralas(const QString& tablaSzo, const QString& bizonylatszam, const QString& ugyfelId,
                                  double osszeg, int bizonylatId, bool csendes);
// Withdraws a document's request. Reason "STORNO" with the reference itself
// as ertek (the cancelled invoice keeps its data), "CANCELFORMODIFY" or
// "BEFOREDELETE" with the document table word. True when the caller may go on.
bool QvikFizetesiKerelemVisszavonas(const QString& ok, const QString& ertek, int bizonylatId, bool csendes);

// The bytes the QR code carries: the UTF-8 byte-order mark and the URL as
// Windows-1250 text converted to UTF-8.
QByteArray QvikQRAdat(const QString& url);
// The picture of the payment URL: the code (2 by 2 pixels a module, quiet
// zone of 4) at the bottom, the logo centred in the band above, a frame.
// Null when the URL cannot be encoded.
QImage QvikQRKep(const QString& url);
// Draws the picture into the report image at its natural size; true when
// drawn (the print shows the image only then). A blank URL leaves the image
// as it was.
bool QvikQRKodRajzolas(const QString& url, RiportElem& kep);
// Before a preview of a document that will carry a QVik code: the warning
// about a missing partner id, or the question whether to keep warning.
void QvikElokepFigyelmeztetes(const QString& paymentReference, const QString& devizanem, const QString& qvikJelzo,
                              double osszeg);
