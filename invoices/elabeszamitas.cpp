#include "invoices/elabeszamitas.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QProgressBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "common/bekerulesiar.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/parhuzamos.h"
#include "platform/db/sqlszoveg.h"
#include "platform/db/tomegesiras.h"
#include "platform/db/tomegesolvasas.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"

namespace {

// The movements of the listed products that the moving average replays:
// every row that moves stock and every invoice row, transfers never, of the
// stock-managed products with a margin, up to the list's latest issue date.
QString mozgasFeltetel() {
  return QStringLiteral("where (keszletvaltozas<>0 or fejtipus='S') and fejtipus<>'W' "
                        "and termekid in (select termekid from tempszamlatetelek where ") +
         ElabeArresesKeszletesSQL(QString()) +
         QStringLiteral(") and datum<=(select max(kelt) from tempszamlatetelek) ");
}

QString arOszlop(int mod) {
  return ElabeBruttoMod(mod) ? QStringLiteral(",egysegarbrutto as ear ") : QStringLiteral(",egysegarnetto as ear ");
}

// The costs found, by row id, copied in one stream.
class TBeszarIras {
 public:
  void Hozzaad(int id, double beszar) {
    m_sorok.Sor(2);
    m_sorok.Egesz(id);
    m_sorok.Valos(beszar);
  }
  // Into tempbeszar, keyed by the id, which the list looks each row's cost
  // up by.
  void Iras() const {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + ElabeBeszarTabla);
    masolas(QStringLiteral("create temp table "), ElabeBeszarTabla);
    q.ExecSQL(QStringLiteral("create unique index on ") + ElabeBeszarTabla + QStringLiteral(" (id)"));
  }
  // Into an unlogged table of the session's own name, made in the running
  // transaction (which takes it away if it fails) and analysed, so that the
  // list's parallel build hashes it; its name.
  QString TranzakciosIras() const {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select 'elabe_beszar_'||pg_backend_pid() as nev"));
    const QString tabla = q.AsString(QStringLiteral("nev"));
    q.Close();
    masolas(QStringLiteral("create unlogged table "), tabla);
    q.ExecSQL(QStringLiteral("analyze ") + tabla);
    return tabla;
  }

 private:
  void masolas(const QString& letrehozas, const QString& tabla) const {
    Lekerdezes(MainConnection).ExecSQL(letrehozas + tabla + QStringLiteral(" (id integer, beszar float8)"));
    if (m_sorok.Darab() > 0)
      TomegesIras(MainConnection, tabla + QStringLiteral(" (id, beszar)"), m_sorok);
  }
  TTomegesSorok m_sorok;
};

// The progress window over the pass; the window messages keep flowing.
class TFolyamatKijelzes {
 public:
  TFolyamatKijelzes(const QString& uzenet, int lepesek) {
    if (!FolyamatbanForm)
      return;
    FolyamatbanForm->Mutat(uzenet);
    FolyamatbanForm->ProgressBar1->setRange(0, std::max(1, lepesek));
  }
  ~TFolyamatKijelzes() {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  }
  void Lepes() {
    if (++m_lepes % 4096 != 0)
      return;
    if (FolyamatbanForm)
      FolyamatbanForm->ProgressBar1->setValue(m_lepes);
    QCoreApplication::processEvents();
  }

 private:
  int m_lepes = 0;
};

int ListazottSorok() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from tempszamlatetelek"));
  return q.AsInteger(QStringLiteral("db"));
}

int MozgasokSzama(const QString& forras) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db from ") + forras);
  return q.AsInteger(QStringLiteral("db"));
}

void CsusztatottAtlagSzamitas(int mod) {
  const QString forras = QStringLiteral("biztetel ") + mozgasFeltetel();
  TFolyamatKijelzes folyamat(QString::number(ListazottSorok()) + QStringLiteral(" tétel csúsztatott átlagárának számítása"),
                             MozgasokSzama(forras));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,fejtipus,termekid,keszletvaltozas,(CASE WHEN keszletvaltozas>0 THEN 1 ELSE 2 END) "
                        "as calcsorrend") +
         arOszlop(mod) +
         QStringLiteral(",exists(select 1 from tempszamlatetelek l where l.id=biztetel.id) as listazott from ") + forras +
         QStringLiteral("order by termekid,datum,calcsorrend,fejtipus,id"));
  TBeszarIras iras;
  TCsusztatottAtlag atlag;
  int termekId = -1;
  for (; !q.Eof(); q.Next()) {
    if (q.AsInteger(QStringLiteral("termekid")) != termekId) {
      termekId = q.AsInteger(QStringLiteral("termekid"));
      atlag = TCsusztatottAtlag();
    }
    const QString fejTipus = q.AsString(QStringLiteral("fejtipus"));
    atlag.Mozgas(fejTipus, q.AsFloat(QStringLiteral("keszletvaltozas")), q.AsFloat(QStringLiteral("ear")));
    if (fejTipus == QLatin1String("S") && atlag.Atlag != 0 && q.Ertek(QStringLiteral("listazott")).toBool())
      iras.Hozzaad(q.AsInteger(QStringLiteral("id")), atlag.Atlag);
    folyamat.Lepes();
  }
  q.Close();
  iras.Iras();
}

// A movement of the FIFO pass with the keys of its order: product, day,
// incoming rows first (0), then issues (1), the return (2) and the issue (3)
// of an invoice made from a delivery note, document type in the server's
// order, document, row (the return keeps its row's), which leave no two
// movements of a product alike: the order is that whatever the order read.
struct TFifoMozgas {
  qint64 datum = 0;
  double valtozas = 0;
  double ertek = 0;  // a receipt's unit price; the quantity of a row that moves nothing
  qint32 termekId = 0;
  qint32 fejId = 0;
  quint32 id = 0;
  quint8 sorrend = 0;
  quint8 tipusRang = 0;
  quint8 tipus = 0;  // index into the document types met
  bool reteg = false;
  bool irando = false;
  bool piszkozat = false;  // a row of a draft invoice ("F") that moves nothing
};

bool fifoElobb(const TFifoMozgas& a, const TFifoMozgas& b) {
  return std::tie(a.datum, a.sorrend, a.tipusRang, a.fejId, a.id) <
         std::tie(b.datum, b.sorrend, b.tipusRang, b.fejId, b.id);
}

// A document type as the stream gives it. Its exact text decides receipts
// and listed invoice rows, as the pass always did; the case-blind text (the
// column's citext) decides which rows are taken and their order.
struct TFifoTipus {
  QByteArray szoveg;
  bool szamla = false;     // "S"
  bool bevetel = false;    // "+" or "G"
  bool szamlaCi = false;
  bool atadasCi = false;
  bool bevetelCi = false;
  quint8 rang = 0;  // place in the server's order of the column
};

// The case-blind kinds of the document types met and their ranks in the
// server's order of FEJTIPUS, in one query.
void tipusokOsszevetese(std::vector<TFifoTipus>& tipusok) {
  if (tipusok.empty())
    return;
  QStringList sorok;
  QVariantList ertekek;
  for (std::size_t i = 0; i < tipusok.size(); ++i) {
    sorok << QStringLiteral("(?::citext,%1)").arg(i);
    ertekek << QString::fromUtf8(tipusok[i].szoveg);
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select n,f='S' as s,f='W' as w,f in ('+','G') as b,dense_rank() over (order by f) as rang "
                        "from (values ") +
             sorok.join(QLatin1Char(',')) + QStringLiteral(") v(f,n)"),
         ertekek);
  for (; !q.Eof(); q.Next()) {
    TFifoTipus& t = tipusok[std::size_t(q.AsInteger(QStringLiteral("n")))];
    t.szamlaCi = q.Ertek(QStringLiteral("s")).toBool();
    t.atadasCi = q.Ertek(QStringLiteral("w")).toBool();
    t.bevetelCi = q.Ertek(QStringLiteral("b")).toBool();
    t.rang = quint8(q.AsInteger(QStringLiteral("rang")));
  }
}

// A set of ids, as flags by id.
class TAzonositok {
 public:
  void Jeloles(qint32 id) {
    if (id < 0)
      return;
    if (std::size_t(id) >= m_jelzok.size())
      m_jelzok.resize(std::size_t(id) + 1);
    m_darab += m_jelzok[std::size_t(id)] ? 0 : 1;
    m_jelzok[std::size_t(id)] = true;
  }
  int Darab() const { return m_darab; }
  bool Van(qint64 id) const { return id >= 0 && std::size_t(id) < m_jelzok.size() && m_jelzok[std::size_t(id)]; }
  bool Ures() const { return m_jelzok.empty(); }
  // The ids as an SQL array of integers.
  QString Tomb() const {
    QString tomb = QStringLiteral("'{");
    for (std::size_t id = 0; id < m_jelzok.size(); ++id)
      if (m_jelzok[id])
        tomb += QString::number(id) + QLatin1Char(',');
    if (tomb.endsWith(QLatin1Char(',')))
      tomb.chop(1);
    return tomb + QStringLiteral("}'::integer[]");
  }

 private:
  std::vector<bool> m_jelzok;
  int m_darab = 0;
};

// The listed rows in one read of the list's query: their ids, the
// stock-managed products with a margin among them and the latest issue date
// (microseconds from 2000); or only their number and earliest movement date.
struct TListazottSorok {
  TAzonositok sorok;
  TAzonositok termekek;
  int darab = 0;
  qint64 utolsoKelt = std::numeric_limits<qint64>::min();
  qint64 elsoDatum = std::numeric_limits<qint64>::max();

  void Olvasas(const QString& sql) {
    TomegesOlvasas(MainConnection, sql, [this](const TTomegesSor& s) {
      ++darab;
      sorok.Jeloles(s.Egesz(0));
      if (!s.IsNull(2) && s.Logikai(2))
        termekek.Jeloles(s.Egesz(1));
      if (!s.IsNull(3))
        utolsoKelt = std::max(utolsoKelt, s.Idopont(3));
    });
  }
  // Counted by the server, the rows not sent (OsszegzoSQL, whose query
  // names the movement date datum).
  static QString OsszegzoSQL(const QString& sql) {
    return QStringLiteral("select count(*)::integer,min(s.datum) from (") + sql + QStringLiteral(") s");
  }
  void Osszegzes(const TTomegesSor& s) {
    darab = s.Egesz(0);
    if (!s.IsNull(1))
      elsoDatum = s.Idopont(1);
  }
  // The latest issue date as an exact SQL timestamp.
  QString UtolsoKeltSQL() const {
    return QStringLiteral("(timestamp '2000-01-01' + %1 * interval '1 microsecond')").arg(utolsoKelt);
  }
};

// The FIFO layers of the products at the start of a day: those stored, read
// in the list's snapshot, and those the pass finds for the other products,
// kept in a temporary table with the change counters of that snapshot and
// stored after the list's transaction (Tarolas). Without a day, none.
class TFifoAllapotok {
 public:
  TFifoAllapotok(const QDate& nap, bool brutto, int futamok) : m_nap(nap), m_brutto(brutto), m_ujak(std::size_t(futamok)) {}

  bool Van() const { return m_nap.isValid() && !m_kikapcsolva; }
  // No states read any more: the whole history is read and no more are
  // found; those found so far are still stored.
  void Kikapcsolas() {
    m_kikapcsolva = true;
    m_tarolt.clear();
  }
  // The day's start in microseconds from 2000.
  qint64 Kezdet() const { return (m_nap.toJulianDay() - QDate(2000, 1, 1).toJulianDay()) * qint64(86400000000); }
  // The products that meet the condition (over termek t) in one read, with
  // their stored states, which are kept: the function is called with each
  // product and whether it has one.
  void TermekenkentOlvasas(const QString& termekFeltetel, const std::function<void(qint32, bool)>& termek) {
    TomegesOlvasas(MainConnection,
                   QStringLiteral("select t.id,a.retegek from termek t left join fifoallapot a on a.termekid=t.id and ") +
                       kulcsSQL(QStringLiteral("a.")) + QStringLiteral(" where ") + termekFeltetel,
                   [&](const TTomegesSor& s) {
                     const bool tarolt = !s.IsNull(1);
                     if (tarolt)
                       m_tarolt.insert(s.Egesz(0), s.Szoveg(1).toByteArray());
                     termek(s.Egesz(0), tarolt);
                   });
  }
  // The movements read: those of the products with a state from the day on,
  // the whole history of the others.
  QString MozgasFeltetel() const {
    return QStringLiteral("(datum>=") + NapSQL() +
           QStringLiteral(" or termekid not in (select termekid from fifoallapot where ") + kulcsSQL() +
           QStringLiteral("))");
  }
  const QDate& Nap() const { return m_nap; }
  QString NapSQL() const { return QStringLiteral("timestamp '") + m_nap.toString(Qt::ISODate) + QLatin1Char('\''); }
  // The product's stored layers, or null.
  const QByteArray* Tarolt(qint32 termekId) const {
    const auto i = m_tarolt.constFind(termekId);
    return i == m_tarolt.cend() ? nullptr : &*i;
  }
  // A state found by a run of the pass.
  void Uj(int futam, qint32 termekId, QByteArray allapot) {
    m_ujak[std::size_t(futam)].emplace_back(termekId, std::move(allapot));
  }
  // The states found, with the products' change counters as the running
  // transaction sees them (0 for none yet).
  void Atmeneti() const;
  // Stores them, in a transaction of its own, for the products whose counter
  // is still the one seen: the counter rows are locked and rewritten first,
  // which waits for the changes under way and makes a later change wait and
  // then delete the states stored here.
  void Tarolas() const;

 private:
  QString kulcsSQL(const QString& elotag = QString()) const {
    return elotag + QStringLiteral("datum=") + NapSQL() + QStringLiteral(" and ") + elotag + QStringLiteral("brutto=") +
           (m_brutto ? QStringLiteral("true") : QStringLiteral("false"));
  }
  bool vanUj() const {
    return std::any_of(m_ujak.begin(), m_ujak.end(), [](const auto& futam) { return !futam.empty(); });
  }

  QDate m_nap;
  bool m_kikapcsolva = false;
  bool m_brutto;
  QHash<qint32, QByteArray> m_tarolt;
  std::vector<std::vector<std::pair<qint32, QByteArray>>> m_ujak;
};

const QString kFifoAllapotTabla = QStringLiteral("tempfifoallapot");

void TFifoAllapotok::Atmeneti() const {
  if (!vanUj())
    return;
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("drop table if exists pg_temp.") + kFifoAllapotTabla);
  q.ExecSQL(QStringLiteral("create temp table ") + kFifoAllapotTabla +
            QStringLiteral(" (termekid integer, retegek bytea, szamlalo bigint not null default 0)"));
  TTomegesSorok sorok;
  for (const auto& futam : m_ujak)
    for (const auto& [termekId, allapot] : futam) {
      sorok.Sor(2);
      sorok.Egesz(termekId);
      sorok.Bajtok(allapot);
    }
  TomegesIras(MainConnection, kFifoAllapotTabla + QStringLiteral(" (termekid, retegek)"), sorok);
  q.ExecSQL(QStringLiteral("update ") + kFifoAllapotTabla +
            QStringLiteral(" a set szamlalo=v.szamlalo from fifovaltozas v where v.termekid=a.termekid"));
}

void TFifoAllapotok::Tarolas() const {
  if (!vanUj())
    return;
  const QString termekek = QStringLiteral(" where termekid in (select termekid from ") + kFifoAllapotTabla +
                           QStringLiteral(")");
  try {
    IdokorlatNelkul([&] {
      Lekerdezes q(MainConnection);
      q.ExecSQL(QStringLiteral("insert into fifovaltozas (termekid,szamlalo) select termekid,0 from ") +
                kFifoAllapotTabla + QStringLiteral(" order by termekid on conflict (termekid) do nothing"));
      // Locked in key order, as the triggers lock them.
      q.ExecSQL(QStringLiteral("select termekid from fifovaltozas") + termekek +
                QStringLiteral(" order by termekid for update"));
      q.ExecSQL(QStringLiteral("update fifovaltozas set szamlalo=szamlalo") + termekek);
      q.ExecSQL(QStringLiteral("insert into fifoallapot (termekid,datum,brutto,retegek) select a.termekid,") +
                NapSQL() + QLatin1Char(',') + (m_brutto ? QStringLiteral("true") : QStringLiteral("false")) +
                QStringLiteral(",a.retegek from ") + kFifoAllapotTabla +
                QStringLiteral(" a join fifovaltozas v on v.termekid=a.termekid and v.szamlalo=a.szamlalo "
                               "on conflict do nothing"));
      q.ExecSQL(QStringLiteral("drop table ") + kFifoAllapotTabla);
    });
  } catch (const AdatbazisHiba&) {
    // The states are a shortcut: those not stored now are found again.
  }
}

// The movements of the pass: every row that moves stock and every invoice
// row, transfers never, of the listed stock-managed products with a margin,
// up to the list's latest issue date, leaving out the rows of invoices
// parked as drafts ("F") that move nothing. An invoice made from a delivery
// note (no movement of its own) first puts its quantity back on its day,
// then takes it again. Read in one stream (many products: in page ranges,
// or from stored states in date ranges, on parallel connections), in the
// running transaction's snapshot, that of the listed rows, then sorted here
// by product and in the order of the pass.
class TFifoMozgasok {
 public:
  TFifoMozgasok(int mod, const TElabeLista& lista, TFifoAllapotok& allapotok) {
    // A long list's rows are read from the invoices while the movements of
    // every stock-managed product with a margin stream (from stored states
    // only counted), and the list is built whole after its costs: the
    // products and rows beyond the listed ones come after them or apart from
    // them in the pass and change none of their costs. A short list's table
    // is built first and its rows read from it, then the movements of its
    // products up to its latest date.
    m_hosszu = becsultSorok(lista.SorokSQL) >= ElabeHosszuLista;
    if (m_hosszu) {
      // Its parts' connections open while its products are read.
      m_kapcsolatok.emplace(MainConnection, kParhuzamosReszek);
      tobbMunkas();
    }
    if (m_hosszu && allapotok.Van()) {
      allapotosOlvasas(mod, lista, allapotok);
      // A listed row before the states' day would be missing from its
      // product's movements.
      m_allapotbolHelyes = m_listazott.elsoDatum >= allapotok.Kezdet();
      if (!m_allapotbolHelyes)
        return;
    } else if (m_hosszu) {
      parhuzamosOlvasas(lapTartomanyok(mozgasokSQL(mod, feltetelek({arresesTermekekSQL(), lista.MozgasokIg}))),
                        [&] { m_listazott.Olvasas(lista.SorokSQL); });
    } else {
      allapotok.Kikapcsolas();
      lista.Epites();
      m_listazott.Olvasas(QStringLiteral("select id,termekid,") + ElabeArresesKeszletesSQL(QString()) +
                          QStringLiteral(",kelt from tempszamlatetelek"));
      if (!m_listazott.termekek.Ures())
        olvasas(mozgasokSQL(mod, QStringLiteral("termekid=any(") + m_listazott.termekek.Tomb() +
                                     QStringLiteral(") and datum<=") + m_listazott.UtolsoKeltSQL()));
    }
    if (m_listazott.termekek.Ures())
      return;
    for (TResz& r : m_reszek)
      tipusEgyesites(r);
    tipusokOsszevetese(m_tipusok);
    reszenkent([this](TResz& r) { valogatas(r); });
    termekenkent();
  }

  bool Hosszu() const { return m_hosszu; }
  // Whether the cost of the movement is written: with the states every sale
  // row's from their day on (the list joins its own), else the listed ones'.
  bool Irando(const TFifoMozgas& m) const {
    return m_tipusok[m.tipus].szamla && (m_irandoTol ? m.datum >= *m_irandoTol : m_listazott.sorok.Van(m.id));
  }
  // Whether the states' movements gave every listed row.
  bool AllapotbolHelyes() const { return m_allapotbolHelyes; }
  int ListazottDarab() const { return m_listazott.darab; }
  // Calls the function with the index of a run of products and the range of
  // each of its product's movements (pointers to them), put here in the order
  // of the pass: they come mostly in date order already, so most products
  // need no sort. The runs (kFutamok of them) at once.
  template <typename F>
  void Bejaras(F&& f) {
    futamonkent([&](int futam, std::size_t elso, std::size_t utolso) {
      for (std::size_t i = elso; i < utolso; ++i) {
        const auto eleje = m_sorrend.begin() + m_hatarok[i];
        const auto vege = m_sorrend.begin() + m_hatarok[i + 1];
        const auto elobb = [](const TFifoMozgas* a, const TFifoMozgas* b) { return fifoElobb(*a, *b); };
        if (!std::is_sorted(eleje, vege, elobb))
          std::sort(eleje, vege, elobb);
        f(futam, eleje, vege);
      }
    });
  }
  static constexpr int kFutamok = 6;

 private:
  // The rows of one block range of the item table, with the document types
  // met there (the rows' type indexes point into them until valogatas) and
  // their indexes among the pass's types.
  struct TResz {
    std::vector<TFifoMozgas> sorok;
    std::vector<TFifoTipus> tipusok;
    std::vector<quint8> egyesitett;
    std::vector<quint32> termekDarab;  // rows by product id
  };

  // The work done on each part at once.
  template <typename F>
  void reszenkent(F&& munka) {
    Parhuzamosan(int(m_reszek.size()), [&](int i) { munka(m_reszek[std::size_t(i)]); });
  }

  // The products split into kFutamok runs of about equal rows, done at once:
  // the work is called with the run's index and its first and past-the-last
  // product (indexes into m_hatarok).
  template <typename F>
  void futamonkent(F&& munka) const {
    const std::size_t termekek = m_hatarok.empty() ? 0 : m_hatarok.size() - 1;
    std::vector<std::size_t> kezdet{0};
    for (int futam = 1; futam < kFutamok; ++futam) {
      const std::size_t hatar = m_sorrend.size() * std::size_t(futam) / kFutamok;
      std::size_t t = kezdet.back();
      while (t < termekek && m_hatarok[t] < hatar)
        ++t;
      kezdet.push_back(t);
    }
    kezdet.push_back(termekek);
    Parhuzamosan(kFutamok, [&](int futam) {
      munka(futam, kezdet[std::size_t(futam)], kezdet[std::size_t(futam) + 1]);
    });
  }

  // The movements that meet the condition. The invoice of a row that moves
  // nothing is looked up by its key, whether a draft (hashing every invoice
  // would cost each connection more); the price and the draft mark are null
  // on the rows that do not need them, which the stream sends as a length
  // alone.
  static QString mozgasokSQL(int mod, const QString& feltetel) {
    const QString ear = ElabeBruttoMod(mod) ? QStringLiteral("egysegarbrutto") : QStringLiteral("egysegarnetto");
    return QStringLiteral("select termekid,datum,fejtipus::text,fejid,id,keszletvaltozas,"
                          "case when fejtipus::text in ('+','G') and keszletvaltozas>0 then ") +
           ear +
           QStringLiteral("::float8 when keszletvaltozas=0 then mennyiseg end,"
                          "case when keszletvaltozas=0 then (select true from szamla sz "
                          "where sz.id=biztetel.fejid and sz.tipusinfo::text in ('F','f')) end from biztetel where ") +
           feltetel;
  }

  // A long list's invoices are too few for the planner to split their rows
  // among more than two workers, though the rows' columns cost far more to
  // compute than to read: its count and build get more.
  static void tobbMunkas() {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("set local max_parallel_workers_per_gather = %1").arg(kListaMunkasok));
    q.ExecSQL(QStringLiteral("set local min_parallel_table_scan_size = 0"));
    q.ExecSQL(QStringLiteral("set local min_parallel_index_scan_size = 0"));
  }

  // The planner's estimate of the query's rows.
  static double becsultSorok(const QString& sql) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("explain (format json) ") + sql);
    const QJsonDocument terv = QJsonDocument::fromJson(q.Rekord().value(0).toString().toUtf8());
    const QJsonObject gyoker = terv.array().at(0).toObject().value(QStringLiteral("Plan")).toObject();
    return gyoker.value(QStringLiteral("Plan Rows")).toDouble();
  }

  static std::size_t becsultMozgasok() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select greatest(reltuples,0)::bigint as n from pg_class where oid='biztetel'::regclass"));
    return std::size_t(q.Eof() ? 0 : q.AsInt64(QStringLiteral("n")));
  }

  // The item table's pages split into ranges for the parallel read; the last
  // one has no end, so rows of pages added since are read too.
  static QStringList lapTartomanyok(const QString& sql, int reszek = kParhuzamosReszek) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select pg_relation_size('biztetel')/current_setting('block_size')::bigint as lapok"));
    const qint64 lapok = q.AsInt64(QStringLiteral("lapok"));
    QStringList sqlek;
    for (int i = 0; i < reszek; ++i) {
      QString feltetel;
      if (i > 0)
        feltetel += QStringLiteral(" and ctid>='(%1,0)'::tid").arg(lapok * i / reszek);
      if (i + 1 < reszek)
        feltetel += QStringLiteral(" and ctid<'(%1,0)'::tid").arg(lapok * (i + 1) / reszek);
      sqlek << sql + feltetel;
    }
    return sqlek;
  }

  static QString feltetelek(const QStringList& reszek) {
    QStringList nemUres = reszek;
    nemUres.removeAll(QString());
    return nemUres.join(QStringLiteral(" and "));
  }

  static QString arresesTermekekSQL() {
    return QStringLiteral("termekid in (select t.id from termek t where ") +
           ElabeArresesKeszletesSQL(QStringLiteral("t.")) + QLatin1Char(')');
  }

  // A long list from the products' states at their day: every sale row from
  // the day on is costed, so the listed rows are only counted and their
  // earliest date found (on the list's connection, whose planner settings
  // their join needs) while the movements stream: from the day on in date
  // ranges, before it those of the products without a state; when many have
  // none (a year's first list), every movement in page ranges instead.
  void allapotosOlvasas(int mod, const TElabeLista& lista, TFifoAllapotok& allapotok) {
    m_irandoTol = allapotok.Kezdet();
    TAzonositok nincsTarolt;
    allapotok.TermekenkentOlvasas(ElabeArresesKeszletesSQL(QStringLiteral("t.")), [&](qint32 termekId, bool tarolt) {
      m_listazott.termekek.Jeloles(termekId);
      if (!tarolt)
        nincsTarolt.Jeloles(termekId);
    });
    QStringList sqlek;
    if (nincsTarolt.Darab() >= kParhuzamosTermekek) {
      sqlek = lapTartomanyok(
          mozgasokSQL(mod, feltetelek({arresesTermekekSQL(), lista.MozgasokIg, allapotok.MozgasFeltetel()})));
    } else {
      sqlek = datumSavok(mod, allapotok.Nap(), lista.MozgasokIg);
      if (!nincsTarolt.Ures())
        sqlek << mozgasokSQL(mod, QStringLiteral("termekid=any(") + nincsTarolt.Tomb() +
                                      QStringLiteral(") and datum<") + allapotok.NapSQL());
    }
    parhuzamosOlvasas(sqlek, [&] {
      TomegesOlvasas(MainConnection, TListazottSorok::OsszegzoSQL(lista.SorokSQL),
                     [this](const TTomegesSor& s) { m_listazott.Osszegzes(s); });
    });
  }

  // The movements from the day on in kParhuzamosReszek ranges of its year
  // (the last one open), each read through the index of kinds and dates for
  // every kind met but transfers ("W"), which the pass leaves out.
  static QStringList datumSavok(int mod, const QDate& nap, const QString& ig) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("with recursive t(f) as (select min(fejtipus) from biztetel union all "
                          "select (select min(fejtipus) from biztetel where fejtipus>t.f) from t where t.f is not null) "
                          "select f::text as f from t where f is not null and f<>'W'"));
    QStringList tipusok;
    for (; !q.Eof(); q.Next())
      tipusok << SQLIdezet(q.AsString(QStringLiteral("f")));
    if (tipusok.isEmpty())
      return {};
    const QString fajtak = QStringLiteral("fejtipus=any(array[") + tipusok.join(QLatin1Char(',')) +
                           QStringLiteral("]::citext[])");
    const auto napSQL = [&nap](int resz) {
      return QStringLiteral("timestamp '") + nap.addMonths(resz * 12 / kParhuzamosReszek).toString(Qt::ISODate) +
             QLatin1Char('\'');
    };
    QStringList sqlek;
    for (int i = 0; i < kParhuzamosReszek; ++i)
      sqlek << mozgasokSQL(mod, feltetelek({fajtak, QStringLiteral("datum>=") + napSQL(i),
                                            i + 1 < kParhuzamosReszek ? QStringLiteral("datum<") + napSQL(i + 1)
                                                                      : QString(),
                                            ig}));
    return sqlek;
  }

  // Many products are read in page ranges on parallel connections, a few
  // through their index on the list's own.
  void olvasas(const QString& sql) {
    if (m_listazott.termekek.Darab() >= kParhuzamosTermekek) {
      parhuzamosOlvasas(lapTartomanyok(sql), {});
      return;
    }
    m_reszek.resize(1);
    m_reszek[0].sorok.reserve(std::size_t(m_listazott.termekek.Darab()) * 16);
    TomegesOlvasas(MainConnection, sql, [this](const TTomegesSor& s) { sor(m_reszek[0], s); });
  }

  // The parts on parallel connections, the work given meanwhile on the
  // list's own.
  void parhuzamosOlvasas(const QStringList& sqlek, const std::function<void()>& kozben) {
    m_reszek.resize(std::size_t(sqlek.size()));
    const std::size_t becsles = becsultMozgasok() / std::size_t(std::max<qsizetype>(sqlek.size(), 1)) + 1;
    for (TResz& r : m_reszek)
      r.sorok.reserve(becsles);
    ParhuzamosTomegesOlvasas(
        MainConnection, sqlek, [this](int i, const TTomegesSor& s) { sor(m_reszek[std::size_t(i)], s); }, kozben,
        m_kapcsolatok ? &*m_kapcsolatok : nullptr);
    m_kapcsolatok.reset();
  }

  static quint8 tipusIndex(std::vector<TFifoTipus>& tipusok, QByteArrayView szoveg) {
    for (std::size_t i = 0; i < tipusok.size(); ++i)
      if (tipusok[i].szoveg == szoveg)
        return quint8(i);
    if (tipusok.size() == 255)
      throw AdatbazisHiba(QStringLiteral("Túl sok bizonylattípus a tételek között."), QString(), false);
    TFifoTipus t;
    t.szoveg = szoveg.toByteArray();
    t.szamla = szoveg == "S";
    t.bevetel = szoveg == "+" || szoveg == "G";
    tipusok.push_back(t);
    return quint8(tipusok.size() - 1);
  }

  static void sor(TResz& r, const TTomegesSor& s) {
    TFifoMozgas m;
    m.termekId = s.Egesz(0);
    m.datum = s.Idopont(1);
    m.tipus = tipusIndex(r.tipusok, s.Szoveg(2));
    m.fejId = s.Egesz(3);
    m.id = quint32(s.Egesz(4));
    m.valtozas = s.Valos(5);
    m.ertek = s.IsNull(6) ? 0 : s.Valos(6);
    m.piszkozat = !s.IsNull(7);
    r.sorok.push_back(m);
  }

  // The part's types put among the pass's.
  void tipusEgyesites(TResz& r) {
    for (const TFifoTipus& t : r.tipusok)
      r.egyesitett.push_back(tipusIndex(m_tipusok, t.szoveg));
  }

  // Drops the rows the pass does not take, in place, and adds the returns
  // of invoices made from a delivery note at the end; the rows' types
  // become the pass's.
  void valogatas(TResz& r) const {
    std::vector<TFifoMozgas>& mozgasok = r.sorok;
    std::size_t marad = 0;
    const std::size_t n = mozgasok.size();
    for (std::size_t i = 0; i < n; ++i) {
      TFifoMozgas m = mozgasok[i];
      m.tipus = r.egyesitett[m.tipus];
      const TFifoTipus& t = m_tipusok[m.tipus];
      const bool nemMozgat = m.valtozas == 0;
      if (t.atadasCi || (nemMozgat && (!t.szamlaCi || m.piszkozat)) || !m_listazott.termekek.Van(m.termekId))
        continue;
      m.tipusRang = t.rang;
      m.irando = Irando(m);
      if (t.bevetelCi || m.valtozas > 0) {
        m.sorrend = 0;
      } else if (nemMozgat) {
        TFifoMozgas vissza = m;
        vissza.sorrend = 2;
        vissza.valtozas = m.ertek;
        vissza.irando = false;
        mozgasok.push_back(vissza);
        m.sorrend = 3;
        m.valtozas = 0 - m.ertek;
      } else {
        m.sorrend = 1;
      }
      m.reteg = t.bevetel && m.valtozas > 0;
      mozgasok[marad++] = m;
    }
    // The returns added go down behind the rows kept.
    std::move(mozgasok.begin() + qsizetype(n), mozgasok.end(), mozgasok.begin() + qsizetype(marad));
    mozgasok.resize(marad + (mozgasok.size() - n));
  }

  // The parts' rows put together by product (a counting sort of pointers to
  // them, which keeps their order, the parts in page order; each part puts
  // its own into their places at once: the rows stay where they were read).
  void termekenkent() {
    qint32 legnagyobb = 0;
    std::size_t osszes = 0;
    for (const TResz& r : m_reszek) {
      osszes += r.sorok.size();
      for (const TFifoMozgas& m : r.sorok)
        legnagyobb = std::max(legnagyobb, m.termekId);
    }
    const std::size_t termekek = std::size_t(legnagyobb) + 1;
    reszenkent([termekek](TResz& r) {
      r.termekDarab.assign(termekek, 0);
      for (const TFifoMozgas& m : r.sorok)
        ++r.termekDarab[std::size_t(m.termekId)];
    });
    // Each part's first place for each product, its own counts turned so.
    std::vector<quint32> kezdet(termekek + 1, 0);
    for (std::size_t t = 0; t < termekek; ++t) {
      quint32 hely = kezdet[t];
      for (TResz& r : m_reszek) {
        const quint32 darab = r.termekDarab[t];
        r.termekDarab[t] = hely;
        hely += darab;
      }
      kezdet[t + 1] = hely;
    }
    m_sorrend.resize(osszes);
    reszenkent([this](TResz& r) {
      for (const TFifoMozgas& m : r.sorok)
        m_sorrend[r.termekDarab[std::size_t(m.termekId)]++] = &m;
    });
    for (std::size_t i = 0; i < termekek; ++i)
      if (kezdet[i] != kezdet[i + 1])
        m_hatarok.push_back(kezdet[i]);
    m_hatarok.push_back(quint32(m_sorrend.size()));
  }

  // Lists of at least this many products read their movements in this many
  // page ranges at once.
  static constexpr int kParhuzamosTermekek = 1000;
  static constexpr int kParhuzamosReszek = 6;
  static constexpr int kListaMunkasok = 4;

  bool m_hosszu = false;
  std::optional<TElonyitottKapcsolatok> m_kapcsolatok;
  bool m_allapotbolHelyes = true;
  std::optional<qint64> m_irandoTol;
  TListazottSorok m_listazott;
  std::vector<TFifoTipus> m_tipusok;
  std::vector<TResz> m_reszek;
  // The parts' rows by product; each product's put in the order of the pass by
  // Bejaras.
  std::vector<const TFifoMozgas*> m_sorrend;
  std::vector<quint32> m_hatarok;
};

// The costs of the movements replayed layer by layer per product, the runs
// of products at once; a product with a stored state starts from it, the
// others' states at its day are kept.
TBeszarIras FifoBeszarak(TFifoMozgasok& mozgasok, TFifoAllapotok& allapotok) {
  TFolyamatKijelzes folyamat(QString::number(mozgasok.ListazottDarab()) + QStringLiteral(" tétel FIFO ár számítása"), 1);
  std::vector<std::vector<std::pair<int, double>>> futamok(TFifoMozgasok::kFutamok);
  const qint64 kezdet = allapotok.Kezdet();
  mozgasok.Bejaras([&](int futam, auto eleje, auto vege) {
    const qint32 termekId = (**eleje).termekId;
    const QByteArray* tarolt = allapotok.Tarolt(termekId);
    TFifoRetegek retegek = tarolt ? TFifoRetegek::Allapotbol(*tarolt) : TFifoRetegek();
    bool rogzitendo = allapotok.Van() && !tarolt;
    for (auto i = eleje; i != vege; ++i) {
      const TFifoMozgas& m = **i;
      if (rogzitendo && m.datum >= kezdet) {
        allapotok.Uj(futam, termekId, retegek.Allapot());
        rogzitendo = false;
      }
      const double k = m.valtozas;
      if (m.reteg) {
        retegek.Uj(k, m.ertek);
        continue;
      }
      const double w = k < 0 ? retegek.Kiadas(-k) : retegek.Visszavet(k);
      if (m.irando && k != 0 && w != 0)
        futamok[std::size_t(futam)].emplace_back(int(m.id), w / std::fabs(k));
    }
    if (rogzitendo)
      allapotok.Uj(futam, termekId, retegek.Allapot());
  });
  TBeszarIras iras;
  for (const auto& futam : futamok)
    for (const auto& [id, beszar] : futam)
      iras.Hozzaad(id, beszar);
  return iras;
}

// All in one snapshot; a long list is built whole in it, with its costs
// (true). A listed row dated before the states' day has the whole history
// read again; the states found are stored after the snapshot's transaction.
bool FifoSzamitas(int mod, const TElabeLista& lista) {
  bool kesz = false;
  TFifoAllapotok allapotok(lista.AllapotNap, ElabeBruttoMod(mod), TFifoMozgasok::kFutamok);
  ElabeListaTranzakcio([&] {
    std::optional<TFifoMozgasok> mozgasok(std::in_place, mod, lista, allapotok);
    if (!mozgasok->AllapotbolHelyes()) {
      allapotok.Kikapcsolas();
      mozgasok.emplace(mod, lista, allapotok);
    }
    const TBeszarIras iras = FifoBeszarak(*mozgasok, allapotok);
    allapotok.Atmeneti();
    if (!mozgasok->Hosszu()) {
      iras.Iras();
      return;
    }
    const QString tabla = iras.TranzakciosIras();
    lista.KeszEpites(tabla);
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("drop table ") + tabla);
    kesz = true;
  });
  allapotok.Tarolas();
  return kesz;
}

}  // namespace

double ElabeHosszuLista = 20000;

void TFifoRetegek::Uj(double mennyiseg, double ear) {
  m_retegek.push_back({mennyiseg, ear, mennyiseg});
  if (m_kezdo < 0)
    m_kezdo = 0;
}

double TFifoRetegek::Kiadas(double y) {
  if (m_kezdo < 0)
    return 0;
  double w = 0;
  double utolsoAr = 0;
  for (int i = m_kezdo; i < int(m_retegek.size()) && y != 0; ++i) {
    TFifoReteg& r = m_retegek[i];
    if (r.Keszlet == 0)
      continue;
    utolsoAr = r.Ear;
    if (r.Keszlet > y) {
      w += y * r.Ear;
      r.Keszlet -= y;
      y = 0;
    } else {
      w += r.Keszlet * r.Ear;
      y -= r.Keszlet;
      r.Keszlet = 0;
      m_kezdo = i;
    }
  }
  return w + y * utolsoAr;
}

QByteArray TFifoRetegek::Allapot() const {
  QByteArray bajtok(4 + qsizetype(m_retegek.size()) * 24, Qt::Uninitialized);
  char* p = bajtok.data();
  qToLittleEndian<qint32>(m_kezdo, p);
  p += 4;
  for (const TFifoReteg& r : m_retegek)
    for (const double ertek : {r.Mennyiseg, r.Ear, r.Keszlet}) {
      quint64 bitek;
      std::memcpy(&bitek, &ertek, sizeof bitek);
      qToLittleEndian<quint64>(bitek, p);
      p += 8;
    }
  return bajtok;
}

TFifoRetegek TFifoRetegek::Allapotbol(QByteArrayView bajtok) {
  if (bajtok.size() < 4 || (bajtok.size() - 4) % 24 != 0)
    throw AdatbazisHiba(QStringLiteral("Hibás FIFO állapot."), QString(), false);
  const auto ertek = [&bajtok](qsizetype hely) {
    const quint64 bitek = qFromLittleEndian<quint64>(bajtok.data() + hely);
    double d;
    std::memcpy(&d, &bitek, sizeof d);
    return d;
  };
  TFifoRetegek retegek;
  retegek.m_kezdo = qFromLittleEndian<qint32>(bajtok.data());
  for (qsizetype hely = 4; hely < bajtok.size(); hely += 24)
    retegek.m_retegek.push_back({ertek(hely), ertek(hely + 8), ertek(hely + 16)});
  return retegek;
}

double TFifoRetegek::Visszavet(double y) {
  if (m_retegek.empty())
    return 0;
  double w = 0;
  for (int i = int(m_retegek.size()) - 1; i >= 0 && y != 0; --i) {
    TFifoReteg& r = m_retegek[i];
    if (r.Keszlet >= r.Mennyiseg)
      continue;
    const double hely = r.Mennyiseg - r.Keszlet;
    if (y > hely) {
      w += hely * r.Ear;
      y -= hely;
      r.Keszlet = r.Mennyiseg;
    } else {
      w += y * r.Ear;
      r.Keszlet += y;
      y = 0;
    }
    m_kezdo = 0;
  }
  if (y != 0) {
    TFifoReteg& legregebbi = m_retegek.front();
    w += y * legregebbi.Ear;
    legregebbi.Keszlet += y;
    legregebbi.Mennyiseg = std::max(legregebbi.Mennyiseg, legregebbi.Keszlet);
  }
  return w;
}

const QStringList& ElabeModok() {
  static const QStringList modok{QStringLiteral("kikapcsolva"),
                                 QStringLiteral("csúsztatott átlagár (nettó)"),
                                 QStringLiteral("csúsztatott átlagár (bruttó)"),
                                 QStringLiteral("FIFO (nettó)"),
                                 QStringLiteral("FIFO (bruttó)"),
                                 QStringLiteral("súlyozott átlagár (nettó)"),
                                 QStringLiteral("súlyozott átlagár (bruttó)"),
                                 QStringLiteral("utolsó beszerzési ár (nettó)"),
                                 QStringLiteral("utolsó beszerzési ár (bruttó)")};
  return modok;
}

bool ElabeBruttoMod(int mod) { return ElabeModok().value(mod).contains(QStringLiteral("bruttó")); }

bool ElabeSoronkent(int mod) { return mod >= 1 && mod <= 4; }

QString ElabeJelzoSQL(const QString& mezo) { return mezo + QStringLiteral("::text in ('T','t')"); }

QString ElabeArresesKeszletesSQL(const QString& elotag) {
  return QStringLiteral("coalesce(") + elotag + QStringLiteral("nincsarres::text,'') not in ('T','t') and ") +
         ElabeJelzoSQL(elotag + QStringLiteral("keszletkezeles"));
}

void IdokorlatNelkul(const std::function<void()>& munka) {
  QSqlDatabase db = Kapcsolat(MainConnection);
  if (!db.transaction())
    throw AdatbazisHibaKeszites(db.lastError(), MainConnection);
  try {
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("set local statement_timeout = 0"));
    munka();
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit())
    throw AdatbazisHibaKeszites(db.lastError(), MainConnection);
}

void IdokorlatNelkuliUtasitas(const QString& sql) {
  IdokorlatNelkul([&sql] { Lekerdezes(MainConnection).ExecSQL(sql); });
}

void ElabeListaTranzakcio(const std::function<void()>& munka) {
  IdokorlatNelkul([&munka] {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("set transaction isolation level repeatable read"));
    q.ExecSQL(QStringLiteral("set local random_page_cost = 1.1"));
    // Compiling the build's expressions costs more than it saves.
    q.ExecSQL(QStringLiteral("set local jit = off"));
    munka();
  });
}

bool SoronkentiBeszarSzamitas(int mod, const TElabeLista& lista) {
  if (mod == 3 || mod == 4)
    return FifoSzamitas(mod, lista);
  ElabeListaTranzakcio(lista.Epites);
  if (mod == 1 || mod == 2)
    CsusztatottAtlagSzamitas(mod);
  return false;
}
