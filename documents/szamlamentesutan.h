#pragma once
// The steps after the commit that the invoice and the counter sale share,
// read from the stored SZAMLA row: reporting to the tax authority at once,
// the accounting hand-over, the change calculator, the warranty letters
// and the minimum-stock warning. Each runs as a step of the save
// (TKiallitasMentes::Lepes): its failure is told in its own words and the
// document stays saved.
#include <QString>

class TKiallitasMentes;

struct TSzamlaMentesUtan {
  int SzamlaID = 0;
  // The document in the failure texts: "számla", "bizonylat".
  QString Megnevezes;
  // A new document, not a stored one modified: only it gets the change
  // calculator.
  bool Uj = true;
};

// In this order, each when its condition holds: an invoice to report
// (NAVSTATUS above 0) is sent under the progress window "Számla küldése a
// NAV-nak..." and the main window's reporting counter follows; anything
// but a receipt sale goes to the accounting service
// ("CBCashBookSingleFeladas"); a new document paid in cash settled at once
// shows the change calculator ("Visszajáró számítása"); the warranty
// letters ("Garancialevél automata", right GARANCIALEVEL_NYOMTATAS); the
// minimum-stock warning of a stock-moving document.
void SzamlaMentesUtaniLepesek(TKiallitasMentes& m, const TSzamlaMentesUtan& s);
// "A <megnevezés> sikeresen el lett mentve, de <lépés> nem sikerült!"
QString SzamlaMentveDe(const QString& megnevezes, const QString& lepes);
