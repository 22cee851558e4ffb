#pragma once
// The makers of windows and work that other parts of the program install,
// so that a window can open one of a folder above its own: the e-mail
// window, warranty letters, the partner and product data sheets, the goods
// receipt, the invoice and receipt print windows. Without its maker a call
// opens nothing.
#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "session/jogkorlat.h"

class QTextEdit;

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

// A data sheet: after OK it holds the id of the record it saved. Its save
// asks MentesJogos() first, when it runs: the rights the sheet declares
// for what it is about to write (none declared refuses).
class TAdatlapForm : public QDialog {
 public:
  using QDialog::QDialog;
  int MentettID = 0;

 protected:
  virtual TIrasJog MentesJog() const { return {}; }
  bool MentesJogos() const { return IrasJogEllenorzes(MentesJog()); }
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
  // EmailPDFFajlNev(). True when the file is there. Unset: the e-invoice
  // service's own download.
  std::function<bool(int szamlaId, bool emailhez, const QString& mappa)> EszamlaPDFLetoltes;
  // The invoice and receipt print windows ("Screen", "Printer",
  // "EDIPRINTER", "PDFFile..."); true when printed.
  std::function<bool(const TNyomtatasAdatok&)> SzamlaNyomtatas;
  std::function<bool(const TNyomtatasAdatok&)> BlokkNyomtatas;
  // Opens the product register: mode "", "INFOPULT" or "DUPLA_..."; the
  // preset, when given, is a product-id subquery composed by program code
  // from integer ids, "|", and the caption part of the title.
  std::function<void(const QString& mod, const QString& elore)> TermeknyilvantartasMegnyitasa;
  // The tax-authority account set-up window.
  std::function<std::unique_ptr<QDialog>()> NavBekotesForm;
  // The list of the number pads of a document type ("S" invoice pads, "Z"
  // delivery-note pads), shown modally.
  std::function<void(const QString& tipus)> BizonylattombKezeles;
  // The larger editor of a rich-text comment on the caller's text; returns
  // the dialog's result.
  std::function<int(QTextEdit* megjegyzes)> MegjegyzesSzerkesztes;
  // The customer-order window with its line editor: a new order (0, 0), a
  // modified one (its id twice), a copy (0, the order) or one made from
  // quotes (0, the quote under the cursor, "ARAJANLAT", the quotes'
  // "(12,13)" or empty). The saved order's id; 0 when nothing was saved.
  std::function<int(int bizonylatId, int forrasId, const QString& forrasTipus, const QString& forrasIdLista)>
      MegrendelesRogzites;
  // The scrolling message window: its title and the long text, shown modally.
  std::function<void(const QString& cim, const QString& szoveg)> GorgetettUzenet;
  // A register opened on one document, by the document's kind letter ("S"
  // invoices, "N" receipt sales, "B" incoming invoices, "Z", "+", "W", "G",
  // "Y", "L", "U"), each
  // installed by its register's owner: the register's filter reset and set
  // to the document's number (the header id as text where the kind has no
  // number), shown modally. The owner checks that it is not open already.
  std::map<QString, std::function<void(const QString& bizonylat)>> BizonylatNyilvantartas;
};
TFoablakAblakok& FoablakAblakok();
// The register of the kind opened on the document through its installed
// opener; "Hamarosan" while none is installed.
void BizonylatNyilvantartasMegnyitas(const QString& betu, const QString& bizonylat);

