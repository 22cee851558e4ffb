#include "stockdocs/atadasszures.h"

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
#include "platform/registry/registry.h"
#include "platform/ui/enternavigacio.h"
#include "session/foablakadatok.h"

namespace {

// "Termékcsoport (1. csoport)" unless the company named its n-th group.
QString termekcsoportFelirat(int n) {
  const QString szam = QString::number(n);
  return QStringLiteral("Termékcsoport (") +
         BeallitasOlvas(szam + QStringLiteral(". termékcsoport név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

QGroupBox* doboz(const TCheckLista* lista) { return static_cast<QGroupBox*>(lista->Lista->parentWidget()); }

void raktarLista(TSzuresCsopLista& t, QListWidget& l) {
  CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"), QStringLiteral("MEGNEVEZES"),
                       QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t, l, false);
}

}  // namespace

TAtadasSzuresForm::TAtadasSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("AtadasSzuresForm"), QStringLiteral("Átadások szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  bizonylatLap();
  tetelLap();
  csoportLap();
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                       QStringLiteral("Elsődleges szűrés felajánlás mező"), QStringLiteral("UGYFELNEV"));
    return mezo == QLatin1String("BIZONYLATSZAM") ? sorszam->Tol : static_cast<QWidget*>(kelt.Tol);
  };
  SzuresTorlese();
  resize(900 * logicalDpiX() / 96, 540 * logicalDpiY() / 96);
}

TAtadasSzuresForm::~TAtadasSzuresForm() = default;

void TAtadasSzuresForm::bizonylatLap() {
  TLapSorok lap = Lap(QStringLiteral("&Bizonylat szerint [ Alt+B ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  kelt = DatumTartomanySor(lap, QStringLiteral("Bizonylat kelte:"), QStringLiteral("kelt"));
  hivatkozasiszam =
      SzovegSor(lap, QStringLiteral("Hivatkozási szám:"), QStringLiteral("hivatkozasiszam"), 13, SzurModok, 1);
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  felsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"), 255, ReszletModok, 1);
  alsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"), 255, ReszletModok, 1);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  CheckLista(jobb, 0, 0, QStringLiteral("Árukiadó raktár"), QStringLiteral("RaktarCLB"), Raktarak, raktarLista);
  CheckLista(jobb, 0, 1, QStringLiteral("Bevételező raktár"), QStringLiteral("Raktar2CLB"), Raktarak2, raktarLista);
}

void TAtadasSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  lap.UjOszlop();
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
}

void TAtadasSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i)
    m_termekListak[i] = CsoportCheckLista(lap.Racs, 0, i, QString(),
                                          QStringLiteral("Termekcsop%1CLB").arg(i + 1), Termekcsoportok[i],
                                          QStringLiteral("T%1").arg(i + 1));
  CsoportCheckLista(lap.Racs, 1, 0, QStringLiteral("Átadáscsoport"), QStringLiteral("Atadascsop1CLB"), Atadascsoportok,
                    QStringLiteral("W"));
  CheckLista(lap.Racs, 1, 1, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), Felhasznalok,
             [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
}

void TAtadasSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  for (int i = 0; i < 3; ++i)
    doboz(m_termekListak[i])->setTitle(termekcsoportFelirat(i + 1));
  egysegar->Felirat->setText(BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
                                 ? QStringLiteral("Bruttó egységár:")
                                 : QStringLiteral("Nettó egységár:"));
}

bool TAtadasSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("az átadás sorszáma"));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("az átadás kelte"));
  volt |= SzovegFeltetel(where, leiras, *hivatkozasiszam, QStringLiteral("b.hivatkozasiszam"),
                         QStringLiteral("a hivatkozási szám"));
  volt |= TartomanyFeltetel(where, leiras, *netto, QStringLiteral("b.netto"), QStringLiteral("az átadás nettó végösszeg"));
  volt |= TartomanyFeltetel(where, leiras, *afa, QStringLiteral("b.afa"), QStringLiteral("az átadás ÁFA értéke"));
  volt |= TartomanyFeltetel(where, leiras, *brutto, QStringLiteral("b.brutto"),
                            QStringLiteral("az átadás bruttó végösszeg"));
  const std::pair<const TSzovegMezo*, const char*> megjegyzesek[] = {
      {felsomegjegyzes, "felsomegjegyzes"}, {alsomegjegyzes, "alsomegjegyzes"}};
  for (const auto& [mezo, oszlop] : megjegyzesek)
    volt |= RichSzovegSzures(where, leiras, mezo->Szoveg->text(), quint8(qMax(0, mezo->Mod->currentIndex())),
                             QStringLiteral("atadas"), QStringLiteral("b.") + QString::fromLatin1(oszlop),
                             mezo == felsomegjegyzes ? QStringLiteral("az átadás felső megjegyzése")
                                                     : QStringLiteral("az átadás alsó megjegyzése"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("b.forrasraktar"), QStringLiteral("az árukiadó raktár"));
  volt |= CsoportSzures(where, leiras, Raktarak2, QStringLiteral("b.celraktar"), QStringLiteral("a bevételező raktár"));
  volt |= CsoportSzures(where, leiras, Atadascsoportok, QStringLiteral("b.csoport1"), QStringLiteral("az átadáscsoport"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TAtadasSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = false;
  if (termeknev->Mod->currentIndex() == 3 && termeknev->TorzsID > 0) {
    where << QStringLiteral("AND (bt.termekid=") + QString::number(termeknev->TorzsID) + QStringLiteral(") ");
    leiras << QStringLiteral("a termék belső sorszáma: ") + QString::number(termeknev->TorzsID) + QLatin1Char(',');
    volt = true;
  } else {
    volt |= SzovegFeltetel(where, leiras, *termeknev, QStringLiteral("bt.termeknev"), QStringLiteral("a tétel neve"));
  }
  const std::tuple<const TSzovegMezo*, const char*, const char*> szovegek[] = {
      {termekkod, "bt.termekkod", "a tétel termékkódja"},
      {cikkszam, "bt.cikkszam", "a tétel cikkszáma"},
      {vtsz, "bt.vtsz", "a Vtsz/Teszor"}};
  for (const auto& [mezo, oszlop, felirat] : szovegek)
    volt |= SzovegFeltetel(where, leiras, *mezo, QString::fromLatin1(oszlop), QString::fromUtf8(felirat));
  volt |= GyariszamSzuroFeltetel(where, leiras, gyariszam->Szoveg->text(), quint8(qMax(0, gyariszam->Mod->currentIndex())),
                                 QStringLiteral("bt"), QStringLiteral("W"), QString());
  volt |= SzovegFeltetel(where, leiras, *lotazonosito, QStringLiteral("bt.lotazonosito"),
                         QStringLiteral("a tétel LOT azonosítója"));
  volt |= SzovegFeltetel(where, leiras, *Mee, QStringLiteral("bt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  const bool nettoAr = egysegar->Felirat->text() == QStringLiteral("Nettó egységár:");
  const std::tuple<const TTartomanyMezo*, QString, const char*> tartomanyok[] = {
      {mennyiseg, QStringLiteral("bt.mennyiseg"), "a tételnél megadott mennyiség"},
      {egysegar, nettoAr ? QStringLiteral("bt.egysegarnetto") : QStringLiteral("bt.egysegarbrutto"),
       nettoAr ? "a tétel nettó egységára" : "a tétel bruttó egységára"},
      {tetelnetto, QStringLiteral("bt.netto"), "a tétel nettó összege"},
      {tetelafa, QStringLiteral("bt.afa"), "a tétel ÁFA értéke"},
      {tetelbrutto, QStringLiteral("bt.brutto"), "a tétel bruttó összege"}};
  for (const auto& [mezo, oszlop, felirat] : tartomanyok)
    volt |= TartomanyFeltetel(where, leiras, *mezo, oszlop, QString::fromUtf8(felirat));
  volt |= ReszletFeltetel(where, leiras, *tetelmegjegyzes, QStringLiteral("bt.megjegyzes"),
                          QStringLiteral("a tételhez fűzött megjegyzés"));
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(where, leiras, Termekcsoportok[i], QStringLiteral("t.csoport%1").arg(i + 1),
                          doboz(m_termekListak[i])->title());
  return volt;
}

bool TAtadasSzuresForm::TermekcsoportKijelolve() const {
  for (const TSzuresCsopLista& l : Termekcsoportok)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

void TAtadasSzuresForm::showEvent(QShowEvent* e) {
  const bool enter = Foablak().EnterNavigacio;
  RendbenBtn->setDefault(!enter);
  TermekKeresesBtn->setFocusPolicy(enter ? Qt::ClickFocus : Qt::StrongFocus);
  EnterNavigacioBeallitas(this, enter);
  Lapok->setCurrentIndex(0);
  TSzuresAblakKeret::showEvent(e);
}
