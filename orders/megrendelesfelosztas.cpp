/*
 * Splits an order in two: the quantities marked as deliverable later move to a new order, and the
 * rest stays on the original. The window copies the order's header and lines into temporary
 * tables, shows the lines in a grid and, for customer orders, proposes later quantities from free
 * stock. Saving runs in a fixed sequence: the typed quantities are rounded and checked, a working
 * copy is built for the new order and for the kept one, and the issuing frame then writes both.
 * The temporary tables carry the data between these steps, so they must all run on one database
 * session.
 */
#include "orders/megrendelesfelosztas.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

#include "common/ablakelemek.h"
#include "common/beallitasok.h"
#include "common/gridbeallitas.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/megjelenites.h"
#include "common/megrendeleseladas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "orders/megrendelesnyilv.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/kapcsolatvesztes.h"

namespace {

// These are model column positions. The header labels, the field list that fills the rows and the
// default widths follow the same order, so a column moved here has to move in all of them.
enum Oszlop { Nev, Kod, Cikkszam, Rendelt, Kesobb, Mee };
const QString kGridKulcs = QStringLiteral("Megrendeles_felosztas");
const QString kFelirat = QStringLiteral("Későbbi teljesítés");

// The later quantity typed with the quantity decimals.
class TMennyisegDelegate : public QStyledItemDelegate {
 public:
  TMennyisegDelegate(int tizedes, QObject* szulo) : QStyledItemDelegate(szulo), m_tizedes(tizedes) {}
  QWidget* createEditor(QWidget* szulo, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QDoubleSpinBox(szulo);
    e->setDecimals(m_tizedes);
    // Negative values have to be typeable because an order line may itself have a negative
    // quantity. The sign and the limit are checked per line in Ellenorzesok, not by the editor.
    e->setRange(-1e12, 1e12);
    e->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return e;
  }
  // The base call fills the option from the model, alignment included, so the right alignment has
  // to be set after it.
  void initStyleOption(QStyleOptionViewItem* opcio, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(opcio, index);
    opcio->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
  }
  QString displayText(const QVariant& ertek, const QLocale&) const override {
    return SzamFormazas(ertek.toDouble(), quint8(m_tizedes));
  }

 private:
  int m_tizedes;
};

// A utility statement takes no parameters: ids go in as numbers.
void munkaTabla(Lekerdezes& q, const QString& nev, const QString& select) {
  // The drop lets the same table be built again, for instance when saving is retried in the same
  // window. The pg_temp prefix limits it to this session's temporary tables, so a permanent table
  // of the same name is not touched.
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + nev);
  q.ExecSQL(QStringLiteral("create temp table ") + nev + QStringLiteral(" as ") + select);
}

// Dropped when the window closes. A working table created under a name not listed here would stay
// until the database session ends.
const QStringList kMunkaTablak{QStringLiteral("tempfelosztasfej"),     QStringLiteral("tempfelosztastetel"),
                               QStringLiteral("tempfelajanlottkeszlet"), QStringLiteral("tempujrendelesfej"),
                               QStringLiteral("tempujrendelestetel"),   QStringLiteral("temporigrendelesfej"),
                               QStringLiteral("temporigrendelestetel")};

}  // namespace

// The order's id and type are assigned only after construction, so nothing here may depend on
// them. Texts that differ between customer and supplier orders are set in ElsoMegjelenes.
TMegrendelesFelosztasForm::TMegrendelesFelosztasForm(QWidget* parent) : TParbeszedKeret(parent) {
  setObjectName(QStringLiteral("MegrendelesFelosztasForm"));
  setWindowTitle(QStringLiteral("Megrendelés részteljesítése"));
  auto* fo = new QVBoxLayout(this);
  AblakFejFelirat = FejFeliratKeszites(this, fo, windowTitle());
  auto* adatok = new QGroupBox(QStringLiteral("Megrendelés adatai"), this);
  auto* racs = new QGridLayout(adatok);
  // Puts a caption and an empty value label side by side and hands the value label back through
  // the reference. The caption is returned as well, because the one before the partner's name
  // changes with the kind of order.
  const auto adat = [&](int sor, int oszlop, const QString& felirat, QLabel*& ertek) {
    auto* f = new QLabel(felirat, adatok);
    ertek = new QLabel(adatok);
    racs->addWidget(f, sor, oszlop);
    racs->addWidget(ertek, sor, oszlop + 1);
    return f;
  };
  adat(0, 0, QStringLiteral("Sorszám:"), SorszamLabel);
  adat(0, 2, QStringLiteral("Iktatószám:"), IktatoszamLabel);
  adat(1, 0, QStringLiteral("Megrendelés dátuma:"), KeltLabel);
  NevFelirat = adat(1, 2, QStringLiteral("Vevő neve:"), NevLabel);
  racs->setColumnStretch(3, 1);
  fo->addWidget(adatok);
  wwDBGrid1 = new QTableView(this);
  wwDBGrid1->setObjectName(QStringLiteral("wwDBGrid1"));
  Tetelek = new QStandardItemModel(0, 6, this);
  Tetelek->setHorizontalHeaderLabels({QStringLiteral("Megnevezés"), QStringLiteral("Termékkód"),
                                      QStringLiteral("Cikkszám"), QStringLiteral("Rendelt mennyiség"), kFelirat,
                                      QStringLiteral("Mee.")});
  wwDBGrid1->setModel(Tetelek);
  wwDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Any trigger opens an editor, but only on cells whose item is editable. The loading code grants
  // that to the later quantity alone.
  wwDBGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
  wwDBGrid1->verticalHeader()->hide();
  fo->addWidget(wwDBGrid1, 1);
  auto* figyelem = new QFrame(this);
  figyelem->setObjectName(QStringLiteral("FigyelmeztetoDoboz"));
  figyelem->setFrameStyle(QFrame::Box);
  figyelem->setStyleSheet(QStringLiteral("#FigyelmeztetoDoboz { border: 1px dotted; }"));
  auto* fl = new QVBoxLayout(figyelem);
  auto* cim = new QLabel(QStringLiteral("<b>FIGYELMEZTETÉS!</b>"), figyelem);
  fl->addWidget(cim);
  auto* szoveg = new QLabel(QStringLiteral("A Mentés gomb hatására az eredeti rendelés módosulni fog és a nem "
                                           "teljesíthető mennyiségek egy új rendelésként rögzülnek!"),
                            figyelem);
  szoveg->setWordWrap(true);
  fl->addWidget(szoveg);
  TippLabel = new QLabel(figyelem);
  TippLabel->setWordWrap(true);
  fl->addWidget(TippLabel);
  fo->addWidget(figyelem);
  QPushButton *ok = nullptr, *megse = nullptr;
  MentesMegseSugoSor(this, fo, ok, megse, QStringLiteral("megrendelesfelosztas.htm"), [this] { ActMentesExecute(); });
  ListaAblak(781);
}

TMegrendelesFelosztasForm::~TMegrendelesFelosztasForm() = default;

// Goes in front of the table names, so one set of statements serves both kinds: megrendeles for
// customer orders, szmegrendeles for supplier orders.
QString TMegrendelesFelosztasForm::elotag() const { return vevoi() ? QString() : QStringLiteral("sz"); }

// Finishes what the constructor could not: the texts for the kind of order, the delegates and the
// data. The quantity decimals are read before the delegates are made, since each delegate keeps
// its own copy of the number.
void TMegrendelesFelosztasForm::ElsoMegjelenes() {
  const QString cim = vevoi() ? QStringLiteral("Vevői megrendelés részteljesítése")
                              : QStringLiteral("Szállítói megrendelés részteljesítése");
  setWindowTitle(cim);
  AblakFejFelirat->setText(cim);
  NevFelirat->setText(vevoi() ? QStringLiteral("Vevő neve:") : QStringLiteral("Partner neve:"));
  TippLabel->setText(vevoi() ? QStringLiteral("A \"Későbbi teljesítés\" oszlopban adja meg azokat a mennyiségeket, "
                                              "melyeket csak később tud (kíván) teljesíteni!")
                             : QStringLiteral("A \"Későbbi teljesítés\" oszlopban adja meg azokat a mennyiségeket, "
                                              "melyeket a szállító csak később tud teljesíteni!"));
  m_mennyiseg = quint8(Foablak().MennyisegTizedes);
  wwDBGrid1->setItemDelegateForColumn(Rendelt, new TMennyisegDelegate(m_mennyiseg, wwDBGrid1));
  wwDBGrid1->setItemDelegateForColumn(Kesobb, new TMennyisegDelegate(m_mennyiseg, wwDBGrid1));
  if (!BizonylatAdatokBetoltese()) {
    FigyelmeztetoUzenet(QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!"));
    // The rejection waits for the event loop, so the window is closed after this function has
    // returned and not in the middle of its first showing.
    QTimer::singleShot(0, this, &QDialog::reject);
    return;
  }
  // The split lines go with a lost connection: the window closes then.
  MunkatablasAblak(this);
  const QFontMetrics fm(wwDBGrid1->font());
  // Widths in average characters, in column order. A column gets the larger of this and its
  // title's width plus 8 pixels, and then 12 pixels more in either case.
  const int szelessegek[] = {50, 13, 13, 7, 7, 5};
  // The quantity columns at least as wide as their titles.
  for (int o = 0; o < 6; ++o)
    wwDBGrid1->setColumnWidth(
        o, std::max(fm.averageCharWidth() * szelessegek[o],
                    fm.horizontalAdvance(Tetelek->headerData(o, Qt::Horizontal).toString()) + 8) +
               12);
  // Comes after the default widths, which would otherwise overwrite whatever is loaded under the
  // key that done() saves to.
  GridOszlopokBetoltese(*wwDBGrid1, kGridKulcs);
  wwDBGrid1->setCurrentIndex(Tetelek->index(0, Kesobb));
  wwDBGrid1->setFocus();
}

// QDialog sends both accept and reject through done, so the grid columns are saved and the working
// tables dropped whichever way the window ends.
void TMegrendelesFelosztasForm::done(int r) {
  GridOszlopokMentese(*wwDBGrid1, kGridKulcs);
  munkaTablakTorlese();
  TParbeszedKeret::done(r);
}

// An ordinary database error is swallowed, because a leftover table does no harm: munkaTabla drops
// it before creating it again. A lost connection is passed on to the caller.
void TMegrendelesFelosztasForm::munkaTablakTorlese() {
  try {
    Lekerdezes q(MainConnection);
    for (const QString& t : kMunkaTablak)
      q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + t);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

// Copies the order into the working tables and fills the window from those copies, not from the
// stored rows. Returns false when the header copy is empty, meaning the order no longer exists.
bool TMegrendelesFelosztasForm::BizonylatAdatokBetoltese() {
  Lekerdezes q(MainConnection);
  munkaTabla(q, QStringLiteral("tempfelosztasfej"),
             QStringLiteral("select * from ") + elotag() + QStringLiteral("megrendeles where id=") +
                 QString::number(BizonylatID));
  // Subtracting the quantity from itself gives a zero whose numeric type follows the quantity's. A
  // plain 0 would make an integer column, and a later quantity such as 2.5 would be rounded when
  // stored in it.
  munkaTabla(q, QStringLiteral("tempfelosztastetel"),
             QStringLiteral("select *,(mennyiseg-mennyiseg) as kesobbmenny from ") + elotag() +
                 QStringLiteral("megrendelestetel where fejid=") + QString::number(BizonylatID));
  q.Open(QStringLiteral("select fej.*,") +
         (vevoi() ? QStringLiteral("fej.ugyfelnev as partnernev ")
                  : QStringLiteral("(select u.szlanev from ugyfel u where u.id=fej.ugyfelid) as partnernev ")) +
         QStringLiteral("from tempfelosztasfej fej"));
  if (q.Eof())
    return false;
  try {
    // The order's own quantity decimals are read into a local and dropped: quantities keep the
    // program-wide setting in m_mennyiseg. Only the unit price, line and total decimals are taken
    // from the order.
    quint8 mennyiseg = 0;
    TizedesBeallitasokBontasa(q.AsString(QStringLiteral("tizedesbeallitasok")), mennyiseg, m_egysegar, m_resz, m_veg);
  } catch (const std::invalid_argument&) {
    // The current settings of the home currency stay.
  }
  m_mentettId = 0;
  SorszamLabel->setText(QString::number(BizonylatID));
  IktatoszamLabel->setText(q.AsString(QStringLiteral("iktatoszam")));
  KeltLabel->setText(q.AsDateTime(QStringLiteral("kelt")).toString(QStringLiteral("yyyy.MM.dd.")));
  NevLabel->setText(q.AsString(QStringLiteral("partnernev")));
  q.Close();
  // Has to run before the lines are read, since the grid takes its starting values from the
  // kesobbmenny column that the proposal updates. Supplier orders start with zeros.
  if (vevoi())
    KesobbMennyFelajanlas();
  q.Open(QStringLiteral("select id,termeknev,termekkod,cikkszam,mennyiseg,kesobbmenny,mee from tempfelosztastetel "
                        "order by id"));
  Tetelek->setRowCount(0);
  for (; !q.Eof(); q.Next()) {
    QList<QStandardItem*> sor;
    for (const char* mezo : {"termeknev", "termekkod", "cikkszam", "mennyiseg", "kesobbmenny", "mee"}) {
      auto* elem = new QStandardItem;
      elem->setData(q.Ertek(QString::fromLatin1(mezo)), Qt::EditRole);
      elem->setEditable(QLatin1String(mezo) == QLatin1String("kesobbmenny"));
      sor << elem;
    }
    // The line's id travels hidden in the first cell. AdatmentesElokeszites uses it to write each
    // typed quantity back to the right row.
    sor[Nev]->setData(q.AsInteger(QStringLiteral("id")), Qt::UserRole);
    sor[Kesobb]->setBackground(WinSzin(Szinek().SzinStatuszUj));
    Tetelek->appendRow(sor);
  }
  return true;
}

// Proposes as later whatever the free stock cannot cover. Free stock is counted per product and
// warehouse: the balance, or 0 where there is none, less the quantities on other orders marked as
// reserving. This order is left out of that sum, and a negative sum counts as 0, so it cannot
// raise the free amount.
void TMegrendelesFelosztasForm::KesobbMennyFelajanlas() {
  // The proposal is help only: a failure leaves it as far as it got.
  try {
    Lekerdezes q(MainConnection);
    // The stock less what the other orders reserve.
    q.Open(QStringLiteral("select tmp.termekid,tmp.raktarid,coalesce(e.keszlet,0)::float8 - greatest(coalesce(("
                          "select sum(mt.mennyiseg) from megrendeles m join megrendelestetel mt on m.id=mt.fejid "
                          "where m.foglalas='T' and mt.termekid=tmp.termekid and mt.raktarid=tmp.raktarid and m.id<>?),"
                          "0),0) as szabad "
                          "from (select distinct termekid,raktarid from tempfelosztastetel) tmp "
                          "left join keszletegyenleg e on e.termekid=tmp.termekid and e.raktarid=tmp.raktarid"),
           {BizonylatID});
    // A running balance: each line served below takes its quantity out, so several lines of one
    // product in one warehouse share the same stock.
    QHash<QPair<int, int>, double> szabad;
    for (; !q.Eof(); q.Next())
      szabad.insert({q.AsInteger(QStringLiteral("termekid")), q.AsInteger(QStringLiteral("raktarid"))},
                    q.AsFloat(QStringLiteral("szabad")));
    // Smaller quantities come first, so more lines can be delivered in full, and the id settles
    // ties. Lines with zero or negative quantity and products without stock keeping are not
    // selected and keep 0 as their later quantity.
    q.Open(QStringLiteral("select id,termekid,raktarid,mennyiseg from tempfelosztastetel where mennyiseg>0 and "
                          "termekid in (select t.id from termek t where t.keszletkezeles='T') order by mennyiseg,id"));
    QStringList idk, kesobbiek;
    for (; !q.Eof(); q.Next()) {
      const double mennyiseg = q.AsFloat(QStringLiteral("mennyiseg"));
      const auto kulcs = QPair<int, int>(q.AsInteger(QStringLiteral("termekid")), q.AsInteger(QStringLiteral("raktarid")));
      // With 10 free and lines of 4, 8 and 9, the first is covered and leaves 6. The second gets
      // those 6, so 2 are proposed for later and nothing is left. The third goes entirely to
      // later. A product and warehouse pair with no entry also has its whole quantity proposed.
      double kesobb = mennyiseg;
      if (szabad.contains(kulcs)) {
        double& f = szabad[kulcs];
        if (mennyiseg > f) {
          kesobb = f > 0 ? mennyiseg - f : mennyiseg;
          // A positive remainder is used up and becomes 0, while a balance that was already
          // negative stays as it is.
          f = std::min(f, 0.0);
        } else {
          kesobb = 0;
          f -= mennyiseg;
        }
      }
      idk << QString::number(q.AsInteger(QStringLiteral("id")));
      // Seventeen significant digits are enough for a double to come back from text unchanged. The
      // two lists must grow together, because unnest pairs the ids and quantities by position.
      kesobbiek << QString::number(kesobb, 'g', 17);
    }
    q.Close();
    if (!idk.isEmpty())
      q.ExecSQL(QStringLiteral("update tempfelosztastetel t set kesobbmenny=v.k from unnest(?::int[],?::float8[]) "
                               "as v(id,k) where t.id=v.id"),
                {QLatin1Char('{') + idk.join(QLatin1Char(',')) + QLatin1Char('}'),
                 QLatin1Char('{') + kesobbiek.join(QLatin1Char(',')) + QLatin1Char('}')});
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
}

// Each step runs only if the one before it succeeded. After a failure the window stays open with
// the typed values, and saving can be tried again because the preparation rebuilds its tables.
void TMegrendelesFelosztasForm::ActMentesExecute() {
  if (Ellenorzesok(false) && AdatmentesElokeszites() && VeglegesMentes())
    accept();
}

bool TMegrendelesFelosztasForm::Ellenorzesok(bool) {
  // Ends a pending edit.
  if (QWidget* gomb = findChild<QPushButton*>(QStringLiteral("OKBtn")))
    gomb->setFocus();
  const int sorok = Tetelek->rowCount();
  int nullak = 0, teljesek = 0;
  const auto ertek = [this](int sor, int oszlop) { return Tetelek->index(sor, oszlop).data().toDouble(); };
  for (int s = 0; s < sorok; ++s) {
    // The rounded value is written back, so the checks, the grid and the save all use the same
    // number. With two decimals a typed 0.004 becomes 0 and counts as not filled in.
    const double k = KerekitesTizedesre(ertek(s, Kesobb), m_mennyiseg);
    Tetelek->setData(Tetelek->index(s, Kesobb), k);
    nullak += k == 0;
    teljesek += KerekitesTizedesre(ertek(s, Rendelt), m_mennyiseg) == k;
  }
  const auto hiba = [this](int sor, const QString& uzenet) {
    FigyelmeztetoUzenet(uzenet);
    wwDBGrid1->setCurrentIndex(Tetelek->index(sor, Kesobb));
    wwDBGrid1->setFocus();
    return false;
  };
  // Also true for an order without lines, where both counts are 0, so such an order is refused
  // here.
  if (nullak == sorok)
    return hiba(0, sorok < 2 ? QStringLiteral("Kérem, töltse ki a \"Későbbi teljesítés\" oszlopot!")
                             : QStringLiteral("Kérem, töltse ki legalább 1 sornál a \"Későbbi teljesítés\" oszlopot!"));
  // Moving every line in full would leave the original order with nothing on it.
  if (teljesek == sorok)
    return hiba(0, QStringLiteral("A részteljesítéshez legalább 1 mennyiséget meg kell hagynia az eredeti rendelésen!"));
  const QString nagyobb = QStringLiteral("A megadott mennyiség nem lehet nagyobb a rendelt mennyiségnél!");
  // The later quantity must lie between 0 and the ordered one, whichever sign that has: an ordered
  // 5 accepts 0 to 5, an ordered -5 accepts -5 to 0.
  for (int s = 0; s < sorok; ++s) {
    const double rendelt = ertek(s, Rendelt), k = ertek(s, Kesobb);
    if (rendelt >= 0 && k < 0)
      return hiba(s, QStringLiteral("Ennél a tételnél a megadott mennyiség nem lehet negatív szám!"));
    if (rendelt >= 0 && k > rendelt)
      return hiba(s, nagyobb);
    if (rendelt < 0 && k > 0)
      return hiba(s, QStringLiteral("Ennél a tételnél a megadott mennyiség nem lehet pozitív szám!"));
    if (rendelt < 0 && k < rendelt)
      return hiba(s, nagyobb);
  }
  wwDBGrid1->setCurrentIndex(Tetelek->index(0, Kesobb));
  return true;
}

namespace {

// The line amounts after a quantity change, by the gross or the net unit
// price; the quantity rounded to q decimals, the amounts to l.
QString tetelUjraszamolas(const QString& tabla, const QString& mennyiseg, int q, int l, bool bruttos) {
  // The mennyiseg argument is an SQL expression over the alias t, not a value, and is pasted into
  // the statement together with the table name, so both must be text made by the program. A line
  // whose VAT code is not found is calculated with a rate of 0.
  const QString Q = QString::number(q), L = QString::number(l);
  const QString alap = QStringLiteral("(select t.id,round((") + mennyiseg + QStringLiteral(")::numeric,") + Q +
                       QStringLiteral(") as m,coalesce(a.kulcs,0)::numeric as r,t.egysegarnetto,t.egysegarbrutto from ") +
                       tabla + QStringLiteral(" t left join afakulcs a on a.id=t.afakod)");
  QString osszegek;
  // At 27 percent, 3 pieces at 127 gross give 381 gross and 300 net. With 0 decimals the gross is
  // worked out again from the rounded net: a gross of 2 holds 0.43 VAT, which rounds to 0 and
  // leaves a net of 2. The VAT on that is 0.54, rounded to 1, so the gross becomes 3.
  if (bruttos)
    // Net from gross: the VAT part rounded off the gross.
    osszegek = QStringLiteral("select y.id,y.m,y.n,case when ") + L + QStringLiteral("=0 then round(y.n+round(y.n*y.r/100,") +
               L + QStringLiteral("),") + L + QStringLiteral(") else y.b end as b from (select x.id,x.m,x.r,x.b,x.b-round(x.b-x.b/(1+x.r/100),") +
               L + QStringLiteral(") as n from (select s.*,round(s.m*s.egysegarbrutto,") + L +
               QStringLiteral(") as b from ") + alap + QStringLiteral(" s) x) y");
  else
    osszegek = QStringLiteral("select x.id,x.m,x.n,x.n+round(x.n*x.r/100,") + L +
               QStringLiteral(") as b from (select s.*,round(s.m*s.egysegarnetto,") + L + QStringLiteral(") as n from ") +
               alap + QStringLiteral(" s) x");
  // VAT is stored as gross less net, so the three amounts always add up. The unit price not used
  // as the base is derived by division, with a guard for zero quantity. Only lines whose quantity
  // really changes are updated, so a line moved or kept whole retains its stored amounts.
  return QStringLiteral("update ") + tabla + QStringLiteral(" t set mennyiseg=u.m,netto=u.n,afa=u.b-u.n,brutto=u.b,") +
         (bruttos ? QStringLiteral("egysegarnetto=case when u.m=0 then 0 else u.n/u.m end ")
                  : QStringLiteral("egysegarbrutto=case when u.m=0 then 0 else u.b/u.m end ")) +
         QStringLiteral("from (") + osszegek + QStringLiteral(") u where t.id=u.id and t.mennyiseg::numeric<>u.m");
}

}  // namespace

// Builds both orders in working tables. Of an ordered 10 with 4 for later, the new order gets a
// line of 4 and the kept one a line of 6. Expects quantities already rounded and checked by
// Ellenorzesok.
bool TMegrendelesFelosztasForm::AdatmentesElokeszites() {
  const bool bruttos = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  const int q = m_mennyiseg;
  // The four decimal settings are written one after the other: quantity, unit price, line and
  // total. With 2, 2, 2 and 0 the text is 2220.
  const QString tizedesek = QString::number(q) + QString::number(m_egysegar) + QString::number(m_resz) +
                            QString::number(m_veg);
  try {
    Lekerdezes l(MainConnection);
    QStringList idk, kesobbiek;
    for (int s = 0; s < Tetelek->rowCount(); ++s) {
      idk << QString::number(Tetelek->index(s, Nev).data(Qt::UserRole).toInt());
      kesobbiek << QString::number(Tetelek->index(s, Kesobb).data().toDouble(), 'g', 17);
    }
    l.ExecSQL(QStringLiteral("update tempfelosztastetel t set kesobbmenny=v.k from unnest(?::int[],?::float8[]) as "
                             "v(id,k) where t.id=v.id"),
              {QLatin1Char('{') + idk.join(QLatin1Char(',')) + QLatin1Char('}'),
               QLatin1Char('{') + kesobbiek.join(QLatin1Char(',')) + QLatin1Char('}')});
    munkaTabla(l, QStringLiteral("tempujrendelesfej"), QStringLiteral("select * from tempfelosztasfej"));
    munkaTabla(l, QStringLiteral("tempujrendelestetel"),
               QStringLiteral("select * from tempfelosztastetel where kesobbmenny<>0 order by id"));
    l.ExecSQL(tetelUjraszamolas(QStringLiteral("tempujrendelestetel"), QStringLiteral("t.kesobbmenny"), q, m_resz, bruttos));
    munkaTabla(l, QStringLiteral("temporigrendelesfej"), QStringLiteral("select * from tempfelosztasfej"));
    munkaTabla(l, QStringLiteral("temporigrendelestetel"), QStringLiteral("select * from tempfelosztastetel order by id"));
    l.ExecSQL(tetelUjraszamolas(QStringLiteral("temporigrendelestetel"), QStringLiteral("t.mennyiseg-t.kesobbmenny"), q,
                                m_resz, bruttos));
    // Must follow the recalculation, which is what brings a fully moved line down to 0. A line
    // that was ordered with zero quantity goes too.
    l.ExecSQL(QStringLiteral("delete from temporigrendelestetel where mennyiseg=0"));
    const QString megjegyzes = QStringLiteral("Ez a megrendelés a(z) ") + QString::number(BizonylatID) +
                               QStringLiteral(". sorszámú megrendelésből kivált részteljesítés!\r");
    // The later lines stay billed by the sale that billed the order: the
    // new order keeps its mark.
    const QString uj = vevoi() ? QStringLiteral(",statusz=case when statusz in ('K','E') then null else statusz end,"
                                                "elintezve=null,webshopbol=null")
                               : QStringLiteral(",feladva=null,beerkezett=null");
    // Both headers get their totals the same way. Only the new order has extra assignments, which
    // reset its build number, put the note in front of its remark and clear the fields that belong
    // to the original's progress.
    for (const auto& [fej, tetel, tobb] :
         {std::tuple{QStringLiteral("tempujrendelesfej"), QStringLiteral("tempujrendelestetel"),
                     QStringLiteral(",buildno=0,megjegyzes=? || coalesce(megjegyzes,'')") + uj},
          std::tuple{QStringLiteral("temporigrendelesfej"), QStringLiteral("temporigrendelestetel"), QString()}}) {
      l.Open(QStringLiteral("select coalesce(round(sum(netto),") + QString::number(m_veg) +
             QStringLiteral("),0) as netto,coalesce(round(sum(afa),") + QString::number(m_veg) +
             QStringLiteral("),0) as afa,(select f.kp from fizmod f, ") + fej +
             QStringLiteral(" h where f.id=h.fizmodkod) as kp,(select devizanem from ") + fej +
             QStringLiteral(") as devizanem from ") + tetel);
      const double netto = l.AsFloat(QStringLiteral("netto")), afa = l.AsFloat(QStringLiteral("afa"));
      // The gross is the sum of the net and VAT already rounded to the total decimals, so the
      // header's amounts agree with each other.
      const double brutto = KerekitesTizedesre(netto + afa, m_veg);
      const double fizetendo = RendelesFizetendo(brutto, l.AsString(QStringLiteral("devizanem")),
                                                 l.AsString(QStringLiteral("kp")) == QLatin1String("T"));
      l.Close();
      QVariantList ertekek{netto, afa, brutto, fizetendo, tizedesek, BizonylatFelhasznaloNev()};
      // The note is bound only when the extra assignments hold its placeholder. It must come last,
      // as those assignments follow the six fixed ones in the statement.
      if (tobb.contains(QLatin1Char('?')))
        ertekek << megjegyzes;
      l.ExecSQL(QStringLiteral("update ") + fej +
                    QStringLiteral(" set netto=?,afa=?,brutto=?,fizetendo=?,tizedesbeallitasok=?,felhasznalonev=?") +
                    tobb,
                ertekek);
    }
  } catch (const AdatbazisHiba& e) {
    // Up to this point only temporary tables have been written, so after an error the stored order
    // is still as it was.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(
        QStringLiteral("Az adatok mentésének előkészítése során hiba lépett fel! A művelet visszavonva!"));
    return false;
  }
  return true;
}

namespace {

// The split as a kind of the issuing frame: the order being split is the
// document modified (locked first, its BUILDNO as loaded compared), the
// master rows of all its lines are held, the new order's id is taken under
// the series' lock; then the new order and the kept one are written.
class TFelosztasFajta : public TKiallitasFajta {
 public:
  TFelosztasFajta(const QString& fajta, int rendelesId, int& mentett)
      : m_fajta(fajta), m_rendelesId(rendelesId), m_mentett(mentett) {}

  const TKiallitasMentesLeiras& Leiras() const override { return FelosztasMentesLeiras(m_fajta); }
  // A reference to the window's own field, so an id written through it is seen there. The window
  // must therefore outlive this object.
  int& MentettID() override { return m_mentett; }
  int ModositottID() const override { return m_rendelesId; }
  // The order modified and a new one made.
  TKiallitasJog MentesJog() const override {
    // Gives names such as V_MEGRENDELES_MODOSIT and V_MEGRENDELES_UJ: a split changes one order
    // and creates another, so both rights are named.
    const QString elotag = m_fajta + QStringLiteral("_MEGRENDELES");
    return {{elotag + QStringLiteral("_MODOSIT"), elotag + QStringLiteral("_UJ")}, Leiras().Tabla, m_rendelesId,
            {QStringLiteral("USER_OWNEDIT")}};
  }
  // Writes the new order first and the kept one last. The new id has to be in the working header
  // and in the fejid of the working lines before either is copied to the stored tables. The query
  // must belong to the session that created the working tables, since no other session can see
  // them.
  int Iras(Lekerdezes& q) override {
    const TKiallitasMentesLeiras& l = Leiras();
    const int uj = KovetkezoBizonylatAzonosito(l.Tabla.toUpper(), QStringLiteral("ID"), q.kapcsolat());
    q.ExecSQL(QStringLiteral("update tempujrendelesfej set id=?"), {uj});
    q.ExecSQL(RendelesMentesTempbol(QStringLiteral("tempujrendelesfej"), true, m_fajta));
    q.ExecSQL(QStringLiteral("update tempujrendelestetel set fejid=?"), {uj});
    q.ExecSQL(RendelesMentesTempbol(QStringLiteral("tempujrendelestetel"), false, m_fajta));
    // The later lines stay delivered by the note made of the order.
    if (m_fajta == QLatin1String("V"))
      MegrendelesLekotesMasolasa(q, m_rendelesId, uj);
    return TaroltBizonylatIras(q, l, FelosztasTarolt(m_fajta), m_rendelesId);
  }

 private:
  // The order's description over the split's working tables: the kept
  // order's header, all lines of the order for the master rows.
  static const TKiallitasMentesLeiras& FelosztasMentesLeiras(const QString& fajta) {
    const auto leiras = [](const QString& fajta) {
      TKiallitasMentesLeiras l = RendelesMentesLeiras(fajta);
      l.FejMunkaTabla = QStringLiteral("temporigrendelesfej");
      l.TetelMunkaTabla = QStringLiteral("tempfelosztastetel");
      l.PartnerMezo = 0;
      return l;
    };
    // Each description is built once, on first use, and lives until the program ends, so returning
    // a reference to it is valid.
    static const TKiallitasMentesLeiras vevo = leiras(QStringLiteral("V"));
    static const TKiallitasMentesLeiras szallito = leiras(QStringLiteral("SZ"));
    return fajta == QLatin1String("V") ? vevo : szallito;
  }
  static const TTaroltBizonylat& FelosztasTarolt(const QString& fajta) {
    const auto tarolt = [](const QString& fajta) {
      TTaroltBizonylat t = RendelesTarolt(fajta);
      // The kept order is written from its reduced lines, while the description above names the
      // full set. A line moved entirely is missing from the reduced table, yet its master rows
      // still have to be held.
      t.TetelMunkaTabla = QStringLiteral("temporigrendelestetel");
      return t;
    };
    static const TTaroltBizonylat vevo = tarolt(QStringLiteral("V"));
    static const TTaroltBizonylat szallito = tarolt(QStringLiteral("SZ"));
    return fajta == QLatin1String("V") ? vevo : szallito;
  }

  QString m_fajta;
  int m_rendelesId;
  int& m_mentett;
};

}  // namespace

bool TMegrendelesFelosztasForm::VeglegesMentes() {
  TFelosztasFajta fajta(vevoi() ? QStringLiteral("V") : QStringLiteral("SZ"), BizonylatID, m_mentettId);
  return KiallitasMentes(fajta);
}

// The id and type must be set before the window is shown, because its first showing loads the
// order by them. The result is true only if the split was saved.
bool MegrendelesFelosztas(int id, const QString& tipus) {
  TMegrendelesFelosztasForm ablak;
  ablak.BizonylatID = id;
  ablak.BizonylatTipus = tipus;
  return ModalMutat(&ablak) == QDialog::Accepted;
}

// Adds the split command to the customer order list. The rights to view, modify and create orders
// are all required, as the split does each of these.
void TMegrendelesnyilvForm::felosztasParancs() {
  QAction* a = Parancs(QStringLiteral("MegrendelesFelosztasAct"), QStringLiteral("Részteljesítés kezelése"));
  SorosParancs(a, [this] {
    const int id = AktualisID();
    for (const char* jog : {"V_MEGRENDELES_MEGTEKINT", "V_MEGRENDELES_MODOSIT", "V_MEGRENDELES_UJ"})
      if (!JogosultsagEllenorzes(QString::fromLatin1(jog)))
        return;
    if (!SajatJog(QStringLiteral("USER_OWNVIEW")) || !SajatJog(QStringLiteral("USER_OWNEDIT")) || !raktarJog(id) ||
        !BeazonositottRendeles(false))
      return;
    // The text is trimmed because the comparisons are exact, and padding would let a K or E order
    // through without the question.
    const QString statusz = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
    if ((statusz == QLatin1String("K") || statusz == QLatin1String("E")) &&
        !IgenNemKerdes(QStringLiteral("Ez a megrendelés már ") + MegrendelesStatuszNev(statusz) +
                           QStringLiteral(" állapotú!\rBiztos benne, hogy módosítani kívánja ezt a megrendelést?"),
                       QStringLiteral("Sorszám (") + QString::number(id) + QLatin1Char(')')))
      return;
    if (!tizedesekJok(id) || !MegrendelesFelosztas(id, QStringLiteral("V")))
      return;
    // Reached only after a saved split. The position is set before the refresh so that it is
    // already in place when the list is reloaded.
    PozicioID = id;
    Frissites();
  });
}
