/*
 * Lists goods receipts in a register window and runs the operations started from its rows:
 * issuing, copying, deleting, printing, exporting and connecting receipts to incoming invoices.
 * The filter form's conditions go through ListaSQL into a temp table, which the footer sums and
 * the invoice built from the list read again. Commands work on the current row, check rights
 * first, then ask the user, and only then change data. Deletes and link changes pass through
 * ListazottModositas; on success PozicioID is set and Frissites reloads the list. Opening goes
 * through megnyitas, which resets a filter, lets the caller preset it and shows the register
 * modally; BevetelezesnyilvTelepitese hands these openings to the other windows.
 */
#include "purchasing/bevetelezesnyilv.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "common/beallitasok.h"
#include "common/bevettermekvonalkod.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/eladasiar.h"
#include "common/foablakhivasok.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlakijeloles.h"
#include "purchasing/bejovoszamlanyilv.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bejovoszamlaszures.h"
#include "purchasing/bevetelezeskiallit.h"
#include "purchasing/bevetelezeslistanyomt.h"
#include "purchasing/bevetelezesnyomt.h"
#include "purchasing/bevetelezesszures.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// One name serves three uses that must stay equal: the window's name in beallitas, the key in
// NyilvMegnyitok, and the name nyithato looks for among the open windows.
const QString kAblakNev = QStringLiteral("BevetelezesnyilvForm");
const QString kSzuroNev = QStringLiteral("BevetelezesSzuresForm");
// ListaSQL writes this table name out in its create statement, so a rename has to be made in both
// places; otherwise the footer and BejovoszamlaListabol query a table that was not created.
const QString kTabla = QStringLiteral("tempbevetek");
const QString kBeallitasok = QStringLiteral("Beállítások");
// Shared by list printing and the Excel export, so one right governs both ways of taking the list
// out.
const QString kListaJog = QStringLiteral("BEVETBIZONYLAT_LISTANYOMTATAS");
const QString kLetrehozasHiba = QStringLiteral("A bejövő számla kapcsolódás létrehozása nem sikerült! Próbálja újra!");
// The order matters: OszlopLablecek pairs these names by index with its net, VAT and gross totals.
// The Excel export uses the same names to decide which columns get a sum.
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO"};

int alapTizedes() { return Foablak().FoDevizaVegTizedes; }

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Bevételezések áttekintése");
  b.DarabSzo = QStringLiteral("bizonylat");
  b.NincsIlyenUzenet = QStringLiteral("Nincs ilyen bizonylat!");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Bevet bizonylatok");
  b.SugoLap = QStringLiteral("bevetelezesek.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("UGYFELNEV");
  // The missing setting counts as "0", so the jump to the first row is off unless the stored value
  // is exactly "1".
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  // "+" is the type mark of receipts. The same mark filters biztetel and cimbontas by fejtipus in
  // the queries below.
  b.Bizonylat = {QStringLiteral("+"), QStringLiteral("BEVETBIZONYLAT"), QStringLiteral("BEVETBIZONYLAT"),
                 QStringLiteral("Ezt a bevételezést")};
  return b;
}

QString sorszamFelirat(int id) { return QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')'); }

// The incoming-invoice register over its reset filter with the receipt's
// condition: a picker (preset to the partner) or the plain register. The
// picked invoice's id, 0 when none was picked.
int bejovoszamlaNyilvantartas(int bevetelezesId, bool valaszto, int partnerId, const QString& partnerNev) {
  TBejovoszamlaSzuresForm szuro;
  // Reset before anything is preset, so that the partner or receipt condition set below is what
  // the register opens with.
  szuro.SzuresTorlese();
  TBejovoSzamlanyilvForm ablak(&szuro);
  // 0 opens the register as a picker and -1 as a plain list; megnyitas uses -1 for the same
  // reason.
  ablak.KivalasztasID = valaszto ? 0 : -1;
  if (valaszto) {
    // A receipt without a partner leaves the picker unnarrowed instead of filtering on partner 0.
    if (partnerId > 0)
      TSzuresAblakKeret::TorzsbolValasztas(*szuro.ugyfelnev, partnerId, partnerNev);
  } else {
    szuro.SzuroBevetelezesID = bevetelezesId;
  }
  // The && binds tighter than the ?:, so an id comes back only when the window was accepted and
  // was a picker. The plain register gives 0 however it is closed.
  return ModalMutat(&ablak) == QDialog::Accepted && valaszto ? ablak.AktualisID() : 0;
}

// True if either the invoice window or its item window is already open in the background. The
// caller then gives up with 0, the same result as when no invoice was stored.
bool bejovoszamlaAblakNyitva() {
  return AblakHatterbenNyitva({QStringLiteral("BejovoszamlaRogzitForm"), QStringLiteral("BejovoszamlaRogzitTetelForm")});
}

// An incoming invoice made from the receipts, with the links listed of
// those linked before (the save refuses any other); the stored id, 0 when
// none.
int bejovoszamlaBevetelezesekbol(int elsoId, const QList<int>& idk, const QHash<int, QString>& jelolve) {
  if (bejovoszamlaAblakNyitva())
    return 0;
  TBejovoszamla adatok;
  // The first receipt is the source even when several are given, so the order of the caller's list
  // decides which one it is.
  adatok.ForrasID = elsoId;
  adatok.ForrasTipus = BejovoszamlaForrasBevetelezes;
  adatok.ForrasJelolve = jelolve;
  // The list is filled only for two or more receipts: 12 and 15 give "(12,15)". With a single
  // receipt it stays empty and ForrasID alone names the source.
  if (idk.size() > 1) {
    QStringList l;
    for (int id : idk)
      l << QString::number(id);
    adatok.ForrasIDLista = QLatin1Char('(') + l.join(QLatin1Char(',')) + QLatin1Char(')');
  }
  return BejovoszamlaRogzites(adatok);
}

}  // namespace

// The window keeps the filter pointer for its whole life and reads it whenever the list is built,
// so the filter has to outlive the window.
TBevetelezesnyilvForm::TBevetelezesnyilvForm(TBevetelezesSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("UGYFELNEV");
  // Commands come before menus: menuk adds the action pointers that parancsok creates, and they
  // are not set until then.
  parancsok();
  menuk();
  // Mouse events of a table view arrive at its viewport, so a filter on the grid itself would miss
  // the double clicks.
  wwDBGrid1->viewport()->installEventFilter(this);
}

TBevetelezesnyilvForm::~TBevetelezesnyilvForm() = default;

TSzovegMezo* TBevetelezesnyilvForm::VillamSzuresMezo() const { return SzuresForm->ugyfelnev; }

// Presets the date range from the report period. It leaves the filter alone when another window
// opened the register (HivoAblakNev is set) or when KimutatasIdoszak yields no period.
void TBevetelezesnyilvForm::InduloElsoalaphelyzet() {
  if (!HivoAblakNev.isEmpty())
    return;
  QDate tol, ig;
  if (!KimutatasIdoszak(tol, ig))
    return;
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Tol, tol);
  TSzuresAblakKeret::DatumBeallitas(SzuresForm->kelt.Ig, ig);
}

QStringList TBevetelezesnyilvForm::ListaSQL(QStringList& leiras) {
  // Both variants end inside an open where clause, so the filter's conditions can simply be
  // appended. The ugyfel table is joined only when a partner group is selected, as the condition
  // on u.id would otherwise have nothing to refer to.
  QStringList sql{QStringLiteral("create temp table tempbevetek as "),
                  QStringLiteral("select B.ID,B.UGYFELID,B.UGYFELNEV,B.KELT,B.FELHASZNALONEV,"),
                  QStringLiteral("B.NETTO,B.AFA,B.BRUTTO,B.BUILDNO,B.TIZEDESBEALLITASOK,B.HIVATKOZASISZAM,B.BEJSZLAID, "),
                  QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=b.csoport1) csoport1nev "),
                  QStringLiteral("from bevetbizonylat b "),
                  SzuresForm->PartnercsoportKijelolve() ? QStringLiteral(",ugyfel u where u.id=b.ugyfelid ")
                                                        : QStringLiteral("where b.id>0 ")};
  SzuresForm->Feltetelek(sql, leiras);
  QStringList tetel;
  // Item conditions go into a subselect rather than a join, so a receipt with three matching items
  // is still one row and its amounts are summed once. The fejtipus='+' test is needed because
  // fejid alone does not tell which kind of document an item belongs to.
  if (SzuresForm->TetelFeltetelek(tetel, leiras)) {
    sql << QStringLiteral("AND (b.id in (select bt.fejid from biztetel bt ")
        << (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=bt.termekid and bt.fejtipus='+' ")
                                                 : QStringLiteral("where bt.fejtipus='+' "))
        << tetel << QStringLiteral(")) ");
  }
  // The pieces are joined into a single statement, so the returned list has one element.
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TBevetelezesnyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 9), o("UGYFELNEV", "Partner neve", 47), o("KELT", "Kelt", 12),
                        o("HIVATKOZASISZAM", "Hivatkozási szám", 17)};
  // Index 2 is KELT; a column inserted before it would take over the centring.
  l[2].Igazitas = Qt::AlignHCenter;
  const QString utotag = QLatin1Char(' ') + Foablak().FoDevizanem;
  // Amount columns carry the main currency's decimals and its name as suffix. The footer formats
  // with the same alapTizedes, so totals and cells agree.
  for (const auto& [mezo, felirat] : {std::pair{"NETTO", "Nettó"}, std::pair{"AFA", "ÁFA"}, std::pair{"BRUTTO", "Bruttó"}})
    l << TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 15, true, {}, alapTizedes(), utotag};
  l << o("CSOPORT1NEV", "Csoport", 27);
  // Hidden columns still have to be in the list: the commands read ugyfelid, bejszlaid and
  // tizedesbeallitasok of the current row through AktualisErtek. Their field names double as
  // captions because they are not shown.
  for (const char* rejtett : {"BUILDNO", "TIZEDESBEALLITASOK", "UGYFELID", "BEJSZLAID", "FELHASZNALONEV"})
    l << o(rejtett, rejtett, 5, false);
  return l;
}

QHash<QString, QString> TBevetelezesnyilvForm::OszlopLablecek() {
  // Zeroed first, so that a failed query leaves zeros in the footer and not the totals of the
  // previous list.
  OsszNetto = OsszAfa = OsszBrutto = 0;
  try {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto from ") + kTabla);
    OsszNetto = q.AsFloat(QStringLiteral("sumnetto"));
    OsszAfa = q.AsFloat(QStringLiteral("sumafa"));
    OsszBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
  } catch (const AdatbazisHiba& e) {
    // Only a lost connection is passed on. Other database errors cost just the totals, and the
    // list itself stays usable.
    if (e.kapcsolatMegszakadt())
      throw;
  }
  const double osszegek[] = {OsszNetto, OsszAfa, OsszBrutto};
  QHash<QString, QString> l;
  for (int i = 0; i < 3; ++i)
    l.insert(QString::fromLatin1(kOsszegMezok[i]), SzamFormazas(osszegek[i], quint8(alapTizedes())) + QLatin1Char(' '));
  return l;
}

// A double click on a row previews the receipt; in the selection mode it
// toggles the row, as Enter does.
bool TBevetelezesnyilvForm::eventFilter(QObject* o, QEvent* e) {
  // indexAt is invalid on the empty area below the last row, so a double click there falls through
  // to the base class and prints nothing.
  if (o == wwDBGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick && !KijeloloMod() &&
      wwDBGrid1->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint()).isValid()) {
    // Triggering the action instead of printing directly keeps the right and ownership checks of
    // the print command in force.
    BizNyomtatasAct->trigger();
    return true;
  }
  return TNyilvantartasKeret::eventFilter(o, e);
}

// ---- rights ----

bool TBevetelezesnyilvForm::raktarJog(int id) {
  // Looks at the receipt's items in BIZTETEL. Both the shared document commands and Torles depend
  // on it.
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("+"), id);
}

// The receipt's stored decimals still fit the settings (for an incoming
// invoice the currency is not compared).
bool TBevetelezesnyilvForm::tizedesekJok(int id) {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(id, QStringLiteral("bevetbizonylat")),
                                      Foablak().FoDevizanem, false);
}

// ---- commands ----

void TBevetelezesnyilvForm::parancsok() {
  // The actions that only get a new text here come from the base frame; those made with Parancs
  // belong to this register alone.
  UjAction->setText(QStringLiteral("Új bevételezés rögzítése"));
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(QStringLiteral("Új bevét"));
  MasolasAct->setText(QStringLiteral("Meglévő alapján új bevételezés (másolás)"));
  StornoAct = Parancs(QStringLiteral("StornoAct"),
                      QStringLiteral("Bevételezés másolása ellentétes előjellel (pl. visszáru a szállítónak)"));
  // These callbacks let the shared document commands work on receipts. The two checks call
  // AktualisID when they run, so they judge the row that is current at that moment, not the one at
  // construction.
  TBizonylatKiallitas k;
  k.Ablak = [](int modositandoId, int masolandoId, int mod) {
    return BevetelezesKiallitas(BizonylatNyito<TBevetelezesAdatok>(modositandoId, masolandoId, mod));
  };
  k.RaktarJog = [this] { return raktarJog(AktualisID()); };
  k.TizedesekJok = [this] { return tizedesekJok(AktualisID()); };
  // StornoAct must already exist here, since the shared code receives the pointer itself.
  BizonylatParancsok(k, StornoAct);
  ToroltAct->setText(QStringLiteral("Bevételezés törlése"));
  SorosParancs(ToroltAct, [this] { Torles(); });

  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Bevételezési bizonylat nyomtatása"), Qt::Key_F9);
  SorosParancs(BizNyomtatasAct, [this] {
    if (JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_NYOMTATAS")) && SajatJog(QStringLiteral("USER_OWNVIEW")))
      TBevetelezesNyomtForm().Nyomtatas(AktualisID(), true, 1, QStringLiteral("bevetbizonylat"), QStringLiteral("biztetel"));
  });
  ListaNyomtatasAct = Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  SorosParancs(ListaNyomtatasAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    TBevetelezeslistanyomtForm nyomtatas(this, this);
    nyomtatas.Jog = kListaJog;
    ModalMutat(&nyomtatas);
  });
  // The menu is a child of the window, so the pointer captured by the NyomtatasAct handler stays
  // valid as long as the window does.
  auto* nyomtatasMenu = new QMenu(this);
  nyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  nyomtatasMenu->addActions({BizNyomtatasAct, ListaNyomtatasAct});
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  ParancsBekotes(NyomtatasAct, [nyomtatasMenu] { nyomtatasMenu->popup(QCursor::pos()); });
  SorosParancs(ExcelAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    // An empty file name ends the export before the table is put together.
    const QString fajl = ExportFajlValasztas(QStringLiteral("Bevételezések listája"));
    if (fajl.isEmpty())
      return;
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    // Gives the summary cell of a column. For NETTO, AFA and BRUTTO a range such as E2:E40 becomes
    // the formula "=SUM(E2:E40)"; other columns get an empty value.
    t.Osszesito = [](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      for (const char* mezo : kOsszegMezok)
        if (o.Mezo == QLatin1String(mezo))
          return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
      return {};
    };
    ExportIras(t, fajl);
  });

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"), Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    // Receipts can be stored without a partner; these have no data sheet to open, so the user gets
    // a message instead.
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (ugyfel <= 0)
      FigyelmeztetoUzenet(QStringLiteral("Ez a bevételezés partner megadása nélkül történt!"));
    else
      PartnerAdatlapMeghivas(kAblakNev, ugyfel, 0);
  });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // Tested once, while the window is being built: an opener installed later does not turn the
  // command on in a window that already exists.
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // One string carries both the query and the title, separated by "|". For receipt 42 it ends
      // in "fejid=42|42. sorszámú bevételezés".
      const QString id = QString::number(AktualisID());
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='+' and fejid=") + id +
                         QLatin1Char('|') + id + QStringLiteral(". sorszámú bevételezés"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);

  KapcsolodoBejSzlaAct =
      Parancs(QStringLiteral("KapcsolodoBejSzlaAct"), QStringLiteral("Kapcsolódó bejövő számla megtekintése"));
  SorosParancs(KapcsolodoBejSzlaAct, [this] { KapcsolodoBejovoszamla(); });
  BejSzlaKapocsLetrehozAct =
      Parancs(QStringLiteral("BejSzlaKapocsLetrehozAct"), QStringLiteral("Bejövő számla kapcsolódás létrehozása "));
  SorosParancs(BejSzlaKapocsLetrehozAct, [this] { KapcsolatLetrehozas(); });
  BejSzlaKapocsTorolAct =
      Parancs(QStringLiteral("BejSzlaKapocsTorolAct"), QStringLiteral("Bejövő számla kapcsolódás megszüntetése"));
  SorosParancs(BejSzlaKapocsTorolAct, [this] { KapcsolatMegszuntetes(); });

  BejSzlaRogzitAct = Parancs(QStringLiteral("BejSzlaRogzitAct"), QStringLiteral("Kiválasztott bevételezés alapján"));
  SorosParancs(BejSzlaRogzitAct, [this] { BejovoszamlaBevetelezesbol(); });
  BejSzlaListaAct = Parancs(QStringLiteral("BejSzlaListaAct"), QStringLiteral("Aktuális táblázat alapján"));
  // The empty list is not "nothing": outside selection mode BejovoszamlaListabol ignores it and
  // takes the whole table.
  SorosParancs(BejSzlaListaAct, [this] { BejovoszamlaListabol({}); });
  BejSzlaKijelolesAct =
      Parancs(QStringLiteral("BejSzlaKijelolesAct"), QStringLiteral("Több kiválasztott bevételezés alapján"));
  SorosParancs(BejSzlaKijelolesAct, [this] { KijelolesKezdete(); });

  VonalkodnyomtAct = Parancs(QStringLiteral("VonalkodnyomtAct"), QStringLiteral("A bevételezett mennyiség alapján"));
  VonalkodnyomtAct2 = Parancs(QStringLiteral("VonalkodnyomtAct2"), QStringLiteral("Azonos mennyiséggel"));
  // egy is computed at capture time, so each action keeps its own value: false for the received
  // quantity, true for the equal quantity. Capturing nothing of the loop variable itself avoids a
  // reference to it after the loop.
  for (QAction* a : {VonalkodnyomtAct, VonalkodnyomtAct2})
    SorosParancs(a, [this, egy = a == VonalkodnyomtAct2] {
      if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_VONALKODNYOMTATAS")))
        return;
      Lekerdezes q(MainConnection);
      BevetelezettTermekekVonalkodNyomtatasa(QStringLiteral("+"), AktualisID(), q, egy);
    });
}

void TBevetelezesnyilvForm::menuk() {
  // The two lambdas build the same submenus under both the EgyebMenu and the right-click menu. The
  // QAction objects are shared, so a changed text or enabled state shows in both.
  const auto bejovoMenu = [this](QMenu* szulo) {
    QMenu* m = szulo->addMenu(QStringLiteral("Bevételezés alapján bejövő számla rögzítése"));
    m->addActions({BejSzlaRogzitAct, BejSzlaListaAct, BejSzlaKijelolesAct});
    QMenu* k = szulo->addMenu(QStringLiteral("Bejövő számla kapcsolódás"));
    k->addActions({KapcsolodoBejSzlaAct, BejSzlaKapocsLetrehozAct, BejSzlaKapocsTorolAct});
  };
  const auto vonalkodMenu = [this](QMenu* szulo) {
    szulo->addMenu(QStringLiteral("Vonalkód nyomtatás a bevételezéshez"))->addActions({VonalkodnyomtAct, VonalkodnyomtAct2});
  };
  EgyebMenu->addAction(StornoAct);
  EgyebMenu->addSeparator();
  bejovoMenu(EgyebMenu);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct});
  vonalkodMenu(EgyebMenu);

  MenuCim(Jobbgombosmenu, QStringLiteral("Bevételezéshez kapcsolódó műveletek:"));
  Jobbgombosmenu->addAction(ModositAct);
  Jobbgombosmenu->addAction(MasolasAct);
  // A separate action with a shorter text that forwards to StornoAct; adding StornoAct itself
  // would show its long caption here too.
  Jobbgombosmenu->addAction(QStringLiteral("Másolás ellentétes előjellel"), StornoAct, &QAction::trigger);
  Jobbgombosmenu->addAction(ToroltAct);
  Jobbgombosmenu->addAction(BizNyomtatasAct);
  Jobbgombosmenu->addSeparator();
  bejovoMenu(Jobbgombosmenu);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct});
  vonalkodMenu(Jobbgombosmenu);
}

// Rights, the user's consent and the stock reservation warning all come before the delete;
// repricing and the minimum stock warning follow only once it has succeeded.
void TBevetelezesnyilvForm::Torles() {
  const int id = AktualisID();
  if (!raktarJog(id) || !JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_TOROL")) ||
      !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a bevételezési bizonylatot?"),
                     sorszamFelirat(id)))
    return;
  // Stops only when reservations are affected and the warning is not accepted; a receipt that
  // touches no reservation goes on without a second question.
  if (KeszletFoglalasErintett(QStringLiteral("+"), id, QString(), false) &&
      !KeszletFoglalasFigyelmeztetes(QStringLiteral("+"), id, true))
    return;
  // Collected before the delete, because afterwards the item rows that name the products are gone.
  const QString termekek = BizonylatTermekeiLista(QStringLiteral("+"), id);
  // Only the receipt as listed; under the stock locks, so that no save in
  // between can use up what this receipt brought.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
  // The header, items and cimbontas rows go in one piece of work, so no items are left without
  // their receipt. The fejtipus filter spares rows of other document types with the same fejid.
  m.Munka = [id](Lekerdezes& q) {
    const QVariantList p{id};
    q.ExecSQL(QStringLiteral("delete from bevetbizonylat where id=?"), p);
    q.ExecSQL(QStringLiteral("delete from biztetel where fejtipus='+' and fejid=?"), p);
    q.ExecSQL(QStringLiteral("delete from cimbontas where fejtipus='+' and fejid=?"), p);
  };
  m.Hiba = QStringLiteral("A bevételezési bizonylat törlése nem sikerült! Próbálja újra!");
  if (!ListazottModositas(m))
    return;
  // Prices and minimum stock are looked at after the delete, when the stock no longer contains
  // this receipt. With no products on it there is nothing to recompute.
  if (!termekek.isEmpty()) {
    HaszonkulcsArazas(termekek, true, false);
    if (BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) == QLatin1String("1"))
      MinimumKeszletFigyelmeztetes(QString(), QString(), termekek);
  }
  // Set before Frissites, which rebuilds the list and has to know the position by then.
  PozicioID = id;
  Frissites();
}

// ---- links to incoming invoices ----

void TBevetelezesnyilvForm::KapcsolodoBejovoszamla() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) ||
      AblakHatterbenNyitva({QStringLiteral("BejovoszamlaSzuresForm"), QStringLiteral("BejovoSzamlanyilvForm")}))
    return;
  bejovoszamlaNyilvantartas(AktualisID(), false, 0, QString());
}

void TBevetelezesnyilvForm::KapcsolatLetrehozas() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) || !SajatJog(QStringLiteral("USER_OWNEDIT")))
    return;
  // Kept from before the picker opens, so that the list can return to this receipt afterwards.
  const int id = AktualisID();
  // An early answer from the listed value. It may be out of date by the time an invoice is picked,
  // so the update repeats the test in its own condition.
  if (AktualisErtek(QStringLiteral("bejszlaid")).toInt() >= 1) {
    FigyelmeztetoUzenet(QStringLiteral("Ehhez a bevételezéshez már kapcsolódik bejövő számla!"));
    return;
  }
  if (AblakHatterbenNyitva({QStringLiteral("BejovoszamlaSzuresForm"), QStringLiteral("BejovoSzamlanyilvForm")}))
    return;
  TajekoztatoUzenet(
      QStringLiteral("A most megnyíló ablakban válassza ki a bevételezéshez hozzárendelni kívánt bejövő számlát!"));
  const int szamla = bejovoszamlaNyilvantartas(id, true, AktualisErtek(QStringLiteral("ugyfelid")).toInt(),
                                               AktualisErtek(QStringLiteral("ugyfelnev")).toString());
  // 0 means the picker was closed without a choice, and the receipt stays unlinked.
  if (szamla <= 0)
    return;
  // Only a receipt still unlinked as listed is linked, and only to an
  // invoice that stands: its key is held until the link is stored, so that
  // its delete waits and then sees the link.
  TListazottModositas m;
  m.Beallitas = QStringLiteral("bejszlaid=?");
  m.Ertekek = {szamla};
  // Null and 0 both count as unlinked: null becomes 0 and passes, while a receipt already linked
  // to invoice 17 does not match.
  m.Feltetel = QStringLiteral(" and coalesce(bejszlaid,0)<1");
  m.Munka = [szamla](Lekerdezes& q) {
    // "for key share" blocks deleting the invoice row until the transaction ends, yet lets others
    // change its non-key fields.
    q.Open(QStringLiteral("select id from bejovoszamla where id=? for key share"), {szamla});
    // No row means the invoice was deleted after it was picked; the throw refuses the link instead
    // of storing an id that points nowhere.
    if (q.Eof())
      throw TNyilvElutasitas{kLetrehozasHiba};
    q.Close();
  };
  m.Hiba = kLetrehozasHiba;
  if (!ListazottModositas(m))
    return;
  TajekoztatoUzenet(QStringLiteral("A bejövő számla kapcsolódás létrehozása sikeresen befejeződött!"));
  PozicioID = id;
  Frissites();
}

void TBevetelezesnyilvForm::KapcsolatMegszuntetes() {
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_BELEP")) || !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  const int id = AktualisID();
  const int szamla = AktualisErtek(QStringLiteral("bejszlaid")).toInt();
  if (szamla < 1) {
    FigyelmeztetoUzenet(QStringLiteral("Ehhez a bevételezéshez nem kapcsolódik bejövő számla!"));
    return;
  }
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy meg szeretné szüntetni a bejövő számlához történő kapcsolódást?"),
                     sorszamFelirat(id)))
    return;
  // Only the link the user saw is removed.
  TListazottModositas m;
  // The link is cleared to 0, which the condition in KapcsolatLetrehozas accepts as unlinked, so
  // the receipt can be linked again.
  m.Beallitas = QStringLiteral("bejszlaid=0");
  // If the list showed invoice 17 and someone has since linked the receipt to 20, the condition
  // does not match and the new link survives.
  m.Feltetel = QStringLiteral(" and bejszlaid=?");
  m.FeltetelErtekek = {szamla};
  m.Hiba = QStringLiteral("A bejövő számla kapcsolódás megszüntetése nem sikerült! Próbálja újra!");
  if (!ListazottModositas(m))
    return;
  TajekoztatoUzenet(QStringLiteral("A bejövő számla kapcsolódás eltávolítása sikeresen befejeződött!"));
  PozicioID = id;
  Frissites();
}

// ---- incoming invoices from receipts ----

void TBevetelezesnyilvForm::BejovoszamlaBevetelezesbol() {
  const int id = AktualisID();
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")) || !SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !TizedesbeallitasokEllenorzes(AktualisErtek(QStringLiteral("tizedesbeallitasok")).toString(), QString(), true))
    return;
  // An existing link does not block the command here. It is passed along as known, because the
  // save accepts only links that were listed beforehand.
  const int szamla = AktualisErtek(QStringLiteral("bejszlaid")).toInt();
  bejovoszamlaBevetelezesekbol(id, {id}, szamla > 0 ? QHash<int, QString>{{id, QString::number(szamla)}}
                                                    : QHash<int, QString>{});
}

// Makes one incoming invoice from the selected receipts in selection mode, or from the whole list
// otherwise. It gathers all rows first, so the questions about mixed partners and earlier invoices
// are asked once for the lot.
void TBevetelezesnyilvForm::BejovoszamlaListabol(const QList<int>& kijeloltek) {
  const bool kijeloles = KijeloloMod();
  // A list of one row takes the single-receipt path, which does its own checks and asks no
  // question about the list.
  if (!kijeloles && SorDarab() == 1) {
    BejovoszamlaBevetelezesbol();
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")))
    return;
  struct Sor {
    int id, ugyfel, szamla;
    QString tulajdonos, tizedesek;
  };
  QList<Sor> sorok;
  Lekerdezes q(MainConnection);
  // The first parameter is true outside selection mode, which lets the whole table through; in
  // selection mode it is false and only the given ids match. Ordering as in the grid makes the
  // topmost receipt the invoice's ForrasID.
  q.Open(QStringLiteral("select id,ugyfelid,bejszlaid,felhasznalonev,tizedesbeallitasok from ") + kTabla +
             QStringLiteral(" where id>0 and (? or id = any(?::int[])) order by ") + ListaRendezes(),
         {!kijeloles, BejovoszamlaForrasTomb(kijeloltek)});
  for (; !q.Eof(); q.Next())
    sorok << Sor{q.AsInteger(QStringLiteral("id")), q.AsInteger(QStringLiteral("ugyfelid")),
                 q.AsInteger(QStringLiteral("bejszlaid")), q.AsString(QStringLiteral("felhasznalonev")),
                 q.AsString(QStringLiteral("tizedesbeallitasok"))};
  q.Close();
  if (sorok.isEmpty())
    return;
  bool tobbPartner = false;
  QString idegen;
  QHash<int, QString> jelolve;
  const TMainFormAdatok& f = Foablak();
  for (const Sor& s : sorok) {
    // Comparing with the first row is enough: partners 5, 5, 8 set the flag at the third row, and
    // 5, 5, 5 never do. Receipts without a partner count as one common partner.
    tobbPartner |= s.ugyfel != sorok.first().ugyfel;
    // Only the first foreign owner is remembered, so the right to others' receipts is checked once
    // below and not per row. Administrators skip the test.
    if (!f.Rendszergazda() && idegen.isEmpty() && !SajatBizonylat(s.tulajdonos))
      idegen = s.tulajdonos;
    if (s.szamla > 0)
      jelolve.insert(s.id, QString::number(s.szamla));
  }
  const qsizetype szamlazott = jelolve.size();
  if (!idegen.isEmpty() && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), idegen, false))
    return;
  const QString w = kijeloles ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  const QString biztos = QStringLiteral("Biztos benne, hogy a ") + w + QStringLiteral(" alapján szeretné a bejövő számlát rögzíteni?");
  // Mixed partners are allowed after a confirmation; the message warns that the partner must then
  // be chosen by hand on the invoice.
  if (tobbPartner &&
      !IgenNemKerdes(QStringLiteral("A ") + w + QStringLiteral(" több különböző partnerhez tartozó bevételezést tartalmaz!\r\r") +
                         biztos + QStringLiteral("\r(A bejövő számla képernyőn a partner kézi kiválasztása szükséges!)"),
                     QStringLiteral("Figyelem")))
    return;
  // Receipts already linked are counted and confirmed, not dropped: with 2 of 5 linked, all 5
  // still go to the invoice.
  if (szamlazott > 0 &&
      !IgenNemKerdes(QStringLiteral("A ") + w + QStringLiteral(" jelenleg ") + QString::number(szamlazott) +
                         QStringLiteral(" db olyan bevételezést tartalmaz, mely alapján már rögzített bejövő számlát!\r") +
                         biztos,
                     QStringLiteral("Figyelem")))
    return;
  QList<int> forrasok;
  // The decimal settings of all receipts are checked before the invoice window opens; a single
  // mismatch stops the whole operation.
  for (const Sor& s : sorok) {
    if (!TizedesbeallitasokEllenorzes(s.tizedesek, QString(), true))
      return;
    forrasok << s.id;
  }
  // Without a stored invoice the selection mode and the marks stay, so the user can try again
  // without selecting anew.
  if (bejovoszamlaBevetelezesekbol(forrasok.first(), forrasok, jelolve) <= 0)
    return;
  KijeloloModKi();
  Frissites();
}

void TBevetelezesnyilvForm::KijelolesKezdete() {
  // BejovoszamlaListabol uses the ids handed to it only while KijeloloMod is still on; called
  // after the mode has ended, it would take the whole list.
  BejovoszamlaKijelolesKezdete(
      *this, QStringLiteral("bevételezéseket"), QStringLiteral("bevételezést"),
      [this](const QList<int>& kijeloltek) { BejovoszamlaListabol(kijeloltek); },
      {BizNyomtatasAct, ListaNyomtatasAct, UAdatlapAct, ErintettTermekekAct});
}

// ---- opening ----

namespace {

// The callers in other windows checked their rights: the single instance.
bool nyithato() { return !AblakHatterbenNyitva({kSzuroNev, kAblakNev}); }

// The filter reset and preset, the register over it; false from the
// preparation ends before the register shows.
void megnyitas(const std::function<bool(TBevetelezesnyilvForm&, TBevetelezesSzuresForm&)>& elokeszites) {
  // Declared before the window, so it is destroyed after it; the window holds a pointer to this
  // filter until its end.
  TBevetelezesSzuresForm szuro;
  szuro.SzuresTorlese();
  TBevetelezesnyilvForm ablak(&szuro);
  ablak.KivalasztasID = -1;
  // The preparation runs after the reset, so its presets survive. An empty function is accepted
  // and opens the unfiltered register.
  if (elokeszites && !elokeszites(ablak, szuro))
    return;
  ModalMutat(&ablak);
}

}  // namespace

void BevetelezesekNyilvantartasa() {
  // Both rights are required: entering the register and seeing purchase prices, since the list
  // shows receipt amounts.
  if (!JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT")))
    return;
  megnyitas([](TBevetelezesnyilvForm& ablak, TBevetelezesSzuresForm& szuro) {
    // The period is filled in before the filter form may appear, so the user sees the dates and
    // can change them. Cancelling the form ends the opening; if filtering beforehand is turned
    // off, the register comes up at once.
    ablak.InduloElsoalaphelyzet();
    return !KimutatasElottSzures() || ModalMutat(&szuro) == QDialog::Accepted;
  });
}

// Called to connect the register to the menu command and to the openers other windows use. Each
// opener replaces whatever was stored under the same key or hook.
void BevetelezesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  parancsBeallitas(QStringLiteral("Bevtelezsek1"), [] { BevetelezesekNyilvantartasa(); });
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    // Capturing by reference is sound here because megnyitas runs the preparation before it
    // returns and does not keep it.
    megnyitas([&m](TBevetelezesnyilvForm&, TBevetelezesSzuresForm& szuro) {
      if (m.PartnerID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.ugyfelnev, m.PartnerID, m.PartnerNev);
      if (m.TermekID > 0)
        TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
  BejovoSzamlanyilvHivasok().KapcsolodoBevetelezesek = [](int szamlaId) {
    if (!nyithato())
      return;
    megnyitas([szamlaId](TBevetelezesnyilvForm&, TBevetelezesSzuresForm& szuro) {
      // Narrows the register to the receipts of one incoming invoice, the counterpart of
      // SzuroBevetelezesID in the other direction.
      szuro.SzuroBejovoszamlaID = szamlaId;
      return true;
    });
  };
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("+")] = [](const QString& bizonylat) {
    if (!nyithato())
      return;
    megnyitas([&bizonylat](TBevetelezesnyilvForm&, TBevetelezesSzuresForm& szuro) {
      // The same number in both ends of the range leaves a single receipt: "42" to "42" lists only
      // receipt 42.
      szuro.sorszam->Tol->setText(bizonylat);
      szuro.sorszam->Ig->setText(bizonylat);
      return true;
    });
  };
}
