/*
 * Splits the stock of products per warehouse into batches by expiry date and leaves them in a
 * temporary table whose name it returns. SzavatossagBontas drops its earlier tables, refreshes the
 * statistics of the stock table and picks one of two ways by the company setting. One way is a
 * single SQL statement that shares the stock out; the other copies the movements to a table,
 * replays them row by row in memory and writes the batches back in blocks. The caller must have
 * filled tempszavsegedkeszlet on the same connection first, since both ways join to it.
 */
#include "reports/szavatossagbontas.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDate>
#include <QProgressBar>
#include <QStringList>

#include "common/beallitasok.h"
#include "common/szamok.h"
#include "common/szavatossag.h"
#include "invoices/elabeszamitas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/tomegesolvasas.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

const QString kKeszlet = QStringLiteral("tempszavsegedkeszlet");
const QString kAltalanos = QStringLiteral("tempszavsegedidok");
const QString kMozgasok = QStringLiteral("tempszavidobiztetel");
const QString kUtolsoNapok = QStringLiteral("templastdates");
const QString kIdorendi = QStringLiteral("tempszavidoeredmeny");
// Day zero of the day numbers that the replay's query sends instead of dates. It must stay equal
// to the date written in that query: 366 there becomes 1 January 2001 here.
const QDate kNapNulla(2000, 1, 1);
constexpr int kBeszurasSorok = 1000;

QString q() { return QString::number(Foablak().MennyisegTizedes); }
QString lepes() { return QString::number(TizedesLepeskoz(quint8(Foablak().MennyisegTizedes)), 'f', 10); }

// A missing LOT becomes empty text, which sorts last in the descending order of altalanos, where
// null would come first. Without the breakdown the column is a constant, so grouping by it merges
// the LOTs of one date; the cast is needed because PostgreSQL refuses a bare text constant in
// GROUP BY.
QString lotOszlop(bool lotBontas, const QString& alias) {
  return lotBontas ? QStringLiteral("coalesce(") + alias + QStringLiteral(".lotazonosito::text,'')")
                   : QStringLiteral("''::text");
}

void dobas(const QStringList& tablak) {
  for (const QString& t : tablak)
    TempTablaTorles(MainConnection, t);
}

// The net quantity of every date (and LOT) in stock; from the latest date
// back (on one date the higher LOT first) each batch takes what is left of
// the stock, cut to it.
QString altalanos(bool lotBontas, const QString& raktarFeltetel) {
  // With a stock of 10 and net batches of 6 in March, 8 in February and 5 in January, the window
  // sum leaves 10, 4 and -4 for them: the result is 6, 4 and no row for January. Dates with a zero
  // or negative net quantity are left out before the window sum, so they don't raise what is left
  // for earlier dates.
  const QString lot = lotOszlop(lotBontas, QStringLiteral("bt"));
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("create temp table ") + kAltalanos +
               QStringLiteral(" as with napi as (select bt.termekid,bt.raktarid,bt.szavatossagido,") + lot +
               QStringLiteral(" as lotazonosito,round(sum(bt.keszletvaltozas)::numeric,") + q() +
               QStringLiteral(") as mennyiseg from biztetel bt join ") + kKeszlet +
               QStringLiteral(" k on k.termekid=bt.termekid and k.raktarid=bt.raktarid and k.mennyiseg>0 "
                              "where bt.szavatossagido is not null and bt.keszletvaltozas<>0 ") +
               raktarFeltetel + QStringLiteral(" group by bt.termekid,bt.raktarid,bt.szavatossagido,") + lot +
               QStringLiteral("), maradek as (select n.*,k.mennyiseg-coalesce(sum(n.mennyiseg) over (partition by "
                              "n.termekid,n.raktarid order by n.szavatossagido desc,n.lotazonosito desc rows between "
                              "unbounded preceding and 1 preceding),0) as maradek from napi n join ") +
               kKeszlet +
               QStringLiteral(" k on k.termekid=n.termekid and k.raktarid=n.raktarid where n.mennyiseg>0) "
                              "select termekid,raktarid,szavatossagido,lotazonosito,least(mennyiseg,maradek) as mennyiseg "
                              "from maradek where maradek>=") +
               lepes());
  return kAltalanos;
}

// The replay's batches as rows of the result, in statements of many rows.
class TTetelIras {
 public:
  // Takes over the batches of one product and warehouse and empties the list, so the caller can go
  // on with the next pair. Batches without a date, or whose quantity rounds to nothing, are passed
  // over.
  void Hozzaad(int termekId, int raktarId, SzavatossagiTetelLista& lista) {
    for (const SzavatossagiTetelLista::Tetel& t : lista.Tetelek()) {
      if (t.szavatossag.isNull() || KerekitesTizedesre(t.mennyiseg, quint8(Foablak().MennyisegTizedes)) <= 0)
        continue;
      m_helyek << QStringLiteral("(?,?,?::timestamp,?,?)");
      m_ertekek << termekId << raktarId << t.szavatossag.startOfDay() << t.lot << t.mennyiseg;
      if (m_helyek.size() == kBeszurasSorok)
        Iras();
    }
    lista.Torles();
  }
  void Iras() {
    // An INSERT without a row would be a syntax error; the lists are empty here when the last
    // block came out exactly full.
    if (m_helyek.isEmpty())
      return;
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into ") + kAltalanos +
                     QStringLiteral(" (termekid,raktarid,szavatossagido,lotazonosito,mennyiseg) values ") +
                     m_helyek.join(QLatin1Char(',')),
                 m_ertekek);
    m_helyek.clear();
    m_ertekek.clear();
  }

 private:
  // One bracket of placeholders here stands for five values in m_ertekek, so the two lists grow
  // and are cleared together.
  QStringList m_helyek;
  QVariantList m_ertekek;
};

// The movements after the last day each product's stock in the warehouse
// was zero or below, replayed in date order (incoming first on one day).
QString idorendi(bool lotBontas, const QString& raktarFeltetel) {
  IdokorlatNelkul([&] {
    Lekerdezes m(MainConnection);
    // The window has no frame of its own, so rows of one datum share the sum at its end, and an
    // issue and a receipt of one day can't show a false zero between them. Rounding makes a tiny
    // floating-point remainder count as zero. For +5, -5, +8 and -3 on four days the running stock
    // is 5, 0, 8 and 5.
    m.ExecSQL(QStringLiteral("create temp table ") + kMozgasok +
              QStringLiteral(" as select bt.id,bt.termekid,bt.raktarid,bt.szavatossagido,bt.keszletvaltozas as mennyiseg,"
                             "(CASE WHEN bt.keszletvaltozas>0 THEN 1 ELSE 2 END) as calcsorrend,bt.datum,") +
              lotOszlop(lotBontas, QStringLiteral("bt")) +
              QStringLiteral(" as lotazonosito,round((sum(bt.keszletvaltozas) over (partition by bt.termekid,bt.raktarid "
                             "order by bt.datum))::numeric,") +
              q() + QStringLiteral(") as aktkeszlet from biztetel bt join ") + kKeszlet +
              QStringLiteral(" tmp on bt.termekid=tmp.termekid and bt.raktarid=tmp.raktarid and tmp.mennyiseg>0 "
                             "where bt.keszletvaltozas<>0 ") +
              raktarFeltetel);
    m.ExecSQL(QStringLiteral("analyze ") + kMozgasok);
    m.ExecSQL(QStringLiteral("create temp table ") + kUtolsoNapok +
              QStringLiteral(" as select termekid,raktarid,max(datum) as lastdatum from ") + kMozgasok +
              QStringLiteral(" where aktkeszlet<=0 group by termekid,raktarid"));
    // In the example of +5, -5, +8 and -3 the second day is the last empty one, so +8 and -3 stay.
    // A product whose stock was never down to zero has no row among the last days and keeps its
    // movements.
    m.ExecSQL(QStringLiteral("delete from ") + kMozgasok + QStringLiteral(" b using ") + kUtolsoNapok +
              QStringLiteral(" l where b.termekid=l.termekid and b.raktarid=l.raktarid and b.datum<=l.lastdatum"));
  });
  Lekerdezes m(MainConnection);
  m.ExecSQL(QStringLiteral("create temp table ") + kAltalanos +
            QStringLiteral(" (termekid integer,raktarid integer,szavatossagido timestamp(3),lotazonosito text,"
                           "mennyiseg double precision)"));
  m.Open(QStringLiteral("select count(*) as db from ") + kMozgasok);
  const int mozgasok = m.AsInteger(QStringLiteral("db"));
  m.Close();
  if (mozgasok > 0 && FolyamatbanForm) {
    FolyamatbanForm->Mutat(QStringLiteral("Szavatossági idők számítása"));
    FolyamatbanForm->ProgressBar1->setRange(0, mozgasok);
  }
  const auto bezaras = qScopeGuard([] {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  });
  SzavatossagiTetelLista lista(quint8(Foablak().MennyisegTizedes));
  TTetelIras iras;
  int termekId = 0, raktarId = 0, lepesek = 0;
  TomegesOlvasas(MainConnection,
                 QStringLiteral("select termekid,raktarid,mennyiseg,(szavatossagido::date-date '2000-01-01'),"
                                "lotazonosito,aktkeszlet::float8 from ") +
                     kMozgasok + QStringLiteral(" order by termekid,raktarid,datum,calcsorrend,id"),
                 [&](const TTomegesSor& s) {
                   // The rows come sorted by product and warehouse, so a change of either ends a
                   // group. The first row also gets here, with 0 and 0 and an empty list, which
                   // writes nothing.
                   if (s.Egesz(0) != termekId || s.Egesz(1) != raktarId) {
                     iras.Hozzaad(termekId, raktarId, lista);
                     termekId = s.Egesz(0);
                     raktarId = s.Egesz(1);
                   }
                   const QDate nap = s.IsNull(3) ? QDate() : kNapNulla.addDays(s.Egesz(3));
                   lista.Mozgas(s.Valos(5), s.Valos(2), nap, QString::fromUtf8(s.Szoveg(4)));
                   if (++lepesek % 4096 == 0 && FolyamatbanForm) {
                     FolyamatbanForm->ProgressBar1->setValue(lepesek);
                     QCoreApplication::processEvents();
                   }
                 });
  // The last group has no following row to end it, and the writer may still hold a block that
  // isn't full.
  iras.Hozzaad(termekId, raktarId, lista);
  iras.Iras();
  m.ExecSQL(QStringLiteral("create temp table ") + kIdorendi +
            QStringLiteral(" as select termekid,raktarid,szavatossagido,lotazonosito,round(sum(mennyiseg)::numeric,") + q() +
            QStringLiteral(") as mennyiseg from ") + kAltalanos +
            QStringLiteral(" group by termekid,raktarid,szavatossagido,lotazonosito"));
  return kIdorendi;
}

}  // namespace

// The stock table tempszavsegedkeszlet is not among these: it is the input, and SzavatossagBontas
// drops this list before reading it.
QStringList SzavatossagBontasTablak() { return {kAltalanos, kIdorendi, kMozgasok, kUtolsoNapok}; }

QString SzavatossagBontas(bool lotBontas, const QString& raktarFeltetel) {
  dobas(SzavatossagBontasTablak());
  // A new temporary table has no statistics: without them the planner takes
  // it for one row and joins every batch to every stock row.
  Lekerdezes(MainConnection).ExecSQL(QStringLiteral("analyze ") + kKeszlet);
  if (BeallitasOlvas(QStringLiteral("SZAVIDO kezelése"), QStringLiteral("ALTALANOS")) == QLatin1String("IDORENDI"))
    return idorendi(lotBontas, raktarFeltetel);
  return altalanos(lotBontas, raktarFeltetel);
}
