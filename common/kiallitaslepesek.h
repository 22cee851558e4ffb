#pragma once
// Steps of the issuing windows' saves that several document kinds share.
#include <QString>
#include <QStringList>
#include <functional>

class Lekerdezes;

// The preparation of the working copy as one unit on the company
// connection; a failure is rolled back and shown.
bool KiallitasMentesElokeszites(const std::function<void(Lekerdezes&)>& elokeszites);

// Inside an attempt: the working header's partner, when it has one, still
// there and locked for key share; else the save is refused (TMentesElutasitas)
// naming the control mezo.
void KiallitasPartnerMegvan(Lekerdezes& q, const QString& fejTabla, int mezo);

// Inside an attempt on an edited document: its stored header row (tabla,
// id) locked and unchanged since the working header fejTabla was loaded;
// the working header then takes the id and the stored BUILDNO + 1. A row
// that a concurrent save wrote anew is found by a second look. Gone or
// changed, the save is refused (TMentesElutasitas): ezt ("Ezt a
// munkalapot") + " egy másik felhasználó kitörölte" / "módosította" +
// ", így a mentés nem lehetséges!".
void KiallitasModositasZarolas(Lekerdezes& q, const QString& tabla, int id, const QString& fejTabla,
                               const QString& ezt);

// Inside an attempt: the working header fejTabla stored in tabla. An edited
// document (id above 0) is locked and checked by KiallitasModositasZarolas,
// its row takes the working header's columns and the next BUILDNO, and its
// stored item and address rows of the kinds fejTipusok ("'W'", "'G','Y'")
// go; a new one takes the next id and BUILDNO 0. The stored id.
int KeszletBizonylatFejMentes(Lekerdezes& q, const QString& tabla, const QString& fejTabla,
                              const QStringList& oszlopok, int id, const QString& fejTipusok, const QString& ezt);
// The working lines tetelTabla take the kind, the header id and the day of
// the header's KELT, and go into BIZTETEL in the order rendezes.
void KeszletBizonylatTetelekMentese(Lekerdezes& q, const QString& tetelTabla, const QString& fejTabla,
                                    const QString& oszlopok, const QString& fejTipus, int id,
                                    const QString& rendezes = QStringLiteral("ID"));
