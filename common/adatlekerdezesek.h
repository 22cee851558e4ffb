#pragma once
// Small look-ups of the company database: postal codes, groups and payment
// methods by name, VAT keys, the default item of a code list, customer
// values, product photos, the logo, and two shared SQL conditions.
#include <QString>
#include <QStringList>

class Lekerdezes;
class QLabel;

// "Budapest" for a four-character code beginning with "1" (no query); else
// the first city of the code, empty when unknown.
QString IranyitoszamVarosa(const QString& iranyitoszam);
// A postal code of the city, empty when unknown.
QString VarosIranyitoszama(const QString& varos);
// The id of the group (or payment method) of the name; a missing one is
// created with the create flag. 0 for a blank name, a missing one without
// the flag, or a failure.
int CsoportAzonositoNevbol(const QString& csoportNev, const QString& csoportTipus, bool letrehozas);
int FizmodAzonositoNevbol(const QString& fizmodNev, bool letrehozas);

// One VAT key; the empty record has id 0.
struct TAfakulcs {
  int ID = 0;
  QString RovidNev;
  QString HosszuNev;
  bool Alapertelmezett = false;
  double Kulcs = 0.0;
};
// Finds a VAT key by id ("0" = the default key), or by a rate ("27", "27,0",
// "0.27": exactly one key of that rate) falling back to the short or long
// name. An empty record when none matches.
void AfakulcsKereses(const QString& szoveg, bool azonositoSzerint, TAfakulcs& afakulcs);
void AfakulcsKeresesQueryvel(const QString& szoveg, bool azonositoSzerint, Lekerdezes& q, TAfakulcs& afakulcs);

// The default id of a code list (FIZMOD, RAKTAR, SZALLMOD, AFAKULCS,
// CSOPORTOK and others): for RAKTAR the workstation's default warehouse of
// the company when it is listed, else the row marked "T", else the first;
// 0 for an empty list. "RAKTAR_WEBARUHAZ" is RAKTAR without the workstation.
int AlapertelmezettIdLekerdezes(Lekerdezes& q, const QString& tabla);

// The customer's discount percent (0) and price category 1 to 4 (1); the
// defaults for id 0 or no row.
double UgyfelKedvezmeny(int ugyfelId);
int UgyfelArkategoria(int ugyfelId);
// Loads the product's photo into the label; true when a picture was loaded.
bool TermekKepBetoltes(QLabel& kep, int termekId, Lekerdezes& q);
// Id of the newest logo when the setting "LOGO megadva" is "1", else 0.
int LogoAzonositoLekerdezes();

// Product-fee data exist: master rows or fee rows of documents. Windows
// show their product-fee columns, buttons and menus only then.
bool TermekdijHasznalatban();

// Condition: the alias's SZLAORSZAG is empty or a name of Hungary.
QString MagyarorszagSQLFeltetel(const QString& tablaAlias);
// Appends " and (...)": the product occurs on an item, customer-order or
// supplier-order row of the warehouses (comma-separated ids).
void RaktariTermekekSQLFeltetel(QStringList& sql, const QString& raktarak, const QString& termekAlias,
                                const QString& biztetelAlias, const QString& megrendelestetelAlias,
                                const QString& szmegrendelestetelAlias);
