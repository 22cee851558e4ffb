#pragma once
// A query whose rows are read in blocks as they are asked for: the server
// runs it once into a held cursor (sorted and stored there, no transaction
// kept open), and a row's block of rows is fetched when a row of it is first
// read. A QSqlQueryModel over it knows the row count at once and reads only
// the rows shown; every row stays reachable, in the query's order.
#include <QSqlQuery>
#include <QString>

// The query on the named connection, positioned before its first row, for
// QSqlQueryModel::setQuery. The cursor is closed when the query is gone.
// Errors of the server throw AdatbazisHiba.
QSqlQuery LapozottLekerdezes(const QString& kapcsolat, const QString& sql, int blokk = 500);
// The rows of one table in blocks: the cursor holds only the rows' places
// ("select ctid from <tabla> <feltetel>", feltetel the where and order by
// after the table's name), and a block's rows are read from the table by
// them, in the cursor's order (places in the table's own order, as when it is
// read as it lies, by one range scan). A wide table's cursor so stores a
// column, not the rows again. The table must not change while the query is
// open.
QSqlQuery LapozottTablaLekerdezes(const QString& kapcsolat, const QString& tabla, const QString& feltetel,
                                  int blokk = 500);
