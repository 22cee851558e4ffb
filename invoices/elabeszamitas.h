#pragma once
// The cost methods of the sold-items list and the row-by-row pass of the
// moving average and FIFO. The list lives in the connection's temporary
// table "tempszamlatetelek" (one row per listed invoice item, keyed by the
// item's ID); the pass writes the unit cost BESZAR of its rows.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The nine items of "Beszerzési ár számítása:", in order: 0 "kikapcsolva",
// 1-2 moving average, 3-4 FIFO, 5-6 weighted average, 7-8 last purchase
// price; each kind net, then gross.
const QStringList& ElabeModok();
// The method is gross when its text says so.
bool ElabeBruttoMod(int mod);
// Methods 1-4 are computed row by row.
bool ElabeSoronkent(int mod);
// "<field>='T'" of a case-blind flag, compared as text: the case-blind
// comparison lowers both sides of every row.
QString ElabeJelzoSQL(const QString& mezo);
// The product (fields with the prefix given) is stock-managed and has a
// margin.
QString ElabeArresesKeszletesSQL(const QString& elotag);

// The temporary table of the costs that methods 1-4 found: ID of the
// listed row, BESZAR (double precision).
inline const QString ElabeBeszarTabla = QStringLiteral("tempbeszar");

// The rows of the list for methods 1-4: the query of the listed rows (id,
// product id, whether the product is stock-managed and has a margin, issue
// date) and the build of the list's table "tempszamlatetelek" of the same
// rows. KeszEpites builds a long FIFO list whole from the invoices instead,
// with the costs of the ordinary table named (id, BESZAR double
// precision), which parallel workers can read, unlike a temporary one.
// MozgasokIg bounds the movements' date (datum) so that every listed row's
// issue date is within it (empty: no bound). A long FIFO list may start
// from the products' layers stored at the start of AllapotNap (null: the
// whole history), before MozgasokIg's bound; the listed rows' query then
// names the rows' movement date datum, and a row dated before that day
// makes the pass read the whole history.
struct TElabeLista {
  QString SorokSQL;
  std::function<void()> Epites;
  std::function<void(const QString& koltsegTabla)> KeszEpites;
  QString MozgasokIg;
  QDate AllapotNap;
};

// Unit costs of the listed rows by methods 1-4: the movements of the listed
// stock-managed products that have a margin, up to the list's latest issue
// date, read in one pass (FIFO: binary streams, on parallel connections for
// many products or a long list, ordered here; the moving average after the
// table is built); the costs copied into ElabeBeszarTabla in one stream. A
// long list's rows are read while its movements stream, those of every
// stock-managed product with a margin within MozgasokIg; from the states of
// AllapotNap the rows are only counted, and every sale row from that day
// on gets its cost, which the list joins to its own. Rows without
// a cost have no row there. A long FIFO list is built whole (KeszEpites)
// in the snapshot of its movements, its costs in a table of the transaction
// (no tempszamlatetelek, no ElabeBeszarTabla): then true.
bool SoronkentiBeszarSzamitas(int mod, const TElabeLista& lista);
// FIFO lists estimated at this many rows or more are long.
extern double ElabeHosszuLista;

// A receipt or assembly row's stock layer.
struct TFifoReteg {
  double Mennyiseg = 0;  // may be raised by an over-return
  double Ear = 0;
  double Keszlet = 0;    // still in stock
};

// The FIFO layers of one product, oldest first, fed its movements in the
// order of the pass.
class TFifoRetegek {
 public:
  void Uj(double mennyiseg, double ear);
  // Value of an outflow, oldest layers first; a quantity left over takes the
  // price of the last layer that gave stock.
  double Kiadas(double y);
  // Value of a return: it refills the newest layers that are not full; what
  // is left goes into the oldest one.
  double Visszavet(double y);
  // The layers as FIFOALLAPOT stores them, and back.
  QByteArray Allapot() const;
  static TFifoRetegek Allapotbol(QByteArrayView bajtok);

 private:
  std::vector<TFifoReteg> m_retegek;
  int m_kezdo = -1;
};

// Runs the work in a transaction of its own on MainConnection without the
// statement time limit; the connection's limit holds again afterwards, also
// on an error (thrown on).
void IdokorlatNelkul(const std::function<void()>& munka);
// The statement so.
void IdokorlatNelkuliUtasitas(const QString& sql);
// The work so, in one snapshot, the planner told that the item table is
// cached: the item rows of few invoices are found through the index of
// their documents, where an invoice's rows lie together; without JIT.
void ElabeListaTranzakcio(const std::function<void()>& munka);
