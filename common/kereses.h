#pragma once
// Finding records: the code-list lookups of the editors (hidden rows only
// where the record refers to them), products by alternative identifiers, the
// exact match after a LIKE search, and the duplicate tax-number test.
#include <QString>

class Lekerdezes;

// Sets the query's SQL (not opened): the base select, the id list (empty =
// no limit), then the active rows or the keep condition. In the condition
// "[paramforrastipus]" stands for the source table (the own table when
// blank) and "[paramid]" for the source id (the own id when not above 0).
// Only active rows when both ids are 0, or when a group list of another
// document kind is the source.
void TorzsadatListaSQL(Lekerdezes& query, const QString& alapSelect, const QString& megtartasFeltetel,
                       const QString& rendezes, int forrasId, int sajatId, const QString& forrasTabla,
                       const QString& sajatTabla, const QString& idLista);
// Texts longer than 4 characters: positions the list on the product whose
// alternative code ("TERMEKKOD" field) or article number (any other field)
// starts with the text.
void TermekAzonositoKereses(const QString& szoveg, const QString& mezo, const QString& kulcsMezo, Lekerdezes& lista);
// After a LIKE search: with several rows and exactly one equal to the text
// (ignoring case), positions on it and returns 1; otherwise goes to the
// first row and returns the row count.
int PontosEgyezesKeresese(Lekerdezes& adatok, const QString& szoveg, const QString& oszlop);
// 0 free, 1 the tax number is another partner's, 2 the EU tax number is.
// Numbers of "-" only count as empty.
int AdoszamDuplikacioEllenorzes(Lekerdezes& query, const QString& adoszam, const QString& euAdoszam, int sajatId);
bool TermekAzonositokHasznalatban();
// The language's name; empty when unknown.
QString NyelvNevLekerdezes(int nyelvId);
void SQLLekerdezesNyitas(Lekerdezes& query, const QString& sql);
