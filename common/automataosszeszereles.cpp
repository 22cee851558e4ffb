/*
 * Covers the shortages of a sale by assembling products from their components, or only checks
 * whether that would be possible. AutomataGyartas reads the settings, opens a savepoint and calls
 * futas, which collects the short products in a temporary table, checks the components of each
 * and, in GYARTAS mode, writes an assembly document. One query object serves all the steps, so a
 * result must be read out before the next statement replaces it. A failed check or database error
 * undoes the whole run through the savepoint, not just the current product.
 */
#include "common/automataosszeszereles.h"

#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <cmath>
#include <optional>

#include "common/adatbazismunka.h"
#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/keszlet.h"
#include "common/keszletellenorzes.h"
#include "common/kiallitasmentes.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "platform/db/adatbazis.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"

namespace {

// The run's mode is compared with these exact strings: GYARTAS writes documents, MINUSZ checks
// component stock, and FOGLALAS compares it with reservations.
const QString kGyartas = QStringLiteral("GYARTAS");
const QString kMinusz = QStringLiteral("MINUSZ");
const QString kFoglalas = QStringLiteral("FOGLALAS");
const QString kSortores = QStringLiteral("\r\n");
const QString kKeszTermekek = QStringLiteral("tempautogyartaskesztermek");
const QString kMentesipont = QStringLiteral("automatagyartas");

// The order is tied to the placeholder group and the value list in sorokIrasa; a column added here
// needs its place in both.
const QString kBiztetelOszlopok = QStringLiteral(
    "fejtipus,fejid,raktarid,termekid,termeknev,termekkod,cikkszam,vtsz,mee,mennyiseg,egysegarnetto,egysegarbrutto,"
    "netto,afa,brutto,origegysegarnetto,origegysegarbrutto,afakod,megjegyzes,kedvezmeny,keszletvaltozas,datum,"
    "arkategid,suly,terfogat");

// Thrown when a check stops the run; its message is the warning to show.
struct FutasHiba {
  // Left empty, it makes AutomataGyartas show the general message of the mode instead.
  QString figyelmeztetes;
};

// Read once before the run, so every product and row of it is rounded and priced alike.
struct Beallitasok {
  bool minuszTiltva = false;
  QString arMod;
  bool brutto = false;
  bool tobbRaktar = false;
  quint8 mennyisegTizedes = 2;
  quint8 egysegarTizedes = 0;
  quint8 reszTizedes = 0;
  quint8 vegTizedes = 0;
};

// The product data an item row repeats.
struct SorTermek {
  int termekId = 0;
  QString nev, termekkod, cikkszam, vtsz, mee;
  int afakod = 0;
};

// The id column is a parameter because the shortage query calls it "termekid", while the component
// query delivers it as "id" from t.*.
SorTermek sorTermek(const Lekerdezes& q, const QString& idMezo) {
  return {q.AsInteger(idMezo),
          q.AsString(QStringLiteral("megnevezes")),
          q.AsString(QStringLiteral("termekkod")),
          q.AsString(QStringLiteral("cikkszam")),
          q.AsString(QStringLiteral("vtsz")),
          q.AsString(QStringLiteral("mee")),
          q.AsInteger(QStringLiteral("afakod"))};
}

// One short product of the sale in one warehouse.
struct HianyzoTermek {
  SorTermek termek;
  int raktarId = 0;
  // Needed quantity minus stock, rounded to the quantity decimals; this is the quantity to
  // assemble.
  double hiany = 0;
};

// One row of an assembly document.
struct GyartasSor {
  SorTermek termek;
  int raktarId = 0;
  QVariant megjegyzes;
  double mennyiseg = 0;
  // The signed stock movement: positive for the finished product, negative for components.
  double valtozas = 0;
  double egysegarNetto = 0, egysegarBrutto = 0, origNetto = 0, origBrutto = 0;
  double netto = 0, afa = 0, brutto = 0;
};

// 17 significant digits bring the same double back, and the decimal sign is a point whatever the
// locale, as SQL requires.
QString szam(double ertek) {
  return QString::number(ertek, 'g', 17);
}

// A component without its own warehouse is taken from that of the finished product: for a product
// in warehouse 3, raktarid 0 gives 3 and raktarid 5 stays 5.
QString raktarKifejezes(int sorRaktar) {
  return QStringLiteral("(case when o.raktarid<1 then ") + QString::number(sorRaktar) +
         QStringLiteral(" else o.raktarid end)");
}

// Limits the run to stock-kept products made of components, without serial number, shelf life or
// LOT handling; a null flag counts as not set. The text starts with "and" and needs the product
// table under the alias t.
const QString kAutomataFeltetelek = QStringLiteral(
    "and t.keszletkezeles='T' and t.osszetevokbol='T' and ((t.gyariszamos<>'T') or (t.gyariszamos is null)) "
    "and ((t.szavatossag<>'T') or (t.szavatossag is null)) and ((t.lotkezeles<>'T') or (t.lotkezeles is null)) ");

// The products of the sale to check, with the quantity needed and the stock.
void keszTermekTabla(Lekerdezes& q, const AutomataGyartasParameterek& p) {
  // Two shapes of one table. With a product id, the quantity being entered is added to what the
  // item table already holds of it in that warehouse, so 3 entered beside rows of 2 gives 5.
  // Without one, the item rows are summed by product and warehouse.
  const QString tabla = MunkaTablaNev(p.tetelTabla.trimmed());
  QString sql = QStringLiteral("create temp table ") + kKeszTermekek + QStringLiteral(" as ");
  if (p.termekId > 0) {
    const QString termek = QString::number(p.termekId);
    const QString raktar = QString::number(p.raktarId);
    sql += QStringLiteral("select t.id as termekid,") + raktar + QStringLiteral(" as raktarid,(") + szam(p.mennyiseg) +
           QStringLiteral("+coalesce((select sum(tmp.mennyiseg) from ") + tabla +
           QStringLiteral(" tmp where tmp.termekid=") + termek + QStringLiteral(" and tmp.raktarid=") + raktar +
           QStringLiteral("),0))::double precision as mennyiseg,") + KeszletOszlopSQL(termek, raktar) +
           QStringLiteral(" as aktkeszlet from termek t where t.id=") + termek + QLatin1Char(' ') + kAutomataFeltetelek;
  } else {
    sql += QStringLiteral("select tmp.termekid,tmp.raktarid,sum(tmp.mennyiseg) mennyiseg,") +
           KeszletOszlopSQL(QStringLiteral("tmp.termekid"), QStringLiteral("tmp.raktarid")) +
           QStringLiteral(" as aktkeszlet from ") + tabla + QStringLiteral(" tmp, termek t where tmp.termekid=t.id ") +
           kAutomataFeltetelek + QStringLiteral("group by tmp.termekid,tmp.raktarid");
  }
  q.ExecSQL(sql);
}

QList<HianyzoTermek> hianyzoTermekek(Lekerdezes& q, quint8 d) {
  QList<HianyzoTermek> termekek;
  // Everything is read into a list and the query closed, because the caller uses the same query
  // object for the components. Needing 5 with 2 in stock gives a shortage of 3; with a stock of -2
  // it is 7. Ordering by name and then id keeps the sequence of documents fixed.
  for (q.Open(QStringLiteral("select tmp.*,t.megnevezes,t.termekkod,t.cikkszam,t.vtsz,t.mee,t.afakod from ") +
              kKeszTermekek +
              QStringLiteral(" tmp, termek t where tmp.termekid=t.id and tmp.mennyiseg>0 and "
                             "tmp.mennyiseg>tmp.aktkeszlet order by t.megnevezes,t.id"));
       !q.Eof(); q.Next()) {
    termekek << HianyzoTermek{
        sorTermek(q, QStringLiteral("termekid")), q.AsInteger(QStringLiteral("raktarid")),
        KerekitesTizedesre(q.AsFloat(QStringLiteral("mennyiseg")) - q.AsFloat(QStringLiteral("aktkeszlet")), d)};
  }
  q.Close();
  return termekek;
}

// The components of the product with the stock (and with FOGLALAS the other
// partners' reservations) of the warehouse each is taken from.
void osszetevokMegnyitasa(Lekerdezes& q, const HianyzoTermek& h, const AutomataGyartasParameterek& p) {
  // The same warehouse expression goes into the stock, the reservation and the osszetevo_raktar
  // column, so the figures and the later stock movement refer to one warehouse.
  const QString raktar = raktarKifejezes(h.raktarId);
  QString sql = QStringLiteral(
                    "select t.*,a.kulcs,o.fotermekid as osszetevok_fotermekid,o.altermekid as osszetevok_altermekid,"
                    "o.mennyiseg as osszetevok_mennyiseg,o.raktarid as osszetevok_raktarid,") +
                raktar + QStringLiteral(" as osszetevo_raktar,") + KeszletOszlopSQL(QStringLiteral("o.altermekid"), raktar) +
                QStringLiteral(" as keszlet ");
  if (p.mod == kFoglalas)
    FoglaltOszlopSQL(sql, QStringLiteral("o.altermekid"), raktar, p.partnerId);
  // The result stays open: osszetevokEllenorzese and osszetevoSorok both walk through it, each
  // starting with First().
  q.Open(sql + QStringLiteral("from osszetevok o, termek t, afakulcs a where o.fotermekid=") +
         QString::number(h.termek.termekId) + QStringLiteral(" and o.altermekid=t.id and t.afakod=a.id order by o.id"));
}

QString raktarNevSzoveg(const Beallitasok& b, int raktarId, const QString& elotag, const QString& utotag) {
  // With a single warehouse the text is empty and no name is looked up.
  return b.tobbRaktar ? elotag + RaktarNevLekerdezes(raktarId) + utotag : QString();
}

// Checks the components of one product; false when the product is skipped
// (no components, or one with serial numbers or LOT ids).
bool osszetevokEllenorzese(Lekerdezes& q, const HianyzoTermek& h, const Beallitasok& b,
                           const AutomataGyartasParameterek& p, QString& foglalasiFigyelmeztetes) {
  if (q.Eof())
    return false;
  // A full pass of its own before any stock check, so that a product to be skipped neither adds a
  // warning nor stops the run.
  for (q.First(); !q.Eof(); q.Next())
    if (q.AsString(QStringLiteral("gyariszamos")) == QLatin1String("T") ||
        q.AsString(QStringLiteral("lotkezeles")) == QLatin1String("T"))
      return false;
  const quint8 d = b.mennyisegTizedes;
  for (q.First(); !q.Eof(); q.Next()) {
    // Components not kept in stock cannot run short, but they still get a row in the document.
    if (q.AsString(QStringLiteral("keszletkezeles")) != QLatin1String("T"))
      continue;
    const double keszlet = q.AsFloat(QStringLiteral("keszlet"));
    // 2 pieces per unit and a shortage of 3 need 6. osszetevoSorok rounds the same product in the
    // same way, so the checked quantity is the one booked.
    const double szukseges = KerekitesTizedesre(q.AsFloat(QStringLiteral("osszetevok_mennyiseg")) * h.hiany, d);
    const int raktar = q.AsInteger(QStringLiteral("osszetevo_raktar"));
    const QString nev = q.AsString(QStringLiteral("megnevezes"));
    if (p.mod == kFoglalas) {
      const double foglalt = q.IsNull(QStringLiteral("foglalt")) ? 0 : q.AsFloat(QStringLiteral("foglalt"));
      // Warns when others have reserved more than would be left: with a stock of 10 and a need of
      // 6, a reservation of 5 exceeds the remaining 4, while one of 4 does not. The names are
      // collected, one to a line, for a single question at the end.
      if (foglalt > 0 && KerekitesTizedesre(foglalt, d) > KerekitesTizedesre(keszlet - szukseges, d))
        foglalasiFigyelmeztetes += kSortores + nev + raktarNevSzoveg(b, raktar, QStringLiteral(" (Raktár: "),
                                                                      QStringLiteral(")"));
    } else if (b.minuszTiltva && KerekitesTizedesre(keszlet - szukseges, d) < 0) {
      // The first such component ends the whole run; using the stock up to exactly zero is
      // allowed.
      throw FutasHiba{nev + QStringLiteral(" összetevő raktárkészlete") +
                      raktarNevSzoveg(b, raktar, QStringLiteral(" a(z) "), QStringLiteral(" nevű raktárban")) +
                      QStringLiteral(" nem mehet mínuszba!")};
    }
  }
  return true;
}

// The undiscounted unit cost of a component by "Ár felajánlása gyártásnál".
double osszetevoAr(const Lekerdezes& q, const Beallitasok& b, const QDate& datum) {
  // Here "id" is the component's own id, since t is joined on altermekid. Each branch gives a
  // gross or a net price as b.brutto asks, and an unknown setting value gives 0.
  const int termekId = q.AsInteger(QStringLiteral("id"));
  const bool netto = !b.brutto;
  if (b.arMod == QLatin1String("CIKKAR"))
    return q.AsFloat(b.brutto ? QStringLiteral("bruttoar") : QStringLiteral("nettoar"));
  if (b.arMod == QLatin1String("CSUSZTATOTT"))
    return CsusztatottAtlagar(termekId, netto, datum);
  if (b.arMod == QLatin1String("FIFO"))
    return FIFOAr(termekId, netto, datum);
  if (b.arMod == QLatin1String("MERLEGELT"))
    return SulyozottAtlagar(termekId, b.brutto ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO"), datum);
  if (b.arMod == QLatin1String("UTBESZAR")) {
    double nettoAr = 0;
    double bruttoAr = 0;
    UtolsoBeszerzesiAr(termekId, nettoAr, bruttoAr, datum);
    return b.brutto ? bruttoAr : nettoAr;
  }
  return 0;
}

void osszetevoOsszegek(GyartasSor& s, double ar, double kulcs, const Beallitasok& b) {
  // The side the prices are kept in is the fixed one and the other is derived from it. Three
  // pieces at 127 gross and 27 percent make 381 gross, 300 net and 81 VAT.
  if (b.brutto) {
    s.origBrutto = ar;
    s.origNetto = NettoBruttobol(ar, kulcs, b.egysegarTizedes);
    s.brutto = KerekitesTizedesre(ar * s.mennyiseg, b.reszTizedes);
    s.netto = NettoBruttobol(s.brutto, kulcs, b.reszTizedes);
    // With no decimals in the line amounts, gross is rebuilt from the rounded net plus its rounded
    // VAT, so that the three whole numbers follow from the net amount.
    if (b.reszTizedes == 0)
      s.brutto = KerekitesTizedesre(s.netto + SzazalekErtek(s.netto, kulcs, 0), 0);
    // VAT is the difference here, not a rounding of its own, so net plus VAT equals gross.
    s.afa = s.brutto - s.netto;
    s.egysegarBrutto = ar;
    // The derived unit price comes from the rounded line amount and is not rounded. The quantity
    // can be 0 after rounding, for example 0.001 times 3 with two decimals, hence the test before
    // dividing.
    s.egysegarNetto = s.mennyiseg > 0 ? s.netto / s.mennyiseg : 0;
  } else {
    s.origNetto = ar;
    s.origBrutto = KerekitesTizedesre(ar + SzazalekErtek(ar, kulcs, b.egysegarTizedes), b.egysegarTizedes);
    s.netto = KerekitesTizedesre(s.mennyiseg * ar, b.reszTizedes);
    s.afa = SzazalekErtek(s.netto, kulcs, b.reszTizedes);
    s.brutto = s.netto + s.afa;
    s.egysegarNetto = ar;
    s.egysegarBrutto = s.mennyiseg > 0 ? s.brutto / s.mennyiseg : 0;
  }
}

QList<GyartasSor> osszetevoSorok(Lekerdezes& q, const HianyzoTermek& h, const Beallitasok& b, const QDate& datum) {
  QList<GyartasSor> sorok;
  // The check has left the query at its end, so the walk starts again from the first component.
  for (q.First(); !q.Eof(); q.Next()) {
    GyartasSor s;
    s.termek = sorTermek(q, QStringLiteral("id"));
    s.raktarId = q.AsInteger(QStringLiteral("osszetevo_raktar"));
    s.megjegyzes = q.Ertek(QStringLiteral("megjegyzesszla"));
    s.mennyiseg = KerekitesTizedesre(q.AsFloat(QStringLiteral("osszetevok_mennyiseg")) * h.hiany, b.mennyisegTizedes);
    // Negative, because assembly takes the component out of its warehouse.
    s.valtozas = -s.mennyiseg;
    osszetevoOsszegek(s, osszetevoAr(q, b, datum), q.AsFloat(QStringLiteral("kulcs")), b);
    sorok << s;
  }
  return sorok;
}

// The finished product's row, valued at the cost of its components.
GyartasSor keszTermekSor(const HianyzoTermek& h, const QList<GyartasSor>& osszetevok, const Beallitasok& b) {
  double netto = 0;
  double afa = 0;
  // VAT is added up from the component rows, whose rates may differ, and not computed from the
  // finished product's own VAT key.
  for (const GyartasSor& s : osszetevok) {
    netto += s.netto;
    afa += s.afa;
  }
  GyartasSor k;
  k.termek = h.termek;
  k.raktarId = h.raktarId;
  k.mennyiseg = h.hiany;
  k.valtozas = h.hiany;
  k.netto = KerekitesTizedesre(netto, b.vegTizedes);
  k.afa = KerekitesTizedesre(afa, b.vegTizedes);
  k.brutto = KerekitesTizedesre(k.netto + k.afa, b.vegTizedes);
  // Dividing by the shortage relies on futas having skipped products without a real one. A net
  // total of 450 for 3 pieces gives 150 each; the orig prices are rounded to the unit price
  // decimals, while the egysegar fields keep the full quotient.
  k.origNetto = KerekitesTizedesre(k.netto / h.hiany, b.egysegarTizedes);
  k.origBrutto = KerekitesTizedesre(k.brutto / h.hiany, b.egysegarTizedes);
  k.egysegarNetto = k.netto / h.hiany;
  k.egysegarBrutto = k.brutto / h.hiany;
  return k;
}

QVariant uresNull(const QString& s) {
  // The null carries the string type, so an empty code is stored as NULL and not as an empty text.
  return s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s);
}

void sorokIrasa(Lekerdezes& q, int fejId, const QList<GyartasSor>& sorok, const QDate& datum) {
  QStringList helyek;
  QVariantList ertekek;
  // One group per row with 20 placeholders, matched by the 20 values appended below. 'G' marks the
  // rows as belonging to an assembly document, as it does in cimbontas.
  const QString hely = QStringLiteral("('G',?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,?,0,0,0)");
  for (const GyartasSor& s : sorok) {
    helyek << hely;
    const SorTermek& t = s.termek;
    ertekek << fejId << s.raktarId << t.termekId << t.nev << uresNull(t.termekkod) << uresNull(t.cikkszam)
            << uresNull(t.vtsz) << t.mee << s.mennyiseg << s.egysegarNetto << s.egysegarBrutto << s.netto << s.afa
            << s.brutto << s.origNetto << s.origBrutto << t.afakod << s.megjegyzes << s.valtozas
            << datum.startOfDay();
  }
  // All rows go in with one statement. The list is never empty, since the caller puts the finished
  // product in front.
  q.ExecSQL(QStringLiteral("insert into biztetel (") + kBiztetelOszlopok + QStringLiteral(") values ") +
                helyek.join(QLatin1Char(',')),
            ertekek);
}

QString tizedesBeallitasok(const Beallitasok& b) {
  // Four numbers written together without a separator, so they can be told apart only while each
  // has one digit; 2, 0, 0 and 0 give "2000".
  return QString::number(b.mennyisegTizedes) + QString::number(b.egysegarTizedes) + QString::number(b.reszTizedes) +
         QString::number(b.vegTizedes);
}

// Writes one assembly document; returns its id.
int gyartasiBizonylatIrasa(Lekerdezes& q, const HianyzoTermek& h, const QList<GyartasSor>& osszetevok,
                           const Beallitasok& b, const AutomataGyartasParameterek& p) {
  // Computed before anything is written, because the header repeats this row's net, VAT and gross
  // totals.
  const GyartasSor kesz = keszTermekSor(h, osszetevok, b);
  // The id is fetched first, as the header, the item rows and the address row all carry it.
  const int id = KovetkezoBizonylatAzonosito(QStringLiteral("gyartasbizonylat"), QStringLiteral("ID"), p.kapcsolat);
  const QVariant felhasznalo = BizonylatFelhasznaloNev();
  q.ExecSQL(QStringLiteral("insert into gyartasbizonylat (id,kiallitonev,kiallitoadatok,termekid,kelt,netto,afa,brutto,"
                           "tizedesbeallitasok,logoid,felhasznalonev,buildno,csoport1) "
                           "values (?,?,?,?,?,?,?,?,?,?,?,0,0)"),
            {id, p.kiallitoNev, p.kiallitoAdatok, h.termek.termekId, p.datum.startOfDay(), kesz.netto, kesz.afa, kesz.brutto,
             tizedesBeallitasok(b), LogoAzonositoLekerdezes(), felhasznalo});
  sorokIrasa(q, id, QList<GyartasSor>{kesz} + osszetevok, p.datum);
  // The issuer's address parts are copied from the sale's working table by the database itself;
  // the customer's side stays NULL because an assembly has no customer.
  q.ExecSQL(QStringLiteral("insert into cimbontas (fejid,fejtipus,kialladatok,kprofilid,vevoadatok,kiall_orszag,"
                           "kiall_irsz,kiall_varos,kiall_utca,kiall_adoszam,kiall_euadoszam,kiall_csopadoszam,"
                           "kiall_egyebfent,kiall_egyeblent) select ") +
            QString::number(id) +
            QStringLiteral(",'G',kialladatok,kprofilid,NULL,kiall_orszag,kiall_irsz,kiall_varos,kiall_utca,"
                           "kiall_adoszam,kiall_euadoszam,kiall_csopadoszam,kiall_egyebfent,kiall_egyeblent from ") +
            MunkaTablaNev(p.cimTabla.trimmed()));
  return id;
}

Beallitasok beallitasokOlvasasa(Lekerdezes& q, const QString& mod) {
  Beallitasok b;
  // In FOGLALAS mode the ban on negative stock is not read and stays off, as that mode looks at
  // reservations instead.
  if (mod != kFoglalas)
    b.minuszTiltva = MinuszKeszletTilos(q);
  b.arMod = BeallitasOlvas(q, QStringLiteral("Ár felajánlása gyártásnál"), QStringLiteral("UTBESZAR"));
  b.brutto = BeallitasOlvas(q, QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
  b.tobbRaktar = TobbRaktarVan(true);
  const TMainFormAdatok& f = Foablak();
  b.mennyisegTizedes = quint8(f.MennyisegTizedes);
  b.egysegarTizedes = quint8(f.FoDevizaEgysegarTizedes);
  b.reszTizedes = quint8(f.FoDevizaReszTizedes);
  b.vegTizedes = quint8(f.FoDevizaVegTizedes);
  return b;
}

// A savepoint when the connection is inside a transaction; false outside one.
bool mentesipontNyitas(Lekerdezes& q) {
  // PostgreSQL accepts a savepoint only inside a transaction block, so the caller must know
  // whether there is one to release or roll back.
  if (!TranzakcioNyitva(q.kapcsolat()))
    return false;
  q.ExecSQL(QStringLiteral("savepoint ") + kMentesipont);
  return true;
}

QString altalanosHibaUzenet(const QString& mod) {
  if (mod == kGyartas)
    return QStringLiteral("Az automata gyártás funkció nem tudott lefutni, próbálja újra!");
  if (mod == kMinusz)
    return QStringLiteral("A negatív készlet ellenőrzése nem tudott lefutni, próbálja újra!");
  return QStringLiteral("A foglalások ellenőrzése nem tudott lefutni, próbálja újra!");
}

// The run over the short products; the ids of the documents written
// (GYARTAS) or of the products covered (MINUSZ). Throws FutasHiba or
// AdatbazisHiba to stop.
QStringList futas(Lekerdezes& q, const AutomataGyartasParameterek& p, const Beallitasok& b,
                  QString& foglalasiFigyelmeztetes) {
  // A table left on this connection by an earlier run would make the create statement fail.
  TempTablaTorles(p.kapcsolat, kKeszTermekek);
  keszTermekTabla(q, p);
  QStringList azonositok;
  for (const HianyzoTermek& h : hianyzoTermekek(q, b.mennyisegTizedes)) {
    // Rounding can bring a small shortage to 0: 0.004 with two decimals is nothing to assemble.
    // Passing this test also guarantees a non-zero divisor for keszTermekSor.
    if (std::trunc(h.hiany * 1000000) <= 0)
      continue;
    osszetevokMegnyitasa(q, h, p);
    if (!osszetevokEllenorzese(q, h, b, p, foglalasiFigyelmeztetes))
      continue;
    // FOGLALAS adds no id, its outcome being the collected warning text. In GYARTAS the component
    // rows are built as an argument, thus before gyartasiBizonylatIrasa reuses the query and the
    // open result is lost.
    if (p.mod == kMinusz)
      azonositok << QString::number(h.termek.termekId);
    else if (p.mod == kGyartas)
      azonositok << QString::number(gyartasiBizonylatIrasa(q, h, osszetevoSorok(q, h, b, p.datum), b, p));
    q.Close();
  }
  q.Close();
  return azonositok;
}

}  // namespace

QString AutomataGyartas(AutomataGyartasParameterek p) {
  // Clearing the single-product fields makes keszTermekTabla work through the whole item table,
  // whatever the caller left in them.
  if (p.mod == kGyartas) {
    p.termekId = 0;
    p.raktarId = 0;
    p.mennyiseg = 0;
  }
  Lekerdezes q(p.kapcsolat);
  const std::optional<Beallitasok> beallitasok =
      HibaEsetenAlapertek(std::optional<Beallitasok>(), [&]() -> std::optional<Beallitasok> {
        // Any value but "1" means the function is off: the result is an empty string, the same as
        // when nothing had to be assembled.
        if (BeallitasOlvas(q, QStringLiteral("Automata gyartas"), QStringLiteral("0")) != QLatin1String("1"))
          return std::nullopt;
        return beallitasokOlvasasa(q, p.mod);
      });
  if (!beallitasok)
    return QString();
  const Beallitasok& b = *beallitasok;
  QString figyelmeztetes;
  QString foglalasiFigyelmeztetes;
  QStringList azonositok;
  bool hiba = false;
  bool mentesipont = false;
  // A new sale's assembly decides after the stock locks of the sale's lines
  // and of their kits' components (taken on the setting read above), which
  // the sale's own stock check then holds; a lock not had in time fails the
  // attempt.
  if (p.mod == kGyartas && TranzakcioNyitva(p.kapcsolat))
    KeszletZarolasOsszeszereleskor(p.kapcsolat, p.tetelTabla);
  // The locking above stands outside the try, so its exception goes on to the caller. If opening
  // the savepoint itself fails, mentesipont is still false and no rollback to it is attempted.
  try {
    mentesipont = mentesipontNyitas(q);
    // The documents are written only inside the sale's transaction.
    if (p.mod == kGyartas && !mentesipont)
      throw FutasHiba{};
    azonositok = futas(q, p, b, foglalasiFigyelmeztetes);
  } catch (const FutasHiba& e) {
    hiba = true;
    figyelmeztetes = e.figyelmeztetes;
  } catch (const AdatbazisHiba& e) {
    // On a broken connection neither the rollback nor the drop below could run, so the error is
    // passed on.
    if (e.kapcsolatMegszakadt())
      throw;
    hiba = true;
  }
  // After a failed statement PostgreSQL refuses further ones until a rollback; going back to the
  // savepoint removes this run's documents and leaves the sale's transaction usable. Releasing it
  // keeps the documents as part of the sale.
  if (mentesipont)
    q.ExecSQL(QString::fromLatin1(hiba ? "rollback to savepoint " : "release savepoint ") + kMentesipont);
  // A failed drop is not reported, as futas drops the table again before creating it; only a lost
  // connection is passed on.
  try {
    TempTablaTorles(p.kapcsolat, kKeszTermekek);
  } catch (const AdatbazisHiba& e) {
    if (e.kapcsolatMegszakadt())
      throw;
  }
  if (hiba) {
    const QString uzenet = figyelmeztetes.isEmpty() ? altalanosHibaUzenet(p.mod) : figyelmeztetes;
    // With a message target the text is handed to the caller and no window opens here; the return
    // value tells of the failure in both cases.
    if (p.uzenet)
      *p.uzenet = uzenet;
    else
      FigyelmeztetoUzenet(uzenet);
    return AutomataGyartasHiba;
  }
  // Declining the question returns the same value as an error, so the caller stops in both cases;
  // otherwise this mode ends with an empty string.
  if (p.mod == kFoglalas) {
    if (!foglalasiFigyelmeztetes.isEmpty() &&
        !IgenNemKerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő:") +
                           kSortores + foglalasiFigyelmeztetes + kSortores + kSortores +
                           QStringLiteral("Biztosan folytatja?"),
                       QStringLiteral("Figyelmeztetés")))
      return AutomataGyartasHiba;
    return QString();
  }
  // Documents 12 and 15 give "(12,15)", the form an SQL "in" takes. In MINUSZ mode a product short
  // in two warehouses appears twice.
  return azonositok.isEmpty() ? QString() : QLatin1Char('(') + azonositok.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString AutomataGyartasBizonylathoz(const Lekerdezes& fej, const QString& tetelTabla, const QString& cimTabla,
                                    QString* uzenet) {
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("GYARTAS");
  p.tetelTabla = tetelTabla;
  p.cimTabla = cimTabla;
  // Only the day is used; the rows and the header are stored with the start of that day.
  p.datum = fej.AsDateTime(QStringLiteral("kelt")).date();
  // Taking the header's connection puts the documents into the sale's own transaction, without
  // which GYARTAS mode refuses to run.
  p.kapcsolat = fej.kapcsolat();
  p.kiallitoNev = fej.AsString(QStringLiteral("kiallitonev"));
  p.kiallitoAdatok = fej.AsString(QStringLiteral("kiallitoadatok"));
  p.uzenet = uzenet;
  return AutomataGyartas(p);
}
