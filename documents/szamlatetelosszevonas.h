#pragma once
// Merging like lines of a document's working line table ("#tempszamlatetel",
// "#tempmegrendelestetel") and rebuilding the table in a new order.
#include <QString>

// Merges like lines of the working table: equal product, codes, prices, VAT
// key and comment (trimmed, any letter case) and, where the table keeps
// them, equal warehouse, kind letter, original prices, discount, LOT and
// expiry and both with serial numbers or both without. Amounts are recomputed at the
// line-amount decimals given, or (-1) those of the currency (empty: the base
// currency). After a merge (or a failure, which is told) the lines are
// re-ordered by product name without zero lines. True when the lines
// changed.
// Prices are compared and amounts rebuilt on the side "Bruttóár használat"
// names; the counter sale always works on the gross side (Brutto), a merged
// line's gross amount then never rebuilt from net plus VAT.
enum class TGongyolitesOldal { Beallitas, Brutto };
bool TobbtetelGongyolese(const QString& munkaTabla, const QString& devizanem, int tetelTizedes = -1,
                         TGongyolitesOldal oldal = TGongyolitesOldal::Beallitas);

// Rebuilds the working table in the order of "termeknev" or "fejid,id"
// (nothing else is accepted), the lines getting ascending ids and FEJID 0,
// with the zero-quantity lines dropped when asked. All or nothing: a
// failure leaves the lines as they were and gives false.
bool TablaTetelSorrendAllitas(const QString& munkaTabla, const QString& rendezes, bool nullasTorles);

// Moves the identity of the working table ("#tempszamlatetel" ...) past its
// highest id, after rows were copied in with their own ids.
void MunkaTablaAzonositoIgazitas(const QString& munkaTabla);
