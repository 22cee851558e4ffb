// Where the company forbids negative stock and checks serial numbers and
// LOTs against the recorded rows, every entrance that changes the stock
// effect of stored rows decides on the rows as they will stand: a new
// document's save, a change, a delete, a storno, the register's stock
// switch on and off, and an invoice of merged lines, for every kind each
// applies to, meeting the last unit, a serial number sold since, a LOT sold
// since, a serial number received again and a value repeated in one line.
// The action is refused with its message where the rows as they will stand
// break a rule, done where they do not; stock, serial numbers and LOTs
// never go below zero or double.
#include <cmath>

#include "common/keszletutokep.h"
#include "documents/szamladatumok.h"
#include "tests/mentesfegyelem/bizonylatverseny.h"

namespace {

// The entrances.
enum class TUtokepBelepes { Uj, Modositas, Torles, Sztorno, Be, Ki, Osszevonas };

const char* utokepBelepesNev(TUtokepBelepes b) {
  switch (b) {
    case TUtokepBelepes::Uj: return "new";
    case TUtokepBelepes::Modositas: return "change";
    case TUtokepBelepes::Torles: return "delete";
    case TUtokepBelepes::Sztorno: return "storno";
    case TUtokepBelepes::Be: return "switch on";
    case TUtokepBelepes::Ki: return "switch off";
    case TUtokepBelepes::Osszevonas: return "merged lines";
  }
  return "";
}

// A row of a product ('A' Alma, 'G' Gép with serial numbers, 'L' Liszt with
// LOTs): its stock change and value; its quantity, unless given, is the
// change as the kind signs it (NAN: derived); in the main warehouse unless
// another is named.
struct TUtokepMozgas {
  char termek = 'A';
  double valtozas = 0;
  const char* ertek = "";
  double mennyiseg = NAN;
  int raktar = 0;
};

// The second warehouse of the company.
constexpr int kBolt = 2;

// One cell's scenario: other documents' rows first, the document's stored
// rows (the cancelled invoice's, a stock switch's, the notes' of a merge),
// its working line (a save), and the refusal expected (empty: done). A
// quantity refusal is written kUtokepHiany: each entrance says it in its words.
struct TUtokepEset {
  TUtokepBelepes belepes;
  const char* nev;
  std::vector<TUtokepMozgas> elozmeny;
  std::vector<TUtokepMozgas> tarolt;
  std::vector<TUtokepMozgas> uj;
  QString vart;
};

const QString kUtokepHiany = QStringLiteral("*");
const QString kNincsGyariszam = QStringLiteral("A megadott gyári szám ebben a raktárban nem található!\r\n(%1)");
const QString kGyariszamMarVan = QStringLiteral("Jelenleg van már ilyen gyári szám a készleten!\r\n(%1)");
QString lotUzenet(double db, const char* ertek) {
  return QStringLiteral("A megadott LOT azonosítóból ebben a raktárban összesen ") + SzamFormazas(db, 2) +
         QStringLiteral(" db áll rendelkezésre!\r\n(") + QLatin1String(ertek) + QLatin1Char(')');
}

// On hand before every cell: 100 Alma, Gép SN1 and SN2, 5 of Liszt L1 and 5
// of L2, in the main warehouse.
std::vector<TUtokepEset> utokepEsetek() {
  using B = TUtokepBelepes;
  const TUtokepMozgas eladottSN1{'G', -1, "SN1"}, eladottL1{'L', -5, "L1"};
  return {
      // A new document's line.
      {B::Uj, "the last unit", {}, {}, {{'A', -101}}, kUtokepHiany},
      {B::Uj, "the last unit, all of it", {}, {}, {{'A', -100}}, {}},
      {B::Uj, "a sold serial number", {eladottSN1}, {}, {{'G', -1, "SN1"}}, kNincsGyariszam.arg("SN1")},
      {B::Uj, "a serial number on hand", {eladottSN1}, {}, {{'G', -1, "sn2 "}}, {}},
      {B::Uj, "a sold lot", {eladottL1}, {}, {{'L', -5, "L1"}}, lotUzenet(0, "L1")},
      {B::Uj, "a lot on hand", {eladottL1}, {}, {{'L', -5, "L2"}}, {}},
      {B::Uj, "a serial number received again", {}, {}, {{'G', 1, "SN1"}}, kGyariszamMarVan.arg("SN1")},
      {B::Uj, "a new serial number received", {}, {}, {{'G', 1, "SN9"}}, {}},
      {B::Uj, "a repeated value in one line", {}, {}, {{'G', -2, "SN1\r\nsn1"}}, kNincsGyariszam.arg("SN1")},
      {B::Uj, "two values in one line", {}, {}, {{'G', -2, "SN1\r\nSN2"}}, {}},
      {B::Uj, "a repeated value received", {}, {}, {{'G', 2, "SN9\r\nsn9"}}, kGyariszamMarVan.arg("SN9")},
      {B::Uj, "more values than the quantity", {}, {}, {{'G', 1, "SN8\r\nSN9", 1}},
       QStringLiteral("A mennyiség nem egyezik a gyári számok darabszámával!\r\n(Gép)")},
      // A stored line changed: a receipt lowered or retyped after its goods
      // were sold, a sale retyped after its serial number came in again.
      {B::Modositas, "the last unit", {{'A', -105}}, {{'A', 10}}, {{'A', 4}}, kUtokepHiany},
      {B::Modositas, "the last unit, all of it", {{'A', -105}}, {{'A', 10}}, {{'A', 5}}, {}},
      {B::Modositas, "a sold serial number", {{'G', -1, "SN3"}}, {{'G', 1, "SN3"}}, {{'G', 1, "SN4"}},
       kNincsGyariszam.arg("SN3")},
      {B::Modositas, "an unsold serial number", {}, {{'G', 1, "SN3"}}, {{'G', 1, "SN4"}}, {}},
      {B::Modositas, "a sold lot", {{'L', -8, "L3"}}, {{'L', 10, "L3"}}, {{'L', 5, "L3"}}, lotUzenet(2, "L3")},
      {B::Modositas, "a lot sold to the last", {{'L', -8, "L3"}}, {{'L', 10, "L3"}}, {{'L', 8, "L3"}}, {}},
      {B::Modositas, "a serial number received again", {{'G', 1, "SN1"}}, {{'G', -1, "SN1"}}, {{'G', -1, "SN2"}},
       kGyariszamMarVan.arg("SN1")},
      {B::Modositas, "a serial number put back", {}, {{'G', -1, "SN1"}}, {{'G', -1, "SN2"}}, {}},
      {B::Modositas, "a serial number received again elsewhere", {{'G', 1, "SN1", NAN, kBolt}}, {{'G', -1, "SN1"}},
       {{'G', -1, "SN2"}}, kGyariszamMarVan.arg("SN1")},
      {B::Modositas, "a repeated value in one line", {}, {{'G', -1, "SN1"}}, {{'G', -2, "SN1\r\nSN1"}},
       kNincsGyariszam.arg("SN1")},
      {B::Modositas, "two values in one line", {}, {{'G', -1, "SN1"}}, {{'G', -2, "SN1\r\nSN2"}}, {}},
      // A stored document deleted after what it moved was used.
      {B::Torles, "the last unit", {{'A', -105}}, {{'A', 10}}, {}, kUtokepHiany},
      {B::Torles, "the last unit, all of it", {{'A', -100}}, {{'A', 10}}, {}, {}},
      {B::Torles, "a sold serial number", {{'G', -1, "SN3"}}, {{'G', 1, "SN3"}}, {}, kNincsGyariszam.arg("SN3")},
      {B::Torles, "an unsold serial number", {}, {{'G', 1, "SN3"}}, {}, {}},
      {B::Torles, "a sold lot", {{'L', -3, "L3"}}, {{'L', 5, "L3"}}, {}, lotUzenet(2, "L3")},
      {B::Torles, "an unsold lot", {}, {{'L', 5, "L3"}}, {}, {}},
      {B::Torles, "a serial number received again", {{'G', 1, "SN1"}}, {{'G', -1, "SN1"}}, {}, kGyariszamMarVan.arg("SN1")},
      {B::Torles, "a serial number put back", {}, {{'G', -1, "SN1"}}, {}, {}},
      {B::Torles, "a serial number received again elsewhere", {{'G', 1, "SN1", NAN, kBolt}}, {{'G', -1, "SN1"}}, {},
       kGyariszamMarVan.arg("SN1")},
      {B::Torles, "a serial number moved and sold in the other warehouse",
       {{'G', -1, "SN1", NAN, kBolt}, {'G', 1, "SN7", NAN, kBolt}},
       {{'G', -1, "SN1"}, {'G', 1, "SN1", NAN, kBolt}}, {}, kNincsGyariszam.arg("SN1")},
      {B::Torles, "a serial number moved", {}, {{'G', -1, "SN1"}, {'G', 1, "SN1", NAN, kBolt}}, {}, {}},
      {B::Torles, "a repeated value in one line", {{'G', -1, "SN5"}}, {{'G', 2, "SN5\r\nSN5"}}, {}, kNincsGyariszam.arg("SN5")},
      {B::Torles, "a repeated value taken back", {}, {{'G', 2, "SN5\r\nSN5"}}, {}, {}},
      // The storno of a stock-moving invoice takes back what it moved.
      {B::Sztorno, "the last unit", {{'A', -105}}, {{'A', 10}}, {}, kUtokepHiany},
      {B::Sztorno, "the last unit, all of it", {{'A', -100}}, {{'A', 10}}, {}, {}},
      {B::Sztorno, "a sold serial number", {{'G', -1, "SN3"}}, {{'G', 1, "SN3"}}, {}, kNincsGyariszam.arg("SN3")},
      {B::Sztorno, "an unsold serial number", {}, {{'G', 1, "SN3"}}, {}, {}},
      {B::Sztorno, "a sold lot", {{'L', -3, "L3"}}, {{'L', 5, "L3"}}, {}, lotUzenet(2, "L3")},
      {B::Sztorno, "an unsold lot", {}, {{'L', 5, "L3"}}, {}, {}},
      {B::Sztorno, "a serial number received again", {{'G', 1, "SN1"}}, {{'G', -1, "SN1"}}, {}, kGyariszamMarVan.arg("SN1")},
      {B::Sztorno, "a serial number put back", {}, {{'G', -1, "SN1"}}, {}, {}},
      {B::Sztorno, "a serial number received again elsewhere", {{'G', 1, "SN1", NAN, kBolt}}, {{'G', -1, "SN1"}}, {},
       kGyariszamMarVan.arg("SN1")},
      {B::Sztorno, "a repeated value in one line", {{'G', 1, "SN1"}}, {{'G', -2, "SN1\r\nSN1"}}, {},
       kGyariszamMarVan.arg("SN1")},
      {B::Sztorno, "a repeated value put back once", {}, {{'G', -2, "SN1\r\nSN1"}}, {}, {}},
      // The stock switch on: the stored lines (no stock change) issue their
      // quantities; a negative one brings goods back.
      {B::Be, "the last unit", {}, {{'A', 0, "", 101}}, {}, kUtokepHiany},
      {B::Be, "the last unit, all of it", {}, {{'A', 0, "", 100}}, {}, {}},
      {B::Be, "a sold serial number", {eladottSN1}, {{'G', 0, "SN1", 1}}, {}, kNincsGyariszam.arg("SN1")},
      {B::Be, "a serial number on hand", {eladottSN1}, {{'G', 0, "SN2", 1}}, {}, {}},
      {B::Be, "a sold lot", {eladottL1}, {{'L', 0, "L1", 5}}, {}, lotUzenet(0, "L1")},
      {B::Be, "a lot on hand", {eladottL1}, {{'L', 0, "L2", 5}}, {}, {}},
      {B::Be, "a serial number received again", {}, {{'G', 0, "SN1", -1}}, {}, kGyariszamMarVan.arg("SN1")},
      {B::Be, "a new serial number received", {}, {{'G', 0, "SN9", -1}}, {}, {}},
      {B::Be, "a repeated value in one line", {}, {{'G', 0, "SN1\r\nSN1", 2}}, {}, kNincsGyariszam.arg("SN1")},
      {B::Be, "two values in one line", {}, {{'G', 0, "SN1\r\nSN2", 2}}, {}, {}},
      // The stock switch off: what the stored lines moved goes back.
      {B::Ki, "the last unit", {{'A', -105}}, {{'A', 10}}, {}, kUtokepHiany},
      {B::Ki, "the last unit, all of it", {{'A', -100}}, {{'A', 10}}, {}, {}},
      {B::Ki, "a sold serial number", {{'G', -1, "SN3"}}, {{'G', 1, "SN3"}}, {}, kNincsGyariszam.arg("SN3")},
      {B::Ki, "an unsold serial number", {}, {{'G', 1, "SN3"}}, {}, {}},
      {B::Ki, "a sold lot", {{'L', -3, "L3"}}, {{'L', 5, "L3"}}, {}, lotUzenet(2, "L3")},
      {B::Ki, "an unsold lot", {}, {{'L', 5, "L3"}}, {}, {}},
      {B::Ki, "a serial number received again", {{'G', 1, "SN1"}}, {{'G', -1, "SN1"}}, {}, kGyariszamMarVan.arg("SN1")},
      {B::Ki, "a serial number put back", {}, {{'G', -1, "SN1"}}, {}, {}},
      {B::Ki, "a serial number received again elsewhere", {{'G', 1, "SN1", NAN, kBolt}}, {{'G', -1, "SN1"}}, {},
       kGyariszamMarVan.arg("SN1")},
      {B::Ki, "a repeated value in one line", {{'G', 1, "SN1"}}, {{'G', -2, "SN1\r\nSN1"}}, {}, kGyariszamMarVan.arg("SN1")},
      {B::Ki, "a repeated value put back once", {}, {{'G', -2, "SN1\r\nSN1"}}, {}, {}},
      // Two delivery notes that moved no stock (their lines' quantities),
      // invoiced together with their like lines merged.
      {B::Osszevonas, "the last unit", {}, {{'A', 0, "", 60}, {'A', 0, "", 60}}, {}, kUtokepHiany},
      {B::Osszevonas, "the last unit, all of it", {}, {{'A', 0, "", 40}, {'A', 0, "", 60}}, {}, {}},
      {B::Osszevonas, "a sold serial number", {eladottSN1, {'G', 1, "SN3"}}, {{'G', 0, "SN1", 1}, {'G', 0, "SN2", 1}},
       {}, kNincsGyariszam.arg("SN1")},
      {B::Osszevonas, "serial numbers on hand", {}, {{'G', 0, "SN1", 1}, {'G', 0, "SN2", 1}}, {}, {}},
      {B::Osszevonas, "a sold lot", {}, {{'L', 0, "L1", 3}, {'L', 0, "L1", 3}}, {}, lotUzenet(5, "L1")},
      {B::Osszevonas, "a lot on hand", {}, {{'L', 0, "L1", 2}, {'L', 0, "L1", 3}}, {}, {}},
      {B::Osszevonas, "a serial number received again", {}, {{'G', 0, "SN9", -1}, {'G', 0, "SN9", -1}}, {},
       kGyariszamMarVan.arg("SN9")},
      {B::Osszevonas, "new serial numbers received", {}, {{'G', 0, "SN9", -1}, {'G', 0, "SN8", -1}}, {}, {}},
      {B::Osszevonas, "a repeated value in one line", {}, {{'G', 0, "SN1", 1}, {'G', 0, "SN1", 1}}, {},
       kNincsGyariszam.arg("SN1")},
  };
}

}  // namespace

class KeszletUtokepTabla : public BizonylatVerseny {
 protected:
  void SetUp() override {
    BizonylatVerseny::SetUp();
    for (const auto& [kulcs, ertek] : {std::pair{"Készlet nem mehet mínuszba", "1"},
                                       std::pair{"Gyári szám kezelése", "KOTELEZO_ELL"},
                                       std::pair{"LOT kezelése", "KOTELEZO_ELL"}})
      ASSERT_TRUE(BeallitasIr(QString::fromUtf8(kulcs), QString::fromUtf8(ertek)));
    // The invoices stored take ids past those the cells give.
    Sql(MainConnection, QStringLiteral("select setval(pg_get_serial_sequence('szamla', 'id'), 1000)"));
    gep = ujTermek("Gép", "gyariszamos");
    liszt = ujTermek("Liszt", "lotkezeles");
  }

  int ujTermek(const char* nev, const char* jelzo) {
    return SqlSzam(MainConnection, QStringLiteral("insert into termek (megnevezes, mee, nettoar, nettoar2, nettoar3, "
                                                  "nettoar4, bruttoar, bruttoar2, bruttoar3, bruttoar4, afakod, "
                                                  "csoport1, keszletkezeles, %1) values ('%2', 'db', 0, 0, 0, 0, 0, "
                                                  "0, 0, 0, 1, 0, 'T', 'T') returning id")
                                       .arg(QLatin1String(jelzo), QString::fromUtf8(nev)));
  }
  int termekId(char t) const { return t == 'G' ? gep : t == 'L' ? liszt : termek; }
  static QString termekNev(char t) {
    return t == 'G' ? QStringLiteral("Gép") : t == 'L' ? QStringLiteral("Liszt") : QStringLiteral("Alma");
  }
  static QString oszlop(char t) { return t == 'L' ? QStringLiteral("LOTAZONOSITO") : QStringLiteral("GYARISZAM"); }
  // A goods receipt and a correction carry the change's sign in the
  // quantity, the other kinds the opposite.
  static double mennyiseg(const TUtokepMozgas& m, const QString& fejTipus) {
    if (!std::isnan(m.mennyiseg))
      return m.mennyiseg;
    const bool elojeles = fejTipus == QLatin1String("+") || fejTipus == QLatin1String("L");
    return elojeles ? m.valtozas : -m.valtozas;
  }

  // Every table the cells fill emptied; what is on hand before every cell.
  void Alaphelyzet() {
    for (const char* tabla : {"BIZTETEL", "SZAMLA", "SZALLITOLEVEL", "MUNKALAP", "BEVETBIZONYLAT", "ATADAS",
                              "GYARTASBIZONYLAT", "LELTAR", "MEGRENDELES", "MEGRENDELESTETEL", "CIMBONTAS",
                              "BIZONYLATKAPCSOLAT", "PENZMOZGASOK"})
      Sql(MainConnection, QStringLiteral("delete from ") + QLatin1String(tabla));
    Keszlet(100);
    for (const TUtokepMozgas& m : {TUtokepMozgas{'G', 1, "SN1"}, TUtokepMozgas{'G', 1, "SN2"}, TUtokepMozgas{'L', 5, "L1"}, TUtokepMozgas{'L', 5, "L2"}})
      Masikbol(m);
  }
  // A row of another document: a receipt ("+") or a sale ("S") of the
  // change, dated in 2000.
  void Masikbol(const TUtokepMozgas& m) {
    sor(m.valtozas > 0 ? QStringLiteral("+") : QStringLiteral("S"), m.valtozas > 0 ? 999 : 998, m);
  }
  void sor(const QString& fejTipus, int fejId, const TUtokepMozgas& m) {
    QVariantMap s{{"FEJTIPUS", fejTipus},          {"FEJID", fejId},       {"RAKTARID", m.raktar ? m.raktar : fo},
                  {"TERMEKID", termekId(m.termek)}, {"TERMEKNEV", termekNev(m.termek)}, {"MEE", "db"},
                  {"MENNYISEG", mennyiseg(m, fejTipus)},
                  {"KESZLETVALTOZAS", m.valtozas}, {"AFAKOD", 1}, {"DATUM", QDate(2000, 1, 1)}};
    if (*m.ertek)
      s.insert(oszlop(m.termek), QString::fromUtf8(m.ertek));
    Sor(kBiztetel, s);
  }
  // The document's line (the first of its table) set to the row.
  void sorBeallitas(const QString& tabla, const QString& fejTipus, const TUtokepMozgas& m, const QString& feltetel) {
    Sql(MainConnection,
        QStringLiteral("update %1 set RAKTARID = %9, TERMEKID = %2, TERMEKNEV = '%3', MENNYISEG = %4, "
                       "KESZLETVALTOZAS = %5, GYARISZAM = %6, LOTAZONOSITO = %7 where ID = (select min(ID) from %1%8)")
            .arg(tabla)
            .arg(termekId(m.termek))
            .arg(termekNev(m.termek))
            .arg(mennyiseg(m, fejTipus))
            .arg(m.valtozas)
            .arg(m.termek == 'G' && *m.ertek ? QStringLiteral("'%1'").arg(QString::fromUtf8(m.ertek)) : QStringLiteral("null"),
                 m.termek == 'L' && *m.ertek ? QStringLiteral("'%1'").arg(QString::fromUtf8(m.ertek)) : QStringLiteral("null"),
                 feltetel)
            .arg(m.raktar ? m.raktar : fo));
  }

  // The stored document's rows (TaroltBizonylat made its first line).
  void taroltSorok(const TFajta& f, const TUtokepEset& e) {
    sorBeallitas(kBiztetel, f.fejTipus, e.tarolt.front(), QStringLiteral(" where FEJID = %1").arg(kId));
    for (size_t i = 1; i < e.tarolt.size(); ++i)
      sor(f.fejTipus, kId, e.tarolt[i]);
  }

  // Every row, stock balance and header the action could write.
  QString Pillanatkep() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
        "select (select string_agg(id || ':' || fejtipus || fejid || ':' || keszletvaltozas || ':' || "
        "coalesce(gyariszam, '') || coalesce(lotazonosito, ''), ',' order by id) from biztetel) || '|' || "
        "(select coalesce(string_agg(termekid || ':' || raktarid || ':' || keszlet, ',' order by termekid, raktarid), "
        "'') from keszletegyenleg) || '|' || (select count(*) from szamla) || '|' || (select coalesce(sum(buildno), 0) "
        "from szallitolevel) as kep"));
    return q.AsString(QStringLiteral("kep"));
  }
  // Stock below zero, a serial number below zero in a warehouse or on hand
  // twice, a LOT below zero: what is broken, empty when nothing.
  QString Serules() {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral(
        "select string_agg(hiba, ', ') as hibak from (select 'stock ' || termekid || '/' || raktarid as hiba from "
        "keszletegyenleg where round(keszlet, 6) < 0 union all select 'serial ' || ertek from (select termekid, "
        "raktarid, upper(btrim(e)) as ertek, sum(sign(keszletvaltozas)) as n from biztetel, "
        "regexp_split_to_table(gyariszam::text, '[\\r\\n]+') e where gyariszam is not null and keszletvaltozas <> 0 "
        "and btrim(e) <> '' group by 1, 2, 3) g group by termekid, ertek having min(n) < 0 or sum(greatest(n, 0)) > "
        "1 union all select 'lot ' || upper(btrim(lotazonosito)) from biztetel where lotazonosito is not null group "
        "by termekid, raktarid, upper(btrim(lotazonosito)) having round(sum(keszletvaltozas)::numeric, 6) < 0) h"));
    return q.AsString(QStringLiteral("hibak"));
  }

  // The outcome of a cell: done, or the refusal's message.
  struct TEredmeny {
    bool kesz = false;
    QString uzenet;
    int id = 0;
  };

  // A cell's document made ready; its action.
  using TMuvelet = std::function<TEredmeny()>;

  static TMuvelet Mentes(TPeldany p) {
    auto peldany = std::make_shared<TPeldany>(std::move(p));
    return [peldany] {
      const TMentesProba proba = KiallitasMentesProba(*peldany->fajta);
      return TEredmeny{proba.ID > 0, proba.Uzenet, proba.ID};
    };
  }
  static TMuvelet Nyilv(const TNyilvBizonylat& b, const TListazottModositas& m) {
    return [b, m] {
      const TListazottEredmeny e = ListazottBizonylatModositas(b, kId, 0, m);
      return TEredmeny{e.Kesz(), e.Uzenet};
    };
  }

  // A new document's or a change's save of the kind with the working line.
  TMuvelet KindMentes(const TFajta& f, const std::function<TPeldany()>& mentes, const TUtokepEset& e, bool uj) {
    TaroltBizonylat(f, uj ? 1 : mennyiseg(e.tarolt.front(), f.fejTipus), uj ? 0 : e.tarolt.front().valtozas);
    if (!uj)
      taroltSorok(f, e);
    MunkaPeldany(f, uj);
    if (uj && oszlopa(f.tabla, QStringLiteral("SZAMLASZAM")))
      Sql(MainConnection, QStringLiteral("update %1 set SZAMLASZAM = 'UJ 1'").arg(f.fej));
    TPeldany p = mentes();
    sorBeallitas(f.tetel, f.fejTipus, e.uj.front(), QString());
    if (oszlopa(f.tabla, QStringLiteral("KESZLETKEZELES")))
      Sql(MainConnection, QStringLiteral("update %1 set KESZLETKEZELES = 'T'").arg(f.fej));
    if (oszlopa(f.tabla, QStringLiteral("KELT")))
      Sql(MainConnection, QStringLiteral("update %1 set KELT = current_date").arg(f.fej));
    return Mentes(std::move(p));
  }

  // The stored document of the register's kind (id 7) with its lines.
  void Tarolt(const QString& betu, const std::vector<TUtokepMozgas>& sorok, bool mozgat) {
    if (betu == QLatin1String("Z"))
      Sor(QStringLiteral("SZALLITOLEVEL"), {{"ID", kId}, {"BIZONYLATSZAM", "SZ 7"}, {"UGYFELID", ugyfel},
                                            {"KESZLETKEZELES", mozgat ? QVariant("T") : QVariant()}});
    else
      Sor(QStringLiteral("SZAMLA"), {{"ID", kId}, {"SZAMLASZAM", "M 7"}, {"SZAMLAEV", QDate::currentDate().year()},
                                     {"TIPUSINFO", "G"}, {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()},
                                     {"TELJESITES", QDate::currentDate()}, {"ESEDEKESSEG", QDate::currentDate()},
                                     {"DEVIZANEM", "Ft"}, {"ARFOLYAM", 1}, {"TIZEDESBEALLITASOK", "2200"},
                                     {"FIZMODKOD", 2}, {"KESZLETKEZELES", mozgat ? QVariant("T") : QVariant()}});
    for (const TUtokepMozgas& m : sorok)
      sor(betu, kId, m);
  }

  TMuvelet Sztorno(const TUtokepEset& e) {
    Tarolt(QStringLiteral("S"), e.tarolt, true);
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.KiallitasMod = KiallitasStorno;
    a->b.ForrasID = kId;
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    return elokeszitettMentes(a, SzamlaMentesFajta(a->b, false, false, a->f));
  }
  // Two delivery notes (ids 3 and 4) that moved no stock, a line each.
  TMuvelet Osszevonas(const TUtokepEset& e) {
    for (int i = 0; i < 2; ++i) {
      Sor(QStringLiteral("SZALLITOLEVEL"), {{"ID", 3 + i}, {"BIZONYLATSZAM", QStringLiteral("SZ %1").arg(3 + i)},
                                            {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()},
                                            {"DEVIZANEM", "Ft"}, {"TIZEDESBEALLITASOK", "2200"}});
      sor(QStringLiteral("Z"), 3 + i, e.tarolt[i]);
    }
    auto a = std::make_shared<TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>>();
    a->b.ForrasTipus = QStringLiteral("SZALLITOLEVEL");
    a->b.ForrasID = 3;
    a->b.ForrasIDLista = QStringLiteral("(3,4)");
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel")), 1) << "merged";
    return elokeszitettMentes(a, SzamlaMentesFajta(a->b, false, false, a->f));
  }
  // The invoice's preparation, as its save runs it before the attempts;
  // the attempt.
  static TMuvelet elokeszitettMentes(std::shared_ptr<void> allapot, std::unique_ptr<TKiallitasFajta> fajta) {
    EXPECT_TRUE(EgysegkentFut(MainConnection, [&](Lekerdezes& q) { fajta->Elokeszites(q); }));
    return Mentes(TPeldany{std::move(allapot), std::move(fajta)});
  }

  TMuvelet Torles(const TFajta& f, const TUtokepEset& e) {
    TaroltBizonylat(f, mennyiseg(e.tarolt.front(), f.fejTipus), e.tarolt.front().valtozas);
    taroltSorok(f, e);
    TListazottModositas m;
    m.Muvelet = TKapcsoltMuvelet::Torles;
    m.Keszlet = TListazottModositas::TKeszlet::Kivesz;
    m.Munka = [tabla = f.tabla, betu = f.fejTipus](Lekerdezes& q) {
      q.ExecSQL(QStringLiteral("delete from ") + tabla + QStringLiteral(" where ID = ?"), {kId});
      q.ExecSQL(QStringLiteral("delete from BIZTETEL where FEJTIPUS = ? and FEJID = ?"), {betu, kId});
    };
    return Nyilv({f.fejTipus, f.tabla}, m);
  }
  TMuvelet Valtas(const QString& betu, const TUtokepEset& e, bool be) {
    Tarolt(betu, e.tarolt, !be);
    const TNyilvBizonylat b{betu, betu == QLatin1String("Z") ? QStringLiteral("SZALLITOLEVEL") : QStringLiteral("SZAMLA")};
    return Nyilv(b, KeszletmozgasModositas(b, kId, be));
  }

  // The kinds an entrance applies to: their names and the cell's action.
  std::vector<std::pair<std::string, std::function<TMuvelet(const TUtokepEset&)>>> Fajtai(TUtokepBelepes b) {
    std::vector<std::pair<std::string, std::function<TMuvelet(const TUtokepEset&)>>> fajtak;
    switch (b) {
      case TUtokepBelepes::Uj:
        for (const auto& [f, mentes] : KeszletMozgatoFajtak())
          fajtak.emplace_back(f.nev, [this, f = f, mentes = mentes](const TUtokepEset& e) { return KindMentes(f, mentes, e, true); });
        break;
      case TUtokepBelepes::Modositas:
      case TUtokepBelepes::Torles:
        for (const TFajta& f : Fajtak())
          if (f.tetelTabla == kBiztetel)
            fajtak.emplace_back(f.nev, [this, f, b](const TUtokepEset& e) {
              return b == TUtokepBelepes::Torles ? Torles(f, e) : KindMentes(f, [f] { return f.mentes(kId); }, e, false);
            });
        break;
      case TUtokepBelepes::Sztorno:
        fajtak.emplace_back("invoice", [this](const TUtokepEset& e) { return Sztorno(e); });
        break;
      case TUtokepBelepes::Be:
      case TUtokepBelepes::Ki:
        for (const char* betu : {"S", "Z"})
          fajtak.emplace_back(*betu == 'S' ? "invoice" : "delivery note", [this, betu, b](const TUtokepEset& e) {
            return Valtas(QLatin1String(betu), e, b == TUtokepBelepes::Be);
          });
        break;
      case TUtokepBelepes::Osszevonas:
        fajtak.emplace_back("invoice from delivery notes", [this](const TUtokepEset& e) { return Osszevonas(e); });
        break;
    }
    return fajtak;
  }

  using TSzamlaAllapot = TAllapot<TSzamlaKiallitAllapot, TSzamlaFokusz>;

  // Delivery note 3 that moved its goods (Alma) and note 4 that moved none
  // (or moved its goods too: negyesMozgatta).
  void VegyesSzallitolevelek(double mozgatott, double nemMozgatott, bool negyesMozgatta = false) {
    for (const auto& [id, mennyi] : {std::pair{3, mozgatott}, std::pair{4, nemMozgatott}}) {
      const bool mozgatta = id == 3 || negyesMozgatta;
      Sor(QStringLiteral("SZALLITOLEVEL"), {{"ID", id}, {"BIZONYLATSZAM", QStringLiteral("SZ %1").arg(id)},
                                            {"UGYFELID", ugyfel}, {"KELT", QDate::currentDate()}, {"DEVIZANEM", "Ft"},
                                            {"TIZEDESBEALLITASOK", "2200"},
                                            {"KESZLETKEZELES", mozgatta ? QVariant("T") : QVariant()}});
      sor(QStringLiteral("Z"), id, {'A', mozgatta ? -mennyi : 0.0, "", mennyi});
    }
  }
  // The invoice of both notes loaded, or of the invoice (a parked one) id.
  static std::shared_ptr<TSzamlaAllapot> SzamlaBetoltve(int id = 0) {
    auto a = std::make_shared<TSzamlaAllapot>();
    if (id == 0) {
      a->b.ForrasTipus = QStringLiteral("SZALLITOLEVEL");
      a->b.ForrasID = 3;
      a->b.ForrasIDLista = QStringLiteral("(3,4)");
    } else {
      a->b.ForrasID = id;
    }
    EXPECT_TRUE(SzamlaAdatokBetoltese(a->b));
    return a;
  }
  // The attempt of the invoice's save (parked: felretesz) after its preparation.
  static TEredmeny SzamlaMentes(const std::shared_ptr<TSzamlaAllapot>& a, bool felretesz = false) {
    return elokeszitettMentes(a, SzamlaMentesFajta(a->b, felretesz, false, a->f))();
  }
  // An invoice's lines as quantity/stock change, by quantity.
  static QString SzamlaSorai(int szamlaId) {
    Lekerdezes q(MainConnection);
    q.Open(QStringLiteral("select string_agg(mennyiseg || '/' || keszletvaltozas, ',' order by mennyiseg) as sorok "
                          "from biztetel where fejtipus = 'S' and fejid = ?"),
           {szamlaId});
    return q.AsString(QStringLiteral("sorok"));
  }

  int gep = 0, liszt = 0;
};

TEST_F(KeszletUtokepTabla, EveryEntranceDecidesOnTheRowsAsTheyWillStand) {
  for (const TUtokepEset& e : utokepEsetek())
    for (const auto& [fajta, elokeszites] : Fajtai(e.belepes)) {
      SCOPED_TRACE(std::string(utokepBelepesNev(e.belepes)) + ", " + fajta + ", " + e.nev);
      Alaphelyzet();
      for (const TUtokepMozgas& m : e.elozmeny)
        Masikbol(m);
      Ui().torles();
      const TMuvelet muvelet = elokeszites(e);
      const QString elotte = Pillanatkep();
      const TEredmeny eredmeny = muvelet();
      if (e.vart.isEmpty()) {
        EXPECT_TRUE(eredmeny.kesz) << eredmeny.uzenet.toStdString();
      } else {
        const bool nyilv = e.belepes == TUtokepBelepes::Torles || e.belepes == TUtokepBelepes::Be || e.belepes == TUtokepBelepes::Ki;
        const QString vart = e.vart != kUtokepHiany ? e.vart
                             : nyilv          ? MinuszKeszletTiltasUzenet()
                                              : QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem "
                                                               "mehet mínuszba!");
        EXPECT_FALSE(eredmeny.kesz);
        EXPECT_EQ(eredmeny.uzenet.toStdString(), vart.toStdString());
        EXPECT_EQ(Pillanatkep().toStdString(), elotte.toStdString()) << "nothing written";
      }
      EXPECT_EQ(Serules().toStdString(), "");
      EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
    }
}

// The stock switch leaves a document whose pair decides its stock: a
// cancelled invoice and its storno (switching either would count the goods
// once more or once less) and a delivery note an invoice was made from;
// refused under the row's lock with nothing written.
TEST_F(KeszletUtokepTabla, TheStockSwitchLeavesADocumentItsPairDecides) {
  struct Eset {
    const char* nev;
    QString betu;
    QVariantMap fej;
    QString vart;
  };
  const Eset esetek[] = {
      {"a cancelled invoice", QStringLiteral("S"), {{"SZAMLASZAM", "M 7"}},
       QStringLiteral("Már érvénytelenített számla készletmozgását nem lehet megváltoztatni!")},
      {"a storno", QStringLiteral("S"), {{"SZAMLASZAM", "S 7"}, {"HIVATKOZASISZAM", "M 6"}, {"HIVATKOZASJELZO", "S"}},
       QStringLiteral("Érvénytelenítő számla készletmozgását nem lehet megváltoztatni!")},
      {"an invoiced delivery note", QStringLiteral("Z"), {{"BIZONYLATSZAM", "SZ 7"}, {"SZAMLAKESZULT", "M 6"}},
       QStringLiteral("Ebből a szállítólevélből már készült számla!")},
  };
  for (const Eset& e : esetek)
    for (const bool be : {true, false}) {
      SCOPED_TRACE(std::string(e.nev) + (be ? ", on" : ", off"));
      Alaphelyzet();
      const QString tabla = e.betu == QLatin1String("S") ? QStringLiteral("SZAMLA") : QStringLiteral("SZALLITOLEVEL");
      QVariantMap fej = e.fej;
      fej.insert(QStringLiteral("ID"), kId);
      fej.insert(QStringLiteral("KESZLETKEZELES"), be ? QVariant() : QVariant("T"));
      Sor(tabla, fej);
      if (e.betu == QLatin1String("S"))
        Sor(QStringLiteral("SZAMLA"), {{"ID", 8}, {"SZAMLASZAM", "S 8"}, {"HIVATKOZASISZAM", "M 7"},
                                       {"HIVATKOZASJELZO", "S"}});
      sor(e.betu, kId, {'A', be ? 0.0 : -2.0, "", 2});
      const QString elotte = Pillanatkep();
      const TNyilvBizonylat b{e.betu, tabla};
      const TListazottEredmeny eredmeny = ListazottBizonylatModositas(b, kId, 0, KeszletmozgasModositas(b, kId, be));
      EXPECT_EQ(eredmeny.Allapot, TListazottEredmeny::TAllapot::Elutasitva);
      EXPECT_EQ(eredmeny.Uzenet.toStdString(), e.vart.toStdString());
      EXPECT_EQ(Pillanatkep().toStdString(), elotte.toStdString());
    }
}

// An invoice made from two delivery notes, one that moved its goods and
// one that moved none: each line follows its own note, so the invoice
// moves the second note's goods only; its storno gives back only what the
// invoice moved.
TEST_F(KeszletUtokepTabla, AnInvoiceFromDeliveryNotesMovesWhatTheNotesDidNot) {
  Alaphelyzet();
  VegyesSzallitolevelek(4, 3);
  const auto keszlet = [this] { return KeszletLekerdezes(fo, termek); };
  EXPECT_DOUBLE_EQ(keszlet(), 96);
  const auto a = SzamlaBetoltve();
  EXPECT_EQ(SzamlaFejErtek(QStringLiteral("KESZLETKEZELES")).toString(), QStringLiteral("T"));
  EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from tempszamlatetel")), 2) << "not merged";
  const TEredmeny szamla = SzamlaMentes(a);
  ASSERT_TRUE(szamla.kesz) << szamla.uzenet.toStdString();
  EXPECT_DOUBLE_EQ(keszlet(), 93);
  EXPECT_EQ(SzamlaSorai(szamla.id).toStdString(), "3/-3,4/0");

  auto s = std::make_shared<TSzamlaAllapot>();
  s->b.KiallitasMod = KiallitasStorno;
  s->b.ForrasID = szamla.id;
  ASSERT_TRUE(SzamlaAdatokBetoltese(s->b));
  const TEredmeny sztorno = SzamlaMentes(s);
  ASSERT_TRUE(sztorno.kesz) << sztorno.uzenet.toStdString();
  EXPECT_DOUBLE_EQ(keszlet(), 96);
  EXPECT_EQ(Serules().toStdString(), "");
}

// Whatever comes between the loading of such an invoice and its save, each
// line keeps its note's decision: a preview's (or any save command's)
// preparation, a save refused and tried again, the draft parked and
// continued, once or twice. A note whose stock movement another
// workstation switched while the draft was parked refuses the save.
TEST_F(KeszletUtokepTabla, AnInvoiceFromMixedNotesKeepsEachLinesStockUpToItsSave) {
  using TLepes = std::function<std::shared_ptr<TSzamlaAllapot>(const std::shared_ptr<TSzamlaAllapot>&)>;
  const TLepes elokeszites = [](const std::shared_ptr<TSzamlaAllapot>& a) {
    const auto fajta = SzamlaMentesFajta(a->b, false, false, a->f);
    EXPECT_TRUE(EgysegkentFut(MainConnection, [&](Lekerdezes& q) { fajta->Elokeszites(q); }));
    return a;
  };
  const TLepes elutasitott = [this](const std::shared_ptr<TSzamlaAllapot>& a) {
    Sql(MainConnection, QStringLiteral("update tempszamlatetel set MENNYISEG = 200 where MENNYISEG = 3"));
    const TEredmeny e = SzamlaMentes(a);
    EXPECT_FALSE(e.kesz);
    EXPECT_EQ(e.uzenet, QStringLiteral("Alma raktárkészlete a(z) Főraktár nevű raktárban nem mehet mínuszba!"));
    Sql(MainConnection, QStringLiteral("update tempszamlatetel set MENNYISEG = 3 where MENNYISEG = 200"));
    return a;
  };
  const TLepes felretetel = [](const std::shared_ptr<TSzamlaAllapot>& a) {
    const TEredmeny e = SzamlaMentes(a, true);
    EXPECT_TRUE(e.kesz) << e.uzenet.toStdString();
    EXPECT_EQ(SzamlaSorai(e.id).toStdString(), "3/0,4/0") << "a draft moves nothing";
    const auto folytatva = SzamlaBetoltve(e.id);
    EXPECT_TRUE(folytatva->b.FelretettBetoltve);
    return folytatva;
  };
  const TLepes masikKikapcsolja = [this](const std::shared_ptr<TSzamlaAllapot>& a) {
    Masik([](Lekerdezes& q) {
      const TNyilvBizonylat b{QStringLiteral("Z"), QStringLiteral("SZALLITOLEVEL")};
      EXPECT_TRUE(ListazottBizonylatModositas(b, 3, -1, KeszletmozgasModositas(b, 3, false), q.kapcsolat()).Kesz());
    });
    return a;
  };
  struct Eset {
    const char* nev;
    std::vector<TLepes> lepesek;
    QString vart;
  };
  const Eset esetek[] = {
      {"saved at once", {}, {}},
      {"previewed first", {elokeszites}, {}},
      {"saved after a refused save", {elutasitott}, {}},
      {"parked and continued", {felretetel}, {}},
      {"parked and continued twice, previewed between", {felretetel, elokeszites, felretetel}, {}},
      {"a note switched while parked", {felretetel, masikKikapcsolja},
       QStringLiteral("A számla nem menthető, mert a forrásul szolgáló szállítólevél adatai időközben megváltoztak!")},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    Alaphelyzet();
    VegyesSzallitolevelek(4, 3);
    Ui().torles();
    auto a = SzamlaBetoltve();
    for (const TLepes& lepes : e.lepesek)
      a = lepes(a);
    const double elotte = KeszletLekerdezes(fo, termek);
    const TEredmeny eredmeny = SzamlaMentes(a);
    if (e.vart.isEmpty()) {
      ASSERT_TRUE(eredmeny.kesz) << eredmeny.uzenet.toStdString();
      EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, termek), 93);
      EXPECT_EQ(SzamlaSorai(eredmeny.id).toStdString(), "3/-3,4/0");
    } else {
      EXPECT_FALSE(eredmeny.kesz);
      EXPECT_EQ(eredmeny.uzenet.toStdString(), e.vart.toStdString());
      EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, termek), elotte);
    }
    EXPECT_EQ(SqlSzam(MainConnection, QStringLiteral("select count(*) from szamla")), 1)
        << "the draft goes with the save, or stays when it is refused";
    EXPECT_EQ(Serules().toStdString(), "");
    EXPECT_EQ(Ui().tranzakciobanMutatott, 0);
  }
}

// The register's stock switch of an invoice from delivery notes switches
// only the lines the invoice moves: of mixed notes' invoice turned off and
// on again, its own line goes back and leaves again while the line its note
// moved stays the note's; of notes that all moved their goods, on and off
// move nothing. The stock the notes took is never asked of the switch.
TEST_F(KeszletUtokepTabla, TheStockSwitchOfAnInvoiceFromDeliveryNotesSwitchesOnlyItsOwnLines) {
  for (const bool mindMozgatta : {false, true}) {
    SCOPED_TRACE(mindMozgatta ? "both notes moved" : "mixed notes");
    Alaphelyzet();
    VegyesSzallitolevelek(90, 10, mindMozgatta);
    const TEredmeny szamla = SzamlaMentes(SzamlaBetoltve());
    ASSERT_TRUE(szamla.kesz) << szamla.uzenet.toStdString();
    EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, termek), 0);
    const TNyilvBizonylat b{QStringLiteral("S"), QStringLiteral("SZAMLA")};
    for (const bool be : mindMozgatta ? std::vector{true, false, true, false} : std::vector{false, true, false, true}) {
      SCOPED_TRACE(be ? "on" : "off");
      Ui().torles();
      EXPECT_FALSE(BizonylatMinuszKeszletEllenorzes(QStringLiteral("S"), szamla.id, !be)) << "the warning before";
      const int buildno =
          SqlSzam(MainConnection, QStringLiteral("select buildno from szamla where id = %1").arg(szamla.id));
      const TListazottEredmeny e =
          ListazottBizonylatModositas(b, szamla.id, buildno, KeszletmozgasModositas(b, szamla.id, be));
      EXPECT_TRUE(e.Kesz()) << e.Uzenet.toStdString();
      EXPECT_DOUBLE_EQ(KeszletLekerdezes(fo, termek), be || mindMozgatta ? 0 : 10);
      EXPECT_EQ(SzamlaSorai(szamla.id).toStdString(), mindMozgatta ? "100/0"  // the notes' lines merged
                                                      : be         ? "10/-10,90/0"
                                                                   : "10/0,90/0");
      EXPECT_EQ(Serules().toStdString(), "");
    }
  }
}
