#pragma once
// Stock quantities. The stock of a product in a warehouse at a date is the
// sum of the signed stock changes (KESZLETVALTOZAS) of its item rows in
// BIZTETEL dated up to that day. The current stock (no date) is also kept in
// KESZLETEGYENLEG by the triggers of BIZTETEL, in the transaction of the
// rows, and the total of every warehouse per product in KESZLETOSSZESEN by
// the triggers of the balances. Every sum is rounded by the server to six decimals; an empty sum
// reads as 0.
//
// Warehouse id 0 means every warehouse (hidden ones included); a null date
// means no cut-off, so rows dated in the future count too.
#include <QDate>
#include <QString>
#include <QtGlobal>

// round(sum(expression)::numeric, decimals): sums rounded on the server.
QString KerekitettOsszegSQL(const QString& kifejezes, int tizedes = 6);
// The cut-off condition " and <column><'next day'": the rows of the whole
// day of the date count. Empty for a null date.
QString DatumHatarFeltetel(const QString& oszlop, const QDate& datum);
// The stock as a correlated subquery for the caller's own SQL, 0 when no row
// moves it: lists and checks that need stock for many products embed it
// instead of asking per row. An empty warehouse expression sums every
// warehouse. The extra condition is SQL text on alias "bt".
QString KeszletOszlopSQL(const QString& termekKifejezes, const QString& raktarKifejezes,
                         const QString& feltetel = QString());
// The current stock of every product that has a balance, for a join on
// "termekid": one warehouse, or every warehouse for an empty warehouse id.
// Columns termekid and keszlet (rounded to six decimals).
QString AktualisKeszletekSQL(const QString& raktarId);

// Pairs of product and warehouse whose balance differs from the sum of
// their item rows, both rounded to six decimals as the stock reads, and
// products whose total differs from the sum of their balances.
int KeszletEgyenlegElteresek(const QString& kapcsolat);
// Sets every balance that differs from the exact sum of its item rows to
// that sum, then every total to the sum of its balances, one statement
// each, while no save can change them; false when it failed.
bool KeszletEgyenlegJavitas(const QString& kapcsolat);

// The connection's name of a document's working table: "#tempszamlatetel"
// is the temporary table tempszamlatetel.
QString MunkaTablaNev(const QString& munkaTabla);

// The statement returns a row.
bool SorVan(const QString& sql);

// The company's quantity decimals (setting "Mennyiség tizedes", default 2).
quint8 KeszletMennyisegTizedes();

// Without a date from the balances.
double KeszletLekerdezes(int raktarId, int termekId, const QDate& datum = QDate());
// Lines of customer orders that reserve stock (FOGLALAS = 'T').
double FoglaltMennyiseg(int raktarId, int termekId);
// Lines of supplier orders that have not arrived.
double BeerkezoMennyiseg(int raktarId, int termekId);
// Some warehouse holds negative stock of the product; product 0: of any
// stock-managed product. No date limit.
bool NegativKeszletVan(int termekId);
// The distinct product ids of a saved document, comma-separated, no spaces.
QString BizonylatTermekeiLista(const QString& fejTipus, int fejId);
// More than one warehouse exists (hidden ones only with the flag).
bool TobbRaktarVan(bool rejtettekkel);
// Empty for an id of 0 or less and for a missing warehouse.
QString RaktarNevLekerdezes(int raktarId);
// The id of the warehouse with exactly that name; 0 for a blank name or none.
int RaktarAzonositoLekerdezes(const QString& nev);
