/*
 * Lists the receipt sales and runs the commands on the current one. ListaSQL puts the filtered
 * rows of szamla into a temp table, OszlopLablecek sums that table, and the sums stay in members
 * that the list printout reads later. The constructor creates the actions before the menus that
 * show them. Sales are made and changed in the modal counter-sale window, while deletion runs here
 * through a chain of checks. NyugtanyilvTelepitese connects the ways of opening the register: the
 * menu, a document number and the filter of the statistics.
 */
#include "retail/nyugtanyilv.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/listanyomtkeret.h"
#include "common/szamok.h"
#include "common/szurtnyilvantartasok.h"
#include "invoices/szamlanyilvmuveletek.h"
#include "invoices/szamlateteleslista.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "retail/boltieladasrogzit.h"
#include "retail/nyugtalistanyomt.h"
#include "retail/nyugtaszures.h"
#include "sales/szolgnyilv.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

const QString kAblakNev = QStringLiteral("NyugtanyilvForm");
const QString kSzuroNev = QStringLiteral("NyugtaSzuresForm");
// ListaSQL and OszlopLablecek write this table name out in their SQL text, so a renaming has to
// reach them too.
const QString kTabla = QStringLiteral("tempnyugtak");
const QString kListaJog = QStringLiteral("NYUGTALISTA_NYOMTATAS");
// Compared with the column fields in ExcelExport, so the names must match those in Oszlopok.
const QStringList kOsszegMezok{QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO")};

// A free function, because the base class needs the settings in the constructor's initializer
// list, before this class's own members exist. The "S" in Bizonylat is the document type the
// stock, reservation and warranty calls below also use.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Nyugtás eladások áttekintése");
  b.DarabSzo = QStringLiteral("eladás");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Nyugtas_eladasok V2");
  b.SugoLap = QStringLiteral("nyugtaseladasok.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.MasodikRendezoMezo = QStringLiteral("SZAMLASZAM");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("S"), QStringLiteral("SZAMLA"), QStringLiteral("NYUGTA"),
                 QStringLiteral("Ezt a nyugtamellékletet")};
  return b;
}

// Field names are plain ASCII, but the captions have accented letters and must be read as UTF-8.
TNyilvOszlop oszlop(const char* mezo, const char* felirat, int szelesseg, bool lathato = true,
                    Qt::Alignment igazitas = {}) {
  return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato, igazitas};
}

QString osszegSzoveg(double osszeg) {
  return SzamFormazas(osszeg, quint8(Foablak().FoDevizaVegTizedes)) + QLatin1Char(' ') + Foablak().FoDevizanem;
}

// Asked again at each double click, so a change of the printer mode takes effect without reopening
// the register.
bool grafikusBlokknyomtato() {
  return RegistryOlvas(true, QStringLiteral("Blokknyomtató"), QStringLiteral("Üzemmód"), QString()) ==
         QLatin1String("Grafikus");
}

}  // namespace

TNyugtanyilvForm::TNyugtanyilvForm(TNyugtaSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  // The width is meant for 96 dpi and grows with the screen: at 144 dpi it is 856 * 144 / 96 =
  // 1284 pixels. Multiplying first keeps the integer division from dropping the scale.
  setMinimumWidth(856 * logicalDpiX() / 96);
  // menuk() places the actions that parancsok() creates, so the order cannot be swapped.
  parancsok();
  menuk();
}

TNyugtanyilvForm::~TNyugtanyilvForm() = default;

TSzovegMezo* TNyugtanyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

void TNyugtanyilvForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

// Both forms of the from clause end in a complete where, so everything after them can begin with
// "and"; "sz.id>0" is there to give the plain form one. With a partner group chosen, ugyfel is
// joined as u, and a sale without a matching partner row drops out. The payment method comes from
// a subquery, so a sale whose method is not found still stays in the list.
QStringList TNyugtanyilvForm::ListaSQL(QStringList& leiras) {
  QStringList sql{
      QStringLiteral("create temp table tempnyugtak as "),
      QStringLiteral("select sz.id,sz.szamlaszam,sz.kelt,sz.ugyfelid,sz.ugyfelnev,sz.netto,sz.afa,sz.brutto,"
                     "sz.peldanyszam,sz.buildno,sz.tizedesbeallitasok,sz.devizanem,sz.felhasznalonev,"),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=sz.fizmodkod) fizetesimod "),
      QStringLiteral("from szamla sz "),
      SzuresForm->PartnercsoportKijelolve() ? QStringLiteral(",ugyfel u where u.id=sz.ugyfelid ")
                                            : QStringLiteral("where sz.id>0 "),
      QStringLiteral("and sz.tipusinfo='N' ")};
  // The filter dialog appends its conditions to sql and their readable text to leiras, so it must
  // come after the where clause is complete.
  SzuresForm->Feltetelek(sql, leiras);
  // The pieces are joined into one statement; the returned list has a single element.
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TNyugtanyilvForm::Oszlopok() const {
  QList<TNyilvOszlop> l{oszlop("SZAMLASZAM", "Melléklet száma", 17), oszlop("KELT", "Kelt", 12, true, Qt::AlignHCenter),
                        oszlop("UGYFELNEV", "Partner neve", 40), oszlop("FIZETESIMOD", "Fizetési mód", 20)};
  // The three amounts differ only in field and caption; decimals and currency suffix are those of
  // the home currency.
  for (const auto& [mezo, felirat] : {std::pair{"NETTO", "Nettó"}, std::pair{"AFA", "ÁFA"}, std::pair{"BRUTTO", "Bruttó"}}) {
    TNyilvOszlop o = oszlop(mezo, felirat, 14);
    o.Tizedes = Foablak().FoDevizaVegTizedes;
    o.Utotag = QLatin1Char(' ') + Foablak().FoDevizanem;
    l << o;
  }
  // Hidden columns that still carry data: the commands read ugyfelid, buildno and devizanem of the
  // current row, so these cannot be dropped as unused.
  for (const char* mezo : {"ID", "PELDANYSZAM", "BUILDNO", "TIZEDESBEALLITASOK", "DEVIZANEM", "UGYFELID", "FELHASZNALONEV"})
    l << oszlop(mezo, mezo, 8, false);
  return l;
}

// Sums the temp table, so the footers follow the filter. The members are zeroed first: if the
// query fails, the footers show zeros and not the sums of the previous list. A lost connection is
// thrown on to the caller instead. TNyugtalistanyomtForm prints the same members.
QHash<QString, QString> TNyugtanyilvForm::OszlopLablecek() {
  OsszesenNetto = OsszesenAfa = OsszesenBrutto = 0;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto from tempnyugtak"));
    OsszesenNetto = q.AsFloat(QStringLiteral("sumnetto"));
    OsszesenAfa = q.AsFloat(QStringLiteral("sumafa"));
    OsszesenBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  return {{QStringLiteral("NETTO"), osszegSzoveg(OsszesenNetto)},
          {QStringLiteral("AFA"), osszegSzoveg(OsszesenAfa)},
          {QStringLiteral("BRUTTO"), osszegSzoveg(OsszesenBrutto)}};
}

// ---- commands ----

void TNyugtanyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új eladás"));
  // The button has its own text, so it is set along with the action's.
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(UjAction->text());
  MasolasAct->setText(QStringLiteral("Meglévő alapján új eladás (másolás)"));
  ToroltAct->setText(QStringLiteral("Nyugtamelléklet törlése"));
  // Collects what the common document commands need from this register: how to open the window,
  // and the warehouse and decimals checks on the current sale.
  TBizonylatKiallitas k;
  // The grid rests while the counter-sale window is open.
  k.Ablak = [this](int modositandoId, int masolandoId, int mod) {
    wwDBGrid1->setEnabled(false);
    const int mentett = BoltieladasRogzites(BizonylatNyito<TBoltieladas>(modositandoId, masolandoId, mod));
    // The grid is enabled before it gets the focus, because a disabled widget cannot take it.
    wwDBGrid1->setEnabled(true);
    wwDBGrid1->setFocus();
    return mentett;
  };
  k.RaktarJog = [this] { return raktarJog(); };
  k.TizedesekJok = [this] { return tizedesekJok(); };
  k.MegtekintveNyilik = true;
  k.MasolasJog = QStringLiteral("_MEGTEKINT");
  BizonylatParancsok(k);
  BeszamitasAct =
      Parancs(QStringLiteral("BeszamitasAct"), QStringLiteral("Eladás beszámítása (pl. előleg)"), Qt::CTRL | Qt::Key_E);
  // The checks run from left to right and stop at the first refusal. The current sale goes in as
  // the source id with 0 as the id to modify, so the offset is made as a new sale.
  SorosParancs(BeszamitasAct, [this] {
    if (raktarJog() && JogosultsagEllenorzes(QStringLiteral("NYUGTA_BESZAMIT")) &&
        SajatJog(QStringLiteral("USER_OWNVIEW")) && tizedesekJok())
      BizonylatKiallitas(0, AktualisID(), BoltiBeszamitas);
  });
  SorosParancs(ToroltAct, [this] { Torles(); });
  SorosParancs(ExcelAct, [this] { ExcelExport(); });

  NyomtatasPopup = new QMenu(this);
  NyomtatasPopup->setObjectName(QStringLiteral("NyomtatasPopup"));
  // The print command only drops down a menu at its button; the two printouts are separate actions
  // with their own keys.
  ParancsBekotes(NyomtatasAct, [this] { MenuGombnal(NyomtatasPopup, findChild<QWidget*>(QStringLiteral("NyomtatasBtn"))); });
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Nyugtamelléklet nyomtatása"), Qt::Key_F9);
  // Whether the shell has supplied the print function is tested once, while the window is being
  // built. It must therefore be installed before the register opens, or the command stays on the
  // KesobbiParancs branch. The product register and warranty commands below work the same way.
  if (FoablakAblakok().BlokkNyomtatas)
    SorosParancs(BizNyomtatasAct, [this] {
      JogosNyomtatas({QStringLiteral("NYUGTA_NYOMTATAS"), QStringLiteral("NYUGTA_MEGTEKINT")}, [this] {
        if (!SajatJog(QStringLiteral("USER_OWNVIEW")))
          return false;
        // The printout is told to read the stored sale from szamla and biztetel.
        TNyomtatasAdatok a;
        a.BizonylatID = AktualisID();
        a.FejTabla = QStringLiteral("szamla");
        a.TetelTabla = QStringLiteral("biztetel");
        return FoablakAblakok().BlokkNyomtatas(a);
      });
    });
  else
    KesobbiParancs(BizNyomtatasAct);
  ListaNyomtatasAct = Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  ListaNyomtatasParancs(
      this, kListaJog, [this] { return std::make_unique<TNyugtalistanyomtForm>(this, this); }, ListaNyomtatasAct);
  // A double click prints in the graphic receipt-printer mode, else opens the sale.
  auto* duplaKattintas = new QAction(this);
  connect(duplaKattintas, &QAction::triggered, this, [this] {
    (grafikusBlokknyomtato() ? BizNyomtatasAct : ModositAct)->trigger();
  });
  DuplaKattintasParancs(duplaKattintas);

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    // 0 stands for a buyer without a data sheet, as when the name was only typed in; there is
    // nothing to open then.
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (ugyfel != 0)
      PartnerAdatlapMeghivas(kAblakNev, ugyfel, 0);
    else
      FigyelmeztetoUzenet(QStringLiteral("Ennek a partnernek nincs adatlapja!"));
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // Query and caption travel in one string, separated by "|". For id 42 with number "NY-7" it is
  // "select termekid from biztetel where fejtipus='S' and fejid=42|NY-7 nyugtás eladás".
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // The query is composed of the integer id only; the number is the caption.
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='S' and fejid=") +
                         QString::number(AktualisID()) + QLatin1Char('|') +
                         AktualisErtek(QStringLiteral("szamlaszam")).toString() + QStringLiteral(" nyugtás eladás"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
  GarancialevelAct = Parancs(QStringLiteral("GarancialevelAct"), QStringLiteral("Garancialevél nyomtatása"), Qt::CTRL | Qt::Key_G);
  if (FoablakAblakok().GarancialevelnyomtForm)
    SorosParancs(GarancialevelAct, [this] {
      if (!JogosultsagEllenorzes(QStringLiteral("GARANCIALEVEL_NYOMTATAS")) || !SajatJog(QStringLiteral("USER_OWNVIEW")))
        return;
      // The sale's issue date is passed for both date arguments.
      const QDate kelt = AktualisErtek(QStringLiteral("kelt")).toDate();
      GarancialevelMeghivas(QStringLiteral("S"), AktualisID(), kelt, kelt, false);
    });
  else
    KesobbiParancs(GarancialevelAct);
}

// The same action objects stand in several menus, so enabling or renaming one shows everywhere.
void TNyugtanyilvForm::menuk() {
  NyomtatasPopup->addActions({BizNyomtatasAct, ListaNyomtatasAct});
  EgyebMenu->addAction(BeszamitasAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, GarancialevelAct});

  MenuCim(Jobbgombosmenu, QStringLiteral("Nyugtamelléklethez kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, BeszamitasAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct, GarancialevelAct});
}

// Judged on the lines of the current sale, so it has to be asked again for each row.
bool TNyugtanyilvForm::raktarJog() const {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("S"), AktualisID());
}

// Compares the decimals settings stored with the sale, read fresh by id, with its currency before
// the sale is opened or offset.
bool TNyugtanyilvForm::tizedesekJok() const {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("szamla")),
                                      AktualisErtek(QStringLiteral("devizanem")).toString(), false);
}

// Deletes the current sale. Rights, the user's confirmation, reservations and negative stock are
// settled first, each able to stop the command while nothing has changed yet. Id and build number
// are taken from the listed row before the deletion.
void TNyugtanyilvForm::Torles() {
  const int id = AktualisID();
  if (!raktarJog() || !JogosultsagEllenorzes(QStringLiteral("NYUGTA_TOROL")) || !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a nyugtamellékletet?"),
                     QStringLiteral("Bizonylatszám (") + AktualisErtek(QStringLiteral("szamlaszam")).toString() +
                         QLatin1Char(')')))
    return;
  const QString s = QStringLiteral("S");
  // The warning is shown only when the sale touches reservations, and declining it ends the
  // command.
  if (KeszletFoglalasErintett(s, id, QString(), false) && !KeszletFoglalasFigyelmeztetes(s, id, true))
    return;
  // Only the sale as listed.
  const int buildno = AktualisErtek(QStringLiteral("buildno")).toInt();
  // The products have to be collected before the deletion, while the sale's lines still exist.
  // With the setting off the list stays empty, and the warning at the end is skipped.
  const QString termekek =
      BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1")
          ? BizonylatTermekeiLista(s, id)
          : QString();
  // Here true means that the deletion would leave a product below zero, so the command stops. The
  // check is made only when the setting forbids negative stock.
  if (BeallitasOlvas(QStringLiteral("Készlet nem mehet mínuszba"), QStringLiteral("0")) == QLatin1String("1") &&
      BizonylatMinuszKeszletEllenorzes(s, id, true))
    return;
  QString hiba;
  // On failure the reason comes back in hiba and the list is not reloaded.
  if (!NyugtaTorlesEgyben(id, buildno, hiba)) {
    FigyelmeztetoUzenet(hiba);
    return;
  }
  // The minimum stock is checked only after a successful deletion, so it sees the new quantities.
  if (!termekek.isEmpty())
    MinimumKeszletFigyelmeztetes(s, QString(), termekek);
  PozicioID = id;
  Frissites();
}

// Uses the same right as printing the list. An empty file name means the user cancelled, and
// nothing is written.
void TNyugtanyilvForm::ExcelExport() {
  if (!JogosultsagEllenorzes(kListaJog))
    return;
  const QString fajl = ExportFajlValasztas(QStringLiteral("Nyugtás eladások listája"));
  if (!fajl.isEmpty()) {
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    const QString formatum = ExportSzamFormatum(Foablak().FoDevizaVegTizedes, Foablak().FoDevizanem);
    // Only the three amount columns get the currency format; the others keep what NyilvExportTabla
    // gave them.
    for (TExportOszlop& o : t.Oszlopok)
      if (kOsszegMezok.contains(o.Mezo))
        o.Formatum = formatum;
    t.Osszesito = SzummaOsszesito(kOsszegMezok);
    ExportIras(t, fajl);
  }
  // Goes back to the first row in the same column, also after a cancelled export. Without a
  // current cell the column is -1, which max turns into 0.
  wwDBGrid1->setCurrentIndex(wwDBGrid1->model()->index(0, std::max(0, wwDBGrid1->currentIndex().column())));
}

// ---- opening ----

namespace {

// Defined after kSzuroNev and kAblakNev on purpose: objects of one source file are initialised in
// the order of their definition, and this one copies or reads both names.
const TSzolgNyilvMegnyito<TNyugtanyilvForm, TNyugtaSzuresForm> megnyito{QStringLiteral("NYUGTA_BELEP"), kSzuroNev,
                                                                       kAblakNev};

// The register on the sale of the number.
void bizonylatraSzurve(const QString& szamlaszam) {
  // The number is captured by reference, so the filter has to be set before this call returns.
  megnyito([&szamlaszam](TNyugtanyilvForm&, TNyugtaSzuresForm& szuro) {
    szuro.bizonylatszam->Mod->setCurrentIndex(1);
    szuro.bizonylatszam->Szoveg->setText(szamlaszam);
    return true;
  });
}

// The statistics' filter handed over: its arrays over the dialog's, then
// the record's fields that a receipt sale has.
void statisztikabol(const TNyugtaSzuroAtadas& a) {
  megnyito([&a](TNyugtanyilvForm&, TNyugtaSzuresForm& szuro) {
    szuro.CheckBoxFeltoltesek();
    szuro.FizmodLista = a.Fizmodok;
    szuro.RaktarLista = a.Raktarak;
    szuro.AfakulcsLista = a.Afakulcsok;
    // The three group levels are handed over as separate lists and go into one array, level by
    // level, for partners and products alike.
    szuro.PartnercsopLista = {a.Partnercsoportok1, a.Partnercsoportok2, a.Partnercsoportok3};
    szuro.TermekcsopLista = {a.Termekcsoportok1, a.Termekcsoportok2, a.Termekcsoportok3};
    szuro.FelhasznaloLista = a.Felhasznalok;
    szuro.SzuresBeallitasaSzamlaSzuresbol(a.Szuro);
    return true;
  });
}

}  // namespace

// Called once by the shell to connect the register. Opening by number is offered in two places
// with the same function; the key "N" is the type ListaSQL selects. The functions stored here
// capture nothing, so they stay valid however many registers are opened and closed.
void NyugtanyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Nyugtseladsok1"), [] { megnyito.Menubol(); });
  megnyito.TorzsMegnyitoTelepitese();
  NyugtaEladasMegnyitas() = bizonylatraSzurve;
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("N")] = bizonylatraSzurve;
  SzurtNyilvantartasok().Nyugtak = statisztikabol;
}
