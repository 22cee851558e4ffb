#pragma once
// The printed warranty letter: the logo and title on every page, the
// parties and the number and first-day box on the first page (or on every
// one), the column heads, one row a line of the letter's working table with
// the text under it, the lower template and the signatures; captions from
// FORDITAS in one or two languages.
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>

class Riport;

struct TGarancialevelRiportAdatok {
  QString FejTipus;  // "S" invoice, "Z" delivery note, else work sheet
  int FejID = 0;
  QVariantMap Fej;   // the header as the letter read it, lower-case names
  QString SorTabla;  // the letter's working lines
  QDate ElsoNap;
  int SablonID = 0;  // the comment template, 0 for none
};

std::unique_ptr<Riport> GarancialevelRiport(const TGarancialevelRiportAdatok& a);
