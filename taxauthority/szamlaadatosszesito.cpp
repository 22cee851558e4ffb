// The invoice data's summary, the bookkeeping export's payments and the
// annulment document.
#include "common/beallitasok.h"
#include "common/datumido.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "taxauthority/navsemaertek.h"
#include "taxauthority/szamlaadat.h"
#include "taxauthority/szamlaadat_p.h"

namespace {

// A simplified invoice shows the VAT as a share of the gross amount: at 27 %, 27 / 127 * 100
// rounds to 21.26, which AfaMertekElem writes as 0.2126. A rate of 0 gives 0 and leads to the case
// element, unless the case is 19.
void egyszerusitettOsszesites(TSzamlaAdatEpites& e) {
  for (const TAfaCsoport& cs : e.csoportok) {
    const double r = KerekitesTizedesre(cs.kulcsErtek, 2);
    const double c = KerekitesTizedesre(r / (r + 100) * 100, 2);
    e.nyito(6, QStringLiteral("summarySimplified"));
    e.nyito(8, QStringLiteral("vatRate"));
    AfaMertekElem(e, 10, QStringLiteral("vatContent"), c, cs.esetId);
    e.zaro(8, QStringLiteral("vatRate"));
    OsszegParHUF(e, 6, QStringLiteral("vatContentGrossAmount"), cs.netto + cs.afa);
    e.zaro(6, QStringLiteral("summarySimplified"));
  }
}

// The net, VAT and gross figures of a group each need a wrapper element of their own around the
// currency and HUF pair.
void osszegBlokk(TSzamlaAdatEpites& e, const QString& blokk, const QString& nev, double osszeg) {
  e.nyito(10, blokk);
  OsszegParHUF(e, 12, nev, osszeg);
  e.zaro(10, blokk);
}

// Relies on the groups that SzamlaAdatTetelek collected; if it has not run, there are no
// summaryByVatRate blocks.
void normalOsszesites(TSzamlaAdatEpites& e) {
  e.nyito(6, QStringLiteral("summaryNormal"));
  for (const TAfaCsoport& cs : e.csoportok) {
    const double r = KerekitesTizedesre(cs.kulcsErtek, 2);
    // The sums are rounded here, once per group, and the gross is built from the rounded parts, so
    // the three figures written add up to the cent.
    const double netto = KerekitesTizedesre(cs.netto, 2);
    const double afa = KerekitesTizedesre(cs.afa, 2);
    e.nyito(8, QStringLiteral("summaryByVatRate"));
    e.nyito(10, QStringLiteral("vatRate"));
    AfaMertekElem(e, 12, QStringLiteral("vatPercentage"), r, cs.esetId);
    e.zaro(10, QStringLiteral("vatRate"));
    osszegBlokk(e, QStringLiteral("vatRateNetData"), QStringLiteral("vatRateNetAmount"), netto);
    osszegBlokk(e, QStringLiteral("vatRateVatData"), QStringLiteral("vatRateVatAmount"), afa);
    osszegBlokk(e, QStringLiteral("vatRateGrossData"), QStringLiteral("vatRateGrossAmount"),
                KerekitesTizedesre(netto + afa, 2));
    e.zaro(8, QStringLiteral("summaryByVatRate"));
  }
  // The invoice totals come from the invoice row, not from adding up the groups.
  OsszegParHUF(e, 8, QStringLiteral("invoiceNetAmount"), e.fej.netto);
  OsszegParHUF(e, 8, QStringLiteral("invoiceVatAmount"), e.fej.afa);
  e.zaro(6, QStringLiteral("summaryNormal"));
}

// Puts the year straight after the prefix and pads the serial number to six digits: prefix "HP",
// 2024 and 37 give "HP2024-000037". Longer numbers are kept whole.
QString bizonylatszam(const QString& elotag, const QDate& datum, int sorszam) {
  const QString szam = QString::number(sorszam);
  return elotag + QString::number(datum.year()) + QLatin1Char('-') + (szam.size() < 6 ? szam.rightJustified(6, QLatin1Char('0')) : szam);
}

}  // namespace

// Must follow SzamlaAdatTetelek, which fills the VAT groups. The gross total closes both forms of
// the summary.
void SzamlaAdatOsszesites(TSzamlaAdatEpites& e) {
  e.nyito(4, QStringLiteral("invoiceSummary"));
  if (e.fej.egyszerusitett())
    egyszerusitettOsszesites(e);
  else
    normalOsszesites(e);
  e.nyito(6, QStringLiteral("summaryGrossData"));
  OsszegParHUF(e, 8, QStringLiteral("invoiceGrossAmount"), e.fej.brutto);
  e.zaro(6, QStringLiteral("summaryGrossData"));
  e.zaro(4, QStringLiteral("invoiceSummary"));
}

// Runs after SzamlaAdatFejresz, which sets penzugyiMod.
void SzamlaAdatFizetesek(TSzamlaAdatEpites& e) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from penzmozgasok where szamlatipus='K' and szamlaid=? order by datum, id"), {e.fej.id});
  // An invoice without payments gets no invoicePayments element at all.
  if (q.Eof())
    return;
  const QString elotag = BeallitasOlvas(QStringLiteral("Házipénztár elotag"), QString());
  const QString deviza = e.devizaKod();
  // All payments carry the invoice's own rate, not a rate of the payment's day.
  const QString arfolyam = deviza == QLatin1String("HUF") ? QStringLiteral("1") : NavSzam(e.fej.arfolyam, 4);
  e.nyito(4, QStringLiteral("invoicePayments"));
  for (; !q.Eof(); q.Next()) {
    const QString hely = q.AsString(QStringLiteral("pvagyb"));
    const bool penztar = hely == QLatin1String("P");
    const QDate datum = q.AsDateTime(QStringLiteral("datum")).date();
    const double osszeg = q.AsFloat(QStringLiteral("osszeg1"));
    e.nyito(6, QStringLiteral("payment"));
    e.elem(8, QStringLiteral("locationCode"), XMLSzovegKodolas(hely));
    // A row whose place is not "P" cannot be cash, so an invoice marked CASH shows TRANSFER there;
    // rows with "P" are CASH whatever the invoice says.
    const QString mod = e.penzugyiMod == QLatin1String("CASH") ? QStringLiteral("TRANSFER") : e.penzugyiMod;
    e.elem(8, QStringLiteral("paymentMethod"), penztar ? QStringLiteral("CASH") : mod);
    e.elem(8, QStringLiteral("paymentDate"), XMLDatumSzoveg(datum));
    // The sign comes from bevetel: a row with bevetel above 0 keeps osszeg1 as it is, any other is
    // negated, so an osszeg1 of 2000 is written as -2000.00.
    e.szam(8, QStringLiteral("amount"), q.AsFloat(QStringLiteral("bevetel")) > 0 ? osszeg : -osszeg, 2);
    e.elem(8, QStringLiteral("currencyCode"), deviza);
    e.elem(8, QStringLiteral("exchangeRate"), arfolyam);
    // Just the "P" rows have a voucher number; the others get "-" so that the element is not
    // empty.
    e.elem(8, QStringLiteral("warrantNumber"),
           penztar ? XMLSzovegKodolas(bizonylatszam(elotag, datum, q.AsInteger(QStringLiteral("sorszam")))) : QStringLiteral("-"));
    e.elem(8, QStringLiteral("paymentComment"), XMLSzovegKodolas(SimpleText255NotBlankType(q.AsString(QStringLiteral("szoveg")))));
    e.zaro(6, QStringLiteral("payment"));
  }
  e.zaro(4, QStringLiteral("invoicePayments"));
}

// Builds the whole document from its root, so none of the invoice parts are needed. kod comes
// without its prefix: "ERRATIC_" is put before it here.
void SzamlaAdatErvenytelenites(TSzamlaAdatEpites& e, const QString& kod, const QString& ok, const QDateTime& utcIdo) {
  e.sor(QStringLiteral("<InvoiceAnnulment xmlns=\"%1\">").arg(QLatin1String(kNavErvenytelenitesNevter)));
  e.elem(2, QStringLiteral("annulmentReference"), XMLSzovegKodolas(e.fej.szamlaszam));
  // The "Z" states UTC, so the caller must pass a time already converted; a local time would be
  // off by the zone's difference.
  e.elem(2, QStringLiteral("annulmentTimestamp"), XMLIdopontSzoveg(utcIdo) + QLatin1Char('Z'));
  e.elem(2, QStringLiteral("annulmentCode"), QStringLiteral("ERRATIC_") + XMLSzovegKodolas(kod));
  e.elem(2, QStringLiteral("annulmentReason"), XMLSzovegKodolas(ok));
  e.sor(u"</InvoiceAnnulment>");
}
