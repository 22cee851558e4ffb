/*
 * Builds the product part of a filter dialog and turns the user's entries into SQL conditions with
 * their descriptions. A derived dialog makes the tab with TermekLap, then fills it with
 * TermekSorok and RaktarEsCsoportLapok; these set the row and list pointers that the later methods
 * read, so the conditions can be asked for only afterwards. Conditions and descriptions go to the
 * caller's two lists and refer to the product as t. The group boxes' titles serve both as captions
 * and as wording for the descriptions.
 */
#include "reports/keszlettermekszures.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"

namespace {

// The number counts from 1. For 2 it reads the setting "2. termékcsoport név" and falls back to
// "2. csoport", which gives "Termékcsoport (2. csoport)".
QString termekcsoportCim(int i) {
  const QString szam = QString::number(i);
  return QStringLiteral("Termékcsoport (") +
         BeallitasOlvas(szam + QStringLiteral(". termékcsoport név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

}  // namespace

TKeszletTermekSzures::TKeszletTermekSzures(const QString& nev, QWidget* parent)
    : TSzuresAblakKeret(nev, QStringLiteral("Termékek szűrése"), QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  // The row pointers are read when the function is called, not here: the constructor runs before
  // TermekSorok has set them. Any setting other than the two codes leads to the name field.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                       QStringLiteral("MEGNEVEZES"));
    if (mezo == QLatin1String("TERMEKKOD"))
      return termekkod->Szoveg;
    if (mezo == QLatin1String("CIKKSZAM"))
      return cikkszam->Szoveg;
    return megnevezes->Szoveg;
  };
}

bool TKeszletTermekSzures::PolchelyKezeles() {
  return BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
}

TLapSorok TKeszletTermekSzures::TermekLap() { return Lap(QStringLiteral("Termék adatai szerint [ Alt+T ]")); }

void TKeszletTermekSzures::TermekSorok(TLapSorok& lap, bool polchelyKozben) {
  kod = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("kod"), 6, true);
  megnevezes = SzovegSor(lap, QStringLiteral("Megnevezés:"), QStringLiteral("megnevezes"), 100, SzurModok);
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 30, SzurModok);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 30, SzurModok);
  // With false, polchely stays null unless PolchelySor is called separately.
  if (polchelyKozben)
    PolchelySor(lap);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 5, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
}

void TKeszletTermekSzures::PolchelySor(TLapSorok& lap) {
  polchely = SzovegSor(lap, QStringLiteral("Polchely:"), QStringLiteral("polchely"), 20, SzurModok);
  // The row is made in either case and only hidden, so polchely can be read without a null check
  // after this.
  SorLathatosag(polchely->Szoveg, PolchelyKezeles());
}

void TKeszletTermekSzures::RaktarEsCsoportLapok(TLapSorok& lap) {
  // Taken before the new column is opened: the count becomes the warehouse box's row span, so rows
  // added to the tab later are not covered by it.
  const int sorok = lap.Sor;
  lap.UjOszlop();
  RaktarCLB = RaktarCheckLista(lap.Racs, 0, lap.Oszlop, Raktarak);
  QWidget* raktarDoboz = RaktarCLB->Lista->parentWidget();
  lap.Racs->removeWidget(raktarDoboz);
  lap.Racs->addWidget(raktarDoboz, 0, lap.Oszlop, sorok, 2);

  TLapSorok csoportok = Lap(QStringLiteral("Csoportosítás és ÁFA kulcs szerint [ Alt+C ]"));
  for (int i = 0; i < 3; ++i) {
    // The groups fill the cells (0,0), (0,1) and (1,0), which leaves (1,1) for the VAT keys.
    TCheckLista* lista = CsoportCheckLista(csoportok.Racs, i / 2, i % 2, termekcsoportCim(i + 1),
                                           QStringLiteral("TermekCsop%1CLB").arg(i + 1), TermekCsop[i],
                                           QStringLiteral("T") + QString::number(i + 1));
    GBTcsop[i] = static_cast<QGroupBox*>(lista->Lista->parentWidget());
  }
  static_cast<QGroupBox*>(AfakulcsCheckLista(csoportok.Racs, 1, 1, Afakulcsok)->Lista->parentWidget())
      ->setTitle(QStringLiteral("ÁFA kulcs"));
}

void TKeszletTermekSzures::RaktarDobozLathatosag() {
  // RaktarLista loads the entries when needed, so the count is right even on the first call.
  RaktarCLB->Lista->parentWidget()->setVisible(RaktarLista().size() > 1);
}

void TKeszletTermekSzures::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // CsoportFeltetelek words its descriptions from these titles, so a renamed group reaches both at
  // the next reset.
  for (int i = 0; i < 3; ++i)
    GBTcsop[i]->setTitle(termekcsoportCim(i + 1));
}

const TSzuresCsopLista& TKeszletTermekSzures::RaktarLista() {
  // Empty stands for not loaded yet, so a list that stays empty is loaded again at each call.
  if (Raktarak.isEmpty())
    RaktarCLB->Betoltes(Raktarak, *RaktarCLB->Lista);
  return Raktarak;
}

void TKeszletTermekSzures::TermekFeltetelek(QStringList& where, QStringList& leiras) const {
  SzamTartomanySzures(where, leiras, kod->TolSzoveg(), kod->IgSzoveg(), QStringLiteral("t.id"), QStringLiteral("sorszám"));
  const auto szoveg = [&](const TSzovegMezo* m, const char* oszlop, const char* felirat) {
    SzovegSzures(where, leiras, m->Szoveg->text(), quint8(m->Mod->currentIndex()), QString::fromLatin1(oszlop),
                 QString::fromUtf8(felirat));
  };
  szoveg(megnevezes, "t.megnevezes", "a megnevezés");
  // The two codes go through their own condition builder, which also gets the product's id column.
  TermekKodSzures(where, leiras, termekkod->Szoveg->text(), quint8(termekkod->Mod->currentIndex()),
                  QStringLiteral("t.termekkod"), QStringLiteral("t.id"), QStringLiteral("a termékkód"));
  TermekKodSzures(where, leiras, cikkszam->Szoveg->text(), quint8(cikkszam->Mod->currentIndex()),
                  QStringLiteral("t.cikkszam"), QStringLiteral("t.id"), QStringLiteral("a cikkszám"));
  szoveg(mee, "t.mee", "a mennyiségi egység");
  SzovegSzures(where, leiras, vtsz->Szoveg->text(), quint8(vtsz->Mod->currentIndex()), QStringLiteral("t.vtsz"),
               VtszFelirat);
  SzovegReszletSzures(where, leiras, megjegyzes->Szoveg->text(), quint8(megjegyzes->Mod->currentIndex()),
                      QStringLiteral("t.megjegyzes"), QStringLiteral("a megjegyzés"));
}

void TKeszletTermekSzures::CsoportFeltetelek(QStringList& where, QStringList& leiras) const {
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, TermekCsop[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                  GBTcsop[i]->title());
  CsoportSzures(where, leiras, Afakulcsok, QStringLiteral("t.afakod"), QStringLiteral("a termékhez rendelt ÁFA kulcs"));
}
