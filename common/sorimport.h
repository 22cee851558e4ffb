#pragma once
// The line imports of the issuing windows: "Beolvasás Excel fájlból" and
// "Beolvasás mobil adatgyűjtőből" append lines (and their product-fee rows)
// to the window's working line table. The import windows live above common:
// they install themselves here, and the issuing frame calls them with the
// document's contract.
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// What a document kind gives the imports; registered under the issuing
// window's name before the window is built.
struct TSorImportBeallitas {
  QString BizonylatNev;       // "Számla": the spreadsheet profile and rules; empty: it waits
  QString AdatgyujtoTipus;    // "S": the collector's kind; empty: it waits
  QString FejTipus;           // stock kind letter of the lines; empty: no stock columns
  QString TermekdijTabla;     // fee working table while product fees are in use
  bool Keszletkezeles = true;  // the lines carry a warehouse
  bool RaktarValaszthato = true;
  QString RaktarMezo;         // header column of the lines' fixed warehouse
  QString PartnerMezo = QStringLiteral("UGYFELID");  // empty: no partner
  QString DatumMezo = QStringLiteral("KELT");        // the date of stock and cost look-ups
  QStringList Jogok;          // rights the spreadsheet import needs
  // Fixed decimals of unit prices and line amounts; negative: the
  // document currency's.
  int TizedesEar = -1;
  int TizedesResz = -1;
  // The rate the collector converts forint prices by and the below-cost
  // warning uses.
  enum class ArfolyamForras {
    Ablak,  // the window's rate
    Egy,    // 1
    Hazai,  // 1 in the home currency, else 0
  };
  ArfolyamForras Arfolyam = ArfolyamForras::Ablak;
  // After an import: the deposit-fee lines, and the below-cost warning with
  // this kind letter (empty: none).
  bool Betetdij = false;
  QString BeszerzesiAralattiTipus;
};
void SorImportBeallitas(const QString& ablakNev, const TSorImportBeallitas& beallitas);
// A sales document's setting: the price and discount rights, the
// deposit-fee lines and the below-cost warning with the kind letter.
TSorImportBeallitas EladasiSorImport(const QString& bizonylatNev, const QString& adatgyujtoTipus,
                                     const QString& fejTipus, const QString& figyelmeztetesTipus);
// The setting registered under the window's name; empty when none.
TSorImportBeallitas SorImportBeallitasa(const QString& ablakNev);

// One call: the kind's setting with the document's values; Importalva is
// the result.
struct TSorImportHivas {
  QString BizonylatNev;
  QString FejTipus;
  QString AdatgyujtoTipus;
  QString DevizaNev;
  QString TempTablaNev;       // "#tempszamlatetel"
  QString TermekdijTablaNev;  // empty: no fee rows
  quint8 TizedesEar = 2;
  quint8 TizedesResz = 2;
  quint8 MennyisegTizedes = 2;
  bool Keszletkezeles = true;
  bool RaktarValaszthato = true;
  int RaktarID = 0;
  int PartnerID = 0;
  double Arfolyam = 1;
  bool BruttoAr = false;
  QDate BizonylatDatum;
  bool Importalva = false;
};

// The import windows, shown modally; unset, the commands wait.
struct TSorImportAblakok {
  std::function<void(QWidget*, TSorImportHivas&)> Excel;
  std::function<void(QWidget*, TSorImportHivas&)> Adatgyujto;
};
TSorImportAblakok& SorImportAblakok();
