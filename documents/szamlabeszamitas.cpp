#include "documents/szamlabeszamitas.h"

#include <QAction>
#include <QLineEdit>
#include <QStringList>
#include <QTextEdit>

#include "common/forditas.h"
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
  static const QStringList negalt{QStringLiteral("mennyiseg"), QStringLiteral("netto"), QStringLiteral("afa"),
                                  QStringLiteral("brutto")};
  QStringList s;
  for (const QString& o : oszlopok)
    s << (negalt.contains(o) ? QStringLiteral("(0 - b.") + o + QLatin1Char(')') : QStringLiteral("b.") + o);
  return s.join(QStringLiteral(", "));
}

void negaltTetelekHozzafuzese(const TSzamlaKiallitAllapot& a, int szamlaId) {
  const QStringList oszlopok = tetelOszlopok();
  const QString lista = oszlopok.join(QStringLiteral(", "));
  Lekerdezes q(MainConnection);
  if (a.TermekdijTempTabla.isEmpty()) {
    q.ExecSQL(QStringLiteral("insert into tempszamlatetel (") + lista + QStringLiteral(") select ") +
                  negaltOszlopok(oszlopok) +
                  QStringLiteral(" from biztetel b where b.fejtipus = 'S' and b.fejid = ? order by b.id"),
              {szamlaId});
    return;
  }
  // New working ids first, so each product-fee row follows its line.
  q.ExecSQL(QStringLiteral(
                "with uj as materialized (select b.id as regi, nextval(pg_get_serial_sequence('tempszamlatetel', 'id')) "
                "as ujid from biztetel b where b.fejtipus = 'S' and b.fejid = ? order by b.id), "
                "tetelek as (insert into tempszamlatetel (id, ") +
                lista + QStringLiteral(") overriding system value select u.ujid, ") + negaltOszlopok(oszlopok) +
                QStringLiteral(" from biztetel b join uj u on u.regi = b.id order by u.ujid) "
                               "insert into tempszamlatetel_termekdij (tablatipus, tetelsorid, termekdijid, tipus, "
                               "ktkod, megnevezes, dijtetel, mee, megjegyzes, mennyiseg, mennyiseg1re, nyomtrejt) "
                               "select 'K', u.ujid, d.termekdijid, d.tipus, d.ktkod, d.megnevezes, d.dijtetel, d.mee, "
                               "d.megjegyzes, (0 - d.mennyiseg), d.mennyiseg1re, d.nyomtrejt from termekdij_szamla d "
                               "join uj u on u.regi = d.tetelsorid where d.tablatipus = 'K' order by u.ujid, d.id"),
            {szamlaId});
}

QString egysoros(const QString& szoveg) {
  const QString sima = RTFSzovegE(szoveg) ? RTFbolSimaSzoveg(szoveg) : szoveg;
  return sima.simplified();
}

// The note into the upper comment, in the font of the template's upper text
// when one was chosen.
void felsoMegjegyzesIras(const TSzamlaKiallitAllapot& a, const QString& megjegyzes) {
  if (a.FelsoSablonRTF.trimmed().isEmpty() || megjegyzes.isEmpty()) {
    SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), megjegyzes);
    return;
  }
  QTextEdit szerkeszto;
  szerkeszto.setPlainText(megjegyzes);
  RTFBetutipusBeallitas(&szerkeszto, a.FelsoSablonRTF);
  SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), RTFMentes(*szerkeszto.document()));
}

void megjegyzesFrissites(TSzamlaKiallitAllapot& a, const QString& elozoMegjegyzes) {
  const QString felso = egysoros(SzamlaFejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString());
  if (!felso.isEmpty() && felso != elozoMegjegyzes.simplified() && !a.SzarmaztatasSzoveg.isEmpty())
    return;
  a.SzarmaztatasSzoveg = GenerateElolegszamlaMegjegyzes(a);
  felsoMegjegyzesIras(a, a.SzarmaztatasSzoveg);
}

bool beszamithato(TSzamlaKiallitForm& ablak) {
  if (!JogosultsagEllenorzes(QStringLiteral("SZAMLANYILV_BELEP")) ||
      !JogosultsagEllenorzes(QStringLiteral("SZAMLA_BESZAMIT")))
    return false;
  if (SzamlaFejErtek(QStringLiteral("UGYFELID")).toInt() <= 0) {
    FigyelmeztetoUzenet(QStringLiteral("A funkció használata előtt válasszon ki egy vevőt!"), kFigyelmeztetes);
    ablak.DBUgyfelnev->setFocus();
    return false;
  }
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

void BeszamitasActExecute(TSzamlaKiallitForm& ablak) {
  if (!ablak.isEnabled() || ablak.Allapot.KiallitasMod > KiallitasBeszamitas || !beszamithato(ablak))
    return;
  TSzamlaTallozasValasztas valasztas;
  if (!SzamlaTallozasSzolgaltatas().SzamlaTallozas(&ablak, BeszamitasKeres(), valasztas) || valasztas.SzamlaID <= 0)
    return;
  if (!SzamlaBeszamitasa(ablak.Allapot, valasztas.SzamlaID))
    return;
  TKiallitasKeret& keret = ablak;
  keret.FejMegjelenites();
  ablak.TeteladatokFrissitese();
  ablak.CalcOsszesen();
}

}  // namespace

QString ElolegszamlaMegjegyzes(const QString& beszamitottSzamlak, int elsoNyelv, int masodikNyelv) {
  if (beszamitottSzamlak.isEmpty())
    return QString();
  QString szamok = QString(beszamitottSzamlak).replace(QLatin1Char('|'), QLatin1Char(','));
  szamok = szamok.mid(1, szamok.size() - 2).replace(QStringLiteral(","), QStringLiteral(", "));
  const QString cimke = ForditasLekerdezes(153, elsoNyelv, masodikNyelv);
  QString megjegyzes = cimke + QStringLiteral(": ") + szamok;
  const qsizetype hely = megjegyzes.indexOf(QStringLiteral("Számlaszám hivatkozás"));
  if (hely >= 0)
    megjegyzes.replace(hely, QStringLiteral("Számlaszám hivatkozás").size(), QStringLiteral("Előzmény számla"));
  return megjegyzes;
}

QString GenerateElolegszamlaMegjegyzes(const TSzamlaKiallitAllapot& allapot) {
  return ElolegszamlaMegjegyzes(allapot.BeszamitottSzamlak, SzamlaFejErtek(QStringLiteral("NYELVELSO")).toInt(),
                                SzamlaFejErtek(QStringLiteral("NYELVMASOD")).toInt());
}

bool SzamlaBeszamitasa(TSzamlaKiallitAllapot& allapot, int szamlaId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select szamlaszam from szamla where id = ?"), {szamlaId});
  if (q.Eof())
    return false;
  const QString szamlaszam = q.AsString(QStringLiteral("szamlaszam"));
  q.Close();
  const QString jel = QLatin1Char('|') + szamlaszam + QLatin1Char('|');
  if (allapot.BeszamitottSzamlak.contains(jel, Qt::CaseInsensitive)) {
    FigyelmeztetoUzenet(QStringLiteral("A(z) ") + szamlaszam +
                            QStringLiteral(" számú számla már be van számítva ebbe a számlába!"),
                        kFigyelmeztetes);
    return false;
  }
  const QString elozo = GenerateElolegszamlaMegjegyzes(allapot);
  allapot.BeszamitottSzamlak += (allapot.BeszamitottSzamlak.isEmpty() ? jel : szamlaszam + QLatin1Char('|'));
  megjegyzesFrissites(allapot, elozo);
  negaltTetelekHozzafuzese(allapot, szamlaId);
  return true;
}

void BeszamitasBetoltese(TSzamlaKiallitAllapot& allapot, const QString& szamlaszam) {
  allapot.BeszamitottSzamlak = QLatin1Char('|') + szamlaszam + QLatin1Char('|');
  allapot.SzarmaztatasSzoveg = GenerateElolegszamlaMegjegyzes(allapot);
  felsoMegjegyzesIras(allapot, allapot.SzarmaztatasSzoveg);
}

TSzamlaTallozasKeres BeszamitasKeres() {
  Lekerdezes f(MainConnection);
  f.Open(QStringLiteral("select ugyfelid, ugyfelnev, devizanem, kelt, tizedesbeallitasok from tempszamla"));
  TSzamlaTallozasKeres k;
  k.UgyfelID = f.AsInteger(QStringLiteral("ugyfelid"));
  k.UgyfelNev = f.AsString(QStringLiteral("ugyfelnev"));
  k.Devizanem = f.AsString(QStringLiteral("devizanem"));
  k.Kelt = f.AsDateTime(QStringLiteral("kelt")).date();
  k.Tipus = QStringLiteral("G");
  k.Tizedesbeallitasok = f.AsString(QStringLiteral("tizedesbeallitasok"));
  return k;
}

void BeszamitasBekotes(TSzamlaKiallitForm& ablak) {
  if (!SzamlaTallozasSzolgaltatas().SzamlaTallozas) {
    TKiallitasKeret::KesobbiParancs(ablak.BeszamitasAct);
    return;
  }
  TKiallitasKeret::ParancsBekotes(ablak.BeszamitasAct, [&ablak] { BeszamitasActExecute(ablak); });
}
