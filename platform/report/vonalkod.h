#pragma once
// Bar patterns of the codes printed on labels and documents: EAN-13,
// Code 128 and QR. A 1-D pattern is a text of "1" (bar) and "0" (space)
// modules; a QR code is its square of modules, row by row.
#include <QByteArray>
#include <QList>
#include <QString>

// The check digit of the first twelve digits of an EAN-13 code.
int Ean13Ellenorzo(const QString& tizenketJegy);
// Twelve digits get their check digit; thirteen must carry the right one.
// Empty when the text cannot be encoded.
QString Ean13Minta(const QString& kod);
// Code set B, or C for an even number of digits only. Empty when the text
// holds characters outside printable ASCII.
QString Code128Minta(const QString& szoveg);
// Error correction level M, the text as UTF-8. Empty when it does not fit.
QList<QList<bool>> QRMinta(const QString& szoveg);

enum class QRHibajavitas { L, M, Q, H };
// The bytes in one 8-bit segment at the level, in the smallest version that
// holds them. Empty when they do not fit.
QList<QList<bool>> QRMintaBajtokbol(const QByteArray& bajtok, QRHibajavitas szint);
