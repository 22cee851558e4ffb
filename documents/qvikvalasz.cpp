#include "documents/qvikvalasz.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue mezo(const QJsonObject& o, const char* nev) {
  for (auto it = o.begin(); it != o.end(); ++it)
    if (it.key().compare(QLatin1String(nev), Qt::CaseInsensitive) == 0)
      return it.value();
  return {};
}

QString escapekNelkul(const QString& szoveg) {
  static const QString kEscapelt = QStringLiteral("/\\_*\"");
  QString ki;
  ki.reserve(szoveg.size());
  for (qsizetype i = 0; i < szoveg.size(); ++i) {
    if (szoveg[i] == QLatin1Char('\\') && i + 1 < szoveg.size() && kEscapelt.contains(szoveg[i + 1]))
      ++i;
    ki += szoveg[i];
  }
  return ki;
}

// While a "[" stands before the first "](", the text from it through the
// "](" goes, and so do as many of the first ")" of what is left. Every
// search starts where the one before ended, so the text is read once.
QString linkekCimei(const QString& s) {
  QString maradek;
  maradek.reserve(s.size());
  qsizetype hely = 0;
  qsizetype linkek = 0;
  for (;;) {
    const qsizetype nyito = s.indexOf(QLatin1Char('['), hely);
    const qsizetype zaro = s.indexOf(QLatin1String("]("), hely);
    if (nyito < 0 || zaro < 0 || nyito > zaro)
      break;
    maradek += QStringView(s).mid(hely, nyito - hely);
    hely = zaro + 2;
    ++linkek;
  }
  maradek += QStringView(s).mid(hely);
  QString ki;
  ki.reserve(maradek.size());
  for (const QChar c : std::as_const(maradek)) {
    if (c == QLatin1Char(')') && linkek > 0)
      --linkek;
    else
      ki += c;
  }
  return ki;
}

}  // namespace

bool QvikValaszOlvasas(const QByteArray& json, TQvikValasz& valasz) {
  const QJsonDocument d = QJsonDocument::fromJson(json);
  if (!d.isObject())
    return false;
  const QJsonObject o = d.object();
  valasz.Siker = mezo(o, "success").toBool();
  valasz.Statusz = mezo(o, "status").toString();
  valasz.PaymentReference = mezo(o, "paymentReference").toString();
  valasz.PaymentUrl = mezo(o, "paymentUrl").toString();
  return true;
}

QString QvikURLTisztitas(const QString& szoveg) { return linkekCimei(escapekNelkul(szoveg)).trimmed(); }
