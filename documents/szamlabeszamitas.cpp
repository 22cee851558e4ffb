/*
 * Offsets an earlier invoice on the document being issued by adding its lines with negated amounts
 * and naming it in the upper comment. The window's action runs BeszamitasValasztas, which checks
 * the conditions, opens the picker and hands the chosen id to BizonylatBeszamitasa; the loader
 * enters through BeszamitasBetoltese instead, its lines being negated already. Two texts carry the
 * state between calls: the list of offset numbers in the form "|A1|A2|" and the last generated
 * note, by which a comment typed by the user is told from a generated one.
 */
#include "documents/szamlabeszamitas.h"

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>

#include "common/forditas.h"
#include "common/keszlet.h"
#include "common/nyomtatas.h"
#include "documents/szamladatumok.h"
#include "documents/szamlakiallit.h"
#include "documents/szamlatallozhivas.h"
#include "platform/db/lekerdezes.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kFigyelmeztetes = QStringLiteral("Figyelmeztetés");

// The line columns of BIZTETEL but its id, in table order (the working
// tables are made like it).
QStringList tetelOszlopok() {
  QStringList oszlopok;
  Lekerdezes q(MainConnection);
  for (q.Open(QStringLiteral("select column_name from information_schema.columns where table_schema = "
                             "current_schema() and table_name = 'biztetel' and column_name <> 'id' "
                             "order by ordinal_position"));
       !q.Eof(); q.Next())
    oszlopok << q.AsString(QStringLiteral("column_name"));
  return oszlopok;
}

// The same columns read from the stored line "b", the amounts negated.
QString negaltOszlopok(const QStringList& oszlopok) {
  // Lower case, because PostgreSQL reports unquoted column names so and contains() is
  // case-sensitive. A column missing from this list keeps its sign: quantity 2 at unit price 100
  // with net 200 becomes -2 at 100 with -200.
  static const QStringList negalt{QStringLiteral("mennyiseg"), QStringLiteral("netto"), QStringLiteral("afa"),
                                  QStringLiteral("brutto")};
  QStringList s;
  for (const QString& o : oszlopok)
    s << (negalt.contains(o) ? QStringLiteral("(0 - b.") + o + QLatin1Char(')') : QStringLiteral("b.") + o);
  return s.join(QStringLiteral(", "));
}

void negaltTetelekHozzafuzese(const TBeszamitasMunkaPeldany& m, int szamlaId) {
  const QStringList oszlopok = tetelOszlopok();
  const QString lista = oszlopok.join(QStringLiteral(", "));
  const QString tetelTabla = MunkaTablaNev(m.TetelTabla);
  Lekerdezes q(MainConnection);
  // An empty table name means that product fees are not handled, so the id can be left to the
  // working table's identity column.
  if (m.TermekdijTabla.isEmpty()) {
    q.ExecSQL(QStringLiteral("insert into ") + tetelTabla + QStringLiteral(" (") + lista + QStringLiteral(") select ") +
                  negaltOszlopok(oszlopok) +
                  QStringLiteral(" from biztetel b where b.fejtipus = 'S' and b.fejid = ? order by b.id"),
              {szamlaId});
    return;
  }
  // New working ids first, so each product-fee row follows its line.
  q.ExecSQL(QStringLiteral("with uj as materialized (select b.id as regi, nextval(pg_get_serial_sequence('%1', 'id')) "
                           "as ujid from biztetel b where b.fejtipus = 'S' and b.fejid = ? order by b.id), "
                           "tetelek as (insert into %1 (id, ")
                    .arg(tetelTabla) +
                lista + QStringLiteral(") overriding system value select u.ujid, ") + negaltOszlopok(oszlopok) +
                QStringLiteral(" from biztetel b join uj u on u.regi = b.id order by u.ujid) "
                               "insert into %1 (tablatipus, tetelsorid, termekdijid, tipus, "
                               "ktkod, megnevezes, dijtetel, mee, megjegyzes, mennyiseg, mennyiseg1re, nyomtrejt) "
                               "select 'K', u.ujid, d.termekdijid, d.tipus, d.ktkod, d.megnevezes, d.dijtetel, d.mee, "
                               "d.megjegyzes, (0 - d.mennyiseg), d.mennyiseg1re, d.nyomtrejt from termekdij_szamla d "
                               "join uj u on u.regi = d.tetelsorid where d.tablatipus = 'K' order by u.ujid, d.id")
                    .arg(MunkaTablaNev(m.TermekdijTabla)),
            {szamlaId});
}

// Reads one column of the working header. The column name goes into the SQL text as it is, so it
// must be a fixed name from the code and not user input. Without a header row the result is an
// invalid QVariant, which callers see as 0 or an empty text.
QVariant fejErtek(const TBeszamitasMunkaPeldany& m, const QString& mezo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select %1 as ertek from %2").arg(mezo, MunkaTablaNev(m.FejTabla)));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

QString beszamitasMegjegyzes(const TBeszamitasMunkaPeldany& m, const QString& beszamitottSzamlak) {
  return ElolegszamlaMegjegyzes(beszamitottSzamlak, fejErtek(m, QStringLiteral("NYELVELSO")).toInt(),
                                fejErtek(m, QStringLiteral("NYELVMASOD")).toInt());
}

// Brings an RTF comment and a plain one to the same form, with runs of whitespace and line breaks
// as single spaces, so that a note stored with the template's font still equals the generated
// plain text.
QString egysoros(const QString& szoveg) {
  const QString sima = RTFSzovegE(szoveg) ? RTFbolSimaSzoveg(szoveg) : szoveg;
  return sima.simplified();
}

// The note into the upper comment, in the font of the template's upper text
// when one was chosen.
void felsoMegjegyzesIras(const TBeszamitasMunkaPeldany& m, const QString& megjegyzes) {
  // Empty, not NULL: the column is NOT NULL.
  QString ertek = megjegyzes.isNull() ? QStringLiteral("") : megjegyzes;
  // An empty note stays an empty string even when there is a template font; otherwise the column
  // would hold the RTF of an empty document.
  if (!m.FelsoSablonRTF.trimmed().isEmpty() && !megjegyzes.isEmpty()) {
    QTextEdit szerkeszto;
    szerkeszto.setPlainText(megjegyzes);
    RTFBetutipusBeallitas(&szerkeszto, m.FelsoSablonRTF);
    ertek = RTFMentes(*szerkeszto.document());
  }
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update %1 set FELSOMEGJEGYZES = ?").arg(MunkaTablaNev(m.FejTabla)), {ertek});
}

// Decides whether the upper comment may be replaced. If it still reads as the note for "|A1|",
// adding A2 rewrites it to name both; if the user has changed it, it stays, and so does the text
// in szarmaztatas.
void megjegyzesFrissites(const TBeszamitasMunkaPeldany& m, const QString& beszamitottSzamlak, QString* szarmaztatas,
                         const QString& elozoMegjegyzes) {
  const QString felso = egysoros(fejErtek(m, QStringLiteral("FELSOMEGJEGYZES")).toString());
  // No derived note has been made yet, so whatever stands in the comment gives way to the first
  // one.
  const bool felulirhato = szarmaztatas && szarmaztatas->isEmpty();
  if (!felso.isEmpty() && felso != elozoMegjegyzes.simplified() && !felulirhato)
    return;
  const QString megjegyzes = beszamitasMegjegyzes(m, beszamitottSzamlak);
  if (szarmaztatas)
    *szarmaztatas = megjegyzes;
  felsoMegjegyzesIras(m, megjegyzes);
}

bool beszamithato(QWidget* ugyfelMezo, const TBeszamitasMunkaPeldany& m) {
  if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("SZAMLA_BESZAMIT")))
    return false;
  // The picker request takes the customer from the header, so without a customer there would be
  // nothing to search by.
  if (fejErtek(m, QStringLiteral("UGYFELID")).toInt() <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt válasszon ki egy vevőt!"), kFigyelmeztetes);
    ugyfelMezo->setFocus();
    return false;
  }
  // The callback is optional; when it is not set, no picker counts as open.
  const auto& nyitott = SzamlaTallozasSzolgaltatas().NyitottTallozo;
  const QString tallozo = nyitott ? nyitott() : QString();
  if (!tallozo.isEmpty()) {
    FigyelmeztetoUzenet(QStringLiteral("Ez a funkció jelenleg nem használható, mert a(z) \"") + tallozo +
                            QStringLiteral("\" ablak a háttérben nyitva van!"),
                        kFigyelmeztetes);
    return false;
  }
  return true;
}

// The values follow the field order of TBeszamitasMunkaPeldany, so reordering that struct would
// mix up the table names without a compile error.
TBeszamitasMunkaPeldany szamlaMunkaPeldany(const TSzamlaKiallitAllapot& a) {
  return {SzamlaFejMunkaTabla, SzamlaTetelMunkaTabla, a.TermekdijTempTabla, a.FelsoSablonRTF};
}

void BeszamitasActExecute(TSzamlaKiallitForm& ablak) {
  // Relies on the numeric order of the modes: those after KiallitasBeszamitas are refused here.
  if (!ablak.isEnabled() || ablak.Allapot.KiallitasMod > KiallitasBeszamitas)
    return;
  TSzamlaKiallitAllapot& a = ablak.Allapot;
  if (!BeszamitasValasztas(&ablak, ablak.DBUgyfelnev, szamlaMunkaPeldany(a), QStringLiteral("G"),
                           a.BeszamitottSzamlak, &a.SzarmaztatasSzoveg, &a.BeszamitottBuildNo))
    return;
  TKiallitasKeret& keret = ablak;
  // The offset has changed the header comment and the lines in the database, so both are shown
  // again before the total is worked out.
  keret.FejMegjelenites();
  ablak.TeteladatokFrissitese();
  ablak.CalcOsszesen();
}

}  // namespace

QString ElolegszamlaMegjegyzes(const QString& beszamitottSzamlak, int elsoNyelv, int masodikNyelv) {
  if (beszamitottSzamlak.isEmpty())
    return QString();
  // For "|A1|A2|" the steps give ",A1,A2,", then "A1,A2", then "A1, A2". Cutting one character at
  // each end relies on the outer bars being there.
  QString szamok = QString(beszamitottSzamlak).replace(QLatin1Char('|'), QLatin1Char(','));
  szamok = szamok.mid(1, szamok.size() - 2).replace(QStringLiteral(","), QStringLiteral(", "));
  const QString cimke = ForditasLekerdezes(153, elsoNyelv, masodikNyelv);
  QString megjegyzes = cimke + QStringLiteral(": ") + szamok;
  // Only this Hungarian label is reworded; a label without the phrase is used as translated.
  const qsizetype hely = megjegyzes.indexOf(QStringLiteral("Számlaszám hivatkozás"));
  if (hely >= 0)
    megjegyzes.replace(hely, QStringLiteral("Számlaszám hivatkozás").size(), QStringLiteral("Előzmény számla"));
  return megjegyzes;
}

QString GenerateElolegszamlaMegjegyzes(const TSzamlaKiallitAllapot& allapot) {
  return beszamitasMegjegyzes(szamlaMunkaPeldany(allapot), allapot.BeszamitottSzamlak);
}

bool BizonylatBeszamitasa(const TBeszamitasMunkaPeldany& m, QString& beszamitottSzamlak, QString* szarmaztatas,
                          int szamlaId, QHash<int, int>* buildNo) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select szamlaszam, buildno from szamla where id = ?"), {szamlaId});
  if (q.Eof())
    return false;
  const QString szamlaszam = q.AsString(QStringLiteral("szamlaszam"));
  const int buildno = q.AsInteger(QStringLiteral("buildno"));
  q.Close();
  // With bars on both sides a number matches as a whole: "|A1|" is not found in "|A12|". The
  // comparison ignores letter case.
  const QString jel = QLatin1Char('|') + szamlaszam + QLatin1Char('|');
  if (beszamitottSzamlak.contains(jel, Qt::CaseInsensitive)) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) ") + szamlaszam +
                            QStringLiteral(" számú számla már be van számítva ebbe a számlába!"),
                        kFigyelmeztetes);
    return false;
  }
  // Must be taken before the number is added: this is the text the present comment is compared
  // with to see whether it is still the generated one.
  const QString elozo = beszamitasMegjegyzes(m, beszamitottSzamlak);
  // The first number brings both bars and later ones reuse the closing bar: "|A1|" followed by
  // "A2|" gives "|A1|A2|".
  beszamitottSzamlak += (beszamitottSzamlak.isEmpty() ? jel : szamlaszam + QLatin1Char('|'));
  megjegyzesFrissites(m, beszamitottSzamlak, szarmaztatas, elozo);
  negaltTetelekHozzafuzese(m, szamlaId);
  if (buildNo)
    buildNo->insert(szamlaId, buildno);
  return true;
}

bool SzamlaBeszamitasa(TSzamlaKiallitAllapot& allapot, int szamlaId) {
  return BizonylatBeszamitasa(szamlaMunkaPeldany(allapot), allapot.BeszamitottSzamlak, &allapot.SzarmaztatasSzoveg,
                              szamlaId, &allapot.BeszamitottBuildNo);
}

// Starts the list afresh with the loaded invoice and writes the note without checking what the
// comment holds. ForrasID must still be the id of that invoice, as it is the key under which the
// BUILDNO is kept.
void BeszamitasBetoltese(TSzamlaKiallitAllapot& allapot, const QString& szamlaszam, int buildNo) {
  allapot.BeszamitottSzamlak = QLatin1Char('|') + szamlaszam + QLatin1Char('|');
  allapot.BeszamitottBuildNo = {{allapot.ForrasID, buildNo}};
  allapot.SzarmaztatasSzoveg = GenerateElolegszamlaMegjegyzes(allapot);
  felsoMegjegyzesIras(szamlaMunkaPeldany(allapot), allapot.SzarmaztatasSzoveg);
}

TSzamlaTallozasKeres BeszamitasKeres(const QString& fejTabla, const QString& tipus) {
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select ugyfelid, ugyfelnev, devizanem, kelt, tizedesbeallitasok from ") +
         MunkaTablaNev(fejTabla));
  TSzamlaTallozasKeres k;
  k.UgyfelID = f.AsInteger(QStringLiteral("ugyfelid"));
  k.UgyfelNev = f.AsString(QStringLiteral("ugyfelnev"));
  k.Devizanem = f.AsString(QStringLiteral("devizanem"));
  k.Kelt = f.AsDateTime(QStringLiteral("kelt")).date();
  k.Tipus = tipus;
  k.Tizedesbeallitasok = f.AsString(QStringLiteral("tizedesbeallitasok"));
  return k;
}

bool BeszamitasValasztas(QWidget* ablak, QWidget* ugyfelMezo, const TBeszamitasMunkaPeldany& m, const QString& tipus,
                         QString& beszamitottSzamlak, QString* szarmaztatas, QHash<int, int>* buildNo) {
  if (!beszamithato(ugyfelMezo, m))
    return false;
  TSzamlaTallozasValasztas valasztas;
  // An accepted picker without a valid id counts as cancelled, so the working copy is left alone.
  if (!SzamlaTallozasSzolgaltatas().SzamlaTallozas(ablak, BeszamitasKeres(m.FejTabla, tipus), valasztas) ||
      valasztas.SzamlaID <= 0)
    return false;
  return BizonylatBeszamitasa(m, beszamitottSzamlak, szarmaztatas, valasztas.SzamlaID, buildNo);
}

void BeszamitasParancsBekotes(QAction* parancs, const std::function<void()>& munka) {
  // Tested once, at connection time, so the picker service has to be installed before the windows
  // connect their actions.
  if (!SzamlaTallozasSzolgaltatas().SzamlaTallozas) {
    TKiallitasKeret::KesobbiParancs(parancs);
    return;
  }
  TKiallitasKeret::ParancsBekotes(parancs, munka);
}

void BeszamitasBekotes(TSzamlaKiallitForm& ablak) {
  // The lambda holds a reference to the window, so the action must not fire after the window is
  // gone.
  BeszamitasParancsBekotes(ablak.BeszamitasAct, [&ablak] { BeszamitasActExecute(ablak); });
}
