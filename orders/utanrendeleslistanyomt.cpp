#include "orders/utanrendeleslistanyomt.h"

#include <QCheckBox>

#include "common/szamok.h"
#include "orders/utanrendeleslista.h"
#include "session/foablakadatok.h"

namespace {

const QString kCim = QStringLiteral("Utánrendelendő termékek listája");
// Widths in millimetres; the product's name takes the rest of the line.
constexpr double kSorszam = 12, kMennyiseg = 20, kMee = 12, kKod = 35;
constexpr double kSor = 4.5;

}  // namespace

TUtanrendeleslistanyomtForm::TUtanrendeleslistanyomtForm(TUtanrendeleslistaForm* lista, QWidget* parent)
    : TListanyomtKeret(QStringLiteral("UtanrendeleslistanyomtForm"), kCim,
                       QStringLiteral("kimutatas_utanrendeles_nyomtatas.htm"), QStringLiteral("Utánrendelés_lista_"),
                       lista, parent),
      m_lista(lista) {
  CBTermekkodEsCikkszam =
      Opcio(QStringLiteral("CBTermekkodEsCikkszam"), QStringLiteral("Termékkód és cikkszám megjelenítése (két soros lista)"),
            QStringLiteral("Utánrendelés_lista_termékkódcikkszám"), QStringLiteral("0"));
  // Per warehouse the second line is always printed.
  if (raktarOszlop()) {
    CBTermekkodEsCikkszam->hide();
    CBTermekkodEsCikkszam->setChecked(true);
  }
}

bool TUtanrendeleslistanyomtForm::raktarOszlop() const { return m_lista->TobbRaktar && m_lista->Raktarankent; }

std::unique_ptr<Riport> TUtanrendeleslistanyomtForm::RiportFelepites() {
  auto riport = UjRiport(kCim, false);
  riport->Adatok = Sorok();
  const TUtanrendeleslistaForm& l = *m_lista;
  const int q = Foablak().MennyisegTizedes;
  const bool osszesen = !l.KozosMee.isEmpty();
  TListaOszlop nev = ListaOszlop(QStringLiteral("Termék neve"), 0, QStringLiteral("TERMEKNEV"));
  nev.Sortores = true;
  if (osszesen)
    nev.Osszesen = QStringLiteral("Összesen:");
  QList<TListaOszlop> o{ListaOszlop(QStringLiteral("Sorsz."), kSorszam, QStringLiteral("ID")), nev};
  const std::pair<const char*, double> mennyisegek[] = {{"Készlet", l.OsszKeszlet},   {"Rendelés", l.OsszRendeles},
                                                        {"Érkezik", l.OsszErkezik},   {"Min. kész.", l.OsszMinDb},
                                                        {"Pótlás kell", l.OsszPotlas}};
  const QStringList mezok{QStringLiteral("KESZLET"), QStringLiteral("RENDELES"), QStringLiteral("ERKEZIK"),
                          QStringLiteral("MINDB"), QStringLiteral("POTLAS")};
  for (int i = 0; i < mezok.size(); ++i) {
    TListaOszlop m = ListaOszlop(QString::fromUtf8(mennyisegek[i].first), kMennyiseg, mezok[i], q);
    if (osszesen)
      m.Osszesen = SzamFormazas(mennyisegek[i].second, quint8(q));
    o << m;
  }
  TListaOszlop mee = ListaOszlop(QStringLiteral("Mee."), kMee, QStringLiteral("MEE"));
  mee.Osszesen = l.KozosMee;
  o << mee;
  double tobbi = 0;
  for (const TListaOszlop& oszlop : o)
    tobbi += oszlop.Szelesseg;
  o[1].Szelesseg = ListaOldalSzelesseg(*riport) - tobbi;
  ListaRiportFelepites(*riport, Fej(kCim, QStringLiteral("sor")), o, Stilus());
  if (CBTermekkodEsCikkszam->isChecked())
    masodikSor(*riport, o);
  return riport;
}

void TUtanrendeleslistanyomtForm::masodikSor(Riport& riport, const QList<TListaOszlop>& oszlopok) const {
  const double w = ListaOldalSzelesseg(riport);
  const double x = ListaOszlopCella(riport, oszlopok, 1, 1).left();
  QList<std::pair<QString, QString>> reszek{{QStringLiteral("Termékkód"), QStringLiteral("TERMEKKOD")},
                                            {QStringLiteral("Cikkszám"), QStringLiteral("CIKKSZAM")}};
  if (raktarOszlop())
    reszek.append({QStringLiteral("Raktár"), QStringLiteral("RAKTARNEVE")});
  RiportSav& fejlec = riport.OszlopFejlec;
  for (RiportElem& e : fejlec.elemek)
    if (e.fajta == ElemFajta::Vonal)
      e.hely = QRectF(0, 0, w, fejlec.magassag + kSor);
  RiportSav& sor = riport.Reszlet.Regio(kSor);
  if (CBSatirozas->isChecked())
    ListaSorSatirozas(sor, w, std::make_shared<TOldalSorSzamlalo>());
  for (int i = 0; i < reszek.size(); ++i) {
    const double bal = x + i * kKod;
    fejlec.Szoveg({bal, fejlec.magassag, kKod - 1, kSor - 0.5}, reszek[i].first).Meret(8).Felkover();
    sor.Mezo({bal, 0, kKod - 1, kSor - 0.5}, reszek[i].second).Nev(reszek[i].second).Meret(8);
  }
  fejlec.magassag += kSor;
  if (!CBRacsozas->isChecked())
    return;
  for (RiportElem& e : riport.Reszlet.elemek)
    if (e.nev == QLatin1String("Racs"))
      e.lathato = false;
  sor.Vonal({0, 0, w, kSor}, VonalPozicio::Also).Nev(QStringLiteral("Racs")).Vastagsag(0.1).SavMagassag();
}
