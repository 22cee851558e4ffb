/*
 * Keeps the header row of the working invoice (tempszamla) consistent while its dates, payment
 * method and rate change. The handlers for changed fields first refuse bad input with a message,
 * then write the row, then run the rules that depend on the new value, so a refusal changes
 * nothing. The header row is read again at each step, which is why a value must be written before
 * the rule that uses it is called. The state object carries the date rules, the offered rate, the
 * value a field had on entry and an optional numbering callback.
 */
#include "documents/szamladatumok.h"

#include <QRegularExpression>

#include "common/beallitasok.h"
#include "documents/arfolyammegad.h"
#include "platform/ui/uzenetek.h"
#include "session/adatmodul.h"

namespace {

const QString kTeljbolFizhat = QStringLiteral("TELJBOLFIZHAT");

// A missing row or an empty column gives an invalid QDate, so callers test isValid() before they
// calculate with it.
QDate FejDatum(const QString& oszlop) { return SzamlaFejErtek(oszlop).toDate(); }

// An invalid date is written as a null of date-time type, which empties the column; a valid one is
// stored as the start of its day.
void FejDatumIras(const QString& oszlop, const QDate& datum) {
  SzamlaFejIras(oszlop, datum.isValid() ? QVariant(datum.startOfDay()) : QVariant(QMetaType::fromType<QDateTime>()));
}

int FizmodNapok() { return FizmodEsedekessegNapok(SzamlaFejErtek(QStringLiteral("FIZMODKOD")).toInt()); }

// A substring test, so both "TELJESITES" and "TELJESITES-ELOTTI" count as rules by the fulfilment
// date.
bool TartalmazTeljesites(const QString& mod) { return mod.contains(QLatin1String("TELJESITES")); }

// Always returns false, so a handler can show the message and refuse in one return statement.
bool Tagadas(const QString& uzenet) {
  FigyelmeztetoUzenet(uzenet, QStringLiteral("Figyelmeztetés"));
  return false;
}

// A typed date: empty, or a real calendar date.
bool DatumElfogadhato(const QDate& datum) { return datum.isNull() || datum.isValid(); }

}  // namespace

// The column name becomes part of the SQL text, so it must first be found among the columns of
// SZAMLA. An unknown name gives the same null as a missing row, without an error.
QVariant SzamlaFejErtek(const QString& oszlop) {
  if (!MezoLetezik(MainConnection, QStringLiteral("SZAMLA"), oszlop))
    return {};
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + oszlop + QStringLiteral(" as ertek from tempszamla"));
  return q.Eof() ? QVariant() : q.Ertek(QStringLiteral("ertek"));
}

// Only the value is bound; the name is joined into the statement, hence the check of its
// characters and of its existence. The update has no where clause and relies on tempszamla holding
// just the one header row. True means the statement ran, not that a row was there to change.
bool SzamlaFejIras(const QString& oszlop, const QVariant& ertek) {
  static const QRegularExpression kNev(QStringLiteral("^[A-Za-z0-9_]+$"));
  if (!kNev.match(oszlop).hasMatch() || !MezoLetezik(MainConnection, QStringLiteral("SZAMLA"), oszlop))
    return false;
  // An empty text is stored as empty, not NULL (most text columns are NOT NULL).
  const bool uresSzoveg = ertek.typeId() == QMetaType::QString && ertek.toString().isNull();
  Lekerdezes(MainConnection)
      .ExecSQL(QStringLiteral("update tempszamla set ") + oszlop + QStringLiteral(" = ?"),
               {uresSzoveg ? QVariant(QStringLiteral("")) : ertek});
  return true;
}

int FizmodEsedekessegNapok(int fizmodId) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ESEDEKESSEG from FIZMOD where ID = ?"), {fizmodId});
  return q.Eof() ? 0 : q.AsInteger(QStringLiteral("ESEDEKESSEG"));
}

void SzamlaEsedekessegBeallitas(TSzamlaKiallitAllapot& allapot) {
  const QDate kelt = FejDatum(QStringLiteral("KELT"));
  if (!kelt.isValid() || allapot.KiallitasMod == KiallitasStorno || allapot.KiallitasMod == KiallitasHelyesbites)
    return;
  const int napok = FizmodNapok();
  // Here the due date counts from fulfilment, or from the issue date while fulfilment is empty.
  // TELJESITES itself is left alone, so no new rate is needed before returning.
  if (allapot.TeljesitesDatumMod == kTeljbolFizhat) {
    const QDate teljesites = FejDatum(QStringLiteral("TELJESITES"));
    FejDatumIras(QStringLiteral("ESEDEKESSEG"), (teljesites.isValid() ? teljesites : kelt).addDays(napok));
    return;
  }
  const QDate esedekesseg = kelt.addDays(napok);
  FejDatumIras(QStringLiteral("ESEDEKESSEG"), esedekesseg);
  // With a blank rule a fulfilment date already present is kept; otherwise it follows the rule.
  // For KELT 1 March and a term of 8 days the due date is 9 March, and TELJESITES becomes 9 March
  // under "ESEDEKESSEG" but 1 March under other words.
  if (!(allapot.TeljesitesDatumMod.trimmed().isEmpty() && FejDatum(QStringLiteral("TELJESITES")).isValid()))
    FejDatumIras(QStringLiteral("TELJESITES"),
                 allapot.TeljesitesDatumMod == QLatin1String("ESEDEKESSEG") ? esedekesseg : kelt);
  if (TartalmazTeljesites(allapot.ArfolyamDatumMod))
    ArfolyamErtekadasa(allapot);
}

bool KeltValtozas(TSzamlaKiallitAllapot& allapot, const QDate& kelt) {
  if (!DatumElfogadhato(kelt))
    return Tagadas(QStringLiteral("Érvénytelen dátum!"));
  if (kelt.isValid() && allapot.LegkorabbiKelt.isValid() && kelt < allapot.LegkorabbiKelt)
    return Tagadas(QStringLiteral("A számla kelte nem lehet korábbi, mint ") +
                   allapot.LegkorabbiKelt.toString(QStringLiteral("yyyy.MM.dd.")) + QLatin1Char('!'));
  if (kelt.isValid() && kelt > QDate::currentDate())
    return Tagadas(QStringLiteral("A számla kelte nem lehet későbbi a mai napnál!"));
  // Leaving the field unchanged must not run the rules again, or a due date typed by hand would be
  // overwritten. The header is compared too, because the entry value alone doesn't prove that the
  // date was stored.
  if (kelt.isValid() && kelt == allapot.BelepesiDatum && FejDatum(QStringLiteral("KELT")) == kelt)
    return true;
  // An emptied field falls back to today.
  const QDate ujKelt = kelt.isValid() ? kelt : QDate::currentDate();
  FejDatumIras(QStringLiteral("KELT"), ujKelt);
  allapot.BelepesiDatum = ujKelt;
  // Under this rule the due date counts from fulfilment, so a new issue date doesn't move it.
  if (allapot.TeljesitesDatumMod != kTeljbolFizhat)
    SzamlaEsedekessegBeallitas(allapot);
  // Covers "KELT" and "KELT-ELOTTI"; for the fulfilment rules SzamlaEsedekessegBeallitas offers
  // the rate itself when it moves TELJESITES.
  if (allapot.ArfolyamDatumMod.contains(QLatin1String("KELT")))
    ArfolyamErtekadasa(allapot);
  // Numbering depends on the year: with SZAMLAEV 2024 and a new date of 2 January 2025 the
  // callback runs, while a change within 2024 doesn't call it.
  if (ujKelt.year() != SzamlaFejErtek(QStringLiteral("SZAMLAEV")).toInt() && allapot.Szamozas)
    allapot.Szamozas();
  return true;
}

bool TeljesitesValtozas(TSzamlaKiallitAllapot& allapot, const QDate& teljesites) {
  if (!DatumElfogadhato(teljesites))
    return Tagadas(QStringLiteral("Érvénytelen dátum!"));
  if (teljesites.isValid() && teljesites == allapot.BelepesiDatum && FejDatum(QStringLiteral("TELJESITES")) == teljesites)
    return true;
  QDate uj = teljesites;
  // An emptied field takes the date its rule would give: the due date under "ESEDEKESSEG", else
  // the issue date.
  if (!uj.isValid())
    uj = FejDatum(allapot.TeljesitesDatumMod == QLatin1String("ESEDEKESSEG") ? QStringLiteral("ESEDEKESSEG")
                                                                             : QStringLiteral("KELT"));
  FejDatumIras(QStringLiteral("TELJESITES"), uj);
  allapot.BelepesiDatum = uj;
  // Only this rule may recalculate here. Under the others SzamlaEsedekessegBeallitas could write
  // TELJESITES again and undo the date just stored.
  if (allapot.TeljesitesDatumMod == kTeljbolFizhat)
    SzamlaEsedekessegBeallitas(allapot);
  if (TartalmazTeljesites(allapot.ArfolyamDatumMod))
    ArfolyamErtekadasa(allapot);
  return true;
}

bool EsedekessegValtozas(TSzamlaKiallitAllapot& allapot, const QDate& esedekesseg) {
  if (!DatumElfogadhato(esedekesseg))
    return Tagadas(QStringLiteral("Érvénytelen dátum!"));
  if (esedekesseg.isValid()) {
    FejDatumIras(QStringLiteral("ESEDEKESSEG"), esedekesseg);
    return true;
  }
  // An emptied due date is calculated again from the base date plus the term. Without a valid base
  // the column is emptied, with no fallback to another date.
  const QDate alap = FejDatum(allapot.TeljesitesDatumMod == kTeljbolFizhat ? QStringLiteral("TELJESITES")
                                                                           : QStringLiteral("KELT"));
  FejDatumIras(QStringLiteral("ESEDEKESSEG"), alap.isValid() ? alap.addDays(FizmodNapok()) : alap);
  return true;
}

bool FizmodValtozas(TSzamlaKiallitAllapot& allapot, int fizmodId) {
  if (!RekordLetezik(MainConnection, fizmodId, QStringLiteral("FIZMOD"), QStringLiteral("ID")))
    return Tagadas(QStringLiteral("A megadott fizetési mód nem található!"));
  // The method must be in the header first, because the due date calculation reads the term
  // through FIZMODKOD.
  SzamlaFejIras(QStringLiteral("FIZMODKOD"), fizmodId);
  SzamlaEsedekessegBeallitas(allapot);
  if (!allapot.Betoltes && allapot.Szamozas)
    allapot.Szamozas();
  return true;
}

QString AlapDevizanem() {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select MEGNEVEZES from DEVIZANEM where ID = 1"));
  const QString nev = q.Eof() ? QString() : q.AsString(QStringLiteral("MEGNEVEZES")).trimmed();
  return nev.isEmpty() ? QStringLiteral("HUF") : nev;
}

QDate ArfolyamDatum(const TSzamlaKiallitAllapot& allapot) {
  return FejDatum(TartalmazTeljesites(allapot.ArfolyamDatumMod) ? QStringLiteral("TELJESITES")
                                                                 : QStringLiteral("KELT"));
}

// While the currency group is disabled the rate in the state stays as it is, so a loaded rate
// isn't replaced by an offer.
void ArfolyamErtekadasa(TSzamlaKiallitAllapot& allapot) {
  if (!allapot.DevizaCsoportEngedelyezve)
    return;
  const QString devizanem = SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString().trimmed();
  if (devizanem.compare(AlapDevizanem(), Qt::CaseInsensitive) == 0) {
    allapot.Arfolyam = 1;
    return;
  }
  allapot.Arfolyam =
      ArfolyamLekerdezes(devizanem, ArfolyamDatum(allapot), allapot.ArfolyamDatumMod.endsWith(QLatin1String("ELOTTI")));
}

bool ArfolyamDatumModBeallitas(TSzamlaKiallitAllapot& allapot, const QString& mod) {
  // Matched exactly, case included. Elsewhere the word is read in pieces, by what it contains and
  // by its "ELOTTI" ending, so a new word must fit those tests too.
  static const QStringList kModok{QStringLiteral("KELT"), QStringLiteral("TELJESITES"), QStringLiteral("KELT-ELOTTI"),
                                  QStringLiteral("TELJESITES-ELOTTI")};
  if (!kModok.contains(mod))
    return false;
  allapot.ArfolyamDatumMod = mod;
  ArfolyamErtekadasa(allapot);
  return true;
}

bool ArfolyamMezoEngedelyezett(const TSzamlaKiallitAllapot& allapot) {
  return allapot.DevizaCsoportEngedelyezve &&
         SzamlaFejErtek(QStringLiteral("DEVIZANEM")).toString().trimmed().compare(AlapDevizanem(),
                                                                                  Qt::CaseInsensitive) != 0;
}

bool ArfolyamBeiras(TSzamlaKiallitAllapot& allapot, double arfolyam, bool* rogzitesKell) {
  // Written as a negated range so that NaN is refused as well; 0 is accepted.
  if (!(arfolyam >= 0 && arfolyam <= 999999))
    return Tagadas(QStringLiteral("Érvénytelen árfolyam!"));
  // Recording is suggested only where no rate stood before: entering at 0 and typing 395.5 gives
  // true if the other conditions hold, while changing 390 to 395.5 gives false.
  const bool rogzites = !allapot.ArfolyamRogzitesTiltva && allapot.BelepesiArfolyam == 0 &&
                        arfolyam != allapot.BelepesiArfolyam && ArfolyamDatum(allapot) <= QDate::currentDate();
  allapot.Arfolyam = arfolyam;
  if (rogzitesKell)
    *rogzitesKell = rogzites;
  return true;
}

// `datum` is filled in even when the answer is false, so the return value must be checked before
// using it.
bool ArfolyamRogzitesDatum(const TSzamlaKiallitAllapot& allapot, QDate& datum) {
  datum = ArfolyamDatum(allapot);
  if (datum > QDate::currentDate())
    return Tagadas(QStringLiteral("Az árfolyamtörzsben jővőbeli dátumra nem rögzíthető árfolyam!"));
  return true;
}

// Both conditions must hold. A user name of blanks counts as not set, and the second setting must
// be exactly "1".
bool SzamlaKeltSzerkesztheto() {
  return BeallitasOlvas(QStringLiteral("NAVONLINE-USER"), QString()).trimmed().isEmpty() &&
         BeallitasOlvas(QStringLiteral("Számla kelte állítható"), QStringLiteral("1")) == QLatin1String("1");
}
