#pragma once
// The line editor's checks before a line is accepted, in their fixed order:
// the first failing one tells the user (or asks, and the answer No fails)
// and names the field to focus; the later ones are skipped.
#include <QDate>
#include <QString>

enum class TTetelMezo {
  Rendben,  // every check passed
  Nev,
  Mennyiseg,
  Szavatossag,
  Gyariszam,
  GyariszamTalloz,
  Lot,
  Egysegar,
  Brutto,
  Kedvezmeny,
  Afa,
  Suly,
  Terfogat,
  Egyeb  // failed without a field (a question declined, a fee failure)
};

// What the checks read from the line and the dialog ("shown" flags are the
// dialog's controls).
struct TTetelEllenorzesAdatok {
  QString fejTipus;
  QString tempTabla;
  int bizonylatId = 0;
  QDate kelt;
  bool ujTetel = true;
  int sorId = 0;
  int termekId = 0;
  int raktarId = 0;
  QString termeknev;
  QString mee;
  double mennyiseg = 0;
  bool szavatossagLathato = false;  // the product tracks expiry
  QDate szavatossag;
  bool szavatossagAjanlas = false;  // the expiry-offer button is shown
  bool gyariszamLathato = false;    // the serial label
  bool gyariszamMezo = false;       // the single serial field (else the browse button)
  QString gyariszam;                // single field's text
  QString gyariszamLista;           // GYARISZAM
  bool lotMezo = false;
  QString lot;
  double egysegar = 0;
  double kedvezmenyesAr = 0;
  double netto = 0;
  double afa = 0;
  double brutto = 0;
  int afaKod = 0;
  double afaKulcs = 0;
  bool bruttoMod = false;
  bool kedvezmenyMezo = false;
  double kedvezmeny = 0;
  bool keszletFelirat = false;      // the free-stock label is shown
  bool keszletkezeles = false;      // the document moves stock
  double keszlet = 0;               // the line's stock figure
  double arfolyam = 0;
  bool sulyMezo = false;
  double suly = 0;
  bool terfogatMezo = false;
  double terfogat = 0;
  QString termekdijTabla;           // not empty: the fee button is shown
};

TTetelMezo TetelEllenorzes(const TTetelEllenorzesAdatok& a);

// The VAT amount fits the key: at 0 % only a VAT under a hundredth; else,
// from a net of 100 up, within 0.6 percentage points of the rate.
bool AfaErtekMegfelel(double kulcs, double afa, double netto);
// The negative-stock refusal of a quantity against the stock figure for the
// kind; empty when the quantity fits (assembly not asked).
QString NegativKeszletUzenet(const QString& fejTipus, double mennyiseg, double keszlet, const QString& mee);
