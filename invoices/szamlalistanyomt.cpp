#include "invoices/szamlalistanyomt.h"

#include <QAction>
#include <QCheckBox>

#include "common/megjelenites.h"
#include "common/szamok.h"
#include "invoices/szamlanyilv.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kElotag = QStringLiteral("Számlanyilvántartás_");
constexpr double kSor = 4.5;
constexpr double kMargo = 8;
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO", "KINTLEVOSEG"};

// The columns of the list: head, relative width, field, date or amount.
struct TOszlopTerv {
  const char* felirat;
  double szelesseg;
  const char* mezo;
  char fajta;  // 's' text, 'd' date, 'c' centred text, 'n' amount
};

const TOszlopTerv kOszlopok[] = {
    {"Számlaszám", 24, "SZAMLASZAM", 's'}, {"Partner neve", 55, "UGYFELNEV", 's'}, {"Fizetési mód", 24, "FIZETESIMOD", 's'},
    {"Kelt", 17, "KELT", 'd'},             {"Teljesítés", 17, "TELJESITES", 'd'},  {"Fiz. hat.", 17, "ESEDEKESSEG", 'd'},
    {"Kiegy.", 17, "KIEGYENLITES", 'd'},   {"Pénzn.", 10, "DEVIZANEM", 'c'},       {"Nettó", 25, "NETTO", 'n'},
    {"ÁFA", 22, "AFA", 'n'},               {"Bruttó", 25, "BRUTTO", 'n'},          {"Kintlévőség", 25, "KINTLEVOSEG", 'n'}};
constexpr int kElsoOsszeg = 8;
constexpr int kDevizaOszlop = 7;

// Left edges and widths of the columns on the page.
struct TOszlopHelyek {
  QList<double> x, w;
  TOszlopHelyek(double oldal) {
    double osszes = 0;
    for (const TOszlopTerv& o : kOszlopok)
      osszes += o.szelesseg;
    double hely = 0;
    for (const TOszlopTerv& o : kOszlopok) {
      x << hely;
      w << o.szelesseg * oldal / osszes;
      hely += w.last();
    }
  }
  QRectF cella(int i, int utolso = -1) const {
    const int vege = utolso < 0 ? i : utolso;
    return {x[i] + 0.5, 0.5, x[vege] + w[vege] - x[i] - 1, kSor - 1};
  }
};

double oldalSzelesseg(const Riport& r) { return r.PapirMeret().width() - r.MargoBal - r.MargoJobb; }

RiportElem& osszeg(RiportSav& sav, const QRectF& hely, const QString& mezo, const QString& maszk) {
  return sav.Mezo(hely, mezo).Formatum(maszk).Meret(8).Jobbra();
}

QString alapDeviza() { return Foablak().FoDevizanem; }

}  // namespace

TSzamlalistanyomtForm::TSzamlalistanyomtForm(TSzamlanyilvForm* nyilvantartas, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("SzamlalistanyomtForm"), QStringLiteral("Számlák lista nyomtatása"),
                       QStringLiteral("szamlaklista_nyomtatas.htm"), kElotag, nyilvantartas, parent),
      m_szamlak(nyilvantartas) {
  CBSzamlaallapot = Opcio(QStringLiteral("CBSzamlaallapot"),
                          QStringLiteral("Megjegyzés megjelenítése (pl. lejárt kintlévőség, helyesbített számla, stb.) "),
                          kElotag + QStringLiteral("számla_állapot"), QStringLiteral("0"));
  CBAlapvalutaKell = Opcio(QStringLiteral("CBAlapvalutaKell"), QStringLiteral("Devizás összegek megjelenítése forintban is"),
                           kElotag + QStringLiteral("számla_alapvaluta"), QStringLiteral("1"));
  CBAlapvalutaKell->setVisible(nyilvantartas->OsszesenDevizanem.trimmed() != alapDeviza());
}

std::unique_ptr<Riport> TSzamlalistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(QStringLiteral("Számlák listája"), true);
  riport->MargoBal = riport->MargoJobb = riport->MargoFelso = riport->MargoAlso = kMargo;
  riport->Adatok = Sorok();
  const QString maszk = SzamMaszk(m_szamlak->OsszegTizedesek);
  QList<TListaOszlop> oszlopok;
  for (const TOszlopTerv& t : kOszlopok) {
    TListaOszlop o;
    o.Felirat = QString::fromUtf8(t.felirat);
    o.Szelesseg = t.szelesseg;
    o.Mezo = QString::fromLatin1(t.mezo);
    o.Sortores = t.fajta == 's';
    o.Igazitas = t.fajta == 'n' ? Qt::AlignRight : t.fajta == 's' ? Qt::AlignLeft : Qt::AlignHCenter;
    o.Formatum = t.fajta == 'n' ? maszk : t.fajta == 'd' ? QStringLiteral("yyyy.MM.dd.") : QString();
    oszlopok << o;
  }
  ListaRiportFelepites(*riport, Fej(QStringLiteral("Számlák listája"), QStringLiteral("számla")), oszlopok, Stilus());
  const double w = oldalSzelesseg(*riport);
  const TOszlopHelyek helyek(w);
  const bool satirozas = CBSatirozas->isChecked();
  auto szamlalo = std::make_shared<TOldalSorSzamlalo>();
  // The extra lines of a row carry its shading on.
  const auto sorSav = [&](RiportSav& sav) {
    if (satirozas)
      sav.Doboz({0, 0, w, kSor})
          .Nev(QStringLiteral("Satirozas"))
          .Hatter(ListaSatirozasSzin())
          .Vastagsag(0)
          .SavMagassag()
          .Feltetel([szamlalo](const RiportKornyezet& k) { return szamlalo->SorAzOldalon(k) % 2 == 0; });
  };

  RiportSav& alapSor = riport->Reszlet.Regio(kSor);
  const QString alap = alapDeviza();
  const bool alapKell = CBAlapvalutaKell->isVisibleTo(this) && CBAlapvalutaKell->isChecked();
  alapSor.lathato = alapKell;
  alapSor.feltetel = [alap](const RiportKornyezet& k) {
    return k.Mezo(QStringLiteral("DEVIZANEM")).toString().compare(alap, Qt::CaseInsensitive) != 0;
  };
  sorSav(alapSor);
  alapSor.Szoveg(helyek.cella(kDevizaOszlop), alap).Nev(QStringLiteral("AlapDeviza")).Meret(8).Kozepre();
  const QString alapMaszk = SzamMaszk(Foablak().FoDevizaVegTizedes);
  for (int i = 0; i < 4; ++i)
    osszeg(alapSor, helyek.cella(kElsoOsszeg + i), QString::fromLatin1(kOsszegMezok[i]) + QStringLiteral("BASE"), alapMaszk);
  alapSor.Kifejezes(helyek.cella(3, 6), [](const RiportKornyezet& k) {
    return QStringLiteral("árfolyam=") + SzamFormazas(k.Mezo(QStringLiteral("ARFOLYAM")).toDouble(), 4);
  }).Nev(QStringLiteral("Arfolyam")).Meret(8).Jobbra();

  RiportSav& allapotSor = riport->Reszlet.Regio(kSor);
  const auto allapot = [](const RiportKornyezet& k) {
    return SzamlaAllapotSzoveg(TSzamlanyilvForm::AllapotAdatok([&k](const QString& mezo) { return k.Mezo(mezo); }));
  };
  allapotSor.lathato = CBSzamlaallapot->isChecked();
  allapotSor.feltetel = [allapot](const RiportKornyezet& k) { return !allapot(k).trimmed().isEmpty(); };
  sorSav(allapotSor);
  allapotSor.Kifejezes(helyek.cella(1, 11), allapot).Nev(QStringLiteral("Allapot")).Meret(8).Dolt();

  const double x = helyek.x[kElsoOsszeg];
  const double szelesseg = w - x;
  if (auto bontas = devizaBontas(x, szelesseg))
    riport->Osszesito.Alriport(bontas, [adatok = bontas->Adatok](const RiportKornyezet&) { return adatok; });
  riport->Osszesito.Alriport(vegosszeg(helyek.x[kDevizaOszlop], w - helyek.x[kDevizaOszlop]), nullptr);
  return riport;
}

// "Összesen:" and a row of sums per currency; none for a list of
// home-currency invoices only.
std::shared_ptr<Riport> TSzamlalistanyomtForm::devizaBontas(double x, double szelesseg) const {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select devizanem, sum(netto) as netto, sum(afa) as afa, sum(brutto) as brutto, "
                        "sum(kintlevoseg) as kintlevoseg from tempszamlak group by devizanem order by devizanem"));
  auto adatok = std::make_shared<RiportAdatok>(RiportAdatok::Lekerdezesbol(q));
  if (adatok->SorSzam() == 1 &&
      adatok->Ertek(0, QStringLiteral("devizanem")).toString().compare(alapDeviza(), Qt::CaseInsensitive) == 0)
    return nullptr;
  auto r = std::make_shared<Riport>();
  r->Adatok = adatok;
  const double oszlop = szelesseg / 4.6;
  r->Cim.magassag = kSor + 1;
  r->Cim.Szoveg({x, 1, szelesseg, kSor}, QStringLiteral("Összesen:")).Nev(QStringLiteral("OsszesenCim")).Meret(8).Felkover();
  r->Reszlet.magassag = kSor;
  const QString maszk = SzamMaszk(m_szamlak->OsszegTizedesek);
  for (int i = 0; i < 4; ++i)
    osszeg(r->Reszlet, {x + i * oszlop, 0, oszlop - 1, kSor}, QString::fromLatin1(kOsszegMezok[i]).toLower(), maszk)
        .Nev(QStringLiteral("Bontas") + QString::fromLatin1(kOsszegMezok[i]));
  r->Reszlet.Mezo({x + 4 * oszlop + 1, 0, oszlop * 0.6 - 1, kSor}, QStringLiteral("devizanem"))
      .Nev(QStringLiteral("BontasDeviza"))
      .Meret(8);
  r->Osszesito.magassag = 2;
  r->Osszesito.Vonal({x, 0.5, szelesseg, 1}, VonalPozicio::Felso).Nev(QStringLiteral("Dupla")).Dupla().Vastagsag(0.2);
  return r;
}

// "Végösszesen (HUF):" with the home-currency totals of the register.
std::shared_ptr<Riport> TSzamlalistanyomtForm::vegosszeg(double x, double szelesseg) const {
  auto r = std::make_shared<Riport>();
  r->Reszlet.magassag = kSor + 2;
  const double cim = szelesseg * 0.22;
  const double oszlop = (szelesseg - cim) / 4;
  const quint8 tizedes = quint8(m_szamlak->OsszegTizedesek);
  r->Reszlet.Szoveg({x - 20, 1, cim + 20, kSor}, QStringLiteral("Végösszesen (") + alapDeviza() + QStringLiteral("):"))
      .Nev(QStringLiteral("VegosszesenCim"))
      .Meret(8)
      .Felkover()
      .Jobbra();
  const double osszegek[] = {m_szamlak->OsszesenNettoBase, m_szamlak->OsszesenAfaBase, m_szamlak->OsszesenBruttoBase,
                             m_szamlak->OsszesenKintlevosegBase};
  for (int i = 0; i < 4; ++i)
    r->Reszlet.Szoveg({x + cim + i * oszlop, 1, oszlop - 1, kSor}, SzamFormazas(osszegek[i], tizedes))
        .Nev(QStringLiteral("Vegosszeg") + QString::fromLatin1(kOsszegMezok[i]))
        .Meret(8)
        .Felkover()
        .Jobbra();
  return r;
}

void SzamlaListaNyomtatasBekotes(TSzamlanyilvForm* nyilvantartas) {
  ListaNyomtatasParancs(nyilvantartas, QStringLiteral("SZAMLALISTA_NYOMTATAS"),
                        [nyilvantartas] { return std::make_unique<TSzamlalistanyomtForm>(nyilvantartas, nyilvantartas); });
}
