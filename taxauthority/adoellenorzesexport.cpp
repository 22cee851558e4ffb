#include "taxauthority/adoellenorzesexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <optional>
#include <vector>

#include "common/adoszamszoveg.h"
#include "common/beallitasok.h"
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
#include "taxauthority/cimszetbontas.h"

namespace {

const QString kHiba = QStringLiteral("Az XML fájl létrehozása során hiba lépett fel!");

const QStringList kAdoszamCimkek{
    QStringLiteral("Adószám"),     QStringLiteral("Tax number"), QStringLiteral("Steuernummer"),
    QStringLiteral("Numéro de taxation"), QStringLiteral("Partita IVA"), QStringLiteral("Cod fiscal"),
    QStringLiteral("Daňové ID"),   QStringLiteral("Porezni broj")};
const QStringList kKozossegiCimkek{
    QStringLiteral("Eu adószám"),  QStringLiteral("EU tax number"), QStringLiteral("EU-Steuernummer"),
    QStringLiteral("Numéro intracommunautaire"), QStringLiteral("Partita IVA comunitaria"),
    QStringLiteral("NIF comunitario"), QStringLiteral("Cod fiscal EU"), QStringLiteral("Číslo IČ DPH pre EU"),
    QStringLiteral("Porezni broj EU"), QStringLiteral("VAT UE")};
const QStringList kNyilvantartasiCimkek{
    QStringLiteral("Nyilvántartásiszám"), QStringLiteral("Nyilvántartási szám"), QStringLiteral("Nyilván. szám"),
    QStringLiteral("Nyilvánt. szám"),     QStringLiteral("Nyilv. szám"),        QStringLiteral("Ny.sz."),
    QStringLiteral("Nysz."),              QStringLiteral("EV szám"),            QStringLiteral("EV-szám")};

// The columns of an invoice that the file uses, read by position in the
// order of kSzamlaOszlopok.
struct TSzamlaSor {
  int id;
  QString szamlaszam, tipusinfo, hivatkozasjelzo, hivatkozasiszam;
  QDate kelt, teljesites, esedekesseg;
  QString kiallitonev, kiallitoadatok, kialladatok, kiall_irsz, kiall_varos, kiall_utca, kiall_adoszam,
      kiall_euadoszam;
  QString ugyfelnev, ugyfeladatok, vevoadatok, vevo_irsz, vevo_varos, vevo_utca, vevo_adoszam, vevo_euadoszam;
  QString felsomegjegyzes, alsomegjegyzes, fizmodmegnevezes, devizanem;
  double netto, afa, brutto;
};

const char* const kSzamlaOszlopok =
    "id, szamlaszam, tipusinfo, hivatkozasjelzo, hivatkozasiszam, kelt, teljesites, esedekesseg, "
    "kiallitonev, kiallitoadatok, kialladatok, kiall_irsz, kiall_varos, kiall_utca, kiall_adoszam, kiall_euadoszam, "
    "ugyfelnev, ugyfeladatok, vevoadatok, vevo_irsz, vevo_varos, vevo_utca, vevo_adoszam, vevo_euadoszam, "
    "felsomegjegyzes, alsomegjegyzes, fizmodmegnevezes, devizanem, netto, afa, brutto";

// The fields of the reader's row in turn.
class TMezok {
 public:
  explicit TMezok(const TKurzorOlvaso& k) : m_k(k) {}
  QString s() { return m_k.Ertek(m_i++).toString(); }
  double f() { return m_k.Ertek(m_i++).toDouble(); }
  int i() { return m_k.Ertek(m_i++).toInt(); }
  QDate d() { return m_k.Ertek(m_i++).toDate(); }

 private:
  const TKurzorOlvaso& m_k;
  int m_i = 0;
};

TSzamlaSor szamlaSor(const TKurzorOlvaso& k) {
  TMezok m(k);
  // A braced list is read from left to right.
  return {.id = m.i(), .szamlaszam = m.s(), .tipusinfo = m.s(), .hivatkozasjelzo = m.s(),
          .hivatkozasiszam = m.s(), .kelt = m.d(), .teljesites = m.d(), .esedekesseg = m.d(),
          .kiallitonev = m.s(), .kiallitoadatok = m.s(), .kialladatok = m.s(), .kiall_irsz = m.s(),
          .kiall_varos = m.s(), .kiall_utca = m.s(), .kiall_adoszam = m.s(), .kiall_euadoszam = m.s(),
          .ugyfelnev = m.s(), .ugyfeladatok = m.s(), .vevoadatok = m.s(), .vevo_irsz = m.s(),
          .vevo_varos = m.s(), .vevo_utca = m.s(), .vevo_adoszam = m.s(), .vevo_euadoszam = m.s(),
          .felsomegjegyzes = m.s(), .alsomegjegyzes = m.s(), .fizmodmegnevezes = m.s(), .devizanem = m.s(),
          .netto = m.f(), .afa = m.f(), .brutto = m.f()};
}

// An item's columns that the file uses, after its invoice's id, in the order
// of kTetelOszlopok.
struct TTetelSor {
  int afakod;
  double kulcs;
  QString afakulcsrovidnev, termeknev, vtsz, mee, megjegyzes;
  double mennyiseg, egysegarnetto, netto, afa, brutto;
};

const char* const kTetelOszlopok =
    "szt.afakod, a.kulcs, a.rovidnev, szt.termeknev, szt.vtsz, szt.mee, szt.megjegyzes, szt.mennyiseg, "
    "szt.egysegarnetto, szt.netto, szt.afa, szt.brutto";

TTetelSor tetelSor(const TKurzorOlvaso& k) {
  TMezok m(k);
  m.i();  // the invoice's id
  return {.afakod = m.i(), .kulcs = m.f(), .afakulcsrovidnev = m.s(), .termeknev = m.s(), .vtsz = m.s(),
          .mee = m.s(), .megjegyzes = m.s(), .mennyiseg = m.f(), .egysegarnetto = m.f(), .netto = m.f(),
          .afa = m.f(), .brutto = m.f()};
}

QStringList szovegSorai(const QString& szoveg) {
  static const QRegularExpression sortores(QStringLiteral("\r\n|\n|\r"));
  return szoveg.split(sortores);
}

QString szam(double ertek) {
  const double kerekitett = KerekitesTizedesre(ertek, 2);
  return QString::number(kerekitett == 0 ? 0.0 : kerekitett, 'f', 2);
}

QString igazHamis(bool ertek) { return ertek ? QStringLiteral("true") : QStringLiteral("false"); }

QString beallitas(const char* kulcs) { return BeallitasOlvas(QLatin1String(kulcs), QString()).trimmed(); }

// The company's settings that stand in for what an issuer text lacks, read
// once for the file.
struct TCegBeallitasok {
  bool masodikSor = !beallitas("CEGNEV_MASODIK_SOR").isEmpty();
  QString irsz = beallitas("CEG_IRSZ");
  QString varos = beallitas("CEG_VAROS");
  QString cim = BeallitasOlvas(QStringLiteral("CEG_CIM"), QString());
  QString adoszam = beallitas("CEG_ADOSZAM");
};

// A write of the file failed.
struct TIrasHiba {};

// The lines of the file, one element or closing tag each, indented two
// blanks per level, each ended by CR LF, gathered as UTF-8 until written.
class TXmlSorok {
 public:
  void nyit(const QString& elem) { sor(QLatin1Char('<') + elem + QLatin1Char('>')), ++m_szint; }
  void zar(const QString& elem) {
    --m_szint;
    sor(QStringLiteral("</") + elem + QLatin1Char('>'));
  }
  void elem(const QString& nev, const QString& ertek) {
    sor(QLatin1Char('<') + nev + QLatin1Char('>') + XMLSzovegKodolas(ertek) + QStringLiteral("</") + nev +
        QLatin1Char('>'));
  }
  void elemHa(bool feltetel, const QString& nev, const QString& ertek) {
    if (feltetel)
      elem(nev, ertek);
  }
  void igaz(bool feltetel, const QString& nev) { elemHa(feltetel, nev, QStringLiteral("true")); }
  void sor(const QString& szoveg) {
    m_utf8.append(m_szint * 2, ' ');
    m_utf8.append(szoveg.toUtf8());
    m_utf8.append("\r\n");
  }
  void hozzafuz(const TXmlSorok& masik) { m_utf8.append(masik.m_utf8); }
  bool ures() const { return m_utf8.isEmpty(); }
  int szint() const { return m_szint; }
  void setSzint(int szint) { m_szint = szint; }
  // The lines so far into the file, then no more kept.
  void kiiras(QIODevice& fajl) {
    if (fajl.write(m_utf8) != m_utf8.size())
      throw TIrasHiba();
    m_utf8.clear();
  }

 private:
  QByteArray m_utf8;
  int m_szint = 0;
};

struct TCim {
  QString irsz, varos, utca;
};

void cimIras(TXmlSorok& x, const TCim& c) {
  const TCimReszek r = CimSzetBontasa(c.irsz, c.varos, c.utca);
  x.nyit(QStringLiteral("cim"));
  x.elem(QStringLiteral("iranyitoszam"), c.irsz);
  x.elem(QStringLiteral("telepules"), c.varos);
  x.elemHa(!r.kerulet.isEmpty(), QStringLiteral("kerulet"), r.kerulet);
  x.elem(QStringLiteral("kozterulet_neve"), r.kozteruletNeve);
  x.elemHa(!r.kozteruletJellege.isEmpty(), QStringLiteral("kozterulet_jellege"), r.kozteruletJellege);
  x.elemHa(!r.hazszam.isEmpty(), QStringLiteral("hazszam"), r.hazszam);
  x.elemHa(!r.epulet.isEmpty(), QStringLiteral("epulet"), r.epulet);
  x.elemHa(!r.lepcsohaz.isEmpty(), QStringLiteral("lepcsohaz"), r.lepcsohaz);
  x.elemHa(!r.szint.isEmpty(), QStringLiteral("szint"), r.szint);
  x.elemHa(!r.ajto.isEmpty(), QStringLiteral("ajto"), r.ajto);
  x.zar(QStringLiteral("cim"));
}

// Line s: postal code, blank, settlement[, more]; line s+1: the street.
TCim sorokbolCim(const QStringList& sorok, int s) {
  TCim c;
  if (s < sorok.size()) {
    QString sor = sorok.at(s);
    c.irsz = KarakterElottiResz(sor, QLatin1Char(' '));
    if (!c.irsz.isEmpty())
      sor = sor.mid(c.irsz.size() + 1);
    c.varos = sor.section(QLatin1Char(','), 0, 0).trimmed();
  }
  if (s + 1 < sorok.size())
    c.utca = sorok.at(s + 1).trimmed();
  return c;
}

QString cimkesErtek(const QString& sor, const QStringList& cimkek, bool kozossegi) {
  for (const QString& cimke : cimkek) {
    const QString ertek = GetAdoszamFromString(sor, cimke, kozossegi).trimmed();
    if (!ertek.isEmpty())
      return ertek;
  }
  return QString();
}

struct TAdoszamok {
  QString nyilvantartasi, kozossegi, adoszam;
};

// The labelled numbers of the text block, each from the first line that has
// it; a community label is taken out of its line before the tax-number
// labels are tried on it.
TAdoszamok cimkesSzamok(const QStringList& sorok, bool nyilvantartasi, bool adoszamok) {
  TAdoszamok a;
  for (QString sor : sorok) {
    if (nyilvantartasi && a.nyilvantartasi.isEmpty())
      a.nyilvantartasi = cimkesErtek(sor, kNyilvantartasiCimkek, false);
    if (!adoszamok)
      continue;
    for (const QString& cimke : kKozossegiCimkek) {
      if (!a.kozossegi.isEmpty())
        break;
      a.kozossegi = GetAdoszamFromString(sor, cimke, true);
      if (!a.kozossegi.isEmpty()) {
        const qsizetype p = sor.indexOf(cimke, 0, Qt::CaseInsensitive);
        if (p >= 0)
          sor.remove(p, cimke.size());
      }
    }
    if (a.adoszam.isEmpty())
      a.adoszam = cimkesErtek(sor, kAdoszamCimkek, false);
  }
  return a;
}

QString ketHuszas(const QString& ertek) { return ertek.left(20).trimmed(); }

QString iranyitoszam(const QString& irsz) {
  return irsz.size() > 3 ? irsz.left(10).trimmed() : QStringLiteral("0000");
}

void kibocsatoIras(TXmlSorok& x, const TSzamlaSor& sz, const TCegBeallitasok& ceg) {
  const QStringList sorok = szovegSorai(sz.kiallitoadatok);
  const bool reszek = sz.kialladatok == QLatin1String("T");
  TAdoszamok a = cimkesSzamok(sorok, true, !reszek);
  TCim c;
  if (reszek) {
    c = {sz.kiall_irsz, sz.kiall_varos, sz.kiall_utca};
    a.adoszam = sz.kiall_adoszam;
    a.kozossegi = sz.kiall_euadoszam;
  } else {
    c = sorokbolCim(sorok, ceg.masodikSor ? 1 : 0);
  }
  if (a.adoszam.size() < 8)
    a.adoszam.clear();
  a.adoszam = ketHuszas(a.adoszam);
  a.kozossegi = ketHuszas(a.kozossegi);
  if (c.irsz.isEmpty())
    c.irsz = ceg.irsz;
  c.irsz = iranyitoszam(c.irsz);
  if (c.varos.isEmpty())
    c.varos = ceg.varos;
  if (c.varos.isEmpty())
    c.varos = QStringLiteral("-");
  if (c.utca.isEmpty())
    c.utca = ceg.cim;
  if (a.adoszam.isEmpty())
    a.adoszam = ceg.adoszam;
  if (a.adoszam.size() < 8)
    a.adoszam = QStringLiteral("00000000");
  const QString nev = sz.kiallitonev;
  const QString nagyNev = nev.toUpper();
  x.nyit(QStringLiteral("szamlakibocsato"));
  x.elem(QStringLiteral("adoszam"), a.adoszam);
  x.elemHa(!a.kozossegi.isEmpty(), QStringLiteral("kozadoszam"), a.kozossegi);
  x.igaz(nagyNev.contains(QStringLiteral(" (KISADÓZÓ)")), QStringLiteral("kisadozo"));
  x.elem(QStringLiteral("nev"), nev);
  cimIras(x, c);
  if (nagyNev.contains(QStringLiteral(" E.V.")) || nagyNev.contains(QStringLiteral(" EGYÉNI VÁLLALKOZÓ")) ||
      nagyNev.endsWith(QStringLiteral(" EV.")) || nagyNev.endsWith(QStringLiteral(" EV"))) {
    x.igaz(true, QStringLiteral("egyeni_vallalkozo"));
    x.elem(QStringLiteral("ev_nyilv_tart_szam"),
           a.nyilvantartasi.isEmpty() ? QStringLiteral("-") : a.nyilvantartasi);
    x.elem(QStringLiteral("ev_neve"), nev);
  }
  x.zar(QStringLiteral("szamlakibocsato"));
}

void vevoIras(TXmlSorok& x, const TSzamlaSor& sz) {
  TAdoszamok a;
  TCim c;
  if (sz.vevoadatok == QLatin1String("T")) {
    c = {sz.vevo_irsz, sz.vevo_varos, sz.vevo_utca};
    a.adoszam = sz.vevo_adoszam;
    a.kozossegi = sz.vevo_euadoszam;
  } else {
    const QStringList sorok = szovegSorai(sz.ugyfeladatok);
    c = sorokbolCim(sorok, 0);
    a = cimkesSzamok(sorok, false, true);
  }
  c.irsz = iranyitoszam(c.irsz);
  if (c.varos.isEmpty())
    c.varos = QStringLiteral("-");
  if (c.utca.isEmpty())
    c.utca = QStringLiteral("-");
  if (a.adoszam.size() < 8)
    a.adoszam.clear();
  if (a.adoszam.size() > 2 && a.kozossegi.isEmpty() && (!a.adoszam.at(0).isDigit() || !a.adoszam.at(1).isDigit())) {
    a.kozossegi = a.adoszam;
    a.adoszam.clear();
  }
  a.adoszam = ketHuszas(a.adoszam);
  a.kozossegi = ketHuszas(a.kozossegi);
  x.nyit(QStringLiteral("vevo"));
  x.elemHa(a.adoszam.size() > 7, QStringLiteral("adoszam"), a.adoszam);
  x.elemHa(a.kozossegi.size() > 7, QStringLiteral("kozadoszam"), a.kozossegi);
  x.elem(QStringLiteral("nev"), sz.ugyfelnev);
  cimIras(x, c);
  x.zar(QStringLiteral("vevo"));
}

// The fiscal representative named in the issuer text: a heading line
// "Pénzügyi képviselő:" with the name (or the name on the next line), then
// its tax-number line, then its address line.
void kepviseloIras(TXmlSorok& x, const TSzamlaSor& sz) {
  const QString kiallito = sz.kiallitoadatok;
  if (!kiallito.toUpper().contains(QStringLiteral("PÉNZÜGYI KÉPVISELŐ")))
    return;
  const QString ismeretlen = QStringLiteral("<ISMERETLEN>");
  QString nev, adoszam, cim;
  TCim c;
  for (const QString& sor : szovegSorai(kiallito)) {
    const QString nagy = sor.toUpper();
    if (nev.isEmpty()) {
      if (KarakterElottiResz(nagy, QLatin1Char(':')) == QStringLiteral("PÉNZÜGYI KÉPVISELŐ")) {
        nev = KarakterUtaniResz(sor, QLatin1Char(':')).trimmed();
        if (nev.isEmpty())
          nev = ismeretlen;
      }
    } else if (nev == ismeretlen) {
      nev = sor;
    } else if (adoszam.isEmpty()) {
      if (nagy.contains(QStringLiteral("ADÓSZÁM")))
        adoszam = KarakterUtaniResz(sor, QLatin1Char(':')).trimmed();
    } else if (cim.isEmpty()) {
      cim = nagy.contains(QStringLiteral("CÍM")) ? KarakterUtaniResz(sor, QLatin1Char(':')).trimmed() : sor.trimmed();
      const qsizetype vesszo = cim.indexOf(QLatin1Char(','));
      if (vesszo >= 0) {
        const QString eleje = cim.left(vesszo);
        const qsizetype szokoz = eleje.indexOf(QLatin1Char(' '));
        c.irsz = szokoz < 0 ? eleje : eleje.left(szokoz);
        c.varos = szokoz < 0 ? QString() : eleje.mid(szokoz + 1);
        c.utca = cim.mid(vesszo + 1).trimmed();
      }
    }
  }
  if (adoszam.isEmpty() || nev.isEmpty() || c.utca.isEmpty())
    return;
  c.irsz = c.irsz.isEmpty() ? QStringLiteral("0000") : c.irsz.left(10).trimmed();
  if (c.varos.isEmpty())
    c.varos = QStringLiteral("-");
  adoszam = ketHuszas(adoszam);
  x.nyit(QStringLiteral("kepviselo"));
  x.elemHa(adoszam.size() > 7, QStringLiteral("adoszam"), adoszam);
  x.elem(QStringLiteral("nev"), nev);
  cimIras(x, c);
  x.zar(QStringLiteral("kepviselo"));
}

struct TAfaOsszesito {
  int kulcsId = 0;
  double netto = 0;
  double afa = 0;
  double kulcs = 0;
};

// What the items of one invoice tell the clauses and the summary.
struct TSzamlaAllapot {
  std::vector<TAfaOsszesito> afa;
  bool forditottAdozas = false;
  bool adomentes = false;
  bool neta = false;
  double betetdij = 0;
};

QString szamUtan(const QString& sor) {
  const QString ertek = sor.contains(QLatin1Char(':')) ? KarakterUtaniResz(sor, QLatin1Char(':')) : sor;
  return ertek.trimmed();
}

// yyyy.mm.dd with or without the closing full stop, or yyyy-mm-dd.
QDate forgalombaHelyezes(const QString& szoveg) {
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
  for (const QString& sor : szovegSorai(megjegyzes)) {
    const QString n = sor.toUpper();
    const double ertek = SzamKiolvasasSzovegbol(szamUtan(sor));
    if (n.contains(QStringLiteral("ELSŐ FORG"))) {
      const QDate d = forgalombaHelyezes(szamUtan(sor));
      if (d.isValid())
        j.forgba = d;
    } else if (tartalmaz(n, {"HENGER ŰRTARALOM", "CCM", "CM3", "KÖBCENTI"})) {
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

void jarmuIras(TXmlSorok& x, const QString& megjegyzes) {
  if (!megjegyzes.toUpper().contains(QStringLiteral("ELSŐ FORG")))
    return;
  const TJarmu j = jarmuAdatok(megjegyzes);
  if (!j.forgba.isValid())
    return;
  const QString forgba = XMLDatumSzoveg(j.forgba);
  const QString blokk = QStringLiteral("kozl_eszk_inf");
  if (j.hengerur > 0 && j.teljesitmeny > 0 && j.futottkm > 0) {
    x.nyit(blokk);
    x.nyit(QStringLiteral("foldikozl"));
    x.elem(QStringLiteral("hengerur"), szam(j.hengerur));
    x.elem(QStringLiteral("teljesitmeny"), szam(j.teljesitmeny));
    x.elem(QStringLiteral("forgba_datum"), forgba);
    x.elem(QStringLiteral("futottkm"), szam(j.futottkm));
    x.zar(QStringLiteral("foldikozl"));
  } else if (j.tomeg > 0 && j.repultora > 0) {
    x.nyit(blokk);
    x.nyit(QStringLiteral("legikozl"));
    x.elem(QStringLiteral("felsztomeg"), szam(j.tomeg));
    x.igaz(j.legiker, QStringLiteral("legiker"));
    x.elem(QStringLiteral("forgba_datum"), forgba);
    x.elem(QStringLiteral("repultora"), szam(j.repultora));
    x.zar(QStringLiteral("legikozl"));
  } else if (j.hossz > 0 && j.hajozottora > 0 && !j.tevekenyseg.isEmpty()) {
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
  x.zar(blokk);
}

void afaOsszesites(TSzamlaAllapot& a, const TTetelSor& t) {
  const int kulcsId = t.afakod;
  auto it = std::find_if(a.afa.begin(), a.afa.end(), [kulcsId](const TAfaOsszesito& o) { return o.kulcsId == kulcsId; });
  if (it == a.afa.end())
    it = a.afa.insert(a.afa.end(), TAfaOsszesito{kulcsId});
  it->netto += t.netto;
  it->afa += t.afa;
  it->kulcs = t.kulcs;
}

void tetelIras(TXmlSorok& x, TSzamlaAllapot& a, const TTetelSor& t, bool egyszerusitett) {
  if (!egyszerusitett)
    afaOsszesites(a, t);
  const QString megjegyzes = RTFbolSimaSzoveg(t.megjegyzes);
  const QString nagyMegj = megjegyzes.toUpper();
  const QString nev = t.termeknev;
  const QString nagyNev = nev.toUpper();
  const double kulcs = t.kulcs;
  if (nagyMegj.contains(QStringLiteral("A NÉPEGÉSZSÉGÜGYI TERMÉKADÓ KÖTELEZETTSÉG AZ ELADÓT TERHELI")))
    a.neta = true;
  if (nagyNev.contains(QStringLiteral("BETÉTDÍJ")))
    a.betetdij += t.brutto;
  if (t.afakulcsrovidnev.toUpper() == QLatin1String("FAD"))
    a.forditottAdozas = true;
  else if (kulcs == 0)
    a.adomentes = true;
  const QString elolegNev = QString(nagyNev).replace(QStringLiteral("Ő"), QStringLiteral("O"));
  const QString vtsz = t.vtsz.trimmed();
  x.nyit(QStringLiteral("termek_szolgaltatas_tetelek"));
  x.elem(QStringLiteral("termeknev"), nev);
  x.elemHa(elolegNev.startsWith(QStringLiteral("ELOLEG")) || elolegNev.contains(QStringLiteral(" ELOLEG")),
           QStringLiteral("eloleg"), t.afa > 0 ? QStringLiteral("1") : QStringLiteral("2"));
  x.elemHa(!vtsz.isEmpty(), QStringLiteral("besorszam"), vtsz);
  x.elem(QStringLiteral("menny"), szam(t.mennyiseg));
  x.elem(QStringLiteral("mertekegys"), t.mee);
  x.igaz(nagyMegj.contains(QStringLiteral("KÖZVETÍTETT SZOLGÁLTATÁS")) &&
             !nagyMegj.contains(QStringLiteral("NEM TARTALMAZ")),
         QStringLiteral("kozv_szolgaltatas"));
  x.elem(QStringLiteral("nettoar"), szam(t.netto));
  x.elem(QStringLiteral("nettoegysar"), szam(t.egysegarnetto));
  x.elemHa(!egyszerusitett, QStringLiteral("adokulcs"), szam(kulcs));
  x.elem(QStringLiteral("adoertek"), szam(t.afa));
  x.elemHa(egyszerusitett, QStringLiteral("szazalekertek"), szam(kulcs / (kulcs + 100) * 100));
  x.elem(QStringLiteral("bruttoar"), szam(t.brutto));
  jarmuIras(x, megjegyzes);
  x.zar(QStringLiteral("termek_szolgaltatas_tetelek"));
}

struct TTermekdij {
  double asvanyolaj = 0, reklampapir = 0, csomagolas = 0;
  bool reszenkent = false;
  bool vevoNemFizet = false;
  QString idoszakNyilatkozat;
  QString pont, alpont;
};

bool tartalmazNagy(const QString& nagy, const char* kifejezes) {
  return nagy.contains(QString::fromUtf8(kifejezes).toUpper());
}

// What one fee row of the invoice adds to its clauses.
void termekdijSor(TTermekdij& d, const QString& megj, double dij) {
  const QString pontJel = QStringLiteral(") PONT");
  const QString alpontJel = QStringLiteral(") ALPONTJA ALAPJÁN A VEVŐT TERHELI");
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
  const qsizetype ig = nyilatkozat.indexOf(QStringLiteral(" SZÁMON IKTATOTT IDŐSZAKRA"), tol);
  return ig < 0 ? nyilatkozat.mid(tol) : nyilatkozat.mid(tol, ig - tol);
}

void termekdijZaradekok(TXmlSorok& z, const TTermekdij& d) {
  z.elemHa(d.asvanyolaj != 0, QStringLiteral("termekdij_szlas_atvallalas"), szam(d.asvanyolaj));
  if (!d.pont.isEmpty() && !d.alpont.isEmpty()) {
    z.nyit(QStringLiteral("termekdij_szerzes_atvallalas"));
    z.elem(QStringLiteral("bekezdes_pontja"), d.pont);
    z.elem(QStringLiteral("bekezdes_alpontja"), d.alpont);
    z.zar(QStringLiteral("termekdij_szerzes_atvallalas"));
  }
  const bool nyilatkozat = d.vevoNemFizet || !d.idoszakNyilatkozat.isEmpty();
  if (d.csomagolas != 0 || d.reszenkent || nyilatkozat) {
    z.nyit(QStringLiteral("csomszer_forg_hoz"));
    z.elem(QStringLiteral("termek_dij"), szam(d.csomagolas));
    z.elem(QStringLiteral("reszenkent_forg_hoz"), igazHamis(d.reszenkent));
    if (nyilatkozat) {
      z.nyit(QStringLiteral("vevo_nyilatkozat"));
      z.elem(QStringLiteral("vevo_nem_fizet"), igazHamis(d.vevoNemFizet));
      z.elem(QStringLiteral("iktatott_idoszak"),
             d.idoszakNyilatkozat.isEmpty() ? QString() : iktatottIdoszak(d.idoszakNyilatkozat));
      z.zar(QStringLiteral("vevo_nyilatkozat"));
    }
    z.zar(QStringLiteral("csomszer_forg_hoz"));
  }
  z.elemHa(d.reklampapir != 0, QStringLiteral("reklam_papir"), szam(d.reklampapir));
}

// The number (1 to 4) of the first margin-scheme phrase in the upper or
// the lower note; 0 when none.
int kulonbozetiSzabalyozas(const QString& felso, const QString& also) {
  static const char* const kifejezesek[] = {
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - UTAZÁSI IRODÁK", "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - HASZNÁLT CIKKEK",
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - MŰALKOTÁSOK",
      "KÜLÖNBÖZET SZERINTI SZABÁLYOZÁS - GYŰJTEMÉNYDARABOK ÉS RÉGISÉGEK"};
  for (int i = 0; i < 4; ++i) {
    const QString k = QString::fromUtf8(kifejezesek[i]);
    if (felso.contains(k) || also.contains(k))
      return i + 1;
  }
  return 0;
}

// termekdij: the fee rows' clauses, when the fee table is in use.
void zaradekokIras(TXmlSorok& x, const TSzamlaSor& sz, const TSzamlaAllapot& a, const TTermekdij* termekdij) {
  const QString kiallito = sz.kiallitoadatok.toUpper();
  const QString ugyfel = sz.ugyfeladatok.toUpper();
  const QString felso = RTFbolSimaSzoveg(sz.felsomegjegyzes).toUpper();
  const QString also = RTFbolSimaSzoveg(sz.alsomegjegyzes).toUpper();
  const auto valahol = [&](const QString& kifejezes, bool ugyfelben) {
    return kiallito.contains(kifejezes) || (ugyfelben && ugyfel.contains(kifejezes)) || felso.contains(kifejezes) ||
           also.contains(kifejezes);
  };
  TXmlSorok z;
  z.setSzint(x.szint() + 1);
  z.igaz(valahol(QStringLiteral("PÉNZFORGALMI ELSZÁMOLÁS"), false), QStringLiteral("penzforgelsz"));
  z.igaz(valahol(QStringLiteral("ÖNSZÁMLÁZÁS"), true), QStringLiteral("onszamla"));
  z.igaz(a.forditottAdozas, QStringLiteral("ford_ado"));
  z.igaz(a.adomentes, QStringLiteral("adoment_hiv"));
  const int kulonbozeti = kulonbozetiSzabalyozas(felso, also);
  z.elemHa(kulonbozeti > 0, QStringLiteral("kulonb_szer_szab"), QString::number(kulonbozeti));
  const QString neta = QStringLiteral("A NÉPEGÉSZSÉGÜGYI TERMÉKADÓ KÖTELEZETTSÉG AZ ELADÓT TERHELI");
  z.igaz(a.neta || felso.contains(neta) || also.contains(neta), QStringLiteral("neta"));
  z.elemHa(a.betetdij != 0, QStringLiteral("betet_dij"), szam(a.betetdij));
  if (termekdij)
    termekdijZaradekok(z, *termekdij);
  if (z.ures())
    return;
  x.nyit(QStringLiteral("zaradekok"));
  x.hozzafuz(z);
  x.zar(QStringLiteral("zaradekok"));
}

void osszesitesIras(TXmlSorok& x, const TSzamlaSor& sz, const TSzamlaAllapot& a, bool egyszerusitett) {
  x.nyit(QStringLiteral("osszesites"));
  for (const TAfaOsszesito& o : a.afa) {
    x.nyit(QStringLiteral("afarovat"));
    x.elem(QStringLiteral("nettoar"), szam(o.netto));
    x.elem(QStringLiteral("adokulcs"), szam(o.kulcs));
    x.elem(QStringLiteral("adoertek"), szam(o.afa));
    x.elem(QStringLiteral("bruttoar"), szam(KerekitesTizedesre(o.netto, 2) + KerekitesTizedesre(o.afa, 2)));
    x.zar(QStringLiteral("afarovat"));
  }
  x.nyit(QStringLiteral("vegosszeg"));
  x.elemHa(!egyszerusitett, QStringLiteral("nettoarossz"), szam(sz.netto));
  x.elemHa(!egyszerusitett, QStringLiteral("afaertekossz"), szam(sz.afa));
  x.elem(QStringLiteral("bruttoarossz"), szam(sz.brutto));
  x.zar(QStringLiteral("vegosszeg"));
  x.zar(QStringLiteral("osszesites"));
}

QString szamlaTipus(const TSzamlaSor& sz) {
  const QString jelzo = sz.hivatkozasjelzo;
  if (jelzo == QLatin1String("S"))
    return QStringLiteral("4");
  if (jelzo == QLatin1String("H"))
    return QStringLiteral("3");
  return sz.tipusinfo == QLatin1String("E") ? QStringLiteral("2") : QStringLiteral("1");
}

// The invoices of the working table and their items and fee rows, each in
// the order of the file (issue date, number), read in one pass through
// cursors of the server: the rows of an invoice follow those of the one
// before it.
class TSzamlaForrasok {
 public:
  TSzamlaForrasok(const QString& tabla, bool termekdij)
      : szamlak(MainConnection, QStringLiteral("adoellenorzes_szamlak"),
                QStringLiteral("select ") + QLatin1String(kSzamlaOszlopok) + QStringLiteral(" from ") + tabla +
                    QStringLiteral(" sz order by ") + kSorrend),
        tetelek(MainConnection, QStringLiteral("adoellenorzes_tetelek"),
                QStringLiteral("select sz.id, ") + QLatin1String(kTetelOszlopok) + QStringLiteral(" from ") + tabla +
                    QStringLiteral(" sz join biztetel szt on szt.fejid=sz.id and szt.fejtipus='S' "
                                   "join afakulcs a on a.id=szt.afakod order by ") +
                    kSorrend + QStringLiteral(", szt.id")) {
    if (termekdij)
      dijak.emplace(MainConnection, QStringLiteral("adoellenorzes_dijak"),
                    QStringLiteral("select sz.id, t.megjegyzes, t.mennyiseg, t.dijtetel from ") + tabla +
                        QStringLiteral(" sz join biztetel szt on szt.fejid=sz.id and szt.fejtipus='S' "
                                       "join termekdij_szamla t on t.tetelsorid=szt.id and t.tablatipus='K' order by ") +
                        kSorrend + QStringLiteral(", t.id"));
  }

  // The invoice's rows of the reader (its id first) in turn.
  static bool sajat(const TKurzorOlvaso& k, int szamlaId) { return !k.Eof() && k.Ertek(0).toInt() == szamlaId; }

  // The fee clauses of the invoice from its fee rows.
  std::optional<TTermekdij> termekdij(int szamlaId) {
    if (!dijak)
      return std::nullopt;
    TTermekdij d;
    for (; sajat(*dijak, szamlaId); dijak->Next())
      termekdijSor(d, dijak->Ertek(1).toString(), dijak->Ertek(2).toDouble() * dijak->Ertek(3).toDouble());
    return d;
  }

  static inline const QString kSorrend = QStringLiteral("sz.kelt, sz.szamlaszam, sz.id");
  TKurzorOlvaso szamlak;
  TKurzorOlvaso tetelek;
  std::optional<TKurzorOlvaso> dijak;
};

void szamlaIras(TXmlSorok& x, const TSzamlaSor& sz, TSzamlaForrasok& f, const TCegBeallitasok& ceg) {
  const bool egyszerusitett = sz.tipusinfo == QLatin1String("E");
  x.nyit(QStringLiteral("szamla"));
  x.nyit(QStringLiteral("fejlec"));
  x.elem(QStringLiteral("szlasorszam"), sz.szamlaszam);
  x.elem(QStringLiteral("szlatipus"), szamlaTipus(sz));
  x.elem(QStringLiteral("szladatum"), XMLDatumSzoveg(sz.kelt));
  x.elem(QStringLiteral("teljdatum"), XMLDatumSzoveg(sz.teljesites));
  x.zar(QStringLiteral("fejlec"));
  kibocsatoIras(x, sz, ceg);
  vevoIras(x, sz);
  kepviseloIras(x, sz);
  TSzamlaAllapot allapot;
  for (; TSzamlaForrasok::sajat(f.tetelek, sz.id); f.tetelek.Next())
    tetelIras(x, allapot, tetelSor(f.tetelek), egyszerusitett);
  const QString jelzo = sz.hivatkozasjelzo;
  if (jelzo == QLatin1String("H") || jelzo == QLatin1String("S")) {
    x.nyit(QStringLiteral("modosito_szla"));
    x.elem(QStringLiteral("eredeti_sorszam"), sz.hivatkozasiszam);
    x.zar(QStringLiteral("modosito_szla"));
  }
  const std::optional<TTermekdij> termekdij = f.termekdij(sz.id);
  zaradekokIras(x, sz, allapot, termekdij ? &*termekdij : nullptr);
  x.nyit(QStringLiteral("nem_kotelezo"));
  x.elem(QStringLiteral("fiz_hatarido"), XMLDatumSzoveg(sz.esedekesseg));
  x.elem(QStringLiteral("fiz_mod"), sz.fizmodmegnevezes);
  x.elem(QStringLiteral("penznem"), sz.devizanem);
  x.zar(QStringLiteral("nem_kotelezo"));
  osszesitesIras(x, sz, allapot, egyszerusitett);
  x.zar(QStringLiteral("szamla"));
}

void folyamatJelzes(int ertek) {
  FolyamatbanForm->ProgressBar1->setValue(ertek);
  QCoreApplication::processEvents();
}

// The file's head and every invoice, each written as soon as it is whole.
void fajlIras(QIODevice& fajl, const QString& tabla, const TAdoellenorzesExportAdatok& adatok) {
  Lekerdezes fej(MainConnection);
  fej.Open(QStringLiteral("select count(*) as db, "
                          "(select szamlaszam from %1 order by kelt, szamlaszam, id limit 1) as elso, "
                          "(select szamlaszam from %1 order by kelt desc, szamlaszam desc, id desc limit 1) as utolso "
                          "from %1")
               .arg(tabla));
  const int darab = fej.AsInteger(QStringLiteral("db"));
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
  x.setSzint(1);
  x.elem(QStringLiteral("export_datuma"), XMLDatumSzoveg(QDate::currentDate()));
  x.elem(QStringLiteral("export_szla_db"), QString::number(darab));
  x.elem(QStringLiteral("kezdo_ido"), XMLDatumSzoveg(adatok.kelttol));
  x.elem(QStringLiteral("zaro_ido"), XMLDatumSzoveg(adatok.keltig));
  x.elem(QStringLiteral("kezdo_szla_szam"), fej.AsString(QStringLiteral("elso")));
  x.elem(QStringLiteral("zaro_szla_szam"), fej.AsString(QStringLiteral("utolso")));
  fej.Close();
  x.kiiras(fajl);
  const TCegBeallitasok ceg;
  TSzamlaForrasok forrasok(tabla, adatok.termekdij);
  for (int kesz = 1; !forrasok.szamlak.Eof(); forrasok.szamlak.Next(), ++kesz) {
    if (folyamat)
      folyamatJelzes(kesz);
    szamlaIras(x, szamlaSor(forrasok.szamlak), forrasok, ceg);
    x.kiiras(fajl);
  }
  x.zar(QStringLiteral("szamlak"));
  x.kiiras(fajl);
}

}  // namespace

bool AdoellenorzesXMLKeszit(const QString& tabla, const TAdoellenorzesExportAdatok& adatok) {
  QSaveFile fajl(adatok.fajl);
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
    fajlIras(fajl, tabla, adatok);
  } catch (const TIrasHiba&) {
    fajl.cancelWriting();
    return irasHiba();
  } catch (const std::exception&) {
    fajl.cancelWriting();
    FigyelmeztetoUzenet(kHiba);
    return false;
  }
  return fajl.commit() || irasHiba();
}
