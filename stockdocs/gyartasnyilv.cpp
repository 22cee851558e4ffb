/*
 * Shows the stored production documents in a register and starts the commands on them. ListaSQL
 * builds the temp table tempgyartasok from the filter dialog's conditions, Oszlopok lays its
 * fields out in the grid, and OszlopLablecek sums it and keeps the totals in members that the
 * Excel export reuses. The constructor creates the actions in three groups and puts them into the
 * menus last, since the menus need them all. Row commands take the kind, product and warehouse
 * from the current row, check the rights and hand over to the issuing, printing, deleting or
 * simulating code. GyartasokTelepitese hooks the openers into the main window and the other
 * registers.
 */
#include "stockdocs/gyartasnyilv.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <stdexcept>

#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/gyariszam.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "stockdocs/gyartas.h"
#include "stockdocs/gyartaskiallit.h"
#include "stockdocs/gyartaslistanyomt.h"
#include "stockdocs/gyartasnyomt.h"
#include "stockdocs/gyartasszim.h"
#include "stockdocs/gyartasszures.h"

namespace {

// Besides naming the window, this is the key of the register's opener in NyilvMegnyitok and the
// name looked for among the windows open in the background.
const QString kAblakNev = QStringLiteral("GyartasnyilvForm");
const QString kSzuroNev = QStringLiteral("GyartasSzuresForm");
// ListaSQL and OszlopLablecek write this table name out in their SQL, so a change here has to be
// made there too.
const QString kTabla = QStringLiteral("tempgyartasok");
const QString kBeallitasok = QStringLiteral("Beállítások");
// One right covers both the printed list and the Excel export.
const QString kListaJog = QStringLiteral("GYARTASBIZONYLAT_LISTANYOMTATAS");

// A free function because its result goes to the base class's constructor, when the form's own
// members do not exist yet.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Gyártási bizonylatok áttekintése");
  b.DarabSzo = QStringLiteral("bizonylat");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Gyártási bizonylatok V2");
  b.SugoLap = QStringLiteral("gyartasok.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("TERMEKNEV");
  b.MasodikRendezoMezo = QStringLiteral("ID");
  // The setting is read under the invoice register's caption. When it is absent the default "0"
  // makes this false.
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.Bizonylat = {QString(), QStringLiteral("GYARTASBIZONYLAT"), QStringLiteral("GYARTASBIZONYLAT"),
                 QStringLiteral("Ezt a gyártási bizonylatot")};
  return b;
}

// Whatever is not "G" reads as a disassembly, so a further kind would need its own branch here.
QString tipusSzoveg(const QString& fejTipus) {
  return fejTipus == QLatin1String("G") ? QStringLiteral("Összeszerelés") : QStringLiteral("Szétszerelés");
}

}  // namespace

// The order of the calls matters: menuk adds actions made by all three groups before it, and the
// double click needs BizNyomtatasAct to exist.
TGyartasnyilvForm::TGyartasnyilvForm(TGyartasSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("TERMEKNEV");
  // The width follows the screen's resolution but stops at 1000: 96 dpi gives 1024 and so 1000,
  // while 72 dpi gives 768.
  setMinimumWidth(qMin(1024 * logicalDpiX() / 96, 1000));
  parancsok();
  nyomtatasParancsok();
  egyebParancsok();
  menuk();
  DuplaKattintasParancs(BizNyomtatasAct);
}

TGyartasnyilvForm::~TGyartasnyilvForm() = default;

void TGyartasnyilvForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

QStringList TGyartasnyilvForm::ListaSQL(QStringList& leiras) {
  // Joining the rows on both fejid and termekid picks the product's own row and leaves the
  // components out, which gives one line per document as long as no component is the product
  // itself. The group comes from a subselect, so a document without one stays in the list with a
  // null name. The unit price is called EGYSEGAR whether net or gross, so the grid needs a single
  // column for it.
  QStringList sql{
      QStringLiteral("create temp table tempgyartasok as "),
      QStringLiteral("select B.ID,B.KELT,B.TERMEKID,B.BUILDNO,B.TIZEDESBEALLITASOK,B.HIVATKOZASISZAM,B.NETTO,B.AFA,"
                     "B.BRUTTO,T.KESZLETKEZELES,B.FELHASZNALONEV,"),
      QStringLiteral("GY.TERMEKNEV,GY.MENNYISEG,GY.MEE,GY.TERMEKKOD,GY.CIKKSZAM,GY.FEJTIPUS,GY.LOTAZONOSITO,"
                     "GY.SZAVATOSSAGIDO,"),
      SzuresForm->NettoEgysegar() ? QStringLiteral("GY.EGYSEGARNETTO AS EGYSEGAR,")
                                  : QStringLiteral("GY.EGYSEGARBRUTTO AS EGYSEGAR,"),
      QStringLiteral("GY.RAKTARID,R.MEGNEVEZES AS RAKTARNEVE,"),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=b.csoport1) csoport1nev "),
      QStringLiteral("from gyartasbizonylat b, raktar r, biztetel gy, termek t "),
      QStringLiteral("where b.id=gy.fejid and b.termekid=gy.termekid and gy.raktarid=r.id and b.termekid=t.id ")};
  // The conditions are appended after the where clause that ends the list above, so nothing may be
  // put between them that closes the statement. Both calls also extend leiras, the filter's
  // description.
  SzuresForm->Feltetelek(sql, leiras);
  SzuresForm->OsszetevoFeltetelek(sql, leiras);
  // The pieces become one statement, joined with line breaks so that neighbouring pieces cannot
  // run together.
  return {sql.join(QLatin1Char('\n'))};
}

bool TGyartasnyilvForm::RaktarOszlopLathato() const { return TobbRaktarVan(true); }

QList<TNyilvOszlop> TGyartasnyilvForm::Oszlopok() const {
  // Field names are plain ASCII, while the captions carry accented letters and have to be read as
  // UTF-8.
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  const QString deviza = QLatin1Char(' ') + Foablak().FoDevizanem;
  // The amounts share the main currency's decimals for totals; the unit price below has its own
  // setting, so it is not built with this helper.
  const auto osszeg = [&](const char* mezo, const char* felirat) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 16, true, {}, Foablak().FoDevizaVegTizedes,
                        deviza};
  };
  // The caption follows the same NettoEgysegar choice that ListaSQL uses for the value; the two
  // have to change together.
  TNyilvOszlop egysegar{QStringLiteral("EGYSEGAR"),
                        SzuresForm->NettoEgysegar() ? QStringLiteral("Egységár") : QStringLiteral("Br. egységár"),
                        16, true, {}, Foablak().FoDevizaEgysegarTizedes, deviza};
  TNyilvOszlop mennyiseg{QStringLiteral("MENNYISEG"), QStringLiteral("Mennyiség"), 12, true, {},
                         KeszletMennyisegTizedes()};
  // CALCTIPUS is not a field of the temp table: SzamitottErtek works it out from the hidden
  // FEJTIPUS.
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 9),
                        o("KELT", "Kelt", 12),
                        o("CALCTIPUS", "Típus", 14),
                        o("TERMEKNEV", "Termék neve", 35),
                        o("TERMEKKOD", "Termékkód", 14),
                        o("CIKKSZAM", "Cikkszám", 14),
                        o("HIVATKOZASISZAM", "Hivatkozási szám", 16),
                        mennyiseg,
                        o("MEE", "Mee.", 6),
                        egysegar,
                        osszeg("NETTO", "Nettó"),
                        osszeg("AFA", "ÁFA"),
                        osszeg("BRUTTO", "Bruttó"),
                        o("CSOPORT1NEV", "Csoport", 20),
                        o("RAKTARNEVE", "Raktár", 20, RaktarOszlopLathato()),
                        o("LOTAZONOSITO", "LOT azonosító", 16, LOTosTermekVan()),
                        o("SZAVATOSSAGIDO", "Szavatosság", 12, SzuresForm->SzavatossagLathato())};
  // These are kept out of sight for the commands: FEJTIPUS tells the kind, TERMEKID and RAKTARID
  // go to the data sheet and the simulation, KESZLETKEZELES decides whether stock information
  // opens.
  for (const char* rejtett : {"BUILDNO", "TIZEDESBEALLITASOK", "TERMEKID", "RAKTARID", "KESZLETKEZELES", "FEJTIPUS",
                              "FELHASZNALONEV"})
    l << o(rejtett, rejtett, 5, false);
  // The index means KELT, the second column above; a column inserted before it would take over the
  // centring.
  l[1].Igazitas = Qt::AlignHCenter;
  return l;
}

// For a field it does not compute it returns an invalid QVariant.
QVariant TGyartasnyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  if (mezo == QLatin1String("CALCTIPUS"))
    return tipusSzoveg(sor.value(QStringLiteral("fejtipus")).toString());
  return {};
}

// Over both kinds a disassembly counts against the assemblies.
QHash<QString, QString> TGyartasnyilvForm::OszlopLablecek() {
  // An assembly of 100 and a disassembly of 30 total 70 when both kinds are listed. With one kind
  // chosen the factor is 1, so a list of disassemblies alone shows 30 and not -30.
  const QString elojel = SzuresForm->EgyTipus() ? QStringLiteral("1")
                                                : QStringLiteral("(case when fejtipus='Y' then -1 else 1 end)");
  // The alias is "sum" plus the field's name, under which the results are read below. coalesce
  // gives 0 for an empty list, where SQL's sum would be null.
  const auto osszeg = [&elojel](const char* mezo) {
    return QStringLiteral("coalesce(") + KerekitettOsszegSQL(elojel + QLatin1Char('*') + QString::fromLatin1(mezo)) +
           QStringLiteral(",0) as sum") + QString::fromLatin1(mezo);
  };
  Lekerdezes q(MainConnection);
  // Units are compared without case and outer spaces, so "db" and " DB" count as one, and min
  // picks one spelling to show.
  q.Open(QStringLiteral("select ") + osszeg("mennyiseg") + QLatin1Char(',') + osszeg("netto") + QLatin1Char(',') +
         osszeg("afa") + QLatin1Char(',') + osszeg("brutto") +
         QStringLiteral(",count(distinct upper(trim(mee))) as meedb,min(trim(mee)) as mee from tempgyartasok"));
  OsszNetto = q.AsFloat(QStringLiteral("sumnetto"));
  OsszAfa = q.AsFloat(QStringLiteral("sumafa"));
  OsszBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
  // An empty list counts 0 units and so falls on the same side as mixed units: the quantity
  // becomes 0 and the unit empty. The Excel export tests that empty unit to leave both totals out.
  const bool egyMee = q.AsInteger(QStringLiteral("meedb")) == 1;
  OsszMennyiseg = egyMee ? q.AsFloat(QStringLiteral("summennyiseg")) : 0;
  OsszMee = egyMee ? q.AsString(QStringLiteral("mee")) : QString();
  const int t = Foablak().FoDevizaVegTizedes;
  QHash<QString, QString> l{{QStringLiteral("NETTO"), SzamFormazas(OsszNetto, t) + QLatin1Char(' ')},
                            {QStringLiteral("AFA"), SzamFormazas(OsszAfa, t) + QLatin1Char(' ')},
                            {QStringLiteral("BRUTTO"), SzamFormazas(OsszBrutto, t) + QLatin1Char(' ')}};
  // Without a common unit the two footers are left out altogether, as adding pieces to kilograms
  // would mean nothing.
  if (egyMee) {
    l.insert(QStringLiteral("MENNYISEG"), SzamFormazas(OsszMennyiseg, KeszletMennyisegTizedes()));
    l.insert(QStringLiteral("MEE"), OsszMee);
  }
  return l;
}

// ---- commands ----

QString TGyartasnyilvForm::fejTipus() const { return AktualisErtek(QStringLiteral("fejtipus")).toString(); }

// Looks at the document's rows in BIZTETEL by the current row's kind and ID, so it needs a current
// row.
bool TGyartasnyilvForm::raktarJog() {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), fejTipus(), AktualisID());
}

// Asks the database for the document's decimals by its ID and does not rely on the value loaded
// into the list.
bool TGyartasnyilvForm::tizedesekJok() {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("gyartasbizonylat")),
                                      Foablak().FoDevizanem, false);
}

void TGyartasnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új gyártás"));
  // The button is looked up by its object name and may be missing, hence the check.
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(UjAction->text());
  MasolasAct->setText(QStringLiteral("Meglévő alapján új gyártás (másolás)"));
  ToroltAct->setText(QStringLiteral("Gyártás törlése"));
  // An assembly ("G") or a disassembly ("Y"): a new one is an assembly, a
  // stored one of its own kind; the mode 1 turns it to the other kind.
  TBizonylatKiallitas k;
  // Every way of opening the issuing window ends here: a new document has both IDs 0, a
  // modification or a copy has one of them set. It returns 0 without opening anything while the
  // issuing window is already open in the background.
  k.Ablak = [this](int modositandoId, int masolandoId, int mod) {
    if (AblakHatterbenNyitva({QStringLiteral("BizonylatKiallitTetelForm")}))
      return 0;
    // For a stored document the kind is taken from the current row, so the ID passed in has to be
    // that row's.
    const QString alap = modositandoId == 0 && masolandoId == 0 ? QStringLiteral("G") : fejTipus();
    TGyartas adatok = BizonylatNyito<TGyartas>(modositandoId, masolandoId, 0);
    // A new disassembly comes in as 0, 0, 1: the base "G" turns to "Y". Reversing disassembly 15
    // comes in as 0, 15, 1 and turns "Y" to "G". With mod 0 the base stays.
    adatok.FejTipus = mod == 0 ? alap : alap == QLatin1String("G") ? QStringLiteral("Y") : QStringLiteral("G");
    return GyartasKiallitas(adatok);
  };
  k.RaktarJog = [this] { return raktarJog(); };
  k.TizedesekJok = [this] { return tizedesekJok(); };
  BizonylatParancsok(k);
  UjSzetszerelesAct = Parancs(QStringLiteral("UjSzetszerelesAct"), QStringLiteral("Új szétszerelés rögzítése"));
  // Bound without a row, unlike the reverse command below, so a disassembly can be recorded while
  // the list is empty.
  ParancsBekotes(UjSzetszerelesAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("GYARTASBIZONYLAT_UJ")))
      BizonylatKiallitas(0, 0, 1);
  });
  ForditottAct = Parancs(QStringLiteral("ForditottAct"), QStringLiteral("Korábbi összeszerelés alapján szétszerelés"));
  // The checks stop at the first refusal, so the later ones are not run after it. The current
  // document is passed as the one to copy, not to modify, and so stays as it is.
  SorosParancs(ForditottAct, [this] {
    if (raktarJog() && JogosultsagEllenorzes(QStringLiteral("GYARTASBIZONYLAT_UJ")) &&
        SajatJog(QStringLiteral("USER_OWNVIEW")) && tizedesekJok())
      BizonylatKiallitas(0, AktualisID(), 1);
  });
  SorosParancs(ToroltAct, [this] { Torles(); });
  SorosParancs(ExcelAct, [this] { excel(); });
}

void TGyartasnyilvForm::nyomtatasParancsok() {
  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Gyártási bizonylat nyomtatása"));
  // The general printing right is checked by JogosNyomtatas, the right to this user's own or
  // others' document inside, before the form is created. It prints from the stored tables, on
  // screen first.
  SorosParancs(BizNyomtatasAct, [this] {
    JogosNyomtatas({QStringLiteral("GYARTASBIZONYLAT_NYOMTATAS")}, [this] {
      return SajatJog(QStringLiteral("USER_OWNVIEW")) &&
             TGyartasNyomtForm().Nyomtatas(AktualisID(), true, 0, QStringLiteral("gyartasbizonylat"),
                                          QStringLiteral("biztetel"));
    });
  });
  ListaNyomtatasAct =
      Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  // The list's form is made afresh for each printing, with this register both as its data source
  // and as its parent.
  ListaNyomtatasParancs(this, kListaJog, [this] { return std::make_unique<TGyartaslistanyomtForm>(this, this); },
                        ListaNyomtatasAct);
  auto* nyomtatasMenu = new QMenu(this);
  nyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  nyomtatasMenu->addActions({BizNyomtatasAct, ListaNyomtatasAct});
  // The print button opens a menu of the two printouts, so NyomtatasAct itself prints nothing.
  ParancsBekotes(NyomtatasAct, [this, nyomtatasMenu] {
    MenuGombnal(nyomtatasMenu, findChild<QWidget*>(QStringLiteral("NyomtatasBtn")));
  });
  // The menu answers to Alt+N and F9 goes to the document's printing. Two enabled actions must not
  // share a key in one window: Qt treats it as ambiguous and triggers neither.
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  BizNyomtatasAct->setShortcut(Qt::Key_F9);
  BizNyomtatasAct->setShortcutContext(Qt::WindowShortcut);
}

void TGyartasnyilvForm::egyebParancsok() {
  TermekAdatlapAct = Parancs(QStringLiteral("TermekAdatlapAct"), QStringLiteral("Termék adatlapjának megtekintése"),
                             Qt::CTRL | Qt::Key_A);
  SorosParancs(TermekAdatlapAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("TERMEK_MEGTEKINT")))
      TermekAdatlapMeghivas(kAblakNev, AktualisErtek(QStringLiteral("termekid")).toInt(), 0);
  });
  KeszletInfoAct = Parancs(QStringLiteral("KeszletInfoAct"), QStringLiteral("Készlet-információ"), Qt::Key_F7);
  KeszletInfoAct->setVisible(TobbRaktarVan(true));
  // Looked up with count, because operator[] would insert an empty entry. The test runs when the
  // register is built, so the opener has to be installed before that.
  if (NyilvMegnyitok().count(QStringLiteral("KeszletInfoForm")))
    SorosParancs(KeszletInfoAct, [this] {
      // A product without stock keeping has nothing to show, so the command ends silently.
      if (AktualisErtek(QStringLiteral("keszletkezeles")).toString() != QLatin1String("T"))
        return;
      TNyilvMegnyitas m;
      m.TermekID = AktualisErtek(QStringLiteral("termekid")).toInt();
      NyilvMegnyitok()[QStringLiteral("KeszletInfoForm")](m);
    });
  else
    KesobbiParancs(KeszletInfoAct);
  SzimulacioAct = Parancs(QStringLiteral("SzimulacioAct"), QStringLiteral("Gyártás-szimuláció"));
  // The simulation can also start from an empty list: it then gets 0 for product and warehouse,
  // and the ownership check, which needs a row, is skipped.
  ParancsBekotes(SzimulacioAct, [this] {
    const bool ures = SorDarab() == 0;
    if (!JogosultsagEllenorzes(QStringLiteral("GYARTAS_SZIMULACIO")) ||
        (!ures && !SajatJog(QStringLiteral("USER_OWNVIEW"))))
      return;
    // The list is reloaded when the simulation returns true; otherwise the current view stays.
    if (GyartasSzimulacio(ures ? 0 : AktualisErtek(QStringLiteral("termekid")).toInt(),
                          ures ? 0 : AktualisErtek(QStringLiteral("raktarid")).toInt()))
      Frissites();
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // The argument holds the query for the product IDs, a vertical bar and then the caption. For
      // assembly 15 of product 7 it asks for the termekid values of kind 'G' and fejid 15 except
      // 7, followed by "15. sorszámú összeszerelés bizonylat". The product is left out, so the
      // components remain.
      const QString id = QString::number(AktualisID());
      const QString tipus = fejTipus();
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='") + tipus +
                         QStringLiteral("' and fejid=") + id + QStringLiteral(" and termekid<>") +
                         AktualisErtek(QStringLiteral("termekid")).toString() + QLatin1Char('|') + id +
                         QStringLiteral(". sorszámú ") +
                         (tipus == QLatin1String("G") ? QStringLiteral("összeszerelés bizonylat")
                                                      : QStringLiteral("szétszerelés bizonylat")));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

void TGyartasnyilvForm::menuk() {
  // The reverse command names the other kind of the current row.
  const auto forditottFelirat = [this] {
    // Set each time a menu is about to open, because the current row may have changed since. An
    // empty list gets the assembly's wording, the same as at creation.
    ForditottAct->setText(SorDarab() > 0 && fejTipus() == QLatin1String("Y")
                              ? QStringLiteral("Korábbi szétszerelés alapján összeszerelés")
                              : QStringLiteral("Korábbi összeszerelés alapján szétszerelés"));
  };
  MenuCim(Jobbgombosmenu, QStringLiteral("Gyártáshoz kapcsolódó műveletek:"));
  MenuCim(EgyebMenu, QStringLiteral("Egyéb funkciók:"));
  // Both menus hold the same action objects, so a changed text or state shows in both.
  for (QMenu* menu : {Jobbgombosmenu, EgyebMenu}) {
    connect(menu, &QMenu::aboutToShow, this, forditottFelirat);
    menu->addActions({UjAction, UjSzetszerelesAct, ModositAct, MasolasAct, ForditottAct, ToroltAct});
    menu->addSeparator();
    menu->addActions({BizNyomtatasAct, ListaNyomtatasAct});
    menu->addSeparator();
    menu->addActions({TermekAdatlapAct, KeszletInfoAct, SzimulacioAct, ErintettTermekekAct});
  }
}

// The right is checked before the file is asked for, and an empty file name ends the export
// without writing.
void TGyartasnyilvForm::excel() {
  if (!JogosultsagEllenorzes(kListaJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Gyártási bizonylatok listája"));
  if (fajl.isEmpty())
    return;
  TExportTabla tabla = NyilvExportTabla(*this, {}, {}, {}, {});
  // The totals are those the footer query stored, so the sheet agrees with the window and nothing
  // is summed again. Columns without a total get an invalid QVariant.
  tabla.Osszesito = [this](const TExportOszlop& o, const QString&) -> QVariant {
    if (o.Mezo == QLatin1String("NETTO"))
      return OsszNetto;
    if (o.Mezo == QLatin1String("AFA"))
      return OsszAfa;
    if (o.Mezo == QLatin1String("BRUTTO"))
      return OsszBrutto;
    if (!OsszMee.isEmpty() && o.Mezo == QLatin1String("MENNYISEG"))
      return OsszMennyiseg;
    if (!OsszMee.isEmpty() && o.Mezo == QLatin1String("MEE"))
      return OsszMee;
    return {};
  };
  ExportIras(tabla, fajl);
}

// The ID and the kind are read once at the start, so the checks, the question and the deletion all
// concern the same document. The rights come before the question, so a user without them is not
// asked in vain.
void TGyartasnyilvForm::Torles() {
  const int id = AktualisID();
  const QString tipus = fejTipus();
  if (!BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), tipus, id) ||
      !JogosultsagEllenorzes(QStringLiteral("GYARTASBIZONYLAT_TOROL")) || !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a gyártási bizonylatot?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  // The list is reloaded after a successful deletion; a refused one leaves it untouched.
  if (GyartasTorles(tipus, id, AktualisErtek(QStringLiteral("termekid")).toInt(), ListazottFej()))
    Frissites();
}

// ---- opening ----

void GyartasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  GyartasKiallitasTelepitese(parancsBeallitas);
  parancsBeallitas(QStringLiteral("GyartasMenu2"), [] {
    // The entry right is checked first, then whether the filter or the register is already open in
    // the background; in either case no second one is opened.
    if (!JogosultsagEllenorzes(QStringLiteral("GYARTASBIZONYLAT_BELEP")) || AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      return;
    MenubolNyilvMegnyitas<TGyartasnyilvForm, TGyartasSzuresForm>();
  });
  // The stock-movement list's row of an assembly or disassembly.
  for (const char* tipus : {"G", "Y"})
    FoablakAblakok().BizonylatNyilvantartas[QString::fromLatin1(tipus)] = [](const QString& sorszam) {
      if (AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
        return;
      SorszamNyilvMegnyitas<TGyartasnyilvForm, TGyartasSzuresForm>(sorszam.trimmed());
    };
  // Opens the register already filtered to the product handed over, by filling the filter dialog's
  // product field before the list is made.
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    SzurtNyilvMegnyitas<TGyartasnyilvForm, TGyartasSzuresForm>([&m](TGyartasnyilvForm&, TGyartasSzuresForm& szuro) {
      TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
  NyilvMegnyitok()[QStringLiteral("GyartasSzimForm")] = [](const TNyilvMegnyitas& m) {
    return GyartasSzimulacio(m.TermekID, m.RaktarID);
  };
}
