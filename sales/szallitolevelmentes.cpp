// Numbering, checking and saving a delivery note: up to three attempts,
// each one transaction that numbers the note under its series lock, checks
// what binds under its locks and writes header, lines, address row, the
// invoices' marks and the links that hold its orders; what follows the
// commit reports its own failure.
#include <QDate>
#include <QStringList>
#include <QTextDocument>

#include "common/adatlekerdezesek.h"
#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/keszlet.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/kozos.h"
#include "common/megrendeleseladas.h"
#include "common/mentesutaninyomtatas.h"
#include "common/munkafejellenorzo.h"
#include "common/nyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "common/devizavaltas.h"
#include "documents/arfolyammegad.h"
#include "documents/szamladeviza.h"
#include "documents/szamlamentes.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "sales/szallitolevel.h"
#include "sales/szallitolevelnyomt.h"
#include "sales/szolgbizonylat.h"
#include "session/adatmodul.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The line columns that tarolt() hands to the shared writer. FEJTIPUS, FEJID, TERMEKNEVNYOMT and
// KESZLETVALTOZAS get their values in elokeszites, so the lines must pass through it before they
// are written. A new column of the work lines has to be named here to be part of the list.
const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");

bool beallitasIgaz(const QString& kulcs, const QString& alap) { return BeallitasOlvas(kulcs, alap) == QLatin1String("1"); }

// ---- numbering ----

struct TTomb {
  QString Elotag;
  int NyitoSorszam = 1;
  // The kind of binding and the bound ids. tombDeviza acts on kind D, where the ids are those of
  // currencies, kept with a comma on both sides.
  QString FelajanlasTipus;
  QString FelajanlasIdk;
};

// Reads the row the query stands on. With an empty result the defaults stay, that is no prefix,
// first serial 1 and no binding, so a note can be numbered without a pad.
TTomb tombSorbol(const Lekerdezes& q) {
  TTomb t;
  if (!q.Eof()) {
    t.Elotag = q.AsString(QStringLiteral("elotag"));
    t.NyitoSorszam = q.AsInteger(QStringLiteral("nyitosorszam"));
    t.FelajanlasTipus = q.AsString(QStringLiteral("felajanlastipus"));
    t.FelajanlasIdk = q.AsString(QStringLiteral("felajanlasidk"));
  }
  return t;
}

// The pad in use: the loaded prefix while it stays (its pad's first serial,
// 1 without one), else the chosen pad, else the default.
TTomb hasznaltTomb(const TSzallitolevel& b, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  const QString oszlopok = QStringLiteral("select coalesce(elotag, '') as elotag, nyitosorszam, felajanlastipus, "
                                          "felajanlasidk from bizonylattomb where tipus = 'Z' ");
  if (b.ElotagMegtartas) {
    q.Open(oszlopok + QStringLiteral("and upper(coalesce(elotag, '')) = upper(?) order by id limit 1"), {b.EredetiElotag});
    TTomb t = tombSorbol(q);
    // The prefix goes back as it was loaded: its pad may have been deleted since, or may spell it
    // in another case, and a kept prefix should not change for that.
    t.Elotag = b.EredetiElotag;
    if (q.Eof())
      t.NyitoSorszam = 1;
    return t;
  }
  // True sorts after false, so desc brings the chosen id to the front, then the default pad, then
  // one with a null prefix. With pads 3 (default) and 7, a BizonylattombID of 7 gives pad 7, while
  // an id that is not in the table gives pad 3.
  q.Open(oszlopok + QStringLiteral("order by (id = ?) desc, coalesce(alapertelmezett = 'T', false) desc, elotag nulls "
                                   "first limit 1"),
         {b.BizonylattombID});
  return tombSorbol(q);
}

// The strict pad rule ("Szállítólevél szigorú"): a new note may not be
// dated before the latest one of its prefix and year. The refusal, empty
// when the date is allowed.
QString elotagKeltHiba(const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  if (BeallitasOlvas(q, QStringLiteral("Szállítólevél szigorú"), QStringLiteral("0")) != QLatin1String("1"))
    return QString();
  q.Open(QStringLiteral("select bizonylatszam, kelt from tempszallitolevel"));
  const QString szam = q.AsString(QStringLiteral("bizonylatszam"));
  const QDate kelt = q.AsDateTime(QStringLiteral("kelt")).date();
  // Everything up to and including the slash names the series: AB2024/15 gives AB2024/. The work
  // header must therefore be numbered before this runs, as Iras does. The slash belongs to the key
  // so that a series whose name merely begins the same way is not counted.
  const QString kulcs = szam.left(szam.indexOf(QLatin1Char('/')) + 1);
  q.Open(QStringLiteral("select max(kelt) as kelt from szallitolevel where upper(left(bizonylatszam::text, ?)) = upper(?)"),
         {kulcs.size(), kulcs});
  // A series without notes gives a null maximum and the date passes. The same day is allowed too:
  // with a latest note of 10 March, 10 March passes and 9 March is refused.
  if (q.IsNull(QStringLiteral("kelt")) || kelt >= q.AsDateTime(QStringLiteral("kelt")).date())
    return QString();
  return QStringLiteral("A(z) \"") + kulcs +
         QStringLiteral("\" tömbben kiállított szállítólevelek miatt a szállítólevél kelte nem lehet korábbi a következő "
                        "dátumnál: ") +
         q.AsDateTime(QStringLiteral("kelt")).date().toString(QStringLiteral("yyyy.MM.dd."));
}

// ---- checks ----

class TEllenorzo : TMunkaFejEllenorzo<TSzallitolevelMezo> {
 public:
  TEllenorzo(TSzallitolevel& b, TSzallitolevelFokusz& f) : TMunkaFejEllenorzo(QStringLiteral("tempszallitolevel"), f), m_b(b) {}
  bool elsoFutas();
  bool mentesiSzabalyok();

 private:
  bool szamValtozas();
  bool tombDeviza();
  bool tetelek();
  bool foglalasok();

  TSzallitolevel& m_b;
};

// The first refusal ends the run, so the user hears of one problem at a time. What fejIras has
// corrected by then stays in the work header even if a later rule refuses.
bool TEllenorzo::elsoFutas() {
  fejIras(QStringLiteral("MEGRENDELESSZAMA = ?"), {SortoresekSzokozre(s("MEGRENDELESSZAMA")).trimmed()});
  if (s("KIALLITONEV").trimmed().isEmpty())
    return allj(QStringLiteral("Hiányzik a szállítólevél kiállítójának neve!"), TSzallitolevelMezo::KiallitoNev);
  if (m_fej.AsFloat(QStringLiteral("ARFOLYAM")) <= 0)
    return allj(QStringLiteral("Kérem, adja meg az árfolyamot!"), TSzallitolevelMezo::Arfolyam);
  if (!s("UGYFELADATOK").trimmed().isEmpty() && m_fej.AsInteger(QStringLiteral("UGYFELID")) == 0)
    return allj(QStringLiteral("Kérem, válasszon ki egy partnert!"), TSzallitolevelMezo::UgyfelNev);
  // An empty or null name or data block is stored as one space. The partner check above trims its
  // text, so this space does not count as partner data when the same note is checked again.
  fejIras(QStringLiteral("UGYFELNEV = case when coalesce(UGYFELNEV, '') = '' then ' ' else UGYFELNEV end, "
                         "UGYFELADATOK = case when coalesce(UGYFELADATOK, '') = '' then ' ' else UGYFELADATOK end"));
  if (SorokSzama(s("UGYFELADATOK")) > 12)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"),
                TSzallitolevelMezo::UgyfelAdatok);
  if (!szamValtozas() || !tombDeviza())
    return false;
  // The remark is RTF, so its markup is removed before the lines are counted; 20 lines pass and 21
  // are refused.
  if (SorokSzama(RTFbolSimaSzoveg(s("FELSOMEGJEGYZES"))) > 20)
    return allj(QStringLiteral("A helyes bizonylatkép érdekében a felső megjegyzés maximum 20 sorból állhat!\r"
                               "Amennyiben ettől hosszabb megjegyzést kíván megadni, használja ehelyett az alsó "
                               "megjegyzés rovatot!"),
                TSzallitolevelMezo::FelsoMegjegyzes);
  return tetelek();
}

// A modified note whose number would change asks with both numbers.
bool TEllenorzo::szamValtozas() {
  if (!m_b.Modositas())
    return true;
  // The number is written to the work header before the question and reread for the comparison. A
  // No leaves the proposed number there, but the next call works it out again from the date and
  // the pad, so restoring those brings the original number back.
  SzallitolevelBizonylatszamBeallitas(m_b);
  frissites();
  const QString uj = s("BIZONYLATSZAM").trimmed();
  if (uj.compare(m_b.EredetiBizonylatszam.trimmed(), Qt::CaseInsensitive) == 0)
    return true;
  const QString eleje = m_b.TombValaszthato
                            ? QStringLiteral("Másik szállítólevéltömb kiválasztása miatt az eredeti bizonylatszám (")
                            : QStringLiteral("Az aktuális szállítólevéltömb beállítás miatt az eredeti bizonylatszám (");
  if (IgenNemKerdes(eleje + m_b.EredetiBizonylatszam + QStringLiteral(") erre fog változni: ") + uj +
                        QStringLiteral("\rBiztos benne, hogy módosítani kívánja a szállítólevél bizonylatszámát? "
                                       "(Nem javasolt!)"),
                    kFigyelmeztetes))
    return true;
  return allj(QString(), TSzallitolevelMezo::Kelt);
}

// A pad bound to other currencies asks before it is used.
bool TEllenorzo::tombDeviza() {
  if (m_b.ElotagMegtartas || !m_b.TombValaszthato)
    return true;
  const TTomb t = hasznaltTomb(m_b, MainConnection);
  if (t.FelajanlasTipus != QLatin1String("D"))
    return true;
  Lekerdezes d(MainConnection);
  d.Open(QStringLiteral("select ID from DEVIZANEM where MEGNEVEZES = ?"), {s("DEVIZANEM")});
  const QString id = d.Eof() ? QStringLiteral("0") : d.AsString(QStringLiteral("ID"));
  // The id is searched together with its commas so that part of a longer id does not match: in a
  // list like ,3,12, the currency 12 is found, but 1 and 2 are not. A currency unknown to
  // DEVIZANEM searches for 0.
  if (t.FelajanlasIdk.contains(QLatin1Char(',') + id + QLatin1Char(',')) ||
      IgenNemKerdes(QStringLiteral("Ez a bizonylattömb egy másik pénznemhez van rendelve!\rBiztos benne, hogy ezt a "
                                   "bizonylattömböt kívánja megadni?"),
                    kFigyelmeztetes))
    return true;
  return allj(QString(), TSzallitolevelMezo::Nincs);
}

bool TEllenorzo::tetelek() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db, coalesce(sum(netto), 0) as netto, coalesce(sum(afa), 0) as afa "
                        "from tempszallitobiztetel"));
  if (q.AsInteger(QStringLiteral("db")) == 0)
    return allj(QStringLiteral("Kérem, rögzítsen legalább egy tételt a szállítólevélre!"), TSzallitolevelMezo::Tetelek);
  const quint8 veg = SzamlaTizedesek(s("DEVIZANEM")).Veg;
  // Net and VAT are rounded separately and then added, as elokeszites does for the stored totals.
  // The absolute value sets the same limit for notes with negative lines: 99,999,999,999 passes,
  // while 100,000,000,000 and its negative are refused.
  if (qAbs(KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg) +
           KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg)) >= 100000000000.0)
    return allj(QStringLiteral("A bruttó végösszeg túl nagy!"), TSzallitolevelMezo::Tetelek);
  return true;
}

// The first attempt's rules on the lines: no discount where the product
// forbids it, serial numbers and LOTs.
bool TEllenorzo::mentesiSzabalyok() {
  // A positive result is passed to allj as the line at fault; 0 or less means that the discounts
  // are in order.
  const int kedvezmeny = NincsKedvezmenyEllenorzes(0, QStringLiteral("tempszallitobiztetel"), QStringLiteral("ID"), QString());
  if (kedvezmeny > 0)
    return allj(QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel "
                               "adatlapján!"),
                TSzallitolevelMezo::Tetelek, kedvezmeny);
  for (const bool lot : {false, true}) {
    const int hibas =
        GyariszamLOTEllenorzes(SzallitolevelTetelMunkaTabla, nullptr, QString(), QStringLiteral("Z"), m_b.BizonylatID, lot);
    if (hibas != 0)
      return allj(QString(), TSzallitolevelMezo::Tetelek, hibas);
  }
  return foglalasok();
}

// Other partners' reservations the stock will not cover after the note: a
// question, No refuses; a new note's automatic assembly may not use
// reserved components.
bool TEllenorzo::foglalasok() {
  if (!KeszletFoglalasErintett(QStringLiteral("Z"), m_b.BizonylatID, SzallitolevelTetelMunkaTabla, !m_b.Modositas()))
    return true;
  const int ugyfel = m_fej.AsInteger(QStringLiteral("UGYFELID"));
  if (!MunkaFoglalasHianyKerdes(QStringLiteral("Z"), m_b.BizonylatID, m_b.Modositas(), SzallitolevelTetelMunkaTabla,
                                ugyfel))
    return allj(QString(), TSzallitolevelMezo::Tetelek);
  // KotoEllenorzes assembles for new notes alone, so a modified one has no components to check
  // here.
  if (m_b.Modositas())
    return true;
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("FOGLALAS");
  p.tetelTabla = SzallitolevelTetelMunkaTabla;
  p.partnerId = ugyfel;
  return AutomataGyartas(p).isEmpty() || allj(QString(), TSzallitolevelMezo::Tetelek);
}

// ---- the attempt ----

// Automatic assembly of what the stock does not cover; the list of the
// assembly documents made ("(1,2)").
QString automataGyartas(Lekerdezes& q) {
  Lekerdezes fej(q.kapcsolat());
  fej.Open(QStringLiteral("select kelt, kiallitonev, kiallitoadatok from tempszallitolevel"));
  QString uzenet;
  const QString gyartas =
      AutomataGyartasBizonylathoz(fej, SzallitolevelTetelMunkaTabla, SzallitolevelCimbontasMunkaTabla, &uzenet);
  if (gyartas == AutomataGyartasHiba)
    KiallitasElutasitas(uzenet);
  return SzallitolevelAzonositoLista(gyartas);
}

// The assembly documents made for the note name it.
void gyartasHivatkozas(Lekerdezes& q, const QString& lista) {
  // Without assembly documents there is nothing to update, and an empty list would leave the
  // statement below ending in a bare "in".
  if (lista.isEmpty())
    return;
  QTextDocument megjegyzes;
  megjegyzes.setPlainText(QStringLiteral("Automatikus gyártás szállítólevél alapján"));
  // The number is taken from the work header, so this has to follow the final numbering in Iras.
  // The ids are joined into the statement because they arrive as one bracketed list, while the
  // remark goes in as a parameter.
  EgysegkentFut(q.kapcsolat(), [&](Lekerdezes& g) {
    g.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes = ?, hivatkozasiszam = (select "
                             "bizonylatszam from tempszallitolevel) where id in ") +
                  lista,
              {RTFMentes(megjegyzes)});
  });
}

// Describes the stored form of a note to TaroltBizonylatIras. It is built on the first call and
// shared from then on, so nothing that depends on a particular note may be put in it.
const TTaroltBizonylat& tarolt() {
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok =
        QStringLiteral("BIZONYLATSZAM,EV,SORSZAM,KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,KELT,NETTO,"
                       "AFA,BRUTTO,FELSOMEGJEGYZES,ALSOMEGJEGYZES,PELDANYSZAM,MEGRENDELESSZAMA,TIZEDESBEALLITASOK,"
                       "LOGOID,KESZLETKEZELES,SZAMLAKESZULT,NYELVELSO,NYELVMASOD,DEVIZANEM,ARFOLYAM,CSOPORT1,"
                       "FELHASZNALONEV")
            .split(QLatin1Char(','));
    b.Identitas = true;
    b.FejTipus = QStringLiteral("Z");
    b.TetelMunkaTabla = QStringLiteral("tempszallitobiztetel");
    b.TetelTabla = QStringLiteral("BIZTETEL");
    b.TetelOszlopok = kTetelOszlopok;
    // An SQL expression, not a column name: it takes the day of KELT and cuts off the time, so
    // 14:25 becomes midnight.
    b.TetelDatum = QStringLiteral("date_trunc('day', KELT)");
    b.CimbontasMunkaTabla = QStringLiteral("#tempszallitolevelcimbontas");
    return b;
  }();
  return t;
}

// A renumbered note moves the marks of the invoices made from it.
void szamlaJelolesAthelyezese(Lekerdezes& q, const TSzallitolevel& b) {
  if (!b.ForrasTipus.isEmpty() || !b.Modositas())
    return;
  q.Open(QStringLiteral("select BIZONYLATSZAM from tempszallitolevel"));
  const QString szam = q.AsString(QStringLiteral("BIZONYLATSZAM"));
  q.Close();
  // SZALLITOKESZULT refers to the note by its number, not by its id, so renumbering would break
  // the link. BUILDNO goes up in the same statement, so that a comparison with a value read
  // earlier shows that the invoice has changed.
  if (szam.trimmed().toUpper() != b.EredetiBizonylatszam.trimmed().toUpper())
    q.ExecSQL(QStringLiteral("update SZAMLA set BUILDNO = BUILDNO + 1, SZALLITOKESZULT = ? where SZALLITOKESZULT = ?"),
              {szam, b.EredetiBizonylatszam});
}

// Totals, logo, user; the lines' printed names in the document languages,
// header and stock change.
void elokeszites(Lekerdezes& q) {
  // The join on true pairs the one header row with the lines, and the grouping folds them back
  // into one row. The left join keeps the header, with totals of 0, when there are no lines.
  q.Open(QStringLiteral("select h.DEVIZANEM, h.NYELVELSO, h.NYELVMASOD, h.KESZLETKEZELES, coalesce(sum(t.NETTO), 0) as "
                        "NETTO, coalesce(sum(t.AFA), 0) as AFA from tempszallitolevel h left join tempszallitobiztetel t "
                        "on true group by h.DEVIZANEM, h.NYELVELSO, h.NYELVMASOD, h.KESZLETKEZELES"));
  const quint8 veg = SzamlaTizedesek(q.AsString(QStringLiteral("DEVIZANEM"))).Veg;
  // The gross is built from the rounded parts so that the printed figures add up. With two
  // decimals 10.004 and 2.704 become 10.00 and 2.70, gross 12.70, whereas rounding their sum of
  // 12.708 would give 12.71.
  const double netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("NETTO")), veg);
  const double afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("AFA")), veg);
  const int elso = q.AsInteger(QStringLiteral("NYELVELSO")), masod = q.AsInteger(QStringLiteral("NYELVMASOD"));
  const bool keszlet = q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
  q.Close();
  q.ExecSQL(QStringLiteral("update tempszallitolevel set NETTO = ?, AFA = ?, BRUTTO = ?, LOGOID = ?, FELHASZNALONEV = ?"),
            {netto, afa, KerekitesTizedesre(netto + afa, veg), LogoAzonositoLekerdezes(), SzamlaFelhasznaloNev()});
  // The names are collected first and written after the loop, because q serves both purposes and
  // an update inside the loop would disturb the result being read.
  QList<std::pair<int, QString>> nevek;
  for (q.Open(QStringLiteral("select ID, TERMEKNEV, TERMEKID from tempszallitobiztetel")); !q.Eof(); q.Next()) {
    const QString nev = q.AsString(QStringLiteral("TERMEKNEV"));
    const QString nyomtatott =
        TorzsadatForditas(QStringLiteral("T"), nev, q.AsInteger(QStringLiteral("TERMEKID")), elso, masod);
    nevek << std::pair{q.AsInteger(QStringLiteral("ID")), nyomtatott == nev ? QString() : nyomtatott};
  }
  q.Close();
  for (const auto& [id, nev] : nevek)
    q.ExecSQL(QStringLiteral("update tempszallitobiztetel set TERMEKNEVNYOMT = nullif(?, '') where ID = ?"), {nev, id});
  // The stock change has the opposite sign of the quantity: a line of 5 gives -5, a line of -2
  // gives 2, and a note that does not move stock gets 0. FEJID ties the lines to the work header,
  // by whose ID SzallitolevelElonezet prints them.
  q.ExecSQL(QStringLiteral("update tempszallitobiztetel set FEJID = (select ID from tempszallitolevel), FEJTIPUS = 'Z', "
                           "KESZLETVALTOZAS = ") +
            (keszlet ? QStringLiteral("0 - MENNYISEG") : QStringLiteral("0")));
}

QString mentveDe(const QString& lepes) {
  return QStringLiteral("A szállítólevél sikeresen el lett mentve, de ") + lepes + QStringLiteral(" nem sikerült!");
}

// What the closing panel chose; false = do not save.
bool zarasDontes(const TSzallitolevel& b, TSzamlaZarasValasztas& v) {
  const auto& panel = SzamlaZaroPanel();
  if (!panel)
    return true;
  QString opciok = b.Modositas() ? QStringLiteral("|MODOSITASMODE|") : QString();
  if (SzallitolevelFejErtek(QStringLiteral("UGYFELID")).toInt() == 0)
    opciok += QStringLiteral("|UGYFELID_0|");
  return panel(QStringLiteral("SzallitolevelKiallitForm"), opciok, v);
}

void mentesUtaniLepesek(TKiallitasMentes& m, int id, const TSzamlaZarasValasztas& v) {
  // Lepes is given functions with a bool result; this wraps a step without one, which counts as
  // done once it returns.
  const auto kesz = [](const std::function<void()>& lepes) {
    return [lepes] {
      lepes();
      return true;
    };
  };
  if (v.Nyomtatas)
    MentesUtaniNyomtatasLepes(
        m, QStringLiteral("A szállítólevél"), QStringLiteral("a szállítólevelet"), [id, &v](bool kepernyo) {
          TSzallitolevelNyomtForm nyomtatas;
          return nyomtatas.Nyomtatas(id, MentesUtaniNyomtatasEszkoz(kepernyo), 0, QStringLiteral("szallitolevel"),
                                     QStringLiteral("biztetel"), v.Kieg1);
        });
  Lekerdezes sz(MainConnection);
  sz.Open(QStringLiteral("select * from SZALLITOLEVEL where ID = ?"), {id});
  if (sz.Eof()) return;
  const QString garancia = BeallitasOlvas(QStringLiteral("Garancialevél automata"), QString());
  const QDate kelt = sz.AsDateTime(QStringLiteral("KELT")).date();
  // BE-OFFSZALLITOLEVEL contains SZALLITOLEVEL and would pass the second test, so it is excluded
  // first. After that, BE or a value containing SZALLITOLEVEL turns the warranty sheet on,
  // provided that the user has the right to print it.
  if (garancia != QLatin1String("BE-OFFSZALLITOLEVEL") &&
      (garancia.contains(QLatin1String("SZALLITOLEVEL")) || garancia == QLatin1String("BE")) &&
      JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("GARANCIALEVEL_NYOMTATAS"), Foablak().CegID,
                                          Foablak().FelhasznaloID, true))
    m.Lepes(mentveDe(QStringLiteral("a garancialevél nyomtatása")),
            kesz([id, kelt] { GarancialevelMeghivas(QStringLiteral("Z"), id, kelt, kelt, true); }));
  if (sz.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T"))
    m.MinimumKeszletLepes(QStringLiteral("Z"), id);
  if (v.Email)
    m.Lepes(mentveDe(QStringLiteral("a szállítólevél e-mailben történő küldése")), [&] {
      // The shared file name is emptied before printing, so that the mail does not pick up one
      // left by an earlier document. If the printing returns false, the step ends before the mail
      // is composed.
      EmailPDFFajlNev().clear();
      TSzallitolevelNyomtForm nyomtatas;
      if (!nyomtatas.Nyomtatas(id, QStringLiteral("PDFFile"), 0, QStringLiteral("szallitolevel"),
                               QStringLiteral("biztetel"), v.Kieg1))
        return false;
      EmailKuldes(sz.AsInteger(QStringLiteral("UGYFELID")), QString(), QString(), sz.AsString(QStringLiteral("UGYFELNEV")),
                  QStringLiteral("Szállítólevél küldése"), QStringLiteral("Szállítólevél"), EmailPDFFajlNev(),
                  sz.AsString(QStringLiteral("BIZONYLATSZAM")),
                  OsszegDevizanemmel(sz.AsString(QStringLiteral("DEVIZANEM")),
                                     sz.AsString(QStringLiteral("TIZEDESBEALLITASOK")), sz.AsFloat(QStringLiteral("BRUTTO"))),
                  QString(), QString());
      return true;
    });
}

// Supplies KiallitasMentes with what is particular to a delivery note. Two fields carry results
// between its methods: MentesElott fills m_valasztas for MentesUtan, and KotoEllenorzes fills
// m_gyartas for Iras, which therefore relies on KotoEllenorzes having run before it.
class TSzallitolevelFajta : public TKiallitasBizonylatFajta<TSzallitolevel, TSzallitolevelFokusz> {
 public:
  TSzallitolevelFajta(TSzallitolevel& b, TSzallitolevelFokusz& fokusz) : TKiallitasBizonylatFajta(b, fokusz) {}

  const TKiallitasMentesLeiras& Leiras() const override { return SzallitolevelMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(QStringLiteral("SZALLITOLEVEL"), QStringLiteral("SZALLITOLEVEL"), m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return SzallitolevelEllenorzesok(m_b, fazis, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { elokeszites(q); }
  bool MentesElott() override { return zarasDontes(m_b, m_valasztas); }
  // A note from an invoice marks it with the note's number; one from
  // orders or work sheets holds them, which no sale may have sold.
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override {
    if ((m_b.ForrasTipus == SzallitolevelForrasMegrendeles || m_b.ForrasTipus == SzallitolevelForrasMunkalap) &&
        m_b.ForrasID > 0)
      return LekotottForrasok(m_b.ForrasTipus, SzolgForrasAzonositok(m_b.ForrasIDLista, m_b.ForrasID),
                              m_b.ForrasBuildNo, QStringLiteral("A szállítólevél"));
    if (m_b.ForrasTipus != SzallitolevelForrasSzamla || m_b.ForrasID <= 0)
      return {};
    TKiallitasForras f;
    f.Tabla = QStringLiteral("SZAMLA");
    f.Azonositok = {m_b.ForrasID};
    f.BuildNo = m_b.ForrasBuildNo;
    // An SQL fragment whose parameter is the id of the saved note. It reads the number from
    // SZALLITOLEVEL, so the note's row must be written before the invoice can be marked.
    f.Jeloles = QStringLiteral("SZALLITOKESZULT = (select BIZONYLATSZAM from SZALLITOLEVEL where ID = ?)");
    f.TorolveUzenet = QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló számlát egy másik "
                                     "felhasználó törölte!");
    f.ValtozottUzenet = QStringLiteral("A szállítólevél nem menthető, mert a forrásul szolgáló számla adatai "
                                       "időközben megváltoztak!");
    return {f};
  }
  void KotoEllenorzes(Lekerdezes& q) override {
    // A renumbered note moves the invoices' marks: they are locked first.
    if (m_b.ForrasTipus.isEmpty() && m_b.Modositas())
      SzallitolevelSzamlainakZarolasa(q, m_b.BizonylatID);
    q.Open(QStringLiteral("select KESZLETKEZELES from tempszallitolevel"));
    const bool keszletmozgato = q.AsString(QStringLiteral("KESZLETKEZELES")) == QLatin1String("T");
    q.Close();
    // The assembly comes before the stock decision, so that the decision is taken on the stock as
    // the assembly leaves it. A modified note does not assemble again: its list stays empty and
    // gyartasHivatkozas returns at once.
    if (keszletmozgato && !m_b.Modositas())
      m_gyartas = automataGyartas(q);
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("Z"), m_b.BizonylatID, SzallitolevelTetelMunkaTabla),
                           static_cast<int>(TSzallitolevelMezo::Tetelek));
  }
  // The number shown until now was an offer, and another note may have taken it meanwhile, so it
  // is worked out again on the saving connection. The date rule needs this fresh number and has to
  // come before the write, or the note itself would count in the maximum. The last two steps also
  // read the final number from the work header.
  int Iras(Lekerdezes& q) override {
    SzallitolevelBizonylatszamBeallitas(m_b, q.kapcsolat());
    if (!m_b.Modositas()) {
      const QString datumHiba = elotagKeltHiba(q.kapcsolat());
      if (!datumHiba.isEmpty())
        KiallitasElutasitas(datumHiba, TSzallitolevelMezo::Kelt);
    }
    const int id = TaroltBizonylatIras(q, Leiras(), tarolt(), m_b.BizonylatID);
    gyartasHivatkozas(q, m_gyartas);
    szamlaJelolesAthelyezese(q, m_b);
    return id;
  }
  void MentesUtan(TKiallitasMentes& m) override { mentesUtaniLepesek(m, m_b.MentettID, m_valasztas); }

 private:
  TSzamlaZarasValasztas m_valasztas;
  QString m_gyartas;
};

}  // namespace

// Locks in ascending ID order, so that two transactions locking the same invoices this way queue
// up instead of deadlocking. The invoices are found by the note's stored number, so this must run
// before the note is written under a new one. The locks last until the transaction ends.
void SzallitolevelSzamlainakZarolasa(Lekerdezes& q, int szallitolevelId) {
  q.ExecSQL(QStringLiteral("select ID from SZAMLA where SZALLITOKESZULT = (select BIZONYLATSZAM from SZALLITOLEVEL "
                           "where ID = ?) order by ID for update"),
            {szallitolevelId});
}

void SzallitolevelBizonylatszamBeallitas(const TSzallitolevel& b, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select KELT from tempszallitolevel"));
  if (q.Eof())
    return;
  const int ev = q.AsDateTime(QStringLiteral("KELT")).date().year();
  q.Close();
  const TTomb t = hasznaltTomb(b, kapcsolat);
  // A modified note that stays in its year and prefix gets its own number back instead of the next
  // one. A note of 2024 with serial 12 that is moved to 2023 takes the next serial there; moved
  // back to 2024, it has 12 again.
  if (b.Modositas() && ev == b.EredetiEv && t.Elotag.compare(b.EredetiElotag, Qt::CaseInsensitive) == 0) {
    q.ExecSQL(QStringLiteral("update tempszallitolevel set EV = ?, SORSZAM = ?, BIZONYLATSZAM = ?"),
              {b.EredetiEv, b.EredetiSorszam, b.EredetiBizonylatszam});
    return;
  }
  const int sorszam = KovetkezoSorszamFelajanlas(QStringLiteral("SZALLITOLEVEL"), ev, t.Elotag, t.NyitoSorszam, kapcsolat);
  q.ExecSQL(QStringLiteral("update tempszallitolevel set EV = ?, SORSZAM = ?, BIZONYLATSZAM = ?"),
            {ev, sorszam, BizonylatszamKepzes(ev, sorszam, t.Elotag)});
}

double SzallitolevelArfolyamFelajanlas() {
  const QString devizanem = SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString();
  if (DevizanemForint(devizanem))
    return 1;
  const QString mod = BeallitasOlvas(QStringLiteral("Árfolyam felajánlás dátuma"), QStringLiteral("KELT"));
  return ArfolyamLekerdezes(devizanem, SzallitolevelFejErtek(QStringLiteral("KELT")).toDate(),
                            mod.contains(QLatin1String("ELOTTI")));
}

// The new currency must exist and the lines must be converted before the header is touched, so a
// result of false leaves the header in its old currency.
bool SzallitolevelDevizanemValtozas(TSzallitolevel& b, const QString& devizanem) {
  const QString regi = SzallitolevelFejErtek(QStringLiteral("DEVIZANEM")).toString();
  Lekerdezes d(MainConnection);
  d.Open(QStringLiteral("select ID, MEGNEVEZES from DEVIZANEM where MEGNEVEZES = ?"), {devizanem});
  if (d.Eof()) {
    FigyelmeztetoUzenet(QStringLiteral("A megadott pénznem nem található!"), kFigyelmeztetes);
    return false;
  }
  const double elozoArfolyam = SzallitolevelFejErtek(QStringLiteral("ARFOLYAM")).toDouble();
  double arfolyam = elozoArfolyam;
  if (!TetelekDevizanemValtasa(QStringLiteral("BIZTETEL"), SzallitolevelTetelMunkaTabla, regi, devizanem,
                               SzallitolevelFejErtek(QStringLiteral("KELT")).toDate(), arfolyam))
    return false;
  // The currency goes into the header first, because SzallitolevelArfolyamFelajanlas reads it from
  // there.
  SzallitolevelFejIras(QStringLiteral("DEVIZANEM"), d.AsString(QStringLiteral("MEGNEVEZES")));
  SzallitolevelFejIras(QStringLiteral("TIZEDESBEALLITASOK"), SzamlaTizedesek(devizanem).Szoveg());
  // A rate the conversion asked for stays; otherwise the one of the date.
  SzallitolevelFejIras(QStringLiteral("ARFOLYAM"),
                       arfolyam != elozoArfolyam ? arfolyam : SzallitolevelArfolyamFelajanlas());
  // The company's block carries the bank account of the currency.
  if (b.KiallitoProfil == 0)
    SzallitolevelSzallitoiprofil(0);
  // A pad bound to the new currency is looked for unless a modified note is keeping its loaded
  // prefix. Taking one also clears ElotagMegtartas, as hasznaltTomb would otherwise stay with the
  // loaded prefix and ignore the new pad. The number is set after this because it depends on the
  // pad.
  if (!b.ElotagMegtartas || !b.Modositas()) {
    const int tomb = BizonylattombFelajanlas(QStringLiteral("Z"), QStringLiteral("D"), d.AsInteger(QStringLiteral("ID")));
    if (tomb > 0) {
      b.BizonylattombID = tomb;
      b.ElotagMegtartas = false;
    }
  }
  SzallitolevelBizonylatszamBeallitas(b);
  return true;
}

bool SzallitolevelEllenorzesok(TSzallitolevel& b, int fazis, TSzallitolevelFokusz& fokusz) {
  fokusz = TSzallitolevelFokusz();
  TEllenorzo e(b, fokusz);
  // Before the rules of whichever phase, a null group or one that has since been deleted becomes
  // 0, so the note is not stored with a reference to nothing.
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszallitolevel set CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not "
                              "exists (select 1 from CSOPORTOK c where c.ID = tempszallitolevel.CSOPORT1))"));
  if (fazis == 0)
    return e.elsoFutas();
  return fazis != 1 || e.mentesiSzabalyok();
}

const TKiallitasMentesLeiras& SzallitolevelMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("szállítólevél");
    m.FejMunkaTabla = QStringLiteral("tempszallitolevel");
    m.TetelMunkaTabla = QStringLiteral("tempszallitobiztetel");
    m.Tabla = QStringLiteral("szallitolevel");
    m.SzamOszlop = QStringLiteral("bizonylatszam");
    m.FejTipus = QStringLiteral("Z");
    m.Ezt = QStringLiteral("Ezt a szállítólevelet");
    m.HibaUzenet = QStringLiteral("A szállítólevél mentése során hiba lépett fel! A művelet visszavonva!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    m.PartnerMezo = static_cast<int>(TSzallitolevelMezo::UgyfelNev);
    return m;
  }();
  return l;
}

std::unique_ptr<TKiallitasFajta> SzallitolevelMentesFajta(TSzallitolevel& b, TSzallitolevelFokusz& fokusz) {
  return std::make_unique<TSzallitolevelFajta>(b, fokusz);
}

bool SzallitolevelMentes(TSzallitolevel& b, TSzallitolevelFokusz& fokusz) {
  fokusz = TSzallitolevelFokusz();
  TSzallitolevelFajta fajta(b, fokusz);
  return KiallitasMentes(fajta);
}

// Shows the note from the work tables, which is why it prints by the work header's ID. A result of
// true means that the preparation succeeded, whatever the printing returned.
bool SzallitolevelElonezet(TSzallitolevel& b, TSzallitolevelFokusz& fokusz) {
  fokusz = TSzallitolevelFokusz();
  TSzallitolevelFajta fajta(b, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TSzallitolevelNyomtForm nyomtatas;
  nyomtatas.Nyomtatas(SzallitolevelFejErtek(QStringLiteral("ID")).toInt(), QStringLiteral("Screen"), 1,
                      SzallitolevelFejMunkaTabla, SzallitolevelTetelMunkaTabla, QString());
  return true;
}
