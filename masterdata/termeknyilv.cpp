/*
 * Builds the product register: the warehouse selector, the filter window and the settings are
 * turned into SQL statements that fill a temporary table, and the grid's columns, calculated cells
 * and row colours are described to the base frame. The first show reads the settings and picks the
 * warehouse before the base class handles the event. ListaSQL records which price levels and
 * whether the shelf column are in use, and Oszlopok reads those marks, so the columns reflect the
 * latest built statements. Choosing another warehouse on a visible window rebuilds the list.
 */
#include "masterdata/termeknyilv.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSqlRecord>
#include <QTableView>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/foablakhivasok.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "common/megjelenites.h"
#include "masterdata/termeknyilvmuveletek.h"
#include "masterdata/termekarmenu.h"
#include "masterdata/termeknyomt.h"
#include "masterdata/termekszures.h"
#include "masterdata/vonalkodnyomt.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kBeallitasok = QStringLiteral("Beállítások");
const QString kLista = QStringLiteral("temptermekek");
const QString kSegedLista = QStringLiteral("tempsegedtermekek");
const QString kAzonositok = QStringLiteral("temptermekazonositokseged");

TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = QStringLiteral("TermeknyilvForm");
  b.Cim = QStringLiteral("Terméknyilvántartás");
  b.DarabSzo = QStringLiteral("tétel");
  // Has to be the table that ListaSQL creates last, hence the shared constant.
  b.TempTabla = kLista;
  b.GridKulcs = QStringLiteral("Termeknyilvantartas");
  b.SugoLap = QStringLiteral("termeknyilvantartas.htm");
  b.KezdoRendezoMezo = QStringLiteral("MEGNEVEZES");
  b.NevMezo = QStringLiteral("MEGNEVEZES");
  b.FelajanlasKulcs = QStringLiteral("Termék felajánlás mező");
  b.FelajanlasAlap = QStringLiteral("MEGNEVEZES");
  b.EpitesSorrendben = true;
  b.Lapozott = true;
  b.LapozottHelyekkel = true;
  // The products are read in name order from the name index: the company's
  // tables are read from memory, so the index is cheaper than the planner's
  // default page cost says.
  b.EpitesBeallitasok = {{QStringLiteral("random_page_cost"), QStringLiteral("1.1")}};
  return b;
}

// Only "T" counts as set; null, empty or any other value reads as false.
bool igen(const QSqlRecord& sor, const char* mezo) {
  return sor.value(QString::fromLatin1(mezo)).toString() == QLatin1String("T");
}

// Name and unit-price decimals of a currency; the home currency for id 1.
std::pair<QString, int> deviza(int id) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select megnevezes,tizedesear from devizanem where id=?"), {id});
  // A currency id without a row falls back to the home currency's name and decimals, so a price
  // column still gets a suffix.
  if (q.Eof())
    return {Foablak().FoDevizanem, Foablak().FoDevizaEgysegarTizedes};
  return {q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("tizedesear"))};
}

}  // namespace

TTermeknyilvForm::TTermeknyilvForm(TTermekSzuresForm* szuro, QWidget* parent)
    : TNyilvantartasKeret(beallitas(), szuro, parent), SzuresForm(szuro) {
  DBComboRaktar = new QComboBox(this);
  DBComboRaktar->setObjectName(QStringLiteral("DBComboRaktar"));
  DBComboRaktar->setMinimumContentsLength(20);
  auto* cimke = new QLabel(QStringLiteral("Raktár:"), this);
  cimke->setObjectName(QStringLiteral("RaktarCimke"));
  cimke->setBuddy(DBComboRaktar);
  KeresoPanel->addWidget(cimke);
  KeresoPanel->addWidget(DBComboRaktar);
  // Comes after the combo box is created, because the warehouse change is connected inside.
  parancsok();
}

void TTermeknyilvForm::parancsok() {
  // The editing commands are bound only when a product editor is available; otherwise they keep
  // the state the base frame gave them.
  if (FoablakAblakok().TermekszerkForm) {
    ParancsBekotes(UjAction, [this] { szerkesztes(0, 0); });
    // On an empty list there is no current product to modify, so the command starts a new one.
    ParancsBekotes(ModositAct, [this] {
      if (SorDarab() == 0)
        szerkesztes(0, 0);
      else
        szerkesztes(AktualisID(), 0);
    });
    // A copy is a new product, id 0, with the current one passed as the source.
    SorosParancs(MasolasAct, [this] { szerkesztes(0, AktualisID()); });
  }
  TermekListaNyomtatasBekotes(this);
  UjAction->setText(QStringLiteral("Új tétel"));
  // A disabled command keeps the tooltip it already has.
  UjAction->setToolTip(UjAction->isEnabled() ? QStringLiteral("Új tétel rögzítése") : UjAction->toolTip());
  // Both menus get the two items of the inner loop, but the title and the modify, copy and delete
  // commands go only into the right-click menu.
  for (QMenu* menu : {Jobbgombosmenu, EgyebMenu}) {
    if (menu == Jobbgombosmenu) {
      MenuCim(menu, QStringLiteral("Tételhez kapcsolódó műveletek:"));
      menu->addAction(ModositAct);
      menu->addAction(MasolasAct);
      menu->addAction(ToroltAct);
    }
    for (const char* felirat : {"Vonalkód nyomtatás a termékhez", "Rejtett állapot visszavonása"})
      KesobbiMenupont(menu, QString::fromUtf8(felirat));
  }
  VonalkodNyomtatasBekotes(this);
  TermekNyilvMuveletekBekotes(this);
  TermekArMenupontokBekotese(this);
  connect(DBComboRaktar, &QComboBox::currentIndexChanged, this, [this] {
    // A change made before the window is visible starts no query. PozicioID is cleared before the
    // rebuild, so the row remembered for the previous warehouse is not carried over.
    if (isVisible()) {
      PozicioID = 0;
      GenerateQuery();
    }
  });
}

// The message appears only after a new product or a copy was stored (positive result with termekId
// 0) while the list is narrowed to one warehouse's products, since the new item may then be absent
// from it. Modifying an existing product gives no message.
void TTermeknyilvForm::szerkesztes(int termekId, int masolandoId) {
  if (AdatlapSzerkesztes(QStringLiteral("TERMEK"), TermekAdatlapMeghivas, termekId, masolandoId) > 0 &&
      termekId == 0 && ValasztottRaktarID() > 0 && adottRaktarTermekei())
    FigyelmeztetoUzenet(QStringLiteral("Az új termék rögzítése sikeresen megtörtént! Kapcsolja ki a raktárra "
                                       "vonatkozó szűrést, amennyiben nem látja a listában a terméket!"));
}

void TTermeknyilvForm::showEvent(QShowEvent* e) {
  // Only the first show reads the settings, so changing them takes effect here when the window is
  // created again. They are set before the base class handles the event, so whatever it does on
  // show finds them ready.
  if (!m_indult) {
    m_indult = true;
    MinKeszletJelzes = BeallitasOlvas(QStringLiteral("Minimális készlet figyelmeztetés"), QStringLiteral("0")) ==
                       QLatin1String("1");
    // Upper-cased because Oszlopok searches it for the words SÚLY and TÉRFOGAT; a value with both
    // words turns on both columns.
    SulyTerfogatKezeles =
        BeallitasOlvas(QStringLiteral("Súly és térfogat kezelése"), QStringLiteral("Kikapcsolva")).toUpper();
    PolchelyKezeles = BeallitasOlvas(QStringLiteral("Polchely kezelése"), QStringLiteral("0")) == QLatin1String("1");
    // When looking for duplicates the list is ordered by the examined field, so equal values stand
    // next to each other; the product code wins if both options are on.
    if (SzuresForm->DuplaTermekkod)
      RendezoMezo = QStringLiteral("TERMEKKOD");
    else if (SzuresForm->DuplaCikkszam)
      RendezoMezo = QStringLiteral("CIKKSZAM");
    raktarBeallitas();
  }
  TNyilvantartasKeret::showEvent(e);
}

// Fills the selector and picks the starting warehouse in this order: the preset RaktarID, the
// user's stored choice for the company, the warehouse marked as default, and finally all
// warehouses. The permitted list can then override the result.
void TTermeknyilvForm::raktarBeallitas() {
  // Clearing and filling would otherwise emit index changes, each of which could rebuild the list.
  const QSignalBlocker csend(DBComboRaktar);
  DBComboRaktar->clear();
  DBComboRaktar->addItem(QStringLiteral("Összes raktár"), 0);
  int alapertelmezett = 0;
  int aktivak = 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,megnevezes,alapertelmezett from raktar where torolt is null order by megnevezes"));
  for (; !q.Eof(); q.Next(), ++aktivak) {
    DBComboRaktar->addItem(q.AsString(QStringLiteral("megnevezes")), q.AsInteger(QStringLiteral("id")));
    // If several warehouses are marked, the last one by name is kept.
    if (q.AsString(QStringLiteral("alapertelmezett")) == QLatin1String("T"))
      alapertelmezett = q.AsInteger(QStringLiteral("id"));
  }
  int raktar = RaktarID;
  // The default is looked up only when there is a real choice, with at least two active
  // warehouses, and the user has asked for it.
  if (raktar == 0 && aktivak > 1 &&
      RegistryOlvas(true, kBeallitasok, QStringLiteral("Alapértelmezett raktár készlete"), QStringLiteral("0")) ==
          QLatin1String("1")) {
    // The key ends in the company id, so each company has its own default: for CegID 3 it is
    // "Alapértelmezett raktár CÉGID3".
    raktar = RegistryOlvas(true, kBeallitasok,
                           QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                           QStringLiteral("0"))
                 .toInt();
    if (raktar == 0)
      raktar = alapertelmezett;
  }
  const QStringList engedelyezett =
      EngedelyezettRaktarakLekerdezes().split(QLatin1Char(','), Qt::SkipEmptyParts);
  // An empty list means no restriction here. With "2,7" permitted, warehouse 5 is replaced by 2,
  // the first one; 0, meaning all warehouses, is not changed.
  if (raktar > 0 && !engedelyezett.isEmpty() && !engedelyezett.contains(QString::number(raktar)))
    raktar = engedelyezett.first().trimmed().toInt();
  const int index = raktar > 0 ? DBComboRaktar->findData(raktar) : 0;
  // findData gives -1 for a warehouse that is no longer in the list, and the selection then falls
  // back to "Összes raktár" at index 0.
  DBComboRaktar->setCurrentIndex(std::max(0, index));
  const bool tobb = TobbRaktarVan(true);
  DBComboRaktar->setVisible(tobb);
  findChild<QLabel*>(QStringLiteral("RaktarCimke"))->setVisible(tobb);
}

int TTermeknyilvForm::ValasztottRaktarID() const {
  // isHidden tells whether the box was hidden on purpose, unlike isVisible, which is also false
  // until the window itself is shown. So the choice counts even before the first show. 0 stands
  // for all warehouses.
  return DBComboRaktar->isHidden() ? 0 : DBComboRaktar->currentData().toInt();
}

bool TTermeknyilvForm::adottRaktarTermekei() const {
  // Read from the registry at each call, so a changed option applies from the next rebuild without
  // reopening the window.
  return RegistryOlvas(true, kBeallitasok, QStringLiteral("Adott raktár termékei"), QStringLiteral("0")) ==
         QLatin1String("1");
}

// The warehouse of the shelf column: the chosen one, or the only one.
QString TTermeknyilvForm::polchelyRaktar() const {
  if (!PolchelyKezeles)
    return QString();
  if (!DBComboRaktar->isHidden())
    return ValasztottRaktarID() > 0 ? QString::number(ValasztottRaktarID()) : QString();
  // Item 0 is "Összes raktár", so with the box hidden item 1 is the warehouse to use; a count of 1
  // means that there is no active warehouse at all.
  return DBComboRaktar->count() > 1 ? QString::number(DBComboRaktar->itemData(1).toInt()) : QString();
}

// Returns the statements in the order they have to run: the optional identifier table, the
// optional helper table, then the list itself. The texts describing the active conditions are
// collected in leiras on the way.
QStringList TTermeknyilvForm::ListaSQL(QStringList& leiras) {
  QStringList utasitasok;
  QString azonositoTabla;
  if ((SzuresForm->DuplaTermekkod || SzuresForm->DuplaCikkszam) && TermekAzonositokHasznalatban()) {
    const QString oszlop = SzuresForm->DuplaTermekkod ? QStringLiteral("termekkod") : QStringLiteral("cikkszam");
    azonositoTabla = kAzonositok;
    // Brings a product's own code and its further identifiers into one column, so duplicates are
    // found across both. If product 12 has the code A1 and the further identifier B2, the table
    // holds two rows, A1 and B2, both with termekid 12. Empty values are left out, or products
    // without a code would match each other.
    utasitasok << TempTablaTorlesSQL(kAzonositok)
               << QStringLiteral("create temp table ") + kAzonositok + QStringLiteral(" as select id,id as termekid,") +
                      oszlop + QStringLiteral(" as adat from termek where length(") + oszlop +
                      QStringLiteral(")>0 union select id,termekid,adat from termek_azonositok where tipus='") +
                      (SzuresForm->DuplaTermekkod ? QStringLiteral("T") : QStringLiteral("C")) +
                      QStringLiteral("' and length(adat)>0 ");
  }
  // With a second step the joined result goes into the helper table first, and the list is then
  // selected from it.
  const bool ketLepcso = SzuresForm->MasodikLepcso();
  const QString cel = ketLepcso ? kSegedLista : kLista;
  {
    // A price level is shown when any product has a price on it.
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select exists(select from termek where nettoar2<>0) as van2,"
                          "exists(select from termek where nettoar3<>0) as van3,"
                          "exists(select from termek where nettoar4<>0) as van4"));
    for (int n = 2; n <= 4; ++n)
      m_arszint[n] = q.Ertek(QStringLiteral("van") + QString::number(n)).toBool();
  }
  const int raktar = ValasztottRaktarID();
  // An empty text means all warehouses for the SQL helpers below.
  const QString raktarSzoveg = raktar > 0 ? QString::number(raktar) : QString();
  const QString qd = QString::number(KeszletMennyisegTizedes());
  const QDate fordulonap = SzuresForm->Fordulonap();
  if (fordulonap.isValid())
    leiras << QStringLiteral("fordulónap: ") + fordulonap.toString(QStringLiteral("yyyy.MM.dd.")) + QLatin1Char(',');
  // Quantities only for stock-managed products. The current stock comes
  // from the balances, the stock at a date is summed per product through the
  // covering index; the few order lines are summed once and joined.
  const auto kezelt = [](const QString& kifejezes, const QString& nev) {
    // The case has no else branch, so a product without stock management gets null, shown as an
    // empty cell and not as 0.
    return QStringLiteral("case when ") + BetuJelzoSQL(QStringLiteral("t.keszletkezeles"), QLatin1Char('T')) + QStringLiteral(" then ") +
           kifejezes + QStringLiteral(" end as ") + nev + QLatin1Char(',');
  };
  // Sums the lines per product before joining. Joined directly, a product with lines of 3 and 4
  // would appear twice; this way it keeps one row with 7. The left join keeps products without any
  // orders.
  const auto rendelesek = [&](const QString& tetel, const QString& fej, const QString& feltetel, const QString& nev) {
    return QStringLiteral("left join (select x.termekid,") + KerekitettOsszegSQL(QStringLiteral("x.mennyiseg"), qd.toInt()) +
           QStringLiteral(" as osszeg from ") + tetel + QStringLiteral(" x join ") + fej +
           QStringLiteral(" y on y.id=x.fejid where ") + feltetel +
           (raktar > 0 ? QStringLiteral(" and x.raktarid=") + raktarSzoveg : QString()) +
           QStringLiteral(" group by x.termekid) ") + nev + QStringLiteral(" on ") + nev + QStringLiteral(".termekid=t.id ");
  };
  QStringList sql;
  // With a chosen warehouse the minimum comes from rminkeszlet, otherwise from minkeszlet, so it
  // is compared with a quantity of the same scope. The quantity is either the stock computed at
  // the given date or the balance joined as kesz, and that join is added below only when there is
  // no date. Missing balances and orders count as 0.
  sql << QStringLiteral("create temp table ") + cel + QStringLiteral(" as ")
      << QStringLiteral("select t.id,t.buildno,t.megnevezes,t.termekkod,t.cikkszam,t.keszletkezeles,t.kiszerelesmenny,"
                        "t.kiszerelesmee,t.betetdij,t.betetdijtype,")
      << (raktar > 0 ? QStringLiteral("t.rminkeszlet as minkeszlet,") : QStringLiteral("t.minkeszlet,"))
      << kezelt(QStringLiteral("round(") +
                    (fordulonap.isValid()
                         ? KeszletOszlopSQL(QStringLiteral("t.id"), raktarSzoveg,
                                            DatumHatarFeltetel(QStringLiteral("bt.datum"), fordulonap))
                         : QStringLiteral("coalesce(kesz.keszlet,0)")) +
                    QLatin1Char(',') + qd + QLatin1Char(')'),
                QStringLiteral("mennyiseg"))
      << kezelt(QStringLiteral("coalesce(fog.osszeg,0)"), QStringLiteral("foglalt"))
      << kezelt(QStringLiteral("coalesce(erk.osszeg,0)"), QStringLiteral("erkezik"))
      << QStringLiteral("t.mee,t.vtsz,t.nettoar,t.bruttoar,t.nettoar2,t.bruttoar2,t.nettoar3,t.bruttoar3,t.nettoar4,"
                        "t.bruttoar4,t.torolt,t.haszonkulcs,t.osszetevokbol,t.suly,t.terfogat,t.gyariszamos,"
                        "t.lotkezeles,t.szavatossag,t.garancia,")
      << QStringLiteral("cs1.megnevezes as tcsop1,cs2.megnevezes as tcsop2,cs3.megnevezes as tcsop3,"
                        "a.rovidnev as afakulcs ");
  // polchelyazonosito is in the table in either case, empty when no single warehouse is known, so
  // later statements can name it without checking. Its visibility is remembered for Oszlopok.
  const QString polcRaktar = polchelyRaktar();
  m_polchelyOszlop = !polcRaktar.isEmpty();
  sql << (m_polchelyOszlop ? QStringLiteral(",(select p.azonosito from polchely p where p.termekid=t.id and p.raktarid=") +
                                 polcRaktar + QStringLiteral(") polchelyazonosito ")
                           : QStringLiteral(",cast('' as varchar(20)) as polchelyazonosito "))
      << QStringLiteral("from (select * from termek t order by t.megnevezes::text,t.id offset 0) t ")
      << (fordulonap.isValid() ? QString()
                               : QStringLiteral("left join (") + AktualisKeszletekSQL(raktarSzoveg) +
                                     QStringLiteral(") kesz on kesz.termekid=t.id "))
      << rendelesek(QStringLiteral("megrendelestetel"), QStringLiteral("megrendeles"), BetuJelzoSQL(QStringLiteral("y.foglalas"), QLatin1Char('T')),
                    QStringLiteral("fog"))
      << rendelesek(QStringLiteral("szmegrendelestetel"), QStringLiteral("szmegrendeles"),
                    QStringLiteral("y.beerkezett is NULL"), QStringLiteral("erk"))
      << QStringLiteral("left join csoportok cs1 on cs1.id=t.csoport1 left join csoportok cs2 on cs2.id=t.csoport2 "
                        "left join csoportok cs3 on cs3.id=t.csoport3 left join afakulcs a on a.id=t.afakod ")
      << QStringLiteral("where t.id>0 ");
  // Without this option the chosen warehouse changes only the quantities and the minimum, while
  // products that never touched it stay in the list. The special modes of the filter skip the
  // restriction.
  if (!SzuresForm->KulonlegesMod() && raktar > 0 && adottRaktarTermekei()) {
    RaktariTermekekSQLFeltetel(sql, raktarSzoveg, QStringLiteral("t"), QStringLiteral("bt3"), QStringLiteral("mt"),
                               QStringLiteral("szmt"));
    leiras << DBComboRaktar->currentText() + QStringLiteral(" nevű raktárt érintő termékek,");
  }
  // The filter's conditions extend the where clause, so they have to be added before the order by.
  SzuresForm->Feltetelek(sql, leiras, azonositoTabla);
  // Stored in the first order (name as text, then id): opened so, the list is
  // not sorted again. The products come in that order from the name index
  // (the offset keeps the subquery's order), the joins that probe with them
  // keep it, and the sort then finds its rows in order: one comparison a row
  // through the collation instead of sorting every name.
  sql << QStringLiteral("order by t.megnevezes::text,t.id");
  // The helper table of the previous build has to go first, or creating it again would fail.
  if (ketLepcso)
    utasitasok << TempTablaTorlesSQL(kSegedLista);
  utasitasok << sql.join(QLatin1Char('\n'));
  if (ketLepcso) {
    // In the helper table the computed quantities are plain columns, so conditions can refer to
    // them by name, which the where clause of the first statement cannot do.
    QStringList masodik{QStringLiteral("create temp table ") + kLista + QStringLiteral(" as select * from ") +
                        kSegedLista + QStringLiteral(" where id>0 ")};
    SzuresForm->MasodikFeltetelek(masodik, leiras, m_polchelyOszlop);
    // The order is stated again, because selecting from the sorted helper table promises no order
    // by itself.
    masodik << QStringLiteral("order by megnevezes::text,id");
    utasitasok << masodik.join(QLatin1Char('\n'));
  }
  return utasitasok;
}

// Settings, currencies and names are read at each call, while the visibility of the price levels
// and of the shelf column follows the last ListaSQL.
QList<TNyilvOszlop> TTermeknyilvForm::Oszlopok() const {
  const int qd = KeszletMennyisegTizedes();
  const auto [foDeviza, foTizedes] = deviza(1);
  const bool betetdij = BeallitasOlvas(QStringLiteral("Betetdij szamolasa"), QStringLiteral("0")) != QLatin1String("0");
  // The margin is shown only if its handling is switched on and the user may see purchase prices
  // in this company.
  const bool haszon =
      BeallitasOlvas(QStringLiteral("Haszonkulcs használata"), QStringLiteral("Kikapcsolva")) !=
          QLatin1String("Kikapcsolva") &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("BESZERZESIAR_MEGTEKINT"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true);
  // Builds a column from its common parts; decimals of -1 and an empty alignment leave the display
  // to the grid's defaults.
  const auto o = [](const char* mezo, const QString& felirat, int szelesseg, bool lathato = true, int tizedes = -1,
                    const QString& utotag = QString(), Qt::Alignment igazitas = {}) {
    return TNyilvOszlop{QString::fromLatin1(mezo), felirat, szelesseg, lathato, igazitas, tizedes, utotag};
  };
  QList<TNyilvOszlop> l{o("ID", QStringLiteral("Sorszám"), 6),
                        o("MEGNEVEZES", QStringLiteral("Megnevezés"), 50),
                        o("TERMEKKOD", QStringLiteral("Termékkód"), 13),
                        o("CIKKSZAM", QStringLiteral("Cikkszám"), 13),
                        o("VTSZ", QStringLiteral("Vtsz/Szj/Teszor"), 10),
                        o("MENNYISEG", QStringLiteral("Készlet"), 8, true, qd),
                        o("FOGLALT", QStringLiteral("Foglalt"), 8, true, qd),
                        o("ERKEZIK", QStringLiteral("Érkezik"), 8, true, qd),
                        o("MEE", QStringLiteral("Mee."), 5)};
  // The first level uses the unnumbered fields and the home currency. Level 2 uses NETTOAR2 and
  // BRUTTOAR2 with the currency id stored under "2.egységár devizaid", which is 1 when not set.
  for (int n = 1; n <= 4; ++n) {
    const QString utotag = n == 1 ? QString() : QString::number(n);
    const auto [nev, tizedes] =
        n == 1 ? std::pair{foDeviza, foTizedes}
               : deviza(BeallitasOlvas(QString::number(n) + QStringLiteral(".egységár devizaid"), QStringLiteral("1")).toInt());
    const QString szint = SzuresForm->ArszintNev(n);
    const int szelesseg = n == 1 ? 16 : 13;
    l << TNyilvOszlop{QStringLiteral("NETTOAR") + utotag, szint + QStringLiteral(" nettó"), szelesseg, m_arszint[n],
                      {}, tizedes, QLatin1Char(' ') + nev}
      << TNyilvOszlop{QStringLiteral("BRUTTOAR") + utotag, szint + QStringLiteral(" bruttó"), szelesseg, m_arszint[n],
                      {}, tizedes, QLatin1Char(' ') + nev};
  }
  // The fields beginning with CALC have no column in the temporary table; their text comes from
  // SzamitottErtek, so a new one has to be handled there too.
  l << o("AFAKULCS", QStringLiteral("ÁFA"), 5, true, -1, {}, Qt::AlignHCenter)
    << o("HASZONKULCS", QStringLiteral("Haszon"), 8, haszon, 2, QStringLiteral("%"))
    << o("CALCGARANCIA", QStringLiteral("Garancia"), 9)
    << o("CALCGYARISZAMOS", QStringLiteral("Gyári számos"), 4)
    << o("CALCLOTKEZELES", QStringLiteral("LOT kezelés"), 4)
    << o("CALCSZAVATOSSAG", QStringLiteral("Szavatosság"), 4, true, -1, {}, Qt::AlignHCenter)
    << o("SULY", QStringLiteral("Súly (kg)"), 10, SulyTerfogatKezeles.contains(QStringLiteral("SÚLY")),
         Foablak().SulyTizedes)
    << o("TERFOGAT", QStringLiteral("Térfogat (m3)"), 10, SulyTerfogatKezeles.contains(QStringLiteral("TÉRFOGAT")), 3);
  // The captions of the three group columns are the names given in the filter window.
  for (int i = 1; i <= 3; ++i)
    l << TNyilvOszlop{QStringLiteral("TCSOP") + QString::number(i), SzuresForm->CsoportNev(i), 20};
  l << o("POLCHELYAZONOSITO", QStringLiteral("Polchely"), 20, m_polchelyOszlop)
    << o("MINKESZLET", QStringLiteral("Min. készlet"), 8, false, qd)
    << o("TOROLT", QStringLiteral("Törölt (inaktív)"), 2, false)
    << o("BETETDIJ", QStringLiteral("Betétdíj"), 10, betetdij, 0, QLatin1Char(' ') + foDeviza)
    << o("CALCBETETDIJTYPE", QStringLiteral("Betétdíj jellege"), 10, betetdij);
  return l;
}

// Gives the text of the calculated columns from the row's stored fields. A field not handled here
// returns an invalid QVariant.
QVariant TTermeknyilvForm::SzamitottErtek(const QString& mezo, const QSqlRecord& sor) const {
  const auto jelzo = [&](const char* forras) { return igen(sor, forras) ? QStringLiteral("Igen") : QString(); };
  if (mezo == QLatin1String("CALCGYARISZAMOS"))
    return jelzo("gyariszamos");
  if (mezo == QLatin1String("CALCLOTKEZELES"))
    return jelzo("lotkezeles");
  if (mezo == QLatin1String("CALCSZAVATOSSAG"))
    return jelzo("szavatossag");
  if (mezo == QLatin1String("CALCGARANCIA")) {
    // The first letter is the unit and the rest is the number: N30 becomes "30 nap", E2 becomes "2
    // év", and any other letter counts as months, so H6 becomes "6 hónap". The letter's case does
    // not matter.
    const QString garancia = sor.value(QStringLiteral("garancia")).toString().trimmed();
    if (garancia.isEmpty())
      return QString();
    const QChar egyseg = garancia.at(0).toUpper();
    return garancia.mid(1) + QLatin1Char(' ') +
           (egyseg == QLatin1Char('N')   ? QStringLiteral("nap")
            : egyseg == QLatin1Char('E') ? QStringLiteral("év")
                                         : QStringLiteral("hónap"));
  }
  if (mezo == QLatin1String("CALCBETETDIJTYPE")) {
    // Without a deposit its kind has no meaning, so the cell stays empty.
    if (sor.value(QStringLiteral("betetdij")).toDouble() == 0.0)
      return QString();
    return igen(sor, "betetdijtype") ? QStringLiteral("többutas") : QStringLiteral("egyutas");
  }
  return {};
}

QColor TTermeknyilvForm::SorSzin(const QSqlRecord& sor) const {
  // The base frame's colour comes first, so a deleted product is not recoloured because of low
  // stock.
  const QColor torolt = TNyilvantartasKeret::SorSzin(sor);
  if (torolt.isValid() || !MinKeszletJelzes)
    return torolt;
  const double keszlet = sor.value(QStringLiteral("mennyiseg")).toDouble();
  // Reaching the minimum is enough: with a minimum of 5, a stock of 5 stays uncoloured and 4 is
  // marked. A null quantity reads as 0, so products without stock management are marked only if
  // they have a positive minimum.
  return keszlet >= sor.value(QStringLiteral("minkeszlet")).toDouble() ? QColor()
                                                                       : WinSzin(Szinek().SzinSzamlaNincsNyomtatva);
}

TSzovegMezo* TTermeknyilvForm::VillamSzuresMezo() const { return SzuresForm->megnevezes; }

// When a search by code finds no row, the product's further identifiers are tried. It works only
// for the product code and the article number, and only from five characters: ABCD is ignored,
// ABCDE is looked up.
void TTermeknyilvForm::NincsTalalat(const QString& mezo, const QString& szoveg) {
  const bool kod = mezo.compare(QLatin1String("TERMEKKOD"), Qt::CaseInsensitive) == 0;
  if ((!kod && mezo.compare(QLatin1String("CIKKSZAM"), Qt::CaseInsensitive) != 0) || szoveg.size() <= 4)
    return;
  Lekerdezes q(MainConnection);
  // A prefix search that takes the first match in order. The doubled quotes are turned back into
  // single ones because the text is bound as a parameter, where doubling would become part of the
  // searched value.
  q.Open(QStringLiteral("select termekid from termek_azonositok where tipus=? and adat like ? order by adat limit 1"),
         {kod ? QStringLiteral("T") : QStringLiteral("C"), SQLSzovegElokeszites(szoveg, true).replace(QStringLiteral("''"), QStringLiteral("'")) + QLatin1Char('%')});
  if (!q.Eof())
    SorraAllas(q.AsInteger(QStringLiteral("termekid")));
}

void TTermeknyilvForm::SzuresKikapcsolasElott() {
  // Narrowing to one warehouse's products also acts as a filter, so switching the filter off
  // returns to all warehouses. The signal is blocked so that this step does not start a rebuild of
  // its own.
  if (ValasztottRaktarID() > 0 && adottRaktarTermekei()) {
    const QSignalBlocker csend(DBComboRaktar);
    DBComboRaktar->setCurrentIndex(0);
  }
}
