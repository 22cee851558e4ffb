#pragma once
// The procedures of the main window that windows of every part of the
// program call: e-mail of one document or of a batch, warranty letters, the
// partner and product data sheets, a goods receipt from an incoming invoice
// and an invoice's PDF for the bookkeeping export. Each refuses while the
// window it opens is already open in the background. The windows belong to
// other parts of the program, which install their makers here; without its
// maker a procedure opens nothing and returns its neutral result.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/eszamlapdf.h"

// The open instance of a window by its name (the window class's global
// instance, "EmailKuldesForm"; letter case ignored); nullptr when none.
QWidget* NyitottAblak(const QString& nev);
// When one of the windows is open: the warning "Ez a funkció jelenleg nem
// használható, mert a(z) "<caption>" ablak a háttérben nyitva van!", true.
bool AblakHatterbenNyitva(std::initializer_list<QString> nevek);

// The fields of the e-mail window for one message.
struct TEmailKuldesAdatok {
  int PartnerID = 0;  // above 0: the window takes address and contact from the partner
  QString Cimzett;
  QString Kapcsolattarto;
  QString PartnerNev;
  QString Cel;  // purpose title: selects the template "Emailsablon " + title
  QString Targy;
  QStringList Csatolmanyok;
  QString Bizonylatszam;
  QString Fizetendo;
  QString Fizmod;
  QString Hatarido;
  // Suffix of the window's per-company registry values; empty = its own.
  QString BeallitasUtotag;
};

struct TGarancialevelAdatok {
  QString Fajta;  // "S", "Z" or "U"
  int BizonylatID = 0;
  QDate Kelt;
  QDate MasodikDatum;
};

struct TAdatlapAdatok {
  QString HivoForm;
  int SzerkesztendoID = 0;  // 0 = new
  int MasolandoID = 0;      // copied into a new record; 0 = none
};

// A data sheet: after OK it holds the id of the record it saved.
class TAdatlapForm : public QDialog {
 public:
  using QDialog::QDialog;
  int MentettID = 0;
};

// The source fields of a goods receipt window.
struct TBevetelezesAdatok {
  int BizonylatID = 0;
  int ForrasID = 0;
  QString ForrasTipus;
  double Arfolyam = 0.0;  // the source's prices are multiplied by it
  QString Mod;
  int KiallitasMod = 0;
  int KezdoTermekID = 0;
};

// One document printed by a print window; a PDF device leaves the file's
// name in EmailPDFFajlNev().
struct TNyomtatasAdatok {
  int BizonylatID = 0;
  bool Nyomtatas = false;
  QString Eszkoz;
  int Mod = 0;
  QString FejTabla;
  QString TetelTabla;
  QString TermekdijTabla;
  // Folder of a PDF file; empty = the e-mail folder.
  QString Mappa;
};

// A saved invoice printed from its tables, with the product-fee table when
// asked for and product-fee data exist.
TNyomtatasAdatok SzamlaNyomtatasAdatok(int szamlaId, const QString& eszkoz, bool termekdijjal);

// Makers of the windows and the work of other parts that the procedures
// use. A maker creates its window (with the windows it needs beside it, as
// the line editor beside an issuing window) with the fields set; the caller
// shows it modally and frees it.
struct TFoablakAblakok {
  std::function<std::unique_ptr<QDialog>(const TEmailKuldesAdatok&)> EmailKuldesForm;
  std::function<std::unique_ptr<QDialog>(const QString& fajta)> EmailKuldesKotegeltForm;
  // The tax-audit export of one invoice, without dialog, into the file;
  // true when written.
  std::function<bool(const QString& bizonylatszam, const QString& fajl)> SzamlaAdatExport;
  std::function<std::unique_ptr<QDialog>(const TGarancialevelAdatok&)> GarancialevelnyomtForm;
  std::function<std::unique_ptr<TAdatlapForm>(const TAdatlapAdatok&)> PartnerszerkForm;
  std::function<std::unique_ptr<TAdatlapForm>(const TAdatlapAdatok&)> TermekszerkForm;
  std::function<std::unique_ptr<QDialog>(const TBevetelezesAdatok&)> BevetelezesKiallitForm;
  // Downloads an uploaded e-invoice's PDF; for e-mail its path is left in
  // EmailPDFFajlNev(). True when the file is there.
  std::function<bool(int szamlaId, bool emailhez, const QString& mappa)> EszamlaPDFLetoltes = ::EszamlaPDFLetoltes;
  // The invoice and receipt print windows ("Screen", "Printer",
  // "EDIPRINTER", "PDFFile..."); true when printed.
  std::function<bool(const TNyomtatasAdatok&)> SzamlaNyomtatas;
  std::function<bool(const TNyomtatasAdatok&)> BlokkNyomtatas;
};
TFoablakAblakok& FoablakAblakok();

// Opens the e-mail window for one message; true when it was sent. With an
// attachment, an invoice purpose and the company setting "Szamla email
// kuldes formatum" = "PDF-XML" the invoice's data file goes beside it.
bool EmailKuldes(int partnerId, const QString& cimzett, const QString& kapcsolattarto, const QString& partnerNev,
                 const QString& cel, const QString& targy, const QString& csatolmany, const QString& bizonylatszam,
                 const QString& fizetendo, const QString& fizmod, const QString& hatarido);
// The data file of an e-mailed invoice: the folder of e-mail files, the
// number made safe for file names without dots, then "._xml".
QString SzamlaAdatFajlNev(const QString& bizonylatszam);

// Batch e-mail of the documents the select statement gives (kind "SZAMLA"
// or "DIJBEKERO"); they are kept in the temporary table
// "tempkotegeltemailkuldes". The statement selects id, bizonylatszam,
// eszamlafile, fizetendo, devizanem, tizedesbeallitasok, fizmodnyomt,
// esedekesseg, ugyfelid, ugyfelnev and hibanaplo.
void KotegeltEmailKuldes(bool kihagyottFigyelmeztetes, bool sorKell, int vartDarab, const QString& lekerdezes,
                         const QString& fajta);

// Prints the warranty letters of a document; with csakGaranciaval only when
// it has a line of a warranty product with a positive quantity.
void GarancialevelMeghivas(const QString& fajta, int bizonylatId, const QDate& kelt, const QDate& masodikDatum,
                           bool csakGaranciaval);

// The data sheets: the id of the saved record, 0 when cancelled, refused or
// failed.
int PartnerAdatlapMeghivas(const QString& hivoForm, int partnerId, int masolandoId);
int TermekAdatlapMeghivas(const QString& hivoForm, int termekId, int masolandoId);

// Records a goods receipt from an incoming invoice at its exchange rate.
void BejovoSzamlabolBevetelezes(int bejovoSzamlaId, const QString& devizanem, double arfolyam);

// The invoice's PDF as Base64 text for the bookkeeping export; empty when
// no PDF results. Uploaded e-invoices are downloaded, the others printed.
QString CashBookSzamlaPDFExport(int szamlaId, const QString& tipusinfo, const QString& eszamlafile);
