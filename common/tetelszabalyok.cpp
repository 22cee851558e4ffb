/*
 * Holds the checks and operations that document editing runs on item lines: moving a line,
 * questioning an expiry date, showing price information, warning of a sale under the last purchase
 * price, and the stock and discount tests. Line order is the order of the ids, so a move writes
 * rows again under new ids and returns the moved line's new one. The price information and the
 * warning pick the last purchase with the same condition and ordering, so both refer to the same
 * row for a product and date limit. Queries run over MainConnection, and the move also uses two
 * temporary tables of fixed names there.
 */
#include "common/tetelszabalyok.h"

#include <QLocale>
#include <algorithm>
#include <QSqlRecord>
#include <cmath>

#include "common/adatbazismunka.h"
#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/szamok.h"
#include "platform/db/script.h"
#include "platform/ui/datummezo.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");
// Besides being shown, this text serves in ArInformacioSzoveg as the mark that no price has been
// found yet.
const QString kNincsArinformacio = QStringLiteral("Nincs megjeleníthető árinformáció!");
const QString kSorrendTabla = QStringLiteral("tempbizonylatsorrend");
const QString kSorrendIdTabla = QStringLiteral("tempbizonylatsorrendid");

// The newest purchase row of the product: a goods receipt or an assembled
// product that brought stock in.
const QString kUtolsoBeszerzesFeltetel =
    QStringLiteral("(bt.fejtipus='+' or bt.fejtipus='G') and bt.keszletvaltozas>0 ");
// The header and line ids settle purchases of the same day, so the choice is definite. The limit
// also lets the query stand as a single value inside the SELECT of the below-cost warning. Both
// parts expect biztetel under the alias bt.
const QString kUtolsoBeszerzesRendezes = QStringLiteral(" order by bt.datum desc, bt.fejid desc, bt.id desc limit 1");

QString rovidDatum(const QDateTime& ido) { return DatumSzoveg(ido.date()); }

// The unit-price decimals of a document's decimal settings (second digit).
quint8 egysegarTizedes(const QString& tizedesBeallitasok) {
  // A missing or non-numeric second character reads as 0 decimals; "24" gives 4.
  return quint8(qBound(0, tizedesBeallitasok.mid(1, 1).toInt(), 9));
}

QString nettoBrutto(double netto, double brutto, quint8 tizedes, const QString& deviza) {
  return QStringLiteral("Nettó: ") + SzamFormazas(netto, tizedes) + QLatin1Char(' ') + deviza +
         QStringLiteral(", Bruttó: ") + SzamFormazas(brutto, tizedes) + QLatin1Char(' ') + deviza;
}

// Returns an empty text when the partner has not bought the product, which the caller takes as no
// partner section. Invoices of type F are left out, and the prices appear in the currency and
// decimals of the document they come from.
QString utolsoEladasiAr(Lekerdezes& q, int ugyfelId, int termekId) {
  q.Open(QStringLiteral("select sz.kelt,sz.tizedesbeallitasok,sz.tipusinfo,sz.devizanem,szt.origegysegarnetto,"
                        "szt.origegysegarbrutto,szt.egysegarnetto,szt.egysegarbrutto,szt.kedvezmeny "
                        "from biztetel szt, szamla sz where sz.id=szt.fejid and szt.fejtipus='S' and sz.tipusinfo<>'F' "
                        "and sz.ugyfelid=? and szt.termekid=? order by sz.kelt desc, sz.id desc limit 1"),
         {ugyfelId, termekId});
  if (q.Eof())
    return QString();
  const quint8 d = egysegarTizedes(q.AsString(QStringLiteral("tizedesbeallitasok")));
  const QString deviza = q.AsString(QStringLiteral("devizanem"));
  QString szoveg =
      (q.AsString(QStringLiteral("tipusinfo")) == QLatin1String("N")
           ? QStringLiteral("Ennél a partnernél alkalmazott legutóbbi eladási ár - nyugtás eladás")
           : QStringLiteral("Ennél a partnernél alkalmazott legutóbbi eladási ár - számla")) +
      QStringLiteral(" (") + rovidDatum(q.AsDateTime(QStringLiteral("kelt"))) + QStringLiteral("):") + kSortores +
      nettoBrutto(q.AsFloat(QStringLiteral("egysegarnetto")), q.AsFloat(QStringLiteral("egysegarbrutto")), d, deviza);
  const double kedvezmeny = q.AsFloat(QStringLiteral("kedvezmeny"));
  // Discounts smaller than 0.01 percent are ignored: 0.004 becomes 0.4 and truncates to 0. A
  // negative value is a surcharge, so -5 is written as "Felár: 5" with the sign dropped and the
  // original prices under it.
  if (std::trunc(kedvezmeny * 100) != 0)
    szoveg += kSortores + (kedvezmeny > 0 ? QStringLiteral("Kedvezmény: ") : QStringLiteral("Felár: ")) +
              SzamFormazas(std::abs(kedvezmeny), 2) + QStringLiteral("%, eredeti egységár:") + kSortores +
              nettoBrutto(q.AsFloat(QStringLiteral("origegysegarnetto")),
                          q.AsFloat(QStringLiteral("origegysegarbrutto")), d, deviza);
  q.Close();
  return szoveg;
}

QString listaAr(Lekerdezes& q, int termekId) {
  q.Open(QStringLiteral("select nettoar, bruttoar from termek where id=?"), {termekId});
  if (q.Eof())
    return QString();
  const TMainFormAdatok& f = Foablak();
  const QString szoveg =
      BeallitasOlvas(QStringLiteral("1.egységár név"), QStringLiteral("1. egységár")) + QLatin1Char(':') + kSortores +
      nettoBrutto(q.AsFloat(QStringLiteral("nettoar")), q.AsFloat(QStringLiteral("bruttoar")),
                  quint8(f.FoDevizaEgysegarTizedes), f.FoDevizanem);
  q.Close();
  return szoveg;
}

QString utolsoBeszerzesiAr(Lekerdezes& q, int termekId, const QDate& datumHatar) {
  q.Open(QStringLiteral("select bt.fejtipus,bt.fejid,bt.datum,bt.egysegarnetto,bt.egysegarbrutto from biztetel bt "
                        "where ") +
         kUtolsoBeszerzesFeltetel + QStringLiteral("and bt.termekid=") + QString::number(termekId) +
         DatumHatarFeltetel(QStringLiteral("bt.datum"), datumHatar) + kUtolsoBeszerzesRendezes);
  if (q.Eof())
    return QString();
  // The purchase condition admits just the types '+' and 'G', so whatever is not 'G' here is a
  // goods receipt.
  const QString fejTabla = q.AsString(QStringLiteral("fejtipus")) == QLatin1String("G")
                               ? QStringLiteral("gyartasbizonylat")
                               : QStringLiteral("bevetbizonylat");
  // The row's values are copied out before the same query object is opened again for the header;
  // after that Open they could no longer be read.
  const int fejId = q.AsInteger(QStringLiteral("fejid"));
  const QDateTime datum = q.AsDateTime(QStringLiteral("datum"));
  const double netto = q.AsFloat(QStringLiteral("egysegarnetto"));
  const double brutto = q.AsFloat(QStringLiteral("egysegarbrutto"));
  q.Open(QStringLiteral("select tizedesbeallitasok from ") + fejTabla + QStringLiteral(" where id=?"), {fejId});
  const quint8 d = q.Eof() ? 0 : egysegarTizedes(q.AsString(QStringLiteral("tizedesbeallitasok")));
  q.Close();
  // The text says the price is a past one only when a date limit is given and lies before today; a
  // limit of today or later reads as the plain last price.
  const bool multbeli = datumHatar.isValid() && datumHatar < QDate::currentDate();
  return (multbeli ? QStringLiteral("Utolsó - múltbéli -") : QStringLiteral("Utolsó")) +
         QStringLiteral(" beszerzési ár (") + rovidDatum(datum) + QStringLiteral("):") + kSortores +
         nettoBrutto(netto, brutto, d, Foablak().FoDevizanem);
}

// The column names of the table except ID, comma-separated.
QString oszlopokIDNelkul(Lekerdezes& q, const QString& tabla) {
  // The condition returns no rows, but the result still describes the columns, which is all that
  // is needed.
  q.Open(QStringLiteral("select * from ") + tabla + QStringLiteral(" where false"));
  const QSqlRecord rekord = q.Rekord();
  q.Close();
  QStringList oszlopok;
  for (int i = 0; i < rekord.count(); ++i)
    if (rekord.fieldName(i).toUpper() != QLatin1String("ID"))
      oszlopok << rekord.fieldName(i);
  return oszlopok.join(QLatin1Char(','));
}

// Inserts the rows saved in the work table again: first the lower line of
// the pair, then the upper one, then the rest in id order, with new ids
// taken from the table's identity in that order. Returns the new ids of the
// two lines.
std::pair<int, int> sorokUjraBeszurasa(Lekerdezes& q, const QString& tabla, const QString& oszlopok, int felso,
                                       int also, const QString& fuggoTabla, const QString& fuggoOszlop) {
  // Sorting by this CASE puts the lower line first and the upper one second. For rows 6, 7 and 8
  // where 6 and 7 change places, the list is 7, 6, 8.
  QList<int> regiIdk;
  for (q.Open(QStringLiteral("select id from ") + kSorrendTabla +
              QStringLiteral(" order by (case when id=? then 0 when id=? then 1 else 2 end), id"),
              {also, felso});
       !q.Eof(); q.Next())
    regiIdk << q.AsInteger(QStringLiteral("id"));
  QList<int> ujIdk;
  for (q.Open(QStringLiteral("select nextval(pg_get_serial_sequence(?,'id')) as ujid from generate_series(1,") +
                  QString::number(regiIdk.size()) + QLatin1Char(')'),
              {tabla});
       !q.Eof(); q.Next())
    ujIdk << q.AsInteger(QStringLiteral("ujid"));
  q.Close();
  // Ascending order makes the smallest new id go to the first row of the list. With new ids 21,
  // 22, 23 the pairs are (7,21), (6,22), (8,23), so old row 7 now precedes old row 6.
  std::sort(ujIdk.begin(), ujIdk.end());
  QStringList parok;
  for (qsizetype i = 0; i < regiIdk.size(); ++i)
    parok << QStringLiteral("(%1,%2)").arg(regiIdk[i]).arg(ujIdk[i]);
  q.ExecSQL(QStringLiteral("create temp table ") + kSorrendIdTabla + QStringLiteral(" as select * from (values ") +
            parok.join(QLatin1Char(',')) + QStringLiteral(") v(regiid,ujid)"));
  // The ids are given explicitly, and an identity column declared as generated always accepts them
  // only with this overriding clause.
  q.ExecSQL(QStringLiteral("insert into ") + tabla + QStringLiteral(" (id,") + oszlopok +
            QStringLiteral(") overriding system value select m.ujid,") + oszlopok + QStringLiteral(" from ") +
            kSorrendTabla + QStringLiteral(" s, ") + kSorrendIdTabla +
            QStringLiteral(" m where m.regiid=s.id order by m.ujid"));
  // Rows of a dependent table that refer to the old ids are pointed to the new ones. One statement
  // does it from the mapping, so no reference is changed twice.
  if (!fuggoTabla.trimmed().isEmpty())
    q.ExecSQL(QStringLiteral("update ") + MunkaTablaNev(fuggoTabla.trimmed()) + QStringLiteral(" f set ") +
              fuggoOszlop + QStringLiteral("=m.ujid from ") + kSorrendIdTabla + QStringLiteral(" m where f.") +
              fuggoOszlop + QStringLiteral("=m.regiid"));
  // The lower line was placed first, so its new id is at index 0 and the upper line's at index 1;
  // the pair is returned as upper, lower.
  return {ujIdk.value(1), ujIdk.value(0)};
}

void sorrendTablakTorlese() {
  TempTablaTorles(MainConnection, kSorrendTabla);
  TempTablaTorles(MainConnection, kSorrendIdTabla);
}

}  // namespace

// Moves a line one place up (FEL) or down (LE) among the rows that meet the condition, and returns
// its new id, or 0 when nothing was moved. Since new ids come from the sequence, the rows after
// the pair must be renumbered too, or they would end up before it. Moving 7 up among 5, 6, 7, 8
// leaves 5 alone and rewrites 7, 6, 8 as, say, 21, 22, 23; the result is 21. Ids the caller kept
// for the rewritten rows are no longer valid afterwards.
int TetelSorrendModositas(int sorId, const QString& irany, const QString& tabla, const QString& feltetel,
                          const QString& fuggoTabla, const QString& fuggoOszlop) {
  const QString t = MunkaTablaNev(tabla.trimmed());
  const QString f = feltetel.trimmed();
  const bool fel = irany == QLatin1String("FEL");
  if (!fel && irany != QLatin1String("LE"))
    return 0;
  Lekerdezes q(MainConnection);
  QList<int> idk;
  for (q.Open(QStringLiteral("select id from ") + t + (f.isEmpty() ? QString() : QStringLiteral(" where ") + f) +
              QStringLiteral(" order by id"));
       !q.Eof(); q.Next())
    idk << q.AsInteger(QStringLiteral("id"));
  q.Close();
  // The neighbour is found by position in the filtered list, not by id plus or minus one, because
  // ids may have gaps or belong to rows outside the condition.
  const qsizetype hely = idk.indexOf(sorId);
  if (idk.size() < 2 || hely < 0 || (fel && hely == 0) || (!fel && hely == idk.size() - 1))
    return 0;
  // Whichever way the line moves, the operation is the same swap of an upper and a lower row; only
  // the returned id differs.
  const int felso = fel ? idk[hely - 1] : sorId;
  const int also = fel ? sorId : idk[hely + 1];
  const QString oszlopok = oszlopokIDNelkul(q, t);
  if (oszlopok.isEmpty())
    return 0;
  // The work tables have fixed names, so one left from an earlier move would make the CREATE
  // statements below fail.
  sorrendTablakTorlese();
  const QString where =
      QStringLiteral(" where ") + (f.isEmpty() ? QString() : f + QStringLiteral(" and ")) + QStringLiteral("id>=") +
      QString::number(felso);
  int eredmeny = 0;
  const bool athelyezve = EgysegkentFut(MainConnection, [&](Lekerdezes&) {
    q.ExecSQL(QStringLiteral("create temp table ") + kSorrendTabla + QStringLiteral(" as select * from ") + t + where);
    // The rows must be in the work table before they are deleted. The delete must also precede the
    // insert, since the new rows can meet the same id>= condition and would be removed with the
    // old ones.
    q.ExecSQL(QStringLiteral("delete from ") + t + where);
    const auto [felsoUj, alsoUj] = sorokUjraBeszurasa(q, t, oszlopok, felso, also, fuggoTabla, fuggoOszlop);
    eredmeny = fel ? alsoUj : felsoUj;
  });
  sorrendTablakTorlese();
  // An id noted inside the block counts only if the whole block succeeded; otherwise the caller
  // gets 0 and keeps the old id.
  return athelyezve ? eredmeny : 0;
}

// Returns 0 when no question was needed, 1 when the user accepted the date and 2 when the user
// refused it. An outgoing line is questioned if no stock increase of the product has this date,
// and an incoming one if its LOT already came in with another date. An incoming line without a LOT
// has nothing to be compared with.
int SzavatossagiIdoEllenorzes(int termekId, const QString& lotAzonosito, bool nincsTipp, const QDate& szavatossag,
                              bool bejovo) {
  const bool vanLot = !lotAzonosito.trimmed().isEmpty();
  if (bejovo && !vanLot)
    return 0;
  const bool eltero = bejovo;  // an incoming LOT asks when it came with another date
  QString sql = QStringLiteral("select id from biztetel where termekid=? and keszletvaltozas>0 ");
  QVariantList ertekek{termekId};
  sql += eltero ? QStringLiteral("and szavatossagido is not null and szavatossagido<>? ")
                : QStringLiteral("and szavatossagido=? ");
  ertekek << szavatossag.startOfDay();
  if (vanLot) {
    sql += QStringLiteral("and lotazonosito=? ");
    ertekek << lotAzonosito;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql + QStringLiteral("limit 1"), ertekek);
  const bool van = !q.Eof();
  q.Close();
  // The meaning of a found row depends on the direction. For incoming goods a hit is a conflicting
  // date and leads to the question; for outgoing goods a hit confirms the date and ends the check.
  if (van != eltero)
    return 0;
  QString kerdes;
  if (vanLot) {
    kerdes = QStringLiteral("Ezt a LOT azonosítót korábban más szavatossági idővel vételezte be!") + kSortores +
             QStringLiteral("Biztos benne, hogy ezt a szavatossági időt kívánja megadni? (nem ajánlott)");
  } else {
    kerdes = QStringLiteral("Ilyen szavatossági idővel még nem vételezte be ezt a terméket!") + kSortores +
             QStringLiteral("Biztos benne, hogy ezt a szavatossági időt kívánja megadni?");
    if (!nincsTipp && !bejovo)
      kerdes += kSortores + kSortores +
                QStringLiteral("(A szavatossági idő megadása nem kötelező, ilyenkor az a FIFO elv szerint kerül "
                               "meghatározásra!)");
  }
  return IgenNemKerdes(kerdes, QStringLiteral("Figyelem")) ? 1 : 2;
}

// The sign of ugyfelId selects the first section: a positive id gives the last sale to that
// partner, a negative one the list price, and 0 no such section. The last purchase price follows,
// within datumHatar, when the user has the right to see it. An invalid product id gives the "no
// information" text at once.
QString ArInformacioSzoveg(int ugyfelId, int termekId, const QDate& datumHatar) {
  if (termekId <= 0)
    return kNincsArinformacio;
  return HibaEsetenAlapertek(QString(), [&] {
    Lekerdezes q(MainConnection);
    QString szoveg = kNincsArinformacio;
    const QString partnerResz = ugyfelId > 0 ? utolsoEladasiAr(q, ugyfelId, termekId)
                                             : (ugyfelId < 0 ? listaAr(q, termekId) : QString());
    if (!partnerResz.isEmpty())
      szoveg = partnerResz;
    const TMainFormAdatok& f = Foablak();
    if (JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("BESZERZESIAR_MEGTEKINT"), f.CegID, f.FelhasznaloID, true)) {
      const QString beszerzes = utolsoBeszerzesiAr(q, termekId, datumHatar);
      // The purchase price replaces the "no information" text, but is added after an empty line
      // when a sale or list price is already there.
      if (!beszerzes.isEmpty())
        szoveg = (szoveg == kNincsArinformacio ? QString() : szoveg + kSortores + kSortores) + beszerzes;
    }
    return szoveg;
  });
}

bool BeszerzesiAralatti(double egysegarNetto, double arfolyam, double utolsoBeszerzesiAr) {
  return std::trunc(egysegarNetto * arfolyam * 10000) < std::trunc(utolsoBeszerzesiAr * 10000);
}

// Checks one line when sorId is positive, otherwise the whole work table, and shows a single
// message for all lines found. It only informs and returns nothing, so the caller cannot tell
// whether a warning appeared. kenyszer runs the check even when the setting is off.
void BeszerzesiAralattiEladasFigyelmeztetes(const QString& tabla, int sorId, const QDate& datumHatar, bool kenyszer,
                                            double arfolyam) {
  if (!kenyszer &&
      BeallitasOlvas(QStringLiteral("Utbeszar alatti kiadas figyelmeztetes"), QStringLiteral("0")) != QLatin1String("1"))
    return;
  // The line prices are converted by this rate before they are compared; a zero rate would turn
  // each of them into 0 and report every product with a purchase price.
  if (arfolyam <= 0)
    return;
  Lekerdezes q(MainConnection);
  // A product without a purchase gets 0 here, so a line price of zero or more is never reported
  // for it. Products without stock management are left out by the join.
  q.Open(QStringLiteral("select tmp.termekid,tmp.termeknev,tmp.egysegarnetto,coalesce((select bt.egysegarnetto from "
                        "biztetel bt where ") +
         kUtolsoBeszerzesFeltetel + QStringLiteral("and bt.termekid=tmp.termekid") +
         DatumHatarFeltetel(QStringLiteral("bt.datum"), datumHatar) + kUtolsoBeszerzesRendezes +
         QStringLiteral("),0) as calcutbeszar from ") + MunkaTablaNev(tabla.trimmed()) +
         QStringLiteral(" tmp, termek t where t.id=tmp.termekid and t.keszletkezeles='T' ") +
         (sorId > 0 ? QStringLiteral("and tmp.id=") + QString::number(sorId) + QLatin1Char(' ') : QString()) +
         QStringLiteral("order by tmp.id"));
  QStringList nevek;
  for (; !q.Eof(); q.Next())
    if (BeszerzesiAralatti(q.AsFloat(QStringLiteral("egysegarnetto")), arfolyam,
                           q.AsFloat(QStringLiteral("calcutbeszar"))))
      nevek << q.AsString(QStringLiteral("termeknev")) + kSortores;
  q.Close();
  if (nevek.isEmpty())
    return;
  // Each name already ends with a line break, hence the empty separator. Names are collected per
  // line, so one product on two lines is listed twice and takes the plural.
  FigyelmeztetoUzenet(QStringLiteral("Az alábbi ") +
                      (nevek.size() == 1 ? QStringLiteral("termék") : QStringLiteral("termékek")) +
                      QStringLiteral(" egységára kisebb, mint az utolsó beszerzési ár:") + kSortores + kSortores +
                      nevek.join(QString()));
}

bool TermekKeszletkezelt(int termekId) {
  return SorVan(QStringLiteral("select 1 from termek where keszletkezeles='T' and id=") + QString::number(termekId));
}

// Gives "I" or "N", and an empty text when the document does not exist, so callers have three
// cases to handle. An invoice of type F counts as "N" even when its stock flag is set; tipusinfo
// is queried for the invoice table alone.
QString BizonylatKeszletmozgato(const QString& fejTabla, int bizonylatId) {
  const bool szamla = fejTabla.trimmed().toUpper() == QLatin1String("SZAMLA");
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select keszletkezeles") + (szamla ? QStringLiteral(",tipusinfo") : QString()) +
             QStringLiteral(" from ") + fejTabla.trimmed() + QStringLiteral(" where id=?"),
         {bizonylatId});
  QString eredmeny;
  if (!q.Eof())
    eredmeny = q.AsString(QStringLiteral("keszletkezeles")) == QLatin1String("T") &&
                       !(szamla && q.AsString(QStringLiteral("tipusinfo")) == QLatin1String("F"))
                   ? QStringLiteral("I")
                   : QStringLiteral("N");
  q.Close();
  return eredmeny;
}

// Works in two ways and returns 0 when there is no objection. With a positive termekId it returns
// that same id if the product may not be discounted. Otherwise it looks in the work table for the
// first line, by id, that gives such a product a discount, and returns its kulcsOszlop value, or
// its ID when no column is named. Surcharges are negative and do not match.
int NincsKedvezmenyEllenorzes(int termekId, const QString& tabla, const QString& kulcsOszlop,
                              const QString& feltetel) {
  return HibaEsetenAlapertek(0, [&] {
    Lekerdezes q(MainConnection);
    if (termekId > 0) {
      q.Open(QStringLiteral("select t.id from termek t where t.nincskedvezmeny='T' and t.id=?"), {termekId});
    } else {
      const QString kulcs = kulcsOszlop.trimmed().isEmpty() ? QStringLiteral("ID") : kulcsOszlop.trimmed().toUpper();
      q.Open(QStringLiteral("select tmp.") + kulcs + QStringLiteral(" as kulcs from ") +
             MunkaTablaNev(tabla.trimmed()) +
             QStringLiteral(" tmp, termek t where tmp.termekid=t.id and t.nincskedvezmeny='T' and tmp.kedvezmeny>0 ") +
             (feltetel.trimmed().isEmpty() ? QString() : QStringLiteral("and ") + feltetel + QLatin1Char(' ')) +
             QStringLiteral("order by tmp.id limit 1"));
    }
    // The two queries name their single column differently, so it is read by the name found at
    // position 0.
    const int eredmeny = q.Eof() ? 0 : q.AsInteger(q.Rekord().fieldName(0));
    q.Close();
    return eredmeny;
  });
}
