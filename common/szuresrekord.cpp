/*
 * Moves filter values between plain records and dialog widgets, with one loading and one saving
 * direction. Loading overwrites the widgets from the record; saving reads them back without
 * checking the input, so number texts stay as typed. Check lists keep an array beside the list
 * widget, matched by row, and loading has to finish before the ticks can be restored.
 */
#include "common/szuresrekord.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "common/szuresablakkeret.h"
#include "common/szurescommon.h"
void SzovegBetoltes(TSzovegMezo* mezo, const QString& szoveg, quint8 mod, int id) {
  mezo->Szoveg->setText(szoveg);
  // A stored mode beyond the combo's last item falls back to that item: mode 3 in a three-item
  // combo selects index 2. An empty combo gets -1, no selection.
  mezo->Mod->setCurrentIndex(std::min<int>(mod, mezo->Mod->count() - 1));
  // Callers that pass no ID reset it to 0, so an earlier pick does not survive a reload.
  mezo->TorzsID = id;
}

// With no selection the index is -1, which would wrap to 255 as quint8; it is saved as 0 instead.
quint8 SzurMod(const TSzovegMezo* mezo) { return quint8(std::max(0, mezo->Mod->currentIndex())); }

void TartomanyBetoltes(TTartomanyMezo* mezo, const QString& tol, const QString& ig) {
  mezo->Tol->setText(tol);
  mezo->Ig->setText(ig);
}

void DatumTartomanyBetoltes(const TDatumTartomany& mezo, const QDate& tol, const QDate& ig) {
  TSzuresAblakKeret::DatumBeallitas(mezo.Tol, tol);
  TSzuresAblakKeret::DatumBeallitas(mezo.Ig, ig);
}

void CheckListakBetoltese(const QList<TCheckLista*>& listak,
                                             const QList<const TSzuresCsopLista*>& hivo) {
  // Pairs go by position and the shorter list ends the loop.
  for (int i = 0; i < listak.size() && i < hivo.size(); ++i) {
    TCheckLista& c = *listak[i];
    // The caller's array must be a different object from Tombok, since its ticks are read only
    // after this clear.
    c.Tombok->clear();
    c.Lista->clear();
    c.Betoltes(*c.Tombok, *c.Lista);
    // Ticks go into the new array first and from there to the widget rows, which therefore have to
    // exist already.
    CsoportKijelolesAtvetel(*hivo[i], *c.Tombok);
    CsoportKijelolesBeallitas(*c.Tombok, *c.Lista);
  }
}

void CheckListakMentese(const QList<TCheckLista*>& listak, const QList<TSzuresCsopLista*>& hivo) {
  for (int i = 0; i < listak.size() && i < hivo.size(); ++i) {
    // The widget holds the current ticks, so they are read into the dialog's array before that
    // array is copied out whole.
    CsoportKijelolesOlvasas(*listak[i]->Tombok, *listak[i]->Lista);
    *hivo[i] = *listak[i]->Tombok;
  }
}

QGroupBox* TickCsoport(QGridLayout* racs, int sor, int oszlop, const QString& cim,
                                          const QString& nev,
                                          std::initializer_list<std::pair<QCheckBox**, const char*>> dobozok) {
  auto* doboz = new QGroupBox(cim, racs->parentWidget());
  doboz->setObjectName(nev);
  auto* l = new QVBoxLayout(doboz);
  // The group box is the Qt parent of the tick boxes, so the pointers written here are valid only
  // while it lives.
  for (const auto& [cel, felirat] : dobozok) {
    *cel = new QCheckBox(QString::fromUtf8(felirat), doboz);
    l->addWidget(*cel);
  }
  racs->addWidget(doboz, sor, oszlop);
  return doboz;
}

void TetelMezokBetoltese(const TTetelSzuroMezok& m, const TTetelSzuroAdatok& t) {
  // Only the product name carries a master record ID; the other text fields get 0.
  SzovegBetoltes(m.TermekNev, t.TermekNev, t.TermekNevSzurMod, t.TermekID);
  SzovegBetoltes(m.Termekkod, t.Termekkod, t.TermekkodSzurMod);
  SzovegBetoltes(m.Cikkszam, t.Cikkszam, t.CikkszamSzurMod);
  SzovegBetoltes(m.Vtsz, t.Vtsz, t.VtszSzurMod);
  SzovegBetoltes(m.Mee, t.Mee, t.MeeSzurMod);
  SzovegBetoltes(m.Megjegyzes, t.Megjegyzes, t.MegjegyzesSzurMod);
  TartomanyBetoltes(m.Netto, t.NettoTol, t.NettoIg);
  TartomanyBetoltes(m.Afa, t.AfaTol, t.AfaIg);
  TartomanyBetoltes(m.Brutto, t.BruttoTol, t.BruttoIg);
  TartomanyBetoltes(m.Mennyiseg, t.MennyisegTol, t.MennyisegIg);
  TartomanyBetoltes(m.Egysegar, t.EgysegarTol, t.EgysegarIg);
  if (m.Kedvezmeny)
    TartomanyBetoltes(m.Kedvezmeny, t.KedvezmenyTol, t.KedvezmenyIg);
}

void TetelMezokMentese(const TTetelSzuroMezok& m, TTetelSzuroAdatok& t) {
  // Pairs each field with the addresses of its text and mode in the record, so one loop saves them
  // all.
  const std::pair<const TSzovegMezo*, std::pair<QString*, quint8*>> szovegek[] = {
      {m.TermekNev, {&t.TermekNev, &t.TermekNevSzurMod}}, {m.Termekkod, {&t.Termekkod, &t.TermekkodSzurMod}},
      {m.Cikkszam, {&t.Cikkszam, &t.CikkszamSzurMod}},    {m.Vtsz, {&t.Vtsz, &t.VtszSzurMod}},
      {m.Mee, {&t.Mee, &t.MeeSzurMod}},                   {m.Megjegyzes, {&t.Megjegyzes, &t.MegjegyzesSzurMod}}};
  for (const auto& [mezo, cel] : szovegek) {
    *cel.first = mezo->Szoveg->text();
    *cel.second = SzurMod(mezo);
  }
  t.TermekID = m.TermekNev->TorzsID;
  const std::pair<const TTartomanyMezo*, std::pair<QString*, QString*>> tartomanyok[] = {
      {m.Netto, {&t.NettoTol, &t.NettoIg}},         {m.Afa, {&t.AfaTol, &t.AfaIg}},
      {m.Brutto, {&t.BruttoTol, &t.BruttoIg}},      {m.Mennyiseg, {&t.MennyisegTol, &t.MennyisegIg}},
      {m.Egysegar, {&t.EgysegarTol, &t.EgysegarIg}}, {m.Kedvezmeny, {&t.KedvezmenyTol, &t.KedvezmenyIg}}};
  for (const auto& [mezo, cel] : tartomanyok) {
    *cel.first = mezo->Tol->text();
    *cel.second = mezo->Ig->text();
  }
}
