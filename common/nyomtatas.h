#pragma once
// The common steps of printing: the user's printer set-up and margins, the
// fonts of printouts, the ruling lines of documents, PDF output for the user
// and for e-mail, duplex copies, and the spreadsheet export of document
// lines.
#include <QList>
#include <QString>

#include "platform/report/riport.h"

class QComboBox;
class QTextEdit;

void NyomtatoBeallitasBetoltes(Riport& riport, bool bizonylat);
// "Default" <-> "Alapértelmezett"; any other name unchanged.
QString NyomtatoNevForditas(const QString& nev);
// Several long-edge duplex copies with "Duplex" = "2" go as one-copy jobs,
// so every copy starts on a fresh sheet; the report's print events run once
// around all of them.
void DuplexNyomtatas(Riport& riport);
void NyomtatasiBetutipusBeallitas(Riport& riport, bool bizonylat);
void BetutipusListaFeltoltes(QComboBox* lista);
// The editor takes the font and size of the stored rich text.
void RTFBetutipusBeallitas(QTextEdit* szerkeszto, const QString& rtf);
void KeretVonalakBeallitasa(Riport& riport, bool bekapcsolva);
// " " when printers would clip the last letter of a right-aligned caption.
QString BetuvagasKorrekcio(const QString& betuNev, const QString& eszkozNev);
// With -KEPPDF the memo prints as rich text (drawn as a picture in PDF).
void KepPDFRichCsere(RiportElem& memo, RiportElem& rich);
void PDFBeallitasokAlkalmazasa();
bool PDFMentes(Riport& riport, const QString& javasoltNev);
bool PDFKeszitesEmailhez(Riport& riport, bool csendes, const QString& mappa);
// The path of the last PDF made for e-mail.
QString& EmailPDFFajlNev();
// The temporary folder, with its closing "/".
QString TempKonyvtar();
// The private folder (0700) of the files made for e-mail, with its closing
// "/": made at first need under a random name in the user value "Force temp
// path" of "E-mail" when not blank, else in the temporary folder; empty when
// it cannot be made. It stays, with every file in it, until
// EmailFajlMappaTorles (the e-mail windows call it when they close) or the
// end of the program.
QString EmailFajlMappa();
void EmailFajlMappaTorles();
// A file made for e-mail: readable and writable by its owner only.
void SajatFajl(const QString& fajl);
void FajlTorlesHaLetezik(const QString& fajl);
// Opens a document with the desktop's program for it; throws
// std::runtime_error when none opens it.
void FajlMegnyitas(const QString& fajl);
// The amount grouped in thousands, with the forint decimals for forint and
// the document-total decimals of the 4-digit decimal settings otherwise, and
// the currency after a blank.
QString OsszegDevizanemmel(const QString& devizanem, const QString& tizedesBeallitasok, double osszeg);
// "" -> "A", "Z" -> "AA", "AZ" -> "BA"; only the first two letters count.
QString ExcelOszlopKovetkezo(const QString& oszlop);

// The pieces of a printed document: the logo's picture (null for 0 or a
// missing row), the full name of the user who recorded it (empty when the
// system database has none), and a comment item: stored rich text prints
// as rich text, plain text line by line, so that it may run onto the next
// page.
QImage LogoKep(int logoId);
// The rows of the statement on the company connection, as a print reads them.
RiportAdatok RiportLekerdezes(const QString& sql, const QVariantList& ertekek = {});
// The first row by upper-case field names; empty without a row.
QVariantMap RiportElsoSor(const RiportAdatok& adatok);
QString KeszitoTeljesNev(const QString& loginNev);
RiportElem& MegjegyzesElem(RiportSav& sav, const QRectF& hely, const QString& szoveg);

// How a field of the item query shows: caption, display format, alignment.
struct MezoMegjelenes {
  QString mezo;
  QString felirat;
  QString formatum;
  Qt::Alignment igazitas = Qt::AlignLeft;
};

struct BizonylatTetelekXLS {
  QString tipusFelirat;
  QString bizonylatSzam;
  bool ujBizonylat = false;
  QString devizanem;
  QString exportOszlopok;    // "NEV,MENNYISEG,..."
  QString mennyisegOszlop;   // "MENNYISEG"
  QString mertekegysegOszlop;// "MEE"
  QString osszegOszlopok;    // "MENNYISEG,NETTO,AFA,BRUTTO"
  bool kedvezmenyesAr = false;
};

// The export button of the issue windows: asks for the file, writes it.
void BizonylatTetelekXLSExport(const BizonylatTetelekXLS& beallitas, const RiportAdatok& tetelek,
                               const QList<MezoMegjelenes>& mezok);
// Writes the workbook and offers to open it; failures are shown.
void BizonylatTetelekXLSKeszit(const QString& fajl, const BizonylatTetelekXLS& beallitas, const RiportAdatok& tetelek,
                               const QList<MezoMegjelenes>& mezok);
