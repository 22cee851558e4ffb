#pragma once
// A company with a billing address, currencies, partners and invoices or
// other documents to issue an invoice from, and the state of the invoice
// window loading them.
#include <QDate>
#include <QVariantMap>

#include "documents/szamlakiallitallapot.h"
#include "tests/common/cegteszt.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class SzamlaBetoltesTeszt : public CegTeszt {
 protected:
  void SetUp() override;

  // A partner; the columns given replace the defaults. Returns its id.
  int Partner(const QString& nev, const QVariantMap& oszlopok = {});
  // A saved invoice of the partner; returns its id.
  int Szamla(int ugyfel, const QVariantMap& oszlopok = {});
  // An item row of the header (kind letter) with 27 % VAT; returns its id.
  int Tetel(const QString& fejTipus, int fejId, const QString& termek, double mennyiseg, double egysegar,
            const QVariantMap& oszlopok = {});
  // The id of the newest row of the table.
  int UtolsoID(const QString& tabla);
  // Loads with the opener's four fields (the window's settings in the
  // state stay as the test set them); a failure fails the test.
  bool Betolt(int forrasId, const QString& forrasTipus = QString(), const QString& lista = QString(),
              quint8 mod = KiallitasUj);
  // The same where a refusal is expected.
  bool BetoltesKiserlet(int forrasId, const QString& forrasTipus = QString(), const QString& lista = QString(),
              quint8 mod = KiallitasUj);
  QVariant Fej(const QString& oszlop);
  // The values of a column of the working lines in order of their id.
  QVariantList Tetelek(const QString& oszlop);

  TSzamlaKiallitAllapot a;
  int atutalas = 0;  // the 8-day payment method
};
