#include "purchasing/bevetelezesszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "common/beallitasok.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

QGroupBox* doboz(const TCheckLista* lista) { return static_cast<QGroupBox*>(lista->Lista->parentWidget()); }

// "Partnercsoport (1. csoport)" unless the company named its n-th group.
QString csoportFelirat(const QString& elotag, const QString& beallitas, int n) {
  const QString szam = QString::number(n);
  return elotag + QStringLiteral(" (") +
         BeallitasOlvas(szam + QStringLiteral(". ") + beallitas + QStringLiteral(" név"), szam + QStringLiteral(". csoport")) +
         QLatin1Char(')');
}

// A three-way combo: its first two items add their condition, the last
// nothing.
bool valasztasFeltetel(QStringList& where, QStringList& leiras, const QComboBox* combo, const QString& elsoSql,
                       const QString& masodikSql) {
  const int i = combo->currentIndex();
  if (i < 0 || i > 1)
    return false;
  where << (i == 0 ? elsoSql : masodikSql);
  leiras << combo->currentText() + QLatin1Char(',');
  return true;
}

// "12. sorszámú bejövő számla bevételezései (B-5 - Szállító Kft.),"
QString bejovoszamlaLeiras(int id) {
  QString leiras = QString::number(id) + QStringLiteral(". sorszámú bejövő számla bevételezései");
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select bej.szamlaszam,ugy.szlanev from bejovoszamla bej, ugyfel ugy where "
                          "ugy.id=bej.ugyfelid and bej.id=?"),
           {id});
    if (!q.Eof())
      leiras += QStringLiteral(" (") + q.AsString(QStringLiteral("szamlaszam")) + QStringLiteral(" - ") +
                q.AsString(QStringLiteral("szlanev")) + QLatin1Char(')');
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  return leiras + QLatin1Char(',');
}

// A name picked from master data by id, else the text on the column.
bool torzsFeltetel(QStringList& where, QStringList& leiras, const TSzovegMezo& mezo, const QString& idOszlop,
                   const QString& idFelirat, const QString& oszlop, const QString& felirat) {
  if (mezo.Mod->currentIndex() == 3 && mezo.TorzsID != 0) {
    where << QStringLiteral("AND (") + idOszlop + QLatin1Char('=') + QString::number(mezo.TorzsID) + QStringLiteral(") ");
    leiras << idFelirat + QString::number(mezo.TorzsID) + QLatin1Char(',');
    return true;
  }
  return TSzuresAblakKeret::SzovegFeltetel(where, leiras, mezo, oszlop, felirat);
}

}  // namespace

TBevetelezesSzuresForm::TBevetelezesSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("BevetelezesSzuresForm"), QStringLiteral("Bevételezések szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  bizonylatLap();
  tetelLap();
  csoportLap();
  connect(ugyfelnev->Mod, &QComboBox::currentIndexChanged, this, [this] { ugyfelnev->TorzsID = 0; });
  connect(termeknev->Mod, &QComboBox::currentIndexChanged, this, [this] { termeknev->TorzsID = 0; });
  KezdoMezo = [this]() -> QWidget* { return ugyfelnev->Szoveg; };
  SzuresTorlese();
  // The line tab's fields and its lists side by side.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TBevetelezesSzuresForm::~TBevetelezesSzuresForm() = default;

void TBevetelezesSzuresForm::bizonylatLap() {
  TLapSorok lap = Lap(QStringLiteral("&Bevételezési bizonylat szerint [ Alt+B ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  ugyfelnev = KeresoSor(lap, 0, QStringLiteral("Partner neve:"), QStringLiteral("ugyfelnev"), 100,
                        QStringLiteral("PartnerKeresesBtn"), PartnerKeresesBtn, [this] { PartnerMezoValasztas(*ugyfelnev); });
  ComboPartnerNelkul = ValasztoSor(lap, QString(), QStringLiteral("ComboPartnerNelkul"),
                                   {QStringLiteral("csak a partner nélküli bevételezések"),
                                    QStringLiteral("csak a partnert érintő bevételezések"),
                                    QStringLiteral("minden bevételezés")});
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
  SzamlaKapcsolatCombo = ValasztoSor(lap, QStringLiteral("Számlakapcsolat:"), QStringLiteral("SzamlaKapcsolatCombo"),
                                     {QStringLiteral("csak bejövő számlához tartozó bevételezések"),
                                      QStringLiteral("csak bejövő számlához nem tartozó bevételezések"),
                                      QStringLiteral("minden bevételezés")});
  for (TSzovegMezo* m : {ugyfelnev, felsomegjegyzes, alsomegjegyzes})
    m->Szoveg->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
}

void TBevetelezesSzuresForm::tetelLap() {
  TLapSorok lap = Lap(QStringLiteral("&Tételek szerint [ Alt+T ]"));
  termeknev = KeresoSor(lap, 1, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  Mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("Mee"), 15, SzurModok, 1);
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  egysegar->Felirat->setObjectName(QStringLiteral("egysegarfelirat"));
  tetelnetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("tetelnetto"), 14, false);
  tetelafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("tetelafa"), 14, false);
  tetelbrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("tetelbrutto"), 14, false);
  tetelmegjegyzes =
      SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("tetelmegjegyzes"), 255, ReszletModok, 1);
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  m_raktarLista = CheckLista(jobb, 0, 0, QStringLiteral("Raktár"), QStringLiteral("RaktarCLB"), Raktarak,
                             [](TSzuresCsopLista& t, QListWidget& l) {
                               CsoportListaBetoltes(QStringLiteral("RAKTAR"), QStringLiteral("torolt is null"),
                                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"),
                                                    QStringLiteral("MEGNEVEZES"), t, l, false);
                             });
  CheckLista(jobb, 1, 0, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), Afakulcsok,
             [](TSzuresCsopLista& t, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                    QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                    QStringLiteral("HOSSZUNEV"), t, l, false);
             });
}

void TBevetelezesSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Bevételezés csoport"), QStringLiteral("Bevetelcsop1CLB"),
                    Bevetelcsoportok, QStringLiteral("+"));
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    m_partnerListak[i] = CsoportCheckLista(lap.Racs, 0, i + 1, QString(),
                                           QStringLiteral("Partnercsop") + n + QStringLiteral("CLB"),
                                           Partnercsoportok[i], QStringLiteral("P") + n);
    m_termekListak[i] = CsoportCheckLista(lap.Racs, 1, i + 1, QString(),
                                          QStringLiteral("Termekcsop") + n + QStringLiteral("CLB"),
                                          Termekcsoportok[i], QStringLiteral("T") + n);
  }
  CheckLista(lap.Racs, 1, 0, QStringLiteral("Felhasználó"), QStringLiteral("FelhasznalokCLB"), Felhasznalok,
             [](TSzuresCsopLista& t, QListWidget& l) { FelhasznaloListaBetoltes(t, l); });
}

void TBevetelezesSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  SzuroBejovoszamlaID = 0;
  for (int i = 0; i < 3; ++i) {
    doboz(m_partnerListak[i])->setTitle(csoportFelirat(QStringLiteral("Partnercsoport"), QStringLiteral("partnercsoport"), i + 1));
    doboz(m_termekListak[i])->setTitle(csoportFelirat(QStringLiteral("Termékcsoport"), QStringLiteral("termékcsoport"), i + 1));
  }
  egysegar->Felirat->setText(BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0")
                                 ? QStringLiteral("Bruttó egységár:")
                                 : QStringLiteral("Nettó egységár:"));
}

QStringList TBevetelezesSzuresForm::feliratok(const std::array<TCheckLista*, 3>& listak) const {
  QStringList l;
  for (const TCheckLista* c : listak)
    l << doboz(c)->title();
  return l;
}

bool TBevetelezesSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("a bevételezés sorszáma"));
  volt |= torzsFeltetel(where, leiras, *ugyfelnev, QStringLiteral("b.ugyfelid"), QStringLiteral("partner kódja: "),
                        QStringLiteral("b.ugyfelnev"), QStringLiteral("a partner neve"));
  volt |= valasztasFeltetel(where, leiras, ComboPartnerNelkul, QStringLiteral(" AND (b.ugyfelid=0) "),
                            QStringLiteral(" AND (b.ugyfelid<>0) "));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("a bevételezés kelte"));
  volt |= SzovegFeltetel(where, leiras, *hivatkozasiszam, QStringLiteral("b.hivatkozasiszam"),
                         QStringLiteral("a hivatkozási szám"));
  volt |= TartomanyFeltetel(where, leiras, *netto, QStringLiteral("b.netto"), QStringLiteral("a bevételezés nettó végösszeg"));
  volt |= TartomanyFeltetel(where, leiras, *afa, QStringLiteral("b.afa"), QStringLiteral("a bevételezés ÁFA értéke"));
  volt |= TartomanyFeltetel(where, leiras, *brutto, QStringLiteral("b.brutto"), QStringLiteral("a bevételezés bruttó végösszeg"));
  for (const auto& [mezo, oszlop, felirat] :
       {std::tuple{felsomegjegyzes, "b.felsomegjegyzes", "a bevételezés felső megjegyzése"},
        std::tuple{alsomegjegyzes, "b.alsomegjegyzes", "a bevételezés alsó megjegyzése"}})
    volt |= RichSzovegSzures(where, leiras, mezo->Szoveg->text(), quint8(std::max(0, mezo->Mod->currentIndex())),
                             QStringLiteral("bevetbizonylat"), QLatin1String(oszlop), QString::fromUtf8(felirat));
  if (SzuroBejovoszamlaID > 0) {
    where << QStringLiteral("AND (b.bejszlaid=") + QString::number(SzuroBejovoszamlaID) + QStringLiteral(") ");
    leiras << bejovoszamlaLeiras(SzuroBejovoszamlaID);
    volt = true;
  }
  volt |= valasztasFeltetel(where, leiras, SzamlaKapcsolatCombo, QStringLiteral(" AND (b.bejszlaid>0) "),
                            QStringLiteral(" AND (b.bejszlaid=0) "));
  volt |= CsoportSzures(where, leiras, Bevetelcsoportok, QStringLiteral("b.csoport1"), QStringLiteral("a bevételezés csoport"));
  const QStringList partnerFeliratok = feliratok(m_partnerListak);
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(where, leiras, Partnercsoportok[i], QStringLiteral("u.csoport") + QString::number(i + 1),
                          partnerFeliratok[i]);
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TBevetelezesSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = torzsFeltetel(where, leiras, *termeknev, QStringLiteral("bt.termekid"),
                            QStringLiteral("a termék belső sorszáma: "), QStringLiteral("bt.termeknev"),
                            QStringLiteral("a tétel neve"));
  for (const auto& [mezo, oszlop, felirat] :
       {std::tuple{termekkod, "bt.termekkod", "a tétel termékkódja"}, std::tuple{cikkszam, "bt.cikkszam", "a tétel cikkszáma"},
        std::tuple{vtsz, "bt.vtsz", "a Vtsz/Szj/Teszor"}})
    volt |= SzovegFeltetel(where, leiras, *mezo, QLatin1String(oszlop), QString::fromUtf8(felirat));
  volt |= GyariszamSzuroFeltetel(where, leiras, gyariszam->Szoveg->text(), quint8(std::max(0, gyariszam->Mod->currentIndex())),
                                 QStringLiteral("bt"), QStringLiteral("+"), QString());
  volt |= SzovegFeltetel(where, leiras, *lotazonosito, QStringLiteral("bt.lotazonosito"),
                         QStringLiteral("a tétel LOT azonosítója"));
  volt |= SzovegFeltetel(where, leiras, *Mee, QStringLiteral("bt.mee"), QStringLiteral("a tétel mennyiségi egysége"));
  const bool nettoAr = egysegar->Felirat->text() == QStringLiteral("Nettó egységár:");
  for (const auto& [mezo, oszlop, felirat] :
       {std::tuple{mennyiseg, "bt.mennyiseg", "a tételnél megadott mennyiség"},
        std::tuple{egysegar, nettoAr ? "bt.egysegarnetto" : "bt.egysegarbrutto",
                   nettoAr ? "a tétel nettó egységára" : "a tétel bruttó egységára"},
        std::tuple{tetelnetto, "bt.netto", "a tétel nettó összege"}, std::tuple{tetelafa, "bt.afa", "a tétel ÁFA értéke"},
        std::tuple{tetelbrutto, "bt.brutto", "a tétel bruttó összege"}})
    volt |= TartomanyFeltetel(where, leiras, *mezo, QLatin1String(oszlop), QString::fromUtf8(felirat));
  volt |= ReszletFeltetel(where, leiras, *tetelmegjegyzes, QStringLiteral("bt.megjegyzes"),
                          QStringLiteral("a tételhez fűzött megjegyzés"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("bt.raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(where, leiras, Afakulcsok, QStringLiteral("bt.afakod"), QStringLiteral("a tétel ÁFA kulcsa"));
  const QStringList termekFeliratok = feliratok(m_termekListak);
  for (int i = 0; i < 3; ++i)
    volt |= CsoportSzures(where, leiras, Termekcsoportok[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                          termekFeliratok[i]);
  return volt;
}

bool TBevetelezesSzuresForm::PartnercsoportKijelolve() const {
  for (const TSzuresCsopLista& l : Partnercsoportok)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

bool TBevetelezesSzuresForm::TermekcsoportKijelolve() const {
  for (const TSzuresCsopLista& l : Termekcsoportok)
    if (!NincsKijelolve(l))
      return true;
  return false;
}

bool TBevetelezesSzuresForm::RendbenEllenorzes() {
  for (const TTartomanyMezo* m : {sorszam, netto, afa, brutto, mennyiseg, egysegar, tetelnetto, tetelafa, tetelbrutto}) {
    QStringList where, leiras;
    if ((!m->TolSzoveg().isEmpty() || !m->IgSzoveg().isEmpty()) &&
        !SzamTartomanySzures(where, leiras, m->TolSzoveg(), m->IgSzoveg(), QStringLiteral("x"), m->Felirat->text())) {
      m->Tol->setFocus();
      return false;
    }
  }
  return true;
}

void TBevetelezesSzuresForm::showEvent(QShowEvent* e) {
  TSzuresAblakKeret::showEvent(e);
  // One warehouse: nothing to choose.
  doboz(m_raktarLista)->setVisible(Raktarak.size() > 1);
}
