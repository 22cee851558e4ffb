/*
 * Counts work waiting for the user with SQL aggregates and shows each count as a clickable line of
 * a panel. The free functions each build and run a statement, and most go through darab, which
 * reads a single number from a column named db. Statements that depend on the user's warehouses
 * take the allowed list as text and pass it through RaktarIdLista before it enters the SQL. The
 * panel builds its lines once and keeps them in maps by counter number and by object name.
 * InfoPanelFrissites then fills them, and a click on a counter runs the main command that bears
 * the counter's object name.
 */
#include "app/infopanel.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/foparancsok.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "platform/db/lekerdezes.h"
#include "platform/registry/registry.h"
#include "platform/ui/linkcimke.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/keptar.h"

namespace {

// The statement must name its result column db, since the value is read by that name. The values
// bind to the ? marks in order, and a result without rows counts as 0.
int darab(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  const int db = q.Eof() ? 0 : q.AsInteger(QStringLiteral("db"));
  q.Close();
  return db;
}

// " and <kulcs> in (select fejid from <tetelTabla> where [fejtipus and] raktarid in (...))"
QString raktarFeltetel(const QString& raktarak, const QString& kulcs, const QString& tetelTabla,
                       const QString& fejtipus = QString()) {
  // An empty list adds no condition, so all documents count. With "3,5", m.id and megrendelestetel
  // the result is " and m.id in (select t.fejid from megrendelestetel t where t.raktarid in
  // (3,5))". The leading space lets callers append it straight to a where clause.
  const QString lista = RaktarIdLista(raktarak);
  if (lista.isEmpty())
    return QString();
  QString sql = QStringLiteral(" and ") + kulcs + QStringLiteral(" in (select t.fejid from ") + tetelTabla +
                QStringLiteral(" t where ");
  // Limits the match to lines of one head type; without it a line of another type with an equal
  // fejid would match as well. The type goes into the text unquoted by any escape, so pass
  // constants from the code.
  if (!fejtipus.isEmpty())
    sql += QStringLiteral("t.fejtipus='") + fejtipus + QStringLiteral("' and ");
  return sql + QStringLiteral("t.raktarid in (") + lista + QStringLiteral("))");
}

// Lines of the panel top to bottom, by counter number.
const int kSorrend[] = {8, 1, 2, 3, 4, 9, 7, 6, 5, 10};

// Indexed directly by counter number. Counters start at 1, so the empty first element keeps the
// indexes in step.
const char* const kFeliratok[] = {"",
                                  "Lejárt kintlévőségek:",
                                  "Lejárt díjbekérők:",
                                  "Lejárt árajánlatok:",
                                  "Esedékes bejövő számlák:",
                                  "Házipénztár figyelmeztetés:",
                                  "Globális min. készlet alatt:",
                                  "Aktív szállítói rendelések:",
                                  "Új vevői rendelések:",
                                  "Aktív munkalapok:",
                                  "NAV figyelmeztetés:"};

// Number 5 gives LabelDB5InfoPanel. This name is the command name run on a click and also the key
// of m_sorIndex.
QString szamlaloNev(int sorszam) { return QStringLiteral("LabelDB%1InfoPanel").arg(sorszam); }

}  // namespace

// Each item is parsed and written out again as an integer, so nothing but numbers and commas gets
// into the SQL. Items that are not integers are dropped: "3, x,5" becomes "3,5". An empty result
// means no warehouse limit to the callers.
QString RaktarIdLista(const QString& raktarak) {
  QStringList idk;
  for (const QString& r : raktarak.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    bool ok = false;
    const int id = r.trimmed().toInt(&ok);
    if (ok)
      idk << QString::number(id);
  }
  return idk.join(QLatin1Char(','));
}

int NyitottMegrendelesekDb(const QString& raktarak) {
  return darab(QStringLiteral("select count(m.id) as db from megrendeles m where m.statusz is null") +
               raktarFeltetel(raktarak, QStringLiteral("m.id"), QStringLiteral("megrendelestetel")));
}

// The comparison with the due date is strict, so an invoice due today is not overdue yet. The null
// test on hivatkozasjelzo is needed because in SQL a null compared with <> is not true, and
// invoices without a mark would drop out.
int LejartKintlevosegekDb(const QDate& ma, const QString& raktarak) {
  // Cancelled invoices are those a cancelling invoice refers to by number.
  return darab(QStringLiteral("select count(sz.id) as db from szamla sz where sz.tipusinfo<>'N' and sz.tipusinfo<>'F' "
                              "and sz.kiegyenlites is null and sz.kiegyenlitve<=sz.brutto and sz.esedekesseg<? "
                              "and (sz.hivatkozasjelzo<>'S' or sz.hivatkozasjelzo is null) "
                              "and not exists (select 1 from szamla st where st.hivatkozasjelzo='S' "
                              "and st.hivatkozasiszam=sz.szamlaszam)") +
                   raktarFeltetel(raktarak, QStringLiteral("sz.id"), QStringLiteral("biztetel"), QStringLiteral("S")),
               {ma});
}

int LejartDijbekerokDb(const QDate& ma) {
  return darab(QStringLiteral("select count(id) as db from dijbekero where statusz is null and esedekesseg<?"), {ma});
}

int LejartArajanlatokDb(const QDate& ma) {
  return darab(QStringLiteral("select count(id) as db from arajanlat where statusz is null and esedekesseg<?"), {ma});
}

// The limit is inclusive and has no lower bound: on the 10th it counts invoices due up to the
// 13th, together with those already overdue.
int EsedekesBejovoSzamlakDb(const QDate& ma) {
  return darab(QStringLiteral("select count(id) as db from bejovoszamla where kiegyenlites is null and esedekesseg<=?"),
               {ma.addDays(3)});
}

int AktivMunkalapokDb() { return darab(QStringLiteral("select count(id) as db from munkalap where statusz<>4")); }

int AktivSzallitoiRendelesekDb(const QString& raktarak) {
  return darab(QStringLiteral("select count(m.id) as db from szmegrendeles m where m.beerkezett is null") +
               raktarFeltetel(raktarak, QStringLiteral("m.id"), QStringLiteral("szmegrendelestetel")));
}

int MinimumAlattiTermekekDb(const QString& raktarak, bool tobbRaktarMenu, bool raktariTermekek) {
  const QString lista = RaktarIdLista(raktarak);
  // The warehouse minimum applies when the menu flag is on and the list holds exactly one id,
  // which shows as a non-empty list without a comma. "7" uses t.rminkeszlet, while "3,7" or an
  // empty list uses t.minkeszlet.
  const bool raktari = tobbRaktarMenu && !lista.isEmpty() && !lista.contains(QLatin1Char(','));
  const QString oszlop = raktari ? QStringLiteral("t.rminkeszlet") : QStringLiteral("t.minkeszlet");
  QStringList sql{QStringLiteral("select count(*) as db from (select t.id from termek t "
                                 "left outer join keszletegyenleg e on e.termekid=t.id ")};
  // This belongs to the join condition, so it must come before the where part. In the where clause
  // it would drop products that have no stock row in the warehouse, and those are the ones with
  // zero stock.
  if (raktari)
    sql << QStringLiteral("and e.raktarid=") + lista + QLatin1Char(' ');
  sql << QStringLiteral("where t.keszletkezeles='T' and t.torolt is null ");
  if (raktari && raktariTermekek)
    RaktariTermekekSQLFeltetel(sql, lista, QStringLiteral("t"), QStringLiteral("bt3"), QStringLiteral("mt"),
                               QStringLiteral("szmt"));
  // A product without stock rows sums to null, which coalesce turns into 0, so with a minimum of 5
  // it is counted. Rounding to six decimals keeps a sum such as 4.9999999 from falling under 5.
  // The minimum is in the group by because having uses it outside an aggregate.
  sql << QStringLiteral("group by t.id,") + oszlop +
             QStringLiteral(" having coalesce(round(sum(e.keszlet),6),0)<") + oszlop +
             QStringLiteral(") x");
  return darab(sql.join(QString()));
}

QStringList HazipenztarFigyelmeztetesek() {
  QStringList sorok;
  Lekerdezes q(MainConnection);
  // The balance is income less expense plus the currency's opening balance: 50 - 200 + 100 gives
  // -50. A currency without a petty-cash movement yields no row and therefore no warning.
  q.Open(QStringLiteral(
      "select pm.devizanem, sum(pm.bevetel)-sum(pm.kiadas)+coalesce(d.hpnyitoegyenleg,0) as sumegyenleg, "
      "d.hpmaxnapizaro from penzmozgasok pm, devizanem d where pm.pvagyb='P' and d.megnevezes=pm.devizanem "
      "group by pm.devizanem, d.hpmaxnapizaro, d.hpnyitoegyenleg order by pm.devizanem"));
  for (; !q.Eof(); q.Next()) {
    const double egyenleg = q.AsFloat(QStringLiteral("sumegyenleg"));
    const double maximum = q.AsFloat(QStringLiteral("hpmaxnapizaro"));
    const QString deviza = q.AsString(QStringLiteral("devizanem"));
    // A currency gives at most one line, and a maximum of 0 switches the upper check off.
    if (egyenleg < 0)
      sorok << deviza + QStringLiteral(" pénztár egyenlege jelenleg mínuszban!");
    else if (maximum > 0 && egyenleg > maximum)
      sorok << deviza + QStringLiteral(" pénztár egyenlege meghaladja a napi maximum záró összeget!");
  }
  q.Close();
  return sorok;
}

int NavStatuszDb() {
  return darab(QStringLiteral("select count(id) as db from szamla where navstatus>=1 and navstatus<1000"));
}

TInfoPanel::TInfoPanel(QWidget* szulo) : QFrame(szulo) {
  setObjectName(QStringLiteral("InfoPanel"));
  auto* fo = new QVBoxLayout(this);
  auto* fej = new QHBoxLayout;
  InfoPanelCim = new QLabel(QStringLiteral("Információs pult"), this);
  InfoPanelCim->setObjectName(QStringLiteral("InfoPanelCim"));
  QFont cimBetu = InfoPanelCim->font();
  cimBetu.setBold(true);
  InfoPanelCim->setFont(cimBetu);
  InfoPanelImgClose = new QLabel(this);
  InfoPanelImgClose->setObjectName(QStringLiteral("InfoPanelImgClose"));
  InfoPanelImgClose->setPixmap(TKepTarForm::Ikon(QStringLiteral("MainImageClose")).pixmap(14));
  InfoPanelImgClose->setCursor(Qt::PointingHandCursor);
  // A plain QLabel has no click signal, so eventFilter watches this one for the mouse release.
  InfoPanelImgClose->installEventFilter(this);
  fej->addWidget(InfoPanelCim, 1);
  fej->addWidget(InfoPanelImgClose);
  fo->addLayout(fej);

  m_sorok = new QFormLayout;
  m_sorok->setVerticalSpacing(6);
  for (int sorszam : kSorrend) {
    auto* felirat = new QLabel(QString::fromUtf8(kFeliratok[sorszam]), this);
    auto* szamlalo = new LinkCimke(QStringLiteral("0 db"), this);
    szamlalo->setObjectName(szamlaloNev(sorszam));
    const QString nev = szamlalo->objectName();
    connect(szamlalo, &LinkCimke::Click, this, [nev] { FoParancsFuttatas(nev); });
    // Must run before addRow: the row count at this point is the index the new row will get.
    // Counter 8 comes first in kSorrend and gets row 0, counter 1 gets row 1.
    m_sorIndex.insert(nev, m_sorok->rowCount());
    m_sorok->addRow(felirat, szamlalo);
    m_feliratok.insert(sorszam, felirat);
    m_szamlalok.insert(sorszam, szamlalo);
  }
  fo->addLayout(m_sorok);
  LabelInfoPanelFrissit = new LinkCimke(QStringLiteral("Frissítés"), this);
  LabelInfoPanelFrissit->setObjectName(QStringLiteral("LabelInfoPanelFrissit"));
  connect(LabelInfoPanelFrissit, &LinkCimke::Click, this, &TInfoPanel::InfoPanelFrissites);
  fo->addWidget(LabelInfoPanelFrissit, 0, Qt::AlignRight);
  // Has to follow the loop, because it walks the counters stored there.
  EngedelyezesFrissites();
}

// Hints depend on which commands work at the time of the call, so call it again after more
// commands are installed.
void TInfoPanel::EngedelyezesFrissites() {
  for (LinkCimke* szamlalo : std::as_const(m_szamlalok))
    szamlalo->setToolTip(FoParancsMukodik(szamlalo->objectName()) ? QStringLiteral("Megtekintés") : HamarosanSzoveg);
}

LinkCimke* TInfoPanel::Szamlalo(int sorszam) const { return m_szamlalok.value(sorszam); }

QLabel* TInfoPanel::Felirat(int sorszam) const { return m_feliratok.value(sorszam); }

// The name must be one set in the constructor, since a missing key reads as row 0.
void TInfoPanel::SorLathatosag(const QString& szamlalo, bool lathato) {
  m_sorok->setRowVisible(m_sorIndex.value(szamlalo), lathato);
}

// isHidden reads the state of the counter itself, whereas isVisible would also be false while a
// parent is hidden. The number must be an existing counter, as the pointer is used unchecked.
bool TInfoPanel::SorLathato(int sorszam) const { return !m_szamlalok.value(sorszam)->isHidden(); }

void TInfoPanel::KeszletFelirat(bool raktariMinimum) {
  m_feliratok.value(6)->setText(raktariMinimum ? QStringLiteral("Minimum alatti készlet:")
                                               : QStringLiteral("Globális min. készlet alatt:"));
}

void TInfoPanel::Kiiras(int sorszam, int db) { m_szamlalok.value(sorszam)->setText(QString::number(db) + QStringLiteral(" db")); }

void TInfoPanel::InfoPanelFrissites() {
  HomokoraKurzor kurzor;
  const QString raktarak = EngedelyezettRaktarakLekerdezes();
  const QDate ma = QDate::currentDate();
  NyitottMegrendelesekFrissites();
  Kiiras(1, LejartKintlevosegekDb(ma, raktarak));
  Kiiras(2, LejartDijbekerokDb(ma));
  Kiiras(3, LejartArajanlatokDb(ma));
  Kiiras(4, EsedekesBejovoSzamlakDb(ma));
  if (SorLathato(9))
    Kiiras(9, AktivMunkalapokDb());
  Kiiras(7, AktivSzallitoiRendelesekDb(raktarak));
  if (SorLathato(6))
    Kiiras(6, MinimumAlattiTermekekDb(raktarak, TobbRaktarMenu,
                                      RegistryOlvas(true, QStringLiteral("Beállítások"),
                                                    QStringLiteral("Adott raktár termékei"),
                                                    QStringLiteral("0")) == QLatin1String("1")));
  if (SorLathato(5)) {
    // The texts are kept so that a click on the counter can show the same warnings that were
    // counted.
    HPFigyelemMemo = HazipenztarFigyelmeztetesek();
    Kiiras(5, HPFigyelemMemo.size());
  }
  InfopanelNavStatusFrissites(false);
}

void TInfoPanel::NyitottMegrendelesekFrissites() {
  try {
    // The warehouse lookup stands inside the try as well, so its database error is also swallowed.
    Kiiras(8, NyitottMegrendelesekDb(EngedelyezettRaktarakLekerdezes()));
  } catch (const AdatbazisHiba&) {
    // The counter keeps its last value; the next refresh tries again.
  }
}

int TInfoPanel::InfopanelNavStatusFrissites(bool kenyszer) {
  // Without force a hidden panel or line returns 0 with no query, so that 0 does not mean that
  // nothing is pending.
  if (!kenyszer && !(isVisible() && SorLathato(10)))
    return 0;
  const int db = NavStatuszDb();
  Kiiras(10, db);
  return db;
}

// Shows the list from the last refresh and does not query again, so the text agrees with the
// number on the counter.
void TInfoPanel::LabelDB5InfoPanelClick() {
  if (HPFigyelemMemo.isEmpty())
    TajekoztatoUzenet(QStringLiteral("Jelenleg nincs megjeleníthető figyelmeztetés!"), QStringLiteral("Információ"));
  else
    FigyelmeztetoUzenet(QStringLiteral("Házipénztár figyelmeztetés:\r\r") + HPFigyelemMemo.join(QStringLiteral("\r\n")));
}

bool TInfoPanel::eventFilter(QObject* o, QEvent* e) {
  if (o == InfoPanelImgClose && e->type() == QEvent::MouseButtonRelease) {
    // The panel does not hide itself; whoever is connected to the signal decides. Returning true
    // ends the handling of this event.
    Q_EMIT Bezaras();
    return true;
  }
  return QFrame::eventFilter(o, e);
}
