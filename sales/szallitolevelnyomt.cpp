/*
 * Builds and prints a delivery note, or another document laid out the same way, from a
 * TSzallitolevelNyomtLeiras that holds its captions, tables and options.
 * SzallitolevelTipusuNyomtatas drives the run: it checks the device and the table names, loads
 * header, lines and captions into TAdatok, has TSzallitolevelRiport build the bands, then sends
 * the report to PDF, screen or printer. The builder is gone by the time the report is output, so
 * the callbacks stored in the report carry copies or shared pointers. Column positions are
 * computed once in the builder's constructor and used by both the column heads and the lines.
 */
#include "sales/szallitolevelnyomt.h"

#include <QFontMetricsF>
#include <QImage>

#include <QHash>
#include <QStringList>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szamszoveg.h"
#include "common/szovegek.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "sales/szallitolevelnyomt_p.h"

namespace {

// Positions and sizes in this layout are in millimetres.
constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = BizonylatOszlopkoz;
constexpr double kSor = 3.6;    // one 8 pt line

// The amount columns, shared by the column heads, the lines and the totals.
constexpr double kBruttoX = 174, kBruttoW = 22;
// Each column ends 0.5 mm before the next one starts: 152.5 + 21 = 173.5, and the gross column
// begins at 174. Widening one means moving those to its left.
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kKedvW = 11;
// Derived from the price column, so the discount column follows when that one moves; its right
// edge stays kRes before x = 99.
constexpr double kKedvX = kArX - kRes - kKedvW;
constexpr double kMeeW = 9, kMennyW = 16;
constexpr double kSorszamW = 7;

// Only the exact text "1" switches a setting on; any other stored value counts as off.
bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }
bool igaz(const char* kulcs, const char* alap) { return beallitasIgaz(QString::fromUtf8(kulcs), QString::fromUtf8(alap)); }

using TBeallitasok = TSzallitolevelNyomtLeiras;

// The company settings that shape the note's print, and the caller's price
// choice.
TSzallitolevelNyomtLeiras szallitolevelLeiras(const QString& arValasztas) {
  TSzallitolevelNyomtLeiras l;
  SzallitolevelTipusuOpciok(l, arValasztas, QStringLiteral("a szállítólevélen"),
                            QStringLiteral("Szállítólevélen eredeti egységár feltüntetése"), QStringLiteral("0"),
                            QStringLiteral("Polchely nyomtatása szállítólevélen"));
  l.Alairas1 = BeallitasOlvas(QStringLiteral("Szállítólevél aláírás1"), QString());
  l.Alairas2 = BeallitasOlvas(QStringLiteral("Szállítólevél aláírás2"), QString());
  // Two copies when the setting is absent. The lower limit of one is applied later, when the
  // printer is set up.
  l.Peldanyszam = EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Szállítólevél példányszáma"), QStringLiteral("2")));
  l.Nev = QStringLiteral("Szállítólevél");
  l.NevPartnerNelkul = QStringLiteral("Kiadási bizonylat");
  l.CimTag = 150;
  l.CimTagPartnerNelkul = 160;
  l.SzamTag = 51;
  l.SzamMezo = QStringLiteral("BIZONYLATSZAM");
  l.PartnerTag = 156;
  // The second pair is an order number, not a date; datumRegio formats by the value's type, so
  // both kinds can share the box.
  l.Datumok = {{152, QStringLiteral("KELT")}, {157, QStringLiteral("MEGRENDELESSZAMA")}};
  l.FejTipus = QStringLiteral("Z");
  // These four names are what the caller's table names are checked against before any data is
  // read.
  l.TaroltFej = QStringLiteral("szallitolevel");
  l.TaroltTetel = QStringLiteral("biztetel");
  l.MunkaFej = QStringLiteral("#tempszallitolevel");
  l.MunkaTetel = QStringLiteral("#tempszallitobiztetel");
  l.TablaHiba = QStringLiteral("A szállítólevél nem nyomtatható: ismeretlen adattábla!");
  l.HianyUzenet = QStringLiteral("Ezt a bizonylatot egy másik felhasználó törölte a rendszerből!");
  return l;
}

// What one print reads.
struct TAdatok : TBizonylatNyomtAdatok {
  // Overwritten from the header once the data is loaded; equal values mean a print in one
  // language.
  int elso = 1, masod = 1;
  QHash<QPair<int, int>, QString> feliratok;  // (language, tag)

  bool Ketnyelvu() const { return elso != masod; }
  // The caption in one language, or with nyelv 0 in both joined by " / ".
  QString Felirat(int tag, int nyelv = 0) const {
    if (nyelv != 0)
      return feliratok.value({nyelv, tag});
    // The second language is added only if it has this tag, so a missing translation leaves no
    // dangling " / ". With "Ár" and "Price" stored for a tag, the result is "Ár / Price".
    const QString e = feliratok.value({elso, tag});
    return Ketnyelvu() && feliratok.contains({masod, tag}) ? e + QStringLiteral(" / ") + feliratok.value({masod, tag}) : e;
  }
  QString Kettosponttal(int tag) const {
    // A colon anywhere in the caption, even inside the first half of a bilingual one, stops
    // another from being added.
    const QString s = Felirat(tag);
    return s.contains(QLatin1Char(':')) ? s : s + QLatin1Char(':');
  }
};

// Lines in a table of their own: no kind letter, warehouse or shelf; the
// product's photo beside them.
bool sajatTetelek(TAdatok& a, int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  // A table name cannot be a bound parameter, so it is joined into the SQL text, while the
  // document id is bound.
  const QString tetel = MunkaTablaNev(tetelTabla);
  // The outer join keeps lines whose product has no photo; KEP1 is then null and kepRegio prints
  // none. The calculated name takes the print name unless that is NULL, and the aliases are the
  // field names the layout asks for.
  return BizonylatNyomtAdatokLekerdezese(
      a, id, fejTabla,
      QStringLiteral("select bt.*, coalesce(bt.termeknevnyomt, bt.termeknev) calctermeknev, f.kep1, (select a.rovidnev "
                     "from afakulcs a where a.id=bt.afakod) afabetukod from ") +
          tetel + QStringLiteral(" bt left outer join fenykepek f on bt.termekid=f.termekid where bt.fejid=? order by bt.id"),
      tetel + QStringLiteral(" where fejid=?"), {id}, b);
}

// Loads the header and lines first, since the currency and the languages come from the header. A
// failure has no return code of its own: the caller recognises a missing document by an empty fej.
TAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TAdatok a;
  if (b.SajatTetelTabla ? !sajatTetelek(a, id, fejTabla, tetelTabla, b)
                        : !BizonylatNyomtAdatokBetoltese(a, id, fejTabla, tetelTabla, b.FejTipus,
                                                         QStringLiteral("coalesce(t.termeknevnyomt, t.termeknev) calctermeknev, "),
                                                         b.Polchely, b))
    return a;
  // A working header, its name starting with "#", is itself passed as the source for the currency;
  // for a stored one "cimbontas" is passed instead, with the kind letter and id.
  a.deviza = IntelligensHUFFormatum(a.fej.value(QStringLiteral("DEVIZANEM")).toString(),
                                    fejTabla.startsWith(QLatin1Char('#')) ? fejTabla : QStringLiteral("cimbontas"),
                                    b.FejTipus, id);
  a.elso = a.fej.value(QStringLiteral("NYELVELSO")).toInt();
  a.masod = a.fej.value(QStringLiteral("NYELVMASOD")).toInt();
  // With equal languages both parameters are the same and the rows come once. Needs elso and masod
  // already set.
  const RiportAdatok feliratok = RiportLekerdezes(
      QStringLiteral("select NYELVID, MEGNEVEZES, TAG from FORDITAS where NYELVID in (?, ?) order by NYELVID, TAG"),
      {a.elso, a.masod});
  // Should a language and tag pair occur twice, the later row replaces the earlier one.
  for (int i = 0; i < feliratok.SorSzam(); ++i)
    a.feliratok.insert({feliratok.Ertek(i, QStringLiteral("NYELVID")).toInt(), feliratok.Ertek(i, QStringLiteral("TAG")).toInt()},
                       feliratok.Ertek(i, QStringLiteral("MEGNEVEZES")).toString());
  return a;
}

// The line's detail text: its comment, then by the settings its serial
// numbers, LOT, expiry date, warehouse and shelf location.
QString tetelSzoveg(const TBeallitasok& b, const TAdatok& a, const RiportKornyezet& k) {
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)); };
  // A null field becomes an empty string here, so null, empty and blank values are all left out.
  const auto kitoltott = [&](const char* mezo) { return !ertek(mezo).toString().trimmed().isEmpty(); };
  QStringList sorok;
  if (kitoltott("MEGJEGYZES"))
    sorok << ertek("MEGJEGYZES").toString().trimmed();
  if (b.Gyariszam && kitoltott("GYARISZAM"))
    sorok << a.Felirat(164) + QStringLiteral(": ") + SorokOsszefuzeseVesszovel(ertek("GYARISZAM").toString());
  if (b.Lot && kitoltott("LOTAZONOSITO"))
    sorok << a.Felirat(166) + QStringLiteral(": ") + ertek("LOTAZONOSITO").toString();
  // Tested for null rather than for text, as the value is a date.
  if (b.Szavatossag && !ertek("SZAVATOSSAGIDO").isNull())
    sorok << a.Felirat(90) + QStringLiteral(": ") + ertek("SZAVATOSSAGIDO").toDateTime().toString(QStringLiteral("yyyy.MM.dd."));
  // The shelf goes in brackets after the warehouse when that is printed, and gets a line of its
  // own otherwise.
  const bool polchely = b.Polchely && kitoltott("POLCHELYAZONOSITO");
  const QString polc = ertek("POLCHELYAZONOSITO").toString().trimmed();
  if (b.Raktar) {
    QString raktar = a.Felirat(161);
    // Only the first "Raktár" is replaced, 6 being its length, so "Raktár / Warehouse" becomes
    // "Árukiadó raktár / Warehouse". A caption without the word stays as it is.
    const qsizetype hol = raktar.indexOf(QStringLiteral("Raktár"));
    if (hol >= 0)
      raktar.replace(hol, 6, QStringLiteral("Árukiadó raktár"));
    sorok << raktar + QStringLiteral(": ") + ertek("RAKTARNEVE").toString() +
                 (polchely ? QStringLiteral(" (") + a.Felirat(165).toLower() + QStringLiteral(": ") + polc + QLatin1Char(')')
                           : QString());
  } else if (polchely) {
    sorok << a.Felirat(165) + QStringLiteral(": ") + polc;
  }
  // With nothing to print this is an empty string, which reszletSav uses to hide the element.
  return sorok.join(QStringLiteral("\r\n"));
}

// The discount label under the quantity when the discount has no column.
QString kedvezmenyCimke(const TAdatok& a, double kedvezmeny) {
  // The sign is dropped because the wording carries it: a positive value is a discount, a negative
  // one a surcharge. For -5, a print in language 1 alone says "% felár" after the number; other
  // prints put "+" before it and "%" after.
  const QString szam = SzamFormazas(qAbs(kedvezmeny), 2);
  if (a.Ketnyelvu() || a.elso != 1)
    return (kedvezmeny > 0 ? QStringLiteral("-") : QStringLiteral("+")) + szam + QLatin1Char('%');
  return szam + (kedvezmeny > 0 ? QStringLiteral("% kedv.") : QStringLiteral("% felár"));
}

// Turns the loaded data and the options into a Riport. It is used as a temporary, so a callback
// kept by the report must not capture this; the existing ones copy the values they need or hold
// m_allapot-style shared pointers.
class TSzallitolevelRiport {
 public:
  TSzallitolevelRiport(TAdatok adatok, TBeallitasok beallitasok) : m_a(std::move(adatok)), m_b(std::move(beallitasok)) {
    // Splits one header field into the four numbers of decimals: quantity, unit price, line
    // amounts and totals.
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam || m_b.Vtsz;
    // Worked out from right to left. Without a discount column the unit column moves up against
    // the price column, the quantity follows it, and the name column gains the room: the unit
    // starts at 90 - kRes instead of 79 - 2 * kRes.
    m_meeX = (m_b.KedvOszlop() ? kKedvX : kArX) - kRes - kMeeW;
    m_mennyX = m_meeX - 2 * kRes - kMennyW;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    // A null or zero UGYFELID counts as no partner, and fejlecSav picks the title by the same
    // test.
    const bool partner = m_a.fej.value(QStringLiteral("UGYFELID")).toInt() != 0;
    r->DokumentumNev = (partner ? m_b.Nev : m_b.NevPartnerNelkul) + QStringLiteral(" (") +
                       m_a.fej.value(m_b.SzamMezo).toString() + QStringLiteral(") - ") +
                       (partner ? fejSzoveg("UGYFELNEV").trimmed() : QString());
    r->Adatok = m_a.tetelek;
    // Has to be given the same m_allapot that the column heads and the lines receive below, as
    // they share it while the report runs.
    BizonylatRiportAllapot(*r, m_allapot);
    fejlecSav(*r);
    reszletSav(*r);
    osszesitoSav(*r);
    const QString keszito = m_a.keszitoNev.trimmed().isEmpty()
                                ? QString()
                                : m_a.Felirat(49) + QStringLiteral(": ") + m_a.keszitoNev;
    // The footer's height comes from what was placed in it, plus 2 mm.
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, m_a.Kettosponttal(19)) + 2;
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  double fejSzam(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toDouble(); }
  // Condition for the header parts that may be limited to the first page: partner, dates and
  // block. The flag is copied into a local first so that the returned function does not depend on
  // this object.
  RiportFeltetel fejlecOldalain() const {
    const bool mindenOldalon = m_b.FejlecMindenOldalon;
    return [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; };
  }
  void fejlecSav(Riport& r);
  void partnerRegio(RiportSav& fejlec);
  void datumRegio(RiportSav& fejlec);
  void blokkRegio(RiportSav& fejlec);
  void oszlopFejRegio(RiportSav& fejlec);
  void reszletSav(Riport& r);
  void kepRegio(RiportSav& s);
  void osszesitoSav(Riport& r);
  QList<std::pair<QString, double>> kodOszlopok(double& szelesseg) const;

  TAdatok m_a;
  TBeallitasok m_b;
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  // Decimals for quantity, unit prices, line amounts and totals, in that order.
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  // Left edges of the name, unit and quantity columns; set in the constructor and not changed
  // afterwards.
  double m_nevX = 0, m_meeX = 0, m_mennyX = 0;
  bool m_vanKod = false;
};

void TSzallitolevelRiport::fejlecSav(Riport& r) {
  RiportSav& fejlec = r.OldalFejlec;
  // The second title line reaches down to 11 + 6 = 17 mm, more than the 14 that one language
  // needs.
  RiportSav& s = fejlec.Regio(m_a.Ketnyelvu() ? 19 : 14);
  BizonylatLogo(s, m_a.logo, {50, 23.3});
  const int cim = m_a.fej.value(QStringLiteral("UGYFELID")).toInt() != 0 ? m_b.CimTag : m_b.CimTagPartnerNelkul;
  // On one line the two languages are joined by Felirat; otherwise the first stands here and the
  // second goes below in smaller type.
  s.Szoveg({50, 3, kSzel - 100, 8}, m_b.CimEgySorban ? m_a.Felirat(cim) : m_a.Felirat(cim, m_a.elso))
      .Nev(QStringLiteral("ppBizonylatCim"))
      .Meret(16)
      .Felkover()
      .Kozepre();
  if (m_a.Ketnyelvu() && !m_b.CimEgySorban)
    s.Szoveg({50, 11, kSzel - 100, 6}, m_a.Felirat(cim, m_a.masod)).Nev(QStringLiteral("ppBizonylatCim2")).Meret(11).Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, m_a.Kettosponttal(m_b.SzamTag)).Nev(QStringLiteral("ppBizonylatszamFelirat")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, m_a.fej.value(m_b.SzamMezo).toString())
      .Nev(QStringLiteral("ppBizonylatszam"))
      .Meret(12)
      .Felkover()
      .Jobbra();
  partnerRegio(fejlec);
  datumRegio(fejlec);
  blokkRegio(fejlec);
  BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
  oszlopFejRegio(fejlec);
}

void TSzallitolevelRiport::partnerRegio(RiportSav& fejlec) {
  BizonylatPartnerRegio(fejlec, fejlecOldalain(), m_b.FejlecSzin, m_a.fej, m_a.Kettosponttal(151),
                        m_a.Kettosponttal(m_b.PartnerTag));
}

void TSzallitolevelRiport::datumRegio(RiportSav& fejlec) {
  const bool ket = m_a.Ketnyelvu();
  // Height of the coloured caption strip. In one language it is 4.4, so the frame runs from 1 to
  // 10 in a region of 10.1; in two it is 8, and the frame ends at 13.6 of 13.7. Change these sums
  // together.
  const double csik = (ket ? 2 : 1) * kSor + 0.8;
  RiportSav& s = fejlec.Regio(csik + 5.7);
  s.feltetel = fejlecOldalain();
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  QList<std::pair<int, QString>> mezok;
  for (const auto& [tag, mezo] : m_b.Datumok) {
    // Only date-time values get the date format; others, such as an order number, print as their
    // text.
    const QVariant ertek = m_a.fej.value(mezo);
    mezok << std::pair{tag, ertek.typeId() == QMetaType::QDateTime
                                ? ertek.toDateTime().toString(QStringLiteral("yyyy.MM.dd."))
                                : ertek.toString()};
  }
  const int db = int(mezok.size());
  // The cells share the width equally; the lower limit of 1 avoids dividing by zero for a kind
  // that gives no dates.
  const double w = kSzel / qMax(1, db);
  for (int i = 0; i < db; ++i) {
    const double x = i * w;
    s.Szoveg({x, 1.2, w, kSor}, m_a.Felirat(mezok[i].first, m_a.elso)).Meret(8).Kozepre();
    if (ket)
      s.Szoveg({x, 1.2 + kSor, w, kSor}, m_a.Felirat(mezok[i].first, m_a.masod)).Meret(7).Dolt().Kozepre();
    s.Szoveg({x, 1 + csik + kRes, w, 4.2}, mezok[i].second).Nev(QStringLiteral("ppDatum%1").arg(i + 1)).Meret(9).Felkover().Kozepre();
  }
  // Starts at 1 since the outer edges are drawn by the frame; these lines only separate
  // neighbouring cells.
  for (int i = 1; i < db; ++i)
    s.Vonal({i * w, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

// The block under the dates: its captions in one column as wide as the
// widest, the values bold 1 mm right of them.
void TSzallitolevelRiport::blokkRegio(RiportSav& fejlec) {
  QList<std::pair<QString, QString>> sorok;
  for (const TNyomtBlokkSor& b : m_b.Blokk) {
    const QString ertek = m_a.fej.value(b.Mezo).toString().trimmed();
    // An empty value drops the row only if it is marked optional; otherwise its caption prints
    // with nothing beside it.
    if (!(b.Elhagyhato && ertek.isEmpty()))
      sorok << std::pair{m_a.Kettosponttal(b.Tag), ertek};
  }
  // The delivery note gives no block rows and so ends here, without an empty region.
  if (sorok.isEmpty())
    return;
  // Measured at 100 pixels to the em; an 8 pt em is 8 / 72 inch.
  QFont betu;
  betu.setPixelSize(100);
  const QFontMetricsF fm(betu);
  // A caption measured 250 pixels wide is 2.5 em, which at 8 pt is 2.5 * 8 / 72 * 25.4 = 7.06 mm.
  double cimkeW = 0;
  for (const auto& [cimke, ertek] : sorok)
    cimkeW = qMax(cimkeW, fm.horizontalAdvance(cimke) / 100.0 * 8 / 72 * 25.4);
  // Each row takes 4.2 mm, the step of y below, so three rows make a region of 14.1.
  RiportSav& s = fejlec.Regio(sorok.size() * (kSor + 0.6) + 1.5);
  s.feltetel = fejlecOldalain();
  double y = 0.5;
  for (const auto& [cimke, ertek] : sorok) {
    s.Szoveg({0, y, cimkeW + 1, kSor}, cimke).Meret(8);
    s.Szoveg({cimkeW + 1, y, kSzel - cimkeW - 2, kSor}, ertek).Meret(8).Felkover();
    y += kSor + 0.6;
  }
}

// Both the column heads and the lines get their code columns here, which keeps each code under its
// caption. The common column width comes back through szelesseg.
QList<std::pair<QString, double>> TSzallitolevelRiport::kodOszlopok(double& szelesseg) const {
  return BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, m_mennyX, szelesseg);
}

void TSzallitolevelRiport::oszlopFejRegio(RiportSav& fejlec) {
  const bool ket = m_a.Ketnyelvu();
  // One row for the name, one more if any code is printed, one more for a second language. With
  // all three the currency line starts from 1 + 3 * 3.6 = 11.8.
  const int sorok = 1 + (m_vanKod ? 1 : 0) + (ket ? 1 : 0);
  const double devizaY = 1 + sorok * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_allapot);
  // With codes, the captions on the right start in the second row beside the code captions, so
  // that their second language falls in the third.
  const double jobbY = 1 + (m_vanKod ? kSor : 0);
  const auto fej = [&](double x, double y, double w, int tag, Qt::Alignment a) {
    s.Szoveg({x, y, w, kSor}, m_a.Felirat(tag, m_a.elso)).Meret(7).Felkover().Igazitas(a).Illesztes();
    if (ket)
      s.Szoveg({x, y + kSor, w, kSor}, m_a.Felirat(tag, m_a.masod)).Meret(7).Dolt().Igazitas(a).Illesztes();
  };
  if (m_b.SorSzamozas)
    s.Szoveg({0, 1, kSorszamW, kSor}, QStringLiteral("#")).Meret(7).Felkover();
  // With codes the row below is taken by their captions, so a bilingual name caption has to fit on
  // one line. Without codes the second language gets that row.
  s.Szoveg({m_nevX, 1, m_mennyX - m_nevX, kSor}, ket && m_vanKod ? m_a.Felirat(8) : m_a.Felirat(8, m_a.elso))
      .Nev(QStringLiteral("ppMegnevezesFej"))
      .Meret(7)
      .Felkover();
  if (ket && !m_vanKod)
    s.Szoveg({m_nevX, 1 + kSor, m_mennyX - m_nevX, kSor}, m_a.Felirat(8, m_a.masod)).Meret(7).Dolt();
  // Needs an entry for each field name kodOszlopok can return, because at() throws on an unknown
  // one.
  const std::map<QString, int> kodTagok{{QStringLiteral("TERMEKKOD"), 9}, {QStringLiteral("CIKKSZAM"), 50}, {QStringLiteral("VTSZ"), 10}};
  double kodW = 0;
  for (const auto& [mezo, x] : kodOszlopok(kodW))
    fej(x, 1 + kSor, kodW, kodTagok.at(mezo), Qt::AlignLeft);
  fej(m_mennyX, jobbY, kMennyW, 11, Qt::AlignRight);
  fej(m_meeX + 0.8, jobbY, kMeeW - 0.8, 12, Qt::AlignLeft);
  if (m_b.KedvOszlop())
    fej(kKedvX, jobbY, kKedvW, 13, Qt::AlignRight);
  // In mode "2" the column holds a net and a gross price, hence a caption of its own.
  fej(kArX, jobbY, kArW, m_b.EgysegarMod == QLatin1String("2") ? 37 : 14, Qt::AlignRight);
  // With prices hidden the lines leave this column empty, while the other amount columns keep
  // their heads over a dash.
  if (!m_b.ArRejtett)
    fej(kAfaX, jobbY, kAfaW, 15, Qt::AlignRight);
  fej(kNettoX, jobbY, kNettoW, 16, Qt::AlignRight);
  fej(kAfaErtX, jobbY, kAfaErtW, 17, Qt::AlignRight);
  fej(kBruttoX, jobbY, kBruttoW, 18, Qt::AlignRight);
  const QString deviza = QStringLiteral("( ") + m_a.deviza + QStringLiteral(" )");
  for (const auto& [x, w] : std::initializer_list<std::pair<double, double>>{
           {kArX, kArW}, {kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}})
    s.Szoveg({x, devizaY + kRes, w, kSor}, deviza).Nev(QStringLiteral("ppDeviza")).Meret(7).Jobbra();
}

void TSzallitolevelRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  double kodW = 0;
  QList<std::pair<QString, double>> kodok = kodOszlopok(kodW);
  // Places the number, name, codes, quantity and unit, and returns the height at which the prices
  // of the line's first row belong.
  const double sorY = BizonylatTetelEleje(s, {kSorszamW, m_nevX, m_mennyX, kMennyW, m_meeX, kMeeW, std::move(kodok), kodW},
                                          m_b, m_allapot, QStringLiteral("CALCTERMEKNEV"), m_mennyTiz);
  const auto kedvezmeny = [](const RiportKornyezet& k) { return k.Mezo(QStringLiteral("KEDVEZMENY")).toDouble(); };
  // Mode "1" and a discount, or mode "2": the prices and amounts on the line
  // below the quantity.
  const QString mod = m_b.EgysegarMod;
  // Decided for each line as it prints. In mode "1" a line with a 10% discount uses the lower row
  // and its undiscounted neighbour the upper; mode "0" stays in the upper row throughout.
  const auto alsoSor = [mod, kedvezmeny](const RiportKornyezet& k) {
    return mod == QLatin1String("2") || (mod == QLatin1String("1") && kedvezmeny(k) != 0);
  };
  // Adds one amount for one of the two rows. Callers add it twice, with lent false and true; the
  // conditions are opposite, so exactly one of the pair prints on a line.
  const auto ar = [&](double x, double w, const char* mezo, quint8 tiz, const QString& elemNev, bool lent) {
    s.Mezo({x, lent ? sorY + kSor : sorY, w, kSor}, QString::fromLatin1(mezo), SzamMaszk(tiz))
        .Nev(elemNev)
        .Meret(8)
        .Jobbra()
        .Feltetel([alsoSor, lent](const RiportKornyezet& k) { return alsoSor(k) == lent; });
  };
  // A dash in the price and the three amount columns shows that the figures were withheld rather
  // than missing.
  if (m_b.ArRejtett) {
    for (const auto& [x, w] : {std::pair{kArX, kArW}, std::pair{kNettoX, kNettoW}, std::pair{kAfaErtX, kAfaErtW},
                               std::pair{kBruttoX, kBruttoW}})
      s.Szoveg({x, sorY, w, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
  } else {
    // Prices are shown in this branch, so having no discount column means mode "1": the discount
    // then becomes a label in the lower row, ending 1 mm before the price there.
    if (m_b.KedvOszlop())
      s.Kifejezes({kKedvX, sorY, kKedvW, kSor},
                  [kedvezmeny](const RiportKornyezet& k) {
                    return kedvezmeny(k) > 0 ? SzamFormazas(kedvezmeny(k), 2) + QLatin1Char('%') : QString();
                  })
          .Nev(QStringLiteral("ppKedvezmeny"))
          .Meret(8)
          .Jobbra();
    else
      s.Kifejezes({m_meeX - 10, sorY + kSor, kArX - m_meeX + 9, kSor},
                  [a = m_a, kedvezmeny](const RiportKornyezet& k) { return kedvezmenyCimke(a, kedvezmeny(k)); })
          .Nev(QStringLiteral("ppKedvezmenyCimke"))
          .Meret(8)
          .Jobbra()
          .Feltetel([kedvezmeny](const RiportKornyezet& k) { return kedvezmeny(k) != 0; });
    // Net unit price above, gross below, on each line; the amounts stand beside the gross price,
    // as alsoSor is constantly true in this mode.
    if (mod == QLatin1String("2")) {
      s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("EGYSEGARNETTO"), SzamMaszk(m_arTiz)).Nev(QStringLiteral("ppEgysegar")).Meret(8).Jobbra();
      s.Mezo({kArX, sorY + kSor, kArW, kSor}, QStringLiteral("EGYSEGARBRUTTO"), SzamMaszk(m_arTiz)).Meret(8).Jobbra();
    } else {
      // The price before discount, in the upper row of discounted lines in mode "1". An original
      // price of 100 with 10% off shows 100 here, and the label and 90 in the row below.
      s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("ORIGEGYSEGARNETTO"), SzamMaszk(m_arTiz))
          .Meret(8)
          .Jobbra()
          .Feltetel([alsoSor, mod](const RiportKornyezet& k) { return mod == QLatin1String("1") && alsoSor(k); });
      for (const bool lent : {false, true})
        ar(kArX, kArW, "EGYSEGARNETTO", m_arTiz, QStringLiteral("ppEgysegar"), lent);
    }
    for (const bool lent : {false, true}) {
      s.Mezo({kAfaX, lent ? sorY + kSor : sorY, kAfaW, kSor}, QStringLiteral("AFABETUKOD"))
          .Meret(8)
          .Jobbra()
          .Feltetel([alsoSor, lent](const RiportKornyezet& k) { return alsoSor(k) == lent; });
      ar(kNettoX, kNettoW, "NETTO", m_reszTiz, QStringLiteral("ppNetto"), lent);
      ar(kAfaErtX, kAfaErtW, "AFA", m_reszTiz, QStringLiteral("ppAfa"), lent);
      ar(kBruttoX, kBruttoW, "BRUTTO", m_reszTiz, QStringLiteral("ppBrutto"), lent);
    }
  }
  // Fixed for the whole report, not per line: if the lower row may be used at all, the detail text
  // starts two rows down (7.2 mm) even under a line without discount, otherwise one row down (3.6
  // mm).
  const bool ketSor = !m_b.ArRejtett && (mod != QLatin1String("0") || !m_b.KedvOszlop());
  // With photos the comment is printed by kepRegio beside the picture, and the rest of
  // tetelSzoveg, such as serial numbers, is not printed.
  if (m_b.Kep) {
    kepRegio(s);
    return;
  }
  // The text is built once for the condition and again for the value; both callbacks own copies of
  // the options and captions.
  s.Kifejezes({m_nevX, sorY + (ketSor ? 2 : 1) * kSor, kSzel - m_nevX, kSor},
              [b = m_b, a = m_a](const RiportKornyezet& k) { return tetelSzoveg(b, a, k); })
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([b = m_b, a = m_a](const RiportKornyezet& k) { return !tetelSzoveg(b, a, k).isEmpty(); });
}

// The line's photo at the photo width, as high as its proportions ask (at
// most as high as wide), and the comment 5 mm right of it; a photo that
// does not decode prints none.
void TSzallitolevelRiport::kepRegio(RiportSav& s) {
  struct TKep {
    QImage kep;
  };
  // Holds the decoded photo of the current line. The region's and the elements' callbacks share
  // it, and it lives as long as any of them.
  auto kep = std::make_shared<TKep>();
  RiportSav& regio = s.Regio(0);
  const double meret = m_b.KepMeret;
  RiportElem& kepElem = regio.Kep({m_nevX, 0, meret, meret}, QImage()).Nev(QStringLiteral("ppKep"));
  kepElem.Kifejezes([kep](const RiportKornyezet&) { return QVariant(kep->kep); })
      .Feltetel([kep](const RiportKornyezet&) { return !kep->kep.isNull(); });
  RiportElem& megjegyzes =
      regio.Mezo({m_nevX, 0.3, kSzel - m_nevX, kSor}, QStringLiteral("MEGJEGYZES")).Nev(QStringLiteral("ppTetelSzoveg"));
  megjegyzes.Meret(8).Dolt(m_b.MegjegyzesDolt).Nyujthato();
  // Must run before the other callbacks on each line, since it decodes the photo they read; it
  // also replaces the previous line's picture. A line with neither photo nor comment gets no
  // region.
  regio.feltetel = [kep](const RiportKornyezet& k) {
    kep->kep = QImage::fromData(k.Mezo(QStringLiteral("KEP1")).toByteArray());
    return !kep->kep.isNull() || !k.Mezo(QStringLiteral("MEGJEGYZES")).toString().trimmed().isEmpty();
  };
  const double nevX = m_nevX;
  // Sets both elements' places anew for each line, as the previous one may have left other sizes.
  // It holds plain pointers to them, so they must not be moved or removed while the report is in
  // use.
  regio.elotte = [kep, meret, nevX, kepElem = &kepElem, megjegyzes = &megjegyzes](const RiportKornyezet&) {
    const bool van = !kep->kep.isNull();
    double magassag = 0;
    if (van) {
      // Width over height; a zero height counts as square to avoid the division. At 50 mm an 800 x
      // 400 photo gives 50 / 2 + 1 = 26 mm, while a 400 x 800 one would need 101 and is cut to 50.
      const double arany = kep->kep.height() > 0 ? double(kep->kep.width()) / kep->kep.height() : 1;
      magassag = qMin(meret, meret / arany + 1);
    }
    kepElem->hely = QRectF(nevX, 0, meret, magassag);
    // Without a photo the comment starts at the name column and uses the full width from there.
    const double x = van ? nevX + meret + 5 : nevX;
    megjegyzes->hely = QRectF(x, 0.3, kSzel - x, kSor);
  };
}

void TSzallitolevelRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  // The amount payable needs both prices and totals to be shown. With only the prices hidden the
  // totals row is still added, but without its caption.
  const bool arak = !m_b.ArRejtett && !m_b.OsszesenRejtett;
  if (m_b.OsszesenRejtett)
    s.Regio(1.5).Vonal({0, 0.5, kSzel, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla(m_b.Keret);
  else
    BizonylatOsszesenSor(s, {m_mennyX, kMennyW, m_meeX, kMeeW, {{kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}}},
                       m_b.Keret, m_a, arak ? m_a.Kettosponttal(22) : QString(), m_vegTiz);
  if (arak) {
    RiportSav& fizetendo = s.Regio(2 * kSor + 2);
    // Taken from the header, not summed from the lines.
    const double brutto = fejSzam("BRUTTO");
    fizetendo.Szoveg({60, 1, kSzel - 60, 5},
                     m_a.Felirat(254) + QStringLiteral(": ") +
                         SzamFormazas(brutto, quint8(DevizaTizedesSzam(m_vegTiz, m_a.deviza))) + QLatin1Char(' ') + m_a.deviza)
        .Nev(QStringLiteral("ppFizetendo"))
        .Meret(11)
        .Felkover()
        .Jobbra();
    // Stays empty unless the print is in language 1 alone, as the amount in words is given in that
    // language only. For forint it is rounded to a whole number first: 1234.4 is spelled out as
    // 1234.
    QString szoveg;
    if (!m_a.Ketnyelvu() && m_a.elso == 1)
      szoveg = DevizanemForint(m_a.deviza)
                   ? QStringLiteral("(") + SzamSzovegesen(KerekitesTizedesre(brutto, 0)) + QStringLiteral(" forint)")
                   : QStringLiteral("(") + SzamSzovegesen(brutto) + QLatin1Char(' ') + m_a.deviza + QLatin1Char(')');
    fizetendo.Szoveg({0, 1 + kSor + 2, kSzel, kSor}, szoveg).Nev(QStringLiteral("ppSzovegesen")).Meret(8).Jobbra();
  }
  const QString also = fejSzoveg("ALSOMEGJEGYZES");
  if (!also.trimmed().isEmpty())
    MegjegyzesElem(s.Regio(0), {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  // Translates a signature caption into the languages of the print. Capturing this is fine here
  // because the function is called at once and not stored.
  const auto alairas = [this](const QString& szoveg, int forras) {
    return TorzsadatForditas(QStringLiteral("B"), szoveg, forras, m_a.elso, m_a.masod);
  };
  BizonylatAlairasok(s, alairas(m_b.Alairas1, m_b.AlairasForras1), alairas(m_b.Alairas2, m_b.AlairasForras2));
}

}  // namespace

void SzallitolevelTipusuOpciok(TSzallitolevelNyomtLeiras& l, const QString& arValasztas, const QString& hol,
                               const QString& egysegarKulcs, const QString& egysegarAlap, const QString& polchelyKulcs) {
  // Builds the setting's name from its parts: "Termékkód" and "a szállítólevélen" give "Termékkód
  // nyomtatása a szállítólevélen". Both the words and the spaces must match the stored key.
  const auto nyomtatasa = [&hol](const char* mit, const char* alap) {
    return beallitasIgaz(QString::fromUtf8(mit) + QStringLiteral(" nyomtatása ") + hol, QString::fromLatin1(alap));
  };
  // A choice made by the caller overrides the setting: "1" hides the prices, any other non-empty
  // text shows them. The setting itself defaults to showing.
  l.ArRejtett = arValasztas.isEmpty() ? !nyomtatasa("Ár", "1") : arValasztas == QLatin1String("1");
  l.EgysegarMod = BeallitasOlvas(egysegarKulcs, egysegarAlap);
  // Hidden prices leave no use for the net and gross pair, so the ordinary price caption is used.
  // Needs ArRejtett decided above.
  if (l.EgysegarMod == QLatin1String("2") && l.ArRejtett)
    l.EgysegarMod = QStringLiteral("1");
  // Shelf handling must be on in general, which it is not by default; after that the kind's own
  // setting, on by default, can still turn it off.
  l.Polchely = igaz("Polchely kezelése", "0") && beallitasIgaz(polchelyKulcs, QStringLiteral("1"));
  l.Termekkod = nyomtatasa("Termékkód", "0");
  l.Cikkszam = nyomtatasa("Cikkszám", "0");
  l.Vtsz = nyomtatasa("VTSZ", "0");
  l.Raktar = nyomtatasa("Raktár", "0");
  l.Gyariszam = nyomtatasa("Gyári szám", "0");
  l.Lot = nyomtatasa("LOT", "0");
  l.Szavatossag = nyomtatasa("Szavatosság", "0");
}

// Both are defined here, where Riport is a complete type; the header only declares it, and
// destroying the unique_ptr needs the full definition.
TSzallitolevelNyomtForm::TSzallitolevelNyomtForm() = default;
TSzallitolevelNyomtForm::~TSzallitolevelNyomtForm() = default;

std::function<void(Riport&)>& TSzallitolevelNyomtForm::NyomtatoElott() {
  // A single callback shared by all windows of the process; it is empty until someone assigns
  // through the returned reference.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TSzallitolevelNyomtForm::Nyomtatas(int bizonylatId, const QString& eszkoz, int elonezetMod, const QString& fejTabla,
                                        const QString& tetelTabla, const QString& arValasztas) {
  // The settings are read again on each call, so a change takes effect with the next print.
  return SzallitolevelTipusuNyomtatas(szallitolevelLeiras(arValasztas), bizonylatId, eszkoz, elonezetMod, fejTabla,
                                      tetelTabla, NyomtatoElott(), m_report);
}

bool SzallitolevelTipusuNyomtatas(const TSzallitolevelNyomtLeiras& l, int id, const QString& eszkoz, int elonezetMod,
                                  const QString& fejTabla, const QString& tetelTabla,
                                  const std::function<void(Riport&)>& elott, std::unique_ptr<Riport>& riport) {
  // Any device other than the two named ones is treated as the screen.
  const bool kepernyo = eszkoz != QLatin1String("Printer") && eszkoz != QLatin1String("PDFFile");
  // A preview needs no printer; printing on one does.
  if (eszkoz == QLatin1String("Printer") && !NyomtatoEllenorzes())
    return false;
  // Comes before loading because the names end up in the SQL text; an unknown one stops the print
  // with the kind's message.
  if (!BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, l.TaroltFej, l.MunkaFej, l.MunkaTetel, l.TaroltTetel)) {
    HibaUzenet(l.TablaHiba);
    return false;
  }
  {
    HomokoraKurzor homokora;
    TAdatok adatok = adatokBetoltese(id, fejTabla, tetelTabla, l);
    if (adatok.fej.isEmpty()) {
      FigyelmeztetoUzenet(l.HianyUzenet);
      return false;
    }
    // The former report is replaced only here, so a call that stopped earlier leaves it in place.
    // The options are copied, so l is not needed by the report later.
    riport = TSzallitolevelRiport(std::move(adatok), l).Felepites();
    // Preview and PDF get one copy; a printer gets the configured number, with 0 or a negative
    // setting raised to one.
    BizonylatNyomtatoBeallitas(*riport, l.Keret, eszkoz == QLatin1String("Printer") ? qMax(1, l.Peldanyszam) : 1);
  }
  // The PDF path returns before elott is passed on, so that callback plays no part in it.
  if (eszkoz == QLatin1String("PDFFile"))
    return PDFKeszitesEmailhez(*riport, false, QString());
  return BizonylatNyomtatasKiadas(*riport, kepernyo, elonezetMod, elott);
}
