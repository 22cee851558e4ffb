/*
 * Brings suppliers' invoices from the tax authority into two session tables, in two stages. The
 * first pages through the digest into the header table, links rows to known partners and drops
 * invoices already recorded. The second takes one header row, downloads that invoice's XML,
 * unpacks it if compressed, and turns its lines into the item table. The second stage needs the
 * header table of the first, since it looks the invoice up there by id. Downloaded data travels
 * through the shared communication object, whose fields are read after each call.
 */
#include "taxauthority/bejovoszamla.h"

#include <zlib.h>

#include <cmath>
#include <map>
#include <vector>

#include "common/adatlekerdezesek.h"
#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/kulsoadat/kulsokorlat.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "taxauthority/navcomm.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/navvalasz.h"

namespace {

const QString kFejTabla = QStringLiteral("tempnavbejszamlafejimport");
const QString kTetelTabla = QStringLiteral("tempnavbejszamlatetelimport");
// What one compressed invoice may inflate to.
constexpr qsizetype kKibontottKorlat = 50 * 1024 * 1024;

QString egySor(const QString& s) { return SortoresekSzokozre(s).trimmed(); }

double kerekit(double ertek, int tizedes) { return KerekitesTizedesre(ertek, quint8(tizedes)); }

QString datumSzoveg(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

// The session table made anew by its definition: "as select ..." or "(like ...)".
void tablaUjra(Lekerdezes& q, const QString& tabla, const QString& definicio) {
  // The schema is named so that a permanent table of the same name cannot be dropped by mistake.
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + tabla);
  q.ExecSQL(QStringLiteral("create temp table ") + tabla + QLatin1Char(' ') + definicio);
}

bool fejTablaLetrehozas() {
  try {
    Lekerdezes q(MainConnection);
    // The query supplies only column names and types, so the session columns follow the real
    // tables. A column that fejekMentese is to fill must be listed here too.
    tablaUjra(q, kFejTabla,
              QStringLiteral("as select b.id,b.id as matchid,b.ugyfelid,u.adoszam,u.szlanev as ugyfelnev,b.szamlaszam,"
                             "b.fizmodkod,f.megnevezes as fizetesimod,b.kelt,b.teljesites,b.esedekesseg,b.devizanem,"
                             "b.arfolyam,b.netto,b.afa,b.netto as nettobase,b.afa as afabase from bejovoszamla b, ugyfel u, "
                             "fizmod f where b.id=0 and b.ugyfelid=u.id and b.fizmodkod=f.id with no data"));
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// An invalid date is bound as a typed null, so the column stays empty.
QVariant datumErtek(const QDate& d) { return d.isValid() ? QVariant(d.startOfDay()) : QVariant(QMetaType(QMetaType::QDateTime)); }

// The digest rows of the page, appended to the header table.
bool fejekMentese(const std::vector<NavSzamlaFej>& fejek) {
  // The partner and match ids start at 0, meaning not found; parositas raises them where it finds
  // a partner or a recorded invoice.
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    for (const NavSzamlaFej& f : fejek)
      q.ExecSQL(QStringLiteral("insert into ") + kFejTabla +
                    QStringLiteral(" (id,matchid,ugyfelid,adoszam,ugyfelnev,szamlaszam,fizmodkod,fizetesimod,kelt,teljesites,"
                                   "esedekesseg,devizanem,arfolyam,netto,afa,nettobase,afabase) "
                                   "values (?,0,0,?,?,?,0,?,?,?,?,?,?,?,?,?,?)"),
                {f.ID, f.ADOSZAM, f.UGYFELNEV, f.SZAMLASZAM, f.FIZETESIMOD, datumErtek(f.KELT), datumErtek(f.TELJESITES),
                 datumErtek(f.ESEDEKESSEG), f.DEVIZANEM, f.ARFOLYAM, f.NETTO, f.AFA, f.NETTOBASE, f.AFABASE});
  });
}

// The issue dates are required, while each delivery bound is sent only when given, so a range open
// at one end is possible.
QString kivonatToredek(const QDate& keltTol, const QDate& keltIg, const QDate& teljesitesTol, const QDate& teljesitesIg) {
  QString t = QStringLiteral("<dateFrom>") + datumSzoveg(keltTol) + QStringLiteral("</dateFrom><dateTo>") +
              datumSzoveg(keltIg) + QStringLiteral("</dateTo>");
  if (teljesitesTol.isValid())
    t += QStringLiteral("<deliveryFrom>") + datumSzoveg(teljesitesTol) + QStringLiteral("</deliveryFrom>");
  if (teljesitesIg.isValid())
    t += QStringLiteral("<deliveryTo>") + datumSzoveg(teljesitesIg) + QStringLiteral("</deliveryTo>");
  return t;
}

// Pages through the digest into the header table; false when shown failed.
bool kivonatLetoltes(const QString& toredek, bool teljesitesSzerint) {
  TNavKommunikacio& k = NavKomm();
  // The list gathers the rows of every page, so what an earlier import left in it must go first.
  k.BejovoFejek.clear();
  for (int oldal = 1;; ++oldal) {
    // The size before the call marks where this page's rows begin; without it, earlier pages would
    // be inserted again.
    const size_t eddig = k.BejovoFejek.size();
    const QString valasz = k.FuncNAVCOMM(QStringLiteral("queryInvoiceDigest"), toredek, QStringLiteral("B"), oldal, false, false);
    if (valasz.isEmpty() || valasz == QLatin1String("COMMUNICATION_ERROR")) {
      FigyelmeztetoUzenet(
          QStringLiteral("A bejövő számlák letöltése nem sikerült!") +
          (teljesitesSzerint
               ? QStringLiteral("\r\nKözponti NAV adatbázis karbantartása miatt a bejövő számlák online letöltésénél "
                                "lassulás tapasztalható! A lassulás elkerülése érdekében csak a kelte dátumra szűrjön és "
                                "ideiglenesen ne használja a teljesítés dátumra való szűrést!")
               : QString()));
      return false;
    }
    if (valasz == NavKivonatMentesiHiba || !fejekMentese({k.BejovoFejek.begin() + qsizetype(eddig), k.BejovoFejek.end()})) {
      FigyelmeztetoUzenet(QStringLiteral("A bejövő számlák lementése nem sikerült!"));
      return false;
    }
    // With an answer of "availablePage:3" pages 1 and 2 go on and page 3 ends the loop. An answer
    // without that word, or without a number after the colon, ends it at once.
    if (!valasz.contains(QLatin1String("availablePage")) || oldal >= valasz.section(QLatin1Char(':'), 1).toInt())
      return true;
  }
}

int fejSorok() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from ") + kFejTabla);
  return q.AsInteger(QStringLiteral("db"));
}

// A partner is matched on the first 8 digits of its tax number (only when
// one domestic partner has them), and an invoice already recorded for it
// under the same number is dropped.
void parositas() {
  // The order matters: the second step compares invoices through the partner id set by the first,
  // and the third deletes what the second marked. Where two domestic partners share the 8 digits
  // the id stays 0, so the row is kept even if the invoice is recorded under one of them. The
  // min() only picks the id out of a group of one.
  const QStringList lepesek = {
      QStringLiteral("update ") + kFejTabla +
          QStringLiteral(" fi set ugyfelid=p.id from (select substring(trim(u.adoszam),1,8) as elotag, min(u.id) as id "
                         "from ugyfel u where ") +
          MagyarorszagSQLFeltetel(QStringLiteral("u")) +
          QStringLiteral(" group by 1 having count(*)=1) p where substring(fi.adoszam,1,8)=p.elotag "
                         "and fi.adoszam is not null and length(rtrim(fi.adoszam))>0"),
      QStringLiteral("update ") + kFejTabla +
          QStringLiteral(" fi set matchid=b.id from bejovoszamla b where fi.ugyfelid=b.ugyfelid and fi.szamlaszam=b.szamlaszam"),
      QStringLiteral("delete from ") + kFejTabla + QStringLiteral(" where matchid>0")};
  for (const QString& sql : lepesek)
    HibaNelkulFut(MainConnection, [&](Lekerdezes& q) { q.ExecSQL(sql); });
}

struct Fej {
  int id = 0;
  int ugyfelId = 0;
  QString ugyfelNev;
  QString szamlaszam;
  QString adoszam;
  QString deviza;
  // With 0 here, feldolgozas takes the rate from the invoice document.
  double arfolyam = 0;
};

bool fejOlvasas(int fejId, Fej& f) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kFejTabla + QStringLiteral(" where id=?"), {fejId});
  if (q.Eof())
    return false;
  f = {fejId,
       q.AsInteger(QStringLiteral("ugyfelid")),
       q.AsString(QStringLiteral("ugyfelnev")),
       q.AsString(QStringLiteral("szamlaszam")),
       q.AsString(QStringLiteral("adoszam")),
       q.AsString(QStringLiteral("devizanem")),
       q.AsFloat(QStringLiteral("arfolyam"))};
  return true;
}

bool gzipKibontas(const QByteArray& be, QByteArray& ki) {
  z_stream z{};
  // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
  // format.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
    return false;
  // The cast only satisfies zlib's non-const field; inflate does not write to its input.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(be.data()));
  z.avail_in = uInt(be.size());
  char puffer[65536];
  int allapot = Z_OK;
  ki.clear();
  while (allapot == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(puffer);
    z.avail_out = sizeof puffer;
    allapot = inflate(&z, Z_NO_FLUSH);
    ki.append(puffer, qsizetype(sizeof puffer - z.avail_out));
    // The limit is tested after each block, so the output passes it by less than one 64 KB buffer
    // before unpacking stops. The second test catches a stream cut short: all input is used, the
    // buffer still has room, yet the end was not reached. A full buffer may still have output
    // waiting, so the loop goes on then.
    if (ki.size() > kKibontottKorlat || (allapot == Z_OK && z.avail_in == 0 && z.avail_out != 0))
      allapot = Z_DATA_ERROR;
  }
  inflateEnd(&z);
  return allapot == Z_STREAM_END;
}

// A product id of 0 means that no product was recognised. The alternative name is filled only when
// the supplier's wording differs from the product found through earlier purchases.
struct Tetel {
  int termekId = 0;
  QString termekNev;
  QString alterTermekNev;
  QString mee;
  double mennyiseg = 1;
  double egysegarNetto = 0;
  double egysegarBrutto = 0;
  double netto = 0;
  double afa = 0;
  double brutto = 0;
  int afaKod = 0;
};

bool igaz(const QString& s) { return s == QLatin1String("1") || s.toUpper() == QLatin1String("TRUE"); }

// Looks for the product by its exact name first, then by what the same supplier's text was
// recorded as before. If both fail, the line keeps the supplier's text and no product id.
void termekKereses(const NavElem& sor, int ugyfelId, Tetel& t) {
  t.termekNev = egySor(sor.ertek(QStringLiteral("lineDescription")));
  if (t.termekNev.isEmpty()) {
    t.termekNev = QStringLiteral("Általános termék/szolgáltatás");
    return;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes from termek where megnevezes=? order by torolt nulls first, id"), {t.termekNev});
  // Only a single hit is accepted: when several products carry the name, the supplier's earlier
  // invoices decide.
  if (q.RecordCount() == 1) {
    t.termekId = q.AsInteger(QStringLiteral("id"));
    return;
  }
  if (ugyfelId <= 0)
    return;
  // The latest recorded item with this text wins, so a changed pairing takes effect from the next
  // import. The text is then kept in the alternative name, the column searched here.
  q.Open(QStringLiteral("select bt.termekid,t.megnevezes from bejovoszamla b,bejovoszamlatetel bt,termek t where "
                        "b.id=bt.fejid and bt.termekid=t.id and b.ugyfelid=? and bt.altertermeknev=? order by bt.id desc limit 1"),
         {ugyfelId, t.termekNev});
  if (q.Eof())
    return;
  t.termekId = q.AsInteger(QStringLiteral("termekid"));
  t.alterTermekNev = t.termekNev;
  t.termekNev = q.AsString(QStringLiteral("megnevezes"));
}

// Known codes become the local unit, such as PIECE to "db"; an unlisted code is kept in upper
// case. A supplier's own unit is cut at the first slash, so "doboz/12" gives "doboz", and a
// missing unit gives "-".
QString mennyisegiEgyseg(const NavElem& sor) {
  static const std::map<QString, QString> egysegek = {
      {QStringLiteral("PIECE"), QStringLiteral("db")},       {QStringLiteral("KILOGRAM"), QStringLiteral("kg")},
      {QStringLiteral("TON"), QStringLiteral("tonna")},       {QStringLiteral("KWH"), QStringLiteral("kWh")},
      {QStringLiteral("DAY"), QStringLiteral("nap")},         {QStringLiteral("HOUR"), QStringLiteral("óra")},
      {QStringLiteral("MINUTE"), QStringLiteral("perc")},     {QStringLiteral("MONTH"), QStringLiteral("hónap")},
      {QStringLiteral("LITER"), QStringLiteral("liter")},     {QStringLiteral("KILOMETER"), QStringLiteral("km")},
      {QStringLiteral("CUBIC_METER"), QStringLiteral("m3")},  {QStringLiteral("METER"), QStringLiteral("m")},
      {QStringLiteral("LINEAR_METER"), QStringLiteral("fm")}, {QStringLiteral("CARTON"), QStringLiteral("kart.")},
      {QStringLiteral("PACK"), QStringLiteral("csom.")}};
  QString mee = sor.ertek(QStringLiteral("unitOfMeasure")).toUpper();
  if (mee == QLatin1String("OWN"))
    mee = egySor(sor.ertek(QStringLiteral("unitOfMeasureOwn"))).section(QLatin1Char('/'), 0, 0).trimmed();
  else if (const auto t = egysegek.find(mee); t != egysegek.end())
    mee = t->second;
  return mee.isEmpty() ? QStringLiteral("-") : mee;
}

// The VAT case of a 0 % line from its exemption elements; 0 when none.
int afaEset(const NavElem& sor) {
  const auto eset = [](const QString& kod) { return GetAfaCaseReasonID(QString(), kod); };
  // The element must be present, since the pointer is used unchecked; both callers test for it
  // first. A missing or UNKNOWN case falls back to the given code.
  const auto esetKod = [&sor](const char* elem, const char* ismeretlen) {
    QString kod = sor.elso(QLatin1String(elem))->ertek(QStringLiteral("case")).toUpper();
    return kod.isEmpty() || kod == QLatin1String("UNKNOWN") ? QString::fromLatin1(ismeretlen) : kod;
  };
  // The first element that yields an id wins; a code whose lookup gives 0 lets the later elements
  // be tried.
  int id = 0;
  if (sor.elso(QStringLiteral("vatExemption")))
    id = eset(esetKod("vatExemption", "AAM"));
  // The element may itself be a plain true flag, with no case inside, and then takes the general
  // code.
  if (const NavElem* e = sor.elso(QStringLiteral("vatOutOfScope")); id == 0 && e)
    id = eset(igaz(e->szoveg.trimmed()) ? QStringLiteral("ATK") : esetKod("vatOutOfScope", "ATK"));
  if (id == 0 && igaz(sor.ertek(QStringLiteral("vatDomesticReverseCharge"))))
    id = eset(QStringLiteral("FAD"));
  if (id == 0 && sor.elso(QStringLiteral("marginSchemeIndicator")))
    id = eset(sor.ertek(QStringLiteral("marginSchemeIndicator")));
  if (id == 0 && igaz(sor.ertek(QStringLiteral("noVatCharge"))))
    id = eset(QStringLiteral("NFA"));
  if (id == 0 && sor.elso(QStringLiteral("vatAmountMismatch")))
    id = eset(QStringLiteral("NFA"));
  return id;
}

// Without a stated rate the exemption elements decide, and 0 is returned if they give no case. A
// stated rate is looked up by its whole percent, so 27.00 is searched as "27".
int afaKod(const NavElem& sor, bool vanKulcs, double kulcs) {
  if (!vanKulcs) {
    const int eset = afaEset(sor);
    return eset ? NullasAfakulcsKeresese(eset) : 0;
  }
  // A stated rate below 0.01 percent counts as zero and takes one fixed case; the exemption
  // elements are not read for it.
  if (int(kulcs * 100) == 0)
    return NullasAfakulcsKeresese(19);
  TAfakulcs a;
  AfakulcsKereses(QString::number(int(kulcs)), false, a);
  return a.ID;
}

// What one invoice's reading shares between its steps. The version and currency are set before
// parsing, while the simplified flag comes from the document and must be set before the first line
// is read.
struct Olvasas {
  Fej fej;
  QString verzio;
  bool huf = false;
  bool egyszerusitett = false;
  bool regiVerzio() const { return verzio == QLatin1String("1.0") || verzio == QLatin1String("1.1"); }
};

// False when the VAT content is no share below 1 (a content of 1 would
// leave no net amount to divide by).
bool osszegekEgyszerusitett(const Olvasas& o, const NavElem& sor, Tetel& t, bool& vanKulcs, double& kulcs) {
  const bool regiTartalom = o.regiVerzio() || o.verzio == QLatin1String("2.0");
  const QString tartalom = sor.ertek(regiTartalom ? QStringLiteral("lineVatContent") : QStringLiteral("vatContent"));
  const double v = XMLSzamErtek(tartalom);
  // Written as a negated range so that a value that is not a number is refused too.
  if (!(v >= 0 && v < 1))
    return false;
  vanKulcs = !tartalom.isEmpty();
  // The share is of the gross amount and the rate is on the net: 0.2126 gives 21.26 / 78.74 * 100,
  // rounded to 27.00.
  kulcs = v != 0 ? kerekit(v * 100 / (100 - v * 100) * 100, 2) : 0;
  t.brutto = kerekit(XMLSzamErtek(sor.ertek(o.huf && !o.regiVerzio() ? QStringLiteral("lineGrossAmountSimplifiedHUF")
                                                                      : QStringLiteral("lineGrossAmountSimplified"))),
                     2);
  // VAT is taken from the gross and the net is the remainder, so the two add up to the gross: 1270
  // at 0.2126 gives 270.00 and 1000.00.
  t.afa = kerekit(t.brutto * v, 2);
  t.netto = kerekit(t.brutto - t.afa, 2);
  return true;
}

// False when the VAT rate is no share from 0 to 1.
bool osszegekNormal(const Olvasas& o, const NavElem& sor, Tetel& t, bool& vanKulcs, double& kulcs) {
  const QString szazalek = sor.ertek(QStringLiteral("vatPercentage"));
  const double arany = XMLSzamErtek(szazalek);
  if (!(arany >= 0 && arany <= 1))
    return false;
  vanKulcs = !szazalek.isEmpty();
  // Rounding matters because afaKod cuts the rate to a whole number: 0.29 * 100 is just under 29
  // in binary and would be looked up as 28.
  kulcs = vanKulcs ? kerekit(arany * 100, 2) : 0;
  const bool hufOszlop = o.huf && !o.regiVerzio();
  t.netto = XMLSzamErtek(sor.ertek(hufOszlop ? QStringLiteral("lineNetAmountHUF") : QStringLiteral("lineNetAmount")));
  if (vanKulcs) {
    const QString afa = sor.ertek(o.huf ? QStringLiteral("lineVatAmountHUF") : QStringLiteral("lineVatAmount"));
    // A missing VAT amount is worked out from the rate: 1000 at 27 percent gives 270. A line
    // without a rate keeps the initial VAT of 0.
    t.afa = afa.isEmpty() ? t.netto * kulcs / 100 : XMLSzamErtek(afa);
  }
  t.netto = kerekit(t.netto, 2);
  t.afa = kerekit(t.afa, 2);
  // The gross is built from the rounded parts, so the stored net and VAT add up to it.
  t.brutto = kerekit(t.netto + t.afa, 2);
  return true;
}

// The line's numbers fit their columns.
bool tetelSzamokErvenyesek(const Tetel& t) {
  return KulsoSzamRendben(t.mennyiseg) && KulsoSzamRendben(t.egysegarNetto) && KulsoSzamRendben(t.egysegarBrutto) &&
         KulsoSzamRendben(t.netto) && KulsoSzamRendben(t.afa) && KulsoSzamRendben(t.brutto);
}

// False when the line's numbers are no valid rate, quantity or amounts.
bool tetelOlvasas(const Olvasas& o, const NavElem& sor, Tetel& t) {
  const QString mennyiseg = sor.ertek(QStringLiteral("quantity"));
  // A line without a quantity counts as one unit, which makes its unit price equal to the line
  // amount.
  t.mennyiseg = mennyiseg.isEmpty() ? 1 : kerekit(XMLSzamErtek(mennyiseg), Foablak().MennyisegTizedes);
  bool vanKulcs = false;
  double kulcs = 0;
  if (!(o.egyszerusitett ? osszegekEgyszerusitett(o, sor, t, vanKulcs, kulcs)
                         : osszegekNormal(o, sor, t, vanKulcs, kulcs)))
    return false;
  // A zero quantity cannot be divided by, so the unit prices stay 0; feldolgozas decides whether
  // such a line is skipped or refused.
  if (t.mennyiseg != 0) {
    t.egysegarNetto = t.netto / t.mennyiseg;
    t.egysegarBrutto = t.brutto / t.mennyiseg;
  }
  // Checked after the division, because a very small quantity can push a unit price over the limit
  // even when the amounts fit.
  if (!tetelSzamokErvenyesek(t))
    return false;
  termekKereses(sor, o.fej.ugyfelId, t);
  t.mee = mennyisegiEgyseg(sor);
  t.afaKod = afaKod(sor, vanKulcs, kulcs);
  return true;
}

// The item table with the columns and checks of BEJOVOSZAMLATETEL, so that a
// text too long for them is refused here and not when the invoice is saved.
void tetelekMentese(Lekerdezes& q, const Olvasas& o, const std::vector<Tetel>& tetelek) {
  // Remade for each invoice, so it holds only the lines of the last one processed. LIKE copies the
  // not-null and check constraints but no foreign keys, so a line with product id 0 is not refused
  // on that account.
  tablaUjra(q, kTetelTabla, QStringLiteral("(like bejovoszamlatetel including defaults including constraints)"));
  int id = 0;
  for (const Tetel& t : tetelek)
    q.ExecSQL(QStringLiteral("insert into ") + kTetelTabla +
                  QStringLiteral(" (id,fejid,termekid,termeknev,altertermeknev,mee,mennyiseg,egysegarnetto,egysegarbrutto,"
                                 "netto,afa,brutto,afakod,szazalekbanlevonhato) values (?,?,?,?,?,?,?,?,?,?,?,?,?,100)"),
              {++id, o.fej.id, t.termekId, t.termekNev, t.alterTermekNev.isEmpty() ? QVariant() : QVariant(t.alterTermekNev),
               t.mee, t.mennyiseg, t.egysegarNetto, t.egysegarBrutto, t.netto, t.afa, t.brutto, t.afaKod});
}

// A line whose quantity the company's quantity decimals make 0 but that
// carries an amount: named with its number (the invoice's own, else its
// place), the supplier's text, its quantity and net amount.
void nullaMennyisegUzenet(const NavElem& sor, int sorszam, const Tetel& t) {
  const QString szam = sor.ertek(QStringLiteral("lineNumber"));
  // Read again from the document, because the quantity in the item is already rounded and would
  // hide what the supplier wrote.
  const double mennyiseg = XMLSzamErtek(sor.ertek(QStringLiteral("quantity")));
  FigyelmeztetoUzenet(QStringLiteral("A bejövő számla ") + (szam.isEmpty() ? QString::number(sorszam) : szam) +
                      QStringLiteral(". tétele (") + (t.alterTermekNev.isEmpty() ? t.termekNev : t.alterTermekNev) +
                      QStringLiteral(") nem emelhető be: mennyisége (") +
                      SzamFormazas(mennyiseg, quint8(TizedesjegyekSzama(9, mennyiseg))) +
                      QStringLiteral(") a mennyiségek tizedesjegyeire kerekítve 0, de összege van (nettó ") +
                      SzamFormazas(t.netto, 2) + QStringLiteral(")!"));
}

// Every line of the invoice; of a batch modification the lines of every
// batch. False when a number of the document is not valid, or a line
// with an amount would be left out (told).
bool feldolgozas(Olvasas& o, const QByteArray& adat) {
  NavElem gyoker;
  if (!NavValaszOlvasas(adat, gyoker) || gyoker.gyerekek.empty())
    return false;
  double arfolyam = o.fej.arfolyam;
  // The digest's rate has priority; the document is asked only when the digest gave none.
  if (arfolyam == 0)
    arfolyam = XMLSzamErtek(gyoker.ertek(QStringLiteral("exchangeRate")));
  if (!(arfolyam >= 0 && KulsoSzamRendben(arfolyam)))
    return false;
  // Must come before the line loop, since tetelOlvasas picks the amount elements by this flag.
  o.egyszerusitett = gyoker.ertek(QStringLiteral("invoiceCategory")).toUpper() == QLatin1String("SIMPLIFIED");
  std::vector<Tetel> tetelek;
  double nettoOsszeg = 0;
  double afaOsszeg = 0;
  int sorszam = 0;
  for (const NavElem* sorok : gyoker.mind(QStringLiteral("invoiceLines"))) {
    for (const NavElem& sor : sorok->gyerekek) {
      if (sor.nev != QLatin1String("line"))
        continue;
      Tetel t;
      // Counted before any skip and across all batches, so it gives the line's place in the
      // document.
      ++sorszam;
      if (!tetelOlvasas(o, sor, t))
        return false;
      // The test cuts at two decimals: 0.004 gives 0.4 and then 0, while 0.01 passes. Such a line
      // without any amount is dropped, since nothing is lost by it.
      if (std::trunc(t.mennyiseg * 100) == 0) {
        if (t.netto == 0 && t.afa == 0 && t.brutto == 0)
          continue;
        // A line with an amount is never left out: the invoice is refused.
        nullaMennyisegUzenet(sor, sorszam, t);
        return false;
      }
      tetelek.push_back(t);
      nettoOsszeg += t.netto;
      afaOsszeg += t.afa;
    }
  }
  // Lines that fit one by one can still add up to too much. Only a simplified invoice is tested,
  // because only its totals are written to the header below.
  for (const double osszeg : {nettoOsszeg, afaOsszeg, arfolyam * nettoOsszeg, arfolyam * afaOsszeg})
    if (o.egyszerusitett && !KulsoSzamRendben(osszeg))
      return false;
  // Writing starts only after the whole document has been read and accepted, so a refused line
  // leaves the tables as they were.
  return EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    tetelekMentese(q, o, tetelek);
    q.ExecSQL(QStringLiteral("update ") + kFejTabla + QStringLiteral(" set szamlaszam=?, arfolyam=? where id=?"),
              {egySor(o.fej.szamlaszam), arfolyam, o.fej.id});
    // A simplified invoice gets its totals from its lines, and the base amounts are those times
    // the rate: a net of 10.00 at 400 gives 4000.00. Other invoices keep the digest's totals.
    if (o.egyszerusitett)
      q.ExecSQL(QStringLiteral("update ") + kFejTabla +
                    QStringLiteral(" set netto=?, nettobase=?, afa=?, afabase=? where id=?"),
                {kerekit(nettoOsszeg, 2), kerekit(arfolyam * nettoOsszeg, 2), kerekit(afaOsszeg, 2),
                 kerekit(arfolyam * afaOsszeg, 2), o.fej.id});
  });
}

void kihagyasUzenet(const Fej& f) {
  FigyelmeztetoUzenet(QStringLiteral("A bejövő számla feldolgozása nem sikerült, így kihagyásra került:\rPartner neve: ") +
                      f.ugyfelNev + QStringLiteral("\rBizonylatszám: ") + f.szamlaszam);
}

// Two spellings of one address give the same key: "Fő utca 1." and "Fő u. 1" both become "FŐU1".
// Upper case comes first because the replacement is case-sensitive.
QString cimKulcs(const QString& cim) {
  QString s = cim.toUpper().replace(QStringLiteral("UTCA"), QStringLiteral("U."));
  for (const QChar c : {u' ', u'.', u',', u'/', u'-'})
    s.remove(c);
  return s;
}

}  // namespace

bool BejovoSzamlaImport(const QDate& keltTol, const QDate& keltIg, const QDate& teljesitesTol,
                        const QDate& teljesitesIg) {
  if (!NavKomm().FuncNAVCOMMInit(true)) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció csak NAV bekötés esetén használható!"));
    return false;
  }
  if (!fejTablaLetrehozas()) {
    FigyelmeztetoUzenet(QStringLiteral("A bejövő számlák lekérdezésének előkészítése nem sikerült, próbálja újra!"));
    return false;
  }
  if (!kivonatLetoltes(kivonatToredek(keltTol, keltIg, teljesitesTol, teljesitesIg),
                       teljesitesTol.isValid() || teljesitesIg.isValid()))
    return false;
  if (fejSorok() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott időszakban nincs letölthető bejövő számla!"));
    return false;
  }
  parositas();
  // Counted again after the pairing, so the user can tell a period without invoices from one whose
  // invoices are all recorded.
  if (fejSorok() == 0) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott időszakban nincs olyan letölthető bejövő számla, ami ne lenne rögzítve!"));
    return false;
  }
  return true;
}

bool BejovoSzamlaLetoltes(int fejId) { return BejovoSzamlaLetoltesAllapot(fejId) == QLatin1String("1"); }

// Gives "1" when the invoice is ready in the session tables and an empty text when the header
// table has no such row. Any other value is a failure: the service's own code, or "0" when it gave
// none or the processing failed.
QString BejovoSzamlaLetoltesAllapot(int fejId) {
  Fej f;
  if (!fejOlvasas(fejId, f))
    return {};
  TNavKommunikacio& k = NavKomm();
  // The supplier is passed through the shared object and not as an argument, so it must be set
  // before the call.
  k.BejovoSzallitoAdoszam = f.adoszam.left(8);
  const QString allapot =
      k.FuncNAVCOMM(QStringLiteral("queryInvoiceData"), f.szamlaszam, QStringLiteral("BEJSZLAIMP"), 0, false, false);
  // Returned without the skip message, so the caller can tell a broken connection from an invoice
  // that could not be processed.
  if (allapot == QLatin1String("COMMUNICATION_ERROR"))
    return allapot;
  if (allapot != QLatin1String("1")) {
    kihagyasUzenet(f);
    return allapot.isEmpty() ? QStringLiteral("0") : allapot;
  }
  return BejovoszamlaFeldolgozas(fejId, k.BejovoSzamlaAdat, k.BejovoSzamlaVerzio, k.BejovoSzamlaTomoritett)
             ? QStringLiteral("1")
             : QStringLiteral("0");
}

bool BejovoszamlaFeldolgozas(int fejId, const QByteArray& adat, const QString& verzio, bool tomoritett) {
  Olvasas o;
  if (!fejOlvasas(fejId, o.fej))
    return false;
  o.verzio = verzio;
  o.huf = o.fej.deviza.toUpper() == QLatin1String("HUF");
  QByteArray xml = adat;
  bool sikeres = true;
  // The output is a separate copy, so clearing it inside gzipKibontas does not touch the input it
  // is reading.
  if (tomoritett && !gzipKibontas(adat, xml)) {
    FigyelmeztetoUzenet(
        QStringLiteral("A számla adatszolgáltást annak kiállítója betömörítette, de a kitömörítés nem sikerült!"));
    sikeres = false;
  }
  try {
    sikeres = sikeres && feldolgozas(o, xml);
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on, as it concerns more than this invoice. Any other database
    // error, such as a text too long for its column, refuses this invoice alone.
    if (e.kapcsolatMegszakadt())
      throw;
    sikeres = false;
  }
  if (!sikeres)
    kihagyasUzenet(o.fej);
  return sikeres;
}

bool ExtremArfolyamDetected(const QString& deviza, double arfolyam) {
  static const std::map<QString, std::pair<double, double>> hatarok = {
      {QStringLiteral("EUR"), {250, 500}}, {QStringLiteral("USD"), {200, 500}}, {QStringLiteral("GBP"), {250, 600}},
      {QStringLiteral("CHF"), {200, 500}}, {QStringLiteral("BGN"), {120, 300}}, {QStringLiteral("RON"), {50, 150}},
      {QStringLiteral("PLN"), {50, 150}},  {QStringLiteral("UAH"), {2, 30}},    {QStringLiteral("SEK"), {20, 60}},
      {QStringLiteral("NOK"), {20, 60}},   {QStringLiteral("MKD"), {2, 20}},    {QStringLiteral("CZK"), {5, 40}},
      {QStringLiteral("ILS"), {40, 200}},  {QStringLiteral("DKK"), {20, 100}},  {QStringLiteral("RSD"), {1, 9}},
      {QStringLiteral("BAM"), {100, 300}}, {QStringLiteral("HRK"), {30, 90}}};
  const auto h = hatarok.find(deviza.trimmed().toUpper());
  // A currency outside the table is not flagged, and the bounds themselves are accepted: for EUR
  // 250 and 500 pass, 249 and 501 do not.
  return h != hatarok.end() && (arfolyam < h->second.first || arfolyam > h->second.second);
}

bool CompareAddressIsSame(const QString& cim1, const QString& cim2) { return cimKulcs(cim1) == cimKulcs(cim2); }
