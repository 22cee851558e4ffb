#pragma once
// The shared line editor's caller contract: the fields every issuing window
// sets before each showing, what each window sets, and what each document
// kind changes inside the editor, as data.
#include <QDate>
#include <QString>

// What an issuing window hands the line editor for one line.
struct TSzamlaTetelHivas {
  // New line appended (or copied); false: the row TetelID is modified.
  bool UjTetel = true;
  // New line: the working-table row copied into it; 0 = empty line. The
  // editor sets it back to 0 after each line saved in continuous entry.
  int MasolandoTetelID = 0;
  bool FolyamatosRogzites = false;
  // The header: partner, currency, issue date and a transfer's source
  // warehouse.
  int UgyfelID = 0;
  QString Devizanem;
  QDate Kelt;
  int ForrasRaktar = 0;
  // The working-table row modified; after a save the posted row's id.
  int TetelID = 0;
  quint8 TizedesEar = 2;
  quint8 TizedesResz = 2;
  QString FejTipus = QStringLiteral("S");
  // The working line table ("#tempszamlatetel").
  QString TempTablaNev;
  double Arfolyam = 0;  // units of base currency per unit; 0 = unknown
  int BizonylatID = 0;  // the saved document being modified; 0 = new
  bool Keszletkezeles = false;
  bool BruttoArAlapertelmezett = false;
  double PartnerKedvezmeny = 0;
  bool ArkategoriaFokusz = false;
  int KezdoTermekID = 0;
  bool ArTipusValaszthato = true;
  bool VevoiArak = true;
  bool KedvezmenyMegadhato = true;
  bool GyariszamKezeles = false;
  // The document's product-fee working table; empty = no product fee.
  QString TermekdijTablaNev;
};

// What an issuing window sets: its kind, working table and fixed flags.
// Unknown window names give the invoice's. The caller fills the header,
// rate, document id, stock flag, partner discount and fee table.
TSzamlaTetelHivas SzamlaTetelHivasAblakhoz(const QString& ablak);

// What the document kind changes inside the editor.
struct TTetelFajta {
  bool raktarLista;           // warehouse per line
  QString raktarFelirat;      // "Árukiadó raktár:" ...
  bool alapDevizaban;         // prices in the base currency
  bool arkategoriak;          // the price-category list is filled
  bool bejovoArCimkek;        // "Nettó beszerzési ár:" captions
  bool egysegarMindigSzerk;   // unit price editable without a right
  bool kedvezmenyMindigSzerk; // discount editable without a right
  bool szavatossagKotott;     // SZAVATOSSAGIDO is a column
  bool keszletOszlopok;       // FEJTIPUS, DATUM, KESZLETVALTOZAS, SULY, TERFOGAT
  bool euAfa;                 // reverse-charge key offered
  bool csakKeszletkezelt;     // non-stock products refused
  bool pozitivMennyiseg;      // quantity must be positive
  bool bejovo;                // the line brings stock in
  bool rendelesKeszlet;       // "M", "O": other lines not counted
  bool sulyTerfogat;          // weight and volume fields possible
};
// The behaviour of a kind letter for the working table (the pad invoice
// and the receipt sale are told apart by their tables).
TTetelFajta TetelFajta(const QString& fejTipus, const QString& tempTabla);

// Price offer of kinds without sale-side categories: "NINCS", "CIKKAR",
// "UTSZALLITOIAR", "CSUSZTATOTT", "FIFO", "MERLEGELT", "UTBESZAR".
QString ArFelajanlasMod(const QString& fejTipus);

// The working line table of a document: an empty temporary table with the
// item table's columns and identity; a new row's DATUM may be NULL.
void SzamlaTetelMunkaTablaLetrehozas(const QString& tempTabla, const QString& tetelTabla);
