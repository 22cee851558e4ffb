/*
 * Carries out the choices of currency, language, comment template and group on the working
 * invoice. A currency change converts the existing lines first, then writes the header, then
 * derives decimals, issuer data, rate and numbering from it; this order matters because the
 * conversion needs the old rate. A language change swaps the translated labels inside stored
 * customer texts, using the labels remembered in the state to find them. Templates fill the upper
 * and lower comments but give way to an origin note.
 */
#include "documents/szamladeviza.h"

#include <QDoubleSpinBox>

#include "common/beallitasok.h"
#include "common/devizatizedes.h"
#include "common/devizavaltas.h"
#include "common/keszlet.h"
#include "common/kozos.h"
#include "documents/arfolyammegad.h"
#include "documents/szamlabetoltes.h"
#include "documents/szamladatumok.h"
#include "documents/szamlaugyfel.h"
#include "platform/richtext/rtf.h"
#include "platform/ui/uzenetek.h"

namespace {

bool Tagadas(const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
  return false;
}

bool VanTetel() { return SorVan(QStringLiteral("select 1 from tempszamlatetel limit 1")); }

// The lines converted by the factor into the new currency; false when the
// user cancelled (nothing changed then).
bool TetelekAtvaltasa(TSzamlaKiallitAllapot& allapot, const QString& regi, const QString& uj, bool& arfolyamDontott) {
  double szorzo = 0;
  // Going from a foreign currency to forint, the known rate is itself the factor, so nothing is
  // asked: at a rate of 400 a price of 10 becomes 4000. The other directions, or a rate of 0, need
  // the window.
  if (!DevizanemForint(regi) && DevizanemForint(uj) && allapot.Arfolyam != 0) {
    szorzo = allapot.Arfolyam;
  } else {
    TArfolyammegadForm ablak;
    ablak.ArfolyamDatumMod = allapot.ArfolyamDatumMod;
    ablak.ArfolyamDatum = ArfolyamDatum(allapot);
    ablak.RegiDevizanem = regi;
    ablak.UjDevizanem = uj;
    if (!AtvaltasiSzorzoBekerese(ablak))
      return false;
    szorzo = ablak.AtvaltasiSzorzo;
    // Between two foreign currencies the window's second rate is the one kept for the invoice; if
    // either side is forint, it is the first.
    allapot.Arfolyam = (!DevizanemForint(regi) && !DevizanemForint(uj)) ? ablak.EditArfolyam2->value()
                                                                          : ablak.EditArfolyam1->value();
    // Tells DevizanemValtozas that the user settled the rate, so that the stored rate isn't
    // offered over it.
    arfolyamDontott = true;
  }
  // Rounding follows the new currency's decimals, not those of the old one.
  const TSzamlaTizedesek t = SzamlaTizedesek(uj);
  TetelekDevizaAtvaltasa(QStringLiteral("BIZTETEL"), SzamlaTetelMunkaTabla, t.Egysegar, szorzo, t.Resz);
  if (allapot.TetelekFrissitese)
    allapot.TetelekFrissitese();
  return true;
}

// Reduces formatted text to one plain line, so that two comments can be compared without their
// formatting.
QString EgysorosSzoveg(QString s) {
  s = RTFbolSimaSzoveg(s);
  s.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s.trimmed();
}

// The old label replaced by the new one in the text (when the old is set).
void CimkeCsere(QString& szoveg, const QString& regi, const QString& uj) {
  // Replacing an empty search text would insert the new label around every character, so an unset
  // label is skipped.
  if (!regi.trimmed().isEmpty())
    szoveg.replace(regi, uj);
}

}  // namespace

// The four numbers are joined without a separator: 3, 2, 0 and 0 give "3200". A reader can tell
// them apart by position only while each is a single digit.
QString TSzamlaTizedesek::Szoveg() const {
  return QString::number(Mennyiseg) + QString::number(Egysegar) + QString::number(Resz) + QString::number(Veg);
}

// Quantity decimals come from the stock setting and don't depend on the currency; the other three
// are looked up for it.
TSzamlaTizedesek SzamlaTizedesek(const QString& devizanem) {
  TSzamlaTizedesek t;
  t.Mennyiseg = KeszletMennyisegTizedes();
  t.Egysegar = DevizaTizedesBeallitas(0, devizanem, QStringLiteral("tizedesear"));
  t.Resz = DevizaTizedesBeallitas(0, devizanem, QStringLiteral("tizedesresz"));
  t.Veg = DevizaTizedesBeallitas(0, devizanem, QStringLiteral("tizedesveg"));
  return t;
}

bool DevizanemValtozas(TSzamlaKiallitAllapot& allapot, const QString& devizanem) {
  const QString uj = devizanem.trimmed().toUpper();
  if (uj.isEmpty() || !RekordLetezikSzoveg(MainConnection, uj, QStringLiteral("DEVIZANEM"), QStringLiteral("MEGNEVEZES")))
    return Tagadas(QStringLiteral("A megadott devizanem nem található!"));
  QString regi = allapot.ElozoDevizanem;
  // Before the first change in the window there may be no remembered currency, so the header's own
  // value serves as the old one.
  if (regi.isEmpty())
    regi = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString();
  const double regiArfolyam = allapot.Arfolyam;
  bool arfolyamDontott = false;
  // Lines are converted only when the currency really differs and there are lines. Choosing the
  // same currency again still runs the settings below.
  if (uj.compare(regi, Qt::CaseInsensitive) != 0 && VanTetel() &&
      !TetelekAtvaltasa(allapot, regi, uj, arfolyamDontott)) {
    // After a cancel the header and ElozoDevizanem still name the old currency, and the rate must
    // match them.
    allapot.Arfolyam = regiArfolyam;
    return false;
  }
  allapot.ElozoDevizanem = uj;
  // DevizanemBeallitasai reads the currency from the header, so it has to be written before that
  // call.
  SzamlaFejIras(QStringLiteral("DEVIZANEM"), uj);
  DevizanemBeallitasai(allapot, !arfolyamDontott);
  return true;
}

void DevizanemBeallitasai(TSzamlaKiallitAllapot& allapot, bool arfolyamFelajanlas) {
  const QString devizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString().trimmed();
  const bool alap = devizanem.compare(AlapDevizanem(), Qt::CaseInsensitive) == 0;
  // Set directly, because ArfolyamErtekadasa does nothing while the currency group is disabled. It
  // must come after the line conversion, which still needs the old rate as its factor.
  if (alap)
    allapot.Arfolyam = 1;
  SzamlaFejIras(QStringLiteral("TIZEDESBEALLITASOK"), SzamlaTizedesek(devizanem).Szoveg());
  // Only an invoice using the company's own data (profile 0) has its issuer data set again; a
  // chosen profile is kept. Loading skips this and the numbering below.
  if (!allapot.Betoltes && allapot.SzallitoiProfilID == 0)
    KiallitoAdatokErtekadasa(allapot);
  if (arfolyamFelajanlas && !alap)
    ArfolyamErtekadasa(allapot);
  if (!allapot.Betoltes && allapot.Szamozas)
    allapot.Szamozas();
}

bool NyelvValtozas(TSzamlaKiallitAllapot& allapot, int elsoNyelv, int masodikNyelv) {
  // Both languages are checked before the first write, so a bad second one doesn't leave the
  // header half changed.
  for (int nyelv : {elsoNyelv, masodikNyelv})
    if (!RekordLetezik(MainConnection, nyelv, QStringLiteral("NYELVEK"), QStringLiteral("ID")))
      return Tagadas(QStringLiteral("A megadott nyelv nem található!"));
  SzamlaFejIras(QStringLiteral("NYELVELSO"), elsoNyelv);
  SzamlaFejIras(QStringLiteral("NYELVMASOD"), masodikNyelv);
  if (!allapot.Betoltes && allapot.SzallitoiProfilID >= 0)
    SzallitoiprofilBeallitasa(allapot, allapot.SzallitoiProfilID);
  QString postazasi, adoszam, euAdoszam;
  SzamlaCimkekForditasa(elsoNyelv, masodikNyelv, postazasi, adoszam, euAdoszam);
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select VEVOADATOK, VEVO_EGYEBLENT from tempszamlacimbontas"));
  // Without structured customer data ("T") the labels are embedded in the free text UGYFELADATOK
  // and are swapped there. Otherwise only the lower extra text is searched, and only for the
  // postal address label.
  if (q.Eof() || q.AsString(QStringLiteral("VEVOADATOK")) != QLatin1String("T")) {
    QString szoveg = SzamlaFejErtek(QStringLiteral("UGYFELADATOK")).toString();
    CimkeCsere(szoveg, allapot.CimkePostazasiCim, postazasi);
    CimkeCsere(szoveg, allapot.CimkeAdoszam, adoszam);
    CimkeCsere(szoveg, allapot.CimkeEUAdoszam, euAdoszam);
    SzamlaFejIras(QStringLiteral("UGYFELADATOK"), szoveg);
    // The remembered labels change only after the swap, since they are the search texts; the next
    // language change will look for these new ones.
    allapot.CimkePostazasiCim = postazasi;
    allapot.CimkeAdoszam = adoszam;
    allapot.CimkeEUAdoszam = euAdoszam;
  } else {
    QString lent = q.AsString(QStringLiteral("VEVO_EGYEBLENT"));
    CimkeCsere(lent, allapot.CimkePostazasiCim, postazasi);
    try {
      Lekerdezes(MainConnection).ExecSQL(QStringLiteral("update tempszamlacimbontas set VEVO_EGYEBLENT = ?"), {lent});
    } catch (const AdatbazisHiba& e) {
      // Only a lost connection stops the change. After other database errors the text keeps its
      // old label and the rest of the language change goes on.
      if (e.kapcsolatMegszakadt())
        throw;
    }
    allapot.CimkePostazasiCim = postazasi;
    allapot.CimkeAdoszam = adoszam;
    allapot.CimkeEUAdoszam = euAdoszam;
    Ugyfelcimkijelzes(allapot);
  }
  // The origin note is built again after the languages and labels have changed.
  SzarmaztatasMegjelenitese(allapot);
  return true;
}

bool SablonValasztasKell() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select count(*) as db, count(*) filter (where ALAPERTELMEZETT = 'T') as alap "
                        "from MEGJEGYSABLON where TIPUS = 'S'"));
  const int db = q.AsInteger(QStringLiteral("db"));
  // Two or more templates call for a choice even if one is the default; a single one only when it
  // isn't the default. With none there is nothing to choose.
  return db >= 2 || (db == 1 && q.AsInteger(QStringLiteral("alap")) == 0);
}

// If several templates are marked as default, the lowest ID wins. The 0 for none can be passed to
// SablonValasztas, which then empties both comments.
int AlapertelmezettSablon() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ID from MEGJEGYSABLON where TIPUS = 'S' and ALAPERTELMEZETT = 'T' order by ID limit 1"));
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ID"));
}

bool SablonValasztas(TSzamlaKiallitAllapot& allapot, int sablonId) {
  if (sablonId == 0) {
    SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), QString());
    SzamlaFejIras(QStringLiteral("ALSOMEGJEGYZES"), QString());
    return true;
  }
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select FELSOSABLON, ALSOSABLON from MEGJEGYSABLON where ID = ? and TIPUS = 'S'"), {sablonId});
  if (q.Eof())
    return Tagadas(QStringLiteral("A megadott megjegyzés sablon nem található!"));
  const QString felso = q.AsString(QStringLiteral("FELSOSABLON"));
  // True when the upper comment holds nothing but the origin note; text added by the user makes
  // the comparison fail.
  const bool szarmaztatasMarad =
      !allapot.SzarmaztatasSzoveg.isEmpty() &&
      EgysorosSzoveg(SzamlaFejErtek(QStringLiteral("FELSOMEGJEGYZES")).toString()) ==
          EgysorosSzoveg(allapot.SzarmaztatasSzoveg);
  // The origin note stays in the header and the template's upper text is kept in the state
  // instead; the lower comment is replaced in either case.
  if (szarmaztatasMarad)
    allapot.FelsoSablonRTF = felso;
  else
    SzamlaFejIras(QStringLiteral("FELSOMEGJEGYZES"), felso);
  SzamlaFejIras(QStringLiteral("ALSOMEGJEGYZES"), q.AsString(QStringLiteral("ALSOSABLON")));
  return true;
}

// Forgets the source's reference and comment as well as emptying both header comments.
void SablonTorles(TSzamlaKiallitAllapot& allapot) {
  allapot.ForrasHivatkozas.clear();
  allapot.ForrasMegjegyzes.clear();
  SablonValasztas(allapot, 0);
}

bool CsoportValasztas(int csoportId) {
  // 0 means no group and is stored without a lookup; other ids must belong to a group of kind 'K'.
  if (csoportId != 0 && !SorVan(QStringLiteral("select 1 from CSOPORTOK where TIPUS = 'K' and ID = ") +
                                QString::number(csoportId)))
    return Tagadas(QStringLiteral("A megadott csoport nem található!"));
  SzamlaFejIras(QStringLiteral("CSOPORT1"), csoportId);
  return true;
}
