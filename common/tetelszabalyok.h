#pragma once
// Rules the issuing windows share for the lines of the document being edited
// (a temporary line table of the connection, "#tempszamlatetel", or
// BIZTETEL): moving a line, the expiry-date question, the price information
// of a product, the warning about selling below the purchase price, the
// no-discount test and two stock-management tests.
#include <QDate>
#include <QString>

// Moves the line up ("FEL") or down ("LE") among the rows that meet the
// condition (SQL text, may be empty): lines are shown in id order, so the
// two lines and every row after them are inserted again with new ids, and
// the line ids held by the dependent table's column follow. Returns the
// moved line's new id; 0 when nothing moved (an edge line, a missing line,
// or a failure, which leaves the lines as they were).
int TetelSorrendModositas(int sorId, const QString& irany, const QString& tabla, const QString& feltetel,
                          const QString& fuggoTabla, const QString& fuggoOszlop);

// Asked after an expiry date is typed on a line: 0 no question, 1 the user
// confirmed the date, 2 the user declined it.
int SzavatossagiIdoEllenorzes(int termekId, const QString& lotAzonosito, bool nincsTipp, const QDate& szavatossag,
                              bool bejovo);

// The price information shown for a product: the partner's last sale price
// (partner above 0) or the list price (below 0), and the last purchase price
// for users who may see it; up to the date limit when it is valid. Empty
// after a database error.
QString ArInformacioSzoveg(int ugyfelId, int termekId, const QDate& datumHatar);

// Warns about the lines (line id 0 = every line) of stock-managed products
// whose net unit price times the exchange rate is below the last purchase
// price. Only when the setting "Utbeszar alatti kiadas figyelmeztetes" is
// on, unless forced.
void BeszerzesiAralattiEladasFigyelmeztetes(const QString& tabla, int sorId, const QDate& datumHatar, bool kenyszer,
                                            double arfolyam);
// Whether a line's unit price is below the purchase price, compared in
// ten-thousandths.
bool BeszerzesiAralatti(double egysegarNetto, double arfolyam, double utolsoBeszerzesiAr);

bool TermekKeszletkezelt(int termekId);
// "I" when the document moves stock, "N" when not (a parked invoice never
// does), empty when it does not exist.
QString BizonylatKeszletmozgato(const QString& fejTabla, int bizonylatId);

// Product id above 0: that id when no discount may be given on it, else 0.
// Product id 0: the key column (empty = "ID") of the first line of the table
// that gives a discount on such a product, 0 when none or on an error.
int NincsKedvezmenyEllenorzes(int termekId, const QString& tabla, const QString& kulcsOszlop,
                              const QString& feltetel);
