// Loading a supplier order into the working tables: a new, copied or
// modified order, or a new one made from customer orders; the header's
// supplier, currency and the currency change.
#include <QDate>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/sorszamok.h"
#include "documents/szamladeviza.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "orders/rendelesmentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/szallmegrendeles.h"

namespace {

const QString kFejTabla = QStringLiteral("tempszmegrendeles");
const QString kTetelTabla = QStringLiteral("tempszmegrendelestetel");

bool vanFej() { return SorVan(QStringLiteral("select 1 from tempszmegrendeles")); }

QVariant elsoErtek(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QVariant() : q.Ertek(q.Rekord().fieldName(0));
}

void munkaTablakLetrehozasa() {
  SzallMegrendelesMunkaTablakTorlese();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("create temp table tempszmegrendeles (like SZMEGRENDELES including defaults)"));
  SzamlaTetelMunkaTablaLetrehozas(SzallMegrendelesTetelMunkaTabla, QStringLiteral("SZMEGRENDELESTETEL"));
}

void rendelesMasolata(int id) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("insert into tempszmegrendeles select * from SZMEGRENDELES where ID = ?"), {id});
  q.ExecSQL(QStringLiteral("insert into tempszmegrendelestetel overriding system value select * from "
                           "SZMEGRENDELESTETEL where FEJID = ? order by ID"),
            {id});
  MunkaTablaAzonositoIgazitas(SzallMegrendelesTetelMunkaTabla);
}

int alapertelmezettId(const QString& tabla) {
  Lekerdezes q(MainConnection);
  return AlapertelmezettIdLekerdezes(q, tabla);
}

// The defaults of an empty order: payment and shipping method, group and
// currency.
void ujFej() {
  if (!vanFej())
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("insert into tempszmegrendeles (ID, UGYFELID, FIZMODKOD, SZALLMODKOD, KELT, "
                                "TIZEDESBEALLITASOK, DEVIZANEM) values (0, 0, 0, 0, ?, '', '')"),
                 {QDate::currentDate().startOfDay()});
  const int csoport = elsoErtek(QStringLiteral("select ID from CSOPORTOK where TIPUS = 'O' and TOROLT is null and "
                                               "ALAPERTELMEZETT = 'T' order by MEGNEVEZES limit 1"))
                          .toInt();
  const QString devizanem = elsoErtek(QStringLiteral("select MEGNEVEZES from DEVIZANEM order by "
                                                     "coalesce(ALAPERTELMEZETT, '') = 'T' desc, MEGNEVEZES limit 1"))
                                .toString();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszmegrendeles set FIZMODKOD = case when FIZMODKOD = 0 then ? else FIZMODKOD "
                              "end, SZALLMODKOD = case when SZALLMODKOD = 0 then ? else SZALLMODKOD end, CSOPORT1 = ?, "
                              "DEVIZANEM = ?"),
               {alapertelmezettId(QStringLiteral("FIZMOD")), alapertelmezettId(QStringLiteral("SZALLMOD")), csoport,
                devizanem});
}

// A copy keeps the supplier, methods, filing number, promised date,
// currency, group and comment.
void masolatFej() {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszmegrendeles set NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, "
                              "TIZEDESBEALLITASOK = '', FELADVA = null, BEERKEZETT = null"));
}

// The number a new order is shown with; the save takes it again.
int javasoltSorszam() {
  int id = 0;
  EgysegkentFut(MainConnection, [&](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("SZMEGRENDELES"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

}  // namespace

QVariant SzallMegrendelesFejErtek(const QString& mezo, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" from tempszmegrendeles"));
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

void SzallMegrendelesFejIras(const QString& mezo, const QVariant& ertek, const QString& kapcsolat) {
  Lekerdezes(kapcsolat).ExecSQL(QStringLiteral("update tempszmegrendeles set ") + mezo + QStringLiteral(" = ?"), {ertek});
}

int SzallMegrendelesTetelSzam(const QString& kapcsolat) {
  return RekordSzam(kapcsolat, QStringLiteral("*"), kTetelTabla, QString());
}

void SzallMegrendelesMunkaTablakTorlese() {
  TempTablaTorles(MainConnection, kTetelTabla + QStringLiteral("sorrend"));
  TempTablaTorles(MainConnection, kTetelTabla);
  TempTablaTorles(MainConnection, kFejTabla);
}

bool SzallMegrendelesBetoltese(TSzallMegrendeles& m) {
  m.BetoltottIktatoszam.clear();
  munkaTablakLetrehozasa();
  const bool megrendelesbol = m.ForrasTipus == SzallMegrendelesForrasMegrendeles;
  if (megrendelesbol) {
    MegrendelesekbolTetelek(m);
  } else if (m.ForrasID > 0) {
    rendelesMasolata(m.ForrasID);
    if (!vanFej() && m.ForrasTipus.isEmpty())
      m.ForrasID = 0;
  }
  if (!m.Modositas())
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszmegrendelestetel set FEJID = 0"));
  if (m.Modositas()) {
    if (!vanFej()) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a megrendelést egy másik felhasználó törölte a rendszerből!"));
      return false;
    }
    m.BetoltottIktatoszam = SzallMegrendelesFejErtek(QStringLiteral("IKTATOSZAM")).toString().trimmed();
  } else {
    if (m.ForrasID > 0 && m.ForrasTipus.isEmpty())
      masolatFej();
    else
      ujFej();
    if (megrendelesbol)
      MegrendelesekbolFej(m);
    Lekerdezes(MainConnection)
        .ExecSQL(QStringLiteral("update tempszmegrendeles set ID = ?, BUILDNO = 0, KELT = ?"),
                 {javasoltSorszam(), QDate::currentDate().startOfDay()});
  }
  SzallMegrendelesDevizaBeallitasa(SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString());
  return true;
}

bool SzallMegrendelesSzallitoBeallitasa(int ugyfelId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select FIZMODKOD from UGYFEL where ID = ?"), {ugyfelId});
  if (q.Eof())
    return false;
  const int fizmod = q.AsInteger(QStringLiteral("FIZMODKOD"));
  q.Close();
  q.ExecSQL(QStringLiteral("update tempszmegrendeles set UGYFELID = ?, FIZMODKOD = case when ? <> 0 then ? else "
                           "FIZMODKOD end"),
            {ugyfelId, fizmod, fizmod});
  return true;
}

void SzallMegrendelesDevizaBeallitasa(const QString& devizanem) {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszmegrendeles set DEVIZANEM = ?, TIZEDESBEALLITASOK = ?"),
               {devizanem, SzamlaTizedesek(devizanem).Szoveg()});
}

TSzallitoUtolsoValasztas SzallMegrendelesUtolsoValasztas(int ugyfelId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select DEVIZANEM, FIZMODKOD from SZMEGRENDELES where UGYFELID = ? order by KELT desc, ID "
                        "desc limit 1"),
         {ugyfelId});
  if (q.Eof())
    return {};
  return {q.AsString(QStringLiteral("DEVIZANEM")), q.AsInteger(QStringLiteral("FIZMODKOD"))};
}

QDate SzallMegrendelesUtolsoRendeles(int ugyfelId, const QString& devizanem) {
  return elsoErtek(QStringLiteral("select KELT from SZMEGRENDELES where UGYFELID = ? and DEVIZANEM = ? order by KELT "
                                  "desc, ID desc limit 1"),
                   {ugyfelId, devizanem})
      .toDate();
}

bool SzallMegrendelesDevizaValtas(const QString& regi, const QString& uj) {
  if (!RendelesTetelekAtvaltasa(QStringLiteral("SZ"), regi, uj))
    return false;
  SzallMegrendelesDevizaBeallitasa(uj);
  return true;
}

void SzallMegrendelesTetelOsszevonas() {
  TobbtetelGongyolese(SzallMegrendelesTetelMunkaTabla, SzallMegrendelesFejErtek(QStringLiteral("DEVIZANEM")).toString());
}
