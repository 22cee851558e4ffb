#pragma once
// A company database for the money helpers' tests: money movements,
// invoices and petty-cash books by the columns a test cares about.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <vector>

#include "tests/common/cegteszt.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// One voucher of a petty-cash book: its date and number.
struct Utalvany {
  QDate datum;
  int sorszam = 0;
  bool operator==(const Utalvany&) const = default;
};
inline void PrintTo(const Utalvany& u, std::ostream* os) {
  *os << u.datum.toString(Qt::ISODate).toStdString() << " #" << u.sorszam;
}

class PenzTeszt : public CegTeszt {
 protected:
  void SetUp() override;
  // Inserts the row and returns its id; a working table names the table
  // whose columns it copies.
  int Beszuras(const QString& tabla, const QVariantMap& ertekek, const QString& mintaTabla = QString());
  // A petty-cash voucher of the currency; returns its id.
  int Utalvanysor(const QDate& datum, int sorszam, const QString& deviza = QStringLiteral("Ft"), double bevetel = 100);
  // The currency's petty-cash book in date and number order.
  std::vector<Utalvany> Konyv(const QString& deviza = QStringLiteral("Ft"));
  int Buildno(int penzmozgasId);
};
