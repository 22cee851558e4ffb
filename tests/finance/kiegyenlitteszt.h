#pragma once
// Invoices to settle: outgoing and incoming ones by currency, totals and
// payment method, and their settlements saved as the editor saves them.
#include "finance/kiegyenlitmentes.h"
#include "tests/penz/penzteszt.h"

class KiegyenlitTeszt : public PenzTeszt {
 protected:
  void SetUp() override;
  // An outgoing invoice; payment method 1 is cash, 2 transfer.
  int Szamla(const QString& deviza, double brutto, double fizetendo, int fizmod = 2,
             const QDate& kelt = QDate(2024, 3, 1));
  // An incoming invoice of the partner "Szállító Zrt." (invoicing name).
  int BejovoSzamla(const QString& deviza, double fizetendo);
  TKiegyenlitesAdatok Uj(const QString& irany, int szamlaId, const QString& deviza, double osszeg, bool penztar,
                         const QDate& datum = QDate(2024, 3, 10));
  // The row as it is stored now, as the editor reads it for an edit.
  TKiegyenlitesAdatok Beolvasas(int id, const QString& irany, int szamlaId, const QString& deviza);
  // Saves and expects success; the row's id.
  int Mentes(const TKiegyenlitesAdatok& a);
  // One column of a row as text.
  QString Mezo(int id, const QString& mezo);
  // KIEGYENLITVE and the KIEGYENLITES date ("" for NULL) of an outgoing invoice.
  std::pair<double, QString> Allapot(int szamlaId);
  int szamlak = 0;
};
