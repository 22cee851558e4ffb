// Building the invoice of one order in the working tables, its number, and
// its saving in one transaction.
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QTextDocument>
#include <cmath>

#include "common/automataosszeszereles.h"
#include "common/beallitasok.h"
#include "common/bizonylattomb.h"
#include "common/cimblokk.h"
#include "common/cimbontas.h"
#include "common/forditas.h"
#include "common/keszletellenorzes.h"
#include "common/keszletutokep.h"
#include "common/kiallitasmentes.h"
#include "common/kiegyenlites.h"
#include "common/kozos.h"
#include "common/sorszamok.h"
#include "documents/qvik.h"
#include "documents/szamlamentes.h"
#include "documents/szamlamentesutan.h"
#include "invoices/kotegeltszamlazas.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"
#include "platform/db/sqlszoveg.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/foablakadatok.h"
#include "taxauthority/adoszamellenorzes.h"
#include "taxauthority/navlog.h"

namespace {

const QString kSortores = QStringLiteral("\r\n");
// The SQL further down also spells these two table names out literally, so renaming a table means
// changing both the constant and those statements.
const QString kCimTabla = QStringLiteral("tempbizonylatcimbontas");
const QString kFejTabla = QStringLiteral("tempbizonylat");

// The head columns written, in the order of the insert.
const QStringList& fejOszlopok() {
  // Each name is both a column of szamla and a key of Fej. mentesTranzakcioban walks this list
  // once to collect the values and the placeholders, so a name added here needs a value in Fej
  // under the same spelling; a missing key would bind an invalid QVariant. KIALLITOADATOK is
  // filled by cimSorKeszitese, the rest by fejKeszitese.
  static const QStringList o{
      QStringLiteral("SZAMLASZAM"),      QStringLiteral("SZAMLAEV"),        QStringLiteral("SZAMLASORSZAM"),
      QStringLiteral("KIALLITONEV"),     QStringLiteral("KIALLITOADATOK"),  QStringLiteral("UGYFELID"),
      QStringLiteral("UGYFELNEV"),       QStringLiteral("UGYFELADATOK"),    QStringLiteral("FIZMODKOD"),
      QStringLiteral("FIZMODNYOMT"),     QStringLiteral("KELT"),            QStringLiteral("TELJESITES"),
      QStringLiteral("ESEDEKESSEG"),     QStringLiteral("KIEGYENLITES"),    QStringLiteral("NETTO"),
      QStringLiteral("AFA"),             QStringLiteral("BRUTTO"),          QStringLiteral("FIZETENDO"),
      QStringLiteral("KIEGYENLITVE"),    QStringLiteral("FELSOMEGJEGYZES"), QStringLiteral("ALSOMEGJEGYZES"),
      QStringLiteral("PELDANYSZAM"),     QStringLiteral("HIVATKOZASISZAM"), QStringLiteral("HIVATKOZASJELZO"),
      QStringLiteral("BUILDNO"),         QStringLiteral("TIZEDESBEALLITASOK"), QStringLiteral("LOGOID"),
      QStringLiteral("NYELVELSO"),       QStringLiteral("NYELVMASOD"),      QStringLiteral("DEVIZANEM"),
      QStringLiteral("ARFOLYAM"),        QStringLiteral("CSOPORT1"),        QStringLiteral("TIPUSINFO"),
      QStringLiteral("FELHASZNALONEV"),  QStringLiteral("SZALLITOKESZULT"), QStringLiteral("FIZETVEPECSET"),
      QStringLiteral("NAVSTATUS"),       QStringLiteral("ESZAMLAFILE"),     QStringLiteral("KIKULDVE"),
      QStringLiteral("KESZLETKEZELES"),  QStringLiteral("NYOMTVERZIO"),     QStringLiteral("PAYMENTURL"),
      QStringLiteral("PAYMENTREFERENCE")};
  return o;
}

// Used both as the insert's target list and as its select list, so the copy goes by name and each
// column must exist in tempbizonylattetel and in biztetel. The id is left out on purpose: the
// saved line gets a new one.
const QString kTetelOszlopok = QStringLiteral(
    "fejtipus,fejid,termekid,termeknev,termeknevnyomt,termekkod,cikkszam,vtsz,mee,mennyiseg,egysegarnetto,"
    "egysegarbrutto,netto,afa,brutto,origegysegarnetto,origegysegarbrutto,afakod,megjegyzes,kedvezmeny,arkategid,"
    "keszletvaltozas,datum,raktarid,suly,terfogat,gyariszam,szavatossagido,lotazonosito,navcaseid");
// Serves as target and source list in the same way; fejid and fejtipus are set on the working row
// just before the copy.
const QString kCimOszlopok = QStringLiteral(
    "fejid,fejtipus,kialladatok,kprofilid,vevoadatok,kiall_orszag,kiall_irsz,kiall_varos,kiall_utca,kiall_adoszam,"
    "kiall_euadoszam,kiall_csopadoszam,kiall_egyebfent,kiall_egyeblent,vevo_orszag,vevo_irsz,vevo_varos,vevo_utca,"
    "vevo_adoszam,vevo_euadoszam,vevo_csopadoszam,vevo_egyebfent,vevo_egyeblent");
// Both inserts that use this list supply the first two columns themselves, the literal 'K' and a
// line id, and select the others by position. A change of order here must be repeated in both
// selects.
const QString kTermekdijOszlopok = QStringLiteral(
    "tablatipus,tetelsorid,termekdijid,tipus,ktkod,megnevezes,dijtetel,mee,megjegyzes,mennyiseg,mennyiseg1re,nyomtrejt");

// Surrounding spaces and letter case do not count, and two blank values are equal, so a null text
// matches an empty one.
bool egyezik(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The plain text as rich text in the font at size 10.
QString RTFSzovegbol(const QString& szoveg, const QString& betuTipus) {
  QTextDocument dok;
  QFont betu(betuTipus);
  betu.setPointSize(10);
  dok.setDefaultFont(betu);
  dok.setPlainText(szoveg);
  return RTFMentes(dok);
}

}  // namespace

// Copies the order's lines with their ids and fejid as they stand. The ids serve until the save as
// the key that ties fee rows and translated names to a line; fejid holds the order's id until
// mentesTranzakcioban replaces it.
bool TKotegeltSzamlazasForm::tetelekMasolasa(Lekerdezes& q, int rendelesId) {
  // CREATE TABLE AS takes no parameters: the id goes in as an integer.
  q.ExecSQL(QStringLiteral("create temp table tempbizonylattetel as select * from megrendelestetel where fejid=") +
            QString::number(rendelesId));
  // An order line lacks these columns, but kTetelOszlopok selects them for biztetel, so they must
  // be here even where they stay null.
  q.ExecSQL(QStringLiteral("alter table tempbizonylattetel add column fejtipus char(1) null, "
                           "add column keszletvaltozas double precision null, add column datum timestamp null, "
                           "add column suly double precision null, add column terfogat double precision null, "
                           "add column gyariszam text null, add column szavatossagido timestamp null, "
                           "add column lotazonosito varchar(20) null, add column navcaseid int null"));
  // With stock movement on, a line of 5 pieces gets a stock change of -5; with it off, the change
  // is 0. Weight and volume start from 0 so that a line whose product is not found in termek does
  // not keep a null.
  q.ExecSQL(QStringLiteral("update tempbizonylattetel set fejtipus='S', datum=?, keszletvaltozas=") +
                (KeszletMozgatas ? QStringLiteral("0-mennyiseg") : QStringLiteral("0")) +
                QStringLiteral(", suly=0, terfogat=0"),
            {DatumKelt->date().startOfDay()});
  if (m_sulyTerfogat != QLatin1String("Kikapcsolva"))
    q.ExecSQL(QStringLiteral("update tempbizonylattetel bt set suly=t.suly, terfogat=t.terfogat from termek t "
                             "where bt.termekid=t.id"));
  return true;
}

// Starts from the partner's own invoice note and adds the delivery address only when the setting
// asks for it, postcode, town and street are all filled, and the address differs from the billing
// one. Otherwise the note goes back unchanged, possibly empty.
QString TKotegeltSzamlazasForm::pluszSzoveg(const Lekerdezes& r) const {
  QString plusz = r.AsString(QStringLiteral("megjegyzesszla"));
  const auto m = [&r](const char* mezo) { return r.AsString(QString::fromLatin1(mezo)); };
  // Name and country are not required here: an address without them still counts as a delivery
  // address.
  const bool szallitasiCim = !m("posirsz").trimmed().isEmpty() && !m("posvaros").trimmed().isEmpty() &&
                             !m("poscim").trimmed().isEmpty();
  // One differing field is enough to print the block. The same street under another recipient's
  // name is therefore shown.
  const bool mindEgyezik = egyezik(m("ugyfelnev"), m("posnev")) && egyezik(m("szlaorszag"), m("posorszag")) &&
                           egyezik(m("szlairsz"), m("posirsz")) && egyezik(m("szlavaros"), m("posvaros")) &&
                           egyezik(m("szlacim"), m("poscim"));
  if (!m_szallitasiCimNyomtatas || !szallitasiCim || mindEgyezik)
    return plusz;
  const int l1 = NyelvCombo1->currentData().toInt();
  const int l2 = NyelvCombo2->currentData().toInt();
  // The break comes first even when the note is empty. ugyfelBlokk puts another break before this
  // text, so in that case a blank line separates the heading from the customer's data.
  plusz += kSortores + ForditasLekerdezes(159, l1, l2) + QLatin1Char(':') + kSortores;
  // The recipient is printed only when it tells something new, that is when it is filled and is
  // not the customer's own name.
  if (!m("posnev").trimmed().isEmpty() && !egyezik(m("posnev"), m("ugyfelnev")))
    plusz += m("posnev") + kSortores;
  plusz += m("posirsz") + QLatin1Char(' ') + m("posvaros");
  if (!egyezik(m("posorszag"), m_alapOrszag))
    plusz += QStringLiteral(", ") + m("posorszag");
  return plusz + kSortores + m("poscim");
}

// Creates the single working address row, fills its issuer and customer halves, and leaves
// KIALLITOADATOK and PLUSZ in Fej. It must run before fejKeszitese, which reads PLUSZ from Fej
// and, through szamlaFajta, the issuer's tax number from this row.
bool TKotegeltSzamlazasForm::cimSorKeszitese(const Lekerdezes& r) {
  const TCimbontasSor sor{kCimTabla, 0, QStringLiteral("S")};
  Lekerdezes c(MainConnection);
  CimbontasSorLetrehozas(c, sor, true);
  if (!c.Active())
    return false;
  const int l1 = NyelvCombo1->currentData().toInt();
  const int l2 = NyelvCombo2->currentData().toInt();
  QString blokk;
  const int profilId = ProfilCombo->currentData().toInt();
  // With an issuer profile chosen, the profile's row is handed over and the bank fields stay
  // empty. Without one, the bank account, bank name and SWIFT code come from the order's currency,
  // and all three are empty when that currency has no row in devizanem.
  if (profilId > 0) {
    Lekerdezes profil(MainConnection);
    profil.Open(QStringLiteral("select * from szallitoiprofil where id=?"), {profilId});
    KiallitoCimblokk(l1, l2, QString(), QString(), QString(), &profil, true, &sor, false, blokk);
  } else {
    Lekerdezes d(MainConnection);
    d.Open(QStringLiteral("select bankszamlaszam, bankneve, swift from devizanem where megnevezes=?"),
           {r.AsString(QStringLiteral("devizanem"))});
    const auto mezo = [&d](const char* nev) { return d.Eof() ? QString() : d.AsString(QString::fromLatin1(nev)); };
    KiallitoCimblokk(l1, l2, mezo("bankszamlaszam"), mezo("bankneve"), mezo("swift"), nullptr, false, &sor, false, blokk);
  }
  Fej.insert(QStringLiteral("KIALLITOADATOK"), blokk);
  const QString plusz = pluszSzoveg(r);
  Fej.insert(QStringLiteral("PLUSZ"), plusz);
  // There is no where clause: the table was created anew for this order and is expected to hold
  // just the one row. The customer's fields come from the order's billing data, and the extra text
  // is stored here as well as in Fej.
  c.ExecSQL(QStringLiteral("update tempbizonylatcimbontas set vevoadatok='T', vevo_orszag=?, vevo_irsz=?, "
                           "vevo_varos=?, vevo_utca=?, vevo_adoszam=?, vevo_euadoszam=?, vevo_egyeblent=?"),
            {r.AsString(QStringLiteral("szlaorszag")), r.AsString(QStringLiteral("szlairsz")),
             r.AsString(QStringLiteral("szlavaros")), r.AsString(QStringLiteral("szlacim")),
             r.AsString(QStringLiteral("adoszam")), r.AsString(QStringLiteral("euadoszam")), plusz});
  // vevoadatok was set just above, so the count really tests that the issuer half is marked as
  // filled too, and that there is exactly one such row. Any other count makes the caller give up
  // the order.
  c.Open(QStringLiteral("select count(*) as db from tempbizonylatcimbontas where kialladatok='T' and vevoadatok='T'"));
  return c.AsInteger(QStringLiteral("db")) == 1;
}

// Works out the product fee rows by joining the working lines to the fee pairings of their
// products, so tetelekMasolasa must have run. Nothing is written when no fee table is in use or
// when the customer is marked with termekdijtilt 'T'.
void TKotegeltSzamlazasForm::termekdijSorok(int ugyfelId) {
  if (TermekdijTempTabla.isEmpty())
    return;
  if (ugyfelId != 0) {
    Lekerdezes u(MainConnection);
    u.Open(QStringLiteral("select termekdijtilt from ugyfel where id=?"), {ugyfelId});
    if (!u.Eof() && u.AsString(QStringLiteral("termekdijtilt")) == QLatin1String("T"))
      return;
  }
  const int tizedes = Foablak().SulyTizedes;
  // The outcome of this inner run is not looked at, so the build does not give up the order on its
  // account.
  HibaNelkulFut(MainConnection, [&](Lekerdezes&) {
    Lekerdezes q(MainConnection);
    // The line's temporary id goes into tetelsorid, by which the save finds the rows again. The
    // quantity is the per-piece amount times the line's quantity: 0.125 for each of 3 pieces is
    // 0.375, stored as 0.38 with two decimals, while mennyiseg1re keeps 0.125. The cast to numeric
    // is needed because PostgreSQL has no round with a digit count for double precision. mid(1)
    // drops the leading character of the table's name, which the SQL name does not have.
    q.ExecSQL(QStringLiteral("insert into ") + TermekdijTempTabla.mid(1) + QStringLiteral(" (") + kTermekdijOszlopok +
                  QStringLiteral(") select 'K', bt.id, tp.termekdijid, tt.tipus, tt.ktkod, tt.megnevezes, tt.dijtetel, "
                                 "tt.mee, tt.megjegyzes, round((tp.mennyiseg*bt.mennyiseg)::numeric, ?), tp.mennyiseg, "
                                 "tt.nyomtrejt from tempbizonylattetel bt, termekdij_parositas tp, termekdij_torzs tt "
                                 "where tp.termekdijid=tt.id and tp.termekid=bt.termekid order by bt.id, tp.id"),
              {tizedes});
  });
}

// Builds the customer's printed block from the billing data: postcode and town, the country only
// when it differs from the home country, the street on the next line, then whichever tax numbers
// are filled, then the extra text. A domestic customer with one tax number and no extra text gives
// three lines.
QString TKotegeltSzamlazasForm::ugyfelBlokk(const Lekerdezes& r, const QString& plusz) const {
  const int l1 = NyelvCombo1->currentData().toInt();
  const int l2 = NyelvCombo2->currentData().toInt();
  const auto m = [&r](const char* mezo) { return r.AsString(QString::fromLatin1(mezo)); };
  QString blokk = m("szlairsz") + QLatin1Char(' ') + m("szlavaros");
  if (!egyezik(m("szlaorszag"), m_alapOrszag))
    blokk += QStringLiteral(", ") + m("szlaorszag");
  blokk += kSortores + m("szlacim");
  if (!m("adoszam").isEmpty())
    blokk += kSortores + ForditasLekerdezes(34, l1, l2) + QStringLiteral(": ") + m("adoszam");
  if (!m("euadoszam").isEmpty())
    blokk += kSortores + ForditasLekerdezes(35, l1, l2) + QStringLiteral(": ") + m("euadoszam");
  if (!plusz.isEmpty())
    blokk += kSortores + plusz;
  return blokk;
}

// Puts together the order reference and the order's note; either may be missing, and both missing
// gives an empty text. In that case fejKeszitese falls back to the upper text of the chosen
// template.
QString TKotegeltSzamlazasForm::megjegyzesSzoveg(const Lekerdezes& r) const {
  const int l1 = NyelvCombo1->currentData().toInt();
  const int l2 = NyelvCombo2->currentData().toInt();
  // When both languages are 1 the labels are the fixed Hungarian ones and no translation is looked
  // up.
  const bool magyar = l1 == 1 && l2 == 1;
  QString hivatkozas;
  // Any other value of the setting, or a blank iktatoszam, leaves the reference out together with
  // its label.
  if (m_hivatkozasMod == QLatin1String("ID"))
    hivatkozas = QString::number(r.AsInteger(QStringLiteral("id")));
  else if (m_hivatkozasMod == QLatin1String("IKTATOSZAM"))
    hivatkozas = r.AsString(QStringLiteral("iktatoszam")).trimmed();
  QString szoveg;
  if (!hivatkozas.isEmpty())
    szoveg = (magyar ? QStringLiteral("Megrendelés száma") : ForditasLekerdezes(157, l1, l2)) + QStringLiteral(": ") +
             hivatkozas;
  const QString megjegyzes = r.AsString(QStringLiteral("megjegyzes"));
  if (m_megjegyzesAtvetel && !megjegyzes.trimmed().isEmpty()) {
    // Two breaks leave one blank line between the reference and the note. Without a reference the
    // note starts at the top.
    if (!szoveg.isEmpty())
      szoveg += kSortores + kSortores;
    szoveg += (magyar ? QStringLiteral("Megjegyzés") : ForditasLekerdezes(304, l1, l2)) + QLatin1Char(':') + kSortores +
              megjegyzes;
  }
  return szoveg;
}

// The partner's own mode goes before the window's choice. The result is the ESZAMLAFILE value: D
// gives EDI-INVOICE, E gives ELECTRONIC if the issuer qualifies, and everything else gives an
// empty text.
QString TKotegeltSzamlazasForm::szamlaFajta(const QString& ugyfelMod) const {
  QString fajta = ugyfelMod.trimmed();
  // The positions 0, 1 and 2 of the combo stand for P, E and D. value() also covers an empty
  // selection: index -1 is out of range and falls back to P.
  if (fajta.isEmpty())
    fajta = QStringList{QStringLiteral("P"), QStringLiteral("E"), QStringLiteral("D")}.value(
        ComboSzamlaTipus->currentIndex(), QStringLiteral("P"));
  if (fajta == QLatin1String("D"))
    return QStringLiteral("EDI-INVOICE");
  if (fajta != QLatin1String("E"))
    return QString();
  // The issuer's tax number is read from the working address row, so this must not be called
  // before cimSorKeszitese. Without a row, or with a tax number that is not Hungarian, an E
  // invoice is treated like a paper one.
  Lekerdezes c(MainConnection);
  c.Open(QStringLiteral("select kiall_adoszam, kiall_orszag from tempbizonylatcimbontas"));
  return !c.Eof() && IsMagyarAdoszam(c.AsString(QStringLiteral("kiall_adoszam")), c.AsString(QStringLiteral("kiall_orszag")))
             ? QStringLiteral("ELECTRONIC")
             : QString();
}

// Fills Fej with the head of the invoice from the order row, the window's fields and what
// cimSorKeszitese left there. The amounts are taken over from the order, not added up again from
// the lines.
void TKotegeltSzamlazasForm::fejKeszitese(const Lekerdezes& r) {
  const int l1 = NyelvCombo1->currentData().toInt();
  const int l2 = NyelvCombo2->currentData().toInt();
  const QDate kelt = DatumKelt->date();
  const int napok = r.AsInteger(QStringLiteral("fizmodesedekesseg"));
  QDate teljesites = kelt;
  QDate esedekesseg = kelt.addDays(napok);
  // In this mode the performance date equals the due date, and the term is capped at 1825 days: a
  // payment method with 2000 days gives issue date plus 1825 for both. In the other branches the
  // term is not capped.
  if (ComboTeljesitesAlap->currentIndex() == 0) {
    esedekesseg = kelt.addDays(std::min(napok, 1825));
    teljesites = esedekesseg;
  } else if (EgyeniTeljesites()) {
    // A performance date of its own moves the due date only when the setting counts the term from
    // performance. Issued on the 1st, performed on the 10th, with 8 days, the invoice is due on
    // the 18th with the setting and on the 9th without it.
    teljesites = EgyeniTeljesitesDatum->date();
    if (m_teljbolFizhat)
      esedekesseg = teljesites.addDays(napok);
  }
  const QString devizanem = r.AsString(QStringLiteral("devizanem"));
  // Zero means that no rate has been found. Forint is 1 at once; otherwise the three rate fields
  // of the window are tried in turn until one with the order's currency gives a value other than
  // zero. If none does, the zero stays and BizonylatMintaBetolteseSikeres rejects the order.
  double arfolyam = DevizanemForint(devizanem) ? 1 : 0;
  for (int i = 0; i < 3 && arfolyam == 0; ++i)
    if (egyezik(ArfolyamDevizanem(i), devizanem))
      arfolyam = EditArfolyam[i]->value();
  const QString megjegyzes = megjegyzesSzoveg(r);
  QString felso;
  QString also;
  // The template's lower text is used whenever there is one, its upper text only if the order
  // gives no text of its own. A template that no longer exists leaves both empty.
  const int sablon = SablonValasztasCombo->currentData().toInt();
  if (sablon > 0) {
    Lekerdezes s(MainConnection);
    s.Open(QStringLiteral("select felsosablon, alsosablon from megjegysablon where id=?"), {sablon});
    if (!s.Eof()) {
      felso = s.AsString(QStringLiteral("felsosablon"));
      also = s.AsString(QStringLiteral("alsosablon"));
    }
  }
  const bool rendszergazda = Foablak().Rendszergazda();
  // A typed null, kept apart from an empty string, for the columns that have no value at this
  // point.
  const QVariant ures(QMetaType::fromType<QString>());
  // The number, year and serial are placeholders until SzamlaszamBeallitas replaces them inside
  // the save. The printed payment method is cut to 43 characters. The last five keys are not in
  // fejOszlopok, so the insert passes them by; the source check, the settlement and the QVik step
  // read them.
  const QVariantMap ertekek{
      {QStringLiteral("SZAMLASZAM"), QStringLiteral("TEMP")},
      {QStringLiteral("SZAMLAEV"), 0},
      {QStringLiteral("SZAMLASORSZAM"), 0},
      {QStringLiteral("KIALLITONEV"), m_kiallitoNev},
      {QStringLiteral("UGYFELID"), r.AsInteger(QStringLiteral("ugyfelid"))},
      {QStringLiteral("UGYFELNEV"), r.AsString(QStringLiteral("ugyfelnev"))},
      {QStringLiteral("UGYFELADATOK"), ugyfelBlokk(r, Fej.value(QStringLiteral("PLUSZ")).toString())},
      {QStringLiteral("FIZMODKOD"), r.AsInteger(QStringLiteral("fizmodkod"))},
      {QStringLiteral("FIZMODNYOMT"), TorzsadatForditas(QStringLiteral("F"), r.AsString(QStringLiteral("fizmodmegnevezes")),
                                                        r.AsInteger(QStringLiteral("fizmodkod")), l1, l2)
                                          .left(43)},
      {QStringLiteral("KELT"), kelt.startOfDay()},
      {QStringLiteral("TELJESITES"), teljesites.startOfDay()},
      {QStringLiteral("ESEDEKESSEG"), esedekesseg.startOfDay()},
      {QStringLiteral("KIEGYENLITES"), QVariant(QMetaType::fromType<QDateTime>())},
      {QStringLiteral("NETTO"), r.AsFloat(QStringLiteral("netto"))},
      {QStringLiteral("AFA"), r.AsFloat(QStringLiteral("afa"))},
      {QStringLiteral("BRUTTO"), r.AsFloat(QStringLiteral("brutto"))},
      {QStringLiteral("FIZETENDO"), r.AsFloat(QStringLiteral("fizetendo"))},
      {QStringLiteral("KIEGYENLITVE"), 0},
      {QStringLiteral("FELSOMEGJEGYZES"), megjegyzes.trimmed().isEmpty() ? felso : RTFSzovegbol(megjegyzes, m_betuTipus)},
      {QStringLiteral("ALSOMEGJEGYZES"), also},
      {QStringLiteral("PELDANYSZAM"), 0},
      {QStringLiteral("HIVATKOZASISZAM"), ures},
      {QStringLiteral("HIVATKOZASJELZO"), ures},
      {QStringLiteral("BUILDNO"), 0},
      {QStringLiteral("TIZEDESBEALLITASOK"), r.AsString(QStringLiteral("tizedesbeallitasok"))},
      {QStringLiteral("LOGOID"), m_logoId},
      {QStringLiteral("NYELVELSO"), l1},
      {QStringLiteral("NYELVMASOD"), l2},
      {QStringLiteral("DEVIZANEM"), devizanem},
      {QStringLiteral("ARFOLYAM"), arfolyam},
      {QStringLiteral("CSOPORT1"), 0},
      {QStringLiteral("TIPUSINFO"), QStringLiteral("G")},
      {QStringLiteral("FELHASZNALONEV"), rendszergazda ? QString() : Foablak().FelhasznaloLoginNev},
      {QStringLiteral("SZALLITOKESZULT"), ures},
      {QStringLiteral("FIZETVEPECSET"),
       r.AsString(QStringLiteral("fizmodfizetvepecset")) == QLatin1String("T") ? QStringLiteral("T") : ures},
      {QStringLiteral("NAVSTATUS"), QVariant(QMetaType::fromType<int>())},
      {QStringLiteral("ESZAMLAFILE"), szamlaFajta(r.AsString(QStringLiteral("szamlazasimod")))},
      {QStringLiteral("KIKULDVE"), ures},
      {QStringLiteral("KESZLETKEZELES"), KeszletMozgatas ? QStringLiteral("T") : ures},
      {QStringLiteral("NYOMTVERZIO"), QVariant(QMetaType::fromType<int>())},
      {QStringLiteral("PAYMENTURL"), ures},
      {QStringLiteral("PAYMENTREFERENCE"), ures},
      // Read after the save, not written.
      {QStringLiteral("RENDELESID"), r.AsInteger(QStringLiteral("id"))},
      {QStringLiteral("RENDELESBUILDNO"), r.AsInteger(QStringLiteral("buildno"))},
      {QStringLiteral("FIZMODAUTOKIEGY"), r.AsString(QStringLiteral("fizmodautokiegy"))},
      {QStringLiteral("FIZMODKP"), r.AsString(QStringLiteral("fizmodkp"))},
      {QStringLiteral("FIZMODQRCODE"), r.AsString(QStringLiteral("fizmodqrcode"))},
  };
  // Merges into Fej instead of replacing it, so KIALLITOADATOK and PLUSZ, put there earlier,
  // survive.
  Fej.insert(ertekek);
}

// Builds one order into fresh working tables and Fej, ready for VeglegesMentes. The steps depend
// on each other: lines first, then the address row, then translated names and fee rows, which need
// the lines, and last the head, which needs the address row. The exceptions thrown inside are how
// a step rejects the order; the caller sees false.
bool TKotegeltSzamlazasForm::BizonylatMintaBetolteseSikeres(int rendelesId) {
  // The window builds many orders one after the other, and nothing of the previous one may remain.
  Fej.clear();
  return HibaNelkulFut(MainConnection, [&](Lekerdezes&) {
    Lekerdezes q(MainConnection);
    // The tables of the previous order are dropped first, since creating a temp table under an
    // existing name would fail.
    for (const QString& t : {kFejTabla, kCimTabla, QStringLiteral("tempbizonylattetel"), TermekdijTempTabla.mid(1)})
      TempTablaTorles(MainConnection, t);
    if (!TermekdijTempTabla.isEmpty())
      q.ExecSQL(QStringLiteral("create temp table ") + TermekdijTempTabla.mid(1) +
                QStringLiteral(" as select * from termekdij_szamla where id=0"));
    Lekerdezes r(MainConnection);
    // These are inner joins: an order whose partner or payment method no longer exists gives no
    // row and is rejected by the count below.
    r.Open(QStringLiteral("select m.*, u.megjegyzesszla, u.szamlazasimod, f.megnevezes as fizmodmegnevezes, "
                          "f.autokiegy as fizmodautokiegy, f.kp as fizmodkp, f.esedekesseg as fizmodesedekesseg, "
                          "f.fizetvepecset as fizmodfizetvepecset, f.qrcode as fizmodqrcode "
                          "from megrendeles m, fizmod f, ugyfel u where f.id=m.fizmodkod and u.id=m.ugyfelid and m.id=?"),
           {rendelesId});
    if (r.RecordCount() != 1)
      throw AdatbazisHiba(QStringLiteral("no order"), QString(), false);
    tetelekMasolasa(q, rendelesId);
    // The working header carries the partner and the save's token.
    q.ExecSQL(QStringLiteral("create temp table tempbizonylat as select * from szamla where false"));
    // This must stay the only row of the table: the insert into szamla takes the token from it
    // with a subselect, which fails on more than one row.
    q.ExecSQL(QStringLiteral("insert into tempbizonylat (ugyfelid) values (?)"), {r.AsInteger(QStringLiteral("ugyfelid"))});
    q.ExecSQL(QStringLiteral("create temp table tempbizonylatcimbontas as select * from cimbontas where false"));
    if (!cimSorKeszitese(r))
      throw AdatbazisHiba(QStringLiteral("no address row"), QString(), false);
    const int l1 = NyelvCombo1->currentData().toInt();
    const int l2 = NyelvCombo2->currentData().toInt();
    // Product names are translated only when one of the two languages is above 1. The result of
    // this inner run is not checked, so untranslated names do not hold up the invoice.
    if (l1 > 1 || l2 > 1)
      HibaNelkulFut(MainConnection, [&](Lekerdezes&) {
        Lekerdezes t(MainConnection);
        for (t.Open(QStringLiteral("select id, termekid, termeknev from tempbizonylattetel order by id")); !t.Eof();
             t.Next()) {
          const QString nev = t.AsString(QStringLiteral("termeknev"));
          const QString nyomt = TorzsadatForditas(QStringLiteral("T"), nev, t.AsInteger(QStringLiteral("termekid")), l1, l2);
          // A translation equal to the original name is stored as null, so termeknevnyomt is
          // filled only where the printed name differs.
          q.ExecSQL(QStringLiteral("update tempbizonylattetel set termeknevnyomt=? where id=?"),
                    {nyomt == nev ? QVariant(QMetaType::fromType<QString>()) : QVariant(nyomt),
                     t.AsInteger(QStringLiteral("id"))});
        }
      });
    termekdijSorok(r.AsInteger(QStringLiteral("ugyfelid")));
    fejKeszitese(r);
    // Checked at the end because both values are known only now. An order in euro, for example,
    // with no euro among the window's three rates arrives here with 0 and is rejected before any
    // number is taken.
    if (Fej.value(QStringLiteral("ARFOLYAM")).toDouble() <= 0 ||
        Fej.value(QStringLiteral("KIALLITOADATOK")).toString().isEmpty())
      throw AdatbazisHiba(QStringLiteral("no rate or issuer"), QString(), false);
  });
}

// Chooses the number series without the user: by issuer profile, then by currency, then by payment
// method, where the first suggestion above zero wins. Kinds that no series uses are missing from
// m_felajanlasTipusok, which VeglegesMentes fills beforehand, and cost no query.
TKotegeltSzamlazasForm::Tomb TKotegeltSzamlazasForm::automatikusTomb() const {
  int tomb = 0;
  if (m_felajanlasTipusok.contains(QLatin1Char('P'))) {
    Lekerdezes c(MainConnection);
    c.Open(QStringLiteral("select kprofilid from tempbizonylatcimbontas where kialladatok='T'"));
    int profil = c.Eof() ? 0 : c.AsInteger(QStringLiteral("kprofilid"));
    // Only when no address row with issuer data exists is the profile looked up by its text; of
    // several profiles with the same text the lowest id is taken.
    if (c.Eof()) {
      c.Open(QStringLiteral("select id from szallitoiprofil where memoadatok=? order by id limit 1"),
             {Fej.value(QStringLiteral("KIALLITOADATOK"))});
      profil = c.Eof() ? 0 : c.AsInteger(QStringLiteral("id"));
    }
    tomb = BizonylattombFelajanlas(QStringLiteral("S"), QStringLiteral("P"), profil);
  }
  if (tomb == 0 && m_felajanlasTipusok.contains(QLatin1Char('D'))) {
    Lekerdezes d(MainConnection);
    d.Open(QStringLiteral("select id from devizanem where megnevezes=?"), {Fej.value(QStringLiteral("DEVIZANEM"))});
    if (!d.Eof())
      tomb = BizonylattombFelajanlas(QStringLiteral("S"), QStringLiteral("D"), d.AsInteger(QStringLiteral("id")));
  }
  if (tomb == 0 && m_felajanlasTipusok.contains(QLatin1Char('F')))
    tomb = BizonylattombFelajanlas(QStringLiteral("S"), QStringLiteral("F"), Fej.value(QStringLiteral("FIZMODKOD")).toInt());
  Lekerdezes q(MainConnection);
  // Without a suggestion the series marked as default comes first, and among equals the one
  // without a prefix. Nulls are put last because a descending sort in PostgreSQL would otherwise
  // place an unset mark before the default.
  if (tomb > 0)
    q.Open(QStringLiteral("select elotag, nyitosorszam from bizonylattomb where id=?"), {tomb});
  else
    q.Open(QStringLiteral("select elotag, nyitosorszam from bizonylattomb where tipus='S' "
                          "order by (alapertelmezett='T') desc nulls last, elotag nulls first limit 1"));
  return q.Eof() ? Tomb{} : Tomb{q.AsString(QStringLiteral("elotag")), q.AsInteger(QStringLiteral("nyitosorszam"))};
}

// Three cases: with the chooser shown at its first entry the series is picked automatically; with
// the chooser hidden the first series by prefix is used, one without a prefix before the others;
// otherwise the chosen entry decides. isVisibleTo asks about the combo's own state relative to the
// window, so the answer holds even while the window itself is not on screen.
TKotegeltSzamlazasForm::Tomb TKotegeltSzamlazasForm::szamlaTomb() const {
  if (ComboBizonylatTomb->isVisibleTo(this) && ComboBizonylatTomb->currentIndex() == 0)
    return automatikusTomb();
  Lekerdezes q(MainConnection);
  if (!ComboBizonylatTomb->isVisibleTo(this)) {
    q.Open(QStringLiteral("select elotag, nyitosorszam from bizonylattomb where tipus='S' order by elotag nulls first "
                          "limit 1"));
    return q.Eof() ? Tomb{} : Tomb{q.AsString(QStringLiteral("elotag")), q.AsInteger(QStringLiteral("nyitosorszam"))};
  }
  // The prefix is read back from the entry's text: its first two characters, trimmed, so an entry
  // starting with "AB" gives AB and one starting with "A " gives A. The entry for no prefix is
  // recognised by its wording, so that text must stay the same as where the combo is filled.
  const QString szoveg = ComboBizonylatTomb->currentText();
  const QString elotag = szoveg.startsWith(QStringLiteral("Előtag nélkül")) ? QString() : szoveg.left(2).trimmed();
  q.Open(QStringLiteral("select nyitosorszam from bizonylattomb where tipus='S' and coalesce(elotag,'')=?"), {elotag});
  // If the series has no row, numbering starts from 1.
  return Tomb{elotag, q.Eof() ? 1 : q.AsInteger(QStringLiteral("nyitosorszam"))};
}

// Takes the next number for the year of the issue date, not of today, and writes year, serial and
// formatted number over the placeholders in Fej. The query's own connection is passed on, so the
// number is taken in the same transaction as the invoice.
void TKotegeltSzamlazasForm::SzamlaszamBeallitas(Lekerdezes& q) {
  const Tomb tomb = szamlaTomb();
  const int ev = Fej.value(QStringLiteral("KELT")).toDateTime().date().year();
  const int sorszam = KovetkezoSorszam(QStringLiteral("SZAMLA"), ev, tomb.elotag, tomb.nyito, q.kapcsolat());
  Fej.insert(QStringLiteral("SZAMLAEV"), ev);
  Fej.insert(QStringLiteral("SZAMLASORSZAM"), sorszam);
  Fej.insert(QStringLiteral("SZAMLASZAM"), BizonylatszamKepzes(ev, sorszam, tomb.elotag));
}

// Automatic assembly and negative stock of a stock-moving invoice, under
// the stock locks, the setting read inside the unit; the assembly
// documents made ("(1,2)").
QString TKotegeltSzamlazasForm::keszletMentesben(Lekerdezes& q) {
  // An invoice that moves no stock needs neither assembly nor a stock decision.
  if (!KeszletMozgatas)
    return QString();
  QString gyartasok;
  if (AutomataGyartasBe) {
    AutomataGyartasParameterek p;
    p.mod = QStringLiteral("GYARTAS");
    p.tetelTabla = QStringLiteral("#tempbizonylattetel");
    p.cimTabla = QStringLiteral("#tempbizonylatcimbontas");
    p.datum = Fej.value(QStringLiteral("KELT")).toDate();
    p.kiallitoNev = Fej.value(QStringLiteral("KIALLITONEV")).toString();
    p.kiallitoAdatok = Fej.value(QStringLiteral("KIALLITOADATOK")).toString();
    QString gyartasUzenet;
    // The message is written into this local variable through the pointer, so it is available only
    // after the call, for the refusal below.
    p.uzenet = &gyartasUzenet;
    gyartasok = AutomataGyartas(p);
    if (gyartasok == AutomataGyartasHiba)
      KiallitasElutasitas(gyartasUzenet);
  }
  // Comes after the assembly, so that the decision is made with the assembly already done.
  KiallitasKeszletDontes(q, MunkaTablaUtokep(QStringLiteral("S"), 0, QStringLiteral("#tempbizonylattetel")), 0);
  return gyartasok;
}

// The invoice, its lines, fee rows and address row and the log row, inside
// the attempt; the new id. The number is taken here, under the series'
// lock, after the order's and the master rows' locks.
int TKotegeltSzamlazasForm::mentesTranzakcioban(Lekerdezes& q) {
  // Must come before the values are collected, as it replaces the TEMP number in Fej with the real
  // one.
  SzamlaszamBeallitas(q);
  QVariantList ertekek;
  QStringList helyek;
  for (const QString& o : fejOszlopok()) {
    ertekek << Fej.value(o);
    helyek << QStringLiteral("?");
  }
  // Run with Open because returning gives back a row with the new id. The token column is not in
  // the head list; its value is copied from the working head's single row.
  q.Open(QStringLiteral("insert into szamla (") + fejOszlopok().join(QLatin1Char(',')) + QLatin1Char(',') +
             KiallitasAzonositoOszlop + QStringLiteral(") values (") + helyek.join(QLatin1Char(',')) +
             QStringLiteral(", (select ") + KiallitasAzonositoOszlop + QStringLiteral(" from ") + kFejTabla +
             QStringLiteral(")) returning id"),
         ertekek);
  const int id = q.AsInteger(QStringLiteral("id"));
  q.Close();
  // Up to here the lines carry the order's id in fejid. From now on they belong to the invoice,
  // which the copy below relies on.
  q.ExecSQL(QStringLiteral("update tempbizonylattetel set fejid=?"), {id});
  const QString tetelInsert = QStringLiteral("insert into biztetel (") + kTetelOszlopok + QStringLiteral(") select ") +
                              kTetelOszlopok + QStringLiteral(" from tempbizonylattetel ");
  const bool dijSorok = !TermekdijTempTabla.isEmpty() &&
                        RekordSzam(q.kapcsolat(), QStringLiteral("tetelsorid"), TermekdijTempTabla.mid(1), QString()) > 0;
  if (dijSorok) {
    Lekerdezes t(q.kapcsolat());
    Lekerdezes uj(q.kapcsolat());
    for (t.Open(QStringLiteral("select id from tempbizonylattetel order by id")); !t.Eof(); t.Next()) {
      const int temp = t.AsInteger(QStringLiteral("id"));
      uj.Open(tetelInsert + QStringLiteral("where id=? returning id"), {temp});
      q.ExecSQL(QStringLiteral("insert into termekdij_szamla (") + kTermekdijOszlopok +
                    QStringLiteral(") select 'K', ?, termekdijid, tipus, ktkod, megnevezes, dijtetel, mee, megjegyzes, "
                                   "mennyiseg, mennyiseg1re, nyomtrejt from ") +
                    TermekdijTempTabla.mid(1) + QStringLiteral(" where tetelsorid=? order by id"),
                {uj.AsInteger(QStringLiteral("id")), temp});
    }
  } else {
    // Without fee rows nobody needs the new ids, so one statement copies all lines, in the same
    // order as the loop would.
    q.ExecSQL(tetelInsert + QStringLiteral("order by id"));
  }
  q.ExecSQL(QStringLiteral("update tempbizonylatcimbontas set fejtipus='S', fejid=?"), {id});
  q.ExecSQL(QStringLiteral("insert into cimbontas (") + kCimOszlopok + QStringLiteral(") select ") + kCimOszlopok +
            QStringLiteral(" from tempbizonylatcimbontas"));
  // fejKeszitese leaves NAVSTATUS null, which reads as 0, so the log row is written only if the
  // value has been set to 1 by this time.
  if (Fej.value(QStringLiteral("NAVSTATUS")).toInt() == 1)
    NAVLOGBejegyzes(q.kapcsolat(), 0, QString(), id, QStringLiteral("ISSUED"), QString());
  return id;
}

namespace {

const TKiallitasMentesLeiras& KotegeltSzamlaMentesLeiras() {
  // Built once, on first use: the description of an ordinary invoice save, with the working tables
  // and two messages replaced by those of this window.
  static const TKiallitasMentesLeiras l = [] {
    TKiallitasMentesLeiras m = SzamlaMentesLeiras();
    m.FejMunkaTabla = kFejTabla;
    m.TetelMunkaTabla = QStringLiteral("tempbizonylattetel");
    m.HibaUzenet = QStringLiteral("A bizonylat mentése során hiba lépett fel! A művelet visszavonva!");
    m.PartnerUzenet = QStringLiteral("A kiválasztott partnert egy másik felhasználó kitörölte!");
    return m;
  }();
  return l;
}

}  // namespace

// The invoice of one built order as a kind of the issuing frame: the order
// is its source (locked first, its BUILDNO as built compared, marked with
// the invoice's number after the write); the checks of each attempt are the
// window's per-invoice checks; a refusal is kept for the run's log.
class TKotegeltSzamlaFajta : public TKiallitasFajta {
 public:
  // The window is held by reference and its Fej and working tables are read throughout the save,
  // so it must outlive this object.
  explicit TKotegeltSzamlaFajta(TKotegeltSzamlazasForm& ablak) : m_ablak(ablak) {}

  const TKiallitasMentesLeiras& Leiras() const override { return KotegeltSzamlaMentesLeiras(); }
  TKiallitasJog MentesJog() const override {
    return {{QStringLiteral("SZAMLA_KOTEGELT"), QStringLiteral("SZAMLA_UJ")}};
  }
  // Handed out as a reference so that the frame can store the new id here; MentesUtan and
  // VeglegesMentes read it afterwards.
  int& MentettID() override { return m_mentett; }
  // Phase 0 passes without a check. In the other phases the number and date check runs only if the
  // general one has passed.
  bool Ellenorzes(int fazis) override {
    return fazis == 0 || (m_ablak.EllenorzesOK(1) && m_ablak.SzamlaElotagKeltVizsgalat(1));
  }
  // The build number is the one read when the order was built, not a fresh one, so a change made
  // to the order since then shows up as a difference.
  QList<TKiallitasForras> Forrasok(Lekerdezes&) override {
    const int rendeles = m_ablak.Fej.value(QStringLiteral("RENDELESID")).toInt();
    return {SzamlaForras(QStringLiteral("MEGRENDELES"), {rendeles},
                         {{rendeles, m_ablak.Fej.value(QStringLiteral("RENDELESBUILDNO")).toInt()}})};
  }
  // The list of assembly documents is kept because the invoice's number, which they are to carry,
  // does not exist yet; MentesUtan writes it in.
  void KotoEllenorzes(Lekerdezes& q) override { m_gyartasok = m_ablak.keszletMentesben(q); }
  int Iras(Lekerdezes& q) override { return m_ablak.mentesTranzakcioban(q); }
  void ElutasitasJelzese(const QString& uzenet) override { Elutasitas = uzenet; }
  // Follow-up work on an invoice that is already saved, so nothing here changes the result of the
  // save. The settlement goes before the QVik request.
  void MentesUtan(TKiallitasMentes& m) override {
    const int id = m_mentett;
    // The assembly documents name the invoice; their failure is not told.
    if (!m_gyartasok.isEmpty())
      HibaNelkulFut(MainConnection, [&](Lekerdezes& q) {
        // The list already has its brackets, such as "(1,2)", and goes straight after the in.
        q.ExecSQL(QStringLiteral("update gyartasbizonylat set felsomegjegyzes=?, hivatkozasiszam=? where id in ") +
                      m_gyartasok,
                  {RTFSzovegbol(QStringLiteral("Automatikus gyártás számla alapján"), m_ablak.m_betuTipus),
                   m_ablak.Fej.value(QStringLiteral("SZAMLASZAM"))});
      });
    // A refused settlement told its own reason; the invoice stays unpaid.
    m.Lepes(SzamlaKiegyenlitesHiba(), [&] {
      m_ablak.lezartMentes(id);
      return true;
    });
    m.Lepes(SzamlaMentveDe(QStringLiteral("számla"), QStringLiteral("a QVik fizetési kérelem elkészítése")), [&] {
      m_ablak.qvikMentesUtan(id);
      return true;
    });
  }

  // The refusal's message; empty when nothing was refused.
  QString Elutasitas;

 private:
  TKotegeltSzamlazasForm& m_ablak;
  int m_mentett = 0;
  QString m_gyartasok;
};

// For callers that need the kind only through its base class. The window must outlive the returned
// object.
std::unique_ptr<TKiallitasFajta> KotegeltSzamlaMentesFajta(TKotegeltSzamlazasForm& ablak) {
  return std::make_unique<TKotegeltSzamlaFajta>(ablak);
}

// Saves the invoice that BizonylatMintaBetolteseSikeres has just built and returns its id, or 0
// when it was not saved. elutasitas may be null; otherwise it is overwritten on success too, then
// with an empty text unless a refusal was reported.
int TKotegeltSzamlazasForm::VeglegesMentes(QString* elutasitas) {
  m_felajanlasTipusok.clear();
  // The same condition as the automatic case of szamlaTomb. The letters found are joined, for
  // example to "PF", and automatikusTomb then asks only for those kinds.
  if (ComboBizonylatTomb->isVisibleTo(this) && ComboBizonylatTomb->currentIndex() == 0) {
    Lekerdezes q(MainConnection);
    for (q.Open(QStringLiteral("select distinct felajanlastipus from bizonylattomb where tipus='S' and "
                               "felajanlastipus in ('P','D','F')"));
         !q.Eof(); q.Next())
      m_felajanlasTipusok += q.AsString(QStringLiteral("felajanlastipus")).toUpper();
  }
  TKotegeltSzamlaFajta fajta(*this);
  const bool mentve = KiallitasMentes(fajta);
  if (elutasitas)
    *elutasitas = fajta.Elutasitas;
  return mentve ? fajta.MentettID() : 0;
}

// Settles the saved invoice. With nothing to pay, only its settlement state is refreshed;
// otherwise a payment is booked, provided the payment method is marked for automatic settlement. A
// method without the mark counts as success and leaves the invoice open.
bool TKotegeltSzamlazasForm::lezartMentes(int szamlaId) {
  const double fizetendo = Fej.value(QStringLiteral("FIZETENDO")).toDouble();
  if (fizetendo == 0)
    return SzamlaKiegyenlitesFrissites(MainConnection, QStringLiteral("K"), szamlaId, true);
  if (Fej.value(QStringLiteral("FIZMODAUTOKIEGY")).toString() != QLatin1String("T"))
    return true;
  // The payment is for the payable amount, while the gross goes along as the amount before
  // rounding: a gross of 1003 with 1005 payable is booked as 1005. The date is the invoice's issue
  // date, and the number is the final one, as the save has already replaced TEMP in Fej.
  TAutomatikusKiegyenlites k;
  k.PVagyB = Fej.value(QStringLiteral("FIZMODKP")).toString() == QLatin1String("T") ? QStringLiteral("P")
                                                                                      : QStringLiteral("B");
  k.Devizanem = Fej.value(QStringLiteral("DEVIZANEM")).toString();
  k.Bizonylatszam = Fej.value(QStringLiteral("SZAMLASZAM")).toString();
  k.Osszeg = fizetendo;
  k.KerekitesElottiOsszeg = Fej.value(QStringLiteral("BRUTTO")).toDouble();
  k.Datum = Fej.value(QStringLiteral("KELT")).toDate();
  k.Szoveg = QStringLiteral("kimenő számla kiegyenlítése");
  k.UgyfelID = Fej.value(QStringLiteral("UGYFELID")).toInt();
  k.UgyfelNev = Fej.value(QStringLiteral("UGYFELNEV")).toString();
  k.Melleklet = 1;
  k.SzamlaTipus = QStringLiteral("K");
  k.SzamlaID = szamlaId;
  return AutomatikusKiegyenlitesMentesUtan(k);
}

// A payment request is made only for a forint invoice whose payment method has the QR code mark
// and whose gross rounds to at least 1: 0.5 is enough, 0.4, zero and negative amounts are not. The
// rounding is only for this test; the gross is passed on as it is.
void TKotegeltSzamlazasForm::qvikMentesUtan(int szamlaId) {
  const double brutto = Fej.value(QStringLiteral("BRUTTO")).toDouble();
  if (std::round(brutto) >= 1 && Fej.value(QStringLiteral("FIZMODQRCODE")).toString() == QLatin1String("T") &&
      DevizanemForint(Fej.value(QStringLiteral("DEVIZANEM")).toString()))
    QvikFizetesiKerelemGeneralas(QStringLiteral("SZAMLA"), Fej.value(QStringLiteral("SZAMLASZAM")).toString(),
                                 QString::number(Fej.value(QStringLiteral("UGYFELID")).toInt()), brutto, szamlaId, true);
}
