#include "purchasing/bevetelezesnyomt.h"

#include <QStringList>

#include "common/beallitasok.h"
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
constexpr double kRes = 0.264;  // the gap between columns
constexpr double kSor = 3.6;    // one 8 pt line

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

bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

QString datum(const QVariant& v) { return v.toDateTime().toString(QStringLiteral("yyyy.MM.dd.")); }

// The company settings that shape the print.
struct TBeallitasok {
  bool FejlecMindenOldalon = beallitasIgaz(QStringLiteral("Fejléc minden oldalon"), QStringLiteral("0"));
  bool TetelnevVastag = beallitasIgaz(QStringLiteral("Tételnév vastag kiemelés"), QStringLiteral("1"));
  bool MegjegyzesDolt = beallitasIgaz(QStringLiteral("Tétel megjegyzés italic"), QStringLiteral("1"));
  bool Racsozas = beallitasIgaz(QStringLiteral("Bizonylat rácsozás"), QStringLiteral("1"));
  bool Keret = BeallitasOlvas(QStringLiteral("Keret megjelenitese"), QStringLiteral("0")) != QLatin1String("0");
  bool Polchely = beallitasIgaz(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) &&
                  beallitasIgaz(QStringLiteral("Polchely nyomtatása bevételezésnél"), QStringLiteral("1"));
  bool Keszito = beallitasIgaz(QStringLiteral("Keszito nyomtatása a bizonylaton"), QStringLiteral("0"));
  QColor FejlecSzin = WinSzin(EgeszSzamSzovegbol(
      BeallitasOlvas(QStringLiteral("Bizonylat nyomtatás brush"), QStringLiteral("16309203"))));
  bool Gyariszam = beallitasIgaz(QStringLiteral("Gyári szám nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Lot = beallitasIgaz(QStringLiteral("LOT nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Szavatossag = beallitasIgaz(QStringLiteral("Szavatosság nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Raktar = beallitasIgaz(QStringLiteral("Raktár nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Ar = beallitasIgaz(QStringLiteral("Ár nyomtatása bevételezésnél"), QStringLiteral("1"));
  bool BruttoEgysegar = beallitasIgaz(QStringLiteral("Bruttó egységár nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool SorSzamozas = beallitasIgaz(QStringLiteral("Bizonylat sorok sorszamozasa"), QStringLiteral("1"));
  bool Termekkod = beallitasIgaz(QStringLiteral("Termékkód nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Cikkszam = beallitasIgaz(QStringLiteral("Cikkszám nyomtatása bevételezésnél"), QStringLiteral("0"));
  bool Vtsz = beallitasIgaz(QStringLiteral("VTSZ nyomtatása bevételezésnél"), QStringLiteral("0"));
  QString Alairas1 = BeallitasOlvas(QStringLiteral("Bevételezés aláírás1"), QStringLiteral("Bevételező"));
  QString Alairas2 = BeallitasOlvas(QStringLiteral("Bevételezés aláírás2"), QStringLiteral("Átadó"));
  bool MennyisegOsszegzes = beallitasIgaz(QStringLiteral("Mennyisegek osszegzese"), QStringLiteral("0"));
  int Peldanyszam =
      EgeszSzamSzovegbol(BeallitasOlvas(QStringLiteral("Bevételezési bizonylat példányszáma"), QStringLiteral("2")));
};

// What one print reads.
struct TAdatok {
  QVariantMap fej;  // upper-case column names
  std::shared_ptr<RiportAdatok> tetelek;
  QImage logo;
  QString deviza;
  QString keszitoNev;
  QString mennyisegOsszeg;  // "12,00 db" when the lines share one unit
};

// The tables a receipt prints from: the stored receipt or the entry
// window's working copy. Nothing else reaches the statements.
bool ismertTablak(const QString& fejTabla, const QString& tetelTabla) {
  const auto egyike = [](const QString& tabla, const char* tarolt, const char* munka) {
    return tabla.compare(QLatin1String(tarolt), Qt::CaseInsensitive) == 0 ||
           tabla.compare(QLatin1String(munka), Qt::CaseInsensitive) == 0;
  };
  return egyike(fejTabla, "bevetbizonylat", "#tempbevetbizonylat") && egyike(tetelTabla, "biztetel", "#tempbevetbiztetel");
}

TAdatok adatokBetoltese(int id, const QString& fejTabla, const QString& tetelTabla, const TBeallitasok& b) {
  TAdatok a;
  const QString fej = MunkaTablaNev(fejTabla), tetel = MunkaTablaNev(tetelTabla);
  a.fej = RiportElsoSor(RiportLekerdezes(QStringLiteral("select b.* from ") + fej + QStringLiteral(" b where b.id=?"), {id}));
  if (a.fej.isEmpty())
    return a;
  a.tetelek = std::make_shared<RiportAdatok>(RiportLekerdezes(
      QStringLiteral("select bt.*, ") +
          (b.Polchely ? QStringLiteral("(select p.azonosito from polchely p where p.raktarid=bt.raktarid and "
                                       "p.termekid=bt.termekid) as polchelyazonosito, ")
                      : QStringLiteral("bt.termekkod as polchelyazonosito, ")) +
          QStringLiteral("(select a.rovidnev from afakulcs a where a.id=bt.afakod) afabetukod, (select r.megnevezes "
                         "from raktar r where r.id=bt.raktarid) raktarneve from ") +
          tetel + QStringLiteral(" bt where bt.fejtipus='+' and bt.fejid=? order by bt.id"),
      {id}));
  a.logo = LogoKep(a.fej.value(QStringLiteral("LOGOID")).toInt());
  a.deviza = IntelligensHUFFormatum(QStringLiteral("HUF"),
                                    fejTabla.startsWith(QLatin1Char('#')) ? fejTabla : QStringLiteral("cimbontas"),
                                    QStringLiteral("+"), id);
  const QString login = a.fej.value(QStringLiteral("FELHASZNALONEV")).toString().trimmed();
  if (!login.isEmpty() && b.Keszito)
    a.keszitoNev = KeszitoTeljesNev(login);
  if (b.MennyisegOsszegzes && a.tetelek->SorSzam() > 1) {
    const RiportAdatok osszeg = RiportLekerdezes(QStringLiteral("select sum(mennyiseg) summennyiseg, mee from ") + tetel +
                                               QStringLiteral(" where fejtipus='+' and fejid=? group by mee"),
                                           {id});
    quint8 menny = 2, ear = 0, resz = 0, veg = 0;
    TizedesBeallitasokBontasa(a.fej.value(QStringLiteral("TIZEDESBEALLITASOK")).toString(), menny, ear, resz, veg);
    if (osszeg.SorSzam() == 1)
      a.mennyisegOsszeg = SzamFormazas(osszeg.Ertek(0, QStringLiteral("SUMMENNYISEG")).toDouble(), menny) +
                          QLatin1Char('|') + osszeg.Ertek(0, QStringLiteral("MEE")).toString();
  }
  return a;
}

// The line's detail text: its comment, then by the settings its serial
// numbers, LOT, expiry date, warehouse and shelf location.
QString tetelSzoveg(const TBeallitasok& b, const RiportKornyezet& k) {
  const auto ertek = [&](const char* mezo) { return k.Mezo(QString::fromLatin1(mezo)); };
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
  const bool polchely = b.Polchely && kitoltott("POLCHELYAZONOSITO");
  if (b.Raktar && kitoltott("RAKTARNEVE"))
    sorok << QStringLiteral("Bevételező raktár: ") + ertek("RAKTARNEVE").toString() +
                 (polchely ? QStringLiteral(" (polchely: ") + ertek("POLCHELYAZONOSITO").toString() + QLatin1Char(')')
                           : QString());
  else if (polchely)
    sorok << QStringLiteral("Polchely: ") + ertek("POLCHELYAZONOSITO").toString();
  return sorok.join(QStringLiteral("\r\n"));
}

// The report of one receipt: bands and their page logic.
class TBevetelezesRiport {
 public:
  TBevetelezesRiport(TAdatok adatok, TBeallitasok beallitasok)
      : m_a(std::move(adatok)), m_b(std::move(beallitasok)) {
    TizedesBeallitasokBontasa(fejSzoveg("TIZEDESBEALLITASOK"), m_mennyTiz, m_arTiz, m_reszTiz, m_vegTiz);
    m_nevX = m_b.SorSzamozas ? kSorszamW + 1 : 5 * kRes;
    m_vanKod = m_b.Termekkod || m_b.Cikkszam || m_b.Vtsz;
  }

  std::unique_ptr<Riport> Felepites() {
    auto r = std::make_unique<Riport>();
    r->DokumentumNev = QStringLiteral("Bevételezési bizonylat (") + fejSzoveg("ID") + QStringLiteral(") - ") +
                       fejSzoveg("UGYFELNEV").trimmed();
    r->Adatok = m_a.tetelek;
    BizonylatRiportAllapot(*r, m_allapot);
    fejlecSav(*r);
    reszletSav(*r);
    osszesitoSav(*r);
    lablecSav(*r);
    return r;
  }

 private:
  QString fejSzoveg(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toString(); }
  double fejSzam(const char* mezo) const { return m_a.fej.value(QString::fromLatin1(mezo)).toDouble(); }
  RiportFeltetel fejlecOldalain() const {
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

  TAdatok m_a;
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
  s.Szoveg({50, 3, kSzel - 100, 8}, QStringLiteral("BEVÉTELEZÉSI BIZONYLAT"))
      .Nev(QStringLiteral("ppBizonylatCim"))
      .Meret(16)
      .Felkover()
      .Kozepre();
  s.Szoveg({kSzel - 45, 0, 45, 4.5}, QStringLiteral("Sorszám:")).Nev(QStringLiteral("ppSorszamFelirat")).Meret(9).Jobbra();
  s.Szoveg({kSzel - 45, 4.5, 45, 6}, fejSzoveg("ID")).Nev(QStringLiteral("ppSorszam")).Meret(12).Felkover().Jobbra();
}

void TBevetelezesRiport::partnerRegio(RiportSav& fejlec) {
  RiportSav& s = fejlec.Regio(0);
  s.feltetel = fejlecOldalain();
  s.Doboz({0, 0, kSzel, 5}).Hatter(m_b.FejlecSzin).Stilus(Qt::NoPen);
  s.Doboz({0, 0, kSzel, 5}).Nev(QStringLiteral("ppPartnerKeret")).SavMagassag().Stilus(Qt::SolidLine).Vastagsag(0.2);
  s.Vonal({kSzel / 2, 5, 0, 1}, VonalPozicio::Bal).Nev(QStringLiteral("ppKozepVonal")).SavMagassag();
  const double w = kSzel / 2 - 2;
  const auto oldal = [&](double x, const QString& felirat, const char* nev, const char* adatok, const QString& elem) {
    s.Szoveg({x, 0.6, w, 4}, felirat).Nev(elem + QStringLiteral("Felirat")).Meret(8).Felkover();
    s.Szoveg({x, 6, w, 4.5}, fejSzoveg(nev)).Nev(elem + QStringLiteral("Nev")).Meret(10).Felkover().Nyujthato();
    s.Szoveg({x, 10.5, w, 4}, fejSzoveg(adatok)).Nev(elem + QStringLiteral("Adatok")).Meret(9).Nyujthato();
    s.Szoveg({x, 14.5, w, 1}, QString());
  };
  oldal(1, QStringLiteral("Kiállító adatai:"), "KIALLITONEV", "KIALLITOADATOK", QStringLiteral("ppKiallito"));
  oldal(kSzel / 2 + 2, QStringLiteral("Partner adatai:"), "UGYFELNEV", "UGYFELADATOK", QStringLiteral("ppPartner"));
}

void TBevetelezesRiport::datumRegio(RiportSav& fejlec) {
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

QList<std::pair<QString, double>> TBevetelezesRiport::kodOszlopok(double& szelesseg) const {
  QList<std::pair<QString, double>> kodok;
  const std::pair<bool, const char*> lathatok[] = {
      {m_b.Termekkod, "TERMEKKOD"}, {m_b.Cikkszam, "CIKKSZAM"}, {m_b.Vtsz, "VTSZ"}};
  int darab = 0;
  for (const auto& [lathato, mezo] : lathatok)
    darab += lathato ? 1 : 0;
  szelesseg = darab == 0 ? 0 : (kMennyX - kRes - m_nevX) / darab - kRes;
  double x = m_nevX;
  for (const auto& [lathato, mezo] : lathatok)
    if (lathato) {
      kodok << std::pair{QString::fromLatin1(mezo), x};
      x += szelesseg + kRes;
    }
  return kodok;
}

void TBevetelezesRiport::oszlopFejRegio(RiportSav& fejlec) {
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
  for (const auto& [mezo, x] : kodOszlopok(kodW))
    fej(x, 1 + kSor + kRes, kodW, kodFeliratok.at(mezo), Qt::AlignLeft);
  fej(kMennyX, jobbY, kMennyW, QStringLiteral("Menny."), Qt::AlignRight);
  fej(kMeeX + 0.8, jobbY, kMeeW - 0.8, QStringLiteral("Mee."), Qt::AlignLeft);
  fej(kArX, jobbY, kArW, m_b.BruttoEgysegar ? QStringLiteral("Egységár") : QStringLiteral("Nettó egységár"), Qt::AlignRight);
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
  BizonylatTetelVonal(s, m_b.Racsozas, m_allapot);
  const double y0 = 0.6;
  const double sorY = y0 + (m_vanKod ? kSor : 0);
  if (m_b.SorSzamozas)
    s.Kifejezes({0, y0, kSorszamW, kSor}, [](const RiportKornyezet& k) { return QString::number(k.sor + 1) + QLatin1Char('.'); })
        .Nev(QStringLiteral("ppSorSorszam"))
        .Meret(8);
  const auto nev = [](const RiportKornyezet& k) { return SortoresekSzokozre(k.Mezo(QStringLiteral("TERMEKNEV")).toString()); };
  RiportElem& nevElem = m_vanKod ? s.Kifejezes({m_nevX, y0, kSzel - m_nevX, kSor}, nev)
                                 : s.Kifejezes({m_nevX, y0, kMennyX - kRes - m_nevX, kSor}, nev).Nyujthato();
  nevElem.Nev(QStringLiteral("ppTermeknev")).Meret(8).Felkover(m_b.TetelnevVastag);
  double kodW = 0;
  for (const auto& [mezo, x] : kodOszlopok(kodW))
    s.Mezo({x, y0 + kSor, kodW, kSor}, mezo).Nev(QStringLiteral("pp") + mezo).Meret(8);
  s.Mezo({kMennyX, sorY, kMennyW, kSor}, QStringLiteral("MENNYISEG"), SzamMaszk(m_mennyTiz)).Meret(8).Jobbra();
  s.Mezo({kMeeX + 0.8, sorY, kMeeW - 0.8, kSor}, QStringLiteral("MEE")).Meret(8);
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
  s.Kifejezes({m_nevX, alatta, kSzel - m_nevX, kSor}, [b = m_b](const RiportKornyezet& k) { return tetelSzoveg(b, k); })
      .Nev(QStringLiteral("ppTetelSzoveg"))
      .Meret(8)
      .Dolt(m_b.MegjegyzesDolt)
      .Nyujthato()
      .Feltetel([b = m_b](const RiportKornyezet& k) { return !tetelSzoveg(b, k).isEmpty(); });
}

void TBevetelezesRiport::osszesitoSav(Riport& r) {
  RiportSav& s = r.Osszesito;
  if (m_b.Ar || !m_a.mennyisegOsszeg.isEmpty()) {
    RiportSav& ossz = s.Regio(1.5 + kSor);
    ossz.Vonal({0, 0.5, kSzel, 1}, VonalPozicio::Felso).Nev(QStringLiteral("ppDuplaVonal")).Dupla();
    if (!m_a.mennyisegOsszeg.isEmpty()) {
      ossz.Szoveg({kMennyX, 1.2, kMennyW, kSor}, m_a.mennyisegOsszeg.section(QLatin1Char('|'), 0, 0))
          .Nev(QStringLiteral("ppMennyisegOsszeg"))
          .Meret(8)
          .Felkover()
          .Jobbra();
      ossz.Szoveg({kMeeX + 0.8, 1.2, kMeeW - 0.8, kSor}, m_a.mennyisegOsszeg.section(QLatin1Char('|'), 1)).Meret(8).Felkover();
    }
    if (m_b.Ar) {
      ossz.Szoveg({60, 1.2, kNettoX - 61, kSor}, QStringLiteral("Összesen:")).Nev(QStringLiteral("ppOsszesen")).Meret(8).Felkover().Jobbra();
      for (const auto& [x, w, mezo] : {std::tuple{kNettoX, kNettoW, "NETTO"}, std::tuple{kAfaErtX, kAfaErtW, "AFA"},
                                       std::tuple{kBruttoX, kBruttoW, "BRUTTO"}})
        ossz.Szoveg({x, 1.2, w, kSor}, SzamFormazas(fejSzam(mezo), m_vegTiz)).Meret(8).Felkover().Jobbra();
    }
  }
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
  r.OldalLablec.magassag = BizonylatLablec(r.OldalLablec, keszito, QStringLiteral("Oldal:")) + 2;
}

}  // namespace

TBevetelezesNyomtForm::TBevetelezesNyomtForm() = default;
TBevetelezesNyomtForm::~TBevetelezesNyomtForm() = default;

std::function<void(Riport&)>& TBevetelezesNyomtForm::NyomtatoElott() {
  static std::function<void(Riport&)> elott;
  return elott;
}

bool TBevetelezesNyomtForm::Nyomtatas(int bizonylatId, bool kepernyo, int elonezetMod, const QString& fejTabla,
                                      const QString& tetelTabla) {
  // A preview needs no printer; printing on one does.
  if (!kepernyo && !NyomtatoEllenorzes())
    return false;
  if (!ismertTablak(fejTabla, tetelTabla)) {
    HibaUzenet(QStringLiteral("A bevételezési bizonylat nem nyomtatható: ismeretlen adattábla!"));
    return false;
  }
  {
    HomokoraKurzor homokora;
    const TBeallitasok beallitasok;
    TAdatok adatok = adatokBetoltese(bizonylatId, fejTabla, tetelTabla, beallitasok);
    if (adatok.fej.isEmpty()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a bevételezési bizonylatot egy másik felhasználó törölte a rendszerből!"));
      return false;
    }
    const bool keret = beallitasok.Keret;
    const int peldany = beallitasok.Peldanyszam;
    m_report = TBevetelezesRiport(std::move(adatok), beallitasok).Felepites();
    NyomtatoBeallitasBetoltes(*m_report, true);
    NyomtatasiBetutipusBeallitas(*m_report, true);
    KeretVonalakBeallitasa(*m_report, keret);
    m_report->Nyomtato.peldanyszam = kepernyo ? 1 : qMax(1, peldany);
  }
  Riport& r = *m_report;
  if (kepernyo)
    return ElonezetMegjelenites(r, elonezetMod);
  r.Eszkoz = RiportEszkoz::Nyomtato;
  if (const auto& elott = NyomtatoElott())
    elott(r);
  try {
    DuplexNyomtatas(r);
  } catch (const RiportHiba&) {
    return false;
  }
  return true;
}
