#include "common/hazipenztar.h"

#include <algorithm>

#include "common/sorszamok.h"
#include "platform/db/lekerdezes.h"
#include "platform/db/script.h"

namespace {

QString konyvSorozat(const QString& devizanem) { return QStringLiteral("hazipenztar|") + devizanem; }

// Locks the voucher numbers of the currency's year until the transaction
// ends, the whole book shared before it: a closing, which holds the book
// alone, is waited for whatever year is written.
void evZarolas(Lekerdezes& q, const QString& devizanem, int ev) {
  SorozatZarolas(q, konyvSorozat(devizanem), true);
  SorozatZarolas(q, konyvSorozat(devizanem) + QLatin1Char('|') + QString::number(ev));
}

// The petty-cash rows of the currency and year; three placeholders. The
// case-insensitive comparisons are spelled out on the text (P in either
// case, the currency folded as its type folds it) so that they match the
// book's index IX_PENZMOZGASOK_PENZTAR: a shift checks its rows there
// instead of folding both sides' case for each of the year's rows.
const QString kEvSorai = QStringLiteral(
    " where PVAGYB::text in ('P', 'p') and lower(DEVIZANEM::text) = lower(?) and DATUM >= ? and DATUM < ?");

QVariantList evErtekei(const QString& devizanem, int ev) {
  return {devizanem, QDate(ev, 1, 1), QDate(ev + 1, 1, 1)};
}

// Moves the numbers of the year's rows that meet the extra condition by the
// step, raising their build counter.
void eltolas(Lekerdezes& q, const QString& devizanem, int ev, int lepes, const QString& feltetel,
             const QVariantList& feltetelErtekek) {
  q.ExecSQL(QStringLiteral("update PENZMOZGASOK set SORSZAM = SORSZAM + ?, BUILDNO = BUILDNO + 1") + kEvSorai +
                feltetel,
            QVariantList{lepes} + evErtekei(devizanem, ev) + feltetelErtekek);
}

double devizanemErtek(const QString& oszlop, const QString& devizanem) {
  Lekerdezes q(MainConnection);
  q.Open(QStringLiteral("select ") + oszlop + QStringLiteral(" as ertek from DEVIZANEM where MEGNEVEZES = ?"),
         {devizanem});
  return q.Eof() ? 0.0 : q.AsFloat(QStringLiteral("ertek"));
}

}  // namespace

QDate HazipenztarZarasDatum(const QString& devizanem, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  q.Open(QStringLiteral("select HPZARAS from DEVIZANEM where MEGNEVEZES = ?"), {devizanem});
  return q.Eof() || q.IsNull(QStringLiteral("HPZARAS")) ? QDate() : q.AsDateTime(QStringLiteral("HPZARAS")).date();
}

double HazipenztarMaxNapiZaro(const QString& devizanem) {
  return devizanemErtek(QStringLiteral("HPMAXNAPIZARO"), devizanem);
}

double HazipenztarEgyenleg(const QString& devizanem, const QDate& datum) {
  const double nyito = devizanemErtek(QStringLiteral("HPNYITOEGYENLEG"), devizanem);
  if (datum.isValid() && datum < QDate(1899, 12, 30))
    return nyito;
  QString sql = QStringLiteral("select coalesce(sum(BEVETEL - KIADAS), 0) as egyenleg from PENZMOZGASOK "
                               "where PVAGYB = 'P' and DEVIZANEM = ?");
  QVariantList ertekek{devizanem};
  if (datum.isValid()) {
    sql += QStringLiteral(" and DATUM < ?");
    ertekek << datum.addDays(1);
  }
  Lekerdezes q(MainConnection);
  q.Open(sql, ertekek);
  return nyito + q.AsFloat(QStringLiteral("egyenleg"));
}

int HazipenztarKovetkezoSorszam(const QString& devizanem, const QDate& datum, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  evZarolas(q, devizanem, datum.year());
  q.Open(QStringLiteral("select SORSZAM from PENZMOZGASOK") + kEvSorai +
             QStringLiteral(" and DATUM < ? order by DATUM desc, SORSZAM desc limit 1"),
         evErtekei(devizanem, datum.year()) + QVariantList{datum.addDays(1)});
  return q.Eof() ? 1 : q.AsInteger(QStringLiteral("SORSZAM")) + 1;
}

int HazipenztarMentendoSorszam(const QString& devizanem, const QDate& datum, bool modositas, const QDate& regiDatum,
                               int regiSorszam, const QString& kapcsolat) {
  if (modositas && datum == regiDatum)
    return regiSorszam;
  if (modositas && datum.year() != regiDatum.year()) {
    // Both years in ascending order, as the renumbering takes them: two
    // workstations moving rows across the boundary in opposite directions
    // must not each hold one year and wait for the other.
    Lekerdezes q(kapcsolat);
    evZarolas(q, devizanem, std::min(datum.year(), regiDatum.year()));
    evZarolas(q, devizanem, std::max(datum.year(), regiDatum.year()));
  }
  const int kovetkezo = HazipenztarKovetkezoSorszam(devizanem, datum, kapcsolat);
  const bool kesobbreEvenBelul = modositas && datum.year() == regiDatum.year() && datum > regiDatum;
  return kesobbreEvenBelul ? kovetkezo - 1 : kovetkezo;
}

bool HazipenztarSorszamokAtrendezese(bool modositas, const QString& devizanem, int sorId, const QDate& regiDatum,
                                     const QDate& ujDatum, int regiSorszam, int ujSorszam, const QString& kapcsolat) {
  if (modositas && regiDatum == ujDatum)
    return true;
  return HibaNelkulFut(kapcsolat, [&](Lekerdezes& q) {
    const int ujEv = ujDatum.year();
    const int regiEv = modositas ? regiDatum.year() : ujEv;
    evZarolas(q, devizanem, std::min(regiEv, ujEv));
    if (regiEv != ujEv)
      evZarolas(q, devizanem, std::max(regiEv, ujEv));
    const QString sajatNelkul = QStringLiteral(" and ID <> ?");
    if (!modositas || regiEv != ujEv) {
      if (modositas)
        eltolas(q, devizanem, regiEv, -1, QStringLiteral(" and SORSZAM > ?"), {regiSorszam});
      eltolas(q, devizanem, ujEv, 1, QStringLiteral(" and SORSZAM >= ?") + sajatNelkul, {ujSorszam, sorId});
    } else if (ujDatum < regiDatum) {
      eltolas(q, devizanem, ujEv, 1, QStringLiteral(" and SORSZAM >= ? and SORSZAM < ?") + sajatNelkul,
              {ujSorszam, regiSorszam, sorId});
    } else {
      eltolas(q, devizanem, ujEv, -1, QStringLiteral(" and SORSZAM <= ? and SORSZAM > ?") + sajatNelkul,
              {ujSorszam, regiSorszam, sorId});
    }
  });
}

void HazipenztarKonyvZarolasa(const QString& devizanem, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  SorozatZarolas(q, konyvSorozat(devizanem));
}

void HazipenztarEvekZarolasa(const QString& devizanem, int elsoEv, int utolsoEv, const QString& kapcsolat) {
  Lekerdezes q(kapcsolat);
  for (int ev = elsoEv; ev <= utolsoEv; ++ev)
    evZarolas(q, devizanem, ev);
}

bool HazipenztarSorszamokTorlesUtan(const QString& devizanem, int toroltSorszam, const QDate& datum,
                                    const QString& kapcsolat) {
  return HibaNelkulFut(kapcsolat, [&](Lekerdezes& q) {
    evZarolas(q, devizanem, datum.year());
    eltolas(q, devizanem, datum.year(), -1, QStringLiteral(" and SORSZAM > ?"), {toroltSorszam});
  });
}
