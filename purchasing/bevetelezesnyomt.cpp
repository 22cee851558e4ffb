/*
 * Builds and prints the paper form of one goods receipt. Nyomtatas reads the settings, loads
 * header and lines from the stored or the working tables, and TBevetelezesRiport turns them into
 * the bands of a Riport for the common print flow. Column heads, detail lines and totals take
 * their places from the same constants, so a column moves in all three together. The builder is
 * gone before the report prints, so the report's callbacks hold copies of the settings and the
 * page state is shared through m_allapot.
 */
#include "purchasing/bevetelezesnyomt.h"

#include <QStringList>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/cimbontas.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/megjelenites.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = BizonylatOszlopkoz;
constexpr double kSor = 3.6;    // one 8 pt line

// The amount columns, shared by the column heads, the lines and the totals.
constexpr double kBruttoX = 174, kBruttoW = 22;
// Each amount column ends half a unit before the next begins: unit price 99 + 22.5 = 121.5, VAT
// rate 122 + 8.5 = 130.5, net 131 + 21 = 152, VAT amount 152.5 + 21 = 173.5, gross 174 to 196.
// Widening one means shifting its neighbours by hand.
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kMeeW = 9, kMennyW = 16;
// Unit and quantity are placed backwards from the unit price and follow when kArX moves: the unit
// starts at 90 - kRes, the quantity at 74 - 3 * kRes. The quantity's left edge is also the right
// limit for the name heading and the codes.
constexpr double kMeeX = kArX - kRes - kMeeW;
constexpr double kMennyX = kMeeX - 2 * kRes - kMennyW;
constexpr double kSorszamW = 7;

// Only the exact text "1" switches a setting on; an empty value or another word counts as off.
bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

QString datum(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd.")); }

// The company settings that shape the print.
struct TBeallitasok : TBizonylatNyomtBeallitasok {
  // These initialisers run when an object is constructed, so each Nyomtatas call reads the
  // settings anew and one print keeps the same set throughout. The shelf location needs both
  // settings; with shelf handling off the second is not even read.
  bool Polchely = beallitasIgaz(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) &&
                  beallitasIgaz(QStringLiteral("Polchely nyomtatása bevételezésnél"), QStringLiteral("1"));
  bool Gyariszam = beallitasIgaz(QStringLiteral("Gyári szám nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Lot = beallitasIgaz(QStringLiteral("LOT nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Szavatossag = beallitasIgaz(QStringLiteral("Szavatosság nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Raktar = beallitasIgaz(QStringLiteral("Raktár nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Ar = beallitasIgaz(QStringLiteral("Ár nyomtatása bevételezésnél"), QStringLiteral("1"));
  bool BruttoEgysegar = beallitasIgaz(QStringLiteral("Bruttó egységár nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Termekkod = beallitasIgaz(QStringLiteral("Termékkód nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Cikkszam = beallitasIgaz(QStringLiteral("Cikkszám nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Vtsz = beallitasIgaz(QStringLiteral("VTSZ nyomtatása bevételezésnél"), QStringLiteral("0"));
  QString Alairas1 = BeallitasOlvas(QStringLiteral("Bevételezés aláírás1"), QStringLiteral("Bevételező"));
  QString Alairas2 = BeallitasOlvas(QStringLiteral("Bevételezés aláírás2"), QStringLiteral("Átadó"));
  int Peldanyszam =
      EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Bevételezési bizonylat példányszáma"), QStringLiteral("2")));
};

// When loading fails the structure goes back as it stands; the caller takes an empty header as the
// sign that there is nothing to print.
TBizonylatNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TBizonylatNyomtAdatok a;
  if (!BizonylatNyomtAdatokBetoltese(a, id, fejTabla, tetelTabla, QStringLiteral("+"), QString(), b.Polchely, b))
    return a;
  // A working table is passed on under its own name, so "#tempbevetbizonylat" stays as it is,
  // while "bevetbizonylat" is replaced by "cimbontas".
  a.deviza = IntelligensHUFFormatum(QStringLiteral("HUF"),
                                    fejTabla.startsWith(QLatin1Char('#')) ? fejTabla : QStringLiteral("cimbontas"),
                                    QStringLiteral("+"), id);
  return a;
}

// The line's detail text: its comment, then by the settings its serial
// numbers, LOT, expiry date, warehouse and shelf location.
QString tetelSzoveg(const TBeallitasok& b, const RiportKornyezet& k) {
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)); };
  // A field holding only blanks counts as unfilled, but a filled one prints untrimmed.
  const auto kitoltott = [&](const char* mezo) { return !ertek(mezo).toString().trimmed().isEmpty(); };
  QStringList sorok;
  if (kitoltott("MEGJEGYZES"))
    sorok << ertek("MEGJEGYZES").toString();
  if (b.Gyariszam && kitoltott("GYARISZAM"))
    sorok << QStringLiteral("Gyári szám: ") + SorokOsszefuzeseVesszovel(ertek("GYARISZAM").toString());
  if (b.Lot && kitoltott("LOTAZONOSITO"))
    sorok << QStringLiteral("LOT azonosító: ") + ertek("LOTAZONOSITO").toString();
  if (b.Szavatossag && !ertek("SZAVATOSSAGIDO").isNull())
    sorok << QStringLiteral("Szavatosság: ") + datum(ertek("SZAVATOSSAGIDO"));
  // The shelf has no fixed line of its own. With the warehouse printed it follows in brackets, as
  // in "Bevételező raktár: Központi (polchely: A-3)"; with the warehouse switched off or blank it
  // becomes "Polchely: A-3".
  const bool polchely = b.Polchely && kitoltott("POLCHELYAZONOSITO");
  if (b.Raktar && kitoltott("RAKTARNEVE"))
    sorok << QStringLiteral("Bevételező raktár: ") + ertek("RAKTARNEVE").toString() +
                 (polchely ? QStringLiteral(" (polchely: ") + ertek("POLCHELYAZONOSITO").toString() + QLatin1Char(')')
                           : QString());
  else if (polchely)
    sorok << QStringLiteral("Polchely: ") + ertek("POLCHELYAZONOSITO").toString();
  // With no parts the join gives an empty string, and the detail band leaves the element out on
  // that.
  return sorok.join(QStringLiteral("\r\n"));
}

// The report of one receipt: bands and their page logic.
class TBevetelezesRiport {
 public:
  TBevetelezesRiport(TBizonylatNyomtAdatok adatok, TBeallitasok beallitasok)
      : m_a(std::move(adatok)), m_b(std::move(beallitasok)) {
    // The decimals come from the receipt's own header, with separate counts for quantity, unit
    // price, line amounts and final totals.
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    // With line numbers the name starts at 7 + 1 = 8, clear of the number column. The value has to
    // be set before Felepites, because the name heading and the code columns are measured from it.
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam || m_b.Vtsz;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = QStringLiteral("Bevételezési bizonylat (") + fejSzoveg("ID") + QStringLiteral(") - ") +
                       fejSzoveg("UGYFELNEV").trimmed();
    r->Adatok = m_a.tetelek;
    // The column heads and the detail lines are given this same pointer later; being shared, the
    // state outlives the builder.
    BizonylatRiportAllapot(*r, m_allapot);
    fejlecSav(*r);
    reszletSav(*r);
    osszesitoSav(*r);
    lablecSav(*r);
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  RiportFeltetel fejlecOldalain() const {
    // The flag is copied into a local so that the returned callback does not reach back into the
    // builder, which no longer exists when the pages are laid out.
    const bool mindenOldalon = m_b.FejlecMindenOldalon;
    return [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; };
  }

  void fejlecSav(Riport& r);
  void cimRegio(RiportSav& fejlec);
  void partnerRegio(RiportSav& fejlec);
  void datumRegio(RiportSav& fejlec);
  void oszlopFejRegio(RiportSav& fejlec);
  void reszletSav(Riport& r);
  void osszesitoSav(Riport& r);
  void lablecSav(Riport& r);
  // Where the product code, article number and customs code print: their
  // left edges and the common width.
  QList<std::pair<QString, double>> kodOszlopok(double& szelesseg) const;

  TBizonylatNyomtAdatok m_a;
  TBeallitasok m_b;
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  double m_nevX = 0;
  bool m_vanKod = false;
};

void TBevetelezesRiport::fejlecSav(Riport& r) {
  RiportSav& fejlec = r.OldalFejlec;
  cimRegio(fejlec);
  partnerRegio(fejlec);
  datumRegio(fejlec);
  BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
  oszlopFejRegio(fejlec);
}

void TBevetelezesRiport::cimRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(14);
  BizonylatLogo(s, m_a.logo, {50, 23});
  // The title box leaves 50 free on both sides, room for the logo on the left and the 45 wide
  // number on the right, and so stays centred on the page.
  s.Szoveg({50, 3, kSzel - 100, 8}, QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"))
      .Nev(QStringLiteral("ppBizonylatCim"))
      .Meret(16)
      .Felkover()
      .Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, QStringLiteral("Sorszám:")).Nev(QStringLiteral("ppSorszamFelirat")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, fejSzoveg("ID")).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
}

void TBevetelezesRiport::partnerRegio(RiportSav& fejlec) {
  BizonylatPartnerRegio(fejlec, fejlecOldalain(), m_b.FejlecSzin, m_a.fej, QStringLiteral("Kiállító adatai:"),
                        QStringLiteral("Partner adatai:"));
}

void TBevetelezesRiport::datumRegio(RiportSav& fejlec) {
  // The heights belong together: the caption strip is 3.6 + 0.8 = 4.4, the frame starts at 1 and
  // is 4.4 + 4.6 = 9 high, so it ends at 10, just inside the region's 3.6 + 6.5 = 10.1.
  RiportSav& s = fejlec.Regio(kSor + 6.5);
  s.feltetel = fejlecOldalain();
  const double csik = kSor + 0.8;
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  const std::pair<QString, QString> mezok[] = {{QStringLiteral("Hivatkozási szám"), fejSzoveg("HIVATKOZASISZAM")},
                                               {QStringLiteral("Bizonylat kelte"), datum(m_a.fej.value(QStringLiteral("KELT")))}};
  const double w = kSzel / 2;
  for (int i = 0; i < 2; ++i) {
    const double x = i * w;
    s.Szoveg({x, 1.2, w, kSor}, mezok[i].first).Meret(8).Kozepre();
    s.Szoveg({x, 1 + csik + kRes, w, 4.2}, mezok[i].second).Nev(QStringLiteral("ppDatum%1").arg(i + 1)).Meret(9).Felkover().Kozepre();
  }
  s.Vonal({w, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

// Heads and lines both ask here, so a code and its caption get the same left edge and width. The
// width comes back through szelesseg and is usable only after the call.
QList<std::pair<QString, double>> TBevetelezesRiport::kodOszlopok(double& szelesseg) const {
  return BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, kMennyX, szelesseg);
}

void TBevetelezesRiport::oszlopFejRegio(RiportSav& fejlec) {
  // With codes the head has two text rows: the currency row is based at 1 + 2 * 3.6 = 8.2 and the
  // captions from quantity to gross drop to 4.6, beside the code captions. Without codes the two
  // values are 4.6 and 1.
  const double devizaY = 1 + (m_vanKod ? 2 : 1) * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_allapot);
  const double jobbY = 1 + (m_vanKod ? kSor : 0);
  const auto fej = [&](double x, double y, double w, const QString& szoveg, Qt::Alignment a) {
    s.Szoveg({x, y, w, kSor}, szoveg).Meret(7).Felkover().Igazitas(a);
  };
  if (m_b.SorSzamozas)
    fej(0, 1, kSorszamW, QStringLiteral("#"), Qt::AlignLeft);
  fej(m_nevX, 1, kMennyX - m_nevX, QStringLiteral("Megnevezés"), Qt::AlignLeft);
  // The lookup below uses at(), which throws on an absent key, so a further code column also needs
  // its caption here.
  const std::map<QString, QString> kodFeliratok{{QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód")},
                                               {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
                                               {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor")}};
  double kodW = 0;
  for (const auto& [mezo, x] : kodOszlopok(kodW))
    fej(x, 1 + kSor + kRes, kodW, kodFeliratok.at(mezo), Qt::AlignLeft);
  fej(kMennyX, jobbY, kMennyW, QStringLiteral("Menny."), Qt::AlignRight);
  fej(kMeeX + 0.8, jobbY, kMeeW - 0.8, QStringLiteral("Mee."), Qt::AlignLeft);
  // The caption says net only when the net price stands alone; with the gross price printed
  // beneath it the plain word covers both.
  fej(kArX, jobbY, kArW, m_b.BruttoEgysegar ? QStringLiteral("Egységár") : QStringLiteral("Nettó egységár"), Qt::AlignRight);
  // The VAT rate caption goes away with the prices because the lines then leave this column empty;
  // the other amount columns keep their captions and show dashes.
  if (m_b.Ar)
    fej(kAfaX, jobbY, kAfaW, QStringLiteral("ÁFA"), Qt::AlignRight);
  fej(kNettoX, jobbY, kNettoW, QStringLiteral("Nettó érték"), Qt::AlignRight);
  fej(kAfaErtX, jobbY, kAfaErtW, QStringLiteral("ÁFA érték"), Qt::AlignRight);
  fej(kBruttoX, jobbY, kBruttoW, QStringLiteral("Bruttó érték"), Qt::AlignRight);
  const QString deviza = QStringLiteral("( ") + m_a.deviza + QStringLiteral(" )");
  for (const auto& [x, w] : std::initializer_list<std::pair<double, double>>{
           {kArX, kArW}, {kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}})
    s.Szoveg({x, devizaY + kRes, w, kSor}, deviza).Meret(7).Jobbra();
}

void TBevetelezesRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  double kodW = 0;
  QList<std::pair<QString, double>> kodok = kodOszlopok(kodW);
  const double sorY = BizonylatTetelEleje(s, {kSorszamW, m_nevX, kMennyX, kMennyW, kMeeX, kMeeW, std::move(kodok), kodW},
                                          m_b, m_allapot, QStringLiteral("TERMEKNEV"), m_mennyTiz);
  // The first free row for the detail text: sorY + 3.6, or sorY + 7.2 when the gross unit price
  // takes a second row. Without that extra step the full-width text would run into the gross
  // price.
  double alatta = sorY + kSor;
  if (m_b.Ar) {
    s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("EGYSEGARNETTO"), SzamMaszk(m_arTiz)).Nev(QStringLiteral("ppEgysegar")).Meret(8).Jobbra();
    if (m_b.BruttoEgysegar) {
      s.Mezo({kArX, sorY + kSor, kArW, kSor}, QStringLiteral("EGYSEGARBRUTTO"), SzamMaszk(m_arTiz))
          .Nev(QStringLiteral("ppBruttoEgysegar"))
          .Meret(8)
          .Jobbra();
      alatta += kSor;
    }
    s.Mezo({kAfaX, sorY, kAfaW, kSor}, QStringLiteral("AFABETUKOD")).Meret(8).Jobbra();
    for (const auto& [x, w, mezo] : {std::tuple{kNettoX, kNettoW, "NETTO"}, std::tuple{kAfaErtX, kAfaErtW, "AFA"},
                                     std::tuple{kBruttoX, kBruttoW, "BRUTTO"}})
      s.Mezo({x, sorY, w, kSor}, QString::fromLatin1(mezo), SzamMaszk(m_reszTiz)).Meret(8).Jobbra();
  } else {
    for (const auto& [x, w] : {std::pair{kArX, kArW}, std::pair{kNettoX, kNettoW}, std::pair{kAfaErtX, kAfaErtW},
                               std::pair{kBruttoX, kBruttoW}})
      s.Szoveg({x, sorY, w, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
  }
  // Text and condition both call tetelSzoveg with their own copy of the settings, so the decision
  // to print and the printed text follow the same rules.
  s.Kifejezes({m_nevX, alatta, kSzel - m_nevX, kSor}, [b = m_b](const RiportKornyezet& k) { return tetelSzoveg(b, k); })
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([b = m_b](const RiportKornyezet& k) { return !tetelSzoveg(b, k).isEmpty(); });
}

void TBevetelezesRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  // The sums get the column places of the lines but their own decimal count, m_vegTiz, which may
  // differ from that of the line amounts. With prices off the caption is handed over empty.
  BizonylatOsszesenSor(s, {kMennyX, kMennyW, kMeeX, kMeeW, {{kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}}},
                       true, m_a, m_b.Ar ? QStringLiteral("Összesen:") : QString(), m_vegTiz);
  const QString also = fejSzoveg("ALSOMEGJEGYZES");
  if (!also.trimmed().isEmpty()) {
    RiportSav& reg = s.Regio(0);
    MegjegyzesElem(reg, {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  }
  BizonylatAlairasok(s, m_b.Alairas1, m_b.Alairas2);
}

void TBevetelezesRiport::lablecSav(Riport& r) {
  const QString keszito =
      m_a.keszitoNev.trimmed().isEmpty() ? QString() : QStringLiteral("Készítette: ") + m_a.keszitoNev;
  // The height is taken from what BizonylatLablec returns, plus 2, so the call has to stay part of
  // this assignment.
  r.OldalLablec.magassag = BizonylatLablec(r.OldalLablec, keszito, QStringLiteral("Oldal:")) + 2;
}

}  // namespace

TBevetelezesNyomtForm::TBevetelezesNyomtForm() = default;
TBevetelezesNyomtForm::~TBevetelezesNyomtForm() = default;

std::function<void(Riport&)>& TBevetelezesNyomtForm::NyomtatoElott() {
  // One hook serves the whole program. The reference lets a caller install a function by plain
  // assignment; it stays in force for later prints until replaced.
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TBevetelezesNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                      const QString& tetelTabla) {
  const TBeallitasok beallitasok;
  const TBizonylatNyomtatas ny{
      kepernyo,
      elonezetMod,
      BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, "bevetbizonylat", "#tempbevetbizonylat", "#tempbevetbiztetel"),
      QStringLiteral("A bevételezési bizonylat nem nyomtatható: ismeretlen adattábla!"),
      QStringLiteral("Ezt a bevételezési bizonylatot egy másik felhasználó törölte a rendszerből!"),
      beallitasok.Keret,
      beallitasok.Peldanyszam};
  return BizonylatNyomtatasMenete(
      ny,
      [&]() -> std::unique_ptr<Riport> {
        // The lambda refers to this call's arguments and settings, so it may run only until
        // Nyomtatas returns.
        TBizonylatNyomtAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, beallitasok);
        // An empty header gives nullptr instead of a report; otherwise the temporary builder takes
        // over the data and ends with this statement.
        return adatok.fej.isEmpty() ? nullptr : TBevetelezesRiport(std::move(adatok), beallitasok).Felepites();
      },
      NyomtatoElott(), m_report);
}
