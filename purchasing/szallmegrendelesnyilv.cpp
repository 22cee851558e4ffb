/*
 * Lists supplier orders from a temp table built out of the current filters, and runs the work that
 * starts from a listed order: issuing, deleting, state changes, printing, goods receipt and
 * incoming invoice. The constructor sets the default filters, then creates the commands, and only
 * then builds the menus from them. An order's state follows from its sending and arrival dates. A
 * change to a single order's state, or its deletion, goes through ListazottModositas, which holds
 * it to the row as listed, and the list is refreshed afterwards. The functions at the end open the
 * window with different starting filters.
 */
#include "purchasing/szallmegrendelesnyilv.h"

#include <QAction>
#include <QActionGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

#include "common/datumido.h"
#include "common/devizatizedes.h"
#include "common/foablakhivasok.h"
#include "common/kozos.h"
#include "common/megjelenites.h"
#include "common/nyilvszures.h"
#include "common/szamok.h"
#include "documents/arfolyambeker.h"
#include "masterdata/nyilvexport.h"
#include "masterdata/nyilvmegnyitok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/gombmenu.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlakijeloles.h"
#include "purchasing/bejovoszamlarogzit.h"
#include "purchasing/bevetelezeskiallit.h"
#include "purchasing/szallmegrendeleslistanyomt.h"
#include "purchasing/szallmegrendelesnyomt.h"
#include "purchasing/szallmegrendelesrogzit.h"
#include "purchasing/szallmegrendelesszures.h"
#include "purchasing/szallmegrendelesteteleslista.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"
#include "session/jogkorlat.h"

namespace {

// Names the window in the settings, in the check for an already open register, in the call of the
// partner card and as the key in NyilvMegnyitok, so all of these change together.
const QString kAblakNev = QStringLiteral("SzallMegrendelesnyilvForm");
// ListaSQL writes this table name out as a literal in its create statement; the two must be
// renamed together, or the footer and the invoice from the list would read another table.
const QString kTabla = QStringLiteral("tempszmegrendelesek");
const QString kBeallitasok = QStringLiteral("Beállítások");
// OszlopLablecek pairs these by index with its net, VAT and gross sums, so the order matters. The
// Excel export uses the same names to pick the columns that get a sum.
const char* const kOsszegMezok[] = {"NETTO", "AFA", "BRUTTO"};

// A free function, because its result is needed for the base class constructor, before this
// window's own members exist.
TNyilvantartasBeallitas beallitas() {
  TNyilvantartasBeallitas b;
  b.AblakNev = kAblakNev;
  b.Cim = QStringLiteral("Szállítói megrendelések áttekintése");
  b.DarabSzo = QStringLiteral("db");
  b.TempTabla = kTabla;
  b.GridKulcs = QStringLiteral("SzállMegrendelések");
  b.SugoLap = QStringLiteral("szmegrendeles.htm");
  b.KezdoRendezoMezo = QStringLiteral("KELT");
  b.NevMezo = QStringLiteral("SZLANEV");
  b.MasodikRendezoMezo = QStringLiteral("ID");
  // On only when the stored value is exactly "1"; a missing entry reads as "0" and leaves it off.
  b.ElsoSorra = RegistryOlvas(true, kBeallitasok, QStringLiteral("Számlák áttekintésénél ugrás az elejére"),
                              QStringLiteral("0")) == QLatin1String("1");
  b.OszlopLablec = true;
  b.Bizonylat = {QString(), QStringLiteral("SZMEGRENDELES"), QStringLiteral("SZ_MEGRENDELES"),
                 QStringLiteral("Ezt a megrendelést")};
  b.Bizonylat.Torolt = QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!");
  return b;
}

QString sorszamFelirat(int id) { return QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')'); }

// Null dates travel as invalid QDateTime values between this function and datumErtek, so
// allapotIras can test them with isValid and compare the rest directly.
QDateTime idopont(const QVariant& v) { return v.isNull() ? QDateTime() : v.toDateTime(); }
QVariant datumErtek(const QDateTime& d) {
  // An invalid date becomes a null that still has the date-time type, so the update clears the
  // column.
  return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDateTime>());
}

bool bejovoszamlaAblakNyitva() {
  return AblakHatterbenNyitva({QStringLiteral("BejovoszamlaRogzitForm"), QStringLiteral("BejovoszamlaRogzitTetelForm")});
}

// Joins the IDs without brackets: 4 and 9 give "4,9", an empty list gives an empty string. The
// caller adds the parentheses.
QString idLista(const QList<int>& idk) {
  QStringList l;
  for (int id : idk)
    l << QString::number(id);
  return l.join(QLatin1Char(','));
}

}  // namespace

// Arrival outranks sending, so an order with an arrival date is "E" even without a sending date.
// With neither date the state is the empty string, which is also the data of the first menu item.
QString SzallMegrendelesAllapot(const QDate& feladva, const QDate& beerkezett) {
  if (beerkezett.isValid())
    return QStringLiteral("E");
  return feladva.isValid() ? QStringLiteral("F") : QString();
}

// Anything but "E" and "F" counts as a new order, the empty string included. ListaSQL spells out
// the same three names for the state column, so a changed wording belongs in both places.
QString SzallMegrendelesAllapotNev(const QString& allapot) {
  if (allapot == QLatin1String("E"))
    return QStringLiteral("Beérkezett");
  return allapot == QLatin1String("F") ? QStringLiteral("Szállítás alatt") : QStringLiteral("Új rendelés");
}

namespace {

// The order's state under the lock of its listed change: "F" clears the
// arrival and dates the sending (today, not before the order date), "E"
// dates the arrival (null = today) and the sending when it has none (the
// order date), anything else clears both; dates before the order or the
// sending are refused.
void allapotIras(Lekerdezes& q, int id, const QString& allapot, const QDate& datum) {
  // Midnight of today, so that it compares as a whole day with the other dates set here through
  // startOfDay.
  const QDateTime ma = QDate::currentDate().startOfDay();
  q.Open(QStringLiteral("select KELT, FELADVA, BEERKEZETT from SZMEGRENDELES where ID = ?"), {id});
  const QDateTime kelt = idopont(q.Ertek(QStringLiteral("KELT")));
  QDateTime feladva = idopont(q.Ertek(QStringLiteral("FELADVA")));
  QDateTime beerkezett = idopont(q.Ertek(QStringLiteral("BEERKEZETT")));
  q.Close();
  if (allapot == QLatin1String("F")) {
    beerkezett = QDateTime();
    if (!feladva.isValid())
      feladva = ma;
    // Raises the sending to the order date when it would precede it. An order dated 12 May and
    // marked as sent on 10 May gets 12 May, so "F" is not refused by the check below.
    if (kelt > feladva)
      feladva = kelt;
  } else if (allapot == QLatin1String("E")) {
    beerkezett = datum.isValid() ? datum.startOfDay() : ma;
    // A sending date already stored is kept; only a missing one takes the order date.
    if (!feladva.isValid())
      feladva = kelt;
  } else {
    feladva = beerkezett = QDateTime();
  }
  // Reached with "E" when the stored sending date is earlier than the order date, as that branch
  // leaves a stored date alone. The exception leaves before the update, so neither date is
  // written.
  if (feladva.isValid() && kelt > feladva)
    throw TNyilvElutasitas{QStringLiteral("A megrendelés állapotát nem sikerült átállítani, mert a feladás napja nem "
                                          "lehet a megrendelés napja előtt!")};
  // Together with the check above this keeps order date <= sending <= arrival. An order dated 12
  // May with no sending date and an arrival of 10 May gets 12 May as sending and is refused here.
  if (beerkezett.isValid() && feladva > beerkezett)
    throw TNyilvElutasitas{QStringLiteral("A megrendelés állapotát nem sikerült átállítani, mert a beérkezés napja nem "
                                          "lehet a megrendelés vagy a feladás napja előtt!")};
  q.ExecSQL(QStringLiteral("update SZMEGRENDELES set FELADVA = ?, BEERKEZETT = ? where ID = ?"),
            {datumErtek(feladva), datumErtek(beerkezett), id});
}

}  // namespace

// Marks many orders as arrived today in one unit of work. Orders dated after today are left alone
// and listed to the user, and this still counts as success; false means that the unit itself
// failed.
bool SzallMegrendelesekBeerkezese(const QList<int>& idk) {
  // Taken once, so the three statements and the arrival date work with the same day even if
  // midnight passes meanwhile.
  const QDate ma = QDate::currentDate();
  const QString tomb = BejovoszamlaForrasTomb(idk);
  QStringList kesobbiek;
  const bool sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    // Collects the orders that the two updates skip through their KELT::date <= ? condition; the
    // numbers are needed only for the message at the end.
    for (q.Open(QStringLiteral("select ID from SZMEGRENDELES where ID = any(?::int[]) and KELT::date > ? order by ID"),
                {tomb, ma});
         !q.Eof(); q.Next())
      kesobbiek << q.AsString(QStringLiteral("ID"));
    q.Close();
    // An order that already has an arrival date keeps it. BUILDNO moves with the change, so a
    // register that listed the order earlier can tell that it is no longer the same.
    q.ExecSQL(QStringLiteral("update SZMEGRENDELES set BUILDNO = BUILDNO + 1, BEERKEZETT = ? where ID = any(?::int[]) "
                             "and BEERKEZETT is null and KELT::date <= ?"),
              {ma.startOfDay(), tomb, ma});
    // Must follow the arrival update, since it compares with the date just written. An order of 1
    // May with a sending date of 20 May, marked as arrived on 10 May, gets 1 May as its sending
    // date. An order touched by both statements has its BUILDNO raised by two.
    q.ExecSQL(QStringLiteral("update SZMEGRENDELES set BUILDNO = BUILDNO + 1, FELADVA = KELT where ID = any(?::int[]) "
                             "and (FELADVA is null or BEERKEZETT < FELADVA) and KELT::date <= ?"),
              {tomb, ma});
  });
  if (!sikeres) {
    FigyelmeztetoUzenet(QStringLiteral("A megrendelések állapotának tömeges átállítása nem sikerült! Kézi beállítás "
                                       "szükséges!"));
    return false;
  }
  if (!kesobbiek.isEmpty())
    FigyelmeztetoUzenet(QStringLiteral("Az alábbi megrendelések kelte későbbi a mai napnál, ezért állapotuk nem "
                                       "változott:\r") +
                        kesobbiek.join(QStringLiteral(", ")));
  return true;
}

// ---- the window ----

TSzallMegrendelesnyilvForm::TSzallMegrendelesnyilvForm(QWidget* parent)
    : TNyilvantartasKeret(beallitas(), nullptr, parent) {
  KeresoOszlop = QStringLiteral("SZLANEV");
  setMinimumWidth(1024);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from DEVIZANEM"));
  // With fewer than two currencies on record the amounts use the main currency's digits. From two
  // upwards one column may mix currencies, so every amount is shown with 2 digits.
  OsszegTizedes = q.AsInteger(QStringLiteral("db")) < 2 ? Foablak().FoDevizaVegTizedes : 2;
  q.Close();
  SzuresAlaphelyzet();
  parancsok();
  menuk();
}

TSzallMegrendelesnyilvForm::~TSzallMegrendelesnyilvForm() = default;

// The 13 lists are known only by position, and ListaSQL relies on the same positions: 0 to 6 and
// 12 filter the order, 7 to 11 its lines. Moving one means changing both methods, and
// SzallMegrendelesekTermekre, which fills list 7.
void TSzallMegrendelesnyilvForm::SzuresAlaphelyzet() {
  TSzuresCsopLista* l = SzuroListak;
  SzallMegrendelesSzuroAdatokAlaphelyzet(SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10],
                                         l[11], l[12]);
}

void TSzallMegrendelesnyilvForm::SzuresKikapcsolasElott() { SzuresAlaphelyzet(); }

// Sets only the order date range and the arrival flag; the rest stays as the constructor's
// SzuresAlaphelyzet left it.
void TSzallMegrendelesnyilvForm::InduloElsoalaphelyzet() {
  KimutatasIdoszak(SzuroAdatok.KeltTol, SzuroAdatok.KeltIg);
  SzuroAdatok.Beerkezett = false;
}

bool TSzallMegrendelesnyilvForm::SzuresMeghivasa(bool nincsFrissites) {
  return SzuroRekordSzures(*this, nincsFrissites,
                           [this] { return SzallMegrendelesSzuresDialogus(SzuroAdatok, SzuroListak, false, this); });
}

// Builds a single create-as-select statement. The filters are appended as further conditions after
// the join to ugyfel, so the line with the where clause has to remain the last of the fixed part.
QStringList TSzallMegrendelesnyilvForm::ListaSQL(QStringList& leiras) {
  QStringList sql{
      QStringLiteral("create temp table tempszmegrendelesek as "),
      QStringLiteral("select m.id,m.iktatoszam,m.ugyfelid,u.szlanev,m.kelt,m.vallhatarido,m.feladva,m.beerkezett,"
                     "m.devizanem,m.felhasznalonev,"),
      QStringLiteral("m.netto,m.afa,m.brutto,m.buildno,m.tizedesbeallitasok, "),
      QStringLiteral("(select f.megnevezes from fizmod f where f.id=m.fizmodkod) fizetesimod, "),
      QStringLiteral("(select szm.megnevezes from szallmod szm where szm.id=m.szallmodkod) szallitasimod, "),
      QStringLiteral("(select cs.megnevezes from csoportok cs where cs.id=m.csoport1) csoport1nev, "),
      QStringLiteral("case when m.beerkezett is not null then 'Beérkezett' when m.feladva is not null then "
                     "'Szállítás alatt' else 'Új rendelés' end::citext statusznev "),
      QStringLiteral("from szmegrendeles m, ugyfel u where u.id=m.ugyfelid ")};
  const TSzuresCsopLista* l = SzuroListak;
  SzallMegrendelesSzuroFeltetelek(sql, leiras, SzuroAdatok, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[12]);
  QStringList tetel;
  // The line conditions are gathered in a list of their own because they belong inside a subquery.
  // As the subquery only supplies order IDs, an order with several matching lines is still listed
  // once.
  if (TetelSzuroFeltetelek(tetel, leiras, QStringLiteral("mt"), SzuroAdatok.Tetel, l[7], l[8], l[9], l[10], l[11])) {
    // The product table is joined only when one of lists 9 to 11 has a selection, as their
    // conditions need it.
    const bool termekcsoport = !NincsKijelolve(l[9]) || !NincsKijelolve(l[10]) || !NincsKijelolve(l[11]);
    // Both variants end in a where clause, so the line conditions can follow either of them.
    // Without a product group, mt.fejid>0 is there just to provide that clause.
    sql << QStringLiteral("AND (m.id in (select mt.fejid from szmegrendelestetel mt ")
        << (termekcsoport ? QStringLiteral(",termek t where t.id=mt.termekid ") : QStringLiteral("where mt.fejid>0 "))
        << tetel << QStringLiteral(")) ");
  }
  return {sql.join(QLatin1Char('\n'))};
}

// Field names are plain Latin-1, while the captions hold accented letters and are therefore
// decoded as UTF-8.
QList<TNyilvOszlop> TSzallMegrendelesnyilvForm::Oszlopok() const {
  const auto o = [](const char* mezo, const char* felirat, int szelesseg, bool lathato = true) {
    return TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), szelesseg, lathato};
  };
  const auto kozep = [](TNyilvOszlop oszlop) {
    oszlop.Igazitas = Qt::AlignHCenter;
    return oszlop;
  };
  QList<TNyilvOszlop> l{o("ID", "Sorszám", 7),
                        o("IKTATOSZAM", "Iktatószám", 12),
                        kozep(o("KELT", "Kelt", 12)),
                        o("SZLANEV", "Partner neve", 30),
                        o("FIZETESIMOD", "Fizetési mód", 16),
                        o("SZALLITASIMOD", "Szállítási mód", 16),
                        kozep(o("VALLHATARIDO", "Váll. határidő", 12)),
                        kozep(o("FELADVA", "Feladva", 12)),
                        kozep(o("BEERKEZETT", "Beérkezett", 12)),
                        kozep(o("DEVIZANEM", "Pénzn.", 5))};
  // The amounts take the digits chosen in the constructor, the same that OszlopLablecek uses for
  // the sums below them.
  for (const auto& [mezo, felirat] : {std::pair{"NETTO", "Nettó"}, std::pair{"AFA", "ÁFA"}, std::pair{"BRUTTO", "Bruttó"}})
    l << TNyilvOszlop{QString::fromLatin1(mezo), QString::fromUtf8(felirat), 13, true, {}, OsszegTizedes};
  l << o("CSOPORT1NEV", "Csoport", 15) << o("STATUSZNEV", "Állapot", 11);
  // Carried in the list but not shown. The partner card command, for one, reads UGYFELID from the
  // current row.
  for (const char* rejtett : {"UGYFELID", "BUILDNO", "TIZEDESBEALLITASOK", "FELHASZNALONEV"})
    l << o(rejtett, rejtett, 5, false);
  return l;
}

// Arrival is tested first, as in SzallMegrendelesAllapot. An order that was sent but has not
// arrived keeps the default colour, and so does a row without an ID.
QColor TSzallMegrendelesnyilvForm::SorSzin(const QSqlRecord& sor) const {
  if (sor.value(QStringLiteral("id")).toInt() == 0)
    return {};
  if (!sor.value(QStringLiteral("beerkezett")).isNull())
    return WinSzin(Szinek().SzinStatuszSikeres);
  if (sor.value(QStringLiteral("feladva")).isNull())
    return WinSzin(Szinek().SzinStatuszUj);
  return {};
}

// Besides returning the footers this refreshes the summary members. A filled OsszesitoDevizanem
// means that the whole list is in one currency, and the Excel export relies on it for its sums.
QHash<QString, QString> TSzallMegrendelesnyilvForm::OszlopLablecek() {
  // Cleared first, so that a list that has become empty or mixed does not keep the sums of the
  // previous one.
  OsszesitoDevizanem.clear();
  OsszNetto = OsszAfa = OsszBrutto = 0;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select devizanem,sum(netto) sumnetto,sum(afa) sumafa,sum(brutto) sumbrutto from ") + kTabla +
         QStringLiteral(" group by devizanem"));
  // One group means one currency. A list with both EUR and HUF rows gives two groups, and amounts
  // of different currencies are not added up, so no footer is shown.
  if (q.RecordCount() == 1) {
    OsszesitoDevizanem = q.AsString(QStringLiteral("devizanem"));
    OsszNetto = q.AsFloat(QStringLiteral("sumnetto"));
    OsszAfa = q.AsFloat(QStringLiteral("sumafa"));
    OsszBrutto = q.AsFloat(QStringLiteral("sumbrutto"));
  }
  QHash<QString, QString> l;
  if (OsszesitoDevizanem.isEmpty())
    return l;
  l.insert(QStringLiteral("DEVIZANEM"), OsszesitoDevizanem);
  const double osszegek[] = {OsszNetto, OsszAfa, OsszBrutto};
  for (int i = 0; i < 3; ++i)
    l.insert(QString::fromLatin1(kOsszegMezok[i]), SzamFormazas(osszegek[i], quint8(OsszegTizedes)) + QLatin1Char(' '));
  return l;
}

// ---- rights ----

bool TSzallMegrendelesnyilvForm::raktarJog(int id) {
  return BizonylatRaktarJogosultsag(QStringLiteral("ID"), QStringLiteral("SZMEGRENDELESTETEL"), QString(), id);
}

bool TSzallMegrendelesnyilvForm::tizedesekJok(int id, bool devizaKihagyas) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select TIZEDESBEALLITASOK, DEVIZANEM from SZMEGRENDELES where ID = ?"), {id});
  // An order that is no longer stored passes, as there are no digits to compare; its absence is
  // left to the steps that follow.
  if (q.Eof())
    return true;
  return TizedesbeallitasokEllenorzes(q.AsString(QStringLiteral("TIZEDESBEALLITASOK")),
                                      q.AsString(QStringLiteral("DEVIZANEM")), devizaKihagyas);
}

// ---- commands ----

void TSzallMegrendelesnyilvForm::parancsok() {
  UjAction->setText(QStringLiteral("Új rendelés"));
  // The button is looked up by its object name and may be absent; then only the action gets the
  // new caption.
  if (auto* gomb = findChild<QPushButton*>(QStringLiteral("UjBtn")))
    gomb->setText(QStringLiteral("Új rendelés"));
  MasolasAct->setText(QStringLiteral("Meglévő alapján új megrendelés (másolás)"));
  TBizonylatKiallitas k;
  // These functions run when a command is used, so AktualisID gives the row current at that moment
  // and not the one at the time of wiring.
  k.Ablak = [this](int modositandoId, int masolandoId, int) { return kiallitas(modositandoId, masolandoId); };
  k.RaktarJog = [this] { return raktarJog(AktualisID()); };
  k.TizedesekJok = [this] { return tizedesekJok(AktualisID(), false); };
  k.MegtekintveNyilik = true;
  k.MasolasJog = QStringLiteral("_MEGTEKINT");
  BizonylatParancsok(k);
  ToroltAct->setText(QStringLiteral("Megrendelés törlése"));
  SorosParancs(ToroltAct, [this] { Torles(); });

  ParancsBekotes(SzuresAct, [this] { SzuresMeghivasa(false); });
  ParancsBekotes(SzuresKiAct, [this] {
    SzuresAlaphelyzet();
    // Zero drops the position to return to, whereas the commands on a single order set its ID
    // before they refresh.
    PozicioID = 0;
    Frissites();
  });

  AllapotAct = Parancs(QStringLiteral("AllapotAct"), QStringLiteral("Állapot"), Qt::ALT | Qt::Key_T);
  AllapotMenu = new QMenu(this);
  AllapotMenu->setObjectName(QStringLiteral("AllapotMenu"));
  // The group is exclusive, so at most one state is ticked at a time.
  auto* csoport = new QActionGroup(AllapotMenu);
  // Asked by the menu's opener and again by each item, which a shortcut or
  // a script runs on its own.
  const auto jogos = [this] {
    return JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_STATUSZ")) && SajatJog(QStringLiteral("USER_OWNEDIT"));
  };
  for (const QString& betu : {QString(), QStringLiteral("F"), QStringLiteral("E")}) {
    QAction* a = AllapotMenu->addAction(SzallMegrendelesAllapotNev(betu));
    a->setCheckable(true);
    // The state letter travels with the item; the opener below compares it with the current row's
    // state to find the one to tick.
    a->setData(betu);
    csoport->addAction(a);
    connect(a, &QAction::triggered, this, [this, betu, jogos] {
      // An item can be triggered without the opener, so the empty list and the rights are checked
      // here as well.
      if (SorDarab() == 0 || !jogos())
        return;
      const QString aktualis = SzallMegrendelesAllapot(AktualisErtek(QStringLiteral("feladva")).toDate(),
                                                       AktualisErtek(QStringLiteral("beerkezett")).toDate());
      // Picking the current state again does nothing. Without this, a second "E" would replace the
      // stored arrival date with today, because allapotIras dates the arrival anew.
      if (betu != aktualis)
        MegrendelesStatuszAllit(betu, betu == QLatin1String("E"), QDate());
    });
  }
  SorosParancs(AllapotAct, [this, jogos] {
    if (!jogos())
      return;
    const QString aktualis = SzallMegrendelesAllapot(AktualisErtek(QStringLiteral("feladva")).toDate(),
                                                     AktualisErtek(QStringLiteral("beerkezett")).toDate());
    // Ticks are set from the row at each opening, which also undoes a tick left by a refused
    // change. setChecked does not emit triggered, so no state is written here.
    for (QAction* a : AllapotMenu->actions())
      a->setChecked(a->data().toString() == aktualis);
    AllapotMenu->popup(QCursor::pos());
  });
  ParancsGomb(AllapotAct, QStringLiteral("Allapot"), QStringLiteral("[ Alt+T ]"), 4);

  BizNyomtatasAct = Parancs(QStringLiteral("BizNyomtatasAct"), QStringLiteral("Megrendelés nyomtatása"), Qt::Key_F9);
  ListaNyomtatasAct =
      Parancs(QStringLiteral("ListaNyomtatasAct"), QStringLiteral("Lista nyomtatása"), Qt::SHIFT | Qt::Key_F9);
  EmailAct = Parancs(QStringLiteral("EmailAct"), QStringLiteral("Megrendelés küldése e-mailben"), Qt::Key_F11);
  SorosParancs(BizNyomtatasAct, [this] { MegrendelesKuldese(false); });
  SorosParancs(EmailAct, [this] { MegrendelesKuldese(true); });
  ListaNyomtatasParancs(this, QStringLiteral("SZ_MEGRENDELES_LISTANYOMTATAS"),
                        [this] { return std::make_unique<TSzallMegrendeleslistanyomtForm>(this, this); },
                        ListaNyomtatasAct);
  auto* nyomtatasMenu = new QMenu(this);
  nyomtatasMenu->setObjectName(QStringLiteral("NyomtatasMenu"));
  nyomtatasMenu->addActions({BizNyomtatasAct, ListaNyomtatasAct});
  NyomtatasAct->setShortcut(Qt::ALT | Qt::Key_N);
  // The caption repeats the shortcut set just above, so the two change together.
  if (auto* cimke = findChild<QLabel*>(QStringLiteral("NyomtatasBtnBillentyu")))
    cimke->setText(QStringLiteral("[ Alt+N ]"));
  ParancsBekotes(NyomtatasAct, [nyomtatasMenu] { nyomtatasMenu->popup(QCursor::pos()); });

  SorosParancs(ExcelAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_LISTANYOMTATAS")))
      return;
    const QString fajl = ExportFajlValasztas(QStringLiteral("Szállítió megrendelések listája"));
    // An empty file name means that none was chosen, so nothing is exported.
    if (fajl.isEmpty())
      return;
    TExportTabla t = NyilvExportTabla(*this, {}, {}, {}, {});
    const bool egyDeviza = !OsszesitoDevizanem.isEmpty();
    // Gives a formula for the three amount columns and an empty value for the others. The range
    // "K2:K9" becomes "=SUM(K2:K9)". A list of mixed currencies gets no sums, just as it gets no
    // footers.
    t.Osszesito = [egyDeviza](const TExportOszlop& o, const QString& tartomany) -> QVariant {
      for (const char* mezo : kOsszegMezok)
        if (o.Mezo == QLatin1String(mezo) && egyDeviza)
          return QStringLiteral("=SUM(") + tartomany + QLatin1Char(')');
      return {};
    };
    ExportIras(t, fajl);
  });

  BevetelezesAct =
      Parancs(QStringLiteral("BevetelezesAct"), QStringLiteral("Megrendelés alapján bevételezés rögzítése"));
  // True lets the receipt offer to set the order to arrived. After a modification that itself
  // recorded the arrival, kiallitas passes false.
  SorosParancs(BevetelezesAct, [this] { MegrendelesbolBevetelezes(true); });
  BejSzlaRogzitAct = Parancs(QStringLiteral("BejSzlaRogzitAct"), QStringLiteral("Kiválasztott megrendelés alapján"));
  SorosParancs(BejSzlaRogzitAct, [this] { BejovoszamlaMegrendelesbol(); });
  BejSzlaKijelolesAct =
      Parancs(QStringLiteral("BejSzlaKijelolesAct"), QStringLiteral("Több kiválasztott megrendelés alapján"));
  SorosParancs(BejSzlaKijelolesAct, [this] { KijelolesKezdete(); });
  BejSzlaListaAct = Parancs(QStringLiteral("BejSzlaListaAct"), QStringLiteral("Aktuális táblázat alapján"));
  // Called with no selection: outside the selection mode BejovoszamlaListabol then takes all
  // listed rows.
  SorosParancs(BejSzlaListaAct, [this] { BejovoszamlaListabol({}); });
  ReszteljesitesAct = Parancs(QStringLiteral("ReszteljesitesAct"), QStringLiteral("Részteljesítés kezelése"));
  // Wired only when a handler has been installed, which is why Reszteljesites can call it without
  // testing it first.
  if (SzallMegrendelesReszteljesites())
    SorosParancs(ReszteljesitesAct, [this] { Reszteljesites(); });
  else
    KesobbiParancs(ReszteljesitesAct);

  UAdatlapAct = Parancs(QStringLiteral("UAdatlapAct"), QStringLiteral("Partner adatlapjának megtekintése"),
                        Qt::CTRL | Qt::Key_P);
  SorosParancs(UAdatlapAct, [this] {
    if (!JogosultsagEllenorzes(QStringLiteral("PARTNER_MEGTEKINT")))
      return;
    const int ugyfel = AktualisErtek(QStringLiteral("ugyfelid")).toInt();
    if (ugyfel <= 0)
      FigyelmeztetoUzenet(QStringLiteral("Ennek a partnernek nincs adatlapja!"));
    else
      PartnerAdatlapMeghivas(kAblakNev, ugyfel, 0);
  });
  ErintettTermekekAct = Parancs(QStringLiteral("ErintettTermekekAct"), QStringLiteral("Érintett termékek megtekintése"),
                                Qt::CTRL | Qt::Key_T);
  if (FoablakAblakok().TermeknyilvantartasMegnyitasa)
    SorosParancs(ErintettTermekekAct, [this] {
      const QString id = QString::number(AktualisID());
      // One string carries the query and the title, separated by "|". Order 15 gives "select
      // termekid from szmegrendelestetel where fejid=15|15. sorszámú szállítói megrendelés".
      FoablakAblakok().TermeknyilvantartasMegnyitasa(
          QString(), QStringLiteral("select termekid from szmegrendelestetel where fejid=") + id + QLatin1Char('|') +
                         id + QStringLiteral(". sorszámú szállítói megrendelés"));
    });
  else
    KesobbiParancs(ErintettTermekekAct);
}

void TSzallMegrendelesnyilvForm::menuk() {
  // The three invoice actions have captions that make sense only under this submenu's title.
  const auto bejovoMenu = [this](QMenu* szulo) {
    szulo->addMenu(QStringLiteral("Megrendelés alapján bejövő számla rögzítése"))
        ->addActions({BejSzlaRogzitAct, BejSzlaKijelolesAct, BejSzlaListaAct});
  };
  EgyebMenu->addAction(BevetelezesAct);
  bejovoMenu(EgyebMenu);
  EgyebMenu->addSeparator();
  EgyebMenu->addAction(ReszteljesitesAct);
  EgyebMenu->addSeparator();
  EgyebMenu->addActions({UAdatlapAct, ErintettTermekekAct, EmailAct});

  MenuCim(Jobbgombosmenu, QStringLiteral("Megrendeléshez kapcsolódó műveletek:"));
  Jobbgombosmenu->addActions({ModositAct, MasolasAct, ToroltAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({BizNyomtatasAct, EmailAct});
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(BevetelezesAct);
  // A separate entry that triggers BejSzlaRogzitAct, since that action's own caption would say too
  // little without the submenu title. The state entry below is made the same way.
  Jobbgombosmenu->addAction(QStringLiteral("Megrendelés alapján bejövő számla rögzítése"), BejSzlaRogzitAct,
                            &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addAction(ReszteljesitesAct);
  Jobbgombosmenu->addAction(QStringLiteral("Állapot megváltoztatása"), AllapotAct, &QAction::trigger);
  Jobbgombosmenu->addSeparator();
  Jobbgombosmenu->addActions({UAdatlapAct, ErintettTermekekAct});
}

// A modified order that arrived meanwhile asks whether to take it to stock.
int TSzallMegrendelesnyilvForm::kiallitas(int modositandoId, int masolandoId) {
  const TSzallMegrendeles m = BizonylatNyito<TSzallMegrendeles>(modositandoId, masolandoId, 0);
  // Read before the order window opens, to have the state from before the change. New and copied
  // orders have modositandoId 0 and do not get the question below.
  const bool beerkezettVolt = modositandoId != 0 && !AktualisErtek(QStringLiteral("beerkezett")).isNull();
  QDate beerkezett;
  const int mentett = SzallMegrendelesRogzites(m, &beerkezett);
  // Asked only when this modification brought the arrival: saved, not arrived before, arrived now.
  // The question stands last in the condition, so it appears only if all the rest holds.
  if (mentett > 0 && modositandoId != 0 && !beerkezettVolt && beerkezett.isValid() &&
      IgenNemKerdes(QStringLiteral("Szeretné most készletre venni a megrendelt termékeket?"), QStringLiteral("Kérdés")))
    MegrendelesbolBevetelezes(false);
  return mentett;
}

void TSzallMegrendelesnyilvForm::Torles() {
  const int id = AktualisID();
  // All three rights are checked before the user is asked to confirm.
  if (!raktarJog(id) || !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_TOROL")) ||
      !SajatJog(QStringLiteral("USER_OWNDELETE")))
    return;
  if (!IgenNemKerdes(QStringLiteral("Biztos benne, hogy törölni szeretné ezt a megrendelést?"), sorszamFelirat(id)))
    return;
  // Only the order as listed.
  TListazottModositas m;
  m.Muvelet = TKapcsoltMuvelet::Torles;
  // Header and lines are deleted in the same piece of work. The ID is captured by value, so the
  // work does not depend on which row is current when it runs.
  m.Munka = [id](Lekerdezes& q) {
    q.ExecSQL(QStringLiteral("delete from SZMEGRENDELES where ID = ?"), {id});
    q.ExecSQL(QStringLiteral("delete from SZMEGRENDELESTETEL where FEJID = ?"), {id});
  };
  m.Hiba = QStringLiteral("A megrendelés törlése nem sikerült! Próbálja újra!");
  if (!ListazottModositas(m))
    return;
  PozicioID = id;
  Frissites();
}

// Writes a new state for the current order. bevetelezesKerdes offers a goods receipt afterwards,
// datum is the arrival date for "E" (invalid means today), and sajatValtozasUtan tells that a
// receipt or invoice started from here has just been saved.
void TSzallMegrendelesnyilvForm::MegrendelesStatuszAllit(const QString& allapot, bool bevetelezesKerdes,
                                                         const QDate& datum, bool sajatValtozasUtan) {
  if (SorDarab() == 0)
    return;
  const int id = AktualisID();
  // Only while the order stands in the listed state, and unchanged since it
  // was listed unless this register's own work on it changed it.
  const std::pair<bool, bool> listazott{AktualisErtek(QStringLiteral("feladva")).isNull(),
                                        AktualisErtek(QStringLiteral("beerkezett")).isNull()};
  // The grid still shows the row as it was before a state change whose receipt question is being
  // answered. m_sajatAllapot holds the state written meanwhile and replaces the listed one in the
  // condition; without it, the nested call would find its own change and be refused.
  const std::pair<bool, bool> vart = sajatValtozasUtan ? m_sajatAllapot.value_or(listazott) : listazott;
  TListazottModositas m;
  // Only the presence of the two dates is compared. For a row listed as sent but not arrived the
  // values are false and true, so an arrival recorded elsewhere in the meantime makes the
  // condition fail.
  m.Feltetel = QStringLiteral(" and (FELADVA is null) = ? and (BEERKEZETT is null) = ?");
  m.FeltetelErtekek = {vart.first, vart.second};
  m.ListazottBuildno = !sajatValtozasUtan;
  m.Munka = [id, allapot, datum](Lekerdezes& q) { allapotIras(q, id, allapot, datum); };
  m.Hiba = QStringLiteral("A megrendelés állapotát nem sikerült átállítani!");
  if (!ListazottModositas(m))
    return;
  if (bevetelezesKerdes &&
      IgenNemKerdes(QStringLiteral("Szeretné most készletre venni a megrendelt termékeket?"), QStringLiteral("Kérdés"))) {
    // The pair tells whether sending and arrival are null after the change: "E" gives false,
    // false; "F" gives false, true; a new order gives true, true.
    m_sajatAllapot = std::pair{allapot != QLatin1String("E") && allapot != QLatin1String("F"),
                               allapot != QLatin1String("E")};
    MegrendelesbolBevetelezes(true);
    // Valid only during the nested receipt; a later call must go by the listed state again.
    m_sajatAllapot.reset();
  }
  PozicioID = AktualisID();
  Frissites();
}

// Issues a goods receipt from the current order: rights, then the exchange rate, then the receipt
// window, and the arrival question only once the receipt was accepted.
void TSzallMegrendelesnyilvForm::MegrendelesbolBevetelezes(bool allapotKerdes) {
  const int id = AktualisID();
  if (!SajatJog(QStringLiteral("USER_OWNVIEW")) || !raktarJog(id) ||
      !JogosultsagEllenorzes(QStringLiteral("BEVETBIZONYLAT_UJ")))
    return;
  const QString devizanem = AktualisErtek(QStringLiteral("devizanem")).toString();
  // A forint order goes on with the rate 1 and without the rate window.
  double arfolyam = 1;
  if (!DevizanemForint(devizanem)) {
    // A rate is needed for a foreign order: cancelled, no receipt.
    TArfolyamBekerForm ablak;
    ablak.Devizanem = devizanem;
    // For an order not yet arrived this is an invalid date.
    ablak.ArfolyamDatum = AktualisErtek(QStringLiteral("beerkezett")).toDate();
    if (ModalMutat(&ablak) != QDialog::Accepted)
      return;
    arfolyam = ablak.EditArfolyam->value();
  }
  // The digits are checked first and the window is built last. With no receipt window installed,
  // or one already open, the method ends without a receipt.
  if (!tizedesekJok(id, true) || !FoablakAblakok().BevetelezesKiallitForm ||
      AblakHatterbenNyitva({QStringLiteral("BevetelezesKiallitForm"), QStringLiteral("BizonylatKiallitTetelForm")}))
    return;
  TBevetelezesAdatok adatok;
  adatok.ForrasID = id;
  adatok.ForrasTipus = BevetelezesForrasSzallMegrendeles;
  adatok.Arfolyam = arfolyam;
  const std::unique_ptr<QDialog> ablak = FoablakAblakok().BevetelezesKiallitForm(adatok);
  if (ModalMutat(ablak.get()) != QDialog::Accepted)
    return;
  const auto* bevetelezes = qobject_cast<TBevetelezesKiallitForm*>(ablak.get());
  // The receipt's own date becomes the arrival date. A window of another type gives an invalid
  // date, which allapotIras takes as today.
  const QDate kelt = bevetelezes ? bevetelezes->Bevetelezes.MentettKelt : QDate();
  // The row is the one listed before the receipt, so an order already shown as arrived gets no
  // question. The right is looked at before asking, so a user without it does not see the
  // question.
  if (allapotKerdes && AktualisErtek(QStringLiteral("beerkezett")).isNull() &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("SZ_MEGRENDELES_STATUSZ"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true) &&
      IgenNemKerdes(QStringLiteral("Szeretné a megrendelés állapotát beérkezettre állítani?"), QStringLiteral("Kérdés")))
    MegrendelesStatuszAllit(QStringLiteral("E"), false, kelt, true);
}

// Opens the invoice entry for one order or for a bracketed ID list. Returns 0 when an invoice
// window is already open; the callers take any result up to 0 as nothing saved and then leave the
// orders' state alone.
int TSzallMegrendelesnyilvForm::bejovoszamla(int elsoId, const QString& lista) {
  if (bejovoszamlaAblakNyitva())
    return 0;
  TBejovoszamla adatok;
  adatok.ForrasID = elsoId;
  adatok.ForrasTipus = BejovoszamlaForrasSzallMegrendeles;
  adatok.ForrasIDLista = lista;
  return BejovoszamlaRogzites(adatok);
}

void TSzallMegrendelesnyilvForm::BejovoszamlaMegrendelesbol() {
  const int id = AktualisID();
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")) || !SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !tizedesekJok(id, true))
    return;
  if (bejovoszamla(id, QString()) <= 0)
    return;
  // An invoice gives no arrival date here: the invalid QDate makes the arrival today.
  if (AktualisErtek(QStringLiteral("beerkezett")).isNull() &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("SZ_MEGRENDELES_STATUSZ"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true) &&
      IgenNemKerdes(QStringLiteral("Szeretné a megrendelés állapotát beérkezettre állítani?"), QStringLiteral("Kérdés")))
    MegrendelesStatuszAllit(QStringLiteral("E"), false, QDate(), true);
}

// Makes one incoming invoice from the marked rows or, outside the selection mode, from the whole
// list. Payment method and currency must be the same in all of them; different partners are
// allowed after a question.
void TSzallMegrendelesnyilvForm::BejovoszamlaListabol(const QList<int>& kijeloltek) {
  const bool kijeloles = KijeloloMod();
  // A list of one row goes the way of a single order, with its own checks and its question about
  // that order's state.
  if (!kijeloles && SorDarab() == 1) {
    BejovoszamlaMegrendelesbol();
    return;
  }
  if (!JogosultsagEllenorzes(QStringLiteral("BEJOVOSZAMLA_UJ")))
    return;
  struct Sor {
    int id, ugyfel;
    QString tulajdonos, fizmod, devizanem;
  };
  QList<Sor> sorok;
  Lekerdezes q(MainConnection);
  // The first parameter is true outside the selection mode and lets every row through; in the
  // selection mode it is false and the ID array decides. Reading the temp table keeps the current
  // filter, and ListaRendezes the order shown.
  q.Open(QStringLiteral("select id,ugyfelid,felhasznalonev,coalesce(fizetesimod,'') fizetesimod,devizanem from ") +
             kTabla + QStringLiteral(" where (? or id = any(?::int[])) order by ") + ListaRendezes(),
         {!kijeloles, BejovoszamlaForrasTomb(kijeloltek)});
  for (; !q.Eof(); q.Next())
    sorok << Sor{q.AsInteger(QStringLiteral("id")), q.AsInteger(QStringLiteral("ugyfelid")),
                 q.AsString(QStringLiteral("felhasznalonev")), q.AsString(QStringLiteral("fizetesimod")),
                 q.AsString(QStringLiteral("devizanem"))};
  q.Close();
  if (sorok.isEmpty())
    return;
  bool tobbPartner = false;
  QString idegen;
  const TMainFormAdatok& f = Foablak();
  for (const Sor& s : sorok) {
    tobbPartner |= s.ugyfel != sorok.first().ugyfel;
    // Only the first owner other than the user is kept, so the right to others' orders is asked
    // once after the loop and not for each row. An administrator skips this.
    if (!f.Rendszergazda() && idegen.isEmpty() && !SajatBizonylat(s.tulajdonos))
      idegen = s.tulajdonos;
    // Each row is compared with the first, which is enough to show that all are equal. A missing
    // payment method was read as an empty string, so it matches only other missing ones.
    if (s.fizmod != sorok.first().fizmod) {
      FigyelmeztetoUzenet(QStringLiteral("Csak azonos fizetési módú megrendelések vonhatók össze!"));
      return;
    }
    // Case is ignored here, so "EUR" and "eur" count as the same currency.
    if (s.devizanem.compare(sorok.first().devizanem, Qt::CaseInsensitive) != 0) {
      FigyelmeztetoUzenet(QStringLiteral("Csak azonos pénznemű megrendelések vonhatók össze egy bejövő számlára!"));
      return;
    }
  }
  if (!idegen.isEmpty() && !SajatBizonylatJogosultsag(QStringLiteral("USER_OWNVIEW"), idegen, false))
    return;
  const QString w = kijeloles ? QStringLiteral("kijelölés") : QStringLiteral("lista");
  if (tobbPartner &&
      !IgenNemKerdes(QStringLiteral("A ") + w + QStringLiteral(" több különböző partnerhez tartozó megrendelést tartalmaz!") +
                         QStringLiteral("\r\r") + QStringLiteral("Biztos benne, hogy a ") + w +
                         QStringLiteral(" alapján szeretné a bejövő számlát rögzíteni?") + QStringLiteral("\r") +
                         QStringLiteral("(A bejövő számla képernyőn a partner kézi kiválasztása szükséges!)"),
                     QStringLiteral("Figyelem")))
    return;
  QList<int> idk;
  for (const Sor& s : sorok) {
    // Every order is checked before the invoice window opens, so one unsuitable order stops the
    // whole invoice.
    if (!tizedesekJok(s.id, true))
      return;
    idk << s.id;
  }
  // The first order in list order serves as the source ID and all of them go along as text: 4 and
  // 9 give 4 and "(4,9)".
  if (bejovoszamla(idk.first(), QLatin1Char('(') + idLista(idk) + QLatin1Char(')')) <= 0)
    return;
  // The right is looked at once for all orders. Whatever the answer, the invoice is saved by now,
  // so the selection mode ends and the list is refreshed.
  if (JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("SZ_MEGRENDELES_STATUSZ"), f.CegID, f.FelhasznaloID, true) &&
      IgenNemKerdes(QStringLiteral("Szeretné a megrendelések állapotát beérkezettre állítani?"), QStringLiteral("Kérdés")))
    SzallMegrendelesekBeerkezese(idk);
  KijeloloModKi();
  Frissites();
}

void TSzallMegrendelesnyilvForm::KijelolesKezdete() {
  // The marked IDs come back through the callback. While the selection mode is on,
  // BejovoszamlaListabol does not take its one-row shortcut, so the marked orders are used and not
  // the current row.
  BejovoszamlaKijelolesKezdete(
      *this, QStringLiteral("megrendeléseket"), QStringLiteral("megrendelést"),
      [this](const QList<int>& kijeloltek) { BejovoszamlaListabol(kijeloltek); },
      {AllapotAct, BizNyomtatasAct, ListaNyomtatasAct, EmailAct, BevetelezesAct, BejSzlaRogzitAct, BejSzlaListaAct,
       BejSzlaKijelolesAct, ReszteljesitesAct, UAdatlapAct, ErintettTermekekAct});
}

void TSzallMegrendelesnyilvForm::MegrendelesKuldese(bool email) {
  if (!IrasJogEllenorzes({SzallMegrendelesNyomtatasJogai}) || !SajatJog(QStringLiteral("USER_OWNVIEW")))
    return;
  TSzallMegrendelesnyomtForm ablak(AktualisID(), this);
  // Printing and e-mail share one window; the mode has to be set before it is shown.
  ablak.KuldesMod = email;
  ModalMutat(&ablak);
}

void TSzallMegrendelesnyilvForm::Reszteljesites() {
  const int id = AktualisID();
  if (!JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_MEGTEKINT")) ||
      !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_MODOSIT")) ||
      !JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_UJ")) || !SajatJog(QStringLiteral("USER_OWNVIEW")) ||
      !SajatJog(QStringLiteral("USER_OWNEDIT")) || !raktarJog(id))
    return;
  // An arrived order can still be handled here, but only after the user confirms it.
  if (!AktualisErtek(QStringLiteral("beerkezett")).isNull() &&
      !IgenNemKerdes(QStringLiteral("Ez a megrendelés már Beérkezett állapotú!\rBiztos benne, hogy módosítani kívánja "
                                    "ezt a megrendelést?"),
                     sorszamFelirat(id)))
    return;
  // The handler gets the order's ID, and only a true result leads to a refresh.
  if (!tizedesekJok(id, false) || !SzallMegrendelesReszteljesites()(id))
    return;
  PozicioID = id;
  Frissites();
}

// ---- opening ----

namespace {

// The register, unless the preparation (a filter dialog shown first) says no.
void megnyitas(const std::function<bool(TSzallMegrendelesnyilvForm&)>& elokeszites) {
  if (AblakHatterbenNyitva({kAblakNev}))
    return;
  TSzallMegrendelesnyilvForm ablak;
  ablak.KivalasztasID = -1;
  // Runs on a finished window that is not yet shown, so starting filters belong here. A false
  // result drops the window without showing it; an empty function counts as consent.
  if (elokeszites && !elokeszites(ablak))
    return;
  ModalMutat(&ablak);
}

// The second right is asked only if the first is granted. Opening from the menu and from the info
// panel both go through here.
bool jogok() {
  return JogosultsagEllenorzes(QStringLiteral("SZ_MEGRENDELES_BELEP")) &&
         JogosultsagEllenorzes(QStringLiteral("BESZERZESIAR_MEGTEKINT"));
}

}  // namespace

void SzallMegrendelesekNyilvantartasa() {
  if (jogok())
    megnyitas([](TSzallMegrendelesnyilvForm& ablak) {
      // The starting filters are set before the filter dialog, so the dialog opens with them. If
      // the user wants filtering before reports, leaving the dialog with a false result means that
      // the register does not open.
      ablak.InduloElsoalaphelyzet();
      return !KimutatasElottSzures() || ablak.SzuresMeghivasa(true);
    });
}

void SzallMegrendelesMegnyitasa(int id) {
  megnyitas([id](TSzallMegrendelesnyilvForm& ablak) {
    // The same number as lower and upper bound narrows the list to this one order.
    ablak.SzuroAdatok.SorszamTol = ablak.SzuroAdatok.SorszamIg = QString::number(id);
    return true;
  });
}

void SzallMegrendelesekTermekre(int termekId, const QString& termekNev, int raktarId, const QString& raktarNev) {
  // Capturing by reference is enough, because megnyitas calls the function before it returns.
  megnyitas([&](TSzallMegrendelesnyilvForm& ablak) {
    TTetelSzuroAdatok& t = ablak.SzuroAdatok.Tetel;
    t.TermekID = termekId;
    t.TermekNev = termekNev;
    t.TermekNevSzurMod = 3;
    ablak.SzuroAdatok.Beerkezett = false;
    // A warehouse filter is set only for a real ID, as a single marked entry in list 7, which
    // ListaSQL passes to the line conditions. With 0 the orders of all warehouses stay in.
    if (raktarId > 0)
      ablak.SzuroListak[7] = {{QString::number(raktarId), raktarNev, true}};
    return true;
  });
}

// Connects this module to the main window: the order entry's own commands first, then the
// register, the itemised list and the info panel by command name, and last the opener by which
// other windows reach the register.
void SzallMegrendelesnyilvTelepitese(
    const std::function<void(const QString& parancs, std::function<void()> munka)>& parancsBeallitas) {
  SzallMegrendelesRogzitesTelepitese(parancsBeallitas);
  parancsBeallitas(QStringLiteral("Szlltimegrendelsek1"), [] { SzallMegrendelesekNyilvantartasa(); });
  parancsBeallitas(QStringLiteral("Szlltimegrendelsekttelei1"), [] { SzallMegrendelesTetelekMegnyitasa(); });
  parancsBeallitas(QStringLiteral("LabelDB7InfoPanel"), [] {
    if (jogok())
      megnyitas([](TSzallMegrendelesnyilvForm& ablak) {
        // The info panel sets only the arrival flag and, unlike the menu command, neither a date
        // range nor a filter dialog.
        ablak.SzuroAdatok.Beerkezett = false;
        return true;
      });
  });
  NyilvMegnyitok()[kAblakNev] = [](const TNyilvMegnyitas& m) {
    megnyitas([&m](TSzallMegrendelesnyilvForm& ablak) {
      // Filters handed over by the calling window are loaded over the defaults before the register
      // appears.
      SzuroRekordElotoltes(ablak.SzuroAdatok, m);
      return true;
    });
    return false;
  };
}
