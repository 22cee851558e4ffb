/*
 * Builds the three tabs of the filter dialog and turns their fields into SQL conditions with a
 * readable description beside them. The constructor creates the fields first and then clears them,
 * since clearing also sets captions and row visibility on those fields. Feltetelek writes
 * conditions on the header and the product row straight into the caller's list, while
 * OsszetevoFeltetelek collects its own and wraps them into one sub-select. Both read the same kind
 * selector, and the warehouse limit of a restricted user is applied in the second. The resulting
 * text expects the aliases b, gy and t in the caller's query.
 */
#include "stockdocs/gyartasszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "common/keszlet.h"
#include "common/szavatossag.h"
#include "masterdata/nyilvantartasok.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The kinds of the "Típus szerint" items on an alias.
QString tipusFeltetel(int index, const QString& alias) {
  // Index 0 gives 'G' and 1 gives 'Y'; another index, also the -1 of an empty selector, accepts
  // both. The parentheses around the "or" are needed because OsszetevoFeltetelek appends further
  // AND conditions directly after this text.
  const QString oszlop = alias + QStringLiteral(".fejtipus");
  if (index == 0)
    return oszlop + QStringLiteral("='G' ");
  if (index == 1)
    return oszlop + QStringLiteral("='Y' ");
  return QLatin1Char('(') + oszlop + QStringLiteral("='G' or ") + oszlop + QStringLiteral("='Y') ");
}

// A column right of the tab's two columns of rows, over all their rows.
QGridLayout* jobbOszlop(const TLapSorok& lap) {
  // The row span is read from lap.Sor at the moment of the call, so the tab's rows have to be
  // added before this column. qMax keeps the span at 1 or more.
  auto* jobb = new QGridLayout;
  lap.Racs->addLayout(jobb, 0, 4, qMax(lap.Sor, 1), 1, Qt::AlignTop);
  return jobb;
}

}  // namespace

TGyartasSzuresForm::TGyartasSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("GyartasSzuresForm"), QStringLiteral("Gyártási bizonylatok szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  // The tabs have to exist before SzuresTorlese runs below, because it writes to the unit-price
  // labels, the expiry row and the product group lists created here.
  termekLap();
  osszetevoLap();
  csoportLap();
  // The setting is read at each call, so a changed preference takes effect without building the
  // dialog again. A value other than the two codes leads to the product name.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo =
        RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"), QStringLiteral("MEGNEVEZES"));
    if (mezo == QLatin1String("TERMEKKOD"))
      return termekkod->Szoveg;
    if (mezo == QLatin1String("CIKKSZAM"))
      return cikkszam->Szoveg;
    return termeknev->Szoveg;
  };
  // During construction the call resolves to this class's own version, so the captions and the
  // expiry row are set as well.
  SzuresTorlese();
  // The size is given for 96 dpi and scaled with the screen: at 144 dpi 940 by 560 becomes 1410 by
  // 840.
  resize(940 * logicalDpiX() / 96, 560 * logicalDpiY() / 96);
}

TGyartasSzuresForm::~TGyartasSzuresForm() = default;

void TGyartasSzuresForm::termekLap() {
  TLapSorok lap = Lap(QStringLiteral("&Termék szerint [ Alt+T ]"));
  sorszam = TartomanySor(lap, QStringLiteral("Bizonylat sorszáma:"), QStringLiteral("sorszam"), 6, true);
  kelt = DatumTartomanySor(lap, QStringLiteral("Bizonylat kelte:"), QStringLiteral("kelt"));
  szavatossag = DatumTartomanySor(lap, QStringLiteral("Szavatossági idő:"), QStringLiteral("szavatossag"));
  // The order of the items is fixed by tipusFeltetel and EgyTipus, which work with the index: 0
  // and 1 are the single kinds, 2 is both. A new or moved item has to be followed in both.
  tipus = ValasztoSor(lap, QStringLiteral("Típus szerint"), QStringLiteral("tipus"),
                      {QStringLiteral("Összeszerelések"), QStringLiteral("Szétszerelések"), QStringLiteral("Minden bizonylat")});
  hivatkozasiszam =
      SzovegSor(lap, QStringLiteral("Hivatkozási szám:"), QStringLiteral("hivatkozasiszam"), 13, SzurModok, 1);
  // The callback reads termeknev through this when it runs, not when it is created, so it may
  // refer to the member that this very statement assigns.
  termeknev = KeresoSor(lap, 0, QStringLiteral("Termék neve:"), QStringLiteral("termeknev"), 100,
                        QStringLiteral("TermekKeresesBtn"), TermekKeresesBtn, [this] { TermekMezoValasztas(*termeknev); });
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 20, SzurModok, 1);
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 20, SzurModok);
  gyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("gyariszam"), 99, SzurModok);
  lotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("lotazonosito"), 20, SzurModok);
  lap.UjOszlop();
  mennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("mennyiseg"), 14, false);
  // The caption is provisional: SzuresTorlese replaces it with the net or gross wording in force.
  egysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("egysegar"), 14, false);
  netto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("nettoar"), 14, false);
  afa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("afa"), 14, false);
  brutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("bruttoar"), 14, false);
  felsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Felső megjegyzés:"), QStringLiteral("felsomegjegyzes"), 255, ReszletModok, 1);
  alsomegjegyzes =
      SzovegSor(lap, QStringLiteral("Alsó megjegyzés:"), QStringLiteral("alsomegjegyzes"), 255, ReszletModok, 1);
  // Added last, when the rows beside it are in place. The pointer is kept because showEvent
  // decides whether the list is visible.
  m_raktarLista = RaktarCheckLista(jobbOszlop(lap), 0, 0, Raktarak);
}

void TGyartasSzuresForm::osszetevoLap() {
  TLapSorok lap = Lap(QStringLiteral("Ö&sszetevők szerint [ Alt+S ]"));
  // The fields mirror those of the product tab but carry their own names and members, so the two
  // tabs can hold different values for the same kind of data.
  osszetevonev = KeresoSor(lap, 1, QStringLiteral("Összetevő neve:"), QStringLiteral("osszetevonev"), 100,
                           QStringLiteral("OsszetevoKeresesBtn"), OsszetevoKeresesBtn,
                           [this] { TermekMezoValasztas(*osszetevonev); });
  otermekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("otermekkod"), 20, SzurModok, 1);
  ocikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("ocikkszam"), 20, SzurModok);
  ovtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("ovtsz"), 15, SzurModok);
  ogyariszam = SzovegSor(lap, QStringLiteral("Gyári szám:"), QStringLiteral("ogyariszam"), 99, SzurModok);
  olotazonosito = SzovegSor(lap, QStringLiteral("LOT azonosító:"), QStringLiteral("olotazonosito"), 20, SzurModok);
  oMee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("oMee"), 15, SzurModok, 1);
  lap.UjOszlop();
  omennyiseg = TartomanySor(lap, QStringLiteral("Mennyiség:"), QStringLiteral("omennyiseg"), 14, false);
  oegysegar = TartomanySor(lap, QStringLiteral("Nettó egységár:"), QStringLiteral("oegysegar"), 14, false);
  onetto = TartomanySor(lap, QStringLiteral("Nettó összeg:"), QStringLiteral("onetto"), 14, false);
  oafa = TartomanySor(lap, QStringLiteral("ÁFA értéke:"), QStringLiteral("oafa"), 14, false);
  obrutto = TartomanySor(lap, QStringLiteral("Bruttó összeg:"), QStringLiteral("obrutto"), 14, false);
  omegjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("omegjegyzes"), 255, ReszletModok, 1);
  // The component warehouses have their own selection in Raktarak2, apart from the product
  // warehouses in Raktarak, together with a separate caption and object name.
  m_raktarLista2 = RaktarCheckLista(jobbOszlop(lap), 0, 0, Raktarak2, QStringLiteral("Összetevő raktár"),
                                    QStringLiteral("Raktar2CLB"));
}

void TGyartasSzuresForm::csoportLap() {
  TLapSorok lap = Lap(QStringLiteral("&Csoportosítás szerint [ Alt+C ]"));
  CsoportCheckLista(lap.Racs, 0, 0, QStringLiteral("Gyártáscsoport"), QStringLiteral("Gyartascsop1CLB"), Gyartascsoportok,
                    QStringLiteral("G"));
  // The three product group lists take the cells left free by the production groups at 0, 0 and
  // the users at 1, 1. The returned pointers serve both the captions in SzuresTorlese and the
  // condition in Feltetelek.
  m_termekListak = TermekcsoportListak(lap.Racs, {{{0, 1}, {0, 2}, {1, 0}}}, Termekcsoportok);
  FelhasznaloCheckLista(lap.Racs, 1, 1, Felhasznalok);
}

void TGyartasSzuresForm::SzuresTorlese() {
  // The base class clears first; what follows adjusts the dialog to the current settings and data,
  // so each clearing also refreshes them.
  TSzuresAblakKeret::SzuresTorlese();
  TermekcsoportFeliratok(m_termekListak);
  const QString egysegarFelirat = EgysegarFelirat();
  egysegar->Felirat->setText(egysegarFelirat);
  oegysegar->Felirat->setText(egysegarFelirat);
  // The expiry row is shown or hidden anew here, and SzavatossagLathato reports the outcome.
  SorLathatosag(szavatossag.Tol, SzavatossagosTermekVan());
}

// An empty selector has index -1 and counts as no single kind, in agreement with tipusFeltetel,
// which then accepts both.
bool TGyartasSzuresForm::EgyTipus() const { return tipus->currentIndex() == 0 || tipus->currentIndex() == 1; }

bool TGyartasSzuresForm::NettoEgysegar() const { return TSzuresAblakKeret::NettoEgysegar(*egysegar); }

// Asks for the parent widget's own hidden flag instead of isVisible, because closing the dialog
// makes its children invisible without marking them hidden.
bool TGyartasSzuresForm::SzavatossagLathato() const { return !szavatossag.Tol->parentWidget()->isHidden(); }

// The results are joined with |= and not with ||, because || would stop calling the functions
// after the first true and the later fields would be left out of the query.
bool TGyartasSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  bool volt = TartomanyFeltetel(where, leiras, *sorszam, QStringLiteral("b.id"), QStringLiteral("a bizonylat sorszáma"));
  volt |= DatumFeltetel(where, leiras, kelt, QStringLiteral("b.kelt"), QStringLiteral("a bizonylat kelte"));
  volt |= DatumFeltetel(where, leiras, szavatossag, QStringLiteral("gy.szavatossagido"),
                        QStringLiteral("a szavatossági idő"));
  where << QStringLiteral(" AND (") + tipusFeltetel(tipus->currentIndex(), QStringLiteral("gy")) + QStringLiteral(") ");
  // The kind condition above goes into where in each case, but it is described and counted only
  // for a single kind. A false result therefore means that nothing was narrowed, not that where is
  // unchanged.
  if (EgyTipus()) {
    leiras << QStringLiteral("tipus szerint: ") + tipus->currentText() + QLatin1Char(',');
    volt = true;
  }
  volt |= SzovegFeltetel(where, leiras, *hivatkozasiszam, QStringLiteral("b.hivatkozasiszam"),
                         QStringLiteral("a hivatkozási szám"));
  volt |= TorzsVagySzovegFeltetel(where, leiras, *termeknev, QStringLiteral("b.termekid"), QStringLiteral("a termék belső sorszáma: "),
                      QStringLiteral("gy.termeknev"), QStringLiteral("a termék neve"));
  volt |= SzovegFeltetel(where, leiras, *termekkod, QStringLiteral("gy.termekkod"), QStringLiteral("a termékkód"));
  volt |= SzovegFeltetel(where, leiras, *cikkszam, QStringLiteral("gy.cikkszam"), QStringLiteral("a cikkszám"));
  // An empty combo box has index -1, which the cast to quint8 would turn into 255; qMax makes it
  // mode 0.
  volt |= GyariszamSzuroFeltetel(where, leiras, gyariszam->Szoveg->text(), quint8(qMax(0, gyariszam->Mod->currentIndex())),
                                 QStringLiteral("gy"), QStringLiteral("G+Y(T)"), QString());
  volt |= SzovegFeltetel(where, leiras, *lotazonosito, QStringLiteral("gy.lotazonosito"), QStringLiteral("a LOT azonosító"));
  // The column follows the same net or gross choice as the description, so the typed limits are
  // compared with the price that the description names.
  const bool nettoAr = NettoEgysegar();
  const std::tuple<const TTartomanyMezo*, QString, const char*> tartomanyok[] = {
      {mennyiseg, QStringLiteral("gy.mennyiseg"), "a mennyiség"},
      {egysegar, nettoAr ? QStringLiteral("gy.egysegarnetto") : QStringLiteral("gy.egysegarbrutto"),
       nettoAr ? "a nettó egységár" : "a bruttó egységár"},
      {netto, QStringLiteral("b.netto"), "a nettó végösszeg"},
      {afa, QStringLiteral("b.afa"), "az ÁFA értéke"},
      {brutto, QStringLiteral("b.brutto"), "a bruttó végösszeg"}};
  // The descriptions contain accented letters in UTF-8, hence fromUtf8; fromLatin1 would garble
  // them.
  for (const auto& [mezo, oszlop, felirat] : tartomanyok)
    volt |= TartomanyFeltetel(where, leiras, *mezo, oszlop, QString::fromUtf8(felirat));
  const std::pair<const TSzovegMezo*, const char*> megjegyzesek[] = {
      {felsomegjegyzes, "felsomegjegyzes"}, {alsomegjegyzes, "alsomegjegyzes"}};
  // The column name is completed with the header alias b, and comparing the pointer with
  // felsomegjegyzes picks the description of the upper or the lower note.
  for (const auto& [mezo, oszlop] : megjegyzesek)
    volt |= RichSzovegSzures(where, leiras, mezo->Szoveg->text(), quint8(qMax(0, mezo->Mod->currentIndex())),
                             QStringLiteral("gyartasbizonylat"), QStringLiteral("b.") + QString::fromLatin1(oszlop),
                             mezo == felsomegjegyzes ? QStringLiteral("a bizonylat felső megjegyzése")
                                                     : QStringLiteral("a bizonylat alsó megjegyzése"));
  // The warehouse list applies to unrestricted users. For a restricted one OsszetevoFeltetelek
  // sets the limit, as a condition on gy.raktarid alone would lose documents where just a
  // component lies in a permitted warehouse.
  if (EngedelyezettRaktarakLekerdezes().trimmed().isEmpty())
    volt |= CsoportSzures(where, leiras, Raktarak, QStringLiteral("gy.raktarid"), QStringLiteral("raktár"));
  volt |= CsoportSzures(where, leiras, Gyartascsoportok, QStringLiteral("b.csoport1"), QStringLiteral("a gyártáscsoport"));
  volt |= CsoportListakFeltetel(where, leiras, m_termekListak, QStringLiteral("t"));
  volt |= CsoportSzures(where, leiras, Felhasznalok, QStringLiteral("b.felhasznalonev"), QStringLiteral("a felhasználó neve"));
  return volt;
}

bool TGyartasSzuresForm::OsszetevoFeltetelek(QStringList& where, QStringList& leiras) const {
  // Conditions gather here first, since whether the sub-select is needed turns out at the end.
  // They end up in one sub-select, so a single component row has to meet them together: a name and
  // a quantity matched by two different rows do not select the document.
  QStringList o;
  bool volt = TorzsVagySzovegFeltetel(o, leiras, *osszetevonev, QStringLiteral("bt.termekid"),
                          QStringLiteral("az összetevő belső sorszáma: "), QStringLiteral("bt.termeknev"),
                          QStringLiteral("az összetevő neve"));
  const std::tuple<const TSzovegMezo*, const char*, const char*> szovegek[] = {
      {otermekkod, "bt.termekkod", "az összetevő termékkódja"},
      {ocikkszam, "bt.cikkszam", "az összetevő cikkszáma"},
      {ovtsz, "bt.vtsz", "az összetevő Vtsz/Szj/Teszor száma"}};
  for (const auto& [mezo, oszlop, felirat] : szovegek)
    volt |= SzovegFeltetel(o, leiras, *mezo, QString::fromLatin1(oszlop), QString::fromUtf8(felirat));
  volt |= GyariszamSzuroFeltetel(o, leiras, ogyariszam->Szoveg->text(), quint8(qMax(0, ogyariszam->Mod->currentIndex())),
                                 QStringLiteral("bt"), QStringLiteral("G+Y(Ö)"), QStringLiteral("az összetevő gyári száma"));
  volt |= SzovegFeltetel(o, leiras, *olotazonosito, QStringLiteral("bt.lotazonosito"),
                         QStringLiteral("az összetevő LOT azonosítója"));
  volt |= SzovegFeltetel(o, leiras, *oMee, QStringLiteral("bt.mee"), QStringLiteral("az összetevő mennyiségi egysége"));
  // The base class has to be named: this class's NettoEgysegar without a parameter hides the
  // inherited one that takes a field.
  const bool nettoAr = TSzuresAblakKeret::NettoEgysegar(*oegysegar);
  const std::tuple<const TTartomanyMezo*, QString, const char*> tartomanyok[] = {
      {omennyiseg, QStringLiteral("bt.mennyiseg"), "az összetevő mennyisége"},
      {oegysegar, nettoAr ? QStringLiteral("bt.egysegarnetto") : QStringLiteral("bt.egysegarbrutto"),
       nettoAr ? "az összetevő nettó egységára" : "az összetevő bruttó egységára"},
      {onetto, QStringLiteral("bt.netto"), "az összetevő nettó összege"},
      {oafa, QStringLiteral("bt.afa"), "az összetevő ÁFA értéke"},
      {obrutto, QStringLiteral("bt.brutto"), "az összetevő bruttó összege"}};
  for (const auto& [mezo, oszlop, felirat] : tartomanyok)
    volt |= TartomanyFeltetel(o, leiras, *mezo, oszlop, QString::fromUtf8(felirat));
  volt |= ReszletFeltetel(o, leiras, *omegjegyzes, QStringLiteral("bt.megjegyzes"),
                          QStringLiteral("az összetevőhöz fűzött megjegyzés"));
  // A limited user sees the documents with the product row or any
  // component row in an allowed warehouse.
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  // The condition refers to gy of the outer query from inside the sub-select, so the two parts
  // joined by "or" must stay in their own parentheses among the AND conditions.
  if (!raktarak.isEmpty()) {
    const QString lista = SQLAzonositoLista(raktarak);
    o << QStringLiteral(" AND ( (gy.raktarid in (") + lista + QStringLiteral(")) or (bt.raktarid in (") + lista +
             QStringLiteral(")) ) ");
    // A comma means several warehouses and a general wording. Without one the text is a single
    // number, so toInt can look up the name: "3" gives the name of warehouse 3, "3,5" the general
    // text.
    leiras << (raktarak.contains(QLatin1Char(','))
                   ? QStringLiteral("érintett raktár: csak a kezelésre jogosult raktárak,")
                   : QStringLiteral("érintett raktár: kezelésre jogosult raktár \"") +
                         RaktarNevLekerdezes(raktarak.toInt()) + QStringLiteral("\","));
    // Makes the sub-select go into the query even when the component fields are empty.
    volt = true;
  } else {
    volt |= CsoportSzures(o, leiras, Raktarak2, QStringLiteral("bt.raktarid"), QStringLiteral("összetevő raktár"));
  }
  // Leaves where untouched without a condition, because even a bare sub-select would demand a
  // component row. Otherwise the text opens with the rows whose product differs from the
  // document's own, adds the kind on bt, then the gathered conditions, and closes both
  // parentheses.
  if (!volt)
    return false;
  where << QStringLiteral("AND (b.id in (select bt.fejid from biztetel bt where bt.termekid<>b.termekid and ") +
               tipusFeltetel(tipus->currentIndex(), QStringLiteral("bt"))
        << o << QStringLiteral(")) ");
  return true;
}

// The dialog returns to the first tab at each showing. The warehouse lists are checked after the
// base class has handled the event, and a list with one entry or none is hidden, since it offers
// no choice.
void TGyartasSzuresForm::showEvent(QShowEvent* e) {
  EnterNavigacioKeresoGombokkal({TermekKeresesBtn, OsszetevoKeresesBtn});
  Lapok->setCurrentIndex(0);
  TSzuresAblakKeret::showEvent(e);
  for (TCheckLista* l : {m_raktarLista, m_raktarLista2})
    l->Doboz()->setVisible(l->Lista->count() > 1);
}
