#pragma once
// The one print of an invoice: preview, printer or PDF of a stored invoice
// or of the draft in the issue window's working tables. The first real print
// records the copies in PELDANYSZAM; every later print is a single copy.
#include <QString>
#include <functional>
#include <memory>

class Lekerdezes;
class Riport;
class TSzamlaRiport;

// Claims the first print's copies of a document printed from the head
// table: sets PELDANYSZAM (and raises BUILDNO when asked) only while it is
// 0, so that of two workstations only one prints every copy. The rows
// changed: 0 when it was printed already.
int PeldanyszamFoglalas(Lekerdezes& q, const QString& fejTabla, int id, int peldany, bool buildnoEmeles = false);
// The first print of a document: its copies claimed in a short unit of
// their own, then printed with no lock held; a print that failed gives the
// claim back. The print gets whether another workstation had claimed them
// (it prints one copy then) and tells whether it printed. False when
// nothing was printed or the claim could not be stored (nothing printed).
bool PeldanyszamFoglalasNyomtatas(const QString& fejTabla, int id, int peldany, bool buildnoEmeles,
                                  const std::function<bool(bool masikFoglalta)>& nyomtatas);

// What the shared preview answered: closed with OK (printed or confirmed),
// and whether its PDF button asked for the e-invoice's own PDF.
struct TSzamlaElonezetValasz {
  bool rendben = false;
  bool pdfKert = false;
};
// The shared preview, installed by the shell: shows the report modally in
// the preview mode.
using TSzamlaElonezet = std::function<TSzamlaElonezetValasz(Riport& riport, int elonezetMod)>;
TSzamlaElonezet& SzamlaElonezet();
// Told of the report just before it goes to a printer, before the copies
// are claimed; a bench or a test directs it into a file there.
std::function<void(Riport& riport)>& SzamlaNyomtatoElott();

class TSzamlaNyomtForm {
 public:
  TSzamlaNyomtForm();
  ~TSzamlaNyomtForm();

  // Devices "Screen", "Printer", "EDIPRINTER", "PDFFile", "PDFFile-CashBook"
  // (any other: preview). Modes: the preview's (0, 1, 2, 5, 10, 12), 100 a
  // sample. Tables: "szamla"/"#tempszamla", "biztetel"/"#tempszamlatetel",
  // "termekdij_szamla", "#temptermekdij", "#tempszamlatetel_termekdij" or
  // empty. True when printed, confirmed or written.
  bool Nyomtatas(int szamlaId, const QString& eszkoz, int mod, const QString& fejTabla, const QString& tetelTabla,
                 const QString& termekdijTabla, const QString& pdfMappa);
  QString GetSpecForditas(int tag, const QString& oszlop) const;

  // The report of the last call, laid out as it printed.
  Riport* ppReport1() const { return m_report.get(); }

 private:
  bool kimenet(int szamlaId, const QString& eszkoz, int mod, const QString& fejTabla, const QString& pdfMappa);

  std::unique_ptr<TSzamlaRiport> m_szamla;
  std::unique_ptr<Riport> m_report;
  bool m_minta = false;
  bool m_nyomtatott = false;  // PELDANYSZAM was set before this print
};

// Installs the invoice print as FoablakAblakok().SzamlaNyomtatas, with the
// shell's preview.
void SzamlaNyomtatasTelepitese(TSzamlaElonezet elonezet);
