#pragma once
// The fiscal cash-register link: the receipt command of a sale in the
// registers' AEE text protocol, the test command, and the one-way send over
// the serial port (9600 8N1, no flow control; nothing is read back).
//
// The settings live in the user registry section "Penztargep": "Tipus" (the
// model as listed; empty = no register) and, per model in upper case,
// "<MODEL> Port", "<MODEL> Lablec" (footer lines, CR LF) and
// "<MODEL> AFAgyujtotechnikaikodok" (lines "A:31", CR LF).
//
// The counter sale calls PenztargepNyugtaEllenorzes among its save checks
// and PenztargepNyugtaNyomtatas after the save.
#include <QString>
#include <QStringList>
#include <QtGlobal>

inline const QString PenztargepSzekcio = QStringLiteral("Penztargep");
// The namespace line the registers expect before every command; its text
// is still to be confirmed on each supported model.
inline const QString PenztargepNevterFejlec = QStringLiteral("urn:aee:protocol:penztargep:1.0");

// The supported models as the settings window lists them.
QStringList PenztargepTipusok();
// The model chosen on this workstation, upper-cased; empty without one.
QString BeallitottPenztargep();

// A limit of the model (upper-cased name): "MAXBIZONYLATSOR", "MAXTERMEKNEVKAR",
// "MAXLABLECKARPERSOR" or "MAXLABLECSOR"; 0 for an unknown model or limit.
int PenztargepKorlat(const QString& tipus, const QString& korlatNev);

// Characters below 32 removed first when asked, then every separator.
QString PenztargepMezoTisztitas(const QString& szoveg, const QString& elvalaszto, bool vezerlokEltavolitasa);

// One receipt sale: the lines are the rows of a working table with the
// columns of BIZTETEL (TERMEKNEV, MEE, MENNYISEG, ORIGEGYSEGARBRUTTO,
// EGYSEGARBRUTTO, KEDVEZMENY, AFAKOD, AFA), sent in the order of its ID.
struct TPenztargepNyugta {
  QString Tipus;      // upper-cased model
  QString TetelTabla; // "tempboltieladastetel"
  QString FizmodNev;  // the payment method's name
  double Osszesen = 0;  // the gross total shown
  quint8 MennyisegTizedes = 2;
};

// The receipt command; empty when a check before the lines failed, or
// "***HIBA:<code>***" when a line cannot be sent. Each failure shows its
// warning unless silent.
QString PenztargepNyugtaParancs(const TPenztargepNyugta& nyugta, bool csendes);
// The command that makes the register print its last receipt again.
QString PenztargepTesztParancs();

// Opens the model's port and writes the command (with csakEllenorzes only
// opens and sets it up). Every failure is warned about and gives false; the
// port is always closed again.
bool PenztargepParancsKuldes(const QString& parancs, const QString& tipus, bool csakEllenorzes);

// After a command was sent: waits while the register prints, then asks the
// operator the question (Yes by default); true on Yes.
bool PenztargepNyomtatasVisszaigazolas(const QString& kerdes);

// The waits of the link; tests shorten them.
struct TPenztargepIdozites {
  // Before asking whether the register printed.
  int NyomtatasVarakozasMs = 2000;
  // Beyond the line time of the bytes (9600 baud) for them to leave.
  int KiirasTartalekMs = 2000;
};
TPenztargepIdozites& PenztargepIdozites();

// What the save checks of a new receipt sale conclude.
enum class TPenztargepEllenorzes {
  Rendben,         // the save may go on; the receipt is sent after it
  KapcsolatNelkul, // saved without the register: to be keyed in by hand
  Elutasitva       // the save is refused (the reason was shown)
};
TPenztargepEllenorzes PenztargepNyugtaEllenorzes(const TPenztargepNyugta& nyugta);
// After the save: sends the receipt and asks whether it was printed; when
// it was not (or kapcsolatNelkul), tells the operator to key it in by hand.
void PenztargepNyugtaNyomtatas(const TPenztargepNyugta& nyugta, bool kapcsolatNelkul);
