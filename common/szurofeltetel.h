#pragma once
// Filter conditions of the registers and lists: each builder appends SQL
// lines to the where-list (every line begins with " AND") and at most one
// readable Hungarian line ending in "," to the description list, and tells
// whether it added a condition. Check lists of the filter dialogs are kept
// in arrays of TSzuresCsopRecord.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QListWidget;

// One entry of a filter check list.
struct TSzuresCsopRecord {
  // The compared value (an id or code); "NULL" stands for an empty column,
  // "0" for the added "(Üres)" entry.
  QString Ertek;
  QString Felirat;
  bool Kijelolve = false;
};
using TSzuresCsopLista = QList<TSzuresCsopRecord>;

// Match modes of a text field (the index of the mode combo beside it):
// 0 starts with, 1 exactly, 2 contains, 3 picked from master data (compared
// like 1 here). The two-item combos of SzovegReszletSzures and
// RichSzovegSzures: 0 starts with, 1 contains.

// Number range typed into "-tól" / "-ig" (empty = open end). Both ends are
// read with either decimal sign; a text that is not a number gets a warning
// and adds nothing.
bool SzamTartomanySzures(QStringList& where, QStringList& leiras, const QString& tol, const QString& ig,
                         const QString& oszlop, const QString& felirat);
// Date range; a null date is an open end. "<=" a date keeps the rows of its
// midnight only.
bool DatumTartomanySzures(QStringList& where, QStringList& leiras, const QString& oszlop, const QDate& tol,
                          const QDate& ig, const QString& felirat);
bool SzovegSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod, const QString& oszlop,
                  const QString& felirat);
// Product codes and article numbers: a value longer than 4 characters also
// matches the products' alternative identifiers (TERMEK_AZONOSITOK, kind "T"
// for a TERMEKKOD column, "C" otherwise) through the id column. An empty
// value in mode 3 on a TERMEKKOD column asks for a filled-in code.
bool TermekKodSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod, const QString& oszlop,
                     const QString& idOszlop, const QString& felirat);
bool SzovegReszletSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod,
                         const QString& oszlop, const QString& felirat);
// Rich-text comments: the plain text of every comment of the table is
// searched, ignoring case; the matching rows' ids go into the condition on
// alias.id. False on a database failure.
bool RichSzovegSzures(QStringList& where, QStringList& leiras, const QString& ertek, quint8 mod,
                      const QString& tabla, const QString& aliasOszlop, const QString& felirat);
// The ticked entries as an OR condition. With none ticked, a warehouse column
// (RAKTARID, FORRASRAKTAR, CELRAKTAR, or the label "érintett raktár") is
// still limited to the warehouses the user may use.
bool CsoportSzures(QStringList& where, QStringList& leiras, const TSzuresCsopLista& csoportok, const QString& oszlop,
                   const QString& felirat);
// Serial numbers of document lines (BIZTETEL.GYARISZAM, one per text line):
// mode 0 a serial starts with the text, 1 equals it, 2 the column contains
// it. The kind filter limits the item rows of modes 0 and 1: "G+Y(T)" the
// produced product's rows, "G+Y(Ö)" the components' rows, any other
// non-empty value the header kind. An empty label is "a gyári szám".
bool GyariszamSzuroFeltetel(QStringList& where, QStringList& leiras, const QString& szoveg, quint8 mod,
                            const QString& alias, const QString& tipusSzuro, const QString& felirat);

// The whole numbers of a comma-separated list as the text of an SQL IN list;
// "null" (matching nothing) when it holds none.
QString SQLAzonositoLista(const QString& lista);
// The date as an SQL literal ('yyyy-mm-dd').
QString SQLDatum(const QDate& datum);
// The ticked entries as lines "column = 'value' OR" ("column is NULL OR"
// for "NULL"); wrapped, between " AND (" and ")".
void CsoportFeltetelSQL(const TSzuresCsopLista& csoportok, QStringList& where, const QString& oszlop, bool keretezve);
// Label, blank, the ticked captions in double quotes separated by ", ", ",".
void CsoportFeltetelLeiras(const TSzuresCsopLista& csoportok, QStringList& leiras, const QString& felirat);
// Cuts the trailing "OR" off the last line and adds a line ")".
void UtolsoOrLezaras(QStringList& sorok);
bool NincsKijelolve(const TSzuresCsopLista& csoportok);
// The last line's final "," becomes ".".
void SzuresLeirasLezaras(QStringList& leiras);

// Check lists (a QListWidget of checkable items, one per array entry).
// Loads id and name of the table's rows into the array and the box, nothing
// ticked; the warehouse list keeps to the user's allowed warehouses. With
// uresIs a last entry "(Üres)" of value "0". A failure leaves the array empty.
void CsoportListaBetoltes(const QString& tabla, const QString& feltetel, const QString& rendezes,
                          const QString& idOszlop, const QString& nevOszlop, TSzuresCsopLista& csoportok,
                          QListWidget& lista, bool uresIs);
// The users of the system database that are not deleted; the administrator's
// entry has the value "NULL" (its documents keep the user column empty).
void FelhasznaloListaBetoltes(TSzuresCsopLista& csoportok, QListWidget& lista);
// The four price categories with their names from the company settings.
void ArkategoriaListaBetoltes(TSzuresCsopLista& csoportok, QListWidget& lista);
void CsoportListaMegjelenites(const TSzuresCsopLista& csoportok, QListWidget& lista);
// Box -> array, when the dialog is confirmed.
void CsoportKijelolesOlvasas(TSzuresCsopLista& csoportok, const QListWidget& lista);
// Array -> box, when the dialog is shown.
void CsoportKijelolesBeallitas(const TSzuresCsopLista& csoportok, QListWidget& lista);
// Ticks every target entry whose value equals a ticked source entry's.
void CsoportKijelolesAtvetel(const TSzuresCsopLista& forras, TSzuresCsopLista& cel);
// "Mind kijelöl" and "Inverz" (a grayed item becomes checked).
void MindetKijelol(QListWidget& lista);
void KijelolesMegfordit(QListWidget& lista);
