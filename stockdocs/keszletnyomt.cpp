/*
 * Assembles the printable report of one stock document from its header, its lines, the print
 * settings and a description of the document kind. KeszletRiportFelepites creates a short-lived
 * builder whose Felepites fills the page header, the detail band, the summary and the footer, then
 * hands the report to the caller. The column constants are shared by heads, lines and totals,
 * which keeps them aligned. Conditions and texts evaluated during printing hold their own copies,
 * because the builder is gone by then. The kind supplies the title, the right-hand block and
 * optional additions.
 */
#include "stockdocs/keszletnyomt.h"

#include <map>

#include "common/beallitasok.h"
#include "common/bizonylatriport.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/report/riport.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = BizonylatOszlopkoz;
constexpr double kSor = 3.6;  // one 8 pt line

// The amount columns, shared by the column heads, the lines and the totals.
constexpr double kBruttoX = 174, kBruttoW = 22;
// The amount columns are placed so that 0.5 remains between neighbours: the net value ends at 131
// + 21 = 152 and this one starts at 152.5, ends at 173.5 and is followed by the gross at 174. A
// changed width needs the neighbouring positions changed too.
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kMeeW = 9, kMennyW = 16;
// The unit and the quantity are measured leftwards from the unit price, so moving kArX moves both.
// With kRes as the gap the unit starts at 90 - kRes and the quantity at 74 - 3 * kRes.
constexpr double kMeeX = kArX - kRes - kMeeW;
constexpr double kMennyX = kMeeX - 2 * kRes - kMennyW;
constexpr double kSorszamW = 7;

bool igaz(const QString& kulcs, const char* alap) {
  // Nothing but the exact text "1" counts as true. The default is given as text too, since it
  // takes the place of a stored value.
  return BeallitasOlvas(kulcs, QString::fromLatin1(alap)) == QLatin1String("1");
}

// The line's detail text: its comment, then by the settings its serial
// numbers, LOT and expiry date, then what the kind adds.
QString tetelSzoveg(const TKeszletNyomtBeallitasok& b, const TKeszletRiportLeiras& l, const RiportKornyezet& k) {
  // The trimmed value mostly decides whether a field has content; the comment and the serial
  // numbers are then printed from the untrimmed field.
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)).toString().trimmed(); };
  QStringList sorok;
  if (!ertek("MEGJEGYZES").isEmpty())
    sorok << k.Mezo(QStringLiteral("MEGJEGYZES")).toString();
  if (b.Gyariszam && !ertek("GYARISZAM").isEmpty())
    sorok << QStringLiteral("Gyári szám: ") + SorokOsszefuzeseVesszovel(k.Mezo(QStringLiteral("GYARISZAM")).toString());
  if (b.Lot && !ertek("LOTAZONOSITO").isEmpty())
    sorok << QStringLiteral("LOT azonosító: ") + ertek("LOTAZONOSITO");
  // A null date has to be caught here, because KeszletNyomtDatum would return an empty text and
  // leave the label standing alone.
  if (b.Szavatossag && !k.Mezo(QStringLiteral("SZAVATOSSAGIDO")).isNull())
    sorok << QStringLiteral("Szavatosság: ") + KeszletNyomtDatum(k.Mezo(QStringLiteral("SZAVATOSSAGIDO")));
  // The addition of the document kind is optional, so the callback is tested before the call.
  if (l.TetelKiegeszites)
    sorok << l.TetelKiegeszites(k);
  // With no part present the result is empty, which the detail band uses to leave the element out.
  return sorok.join(QStringLiteral("\r\n"));
}

// The report of one document: bands and their page logic.
class TKeszletRiport {
 public:
  TKeszletRiport(const TBizonylatNyomtAdatok& adatok, const TKeszletNyomtBeallitasok& b, const TKeszletRiportLeiras& l)
      : m_a(adatok), m_b(b), m_l(l) {
    // The document carries its own decimal settings; they are split into quantity, unit price,
    // line and final total digits, replacing the defaults of the members.
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    // With line numbers the name starts at 7 + 1 = 8, otherwise at 5 * kRes. Heads, code columns
    // and the detail text are all placed from this value.
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam || m_b.Vtsz;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = m_l.DokumentumNev;
    r->Adatok = m_a.tetelek;
    // The shared page state is connected to the report before the column heads and the lines are
    // built, as both receive the same pointer.
    BizonylatRiportAllapot(*r, m_allapot);
    RiportSav& fejlec = r->OldalFejlec;
    cimRegio(fejlec);
    felekRegio(fejlec);
    datumRegio(fejlec);
    BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
    oszlopFejRegio(fejlec);
    reszletSav(*r);
    osszesitoSav(*r);
    // An empty name gives an empty text, so the label does not appear without a name behind it.
    const QString keszito =
        m_a.keszitoNev.trimmed().isEmpty() ? QString() : QStringLiteral("Készítette: ") + m_a.keszitoNev;
    // The footer's height comes from the helper that fills it, plus 2.
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, QStringLiteral("Oldal:")) + 2;
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  // Copies the setting into the closure instead of capturing this: the condition is evaluated
  // while printing, when the builder no longer exists. Page 1 passes in both cases.
  RiportFeltetel fejlecOldalain() const {
    const bool mindenOldalon = m_b.FejlecMindenOldalon;
    return [mindenOldalon](const RiportKornyezet& k) { return mindenOldalon || k.oldalszam == 1; };
  }
  void cimRegio(RiportSav& fejlec);
  void felekRegio(RiportSav& fejlec);
  void datumRegio(RiportSav& fejlec);
  void oszlopFejRegio(RiportSav& fejlec);
  void reszletSav(Riport& r);
  void osszesitoSav(Riport& r);

  // References to the caller's objects, valid during the build. What the report needs later has to
  // be copied into its closures.
  const TBizonylatNyomtAdatok& m_a;
  const TKeszletNyomtBeallitasok& m_b;
  const TKeszletRiportLeiras& m_l;
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  double m_nevX = 0;
  bool m_vanKod = false;
};

void TKeszletRiport::cimRegio(RiportSav& fejlec) {
  const bool alcim = !m_l.Alcim.isEmpty();
  // The subtitle ends at 11 + 6 = 17 and therefore needs the taller region. The title leaves 50
  // free on both sides, for the logo on the left and the number, 45 wide, on the right.
  RiportSav& s = fejlec.Regio(alcim ? 18 : 14);
  BizonylatLogo(s, m_a.logo, {50, 23});
  s.Szoveg({50, 3, kSzel - 100, 8}, m_l.Cim).Nev(QStringLiteral("ppBizonylatCim")).Meret(16).Felkover().Kozepre();
  if (alcim)
    s.Szoveg({50, 11, kSzel - 100, 6}, m_l.Alcim).Nev(QStringLiteral("ppAlcim")).Meret(11).Felkover().Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, QStringLiteral("Sorszám:")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, fejSzoveg("ID")).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
}

// The issuer on the left, the kind's own block on the right.
void TKeszletRiport::felekRegio(RiportSav& fejlec) {
  // Starts with no height of its own, because the issuer's name and data can stretch; the frame
  // and the dividing line follow the final height through SavMagassag.
  RiportSav& s = fejlec.Regio(0);
  s.feltetel = fejlecOldalain();
  s.Doboz({0, 0, kSzel, 5}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  s.Doboz({0, 0, kSzel, 5}).SavMagassag().Stilus(Qt::SolidLine).Vastagsag(0.2);
  s.Vonal({kSzel / 2, 5, 0, 1}, VonalPozicio::Bal).SavMagassag();
  const double w = kSzel / 2 - 2;
  s.Szoveg({1, 0.6, w, 4}, QStringLiteral("Kiállító adatai:")).Meret(8).Felkover();
  s.Szoveg({1, 6, w, 4.5}, fejSzoveg("KIALLITONEV")).Nev(QStringLiteral("ppKiallitoNev")).Meret(10).Felkover().Nyujthato();
  s.Szoveg({1, 10.5, w, 4}, fejSzoveg("KIALLITOADATOK")).Nev(QStringLiteral("ppKiallitoAdatok")).Meret(9).Nyujthato();
  // The right-hand block is called without a test, so each document kind has to provide it, unlike
  // the two optional additions.
  m_l.JobbBlokk(s, kSzel / 2 + 2, w);
}

void TKeszletRiport::datumRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(kSor + 6.5);
  s.feltetel = fejlecOldalain();
  // The shaded strip is 3.6 + 0.8 = 4.4 high, so the frame ends at 1 + 4.4 + 4.6 = 10, just inside
  // the region's height of 10.1.
  const double csik = kSor + 0.8;
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  const std::pair<QString, QString> mezok[] = {
      {QStringLiteral("Hivatkozási szám"), fejSzoveg("HIVATKOZASISZAM")},
      {QStringLiteral("Bizonylat kelte"), KeszletNyomtDatum(m_a.fej.value(QStringLiteral("KELT")))}};
  const double w = kSzel / 2;
  for (int i = 0; i < 2; ++i) {
    s.Szoveg({i * w, 1.2, w, kSor}, mezok[i].first).Meret(8).Kozepre();
    s.Szoveg({i * w, 1 + csik + kRes, w, 4.2}, mezok[i].second).Nev(QStringLiteral("ppDatum%1").arg(i + 1)).Meret(9).Felkover().Kozepre();
  }
  s.Vonal({w, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

void TKeszletRiport::oszlopFejRegio(RiportSav& fejlec) {
  // The currency line sits below one or two head lines: at 4.6 without product codes, at 8.2 with
  // them. The amount heads use jobbY, one line higher, so they stay directly above their currency.
  const double devizaY = 1 + (m_vanKod ? 2 : 1) * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_allapot);
  const double jobbY = 1 + (m_vanKod ? kSor : 0);
  const auto fej = [&](double x, double y, double w, const QString& szoveg, Qt::Alignment a) {
    return &s.Szoveg({x, y, w, kSor}, szoveg).Meret(7).Felkover().Igazitas(a);
  };
  if (m_b.SorSzamozas)
    fej(0, 1, kSorszamW, QStringLiteral("#"), Qt::AlignLeft);
  fej(m_nevX, 1, kMennyX - m_nevX, m_l.NevFelirat, Qt::AlignLeft)->Nev(QStringLiteral("ppNevFelirat"));
  const std::map<QString, QString> kodFeliratok{{QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód")},
                                               {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
                                               {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor")}};
  double kodW = 0;
  // kodW is filled by the call, which runs before the first pass of the loop, so the body already
  // sees the width. A code field without a caption in the map would make at() throw.
  for (const auto& [mezo, x] : BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, kMennyX, kodW))
    fej(x, 1 + kSor + kRes, kodW, kodFeliratok.at(mezo), Qt::AlignLeft);
  fej(kMennyX, jobbY, kMennyW, QStringLiteral("Menny."), Qt::AlignRight);
  fej(kMeeX + 0.8, jobbY, kMeeW - 0.8, QStringLiteral("Mee."), Qt::AlignLeft);
  // The neutral caption is used when the gross unit price is printed under the net one; with
  // prices switched off the net caption stays, above the dashes.
  fej(kArX, jobbY, kArW, m_b.BruttoEgysegar && m_b.Ar ? QStringLiteral("Egységár") : QStringLiteral("Nettó egységár"),
      Qt::AlignRight);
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

void TKeszletRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  double kodW = 0;
  // Takes the same settings and limits as the column heads, so the codes fall under their
  // captions. The list is not const because it is moved into the layout below.
  QList<std::pair<QString, double>> kodok =
      BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, kMennyX, kodW);
  const double sorY = BizonylatTetelEleje(s, {kSorszamW, m_nevX, kMennyX, kMennyW, kMeeX, kMeeW, std::move(kodok), kodW},
                                          m_b, m_allapot, QStringLiteral("TERMEKNEV"), m_mennyTiz);
  // The first free height under the amounts. It is one line below sorY, or two when the gross unit
  // price takes the second line, so the detail text does not overlap it.
  double alatta = sorY + kSor;
  const std::tuple<double, double, const char*> osszegek[] = {
      {kNettoX, kNettoW, "NETTO"}, {kAfaErtX, kAfaErtW, "AFA"}, {kBruttoX, kBruttoW, "BRUTTO"}};
  if (m_b.Ar) {
    s.Mezo({kArX, sorY, kArW, kSor}, QStringLiteral("EGYSEGARNETTO"), SzamMaszk(m_arTiz)).Nev(QStringLiteral("ppEgysegar")).Meret(8).Jobbra();
    if (m_b.BruttoEgysegar) {
      s.Mezo({kArX, sorY + kSor, kArW, kSor}, QStringLiteral("EGYSEGARBRUTTO"), SzamMaszk(m_arTiz)).Meret(8).Jobbra();
      alatta += kSor;
    }
    s.Mezo({kAfaX, sorY, kAfaW, kSor}, QStringLiteral("AFABETUKOD")).Meret(8).Jobbra();
    for (const auto& [x, w, mezo] : osszegek)
      s.Mezo({x, sorY, w, kSor}, QString::fromLatin1(mezo), SzamMaszk(m_reszTiz)).Meret(8).Jobbra();
  } else {
    // Without prices a dash fills the unit price and the three value columns; the tax code is left
    // out, as its head is.
    s.Szoveg({kArX, sorY, kArW, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
    for (const auto& [x, w, mezo] : osszegek)
      s.Szoveg({x, sorY, w, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
  }
  // b and l are copies, not references to the members, because the text is computed for each line
  // during printing, after the builder is gone. The same function serves the text and its
  // condition, so an empty text takes no room.
  const auto szoveg = [b = m_b, l = m_l](const RiportKornyezet& k) { return tetelSzoveg(b, l, k); };
  s.Kifejezes({m_nevX, alatta, kSzel - m_nevX, kSor}, szoveg)
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([szoveg](const RiportKornyezet& k) { return !szoveg(k).isEmpty(); });
}

void TKeszletRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  // The totals use the column positions of the lines. With prices switched off the caption is
  // passed empty.
  BizonylatOsszesenSor(s, {kMennyX, kMennyW, kMeeX, kMeeW, {{kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}}},
                       true, m_a, m_b.Ar ? QStringLiteral("Összesen:") : QString(), m_vegTiz);
  if (m_l.OsszesitoKiegeszites)
    m_l.OsszesitoKiegeszites(s);
  const QString also = fejSzoveg("ALSOMEGJEGYZES");
  // The trimmed text only decides whether the note is printed; the note itself keeps its original
  // spacing. It comes after the kind's own addition and before the signatures.
  if (!also.trimmed().isEmpty())
    MegjegyzesElem(s.Regio(0), {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  BizonylatAlairasok(s, m_b.Alairas1, m_b.Alairas2);
}

}  // namespace

TKeszletNyomtBeallitasok::TKeszletNyomtBeallitasok(const QString& utotag, const QString& alairas1,
                                                   const QString& alairas1Alap, const QString& alairas2,
                                                   const QString& alairas2Alap, const QString& peldanyszam,
                                                   const QString& peldanyszamAlap)
    : Polchely(igaz(QStringLiteral("Polchely kezelése"), "0") &&
               igaz(QStringLiteral("Polchely nyomtatása ") + utotag, "1")),
      Gyariszam(igaz(QStringLiteral("Gyári szám nyomtatása ") + utotag, "0")),
      Lot(igaz(QStringLiteral("LOT nyomtatása ") + utotag, "0")),
      Szavatossag(igaz(QStringLiteral("Szavatosság nyomtatása ") + utotag, "0")),
      Ar(igaz(QStringLiteral("Ár nyomtatása ") + utotag, "1")),
      BruttoEgysegar(igaz(QStringLiteral("Bruttó egységár nyomtatása ") + utotag, "0")),
      Termekkod(igaz(QStringLiteral("Termékkód nyomtatása ") + utotag, "0")),
      Cikkszam(igaz(QStringLiteral("Cikkszám nyomtatása ") + utotag, "0")),
      Vtsz(igaz(QStringLiteral("VTSZ nyomtatása ") + utotag, "0")),
      Alairas1(BeallitasOlvas(alairas1, alairas1Alap)),
      Alairas2(BeallitasOlvas(alairas2, alairas2Alap)),
      Peldanyszam(EgeszSzamSzovegbol(BeallitasOlvas(peldanyszam, peldanyszamAlap))) {}

std::unique_ptr<Riport> KeszletRiportFelepites(const TBizonylatNyomtAdatok& adatok, const TKeszletNyomtBeallitasok& b,
                                               const TKeszletRiportLeiras& leiras) {
  // The builder lives until the end of this statement, so the three arguments have to stay valid
  // during the call, and the finished report is returned by ownership.
  return TKeszletRiport(adatok, b, leiras).Felepites();
}

// A null or unreadable value becomes an invalid date and so an empty text; 5 March 2024 gives
// "2024.03.05.".
QString KeszletNyomtDatum(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd.")); }
