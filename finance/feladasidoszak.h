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

// The conditions on sz.kelt and sz.teljesites, each only when its date is
// set, as " and ..." text.
QString FeladasDatumFeltetelek(const TFeladasIdoszak& idoszak);
// The warnings of a run without invoices and of a run that failed.
inline const QString NincsFeladhatoSzamla = QStringLiteral("Nincs feladható számla a megadott időszakra vonatkozóan!");
inline const QString FeladasHiba = QStringLiteral("A számlák feladása során hiba lépett fel!");

// Drops the working table and fills it with "create temp table ... as " +
// the select text; false after the warning when it holds no invoice.
bool FeladasSzamlakKivalasztasa(const QString& select);

class TTomegesSor;
// Fields of the bulk reads: text (::text), date (::date) and number
// (::double precision); a null gives empty, a null date, 0.
QString FeladasSzovegMezo(const TTomegesSor& sor, int mezo);
QDate FeladasDatumMezo(const TTomegesSor& sor, int mezo);
double FeladasSzamMezo(const TTomegesSor& sor, int mezo);
