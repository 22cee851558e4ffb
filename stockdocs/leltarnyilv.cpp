/*
 * Runs the register window of stock corrections: it turns the filter dialog's conditions into a
 * temporary table, describes that table's columns to the shared register frame, and attaches the
 * commands that record, modify, delete, export and print. ListaSQL creates templeltarnyilv,
 * Oszlopok names its columns and OszlopLablecek sums one of them, so the three have to agree on
 * the column names. The row commands work on the id that AktualisID gives. LeltarokTelepitese
 * registers two ways into the register: the menu command, and a lookup by document number for kind
 * L.
 */
#include "stockdocs/leltarnyilv.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "common/devizatizedes.h"
#include "common/listanyomtkeret.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "masterdata/nyilvexport.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"
#include "stockdocs/leltar.h"
#include "stockdocs/leltarkiallit.h"
#include "stockdocs/leltarlistanyomt.h"
#include "stockdocs/leltarnyomt.h"
#include "stockdocs/leltarszures.h"

namespace {

const QString kAblakNev = QStringLiteral("LeltarnyilvForm");
// Must stay equal to the name TLeltarSzuresForm passes to its own base class, because the opening
// code below asks for the dialog by this name.
const QString kSzuroNev = QStringLiteral("LeltarSzuresForm");
// The SQL texts in ListaSQL and OszlopLablecek spell this name out, so a rename has to change them
// too.
const QString kTabla = QStringLiteral("templeltarnyilv");
// One right covers two commands, the Excel export and the printed list.
const QString kListaJog = QStringLiteral("LELTAR_LISTANYOMTATAS");

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Leltárkorrekciók áttekintése");
  b.DarabSzo = QStringLiteral("db");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("Leltarkorrekciok");
  b.SugoLap = QStringLiteral("leltarnyilv.htm");
  // The field names given here and below (KELT, CIM, ID) have to be columns of the select in
  // ListaSQL.
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("CIM");
  b.MasodikRendezoMezo = QStringLiteral("ID");
  b.OszlopLablec = true;
  b.Bizonylat = {QStringLiteral("L"), QStringLiteral("LELTAR"), QStringLiteral("LELTAR"),
                 QStringLiteral("Ezt a leltárkorrekciót")};
  return b;
}

}  // namespace

// The base class is built first, so its actions, menus and grid exist by the time parancsok
// changes them.
TLeltarnyilvForm::TLeltarnyilvForm(TLeltarSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  KeresoOszlop = QStringLiteral("CIM");
  // The width is meant for 96 dpi and grows with the screen: at 144 dpi, 800 * 144 / 96 gives 1200
  // pixels.
  setMinimumWidth(800 * logicalDpiX() / 96);
  parancsok();
  // Qt sends the mouse events of a scrolling view's contents to its viewport; a filter on the grid
  // itself would not see the double click.
  wwDBGrid1->viewport()->installEventFilter(this);
}

TLeltarnyilvForm::~TLeltarnyilvForm() = default;

void TLeltarnyilvForm::InduloElsoalaphelyzet() {
  TSzuresAblakKeret::IdoszakBeallitas(SzuresForm->kelt, QStringLiteral("Számla szűrés dátum intervallum"));
}

// The corrections of the header and line conditions; the number of their
// lines, a computed column, filters the finished list, so a correction
// found by one line keeps its full count.
QStringList TLeltarnyilvForm::ListaSQL(QStringList& leiras) {
  // The condition b.id>0 gives the where clause a first term, so whatever the dialog appends can
  // follow as a further AND. The line count is a subselect per correction and counts every line of
  // kind L, whatever the line conditions are.
  QStringList sql{
      QStringLiteral("create temp table templeltarnyilv as "),
      QStringLiteral("select B.ID,B.KELT,B.CIM,B.BUILDNO,B.TIZEDESBEALLITASOK,B.FELHASZNALONEV,"),
      QStringLiteral("(select r.megnevezes from raktar r where r.id=b.raktarid) RAKTARNEVE,"),
      QStringLiteral("(select count(biztetel.id) from biztetel where biztetel.fejtipus='L' and "
                     "biztetel.fejid=b.ID)::integer as TETELSZAM "),
      QStringLiteral("from leltar b where b.id>0 ")};
  SzuresForm->Feltetelek(sql, leiras);
  QStringList tetel;
  // TERMEK is joined only when a product group is ticked, since only then do the conditions use
  // alias t. Without a tick the subselect reads "from biztetel bt where bt.fejtipus='L'"; with one
  // it reads "from biztetel bt ,termek t where t.id=bt.termekid and bt.fejtipus='L'".
  if (SzuresForm->TetelFeltetelek(tetel, leiras))
    sql << QStringLiteral("AND (b.id in (select bt.fejid from biztetel bt ")
        << (SzuresForm->TermekcsoportKijelolve() ? QStringLiteral(",termek t where t.id=bt.termekid and bt.fejtipus='L' ")
                                                 : QStringLiteral("where bt.fejtipus='L' "))
        << tetel << QStringLiteral(")) ");
  QStringList utasitasok{sql.join(QLatin1Char('\n'))};
  QStringList tetelszam;
  // SQL does not let a where clause use a computed column of its own select, so this runs as a
  // second statement on the finished table. The leading "true" lets each condition follow as an
  // AND term, and the rows that fail them are deleted.
  if (SzuresForm->TetelszamFeltetelek(tetelszam, leiras))
    utasitasok << QStringLiteral("delete from templeltarnyilv where not (true ") + tetelszam.join(QLatin1Char(' ')) +
                      QLatin1Char(')');
  return utasitasok;
}

QList<TNyilvOszlop> TLeltarnyilvForm::Oszlopok() const {
  // Captions hold accented letters and are read as UTF-8; field names are plain Latin-1.
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 9),
                        o("KELT", "Kelt", 12),
                        o("RAKTARNEVE", "Raktár", 30),
                        o("CIM", "Cím, megnevezés", 55),
                        {QStringLiteral("TETELSZAM"), QStringLiteral("Korrigált tételek"), 16, true, Qt::AlignRight, 0,
                         QStringLiteral(" db")},
                        o("BUILDNO", "BUILDNO", 5, false),
                        o("TIZEDESBEALLITASOK", "TIZEDESBEALLITASOK", 5, false),
                        o("FELHASZNALONEV", "FELHASZNALONEV", 10, false)};
  // Index 1 is KELT. A column inserted before it would take over the centring unless this index
  // moves too.
  l[1].Igazitas = Qt::AlignHCenter;
  return l;
}

QHash<QString, QString> TLeltarnyilvForm::OszlopLablecek() {
  Lekerdezes q(MainConnection);
  // The sum over an empty list is null in SQL; coalesce makes it 0, so the footer then shows "0
  // db". The total is also kept in OsszTetelszam.
  q.Open(QStringLiteral("select coalesce(sum(tetelszam), 0) as sumdb from templeltarnyilv"));
  OsszTetelszam = q.AsInteger(QStringLiteral("sumdb"));
  return {{QStringLiteral("TETELSZAM"), SzamFormazas(OsszTetelszam, 0) + QStringLiteral(" db")}};
}

// A double click prints the record sheet instead of modifying it.
bool TLeltarnyilvForm::eventFilter(QObject* o, QEvent* e) {
  if (o == wwDBGrid1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
    JegyzokonyvAct->trigger();
    // Returning true ends the event here, so the grid's own double-click handling does not run as
    // well.
    return true;
  }
  return TNyilvantartasKeret::eventFilter(o, e);
}

// ---- commands ----

void TLeltarnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új tétel"));
  MasolasAct->setVisible(false);
  // The widgets are looked up by object name, and a name that is not found is passed over.
  for (const char* nev : {"MasolasBtn", "MasolasBtnBillentyu"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nev)))
      w->hide();
  TBizonylatKiallitas k;
  k.Masolhato = false;
  // Id 0 records a new correction and leaves the grid alone. Any other id modifies that
  // correction, with the grid disabled until the entry window returns.
  k.Ablak = [this](int modositandoId, int, int) {
    if (modositandoId == 0)
      return LeltarKiallitas(0);
    wwDBGrid1->setEnabled(false);
    const int mentett = LeltarKiallitas(modositandoId);
    // Enabling comes before setFocus, because Qt gives no focus to a disabled widget.
    wwDBGrid1->setEnabled(true);
    wwDBGrid1->setFocus();
    return mentett;
  };
  k.RaktarJog = [this] {
    return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("BIZTETEL"), QStringLiteral("L"),
                                      AktualisID());
  };
  k.TizedesekJok = [this] {
    return TizedesbeallitasokEllenorzes(TizedesbeallitasokLekerdezes(AktualisID(), QStringLiteral("leltar")),
                                        Foablak().FoDevizanem, true);
  };
  BizonylatParancsok(k);
  SorosParancs(ToroltAct, [this] { Torles(); });
  SorosParancs(ExcelAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    const QString fajl = ExportFajlValasztas(QStringLiteral("Leltárkorrekciók listája"));
    if (fajl.isEmpty())
      return;
    TExportTabla tabla = NyilvExportTabla(*this, {}, {}, {}, {});
    // The format adds the unit to the display while the cell stays a number, so the SUM formula
    // below can still add it up. The other columns get an empty QVariant, that is, no total.
    for (TExportOszlop& o : tabla.Oszlopok)
      if (o.Mezo == QLatin1String("TETELSZAM"))
        o.Formatum = QStringLiteral("#,##0 [$db]");
    tabla.Osszesito = [](const TExportOszlop& o, const QString& tartomany) {
      return o.Mezo == QLatin1String("TETELSZAM") ? QVariant(QStringLiteral("=SUM(") + tartomany + QLatin1Char(')'))
                                                  : QVariant();
    };
    ExportIras(tabla, fajl);
  });

  JegyzokonyvAct = Parancs(QStringLiteral("JegyzokonyvAct"), QStringLiteral("Jegyzőkönyv nyomtatása"));
  SorosParancs(JegyzokonyvAct, [this] { JegyzokonyvNyomtatas(); });
  ListaNyomtatasAct =
      Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  SorosParancs(ListaNyomtatasAct, [this] {
    if (!JogosultsagEllenorzes(kListaJog))
      return;
    TLeltarlistanyomtForm nyomtatas(this, this);
    nyomtatas.Jog = kListaJog;
    ModalMutat(&nyomtatas);
  });
  auto* nyomtatasMenu = new QMenu(this);
  nyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  nyomtatasMenu->addActions({JegyzokonyvAct, ListaNyomtatasAct});
  ParancsBekotes(NyomtatasAct, [this, nyomtatasMenu] {
    MenuGombnal(nyomtatasMenu, findChild<QWidget*>(QStringLiteral("NyomtatasBtn")));
  });
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  JegyzokonyvAct->setShortcut(Qt::Key_F9);
  JegyzokonyvAct->setShortcutContext(Qt::WindowShortcut);

  ErintettTermekekAct =
      Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"), Qt::CTRL | Qt::Key_T);
  // This is tested once, while the window is being built, so the main window's function has to be
  // set before the register is opened.
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      const QString id = QString::number(AktualisID());
      // The second argument holds a query and a caption divided by "|". For correction 12 it ends
      // in "fejid=12|12. sorszámú leltár".
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from biztetel where fejtipus='L' and fejid=") + id +
                         QLatin1Char('|') + id + QStringLiteral(". sorszámú leltár"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
  MenuCim(Jobbgombosmenu, QStringLiteral("Leltárkorrekcióhoz kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({JegyzokonyvAct, ErintettTermekekAct});
  EgyebMenu->addAction(ErintettTermekekAct);
}

void TLeltarnyilvForm::JegyzokonyvNyomtatas() {
  // The stored tables are named here, and the sheet goes to the screen in mode 0. When SajatJog
  // refuses, the && keeps the sheet from being built.
  JogosNyomtatas({QStringLiteral("LELTAR_NYOMTATAS")}, [this] {
    return SajatJog(QStringLiteral("USER_OWNVIEW")) &&
           TLeltarNyomtForm().Nyomtatas(AktualisID(), true, 0, QStringLiteral("leltar"), QStringLiteral("biztetel"));
  });
}

void TLeltarnyilvForm::Torles() {
  if (!JogosultsagEllenorzes(QStringLiteral("LELTAR_TOROL")) || !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  // The id is read once, so the question, the deletion and the repositioning concern the same
  // correction.
  const int id = AktualisID();
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a leltárkorrekciót?"),
                     QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
    return;
  bool megkiserelve = false;
  LeltarTorles(id, &megkiserelve, ListazottFej());
  // The flag alone decides on the refresh: if no deletion was attempted, the list stays as it is.
  if (!megkiserelve)
    return;
  PozicioID = id;
  Frissites();
}

// ---- opening ----

void LeltarokTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  LeltarKiallitasTelepitese(parancsBeallitas);
  parancsBeallitas(QStringLiteral("Leltrkorrekcikttekintse1"), [] {
    if (AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      return;
    MenubolNyilvMegnyitas<TLeltarnyilvForm, TLeltarSzuresForm>();
  });
  // The stock-movement list's row of a correction: exactly that correction.
  FoablakAblakok().BizonylatNyilvantartas[QStringLiteral("L")] = [](const QString& sorszam) {
    if (AblakHatterbenNyitva({kSzuroNev, kAblakNev}))
      return;
    SorszamNyilvMegnyitas<TLeltarnyilvForm, TLeltarSzuresForm>(sorszam);
  };
}
