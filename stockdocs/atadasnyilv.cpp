/*
 * Fills a register window with warehouse transfers and connects its commands, menus and ways of
 * opening. ListaSQL puts the conditions of the filter dialog into one statement that creates the
 * temporary table tempatadasok; Oszlopok names the columns of that table and OszlopLablecek sums
 * it, so the footer needs the table to exist. The constructor creates the commands before the
 * menus, because the menus take the finished actions. Deleting ends in a refresh, so the list is
 * built again from the database. AtadasokTelepitese registers the openers, which create the
 * register together with its filter dialog.
 */
#include "stockdocs/atadasnyilv.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/bevettermekvonalkod.h"
#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/gombmenu.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "stockdocs/atadas.h"
#include "stockdocs/atadaskiallit.h"
#include "stockdocs/atadaslistanyomt.h"
#include "stockdocs/atadasnyomt.h"
#include "stockdocs/atadasszures.h"

namespace {

const QString kAblakNev = QStringLiteral("AtadasnyilvForm");
const QString kSzuroNev = QStringLiteral("AtadasSzuresForm");
const QString kTabla = QStringLiteral("tempatadasok");
const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kListaJog = QStringLiteral("ATADAS_LISTANYOMTATAS");

// Both the amount columns and their footers take their decimals from here, so an amount and its
// total are rounded alike.
int alapTizedes() { return Foablak().FoDevizaVegTizedes; }

// TempTabla has to stay equal to the table name that ListaSQL and OszlopLablecek write out
// literally in their SQL; changing kTabla alone would separate them.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Raktárközi átadások áttekintése");
  b.DarabSzo = QStringLiteral("bizonylat");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Atadas bizonylatok");
  b.SugoLap = QStringLiteral("atadasok.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("FORRASRAKTARNEVE");
  // The setting is kept as text: only exactly "1" switches the jump on, and a missing entry counts
  // as "0".
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Bizonylatok áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("W"), QStringLiteral("ATADAS"), QStringLiteral("ATADAS"),
                 QStringLiteral("Ezt az átadást")};
  return b;
}

// A user of one warehouse cannot transfer: the refusal.
bool egyRaktar() {
  // The text is a comma-separated list of warehouses. An empty list does not refuse, nor does one
  // with a comma: "3,5" passes, while "3" alone is refused, since a transfer needs a source and a
  // different target. The warning is shown here, so the caller only has to stop.
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  if (raktarak.isEmpty() || raktarak.contains(QLatin1Char(',')))
    return false;
  FigyelmeztetoUzenet(QStringLiteral("Nincs jogosultsága az érintett raktár kezeléséhez!"));
  return true;
}

}  // namespace

// The base gets the same dialog as SzuresForm, which keeps it under its own type for the calls
// below. The order matters: menuk adds actions that parancsok creates. The event filter sits on
// the viewport because Qt delivers the mouse events of a table view there and not to the view
// itself.
TAtadasnyilvForm::TAtadasnyilvForm(TAtadasSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("FORRASRAKTARNEVE");
  parancsok();
  menuk();
  wwDBGrid1->viewport()->installEventFilter(this);
}

TAtadasnyilvForm::~TAtadasnyilvForm() = default;

// Writes the starting period into the dialog's kelt range, which ListaSQL reads through
// Feltetelek; it therefore has to run before the list is built.
void TAtadasnyilvForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Szűrés dátum intervallum"));
}

QStringList TAtadasnyilvForm::ListaSQL(QStringList& leiras) {
  // The names come from subselects and not from joins, so a transfer without a group, or with a
  // warehouse that is not found, keeps its row and only the name is null. The condition b.id>0 is
  // always there, so whatever follows can start with AND.
  QStringList sql{
      QStringLiteral("create temp table tempatadasok as "),
      QStringLiteral("select B.ID,B.FORRASRAKTAR,B.CELRAKTAR,B.FELHASZNALONEV,"),
      QStringLiteral("(select r1.megnevezes from raktar r1 where r1.id=b.forrasraktar) FORRASRAKTARNEVE,"),
      QStringLiteral("(select r2.megnevezes from raktar r2 where r2.id=b.celraktar) CELRAKTARNEVE,"),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=b.csoport1) CSOPORT1NEV,"),
      QStringLiteral("B.KELT,B.NETTO,B.AFA,B.BRUTTO,B.BUILDNO,B.TIZEDESBEALLITASOK,B.HIVATKOZASISZAM "),
      QStringLiteral("from atadas b where b.id>0 ")};
  SzuresForm->Feltetelek(sql, leiras);
  // The line conditions are collected apart because they belong inside the subselect, while their
  // readable lines go into the same leiras. Selecting by fejid with "in" keeps a transfer at one
  // row even when several of its lines match. The test bt.fejtipus='W' shuts out other kinds of
  // document whose fejid is the same number. The termek table is joined only when a product group
  // is ticked, as those conditions refer to alias t.
  QStringList tetel;
  if (SzuresForm->TetelFeltetelek(tetel, leiras))
    sql << QStringLiteral("AND (b.id in (select bt.fejid from biztetel bt ")
        << (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=bt.termekid and bt.fejtipus='W' ")
                                                 : QStringLiteral("where bt.fejtipus='W' "))
        << tetel << QStringLiteral(")) ");
  return {sql.join(QLatin1Char('\n'))};
}

QList<TNyilvOszlop> TAtadasnyilvForm::Oszlopok() const {
  // Field names are plain ASCII, but the captions hold accented letters and so have to be read as
  // UTF-8.
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  const QString deviza = QLatin1Char(' ') + Foablak().FoDevizanem;
  const auto osszeg = [&](const char* mezo, const char* felirat) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 17, true, {}, alapTizedes(), deviza};
  };
  // The field names must match the columns selected in ListaSQL. The last three are passed as not
  // visible: they are in the table without being shown.
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 9),
                        o("KELT", "Kelt", 12),
                        o("FORRASRAKTARNEVE", "Árukiadó raktár", 22),
                        o("CELRAKTARNEVE", "Bevételező raktár", 22),
                        o("HIVATKOZASISZAM", "Hivatkozási szám", 19),
                        osszeg("NETTO", "Nettó"),
                        osszeg("AFA", "ÁFA"),
                        osszeg("BRUTTO", "Bruttó"),
                        o("CSOPORT1NEV", "Csoport", 21),
                        o("BUILDNO", "BUILDNO", 5, false),
                        o("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
                        o("FELHASZNALONEV", "FELHASZNALONEV", 10, false)};
  // Centres KELT by its position in the list; a column inserted before it would need this index
  // moved.
  l[1].Igazitas = Qt::AlignHCenter;
  return l;
}

QHash<QString, QString> TAtadasnyilvForm::OszlopLablecek() {
  Lekerdezes q(MainConnection);
  // Summing the temporary table and not atadas makes the totals follow the filter. The sums also
  // stay in the three Ossz fields, and the keys returned are the field names used in Oszlopok.
  q.Open(QStringLiteral("select sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto from tempatadasok"));
  OsszNetto = q.AsFloat(QStringLiteral("sumnetto"));
  OsszAfa = q.AsFloat(QStringLiteral("sumafa"));
  OsszBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
  const int t = alapTizedes();
  return {{QStringLiteral("NETTO"), SzamFormazas(OsszNetto, t) + QLatin1Char(' ')},
          {QStringLiteral("AFA"), SzamFormazas(OsszAfa, t) + QLatin1Char(' ')},
          {QStringLiteral("BRUTTO"), SzamFormazas(OsszBrutto, t) + QLatin1Char(' ')}};
}

// A double click previews the transfer instead of modifying it.
bool TAtadasnyilvForm::eventFilter(QObject* o, QEvent* e) {
  if (o == wwDBGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    // With KivalasztasID at 0 or above, or with KijeloloMod on, the double click goes on to the
    // base class. Otherwise returning true ends the event here, so the grid does not handle it as
    // well.
    if (KivalasztasID < 0 && !KijeloloMod()) {
      BizNyomtatasAct->trigger();
      return true;
    }
  }
  return TNyilvantartasKeret::eventFilter(o, e);
}

// ---- commands ----

void TAtadasnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új átadás"));
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(UjAction->text());
  TBizonylatKiallitas k;
  // The third argument of the opener is not used. When an issuing window is already open in the
  // background, 0 is returned and no new one is started.
  k.Ablak = [](int modositandoId, int masolandoId, int) {
    if (AblakHatterbenNyitva({QStringLiteral("BizonylatKiallitTetelForm")}))
      return 0;
    return AtadasKiallitas(BizonylatNyito<TAtadas>(modositandoId, masolandoId, 0));
  };
  k.TizedesekJok = [this] { return tizedesekJok(); };
  BizonylatParancsok(k);
  SorosParancs(ToroltAct, [this] { Torles(); });
  SorosParancs(ExcelAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    // An empty file name means that no file was chosen, and nothing is written.
    const QString fajl = ExportFajlValasztas(QStringLiteral("Átadások listája"));
    if (!fajl.isEmpty())
      ExportIras(NyilvExportTabla(*this, {}, {}, {}, {}), fajl);
  });

  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Bizonylat nyomtatása"));
  SorosParancs(BizNyomtatasAct, [this] { BizonylatNyomtatas(); });
  ListaNyomtatasAct =
      Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  SorosParancs(ListaNyomtatasAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    TAtadaslistanyomtForm nyomtatas(this, this);
    nyomtatas.Jog = kListaJog;
    ModalMutat(&nyomtatas);
  });
  auto* nyomtatasMenu = new QMenu(this);
  nyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  nyomtatasMenu->addActions({BizNyomtatasAct, ListaNyomtatasAct});
  // The button is looked up at the moment of the command, so the menu opens at its place at that
  // time.
  ParancsBekotes(NyomtatasAct, [this, nyomtatasMenu] {
    MenuGombnal(nyomtatasMenu, findChild<QWidget*>(QStringLiteral("NyomtatasBtn")));
  });
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  BizNyomtatasAct->setShortcut(Qt::Key_F9);
  BizNyomtatasAct->setShortcutContext(Qt::WindowShortcut);

  // Both label commands keep their own copy of this lambda, so it outlives parancsok; the query
  // object is new at each call. The flag separates labels by the transferred quantity (false) from
  // the same quantity for each product (true).
  const auto vonalkod = [this](bool termekenkentEgy) {
    if (!JogosultsagEllenorzes(QStringLiteral("TERMEK_VONALKODNYOMTATAS")))
      return;
    Lekerdezes q(MainConnection);
    BevetelezettTermekekVonalkodNyomtatasa(QStringLiteral("W"), AktualisID(), q, termekenkentEgy);
  };
  VonalkodNyomtAct = Parancs(QStringLiteral("VonalkodNyomtAct"), QStringLiteral("Az átadott mennyiség alapján"));
  SorosParancs(VonalkodNyomtAct, [vonalkod] { vonalkod(false); });
  VonalkodNyomtAct2 = Parancs(QStringLiteral("VonalkodNyomtAct2"), QStringLiteral("Azonos mennyiséggel"));
  SorosParancs(VonalkodNyomtAct2, [vonalkod] { vonalkod(true); });
  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // The opener is tested while this window is being built, so it has to be set by then; otherwise
  // the command is set up through KesobbiParancs.
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      // Query and caption travel in one string, divided by a bar. For transfer 42 it ends in
      // "fejid=42|42. sorszámú átadás".
      const QString id = QString::number(AktualisID());
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='W' and fejid=") + id +
                         QLatin1Char('|') + id + QStringLiteral(". sorszámú átadás"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

void TAtadasnyilvForm::menuk() {
  // The same submenu hangs in both menus. It belongs to the window, since addMenu takes no
  // ownership of a menu passed to it.
  auto* vonalkodMenu = new QMenu(QStringLiteral("Vonalkód nyomtatás az átadáshoz"), this);
  vonalkodMenu->setObjectName(QStringLiteral("VonalkodMenu"));
  vonalkodMenu->addActions({VonalkodNyomtAct, VonalkodNyomtAct2});
  MenuCim(Jobbgombosmenu, QStringLiteral("Átadáshoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct, BizNyomtatasAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addMenu(vonalkodMenu);
  Jobbgombosmenu->addAction(ErintettTermekekAct);
  EgyebMenu->addMenu(vonalkodMenu);
  EgyebMenu->addAction(ErintettTermekekAct);
}

// The transfer's stored decimals still fit the settings.
bool TAtadasnyilvForm::tizedesekJok() {
  return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("atadas")),
                                      Foablak().FoDevizanem, false);
}

void TAtadasnyilvForm::BizonylatNyomtatas() {
  // The own-document right is asked first, and a refusal stops the && before any report is built.
  // The stored tables are named, and true sends the print to the screen.
  JogosNyomtatas({QStringLiteral("ATADAS_NYOMTATAS")}, [this] {
    return SajatJog(QStringLiteral("USER_OWNVIEW")) &&
           TAtadasNyomtForm().Nyomtatas(AktualisID(), true, 0, QStringLiteral("atadas"), QStringLiteral("biztetel"));
  });
}

void TAtadasnyilvForm::Torles() {
  if (!JogosultsagEllenorzes(QStringLiteral("ATADAS_TOROL")) || !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  // The id is read once, before the question, so the question, the deletion and the position refer
  // to the same transfer.
  const int id = AktualisID();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt az átadást?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  AtadasTorles(id, ListazottFej());
  // The position is set before the refresh that rebuilds the list. Both run whatever came of the
  // deletion, so the list shows what the database holds.
  PozicioID = id;
  Frissites();
}

// ---- opening ----

namespace {

bool nyithato() {
  // The checks stop at the first refusal, so a user without the entry right does not get the
  // warehouse warning too.
  return JogosultsagEllenorzes(QStringLiteral("ATADAS_BELEP")) && !egyRaktar() &&
         !AblakHatterbenNyitva({kSzuroNev, kAblakNev});
}

}  // namespace

void AtadasokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  AtadasKiallitasTelepitese(parancsBeallitas);
  parancsBeallitas(QStringLiteral("TobbRaktarMenu2"), [] {
    if (!nyithato())
      return;
    MenubolNyilvMegnyitas<TAtadasnyilvForm, TAtadasSzuresForm>();
  });
  // The stock-movement list's row of a transfer: exactly that transfer.
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("W")] = [](const QString& sorszam) {
    if (AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      return;
    SorszamNyilvMegnyitas<TAtadasnyilvForm, TAtadasSzuresForm>(sorszam);
  };
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    // Puts the caller's product into the dialog's termeknev field, so this way of opening starts
    // from a product and not from a number or a period.
    SzurtNyilvMegnyitas<TAtadasnyilvForm, TAtadasSzuresForm>([&m](TAtadasnyilvForm&, TAtadasSzuresForm& szuro) {
      TSzuresAblakKeret::TorzsbolValasztas(*szuro.termeknev, m.TermekID, m.TermekNev);
      return true;
    });
    return false;
  };
}
