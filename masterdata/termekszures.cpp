/*
 * Builds the product filter form and turns its state into SQL. The constructor lays out the tabbed
 * rows, and lathatosagok and fuggosegek decide which rows show, the first from program settings
 * and the second from the state of other combos. Feltetelek and MasodikFeltetelek append paired
 * output: SQL pieces that begin with AND, so the receiving query needs a where clause already, and
 * Hungarian phrases describing the same choices. The second pair of methods covers stock,
 * reservation and shelf conditions, whose columns carry no table alias, and MasodikLepcso reports
 * whether that step is wanted. TermekSzuroAdatokElmentese and TermekSzuroAdatokBetoltese move the
 * state to and from a record through one shared pairing, mezoParok.
 */
#include "masterdata/termekszures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <tuple>
#include <vector>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

// The entry for no restriction. It stands last in each combo that uses it, and the condition
// builders recognise it by its position, not by this text.
const QString kMinden = QStringLiteral("minden termék megjelenítése");
const QString kAnd = QStringLiteral(" AND ");

// Fixes the order used by the three-way combos: 0 is the first choice, 1 its opposite, 2 no
// restriction. Conditions and saved records work with these indexes, so swapping entries would
// silently change what a stored filter means.
QStringList csakNemMinden(const QString& csak, const QString& nem) { return {csak, nem, kMinden}; }

// A combo's condition: the SQL of its entry and the description (the
// combo's text when none is given); the last entry adds nothing.
void valasztoFeltetel(QStringList& where, QStringList& leiras, const QComboBox* combo, const QStringList& sqlek,
                      const QStringList& leirasok = {}) {
  // The SQL list is meant to be shorter than the combo. With two conditions for three entries,
  // index 2 fails the size test and nothing is added; index -1, no selection, leaves the same way,
  // as does an empty SQL string.
  const int i = combo->currentIndex();
  if (i < 0 || i >= sqlek.size() || sqlek[i].isEmpty())
    return;
  where << sqlek[i];
  // The fallback adds the comma that separates descriptions. Texts passed in leirasok must bring
  // their own.
  leiras << (i < leirasok.size() ? leirasok[i] : combo->currentText() + QLatin1Char(','));
}

// The range's description as the range builders write it.
QString tartomanyLeiras(const QString& tol, const QString& ig) {
  // With "3" and "12" the result is "3 - 12"; with only the upper bound "12" it is "kisebb
  // egyenlő, mint 12". Two empty bounds would still produce the upper-bound phrase with no number,
  // so the caller tests for that first.
  if (!tol.isEmpty() && !ig.isEmpty())
    return tol + QStringLiteral(" - ") + ig;
  return tol.isEmpty() ? QStringLiteral("kisebb egyenlő, mint ") + ig : QStringLiteral("nagyobb egyenlő, mint ") + tol;
}

// Returns the number printed anew from the parsed integer, or an empty string when the text is no
// integer. " 06 " becomes "6", while "6x" and an empty field both become empty. The result is
// spliced into SQL without quotes, so what the user typed must not pass through as it stands.
QString ellenorzottEgesz(const QString& szoveg) {
  bool ok = false;
  const int ertek = szoveg.trimmed().toInt(&ok);
  return ok ? QString::number(ertek) : QString();
}

}  // namespace

// Creates the rows page by page. lap is a cursor holding the grid, the next row and the column of
// the current page, and it is replaced at each new page, so the order of the calls is the order on
// screen. The connections come after the controls exist, and the closing SzuresTorlese puts
// everything in its starting state.
TTermekSzuresForm::TTermekSzuresForm(QWidget* parent)
    : TSzuresAblakKeret(QStringLiteral("TermekSzuresForm"), QStringLiteral("Terméknyilvántartás szűrése"),
                        QStringLiteral("altalanos_kezeles.htm#szűrés"), parent) {
  TLapSorok lap = Lap(QStringLiteral("Termék adatai szerint [ Alt+T ]"));
  kod = TartomanySor(lap, QStringLiteral("Sorszám:"), QStringLiteral("kod"), 6, true);
  megnevezes = SzovegSor(lap, QStringLiteral("Megnevezés:"), QStringLiteral("megnevezes"), 100, SzurModok);
  // The additional mode goes after the shared ones, so the indexes of the shared modes stay the
  // same here as in the other text rows. Feltetelek passes the index on to TermekKodSzures.
  termekkod = SzovegSor(lap, QStringLiteral("Termékkód:"), QStringLiteral("termekkod"), 30,
                        SzurModok + QStringList{QStringLiteral("létezik:")});
  cikkszam = SzovegSor(lap, QStringLiteral("Cikkszám:"), QStringLiteral("cikkszam"), 30, SzurModok);
  mee = SzovegSor(lap, QStringLiteral("Mennyiségi egység:"), QStringLiteral("mee"), 5, SzurModok);
  vtsz = SzovegSor(lap, QStringLiteral("Vtsz/Szj/Teszor:"), QStringLiteral("vtsz"), 15, SzurModok);
  megjegyzes = SzovegSor(lap, QStringLiteral("Megjegyzés:"), QStringLiteral("megjegyzes"), 255, ReszletModok, 1);
  megjegyzesszla =
      SzovegSor(lap, QStringLiteral("Számla megjegyzés:"), QStringLiteral("megjegyzesszla"), 255, ReszletModok, 1);
  StatuszCombo = ValasztoSor(lap, QStringLiteral("Státusz:"), QStringLiteral("StatuszCombo"),
                             csakNemMinden(QStringLiteral("csak aktív (nem rejtett) termékek megjelenítése"),
                                           QStringLiteral("csak inaktív (rejtett) termékek megjelenítése")));
  EgyediArCombo = ValasztoSor(lap, QStringLiteral("Egyedi ár:"), QStringLiteral("EgyediArCombo"),
                              csakNemMinden(QStringLiteral("csak egyedi áras termékek megjelenítése"),
                                            QStringLiteral("csak nem egyedi áras termékek megjelenítése")));
  // The rows from here on go into a further column of the same page.
  lap.UjOszlop();
  EarJelzo = new QLabel(lap.Racs->parentWidget());
  EarJelzo->setObjectName(QStringLiteral("EarJelzo"));
  // This label is placed by hand instead of through a row helper, so the row counter has to be
  // advanced here; otherwise the first price row would land in the same cells.
  lap.Racs->addWidget(EarJelzo, lap.Sor++, lap.Oszlop, 1, 2);
  for (int i = 0; i < 4; ++i) {
    // The first price level has no number in its name: the four rows are ear, ear2, ear3 and ear4.
    // The price columns in Feltetelek follow the same scheme. The labels, in contrast, are
    // numbered from 1.
    const QString utotag = i == 0 ? QString() : QString::number(i + 1);
    ear[i] = TartomanySor(lap, QString(), QStringLiteral("ear") + utotag, 14, false);
    // The caption is created empty and kept, because feliratok fills it from the settings and
    // ArszintNev reads it back for the descriptions.
    LabelEar[i] = ear[i]->Felirat;
    LabelEar[i]->setObjectName(QStringLiteral("LabelEar") + QString::number(i + 1));
  }
  haszonkulcs = TartomanySor(lap, QStringLiteral("Haszonkulcs:"), QStringLiteral("haszonkulcs"), 8, false);
  suly = TartomanySor(lap, QStringLiteral("Súly:"), QStringLiteral("suly"), 8, false);
  terfogat = TartomanySor(lap, QStringLiteral("Térfogat:"), QStringLiteral("terfogat"), 8, false);
  // This combo has five entries and its own index meanings: 0 without deposit, 1 one-way, 2
  // returnable, 3 with any deposit, 4 no restriction. Both fuggosegek and Feltetelek depend on the
  // range 1 to 3 meaning that a deposit exists.
  BetetdijCombo = ValasztoSor(lap, QStringLiteral("Betétdíj jellege:"), QStringLiteral("BetetdijCombo"),
                              {QStringLiteral("csak a nem betétdíjas termékek megjelenítése"),
                               QStringLiteral("csak az egyutas betétdíjas termékek megjelenítése"),
                               QStringLiteral("csak a többutas betétdíjas termékek megjelenítése"),
                               QStringLiteral("minden betétdíjas termék megjelenítése"), kMinden});
  betetdij = TartomanySor(lap, QStringLiteral("Betétdíj:"), QStringLiteral("betetdij"), 14, false);

  lap = Lap(QStringLiteral("Csoportosítás és ÁFA kulcs szerint [ Alt+C ]"));
  TSzuresCsopLista* csoportok[3] = {&TermekCsop1Lista, &TermekCsop2Lista, &TermekCsop3Lista};
  for (int i = 0; i < 3; ++i) {
    // The three groups fill a two by two grid: i/2 and i%2 give (0,0), (0,1) and (1,0). The
    // remaining cell (1,1) is taken by the VAT rate list below.
    TCheckLista* lista = CsoportCheckLista(lap.Racs, i / 2, i % 2, CsoportNev(i + 1),
                                           QStringLiteral("TermekCsop%1CLB").arg(i + 1), *csoportok[i],
                                           QStringLiteral("T") + QString::number(i + 1));
    // The cast is unchecked and relies on CsoportCheckLista making the group box the direct parent
    // of the list widget. The box is kept so that its title can be changed later and used in the
    // filter description.
    GBTcsop[i] = static_cast<QGroupBox*>(lista->Lista->parentWidget());
  }
  // The lambda gets both the backing list and the widget, and fills them from the AFAKULCS table,
  // leaving out deleted rates and putting the highest rate first.
  CheckLista(lap.Racs, 1, 1, QStringLiteral("ÁFA kulcsok"), QStringLiteral("AfakulcsCLB"), AfakulcsLista,
             [](TSzuresCsopLista& tomb, QListWidget& l) {
               CsoportListaBetoltes(QStringLiteral("AFAKULCS"), QStringLiteral("torolt is null"),
                                    QStringLiteral("kulcs desc, hosszunev"), QStringLiteral("ID"),
                                    QStringLiteral("HOSSZUNEV"), tomb, l, false);
             });

  lap = Lap(QStringLiteral("Készletkezelés szerint [ Alt+K ]"));
  KeszletkezelesCombo = ValasztoSor(lap, QStringLiteral("Készletkezelés:"), QStringLiteral("KeszletkezelesCombo"),
                                    csakNemMinden(QStringLiteral("készletkezelést érintő termékek"),
                                                  QStringLiteral("készletkezelés nélküli termékek (szolgáltatások)")));
  keszlet = TartomanySor(lap, QStringLiteral("Készlet:"), QStringLiteral("keszlet"), 14, false);
  // Neither of the two condition builders reads this date. It leaves the form by way of
  // Fordulonap(), which is also how the saved record receives it.
  fordulonap = DatumSor(lap, QStringLiteral("Fordulónap:"), QStringLiteral("fordulonap"),
                        QStringLiteral("(készletmennyiség ezen a napon)"));
  foglalt = TartomanySor(lap, QStringLiteral("Foglalt:"), QStringLiteral("foglalt"), 14, false);
  erkezik = TartomanySor(lap, QStringLiteral("Érkezik:"), QStringLiteral("erkezik"), 14, false);
  MinKeszletCombo = ValasztoSor(lap, QStringLiteral("Minimális készlet:"), QStringLiteral("MinKeszletCombo"),
                                csakNemMinden(QStringLiteral("készletmennyiség a minimum alatt"),
                                              QStringLiteral("készletmennyiség nincs a minimum alatt")));
  polchely = SzovegSor(lap, QStringLiteral("Polchely:"), QStringLiteral("polchely"), 20, SzurModok);
  NincsArresCombo = ValasztoSor(lap, QStringLiteral("Árrés-számítás:"), QStringLiteral("NincsArresCombo"),
                                csakNemMinden(QStringLiteral("kikapcsolva"), QStringLiteral("engedélyezve")));
  NincsKedvezmenyCombo = ValasztoSor(lap, QStringLiteral("Kedvezmény:"), QStringLiteral("NincsKedvezmenyCombo"),
                                     csakNemMinden(QStringLiteral("kikapcsolva"), QStringLiteral("engedélyezve")));

  lap = Lap(QStringLiteral("Egyéb feltételek [ Alt+E ]"));
  TermekdijCombo = ValasztoSor(lap, QStringLiteral("Termékdíj szerint:"), QStringLiteral("TermekdijCombo"),
                               csakNemMinden(QStringLiteral("csak a termékdíjas termékek megjelenítése"),
                                             QStringLiteral("csak a nem termékdíjas termékek megjelenítése")));
  termekdijktkod = SzovegSor(lap, QStringLiteral("Díjkód:"), QStringLiteral("termekdijktkod"), 10, SzurModok);
  termekdijnev = SzovegSor(lap, QStringLiteral("Termékdíj neve:"), QStringLiteral("termekdijnev"), 100, SzurModok);
  OsszetevokCombo = ValasztoSor(lap, QStringLiteral("Összetevők:"), QStringLiteral("OsszetevokCombo"),
                                {QStringLiteral("csak összetevőkből álló termékek megjelenítése"),
                                 QStringLiteral("csak összetevőként szereplő termékek megjelenítése"),
                                 QStringLiteral("csak összetevőktől független termékek megjelenítése"), kMinden});
  // Starts without entries; osszetevoFrissites loads them from the database when the form filters
  // for products made of components.
  osszetevotermek = ValasztoSor(lap, QStringLiteral("Összetevő:"), QStringLiteral("osszetevotermek"), {});
  // Must come before the length limit, because a QComboBox has a line edit only while it is
  // editable and lineEdit() returns null otherwise.
  osszetevotermek->setEditable(true);
  osszetevotermek->lineEdit()->setMaxLength(100);
  osszetevotermek->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
  GyariszamosCombo = ValasztoSor(lap, QStringLiteral("Gyári szám kezelés:"), QStringLiteral("GyariszamosCombo"),
                                 csakNemMinden(QStringLiteral("csak gyári számos termékek megjelenítése"),
                                               QStringLiteral("csak nem gyári számos termékek megjelenítése")));
  GaranciaCombo = ValasztoSor(lap, QStringLiteral("Garancia:"), QStringLiteral("GaranciaCombo"),
                              csakNemMinden(QStringLiteral("csak garanciális termékek megjelenítése"),
                                            QStringLiteral("csak nem garanciális termékek megjelenítése")));
  garanciaido = TartomanySor(lap, QStringLiteral("Időtartam:"), QStringLiteral("garanciaido"), 3, true);
  // The order day, month, year has to match the letter table in Feltetelek. The fourth entry,
  // index 3, accepts any unit and is the one SzuresTorlese selects.
  GaranciaTipusCombo = ValasztoSor(lap, QStringLiteral("Típus:"), QStringLiteral("GaranciaTipusCombo"),
                                   {QStringLiteral("nap"), QStringLiteral("hónap"), QStringLiteral("év"),
                                    QStringLiteral("mindegy")});
  FenykepCombo = ValasztoSor(lap, QStringLiteral("Fénykép:"), QStringLiteral("FenykepCombo"),
                             csakNemMinden(QStringLiteral("csak fényképes termékek megjelenítése"),
                                           QStringLiteral("csak fénykép nélküli termékek megjelenítése")));
  SzavatossagCombo = ValasztoSor(lap, QStringLiteral("Szavatosság:"), QStringLiteral("SzavatossagCombo"),
                                 csakNemMinden(QStringLiteral("csak szavatossági idős termékek megjelenítése"),
                                               QStringLiteral("csak nem szavatossági idős termékek megjelenítése")));
  LotkezelesCombo = ValasztoSor(lap, QStringLiteral("LOT kezelés:"), QStringLiteral("LotkezelesCombo"),
                                csakNemMinden(QStringLiteral("csak LOT kezeléses termékek megjelenítése"),
                                              QStringLiteral("csak nem LOT kezeléses termékek megjelenítése")));
  KiszerelesCombo = ValasztoSor(lap, QStringLiteral("Kiszerelés:"), QStringLiteral("KiszerelesCombo"),
                                csakNemMinden(QStringLiteral("kiszerelési mennyiség be van állítva"),
                                              QStringLiteral("nincs kiszerelési mennyiség beállítva")));
  KiszerelesMee = SzovegSor(lap, QStringLiteral("Mee.:"), QStringLiteral("KiszerelesMee"), 6, SzurModok);
  KiszerelesMee->Felirat->setToolTip(QStringLiteral("Mennyiségi egység"));

  // These four combos control the visibility of other rows, so a change in one of them recomputes
  // the dependent rows together.
  for (QComboBox* c : {GaranciaCombo, TermekdijCombo, KiszerelesCombo, BetetdijCombo})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { fuggosegek(); });
  // Refreshing the component list runs a query. The flag lets a reset or a load change this combo
  // without causing one.
  connect(OsszetevokCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!OsszetevoValtozasTiltas)
      osszetevoFrissites();
  });
  // The field is chosen when the function is called, not when the form is built, so a changed
  // preference takes effect without recreating the form. An unknown value falls back to the name
  // field.
  KezdoMezo = [this]() -> QWidget* {
    const QString mezo = RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Termék felajánlás mező"),
                                       QStringLiteral("MEGNEVEZES"));
    if (mezo == QLatin1String("TERMEKKOD"))
      return termekkod->Szoveg;
    return mezo == QLatin1String("CIKKSZAM") ? cikkszam->Szoveg : megnevezes->Szoveg;
  };
  // The size is given for 96 dots per inch and scaled in integers: at 144 the window opens at 1350
  // by 780.
  resize(900 * logicalDpiX() / 96, 520 * logicalDpiY() / 96);
  // Also gives the captions, the Dupla flags and TermekLekerdezes their first values, so it has to
  // run after the last control has been created.
  SzuresTorlese();
}

// Takes the group number counted from 1 and falls back to a numbered default, such as "2.
// csoport", when the setting has no value.
QString TTermekSzuresForm::CsoportNev(int i) const {
  return BeallitasOlvas(QString::number(i) + QStringLiteral(". termékcsoport név"),
                        QString::number(i) + QStringLiteral(". csoport"));
}

// Takes a level from 1 to 4 and reads the name off the label, dropping the colon that feliratok
// appends. The description therefore uses the name the user sees.
QString TTermekSzuresForm::ArszintNev(int i) const {
  QString nev = LabelEar[i - 1]->text();
  if (nev.endsWith(QLatin1Char(':')))
    nev.chop(1);
  return nev;
}

// Writes the configurable names of product groups and price levels onto the form. It runs on each
// reset, not on each showing, so a renamed group appears after the next SzuresTorlese. Note that
// the price key has no space after the dot, while its default text does.
void TTermekSzuresForm::feliratok() {
  for (int i = 0; i < 3; ++i)
    GBTcsop[i]->setTitle(CsoportNev(i + 1));
  for (int i = 0; i < 4; ++i)
    LabelEar[i]->setText(BeallitasOlvas(QString::number(i + 1) + QStringLiteral(".egységár név"),
                                        QString::number(i + 1) + QStringLiteral(". egységár")) +
                         QLatin1Char(':'));
}

// Returns the form to no filter. The base class handles the common controls; the rest covers what
// is special to this form, including state that has no control of its own.
void TTermekSzuresForm::SzuresTorlese() {
  // Held during the base reset so that a change of OsszetevokCombo does not query the database for
  // a list that the reset makes pointless.
  OsszetevoValtozasTiltas = true;
  TSzuresAblakKeret::SzuresTorlese();
  // Index 3 is the entry for any unit, so a later choice of products with a warranty does not
  // start out limited to days.
  GaranciaTipusCombo->setCurrentIndex(3);
  OsszetevoValtozasTiltas = false;
  osszetevotermek->setCurrentText(QString());
  feliratok();
  fuggosegek();
  // These values come from outside the controls, so clearing the controls does not touch them.
  // Left set, they would go on narrowing the result of a form that looks empty.
  DuplaMegnevezes = DuplaTermekkod = DuplaCikkszam = false;
  TermekLekerdezes.clear();
}

// Shows the detail rows only while the combo above them makes them meaningful. It hides rows
// without emptying them here, so Feltetelek tests the controlling combos itself before using the
// warranty, deposit, packaging and product fee details.
void TTermekSzuresForm::fuggosegek() {
  const bool garancia = GaranciaCombo->currentIndex() == 0;
  SorLathatosag(garanciaido->Tol, garancia);
  SorLathatosag(GaranciaTipusCombo, garancia);
  // isHidden reports the state of this combo alone. isVisible would also be false while the form
  // is not yet shown or another tab is selected, and the detail rows would then be hidden wrongly.
  const bool termekdij = !TermekdijCombo->isHidden() && TermekdijCombo->currentIndex() == 0;
  SorLathatosag(termekdijktkod->Szoveg, termekdij);
  SorLathatosag(termekdijnev->Szoveg, termekdij);
  SorLathatosag(KiszerelesMee->Szoveg, KiszerelesCombo->currentIndex() == 0);
  const int b = BetetdijCombo->currentIndex();
  // Deposit amounts matter for entries 1 to 3 only: entry 0 asks for products with none and entry
  // 4 sets no restriction.
  SorLathatosag(betetdij->Tol, !BetetdijCombo->isHidden() && b >= 1 && b <= 3);
}

// Reloads the names of products used as components and shows the row only if there is at least
// one. For any other choice in OsszetevokCombo no query runs, and the row ends up empty and
// hidden.
void TTermekSzuresForm::osszetevoFrissites() {
  // Saved before clear(), which also wipes the edit text. Adding the first item to an empty combo
  // would select it as well, so the user's text has to be put back at the end.
  const QString szoveg = osszetevotermek->currentText();
  osszetevotermek->clear();
  bool vanOsszetevo = false;
  if (OsszetevokCombo->currentIndex() == 0) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select id,megnevezes from termek where torolt is null and id in (select altermekid from "
                          "OSSZETEVOK) order by megnevezes"));
    for (; !q.Eof(); q.Next()) {
      osszetevotermek->addItem(q.AsString(QStringLiteral("megnevezes")));
      vanOsszetevo = true;
    }
  }
  osszetevotermek->setCurrentText(vanOsszetevo ? szoveg : QString());
  SorLathatosag(osszetevotermek, vanOsszetevo);
}

// Applies the program settings to the rows. The order matters: the deposit and product fee combos
// get their own visibility first, because fuggosegek then reads it to decide on the rows below
// them.
void TTermekSzuresForm::lathatosagok() {
  const bool brutto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) != QLatin1String("0");
  // This text is more than a caption: Feltetelek looks for the word in it to choose between gross
  // and net price columns.
  EarJelzo->setText(brutto ? QStringLiteral("Bruttó egységárak:") : QStringLiteral("Nettó egységárak:"));
  SorLathatosag(BetetdijCombo, BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")) !=
                                   QLatin1String("0"));
  // Two conditions must hold: the margin feature is switched on, and the current user in the
  // current company has the right to see purchase prices.
  SorLathatosag(haszonkulcs->Tol, BeallitasOlvas(QStringLiteral("Haszonkulcs használata"),
                                                 QStringLiteral("Kikapcsolva")) != QLatin1String("Kikapcsolva") &&
                                      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("BESZERZESIAR_MEGTEKINT"),
                                                                          Foablak().CegID, Foablak().FelhasznaloID, true));
  // One setting covers both rows. It is searched for the two words in upper case, so a value
  // naming both shows both, and the default "Kikapcsolva" contains neither.
  const QString sulyTerfogat =
      BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
  SorLathatosag(suly->Tol, sulyTerfogat.contains(QStringLiteral("SÚLY")));
  SorLathatosag(terfogat->Tol, sulyTerfogat.contains(QStringLiteral("TÉRFOGAT")));
  const bool termekdij = TermekdijHasznalatban();
  SorLathatosag(TermekdijCombo, termekdij);
  // Only the exact value "1" turns this row on, whereas the gross price and deposit settings count
  // as on for anything but "0". MasodikFeltetelek repeats the same test.
  SorLathatosag(polchely->Szoveg, BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) ==
                                      QLatin1String("1"));
  fuggosegek();
  if (!OsszetevoValtozasTiltas)
    osszetevoFrissites();
}

// Visibility is settled before the base class handles the event, and it is worked out again at
// each showing, so settings changed in the meantime are picked up.
void TTermekSzuresForm::showEvent(QShowEvent* e) {
  lathatosagok();
  TSzuresAblakKeret::showEvent(e);
}

// Tells whether a restriction without a control of its own is active, either a supplied subquery
// or one of the duplicate searches.
bool TTermekSzuresForm::KulonlegesMod() const {
  return !TermekLekerdezes.isEmpty() || DuplaMegnevezes || DuplaTermekkod || DuplaCikkszam;
}

// Appends the conditions on the product table, which the query must alias as t. The pieces are
// added, not replaced, so what the caller has already put in either list remains. azonositoTabla
// may be empty; it only affects the search for duplicate codes.
void TTermekSzuresForm::Feltetelek(QStringList& where, QStringList& leiras, const QString& azonositoTabla) const {
  // TermekLekerdezes holds two parts split at the first '|': the subquery yielding product ids,
  // then the name for the description. The subquery itself must not contain that character, so the
  // SQL operator || cannot be used in it.
  if (!TermekLekerdezes.isEmpty()) {
    where << QStringLiteral(" AND t.id in (") + TermekLekerdezes.section(QLatin1Char('|'), 0, 0) + QStringLiteral(") ");
    leiras << TermekLekerdezes.section(QLatin1Char('|'), 1) + QStringLiteral(" törzsben szereplő termékei,");
  }
  if (DuplaMegnevezes) {
    where << QStringLiteral(" AND t.megnevezes in (select megnevezes from termek group by megnevezes having "
                            "count(megnevezes)>1) ");
    leiras << QStringLiteral("többször szereplő megnevezések,");
  }
  // The same two-way logic serves both code columns; each tuple carries the flag, the column name
  // and the word for the description.
  for (const auto& [dupla, oszlop, nev] :
       {std::tuple{DuplaTermekkod, QStringLiteral("termekkod"), QStringLiteral("termékkódok")},
        std::tuple{DuplaCikkszam, QStringLiteral("cikkszam"), QStringLiteral("cikkszámok")}}) {
    if (!dupla)
      continue;
    // With an identifier table, values are compared across that table, and a product is found if
    // any of its identifiers occurs more than once there. The column name plays no part in this
    // branch. Without the table, only the product's own column is compared. Empty codes are left
    // out in both, or all products without a code would count as duplicates of each other.
    if (!azonositoTabla.isEmpty()) {
      where << QStringLiteral(" AND (t.id in (select termekid from ") + azonositoTabla +
                   QStringLiteral(" where adat in (select adat from ") + azonositoTabla +
                   QStringLiteral(" where length(adat)>0 group by adat having count(adat)>1))) ");
      leiras << QStringLiteral("többször szereplő ") + nev + QStringLiteral(" (alternatív változatok is),");
    } else {
      where << QStringLiteral(" AND length(t.") + oszlop + QStringLiteral(")>0 and t.") + oszlop +
                   QStringLiteral(" in (select ") + oszlop + QStringLiteral(" from termek where length(") + oszlop +
                   QStringLiteral(")>0 group by ") + oszlop + QStringLiteral(" having count(") + oszlop +
                   QStringLiteral(")>1) ");
      leiras << QStringLiteral("többször szereplő ") + nev + QLatin1Char(',');
    }
  }
  TartomanyFeltetel(where, leiras, *kod, QStringLiteral("t.id"), QStringLiteral("sorszám"));
  SzovegFeltetel(where, leiras, *megnevezes, QStringLiteral("t.megnevezes"), QStringLiteral("a megnevezés"));
  // The codes go through their own builder, which receives the id column too, unlike the plain
  // text rows handled by SzovegFeltetel.
  TermekKodSzures(where, leiras, termekkod->Szoveg->text(), quint8(termekkod->Mod->currentIndex()),
                  QStringLiteral("t.termekkod"), QStringLiteral("t.id"), QStringLiteral("a termékkód"));
  TermekKodSzures(where, leiras, cikkszam->Szoveg->text(), quint8(cikkszam->Mod->currentIndex()),
                  QStringLiteral("t.cikkszam"), QStringLiteral("t.id"), QStringLiteral("a cikkszám"));
  SzovegFeltetel(where, leiras, *mee, QStringLiteral("t.mee"), QStringLiteral("a mennyiségi egység"));
  SzovegFeltetel(where, leiras, *vtsz, QStringLiteral("t.vtsz"), QStringLiteral("a Vtsz/Szj/Teszor"));
  ReszletFeltetel(where, leiras, *megjegyzesszla, QStringLiteral("t.megjegyzesszla"), QStringLiteral("a számla megjegyzés"));
  ReszletFeltetel(where, leiras, *megjegyzes, QStringLiteral("t.megjegyzes"), QStringLiteral("a megjegyzés"));
  // The mode is taken from the label, not from the setting, so the filtered columns agree with the
  // heading under which the user typed the prices. A label without the word selects the net
  // columns.
  const bool brutto = EarJelzo->text().toUpper().contains(QStringLiteral("BRUTTÓ"));
  // For i = 2 in net mode the column is t.nettoar3 and the description names price level 3; for i
  // = 0 the column has no number.
  for (int i = 0; i < 4; ++i)
    TartomanyFeltetel(where, leiras, *ear[i],
                      (brutto ? QStringLiteral("t.bruttoar") : QStringLiteral("t.nettoar")) +
                          (i == 0 ? QString() : QString::number(i + 1)),
                      (brutto ? QStringLiteral("a bruttó egységár (") : QStringLiteral("a nettó egységár (")) +
                          ArszintNev(i + 1) + QLatin1Char(')'));
  // Whether a product has an individual price is not a field of the product but follows from its
  // presence in the table of customer prices.
  valasztoFeltetel(where, leiras, EgyediArCombo,
                   {QStringLiteral(" AND (t.id in (select termekid from ugyfel_egyediarak)) "),
                    QStringLiteral(" AND (t.id not in (select termekid from ugyfel_egyediarak)) ")});
  const int b = BetetdijCombo->currentIndex();
  if (b == 0) {
    where << QStringLiteral(" AND t.betetdij=0 ");
    leiras << BetetdijCombo->currentText() + QLatin1Char(',');
  } else if (b >= 1 && b <= 3) {
    where << QStringLiteral(" AND t.betetdij<>0 ");
    // Entry 1 means a null type and entry 2 the type 'T'. Entry 3 adds no type condition, so a
    // nonzero deposit is enough.
    if (b == 1)
      where << QStringLiteral(" AND t.betetdijtype is null ");
    else if (b == 2)
      where << QStringLiteral(" AND t.betetdijtype='T' ");
    leiras << BetetdijCombo->currentText() + QLatin1Char(',');
    TartomanyFeltetel(where, leiras, *betetdij, QStringLiteral("t.betetdij"), QStringLiteral("a betétdíj"));
  }
  TartomanyFeltetel(where, leiras, *haszonkulcs, QStringLiteral("t.haszonkulcs"), QStringLiteral("a haszonkulcs"));
  TartomanyFeltetel(where, leiras, *suly, QStringLiteral("t.suly"), QStringLiteral("a súly (kg)"));
  TartomanyFeltetel(where, leiras, *terfogat, QStringLiteral("t.terfogat"), QStringLiteral("a térfogat (m3)"));
  valasztoFeltetel(where, leiras, KeszletkezelesCombo,
                   {QStringLiteral(" AND t.keszletkezeles='T' "), QStringLiteral(" AND t.keszletkezeles is null ")});
  valasztoFeltetel(where, leiras, FenykepCombo,
                   {QStringLiteral(" AND t.id in (select termekid from fenykepek) "),
                    QStringLiteral(" AND t.id not in (select termekid from fenykepek) ")},
                   {QStringLiteral("fényképes termékek,"), QStringLiteral("fénykép nélküli termékek,")});
  if (GaranciaCombo->currentIndex() == 0) {
    // The warranty column begins with a letter for the unit, followed by the length. The letters
    // stand in the same order as the first three entries of GaranciaTipusCombo.
    static const QString kBetuk[] = {QStringLiteral("N"), QStringLiteral("H"), QStringLiteral("E")};
    const int tipus = GaranciaTipusCombo->currentIndex();
    // Covers the entry for any unit and also no selection. It keeps kBetuk from being indexed with
    // -1 or 3, since the letter is read only when this is false.
    const bool mindegy = tipus < 0 || tipus > 2;
    where << (mindegy ? QStringLiteral(" AND t.garancia is not null ")
                      : QStringLiteral(" AND t.garancia like '") + kBetuk[tipus] + QStringLiteral("%' "));
    leiras << (mindegy ? QStringLiteral("garanciális termékek,")
                       : QStringLiteral("garanciális termékek (típus: ") + GaranciaTipusCombo->currentText() +
                             QStringLiteral("),"));
    // The number starts at the second character of the column. With months chosen and bounds "06"
    // and "24", the SQL compares with 6 and 24, a stored H12 matches, and the description reads
    // "garancia ideje: 6 - 24 hónap,". A bound that is no integer is dropped as if the field were
    // empty.
    const QString tol = ellenorzottEgesz(garanciaido->TolSzoveg());
    const QString ig = ellenorzottEgesz(garanciaido->IgSzoveg());
    if (!tol.isEmpty())
      where << QStringLiteral(" AND cast(substring(garancia,2,3) as integer)>=") + tol + QLatin1Char(' ');
    if (!ig.isEmpty())
      where << QStringLiteral(" AND cast(substring(garancia,2,3) as integer)<=") + ig + QLatin1Char(' ');
    if (!tol.isEmpty() || !ig.isEmpty())
      leiras << QStringLiteral("garancia ideje: ") + tartomanyLeiras(tol, ig) + QLatin1Char(' ') +
                    (mindegy ? QString() : GaranciaTipusCombo->currentText()) + QLatin1Char(',');
  } else if (GaranciaCombo->currentIndex() == 1) {
    where << QStringLiteral(" AND t.garancia is null ");
    leiras << QStringLiteral("nem garanciális termékek,");
  }
  // Null and any value other than 'T' both count as no. The null test is needed because in SQL a
  // comparison with null is not true, so <> alone would lose those rows.
  valasztoFeltetel(where, leiras, GyariszamosCombo,
                   {QStringLiteral(" AND t.gyariszamos='T' "),
                    QStringLiteral(" AND (t.gyariszamos is null or t.gyariszamos<>'T') ")},
                   {QStringLiteral("gyári számos termékek,"), QStringLiteral("nem gyári számos termékek,")});
  valasztoFeltetel(where, leiras, LotkezelesCombo,
                   {QStringLiteral(" AND t.lotkezeles='T' "),
                    QStringLiteral(" AND (t.lotkezeles is null or t.lotkezeles<>'T') ")},
                   {QStringLiteral("LOT kezeléses termékek,"), QStringLiteral("nem LOT kezeléses termékek,")});
  // The three entries may overlap: a product built from components can itself be a component and
  // is then found by both of the first two. The third asks for products that are neither.
  valasztoFeltetel(where, leiras, OsszetevokCombo,
                   {QStringLiteral(" AND t.osszetevokbol='T' "),
                    QStringLiteral(" AND t.id in (select altermekid from osszetevok) "),
                    QStringLiteral(" AND t.osszetevokbol is null and t.id not in (select altermekid from osszetevok) ")});
  const QString osszetevo = osszetevotermek->currentText().trimmed();
  // The component name counts only with the first entry, so text left over from an earlier choice
  // has no effect. It matches the beginning of the name, and the join leads from the component
  // found back to the products that contain it.
  if (OsszetevokCombo->currentIndex() == 0 && !osszetevo.isEmpty()) {
    where << QStringLiteral(" AND t.id in (select o1.fotermekid from osszetevok o1, termek t2 where "
                            "o1.altermekid=t2.id and t2.megnevezes like '") +
                 SQLSzovegElokeszites(osszetevo, true) + QStringLiteral("%') ");
    leiras << QLatin1Char('"') + osszetevo + QStringLiteral("\" részlettel kezdődő nevű összetevőt tartalmaz,");
  }
  valasztoFeltetel(where, leiras, SzavatossagCombo,
                   {QStringLiteral(" AND t.szavatossag='T' "),
                    QStringLiteral(" AND (t.szavatossag is null or t.szavatossag<>'T') ")},
                   {QStringLiteral("szavatossági idős termékek,"), QStringLiteral("nem szavatossági idős termékek,")});
  if (KiszerelesCombo->currentIndex() == 0) {
    where << QStringLiteral(" AND (t.kiszerelesmee is not null) ");
    leiras << QStringLiteral("kiszerelési mennyiség be van állítva,");
    // The unit is compared only here, where a packaging quantity is required; with the opposite
    // choice the column is null and there is nothing to compare.
    SzovegFeltetel(where, leiras, *KiszerelesMee, QStringLiteral("t.kiszerelesmee"),
                   QStringLiteral("a kiszerelés mennyiségi egysége"));
  } else if (KiszerelesCombo->currentIndex() == 1) {
    where << QStringLiteral(" AND (t.kiszerelesmee is null) ");
    leiras << QStringLiteral("nincs kiszerelési mennyiség beállítva,");
  }
  if (TermekdijCombo->currentIndex() == 0) {
    // The subquery is left open on purpose. The code and name conditions are collected in dij, so
    // they fall inside it and apply to the fee record tt; the two closing brackets follow after
    // them. Both thus have to hold for the same fee, not for two different fees of one product.
    // With both fields empty, any assigned fee is enough.
    QStringList dij{QStringLiteral(" AND (t.id in (select tp.termekid from termekdij_parositas tp, termekdij_torzs tt "
                                   "where tp.termekdijid=tt.id ")};
    leiras << TermekdijCombo->currentText() + QLatin1Char(',');
    SzovegFeltetel(dij, leiras, *termekdijktkod, QStringLiteral("tt.ktkod"), QStringLiteral("a termékdíj kód"));
    SzovegFeltetel(dij, leiras, *termekdijnev, QStringLiteral("tt.megnevezes"), QStringLiteral("a termékdíj neve"));
    where << dij << QStringLiteral(")) ");
  } else if (TermekdijCombo->currentIndex() == 1) {
    where << QStringLiteral(" AND (t.id not in (select termekid from termekdij_parositas)) ");
    leiras << TermekdijCombo->currentText() + QLatin1Char(',');
  }
  // The columns csoport1 to csoport3 belong to the lists in this order, and the description uses
  // the group box title, which is the configured group name.
  const TSzuresCsopLista* csoportok[3] = {&TermekCsop1Lista, &TermekCsop2Lista, &TermekCsop3Lista};
  for (int i = 0; i < 3; ++i)
    CsoportSzures(where, leiras, *csoportok[i], QStringLiteral("t.csoport") + QString::number(i + 1),
                  GBTcsop[i]->title());
  CsoportSzures(where, leiras, AfakulcsLista, QStringLiteral("t.afakod"), QStringLiteral("a termékhez rendelt ÁFA kulcs"));
  valasztoFeltetel(where, leiras, NincsKedvezmenyCombo,
                   {QStringLiteral(" AND t.nincskedvezmeny='T' "), QStringLiteral(" AND t.nincskedvezmeny is null ")},
                   {QStringLiteral("kedvezmény kikapcsolva,"), QStringLiteral("kedvezmény engedélyezve,")});
  valasztoFeltetel(where, leiras, NincsArresCombo,
                   {QStringLiteral(" AND t.nincsarres='T' "), QStringLiteral(" AND t.nincsarres is null ")},
                   {QStringLiteral("árrés-számítás kikapcsolva,"), QStringLiteral("árrés-számítás engedélyezve,")});
  // A null in torolt means active and 'T' means hidden. Without a choice here both kinds remain in
  // the result.
  valasztoFeltetel(where, leiras, StatuszCombo,
                   {QStringLiteral(" AND t.torolt is null "), QStringLiteral(" AND t.torolt='T' ")});
}

// Answers whether MasodikFeltetelek is wanted, so that a caller can leave out the step when no
// stock, reservation, arrival or shelf field is in use. One filled bound in any of the three
// ranges is enough.
bool TTermekSzuresForm::MasodikLepcso() const {
  for (const TTartomanyMezo* t : {keszlet, foglalt, erkezik})
    if (!t->TolSzoveg().isEmpty() || !t->IgSzoveg().isEmpty())
      return true;
  // Index 2 is the entry without restriction in MinKeszletCombo, so any other index asks for the
  // second step.
  return MinKeszletCombo->currentIndex() != 2 || !polchely->Szoveg->text().trimmed().isEmpty();
}

// Appends conditions on figures such as mennyiseg, foglalt and erkezik. These names have no alias,
// so the query receiving them has to offer columns called exactly that. polchelyOszlop tells
// whether it also offers polchelyazonosito.
void TTermekSzuresForm::MasodikFeltetelek(QStringList& where, QStringList& leiras, bool polchelyOszlop) const {
  TartomanyFeltetel(where, leiras, *keszlet, QStringLiteral("mennyiseg"), QStringLiteral("a készletmennyiség"));
  TartomanyFeltetel(where, leiras, *foglalt, QStringLiteral("foglalt"), QStringLiteral("a foglalt mennyiség"));
  TartomanyFeltetel(where, leiras, *erkezik, QStringLiteral("erkezik"), QStringLiteral("az érkező mennyiség"));
  // A minimum of 10 with a stock of 4 satisfies the first condition. A product with no stock
  // figure at all goes to the second, through the explicit null test.
  valasztoFeltetel(where, leiras, MinKeszletCombo,
                   {QStringLiteral(" AND minkeszlet>mennyiseg "),
                    QStringLiteral(" AND ((minkeszlet<=mennyiseg) or (mennyiseg is null)) ")},
                   {QStringLiteral("készletmennyiség a minimum alatt,"),
                    QStringLiteral("készletmennyiség nincs a minimum alatt,")});
  // The setting is checked again, since the field may still hold text from a loaded record while
  // the feature is off and its row hidden. In that case the text must not filter anything.
  if (polchely->Szoveg->text().trimmed().isEmpty() ||
      BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  if (polchelyOszlop) {
    // The shelf is already a column of the result, so each row is tested directly and the subquery
    // below is not needed.
    SzovegFeltetel(where, leiras, *polchely, QStringLiteral("polchelyazonosito"), QStringLiteral("a polchely"));
    return;
  }
  // Collects the shelf condition inside a subquery, closed after the text condition has been
  // added. The test termekid>0 gives it a where clause to which a piece starting with AND can be
  // attached.
  QStringList p{QStringLiteral(" AND id in (select p.termekid from polchely p where p.termekid>0 ")};
  SzovegFeltetel(p, leiras, *polchely, QStringLiteral("p.azonosito"), QStringLiteral("a polchely"));
  where << p << QStringLiteral(" ) ");
}

// The record's fields beside the controls they mirror.
struct TTermekSzuresForm::TMezoParok {
  // Control, stored text and stored index of the comparison mode.
  std::vector<std::tuple<TSzovegMezo*, QString*, quint8*>> szovegek;
  // Control, lower bound and upper bound, kept as typed and not as numbers.
  std::vector<std::tuple<TTartomanyMezo*, QString*, QString*>> tartomanyok;
  // Combo and stored index.
  std::vector<std::pair<QComboBox*, quint8*>> combok;
};

// Pairs controls with the fields of the given record, so that saving and loading share one list
// and an entry added here works in both directions. The result holds pointers into a and must not
// outlive it. OsszetevokCombo is not listed, because loading it needs the refresh lock and its
// text depends on it.
TTermekSzuresForm::TMezoParok TTermekSzuresForm::mezoParok(TTermekSzuroAdatok& a) const {
  TMezoParok p;
  p.szovegek = {{megnevezes, &a.megnevezes, &a.megnevezesszurmod}, {termekkod, &a.termekkod, &a.termekkodszurmod},
                {cikkszam, &a.cikkszam, &a.cikkszamszurmod},       {vtsz, &a.vtsz, &a.vtszszurmod},
                {mee, &a.mee, &a.meeszurmod},                      {megjegyzes, &a.megjegyzes, &a.megjegyzesszurmod},
                {termekdijktkod, &a.termekdijktkod, &a.termekdijktkodszurmod},
                {termekdijnev, &a.termekdijnev, &a.termekdijnevszurmod},
                {polchely, &a.polchely, &a.polchelyszurmod},
                {KiszerelesMee, &a.KiszerelesMee, &a.Kiszerelesmeeszurmod}};
  p.tartomanyok = {{kod, &a.kodtol, &a.kodig},
                   {keszlet, &a.keszlettol, &a.keszletig},
                   {haszonkulcs, &a.haszonkulcstol, &a.haszonkulcsig},
                   {suly, &a.sulytol, &a.sulyig},
                   {terfogat, &a.terfogattol, &a.terfogatig},
                   {foglalt, &a.foglalttol, &a.foglaltig},
                   {erkezik, &a.erkeziktol, &a.erkezikig},
                   {garanciaido, &a.garanciaidotol, &a.garanciaidoig},
                   {betetdij, &a.betetdijtol, &a.betetdijig}};
  // The price bounds are arrays in the record, with the same index as the rows: level 1 is at 0.
  for (int i = 0; i < 4; ++i)
    p.tartomanyok.emplace_back(ear[i], &a.eartol[i], &a.earig[i]);
  p.combok = {{MinKeszletCombo, &a.MinKeszletCombo},
              {BetetdijCombo, &a.BetetdijCombo},
              {NincsKedvezmenyCombo, &a.NincsKedvezmenyCombo},
              {NincsArresCombo, &a.NincsArresCombo},
              {StatuszCombo, &a.StatuszCombo},
              {EgyediArCombo, &a.EgyediArCombo},
              {KeszletkezelesCombo, &a.KeszletkezelesCombo},
              {FenykepCombo, &a.FenykepCombo},
              {GaranciaCombo, &a.GaranciaCombo},
              {GaranciaTipusCombo, &a.GaranciaTipusCombo},
              {GyariszamosCombo, &a.GyariszamosCombo},
              {LotkezelesCombo, &a.LotkezelesCombo},
              {SzavatossagCombo, &a.SzavatossagCombo},
              {KiszerelesCombo, &a.KiszerelesCombo},
              {TermekdijCombo, &a.TermekdijCombo}};
  return p;
}

// Writes the form into the record and the four lists. The Dupla flags and TermekLekerdezes are not
// part of it, nor does loading change them.
void TTermekSzuresForm::TermekSzuroAdatokElmentese(TTermekSzuroAdatok& a, TSzuresCsopLista& csop1,
                                                   TSzuresCsopLista& csop2, TSzuresCsopLista& csop3,
                                                   TSzuresCsopLista& afakulcsok) const {
  const TMezoParok p = mezoParok(a);
  // An index of -1, no selection, is stored as 0. Cast straight to quint8 it would become 255,
  // which is no valid entry on loading. The combos below are treated the same way.
  for (const auto& [mezo, szoveg, mod] : p.szovegek) {
    *szoveg = mezo->Szoveg->text();
    *mod = quint8(std::max(0, mezo->Mod->currentIndex()));
  }
  for (const auto& [mezo, tol, ig] : p.tartomanyok) {
    *tol = mezo->Tol->text();
    *ig = mezo->Ig->text();
  }
  for (const auto& [combo, ertek] : p.combok)
    *ertek = quint8(std::max(0, combo->currentIndex()));
  a.OsszetevokCombo = quint8(std::max(0, OsszetevokCombo->currentIndex()));
  // The component name is kept only for the first entry, the one case in which Feltetelek uses it.
  a.osszetevotermek = a.OsszetevokCombo == 0 ? osszetevotermek->currentText().trimmed() : QString();
  a.fordulonap = Fordulonap();
  // Marks the record as filled; loading ignores a record without this mark.
  a.Mentve = true;
  csop1 = TermekCsop1Lista;
  csop2 = TermekCsop2Lista;
  csop3 = TermekCsop3Lista;
  afakulcsok = AfakulcsLista;
}

void TTermekSzuresForm::TermekSzuroAdatokBetoltese(const TTermekSzuroAdatok& adatok, const TSzuresCsopLista& csop1,
                                                   const TSzuresCsopLista& csop2, const TSzuresCsopLista& csop3,
                                                   const TSzuresCsopLista& afakulcsok) {
  // A record that was never saved leaves the form as it is, instead of overwriting it with default
  // values.
  if (!adatok.Mentve)
    return;
  // mezoParok needs a record it can point into for writing, while the parameter is const. The
  // local copy meets that and lives until the end of the method, so the pointers in p stay valid.
  TTermekSzuroAdatok a = adatok;
  const TMezoParok p = mezoParok(a);
  for (const auto& [mezo, szoveg, mod] : p.szovegek) {
    mezo->Szoveg->setText(*szoveg);
    mezo->Mod->setCurrentIndex(*mod);
  }
  for (const auto& [mezo, tol, ig] : p.tartomanyok) {
    mezo->Tol->setText(*tol);
    mezo->Ig->setText(*ig);
  }
  // Changing the controlling combos also triggers fuggosegek, so their detail rows appear or
  // disappear to suit the loaded values.
  for (const auto& [combo, ertek] : p.combok)
    combo->setCurrentIndex(*ertek);
  // The lock prevents the list query while the combo is set. The name is written afterwards, and
  // the next osszetevoFrissites keeps it as long as there are components to offer.
  OsszetevoValtozasTiltas = true;
  OsszetevokCombo->setCurrentIndex(a.OsszetevokCombo);
  OsszetevoValtozasTiltas = false;
  osszetevotermek->setCurrentText(a.OsszetevokCombo == 0 ? a.osszetevotermek : QString());
  DatumBeallitas(fordulonap, a.fordulonap);
  TermekCsop1Lista = csop1;
  TermekCsop2Lista = csop2;
  TermekCsop3Lista = csop3;
  AfakulcsLista = afakulcsok;
}
