#pragma once
// The product-fee codes: the four kinds of fee item with their segments and
// stored form, the statutory pick lists of the KT and EPR segments, the
// name offered from a picked row, and the rate and clause offered for a
// code.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One kind of fee item, as the kind selector lists it.
struct TTermekdijFajta {
  QChar Tipus;              // TIPUS: "T", "E", "C" or "H"
  QString Nev;              // the selector's item
  QString KodFelirat;       // label of the code
  QString NevFelirat;       // label of the name
  QList<int> Szelessegek;   // characters of each segment
  QStringList Elvalasztok;  // what stands before each segment in KTKOD
  bool NagyBetus;           // segments upper-cased as typed
  QString Kivezetes;        // the phased-out note; empty while in force
};

// The kinds in the selector's order: "Termék", "EPR díj", "Csomagolószer",
// "Hulladék".
const QList<TTermekdijFajta>& TermekdijFajtak();
// The kind of a stored TIPUS; any unknown letter is "EPR díj".
const TTermekdijFajta& TermekdijFajta(const QString& tipus);
// KTKOD from the segments, in the kind's stored form.
QString KtkodOsszeallitas(const TTermekdijFajta& fajta, const QStringList& reszek);
// The segments of a stored KTKOD, cut at the kind's fixed positions.
QStringList KtkodReszekre(const TTermekdijFajta& fajta, const QString& ktkod);

// A row of a pick list: code + " - " + description (the code alone where
// the description is not known), or a group caption whose rows open as a
// submenu.
struct TKodListaSor {
  QString Felirat;
  QList<TKodListaSor> Sorok;
  bool Csoport() const { return !Sorok.isEmpty(); }
};

struct TKodLista {
  QString Fejlec;  // the bold first row, which does nothing
  QList<TKodListaSor> Sorok;
};

enum class TKodListaNev { KT1, KT2, KT3, EPR1, EPR2, EPR3, EPR4, EPR5 };

// The list of a segment. The EPR lists 2 and 3 follow the first EPR
// segment; the battery list of EPR 2 also the calendar year.
TKodLista TermekdijKodLista(TKodListaNev lista, const QString& eprElsoResz = QString(), int ev = 0);
// The list that serves the segment (0-based) of the kind; none for the
// kinds "Csomagolószer" and "Hulladék".
std::optional<TKodListaNev> SzegmensLista(QChar tipus, int resz);

// The first selectable row whose caption begins with the trimmed code, in
// list order through groups and groups inside groups; empty when none
// matches or the code is empty.
QString GetMenupontMegnevezes(const QString& kod, const TKodLista& lista);
// The name offered from a description: the text before the first
// ", kivéve", or else before the first " (kivéve a".
QString TermekNevFelajanlas(const QString& szoveg);
// The name offered by a row of the first EPR list: "EPR díj (" + the text
// after the first "-" + ")"; empty for a row without "-".
QString EPRNevFelajanlas(const QString& felirat);

// The fee category of an EPR code (the five segments run together) in the
// year; empty when the code has none.
QString EPRDijkategoria(const QString& kod, int ev);
// The statutory rate per kg of the code's segments in the year; none for
// codes without a rate and for the kinds "Csomagolószer" and "Hulladék".
std::optional<int> DijtetelFelajanlas(QChar tipus, const QStringList& reszek, int ev);
// The invoice clause of the code's segments; none for the kinds without
// clauses, whose clause stays as it is.
std::optional<QString> ZaradekFelajanlas(QChar tipus, const QStringList& reszek);
