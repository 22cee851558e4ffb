// The issue rules of batch invoices: up front (mode 0) and for each built
// invoice (mode 1).
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>

#include "common/adoszamszoveg.h"
#include "common/automataosszeszereles.h"
#include "common/afacase.h"
#include "common/beallitasok.h"
#include "common/cimblokk.h"
#include "common/szovegek.h"
#include "invoices/kotegeltszamlazas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/registry/registry.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/bejovoszamla.h"
#include "taxauthority/navsemaertek.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");
const QString kKerdes = QStringLiteral("Kérdés");

QString rovidDatum(const QDate& d) { return d.toString(QStringLiteral("yyyy.MM.dd.")); }

// Shows the warning and gives false, so that a check can report and refuse in a single return
// statement.
bool megallit(const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet);
  return false;
}

// Lets tax numbers be compared whatever their punctuation: "12345678-2-41" becomes "12345678241",
// whose first eight digits identify the taxpayer.
QString csakSzamjegyek(const QString& s) {
  QString d;
  for (const QChar c : s)
    if (c.isDigit())
      d += c;
  return d;
}

// The tax numbers of one side of the address row, refined from its block.
struct Adoszamok {
  // These stay empty when the address row is absent or not marked as filled in, until the
  // detection from the text block has run.
  QString adoszam, euAdoszam, orszag;
};

// The kind "K" selects the issuer's columns, anything else the customer's. The row's own values
// are only a starting point; AdoszamDetektFromBox then works on them together with the free-text
// block in memo.
Adoszamok cimSorAdoszamai(const QString& fajta, const QString& memo) {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempbizonylatcimbontas"));
  const QString elo = fajta == QLatin1String("K") ? QStringLiteral("kiall_") : QStringLiteral("vevo_");
  const QString jel = fajta == QLatin1String("K") ? QStringLiteral("kialladatok") : QStringLiteral("vevoadatok");
  Adoszamok a;
  // The row's columns count only when its flag is 'T'; the same answer is passed on to the
  // detection, so that it knows whether the values were given.
  const bool megadott = !c.Eof() && c.AsString(jel) == QLatin1String("T");
  if (megadott) {
    a.adoszam = c.AsString(elo + QStringLiteral("adoszam"));
    a.euAdoszam = c.AsString(elo + QStringLiteral("euadoszam"));
    a.orszag = c.AsString(elo + QStringLiteral("orszag"));
  }
  // The EU number comes before the plain tax number here, the reverse of their order in the
  // struct; both are QString, so a swap would compile unnoticed.
  AdoszamDetektFromBox(fajta, memo, a.orszag, megadott, a.euAdoszam, a.adoszam);
  return a;
}

// The reporting check of the built invoice's VAT keys, silent: "1", "0" or
// "N" (the invoice is not reported).
QString afakulcsokJelenthetok(const Adoszamok& vevo, const QDate& teljesites) {
  // The VAT keys are judged by the date passed in: szamlaEllenorzes gives the individual
  // fulfilment date if there is one, otherwise the issue date.
  TAfakulcsEllenorzes e;
  e.tetelTabla = QStringLiteral("tempbizonylattetel");
  e.datum = teljesites;
  e.csendes = true;
  e.vevoOrszag = vevo.orszag;
  e.vevoAdoszam = vevo.adoszam;
  return NavOnlineSzamlaErvenyesAfakulcsok(e);
}

}  // namespace

bool TKotegeltSzamlazasForm::ArfolyamMegadvaEllenorzes(int sor) {
  // isVisibleTo asks whether the field would show together with the form, so the answer doesn't
  // depend on the form being on the screen. A hidden rate field passes whatever its value; a
  // visible one must be above zero.
  if (!EditArfolyam[sor]->isVisibleTo(this) || EditArfolyam[sor]->value() > 0)
    return true;
  EditArfolyam[sor]->setFocus();
  return megallit(QStringLiteral("Kérem, adja meg az árfolyamot!"));
}

bool TKotegeltSzamlazasForm::datumEllenorzes() {
  const QDate kelt = DatumKelt->date();
  const bool egyeni = EgyeniTeljesites();
  const QDate telj = EgyeniTeljesitesDatum->date();
  const QDate also(2010, 1, 1);
  // The fulfilment date takes part only when it is set individually. When both dates are too early
  // the issue date gets the focus, as the first one to correct.
  if (kelt < also || (egyeni && telj < also)) {
    (kelt < also ? static_cast<QWidget*>(DatumKelt) : EgyeniTeljesitesDatum)->setFocus();
    return megallit(QStringLiteral("A megadott dátum nem lehet 2010-nél korábbi!"));
  }
  // Exactly five years is still accepted: for an invoice issued on 10 March 2024, fulfilment on 10
  // March 2029 passes and on 11 March 2029 stops.
  if (egyeni && telj.year() - kelt.year() > 4 && telj > kelt.addYears(5))
    return megallit(QStringLiteral("A teljesítés dátuma nem lehet 5 évnél későbbi, mint a számla kelte!"));
  // A read-only issue date has the later lower limit of 2020, an editable one only that of 2010
  // above.
  if (DatumKelt->isReadOnly() && kelt < QDate(2020, 1, 1)) {
    DatumKelt->setFocus();
    return megallit(QStringLiteral("A kelte dátum nem lehet 2020-nál korábbi!"));
  }
  // The question stands last, so it appears only when the setting is on and the gap is over 8
  // days: for an issue date of 20 March, 12 March passes silently and 11 March asks. A yes means
  // the user wants to correct the date, so it stops the check; a no lets it go on.
  if (egyeni &&
      RegistryOlvas(true, QStringLiteral("Beállítások"), QStringLiteral("Számla 15 napos teljesítés ellenőrzése"),
                    QStringLiteral("1")) == QLatin1String("1") &&
      telj.daysTo(kelt) > 8 &&
      IgenNemKerdes(QStringLiteral("A teljesítés napja 8 nappal korábbi, mint a számla kelte!\rSzeretné javítani a "
                                   "teljesítés dátumát?"),
                    kFigyelmeztetes)) {
    EgyeniTeljesitesDatum->setFocus();
    return false;
  }
  return true;
}

// Has two uses. With rendelesId 0 it judges the whole batch and may ask the user; with an order's
// id it answers silently for that order alone, false meaning that the order holds a product
// needing an identifier.
bool TKotegeltSzamlazasForm::MegrendelesGyariszamosTermekekOK(int rendelesId, bool lot, const QString& beallitas) {
  const bool kotelezo = beallitas.contains(QLatin1String("KOTELEZO"));
  // A single order matters only under a setting containing KOTELEZO; the batch is let through at
  // once only under exactly "OPC".
  if (rendelesId > 0 ? !kotelezo : beallitas == QLatin1String("OPC"))
    return true;
  const QString szo = lot ? QStringLiteral("LOT azonosító") : QStringLiteral("gyári szám");
  // Counts distinct orders rather than lines, so an order with three such products adds one to the
  // number shown in the question.
  QString sql = QStringLiteral("select count(distinct m.id) as db from termek t, megrendelestetel mt, "
                               "tempszamlazandorendelesek m where ") +
                (lot ? QStringLiteral("t.lotkezeles='T' ") : QStringLiteral("t.gyariszamos='T' ")) +
                QStringLiteral("and mt.termekid=t.id and m.id=mt.fejid");
  QVariantList ertekek;
  if (rendelesId > 0) {
    sql += QStringLiteral(" and m.id=?");
    ertekek << rendelesId;
  }
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  const int darab = q.AsInteger(QStringLiteral("db"));
  if (darab == 0)
    return true;
  // For a single order one hit is enough to refuse, without a message.
  if (rendelesId > 0)
    return false;
  const QString n = QString::number(darab);
  // A yes only lets the batch continue; this method takes no order out of the list itself.
  if (kotelezo)
    return IgenNemKerdes(QStringLiteral("A beszűrt megrendelések közül ") + n +
                             QStringLiteral(" db rendelés kihagyásra kerül, mivel a ") + szo +
                             QStringLiteral(" megadása kötegelt számlázás esetén nem adható meg!\rBiztosan folytatja a "
                                            "kötegelt számlázást az érintett rendelések kihagyásával?"),
                         kKerdes);
  // Under the remaining settings the orders found don't hold up the batch, and nothing is asked.
  if (beallitas != QLatin1String("OPC_KERDEZ"))
    return true;
  return IgenNemKerdes(QStringLiteral("A beszűrt megrendelések közül ") + n +
                           QStringLiteral(" db rendelés olyan terméket tartalmaz, ami ") + szo +
                           QStringLiteral(" megadását igényelheti.\rBiztosan folytatja a kötegelt számlázást ") + szo +
                           QStringLiteral(" megadása nélkül?"),
                       kKerdes);
}

bool TKotegeltSzamlazasForm::tombKerdes() {
  // Nothing is confirmed when the block list is hidden, empty or at its first item; only a block
  // picked further down needs the user's yes.
  if (!ComboBizonylatTomb->isVisibleTo(this) || ComboBizonylatTomb->currentIndex() <= 0)
    return true;
  // The count serves only to choose between the singular and the plural wording.
  const int darab = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("tempszamlazandorendelesek"), QString());
  if (IgenNemKerdes(QStringLiteral("Biztos benne, hogy ") +
                        (darab < 2 ? QStringLiteral("a számlát") : QStringLiteral("az összes számlát")) +
                        QStringLiteral(" a kiválasztott \"") + ComboBizonylatTomb->currentText() +
                        QStringLiteral("\" számlatömbbe kívánja kiállítani?"),
                    kKerdes))
    return true;
  ComboBizonylatTomb->setFocus();
  return false;
}

bool TKotegeltSzamlazasForm::szamlazasiModEllenorzes() {
  // The counters are members that outlive the check, so they are zeroed here; without that, a
  // second attempt would add its invoices to those of the first.
  NavEszamlaDarab = EdiSzamlaDarab = PapirSzamlaDarab = 0;
  Lekerdezes q(MainConnection);
  // The join gives one row for each listed order, so a customer with three orders adds three to
  // the counter of the billing mode.
  for (q.Open(QStringLiteral("select count(u.id) as ugyfeldb, u.szamlazasimod from ugyfel u, tempszamlazandorendelesek sz "
                             "where sz.ugyfelid=u.id group by u.szamlazasimod"));
       !q.Eof(); q.Next()) {
    QString mod = q.AsString(QStringLiteral("szamlazasimod")).trimmed();
    // A customer without a mode of their own takes the one chosen on the form: index 0 is "P", 1
    // is "E", 2 is "D". An index outside these gives an empty text, which is added to none of the
    // counters.
    if (mod.isEmpty())
      mod = QStringList{QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("D")}.value(ComboSzamlaTipus->currentIndex());
    const int db = q.AsInteger(QStringLiteral("ugyfeldb"));
    if (mod == QLatin1String("P"))
      PapirSzamlaDarab += db;
    else if (mod == QLatin1String("E"))
      NavEszamlaDarab += db;
    else if (mod == QLatin1String("D"))
      EdiSzamlaDarab += db;
  }
  if (NavEszamlaDarab > 0 && !NavBekotve)
    return megallit(QStringLiteral("A számlázás NAV e-számla kiállítást is tartalmaz!\rA folytatáshoz kösse össze a "
                                   "programot a NAV-val a Főképernyő\\Beállítások\\Céges címadatok\\NAV bekötés "
                                   "menüpont alatt!"));
  if (EdiSzamlaDarab > 0) {
    if (BeallitasOlvas(QStringLiteral("EDI_SZAMLAZAS"), QStringLiteral("0")) == QLatin1String("0"))
      return megallit(QStringLiteral("A számlázás EDI e-számla kiállítást is tartalmaz!\rA folytatáshoz kösse össze a "
                                     "programot az EDI rendszerrel Beállítások\\Számlázási beállítások menüpont alatt!"));
    // Looks for EDI customers whose e-mail address is missing or has no @ sign. Customers with no
    // mode set belong here only when the form's choice is EDI, index 2. The result is ordered by
    // customer id and the message names the first.
    q.Open(QStringLiteral("select u.id, u.szlanev, u.email from ugyfel u, tempszamlazandorendelesek sz "
                          "where sz.ugyfelid=u.id ") +
           (ComboSzamlaTipus->currentIndex() == 2 ? QStringLiteral("and (u.szamlazasimod='D' or u.szamlazasimod is null) ")
                                                  : QStringLiteral("and u.szamlazasimod='D' ")) +
           QStringLiteral("and (u.email not like '%@%' or u.email is null) order by u.id"));
    if (!q.Eof())
      return megallit(QStringLiteral("EDI e-számla kiállításhoz adja meg az ügyfél e-mail címét az ügyfél adatlapján: \r\n") +
                      q.AsString(QStringLiteral("szlanev")));
  }
  // The general setting is compared with the counts just made: PAPER allows no electronic invoice
  // and ELECTRONIC no paper one, while another value allows both.
  const QString mod = BeallitasOlvas(QStringLiteral("Szamlazasi mod"), QStringLiteral("PAPER"));
  if (mod == QLatin1String("PAPER") && NavEszamlaDarab + EdiSzamlaDarab > 0)
    return megallit(QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál az "
                                   "elektronikus vagy vegyes számlázást!"));
  if (mod == QLatin1String("ELECTRONIC") && PapirSzamlaDarab > 0)
    return megallit(QStringLiteral("A folytatáshoz engedélyezze a Beállítások \\ Számlázási beállításoknál a papír "
                                   "alapú vagy vegyes számlázást!"));
  return true;
}

// Takes the issuer's tax number and country from the chosen supplier profile, or from the
// company's settings when no profile is chosen. It reads NavEszamlaDarab, so
// szamlazasiModEllenorzes must have counted before it is called.
bool TKotegeltSzamlazasForm::kiallitoEllenorzes() {
  QString adoszam;
  QString orszag;
  const int profil = ProfilCombo->currentData().toInt();
  if (profil > 0) {
    Lekerdezes p(MainConnection);
    p.Open(QStringLiteral("select kiall_adoszam, kiall_orszag from szallitoiprofil where id=?"), {profil});
    // A profile that is no longer found leaves both texts empty, and the empty values go on to
    // IsMagyarAdoszam.
    if (!p.Eof()) {
      adoszam = p.AsString(QStringLiteral("kiall_adoszam")).trimmed();
      orszag = p.AsString(QStringLiteral("kiall_orszag")).trimmed();
    }
  } else {
    // The company's address is checked only on this branch, where the company itself is the
    // issuer.
    if (!CegCimEllenorzes())
      return false;
    adoszam = BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString()).trimmed();
    orszag = BeallitasOlvas(QStringLiteral("CEG_ORSZAG"), QStringLiteral("Magyarország")).trimmed();
  }
  const bool magyar = IsMagyarAdoszam(adoszam, orszag);
  if (NavEszamlaDarab > 0 && !magyar)
    return megallit(QStringLiteral("A számlázás NAV e-számla kiállítást is tartalmaz, viszont ez a számlázási mód csak "
                                   "csak NAV érintett számlák esetén választható!\rKülföldi szállítói profil esetén "
                                   "válassza a papír vagy az EDI elektronikus számlázást!"));
  // The exemption cases matter only when the program is connected to NAV and the issuer has a
  // Hungarian tax number; otherwise the check ends here with success.
  return !NavBekotve || !magyar || mentessegEllenorzes();
}

// The exemption cases of the 0 % VAT keys on the orders' lines, against
// each customer's VAT status.
bool TKotegeltSzamlazasForm::mentessegEllenorzes() {
  Lekerdezes q(MainConnection);
  // Gives one row for each order line with a 0 % key, so an order may come up several times;
  // sorting by order makes the first one reported the lowest numbered.
  q.Open(QStringLiteral("select a.hosszunev, a.navcaseid, m.id, m.adoszam, m.euadoszam, m.szlaorszag from "
                        "tempszamlazandorendelesek m, megrendelestetel mt, afakulcs a where m.id=mt.fejid and "
                        "mt.afakod=a.id and a.kulcs=0 order by m.id"));
  for (; !q.Eof(); q.Next()) {
    QString adoszam = q.AsString(QStringLiteral("adoszam"));
    QString euAdoszam = q.AsString(QStringLiteral("euadoszam"));
    const QString orszag = q.AsString(QStringLiteral("szlaorszag"));
    // The text block is empty and the values are declared as given, so the detection has only the
    // order's own fields to go by. It can change both numbers, which is why it runs before the
    // customer's status is asked.
    AdoszamDetektFromBox(QStringLiteral("V"), QString(), orszag, true, euAdoszam, adoszam);
    const QString statusz = GetCustomerVatStatus(adoszam, orszag, euAdoszam);
    const QString rendeles = QStringLiteral("\rMegrendelés sorszáma: ") + QString::number(q.AsInteger(QStringLiteral("id")));
    const int eset = q.AsInteger(QStringLiteral("navcaseid"));
    // Case 0 belongs to the VAT key and not to the order, so this message names the key and leaves
    // out the order number that the others append.
    if (eset == 0)
      return megallit(QStringLiteral("Az alábbi ÁFA kulcsnál nem adta meg a Törzsadatoknál az adómentesség okát:\r") +
                      q.AsString(QStringLiteral("hosszunev")));
    if (eset == 8)
      return megallit(QStringLiteral("A Területi hatályon kívül adómentességi ok már nem használható!") + rendeles);
    if (eset == 13 && statusz != QLatin1String("DOMESTIC"))
      return megallit(QStringLiteral("A Belföldi fordított adózás adómentességi csak belföldi adóalany esetén "
                                     "választható!") +
                      rendeles);
    // Cases 3, 9 and 10 demand the status OTHER, so private persons are refused along with
    // domestic taxpayers. Case 4 below is looser and refuses only DOMESTIC: a private person
    // passes with 4 but not with 3.
    if ((eset == 3 || eset == 9 || eset == 10) && statusz != QLatin1String("OTHER"))
      return megallit(QStringLiteral("A(z) ") + GetAfaCaseReason(eset, false, false, true) +
                      QStringLiteral(" adómentességi ok nem választható magánszemély, illetve belföldi adóalany "
                                     "esetén!") +
                      rendeles);
    if (eset == 4 && statusz == QLatin1String("DOMESTIC"))
      return megallit(QStringLiteral("Az EU-s új közlekedési eszköz értékesítés adómentességi ok nem választható "
                                     "belföldi adóalany esetén!") +
                      rendeles);
  }
  return true;
}

bool TKotegeltSzamlazasForm::kedvezmenyEllenorzes() {
  Lekerdezes q(MainConnection);
  // A negative discount counts too, an unset one doesn't. Ordering by fejid with the limit of one
  // makes the message name the lowest numbered order concerned.
  q.Open(QStringLiteral("select tmp.fejid from megrendelestetel tmp, termek t where t.id=tmp.termekid and "
                        "t.nincskedvezmeny='T' and tmp.kedvezmeny<>0 and tmp.fejid in (select id from "
                        "tempszamlazandorendelesek) order by tmp.fejid limit 1"));
  if (q.Eof())
    return true;
  return megallit(QStringLiteral("A(z) ") + QString::number(q.AsInteger(QStringLiteral("fejid"))) +
                  QStringLiteral(". sorszámú megrendelésen olyan tételhez adott meg kedvezményt, ahol a kedvezmény "
                                 "letiltásra került a tétel adatlapján!"));
}

// Builds a query with one row for each warehouse and product of the batch: the quantity wanted by
// all its orders together, beside the stock summed from the movements. A product that never moved
// in the warehouse has stock 0 through coalesce. Rounding the sums to six decimals keeps tiny
// remainders from deciding the comparisons in keszletEllenorzes.
QString TKotegeltSzamlazasForm::MegrendelesNegativKeszletSQLScript(bool foglalassal, const QString& kizartLista) const {
  QString sql = QStringLiteral(
      "select tmp.raktarid, r.megnevezes, tmp.termekid, t.megnevezes as termeknev, round(sum(tmp.mennyiseg)::numeric, 6) as "
      "summennyiseg, coalesce((select round(sum(bt.keszletvaltozas)::numeric, 6) from biztetel bt where "
      "bt.termekid=tmp.termekid and bt.raktarid=tmp.raktarid), 0) as keszlet ");
  // Adds what reserving orders outside the batch hold of the same product in the same warehouse.
  // The batch's own orders are left out, as their quantity is already in summennyiseg and would
  // count twice.
  if (foglalassal)
    sql += QStringLiteral(
        ", coalesce((select round(sum(mt.mennyiseg)::numeric, 6) from megrendeles m, megrendelestetel mt where "
        "m.foglalas='T' and m.id=mt.fejid and mt.termekid=tmp.termekid and mt.raktarid=tmp.raktarid and m.id not in "
        "(select id from tempszamlazandorendelesek)), 0) as foglalt ");
  sql += QStringLiteral("from megrendelestetel tmp, termek t, raktar r where t.keszletkezeles='T' and "
                        "t.id=tmp.termekid and r.id=tmp.raktarid and tmp.fejid in (select id from "
                        "tempszamlazandorendelesek) ");
  // The text goes into the statement as it is after "not in", so it must be a complete list in
  // parentheses; an empty one leaves out no product.
  if (!kizartLista.isEmpty())
    sql += QStringLiteral("and tmp.termekid not in ") + kizartLista + QLatin1Char(' ');
  return sql + QStringLiteral("group by tmp.raktarid, r.megnevezes, tmp.termekid, t.megnevezes order by tmp.termekid");
}

bool TKotegeltSzamlazasForm::KotegeltFoglalasVizsgalatKellProc(bool osszetevokkel) {
  // Starts as true and changes only once the query has answered, so when a statement fails the
  // reservation check is carried out rather than skipped.
  bool kell = true;
  HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
    // Removes a table left behind by a run that failed before its own clean-up, since creating it
    // again would be an error.
    TempTablaTorles(MainConnection, QStringLiteral("temptermekkor"));
    q.ExecSQL(QStringLiteral("create temp table temptermekkor as select distinct t.id from termek t, "
                             "tempszamlazandorendelesek m, megrendelestetel mt where t.keszletkezeles='T' and "
                             "m.id=mt.fejid and mt.termekid=t.id"));
    // Asks whether an order outside the batch reserves one of the batch's stock-managed products.
    // With osszetevokkel the direct components of those products count too, because automatic
    // production would use them up. One hit settles it, hence the limit.
    q.Open(QStringLiteral("select m.id from megrendeles m, megrendelestetel mt where m.id=mt.fejid and m.foglalas='T' "
                          "and m.id not in (select id from tempszamlazandorendelesek) and ((mt.termekid in (select id "
                          "from temptermekkor)) ") +
           (osszetevokkel ? QStringLiteral("or (mt.termekid in (select o.altermekid from osszetevok o where "
                                           "o.fotermekid in (select tmp.id from temptermekkor tmp))) ")
                          : QString()) +
           QStringLiteral(") limit 1"));
    kell = !q.Eof();
    TempTablaTorles(MainConnection, QStringLiteral("temptermekkor"));
  });
  return kell;
}

// Copies the batch's order lines for the production routine, one row for each line and not summed.
// The kind passed in affects only the wording of the error.
bool TKotegeltSzamlazasForm::AutomataGyartasTempTabla(const QString& fajta) {
  if (HibaNelkulFut(MainConnection, [](Lekerdezes& q) {
        // keszletEllenorzes may reach this twice, for reservations and then for negative stock;
        // dropping the table first gives the second run a fresh copy of the lines.
        TempTablaTorles(MainConnection, QStringLiteral("tempautogyartaskotegeltszamlazas"));
        q.ExecSQL(QStringLiteral("create temp table tempautogyartaskotegeltszamlazas as select mt.termekid, "
                                 "mt.raktarid, mt.mennyiseg from megrendelestetel mt where mt.fejid in (select id from "
                                 "tempszamlazandorendelesek)"));
      }))
    return true;
  return megallit(fajta == QLatin1String("FOGLALAS")
                      ? QStringLiteral("Az automata gyártás funkcióhoz kapcsolódó foglalt készlet ellenőrzés nem "
                                       "sikerült, próbálja újra!")
                      : QStringLiteral("Az automata gyártás funkcióhoz kapcsolódó negatív készlet ellenőrzés nem "
                                       "sikerült, próbálja újra!"));
}

// The batch's gyártás routine over all order lines; "HIBA" when it stopped.
QString TKotegeltSzamlazasForm::kotegeltGyartas(const QString& mod) {
  // The failure has already been shown by AutomataGyartasTempTabla, so only the error value is
  // passed back.
  if (!AutomataGyartasTempTabla(mod))
    return AutomataGyartasHiba;
  AutomataGyartasParameterek p;
  p.mod = mod;
  p.tetelTabla = QStringLiteral("#tempautogyartaskotegeltszamlazas");
  return AutomataGyartas(p);
}

bool TKotegeltSzamlazasForm::keszletEllenorzes() {
  // KeszletMozgatas is decided in EllenorzesOK before this call; invoices that move no stock can't
  // cause a shortage.
  if (!KeszletMozgatas)
    return true;
  Lekerdezes q(MainConnection);
  // The reservations are examined only when another order holds some of the products; with
  // automatic production on, their components are included in that test.
  if (KotegeltFoglalasVizsgalatKellProc(AutomataGyartasBe)) {
    // With a single warehouse its name would add nothing to the list, so it is shown only when
    // there are more.
    const bool tobbRaktar = RekordSzam(MainConnection, QStringLiteral("id"), QStringLiteral("raktar"), QString()) > 1;
    QString lista;
    for (q.Open(MegrendelesNegativKeszletSQLScript(true, QString())); !q.Eof(); q.Next()) {
      const double foglalt = q.AsFloat(QStringLiteral("foglalt"));
      // Compares the reservations with what the batch leaves: with stock 10 and 4 to invoice, 7
      // reserved gives 7 > 6 and the product is listed, while 6 reserved passes. The test for
      // above zero keeps out products without a reservation: stock 2, 5 to invoice and 0 reserved
      // would otherwise give 0 > -3.
      if (foglalt > 0 && foglalt > q.AsFloat(QStringLiteral("keszlet")) - q.AsFloat(QStringLiteral("summennyiseg"))) {
        lista += QStringLiteral("\r") + q.AsString(QStringLiteral("termeknev"));
        if (tobbRaktar)
          lista += QStringLiteral(" (Raktár: ") + q.AsString(QStringLiteral("megnevezes")) + QLatin1Char(')');
      }
    }
    // The products are gathered first so that the user decides about all of them in one question;
    // a no ends the check.
    if (!lista.isEmpty() &&
        !IgenNemKerdes(QStringLiteral("A készletfoglalások alapján az alábbi termékek készlete nem lesz elegendő a "
                                      "számlázást követően fennmaradó többi foglalásos megrendelés teljesítéséhez:\r") +
                           lista + QStringLiteral("\r\rBiztosan folytatja?"),
                       kFigyelmeztetes))
      return false;
    // Here a non-empty result stops the batch, unlike the MINUSZ run below, whose result is a list
    // to use and where only the error value stops.
    if (AutomataGyartasBe && !kotegeltGyartas(QStringLiteral("FOGLALAS")).isEmpty())
      return false;
  }
  // The remaining part is a firm refusal with no question, and it applies only where negative
  // stock is forbidden.
  if (!MinuszKeszletTiltva)
    return true;
  QString kizart;
  if (AutomataGyartasBe) {
    // The result becomes the list of products that the next query leaves out of the shortage test.
    kizart = kotegeltGyartas(QStringLiteral("MINUSZ"));
    if (kizart == AutomataGyartasHiba)
      return false;
  }
  // Stops at the first product that would go below zero; using up the stock exactly is allowed, as
  // 4 - 4 is not less than 0.
  for (q.Open(MegrendelesNegativKeszletSQLScript(false, kizart)); !q.Eof(); q.Next())
    if (q.AsFloat(QStringLiteral("keszlet")) - q.AsFloat(QStringLiteral("summennyiseg")) < 0)
      return megallit(q.AsString(QStringLiteral("termeknev")) + QStringLiteral(" raktárkészlete a(z) ") +
                      q.AsString(QStringLiteral("megnevezes")) + QStringLiteral(" nevű raktárban nem mehet mínuszba!"));
  return true;
}

bool TKotegeltSzamlazasForm::keltNemJovobeli() {
  // Today is measured by the computer's own clock and is still accepted.
  if (DatumKelt->date() <= QDate::currentDate())
    return true;
  DatumKelt->setFocus();
  return megallit(QStringLiteral("A számla kelte nem lehet későbbi a mai napnál!"));
}

bool TKotegeltSzamlazasForm::EllenorzesOK(int mod) {
  // Mode 1 looks at the invoice just built, and repeats the date test because the day was last
  // compared before the batch began.
  if (mod == 1)
    return szamlaEllenorzes() && keltNemJovobeli();
  // The id 0 makes both calls judge the whole batch, once for serial numbers and once for LOT
  // identifiers, each under its own setting.
  if (!datumEllenorzes() || !MegrendelesGyariszamosTermekekOK(0, false, GyariszamKezelesMod) ||
      !MegrendelesGyariszamosTermekekOK(0, true, LotKezelesMod))
    return false;
  // Must come before keszletEllenorzes, which reads KeszletMozgatas. A no to the question doesn't
  // stop the batch, it only leaves the stock unmoved; an unrecognised setting keeps the member's
  // earlier value.
  const QString keszletMod = BeallitasOlvas(QStringLiteral("Számla készletkezelés módja"), QStringLiteral("Intelligens"));
  if (keszletMod == QStringLiteral("Kérdéses"))
    KeszletMozgatas = IgenNemKerdes(QStringLiteral("A kiállítani kívánt számlák mozgassák a raktárkészletet?"), kKerdes);
  else if (keszletMod == QStringLiteral("Állandó") || keszletMod == QLatin1String("Intelligens"))
    KeszletMozgatas = true;
  else if (keszletMod == QLatin1String("Nincs"))
    KeszletMozgatas = false;
  if (!tombKerdes())
    return false;
  for (int i = 0; i < 3; ++i)
    if (!ArfolyamMegadvaEllenorzes(i))
      return false;
  if (NavBekotve) {
    // A rate of exactly 1 is taken as a possible slip and confirmed separately for each currency
    // in use, but only when the program is connected to NAV.
    for (int i = 0; i < 3; ++i)
      if (!ArfolyamDevizanem(i).isEmpty() && EditArfolyam[i]->value() == 1 &&
          !IgenNemKerdes(QStringLiteral("Biztosan 1 Ft-ot ad meg árfolyamnak?"), kFigyelmeztetes))
        return false;
    for (int i = 0; i < 3; ++i)
      if (!ArfolyamDevizanem(i).isEmpty() && ExtremArfolyamDetected(ArfolyamDevizanem(i), EditArfolyam[i]->value())) {
        if (!IgenNemKerdes(QStringLiteral("Biztosan jól adta meg az árfolyamot?"), kFigyelmeztetes))
          return false;
        // One yes covers the remaining currencies too, so the question about extreme rates appears
        // at most once, unlike the one about the rate 1 above.
        break;
      }
  }
  // The order matters: the stock check needs KeszletMozgatas from above, and kiallitoEllenorzes
  // needs the counts made by szamlazasiModEllenorzes. The chain ends at the first failure, so the
  // user gets one refusal at a time.
  return kedvezmenyEllenorzes() && keszletEllenorzes() && szamlazasiModEllenorzes() && kiallitoEllenorzes() && SzamlaElotagKeltVizsgalat(0) &&
         keltNemJovobeli();
}

// Keeps the issue dates from running backwards: the new date may equal that of the latest invoice
// already issued but not precede it. The comparison stays within the year of the issue date in
// both branches.
bool TKotegeltSzamlazasForm::SzamlaElotagKeltVizsgalat(int mod) {
  const QDate kelt = DatumKelt->date();
  Lekerdezes q(MainConnection);
  const QString alap = QStringLiteral("select kelt from szamla where (tipusinfo='G' or tipusinfo='E') ");
  // At the first item of a visible block list the date is compared, in mode 0, with the year's
  // latest invoice whatever its block. In other cases only the invoices of the block given by
  // szamlaTomb count.
  if (mod == 0 && ComboBizonylatTomb->isVisibleTo(this) && ComboBizonylatTomb->currentIndex() == 0) {
    q.Open(alap + QStringLiteral("and szamlaev=? order by kelt desc limit 1"), {kelt.year()});
    if (q.Eof() || q.AsDateTime(QStringLiteral("kelt")).date() <= kelt)
      return true;
    DatumKelt->setFocus();
    return megallit(QStringLiteral("Az eddig kiállított számlák miatt a számla kelte nem lehet korábbi a következő "
                                   "dátumnál: ") +
                    rovidDatum(q.AsDateTime(QStringLiteral("kelt")).date()));
  }
  // Invoices of a block are recognised by how their number starts: the prefix "AB" and the year
  // 2024 give "AB2024/", searched for as "AB2024/%".
  const QString eleje = szamlaTomb().elotag + QString::number(kelt.year()) + QLatin1Char('/');
  q.Open(alap + QStringLiteral("and szamlaszam like ? order by kelt desc limit 1"), {eleje + QLatin1Char('%')});
  if (q.Eof() || q.AsDateTime(QStringLiteral("kelt")).date() <= kelt)
    return true;
  // The date field gets the focus only in the check made up front; in other modes just the message
  // is shown.
  if (mod == 0)
    DatumKelt->setFocus();
  return megallit(QStringLiteral("A(z) \"") + eleje +
                  QStringLiteral("\" számlatömbben kiállított számlák miatt a számla kelte nem lehet korábbi a következő "
                                 "dátumnál: ") +
                  rovidDatum(q.AsDateTime(QStringLiteral("kelt")).date()));
}

// Applies the rules for an invoice that has to be reported; szamlaEllenorzes calls it only for
// those. Refusals are final except for the last test, where the user may overrule a doubtful
// customer number.
bool TKotegeltSzamlazasForm::adoszamEllenorzes(const QString& kiallito, const QString& vevo, const QString& vevoOrszag) {
  const QString ugyfelAdatok = Fej.value(QStringLiteral("UGYFELADATOK")).toString();
  if (IsMagyarAdoszam(vevo, vevoOrszag)) {
    // The value 4 marks the number of a group member and 5 that of the group itself. Only the
    // group's number is accepted as the main one, and it must begin with 177; the member's number
    // found in the address text must not.
    const int csoport = CsoportosAdoszam(vevo);
    if (csoport == 4)
      return megallit(QStringLiteral("Csoportos adóalany esetén a vevő csoportazonosítójának első 8 karakterét (és nem "
                                     "az adószámát) kell feltüntetni az adószám mezőben!"));
    if (csoport == 5) {
      if (!vevo.startsWith(QLatin1String("177")))
        return megallit(QStringLiteral("Hibás adószám: A csoportos (5-ös) adószámnak 177-el kell kezdődnie!"));
      if (CsopAdoszamDetektFromBox(ugyfelAdatok).startsWith(QLatin1String("177")))
        return megallit(QStringLiteral("Hibás egyéni adószám: A megadott egyéni (4-es) adószám nem kezdődhet 177-el!"));
    }
  }
  // The first eight characters identify the taxpayer. Only an invoice between two different ones
  // gets past this branching; equal numbers are refused in both other branches, with a separate
  // explanation when both sides belong to a VAT group.
  const QString k8 = kiallito.left(8).toUpper();
  if (k8 != vevo.left(8).toUpper()) {
    if (Foablak().HelpdeskGep)
      return megallit(QStringLiteral("NAV bekötést érintő számla kiállítása ezen a számítógépen nem engedélyezett!"));
    if (!NavBekotve)
      return megallit(QStringLiteral("Ön jelenleg nem állíthat ki számlát, mert a programot még nem kötötte össze a "
                                     "NAV-val!\rA Beállítások\\Céges címadatok ablak NAV bekötés funkcióján keresztül "
                                     "végezze el az összekötést!"));
    // A reported invoice must bear today's date, so a batch that runs past midnight is stopped
    // here at the next invoice.
    if (DatumKelt->date() != QDate::currentDate())
      return megallit(QStringLiteral("A NAV bekötés miatt a számla kelte csak a mai nap lehet!\r(Ne próbálja átállítani "
                                     "a számítógép rendszeridejét, mert a NAV a jelenlegi aktuális időpontot figyeli!)"));
  } else if (CsoportosAdoszam(kiallito) != 0 && CsoportosAdoszam(vevo) != 0) {
    return megallit(QStringLiteral(
        "Csoportos adóalany csoporton belül számlát nem állíthat ki, csak számviteli bizonylatot!\r\n\r\nAz ÁFA törvény "
        "alapján kizárólag adóalanyok között állítható ki számla, egy adóalanyon belül nem történhet számla kiállítás! "
        "ÁFA csoport esetében maga az ÁFA csoport minősül adóalanynak, ezért a csoporton belül nem lehet számlát "
        "kiállítani!"));
  } else {
    return megallit(QStringLiteral("A kiállító és a vevő adószáma (első 8 karakter) nem lehet azonos!"));
  }
  // The settings may hold the number with hyphens, so its digits are taken before cutting it to
  // eight. An issuer profile with another taxpayer's number is refused here even if all else is in
  // order.
  const QString ceg8 = csakSzamjegyek(BeallitasOlvas(QStringLiteral("CEG_ADOSZAM"), QString())).left(8);
  if (ceg8 != k8)
    return megallit(QStringLiteral("A kiállító adószáma (") + k8 +
                    QStringLiteral(") eltér a NAV Online számla rendszerben regisztrált adószámtól (") + ceg8 +
                    QStringLiteral(")! "));
  // Only a domestic customer's number is examined, an empty country counting as domestic; a lone
  // hyphen means that the customer has no tax number.
  if ((vevoOrszag.isEmpty() || MagyarorszagE(vevoOrszag)) && !vevo.isEmpty() && vevo != QLatin1String("-")) {
    TNAVAdoszambolCim cim;
    // The setting decides whether the examination may go online; it is on unless it was changed.
    const bool online =
        BeallitasOlvas(QStringLiteral("NAVONLINE-VEVOTAXCHECKINV"), QStringLiteral("1")) == QLatin1String("1");
    if (!ValosAdoszamEllenorzes(vevo, online, cim, false, true) &&
        !IgenNemKerdes(QStringLiteral("Az adószám probléma ellenére biztos benne, hogy kiállítja a vevőnek (") +
                           Fej.value(QStringLiteral("UGYFELNEV")).toString() + QStringLiteral(") a számlát?"),
                       kFigyelmeztetes))
      return false;
  }
  return true;
}

// Checks the invoice just built in the temporary tables and in Fej, and also completes them: it
// sets the reporting status and the exemption cases, and may turn an electronic invoice into a
// paper one. The caller must therefore use Fej and the counters as they stand afterwards.
bool TKotegeltSzamlazasForm::szamlaEllenorzes() {
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select * from tempbizonylatcimbontas"));
  // Without an address row the fields read as empty, so the test below refuses the invoice instead
  // of reading a missing record.
  const auto mezo = [&c](const char* nev) { return c.Eof() ? QString() : c.AsString(QString::fromLatin1(nev)).trimmed(); };
  if (mezo("vevo_irsz").isEmpty() || mezo("vevo_varos").isEmpty() || mezo("vevo_utca").isEmpty())
    return megallit(QStringLiteral("Az irányítószám, város, cím adatmezők kitöltése szükséges a számlázáshoz!"));
  const QString eszamla = Fej.value(QStringLiteral("ESZAMLAFILE")).toString();
  // An EDI invoice needs both sides entered field by field; the free-text blocks are not enough
  // for it.
  if (eszamla == QLatin1String("EDI-INVOICE") &&
      (mezo("vevoadatok") != QLatin1String("T") || mezo("kialladatok") != QLatin1String("T")))
    return megallit(QStringLiteral("EDI számla kiállítása esetén kötelező a kiállító és vevő címének pontos megadása a "
                                   "címrészletező használatával!"));
  const Adoszamok vevo = cimSorAdoszamai(QStringLiteral("V"), Fej.value(QStringLiteral("UGYFELADATOK")).toString());
  Lekerdezes q(MainConnection);
  // Looks for a domestic reverse-charge line; a single one brings the stricter rules for the
  // customer's tax number below.
  q.Open(QStringLiteral("select szt.id from tempbizonylattetel szt where szt.afakod in "
                        "(select a.id from afakulcs a where a.rovidnev='FAD') limit 1"));
  if (!q.Eof()) {
    if ((vevo.adoszam.isEmpty() || vevo.adoszam == QLatin1String("-")) && vevo.euAdoszam.isEmpty())
      return megallit(QStringLiteral("Fordított ÁFA-s számla kiállításhoz adja meg a vevő adószámát!"));
    // An unset country counts as Hungary. At least 11 characters are required: "12345678" is
    // refused, "12345678241" and "12345678-2-41" are long enough.
    if ((vevo.orszag.isEmpty() || MagyarorszagE(vevo.orszag)) && vevo.adoszam.size() < 11)
      return megallit(QStringLiteral("Fordított ÁFA-s számlán a vevő teljes adószámának feltüntetése kötelező!"));
    if (!IsMagyarAdoszam(vevo.adoszam, vevo.orszag))
      return megallit(QStringLiteral("A NAV online adatszolgáltatás szabályai miatt a belföldi fordított adózás (FAD) "
                                     "adómentességi okot nem használhatja külföldi vevő esetén!"));
  }
  const Adoszamok kiallito = cimSorAdoszamai(QStringLiteral("K"), Fej.value(QStringLiteral("KIALLITOADATOK")).toString());
  // One of the two numbers is enough for the issuer at this point.
  if (kiallito.adoszam.isEmpty() && kiallito.euAdoszam.isEmpty())
    return megallit(QStringLiteral("A kiállító adószáma nem állapítható meg automatikusan!\rA Törzsadatok\\Szállítói "
                                   "profil menüpontban az irányelveknek megfelelően adja meg az adószámot!"));
  // An issuer without a Hungarian tax number makes the invoice one that isn't reported, and the
  // NAV checks below are then skipped.
  bool jelentendo = IsMagyarAdoszam(kiallito.adoszam, kiallito.orszag);
  if (jelentendo) {
    const QString kulcsok =
        afakulcsokJelenthetok(vevo, EgyeniTeljesites() ? EgyeniTeljesitesDatum->date() : DatumKelt->date());
    // "0" refuses this invoice, "N" lets it go on unreported, and another answer keeps it
    // reportable.
    if (kulcsok == QLatin1String("0"))
      return megallit(QStringLiteral("A vevő (") + Fej.value(QStringLiteral("UGYFELNEV")).toString() +
                      QStringLiteral(") számlája kihagyásra került nem megfelelően megadott ÁFA kulcs miatt!"));
    jelentendo = kulcsok != QLatin1String("N");
  }
  if (jelentendo) {
    if (!adoszamEllenorzes(kiallito.adoszam, vevo.adoszam, vevo.orszag))
      return false;
    // Set only once the tax number checks have passed, so a refused invoice is not marked by this
    // step.
    Fej.insert(QStringLiteral("NAVSTATUS"), 1);
  }
  try {
    // Copies the exemption case from the VAT key to the invoice's 0 % lines. It has to run before
    // the query below, which reads the lines' own navcaseid, and it runs for unreported invoices
    // as well.
    q.ExecSQL(QStringLiteral("update tempbizonylattetel szt set navcaseid=a.navcaseid from afakulcs a "
                             "where szt.afakod=a.id and a.kulcs=0"));
  } catch (const AdatbazisHiba& e) {
    // A lost connection is passed on, since trying again on it would be useless; other database
    // errors become an ordinary refusal of the invoice.
    if (e.kapcsolatMegszakadt())
      throw;
    return megallit(QStringLiteral("A számlazáradék elmentése nem sikerült, próbálja újra!"));
  }
  if (jelentendo) {
    // A reported invoice may have no 0 % line without a usable case: 0 and unset mean that none
    // was given, and 8 is no longer accepted, as in mentessegEllenorzes.
    q.Open(QStringLiteral("select a.hosszunev from tempbizonylattetel szt, afakulcs a where szt.afakod=a.id and "
                          "a.kulcs=0 and (szt.navcaseid=0 or szt.navcaseid=8 or szt.navcaseid is null) limit 1"));
    if (!q.Eof())
      return megallit(QStringLiteral("Az alábbi ÁFA kulcsnál nem adta meg a Törzsadatoknál az adómentesség okát:\r") +
                      q.AsString(QStringLiteral("hosszunev")));
  } else if (eszamla.compare(QLatin1String("ELECTRONIC"), Qt::CaseInsensitive) == 0) {
    // An electronic invoice that isn't reported to NAV becomes a paper one: the file mark is set
    // to null and the invoice moves between the counters, so 5 electronic and 2 paper become 4 and
    // 3.
    Fej.insert(QStringLiteral("ESZAMLAFILE"), QVariant(QMetaType::fromType<QString>()));
    --NavEszamlaDarab;
    ++PapirSzamlaDarab;
  }
  return true;
}
