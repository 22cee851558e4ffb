/*
 * Works out how much of a product is on hand per expiry date and checks a document line against
 * it. SzavatossagiKeszletSzamitas drops the previous result table and has it rebuilt either by
 * altalanos, in one SQL statement, or by idorendi, which replays the movements through
 * SzavatossagiTetelLista; valasztottMennyiseg then reads the chosen date from it. The temporary
 * tables live on MainConnection, so the steps must share that connection. Movements are signed,
 * receipts positive and issues negative, and the replay treats a quantity that rounds to zero as
 * none.
 */
#include "common/szavatossag.h"

#include <QLocale>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kEredmenyTabla = QStringLiteral("tempszavsegedidokcombo");
const QString kTetelTabla = QStringLiteral("tempszavsegedidok");

bool pozitiv(double mennyiseg, quint8 tizedes) {
  return KerekitesTizedesre(mennyiseg, tizedes) > 0;
}

// 17 significant digits bring a double back unchanged, and the "." sign does not depend on the
// locale, as SQL needs.
QString szam(double ertek) {
  return QString::number(ertek, 'g', 17);
}

// The product's movements in the warehouse with the document's other lines
// of the working table as issues; the columns of the working table's part
// as the caller gives them.
QString mozgasokSQL(const QString& biztetelOszlopok, const QString& biztetelFeltetel, const QString& munkaOszlopok,
                    const QString& munkaFeltetel, const QString& munkaTabla, int aktualisSorId, int termekId,
                    int raktarId) {
  const QString termekRaktar = QStringLiteral(".termekid=") + QString::number(termekId) + QStringLiteral(" and ");
  QString sql = QStringLiteral("select ") + biztetelOszlopok + QStringLiteral(" from biztetel bt where ") +
                biztetelFeltetel + QStringLiteral(" and bt") + termekRaktar + QStringLiteral("bt.raktarid=") +
                QString::number(raktarId);
  // "union all" keeps equal rows, which a plain union would merge: two lines of 5 with the same
  // date must count as 10. The line being edited is left out by its id, since its own quantity is
  // what the result is later compared with. Both column lists must agree in number, order and
  // type.
  if (!munkaTabla.isEmpty())
    sql += QStringLiteral(" union all select ") + munkaOszlopok + QStringLiteral(" from ") + MunkaTablaNev(munkaTabla) +
           QStringLiteral(" bt2 where bt2.id<>") + QString::number(aktualisSorId) + munkaFeltetel +
           QStringLiteral(" and bt2") + termekRaktar + QStringLiteral("bt2.raktarid=") + QString::number(raktarId);
  return sql;
}

// General method: net quantity per date, the stock given to the latest
// dates; issues without a date have used up the earliest ones.
void altalanos(int termekId, int raktarId, double keszlet, const QString& munkaTabla, int aktualisSorId,
               quint8 tizedes) {
  const QString napi =
      mozgasokSQL(QStringLiteral("bt.szavatossagido,bt.keszletvaltozas as mennyiseg"),
                  QStringLiteral("bt.szavatossagido is not null and bt.keszletvaltozas<>0"),
                  QStringLiteral("bt2.szavatossagido,0-bt2.mennyiseg"),
                  QStringLiteral(" and bt2.szavatossagido is not null"), munkaTabla, aktualisSorId, termekId, raktarId);
  const QString q = QString::number(tizedes);
  // maradek is the stock left after the later dates have had their share. With stock 10 and net
  // quantities of 3 in April, 7 in May and 6 in June, it is 10 for June, 4 for May and -3 for
  // April, so June gets 6, May gets 4 and April drops out. Dates with a net of zero or less are
  // filtered before the window sum and do not affect it.
  Lekerdezes(MainConnection).ExecSQL(
      QStringLiteral("create temp table ") + kEredmenyTabla +
      QStringLiteral(" as with napi as (select szavatossagido,") +
      KerekitettOsszegSQL(QStringLiteral("mennyiseg"), tizedes) + QStringLiteral(" as mennyiseg from (") + napi +
      QStringLiteral(") m group by szavatossagido), maradek as (select szavatossagido,mennyiseg,") + szam(keszlet) +
      QStringLiteral("::numeric-coalesce(sum(mennyiseg) over (order by szavatossagido desc rows between unbounded "
                     "preceding and 1 preceding),0) as maradek from napi where mennyiseg>0) "
                     "select szavatossagido,1 as aktiv,least(mennyiseg,maradek) as mennyiseg from maradek "
                     "where round(maradek,") +
      q + QStringLiteral(")>0"));
}

// Chronological method: every movement replayed in date order (on one day
// receipts first); the document's other lines come after every movement up
// to today when the document has a date.
void idorendi(int termekId, int raktarId, const QDate& bizonylatDatum, const QString& munkaTabla, int aktualisSorId,
              quint8 tizedes) {
  const QString munkaDatum = bizonylatDatum.isNull() ? QStringLiteral("bt2.datum") : SQLDatum(QDate::currentDate());
  Lekerdezes q(MainConnection);
  // The union takes its column names from the first part, so the sort also covers the working
  // table's unnamed expressions. Receipts precede issues of the same day so that an issue can find
  // a batch that arrived that day.
  q.Open(QStringLiteral("select * from (") +
         mozgasokSQL(QStringLiteral("bt.id,bt.szavatossagido,bt.datum,bt.keszletvaltozas as mennyiseg,"
                                    "(case when bt.keszletvaltozas>0 then 1 else 2 end) as calcsorrend"),
                     QStringLiteral("bt.keszletvaltozas<>0"),
                     QStringLiteral("bt2.id,bt2.szavatossagido,") + munkaDatum +
                         QStringLiteral(",0-bt2.mennyiseg,(case when 0-bt2.mennyiseg>0 then 1 else 2 end)"),
                     QString(), munkaTabla, aktualisSorId, termekId, raktarId) +
         QStringLiteral(") m order by datum nulls first,calcsorrend,id"));
  SzavatossagiTetelLista lista(tizedes);
  double futo = 0;
  for (; !q.Eof(); q.Next()) {
    const double mennyiseg = q.AsFloat(QStringLiteral("mennyiseg"));
    futo += mennyiseg;
    lista.Mozgas(futo, mennyiseg, q.AsDateTime(QStringLiteral("szavatossagido")).date());
  }
  q.Close();
  SzavatossagiListaAtvitele(lista);
  // Batches of one date, kept apart in the list, become one row here.
  q.ExecSQL(QStringLiteral("create temp table ") + kEredmenyTabla + QStringLiteral(" as select szavatossagido,") +
            KerekitettOsszegSQL(QStringLiteral("mennyiseg"), tizedes) + QStringLiteral(" as mennyiseg from ") +
            kTetelTabla + QStringLiteral(" group by szavatossagido order by szavatossagido"));
}

// The quantity of the chosen date in the result; 0 when it has no row.
double valasztottMennyiseg(const QDate& szavatossag) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select mennyiseg from ") + kEredmenyTabla + QStringLiteral(" where szavatossagido=") +
         SQLDatum(szavatossag));
  const double mennyiseg = q.Eof() ? 0 : q.AsFloat(QStringLiteral("mennyiseg"));
  q.Close();
  return mennyiseg;
}

}  // namespace

bool SzavatossagosTermekVan() {
  return SorVan(QStringLiteral("select id from termek where szavatossag='T' and torolt is null limit 1"));
}

// One line is reported per call, the lowest id first; with tetelek null the warning is shown
// without moving a dataset.
bool SzavatossagMegadvaEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& fejTipus) {
  Lekerdezes q(MainConnection);
  q.Open(
      QStringLiteral("select tmp.id,tmp.termeknev from ") + MunkaTablaNev(munkaTabla) +
      QStringLiteral(" tmp, termek t where t.id=tmp.termekid and t.szavatossag='T' and tmp.szavatossagido is null ") +
      (fejTipus == QLatin1String("L") ? QStringLiteral("and tmp.mennyiseg>0 ") : QString()) +
      QStringLiteral("order by tmp.id limit 1"));
  if (q.Eof()) {
    q.Close();
    return true;
  }
  const int id = q.AsInteger(QStringLiteral("id"));
  const QString nev = q.AsString(QStringLiteral("termeknev"));
  q.Close();
  FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a szavatossági időt ennél a terméknél:\r\n") + nev);
  if (tetelek)
    tetelek->Locate(QStringLiteral("ID"), id);
  return false;
}

void SzavatossagiTetelLista::Mozgas(double futoKeszlet, double mennyiseg, const QDate& szavatossag, const QString& lot) {
  // A running stock that is not positive empties the list, whatever batches remained. A receipt
  // into an empty list first covers an earlier shortage: from -3, a receipt of 10 gives a running
  // stock of 7, and the batch is entered with 7. A quantity that rounds to zero reaches kiadas,
  // which then takes nothing.
  if (!pozitiv(futoKeszlet, m_tizedes))
    m_tetelek.clear();
  else if (pozitiv(mennyiseg, m_tizedes))
    felvetel(szavatossag, m_tetelek.isEmpty() && mennyiseg > futoKeszlet ? futoKeszlet : mennyiseg, lot);
  else
    kiadas(-mennyiseg, szavatossag, lot.trimmed());
}

void SzavatossagiTetelLista::felvetel(const QDate& szavatossag, double mennyiseg, const QString& lot) {
  // upper_bound places a new batch after those equal in date and LOT, so these stay in order of
  // arrival and the list stays sorted, which kiadas relies on to take the earliest expiry first. A
  // null QDate compares below a valid one, hence the undated batches at the front.
  auto hely = std::upper_bound(m_tetelek.begin(), m_tetelek.end(), std::pair(szavatossag, lot),
                               [](const std::pair<QDate, QString>& d, const Tetel& t) {
                                 return d.first < t.szavatossag || (d.first == t.szavatossag && d.second < t.lot);
                               });
  m_tetelek.insert(hely, Tetel{szavatossag, mennyiseg, lot});
}

void SzavatossagiTetelLista::kiadas(double mennyiseg, const QDate& szavatossag, const QString& lot) {
  double igeny = mennyiseg;
  // With batches of 5 and 8 and an undated issue of 7, the first is removed, leaving a need of 2,
  // and the second falls to 6. The index moves only past a batch that does not match, since
  // removeAt brings the next one to the same place. A need left after the last batch is dropped.
  for (qsizetype i = 0; i < m_tetelek.size() && pozitiv(igeny, m_tizedes);) {
    Tetel& t = m_tetelek[i];
    if ((!szavatossag.isNull() && szavatossag != t.szavatossag) ||
        (!lot.isEmpty() && lot.compare(t.lot.trimmed(), Qt::CaseInsensitive) != 0)) {
      ++i;
    } else if (pozitiv(t.mennyiseg, m_tizedes) &&
               KerekitesTizedesre(t.mennyiseg, m_tizedes) > KerekitesTizedesre(igeny, m_tizedes)) {
      t.mennyiseg -= igeny;
      igeny = 0;
    } else {
      igeny -= t.mennyiseg;
      m_tetelek.removeAt(i);
    }
  }
}

void SzavatossagiListaAtvitele(SzavatossagiTetelLista& lista) {
  Lekerdezes q(MainConnection);
  // Recreated even for an empty list, because idorendi selects from it next.
  TempTablaTorles(MainConnection, kTetelTabla);
  q.ExecSQL(QStringLiteral("create temp table ") + kTetelTabla +
            QStringLiteral(" (szavatossagido timestamp(3), mennyiseg double precision)"));
  QStringList helyek;
  QVariantList ertekek;
  for (const SzavatossagiTetelLista::Tetel& t : lista.Tetelek()) {
    if (t.szavatossag.isNull() || t.mennyiseg <= 0)
      continue;
    helyek << QStringLiteral("(?::timestamp,?)");
    ertekek << t.szavatossag.startOfDay() << t.mennyiseg;
  }
  if (!helyek.isEmpty())
    q.ExecSQL(QStringLiteral("insert into ") + kTetelTabla + QStringLiteral(" values ") + helyek.join(QLatin1Char(',')),
              ertekek);
  lista.Torles();
}

bool SzavatossagiKeszletSzamitas(const QString& mee, int termekId, int raktarId, double mennyiseg, double keszlet,
                                 const QDate& bizonylatDatum, const QDate& valasztottSzavatossag,
                                 const QString& munkaTabla, int aktualisSorId) {
  const bool valasztott = !valasztottSzavatossag.isNull();
  try {
    const quint8 tizedes = KeszletMennyisegTizedes();
    const bool idorendiModszer =
        BeallitasOlvas(QStringLiteral("SZAVIDO kezelése"), QStringLiteral("ALTALANOS")) == QLatin1String("IDORENDI");
    // The "create temp table" of either method would fail on an existing table, so the old one
    // goes first. Without positive stock it is not built again, and a caller must then not read
    // it.
    TempTablaTorles(MainConnection, kEredmenyTabla);
    if (!pozitiv(keszlet, tizedes))
      return valasztott;
    if (idorendiModszer)
      idorendi(termekId, raktarId, bizonylatDatum, munkaTabla, aktualisSorId, tizedes);
    else
      altalanos(termekId, raktarId, keszlet, munkaTabla, aktualisSorId, tizedes);
    if (!valasztott)
      return true;
    const double elerheto = valasztottMennyiseg(valasztottSzavatossag);
    // Both sides are rounded, so 2.9999999 on hand covers a line of 3 at 3 decimals.
    if (KerekitesTizedesre(elerheto, tizedes) >= KerekitesTizedesre(mennyiseg, tizedes))
      return true;
    return Kerdes(QStringLiteral("FIGYELEM! ") + DatumSzoveg(valasztottSzavatossag) +
                      QStringLiteral(" szavatossággal max. ") + SzamFormazas(elerheto, tizedes) + QLatin1Char(' ') +
                      mee + QStringLiteral(" áll rendelkezésre!\r\nBiztos benne, hogy folytatni kívánja?"),
                  QStringLiteral("Figyelem")) == QMessageBox::Yes;
  } catch (const AdatbazisHiba& hiba) {
    // A lost connection goes up to the caller; after another database error a chosen date is let
    // through, while without one the answer is false.
    if (hiba.kapcsolatMegszakadt())
      throw;
    return valasztott;
  }
}
