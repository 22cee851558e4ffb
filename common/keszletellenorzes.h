#pragma once
// Stock sufficiency, reservation and minimum-stock checks of documents. One
// query per document gives, per warehouse and stock-managed product, the
// document's quantity (summennyiseg), the stock (keszlet) and on request the
// quantity that other partners' customer orders reserve (foglalt).
//
// Kind letters are BIZTETEL.FEJTIPUS; "M" is a customer order, whose lines
// are in MEGRENDELESTETEL. The working table is the connection's temporary
// line table of the document being edited ("#tempszamlatetel"). The
// exclusion list "(id,id,...)" names products whose stock is not tested.
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

class Lekerdezes;

// Appends the reservation column ",(...) as foglalt " over the product and
// warehouse expressions; the orders of the partner (when above 0) do not
// count, as the document may be the one that fulfils them.
void FoglaltOszlopSQL(QString& sql, const QString& termekKifejezes, const QString& raktarKifejezes, int partnerId);

// The sufficiency query text, in one of three shapes:
// - saved document (no working table): its rows; with the exclude-own flag
//   its own rows are left out of the stock (not for "M");
// - new document (working table, header id 0): the working table's rows;
// - saved document being edited (working table and header id): every
//   product of the working table or of the saved rows crossed with every
//   warehouse of either, the saved rows always left out of the stock.
QString KeszletElegendosegSQL(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                              bool foglalassal, int partnerId, const QString& kizartLista);

struct KeszletElegendosegSor {
  int raktarId = 0;
  QString raktarNev;
  int termekId = 0;
  QString termekNev;
  double mennyiseg = 0;  // summennyiseg
  double keszlet = 0;
  double foglalt = 0;
  // The stock does not cover the document's quantity.
  bool KeszletHiany() const;
  // Other partners' reservations would not be covered after the document.
  bool FoglalasHiany() const;
};

// The row the query stands on, by the sufficiency query's column names.
KeszletElegendosegSor KeszletElegendosegSorOlvasas(const Lekerdezes& q);

// Inside the caller's saving transaction on the connection (an AdatbazisHiba
// outside one): locks, until the transaction ends and in one order on every
// workstation, the stock of every warehouse and product the save moves: of
// the working table, of the saved rows and, where sales assemble kits, of
// the components of the working table's kits; for an incoming serial number,
// which is checked against every warehouse, of its product in all of them.
// Taken again by the checks below, it adds nothing; the assembly of a save
// takes the locks below before it reads any stock.
void KeszletZarolasMenteskor(const QString& kapcsolat, const QString& fejTipus, int fejId, const QString& munkaTabla);
// Inside a transaction (an AdatbazisHiba outside one): the company-wide
// stock lock (shared) and the stock of the (product, warehouse) pairs the
// sources give ("select termekid,raktarid from ..."; warehouse 0 stands for
// every warehouse of a product), locked until the transaction ends in one
// sorted statement, in one order on every workstation.
void KeszletParokZarolasa(Lekerdezes& q, const QStringList& forrasok);
// The pairs of the components of the working table's kits, in the
// warehouse the assembly takes them from.
QString KeszletOsszetevokForrasa(const QString& munkaTabla);
// The same locks for a new sale's assembly, which has read "Automata
// gyartas" = "1" itself: the kits' components are locked on that reading,
// so that a switch in between cannot leave the components it uses unlocked.
void KeszletZarolasOsszeszereleskor(const QString& kapcsolat, const QString& munkaTabla);

// The check that decides whether a save may go on, run inside the caller's
// saving transaction on the connection (an AdatbazisHiba outside one):
// first locks the stock of every warehouse and product of the working table
// and of the saved rows, until the transaction ends, so a second workstation
// saving the same products waits and then sees this save; then runs the
// sufficiency query. Returns every row; the caller reacts to the short ones.
QList<KeszletElegendosegSor> KeszletElegendosegMenteskor(const QString& kapcsolat, const QString& fejTipus, int fejId,
                                                         const QString& munkaTabla, bool foglalassal, int partnerId,
                                                         const QString& kizartLista);

// "<product> raktárkészlete a(z) <warehouse> nevű raktárban nem mehet
// mínuszba!" of a short row.
QString MinuszKeszletUzenet(const KeszletElegendosegSor& sor);
// "Készlet nem mehet mínuszba" read in the caller's unit of work; inside a
// transaction after the company-wide stock lock (shared, until the
// transaction ends), so that the rule is not switched on meanwhile.
bool MinuszKeszletTilos(Lekerdezes& q);
// Switching the rule on, for the company (product 0) or for one product's
// stock management: inside the caller's transaction (an AdatbazisHiba
// outside one) the company-wide stock lock, exclusive until the transaction
// ends, so that every save holding stock has ended and none starts; then
// true when stock (of the product, or of any stock-managed one) is below
// zero, i.e. the switch is refused.
bool MinuszKeszletTiltasZarolva(Lekerdezes& q, int termekId);
// The query of NegativKeszletVan (common/keszlet.h): a row when stock of the
// product (0: of any stock-managed one) is below zero in some warehouse.
QString NegativKeszletSQL(int termekId);
// "Ez a funkció jelenleg nem elérhető, mert az aktuális raktárkészlet nem
// mehet mínuszba!": the refusal of both.
QString MinuszKeszletTiltasUzenet();
// Some reserving customer order holds a product of the saved document (header
// id above 0) or of the working table; with the components flag and
// automatic assembly ("Automata gyartas" = "1") also their components.
bool KeszletFoglalasErintett(const QString& fejTipus, int fejId, const QString& munkaTabla, bool osszetevokkel);
// Before a document's working lines are saved: lists the products (named as
// on their first line, with the warehouse when there are several) whose
// stock, less the lines' quantities (plus them for a document that brings
// its signed quantities in), will not cover other partners' reservations,
// and asks whether to go on; true when none or the user says Yes.
bool MunkaFoglalasHianyKerdes(const QString& fejTipus, int fejId, bool sajatNelkul, const QString& munkaTabla,
                              int partnerId, bool bevetel = false);
// Lists the products of the saved document whose stock will not cover the
// reservations and asks whether to go on; true when none or the user says
// Yes.
bool KeszletFoglalasFigyelmeztetes(const QString& fejTipus, int fejId, bool sajatNelkul);
// After a save: warns about the products (of the documents, a comma list of
// header ids, and/or of the comma list of product ids) below their minimum
// stock, in total (MINKESZLET) or in a visible warehouse the user may use
// (RMINKESZLET). Never blocks.
void MinimumKeszletFigyelmeztetes(const QString& fejTipus, const QString& fejIdk, const QString& termekLista);
