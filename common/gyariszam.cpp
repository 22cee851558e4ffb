/*
 * Checks the serial numbers and LOTs of a document and lists those a line can pick, working
 * quantities out from the item rows in biztetel instead of a kept balance. A check first looks for
 * lines without a value, then reads the rows that will stand and the stored rows that will go,
 * merges them with the recorded rows into before and after totals per product, value and
 * warehouse, and judges each value on them. One description of column, product flag and wording
 * lets the same code serve both kinds. The pick lists are a separate path; the LOT list also
 * leaves its result in a temporary table of the main connection.
 */
#include "common/gyariszam.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/beallitasok.h"
#include "common/keszlet.h"
#include "common/keszletutokep.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/sqlszoveg.h"
#include "platform/db/sqltomb.h"
#include "platform/ui/uzenetek.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");

// Sign of a stock change at one millionth.
int irany(double valtozas) {
  // Rounding absorbs floating-point residue from summing: -0.0000004 becomes 0 and counts as no
  // change, while -0.0000006 rounds to -1 millionth and counts as a decrease.
  const double kerekitett = std::round(valtozas * 1000000);
  return kerekitett > 0 ? 1 : (kerekitett < 0 ? -1 : 0);
}

bool egyenlo(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the check of one kind (serial numbers or LOTs) names and reads.
struct Ellenorzes {
  // The value of the setting, compared as text with OPC, OPC_KERDEZ, KOTELEZO and KOTELEZO_ELL.
  QString beallitas;
  // Column name shared by biztetel, the working table and the after-image SQL. It is joined into
  // statements as it stands, so it must remain a fixed literal.
  QString oszlop;
  QString termekJelzo;
  // Inflected form for sentences that ask for the value; nev is the base form for sentences that
  // refuse one. Hungarian needs both, so neither can be built from the other by adding text.
  QString targyeset;  // "gyári számát"
  QString nev;        // "gyári szám"
};

Ellenorzes ellenorzes(Lekerdezes& q, bool lot) {
  if (lot)
    return {BeallitasOlvas(q, QStringLiteral("LOT kezelése"), QStringLiteral("OPC")), QStringLiteral("lotazonosito"),
            QStringLiteral("lotkezeles"), QStringLiteral("LOT azonosítóját"), QStringLiteral("LOT azonosító")};
  return {BeallitasOlvas(q, QStringLiteral("Gyári szám kezelése"), QStringLiteral("OPC")), QStringLiteral("gyariszam"),
          QStringLiteral("gyariszamos"), QStringLiteral("gyári számát"), QStringLiteral("gyári szám")};
}

// The strictest mode: it demands a value on tracked lines, as KOTELEZO does, and also has the
// values checked against stock.
const QString kEllenorzottMod = QStringLiteral("KOTELEZO_ELL");

// A working line of a tracked product: its id, product name and values.
struct EllenorzottSor {
  int id = 0;
  QString termekNev;
  QString ertekek;
};

// One row of the after-image: a row that stands (uj) or a stored row that
// goes, with its values.
struct UtokepSor {
  int id = 0;
  int termekId = 0;
  int raktarId = 0;
  QString termekNev;
  QString mee;
  double mennyiseg = 0;
  QStringList ertekek;
  // Signed stock change: positive brings stock in, negative takes it out. mennyiseg is the line's
  // own quantity and is used just for comparing with the number of serial numbers.
  double valtozas = 0;
};

// A product's value: its serial count (LOT mode: its quantity) and rows
// per warehouse before the action and after it, and the LOT quantities the
// stored rows that go had taken out.
struct ErtekAllapot {
  // Keyed by warehouse id. A warehouse without an entry reads as 0, so one that loses its last row
  // needs no special case.
  QHash<int, double> elotte, utana, sajatKiadas;
  QHash<int, int> sorokUtana;
};

// Folds case so that "ab1" and "AB1" of product 12 share the key "12|AB1". The product id is part
// of the key because two products may carry the same number independently.
QString ertekKulcs(int termekId, const QString& ertek) {
  return QString::number(termekId) + QLatin1Char('|') + ertek.toUpper();
}

// The rows of the tracked products that carry a value and move stock.
QList<UtokepSor> utokepSorok(Lekerdezes& q, const Ellenorzes& e, const QString& sorok) {
  QList<UtokepSor> eredmeny;
  if (sorok.isEmpty())
    return eredmeny;
  // The inner SQL supplies the rows and the join keeps those of tracked products. Changes that
  // round to zero at six decimals are left out, which the +1/-1 counting in resz relies on: there,
  // whatever is not positive counts as going out.
  q.Open(QStringLiteral("select s.id,s.termekid,s.raktarid,s.termeknev,s.mee,s.mennyiseg,s.") + e.oszlop +
         QStringLiteral(" as ertekek,s.keszletvaltozas from (") + sorok + QStringLiteral(") s, termek t where t.id=s.termekid and t.") +
         e.termekJelzo + QStringLiteral("='T' and s.") + e.oszlop +
         QStringLiteral(" is not null and round(s.keszletvaltozas::numeric,6)<>0 order by s.id"));
  for (; !q.Eof(); q.Next()) {
    UtokepSor s{q.AsInteger(QStringLiteral("id")),         q.AsInteger(QStringLiteral("termekid")),
                q.AsInteger(QStringLiteral("raktarid")),   q.AsString(QStringLiteral("termeknev")),
                q.AsString(QStringLiteral("mee")),         q.AsFloat(QStringLiteral("mennyiseg")),
                GyariszamErtekek(q.AsString(QStringLiteral("ertekek"))), q.AsFloat(QStringLiteral("keszletvaltozas"))};
    if (!s.ertekek.isEmpty())
      eredmeny << s;
  }
  q.Close();
  return eredmeny;
}

// A row's part in a value of a warehouse: in serial mode +1 for each
// occurrence coming in and -1 for each going out, in LOT mode its stock
// change.
double resz(const UtokepSor& s, bool lot) { return lot ? s.valtozas : (s.valtozas > 0 ? 1 : -1); }

// The recorded rows that carry one of the values: every value's state
// before the action, and after it without the stored rows that go and
// with the rows that stand.
QHash<QString, ErtekAllapot> ertekAllapotok(Lekerdezes& q, const Ellenorzes& e, const QList<UtokepSor>& ujak,
                                           const QList<UtokepSor>& taroltak, bool lot) {
  QHash<QString, ErtekAllapot> allapotok;
  QSet<int> termekek, mennek;
  QSet<QString> ertekek;
  for (const QList<UtokepSor>* sorok : {&ujak, &taroltak})
    for (const UtokepSor& s : *sorok) {
      termekek.insert(s.termekId);
      for (const QString& ertek : s.ertekek) {
        ertekek.insert(ertek.toUpper());
        // Creates an empty state on purpose. The existing keys later tell hozzaad which product
        // and value pairs are under examination; without this line it would skip everything.
        allapotok[ertekKulcs(s.termekId, ertek)];
      }
    }
  for (const UtokepSor& s : taroltak)
    mennek.insert(s.id);
  // The two flags place a row in time: a recorded row that stays counts before and after, a
  // recorded row that goes counts before only, and a new row counts after only.
  const auto hozzaad = [&](const UtokepSor& s, bool elotte, bool utana) {
    for (const QString& ertek : s.ertekek) {
      const auto it = allapotok.find(ertekKulcs(s.termekId, ertek));
      // A recorded row may list other serial numbers beside the wanted one, and the query pairs
      // any wanted product with any wanted value, so pairs outside the examined set turn up and
      // are passed over.
      if (it == allapotok.end())
        continue;
      const double r = resz(s, lot);
      if (elotte)
        it->elotte[s.raktarId] += r;
      if (utana) {
        it->utana[s.raktarId] += r;
        ++it->sorokUtana[s.raktarId];
      } else if (lot && s.valtozas < 0) {
        // The change is negative here, so subtracting it adds the issued quantity as a positive
        // number.
        it->sajatKiadas[s.raktarId] -= s.valtozas;
      }
    }
  };
  // Splits the stored text into lines in SQL, so a row holding several serial numbers is found by
  // any one of them. Both sides are compared in upper case; the value array was folded when it was
  // collected.
  q.Open(QStringLiteral("select r.id,r.termekid,r.raktarid,r.") + e.oszlop +
             QStringLiteral(" as ertekek,r.keszletvaltozas from biztetel r where r.") + e.oszlop +
             QStringLiteral(" is not null and r.keszletvaltozas<>0 and r.termekid=any(?::int[]) and exists (select 1 "
                            "from regexp_split_to_table(r.") +
             e.oszlop + QStringLiteral("::text, '[\\r\\n]+') rs where upper(btrim(rs))=any(?::text[]))"),
         {SQLSzamTomb(QList<int>(termekek.begin(), termekek.end())),
          SQLSzovegTomb(QStringList(ertekek.begin(), ertekek.end()))});
  for (; !q.Eof(); q.Next()) {
    UtokepSor s;
    s.id = q.AsInteger(QStringLiteral("id"));
    s.termekId = q.AsInteger(QStringLiteral("termekid"));
    s.raktarId = q.AsInteger(QStringLiteral("raktarid"));
    s.ertekek = GyariszamErtekek(q.AsString(QStringLiteral("ertekek")));
    s.valtozas = q.AsFloat(QStringLiteral("keszletvaltozas"));
    // Rows of the action's stored side are recognised by id and left out of the after state,
    // otherwise a modified line would count twice, once as stored and once as new.
    hozzaad(s, true, !mennek.contains(s.id));
  }
  q.Close();
  for (const UtokepSor& s : ujak)
    hozzaad(s, false, true);
  return allapotok;
}

double keszleten(const QHash<int, double>& raktarak) {
  // Negative warehouses count as 0 so that a shortage in one cannot hide a duplicate in another:
  // totals of 2 and -1 give 2, not 1.
  double db = 0;
  for (const double n : raktarak)
    db += std::max(n, 0.0);
  return db;
}

// The refusal of a value that the action moves in the row's warehouse and
// elsewhere, or empty.
QString ertekHiba(const ErtekAllapot& a, const UtokepSor& s, const QString& ertek, const Ellenorzes& e, bool lot,
                  bool uj) {
  const QString zaro = kSortores + QLatin1Char('(') + ertek + QLatin1Char(')');
  // The row's own warehouse is tried first, so its refusal wins when several warehouses fail. The
  // others matter because a transfer or a changed warehouse can leave the shortage elsewhere.
  QList<int> raktarak{s.raktarId};
  for (auto it = a.utana.begin(); it != a.utana.end(); ++it)
    if (it.key() != s.raktarId)
      raktarak << it.key();
  for (const int raktar : raktarak) {
    const double utana = a.utana.value(raktar), elotte = a.elotte.value(raktar);
    // Refuses only a shortage that the action causes or deepens. Deleting the receipt of a number
    // already issued takes its warehouse from 0 to -1 and fails; a warehouse that was at -1 and
    // stays there passes, so old shortages don't block unrelated changes.
    if (irany(utana) >= 0 || irany(utana - elotte) >= 0)
      continue;
    // Rows left in the warehouse apart from the one being judged. With none, the LOT is unknown
    // there and gets the "not found" message instead of a quantity.
    const int masSorok = a.sorokUtana.value(raktar) - (uj && raktar == s.raktarId ? 1 : 0);
    if (!lot || masSorok < 1)
      return QStringLiteral("A megadott ") + e.nev + QStringLiteral(" ebben a raktárban nem található!") + zaro;
    // What the action replaces is given back before the available amount is stated. With a receipt
    // of 5 and a stored issue of 2 being raised to 6, the stock before is 3, the after total is
    // -1, and the message says 3 + 2 = 5.
    return QStringLiteral("A megadott LOT azonosítóból ebben a raktárban összesen ") +
           SzamFormazas(std::max(0.0, elotte + a.sajatKiadas.value(raktar)), KeszletMennyisegTizedes()) +
           QLatin1Char(' ') + s.mee + QStringLiteral(" áll rendelkezésre!") + zaro;
  }
  // A serial number may be on hand once across all warehouses. A second receipt raises the total
  // from 1 to 2 and is refused; a transfer keeps it at 1, and a duplicate that already existed
  // passes as long as the action doesn't add to it.
  if (!lot && keszleten(a.utana) > 1 && keszleten(a.utana) > keszleten(a.elotte))
    return QStringLiteral("Jelenleg van már ilyen gyári szám a készleten!") + zaro;
  return QString();
}

// More serial numbers on the line than its quantity, rounded up.
bool tobbErtek(const UtokepSor& s) {
  // A quantity of 2.5 allows three numbers. The small deduction keeps noise such as 2.0000005 from
  // rounding up to 3. Fewer numbers than the quantity are accepted.
  return s.ertekek.size() > std::ceil(std::fabs(s.mennyiseg) - 0.000001);
}

// The working table's lines of the tracked products, in line order.
QList<EllenorzottSor> ellenorzottSorok(Lekerdezes& q, const Ellenorzes& e, const QString& tabla,
                                       const QString& extraFeltetel) {
  // The extra condition is appended with a bare "and", so a caller whose condition contains "or"
  // must bring its own parentheses, or the join and the product flag stop applying to part of it.
  q.Open(QStringLiteral("select bt.id,bt.termeknev,bt.") + e.oszlop + QStringLiteral(" as ertekek from ") + tabla +
         QStringLiteral(" bt, termek t where bt.termekid=t.id and t.") + e.termekJelzo + QStringLiteral("='T' ") +
         (extraFeltetel.trimmed().isEmpty() ? QString() : QStringLiteral("and ") + extraFeltetel + QLatin1Char(' ')) +
         QStringLiteral("order by bt.id"));
  QList<EllenorzottSor> sorok;
  for (; !q.Eof(); q.Next())
    sorok << EllenorzottSor{q.AsInteger(QStringLiteral("id")), q.AsString(QStringLiteral("termeknev")),
                            q.AsString(QStringLiteral("ertekek"))};
  q.Close();
  return sorok;
}

}  // namespace

QStringList GyariszamErtekek(const QString& szoveg) {
  static const QRegularExpression sorvegek(QStringLiteral("[\\r\\n]+"));
  QStringList ertekek;
  // Blank lines vanish but repeated values stay, since their count is compared with the quantity.
  // The case is kept as typed; comparing code folds it itself.
  for (const QString& sor : szoveg.split(sorvegek, Qt::SkipEmptyParts))
    if (!sor.trimmed().isEmpty())
      ertekek << sor.trimmed();
  return ertekek;
}

bool LOTosTermekVan() {
  return SorVan(QStringLiteral("select id from termek where lotkezeles='T' and torolt is null limit 1"));
}

QDate LOTSzavatossagiIdo(int termekId, const QString& lotAzonosito) {
  Lekerdezes q(MainConnection);
  // The earliest incoming row decides, with the id breaking ties within a date, so a later receipt
  // of the same LOT under another expiry date doesn't change the answer.
  q.Open(QStringLiteral("select szavatossagido from biztetel where termekid=? and upper(btrim(lotazonosito))=? "
                        "and keszletvaltozas>0 order by datum,id limit 1"),
         {termekId, lotAzonosito.trimmed().toUpper()});
  const QDate datum = q.Eof() ? QDate() : q.AsDateTime(QStringLiteral("szavatossagido")).date();
  q.Close();
  return datum;
}

bool GyariszamLOTEllenorzott(Lekerdezes& q, bool lot) { return ellenorzes(q, lot).beallitas == kEllenorzottMod; }

std::optional<TGyariszamHiba> GyariszamLOTUtokepHiba(Lekerdezes& q, const TKeszletUtokep& u, bool lot) {
  const Ellenorzes e = ellenorzes(q, lot);
  const QList<UtokepSor> ujak = utokepSorok(q, e, UtokepUjSorokSQL(u));
  const QList<UtokepSor> taroltak = utokepSorok(q, e, UtokepTaroltSorokSQL(u));
  // Nothing tracked moves stock, so the query over the recorded rows is spared.
  if (ujak.isEmpty() && taroltak.isEmpty())
    return std::nullopt;
  if (!lot)
    for (const UtokepSor& s : ujak)
      if (tobbErtek(s))
        return TGyariszamHiba{QStringLiteral("A mennyiség nem egyezik a gyári számok darabszámával!") + kSortores +
                                  QLatin1Char('(') + s.termekNev + QLatin1Char(')'),
                              s.id};
  const QHash<QString, ErtekAllapot> allapotok = ertekAllapotok(q, e, ujak, taroltak, lot);
  // Each product and value pair is judged once, since its state already sums all rows of the
  // action. Standing rows go first so that a refusal can name a line the user can still edit; a
  // value found just on a row that goes is reported with id 0.
  QSet<QString> dontott;
  for (const bool uj : {true, false})
    for (const UtokepSor& s : uj ? ujak : taroltak)
      for (const QString& ertek : s.ertekek) {
        const QString kulcs = ertekKulcs(s.termekId, ertek);
        if (dontott.contains(kulcs))
          continue;
        dontott.insert(kulcs);
        const QString hiba = ertekHiba(allapotok.value(kulcs), s, ertek, e, lot, uj);
        if (!hiba.isEmpty())
          return TGyariszamHiba{hiba, uj ? s.id : 0};
      }
  return std::nullopt;
}

int GyariszamLOTEllenorzes(const QString& munkaTabla, Lekerdezes* tetelek, const QString& extraFeltetel,
                           const QString& fejTipus, int fejId, bool lot) {
  Lekerdezes q(MainConnection);
  const Ellenorzes e = ellenorzes(q, lot);

  if (e.beallitas == QLatin1String("OPC"))
    return 0;
  const QString tabla = MunkaTablaNev(munkaTabla);
  const bool kotelezo = e.beallitas == QLatin1String("KOTELEZO") || e.beallitas == kEllenorzottMod;
  const bool kerdez = e.beallitas == QLatin1String("OPC_KERDEZ");
  const auto pozicionalas = [tetelek](int id) {
    if (tetelek)
      tetelek->Locate(QStringLiteral("ID"), id);
  };
  for (const EllenorzottSor& s : ellenorzottSorok(q, e, tabla, extraFeltetel)) {
    if (!GyariszamErtekek(s.ertekek).isEmpty())
      continue;
    // A Yes moves on to the next line without a value, so the question can come up several times;
    // any other answer stops at this line.
    if (kerdez) {
      pozicionalas(s.id);
      if (Kerdes(QStringLiteral("Nem adta meg a termék ") + e.targyeset + QLatin1Char('!') + kSortores +
                     QStringLiteral("Biztos benne, hogy folytatja?"),
                 QStringLiteral("Kérdés (") + s.termekNev + QLatin1Char(')')) != QMessageBox::Yes)
        return s.id;
    } else if (kotelezo) {
      pozicionalas(s.id);
      FigyelmeztetoUzenet(QStringLiteral("Kérem, adja meg a termék ") + e.targyeset + QLatin1Char('!') + kSortores +
                          QLatin1Char('(') + s.termekNev + QLatin1Char(')'));
      return s.id;
    }
  }
  if (e.beallitas != kEllenorzottMod)
    return 0;
  // Takes the whole document: the extra condition limits only the search for missing values above.
  const auto hiba = GyariszamLOTUtokepHiba(q, MunkaTablaUtokep(fejTipus, fejId, munkaTabla), lot);
  if (!hiba)
    return 0;
  pozicionalas(hiba->TetelId);
  FigyelmeztetoUzenet(hiba->Uzenet);
  // 0 already means that everything passed, so a refusal without a line of its own is returned as
  // -1.
  return hiba->TetelId != 0 ? hiba->TetelId : -1;
}

namespace {

struct LotSor {
  QString lot;
  QVariant szavatossag;
  QString mee;
  double keszlet = 0;
};

// Quantities issued without an expiry date (the LOT's undated row, first in
// its order) are taken from the LOT's dated rows, earliest first.
void datumNelkuliKiadasok(QList<LotSor>& sorok, quint8 tizedes) {
  // The amount still to be taken, valid for hordozottLot only. Rows must come grouped by LOT with
  // the undated row first and dates ascending. With -5 undated and dated rows of 3 and 4, the
  // first drops to 0 leaving 2 to take, and the second ends at 2.
  double hordozott = 0;
  QString hordozottLot;
  for (LotSor& s : sorok) {
    if (s.szavatossag.isNull() && s.keszlet < 0) {
      hordozott = -s.keszlet;
      hordozottLot = s.lot;
    } else if (!egyenlo(s.lot, hordozottLot)) {
      hordozott = 0;
      // Another LOT begins, so what the previous one could not cover is dropped rather than
      // charged to this one.
      hordozottLot.clear();
    } else if (KerekitesTizedesre(s.keszlet - hordozott, tizedes) > 0) {
      s.keszlet -= hordozott;
      hordozott = 0;
      hordozottLot.clear();
    } else {
      // The row is used up. A dated row that is itself negative raises the carried amount here,
      // passing its shortage on to later dates.
      hordozott -= s.keszlet;
      s.keszlet = 0;
    }
  }
}

// The document's other lines take from (disassembly lines add to) the first
// row of their LOT, whatever warehouse they name.
void dokumentumSorai(QList<LotSor>& sorok, const QString& tabla, int aktualisSorId, int termekId,
                     const QString& fejTipus) {
  Lekerdezes q(MainConnection);
  // The line being edited is left out, so its own quantity doesn't reduce what it may choose from.
  q.Open(QStringLiteral("select lotazonosito,mennyiseg from ") + tabla +
             QStringLiteral(" where id<>? and termekid=? and lotazonosito is not null order by lotazonosito"),
         {aktualisSorId, termekId});
  // Type "Y" lines add their quantity; other types subtract it, so a negative quantity there gives
  // stock back.
  const double elojel = fejTipus == QLatin1String("Y") ? 1 : -1;
  for (; !q.Eof(); q.Next()) {
    const QString lot = q.AsString(QStringLiteral("lotazonosito")).trimmed();
    if (lot.isEmpty())
      continue;
    for (LotSor& s : sorok) {
      if (egyenlo(s.lot, lot)) {
        s.keszlet += elojel * q.AsFloat(QStringLiteral("mennyiseg"));
        // Stops at the first match so that a LOT split over several expiry dates is charged once.
        // A LOT with no row in the list is ignored.
        break;
      }
    }
  }
  q.Close();
}

// templotkeszletcombo of the connection with the rows.
void lotTablaIras(const QList<LotSor>& sorok, bool szavatossaggal) {
  Lekerdezes q(MainConnection);
  q.ExecSQL(QStringLiteral("create temp table templotkeszletcombo (lotazonosito citext") +
            (szavatossaggal ? QStringLiteral(", szavatossagido timestamp(3)") : QString()) +
            QStringLiteral(", mee citext, calckeszlet numeric)"));
  // The table exists even when there are no rows, so a reader finds it empty; an insert without
  // value groups would not be valid SQL.
  if (sorok.isEmpty())
    return;
  QStringList helyek;
  QVariantList ertekek;
  for (const LotSor& s : sorok) {
    helyek << (szavatossaggal ? QStringLiteral("(?,?::timestamp,?,?)") : QStringLiteral("(?,?,?)"));
    // Values follow the column order of the create statement, and their number per row must match
    // the placeholders: four with expiry, three without.
    ertekek << s.lot;
    if (szavatossaggal)
      ertekek << s.szavatossag;
    ertekek << s.mee << s.keszlet;
  }
  q.ExecSQL(QStringLiteral("insert into templotkeszletcombo values ") + helyek.join(QLatin1Char(',')), ertekek);
}

}  // namespace

bool LOTKeszletLista(QStringList& lista, const QString& munkaTabla, int aktualisSorId, int termekId, int raktarId,
                     const QString& fejTipus, const QDate& datum, bool nemPozitivMarad, bool mennyiseggel,
                     bool szavatossaggal) {
  // With a working table the list is left untouched, because the result is read from the temporary
  // table.
  if (munkaTabla.isEmpty())
    lista.clear();
  if (termekId <= 0)
    return false;
  HomokoraKurzor kurzor;
  try {
    const quint8 tizedes = KeszletMennyisegTizedes();
    const QString szavOszlop = szavatossaggal ? QStringLiteral(",bt.szavatossagido") : QString();
    // A temporary table lives as long as its connection, so the one from an earlier call must go
    // before lotTablaIras creates it again.
    TempTablaTorles(MainConnection, QStringLiteral("templotkeszletcombo"));
    Lekerdezes q(MainConnection);
    // The citext cast makes the grouping ignore case, so "a1" and " A1" form one LOT. A warehouse
    // id of 0 or less sums over all warehouses. Undated rows sort first because
    // datumNelkuliKiadasok depends on that order.
    q.Open(QStringLiteral("select btrim(bt.lotazonosito)::citext as lot") + szavOszlop + QStringLiteral(",t.mee,") +
           QStringLiteral("coalesce(") + KerekitettOsszegSQL(QStringLiteral("bt.keszletvaltozas"), tizedes) +
           QStringLiteral(",0) as calckeszlet from biztetel bt, termek t where bt.termekid=") +
           QString::number(termekId) + QStringLiteral(" and bt.termekid=t.id") +
           (raktarId > 0 ? QStringLiteral(" and bt.raktarid=") + QString::number(raktarId) : QString()) +
           DatumHatarFeltetel(QStringLiteral("bt.datum"), datum) +
           QStringLiteral(" and btrim(bt.lotazonosito)<>'' group by 1") + szavOszlop +
           QStringLiteral(",t.mee order by 1") + szavOszlop +
           (szavatossaggal ? QStringLiteral(" nulls first") : QString()));
    QList<LotSor> sorok;
    for (; !q.Eof(); q.Next())
      sorok << LotSor{q.AsString(QStringLiteral("lot")),
                      szavatossaggal ? q.Ertek(QStringLiteral("szavatossagido")) : QVariant(),
                      q.AsString(QStringLiteral("mee")), q.AsFloat(QStringLiteral("calckeszlet"))};
    q.Close();
    if (sorok.isEmpty()) {
      lotTablaIras(sorok, szavatossaggal);
      return false;
    }
    if (szavatossaggal)
      datumNelkuliKiadasok(sorok, tizedes);
    if (!munkaTabla.isEmpty())
      dokumentumSorai(sorok, MunkaTablaNev(munkaTabla), aktualisSorId, termekId, fejTipus);
    // Runs after the document's other lines are applied, so a LOT they use up disappears as well.
    // The result stays true even if this empties the list.
    if (!nemPozitivMarad)
      sorok.removeIf([](const LotSor& s) { return s.keszlet <= 0; });
    lotTablaIras(sorok, szavatossaggal);
    if (munkaTabla.isEmpty())
      for (const LotSor& s : sorok)
        lista << (mennyiseggel ? s.lot + QStringLiteral(" (") + SzamFormazas(s.keszlet, tizedes) + QLatin1Char(' ') +
                                     s.mee + QLatin1Char(')')
                               : s.lot);
    return true;
  } catch (const AdatbazisHiba& hiba) {
    // A lost connection is passed on to the caller; other database errors end in a warning and
    // false.
    if (hiba.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(QStringLiteral("LOT készletinformációk lekérdezése nem sikerült!"));
    return false;
  }
}

void GyariszamKeszletLista(QStringList& lista, int termekId, int raktarId, const QString& fejTipus, double mennyiseg,
                           const QDate& datum, bool tortenet) {
  lista.clear();
  static const QStringList bevetelTipusok{QStringLiteral("+"), QStringLiteral("L"), QStringLiteral("G"),
                                          QStringLiteral("Y")};
  static const QStringList kiadasTipusok{QStringLiteral("S"), QStringLiteral("Z"), QStringLiteral("U")};
  // The sign of the quantity can reverse the type: "S" with 2 takes stock out and gets a list,
  // while "S" with -2 brings stock in and gets none. A quantity of 0 never counts as incoming.
  const bool bejovoSor =
      (bevetelTipusok.contains(fejTipus) && mennyiseg > 0) || (kiadasTipusok.contains(fejTipus) && mennyiseg < 0);
  if (termekId <= 0 || bejovoSor)
    return;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select gyariszam,keszletvaltozas from biztetel where gyariszam is not null and termekid=") +
         QString::number(termekId) + (tortenet ? QString() : QStringLiteral(" and keszletvaltozas<>0")) +
         (raktarId > 0 ? QStringLiteral(" and raktarid=") + QString::number(raktarId) : QString()) +
         DatumHatarFeltetel(QStringLiteral("datum"), datum) + QStringLiteral(" order by keszletvaltozas desc"));
  // Incoming rows come first, so every outgoing one takes the first
  // occurrence left of its number.
  QHash<QString, int> kiadottak;
  QSet<QString> felvettek;
  for (; !q.Eof(); q.Next()) {
    const bool bejovo = q.AsFloat(QStringLiteral("keszletvaltozas")) > 0;
    for (const QString& ertek : GyariszamErtekek(q.AsString(QStringLiteral("gyariszam")))) {
      const QString kulcs = ertek.toUpper();
      if (tortenet) {
        // History mode lists a number once, in the spelling of the first row that has it,
        // whichever way that row moved stock.
        if (!felvettek.contains(kulcs))
          lista << ertek;
        felvettek.insert(kulcs);
      } else if (bejovo) {
        lista << ertek;
      } else {
        ++kiadottak[kulcs];
      }
    }
  }
  q.Close();
  if (tortenet)
    return;
  QStringList keszleten;
  for (const QString& ertek : std::as_const(lista)) {
    // Held by reference so that each cancelled occurrence is used up. With A received twice and
    // issued once, the first A is skipped and the second is listed.
    int& kiadott = kiadottak[ertek.toUpper()];
    if (kiadott > 0)
      --kiadott;
    else if (keszleten.isEmpty() || !egyenlo(keszleten.last(), ertek))
      keszleten << ertek;
  }
  lista = keszleten;
}
