// The sources of a new supplier order (customer orders, the reorder list)
// and the price refill from the supplier's latest order.
#include <QStringList>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/kiallitas.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelosszevonas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "purchasing/szallmegrendeles.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The customer orders of the opener as an SQL list of whole numbers.
QString megrendelesLista(const TSzallMegrendeles& m) {
  QString lista = m.ForrasIDLista.trimmed();
  if (lista.startsWith(QLatin1Char('(')) && lista.endsWith(QLatin1Char(')')))
    lista = lista.mid(1, lista.size() - 2);
  return SQLAzonositoLista(lista.isEmpty() ? QString::number(m.ForrasID) : lista);
}

bool tobbMegrendeles(const TSzallMegrendeles& m) { return megrendelesLista(m).contains(QLatin1Char(',')); }

// "Vevői megrendelés száma: " and the reference the company asks for; empty
// for none.
QString hivatkozas(const TSzallMegrendeles& m, const QStringList& iktatoszamok) {
  const QString mod = BeallitasOlvas(QStringLiteral("Megrendelés hivatkozás feltüntetése"), QStringLiteral("ID"));
  const QString elotag = QStringLiteral("Vevői megrendelés száma: ");
  if (mod == QLatin1String("ID"))
    return elotag + megrendelesLista(m);
  if (mod != QLatin1String("IKTATOSZAM"))
    return QString();
  if (!tobbMegrendeles(m))
    return elotag + iktatoszamok.value(0);
  QStringList szamok;
  for (const QString& s : iktatoszamok)
    if (!s.isEmpty())
      szamok << s;
  return szamok.isEmpty() ? QString() : elotag + szamok.join(QStringLiteral(", "));
}

// The customer orders' comments, each once whatever its letter case.
QString megjegyzesek(const QStringList& megjegyzesLista) {
  QString gyujtott;
  for (const QString& s : megjegyzesLista)
    if (!s.isEmpty() && !gyujtott.toUpper().contains(s.toUpper()))
      gyujtott += (gyujtott.isEmpty() ? QString() : kLineBreak) + s;
  return gyujtott;
}

// The warehouse of a reorder-list line without one: the default for a user
// of every warehouse, else the first one the user may use.
int utanrendelesRaktar(int rid) {
  if (rid != 0)
    return rid;
  const QString raktarak = EngedelyezettRaktarakLekerdezes().trimmed();
  if (!raktarak.isEmpty())
    return raktarak.section(QLatin1Char(','), 0, 0).trimmed().toInt();
  Lekerdezes q(MainConnection);
  return AlapertelmezettIdLekerdezes(q, QStringLiteral("RAKTAR"));
}

// The company and the supplier are in different EU countries.
bool EUSzallito(int ugyfelId) {
  if (BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return false;
  const QString ceg = BeallitasOlvas(QStringLiteral("CEG_EUADOSZAM"), QString()).trimmed().toUpper();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select EUADOSZAM from UGYFEL where ID = ?"), {ugyfelId});
  const QString szallito = q.Eof() ? QString() : q.AsString(QStringLiteral("EUADOSZAM")).toUpper();
  return ceg.size() > 2 && szallito.size() > 2 && ceg.left(2) != szallito.left(2);
}

}  // namespace

void MegrendelesekbolTetelek(const TSzallMegrendeles& m) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into tempszmegrendelestetel (FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, "
                           "TERMEKKOD, CIKKSZAM, VTSZ, MEE, MENNYISEG, AFAKOD, MEGJEGYZES, KEDVEZMENY, ARKATEGID, "
                           "EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, ORIGEGYSEGARNETTO, ORIGEGYSEGARBRUTTO) "
                           "select 0, RAKTARID, TERMEKID, TERMEKNEV, TERMEKNEVNYOMT, TERMEKKOD, CIKKSZAM, VTSZ, MEE, "
                           "MENNYISEG, AFAKOD, MEGJEGYZES, 0, 1, 0, 0, 0, 0, 0, 0, 0 from MEGRENDELESTETEL t where "
                           "FEJID in (") +
            megrendelesLista(m) +
            QStringLiteral(") and exists (select 1 from TERMEK p where p.ID = t.TERMEKID and p.KESZLETKEZELES = 'T') "
                           "order by FEJID, ID"));
}

void MegrendelesekbolFej(const TSzallMegrendeles& m) {
  Lekerdezes q(MainConnection);
  QStringList iktatoszamok, megjegyzesLista;
  for (q.Open(QStringLiteral("select IKTATOSZAM, MEGJEGYZES from MEGRENDELES where ID in (") + megrendelesLista(m) +
              QStringLiteral(") order by KELT, ID"));
       !q.Eof(); q.Next()) {
    iktatoszamok << q.AsString(QStringLiteral("IKTATOSZAM")).trimmed();
    megjegyzesLista << q.AsString(QStringLiteral("MEGJEGYZES")).trimmed();
  }
  q.Close();
  QString megjegyzes = hivatkozas(m, iktatoszamok);
  const QString gyujtott = BeallitasOlvas(QStringLiteral("Megrendeles megjegyzesenek atvetele"), QStringLiteral("0")) ==
                                   QLatin1String("1")
                               ? megjegyzesek(megjegyzesLista)
                               : QString();
  if (!gyujtott.isEmpty())
    megjegyzes += (megjegyzes.trimmed().isEmpty() ? QString() : kLineBreak + kLineBreak) +
                  QStringLiteral("Megjegyzés:") + kLineBreak + gyujtott;
  SzallMegrendelesFejIras(QStringLiteral("MEGJEGYZES"), megjegyzes);
  if (SzallMegrendelesTetelSzam() >= 2 &&
      BeallitasOlvas(QStringLiteral("Megrendelés sorösszevonás"), QStringLiteral("1")) == QLatin1String("1"))
    SzallMegrendelesTetelOsszevonas();
}

bool UtanrendelesTetelek(TSzallMegrendeles& m) {
  const TUtanrendelesLista& l = m.Utanrendeles;
  const QString mod = m.ForrasIDLista.section(QLatin1Char('|'), 0, 0);
  const bool aktsor = mod == QLatin1String("AKTSOR");
  const TUtanrendelesSor aktualis = l.Sorok.value(l.AktualisSor);
  const int szallito = aktsor ? aktualis.UgyfelID : m.ForrasIDLista.section(QLatin1Char('|'), 1, 1).trimmed().toInt();
  bool devizaMarad = false;
  if (szallito > 0 && SzallMegrendelesSzallitoBeallitasa(szallito) && aktsor) {
    SzallMegrendelesDevizaBeallitasa(aktualis.Devizanem);
    devizaMarad = true;
  }
  QList<TUtanrendelesSor> sorok;
  if (aktsor && !l.Sorok.isEmpty())
    sorok << aktualis;
  else if (!aktsor)
    for (const TUtanrendelesSor& s : l.Sorok)
      if (mod == QLatin1String("TELJESLISTA") || s.UgyfelID == szallito)
        sorok << s;
  Lekerdezes q(MainConnection);
  const quint8 tizedes = quint8(Foablak().MennyisegTizedes);
  for (const TUtanrendelesSor& s : sorok)
    q.ExecSQL(QStringLiteral("insert into tempszmegrendelestetel (FEJID, RAKTARID, TERMEKID, TERMEKNEV, TERMEKKOD, "
                             "CIKKSZAM, VTSZ, MEE, MENNYISEG, AFAKOD, KEDVEZMENY, ARKATEGID) values (0, ?, ?, ?, ?, ?, "
                             "?, ?, ?, ?, 0, 1)"),
              {utanrendelesRaktar(s.RID), s.ID, s.TermekNev, s.TermekKod, s.Cikkszam, s.Vtsz, s.Mee,
               KerekitesTizedesre(s.Potlas, tizedes), s.AfaKod});
  return devizaMarad;
}

bool SzallMegrendelesArakFeltoltese(const TArfeltoltes& a) {
  int szallito = SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt();
  if (szallito == 0 && a.SzallitoValasztas) {
    if (!a.SzallitoValasztas())
      return false;
    szallito = SzallMegrendelesFejErtek(QStringLiteral("UGYFELID")).toInt();
  }
  if (szallito == 0)
    return false;
  if (!a.DevizaMarad) {
    const QString utolso = SzallMegrendelesUtolsoValasztas(szallito).Devizanem;
    if (!utolso.isEmpty())
      SzallMegrendelesDevizaBeallitasa(utolso);
  }
  if (!a.EUKihagyas && EUSzallito(szallito)) {
    const int eua = EUAAfakulcsAzonosito();
    if (eua > 0)
      HibaNelkulFut(MainConnection, [eua](Lekerdezes& q) {
        q.ExecSQL(QStringLiteral("update tempszmegrendelestetel set AFAKOD = ?"), {eua});
      });
  }
  const QString devizanem = SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString();
  const TSzamlaTizedesek t = SzamlaTizedesek(devizanem);
  // Each line from the newest earlier line of its product: the discount only
  // for at least the earlier quantity.
  const QString sql =
      QStringLiteral(
          "update tempszmegrendelestetel t set KEDVEZMENY = x.kedv, ARKATEGID = x.ARKATEGID, AFAKOD = x.AFAKOD, "
          "ORIGEGYSEGARNETTO = x.onetto, ORIGEGYSEGARBRUTTO = round(x.onetto + round(x.onetto * x.kulcs / 100, %1), "
          "%1), EGYSEGARNETTO = x.enetto, NETTO = x.netto, AFA = x.afa, BRUTTO = x.netto + x.afa, EGYSEGARBRUTTO = "
          "case when t.MENNYISEG = 0 then 0 else (x.netto + x.afa) / t.MENNYISEG::numeric end "
          "from (select s.ID, e.ARKATEGID, e.AFAKOD, e.kulcs, o.onetto, k.kedv, en.enetto, n.netto, "
          "round(n.netto * e.kulcs / 100, %2) as afa from tempszmegrendelestetel s join (%3) e on e.TERMEKID = "
          "s.TERMEKID "
          "cross join lateral (select round(e.ORIGEGYSEGARNETTO, %1) as onetto) o "
          "cross join lateral (select case when s.MENNYISEG >= e.MENNYISEG then e.KEDVEZMENY else 0 end as kedv) k "
          "cross join lateral (select case when k.kedv = 0 then o.onetto else round(o.onetto - o.onetto * "
          "k.kedv::numeric / 100, %1) end as enetto) en "
          "cross join lateral (select round(en.enetto * s.MENNYISEG::numeric, %2) as netto) n) x "
          "where x.ID = t.ID")
          .arg(int(t.Egysegar))
          .arg(int(t.Resz))
          .arg(UtolsoSzallitoiMegrendelesSorokSQL(QStringLiteral("in (select TERMEKID from tempszmegrendelestetel)")));
  Lekerdezes(MainConnection).ExecSQL(sql, {szallito, devizanem});
  return true;
}

std::function<bool(int megrendelesId)>& SzallMegrendelesReszteljesites() {
  static std::function<bool(int)> ablak;
  return ablak;
}
