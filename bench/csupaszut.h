#pragma once
// The bare path of an export, the limit that the export is measured
// against: the same rows read by one held cursor of the server, on the
// company's connection (its temporary tables too), and written to the same
// kind of file with the same cells, nothing else. No value passes through
// the program's types: libpq's text rows go straight to the writer.
#include <QString>
#include <functional>
#include <vector>

// A sheet through libxlsxwriter in its constant-memory mode, as the exports
// write theirs: a title row of the query's column names, then a cell for
// each value that is not null, by the column's type: numbers (integers,
// floats, numeric, boolean as 0 or 1) as numbers, dates and timestamps as
// dates (with a date format), everything else as text. The number of rows
// written; -1 when it failed (the server's message on stderr).
qint64 CsupaszMunkalap(const QString& fajl, const QString& sql);

// A text file written as each block of rows is read: the function appends a
// row's bytes (its values as UTF-8 texts) to the buffer; the whole is
// converted to the code page (iconv name, empty: kept UTF-8) block by block.
// The number of rows; -1 when it failed.
using CsupaszSor = std::function<void(std::vector<char>& puffer, const std::vector<const char*>& ertekek)>;
qint64 CsupaszSzovegfajl(const QString& fajl, const QString& sql, const QByteArray& eleje, const QByteArray& vege,
                         const CsupaszSor& sor, const char* kodlap = "");

// An XML file through Qt's XML writer from a query whose first field groups
// its rows (an invoice's id): the root element, then for each group an
// element whose children are the next fejMezok fields of its first row (by
// their names, nulls left out) and one child per row with the rest. The
// number of rows; -1 when it failed.
qint64 CsupaszXml(const QString& fajl, const QString& sql, const QString& gyoker, const QString& csoport,
                  int fejMezok, const QString& sor);

// XML's five escapes of the UTF-8 text, appended to the buffer.
void CsupaszXmlSzoveg(std::vector<char>& puffer, const char* szoveg);
void CsupaszHozzafuzes(std::vector<char>& puffer, const char* szoveg);
