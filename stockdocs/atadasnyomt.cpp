#include "stockdocs/atadasnyomt.h"

#include <QStringList>
#include <map>

#include "common/beallitasok.h"
#include "common/bizonylatnyomt.h"
#include "common/bizonylatriport.h"
#include "common/keszlet.h"
#include "common/listanyomtkeret.h"
#include "common/nyomtatas.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "platform/db/lekerdezes.h"
#include "platform/report/riport.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

constexpr double kSzel = BizonylatSzelesseg;
constexpr double kRes = BizonylatOszlopkoz;
constexpr double kSor = 3.6;  // one 8 pt line

// The amount columns, shared by the column heads, the lines and the totals.
constexpr double kBruttoX = 174, kBruttoW = 22;
constexpr double kAfaErtX = 152.5, kAfaErtW = 21;
constexpr double kNettoX = 131, kNettoW = 21;
constexpr double kAfaX = 122, kAfaW = 8.5;
constexpr double kArX = 99, kArW = 22.5;
constexpr double kMeeW = 9, kMennyW = 16;
constexpr double kMeeX = kArX - kRes - kMeeW;
constexpr double kMennyX = kMeeX - 2 * kRes - kMennyW;
constexpr double kSorszamW = 7;

bool igaz(const char* kulcs, const char* alap) {
  return BeallitasOlvas(QString::fromUtf8(kulcs), QString::fromUtf8(alap)) == QLatin1String("1");
}

QString datum(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd.")); }

// The company settings that shape the print.
struct TBeallitasok : TBizonylatNyomtBeallitasok {
  bool Polchely = igaz("Polchely kezelése", "0") && igaz("Polchely nyomtatása átadásnál", "1");
  bool Gyariszam = igaz("Gyári szám nyomtatása átadásnál", "0");
  bool Lot = igaz("LOT nyomtatása átadásnál", "0");
  bool Szavatossag = igaz("Szavatosság nyomtatása átadásnál", "0");
  bool Ar = igaz("Ár nyomtatása átadásnál", "1");
  bool BruttoEgysegar = igaz("Bruttó egységár nyomtatása átadásnál", "0");
  bool Termekkod = igaz("Termékkód nyomtatása átadásnál", "0");
  bool Cikkszam = igaz("Cikkszám nyomtatása átadásnál", "0");
  bool Vtsz = igaz("VTSZ nyomtatása átadásnál", "0");
  QString Alairas1 = BeallitasOlvas(QStringLiteral("Átadás aláírás1"), QStringLiteral("Árukiadó"));
  QString Alairas2 = BeallitasOlvas(QStringLiteral("Átadás aláírás2"), QStringLiteral("Bevételező"));
  int Peldanyszam =
      EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Átadási bizonylat példányszáma"), QStringLiteral("2")));
};

// The product's shelf in the warehouse; the product code as a placeholder
// that prints nothing while shelves are not printed.
QString polcOszlop(bool polchely, const QString& raktar, const char* nev) {
  const QString mint = QStringLiteral(" as ") + QString::fromLatin1(nev) + QStringLiteral(", ");
  return polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=") + raktar +
                        QStringLiteral(" and p.termekid=bt.termekid)") + mint
                  : QStringLiteral("bt.termekkod") + mint;
}

// The header with the two warehouses' names, and the source rows with the
// product's shelf in the source and in the target warehouse.
TBizonylatNyomtAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TBizonylatNyomtAdatok a;
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select FORRASRAKTAR, CELRAKTAR from ") + MunkaTablaNev(fejTabla) + QStringLiteral(" where ID = ?"),
         {id});
  if (f.Eof())
    return a;
  const QString forras = f.AsString(QStringLiteral("FORRASRAKTAR"));
  const QString cel = f.AsString(QStringLiteral("CELRAKTAR"));
  f.Close();
  const QString polc = polcOszlop(b.Polchely, forras, "polchelyazonosito") +
                       polcOszlop(b.Polchely, cel, "polchelyazonosito2");
  const QString tetel = MunkaTablaNev(tetelTabla);
  const QString sorok = tetel + QStringLiteral(" bt where bt.fejtipus='W' and bt.keszletvaltozas<0 and bt.fejid=?");
  if (!BizonylatNyomtAdatokLekerdezese(
          a, id, fejTabla,
          QStringLiteral("select bt.*, ") + polc +
              QStringLiteral("(select a.rovidnev from afakulcs a where a.id=bt.afakod) afabetukod from ") + sorok +
              QStringLiteral(" order by bt.id"),
          sorok, {id}, b))
    return a;
  a.fej.insert(QStringLiteral("FORRASRAKTARNEVE"), RaktarNevLekerdezes(forras.toInt()));
  a.fej.insert(QStringLiteral("CELRAKTARNEVE"), RaktarNevLekerdezes(cel.toInt()));
  a.deviza = Foablak().FoDevizanem;
  return a;
}

// The line's detail text: its comment, then by the settings its serial
// numbers, LOT, expiry date and the shelves it leaves and arrives at.
QString tetelSzoveg(const TBeallitasok& b, const RiportKornyezet& k) {
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)).toString().trimmed(); };
  QStringList sorok;
  if (!ertek("MEGJEGYZES").isEmpty())
    sorok << k.Mezo(QStringLiteral("MEGJEGYZES")).toString();
  if (b.Gyariszam && !ertek("GYARISZAM").isEmpty())
    sorok << QStringLiteral("Gyári szám: ") + SorokOsszefuzeseVesszovel(k.Mezo(QStringLiteral("GYARISZAM")).toString());
  if (b.Lot && !ertek("LOTAZONOSITO").isEmpty())
    sorok << QStringLiteral("LOT azonosító: ") + ertek("LOTAZONOSITO");
  if (b.Szavatossag && !k.Mezo(QStringLiteral("SZAVATOSSAGIDO")).isNull())
    sorok << QStringLiteral("Szavatosság: ") + datum(k.Mezo(QStringLiteral("SZAVATOSSAGIDO")));
  if (b.Polchely) {
    const QString ki = ertek("POLCHELYAZONOSITO");
    const QString be = ertek("POLCHELYAZONOSITO2");
    if (!ki.isEmpty())
      sorok << QStringLiteral("Polchely (ki): ") + ki + (be.isEmpty() ? QString() : QStringLiteral(", polchely (be): ") + be);
    else if (!be.isEmpty())
      sorok << QStringLiteral("Polchely (be): ") + be;
  }
  return sorok.join(QStringLiteral("\r\n"));
}

// The report of one transfer: bands and their page logic.
class TAtadasRiport {
 public:
  TAtadasRiport(TBizonylatNyomtAdatok adatok, TBeallitasok beallitasok)
      : m_a(std::move(adatok)), m_b(std::move(beallitasok)) {
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam || m_b.Vtsz;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = QStringLiteral("Raktárak közötti átadás (") + fejSzoveg("ID") + QLatin1Char(')');
    r->Adatok = m_a.tetelek;
    BizonylatRiportAllapot(*r, m_allapot);
    RiportSav& fejlec = r->OldalFejlec;
    cimRegio(fejlec);
    felekRegio(fejlec);
    datumRegio(fejlec);
    BizonylatFelsoMegjegyzes(fejlec, fejSzoveg("FELSOMEGJEGYZES"));
    oszlopFejRegio(fejlec);
    reszletSav(*r);
    osszesitoSav(*r);
    const QString keszito =
        m_a.keszitoNev.trimmed().isEmpty() ? QString() : QStringLiteral("Készítette: ") + m_a.keszitoNev;
    r->OldalLablec.magassag = BizonylatLablec(r->OldalLablec, keszito, QStringLiteral("Oldal:")) + 2;
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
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

  TBizonylatNyomtAdatok m_a;
  TBeallitasok m_b;
  TBizonylatRiportAllapotMutato m_allapot = std::make_shared<TBizonylatRiportAllapot>();
  quint8 m_mennyTiz = 2, m_arTiz = 2, m_reszTiz = 0, m_vegTiz = 0;
  double m_nevX = 0;
  bool m_vanKod = false;
};

void TAtadasRiport::cimRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(14);
  BizonylatLogo(s, m_a.logo, {50, 23});
  s.Szoveg({50, 3, kSzel - 100, 8}, QStringLiteral("RAKTÁRAK KÖZÖTTI ÁTADÁS"))
      .Nev(QStringLiteral("ppBizonylatCim"))
      .Meret(16)
      .Felkover()
      .Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, QStringLiteral("Sorszám:")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, fejSzoveg("ID")).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
}

// The issuer on the left; on the right the warehouse the goods leave and
// the one they arrive in, the names in bold.
void TAtadasRiport::felekRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(0);
  s.feltetel = fejlecOldalain();
  s.Doboz({0, 0, kSzel, 5}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  s.Doboz({0, 0, kSzel, 5}).SavMagassag().Stilus(Qt::SolidLine).Vastagsag(0.2);
  s.Vonal({kSzel / 2, 5, 0, 1}, VonalPozicio::Bal).SavMagassag();
  const double w = kSzel / 2 - 2;
  s.Szoveg({1, 0.6, w, 4}, QStringLiteral("Kiállító adatai:")).Meret(8).Felkover();
  s.Szoveg({1, 6, w, 4.5}, fejSzoveg("KIALLITONEV")).Nev(QStringLiteral("ppKiallitoNev")).Meret(10).Felkover().Nyujthato();
  s.Szoveg({1, 10.5, w, 4}, fejSzoveg("KIALLITOADATOK")).Nev(QStringLiteral("ppKiallitoAdatok")).Meret(9).Nyujthato();
  const double x = kSzel / 2 + 2;
  s.Szoveg({x, 0.6, w, 4}, QStringLiteral("Érintett raktárak:")).Meret(8).Felkover();
  const std::pair<const char*, const char*> raktarak[] = {{"Árukiadó raktár:", "FORRASRAKTARNEVE"},
                                                          {"Bevételező raktár:", "CELRAKTARNEVE"}};
  double y = 6;
  for (const auto& [felirat, mezo] : raktarak) {
    s.Szoveg({x, y, w, 4.2}, QString::fromUtf8(felirat)).Meret(10);
    s.Szoveg({x, y + 4.2, w, 4.2}, fejSzoveg(mezo)).Nev(QStringLiteral("pp") + QString::fromLatin1(mezo)).Meret(10).Felkover();
    y += 12.6;
  }
}

void TAtadasRiport::datumRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(kSor + 6.5);
  s.feltetel = fejlecOldalain();
  const double csik = kSor + 0.8;
  s.Doboz({0, 1, kSzel, csik}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  const std::pair<QString, QString> mezok[] = {{QStringLiteral("Hivatkozási szám"), fejSzoveg("HIVATKOZASISZAM")},
                                               {QStringLiteral("Bizonylat kelte"), datum(m_a.fej.value(QStringLiteral("KELT")))}};
  const double w = kSzel / 2;
  for (int i = 0; i < 2; ++i) {
    s.Szoveg({i * w, 1.2, w, kSor}, mezok[i].first).Meret(8).Kozepre();
    s.Szoveg({i * w, 1 + csik + kRes, w, 4.2}, mezok[i].second).Nev(QStringLiteral("ppDatum%1").arg(i + 1)).Meret(9).Felkover().Kozepre();
  }
  s.Vonal({w, 1, 0, csik + 4.6}, VonalPozicio::Bal);
  s.Doboz({0, 1, kSzel, csik + 4.6}).Stilus(Qt::SolidLine).Vastagsag(0.2);
}

void TAtadasRiport::oszlopFejRegio(RiportSav& fejlec) {
  const double devizaY = 1 + (m_vanKod ? 2 : 1) * kSor;
  RiportSav& s = BizonylatOszlopfejRegio(fejlec, devizaY + kSor + 2 * kRes, m_b.FejlecSzin, m_allapot);
  const double jobbY = 1 + (m_vanKod ? kSor : 0);
  const auto fej = [&](double x, double y, double w, const QString& szoveg, Qt::Alignment a) {
    s.Szoveg({x, y, w, kSor}, szoveg).Meret(7).Felkover().Igazitas(a);
  };
  if (m_b.SorSzamozas)
    fej(0, 1, kSorszamW, QStringLiteral("#"), Qt::AlignLeft);
  fej(m_nevX, 1, kMennyX - m_nevX, QStringLiteral("Megnevezés"), Qt::AlignLeft);
  const std::map<QString, QString> kodFeliratok{{QStringLiteral("TERMEKKOD"), QStringLiteral("Termékkód")},
                                               {QStringLiteral("CIKKSZAM"), QStringLiteral("Cikkszám")},
                                               {QStringLiteral("VTSZ"), QStringLiteral("Vtsz/Szj/Teszor")}};
  double kodW = 0;
  for (const auto& [mezo, x] : BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, kMennyX, kodW))
    fej(x, 1 + kSor + kRes, kodW, kodFeliratok.at(mezo), Qt::AlignLeft);
  fej(kMennyX, jobbY, kMennyW, QStringLiteral("Menny."), Qt::AlignRight);
  fej(kMeeX + 0.8, jobbY, kMeeW - 0.8, QStringLiteral("Mee."), Qt::AlignLeft);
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

void TAtadasRiport::reszletSav(Riport& r) {
  RiportSav& s = r.Reszlet;
  double kodW = 0;
  QList<std::pair<QString, double>> kodok =
      BizonylatKodOszlopok(m_b.Termekkod, m_b.Cikkszam, m_b.Vtsz, m_nevX, kMennyX, kodW);
  const double sorY = BizonylatTetelEleje(s, {kSorszamW, m_nevX, kMennyX, kMennyW, kMeeX, kMeeW, std::move(kodok), kodW},
                                          m_b, m_allapot, QStringLiteral("TERMEKNEV"), m_mennyTiz);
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
    s.Szoveg({kArX, sorY, kArW, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
    for (const auto& [x, w, mezo] : osszegek)
      s.Szoveg({x, sorY, w, kSor}, QStringLiteral("-")).Nev(QStringLiteral("ppNincsAr")).Meret(8).Jobbra();
  }
  s.Kifejezes({m_nevX, alatta, kSzel - m_nevX, kSor}, [b = m_b](const RiportKornyezet& k) { return tetelSzoveg(b, k); })
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([b = m_b](const RiportKornyezet& k) { return !tetelSzoveg(b, k).isEmpty(); });
}

void TAtadasRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  BizonylatOsszesenSor(s, {kMennyX, kMennyW, kMeeX, kMeeW, {{kNettoX, kNettoW}, {kAfaErtX, kAfaErtW}, {kBruttoX, kBruttoW}}},
                       true, m_a, m_b.Ar ? QStringLiteral("Összesen:") : QString(), m_vegTiz);
  const QString also = fejSzoveg("ALSOMEGJEGYZES");
  if (!also.trimmed().isEmpty())
    MegjegyzesElem(s.Regio(0), {0, 2, kSzel, 3}, also).Nev(QStringLiteral("ppAlsoMegjegyzes"));
  BizonylatAlairasok(s, m_b.Alairas1, m_b.Alairas2);
}

}  // namespace

TAtadasNyomtForm::TAtadasNyomtForm() = default;
TAtadasNyomtForm::~TAtadasNyomtForm() = default;

std::function<void(Riport&)>& TAtadasNyomtForm::NyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TAtadasNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                 const QString& tetelTabla) {
  const TBeallitasok beallitasok;
  const TBizonylatNyomtatas ny{
      kepernyo,
      elonezetMod,
      BizonylatNyomtTablakIsmertek(fejTabla, tetelTabla, "atadas", "#tempatadas", "#tempatadasbiztetel"),
      QStringLiteral("Az átadás nem nyomtatható: ismeretlen adattábla!"),
      QStringLiteral("Ezt az átadást egy másik felhasználó törölte a rendszerből!"),
      beallitasok.Keret,
      beallitasok.Peldanyszam};
  return BizonylatNyomtatasMenete(
      ny,
      [&]() -> std::unique_ptr<Riport> {
        TBizonylatNyomtAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, beallitasok);
        return adatok.fej.isEmpty() ? nullptr : TAtadasRiport(std::move(adatok), beallitasok).Felepites();
      },
      NyomtatoElott(), m_report);
}
