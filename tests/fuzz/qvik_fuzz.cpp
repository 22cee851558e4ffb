// The QVik relay's answer: any bytes read as JSON, and the payment URL
// cleaned in one pass to no more characters than it had.
#include <cstdint>
#include <cstdlib>

#include "documents/qvikvalasz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* adat, size_t meret) {
  const QByteArray bajtok = QByteArray::fromRawData(reinterpret_cast<const char*>(adat), static_cast<qsizetype>(meret));
  TQvikValasz v;
  if (QvikValaszOlvasas(bajtok, v) && QvikURLTisztitas(v.PaymentUrl).size() > v.PaymentUrl.size())
    abort();
  const QString szoveg = QString::fromUtf8(bajtok);
  if (QvikURLTisztitas(szoveg).size() > szoveg.size())
    abort();
  return 0;
}
