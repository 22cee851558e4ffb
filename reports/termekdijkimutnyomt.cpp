#include "reports/termekdijkimutnyomt.h"

#include "common/szamok.h"
#include "reports/termekdijkimut.h"
#include "session/foablakadatok.h"

namespace {

constexpr double kSor = 4.5;

// "#,###0" with the decimals and the home currency after a blank.
QString penzMaszk(int tizedes) { return SzamMaszk(tizedes) + QStringLiteral(" \"") + Foablak().FoDevizanem + QLatin1Char('"'); }

QString penz(double ertek, int tizedes) { return SzamFormazas(ertek, quint8(tizedes)) + QLatin1Char(' ') + Foablak().FoDevizanem; }

// "Összesen:" under the name, the fee quantity and its unit while the rows
// share one, and the fee.
void osszesenek(QList<TListaOszlop>& o, const TTermekdijOsszesenek& osszesen, int dijTizedes) {
  for (TListaOszlop& oszlop : o) {
    if (oszlop.Mezo == QLatin1String("MEGNEVEZES"))
      oszlop.Osszesen = QStringLiteral("Összesen:");
    else if (oszlop.Mezo.endsWith(QLatin1String("MENNYISEG")) && !osszesen.Mee.isEmpty())
      oszlop.Osszesen = SzamFormazas(osszesen.Mennyiseg, quint8(Foablak().SulyTizedes));
    else if (oszlop.Mezo == QLatin1String("MEE"))
      oszlop.Osszesen = osszesen.Mee;
    else if (oszlop.Mezo == QLatin1String("CALCTERMEKDIJ"))
      oszlop.Osszesen = penz(osszesen.Termekdij, dijTizedes);
  }
}

}  // namespace

TTermekdijKimutNyomtForm::TTermekdijKimutNyomtForm(TTermekdijKimutForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("TermekdijKimutNyomtForm"), QStringLiteral("Termékdíj kimutatás nyomtatása"),
                       QStringLiteral("kimutatas_termekdij_nyomtatas.htm"), QStringLiteral("Termékdíjlista_"), lista, parent),
      m_lista(lista) {}

std::unique_ptr<Riport> TTermekdijKimutNyomtForm::RiportFelepites() {
  return m_lista->Nezet() == TTermekdijKimutForm::Teteles ? teteles() : osszesitett();
}

std::unique_ptr<Riport> TTermekdijKimutNyomtForm::osszesitett() {
  const QString cim = QStringLiteral("Összesített környezetvédelmi termékdíj kimutatás");
  auto riport = UjRiport(cim, false);
  riport->Adatok = Sorok();
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termékdíj neve"), 70, QStringLiteral("MEGNEVEZES"));
  nev.Sortores = true;
  TListaOszlop dijtetel = ListaOszlop(QStringLiteral("Díjtétel"), 22, QStringLiteral("DIJTETEL"), 0);
  dijtetel.Formatum = penzMaszk(0);
  TListaOszlop termekdij = ListaOszlop(QStringLiteral("Termékdíj"), 28, QStringLiteral("CALCTERMEKDIJ"), 0);
  termekdij.Formatum = penzMaszk(0);
  QList<TListaOszlop> o{ListaOszlop(QStringLiteral("Díjkód"), 22, QStringLiteral("KTKOD")), nev,
                        ListaOszlop(QStringLiteral("Mennyiség"), 25, QStringLiteral("SUMMENNYISEG"), Foablak().SulyTizedes),
                        ListaOszlop(QStringLiteral("Mee."), 12, QStringLiteral("MEE")), dijtetel, termekdij};
  osszesenek(o, m_lista->Osszesen(), 0);
  ListaRiportFelepites(*riport, Fej(cim, QStringLiteral("sor")), o, Stilus());
  return riport;
}

// The fee row on the first line, the document line under it: the fee
// quantity and the line's quantity share a column, so do the rate and the
// net unit price, the fee and the gross unit price.
std::unique_ptr<Riport> TTermekdijKimutNyomtForm::teteles() {
  const TMainFormAdatok& f = Foablak();
  const QString cim = QStringLiteral("Tételes környezetvédelmi termékdíj kimutatás");
  auto riport = UjRiport(cim, true);
  riport->Adatok = Sorok();
  TListaOszlop kelt = ListaOszlop(QStringLiteral("Kelt"), 18, QStringLiteral("KELT"));
  kelt.Formatum = QStringLiteral("yyyy.MM.dd.");
  TListaOszlop dijtetel = ListaOszlop(QStringLiteral("Díjtétel"), 24, QStringLiteral("DIJTETEL"), 0);
  dijtetel.Formatum = penzMaszk(0);
  TListaOszlop termekdij = ListaOszlop(QStringLiteral("Termékdíj"), 26, QStringLiteral("CALCTERMEKDIJ"), 2);
  termekdij.Formatum = penzMaszk(2);
  QList<TListaOszlop> o{ListaOszlop(QStringLiteral("Bizonylatszám"), 24, QStringLiteral("SZAMLASZAM")),
                        kelt,
                        ListaOszlop(QStringLiteral("Partner neve"), 50, QStringLiteral("UGYFELNEV")),
                        ListaOszlop(QStringLiteral("Díjkód"), 22, QStringLiteral("KTKOD")),
                        ListaOszlop(QStringLiteral("Termékdíj neve"), 52, QStringLiteral("MEGNEVEZES")),
                        ListaOszlop(QString(), 22, QStringLiteral("MENNYISEG"), f.SulyTizedes),
                        ListaOszlop(QString(), 10, QStringLiteral("MEE")),
                        dijtetel,
                        termekdij};
  osszesenek(o, m_lista->Osszesen(), 2);
  ListaRiportFelepites(*riport, Fej(cim, QStringLiteral("sor")), o, Stilus());
  const QStringList felkover{QStringLiteral("MENNYISEG"), QStringLiteral("MEE"), QStringLiteral("DIJTETEL"),
                             QStringLiteral("CALCTERMEKDIJ")};
  for (RiportElem& e : riport->Reszlet.elemek)
    if (felkover.contains(e.nev))
      e.Felkover();

  // The second line: in the row and in the column heads.
  const auto cella = [&](int elso, int utolso, double y) {
    QRectF c = ListaOszlopCella(*riport, o, elso, utolso);
    c.moveTop(y + 0.5);
    return c;
  };
  const auto fel = [](QRectF c, bool jobb) {
    c.setWidth(c.width() / 2);
    if (jobb)
      c.moveLeft(c.left() + c.width());
    return c;
  };
  struct TMasodikSor {
    QRectF Hely;
    const char* Felirat;
    const char* Mezo;
    QString Formatum;
  };
  const TMasodikSor masodik[] = {
      {cella(0, 2, kSor), "Termék neve", "TERMEKNEV", {}},
      {cella(3, 3, kSor), "Termékkód", "TERMEKKOD", {}},
      {fel(cella(4, 4, kSor), false), "Cikkszám", "CIKKSZAM", {}},
      {fel(cella(4, 4, kSor), true), "Vtsz\\Szj\\Teszor", "VTSZ", {}},
      {cella(5, 5, kSor), "Mennyiség", "BTMENNYISEG", SzamMaszk(f.MennyisegTizedes)},
      {cella(6, 6, kSor), "Mee.", "BTMEE", {}},
      {cella(7, 7, kSor), "Nettó egységár", "EGYSEGARNETTOBASE", penzMaszk(f.FoDevizaEgysegarTizedes)},
      {cella(8, 8, kSor), "Bruttó egységár", "EGYSEGARBRUTTOBASE", penzMaszk(f.FoDevizaEgysegarTizedes)},
  };
  RiportSav& fejlec = riport->OszlopFejlec;
  for (const TMasodikSor& m : masodik) {
    const Qt::Alignment igazitas = (m.Formatum.isEmpty() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignTop;
    const QString mezo = QString::fromLatin1(m.Mezo);
    RiportElem& e = riport->Reszlet.Mezo(m.Hely, mezo).Formatum(m.Formatum).Meret(8).Igazitas(igazitas).Nev(mezo);
    if (mezo == QLatin1String("TERMEKNEV"))
      e.Nyujthato();
    QRectF fej = m.Hely;
    fej.moveTop(5.5);
    fejlec.Szoveg(fej, QString::fromUtf8(m.Felirat)).Meret(8).Felkover().Igazitas(igazitas);
  }
  riport->Reszlet.magassag = 2 * kSor;
  fejlec.magassag = 10.5;
  for (RiportElem& e : fejlec.elemek)
    if (e.fajta == ElemFajta::Vonal)
      e.hely.setHeight(fejlec.magassag);
  return riport;
}
