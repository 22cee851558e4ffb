#pragma once
// The QVik relay's answer: one JSON object from outside, read as parsed
// JSON, and the payment URL it carries cleaned for storing and printing.
#include <QByteArray>
#include <QString>

// The longest payment URL a document keeps (PAYMENTURL).
inline constexpr int QvikURLHossz = 2048;

struct TQvikValasz {
  bool Siker = false;  // "success" is true
  QString Statusz;
  QString PaymentReference;
  QString PaymentUrl;
};

// The fields of the answer, their names compared without letter case;
// false when the text is no JSON object.
bool QvikValaszOlvasas(const QByteArray& json, TQvikValasz& valasz);

// The payment URL of the answer, read in linear time: escapes of "/", "\",
// "_", "*" and '"' undone, Markdown links "[label](address)" reduced to
// their address, trimmed.
QString QvikURLTisztitas(const QString& szoveg);
