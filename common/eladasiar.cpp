/*
 * Calculates net and gross sale prices of products at four price levels and stores them. One path
 * rounds the existing prices again in large batches inside a transaction; the other derives new
 * prices from purchase cost and margin, product by product, with questions to the user as the
 * settings require. Both use the same net and gross calculation and both raise buildno, which the
 * margin path compares before it writes, so a price changed in between is noticed. Discounts by
 * customer and product group are looked up separately at the end.
 */
#include "common/eladasiar.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <optional>

#include "common/adatbazismunka.h"
#include "common/beallitasok.h"
#include "common/bekerulesiar.h"
#include "common/devizatizedes.h"
#include "common/szamok.h"
#include "common/szurofeltetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "session/folyamatban.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");
// These texts are compared with the stored setting values, so they have to match them letter for
// letter.
const QString kKikapcsolva = QStringLiteral("Kikapcsolva");
const QString kUtolsoBeszar = QStringLiteral("Utolsó beszerzési ár alapján");
const QString kSulyozott = QStringLiteral("Súlyozott átlagár alapján");
const QString kCsusztatott = QStringLiteral("Csúsztatott átlagár alapján");
const QString kFIFO = QStringLiteral("FIFO ár alapján");
const QString kAutomatikusan = QStringLiteral("Automatikusan");
// Products updated by one statement of the recompute.
constexpr int kCsomagMeret = 500;
// Gross prices from this size on are not written.
constexpr double kArKorlat = 1e11;

// Column name of a price level (1 to 4): "nettoar", "bruttoar2", ...
QString arOszlop(bool brutto, int szint) {
  return (brutto ? QStringLiteral("bruttoar") : QStringLiteral("nettoar")) +
         (szint > 1 ? QString::number(szint) : QString());
}

// Currency id of a price level; level 1 is the base currency.
int arszintDeviza(int szint) {
  if (szint < 2 || szint > 4)
    return 1;
  bool ok = false;
  const int id = BeallitasOlvas(QString::number(szint) + QStringLiteral(".egységár devizaid"), QStringLiteral("1"))
                     .trimmed()
                     .toInt(&ok);
  // A setting that is not a number falls back to the base currency.
  return ok ? id : 1;
}

// The shared progress window with the text, while the object lives.
class FolyamatAblak {
 public:
  explicit FolyamatAblak(const QString& szoveg) {
    if (FolyamatbanForm)
      FolyamatbanForm->Mutat(szoveg);
    // Lets the window paint itself before the long work blocks the event loop.
    QCoreApplication::processEvents();
  }
  // The destructor also runs when an exception leaves the block, so the window does not stay open
  // after a failure.
  ~FolyamatAblak() {
    if (FolyamatbanForm)
      FolyamatbanForm->Bezar();
  }
  // A copy would close the shared window a second time.
  FolyamatAblak(const FolyamatAblak&) = delete;
  FolyamatAblak& operator=(const FolyamatAblak&) = delete;
};

QString arSzoveg(double ar) {
  // Always written with a dot and without grouping, as the text goes straight into an SQL values
  // list where a comma separates the columns.
  return QString::number(ar, 'f', 4);
}

// Writes the rows "(id,n1,b1,...,n4,b4)" in one statement.
void arakIrasa(Lekerdezes& q, QStringList& sorok) {
  // A values list without rows is not valid SQL, and the last call of the recompute can arrive
  // with nothing left.
  if (sorok.isEmpty())
    return;
  QString set;
  for (int szint = 1; szint <= 4; ++szint)
    set += arOszlop(false, szint) + QStringLiteral("=v.n") + QString::number(szint) + QLatin1Char(',') +
           arOszlop(true, szint) + QStringLiteral("=v.b") + QString::number(szint) + QLatin1Char(',');
  q.ExecSQL(QStringLiteral("update termek t set ") + set + QStringLiteral("buildno=t.buildno+1 from (values ") +
            sorok.join(QLatin1Char(',')) + QStringLiteral(") v(id,n1,b1,n2,b2,n3,b3,n4,b4) where t.id=v.id"));
  // Emptied here so that the caller can go on filling the same list with the next batch.
  sorok.clear();
}

// Every product's prices of the levels concerned, rounded again; the rows
// are locked until the transaction ends.
void arakUjraszamitasa(bool bruttoMod, const bool erintett[4], const quint8 tizedesek[4]) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select t.id,t.nettoar,t.bruttoar,t.nettoar2,t.bruttoar2,t.nettoar3,t.bruttoar3,t.nettoar4,"
                        "t.bruttoar4,t.buildno,a.kulcs from termek t, afakulcs a where t.afakod=a.id order by t.id "
                        "for update of t"));
  // A second statement object does the writing, because q is still being read while the batches go
  // out.
  Lekerdezes iro(MainConnection);
  QStringList sorok;
  for (; !q.Eof(); q.Next()) {
    QStringList ertekek{q.AsString(QStringLiteral("id"))};
    for (int szint = 1; szint <= 4; ++szint) {
      EladasiAr ar{q.AsFloat(arOszlop(false, szint)), q.AsFloat(arOszlop(true, szint))};
      // Levels that are not concerned go back with the values just read, since the batch statement
      // sets all eight price columns of each row.
      if (erintett[szint - 1])
        ar = EladasiArSzamitas(bruttoMod ? ar.brutto : ar.netto, q.AsFloat(QStringLiteral("kulcs")),
                               tizedesek[szint - 1], bruttoMod);
      ertekek << arSzoveg(ar.netto) << arSzoveg(ar.brutto);
    }
    sorok << QLatin1Char('(') + ertekek.join(QLatin1Char(',')) + QLatin1Char(')');
    if (sorok.size() == kCsomagMeret)
      arakIrasa(iro, sorok);
  }
  // Writes the remainder: 1200 products go out as 500, 500 and 200.
  arakIrasa(iro, sorok);
  q.Close();
}

// The cost column of the margin query for the bases priced by SQL.
QString beszerzesiArOszlop(const QString& alap, bool brutto, quint8 tizedes) {
  const QString d = QString::number(tizedes);
  // Takes the newest stock-increasing line; fejid and id settle the order among lines of the same
  // date. The trailing space in each variant is needed because the caller appends "from" directly.
  if (alap == kUtolsoBeszar)
    return QStringLiteral("coalesce((select round(bt2.") +
           (brutto ? QStringLiteral("egysegarbrutto") : QStringLiteral("egysegarnetto")) + QLatin1Char(',') + d +
           QStringLiteral(") from biztetel bt2 where (bt2.fejtipus='+' or bt2.fejtipus='G') and bt2.termekid=t.id "
                          "and bt2.keszletvaltozas>0 order by bt2.datum desc, bt2.fejid desc, bt2.id desc limit 1),0) "
                          "as calcbeszar ");
  // Total value over total quantity: 10 pieces for 1000 and 30 pieces for 4200 give 5200 / 40 =
  // 130. nullif turns a zero quantity into null instead of a division error, and coalesce makes
  // that 0.
  if (alap == kSulyozott)
    return QStringLiteral("coalesce((select round((sum(bt2.") +
           (brutto ? QStringLiteral("brutto") : QStringLiteral("netto")) +
           QStringLiteral(")/nullif(sum(bt2.mennyiseg),0))::numeric,") + d +
           QStringLiteral(") from biztetel bt2 where ((bt2.fejtipus='+') or (bt2.fejtipus='G' and bt2.keszletvaltozas>0) "
                          "or (bt2.fejtipus='Y' and bt2.keszletvaltozas<0)) and bt2.termekid=t.id),0) as calcbeszar ");
  // The other bases are calculated per product in termekBeszerzesiAr, which then ignores this
  // column.
  return QStringLiteral("0 as calcbeszar ");
}

QString termekSzuroFeltetel(const QString& termekSzuro) {
  const QString szuro = termekSzuro.trimmed();
  // No filter means every product with a margin.
  if (szuro.isEmpty())
    return QString();
  // A list of ids keeps only its numbers; a subquery is the caller's own SQL.
  const bool lista = !szuro.startsWith(QLatin1String("select"), Qt::CaseInsensitive);
  return QStringLiteral("and t.id in (") + (lista ? SQLAzonositoLista(szuro) : szuro) + QStringLiteral(") ");
}

QString alapFelirat(const QString& alap) {
  if (alap == kCsusztatott)
    return QStringLiteral("Csúsztatott átlagár:");
  if (alap == kSulyozott)
    return QStringLiteral("Súlyozott átlagár:");
  if (alap == kFIFO)
    return QStringLiteral("FIFO ár:");
  return QStringLiteral("Utolsó beszerzési ár:");
}

// The settings of one margin run, read once at its start so that every product is priced by the
// same rules.
struct Arazas {
  QString alap;
  QString uzemmod;
  bool brutto = false;
  double szorzok[3] = {0, 0, 0};  // levels 2 to 4, in percent of level 1
  quint8 tizedes = 0;
  QString deviza;
};

QString osszegSzoveg(const Arazas& a, double ertek) {
  return SzamFormazas(ertek, a.tizedes) + QLatin1Char(' ') + a.deviza;
}

bool arazasKerdes(const Arazas& a, const Lekerdezes& q, double beszar, double jelenlegi, double uj) {
  QString szoveg = QStringLiteral("Szeretné a termék eladási árát haszonkulcs alapján aktualizálni?") + kSortores +
                   kSortores + QStringLiteral("Sorszám: ") + q.AsString(QStringLiteral("id")) + kSortores;
  const std::pair<const char*, const char*> mezok[] = {
      {"Megnevezés: ", "megnevezes"}, {"Termékkód: ", "termekkod"}, {"Cikkszám: ", "cikkszam"}};
  for (const auto& [felirat, mezo] : mezok) {
    const QString ertek = q.AsString(QLatin1String(mezo));
    // Blank identifying fields are left out of the question instead of showing an empty label.
    if (!ertek.trimmed().isEmpty())
      szoveg += QString::fromUtf8(felirat) + ertek + kSortores;
  }
  szoveg += kSortores + alapFelirat(a.alap) + QLatin1Char(' ') + osszegSzoveg(a, beszar) + kSortores +
            QStringLiteral("Jelenlegi eladási ár: ") + osszegSzoveg(a, jelenlegi) + kSortores +
            QStringLiteral("Új eladási ár: ") + osszegSzoveg(a, uj) + kSortores + QStringLiteral("Haszonkulcs: ") +
            SzamFormazas(q.AsFloat(QStringLiteral("haszonkulcs")), 2) + QStringLiteral("%") + kSortores + kSortores +
            (a.brutto ? QStringLiteral("(Az árak bruttó egységárak!)") : QStringLiteral("(Az árak nettó egységárak!)"));
  return IgenNemKerdes(szoveg, QStringLiteral("Kérdés"), QMessageBox::Yes);
}

double termekBeszerzesiAr(const Arazas& a, const Lekerdezes& q) {
  const int termekId = q.AsInteger(QStringLiteral("id"));
  if (a.alap == kCsusztatott)
    return CsusztatottAtlagar(termekId, !a.brutto);
  if (a.alap == kFIFO)
    return FIFOAr(termekId, !a.brutto);
  return q.AsFloat(QStringLiteral("calcbeszar"));
}

// Writes the new prices when the product is unchanged since it was read;
// false when another workstation changed or deleted it. Prices too large
// to keep leave the product as it was.
bool arakIrasaHaszonkulccsal(const Arazas& a, const Lekerdezes& q, double uj) {
  const double kulcs = q.AsFloat(QStringLiteral("afakulcs"));
  QStringList set;
  QVariantList ertekek;
  double bruttoArak[4];
  const EladasiAr elso = EladasiArSzamitas(uj, kulcs, a.tizedes, a.brutto);
  // Levels 2 to 4 are calculated from the rounded level 1 price, the one that is stored: 1000 with
  // a multiplier of 90 gives 900.
  const double vezeto = a.brutto ? elso.brutto : elso.netto;
  for (int szint = 1; szint <= 4; ++szint) {
    // Starts with the stored gross price, so a level without a multiplier keeps its price but
    // still takes part in the size check below.
    bruttoArak[szint - 1] = q.AsFloat(arOszlop(true, szint));
    if (szint > 1 && a.szorzok[szint - 2] <= 0)
      continue;
    const EladasiAr ar =
        szint == 1 ? elso : EladasiArSzamitas(vezeto * a.szorzok[szint - 2] / 100.0, kulcs, a.tizedes, a.brutto);
    bruttoArak[szint - 1] = ar.brutto;
    set << arOszlop(false, szint) + QStringLiteral("=?") << arOszlop(true, szint) + QStringLiteral("=?");
    ertekek << ar.netto << ar.brutto;
  }
  // Checked before anything is written, so one oversized level leaves all four unchanged. The
  // result is true, and the run goes on without a warning.
  for (double brutto : bruttoArak)
    if (brutto >= kArKorlat)
      return true;
  ertekek << q.AsInteger(QStringLiteral("id")) << q.AsInteger(QStringLiteral("buildno"));
  // The condition on buildno makes the update hit no row when the product was changed or deleted
  // after it was read; exactly one row means success.
  return Lekerdezes(MainConnection)
             .ExecSQL(QStringLiteral("update termek set ") + set.join(QLatin1Char(',')) +
                          QStringLiteral(",buildno=buildno+1 where id=? and buildno=?"),
                      ertekek) == 1;
}

// Prices one product; false when the user stops the run.
bool termekArazas(const Arazas& a, const Lekerdezes& q) {
  const double beszar = termekBeszerzesiAr(a, q);
  // Without a positive cost the margin would give a price of 0 or less, so the product is passed
  // over.
  if (beszar <= 0)
    return true;
  // Rounded to the same decimals as the new price, so that digits beyond them do not count as a
  // change.
  const double jelenlegi = KerekitesTizedesre(q.AsFloat(arOszlop(a.brutto, 1)), a.tizedes);
  // A margin of 25 on a cost of 800 gives 125 / 100 * 800 = 1000.
  const double uj = KerekitesTizedesre((q.AsFloat(QStringLiteral("haszonkulcs")) + 100.0) / 100.0 * beszar, a.tizedes);
  switch (HaszonkulcsUzemmodDontes(a.uzemmod, jelenlegi, uj)) {
    case HaszonkulcsDontes::Kihagy:
      return true;
    case HaszonkulcsDontes::Kerdez:
      // A refusal skips this product only; the run continues with the next one.
      if (!arazasKerdes(a, q, beszar, jelenlegi, uj))
        return true;
      break;
    case HaszonkulcsDontes::Alkalmaz:
      break;
  }
  if (arakIrasaHaszonkulccsal(a, q, uj))
    return true;
  FigyelmeztetoUzenet(QStringLiteral("FIGYELEM! A(z) ") + q.AsString(QStringLiteral("megnevezes")) +
                      QStringLiteral(" nevű termék haszonkulcs alapján történő átárazása nem sikerült,") + kSortores +
                      QStringLiteral("mivel a termék adatai időközben megváltoztak!"));
  // Yes means stop, hence the negation: false ends the loop in HaszonkulcsArazas.
  return !IgenNemKerdes(QStringLiteral("Kívánja megszakítani a folyamatot?"), QStringLiteral("Kérdés"));
}

double arszorzo(int szint) {
  bool ok = false;
  const int ertek = BeallitasOlvas(QStringLiteral("Árszorzó") + QString::number(szint), QStringLiteral("0"))
                        .trimmed()
                        .toInt(&ok);
  // The setting holds hundredths of a percent as a whole number: 9050 means 90.5 percent. An
  // unreadable value gives 0, which leaves that level's prices alone.
  return ok ? ertek / 100.0 : 0;
}

}  // namespace

EladasiAr EladasiArSzamitas(double vezetoAr, double afaKulcs, quint8 tizedes, bool bruttoMod) {
  EladasiAr ar;
  if (bruttoMod) {
    // The leading price is rounded first and the other one is derived from the rounded value, so
    // the stored pair belongs together. In gross mode the gross price is the one kept and the net
    // follows from it.
    ar.brutto = KerekitesTizedesre(vezetoAr, tizedes);
    ar.netto = NettoBruttobol(ar.brutto, afaKulcs, tizedes);
  } else {
    ar.netto = KerekitesTizedesre(vezetoAr, tizedes);
    ar.brutto = KerekitesTizedesre(ar.netto + SzazalekErtek(ar.netto, afaKulcs, tizedes), tizedes);
  }
  return ar;
}

void ArkategoriaDevizaFormatum(int arkategoria, QDoubleSpinBox& elsoEdit, QDoubleSpinBox& masodikEdit) {
  quint8 tizedes = 0;
  QString nev;
  // A category outside 2 to 4 gets the base currency. When the currency cannot be read, the boxes
  // show 0 decimals and no name.
  DevizaEgysegarTizedesEsNev(arszintDeviza(arkategoria), tizedes, nev, true);
  for (QDoubleSpinBox* edit : {&elsoEdit, &masodikEdit}) {
    edit->setDecimals(tizedes);
    edit->setGroupSeparatorShown(true);
    edit->setSuffix(QLatin1Char(' ') + nev);
  }
}

// A negative ujTizedes leaves the base currency's decimals as stored, and a devizaId of 0 concerns
// every level.
bool EgysegarakUjraszamitasa(bool bruttoMod, int ujTizedes, int devizaId) {
  int devizak[4];
  quint8 tizedesek[4];
  bool erintett[4];
  bool vanErintett = false;
  for (int szint = 1; szint <= 4; ++szint) {
    devizak[szint - 1] = arszintDeviza(szint);
    // The new decimals reach the table only after the prices have been recalculated, so level 1
    // has to take them from the parameter and not from the database.
    tizedesek[szint - 1] = szint == 1 && ujTizedes >= 0
                               ? quint8(ujTizedes)
                               : DevizaTizedesBeallitas(devizak[szint - 1], QString(), QStringLiteral("tizedesear"));
    erintett[szint - 1] = devizaId == 0 || devizak[szint - 1] == devizaId;
    vanErintett = vanErintett || erintett[szint - 1];
  }
  // Returns before the transaction, so no product row is locked when no level uses the currency.
  if (!vanErintett)
    return true;
  bool sikeres = false;
  {
    // The inner block ends the progress window and the wait cursor before a warning can appear.
    FolyamatAblak folyamat(QStringLiteral("Egységárak újraszámítása..."));
    HomokoraKurzor kurzor;
    sikeres = EgysegkentFut(MainConnection, [&](Lekerdezes&) {
      arakUjraszamitasa(bruttoMod, erintett, tizedesek);
      // Runs in the same unit of work as the prices, so the stored decimals and the rounded prices
      // change together or not at all.
      if (ujTizedes >= 0)
        Lekerdezes(MainConnection)
            .ExecSQL(QStringLiteral("update devizanem set buildno=buildno+1, tizedesear=? where id=1"), {ujTizedes});
    });
  }
  if (!sikeres)
    FigyelmeztetoUzenet(QStringLiteral("Az egységárak újraszámítása nem sikerült!"));
  return sikeres;
}

HaszonkulcsDontes HaszonkulcsUzemmodDontes(const QString& uzemmod, double jelenlegi, double uj) {
  using D = HaszonkulcsDontes;
  // 1 for a rise, -1 for a fall, 0 for no change. Equal prices are skipped by the mode that always
  // asks and by the one that excepts decreases, but are applied without a question by the two that
  // ask in one direction.
  const int irany = uj > jelenlegi ? 1 : (uj < jelenlegi ? -1 : 0);
  if (uzemmod == kAutomatikusan)
    return D::Alkalmaz;
  if (uzemmod == QStringLiteral("Mindig kérdezzen rá"))
    return irany == 0 ? D::Kihagy : D::Kerdez;
  if (uzemmod == QStringLiteral("Csak árcsökkenés esetén kérdezzen"))
    return irany < 0 ? D::Kerdez : D::Alkalmaz;
  if (uzemmod == QStringLiteral("Csak árnövekedés esetén kérdezzen"))
    return irany > 0 ? D::Kerdez : D::Alkalmaz;
  if (uzemmod == QStringLiteral("Automatikusan (kivéve árcsökkenés)"))
    return irany > 0 ? D::Alkalmaz : D::Kihagy;
  // An unknown mode text asks, so a mistyped setting does not change prices unnoticed.
  return D::Kerdez;
}

void HaszonkulcsArazas(const QString& termekSzuro, bool homokora, bool automatikus) {
  // Held outside the try block, so a requested wait cursor lasts until the function returns, on
  // the early exit too.
  std::optional<HomokoraKurzor> kurzor;
  if (homokora)
    kurzor.emplace();
  Lekerdezes q(MainConnection);
  try {
    Arazas a;
    a.alap = BeallitasOlvas(QStringLiteral("Haszonkulcs használata"), kKikapcsolva);
    if (a.alap == kKikapcsolva)
      return;
    // An automatic run overrides the stored mode and therefore asks no pricing questions.
    a.uzemmod = automatikus ? kAutomatikusan : BeallitasOlvas(QStringLiteral("Haszonkulcs üzemmód"), kAutomatikusan);
    a.brutto = BeallitasOlvas(QStringLiteral("Bruttóár használat"), QStringLiteral("0")) == QLatin1String("1");
    for (int szint = 2; szint <= 4; ++szint)
      a.szorzok[szint - 2] = arszorzo(szint);
    a.tizedes = quint8(Foablak().FoDevizaEgysegarTizedes);
    a.deviza = Foablak().FoDevizanem;
    q.Open(QStringLiteral("select t.*,a.kulcs as afakulcs, ") + beszerzesiArOszlop(a.alap, a.brutto, a.tizedes) +
           QStringLiteral("from termek t, afakulcs a where t.afakod=a.id and t.haszonkulcs<>0 ") +
           termekSzuroFeltetel(termekSzuro) + QStringLiteral("order by t.id "));
    // Each product is written by its own statement, and no transaction is opened here for the
    // whole run.
    for (; !q.Eof(); q.Next())
      if (!termekArazas(a, q))
        break;
    q.Close();
  } catch (const AdatbazisHiba& e) {
    // Closed before a lost connection is passed on; other database errors end in the warning.
    q.Close();
    if (e.kapcsolatMegszakadt())
      throw;
    FigyelmeztetoUzenet(
        QStringLiteral("FIGYELEM! Az eladási árak haszonkulcs alapján történő automatikus frissítése nem sikerült!"));
  }
}

// The result becomes part of an order by clause, where a bound parameter cannot stand for a
// column, so only known columns and directions get through. " kedvezmeny  desc, csoportid" becomes
// "KEDVEZMENY DESC,CSOPORTID".
QString CsoportKedvezmenyRendezes(const QString& beallitas) {
  static const QStringList oszlopok{QStringLiteral("CSOPORTTIPUS"), QStringLiteral("CSOPORTID"),
                                    QStringLiteral("KEDVEZMENY")};
  static const QStringList iranyok{QStringLiteral("ASC"), QStringLiteral("DESC")};
  const QString alap = QStringLiteral("CSOPORTTIPUS DESC");
  QStringList elemek;
  for (const QString& elem : beallitas.split(QLatin1Char(','))) {
    const QStringList szavak = elem.simplified().toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One unknown element, an empty one between two commas included, discards the whole setting in
    // favour of the default order.
    if (szavak.isEmpty() || szavak.size() > 2 || !oszlopok.contains(szavak[0]) ||
        (szavak.size() == 2 && !iranyok.contains(szavak[1])))
      return alap;
    elemek << szavak.join(QLatin1Char(' '));
  }
  return elemek.join(QLatin1Char(','));
}

// A group discount found for the customer replaces alapKedvezmeny and is not added to it; without
// a customer, without a match or on an error the base discount stays.
double CsoportKedvezmeny(int ugyfelId, int csoport1, int csoport2, int csoport3, double alapKedvezmeny) {
  if (ugyfelId <= 0)
    return alapKedvezmeny;
  return HibaEsetenAlapertek(alapKedvezmeny, [&] {
    const QString rendezes = CsoportKedvezmenyRendezes(
        BeallitasOlvas(QStringLiteral("Csoport kedvezmény prioritás"), QStringLiteral("CSOPORTTIPUS DESC")));
    Lekerdezes q(MainConnection);
    // Several groups can match, and the order decides which single row counts. With 10 percent for
    // T1 and 5 for T3, "CSOPORTTIPUS DESC" gives 5, while "KEDVEZMENY DESC" gives 10.
    q.Open(QStringLiteral("select csoporttipus,csoportid,kedvezmeny from ugyfel_egyedikedv where ugyfelid=? and "
                          "((csoporttipus='T1' and csoportid=?) OR (csoporttipus='T2' and csoportid=?) OR "
                          "(csoporttipus='T3' and csoportid=?)) order by ") +
               rendezes + QStringLiteral(" limit 1"),
           {ugyfelId, csoport1, csoport2, csoport3});
    const double kedvezmeny = q.Eof() ? alapKedvezmeny : q.AsFloat(QStringLiteral("kedvezmeny"));
    q.Close();
    return kedvezmeny;
  });
}
