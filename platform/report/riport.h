#pragma once
// The banded report: a definition of bands holding items, laid out over its
// rows into pages of drawn items (riportmotor.cpp), which go to the preview,
// a printer or a PDF file (riportkimenet.h). Positions and sizes are in
// millimetres, fonts in points.
#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QRectF>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/report/riportadatok.h"

class Riport;
struct RiportDokumentum;

// A failed print or PDF output.
class RiportHiba : public std::runtime_error {
 public:
  explicit RiportHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()), m_uzenet(uzenet) {}
  QString uzenet() const { return m_uzenet; }

 private:
  QString m_uzenet;
};

// What a value or condition of an item sees while the report is laid out.
class RiportKornyezet {
 public:
  const Riport* riport = nullptr;
  const RiportAdatok* adatok = nullptr;
  int sor = -1;
  int oldalszam = 0;     // number shown on the page (restarts with groups that ask for it)
  int oldalOsszes = 0;   // pages of the numbering run; known in the second pass
  int abszolutOldal = 0; // 1-based page of the whole output

  QVariant Mezo(const QString& mezo) const;
  QVariant Parameter(const QString& nev) const;
};

using RiportErtek = std::function<QVariant(const RiportKornyezet&)>;
using RiportFeltetel = std::function<bool(const RiportKornyezet&)>;

enum class ElemFajta { Szoveg, Rich, Kep, Vonal, Doboz, Vonalkod, QRKod };
enum class RendszerValtozo { Nincs, Oldalszam, OldalOsszes, OldalPerOsszes, Datum, Ido, DatumIdo };
enum class Szamitas { Nincs, Osszeg, Darab };
enum class Hatokor { Riport, Oldal, Csoport };
// Where a line lies in its rectangle.
enum class VonalPozicio { Felso, Also, Bal, Jobb };
enum class VonalkodFajta { Ean13, Code128 };

// Sides of an item's frame.
enum KeretOldal { KeretNincs = 0, KeretFelso = 1, KeretAlso = 2, KeretBal = 4, KeretJobb = 8, KeretMind = 15 };

// One item of a band. The setters return the item, so a band is written as
// a list of short chains.
struct RiportElem {
  QString nev;
  ElemFajta fajta = ElemFajta::Szoveg;
  QRectF hely;  // within the band
  bool lathato = true;
  RiportFeltetel feltetel;  // shown only when it holds

  // Value: the first that is set of calculation, system variable, expression,
  // field, fixed text.
  QString szoveg;
  QString mezo;
  RiportErtek kifejezes;
  RendszerValtozo valtozo = RendszerValtozo::Nincs;
  Szamitas szamitas = Szamitas::Nincs;
  Hatokor hatokor = Hatokor::Riport;
  int csoport = 0;     // group index for Hatokor::Csoport
  bool elore = false;  // the scope's final value, known from the first pass
  QString formatum;    // number mask or date format

  QString betuNev = QStringLiteral("Arial");
  double betuMeret = 10;
  bool felkover = false, dolt = false, alahuzott = false;
  QColor szin = Qt::black;
  QColor hatter;  // invalid: transparent
  Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignTop;
  bool sortores = false;    // word wrap
  bool illesztes = false;   // a line too wide for its place is set smaller
  bool nyujthato = false;   // grows with its text; items below move down
  bool savMagassag = false; // reaches the bottom of its band
  int keret = KeretNincs;

  // Lines, boxes and frames.
  VonalPozicio pozicio = VonalPozicio::Felso;
  Qt::PenStyle tollStilus = Qt::SolidLine;
  double vastagsag = 0.2;
  bool dupla = false;

  QImage kep;
  bool aranyTartas = true;

  VonalkodFajta vonalkodFajta = VonalkodFajta::Code128;
  bool vonalkodSzoveg = true;  // the code's text under the bars

  RiportElem& Nev(const QString& n) { nev = n; return *this; }
  RiportElem& Mezo(const QString& m) { mezo = m; return *this; }
  RiportElem& Kifejezes(RiportErtek k) { kifejezes = std::move(k); return *this; }
  RiportElem& Formatum(const QString& f) { formatum = f; return *this; }
  RiportElem& Betu(const QString& nevBetu, double meret) { betuNev = nevBetu; betuMeret = meret; return *this; }
  RiportElem& Meret(double meret) { betuMeret = meret; return *this; }
  RiportElem& Felkover(bool b = true) { felkover = b; return *this; }
  RiportElem& Dolt(bool b = true) { dolt = b; return *this; }
  RiportElem& Igazitas(Qt::Alignment a) { igazitas = a; return *this; }
  RiportElem& Jobbra() { igazitas = Qt::AlignRight | (igazitas & Qt::AlignVertical_Mask); return *this; }
  RiportElem& Kozepre() { igazitas = Qt::AlignHCenter | (igazitas & Qt::AlignVertical_Mask); return *this; }
  RiportElem& Sortores(bool b = true) { sortores = b; return *this; }
  RiportElem& Illesztes(bool b = true) { illesztes = b; return *this; }
  RiportElem& Nyujthato(bool b = true) { nyujthato = b; sortores = sortores || b; return *this; }
  RiportElem& SavMagassag(bool b = true) { savMagassag = b; return *this; }
  RiportElem& Keret(int oldalak) { keret = oldalak; return *this; }
  RiportElem& Hatter(const QColor& c) { hatter = c; return *this; }
  RiportElem& Szin(const QColor& c) { szin = c; return *this; }
  RiportElem& Feltetel(RiportFeltetel f) { feltetel = std::move(f); return *this; }
  RiportElem& Vastagsag(double mm) { vastagsag = mm; return *this; }
  RiportElem& Stilus(Qt::PenStyle s) { tollStilus = s; return *this; }
  RiportElem& Dupla(bool b = true) { dupla = b; return *this; }
  // A calculation over the scope; Elore shows the scope's final value.
  RiportElem& Osszeg(Hatokor h, int csoportIndex = 0) { szamitas = Szamitas::Osszeg; hatokor = h; csoport = csoportIndex; return *this; }
  RiportElem& Darab(Hatokor h, int csoportIndex = 0) { szamitas = Szamitas::Darab; hatokor = h; csoport = csoportIndex; return *this; }
  RiportElem& Elore(bool b = true) { elore = b; return *this; }

  bool SzovegesElem() const { return fajta == ElemFajta::Szoveg || fajta == ElemFajta::Rich; }
};

class RiportSav;

// A report printed inside a band, once per row of that band, on the rows the
// band gives it.
struct RiportAlriport {
  std::shared_ptr<Riport> riport;
  std::function<std::shared_ptr<const RiportAdatok>(const RiportKornyezet&)> adatok;
};

enum class SavFajta { Cim, OldalFejlec, OszlopFejlec, CsoportFejlec, Reszlet, CsoportLablec, Osszesito, OldalLablec };

class RiportSav {
 public:
  explicit RiportSav(SavFajta f = SavFajta::Reszlet) : fajta(f) {}

  SavFajta fajta;
  double magassag = 0;
  bool lathato = true;
  RiportFeltetel feltetel;    // printed only when it holds
  bool ujOldalElotte = false; // starts a new page
  bool lapAljara = false;     // summary: at the bottom of the last page
  std::deque<RiportElem> elemek;
  std::deque<RiportAlriport> alriportok;
  // Regions stacked under the band's own items, each with its own height,
  // visibility and condition: a hidden region takes no room, the regions
  // below it move up.
  std::deque<RiportSav> regiok;
  // Before every layout of the band (again after a page break moved it),
  // and once after it was placed, with the page it began on.
  std::function<void(const RiportKornyezet&)> elotte;
  std::function<void(const RiportKornyezet&)> utana;

  bool Hasznalt() const {
    return lathato && (magassag > 0 || !elemek.empty() || !alriportok.empty() || !regiok.empty());
  }

  RiportElem& Elem(ElemFajta f, const QRectF& hely);
  RiportElem& Szoveg(const QRectF& hely, const QString& szoveg);
  RiportElem& Mezo(const QRectF& hely, const QString& mezo, const QString& formatum = {});
  RiportElem& Kifejezes(const QRectF& hely, RiportErtek ertek);
  RiportElem& Valtozo(const QRectF& hely, RendszerValtozo valtozo);
  RiportElem& Vonal(const QRectF& hely, VonalPozicio pozicio);
  RiportElem& Doboz(const QRectF& hely);
  RiportElem& Kep(const QRectF& hely, const QImage& kep);
  RiportElem& KepMezobol(const QRectF& hely, const QString& mezo);
  RiportElem& Vonalkod(const QRectF& hely, VonalkodFajta fajta, const QString& mezo);
  RiportElem& QRKod(const QRectF& hely, const QString& mezo);
  RiportAlriport& Alriport(std::shared_ptr<Riport> riport,
                           std::function<std::shared_ptr<const RiportAdatok>(const RiportKornyezet&)> adatok);
  RiportSav& Regio(double magassagMm);
};

struct RiportCsoport {
  QString mezo;           // the break field
  RiportErtek kulcs;      // or a break value of its own
  RiportSav fejlec{SavFajta::CsoportFejlec};
  RiportSav lablec{SavFajta::CsoportLablec};
  bool ujOldal = false;        // every group starts on a new page
  bool oldalszamUjra = false;  // page numbers and count restart with it
  bool fejlecIsmetles = false; // its header again on each continued page

  QVariant Kulcs(const RiportKornyezet& k) const { return kulcs ? kulcs(k) : k.Mezo(mezo); }
};

// The printer set-up of a report.
struct NyomtatoBeallitas {
  QString nyomtatoNev = QStringLiteral("Default");
  QString talca = QStringLiteral("Default");
  int peldanyszam = 1;
  bool duplex = false;  // along the long edge
  bool szetvalogatas = true;
  QString oldalLista;   // "2-3", "1,4"; empty: every page
  QString fajlba;       // printing goes to this PDF file (a PDF printer)
};

enum class RiportEszkoz { Kepernyo, Nyomtato, PDFFajl };

class Riport {
 public:
  Riport();

  QString DokumentumNev;
  bool Fekvo = false;
  QPageSize::PageSizeId Papir = QPageSize::A4;
  QSizeF EgyediPapir;  // mm; used when valid (labels)
  double MargoFelso = 8, MargoAlso = 8, MargoBal = 7, MargoJobb = 7;
  NyomtatoBeallitas Nyomtato;
  QVariantMap Parameterek;

  // Rows of the detail band; without any, the detail prints once.
  std::shared_ptr<const RiportAdatok> Adatok;

  RiportSav Cim{SavFajta::Cim};
  RiportSav OldalFejlec{SavFajta::OldalFejlec};
  RiportSav OszlopFejlec{SavFajta::OszlopFejlec};
  RiportSav Reszlet{SavFajta::Reszlet};
  RiportSav Osszesito{SavFajta::Osszesito};
  RiportSav OldalLablec{SavFajta::OldalLablec};
  std::deque<RiportCsoport> Csoportok;  // outermost first

  // At the start of every layout pass (the report's own state resets).
  std::function<void()> RiportKezdet;
  // Called around every printing, PDF output included.
  std::function<void()> ElotteNyomtatas;
  std::function<void()> UtanaNyomtatas;
  // Told of every job sent to a printer, with its set-up.
  std::function<void(const NyomtatoBeallitas&)> NyomtatasiFeladat;
  // The pages of the next printing only ("2-3"); empty: the set-up's list.
  QString EgyszeriOldalLista;

  // Output of Nyomtatas(): the printer (Kepernyo prints there too, as the
  // preview does) or the PDF file KimenetiFajl.
  RiportEszkoz Eszkoz = RiportEszkoz::Kepernyo;
  QString KimenetiFajl;

  RiportCsoport& CsoportHozzaadas(const QString& mezo);
  QSizeF PapirMeret() const;  // mm, turned for landscape

  // Lays the report out into pages (two passes when page counts or final
  // totals are shown).
  RiportDokumentum Generalas() const;
  // Prints to the device; throws RiportHiba on failure. Without events the
  // before- and after-print handlers are left to the caller (one printing
  // of several jobs).
  void Nyomtatas(bool esemenyekkel = true);
  // The before- and after-print steps of one printing: the one-off page
  // list and the handlers.
  void ElotteNyomtatasEsemeny();
  void UtanaNyomtatasEsemeny();

  // Every item of every band, groups and sub-reports included.
  void ElemekBejarasa(const std::function<void(RiportElem&)>& fv);
  void ElemekBejarasa(const std::function<void(const RiportElem&)>& fv) const;
  void SavokBejarasa(const std::function<void(RiportSav&)>& fv);

 private:
  QString m_oldalListaElotte;
};
