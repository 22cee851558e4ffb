#include "retail/nyugtaszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "common/szurescommon.h"

namespace {

// The mode when the combo has it; an unknown one leaves the combo.
void modBeallitas(const TSzovegMezo* mezo, quint8 mod) {
  if (mod < mezo->Mod->count())
    mezo->Mod->setCurrentIndex(mod);
}

void szovegBeallitas(const TSzovegMezo* mezo, const QString& szoveg, quint8 mod) {
  mezo->Szoveg->setText(szoveg);
  modBeallitas(mezo, mod);
}

void tartomanyBeallitas(const TTartomanyMezo* mezo, const QString& tol, const QString& ig) {
  mezo->Tol->setText(tol);
  mezo->Ig->setText(ig);
}

}  // namespace

TNyugtaSzuresForm::TNyugtaSzuresForm(QWidget* parent)
    : TSzolgSzuresKeret(QStringLiteral("NyugtaSzuresForm"), QStringLiteral("Nyugtás eladások szűrése"), parent) {
  TLapSorok lap = Lap(QStringLiteral("&Nyugtamelléklet szerint [ Alt+N ]"));
  SorszamSor(lap);
  bizonylatszam = SzovegSor(lap, QStringLiteral("Bizonylatszám:"), QStringLiteral("bizonylatszam"), 13, SzurModok, 1);
  PartnerSor(lap);
  kelt = DatumTartomanySor(lap, QStringLiteral("Kelte:"), QStringLiteral("kelt"));
  netto = TartomanySor(lap, QStringLiteral("Nettó végösszeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó végösszeg:"), QStringLiteral("bruttoar"), 14, false);
  felsomegjegyzes = MegjegyzesSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("felsomegjegyzes"));
  CheckLista(JobbOszlop(lap), 0, 0, QStringLiteral("Fizetési mód"), QStringLiteral("FizmodCLB"), FizmodLista,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"), QStringLiteral("MEGNEVEZES"),
                                    QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"), t, l, false);
             });
  TetelLap(QStringLiteral("Nyugtamellékleten lévő &tételek szerint [ Alt+T ]"), QStringLiteral("S"), 0);
  CsoportLap(QString(), QString(), QString());
  SzuresTorlese();
}

QWidget* TNyugtaSzuresForm::ElsoDatumMezo() const { return kelt.Tol; }

QWidget* TNyugtaSzuresForm::SzamMezo() const { return bizonylatszam->Szoveg; }

// The unit-price range compares gross prices unless an opener sets the
// caption.
void TNyugtaSzuresForm::SzuresTorlese() {
  TSzolgSzuresKeret::SzuresTorlese();
  egysegar->Felirat->setText(QStringLiteral("Bruttó egységár:"));
}

void TNyugtaSzuresForm::SzuresBeallitasaSzamlaSzuresbol(const TSzamlaSzuroAdatok& a) {
  DatumBeallitas(kelt.Tol, a.KeltTol);
  DatumBeallitas(kelt.Ig, a.KeltIg);
  // The name's change clears the id: the id last.
  modBeallitas(ugyfelnev, a.PartnerNevSzurMod);
  ugyfelnev->Szoveg->setText(a.PartnerNev);
  ugyfelnev->TorzsID = a.PartnerID;
  tartomanyBeallitas(netto, a.NettoTol, a.NettoIg);
  tartomanyBeallitas(afa, a.AfaTol, a.AfaIg);
  tartomanyBeallitas(brutto, a.BruttoTol, a.BruttoIg);
  const TTetelSzuroAdatok& t = a.Tetel;
  szovegBeallitas(termeknev, t.TermekNev, t.TermekNevSzurMod);
  szovegBeallitas(termekkod, t.Termekkod, t.TermekkodSzurMod);
  szovegBeallitas(cikkszam, t.Cikkszam, t.CikkszamSzurMod);
  szovegBeallitas(vtsz, t.Vtsz, t.VtszSzurMod);
  szovegBeallitas(gyariszam, t.GyariSzam, t.GyariSzamSzurMod);
  szovegBeallitas(lotazonosito, t.LOT, t.LOTSzurMod);
  szovegBeallitas(Mee, t.Mee, t.MeeSzurMod);
  szovegBeallitas(tetelmegjegyzes, t.Megjegyzes, t.MegjegyzesSzurMod);
  tartomanyBeallitas(tetelnetto, t.NettoTol, t.NettoIg);
  tartomanyBeallitas(tetelafa, t.AfaTol, t.AfaIg);
  tartomanyBeallitas(tetelbrutto, t.BruttoTol, t.BruttoIg);
  tartomanyBeallitas(mennyiseg, t.MennyisegTol, t.MennyisegIg);
  tartomanyBeallitas(kedvezmeny, t.KedvezmenyTol, t.KedvezmenyIg);
  if (!t.EgysegarFelirat.isEmpty())
    egysegar->Felirat->setText(t.EgysegarFelirat);
  tartomanyBeallitas(egysegar, t.EgysegarTol, t.EgysegarIg);
  termeknev->TorzsID = t.TermekID;
}

bool TNyugtaSzuresForm::Feltetelek(QStringList& w, QStringList& l) const {
  bool volt = TartomanyFeltetel(w, l, *sorszam, QStringLiteral("sz.szamlasorszam"), QStringLiteral("a nyugtamelléklet sorszáma"));
  volt |= SzovegFeltetel(w, l, *bizonylatszam, QStringLiteral("sz.szamlaszam"), QStringLiteral("a bizonylatszám"));
  volt |= PartnerFeltetel(w, l, QStringLiteral("sz"));
  volt |= DatumFeltetel(w, l, kelt, QStringLiteral("sz.kelt"), QStringLiteral("a bizonylat kelte"));
  volt |= TartomanyFeltetel(w, l, *netto, QStringLiteral("sz.netto"), QStringLiteral("a bizonylat nettó végösszege"));
  volt |= TartomanyFeltetel(w, l, *afa, QStringLiteral("sz.afa"), QStringLiteral("a bizonylat ÁFA értéke"));
  volt |= TartomanyFeltetel(w, l, *brutto, QStringLiteral("sz.brutto"), QStringLiteral("a bizonylat bruttó végösszege"));
  // The stored text as it is: no rich-text conversion.
  volt |= ReszletFeltetel(w, l, *felsomegjegyzes, QStringLiteral("sz.felsomegjegyzes"), QStringLiteral("a megjegyzés"));
  volt |= CsoportSzures(w, l, FizmodLista, QStringLiteral("sz.fizmodkod"), QStringLiteral("a fizetési mód"));
  volt |= CsoportFeltetelek(w, l, QStringLiteral("sz"), QString());
  volt |= TetelAlkerdezes(w, l, QStringLiteral("sz.id"), QStringLiteral("biztetel"), QStringLiteral("szt"));
  return volt;
}
