#pragma once
// The stock company fixture with the document, currency and discount tables
// the line rules, prices and automatic assembly read.
#include <QString>
#include <QVariantList>

#include "tests/keszlet/keszletteszt.h"

class TetelTeszt : public KeszletTeszt {
 protected:
  void SetUp() override;
  // A product with VAT key 1 (27 %); the SET list (may be empty) changes it.
  int AfasTermek(const QString& nev, const QString& beallitas = QString());
  // An invoice header with the columns the line rules read.
  void Szamla(int id, int ugyfel, const QDate& kelt, const QString& tipusinfo, const QString& devizanem,
              const QString& tizedesek, const QString& keszletkezeles = QStringLiteral("T"));
  void Beallitas(const QString& kulcs, const QString& ertek);
  // The first column of the first row; null without a row.
  QVariant Ertek(const QString& sql, const QVariantList& ertekek = {});
  double Szam(const QString& sql, const QVariantList& ertekek = {});
};
