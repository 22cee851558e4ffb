/*
 * Turns invoice rows and the party texts printed on them into the issuer, customer and financial
 * representative of the tax-audit export. A row is read column by column into a record whose party
 * source fields then go through AdoellenorzesKibocsato, AdoellenorzesVevo or
 * AdoellenorzesKepviselo. Issuer and customer come either from separate fields, when the row's
 * flag is "T", or from a free text block searched for labelled numbers and address lines.
 * TAdoellenorzesFelek puts a store in front of these three functions, so invoices with the same
 * party data are parsed once. The column list and the row reader depend on each other's order.
 */
#include "taxauthority/adoellenorzesfelek.h"

#include <QRegularExpression>
#include <QStringList>

#include "common/adoszamszoveg.h"
#include "common/beallitasok.h"
#include "common/bizonylatkapcsolat.h"
#include "common/kozos.h"
#include "platform/db/kurzorolvasas.h"
#include "taxauthority/adoszamellenorzes.h"

namespace {

const QStringList kAdoszamCimkek{
    QStringLiteral("Adószám"),     QStringLiteral("Tax number"), QStringLiteral("Steuernummer"),
    QStringLiteral("Numéro de taxation"), QStringLiteral("Partita IVA"), QStringLiteral("Cod fiscal"),
    QStringLiteral("Daňové ID"),   QStringLiteral("Porezni broj")};
// Several of these contain an ordinary tax-number label: "Eu adószám" holds "adószám" and "Partita
// IVA comunitaria" holds "Partita IVA". That overlap is why cimkesSzamok tries this list first.
const QStringList kKozossegiCimkek{
    QStringLiteral("Eu adószám"),  QStringLiteral("EU tax number"), QStringLiteral("EU-Steuernummer"),
    QStringLiteral("Numéro intracommunautaire"), QStringLiteral("Partita IVA comunitaria"),
    QStringLiteral("NIF comunitario"), QStringLiteral("Cod fiscal EU"), QStringLiteral("Číslo IČ DPH pre EU"),
    QStringLiteral("Porezni broj EU"), QStringLiteral("VAT UE")};
const QStringList kNyilvantartasiCimkek{
    QStringLiteral("Nyilvántartásiszám"), QStringLiteral("Nyilvántartási szám"), QStringLiteral("Nyilván. szám"),
    QStringLiteral("Nyilvánt. szám"),     QStringLiteral("Nyilv. szám"),        QStringLiteral("Ny.sz."),
    QStringLiteral("Nysz."),              QStringLiteral("EV szám"),            QStringLiteral("EV-szám")};

QString beallitas(const char* kulcs) { return BeallitasOlvas(QLatin1String(kulcs), QString()).trimmed(); }

// Line s: postal code, blank, settlement[, more]; line s+1: the street.
struct TCimSorok {
  QString irsz, varos, utca;
};

// For "1051 Budapest, V. kerület" the postal code is "1051" and the settlement "Budapest"; what
// follows the first comma is dropped. Lines past the end of the list leave their parts empty, so a
// short or empty block is accepted.
TCimSorok sorokbolCim(const QStringList& sorok, int s) {
  TCimSorok c;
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

// Labels are tried in list order and the first one giving a non-blank value wins.
QString cimkesErtek(const QString& sor, const QStringList& cimkek, bool kozossegi) {
  for (const QString& cimke : cimkek) {
    const QString ertek = GetAdoszamFromString(sor, cimke, kozossegi).trimmed();
    if (!ertek.isEmpty())
      return ertek;
  }
  return QString();
}

struct TCimkesSzamok {
  QString nyilvantartasi, kozossegi, adoszam;
};

// The labelled numbers of the text block, each from the first line that has
// it; a community label is taken out of its line before the tax-number
// labels are tried on it.
TCimkesSzamok cimkesSzamok(const QStringList& sorok, bool nyilvantartasi, bool adoszamok) {
  // A number that is not asked for stays empty, which lets the caller fill it from the separate
  // fields instead.
  TCimkesSzamok a;
  // The line is a copy on purpose: the label removal below changes it without touching the
  // caller's list.
  for (QString sor : sorok) {
    // Every label is followed by a colon.
    if (!sor.contains(QLatin1Char(':')))
      continue;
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

// The cut comes before the trim, so leading blanks count towards the 20 characters.
QString ketHuszas(const QString& ertek) { return ertek.left(20).trimmed(); }

// Cut to 10 and trimmed; empty unless 4 to 10 characters with a digit.
QString iranyitoszam(const QString& irsz) {
  // "H-1051" passes, "123" is too short, and a longer text is judged by its first ten characters
  // only.
  const QString kod = irsz.left(10).trimmed();
  static const QRegularExpression szamjegy(QStringLiteral("[0-9]"));
  return kod.size() >= 4 && kod.contains(szamjegy) ? kod : QString();
}

// The postal code, settlement and the street split into its parts; a
// public-space name the splitter gives as "-" counts as none.
TAdoellenorzesCim felCim(const TCimSorok& c) {
  TAdoellenorzesCim k{iranyitoszam(c.irsz), c.varos, {}};
  // Without a street the splitter is not called and the parts stay empty.
  if (c.utca.trimmed().isEmpty())
    return k;
  k.reszek = CimSzetBontasa(k.irsz, c.varos, c.utca);
  if (k.reszek.kozteruletNeve == QLatin1String("-"))
    k.reszek.kozteruletNeve.clear();
  return k;
}

// Empty unless the number, cut to 20 characters, is accepted as Hungarian for the given country;
// callers take the empty result as the sign to look elsewhere.
QString magyarAdoszam(const QString& adoszam, const QString& orszag) {
  const QString a = ketHuszas(adoszam);
  return IsMagyarAdoszam(a, orszag) ? a : QString();
}

QString irhatoAdoszam(const QString& adoszam) {
  const QString a = ketHuszas(adoszam);
  return AdoellenorzesAdoszamIrhato(a) ? a : QString();
}

// Expects an upper-case name. The leading blank keeps the marks from matching inside a word, and
// the short forms count only at the end: "MINTA EVELIN" contains " EV" but does not end with it.
bool egyeniVallalkozo(const QString& nagyNev) {
  return nagyNev.contains(QStringLiteral(" E.V.")) || nagyNev.contains(QStringLiteral(" EGYÉNI VÁLLALKOZÓ")) ||
         nagyNev.endsWith(QStringLiteral(" EV.")) || nagyNev.endsWith(QStringLiteral(" EV"));
}

}  // namespace

QStringList AdoellenorzesSzovegSorai(const QString& szoveg) {
  // The two-character break must stand first, otherwise a Windows line end would count as two
  // breaks and add an empty line. Empty lines are kept, so the line positions used for addresses
  // include them.
  static const QRegularExpression sortores(QStringLiteral("\r\n|\n|\r"));
  return szoveg.split(sortores);
}

// Each call moves on to the next column, so values must be taken exactly once and in the order of
// the select list.
const QVariant& TAdoellenorzesMezok::ertek() { return m_k.Ertek(m_i++); }

bool AdoellenorzesSzovegIrhato(const QString& szoveg) {
  if (szoveg.trimmed().isEmpty())
    return false;
  // The limit counts characters, a pair of UTF-16 halves as one.
  return szoveg.size() <= 100 || szoveg.toUcs4().size() <= 100;
}

// Only the length is checked, not the content.
bool AdoellenorzesAdoszamIrhato(const QString& adoszam) { return adoszam.size() >= 8 && adoszam.size() <= 20; }

// The order here must match AdoellenorzesSzamlaOlvasas field by field, and the query must name the
// invoice table sz. The rate is 1 for HUF, the stored rate when positive, and null otherwise. The
// last column is true when the invoice, or the one it refers to, heads an offset link; coalesce
// turns the null of a missing reference into false.
QString AdoellenorzesSzamlaOszlopok() {
  const QString beszamitas =
      QStringLiteral("k.tipus = '") + KapcsolatBeszamitas + QStringLiteral("' and k.fejtipus = 'S'");
  return QStringLiteral(
             "sz.id, sz.szamlaszam, sz.tipusinfo, sz.hivatkozasjelzo, sz.hivatkozasiszam, sz.kelt, sz.teljesites, "
             "sz.esedekesseg, sz.kiallitonev, sz.kiallitoadatok, sz.kialladatok, sz.kiall_irsz, sz.kiall_varos, "
             "sz.kiall_utca, sz.kiall_adoszam, sz.kiall_euadoszam, sz.ugyfelnev, sz.ugyfeladatok, sz.vevoadatok, "
             "sz.vevo_orszag, sz.vevo_irsz, sz.vevo_varos, sz.vevo_utca, sz.vevo_adoszam, sz.vevo_euadoszam, "
             "sz.felsomegjegyzes, sz.alsomegjegyzes, sz.fizmodmegnevezes, sz.devizanem, sz.netto::float8, "
             "sz.afa::float8, sz.brutto::float8, "
             "case when sz.devizanem = 'HUF' then 1 when sz.arfolyam > 0 then sz.arfolyam end, "
             "coalesce(sz.id in (select k.fejid from bizonylatkapcsolat k where %1) or sz.hivatkozasiszam in "
             "(select o.szamlaszam from szamla o join bizonylatkapcsolat k on k.fejid = o.id and %1), false)")
      .arg(beszamitas);
}

// The id comes last to give a fixed order when date and number are equal.
const char* const AdoellenorzesSorrend = "sz.kelt, sz.szamlaszam, sz.id";

// Moving a field here without moving its column shifts every value read after it.
TAdoellenorzesSzamla AdoellenorzesSzamlaOlvasas(TAdoellenorzesMezok& m) {
  // A braced list is read from left to right.
  return {.id = m.i(), .szamlaszam = m.s(), .tipusinfo = m.s(), .hivatkozasjelzo = m.s(),
          .hivatkozasiszam = m.s(), .kelt = m.d(), .teljesites = m.d(), .esedekesseg = m.d(),
          .felek = {.kiallitonev = m.s(), .kiallitoadatok = m.s(), .kialladatok = m.s(), .kiall_irsz = m.s(),
                    .kiall_varos = m.s(), .kiall_utca = m.s(), .kiall_adoszam = m.s(), .kiall_euadoszam = m.s(),
                    .ugyfelnev = m.s(), .ugyfeladatok = m.s(), .vevoadatok = m.s(), .vevo_orszag = m.s(),
                    .vevo_irsz = m.s(), .vevo_varos = m.s(), .vevo_utca = m.s(), .vevo_adoszam = m.s(),
                    .vevo_euadoszam = m.s()},
          .felsomegjegyzes = m.s(), .alsomegjegyzes = m.s(), .fizmodmegnevezes = m.s(), .devizanem = m.s(),
          .netto = m.f(), .afa = m.f(), .brutto = m.f(), .forintArfolyam = m.f(), .vegszamla = m.b()};
}

TAdoellenorzesCeg AdoellenorzesCegBeolvasas() {
  return {.masodikSor = !beallitas("CEGNEV_MASODIK_SOR").isEmpty(), .irsz = beallitas("CEG_IRSZ"),
          .varos = beallitas("CEG_VAROS"), .cim = BeallitasOlvas(QStringLiteral("CEG_CIM"), QString()),
          .adoszam = beallitas("CEG_ADOSZAM")};
}

TAdoellenorzesKibocsato AdoellenorzesKibocsato(const TAdoellenorzesFelForras& f, const TAdoellenorzesCeg& ceg) {
  const QStringList sorok = AdoellenorzesSzovegSorai(f.kiallitoadatok);
  const bool reszek = f.kialladatok == QLatin1String("T");
  // The registration number is looked for in the text block in both cases; the tax numbers only
  // when the separate fields are not in use.
  TCimkesSzamok a = cimkesSzamok(sorok, true, !reszek);
  TCimSorok c;
  if (reszek) {
    c = {f.kiall_irsz, f.kiall_varos, f.kiall_utca};
    a.adoszam = f.kiall_adoszam;
    a.kozossegi = f.kiall_euadoszam;
  } else {
    // When the company name takes up a second line, that line is the first of the block and the
    // address starts one lower.
    c = sorokbolCim(sorok, ceg.masodikSor ? 1 : 0);
  }
  // Each address part falls back to the company settings on its own. The postal code is tested in
  // its checked form, so an unusable one such as "12" is replaced as well as an empty one.
  if (iranyitoszam(c.irsz).isEmpty())
    c.irsz = ceg.irsz;
  if (c.varos.isEmpty())
    c.varos = ceg.varos;
  if (c.utca.isEmpty())
    c.utca = ceg.cim;
  TAdoellenorzesKibocsato k;
  k.adoszam = magyarAdoszam(a.adoszam, QString());
  // The company's own number must pass the same check; if it fails too, the tax number stays
  // empty.
  if (k.adoszam.isEmpty())
    k.adoszam = magyarAdoszam(ceg.adoszam, QString());
  k.kozadoszam = irhatoAdoszam(a.kozossegi);
  k.nev = f.kiallitonev;
  k.cim = felCim(c);
  const QString nagyNev = f.kiallitonev.toUpper();
  k.kisadozo = nagyNev.contains(QStringLiteral(" (KISADÓZÓ)"));
  k.egyeniVallalkozo = egyeniVallalkozo(nagyNev);
  if (AdoellenorzesSzovegIrhato(a.nyilvantartasi))
    k.nyilvantartasiSzam = a.nyilvantartasi;
  return k;
}

// Unlike the issuer, the customer has no fallback: what the invoice does not give stays empty. The
// country is known only from the separate fields, so for a text block the number is checked with
// an empty one.
TAdoellenorzesFel AdoellenorzesVevo(const TAdoellenorzesFelForras& f) {
  TCimkesSzamok a;
  TCimSorok c;
  QString orszag;
  if (f.vevoadatok == QLatin1String("T")) {
    c = {f.vevo_irsz, f.vevo_varos, f.vevo_utca};
    a.adoszam = f.vevo_adoszam;
    a.kozossegi = f.vevo_euadoszam;
    orszag = f.vevo_orszag;
  } else {
    const QStringList sorok = AdoellenorzesSzovegSorai(f.ugyfeladatok);
    c = sorokbolCim(sorok, 0);
    a = cimkesSzamok(sorok, false, true);
  }
  TAdoellenorzesFel v;
  v.adoszam = magyarAdoszam(a.adoszam, orszag);
  // A number not accepted as Hungarian is used as the community number if none was given and its
  // first two characters are not both digits. "DE123456789" qualifies when rejected above, while
  // one starting with "12" does not.
  const QString kulfoldi = v.adoszam.isEmpty() ? a.adoszam.trimmed() : QString();
  if (kulfoldi.size() > 2 && a.kozossegi.isEmpty() && (!kulfoldi.at(0).isDigit() || !kulfoldi.at(1).isDigit()))
    a.kozossegi = kulfoldi;
  v.kozadoszam = irhatoAdoszam(a.kozossegi);
  v.nev = f.ugyfelnev;
  v.cim = felCim(c);
  return v;
}

// A heading line "Pénzügyi képviselő:" with the name (or the name on the
// next line), then its tax-number line, then its address line.
std::optional<TAdoellenorzesFel> AdoellenorzesKepviselo(const QString& kiallitoadatok) {
  if (!kiallitoadatok.toUpper().contains(QStringLiteral("PÉNZÜGYI KÉPVISELŐ")))
    return std::nullopt;
  // Marks that the heading was found with no name after the colon, so the next line is taken as
  // the name.
  const QString ismeretlen = QStringLiteral("<ISMERETLEN>");
  QString nev, adoszam, cimSor;
  TCimSorok c;
  for (const QString& sor : AdoellenorzesSzovegSorai(kiallitoadatok)) {
    const QString nagy = sor.toUpper();
    // Each line serves at most one stage: heading, name, tax number, address. A later stage starts
    // only once the earlier one has a value, so the order of the lines matters.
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
    } else if (cimSor.isEmpty()) {
      cimSor =
          nagy.contains(QStringLiteral("CÍM")) ? KarakterUtaniResz(sor, QLatin1Char(':')).trimmed() : sor.trimmed();
      // "Cím: 1051 Budapest, Fő tér 1." gives "1051", "Budapest" and "Fő tér 1.". Without a comma
      // the street stays empty, and the representative is dropped below.
      const qsizetype vesszo = cimSor.indexOf(QLatin1Char(','));
      if (vesszo >= 0) {
        const QString eleje = cimSor.left(vesszo);
        const qsizetype szokoz = eleje.indexOf(QLatin1Char(' '));
        c.irsz = szokoz < 0 ? eleje : eleje.left(szokoz);
        c.varos = szokoz < 0 ? QString() : eleje.mid(szokoz + 1);
        c.utca = cimSor.mid(vesszo + 1).trimmed();
      }
    }
  }
  if (adoszam.isEmpty() || nev == ismeretlen || !AdoellenorzesSzovegIrhato(nev) || c.utca.isEmpty())
    return std::nullopt;
  TAdoellenorzesFel k;
  k.adoszam = irhatoAdoszam(adoszam);
  k.nev = nev;
  k.cim = felCim(c);
  // No settings stand in for a missing part here, so an address lacking a usable postal code,
  // settlement or public-space name means no representative at all.
  if (k.cim.irsz.isEmpty() || !AdoellenorzesSzovegIrhato(k.cim.varos) ||
      !AdoellenorzesSzovegIrhato(k.cim.reszek.kozteruletNeve))
    return std::nullopt;
  return k;
}

namespace {

// The value of the key, made by the function the first time; the oldest
// go when too many are kept.
template <typename K, typename V, typename F>
V tarolt(QHash<K, V>& tar, const K& kulcs, qsizetype legtobb, F keszites) {
  const auto talalt = tar.constFind(kulcs);
  if (talalt != tar.cend())
    return *talalt;
  // Reaching the limit empties the whole table, which keeps its size within legtobb; dropped
  // entries are simply made again when next asked for.
  if (tar.size() >= legtobb)
    tar.clear();
  return *tar.insert(kulcs, keszites());
}

}  // namespace

TAdoellenorzesKibocsato TAdoellenorzesFelek::Kibocsato(const TAdoellenorzesFelForras& f) {
  // The key must hold every source field AdoellenorzesKibocsato reads; one left out would give an
  // invoice another issuer's data. The company settings are not part of it, so stored results hold
  // only while m_ceg is unchanged.
  const QStringList kulcs{f.kiallitonev, f.kiallitoadatok,  f.kialladatok,   f.kiall_irsz,
                          f.kiall_varos, f.kiall_utca,      f.kiall_adoszam, f.kiall_euadoszam};
  return tarolt(m_kibocsatok, kulcs, kTarolt, [&] { return AdoellenorzesKibocsato(f, m_ceg); });
}

TAdoellenorzesFel TAdoellenorzesFelek::Vevo(const TAdoellenorzesFelForras& f) {
  // As with the issuer, a field newly read by AdoellenorzesVevo has to be added here.
  const QStringList kulcs{f.ugyfelnev,  f.ugyfeladatok, f.vevoadatok,   f.vevo_orszag,   f.vevo_irsz,
                          f.vevo_varos, f.vevo_utca,    f.vevo_adoszam, f.vevo_euadoszam};
  return tarolt(m_vevok, kulcs, kTarolt, [&] { return AdoellenorzesVevo(f); });
}

std::optional<TAdoellenorzesFel> TAdoellenorzesFelek::Kepviselo(const QString& kiallitoadatok) {
  // The text alone decides the result, so it is the key; "no representative" is stored too and
  // such texts are not searched again.
  return tarolt(m_kepviselok, kiallitoadatok, kTarolt, [&] { return AdoellenorzesKepviselo(kiallitoadatok); });
}
