// Loading an incoming invoice into its working tables, and the header's
// partner, dates and currency while it is edited.
#include <QDate>
#include <QRegularExpression>

#include "common/adatlekerdezesek.h"
#include "common/beallitasok.h"
#include "common/devizavaltas.h"
#include "common/keszlet.h"
#include "common/kiallitas.h"
#include "documents/szamladatumok.h"
#include "documents/szamlatetelosszevonas.h"
#include "documents/termekdijtetel.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/szallmegrendeles.h"

namespace {

// Builds the editable copy of an invoice in temporary tables on MainConnection and keeps its
// header fields in step while the user changes them. Loading drops and recreates the tables, fills
// header and lines from a stored invoice, goods receipts, supplier orders or defaults, then sets
// the partner's name and the decimals whichever source was used. The single header row is the
// shared state: the setters read it back by query and write it by update, so BejovoszamlaBetoltese
// must have succeeded first. Changes of payment method, issue date and fulfilment date lead to
// BejovoszamlaEsedekessegAllitas, which applies the company's rule held in TBejovoszamla.
void vegrehajtas(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes(MainConnection).ExecSQL(sql, ertekek);
}

// No where clause is needed because the table holds one header row. The first argument becomes SQL
// text, so values belong in the parameters.
void fejIras(const QString& beallitas, const QVariantList& ertekek = {}) {
  vegrehajtas(QStringLiteral("update tempbejovoszamla set ") + beallitas, ertekek);
}

int elsoAzonosito(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

QString elsoSzoveg(const QString& sql) {
  Lekerdezes q(MainConnection);
  q.Open(sql);
  return q.Eof() ? QString() : q.AsString(q.Rekord().fieldName(0));
}

void munkaTablakLetrehozasa(const TBejovoszamla& b) {
  BejovoszamlaMunkaTablakTorlese();
  vegrehajtas(QStringLiteral("create temp table tempbejovoszamla (like BEJOVOSZAMLA including defaults)"));
  // UGYFELNEV has to stand after the copied columns: masolat inserts with select * by position,
  // and PostgreSQL leaves the extra last column null until BejovoszamlaUgyfelBeallitas fills it.
  vegrehajtas(QStringLiteral("alter table tempbejovoszamla add column UGYFELNEV citext"));
  // The identity is copied too, so that lines inserted without an ID, such as those from goods
  // receipts, are numbered by the table.
  vegrehajtas(QStringLiteral(
      "create temp table tempbejovoszamlatetel (like BEJOVOSZAMLATETEL including defaults including identity)"));
  if (!b.TermekdijTablaNev.isEmpty())
    TermekdijMunkaTablaLetrehozas(b.TermekdijTablaNev);
}

// The stored invoice with its lines and fee rows (their ids kept); true when
// it was found.
bool masolat(const TBejovoszamla& b, int id) {
  vegrehajtas(QStringLiteral("insert into tempbejovoszamla select * from BEJOVOSZAMLA where ID = ?"), {id});
  vegrehajtas(QStringLiteral("insert into tempbejovoszamlatetel overriding system value select * from "
                             "BEJOVOSZAMLATETEL where FEJID = ? order by ID"),
              {id});
  // Rows inserted with their stored ids do not move the identity's sequence. Without this
  // adjustment a line added later could get an ID that a copied line already has.
  MunkaTablaAzonositoIgazitas(BejovoszamlaTetelMunkaTabla);
  if (!b.TermekdijTablaNev.isEmpty()) {
    const QString t = MunkaTablaNev(b.TermekdijTablaNev);
    // Must run after the lines are in, because the fee rows are picked by the line ids found in
    // the working table.
    vegrehajtas(QStringLiteral("insert into ") + t +
                QStringLiteral(" overriding system value select * from TERMEKDIJ_SZAMLA where TABLATIPUS = 'B' and "
                               "TETELSORID in (select ID from tempbejovoszamlatetel) order by ID"));
    MunkaTablaAzonositoIgazitas(b.TermekdijTablaNev);
  }
  // The header alone decides: an invoice without lines still counts as found.
  return SorVan(QStringLiteral("select 1 from tempbejovoszamla"));
}

void csatolmanyokBetoltese(TBejovoszamla& b, int id) {
  b.Csatolmanyok.clear();
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select FILEPATH from CSATOLMANYOK where FEJTIPUS = 'B' and FEJID = ? order by ID"), {id});
       !q.Eof(); q.Next())
    b.Csatolmanyok << q.AsString(QStringLiteral("FILEPATH"));
}

// The payment method marked default, else the first of the list.
int alapFizmod() {
  // PostgreSQL sorts true above false, so desc brings the default to the front, while nulls last
  // stops methods with an empty flag from getting ahead of it. The result is 0 when there is no
  // usable method.
  return elsoAzonosito(QStringLiteral(
      "select ID from FIZMOD where coalesce(TOROLT, '') <> 'T' order by (ALAPERTELMEZETT = 'T') desc nulls last, "
      "MEGNEVEZES limit 1"));
}

// An empty new invoice: the default payment method and currency, rate 0.
void uresFej() {
  const int fizmod = alapFizmod();
  const QString deviza = elsoSzoveg(QStringLiteral(
      "select MEGNEVEZES from DEVIZANEM order by (ALAPERTELMEZETT = 'T') desc nulls last, MEGNEVEZES limit 1"));
  const QDateTime ma = QDate::currentDate().startOfDay();
  // The three dates are provisional here; ujFejDatumai runs next and works out the due date from
  // the payment method just stored, so this insert has to come first.
  vegrehajtas(QStringLiteral("insert into tempbejovoszamla (ID, SZAMLASZAM, UGYFELID, FIZMODKOD, KELT, TELJESITES, "
                             "ESEDEKESSEG, TIZEDESBEALLITASOK, DEVIZANEM, ARFOLYAM) values (0, '', 0, ?, ?, ?, ?, '', ?, 0)"),
              {fizmod, ma, ma, ma, deviza.isEmpty() ? AlapDevizanem() : deviza});
}

// A new invoice (not a copy): the default group, dated today, the due and
// fulfilment dates from the payment method.
void ujFejDatumai(const TBejovoszamla& b) {
  const int csoport = elsoAzonosito(QStringLiteral(
      "select ID from CSOPORTOK where TIPUS = 'B' and ALAPERTELMEZETT = 'T' and coalesce(TOROLT, '') <> 'T' limit 1"));
  const QDate ma = QDate::currentDate();
  // With an 8 day payment method on the 10th, the due date is the 18th. Fulfilment is then also
  // the 18th under the rule "ESEDEKESSEG", and the 10th under any other rule.
  const QDate esedekesseg = ma.addDays(FizmodEsedekessegNapok(BejovoszamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt()));
  fejIras(QStringLiteral("CSOPORT1 = ?, KELT = ?, ESEDEKESSEG = ?, TELJESITES = ?"),
          {csoport, ma.startOfDay(), esedekesseg.startOfDay(),
           (b.TeljesitesFelajanlas == QLatin1String("ESEDEKESSEG") ? esedekesseg : ma).startOfDay()});
}

QDate fejDatum(const QString& mezo) { return BejovoszamlaFejErtek(mezo).toDate(); }

// The header from the goods receipts, in date order: the first one's
// partner (with its payment method) and recorded number, the home
// currency; a second partner clears the partner, a second number the
// number. False when none of them exists.
bool bevetelezesFej(const QList<int>& idk) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select id,ugyfelid,hivatkozasiszam from bevetbizonylat where id = any(?::int[]) order by kelt,id"),
         {BejovoszamlaForrasTomb(idk)});
  if (q.Eof())
    return false;
  const int ugyfel = q.AsInteger(QStringLiteral("ugyfelid"));
  const QString szam = q.AsString(QStringLiteral("hivatkozasiszam")).trimmed();
  const QDateTime ma = QDate::currentDate().startOfDay();
  // The rate is 1 because the invoice is in the home currency. The comment names the first receipt
  // only and is replaced below when several were asked for.
  vegrehajtas(QStringLiteral("insert into tempbejovoszamla (ID, SZAMLASZAM, UGYFELID, MEGJEGYZES, FIZMODKOD, KELT, "
                             "TELJESITES, ESEDEKESSEG, TIZEDESBEALLITASOK, DEVIZANEM, ARFOLYAM) "
                             "values (0, coalesce(?, ''), ?, ?, ?, ?, ?, ?, '', ?, 1)"),
              {szam, ugyfel,
               QStringLiteral("Ez a bejövő számla a(z) ") + q.AsString(QStringLiteral("id")) +
                   QStringLiteral(". sorszámú bevételezés alapján készült."),
               alapFizmod(), ma, ma, ma, AlapDevizanem()});
  // The partner's own payment method replaces the default one here, before ujFejDatumai derives
  // the due date from it.
  BejovoszamlaUgyfelBeallitas(ugyfel, true);
  bool egyPartner = true, egySzam = true;
  for (q.Next(); !q.Eof(); q.Next()) {
    // Every later receipt is compared with the first one, so a single difference is enough. An
    // empty number beside a filled one counts as a difference.
    egyPartner &= q.AsInteger(QStringLiteral("ugyfelid")) == ugyfel;
    egySzam &= q.AsString(QStringLiteral("hivatkozasiszam")).trimmed() == szam;
  }
  // Only the id is cleared here. BejovoszamlaBetoltese sets the partner again from this 0 at its
  // end, and that blanks the name; the payment method taken from the first partner stays.
  if (!egyPartner)
    fejIras(QStringLiteral("UGYFELID = 0"));
  if (!egySzam)
    fejIras(QStringLiteral("SZAMLASZAM = ''"));
  if (idk.size() > 1) {
    QStringList l;
    for (int id : idk)
      l << QString::number(id);
    // For receipts 12 and 15 the join gives "12., 15" and the text after it adds the last full
    // stop.
    fejIras(QStringLiteral("MEGJEGYZES = ?"), {QStringLiteral("Ez a bejövő számla a(z) ") + l.join(QStringLiteral("., ")) +
                                                  QStringLiteral(". sorszámú bevételezések alapján készült.")});
  }
  return true;
}

// Every line of the receipts in their order, equal ones merged when the
// company asks for it.
void bevetelezesTetelek(const QList<int>& idk) {
  // FEJID stays 0 until the invoice is stored, and each line starts as 100 percent deductible. The
  // lines follow the receipts' ids, not their dates as the header does.
  const int db = Lekerdezes(MainConnection).ExecSQL(
      QStringLiteral("insert into tempbejovoszamlatetel (FEJID, TERMEKID, TERMEKNEV, TERMEKKOD, CIKKSZAM, VTSZ, MEE, "
                     "MENNYISEG, EGYSEGARNETTO, EGYSEGARBRUTTO, NETTO, AFA, BRUTTO, AFAKOD, MEGJEGYZES, "
                     "SZAZALEKBANLEVONHATO) select 0, termekid, termeknev, termekkod, cikkszam, vtsz, mee, mennyiseg, "
                     "egysegarnetto, egysegarbrutto, netto, afa, brutto, afakod, megjegyzes, 100 from biztetel "
                     "where fejtipus='+' and fejid = any(?::int[]) order by fejid, id"),
      {BejovoszamlaForrasTomb(idk)});
  // A single line has nothing to merge with, so the setting matters from two lines up.
  if (db > 1 && BeallitasOlvas(QStringLiteral("Több bevétnél sorösszevonás"), QStringLiteral("1")) == QLatin1String("1"))
    TobbtetelGongyolese(BejovoszamlaTetelMunkaTabla, AlapDevizanem(), 2);
}

int fizmodNapok() { return FizmodEsedekessegNapok(BejovoszamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt()); }

bool teljesitesbolFizethato(const TBejovoszamla& b) {
  return b.TeljesitesFelajanlas == QLatin1String("TELJBOLFIZHAT");
}

}  // namespace

void BejovoszamlaMunkaTablakTorlese() {
  for (const char* t : {"tempbejovoszamla", "tempbejovoszamlatetel", "tempbejovoszamlatetel_termekdij"})
    vegrehajtas(QStringLiteral("drop table if exists pg_temp.") + QString::fromLatin1(t));
}

// Queries the table on every call, so a value just written is seen at once. Without a header row
// the result is an invalid QVariant, which callers turn into 0, an empty text or an invalid date.
QVariant BejovoszamlaFejErtek(const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select * from tempbejovoszamla"));
  return q.Eof() ? QVariant() : q.Ertek(mezo);
}

void BejovoszamlaFejIras(const QString& mezo, const QVariant& ertek) {
  Lekerdezes q(MainConnection);
  // Opened without rows, just to learn the column names. The field name goes into the SQL text of
  // the update, so a name that is not a column is dropped silently here.
  q.Open(QStringLiteral("select * from tempbejovoszamla limit 0"));
  if (!q.VanMezo(mezo))
    return;
  q.Close();
  fejIras(mezo + QStringLiteral(" = ?"), {ertek});
}

bool BejovoszamlaBetoltese(TBejovoszamla& b) {
  b.EredetiDevizanem.clear();
  b.EredetiSzamlaszam.clear();
  b.Csatolmanyok.clear();
  b.ForrasBuildNo.clear();
  // The name doubles as the switch for the fee steps, so it must be set before the tables are
  // created.
  b.TermekdijTablaNev = TermekdijHasznalatban() ? BejovoszamlaTermekdijMunkaTabla : QString();
  b.TeljesitesFelajanlas = BeallitasOlvas(QStringLiteral("Teljesítés felajánlás dátuma"), QStringLiteral("ESEDEKESSEG"));
  munkaTablakLetrehozasa(b);
  const QList<int> forrasok = BejovoszamlaForrasAzonositok(b);
  const bool rendelesbol = b.ForrasTipus == BejovoszamlaForrasSzallMegrendeles;
  // The goods receipts' BUILDNO before their headers and lines: one changed
  // after it is refused at the save.
  if (!b.Modositas() && b.ForrasTipus == BejovoszamlaForrasBevetelezes)
    b.ForrasBuildNo = ForrasBuildNo(QStringLiteral("BEVETBIZONYLAT"), forrasok);
  // The header goes first and decides: when it reports false, no lines are read and the invoice
  // falls back to an empty one.
  const bool forrasbol =
      !b.Modositas() && (rendelesbol ? SzallMegrendelesbolBejovoszamlaFej(forrasok)
                                     : b.ForrasTipus == BejovoszamlaForrasBevetelezes && bevetelezesFej(forrasok));
  if (forrasbol && rendelesbol) {
    SzallMegrendelesbolBejovoszamlaTetelek(forrasok);
  } else if (forrasbol) {
    bevetelezesTetelek(forrasok);
  } else if (!b.ForrasTipus.isEmpty()) {
    // The sources are gone, so every trace of them is cleared. ForrasID above all must become 0:
    // it holds a source document's id, and masolat below would take it for an invoice's.
    b.ForrasBuildNo.clear();
    b.ForrasJelolve.clear();
    b.ForrasTipus.clear();
    b.ForrasIDLista.clear();
    b.ForrasID = 0;
  }
  const bool megvan = !forrasbol && b.ForrasID > 0 && masolat(b, b.ForrasID);
  if (b.Modositas()) {
    b.Felirat = QStringLiteral("Bejövő számla módosítása");
    if (!megvan) {
      FigyelmeztetoUzenet(QStringLiteral("Ezt a számlát egy másik felhasználó törölte a rendszerből!"));
      return false;
    }
    // Taken from the loaded header before the user can edit it, to show later what was stored.
    b.EredetiDevizanem = BejovoszamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
    b.EredetiSzamlaszam = BejovoszamlaFejErtek(QStringLiteral("SZAMLASZAM")).toString().trimmed();
    csatolmanyokBetoltese(b, b.BizonylatID);
  } else {
    b.Felirat = QStringLiteral("Új bejövő számla rögzítése");
    if (forrasbol) {
      ujFejDatumai(b);
    } else if (megvan) {
      // The lines are cut off from the stored invoice but keep their own ids, because the copied
      // fee rows refer to them through TETELSORID.
      vegrehajtas(QStringLiteral("update tempbejovoszamlatetel set FEJID = 0"));
      fejIras(QStringLiteral("ID = 0, NETTO = 0, AFA = 0, BRUTTO = 0, FIZETENDO = 0, TIZEDESBEALLITASOK = ''"));
      csatolmanyokBetoltese(b, b.ForrasID);
    } else {
      // The copy source was not found. With ForrasID at 0 the invoice also counts as an empty new
      // one for BejovoszamlaIntelligensFelajanlas.
      b.ForrasID = 0;
      uresFej();
      ujFejDatumai(b);
    }
    // Applies to all new invoices, copies included. A modified invoice skips it and keeps the
    // BUILDNO and settlement it was loaded with.
    fejIras(QStringLiteral("BUILDNO = 0, KIEGYENLITVE = 0, KIEGYENLITES = NULL"));
  }
  // The name is not a column of BEJOVOSZAMLA, so it is looked up on every path. The payment method
  // is not taken over, as that would overwrite the one loaded or chosen above.
  BejovoszamlaUgyfelBeallitas(BejovoszamlaFejErtek(QStringLiteral("UGYFELID")).toInt(), false);
  fejIras(QStringLiteral("TIZEDESBEALLITASOK = ?"), {BejovoszamlaTizedesbeallitasok()});
  return true;
}

bool BejovoszamlaUgyfelBeallitas(int ugyfelId, bool fizmodAtvetel) {
  if (ugyfelId <= 0) {
    // Only the name is blanked; UGYFELID is left as it is. A positive id that does not exist
    // changes nothing at all.
    fejIras(QStringLiteral("UGYFELNEV = ''"));
    return false;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID, SZLANEV, FIZMODKOD from UGYFEL where ID = ?"), {ugyfelId});
  if (q.Eof())
    return false;
  fejIras(QStringLiteral("UGYFELID = ?, UGYFELNEV = ?"), {ugyfelId, q.AsString(QStringLiteral("SZLANEV"))});
  const int fizmod = q.AsInteger(QStringLiteral("FIZMODKOD"));
  if (fizmodAtvetel && fizmod != 0 && fizmod != BejovoszamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt())
    fejIras(QStringLiteral("FIZMODKOD = ?"), {fizmod});
  return true;
}

QString BejovoszamlaIntelligensFelajanlas(const TBejovoszamla& b, int ugyfelId) {
  if (b.ForrasID != 0 || ugyfelId <= 0 ||
      BeallitasOlvas(QStringLiteral("EU adomentes eszleles"), QStringLiteral("0")) != QLatin1String("1"))
    return QString();
  Lekerdezes q(MainConnection);
  IntelligensFelajanlasLekerdezes(q, QStringLiteral("BEJOVOSZAMLA"), ugyfelId);
  if (!q.Active() || q.Eof())
    return QString();
  const int fizmod = q.AsInteger(QStringLiteral("FIZMODKOD"));
  if (fizmod != BejovoszamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt())
    BejovoszamlaFizmodValtozas(b, fizmod);
  const QString deviza = q.AsString(QStringLiteral("DEVIZANEM")).toUpper();
  return deviza != BejovoszamlaFejErtek(QStringLiteral("DEVIZANEM")).toString().toUpper() ? deviza : QString();
}

void BejovoszamlaEsedekessegAllitas(const TBejovoszamla& b) {
  const QDate kelt = fejDatum(QStringLiteral("KELT"));
  if (!kelt.isValid() || b.ImportMod())
    return;
  // Under this rule the due date hangs on the fulfilment date, which is never changed here.
  // Without a valid fulfilment date the due date stays too.
  if (teljesitesbolFizethato(b)) {
    const QDate teljesites = fejDatum(QStringLiteral("TELJESITES"));
    if (teljesites.isValid())
      fejIras(QStringLiteral("ESEDEKESSEG = ?"), {teljesites.addDays(fizmodNapok()).startOfDay()});
    return;
  }
  const QDate esedekesseg = kelt.addDays(fizmodNapok());
  fejIras(QStringLiteral("ESEDEKESSEG = ?"), {esedekesseg.startOfDay()});
  // With no rule set, a fulfilment date already there is kept. Otherwise it follows the due date
  // or the issue date: issued on the 10th with 8 days, it becomes the 18th or the 10th.
  if (b.TeljesitesFelajanlas.isEmpty() && fejDatum(QStringLiteral("TELJESITES")).isValid())
    return;
  fejIras(QStringLiteral("TELJESITES = ?"),
          {(b.TeljesitesFelajanlas == QLatin1String("ESEDEKESSEG") ? esedekesseg : kelt).startOfDay()});
}

void BejovoszamlaFizmodValtozas(const TBejovoszamla& b, int fizmodId) {
  fejIras(QStringLiteral("FIZMODKOD = ?"), {fizmodId});
  BejovoszamlaEsedekessegAllitas(b);
}

void BejovoszamlaKeltValtozas(const TBejovoszamla& b, const QDate& kelt) {
  // An unchanged date must stop here, since recalculating would overwrite a due date the user had
  // entered by hand.
  if (kelt.isValid() && kelt == fejDatum(QStringLiteral("KELT")))
    return;
  fejIras(QStringLiteral("KELT = ?"), {(kelt.isValid() ? kelt : QDate::currentDate()).startOfDay()});
  if (!teljesitesbolFizethato(b))
    BejovoszamlaEsedekessegAllitas(b);
}

void BejovoszamlaTeljesitesValtozas(const TBejovoszamla& b, const QDate& teljesites) {
  if (teljesites.isValid() && teljesites == fejDatum(QStringLiteral("TELJESITES")))
    return;
  // An emptied field is refilled from the due date or the issue date, as the rule says. The due
  // date moves along only when it is counted from fulfilment.
  const QDate uj = teljesites.isValid() ? teljesites
                   : b.TeljesitesFelajanlas == QLatin1String("ESEDEKESSEG") ? fejDatum(QStringLiteral("ESEDEKESSEG"))
                                                                            : fejDatum(QStringLiteral("KELT"));
  fejIras(QStringLiteral("TELJESITES = ?"), {uj.startOfDay()});
  if (teljesitesbolFizethato(b))
    BejovoszamlaEsedekessegAllitas(b);
}

void BejovoszamlaEsedekessegValtozas(const TBejovoszamla& b, const QDate& esedekesseg) {
  // A date that was entered is stored as given and no other date follows it. An emptied one is
  // worked out again: a base on the 5th and 15 days give the 20th.
  if (esedekesseg.isValid()) {
    fejIras(QStringLiteral("ESEDEKESSEG = ?"), {esedekesseg.startOfDay()});
    return;
  }
  const QDate alap = fejDatum(teljesitesbolFizethato(b) ? QStringLiteral("TELJESITES") : QStringLiteral("KELT"));
  fejIras(QStringLiteral("ESEDEKESSEG = ?"), {alap.addDays(fizmodNapok()).startOfDay()});
}

QString BejovoszamlaTizedesbeallitasok() { return QString::number(KeszletMennyisegTizedes()) + QStringLiteral("922"); }

bool BejovoszamlaTetelekAtvaltasa(double szorzo) {
  return TetelekDevizaAtvaltasa(QStringLiteral("BEJOVOSZAMLATETEL"), BejovoszamlaTetelMunkaTabla, 9, szorzo, 2);
}

QList<int> BejovoszamlaForrasAzonositok(const TBejovoszamla& b) {
  QList<int> idk;
  static const QRegularExpression szam(QStringLiteral("\\d+"));
  // Picks out each run of digits, so brackets, commas and spaces do not matter. Order and repeats
  // are kept, and the list is empty when ForrasID is not positive either.
  for (auto it = szam.globalMatch(b.ForrasIDLista); it.hasNext();)
    idk << it.next().captured().toInt();
  if (idk.isEmpty() && b.ForrasID > 0)
    idk << b.ForrasID;
  return idk;
}

QString BejovoszamlaForrasTomb(const QList<int>& idk) {
  QStringList l;
  for (int id : idk)
    l << QString::number(id);
  // An empty list gives "{}", which matches no row in "= any(...)".
  return QLatin1Char('{') + l.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString BejovoszamlaForrasTomb(const TBejovoszamla& b) { return BejovoszamlaForrasTomb(BejovoszamlaForrasAzonositok(b)); }
