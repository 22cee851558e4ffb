#pragma once
// The receipt printer: a receipt annex or a simplified invoice (or the test
// page) laid out as fixed-width text and printed graphically, as one
// fixed-pitch memo on a narrow page (preview, printer or PDF), or raw, with
// control bytes and the printer's code page, to a printer device, a file
// or a CUPS queue. The settings are the user's, registry section
// "Blokknyomtató". The first print of a document records its copies in
// PELDANYSZAM; every later print is one copy.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "retail/blokkelrendezes.h"

class Riport;

// Told of the graphic report just before it goes to a printer, before the
// copies are claimed; a test directs it into a file there.
std::function<void(Riport& riport)>& BlokkNyomtatoElott();
// The CUPS queues a port name may name; the system's printers unless replaced.
std::function<QStringList()>& BlokkNyomtatoSorok();

// Never shown: made for one call of Nyomtatas.
class TBlokkNyomtForm {
 public:
  TBlokkNyomtForm();
  ~TBlokkNyomtForm();

  // The document id of the head table ("szamla" with "biztetel", or the
  // counter sale's "#tempboltieladas" with "#tempboltieladastetel"); both
  // tables empty print the test page. The preview is honoured in graphic
  // mode only; the device "PDFFile-CashBook" writes a PDF for the
  // bookkeeping export (graphic whatever the mode). True when printed,
  // previewed with OK or written.
  bool Nyomtatas(int id, bool elonezet, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                 const QString& tetelTabla);

  // "#27#33#17" gives the bytes 27, 33, 17; text not beginning with "#" is
  // its own bytes (Windows-1250). A code that is no byte warns "Hibás
  // vezérlő beállítás!" and gives nothing.
  static QByteArray VezerloKonvertalas(const QString& beallitas);
  // The line in Windows-1250 ("?" for what it lacks), the Hungarian
  // letters moved to code page 852 ("852 HUN") or to their 437 codes and
  // look-alikes ("437 US"); any other setting leaves the bytes.
  static QByteArray KarakterKonvertalas(const QString& sor, const QString& kodolas);
  // The bytes direct printing sends: begin, normal, the lines (control
  // lines as they are, text lines converted and closed by CR LF), end.
  QByteArray DirektBajtok() const;

  const TBlokkElrendezes& Elrendezes() const { return m_e; }
  // The graphic report of the last call.
  Riport* ppReport1() const { return m_riport.get(); }

 private:
  bool beallitasok(bool& elonezet);
  bool dokumentum(int id, const QString& fejTabla, const QString& tetelTabla);
  void riportKeszites();
  bool kimenet(int id, bool elonezet, bool pdf, int elonezetMod, const QString& fejTabla);
  bool elsoNyomtatas(int id, const QString& fejTabla);
  bool peldanyok(int darab, QStringList& hibak);
  QString direktIras() const;

  TBlokkElrendezes m_e;
  std::unique_ptr<Riport> m_riport;
  bool m_tesztOldal = false;
  bool m_indigos = false;
  bool m_nyomtatott = false;  // PELDANYSZAM was set before this print
  QByteArray m_beginDoc, m_endDoc;
  QString m_dokumentumNev;
  // Graphic set-up.
  int m_papir = 76, m_felso = 1, m_bal = 1, m_betuMeret = 9;
  QString m_betu, m_nyomtato;
};

// Installs the receipt print as FoablakAblakok().BlokkNyomtatas.
void BlokkNyomtatasTelepitese();
