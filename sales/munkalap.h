#pragma once
// Work sheets ("MUNKALAP", kind letter "U"): a repair or service job on a
// customer's device, numbered by its id. A sheet is edited in the working
// tables "#tempmunkalap", "#tempmunkalapbiztetel" and
// "#tempmunkalapcimbontas" and stored as one MUNKALAP row, one BIZTETEL row
// of kind "U" per line (its stock change minus its quantity, dated with the
// done date when set, else the date of issue) and one CIMBONTAS row "U".
// Its status follows its dates and lines on every save.
#include <QDate>
#include <QString>
#include <QStringList>

#include "sales/szolgbizonylat.h"

// 4 handed over, 3 done, 1 without lines, else 2.
int MunkalapStatusz(const QDate& atadva, const QDate& elkeszult, int tetelSzam);

// After the shared loading: a new sheet's priority, device, taker and
// templates ("H" for the fault description, "U" for the public note), a
// copy's done and hand-over dates cleared, the quote lines' warehouse, and
// the deadline offered (a copy keeps its own when made the same day).
void MunkalapBetoltesUtan(const TSzolgBizonylat& b);
// HATARIDO = KELT + "Munkalap hatarido nap" days; "-1" leaves it, or with
// torles clears it.
void MunkalapHataridoFelajanlas(bool torles);

// A device found by its identifier: from the newest sheet with that
// identifier (6 characters or more), else from the newest line whose serial
// numbers hold it (7 or more), the identifier then that serial line.
struct TMunkalapEszkoz {
  bool Talalt = false;
  int TermekID = 0;
  QString Nev;
  QString Azonosito;
};
TMunkalapEszkoz MunkalapEszkozKereses(const QString& azonosito);

// The look-up lists of earlier values: "MUNKALEIRASA", "ESZKOZNEVE" (of
// devices without a product), "ALKALMAZOTT" (who took over or handed back)
// and "SZERELO"; the people of the sheets of the last napok days (below 1:
// all).
QStringList MunkalapLista(const QString& fajta, int napok);

// The controls a refused check names, beyond the shared ones.
// Level 0: the entries; 1: the first attempt's questions and line rules.
bool MunkalapEllenorzesek(TSzolgBizonylat& b, int szint, double arfolyam, TSzolgFokusz& fokusz);
const TKiallitasMentesLeiras& MunkalapMentesLeiras();
// The sheet as a kind of the issuing frame's save: level 0 and the
// preparation (rate, status, totals, logo, user, the lines' printed names,
// kind and stock change), the finish panel when "Munkalap mentés nyomtatás
// kérdés" is "1"; inside the attempt the partner and device product still
// there, an edited sheet locked and unchanged since loaded, a new one's
// short made products assembled, the negative-stock rule under the stock
// locks, then the number under the lock of its ids, header, lines and
// address row, and the production documents' reference; after the commit
// print, warranty letter, minimum stock and e-mail as chosen.
std::unique_ptr<TKiallitasFajta> MunkalapMentesFajta(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam,
                                                     TSzolgFokusz& fokusz);

// "&Mentés" (F10): the save. True when stored.
bool MunkalapMentes(TSzolgBizonylat& b, const QString& hivoForm, double arfolyam, TSzolgFokusz& fokusz);
// "Előnézet" (F9): preparation and the view-only preview of the working copy.
bool MunkalapElonezet(TSzolgBizonylat& b, double arfolyam, TSzolgFokusz& fokusz);
