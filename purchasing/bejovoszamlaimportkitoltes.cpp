// The entry window's import mode: a new incoming invoice filled from the
// downloaded header row and its lines.
#include <QLineEdit>
#include <QPalette>
#include <cmath>
#include <QPalette>

#include "common/adatlekerdezesek.h"
#include "common/szamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/ui/uzenetek.h"
#include "purchasing/bejovoszamla.h"
#include "purchasing/bejovoszamlaimport.h"
#include "purchasing/bejovoszamlarogzit.h"

namespace {

double kerekit2(double ertek) { return KerekitesTizedesre(ertek, 2); }

// The local names searched for the service's payment-method word, in order,
// and the word the warning names; empty names for a word not searched.
std::pair<QStringList, QString> fizmodNevek(const QString& szo, int napok) {
  const QString d = QString::number(napok);
  if (szo == QLatin1String("TRANSFER")) {
    // For 8 days the order is "átutalás", "átutalás (8 nap)", "átutalás 8 nap", the same three for
    // "utalás", then "transfer". The plain name comes first, so it wins over one that states the
    // days.
    QStringList nevek;
    for (const QString& alap : {QStringLiteral("átutalás"), QStringLiteral("utalás")})
      nevek << alap << alap + QStringLiteral(" (") + d + QStringLiteral(" nap)") << alap + QLatin1Char(' ') + d + QStringLiteral(" nap");
    return {nevek << QStringLiteral("transfer"), QStringLiteral("átutalás")};
  }
  if (szo == QLatin1String("CASH"))
    return {{QStringLiteral("készpénz"), QStringLiteral("cash")}, QStringLiteral("készpénz")};
  if (szo == QLatin1String("CARD"))
    return {{QStringLiteral("bankKártya"), QStringLiteral("bankKártyás"), QStringLiteral("hitelkártya"),
             QStringLiteral("card"), QStringLiteral("kártya"), QStringLiteral("kártyás")},
            QStringLiteral("bankkártya")};
  if (szo == QLatin1String("VOUCHER"))
    return {{QStringLiteral("utalvány"), QStringLiteral("váltó"), QStringLiteral("voucher")}, QStringLiteral("utalvány")};
  return {};
}

// The payment method of the word, else the default one kept with a warning.
void fizetesiMod(const QString& szo, int napok) {
  // The word is trimmed and upper-cased because fizmodNevek compares it exactly. An unknown or
  // empty word gives no names, which skips the search and selects the warning without a method
  // name.
  const auto [nevek, jelentett] = fizmodNevek(szo.trimmed().toUpper(), napok);
  if (!nevek.isEmpty()) {
    Lekerdezes q(MainConnection);
    // coalesce keeps rows whose TOROLT is null; a bare comparison with null would drop them.
    q.Open(QStringLiteral("select ID, MEGNEVEZES from FIZMOD where coalesce(TOROLT, '') <> 'T' order by ID"));
    // The names form the outer loop, so their order decides before the ID does: a later row with
    // the first name beats an earlier row with the second. First() rewinds the same result for
    // each name.
    for (const QString& nev : nevek)
      for (q.First(); !q.Eof(); q.Next())
        if (q.AsString(QStringLiteral("MEGNEVEZES")).compare(nev, Qt::CaseInsensitive) == 0) {
          BejovoszamlaFejIras(QStringLiteral("FIZMODKOD"), q.AsInteger(QStringLiteral("ID")));
          return;
        }
  }
  // The empty new invoice already carries the default payment method.
  FigyelmeztetoUzenet(jelentett.isEmpty()
                          ? QStringLiteral("FIGYELEM! A fizetési mód automatikusan nem megállapítható (a számla kiállítója "
                                           "nem adta meg az adatszolgáltatásban a fizetési módot)!")
                          : QStringLiteral("FIGYELEM! A fizetési mód automatikusan nem megállapítható: \"") + jelentett +
                                QLatin1Char('"'));
}

// The only domestic partner whose tax number starts with the same 8
// characters; 0 when none or several.
int ugyfelAdoszambol(const QString& adoszam) {
  Lekerdezes q(MainConnection);
  // Two rows are enough to tell a single match from several, hence the limit. Several matches
  // count as none, so no partner is picked by chance.
  q.Open(QStringLiteral("select ID from UGYFEL where substring(ADOSZAM,1,8) = ? and ") + MagyarorszagSQLFeltetel(QString()) +
             QStringLiteral(" limit 2"),
         {adoszam.left(8)});
  return q.RecordCount() == 1 ? q.AsInteger(QStringLiteral("ID")) : 0;
}

// Gives the name in the first row, or an empty text when there is none, which the callers use as
// "not found". The statement has to select MEGNEVEZES.
QString devizaNev(const QString& sql, const QVariantList& ertekek = {}) {
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return q.Eof() ? QString() : q.AsString(QStringLiteral("MEGNEVEZES"));
}

// The local currency of the downloaded code; a missing one warns and takes
// the default currency; empty keeps the loaded one.
QString devizanem(const QString& kod) {
  // Either spelling of the forint finds whichever one the local table has, with "Ft" preferred:
  // code "HUF" gives "Ft" if both exist. If neither does, the result is empty and no warning is
  // shown.
  if (kod == QLatin1String("FT") || kod == QLatin1String("HUF")) {
    const QString ft = devizaNev(QStringLiteral("select MEGNEVEZES from DEVIZANEM where MEGNEVEZES = 'Ft'"));
    return ft.isEmpty() ? devizaNev(QStringLiteral("select MEGNEVEZES from DEVIZANEM where MEGNEVEZES = 'HUF'")) : ft;
  }
  const QString talalt = devizaNev(QStringLiteral("select MEGNEVEZES from DEVIZANEM where MEGNEVEZES = ?"), {kod});
  if (!talalt.isEmpty())
    return talalt;
  FigyelmeztetoUzenet(QStringLiteral("Figyelem! \"") + kod + QStringLiteral("\" pénznem nem található! "));
  // Without "nulls last" a descending sort could put currencies with a null flag ahead of the
  // default one. If none is flagged, the first by name is taken.
  return devizaNev(QStringLiteral(
      "select MEGNEVEZES from DEVIZANEM order by (ALAPERTELMEZETT = 'T') desc nulls last, MEGNEVEZES limit 1"));
}

// Appends the downloaded lines to the entry window's working table under header 0. The two column
// lists match by position, so a column added to one has to be added at the same place in the
// other. It has to run before kerekitesiSor, which sums the copied lines.
void tetelek() {
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral(
          "insert into tempbejovoszamlatetel (fejid,termekid,termeknev,altertermeknev,termekkod,cikkszam,vtsz,mee,mennyiseg,"
          "egysegarnetto,egysegarbrutto,netto,afa,brutto,afakod,megjegyzes,szazalekbanlevonhato) select 0,termekid,termeknev,"
          "altertermeknev,termekkod,cikkszam,vtsz,mee,mennyiseg,egysegarnetto,egysegarbrutto,netto,afa,brutto,afakod,"
          "megjegyzes,szazalekbanlevonhato from tempnavbejszamlatetelimport order by id"));
}

// One "Kerekítés" line of the difference between the reported gross and the
// lines' at the invoice's highest VAT rate.
void kerekitesiSor(double netto, double afa) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select sum(NETTO) as NETTO, sum(AFA) as AFA from tempbejovoszamlatetel"));
  // Each sum is rounded before the addition and the total after it, so that the tiny remainders of
  // floating-point sums do not pass for a difference. The values are read here because q is
  // reopened below.
  const double szamitott = kerekit2(kerekit2(q.AsFloat(QStringLiteral("NETTO"))) + kerekit2(q.AsFloat(QStringLiteral("AFA"))));
  const double kulonbseg = kerekit2(kerekit2(netto + afa) - szamitott);
  // The difference is judged in whole cents: 0.01 gives 1 and adds a line, 0 adds none. A negative
  // difference counts too and leads to a line with negative amounts.
  if (std::trunc(std::round(kulonbseg * 100)) == 0)
    return;
  q.Open(QStringLiteral("select tmp.AFAKOD, a.KULCS from tempnavbejszamlatetelimport tmp, AFAKULCS a where tmp.AFAKOD = a.ID "
                        "order by a.KULCS desc limit 1"));
  // With no downloaded line tied to a known VAT rate there is no code to book under, so the
  // difference stays without a line.
  if (q.Eof())
    return;
  const double kulcs = q.AsFloat(QStringLiteral("KULCS"));
  // The difference is a gross amount. For 1.27 at 27 percent, if NettoBruttobol returns 1.00, the
  // VAT is 0.27 and the net 1.00. At a zero rate the whole difference is net.
  const double sorAfa = kulcs != 0 ? kerekit2(kulonbseg - NettoBruttobol(kulonbseg, kulcs, 2)) : 0;
  // Net is taken as what remains after the VAT, so the two add up to the difference again.
  const double sorNetto = kerekit2(kulonbseg - sorAfa);
  // The quantity is 1, so the unit prices equal the line's net and gross amounts.
  q.ExecSQL(QStringLiteral("insert into tempbejovoszamlatetel (fejid,termekid,termeknev,mennyiseg,mee,afakod,egysegarnetto,"
                           "egysegarbrutto,netto,afa,brutto,szazalekbanlevonhato) values (0,0,'Kerekítés',1,'db',?,?,?,?,?,?,"
                           "100)"),
            {q.AsInteger(QStringLiteral("AFAKOD")), sorNetto, kulonbseg, sorNetto, sorAfa, kulonbseg});
}

}  // namespace

// Fills the header field by field, then the lines, then the rounding line, which needs the lines
// in place. If the header row does not exist, nothing is written and both returned values are 0.
TBejovoszamlaImportKitoltes BejovoszamlaImportAdatok(int fejId) {
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select * from tempnavbejszamlafejimport where id = ?"), {fejId});
  if (f.Eof())
    return {};
  const QDate kelt = f.AsDateTime(QStringLiteral("kelt")).date();
  BejovoszamlaFejIras(QStringLiteral("SZAMLASZAM"), f.AsString(QStringLiteral("szamlaszam")));
  // The days from issue to due date go into the names searched: due 8 days after issue looks for
  // "átutalás 8 nap" among others.
  fizetesiMod(f.AsString(QStringLiteral("fizetesimod")), kelt.daysTo(f.AsDateTime(QStringLiteral("esedekesseg")).date()));
  for (const char* mezo : {"KELT", "TELJESITES", "ESEDEKESSEG"})
    BejovoszamlaFejIras(QLatin1String(mezo), f.Ertek(QString::fromLatin1(mezo).toLower()));

  // A partner already given in the header row takes precedence; the tax number is tried only when
  // there is none.
  int ugyfel = f.AsInteger(QStringLiteral("ugyfelid"));
  const QString adoszam = f.AsString(QStringLiteral("adoszam")).trimmed();
  if (ugyfel == 0 && !adoszam.isEmpty())
    ugyfel = ugyfelAdoszambol(adoszam);
  // The partner is set only for a nonzero ID, and a failure to set it is handled like no partner:
  // ID 0 with the downloaded name, so the supplier can still be read in the window. The returned 0
  // then makes the name box red.
  if (ugyfel == 0 || !BejovoszamlaUgyfelBeallitas(ugyfel, false)) {
    ugyfel = 0;
    BejovoszamlaFejIras(QStringLiteral("UGYFELID"), 0);
    BejovoszamlaFejIras(QStringLiteral("UGYFELNEV"), f.AsString(QStringLiteral("ugyfelnev")));
  }

  const QString deviza = devizanem(f.AsString(QStringLiteral("devizanem")).trimmed());
  if (!deviza.isEmpty())
    BejovoszamlaFejIras(QStringLiteral("DEVIZANEM"), deviza);
  tetelek();
  kerekitesiSor(f.AsFloat(QStringLiteral("netto")), f.AsFloat(QStringLiteral("afa")));
  return {ugyfel, f.AsFloat(QStringLiteral("arfolyam"))};
}

// Runs in the entry window while the walk's shared header id is set. The tables are filled first
// and the display is refreshed from them afterwards, ending with the totals, which come after the
// lines have been reloaded.
void TBejovoszamlaRogzitForm::ImportModKitoltes() {
  const TBejovoszamlaImportKitoltes k = BejovoszamlaImportAdatok(BejovoszamlaImportFej());
  // Read after the filling, so it holds the imported currency and not the one the empty invoice
  // started with.
  m_elozoDevizanem = FejErtek(QStringLiteral("DEVIZANEM")).toString();
  FejMegjelenites();
  devizaBeallitasok(true);
  // Set after the currency settings, so the downloaded rate is the last one written here.
  setArfolyam(k.Arfolyam);
  TeteladatokFrissitese();
  CalcOsszesen();
  if (k.UgyfelID != 0)
    return;
  // No partner: the name box is red until one is chosen.
  const QPalette eredeti = DBUgyfelnev->palette();
  QPalette piros = eredeti;
  piros.setColor(QPalette::Base, QColor(255, 0, 0));
  DBUgyfelnev->setPalette(piros);
  // The original palette is captured by value because this method has returned by the time the
  // text changes. Typing alone does not clear the red; that takes a partner ID above 0 in the
  // header.
  connect(DBUgyfelnev, &QLineEdit::textChanged, this, [this, eredeti] {
    if (FejErtek(QStringLiteral("UGYFELID")).toInt() > 0)
      DBUgyfelnev->setPalette(eredeti);
  });
}
