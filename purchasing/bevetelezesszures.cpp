/*
 * Lays out the receipt filter dialog on three tabs and turns its fields into SQL conditions, each
 * with a readable description. The tab builders create the fields, so the constructor runs them
 * before it first clears the filter. Feltetelek covers the receipt header and TetelFeltetelek its
 * lines; both append to the caller's lists and tell whether anything was added. The aliases b, bt,
 * u and t must match the query the caller builds.
 */
#include "purchasing/bevetelezesszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "masterdata/nyilvantartasok.h"
#include "platform/db/lekerdezes.h"
#include "session/adatmodul.h"

namespace {

// A three-way combo: its first two items add their condition, the last
// nothing.
bool valasztasFeltetel(QStringList& where, QStringList& leiras, const QComboBox* combo, const QString& elsoSql,
                       const QString& masodikSql) {
  // The order of the items decides the meaning: index 0 adds elsoSql, 1 adds masodikSql, and the
  // last item (2) or no selection (-1) adds nothing. In the partner combo 0 gives b.ugyfelid=0 and
  // 1 gives b.ugyfelid<>0, so swapping its captions would turn the filter round.
  const int i = combo->currentIndex();
  if (i < 0 || i > 1)
    return false;
  where << (i == 0 ? elsoSql : masodikSql);
  leiras << combo->currentText() + QLatin1Char(',');
  return true;
}

// "12. sorszámú bejövő számla bevételezései (B-5 - Szállító Kft.),"
QString bejovoszamlaLeiras(int id) {
  // This short form is already complete; the query only adds the invoice number and the partner.
  // No row or a failed query leaves it as it is, while a lost connection is passed on to the
  // caller.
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

}  // namespace

TBevetelezesSzuresForm::TBevetelezesSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("BevetelezesSzuresForm"), QStringLiteral("Bevételezések szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  bizonylatLap();
  tetelLap();
  csoportLap();
  KezdoMezo = [this]() -> QWidget* { return ugyfelnev->Szoveg; };
  // Runs after the tabs because it writes to fields and lists they create. Inside the constructor
  // the call reaches this class's own version.
  SzuresTorlese();
  // The line tab's fields and its lists side by side.
  resize(1000 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TBevetelezesSzuresForm::~TBevetelezesSzuresForm() = default;

void TBevetelezesSzuresForm::bizonylatLap() {
  TLapSorok lap = Lap(QStringLiteral("&Bevételezési bizonylat szerint [ Alt+B ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("sorszam"), 6, true);
  // This same statement sets ugyfelnev, so the callback captures this and reads the member only
  // when it is called.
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
  TTetelLapLeiras leiras;
  leiras.VtszFelirat = QStringLiteral("Vtsz/Szj/Teszor:");
  leiras.KetOszlop = false;
  // Fills the line fields inherited from TTetelLapMezok, among them egysegar, so they may be used
  // only after this call.
  TetelSorok(lap, 1, *this, leiras, TermekMezoValasztas);
  egysegar->Felirat->setObjectName(QStringLiteral("egysegarfelirat"));
  auto* jobb = new QGridLayout;
  // The right-hand grid starts at row 0 and spans lap.Sor + 1 rows, beside the fields: with
  // lap.Sor at 9 it covers rows 0 to 9.
  lap.Racs->addLayout(jobb, 0, 2, lap.Sor + 1, 1, Qt::AlignTop);
  m_raktarLista = RaktarCheckLista(jobb, 0, 0, Raktarak);
  AfakulcsCheckLista(jobb, 1, 0, Afakulcsok);
}

void TBevetelezesSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Bevételezés csoport"), QStringLiteral("Bevetelcsop1CLB"),
                    Bevetelcsoportok, QStringLiteral("+"));
  const std::array<TCheckLista*, 6> listak = PartnerTermekCsoportListak(
      lap.Racs,
      {&Partnercsoportok[0], &Partnercsoportok[1], &Partnercsoportok[2], &Termekcsoportok[0], &Termekcsoportok[1],
       &Termekcsoportok[2]},
      false);
  // The split relies on the order of the pointers above, three partner groups and then three
  // product groups. Mixed up, the conditions would be built on the wrong alias, u instead of t.
  std::copy_n(listak.begin(), 3, m_partnerListak.begin());
  std::copy_n(listak.begin() + 3, 3, m_termekListak.begin());
  FelhasznaloCheckLista(lap.Racs, 1, 0, Felhasznalok);
}

void TBevetelezesSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  // The invoice id has no field on the tabs and must be reset by hand; left set, it would go on
  // narrowing the list unseen.
  SzuroBejovoszamlaID = 0;
  PartnercsoportFeliratok(m_partnerListak);
  TermekcsoportFeliratok(m_termekListak);
  egysegar->Felirat->setText(EgysegarFelirat());
}

bool TBevetelezesSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  // The |= operator evaluates its right side even when volt is already true. With || the first
  // filled field would keep the later conditions from being added.
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("a bevételezés sorszáma"));
  volt |= TorzsVagySzovegFeltetel(where, leiras, *ugyfelnev, QStringLiteral("b.ugyfelid"),
                                  QStringLiteral("partner kódja: "), QStringLiteral("b.ugyfelnev"),
                                  QStringLiteral("a partner neve"));
  volt |= valasztasFeltetel(where, leiras, ComboPartnerNelkul, QStringLiteral(" AND (b.ugyfelid=0) "),
                            QStringLiteral(" AND (b.ugyfelid<>0) "));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("a bevételezés kelte"));
  volt |= SzovegFeltetel(where, leiras, *hivatkozasiszam, QStringLiteral("b.hivatkozasiszam"),
                         QStringLiteral("a hivatkozási szám"));
  volt |= TartomanyFeltetel(where, leiras, *netto, QStringLiteral("b.netto"), QStringLiteral("a bevételezés nettó végösszeg"));
  volt |= TartomanyFeltetel(where, leiras, *afa, QStringLiteral("b.afa"), QStringLiteral("a bevételezés ÁFA értéke"));
  volt |= TartomanyFeltetel(where, leiras, *brutto, QStringLiteral("b.brutto"), QStringLiteral("a bevételezés bruttó végösszeg"));
  // A mode combo without a selection has index -1, which quint8 would turn into 255; max makes it
  // 0, the first mode.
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
  // This narrows the invoice id condition further: id 12 together with the second item asks for
  // bejszlaid=12 and bejszlaid=0 at once, which no receipt meets.
  volt |= valasztasFeltetel(where, leiras, SzamlaKapcsolatCombo, QStringLiteral(" AND (b.bejszlaid>0) "),
                            QStringLiteral(" AND (b.bejszlaid=0) "));
  volt |= CsoportSzures(where, leiras, Bevetelcsoportok, QStringLiteral("b.csoport1"), QStringLiteral("a bevételezés csoport"));
  volt |= CsoportListakFeltetel(where, leiras, m_partnerListak, QStringLiteral("u"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TBevetelezesSzuresForm::TetelFeltetelek(QStringList& where, QStringList& leiras) const {
  // The qualified name reaches the base class version, which takes the line fields as an argument;
  // this object is passed for them.
  bool volt = TSzuresAblakKeret::TetelFeltetelek(where, leiras, *this, QStringLiteral("+"));
  volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("bt.raktarid"), QStringLiteral("érintett raktár"));
  volt |= CsoportSzures(where, leiras, Afakulcsok, QStringLiteral("bt.afakod"), QStringLiteral("a tétel ÁFA kulcsa"));
  volt |= CsoportListakFeltetel(where, leiras, m_termekListak, QStringLiteral("t"));
  return volt;
}

// Tells the caller whether the conditions refer to u, so it has to look at the same partner groups
// as Feltetelek.
bool TBevetelezesSzuresForm::PartnercsoportKijelolve() const { return VanKijelolt(Partnercsoportok); }

bool TBevetelezesSzuresForm::TermekcsoportKijelolve() const { return VanKijelolt(Termekcsoportok); }

bool TBevetelezesSzuresForm::RendbenEllenorzes() {
  for (const TTartomanyMezo* m : {sorszam, netto, afa, brutto, mennyiseg, egysegar, tetelnetto, tetelafa, tetelbrutto}) {
    // The lists are thrown away and "x" stands in for a column, since only the verdict on the
    // numbers matters here. Ranges empty at both ends are skipped, and the first refused one gets
    // the focus in its lower box.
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
  // The number of warehouses is read on each show, so it need not be final in the constructor. An
  // empty list hides the box just as a single entry does.
  TSzuresAblakKeret::showEvent(e);
  // One warehouse: nothing to choose.
  m_raktarLista->Doboz()->setVisible(Raktarak.size() > 1);
}
