/*
 * Builds a two-page filter dialog and turns its state into SQL conditions and a readable
 * description of them. The constructor creates the rows and check lists and stores them in
 * members; Feltetelek later reads the same members, so a new row needs both a widget and an entry
 * there. The SQL uses the alias u, which the caller's query must give to the partner table. Group
 * names come from the settings, become the titles of the group boxes on each SzuresTorlese, and
 * serve from there as labels in the description.
 */
#include "masterdata/partnerszures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include "common/beallitasok.h"
#include "platform/registry/registry.h"

namespace {

// Closes the list of each filter combo and has no SQL of its own, so choosing it runs past the end
// of the SQL list in valasztoFeltetel and filters nothing.
const QString kMinden = QStringLiteral("minden partner megjelenítése");

// The fixed SQL of the chosen entry and the combo's text; the last entry
// adds nothing.
void valasztoFeltetel(QStringList& where, QStringList& leiras, const QComboBox* combo, const QStringList& sqlek) {
  // The position of the entry picks the SQL, so the combo's texts and sqlek must stay in the same
  // order. An index of -1 (no selection) adds nothing either. With the two conditions of
  // StatuszCombo, index 1 gives the inactive partners and index 2 returns here.
  const int i = combo->currentIndex();
  if (i < 0 || i >= sqlek.size())
    return;
  where << sqlek[i];
  // The description reuses the visible text, so rewording an entry in the constructor changes the
  // description too.
  leiras << combo->currentText() + QLatin1Char(',');
}

}  // namespace

TPartnerSzuresForm::TPartnerSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("PartnerSzuresForm"), QStringLiteral("Partnernyilvántartás szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  // lap holds the page's grid with the current row and column, so the order of the calls below is
  // the order on the screen.
  TLapSorok lap = Lap(QStringLiteral("Partner adatai szerint [ Alt+P ]"));
  kod = TartomanySor(lap, QStringLiteral("Ügyfélkód:"), QStringLiteral("kod"), 6, true);
  nev = SzovegSor(lap, QStringLiteral("Név:"), QStringLiteral("nev"), 100, SzurModok);
  // A section caption across two columns. It steps lap.Sor itself, and lap is captured by
  // reference so that the step reaches the outer counter and the next row lands below the caption.
  const auto fejlec = [&lap](const QString& szoveg) {
    auto* cimke = new QLabel(QStringLiteral("<b>") + szoveg + QStringLiteral("</b>"), lap.Racs->parentWidget());
    lap.Racs->addWidget(cimke, lap.Sor++, lap.Oszlop, 1, 2);
  };
  fejlec(QStringLiteral("Számlázási cím"));
  orszag = SzovegSor(lap, QStringLiteral("Ország:"), QStringLiteral("orszag"), 40, SzurModok);
  irsz = SzovegSor(lap, QStringLiteral("Irányítószám:"), QStringLiteral("irsz"), 10, SzurModok);
  varos = SzovegSor(lap, QStringLiteral("Város:"), QStringLiteral("varos"), 40, SzurModok);
  cim = SzovegSor(lap, QStringLiteral("Cím:"), QStringLiteral("cim"), 100, SzurModok);
  fejlec(QStringLiteral("Postázási (szállítási) cím"));
  posnev = SzovegSor(lap, QStringLiteral("Név:"), QStringLiteral("posnev"), 100, SzurModok);
  posorszag = SzovegSor(lap, QStringLiteral("Ország:"), QStringLiteral("posorszag"), 40, SzurModok);
  posirsz = SzovegSor(lap, QStringLiteral("Irányítószám:"), QStringLiteral("posirsz"), 10, SzurModok);
  posvaros = SzovegSor(lap, QStringLiteral("Város:"), QStringLiteral("posvaros"), 40, SzurModok);
  poscim = SzovegSor(lap, QStringLiteral("Cím:"), QStringLiteral("poscim"), 100, SzurModok);
  kapcsolattarto = SzovegSor(lap, QStringLiteral("Kapcsolattartó:"), QStringLiteral("kapcsolattarto"), 100, SzurModok);
  lap.UjOszlop();
  telefonszam = SzovegSor(lap, QStringLiteral("Telefonszám:"), QStringLiteral("telefonszam"), 50, SzurModok);
  fax = SzovegSor(lap, QStringLiteral("FAX:"), QStringLiteral("fax"), 50, SzurModok);
  email = SzovegSor(lap, QStringLiteral("E-mail cím:"), QStringLiteral("email"), 255, SzurModok);
  web = SzovegSor(lap, QStringLiteral("Weboldal címe:"), QStringLiteral("web"), 100, SzurModok);
  adoszam = SzovegSor(lap, QStringLiteral("Adószám:"), QStringLiteral("adoszam"), 20, SzurModok);
  euadoszam = SzovegSor(lap, QStringLiteral("EU adószám:"), QStringLiteral("euadoszam"), 20, SzurModok);
  bankszamlaszam = SzovegSor(lap, QStringLiteral("Bankszámlaszám:"), QStringLiteral("bankszamlaszam"), 50, SzurModok);
  azonosito = SzovegSor(lap, QStringLiteral("Egyedi azonosító:"), QStringLiteral("azonosito"), 16, SzurModok);
  // The two note fields take ReszletModok instead of SzurModok, and Feltetelek accordingly passes
  // them to ReszletFeltetel; the two choices belong together.
  megjegyzesszla =
      SzovegSor(lap, QStringLiteral("Számla megjegyzés:"), QStringLiteral("megjegyzesszla"), 255, ReszletModok, 1);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  kedv = TartomanySor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("kedv"), 9, false);
  EgyediArCombo = ValasztoSor(lap, QStringLiteral("Egyedi ár:"), QStringLiteral("EgyediArCombo"),
                              {QStringLiteral("csak egyedi árképzéses partnerek megjelenítése"),
                               QStringLiteral("csak nem egyedi árképzéses partnerek megjelenítése"), kMinden});
  StatuszCombo = ValasztoSor(lap, QStringLiteral("Státusz:"), QStringLiteral("StatuszCombo"),
                             {QStringLiteral("csak aktív (nem rejtett) partnerek megjelenítése"),
                              QStringLiteral("csak inaktív (rejtett) partnerek megjelenítése"), kMinden});
  // Five entries with a condition, then kMinden as the sixth. A new invoice type must be inserted
  // at the same position here and in the SQL list of Feltetelek, or the later entries filter by
  // their neighbour's condition.
  ComboSzamlazasiMod = ValasztoSor(lap, QStringLiteral("Számla típus:"), QStringLiteral("ComboSzamlazasiMod"),
                                   {QStringLiteral("csak a papír számlás partnerek megjelenítése"),
                                    QStringLiteral("csak az elektronikus számlás partnerek megjelenítése"),
                                    QStringLiteral("csak NAV elektronikus számla számlázási mód"),
                                    QStringLiteral("csak EDI nemzetközi e-számla számlázási mód"),
                                    QStringLiteral("csak ahol a számla típus nincs meghatározva"), kMinden});

  lap = Lap(QStringLiteral("Csoportosítás, fizetési mód, árkategória szerint [ Alt+C ]"));
  // Pointers to the members, not copies: the lists filled through them are the ones Feltetelek
  // evaluates.
  TSzuresCsopLista* csoportok[3] = {&PartnerCsop1Lista, &PartnerCsop2Lista, &PartnerCsop3Lista};
  for (int i = 0; i < 3; ++i) {
    // i counts from 0, while the settings, the object names and the columns count from 1: i = 0
    // gives PartnerCsop1CLB, the prefix P1 and GBUcsop1.
    TCheckLista* lista = CsoportCheckLista(lap.Racs, 0, i, CsoportNev(i + 1), QStringLiteral("PartnerCsop%1CLB").arg(i + 1),
                                           *csoportok[i], QStringLiteral("P") + QString::number(i + 1));
    // The cast is unchecked, so the list's direct parent must remain the group box; a container
    // placed between them would break the titles set through GBUcsop.
    GBUcsop[i] = static_cast<QGroupBox*>(lista->Lista->parentWidget());
    GBUcsop[i]->setObjectName(QStringLiteral("GBUcsop") + QString::number(i + 1));
  }
  // Only payment methods whose torolt is null are offered.
  CheckLista(lap.Racs, 1, 0, QStringLiteral("Fizetési mód"), QStringLiteral("FizmodCLB"), FizmodLista,
             [](TSzuresCsopLista& tomb, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("FIZMOD"), QStringLiteral("torolt is null"),
                                    QStringLiteral("MEGNEVEZES"), QStringLiteral("ID"), QStringLiteral("MEGNEVEZES"),
                                    tomb, l, true);
             });
  CheckLista(lap.Racs, 1, 1, QStringLiteral("Árkategória"), QStringLiteral("ArkategoriaCLB"), ArkategoriaLista,
             [](TSzuresCsopLista& tomb, QListWidget& l) { ArkategoriaListaBetoltes(tomb, l); });

  // The setting is read at each call, so a change takes effect without rebuilding the window. ID
  // leads to the lower bound of the code range, AZONOSITO to the identifier, and any other value,
  // the default SZLANEV included, to the name.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Partner felajánlás mező"),
                                       QStringLiteral("SZLANEV"));
    if (mezo == QLatin1String("ID"))
      return kod->Tol;
    return mezo == QLatin1String("AZONOSITO") ? azonosito->Szoveg : nev->Szoveg;
  };
  // The size is meant for 96 dpi: at 144 dpi the width becomes 980 * 144 / 96 = 1470. Multiplying
  // first keeps the integer division from cutting 144 / 96 to 1.
  resize(980 * logicalDpiX() / 96, 540 * logicalDpiY() / 96);
  // Has to come after the group loop, since it writes the titles of the boxes in GBUcsop.
  SzuresTorlese();
}

// i counts from 1. Without a setting, group 2 is called "2. csoport".
QString TPartnerSzuresForm::CsoportNev(int i) const {
  return BeallitasOlvas(QString::number(i) + QStringLiteral(". partnercsoport név"),
                        QString::number(i) + QStringLiteral(". csoport"));
}

// Rereads the names, so a group renamed in the settings since the window was built gets its new
// title when the filter is cleared.
void TPartnerSzuresForm::SzuresTorlese() {
  TSzuresAblakKeret::SzuresTorlese();
  for (int i = 0; i < 3; ++i)
    GBUcsop[i]->setTitle(CsoportNev(i + 1));
}

void TPartnerSzuresForm::Feltetelek(QStringList& where, QStringList& leiras) const {
  TartomanyFeltetel(where, leiras, *kod, QStringLiteral("u.id"), QStringLiteral("ügyfélkód"));
  // Ties each text field to its column and to the words that name it in the description. A field
  // missing from this table would still show in the window but would not filter.
  const std::tuple<const TSzovegMezo*, const char*, const char*> szovegek[] = {
      {nev, "u.szlanev", "a név"},
      {orszag, "u.szlaorszag", "a számlázási címnél az ország"},
      {irsz, "u.szlairsz", "a számlázási címnél az irányítószám"},
      {varos, "u.szlavaros", "a számlázási címnél a város"},
      {cim, "u.szlacim", "a számlázási cím"},
      {posnev, "u.posnev", "a postázási címnél a címzett neve"},
      {posorszag, "u.posorszag", "a postázási címnél az ország"},
      {posirsz, "u.posirsz", "a postázási címnél az irányítószám"},
      {posvaros, "u.posvaros", "a postázási címnél a város"},
      {poscim, "u.poscim", "a postázási cím"},
      {kapcsolattarto, "u.kapcsolattarto", "a kapcsolattartó"},
      {telefonszam, "u.telefon", "a telefonszám"},
      {fax, "u.fax", "a faxszám"},
      {email, "u.email", "az e-mail cím"},
      {web, "u.web", "a weboldal címe"},
      {adoszam, "u.adoszam", "az adószám"},
      {euadoszam, "u.euadoszam", "az EU adószám"},
      {bankszamlaszam, "u.bankszamlaszam", "a bankszámlaszám"},
      {azonosito, "u.azonosito", "az egyedi azonosító"}};
  // The labels contain accented letters and need fromUtf8; the column names are plain ASCII, for
  // which fromLatin1 is enough.
  for (const auto& [mezo, oszlop, felirat] : szovegek)
    SzovegFeltetel(where, leiras, *mezo, QString::fromLatin1(oszlop), QString::fromUtf8(felirat));
  ReszletFeltetel(where, leiras, *megjegyzesszla, QStringLiteral("u.megjegyzesszla"), QStringLiteral("a számla megjegyzés"));
  ReszletFeltetel(where, leiras, *megjegyzes, QStringLiteral("u.megjegyzes"), QStringLiteral("a megjegyzés"));
  TartomanyFeltetel(where, leiras, *kedv, QStringLiteral("u.kedvezmeny"), QStringLiteral("az alapértelmezett kedvezmény"));
  // A partner has special pricing when it occurs in either table, hence OR in the first condition
  // and AND between the two exclusions in the second. In SQL, "not in" is never true when the
  // subquery yields a null, so the second condition relies on ugyfelid being filled in both
  // tables.
  valasztoFeltetel(where, leiras, EgyediArCombo,
                   {QStringLiteral(" AND ( (u.id in (select ugyfelid from ugyfel_egyediarak)) OR (u.id in (select "
                                   "ugyfelid from ugyfel_egyedikedv)) ) "),
                    QStringLiteral(" AND (u.id not in (select ugyfelid from ugyfel_egyediarak)) AND (u.id not in "
                                   "(select ugyfelid from ugyfel_egyedikedv)) ")});
  const TSzuresCsopLista* csoportok[3] = {&PartnerCsop1Lista, &PartnerCsop2Lista, &PartnerCsop3Lista};
  // The label is the title on the box, so the description names the group as the user sees it.
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, *csoportok[i], QStringLiteral("u.csoport") + QString::number(i + 1),
                  GBUcsop[i]->title());
  CsoportSzures(where, leiras, FizmodLista, QStringLiteral("u.fizmodkod"), QStringLiteral("az alapértelmezett fizetési mód"));
  CsoportSzures(where, leiras, ArkategoriaLista, QStringLiteral("u.arkategid"), QStringLiteral("árkategória"));
  valasztoFeltetel(where, leiras, StatuszCombo,
                   {QStringLiteral(" AND u.torolt is null "), QStringLiteral(" AND u.torolt='T' ")});
  // The second condition is the union of the third and the fourth: E and D together are the
  // electronic invoices. A partner with a null szamlazasimod is found only by the fifth or with no
  // condition.
  valasztoFeltetel(where, leiras, ComboSzamlazasiMod,
                   {QStringLiteral(" AND u.szamlazasimod='P' "),
                    QStringLiteral(" AND ((u.szamlazasimod='E') or (u.szamlazasimod='D')) "),
                    QStringLiteral(" AND u.szamlazasimod='E' "), QStringLiteral(" AND u.szamlazasimod='D' "),
                    QStringLiteral(" AND u.szamlazasimod is null ")});
}
