#include "stockdocs/leltarszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/beallitasok.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/ui/enternavigacio.h"
#include "session/foablakadatok.h"

namespace {

QString termekcsoportFelirat(int n) {
  const QString szam = QString::number(n);
  return QStringLiteral("Termékcsoport (") +
         BeallitasOlvas(szam + QStringLiteral(". termékcsoport név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

QGroupBox* doboz(const TCheckLista* lista) { return static_cast<QGroupBox*>(lista->Lista->parentWidget()); }

}  // namespace

TLeltarSzuresForm::TLeltarSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("LeltarSzuresForm"), QStringLiteral("Leltárkorrekciók szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  fejLap();
  tetelLap();
  csoportLap();
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  KezdoMezo = [this]() -> QWidget* { return kelt.Tol; };
  SzuresTorlese();
  resize(900 * logicalDpiX() / 96, 520 * logicalDpiY() / 96);
}

TLeltarSzuresForm::~TLeltarSzuresForm() = default;

void TLeltarSzuresForm::fejLap() {
  TLapSorok lap = Lap(QStringLiteral("&Fejlécadatok szerint [ Alt+F ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  kelt = DatumTartomanySor(lap, QStringLiteral("Dátum:"), QStringLiteral("kelt"));
  cim = SzovegSor(lap, QStringLiteral("Cím, megnevezés:"), QStringLiteral("cim"), 50, SzurModok, 0);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  tetelekdb = TartomanySor(lap, QStringLiteral("Tételek száma:"), QStringLiteral("tetelekdb"), 6, true);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  CheckLista(jobb, 0, 0, QStringLiteral("Raktár"), QStringLiteral("RaktarCLB"), Raktarak,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"),
                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t,
                                    l, false);
             });
}

void TLeltarSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  lap.UjOszlop();
  mennyiseg = TartomanySor(lap, QStringLiteral("Korrigált mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
}

void TLeltarSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i)
    m_termekListak[i] = CsoportCheckLista(lap.Racs, 0, i, QString(), QStringLiteral("Termekcsop%1CLB").arg(i + 1),
                                          Termekcsoportok[i], QStringLiteral("T%1").arg(i + 1));
  CheckLista(lap.Racs, 1, 0, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), Felhasznalok,
             [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
}

void TLeltarSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  for (int i = 0; i < 3; ++i)
    doboz(m_termekListak[i])->setTitle(termekcsoportFelirat(i + 1));
}

bool TLeltarSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("a sorszám"));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("a dátum"));
  volt |= SzovegFeltetel(where, leiras, *cim, QStringLiteral("b.cim"), QStringLiteral("a cím, megnevezés"));
  volt |= ReszletFeltetel(where, leiras, *megjegyzes, QStringLiteral("b.megjegyzes"), QStringLiteral("a megjegyzés"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("b.raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"),
                        QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TLeltarSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = false;
  if (termeknev->Mod->currentIndex() == 3 && termeknev->TorzsID > 0) {
    where << QStringLiteral("AND (bt.termekid=") + QString::number(termeknev->TorzsID) + QStringLiteral(") ");
    leiras << QStringLiteral("a termék belső sorszáma: ") + QString::number(termeknev->TorzsID) + QLatin1Char(',');
    volt = true;
  } else {
    volt |= SzovegFeltetel(where, leiras, *termeknev, QStringLiteral("bt.termeknev"), QStringLiteral("a tétel neve"));
  }
  volt |= SzovegFeltetel(where, leiras, *termekkod, QStringLiteral("bt.termekkod"), QStringLiteral("a tétel termékkódja"));
  volt |= SzovegFeltetel(where, leiras, *cikkszam, QStringLiteral("bt.cikkszam"), QStringLiteral("a tétel cikkszáma"));
  volt |= GyariszamSzuroFeltetel(where, leiras, gyariszam->Szoveg->text(), quint8(qMax(0, gyariszam->Mod->currentIndex())),
                                 QStringLiteral("bt"), QStringLiteral("L"), QString());
  volt |= SzovegFeltetel(where, leiras, *lotazonosito, QStringLiteral("bt.lotazonosito"),
                         QStringLiteral("a tétel LOT azonosítója"));
  volt |= SzovegFeltetel(where, leiras, *Mee, QStringLiteral("bt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  volt |= TartomanyFeltetel(where, leiras, *mennyiseg, QStringLiteral("bt.mennyiseg"),
                            QStringLiteral("a korrigált mennyiség"));
  volt |= ReszletFeltetel(where, leiras, *tetelmegjegyzes, QStringLiteral("bt.megjegyzes"),
                          QStringLiteral("a tételhez fűzött megjegyzés"));
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(where, leiras, Termekcsoportok[i], QStringLiteral("t.csoport%1").arg(i + 1),
                          doboz(m_termekListak[i])->title());
  return volt;
}

bool TLeltarSzuresForm::TetelszamFeltetelek(QStringList& where, QStringList& leiras) const {
  return TartomanyFeltetel(where, leiras, *tetelekdb, QStringLiteral("tetelszam"),
                           QStringLiteral("a korrigált tételek száma"));
}

bool TLeltarSzuresForm::TermekcsoportKijelolve() const {
  for (const TSzuresCsopLista& l : Termekcsoportok)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

void TLeltarSzuresForm::showEvent(QShowEvent* e) {
  const bool enter = Foablak().EnterNavigacio;
  RendbenBtn->setDefault(!enter);
  TermekKeresesBtn->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
  Lapok->setCurrentIndex(0);
  TSzuresAblakKeret::showEvent(e);
}
