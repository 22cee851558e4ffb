/*
 * Writes the invoices of a working table to the tax audit's XML file. AdoellenorzesXMLKeszit
 * settles the refusals first, then fajlIras walks the invoices while the item and fee cursors
 * advance in step with them. For each invoice szamlaIras writes the items first, because
 * TSzamlaAllapot collects from them what the clauses and the summary need afterwards. The text
 * gathers in TXmlSorok and goes to the file after each invoice, so it holds one invoice at a time.
 * The target file is replaced only when the final commit succeeds.
 */
#include "taxauthority/adoellenorzesexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "common/datumido.h"
#include "common/helyimappak.h"
#include "common/kodlap.h"
#include "common/kozos.h"
#include "common/szamok.h"
#include "platform/db/kurzorolvasas.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/folyamatban.h"
#include "taxauthority/adoellenorzesfelek.h"
#include "taxauthority/adoellenorzeshibak.h"

namespace {

const QString kHiba = QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!");

// An item's columns that the file uses, after its invoice's id, in the order
// of kTetelOszlopok.
struct TTetelSor {
  int afakod;
  double kulcs;
  QString afakulcsrovidnev, termeknev, vtsz, mee, megjegyzes;
  double mennyiseg, egysegarnetto, netto, afa, brutto;
};

// The exact amounts are read as the doubles the program holds them in.
const char* const kTetelOszlopok =
    "szt.afakod, a.kulcs, a.rovidnev, szt.termeknev, szt.vtsz, szt.mee, szt.megjegyzes, szt.mennyiseg, "
    "szt.egysegarnetto::float8, szt.netto::float8, szt.afa::float8, szt.brutto::float8";

// Each m.i(), m.f() or m.s() takes the next column, and a braced initialiser runs from left to
// right. The fields of TTetelSor, this list and kTetelOszlopok must therefore keep one order;
// swapping two in just one place would put values into the wrong fields.
TTetelSor tetelSor(const TKurzorOlvaso& k) {
  TAdoellenorzesMezok m(k, 1);  // after the invoice's id
  return {.afakod = m.i(), .kulcs = m.f(), .afakulcsrovidnev = m.s(), .termeknev = m.s(), .vtsz = m.s(),
          .mee = m.s(), .megjegyzes = m.s(), .mennyiseg = m.f(), .egysegarnetto = m.f(), .netto = m.f(),
          .afa = m.f(), .brutto = m.f()};
}

// The refusals before the file let through only values the file takes:
// one that is not is a fault of the program, and the export fails.
QString szam(double ertek) {
  if (!AdoellenorzesSzamIrhato(ertek))
    throw std::range_error("the tax-audit file cannot hold the amount");
  // A tiny negative amount such as -0.004 can round to negative zero, which would print as
  // "-0.00". Negative zero also equals 0, so the test replaces it and "0.00" is written. An amount
  // of 12.5 becomes "12.50".
  const double kerekitett = KerekitesTizedesre(ertek, 2);
  return QString::number(kerekitett == 0 ? 0.0 : kerekitett, 'f', 2);
}

QString igazHamis(bool ertek) { return ertek ? QStringLiteral("true") : QStringLiteral("false"); }

// A write of the file failed.
struct TIrasHiba {};

// The lines of the file, one element or closing tag each, indented two
// blanks per level, each ended by CR LF, gathered as UTF-8 until written.
class TXmlSorok {
 public:
  // Writes the tag at the present level and then goes one level deeper. Each nyit needs a zar with
  // the same name, since the class keeps no list of open elements. At level 1 "cim" stands after
  // two blanks and its children after four.
  void nyit(const QString& elem) {
    behuzas();
    m_utf8.append('<');
    utf8(elem);
    m_utf8.append(">\r\n");
    ++m_szint;
  }
  void zar(const QString& elem) {
    // The level drops before the indentation is written, so the closing tag lines up with its
    // opening one.
    --m_szint;
    behuzas();
    m_utf8.append("</");
    utf8(elem);
    m_utf8.append(">\r\n");
  }
  // The value is encoded for XML; the element's name goes in as it is.
  void elem(const QString& nev, const QString& ertek) {
    behuzas();
    m_utf8.append('<');
    utf8(nev);
    m_utf8.append('>');
    utf8(XMLSzovegKodolas(ertek));
    m_utf8.append("</");
    utf8(nev);
    m_utf8.append(">\r\n");
  }
  void elemHa(bool feltetel, const QString& nev, const QString& ertek) {
    if (feltetel)
      elem(nev, ertek);
  }
  // An optional text, written only when the file takes it.
  void szovegHa(const QString& nev, const QString& ertek) { elemHa(AdoellenorzesSzovegIrhato(ertek), nev, ertek); }
  // An optional amount other than 0, written only when the file takes it.
  void osszegHa(const QString& nev, double ertek) {
    // The check comes before szam, which would throw on an amount the file cannot hold. Here such
    // an amount is left out and the export goes on.
    if (ertek != 0 && AdoellenorzesSzamIrhato(ertek))
      elem(nev, szam(ertek));
  }
  void igaz(bool feltetel, const QString& nev) { elemHa(feltetel, nev, QStringLiteral("true")); }
  // Writes the text unencoded and leaves the level alone; it serves for the XML declaration and
  // for the root tag with its attributes.
  void sor(const QString& szoveg) {
    behuzas();
    utf8(szoveg);
    m_utf8.append("\r\n");
  }
  // The other object's lines come over with the indentation they already have, so its level has to
  // be set before it is filled.
  void hozzafuz(const TXmlSorok& masik) { m_utf8.append(masik.m_utf8); }
  bool ures() const { return m_utf8.isEmpty(); }
  int szint() const { return m_szint; }
  void setSzint(int szint) { m_szint = szint; }
  // The lines so far into the file, then no more kept.
  void kiiras(QIODevice& fajl) {
    // A short write counts as a failure too, not only an error value.
    if (fajl.write(m_utf8) != m_utf8.size())
      throw TIrasHiba();
    // In Qt 6 resize(0) keeps the allocated memory for the next invoice, while clear() would
    // release it.
    m_utf8.resize(0);
  }

 private:
  void behuzas() { m_utf8.append(m_szint * 2, ' '); }
  // The text in UTF-8 after the lines so far, without a copy of its own.
  void utf8(QStringView szoveg) {
    const qsizetype eddig = m_utf8.size();
    // The buffer first grows to the most the text may need and is then cut back to the end of what
    // was written. The old length is noted before and data() is fetched after the first resize,
    // because growing may move the buffer.
    m_utf8.resize(eddig + m_kodolo.requiredSpace(szoveg.size()));
    m_utf8.resize(m_kodolo.appendToBuffer(m_utf8.data() + eddig, szoveg) - m_utf8.constData());
  }

  QByteArray m_utf8;
  QStringEncoder m_kodolo{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
  int m_szint = 0;
};

// Postcode, town and street name are written in every case; the remaining parts are left out one
// by one when the file does not take their text.
void cimIras(TXmlSorok& x, const TAdoellenorzesCim& c) {
  const TCimReszek& r = c.reszek;
  x.nyit(QStringLiteral("cim"));
  x.elem(QStringLiteral("iranyitoszam"), c.irsz);
  x.elem(QStringLiteral("telepules"), c.varos);
  x.szovegHa(QStringLiteral("kerulet"), r.kerulet);
  x.elem(QStringLiteral("kozterulet_neve"), r.kozteruletNeve);
  x.szovegHa(QStringLiteral("kozterulet_jellege"), r.kozteruletJellege);
  x.szovegHa(QStringLiteral("hazszam"), r.hazszam);
  x.szovegHa(QStringLiteral("epulet"), r.epulet);
  x.szovegHa(QStringLiteral("lepcsohaz"), r.lepcsohaz);
  x.szovegHa(QStringLiteral("szint"), r.szint);
  x.szovegHa(QStringLiteral("ajto"), r.ajto);
  x.zar(QStringLiteral("cim"));
}

// The two numbers are independent: both, one or neither may appear, in this order.
void adoszamokIras(TXmlSorok& x, const TAdoellenorzesFel& f) {
  x.elemHa(!f.adoszam.isEmpty(), QStringLiteral("adoszam"), f.adoszam);
  x.elemHa(!f.kozadoszam.isEmpty(), QStringLiteral("kozadoszam"), f.kozadoszam);
}

void kibocsatoIras(TXmlSorok& x, const TAdoellenorzesKibocsato& k) {
  x.nyit(QStringLiteral("szamlakibocsato"));
  adoszamokIras(x, k);
  x.igaz(k.kisadozo, QStringLiteral("kisadozo"));
  x.elem(QStringLiteral("nev"), k.nev);
  cimIras(x, k.cim);
  // A sole trader's name appears twice, as the issuer's name and again as ev_neve. The
  // registration number between them is left out when empty.
  if (k.egyeniVallalkozo) {
    x.igaz(true, QStringLiteral("egyeni_vallalkozo"));
    x.elemHa(!k.nyilvantartasiSzam.isEmpty(), QStringLiteral("ev_nyilv_tart_szam"), k.nyilvantartasiSzam);
    x.elem(QStringLiteral("ev_neve"), k.nev);
  }
  x.zar(QStringLiteral("szamlakibocsato"));
}

// The buyer (vevo) or the fiscal representative (kepviselo, no community number).
void felIras(TXmlSorok& x, const QString& elem, const TAdoellenorzesFel& f) {
  x.nyit(elem);
  adoszamokIras(x, f);
  x.elem(QStringLiteral("nev"), f.nev);
  cimIras(x, f.cim);
  x.zar(elem);
}

struct TAfaOsszesito {
  // One entry per VAT code. The sums stay unrounded while items are added; rounding takes place in
  // osszesitesIras.
  int kulcsId = 0;
  double netto = 0;
  double afa = 0;
  double kulcs = 0;
};

// What the items of one invoice tell the clauses and the summary.
struct TSzamlaAllapot {
  // Entries stand in the order in which their VAT codes first occur among the items, and the
  // summary writes them in that order.
  std::vector<TAfaOsszesito> afa;
  bool forditottAdozas = false;
  bool adomentes = false;
  bool neta = false;
  double betetdij = 0;
};

QString szamUtan(const QString& sor) {
  // "Hossz: 8" gives "8". A line without a colon, such as "1600 ccm", comes back whole, and the
  // number is then read out of it.
  const QString ertek = sor.contains(QLatin1Char(':')) ? KarakterUtaniResz(sor, QLatin1Char(':')) : sor;
  return ertek.trimmed();
}

// yyyy.mm.dd with or without the closing full stop, or yyyy-mm-dd.
QDate forgalombaHelyezes(const QString& szoveg) {
  // QDate::fromString accepts a text only when the whole of it fits the format, so the form with
  // the closing full stop needs an entry of its own. An invalid date tells the caller that none
  // fitted.
  for (const char* forma : {"yyyy.MM.dd.", "yyyy.MM.dd", "yyyy-MM-dd"}) {
    const QDate d = QDate::fromString(szoveg, QLatin1String(forma));
    if (d.isValid())
      return d;
  }
  return QDate();
}

struct TJarmu {
  QDate forgba;
  double hengerur = 0, teljesitmeny = 0, futottkm = 0, tomeg = 0, repultora = 0, hossz = 0, hajozottora = 0;
  bool legiker = false;
  QString tevekenyseg;
};

TJarmu jarmuAdatok(const QString& megjegyzes) {
  TJarmu j;
  const auto tartalmaz = [](const QString& sor, std::initializer_list<const char*> szavak) {
    for (const char* szo : szavak)
      if (sor.contains(QString::fromUtf8(szo)))
        return true;
    return false;
  };
  // Each line feeds only the first branch it matches, so the order of the tests matters. A later
  // line of the same kind replaces the earlier figure. The phrases are looked for in the
  // upper-case copy, while values come from the line as written.
  for (const QString& sor : AdoellenorzesSzovegSorai(megjegyzes)) {
    const QString n = sor.toUpper();
    const double ertek = SzamKiolvasasSzovegbol(szamUtan(sor));
    if (n.contains(QStringLiteral("ELSŐ FORG"))) {
      const QDate d = forgalombaHelyezes(szamUtan(sor));
      // A date that cannot be read does not erase one found on an earlier line.
      if (d.isValid())
        j.forgba = d;
    } else if (tartalmaz(n, {"HENGER ŰRTARALOM", "CCM", "CM3", "KÖBCENTI"})) {
      // "Teljesítmény: 85 kW" stores 85 in the next branch; without "kW" the line matches none of
      // them, because that branch asks for both words.
      j.hengerur = ertek;
    } else if (n.contains(QStringLiteral("TELJESÍTMÉNY")) && n.contains(QStringLiteral("KW"))) {
      j.teljesitmeny = ertek;
    } else if (tartalmaz(n, {"MEGTETT TÁVOLSÁG", "FUTOTT", "KILOMÉTER", "KM."})) {
      j.futottkm = ertek;
    } else if (n.contains(QStringLiteral("TELJES FELSZÁLLÁSI TÖMEG"))) {
      j.tomeg = ertek;
    } else if (tartalmaz(n, {"LÉGI KERESKEDELEM", "LÉGI KERESKEDELMI"})) {
      j.legiker = true;
    } else if (n.contains(QStringLiteral("REPÜLT ÓRÁK"))) {
      j.repultora = ertek;
    } else if (n.contains(QStringLiteral("HOSSZ"))) {
      j.hossz = ertek;
    } else if (n.contains(QStringLiteral("TEVÉKENYSÉG"))) {
      j.tevekenyseg = szamUtan(sor);
    } else if (n.contains(QStringLiteral("HAJÓZOTT ÓRÁK"))) {
      j.hajozottora = ertek;
    }
  }
  return j;
}

// Each figure above zero and one the file takes.
bool jarmuSzamok(std::initializer_list<double> ertekek) {
  // Written as !(e > 0) so that a value which is not a number is refused as well; e <= 0 would let
  // it pass.
  for (const double e : ertekek)
    if (!(e > 0) || !AdoellenorzesSzamIrhato(e))
      return false;
  return true;
}

void jarmuIras(TXmlSorok& x, const QString& megjegyzes) {
  // Without a line on the first registration there is no block, and the comment need not be taken
  // apart.
  if (!megjegyzes.toUpper().contains(QStringLiteral("ELSŐ FORG")))
    return;
  const TJarmu j = jarmuAdatok(megjegyzes);
  if (!j.forgba.isValid())
    return;
  const QString forgba = XMLDatumSzoveg(j.forgba);
  const QString blokk = QStringLiteral("kozl_eszk_inf");
  // Land, air and water are tried in this order, and the first with a complete set of figures is
  // written. With 1600, 85 and 52000 it is foldikozl; if the distance is missing it stays 0, and
  // the next kind is tried. Each branch opens the outer element itself, so the return in the last
  // one leaves no tag open.
  if (jarmuSzamok({j.hengerur, j.teljesitmeny, j.futottkm})) {
    x.nyit(blokk);
    x.nyit(QStringLiteral("foldikozl"));
    x.elem(QStringLiteral("hengerur"), szam(j.hengerur));
    x.elem(QStringLiteral("teljesitmeny"), szam(j.teljesitmeny));
    x.elem(QStringLiteral("forgba_datum"), forgba);
    x.elem(QStringLiteral("futottkm"), szam(j.futottkm));
    x.zar(QStringLiteral("foldikozl"));
  } else if (jarmuSzamok({j.tomeg, j.repultora})) {
    x.nyit(blokk);
    x.nyit(QStringLiteral("legikozl"));
    x.elem(QStringLiteral("felsztomeg"), szam(j.tomeg));
    x.igaz(j.legiker, QStringLiteral("legiker"));
    x.elem(QStringLiteral("forgba_datum"), forgba);
    x.elem(QStringLiteral("repultora"), szam(j.repultora));
    x.zar(QStringLiteral("legikozl"));
  } else if (jarmuSzamok({j.hossz, j.hajozottora}) && AdoellenorzesSzovegIrhato(j.tevekenyseg)) {
    x.nyit(blokk);
    x.nyit(QStringLiteral("vizikozl"));
    x.elem(QStringLiteral("hajo_hossz"), szam(j.hossz));
    x.elem(QStringLiteral("vizitev"), j.tevekenyseg);
    x.elem(QStringLiteral("forgba_datum"), forgba);
    x.elem(QStringLiteral("hajozott_ora"), szam(j.hajozottora));
    x.zar(QStringLiteral("vizikozl"));
  } else {
    return;
  }
  // Closes the outer element that one of the three branches opened.
  x.zar(blokk);
}

void afaOsszesites(TSzamlaAllapot& a, const TTetelSor& t) {
  const int kulcsId = t.afakod;
  // The search goes by VAT code, not by rate, so two codes with the same rate keep separate rows
  // in the summary.
  auto it = std::find_if(a.afa.begin(), a.afa.end(), [kulcsId](const TAfaOsszesito& o) { return o.kulcsId == kulcsId; });
  // The iterator returned by insert has to be used, because inserting may move the elements and
  // make the old one invalid.
  if (it == a.afa.end())
    it = a.afa.insert(a.afa.end(), TAfaOsszesito{kulcsId});
  it->netto += t.netto;
  it->afa += t.afa;
  it->kulcs = t.kulcs;
}

bool elolegTetel(const QString& nagyNev) {
  // Expects upper-case text. With Ő turned into O, both "ELŐLEG" and "ELOLEG" are found, at the
  // start of the name or after a blank: "2. ELŐLEG" counts, "RÉSZELŐLEG" does not.
  const QString n = QString(nagyNev).replace(QStringLiteral("Ő"), QStringLiteral("O"));
  return n.startsWith(QStringLiteral("ELOLEG")) || n.contains(QStringLiteral(" ELOLEG"));
}

// The VAT share of a gross price at the rate, the values the file takes:
// 27, 5 and 18 %; empty at any other rate.
QString szazalekertek(double kulcs) {
  if (!(kulcs > 0))
    return QString();
  // A rate of 27 gives 27 / 127 * 100 = 21.2598, written as "21.26"; 5 gives "4.76" and 18 gives
  // "15.25". A rate of 20 gives "16.67", which is not listed, so the result is empty. Comparing
  // the rounded texts avoids comparing fractions.
  const QString ertek = szam(kulcs / (kulcs + 100) * 100);
  static const QStringList ervenyes{QStringLiteral("21.26"), QStringLiteral("4.76"), QStringLiteral("15.25")};
  return ervenyes.contains(ertek) ? ertek : QString();
}

void tetelIras(TXmlSorok& x, TSzamlaAllapot& a, const TTetelSor& t, const TAdoellenorzesSzamla& sz) {
  const bool egyszerusitett = sz.egyszerusitett();
  // A simplified invoice adds nothing here, so its summary has no VAT rows and consists of the
  // gross total.
  if (!egyszerusitett)
    afaOsszesites(a, t);
  // The comment is freed of its RTF codes first, as they could break up the phrases searched for
  // below.
  const QString megjegyzes = RTFbolSimaSzoveg(t.megjegyzes);
  const QString nagyMegj = megjegyzes.toUpper();
  const QString nev = t.termeknev;
  const QString nagyNev = nev.toUpper();
  const double kulcs = t.kulcs;
  if (nagyMegj.contains(QStringLiteral("A NÉPEGÉSZSÉGÜGYI TERMÉKADÓ KÖTELEZETTSÉG AZ ELADÓT TERHELI")))
    a.neta = true;
  if (nagyNev.contains(QStringLiteral("BETÉTDÍJ")))
    a.betetdij += t.brutto;
  // Reverse charge is tested before the rate, so an item marked FAD at 0 % does not also count as
  // exempt.
  if (t.afakulcsrovidnev.toUpper() == QLatin1String("FAD"))
    a.forditottAdozas = true;
  else if (kulcs == 0)
    a.adomentes = true;
  const QString vtsz = t.vtsz.trimmed();
  x.nyit(QStringLiteral("termek_szolgaltatas_tetelek"));
  x.elem(QStringLiteral("termeknev"), nev);
  // The advance invoice (1) or the final invoice that offsets it (2).
  x.elemHa(elolegTetel(nagyNev), QStringLiteral("eloleg"), sz.vegszamla ? QStringLiteral("2") : QStringLiteral("1"));
  x.elemHa(!vtsz.isEmpty(), QStringLiteral("besorszam"), vtsz);
  x.elem(QStringLiteral("menny"), szam(t.mennyiseg));
  x.elem(QStringLiteral("mertekegys"), t.mee);
  // "NEM TARTALMAZ" anywhere in the comment cancels the mark, even if the phrase for mediated
  // services is there.
  x.igaz(nagyMegj.contains(QStringLiteral("KÖZVETÍTETT SZOLGÁLTATÁS")) &&
             !nagyMegj.contains(QStringLiteral("NEM TARTALMAZ")),
         QStringLiteral("kozv_szolgaltatas"));
  x.elem(QStringLiteral("nettoar"), szam(t.netto));
  // A unit price below half a fillér is left out rather than written as 0.
  if (t.egysegarnetto == 0 || KerekitesTizedesre(t.egysegarnetto, 2) != 0)
    x.elem(QStringLiteral("nettoegysar"), szam(t.egysegarnetto));
  // A normal invoice states the rate; a simplified one states the VAT share of the gross price
  // instead, further down.
  if (!egyszerusitett)
    x.elem(QStringLiteral("adokulcs"), szam(kulcs));
  // In forints also on a foreign-currency invoice; left out without a rate.
  if (sz.forintArfolyam > 0)
    x.elem(QStringLiteral("adoertek"), szam(t.afa * sz.forintArfolyam));
  if (egyszerusitett)
    x.szovegHa(QStringLiteral("szazalekertek"), szazalekertek(kulcs));
  x.elem(QStringLiteral("bruttoar"), szam(t.brutto));
  // Gets the plain text in its original case; jarmuAdatok makes its own upper-case copy line by
  // line.
  jarmuIras(x, megjegyzes);
  x.zar(QStringLiteral("termek_szolgaltatas_tetelek"));
}

struct TTermekdij {
  // The three amounts add up over the fee rows of an invoice and the two flags stay set once
  // found, whereas the statement and the pont and alpont pair keep the first value found.
  double asvanyolaj = 0, reklampapir = 0, csomagolas = 0;
  bool reszenkent = false;
  bool vevoNemFizet = false;
  QString idoszakNyilatkozat;
  QString pont, alpont;
};

// The upper-case text holds the phrase's upper case, each phrase's made once.
bool tartalmazNagy(const QString& nagy, const char* kifejezes) {
  // The key is the phrase's address, not its text. Callers must therefore pass string literals,
  // which keep their address and content while the program runs; a reused buffer would find the
  // entry of its former text. Each thread has its own table, so no lock is needed.
  thread_local QHash<const char*, QString> nagyKifejezesek;
  auto k = nagyKifejezesek.constFind(kifejezes);
  if (k == nagyKifejezesek.cend())
    k = nagyKifejezesek.insert(kifejezes, QString::fromUtf8(kifejezes).toUpper());
  return nagy.contains(*k);
}

// What one fee row of the invoice adds to its clauses.
void termekdijSor(TTermekdij& d, const QString& megj, double dij) {
  const QString pontJel = QStringLiteral(") PONT");
  const QString alpontJel = QStringLiteral(") ALPONTJA ALAPJÁN A VEVŐT TERHELI");
  // The tests below do not exclude each other: one row's comment may add to several clauses.
  const QString n = megj.toUpper();
  if (tartalmazNagy(n, "Az egyéb kőolajtermék vevője nem termékdíj-kötelezett"))
    d.asvanyolaj += dij;
  if (tartalmazNagy(n, "A reklámhordozó papír termékdíj összege a bruttó árból"))
    d.reklampapir += dij;
  if (tartalmazNagy(n, "A csomagolószer termékdíj összege bruttó árból"))
    d.csomagolas += dij;
  if (tartalmazNagy(n, "A csomagolás termékdíj-kötelezettség az eladót terheli"))
    d.reszenkent = true;
  if (tartalmazNagy(n, "A csomagolószer termékdíja a vevő eseti nyilatkozata alapján nem kerül megfizetésre"))
    d.vevoNemFizet = true;
  if (d.idoszakNyilatkozat.isEmpty() &&
      tartalmazNagy(n, "számon iktatott időszakra vonatkozó nyilatkozata alapján nem kerül megfizetésre"))
    d.idoszakNyilatkozat = n;
  if (d.pont.isEmpty() && d.alpont.isEmpty() &&
      tartalmazNagy(n, "A termékdíj-kötelezettség a Ktdt. 14. § (5) bekezdés") && n.contains(pontJel) &&
      n.contains(alpontJel)) {
    // The positions come from the upper-case copy and are applied to the original, so both must
    // have the same length. "a) pont ab) alpontja alapján a vevőt terheli" gives "a", the one
    // character before ") PONT", and "ab", the two before the second phrase, in their original
    // case.
    d.pont = megj.mid(n.indexOf(pontJel) - 1, 1);
    d.alpont = megj.mid(n.indexOf(alpontJel) - 2, 2);
  }
}

// The buyer's registration number inside the period statement; the whole
// statement when it lacks the opening phrase.
QString iktatottIdoszak(const QString& nyilatkozat) {
  const QString eleje = QStringLiteral("A CSOMAGOLÓSZER TERMÉKDÍJA A VEVŐ ");
  const qsizetype kezdet = nyilatkozat.indexOf(eleje);
  if (kezdet < 0)
    return nyilatkozat;
  const qsizetype tol = kezdet + eleje.size();
  // The search starts after the opening phrase, so the length cannot be negative. "… A VEVŐ 123/A
  // SZÁMON IKTATOTT IDŐSZAKRA …" gives "123/A"; without the closing phrase, everything after the
  // opening one is returned.
  const qsizetype ig = nyilatkozat.indexOf(QStringLiteral(" SZÁMON IKTATOTT IDŐSZAKRA"), tol);
  return ig < 0 ? nyilatkozat.mid(tol) : nyilatkozat.mid(tol, ig - tol);
}

void termekdijZaradekok(TXmlSorok& z, const TTermekdij& d) {
  z.osszegHa(QStringLiteral("termekdij_szlas_atvallalas"), d.asvanyolaj);
  // Both parts are needed; with just one of them the whole element is left out.
  if (AdoellenorzesSzovegIrhato(d.pont) && AdoellenorzesSzovegIrhato(d.alpont)) {
    z.nyit(QStringLiteral("termekdij_szerzes_atvallalas"));
    z.elem(QStringLiteral("bekezdes_pontja"), d.pont);
    z.elem(QStringLiteral("bekezdes_alpontja"), d.alpont);
    z.zar(QStringLiteral("termekdij_szerzes_atvallalas"));
  }
  // The buyer's statement is written with the registration number of its
  // period; a one-off statement has none, and the file no place for it.
  const QString idoszak = d.idoszakNyilatkozat.isEmpty() ? QString() : iktatottIdoszak(d.idoszakNyilatkozat);
  const bool nyilatkozat = d.vevoNemFizet || !d.idoszakNyilatkozat.isEmpty();
  // A flag or a statement is enough to open the block, and termek_dij is then "0.00". The last
  // test keeps szam from throwing on an amount the file cannot hold.
  if ((d.csomagolas != 0 || d.reszenkent || nyilatkozat) && AdoellenorzesSzamIrhato(d.csomagolas)) {
    z.nyit(QStringLiteral("csomszer_forg_hoz"));
    z.elem(QStringLiteral("termek_dij"), szam(d.csomagolas));
    z.elem(QStringLiteral("reszenkent_forg_hoz"), igazHamis(d.reszenkent));
    if (AdoellenorzesSzovegIrhato(idoszak)) {
      z.nyit(QStringLiteral("vevo_nyilatkozat"));
      z.elem(QStringLiteral("vevo_nem_fizet"), igazHamis(d.vevoNemFizet));
      z.elem(QStringLiteral("iktatott_idoszak"), idoszak);
      z.zar(QStringLiteral("vevo_nyilatkozat"));
    }
    z.zar(QStringLiteral("csomszer_forg_hoz"));
  }
  z.osszegHa(QStringLiteral("reklam_papir"), d.reklampapir);
}

// The number (1 to 4) of the first margin-scheme phrase in the upper or
// the lower note; 0 when none.
int kulonbozetiSzabalyozas(const QString& felso, const QString& also) {
  static const char* const kifejezesek[] = {
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - UTAZÁSI IRODÁK", "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - HASZNÁLT CIKKEK",
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - MŰALKOTÁSOK",
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - GYŰJTEMÉNYDARABOK ÉS RÉGISÉGEK"};
  // The order of the phrases decides, not the note they stand in: with the fourth phrase in the
  // upper note and the second in the lower one, the result is 2.
  for (int i = 0; i < 4; ++i) {
    const QString k = QString::fromUtf8(kifejezesek[i]);
    if (felso.contains(k) || also.contains(k))
      return i + 1;
  }
  return 0;
}

// termekdij: the fee rows' clauses, when the fee table is in use.
// The clauses in the schema's order.
void zaradekokIras(TXmlSorok& x, const TAdoellenorzesSzamla& sz, const TSzamlaAllapot& a,
                   const TTermekdij* termekdij) {
  const QString kiallito = sz.felek.kiallitoadatok.toUpper();
  const QString ugyfel = sz.felek.ugyfeladatok.toUpper();
  const QString felso = RTFbolSimaSzoveg(sz.felsomegjegyzes).toUpper();
  const QString also = RTFbolSimaSzoveg(sz.alsomegjegyzes).toUpper();
  // Searches the issuer's data and both notes, and the buyer's data only on request: the
  // self-billing phrase counts there, the cash-accounting one does not.
  const auto valahol = [&](const QString& kifejezes, bool ugyfelben) {
    return kiallito.contains(kifejezes) || (ugyfelben && ugyfel.contains(kifejezes)) || felso.contains(kifejezes) ||
           also.contains(kifejezes);
  };
  // Whether the zaradekok element is needed shows only once every clause has been tried, so they
  // gather in an object of their own. Its level is one deeper than that of x, which gives its
  // lines the right indentation when they are appended.
  TXmlSorok z;
  z.setSzint(x.szint() + 1);
  z.igaz(valahol(QStringLiteral("PÉNZFORGALMI ELSZÁMOLÁS"), false), QStringLiteral("penzforgelsz"));
  z.igaz(valahol(QStringLiteral("ÖNSZÁMLÁZÁS"), true), QStringLiteral("onszamla"));
  z.igaz(a.forditottAdozas, QStringLiteral("ford_ado"));
  z.igaz(a.adomentes, QStringLiteral("adoment_hiv"));
  const int kulonbozeti = kulonbozetiSzabalyozas(felso, also);
  z.elemHa(kulonbozeti > 0, QStringLiteral("kulonb_szer_szab"), QString::number(kulonbozeti));
  // A null pointer means that the fee table is not in use, and no fee clause is written.
  if (termekdij)
    termekdijZaradekok(z, *termekdij);
  const QString neta = QStringLiteral("A NÉPEGÉSZSÉGÜGYI TERMÉKADÓ KÖTELEZETTSÉG AZ ELADÓT TERHELI");
  // The phrase may stand in an item's comment, noted by tetelIras, or in either note of the
  // invoice.
  z.igaz(a.neta || felso.contains(neta) || also.contains(neta), QStringLiteral("neta"));
  z.osszegHa(QStringLiteral("betet_dij"), a.betetdij);
  if (z.ures())
    return;
  x.nyit(QStringLiteral("zaradekok"));
  x.hozzafuz(z);
  x.zar(QStringLiteral("zaradekok"));
}

void osszesitesIras(TXmlSorok& x, const TAdoellenorzesSzamla& sz, const TSzamlaAllapot& a) {
  const bool egyszerusitett = sz.egyszerusitett();
  x.nyit(QStringLiteral("osszesites"));
  for (const TAfaOsszesito& o : a.afa) {
    x.nyit(QStringLiteral("afarovat"));
    x.elem(QStringLiteral("nettoar"), szam(o.netto));
    x.elem(QStringLiteral("adokulcs"), szam(o.kulcs));
    x.elem(QStringLiteral("adoertek"), szam(o.afa));
    // Adds the rounded parts, so that the three figures of the row agree. With net 100.004 and VAT
    // 27.004 the row shows 100.00, 27.00 and 127.00; rounding the raw sum of 127.008 would give
    // 127.01.
    x.elem(QStringLiteral("bruttoar"), szam(KerekitesTizedesre(o.netto, 2) + KerekitesTizedesre(o.afa, 2)));
    x.zar(QStringLiteral("afarovat"));
  }
  x.nyit(QStringLiteral("vegosszeg"));
  // The arguments are worked out before elemHa looks at its condition, so szam also checks the net
  // and VAT totals of a simplified invoice, though they are not written.
  x.elemHa(!egyszerusitett, QStringLiteral("nettoarossz"), szam(sz.netto));
  x.elemHa(!egyszerusitett, QStringLiteral("afaertekossz"), szam(sz.afa));
  x.elem(QStringLiteral("bruttoarossz"), szam(sz.brutto));
  x.zar(QStringLiteral("vegosszeg"));
  x.zar(QStringLiteral("osszesites"));
}

QString szamlaTipus(const TAdoellenorzesSzamla& sz) {
  // The reference mark takes precedence over the invoice's form: a simplified invoice marked S is
  // type 4, not 2.
  const QString jelzo = sz.hivatkozasjelzo;
  if (jelzo == QLatin1String("S"))
    return QStringLiteral("4");
  if (jelzo == QLatin1String("H"))
    return QStringLiteral("3");
  return sz.egyszerusitett() ? QStringLiteral("2") : QStringLiteral("1");
}

// The invoices of the working table and their items and fee rows, each in
// the order of the file (issue date, number), read in one pass through
// cursors of the server: the rows of an invoice follow those of the one
// before it. The items and fee rows are ordered by their invoice's place
// in the file, numbered once over the invoices, not by its number's text
// again for each of them (a comparison without case that costs).
class TSzamlaForrasok {
 public:
  // The cursors are open side by side on one connection, so each needs a name of its own. Item and
  // fee rows carry the invoice's id in column 0, which sajat compares.
  TSzamlaForrasok(const QString& tabla, bool termekdij)
      : szamlak(MainConnection, QStringLiteral("adoellenorzes_szamlak"),
                QStringLiteral("select ") + AdoellenorzesSzamlaOszlopok() + QStringLiteral(" from ") + tabla +
                    QStringLiteral(" sz order by ") + kSorrend),
        tetelek(MainConnection, QStringLiteral("adoellenorzes_tetelek"),
                helyek(tabla) + QStringLiteral("select h.id, ") + QLatin1String(kTetelOszlopok) +
                    QStringLiteral(" from h join biztetel szt on szt.fejid=h.id and szt.fejtipus='S' "
                                   "join afakulcs a on a.id=szt.afakod order by h.n, szt.id")) {
    // The fee cursor is created only when the caller says that the fee table is in use; otherwise
    // dijak stays empty.
    if (termekdij)
      dijak.emplace(MainConnection, QStringLiteral("adoellenorzes_dijak"),
                    helyek(tabla) + QStringLiteral("select h.id, t.megjegyzes, t.mennyiseg::float8, t.dijtetel::float8 "
                                                   "from h join biztetel szt on szt.fejid=h.id and szt.fejtipus='S' "
                                                   "join termekdij_szamla t on t.tetelsorid=szt.id and "
                                                   "t.tablatipus='K' order by h.n, t.id"));
  }

  // The invoices' places in the file, as "h (id, n)" before a select.
  static QString helyek(const QString& tabla) {
    // The numbering must use the same order as the invoice cursor, and that order must not leave
    // ties. If the two differed, sajat would find another invoice's row at the front and the items
    // would not be matched.
    return QStringLiteral("with h as materialized (select sz.id, row_number() over (order by ") + kSorrend +
           QStringLiteral(") as n from ") + tabla + QStringLiteral(" sz) ");
  }

  // The invoice's rows of the reader (its id first) in turn.
  static bool sajat(const TKurzorOlvaso& k, int szamlaId) { return !k.Eof() && k.Ertek(0).toInt() == szamlaId; }

  // The fee clauses of the invoice from its fee rows.
  std::optional<TTermekdij> termekdij(int szamlaId) {
    // No value means that the fee table is not in use; a default TTermekdij means that it is, but
    // the invoice has no fee rows.
    if (!dijak)
      return std::nullopt;
    TTermekdij d;
    // Uses up the invoice's rows and leaves the cursor at the next invoice's first one, so it must
    // be called once for each invoice, in file order. A skipped invoice's rows would stay in front
    // and block the later ones. The fee of a row is its quantity times its rate.
    for (; sajat(*dijak, szamlaId); dijak->Next())
      termekdijSor(d, dijak->Ertek(1).toString(), dijak->Ertek(2).toDouble() * dijak->Ertek(3).toDouble());
    return d;
  }

  static inline const QString kSorrend = QLatin1String(AdoellenorzesSorrend);
  TKurzorOlvaso szamlak;
  TKurzorOlvaso tetelek;
  std::optional<TKurzorOlvaso> dijak;
};

void szamlaIras(TXmlSorok& x, const TAdoellenorzesSzamla& sz, TSzamlaForrasok& f, TAdoellenorzesFelek& felek) {
  x.nyit(QStringLiteral("szamla"));
  x.nyit(QStringLiteral("fejlec"));
  x.elem(QStringLiteral("szlasorszam"), sz.szamlaszam);
  x.elem(QStringLiteral("szlatipus"), szamlaTipus(sz));
  x.elem(QStringLiteral("szladatum"), XMLDatumSzoveg(sz.kelt));
  x.elem(QStringLiteral("teljdatum"), XMLDatumSzoveg(sz.teljesites));
  x.zar(QStringLiteral("fejlec"));
  kibocsatoIras(x, felek.Kibocsato(sz.felek));
  felIras(x, QStringLiteral("vevo"), felek.Vevo(sz.felek));
  if (const std::optional<TAdoellenorzesFel> kepviselo = felek.Kepviselo(sz.felek.kiallitoadatok))
    felIras(x, QStringLiteral("kepviselo"), *kepviselo);
  TSzamlaAllapot allapot;
  // Writes and uses up the item rows of this invoice. It has to be finished before the clauses and
  // the summary, which read allapot.
  for (; TSzamlaForrasok::sajat(f.tetelek, sz.id); f.tetelek.Next())
    tetelIras(x, allapot, tetelSor(f.tetelek), sz);
  const QString jelzo = sz.hivatkozasjelzo;
  // The reference to the original invoice needs both the mark and a number the file takes.
  if ((jelzo == QLatin1String("H") || jelzo == QLatin1String("S")) && AdoellenorzesSzovegIrhato(sz.hivatkozasiszam)) {
    x.nyit(QStringLiteral("modosito_szla"));
    x.elem(QStringLiteral("eredeti_sorszam"), sz.hivatkozasiszam);
    x.zar(QStringLiteral("modosito_szla"));
  }
  const std::optional<TTermekdij> termekdij = f.termekdij(sz.id);
  // The pointer leads into the local optional and is used only during this call.
  zaradekokIras(x, sz, allapot, termekdij ? &*termekdij : nullptr);
  x.nyit(QStringLiteral("nem_kotelezo"));
  x.elem(QStringLiteral("fiz_hatarido"), XMLDatumSzoveg(sz.esedekesseg));
  x.szovegHa(QStringLiteral("fiz_mod"), sz.fizmodmegnevezes);
  x.szovegHa(QStringLiteral("penznem"), sz.devizanem);
  x.zar(QStringLiteral("nem_kotelezo"));
  osszesitesIras(x, sz, allapot);
  x.zar(QStringLiteral("szamla"));
}

void folyamatJelzes(int ertek) {
  FolyamatbanForm->ProgressBar1->setValue(ertek);
  // The export runs in the window's own thread; without this call the progress window would not be
  // redrawn until the end.
  QCoreApplication::processEvents();
}

// The file's head and every invoice, each written as soon as it is whole.
void fajlIras(QIODevice& fajl, const QString& tabla, const TAdoellenorzesExportAdatok& adatok,
              TAdoellenorzesFelek& felek) {
  Lekerdezes fej(MainConnection);
  // One query gives the count and the two outer numbers. The last invoice comes from the same
  // three sort fields, each reversed.
  fej.Open(QStringLiteral("select count(*) as db, "
                          "(select szamlaszam from %1 order by kelt, szamlaszam, id limit 1) as elso, "
                          "(select szamlaszam from %1 order by kelt desc, szamlaszam desc, id desc limit 1) as utolso "
                          "from %1")
               .arg(tabla));
  const int darab = fej.AsInteger(QStringLiteral("db"));
  // The progress window may be missing even when progress was asked for, so both are tested before
  // it is used.
  const bool folyamat = adatok.folyamat && FolyamatbanForm;
  if (folyamat) {
    FolyamatbanForm->ProgressBar1->setRange(0, darab);
    FolyamatbanForm->ProgressBar1->setVisible(true);
    FolyamatbanForm->UzenetLabel->setText(QStringLiteral("Számlák feldolgozása folyamatban..."));
  }
  TXmlSorok x;
  x.sor(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
  x.sor(QStringLiteral("<szamlak xmlns=\"") + AdoellenorzesNevter +
        QStringLiteral("\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"));
  // The root tag went out through sor, which does not raise the level, so the level is set by
  // hand. The zar after the loop brings it back to 0.
  x.setSzint(1);
  x.elem(QStringLiteral("export_datuma"), XMLDatumSzoveg(QDate::currentDate()));
  x.elem(QStringLiteral("export_szla_db"), QString::number(darab));
  x.elem(QStringLiteral("kezdo_ido"), XMLDatumSzoveg(adatok.kelttol));
  x.elem(QStringLiteral("zaro_ido"), XMLDatumSzoveg(adatok.keltig));
  x.elem(QStringLiteral("kezdo_szla_szam"), fej.AsString(QStringLiteral("elso")));
  x.elem(QStringLiteral("zaro_szla_szam"), fej.AsString(QStringLiteral("utolso")));
  fej.Close();
  // The head goes out before the first invoice; kiiras empties the buffer, so the lines are not
  // written twice.
  x.kiiras(fajl);
  TSzamlaForrasok forrasok(tabla, adatok.termekdij);
  // Counting starts at 1, so the bar reaches its end with the last invoice: three invoices give 1,
  // 2 and 3 in a range of 0 to 3.
  for (int kesz = 1; !forrasok.szamlak.Eof(); forrasok.szamlak.Next(), ++kesz) {
    if (folyamat)
      folyamatJelzes(kesz);
    // Made anew for each row, because it hands out the columns one after another from the first.
    TAdoellenorzesMezok mezok(forrasok.szamlak);
    szamlaIras(x, AdoellenorzesSzamlaOlvasas(mezok), forrasok, felek);
    x.kiiras(fajl);
  }
  x.zar(QStringLiteral("szamlak"));
  x.kiiras(fajl);
}

}  // namespace

bool AdoellenorzesXMLKeszit(const QString& tabla, const TAdoellenorzesExportAdatok& adatok) {
  // Which invoices the file cannot take is decided before it is opened.
  std::optional<TAdoellenorzesFelek> felek;
  // Empty when the invoices can be exported; otherwise it holds the message shown to the user, and
  // the target file is not touched.
  QString elutasitas;
  try {
    if (adatok.folyamat && FolyamatbanForm) {
      FolyamatbanForm->UzenetLabel->setText(QStringLiteral("Számlák ellenőrzése..."));
      QCoreApplication::processEvents();
    }
    // The optional lets the object be built inside the try block, where a failure is caught, and
    // still be used after it.
    felek.emplace(AdoellenorzesCegBeolvasas());
    elutasitas = AdoellenorzesElutasitas(tabla, *felek);
  } catch (const std::exception&) {
    FigyelmeztetoUzenet(kHiba);
    return false;
  }
  if (!elutasitas.isEmpty()) {
    FigyelmeztetoUzenet(elutasitas);
    return false;
  }
  // QSaveFile writes to a temporary file and puts it in the target's place at commit, so an
  // earlier export survives a failure.
  QSaveFile fajl(adatok.fajl);
  // Shows the reason and returns false, so it can stand directly in a return statement. The error
  // text is read when it is called, not here.
  const auto irasHiba = [&] {
    FigyelmeztetoUzenet(kHiba + QStringLiteral("\rA fájl (") + QDir::toNativeSeparators(adatok.fajl) +
                        QStringLiteral(") nem írható: ") + FajlIrasHibaOka(adatok.fajl, fajl.errorString()) +
                        QLatin1Char('.'));
    return false;
  };
  // Unbuffered: each invoice reaches the disk when written, and a failed
  // write is known at once.
  if (!fajl.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return irasHiba();
  try {
    // TIrasHiba is not derived from std::exception, so it needs the first handler; that one names
    // the file and the cause, while the second gives the general message.
    fajlIras(fajl, tabla, adatok, *felek);
  } catch (const TIrasHiba&) {
    fajl.cancelWriting();
    return irasHiba();
  } catch (const std::exception&) {
    fajl.cancelWriting();
    FigyelmeztetoUzenet(kHiba);
    return false;
  }
  // When commit fails, the right side runs, warns the user and yields false; after a successful
  // commit it is not evaluated.
  return fajl.commit() || irasHiba();
}
