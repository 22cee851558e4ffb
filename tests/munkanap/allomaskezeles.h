#pragma once
// What the user at a workstation does in the windows, for the operations:
// lines through the line editor, a partner from the partner register, the
// save with the finish panel, a row of a register and its command. Inputs
// are drawn to collide: a few products with few units, the same serial
// numbers and LOTs, two warehouses, dates from today back into last year.
#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QAction;
class QDialog;
class TKiallitasKeret;
class TMunkaallomas;
class TNyilvantartasKeret;

// The products of the day by their codes.
namespace MunkanapTermek {
inline const QString Csavar = QStringLiteral("CSAVAR");
inline const QString Kapcsolo = QStringLiteral("KAPCSOLO");
inline const QString Monitor = QStringLiteral("MONITOR");  // serial-numbered
inline const QString Telefon = QStringLiteral("TELEFON");  // serial-numbered
inline const QString Festek = QStringLiteral("FESTEK");     // LOT-tracked
inline const QString Keszlet = QStringLiteral("KESZLET");   // a kit assembled at sale
}  // namespace MunkanapTermek

// A line as the user enters it: the product's code, the warehouse by its
// name (empty: as proposed), the quantity, the serial number and LOT (empty:
// none typed) and the unit price (0: as proposed).
struct TMunkanapSor {
  QString Kod;
  // The line's own name typed over the product's (empty: the product's).
  QString Nev;
  QString Raktar;
  // kMaradek: what the editor still lets out (the user asks for more and
  // takes the maximum it names), at most 9.
  double Mennyiseg = 1;
  static constexpr double kMaradek = -1;
  QString Gyariszam;
  QString Lot;
  // An outgoing line's serial number or LOT picked from the editor's offer
  // of those on hand (this index of it, modulo its length) when it offers
  // any; -1 typed.
  int Kinalat = -1;
  double Ar = 0;
  QString Leiras() const;
};

// A line of one of the day's products, its serial number or LOT from the
// day's few (a receipt may bring new ones).
TMunkanapSor VeletlenSor(TMunkaallomas& a, bool bevetel);
// db lines; an outgoing one of a product without serial numbers is now and
// then followed by a line of the same product under another name.
QList<TMunkanapSor> VeletlenSorok(TMunkaallomas& a, bool bevetel, int db);
// A document date: mostly today, sometimes a few days back, now and then
// last December.
QDate VeletlenDatum(TMunkaallomas& a);

// The line editor filled with the line and posted; its result.
int SorBevitel(TMunkaallomas& a, QDialog* szerkeszto, const TMunkanapSor& sor);
// The lines entered through the window's new-line command.
void Sorok(TMunkaallomas& a, TKiallitasKeret& ablak, const QList<TMunkanapSor>& sorok);
// A partner taken from the partner register through the window's picker;
// its name (empty when the register had none).
QString Partner(TMunkaallomas& a, TKiallitasKeret& ablak);
// The finish panel answered (saving, without print or e-mail; now and then
// Cancel), then the save command; the stored document the window's state
// names (mentett, 0 none). A window left open is given up.
// sorozatban: the id stored by a window that goes on to the next document
// of its series once saved (its own id is cleared then), 0 when none.
int Mentes(TMunkaallomas& a, TKiallitasKeret& ablak, const int& mentett,
           const std::function<int()>& sorozatban = {});
// The window of the class opened by the work (a main-window command, a
// register's command) driven by the script while shown.
void Ablakban(TMunkaallomas& a, const QString& osztaly, const std::function<void(QDialog*)>& script);
// The register window of the class opened by the main-window command; the
// script gets it with its list built.
void Nyilvantartasban(TMunkaallomas& a, const QString& parancs, const QString& osztaly,
                      const std::function<void(TNyilvantartasKeret&)>& script);
// A row of the register at random made current (the same for the partners
// of a paired moment); false with an empty list.
bool NyilvSor(TMunkaallomas& a, TNyilvantartasKeret& nyilv);
// The register's command run on its current row.
void NyilvParancs(TNyilvantartasKeret& nyilv, QAction* parancs);
