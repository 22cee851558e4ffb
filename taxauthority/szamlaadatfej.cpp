// The invoice data's reference block and invoiceHead: supplier, customer,
// invoice detail and its additional data.
#include <QRegularExpression>
#include <algorithm>
#include <tuple>

#include "common/adoszamszoveg.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/navlog.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/orszagkodok.h"
#include "taxauthority/szamlaadat_p.h"

namespace {

// One party's data as the document needs it.
struct TFelAdatok {
  // A lone "-" marks a private person. Other numbers lose their dashes in felAdatok, because
  // adoszamReszek cuts the number by character position.
  QString adoszam;
  QString euAdoszam;
  QString orszag;
  // Comes from OrszagISODetekt, run on the country when the data are stored in parts and otherwise
  // on the lines of the address block; it stays empty when nothing is found.
  QString iso;
  QString irsz;
  QString varos;
  QString utca;
};

// The parts of a Hungarian tax number; the VAT and county codes only when
// the number has 11 characters and both are valid.
struct TAdoszamReszek {
  QString torzs;
  QString afaKod;
  QString megyeKod;
  // True when all 11 characters are there and both codes passed their check; adoszamElemek and the
  // group member lookups rely on it.
  bool teljes = false;
};

// Cuts by position: 8 characters of base number, 1 of VAT code, 2 of county code. "12345678242"
// gives "12345678", "2" and "42". With a bare 8-digit number the last two parts come out empty and
// teljes stays false, so just the base number is reported.
TAdoszamReszek adoszamReszek(const QString& adoszam) {
  TAdoszamReszek r;
  r.torzs = TaxpayerIdType(adoszam.left(8));
  r.afaKod = VatCodeType(adoszam.mid(8, 1));
  r.megyeKod = CountyCodeType(adoszam.mid(9, 2));
  r.teljes = adoszam.size() == 11 && !r.afaKod.isEmpty() && !r.megyeKod.isEmpty();
  return r;
}

void adoszamElemek(TSzamlaAdatEpites& e, int behuzas, const TAdoszamReszek& r) {
  e.elem(behuzas, QStringLiteral("base:taxpayerId"), r.torzs);
  // The VAT and county codes are written together or not at all; half a number never gets into the
  // document.
  if (!r.teljes)
    return;
  e.elem(behuzas, QStringLiteral("base:vatCode"), r.afaKod);
  e.elem(behuzas, QStringLiteral("base:countyCode"), r.megyeKod);
}

// Writes a member's number beside the group's own. The caller picks the place: for the supplier it
// follows the closed supplierTaxNumber, for the customer it sits inside customerTaxNumber.
void csoportTagElemek(TSzamlaAdatEpites& e, int behuzas, const TAdoszamReszek& r) {
  e.nyito(behuzas, QStringLiteral("groupMemberTaxNumber"));
  adoszamElemek(e, behuzas + 2, r);
  e.zaro(behuzas, QStringLiteral("groupMemberTaxNumber"));
}

// The two-character breaks stand first in the pattern, so CR LF counts as one break. Taken as two,
// it would add an empty line and shift the address line that cimblokkBontas picks by index. Empty
// lines in the text are kept for the same reason.
QStringList sorai(const QString& szoveg) {
  static const QRegularExpression sortores(QStringLiteral("\r\n|\n\r|\n|\r"));
  return szoveg.split(sortores);
}

// The address block's lines: postal code and city (", country" after it) on
// the address line, the street on the next; the country code from the
// first "(XX)" of any line.
void cimblokkBontas(const QString& memo, int cimSor, TFelAdatok& f) {
  const QStringList sorok = sorai(memo);
  // A block shorter than the address line's index leaves postal code, city and country empty.
  if (cimSor < sorok.size()) {
    const QString sor = sorok.at(cimSor).trimmed();
    // The first space ends the postal code and the first comma after it ends the city: "1011
    // Budapest, Magyarország" gives "1011", "Budapest" and "Magyarország". Without a space the
    // whole line is taken as the postal code and the city stays empty.
    const qsizetype szokoz = sor.indexOf(QLatin1Char(' '));
    f.irsz = (szokoz < 0 ? sor : sor.left(szokoz)).trimmed();
    QString varos = szokoz < 0 ? QString() : sor.mid(szokoz + 1);
    const qsizetype vesszo = varos.indexOf(QLatin1Char(','));
    if (vesszo >= 0) {
      f.orszag = varos.mid(vesszo + 1).trimmed();
      varos = varos.left(vesszo);
    }
    f.varos = varos.trimmed();
  }
  if (cimSor + 1 < sorok.size())
    f.utca = sorok.at(cimSor + 1).trimmed();
  // All lines are tried, not just the address line, and the first code found is kept.
  for (const QString& sor : sorok)
    if (f.iso.isEmpty())
      f.iso = OrszagISODetekt(sor);
}

// Brings both ways of storing a party to one form. fajta is "K" for the issuer and "V" for the
// customer; cimSor matters just for the free-text block, where it is the index of the address
// line.
TFelAdatok felAdatok(const QString& fajta, const QString& memo, bool reszekben, const QStringList& reszek, int cimSor) {
  TFelAdatok f;
  // The list is read by fixed positions, so anything but exactly six parts falls back to the text
  // block.
  if (reszekben && reszek.size() == 6) {
    f.orszag = reszek.at(0);
    f.iso = OrszagISODetekt(f.orszag);
    f.irsz = reszek.at(1);
    f.varos = reszek.at(2);
    f.utca = reszek.at(3);
    f.adoszam = reszek.at(4);
    f.euAdoszam = reszek.at(5);
  } else {
    cimblokkBontas(memo, cimSor, f);
  }
  // Runs after both branches because it is handed the country and the numbers they found, and
  // before the dashes are removed below.
  AdoszamDetektFromBox(fajta, memo, f.orszag, reszekben, f.euAdoszam, f.adoszam);
  // The issuer's given number keeps its dashes there; its parts are digits.
  if (f.adoszam != QLatin1String("-"))
    f.adoszam.remove(QLatin1Char('-'));
  return f;
}

// The schema-type functions work on the plain text and XMLSzovegKodolas comes last. The other way
// round they would see "&amp;" instead of "&", and shortening the text could cut an entity in two.
// The indents are fixed, as both parties' address blocks stand at the same depth.
void cimElemek(TSzamlaAdatEpites& e, const QString& nev, const TFelAdatok& f) {
  e.nyito(8, nev);
  e.nyito(10, QStringLiteral("base:simpleAddress"));
  e.elem(12, QStringLiteral("base:countryCode"), CountryCodeType(f.orszag, f.iso));
  e.elem(12, QStringLiteral("base:postalCode"), XMLSzovegKodolas(PostalCodeType(f.irsz)));
  e.elem(12, QStringLiteral("base:city"), XMLSzovegKodolas(SimpleText255NotBlankType(CorrectVarosresz(f.varos))));
  e.elem(12, QStringLiteral("base:additionalAddressDetail"), XMLSzovegKodolas(SimpleText255NotBlankType(f.utca)));
  e.zaro(10, QStringLiteral("base:simpleAddress"));
  e.zaro(8, nev);
}

void kiallito(TSzamlaAdatEpites& e) {
  const TSzamlaAdatFej& sz = e.fej;
  // With a second name line in the issuer's data, the address starts one line lower.
  const int cimSor = sz.cegnevMasodikSor.isEmpty() ? 0 : 1;
  TFelAdatok f = felAdatok(QStringLiteral("K"), sz.kiallitoadatok, sz.kialladatok == QLatin1String("T"), sz.kiall, cimSor);
  // The issuer's postal code falls back to the setting "CEG_IRSZ"; the customer has no such
  // fallback.
  if (f.irsz.isEmpty())
    f.irsz = BeallitasOlvas(QStringLiteral("CEG_IRSZ"), QString()).trimmed();
  const TAdoszamReszek r = adoszamReszek(f.adoszam);
  e.nyito(6, QStringLiteral("supplierInfo"));
  e.nyito(8, QStringLiteral("supplierTaxNumber"));
  adoszamElemek(e, 10, r);
  e.zaro(8, QStringLiteral("supplierTaxNumber"));
  // VAT code 5 marks a VAT group's number, so the member's own number is looked up in the issuer's
  // text and added when it is complete.
  if (r.teljes && r.afaKod == QLatin1String("5")) {
    const TAdoszamReszek tag = adoszamReszek(CsopAdoszamDetektFromBox(sz.kiallitoadatok));
    if (tag.teljes)
      csoportTagElemek(e, 10, tag);
  }
  // An empty result means there is no usable EU number, and the element is left out instead of
  // being written empty.
  const QString eu = CommunityVatNumberType(f.euAdoszam);
  if (!eu.isEmpty())
    e.elem(8, QStringLiteral("communityVatNumber"), eu);
  e.elem(8, QStringLiteral("supplierName"), XMLSzovegKodolas(SortoresekSzokozre(sz.kiallitonev)));
  cimElemek(e, QStringLiteral("supplierAddress"), f);
  e.zaro(6, QStringLiteral("supplierInfo"));
}

// Writes one kind of number, chosen by the status: the split Hungarian number for DOMESTIC,
// otherwise the EU number, otherwise the raw number as a third-state id. A private person, or a
// customer with neither number, gets no customerVatData block.
void vevoAdoszamAdatok(TSzamlaAdatEpites& e, const QString& statusz, const TFelAdatok& f) {
  const QString eu = CommunityVatNumberType(f.euAdoszam);
  if (statusz == QLatin1String("PRIVATE_PERSON") || (f.adoszam.isEmpty() && eu.isEmpty()))
    return;
  e.nyito(8, QStringLiteral("customerVatData"));
  if (statusz == QLatin1String("DOMESTIC")) {
    const TAdoszamReszek r = adoszamReszek(f.adoszam);
    e.nyito(10, QStringLiteral("customerTaxNumber"));
    adoszamElemek(e, 12, r);
    if (r.afaKod == QLatin1String("5")) {
      const QString csoport = CsopAdoszamDetektFromBox(e.fej.ugyfeladatok);
      const TAdoszamReszek tag = adoszamReszek(csoport);
      // A member number starting with "177" is left out, as is an incomplete one.
      if (tag.teljes && !csoport.startsWith(QLatin1String("177")))
        csoportTagElemek(e, 12, tag);
    }
    e.zaro(10, QStringLiteral("customerTaxNumber"));
  } else if (!eu.isEmpty()) {
    e.elem(8, QStringLiteral("communityVatNumber"), eu);
  } else {
    // The tax number cannot be empty here: the return at the top has dealt with the case where
    // both numbers are missing, and the EU number was ruled out just above.
    e.elem(8, QStringLiteral("thirdStateTaxId"), XMLSzovegKodolas(f.adoszam));
  }
  e.zaro(8, QStringLiteral("customerVatData"));
}

void vevo(TSzamlaAdatEpites& e) {
  const TSzamlaAdatFej& sz = e.fej;
  TFelAdatok f = felAdatok(QStringLiteral("V"), sz.ugyfeladatok, sz.vevoadatok == QLatin1String("T"), sz.vevo, 0);
  // The street element is written whenever the address is, so a missing street gets the Hungarian
  // word for "unknown".
  if (f.utca.isEmpty())
    f.utca = QStringLiteral("Ismeretlen");
  // Kept for reszletek, which leaves out the block with the customer's data when this is "-".
  e.vevoAdoszam = f.adoszam;
  const QString statusz = GetCustomerVatStatus(f.adoszam, f.orszag, f.euAdoszam);
  e.nyito(6, QStringLiteral("customerInfo"));
  e.elem(8, QStringLiteral("customerVatStatus"), statusz);
  vevoAdoszamAdatok(e, statusz, f);
  // In reporting mode a private person's name and address stay out of the document; the
  // bookkeeping export includes them.
  if (e.konyveles || f.adoszam != QLatin1String("-")) {
    e.elem(8, QStringLiteral("customerName"), XMLSzovegKodolas(SortoresekSzokozre(sz.ugyfelnev)));
    cimElemek(e, QStringLiteral("customerAddress"), f);
  }
  e.zaro(6, QStringLiteral("customerInfo"));
}

// The first matching rule wins, so the order matters: "Készpénzátutalási megbízás" contains both
// UTALÁS and KÉSZPÉNZ and becomes TRANSFER. Names that match nothing, such as "Utánvét", become
// OTHER.
QString fizetesiMod(const QString& megnevezes) {
  const QString m = megnevezes.toUpper();
  if (m.contains(QStringLiteral("UTALÁS")))
    return QStringLiteral("TRANSFER");
  if (m.contains(QStringLiteral("KÉSZPÉNZ")))
    return QStringLiteral("CASH");
  if (m.contains(QStringLiteral("KÁRTYA")))
    return QStringLiteral("CARD");
  if (m.contains(QStringLiteral("UTALVÁNY")) || m.contains(QStringLiteral("VÁLTÓ")) || m.contains(QStringLiteral("VOUCHER")))
    return QStringLiteral("VOUCHER");
  return QStringLiteral("OTHER");
}

// Refines what fizetesiMod could only call OTHER: "Utánvét" gives CASHONDELIVERY. An empty result
// means that no extra block is written.
QString tovabbiFizetesiMod(const QString& megnevezes) {
  const QString m = megnevezes.toUpper();
  const std::pair<QStringList, const char*> szabalyok[] = {
      {{QStringLiteral("CSEKK"), QStringLiteral("CHECK")}, "CHECK"},
      {{QStringLiteral("INKASSZÓ"), QStringLiteral("ENCASHMENT")}, "ENCASHMENT"},
      {{QStringLiteral("KOMPENZ"), QStringLiteral("COMPENZATION")}, "COMPENZATION"},
      {{QStringLiteral("UTÁNVÉT")}, "CASHONDELIVERY"},
      {{QStringLiteral("CSOP.BESZ"), QStringLiteral("BESZEDÉS")}, "COLLECTION"},
  };
  for (const auto& [szavak, ertek] : szabalyok)
    for (const QString& szo : szavak)
      if (m.contains(szo))
        return QLatin1String(ertek);
  return QString();
}

QString adatSzoveg(const QString& szoveg) { return SimpleText512NotBlankType(szoveg); }

// Encodes the description but not the value: callers must pass ertek already encoded, since a raw
// "&" would make the document malformed. tovabbiSorAdat, its counterpart for lines, encodes the
// value itself.
void tovabbiAdat(TSzamlaAdatEpites& e, const QString& nev, const QString& leiras, const QString& ertek) {
  e.nyito(8, QStringLiteral("additionalInvoiceData"));
  e.elem(10, QStringLiteral("dataName"), nev);
  e.elem(10, QStringLiteral("dataDescription"), XMLSzovegKodolas(leiras));
  e.elem(10, QStringLiteral("dataValue"), ertek);
  e.zaro(8, QStringLiteral("additionalInvoiceData"));
}

// Just the texts are uppercased, so szo must be given in capitals or it can never match.
bool tartalmazza(const QStringList& szovegek, const QString& szo) {
  for (const QString& s : szovegek)
    if (s.toUpper().contains(szo))
      return true;
  return false;
}

// The bookkeeping export's own blocks, unknown to the interface's schema.
void konyvelesiAdatok(TSzamlaAdatEpites& e) {
  const TSzamlaAdatFej& sz = e.fej;
  const QString pdf = CashBookSzamlaPDFExport(sz.id, sz.tipusinfo, sz.eszamlafile);
  // Without a PDF the block is skipped and the rest of the export goes on.
  if (!pdf.isEmpty()) {
    e.nyito(8, u"additionalInvoiceData");
    e.elem(10, u"dataName", u"BASE64_PDF");
    e.elem(10, u"dataDescription", u"PDF");
    e.nyito(10, u"dataValue", pdf);
    e.zaro(10, u"dataValue");
    e.zaro(8, u"additionalInvoiceData");
  }
  const QString megjegyzes =
      SortoresekSzokozre(sz.felsoMegjegyzes) + QLatin1Char(' ') + SortoresekSzokozre(sz.alsoMegjegyzes);
  // The joining space is there even when both comments are empty, hence the trim before the test.
  if (!megjegyzes.trimmed().isEmpty())
    tovabbiAdat(e, QStringLiteral("INVOICE_COMMENT"), QStringLiteral("Invoice comment"), XMLSzovegKodolas(megjegyzes));
  const QString tovabbi = e.penzugyiMod == QLatin1String("OTHER") ? tovabbiFizetesiMod(sz.fizmodMegnevezes) : QString();
  if (!tovabbi.isEmpty())
    tovabbiAdat(e, QStringLiteral("ADDITIONAL_PAYMENT_METHOD"), QStringLiteral("Additional payment methods"), tovabbi);
}

void reszletek(TSzamlaAdatEpites& e) {
  const TSzamlaAdatFej& sz = e.fej;
  const QString deviza = e.devizaKod();
  // Must be set before konyvelesiAdatok runs, and SzamlaAdatFizetesek reads it later for the
  // payments.
  e.penzugyiMod = fizetesiMod(sz.fizmodMegnevezes);
  e.nyito(6, QStringLiteral("invoiceDetail"));
  e.elem(8, QStringLiteral("invoiceCategory"), sz.egyszerusitett() ? QStringLiteral("SIMPLIFIED") : QStringLiteral("NORMAL"));
  e.elem(8, QStringLiteral("invoiceDeliveryDate"), sz.teljesites.toString(QStringLiteral("yyyy-MM-dd")));
  e.elem(8, QStringLiteral("smallBusinessIndicator"),
         sz.kiallitonev.toUpper().contains(QStringLiteral(" (KISADÓZÓ)")) ? QStringLiteral("true") : QStringLiteral("false"));
  e.elem(8, QStringLiteral("currencyCode"), deviza);
  // The forint rate is the bare "1"; other currencies get four decimals, so 392.5 becomes
  // "392.5000".
  e.elem(8, QStringLiteral("exchangeRate"), deviza == QLatin1String("HUF") ? QStringLiteral("1") : NavSzam(sz.arfolyam, 4));
  // The self-billing statement is also looked for in the customer's data; the cash accounting
  // statement further down is not.
  if (tartalmazza({sz.kiallitoadatok, sz.ugyfeladatok, sz.felsoMegjegyzes, sz.alsoMegjegyzes}, QStringLiteral("ÖNSZÁMLÁZÁS")))
    e.elem(8, QStringLiteral("selfBillingIndicator"), QStringLiteral("true"));
  e.elem(8, QStringLiteral("paymentMethod"), e.penzugyiMod);
  e.elem(8, QStringLiteral("paymentDate"), sz.esedekesseg.toString(QStringLiteral("yyyy-MM-dd")));
  if (tartalmazza({sz.kiallitoadatok, sz.felsoMegjegyzes, sz.alsoMegjegyzes}, QStringLiteral("PÉNZFORGALMI ELSZÁMOLÁS")))
    e.elem(8, QStringLiteral("cashAccountingIndicator"), QStringLiteral("true"));
  // "P" is paper; the other letters, "E" and "D", both count as electronic.
  e.elem(8, QStringLiteral("invoiceAppearance"),
         e.szamlaFajta == QLatin1String("P") ? QStringLiteral("PAPER") : QStringLiteral("ELECTRONIC"));
  tovabbiAdat(e, QStringLiteral("X00001_KIALLITOADATOK"), QStringLiteral("Számla kiállító adatai"),
              XMLSzovegKodolas(adatSzoveg(sz.kiallitoadatok)));
  if (e.vevoAdoszam != QLatin1String("-"))
    tovabbiAdat(e, QStringLiteral("X00002_VEVOADATOK"), QStringLiteral("Vevő adatai"), XMLSzovegKodolas(adatSzoveg(sz.ugyfeladatok)));
  // A comment that is empty after the schema-type function gets no block, while the issuer's data
  // block above is written in any case.
  for (const auto& [nev, leiras, szoveg] :
       {std::tuple{"X00003_FELSOMEGJEGYZES", "Számla megjegyzés fent", sz.felsoMegjegyzes},
        std::tuple{"X00004_ALSOMEGJEGYZES", "Számla megjegyzés lent", sz.alsoMegjegyzes}}) {
    const QString s = adatSzoveg(szoveg);
    if (!s.isEmpty())
      tovabbiAdat(e, QLatin1String(nev), QString::fromUtf8(leiras), XMLSzovegKodolas(s));
  }
  // These blocks use the same additionalInvoiceData element, so they must come before
  // invoiceDetail is closed.
  if (e.konyveles)
    konyvelesiAdatok(e);
  e.zaro(6, QStringLiteral("invoiceDetail"));
}

// One invoice in the chain that modositasIndex walks; jelzo is uppercased on loading and
// sorokSzama counts the invoice's item rows.
struct THivatkozasSor {
  int id;
  QDateTime kelt;
  QString szamlaszam;
  QString jelzo;
  int sorokSzama;
};

// Loads this invoice, the base, and the modifications and stornos that refer to the base and are
// not issued later than this one. It needs hivatkozottSzam to be final. The order by time, then
// id, lets the walk stop at this invoice.
std::vector<THivatkozasSor> hivatkozasSorok(const TSzamlaAdatEpites& e) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral(
             "select sz.id, sz.kelt, sz.szamlaszam, sz.hivatkozasjelzo, (select count(*) from biztetel t where "
             "t.fejtipus='S' and t.fejid=sz.id) as szamlasorokszama from szamla sz where sz.id=? or sz.szamlaszam=? "
             "or (sz.hivatkozasjelzo in ('H','S') and sz.hivatkozasiszam=? and sz.kelt<=(select kelt from szamla "
             "where id=?)) order by sz.kelt, sz.id"),
         {e.fej.id, e.hivatkozottSzam, e.hivatkozottSzam, e.fej.id});
  std::vector<THivatkozasSor> sorok;
  for (; !q.Eof(); q.Next())
    sorok.push_back({q.AsInteger(QStringLiteral("id")), q.AsDateTime(QStringLiteral("kelt")),
                     q.AsString(QStringLiteral("szamlaszam")), q.AsString(QStringLiteral("hivatkozasjelzo")).toUpper(),
                     q.AsInteger(QStringLiteral("szamlasorokszama"))});
  return sorok;
}

// The first storno of a modifying invoice other than this one; an invalid
// time when there is none.
QDateTime modositasSztornoja(const QString& szamlaszam, int sajatId) {
  // This invoice is excluded by id, so a storno of a modification does not find itself and get
  // counted twice.
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select kelt from szamla where hivatkozasjelzo='S' and hivatkozasiszam=? and id<>? "
                        "order by kelt, id limit 1"),
         {szamlaszam, sajatId});
  return q.Eof() ? QDateTime() : q.AsDateTime(QStringLiteral("kelt"));
}

// Walks this invoice's base and the modifications and stornos of it up to
// this one: the modification index and the number of lines before it.
int modositasIndex(TSzamlaAdatEpites& e) {
  // Example: a base with 3 lines, a modification with 2, then this invoice. The base adds 3 to the
  // offset, the modification counts 1 and adds 2, and this invoice counts as 2. The index is 2,
  // the offset 5, and its first line gets reference 6.
  const std::vector<THivatkozasSor> sorok = hivatkozasSorok(e);
  QDateTime sajatKelt;
  // This invoice's time is needed from the first comparison on, but its row comes late in the
  // list, so it is searched for beforehand.
  for (const THivatkozasSor& s : sorok)
    if (s.id == e.fej.id)
      sajatKelt = s.kelt;
  int szamlalo = 0;
  e.sorEltolas = 0;
  for (const THivatkozasSor& s : sorok) {
    if ((s.jelzo == QLatin1String("S") || s.jelzo == QLatin1String("H")) && sajatKelt >= s.kelt)
      ++szamlalo;
    // Stops after counting this invoice but before adding its lines, so the offset covers earlier
    // lines alone.
    if (s.id == e.fej.id)
      break;
    e.sorEltolas += s.sorokSzama;
    if (s.jelzo != QLatin1String("H"))
      continue;
    // A storno of a modification refers to the modification's number, not the base's, so the main
    // query does not return it and it is looked up here. It is taken to have as many lines as the
    // modification it cancels.
    const QDateTime sztorno = modositasSztornoja(s.szamlaszam, e.fej.id);
    if (!sztorno.isValid())
      continue;
    e.sorEltolas += s.sorokSzama;
    if (sajatKelt >= sztorno)
      ++szamlalo;
  }
  // The index starts at 1, even if no row was counted.
  return std::max(szamlalo, 1);
}

// A missing status counts as not submitted, and so does a number with no invoice in the table.
bool alapBekuldve(const QString& szam) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select 1 from szamla where szamlaszam=? and navstatus is not null and navstatus>=1 limit 1"), {szam});
  return !q.Eof();
}

}  // namespace

// Must run before the lines are written, because sor adds the sorEltolas worked out here to its
// line references.
void SzamlaAdatHivatkozas(TSzamlaAdatEpites& e) {
  e.hivatkozottSzam = e.fej.hivatkozasiSzam;
  if (e.fej.hivatkozasJelzo == QLatin1String("S")) {
    const QString alap = GetOrigBizonylatHivszam(e.fej.hivatkozasiSzam, QStringLiteral("S"));
    // The comparison ignores case, so a different spelling of the same number is not taken for a
    // re-pointed reference.
    if (alap.toUpper() != e.fej.hivatkozasiSzam.toUpper()) {
      e.hivatkozottSzam = alap;
      e.atiranyitott = true;
    }
  }
  // Tells the interface that the base invoice was not reported to it, judged by the base's stored
  // status.
  const bool mesterNelkul = !alapBekuldve(e.hivatkozottSzam);
  // Comes after the re-pointing above, as the chain is searched by the final base number.
  const int index = modositasIndex(e);
  e.nyito(4, QStringLiteral("invoiceReference"));
  e.elem(6, QStringLiteral("originalInvoiceNumber"), XMLSzovegKodolas(e.hivatkozottSzam));
  e.elem(6, QStringLiteral("modifyWithoutMaster"), mesterNelkul ? QStringLiteral("true") : QStringLiteral("false"));
  e.elem(6, QStringLiteral("modificationIndex"), QString::number(index));
  e.zaro(4, QStringLiteral("invoiceReference"));
}

// The order is fixed by more than the schema: vevo stores the customer's tax number that reszletek
// reads.
void SzamlaAdatFejresz(TSzamlaAdatEpites& e) {
  e.nyito(4, QStringLiteral("invoiceHead"));
  kiallito(e);
  vevo(e);
  reszletek(e);
  e.zaro(4, QStringLiteral("invoiceHead"));
}
