/*
 * Turns the loaded data of one invoice into a printable report: page header, item rows, a summary
 * of sub-reports and a page footer. The constructor derives first what the whole layout depends
 * on: languages, decimals, currency label, reverse charge, product fee rows and whether weight,
 * volume or a quantity total print. Felepites then fills the bands from those members. Headings,
 * item rows and VAT breakdown take their positions from the same constants and from oszlopok(), so
 * that their columns line up. Texts that vary by row are lambdas which run when the report is laid
 * out, and some of them call back into the TSzamlaRiport object.
 */
#include "invoices/szamlariport.h"

#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/forditas.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szamszoveg.h"
#include "common/szovegek.h"
#include "documents/qvik.h"

namespace {

// The layout constants below are millimetres. The amount columns fill the body up to its right
// edge: 174 + 22 = 196.
constexpr double kSzel = 196;     // page body width (A4, 7 mm side margins)
constexpr double kRes = 0.264;    // the gap between columns
constexpr double kSor = 3.6;      // one 8 pt line

// The amount columns, shared by headings, item rows and the VAT breakdown.
constexpr double kBruttoX = 174, kBruttoW = 22;
// Each column ends 0.5 mm before the next one to its right, as 152.5 + 21 = 173.5 against 174.
// Widening one means moving all those left of it.
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kKedvX = 88, kKedvW = 10.5;
constexpr double kMeeW = 9, kMennyW = 16;
constexpr double kMeeBeljebb = 0.8;  // the left-aligned unit clears the quantity
constexpr double kSorszamW = 7;

// Adds the colon to a translated label only when it has none, so a translation may be stored
// either way.
QString ketPont(const QString& s) { return s.endsWith(QLatin1Char(':')) ? s : s + QLatin1Char(':'); }

// Only the exact text "1" switches a setting on; anything else stored counts as off.
bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

// An empty or invalid date gives an empty text, so a missing date leaves its place blank.
QString datum(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd.")); }

// A text of the item's significant decimals, at most the given ones.
QString jelentosTizedesekkel(double ertek, int maximum) {
  return SzamFormazas(ertek, static_cast<quint8>(TizedesjegyekSzama(static_cast<quint8>(maximum), ertek)));
}

}  // namespace

// Reads the print settings into one struct, so the layout code tests plain members. The keys are
// the stored names of the settings: changing a letter or an accent in one makes its lookup miss
// the stored value.
TSzamlaNyomtBeallitasok SzamlaNyomtBeallitasokOlvasasa() {
  TSzamlaNyomtBeallitasok b;
  b.FejlecMindenOldalon = beallitasIgaz(QStringLiteral("Fejléc minden oldalon"), QStringLiteral("0"));
  b.TetelnevVastag = beallitasIgaz(QStringLiteral("Tételnév vastag kiemelés"), QStringLiteral("1"));
  b.MegjegyzesDolt = beallitasIgaz(QStringLiteral("Tétel megjegyzés italic"), QStringLiteral("1"));
  b.Racsozas = beallitasIgaz(QStringLiteral("Bizonylat rácsozás"), QStringLiteral("1"));
  b.Keret = EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")));
  // Kept as text because it has three outcomes. "1" has no discount column and tells the discount
  // in a second price row, "2" has the column and prints net and gross unit price in two rows,
  // anything else has the column and one net price.
  b.EgysegarMod = BeallitasOlvas(QStringLiteral("Számlán eredeti egységár feltüntetése"), QStringLiteral("1"));
  // Also text: "1" adds the payable total in forints to the VAT line, "Árfolyam csak ÁFA-son"
  // drops that line when the VAT is zero, and other values print the VAT alone. See
  // afaTartalomSor.
  b.DevizasForintban = BeallitasOlvas(QStringLiteral("Devizás számlán végösszeg forintban is"), QStringLiteral("0"));
  // A user name of blanks counts as none. It suppresses the forint VAT line and, through it, the
  // exchange rate line.
  b.NincsNavFelhasznalo = BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty();
  b.SorSzamozas = beallitasIgaz(QStringLiteral("Bizonylat sorok sorszamozasa"), QStringLiteral("1"));
  b.Termekkod = beallitasIgaz(QStringLiteral("Termékkód nyomtatása a számlán"), QStringLiteral("0"));
  b.Cikkszam = beallitasIgaz(QStringLiteral("Cikkszám nyomtatása a számlán"), QStringLiteral("0"));
  b.Vtsz = beallitasIgaz(QStringLiteral("VTSZ nyomtatása a számlán"), QStringLiteral("0"));
  b.Gyariszam = beallitasIgaz(QStringLiteral("Gyári szám nyomtatása a számlán"), QStringLiteral("0"));
  b.Lot = beallitasIgaz(QStringLiteral("LOT nyomtatása a számlán"), QStringLiteral("0"));
  b.Szavatossag = beallitasIgaz(QStringLiteral("Szavatosság nyomtatása a számlán"), QStringLiteral("0"));
  const QString sulyKezeles = BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
  // Weight is allowed in any mode but the switched-off one, volume only in the mode that names
  // both. Each still needs its own print switch, so volume can print without weight. The mode was
  // upper-cased above, so the texts compared here must stay in capitals.
  b.Suly = sulyKezeles != QStringLiteral("KIKAPCSOLVA") &&
           beallitasIgaz(QStringLiteral("Súly nyomtatása a számlán"), QStringLiteral("0"));
  b.Terfogat = sulyKezeles == QStringLiteral("SÚLY ÉS TÉRFOGAT") &&
               beallitasIgaz(QStringLiteral("Térfogat nyomtatása a számlán"), QStringLiteral("0"));
  b.SulyTizedes = EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Súly tizedes"), QStringLiteral("4")));
  b.Keszito = beallitasIgaz(QStringLiteral("Keszito nyomtatása a bizonylaton"), QStringLiteral("0"));
  b.FizetvePecsetSzin = WinSzin(EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Fizetve pecsét color"), QStringLiteral("32768"))));
  b.FejlecSzin = WinSzin(EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Bizonylat nyomtatás brush"), QStringLiteral("16309203"))));
  b.JogszabalyLablec = beallitasIgaz(QStringLiteral("Számla footer jogszabály megjelenítése"), QStringLiteral("1"));
  b.Alairas1 = BeallitasOlvas(QStringLiteral("Számla aláírás1"), QString());
  b.Alairas2 = BeallitasOlvas(QStringLiteral("Számla aláírás2"), QString());
  b.MennyisegOsszegzes = beallitasIgaz(QStringLiteral("Mennyisegek osszegzese"), QStringLiteral("0"));
  return b;
}

// Takes over the data and settings and derives the members used by the layout. The item table and
// the VAT breakdown must be set, since they are read without a test; the two product fee tables
// may be null.
TSzamlaRiport::TSzamlaRiport(TSzamlaNyomtAdatok adatok, TSzamlaNyomtBeallitasok beallitasok)
    : m_adatok(std::move(adatok)), m_b(std::move(beallitasok)), m_all(std::make_shared<TBizonylatRiportAllapot>()) {
  // A missing language field reads as 0. Equal numbers mean a single-language invoice, and
  // everything printed twice hangs on m_ketNyelv.
  m_elso = fej("NYELVELSO").toInt();
  m_masod = fej("NYELVMASOD").toInt();
  m_ketNyelv = m_elso != m_masod;
  // A non-blank file name makes it an e-invoice, which changes the title and leaves out the
  // signatures.
  m_eszamla = !fejSzoveg("ESZAMLAFILE").trimmed().isEmpty();
  // No head row gives a blank report.
  if (!m_adatok.fej.isEmpty())
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
  // The label to print, not the code to calculate with: a forint invoice shows hufFelirat here,
  // and decimals are chosen from DEVIZANEM itself.
  m_deviza = DevizanemForint(fejSzoveg("DEVIZANEM")) ? m_adatok.hufFelirat : fejSzoveg("DEVIZANEM");
  // One reverse charge row is enough to mark the whole invoice. It is known either by the short
  // name FAD or by a NAV case whose reason text contains FAD, so rows with and without a case
  // number are both found.
  const RiportAdatok& afa = *m_adatok.afabont;
  for (int i = 0; i < afa.SorSzam(); ++i)
    m_forditott = m_forditott || afa.Ertek(i, QStringLiteral("ROVIDNEV")).toString() == QLatin1String("FAD") ||
                  GetAfaCaseReason(afa.Ertek(i, QStringLiteral("NAVCASEID")).toInt(), false, true, false).contains(QLatin1String("FAD"));
  // Collects the fee rows by the ID of the item they belong to, in table order, so that
  // tetelSzoveg can look up an item's fees without searching the table for each row.
  if (m_adatok.termekdijak)
    for (int i = 0; i < m_adatok.termekdijak->SorSzam(); ++i)
      m_dijSorok[m_adatok.termekdijak->Ertek(i, QStringLiteral("TETELSORID")).toInt()] << i;
  if (m_adatok.termekdijBont)
    for (int i = 0; i < m_adatok.termekdijBont->SorSzam(); ++i)
      m_epr = m_epr || m_adatok.termekdijBont->Ertek(i, QStringLiteral("MEGNEVEZES")).toString().toUpper().contains(QStringLiteral("EPR DÍJ"));
  // Weight and volume print only when some row has them.
  const RiportAdatok& t = *m_adatok.tetelek;
  // egyMee starts true and one row whose unit differs from the first row's clears it for good.
  bool vanSuly = false, vanTerfogat = false, egyMee = true;
  for (int i = 0; i < t.SorSzam(); ++i) {
    vanSuly = vanSuly || t.Ertek(i, QStringLiteral("SULY")).toDouble() > 0;
    vanTerfogat = vanTerfogat || t.Ertek(i, QStringLiteral("TERFOGAT")).toDouble() > 0;
    // Summed over all rows even if their units differ; m_vanMennyisegOsszeg decides whether the
    // sum may be shown.
    m_mennyisegOsszeg += t.Ertek(i, QStringLiteral("MENNYISEG")).toDouble();
    egyMee = egyMee && t.Ertek(i, QStringLiteral("MEE")).toString().compare(t.Ertek(0, QStringLiteral("MEE")).toString(), Qt::CaseInsensitive) == 0;
  }
  // Narrows the settings to this invoice's data. From here on m_b.Suly and m_b.Terfogat mean that
  // printing is switched on and some row has a value, and later code relies on that.
  m_b.Suly = m_b.Suly && vanSuly;
  m_b.Terfogat = m_b.Terfogat && vanTerfogat;
  // A quantity total makes sense only for two or more rows in one unit. Rows of 3 db and 5 DB give
  // 8 db, as case is ignored and the first row's spelling is printed; 3 db and 2 kg give no total.
  m_vanMennyisegOsszeg = m_b.MennyisegOsszegzes && t.SorSzam() > 1 && egyMee;
  m_mennyisegMee = t.SorSzam() > 0 ? t.Ertek(0, QStringLiteral("MEE")).toString() : QString();
}

// Reads a head field by its upper-case name. A missing one comes back as an invalid QVariant,
// which the callers see as 0 or as empty text.
QVariant TSzamlaRiport::fej(const char* mezo) const { return m_adatok.fej.value(QString::fromLatin1(mezo)); }

// Gives the text of a tag. With a column name, the language number is read from that head field
// and one language is returned; with none, the first language is followed by " / " and the second
// when the invoice has two.
QString TSzamlaRiport::GetSpecForditas(int tag, const QString& oszlop) const {
  if (!oszlop.isEmpty())
    return nyelvi(tag, m_adatok.fej.value(oszlop.toUpper()).toInt());
  QString szoveg = nyelvi(tag, m_elso);
  if (m_ketNyelv)
    szoveg += QStringLiteral(" / ") + nyelvi(tag, m_masod);
  return szoveg;
}

// A sample is named without an invoice number; a real one reads like "Számla (number) - customer".
QString TSzamlaRiport::DokumentumNev() const {
  const QString ugyfel = fejSzoveg("UGYFELNEV").trimmed();
  if (m_adatok.minta)
    return QStringLiteral("Minta - ") + ugyfel;
  return QStringLiteral("Számla (") + fejSzoveg("SZAMLASZAM") + QStringLiteral(") - ") + ugyfel;
}

// A suffix that depends on the font and the output device, appended to right-aligned summary
// texts. The methods that can suppress their line return empty before appending it, so that the
// line still counts as empty and is hidden.
QString TSzamlaRiport::pad() const {
  return BetuvagasKorrekcio(BeallitasOlvas(QStringLiteral("Bizonylat font name"), QStringLiteral("Trebuchet MS")), m_adatok.eszkoz);
}

// Builds a new report on each call. Item and VAT lambdas capture this, so the TSzamlaRiport must
// outlive the report; TSzamlaNyomtForm declares m_szamla before m_report, which destroys the
// report first.
std::unique_ptr<Riport> TSzamlaRiport::Felepites() {
  auto r = std::make_unique<Riport>();
  r->DokumentumNev = DokumentumNev();
  r->Adatok = m_adatok.tetelek;
  // Attaches the state shared with the column heading and the item line, which receive the same
  // m_all further down.
  BizonylatRiportAllapot(*r, m_all);
  fejlecSav(*r);
  reszletSav(*r);
  osszesitoSav(*r);
  lablecSav(*r);
  return r;
}

// ---------------------------------------------------------------- header

void TSzamlaRiport::fejlecSav(Riport& r) {
  RiportSav& fejlec = r.OldalFejlec;
  cimRegio(fejlec);
  partnerRegio(fejlec);
  datumRegio(fejlec);
  BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
  oszlopFejRegio(fejlec);
}

void TSzamlaRiport::cimRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(14);
  BizonylatLogo(s, m_adatok.logo, {50, 23});
  // H marks a modifying and S a cancelling invoice. Trimming and upper-casing make " s" count as
  // S. Either one gets a subtitle above the title and the number of the invoice it refers to.
  const QString jelzo = fejSzoveg("HIVATKOZASJELZO").trimmed().toUpper();
  const bool modosito = jelzo == QLatin1String("H"), stornozo = jelzo == QLatin1String("S");
  if (modosito || stornozo) {
    s.Szoveg({50, 0, kSzel - 100, 4}, cim(modosito ? 25 : 26)).Nev(QStringLiteral("ppBizonylatAlCim")).Meret(9).Felkover().Kozepre();
    s.Szoveg({kSzel - 75, 13, 75, 4}, cim(modosito ? 29 : 30) + QStringLiteral(": ") + fejSzoveg("HIVATKOZASISZAM"))
        .Nev(QStringLiteral("ppHivatkozas"))
        .Meret(8)
        .Jobbra();
    // The reference line ends at 13 + 4 = 17 mm, below the region's initial 14. Taking the maximum
    // keeps a greater height that may have been set already.
    s.magassag = std::max(s.magassag, 18.0);
  }
  // Title: sample, paper invoice, or e-invoice in one or two lines.
  QString cim1, cim2;
  if (m_adatok.minta)
    cim1 = cim(36);
  else if (!m_eszamla)
    cim1 = cim(24);
  else if (!m_ketNyelv)
    cim1 = cim(70);
  else {
    // Two titles joined by a slash would not suit the large type, so a two-language e-invoice gets
    // one line for each language.
    cim1 = nyelvi(70, m_elso);
    cim2 = nyelvi(70, m_masod);
  }
  // Starting at 50 with a width of 96 puts the middle at 98, half of the 196 mm body, so the title
  // stays centred on the page.
  s.Szoveg({50, 4, kSzel - 100, 8}, cim1).Nev(QStringLiteral("ppBizonylatCim")).Meret(16).Felkover().Kozepre();
  if (!cim2.isEmpty()) {
    s.Szoveg({50, 11.5, kSzel - 100, 6}, cim2).Nev(QStringLiteral("ppBizonylatCim2")).Meret(14).Felkover().Kozepre();
    s.magassag = std::max(s.magassag, 18.0);
  }
  // A sample shows neither the number nor its label.
  if (!m_adatok.minta) {
    s.Szoveg({kSzel - 60, 0, 60, 4.5}, ketPont(cim(1))).Nev(QStringLiteral("ppSzamlaszamFelirat")).Meret(9).Jobbra();
    s.Szoveg({kSzel - 60, 4.5, 60, 6}, fejSzoveg("SZAMLASZAM")).Nev(QStringLiteral("ppSzamlaszam")).Meret(12).Felkover().Jobbra();
  }
}

// Prints the issuer and the customer side by side with the payment QR code. When no code could be
// drawn, a null image is passed in its place.
void TSzamlaRiport::partnerRegio(RiportSav& fejlec) {
  RiportElem qrElem;
  m_qrLathato = QvikQRKodRajzolas(m_adatok.qrUrl, qrElem);
  // Copied into the lambda by value, so this page condition doesn't depend on the object. Without
  // the setting the region appears on page 1 only.
  const bool mindenOldalon = m_b.FejlecMindenOldalon;
  BizonylatFelekRegio(fejlec,
                      {ketPont(cim(2)), ketPont(cim(3)), fejSzoveg("KIALLITONEV"), fejSzoveg("KIALLITOADATOK"),
                       fejSzoveg("UGYFELNEV"), fejSzoveg("UGYFELADATOK"), m_qrLathato ? qrElem.kep : QImage()},
                      m_b.FejlecSzin, [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; });
}

void TSzamlaRiport::datumRegio(RiportSav& fejlec) {
  const double feliratSorok = m_ketNyelv ? 2 : 1;
  // The height follows the number of label lines: 3.6 + 6.5 = 10.1 mm in one language, 13.7 in
  // two. The coloured strip below grows by the same 3.6 and the values move down with it.
  RiportSav& s = fejlec.Regio(feliratSorok * kSor + 6.5);
  const bool mindenOldalon = m_b.FejlecMindenOldalon;
  s.feltetel = [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; };
  const double csik = feliratSorok * kSor + 0.8;
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  // The order must match the labels, which are tags 4 to 7 taken by the same index in the loop:
  // payment method, issue date, fulfilment date and due date.
  const QString ertekek[] = {fejSzoveg("FIZMODNYOMT"), datum(fej("KELT")), datum(fej("TELJESITES")), datum(fej("ESEDEKESSEG"))};
  const double w = kSzel / 4;
  for (int i = 0; i < 4; ++i) {
    const double x = i * w;
    s.Szoveg({x, 1.2, w, kSor}, nyelvi(4 + i, m_elso)).Meret(8).Kozepre();
    if (m_ketNyelv)
      s.Szoveg({x, 1.2 + kSor, w, kSor}, nyelvi(4 + i, m_masod)).Meret(8).Kozepre();
    s.Szoveg({x, 1 + csik + kRes, w, 4.2}, ertekek[i]).Nev(QStringLiteral("ppDatum%1").arg(i + 1)).Meret(9).Felkover().Kozepre();
    if (i > 0)
      s.Vonal({x, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  }
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

// The right-hand columns of the page, the quantity and unit left of them.
struct TSzamlaRiport::Oszlopok {
  // Whether each optional column prints. The positions below are filled in either way, so these
  // flags must be tested before a position is used.
  bool kedvezmeny, sorszam, kod, cikk, vtsz;
  double meeX, mennyX, nevX, kodX, cikkX, vtszX, kodW;
  // Any of the three code columns changes the row layout: the name takes a line of its own, and
  // the codes share the next one with quantity and amounts.
  bool VanKod() const { return kod || cikk || vtsz; }
};

namespace {

// Product code, article number and VTSZ share the width up to the quantity.
void kodOszlopok(double nevX, double mennyX, bool kod, bool cikk, bool vtsz, double& kodX, double& cikkX, double& vtszX,
                 double& kodW) {
  // The usable width, less the gap before the quantity.
  const double hely = mennyX - kRes - nevX;
  // Each code has a fixed slot: product code first, article number second, VTSZ third. So the
  // article number without VTSZ needs two slots even if it stands alone, and VTSZ needs three. A
  // 64.9 mm space gives one column of about 64.7 mm or three of about 21.4.
  const int darab = cikk && !vtsz ? 2 : (kod && !cikk && !vtsz ? 1 : 3);
  kodW = hely / darab - kRes;
  kodX = nevX;
  cikkX = nevX + (kodW + kRes);
  vtszX = nevX + 2 * (kodW + kRes);
}

}  // namespace

// Works from right to left, because the amount columns are fixed and the name gets what remains.
// With no discount column the unit starts at 99 - 0.264 - 9 = 89.736 and the quantity at 73.208;
// the discount column moves both 11 mm to the left.
TSzamlaRiport::Oszlopok TSzamlaRiport::oszlopok() const {
  Oszlopok o{};
  o.kedvezmeny = m_b.EgysegarMod != QLatin1String("1");
  o.sorszam = m_b.SorSzamozas;
  o.kod = m_b.Termekkod;
  o.cikk = m_b.Cikkszam;
  o.vtsz = m_b.Vtsz;
  o.meeX = (o.kedvezmeny ? kKedvX : kArX) - kRes - kMeeW;
  o.mennyX = o.meeX - 2 * kRes - kMennyW;
  o.nevX = o.sorszam ? kSorszamW + 1 : 5 * kRes;
  kodOszlopok(o.nevX, o.mennyX, o.kod, o.cikk, o.vtsz, o.kodX, o.cikkX, o.vtszX, o.kodW);
  return o;
}

// Builds the column headings with the same two-row arrangement as the items. The local lambda fej
// hides the method of that name, so head fields can't be read through it inside this method.
void TSzamlaRiport::oszlopFejRegio(RiportSav& fejlec) {
  const Oszlopok o = oszlopok();

  const int elsoSorok = o.VanKod() ? 2 : 1;
  const int nyelvSorok = m_ketNyelv ? 1 : 0;
  // The currency row comes under all heading rows. With codes and two languages it is at 1 + 3 ×
  // 3.6 = 11.8 mm, with neither at 4.6.
  const double devizaY = 1 + (elsoSorok + nyelvSorok) * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_all);

  // One heading in the first-language row and its second-language copy.
  const auto fej = [&](double x, double w, int tag, int sor, Qt::Alignment a, bool masodikIs) {
    const double y = 1 + sor * kSor;
    s.Szoveg({x, y, w, kSor}, nyelvi(tag, m_elso)).Meret(7).Felkover().Igazitas(a);
    if (m_ketNyelv && masodikIs)
      s.Szoveg({x, y + kSor, w, kSor}, nyelvi(tag, m_masod)).Meret(6.5).Felkover().Igazitas(a);
  };
  // With codes, the quantity and amount headings drop to the second row, where the item rows have
  // those values too.
  const int jobbSor = o.VanKod() ? 1 : 0;
  if (o.sorszam)
    s.Szoveg({0, 1, kSorszamW, kSor}, QStringLiteral("#")).Meret(8).Felkover();
  // With codes, the row under the name heading belongs to the code headings, so both languages
  // must fit in one line here. A second-language copy below would overprint them.
  if (o.VanKod() && m_ketNyelv)
    s.Szoveg({o.nevX, 1, o.mennyX - o.nevX, kSor}, cim(8)).Meret(8).Felkover();
  else
    fej(o.nevX, o.mennyX - o.nevX, 8, 0, Qt::AlignLeft, !o.VanKod());
  if (o.kod)
    fej(o.kodX, o.kodW, 9, 1, Qt::AlignLeft, true);
  if (o.cikk)
    fej(o.cikkX, o.kodW, 50, 1, Qt::AlignLeft, true);
  if (o.vtsz)
    fej(o.vtszX, o.kodW, 10, 1, Qt::AlignLeft, true);
  fej(o.mennyX, kMennyW, 11, jobbSor, Qt::AlignRight, true);
  fej(o.meeX + kMeeBeljebb, kMeeW - kMeeBeljebb, 12, jobbSor, Qt::AlignLeft, true);
  if (o.kedvezmeny)
    fej(kKedvX, kKedvW, 13, jobbSor, Qt::AlignRight, true);
  fej(kArX, kArW, m_b.EgysegarMod == QLatin1String("2") ? 37 : 14, jobbSor, Qt::AlignRight, true);
  fej(kAfaX, kAfaW, 15, jobbSor, Qt::AlignRight, true);
  fej(kNettoX, kNettoW, 16, jobbSor, Qt::AlignRight, true);
  fej(kAfaErtX, kAfaErtW, 17, jobbSor, Qt::AlignRight, true);
  fej(kBruttoX, kBruttoW, 18, jobbSor, Qt::AlignRight, true);
  // Only the columns holding money get the currency; quantity, unit, discount and VAT code stay
  // without.
  const QString deviza = QStringLiteral("( ") + m_deviza + QStringLiteral(" )");
  for (const auto& [x, w] : std::initializer_list<std::pair<double, double>>{{kArX, kArW}, {kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}})
    s.Szoveg({x, devizaY, w, kSor}, deviza).Meret(7).Jobbra();
}

// ---------------------------------------------------------------- items

QString TSzamlaRiport::kedvezmenySzoveg(double d) const { return BizonylatKedvezmenySzoveg(d, magyarEgynyelvu()); }

// Describes one product fee row of an item. The note may hold a placeholder where the amount
// belongs; if the one for its kind is absent, it is put in before the note, so the amount appears
// in both cases.
QString TSzamlaRiport::termekdijSzoveg(int sor) const {
  const RiportAdatok& d = *m_adatok.termekdijak;
  const auto ertek = [&](const char* mezo) { return d.Ertek(sor, QString::fromLatin1(mezo)); };
  const double mennyiseg = ertek("MENNYISEG").toDouble();
  QString s = ertek("KTKOD").toString() + QLatin1Char(' ') + ertek("MEGNEVEZES").toString() + QStringLiteral(" (") +
              jelentosTizedesekkel(mennyiseg, m_b.SulyTizedes) + QLatin1Char(' ') + ertek("MEE").toString() + QLatin1Char(')');
  const QString megjegyzes = ertek("MEGJEGYZES").toString();
  // Type E is the EPR fee; all other types use the product fee's placeholder and wording.
  const bool epr = ertek("TIPUS").toString() == QLatin1String("E");
  const QString hely = epr ? QStringLiteral("[EPRDIJ]") : QStringLiteral("[TERMEKDIJ]");
  if (megjegyzes.contains(hely))
    s += QStringLiteral(". ") + megjegyzes;
  else
    s += (epr ? QStringLiteral(" [EPRDIJ]. ") : QStringLiteral(" termékdíj: [TERMEKDIJ]. ")) + megjegyzes;
  // Fee rate times quantity, to two decimals: a rate of 57 and a quantity of 2.5 give 142.5. Both
  // placeholders are replaced by this amount, whichever of them the note uses.
  const QString osszeg = SzamFormazas(ertek("DIJTETEL").toDouble() * mennyiseg, 2) + QLatin1Char(' ') + m_adatok.hufFelirat;
  return s.replace(QStringLiteral("[TERMEKDIJ]"), osszeg).replace(QStringLiteral("[EPRDIJ]"), osszeg);
}

// Collects the lines printed under an item: note, serial numbers, lot, expiry, weight, volume,
// fees. It runs for the text and again for the field's condition, so it must stay free of side
// effects; an empty result hides the field.
QString TSzamlaRiport::tetelSzoveg(const RiportKornyezet& k) const {
  QStringList sorok;
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)); };
  const QString megjegyzes = ertek("MEGJEGYZES").toString();
  if (!megjegyzes.trimmed().isEmpty())
    sorok << megjegyzes;
  if (m_b.Gyariszam && !ertek("GYARISZAM").toString().trimmed().isEmpty())
    sorok << nyelvi(164, m_elso) + QStringLiteral(": ") + SorokOsszefuzeseVesszovel(ertek("GYARISZAM").toString());
  if (m_b.Lot && !ertek("LOTAZONOSITO").toString().trimmed().isEmpty())
    sorok << nyelvi(166, m_elso) + QStringLiteral(": ") + ertek("LOTAZONOSITO").toString();
  if (m_b.Szavatossag && !ertek("SZAVATOSSAGIDO").isNull())
    sorok << nyelvi(90, m_elso) + QStringLiteral(": ") + datum(ertek("SZAVATOSSAGIDO"));
  const double mennyiseg = ertek("MENNYISEG").toDouble();
  bool suly = false;
  // Weight is stored per unit, so 0.25 kg with a quantity of 8 prints 2 kg. The test looks at the
  // unit weight, so a negative quantity on a cancelling invoice still prints its weight.
  if (m_b.Suly && ertek("SULY").toDouble() > 0) {
    sorok << nyelvi(162, m_elso) + QStringLiteral(": ") +
                 SzamFormazas(ertek("SULY").toDouble() * mennyiseg, static_cast<quint8>(m_b.SulyTizedes)) + QStringLiteral(" kg");
    suly = true;
  }
  if (m_b.Terfogat && ertek("TERFOGAT").toDouble() > 0) {
    const QString t = nyelvi(163, m_elso) + QStringLiteral(": ") + SzamFormazas(ertek("TERFOGAT").toDouble() * mennyiseg, 3) +
                      QStringLiteral(" m3");
    // In one language the volume joins the weight's line. The flag makes sure that the last line
    // really is the weight and not the note or a lot number.
    if (suly && !m_ketNyelv)
      sorok.last() += QLatin1Char(' ') + t;
    else
      sorok << t;
  }
  // An item with no fee rows gets an empty list and adds nothing.
  for (int dij : m_dijSorok.value(ertek("ID").toInt()))
    sorok << termekdijSzoveg(dij);
  return sorok.join(QLatin1Char('\n'));
}

// Defines one item row. Which of its fields show is decided for each row by conditions, since the
// discount text may need a second price row.
void TSzamlaRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  BizonylatTetelVonal(s, m_b.Racsozas, m_all);

  const Oszlopok o = oszlopok();
  const bool kedvOszlop = o.kedvezmeny;
  const bool mod2 = m_b.EgysegarMod == QLatin1String("2");
  const bool vanKod = o.VanKod();
  const double meeX = o.meeX, mennyX = o.mennyX, nevX = o.nevX, kodW = o.kodW;
  const double y0 = 0.6;
  // Quantity row and second price row: 0.6 and 4.2 mm without codes, 4.2 and 7.8 with them.
  const double mennyY = y0 + (vanKod ? kSor : 0);
  const double masodikY = mennyY + kSor;

  // The discount text and the first unit price make a second price row.
  const auto kedvSzoveg = [this, kedvOszlop](const RiportKornyezet& k) {
    // Empty when the discount has a column of its own, so that it is not told twice.
    return kedvOszlop ? QString() : kedvezmenySzoveg(k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble());
  };
  // In mode "2" every row has two price lines, in mode "1" only those with a discount text. In
  // other modes the text is always empty, so there is one line.
  const auto ketSor = [kedvSzoveg, mod2](const RiportKornyezet& k) { return mod2 || !kedvSzoveg(k).isEmpty(); };
  const auto egySor = [ketSor](const RiportKornyezet& k) { return !ketSor(k); };

  if (m_b.SorSzamozas)
    s.Kifejezes({0, y0, kSorszamW, kSor}, [](const RiportKornyezet& k) { return QString::number(k.sor + 1) + QLatin1Char('.'); })
        .Nev(QStringLiteral("ppSorSorszam"))
        .Meret(8);
  // Line breaks become spaces, so a break stored in the name doesn't split the row.
  const auto nev = [](const RiportKornyezet& k) {
    return SortoresekSzokozre(k.Mezo(QStringLiteral("CALCTERMEKNEV")).toString()).trimmed();
  };
  // With codes the name may run across the whole row, because nothing else stands on its line.
  // Otherwise it must stop before the quantity, and it stretches downwards when it is long.
  if (vanKod)
    s.Kifejezes({nevX, y0, kSzel - nevX, kSor}, nev).Nev(QStringLiteral("ppTermeknevCimke")).Meret(8).Felkover(m_b.TetelnevVastag);
  else
    s.Kifejezes({nevX, y0, mennyX - kRes - nevX, kSor}, nev)
        .Nev(QStringLiteral("ppTermeknev"))
        .Meret(8)
        .Felkover(m_b.TetelnevVastag)
        .Nyujthato();
  const auto kodMezo = [&](bool lathato, double x, const QString& mezo) {
    if (lathato)
      s.Mezo({x, y0 + kSor, kodW, kSor}, mezo).Meret(8);
  };
  kodMezo(o.kod, o.kodX, QStringLiteral("TERMEKKOD"));
  kodMezo(o.cikk, o.cikkX, QStringLiteral("CIKKSZAM"));
  kodMezo(o.vtsz, o.vtszX, QStringLiteral("VTSZ"));

  s.Mezo({mennyX, mennyY, kMennyW, kSor}, QStringLiteral("MENNYISEG"), SzamMaszk(m_mennyTiz)).Meret(8).Jobbra();
  s.Mezo({meeX + kMeeBeljebb, mennyY, kMeeW - kMeeBeljebb, kSor}, QStringLiteral("MEE")).Meret(8);
  if (kedvOszlop)
    s.Kifejezes({kKedvX, mennyY, kKedvW, kSor}, [](const RiportKornyezet& k) {
       const double d = k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble();
       // No discount leaves the cell blank instead of printing 0%.
       return d > 0 ? SzamFormazas(d, 2) + QLatin1Char('%') : QString();
     }).Meret(8).Jobbra();
  // The first price prints only when there are two price lines. In mode "1", an original price of
  // 1000 with 10% off shows 1000 beside the quantity and 900 below, next to the amounts; without a
  // discount text only the 900 appears, in the quantity row.
  const QString ar1 = mod2 ? QStringLiteral("EGYSEGARNETTO") : QStringLiteral("ORIGEGYSEGARNETTO");
  const QString ar2 = mod2 ? QStringLiteral("EGYSEGARBRUTTO") : QStringLiteral("EGYSEGARNETTO");
  s.Mezo({kArX, mennyY, kArW, kSor}, ar1, SzamMaszk(m_arTiz)).Nev(QStringLiteral("ppEgysegar1")).Meret(8).Jobbra().Feltetel(ketSor);
  // Begins 10 mm left of the quantity to make room for the text and ends just before the unit
  // price.
  s.Kifejezes({mennyX - 10, masodikY, kArX - kRes - mennyX + 10, kSor}, kedvSzoveg)
      .Nev(QStringLiteral("ppKedvSzoveg"))
      .Meret(8)
      .Jobbra()
      .Feltetel([kedvSzoveg](const RiportKornyezet& k) { return !kedvSzoveg(k).isEmpty(); });
  // The second price row or the quantity row: unit price 2 and the amounts.
  for (const bool masodik : {false, true}) {
    // The same fields are placed twice with opposite conditions, so exactly one set prints for a
    // row. A new amount field belongs inside this loop, or it will not follow the row in use.
    const double y = masodik ? masodikY : mennyY;
    const RiportFeltetel f = masodik ? RiportFeltetel(ketSor) : RiportFeltetel(egySor);
    s.Mezo({kArX, y, kArW, kSor}, ar2, SzamMaszk(m_arTiz)).Nev(QStringLiteral("ppEgysegar2")).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kAfaX, y, kAfaW, kSor}, QStringLiteral("AFABETUKOD")).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kNettoX, y, kNettoW, kSor}, QStringLiteral("NETTO"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kAfaErtX, y, kAfaErtW, kSor}, QStringLiteral("AFA"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kBruttoX, y, kBruttoW, kSor}, QStringLiteral("BRUTTO"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    // The item's extra text under the last row used.
    s.Kifejezes({nevX, (masodik ? masodikY : mennyY) + kSor, kSzel - nevX, kSor},
                [this](const RiportKornyezet& k) { return tetelSzoveg(k); })
        .Nev(QStringLiteral("ppTetelSzoveg"))
        .Meret(8)
        .Dolt(m_b.MegjegyzesDolt)
        .Nyujthato()
        .Feltetel([this, f](const RiportKornyezet& k) { return f(k) && !tetelSzoveg(k).isEmpty(); });
  }
}

// ---------------------------------------------------------------- summary

void TSzamlaRiport::osszesitoSav(Riport& r) {
  // The sub-reports are added in the order they print. The VAT and product fee reports walk
  // through tables of their own; the other two get no data source, as their texts are fixed while
  // the report is built.
  RiportSav& s = r.Osszesito;
  s.magassag = 2;
  s.Vonal({0, 0.5, kSzel, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla();
  s.Alriport(afaBontasRiport(), [a = m_adatok.afabont](const RiportKornyezet&) { return a; });
  s.Alriport(fizetendoRiport(), nullptr);
  if (m_adatok.termekdijBont)
    s.Alriport(termekdijRiport(), [a = m_adatok.termekdijBont](const RiportKornyezet&) { return a; });
  s.Alriport(megjegyzesRiport(), nullptr);
}

// The bracketed explanation before a VAT row. Rows with a NAV case are sorted by the case's reason
// text, those without one by their short and long names: exempt is tag 80, out of scope 81,
// reverse charge 61.
QString TSzamlaRiport::afaForditas(const RiportKornyezet& k) const {
  const int eset = k.Mezo(QStringLiteral("NAVCASEID")).toInt();
  const QString rovid = k.Mezo(QStringLiteral("ROVIDNEV")).toString();
  const QString hosszu = k.Mezo(QStringLiteral("HOSSZUNEV")).toString();
  int tag;
  if (eset < 1) {
    if (hosszu.toUpper().contains(QStringLiteral("MENTES")))
      tag = 80;
    else if (rovid.toUpper() == QLatin1String("AKK") || rovid.toUpper() == QStringLiteral("ÁKK"))
      tag = 81;
    else if (rovid.toUpper() == QLatin1String("FAD"))
      tag = 61;
    else
      return magyarEgynyelvu() ? QStringLiteral("(") + hosszu + QLatin1Char(')') : QString();
  } else if (GetAfaCaseReason(eset, false, true, false).contains(QLatin1String("FAD"))) {
    tag = 61;
  } else {
    tag = GetAfaCaseReason(eset, true, false, false).toUpper() == QLatin1String("VATOUTOFSCOPE") ? 81 : 80;
  }
  // Language 1 uses the row's own long name or the case's reason, which says more than the general
  // text of the tag. With languages 1 and 2, an exempt row prints its long name, a slash and tag
  // 80 in language 2.
  const auto szoveg = [&](int nyelv) {
    if (nyelv == 1)
      return eset < 1 ? hosszu : GetAfaCaseReason(eset, false, false, true);
    return nyelvi(tag, nyelv);
  };
  QString s = szoveg(m_elso);
  if (m_ketNyelv)
    s += QStringLiteral(" / ") + szoveg(m_masod);
  return QStringLiteral("(") + s + QLatin1Char(')');
}

// Totals weight and volume over the items, unit value times quantity: 0.5 kg × 10 and 2 kg × 3
// give 11 kg. The result is empty when neither is printed on this invoice.
QString TSzamlaRiport::sulyTerfogatOsszesen() const {
  const RiportAdatok& t = *m_adatok.tetelek;
  double suly = 0, terfogat = 0;
  for (int i = 0; i < t.SorSzam(); ++i) {
    const double m = t.Ertek(i, QStringLiteral("MENNYISEG")).toDouble();
    if (t.Ertek(i, QStringLiteral("SULY")).toDouble() > 0)
      suly += t.Ertek(i, QStringLiteral("SULY")).toDouble() * m;
    terfogat += t.Ertek(i, QStringLiteral("TERFOGAT")).toDouble() * m;
  }
  QString s;
  if (m_b.Suly)
    s = nyelvi(162, m_elso) + QStringLiteral(": ") + SzamFormazas(suly, static_cast<quint8>(m_b.SulyTizedes)) + QStringLiteral(" kg");
  if (m_b.Terfogat) {
    const QString v = nyelvi(163, m_elso) + QStringLiteral(": ") + SzamFormazas(terfogat, 3) + QStringLiteral(" m3");
    s = s.isEmpty() ? v : s + (m_ketNyelv ? QStringLiteral("\n") : QStringLiteral(" ")) + v;
  }
  return s;
}

// One row for each VAT rate, then the invoice totals. When the quantity total applies it goes
// above the first row, directly under the item quantities, and pushes that row down.
std::shared_ptr<Riport> TSzamlaRiport::afaBontasRiport() {
  auto r = std::make_shared<Riport>();
  RiportSav& s = r->Reszlet;
  const Oszlopok oszl = oszlopok();
  const double meeX = oszl.meeX, mennyX = oszl.mennyX;
  const bool osszegzes = m_vanMennyisegOsszeg;
  // The first row carries the quantity total when it applies.
  for (const bool elso : {false, true}) {
    if (elso && !osszegzes)
      continue;
    const double dy = elso ? 6.35 : 0;
    // Chooses the set of fields for a row. With a quantity total, row 0 takes the shifted set and
    // later rows the plain one; without it, the plain set serves every row.
    const RiportFeltetel f = [elso, osszegzes](const RiportKornyezet& k) { return elso == (osszegzes && k.sor == 0); };
    if (elso) {
      s.Szoveg({mennyX, 1, kMennyW, kSor}, SzamFormazas(m_mennyisegOsszeg, m_mennyTiz)).Meret(8).Felkover().Jobbra().Feltetel(f);
      s.Szoveg({meeX + kMeeBeljebb, 1, kMeeW - kMeeBeljebb, kSor}, m_mennyisegMee).Meret(8).Felkover().Feltetel(f);
    }
    s.Kifejezes({0, dy + 1, kAfaX - 1, kSor}, [this](const RiportKornyezet& k) { return afaForditas(k); })
        .Nev(QStringLiteral("ppAfaforditas"))
        .Meret(8)
        .Jobbra()
        .Feltetel(f);
    s.Mezo({kAfaX, dy + 1, kAfaW, kSor}, QStringLiteral("ROVIDNEV")).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kNettoX, dy + 1, kNettoW, kSor}, QStringLiteral("SUMNETTO"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kAfaErtX, dy + 1, kAfaErtW, kSor}, QStringLiteral("SUMAFA"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    s.Mezo({kBruttoX, dy + 1, kBruttoW, kSor}, QStringLiteral("SUMBRUTTO"), SzamMaszk(m_reszTiz)).Meret(8).Jobbra().Feltetel(f);
    // An empty text that reserves the row's height: it ends at 6.35 mm, or at 12.7 in the first
    // row below the quantity total.
    s.Szoveg({0, dy, 1, 6.35}, QString()).Feltetel(f);
  }
  RiportSav& o = r->Osszesito;
  o.Vonal({kAfaX, 0.5, kSzel - kAfaX, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppAfaOsszesenVonal"));
  o.Szoveg({60, 1, kNettoX - 61, kSor}, ketPont(cim(22))).Nev(QStringLiteral("ppAfaOsszesen")).Meret(8).Felkover().Jobbra();
  // The totals come from the invoice head and are not added up from the rows above, so they agree
  // with the stored invoice.
  o.Szoveg({kNettoX, 1, kNettoW, kSor}, SzamFormazas(fejSzam("NETTO"), m_vegTiz)).Meret(8).Felkover().Jobbra();
  o.Szoveg({kAfaErtX, 1, kAfaErtW, kSor}, SzamFormazas(fejSzam("AFA"), m_vegTiz)).Meret(8).Felkover().Jobbra();
  o.Szoveg({kBruttoX, 1, kBruttoW, kSor}, SzamFormazas(fejSzam("BRUTTO"), m_vegTiz)).Meret(8).Felkover().Jobbra();
  double y = 1 + kSor;
  // The difference made by rounding the payable amount: 1003 gross and 1005 payable give 2.
  // Rounding it to four decimals first keeps tiny floating-point remainders from printing a
  // rounding line.
  const double kerekites = fejSzam("FIZETENDO") - fejSzam("BRUTTO");
  if (KerekitesTizedesre(kerekites, 4) != 0) {
    o.Szoveg({60, y, kNettoX - 61, kSor}, ketPont(cim(23))).Nev(QStringLiteral("ppKerekites")).Meret(8).Jobbra();
    o.Szoveg({kBruttoX, y, kBruttoW, kSor}, SzamFormazas(kerekites, m_reszTiz)).Meret(8).Jobbra();
    y += kSor;
  }
  const QString sulyTerfogat = sulyTerfogatOsszesen();
  // Stands left of the totals, ending at 58 mm before their labels begin at 60, and stretches when
  // volume has a line of its own.
  if (!sulyTerfogat.isEmpty())
    o.Szoveg({0, 1, 58, kSor}, sulyTerfogat).Nev(QStringLiteral("ppSulyTerfogat")).Meret(8).Nyujthato();
  o.magassag = y + 0.5;
  return r;
}

QString TSzamlaRiport::fizetendoSzoveg() const {
  // The number of decimals depends on the currency code, so it takes DEVIZANEM and not the printed
  // label.
  const quint8 tizedes = static_cast<quint8>(DevizaTizedesSzam(m_vegTiz, fejSzoveg("DEVIZANEM")));
  return nyelvi(20, m_elso) + (m_ketNyelv ? QStringLiteral(" / ") + nyelvi(20, m_masod) : QString()) + QStringLiteral(": ") +
         SzamFormazas(fejSzam("FIZETENDO"), tizedes) + QLatin1Char(' ') + m_deviza + pad();
}

// The payable amount in words, for invoices in Hungarian only. Forint is written out as a word,
// other currencies with their label.
QString TSzamlaRiport::szovegesen() const {
  if (!magyarEgynyelvu())
    return {};
  const QString szavak = SzamSzovegesen(fejSzam("FIZETENDO"));
  if (DevizanemForint(fejSzoveg("DEVIZANEM")))
    return QStringLiteral("(") + szavak + QStringLiteral(" forint)") + pad();
  return QStringLiteral("(") + szavak + QLatin1Char(' ') + m_deviza + QLatin1Char(')') + pad();
}

// The VAT of a foreign currency invoice in forints. It is empty without a positive exchange rate,
// on a forint invoice, or with no NAV user. At a rate of 400, VAT of 27 gives 10800, and in mode
// "1" a payable 127 adds 50800.
QString TSzamlaRiport::afaTartalomSor() const {
  const double arfolyam = fejSzam("ARFOLYAM");
  const bool csakAfas = m_b.DevizasForintban == QStringLiteral("Árfolyam csak ÁFA-son");
  if (arfolyam <= 0 || DevizanemForint(m_deviza) || m_b.NincsNavFelhasznalo || (csakAfas && fejSzam("AFA") == 0))
    return {};
  QString s = cim(32) + QLatin1Char(' ') + SzamFormazas(arfolyam * fejSzam("AFA"), 0) + QLatin1Char(' ') + m_adatok.hufFelirat;
  if (m_b.DevizasForintban == QLatin1String("1"))
    s += QStringLiteral(", ") + cim(22) + QLatin1Char(' ') + SzamFormazas(arfolyam * fejSzam("FIZETENDO"), 0) + QLatin1Char(' ') +
         m_adatok.hufFelirat;
  return s + QLatin1Char('.') + pad();
}

QString TSzamlaRiport::arfolyamSor() const {
  // The rate explains the line above it, so both appear under the same conditions, which are kept
  // in afaTartalomSor alone.
  if (afaTartalomSor().isEmpty())
    return {};
  return QStringLiteral("( 1 ") + m_deviza + QLatin1Char('=') + SzamFormazas(fejSzam("ARFOLYAM"), 4) + QLatin1Char(' ') +
         m_adatok.hufFelirat + QStringLiteral(" )") + pad();
}

std::shared_ptr<Riport> TSzamlaRiport::fizetendoRiport() {
  auto r = std::make_shared<Riport>();
  RiportSav& s = r->Reszlet;
  // Adds one right-aligned line in a region of its own, hidden when its text is blank. The text
  // sits at the bottom, so extra height becomes a gap above: at 7 mm and 12 pt the box runs from
  // 1.4 to 7.
  const auto sor = [&](double magassag, const QString& szoveg, const QString& nev, double meret, bool felkover, bool dolt) {
    RiportSav& reg = s.Regio(magassag);
    reg.lathato = !szoveg.trimmed().isEmpty();
    reg.Szoveg({0, magassag - kSor - (meret > 8 ? 2 : 0), kSzel, kSor + (meret > 8 ? 2 : 0)}, szoveg)
        .Nev(nev)
        .Meret(meret)
        .Felkover(felkover)
        .Dolt(dolt)
        .Jobbra();
  };
  sor(7, fizetendoSzoveg(), QStringLiteral("ppFizetendo"), 12, true, false);
  sor(kSor, szovegesen(), QStringLiteral("ppSzovegesen"), 8, false, true);
  sor(kSor + 1.2, afaTartalomSor(), QStringLiteral("ppAfaTartalom"), 8, false, true);
  sor(kSor, arfolyamSor(), QStringLiteral("ppArfolyam"), 8, false, true);
  // A cancelling invoice never gets the paid stamp, even if its head asks for one.
  const bool stornozo = fejSzoveg("HIVATKOZASJELZO").trimmed().toUpper() == QLatin1String("S");
  if (fejSzoveg("FIZETVEPECSET") == QLatin1String("T") && !stornozo) {
    RiportSav& pecset = s.Regio(13);
    const QString felirat = cim(40);
    pecset.Szoveg({kSzel - 60, 4, 56, 7}, felirat)
        .Nev(QStringLiteral("ppFizetve"))
        .Meret(16)
        .Felkover()
        .Kozepre()
        .Szin(m_b.FizetvePecsetSzin)
        .Keret(KeretMind)
        .Vastagsag(0.5);
  }
  // Reverse charge must be stated on the invoice itself, besides the mark in the VAT rows. The
  // second language gets its own line because the sentence is long.
  if (m_forditott) {
    sor(kSor + 1.2, nyelvi(21, m_elso) + pad(), QStringLiteral("ppForditottAdozas"), 8, true, false);
    if (m_ketNyelv)
      sor(kSor, nyelvi(21, m_masod) + pad(), QStringLiteral("ppForditottAdozas2"), 8, true, false);
  }
  return r;
}

// Lists the product fees added up by code. It reads termekdijBont without a test, so it may be
// called only when that table is set, as osszesitoSav does.
std::shared_ptr<Riport> TSzamlaRiport::termekdijRiport() {
  auto r = std::make_shared<Riport>();
  QString cimSzoveg = ketPont(cim(60));
  // Extends the title when some fee row is an EPR fee. A title that does not contain this
  // Hungarian phrase stays as it is.
  if (m_epr)
    cimSzoveg.replace(QStringLiteral("Környezetvédelmi termékdíj"), QStringLiteral("Környezetvédelmi termékdíj / EPR"));
  r->Cim.Szoveg({0, 2, kSzel, 4.5}, cimSzoveg).Nev(QStringLiteral("ppTermekdijCim")).Meret(9).Felkover();
  const QString huf = m_adatok.hufFelirat;
  const int sulyTizedes = m_b.SulyTizedes;
  RiportSav& s = r->Reszlet;
  s.Mezo({0, 0, 22, kSor}, QStringLiteral("KTKOD")).Meret(8);
  s.Kifejezes({23, 0, 130, kSor}, [huf, sulyTizedes](const RiportKornyezet& k) {
     const QString mee = k.Mezo(QStringLiteral("MEE")).toString();
     return k.Mezo(QStringLiteral("MEGNEVEZES")).toString() + QStringLiteral(" (") +
            jelentosTizedesekkel(k.Mezo(QStringLiteral("SUMMENNYISEG")).toDouble(), sulyTizedes) + QLatin1Char(' ') + mee +
            QStringLiteral(", ") + SzamFormazas(k.Mezo(QStringLiteral("DIJTETEL")).toDouble(), 0) + QLatin1Char(' ') + huf +
            QLatin1Char('/') + mee + QLatin1Char(')');
   }).Meret(8).Sortores();
  // The currency label is quoted in the mask so that its letters print as they are and are not
  // taken for format characters.
  s.Mezo({kBruttoX - 20, 0, kBruttoW + 20, kSor}, QStringLiteral("SUMTERMEKDIJ"), QStringLiteral("#,###0 \"") + huf + QLatin1Char('"'))
      .Meret(8)
      .Jobbra();
  // Adds the unrounded amounts and rounds once at the end, so the total can differ by a little
  // from the sum of the printed rows: 10.4 twice gives 21.
  double osszes = 0;
  for (int i = 0; i < m_adatok.termekdijBont->SorSzam(); ++i)
    osszes += m_adatok.termekdijBont->Ertek(i, QStringLiteral("SUMTERMEKDIJ")).toDouble();
  RiportSav& o = r->Osszesito;
  o.Vonal({kNettoX, 0.5, kSzel - kNettoX, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppTermekdijVonal"));
  o.Szoveg({60, 1, kNettoX - 61, kSor}, ketPont(cim(22))).Meret(8).Felkover().Jobbra();
  o.Szoveg({kBruttoX - 20, 1, kBruttoW + 20, kSor}, SzamFormazas(osszes, 0) + QLatin1Char(' ') + huf)
      .Nev(QStringLiteral("ppTermekdijOsszesen"))
      .Meret(8)
      .Felkover()
      .Jobbra();
  return r;
}

std::shared_ptr<Riport> TSzamlaRiport::megjegyzesRiport() {
  auto r = std::make_shared<Riport>();
  RiportSav& s = r->Reszlet;
  const QString also = fejSzoveg("ALSOMEGJEGYZES").trimmed();
  // The region is created only for a real text, so an empty note takes no space.
  if (!also.trimmed().isEmpty()) {
    RiportSav& reg = s.Regio(0);
    MegjegyzesElem(reg, {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  }
  // Signature places make sense only on a paper invoice.
  if (!m_eszamla)
    BizonylatAlairasok(s, m_b.Alairas1, m_b.Alairas2);
  return r;
}

// ---------------------------------------------------------------- footer

void TSzamlaRiport::lablecSav(Riport& r) {
  RiportSav& s = r.OldalLablec;
  // The preparer prints only if the setting is on and both the head's user name and keszitoNev are
  // filled; the name shown is keszitoNev.
  const QString keszito = m_b.Keszito && !fejSzoveg("FELHASZNALONEV").trimmed().isEmpty() && !m_adatok.keszitoNev.trimmed().isEmpty()
                              ? cim(49) + QStringLiteral(": ") + m_adatok.keszitoNev
                              : QString();
  // Holds the height used so far. A line added to the footer must start here and increase it,
  // because the band's height is taken from it at the end.
  double also = BizonylatLablec(s, keszito, ketPont(cim(19)));
  if (magyarEgynyelvu() && m_b.JogszabalyLablec) {
    s.Szoveg({0, also, kSzel, kSor}, QStringLiteral("A program a verzió kiadásakor hatályos magyar jogszabályoknak megfelel."))
        .Nev(QStringLiteral("ppJogszabaly"))
        .Meret(7)
        .Kozepre();
    also += kSor;
  }
  s.magassag = also + 2;
}
