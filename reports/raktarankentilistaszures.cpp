#include "reports/raktarankentilistaszures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kMinden = QStringLiteral("minden termék megjelenítése");

QString termekcsoportCim(int i) {
  const QString szam = QString::number(i);
  return QStringLiteral("Termékcsoport (") +
         BeallitasOlvas(szam + QStringLiteral(". termékcsoport név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

int kijeloltek(const QListWidget& lista) {
  int n = 0;
  for (int i = 0; i < lista.count(); ++i)
    n += lista.item(i)->checkState() == Qt::Checked ? 1 : 0;
  return n;
}

}  // namespace

TRaktarankentilistaSzuresForm::TRaktarankentilistaSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("RaktarankentilistaSzuresForm"), QStringLiteral("Termékek szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  TLapSorok lap = Lap(QStringLiteral("Termék adatai szerint [ Alt+T ]"));
  kod = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("kod"), 6, true);
  megnevezes = SzovegSor(lap, QStringLiteral("Megnevezés:"), QStringLiteral("megnevezes"), 100, SzurModok);
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 30, SzurModok);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 30, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 5, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  fordulonap = DatumSor(lap, QStringLiteral("Fordulónap:"), QStringLiteral("fordulonap"),
                        QStringLiteral("(készletmennyiség ezen a napon)"));
  BontasCombo = ValasztoSor(lap, QStringLiteral("Lekérdezés jellege:"), QStringLiteral("BontasCombo"),
                            {QStringLiteral("készletek raktárankénti eloszlása"),
                             QStringLiteral("vevői foglalások raktárankénti eloszlása"),
                             QStringLiteral("érkező készletek raktárankénti eloszlása")},
                            0);
  KeszletenCombo = ValasztoSor(lap, QStringLiteral("Készleten:"), QStringLiteral("KeszletenCombo"),
                               {QStringLiteral("csak a készleten lévő termékek"), kMinden});
  MinKeszletCombo = ValasztoSor(lap, QStringLiteral("Minimális készlet:"), QStringLiteral("MinKeszletCombo"),
                                {QStringLiteral("készletmennyiség a minimum alatt"),
                                 QStringLiteral("készletmennyiség nincs a minimum alatt"), kMinden});
  const int sorok = lap.Sor;
  lap.UjOszlop();
  RaktarCLB = RaktarCheckLista(lap.Racs, 0, lap.Oszlop, Raktarak);
  // The warehouse list beside the rows, as tall as they are.
  QWidget* raktarDoboz = RaktarCLB->Lista->parentWidget();
  lap.Racs->removeWidget(raktarDoboz);
  lap.Racs->addWidget(raktarDoboz, 0, lap.Oszlop, sorok, 2);

  lap = Lap(QStringLiteral("Csoportosítás és ÁFA kulcs szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i) {
    TCheckLista* lista = CsoportCheckLista(lap.Racs, i / 2, i % 2, termekcsoportCim(i + 1),
                                           QStringLiteral("TermekCsop%1CLB").arg(i + 1), TermekCsop[i],
                                           QStringLiteral("T") + QString::number(i + 1));
    GBTcsop[i] = static_cast<QGroupBox*>(lista->Lista->parentWidget());
  }
  static_cast<QGroupBox*>(AfakulcsCheckLista(lap.Racs, 1, 1, Afakulcsok)->Lista->parentWidget())
      ->setTitle(QStringLiteral("ÁFA kulcs"));

  connect(BontasCombo, &QComboBox::currentIndexChanged, this, [this] { bontasValtozas(); });
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                       QStringLiteral("MEGNEVEZES"));
    if (mezo == QLatin1String("TERMEKKOD"))
      return termekkod->Szoveg;
    if (mezo == QLatin1String("CIKKSZAM"))
      return cikkszam->Szoveg;
    return megnevezes->Szoveg;
  };
  SzuresTorlese();
}

void TRaktarankentilistaSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  for (int i = 0; i < 3; ++i)
    GBTcsop[i]->setTitle(termekcsoportCim(i + 1));
  KeszletenCombo->setCurrentIndex(1);
  MinKeszletCombo->setCurrentIndex(2);
  BontasCombo->setCurrentIndex(0);
  bontasValtozas();
}

void TRaktarankentilistaSzuresForm::bontasValtozas() {
  const bool keszlet = BontasCombo->currentIndex() == 0;
  if (!keszlet) {
    KeszletenCombo->setCurrentIndex(1);
    MinKeszletCombo->setCurrentIndex(2);
    DatumBeallitas(fordulonap, QDate());
  }
  for (QWidget* w : std::initializer_list<QWidget*>{KeszletenCombo, MinKeszletCombo, fordulonap})
    w->setEnabled(keszlet);
}

const TSzuresCsopLista& TRaktarankentilistaSzuresForm::RaktarLista() {
  if (Raktarak.isEmpty())
    RaktarCLB->Betoltes(Raktarak, *RaktarCLB->Lista);
  return Raktarak;
}

// Runs on every close, "Mégse" included: nothing ticked means every
// warehouse, which must fit in one list too.
bool TRaktarankentilistaSzuresForm::raktarEllenorzes() {
  RendbenBtn->setFocus();
  const int t = kijeloltek(*RaktarCLB->Lista);
  const QString max = QStringLiteral("Egy kimutatásban egyszerre maximum ") + QString::number(kMaxRaktar) +
                      QStringLiteral(" raktár megjelenítése lehetséges!");
  QString uzenet;
  if (t == 1)
    uzenet = QStringLiteral("A kimutatáshoz legalább 2 raktár kijelölése szükséges!");
  else if (t == 0 && RaktarCLB->Lista->count() > kMaxRaktar)
    uzenet = max + QStringLiteral("\nJelölje ki a lekérdezni kívánt raktárakat!");
  else if (t > kMaxRaktar)
    uzenet = max;
  if (uzenet.isEmpty())
    return true;
  FigyelmeztetoUzenet(uzenet);
  return false;
}

void TRaktarankentilistaSzuresForm::done(int r) {
  if (!raktarEllenorzes())
    return;
  TSzuresAblakKeret::done(r);
}

void TRaktarankentilistaSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  SzamTartomanySzures(where, leiras, kod->TolSzoveg(), kod->IgSzoveg(), QStringLiteral("t.id"), QStringLiteral("sorszám"));
  const auto szoveg = [&](const TSzovegMezo* m, const char* oszlop, const char* felirat) {
    SzovegSzures(where, leiras, m->Szoveg->text(), quint8(m->Mod->currentIndex()), QString::fromLatin1(oszlop),
                 QString::fromUtf8(felirat));
  };
  szoveg(megnevezes, "t.megnevezes", "a megnevezés");
  TermekKodSzures(where, leiras, termekkod->Szoveg->text(), quint8(termekkod->Mod->currentIndex()),
                  QStringLiteral("t.termekkod"), QStringLiteral("t.id"), QStringLiteral("a termékkód"));
  TermekKodSzures(where, leiras, cikkszam->Szoveg->text(), quint8(cikkszam->Mod->currentIndex()),
                  QStringLiteral("t.cikkszam"), QStringLiteral("t.id"), QStringLiteral("a cikkszám"));
  szoveg(mee, "t.mee", "a mennyiségi egység");
  szoveg(vtsz, "t.vtsz", "a Vtsz/Teszor");
  SzovegReszletSzures(where, leiras, megjegyzes->Szoveg->text(), quint8(megjegyzes->Mod->currentIndex()),
                      QStringLiteral("t.megjegyzes"), QStringLiteral("a megjegyzés"));
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, TermekCsop[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                  GBTcsop[i]->title());
  CsoportSzures(where, leiras, Afakulcsok, QStringLiteral("t.afakod"), QStringLiteral("a termékhez rendelt ÁFA kulcs"));
}
