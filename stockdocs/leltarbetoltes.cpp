// Loading a stock correction into its working tables, the warehouses it may
// name, and the book stock its lines are measured against.
#include <QDate>

#include "common/beallitasok.h"
#include "common/kereses.h"
#include "common/keszlet.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "documents/szamlatetelfajtak.h"
#include "documents/szamlatetelosszevonas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"
#include "stockdocs/leltar.h"

namespace {

const QString kFej = QStringLiteral("templeltarfej");
const QString kTetel = QStringLiteral("templeltartetel");

void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// The header as LELTAR with the frame's group (always 0); the lines with
// every BIZTETEL column (no VAT key), the identity kept, so new lines follow
// in id order.
void munkaTablakLetrehozasa() {
  LeltarMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table templeltarfej (like LELTAR including defaults)"));
  vegrehajtas(QStringLiteral("alter table templeltarfej add column CSOPORT1 integer default 0"));
  SzamlaTetelMunkaTablaLetrehozas(LeltarTetelMunkaTabla, QStringLiteral("BIZTETEL"));
  vegrehajtas(QStringLiteral("alter table templeltartetel alter column AFAKOD set default 0"));
}

// The stored correction with its rows (their ids kept); true when found.
bool masolat(int id) {
  vegrehajtas(QStringLiteral("insert into templeltarfej (ID,KELT,CIM,MEGJEGYZES,BUILDNO,TIZEDESBEALLITASOK,RAKTARID,"
                             "FELHASZNALONEV) select ID,KELT,CIM,MEGJEGYZES,BUILDNO,TIZEDESBEALLITASOK,RAKTARID,"
                             "FELHASZNALONEV from LELTAR where ID = ?"),
              {id});
  vegrehajtas(QStringLiteral("insert into templeltartetel overriding system value select * from BIZTETEL "
                             "where FEJTIPUS = 'L' and FEJID = ? order by ID"),
              {id});
  MunkaTablaAzonositoIgazitas(LeltarTetelMunkaTabla);
  return SorVan(QStringLiteral("select 1 from templeltarfej"));
}

// The user's default warehouse when the list holds it, else the list's
// default one, else its first.
int alapRaktar() {
  QList<int> lista;
  int jelolt = 0;
  Lekerdezes q(MainConnection);
  for (q.Open(LeltarRaktarListaSQL(0)); !q.Eof(); q.Next()) {
    lista << q.AsInteger(QStringLiteral("ID"));
    if (jelolt == 0 && q.AsString(QStringLiteral("ALAPERTELMEZETT")) == QLatin1String("T"))
      jelolt = lista.last();
  }
  const int sajat = RegistryOlvas(true, QStringLiteral("Beállítások"),
                                  QStringLiteral("Alapértelmezett raktár CÉGID") + QString::number(Foablak().CegID),
                                  QStringLiteral("0"))
                        .toInt();
  for (const int raktar : {sajat, jelolt})
    if (raktar > 0 && lista.contains(raktar))
      return raktar;
  return lista.value(0);
}

// The id shown at opening; the save draws it again under the series lock.
int kovetkezoAzonosito() {
  int id = 0;
  EgysegkentFut(MainConnection, [&id](Lekerdezes& q) {
    id = KovetkezoBizonylatAzonosito(QStringLiteral("LELTAR"), QStringLiteral("ID"), q.kapcsolat());
  });
  return id;
}

bool betoltes(TLeltar& l) {
  munkaTablakLetrehozasa();
  if (l.Modositas()) {
    l.Felirat = QStringLiteral("Leltárkorrekció módosítása");
    if (!masolat(l.BizonylatID)) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a leltárkorrekciót egy másik felhasználó törölte a rendszerből!"),
                          QStringLiteral("Figyelmeztetés"));
      return false;
    }
  } else {
    l.Felirat = QStringLiteral("Új leltárkorrekció rögzítése");
    vegrehajtas(QStringLiteral("insert into templeltarfej (ID, KELT, CIM, BUILDNO, RAKTARID) values (?, ?, '', 0, ?)"),
                {kovetkezoAzonosito(), QDate::currentDate().startOfDay(), alapRaktar()});
  }
  LeltarFejIras(QStringLiteral("TIZEDESBEALLITASOK"), QString::number(Foablak().MennyisegTizedes) +
                                                          QStringLiteral("000"));
  return true;
}

}  // namespace

QString LeltarRaktarListaSQL(int bizonylatId) {
  Lekerdezes q(MainConnection);
  TorzsadatListaSQL(q, QStringLiteral("select ID, MEGNEVEZES, ALAPERTELMEZETT from RAKTAR"),
                    QStringLiteral("id in (select raktarid from leltar where id=[paramid])"),
                    QStringLiteral("order by MEGNEVEZES"), bizonylatId, bizonylatId, QStringLiteral("leltar"),
                    QStringLiteral("leltar"), EngedelyezettRaktarakLekerdezes());
  return q.SQL.join(QString());
}

void LeltarMunkaTablakTorlese() {
  for (const QString& tabla : {kFej, kTetel})
    TempTablaTorles(MainConnection, tabla);
}

QVariant LeltarFejErtek(const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + mezo + QStringLiteral(" as ertek from templeltarfej"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

void LeltarFejIras(const QString& mezo, const QVariant& ertek) {
  vegrehajtas(QStringLiteral("update templeltarfej set ") + mezo + QStringLiteral(" = ?"), {ertek});
}

bool LeltarBetoltese(TLeltar& l) {
  try {
    return betoltes(l);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("A leltárkorrekció adatainak betöltése nem sikerült!\n") + e.uzenet(),
                        QStringLiteral("Figyelmeztetés"));
    return false;
  }
}

QString LeltarGepiKeszletSQL(const QString& termekKifejezes, int raktarId, const QDate& datum, int bizonylatId,
                             int kihagyottSorId) {
  QString feltetel = DatumHatarFeltetel(QStringLiteral("bt.datum"), datum);
  if (bizonylatId > 0)
    feltetel += QStringLiteral(" and (bt.fejtipus<>'L' or bt.fejid<>") + QString::number(bizonylatId) + QLatin1Char(')');
  return QStringLiteral("round((") + KeszletOszlopSQL(termekKifejezes, QString::number(raktarId), feltetel) +
         QStringLiteral("+coalesce((select sum(tmp.mennyiseg) from templeltartetel tmp where tmp.termekid=") +
         termekKifejezes + QStringLiteral(" and tmp.id<>") + QString::number(kihagyottSorId) +
         QStringLiteral("),0))::numeric,6)");
}

double LeltarGepiKeszlet(int termekId, int raktarId, const QDate& datum, int bizonylatId, int kihagyottSorId,
                         quint8 tizedes) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + LeltarGepiKeszletSQL(QString::number(termekId), raktarId, datum, bizonylatId,
                                                          kihagyottSorId) +
         QStringLiteral(" as keszlet"));
  return KerekitesTizedesre(q.AsFloat(QStringLiteral("keszlet")), tizedes);
}
