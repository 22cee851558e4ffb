// The order page: customer orders and supplier orders, each block under
// its own right, and this workstation's web-shop schedule for the company.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "settings/beallitashivasok.h"
#include "settings/beallitaskapcsolatok.h"
#include "settings/bizonylatlap.h"
#include "settings/bizonylatlapok.h"

namespace {

using F = TSorFajta;

const QString kBeallitasok = QStringLiteral("Beállítások");
// Both names are prefixes; jogok appends the company's number, so for CegID 3 the first becomes
// "Webrendelés letöltés CEG3". One workstation can thus keep a separate schedule for each company.
const QString kLetoltesKulcs = QStringLiteral("Webrendelés letöltés CEG");
const QString kFeltoltesKulcs = QStringLiteral("Webáruház feltöltés CEG");
const char* const kKezdoUzenet = "A megrendelés kezdő sorszámának legalább 1-től kell indulnia!";

std::vector<TValasztas> hivatkozasok() {
  return Valasztasok(
      {{"Nincs hivatkozás", ""}, {"Sorszám feltüntetése", "ID"}, {"Iktatószám feltüntetése", "IKTATOSZAM"}});
}

// Company and user are read from Foablak() at each call, so the answer follows the present session
// and not the one in which the page was built.
bool csendesJog(const char* kod) {
  return JogosultsagEllenorzesCegFelhasznalo(QString::fromLatin1(kod), Foablak().CegID, Foablak().FelhasznaloID, true);
}

QPushButton* reszletesGomb(QWidget* szulo, const char* nev) {
  auto* b = new QPushButton(QStringLiteral("Részletes beállítás"), szulo);
  b->setObjectName(QString::fromLatin1(nev));
  // In a dialog, an auto-default button would be pressed by Enter while the user is still moving
  // between fields.
  b->setAutoDefault(false);
  return b;
}

// The keys added since the given count are stored only while the control
// stays enabled (the block's right).
void blokkKulcsai(TBizonylatLap* l, size_t tol, QWidget* blokk) {
  // Replaces an Aktiv set earlier on these keys, so it does not suit rows that bring their own
  // visibility condition. The range must start at the key count taken before the block's first row
  // was added.
  for (size_t i = tol; i < l->Kulcsok.size(); ++i) l->Kulcsok[i].Aktiv = [blokk] { return blokk->isEnabled(); };
}

// Opening runs jogok, which settles the rights and the company's key names, then the load, then
// betoltesUtan, which locks the blocks the user may not edit. The locked state is what later keeps
// their keys out of a save: Aktiv and the row checks both look at whether the control is enabled.
class TMegrendelesLap : public TBizonylatLap {
 public:
  explicit TMegrendelesLap(QWidget* szulo)
      : TBizonylatLap("MegrendelesPanel", "BEALLIT_V_MEGRENDELES", "beallitasok_megrendeles.htm", szulo) {
    // webaruhaz must stay last: it uses the customer block made by vevoi, and jogok finds the two
    // schedule keys as the last two of Kulcsok.
    vevoi();
    szallitoi();
    webaruhaz();
    // These replace the base page's single-right defaults, since this page opens with either of
    // two order rights or with the handling right.
    JogEllenorzes = [this] { return jogok(); };
    MentesJog = [this] { return mentesJog(); };
    // Added to the lists instead of assigned to BetoltesUtan and Utomunka, which would cut off the
    // loops that the base constructor put there.
    Betolteskor.push_back([this] { betoltesUtan(); });
    Mentve.push_back([] {
      // The hooks are looked up when the save has finished, and an unset one is skipped. They let
      // the running timers take over the newly stored schedules.
      const TBeallitasHivasok& h = BeallitasHivasok();
      if (h.MegrendelesLetoltTimerAllitas) h.MegrendelesLetoltTimerAllitas();
      if (h.WebaruhazFeltoltesTimerAllitas) h.WebaruhazFeltoltesTimerAllitas();
    });
  }

 private:
  void vevoi() {
    // Marks where this block's keys begin. With the base page adding none, the rows below take
    // indexes 0 to 10.
    const size_t tol = Kulcsok.size();
    m_vevoi[0] = Csoport(
        QStringLiteral("Vevői megrendelések"), 0,
        {{F::Indulo, "EditMegrendelesIndulo", "Induló sorszám:", "Kezdő sorszám (MEGRENDELES)", "1", kKezdoUzenet}});
    ValasztoSor(m_vevoi[0], "ComboMegrendelesHivatkozas",
                "Megrendelésből készülő bizonylatokon:", "Megrendelés hivatkozás feltüntetése", "ID", hivatkozasok(),
                0);
    Sorok(m_vevoi[0],
          {{F::Jelolo, "CBMegrendelesShowMegjegyzes",
            "Megrendelés megjegyzésének átvétele a rendelésből készülő bizonylatra",
            "Megrendeles megjegyzesenek atvetele", "0"},
           {F::Jelolo, "CBMegrendelesnelOsszevon", "Több rendelés származtatásakor azonos sorok összevonása",
            "Megrendelés sorösszevonás", "1"},
           {F::Jelolo, "CBFoglalas", "Új rendelés rögzítésekor automatikus készletfoglalás",
            "Automatikus foglalás megrendelésnél", "0"},
           {F::Jelolo, "CBTeljesithetoseg", "Teljesíthetőség/készleten státusz számítása és kijelzése a táblázatban",
            "Teljesithetoseg szamolas", "1"},
           {F::Hatarido, "MegrendelesVallHatarido", "", "Megrendelés hatarido nap", "-1"}});
    m_vevoi[1] = Csoport(
        QStringLiteral("Vevői megrendelés nyomtatása"), 0,
        {{F::Peldany, "EditMegrendelesPeldany", "Példányszám:", "Megrendelés példányszáma", "1"},
         {F::Jelolo, "CBTermekkodMegrendeles", "Termékkód nyomtatása", "Termékkód nyomtatása a megrendelésnél", "0"},
         {F::Jelolo, "CBCikkszamMegrendeles", "Cikkszám nyomtatása", "Cikkszám nyomtatása a megrendelésnél", "0"},
         {F::Egysegar, "CBMegrendelesEarCombo", kEgysegarFelirat, "Megrendelés eredeti egységár feltüntetése", "1"}});
    // The first group stands for both: betoltesUtan enables or disables the two together, so the
    // printing keys follow the same right.
    blokkKulcsai(this, tol, m_vevoi[0]);
  }

  void szallitoi() {
    // The same pattern as in vevoi: the count is taken first, and the seven keys added below are
    // tied to the supplier block at the end.
    const size_t tol = Kulcsok.size();
    m_szallitoi[0] = Csoport(QStringLiteral("Szállítói megrendelések"), 1,
                             {{F::Indulo, "EditSzallMegrendelesIndulo",
                               "Induló sorszám:", "Kezdő sorszám (SZMEGRENDELES)", "1", kKezdoUzenet}});
    ValasztoSor(m_szallitoi[0], "ComboSzallMegrendelesHivatkozas",
                "Megrendelésből készülő bizonylatokon:", "SzállMegrendelés hivatkozás feltüntetése", "IKTATOSZAM",
                hivatkozasok(), 0);
    Sorok(m_szallitoi[0],
          {{F::Jelolo, "CBSzallMegrendelesnelOsszevon", "Több rendelés származtatásakor azonos sorok összevonása",
            "SzállMegrendelés sorösszevonás", "1"}});
    m_szallitoi[1] =
        Csoport(QStringLiteral("Szállítói megrendelés nyomtatása"), 1,
                {{F::Peldany, "EditSzallMegrendelesPeldany", "Példányszám:", "SzállMegrendelés példányszáma", "1"},
                 {F::Jelolo, "CBTermekkodSzallMegrendeles", "Termékkód nyomtatása",
                  "Termékkód nyomtatása a szállmegrendelésnél", "0"},
                 {F::Jelolo, "CBCikkszamSzallMegrendeles", "Cikkszám nyomtatása",
                  "Cikkszám nyomtatása a szállmegrendelésnél", "0"},
                 {F::Egysegar, "CBSzallMegrendelesEarCombo", kEgysegarFelirat,
                  "SzállMegrendelés eredeti egységár feltüntetése", "1"}});
    blokkKulcsai(this, tol, m_szallitoi[0]);
  }

  void webaruhaz() {
    QGroupBox* g = Csoport(QStringLiteral("Webáruház kapcsolat"), 1, {});
    // The cast holds because Csoport gives each group a QGridLayout, even when the list of rows is
    // empty.
    auto* racs = static_cast<QGridLayout*>(g->layout());
    m_letoltes = UjLista(g, QStringLiteral("ComboWebLetoltIdo"));
    m_letoltes->addItem(QStringLiteral("Kézi indítással"));
    // The item's index equals the minutes: index 0 is the manual start and index 15 is "15
    // percenként". The key below stores this index, so inserting or reordering items would change
    // the meaning of stored values.
    for (int perc = 1; perc <= 60; ++perc) m_letoltes->addItem(QString::number(perc) + QStringLiteral(" percenként"));
    m_feltoltes = UjLista(g, QStringLiteral("ComboWebFeltoltIdo"));
    BtnWebaruhaz = reszletesGomb(g, "BtnWebaruhaz");
    BtnWebaruhazFeltolt = reszletesGomb(g, "BtnWebaruhazFeltolt");
    RacsSor(racs, 0, QStringLiteral("Rendelések letöltése ezen a gépen:"), m_letoltes);
    racs->addWidget(BtnWebaruhaz, 0, 2);
    RacsSor(racs, 1, QStringLiteral("Készlet-információ feltöltése:"), m_feltoltes);
    racs->addWidget(BtnWebaruhazFeltolt, 1, 2);
    m_ugyfel = UjJelolo(g, QStringLiteral("CBMegrendelesAutoUgyfelRogz"),
                        QStringLiteral("Azonosítatlan ügyfelek automatikus rögzítése"));
    racs->addWidget(m_ugyfel, 2, 0, 1, 3);
    MenuWebaruhaz = new QMenu(this);
    MenuWebaruhaz->setObjectName(QStringLiteral("MenuWebaruhaz"));
    WebaruhazGombokBekotese(BtnWebaruhaz, BtnWebaruhazFeltolt, MenuWebaruhaz);
    Tomorites();

    Jelolo(TBeallitasTarolo::Ceg, QString(), QStringLiteral("Azonositatlan ugyfelek automatikus rogzitese"),
           QStringLiteral("0"), m_ugyfel);
    // Covers just the key added above. The tick stands in the web-shop group but belongs to the
    // customer right, so it is stored under the same condition as the customer block.
    blokkKulcsai(this, Kulcsok.size() - 1, m_vevoi[0]);
    // The key's name stays empty until jogok fills it in, because it depends on the company at
    // opening. This entry must remain the last but one in Kulcsok.
    Kulcsok.push_back({TBeallitasTarolo::Felhasznalo,
                       kBeallitasok,
                       QString(),
                       QStringLiteral("0"),
                       [this](const QString& v) {
                         // toInt gives 0 for a text that is not a number, and the range test
                         // catches the rest: with 61 items a stored "75" falls back to index 0,
                         // the manual start.
                         const int perc = v.toInt();
                         m_letoltes->setCurrentIndex(perc >= 0 && perc < m_letoltes->count() ? perc : 0);
                       },
                       [this] { return QString::number(m_letoltes->currentIndex()); },
                       {},
                       {}});
    // The caption itself is the stored word here, unlike the download list. Rewording a caption
    // makes values stored earlier unknown, and they then load as item 0, "Kikapcsolva".
    std::vector<TValasztas> feltoltesek;
    for (const char* f :
         {"Kikapcsolva", "Kézi indítással", "5 percenként", "10 percenként", "15 percenként", "30 percenként",
          "45 percenként", "Óránként", "2 óránként", "3 óránként", "4 óránként", "Program bezárásakor"})
      feltoltesek.push_back({QString::fromUtf8(f), QString::fromUtf8(f)});
    // Must remain the last key added, as jogok names it through Kulcsok.back().
    Valaszto(TBeallitasTarolo::Felhasznalo, kBeallitasok, QString(), QStringLiteral("Kikapcsolva"), m_feltoltes,
             feltoltesek, 0);
    connect(m_feltoltes, &QComboBox::currentIndexChanged, this,
            [this] { BtnWebaruhazFeltolt->setVisible(m_feltoltes->currentIndex() > 0); });
  }

  // Either order right, else the handling right with its message; the
  // schedules' names carry the company.
  bool jogok() {
    // Both rights are asked before they are combined, since each answer is needed later for its
    // own block.
    m_vevoiJog = csendesJog("BEALLIT_V_MEGRENDELES");
    m_szallitoiJog = csendesJog("BEALLIT_SZ_MEGRENDELES");
    if (!m_vevoiJog && !m_szallitoiJog && !JogosultsagEllenorzes(QStringLiteral("BEALLIT_KEZELES"))) return false;
    const QString ceg = QString::number(Foablak().CegID);
    // Has to happen before the load, which would otherwise read the schedules under an empty name
    // or under that of the company opened before. Of the 21 keys, these are indexes 19 and 20.
    Kulcsok[Kulcsok.size() - 2].Kulcs = kLetoltesKulcs + ceg;
    Kulcsok.back().Kulcs = kFeltoltesKulcs + ceg;
    // An earlier opening may have left a block disabled, and its keys would then be skipped by the
    // load. All blocks are enabled for loading, and betoltesUtan applies the rights afterwards.
    for (QWidget* w : {m_vevoi[0], m_vevoi[1], m_szallitoi[0], m_szallitoi[1]}) w->setEnabled(true);
    return true;
  }

  // The order blocks opened editable, else the handling right alone.
  TIrasJog mentesJog() const {
    // With both order rights the save asks for both codes, and with one just for that one. A user
    // who came in through the handling right can store the schedules alone, so that right is what
    // counts.
    QStringList kodok;
    if (m_vevoiJog) kodok << QStringLiteral("BEALLIT_V_MEGRENDELES");
    if (m_szallitoiJog) kodok << QStringLiteral("BEALLIT_SZ_MEGRENDELES");
    return {kodok.isEmpty() ? QStringList{QStringLiteral("BEALLIT_KEZELES")} : kodok};
  }

  void betoltesUtan() {
    // Disabling comes after the load so that a locked block still shows its current values. From
    // then on Aktiv is false for its keys and a save leaves them as they are.
    for (QWidget* w : {m_vevoi[0], m_vevoi[1]}) w->setEnabled(m_vevoiJog);
    m_ugyfel->setEnabled(m_vevoiJog);
    for (QWidget* w : {m_szallitoi[0], m_szallitoi[1]}) w->setEnabled(m_szallitoiJog);
    const bool ablakok = WebaruhazAblakokVannak();
    for (QPushButton* b : {BtnWebaruhaz, BtnWebaruhazFeltolt}) {
      b->setFocusPolicy(Foablak().EnterNavigacio ? Qt::NoFocus : Qt::StrongFocus);
      b->raise();
      // The detail windows need the customer right as well as being present. When they are absent,
      // the tooltip says so.
      b->setEnabled(m_vevoiJog && ablakok);
      b->setToolTip(ablakok ? QString() : QStringLiteral("Hamarosan"));
    }
    // Repeated from the signal handler, because currentIndexChanged is not sent when the load
    // selects the index that was already set.
    BtnWebaruhazFeltolt->setVisible(m_feltoltes->currentIndex() > 0);
    // Replaces the first field picked by Sorok, which lies in the customer block and cannot take
    // the focus while that block is disabled.
    ElsoMezo = m_vevoiJog ? Elem<QWidget>("EditMegrendelesIndulo") : Elem<QWidget>("EditSzallMegrendelesIndulo");
  }

 public:
  QPushButton* BtnWebaruhaz = nullptr;
  QPushButton* BtnWebaruhazFeltolt = nullptr;
  // The menu is a child of the page and the two buttons are children of its group, so Qt deletes
  // them with the page.
  QMenu* MenuWebaruhaz = nullptr;

 private:
  // Index 0 holds the numbering and handling rows, index 1 the printing rows. The enabled state of
  // index 0 also decides whether the block's keys are stored.
  QGroupBox* m_vevoi[2] = {};
  QGroupBox* m_szallitoi[2] = {};
  QComboBox* m_letoltes = nullptr;
  QComboBox* m_feltoltes = nullptr;
  QCheckBox* m_ugyfel = nullptr;
  // The answers given at opening. mentesJog uses them to name the rights to be asked again at the
  // save, so they must not be refreshed in between.
  bool m_vevoiJog = false;
  bool m_szallitoiJog = false;
};

}  // namespace

TLapMegnyito MegrendelesLap(QWidget* ablak) {
  return {QStringLiteral("Megrendelés beállításai"), QStringLiteral("Ertekesites"), new TMegrendelesLap(ablak)};
}

// Each call creates a new order page with the window as its parent. The result keeps the order
// sales pages, stock pages, order page.
std::vector<TLapMegnyito> BizonylatLapok(QWidget* ablak) {
  std::vector<TLapMegnyito> lapok = ErtekesitesiLapok(ablak);
  for (const TLapMegnyito& m : KeszletLapok(ablak)) lapok.push_back(m);
  lapok.push_back(MegrendelesLap(ablak));
  return lapok;
}
