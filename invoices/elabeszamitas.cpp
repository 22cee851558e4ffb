#include "invoices/elabeszamitas.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <algorithm>
#include <cmath>
#include <vector>

#include "common/bekerulesiar.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "session/adatmodul.h"
#include "session/folyamatban.h"

namespace {

const QString kFifoLista = QStringLiteral("tempfifolista");

// The movements of the listed products that the pass replays: every row that
// moves stock and every invoice row, transfers never, of the stock-managed
// products with a margin, up to the list's latest issue date.
const QString kMozgasFeltetel = QStringLiteral(
    "where (keszletvaltozas<>0 or fejtipus='S') and fejtipus<>'W' "
    "and termekid in (select termekid from tempszamlatetelek where coalesce(nincsarres,'')<>'T' "
    "and keszletkezeles='T') "
    "and datum<=(select max(kelt) from tempszamlatetelek) ");

QString arOszlop(int mod) {
  return ElabeBruttoMod(mod) ? QStringLiteral(",egysegarbrutto as ear ") : QStringLiteral(",egysegarnetto as ear ");
}

// The costs found, written in one statement by row id.
class TBeszarIras {
 public:
  void Hozzaad(int id, double beszar) {
    m_azonositok << QString::number(id);
    m_arak << QString::number(beszar, 'g', 17);
  }
  void Iras() const {
    if (m_azonositok.isEmpty())
      return;
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempszamlatetelek t set beszar=v.beszar "
                                "from unnest(?::integer[], ?::float8[]) as v(id,beszar) where t.id=v.id"),
                 {QLatin1Char('{') + m_azonositok.join(QLatin1Char(',')) + QLatin1Char('}'),
                  QLatin1Char('{') + m_arak.join(QLatin1Char(',')) + QLatin1Char('}')});
  }

 private:
  QStringList m_azonositok;
  QStringList m_arak;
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
    if (++m_lepes % 256 != 0)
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
  const QString forras = QStringLiteral("biztetel ") + kMozgasFeltetel;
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

// A receipt or assembly row's stock layer.
struct TFifoReteg {
  double Mennyiseg = 0;  // may be raised by an over-return
  double Ear = 0;
  double Keszlet = 0;    // still in stock
};

// The layers of one product, oldest first.
class TFifoRetegek {
 public:
  void Uj(double mennyiseg, double ear) {
    m_retegek.push_back({mennyiseg, ear, mennyiseg});
    if (m_kezdo < 0)
      m_kezdo = 0;
  }

  // Value of an outflow, oldest layers first; a quantity left over takes the
  // price of the last layer that gave stock.
  double Kiadas(double y) {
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

  // Value of a return: it refills the newest layers that are not full; what
  // is left goes into the oldest one.
  double Visszavet(double y) {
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

 private:
  std::vector<TFifoReteg> m_retegek;
  int m_kezdo = -1;
};

// The movements in the order of the pass: an invoice made from a delivery
// note (no movement of its own) first puts its quantity back on its day,
// then takes it again.
void FifoListaKeszites(int mod) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(TempTablaTorlesSQL(kFifoLista));
  IdokorlatNelkuliUtasitas(
      QStringLiteral("create temp table tempfifolista as select id,fejtipus,fejid,termekid,datum,mennyiseg,"
                     "keszletvaltozas,1 as beszurttetel,0 as eredmenybenszerepel,"
                     "(CASE WHEN ((fejtipus='+') or (fejtipus='G' and keszletvaltozas>0) or "
                     "(fejtipus='Y' and keszletvaltozas<0)) THEN keszletvaltozas ELSE 0 END) as vanmegkeszlet") +
      arOszlop(mod) + QStringLiteral("from biztetel ") + kMozgasFeltetel);
  q.ExecSQL(QStringLiteral("delete from tempfifolista where keszletvaltozas=0 and fejtipus='S' "
                           "and fejid in (select sz.id from szamla sz where sz.tipusinfo='F')"));
  q.ExecSQL(QStringLiteral("update tempfifolista set eredmenybenszerepel=1 where id in (select id from tempszamlatetelek)"));
  q.ExecSQL(QStringLiteral("update tempfifolista set beszurttetel=0 "
                           "where ((fejtipus='+') or (fejtipus='G') or (keszletvaltozas>0))"));
  q.ExecSQL(QStringLiteral("insert into tempfifolista (fejtipus,fejid,termekid,datum,mennyiseg,keszletvaltozas,"
                           "beszurttetel,eredmenybenszerepel,vanmegkeszlet,ear) "
                           "select tmp.fejtipus,tmp.fejid,tmp.termekid,tmp.datum,0-tmp.mennyiseg,tmp.mennyiseg,2,0,"
                           "tmp.vanmegkeszlet,tmp.ear from tempfifolista tmp "
                           "where tmp.fejtipus='S' and tmp.keszletvaltozas=0"));
  q.ExecSQL(QStringLiteral("update tempfifolista set keszletvaltozas=(0-mennyiseg),beszurttetel=3 "
                           "where fejtipus='S' and keszletvaltozas=0 and beszurttetel<>2"));
}

void FifoSzamitas(int mod) {
  const auto torles = qScopeGuard([] {
    try {
      Lekerdezes(MainConnection).ExecSQL(TempTablaTorlesSQL(kFifoLista));
    } catch (const AdatbazisHiba&) {
      // The connection is gone, and its temporary table with it.
    }
  });
  const int listazott = ListazottSorok();
  FifoListaKeszites(mod);
  TFolyamatKijelzes folyamat(QString::number(listazott) + QStringLiteral(" tétel FIFO ár számítása"),
                             MozgasokSzama(kFifoLista));
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,fejtipus,termekid,keszletvaltozas,ear,eredmenybenszerepel from tempfifolista "
                        "order by termekid,datum,beszurttetel,fejtipus,fejid,id"));
  TBeszarIras iras;
  TFifoRetegek retegek;
  int termekId = -1;
  for (; !q.Eof(); q.Next(), folyamat.Lepes()) {
    if (q.AsInteger(QStringLiteral("termekid")) != termekId) {
      termekId = q.AsInteger(QStringLiteral("termekid"));
      retegek = TFifoRetegek();
    }
    const QString fejTipus = q.AsString(QStringLiteral("fejtipus"));
    const double k = q.AsFloat(QStringLiteral("keszletvaltozas"));
    if ((fejTipus == QLatin1String("+") || fejTipus == QLatin1String("G")) && k > 0) {
      retegek.Uj(k, q.AsFloat(QStringLiteral("ear")));
      continue;
    }
    const double w = k < 0 ? retegek.Kiadas(-k) : retegek.Visszavet(k);
    if (fejTipus == QLatin1String("S") && k != 0 && w != 0 && q.AsInteger(QStringLiteral("eredmenybenszerepel")) == 1)
      iras.Hozzaad(q.AsInteger(QStringLiteral("id")), w / std::fabs(k));
  }
  q.Close();
  iras.Iras();
}

}  // namespace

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

void IdokorlatNelkuliUtasitas(const QString& sql) {
  QSqlDatabase db = Kapcsolat(MainConnection);
  if (!db.transaction())
    throw AdatbazisHibaKeszites(db.lastError(), MainConnection);
  try {
    Lekerdezes q(MainConnection);
    q.ExecSQL(QStringLiteral("set local statement_timeout = 0"));
    q.ExecSQL(sql);
  } catch (...) {
    db.rollback();
    throw;
  }
  if (!db.commit())
    throw AdatbazisHibaKeszites(db.lastError(), MainConnection);
}

void SoronkentiBeszarSzamitas(int mod) {
  if (mod == 1 || mod == 2)
    CsusztatottAtlagSzamitas(mod);
  else if (mod == 3 || mod == 4)
    FifoSzamitas(mod);
}
