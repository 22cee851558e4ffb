#pragma once
// Offsetting earlier invoices (advance invoices) on the invoice being issued:
// their lines appended negated to the working tables and their numbers named
// in the upper comment.
#include <QString>
#include <functional>

#include "documents/szamlakiallitallapot.h"

class QAction;
class QWidget;
class TSzamlaKiallitForm;
struct TSzamlaTallozasKeres;

// The offset note from BeszamitottSzamlak ("|A1|A2|") in the invoice's
// languages: "Előzmény számla: A1, A2"; empty without offset invoices.
QString GenerateElolegszamlaMegjegyzes(const TSzamlaKiallitAllapot& allapot);
// The same note of any document from its offset numbers and languages.
QString ElolegszamlaMegjegyzes(const QString& beszamitottSzamlak, int elsoNyelv, int masodikNyelv);

// The working copy an offset goes into: its header, line and product-fee
// tables (no fee rows: empty) and the font of the upper template text
// (empty: the comment is plain text).
struct TBeszamitasMunkaPeldany {
  QString FejTabla;
  QString TetelTabla;
  QString TermekdijTabla;
  QString FelsoSablonRTF;
};

// Offsets the stored invoice into the working copy: its number joins
// beszamitottSzamlak, the upper comment becomes the offset note when it is
// blank or still the note before (with szarmaztatas, also while that is
// empty; it then keeps the note), and its lines (with their product-fee
// rows) are appended negated. False when the invoice is not there, or is
// already offset on this document (refused with a warning); nothing
// changes then.
// The invoice's BUILDNO, read before its lines, goes into buildNo (by id).
bool BizonylatBeszamitasa(const TBeszamitasMunkaPeldany& m, QString& beszamitottSzamlak, QString* szarmaztatas,
                          int szamlaId, QHash<int, int>* buildNo = nullptr);
// The same on the invoice being issued.
bool SzamlaBeszamitasa(TSzamlaKiallitAllapot& allapot, int szamlaId);

// Mode 1: the loaded advance invoice (its BUILDNO as copied) names itself
// in the offset note, which becomes the upper comment.
void BeszamitasBetoltese(TSzamlaKiallitAllapot& allapot, const QString& szamlaszam, int buildNo);

// What the picker is told: the customer, the currency, the issue date and
// the decimals of the working header, and the document kind ("G" invoice,
// "E" simplified invoice).
TSzamlaTallozasKeres BeszamitasKeres(const QString& fejTabla, const QString& tipus);

// The offset command of a window: the rights, a customer (else the focus
// goes to ugyfelMezo), no picker open elsewhere, then an invoice picked
// and offset. True when the working copy changed.
bool BeszamitasValasztas(QWidget* ablak, QWidget* ugyfelMezo, const TBeszamitasMunkaPeldany& m, const QString& tipus,
                         QString& beszamitottSzamlak, QString* szarmaztatas, QHash<int, int>* buildNo = nullptr);

// Connects an offset action: disabled ("Hamarosan") while no invoice
// picker is installed.
void BeszamitasParancsBekotes(QAction* parancs, const std::function<void()>& munka);

// Connects the invoice window's offset action.
void BeszamitasBekotes(TSzamlaKiallitForm& ablak);
