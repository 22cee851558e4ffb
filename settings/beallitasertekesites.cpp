// The settings pages of the documents issued to customers: delivery note,
// quote, payment request, completion certificate, work sheet and warranty
// letter.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/beallitasok.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/foablakfrissitok.h"
#include "settings/beallitashivasok.h"
#include "settings/bizonylatlap.h"
#include "settings/bizonylatlapok.h"

namespace {

using F = TSorFajta;

// Shared by the pages whose copy count needs no wording of its own; the delivery note and the work
// sheet use longer captions and do not take this one.
const char* const kPeldany = "Példányszám:";
// For the three pages that set a starting number; each of them supplies its own message for a
// start below 1.
const char* const kIndulo = "Induló sorszám:";

// The delivery-note pad button: the number-pad list of kind "Z" once it is
// installed.
void tombGomb(TBizonylatLap* lap, QGroupBox* csoport) {
  auto* gomb = new QPushButton(QStringLiteral("S&zállítólevéltömbök kezelése"), csoport);
  gomb->setObjectName(QStringLiteral("SzallitoleveltombBtn"));
  // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in a field
  // could then open the pad list.
  gomb->setAutoDefault(false);
  // The cast relies on the group having a QGridLayout; with another layout type the calls on racs
  // would be undefined behaviour.
  auto* racs = static_cast<QGridLayout*>(csoport->layout());
  // rowCount() is one past the last row in use, so the button lands below the rows already there
  // and spans two columns.
  racs->addWidget(gomb, racs->rowCount(), 0, 1, 2, Qt::AlignLeft);
  QObject::connect(gomb, &QPushButton::clicked, lap, [] {
    // The hook is looked up at the click, not when the page is built, so a list installed later is
    // still found. An empty hook makes the click do nothing.
    if (const auto& tombok = FoablakAblakok().BizonylattombKezeles) tombok(QStringLiteral("Z"));
  });
  // Both conditions read here can change after the page is built, so they are evaluated again on
  // loading instead of once at construction.
  lap->Betolteskor.push_back([gomb] {
    // With Enter navigation on, the button takes no keyboard focus, so stepping through the fields
    // does not stop on it; it can still be clicked.
    gomb->setFocusPolicy(Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus);
    gomb->raise();
    // Without the list the button stays visible but greyed, with a hint; once the list is there
    // the hint has to be cleared as well, because the same button is reused.
    const bool van = bool(FoablakAblakok().BizonylattombKezeles);
    gomb->setEnabled(van);
    gomb->setToolTip(van ? QString() : QStringLiteral("Hamarosan"));
  });
}

// The rows are tables: kind, object name, caption, stored key, default. Elem finds a widget by the
// object name, and the key ties the row to its saved value. Renaming a key, even one with an odd
// spelling such as "Szallitolevelbol szamla megrendelesszam kell", would leave the saved setting
// behind and bring back the default.
TBizonylatLap* szallitolevelLap(QWidget* szulo) {
  TBizonylatLap* l =
      new TBizonylatLap("SzallitolevelPanel", "BEALLIT_SZALLITOLEVEL", "beallitasok_szallitolevel.htm", szulo);
  // The group is kept in g because tombGomb has to append a button to it afterwards.
  QGroupBox* g = l->Csoport(
      QStringLiteral("Szállítólevél"), 0,
      {{F::Jelolo, "CBSzallitolevelKelteModosithato", "Szállítólevél kelte módosítható",
        "Szállítólevél kelte állítható", "1"},
       {F::Jelolo, "CBSzallitolevelSzigoru", "Szigorú számadású bizonylat (módosítás, törlés, beszúrás letiltása)",
        "Szállítólevél szigorú", "0"},
       {F::Jelolo, "CBSzallitoPartnerTel", "Partner telefonszámának automatikus felajánlása a szállítólevélen",
        "Szállítólevélen partner telefonszám", "0"},
       {F::Jelolo, "CBSzallitoMegrendelesszama",
        "Szállítólevélből számla esetén megrendelésszám feltüntetése a számlán",
        "Szallitolevelbol szamla megrendelesszam kell", "0"},
       {F::Jelolo, "CBSzallitolevelnelOsszevon",
        "Több szállítólevélből számla készítése esetén azonos sorok összevonása", "Több szállítólevélnél sorösszevonás",
        "1"},
       {F::GepJelolo, "CBSzallitoMegnemszamlazott",
        "Már számlázott szállítólevelek automatikus elrejtése (gépfüggő beállítás)",
        "Mar szamlazott szallitolevelek elrejtese", "0"}});
  // Has to follow the Csoport call, since the button's row is worked out from the rows already in
  // the grid.
  tombGomb(l, g);
  // The delivery note defaults to 2 copies, while the other pages of this file default to 1.
  l->Csoport(
      QStringLiteral("Szállítólevél nyomtatása"), 1,
      {{F::Peldany, "EditSzallitolevelPeldany",
        "Szállítólevél példányszáma kiállításkor:", "Szállítólevél példányszáma", "2"},
       {F::Egysegar, "CBSzallitolevelEarCombo", kEgysegarFelirat, "Szállítólevélen eredeti egységár feltüntetése", "0"},
       {F::Jelolo, "CBRaktarNyomtSzallitolevel", "Érintett raktár feltüntetése", "Raktár nyomtatása a szállítólevélen",
        "0"},
       {F::Jelolo, "CBTermekkodNyomtSzallitolevel", "Termékkód nyomtatása", "Termékkód nyomtatása a szállítólevélen",
        "0"},
       {F::Jelolo, "CBCikkszamNyomtSzallitolevel", "Cikkszám nyomtatása", "Cikkszám nyomtatása a szállítólevélen", "0"},
       {F::Jelolo, "CBVTSZNyomtSzallitolevel", "Vtsz/Szj/Tesz. szám nyomtatása", "VTSZ nyomtatása a szállítólevélen",
        "0"},
       {F::Jelolo, "CBArNyomtSzallitolevel", "Árak nyomtatása", "Ár nyomtatása a szállítólevélen", "1"},
       {F::Jelolo, "CBGyariszamNyomtSzallitolevel", "Gyári szám nyomtatása", "Gyári szám nyomtatása a szállítólevélen",
        "0"},
       {F::Jelolo, "CBLOTNyomtSzallitolevel", "LOT azonosító nyomtatása", "LOT nyomtatása a szállítólevélen", "0"},
       {F::Jelolo, "CBSzavatossagSzallitolevel", "Szavatosság nyomtatása", "Szavatosság nyomtatása a szállítólevélen",
        "0"},
       {F::Polchely, "CBPolchelySzallitolevel", "Aktuális polchely pozíció", "Polchely nyomtatása szállítólevélen",
        "1"},
       {F::Suly, "CBSulySzallitolevel", "Súly feltüntetése", "Súly nyomtatása a szállítólevélen", "0"},
       {F::Terfogat, "CBTerfogatSzallitolevel", "Térfogat feltüntetése", "Térfogat nyomtatása a szállítólevélen",
        "0"}});
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Szallitolevel", kAlairasBalFelirat, "Szállítólevél aláírás1", ""},
              {F::Alairas2, "EditAlairas2Szallitolevel", kAlairasJobbFelirat, "Szállítólevél aláírás2", ""}});
  // Three pages make this call, each with a pair of numbers that no other page here uses: 21 and
  // 22 for the delivery note, 31 and 32 for the warranty letter, 41 and 42 for the work sheet. A
  // page added later must not reuse one of them.
  l->AlairasForditasok(21, 22);
  return l;
}

// The picture size shows, is checked and is written only while pictures
// are printed; it is read whatever the switch.
void ajanlatKep(TBizonylatLap* l) {
  // The names must match the CBKepAjanlat and EditAjanlatKepmeret rows in ajanlatLap, and those
  // rows must already exist when this runs.
  auto* kep = l->Elem<QCheckBox>("CBKepAjanlat");
  auto* meret = l->Elem<QLineEdit>("EditAjanlatKepmeret");
  // Used twice: as the reaction to the check box and as the last step of loading.
  const auto kattintas = [l, kep, meret] {
    // The caption and the unit label are found by the field's name with Cimke or Utotag added, so
    // renaming the field means changing these too. The casts give the braced list a single element
    // type, without which the loop would not compile.
    for (QWidget* w : {static_cast<QWidget*>(meret), static_cast<QWidget*>(l->Elem<QLabel>("EditAjanlatKepmeretCimke")),
                       static_cast<QWidget*>(l->Elem<QLabel>("EditAjanlatKepmeretUtotag"))})
      w->setVisible(kep->isChecked());
  };
  QObject::connect(kep, &QCheckBox::toggled, l, kattintas);
  TBeallitasKulcs& k = l->Kulcs(QStringLiteral("Árajánlat kép max méret"));
  // Asks the box as it stands at that moment, not the saved switch, so ticking it and entering a
  // size can be saved in one step.
  k.Aktiv = [kep] { return kep->isChecked(); };
  // The key name and the default are copied into the closure because k is only a reference to an
  // entry of the page, which could move if keys are added later.
  l->Betolteskor.push_back([meret, kattintas, kulcs = k.Kulcs, alap = k.Alap] {
    meret->setText(BeallitasOlvas(kulcs, alap));
    // Called directly because toggled is emitted only on a change: if the loaded switch equals the
    // current state, no signal would set the visibility.
    kattintas();
  });
  l->Ellenorzesek.push_back([kep, meret] {
    // With pictures off the field is hidden, and a bad number nobody can see must not block the
    // save.
    if (!kep->isChecked()) return true;
    // toInt() gives 0 for text that is not a number or does not fit an int. The field is rewritten
    // with the number that is then checked: " 050 " becomes 50 and passes, "abc" becomes 0 and is
    // refused.
    meret->setText(QString::number(meret->text().trimmed().toInt()));
    const int mm = meret->text().toInt();
    // Both ends are allowed: 25 and 70 pass, 24 and 71 do not. On refusal the result comes from
    // Elutasitas, which is also given the field at fault.
    return (mm >= 25 && mm <= 70) ||
           Elutasitas(QStringLiteral("A kép méretének 25-70 milliméter közé kell esnie!"), meret);
  });
}

TBizonylatLap* ajanlatLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("AjanlatPanel", "BEALLIT_ARAJANLAT", "beallitasok_ajanlat.htm", szulo);
  // A starting-number row carries a sixth string, the message for a start below 1.
  l->Csoport(QStringLiteral("Árajánlat"), 0,
             {{F::Indulo, "EditAjanlatIndulo", kIndulo, "Kezdő sorszám (ARAJANLAT)", "1",
               "Az árajánlat kezdő sorszámának legalább 1-től kell indulnia!"},
              {F::Napok, "EditAjanlatLejarat",
               "Lejárati idő a kiállítástól számítva:", "Árajánlat esedékesség napok száma", "14"},
              {F::Jelolo, "CBAjanlatOsszevon", "Több ajánlat származtatásakor azonos sorok összevonása",
               "Árajánlat sorösszevonás", "1"}});
  l->Csoport(QStringLiteral("Árajánlat nyomtatása"), 1,
             {{F::Peldany, "EditAjanlatPeldany", kPeldany, "Árajánlat példányszáma", "1"},
              {F::Jelolo, "CBTelefonAjanlat", "Kapcsolattartó nevének és telefonszámának feltüntetése",
               "Kapcsolattartó és telefon ajánlaton", "0"},
              {F::Jelolo, "CBTermekkodAjanlat", "Termékkód nyomtatása", "Termékkód nyomtatása ajánlaton", "0"},
              {F::Jelolo, "CBCikkszamAjanlat", "Cikkszám nyomtatása", "Cikkszám nyomtatása ajánlaton", "0"},
              {F::Jelolo, "CBKepAjanlat", "Termékkép nyomtatása", "Kép nyomtatása ajánlaton", "0"},
              {F::Meret, "EditAjanlatKepmeret", "Max. képméret:", "Árajánlat kép max méret", "50"},
              {F::Jelolo, "CBSumRejtAjanlat", "Árajánlat végösszesen értékének elrejtése",
               "Árajánlat végösszesen elrejtése", "0"},
              {F::Egysegar, "CBAjanlatEarCombo", kEgysegarFelirat, "Árajánlat eredeti egységár feltüntetése", "1"}});
  // Comes after the printing group, whose rows create the box, the size field and the key that
  // ajanlatKep looks up.
  ajanlatKep(l);
  return l;
}

}  // namespace

namespace {

// The starting number is stored under DIJBEKERO while the printing keys call the same document
// proforma. Both are part of the stored names, so making them uniform would cut the page off from
// existing settings.
TBizonylatLap* dijbekeroLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("DijbekeroPanel", "BEALLIT_DIJBEKERO", "beallitasok_dijbekero.htm", szulo);
  l->Csoport(QStringLiteral("Díjbekérő"), 0,
             {{F::Indulo, "EditDijbekeroIndulo", kIndulo, "Kezdő sorszám (DIJBEKERO)", "1",
               "A díjbekérő kezdő sorszámának legalább 1-től kell indulnia!"}});
  l->Csoport(QStringLiteral("Díjbekérő nyomtatása"), 1,
             {{F::Peldany, "EditDijbekeroPeldany", kPeldany, "Proforma példányszáma", "1"},
              {F::Jelolo, "CBTermekkodDijbekero", "Termékkód nyomtatása", "Termékkód nyomtatása a proformán", "0"},
              {F::Jelolo, "CBCikkszamDijbekero", "Cikkszám nyomtatása", "Cikkszám nyomtatása a proformán", "0"},
              {F::Egysegar, "CBDijbekeroEarCombo", kEgysegarFelirat, "Proforma eredeti egységár feltüntetése", "1"}});
  return l;
}

TBizonylatLap* tigLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("TIGPanel", "BEALLIT_TIG", "beallitasok_tig.htm", szulo);
  // GepJelolo stands in place of Jelolo where the caption says the setting depends on the machine,
  // as in the matching row of the delivery note.
  l->Csoport(
      QStringLiteral("Teljesítési igazolás"), 0,
      {{F::Indulo, "EditTIGIndulo", kIndulo, "Kezdő sorszám (TELJIGAZOLAS)", "1",
        "A teljesítési igazolás kezdő sorszámának legalább 1-től kell indulnia!"},
       {F::GepJelolo, "CBMarszamlazottTIG", "Már számlázott igazolások automatikus elrejtése (gépfüggő beállítás)",
        "Mar szamlazott teljesitesi igazolasok elrejtese", "0"}});
  l->Csoport(QStringLiteral("Teljesítési igazolás nyomtatása"), 1,
             {{F::Peldany, "EditTIGPeldany", kPeldany, "TIG példányszáma", "1"},
              {F::Jelolo, "CBTermekkodTIG", "Termékkód nyomtatása", "Termékkód nyomtatása TIG", "0"},
              {F::Jelolo, "CBCikkszamTIG", "Cikkszám nyomtatása", "Cikkszám nyomtatása TIG", "0"},
              {F::Egysegar, "CBTIGEarCombo", kEgysegarFelirat, "TIG eredeti egységár feltüntetése", "1"}});
  return l;
}

TBizonylatLap* munkalapLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("MunkalapPanel", "BEALLIT_MUNKALAP", "beallitasok_munkalap.htm", szulo);
  // CBMunkalapNyomtNoKerdes has a caption that says "no question" while its key is named for the
  // question itself, hence the kind NegaltJelolo. Turning it into a plain Jelolo would reverse
  // what the saved value means.
  l->Csoport(QStringLiteral("Munkalap"), 0,
             {{F::Jelolo, "CBMunkalapfunkcio", "Munkalapok (szerviz funkció) használata", "Munkalap funkció", "0"},
              {F::Jelolo, "CBMunkalapKelteModosithato", "Munkalap kelte módosítható", "Munkalap kelte állítható", "1"},
              {F::Jelolo, "CBMunkalapszamFeltuntet", "Munkalap származtatásakor a munkalap számának feltüntetése",
               "Munkalap számának feltüntetése", "1"},
              {F::Jelolo, "CBMunkalapOsszevon", "Több munkalap származtatásakor azonos sorok összevonása",
               "Munkalap sorösszevonás", "1"},
              {F::Jelolo, "CBMunkalapPartnerTel", "Partner telefonszámának automatikus felajánlása a munkalapon",
               "Munkalapon partner telefonszám", "0"},
              {F::NegaltJelolo, "CBMunkalapNyomtNoKerdes", "Munkalap mentésekor ne legyen nyomtatásra vonatkozó kérdés",
               "Munkalap mentés nyomtatás kérdés", "1"},
              {F::Hatarido, "MunkalapVallHatarido", "", "Munkalap hatarido nap", "-1"}});
  l->Csoport(
      QStringLiteral("Munkalap nyomtatása"), 1,
      {{F::Peldany, "EditMunkalapPeldany", kBizonylatPeldanyFelirat, "Munkalap példányszáma", "1"},
       {F::Jelolo, "CBRaktarNyomtMunkalap", "Érintett raktár feltüntetése", "Raktár nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBTermekkodNyomtMunkalap", "Termékkód nyomtatása", "Termékkód nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBCikkszamNyomtMunkalap", "Cikkszám nyomtatása", "Cikkszám nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBVTSZNyomtMunkalap", "Vtsz/Szj/Tesz. szám nyomtatása", "VTSZ nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBArNyomtMunkalap", "Árak nyomtatása", "Ár nyomtatása a munkalapon", "1"},
       {F::Egysegar, "CBMunkalapEarCombo", kEgysegarFelirat, "Munkalapon eredeti egységár feltüntetése", "1"},
       {F::Jelolo, "CBGyariszamNyomtMunkalap", "Gyári szám nyomtatása", "Gyári szám nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBLOTNyomtMunkalap", "LOT azonosító nyomtatása", "LOT nyomtatása a munkalapon", "0"},
       {F::Jelolo, "CBSzavatossagMunkalap", "Szavatosság nyomtatása", "Szavatosság nyomtatása a munkalapon", "0"},
       {F::Polchely, "CBPolchelyMunkalap", "Aktuális polchely pozíció", "Polchely nyomtatása a munkalapon", "1"}});
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Munkalap", kAlairasBalFelirat, "Munkalap aláírás1", ""},
              {F::Alairas2, "EditAlairas2Munkalap", kAlairasJobbFelirat, "Munkalap aláírás2", ""}});
  l->AlairasForditasok(41, 42);
  // The work-sheet switch on this page affects things outside the settings window, so the menu and
  // the info panel are brought up to date through their hooks. A hook that is not installed is
  // skipped.
  l->Mentve.push_back([] {
    if (const auto& menu = BeallitasHivasok().MunkalapMenuOnOff) menu();
    if (const auto& info = FoablakFrissitok().InfoPanelFrissites) info();
  });
  return l;
}

// The document kinds of automatic warranty letters, in their stored order.
struct TGaranciaFajta {
  const char* nev;
  // Holds accented text and therefore goes through fromUtf8, while the other two fields are plain
  // ASCII and use fromLatin1.
  const char* felirat;
  // The word that stands for this kind in the stored text. No word may be contained in another,
  // because garanciaFajtaBe searches for it as a substring.
  const char* szo;
};
// The order fixes both the order of the boxes and that of the stored words: ticking the first and
// the last gives "SZAMLA,MUNKALAP,".
const TGaranciaFajta kGaranciaFajtak[] = {{"CBGarlevelSzamla", "Számla esetén", "SZAMLA"},
                                          {"CBGarlevelSzallitolevel", "Szállítólevél esetén", "SZALLITOLEVEL"},
                                          {"CBGarlevelMunkalap", "Munkalap esetén", "MUNKALAP"}};

// Older stored forms: "BE" ticks invoices and delivery notes,
// "BE-OFFSZALLITOLEVEL" invoices only.
bool garanciaFajtaBe(const QString& ertek, const QString& szo) {
  // An exact comparison, so the longer "BE-OFFSZALLITOLEVEL" does not match here.
  if (ertek == QLatin1String("BE")) return szo != QLatin1String("MUNKALAP");
  // Must be tested before the substring search: this value contains "SZALLITOLEVEL", and the
  // search would tick the very box it means to leave off.
  if (ertek == QLatin1String("BE-OFFSZALLITOLEVEL")) return szo == QLatin1String("SZAMLA");
  // The current form is a list of words; a value with none of them leaves all three boxes clear.
  return ertek.contains(szo);
}

void garanciaAutomata(TBizonylatLap* l, QGroupBox* g) {
  auto* racs = static_cast<QGridLayout*>(g->layout());
  racs->addWidget(new QLabel(QStringLiteral("Automatikus garancialevél nyomtatás...:"), g), racs->rowCount(), 0, 1, 2);
  // Pairs each box with its word, since one stored text is spread over three boxes and gathered
  // from them again.
  std::vector<std::pair<QCheckBox*, QString>> dobozok;
  for (const TGaranciaFajta& f : kGaranciaFajtak) {
    QCheckBox* c = UjJelolo(g, QString::fromLatin1(f.nev), QString::fromUtf8(f.felirat));
    // rowCount() is asked anew for each box because it grows with each addition, giving every box
    // a row of its own.
    racs->addWidget(c, racs->rowCount(), 0, 1, 2);
    dobozok.emplace_back(c, QString::fromLatin1(f.szo));
  }
  // One key for several boxes is entered by hand: store, section, key and default, then the
  // closure that shows a loaded value and the one that reads the boxes. Both copy dobozok, a local
  // that is gone by the time they run.
  l->Kulcsok.push_back({TBeallitasTarolo::Ceg,
                        QString(),
                        QStringLiteral("Garancialevél automata"),
                        QString(),
                        [dobozok](const QString& v) {
                          for (const auto& [doboz, szo] : dobozok) doboz->setChecked(garanciaFajtaBe(v, szo));
                        },
                        [dobozok] {
                          QString ertek;
                          // A comma follows each word, the last one too; this does no harm because
                          // loading searches for words and does not split. The older forms are not
                          // written again: a loaded "BE" comes back as "SZAMLA,SZALLITOLEVEL,".
                          for (const auto& [doboz, szo] : dobozok)
                            if (doboz->isChecked()) ertek += szo + QLatin1Char(',');
                          return ertek;
                        },
                        {},
                        {}});
}

TBizonylatLap* garanciaLap(QWidget* szulo) {
  TBizonylatLap* l = new TBizonylatLap("GaranciaPanel", "GARANCIALEVEL_BEALLIT", "beallitasok_garancia.htm", szulo);
  // Created without rows, because the drop-down and the automatic-printing boxes are added to it
  // by the calls that follow.
  QGroupBox* g = l->Csoport(QStringLiteral("Garancialevél"), 0, {});
  // Each choice pairs the text shown with the value stored; the default KELT offers the issue date
  // of the base document.
  l->ValasztoSor(g, "ComboGaranciaIndulo", "Garancia induló nap felajánlás alapja:", "Garancia felajánlás dátuma",
                 "KELT",
                 Valasztasok({{"Aktuális rendszeridő", ""},
                              {"Alapbizonylat kelte", "KELT"},
                              {"Alapbizonylat teljesítés dátuma", "TELJESITES"}}),
                 0);
  garanciaAutomata(l, g);
  // Names the field that gets the focus when the window opens the page.
  l->ElsoMezo = l->Elem<QWidget>("ComboGaranciaIndulo");
  l->Csoport(
      QStringLiteral("Garancialevél nyomtatása"), 1,
      {{F::Peldany, "EditGaranciaPeldany", kPeldany, "Garancialevél példányszáma", "1"},
       {F::Jelolo, "CBTermekkodNyomtGarancia", "Termékkód nyomtatása", "Termékkód nyomtatása garancialevélen", "0"},
       {F::Jelolo, "CBCikkszamnyomtGarancia", "Cikkszám nyomtatása", "Cikkszám nyomtatása garancialevélen", "0"},
       {F::Jelolo, "CBLOTNyomtGarancia", "LOT azonosító nyomtatása", "LOT nyomtatása garancialevélen", "0"}});
  // Unlike the delivery note and the work sheet, this page has default signature texts, so an
  // untouched installation still has both captions.
  l->Csoport(QStringLiteral("Aláírások"), 0,
             {{F::Alairas1, "EditAlairas1Garancia",
               "Aláírás helye a bizonylat alján bal oldalon:", "Garancialevél aláírás1", "Kiállító"},
              {F::Alairas2, "EditAlairas2Garancia",
               "Aláírás helye a bizonylat alján jobb oldalon:", "Garancialevél aláírás2", "Átvevő"}});
  // The serial number is always printed: the box cannot be cleared.
  QCheckBox* gyariszam =
      UjJelolo(l->Elem<QWidget>("CBLOTNyomtGarancia")->parentWidget(), QStringLiteral("CBGyariszamGarancia"),
               QStringLiteral("Gyári szám nyomtatása (fix, nem állítható)"));
  // Ticked before the handler is connected. No key is registered for this box, so its state is not
  // stored.
  gyariszam->setChecked(true);
  // Clearing the box ticks it again at once. That second change calls the handler once more, but
  // setting a ticked box to ticked emits nothing, so the recursion ends there.
  QObject::connect(gyariszam, &QCheckBox::toggled, gyariszam, [gyariszam] { gyariszam->setChecked(true); });
  // The box was created in the group of the LOT row, so this is the printing group's grid and the
  // box goes below its last row.
  auto* racs = static_cast<QGridLayout*>(gyariszam->parentWidget()->layout());
  racs->addWidget(gyariszam, racs->rowCount(), 0, 1, 2);
  l->AlairasForditasok(31, 32);
  return l;
}

}  // namespace

// Builds all six pages at once as children of ablak. The captions equal the texts of a button or
// pop-up item of TBeallitasFoForm, which connects pages by comparing captions, so a caption must
// be changed in both places.
std::vector<TLapMegnyito> ErtekesitesiLapok(QWidget* ablak) {
  return {{QStringLiteral("Szállítólevél beállításai"), QStringLiteral("szallitolevel"), szallitolevelLap(ablak)},
          {QStringLiteral("Árajánlat beállításai"), QStringLiteral("UjBizonylat"), ajanlatLap(ablak)},
          {QStringLiteral("Díjbekérő beállításai"), QStringLiteral("Ertekesites"), dijbekeroLap(ablak)},
          {QStringLiteral("Teljesítési igazolás beállításai"), QStringLiteral("Rendben"), tigLap(ablak)},
          {QStringLiteral("Munkalap beállításai"), QStringLiteral("Modosit"), munkalapLap(ablak)},
          {QStringLiteral("Garancialevél beállításai"), QStringLiteral("safe"), garanciaLap(ablak)}};
}
