#pragma once
// The period of an accounting export: issue and fulfilment date ranges,
// each end optional (a null date is an open end), and the selection of its
// sales invoices into the connection's working table.
#include <QDate>
#include <QString>

struct TFeladasIdoszak {
  QDate kelttol, keltig, teljesitestol, teljesitesig;
};

// The working table of a run's invoices.
inline const QString FeladasSzamlakTabla = QStringLiteral("tempfeladasszamlak");

// The lines of the run's invoices (alias szt, the invoice sz) with their VAT
// keys (alias a), as a from clause: a line whose key row is missing keeps
// its place, the key's columns null.
inline const QString FeladasTetelekForras =
    QStringLiteral("from biztetel szt join ") + FeladasSzamlakTabla +
    QStringLiteral(" sz on szt.fejid=sz.id and szt.fejtipus='S' left join afakulcs a on a.id=szt.afakod ");
// A line's VAT rate in percent: its key's; without the key row the rate of
// the VAT key table nearest to the rate of its own net and VAT (of its unit
// prices when its net is 0), whose amounts, rounded, give no rate exactly.
inline const QString FeladasTetelSajatKulcs = QStringLiteral(
    "100 * case when szt.netto<>0 then szt.afa/szt.netto when szt.egysegarnetto<>0 and szt.egysegarbrutto<>0 then "
    "szt.egysegarbrutto/szt.egysegarnetto-1 else 0 end");
inline const QString FeladasTetelKulcs =
    QStringLiteral("coalesce(a.kulcs, (select k.kulcs from afakulcs k order by abs(k.kulcs - (") +
    FeladasTetelSajatKulcs +
    QStringLiteral(")::double precision), k.kulcs limit 1), round(") + FeladasTetelSajatKulcs +
    QStringLiteral(")::double precision)");

// The conditions on sz.kelt and sz.teljesites, each only when its date is
// set, as " and ..." text.
QString FeladasDatumFeltetelek(const TFeladasIdoszak& idoszak);
// The warnings of a run without invoices and of a run that failed.
inline const QString NincsFeladhatoSzamla = QStringLiteral("Nincs feladható számla a megadott időszakra vonatkozóan!");
inline const QString FeladasHiba = QStringLiteral("A számlák feladása során hiba lépett fel!");

// Drops the working table and fills it with "create temp table ... as " +
// the select text; false after the warning when it holds no invoice.
bool FeladasSzamlakKivalasztasa(const QString& select);

// After a file was written (kesz): the lines of the run's invoices exported
// without their VAT key row, with the rate each got, in the export's log.
// Gives kesz back.
bool FeladasKulcsNelkuliTetelekNaplo(bool kesz);

class TTomegesSor;
// Fields of the bulk reads: text (::text), date (::date) and number
// (::double precision); a null gives empty, a null date, 0.
QString FeladasSzovegMezo(const TTomegesSor& sor, int mezo);
QDate FeladasDatumMezo(const TTomegesSor& sor, int mezo);
double FeladasSzamMezo(const TTomegesSor& sor, int mezo);
