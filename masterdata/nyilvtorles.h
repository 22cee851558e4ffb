#pragma once
// Hiding and deleting the records of a register: a record that anything
// refers to is hidden (TOROLT = "T"), one that nothing refers to is deleted
// with its own satellite rows. One record, or (administrator only) every
// record of the register's list; un-hiding one or all. Each only as the
// list read it (its BUILDNO): a record changed or gone since is refused
// with ListazottTetelValtozott and nothing changes.
#include <QString>
#include <QStringList>
#include <optional>

class TNyilvantartasKeret;
class QComboBox;

// What differs between the products and the partners.
struct TNyilvTorlesLeiras {
  QString Tabla;           // "termek"
  QString HivatkozoMezo;   // "termekid": the column of the referring tables
  QStringList Hivatkozok;  // "biztetel" or "osszetevok.altermekid"
  // Satellite rows deleted with the record: "table.column" or
  // "table.column:extra condition" naming the record's id.
  QStringList Kapcsoltak;
  QString ListaTabla;  // temporary table of the register's list
  QString NevMezo;     // the name in the delete question's caption
  QString Jog;         // "TERMEK_TOROL"
  QString Szo;         // "termék", "partner"
  QString Targyeset;   // "terméket", "partnert"
  QString TobbesSzo;   // "termékek", "partnerek"
  QString EgyKerdes;   // "Biztos benne, hogy véglegesen törölni szeretné ezt a tételt?"
  QString NemTorolheto;
  QString TorlesHiba;
};

const TNyilvTorlesLeiras& TermekTorlesLeiras();
const TNyilvTorlesLeiras& PartnerTorlesLeiras();

enum class TorlesEredmeny { Torolve, Elrejtve, Valtozott, Hiba };

// The record as listed (its BUILDNO) deleted when nothing refers to it,
// else hidden; in one transaction under its lock. Valtozott: it changed or
// went since it was listed.
TorlesEredmeny RekordTorles(const TNyilvTorlesLeiras& l, int id, int listazottBuildno);
struct TTomegesTorlesEredmeny {
  int Torolt = 0;
  int Elrejtett = 0;
  bool Valtozott = false;  // a listed record changed or went: nothing done
};
// Every record of the list table (with the BUILDNOs it read): the
// unreferenced ones deleted with their satellites, the others hidden; in
// one transaction under their locks. Empty on failure (nothing changed).
std::optional<TTomegesTorlesEredmeny> TomegesTorles(const TNyilvTorlesLeiras& l);

// The register's commands: ToroltAct, the "Törlés" button's menu, and the
// "Rejtett állapot visszavonása" items of both pop-up menus (shown only on a
// hidden record). The status combo turns to "minden ..." after a bulk run.
void NyilvTorlesBekotes(TNyilvantartasKeret* nyilv, const TNyilvTorlesLeiras& l, QComboBox* statusz);
