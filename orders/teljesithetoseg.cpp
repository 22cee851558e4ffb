// The customer-order register's fulfilment check: the open orders served
// from the book stock one after another (reserving orders first, then by
// date), each order's fulfilment and in-stock state written into the list,
// and for one order the lines that cannot be served.
#include <QAction>
#include <QProgressBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QScopeGuard>
#include <QVariant>
#include <cmath>
#include <map>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "orders/megrendelesnyilv.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

// One order's walk: the fulfilment (F) and in-stock (S) states, the lines
// considered and those told.
struct TRendelesAllapot {
  // "I" is yes, "R" partly and "N" no, the letters the list filter uses. sorszam counts every line
  // of the order, figyelembeVett only those that need stock, so a message can name the line's
  // place in the order.
  QString F = QStringLiteral("I"), S = QStringLiteral("I");
  int figyelembeVett = 0, uzenetSorok = 0, sorszam = 0;
  QString uzenet;
};

// keszlet falls as the queue is served; orig keeps the starting stock for the in-stock state and
// the messages.
struct TKeszlet {
  double keszlet = 0, orig = 0;
};

// "N" for the first considered line, "R" for a later one, while still "I".
void hianyzik(QString& allapot, int c) {
  // A missing first line gives "N", a missing third line after two good ones "R". A state already
  // "N" or "R" is left alone, so an order with all lines missing stays "N".
  if (allapot == QLatin1String("I"))
    allapot = c == 1 ? QStringLiteral("N") : QStringLiteral("R");
}

// A shortfall (or its absence) of a line of the quantity with a available.
void hiany(QString& allapot, bool negativ, double mennyiseg, double elerheto, int c) {
  // A served line lifts an earlier "N" to "R" and leaves "I" as it is. A short line counts as
  // partly served only if more than one unit was ordered and at least one is there: 5 ordered with
  // 2 available gives "R", 1 ordered with 0 available goes to hianyzik.
  if (!negativ) {
    if (allapot != QLatin1String("I"))
      allapot = QStringLiteral("R");
  } else if (mennyiseg > 1 && elerheto >= 1) {
    allapot = QStringLiteral("R");
  } else {
    hianyzik(allapot, c);
  }
}

// One run of the check, for a single order (id above 0) or for the whole list (0). The calls must
// come in the order munkaTablak, keszletek, setalas, iras: each works on what the one before left
// in the temporary table, m_keszletek or the result lists.
class TTeljesithetoseg {
 public:
  TTeljesithetoseg(int rendelesId, int tizedes, bool raktarNevvel)
      : m_id(rendelesId), m_tizedes(tizedes), m_szorzo(std::pow(10.0, tizedes)), m_raktarNevvel(raktarNevvel) {}

  void munkaTablak() {
    Lekerdezes q(MainConnection);
    // A temporary table outlives the query that made it, so a second run in the same session would
    // fail on the create. The pg_temp prefix limits the drop to temporary tables.
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.tempcalcteljrendelesek"));
    // A utility statement takes no parameters: the id goes in as a number.
    const QString rendelesek = m_id > 0 ? QStringLiteral("mt.fejid=") + QString::number(m_id)
                                        : QStringLiteral("mt.fejid in (select id from tempmegrendelesek)");
    // Every open order holding one of the products takes its turn, listed
    // or not.
    q.ExecSQL(QStringLiteral("create temp table tempcalcteljrendelesek as "
                             "select mt.id,mt.fejid,mt.raktarid,mt.termekid,mt.mennyiseg,m.foglalas,m.kelt,"
                             "r.megnevezes as raktarneve,mt.termeknev,t.keszletkezeles "
                             "from megrendeles m join megrendelestetel mt on mt.fejid=m.id "
                             "left join raktar r on r.id=mt.raktarid left join termek t on t.id=mt.termekid "
                             "where (m.statusz='F' or m.statusz is null) and mt.termekid in "
                             "(select mt.termekid from megrendelestetel mt join megrendeles m on mt.fejid=m.id "
                             "where (m.statusz='F' or m.statusz is null) and ") +
              rendelesek + QStringLiteral(")"));
  }

  // The book stock of the queue's stock-kept products per warehouse.
  void keszletek() {
    // A product without a balance row counts as 0. Rounding to six decimals removes floating-point
    // residue. A null warehouse becomes key 0 here and in sor alike, so the two still meet.
    QSqlQuery q(Kapcsolat(MainConnection));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select s.termekid,s.raktarid,coalesce(round(e.keszlet::numeric,6),0)::float8 "
                               "from (select distinct termekid,raktarid from tempcalcteljrendelesek "
                               "where termekid<>0 and keszletkezeles='T') s "
                               "left join keszletegyenleg e on e.termekid=s.termekid and e.raktarid=s.raktarid")))
      throw AdatbazisHibaKeszites(q.lastError(), MainConnection);
    while (q.next()) {
      const double k = q.value(2).toDouble();
      m_keszletek[{q.value(0).toInt(), q.value(1).toInt()}] = {k, k};
    }
  }

  // Walks the queue; the states of the orders to update.
  void setalas(QProgressBar* sav) {
    QSqlQuery q(Kapcsolat(MainConnection));
    q.setForwardOnly(true);
    // After the reservation flag and the date, fejid keeps the lines of one order together. The
    // loop below depends on this: it closes an order as soon as the id changes, so scattered lines
    // would be taken for several orders.
    if (!q.exec(QStringLiteral("select fejid,termekid,raktarid,mennyiseg,keszletkezeles,termeknev,raktarneve "
                               "from tempcalcteljrendelesek "
                               "order by foglalas desc nulls last,kelt,fejid,id")))
      throw AdatbazisHibaKeszites(q.lastError(), MainConnection);
    int fej = 0;
    TRendelesAllapot r;
    int lepes = 0;
    while (q.next()) {
      const int id = q.value(0).toInt();
      if (id != fej) {
        if (fej != 0)
          lezaras(fej, r);
        fej = id;
        r = TRendelesAllapot();
      }
      // The message is collected only for the order asked about; the others just use up stock.
      sor(q, id == m_id, r);
      if (sav)
        sav->setValue(++lepes);
    }
    // The loop closes an order when the next one begins, so the last one is still open here. An
    // empty queue leaves fej at 0.
    if (fej != 0)
      lezaras(fej, r);
  }

  // One update writes all states from three parallel arrays, for example {12,15}, {I,R} and {I,N}.
  // They must have equal lengths, which lezaras ensures by appending to all three. Queue orders
  // that are not in the list match no row.
  void iras() const {
    if (m_idk.isEmpty())
      return;
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempmegrendelesek t set teljstatusz=v.f,keszleten=v.s "
                                "from unnest(?::int[],?::text[],?::text[]) as v(id,f,s) where t.id=v.id"),
                 {tomb(m_idk), tomb(m_f), tomb(m_s)});
  }

  // Stays empty in a whole-list run, and for one order when no line is short; the caller takes
  // empty as fully servable.
  QString Uzenet;
  QString Allapot;

 private:
  // True only if the shortfall reaches one unit of the last quantity decimal. With two decimals
  // -0.004 becomes -0.4, is truncated to zero and does not count, while -0.01 becomes -1 and does.
  // The inner rounding keeps a value such as -0.0099999999 from being truncated to zero.
  bool negativ(double ertek) const { return std::trunc(std::round(ertek * m_szorzo * 1e4) / 1e4) < 0; }

  void sor(const QSqlQuery& q, bool kerdezett, TRendelesAllapot& r) {
    ++r.sorszam;
    const int termek = q.value(1).toInt();
    const double mennyiseg = q.value(3).toDouble();
    // Lines of products without stock keeping and lines with no positive quantity do not affect
    // the states. They have already raised sorszam, so the numbering of later lines holds.
    if ((q.value(4).toString() != QLatin1String("T") && termek != 0) || mennyiseg <= 0)
      return;
    ++r.figyelembeVett;
    double elerheto = 0;
    // A line without a product has no stock to draw on and counts as missing in both states.
    if (termek < 1) {
      hianyzik(r.F, r.figyelembeVett);
      hianyzik(r.S, r.figyelembeVett);
      if (kerdezett)
        uzenetSor(q, r, mennyiseg, 0, 0);
      return;
    }
    // Taken by reference, so what this line uses is gone for the lines and orders after it.
    TKeszlet& k = m_keszletek[{termek, q.value(2).toInt()}];
    // The full quantity is deducted even if it is not covered, which blocks the orders behind.
    // With a stock of 5, an order of 3 leaves 2; the next, of 4, sees 2 available and leaves -2; a
    // third, of 1, gets nothing.
    if (!negativ(k.keszlet)) {
      elerheto = k.keszlet;
      k.keszlet -= mennyiseg;
    }
    const bool fHiany = negativ(k.keszlet);
    hiany(r.F, fHiany, mennyiseg, elerheto, r.figyelembeVett);
    if (fHiany && kerdezett)
      uzenetSor(q, r, mennyiseg, k.orig, elerheto);
    // The in-stock state measures the line against the starting stock, whatever earlier orders
    // took. In that example the third order is "I" here although its fulfilment is "N".
    hiany(r.S, negativ(k.orig - mennyiseg), mennyiseg, k.orig, r.figyelembeVett);
  }

  // Columns 5 and 6 are the product and warehouse names of the select in setalas; a change of its
  // column order must be followed here and in sor.
  void uzenetSor(const QSqlQuery& q, TRendelesAllapot& r, double mennyiseg, double keszlet, double elerheto) {
    ++r.uzenetSorok;
    r.uzenet += QLatin1Char('\r') + QString::number(r.sorszam) + QStringLiteral(". tétel: ") + q.value(5).toString() +
                (m_raktarNevvel ? QStringLiteral(" (Raktár: ") + q.value(6).toString() + QLatin1Char(')') : QString()) +
                QStringLiteral("\rRendelt / készleten / teljesíthető : ") + SzamFormazas(mennyiseg, m_tizedes) +
                QStringLiteral(" / ") + SzamFormazas(keszlet, m_tizedes) + QStringLiteral(" / ") +
                SzamFormazas(std::max(0.0, elerheto), m_tizedes);
  }

  // For a single order the whole queue is still walked, since earlier orders take stock from it,
  // but only the requested order's result is kept.
  void lezaras(int fej, const TRendelesAllapot& r) {
    if (m_id > 0 && fej != m_id)
      return;
    m_idk << QString::number(fej);
    m_f << r.F;
    m_s << r.S;
    if (fej != m_id)
      return;
    Allapot = r.F;
    Uzenet = r.uzenet;
    if (Uzenet.isEmpty() || r.F != QLatin1String("R"))
      return;
    Uzenet += QStringLiteral("\r\r");
    // The closing sentence of a partly servable order. One considered line: some of it is there.
    // Three considered and one told: the others are available. Two considered and both told: at
    // least one of them has a unit.
    if (r.figyelembeVett == 1)
      Uzenet += QStringLiteral("Részben teljesíthető: legalább 1 egység rendelkezésre áll!");
    else if (r.uzenetSorok < r.figyelembeVett)
      Uzenet += QStringLiteral("Részben teljesíthető: a rendelés többi tétele rendelkezésre áll!");
    else
      Uzenet += QStringLiteral("Részben teljesíthető: legalább 1 tétel 1 egysége rendelkezésre áll!");
  }

  // Writes a PostgreSQL array literal without quoting, which is enough for the ids and single
  // letters passed to it.
  static QString tomb(const QStringList& l) { return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}'); }

  int m_id;
  int m_tizedes;
  double m_szorzo;
  bool m_raktarNevvel;
  std::map<std::pair<int, int>, TKeszlet> m_keszletek;
  QStringList m_idk, m_f, m_s;
};

bool tobbRaktarVan() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from raktar"));
  return q.AsInteger(QStringLiteral("db")) > 1;
}

}  // namespace

// With id 0 it only writes the states into the list; with an order's id it also reports the result
// in a message.
void TMegrendelesnyilvForm::TeljesithetoRendelesekQuery(int id) {
  const bool egy = id > 0;
  TTeljesithetoseg t(id, Foablak().MennyisegTizedes, egy && tobbRaktarVan());
  if (FolyamatbanForm) {
    FolyamatbanForm->ProgressBar1->setVisible(false);
    FolyamatbanForm->Mutat(QStringLiteral("Teljesíthetőség lekérdezése..."), this);
  }
  // Closes the progress window on every way out, the rethrow below included.
  const auto bezaras = qScopeGuard([] {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  const auto felirat = [](const char* szoveg) {
    if (FolyamatbanForm)
      FolyamatbanForm->UzenetLabel->setText(QString::fromUtf8(szoveg));
  };
  try {
    felirat("Nyitott megrendelések lekérdezése...");
    t.munkaTablak();
    felirat("Készlet lekérdezése...");
    t.keszletek();
    felirat("Szabad készlet számítása...");
    QProgressBar* sav = FolyamatbanForm ? FolyamatbanForm->ProgressBar1 : nullptr;
    if (sav) {
      // setalas advances the bar by one per queue row, so the range is the row count of the
      // working table.
      Lekerdezes q(MainConnection);
      q.Open(QStringLiteral("select count(*) as db from tempcalcteljrendelesek"));
      sav->setRange(0, q.AsInteger(QStringLiteral("db")));
      sav->setVisible(true);
    }
    t.setalas(sav);
    t.iras();
  } catch (const AdatbazisHiba& e) {
    // A lost connection is left to the caller; any other database error ends the check here with a
    // warning.
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A teljesíthetőség lekérdezése nem sikerült, próbálja újra!"));
    return;
  }
  if (!egy)
    return;
  if (TeljesithetosegSzamolas) {
    PozicioID = id;
    Frissites();
  }
  if (t.Uzenet.isEmpty())
    TajekoztatoUzenet(QStringLiteral("Az aktuális készlet-információk alapján a(z) ") + QString::number(id) +
                      QStringLiteral(". sorszámú megrendelés teljesíthető!"));
  else
    FigyelmeztetoUzenet(QStringLiteral("A sorrendben történő kiszolgálási elv szerint a(z) ") + QString::number(id) +
                        QStringLiteral(". sorszámú megrendelés alábbi tételei jelenleg nem teljesíthetők:\r") +
                        t.Uzenet);
}

void TMegrendelesnyilvForm::ListaEpitesUtan() {
  TeljesithetosegSzamolas =
      BeallitasOlvas(QStringLiteral("Teljesithetoseg szamolas"), QStringLiteral("1")) == QLatin1String("1");
  if (!TeljesithetosegSzamolas)
    return;
  Lekerdezes q(MainConnection);
  // Orders the walk does not reach, such as those no longer open, keep these nulls, so a state
  // from an earlier run cannot remain.
  q.ExecSQL(QStringLiteral("update tempmegrendelesek set teljstatusz=null,keszleten=null"));
  q.Open(QStringLiteral("select exists(select 1 from tempmegrendelesek) as van"));
  if (q.Ertek(QStringLiteral("van")).toBool())
    TeljesithetoRendelesekQuery(0);
  // The fulfilment ticks keep the orders in those states.
  const TMegrendelesSzuroAdatok& a = SzuroAdatok;
  // No tick means no filtering. With yes and partly ticked the array is {I,R}, and rows with "N"
  // or no state are deleted. The null test is needed because "not (null = any(...))" is null and
  // would keep the row.
  const auto szures = [this, &q](const QString& oszlop, const char* leiras, bool igen, bool reszben, bool nem) {
    QStringList betuk, nevek;
    for (const auto& [be, betu, nev] : {std::tuple{igen, "I", " Igen,"}, std::tuple{reszben, "R", " Részben,"},
                                        std::tuple{nem, "N", " Nem,"}})
      if (be) {
        betuk << QString::fromLatin1(betu);
        nevek << QString::fromUtf8(nev);
      }
    if (betuk.isEmpty())
      return;
    q.ExecSQL(QStringLiteral("delete from tempmegrendelesek where ") + oszlop +
                  QStringLiteral(" is null or not (") + oszlop + QStringLiteral(" = any(?::text[]))"),
              {QLatin1Char('{') + betuk.join(QLatin1Char(',')) + QLatin1Char('}')});
    SzuroFeltetelek << QString::fromUtf8(leiras) + nevek.join(QString());
  };
  szures(QStringLiteral("teljstatusz"), "a megrendelés teljesíthetősége szerint:", a.TeljesitveIgen,
         a.TeljesitveReszben, a.TeljesitveNem);
  szures(QStringLiteral("keszleten"), "a megrendelés készletállapota szerint:", a.KeszletenIgen, a.KeszletenReszben,
         a.KeszletenNem);
}

void TMegrendelesnyilvForm::teljesithetosegParancsok() {
  QAction* a = Parancs(QStringLiteral("CalcTeljAct"), QStringLiteral("Teljesíthetőség és készletinformáció"),
                       Qt::CTRL | Qt::Key_K);
  SorosParancs(a, [this] {
    // A null status reads as an empty text and passes, in line with the queue, which takes status
    // "F" or null.
    const QString statusz = AktualisErtek(QStringLiteral("statusz")).toString().trimmed();
    if (statusz != QLatin1String("E") && statusz != QLatin1String("K"))
      TeljesithetoRendelesekQuery(AktualisID());
  });
  m_kijelolesbenTiltottak << a;
}
