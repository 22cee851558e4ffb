// Checking and saving a work sheet: the entries, the device, line and
// reservation rules of the first attempt, then up to three attempts, each
// one transaction that numbers or locks the sheet, assembles what a new
// sheet lacks, keeps the stock from going negative under its locks and
// writes header, lines and address row; what follows the commit reports
// its own failure.
#include <QDate>
#include <QMessageBox>
#include <QTextDocument>

#include "common/adatlekerdezesek.h"
#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/cimbontas.h"
#include "common/foablakhivasok.h"
#include "common/forditas.h"
#include "common/gyariszam.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/kiallitaslepesek.h"
#include "common/kiallitasmentes.h"
#include "common/kozos.h"
#include "common/mentesutaninyomtatas.h"
#include "common/nyomtatas.h"
#include "common/sorszamok.h"
#include "common/szamok.h"
#include "common/szovegek.h"
#include "common/tetelszabalyok.h"
#include "documents/szamladeviza.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "sales/munkalap.h"
#include "sales/munkalapnyomt.h"
#include "session/adatmodul.h"
#include "session/foablakablakok.h"
#include "session/foablakadatok.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kFej = QStringLiteral("tempmunkalap");
const QString kTetel = QStringLiteral("tempmunkalapbiztetel");
// The line table's name as the stock, serial number, assembly and print helpers are given it; the
// SQL written in this file uses the name without the mark.
const QString kTetelMunka = QStringLiteral("#tempmunkalapbiztetel");

const QString kTetelOszlopok = QStringLiteral(
    "FEJTIPUS,FEJID,RAKTARID,TERMEKID,TERMEKNEV,TERMEKNEVNYOMT,TERMEKKOD,CIKKSZAM,VTSZ,MEE,MENNYISEG,EGYSEGARNETTO,"
    "EGYSEGARBRUTTO,NETTO,AFA,BRUTTO,ORIGEGYSEGARNETTO,ORIGEGYSEGARBRUTTO,AFAKOD,MEGJEGYZES,KEDVEZMENY,KESZLETVALTOZAS,"
    "DATUM,ARKATEGID,SULY,TERFOGAT,GYARISZAM,LOTAZONOSITO,SZAVATOSSAGIDO");
// The entries whose line breaks become blanks; the nullable ones stored
// as NULL when empty.
const char* const kSoros[] = {"ESZKOZAZONOSITO", "MUNKALEIRASA", "ESZKOZNEVE"};
const char* const kUresenNull[] = {"TARTOZEKOK", "ATVETTE", "ATADTA", "SZERELO"};

// Returns false in every case, so a check can refuse and set the focus in one return statement. An
// empty text shows no box, for refusals where the user has already answered a question or been
// told; tetelId names the line at fault, 0 for none.
bool elutasitas(TSzolgFokusz& fokusz, TSzolgMezo mezo, const QString& uzenet, int tetelId = 0) {
  if (!uzenet.isEmpty())
    FigyelmeztetoUzenet(uzenet, kFigyelmeztetes);
  fokusz = {mezo, tetelId};
  return false;
}

bool beallitasIgaz(const QString& kulcs, const QString& alap) {
  return BeallitasOlvas(kulcs, alap) == QLatin1String("1");
}

// NULL becomes an invalid QDate, which Qt orders before every valid date. The checks below build
// on that: "later than today" is false for an empty date, while "earlier than the issue date"
// needs an isValid() test first.
QDate datum(const Lekerdezes& q, const QString& mezo) {
  return q.IsNull(mezo) ? QDate() : q.AsDateTime(mezo).date();
}

// Rewrites seven header entries in one update before they are checked, so the later checks and the
// save see the same trimmed text. There is no where clause, because the header work table is used
// as a single row. The column names come from the constant arrays; the user's text is bound as
// parameters.
void normalizalas() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kFej);
  QStringList beallitas;
  QVariantList ertekek;
  for (const char* m : kSoros) {
    beallitas << QString::fromLatin1(m) + QStringLiteral(" = ?");
    ertekek << SortoresekSzokozre(q.AsString(QString::fromLatin1(m))).trimmed();
  }
  for (const char* m : kUresenNull) {
    const QString s = SortoresekSzokozre(q.AsString(QString::fromLatin1(m))).trimmed();
    beallitas << QString::fromLatin1(m) + QStringLiteral(" = ?");
    ertekek << (s.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(s));
  }
  q.Close();
  q.ExecSQL(QStringLiteral("update ") + kFej + QStringLiteral(" set ") + beallitas.join(QStringLiteral(", ")), ertekek);
}

struct TOsszegek {
  double netto = 0, afa = 0, brutto = 0;
};

TOsszegek osszegek(const QString& devizanem) {
  const quint8 veg = SzamlaTizedesek(devizanem).Veg;
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select coalesce(sum(NETTO), 0) as netto, coalesce(sum(AFA), 0) as afa from ") + kTetel);
  TOsszegek o;
  o.netto = KerekitesTizedesre(q.AsFloat(QStringLiteral("netto")), veg);
  o.afa = KerekitesTizedesre(q.AsFloat(QStringLiteral("afa")), veg);
  o.brutto = KerekitesTizedesre(o.netto + o.afa, veg);
  return o;
}

// The dates: none in the future, deadline, done and hand-over not before
// the date of issue, hand-over not before done; a hand-over date fills an
// empty done date.
bool datumEllenorzesek(TSzolgFokusz& f) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select KELT, HATARIDO, ELKESZULT, ATADVA, coalesce(ATADTA, '') as atadta from ") + kFej);
  const QDate ma = QDate::currentDate();
  const QDate kelt = datum(q, QStringLiteral("KELT")), hatarido = datum(q, QStringLiteral("HATARIDO"));
  QDate elkeszult = datum(q, QStringLiteral("ELKESZULT"));
  const QDate atadva = datum(q, QStringLiteral("ATADVA"));
  const bool atadta = !q.AsString(QStringLiteral("atadta")).trimmed().isEmpty();
  q.Close();
  if (kelt > ma)
    return elutasitas(f, TSzolgMezo::Kelt, QStringLiteral("A munkalap kelte nem lehet jövőbeli dátum!"));
  if (hatarido.isValid() && hatarido < kelt)
    return elutasitas(f, TSzolgMezo::Hatarido,
                      QStringLiteral("A vállalási határidő nem lehet korábbi a kelte dátumánál!"));
  if (elkeszult > ma)
    return elutasitas(f, TSzolgMezo::Elkeszult,
                      QStringLiteral("Az elkészülés dátuma nem lehet jövőbeli dátum!\rMajd akkor töltse ki ezt a "
                                     "dátumot, amikor a munka már befejeződött!"));
  if (elkeszult.isValid() && elkeszult < kelt)
    return elutasitas(f, TSzolgMezo::Elkeszult,
                      QStringLiteral("Az elkészülés dátuma nem lehet korábbi a kelte dátumánál!"));
  if (atadva > ma)
    return elutasitas(f, TSzolgMezo::Atadva,
                      QStringLiteral("Az átadás dátuma nem lehet jövőbeli dátum!\rMajd akkor töltse ki ezt a dátumot, "
                                     "amikor az eszközt a partnernek már visszaadta!"));
  // A name in the handed-over-by field without a date is refused. Without either, the sheet is
  // still open and the remaining checks, which compare with the hand-over date, do not apply.
  if (!atadva.isValid() && atadta)
    return elutasitas(f, TSzolgMezo::Atadva, QStringLiteral("Kérem, adja meg az átadás dátumát!"));
  if (!atadva.isValid())
    return true;
  if (!elkeszult.isValid()) {
    // The local copy is set along with the table, since the comparison with the done date below
    // works on the copy.
    elkeszult = atadva;
    q.ExecSQL(QStringLiteral("update ") + kFej + QStringLiteral(" set ELKESZULT = ATADVA"));
  }
  if (atadva < kelt)
    return elutasitas(f, TSzolgMezo::Atadva, QStringLiteral("Az átadás dátuma nem lehet korábbi a kelte dátumánál!"));
  if (atadva < elkeszult)
    return elutasitas(f, TSzolgMezo::Atadva,
                      QStringLiteral("Az átadás dátuma nem lehet korábbi az elkészülés dátumánál!"));
  return true;
}

// Entry checks in the order in which the user is sent to the fields; the first failure ends them.
// Normalising comes first, so a job, identifier or device name made of blanks is already empty
// here and isEmpty() is enough. The issuer's name is not among the normalised entries and is
// trimmed on the spot.
bool mezoEllenorzesek(double arfolyam, TSzolgFokusz& f) {
  normalizalas();
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from ") + kFej);
  const auto s = [&q](const char* mezo) { return q.AsString(QString::fromLatin1(mezo)); };
  if (s("KIALLITONEV").trimmed().isEmpty())
    return elutasitas(f, TSzolgMezo::KiallitoNev, QStringLiteral("Hiányzik a munkalap kiállítójának neve!"));
  // Written as a negation so that a NaN rate is refused together with zero and negative ones.
  if (!(arfolyam > 0))
    return elutasitas(f, TSzolgMezo::Arfolyam, QStringLiteral("Kérem, adja meg az árfolyamot!"));
  if (q.AsInteger(QStringLiteral("UGYFELID")) == 0)
    return elutasitas(f, TSzolgMezo::UgyfelNev, QStringLiteral("Kérem, válasszon ki egy partnert!"));
  // Empty partner data is stored as one blank. The update runs on a query object of its own
  // because q is still open and is read further down.
  const QString adatok = s("UGYFELADATOK");
  if (adatok.isEmpty())
    Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update ") + kFej + QStringLiteral(" set UGYFELADATOK = ' '"));
  if (SorokSzama(adatok) > 12)
    return elutasitas(
        f, TSzolgMezo::UgyfelAdatok,
        QStringLiteral("A helyes bizonylatkép érdekében a partnerhez tartozó adatok maximum 12 sorból állhatnak!"));
  if (s("MUNKALEIRASA").isEmpty())
    return elutasitas(f, TSzolgMezo::MunkaLeiras, QStringLiteral("Kérem, adja meg a munka rövid megnevezését!"));
  if (s("ESZKOZAZONOSITO").isEmpty())
    return elutasitas(f, TSzolgMezo::EszkozAzonosito,
                      QStringLiteral("Kérem, adja meg az eszköz egyedi azonosítóját!\r(Amennyiben az eszköz semmilyen "
                                     "azonosítóval nem rendelkezik, úgy adjon neki egy sorszámot!)"));
  if (s("ESZKOZNEVE").isEmpty())
    return elutasitas(f, TSzolgMezo::EszkozNev, QStringLiteral("Kérem, adja meg az eszköz nevét!"));
  const QString leiras = s("FELSOMEGJEGYZES");
  const QString devizanem = s("DEVIZANEM");
  q.Close();
  if (!datumEllenorzesek(f))
    return false;
  // The description is rich text, so its lines are counted after conversion to plain text; markup
  // and trailing blank lines do not count. 20 lines pass, 21 are refused.
  if (!leiras.trimmed().isEmpty() && SorokSzama(RTFbolSimaSzoveg(leiras).trimmed()) > 20)
    return elutasitas(f, TSzolgMezo::FelsoMegjegyzes,
                      QStringLiteral("A helyes bizonylatkép érdekében a hiba/munka leírása maximum 20 sorból állhat!"));
  // The limit applies to the absolute value, so a large negative total is refused as well: 99 999
  // 999 999 passes, 100 000 000 000 does not.
  const TOsszegek o = osszegek(devizanem);
  if (qAbs(o.netto + o.afa) >= 100000000000.0)
    return elutasitas(f, TSzolgMezo::Tetelek, QStringLiteral("A bruttó végösszeg túl nagy!"));
  return true;
}

// Other sheets of the device not yet closed: a question, No refuses.
bool eszkozFigyelmeztetes(const TSzolgBizonylat& b, TSzolgFokusz& f) {
  Lekerdezes q(MainConnection);
  // The sheet's own id is left out, so editing does not count the sheet against itself. Status 4
  // is what MunkalapStatusz gives a handed-over sheet. A device picked from the products matches
  // by product and identifier; one typed in freely, with TERMEKID 0, must match by name too, so a
  // drill and a laptop both numbered "1" remain two devices.
  q.Open(QStringLiteral("select count(*) as db from MUNKALAP m, ") + kFej +
             QStringLiteral(" h where m.ID <> ? and m.STATUSZ <> 4 and m.TERMEKID = h.TERMEKID and "
                            "m.ESZKOZAZONOSITO = h.ESZKOZAZONOSITO and (h.TERMEKID <> 0 or m.ESZKOZNEVE = h.ESZKOZNEVE)"),
         {b.BizonylatID});
  const int db = q.AsInteger(QStringLiteral("db"));
  if (db < 1 || IgenNemKerdes(QStringLiteral("A megadott eszközhöz már ") + QString::number(db) +
                                  QStringLiteral(" db még le nem zárt munkalap tartozik!\rBiztosan folytatja?"),
                              kFigyelmeztetes))
    return true;
  return elutasitas(f, TSzolgMezo::EszkozAzonosito, QString());
}

// Other partners' reservations the stock will not cover after the sheet:
// a question, No refuses; a new sheet's assembly may not use reserved
// components.
bool foglalasok(const TSzolgBizonylat& b, TSzolgFokusz& f) {
  // Both questions below are skipped when the lines touch no reservation. An edited sheet stops
  // after the first, since assembly belongs to new sheets, here as in KotoEllenorzes.
  if (!KeszletFoglalasErintett(QStringLiteral("U"), b.BizonylatID, kTetelMunka, !b.Modositas()))
    return true;
  const int ugyfel = SzolgFejErtek(MunkalapFajta(), QStringLiteral("UGYFELID")).toInt();
  if (!MunkaFoglalasHianyKerdes(QStringLiteral("U"), b.BizonylatID, b.Modositas(), kTetelMunka, ugyfel))
    return elutasitas(f, TSzolgMezo::Tetelek, QString());
  if (b.Modositas())
    return true;
  AutomataGyartasParameterek p;
  p.mod = QStringLiteral("FOGLALAS");
  p.tetelTabla = kTetelMunka;
  p.partnerId = ugyfel;
  // An empty result means the assembly needs no reserved component. Otherwise elutasitas returns
  // false and puts the focus on the lines, without a further message.
  return AutomataGyartas(p).isEmpty() || elutasitas(f, TSzolgMezo::Tetelek, QString());
}

// Runs in phase 1 of MunkalapEllenorzesek, once the entries have passed. The rules that ask the
// user something stand at the two ends, the device first and the reservations last, so the
// reservation question comes up only for lines that have passed the discount and serial number
// rules.
bool elsoProbalkozasSzabalyai(const TSzolgBizonylat& b, TSzolgFokusz& f) {
  if (!eszkozFigyelmeztetes(b, f))
    return false;
  // A positive result is the id of the offending line and is passed on so that the focus can go to
  // that line.
  const int kedvezmeny = NincsKedvezmenyEllenorzes(0, kTetel, QStringLiteral("ID"), QString());
  if (kedvezmeny > 0)
    return elutasitas(f, TSzolgMezo::Tetelek,
                      QStringLiteral("A megadott tételhez nem adható meg kedvezmény, mivel az letiltásra került a tétel "
                                     "adatlapján!"),
                      kedvezmeny);
  // Two passes over the same lines, the first for serial numbers, the second for LOT identifiers;
  // a non-zero result is the line at fault.
  for (const bool lot : {false, true}) {
    const int hibas = GyariszamLOTEllenorzes(kTetelMunka, nullptr, QString(),
                                             QStringLiteral("U"), b.BizonylatID, lot);
    if (hibas != 0)
      return elutasitas(f, TSzolgMezo::Tetelek, QString(), hibas);
  }
  return foglalasok(b, f);
}

// Fills in what the user does not enter: rate, status, totals, logo, user name, printed names and
// the lines' link to the header. The preview prints the work tables directly, so it depends on
// these values as much as the save does. Everything is recomputed on each run, as lines and dates
// may have changed since the last one.
void elokeszites(Lekerdezes& q, double arfolyam) {
  q.Open(QStringLiteral("select h.ID, h.DEVIZANEM, h.NYELVELSO, h.NYELVMASOD, h.ATADVA, h.ELKESZULT, "
                        "(select count(*) from tempmunkalapbiztetel) as db from tempmunkalap h"));
  const int id = q.AsInteger(QStringLiteral("ID"));
  const int elso = q.AsInteger(QStringLiteral("NYELVELSO")), masod = q.AsInteger(QStringLiteral("NYELVMASOD"));
  const int statusz =
      MunkalapStatusz(datum(q, QStringLiteral("ATADVA")), datum(q, QStringLiteral("ELKESZULT")), q.AsInteger(QStringLiteral("db")));
  const TOsszegek o = osszegek(q.AsString(QStringLiteral("DEVIZANEM")));
  q.Close();
  q.ExecSQL(QStringLiteral("update tempmunkalap set ARFOLYAM = ?, STATUSZ = ?, NETTO = ?, AFA = ?, BRUTTO = ?, "
                           "LOGOID = ?, FELHASZNALONEV = ?"),
            {arfolyam, statusz, o.netto, o.afa, o.brutto, LogoAzonositoLekerdezes(), BizonylatFelhasznaloNev()});
  // Only the lines whose printed name differs from their own are written
  // one by one.
  QList<std::pair<int, QString>> nevek;
  // The differing names are collected first and written after the loop, because the same query
  // object that walks the lines also runs the updates.
  for (q.Open(QStringLiteral("select ID, TERMEKNEV, TERMEKID from tempmunkalapbiztetel")); !q.Eof(); q.Next()) {
    const QString nev = q.AsString(QStringLiteral("TERMEKNEV"));
    const QString nyomtatott =
        TorzsadatForditas(QStringLiteral("T"), nev, q.AsInteger(QStringLiteral("TERMEKID")), elso, masod);
    if (nyomtatott != nev)
      nevek << std::pair{q.AsInteger(QStringLiteral("ID")), nyomtatott.left(203)};
  }
  q.Close();
  // Clears the printed names of an earlier run; otherwise a line whose translation now equals its
  // own name would keep the old one. NULL therefore means that the printed name does not differ.
  q.ExecSQL(QStringLiteral("update tempmunkalapbiztetel set TERMEKNEVNYOMT = null"));
  for (const auto& [tetelId, nev] : nevek)
    q.ExecSQL(QStringLiteral("update tempmunkalapbiztetel set TERMEKNEVNYOMT = nullif(?, '') where ID = ?"),
              {nev, tetelId});
  // The stock change is the quantity with its sign turned: 3 pieces used give -3, and a line of -2
  // gives +2 back to the stock.
  q.ExecSQL(QStringLiteral("update tempmunkalapbiztetel set FEJID = ?, FEJTIPUS = 'U', KESZLETVALTOZAS = 0 - MENNYISEG"),
            {id});
}

// ---- the attempt ----

void eszkozMegvan(Lekerdezes& q) {
  q.Open(QStringLiteral("select TERMEKID from tempmunkalap"));
  const int termek = q.AsInteger(QStringLiteral("TERMEKID"));
  q.Close();
  if (termek <= 0)
    return;
  // The key share lock keeps another user from deleting the product until the transaction ends,
  // but lets ordinary edits of it go on. It holds nothing outside a transaction, so this belongs
  // in the binding check and not in the earlier phases. A device without a product, TERMEKID 0,
  // needs no lock.
  q.Open(QStringLiteral("select ID from TERMEK where ID = ? for key share"), {termek});
  const bool hianyzik = q.Eof();
  q.Close();
  if (hianyzik)
    KiallitasElutasitas(QStringLiteral("A kiválasztott terméket (eszközt) egy másik felhasználó kitörölte!"),
               TSzolgMezo::EszkozNev);
}

// Assembly of the made products the stock lacks; the production documents
// made.
QList<int> automataGyartas(Lekerdezes& q) {
  // A second query on q's own connection, so the header is read inside the same transaction and
  // can stay open while the assembly runs.
  Lekerdezes fej(q.kapcsolat());
  fej.Open(QStringLiteral("select kelt, kiallitonev, kiallitoadatok from tempmunkalap"));
  QString uzenet;
  const QString gyartas = AutomataGyartasBizonylathoz(fej, kTetelMunka,
                                                      QStringLiteral("#tempmunkalapcimbontas"), &uzenet);
  fej.Close();
  if (gyartas == AutomataGyartasHiba)
    KiallitasElutasitas(uzenet, TSzolgMezo::Tetelek);
  return SzolgForrasAzonositok(gyartas, 0);
}

// The production documents made for the sheet name it, in the same
// transaction.
void gyartasHivatkozas(Lekerdezes& q, const QList<int>& idk, int id) {
  if (idk.isEmpty())
    return;
  QTextDocument megjegyzes;
  megjegyzes.setPlainText(QStringLiteral("Automatikus gyártás munkalap alapján"));
  q.ExecSQL(QStringLiteral("update GYARTASBIZONYLAT set FELSOMEGJEGYZES = ?, HIVATKOZASISZAM = ? where ID = any(?::int[])"),
            {RTFMentes(megjegyzes), QString::number(id), AzonositoTomb(idk)});
}

// Tells the shared writer which work tables go to which stored tables and with which columns.
// Built on first use and then shared, so nothing specific to one sheet may go into it. A header
// column missing from the list is not passed on for storing, even if the form fills it.
const TTaroltBizonylat& tarolt() {
  static const TTaroltBizonylat t = [] {
    TTaroltBizonylat b;
    b.FejOszlopok =
        QStringLiteral("KIALLITONEV,KIALLITOADATOK,UGYFELID,UGYFELNEV,UGYFELADATOK,TERMEKID,ESZKOZAZONOSITO,ESZKOZNEVE,"
                       "TARTOZEKOK,KELT,HATARIDO,ELKESZULT,ATADVA,NETTO,AFA,BRUTTO,FELSOMEGJEGYZES,ALSOMEGJEGYZES,"
                       "BELSOMEGJEGYZES,PELDANYSZAM,TIZEDESBEALLITASOK,LOGOID,NYELVELSO,NYELVMASOD,DEVIZANEM,ARFOLYAM,"
                       "CSOPORT1,PRIORITAS,STATUSZ,FELHASZNALONEV,ATVETTE,SZERELO,ATADTA,MUNKALEIRASA")
            .split(QLatin1Char(','));
    b.FejTipus = QStringLiteral("U");
    b.TetelMunkaTabla = kTetel;
    b.TetelTabla = QStringLiteral("BIZTETEL");
    b.TetelOszlopok = kTetelOszlopok;
    // The lines carry the done date, or the issue date while the work is unfinished: issued on 3
    // March and done on 10 March, the stock moves on 10 March. KotoEllenorzes sets DATUM by the
    // same expression; if the two differed, the stock would be checked for another day than the
    // one stored.
    b.TetelDatum = QStringLiteral("date_trunc('day', coalesce(ELKESZULT, KELT))");
    b.CimbontasMunkaTabla = QStringLiteral("#tempmunkalapcimbontas");
    return b;
  }();
  return t;
}

// ---- after the commit ----

QString mentveDe(const QString& lepes) {
  return QStringLiteral("A munkalap sikeresen el lett mentve, de ") + lepes + QStringLiteral(" nem sikerült!");
}

bool nyomtatas(int id, const QString& eszkoz, const QString& kieg) {
  TMunkalapNyomtForm nyomt;
  return nyomt.Nyomtatas(id, eszkoz, 0, QStringLiteral("munkalap"), QStringLiteral("biztetel"), kieg);
}

// Needs at least one line, a done or hand-over date, the setting that names work sheets and the
// user's right to print warranties; if one is missing, the step is left out without a message. The
// hand-over date takes precedence over the done date as the first date passed on.
void garancialevel(TKiallitasMentes& m, const Lekerdezes& ml, int id) {
  const QDate atadva = datum(ml, QStringLiteral("ATADVA")), elkeszult = datum(ml, QStringLiteral("ELKESZULT"));
  if (ml.AsInteger(QStringLiteral("db")) == 0 || (!atadva.isValid() && !elkeszult.isValid()) ||
      !BeallitasOlvas(QStringLiteral("Garancialevél automata"), QString()).contains(QLatin1String("MUNKALAP")) ||
      !JogosultsagEllenorzesCegFelhasznalo(QStringLiteral("GARANCIALEVEL_NYOMTATAS"), Foablak().CegID,
                                           Foablak().FelhasznaloID, true))
    return;
  m.Lepes(mentveDe(QStringLiteral("a garancialevél nyomtatása")), [id, atadva, elkeszult] {
    if (!FoablakAblakok().GarancialevelnyomtForm)
      TajekoztatoUzenet(QStringLiteral("Hamarosan"));
    else
      GarancialevelMeghivas(QStringLiteral("U"), id, atadva.isValid() ? atadva : elkeszult, elkeszult, true);
    return true;
  });
}

// Works on the stored sheet, so it is given the saved id. The row is read back after the print
// step; if it is gone by then, the warranty, minimum stock and e-mail steps are dropped.
void mentesUtaniLepesek(TKiallitasMentes& m, int id, const TSzolgZarasValasztas& v) {
  if (v.Nyomtatas)
    MentesUtaniNyomtatasLepes(m, QStringLiteral("A munkalap"), QStringLiteral("a munkalapot"), [id, &v](bool kepernyo) {
      return nyomtatas(id, MentesUtaniNyomtatasEszkoz(kepernyo), v.Kieg1);
    });
  Lekerdezes ml(MainConnection);
  ml.Open(
      QStringLiteral("select m.*, (select count(*) from BIZTETEL t where t.FEJTIPUS = 'U' and t.FEJID = m.ID) as db "
                     "from MUNKALAP m where m.ID = ?"),
      {id});
  if (ml.Eof()) return;
  garancialevel(m, ml, id);
  m.MinimumKeszletLepes(QStringLiteral("U"), id);
  // The step captures ml by reference, so it has to run before this function returns.
  if (v.Email)
    m.Lepes(mentveDe(QStringLiteral("a munkalap e-mailben történő küldése")), [&] {
      // Emptied first, so that a file name left by an earlier PDF cannot end up attached to this
      // message.
      EmailPDFFajlNev().clear();
      if (!nyomtatas(id, QStringLiteral("PDFFile"), v.Kieg1))
        return false;
      EmailKuldes(ml.AsInteger(QStringLiteral("UGYFELID")), QString(), QString(),
                  ml.AsString(QStringLiteral("UGYFELNEV")), QStringLiteral("Munkalap küldése"),
                  QStringLiteral("Munkalap"), EmailPDFFajlNev(), QString::number(id),
                  OsszegDevizanemmel(ml.AsString(QStringLiteral("DEVIZANEM")),
                                     ml.AsString(QStringLiteral("TIZEDESBEALLITASOK")),
                                     ml.AsFloat(QStringLiteral("BRUTTO"))),
                  QString(), QString());
      return true;
    });
}

}  // namespace

// The latest stage reached wins: handed over is 4, done is 3, otherwise 2 with lines and 1
// without. A sheet with a hand-over date is 4 even when it has no lines. The open-device question
// counts on 4 meaning closed.
int MunkalapStatusz(const QDate& atadva, const QDate& elkeszult, int tetelSzam) {
  return atadva.isValid() ? 4 : elkeszult.isValid() ? 3 : tetelSzam == 0 ? 1 : 2;
}

// Phase 0 checks the entries, phase 1 adds the rules of the first attempt, and any other phase
// passes. The focus is reset and the group repaired in each phase: a missing group, or one deleted
// in the meantime, becomes 0 instead of blocking the save. The rate matters in phase 0 alone.
bool MunkalapEllenorzesek(TSzolgBizonylat& b, int szint, double arfolyam, TSzolgFokusz& fokusz) {
  fokusz = TSzolgFokusz();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempmunkalap set CSOPORT1 = 0 where CSOPORT1 is null or (CSOPORT1 <> 0 and not "
                              "exists (select 1 from CSOPORTOK c where c.ID = tempmunkalap.CSOPORT1))"));
  if (szint == 0)
    return mezoEllenorzesek(arfolyam, fokusz);
  return szint != 1 || elsoProbalkozasSzabalyai(b, fokusz);
}

const TKiallitasMentesLeiras& MunkalapMentesLeiras() {
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m;
    m.Megnevezes = QStringLiteral("munkalap");
    m.FejMunkaTabla = kFej;
    m.TetelMunkaTabla = kTetel;
    m.Tabla = QStringLiteral("munkalap");
    m.SzamOszlop = QStringLiteral("id");
    m.FejTipus = QStringLiteral("U");
    m.Ezt = MunkalapFajta().Ezt;
    m.HibaUzenet = QStringLiteral("A munkalap mentése során hiba lépett fel! A művelet visszavonva!");
    m.TorzsadatUzenet = QStringLiteral("A mentés nem lehetséges, mert a bizonylatot érintő adatokat (pl. raktár, "
                                       "termék, áfakulcs) egy másik felhasználó kitörölte!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    // Stored as a plain int, since the shared description serves other document kinds with their
    // own field types.
    m.PartnerMezo = int(TSzolgMezo::UgyfelNev);
    return m;
  }();
  return l;
}

namespace {

// The work sheet's side of the shared save: the shared code calls these steps, and the members
// carry results between them. MentesElott fills m_valasztas for MentesUtan, and KotoEllenorzes
// fills m_gyartas for Iras. For a new sheet m_gyartas is assigned afresh on every run, so a
// repeated attempt does not refer to production documents of one that was rolled back; for an
// edited sheet it stays empty.
class TMunkalapMentes : public TKiallitasBizonylatFajta<TSzolgBizonylat, TSzolgFokusz> {
 public:
  TMunkalapMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz)
      : TKiallitasBizonylatFajta(b, fokusz), m_hivoForm(hivoForm), m_arfolyam(arfolyam) {}

  const TKiallitasMentesLeiras& Leiras() const override { return MunkalapMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return KiallitasJog(m_b.Fajta->JogElotag, m_b.Fajta->Tabla, m_b.BizonylatID);
  }
  bool Ellenorzes(int fazis) override { return MunkalapEllenorzesek(m_b, fazis, m_arfolyam, m_fokusz); }
  void Elokeszites(Lekerdezes& q) override { elokeszites(q, m_arfolyam); }
  bool MentesElott() override {
    // With the question switched off, or with no closing panel installed, the save goes ahead with
    // the default choices. Otherwise the panel's answer decides whether it continues.
    if (!beallitasIgaz(QStringLiteral("Munkalap mentés nyomtatás kérdés"), QStringLiteral("1")))
      return true;
    const auto& panel = SzolgZaroPanel();
    return !panel || panel(m_hivoForm, m_b.Modositas() ? QStringLiteral("|MODOSITASMODE|") : QString(), m_valasztas);
  }
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override { return SzolgForrasok(m_b); }
  // The order matters: the device's product is locked, the lines are dated, a new sheet's missing
  // products are assembled, and the stock is judged last. Judged before the assembly, a product
  // about to be made would count as a shortage.
  void KotoEllenorzes(Lekerdezes& q) override {
    eszkozMegvan(q);
    // The lines dated by the sheet, so that a new sheet's assembly and the
    // stock rule see them as they will be stored.
    q.ExecSQL(QStringLiteral("update tempmunkalapbiztetel set FEJTIPUS = 'U', KESZLETVALTOZAS = 0 - MENNYISEG, DATUM = "
                             "(select date_trunc('day', coalesce(ELKESZULT, KELT)) from tempmunkalap)"));
    if (!m_b.Modositas())
      m_gyartas = automataGyartas(q);
    KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("U"), m_b.BizonylatID, kTetelMunka),
                           static_cast<int>(TSzolgMezo::Tetelek));
  }
  int Iras(Lekerdezes& q) override {
    const int id = TaroltBizonylatIras(q, Leiras(), tarolt(), m_b.BizonylatID);
    gyartasHivatkozas(q, m_gyartas, id);
    return id;
  }
  // Uses MentettID, the id the save produced, because a new sheet has no number of its own before
  // that.
  void MentesUtan(TKiallitasMentes& m) override { mentesUtaniLepesek(m, m_b.MentettID, m_valasztas); }

 private:
  QString m_hivoForm;
  double m_arfolyam;
  TSzolgZarasValasztas m_valasztas;
  QList<int> m_gyartas;
};

}  // namespace

std::unique_ptr<TKiallitasFajta> MunkalapMentesFajta(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam,
                                                     TSzolgFokusz& fokusz) {
  return std::make_unique<TMunkalapMentes>(b, hivoForm, arfolyam, fokusz);
}

bool MunkalapMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz) {
  fokusz = TSzolgFokusz();
  TMunkalapMentes fajta(b, hivoForm, arfolyam, fokusz);
  return KiallitasMentes(fajta);
}

// Goes through the same preparation as a save but prints from the work tables, with the id taken
// from the work header. It returns false even after a successful preview, because no sheet has
// been stored.
bool MunkalapElonezet(TSzolgBizonylat& b, double arfolyam, TSzolgFokusz& fokusz) {
  TMunkalapMentes fajta(b, QString(), arfolyam, fokusz);
  if (!KiallitasAdatmentesElokeszites(fajta))
    return false;
  TMunkalapNyomtForm nyomt;
  nyomt.Nyomtatas(SzolgFejErtek(MunkalapFajta(), QStringLiteral("ID")).toInt(), QStringLiteral("Screen"), 1,
                  QStringLiteral("#tempmunkalap"), kTetelMunka, QString());
  return false;
}
