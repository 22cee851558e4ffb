#pragma once
// The offset invoice picker, opened by the issuing windows and installed by
// the invoice register's folder. Empty until installed; openers then show
// their offset action disabled.
#include <QDate>
#include <QString>
#include <functional>

class QWidget;

// What the issuing window tells the picker about the document being issued.
struct TSzamlaTallozasKeres {
  int UgyfelID = 0;
  QString UgyfelNev;
  QString Devizanem;
  QDate Kelt;                 // the new document's issue date
  QString Tipus;              // "G" invoice window, "E" counter-sale window
  QString Tizedesbeallitasok; // the new document's four decimal digits
};

// The chosen invoice.
struct TSzamlaTallozasValasztas {
  int SzamlaID = 0;
  QString Szamlaszam;
};

struct TSzamlaTallozasSzolgaltatas {
  // True with the choice filled when the user chose an invoice.
  std::function<bool(QWidget* szulo, const TSzamlaTallozasKeres& keres, TSzamlaTallozasValasztas& valasztas)>
      SzamlaTallozas;
  // Caption of an already open picker, empty when none is open.
  std::function<QString()> NyitottTallozo;
};
TSzamlaTallozasSzolgaltatas& SzamlaTallozasSzolgaltatas();
